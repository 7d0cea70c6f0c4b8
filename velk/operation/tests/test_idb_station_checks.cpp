// The station checks as the IDB operations use them: the TMA supply voltage is the ALNA object's own
// answer, "unknown" for any other object; the TRX mapping is the IDB object's load.
#include "operation_fixture.h"

#include "velk/facade/app.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/alna.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/operation/idb/idb_station_checks.h"

namespace
{

using operation_test::OperationTest;

class IdbStationChecksTest : public OperationTest
{
};

// An externally powered TMA needs no voltage from the radio unit (0); a GSM TMA with no radio unit's
// antenna system to feed it is unknown (-1), as is any object that is no ALNA.
TEST_F(IdbStationChecksTest, TheTmaVoltageIsTheAlnasOwn)
{
    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {20, 0, 'E'}, {21, 0, 'E'}, {47, 0, 'E'}}, 2,
                 {{{20, 0}, {{"RX0007", {4}}}}, {{21, 0}, {{"RX0007", {0}}}}});
    const IdbStationChecks& checks = GetIdbStationChecks();
    ASSERT_TRUE(checks.tmaVoltage);
    CObjectManager* const objects = CObjectManager::Get();
    CALNA_A_Obj* const powered = objects->GetALNA_A_Obj(0);
    CALNA_B_Obj* const fed = objects->GetALNA_B_Obj(0);
    ASSERT_NE(powered, nullptr);
    ASSERT_NE(fed, nullptr);
    bool flag = false;
    int voltage = -1;
    EXPECT_EQ(powered->GetTMA_Voltage(flag, voltage), 0);
    EXPECT_EQ(checks.tmaVoltage(powered), 0);
    EXPECT_EQ(checks.tmaVoltage(fed), -1);
    EXPECT_EQ(checks.tmaVoltage(objects->GetRU_Obj(FuncType(47), 0)), -1);
    EXPECT_EQ(checks.tmaVoltage(nullptr), -1);
}

// Outside a connection the station object's allocation is the IDB's again after the load.
TEST_F(IdbStationChecksTest, TheTrxMappingIsTheIdbObjectsLoad)
{
    BuildStation({{0, 0, 'E'}, {1, 0, 'E'}}, 2);
    const IdbStationChecks& checks = GetIdbStationChecks();
    ASSERT_TRUE(checks.loadTrxMapping);
    CKolm_Obj* const station = CObjectManager::Get()->GetKolmObj();
    ASSERT_NE(station, nullptr);
    ASSERT_EQ(
        station->StoreMCTR_Configuration("TRX to MCTR Mapping: 7,7,7,7,7,7,7,7,7,7,7,7\n"
                                         "*0.1dBm: -,-,-,-,-,-,-,-,-,-,-,-\nmwatt: -,-,-,-,-,-,-,-,-,-,-,-"),
        srOK);
    Kolm_MCTR_Configuration fromIdb;
    ASSERT_EQ(CObjectManager::GetApp()->GetKolm_MCTR_Configuration(fromIdb), srOK);
    ASSERT_NE(fromIdb.value[38], 7u);
    checks.loadTrxMapping();
    Kolm_MCTR_Configuration stored;
    station->GetMCTR_Configuration(stored);
    for (int i = 0; i < 50; ++i)
    {
        if (i < 13 || i > 24) // the milliwatt values are the caller's
        {
            EXPECT_EQ(stored.value[i], fromIdb.value[i]) << i;
        }
    }
}

} // namespace

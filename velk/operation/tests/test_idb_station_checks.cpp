// The station checks as the IDB operations use them: the TMA supply voltage is the ALNA object's own
// answer, "unknown" for any other object.
#include "operation_fixture.h"

#include "velk/objects/object_manager.h"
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

} // namespace

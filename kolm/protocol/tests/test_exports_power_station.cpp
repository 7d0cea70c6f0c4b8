// The power exports against the station simulator over the real TCP/IP link: a write the station
// accepts reaches its element and the terminal's IDB, one it refuses reaches neither.
#include "station_export_fixture.h"

#include "kolm/protocol/exports_power.h"
#include "kolm/protocol/exports_power_battery.h"

namespace kolmtest
{
namespace
{

using PowerStationTest = StationExportTest;

TEST_F(PowerStationTest, AcceptedAndRefusedWritesAndRequests)
{
    // Write-through setter: accepted, then refused.
    Kolm_PowerSupply supply{-48.5, 1.0, 56.0, 1.0, 42.0};
    ASSERT_EQ(Kolm_SetPowerSupply(&supply), oms_kolm_result_ok);
    const auto expected = kolm::PowerSupplyElement(supply);
    EXPECT_EQ(model.Elements().at(22), station_sim::Bytes(expected.begin(), expected.end()));
    global_IDB->SetIsChanged(false);
    model.SetResult(16, 16);
    Kolm_PowerSupply refused{-53.0, 1.0, 57.0, 1.0, 43.0};
    EXPECT_EQ(Kolm_SetPowerSupply(&refused), 16);
    Kolm_PowerSupply read;
    ASSERT_EQ(Kolm_GetPowerSupply(&read), oms_kolm_result_ok);
    EXPECT_DOUBLE_EQ(read.nominalVoltage, -48.5);
    EXPECT_EQ(global_IDB->DBH_IsChanged(), 0u);

    // Station request: accepted, then refused.
    EXPECT_EQ(Kolm_ReconnectBattery(), oms_kolm_result_ok);
    EXPECT_EQ(LastRequest(), station_sim::Bytes{69});
    model.SetResult(67, 16);
    EXPECT_EQ(Kolm_DisconnectBattery(), 16);
    EXPECT_EQ(LastRequest(), station_sim::Bytes{67});
}

} // namespace
} // namespace kolmtest

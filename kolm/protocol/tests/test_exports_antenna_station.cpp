// The climate writes against the station simulator over the real TCP/IP link: the station's IDB read
// first, then one accepted and one refused write of an element and of a station request.
#include "station_export_fixture.h"

#include "kolm/protocol/exports_antenna.h"

namespace kolmtest
{
namespace
{

using AntennaStationTest = StationExportTest;

TEST_F(AntennaStationTest, AnElementAndARequestAcceptedThenRefused)
{
    unsigned char system = 9;
    EXPECT_EQ(Kolm_SetKolm_ClimateRegulationSystem(2), 0);
    EXPECT_EQ(model.Elements()[41], (station_sim::Bytes{2}));
    model.SetResult(16, 16);
    EXPECT_EQ(Kolm_SetKolm_ClimateRegulationSystem(1), oms_kolm_result_not_implemented);
    EXPECT_EQ(Kolm_GetKolm_ClimateRegulationSystem(system), 0);
    EXPECT_EQ(system, 2) << "the refused value never reached the IDB";

    const auto climateSystem = static_cast<ClimateSystemType>(3);
    const auto cabinetType = static_cast<CabinetType>(48);
    EXPECT_EQ(Kolm_SetClimateCabinetParameters_26_0(0, climateSystem, 0, cabinetType, crsRegulationSystem0),
              0);
    EXPECT_EQ(LastRequest().at(0), 91);
    global_IDB->SetIsChanged(false);
    model.SetResult(91, 5);
    EXPECT_EQ(Kolm_SetClimateCabinetParameters_26_0(0, climateSystem, 1, cabinetType, crsRegulationSystem0),
              oms_kolm_result_wrong_kolm_state);
    EXPECT_EQ(global_IDB->DBH_IsChanged(), 0u);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
}

} // namespace
} // namespace kolmtest

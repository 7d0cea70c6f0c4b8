// A write-through setter against the station simulator over the real TCP/IP link: the element the
// station takes, and a refused write that leaves the terminal without the station's IDB.
#include "station_export_fixture.h"

#include "kolm/protocol/exports_radio.h"

namespace kolmtest
{
namespace
{

class RadioStationTest : public StationExportTest
{
protected:
    idb_builder::ImageRequest StationIdb() const override { return MainUnitIdb(oms_kolm_struct_rev_28_0); }
};

TEST_F(RadioStationTest, TheStationTakesTheElementOrTheTerminalLetsGoOfItsIdb)
{
    GPS_Data gps{1, 0x0102, 0x0304};
    EXPECT_EQ(Kolm_SetGPS_Data(gps), 0);
    EXPECT_EQ(model.Elements()[15], (station_sim::Bytes{1, 1, 2, 3, 4}));
    GPS_Data read;
    EXPECT_EQ(Kolm_GetGPS_Data(read), 0);
    EXPECT_EQ(read.gpsRxDxuDelay, 0x0304);

    model.SetResult(16, 15);
    OMS_kolm_PCM_element_type pcm{4, 5};
    const int ignoreState = 0;
    EXPECT_EQ(Kolm_SetPCM_Element(&pcm, ignoreState), 15);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_local_IDB);
    OMS_kolm_PCM_element_type stored{9, 9};
    Kolm_GetPCM_Element(&stored);
    EXPECT_EQ(stored.pcmA, 0);
}

} // namespace
} // namespace kolmtest

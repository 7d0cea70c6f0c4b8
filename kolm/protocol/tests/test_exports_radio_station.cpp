// A write-through setter against the station simulator over the real TCP/IP link: the element the
// station takes, and a refused write that leaves the terminal without the station's IDB.
#include "protocol_fixture.h"

#include "kolm/dbh/tests/idb_builder.h"
#include "kolm/protocol/exports_radio.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_transfer.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/rvelk_ip_internal.h"
#include "tools/station_sim/station_tcp.h"

#include <memory>

namespace kolmtest
{
namespace
{

OMS_kolm_result_type NoProgress(CString&, unsigned char)
{
    return oms_kolm_result_ok;
}
void Disconnected(int) {}
void Monitor(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}

class RadioStationTest : public ProtocolTest
{
protected:
    bool StartsMessageLayer() const override { return false; }

    void SetUp() override
    {
        ProtocolTest::SetUp();
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        velk::rvelk_ip::ResetModuleForTest();
        ASSERT_TRUE(RVELK_IP_ModuleStart());
        kolm::LinkSeam seam = kolm::DefaultLinkSeam();
        seam.checkVelkType = [] { return 2; };
        kolm::SetLinkSeam(seam);
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init(NoProgress, Disconnected, Monitor);
        kolm::SetAcceptedRadioUnitNames({});
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        request.rev = oms_kolm_struct_rev_28_0;
        model.SetImage(idb_builder::Build(request).image);
        Kolm_SetCommunicationMode(1);
        record.bscAddress = "127.0.0.1";
        record.bscPort.Format("%d", tcp->Port());
        record.bscPassword = "secret";
        record.bscMOIndex = "2A000800";
        ConnectResultType result = crProtocolError;
        ASSERT_EQ(Kolm_Connect(&record, result, 0, 0), 0);
        ASSERT_EQ(Kolm_ReadIDB(), 0);
        ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
    }

    void TearDown() override
    {
        Kolm_Disconnect(1, 1);
        kolm::ResetConnection();
        RVELK_IP_ModuleStop();
        velk::rvelk_ip::ResetModuleForTest();
        ProtocolTest::TearDown();
        tcp.reset();
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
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

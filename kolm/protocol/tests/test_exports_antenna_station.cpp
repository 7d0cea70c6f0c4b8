// The climate writes against the station simulator over the real TCP/IP link: the station's IDB read
// first, then one accepted and one refused write of an element and of a station request.
#include "protocol_fixture.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/tests/idb_builder.h"
#include "kolm/protocol/exports_antenna.h"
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

OMS_kolm_result_type Progress(CString&, unsigned char)
{
    return oms_kolm_result_ok;
}
void Disconnected(int) {}
void Monitor(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}

class AntennaStationTest : public ProtocolTest
{
protected:
    bool StartsMessageLayer() const override { return false; }

    void SetUp() override
    {
        ProtocolTest::SetUp();
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        request.rev = oms_kolm_struct_rev_55_0;
        model.SetImage(idb_builder::Build(request).image);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        velk::rvelk_ip::ResetModuleForTest();
        ASSERT_TRUE(RVELK_IP_ModuleStart());
        kolm::LinkSeam seam = kolm::DefaultLinkSeam();
        seam.checkVelkType = [] { return 2; };
        kolm::SetLinkSeam(seam);
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init(Progress, Disconnected, Monitor);
        kolm::SetAcceptedRadioUnitNames({});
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
    EXPECT_EQ(model.Requests().back().at(0), 91);
    global_IDB->SetIsChanged(false);
    model.SetResult(91, 5);
    EXPECT_EQ(Kolm_SetClimateCabinetParameters_26_0(0, climateSystem, 1, cabinetType, crsRegulationSystem0),
              oms_kolm_result_wrong_kolm_state);
    EXPECT_EQ(global_IDB->DBH_IsChanged(), 0u);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
}

} // namespace
} // namespace kolmtest

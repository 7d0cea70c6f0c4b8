// The power exports against the station simulator over the real TCP/IP link: a write the station
// accepts reaches its element and the terminal's IDB, one it refuses reaches neither.
#include "protocol_fixture.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/tests/idb_builder.h"
#include "kolm/protocol/exports_power.h"
#include "kolm/protocol/exports_power_battery.h"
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

class PowerStationTest : public ProtocolTest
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
        Kolm_Init(NoProgress, Disconnected, Monitor);
        Kolm_SetCommunicationMode(1);
        record.bscAddress = "127.0.0.1";
        record.bscPort.Format("%d", tcp->Port());
        record.bscPassword = "secret";
        record.bscMOIndex = "2A000800";
        ConnectResultType result = crProtocolError;
        ASSERT_EQ(Kolm_Connect(&record, result, 0, 0), oms_kolm_result_ok);
        ASSERT_EQ(Kolm_ReadIDB(), oms_kolm_result_ok);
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
    EXPECT_EQ(model.Requests().back(), station_sim::Bytes{69});
    model.SetResult(67, 16);
    EXPECT_EQ(Kolm_DisconnectBattery(), 16);
    EXPECT_EQ(model.Requests().back(), station_sim::Bytes{67});
}

} // namespace
} // namespace kolmtest

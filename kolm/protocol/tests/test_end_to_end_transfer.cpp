// The library's connect, IDB read and install against the station simulator, over the real TCP/IP
// link on loopback and over the real serial link on a pty.
#include "protocol_fixture.h"

#include "general/zlib_manager.h"
#include "kolm/dbh/tests/idb_builder.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_transfer.h"
#include "outside/pls_ylda/pls_ylda.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/rvelk_ip_internal.h"
#include "tools/station_sim/station_pty.h"
#include "tools/station_sim/station_tcp.h"

#include <memory>

namespace kolmtest
{
namespace
{

std::vector<std::pair<std::string, int>> g_progress;
int g_cancelAt = -1;

OMS_kolm_result_type Progress(CString& text, unsigned char percent)
{
    g_progress.emplace_back(text.GetString(), percent);
    return static_cast<int>(g_progress.size()) - 1 == g_cancelAt ? oms_kolm_result_cancel
                                                                 : oms_kolm_result_ok;
}
void Disconnected(int) {}
void Monitor(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}

Bytes Image()
{
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
    request.rev = oms_kolm_struct_rev_28_0;
    request.bareRecords = true;
    request.totalSize = 20000;
    return idb_builder::Build(request).image;
}

class EndToEndTransferTest : public ProtocolTest, public ::testing::WithParamInterface<bool>
{
protected:
    bool StartsMessageLayer() const override { return false; }
    bool OverIp() const { return GetParam(); }

    void SetUp() override
    {
        ProtocolTest::SetUp();
        g_progress.clear();
        g_cancelAt = -1;
        kolm::LinkSeam seam = kolm::DefaultLinkSeam();
        seam.checkVelkType = [] { return 0; };
        if (OverIp())
        {
            tcp = std::make_unique<station_sim::TcpStation>(model);
            ASSERT_TRUE(tcp->Listening());
            velk::rvelk_ip::ResetModuleForTest();
            ASSERT_TRUE(RVELK_IP_ModuleStart());
            seam.checkVelkType = [] { return 2; };
        }
        else
        {
            pty = std::make_unique<station_sim::PtyStation>(model);
            ASSERT_TRUE(pty->Open());
            velk::pls_ylda::ResetModule();
            HKEY h = nullptr;
            ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial", 0,
                                     nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
                      ERROR_SUCCESS);
            const DWORD port = 1;
            RegSetValueEx(h, "COM Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port), sizeof port);
            const std::string& device = pty->SlavePath();
            RegSetValueEx(h, "COM1 Device", 0, REG_SZ, reinterpret_cast<const BYTE*>(device.data()),
                          static_cast<DWORD>(device.size()));
            RegCloseKey(h);
        }
        kolm::SetLinkSeam(seam);
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init(Progress, Disconnected, Monitor);
        ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
        kolm::SetAcceptedRadioUnitNames({});
    }

    void TearDown() override
    {
        Kolm_Disconnect(1, 1);
        kolm::ResetConnection();
        if (OverIp())
        {
            RVELK_IP_ModuleStop();
            velk::rvelk_ip::ResetModuleForTest();
        }
        else
        {
            velk::pls_ylda::ResetModule();
        }
        ProtocolTest::TearDown();
        tcp.reset();
        pty.reset();
    }

    OMS_kolm_result_type ConnectToStation()
    {
        if (!OverIp())
            return Kolm_Connect(63, 0, 0, 0, CString(), 0);
        Kolm_SetCommunicationMode(1);
        record.bscAddress = "127.0.0.1";
        record.bscPort.Format("%d", tcp->Port());
        record.bscPassword = "secret";
        record.bscMOIndex = "2A000800";
        ConnectResultType result = crProtocolError;
        return Kolm_Connect(&record, result, 0, 0);
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    std::unique_ptr<station_sim::PtyStation> pty;
    RVELKIP_Connection record;
};

TEST_P(EndToEndTransferTest, ReadsPlainAndCompressedAndInstallsWithReadBack)
{
    const Bytes plain = Image();
    std::vector<std::uint8_t> packed;
    ASSERT_TRUE(CZlib_Manager().Compress(plain, packed));
    for (const bool compressed : {false, true})
    {
        SCOPED_TRACE(compressed);
        model.SetCapabilities(compressed ? std::vector<std::uint8_t>{26} : std::vector<std::uint8_t>{});
        model.SetImage(compressed ? station_sim::Bytes(packed.begin(), packed.end()) : plain);
        ASSERT_EQ(ConnectToStation(), 0);
        EXPECT_EQ(Kolm_ReadIDB(), 0);
        ASSERT_NE(global_IDB->GetImage(), nullptr);
        EXPECT_EQ(Bytes(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size()), plain);
        EXPECT_EQ(g_progress.back(), std::make_pair(std::string("Reading IDB..."), 100));
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
        Kolm_Disconnect(1, 0);
    }
    // The terminal's IDB goes back to the station, which then serves it for the read-back.
    model.SetImage(station_sim::Bytes(10, 0));
    ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_local);
    ASSERT_EQ(ConnectToStation(), 0);
    g_progress.clear();
    EXPECT_EQ(Kolm_InstallIDB(nullptr, false), 0);
    EXPECT_EQ(Bytes(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size()), plain);
    EXPECT_GT(model.Image().size(), 10u);
    EXPECT_EQ(g_progress.front(), std::make_pair(std::string("Installing IDB..."), 0));
    EXPECT_EQ(g_progress.back(), std::make_pair(std::string("Reading IDB..."), 100));
}

TEST_P(EndToEndTransferTest, CancelInMidReadStillEndsTheRead)
{
    model.SetImage(Image());
    ASSERT_EQ(ConnectToStation(), 0);
    g_cancelAt = 2;
    EXPECT_EQ(Kolm_ReadIDB(), oms_kolm_result_cancel);
    EXPECT_EQ(model.Requests().back().at(0), 31);
    EXPECT_EQ(g_progress.back(), std::make_pair(std::string("Reading IDB..."), 0));
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    EXPECT_EQ(global_IDB->GetImage(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lines, EndToEndTransferTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "Ip" : "Pty"; });

} // namespace
} // namespace kolmtest

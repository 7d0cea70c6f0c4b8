// End to end: an IDB created from the configuration database's content, opened as the terminal's own
// IDB, installed into the station simulator over the real TCP/IP link and read back from it unchanged.
#include "trx_site.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/kolm.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/kolm_transfer.h"
#include "kolm/protocol/tcom.h"
#include "platform/core/clock.h"
#include "platform/core/messages.h"
#include "platform/core/settings_store.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

using namespace pomu_test;

namespace
{

using Bytes = std::vector<std::uint8_t>;

class CreatedIdbInstall : public TrxModuleSite
{
protected:
    void SetUp() override
    {
        TrxModuleSite::SetUp();
        const std::filesystem::path& folder = folder_.Path();
        setenv("VELK_CONFIG_DIR", (folder / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (folder / "machine").c_str(), 1);
        // Titled windows are announced to the user's other programs; the test keeps its own among itself.
        mkdir((folder / "runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
        velk::ResetSettingsStore();
        velk::ResetMessageCore();
        kolm::ResetMessageLayer();
        kolm::ResetSession();
        // Over TCP/IP every segment of an install waits a fixed pause: on the virtual clock the time
        // jumps while every thread of the terminal waits.
        scopedClock_ = std::make_unique<velk::CScopedClock>(clock_);
        tcp_ = std::make_unique<station_sim::TcpStation>(model_);
        ASSERT_TRUE(tcp_->Listening());
        record_ = velk_test::UseIpRoute(tcp_->Port());
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init([](CString&, unsigned char) { return oms_kolm_result_ok; }, [](int) {},
                  [](unsigned short, OMS_kolm_result_type, unsigned char, char*) {});
        // No names file beside the test program decides what the IDB read accepts.
        kolm::SetAcceptedRadioUnitNames({});
        Kolm_SetCommunicationMode(1);
    }

    void TearDown() override
    {
        Kolm_Disconnect(1, 1);
        kolm::ResetConnection();
        velk_test::LeaveIpRoute();
        kolm::ResetMessageLayer();
        velk::ResetMessageCore();
        kolm::ResetSession();
        velk::ResetSettingsStore();
        tcp_.reset();
        scopedClock_.reset();
        TrxModuleSite::TearDown();
    }

    static Bytes ImageOf(const CDBH_IDB_Obj& idb)
    {
        const auto* image = idb.GetImage();
        return image ? Bytes(image, image + idb.GetIDB_Size()) : Bytes();
    }

    // Opens the created file as the terminal's own IDB, installs it into the station over TCP/IP and
    // expects the station and the terminal to hold it unchanged.
    void ExpectInstallsUnchanged(const std::filesystem::path& path)
    {
        ASSERT_EQ(global_IDB->Open(path.c_str(), nullptr, false), oms_kolm_result_ok);
        const Bytes created = ImageOf(*global_IDB);
        ASSERT_FALSE(created.empty());
        // The terminal holds an IDB of its own, as after opening a file.
        global_state = oms_kolm_velk_state_local;
        model_.SetImage(Bytes(10, 0));
        ConnectResultType result = crProtocolError;
        ASSERT_EQ(Kolm_Connect(&record_, result, 0, 0), oms_kolm_result_ok);
        ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_local_IDB);
        EXPECT_EQ(Kolm_InstallIDB(nullptr, false), oms_kolm_result_ok);
        EXPECT_EQ(model_.Image(), created);
        EXPECT_EQ(ImageOf(*global_IDB), created);
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
        Kolm_Disconnect(1, 0);
    }

    velk::CVirtualClock clock_;
    std::unique_ptr<velk::CScopedClock> scopedClock_;
    station_sim::StationModel model_;
    std::unique_ptr<station_sim::TcpStation> tcp_;
    RVELKIP_Connection record_;
};

// One configuration of each cabinet generation: the first-generation TRUs, the micro cabinet, remote
// radio units, dTRUs on CDUs with the connection field, radio units without a CDU, and the
// multi-carrier transceivers of a special cabinet.
TEST_F(CreatedIdbInstall, CreatedIdbsInstallIntoTheStationAndReadBackUnchanged)
{
    const struct
    {
        TrxSite site;
        const char* name;
    } kCases[] = {
        {{"Feso", {"Feso", "Feso"}}, "A9d_2.2"},
        {{"Gupa", {"Gupa", "Gupa", "Gupa"}}, "M9d_2.2"},
        {{"Hami+Hami+Hami+Hami", {"Hami", "Hami", "Hami"}}, "N19h_2.2/1"},
        {{"Buxe", {"Buxe"}}, "G9d_4.4/1"},
        {{"Gexo", {"Gexo"}}, "MA9d_4.4/1"},
        {{"Jiru", {"Jiru"}}, "MG9d_2.2/1"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        TrxSite site = c.site;
        site.systems = {{0, c.name}};
        const std::filesystem::path path = folder_.Path() / "created.dbt";
        ASSERT_EQ(Write(site, path), kPomuDone) << BuiltLog();
        ExpectInstallsUnchanged(path);
        if (HasFatalFailure())
            return;
    }
}

// The first configuration of a list of each generation, built by pomu_build_idb as the Create IDB
// dialog asks for it: its own callback, power and climate systems and TRX modules.
TEST_F(CreatedIdbInstall, ListConfigurationsInstallIntoTheStationAndReadBackUnchanged)
{
    int band[12], keep_t[12];
    std::fill(std::begin(band), std::end(band), 16); // every name as it stands
    std::fill(std::begin(keep_t), std::end(keep_t), 1);
    for (const int list : {1, 16, 33, 41, 47})
    {
        SCOPED_TRACE("list " + std::to_string(list));
        ConfigDefineCodes q =
            pomu::basic_config_at(ListFirstPlaces()[static_cast<std::size_t>(list - 1)]).Expand();
        pomu::take_selection(q, q.values[ConfigDefineCodes::transmission]);
        q.values[ConfigDefineCodes::qorv_equipment] = 0;
        const std::filesystem::path path = folder_.Path() / "created.dbt";
        const std::size_t logged = Log().size();
        ASSERT_EQ(pomu_build_idb(&q, band, keep_t, path.c_str(), pomu::kStructRevCurrent), kPomuDone);
        EXPECT_EQ(ContentFaultLines(Log().substr(logged)), "");
        ExpectInstallsUnchanged(path);
        if (HasFatalFailure())
            return;
    }
}

} // namespace

// The IDB read and install over the fake link, with real images from the IDB tests' builder: the
// fake station serves the image in segments, takes an installed one, and drops the link where asked.
#include "protocol_fixture.h"

// The image builder of the IDB tests is compiled here once for this test program, with the program's
// own test data folder: it holds no element goldens, so the station-level rows of its images stay
// zeroed, which these tests' expected records are made for.
#include "test_support/idb_builder.cpp"

#include "general/zlib_manager.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_transfer.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace kolmtest
{
namespace
{

struct Report
{
    std::string text;
    int percent;
    friend bool operator==(const Report&, const Report&) = default;
};

// What the fake station does.
struct Station
{
    Bytes image;                  // served by a read
    Bytes installed;              // taken by an install
    WORD segment = 1500;          // of a read
    DWORD announced = 0;          // 0: the image's size
    int refuse29 = 0;             // result of the read start
    int releaseAtSegment = 0;     // 1-based segment of a read or install at which the link drops
    bool releaseAfterEnd = false; // the station resets after a complete install
    std::size_t at = 0;
    int segments = 0;
    bool establishOnStart = true;
    std::vector<int> capabilities;
};
Station* g_station = nullptr;

// A whole image of 5000 bytes: the station-level records and the central unit.
Bytes CentralUnitImage()
{
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
    // Below 32:0 the central unit's button stands alone, without the station-level alarm record.
    request.rev = oms_kolm_struct_rev_28_0;
    request.bareRecords = true;
    request.totalSize = 5000;
    return idb_builder::Build(request).image;
}
std::vector<Report> g_reports;
int g_cancelAtReport = -1; // index of the report the callback answers with 2
std::vector<int> g_notifications;
std::vector<std::pair<bool, int>> g_ipConnects; // the record's flag and install in progress

OMS_kolm_result_type Progress(CString& text, unsigned char percent)
{
    g_reports.push_back({text.GetString(), percent});
    return static_cast<int>(g_reports.size()) - 1 == g_cancelAtReport ? oms_kolm_result_cancel
                                                                      : oms_kolm_result_ok;
}
void Disconnected(int) {}
void Monitor(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}

void Answer(const Bytes& pdu)
{
    Station& s = *g_station;
    // A test's own answer for the code goes first.
    const auto own = g_fake->answers.find(pdu[0]);
    if (own != g_fake->answers.end() && !own->second.empty())
        return;
    const auto release = [] { velk::PostReleaseInd(g_tcom_hwnd, kolm::Messages().relInd, 0); };
    switch (pdu[0])
    {
    case 14:
        PostReply({15, 0, 7, 0, 3});
        break;
    case 47:
    {
        Bytes caps = {48, 0, 0, 0, static_cast<unsigned char>(s.capabilities.size())};
        for (int c : s.capabilities)
        {
            caps.push_back(static_cast<unsigned char>(c));
            caps.push_back(0);
        }
        PostReply(caps);
        break;
    }
    case 29:
    {
        const DWORD size = s.announced ? s.announced : static_cast<DWORD>(s.image.size());
        s.at = 0;
        s.segments = 0;
        PostReply({30, static_cast<unsigned char>(s.refuse29), static_cast<unsigned char>(size >> 24),
                   static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 8),
                   static_cast<unsigned char>(size)});
        break;
    }
    case 33:
    {
        if (++s.segments == s.releaseAtSegment)
            return release();
        const std::size_t take = std::min<std::size_t>(s.segment, s.image.size() - s.at);
        Bytes reply = {34, 0, static_cast<unsigned char>(take >> 8), static_cast<unsigned char>(take)};
        reply.insert(reply.end(), s.image.begin() + static_cast<long>(s.at),
                     s.image.begin() + static_cast<long>(s.at + take));
        s.at += take;
        PostReply(reply);
        break;
    }
    case 23:
        s.installed.clear();
        s.segments = 0;
        PostReply({24, 0});
        break;
    case 27:
        if (++s.segments == s.releaseAtSegment)
            return release();
        s.installed.insert(s.installed.end(), pdu.begin() + 3, pdu.end());
        PostReply({28, 0});
        break;
    case 25:
        PostReply({26, 0});
        if (pdu[1] == 1 && s.releaseAfterEnd)
        {
            // The station takes its new IDB and resets: the image it serves is now the installed one.
            s.image = s.installed;
            release();
        }
        break;
    default:
        PostReply({static_cast<unsigned char>(pdu[0] + 1), 0});
        break;
    }
}

class TransferTest : public ProtocolTest
{
protected:
    bool StartsMessageLayer() const override { return false; }

    void SetUp() override
    {
        scoped = std::make_unique<velk::CScopedClock>(clock);
        ProtocolTest::SetUp();
        g_station = &station;
        g_reports.clear();
        g_cancelAtReport = -1;
        g_notifications.clear();
        g_ipConnects.clear();
        kolm::LinkSeam seam = FakeSeam();
        seam.plsStartLink = [](HWND window, int, UINT est, UINT, UINT, unsigned int, unsigned int, int)
        {
            if (g_station->establishOnStart)
                velk::PostEstablishInd(window, est, 0);
            return 1;
        };
        seam.ipConnect =
            [](HWND window, int, UINT est, UINT, UINT, UINT, RVELKIP_Connection* record, int install)
        {
            g_ipConnects.emplace_back(record != nullptr && record->unattended, install);
            velk::PostEstablishInd(window, est, 0);
            return 0;
        };
        kolm::SetLinkSeam(seam);
        link.onSend = Answer;
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init(Progress, Disconnected, Monitor);
        station.image = CentralUnitImage();
        kolm::SetAcceptedRadioUnitNames({});
    }

    void TearDown() override
    {
        kolm::ResetConnection();
        ProtocolTest::TearDown();
        g_station = nullptr;
        scoped.reset();
    }

    // Connects with the capabilities given; the state as a local IDB asks.
    void ConnectWith(std::initializer_list<int> capabilities, bool localIdb)
    {
        station.capabilities = capabilities;
        if (localIdb)
        {
            ASSERT_EQ(global_IDB->Open(LocalFile().c_str(), nullptr, false), 0);
            global_state = oms_kolm_velk_state_local;
        }
        ASSERT_EQ(Kolm_Connect(63, 0, 0, 0, CString(), 0), 0);
        link.sent.clear();
        g_reports.clear();
    }

    // The image as a binary IDB file, for the terminal's own IDB.
    std::string LocalFile()
    {
        CDBH_IDB_Obj idb;
        idb.DBH_PrepareWriteIDBX(static_cast<DWORD>(station.image.size()));
        idb.SetPacket(static_cast<WORD>(station.image.size()), station.image.data(), false);
        EXPECT_EQ(idb.DBH_WriteIDBX_Done(), 0);
        const std::string path = settingsDir + "/local.dbb";
        EXPECT_EQ(idb.Save(path.c_str(), nullptr, 1), 0);
        return path;
    }

    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const Bytes& pdu : link.sent)
            codes.push_back(pdu[0]);
        return codes;
    }

    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scoped;
    Station station;
};

TEST_F(TransferTest, ReadReplacesTheIdbAndReportsEachSegment)
{
    for (const bool compressed : {false, true})
    {
        SCOPED_TRACE(compressed);
        Kolm_Disconnect(1, 0);
        global_state = oms_kolm_velk_state_init;
        const Bytes plain = CentralUnitImage();
        station.image = plain;
        if (compressed)
        {
            std::vector<std::uint8_t> packed;
            ASSERT_TRUE(CZlib_Manager().Compress(plain, packed));
            station.image.assign(packed.begin(), packed.end());
            station.segment = 100;
        }
        ConnectWith(compressed ? std::initializer_list<int>{26} : std::initializer_list<int>{}, false);
        const CDBH_IDB_Obj* old = global_IDB;
        EXPECT_EQ(Kolm_ReadIDB(), 0);
        EXPECT_NE(global_IDB, old);
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
        EXPECT_EQ(Bytes(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size()), plain);
        std::vector<Report> expected = {{"Reading IDB...", 0}};
        const std::size_t size = station.image.size();
        for (std::size_t got = 0; got < size;)
        {
            got = std::min<std::size_t>(got + station.segment, size);
            expected.push_back({"Reading IDB...", static_cast<int>(got * 100 / size)});
        }
        expected.push_back({"Reading IDB...", 100});
        EXPECT_EQ(g_reports, expected);
        EXPECT_EQ(Codes().front(), 71);
        EXPECT_EQ(Codes().back(), 31);
    }
}

TEST_F(TransferTest, FailedReadsKeepTheOldIdb)
{
    struct Case
    {
        const char* name;
        DWORD announced;
        bool compressed;
        int cancelAtReport;
        int releaseAtSegment;
        int result;
        OMS_kolm_velk_state_type state;
        bool endSent;
        bool failReport; // the last report is the failure's 0
    };
    const Case cases[] = {
        {"size 0", 1, false, -1, 0, 9, oms_kolm_velk_state_connected_local_IDB, true, true},
        {"short image", 9000, false, -1, 0, 9, oms_kolm_velk_state_connected_local_IDB, true, true},
        {"cancel", 0, false, 2, 0, 2, oms_kolm_velk_state_connected_local_IDB, true, true},
        {"compressed over an image", 300000, true, -1, 0, 10, oms_kolm_velk_state_connected_local_IDB, true,
         true},
        // The release handler ends the operation: nothing is left to report.
        {"release", 0, false, -1, 2, 24, oms_kolm_velk_state_local, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Kolm_Disconnect(1, 0);
        global_state = oms_kolm_velk_state_local;
        station.announced = c.announced == 1 ? 0 : c.announced;
        const Bytes image = station.image;
        ConnectWith(c.compressed ? std::initializer_list<int>{26} : std::initializer_list<int>{}, true);
        if (c.announced == 1)
            station.image.clear();
        station.releaseAtSegment = c.releaseAtSegment;
        g_cancelAtReport = c.cancelAtReport;
        const CDBH_IDB_Obj* old = global_IDB;
        const Bytes oldImage(old->GetImage(), old->GetImage() + old->GetIDB_Size());
        EXPECT_EQ(Kolm_ReadIDB(), c.result);
        EXPECT_EQ(global_IDB, old);
        EXPECT_EQ(Bytes(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size()),
                  oldImage);
        EXPECT_EQ(Kolm_GetVelk_State(), c.state);
        EXPECT_EQ(global_function, oms_kolm_operation_no);
        EXPECT_EQ(!Codes().empty() && Codes().back() == 31, c.endSent);
        if (c.failReport)
        {
            EXPECT_EQ(g_reports.back(), (Report{"Reading IDB...", 0}));
        }
        station.image = image;
        station.releaseAtSegment = 0;
        g_cancelAtReport = -1;
    }
}

TEST_F(TransferTest, AnImageThatDoesNotParseFailsTheReadAndEndsNothing)
{
    ErrorHandlerCreate(0, (settingsDir + "/velk.err").c_str());
    ConnectWith({}, true);
    std::fill(station.image.begin(), station.image.begin() + 64, 0xEE);
    const CDBH_IDB_Obj* old = global_IDB;
    EXPECT_NE(Kolm_ReadIDB(), 0);
    EXPECT_EQ(global_IDB, old);
    EXPECT_FALSE(velk::IsQuitRequested());
    ClearErrorStatus();
    velk::ResetErrorHandler();
}

TEST_F(TransferTest, ACallDuringAnotherLongOperationIsRefusedAndEndsNothing)
{
    ConnectWith({}, true);
    ErrorHandlerCreate(0, (settingsDir + "/velk.err").c_str());
    global_function = oms_kolm_operation_save_file;
    IDB_Element element;
    EXPECT_EQ(Kolm_ReadIDB(), oms_kolm_result_not_ok);
    EXPECT_EQ(Kolm_InstallIDB(nullptr, false), oms_kolm_result_not_ok);
    EXPECT_EQ(Kolm_ReadIDB_Element(static_cast<ElementId>(15), element), oms_kolm_result_not_ok);
    global_state = oms_kolm_velk_state_local;
    EXPECT_EQ(Kolm_Connect(63, 0, 0, 0, CString(), 0), oms_kolm_result_undefined);
    EXPECT_FALSE(velk::IsQuitRequested());
    EXPECT_TRUE(link.sent.empty());
    global_function = oms_kolm_operation_no;
    velk::ResetErrorHandler();
}

TEST_F(TransferTest, RefusedReadClosesTheLinkSoTheNextConnectWorks)
{
    ConnectWith({}, false);
    station.refuse29 = 12;
    EXPECT_EQ(Kolm_ReadIDB(), 12);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
    EXPECT_EQ(g_tcom_state, state_disconnected);
    station.refuse29 = 0;
    EXPECT_EQ(Kolm_Connect(63, 0, 0, 0, CString(), 0), 0);
}

TEST_F(TransferTest, RadioUnitsOfAnUnknownTypeRefuseTheRead)
{
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(151), 0}};
    station.image = idb_builder::Build(request).image;
    kolm::SetAcceptedRadioUnitNames({"RRU"});
    ConnectWith({}, false);
    EXPECT_EQ(Kolm_ReadIDB(), 12);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
    // The name the IDB holds, once accepted, lets the read through.
    CDBH_IDB_Obj idb;
    idb.DBH_PrepareWriteIDBX(static_cast<DWORD>(station.image.size()));
    idb.SetPacket(static_cast<WORD>(station.image.size()), station.image.data(), false);
    ASSERT_EQ(idb.DBH_WriteIDBX_Done(), 0);
    char name[32] = {};
    idb.GetRU_Name(static_cast<FuncType>(151), 0, name, 0xFF);
    std::string trimmed(name);
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    kolm::SetAcceptedRadioUnitNames({trimmed});
    Kolm_Disconnect(1, 0);
    ConnectWith({}, false);
    EXPECT_EQ(Kolm_ReadIDB(), 0);
}

struct RadioImages : IdbTest
{
    using IdbTest::ImageOf;
    using IdbTest::Load;
    using IdbTest::SetType;
};

// Besides the listed names the read takes those the terminal gives radio units when it post-creates an
// IDB and the families' bare words; any other name refuses it, naming the name in the general log.
TEST_F(TransferTest, TheReadTakesTheTerminalsOwnRadioUnitNames)
{
    const struct
    {
        const char* name;
        int result;
    } cases[] = {{"RUS_ka", 0}, {"Tesk_32DS", 0}, {"RRU_Liba", 0}, {"RUS", 0}, {"XYZ_01", 12}};
    // The terminal's own names come from the RE-type table, which the main program fills at its start.
    if (g_reTypeConvTableObj.GetSize(allRows) <= 0)
        InitGeneral();
    for (const auto& c : cases)
    {
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(151), 0}};
        CDBH_IDB_Obj held;
        ASSERT_EQ(RadioImages::Load(held, idb_builder::Build(request).image), oms_kolm_result_ok);
        RadioImages::SetType(held, dbh_MainFunction, 1, c.name);
        station.image = RadioImages::ImageOf(held);
        kolm::SetAcceptedRadioUnitNames({"RRU"});
        const std::string logPath = settingsDir + "/" + c.name + ".log";
        velk::ResetGeneralLog();
        InitLogFile(logPath.c_str());
        SetTraceLevel(TRACED);
        ConnectWith({}, false);
        EXPECT_EQ(Kolm_ReadIDB(), c.result) << c.name;
        velk::ResetGeneralLog();
        std::ifstream log(logPath);
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        const bool named = text.find("IDB refused: radio unit 0 has the type name \"" + std::string(c.name) +
                                     "\"") != std::string::npos;
        EXPECT_EQ(named, c.result != 0) << c.name << "\n" << text;
        // Each name on a terminal and station of its own.
        TearDown();
        SetUp();
    }
}

// Without a list there is nothing to compare the names with: the read goes on and says so.
TEST_F(TransferTest, WithNoRadioUnitNameListedTheNamesAreNotChecked)
{
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(151), 0}};
    station.image = idb_builder::Build(request).image;
    velk::ResetGeneralLog();
    InitLogFile((settingsDir + "/velk.log").c_str());
    SetTraceLevel(TRACED);
    ConnectWith({}, false);
    EXPECT_EQ(Kolm_ReadIDB(), 0);
    velk::ResetGeneralLog();
    std::ifstream log(settingsDir + "/velk.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(
        text.find("IDB read: no radio-unit names are listed, so the type names of its radio units are not "
                  "checked"),
        std::string::npos)
        << text;
}

TEST_F(TransferTest, TheAcceptedNamesComeFromTheirFile)
{
    const std::string path = settingsDir + "/names.txt";
    std::ofstream(path) << "# comment\r\n  RUA_12  \r\n\nRUB\n";
    EXPECT_TRUE(kolm::LoadAcceptedRadioUnitNames(path.c_str()));
    EXPECT_EQ(kolm::AcceptedRadioUnitNames(), (std::vector<std::string>{"RUA_12", "RUB"}));
    // The file shipped with the terminal holds the names the configuration database gives its radio units.
    EXPECT_TRUE(kolm::LoadAcceptedRadioUnitNames(VELK_SOURCE_DIR "/kolm/protocol/data/radio_unit_names.txt"));
    EXPECT_EQ(kolm::AcceptedRadioUnitNames(), (std::vector<std::string>{"RRU"}));
    EXPECT_FALSE(kolm::LoadAcceptedRadioUnitNames((settingsDir + "/missing.txt").c_str()));
}

// With no setting the names are read beside the program, so the build puts the repository's list
// there: filling it in the repository changes what every program of the build accepts.
TEST_F(TransferTest, TheRepositorysNamesLieBesideTheProgram)
{
    char program[4096] = {};
    const DWORD length = GetModuleFileName(nullptr, program, sizeof program);
    ASSERT_GT(length, 0u);
    const std::string folder =
        std::string(program, length).substr(0, std::string(program).find_last_of('/') + 1);
    const auto read = [](const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string shipped = read(VELK_SOURCE_DIR "/kolm/protocol/data/radio_unit_names.txt");
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(read(folder + "radio_unit_names.txt"), shipped);
}

TEST_F(TransferTest, ElementReadIsForALocalIdbOnly)
{
    ConnectWith({}, true);
    link.answers[73] = {{74, 0, 90, 0, 1, 9}};
    IDB_Element element;
    EXPECT_EQ(Kolm_ReadIDB_Element(static_cast<ElementId>(0x15A), element), 0);
    EXPECT_EQ(link.sent.back(), (Bytes{73, 0x5A}));
    EXPECT_EQ(element.id, 90);
    EXPECT_EQ(element.data[0], 9);
    global_state = oms_kolm_velk_state_connected;
    EXPECT_EQ(Kolm_ReadIDB_Element(static_cast<ElementId>(90), element), 12);
    EXPECT_EQ(Kolm_ReadIDB(), 12);
}

TEST_F(TransferTest, InstallWithoutResetReadsBack)
{
    ConnectWith({}, true);
    EXPECT_EQ(Kolm_InstallIDB(nullptr, false), 0);
    EXPECT_EQ(station.installed, station.image);
    for (const Bytes& pdu : link.sent)
    {
        if (pdu[0] == 27)
        {
            EXPECT_LE(pdu.size(), 1003u);
        }
    }
    const std::vector<Report> expected = {
        {"Installing IDB...", 0},  {"Installing IDB...", 10}, {"Installing IDB...", 20},
        {"Installing IDB...", 30}, {"Installing IDB...", 40}, {"Installing IDB...", 50},
        {"Reading IDB...", 0},     {"Reading IDB...", 65},    {"Reading IDB...", 80},
        {"Reading IDB...", 95},    {"Reading IDB...", 100},   {"Reading IDB...", 100},
    };
    EXPECT_EQ(g_reports, expected);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
}

TEST_F(TransferTest, CancelledInstallAbandonsTheWrite)
{
    for (const bool reset : {false, true})
    {
        SCOPED_TRACE(reset);
        Kolm_Disconnect(1, 0);
        global_state = oms_kolm_velk_state_init;
        ConnectWith(reset ? std::initializer_list<int>{0} : std::initializer_list<int>{}, true);
        g_cancelAtReport = 2;
        EXPECT_EQ(Kolm_InstallIDB(nullptr, false), 2);
        ASSERT_FALSE(link.sent.empty());
        EXPECT_EQ(link.sent.back(), (Bytes{25, 2}));
        EXPECT_EQ(global_function, oms_kolm_operation_no);
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_local_IDB);
        g_cancelAtReport = -1;
    }
}

TEST_F(TransferTest, InstallWithResetReconnectsAndReads)
{
    station.releaseAfterEnd = true;
    ConnectWith({0}, true);
    EXPECT_EQ(Kolm_InstallIDB([](int tcpIp) { g_notifications.push_back(tcpIp); }, false), 0);
    EXPECT_EQ(g_notifications, (std::vector<int>{0}));
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    const std::vector<Report> expected = {
        {"Installing IDB...", 0},
        {"Sending IDB Data...", 10},
        {"Sending IDB Data...", 20},
        {"Sending IDB Data...", 30},
        {"Sending IDB Data...", 40},
        {"Sending IDB Data...", 50},
        {"Resetting & reconnecting...", 50},
        {"Resetting & reconnecting...", 60},
        {"Receiving IDB Data...", 72},
        {"Receiving IDB Data...", 84},
        {"Receiving IDB Data...", 96},
        {"Receiving IDB Data...", 100},
        {"Reading IDB...", 100},
    };
    EXPECT_EQ(g_reports, expected);
}

TEST_F(TransferTest, InstallWithResetOverIpClosesTheLinkItselfAndReconnectsWithTheRecord)
{
    link.velkType = 2;
    station.capabilities = {0};
    ASSERT_EQ(global_IDB->Open(LocalFile().c_str(), nullptr, false), 0);
    global_state = oms_kolm_velk_state_local;
    Kolm_SetCommunicationMode(1);
    g_velk_type = 2;
    RVELKIP_Connection record;
    record.bscAddress = "10.0.0.1";
    ConnectResultType connectResult = crProtocolError;
    ASSERT_EQ(Kolm_Connect(&record, connectResult, 0, 0), 0);
    g_reports.clear();
    link.ipStops.clear();
    const std::uint64_t before = GetTickCount64();
    EXPECT_EQ(Kolm_InstallIDB([](int tcpIp) { g_notifications.push_back(tcpIp); }, false), 0);
    // Five segments of 300 ms, the 2 s before the close, the reconnect's 30 s pause.
    EXPECT_EQ(GetTickCount64() - before, 5 * 300u + 2000u + 30000u);
    EXPECT_EQ(g_notifications, (std::vector<int>{1}));
    EXPECT_EQ(link.ipStops, (std::vector<int>{0}));
    EXPECT_EQ(g_ipConnects.back(), std::make_pair(true, 1));
    EXPECT_FALSE(kolm::Connection().ipConnection.unattended);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
    EXPECT_EQ(g_reports.back(), (Report{"Reading IDB...", 100}));
}

TEST_F(TransferTest, InstallWithTheCallerReconnecting)
{
    station.releaseAfterEnd = true;
    ConnectWith({0}, true);
    EXPECT_EQ(Kolm_InstallIDB([](int tcpIp) { g_notifications.push_back(tcpIp); }, true), 0);
    EXPECT_TRUE(g_notifications.empty());
    EXPECT_EQ(global_function, operationConnectAfterReset);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_local);
    EXPECT_EQ(g_reports.back(), (Report{"Resetting & reconnecting...", 50}));
}

// A binary IDB file's bytes.
Bytes SavedBytes(CDBH_IDB_Obj& idb, const std::string& path)
{
    EXPECT_EQ(idb.Save(path.c_str(), nullptr, 1), 0);
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(TransferTest, InstallWithResetPutsTheFirstCabinetsTransceiversToLocal)
{
    const auto trx = static_cast<FuncType>(1);
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0},
                     {dbh_MainFunction, 2, trx, 0},
                     {dbh_MainFunction, 3, trx, 1, 'P'}};
    request.rev = oms_kolm_struct_rev_28_0;
    for (const BYTE cabinetType : {BYTE{5}, BYTE{2}})
    {
        SCOPED_TRACE(static_cast<int>(cabinetType));
        station.image = idb_builder::Build(request).image;
        station.releaseAfterEnd = true;
        ConnectWith({0}, true);
        // Every button remote; transceiver 0 stands in cabinet 0, transceiver 1 in cabinet 1.
        const auto prepare = [&](CDBH_IDB_Obj& idb)
        {
            // The builder's configuration holds no cabinet entries yet: one.
            ASSERT_TRUE(idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound().SetValue(
                DBH_ConfigId_3_0::Number_of_Entries.offset, 1, 1));
            OMS_kolm_cabinet_info_3_0_type cabinet;
            cabinet.cabinetType = cabinetType;
            idb.SetCabinetInfo_3_0(0, &cabinet);
            for (BYTE i = 0; i < 2; ++i)
            {
                OMS_kolm_position_type position;
                position.cabinetPosition = i;
                idb.SetPosition(trx, i, &position);
                ASSERT_EQ(idb.DBH_SetLocalRemoteButton(trx, i, 1), 0);
            }
            ASSERT_EQ(idb.DBH_SetLocalRemoteButton(static_cast<FuncType>(0), 0, 1), 0);
        };
        prepare(*global_IDB);
        ASSERT_EQ(GetErrorStatus(), 0);
        // The IDB the station should get; the store has room for two images, so it goes before the install.
        Bytes expected;
        {
            CDBH_IDB_Obj idb;
            ASSERT_EQ(idb.Open(LocalFile().c_str(), nullptr, false), 0);
            prepare(idb);
            ASSERT_EQ(idb.DBH_SetLocalRemoteButton(static_cast<FuncType>(0), 0, 0), 0);
            if (cabinetType == 5)
            {
                ASSERT_EQ(idb.DBH_SetLocalRemoteButton(trx, 0, 0), 0);
            }
            expected = SavedBytes(idb, settingsDir + "/expected.dbb");
        }
        EXPECT_EQ(Kolm_InstallIDB(nullptr, false), 0);
        // The IDB read back after the reset is the one the station took.
        EXPECT_EQ(SavedBytes(*global_IDB, settingsDir + "/installed.dbb"), expected);
        Kolm_Disconnect(1, 0);
    }
}

// The central unit's button is the first thing an install with the reset writes; an IDB without that
// unit is bad outside data, refused before a byte is sent.
TEST_F(TransferTest, InstallWithResetOfAnIdbWithoutItsCentralUnitFailsAndChangesNothing)
{
    const std::string errors = settingsDir + "/velk.err";
    ErrorHandlerCreate(0, errors.c_str());
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(1), 0}};
    request.rev = oms_kolm_struct_rev_28_0;
    station.image = idb_builder::Build(request).image;
    ConnectWith({0}, true);
    const Bytes before = SavedBytes(*global_IDB, settingsDir + "/before.dbb");
    const CDBH_IDB_Obj* old = global_IDB;
    EXPECT_EQ(Kolm_InstallIDB(nullptr, false), oms_kolm_result_not_ok);
    EXPECT_FALSE(velk::IsQuitRequested());
    EXPECT_EQ(GetErrorStatus(), 0);
    std::ifstream in(errors, std::ios::binary);
    const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find(CDBH_IDB_Obj::DBH_UNIT_GATE_TEXT), std::string::npos) << logged;
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_local_IDB);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    EXPECT_EQ(global_IDB, old);
    EXPECT_EQ(SavedBytes(*global_IDB, settingsDir + "/after.dbb"), before);
    velk::ResetErrorHandler();
}

TEST_F(TransferTest, ReleaseInMidInstallStopsBeforeTheNextSegment)
{
    station.releaseAtSegment = 3;
    ConnectWith({0}, true);
    const CDBH_IDB_Obj* old = global_IDB;
    EXPECT_EQ(Kolm_InstallIDB(nullptr, false), 24);
    EXPECT_EQ(global_IDB, old);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_local);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    EXPECT_EQ(global_IDB->GetIDB_State(), CDBH_IDB_Obj::idle);
}

TEST_F(TransferTest, OldStationSoftwareIsRefusedUnsent)
{
    link.answers[14] = {{15, 0, 1, 0, 2}}; // 2:1
    ConnectWith({}, true);
    EXPECT_EQ(Kolm_InstallIDB(nullptr, false), 13);
    EXPECT_TRUE(link.sent.empty());
}

} // namespace
} // namespace kolmtest

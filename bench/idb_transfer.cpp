// Reading a 256 KiB IDB from the station simulator through the library's read, over the TCP/IP link on
// loopback and over the serial link on a pty that the station paces to 115200 baud (10 bits a byte).
// Each run is set against its line's own rate: the serial line's, and, for TCP/IP, the fixed pauses of
// the procedure. A read has
// no fixed pause; the install's are reported apart (300 ms a segment over TCP/IP, 2000 ms before the
// reconnect), from the segment count of the same image.
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/kolm_transfer.h"
#include "kolm/protocol/tcom.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "platform/core/messages.h"
#include "platform/core/settings_store.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "tools/station_sim/station_pty.h"
#include "tools/station_sim/station_tcp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace
{

constexpr std::size_t kImageSize = 256 * 1024;
constexpr double kSerialBytesPerSecond = 115200.0 / 10.0;
constexpr double kInstallSegment = 1000.0; // bytes a request 27 carries
constexpr double kPausePerSegment = 0.300;
constexpr double kPauseBeforeReconnect = 2.000;

OMS_kolm_result_type Progress(CString&, unsigned char)
{
    return oms_kolm_result_ok;
}
void Disconnected(int) {}
void Monitor(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}

station_sim::Bytes Image()
{
    idb_builder::ImageRequest request;
    // Each unit takes at most 60000 bytes of padding: the central unit and five transceivers.
    request.units = {{dbh_MainFunction, 1, ftDX, 0}};
    for (BYTE i = 0; i < 5; ++i)
        request.units.push_back({dbh_MainFunction, 2 + i, ftTRX, i});
    request.rev = oms_kolm_struct_rev_28_0;
    request.bareRecords = true;
    request.totalSize = kImageSize;
    return idb_builder::Build(request).image;
}

// The library started on one line to a simulated station that serves the image.
class Session
{
public:
    explicit Session(bool overIp) : m_overIp(overIp)
    {
        char pattern[] = "/tmp/bench_idb_transfer_XXXXXX";
        m_folder = mkdtemp(pattern);
        setenv("VELK_CONFIG_DIR", (m_folder + "/user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (m_folder + "/machine").c_str(), 1);
        mkdir((m_folder + "/runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (m_folder + "/runtime").c_str(), 1);
        velk::ResetSettingsStore();
        velk::ResetMessageCore();
        kolm::ResetMessageLayer();
        kolm::ResetSession();
        m_model.SetImage(Image());
        kolm::LinkSeam seam = kolm::DefaultLinkSeam();
        if (overIp)
        {
            m_tcp = std::make_unique<station_sim::TcpStation>(m_model);
            velk::rvelk_ip::ResetModuleForTest();
            RVELK_IP_ModuleStart();
            seam.checkVelkType = [] { return 2; };
        }
        else
        {
            m_pty = std::make_unique<station_sim::PtyStation>(m_model);
            m_pty->SetLineRate(115200);
            velk::pls_ylda::ResetModule();
            HKEY key = nullptr;
            RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial", 0, nullptr,
                           0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
            const DWORD port = 1;
            RegSetValueEx(key, "COM Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port), sizeof port);
            const std::string& device = m_pty->SlavePath();
            RegSetValueEx(key, "COM1 Device", 0, REG_SZ, reinterpret_cast<const BYTE*>(device.data()),
                          static_cast<DWORD>(device.size()));
            RegCloseKey(key);
            seam.checkVelkType = [] { return 0; };
        }
        kolm::SetLinkSeam(seam);
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init(Progress, Disconnected, Monitor);
        kolm::SetAcceptedRadioUnitNames({});
    }

    ~Session()
    {
        Kolm_Disconnect(1, 1);
        kolm::ResetConnection();
        if (m_overIp)
        {
            RVELK_IP_ModuleStop();
            velk::rvelk_ip::ResetModuleForTest();
        }
        else
        {
            velk::pls_ylda::ResetModule();
        }
        kolm::ResetMessageLayer();
        velk::ResetMessageCore();
        kolm::ResetSession();
        velk::ResetSettingsStore();
        m_tcp.reset();
        m_pty.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    OMS_kolm_result_type Connect()
    {
        if (!m_overIp)
            return Kolm_Connect(63, 0, 0, 0, CString(), 0);
        Kolm_SetCommunicationMode(1);
        m_record.bscAddress = "127.0.0.1";
        m_record.bscPort.Format("%d", m_tcp->Port());
        m_record.bscPassword = "secret";
        m_record.bscMOIndex = "2A000800";
        ConnectResultType result = crProtocolError;
        return Kolm_Connect(&m_record, result, 0, 0);
    }

private:
    bool m_overIp;
    std::string m_folder;
    station_sim::StationModel m_model;
    std::unique_ptr<station_sim::TcpStation> m_tcp;
    std::unique_ptr<station_sim::PtyStation> m_pty;
    RVELKIP_Connection m_record;
};

void ReadIdb(benchmark::State& state, bool overIp)
{
    Session session(overIp);
    if (const OMS_kolm_result_type connected = session.Connect(); connected != oms_kolm_result_ok)
    {
        state.SkipWithError(("the library did not connect to the simulated station: " +
                             std::to_string(static_cast<int>(connected)))
                                .c_str());
        return;
    }
    double seconds = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        if (Kolm_ReadIDB() != oms_kolm_result_ok)
        {
            state.SkipWithError("the read failed");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The next read starts from a local IDB again, as a technician's second read would.
        global_state = oms_kolm_velk_state_connected_local_IDB;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kImageSize));
    const double bytesPerSecond = static_cast<double>(state.iterations() * kImageSize) / seconds;
    // The serial goal: the read at 90% or more of the line's rate.
    state.counters["x_115200_baud"] = bytesPerSecond / kSerialBytesPerSecond;
    // The same image installed would wait this long in its fixed pauses.
    const double segments = static_cast<double>(kImageSize) / kInstallSegment;
    state.counters["install_pauses_s"] = overIp ? segments * kPausePerSegment + kPauseBeforeReconnect : 0.0;
}

void BM_ReadIdbOverTcpIp(benchmark::State& state)
{
    ReadIdb(state, true);
}
void BM_ReadIdbOverPty(benchmark::State& state)
{
    ReadIdb(state, false);
}

} // namespace

BENCHMARK(BM_ReadIdbOverTcpIp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadIdbOverPty)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();

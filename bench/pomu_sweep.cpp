// The whole content end to end, run on purpose: every basic configuration of the 55 lists built into
// a text IDB by pomu_build_idb as the Create IDB dialog asks for it, and the file read back by kolm's
// reader. The lists are shared out over up to six processes (list l to process l mod n). Per list it
// prints the configurations, the failed builds, the builds whose log holds a fault line (the first
// one shown), the files the reader complained about, those whose cabinets read back as another type than
// the one asked for, and the time per build with the read-back; then the totals. It fails when any
// configuration was not built, not read or read back as another cabinet type.
//
//     bench_pomu_sweep [processes (1 to 6, default 6)] [first list] [last list]
#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "kolm/dbh/dbh_state.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "pomu/data/basic_config_lists.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/pomu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using F = ConfigDefineCodes;

std::string ReadFrom(const std::filesystem::path& path, std::uintmax_t offset)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::uintmax_t SizeOf(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// The first line of a build's log that tells a fault of the content, empty for none.
std::string FirstFault(const std::string& log)
{
    std::size_t at = 0;
    while (at < log.size())
    {
        const std::size_t end = std::min(log.find('\n', at), log.size());
        std::string line = log.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        for (const char* word : {"ERROR", "Could not", "had no", "not found", "Warning", "WARNING",
                                 "not added", "Unable", "inconsistency"})
            if (line.find(word) != std::string::npos && line.rfind("WARNING: RU name ", 0) != 0)
                return line;
        at = end + 1;
    }
    return "";
}

// The IDB cabinet that holds the request's cabinet k: a site of Hami or Heko cabinets places its Gupa
// cabinets from A3 on, after the room its table keeps for three own cabinets.
int IdbCabinet(const ConfigDefineCodes& q, int k)
{
    const int first = q.values[F::cabinet_type];
    if ((first != ctHami && first != ctHeko) || q.values[F::cabinet_type + k] != ctGupa)
        return k;
    int gupa = 0;
    for (int j = 0; j < k; ++j)
        gupa += q.values[F::cabinet_type + j] == ctGupa ? 1 : 0;
    return 3 + gupa;
}

// A Gilu cabinet reads back as 20 or 26 whatever its sub-type, which the main unit's place in cabinet 0
// gives: shelf 3, 6 or 9, the second unit of a shelf at slot 10, for the instances 0 to 5 added.
int WithGiluSubType(CDBH_IDB_Obj& idb, int read)
{
    if (read != ctGilu_1 && read != ctGilu_7)
        return read;
    OMS_kolm_position_type position;
    idb.GetPosition(ftDX, 0, &position);
    const int shelf = position.shelfPosition;
    const int slot = position.slotPosition;
    if ((shelf != 3 && shelf != 6 && shelf != 9) || (slot != 0 && slot != 10))
        return read;
    return read + (shelf / 3 - 1) * 2 + (slot == 10 ? 1 : 0);
}

// What one process counted, handed to the parent through a pipe.
struct Totals
{
    int configurations = 0;
    int built = 0;
    int asAsked = 0;
    int notBuilt = 0;
    int unreadable = 0;
    int otherCabinet = 0;
};

struct Counts : pomu::BasicConfigListVisitor
{
    std::vector<int> configurations;
    void List(const pomu::BasicConfigListHead&) override { configurations.push_back(0); }
    void Configuration(const pomu::BasicConfigRow&) override { ++configurations.back(); }
};

int Sweep(int process, int processes, int first_list, int last_list, int out)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pomu_sweep_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return 2;
    const std::filesystem::path folder = pattern;
    setenv("VELK_DATA_DIR", folder.c_str(), 1);
    pomu_init(nullptr);
    const std::filesystem::path log = folder / "pomu.err";
    const std::filesystem::path errors = folder / "velk.err";
    const std::filesystem::path file = folder / "built.cfg";
    ErrorHandlerCreate(0, errors.c_str());
    // The cabinet types read back come through general's tables.
    if (g_cabinetTypeConvTableObj.GetSize(allRows) <= 0)
        InitGeneral();

    Counts counts;
    pomu::walk_basic_config_lists(pomu::basic_config_list_text(), counts);
    int total = 0;
    for (int count : counts.configurations)
        total += count;
    int band[12], keep_t[12];
    std::fill(std::begin(band), std::end(band), 16);
    std::fill(std::begin(keep_t), std::end(keep_t), 1);
    const Kolm_ProgressCallback quiet = [](const CString&, int) -> DWORD { return 0; };

    Totals totals;
    int before = 0;
    for (int list = 1; list <= static_cast<int>(counts.configurations.size()); ++list)
    {
        const int size = counts.configurations[static_cast<std::size_t>(list - 1)];
        const int first_place = total - 1 - before;
        before += size;
        if (list < first_list || list > last_list || list % processes != process)
            continue;
        int failed = 0, faulty = 0, unreadable = 0, other_cabinet = 0;
        std::string example, other_example;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < size; ++i)
        {
            ConfigDefineCodes q = pomu::basic_config_at(first_place - i).Expand();
            pomu::take_selection(q, q.values[F::transmission]);
            q.values[F::qorv_equipment] = 0;
            const std::uintmax_t logged = SizeOf(log);
            if (pomu_build_idb(&q, band, keep_t, file.c_str(), pomu::kStructRevCurrent) != kPomuDone)
            {
                ++failed;
                continue;
            }
            const std::string fault = FirstFault(ReadFrom(log, logged));
            if (!fault.empty())
            {
                if (faulty++ == 0)
                    example = fault + " (configuration " + std::to_string(i) + ", " + GetAntennaText(q) + ")";
            }
            const std::uintmax_t complained = SizeOf(errors);
            DBH_ResetModuleState();
            CDBH_IDB_Obj idb;
            if (idb.Open(file.c_str(), quiet, false) != oms_kolm_result_ok || SizeOf(errors) != complained)
            {
                ++unreadable;
                continue;
            }
            bool asAsked = true;
            for (int k = 0; k < q.values[F::cabinets] && asAsked; ++k)
            {
                const int cabinet = IdbCabinet(q, k);
                const int read = WithGiluSubType(idb, int(idb.GetCabinetType(BYTE(cabinet))));
                asAsked = read == q.values[F::cabinet_type + k];
                if (!asAsked && other_cabinet++ == 0)
                    other_example = "cabinet " + std::to_string(cabinet) + " reads back as " +
                                    std::to_string(read) + ", asked " +
                                    std::to_string(q.values[F::cabinet_type + k]) + " (configuration " +
                                    std::to_string(i) + ")";
            }
            totals.asAsked += asAsked ? 1 : 0;
        }
        totals.configurations += size;
        totals.built += size - failed;
        totals.notBuilt += failed;
        totals.unreadable += unreadable;
        totals.otherCabinet += other_cabinet;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("list %2d: %6d configurations, %d failed, %d with a fault line, %d unreadable, %d of "
                    "another cabinet type, %.2f ms a build%s%s%s%s\n",
                    list, size, failed, faulty, unreadable, other_cabinet, size ? ms / size : 0.0,
                    example.empty() ? "" : "; ", example.c_str(), other_example.empty() ? "" : "; ",
                    other_example.c_str());
        std::fflush(stdout);
    }
    pomu_exit();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return write(out, &totals, sizeof totals) == static_cast<ssize_t>(sizeof totals) ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int processes = std::clamp(argc > 1 ? std::atoi(argv[1]) : 6, 1, 6);
    const int first_list = argc > 2 ? std::atoi(argv[2]) : 1;
    const int last_list = argc > 3 ? std::atoi(argv[3]) : 55;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 2;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> children;
    for (int process = 0; process < processes; ++process)
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(Sweep(process, processes, first_list, last_list, pipeEnds[1]));
        if (child > 0)
            children.push_back(child);
    }
    close(pipeEnds[1]);
    int result = children.size() == static_cast<std::size_t>(processes) ? 0 : 1;
    for (const pid_t child : children)
    {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            result = 1;
    }
    Totals all;
    Totals one;
    int reported = 0;
    while (read(pipeEnds[0], &one, sizeof one) == static_cast<ssize_t>(sizeof one))
    {
        ++reported;
        all.configurations += one.configurations;
        all.built += one.built;
        all.asAsked += one.asAsked;
        all.notBuilt += one.notBuilt;
        all.unreadable += one.unreadable;
        all.otherCabinet += one.otherCabinet;
    }
    close(pipeEnds[0]);
    const int failed = all.configurations - all.asAsked;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d configurations: %d built, %d read back as asked, %d failed (%d not built, %d unreadable, "
                "%d of another cabinet type), %.1f s with %d processes\n",
                all.configurations, all.built, all.asAsked, failed, all.notBuilt, all.unreadable,
                all.otherCabinet, seconds, processes);
    if (reported != processes || failed != 0)
        result = 1;
    return result;
}

// The site-specific data report of a large newer-family IDB (struct revision 55:0, built by the tests'
// image builder: every kind of unit the report lists, many of each, and 50 ALDs), written through the
// report file's line-end rule into memory, beside writing a buffer of the same size through the same
// rule. The error handler exists, so every accessor opens its trace frame.
#include "bench_ratios.h"
#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_report_file.h"
#include "kolm/dbh/storage.h"

#include "test_support/idb_builder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{

// Builds one IDB in memory and keeps it for both benchmarks, which reach it through Bench. The
// constructor makes an image of 290 units, feeds it to idb in packets, widens the ALD list to 50
// devices and writes one trial report. That trial sets ready and reportSize: the report benchmark
// refuses to run without the first, and the plain write takes its buffer size from the second. A
// failure in an earlier step returns at once and leaves ready false and reportSize 0.
struct Setup
{
    std::string folder;
    CDBH_IDB_Obj idb;
    CList<CString, CString> operations;
    CArray<CString, CString> extraTexts;
    CUIntArray alnaSystemTypes;
    Kolm_ProgressCallback progress = [](const CString&, int) -> DWORD { return 0; };
    // Length of the trial report, which goes straight into a string and not through
    // DBH_CrLfStreambuf.
    size_t reportSize = 0;
    bool ready = false;

    Setup()
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/bench_ssd_report_XXXXXX";
        folder = mkdtemp(pattern);
        ErrorHandlerCreate(0, (folder + "/velk.err").c_str());
        InitGeneral();
        idb_builder::ImageRequest request;
        request.rev = oms_kolm_struct_rev_55_0;
        // Instance numbers run on through all main units, while the last field restarts for each
        // type: DX is 1, the TRXs are 2 to 13, ECU is 14 and the RUSs are 15 to 20.
        int main = 0;
        request.units.push_back({dbh_MainFunction, ++main, ftDX, 0});
        for (int i = 0; i < 12; ++i)
            request.units.push_back({dbh_MainFunction, ++main, ftTRX, BYTE(i)});
        request.units.push_back({dbh_MainFunction, ++main, ftECU, 0});
        for (int i = 0; i < 6; ++i)
            request.units.push_back({dbh_MainFunction, ++main, ftRUS, BYTE(i)});
        int sub = 0;
        const FuncType subTypes[] = {ftPSU, ftBFU, ftPDU, ftSAU, ftCABINET_SUB};
        for (FuncType type : subTypes)
            for (int i = 0; i < 6; ++i)
                request.units.push_back({dbh_SubFunction, ++sub, type, BYTE(i), i % 2 == 0 ? 'E' : 'P'});
        int passive = 0;
        const FuncType passiveTypes[] = {ftANTENNA,      ftALNA_A,  ftALNA_B,         ftFEED_RXB,
                                         ftFEED_TXA_RXA, ftBATTERY, ftDC_DC_CONVERTER};
        for (FuncType type : passiveTypes)
            for (int i = 0; i < 24; ++i)
                request.units.push_back({dbh_PassiveFunction, ++passive, type, BYTE(i)});
        int cable = 0;
        for (FuncType type : {ftCDU_TRU_RXA, ftCAB_TXA_RXA, ftCAB_TXC})
            for (int i = 0; i < 24; ++i)
                request.units.push_back({dbh_CableFunction, ++cable, type, BYTE(i)});
        const idb_builder::Bytes image = idb_builder::Build(request).image;
        idb.DBH_PrepareWriteIDBX(DWORD(image.size()));
        // The length is passed as a WORD, which ends at 65535, so the image goes in pieces of at
        // most 60000 bytes: 130,000 bytes would go as 60000, 60000 and 10000.
        for (size_t at = 0; at < image.size(); at += 60000)
            idb.SetPacket(WORD(std::min<size_t>(60000, image.size() - at)), image.data() + at, false);
        if (idb.DBH_WriteIDBX_Done() != oms_kolm_result_ok)
            return;
        // The record is read, changed and written back whole, so fields not touched here keep the
        // values the image gave them.
        auto way = std::make_unique<Kolm_ALD_DependencyWay>();
        if (idb.DBH_GetKolm_ALD_DependencyWay(*way) != oms_kolm_result_ok)
            return;
        way->noOfDevices = 50;
        for (DWORD d = 0; d < 50; ++d)
        {
            Kolm_ALD_Device& device = way->device[d];
            // Devices 0 and 1 serve as patterns and are copied onto themselves first; device 49
            // becomes a copy of device 1. The instance is set after the copy, which would
            // otherwise overwrite it with the pattern's.
            device = way->device[d % 2];
            device.aldInstance = d;
            device.noOfSubUnits = 2;
        }
        if (idb.DBH_SetKolm_ALD_DependencyWay(*way) != oms_kolm_result_ok)
            return;
        for (const char* op :
             {"Define T&F Compensation...", "Node Parameters...", "CPRI...", "Define GPS Parameters...",
              "Define TF Holdover Mode...", "Define Kolm Identity..."})
            operations.AddTail(op);
        extraTexts.Add("Extra text block");
        for (UINT type : {0u, 1u, 2u})
            alnaSystemTypes.Add(type);
        std::ostringstream out;
        // ALD 49 is the last of the 50 devices, numbered from 0, so finding its heading shows that
        // the widened list reached the report.
        ready = Write(out) && out.str().find("  ALD 49:") != std::string::npos;
        reportSize = out.str().size();
    }

    // Runs at program exit, as the object is a static. The error handler goes first because its
    // file lies in the folder being removed.
    ~Setup()
    {
        ErrorHandlerDelete();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    bool Write(std::ostream& out)
    {
        return idb.SaveSiteSpecificData(out, operations, extraTexts, alnaSystemTypes, progress, 1, 1) ==
               oms_kolm_result_ok;
    }
};

// The first call builds the Setup. Both benchmarks call this ahead of their timed loops, so the
// building is not measured, and repeated runs share the same object.
Setup& Bench()
{
    static Setup setup;
    return setup;
}

void BM_SiteSpecificDataReport(benchmark::State& state)
{
    Setup& s = Bench();
    if (!s.ready)
    {
        state.SkipWithError("the report of the image failed");
        return;
    }
    for (auto _ : state)
    {
        std::ostringstream target;
        DBH_CrLfStreambuf lines(target.rdbuf());
        std::ostream out(&lines);
        if (!s.Write(out))
            state.SkipWithError("the report failed");
        // The text passes from out through lines into target; the flush comes before target is
        // read, and inside the timed loop in both benchmarks.
        lines.Flush();
        benchmark::DoNotOptimize(target.str().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.reportSize));
    state.counters["report_bytes"] = double(s.reportSize);
}

void BM_SameSizeWrite(benchmark::State& state)
{
    Setup& s = Bench();
    // Lines of the report's length, so that the line-end rule has as much to do.
    std::string buffer;
    while (buffer.size() < s.reportSize)
        buffer += "  Product No : KRC 131 47/01\n";
    // The 29-byte lines can overshoot, so the tail is cut: a report of 100 bytes takes four lines,
    // 116 bytes, cut back to 100.
    buffer.resize(s.reportSize);
    for (auto _ : state)
    {
        std::ostringstream target;
        DBH_CrLfStreambuf lines(target.rdbuf());
        std::ostream out(&lines);
        out << buffer;
        lines.Flush();
        benchmark::DoNotOptimize(target.str().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}

BENCHMARK(BM_SiteSpecificDataReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameSizeWrite)->Unit(benchmark::kMillisecond);

} // namespace

// These strings have to match the names registered above, so renaming a benchmark function means
// changing them too.
VELK_BENCH_MAIN_WITH_RATIOS({"BM_SiteSpecificDataReport", "BM_SameSizeWrite", 0})

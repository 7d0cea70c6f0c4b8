// The settings store's costs that callers feel: reading a big settings file when a tree is first
// used, and writing many values, in one batch or one call at a time.
#include "platform/core/settings_store.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace
{

void Quiet(const char*) {}

// A fresh settings folder for the user's tree, removed at the end.
class Folder
{
public:
    Folder()
    {
        // TMPDIR chooses the file system: every single write is synced, so a disk costs more than memory.
        m_dir = fs::temp_directory_path() / ("velk_bench_settings_" + std::to_string(getpid()));
        Clear();
        setenv("VELK_CONFIG_DIR", m_dir.c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", m_dir.c_str(), 1);
        velk::SetSettingsProblemReporter(&Quiet);
        velk::ResetSettingsStore();
    }
    ~Folder()
    {
        velk::ResetSettingsStore();
        fs::remove_all(m_dir);
    }
    void Clear()
    {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    fs::path UserFile() const { return m_dir / "user_settings.xml"; }

private:
    fs::path m_dir;
};

// About 2.5 MB: 50,000 text values of one key, as a busy station list leaves them.
void BM_Load50000Values(benchmark::State& state)
{
    Folder folder;
    {
        std::ofstream out(folder.UserFile(), std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings format=\"1\">\n"
               "  <key name=\"Stations\" written=\"1718459131250\">\n";
        for (int i = 0; i < 50000; ++i)
            out << "<value name=\"Station " << i << "\" type=\"sz\" text=\"10.0.0." << i % 256 << "\"/>\n";
        out << "  </key>\n</settings>\n";
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(folder.UserFile()));
    for (auto _ : state)
    {
        velk::ResetSettingsStore();
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, "Stations", 0, KEY_READ, &key) != ERROR_SUCCESS)
            state.SkipWithError("the file was not read");
        RegCloseKey(key);
    }
}
BENCHMARK(BM_Load50000Values)->Unit(benchmark::kMillisecond);

void Write1000Values(benchmark::State& state, bool batched)
{
    Folder folder;
    for (auto _ : state)
    {
        state.PauseTiming();
        folder.Clear();
        velk::ResetSettingsStore();
        state.ResumeTiming();
        HKEY key = nullptr;
        RegCreateKeyEx(HKEY_CURRENT_USER, "Many", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        {
            std::optional<velk::SettingsBatch> batch;
            if (batched)
                batch.emplace();
            for (DWORD i = 0; i < 1000; ++i)
            {
                const std::string name = "Value " + std::to_string(i);
                RegSetValueEx(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), sizeof i);
            }
        }
        RegCloseKey(key);
    }
    state.counters["per_value"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Write1000ValuesInABatch(benchmark::State& state)
{
    Write1000Values(state, true);
}
BENCHMARK(BM_Write1000ValuesInABatch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Write1000ValuesOneByOne(benchmark::State& state)
{
    Write1000Values(state, false);
}
BENCHMARK(BM_Write1000ValuesOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

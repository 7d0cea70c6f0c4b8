// IDBs as the terminal's own content creates them: a basic configuration of one of the configuration
// database's lists, built by pomu_build_idb into a text IDB with the choices the Create IDB dialog
// makes when the user takes the configuration as it stands (its own selection, no Qorv equipment,
// every slot's band as its TRX name gives it, every TRX kept). For the try-it station and the
// end-to-end tests of pages and programs that need a real station rather than a hand-built one.
#pragma once

#include <filesystem>
#include <string>

namespace velk_test
{

// The place (as pomu::basic_config_at counts, newest first) of the first configuration of the list
// `list`, 1 to 55; -1 for no such list.
int FirstConfigurationOfList(int list);

// The configuration at `place` written to `path`: pomu_build_idb's result. pomu_init comes first.
// `powerSystem`, when not -1, is the power system chosen for the main cabinets instead of the
// configuration's first.
int BuildCreatedIdb(int place, const std::filesystem::path& path, int powerSystem = -1);

// The largest station the content creates from its Fuvo list: configuration 6031 of the list (0 its
// first), "F9DTA_2.4/1", the one whose created IDB holds the most units (twelve TRXs in six TRUs, three
// sectors, the CXUs, ASUs, CDUs, TMAs and antennas; found by building every configuration of the list
// once). Its place for BuildCreatedIdb: the list's first place less the index, as the engine holds the
// configurations newest first.
constexpr int kFuvoList = 19;
constexpr int kLargestFuvoConfiguration = 6031;
inline int LargestFuvoPlace()
{
    return FirstConfigurationOfList(kFuvoList) - kLargestFuvoConfiguration;
}

struct CreatedIdb
{
    bool built = false;
    std::string why; // what went wrong, empty when built
};

// Builds configuration `index` (0 is the list's first) of the first list of the cabinet model
// ("Bira", "Feso", ...) that has no extension cabinet into a text IDB at `file`. Starts pomu and ends
// it again (pomu's log goes to the data folder, VELK_DATA_DIR, which the caller points at a temporary
// folder). `powerSystem` as for BuildCreatedIdb.
CreatedIdb BuildListIdb(const std::string& cabinet, int index, const std::filesystem::path& file,
                        int powerSystem = -1);

} // namespace velk_test

// station_idb OUTPUT: the IDB of the station that `scripts/run --station-sim` serves, created by the
// configuration database from its content as the Create IDB dialog creates one, so that reading,
// checking and installing it give the answers a real station's IDB gives. The build fails when the
// configuration database cannot build it, and shows what it logged.
#include "test_support/created_idb.h"

#include "pomu/pomu.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

// The first configuration of the list of Jiru cabinets with radio groups: a station of the newer
// series, a main unit and the radio groups beside it, whose IDB the terminal's check builds again
// as it stands.
constexpr int kStationList = 41;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: station_idb OUTPUT\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    // The configuration database's own files go to a folder of this build, not the user's.
    std::string pattern = (std::filesystem::temp_directory_path() / "station_idb_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        std::perror("station_idb: no temporary folder");
        return 1;
    }
    const std::filesystem::path folder = pattern;
    setenv("VELK_DATA_DIR", folder.c_str(), 1);
    pomu_init(nullptr);
    const int built = velk_test::BuildCreatedIdb(velk_test::FirstConfigurationOfList(kStationList), output);
    pomu_exit();
    std::ifstream in(folder / "pomu.err", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (built != kPomuDone)
    {
        std::fprintf(stderr, "station_idb: the configuration database could not build %s:\n%s\n",
                     output.c_str(), log.c_str());
        std::filesystem::remove(output, error);
        return 1;
    }
    return 0;
}

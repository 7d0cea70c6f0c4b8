// IDBs as the terminal's own content creates them: a basic configuration of one of the configuration
// database's lists, built by pomu into a text IDB with the choices the Create IDB dialog makes when
// the user takes the configuration as it stands. For the end-to-end tests of pages and programs that
// need a real station rather than a hand-built one.
#pragma once

#include <filesystem>
#include <string>

namespace velk_test
{

struct CreatedIdb
{
    bool built = false;
    std::string why; // what went wrong, empty when built
};

// Builds configuration `index` (0 is the list's first) of the first list of the cabinet model
// ("Bira", "Feso", ...) that has no extension cabinet into a text IDB at `file`. Starts pomu and ends
// it again (pomu's log goes to the data folder, VELK_DATA_DIR, which the caller points at a temporary
// folder).
CreatedIdb BuildListIdb(const std::string& cabinet, int index, const std::filesystem::path& file);

} // namespace velk_test

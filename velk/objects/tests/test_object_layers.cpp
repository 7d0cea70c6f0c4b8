// The layers of the object model, read from the sources: the core and the registry reach no family
// or factory header, not even through another header of the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(VELK_SOURCE_DIR);
const fs::path kObjects = kRoot / "velk/objects";

// The quoted includes of a file, resolved beside it or from the source root; only those that exist.
std::vector<fs::path> QuotedIncludes(const fs::path& file)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<fs::path> found;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
    {
        if (!std::regex_search(line, match, include))
            continue;
        for (const fs::path& candidate : {file.parent_path() / match[1].str(), kRoot / match[1].str()})
            if (fs::exists(candidate))
            {
                found.push_back(fs::weakly_canonical(candidate));
                break;
            }
    }
    return found;
}

// Every model header a file reaches, with the chain that reaches it.
void Reach(const fs::path& file, const std::string& chain, std::map<fs::path, std::string>& reached)
{
    for (const fs::path& header : QuotedIncludes(file))
    {
        const std::string relative = fs::relative(header, kObjects).generic_string();
        if (relative.starts_with("..") || reached.contains(header))
            continue;
        reached[header] = chain + " > " + relative;
        Reach(header, reached[header], reached);
    }
}

bool IsFamilyOrFactory(const std::string& relative)
{
    for (const char* folder : {"units/", "station/", "idb/", "config/"})
        if (relative.starts_with(folder))
            return true;
    return relative == "object_lists.h";
}

TEST(ObjectLayers, CoreAndRegistryReachNoFamilyOrFactoryHeader)
{
    const char* const kCoreAndRegistry[] = {
        "base_object.h",          "base_object.cpp",      "base_object_monitors.cpp",
        "base_object_status.cpp", "oper_table.h",         "oper_table.cpp",
        "object_call.h",          "main_frame_if.h",      "object_manager.h",
        "unit_class_table.h",     "monitor_table_pass.h",
    };
    for (const char* name : kCoreAndRegistry)
    {
        ASSERT_TRUE(fs::exists(kObjects / name)) << name;
        std::map<fs::path, std::string> reached;
        Reach(kObjects / name, name, reached);
        for (const auto& [header, chain] : reached)
            EXPECT_FALSE(IsFamilyOrFactory(fs::relative(header, kObjects).generic_string())) << chain;
    }
}

// The factory's templates stand where objects are made, and nowhere the rest of the program looks.
TEST(ObjectLayers, ListTemplatesIncludedByTheFactoryOnly)
{
    std::set<std::string> includers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kRoot / "velk"))
    {
        const fs::path file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp") ||
            file.generic_string().find("/tests/") != std::string::npos)
            continue;
        for (const fs::path& header : QuotedIncludes(file))
            if (header == fs::weakly_canonical(kObjects / "object_lists.h"))
                includers.insert(fs::relative(file, kObjects).generic_string());
    }
    EXPECT_EQ(includers, (std::set<std::string>{"object_manager.cpp", "unit_class_table.cpp"}));
}

} // namespace

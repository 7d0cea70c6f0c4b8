// The layers of the program, read from the sources. Its folders stand in one order, and a folder includes
// only from itself and the folders below it (velk/README.md has the map). Inside the object model, the
// core and the registry reach no family or factory header, not even through another header of the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(VELK_SOURCE_DIR);
const fs::path kObjects = kRoot / "velk/objects";

// The names a file's quoted includes write, in order.
std::vector<std::string> NamedIncludes(const fs::path& file)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> named;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_search(line, match, include))
            named.push_back(match[1].str());
    return named;
}

// The quoted includes of a file, resolved beside it or from the source root; only those that exist.
std::vector<fs::path> QuotedIncludes(const fs::path& file)
{
    std::vector<fs::path> found;
    for (const std::string& named : NamedIncludes(file))
        for (const fs::path& candidate : {file.parent_path() / named, kRoot / named})
            if (fs::exists(candidate))
            {
                found.push_back(fs::weakly_canonical(candidate));
                break;
            }
    return found;
}

// The product sources under root's velk/: its headers and sources, tests left out.
std::vector<fs::path> ProductSources(const fs::path& root)
{
    std::vector<fs::path> sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / "velk"))
    {
        const fs::path file = entry.path();
        if (entry.is_regular_file() && (file.extension() == ".h" || file.extension() == ".cpp") &&
            file.generic_string().find("/tests/") == std::string::npos)
            sources.push_back(file);
    }
    return sources;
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
    for (const fs::path& file : ProductSources(kRoot))
        for (const fs::path& header : QuotedIncludes(file))
            if (header == fs::weakly_canonical(kObjects / "object_lists.h"))
                includers.insert(fs::relative(file, kObjects).generic_string());
    EXPECT_EQ(includers, (std::set<std::string>{"object_manager.cpp", "unit_class_table.cpp"}));
}

// The folders of velk/ from the bottom up. A folder may include from a folder of a lower rank only;
// the folders of one rank know nothing of each other. A subfolder belongs to its folder.
const std::map<std::string, int> kFolderRanks = {
    {"resources", 0}, {"facade", 0}, {"automation", 0}, {"objects", 1}, {"operation", 2},
    {"views", 3},     {"shell", 4},  {"monitors", 5},   {"dialogs", 6}, {"program", 7},
};

// The folder of velk/ a path stands in ("" outside velk/ or in a folder with no rank).
std::string VelkFolder(const fs::path& root, const fs::path& file)
{
    const fs::path relative = fs::relative(file, root / "velk");
    if (relative.empty() || relative.begin()->string() == "..")
        return "";
    return relative.begin()->string();
}

// Every include of a product source under root's velk/ that names a folder of a higher or an equal
// rank other than its own, as "file: included header".
std::vector<std::string> UpwardIncludes(const fs::path& root)
{
    std::vector<std::string> found;
    for (const fs::path& file : ProductSources(root))
    {
        const std::string from = VelkFolder(root, file);
        const auto fromRank = kFolderRanks.find(from);
        for (const std::string& named : NamedIncludes(file))
        {
            const fs::path beside = fs::weakly_canonical(file.parent_path() / named);
            const std::string to = VelkFolder(root, fs::exists(beside) ? beside : root / named);
            if (to.empty() || to == from)
                continue;
            const auto toRank = kFolderRanks.find(to);
            if (fromRank == kFolderRanks.end() || toRank == kFolderRanks.end() ||
                toRank->second >= fromRank->second)
                found.push_back(fs::relative(file, root).generic_string() + ": " + named);
        }
    }
    return found;
}

TEST(FolderLayers, EveryFolderOfTheProgramHasARank)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(kRoot / "velk"))
    {
        if (!entry.is_directory())
            continue;
        EXPECT_TRUE(kFolderRanks.contains(entry.path().filename().string())) << entry.path();
    }
}

TEST(FolderLayers, NoFolderIncludesAFolderAboveIt)
{
    EXPECT_EQ(UpwardIncludes(kRoot), std::vector<std::string>{});
}

// The rule itself, on a small tree: an include that goes up or sideways is found, one that goes down,
// stays in its folder or leaves velk/ is not.
TEST(FolderLayers, AnIncludeThatGoesUpIsFound)
{
    const fs::path root = fs::temp_directory_path() / ("velk_layers_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto write = [&](const char* path, const char* text)
    {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("velk/objects/unit.h", "#include \"velk/dialogs/some_dialog.h\"\n"
                                 "#include \"velk/facade/app.h\"\n#include \"general/general.h\"\n");
    write("velk/objects/unit.cpp", "#include \"unit.h\"\n#include \"velk/operation/step.h\"\n");
    write("velk/facade/app.h", "#include \"velk/automation/blocks.h\"\n");
    write("velk/dialogs/some_dialog.h", "#include \"velk/objects/unit.h\"\n");
    write("velk/objects/tests/test_unit.cpp", "#include \"velk/program/main.h\"\n");
    std::vector<std::string> found = UpwardIncludes(root);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"velk/facade/app.h: velk/automation/blocks.h",
                                               "velk/objects/unit.cpp: velk/operation/step.h",
                                               "velk/objects/unit.h: velk/dialogs/some_dialog.h"}));
    fs::remove_all(root);
}

} // namespace

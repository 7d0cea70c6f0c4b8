// The libraries as the main program sees them: this program includes their faces and nothing else
// and links their shared libraries. Each library exports its face and nothing more, the class
// library's exceptions still reach the caller from inside a library, and no program or library of
// the build holds a second copy of the message core.
#include "common/common.h"
#include "general/general.h"
#include "kolm/kolm.h"
#include "outside/configure/configure.h"
#include "outside/pls_ylda/pls_ylda.h"
#include "pomu/pomu.h"
#include "quil_client/quil_client.h"
#include "rvelk_ip/rvelk_ip.h"

#include "built_files.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace faces_test;

namespace
{

struct Symbol
{
    char type = 0;    // nm's letter: T text, B/D/R data, V weak object (vtables, type information)...
    std::string name; // demangled
};

// The symbols the library exports (its dynamic table, defined ones only).
std::vector<Symbol> Exports(const std::string& library)
{
    const ToolRun nm = RunTool({VELK_NM, "-D", "--defined-only", "-C", library});
    EXPECT_EQ(nm.exitCode, 0) << nm.output;
    std::vector<Symbol> symbols;
    std::istringstream lines(nm.output);
    std::string line;
    while (std::getline(lines, line))
    {
        // "<address> <type> <name>"
        const std::size_t type = line.find(' ');
        if (type == std::string::npos || type + 3 > line.size())
            continue;
        Symbol symbol{line[type + 1], line.substr(type + 3)};
        // The sanitizers mark each exported object with one of their own.
        if (symbol.name.rfind("__odr_asan", 0) == 0 || symbol.name.rfind("__asan", 0) == 0 ||
            symbol.name.rfind("__sancov", 0) == 0)
            continue;
        symbols.push_back(symbol);
    }
    return symbols;
}

bool IsData(const Symbol& s)
{
    return s.type == 'B' || s.type == 'D' || s.type == 'R' || s.type == 'u';
}

} // namespace

// Thrown inside libgeneral.so, caught here: the type information of both is visible to every module.
TEST(Faces, TheClassLibrarysExceptionsReachTheCaller)
{
    const CString text("ab");
    EXPECT_THROW(text.GetAt(3), std::invalid_argument); // past the terminator
    EXPECT_THROW(CFile("/nonexistent/velk/faces", CFile::modeRead), CFileException);
}

// The libraries whose whole face is a set of named functions export exactly those.
TEST(Faces, EachLibraryExportsItsFunctionsAndNothingElse)
{
    const struct
    {
        const char* library;
        const char* face; // every exported symbol matches it
    } rules[] = {
        {"kolm", R"(Kolm_\w+\(.*)"},
        {"pomu", R"(pomu_\w+)"},
        {"pls_ylda", R"(pls_ylda_\w+\(.*)"},
        {"configure",
         R"((InitInstall|ExitInstall|GetVelkDataFilesPath|CheckVelk_Type|GetFromFunc|IsWin2000OrLater)\(.*)"},
        // The client's class, its one instance and the load hook; and the class library's critical
        // section, whose inline virtual members come with the module lock the client holds.
        {"quil_client",
         R"((CQuil_Client::~?\w+\(.*|g_Quil_Client|QuilClientMain\(.*|(typeinfo |typeinfo name |vtable )for (CCriticalSection|CSyncObject)))"},
        {"rvelk_ip",
         R"((Connect_Velk_to_BSC|Connect_Velk_to_Drel|SendDataPacket|StopLink|SocketError|GetSocketError|IsRemovalPending|UseDrel|RVELK_IP_ModuleStart|RVELK_IP_ModuleStop|SetTunnelDialogs|TunnelBringToForeground)\(.*|(typeinfo |typeinfo name |vtable )for ITunnelDialogs)"},
    };
    for (const auto& rule : rules)
    {
        const std::vector<Symbol> symbols = Exports(LibraryPath(rule.library));
        EXPECT_FALSE(symbols.empty()) << rule.library;
        const std::regex face(rule.face);
        for (const Symbol& s : symbols)
            EXPECT_TRUE(std::regex_match(s.name, face)) << rule.library << " exports " << s.name;
    }
}

// general and common export classes and data besides functions: nothing of the standard library or
// of an unnamed namespace, and exactly their data objects.
TEST(Faces, GeneralAndCommonExportTheirClassesFunctionsAndDataOnly)
{
    const std::regex foreign(
        R"(^((typeinfo |typeinfo name |vtable |guard variable )for )?(std::|__gnu_cxx::)|\(anonymous namespace\))");
    for (const char* library : {"general", "common"})
        for (const Symbol& s : Exports(LibraryPath(library)))
            EXPECT_FALSE(std::regex_search(s.name, foreign)) << library << " exports " << s.name;

    // The 96 conversion tables, the capability map, the three shared flags and the two that every trace
    // frame reads in line; the list of log names already read is general's own.
    std::vector<std::string> generalData;
    bool initGeneral = false;
    for (const Symbol& s : Exports(LibraryPath("general")))
    {
        if (IsData(s))
            generalData.push_back(s.name);
        initGeneral = initGeneral || s.name == "InitGeneral()";
        EXPECT_NE(s.name, "InitBasicConfigTable()") << "the basic-configuration filler is InitGeneral's";
    }
    EXPECT_TRUE(initGeneral);
    EXPECT_EQ(generalData.size(), 102u);
    for (const std::string& name : generalData)
        EXPECT_EQ(name.rfind("g_", 0), 0u) << name;

    std::vector<std::string> commonData;
    for (const Symbol& s : Exports(LibraryPath("common")))
        if (IsData(s))
            commonData.push_back(s.name);
    std::sort(commonData.begin(), commonData.end());
    EXPECT_EQ(commonData, (std::vector<std::string>{"CTableOfMonitorRptInTxt::m_mySelf",
                                                    "g_IDB_OperationCaptions", "g_monitorObjectTable"}));
}

// The error handler's operations are exported under their plain names, and each plain name is the very
// function that C++ callers reach.
TEST(Faces, TheErrorHandlersOperationsHavePlainNames)
{
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&ErrorHandlerCreate), &info), 0);
    ASSERT_NE(std::string(info.dli_fname).find("libgeneral"), std::string::npos) << info.dli_fname;
    void* general = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(general, nullptr);
#define VELK_PLAIN(name)                                                                                     \
    {                                                                                                        \
#name, reinterpret_cast < void*>(&name)                                                              \
    }
    const struct
    {
        const char* name;
        void* address;
    } names[] = {
        VELK_PLAIN(ErrorHandlerCreate),  VELK_PLAIN(ErrorHandlerDelete),
        VELK_PLAIN(ErrorHandlerExists),  VELK_PLAIN(GetErrorHandlerType),
        VELK_PLAIN(StoreEnter),          VELK_PLAIN(StoreReturn),
        VELK_PLAIN(StoreError),          VELK_PLAIN(IncreaseLevel),
        VELK_PLAIN(DecreaseLevel),       VELK_PLAIN(GetErrorStatus),
        VELK_PLAIN(ClearErrorStatus),    VELK_PLAIN(RaiseError),
        VELK_PLAIN(RaiseInternalError),  VELK_PLAIN(LogError),
        VELK_PLAIN(LogInternalError),    VELK_PLAIN(LogStoredMessages),
        VELK_PLAIN(LogErrorWithOnlyMsg), VELK_PLAIN(LogResultAndReason),
        VELK_PLAIN(EnableVelkTraces),    VELK_PLAIN(IsVelkTracesEnabled),
        VELK_PLAIN(EnableTraces),        VELK_PLAIN(TracesEnabled),
        VELK_PLAIN(BuildString),
    };
#undef VELK_PLAIN
    for (const auto& n : names)
        EXPECT_EQ(dlsym(general, n.name), n.address) << n.name;
    dlclose(general);
}

// The message core (its queues, registered messages, timers) is process-wide state: it lives in
// libgeneral.so, and no other library or program of the build holds a copy of its own, save the
// core's own tests and general's, which link the core statically and not libgeneral.so.
TEST(Faces, OnlyGeneralHoldsTheMessageCore)
{
    const std::vector<BuiltFile> files = BuiltFiles();
    ASSERT_GT(files.size(), 10u);
    for (const BuiltFile& file : files)
    {
        const ToolRun nm = RunTool({VELK_NM, "-C", file.path});
        ASSERT_EQ(nm.exitCode, 0) << file.path << ": " << nm.output;
        int cores = 0;
        std::istringstream lines(nm.output);
        std::string line;
        while (std::getline(lines, line))
        {
            // "<address> <type> <name>": the core itself, not its guard variable.
            const std::size_t name = line.find(' ', line.find(' ') + 1);
            if (name != std::string::npos && line.find("guard variable", name) == std::string::npos &&
                line.size() >= 15 && line.compare(line.size() - 15, 15, "TheCore()::core") == 0)
                ++cores;
        }
        const bool holdsCore =
            file.name == "general" || file.name == "platform_core_tests" || file.name == "general_tests";
        EXPECT_EQ(cores, holdsCore ? 1 : 0) << file.kind << " " << file.name;
    }
}

// A configuration database over a fresh data-files folder of its own, so that "pomu.err" of one test
// never meets another's: started with the registry alone for the engine's tests, which bring their own
// small content, or loaded whole for the tests of the content.
#pragma once

#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "kolm/dbh/dbh_state.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "pomu/data/basic_config_lists.h"
#include "pomu/data/config_content.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"
#include "pomu/pomu.h"
#include "test_support/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pomu_test
{

using velk_test::ReadGolden;

// The rows of the model's four banks made so far, bank after bank; every other row is empty.
inline std::vector<std::reference_wrapper<const pomu::HardwareRow>> ModelRows()
{
    std::vector<std::reference_wrapper<const pomu::HardwareRow>> rows;
    for (int bank = 0; bank < pomu::kBanks; ++bank)
        for (const pomu::HardwareRow& row : pomu::context().model.Bank(bank))
            rows.push_back(row);
    return rows;
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    return velk_test::ReadBytes(path);
}

// Runs a program of the build (the embedder, a generator) with its standard output into `out` and its
// complaints dropped; its exit status, -1 when it did not end by itself.
inline int RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& out)
{
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    std::fflush(nullptr); // what this process still buffers is not the child's to write
    const pid_t child = fork();
    if (child == 0)
    {
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            _exit(126);
        execv(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DataFolder
{
public:
    DataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pomu_test_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        setenv("VELK_DATA_DIR", folder_.c_str(), 1);
    }
    ~DataFolder()
    {
        unsetenv("VELK_DATA_DIR");
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    const std::filesystem::path& Path() const { return folder_; }
    std::string Log() const { return ReadFile(folder_ / "pomu.err"); }

private:
    std::filesystem::path folder_;
};

// kolm's own text reader over the IDBs a test writes, with its error file in the test's folder: a file
// reads back when the reader opens it, binds it as an IDB image and saves it again without a complaint.
class KolmTextReader
{
public:
    explicit KolmTextReader(const std::filesystem::path& folder) : errors_(folder / "velk.err")
    {
        // The cabinet types read back come through general's tables, filled once per process.
        if (g_cabinetTypeConvTableObj.GetSize(allRows) <= 0)
            InitGeneral();
        velk::ResetErrorHandler();
        DBH_ResetModuleState();
        ErrorHandlerCreate(0, errors_.c_str());
    }
    ~KolmTextReader()
    {
        DBH_ResetModuleState();
        velk::ResetErrorHandler();
    }
    KolmTextReader(const KolmTextReader&) = delete;
    KolmTextReader& operator=(const KolmTextReader&) = delete;

    // Each cabinet of the list, from cabinet 0 on, must read back as the type given.
    void ExpectReadsBack(const std::filesystem::path& path, const std::vector<int>& cabinetTypes = {}) const
    {
        SCOPED_TRACE(path.filename().string());
        const std::string before = ReadFile(errors_);
        CDBH_IDB_Obj idb;
        const Kolm_ProgressCallback quiet = [](const CString&, int) -> DWORD { return 0; };
        EXPECT_EQ(idb.Open(path.c_str(), quiet, false), oms_kolm_result_ok);
        EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::idle);
        for (std::size_t k = 0; k < cabinetTypes.size(); ++k)
            EXPECT_EQ(int(idb.GetCabinetType(BYTE(k))), cabinetTypes[k]) << "cabinet " << k;
        const std::filesystem::path saved = path.parent_path() / "saved.dbt";
        EXPECT_EQ(idb.Save(saved.c_str(), quiet, 0), oms_kolm_result_ok);
        EXPECT_FALSE(ReadFile(saved).empty());
        // The reader's complaints, one line each, without the trace around them.
        const std::string log = ReadFile(errors_).substr(before.size());
        std::string errors;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if (line.find("Trace message") != std::string::npos)
                errors += line.substr(line.find("Trace message")) + "\n";
        for (const char* refusal : {"Wrong Element length", "Error in value", "Longer ascii element"})
            EXPECT_EQ(errors.find(refusal), std::string::npos) << refusal;
        EXPECT_EQ(errors, "");
        EXPECT_EQ(log, "");
    }

private:
    std::filesystem::path errors_;
};

// The lines of a build's log that tell a fault of the content: a unit without a row or a position, a
// connection or way that could not be made, a port name not found. The writer's note that a name text
// longer than the IDB's twelve-character RU name was cut ("Kolm_GiluMCPA" of the Gilu extension
// cabinet) is how such a text is written, not a fault.
inline std::string ContentFaultLines(const std::string& log)
{
    std::string faults;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        for (const char* word : {"ERROR", "Could not", "had no", "not found", "Warning", "WARNING",
                                 "not added", "Unable", "inconsistency"})
            if (line.find(word) != std::string::npos && line.rfind("WARNING: RU name ", 0) != 0)
            {
                faults += line + "\n";
                break;
            }
    return faults;
}

// Where each of the 55 lists begins among the engine's basic configurations (as basic_config_at
// counts them, newest first): element l - 1 is the place of list l's first configuration, and its
// later ones stand at the places below it. Read from the lists' text, so it holds after pomu_init.
inline const std::vector<int>& ListFirstPlaces()
{
    static const std::vector<int> places = []
    {
        struct Counts : pomu::BasicConfigListVisitor
        {
            std::vector<int> configurations;
            void List(const pomu::BasicConfigListHead&) override { configurations.push_back(0); }
            void Configuration(const pomu::BasicConfigRow&) override { ++configurations.back(); }
        } walk;
        pomu::walk_basic_config_lists(pomu::basic_config_list_text(), walk);
        int total = 0;
        for (int count : walk.configurations)
            total += count;
        std::vector<int> first;
        int before = 0;
        for (int count : walk.configurations)
        {
            first.push_back(total - 1 - before);
            before += count;
        }
        return first;
    }();
    return places;
}

// pomu_init with the registry of configuration names in place of the whole content: no descriptions,
// cables, ports, climate sets or modules, so that what a test adds is all there is of them.
inline void StartWithoutContent(PomuProgressCallback progress = nullptr)
{
    pomu::start_pomu(progress, pomu::register_config_names);
}

class LoadedPomu : public ::testing::Test
{
protected:
    void SetUp() override { StartWithoutContent(); }
    void TearDown() override { pomu_exit(); }
    // The log as written so far (each line is flushed as it is written).
    std::string Log() const { return folder_.Log(); }

    DataFolder folder_;
};

// The whole content, loaded by pomu_init for each test.
class LoadedContent : public LoadedPomu
{
protected:
    void SetUp() override { pomu_init(nullptr); }
};

// The whole content, loaded once for all the tests of a suite that only read it. (Under ctest every
// test runs in a process of its own, so each still loads once.)
class SharedContent : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder_ = new DataFolder;
        pomu_init(nullptr);
    }
    static void TearDownTestSuite()
    {
        pomu_exit();
        delete folder_;
        folder_ = nullptr;
    }
    static std::string Log() { return folder_->Log(); }

    static inline DataFolder* folder_ = nullptr;
};

} // namespace pomu_test

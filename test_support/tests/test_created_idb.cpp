// The content's IDBs for the end-to-end tests: a list's configuration becomes a text IDB that kolm's
// reader opens as the cabinet model asked for.
#include "test_support/created_idb.h"
#include "test_support/reset.h"

#include "general/error_handler.h"
#include "general/general.h"
#include "kolm/dbh/dbh_state.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

TEST(CreatedIdb, AListConfigurationReadsBackAsItsCabinetModelAndWrongRequestsSayWhy)
{
    char pattern[] = "/tmp/velk_created_idb_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    setenv("VELK_CONFIG_DIR", (dir / "user").c_str(), 1);
    setenv("VELK_MACHINE_CONFIG_DIR", (dir / "machine").c_str(), 1);
    setenv("VELK_DATA_DIR", (dir / "data").c_str(), 1);
    velk_test::ResetAllModules();
    ErrorHandlerCreate(0, (dir / "velk.err").c_str());
    // The cabinet types read back come through general's tables.
    InitGeneral();

    const std::filesystem::path file = dir / "bira.cfg";
    const velk_test::CreatedIdb created = velk_test::BuildListIdb("Bira", 0, file);
    ASSERT_TRUE(created.built) << created.why;
    DBH_ResetModuleState();
    CDBH_IDB_Obj idb;
    const Kolm_ProgressCallback quiet = [](const CString&, int) -> DWORD { return 0; };
    ASSERT_EQ(idb.Open(file.c_str(), quiet, false), oms_kolm_result_ok);
    EXPECT_EQ(int(idb.GetCabinetType(0)), int(ctBira));

    EXPECT_EQ(velk_test::BuildListIdb("Nowhere", 0, file).why, "no list of Nowhere");
    EXPECT_FALSE(velk_test::BuildListIdb("Bira", 100000, file).built);

    velk_test::ResetAllModules();
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

} // namespace

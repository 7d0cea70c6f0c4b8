// IDB files as the library's IDB: open, save, convert, and the queries of the library's IDB or of a file.
#include "protocol_fixture.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/tests/idb_builder.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_files.h"
#include "kolm/protocol/kolm_session.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace kolmtest
{
namespace
{

class FilesTest : public ProtocolTest
{
protected:
    bool StartsMessageLayer() const override { return false; }

    void SetUp() override
    {
        ProtocolTest::SetUp();
        global_IDB = new CDBH_IDB_Obj();
        global_state = oms_kolm_velk_state_init;
    }
    void TearDown() override
    {
        kolm::ResetConnection();
        ProtocolTest::TearDown();
    }

    // A binary IDB file of the revision.
    std::string File(OMS_kolm_struct_rev_type rev, const char* name = "idb.dbb")
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        const idb_builder::Bytes image = idb_builder::Build(request).image;
        CDBH_IDB_Obj idb;
        idb.DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
        for (size_t at = 0; at < image.size(); at += 60000)
            idb.SetPacket(static_cast<WORD>(std::min<size_t>(60000, image.size() - at)), image.data() + at,
                          false);
        EXPECT_EQ(idb.DBH_WriteIDBX_Done(), 0);
        const std::string path = settingsDir + "/" + name;
        EXPECT_EQ(idb.Save(path.c_str(), nullptr, 1), 0);
        return path;
    }

    std::string Missing() const { return settingsDir + "/missing.dbb"; }

    static std::string Head(const std::string& path, size_t n)
    {
        std::ifstream in(path, std::ios::binary);
        std::string head(n, '\0');
        in.read(head.data(), static_cast<std::streamsize>(n));
        head.resize(static_cast<size_t>(in.gcount()));
        return head;
    }
};

TEST_F(FilesTest, OpeningMovesTheStateOnlyWhenTheFileWasRead)
{
    std::string good = File(oms_kolm_struct_rev_20_0);
    std::string missing = Missing();
    const OMS_kolm_result_type missingResult = Kolm_OpenIDB_File(missing.data(), 0, false);
    EXPECT_NE(missingResult, 0);
    EXPECT_EQ(global_state, oms_kolm_velk_state_init);

    EXPECT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    EXPECT_EQ(global_state, oms_kolm_velk_state_local);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    EXPECT_EQ(Kolm_GetStructRev(), oms_kolm_struct_rev_20_0);

    // A failed open keeps the IDB in memory, and so the state that goes with it.
    EXPECT_EQ(Kolm_OpenIDB_File(missing.data(), 0, false), missingResult);
    EXPECT_EQ(global_state, oms_kolm_velk_state_local);
    EXPECT_EQ(Kolm_GetStructRev(), oms_kolm_struct_rev_20_0);
    EXPECT_EQ(global_function, oms_kolm_operation_no);

    global_state = oms_kolm_velk_state_connected_no_IDB;
    EXPECT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    EXPECT_EQ(global_state, oms_kolm_velk_state_connected_local_IDB);
}

TEST_F(FilesTest, GuardsRefuseAndChangeNothing)
{
    std::string good = File(oms_kolm_struct_rev_20_0);
    std::string target = settingsDir + "/saved.dbb";
    // No IDB of the terminal's yet.
    EXPECT_EQ(Kolm_SaveIDB(target.data(), oms_kolm_bool_true), oms_kolm_result_not_ok);
    EXPECT_EQ(Kolm_GetStructRev(), oms_kolm_struct_rev_unknown);
    EXPECT_EQ(Kolm_IsChanged(), oms_kolm_bool_false);
    EXPECT_EQ(Kolm_GetSystemType(), static_cast<SystemType>(-1));
    EXPECT_EQ(Kolm_SetKolm_Environment(true, static_cast<CabinetType>(0)), oms_kolm_result_not_ok);

    // Another long operation running.
    global_function = oms_kolm_operation_save_file;
    EXPECT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), oms_kolm_result_not_ok);
    EXPECT_EQ(global_state, oms_kolm_velk_state_init);
    CString name(good.c_str());
    EXPECT_EQ(Kolm_GetStructRev(name), oms_kolm_struct_rev_unknown);
    EXPECT_EQ(global_function, oms_kolm_operation_save_file);
    global_function = oms_kolm_operation_no;
}

TEST_F(FilesTest, SavingWritesBinaryAndConvertingGivesBinary)
{
    std::string good = File(oms_kolm_struct_rev_28_0);
    ASSERT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    std::string binary = settingsDir + "/saved.dbb";
    EXPECT_EQ(Kolm_SaveIDB(binary.data(), oms_kolm_bool_true), 0);
    EXPECT_EQ(Head(binary, 7), "R1B    ");
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    // The text form goes to the text writer, which refuses the builder's zero-filled unit records (a
    // signed field without its sign): the refusal comes back and the file already there stays whole.
    std::string text = settingsDir + "/saved.dbt";
    {
        std::ofstream(text) << "kept";
    }
    EXPECT_EQ(Kolm_SaveIDB(text.data(), oms_kolm_bool_false), oms_kolm_result_not_ok);
    EXPECT_EQ(Head(text, 10), "kept");
    EXPECT_EQ(global_function, oms_kolm_operation_no);

    std::string converted = settingsDir + "/converted.dbb";
    EXPECT_EQ(Kolm_CopyIDB_FileToBinaryFile(binary.data(), converted.data()), 0);
    EXPECT_EQ(Head(converted, 7), "R1B    ");
    CString name(converted.c_str());
    EXPECT_EQ(Kolm_GetStructRev(name), oms_kolm_struct_rev_28_0);

    std::string missing = Missing();
    std::string none = settingsDir + "/none.dbb";
    EXPECT_NE(Kolm_CopyIDB_FileToBinaryFile(missing.data(), none.data()), 0);
    EXPECT_TRUE(Head(none, 1).empty());
}

TEST_F(FilesTest, TheRevisionAndIdentityOfAFileThatCannotBeRead)
{
    CString missing(Missing().c_str());
    EXPECT_EQ(Kolm_GetStructRev(missing), oms_kolm_struct_rev_unknown);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    OMS_kolm_IDB_config_type record;
    memset(record.block, 'x', sizeof record.block);
    std::string path = Missing();
    Kolm_GetIDB_ConfigElement(&record, path.data());
    EXPECT_EQ(std::string(record.block, sizeof record.block), std::string(sizeof record.block, 'x'));
}

TEST_F(FilesTest, TheEnvironmentIsANoOpBelow21_0AndPassesOnARefusal)
{
    std::string old = File(oms_kolm_struct_rev_20_0, "old.dbb");
    std::string current = File(oms_kolm_struct_rev_55_0, "current.dbb");
    ASSERT_EQ(Kolm_OpenIDB_File(old.data(), 0, false), 0);
    EXPECT_EQ(Kolm_SetKolm_Environment(true, static_cast<CabinetType>(0)), 0);

    ASSERT_EQ(Kolm_OpenIDB_File(current.data(), 0, false), 0);
    EXPECT_EQ(Kolm_SetKolm_Environment(true, static_cast<CabinetType>(0)), 0);
    // An IDB in the middle of a read from the station is not idle.
    global_IDB->DBH_PrepareWriteIDBX(100);
    EXPECT_EQ(Kolm_SetKolm_Environment(true, static_cast<CabinetType>(0)), oms_kolm_result_not_ok);
    global_IDB->DBH_ProcedureAbort();
}

TEST_F(FilesTest, TheChangedFlagAndTheIdentityOfTheLibrarysIdb)
{
    std::string good = File(oms_kolm_struct_rev_20_0);
    ASSERT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    Kolm_Set_IsChanged(true);
    EXPECT_EQ(Kolm_IsChanged(), oms_kolm_bool_true);
    Kolm_Set_IsChanged(false);
    EXPECT_EQ(Kolm_IsChanged(), oms_kolm_bool_false);

    OMS_kolm_IDB_config_type fromLibrary, fromFile;
    memset(fromLibrary.block, 'x', sizeof fromLibrary.block);
    memset(fromFile.block, 'x', sizeof fromFile.block);
    Kolm_GetIDB_ConfigElement(&fromLibrary);
    Kolm_GetIDB_ConfigElement(&fromFile, good.data());
    EXPECT_EQ(memcmp(fromLibrary.block, fromFile.block, sizeof fromFile.block), 0);
    CString dbb;
    Kolm_GetDBB(dbb);
    EXPECT_FALSE(dbb.IsEmpty());
}

} // namespace
} // namespace kolmtest

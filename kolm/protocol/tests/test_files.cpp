// IDB files as the library's IDB: open, save, convert, and the queries of the library's IDB or of a file.
#include "protocol_fixture.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_report_file.h"
#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/kolm.h"
#include "kolm/protocol/kolm_session.h"
#include "test_support/golden.h"

#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kolmtest
{
namespace
{

// Tests of opening, saving, converting, checking and importing IDB files through the library's
// global functions. The fixture gives each test a new IDB and the initial state; File() writes a
// small binary IDB into the settings folder, and the tests open it and look at what became of
// global_IDB, global_state and global_function. These three are shared by all the calls: an open
// replaces the first and moves the second, and a long operation may start only while the third is
// oms_kolm_operation_no. Many tests therefore check the result of a call and also that these
// globals were moved, or left alone, as they should be.
class FilesTest : public ProtocolTest
{
protected:
    bool StartsMessageLayer() const override { return false; }

    // The base set-up runs first, so the IDB and the state assigned here are what the test body
    // starts from.
    void SetUp() override
    {
        ProtocolTest::SetUp();
        global_IDB = new CDBH_IDB_Obj();
        global_state = oms_kolm_velk_state_init;
    }
    // The connection is reset while the base fixture is still up; the base tear-down comes last,
    // mirroring SetUp.
    void TearDown() override
    {
        kolm::ResetConnection();
        ProtocolTest::TearDown();
    }

    // A binary IDB file of the revision.
    std::string File(OMS_kolm_struct_rev_type rev, const char* name = "idb.dbb", bool withTransceiver = false)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        // One main unit, number 1. With withTransceiver a second main unit, number 2, follows,
        // which is the whole difference between two such files of the same revision.
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        if (withTransceiver)
            request.units.push_back({dbh_MainFunction, 2, static_cast<FuncType>(1), 0});
        const idb_builder::Bytes image = idb_builder::Build(request).image;
        CDBH_IDB_Obj idb;
        // The image enters the IDB as a download would: the total size is announced first, then
        // come the packets, then the closing call. Only after that is the IDB saved.
        idb.DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
        // A packet's length is passed as a WORD, which ends at 65535, so the image is cut into
        // pieces of at most 60000 bytes. An image of 130000 bytes goes in as 60000, 60000 and
        // 10000.
        for (size_t at = 0; at < image.size(); at += 60000)
            idb.SetPacket(static_cast<WORD>(std::min<size_t>(60000, image.size() - at)), image.data() + at,
                          false);
        // EXPECT and not ASSERT: ASSERT returns without a value and does not compile in a function
        // that returns a string. After a failure here the path is still returned and the test goes
        // on.
        EXPECT_EQ(idb.DBH_WriteIDBX_Done(), 0);
        const std::string path = settingsDir + "/" + name;
        EXPECT_EQ(idb.Save(path.c_str(), nullptr, 1), 0);
        return path;
    }

    // No test creates a file of this name, so every use of it is a read that fails.
    std::string Missing() const { return settingsDir + "/missing.dbb"; }

    // Returns at most the first n bytes. A shorter file gives just what it has, because the buffer
    // is cut to the count really read; a file that does not exist gives an empty string.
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
    // The code is kept to compare with the second failed open below: the same missing file must
    // give the same result whether or not an IDB is already loaded.
    const OMS_kolm_result_type missingResult = Kolm_OpenIDB_File(missing.data(), 0, false);
    EXPECT_NE(missingResult, 0);
    EXPECT_EQ(global_state, oms_kolm_velk_state_init);

    EXPECT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    EXPECT_EQ(global_state, oms_kolm_velk_state_local);
    // The operation must be given back after success and failure alike, since a value left here
    // would make the next long operation be refused.
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    EXPECT_EQ(Kolm_GetStructRev(), oms_kolm_struct_rev_20_0);

    // A failed open keeps the IDB in memory, and so the state that goes with it.
    EXPECT_EQ(Kolm_OpenIDB_File(missing.data(), 0, false), missingResult);
    EXPECT_EQ(global_state, oms_kolm_velk_state_local);
    EXPECT_EQ(Kolm_GetStructRev(), oms_kolm_struct_rev_20_0);
    EXPECT_EQ(global_function, oms_kolm_operation_no);

    // The state is set by hand, so no connection is needed. From here a successful open must lead
    // to the connected state with a local IDB, not to the plain local one reached above.
    global_state = oms_kolm_velk_state_connected_no_IDB;
    EXPECT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    EXPECT_EQ(global_state, oms_kolm_velk_state_connected_local_IDB);
}

// A path is the user's: a long one opens, one past the system's limit is told, and a file that is
// no IDB to read (a FIFO, a device) is refused at once; the program goes on after each.
TEST_F(FilesTest, LongPathsOpenAndFilesThatCannotBeReadAreRefusedWithoutEndingTheProgram)
{
    alarm(60); // an open that hangs ends the test program instead of the test run
    ErrorHandlerCreate(0, (settingsDir + "/velk.err").c_str());
    std::string folder = settingsDir;
    // Each round adds 61 characters, so a settings folder of 30 characters grows to 396 in six
    // rounds. The length comes from many folders of 60 characters because a single name may not
    // pass the file system's own limit, usually 255.
    while (folder.size() < 352)
        folder += "/" + std::string(60, 'd');
    std::filesystem::create_directories(folder);
    std::string deep = folder + "/idb.dbb";
    // The file is built under its short path and then moved, so only the opening has to cope with
    // the long one.
    std::filesystem::rename(File(oms_kolm_struct_rev_20_0), deep);
    EXPECT_EQ(Kolm_OpenIDB_File(deep.data(), 0, false), 0);
    EXPECT_EQ(Kolm_GetStructRev(), oms_kolm_struct_rev_20_0);

    // The last part alone has 5004 characters, more than Linux allows for a name or for a whole
    // path.
    std::string huge = settingsDir + "/" + std::string(5000, 'n') + ".dbb";
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The alarm
    // set above turns such a wait into a failure. Both endings are tried, the binary and the text
    // one.
    ASSERT_EQ(mkfifo((settingsDir + "/fifo.dbb").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((settingsDir + "/fifo.dbt").c_str(), 0600), 0);
    // /dev/zero never reaches an end, so reading it to the end would not stop. It is reached
    // through a link, so the refusal has to depend on what the link points to.
    ASSERT_EQ(symlink("/dev/zero", (settingsDir + "/zero.dbt").c_str()), 0);
    // Each path is copied, not taken by reference, because the elements of the list are const and
    // the open call takes a writable buffer.
    for (std::string path :
         {huge, settingsDir + "/fifo.dbb", settingsDir + "/fifo.dbt", settingsDir + "/zero.dbt"})
    {
        // Cut to 20 characters so that the name of 5000 does not flood the failure message.
        SCOPED_TRACE(path.substr(settingsDir.size()).substr(0, 20));
        EXPECT_NE(Kolm_OpenIDB_File(path.data(), 0, false), 0);
        EXPECT_FALSE(velk::IsQuitRequested());
        // The IDB read before stays.
        EXPECT_EQ(Kolm_GetStructRev(), oms_kolm_struct_rev_20_0);
    }
    std::ifstream in(settingsDir + "/velk.err", std::ios::binary);
    const std::string errors{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The number in the message is the length of the whole path, settings folder included, and not
    // just that of the file name.
    EXPECT_NE(errors.find("Error raised : The file name has " + std::to_string(huge.size()) + " characters"),
              std::string::npos);
    EXPECT_NE(errors.find("Error raised : The file cannot be read as an IDB (not a regular file)"),
              std::string::npos);
    // The refusals must arrive as raised errors with a readable text, not as a failed requirement
    // inside the library.
    EXPECT_EQ(errors.find("Require failed"), std::string::npos);
    // A pending alarm would go on counting and end the program in the middle of a later test.
    alarm(0);
    velk::ResetErrorHandler(); // the tests after this one run without an error file
}

TEST_F(FilesTest, GuardsRefuseAndChangeNothing)
{
    std::string good = File(oms_kolm_struct_rev_20_0);
    std::string target = settingsDir + "/saved.dbb";
    // No IDB of the terminal's yet.
    EXPECT_EQ(Kolm_SaveIDB(target.data(), oms_kolm_bool_true), oms_kolm_result_not_ok);
    // Without an IDB each query has its own way to say so: an unknown revision, not changed, a
    // system type of -1.
    EXPECT_EQ(Kolm_GetStructRev(), oms_kolm_struct_rev_unknown);
    EXPECT_EQ(Kolm_IsChanged(), oms_kolm_bool_false);
    EXPECT_EQ(Kolm_GetSystemType(), static_cast<SystemType>(-1));
    EXPECT_EQ(Kolm_SetKolm_Environment(true, static_cast<CabinetType>(0)), oms_kolm_result_not_ok);

    // Another long operation running: refused, logged, and the program goes on.
    ErrorHandlerCreate(0, (settingsDir + "/velk.err").c_str());
    // Setting the variable by hand plays the part of a save that is still running.
    global_function = oms_kolm_operation_save_file;
    EXPECT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), oms_kolm_result_not_ok);
    EXPECT_EQ(global_state, oms_kolm_velk_state_init);
    // Import is refused outside the local state and save without an IDB. With the state set to
    // local, the running operation is what is left to refuse the calls below.
    global_state = oms_kolm_velk_state_local;
    CStringArray texts;
    EXPECT_EQ(Kolm_CheckIDB(good.data(), texts), oms_kolm_result_not_ok);
    EXPECT_EQ(Kolm_ImportSiteSpecificData(CString(good.c_str()), 1), oms_kolm_result_not_ok);
    EXPECT_EQ(Kolm_SaveIDB(target.data(), oms_kolm_bool_true), oms_kolm_result_not_ok);
    EXPECT_FALSE(velk::IsQuitRequested());
    global_state = oms_kolm_velk_state_init;
    CString name(good.c_str());
    // The file itself is readable and of revision 20.0, so the unknown answer comes from the
    // running operation.
    EXPECT_EQ(Kolm_GetStructRev(name), oms_kolm_struct_rev_unknown);
    // A refused call must not clear the variable: it belongs to the operation that is running, and
    // clearing it would let a second one start beside it.
    EXPECT_EQ(global_function, oms_kolm_operation_save_file);
    EXPECT_FALSE(velk::IsQuitRequested());
    global_function = oms_kolm_operation_no;
    velk::ResetErrorHandler();
}

TEST_F(FilesTest, SavingWritesBinaryAndConvertingGivesBinary)
{
    std::string good = File(oms_kolm_struct_rev_28_0);
    ASSERT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    std::string binary = settingsDir + "/saved.dbb";
    EXPECT_EQ(Kolm_SaveIDB(binary.data(), oms_kolm_bool_true), 0);
    // Binary files begin with these seven characters, R1B and four spaces.
    EXPECT_EQ(Head(binary, 7), "R1B    ");
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    // The text form goes to the text writer, which refuses the builder's zero-filled unit records (a
    // signed field without its sign): the refusal comes back and the file already there stays whole.
    std::string text = settingsDir + "/saved.dbt";
    {
        std::ofstream(text) << "kept";
    }
    EXPECT_EQ(Kolm_SaveIDB(text.data(), oms_kolm_bool_false), oms_kolm_result_not_ok);
    // Ten bytes are asked for although the file has four, so anything added after the old text
    // would show as well.
    EXPECT_EQ(Head(text, 10), "kept");
    EXPECT_EQ(global_function, oms_kolm_operation_no);

    std::string converted = settingsDir + "/converted.dbb";
    EXPECT_EQ(Kolm_CopyIDB_FileToBinaryFile(binary.data(), converted.data()), 0);
    EXPECT_EQ(Head(converted, 7), "R1B    ");
    // The revision is read from the converted file by name, which shows that the copy can be read
    // as an IDB and not only that its first bytes are right.
    CString name(converted.c_str());
    EXPECT_EQ(Kolm_GetStructRev(name), oms_kolm_struct_rev_28_0);

    std::string missing = Missing();
    std::string none = settingsDir + "/none.dbb";
    EXPECT_NE(Kolm_CopyIDB_FileToBinaryFile(missing.data(), none.data()), 0);
    // Empty for a target that was never created and for one without content; either way a failed
    // conversion leaves no data behind.
    EXPECT_TRUE(Head(none, 1).empty());
}

TEST_F(FilesTest, TheRevisionAndIdentityOfAFileThatCannotBeRead)
{
    CString missing(Missing().c_str());
    EXPECT_EQ(Kolm_GetStructRev(missing), oms_kolm_struct_rev_unknown);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    OMS_kolm_IDB_config_type record;
    // The filling makes any write visible: after the failed read the whole block must still be x.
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
    // The IDB is of revision 20.0, below the limit, and the call still reports success, so a
    // caller needs no check of the revision beforehand.
    EXPECT_EQ(Kolm_SetKolm_Environment(true, static_cast<CabinetType>(0)), 0);

    ASSERT_EQ(Kolm_OpenIDB_File(current.data(), 0, false), 0);
    EXPECT_EQ(Kolm_SetKolm_Environment(true, static_cast<CabinetType>(0)), 0);
    // An IDB in the middle of a read from the station is not idle.
    global_IDB->DBH_PrepareWriteIDBX(100);
    EXPECT_EQ(Kolm_SetKolm_Environment(true, static_cast<CabinetType>(0)), oms_kolm_result_not_ok);
    // Ends the transfer that was begun, so the IDB is not left waiting for its packets.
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
    // Both blocks get the same filling because memcmp looks at every byte: bytes that the call
    // does not write would otherwise hold chance values and could differ.
    memset(fromLibrary.block, 'x', sizeof fromLibrary.block);
    memset(fromFile.block, 'x', sizeof fromFile.block);
    // Without a path the record comes from the library's IDB, with one from the file. The
    // library's IDB was opened from that same file, so the two must agree.
    Kolm_GetIDB_ConfigElement(&fromLibrary);
    Kolm_GetIDB_ConfigElement(&fromFile, good.data());
    EXPECT_EQ(memcmp(fromLibrary.block, fromFile.block, sizeof fromFile.block), 0);
    CString dbb;
    Kolm_GetDBB(dbb);
    EXPECT_FALSE(dbb.IsEmpty());
}

} // namespace
} // namespace kolmtest

namespace kolmtest
{
namespace
{

constexpr unsigned long kTransmissionGroup = 0x1; // the transmission group, with the Qorv equipment

// Reads from whatever global_IDB points to at the moment, so after an open it tells about the new
// IDB. The value starts as zero; if nothing is read, zero comes back and not a chance value.
Qorv_EquipmentType Qorv()
{
    Qorv_EquipmentType qorv{};
    global_IDB->GetQorv_Equipment(qorv);
    return qorv;
}

TEST_F(FilesTest, CheckingAgainstAFileListsTheDifferences)
{
    std::string good = File(oms_kolm_struct_rev_28_0);
    ASSERT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    CStringArray texts;
    // A file equal to the IDB in memory gives its own result code, not oms_kolm_result_ok, and
    // adds no texts.
    EXPECT_EQ(Kolm_CheckIDB(good.data(), texts), oms_kolm_result_no_upgrade_reason);
    EXPECT_EQ(texts.GetSize(), 0);
    OMS_kolm_position_type position;
    position.cabinetPosition = 1;
    position.rackPosition = 'B';
    // Only the IDB in memory is changed; the file keeps the old position, and that is the
    // difference the next check must find.
    global_IDB->SetPosition(static_cast<FuncType>(0), 0, &position);
    EXPECT_EQ(Kolm_CheckIDB(good.data(), texts), oms_kolm_result_idb_not_conform);
    EXPECT_GT(texts.GetSize(), 0);
    EXPECT_EQ(global_function, oms_kolm_operation_no);

    CStringArray none;
    std::string missing = Missing();
    const OMS_kolm_result_type result = Kolm_CheckIDB(missing.data(), none);
    EXPECT_NE(result, oms_kolm_result_ok);
    // A file that cannot be read must not look like one that was compared and found different.
    EXPECT_NE(result, oms_kolm_result_idb_not_conform);
    EXPECT_EQ(none.GetSize(), 0);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
}

TEST_F(FilesTest, OpeningWithACopyMaskCarriesTheGroupsOverAndComparesTheUnits)
{
    std::string older = File(oms_kolm_struct_rev_28_0, "old.dbb");
    std::string newer = File(oms_kolm_struct_rev_28_0, "new.dbb", true);
    ASSERT_EQ(Kolm_OpenIDB_File(older.data(), 0, false), 0);
    // Set in memory only, after both files were written. It has to survive the failed open and
    // then turn up in the IDB that replaces this one.
    ASSERT_EQ(global_IDB->SetQorv_Equipment(static_cast<Qorv_EquipmentType>(1)), 0);
    // Before any comparison every question is answered no.
    EXPECT_FALSE(Kolm_GetCompareDB_Result(dbCompareNewHasUnitsOldLacks));

    // A file that cannot be read changes nothing.
    const CDBH_IDB_Obj* before = global_IDB;
    std::string missing = Missing();
    EXPECT_NE(Kolm_OpenIDB_File(missing.data(), kTransmissionGroup, false), 0);
    EXPECT_EQ(global_IDB, before);
    EXPECT_EQ(Qorv(), static_cast<Qorv_EquipmentType>(1));
    EXPECT_EQ(global_state, oms_kolm_velk_state_local);
    EXPECT_EQ(global_function, oms_kolm_operation_no);

    EXPECT_EQ(Kolm_OpenIDB_File(newer.data(), kTransmissionGroup, false), 0);
    // A successful open with a mask puts another object in place of the old one, so a pointer to
    // global_IDB kept across the call is out of date. Here only the address is compared.
    EXPECT_NE(global_IDB, before);
    EXPECT_EQ(Qorv(), static_cast<Qorv_EquipmentType>(1));
    EXPECT_EQ(global_state, oms_kolm_velk_state_local);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    // The new file has units 1 and 2, the old one only unit 1. So the new one has a unit more, the
    // old one has none of its own, and the extra one is a main unit, not a sub unit. The bare
    // number 8 must simply be answered no.
    const std::pair<DB_Compare_t, bool> answers[] = {
        {dbCompareNewHasUnitsOldLacks, true}, {dbCompareOnlyOldHasUnitsNewLacks, false},
        {dbCompareNewHasMainUnits, true},     {dbCompareOldHasMainUnits, false},
        {dbCompareNewHasSubUnits, false},     {static_cast<DB_Compare_t>(8), false},
    };
    for (const auto& [selector, answer] : answers)
        EXPECT_EQ(Kolm_GetCompareDB_Result(selector), answer) << selector;
}

TEST_F(FilesTest, ImportingSiteDataCopiesTheChosenGroupsInTheLocalStateOnly)
{
    std::string good = File(oms_kolm_struct_rev_28_0);
    ASSERT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    ASSERT_EQ(global_IDB->SetQorv_Equipment(static_cast<Qorv_EquipmentType>(1)), 0);
    const CString site((settingsDir + "/site.ssb").c_str());
    ASSERT_EQ(Kolm_ExportSiteSpecificData(site), 0);
    // The export holds 1 and the IDB now 0, so the value tells whether an import really copied the
    // group.
    ASSERT_EQ(global_IDB->SetQorv_Equipment(static_cast<Qorv_EquipmentType>(0)), 0);

    // A mask of 0 chooses no group: the import succeeds and changes nothing.
    EXPECT_EQ(Kolm_ImportSiteSpecificData(site, 0), 0);
    EXPECT_EQ(Qorv(), static_cast<Qorv_EquipmentType>(0));
    EXPECT_EQ(Kolm_ImportSiteSpecificData(site, kTransmissionGroup), 0);
    EXPECT_EQ(Qorv(), static_cast<Qorv_EquipmentType>(1));
    EXPECT_EQ(global_function, oms_kolm_operation_no);

    EXPECT_NE(Kolm_ImportSiteSpecificData(CString(Missing().c_str()), kTransmissionGroup), 0);
    // The file and mask are those that worked above; with the connected state the import must be
    // refused.
    global_state = oms_kolm_velk_state_connected_local_IDB;
    EXPECT_EQ(Kolm_ImportSiteSpecificData(site, kTransmissionGroup), oms_kolm_result_not_ok);
}

// The station's own export taken back in each category alone: every one comes in (the CPRI links
// but for a station that has their unit), the external alarms as the export lists them.
TEST_F(FilesTest, TheStationsOwnExportImportsBackInEveryCategory)
{
    std::string station = std::string(VELK_SOURCE_DIR) + "/velk/shell/testdata/sample_station.dbb";
    ASSERT_EQ(Kolm_OpenIDB_File(station.data(), 0, false), 0);
    const CString site((settingsDir + "/site.ssb").c_str());
    ASSERT_EQ(Kolm_ExportSiteSpecificData(site), 0);
    // The export is the seed of the fuzz target that imports site data.
    EXPECT_GOLDEN_FILE(site.GetString(), "../../../../fuzz/corpus/site_data_import/station_export.ssb");
    // Gives the inlet numbers in list order, so alarms on inlets 1 and 3 become "1 3 ". The caller
    // owns the entries that GetExtal hands out, and each text has to be deleted before the entry
    // that points to it.
    auto inlets = []
    {
        ExternalAlarmList alarms;
        global_IDB->GetExtal(alarms);
        std::string text;
        for (ExternalAlarm* alarm : alarms)
        {
            text += std::to_string(alarm->inletNo) + " ";
            delete alarm->text;
            delete alarm;
        }
        return text;
    };
    // Taken before any import. It must not be empty, or the comparison in the loop would prove
    // nothing.
    const std::string exported = inlets();
    EXPECT_NE(exported, "");
    TraceEverythingInto(settingsDir);
    for (int bit = 0; bit < 32; ++bit)
    {
        // The station is opened afresh for each bit, so what one category brought in cannot help
        // or disturb the next.
        ASSERT_EQ(Kolm_OpenIDB_File(station.data(), 0, false), 0);
        // The station has no REC unit, whose CPRI links that category copies.
        const unsigned long mask = 1ul << bit;
        // 0x100000 is bit 20, the one category that is refused for this station; the other 31 must
        // succeed.
        EXPECT_EQ(Kolm_ImportSiteSpecificData(site, mask), mask == 0x100000 ? oms_kolm_result_not_ok : 0)
            << "bit " << bit;
        EXPECT_FALSE(VELK_FAILED()) << "bit " << bit;
        if (bit == 1)
        {
            // The fresh IDB already has these alarms, so the comparison shows that taking them in
            // again neither doubles, drops nor reorders them.
            EXPECT_EQ(inlets(), exported);
        }
    }
    // Tracing is ended before the error file is read and searched.
    StopTracing();
    std::ifstream in(settingsDir + "/velk.err", std::ios::binary);
    const std::string raised{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(raised.find("failed :"), std::string::npos) << raised;
    EXPECT_FALSE(velk::IsQuitRequested());
}

TEST_F(FilesTest, TheSiteReportGoesToTheCallersStreamWithCrLfLineEnds)
{
    std::string good = File(oms_kolm_struct_rev_28_0);
    ASSERT_EQ(Kolm_OpenIDB_File(good.data(), 0, false), 0);
    CUIntArray alna;
    CList<CString, CString> operations;
    operations.AddTail(CString("Node Parameters..."));
    CArray<CString, CString> extra;

    // What the IDB writes itself, through the one line-end rule.
    std::ostringstream direct;
    {
        // Text written to out passes through lines into the buffer of direct. The inner block ends
        // both before direct is read.
        DBH_CrLfStreambuf lines(direct.rdbuf());
        std::ostream out(&lines);
        global_IDB->SaveSiteSpecificData(out, operations, extra, alna, Kolm_ProgressCallback(), 1, 1);
    }
    const std::string expected = direct.str();
    ASSERT_FALSE(expected.empty());
    // Looks at every line feed for a carriage return just before it. The test for at > 0 comes
    // first because a line feed at position 0 has no character before it.
    for (std::size_t at = expected.find('\n'); at != std::string::npos; at = expected.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && expected[at - 1] == '\r') << at;

    std::ostringstream fromLibrary;
    // The result is kept rather than compared with 0: what counts is that the report of the named
    // file below gives the same one.
    const OMS_kolm_result_type result =
        Kolm_SaveSiteSpecificData(fromLibrary, alna, operations, extra, CString(), 1, 1);
    EXPECT_EQ(fromLibrary.str(), expected);
    EXPECT_EQ(global_function, oms_kolm_operation_no);

    // The report of a named file: the file's IDB, the library's untouched.
    std::ostringstream fromFile;
    EXPECT_EQ(Kolm_SaveSiteSpecificData(fromFile, alna, operations, extra, CString(good.c_str()), 1, 1),
              result);
    // The file is the one the library's IDB was opened from, so both reports must agree byte for
    // byte.
    EXPECT_EQ(fromFile.str(), expected);
    std::ostringstream none;
    EXPECT_NE(Kolm_SaveSiteSpecificData(none, alna, operations, extra, CString(Missing().c_str()), 1, 1), 0);
    // When the file cannot be read, the caller's stream must stay empty, without even the start of
    // a report.
    EXPECT_TRUE(none.str().empty());
}

} // namespace
} // namespace kolmtest

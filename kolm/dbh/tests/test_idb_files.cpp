// Binary and text IDB files: open and save, their heads, checksums and limits, the refusals of bad
// files (the IDB held before stays), and saves that fail without harming the file that was there.
#include "general/user_info.h"
#include "kolm/dbh/idb/idb_internal.h"

#include "test_support/idb_builder.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace
{

using namespace idb_builder;

// The unit numbers have gaps (main functions 1 and 3, cable function 4 alone), so a reader that
// counted blocks instead of following the numbers would not get the same IDB back.
const std::vector<Unit> kUnits = {{dbh_MainFunction, 1, FuncType(0), 0},
                                  {dbh_MainFunction, 3, FuncType(1), 1, 'P'},
                                  {dbh_SubFunction, 2, FuncType(6), 0},
                                  {dbh_PassiveFunction, 1, FuncType(13), 0},
                                  {dbh_CableFunction, 4, FuncType(22), 2}};

// Builds IDBs in memory, writes files from their images, and compares what Open and Save make of
// them. m_built keeps the image of the latest Idle call, and m_idbs owns the IDB objects, so
// clearing it ends the references the test still holds.
class IdbFileTest : public IdbTest
{
protected:
    void TearDown() override
    {
        // The query is shared by the whole process. A test that stops at a failed ASSERT would
        // otherwise leave behind a lambda with references to its dead locals.
        DBH_SetFreeSpaceQuery(nullptr);
        IdbTest::TearDown();
    }

    CDBH_IDB_Obj& Idle(OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0,
                       const std::vector<Unit>& units = kUnits, size_t totalSize = 0, bool bare = false)
    {
        // This overload hides those of the base class, so the base is called by its qualified
        // name. A second call replaces m_built, and tests that compare with m_built.image depend
        // on which call came last.
        ImageRequest request;
        request.rev = rev;
        request.units = units;
        request.totalSize = totalSize;
        request.bareRecords = bare;
        return IdbTest::Idle(request);
    }

    // A binary file of image with its checksum as the format has it.
    static std::string BinaryFile(const Bytes& image)
    {
        // The sum covers the image alone, not the head, and wraps at 32 bits as a DWORD.
        DWORD sum = 0;
        for (BYTE b : image)
            sum += b;
        // The head is 7 bytes: three characters and four spaces. With the 4 checksum bytes a file
        // is the image's size plus 11.
        std::string file = "R1B    " + std::string(image.begin(), image.end());
        // Lowest byte first: a sum of 0x1234 is written as 34 12 00 00.
        for (int i = 0; i < 4; ++i)
            file += char(sum >> (8 * i));
        return file;
    }

    // Makes a callback that notes each report and asks for a cancel from the call that brings
    // percents to cancelAt entries. It counts what the vector already holds, so a vector used for
    // two runs must be cleared or its old entries allowed for. The vectors are held by pointer and
    // must outlive the callback.
    static Kolm_ProgressCallback Recorder(std::vector<int>* percents,
                                          std::vector<std::string>* texts = nullptr,
                                          size_t cancelAt = SIZE_MAX)
    {
        return [=](const CString& text, int percent) -> DWORD
        {
            percents->push_back(percent);
            if (texts != nullptr)
                texts->push_back(text.GetString());
            // Non-zero means cancel; the default SIZE_MAX is out of reach, so such a run goes to
            // its end.
            return percents->size() >= cancelAt ? 1 : 0;
        };
    }
    // Holds no function: the opens that need no progress report pass it.
    Kolm_ProgressCallback m_none;
    // Reports to nobody and returns 0, so the save goes on.
    Kolm_ProgressCallback m_quiet = [](const CString&, int) -> DWORD { return 0; };
};

TEST_F(IdbFileTest, ABinaryFileHoldsHeadImageAndAChecksumPythonAgreesWith)
{
    CDBH_IDB_Obj& idb = Idle();
    // Set first, so that the 0 expected after the save comes from the save and not from a fresh
    // IDB.
    idb.SetIsChanged(true);
    const std::string path = Path("station.dbb");
    std::vector<int> percents;
    std::vector<std::string> texts;
    // The last argument picks the form: 1 writes binary, 0 writes text.
    ASSERT_EQ(idb.Save(path.c_str(), Recorder(&percents, &texts), 1), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    EXPECT_EQ(percents.size(), 10u);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(texts.front(), "Saving IDB...");
    const std::string file = ReadFile(path);
    EXPECT_EQ(file, BinaryFile(m_built.image));
    // An independent computation of the checksum.
    const std::string command = "python3 -c \"import sys; d=open(sys.argv[1],'rb').read(); "
                                "sys.exit(0 if d[:7]==b'R1B    ' and "
                                "int.from_bytes(d[-4:],'little')==sum(d[7:-4])%(1<<32) else 1)\" " +
                                path;
    // Python reads the last 4 bytes as a little-endian number and compares it with the sum of the
    // bytes between head and checksum. This guards against BinaryFile and Save sharing one
    // mistake. The test needs python3 on the path: without it the status is not 0.
    EXPECT_EQ(std::system(command.c_str()), 0);

    // Emptied first, so the image compared below can have come from the file alone.
    idb.ClearIDB();
    percents.clear();
    texts.clear();
    ASSERT_EQ(idb.Open(path.c_str(), Recorder(&percents, &texts), false), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(idb), m_built.image);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    EXPECT_EQ(texts.front(), "Opening IDB...");
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(IdbFileTest, AnImageIsReadInChunksOf5000)
{
    // The image is brought to 12000 bytes, which is two full chunks of 5000 and a rest of 2000.
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_13_0, {{dbh_SubFunction, 1, FuncType(6), 0}}, 12000, true);
    ASSERT_EQ(m_built.image.size(), 12000u);
    const std::string path = Path("chunks.dbb");
    WriteFile(path, BinaryFile(m_built.image));
    std::vector<int> percents;
    idb.ClearIDB();
    ASSERT_EQ(idb.Open(path.c_str(), Recorder(&percents), false), oms_kolm_result_ok);
    // One report for each chunk, with the percentage cut to a whole number: 5000 of 12000 is 41,
    // 10000 is 83, and the last chunk makes 100.
    EXPECT_EQ(percents, (std::vector<int>{41, 83, 100}));
}

TEST_F(IdbFileTest, AFlippedByteIsTheInternalErrorAndLeavesNoIDB)
{
    Idle();
    std::string file = BinaryFile(m_built.image);
    // Byte 100 of the image, behind the 7 bytes of head. Flipping its lowest bit moves the sum by
    // one, while the stored checksum stays as it was.
    file[7 + 100] ^= 0x01;
    const std::string path = Path("flipped.dbb");
    WriteFile(path, file);
    m_idbs.clear();
    CDBH_IDB_Obj& idb = NewIdb();
    MarkLog();
    // Calls the binary reader directly, without Open's choice between the binary and the text
    // form.
    EXPECT_EQ(idb.OpenBinary(path.c_str(), m_none), oms_kolm_result_not_ok);
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::created);
    EXPECT_TRUE(LogHas("An error has been detected in an IDB file"));
    EXPECT_EQ(GetErrorStatus(), 0) << "the box was shown; the program goes on";
}

TEST_F(IdbFileTest, ABadFileLeavesTheIDBHeldBefore)
{
    CDBH_IDB_Obj& idb = Idle();
    std::string file = BinaryFile(m_built.image);
    // The last byte of the file is the highest byte of the checksum. The image itself is whole
    // here, and the stored sum alone is wrong.
    file[file.size() - 1] ^= 0x10;
    const std::string bad = Path("bad.dbb");
    WriteFile(bad, file);
    const std::string badText = Path("bad.dbt");
    WriteFile(badText, "// nothing but a comment\r\nKolm\r\n");
    // The three refusals have their own results: a wrong checksum is not_ok, a text with no IDB in
    // it is illegal_idb_file, and a path with no file is file_is_missing.
    EXPECT_EQ(idb.Open(bad.c_str(), m_none, false), oms_kolm_result_not_ok);
    EXPECT_EQ(idb.Open(badText.c_str(), m_none, false), oms_kolm_result_illegal_idb_file);
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::idle);
    EXPECT_EQ(ImageOf(idb), m_built.image);
    EXPECT_EQ(idb.Open(Path("missing.dbb").c_str(), m_none, false), oms_kolm_result_file_is_missing);
    // A good file replaces it.
    const std::string good = Path("good.dbb");
    // Called for its image alone: m_built now holds the 28.0 image, which the file and the
    // comparison below use.
    Idle(oms_kolm_struct_rev_28_0, {{dbh_MainFunction, 40, FuncType(151), 0}});
    WriteFile(good, BinaryFile(m_built.image));
    // Drops the IDB just added at the end of m_idbs. The first one, which idb refers to, has to
    // stay.
    m_idbs.pop_back();
    EXPECT_EQ(idb.Open(good.c_str(), m_none, false), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(idb), m_built.image);
    EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_28_0);
    EXPECT_NE(idb.GetUnitDB(dbh_MainFunction, 40), nullptr);
}

// The revision is read from its text once an IDB is bound: every way of replacing the held IDB in
// the same object must give the new IDB's revision, a refused file keeps the held one's.
TEST_F(IdbFileTest, TheRevisionFollowsEveryIdbThatReplacesTheHeldOne)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_13_0);
    ASSERT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_13_0);
    const std::string text = Path("held.dbt");
    // Saved while 13.0 is still held; this file is opened further down, after two other revisions.
    ASSERT_EQ(idb.Save(text.c_str(), m_quiet, 0), oms_kolm_result_ok);
    ImageRequest request;
    request.rev = oms_kolm_struct_rev_3_0;
    const std::string binary = Path("older.dbb");
    WriteFile(binary, BinaryFile(Build(request).image));

    // The revisions run 13.0, 28.0, 3.0, 13.0, so each step differs from the one before it and a
    // revision kept from the replaced IDB would fail the next check.
    request.rev = oms_kolm_struct_rev_28_0;
    ASSERT_EQ(Load(idb, Build(request).image), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_28_0) << "a station's read";
    ASSERT_EQ(idb.Open(binary.c_str(), m_none, false), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_3_0) << "a binary file";
    ASSERT_EQ(idb.Open(text.c_str(), m_none, false), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_13_0) << "a text file";
    const std::string badText = Path("bad.dbt");
    WriteFile(badText, "// nothing but a comment\r\nKolm\r\n");
    EXPECT_NE(idb.Open(badText.c_str(), m_none, false), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_13_0) << "a refused file";
    // Checked at this point because the call after ClearIDB breaks a contract on purpose.
    EXPECT_EQ(GetErrorStatus(), 0);

    idb.ClearIDB();
    MarkLog();
    EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_unknown) << "no IDB held";
    EXPECT_TRUE(LogHas("Require failed"));
}

TEST_F(IdbFileTest, TheImageLimitIsOneSlot)
{
    // Five units and a requested size of 0x40000, which is 262144 bytes or 256 kbyte, the largest
    // image a file may hold.
    Idle(oms_kolm_struct_rev_55_0,
         {{dbh_SubFunction, 1, FuncType(6), 0},
          {dbh_SubFunction, 2, FuncType(6), 1},
          {dbh_SubFunction, 3, FuncType(6), 2},
          {dbh_SubFunction, 4, FuncType(6), 3},
          {dbh_SubFunction, 5, FuncType(6), 4}},
         0x40000);
    ASSERT_EQ(m_built.image.size(), 0x40000u);
    const std::string full = Path("full.dbb");
    WriteFile(full, BinaryFile(m_built.image));
    m_idbs.clear();
    CDBH_IDB_Obj& idb = NewIdb();
    EXPECT_EQ(idb.Open(full.c_str(), m_none, false), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetIDB_Size(), 0x40000u);

    // One byte too many. BinaryFile gives the longer image a matching checksum, so the checksum
    // cannot be what refuses it.
    Bytes over = m_built.image;
    over.push_back(0);
    const std::string tooLarge = Path("over.dbb");
    WriteFile(tooLarge, BinaryFile(over));
    CDBH_IDB_Obj& other = NewIdb();
    MarkLog();
    EXPECT_EQ(other.Open(tooLarge.c_str(), m_none, false), oms_kolm_result_not_ok);
    // Both numbers read 256 because the size is shown in whole kbytes: 262145 / 1024 is cut to
    // 256.
    EXPECT_TRUE(LogHas("IDB-file of size 256 kbyte is larger than max size 256 kbyte."));
    EXPECT_TRUE(LogHas("ERROR: Too large IDB-file."));
    EXPECT_EQ(other.GetIDB_State(), CDBH_IDB_Obj::created);
}

TEST_F(IdbFileTest, FilesOfNoImageAreRefused)
{
    // The full string is 11 bytes, a head and a checksum with no image between them; each pass
    // cuts it to its first length bytes.
    for (size_t length = 0; length <= 11; ++length)
    {
        SCOPED_TRACE(length);
        const std::string path = Path("short" + std::to_string(length) + ".dbb");
        WriteFile(path, std::string("R1B    \x01\x02\x03\x04").substr(0, length));
        CDBH_IDB_Obj& idb = NewIdb();
        // Every name ends in .dbb, yet the result differs by length, so the head and not the
        // extension decides the reader. Lengths 0 to 6 go to the text reader; from 7 on the head
        // is complete and the binary reader refuses the file.
        const OMS_kolm_result_type result = idb.Open(path.c_str(), m_none, false);
        // Up to 7 bytes it is no binary head: the text reader finds no IDB in it.
        EXPECT_EQ(result, length < 7 ? oms_kolm_result_illegal_idb_file : oms_kolm_result_not_ok);
        EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::created);
        m_idbs.clear();
    }
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbFileTest, TextFilesRoundTripByteIdenticalAndThroughTheBinaryForm)
{
    for (OMS_kolm_struct_rev_type rev :
         {oms_kolm_struct_rev_2_1, oms_kolm_struct_rev_13_0, oms_kolm_struct_rev_28_0,
          oms_kolm_struct_rev_47_0, oms_kolm_struct_rev_55_0})
    {
        SCOPED_TRACE(RevisionText(rev));
        std::vector<Unit> units = kUnits;
        // Unit number 300 joins from revision 47.0 on; the earlier revisions run with kUnits
        // alone.
        if (rev >= oms_kolm_struct_rev_47_0)
            units.push_back({dbh_SubFunction, 300, FuncType(6), 7});
        CDBH_IDB_Obj& idb = Idle(rev, units);
        const std::string first = Path("first.dbt");
        std::vector<int> percents;
        ASSERT_EQ(idb.Save(first.c_str(), Recorder(&percents), 0), oms_kolm_result_ok);
        EXPECT_FALSE(percents.empty());
        // The IDB that wrote the file is gone from here on, so the next one has its content from
        // the text alone.
        m_idbs.clear();

        CDBH_IDB_Obj& text = NewIdb();
        ASSERT_EQ(text.Open(first.c_str(), m_none, true), oms_kolm_result_ok);
        EXPECT_EQ(text.DBH_IsChanged(), 1u) << "the caller's changed value";
        EXPECT_EQ(text.GetIDB_State(), CDBH_IDB_Obj::idle);
        const std::string second = Path("second.dbt");
        ASSERT_EQ(text.Save(second.c_str(), m_quiet, 0), oms_kolm_result_ok);
        EXPECT_EQ(ReadFile(second), ReadFile(first)) << "saved and read back byte-identical";

        const std::string binary = Path("middle.dbb");
        ASSERT_EQ(text.Save(binary.c_str(), m_quiet, 1), oms_kolm_result_ok);
        CDBH_IDB_Obj& fromBinary = NewIdb();
        ASSERT_EQ(fromBinary.Open(binary.c_str(), m_none, false), oms_kolm_result_ok);
        // Compared with the IDB read from text, not with m_built.image: the test makes no claim
        // that the text form gives back the built image byte for byte.
        EXPECT_EQ(ImageOf(fromBinary), ImageOf(text));
        const std::string third = Path("third.dbt");
        ASSERT_EQ(fromBinary.Save(third.c_str(), m_quiet, 0), oms_kolm_result_ok);
        EXPECT_EQ(ReadFile(third), ReadFile(first)) << ".dbt, .dbb, .dbt byte-identical";
        // An idle IDB opening a text file takes the new IDB only once it assembled.
        fromBinary.ClearIDB();
        // third.dbt was found equal to first.dbt, so replacing the held IDB with it must give the
        // same image again. The changed mark comes from Open's last argument.
        const Bytes held = ImageOf(text);
        ASSERT_EQ(text.Open(third.c_str(), m_none, true), oms_kolm_result_ok);
        EXPECT_EQ(ImageOf(text), held);
        EXPECT_EQ(text.DBH_IsChanged(), 1u);
        m_idbs.clear();
    }
}

TEST_F(IdbFileTest, TextFilesWhoseBlocksDoNotFitTheirListsAreRefused)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_13_0,
                             {{dbh_MainFunction, 1, FuncType(0), 0}, {dbh_MainFunction, 2, FuncType(1), 0}});
    const std::string path = Path("m1m2.dbt");
    ASSERT_EQ(idb.Save(path.c_str(), m_quiet, 0), oms_kolm_result_ok);
    // Kept as a string, since the IDB it came from is released before the second half of the test
    // uses it again.
    const std::string text = ReadFile(path);
    // A file whose lists mark M1 and M3 but which holds M1 and M2: the CDB block of an IDB of M1 and
    // M3, the unit blocks of this one.
    ImageRequest request;
    request.rev = oms_kolm_struct_rev_13_0;
    request.units = {{dbh_MainFunction, 1, FuncType(0), 0}, {dbh_MainFunction, 3, FuncType(1), 0}};
    CDBH_IDB_Obj& lists = NewIdb();
    ASSERT_EQ(Load(lists, Build(request).image), oms_kolm_result_ok);
    const std::string listsPath = Path("m1m3.dbt");
    ASSERT_EQ(lists.Save(listsPath.c_str(), m_quiet, 0), oms_kolm_result_ok);
    const std::string listsText = ReadFile(listsPath);
    // The CDB of one, the unit blocks of the other: both files put their first MFDB at the same place.
    const size_t cut = listsText.find("MFDB");
    ASSERT_NE(cut, std::string::npos);
    // Steps back from the first MFDB to the start of its line, so the cut falls between whole
    // lines and the CDB block stays complete.
    const size_t lineStart = listsText.rfind("\n", cut) + 1;
    const std::string mixed =
        listsText.substr(0, lineStart) + text.substr(text.rfind("\n", text.find("MFDB")) + 1);
    const std::string mixedPath = Path("mixed.dbt");
    WriteFile(mixedPath, mixed);
    // Ends idb and lists; from here on the test works with the strings and with new IDBs.
    m_idbs.clear();
    CDBH_IDB_Obj& reader = NewIdb();
    MarkLog();
    EXPECT_EQ(reader.Open(mixedPath.c_str(), m_none, false), oms_kolm_result_not_ok);
    // M1 is in both files and passes. The second block is where they part: the lists call for M3
    // and the blocks bring M2.
    EXPECT_TRUE(LogHas("Expected RU DB: M3 but found RU DB: M2."));
    EXPECT_TRUE(LogHas("ERROR: Unexpected Function DB in file."));
    EXPECT_EQ(reader.GetIDB_State(), CDBH_IDB_Obj::created);
    EXPECT_EQ(GetErrorStatus(), 0);

    // One block more than the lists mark.
    const std::string surplus = Path("surplus.dbt");
    // The text holds M1 and M2, so the part from the last MFDB line to the end is the block of M2.
    // Appended once more, it is left over when both marked blocks have been read.
    const size_t lastBlock = text.rfind("\n", text.rfind("MFDB")) + 1;
    WriteFile(surplus, text + text.substr(lastBlock));
    CDBH_IDB_Obj& second = NewIdb();
    MarkLog();
    EXPECT_EQ(second.Open(surplus.c_str(), m_none, false), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("IDB-file wasn't empty."));
    EXPECT_TRUE(LogHas("ERROR: Unexpected lines in IDB-file."));
}

TEST_F(IdbFileTest, TextFilesWithoutAnIDBAreIllegal)
{
    CDBH_IDB_Obj& idb = Idle();
    const std::string empty = Path("empty.dbt");
    WriteFile(empty, "// comment only\r\n\r\n");
    EXPECT_EQ(idb.Open(empty.c_str(), m_none, false), oms_kolm_result_illegal_idb_file);
    const std::string path = Path("old.dbt");
    ASSERT_EQ(idb.Save(path.c_str(), m_quiet, 0), oms_kolm_result_ok);
    const Bytes held = ImageOf(idb);
    std::string text = ReadFile(path);
    const size_t rev = text.find("\"55:0");
    ASSERT_NE(rev, std::string::npos);
    // Both strings are 5 characters, the new one filled up with a space, so the rest of the line
    // keeps its place. The file now claims revision 1.0, and the text reader takes it for no IDB.
    text.replace(rev, 5, "\"1:0 ");
    WriteFile(path, text);
    EXPECT_EQ(idb.Open(path.c_str(), m_none, false), oms_kolm_result_illegal_idb_file);
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::idle);
    EXPECT_EQ(ImageOf(idb), held);
}

TEST_F(IdbFileTest, ACancelledOpenLeavesNoIDBAndACancelledSaveNoFile)
{
    CDBH_IDB_Obj& idb = Idle();
    const std::string text = Path("cancel.dbt");
    const std::string binary = Path("cancel.dbb");
    ASSERT_EQ(idb.Save(text.c_str(), m_quiet, 0), oms_kolm_result_ok);
    ASSERT_EQ(idb.Save(binary.c_str(), m_quiet, 1), oms_kolm_result_ok);
    const std::string oldText = ReadFile(text);
    const std::string oldBinary = ReadFile(binary);
    std::vector<int> percents;
    // A save that succeeds takes this mark away; the cancelled ones below have to leave it.
    idb.SetIsChanged(true);
    MarkLog();
    EXPECT_EQ(idb.Save(text.c_str(), Recorder(&percents, nullptr, 1), 0), oms_kolm_result_not_ok);
    // percents still holds the report of the text save, which counts towards the 3, so this save
    // is stopped after it has begun and not at its first report.
    EXPECT_EQ(idb.Save(binary.c_str(), Recorder(&percents, nullptr, 3), 1), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Check failed : result == oms_kolm_result_ok"));
    EXPECT_FALSE(LogHas("Fall through error"));
    EXPECT_EQ(ReadFile(text), oldText);
    EXPECT_EQ(ReadFile(binary), oldBinary);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    // No file of this name exists yet, so anything found there afterwards would be a partial file
    // of the cancelled save.
    const std::string fresh = Path("fresh.dbb");
    percents.clear();
    EXPECT_EQ(idb.Save(fresh.c_str(), Recorder(&percents, nullptr, 1), 1), oms_kolm_result_not_ok);
    EXPECT_FALSE(std::filesystem::exists(fresh)) << "no partial file stays";

    m_idbs.clear();
    for (const std::string& path : {text, binary})
    {
        CDBH_IDB_Obj& reader = NewIdb();
        percents.clear();
        // Cancelled at the first report; a reader that held no IDB before must still hold none.
        EXPECT_EQ(reader.Open(path.c_str(), Recorder(&percents, nullptr, 1), false), oms_kolm_result_not_ok);
        EXPECT_EQ(reader.GetIDB_State(), CDBH_IDB_Obj::created);
        m_idbs.clear();
    }
}

TEST_F(IdbFileTest, ASaveThatCannotBeMadeLeavesTheOldFileWhole)
{
    CDBH_IDB_Obj& idb = Idle();
    const std::string path = Path("kept.dbb");
    ASSERT_EQ(idb.Save(path.c_str(), m_quiet, 1), oms_kolm_result_ok);
    const std::string old = ReadFile(path);
    std::vector<std::string> boxes;
    // Collects the message texts and answers OK in place of a box. The lambda refers to the local
    // boxes, so the former presenter is put back at the end of the test.
    auto previous = velk::SetMessageBoxPresenter(
        [&](const char* text, const char*, unsigned int, unsigned int)
        {
            boxes.push_back(text);
            return IDOK;
        });
    // Exactly the image and 12 bytes free is too little.
    const std::uintmax_t needed = idb.GetIDB_Size() + 12;
    std::filesystem::path asked;
    DBH_SetFreeSpaceQuery(
        [&](const std::filesystem::path& folder, std::uintmax_t* available)
        {
            asked = folder;
            *available = needed;
            return true;
        });
    // The same limit holds for the text form, and each refused save shows one box, hence the two
    // boxes below.
    for (int binary : {1, 0})
        EXPECT_EQ(idb.Save(path.c_str(), m_quiet, binary), oms_kolm_result_not_ok);
    EXPECT_EQ(asked, m_dir) << "the target's folder is asked";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "There is not enough space on disk! IDB could not be saved!");
    EXPECT_EQ(ReadFile(path), old);
    DBH_SetFreeSpaceQuery(
        [&](const std::filesystem::path&, std::uintmax_t* available)
        {
            *available = needed + 1;
            return true;
        });
    EXPECT_EQ(idb.Save(path.c_str(), m_quiet, 1), oms_kolm_result_ok);
    // The query itself fails here. That is reported in a box but does not stop the save.
    DBH_SetFreeSpaceQuery([](const std::filesystem::path&, std::uintmax_t*) { return false; });
    boxes.clear();
    EXPECT_EQ(idb.Save(path.c_str(), m_quiet, 1), oms_kolm_result_ok)
        << "an unknown free space lets the save go on";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Could not get the free space of the disk");
    DBH_SetFreeSpaceQuery(nullptr);

    // A folder that takes no new file: the old one stays (root could write anyway; then nothing to see).
    if (geteuid() != 0)
    {
        // Without write permission on the folder no new file can be made in it. The mode is put
        // back right after the two saves, as the folder must be writable again for later work.
        chmod(m_dir.c_str(), 0500);
        EXPECT_NE(idb.Save(path.c_str(), m_quiet, 1), oms_kolm_result_ok);
        EXPECT_NE(idb.Save(path.c_str(), m_quiet, 0), oms_kolm_result_ok);
        chmod(m_dir.c_str(), 0700);
        EXPECT_EQ(ReadFile(path), old);
    }
    // A disk that fills while the file is written: the old one stays.
    if (std::filesystem::exists("/dev/full"))
    {
        // On Linux each write to /dev/full fails with "no space left", which gives a full disk
        // without filling one.
        const std::string full = "/dev/full";
        EXPECT_NE(idb.Save(full.c_str(), m_quiet, 1), oms_kolm_result_ok);
    }
    velk::SetMessageBoxPresenter(previous);
    EXPECT_EQ(ReadFile(path), old);
}

// The files of m_dir, but the error file.
std::vector<std::string> FilesIn(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != "velk.err")
            names.push_back(entry.path().filename().string());
    // The directory iterator gives no fixed order, so the names are sorted to be compared with a
    // written-out list or an earlier call.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(IdbFileTest, ASaveThroughALinkWritesTheLinkedFileAndKeepsTheLink)
{
    CDBH_IDB_Obj& idb = Idle();
    std::filesystem::create_directories(m_dir / "site");
    for (int binary : {1, 0})
    {
        SCOPED_TRACE(binary);
        // A relative target, which the system resolves from the folder of the link, here m_dir.
        const std::string target = binary ? "site/idb.dbb" : "site/idb.dbt";
        const std::string link = Path(binary ? "link.dbb" : "link.dbt");
        WriteFile(Path(target), "an old file");
        std::filesystem::create_symlink(target, link);
        ASSERT_EQ(idb.Save(link.c_str(), m_quiet, binary), oms_kolm_result_ok);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        // The same IDB saved without a link gives the bytes the linked file must have.
        const std::string plain = Path(binary ? "plain.dbb" : "plain.dbt");
        ASSERT_EQ(idb.Save(plain.c_str(), m_quiet, binary), oms_kolm_result_ok);
        EXPECT_EQ(ReadFile(Path(target)), ReadFile(plain));
    }
    // The save has to leave nothing else in the target's folder, such as a working file of its
    // own.
    EXPECT_EQ(FilesIn(m_dir / "site"), (std::vector<std::string>{"idb.dbb", "idb.dbt"}));
}

// The file layer takes names of up to 254 bytes; with the folder the save runs in, a whole name of
// that length saves, new and over an old file, and leaves nothing beside it.
TEST_F(IdbFileTest, NamesOf249To254BytesSaveNewAndOverAnOldFile)
{
    CDBH_IDB_Obj& idb = Idle();
    const std::filesystem::path was = std::filesystem::current_path();
    // With m_dir as current folder the path is the bare name, so length is the length of the whole
    // path. The current folder belongs to the process and is put back after the loop.
    std::filesystem::current_path(m_dir);
    // Linux allows 255 bytes for one name. These lengths leave room for 6 down to 1 bytes more, so
    // a working file named by adding to the target's name could fail here.
    for (size_t length = 249; length <= 254; ++length)
        for (int binary : {1, 0})
        {
            SCOPED_TRACE(testing::Message() << length << (binary ? " binary" : " text"));
            const std::string name(length, binary ? 'b' : 't');
            ASSERT_EQ(idb.Save(name.c_str(), m_quiet, binary), oms_kolm_result_ok);
            const std::string first = ReadFile(name);
            ASSERT_EQ(idb.Save(name.c_str(), m_quiet, binary), oms_kolm_result_ok);
            EXPECT_EQ(ReadFile(name), first);
            EXPECT_EQ(FilesIn(m_dir), std::vector<std::string>{name});
            // Removed so that the next pass finds the folder empty again and its first save makes
            // a new file.
            std::filesystem::remove(name);
        }
    std::filesystem::current_path(was);
    EXPECT_EQ(GetErrorStatus(), 0);
}

// A save killed part-way (here by its progress callback, between two chunks of the file) leaves the old
// file whole; the next save of that file clears what the killed one left.
TEST_F(IdbFileTest, ASaveKilledPartWayLeavesTheOldFileAndTheNextSaveClearsIt)
{
    CDBH_IDB_Obj& idb = Idle();
    for (int binary : {1, 0})
    {
        SCOPED_TRACE(binary);
        const std::string path = Path(binary ? "killed.dbb" : "killed.dbt");
        ASSERT_EQ(idb.Save(path.c_str(), m_quiet, binary), oms_kolm_result_ok);
        const std::string old = ReadFile(path);
        // Taken in each pass, because the second one also finds the file of the first.
        const std::vector<std::string> before = FilesIn(m_dir);
        // The child has its own copy of the IDB and shares the disk, so it can die in the middle
        // of a save while the test goes on in the parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // _exit ends the child at the first report of 50 percent or more, with no destructors
            // and no exit handlers run, so the save cannot tidy up. The 1 behind the comma merely
            // gives the expression a value to return.
            idb.Save(
                path.c_str(),
                [](const CString&, int percent) -> DWORD { return percent >= 50 ? (_exit(3), 1) : 0; },
                binary);
            // Reached if the save ends without such a report. It keeps the child from running on
            // into the test framework, and its status 0 fails the check for 3 below.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 3);
        EXPECT_EQ(ReadFile(path), old);
        EXPECT_EQ(FilesIn(m_dir).size(), before.size() + 1) << "the killed save's new file is left";
        ASSERT_EQ(idb.Save(path.c_str(), m_quiet, binary), oms_kolm_result_ok);
        // The names match the list from before the kill, so the left file is gone and no other has
        // come.
        EXPECT_EQ(FilesIn(m_dir), before);
        EXPECT_EQ(ReadFile(path), old);
    }
}

TEST_F(IdbFileTest, SavesOfAnIDBBefore2_0AreRefusedWithoutAFile)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_1_0, {});
    // Makes sure the IDB really holds 1.0, so that the refusals below are down to the revision.
    ASSERT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_1_0);
    for (int binary : {1, 0})
    {
        const std::string path = Path(binary ? "old.dbb" : "old.dbt");
        EXPECT_EQ(idb.Save(path.c_str(), m_quiet, binary), oms_kolm_result_not_ok);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // Takes the IDB out of the idle state. A save is then a broken precondition, seen in the log
    // as a failed Require, and again makes no file.
    idb.DBH_PrepareRead(false);
    MarkLog();
    EXPECT_EQ(idb.Save(Path("reading.dbb").c_str(), m_quiet, 1), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : m_state.idb_State == idle"));
    EXPECT_FALSE(std::filesystem::exists(Path("reading.dbb")));
}

} // namespace

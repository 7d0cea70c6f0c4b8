// The element framework with small test-only element classes: binding, text filing in both
// directions, counted lists, fields by struct revision, records of variable length, blocks with their framing
// elements and unknown data, child ownership and deletion order.
#include "kolm/dbh/dbh_framing_obj.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/storage.h"

#include "dbh_test_support.h"

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<BYTE>;

std::vector<std::string> g_deleted; // names of deleted test elements, in order

constexpr DBH_FieldRow g_gpsRows[] = {
    DBH_Value(3, 1, "GPS present"),
    DBH_Value(4, 2, "GPS RX delay"),
    DBH_Value(6, 2, "GPS RX DXU delay"),
};
constexpr DBH_ElementDef g_gpsDef = {"Kolm GPS Data", 8, DBH_ALWAYS, g_gpsRows};

class CTest_Gps : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;
    ~CTest_Gps() override { g_deleted.push_back("gps"); }
    const DBH_ElementDef& Def() const override { return g_gpsDef; }
};

// A record with a field from 7:0 on, whose Element Length is checked from then on.
constexpr DBH_FieldRow g_growRows[] = {
    DBH_Value(3, 1, "Mode"),
    DBH_Ascii(4, 2, "Code"),
    DBH_From(oms_kolm_struct_rev_7_0, DBH_Signed(6, 3, "Offset 7:0")),
};
constexpr DBH_ElementDef g_growDef = {"Test Grow", 9, oms_kolm_struct_rev_7_0, g_growRows};

class CTest_Grow : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;
    const DBH_ElementDef& Def() const override { return g_growDef; }
};

// A counted list of at most two entries.
constexpr DBH_FieldRow g_listEntry[] = {DBH_Value(0, 1, "Entry Id"), DBH_Value(1, 2, "Entry Delay")};
constexpr DBH_FieldRow g_listRows[] = {
    DBH_List(3, "No of Entries", 2, 4, 3, g_listEntry, "Too many Test Entries defined.",
             "noOfEntries <= MAX_NO_TEST_ENTRIES"),
};
constexpr DBH_ElementDef g_listDef = {"Test List", 10, DBH_ALWAYS, g_listRows};

class CTest_List : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;
    ~CTest_List() override { g_deleted.push_back("list"); }
    const DBH_ElementDef& Def() const override { return g_listDef; }
};

// A record of variable length: a count and as many 2-byte entries, staged in the work buffer. It has
// no code of its own: the base reserves the bytes its rows filed.
constexpr DBH_FieldRow g_varEntry[] = {DBH_Value(0, 2, "Value")};
constexpr DBH_FieldRow g_varRows[] = {
    DBH_List(3, "No of Values", 5, 4, 2, g_varEntry, "Too many values.", "noOfValues <= MAX_NO_VALUES"),
};
constexpr DBH_ElementDef g_varDef = {"Test Variable", 14, DBH_ALWAYS, g_varRows, 14};

class CTest_Variable : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;
    const DBH_ElementDef& Def() const override { return g_varDef; }
};

// A block: length field, GPS element, list element, unknown data.
class CTest_Block : public CDBH_IDB_Element
{
public:
    struct Data
    {
        CDBH_Length_Obj* length = nullptr;
        CTest_Gps* gps = nullptr;
        CTest_List* list = nullptr;
        CDBH_UnknownData_Obj* unknownData = nullptr;
    };

    using CDBH_IDB_Element::CDBH_IDB_Element;

    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type rev, bool) override
    {
        CDBH_Cursor local = *cursor;
        return AssignChild(&m_data.length, &local, rev, true) &&
               AssignChild(&m_data.gps, &local, rev, false) &&
               AssignChild(&m_data.list, &local, rev, false) &&
               VerifyBodyLength(m_data.length, local, rev, &m_data.unknownData);
    }
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type rev) override
    {
        if (!FileDB_Start(file, "Test Block", mode) || !CreateChild(&m_data.length, file, base, mode, rev))
            return false;
        *base = m_data.length->Bound().data;
        if (!CreateChild(&m_data.gps, file, base, mode, rev) ||
            !CreateChild(&m_data.list, file, base, mode, rev))
            return false;
        // In write mode the image need not live in a storage slot, so the end is asked for reading only.
        if (mode == DBH_WRITE_MODE)
            return true;
        return FileVerifyBodyLength(file, StorageGetNextFreePos(*base), m_data.length->Bound().data, rev,
                                    mode);
    }
    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override
    {
        return CDBH_IDB_Element::CompareElement(*other, diffs, funcType);
    }

    Data m_data;
};

class ElementTest : public DbhTest
{
protected:
    void SetUp() override
    {
        DbhTest::SetUp();
        g_deleted.clear();
    }

    static CDBH_Cursor CursorOf(Bytes& image)
    {
        return CDBH_Cursor{image.data(), image.data() + image.size()};
    }

    std::string SaveText(CDBH_IDB_Element& element, OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        FilehObj* file = OpenWrite();
        BYTE* base = element.Bound().data;
        EXPECT_TRUE(element.Save(file, &base, rev));
        return CloseWritten(file);
    }

    CDBH_IDB_Obj m_idb;
};

const std::string STAR_LINE = "// **************************************************\r\n";

std::string GpsText(int id, int length, int present, int delay, int dxu)
{
    auto line = [](int v, const char* label)
    {
        std::string s = std::to_string(v);
        s.resize(10, ' ');
        return s + "  // " + label + "\r\n";
    };
    return " \r\n" + STAR_LINE + "// Kolm GPS Data\r\n" + line(id, "Element ID") +
           line(length, "Element Length") + line(present, "GPS present") + line(delay, "GPS RX delay") +
           line(dxu, "GPS RX DXU delay");
}

TEST_F(ElementTest, AnElementIsWrittenAsItsGoldenLines)
{
    Bytes image = {31, 0, 5, 1, 0, 150, 0, 0};
    CTest_Gps gps(&m_idb);
    EXPECT_EQ(gps.GetElementID(), 0) << "unbound";
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(gps.Assign(&cursor, oms_kolm_struct_rev_13_0, false));
    EXPECT_EQ(gps.GetElementID(), 31);
    EXPECT_EQ(gps.GetIDB_Obj(), &m_idb);
    EXPECT_EQ(cursor.pos, image.data() + 8);
    EXPECT_GOLDEN(SaveText(gps), "gps_element.dbt");
    EXPECT_EQ(SaveText(gps), GpsText(31, 5, 1, 150, 0));
}

TEST_F(ElementTest, TheFileHeadIsByteExactAndAnyShortRevisionReads)
{
    FilehObj* file = OpenWrite();
    ASSERT_TRUE(FileIDB_FileHead(file, DBH_WRITE_MODE));
    EXPECT_EQ(CloseWritten(file),
              STAR_LINE + "// IDB File\r\n\"R1A    \"   // File Format Rev.\r\n" + STAR_LINE);
    for (const char* revision : {"\"R1A    \"", "\"R1B\"", "\"\""})
    {
        file = OpenText(STAR_LINE + "// IDB File\r\n" + revision + "\r\n");
        EXPECT_TRUE(FileIDB_FileHead(file, DBH_READ_MODE)) << revision;
        Close(file);
    }
    file = OpenText(STAR_LINE + "\"R1A     \"\r\n");
    EXPECT_FALSE(FileIDB_FileHead(file, DBH_READ_MODE));
    EXPECT_TRUE(HasFileError(2, "Longer ascii element than expected."));
    Close(file);
}

TEST_F(ElementTest, BindingMovesByTheRecordSizeOrTheElementLengthAndNeverPastTheImage)
{
    // Fixed size: the record size, whatever the Element Length says.
    Bytes image = {31, 0, 2, 1, 0, 150, 0, 0, 99};
    CTest_Gps gps(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(gps.Assign(&cursor, oms_kolm_struct_rev_13_0, true));
    EXPECT_EQ(cursor.pos, image.data() + 8);
    EXPECT_EQ(gps.Bound().length, 8u);

    // By the Element Length: a short record reads zeros past its bytes and refuses writes there.
    cursor = CursorOf(image);
    ASSERT_TRUE(gps.Assign(&cursor, oms_kolm_struct_rev_13_0, false));
    EXPECT_EQ(cursor.pos, image.data() + 5);
    EXPECT_EQ(gps.Bound().length, 5u);
    EXPECT_EQ(gps.GetValue(3, 1), 1u);
    EXPECT_EQ(gps.GetValue(4, 2), 0u) << "byte 5 lies past the record";
    EXPECT_FALSE(gps.SetValue(4, 2, 7));
    EXPECT_EQ(image[5], 150) << "a refused write touches nothing";
    EXPECT_TRUE(gps.SetValue(3, 2, 0x0102));
    EXPECT_EQ(image[3], 1);
    EXPECT_EQ(image[4], 2);
    EXPECT_EQ(SaveText(gps), GpsText(31, 2, 1, 0x0200, 0)) << "fields past the record are written as zeros";

    // Records running past the end of the image are refused and the cursor stays.
    for (Bytes bad : {Bytes{31, 0, 9, 1, 2}, Bytes{31, 0}, Bytes{31, 0, 5, 1}})
    {
        cursor = CursorOf(bad);
        EXPECT_FALSE(gps.Assign(&cursor, oms_kolm_struct_rev_13_0, false));
        EXPECT_EQ(cursor.pos, bad.data());
        EXPECT_TRUE(LogHas("Too little data in IDB"));
    }
    Bytes shortFixed = {31, 0, 5, 1};
    cursor = CursorOf(shortFixed);
    EXPECT_FALSE(gps.Assign(&cursor, oms_kolm_struct_rev_13_0, true));
    EXPECT_EQ(GetErrorStatus(), 0);
}

// A block binds its records inside its own frame. There a record that fits binds as outside any frame,
// and one that cannot bind, or one bound while an error is pending, fails as outside it: the same
// answer, the same cursor, and the error file names the condition and the record's own frame.
TEST_F(ElementTest, InsideABlocksFrameRecordsBindAndFailAsOutsideIt)
{
    struct Bind
    {
        bool bound;
        std::ptrdiff_t moved;
        DWORD length;
        int elementId;
        std::string log;
    };
    const auto bind = [this](Bytes image, bool fixedSize, bool pending, bool framed)
    {
        CTest_Gps gps(&m_idb);
        CDBH_Cursor cursor = CursorOf(image);
        MarkLog();
        // Reporting an error ends every frame; the block's frame opens after it, as a caller's that
        // went on would.
        if (pending)
            VELK_DATA_ERROR("pending before the bind");
        bool bound = false;
        if (framed)
        {
            VELK_TRACE_FUNCTION("Block::Assign()");
            bound = gps.Assign(&cursor, oms_kolm_struct_rev_13_0, fixedSize);
        }
        else
        {
            bound = gps.Assign(&cursor, oms_kolm_struct_rev_13_0, fixedSize);
        }
        ClearErrorStatus();
        return Bind{bound, cursor.pos - image.data(), gps.Bound().length, gps.GetElementID(), ErrorLog()};
    };
    const struct
    {
        const char* name;
        Bytes image;
        bool fixedSize;
        bool pending;
        bool fails;
    } rows[] = {
        {"by its Element Length", {31, 0, 2, 1, 0, 150}, false, false, false},
        {"by its record size", {31, 0, 2, 1, 0, 150, 0, 0, 99}, true, false, false},
        {"an Element Length past the image", {31, 0, 9, 1, 2}, false, false, true},
        {"no room for the header", {31, 0}, false, false, true},
        {"a record size past the image", {31, 0, 5, 1}, true, false, true},
        {"an error pending", {31, 0, 2, 1, 0, 150}, false, true, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const Bind outside = bind(row.image, row.fixedSize, row.pending, false);
        const Bind inside = bind(row.image, row.fixedSize, row.pending, true);
        EXPECT_EQ(outside.bound, !row.fails);
        EXPECT_EQ(inside.bound, outside.bound);
        EXPECT_EQ(inside.moved, outside.moved);
        EXPECT_EQ(inside.length, outside.length);
        EXPECT_EQ(inside.elementId, outside.elementId);
        if (row.fails)
        {
            EXPECT_NE(inside.log.find(row.pending ? "pending before the bind" : "Too little data in IDB"),
                      std::string::npos);
            EXPECT_NE(inside.log.find("CDBH_Record_Element::Assign()"), std::string::npos) << inside.log;
        }
    }
}

TEST_F(ElementTest, ReadingReservesTheRecordAndChecksTheElementLength)
{
    FilehObj* file = OpenText(GpsText(31, 5, 1, 150, 3));
    BYTE* base = nullptr;
    CTest_Gps gps(&m_idb);
    ASSERT_TRUE(gps.Open(file, &base, oms_kolm_struct_rev_13_0));
    Close(file);
    ASSERT_NE(base, nullptr) << "the first reservation starts an image slot";
    EXPECT_EQ(gps.GetElementData(), base);
    EXPECT_EQ(StorageGetNextFreePos(base), base + 8);
    EXPECT_EQ(Bytes(base, base + 8), (Bytes{31, 0, 5, 1, 0, 150, 0, 3}));

    file = OpenText(GpsText(31, 6, 1, 150, 3));
    CTest_Gps longer(&m_idb);
    EXPECT_FALSE(longer.Open(file, &base, oms_kolm_struct_rev_13_0));
    EXPECT_TRUE(LogHas("len=  6 calc_len=  5"));
    EXPECT_TRUE(HasFileError(8, "Wrong Element length"));
    Close(file);
}

TEST_F(ElementTest, FieldsFollowTheStructRevision)
{
    CTest_Grow grow(&m_idb);
    Bytes old = {40, 0, 3, 2, 'A', 'B'};
    Bytes newer = {40, 0, 6, 2, 'A', 'B', '-', 0, 9};
    for (auto [image, rev] : {std::pair{old, oms_kolm_struct_rev_6_9}, {newer, oms_kolm_struct_rev_7_0}})
    {
        CDBH_Cursor cursor = CursorOf(image);
        ASSERT_TRUE(grow.Assign(&cursor, rev, false));
        const std::string text = SaveText(grow, rev);
        EXPECT_EQ(text.find("Offset 7:0") != std::string::npos, rev >= oms_kolm_struct_rev_7_0);
        FilehObj* file = OpenText(text);
        BYTE* base = nullptr;
        CTest_Grow back(&m_idb);
        ASSERT_TRUE(back.Open(file, &base, rev));
        Close(file);
        EXPECT_EQ(Bytes(base, base + image.size()), image);
        StorageFree(base);
    }
}

TEST_F(ElementTest, CountedListsAreFiledUpToTheirCountAndRefusedAboveTheirMaximum)
{
    Bytes image = {50, 0, 7, 2, 1, 0, 10, 2, 0, 20};
    CTest_List list(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(list.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
    const std::string text = SaveText(list);
    EXPECT_NE(text.find("20          // Entry Delay"), std::string::npos);
    FilehObj* file = OpenText(text);
    BYTE* base = nullptr;
    CTest_List back(&m_idb);
    ASSERT_TRUE(back.Open(file, &base, oms_kolm_struct_rev_55_0));
    Close(file);
    EXPECT_EQ(Bytes(base, base + 10), image);

    // One entry: the second entry is filed to no line and reads back as zeros.
    image[3] = 1;
    image[2] = 7;
    const std::string one = SaveText(list);
    EXPECT_EQ(one.find("20          // Entry Delay"), std::string::npos);

    // Too many: reading fails on the count's line before any entry, writing is a recoverable refusal.
    image[3] = 3;
    file = OpenWrite();
    BYTE* bound = image.data();
    EXPECT_FALSE(list.Save(file, &bound, oms_kolm_struct_rev_55_0));
    EXPECT_TRUE(LogHas("noOfEntries <= MAX_NO_TEST_ENTRIES"));
    EXPECT_EQ(GetErrorStatus(), 0);
    Close(file);
    std::string tooMany = text;
    tooMany.replace(tooMany.find("2           // No of Entries"), 1, "3");
    file = OpenText(tooMany);
    CTest_List refused(&m_idb);
    EXPECT_FALSE(refused.Open(file, &base, oms_kolm_struct_rev_55_0));
    EXPECT_TRUE(HasFileError(6, "Too many Test Entries defined."));
    Close(file);
}

TEST_F(ElementTest, RecordsOfVariableLengthReserveExactlyTheBytesTheyFill)
{
    Bytes image = {60, 0, 5, 2, 0, 7, 1, 0};
    CTest_Variable var(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(var.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
    EXPECT_EQ(var.Bound().length, 8u);
    const std::string text = SaveText(var);

    // Leave stale bytes in the work buffer first: they must not reach the image.
    std::string five = text;
    five.replace(five.find("2           // No of Values"), 1, "5");
    for (int i = 0; i < 3; ++i)
        five += "65535       // Value\r\n";
    five.replace(five.find("5           // Element Length"), 1, "11");
    FilehObj* file = OpenText(five + text);
    BYTE* base = nullptr;
    CTest_Variable first(&m_idb), second(&m_idb);
    ASSERT_TRUE(first.Open(file, &base, oms_kolm_struct_rev_55_0));
    ASSERT_TRUE(second.Open(file, &base, oms_kolm_struct_rev_55_0));
    Close(file);
    EXPECT_EQ(first.Bound().length, 14u);
    EXPECT_EQ(second.Bound().data, base + 14);
    EXPECT_EQ(Bytes(base + 14, StorageGetNextFreePos(base)), image) << "exactly its bytes, nothing stale";
}

TEST_F(ElementTest, BlocksBindTheirChildrenAndKeepUnknownDataOutOfTheText)
{
    // length, GPS, list, then two unknown elements inside the body length.
    Bytes image = {0,  0, 31, 0, 5,  1, 0, 150, 0,  0, 50, 0, 7, 1, 9, 0,
                   10, 0, 0,  0, 77, 0, 1, 5,   78, 0, 2,  6, 6, 0, 0, 0};
    image[1] = static_cast<BYTE>(image.size() - 4);
    CTest_Block block(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(block.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
    EXPECT_EQ(cursor.pos, image.data()) << "the caller's cursor does not move";
    ASSERT_EQ(block.GetChildCount(), 4);
    EXPECT_EQ(block.GetChild(0), block.m_data.length);
    EXPECT_EQ(block.m_data.length->GetElementID(), 0) << "framing elements have no Element ID";
    EXPECT_EQ(block.m_data.length->GetName(), "Specific Length");
    ASSERT_NE(block.m_data.unknownData, nullptr);
    EXPECT_EQ(block.m_data.unknownData->GetElementID(), 77) << "bound to the first unknown element";
    EXPECT_EQ(block.m_data.unknownData->Bound().length, 4u);

    // Saved as text and read back: the unknown elements are gone and the body length shrinks.
    const std::string text = SaveText(block);
    EXPECT_EQ(text.find("77"), std::string::npos);
    EXPECT_NE(text.find("// Test Block"), std::string::npos);
    FilehObj* file = OpenText(text);
    BYTE* base = nullptr;
    CTest_Block back(&m_idb);
    ASSERT_TRUE(back.Open(file, &base, oms_kolm_struct_rev_55_0));
    Close(file);
    EXPECT_EQ(base, back.m_data.length->Bound().data);
    EXPECT_EQ(back.m_data.length->GetBodyLength(), 20u);
    EXPECT_EQ(Bytes(base + 2, base + 20), Bytes(image.begin() + 2, image.begin() + 20));
    cursor = CDBH_Cursor{base, base + 20};
    CTest_Block rebound(&m_idb);
    ASSERT_TRUE(rebound.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
    EXPECT_EQ(rebound.m_data.unknownData, nullptr) << "children end exactly at the body length";

    // Children running past the body length fail.
    image[1] = 10;
    CTest_Block tooShort(&m_idb);
    cursor = CursorOf(image);
    EXPECT_FALSE(tooShort.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
    EXPECT_EQ(tooShort.m_data.unknownData, nullptr);
}

// Every prefix of a block's image is refused without a byte past it being read; the whole image binds.
TEST_F(ElementTest, BindingATruncatedImageFailsCleanlyAtEveryLength)
{
    const Bytes image = {0, 20, 31, 0, 5, 1, 0, 150, 0, 0, 50, 0, 7, 1, 9, 0, 10, 0, 0, 0};
    for (size_t n = 0; n <= image.size() + 1; ++n)
    {
        // A copy of exactly n bytes, so that a read past them is a read past the allocation; one
        // byte more than the block is left alone.
        Bytes prefix(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(std::min(n, image.size())));
        prefix.resize(n, 0xEE);
        CTest_Block block(&m_idb);
        CDBH_Cursor cursor{prefix.data(), prefix.data() + prefix.size()};
        EXPECT_EQ(n >= 1 && block.Assign(&cursor, oms_kolm_struct_rev_55_0, false), n >= image.size()) << n;
    }
}

TEST_F(ElementTest, FramingElementNamesFollowTheirConstructorChain)
{
    EXPECT_EQ(CDBH_MFDB_Length_Obj(&m_idb).GetName(), "DB Length");
    EXPECT_EQ(CDBH_FDB_Length_Obj(&m_idb).GetName(), "Body Length");
    EXPECT_EQ(CDBH_MainItemID_Obj(&m_idb).GetName(), "Main Function Item Id");
    EXPECT_EQ(CDBH_SubItemID_Obj(&m_idb).GetName(), "Sub Function Item Id");
    EXPECT_EQ(CDBH_PassiveItemID_Obj(&m_idb).GetName(), "Passive Function Item Id");
    Bytes image = {'M', 7, 0, 9};
    CDBH_MainItemID_Obj item(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(item.Assign(&cursor, oms_kolm_struct_rev_55_0, false)) << "always bound by its 2 bytes";
    EXPECT_EQ(cursor.pos, image.data() + 2);
    EXPECT_EQ(item.GetElementID(), 0);
    EXPECT_EQ(SaveText(item), "M0007       // Main Function Item Id\r\n");
    CDBH_FDB_Length_Obj length(&m_idb);
    ASSERT_TRUE(length.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
    EXPECT_EQ(SaveText(length), "9           // Body Length\r\n");
}

class CTest_Owner : public CDBH_IDB_Element
{
public:
    using CDBH_IDB_Element::CDBH_IDB_Element;
    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type rev, bool fixedSize) override
    {
        return AssignChild(&m_gps, cursor, rev, fixedSize);
    }
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type rev) override
    {
        return CreateChild(&m_gps, file, base, mode, rev) && CreateChild(&m_list, file, base, mode, rev);
    }
    bool CompareElement(CDBH_IDB_Element*, DBH_DiffList&, FuncType) override { return true; }
    CTest_Gps* m_gps = nullptr;
    CTest_List* m_list = nullptr;
};

TEST_F(ElementTest, ChildrenAreOwnedOnceAndDeletedInCreationOrder)
{
    Bytes image = {31, 0, 5, 1, 0, 150, 0, 0};
    {
        CTest_Owner owner(&m_idb);
        CDBH_Cursor cursor = CursorOf(image);
        ASSERT_TRUE(owner.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
        CTest_Gps* first = owner.m_gps;
        cursor = CursorOf(image);
        ASSERT_TRUE(owner.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
        EXPECT_EQ(owner.m_gps, first) << "rebound in place";
        EXPECT_EQ(owner.GetChildCount(), 1);

        // Saving a child that was never bound writes nothing and raises nothing.
        FilehObj* file = OpenWrite();
        BYTE* base = image.data();
        EXPECT_FALSE(owner.Save(file, &base, oms_kolm_struct_rev_55_0));
        EXPECT_EQ(GetErrorStatus(), 0);
        EXPECT_EQ(CloseWritten(file), GpsText(31, 5, 1, 150, 0));
    }
    EXPECT_EQ(g_deleted, (std::vector<std::string>{"gps"}));

    g_deleted.clear();
    {
        // Read mode creates anew; a child whose Open failed stays and is deleted with its owner.
        CTest_Owner owner(&m_idb);
        FilehObj* file = OpenText(GpsText(31, 5, 1, 150, 0) + GpsText(31, 5, 1, 150, 0));
        BYTE* base = nullptr;
        ASSERT_FALSE(owner.Open(file, &base, oms_kolm_struct_rev_55_0)) << "the list's lines are GPS lines";
        EXPECT_FALSE(owner.Open(file, &base, oms_kolm_struct_rev_55_0)) << "the file has ended";
        Close(file);
        EXPECT_EQ(owner.GetChildCount(), 3);
    }
    ASSERT_EQ(g_deleted.size(), 3u);
    EXPECT_EQ(g_deleted[0], "gps");
    EXPECT_EQ(g_deleted[1], "list");
    EXPECT_EQ(g_deleted[2], "gps");
}

} // namespace

// The unit function DBs: test images built at the struct revisions of the field, bound by their rows'
// gates and binding modes, saved as text and read back; unknown trailing elements, body lengths that
// are too small, broken images, and the children comparison of two blocks.
#include "unit_block_images.h"

#include "kolm/dbh/dbh_misc.h"

namespace
{

using namespace unit_images;

class UnitBlockTest : public UnitElementTest
{
protected:
    // Binds the block image, saves it, reads the text back and saves that again.
    void RoundTrip(BlockKind kind, char letter, OMS_kolm_struct_rev_type rev)
    {
        Bytes image = UnitBlockImage(kind, letter, 3, rev);
        std::unique_ptr<CDBH_UnitFunctionDB> block(MakeBlock(kind, &m_idb));
        CDBH_Cursor cursor = CursorOf(image);
        ASSERT_TRUE(block->Assign(&cursor, rev, false));
        EXPECT_EQ(cursor.pos, image.data()) << "the caller's cursor stays";
        EXPECT_EQ(size_t(block->GetChildCount()), 2 + RowsReached(kind, rev));
        EXPECT_NE(block->GetTypeElement(), nullptr);
        FilehObj* file = OpenWrite("out.txt");
        BYTE* base = image.data();
        ASSERT_TRUE(block->Save(file, &base, rev));
        const std::string text = CloseWritten(file);

        std::unique_ptr<CDBH_UnitFunctionDB> back(MakeBlock(kind, &m_idb));
        bool ok = false;
        const Bytes read = ReadText(*back, text, rev, &ok, "in.txt");
        ASSERT_TRUE(ok);
        if (rev >= oms_kolm_struct_rev_3_0)
        {
            EXPECT_EQ(read, image) << "byte-identical";
        }
        // Bound from what was read, the block saves the same text again. (Below 3:0 the station's
        // layout has every record at its fixed size, which reading the text does not restore.)
        if (rev >= oms_kolm_struct_rev_3_0)
        {
            Bytes again = read;
            std::unique_ptr<CDBH_UnitFunctionDB> second(MakeBlock(kind, &m_idb));
            cursor = CursorOf(again);
            ASSERT_TRUE(second->Assign(&cursor, rev, false));
            file = OpenWrite("again.txt");
            base = again.data();
            ASSERT_TRUE(second->Save(file, &base, rev));
            EXPECT_EQ(CloseWritten(file), text);
        }
        EXPECT_EQ(GetErrorStatus(), 0);
    }
};

TEST_F(UnitBlockTest, BlocksOfEveryRevisionBindSaveAndReadBackByteIdentical)
{
    const OMS_kolm_struct_rev_type revs[] = {oms_kolm_struct_rev_2_1,
                                             oms_kolm_struct_rev_3_0,
                                             oms_kolm_struct_rev_7_0,
                                             Rev(171),
                                             Rev(173),
                                             Rev(192),
                                             oms_kolm_struct_rev_55_0,
                                             oms_kolm_struct_rev_unknown};
    for (OMS_kolm_struct_rev_type rev : revs)
    {
        for (auto [kind, letter] : {std::pair{BlockKind::Main, 'M'},
                                    {BlockKind::Sub, 'S'},
                                    {BlockKind::Sub, 'T'},
                                    {BlockKind::Passive, 'P'},
                                    {BlockKind::Passive, 'C'}})
        {
            SCOPED_TRACE(testing::Message() << "revision " << rev << " kind " << letter);
            RoundTrip(kind, letter, rev);
        }
    }
}

TEST_F(UnitBlockTest, BelowThreeZeroTheRowsBindByTheirFixedSizes)
{
    // MF Test and MF Dependent RU Info take 515 bytes each, whatever their Element Lengths say.
    Bytes image = UnitBlockImage(BlockKind::Main, 'M', 1, oms_kolm_struct_rev_2_1);
    CDBH_MFDB_Obj block(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(block.Assign(&cursor, oms_kolm_struct_rev_2_1, false));
    EXPECT_EQ(block.m_data.test->Bound().length, 515u);
    EXPECT_EQ(block.m_data.dependentRU_Info->Bound().length, 515u);
    EXPECT_EQ(block.m_data.type3_0, nullptr);
    EXPECT_EQ(block.GetTypeElement(), block.m_data.type) << "the old type element names the unit";
    EXPECT_EQ(block.m_data.unknownData, nullptr);

    // A PFDB of 3:0 read from text: 2 + 17 + 9 + 65 + 9 + 18 + 4 plus its passive entries.
    Bytes passive = UnitBlockImage(BlockKind::Passive, 'P', 1, oms_kolm_struct_rev_3_0);
    CDBH_PFDB_Obj pfdb(&m_idb);
    cursor = CursorOf(passive);
    ASSERT_TRUE(pfdb.Assign(&cursor, oms_kolm_struct_rev_3_0, false));
    FilehObj* file = OpenWrite("out.txt");
    BYTE* base = passive.data();
    ASSERT_TRUE(pfdb.Save(file, &base, oms_kolm_struct_rev_3_0));
    const std::string text = CloseWritten(file);
    CDBH_PFDB_Obj back(&m_idb);
    bool ok = false;
    const Bytes read = ReadText(back, text, oms_kolm_struct_rev_3_0, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read[2] * 256 + read[3], 124 + 17);
}

TEST_F(UnitBlockTest, UnknownTrailingElementsAreBoundOnceAndNeverReachTheText)
{
    const Bytes unknown = {200, 0, 2, 7, 7, 201, 0, 0};
    for (OMS_kolm_struct_rev_type rev : {oms_kolm_struct_rev_3_0, oms_kolm_struct_rev_3_1})
    {
        SCOPED_TRACE(rev);
        MarkLog();
        Bytes image = UnitBlockImage(BlockKind::Sub, 'S', 1, rev, unknown);
        CDBH_SFDB_Obj block(&m_idb);
        CDBH_Cursor cursor = CursorOf(image);
        ASSERT_TRUE(block.Assign(&cursor, rev, false));
        ASSERT_NE(block.m_data.unknownData, nullptr);
        EXPECT_EQ(block.m_data.unknownData->GetElementID(), 200);
        EXPECT_EQ(block.m_data.unknownData->Bound().length, 5u) << "the first unknown element only";
        EXPECT_EQ(LogHas("Wrong Body Length in Sub RU DB"), rev <= oms_kolm_struct_rev_3_0);
        FilehObj* file = OpenWrite("out.txt");
        BYTE* base = image.data();
        ASSERT_TRUE(block.Save(file, &base, rev));
        const std::string text = CloseWritten(file);
        CDBH_SFDB_Obj back(&m_idb);
        bool ok = false;
        const Bytes read = ReadText(back, text, rev, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(read.size(), image.size() - unknown.size());
        EXPECT_EQ(read[2] * 256 + read[3], image[2] * 256 + image[3] - int(unknown.size()));
    }
}

TEST_F(UnitBlockTest, BrokenImagesAreRefusedWithTheirErrorAndNeverReadPast)
{
    // A body length too small for the bound elements.
    Bytes image = UnitBlockImage(BlockKind::Passive, 'C', 2, oms_kolm_struct_rev_55_0);
    Put(image, 2, 100, 2);
    {
        CDBH_PFDB_Obj block(&m_idb);
        CDBH_Cursor cursor = CursorOf(image);
        EXPECT_FALSE(block.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
        EXPECT_TRUE(LogHas("Wrong Body Length in Passive/Cable RU DB"));
    }
    // Cut short anywhere, or an Element Length past the end: refused, never read beyond the bytes.
    const Bytes whole = UnitBlockImage(BlockKind::Main, 'M', 1, oms_kolm_struct_rev_55_0);
    for (size_t cut = 0; cut < whole.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        std::unique_ptr<BYTE[]> bytes(new BYTE[cut]);
        memcpy(bytes.get(), whole.data(), cut);
        CDBH_MFDB_Obj block(&m_idb);
        CDBH_Cursor cursor{bytes.get(), bytes.get() + cut};
        EXPECT_FALSE(block.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
        EXPECT_EQ(GetErrorStatus(), 0);
    }
    {
        // The whole block, and one byte more after it, binds.
        Bytes more = whole;
        more.push_back(0xEE);
        CDBH_MFDB_Obj block(&m_idb);
        CDBH_Cursor cursor = CursorOf(more);
        EXPECT_TRUE(block.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
    }
    Bytes longer = whole;
    Put(longer, 4 + 1, 0xFFF0, 2); // the first element's Element Length
    CDBH_MFDB_Obj block(&m_idb);
    CDBH_Cursor cursor = CursorOf(longer);
    MarkLog();
    EXPECT_FALSE(block.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
    EXPECT_TRUE(LogHas("Too little data in IDB"));
}

TEST_F(UnitBlockTest, TwoBlocksCompareTheirElementsByElementID)
{
    Bytes mine = UnitBlockImage(BlockKind::Sub, 'S', 1, oms_kolm_struct_rev_55_0);
    Bytes theirs = mine;
    CDBH_SFDB_Obj a(&m_idb);
    CDBH_SFDB_Obj b(&m_other);
    CDBH_Cursor ca = CursorOf(mine), cb = CursorOf(theirs);
    ASSERT_TRUE(a.Assign(&ca, oms_kolm_struct_rev_55_0, false));
    ASSERT_TRUE(b.Assign(&cb, oms_kolm_struct_rev_55_0, false));
    DBH_DiffList diffs;
    EXPECT_TRUE(a.CompareElement(&b, diffs, FuncType(47)));
    EXPECT_EQ(diffs.GetSize(), 0);
    // The physical position's slot and the identity differ: only the position has lines.
    b.m_data.physicalPosition->SetValue(8, 1, 9);
    b.m_data.identity->SetValue(10, 1, 'Q');
    EXPECT_FALSE(a.CompareElement(&b, diffs, FuncType(47)));
    EXPECT_EQ(Lines(diffs),
              (std::vector<std::string>{" FD Physical position:", "  - Slot Position: 5 <> 9"}));
}

} // namespace

namespace
{

using namespace unit_images;

class UnitResolutionTest : public UnitElementTest
{
protected:
    // Gives idb a bound SFDB as its sub unit number, named by its type element.
    void AddSubUnit(CDBH_IDB_Obj& idb, Bytes& image, BYTE number, BYTE funcType, BYTE instance)
    {
        image = UnitBlockImage(BlockKind::Sub, 'S', number, oms_kolm_struct_rev_55_0);
        auto* block = new CDBH_SFDB_Obj(&idb);
        CDBH_Cursor cursor = CursorOf(image);
        ASSERT_TRUE(block->Assign(&cursor, oms_kolm_struct_rev_55_0, false));
        block->m_data.type->SetValue(4, 1, funcType);
        block->m_data.type->SetValue(17, 1, instance);
        ASSERT_TRUE(idb.SetUnitDB(dbh_SubFunction, number, block));
    }

    Bytes m_images[3];
};

TEST_F(UnitResolutionTest, ItemIdsCompareByTheUnitsTheyNameInTheirOwnIDB)
{
    // S1 here and S2 there are the same unit (FuncType 47, instance 1); S2 here is another.
    AddSubUnit(m_idb, m_images[0], 1, 47, 1);
    AddSubUnit(m_other, m_images[1], 2, 47, 1);
    AddSubUnit(m_idb, m_images[2], 2, 48, 0);
    auto connections = [](BYTE number)
    {
        Bytes b = Record(23, 6);
        b[3] = 1;
        PutItemId(b, 4, 'S', number);
        return b;
    };
    ExpectComparison(
        [&](DBH_DiffList& d)
        {
            Bytes a = connections(1), b = connections(2);
            return Compare<CDBH_MF_ConnectionData3_0_Obj>(a, b, d);
        },
        true, {});
    ExpectComparison(
        [&](DBH_DiffList& d)
        {
            Bytes a = connections(2), b = connections(2);
            return Compare<CDBH_MF_ConnectionData3_0_Obj>(a, b, d);
        },
        false, {" MF Connection Data 3:0:", "  - Connected Subunits: Entry 0 = 48 0 <> 47 1"});
    // A unit neither IDB holds resolves to 163 and 255 on both sides.
    ExpectComparison(
        [&](DBH_DiffList& d)
        {
            Bytes a = connections(9), b = connections(9);
            return Compare<CDBH_MF_ConnectionData3_0_Obj>(a, b, d);
        },
        true, {});
}

} // namespace

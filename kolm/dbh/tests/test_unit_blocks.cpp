// The unit function DBs: test images built at the struct revisions of the field, bound by their rows'
// gates and binding modes, saved as text and read back; unknown trailing elements, body lengths that
// are too small, broken images, and the children comparison of two blocks.
#include "kolm/dbh/unit_blocks.h"

#include "unit_record_images.h"

#include <cstdlib>
#include <fstream>

namespace
{

using namespace unit_images;

enum class BlockKind
{
    Main,
    Sub,
    Passive
};

struct Row
{
    const char* golden;
    OMS_kolm_struct_rev_type gate; // base: always there
    WORD fixedSize;                // the step of fixed-size binding below 3:0
};

constexpr OMS_kolm_struct_rev_type Rev(int value) { return static_cast<OMS_kolm_struct_rev_type>(value); }
constexpr OMS_kolm_struct_rev_type ALWAYS = oms_kolm_struct_rev_base;

const std::vector<Row>& RowsOf(BlockKind kind)
{
    static const std::vector<Row> main = {
        {"unit_mf_local_remote.dbt", ALWAYS, 4},
        {"unit_mf_system_info_main.dbt", ALWAYS, 49},
        {"unit_fdb_revision.dbt", ALWAYS, 17},
        {"unit_fd_physical_position.dbt", ALWAYS, 9},
        {"unit_fd_identity.dbt", ALWAYS, 65},
        {"unit_fd_installation_state.dbt", ALWAYS, 15},
        {"unit_fd_production.dbt", ALWAYS, 9},
        {"unit_fd_thresholds_main.dbt", ALWAYS, 284},
        {"unit_mf_type.dbt", ALWAYS, 260},
        {"unit_mf_test.dbt", ALWAYS, 515},
        {"unit_mf_dependent_ru_info.dbt", ALWAYS, 515},
        {"unit_mf_type_3_0.dbt", Rev(4), 0},
        {"unit_mf_connection_data_3_0.dbt", Rev(4), 0},
        {"unit_mf_dependency_data_3_0.dbt", Rev(4), 0},
        {"unit_fd_delay.dbt", Rev(44), 0},
        {"unit_fd_type_8_0.dbt", Rev(54), 0},
        {"unit_mf_connection_data_8_0.dbt", Rev(54), 0},
        {"unit_fd_data_parameters.dbt", Rev(156), 0},
        {"unit_mf_type_28_0.dbt", Rev(173), 0},
        {"unit_mf_connected_units.dbt", Rev(173), 0},
        {"unit_mf_cpri_link_configuration.dbt", Rev(173), 0},
        {"unit_mf_technician_present.dbt", Rev(177), 0},
        {"unit_mf_ring.dbt", Rev(181), 0},
        {"unit_mf_rus_antenna_configuration.dbt", Rev(182), 0},
        {"unit_fd_prodname.dbt", Rev(187), 0},
        {"unit_fd_marketname.dbt", Rev(198), 0},
    };
    static const std::vector<Row> sub = {
        {"unit_fdb_revision.dbt", ALWAYS, 17},
        {"unit_fd_physical_position.dbt", ALWAYS, 9},
        {"unit_fd_identity.dbt", ALWAYS, 65},
        {"unit_fd_installation_state.dbt", ALWAYS, 15},
        {"unit_fd_production.dbt", ALWAYS, 9},
        {"unit_fd_thresholds_sub.dbt", ALWAYS, 116},
        {"unit_fd_type.dbt", ALWAYS, 18},
        {"unit_sf_system_info.dbt", ALWAYS, 48},
        {"unit_fd_delay.dbt", Rev(44), 0},
        {"unit_fd_type_8_0.dbt", Rev(54), 0},
        {"unit_fd_data_parameters.dbt", Rev(156), 0},
        {"unit_fd_prodname.dbt", Rev(187), 0},
        {"unit_fd_marketname.dbt", Rev(198), 0},
    };
    static const std::vector<Row> passive = {
        {"unit_fdb_revision.dbt", ALWAYS, 17}, {"unit_fd_physical_position.dbt", ALWAYS, 9},
        {"unit_fd_identity.dbt", ALWAYS, 65},  {"unit_fd_production.dbt", ALWAYS, 9},
        {"unit_fd_type.dbt", ALWAYS, 18},      {"unit_pf_passive_data.dbt", ALWAYS, 1203},
    };
    return kind == BlockKind::Main ? main : kind == BlockKind::Sub ? sub : passive;
}

// The test image of one unit block: item id, body length, the records of the rows the struct revision
// reaches (below 3:0 each at its fixed size, as the station lays them out), then trailing bytes.
Bytes UnitBlockImage(BlockKind kind, char letter, BYTE number, OMS_kolm_struct_rev_type rev,
                     const Bytes& trailing = {})
{
    Bytes b = {BYTE(letter), number, 0, 0};
    for (const Row& row : RowsOf(kind))
    {
        if (rev < row.gate)
            continue;
        Bytes record = ImageOf(row.golden);
        if (rev < oms_kolm_struct_rev_3_0 && record.size() < row.fixedSize)
            record.resize(row.fixedSize, 0);
        b.insert(b.end(), record.begin(), record.end());
    }
    b.insert(b.end(), trailing.begin(), trailing.end());
    Put(b, 2, DWORD(b.size() - 2), 2);
    return b;
}

size_t RowsReached(BlockKind kind, OMS_kolm_struct_rev_type rev)
{
    size_t n = 0;
    for (const Row& row : RowsOf(kind))
        n += rev >= row.gate ? 1 : 0;
    return n;
}

CDBH_UnitFunctionDB* MakeBlock(BlockKind kind, CDBH_IDB_Obj* idb)
{
    switch (kind)
    {
    case BlockKind::Main:
        return new CDBH_MFDB_Obj(idb);
    case BlockKind::Sub:
        return new CDBH_SFDB_Obj(idb);
    default:
        return new CDBH_PFDB_Obj(idb);
    }
}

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
    const OMS_kolm_struct_rev_type revs[] = {oms_kolm_struct_rev_2_1, oms_kolm_struct_rev_3_0, oms_kolm_struct_rev_7_0,
                                             Rev(171), Rev(173), Rev(192), oms_kolm_struct_rev_55_0,
                                             oms_kolm_struct_rev_unknown};
    // VELK_UPDATE_GOLDEN also writes the seed corpus of the unit block fuzz target: per revision its
    // value, then one block of each kind.
    const bool update = getenv("VELK_UPDATE_GOLDEN") != nullptr;
    for (OMS_kolm_struct_rev_type rev : revs)
    {
        if (update)
        {
            Bytes seed = {BYTE(rev)};
            for (auto [kind, letter] : {std::pair{BlockKind::Main, 'M'}, {BlockKind::Sub, 'T'}, {BlockKind::Passive, 'C'}})
            {
                const Bytes block = UnitBlockImage(kind, letter, 1, rev, rev == Rev(173) ? Bytes{99, 0, 1, 5} : Bytes{});
                seed.insert(seed.end(), block.begin(), block.end());
            }
            std::ofstream(std::string(VELK_SOURCE_DIR) + "/fuzz/corpus/idb_unit_blocks/rev_" + std::to_string(int(rev)),
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
        }
        for (auto [kind, letter] : {std::pair{BlockKind::Main, 'M'}, {BlockKind::Sub, 'S'}, {BlockKind::Sub, 'T'},
                                    {BlockKind::Passive, 'P'}, {BlockKind::Passive, 'C'}})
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
    for (size_t cut : {size_t(1), size_t(3), size_t(10), whole.size() / 2, whole.size() - 1})
    {
        SCOPED_TRACE(cut);
        std::unique_ptr<BYTE[]> bytes(new BYTE[cut]);
        memcpy(bytes.get(), whole.data(), cut);
        CDBH_MFDB_Obj block(&m_idb);
        CDBH_Cursor cursor{bytes.get(), bytes.get() + cut};
        EXPECT_FALSE(block.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
        EXPECT_EQ(GetErrorStatus(), 0);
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
    EXPECT_EQ(Lines(diffs), (std::vector<std::string>{" FD Physical position:", "  - Slot Position: 5 <> 9"}));
}

} // namespace

// The sector configuration spread over the sectors by the antenna systems' position list, the
// sector-RE relation and the REG configuration, with the counts past the room of their elements.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_relations.h"

#include "test_support/idb_builder.h"

#include <cstring>

namespace
{

using namespace idb_builder;

// Checks how sector data moves between the elements of the IDB and the caller's records. For the
// sector configuration, SetSectors plants a position list and three blocks of ids in two different
// elements, and GetSectorConfigs15_0 combines them into six sectors of four ids. The sector-RE
// relation and the REG configuration go from a record through the setter into the element and back
// through the getter. Counts beyond the room must be refused with the image unchanged, and images
// of older revisions show where the readers' gates lie.
class IdbUnitsSectorsTest : public IdbTest
{
protected:
    // The position list of antenna systems 1 to 12 and the four ids of each of the three blocks.
    static void SetSectors(CDBH_IDB_Obj& idb, const char* positions, const WORD ids[3][4])
    {
        // Pads the list to its 12 characters, so "21" is stored as those digits and ten blanks.
        // The blanks count, since they are read as sector 0. The 13th byte is the terminator,
        // which is not written to the element.
        char field[13];
        snprintf(field, sizeof field, "%-12s", positions);
        ASSERT_TRUE(idb.GetCDB()->m_data.kolm_Config_Id->Bound().Write(
            DBH_ConfigId::Kolm_Basic_Conf_Sect_A_or_Omni.offset, 12, reinterpret_cast<const BYTE*>(field)));
        // The blocks lie 9 bytes apart and hold 8 bytes of ids each: block 1 has its ids at 55,
        // 57, 59 and 61, and block 2 starts at 64.
        DBH_Extent& e = idb.GetCDB()->m_data.kolm_Config_Id_15_0->Bound();
        for (int s = 0; s < 3; ++s)
            for (int a = 0; a < 4; ++a)
                ASSERT_TRUE(e.SetValue(46 + 9 * s + 2 * a, 2, ids[s][a]));
    }
};

TEST_F(IdbUnitsSectorsTest, ThePositionListSpreadsTheAntennaSystemsOverTheSectors)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    // The nonzero ids are collected block by block as 10, 11, 20, 21, 30, 31, and the n-th goes to
    // the sector named by the n-th position. With "001122" that puts 10 and 11 in sector 0, 20 and
    // 21 in sector 1, 30 and 31 in sector 2.
    const WORD ids[3][4] = {{10, 11, 0, 0}, {20, 21, 0, 0}, {30, 31, 0, 0}};
    SetSectors(idb, "001122", ids);
    OMS_kolm_sector_configs_type sectors;
    MarkLog();
    idb.GetSectorConfigs15_0(&sectors);
    EXPECT_EQ(ErrorLog(), "");
    // Covers all six sectors, so sectors 3 to 5 must come back as zeros.
    const WORD spread[6][4] = {{10, 11, 0, 0}, {20, 21, 0, 0}, {30, 31, 0, 0}};
    EXPECT_EQ(memcmp(sectors.sector, spread, sizeof spread), 0);

    // Positions out of order send the collected ids where they say; a blank is sector 0.
    SetSectors(idb, "21", ids);
    OMS_kolm_sector_configs_type moved;
    idb.GetSectorConfigs15_0(&moved);
    // "2" sends 10 to sector 2 and "1" sends 11 to sector 1. The four ids left meet blanks and
    // fill sector 0 exactly.
    const WORD expected[6][4] = {{20, 21, 30, 31}, {11}, {10}};
    EXPECT_EQ(memcmp(moved.sector, expected, sizeof expected), 0);

    // Not a position list: each block to its own sector, zeros included; sectors 3 to 5 untouched.
    const WORD blocks[3][4] = {{1, 0, 2, 0}, {3, 4, 5, 6}, {0, 0, 0, 7}};
    // The sectors run from 0 to 5, so the 7 makes the whole list unusable. The zero between 1 and
    // 2 in the first block must then keep its place instead of being skipped.
    SetSectors(idb, "0070", blocks);
    OMS_kolm_sector_configs_type asBlocks;
    asBlocks.sector[5][3] = 99;
    idb.GetSectorConfigs15_0(&asBlocks);
    EXPECT_EQ(memcmp(asBlocks.sector, blocks, sizeof blocks), 0);
    EXPECT_EQ(asBlocks.sector[5][3], 99);

    // Five antenna systems for one sector do not fit the record.
    const WORD five[3][4] = {{1, 2, 3, 4}, {5, 0, 0, 0}, {0, 0, 0, 0}};
    // All five positions name sector 0, which has room for four ids. The first four stay, and the
    // 5 must not turn up in another sector.
    SetSectors(idb, "00000", five);
    OMS_kolm_sector_configs_type full;
    MarkLog();
    idb.GetSectorConfigs15_0(&full);
    EXPECT_TRUE(LogHas("Trace message : Too many antenna systems in one sector"));
    const WORD four[6][4] = {{1, 2, 3, 4}};
    EXPECT_EQ(memcmp(full.sector, four, sizeof four), 0);
}

TEST_F(IdbUnitsSectorsTest, TheRevisionGatesOfTheSectorReaders)
{
    // 14:9 lies below the 15:0 gate, so the older reader must work here while the newer one
    // refuses.
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_14_9);
    DBH_Extent& e = idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound();
    // Two different bytes, so a value read with the wrong width or byte order would not match.
    ASSERT_TRUE(e.SetValue(DBH_ConfigId_3_0::Kolm_basic_conf_Sect_1.offset, 2, 0x1234));
    ASSERT_TRUE(e.SetValue(DBH_ConfigId_3_0::Kolm_basic_conf_Sect_2.offset, 2, 5));
    ASSERT_TRUE(e.SetValue(DBH_ConfigId_3_0::Kolm_basic_conf_Sect_3.offset, 2, 7));
    WORD three[3] = {9, 9, 9};
    MarkLog();
    idb.GetSectorConfigs_3_0(three);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(three[0], 0x1234);
    EXPECT_EQ(three[1], 5);
    EXPECT_EQ(three[2], 7);
    OMS_kolm_sector_configs_type sectors;
    idb.GetSectorConfigs15_0(&sectors);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_15_0"));

    WORD positions[12];
    EXPECT_FALSE(idb.SetAntennaSystemPositionList("", positions));
    EXPECT_FALSE(idb.SetAntennaSystemPositionList("01", positions)); // ends before its 12 characters
    // Exactly 12 characters: 5 is the highest sector, and the blank between the digits yields 0.
    EXPECT_TRUE(idb.SetAntennaSystemPositionList("5 4         ", positions));
    EXPECT_EQ(positions[0], 5);
    EXPECT_EQ(positions[1], 0);
    EXPECT_EQ(positions[2], 4);
}

TEST_F(IdbUnitsSectorsTest, EveryEntryOfTheSectorReRelationThatTheCountNamesIsStored)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    Kolm_Sector_ReRelation in;
    // The count is less than the 24 entries filled below, so entry 20 must not be stored: it reads
    // back 0, not 120.
    in.noOfEntries = 20;
    for (DWORD k = 0; k < 24; ++k)
        in.entries[k] = {k, 100 + k};
    idb.SetIsChanged(false);
    MarkLog();
    EXPECT_EQ(idb.SetSectorReRelation(&in), oms_kolm_result_ok);
    Kolm_Sector_ReRelation out;
    EXPECT_EQ(idb.GetSectorReRelation(&out), oms_kolm_result_ok);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    EXPECT_EQ(out.noOfEntries, 20u);
    for (DWORD k = 0; k < 20; ++k)
        EXPECT_EQ(out.entries[k].reInstance, 100 + k) << k;
    EXPECT_EQ(out.entries[20].reInstance, 0u); // past the count: as the element had it
    BYTE instance = 0;
    // Entry 19 is the last one counted, and its instance is 100 + 19 = 119.
    EXPECT_EQ(idb.GetReInstanceFromSectorReRelation(19, &instance), oms_kolm_result_ok);
    EXPECT_EQ(instance, 119);

    const Bytes before = ImageOf(idb);
    // One more than the 24 entries filled above. The refusal must come before any byte is written.
    in.noOfEntries = 25;
    EXPECT_EQ(idb.SetSectorReRelation(&in), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Trace message : Too much SECTOR RE Relation Info."));
    EXPECT_EQ(ImageOf(idb), before);
    ClearErrorStatus();

    // From 32:0 the gate passes, but the element comes only with 55:0.
    CDBH_IDB_Obj& older = Idle(oms_kolm_struct_rev_34_0);
    MarkLog();
    EXPECT_EQ(older.GetSectorReRelation(&out), oms_kolm_result_not_ok);
    EXPECT_EQ(older.GetReInstanceFromSectorReRelation(0, &instance), oms_kolm_result_not_ok);
    // The result alone would not tell a missing element from a failed gate. The absence of this
    // text shows that the gate was passed.
    EXPECT_EQ(ErrorLog().find("Require failed"), std::string::npos);
}

TEST_F(IdbUnitsSectorsTest, TheREG_ConfigurationRoundTripsWithinItsRoom)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    REG_ConfigurationType in;
    // The first group is left empty, so the round trip has to pass over a group without units to
    // reach the second.
    in.noOfGroups = 2;
    in.groups[0].noOfUnits = 0;
    in.groups[1].noOfUnits = 3;
    for (BYTE u = 0; u < 3; ++u)
        in.groups[1].units[u] = FuncId{FuncType(150 + u), BYTE(u + 1)};
    MarkLog();
    EXPECT_EQ(idb.SetKolm_REG_Configuration(&in), oms_kolm_result_ok);
    REG_ConfigurationType out;
    // A marker in the empty group: the getter fills in only the units that are counted, so it must
    // survive the read.
    out.groups[0].units[0] = FuncId{FuncType(77), 7};
    EXPECT_EQ(idb.GetKolm_REG_Configuration(&out), oms_kolm_result_ok);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(out.noOfGroups, 2u);
    EXPECT_EQ(out.groups[0].noOfUnits, 0u);
    EXPECT_EQ(out.groups[0].units[0], (FuncId{FuncType(77), 7}));
    ASSERT_EQ(out.groups[1].noOfUnits, 3u);
    // Unit index 2 was set to FuncType 150 + 2 with instance 2 + 1.
    EXPECT_EQ(out.groups[1].units[2], (FuncId{FuncType(152), 3}));

    const Bytes before = ImageOf(idb);
    // Each copy breaks one limit only, with 17 units in a group and then 7 groups. Starting again
    // from the valid record makes the group count alone responsible for the second refusal.
    REG_ConfigurationType tooMany = in;
    tooMany.groups[1].noOfUnits = 17;
    EXPECT_EQ(idb.SetKolm_REG_Configuration(&tooMany), oms_kolm_result_not_ok);
    tooMany = in;
    tooMany.noOfGroups = 7;
    EXPECT_EQ(idb.SetKolm_REG_Configuration(&tooMany), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);
    // The count is put directly into the element because the setter would refuse it. This way the
    // getter's own check is reached.
    idb.GetCDB()
        ->m_data.kolm_REG_Configuration->Bound()
        .data[DBH_REG_Configuration::Number_of_Entries.offset] = 9;
    MarkLog();
    EXPECT_EQ(idb.GetKolm_REG_Configuration(&out), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Trace message : Too much REG Configuration Info."));
    ClearErrorStatus();

    // 34:0 is just below the 35:0 gate of this element. Reader and writer each check the revision
    // and log a condition of their own, so the log is marked anew between them.
    CDBH_IDB_Obj& older = Idle(oms_kolm_struct_rev_34_0);
    MarkLog();
    EXPECT_EQ(older.GetKolm_REG_Configuration(&out), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : db_revision >= oms_kolm_struct_rev_35_0"));
    ClearErrorStatus();
    MarkLog();
    EXPECT_EQ(older.SetKolm_REG_Configuration(&in), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_35_0"));
}

} // namespace

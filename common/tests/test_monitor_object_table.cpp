/*
 * Checks the built-in catalogue of monitors, the lookups by id, display name, internal name and
 * path, the selection for a cabinet type, and the rows that tie monitors to objects. A kind
 * (nameType) has one help text and one or more name rows, for instance the PSU rows at ids 34 to
 * 47, and a row's internalId is its position. AddElement turns a kind or a path into object rows,
 * which the later queries match by id, object type and instance. The tests that change a table
 * build their own, so the global instance stays as loaded.
 */
#include "common/monitor_object_table.h"
#include "test_support/golden.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

MonitorNameType Type(int t)
{
    return static_cast<MonitorNameType>(t);
}

Velk_ObjectType Object(int t)
{
    return static_cast<Velk_ObjectType>(t);
}

CString NameOf(CMonitorObjectTable& table, int id)
{
    CString name;
    table.GetMonitorName(id, name);
    return name;
}

// Rows are searched in id order, so the result is the lowest id of the kind, or -1 if no row has
// it.
int FirstIdOfType(CMonitorObjectTable& table, int type)
{
    const auto& rows = *table.InternalNameList();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (rows[i].nameType == type)
            return rows[i].internalId;
    return -1;
}

} // namespace

TEST(MonitorObjectTableTest, CatalogueGivesEveryRowInOrder)
{
    CMonitorObjectTable table;
    ASSERT_EQ(table.TextList()->GetSize(), 233);
    ASSERT_EQ(table.InternalNameList()->GetSize(), 390);
    EXPECT_EQ(table.MonitorObjectList()->GetSize(), 0);
    for (INT_PTR i = 0; i < 390; ++i)
        EXPECT_EQ((*table.InternalNameList())[i].internalId, i);

    // Each kind has one text row, and its first name row never lies before that text row.
    const auto& texts = *table.TextList();
    for (INT_PTR t = 0; t < texts.GetSize(); ++t)
    {
        int count = 0;
        for (INT_PTR u = 0; u < texts.GetSize(); ++u)
            count += texts[u].nameType == texts[t].nameType;
        EXPECT_EQ(count, 1) << texts[t].nameType;
        // This also catches a kind without name rows, as its -1 is below any t.
        EXPECT_GE(FirstIdOfType(table, texts[t].nameType), t);
        EXPECT_FALSE(texts[t].description.IsEmpty());
        // Find returns -1 when the text is absent, so a "#1" placeholder left in a help text fails
        // here.
        EXPECT_LT(texts[t].description.Find("#1"), 0);
    }
    for (int unused : {44, 45, 234})
        EXPECT_EQ(FirstIdOfType(table, unused), -1);

    // The whole table, pinned.
    std::ostringstream dump;
    for (INT_PTR i = 0; i < 390; ++i)
    {
        const InternalNameStruct& row = (*table.InternalNameList())[i];
        // The bar before the line end makes trailing blanks visible, such as the one in "TF eATC
        // adjustment value ".
        dump << row.internalId << '\t' << row.nameType << '\t' << row.monitorPath.GetString() << '\t'
             << row.internalName.GetString() << '\t' << row.index1 << '\t' << row.index2 << '\t'
             << NameOf(table, row.internalId).GetString() << "|\n";
    }
    EXPECT_GOLDEN(dump.str(), "monitor_rows.txt");
}

TEST(MonitorObjectTableTest, IdsOfKindsAndExpansions)
{
    CMonitorObjectTable table;
    const struct
    {
        int type;
        // Ids do not follow the kind numbers: kind 51 starts at id 3, kind 24 only at 31.
        int firstId;
    } firsts[] = {{0, 0},    {51, 3},   {68, 15},  {24, 31},   {60, 34},
                  {41, 117}, {57, 205}, {96, 248}, {233, 388}, {235, 389}};
    for (const auto& f : firsts)
        EXPECT_EQ(FirstIdOfType(table, f.type), f.firstId) << f.type;

    const struct
    {
        int id;
        const char* path;
        const char* internalName;
        // Ids can be worked out from the first id of the kind: SDCCH1 on TS3 is 117 + 8 * 3 + 1 =
        // 142, and TCH_H1 on TS7 is 205 + 2 * 7 + 1 = 220. PSU numbers start at 0, the cabinet
        // sensors at 1.
        const char* displayName;
    } rows[] = {
        {31, "EPS/CLIMATE/CAB_TEMP_INT_1", "E11", "Cabinet Internal Temperature Sensor -1"},
        {32, "EPS/CLIMATE/CAB_TEMP_INT_2", "E12", "Cabinet Internal Temperature Sensor -2"},
        {34, "EC/POWERCTRL/PSU_0_INFO", "E20-0", "PSU-0 Information"},
        {47, "EC/POWERCTRL/PSU_13_INFO", "E20-13", "PSU-13 Information"},
        {117, "TFS/DCH/TS0/SDCCH0", "T4-00", "Supervision Value SDCCH0-TS0"},
        {142, "TFS/DCH/TS3/SDCCH1", "T4-31", "Supervision Value SDCCH1-TS3"},
        {220, "TFS/DCH/TS7/TCH_H1", "T5-71", "Supervision Value TCH_H1-TS7"},
        {21, "RTS/TU/PCM_REFA/MEAS/FI_ERR", "R42-A", "Phase Diff Error. PCM_A"},
        {261, "CREC/RX/MEAS/TMA_CM0/TMA3CUR", "R57-03", "TMA 3 current"},
        {292, "RTS/TU/EATC_ADJUSTMENT/ADJUSTMENT_VALUE", "R78", "TF eATC adjustment value "},
        {364, "RTS/TU/NGS/PORTA/NODE_PRIORITY", "", "NGS NodePriority PortA"},
        {1, "OMS/EXTAL/STATUS", "OMS/EXTAL/STATUS", "External Alarm Status"},
    };
    for (const auto& r : rows)
    {
        // Preset to "?" so that the empty internal name of row 364 must have been written by the
        // call.
        CString path = "?", name = "?";
        table.GetMonitorInternalName(r.id, path, name);
        EXPECT_STREQ(path, r.path) << r.id;
        EXPECT_STREQ(name, r.internalName) << r.id;
        EXPECT_STREQ(NameOf(table, r.id), r.displayName) << r.id;
    }

    CString help;
    table.GetMonitorDescription(0, help);
    EXPECT_STREQ(help, "The channel combination is reported per TS.");
    table.GetMonitorDescription(FirstIdOfType(table, 209), help);
    EXPECT_STREQ(
        help, "This monitor displays the configured syncNodePriority of the remote node connected to PortA.");
    // An id no row carries answers for kind 0.
    EXPECT_STREQ(NameOf(table, 5000), "TS Channel Comb");
    CString kept = "kept";
    CString path = "kept";
    // Unlike the display name, the path has no fallback: an unknown id leaves the argument as it
    // was.
    table.GetMonitorInternalName(5000, path);
    EXPECT_STREQ(path, "kept");
    // A MonitorNameType is taken as a kind, not as an id, so 60 leads to the first row of that
    // kind, id 34.
    table.GetMonitorInternalName(Type(60), path);
    EXPECT_STREQ(path, "EC/POWERCTRL/PSU_0_INFO");
}

TEST(MonitorObjectTableTest, LookupsByNameAndPath)
{
    CMonitorObjectTable table;
    // Display names: numbers are ignored, so any instance finds the first row of its kind.
    EXPECT_EQ(table.GetMonitorId(NameOf(table, 117 + 8 * 3 + 5)), 117);
    EXPECT_EQ(table.GetMonitorId("PSU-7 Information"), 34);
    // Row 261 has exactly this display name, yet the older row 224, "TMA 0 current", matches
    // first. A display name therefore need not lead back to its own row.
    EXPECT_EQ(table.GetMonitorId("TMA 3 current"), 224);
    EXPECT_EQ(table.GetMonitorId("No such monitor"), -1);
    EXPECT_EQ(table.GetMonitorId("IDL2 Slave ref "), 293);
    // The trailing blank is part of the name and must be given.
    EXPECT_EQ(table.GetMonitorId("IDL2 Slave ref"), -1);

    EXPECT_EQ(table.GetInternalIdFromInternalName("CREC/ANT/TMA_CURRENT_VOLTAGE"), 15);
    // Internal names are compared whole and with their numbers, so "T13" passes over "T13-0" at
    // the lower id 109.
    EXPECT_EQ(table.GetInternalIdFromInternalName("T13"), 248);
    EXPECT_EQ(table.GetInternalIdFromInternalName("T13-0"), 109);
    EXPECT_EQ(table.GetInternalIdFromInternalName("R87"), 389);
    // A miss returns 0, which is also the id of a real row. MonitorExists is what tells the two
    // apart.
    EXPECT_EQ(table.GetInternalIdFromInternalName("nothing"), 0);
    EXPECT_FALSE(table.MonitorExists("nothing"));
    EXPECT_TRUE(table.MonitorExists("")); // some rows have no internal name
    EXPECT_TRUE(table.MonitorExists("RTS/RX/C/DIV"));
}

TEST(MonitorObjectTableTest, CabinetThirtyFourLeavesOutItsMonitors)
{
    CMonitorObjectTable table;
    CArray<int, int> ids;
    table.GetAllInternalIDs(ids, static_cast<CabinetType>(34));
    EXPECT_EQ(ids.GetSize(), 344);
    // The second call must replace the list; appending would give 688 ids.
    table.GetAllInternalIDs(ids, static_cast<CabinetType>(34));
    EXPECT_EQ(ids.GetSize(), 344);
    auto has = [&](int id)
    {
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            if (ids[i] == id)
                return true;
        return false;
    };
    for (int id = 84; id <= 91; ++id) // "R2-#1"
        EXPECT_FALSE(has(id)) << id;
    for (int id = 76; id <= 83; ++id) // "R13-#1" stays
        EXPECT_TRUE(has(id)) << id;
    EXPECT_FALSE(has(188)); // ESB distribution
    EXPECT_TRUE(has(248));

    CArray<int, int> all;
    table.GetAllInternalIDs(all, static_cast<CabinetType>(1));
    // Cabinet type 1 leaves nothing out, while type 34 lacks 390 - 344 = 46 rows.
    EXPECT_EQ(all.GetSize(), 390);
}

TEST(MonitorObjectTableTest, ObjectRowsBindMonitorsToObjects)
{
    CMonitorObjectTable table;
    CArray<int, int> ids;
    EXPECT_EQ(table.GetMonitorsForRU(Object(7), 0, ids), 0);

    table.AddElement(Type(34), Object(7), 2, FuncType(5), 1);    // eight rows
    table.AddElement(Type(60), Object(9), 0, FuncType(6), 3, 3); // the row with index1 3 only
    table.AddElement("RTS/RX/C/DIV", Object(7), 2, FuncType(5), -1);
    table.AddElement("no such path", Object(7), 2, FuncType(5), -1);
    // Eight rows of kind 34, one of kind 60 and one found by path make 10; the unknown path adds
    // nothing. The row at position 8 is id 34 + 3 = 37.
    ASSERT_EQ(table.MonitorObjectList()->GetSize(), 10);
    EXPECT_EQ((*table.MonitorObjectList())[8].internalId, 37);

    EXPECT_EQ(table.GetMonitorsForRU(Object(7), 2, ids), 9);
    EXPECT_EQ(ids[0], 68);
    EXPECT_EQ(ids[8], 2);
    EXPECT_EQ(table.GetRU_Type(37, Object(9), 0), 6);
    EXPECT_EQ(table.GetRuInstance(37, Object(9), 0), 3);
    // Without a matching object row the returned type is 0.
    EXPECT_EQ(table.GetRU_Type(37, Object(9), 1), 0);
    EXPECT_EQ(table.GetRuInstance(2, Object(7), 2), -1);

    // 99 is a marker. GetRUs reports a miss only by leaving both outputs alone, so a caller has to
    // set them beforehand.
    FuncType ruType = FuncType(99);
    int ruInstance = 99;
    table.GetRUs("E20-3", Object(9), 0, ruType, ruInstance);
    EXPECT_EQ(ruType, 6);
    EXPECT_EQ(ruInstance, 3);
    ruType = FuncType(99);
    table.GetRUs("E20-3", Object(9), 1, ruType, ruInstance);
    EXPECT_EQ(ruType, 99);

    table.AddElement(Type(2), Object(8), 4, FuncType(0), -1);
    int id = 2;
    CArray<Velk_ObjectId, const Velk_ObjectId&> objects;
    // One monitor may belong to several objects. Id 2 now has object 7 instance 2 and object 8
    // instance 4, listed in the order they were added.
    table.GetVelkObjectsForInternalID(id, objects);
    ASSERT_EQ(objects.GetSize(), 2);
    EXPECT_EQ(objects[1].objectType, 8);
    EXPECT_EQ(objects[1].instance, 4);

    // Keeping only the diversity monitor removes one object row for each other name row that has one.
    CStringArray keep;
    keep.Add("RTS/RX/C/DIV");
    table.KeepThese(keep);
    // There were 11 rows: eight of kind 34, one for id 37 and two for id 2. The nine ids not kept
    // lose one row each, which leaves the two of id 2.
    EXPECT_EQ(table.MonitorObjectList()->GetSize(), 2);
    table.KeepThese(CStringArray());
    // With nothing kept, id 2 loses one of its two rows; the other remains.
    EXPECT_EQ(table.MonitorObjectList()->GetSize(), 1);
    table.ClearMonitorObjectList();
    EXPECT_EQ(table.MonitorObjectList()->GetSize(), 0);
}

TEST(MonitorObjectTableTest, TmaNamesFollowTheCmFlag)
{
    CMonitorObjectTable table;
    const auto before = NameOf(table, 261);
    table.UpdateTMA_CM_Names(false);
    EXPECT_STREQ(NameOf(table, 261), before);
    EXPECT_STREQ(before, "TMA 3 current");

    table.UpdateTMA_CM_Names(true);
    // The ids checked here fit runs of six, TMA 0 to 5: currents from 258 and voltages from 264
    // for CM 0, then 270 and 276 for CM 1. So 276 + 5 = 281 is the CM 1 voltage of TMA 5.
    EXPECT_STREQ(NameOf(table, 258), "TMA 0 CM 0 current");
    EXPECT_STREQ(NameOf(table, 269), "TMA 5 CM 0 voltage");
    EXPECT_STREQ(NameOf(table, 272), "TMA 2 CM 1 current");
    EXPECT_STREQ(NameOf(table, 281), "TMA 5 CM 1 voltage");
    EXPECT_STREQ(NameOf(table, 224), "TMA 0 current"); // the older TMA monitors keep their names
    // Setting the flag again must not insert the CM part a second time, and clearing it must take
    // the part out.
    table.UpdateTMA_CM_Names(true);
    EXPECT_STREQ(NameOf(table, 281), "TMA 5 CM 1 voltage");
    table.UpdateTMA_CM_Names(false);
    EXPECT_STREQ(NameOf(table, 281), "TMA 5 voltage");

    // The global instance is built at load.
    EXPECT_EQ(g_monitorObjectTable.InternalNameList()->GetSize(), 390);
}

// The object kinds the monitor table is keyed by, against the numbers the objects are built with: a
// kind bound to the wrong number would file one object's monitors under another.
TEST(MonitorObjectTableTest, ObjectKindCodes)
{
    const struct
    {
        Velk_ObjectType name;
        // The codes have gaps, for instance from 1 to 4, so they are compared one by one.
        int code;
    } rows[] = {
        {votNone, -1}, {votDXU, 0},    {votTRU, 1},           {votStation, 4}, {votAlarmInlets, 5},
        {votCDU, 8},   {votALNA_A, 9}, {votTransmission, 15}, {votECU, 16},    {votCU, 17},
        {votBDM, 27},  {votPDU, 30},   {votSU, 34},
    };
    for (const auto& row : rows)
        EXPECT_EQ(static_cast<int>(row.name), row.code);
}

// Unit names, type codes, logical ids, cabinet entries, the cabinet type and the four-PCM check, on
// whole images with the units' type elements and the cabinet entries written as each case needs.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_relations.h"
#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/kolm.h"

#include "test_support/idb_builder.h"

#include <cstring>
#include <functional>
#include <string>

namespace
{

using namespace idb_builder;

constexpr FuncType kDX = FuncType(0);
constexpr FuncType kRUS = FuncType(151);
constexpr FuncType kCabinet = FuncType(7);

const char kIdleOrReading[] =
    "Require failed : (m_state.idb_State == idle) || (m_state.idb_State == read_Kolm)";

class IdbUnitsNamesTest : public IdbTest
{
protected:
    // Sets the number of cabinet entries and the four bytes of one of them.
    static void SetCabinet(CDBH_IDB_Obj& idb, BYTE entries, BYTE n, const BYTE info[4])
    {
        DBH_Extent& e = idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound();
        ASSERT_TRUE(e.SetValue(DBH_ConfigId_3_0::Number_of_Entries.offset, 1, entries));
        ASSERT_TRUE(e.Write(4 + 4 * n, 4, info));
    }

    static std::string Name(CDBH_IDB_Obj& idb, FuncType unit, BYTE instance, BYTE sector = 0xFF)
    {
        char name[13] = {};
        idb.GetRU_Name(unit, instance, name, sector);
        return name;
    }

    static std::string LogicalId(CDBH_IDB_Obj& idb, FuncType unit, BYTE instance, BYTE port)
    {
        char text[25] = {};
        idb.GetLogicalId(unit, instance, port, text);
        return text;
    }
};

// A station of a cabinet sub unit (its name makes the cabinet type), the central main unit and a radio
// unit named "RUS".
TEST_F(IdbUnitsNamesTest, TheGenericRadioNameTakesTheModelOfTheCabinet)
{
    struct Case
    {
        const char* cabinetName;
        BYTE dxRU_Type;
        const char* expected;
    };
    const Case cases[] = {
        {"Kolm Koru", 1, "Tesk_01     "}, // 57
        {"Kolm Lafe", 1, "Tesk_01     "}, // 51
        {"Kolm Kusi", 1, "Tesk_01     "}, // 63
        {"Kolm Kevo", 0, "RUS_ka      "}, // 49 turns 50
        {"Kolm Kevo", 1, "RUS_ka      "}, // 49 turns 53
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cabinetName);
        CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, kDX, 0},
                                                            {dbh_MainFunction, 2, kRUS, 0},
                                                            {dbh_SubFunction, 1, ftCABINET_SUB, 0}});
        SetType(idb, dbh_MainFunction, 1, "DXU", c.dxRU_Type);
        SetType(idb, dbh_MainFunction, 2, "RUS");
        SetType(idb, dbh_SubFunction, 1, c.cabinetName);
        MarkLog();
        EXPECT_EQ(Name(idb, kRUS, 0), c.expected);
        EXPECT_EQ(ErrorLog(), "");
        idb.ClearIDB(); // the storage holds two images
    }
}

TEST_F(IdbUnitsNamesTest, NamesAreCopiedWithTheirBlanksAndOnlyMainUnitsFrom3_0AreCorrected)
{
    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_2_1, {{dbh_MainFunction, 2, kRUS, 0}});
    SetType(old, dbh_MainFunction, 2, "RUS");
    EXPECT_EQ(Name(old, kRUS, 0), "RUS         ");

    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0,
                             {{dbh_SubFunction, 1, ftCABINET_SUB, 0}, {dbh_PassiveFunction, 1, kCabinet, 3}});
    SetType(idb, dbh_SubFunction, 1, "Kolm Koru");
    SetType(idb, dbh_PassiveFunction, 1, "CAB");
    MarkLog();
    EXPECT_EQ(Name(idb, ftCABINET_SUB, 0), "Kolm Koru   ");
    EXPECT_EQ(Name(idb, kCabinet, 3), "CAB         ");
    EXPECT_EQ(Name(idb, ftPseudoUnit, 0), "IFB");
    BYTE type = 0;
    idb.GetRU_Type(ftCABINET_SUB, 0, &type);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(ErrorLog(), "");

    // A type no row names and no unit DB holds.
    MarkLog();
    EXPECT_EQ(Name(idb, FuncType(84), 0), "");
    EXPECT_TRUE(LogHas("Illegal Functype"));
}

TEST_F(IdbUnitsNamesTest, ARadioUnitOfASectorIsNamedAfterTheInstanceTheRelationGives)
{
    CDBH_IDB_Obj& idb =
        Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 2, kRUS, 0}, {dbh_MainFunction, 3, kRUS, 4}});
    SetType(idb, dbh_MainFunction, 2, "RU_ZERO");
    SetType(idb, dbh_MainFunction, 3, "RU_FOUR");
    DBH_Extent& relation = idb.GetCDB()->m_data.kolm_SECTOR_RE_Relation->Bound();
    const BYTE entries[] = {2, 1, 9, 2, 4}; // count 2: sector 1 -> 9, sector 2 -> 4
    ASSERT_TRUE(relation.Write(DBH_SectorRE_Relation::Number_of_Entries.offset, 5, entries));
    MarkLog();
    EXPECT_EQ(Name(idb, kRUS, 0, 2), "RU_FOUR     ");
    // No entry for the sector: the instance given.
    EXPECT_EQ(Name(idb, kRUS, 0, 0xFF), "RU_ZERO     ");
    BYTE instance = 33;
    EXPECT_EQ(idb.GetReInstanceFromSectorReRelation(0xFF, &instance), oms_kolm_result_not_ok);
    EXPECT_EQ(instance, 33);
    EXPECT_EQ(ErrorLog(), "");
    // A count past the 24 entries of the element reads only what fits.
    relation.SetValue(DBH_SectorRE_Relation::Number_of_Entries.offset, 1, 200);
    MarkLog();
    EXPECT_EQ(idb.GetReInstanceFromSectorReRelation(77, &instance), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Too much SECTOR RE Relation Info."));
}

TEST_F(IdbUnitsNamesTest, LogicalIdsTakeThePrefixOfTheirRow)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 2, kRUS, 0},
                                                        {dbh_PassiveFunction, 1, kCabinet, 0},
                                                        {dbh_PassiveFunction, 2, kCabinet, 1},
                                                        {dbh_PassiveFunction, 3, kCabinet, 2},
                                                        {dbh_CableFunction, 1, FuncType(121), 0},
                                                        {dbh_CableFunction, 2, FuncType(129), 0}});
    SetType(idb, dbh_MainFunction, 2, "TESK");
    SetType(idb, dbh_PassiveFunction, 1, "KOLM_Gexo");
    SetType(idb, dbh_PassiveFunction, 2, "KOLM_Jabo");
    SetType(idb, dbh_PassiveFunction, 3, "ABCDEFGHIJKL");
    SetType(idb, dbh_CableFunction, 1, "CABLE");
    SetType(idb, dbh_CableFunction, 2, "");
    const BYTE ownClimate[4] = {33, 0, 15, 0};
    const BYTE otherClimate[4] = {38, 0, 3, 0};
    SetCabinet(idb, 2, 0, ownClimate);
    SetCabinet(idb, 2, 1, otherClimate);
    MarkLog();
    EXPECT_EQ(LogicalId(idb, FuncType(121), 0, 2), "CDU_SPLITTER_RXA 2");
    EXPECT_EQ(LogicalId(idb, FuncType(129), 0, 0), "SPLITTER_CXU_RXB 0");
    EXPECT_EQ(LogicalId(idb, kCabinet, 0, 1), "KOLM_Fazo 1");
    EXPECT_EQ(LogicalId(idb, kCabinet, 1, 1), "KOLM_Jabo 1");
    EXPECT_EQ(LogicalId(idb, kRUS, 0, 7), "RUS 7");
    EXPECT_EQ(LogicalId(idb, kCabinet, 2, 255), "ABCDEFGHIJKL 255");
    EXPECT_EQ(ErrorLog(), "");
    // A unit that is not marked.
    MarkLog();
    EXPECT_EQ(LogicalId(idb, kCabinet, 9, 1), "");
    EXPECT_TRUE(LogHas("Require failed : (IsExpected( unit, instance)) || (IsPrepared( unit, instance))"));
}

// A cabinet named as the station or the IDB's text format (in capitals) names it: with its own climate
// system the Gexo and Jabo cabinets are the Fazo and Hupe models, whatever the name's case.
TEST_F(IdbUnitsNamesTest, TheOwnClimateCabinetNamesMatchWhateverTheirCase)
{
    struct Case
    {
        const char* name;
        BYTE climateSystem;
        const char* logicalId;
        CabinetType type;
    };
    const Case cases[] = {
        {"KOLM_Gexo", 15, "KOLM_Fazo 0", ctFazo}, {"KOLM_GEXO", 15, "KOLM_Fazo 0", ctFazo},
        {"kolm_gexo", 15, "KOLM_Fazo 0", ctFazo}, {"KOLM_GEXO", 3, "KOLM_GEXO 0", ctGexo},
        {"KOLM_JABO", 15, "KOLM_Hupe 0", ctHupe}, {"KOLM_Jabo", 15, "KOLM_Hupe 0", ctHupe},
        {"KOLM_JABO", 3, "KOLM_JABO 0", ctJabo},  {"KOLM_GEXO_V2", 15, "KOLM_GEXO_V2 0", ctGexoV2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.climateSystem));
        CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {{dbh_PassiveFunction, 1, kCabinet, 0}});
        SetType(idb, dbh_PassiveFunction, 1, c.name);
        const BYTE info[4] = {33, 0, c.climateSystem, 0};
        SetCabinet(idb, 1, 0, info);
        MarkLog();
        EXPECT_EQ(LogicalId(idb, kCabinet, 0, 0), c.logicalId);
        EXPECT_EQ(idb.GetCabinetType(0), c.type);
        EXPECT_EQ(ErrorLog(), "");
        idb.ClearIDB();
    }
}

TEST_F(IdbUnitsNamesTest, TheCabinetTypeFollowsTheCabinetUnitsAndTheVariantTable)
{
    struct Case
    {
        const char* label;
        FuncType unit; // the cabinet sub unit or the cabinet
        const char* name;
        BYTE infoType; // "Kolm Cabinet Type" of entry 0
        BYTE dxRU_Type;
        CabinetType expected;
    };
    const Case cases[] = {
        {"GI text", ftCABINET_SUB, "Kolm Lafe", 0, 1, CabinetType(51)},
        {"SUP", ftCABINET_SUB, "SUP", 0, 1, CabinetType(51)},
        {"model after the blank", ftCABINET_SUB, "Kolm Kusi X", 0, 1, CabinetType(63)},
        {"unknown", ftCABINET_SUB, "Kolm Xyzw", 0, 1, ctUnknown},
        {"no blank", ftCABINET_SUB, "", 0, 1, ctUnknown},
        {"CABINET", kCabinet, "CABINET", 57, 1, CabinetType(57)},
        {"MBU", kCabinet, "MBU", 61, 0, CabinetType(62)},
        {"unknown code", kCabinet, "CABINET", 200, 1, ctUnknown},
        {"cabinet by GI text", kCabinet, "Kolm Koru", 0, 1, CabinetType(57)},
        {"48 without RU type", ftCABINET_SUB, "Kolm Joka", 0, 0, CabinetType(55)},
        {"48 with RU type", ftCABINET_SUB, "Kolm Joka", 0, 1, CabinetType(48)},
        {"49 without RU type", ftCABINET_SUB, "Kolm Kevo", 0, 0, CabinetType(50)},
        {"49 with RU type", ftCABINET_SUB, "Kolm Kevo", 0, 1, CabinetType(53)},
        {"61 without RU type", ftCABINET_SUB, "Kolm Jufe", 0, 0, CabinetType(62)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const int kind = c.unit == kCabinet ? dbh_PassiveFunction : dbh_SubFunction;
        CDBH_IDB_Obj& idb =
            Idle(oms_kolm_struct_rev_30_0, {{dbh_MainFunction, 1, kDX, 0}, {kind, 1, c.unit, 0}});
        SetType(idb, dbh_MainFunction, 1, "DXU", c.dxRU_Type);
        SetType(idb, kind, 1, c.name);
        const BYTE info[4] = {c.infoType, 0, 0, 0};
        SetCabinet(idb, 1, 0, info);
        MarkLog();
        EXPECT_EQ(idb.GetCabinetType(0), c.expected);
        EXPECT_EQ(ErrorLog(), "");
        idb.ClearIDB();
    }
    CDBH_IDB_Obj& none = Idle(oms_kolm_struct_rev_30_0, {{dbh_PassiveFunction, 1, kCabinet, 1}});
    EXPECT_EQ(none.GetCabinetType(0), ctUnknown);
}

// The type worked out is kept for the questions after it; a change after the first answer to the
// cabinet unit's name, to the cabinet entry or to the main unit's RU type is seen by the next one.
TEST_F(IdbUnitsNamesTest, TheCabinetTypeIsWorkedOutAgainAfterAChangeToWhatItIsReadFrom)
{
    struct Case
    {
        const char* label;
        FuncType unit;
        const char* name;
        BYTE infoType;
        CabinetType before;
        std::function<void(CDBH_IDB_Obj&)> change;
        CabinetType after;
    };
    const BYTE unknownCode[4] = {200, 0, 0, 0};
    const Case cases[] = {
        {"the sub unit's name", ftCABINET_SUB, "Kolm Lafe", 0, CabinetType(51),
         [](CDBH_IDB_Obj& idb) { SetType(idb, dbh_SubFunction, 1, "Kolm Koru"); }, CabinetType(57)},
        {"the cabinet entry", kCabinet, "CABINET", 57, CabinetType(57),
         [&](CDBH_IDB_Obj& idb) { SetCabinet(idb, 1, 0, unknownCode); }, ctUnknown},
        {"the main unit's RU type", ftCABINET_SUB, "Kolm Joka", 0, CabinetType(48),
         [](CDBH_IDB_Obj& idb) { SetType(idb, dbh_MainFunction, 1, "DXU", 0); }, CabinetType(55)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const int kind = c.unit == kCabinet ? dbh_PassiveFunction : dbh_SubFunction;
        CDBH_IDB_Obj& idb =
            Idle(oms_kolm_struct_rev_30_0, {{dbh_MainFunction, 1, kDX, 0}, {kind, 1, c.unit, 0}});
        SetType(idb, dbh_MainFunction, 1, "DXU", 1);
        SetType(idb, kind, 1, c.name);
        const BYTE info[4] = {c.infoType, 0, 0, 0};
        SetCabinet(idb, 1, 0, info);
        MarkLog();
        EXPECT_EQ(idb.GetCabinetType(0), c.before);
        EXPECT_EQ(idb.GetCabinetType(0), c.before);
        c.change(idb);
        EXPECT_EQ(idb.GetCabinetType(0), c.after);
        EXPECT_EQ(ErrorLog(), "");
        idb.ClearIDB();
    }
}

// The station's cabinet name, asked inside a frame as an export asks it, is kept for the questions
// after it; each step changes in place what it is read from, and the next answers see the change.
TEST_F(IdbUnitsNamesTest, TheCabinetNameFollowsTheCabinetUnitsMarksAndNames)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, kDX, 0},
                                                        {dbh_SubFunction, 1, ftCABINET_SUB, 0},
                                                        {dbh_PassiveFunction, 1, kCabinet, 0}});
    SetType(idb, dbh_SubFunction, 1, "SUBCAB");
    SetType(idb, dbh_PassiveFunction, 1, "CAB");
    const auto cabinetName = [](CDBH_IDB_Obj& of)
    {
        VELK_TRACE_FUNCTION("cabinetName()");
        char name[13] = "x";
        of.GetCabinetRU_Name(name);
        VELK_RETURN(std::string(VELK_FAILED() ? "failed" : name));
    };
    // Each mark in every copy of the lists that holds it.
    const auto mark = [&](int kind, char letter)
    {
        for (const Generation g : {genBase, gen28_0, gen47_0, gen55_0})
            if (const size_t at = m_built.EntryOffset(g, kind, 1))
                const_cast<BYTE*>(idb.GetImage())[at] = BYTE(letter);
    };
    struct Step
    {
        const char* label;
        std::function<void()> change;
        const char* expected;
    };
    const Step steps[] = {
        {"as loaded", [] {}, "SUBCAB      "},
        {"the sub unit renamed", [&] { SetType(idb, dbh_SubFunction, 1, "RENAMED"); }, "RENAMED     "},
        {"the sub unit unmarked", [&] { mark(dbh_SubFunction, 'N'); }, "CAB         "},
        {"the cabinet unit renamed", [&] { SetType(idb, dbh_PassiveFunction, 1, "CAB2"); }, "CAB2        "},
        {"the cabinet unit prepared only", [&] { mark(dbh_PassiveFunction, 'P'); }, ""},
        {"the sub unit expected again", [&] { mark(dbh_SubFunction, 'E'); }, "RENAMED     "},
    };
    MarkLog();
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.label);
        step.change();
        EXPECT_EQ(cabinetName(idb), step.expected);
        EXPECT_EQ(cabinetName(idb), step.expected);
    }
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(IdbUnitsNamesTest, BeforeRevision3_0TheConfigurationNameNamesTheModel)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_2_1, {});
    DBH_Extent& conf = idb.GetCDB()->m_data.kolm_Config_Id->Bound();
    auto write = [&](const DBH_FieldRow& field, const char* text)
    {
        std::string padded(text);
        padded.resize(field.width, ' ');
        ASSERT_TRUE(conf.Write(field.offset, field.width, reinterpret_cast<const BYTE*>(padded.data())));
    };
    // The cabinet configuration names another model: the configuration name decides.
    write(DBH_ConfigId::Kolm_Config_Name, "Site Feso");
    write(DBH_ConfigId::Kolm_Cabinet_Conf, "XX-Bira");
    MarkLog();
    EXPECT_EQ(idb.GetCabinetType(0), ctFeso);
    EXPECT_EQ(ErrorLog(), "");
    write(DBH_ConfigId::Kolm_Config_Name, "XX-Goba-Bolu"); // Bolu is searched before Goba
    EXPECT_EQ(idb.GetCabinetType(0), CabinetType(3));
    // No model word in the name: unknown, and the complaint quotes the cabinet configuration.
    write(DBH_ConfigId::Kolm_Config_Name, "NOTHING KNOWN");
    MarkLog();
    EXPECT_EQ(idb.GetCabinetType(0), ctUnknown);
    EXPECT_TRUE(LogHas("Trace message : Unknown Cabinet Type: 'XX-Bira'"));
}

TEST_F(IdbUnitsNamesTest, CabinetEntriesAreReadAndWrittenOnlyInsideTheirCount)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {});
    const BYTE entry1[4] = {57, 2, 3, 4};
    SetCabinet(idb, 2, 1, entry1);
    MarkLog();
    OMS_kolm_cabinet_info_3_0_type info;
    idb.GetCabinetInfo_3_0(1, &info);
    EXPECT_EQ(info.cabinetType, 57);
    EXPECT_EQ(info.cabinetVariant, 2);
    EXPECT_EQ(info.climateSystem, 3);
    EXPECT_EQ(info.powerSystem, 4);
    EXPECT_EQ(ErrorLog(), "");

    // The same bytes: nothing changes, not even the flag; one byte more: written and flagged.
    idb.SetIsChanged(false);
    idb.SetCabinetInfo_3_0(1, &info);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    info.powerSystem = 9;
    idb.SetCabinetInfo_3_0(1, &info);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    const BYTE* bytes = idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound().data;
    EXPECT_EQ(bytes[4 + 4 + 3], 9);

    // The number equal to the count names no entry; neither does one past the six of the element
    // whatever the stored count says.
    const Bytes before = ImageOf(idb);
    for (const auto& [entries, n] : {std::pair<BYTE, BYTE>{2, 2}, {2, 3}, {9, 6}})
    {
        SCOPED_TRACE(int(n));
        idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound().SetValue(3, 1, entries);
        OMS_kolm_cabinet_info_3_0_type untouched{1, 1, 1, 1};
        MarkLog();
        idb.GetCabinetInfo_3_0(n, &untouched);
        EXPECT_TRUE(LogHas("Check failed : cabinet_no <= tmp"));
        EXPECT_EQ(untouched.cabinetType, 1);
        ClearErrorStatus();
        idb.SetIsChanged(false);
        idb.SetCabinetInfo_3_0(n, &info);
        EXPECT_EQ(idb.DBH_IsChanged(), 0u);
        ClearErrorStatus();
    }
    idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound().SetValue(3, 1, 2);
    EXPECT_EQ(ImageOf(idb), before);

    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_2_1, {});
    MarkLog();
    old.GetCabinetInfo_3_0(0, &info);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_3_0"));
    ClearErrorStatus();
    CDBH_IDB_Obj& none = NewIdb();
    MarkLog();
    none.GetCabinetInfo_3_0(0, &info);
    EXPECT_TRUE(LogHas(kIdleOrReading));
}

TEST_F(IdbUnitsNamesTest, FourPCM_LinesNeedRevision10_0AndACabinetThatTakesThem)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        const char* cabinetName;
        bool expected;
    };
    const Case cases[] = {
        {oms_kolm_struct_rev_55_0, "Kolm Koru", true},
        {oms_kolm_struct_rev_9_9, "Kolm Koru", false},
        {oms_kolm_struct_rev_55_0, "Kolm_Hodu", false},
        {oms_kolm_struct_rev_55_0, "Kolm_Doka", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cabinetName);
        CDBH_IDB_Obj& idb =
            Idle(c.rev, {{dbh_MainFunction, 1, kDX, 0}, {dbh_SubFunction, 1, ftCABINET_SUB, 0}});
        SetType(idb, dbh_MainFunction, 1, "DXU");
        SetType(idb, dbh_SubFunction, 1, c.cabinetName);
        MarkLog();
        EXPECT_EQ(idb.IsKolm_4_PCM_Capable(), c.expected);
        EXPECT_EQ(ErrorLog(), "");
        idb.ClearIDB();
    }
}

} // namespace

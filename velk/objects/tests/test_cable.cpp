// The cable base on the real kolm: the connection list from the dependency ways of IDBs in memory, the
// naming rules of both ends on small chains, the fixed connections of some radio configurations, and
// the information texts.
#include "chain_station.h"
#include "current_config_station.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/radio_objects.h"

#include <string>
#include <tuple>
#include <vector>

namespace
{

using objects_test::CableTest;
using objects_test::Fn;

// The fixed rows by configuration type, cabinet type, cable, instance and 4-way diversity, and their
// near misses: another cabinet type for 8 and 9, another instance, no row for other types.
TEST(CableFixedConnections, RowsAndNearMisses)
{
    struct Case
    {
        int config, cabinet, cable, instance;
        bool rx4;
        const char* expected; // "" for no row
    };
    const Case cases[] = {
        {1, 9, 27, 1, false, "Cabinet 1|A2/A2|ASU 1|Ant.S5/1"},
        {1, 40, 27, 1, true, "Cabinet 1|A2/A2|ASU 1|Ant.S5/1"},
        {1, 9, 27, 2, false, "EXTERNAL_CDU|TX/RX1/44|Cabinet 1|A5/A5"},
        {1, 9, 43, 0, false, "CDU 0|TX/RX1/44|Cabinet 0|A1/A1"},
        {1, 9, 27, 0, false, ""},
        {2, 9, 28, 1, false, "Cabinet 1|A6/A6|ASU 1|Ant.S1/1"},
        {2, 9, 28, 2, false, "EXTERNAL_CDU|TX/RX1/44|Cabinet 1|A1/A1"},
        {2, 9, 27, 1, false, ""},
        {3, 9, 27, 0, false, "CDU 0|TX/RX2/44|Cabinet 0|A2/A2"},
        {3, 9, 27, 1, false, "EXTERNAL_CDU|TX/RX1/44|Cabinet 1|A5/A5"},
        {3, 9, 27, 2, false, "Cabinet 1|A2/A2|ASU 1|Ant.S5/1"},
        {3, 9, 43, 0, false, "CDU 0|TX/RX1/44|Cabinet 0|A1/A1"},
        {4, 9, 28, 0, false, "CDU 0|RX/48|Cabinet 0|A6/A6"},
        {4, 9, 28, 1, false, "EXTERNAL_CDU|TX/RX1/44|Cabinet 1|A1/A1"},
        {4, 9, 28, 2, false, "Cabinet 1|A6/A6|ASU 1|Ant.S5/1"},
        {4, 9, 42, 0, false, "CDU 0|TX/RX1/44|Cabinet 0|A1/A1"},
        {4, 9, 42, 1, false, ""},
        {8, 40, 128, 1, true, "Cabinet 0|A4/A4|Cabinet 1|A2/A2"},
        {8, 40, 128, 1, false, "Cabinet 0|A5/A5|Cabinet 1|A2/A2"},
        {8, 40, 129, 0, true, "Cabinet 0|A3/A3|Cabinet 1|A1/A1"},
        {8, 40, 129, 0, false, ""},
        {8, 40, 27, 1, false, "Cabinet 1|A2/A2|SPLITTER 1|OUT 5b/168"},
        {8, 40, 27, 5, true, "Cabinet 1|A2/A2|SPLITTER 1|OUT 5b/168"},
        {8, 40, 27, 0, true, "CXU 1|RX2/CDU1/100|Cabinet 0|A4/A4"},
        {8, 40, 27, 0, false, "CXU 0|RX2/CDU1/100|Cabinet 0|A5/A5"},
        {8, 40, 28, 3, false, "Cabinet 1|A1/A1|SPLITTER 1|OUT 6b/170"},
        {8, 40, 28, 0, true, "CXU 1|RX1/CDU1/99|Cabinet 0|A3/A3"},
        {8, 40, 28, 0, false, "CXU 1|RX1/CDU1/99|Cabinet 0|A3/A3"},
        {8, 41, 27, 0, false, ""},
        {9, 40, 128, 0, true, "Cabinet 0|A4/A4|Cabinet 1|A5/A5"},
        {9, 40, 128, 0, false, ""},
        {9, 40, 129, 1, true, "Cabinet 0|A3/A3|Cabinet 1|A6/A6"},
        {9, 40, 129, 1, false, "Cabinet 0|A5/A5|Cabinet 1|A5/A5"},
        {9, 40, 27, 2, true, "Cabinet 1|A5/A5|SPLITTER 1|OUT 1b/160"},
        {9, 40, 27, 2, false, "Cabinet 1|A2/A2|SPLITTER 1|OUT 5b/168"},
        {9, 40, 27, 0, true, "CXU 1|RX2/CDU3/104|Cabinet 0|A4/A4"},
        {9, 40, 27, 0, false, "CXU 0|RX2/CDU1/100|Cabinet 0|A5/A5"},
        {9, 40, 28, 1, true, "Cabinet 1|A6/A6|SPLITTER 1|OUT 2b/162"},
        {9, 40, 28, 1, false, "Cabinet 1|A5/A5|SPLITTER 1|OUT 1b/160"},
        {9, 40, 28, 0, true, "CXU 1|RX1/CDU3/103|Cabinet 0|A3/A3"},
        {9, 40, 28, 0, false, "CXU 0|RX2/CDU3/104|Cabinet 0|A5/A5"},
        {9, 9, 28, 0, false, ""},
        {5, 40, 27, 0, false, ""},
        {10, 9, 27, 1, false, ""},
    };
    for (const Case& c : cases)
    {
        const CCableObj::FixedConnection* row =
            CCableObj::FindFixedConnection(c.config, c.cabinet, c.cable, c.instance, c.rx4);
        std::string text;
        if (row != nullptr)
            text = std::string(row->unitA) + "|" + row->portA + "/" + row->codeA + "|" + row->unitB + "|" +
                   row->portB + "/" + row->codeB;
        EXPECT_EQ(text, c.expected) << c.config << " " << c.cabinet << " " << c.cable << ":" << c.instance
                                    << (c.rx4 ? " 4-way" : "");
    }
}

TEST(CableDataTypes, ByFuncType)
{
    for (int ft : {4, 64, 65, 66, 79, 98, 100, 101, 107, 108, 109, 118, 123})
        EXPECT_EQ(CCableObj::GetDepRU_DataType(FuncType(ft)), 0) << ft;
    for (int ft : {27, 28, 42, 43, 44, 45, 50, 67, 68})
        EXPECT_EQ(CCableObj::GetDepRU_DataType(FuncType(ft)), 1) << ft;
    for (int ft : {1, 38, 46, 47, 57, 69, 104, 128, 151})
        EXPECT_EQ(CCableObj::GetDepRU_DataType(FuncType(ft)), 2) << ft;
}

// Unit to unit on TX: port A is entry 1 of the unit before, port B entry 0 of the unit after. On
// another way a unit the chain passes twice gives its second pass entries 2 and 3.
TEST_F(CableTest, UnitToUnitByWayAndPass)
{
    HoldChain(9, {{1, 0}, {4, 0}, {55, 0}, {4, 1}, {61, 0}, {55, 1}},
              {{1, 0, 1, {{4, 0}, {55, 0}, {4, 1}}}, {1, 0, 2, {{4, 0}, {55, 1}, {4, 1}, {61, 0}, {4, 0}}}},
              {{1, 0, 1, {4, 0}, {44, 45, 48}},
               {1, 0, 1, {4, 1}, {46, 47}},
               {1, 0, 2, {4, 0}, {44, 45, 48, 47}},
               {1, 0, 2, {4, 1}, {46, 47}}});
    EXPECT_EQ(Connections(Cable(55, 0)), "CDU 0|TX/RX_ANT2|CDU 1|TX/RX_ANT_A\nCDU 0|45|CDU 1|46\n");
    // 55:1 on RXA: CDU 0 first pass P[0], CDU 1 first pass P[1].
    EXPECT_EQ(Connections(Cable(55, 1)), "CDU 0|TX/RX_ANT1|CDU 1|TX/RX_ANT_B\nCDU 0|44|CDU 1|47\n");
    // 61:0 on RXA: CDU 1 at its first pass P[0]; CDU 0 on its second pass P[3].
    EXPECT_EQ(Connections(Cable(61, 0)), "CDU 1|TX/RX_ANT_A|CDU 0|TX/RX_ANT_B\nCDU 1|46|CDU 0|47\n");
    EXPECT_EQ(NewErrors(), "");
}

// The cabinet rule: a unit with named ports before a feeder names end B after its own cabinet and the
// feeder's port; an antenna right behind the cable; a scan that finds no unit before the cable marks end A;
// a cabinet connection on each side; a cable first in the chain has no end A to name.
TEST_F(CableTest, CabinetRule)
{
    HoldChain(9,
              {{1, 0},
               {1, 1},
               {4, 0},
               {4, 1},
               {27, 0},
               {27, 1},
               {42, 0},
               {42, 1},
               {42, 2},
               {47, 0},
               {47, 3},
               {38, 0},
               {46, 3},
               {68, 0},
               {67, 0},
               {28, 0}},
              {{1, 0, 2, {{4, 1}, {27, 0}, {4, 0}}},
               {1, 0, 3, {{4, 0}, {42, 0}, {47, 0}, {46, 3}}},
               {1, 0, 4, {{4, 0}, {42, 1}, {47, 3}}},
               {1, 0, 5, {{4, 0}, {42, 2}, {38, 0}, {47, 3}}},
               {1, 1, 2, {{4, 0}, {46, 3}, {68, 0}, {27, 1}, {67, 0}}},
               {1, 1, 3, {{28, 0}, {4, 0}}}},
              {{1, 0, 2, {4, 1}, {44, 45}},
               {1, 0, 2, {27, 0}, {34}},
               {1, 0, 3, {4, 0}, {45, 44}},
               {1, 1, 2, {4, 0}, {48, 44}},
               {1, 1, 2, {27, 1}, {35}},
               {1, 1, 3, {4, 0}, {44, 45}}});
    EXPECT_EQ(Connections(Cable(27, 0)), "CDU 1|TX/RX_ANT1|Cabinet 0|A5\nCDU 1|44|Cabinet 0|A5\n");
    // A cable right before an antenna ends at that antenna, whatever follows it.
    EXPECT_EQ(Connections(Cable(42, 0)), "CDU 0|TX/RX_ANT2|Antenna 0|\nCDU 0|45|Antenna 0|\n");
    EXPECT_EQ(Connections(Cable(42, 1)), "CDU 0|Undefined|Antenna 3|\nCDU 0|Undefined|Antenna 3|\n");
    // A feeder between the cable and the antenna: the rule of the other cabinet cables.
    EXPECT_EQ(Connections(Cable(42, 2)), "CDU 0|Undefined|Cabinet 0|\nCDU 0|Undefined|Cabinet 0|\n");
    EXPECT_EQ(Connections(Cable(27, 1)), "CDU 0|RX_ANT1|Cabinet 0|A6\nCDU 0|48|Cabinet 0|A6\n");
    EXPECT_EQ(Connections(Cable(28, 0)), "\n\n");
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(CableTest, CabinetRuleWithoutAUnitBeforeTheCable)
{
    HoldChain(20, {{1, 0}, {4, 0}, {12, 0}, {110, 0}}, {{1, 0, 2, {{12, 0}, {110, 0}, {4, 0}}}},
              {{1, 0, 2, {4, 0}, {44, 45}}});
    EXPECT_EQ(Connections(Cable(110, 0)),
              "Undefined|Undefined|CDU 0|TX/RX_ANT2\nUndefined|Undefined|CDU 0|45\n");
    EXPECT_EQ(NewErrors(), "");
}

// The TRU-to-radio rule by TRU type: type 3 by instance parity and cables 92 and 93, type 3 after a
// unit of FuncType 100, types 4 to 6, and the way's own text for the other types.
TEST_F(CableTest, TRU_ToRadioByTRU_Type)
{
    HoldChain(9,
              {{1, 3},
               {1, 4},
               {1, 5},
               {1, 6},
               {4, 0},
               {100, 0},
               {24, 0},
               {24, 1},
               {92, 0},
               {93, 0},
               {24, 2},
               {24, 3},
               {24, 4},
               {24, 5},
               {25, 0},
               {26, 0},
               {25, 1}},
              {{1, 3, 1, {{24, 0}, {4, 0}}},
               {1, 3, 2, {{92, 0}, {4, 0}}},
               {1, 3, 3, {{100, 0}, {93, 0}, {4, 0}}},
               {1, 4, 1, {{24, 1}, {4, 0}}},
               {1, 4, 2, {{100, 0}, {24, 2}, {4, 0}}},
               {1, 5, 2, {{4, 0}, {24, 3}, {100, 0}}},
               {1, 6, 1, {{24, 4}, {4, 0}}},
               {1, 6, 2, {{24, 5}, {4, 0}}},
               {1, 5, 4, {{4, 0}, {25, 0}}},
               {1, 6, 5, {{4, 0}, {26, 0}}},
               {1, 5, 5, {{25, 1}, {4, 0}}}},
              {{1, 3, 1, {4, 0}, {45}},
               {1, 4, 2, {100, 0}, {44, 45}},
               {1, 4, 2, {4, 0}, {46, 47}},
               {1, 5, 2, {4, 0}, {48}},
               {1, 5, 4, {4, 0}, {3}},
               {1, 6, 5, {4, 0}, {9}}},
              {{{1, 3}, "UNIT", 3}, {{1, 4}, "UNIT", 3}, {{1, 5}, "UNIT", 4}, {{1, 6}, "UNIT", 1}});
    const std::string tru3 = Name(manager->GetContainingTRU_Obj(FuncId{FuncType(1), 3}));
    const std::string tru4 = Name(manager->GetContainingTRU_Obj(FuncId{FuncType(1), 4}));
    const std::string tru5 = Name(manager->GetContainingTRU_Obj(FuncId{FuncType(1), 5}));
    const std::string tru6 = Name(manager->GetContainingTRU_Obj(FuncId{FuncType(1), 6}));
    ASSERT_NE(tru3, "");
    EXPECT_EQ(Connections(Cable(24, 0)), tru3 + "|TX2|CDU 0|TX/RX_ANT2\n" + tru3 + "|2|CDU 0|45\n");
    EXPECT_EQ(Connections(Cable(24, 1)), tru4 + "|TX1|CDU 0|Undefined\n" + tru4 + "|1|CDU 0|Undefined\n");
    // Cable 92 on an odd TRU, and 93 behind a unit of FuncType 100 that has no ports on that way.
    EXPECT_EQ(Connections(Cable(92, 0)), tru3 + "|TX1|CDU 0|Undefined\n" + tru3 + "|1|CDU 0|Undefined\n");
    EXPECT_EQ(Connections(Cable(93, 0)),
              tru3 + "|Undefined|CDU 0|Undefined\n" + tru3 + "|Undefined|CDU 0|Undefined\n");
    EXPECT_EQ(Connections(Cable(24, 2)), tru4 + "|TX/RX_ANT1|CDU 0|TX/RX_ANT_B\n" + tru4 + "|44|CDU 0|47\n");
    // Type 4: the port of the unit before, on both ends.
    EXPECT_EQ(Connections(Cable(24, 3)), tru5 + "|RX_ANT1|" + LogicalId(100, 0) + "|RX_ANT1\n" + tru5 +
                                             "|48|" + LogicalId(100, 0) + "|48\n");
    EXPECT_EQ(Connections(Cable(24, 4)), tru6 + "|TX out|CDU 0|Undefined\n" + tru6 + "||CDU 0|Undefined\n");
    EXPECT_EQ(Connections(Cable(24, 5)), tru6 + "|RXA in|CDU 0|Undefined\n" + tru6 + "||CDU 0|Undefined\n");
    // A measurement way run from the CDU to the TRU leaves the cable last: unit B stays empty, port B
    // repeats port A on type 4 and stays empty on the others. A cable first with no unit before it
    // leaves port A empty. Each is a connection of four entries.
    EXPECT_EQ(Connections(Cable(25, 0)), tru5 + "|Pfwd1||Pfwd1\n" + tru5 + "|3||3\n");
    EXPECT_EQ(Connections(Cable(26, 0)), tru6 + "|PREF||\n" + tru6 + "|||\n");
    EXPECT_EQ(Connections(Cable(25, 1)),
              tru5 + "||" + LogicalId(4, 0) + "|\n" + tru5 + "||" + LogicalId(4, 0) + "|\n");
    EXPECT_EQ(NewErrors(), "");
}

// The ways in the order PREF, PFWD, RXB, RXA, TX; the names from the first main unit that reaches the
// cable on its first way in that order; every way listed once.
TEST_F(CableTest, ConnectionsFromTheFirstMainUnitAndWay)
{
    HoldChain(9, {{1, 0}, {1, 1}, {4, 0}, {4, 1}, {55, 0}},
              {{1, 0, 1, {{4, 0}, {55, 0}, {4, 1}}},
               {1, 0, 2, {{4, 1}, {55, 0}, {4, 0}}},
               {1, 1, 5, {{4, 0}, {55, 0}, {4, 1}}}},
              {{1, 0, 2, {4, 1}, {44}}, {1, 0, 2, {4, 0}, {45, 46}}, {1, 1, 5, {4, 0}, {48}}});
    std::string ways;
    const std::string connection = Connections(Cable(55, 0), &ways);
    CArray<FuncId, FuncId> mains;
    ASSERT_EQ(app->GetDependentMainRU(FuncType(55), 0, mains), srOK);
    ASSERT_EQ(mains.GetSize(), 2);
    if (mains[0].instance == 0)
    {
        EXPECT_EQ(connection, "CDU 1|TX/RX_ANT1|CDU 0|TX/RX_ANT_A\nCDU 1|44|CDU 0|46\n");
        EXPECT_EQ(ways, "2 1 5 ");
    }
    else
    {
        EXPECT_EQ(connection, "CDU 0|RX_ANT1|CDU 1|Undefined\nCDU 0|48|CDU 1|Undefined\n");
        EXPECT_EQ(ways, "5 2 1 ");
    }
    EXPECT_EQ(NewErrors(), "");
}

// The two CPRI cables give the one way CPRI whatever the dependency data says.
TEST_F(CableTest, CPRI_CablesGiveOnlyTheCPRI_Way)
{
    HoldChain(9, {{1, 0}, {4, 0}, {156, 0}, {157, 0}}, {{1, 0, 1, {{4, 0}, {156, 0}, {157, 0}}}}, {});
    for (int ft : {156, 157})
    {
        std::string ways;
        Connections(Cable(ft, 0), &ways);
        EXPECT_EQ(ways, "0 ") << ft;
    }
}

// The information texts: the cable set, the radios that depend on the cable (only on the older
// family), the connection points with "RI A" shown as "Data 1"; the macro map keeps the plain entries.
TEST_F(CableTest, InformationTexts)
{
    for (int cabinetType : {9, 48})
    {
        SCOPED_TRACE(cabinetType);
        HoldChain(cabinetType, {{1, 0}, {4, 0}, {4, 1}, {17, 2}, {55, 0}},
                  {{1, 0, 1, {{4, 0}, {55, 0}, {4, 1}}}},
                  {{1, 0, 1, {4, 0}, {44, 45}}, {1, 0, 1, {4, 1}, {206}}}, {}, {{{55, 0}, 2}});
        CString info;
        Cable(55, 0).GetInfo(info);
        CMapStringToString macro;
        Cable(55, 0).GetMacroInfo(macro);
        std::string keys;
        for (const char* key : {"Cableset", "Dependent Main RUs", "Connection Points"})
        {
            CString value;
            keys += std::string(key) + "=" + (macro.Lookup(key, value) ? value.GetString() : "(none)") + ";";
        }
        const std::string text = info.GetString();
        const size_t tail = text.find("\r\nCableset: ");
        ASSERT_NE(tail, std::string::npos) << text;
        const std::string set = LogicalId(17, 2);
        const std::string points = "\r\nConnection Points:\r\nCDU 0:  TX/RX_ANT2\r\nCDU 1:  Data 1\r\n";
        if (cabinetType == 9)
        {
            EXPECT_EQ(text.substr(tail),
                      "\r\nCableset: " + set + "\r\nDependent Main RUs: \r\nTRU 0\r\n" + points);
            EXPECT_EQ(keys, "Cableset=" + set +
                                ";Dependent Main RUs=TRU 0;Connection Points=CDU 0:TX/RX_ANT2<->CDU 1:RI A;");
        }
        else
        {
            EXPECT_EQ(text.substr(tail), "\r\nCableset: " + set + points);
            // The family test is the text's only: the newer family's radios here are no TRU objects.
            EXPECT_EQ(keys, "Cableset=" + set +
                                ";Dependent Main RUs=;Connection Points=CDU 0:TX/RX_ANT2<->CDU 1:RI A;");
        }
        EXPECT_EQ(NewErrors(), "");
        manager->DeleteObjects();
    }
}

// A cable's rule follows the cabinet type as it stands at each call: a feeder cable of a cabinet of
// type 9 is named by the cabinet rule, the same cable once cabinet 0 is of type 35 by the TRU rule.
TEST_F(CableTest, TheCabinetTypeIsReadAgainAtEachCall)
{
    HoldChain(9, {{1, 0}, {4, 0}, {27, 0}}, {{1, 0, 1, {{4, 0}, {27, 0}}}}, {});
    const std::string tru = Name(manager->GetContainingTRU_Obj(FuncId{FuncType(1), 0}));
    ASSERT_NE(tru, "");
    EXPECT_EQ(Connections(Cable(27, 0)), "CDU 0|Undefined|Cabinet 0|\nCDU 0|Undefined|Cabinet 0|\n");
    OMS_kolm_cabinet_info_3_0_type info;
    Kolm_GetCabinetInfo_3_0(0, &info);
    info.cabinetType = 35;
    Kolm_SetCabinetInfo_3_0(0, &info);
    EXPECT_EQ(Connections(Cable(27, 0)), tru + "|TX out||\n" + tru + "|||\n");
    EXPECT_EQ(NewErrors(), "");
}

// A cable no chain reaches has no connection points: the IDB's fault, reported, and only the text ends.
TEST_F(CableTest, ACableNoChainReaches)
{
    HoldChain(9, {{1, 0}, {4, 0}, {55, 0}}, {{1, 0, 1, {{4, 0}}}}, {});
    WatchBoxes(2);
    CString info;
    Cable(55, 0).GetInfo(info);
    const std::string text = info.GetString();
    EXPECT_EQ(text.substr(text.find("\r\nCableset: ")),
              "\r\nCableset: No cableset.\r\nDependent Main RUs: \r\n\r\nConnection Points:\r\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("connections.GetSize() >= 4"), std::string::npos) << boxes[0];
    EXPECT_NE(NewErrors().find("connections.GetSize() >= 4"), std::string::npos);
    // The program goes on: the next text is whole.
    CMapStringToString macro;
    Cable(55, 0).GetMacroInfo(macro);
    CString set;
    EXPECT_TRUE(macro.Lookup("Cableset", set));
    EXPECT_EQ(set, "No cableset.");
}

// The first sector's CDU type names the CDU ports (G: code 48 "RX", 44 "TX/RX1"). Unit to unit, an
// external CDU without ports takes its RX1 port, a unit of FuncType 104 the port of the unit before,
// and "DTRU" loses its first letter; the cabinet rule gives a CDU's RX port towards A5 the connector
// of that CDU (A2, A4, A6), another unit's RX port keeps A5.
TEST_F(CableTest, RulesOnTheFirstSectorsCDU_Type)
{
    struct Sectors : objects_test::CurrentConfigStationTest
    {
        using CurrentConfigStationTest::Code;
        using CurrentConfigStationTest::WriteSectors;
    };
    HoldChain(
        9, {{1, 0}, {4, 0}, {4, 1}, {4, 2}, {65, 0}, {55, 0}, {55, 1}, {104, 0}, {27, 0}, {27, 1}},
        {{1, 0, 2, {{4, 1}, {55, 0}, {4, 0}}},
         {1, 0, 3, {{4, 1}, {55, 1}, {104, 0}}},
         {1, 0, 4, {{4, 2}, {27, 0}, {4, 1}}},
         {1, 0, 5, {{65, 0}, {27, 1}, {4, 1}}}},
        {{1, 0, 2, {4, 1}, {44, 45}},
         {1, 0, 3, {4, 1}, {44, 45}},
         {1, 0, 4, {4, 2}, {48, 44}},
         {1, 0, 4, {27, 0}, {34}},
         {1, 0, 5, {65, 0}, {48}},
         {1, 0, 5, {27, 1}, {34}}},
        {{{4, 0}, "EXTERNAL_CDU", 0}, {{4, 1}, "DTRU", 0}, {{104, 0}, "RXDIST", 0}, {{65, 0}, "FU", 0}});
    int codes[3][4] = {};
    codes[0][0] = Sectors::Code("G8dhtH_2.8/1");
    Sectors::WriteSectors(codes);
    // A unit named for a double TRU loses the first letter of its name at end A.
    EXPECT_EQ(Connections(Cable(55, 0)), "TRU 1|TX/RX1|EXTERNAL_CDU 0|RX1\nTRU 1|44|EXTERNAL_CDU 0|74\n");
    EXPECT_EQ(Connections(Cable(55, 1)), "TRU 1|TX/RX1|RXDIST 0|TX/RX1\nTRU 1|44|RXDIST 0|44\n");
    EXPECT_EQ(Connections(Cable(27, 0)), "CDU 2|RX|Cabinet 0|A6\nCDU 2|48|Cabinet 0|A6\n");
    // Not behind a CDU: A5 stays.
    EXPECT_EQ(Connections(Cable(27, 1)), "FU 0|RX|Cabinet 0|A5\nFU 0|48|Cabinet 0|A5\n");
    EXPECT_EQ(NewErrors(), "");
}

} // namespace

// CConversionTable on small tables of its own: every lookup with its fallback, the masking of
// negative ids, the cabinet overrides, the port-code split, the climate enumeration and the raised
// error of GetSize.
#include "general/internal/conv_rows.h"
#include "general/conv_table.h"
#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "general/user_info.h"

#include "conv_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

using namespace conv_test;

namespace
{

// The alternative texts go in once all rows are there, as in the cabinet table.
void Fill(CConversionTable& table, std::initializer_list<ConvRow> rows)
{
    for (const ConvRow& row : rows)
    {
        ElementType element;
        element.id = row.id;
        element.text = row.text;
        element.giText = row.giText;
        table.AddElement(element);
    }
    for (const ConvRow& row : rows)
    {
        if (*row.altText)
            table.AddAlternativeText(static_cast<CabinetType>(row.id), row.altText);
        if (*row.altGiText)
            table.AddAlternativeGI_Text(static_cast<CabinetType>(row.id), row.altGiText);
    }
}

class ConversionTable : public ::testing::Test
{
protected:
    ConversionTable()
    {
        Fill(m_tables["topology"], {{1, "Stand alone"}, {2, "Cascade"}, {3, "Unknown"}});
        // Negative ids beside the rows their low bytes would find; the first id holds two rows.
        Fill(m_tables["signed"], {{-12, "No CDU"},
                                  {-9, "CDU K"},
                                  {-11, "No CDU"},
                                  {-1, "minus one"},
                                  {255, "byte 255", "gi 255", "alt 255", "altgi 255"},
                                  {212, "byte 212"},
                                  {5, "first five"},
                                  {5, "second five"},
                                  {11, "Unknown", "gi fallback", "alt fallback"}});
        Fill(m_tables["cabinet"], {{20, "Gilu/1", "Kolm_Gilu/1", "Gilu", "Kolm_GiluTRX"},
                                   {21, "Gilu/2", "Kolm_Gilu/2", "Gilu"},
                                   {49, "Kevo", "Kolm Kevo"},
                                   {53, "Kevo RUS", "Kolm Kevo", "Kevo"},
                                   {51, "Lafe", "Kolm Lafe", "", "SUP"},
                                   {64, "Unknown", "KOLM_UNKNOWN"}});
        // The first row's alternative text is the text of the second row.
        Fill(m_tables["alternative"], {{1, "first", "", "second"}, {2, "second"}, {3, "last"}});
        m_tables["empty"];
    }

    CConversionTable& Table(const char* name) { return m_tables.at(name); }

    std::map<std::string, CConversionTable> m_tables;
};

TEST_F(ConversionTable, LookupsTakeTheFirstMatchAndFallBackToTheLastRow)
{
    static const LookupCase cases[] = {
        // Sizes: the fallback row is left out of choice boxes.
        {"topology", Op::GetSize, withoutLastRow, "2"},
        {"topology", Op::GetSize, allRows, "3"},
        {"empty", Op::GetSize, withoutLastRow, "-1"},
        {"empty", Op::GetSize, allRows, "0"},

        // Indexes past the end and, as a choice box without selection passes it, -1 take the last row.
        {"topology", Op::IndexToID, 1, "2"},
        {"topology", Op::IndexToID, 7, "3"},
        {"topology", Op::IndexToID, -1, "3"},
        {"topology", Op::IndexToText, 0, "Stand alone"},
        {"topology", Op::IndexToText, 7, "Unknown"},
        {"topology", Op::IndexToText, -5, "Unknown"},
        {"topology", Op::ID_ToIndex, 2, "1"},
        {"topology", Op::ID_ToIndex, 4, "2"},
        {"topology", Op::TextToIndex, "Cascade", "1"},
        {"topology", Op::TextToIndex, "cascade", "2"},
        {"topology", Op::TextToIndex, "", "2"},

        // Text to id: exact, case-sensitive, untrimmed; an empty text is the last row's id.
        {"topology", Op::TextToID, "Cascade", "2"},
        {"topology", Op::TextToID, "cascade", "3"},
        {"topology", Op::TextToID, "Cascade ", "3"},
        {"topology", Op::TextToID, "", "3"},
        {"topology", Op::TextToID, "no such text", "3"},
        {"topology", Op::ID_ToText, 2, "Cascade"},
        {"topology", Op::ID_ToText, 4, "Unknown"},
        {"signed", Op::TextToID, "No CDU", "-12"},
        {"alternative", Op::TextToID, "second", "1"},
        {"alternative", Op::TextToIndex, "second", "1"},

        // Duplicate ids: the first row wins in every id lookup.
        {"signed", Op::ID_ToText, 5, "first five"},
        {"signed", Op::ID_ToIndex, 5, "6"},
        {"signed", Op::ID_ToText2, 5, "first five"},

        // Masking: ID_ToText2 and the GI lookups search the low byte of a negative id, the rest do not.
        {"signed", Op::ID_ToText, -1, "minus one"},
        {"signed", Op::ID_ToIndex, -1, "3"},
        {"signed", Op::ID_ToText, -9, "CDU K"},
        {"signed", Op::ID_ToText2, -1, "alt 255"},
        {"signed", Op::ID_ToText2, -44, "byte 212"},
        {"signed", Op::ID_ToText2, -9, "Unknown"},
        {"signed", Op::ID_ToGI_Text, -1, "gi 255"},
        {"signed", Op::ID_ToGI_Text2, -1, "altgi 255"},
        {"signed", Op::ID_ToGI_Text2, 212, ""},

        // An unlisted id gives the last row's text or GI text, never its alternative one.
        {"signed", Op::ID_ToText2, 11, "alt fallback"},
        {"signed", Op::ID_ToText2, 99, "Unknown"},
        {"signed", Op::ID_ToGI_Text, 99, "gi fallback"},
        {"signed", Op::ID_ToGI_Text2, 99, "gi fallback"},

        // Alternative and GI texts.
        {"cabinet", Op::TextToID, "Gilu", "20"},
        {"cabinet", Op::TextToID, "Gilu/2", "21"},
        {"cabinet", Op::TextToID, "Kevo", "49"},
        {"cabinet", Op::ID_ToText, 21, "Gilu/2"},
        {"cabinet", Op::ID_ToText2, 21, "Gilu"},
        {"cabinet", Op::ID_ToText2, 49, "Kevo"},
        {"cabinet", Op::GI_TextToID, "Kolm Kevo", "49"},
        {"cabinet", Op::GI_TextToID, "Kolm_GiluTRX", "20"},
        {"cabinet", Op::GI_TextToID, "SUP", "51"},
        {"cabinet", Op::GI_TextToID, "", "64"},
        {"cabinet", Op::GI_TextToID, "Kolm_Gilu", "64"},
        // An IDB file's names are upper case.
        {"cabinet", Op::GI_TextToID, "KOLM_GILUTRX", "20"},
        {"cabinet", Op::GI_TextToID, "KOLM KEVO", "49"},
        {"cabinet", Op::ID_ToGI_Text, 53, "Kolm Kevo"},
        {"cabinet", Op::ID_ToGI_Text2, 51, "SUP"},
        {"cabinet", Op::ID_ToGI_Text2, 49, "Kolm Kevo"},

        // The power-system texts of four cabinets, whatever the table holds.
        {"topology", Op::ID_ToText, 5, "120 - 250 VAC", ctDezu},
        {"topology", Op::ID_ToText, 0, "Unknown", ctDezu},
        {"topology", Op::ID_ToText, 1, "120 - 250 VAC", ctDezu},
        {"topology", Op::ID_ToText, 14, "120 - 250 VAC", ctDuvi},
        {"topology", Op::ID_ToText, 1, "Stand alone", ctDuvi},
        {"topology", Op::ID_ToText, 19, "120 - 250 VAC", ctDoka},
        {"topology", Op::ID_ToText, 19, "120 - 250 VAC", ctDokaV2},
        {"topology", Op::ID_ToText, 14, "Unknown", ctDoka},
        {"topology", Op::ID_ToText, 14, "Unknown", -2},
        {"topology", Op::ID_ToText, 19, "Unknown", ctFuvo},
        {"empty", Op::ID_ToText, 5, "120 - 250 VAC", ctDezu},

        // An empty table answers without throwing: -1 for ids and indexes, "Unknown" for texts.
        {"empty", Op::IndexToID, 0, "-1"},
        {"empty", Op::IndexToID, -1, "-1"},
        {"empty", Op::IndexToText, 0, "Unknown"},
        {"empty", Op::ID_ToIndex, 0, "-1"},
        {"empty", Op::TextToIndex, "", "-1"},
        {"empty", Op::TextToID, "x", "-1"},
        {"empty", Op::TextToID, "", "-1"},
        {"empty", Op::GI_TextToID, "x", "-1"},
        {"empty", Op::ID_ToText, 0, "Unknown"},
        {"empty", Op::ID_ToText2, 0, "Unknown"},
        {"empty", Op::ID_ToGI_Text, 0, "Unknown"},
        {"empty", Op::ID_ToGI_Text2, 0, "Unknown"},
    };
    ExpectCases(cases, [this](const char* name) -> CConversionTable& { return Table(name); });
}

TEST_F(ConversionTable, AlternativeTextsGoToTheFirstRowOfTheIdButNoGiTextToTheLastRow)
{
    CConversionTable& t = Table("topology");
    t.AddAlternativeText(static_cast<CabinetType>(3), "alt of last");
    t.AddAlternativeGI_Text(static_cast<CabinetType>(3), "gi of last");
    t.AddAlternativeGI_Text(static_cast<CabinetType>(99), "gi of missing");
    t.AddAlternativeGI_Text(static_cast<CabinetType>(1), "gi of first");
    EXPECT_EQ(t.TextToID("alt of last"), 3);
    EXPECT_EQ(t.ID_ToText2(3), "alt of last");
    EXPECT_EQ(t.GI_TextToID("gi of last"), 3); // only through the fallback
    EXPECT_EQ(t.GI_TextToID("gi of first"), 1);
    EXPECT_EQ(t.ID_ToGI_Text2(3), "");

    // An id that the table lacks lands on the last row.
    t.AddAlternativeText(static_cast<CabinetType>(99), "alt of missing");
    EXPECT_EQ(t.ID_ToText2(3), "alt of missing");

    CConversionTable& empty = Table("empty");
    empty.AddAlternativeText(static_cast<CabinetType>(1), "x");
    empty.AddAlternativeGI_Text(static_cast<CabinetType>(1), "x");
    EXPECT_EQ(empty.GetSize(allRows), 0);
}

// A row's new alternative text or unit name replaces its old one in the lookups: the old one then finds
// the next row that carries it, or the fallback.
TEST_F(ConversionTable, ANewAlternativeTextReplacesTheOldOneInTheLookups)
{
    CConversionTable& t = Table("alternative");
    EXPECT_EQ(t.TextToID("second"), 1);
    t.AddAlternativeText(static_cast<CabinetType>(1), "other");
    EXPECT_EQ(t.TextToID("second"), 2);
    EXPECT_EQ(t.TextToID("other"), 1);

    CConversionTable& cabinet = Table("cabinet");
    EXPECT_EQ(cabinet.GI_TextToID("kolm_gilutrx"), 20);
    EXPECT_EQ(cabinet.GI_TextToID("KOLM_GILUTRX"), 20);
    cabinet.AddAlternativeGI_Text(static_cast<CabinetType>(20), "Kolm_Gilu/2");
    EXPECT_EQ(cabinet.GI_TextToID("Kolm_GiluTRX"), 64);
    EXPECT_EQ(cabinet.GI_TextToID("kolm_gilu/2"), 20); // the first row of the name
}

TEST_F(ConversionTable, PortCodeLookupPicksOnePartOfTheRowText)
{
    CConversionTable ports;
    Fill(ports,
         {{1, "  whole, untrimmed  "},
          {2, "A -  B"},
          {3, "P0 - P1 - P2"},
          {4,
           "P0 - P1 - P2 - P3 - P4 - P5 - P6 - P7 - P8 - P9 - P10 - P11 - P12 - P13 - P14 - P15 - P16 - P17"},
          {5, " - - x"},
          {6, "A -B"},
          {212, "signed- byte"},
          {214, "Unknown"}});
    struct Case
    {
        int selector;
        int id;
        int variant;
        const char* expected;
    };
    static const Case cases[] = {
        // No "- ": the whole text as it stands, for every selector.
        {0, 1, 0, "  whole, untrimmed  "},
        {118, 1, 9, "  whole, untrimmed  "},
        {9, 6, 0, "A -B"},
        // Parts are trimmed; too few of them give "Unknown".
        {9, 2, 0, "B"},
        {0, 2, 0, "A"},
        {10, 3, 0, "Unknown"},
        {79, 3, 0, "Unknown"},
        {0, 5, 0, ""},
        {9, 5, 0, ""},
        {-9, 5, 0, "x"},
        // Each selector's part.
        {-11, 4, 0, "P16"},
        {-9, 4, 0, "P2"},
        {-4, 4, 0, "P2"},
        {8, 4, 0, "P2"},
        {-6, 4, 0, "P11"},
        {-5, 4, 0, "P4"},
        {-3, 4, 0, "P4"},
        {9, 4, 0, "P1"},
        {10, 4, 0, "P9"},
        {79, 4, 0, "P3"},
        {108, 4, 0, "P6"},
        {123, 4, 0, "P10"},
        {12, 4, 0, "P0"},
        {-12, 4, 0, "P0"},
        // The variant counts only for 107 and 118.
        {107, 4, 0, "P5"},
        {107, 4, 1, "P7"},
        {107, 4, 2, "P17"},
        {107, 4, 3, "Unknown"},
        {107, 4, -1, "Unknown"},
        {118, 4, 0, "P0"},
        {118, 4, 1, "P8"},
        {118, 4, 2, "P17"},
        {118, 4, 3, "P17"},
        {118, 4, 4, "Unknown"},
        {118, 3, 2, "P2"},
        {108, 4, 7, "P6"},
        // The code is masked; a code that the table lacks takes the last row's text.
        {9, -44, 0, "byte"},
        {9, 100, 0, "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ports.ID_ToText(c.selector, c.id, c.variant), c.expected)
            << "selector " << c.selector << ", code " << c.id << ", variant " << c.variant;

    const int variant = 0;
    EXPECT_EQ(Table("empty").ID_ToText(9, 1, variant), "Unknown");
}

TEST_F(ConversionTable, ClimateLookupsEnumerateTheRowsOfOneSystemInOrder)
{
    CConversionTable names;
    Fill(names, {{5, "first of 5"}, {7, "of 7"}, {5, "second of 5"}});
    const ClimateSystemType five = static_cast<ClimateSystemType>(5);
    int position = -1;
    EXPECT_EQ(names.ID_ToText(position, five), "first of 5");
    EXPECT_EQ(position, 0);
    EXPECT_EQ(names.ID_ToText(position, five), "second of 5");
    EXPECT_EQ(position, 2);
    EXPECT_EQ(names.ID_ToText(position, five), "Unknown");
    EXPECT_EQ(position, 2);

    CConversionTable params;
    for (const ClimateElementType& row : {ClimateElementType{5, "K", "a"}, ClimateElementType{5, "L", "b"},
                                          ClimateElementType{7, "K", "c"}, ClimateElementType{5, "K", "d"}})
        params.AddElement(row);
    // The climate rows are a list of their own: the element rows and sizes do not see them.
    EXPECT_EQ(params.GetSize(allRows), 0);
    EXPECT_EQ(params.ID_ToText(position = -1, five), "Unknown");
    std::string seen;
    position = -1;
    for (CString text; (text = params.ID_ToText(position, five, "K")) != "Unknown";)
        seen += text.str() + "@" + std::to_string(position) + " ";
    EXPECT_EQ(seen, "a@0 d@3 ");
    EXPECT_EQ(position, 3);
    position = -1;
    EXPECT_EQ(params.ID_ToText(position, five, "k"), "Unknown");
    EXPECT_EQ(position, -1);

    position = -1;
    EXPECT_EQ(Table("empty").ID_ToText(position, five), "Unknown");
    EXPECT_EQ(Table("empty").ID_ToText(position, five, "K"), "Unknown");
    EXPECT_EQ(position, -1);
}

// GetSize with a value it does not know is a programming fault: it raises the error, which ends the
// application at the outermost exit, so it runs on a thread of its own that takes the quit request.
TEST_F(ConversionTable, GetSizeWithAnUnknownTypeRaisesTheErrorAndGivesZero)
{
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "conv_table_get_size";
    std::filesystem::create_directories(dir);
    const std::string errorFile = (dir / "velk.err").string();
    CConversionTable& t = Table("topology");
    int answer = -1;
    int boxes = 0;
    std::thread(
        [&]
        {
            velk::SetMessageBoxPresenter(
                [&](const char*, const char*, unsigned int, unsigned int)
                {
                    ++boxes;
                    return IDOK;
                });
            ErrorHandlerCreate(0, errorFile.c_str());
            t.GI_TextToID("Cascade");
            answer = t.GetSize(static_cast<GetSizeType>(2));
            velk::ResetErrorReporting();
        })
        .join();

    EXPECT_EQ(answer, 0);
    EXPECT_EQ(boxes, 1);
    std::ifstream in(errorFile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Invalid inparameter to CConvertionTable::GetSize()"), std::string::npos)
        << text.str();
    // The traceback names the frames, GI_TextToID's with its own spelling.
    EXPECT_NE(text.str().find("CConversionTable::GITextToID()"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("CConversionTable::GetSize()"), std::string::npos) << text.str();

    EXPECT_EQ(t.GetSize(static_cast<GetSizeType>(-1)), 0); // without a handler nothing is reported
}

// The table a fill at first use adds its rows to, and how often that fill ran.
CConversionTable* g_filling = nullptr;
int g_fills = 0;

void FillTwoRows()
{
    ++g_fills;
    g_filling->FillAtFirstUse(nullptr);
    Fill(*g_filling, {{1, "One"}, {2, "Unknown"}});
}

// A table filled at its first use answers that first lookup, whatever its kind, from the rows the
// fill adds, and the fill runs once.
TEST(ConversionTableAtFirstUse, TheFirstLookupOfEveryKindFindsTheRowsAddedOnce)
{
    const struct
    {
        const char* lookup;
        std::string (*answer)(CConversionTable&);
        const char* expected;
    } cases[] = {
        {"GetSize", [](CConversionTable& t) { return std::to_string(t.GetSize(withoutLastRow)); }, "1"},
        {"IndexToText", [](CConversionTable& t) { return std::string(t.IndexToText(0).GetString()); }, "One"},
        {"ID_ToIndex", [](CConversionTable& t) { return std::to_string(t.ID_ToIndex(2)); }, "1"},
        {"TextToID", [](CConversionTable& t) { return std::to_string(t.TextToID("One")); }, "1"},
        {"ID_ToText",
         [](CConversionTable& t) { return std::string(t.ID_ToText(1, CT_PLAIN_LOOKUP).GetString()); }, "One"},
        {"ID_ToText2", [](CConversionTable& t) { return std::string(t.ID_ToText2(9).GetString()); },
         "Unknown"},
        {"Row", [](CConversionTable& t) { return std::string(std::as_const(t).Row(0).text.GetString()); },
         "One"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.lookup);
        CConversionTable table;
        g_filling = &table;
        g_fills = 0;
        table.FillAtFirstUse(FillTwoRows);
        EXPECT_EQ(g_fills, 0);
        EXPECT_EQ(c.answer(table), c.expected);
        EXPECT_EQ(table.GetSize(allRows), 2);
        EXPECT_EQ(g_fills, 1);
    }
    g_filling = nullptr;
}

} // namespace

/*
 * Checks how a definition file is read, how queries are answered from it, and how single lines are
 * cut into values and words. The fixture tests put a file into the data folder, call Assign and
 * compare the answers and the new error file entries with the expected ones. Head and Block build
 * a small readable file and Replaced changes one place in it, so a failing case points at the part
 * it names. Reading the entries moves a shared position forward, so a check sees only what was
 * logged since the previous read, and the order of those calls matters.
 */
#include "monitor_fixture.h"

#include <optional>

namespace monitor_test
{
namespace
{

using DefinitionFileTest = MonitorTest;

// A small good file, LF ends: the head and one parameter P1.
std::string Head()
{
    // The reading-error cases search for these lines word for word, so a change here must be made
    // in their search texts too.
    return "MD_DESCRIPTION: d\nMD_IDENTITY_BEGIN\nMD_DOCUMENT_NO: n\nMD_DATE: 2026\nMD_REVISION: A\n"
           "MD_PREPARED: p\nMD_IDENTITY_END\n";
}

// Addresses and description are passed as whole lines with their line ends. A caller can thus give
// several addresses in one text, or pass "" for a parameter whose description markers enclose
// nothing.
std::string Block(const std::string& name = "P1",
                  const std::string& addresses = "MD_OBJECT_ADDRESS: socf DXU P1\n",
                  const std::string& description = "text\n", const std::string& type = "EVENT")
{
    return "MD_PARAMETER_DEFINITION_BEGIN\nMD_PARAMETER_NAME: " + name +
           "\nMD_VELK_USAGE: MONITOR\nMD_MONITOR_TYPE: " + type + "\nMD_DATA_TYPE: FAULTM\n" + addresses +
           "MD_PARAMETER_DESCRIPTION_BEGIN\n" + description +
           "MD_PARAMETER_DESCRIPTION_END\n"
           "MD_PARAMETER_DEFINITION_END\n";
}

// Only the first occurrence is changed. A text that is not found fails the test but comes back
// unaltered, because replacing at npos would throw and hide which search text was wrong.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::vector<std::string> Names(const CArray<CString*>& names)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        out.push_back(names[i]->GetString());
    return out;
}

void Free(CArray<CString*>& names)
{
    // The array holds plain pointers and RemoveAll drops only those, so the strings the caller
    // took over from GetParamNames have to be deleted first.
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        delete names[i];
    names.RemoveAll();
}

std::vector<std::string> NamesOf(CMonitorDefinitionFile& file, int kind, int monitorType, int usage)
{
    // A fresh array for each query, since GetParamNames refuses one that already holds names.
    CArray<CString*> names;
    EXPECT_EQ(file.GetParamNames(kind, monitorType, usage, names), srOK);
    std::vector<std::string> out = Names(names);
    Free(names);
    return out;
}

TEST_F(DefinitionFileTest, AFileWithCommentsEverywhereGivesEveryField)
{
    std::filesystem::copy_file(VELK_TEST_DATA_DIR "/valid.mod", DataFile());
    CMonitorDefinitionFile file;
    file.Assign();
    ASSERT_TRUE(file.IsAssigned());
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});

    const CMonitorDefinitionFile::Identity& identity = file.GetIdentity();
    EXPECT_EQ(std::string(identity.description), "Monitors of the test station");
    EXPECT_EQ(std::string(identity.documentNo), "1/155 19-ABC 123");
    EXPECT_EQ(std::string(identity.date), "2026-12-01");
    EXPECT_EQ(std::string(identity.revision), "PA2");
    EXPECT_EQ(std::string(identity.prepared), "the test");

    // The description keeps each line's carriage return, the comment row inside it and the line that
    // holds only a carriage return; the text after the begin marker is not part of it.
    CString description;
    EXPECT_EQ(file.GetParameterInfo("Fault maps of the MO", description), srOK);
    // No line feed is left in the text, so the carriage returns alone separate the lines. The two
    // in a row come from the line that holds nothing else: it counts as text here, whereas a line
    // with no character at all makes the reading fail, as the case "empty line in the description"
    // shows.
    EXPECT_EQ(std::string(description),
              "The faults of the MO.\r   // kept: inside the description\r\rLast line.\r");
    EXPECT_EQ(file.GetParameterInfo("SW Rev RAM", description), srOK);
    EXPECT_EQ(std::string(description), "RAM revision.\r");

    struct AddressCase
    {
        const char* name;
        int kind;
        int monitorType;
        int activeRU;
        const char* station; // the rest of the address line, blanks inside kept
        int dataType;
    };
    // Monitor type 7 is neither event nor value, so the type is not checked and the motECU address
    // is found although this parameter runs only as an event monitor. The kind motAO_MCTR0 + 11 is
    // 23 + 11 = 34, the last one below kMonitorObjectTypes.
    const AddressCase addresses[] = {
        {"Fault maps of the MO", motSO_CF, 1, 1, "FM CF", 0},
        {"Fault maps of the MO", motSO_TRXC, 0, 2, "", 0}, // no station name: accepted, empty
        {"SW Rev RAM", motTRU, 1, 2, "SW Rev RAM", 1},
        {"SW Rev RAM", motECU, 7, 3, "SW Rev RAM ECU", 1},
        {"MO State", motAO_MCTR0 + 11, 0, 1, "MO State", 0}, // MOSTATE without capability 20
    };
    for (const AddressCase& c : addresses)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.kind));
        // The start values 9, 0 and "x" match none of the expected results, so an output the call
        // failed to write is noticed. This matters most for the row whose station name is empty
        // and for the data type 0.
        OMS_kolm_mon_datatype_type dataType = OMS_kolm_mon_datatype_type(9);
        int activeRU = 0;
        CString station = "x";
        ASSERT_EQ(file.GetMonitorAddress(c.name, c.kind, c.monitorType, dataType, activeRU, station), srOK);
        EXPECT_EQ(activeRU, c.activeRU);
        EXPECT_EQ(std::string(station), c.station);
        EXPECT_EQ(int(dataType), c.dataType);
    }
}

TEST_F(DefinitionFileTest, NamesFollowTheMonitorTypeTheUsageAndTheObjectKind)
{
    std::filesystem::copy_file(VELK_TEST_DATA_DIR "/valid.mod", DataFile());
    CMonitorDefinitionFile file;
    file.Assign();
    ASSERT_TRUE(file.IsAssigned());
    using List = std::vector<std::string>;
    const List faults = {"Fault maps of the MO"}, ram = {"SW Rev RAM"}, state = {"MO State"}, none;
    struct Case
    {
        int kind, monitorType, usage;
        List expected;
    };
    // Monitor types and usages above 1 switch their filter off: motECU with 5 and 7 lists an
    // internal parameter on its address alone. Kind 35 is one past the last kind, and like any
    // kind without an address it gives an empty list with srOK, not an error.
    const Case cases[] = {
        // MONITOR usage, event and value
        {motSO_CF, 1, 1, faults},
        {motSO_CF, 0, 1, faults},
        {motSO_CF, 1, 0, none},
        {motSO_TRXC, 3, 3, faults},
        // INTERNAL usage, event only
        {motTRU, 1, 0, ram},
        {motTRU, 0, 0, none},
        {motTRU, 1, 1, none},
        {motECU, 5, 7, ram},
        // INT_MON usage, value only
        {motAO_MCTR0 + 11, 0, 0, state},
        {motAO_MCTR0 + 11, 0, 1, state},
        {motAO_MCTR0 + 11, 1, 1, none},
        // kinds the file gives no address
        {motKolm, 2, 2, none},
        {motAO_TF, 2, 2, none},
        {35, 2, 2, none},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.monitorType << " " << c.usage);
        EXPECT_EQ(NamesOf(file, c.kind, c.monitorType, c.usage), c.expected);
    }

    // The names array must start empty.
    CArray<CString*> names;
    // The refused call must leave the array as it was, so the test still owns this string and
    // frees it at the end.
    names.Add(new CString("kept"));
    EXPECT_EQ(file.GetParamNames(motSO_CF, 1, 1, names), srError);
    EXPECT_EQ(NewErrors(), (std::vector<ErrorEntry>{{"Require failed", "names.GetSize() == 0"}}));
    EXPECT_EQ(Names(names), List{"kept"});
    Free(names);
}

TEST_F(DefinitionFileTest, QueriesTheFileCannotAnswer)
{
    std::filesystem::copy_file(VELK_TEST_DATA_DIR "/valid.mod", DataFile());
    CMonitorDefinitionFile file;
    file.Assign();
    ASSERT_TRUE(file.IsAssigned());
    // Drops whatever Assign logged, so that the first case is compared with its own entries only.
    NewEntries();
    struct Case
    {
        const char* name;
        int kind;
        int monitorType;
        std::vector<ErrorEntry> entries;
    };
    // The entries show where a query stops. An unknown name is traced with the kind as a number, 4
    // for motSO_CF. With a wrong monitor type GetObjectAddress traces the reason and returns a
    // plain false, which is then reported as the failed check of "result". A missing address is
    // already reported inside GetObjectAddress as "found", and no second entry follows.
    const Case cases[] = {
        {"Nothing",
         motSO_CF,
         1,
         {{"Trace message", "Monitor Nothing for obj 4 does not exist."},
          {"Error raised", "Could not find monitor for object."}}},
        {"SW Rev RAM",
         motTRU,
         0,
         {{"Trace message", "Parameter SW Rev RAM is not value monitor"}, {"Check failed", "result"}}},
        {"MO State",
         motAO_MCTR0 + 11,
         1,
         {{"Trace message", "Parameter MO State is not event monitor"}, {"Check failed", "result"}}},
        // An object kind the parameter has no address for.
        {"SW Rev RAM", motDXU, 1, {{"Ensure failed", "found"}}},
        // The names are compared as they stand.
        {"mo state",
         motAO_MCTR0 + 11,
         0,
         {{"Trace message", "Monitor mo state for obj 34 does not exist."},
          {"Error raised", "Could not find monitor for object."}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OMS_kolm_mon_datatype_type dataType{};
        int activeRU = 0;
        CString station;
        EXPECT_EQ(file.GetMonitorAddress(c.name, c.kind, c.monitorType, dataType, activeRU, station),
                  srError);
        // Trace messages are compared here too, and the order counts: the trace with the details
        // comes before the error.
        EXPECT_EQ(NewEntries(), c.entries);
    }
    CString description = "stale";
    EXPECT_EQ(file.GetParameterInfo("Nothing", description), srError);
    EXPECT_EQ(NewErrors(), (std::vector<ErrorEntry>{{"Check failed", "found"}}));
}

TEST_F(DefinitionFileTest, EveryReadingErrorHasItsText)
{
    const std::string good = Head() + Block();
    struct Case
    {
        const char* what;
        std::optional<std::string> file; // none: no file at all
        std::string error;
    };
    // A value that is blank or only a comment counts as missing. Words must match exactly and in
    // full: "monitor", "SOCF" and "FAULTMAP" are all refused. Only a blank ends a word, so
    // "socf\tDXU" is taken as one unknown object word. Once the name has been read, the messages
    // give the parameter, P1, instead of the file.
    const Case cases[] = {
        {"no file", std::nullopt, "Monitor file mon_def.mod  does not exist."},
        {"description comment only", Replaced(good, "MD_DESCRIPTION: d", "MD_DESCRIPTION: // d"),
         "Monitor file mon_def.mod  does not contain description."},
        {"identity first", Replaced(good, "MD_DESCRIPTION: d\n", ""),
         "Monitor file mon_def.mod  does not contain description."},
        {"no identity", Replaced(good, "MD_IDENTITY_BEGIN", "MD_IDENTITY"),
         "Monitor file mon_def.mod  does not contain identity."},
        {"document number", Replaced(good, "MD_DOCUMENT_NO: n", "MD_DOCUMENT_NO:"),
         "Monitor file mon_def.mod  does not contain doc. no."},
        {"date only a comment", Replaced(good, "MD_DATE: 2026", "MD_DATE: // 2026"),
         "Monitor file mon_def.mod  does not contain date. no."},
        {"revision", Replaced(good, "MD_REVISION: A", "MD_REVISION: \t "),
         "Monitor file mon_def.mod  does not contain revision."},
        {"prepared", Replaced(good, "MD_PREPARED: p", "MD_PREPARED"),
         "Monitor file mon_def.mod  does not contain prepared field."},
        {"identity end", Replaced(good, "MD_IDENTITY_END", "MD_IDENTITY_DONE"),
         "Identity in monitor file mon_def.mod  contains syntax error."},
        {"no parameter", Head() + "// nothing more\n\n", "Monitor file mon_def.mod  contains no param. def."},
        {"no definition begin", Replaced(good, "MD_PARAMETER_DEFINITION_BEGIN", "MD_PARAMETER_BEGIN"),
         "Expected monitor definition in monitor file mon_def.mod "},
        {"empty name", Replaced(good, "MD_PARAMETER_NAME: P1", "MD_PARAMETER_NAME: // P1"),
         "Error in parameter name in monitor file mon_def.mod "},
        {"empty usage", Replaced(good, "MD_VELK_USAGE: MONITOR", "MD_VELK_USAGE:"),
         "Error in Velk usage in parameter P1 "},
        {"unknown usage", Replaced(good, "MD_VELK_USAGE: MONITOR", "MD_VELK_USAGE: monitor"),
         "Error in Velk usage in parameter P1 "},
        {"empty monitor type", Replaced(good, "MD_MONITOR_TYPE: EVENT", "MD_MONITOR_TYPE:"),
         "No monitor type for parameter P1 "},
        {"unknown monitor type", Replaced(good, "MD_MONITOR_TYPE: EVENT", "MD_MONITOR_TYPE: EVENT VALUE"),
         "Error in monitor type in parameter P1 "},
        {"empty data type", Replaced(good, "MD_DATA_TYPE: FAULTM", "MD_DATA_TYPE:"),
         "Error in data type in parameter P1 "},
        {"unknown data type", Replaced(good, "MD_DATA_TYPE: FAULTM", "MD_DATA_TYPE: FAULTMAP"),
         "Error in data type in parameter P1 "},
        {"no address", Replaced(good, "MD_OBJECT_ADDRESS: socf DXU P1", "MD_OBJECT_ADDRESS: // socf"),
         "Missing object address for parameter P1 "},
        {"object word", Replaced(good, "socf DXU", "SOCF DXU"), "Illegal object for parameter P1 "},
        {"tab joins two words", Replaced(good, "socf DXU", "socf\tDXU"), "Illegal object for parameter P1 "},
        {"unit word", Replaced(good, "socf DXU", "socf dxu"), "Unknown active RU for parameter P1 "},
        {"no unit word", Replaced(good, "socf DXU P1", "socf"), "Unknown active RU for parameter P1 "},
        {"no description begin",
         Replaced(good, "MD_PARAMETER_DESCRIPTION_BEGIN", "// MD_PARAMETER_DESCRIPTION_BEGIN\nNothing"),
         "Missing parameter description for P1 "},
        {"empty line in the description", Replaced(good, "text\n", "text\n\nmore\n"),
         "Missing parameter description end for P1 "},
        {"end of file in the description", good.substr(0, good.find("MD_PARAMETER_DESCRIPTION_END")),
         "Missing parameter description end for P1 "},
        {"no definition end", Replaced(good, "MD_PARAMETER_DEFINITION_END", "MD_PARAMETER_END"),
         "Missing parameter definition end for P1 "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts without a file, which the one with no text relies on; remove just
        // returns false when there is nothing to delete.
        std::filesystem::remove(DataFile());
        if (c.file)
            WriteDefinitions(*c.file);
        CMonitorDefinitionFile file;
        file.Assign();
        EXPECT_FALSE(file.IsAssigned());
        // Exactly one entry is expected, so the reading has to stop at its first error and must
        // not go on to complain about later fields.
        EXPECT_EQ(NewErrors(), (std::vector<ErrorEntry>{{"Error raised", c.error}}));
    }

    // A folder where the file should be cannot be read as one.
    std::filesystem::remove(DataFile());
    // The path has to be free before this, because a folder cannot be created where the last case
    // left its regular file.
    std::filesystem::create_directory(DataFile());
    CMonitorDefinitionFile file;
    file.Assign();
    EXPECT_FALSE(file.IsAssigned());
    EXPECT_EQ(NewErrors(),
              (std::vector<ErrorEntry>{{"Error raised", "Couldn't open the monitor file mon_def.mod "}}));
}

TEST_F(DefinitionFileTest, AfterAFailedReadEveryQueryFails)
{
    // P1 is read whole before the second block fails.
    WriteDefinitions(Head() + Block() + Replaced(Block("P2"), "MD_DATA_TYPE: FAULTM", "MD_DATA_TYPE: X"));
    CMonitorDefinitionFile file;
    file.Assign();
    ASSERT_FALSE(file.IsAssigned());
    NewEntries();
    CString description;
    EXPECT_EQ(file.GetParameterInfo("P1", description), srError);
    CArray<CString*> names;
    EXPECT_EQ(file.GetParamNames(motSO_CF, 1, 1, names), srError);
    EXPECT_EQ(names.GetSize(), 0);
    OMS_kolm_mon_datatype_type dataType{};
    int activeRU = 0;
    CString station;
    EXPECT_EQ(file.GetMonitorAddress("P1", motSO_CF, 1, dataType, activeRU, station), srError);
    // One entry for each of the three queries. P1 itself was read without a fault, yet a file that
    // failed later answers nothing, not even for the parameters before the error.
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>(3, ErrorEntry{"Require failed", "m_isAssigned"}));
}

TEST_F(DefinitionFileTest, OnlyTheFirstOfTwoParametersOfOneNameIsAsked)
{
    // Both P1 blocks serve aotf, but only the first serves socf and only the second sotrxc. That
    // lets the checks below tell which block an answer came from.
    WriteDefinitions(
        Head() +
        Block("P1", "MD_OBJECT_ADDRESS: aotf DXU FIRST\nMD_OBJECT_ADDRESS: socf DXU FIRST\n", "first\n") +
        Block("P1", "MD_OBJECT_ADDRESS: aotf DXU SECOND\nMD_OBJECT_ADDRESS: sotrxc TRU SECOND\n",
              "second\n") +
        Block("Empty", "MD_OBJECT_ADDRESS: aotf DXU E\n", ""));
    CMonitorDefinitionFile file;
    file.Assign();
    ASSERT_TRUE(file.IsAssigned());
    // A listing goes through all the parameters, so the repeated name appears twice, in file
    // order. The lookups by name further down stop at the first P1.
    EXPECT_EQ(NamesOf(file, motAO_TF, 1, 1), (std::vector<std::string>{"P1", "P1", "Empty"}));
    EXPECT_EQ(NamesOf(file, motSO_TRXC, 1, 1), (std::vector<std::string>{"P1"}));

    CString description;
    EXPECT_EQ(file.GetParameterInfo("P1", description), srOK);
    // This file has plain line feeds, and as the line feed is dropped, nothing follows the word.
    EXPECT_EQ(std::string(description), "first");
    OMS_kolm_mon_datatype_type dataType{};
    int activeRU = 0;
    CString station;
    EXPECT_EQ(file.GetMonitorAddress("P1", motAO_TF, 1, dataType, activeRU, station), srOK);
    EXPECT_EQ(std::string(station), "FIRST");
    NewEntries();
    // Only the second one serves SO TRXC, and the second one is never asked.
    EXPECT_EQ(file.GetMonitorAddress("P1", motSO_TRXC, 1, dataType, activeRU, station), srError);
    EXPECT_EQ(NewErrors(), (std::vector<ErrorEntry>{{"Ensure failed", "found"}}));

    // An empty description reads, but a question for it fails with nothing given.
    description = "stale";
    EXPECT_EQ(file.GetParameterInfo("Empty", description), srError);
    // GetDescription empties its output before it checks the length, so the failed call clears
    // "stale" and the caller cannot take an old text for the answer.
    EXPECT_EQ(std::string(description), "");
    EXPECT_EQ(NewErrors(),
              (std::vector<ErrorEntry>{{"Require failed", "m_descriptionPtr->GetLength() > 0"}}));
}

// These functions work on text alone, so the test needs neither the folder nor the error file of
// the fixture.
TEST(DefinitionFileWords, KeywordValuesAndWords)
{
    struct ValueCase
    {
        const char* line;
        const char* keyword;
        const char* value;
    };
    // The keyword may stand anywhere in the line. The value runs from behind its first occurrence
    // to a "//" or the line's end, without the blanks, tabs and carriage return around it; a
    // second keyword is thus part of the value. A line without the keyword gives the same empty
    // text as one without a value, so the result does not tell these two apart.
    const ValueCase values[] = {
        {"MD_DATE: 2026", "MD_DATE:", "2026"},
        {"text before MD_DATE:\t 2026 \r", "MD_DATE:", "2026"},
        {"MD_DATE: 2026 // a comment", "MD_DATE:", "2026"},
        {"MD_DATE:// 2026", "MD_DATE:", ""},
        {"MD_DATE: a MD_DATE: b", "MD_DATE:", "a MD_DATE: b"},
        {"MD_REVISION: A", "MD_DATE:", ""},
    };
    for (const ValueCase& c : values)
        EXPECT_EQ(std::string(GetMonitorDefinitionElement(c.line, c.keyword)), c.value) << c.line;

    // GetWord cuts the word off the front of its argument together with the blanks behind it.
    // After two calls "FM CF" is left with its inner blank, which is how a station name of several
    // words survives.
    CString text = "socf  DXU  FM CF";
    EXPECT_EQ(std::string(GetWord(text)), "socf");
    EXPECT_EQ(std::string(GetWord(text)), "DXU");
    EXPECT_EQ(std::string(text), "FM CF");
    // Without a blank the whole text is one word and nothing remains for the next call.
    text = "socf\tDXU";
    EXPECT_EQ(std::string(GetWord(text)), "socf\tDXU");
    EXPECT_EQ(std::string(text), "");

    // The two slashes must be the first thing after blanks and tabs. A lone "/" checks that a row
    // too short for both is not taken for a comment.
    EXPECT_TRUE(IsCommentRow(" \t// x"));
    EXPECT_FALSE(IsCommentRow("x // y"));
    EXPECT_FALSE(IsCommentRow("/"));
    // A row with only a carriage return is empty by this test, although inside a description such
    // a line is kept as text.
    EXPECT_TRUE(IsEmptyRow(" \t\r\v\f"));
    EXPECT_TRUE(IsEmptyRow(""));
    EXPECT_FALSE(IsEmptyRow(" x"));
}

} // namespace
} // namespace monitor_test

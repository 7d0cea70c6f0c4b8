// The global tables as InitGeneral leaves them: every table whole, in its order, with its fallback,
// the texts that outside formats carry read exactly, and the lookups the tables' readers rely on.
#include "general/conv_tables.h"

#include "conv_lookup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace conv_test;

namespace
{

// What one global table must look like from outside: its size and its two end rows. The last row
// matters twice, because it is also what every lookup without a match answers, so lastId and
// lastText serve both as the expected end of the table and as the expected fallback.
struct TableRow
{
    // The spelling of the global variable itself. It labels failures, is the key by which Resolve
    // finds the table, and is compared with literal names in
    // OnlyTheCabinetAndBandTablesCarryFurtherTexts, so renaming a table means changing those
    // strings too.
    const char* name;
    // Points at the shared global, not at a copy. The tests here look up in the same objects one
    // after another, so a test that added a row or an alternative text would change the counts
    // that the others expect.
    CConversionTable* table;
    // Counts the fallback row as well, so a choice box that leaves that row out shows rows - 1
    // entries. It is 0 for the tables in kFacadeTables, whose other values are then unused.
    int rows;
    // An id is not an index. The first row may have a negative id, as -12 in
    // g_CDU_TypeConvTableObj, and ids need not rise: g_pduWithECMTypeConvTableObj begins with id 1
    // and ends with id 0.
    int firstId;
    const char* firstText;
    // The id that an unmatched text is read as. It can't be derived from the row count:
    // g_basicConfigTypeConvTableObj has 3990 rows and ends with 12680, and
    // g_DisconnectReasonTypeConvTableObj ends with -2.
    int lastId;
    // Often "Unknown", but by no means everywhere. Where the last row is an ordinary one, an id
    // that the table lacks reads as a real value: in g_connectionFieldTypeConvTableObj both 0 and
    // 52 give "M4". Appending a row at the end of such a table therefore changes its fallback.
    const char* lastText;
};

// Expands to the first two initializers of a TableRow, the variable's name as a string and its
// address. Both come from one argument, so the name and the object can't drift apart.
#define TABLE(t) #t, &t

// In the order InitGeneral fills them, with the row counts it appends.
// clang-format off
const TableRow kFilledTables[] = {
    {TABLE(g_serviceResultTypeConvTableObj), 43, 0, "OK", 42, "To many failed login attempts!"},
    {TABLE(g_systemTypeConvTableObj), 10, 1, "GSM 1800", 32, "Unknown"},
    {TABLE(g_frequencyConvTableObj), 11, 16, "8", 18, "8/19"},
    {TABLE(g_cabinetTypeConvTableObj), 63, 1, "Bemi", 64, "Unknown"},
    {TABLE(g_CDU_TypeConvTableObj), 21, -12, "No CDU", 11, "Unknown"},
    {TABLE(g_networkTopologyTypeConvTableObj), 3, 1, "Stand alone", 3, "Unknown"},
    {TABLE(g_LBO_T1_TypeConvTableObj), 14, 1, "Long h.,  0 dB", 25, "Unknown"},
    {TABLE(g_Receiver_Sensitivity_TypeConvTableObj), 3, 1, "Long haul", 3, "Unknown"},
    {TABLE(g_transmissionInterfTypeConvTableObj), 5, 0, "E1", 4, "Unknown"},
    {TABLE(g_CRC_4_TypeConvTableObj), 3, 0, "Deactivated", 2, "Unknown"},
    {TABLE(g_basicConfigTypeConvTableObj), 3990, 0, "No basic config.", 12680, "Unknown"},
    {TABLE(g_powerSystemTypeConvTableObj), 44, 0, "No power system", 45, "Unknown"},
    {TABLE(g_batteryBackupTypeConvTableObj), 3, 0, "No backup", 2, "Unknown"},
    {TABLE(g_climateSystemTypeConvTableObj), 37, 0, "No climate system", 36, "Unknown"},
    {TABLE(g_cableLengthTypeConvTableObj), 5, 0, "Undefined", 4, "Unknown"},
    {TABLE(g_radioUnitTypeConvTableObj), 4, 0, "TRU/TCB/RRU/DTRU/DRU", 3, "Tesk"},
    {TABLE(g_fdlUseTypeConvTableObj), 3, 1, "Only for RAI", 3, "Unknown"},
    {TABLE(g_alarmTypeConvTableObj), 3, 0, "Closing", 2, "Unknown"},
    {TABLE(g_actionTypeConvTableObj), 2, 0, "Define", 1, "Undefine"},
    {TABLE(g_severityLevTypeConvTableObj), 3, 1, "Level 1", 3, "Unknown"},
    {TABLE(g_alarmID_ConvTableObj), 65, 0, "0", 64, "Unknown"},
    {TABLE(g_antennaSystemConvTableObj), 13, 0, "A", 12, "Unknown"},
    {TABLE(g_duplexerTypeConvTableObj), 3, 0, "No", 2, "Unknown"},
    {TABLE(g_TMA_TypeConvTableObj), 3, 0, "No", 2, "Unknown"},
    {TABLE(g_antennaSystemDeviceTypeTableObj), 9, 0, "No", 8, "Unknown"},
    {TABLE(g_activeAntennaTypeConvTableObj), 5, 0, "AU", 4, "Unknown"},
    {TABLE(g_TMA_ParameterTypeConvTableObj), 6, 0, "GSM", 5, "Unknown"},
    {TABLE(g_vswrTypeConvTableObj), 3, 0, "Default", 2, "Unknown"},
    {TABLE(g_vswrClTypeConvTableObj), 9, 0, "1.5", 8, "Unknown"},
    {TABLE(g_MO_TypeConvTableObj), 11, 0, "SO CF", 10, "Unknown"},
    {TABLE(g_mo_StateTypeConvTableObj), 5, 0, "RESET", 4, "Unknown"},
    {TABLE(g_faultMapTypeConvTableObj), 7, 0, "I_1A", 6, "Unknown"},
    {TABLE(g_DBB_TypeConvTableObj), 38, 0, "Undefined", 37, "Unknown"},
    {TABLE(g_connectionFieldTypeConvTableObj), 51, 1, "A1", 51, "M4"},
    {TABLE(g_depWayIDConvTableObj), 21, 0, "CPRI", 22, "FAN FUNC 1 WAY"},
    {TABLE(g_araeFunctionalityTypeConvTableObj), 5, 0, "RX", 4, "Unknown"},
    {TABLE(g_araeFaultClassTypeConvTableObj), 3, 1, "Class 1", 3, "Unknown"},
    {TABLE(g_MCPA_RedundancySwitchTypeConvTableObj), 3, 1, "Disabled", 3, "Unknown"},
    {TABLE(g_inletUsageTypeConvTableObj), 6, 0, "Not Used", 5, "MCPA Fault"},
    {TABLE(g_timeslotUsageTypeConvTableObj), 8, 0, "TS is not used (free to use)     ", 7, "TS is reserved                   "},
    {TABLE(g_TNOM_TypeConvTableObj), 2, 0, "Off", 1, "On"},
    {TABLE(g_rackPosTypeConvTableObj), 10, 0, "L", 9, "U"},
    {TABLE(g_Kolm_TypeConvTableObj), 4, 0, "Kolm Tavi", 3, "Unknown"},
    {TABLE(g_tx_combiningTypeConvTableObj), 13, 0, "Not defined", 12, "Unknown"},
    {TABLE(g_rx_antSharingTypeConvTableObj), 3, 0, "No", 2, "Unknown"},
    {TABLE(g_rx_diversityTypeConvTableObj), 5, -2, "2/4-Way", 3, "Unknown"},
    {TABLE(g_cascadingTypeConvTableObj), 3, 0, "No", 2, "Unknown"},
    {TABLE(g_ringTypeConvTableObj), 3, 0, "No", 2, "Unknown"},
    {TABLE(g_termREConvTableObj), 3, 0, "No", 2, "Unknown"},
    {TABLE(g_splitterTypeConvTableObj), 3, 0, "No", 2, "Unknown"},
    {TABLE(g_CombinerTypeConvTableObj), 2, 0, "FCOMB", 1, "HCOMB"},
    {TABLE(g_ConfigurationSourceTypeConvTableObj), 4, 0, "BSC", 3, "Unknown"},
    {TABLE(g_Kolm_SW_FunctionalityTypeConvTableObj), 2, 0, "Ordinary", 1, "Basic"},
    {TABLE(g_LoadableDXU_TypeConvTableObj), 7, 0, "DXU-ziq/DXU-zoq", 7, "Unknown"},
    {TABLE(g_ChargingModeConvTableObj), 8, 0, "Temp. compensated", 7, "Temp. compensated + Boost event/time"},
    {TABLE(g_ConnectResultTypeConvTableObj), 19, -1, "Could not connect the Remote Velk Over IP due to an invalid host address.\r\nTry again or contact support.", 202, "Operation can't be completed due to Socket Error: %ld."},
    {TABLE(g_ConnectResultTypeLogConvTableObj), 18, -1, "Return code for RVELK/IP: -1, Invalid host address.", 202, "Soket Error: %ld"},
    {TABLE(g_DisconnectReasonTypeConvTableObj), 11, 0, "No error.", -2, "Remote Velk Over IP has been disconnected due to no heartbeat from BSC.\r\nTry again or contact support."},
    {TABLE(g_DisconnectReasonTypeLogConvTableObj), 11, 0, "Reason code from Kolm: 0, No error.", -2, "Reason code from Velk: -2, RVELK/IP Heartbeat. No heartbeat received"},
    {TABLE(g_Kolm_SW_DownloadStatusConvTableObj), 5, 0, "Not started", 4, "Unknown"},
    {TABLE(g_Kolm_SW_DownloadResultConvTableObj), 3, 0, "Succeeded", 2, "Unknown"},
    {TABLE(g_Kolm_TF_HoldoverModeTypeConvTableObj), 3, 0, "Intra cell", 2, "Unknown"},
    {TABLE(g_logicalMonitorNamesConvTableObj), 20, 10000, "Antenna", 10019, "QIM"},
    {TABLE(g_fakeRUNamesConvTableObj), 3, 5001, "RRU_RRU_RXA", 5004, "IFB"},
    {TABLE(g_KeyAttributeTypeConvTableObj), 48, 0, "Dafo", 47, "Unknown"},
    {TABLE(g_qorvEquipment_ConvTableObj), 6, 0, "No Qorv", 256, "Unknown"},
    {TABLE(g_climateProfileTypeConvTableObj), 3, 0, "Standard", 2, "Unknown"},
    {TABLE(g_hubPositionConvTableObj), 27, 0, "A1", 99, "NA"},
    {TABLE(g_supportSystemControllerTypeConvTableObj), 3, 0, "False", 2, "Unknown"},
    {TABLE(g_lineSpeedTypeConvTableObj), 3, 0, "1.23 Gbps", 2, "Undefined"},
    {TABLE(g_interfaceTypeTypeConvTableObj), 3, 0, "Electrical", 2, "Undefined"},
    {TABLE(g_modeTypeConvTableObj), 3, 0, "Master", 2, "Undefined"},
    {TABLE(g_Kolm_ClimateControlModeConvTableObj), 2, 0, "Normal", 1, "Battery life extension"},
    {TABLE(g_rePortConvTableObj), 4, 0, "Data 1", 3, "Unknown"},
    {TABLE(g_mixedTypeConvTableObj), 4, 0, "Single", 4, "NA"},
    {TABLE(g_reTypeConvTableObj), 19, 0, "RUS ka", 18, "Unknown"},
    {TABLE(g_radioAccessTechnologyTypeConvTableObj), 7, 0, "NOT AVAILABLE", 6, "Unknown"},
    {TABLE(g_MaintenanceModeTypeConvTableObj), 5, 0, "No maintenance mode", 4, "Unknown"},
    {TABLE(g_RU_ModeTypeConvTableObj), 4, 0, "Remote", 3, "Unknown"},
    {TABLE(g_testModeConvTableObj), 4, 0, "Automatic", 3, "Unknown"},
    {TABLE(g_batteryTestInitiationConvTableObj), 6, 0, "UNDEFINED", 5, "ON_DEMAND_FORCED"},
    {TABLE(g_batteryTestOutcomeConvTableObj), 3, 0, "UNDEFINED", 2, "FAILED"},
    {TABLE(g_rusAntennaSystemVoltageConvTableObj), 5, -1, "-1", 3, "30"},
    {TABLE(g_externalAntennaTypeConvTableObj), 3, 0, "Internal", 255, "Undefined"},
    {TABLE(g_feederSupervisionTypeConvTableObj), 3, 0, "Off", 255, "Undefined"},
    {TABLE(g_crossCableTypeConvTableObj), 4, 0, "NA", 3, "Unknown"},
    {TABLE(g_rePortALDConvTableObj), 10, 0, "RF A", 255, "N/A"},
    {TABLE(g_deviceTypeALDConvTableObj), 4, 0, "Not configured", 17, "mRET"},
    {TABLE(g_connStatusALDConvTableObj), 3, 0, "YES", 2, "DISABLED"},
    {TABLE(g_pduWithECMTypeConvTableObj), 2, 1, "PDU With ECM", 0, "PDU Without ECM"},
    {TABLE(g_ngsModeTypeConvTableObj), 3, 0, "NGS Off", 2, "NGS-Out"},
    {TABLE(g_duModeTypeConvTableObj), 2, 0, "Master DUG", 1, "Slave DUG"},
};
// clang-format on

// Filled by the configuration-database facade of the main program, so empty here.
const TableRow kFacadeTables[] = {
    {TABLE(g_portCodeTypeConvTableObj), 0, 0, "", 0, ""},
    {TABLE(g_climateControlNameConvTableObj), 0, 0, "", 0, ""},
    {TABLE(g_climateControlParamIdConvTableObj), 0, 0, "", 0, ""},
    {TABLE(g_climateControlParamDataConvTableObj), 0, 0, "", 0, ""},
};

// Turns the table name of a LookupCase into the table; ExpectCases gets this function as its way
// to the tables. Only the names in kFilledTables are known, so a case for one of the four facade
// tables can't be written with it.
CConversionTable& Resolve(const char* name)
{
    // Built once, on the first call. The map holds pointers, not copies, so a lookup through it
    // always sees the present rows of the global table.
    static const std::map<std::string, CConversionTable*> tables = []
    {
        std::map<std::string, CConversionTable*> m;
        for (const TableRow& t : kFilledTables)
            m[t.name] = t.table;
        return m;
    }();
    // Throws std::out_of_range for a name that isn't listed, so a misspelt table name in a case
    // shows up as a failure. operator[] isn't available on the const map, and on another one it
    // would insert a null pointer to be dereferenced here.
    return *tables.at(name);
}

// Checks each table's size, both its ends, and the answer to an id, a text and two indexes that it
// doesn't hold. Rows in between are covered only by the count here; two of them swapped would go
// unnoticed in this test. The test doesn't call InitGeneral, so the rows must be there by the
// first GetSize.
TEST(ConversionTables, EveryTableIsWholeWithItsFirstLastAndFallbackRows)
{
    // Guards the list above, not the program's globals: an entry dropped from kFilledTables would
    // otherwise just mean one table less to test. The number has to change together with the list.
    EXPECT_EQ(std::size(kFilledTables), 92u);
    for (const TableRow& t : kFilledTables)
    {
        // The same checks run for each table, so the line number of a failure doesn't tell which
        // table it was. The trace adds the name to the messages raised in this pass of the loop.
        SCOPED_TRACE(t.name);
        CConversionTable& table = *t.table;
        // Fatal, unlike the checks below it, because they use t.rows - 1 as the last index and
        // would only repeat the same fault in other words. It ends the whole test, so the tables
        // after a wrong one stay unchecked in that run.
        ASSERT_EQ(table.GetSize(allRows), t.rows);
        // The size for choice boxes, which don't offer the fallback. g_systemTypeConvTableObj with
        // its 10 rows gives 9, even where the last row is an ordinary value:
        // g_TNOM_TypeConvTableObj gives 1 and so leaves out "On".
        EXPECT_EQ(table.GetSize(withoutLastRow), t.rows - 1);
        EXPECT_EQ(table.IndexToID(0), t.firstId);
        EXPECT_EQ(table.IndexToText(0), t.firstText);
        EXPECT_EQ(table.IndexToID(t.rows - 1), t.lastId);
        EXPECT_EQ(table.IndexToText(t.rows - 1), t.lastText);
        // No table holds 99999 or this text, so both fall back.
        EXPECT_EQ(table.ID_ToText(99999, CT_PLAIN_LOOKUP), t.lastText);
        EXPECT_EQ(table.TextToID("no such text"), t.lastId);
        // The row count is the first index past the end. For g_actionTypeConvTableObj, which has 2
        // rows, index 2 must give the text of index 1, "Undefine".
        EXPECT_EQ(table.IndexToText(t.rows), t.lastText);
        // The argument is an index, so -1 means no selection and not the id -1. In
        // g_CDU_TypeConvTableObj it gives 11, the id of the last row.
        EXPECT_EQ(table.IndexToID(-1), t.lastId);
    }
}

// A second start-up (another main window, a test after another) must not append the rows again: a
// doubled table lists every choice twice.
TEST(ConversionTables, ASecondFillLeavesEveryTableAsItWas)
{
    // Runs the fill on the same globals the other tests use. If it appended once more,
    // g_networkTopologyTypeConvTableObj would have 6 rows in place of 3, and the tests after this
    // one would fail as well.
    InitGeneral();
    for (const TableRow& t : kFilledTables)
    {
        SCOPED_TRACE(t.name);
        // Compares the size only, which is enough to notice appended rows; what the rows hold is
        // left to the other tests. The check isn't fatal, so one run names all the tables that
        // have grown.
        EXPECT_EQ(t.table->GetSize(allRows), t.rows);
    }
}

// GI texts exist only in the cabinet table; alternative texts only there and in the band table.
TEST(ConversionTables, OnlyTheCabinetAndBandTablesCarryFurtherTexts)
{
    // Counts the further texts through the public lookups: a text that differs from what the plain
    // lookup gives must be an alternative one. The loop goes by index to reach each row, then asks
    // by id, as the lookups for further texts take ids.
    for (const TableRow& t : kFilledTables)
    {
        SCOPED_TRACE(t.name);
        CConversionTable& table = *t.table;
        int giTexts = 0, altTexts = 0, altGiTexts = 0;
        for (int i = 0; i < t.rows; ++i)
        {
            const int id = table.IndexToID(i);
            // ID_ToText2 and the GI lookups search the low byte of a negative id. -9 in
            // g_CDU_TypeConvTableObj would be looked for as 247 and read as "Unknown", which
            // differs from the row's "CDU K" and would count as an alternative text. Likewise a
            // repeated id answers from its first row, so a later row would be compared with a text
            // that isn't its own. Rows left out here aren't counted at all.
            if (id < 0 || id > 255 || table.ID_ToIndex(id) != i) // masked, or a later row of the id
                continue;
            // A true comparison adds 1. The cabinet table must reach 63, its full row count, so
            // each of its rows has a GI text, the fallback row included, and none of them is
            // passed over by the test on the id above.
            giTexts += !table.ID_ToGI_Text(id).IsEmpty();
            // A row without an alternative text gives its own text here, so only a difference
            // shows that there is one. An alternative that repeats the row's own text can't be
            // seen this way, which is why the expected count is lower than the number of
            // alternatives.
            altTexts += table.ID_ToText2(id) != table.IndexToText(i);
            // The same comparison for unit names. Cabinet 51 is such a row: ID_ToGI_Text2 gives
            // "SUP", though "Kolm Lafe" finds it too. A new alternative GI text raises the 3
            // expected below.
            altGiTexts += table.ID_ToGI_Text2(id) != table.ID_ToGI_Text(id);
        }
        // A std::string, so that the comparisons with the literals below go by characters; on the
        // bare const char* they would compare addresses.
        const std::string name = t.name;
        // 26 alternative cabinet texts, two of them (57, 63) the row's own text again.
        EXPECT_EQ(giTexts, name == "g_cabinetTypeConvTableObj" ? 63 : 0);
        // In the band table the alternatives add the band to the name, as id 1 reads "GSM 1800" in
        // the plain lookup and "GSM 1800 (B3)" in ID_ToText2.
        EXPECT_EQ(altTexts, name == "g_cabinetTypeConvTableObj"  ? 24
                            : name == "g_systemTypeConvTableObj" ? 4
                                                                 : 0);
        EXPECT_EQ(altGiTexts, name == "g_cabinetTypeConvTableObj" ? 3 : 0);
    }
}

// The text lookups as plain scans of the rows in their order: the answers the indexed lookups must give.
int ScanTextToIndex(const CConversionTable& table, int rows, const CString& text)
{
    // Looks at the rows' own texts only, where ScanTextToID takes alternative texts too. The two
    // can therefore lead to different rows: with rows 1 "first", alternative "second", and 2
    // "second", the text "second" has index 1, which is the row of id 2, but id 1.
    for (int i = 0; i < rows; ++i)
        if (table.Row(i).text == text)
            return i;
    // The last row for a text that isn't there. With no rows this is -1, the answer an empty table
    // has to give, so no separate check is needed.
    return rows - 1;
}

// The order of rows decides, not the kind of text: the alternative text of an earlier row goes
// before the own text of a later one. The comparison is exact, with case and blanks.
int ScanTextToID(const CConversionTable& table, int rows, const CString& text)
{
    // Has to come first, as the fallback at the end would otherwise ask for row -1.
    if (rows == 0)
        return -1;
    // An empty text must not be searched for. Rows without an alternative text hold an empty one,
    // so it would match the first such row; instead it goes to the fallback, as "" gives 255 in
    // g_rePortALDConvTableObj.
    for (int i = 0; i < rows && !text.IsEmpty(); ++i)
        if (table.Row(i).altText == text || table.Row(i).text == text)
            return table.Row(i).id;
    return table.Row(rows - 1).id;
}

// Unit names are matched in two passes over the whole table, first entire names, then names cut to
// the width of the unit-name field. Keeping the passes apart lets a full match in a late row win
// over a cut match in an early one. Case doesn't count in either pass, since an IDB file's names
// are upper case.
int ScanGI_TextToID(const CConversionTable& table, int rows, const CString& text)
{
    if (rows == 0)
        return -1;
    // Matches a whole name. An empty one stands for a row without that name and matches nothing.
    const auto same = [&text](const CString& name)
    { return !name.IsEmpty() && text.CompareNoCase(name.GetString()) == 0; };
    // Both names of a row are tried before the next row, so the first row that carries the name in
    // either place wins. An empty text skips this pass and, having the wrong length, the next one
    // too, and ends at the last row.
    for (int i = 0; i < rows && !text.IsEmpty(); ++i)
        if (same(table.Row(i).altGiText) || same(table.Row(i).giText))
            return table.Row(i).id;
    // Taken from the class, so that this scan and the lookup under test cut names at the same
    // place.
    const int width = CConversionTable::kUnitNameWidth;
    // Only a name longer than the field can have been cut; a shorter or equally long one has had
    // its chance in the first pass. "Kolm_GiluMCPA" has 13 characters and loses its last one, so
    // "KOLM_GILUMCP" still finds cabinet 26.
    const auto cut = [&text, width](const CString& name)
    { return name.GetLength() > width && text.CompareNoCase(name.Left(width).GetString()) == 0; };
    // A cut name fills the field completely, so a text of another length isn't one and no prefix
    // search takes place. "Kolm_GiluMC" is one character short and gives the fallback, 64.
    for (int i = 0; i < rows && text.GetLength() == width; ++i)
        if (cut(table.Row(i).altGiText) || cut(table.Row(i).giText))
            return table.Row(i).id;
    // A table without unit names ends here for whatever text it is asked.
    return table.Row(rows - 1).id;
}

// Every text of every row, as it stands and in either case, and the unit names cut to the unit-name
// width, looked up on every table as a scan would: the first row wins where texts repeat.
TEST(ConversionTables, TextLookupsAnswerAsAScanOfTheRowsInTheirOrder)
{
    // Compares the lookups with the scans above, not with written answers, so new rows are covered
    // without a change here. What the right answers are for particular texts is fixed by the case
    // lists in the other tests.
    for (const TableRow& t : kFilledTables)
    {
        SCOPED_TRACE(t.name);
        CConversionTable& table = *t.table;
        // Starts with the texts that no row needs to supply: the empty one, one that isn't there,
        // and the usual fallback text in the wrong case, which the case-sensitive lookups must not
        // take for "Unknown".
        std::vector<CString> texts = {CString(), CString("no such text"), CString("UNKNOWN")};
        // Copied before the rows' texts are added, so for a table without GI texts only these
        // three go through GI_TextToID.
        std::vector<CString> names = texts;
        for (int i = 0; i < t.rows; ++i)
        {
            const ElementType& row = table.Row(i);
            texts.push_back(row.text);
            // Empty for a row without an alternative text, which merely repeats the empty-text
            // check. Texts that occur in several rows are repeated as well, and each time the
            // first of those rows must be the answer.
            texts.push_back(row.altText);
            for (const CString& name : {row.giText, row.altGiText})
            {
                if (name.IsEmpty())
                    continue;
                // The whole name and the name as it fits the field; for a short name the two are
                // equal. The loop variable is a copy because MakeLower below changes it.
                for (CString variant : {name, name.Left(CConversionTable::kUnitNameWidth)})
                {
                    names.push_back(variant);
                    // Works on a temporary copy, as MakeUpper changes the string it is called on
                    // and the variant is still needed. The lower-case form comes last for the same
                    // reason: it may overwrite the variant itself.
                    names.push_back(CString(variant).MakeUpper());
                    names.push_back(variant.MakeLower());
                }
            }
        }
        // Each text costs a scan, so the work grows with the square of the table: the 3990 rows of
        // g_basicConfigTypeConvTableObj give 2 x 3990 + 3 = 7983 texts, each compared with up to
        // 3990 rows.
        for (const CString& text : texts)
        {
            // Fatal, so that a broken lookup stops at its first wrong text and doesn't print
            // thousands of them. The text is added to the message, because the trace gives only
            // the table.
            ASSERT_EQ(table.TextToIndex(text), ScanTextToIndex(table, t.rows, text)) << text.GetString();
            ASSERT_EQ(table.TextToID(text), ScanTextToID(table, t.rows, text)) << text.GetString();
        }
        for (const CString& name : names)
            ASSERT_EQ(table.GI_TextToID(name), ScanGI_TextToID(table, t.rows, name)) << name.GetString();
    }
}

// An empty table has no last row to fall back on, so its lookups must answer with fixed values and
// not touch a row. That is the state a reader meets before the facade has filled these four.
TEST(ConversionTables, TablesOfTheFacadeAndTheCapabilityMapStartEmpty)
{
    for (const TableRow& t : kFacadeTables)
    {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.table->GetSize(allRows), 0);
        // -1 comes only from a table without rows; once there are rows, an id that is missing
        // gives the index of the last one.
        EXPECT_EQ(t.table->ID_ToIndex(1), -1);
        EXPECT_EQ(t.table->ID_ToText2(1), "Unknown");
    }
    const int variant = 0;
    EXPECT_EQ(g_portCodeTypeConvTableObj.ID_ToText(9, 1, variant), "Unknown");
    // The climate lookups carry on after the row at this position, so -1 starts before the first
    // row. A hit moves the position to the row found; a miss leaves it alone, which is why it must
    // still be -1 afterwards.
    int position = -1;
    EXPECT_EQ(g_climateControlParamIdConvTableObj.ID_ToText(position, clsStandard_16, "set"), "Unknown");
    EXPECT_EQ(position, -1);

    // What counts is Lookup's return value, whether the key is in the map. The variable only
    // receives the stored value, and nothing is checked about it.
    bool offered = true;
    EXPECT_FALSE(g_Kolm_HasCapabilities.Lookup(kcCompressedIDB_Transfer, offered));
}

// Texts that are fields of outside formats or that readers match, with their odd spellings and blanks.
TEST(ConversionTables, OutsideFieldsAndOddSpellingsReadExactly)
{
    // The three blanks belong to the text. "HCU" without them isn't found and reads as 12, the
    // fallback, while the full text gives 5, so a trimmed text would not come back to its id.
    EXPECT_EQ(g_tx_combiningTypeConvTableObj.ID_ToText(txcHCU, CT_PLAIN_LOOKUP), "HCU   ");
    // The spelling is expected as it stands. This row is also the last of its table, so ids that
    // the table lacks read as this text too.
    EXPECT_EQ(g_serviceResultTypeConvTableObj.ID_ToText(srTooManyLoginAttempts, CT_PLAIN_LOOKUP),
              "To many failed login attempts!");
    // The text holds a printf specifier for a long, as does the one for the user below. Changing
    // %ld would break formatting, while the words around it are free of that concern but still
    // matched exactly here.
    EXPECT_EQ(g_ConnectResultTypeLogConvTableObj.ID_ToText(crSocketError, CT_PLAIN_LOOKUP),
              "Soket Error: %ld");
    EXPECT_EQ(g_ConnectResultTypeConvTableObj.ID_ToText(crSocketError, CT_PLAIN_LOOKUP),
              "Operation can't be completed due to Socket Error: %ld.");
    // Two blanks follow the comma; joining them into one makes a different text, and TextToID
    // would no longer find the row by it.
    EXPECT_EQ(g_LBO_T1_TypeConvTableObj.ID_ToText(1, CT_PLAIN_LOOKUP), "Long h.,  0 dB");
    // Find gives -1 when the part isn't there. The blank after the line break is part of this
    // text, whereas the one for 132 goes on with "Try again" directly after its break.
    EXPECT_NE(g_ConnectResultTypeConvTableObj.ID_ToText(193, CT_PLAIN_LOOKUP).Find(".\r\n Try again"), -1);
    EXPECT_NE(g_serviceResultTypeConvTableObj.ID_ToText(18, CT_PLAIN_LOOKUP)
                  .Find("Calibration.\r\n\r\nPlease wait a moment and try again."),
              -1);
    EXPECT_EQ(g_KeyAttributeTypeConvTableObj.ID_ToText(27, CT_PLAIN_LOOKUP), "NOT_KOLMMabe");
    // The hyphen at the end belongs to the name, as it does in "Environment-", the text of 10005.
    EXPECT_EQ(g_logicalMonitorNamesConvTableObj.ID_ToText(ftLogicalY_Link, CT_PLAIN_LOOKUP), "Y Link-");

    // Timeslot texts line up in a fixed-pitch list: 33 characters, blanks on the right.
    static const char* const timeslots[] = {"TS is not used (free to use)",
                                            "TS is used for TNOM communication",
                                            "TS is used for current IS config",
                                            "TS is used for CF communication",
                                            "TS is used for Velk communication",
                                            "TS is used for Quil communication",
                                            "TS is used for cascade",
                                            "TS is reserved"};
    // Ids and indexes run alike from 0 to 7 in this table, so the id also picks the expected text
    // from the array.
    for (int id = 0; id < 8; ++id)
    {
        CString text = g_timeslotUsageTypeConvTableObj.ID_ToText(id, CT_PLAIN_LOOKUP);
        // Measured before TrimRight shortens the same string. "TS is used for TNOM communication"
        // fills the 33 characters by itself, while "TS is reserved" has 14 and needs 19 blanks.
        EXPECT_EQ(text.GetLength(), 33) << id;
        EXPECT_EQ(text.TrimRight(), timeslots[id]);
    }

    // Rack letters are the position characters of IDB unit positions; ALD texts the fields of the
    // connected-ALD reply; voltages the volt numbers stored in the IDB.
    std::string letters, ports, devices, states, volts;
    // Joining the texts in row order checks the letters and their order in one comparison. The
    // last letter, "U", is the fallback, so a position letter that isn't listed, such as a
    // lower-case "h", reads as id 9.
    for (int i = 0; i < 10; ++i)
        letters += g_rackPosTypeConvTableObj.IndexToText(i).str();
    // Goes by index because the ids have gaps: "RET" is 128 and "N/A" is 255, though the table has
    // 10 rows. The bar closes each text, so a blank at its end or a shifted boundary can't hide in
    // the joined string.
    for (int i = 0; i < 10; ++i)
        ports += g_rePortALDConvTableObj.IndexToText(i).str() + "|";
    for (int i = 0; i < 4; ++i)
        devices += g_deviceTypeALDConvTableObj.IndexToText(i).str() + "|";
    for (int i = 0; i < 3; ++i)
        states += g_connStatusALDConvTableObj.IndexToText(i).str() + "|";
    // The ids aren't volts: id 2 reads "17" and id 3 reads "30". A number that isn't listed takes
    // the last row, so "24" gives id 3, the row of 30 volts.
    for (int i = 0; i < 5; ++i)
        volts += g_rusAntennaSystemVoltageConvTableObj.IndexToText(i).str() + "|";
    EXPECT_EQ(letters, "LRDTBACHVU");
    EXPECT_EQ(ports, "RF A|RF B|RF C|RF D|RF E|RF F|RF G|RF H|RET|N/A|");
    EXPECT_EQ(devices, "Not configured|sRET|aTMA|mRET|");
    EXPECT_EQ(states, "YES|NO|DISABLED|");
    EXPECT_EQ(volts, "-1|0|12|17|30|");

    // Key-attribute names come back from the station's "KEY=" entries: each reads back to its own id.
    for (int id = 0; id < 48; ++id)
        EXPECT_EQ(g_KeyAttributeTypeConvTableObj.TextToID(
                      g_KeyAttributeTypeConvTableObj.ID_ToText(id, CT_PLAIN_LOOKUP)),
                  id);
    // The key-attribute check looks cabinet texts up, so the cabinet names are spelt alike in both.
    for (const char* cabinet : {"Dafo", "Diro", "Gavi", "Fipo", "Hami", "Heko"})
    {
        // The same cabinet has unrelated ids in the two tables, so the ids can't be compared with
        // each other. Each table only has to find the name in a row other than its unknown one.
        EXPECT_NE(g_cabinetTypeConvTableObj.TextToID(cabinet), ctUnknown) << cabinet;
        EXPECT_NE(g_KeyAttributeTypeConvTableObj.TextToID(cabinet), kaUnknown) << cabinet;
    }
}

// Each case gives a table, a lookup, its argument and the answer as text, numbers too; a fifth
// value is a cabinet for ID_ToText. The cabinet can replace the table's text: power system 14
// reads "120 - 250 VAC, optional backup" alone, but "120 - 250 VAC" with ctDuvi, while 19 with
// ctDuvi keeps its own text. Many cases sit just beside a valid value to pin the fallback, as
// "HCU" beside "HCU   ". Others pin rows that aren't in id order: in
// g_LoadableDXU_TypeConvTableObj index 4 holds id 5 and index 5 holds id 4.
TEST(ConversionTables, LookupsTheReadersRelyOn)
{
    // clang-format off
    static const LookupCase cases[] = {
        // Result and link texts
        {"g_serviceResultTypeConvTableObj", Op::IndexToID, 33, "33"},
        {"g_serviceResultTypeConvTableObj", Op::ID_ToIndex, 39, "39"},
        {"g_serviceResultTypeConvTableObj", Op::ID_ToIndex, 43, "41"},
        {"g_serviceResultTypeConvTableObj", Op::TextToID, "Error", "25"},
        {"g_serviceResultTypeConvTableObj", Op::ID_ToText, 40, "To many failed login attempts!"},
        {"g_serviceResultTypeConvTableObj", Op::ID_ToText, 43, "The function is not available for this IDB structure revision."},
        {"g_ConnectResultTypeConvTableObj", Op::ID_ToText, -3, "Could not find the SSH client, is PLINK.EXE in Velk directory?"},
        {"g_ConnectResultTypeLogConvTableObj", Op::ID_ToText, -3, "Soket Error: %ld"},
        {"g_ConnectResultTypeLogConvTableObj", Op::ID_ToText, -2, "Return code for RVELK/IP: -2, NACK, Protocol error."},
        {"g_ConnectResultTypeConvTableObj", Op::TextToID, "Could not connect the Remote Velk Over IP to the Kolm due to an internal error.\r\nTry again or contact support.", "132"},
        {"g_ConnectResultTypeConvTableObj", Op::ID_ToText2, -1, "Operation can't be completed due to Socket Error: %ld."},
        {"g_DisconnectReasonTypeConvTableObj", Op::ID_ToText, 5, "Remote Velk Over IP has been disconnected due to no heartbeat from BSC.\r\nTry again or contact support."},
        {"g_DisconnectReasonTypeLogConvTableObj", Op::ID_ToText, 5, "Reason code from Velk: -2, RVELK/IP Heartbeat. No heartbeat received"},
        {"g_DisconnectReasonTypeLogConvTableObj", Op::ID_ToText, 129, "Reason code from Velk: 129, RVELK/IP Operator initiated. Removal requests initiated by a command from the RVELK/IP operator"},
        {"g_LoadableDXU_TypeConvTableObj", Op::GetSize, withoutLastRow, "6"},
        {"g_LoadableDXU_TypeConvTableObj", Op::IndexToID, 4, "5"},
        {"g_LoadableDXU_TypeConvTableObj", Op::IndexToID, 5, "4"},
        {"g_LoadableDXU_TypeConvTableObj", Op::ID_ToText, 6, "Unknown"},
        {"g_Kolm_SW_FunctionalityTypeConvTableObj", Op::ID_ToText, 2, "Basic"},
        {"g_ConfigurationSourceTypeConvTableObj", Op::IndexToText, 2, "Not defined"},
        // IDB element and field texts
        {"g_DBB_TypeConvTableObj", Op::IndexToID, 3, "9"},
        {"g_DBB_TypeConvTableObj", Op::IndexToID, 7, "3"},
        {"g_DBB_TypeConvTableObj", Op::IndexToID, 12, "5"},
        {"g_DBB_TypeConvTableObj", Op::ID_ToIndex, 5, "12"},
        {"g_DBB_TypeConvTableObj", Op::TextToID, "DBB 20 06", "7"},
        {"g_DBB_TypeConvTableObj", Op::TextToID, "DBB_20_06", "37"},
        {"g_connectionFieldTypeConvTableObj", Op::ID_ToText, 0, "M4"},
        {"g_connectionFieldTypeConvTableObj", Op::ID_ToText, 52, "M4"},
        {"g_connectionFieldTypeConvTableObj", Op::ID_ToText, 41, "A10"},
        {"g_connectionFieldTypeConvTableObj", Op::ID_ToText, 22, "1A"},
        {"g_connectionFieldTypeConvTableObj", Op::ID_ToText, 30, "Rx1"},
        {"g_KeyAttributeTypeConvTableObj", Op::TextToID, "QORV", "23"},
        {"g_KeyAttributeTypeConvTableObj", Op::TextToID, "CASCADE", "33"},
        {"g_KeyAttributeTypeConvTableObj", Op::TextToID, "cascade", "47"},
        {"g_KeyAttributeTypeConvTableObj", Op::TextToID, "", "47"},
        {"g_KeyAttributeTypeConvTableObj", Op::TextToID, "Gupa_EXT", "5"},
        {"g_KeyAttributeTypeConvTableObj", Op::TextToID, "4TXRX", "40"},
        {"g_depWayIDConvTableObj", Op::ID_ToText, 8, "FAN FUNC 1 WAY"},
        {"g_depWayIDConvTableObj", Op::ID_ToIndex, 10, "8"},
        // Managed object, alarm and fault texts
        {"g_severityLevTypeConvTableObj", Op::ID_ToText, 0, "Unknown"},
        {"g_araeFaultClassTypeConvTableObj", Op::ID_ToText, 0, "Unknown"},
        {"g_severityLevTypeConvTableObj", Op::IndexToID, 0, "1"},
        {"g_severityLevTypeConvTableObj", Op::ID_ToIndex, 1, "0"},
        {"g_alarmID_ConvTableObj", Op::GetSize, withoutLastRow, "64"},
        {"g_alarmID_ConvTableObj", Op::ID_ToText, 63, "63"},
        {"g_alarmID_ConvTableObj", Op::ID_ToText, 7, "7"},
        {"g_alarmID_ConvTableObj", Op::ID_ToText, 64, "Unknown"},
        {"g_alarmID_ConvTableObj", Op::ID_ToText, 100, "Unknown"},
        {"g_alarmID_ConvTableObj", Op::TextToID, "07", "64"},
        {"g_actionTypeConvTableObj", Op::ID_ToText, 2, "Undefine"},
        {"g_araeFunctionalityTypeConvTableObj", Op::TextToID, "RX+TX", "2"},
        {"g_MO_TypeConvTableObj", Op::ID_ToText, 9, "AO MCTR"},
        // Monitor names and mode texts
        {"g_logicalMonitorNamesConvTableObj", Op::ID_ToText, 10005, "Environment-"},
        {"g_logicalMonitorNamesConvTableObj", Op::ID_ToText, 0, "QIM"},
        {"g_logicalMonitorNamesConvTableObj", Op::ID_ToText, 10020, "QIM"},
        {"g_logicalMonitorNamesConvTableObj", Op::ID_ToIndex, 10013, "13"},
        {"g_MaintenanceModeTypeConvTableObj", Op::TextToID, "Changing State", "3"},
        {"g_RU_ModeTypeConvTableObj", Op::TextToID, "Changing State", "1"},
        {"g_ngsModeTypeConvTableObj", Op::TextToID, "NGS-Out", "2"},
        {"g_ngsModeTypeConvTableObj", Op::TextToID, "NGS Out", "2"},
        {"g_ngsModeTypeConvTableObj", Op::TextToID, "Basic NGS", "1"},
        {"g_duModeTypeConvTableObj", Op::ID_ToText, 2, "Slave DUG"},
        {"g_modeTypeConvTableObj", Op::ID_ToText, 3, "Undefined"},
        // Cabinet, band and CDU texts
        {"g_cabinetTypeConvTableObj", Op::GetSize, withoutLastRow, "62"},
        {"g_systemTypeConvTableObj", Op::GetSize, withoutLastRow, "9"},
        {"g_frequencyConvTableObj", Op::GetSize, withoutLastRow, "10"},
        {"g_CDU_TypeConvTableObj", Op::GetSize, withoutLastRow, "20"},
        {"g_Kolm_TypeConvTableObj", Op::GetSize, withoutLastRow, "3"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToIndex, 51, "55"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToIndex, 52, "46"},
        {"g_cabinetTypeConvTableObj", Op::IndexToID, 47, "54"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText, 8, "Unknown"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Gilu", "20"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Jiru", "52"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Joka", "48"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Kevo", "49"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Kixa", "56"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Koru", "57"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Kalu", "59"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Jufe", "61"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Kusi", "63"},
        {"g_cabinetTypeConvTableObj", Op::TextToID, "Kevo RUG", "50"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Jiru", "52"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Joka", "48"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Kevo", "49"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Kixa", "56"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Koru", "57"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Lafe", "51"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "SUP", "51"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Kalu", "59"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Jufe", "61"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Kusi", "63"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm_GiluTRX", "20"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm_GiluMCPA", "26"},
        // The cut name an IDB's unit-name field holds; shorter or other names match only exactly.
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "KOLM_GILUMCP", "26"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm_GiluMC", "64"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm_Gilu/10", "29"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm_Fuvo_V2", "36"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm_Gilu/12", "31"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "KOLM_UNKNOWN", "64"},
        {"g_cabinetTypeConvTableObj", Op::GI_TextToID, "Kolm Fuvo", "64"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 20, "Gilu"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 31, "Gilu"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 54, "Jiru"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 55, "Joka"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 50, "Kevo"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 58, "Kixa"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 60, "Kalu"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 62, "Jufe"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 49, "Kevo"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 51, "Lafe"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToText2, 19, "BuxeI"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToGI_Text2, 51, "SUP"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToGI_Text2, 26, "Kolm_GiluMCPA"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToGI_Text2, 27, "Kolm_Gilu/8"},
        {"g_cabinetTypeConvTableObj", Op::ID_ToGI_Text, 8, "KOLM_UNKNOWN"},
        {"g_systemTypeConvTableObj", Op::ID_ToText, -1, "Unknown"},
        {"g_systemTypeConvTableObj", Op::ID_ToText2, -1, "Unknown"},
        {"g_systemTypeConvTableObj", Op::ID_ToText2, 1, "GSM 1800 (B3)"},
        {"g_systemTypeConvTableObj", Op::ID_ToText2, 2, "GSM 1900 (B2)"},
        {"g_systemTypeConvTableObj", Op::ID_ToText2, 4, "GSM 450"},
        {"g_systemTypeConvTableObj", Op::ID_ToText2, 8, "GSM 900 (B0/B8)"},
        {"g_systemTypeConvTableObj", Op::ID_ToText2, 16, "GSM 800 (B5)"},
        {"g_systemTypeConvTableObj", Op::TextToID, "GSM 800 (B5)", "16"},
        {"g_frequencyConvTableObj", Op::ID_ToText, -1, "8/19"},
        {"g_frequencyConvTableObj", Op::ID_ToText, 3, "9/18"},
        {"g_frequencyConvTableObj", Op::TextToID, "9", "8"},
        {"g_CDU_TypeConvTableObj", Op::TextToID, "No CDU", "-12"},
        {"g_CDU_TypeConvTableObj", Op::ID_ToText, -9, "CDU K"},
        {"g_CDU_TypeConvTableObj", Op::ID_ToText, -4, "CDU J"},
        {"g_CDU_TypeConvTableObj", Op::ID_ToIndex, -4, "8"},
        {"g_CDU_TypeConvTableObj", Op::ID_ToText2, -9, "Unknown"},
        {"g_Kolm_TypeConvTableObj", Op::IndexToText, 0, "Kolm Tavi"},
        // Transmission texts
        {"g_networkTopologyTypeConvTableObj", Op::GetSize, withoutLastRow, "2"},
        {"g_LBO_T1_TypeConvTableObj", Op::GetSize, withoutLastRow, "13"},
        {"g_transmissionInterfTypeConvTableObj", Op::GetSize, withoutLastRow, "4"},
        {"g_timeslotUsageTypeConvTableObj", Op::GetSize, withoutLastRow, "7"},
        {"g_TNOM_TypeConvTableObj", Op::GetSize, withoutLastRow, "1"},
        {"g_transmissionInterfTypeConvTableObj", Op::TextToID, "Internal", "2"},
        {"g_LBO_T1_TypeConvTableObj", Op::ID_ToText, 10, "Unknown"},
        {"g_LBO_T1_TypeConvTableObj", Op::ID_ToIndex, 20, "8"},
        {"g_TNOM_TypeConvTableObj", Op::ID_ToIndex, 2, "1"},
        {"g_TNOM_TypeConvTableObj", Op::ID_ToText, 2, "On"},
        {"g_timeslotUsageTypeConvTableObj", Op::ID_ToText, 1, "TS is used for TNOM communication"},
        {"g_lineSpeedTypeConvTableObj", Op::ID_ToText, 3, "Undefined"},
        {"g_interfaceTypeTypeConvTableObj", Op::ID_ToText, 1, "Optical"},
        // Power, battery and climate texts
        {"g_powerSystemTypeConvTableObj", Op::GetSize, withoutLastRow, "43"},
        {"g_climateSystemTypeConvTableObj", Op::GetSize, withoutLastRow, "36"},
        {"g_Kolm_ClimateControlModeConvTableObj", Op::GetSize, withoutLastRow, "1"},
        {"g_ChargingModeConvTableObj", Op::GetSize, withoutLastRow, "7"},
        {"g_pduWithECMTypeConvTableObj", Op::GetSize, withoutLastRow, "1"},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 13, "Unknown"},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 16, "Unknown"},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToIndex, 14, "13"},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToIndex, 45, "43"},
        {"g_powerSystemTypeConvTableObj", Op::TextToID, "-48 VDC", "9"},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 0, "No power system", ctDezu},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 9, "120 - 250 VAC", ctDezu},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 14, "120 - 250 VAC", ctDuvi},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 14, "120 - 250 VAC, optional backup"},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 19, "120 - 250 VAC", ctDoka},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 19, "120 - 250 VAC", ctDokaV2},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 19, "200 - 250 VAC, no backup"},
        {"g_powerSystemTypeConvTableObj", Op::ID_ToText, 19, "200 - 250 VAC, no backup", ctDuvi},
        {"g_climateSystemTypeConvTableObj", Op::TextToID, "Standard", "16"},
        {"g_climateSystemTypeConvTableObj", Op::TextToID, "Heat exchanger", "2"},
        {"g_Kolm_ClimateControlModeConvTableObj", Op::ID_ToIndex, 5, "1"},
        {"g_Kolm_ClimateControlModeConvTableObj", Op::IndexToText, 1, "Battery life extension"},
        {"g_batteryTestInitiationConvTableObj", Op::IndexToText, 9, "ON_DEMAND_FORCED"},
        {"g_batteryTestOutcomeConvTableObj", Op::IndexToText, 3, "FAILED"},
        {"g_pduWithECMTypeConvTableObj", Op::IndexToID, 0, "1"},
        {"g_pduWithECMTypeConvTableObj", Op::ID_ToText, 2, "PDU Without ECM"},
        {"g_supportSystemControllerTypeConvTableObj", Op::IndexToText, 5, "Unknown"},
        {"g_supportSystemControllerTypeConvTableObj", Op::TextToID, "True", "1"},
        {"g_supportSystemControllerTypeConvTableObj", Op::TextToID, "true", "2"},
        // Antenna, TMA and ALD texts
        {"g_rusAntennaSystemVoltageConvTableObj", Op::TextToID, "24", "3"},
        {"g_rusAntennaSystemVoltageConvTableObj", Op::TextToID, "-1", "-1"},
        {"g_rusAntennaSystemVoltageConvTableObj", Op::ID_ToText, 2, "17"},
        {"g_rePortALDConvTableObj", Op::TextToID, "", "255"},
        {"g_rePortALDConvTableObj", Op::TextToID, "RF I", "255"},
        {"g_rePortALDConvTableObj", Op::TextToID, "RET", "128"},
        {"g_deviceTypeALDConvTableObj", Op::TextToID, "sRET", "1"},
        {"g_deviceTypeALDConvTableObj", Op::TextToID, "SRET", "17"},
        {"g_connStatusALDConvTableObj", Op::TextToID, "Yes", "2"},
        {"g_connStatusALDConvTableObj", Op::TextToID, "NO", "1"},
        {"g_externalAntennaTypeConvTableObj", Op::ID_ToText, 2, "Undefined"},
        {"g_externalAntennaTypeConvTableObj", Op::ID_ToIndex, 255, "2"},
        {"g_antennaSystemConvTableObj", Op::GetSize, withoutLastRow, "12"},
        {"g_vswrClTypeConvTableObj", Op::GetSize, withoutLastRow, "8"},
        {"g_antennaSystemConvTableObj", Op::IndexToText, 12, "Unknown"},
        {"g_antennaSystemConvTableObj", Op::IndexToText, 20, "Unknown"},
        {"g_antennaSystemConvTableObj", Op::IndexToText, 11, "L"},
        {"g_vswrClTypeConvTableObj", Op::ID_ToText, 4, "2.0"},
        {"g_antennaSystemDeviceTypeTableObj", Op::TextToID, "RIU+TMA", "4"},
        // Radio equipment and configuration texts
        {"g_reTypeConvTableObj", Op::TextToID, "Tesk 32DS", "16"},
        {"g_reTypeConvTableObj", Op::TextToID, "Tesk 32", "5"},
        {"g_reTypeConvTableObj", Op::TextToID, "Tesk 32 ", "18"},
        {"g_tx_combiningTypeConvTableObj", Op::TextToID, "HCU", "12"},
        {"g_tx_combiningTypeConvTableObj", Op::TextToID, "HCU   ", "5"},
        {"g_rx_diversityTypeConvTableObj", Op::IndexToID, 0, "-2"},
        {"g_rx_diversityTypeConvTableObj", Op::ID_ToIndex, -1, "4"},
        {"g_rx_diversityTypeConvTableObj", Op::ID_ToText, -2, "2/4-Way"},
        {"g_CombinerTypeConvTableObj", Op::GetSize, withoutLastRow, "1"},
        {"g_fakeRUNamesConvTableObj", Op::ID_ToText, 5000, "IFB"},
        {"g_fakeRUNamesConvTableObj", Op::ID_ToText, 5003, "IFB"},
        {"g_fakeRUNamesConvTableObj", Op::ID_ToText, 5002, "RRU_RRU_RXB"},
        {"g_mixedTypeConvTableObj", Op::ID_ToText, 3, "NA"},
        {"g_mixedTypeConvTableObj", Op::ID_ToIndex, 4, "3"},
        {"g_radioAccessTechnologyTypeConvTableObj", Op::TextToID, "NOT AVAILABLE", "0"},
        {"g_MCPA_RedundancySwitchTypeConvTableObj", Op::ID_ToText, 0, "Unknown"},
        {"g_MCPA_RedundancySwitchTypeConvTableObj", Op::IndexToID, 0, "1"},
        {"g_radioUnitTypeConvTableObj", Op::ID_ToText, 4, "Tesk"},
        // Node, site and position texts
        {"g_hubPositionConvTableObj", Op::ID_ToText, 26, "NA"},
        {"g_hubPositionConvTableObj", Op::ID_ToText, 98, "NA"},
        {"g_hubPositionConvTableObj", Op::ID_ToIndex, 99, "26"},
        {"g_hubPositionConvTableObj", Op::TextToID, "EC Z", "25"},
        {"g_hubPositionConvTableObj", Op::TextToID, "Bin", "17"},
        {"g_hubPositionConvTableObj", Op::TextToID, "EC z", "99"},
        {"g_rackPosTypeConvTableObj", Op::TextToID, "H", "7"},
        {"g_rackPosTypeConvTableObj", Op::TextToID, "h", "9"},
        {"g_rackPosTypeConvTableObj", Op::TextToID, "", "9"},
        {"g_qorvEquipment_ConvTableObj", Op::ID_ToText, 5, "Unknown"},
        {"g_qorvEquipment_ConvTableObj", Op::TextToID, "Moqa", "4"},
        {"g_qorvEquipment_ConvTableObj", Op::GetSize, withoutLastRow, "5"},
        {"g_inletUsageTypeConvTableObj", Op::ID_ToText, 6, "MCPA Fault"},
        {"g_inletUsageTypeConvTableObj", Op::GetSize, withoutLastRow, "5"},
        {"g_inletUsageTypeConvTableObj", Op::IndexToText, 4, "ARAE Fault"},
    };
    // clang-format on
    ExpectCases(cases, Resolve);
}

} // namespace

// Every result a service can give has its user text, word for word as the user reads it.
TEST(ConversionTables, EveryServiceResultReadsAsTheUserSeesIt)
{
    // One result with its whole text. The list covers ids 0 to 43 except 40, which makes the 43
    // rows of the table. A new result with a row of its own needs an entry here and a higher count
    // in kFilledTables.
    struct Row
    {
        // Used in both directions, as the argument of the text lookup and as the expected id of
        // the reverse one.
        ServiceResult value;
        // Compared in full, line breaks and final full stops included, so any change of wording in
        // the table has to be made here as well.
        const char* text;
    };
    // clang-format off
    const Row rows[] = {
        {ServiceResult(0), "OK"},
        {ServiceResult(1), "Finished"},
        {ServiceResult(2), "Cancel"},
        {ServiceResult(3), "Connect timeout"},
        {ServiceResult(4), "No IDB in Kolm"},
        {ServiceResult(5), "Wrong Kolm operational state"},
        {ServiceResult(6), "Insufficient file permission"},
        {ServiceResult(7), "Illegal filename"},
        {ServiceResult(8), "File is missing"},
        {ServiceResult(9), "Transfer fault"},
        {ServiceResult(10), "Illegal value"},
        {ServiceResult(11), "Undefined"},
        {ServiceResult(12), "Incompatible Kolm"},
        {ServiceResult(13), "Illegal IDB file"},
        {ServiceResult(14), "Timeout"},
        {ServiceResult(15), "The function is not implemented in the Kolm"},
        {ServiceResult(16), "Base application"},
        {ServiceResult(17), "Unit(s) not pulled out from cabinet"},
        {ServiceResult(18), "The Kolm has not been synchronized and stabilized after the previous Calibration.\r\n\r\nPlease wait a moment and try again."},
        {ServiceResult(19), "Cancelled by Kolm"},
        {ServiceResult(20), "Timeslot is not OK"},
        {ServiceResult(21), "Timeslot is not available"},
        {ServiceResult(22), "The IDB in the Kolm is changed"},
        {ServiceResult(23), "The Velk has been disconnected"},
        {ServiceResult(24), "The Quil link is not established"},
        {ServiceResult(25), "Error"},
        {ServiceResult(26), "Unable to open file"},
        {ServiceResult(27), "No more configurations"},
        {ServiceResult(28), "No match"},
        {ServiceResult(29), "The IDB does not conform with the Velk"},
        {ServiceResult(30), "No reason for upgrade has been detected"},
        {ServiceResult(31), "Unable to find the SSH client, is PLINK.EXE in Velk directory?"},
        {srInstallFailedLocalIDB, "The installation failed after the whole IDB was sent.\r\nThe Velk is working on its local IDB again."},
        {ServiceResult(33), "Configuration failure, physical layer (L1) is down."},
        {ServiceResult(34), "Could not read element."},
        {ServiceResult(35), "A Local Velk is already connected to the Kolm."},
        {ServiceResult(36), "A Remote Velk is already connected to the Kolm."},
        {ServiceResult(37), "A Remote Velk over IP is already connected to the Kolm."},
        {srLogSegmentOmitted, "Transmission error, log segment omitted"},
        {ServiceResult(39), "Another Velk or Remote Velk is already connected to the Kolm."},
        {ServiceResult(41), "Failed to authenticate Local Velk access to Kolm."},
        {ServiceResult(42), "To many failed login attempts!"},
        {srNotForStructRev, "The function is not available for this IDB structure revision."},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        // Would alone not tell a missing row 42 from a present one, as both depend on the last
        // row's text; for the other results a missing row shows up as that fallback text.
        EXPECT_EQ(g_serviceResultTypeConvTableObj.ID_ToText(row.value, CT_PLAIN_LOOKUP), row.text)
            << row.value;
        // Works only while no two results share a text: the lookup gives the first row that
        // matches, so a second result with the text "Error" would read back as 25.
        EXPECT_EQ(g_serviceResultTypeConvTableObj.TextToID(row.text), row.value);
    }
    // 40 has no row of its own: it reads as the last row.
    EXPECT_EQ(g_serviceResultTypeConvTableObj.ID_ToText(srFlashCardTooSmall, CT_PLAIN_LOOKUP),
              "To many failed login attempts!");
}

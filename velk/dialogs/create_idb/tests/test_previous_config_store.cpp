// The previous configuration in the user's settings: what each kind of record writes, byte for byte,
// what comes back, and edited stores that must not lead the reader outside the record.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_active_antenna_dialog.h"
#include "velk/dialogs/create_idb/create_idb_cable_length_dialog.h"
#include "velk/dialogs/create_idb/previous_config_store.h"

#include "common/registry_helpers.h"
#include "general/conv_tables.h"
#include "outside/configure/configure.h"
#include "platform/core/settings_store.h"
#include "platform/ui/ui_script.h"
#include "test_support/golden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using create_idb_test::CreateIdbTest;
namespace pc = previous_config;

// Each test writes through the store and reads back, or edits single values in between to act as a
// damaged store. The registry calls in Dump go past the store's own reader, so a mistake made
// alike in writing and reading still shows.
class PreviousConfigStoreTest : public CreateIdbTest
{
protected:
    // The base class sets up first; the base path that Dump needs is known only once the installed
    // settings are in use.
    void SetUp() override
    {
        CreateIdbTest::SetUp();
        basePath = UseInstalledSettings();
    }

    // Every value of the user's key in the order first written: name, kind and data.
    std::string Dump(const char* key)
    {
        HKEY handle = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, (basePath + "\\" + key).c_str(), 0, KEY_READ, &handle),
                  ERROR_SUCCESS);
        std::string dump;
        // Enumerates by index until the first status other than success. That is normally the end
        // of the key, but a name or a value too large for the buffers would end the dump there
        // too.
        for (DWORD i = 0;; ++i)
        {
            char name[128];
            // Both sizes are input and output: the call overwrites them with the actual length, so
            // they are set anew for every value.
            DWORD nameSize = sizeof name;
            BYTE data[512];
            DWORD dataSize = sizeof data;
            DWORD type = 0;
            if (RegEnumValue(handle, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS)
                break;
            if (type == REG_DWORD)
                dump +=
                    std::string(name) + " = " +
                    std::to_string(static_cast<int>(data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24)) +
                    "\n";
            else
                dump += std::string(name) + " = \"" +
                        std::string(reinterpret_cast<const char*>(data), dataSize) + "\"\n";
        }
        RegCloseKey(handle);
        return dump;
    }
    static void Put(const char* key, const char* name, const std::string& text)
    {
        // The length is passed along, so a text with a NUL in the middle is stored whole; one of
        // the edited stores depends on that.
        SetRegValue(key, name, CString(text.data(), static_cast<int>(text.size())), 1);
    }
    static void Put(const char* key, const char* name, DWORD number) { SetRegValue(key, name, number, 1); }

    std::string basePath;
};

// A classic sector of the given antenna systems, each defined in every classic field.
void AddClassicSector(ConfigParams& config, int systems)
{
    // AddSector is a protected member of the fixture. A local class derived from it can make the
    // name public, which lets this free function call it without an object.
    struct Fixture : CreateIdbTest
    {
        using CreateIdbTest::AddSector;
    };
    Fixture::AddSector(config, systems);
    // AddSector has already raised the count, so the new sector is the last one.
    AntennaSectorParams& sector = config.antennaSector[config.noOfAntennaSectors - 1];
    for (int a = 0; a < systems; ++a)
    {
        AntennaSystemParams& as = sector.antennaSystem[a];
        // The frequency differs from system to system, so entries that changed places between
        // writing and reading would be noticed.
        as.frequency = 8 + a;
        as.cduType = 10;
        as.duplexer = 1;
        as.tma = -1;
        as.txCombining = 2;
        as.rxAntennaSharing = 0;
        as.rxDiversity = 1;
        as.splitter = 3;
        as.antennaSystemDevice = 4;
    }
}

// Two transceiver cabinets that differ in one field, with one sector of one antenna system and one
// of two. The uneven sectors matter: entries put into the wrong sector would not compare equal.
ConfigParams ClassicRecord()
{
    ConfigParams config;
    for (int c = 0; c < 2; ++c)
    {
        CabinetParams& cabinet = config.cabinet[config.noOfCabinets++];
        cabinet = {ctHami, 1, 2, c == 0 ? 0 : 2, rutTRU, 1};
    }
    AddClassicSector(config, 1);
    AddClassicSector(config, 2);
    config.transmissionType = 1;
    config.qorvType = 3;
    config.masterCabinetType = 1;
    config.sccString = "2x4 SCC";
    return config;
}

// The radio-unit record: the first sector has two radio units and two MCTR entries, the second one
// of each. The reader has to split lists of three entries as two and one, which equal halves would
// not test.
ConfigParams RusRecord()
{
    ConfigParams config;
    config.cabinet[0] = {ctJokaRUS, 0, 1, 0, rutRUS, 0};
    config.noOfCabinets = 1;
    config.noOfAntennaSectors = 2;
    for (int s = 0; s < 2; ++s)
    {
        AntennaSectorParams& sector = config.antennaSector[s];
        sector.noOfAntennaSystems = 1;
        AntennaSystemParams& as = sector.antennaSystem[0];
        as.antennaSystemID = s;
        as.frequency = 20;
        as.tma = 0;
        as.rxAntennaSharing = 1;
        as.crossCable = 2;
        as.rxDiversity = 3;
        as.cascading = 0;
        as.ring = 1;
        as.rbbTX = 2;
        as.rbbRX = 4;
        as.rbbCPRI = 1;
        as.rbbVariation = s == 0 ? 'f' : '\0';
        as.mctrTRX = 5;
        as.antennaSystemDevice = 6;
        as.maxNoOfRE = 2 - s;
        for (int r = 0; r < as.maxNoOfRE; ++r)
        {
            REParams& re = as.re[r];
            // The values vary with the radio unit's index, so the two units of the first sector
            // cannot be mistaken for one another.
            re = {12, 40 + r, 7, 2, 3, {1, 2, 0, 0}, 1, {0, 4, 4, 4}, r, 1 - r, 48, r};
        }
        as.mctr.count = 2 - s;
        for (int m = 0; m < as.mctr.count; ++m)
        {
            as.mctr.entry[m].noOfTRX = 2 + m;
            // Gives 400 and 470 in the first sector and 401 in the second, so each power level
            // belongs to one entry only.
            as.mctr.entry[m].powerLevel = 400 + 70 * m + s;
        }
    }
    config.transmissionType = 0;
    config.dbb = 2;
    return config;
}

TEST_F(PreviousConfigStoreTest, EachKindOfRecordIsWrittenAsItsGoldenAndReadsBackInEveryStoredField)
{
    // The radio-unit case relies on this property of the cabinet type; if it changed, the golden
    // file would be wrong for a reason its text does not show.
    ASSERT_TRUE(IsDUGwithCPRI_Kolm(ctJokaRUS)) << "the radio-unit record keeps its RE count in \"TRX\"";
    ConfigParams expert = ClassicRecord();
    // Only the expert record carries transceiver counts; the standard case uses the same record
    // without them.
    for (int s = 0; s < expert.noOfAntennaSectors; ++s)
        for (int a = 0; a < expert.antennaSector[s].noOfAntennaSystems; ++a)
            expert.antennaSector[s].antennaSystem[a].noOfTRX = 4 + a;
    struct Case
    {
        const char* golden;
        const char* key;
        int method;
        ConfigParams config;
    };
    const Case cases[] = {
        {"classic_standard", "Config", 0, ClassicRecord()},
        {"classic_expert", "Expert Config", 1, expert},
        {"radio_unit", "Config", 0, RusRecord()},
    };
    // The first and the last case share the key "Config", so the radio-unit record is written over
    // a key that already holds the classic one, and its dump is taken in that state.
    for (const Case& c : cases)
    {
        pc::SetPreviousConfig(c.key, c.method, c.config);
        EXPECT_GOLDEN(Dump(c.key), std::string("create_idb/previous_config_") + c.golden + ".txt");
        ConfigParams read;
        // A leftover in a cabinet that none of the records use; the record read must still equal
        // the one stored.
        read.cabinet[3].cabinetType = 5;
        pc::GetPreviousConfig(c.key, c.method, read);
        EXPECT_EQ(read, c.config) << c.golden;
    }
}

TEST_F(PreviousConfigStoreTest, ValuesTheCharacterCannotCarryAreStoredUndefined)
{
    struct Case
    {
        int value;
        char stored;
        int read;
    };
    // A value is stored as the character '0' plus the value: 10 gives 58, a colon, and -1 gives
    // 47, a slash. A signed character reaches from -128 to 127, so -176 to 79 can be carried.
    // Within that range -48 would give a NUL and is stored as undefined, like the values outside
    // it.
    const Case cases[] = {{0, '0', 0},      {9, '9', 9},          {10, ':', 10}, {-1, '/', -1},
                          {79, '\x7f', 79}, {-176, '\x80', -176}, {80, '/', -1}, {-48, '/', -1},
                          {-177, '/', -1},  {300, '/', -1}};
    for (const Case& c : cases)
    {
        ConfigParams config = ClassicRecord();
        // The second cabinet is changed, so its character is at index 1 of the list.
        config.cabinet[1].powerSystem = c.value;
        pc::SetPreviousConfig("Config", 0, config);
        const std::string list = GetRegString("Config", "Power System", "", 1).GetString();
        // The list has seven characters although there are two cabinets. This must hold before the
        // character at index 1 is read.
        ASSERT_EQ(list.size(), 7u) << c.value;
        EXPECT_EQ(list[1], c.stored) << c.value;
        ConfigParams read;
        pc::GetPreviousConfig("Config", 0, read);
        EXPECT_EQ(read.cabinet[1].powerSystem, c.read) << c.value;
    }
}

TEST_F(PreviousConfigStoreTest, MoreThanTwelveMctrsKeepTheFirstTwelve)
{
    ConfigParams config = RusRecord();
    for (int s = 0; s < 2; ++s)
    {
        MCTR_PowerBlock& block = config.antennaSector[s].antennaSystem[0].mctr;
        // Seven entries in each of two systems make 14, so the limit of twelve falls inside the
        // second system: seven and five are kept.
        block.count = 7;
        for (int m = 0; m < 7; ++m)
            block.entry[m] = {100 + 10 * s + m, 0xFFFF, 0, 1};
    }
    pc::SetPreviousConfig("Config", 0, config);
    // The count is one character as well: '0' plus 12 is 60, the less-than sign.
    EXPECT_EQ(GetRegString("Config", "No of MCTR", "", 1), "<");
    // Seven entries belong to system 0 and five to system 4, which is the first system of the
    // second sector, as each sector takes up four numbers. The blank at the end is an unused
    // place.
    EXPECT_EQ(GetRegString("Config", "MCTR system", "", 1), "000000044444 ");
    ConfigParams read;
    pc::GetPreviousConfig("Config", 0, read);
    EXPECT_EQ(read.antennaSector[0].antennaSystem[0].mctr, config.antennaSector[0].antennaSystem[0].mctr);
    EXPECT_EQ(read.antennaSector[1].antennaSystem[0].mctr.count, 5);
    // The fifth entry of the second sector was given 100 + 10 + 4 = 114 and is the last to be
    // kept.
    EXPECT_EQ(read.antennaSector[1].antennaSystem[0].mctr.entry[4].powerLevel, 114);
}

TEST_F(PreviousConfigStoreTest, TheMctrListsPlaceEachEntryInItsSector)
{
    // A complete record is written first and only the MCTR values are replaced, so the reader
    // finds everything else it needs to take the radio-unit branch.
    pc::SetPreviousConfig("Config", 0, RusRecord());
    Put("Config", "No of MCTR", "2");
    // One entry for system 0 and one for system 4, the first of the second sector. The other lists
    // run in step with this one: 2 transceivers and 400 go to the first sector, 3 and 470 to the
    // second.
    Put("Config", "MCTR system", "04");
    Put("Config", "MCTR num TRX", "23");
    Put("Config", "MCTR power", "400;470;");
    ConfigParams read;
    pc::GetPreviousConfig("Config", 0, read);
    const MCTR_PowerBlock& first = read.antennaSector[0].antennaSystem[0].mctr;
    const MCTR_PowerBlock& second = read.antennaSector[1].antennaSystem[0].mctr;
    ASSERT_EQ(first.count, 1);
    ASSERT_EQ(second.count, 1);
    EXPECT_EQ(first.entry[0].noOfTRX, 2);
    EXPECT_EQ(first.entry[0].powerLevel, 400);
    EXPECT_EQ(second.entry[0].noOfTRX, 3);
    EXPECT_EQ(second.entry[0].powerLevel, 470);
}

TEST_F(PreviousConfigStoreTest, TheReaderTakesOneBranchAndPutsTheRecordBackWithoutCabinets)
{
    // A standard run with transceiver cabinets writes no "TRX": an expert run's stays, unneeded.
    Put("Config", "TRX", "99");
    pc::SetPreviousConfig("Config", 0, ClassicRecord());
    EXPECT_EQ(GetRegString("Config", "TRX", "", 1), "99");
    // One character per sector, one system and then two, filled up with blanks to seven places.
    EXPECT_EQ(GetRegString("Config", "No of antenna systems", "", 1), "12     ");
    EXPECT_EQ(GetRegString("Config", "SCC Info", "", 1), "       ");
    // The leftover value and the transmission type are removed, so the reading below shows that
    // the classic branch needs neither of them.
    DeleteRegValue("Config", "TRX", 1);
    DeleteRegValue("Config", "Transmission type", 1);
    ConfigParams classic;
    pc::GetPreviousConfig("Config", 0, classic);
    ConfigParams expected = ClassicRecord();
    expected.transmissionType = 0;
    EXPECT_EQ(classic, expected) << "classic, without \"TRX\"; no transmission type reads E1";

    pc::SetPreviousConfig("Config", 0, RusRecord());
    ConfigParams re;
    pc::GetPreviousConfig("Config", 0, re);
    EXPECT_EQ(re.noOfAntennaSectors, 2) << "RE branch";
    // A radio-unit cabinet without the RBB lists: neither branch.
    DeleteRegValue("Config", "RBB CPRI", 1);
    // The cabinets are read before a branch is chosen, so one cabinet comes back while the sectors
    // stay at their defaults.
    ConfigParams neither;
    pc::GetPreviousConfig("Config", 0, neither);
    EXPECT_EQ(neither.noOfCabinets, 1);
    EXPECT_EQ(neither.noOfAntennaSectors, 0);
    EXPECT_EQ(neither.antennaSector[0], AntennaSectorParams());

    Put("Config", "Cabinet", "");
    // Filled beforehand on purpose: with an empty cabinet list the reader must hand the record
    // back as it got it, neither cleared nor half filled.
    ConfigParams kept = ClassicRecord();
    pc::GetPreviousConfig("Config", 0, kept);
    EXPECT_EQ(kept, ClassicRecord()) << "no cabinet read: the record as it was";
}

TEST_F(PreviousConfigStoreTest, EditedStoresAreReadInsideTheRecord)
{
    struct Case
    {
        const char* label;
        const char* name;
        std::string text;
    };
    // The characters decode to numbers that are too large: '~' is 126 - 48 = 78 entries, 'z' is
    // system 74 and '9' is nine where six radio units or four antenna systems fit. The other cases
    // have lists that are too short, too long or broken by a NUL.
    const Case cases[] = {
        {"short RE lists", "RE Type", "<"},
        {"short system list", "MCTR TRX", "5"},
        {"No of MCTR past the lists", "No of MCTR", "~"},
        {"MCTR system past the sectors", "MCTR system", "zz"},
        {"TRX above six", "TRX", "99"},
        {"antenna systems above four", "No of antenna systems", "99"},
        {"a longer list", "Parent ID", std::string(400, '7')},
        {"a NUL inside a list", "Frequency", std::string("D\0DD", 4)},
    };
    for (const Case& c : cases)
    {
        // The whole record is written again for each case, so just one value is wrong at a time.
        pc::SetPreviousConfig("Config", 0, RusRecord());
        Put("Config", c.name, c.text);
        ConfigParams read;
        pc::GetPreviousConfig("Config", 0, read);
        EXPECT_EQ(read.cabinet[0], RusRecord().cabinet[0]) << c.label;
        EXPECT_LE(read.noOfAntennaSectors, 2) << c.label;
        // The sector count is checked before it bounds this loop, and the system count before the
        // inner one. The limits are thus tested from the outside in.
        for (int s = 0; s < read.noOfAntennaSectors; ++s)
        {
            const AntennaSectorParams& sector = read.antennaSector[s];
            EXPECT_LE(sector.noOfAntennaSystems, MAX_NO_OF_ANTENNA_SYSTEMS) << c.label;
            for (int a = 0; a < sector.noOfAntennaSystems; ++a)
            {
                EXPECT_LE(sector.antennaSystem[a].maxNoOfRE, MAX_NO_OF_RE) << c.label;
                EXPECT_LE(sector.antennaSystem[a].mctr.count, MAX_NO_OF_MCTR) << c.label;
            }
        }
        // A value stored apart from the lists still arrives, so one bad list does not stop the
        // rest from being read.
        EXPECT_EQ(read.dbb, 2) << c.label << ": the rest read";
    }
    // Entries past their list read as undefined; the sector walk goes on.
    pc::SetPreviousConfig("Config", 0, RusRecord());
    // The list has one entry left, 12, for the first radio unit. The second unit finds nothing and
    // reads -1, while the second sector still takes its instance 40 from another list that is
    // whole.
    Put("Config", "RE Type", "<");
    ConfigParams read;
    pc::GetPreviousConfig("Config", 0, read);
    EXPECT_EQ(read.antennaSector[0].antennaSystem[0].re[0].reType, 12);
    EXPECT_EQ(read.antennaSector[0].antennaSystem[0].re[1].reType, -1);
    EXPECT_EQ(read.antennaSector[1].antennaSystem[0].re[0].instanceID, 40);
}

TEST_F(PreviousConfigStoreTest, TheListRowIsRememberedUnderConfig)
{
    // Before anything is stored, all three texts come back empty.
    const pc::RememberedRow fresh = pc::GetPreviousListConfig();
    EXPECT_EQ(fresh.scc, "");
    EXPECT_EQ(fresh.noOfAnt, "");
    EXPECT_EQ(fresh.sccInfo, "");

    // Filled with other texts, so the checks further down show that storing also brings the
    // caller's row up to date.
    pc::RememberedRow row{"old", "old", "old"};
    // A list of three columns, its second row current: its cells are the texts remembered.
    InstallCreateIDB_ActiveAntennaDialog();
    // The first call index has two values to offer and the others one, which gives the list a
    // second row to select.
    filter.answer = [](const create_idb_test::FilterCall& call) { return call.index == 0 ? 2 : 1; };
    filter.values = [](const create_idb_test::FilterCall& call) {
        return call.index == 0 ? std::vector<int>{0, 3} : std::vector<int>{call.index};
    };
    ConfigParams config;
    AddCabinet(config, ctHami);
    for (int s = 0; s < 3; ++s)
        AddSector(config, 1);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto& list =
                *static_cast<CConfigListCtrl*>(d.GetDlgItem(velk::resources::IDC_ACTIVE_ANTENNA_LIST));
            // Rows count from 0, so this is the second row. It has to be current before the call,
            // which remembers the selected row.
            list.SetCurSel(1);
            pc::SetPreviousListConfig(&list, row);
            d.ClickDlgButton(IDCANCEL);
        });
    bool shown = false;
    // The dialog runs inside this call, so the script has already stored the row when the checks
    // below are reached.
    GetCreateIDB_SubDialogs().activeAntenna(CObjectManager::Get()->GetIDB_Obj(), 0, &shown, &config, 0);
    EXPECT_EQ(row.scc, "CEU + AU");
    EXPECT_EQ(row.noOfAnt, "AAU 500W");
    EXPECT_EQ(row.sccInfo, "AAU 1250W");
    const pc::RememberedRow stored = pc::GetPreviousListConfig();
    EXPECT_EQ(stored.scc, "CEU + AU");
    EXPECT_EQ(stored.noOfAnt, "AAU 500W");
    EXPECT_EQ(stored.sccInfo, "AAU 1250W");

    // Without the list: raised, and nothing written.
    pc::SetPreviousListConfig(nullptr, row);
    EXPECT_NE(NewErrors().find("m_pSCClist != NULL"), std::string::npos);
    ClearErrorStatus();
    EXPECT_EQ(pc::GetPreviousListConfig().scc, "CEU + AU") << "nothing written";
}

// OK in the main dialog is followed up to the list step, which is replaced by a function that
// notes the record it gets. What the store and the two steps before it did can then be read from
// the registry and from that copy.
TEST_F(PreviousConfigStoreTest, OkStoresUnderTheMethodsKeyAndRunsTheFirstTwoSteps)
{
    InstallPreviousConfigStore();
    InstallCreateIDB_ActiveAntennaDialog();
    InstallCreateIDB_CableLengthDialog();
    // One active antenna type and one cable length: both steps decide without a window.
    filter.answer = [](const create_idb_test::FilterCall&) { return 1; };
    // Calls with parameter 4 are offered the value 2, which is the cable length expected in the
    // cabinets at the end; all others are offered 0.
    filter.values = [](const create_idb_test::FilterCall& call)
    { return std::vector<int>{call.param == 4 ? 2 : 0}; };
    std::vector<ConfigParams> listed;
    // The installed steps are copied, one is replaced and the whole set is put back, so the active
    // antenna and cable length steps stay the real ones.
    CreateIDB_SubDialogs slots = GetCreateIDB_SubDialogs();
    slots.configurationList = [&](const CreateIDB_ListStep& step)
    {
        // A copy of the record is kept, because the checks run after the dialog has closed.
        listed.push_back(*step.config);
        // Cancelling here ends the sequence at the list step, after the two steps under test have
        // run.
        return CreateIDB_ListOutcome{IDCANCEL, false, false};
    };
    SetCreateIDB_SubDialogs(slots);
    struct Case
    {
        int method;
        int radio;
        const char* key;
        const char* other;
        int activeAntennaType;
    };
    // The method alone decides the key: 0 stores under "Config" and 1 under "Expert Config",
    // whichever radio is used. For radio units the active antenna type stays undefined, -1.
    const Case cases[] = {{0, rutTRU, "Config", "Expert Config", 0},
                          {1, rutTRU, "Expert Config", "Config", 0},
                          {0, rutRUS, "Config", "Expert Config", -1}};
    for (const Case& c : cases)
    {
        // The count is removed under both keys, so that a value left by the case before can
        // neither satisfy the one check nor break the other.
        DeleteRegValue(c.key, "No of cabinets", 1);
        DeleteRegValue(c.other, "No of cabinets", 1);
        ConfigParams config;
        AddCabinet(config, c.radio == rutRUS ? ctJokaRUS : ctHami, 0, 0, c.radio);
        AddCabinet(config, c.radio == rutRUS ? ctJokaRUS : ctHami, 0, 0, c.radio);
        AddSector(config, 1);
        if (c.radio == rutRUS)
        {
            config.antennaSector[0].antennaSystem[0].rbbTX = 2;
            config.antennaSector[0].antennaSystem[0].maxNoOfRE = 1;
        }
        listed.clear();
        Open(
            config, [](CCreateIDB_Dialog& d) { d.ClickDlgButton(IDOK); }, c.method);
        // A missing value reads as the default 0, so 2 shows that the record was stored under this
        // key and 0 that the other was left alone.
        EXPECT_EQ(GetRegDword(c.key, "No of cabinets", 0, 1), 2u) << c.key;
        EXPECT_EQ(GetRegDword(c.other, "No of cabinets", 0, 1), 0u) << c.key;
        // Exactly one call of the list step, checked before the first entry is used.
        ASSERT_EQ(listed.size(), 1u) << c.key;
        EXPECT_EQ(listed[0].antennaSector[0].antennaSystem[0].activeAntennaType, c.activeAntennaType)
            << c.key;
        // The last cabinet is looked at, which shows that the length was not given to the first
        // one only.
        EXPECT_EQ(listed[0].cabinet[1].cableLength, 2) << c.key;
    }
}

} // namespace

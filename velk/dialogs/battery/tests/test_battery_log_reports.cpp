// The battery log's reports and entry: the text report and the XML report against goldens written by
// hand from their layouts, the XML read back by an outside parser, the files replaced whole and left
// read-only, a failed write keeping the old report and opening nothing, and the station's "Dis&play"
// entry by cabinet type and batteries.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/battery/display_battery_log_operation.h"
#include "velk/monitors/xml_writer.h"
#include "velk/objects/station/station_objects.h"

#include "platform/core/formatted_string.h"
#include "platform/core/safe_save.h"
#include "test_support/golden.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using velk::FormattedString;

// The report's texts as the decoder gives them for a battery with data in every row; the same
// values stand in battery_log_one.txt.
OlderBatteryLog FilledOlderLog()
{
    OlderBatteryLog log;
    log.chargingMode = "Normal";
    log.systemVoltage = "24.0";
    auto& previous = log.installation[0];
    auto& current = log.installation[1];
    const DWORD currentMinutes[14] = {0, 59, 61, 1500, 64800, 535680};
    for (int r = 0; r < 14; ++r)
    {
        previous.temperature[r].Format("%d", r * 10);
        CDisplayBatteryLogOperation::FormatMinutes(currentMinutes[r], current.temperature[r]);
    }
    for (int k = 0; k < 20; ++k)
    {
        previous.floatCharging[k].Format("%5d h", k);
        current.floatCharging[k].Format("%5d h", 100 + k);
    }
    for (int b = 0; b < 9; ++b)
    {
        previous.discharge[2 * b].Format("%5d", b);
        CDisplayBatteryLogOperation::FormatMinutes(DWORD(b * 60), previous.discharge[2 * b + 1]);
        current.discharge[2 * b].Format("%5d", b + 1);
        CDisplayBatteryLogOperation::FormatMinutes(7, current.discharge[2 * b + 1]);
    }
    CDisplayBatteryLogOperation::FormatMinutes(0, previous.maxDisconnect[0]);
    CDisplayBatteryLogOperation::FormatMinutes(1441, current.maxDisconnect[0]);
    previous.inServiceDate[0] = "200102";
    previous.outOfServiceDate[0] = "231231";
    current.inServiceDate[0] = "240315";
    return log;
}

TEST(BatteryLogTextReport, MatchesItsLayoutForOneBatteryAndForABatteryWithoutData)
{
    const OlderBatteryLog logs[2] = {FilledOlderLog(), OlderBatteryLog()};
    const int instances[2] = {0, 1};
    const CString one = CDisplayBatteryLogOperation::TextReport("Velk R1A", 1, instances, logs);
    EXPECT_TRUE(velk_test::MatchesGolden(std::string(one.GetString(), std::size_t(one.GetLength())),
                                         "battery_log_one.txt"));
    const CString two = CDisplayBatteryLogOperation::TextReport("Velk R1A", 2, instances, logs);
    EXPECT_TRUE(velk_test::MatchesGolden(std::string(two.GetString(), std::size_t(two.GetLength())),
                                         "battery_log_two.txt"));
}

// Every text of the battery in slot `b` named after its field, so that the golden shows where each went.
void FillNewerBattery(BatteryLogData::Battery& battery, int b)
{
    const auto name = [b](const char* field, int installation, std::size_t k)
    { return FormattedString("%s%d%d.%d", field, b, installation, int(k)); };
    for (int i = 0; i < 2; ++i)
    {
        auto& log = battery.installation[i];
        const auto fill = [&](auto& texts, const char* field)
        {
            for (std::size_t k = 0; k < texts.size(); ++k)
                texts[k] = name(field, i, k);
        };
        fill(log.temperature, "t");
        fill(log.depthOfDischarge, "d");
        fill(log.dischargeDuration, "o");
        fill(log.recharge, "r");
        fill(log.disconnect, "c");
        fill(log.outcome, "p");
        fill(log.initiation, "n");
        log.installationDate[0] = i == 1 ? "240101" : "190203";
        log.thermalRunaway = i == 1 ? std::array<CString, 3>{"20240102", "07:05", "3"}
                                    : std::array<CString, 3>{"00240000", "00:00", "0"};
    }
    for (int n = 0; n < 2; ++n)
        battery.installation[1].evaluation.push_back(
            {{FormattedString("2401%02d", n + 1), FormattedString("m%d", n), FormattedString("c%d", n),
              FormattedString("h%d", n)}});
    for (int v = 0; v < 3; ++v)
        for (std::size_t k = 0; k < 22; ++k)
            battery.information[v].texts[k] = FormattedString("g%d%d.%d", b, v, int(k));
    battery.information[0].modes = {1, 2, 1};
    battery.information[1].modes = {5, 5, 5}; // outside every mode table: the first text
    battery.information[2].modes = {0, 1, 0};
}

class BatteryLogFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "velk-battery-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        velk::SetSafeSaveHook(nullptr);
        CXmlWriter::SetDocumentUnavailable(false);
        fs::remove_all(folder);
    }
    static std::string Read(const fs::path& path) { return velk_test::ReadBytes(path); }
    static bool ReadOnly(const fs::path& path)
    {
        struct stat status
        {
        };
        return ::stat(path.c_str(), &status) == 0 && (status.st_mode & 0222) == 0;
    }
    fs::path folder;
};

TEST_F(BatteryLogFilesTest, XmlReportMatchesItsLayoutWithAndWithoutTheCapabilities)
{
    BatteryLogData data;
    FillNewerBattery(data.battery[0], 0);
    data.extendedData = true;
    const fs::path path = folder / "battery_log.xml";
    ASSERT_TRUE(CDisplayBatteryLogOperation::WriteXML(path.c_str(), data, 1, true, true));
    EXPECT_TRUE(velk_test::MatchesGolden(Read(path), "battery_log_one.xml"));
    EXPECT_TRUE(ReadOnly(path));

    // A second battery without data, and none of the capabilities 62, 65 and 72: the defaults. The
    // read-only report of the run before is replaced.
    data.extendedData = false;
    ASSERT_TRUE(CDisplayBatteryLogOperation::WriteXML(path.c_str(), data, 2, false, false));
    EXPECT_TRUE(velk_test::MatchesGolden(Read(path), "battery_log_two.xml"));
    EXPECT_TRUE(ReadOnly(path));

    // An outside parser reads it: the Log elements in battery order, the thermal element after the
    // last Test.
    const std::string check =
        "python3 -c \"import sys, xml.etree.ElementTree as E\n"
        "r = E.parse(sys.argv[1]).getroot()\n"
        "assert [l.get('installation') for l in r] == ['previous', 'current'] * 2\n"
        "e = r[1].find('BatteryTestInfo/EvalutationInformation')\n"
        "assert [c.tag for c in e] == ['Test', 'ThermalRunawayInfo']\n"
        "assert r[3].find('InstallationDate').text == '20'\n"
        "assert r[3].find('InternalDisconnectInfo/TimeOfDisconnect').text == '000000'\n\" " +
        path.string();
    EXPECT_EQ(std::system(check.c_str()), 0);
}

TEST_F(BatteryLogFilesTest, AFailedXmlReportKeepsTheOldOne)
{
    const fs::path path = folder / "battery_log.xml";
    ASSERT_TRUE(velk::SaveWholeFile(path, "the last report", 0444));
    const BatteryLogData data;
    velk::SetSafeSaveHook([](velk::SafeSaveStep step) { return step != velk::SafeSaveStep::Written; });
    EXPECT_FALSE(CDisplayBatteryLogOperation::WriteXML(path.c_str(), data, 1, false, false));
    velk::SetSafeSaveHook(nullptr);
    CXmlWriter::SetDocumentUnavailable(true);
    EXPECT_FALSE(CDisplayBatteryLogOperation::WriteXML(path.c_str(), data, 1, false, false));
    EXPECT_EQ(Read(path), "the last report");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// The entry on the station object as the IDB offers it.
class BatteryLogEntryTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(operation::BindRegistrant("CDisplayBatteryLogOperation",
                                              &CDisplayBatteryLogOperation::InitOperations));
    }
    // The entries 46147 on the station object's table.
    static std::vector<OperStruct> Entries()
    {
        std::vector<OperStruct> found;
        const COperationTable& table = CKolm_Obj::OperTable();
        for (int i = 0; i < table.OwnCount(); ++i)
            if (table.Own(i).nameID == 46147)
                found.push_back(table.Own(i));
        return found;
    }
    void Hold(int cabinetType, std::vector<std::tuple<int, int, char>> units)
    {
        delete COperationManager::Get();
        units.push_back({0, 0, 'E'});
        units.push_back({7, 0, 'E'});
        HoldStation(cabinetType, 0, oms_kolm_struct_rev_55_0, UnitsOf(units));
        manager->DeleteObjects();
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
    }
};

TEST_F(BatteryLogEntryTest, OfferedOnLoggingCabinetsWithAnExpectedBattery)
{
    const struct
    {
        int cabinetType;
        std::vector<std::tuple<int, int, char>> batteries;
        bool offered;
        CabinetType reads = ctNone; // the IDB's current cabinet type where it is not the recorded one
    } rows[] = {
        {9, {{13, 0, 'E'}}, true},
        {62, {{13, 0, 'P'}, {13, 1, 'E'}}, true},
        {48, {{13, 0, 'E'}, {13, 1, 'E'}}, true},
        {47, {{13, 0, 'E'}}, false},
        // A Kevo record never reads as 49: its main unit makes it a Kevo RUS.
        {49, {{13, 0, 'E'}}, true, ctKevoRUS},
        {12, {{13, 0, 'E'}}, false},
        {9, {}, false},
        {9, {{13, 0, 'P'}, {13, 1, 'P'}}, false},
    };
    for (const auto& row : rows)
    {
        Hold(row.cabinetType, row.batteries);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(int(CIDB_Obj::Get()->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet)),
                  int(row.reads != ctNone ? row.reads : CabinetType(row.cabinetType)));
        const std::vector<OperStruct> entries = Entries();
        ASSERT_EQ(entries.size(), row.offered ? 1u : 0u) << row.cabinetType;
        if (!row.offered)
            continue;
        EXPECT_EQ(entries[0].footerID, 46146u);
        EXPECT_EQ(entries[0].enabledMask, 16u);
        EXPECT_EQ(entries[0].expectedMask, 0u);
        EXPECT_EQ(entries[0].itemType, 2);
        EXPECT_EQ(entries[0].popupType, 5);
    }
    // Updates re-register it in place of the one before.
    Hold(9, {{13, 0, 'E'}});
    for (int i = 0; i < 3; ++i)
        COperationManager::Get()->Update();
    EXPECT_EQ(Entries().size(), 1u);
}

} // namespace

// The battery parameters dialog of the older family from the running terminal: connected to a
// station of cabinet type 9 (its system voltages on the cabinet sub-units) with a BFU and four
// batteries in two cabinets, the station's "&Define" entry opens the dialog, its pages are filled by
// script and OK sends every battery's parameters and both system voltages; with an IDB opened from its
// file and no link the same writes reach the IDB only.
#include "program_fixture.h"

#include "velk/dialogs/battery/define_battery_parameters_dialog.h"
#include "velk/facade/app.h"
#include "velk/objects/units/battery.h"
#include "velk/resources/battery_parameters_resources.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/protocol/signal_catalogue.h"

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

constexpr int kSubUnitCabinet = 9;

std::vector<std::tuple<int, int, char>> Units()
{
    return {{7, 0, 'E'},
            {7, 1, 'E'},
            {0, 0, 'E'},
            {ftBFU, 0, 'E'},
            {ftBATTERY, 0, 'E'},
            {ftBATTERY, 1, 'E'},
            {ftBATTERY, 2, 'E'},
            {ftBATTERY, 3, 'E'},
            {ftCABINET_SUB, 0, 'E'},
            {ftCABINET_SUB, 1, 'E'}};
}

std::vector<std::tuple<int, int, int, int>> Places()
{
    return {{ftBATTERY, 0, 0, 0}, {ftBATTERY, 1, 0, 1},     {ftBATTERY, 2, 1, 0},
            {ftBATTERY, 3, 1, 1}, {ftCABINET_SUB, 0, 0, 2}, {ftCABINET_SUB, 1, 1, 2}};
}

// Valid values of every battery: main 22.0 V.
std::map<std::pair<int, int>, idb_builder::ParameterValues> Parameters()
{
    std::map<std::pair<int, int>, idb_builder::ParameterValues> all;
    for (int index = 0; index < 4; ++index)
        all[{ftBATTERY, index}] = shell_test::BatteryParameterValues();
    return all;
}

void Shape()
{
    ASSERT_EQ(CObjectManager::GetApp()->SetSystemVoltage(27.0f, 0), srOK);
    ASSERT_EQ(CObjectManager::GetApp()->SetSystemVoltage(27.0f, 1), srOK);
}

// The station's entry with main 22.4 V for the first group, 22.6 V for the second and the system
// voltages 27.1 V and 26.9 V typed, then OK; whether the dialog ended.
bool DefineByScript()
{
    bool ended = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto& dialog = dynamic_cast<CDefineBatteryParametersDialog&>(d);
            dialog.Tabs().Voltages().SetDlgItemText(IDC_MAIN, "22.4");
            dialog.Tabs().Voltages().SetDlgItemText(IDC_MAIN2, "22.6");
            dialog.Tabs().SystemVoltage().SetDlgItemText(IDC_SYSTEM_VOLTAGE, "27.1");
            dialog.Tabs().SystemVoltage().SetDlgItemText(IDC_SYSTEM_VOLTAGE2, "26.9");
            d.ClickDlgButton(IDOK);
            ended = dialog.HasEnded();
            if (!ended)
                d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_TRUE(RunEntry(CKolm_Obj::Get(), ID_DEFINE_BATTERY_PARAMETERS));
    velk::ui::ClearScripts();
    return ended;
}

// Each battery's disconnect level main and each cabinet's system voltage as the object model reads them.
std::string Stored()
{
    std::string out;
    CObjectManager* const manager = CObjectManager::Get();
    for (int i = 0; i < manager->GetNoOfRU(ftBATTERY); ++i)
    {
        BatteryParams params;
        manager->GetBatteryObj(i)->GetBatteryParameters(params);
        out += std::to_string(params.field2) + " ";
    }
    for (BYTE cabinet = 0; cabinet < 2; ++cabinet)
    {
        float volts = 0.0f;
        CObjectManager::GetApp()->GetSystemVoltage(volts, cabinet);
        CString text;
        text.Format("%.1f ", double(volts));
        out += text.GetString();
    }
    return out;
}

TEST_F(ProgramTest, TheStationsDefineEntryWritesEveryBatteryParametersAndBothSystemVoltagesToTheStation)
{
    StationHolding(StationImage(kSubUnitCabinet, Units(), Places(), Parameters(), Shape, {}, "Kolm_Fuvo"));
    station.SetCapabilities({kcSystemVoltage, kcBatteryParameters, kcBatteryInServiceDate});
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    NoteBoxes(4);
    EXPECT_TRUE(DefineByScript());
    EXPECT_TRUE(boxes.empty()) << boxes.front() << DataFile("velk.err");
    int written = 0;
    for (const station_sim::Bytes& request : station.Requests())
        written += !request.empty() && request[0] == std::uint8_t(kolm::Signal::passiveUnitParameters);
    EXPECT_EQ(written, 4) << "every battery's parameters sent";
    EXPECT_EQ(station.Elements().count(dbh_element::SystemVoltage.Station()), 1u)
        << "the system voltages sent";
    EXPECT_EQ(Stored(), "224 224 226 226 27.1 26.9 ");
}

TEST_F(ProgramTest, WithAnIdbOpenAndNoLinkTheBatteryParametersAreWrittenToTheIdb)
{
    StationImage(kSubUnitCabinet, Units(), Places(), Parameters(), Shape, {}, "Kolm_Fuvo");
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    shell_test::OpenIdbFile(frame, (folder / "station.dbb").string());
    ASSERT_EQ(State(), 2) << DataFile("velk.err");

    NoteBoxes(4);
    EXPECT_TRUE(DefineByScript());
    EXPECT_TRUE(boxes.empty()) << boxes.front() << DataFile("velk.err");
    EXPECT_EQ(Stored(), "224 224 226 226 27.1 26.9 ");
    EXPECT_TRUE(global_IDB->DBH_IsChanged());
}

} // namespace

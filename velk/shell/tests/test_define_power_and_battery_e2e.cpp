// The power and battery dialog from the running terminal against the station simulator: the station's
// "Define Power and Battery..." of a newer-family station opens the dialog, and OK writes an alarm
// level changed on the first page and a float charge voltage changed on the last to the station and
// the IDB; Cancel writes nothing.
#include "program_fixture.h"

#include "velk/dialogs/power/define_power_and_battery_dialog.h"
#include "velk/resources/power_battery_resources.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "platform/ui/input.h"

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

// Builds a station whose power and battery values are known, connects to it and drives the dialog
// through a script that ends with the button under test. StartConnected has to come first, since
// it fills the image, starts the program and reads the station. Edit then types the same two
// values each time, and AlarmLevel and FloatCharge read the result back from the application
// rather than from the dialog. The expected values are exact in binary, so they are compared
// without a tolerance.
constexpr BYTE kCabinetSub = 102;

class PowerAndBatteryProgramTest : public ProgramTest
{
protected:
    void StartConnected()
    {
        // The model text is looked up from the same cabinet type, 48, that the image is built
        // with, so the two agree.
        const CString model = g_cabinetTypeConvTableObj.ID_ToGI_Text(48);
        StationHolding(StationImage(
            48, {{7, 0, 'E'}, {0, 0, 'E'}, {kCabinetSub, 0, 'E'}, {ftPSU, 0, 'E'}, {ftBFU, 0, 'E'}},
            {{0, 0, 0, 0}, {kCabinetSub, 0, 0, 1}}, {},
            [&]
            {
                // Read first and written back with one field changed, so the other node control
                // settings keep their values.
                Kolm_NodeControl nodeControl;
                app->GetKolm_NodeControl(nodeControl);
                nodeControl.m_supportSystemControl = 1;
                // A fatal failure in this lambda leaves just the lambda, and StartConnected goes
                // on. The test stops because it wraps StartConnected in ASSERT_NO_FATAL_FAILURE.
                ASSERT_EQ(app->SetKolm_NodeControl(nodeControl), srOK);
                Kolm_PowerSupply supply;
                supply.nominalVoltage = -54.0;
                supply.undervoltageCeaseOffset = 2.0;
                supply.undervoltageLevel = -47.0;
                ASSERT_EQ(app->SetPowerSupply(&supply), srOK);
                Kolm_PowerDistribution distribution{-44.0, -43.0, 2.0};
                ASSERT_EQ(app->SetPowerDistribution(&distribution), srOK);
                Kolm_BatteryParameters battery;
                battery.noOfParameterSets = 1;
                battery.chargingMode = 1;
                battery.chargeMaxCurrent = 30;
                battery.disconnectTemp = 55;
                battery.disconnectTempCeaseOffset = 5;
                battery.noOfBatteryTypes = 3;
                // Fills each slot of the array with the same values, whatever the count set above.
                for (Kolm_BatteryType& type : battery.batteryTypes)
                    type = {-54.5, -0.1, 25.0, -53.0, -56.0, -56.0, 4, -45.0, 2, 30, -50.0, 10, 100};
                ASSERT_EQ(app->SetBatteryParameters_26_0(&battery), srOK);
                // Neither voltage is -54, so the -54 expected after OK can come only from the
                // dialog.
                Kolm_BatteryParameters52 battery52{50, -56.0f, -53.5f};
                ASSERT_EQ(app->SetKolm_Battery_Parameters_52(battery52), srOK);
            },
            {}, model.GetString()));
        station.SetCapabilities({kcChargeMaxCurrent});
        frame = StartProgram();
        ASSERT_NE(frame, nullptr);
        ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    }
    // The station's entry, the alarm level and the float charge voltage typed, then `button`. (With a
    // BFU expected the nominal voltage is not to be changed while connected.)
    void Edit(int button)
    {
        // Registered before RunEntry, which opens the dialog and runs this script inside it. The
        // button is captured by value.
        velk::ui::ScriptDialog(
            [button](velk::ui::CDialog& d)
            {
                auto& dialog = dynamic_cast<CDefinePowerAndBatteryDialog&>(d);
                dialog.Tabs().PowerSupply().SetDlgItemText(IDC_PS_ALARM_LEVEL, "-46.5");
                RECT place{};
                // Index 3 is the fourth tab. The click lands in the middle of its rectangle, for
                // example x = 150 for a tab from 120 to 180, so the page changes as it does for a
                // user; the check after it makes sure the change happened before the last page is
                // typed into.
                ASSERT_TRUE(dialog.Tabs().GetItemRect(3, &place));
                velk::ui::SimulateClick(dialog.Tabs(), velk::ui::CPoint((place.left + place.right) / 2,
                                                                        (place.top + place.bottom) / 2));
                ASSERT_EQ(dialog.Tabs().GetCurrentPage(), 3);
                dialog.Tabs().BatteryTypeParameters().SetDlgItemText(IDC_BT_FLOAT_CHARGE, "-54");
                d.ClickDlgButton(button);

                // If OK was refused the dialog is still open; Cancel ends it so that RunEntry can
                // return.
                if (!dialog.HasEnded())
                    d.ClickDlgButton(IDCANCEL);
            });
        EXPECT_TRUE(RunEntry(CKolm_Obj::Get(), ID_DEFINE_POWER_AND_BATTERY));
        velk::ui::ClearScripts();
    }
    double AlarmLevel()
    {
        Kolm_PowerSupply supply;
        // EXPECT rather than ASSERT: the fatal form returns without a value and does not compile
        // in a function that returns one.
        EXPECT_EQ(CObjectManager::GetApp()->GetPowerSupply(&supply), srOK);
        return supply.undervoltageLevel;
    }
    float FloatCharge()
    {
        Kolm_BatteryParameters52 battery;
        EXPECT_EQ(CObjectManager::GetApp()->GetKolm_Battery_Parameters_52(battery), srOK);
        return battery.floatChargeVoltage;
    }

    // Null until StartConnected has started the program.
    CMainFrame* frame = nullptr;
};

// Cancel is tried before OK because the simulator keeps the elements written to it: after an OK
// the two counts would be 1 and could no longer show that Cancel writes nothing.
TEST_F(PowerAndBatteryProgramTest, OkWritesBothPagesToTheStationAndTheIdbAndCancelNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const int supply = dbh_element::PowerSupply.Station();
    const int battery52 = dbh_element::BatteryParameters52.Station();

    NoteBoxes(4);
    Edit(IDCANCEL);
    EXPECT_EQ(station.Elements().count(supply), 0u);
    EXPECT_EQ(station.Elements().count(battery52), 0u);
    EXPECT_EQ(AlarmLevel(), -47.0);

    Edit(IDOK);
    // Covers both edits, as the list is not cleared between them. The message is evaluated only on
    // failure, when the list has an entry, so front() is valid there.
    EXPECT_TRUE(boxes.empty()) << boxes.front() << DataFile("velk.err");
    EXPECT_EQ(station.Elements().count(supply), 1u) << "the power supply written to the station";
    EXPECT_EQ(station.Elements().count(battery52), 1u) << "the float charge voltage written to the station";
    EXPECT_EQ(AlarmLevel(), -46.5);
    EXPECT_EQ(FloatCharge(), -54.0f);
}

} // namespace

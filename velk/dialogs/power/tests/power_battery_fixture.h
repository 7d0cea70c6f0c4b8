// What the power and battery dialog's tests share: a station of the newer family in memory at a
// structure revision, with a PSU and a BFU when asked, its power and battery records written into
// the IDB, the managers as the program makes them, and every message box noted with its flags and
// answered from a queue.
#pragma once

#include "../../tests/define_fixture.h"

#include "velk/dialogs/power/define_power_and_battery_dialog.h"
#include "velk/resources/power_battery_resources.h"

#include "general/user_info.h"
#include "platform/ui/input.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_script.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace power_battery_test
{

inline CDefinePowerAndBatteryDialog& Shown(velk::ui::CDialog& d)
{
    return dynamic_cast<CDefinePowerAndBatteryDialog&>(d);
}

struct Box
{
    std::string text;
    unsigned flags;
};

class PowerBatteryTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(operation::BindRegistrant(CDefinePowerAndBatteryDialog::kClassName,
                                              &CDefinePowerAndBatteryDialog::InitOperations));
        velk::SetMessageBoxPresenter(
            [this](const char* text, const char*, unsigned type, unsigned)
            {
                shownBoxes.push_back({text, type});
                if (answers.empty())
                    return IDOK;
                const int answer = answers.front();
                answers.pop_front();
                return answer;
            });
    }
    void TearDown() override
    {
        velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
        operation::BindRegistrant(CDefinePowerAndBatteryDialog::kClassName, nullptr);
        DefineTest::TearDown();
    }

    struct Options
    {
        bool psu = true;
        bool bfu = true;
        bool records = true;
    };
    // The station of the cabinet type and power system at the revision, its records as Records()
    // writes them.
    void Station(int cabinetType, int powerSystem, OMS_kolm_struct_rev_type rev, Options options)
    {
        delete COperationManager::Get();
        std::vector<std::tuple<int, int, char>> all = {{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {1, 0, 'E'}};
        if (options.psu)
            all.push_back({int(ftPSU), 0, 'E'});
        if (options.bfu)
            all.push_back({int(ftBFU), 0, 'E'});
        HoldStation(cabinetType, powerSystem, rev, UnitsOf(all));
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        Namer::SetType(*global_IDB, dbh_MainFunction, 1, "DXU 21", 1);
        Place(FuncType(0), 0, 0, 0, 0, 0);
        Place(FuncType(1), 0, 1, 0, 0, 1);
        if (options.records)
            Records(rev);
        ClearErrorStatus();
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
    }
    void Station(int cabinetType, int powerSystem, OMS_kolm_struct_rev_type rev)
    {
        Station(cabinetType, powerSystem, rev, Options{});
    }

public:
    // Values every rule and range holds.
    static Kolm_PowerSupply Supply()
    {
        Kolm_PowerSupply supply;
        supply.nominalVoltage = -54.0;
        supply.overvoltageCeaseOffset = 1.0;
        supply.overvoltageLevel = -57.5;
        supply.undervoltageCeaseOffset = 2.0;
        supply.undervoltageLevel = -47.0;
        return supply;
    }
    static Kolm_PowerDistribution Distribution()
    {
        Kolm_PowerDistribution distribution;
        distribution.mainLoadUndervoltageDisconnect = -44.0;
        distribution.priorityLoadUndervoltageDisconnect = -43.0;
        distribution.undervoltageDisconnectCeaseOffset = 2.0;
        return distribution;
    }
    static Kolm_BatteryParameters Battery()
    {
        Kolm_BatteryParameters battery;
        battery.noOfParameterSets = 1;
        battery.chargingMode = 1;
        battery.chargeMaxCurrent = 30;
        battery.disconnectTemp = 55;
        battery.disconnectTempCeaseOffset = 5;
        battery.batteryType = 0;
        battery.noOfBatteryTypes = 3;
        for (int n = 0; n < 3; ++n)
        {
            Kolm_BatteryType& t = battery.batteryTypes[n];
            t.chargingVoltage = -54.5 + n * 0.1;
            t.tempCompVoltageSlope = -0.1;
            t.nominalTemp = 25.0;
            t.tempCompMinVoltage = -53.0;
            t.tempCompMaxVoltage = -56.0;
            t.increasedChargeVoltage = -56.0;
            t.boostChargeTime = 4 + n;
            t.boostChargeTriggerVoltage = -45.0;
            t.equalizeChargeTime = 2;
            t.equalizeChargeCyclicInterval = 30;
            t.intermittentChargeConnectVoltage = -50.0;
            t.intermittentChargeConnectTime = 10;
            t.intermittentChargeDisconnectTime = 100;
        }
        return battery;
    }
    static Kolm_BatteryParameters52 Battery52()
    {
        Kolm_BatteryParameters52 battery;
        battery.disconnectHighTemp = 50;
        battery.elevatedChargeVoltage = -56.0f;
        battery.floatChargeVoltage = -53.5f;
        return battery;
    }

protected:
    void Records(OMS_kolm_struct_rev_type rev)
    {
        const int r = int(rev);
        if (r < 171)
            return;
        Kolm_PowerSupply supply = Supply();
        ASSERT_EQ(app->SetPowerSupply(&supply), srOK);
        Kolm_PowerDistribution distribution = Distribution();
        ASSERT_EQ(app->SetPowerDistribution(&distribution), srOK);
        Kolm_BatteryParameters battery = Battery();
        ASSERT_EQ(app->SetBatteryParameters_26_0(&battery), srOK);
        if (r >= 175)
        {
            ASSERT_EQ(app->SetKolm_ClimateControlMode(1), srOK);
        }
        if (r >= 178)
        {
            ASSERT_EQ(app->SetKolm_SharedBattery(0), srOK);
        }
        if (r >= 179)
        {
            Kolm_BatteryParameter2 current2;
            current2.chargeMaxCurrent2 = 64;
            ASSERT_EQ(app->SetBatteryParameters_34_0(&current2), srOK);
        }
        if (r >= 196)
        {
            Kolm_PowerSystemSetup setup{0};
            ASSERT_EQ(app->SetKolm_PowerSystemSetup(&setup), srOK);
        }
        if (r >= 197)
        {
            Kolm_BatteryParameters52 battery52 = Battery52();
            ASSERT_EQ(app->SetKolm_Battery_Parameters_52(battery52), srOK);
        }
    }

    // The menu callback on the station object with `script` driving the dialog.
    void Open(std::function<void(CDefinePowerAndBatteryDialog&)> script)
    {
        velk::ui::NoteMessageBoxes(prompts, 20);
        velk::ui::ScriptDialog([script](velk::ui::CDialog& d) { script(Shown(d)); });
        CDefinePowerAndBatteryDialog::Operate(kolm);
        velk::ui::ClearScripts();
    }

    // The texts of the boxes shown so far, and forgets them.
    std::vector<std::string> TakeBoxes()
    {
        std::vector<std::string> texts;
        for (const Box& box : shownBoxes)
            texts.push_back(box.text);
        shownBoxes.clear();
        return texts;
    }

    CKolm_Obj* kolm = nullptr;
    // The boxes of DisplayUserInfo, and the class library's prompts of its data exchange.
    std::vector<Box> shownBoxes;
    std::vector<std::string> prompts;
    std::deque<int> answers;
};

// A click on a tab, as a user makes it: the page shown may keep it.
inline void ClickTab(CDefinePowerAndBatteryDialog& d, int tab)
{
    CPowerAndBatteryTabCtrl& tabs = d.Tabs();
    RECT place{};
    ASSERT_TRUE(tabs.GetItemRect(tab, &place));
    velk::ui::SimulateClick(tabs,
                            velk::ui::CPoint((place.left + place.right) / 2, (place.top + place.bottom) / 2));
}

// Types a text into a field of a page, as a user does (a change notification follows).
inline void Type(velk::ui::CDialog& page, int id, const char* text)
{
    page.GetDlgItem(id)->SetWindowText(text);
}

} // namespace power_battery_test

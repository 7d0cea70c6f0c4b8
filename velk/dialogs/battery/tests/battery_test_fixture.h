// What the newer family's battery test tests share: a station of cabinet type 48 in memory at a
// structure revision, with a BFU (expected or not), a BDM and a battery when asked, the node control
// naming this node the support-system controller or not, its battery test record in the IDB, and the
// managers as the program makes them.
#pragma once

#include "../../tests/define_fixture.h"

#include "kolm/kolm_idb_records.h"
#include "kolm/kolm_results.h"
#include "velk/operation/registrations.h"

#include "platform/ui/controls.h"

#include <string>
#include <tuple>
#include <vector>

namespace battery_test_test
{

class BatteryTestFixture : public define_test::DefineTest
{
protected:
    struct Options
    {
        int cabinetType = ctJokaRUS;
        OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_33_0;
        char bfu = 'E'; // 'E' expected, 'P' present only, 0 none
        bool bdm = false;
        bool battery = true;
        DWORD controller = 1;
        BYTE ruType = 1; // 4: the main unit is a DUG
    };

    void Station(const Options& o)
    {
        delete COperationManager::Get();
        std::vector<std::tuple<int, int, char>> all = {{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}};
        if (o.bfu != 0)
            all.push_back({int(ftBFU), 0, o.bfu});
        if (o.bdm)
            all.push_back({int(ftBDM), 0, 'E'});
        if (o.battery)
            all.push_back({int(ftBATTERY), 0, 'E'});
        HoldStation(o.cabinetType, 0, o.rev, UnitsOf(all));
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        Namer::SetType(*global_IDB, dbh_MainFunction, 1, o.ruType == 4 ? "DUG 20 01" : "DXU 31", o.ruType);
        Place(FuncType(0), 0, 0, 0, 0, 0);
        const bool newer = GetKolm_Family(CabinetType(o.cabinetType)) == kfNewerSeries;
        if (newer)
        {
            Kolm_NodeControl node;
            app->GetKolm_NodeControl(node);
            node.m_supportSystemControl = o.controller;
            ASSERT_EQ(app->SetKolm_NodeControl(node), srOK);
        }
        if (newer && int(o.rev) >= 178)
        {
            ASSERT_EQ(app->SetKolm_BatteryTestParameters(stored), srOK);
        }
        ClearErrorStatus();
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
    }
    void Station() { Station(Options{}); }

    BatteryTestParameters Stored() const
    {
        BatteryTestParameters record;
        EXPECT_EQ(kolm->GetKolm_BatteryTestParameters(record), srOK);
        return record;
    }
    // "backup health mode day months... time" with the months as many as the count says.
    static std::string Text(const BatteryTestParameters& r)
    {
        std::string out = std::to_string(r.minimumBackupTime) + " " + std::to_string(r.minimumStateOfHealth) +
                          " " + std::to_string(r.testMode) + " " + std::to_string(r.testStartDay) + " [";
        for (int i = 0; i < r.noOfMonths && i < MAX_NO_OF_TEST_START_MONTHS_DATA; ++i)
            out += (i != 0 ? "," : "") + std::to_string(r.months[i]);
        char time[8];
        std::snprintf(time, sizeof time, "%02d:%02d", (r.testStartTime >> 8) & 0xFF, r.testStartTime & 0xFF);
        return out + "] " + time;
    }
    static BatteryTestParameters Record(int mode, int day, std::vector<int> months, int hours = 2,
                                        int minutes = 30)
    {
        BatteryTestParameters r;
        r.minimumBackupTime = 30;
        r.minimumStateOfHealth = 80;
        r.testMode = mode;
        r.testStartDay = day;
        r.noOfMonths = int(months.size());
        for (std::size_t i = 0; i < months.size(); ++i)
            r.months[i] = months[i];
        r.testStartTime = hours * 256 + minutes;
        return r;
    }

    // A list's or a combo box's items as "1,2,3".
    static std::string Items(velk::ui::CDialog& d, int id)
    {
        std::string out;
        velk::ui::CWnd* const control = d.GetDlgItem(id);
        if (auto* box = dynamic_cast<velk::ui::CListBox*>(control))
            for (int i = 0; i < box->GetCount(); ++i)
            {
                CString text;
                box->GetText(i, text);
                out += (i != 0 ? "," : "") + std::string(text.GetString());
            }
        if (auto* box = dynamic_cast<velk::ui::CComboBox*>(control))
            for (int i = 0; i < box->GetCount(); ++i)
            {
                CString text;
                box->GetLBText(i, text);
                out += (i != 0 ? "," : "") + std::string(text.GetString());
            }
        return out;
    }
    // The items of the lists, one line each, for a golden table.
    static std::string ItemLines(velk::ui::CDialog& d, std::initializer_list<int> ids)
    {
        std::string out;
        for (const int id : ids)
            out += "items " + std::to_string(id) + "\t" + Items(d, id) + "\n";
        return out;
    }

    BatteryTestParameters stored = Record(1, 15, {3, 7});
    CKolm_Obj* kolm = nullptr;
};

} // namespace battery_test_test

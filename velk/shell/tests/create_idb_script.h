// The Create-IDB dialogs answered by script as a technician takes what the configuration database
// offers first, for the shell's end-to-end tests of Create IDB.
#pragma once

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/resources/create_idb_resources.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/ui_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace shell_test
{

// The rows of one of the dialog's lists, the texts of columns `first` to `last` joined by "|".
inline std::vector<std::string> ListRows(velk::ui::CDialog& d, int id, int first, int last)
{
    const auto& list = *static_cast<velk::ui::CListCtrl*>(d.GetDlgItem(id));
    std::vector<std::string> rows;
    for (int r = 0; r < list.GetItemCount(); ++r)
    {
        std::string row = list.GetItemText(r, first).GetString();
        for (int c = first + 1; c <= last; ++c)
            row += std::string("|") + list.GetItemText(r, c).GetString();
        rows.push_back(row);
    }
    return rows;
}

// Every dialog of the chain takes its first offers: the cabinet dialog its classic type, a picker and
// the system dialog their OK, the sector dialog one new antenna system and OK.
inline void TakeFirstOffers(velk::ui::CDialog& d)
{
    auto shown = [&d](int id) { return d.GetDlgItem(id) != nullptr && d.GetDlgItem(id)->IsWindowVisible(); };
    switch (d.GetTemplateId())
    {
    case velk::resources::IDD_CREATE_IDB_ANTENNA_SECTOR:
        for (int i = 0; i < 2; ++i)
            velk::ui::ScriptDialog(TakeFirstOffers);
        d.ClickDlgButton(velk::resources::IDC_ANTENNA_SYSTEM_NEW);
        break;
    case velk::resources::IDD_CREATE_IDB_CABINET:
    {
        // An older-series type that the database lets a second cabinet and three sectors join.
        auto& types = *static_cast<velk::ui::CComboBox*>(d.GetDlgItem(velk::resources::IDC_CABINET_TYPE));
        const int classic = types.FindStringExact(-1, "Bira");
        ASSERT_GE(classic, 0);
        types.SetCurSel(classic);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(velk::resources::IDC_CABINET_TYPE, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(types.GetSafeHwnd()));
        break;
    }
    case velk::resources::IDD_CABINET_OPTIONS:
        break;
    default:
        break;
    }
    if (d.GetTemplateId() != velk::resources::IDD_CREATE_IDB_ANTENNA_SECTOR && !shown(IDOK))
        d.ClickDlgButton(IDCANCEL);
    else if (d.GetSafeHwnd() != nullptr)
        d.ClickDlgButton(d.GetDlgItem(IDOK)->IsWindowEnabled() ? IDOK : IDCANCEL);
}

// The main dialog's cabinets and sectors entered through its New buttons, each dialog taking its first
// offers.
inline void EnterClassicStation(velk::ui::CDialog& d, int cabinets, int sectors)
{
    auto& main = static_cast<CCreateIDB_Dialog&>(d);
    for (int i = 0; i < cabinets && main.Config().noOfCabinets < cabinets; ++i)
    {
        for (int n = 0; n < 3; ++n)
            velk::ui::ScriptDialog(TakeFirstOffers);
        d.ClickDlgButton(velk::resources::IDC_CABINET_NEW);
    }
    for (int s = 0; s < sectors; ++s)
    {
        for (int n = 0; n < 3; ++n)
            velk::ui::ScriptDialog(TakeFirstOffers);
        d.ClickDlgButton(velk::resources::IDC_SECTOR_NEW);
    }
    velk::ui::ClearScripts();
}

// A dialog of the main dialog's OK chain: its template noted in `seen`; every dialog but the list of
// `listTemplate` takes OK; the list runs `list` and, unless its OK built (OK offered, then disabled by
// the build), is left by Cancel. `built` tells which.
inline std::function<void(velk::ui::CDialog&)> ChainStep(UINT listTemplate, std::vector<UINT>& seen,
                                                         bool& built,
                                                         std::function<void(velk::ui::CDialog&)> list)
{
    return [listTemplate, &seen, &built, list](velk::ui::CDialog& d)
    {
        seen.push_back(d.GetTemplateId());
        if (d.GetTemplateId() != listTemplate)
        {
            d.ClickDlgButton(IDOK);
            return;
        }
        const bool offered = d.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
        list(d);
        built = offered && (d.GetSafeHwnd() == nullptr || !d.GetDlgItem(IDOK)->IsWindowEnabled());
        if (!built)
            d.ClickDlgButton(IDCANCEL);
    };
}

// What the main dialog shows once "Current IDB" is pressed.
struct CurrentIdbShown
{
    bool offered = false;
    std::vector<std::string> cabinets;
    std::vector<std::string> sectors;
    std::vector<std::string> dbb;
    std::string dbbSelected;
    bool dbbEnabled = false;
    ConfigParams config;
};

// The main dialog of the method sent by its command, "Current IDB" pressed when it is offered, what the
// dialog then shows noted, and the dialog cancelled.
inline CurrentIdbShown PressCurrentIdb(velk::ui::CWnd& frame, UINT method)
{
    using namespace velk::resources;
    CurrentIdbShown shown;
    velk::ui::ScriptDialog(
        [&shown](velk::ui::CDialog& d)
        {
            shown.offered = d.GetDlgItem(IDC_CURRENT_IDB)->IsWindowEnabled() != FALSE;
            if (shown.offered)
                d.ClickDlgButton(IDC_CURRENT_IDB);
            shown.cabinets = ListRows(d, IDC_CABINET_LIST, 0, 3);
            shown.sectors = ListRows(d, IDC_ANTENNA_LIST, 0, 1);
            auto& combo = *static_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_DBB_COMBO));
            for (int i = 0; i < combo.GetCount(); ++i)
            {
                CString text;
                combo.GetLBText(i, text);
                shown.dbb.emplace_back(text.GetString());
            }
            if (combo.GetCurSel() >= 0)
            {
                CString text;
                combo.GetLBText(combo.GetCurSel(), text);
                shown.dbbSelected = text.GetString();
            }
            shown.dbbEnabled = combo.IsWindowEnabled() != FALSE;
            shown.config = static_cast<CCreateIDB_Dialog&>(d).Config();
            if (d.GetSafeHwnd() != nullptr && d.IsModalLoopRunning())
                d.ClickDlgButton(IDCANCEL);
        });
    frame.SendMessage(WM_COMMAND, method);
    velk::ui::ClearScripts();
    return shown;
}

} // namespace shell_test

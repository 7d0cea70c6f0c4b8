// What the hub-position tests share: an IDB in memory of a given cabinet type with its SHU units
// (expected and prepared), and the nine items of node data the node parameters dialog holds, which
// the rules and the add-node dialog are bound to.
#pragma once

#include "unit_station.h"

#include "velk/dialogs/node/hub_position_rules.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hub_test
{

// A combo box of a node dialog or page: its items, its selection, and a choice as the user makes it.
inline std::vector<std::string> Items(velk::ui::CDialog& dialog, int id)
{
    auto* combo = dynamic_cast<velk::ui::CComboBox*>(dialog.GetDlgItem(id));
    std::vector<std::string> items;
    for (int i = 0; combo != nullptr && i < combo->GetCount(); ++i)
    {
        CString text;
        combo->GetLBText(i, text);
        items.emplace_back(text.GetString());
    }
    return items;
}

inline std::string Selected(velk::ui::CDialog& dialog, int id)
{
    auto* combo = dynamic_cast<velk::ui::CComboBox*>(dialog.GetDlgItem(id));
    CString text;
    if (combo != nullptr && combo->GetCurSel() != CB_ERR)
        combo->GetLBText(combo->GetCurSel(), text);
    return text.GetString();
}

inline void Choose(velk::ui::CDialog& dialog, int id, const char* text)
{
    auto* combo = dynamic_cast<velk::ui::CComboBox*>(dialog.GetDlgItem(id));
    ASSERT_NE(combo, nullptr);
    const int item = combo->FindStringExact(-1, text);
    ASSERT_NE(item, CB_ERR) << text;
    combo->SetCurSel(item);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo->GetSafeHwnd()));
}

class HubPositionTest : public objects_test::UnitStationTest
{
protected:
    // The cabinet type of cabinet 0 and the number of SHU units: the first expected, the next
    // prepared, and so on by turns.
    void Site(int cabinetType, int shuUnits, OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        std::vector<std::tuple<int, int, char>> shus;
        for (int i = 0; i < shuUnits; ++i)
            shus.emplace_back(int(ftSHU), i, i % 2 == 0 ? 'E' : 'P');
        // Numbered on after the station's units of the same list.
        for (idb_builder::Unit unit : UnitsOf(shus))
        {
            int last = 0;
            for (const idb_builder::Unit& other : objects_test::StationUnits())
                if (other.kind == unit.kind)
                    last = std::max(last, other.number);
            unit.number += last;
            units.push_back(unit);
        }
        HoldStation(cabinetType, 0, rev, units);
    }
    // The station's own node: controlling the support system unless told otherwise.
    void Own(int hub, int order = 0, DWORD supportControl = 1)
    {
        node.m_supportSystemControl = supportControl;
        node.m_hubPosition = DWORD(hub);
        cascading.nodeCascadingOrder = DWORD(order);
    }
    // Appends an external node with its cascading order; answers its index.
    int External(int hub, int order = 0)
    {
        ExternalNodeDataType external;
        external.hubPosition = DWORD(hub);
        external.externalSupportSystemControl = 2;
        external.logicalName = "NOT AVAILABLE";
        node.m_externalNodes.Add(external);
        node.m_noOfExternalNodes = DWORD(node.m_externalNodes.GetSize());
        cascading.entries.Add(DWORD(order));
        cascading.numberOfEntries = DWORD(cascading.entries.GetSize());
        return int(node.m_externalNodes.GetSize() - 1);
    }
    void Select(int index)
    {
        selected = &node.m_externalNodes[index];
        selectedOrder = int(cascading.entries[index]);
    }
    void Unit(FuncType funcType, int hub)
    {
        units.entries.Add({DWORD(hub), funcType, 0});
        units.numberOfEntries = DWORD(units.entries.GetSize());
    }
    HubPositionData Data()
    {
        return {&node,         &selected, &cascading, &selectedOrder, &units,
                &selectedUnit, &all,      &maxNodes,  &shared};
    }

    template <class Rows> static std::string Names(const Rows& rows)
    {
        std::string names;
        for (const auto* row : rows)
            names += (names.empty() ? "" : ",") + std::string(row->name.GetString());
        return names;
    }

    Kolm_NodeControl node;
    ExternalNodeDataType placeholder{0, DWORD(-1), 0, CString(), CString(), 0};
    ExternalNodeDataType* selected = &placeholder;
    Kolm_EC_CascadingOrder cascading;
    int selectedOrder = -1;
    SSHWU_HubPosition units;
    int selectedUnit = -1;
    BYTE all = 0;
    int maxNodes = 7;
    Kolm_SharedCabinetParameters shared;
};

} // namespace hub_test

// The tab control of the node parameters dialog (control 7146): it owns the three pages, shows the
// one of the selected tab on its display area, keeps the tab when the page shown refuses to give
// up its data, and hands the dialog's requests on to the pages.
#pragma once

#include "velk/dialogs/node/external_hub_position.h"
#include "velk/dialogs/node/own_hub_position.h"
#include "velk/dialogs/node/support_system_hub_position.h"

#include "platform/ui/tab_ctrl.h"

#include <map>
#include <memory>

class CNodeParameterTabCtrl : public velk::ui::CTabCtrl
{
public:
    CNodeParameterTabCtrl();
    ~CNodeParameterTabCtrl() override;

    void InitData(const HubPositionData& data);
    // Creates the pages in `dialog` and inserts the tabs (the third from 32:0).
    void InitPages(velk::ui::CDialog* dialog);
    void ShowCurrentPage();
    // TCN_SELCHANGING: true keeps the tab (the page shown did not give up its data).
    bool OnSelChanging();
    // TCN_SELCHANGE.
    void OnSelChange();
    void ResetPages();
    // After external nodes were removed or replaced: none selected until the pages show them again.
    void ForgetSelectedNode();
    void UpdatePages();
    void UpdateOwnNames();
    void UpdateOwnSharedCabinetIdentifier();
    int GetAvailableHubPositions(std::vector<const HDLC_AddressTableEntry_t*>& out, bool own, bool external,
                                 bool unit, bool all, bool counting);
    void GetAvaliableShuHubPosition(CArray<int, int>& out, FuncType funcType);
    int GetMaxNoOfExternalNodes(CabinetType cabinetType);

    // The page of a template (6103, 6104, 6105); none for another.
    Hub_Position* Page(UINT templateId) const;
    int GetCurrentPage() const { return m_current; }

private:
    Hub_Position* PageAt(int index) const;

    std::unique_ptr<Own_Hub_Position> m_own;
    std::unique_ptr<External_Hub_Position> m_external;
    std::unique_ptr<Support_System_Hub_Position> m_supportSystem;
    std::map<UINT, Hub_Position*> m_pages;
    velk::ui::CDialog* m_dialog = nullptr;
    int m_current = 0;
};

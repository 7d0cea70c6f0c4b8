// The ESB delay list dialog: for each master transmission-group instance (0 to 511) its ESB delay in
// nanoseconds (0 to 65534), at most fifteen entries kept sorted by instance, held by the station's ESB
// object and written to the station as well when connected. It shares the delay dialog's menu texts
// and automation command.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/objects/station/esb.h"
#include "velk/shell/common/config_list_ctrl.h"

#include <vector>

class CDefineESBDelayDialog : public CDefineDialog<CDefineESBDelayDialog, CESB_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineESBDelayDialog";
    static constexpr int kMaxEntries = 15;
    static constexpr DWORD kMaxInstance = 511;
    static constexpr DWORD kUnsetDelay = 65535;
    // The station's capability of the delay list.
    static constexpr Kolm_CapabilitieType kCapability = kcESB_DelayList;

    CDefineESBDelayDialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);
    // The automation entry: true when the list was stored or the window ended with OK.
    static bool Operate(CESB_Obj* object, const VelkDefineESB_DelayRun& block);
    // The automation target kDefineESBDelay.
    static void InstallAutomationEntries();

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;

    // The entry goes before the first one of a greater instance (after its equals).
    static void InsertSorted(std::vector<ESB_delay>& entries, const ESB_delay& entry);

protected:
    CString TitleText() const override { return "Define ESB Delay List"; }
    void ShowValues() override;
    void StoreControls() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnAdd();
    void OnRemove();
    void OnClickList(NMHDR* header, LRESULT* result);
    void ShowList();
    ServiceResult Write();

    CConfigListCtrl m_list;
    std::vector<ESB_delay> m_entries;
    VelkDefineESB_DelayRun m_block;
    bool m_columns = false;
};

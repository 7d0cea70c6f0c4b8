// The TF compensation dialog: the station's TF compensation (ns) as the slave of a master station over
// the ESB. It recommends TF = M - S - ESB from the master's transmitter chain delay (typed for a GSM
// master, else looked up by master type, TMA and combiner plus the master's feeder delay), the
// station's own chain delay and the ESB delay, and stores the value with the ESB delay into the IDB.
// The master's choices are kept from one opening to the next.
#pragma once

#include "velk/dialogs/define_dialog.h"

#include <map>
#include <string>

// What the TF compensation dialogs keep from one to the next.
struct TF_CompensationKept
{
    int masterIndex = 0;
    int combinerIndex = 0;
    int tmaIndex = 0;
    UINT masterDelay = 0; // for "Kolm GSM"
    UINT feederDelay = 0; // for "Kolm Tavi" and "Kolm Bavo"
};

class CDefineTF_CompensationDialog : public CDefineDialog<CDefineTF_CompensationDialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineTF_CompensationDialog";
    static constexpr int kMaxNewValue = 10000;
    static constexpr UINT kMaxMasterDelay = 65535;
    static constexpr UINT kMaxDelay = 10000;

    CDefineTF_CompensationDialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);
    // The automation entry: true when the value was stored or the window ended with OK.
    static bool Operate(CKolm_Obj* object, const VelkDefineTF_CompensationRun& block);
    static void InstallAutomationEntries();

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;

    // The values kept for the life of the program, and their start (tests).
    using Kept = TF_CompensationKept;
    static const Kept& KeptValues() { return s_kept; }
    static void ResetKeptValues() { s_kept = Kept(); }

    // The master transmitter chain delay of "type:TMA:combiner"; false for a key the table lacks.
    static bool GetKolm_Tavi_Bavo_TransmissionChainDelay(const CString& key, int& delay);

protected:
    CString TitleText() const override { return "Define TF Compensation"; }
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void StoreControls() override;
    void OnCancel() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    static void InitDelayData();
    void OnApply();
    void OnSelchangeMasterKolm();
    void OnInputChanged();
    void InputChanged();
    // The list's selection, -1 for none.
    int Selection(int id);
    void Show(int id, bool shown);
    void Redisplay();
    void FocusNewValue();
    // Back into the kept values: the list selections, the delays within their ranges.
    void KeepValues();
    bool IsGSM_Master(int index) const { return index != 0 && index != 1; }

    static inline Kept s_kept;
    static inline std::map<std::string, int> g_masterChainDelayTable;

    int m_newValue = 0;
    UINT m_masterDelayInput = 0;
    UINT m_feederDelayInput = 0;
    UINT m_esbDelayInput = 0;
    int m_M = 0;
    WORD m_S = 0;
    int m_previousMaster = 0;
    CString m_textM = "Unknown";
    CString m_textS = "Unknown";
    CString m_textTF = "Unknown";
    CString m_textPresent = "Unknown";
    CString m_textSource;
    bool m_rangeCheck = true;
    VelkDefineTF_CompensationRun m_block;
};

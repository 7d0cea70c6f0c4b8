// The GPS dialog: whether the station has a GPS receiver and its two receive delays (ns), kept in the
// IDB and written to the station when connected. In the connected state with the station's IDB the
// station must offer the GPS parameters.
#pragma once

#include "velk/dialogs/define_dialog.h"

class CDefineGPS_Dialog : public CDefineDialog<CDefineGPS_Dialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineGPS_Dialog";
    static constexpr int kMaxDelay = 65535;

    CDefineGPS_Dialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);
    // The automation entry: true when the values were stored or the window ended with OK.
    static bool Operate(CKolm_Obj* object, const VelkDefineGPS_Run& block);
    static void InstallAutomationEntries();

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;

protected:
    CString TitleText() const override { return "Define GPS Parameters"; }
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void StoreControls() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;

private:
    // The end of a store: closed on success, "Unable to set GPS parameters" otherwise.
    ServiceResult Report(ServiceResult result);

    int m_rxDelay = 0;
    int m_rxDxuDelay = 0;
    VelkDefineGPS_Run m_block;
};

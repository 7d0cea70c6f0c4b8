// The TNOM dialog: whether the station uses TNOM, the PCM timeslot that carries it and its node id,
// kept in the IDB's TNOM information. Connected with TNOM on, the station is asked first which
// timeslots its PCM lines use, and a timeslot that is taken is refused.
#pragma once

#include "velk/dialogs/define_dialog.h"

class CDefineTNOM_Dialog : public CDefineDialog<CDefineTNOM_Dialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineTNOM_Dialog";

    CDefineTNOM_Dialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callback.
    static void Operate(CBaseObject* object);
    // The automation entry; true when the values were stored or the window ended with OK.
    static bool Operate(CKolm_Obj* object, const VelkDefineTNOM_Run& values);
    // The automation target kDefineTNOM.
    static void InstallAutomationEntries();

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;

protected:
    CString TitleText() const override { return "Define TNOM"; }
    void ShowValues() override;
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnOn() { m_use = 1; }
    void OnOff() { m_use = 0; }
    // OK's checks and store over the timeslot and node-id texts (typed, or the macro values written
    // out); `windowed` when the dialog is open. srOK only when stored.
    ServiceResult Apply(const CString& timeslotText, const CString& nodeIdText, bool windowed);
    // Connected with TNOM on: srOK when the station's PCM lines leave the timeslot free for TNOM.
    ServiceResult CheckTimeslotFree(BYTE timeslot);

    int m_use = 0;
    VelkDefineTNOM_Run m_macroValues;
};

// The TEI dialog: the TEI of the station's main unit (12 to 63), under which it answers on the PCM
// link, kept in the IDB's transmission-interface settings. Offered on the main unit (DXU or DUG) and
// on the micro object of the main unit's cabinet, whose title it shows, with an IDB open and no link.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/objects/units/dxu.h"

class CDefineTEI_Dialog : public CDefineDialog<CDefineTEI_Dialog, CDXU_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineTEI_Dialog";
    static constexpr BYTE kMinTEI = 12;
    static constexpr BYTE kMaxTEI = 63;

    // The value the dialog shows and the user changes.
    struct Values
    {
        BYTE tei = 0;
    };

    CDefineTEI_Dialog();

    // Once, from the operation manager's constructor.
    static void InitOperations(int argument);
    // The menu callbacks: the main unit (DXU or DUG) itself, or the micro object's main unit.
    static void Operate(CBaseObject* object);
    static void OperateMicroMenu(CBaseObject* object);
    // The automation entries; true when the TEI was stored or the window ended with OK.
    static bool Operate(CDXU_Obj* object, BYTE tei, DWORD unused);
    static bool OperateMicro(CKolm_MicroObj* object, BYTE tei, DWORD unused);
    // The automation targets kDefineTEI and kDefineTEI_Micro.
    static void InstallAutomationEntries();

    // The field rows (define_dialog.h).
    static std::span<const define_dialog::Field<Values>> Fields();

protected:
    CString TitleText() const override { return "Define TEI for "; }
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;

private:
    friend CDefineDialog;
    bool ObjectValues(Values& values);
    ServiceResult StoreValues(const Values& values);

    Values m_macroValues;
};

// The CPRI link dialog of a DUG: one line per radio-interface port with its line speed and link mode.
// The dialog edits the six links its entry read from the IDB and leaves the store to the entry, after
// OK; a port turned from master to slave that leads to a connected unit is warned about first.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/objects/units/dxu.h"

#include "general/conv_tables.h"

#include <map>

class CDefineCPRIDialog : public CDefineDialog<CDefineCPRIDialog, CDUG_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineCPRIDialog";
    // The dialog works only on exactly this many links, one per RI port.
    static constexpr INT_PTR NUM_CPRI_PORTS = 6;
    static constexpr DWORD kFirstPort = 206;

    CDefineCPRIDialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callback on the DUG.
    static void Operate(CBaseObject* object);
    // The automation entry; true when the links were stored.
    static bool Operate(CDUG_Obj* object, const VelkDefineCPRI_Run& values);

    // The links from the IDB: true when read and exactly six.
    bool GetCPRIDataFromIDB();
    // The six links into the IDB; true when stored.
    bool SetCPRIDataInIDB();
    // A link's list line: port name, line speed and mode.
    CString LineOf(const CPRI_LinkData& link) const;

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;
    bool ReadForWindow(bool tell) override;
    bool StoreAfterWindow() override;

    CPRI_LinkArray m_cpriArray;

protected:
    CString TitleText() const override { return "Define CPRI parameters for "; }
    BOOL OnInitDialog() override;
    // Reset: the links as they were when the dialog opened.
    void ShowValues() override;
    // OK: the slave warning, then the end with OK.
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    // What one drop-down list edits of the selected link.
    struct Parameter
    {
        LONG CPRI_LinkData::*field;
        CConversionTable* options; // its rows but the last ("Undefined")
        int control;
    };
    static const Parameter kParameters[2];

    void OnSelchangeLinks();
    void OnSelchangeParameter();
    void RebuildLines(int selected);
    // The ports of the links turned from master to slave that lead to a connected unit.
    int ConnectedSlavePorts() const;

    CPRI_LinkArray m_opening;
    std::map<DWORD, CString> m_portNames;
    int m_selected = 0;
};

// The cable length step of Create IDB's OK (form 6009): for two or three cabinets the technician picks
// the length of each cable between neighbouring cabinets from those the configuration database still
// allows; a station of one, four or five cabinets, or one whose links offer no choice, is decided
// without a window. Cabinet i's cableLength holds the cable from cabinet i - 1; cabinet 0's is 0, or
// -1 after Cancel.
#pragma once

#include "velk/dialogs/create_idb/create_idb_filter.h"
#include "velk/operation/operation_instance.h"

#include "general/config_params.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CIDB_Obj;

class CCreateIDB_CableLengthDialog : public velk::ui::CDialog,
                                     public COperationInstance<CCreateIDB_CableLengthDialog>
{
public:
    // The one dialog on the record; null, after raising, while another exists.
    static CCreateIDB_CableLengthDialog* Create(CIDB_Obj* object, int method, ConfigParams* params);
    ~CCreateIDB_CableLengthDialog() override;

    // Automation: the lists preselect the lengths the record holds.
    void SetMacro(int macro) { m_macro = macro; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    CCreateIDB_CableLengthDialog(CIDB_Obj* object, int method, ConfigParams* params);

    void FilterCables(bool initial);
    void GetCables();
    void OnSelchangeCable1();
    void OnSelchangeCable2() {}
    velk::ui::CComboBox& List(int id);

    CIDB_Obj* m_object;
    ConfigParams* m_params;
    int m_method;
    int m_macro = 0;
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};

// Puts the dialog into the Create-IDB main dialog's cable length slot.
void InstallCreateIDB_CableLengthDialog();

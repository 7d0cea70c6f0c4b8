// The loss dialog: the RF loss in dB (-384 to 384) of a loss cable, a feeder or an ASU/CDU RX link,
// kept in the IDB with the unit and shown in the station's resolution. Offered with an IDB open and
// no link, on every cabinet type but 41.
#pragma once

#include "velk/dialogs/define_dialog.h"

class CDefineLossDialog : public CDefineDialog<CDefineLossDialog, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CDefineLossDialog";
    static constexpr double kMaxLoss = 384.0;

    // The value the dialog shows and the user changes.
    struct Values
    {
        double loss = 0;
    };

    CDefineLossDialog();

    // At the operation manager's start and at each of its updates.
    static void InitOperations(int argument);
    // The menu callback of every class that takes the entry.
    static void Operate(CBaseObject* object);
    // The automation entry: true when the loss was stored or the window ended with OK.
    static bool Operate(CRU_PassiveObj* object, double loss);
    // One automation target per class that a client names.
    static void InstallAutomationEntries();

    // The unit's loss through the getter and the setter of its kind; srError for a unit of no kind.
    static ServiceResult ReadLoss(CRU_PassiveObj* object, double& loss);
    static ServiceResult WriteLoss(CRU_PassiveObj* object, double loss);

    // The field rows (define_dialog.h).
    static std::span<const define_dialog::Field<Values>> Fields();

protected:
    CString TitleText() const override { return "Define Loss for "; }
    // The engine's fill, or "Unknown" when the unit's loss cannot be read.
    void ShowValues() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;

private:
    friend CDefineDialog;
    bool ObjectValues(Values& values);
    // The setter with the loss; the dialog closes on success, otherwise the user is told why.
    ServiceResult StoreValues(const Values& values);

    Values m_macroValues;
};

// The ALNA/TMA dialog: the TMA type, the RX and TX group delays, the gain, the ARFCN range (shown as
// its low and high RX frequencies) and the current-supervision limits of an ALNA, kept in the IDB.
// Connected, only what the station takes in service is written (the limits and the type). The gain's
// leading bytes and the third and fourth supervision values are written back as they were read.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/objects/units/alna.h"

class CDefineTMA_Dialog : public CDefineDialog<CDefineTMA_Dialog, CALNA_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineTMA_Dialog";

    // The values the dialog shows and the user changes.
    struct Values
    {
        int tmaType = 0;
        long rxDelay = 0;
        long txDelay = 0;
        double gain = 0;
        double lowFrequency = 0;
        double highFrequency = 0;
        long lowLimit = 0;
        long highLimit = 0;
    };

    CDefineTMA_Dialog();

    // Once, when the operation manager is created.
    static void InitOperations(int argument);
    static void OperateA(CBaseObject* object);
    static void OperateB(CBaseObject* object);
    // The automation entry: true when the values were stored or the window ended with OK.
    static bool Operate(CALNA_Obj* object, const Values& values);
    static void InstallAutomationEntries();

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;

protected:
    CString TitleText() const override { return "Define ALNA/TMA for "; }
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;

private:
    // The unit's values from the IDB, with what is kept as read; false when one could not be read
    // (the user told).
    bool GetValuesFromIDB(Values& values);
    // The values' rule: empty when they may be written, else the text that refuses them.
    CString Refusal(const Values& values, WORD& first, WORD& count) const;
    // Every value written; the dialog closes on success, otherwise the user is told why.
    ServiceResult Store(const Values& values);
    velk::ui::CComboBox* TypeList();

    Values m_macroValues;
    CByteArray m_gainPrefix;
    short m_value3 = 0;
    short m_value4 = 0;
    bool m_keptRead = false;
};

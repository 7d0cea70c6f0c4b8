// The climate dialog of a cabinet sub-unit: on the older family (and IDBs of structure revision 170 or
// below) a named climate control parameter set of the cabinet's climate system, whose ids and values it
// stores as the cabinet's climate control values; on the newer family the cabinet's climate system,
// from which it derives the climate profile and the climate regulation system it writes.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/objects/units/cabinet_sub.h"

#include "kolm/kolm_idb_records.h"

#include "general/conv_tables.h"

#include <optional>
#include <span>

namespace climate
{

// The climate systems the dialog offers on a cabinet type, given the cabinet's current system.
std::span<const ClimateSystemType> OfferedSystems(CabinetType cabinetType, ClimateSystemType current);

// What a climate system means for the station: its extended profile flag and its regulation system.
struct SystemMeaning
{
    BYTE extended;
    Kolm_ClimateRegulationSystem regulation;
};
SystemMeaning MeaningOf(ClimateSystemType system);

// The record of the named set of a climate system from the climate tables (those the configuration
// database fills unless others are given), or nothing (with the reason) when the set does not fit it.
std::optional<Kolm_ClimateControlData>
ControlData(ClimateSystemType system, const CString& name, CString& reason,
            CConversionTable& ids = g_climateControlParamIdConvTableObj,
            CConversionTable& values = g_climateControlParamDataConvTableObj);

} // namespace climate

class CDefineClimateDialog : public CDefineDialog<CDefineClimateDialog, CCabinetSub_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineClimateDialog";

    CDefineClimateDialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callback on a cabinet sub-unit.
    static void Operate(CBaseObject* object);
    // The automation entry with the climate name; true when stored or the window ended with OK.
    static bool Operate(CCabinetSub_Obj* object, const CString& climateName);
    // The automation target kDefineClimate.
    static void InstallAutomationEntries();

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;

protected:
    CString TitleText() const override { return "Define Climate for "; }
    void ShowValues() override;
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void InitChoiceBoxClimate();
    void OnCbnSelchangeClimate();
    void ShowDescription(int code);
    void StoreClimateSystem(CabinetType cabinetType, int revision, ClimateSystemType current);
    void StoreControlValues(ClimateSystemType current);
    // The record of the chosen name, or nothing after telling why it does not fit.
    std::optional<Kolm_ClimateControlData> Record(ClimateSystemType system);
    void ShowFailure(ServiceResult result);

    CString m_climateName;
    int m_initialIndex = 0;
    bool m_filled = false;
    bool m_noClimateControl = false;
};

// The "Battery parameters" page of the power and battery dialog (template 6086): charging mode,
// battery type, charge current limit, disconnect temperature and its cease offset, the battery
// installation date and the climate control mode. It owns the edit copies of the battery records,
// which the battery type page edits in place, and writes all of them when its owner stores.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "velk/dialogs/power/power_and_battery_rules.h"

#include "platform/ui/dialog.h"
#include "platform/ui/ole_date_time.h"

class CBatteryParametersView : public velk::ui::CDialog
{
public:
    explicit CBatteryParametersView(velk::ui::CWnd* parent = nullptr);

    void ResetData();
    void UpdateIdb(CString& errors);
    // The in-service date may be stored: not a future one where the station takes it.
    bool ValidateSiteSpecificData();
    CString ReadFailures() const;

    power_battery::BatteryRecord* GetBatteryParameters() { return &m_record; }
    Kolm_BatteryParameters52* GetBatteryParameters3() { return &m_parameters52; }
    bool ParametersRead() const { return m_read26; }
    bool Parameters52Read() const { return m_read52; }
    bool SharedRead() const { return m_readShared; }

    void UpdateChargingModeComboBox();
    void UpdateBatteryTypeComboBox();
    void UpdateClimateControlModeComboBox();
    bool IsClimateControlModeAvailable() const;

    const Kolm_BatteryParameter2& ChargeMaxCurrent2() const { return m_current2; }
    int ClimateControlMode() const { return m_climate; }
    const velk::ui::COleDateTime& EnteredDate() const { return m_enteredDate; }
    int ListOffset() const { return m_offset; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnChargingMode();
    void OnBatteryType();
    void OnClimateMode();
    void OnReset();
    // The focus entering a field of the charging settings commits the page's fields.
    void OnFieldFocus(UINT id);
    void ShowDate(const velk::ui::COleDateTime& date);
    // The records' fields that are shown for editing: those of records that were read.
    void EnableByRecords();
    bool BatteryRecordsChanged() const;
    bool DateStored() const;

    power_battery::BatteryRecord m_idbRecord;
    power_battery::BatteryRecord m_record;
    Kolm_BatteryParameter2 m_idbCurrent2;
    Kolm_BatteryParameter2 m_current2;
    Kolm_BatteryParameters52 m_idbParameters52;
    Kolm_BatteryParameters52 m_parameters52;
    int m_idbClimate = 0;
    int m_climate = 0;
    velk::ui::COleDateTime m_readDate;
    velk::ui::COleDateTime m_enteredDate;
    // The station gave a valid date; otherwise the placeholder stands until the technician enters one.
    bool m_dateKnown = false;
    bool m_bfu = false;
    int m_offset = 0;
    // Field 6928 holds the charge max current 2 (34_0 with the station's capability).
    bool m_current2Field = false;
    bool m_read26 = false;
    bool m_read34 = false;
    bool m_read52 = false;
    bool m_readShared = false;
    bool m_readClimate = false;
    CString m_readFailures;
    bool m_committing = false;
    // The field a refused focus commit returned the focus to, until the focus is back in it.
    int m_refusedField = 0;
};

// The configuration object of the model with twelve sub-types: it knows where its units sit and how
// many of them fit, translates its sub-types, and writes its delays and alarm inlets after creation.
#pragma once

#include "velk/objects/config/config_obj.h"

#include <optional>
#include <vector>

class CKolm_Gilu_ConfigObj : public CConfigObj
{
public:
    using CConfigObj::CConfigObj;

    // One alarm inlet: its number, four small values and an optional text.
    struct AlarmRow
    {
        int inlet = 0;
        int values[4] = {};
        std::optional<CString> text;
    };

    void GetRU_Position(BYTE cabinet, int instance, Position& position) override;
    int GetRU_InstanceByPosition(BYTE cabinet, const Position& position) override;
    int GetRU_Capacity(FuncType funcType) override;
    CabinetType TranslateCabinetType(const CabinetType& cabinetType, const Position& position) override;
    CabinetType TranslateCabinetType(const CabinetType& cabinetType) override;
    using CConfigObj::PostCreateIDB;
    // The model's own post-creation: the base steps without parameters, the delays and the alarm
    // inlets; an existing IDB is not left marked changed.
    virtual void PostCreateIDB(bool existingIdb);
    // The delays and the alarm inlets, into the IDB only: the ESB delay, the TF compensation and the
    // alarm rows by ALNA presence and the main unit's side of cabinet 0.
    void PostCreateModelSettings() override;
    // The alarm rows for the main unit at `instance`, with or without ALNAs.
    void InitAlarms(bool alnaPresent, int instance);
    const std::vector<AlarmRow>& ExternalAlarms() const { return m_externalAlarms; }
    const std::vector<AlarmRow>& FaultAlarms() const { return m_faultAlarms; }

    static constexpr int kTF_Compensation = -4554;
    static constexpr WORD kESB_Delay = 4554;

private:
    std::vector<AlarmRow> m_externalAlarms;
    std::vector<AlarmRow> m_faultAlarms;
};

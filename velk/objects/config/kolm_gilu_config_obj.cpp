/*
 * Places the main units of cabinet 0, translates cabinet sub-types by that placement, and writes
 * delays and alarm inlets once an IDB has been created. GetRU_Position and
 * GetRU_InstanceByPosition are inverses for instances 0 to 5, and both the sub-type translation
 * and the choice of alarm inlets build on the second. PostCreateIDB runs the base steps and then
 * PostCreateModelSettings, which has InitAlarms fill the two row lists before it turns them into
 * the structures that the application takes.
 */
#include "kolm_gilu_config_obj.h"

#include "velk/objects/object_call.h"

namespace
{

// Where a main unit sits in cabinet 0: shelf position 3, 6 or 9; the second unit of a shelf at 10.
constexpr BYTE kSecondOfShelf = 10;

} // namespace

// A type not listed here has capacity 0, so none of it fits.
int CKolm_Gilu_ConfigObj::GetRU_Capacity(FuncType funcType)
{
    switch (int(funcType))
    {
    case 0: // DXU
    case 4: // CDU
    case 107:
    case 118: // splitter
        return 1;
    case 1: // TRU
        return 12;
    case 123: // MCPA
        return 2;
    default:
        return 0;
    }
}

// Two instances share a shelf: instance 3 gives shelf 3 * (3 / 2 + 1) = 6 and, being odd, slot 10.
// In cabinet 0 an instance outside 0 to 5 keeps '-' for shelf and slot.
void CKolm_Gilu_ConfigObj::GetRU_Position(BYTE cabinet, int instance, Position& position)
{
    position.cabinet = 45;
    position.rackPosition = 9;
    position.shelf = '-';
    position.slot = '-';
    if (cabinet != 0)
        return;
    position.cabinet = 0;
    position.rackPosition = 6;
    if (instance >= 0 && instance <= 5)
    {
        position.shelf = BYTE(3 * (instance / 2 + 1));
        position.slot = instance % 2 == 0 ? 0 : kSecondOfShelf;
    }
}

// Shelf 6 with slot 10 gives (6 / 3 - 1) * 2 + 1 = 3. Any other shelf or slot, or another cabinet,
// gives -1. The rack position is not compared, and the cabinet comes from the argument, not from
// the position.
int CKolm_Gilu_ConfigObj::GetRU_InstanceByPosition(BYTE cabinet, const Position& position)
{
    if (cabinet != 0 || (position.shelf != 3 && position.shelf != 6 && position.shelf != 9) ||
        (position.slot != 0 && position.slot != kSecondOfShelf))
        return -1;
    return (position.shelf / 3 - 1) * 2 + (position.slot == kSecondOfShelf ? 1 : 0);
}

// Folds the two groups of six sub-types into one type each; a type outside both passes unchanged.
CabinetType CKolm_Gilu_ConfigObj::TranslateCabinetType(const CabinetType& cabinetType)
{
    const int type = int(cabinetType);
    if (type >= 20 && type <= 25)
        return ctGilu_1;
    if (type >= 26 && type <= 31)
        return ctGilu_7;
    return cabinetType;
}

// Goes the other way, from the first sub-type of a group to the one for the position: 26 with
// shelf 6 and slot 10 becomes 26 + 3 = 29.
CabinetType CKolm_Gilu_ConfigObj::TranslateCabinetType(const CabinetType& cabinetType,
                                                       const Position& position)
{
    const int type = int(cabinetType);
    if (type != 20 && type != 26)
        return cabinetType;
    const int instance = GetRU_InstanceByPosition(position.cabinet, position);
    // The sum must stay within its group of six, so an unknown position leaves the type as it was.
    if (instance < 0 || instance > 5)
        return cabinetType;
    return CabinetType(type + instance);
}

// Rebuilds both lists from nothing, so repeated calls do not pile up rows. Inlets 7 to 9 are used
// in either case; with ALNAs an even instance adds 10 to 12 and an odd one 13 to 15.
void CKolm_Gilu_ConfigObj::InitAlarms(bool alnaPresent, int instance)
{
    m_externalAlarms.clear();
    m_faultAlarms.clear();
    // The four values of a fault row are functionality, fault class, antenna instance and type; an
    // external row uses the first three as alarm id, severity and type.
    m_faultAlarms.push_back({7, {3, 2, 0, 1}, std::nullopt});
    m_faultAlarms.push_back({8, {3, 2, 1, 1}, std::nullopt});
    m_externalAlarms.push_back({9, {0, 2, 0, 0}, CString("MCPA-FAN")});
    if (!alnaPresent)
        return;
    // The TMA control of the ALNAs on the main unit's side of the cabinet.
    const int first = instance % 2 == 0 ? 10 : 13;
    m_externalAlarms.push_back({first, {1, 2, 0, 0}, CString("TMA-CM")});
    m_faultAlarms.push_back({first + 1, {0, 2, 0, 0}, std::nullopt});
    m_faultAlarms.push_back({first + 2, {0, 2, 1, 0}, std::nullopt});
}

void CKolm_Gilu_ConfigObj::PostCreateIDB(bool existingIdb)
{
    VELK_TRACE_FUNCTION("CKolm_Gilu_ConfigObj::PostCreateIDB()");
    CConfigObj::PostCreateIDB(existingIdb, nullptr, 0);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // The model settings are written only on top of base steps that left no error.
    if (facade::NoErrorPending())
        PostCreateModelSettings();
    // Never left marked changed, whichever write failed.
    if (existingIdb)
        m_pApp->Set_IsChanged(false);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// Each access to the application is skipped once an error is pending, yet the method runs on to
// its end so that the alarm structures are freed.
void CKolm_Gilu_ConfigObj::PostCreateModelSettings()
{
    VELK_TRACE_FUNCTION("CKolm_Gilu_ConfigObj::PostCreateModelSettings()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    m_pApp->SetESB_Delay(kESB_Delay, 1);
    if (facade::NoErrorPending())
        m_pApp->SetTF_Compensation(kTF_Compensation, 1);
    // One unit found under either ALNA type and either selector is enough, and later empty answers
    // do not reset it.
    bool alnaPresent = false;
    for (const FuncType alna : {ftALNA_A, ftALNA_B})
        for (const int selector : {3, 2})
        {
            CArray<FuncId, FuncId> units;
            if (facade::NoErrorPending() && m_pApp->GetFuncs(alna, selector, units, CString()) == srOK)
                alnaPresent = alnaPresent || units.GetSize() > 0;
        }
    Position position;
    if (facade::NoErrorPending())
        m_pApp->GetPosition(ftDX, 0, position);
    // The rows must be built before the loops below read them.
    InitAlarms(alnaPresent, GetRU_InstanceByPosition(0, position));
    ExternalAlarmList alarms;
    ARAE_FaultList faults;
    for (const AlarmRow& row : m_externalAlarms)
    {
        // This method owns the entries and their texts. Do not return between here and the delete
        // loops, or they leak.
        auto* alarm = new ExternalAlarm;
        alarm->inletNo = BYTE(row.inlet);
        alarm->alarmId = DWORD(row.values[0]);
        alarm->severity = DWORD(row.values[1]);
        alarm->type = DWORD(row.values[2]);
        alarm->text = row.text ? new CString(*row.text) : nullptr;
        alarms.Add(alarm);
    }
    for (const AlarmRow& row : m_faultAlarms)
    {
        auto* fault = new ARAE_Fault;
        fault->inletNo = BYTE(row.inlet);
        fault->functionality = DWORD(row.values[0]);
        fault->faultClass = DWORD(row.values[1]);
        fault->antennaInstance = DWORD(row.values[2]);
        fault->type = DWORD(row.values[3]);
        faults.Add(fault);
    }
    if (facade::NoErrorPending())
        m_pApp->SetAlarmInlets(alarms, faults, 1);
    for (INT_PTR n = 0; n < alarms.GetSize(); ++n)
    {
        // The text is a separate allocation and has to go before the alarm that points to it; it
        // may be null.
        delete alarms[n]->text;
        delete alarms[n];
    }
    for (INT_PTR n = 0; n < faults.GetSize(); ++n)
        delete faults[n];
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

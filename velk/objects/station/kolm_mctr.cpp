// The MCTR configuration in force: the TRX-to-MCTR allocation and the powers per MCTR and per TRX,
// read from the IDB or, connected, from the report of the station's TRXC hardware-allocation monitor.
#include "station_objects.h"

#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include "common/common.h"
#include "platform/core/clock.h"
#include "platform/core/messages.h"

#include <algorithm>
#include <cstdlib>

// Run by StoreMCTR_Configuration after UpdateMO_Objects has succeeded. It is static, so one
// function serves all stations, and null means that nobody is told.
CKolm_Obj::MO_RebuiltFunc CKolm_Obj::m_pMO_RebuiltFunc = nullptr;

namespace
{
// The fields of the record.
constexpr int kNoOfMCTR = 0;
// The record is one flat array, and each block holds twelve entries: MCTR 3 has its power at 1 + 3
// = 4, its milliwatts at 13 + 3 = 16. The last block starts at 38 and ends at 49.
constexpr int kMCTR_Power = 1;
constexpr int kMCTR_PowerMw = 13;
constexpr int kNoOfTRX = 25;
constexpr int kTRX_Power = 26;
constexpr int kMCTR_OfTRX = 38;
constexpr int kEntries = 12;
// Marks a power that is absent. Results of LookupPowerLevel are compared with it too, so it cannot
// be changed here alone.
constexpr DWORD kNoPower = 65535;
constexpr DWORD kNoMCTR = 255;
constexpr int kNoPowerLevelRow = 17;

// The next value of a list: up to the next "," or line feed (or the end), trimmed; the value and its
// separator leave the text.
CString TakeValue(CString& text)
{
    // Stays -1 when no separator is left: the rest is then the last value, and later calls return
    // empty strings. "38, -\n43" gives "38", "-", "43" and then "".
    int end = -1;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == ',' || text[i] == '\n')
        {
            end = i;
            break;
        }
    CString value;
    if (end < 0)
    {
        value = text;
        text.Empty();
    }
    else
    {
        value = text.Left(end);
        text = text.Mid(end + 1);
    }
    // Only the line feed separates, so a "\r\n" line end leaves the carriage return on the value.
    // Without the trim, "-\r" would not match "-" in TakePowers.
    value.Trim();
    return value;
}

// The text behind the label, trimmed; false when the label is missing.
bool Behind(const CString& text, const char* label, CString& rest)
{
    const int at = text.Find(label);
    if (at < 0)
        return false;
    // Written only when the label was found. The trim that follows matters to TakeValue, which
    // would read a line break right behind the label as an empty first value.
    rest = text.Mid(at + int(strlen(label)));
    rest.Trim();
    return true;
}

// Twelve powers: "-" and an empty value (a short report) give no power.
void TakePowers(CString& text, DWORD* powers)
{
    for (int i = 0; i < kEntries; ++i)
    {
        // Each call shortens the caller's text, so after the loop it starts behind the twelfth
        // value. StoreMCTR_Configuration looks for the milliwatts from there.
        const CString value = TakeValue(text);
        powers[i] = value.IsEmpty() || value == "-" ? kNoPower : DWORD(atoi(value.GetString()));
    }
}
} // namespace

DWORD CKolm_Obj::MCTR_ReportWaitMs()
{
    // RefreshMCTR_Configuration adds this to GetTickCount64, so the setting counts in
    // milliseconds.
    return GetRegDword("Settings", "MCTR Report Wait", 30000, 1);
}

void CKolm_Obj::SetMCTR_Configuration(Kolm_MCTR_Configuration& current, Kolm_MCTR_Configuration& previous)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::SetMCTR_Configuration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // The stored record m_mctrConfiguration is not touched here; it changes with the next IDB read
    // or monitor report.
    m_pApp->SetKolm_MCTR_Configuration(current, previous);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CKolm_Obj::ReadIDB_MCTR_Configuration()
{
    VELK_TRACE_FUNCTION("CKolm_Obj::ReadIDB_MCTR_Configuration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // Overwrites the stored record in place. Besides direct requests for the IDB, this is the
    // fallback when the station is not connected, the monitor does not start, no report has come
    // yet or the station answers "Not configured".
    m_pApp->GetKolm_MCTR_Configuration(m_mctrConfiguration);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CKolm_Obj::LoadKolm_MCTR_Configuration(Kolm_MCTR_Configuration& configuration, bool fromIdb,
                                            const CString& name)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::LoadKolm_MCTR_Configuration()");
    CObjectManager* const manager = CObjectManager::Get();
    // A started monitor feeds the stored record through MonitorReport, so a refresh is needed only
    // without one. A request for the IDB refreshes in any case, and without an object manager the
    // monitor counts as not started.
    if (fromIdb)
        RefreshMCTR_Configuration(true, name);
    else if (manager == nullptr || !manager->IsMonitorStarted(this, name))
        RefreshMCTR_Configuration(false, name);
    // The stored record goes out also after a failed refresh; the caller keeps its milliwatt values.
    for (int i = 0; i < 50; ++i)
        if (i < kMCTR_PowerMw || i >= kMCTR_PowerMw + kEntries)
            configuration.value[i] = m_mctrConfiguration.value[i];
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CKolm_Obj::RefreshMCTR_Configuration(bool fromIdb, const CString& name)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::RefreshMCTR_Configuration()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN();
    const int state = m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (state != oms_kolm_velk_state_connected || fromIdb)
    {
        ReadIDB_MCTR_Configuration();
        VELK_RETURN();
    }
    // Cleared before the monitor starts: a report that arrives during the start call sets the
    // flag, and clearing it afterwards would make the loop below wait for another one.
    m_mctrReportReceived = 0;
    const ServiceResult started = StartTRXC_HW_AllocationMon(this, &CKolm_Obj::MonitorReport, nullptr, name);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (started != srOK)
    {
        ReadIDB_MCTR_Configuration();
        VELK_RETURN();
    }
    if (m_pQuilApp->GetQuil_State() == dstConnected)
    {
        // The report arrives through the normal message flow; other user actions go on meanwhile.
        const DWORD limit = MCTR_ReportWaitMs();
        const ULONGLONG deadline = GetTickCount64() + limit;
        bool timedOut = false;
        // Ends on a stored report, a lost link, a quit or the deadline. Messages dispatched inside
        // can run other code of this object, so members may have changed after each pass.
        while (m_mctrReportReceived == 0 && m_pQuilApp->GetQuil_State() == dstConnected)
        {
            bool quit = false;
            if (DispatchWaitingMessage(quit))
                continue;
            if (quit)
                break;
            const ULONGLONG now = GetTickCount64();
            if (now >= deadline)
            {
                timedOut = true;
                break;
            }
            // Sleeps ten seconds at most, so that the link state is tested again even when no
            // message comes; with 4000 ms left it sleeps 4000. The subtraction cannot wrap,
            // because the deadline test above has already left the loop.
            const DWORD wait = DWORD(std::min<ULONGLONG>(10000, deadline - now));
            // MWMO_INPUTAVAILABLE lets the wait return for input that is already in the queue but
            // was seen by an earlier peek; without it such input could lie there until the wait
            // ends.
            MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
        if (timedOut)
        {
            VELK_TRACE_MSG(BuildString("No MCTR configuration report within %u ms", unsigned(limit)));
            // Without any report yet the IDB's configuration is the best there is.
            if (!m_mctrReportStored)
                ReadIDB_MCTR_Configuration();
        }
    }
    m_mctrReportReceived = 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CKolm_Obj::MonitorReport(void* /*handle*/, CBaseObject* object, const CString& /*name*/,
                              const CString& text)
{
    // A null object or one of another class gives null, and the report is dropped. The waiting
    // loop learns of a stored report through m_mctrReportReceived, not through the result.
    if (auto* const station = dynamic_cast<CKolm_Obj*>(object))
        station->StoreMCTR_Configuration(text);
}

ServiceResult CKolm_Obj::StoreMCTR_Configuration(const CString& report)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StoreMCTR_Configuration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // Points into the stored record, so the parsing below fills m_mctrConfiguration directly.
    DWORD* const value = m_mctrConfiguration.value;
    // This answer counts as a report: the IDB's values are taken and both flags are set, which
    // ends the wait.
    if (report.Find("Not configured") >= 0)
    {
        ReadIDB_MCTR_Configuration();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        m_mctrReportReceived = 1;
        m_mctrReportStored = true;
        VELK_RETURN(srOK);
    }
    value[kNoOfTRX] = 0;
    if (report.Find("The Kolm does not support this function.") >= 0)
    {
        value[kNoOfMCTR] = 0;
        VELK_RETURN(srError);
    }
    value[kNoOfMCTR] = kEntries;
    CString text;
    // From here on the text starts behind the mapping label, so the power labels are searched only
    // after the mapping.
    if (!Behind(report, "TRX to MCTR Mapping:", text))
        VELK_RETURN(srError);
    // Counts the TRXs that share each MCTR, for the power lookup below. A mapping that starts
    // "0,0,1,-" stores 0, 0, 1 and 255, and counts two TRXs for MCTR 0 and one for MCTR 1.
    int trxPerMCTR[kEntries] = {};
    for (int trx = 0; trx < kEntries; ++trx)
    {
        const CString mapped = TakeValue(text);
        // A value outside the twelve MCTRs, or none at all (a short report), allocates no TRX.
        const int mctr = mapped.IsEmpty() || mapped.Find('-') >= 0 ? -1 : atoi(mapped.GetString());
        if (mctr < 0 || mctr >= kEntries)
        {
            value[kMCTR_OfTRX + trx] = kNoMCTR;
            continue;
        }
        value[kMCTR_OfTRX + trx] = DWORD(mctr);
        ++value[kNoOfTRX];
        ++trxPerMCTR[mctr];
    }
    CString powers;
    // Two report layouts exist, told apart by the label of their power list. A failed search
    // leaves the text as it was, so the second label is looked for in the same place.
    const bool newer = Behind(text, "*0.1dBm:", powers);
    if (!newer && !Behind(text, "MCTR: ", powers))
        VELK_RETURN(srError);
    TakePowers(powers, value + kMCTR_Power);
    CString milliwatts;
    if (Behind(powers, "mwatt: ", milliwatts))
        TakePowers(milliwatts, value + kMCTR_PowerMw);
    else
        std::fill(value + kMCTR_PowerMw, value + kMCTR_PowerMw + kEntries, kNoPower);
    if (!newer)
    {
        // For the "MCTR: " layout the TRX powers are worked out from the MCTR's code. They start
        // as kNoPower, which stays for a TRX without an MCTR or with an MCTR that has no power.
        std::fill(value + kTRX_Power, value + kTRX_Power + kEntries, kNoPower);
        for (int mctr = 0; mctr < kEntries; ++mctr)
        {
            const DWORD power = value[kMCTR_Power + mctr];
            if (power == kNoPower)
                continue;
            const int row = CMCTR_PowerConfiguration::FindPowerLevelByCode(int(power));
            DWORD trxPower = kNoPower;
            if (row != kNoPowerLevelRow)
            {
                // The level depends on how many TRXs share the MCTR. If the row has none for that
                // count, the following row is tried once, and after that the TRX is left with
                // kNoPower.
                trxPower = DWORD(CMCTR_PowerConfiguration::LookupPowerLevel(row, trxPerMCTR[mctr]));
                if (trxPower == kNoPower)
                    trxPower = DWORD(CMCTR_PowerConfiguration::LookupPowerLevel(row + 1, trxPerMCTR[mctr]));
            }
            for (int trx = 0; trx < kEntries; ++trx)
                if (value[kMCTR_OfTRX + trx] == DWORD(mctr))
                    value[kTRX_Power + trx] = trxPower;
        }
    }
    BYTE mainType = 0;
    m_pApp->GetRU_Type(ftDX, 0, mainType, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    // Only this main unit type with IDB structure revision 173 or higher has its MO objects
    // updated from the allocation; otherwise just the stored record changes.
    if (mainType == rutDUG_Zuna && idb != nullptr)
    {
        const StructRev rev = idb->GetStructRev();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        if (rev >= 173)
        {
            TRXC_Allocation allocation;
            allocation.noOfAllocatedTRX = value[kNoOfTRX];
            for (int trx = 0; trx < kEntries; ++trx)
                allocation.trxAllocation[trx] = value[kMCTR_OfTRX + trx];
            manager->UpdateMO_Objects(allocation);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(srError);
            if (m_pMO_RebuiltFunc != nullptr)
                m_pMO_RebuiltFunc();
        }
    }
    // Set last, so the waiting loop goes on until the record is filled and the MO objects are
    // updated. m_mctrReportStored is not reset here or in the refresh, so a later timeout keeps
    // the last report instead of reading the IDB.
    m_mctrReportReceived = 1;
    m_mctrReportStored = true;
    VELK_RETURN(srOK);
}

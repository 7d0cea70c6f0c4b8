// The MCTRs the IDB gives the newer series' radios against what the radios report of their own
// hardware: how many MCTRs each radio has, the highest power and the most TRX each MCTR takes.
#include "station_objects.h"

#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/object_call.h"

#include "general/general.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kRev181 = 181; // the MCTR RE-MCPA relation
constexpr int kPowerNotGiven = 65535;
constexpr int kTrxNotGiven = 255;
// The level the table rounds to 13 W is 12.5 W.
constexpr int kLevel411 = 411;

// The hardware's maximum power as the warning shows it: from the level table where the value is one
// of its levels, else converted.
CString HardwarePowerText(int maxPower)
{
    double watts = ConvertDBMToWatt(maxPower / 10.0);
    for (int row = 0; row < CMCTR_PowerConfiguration::kUndefinedRow; ++row)
        if (CMCTR_PowerConfiguration::LevelValue(row, 3) == maxPower)
        {
            watts = CMCTR_PowerConfiguration::LevelValue(row, 1);
            break;
        }
    CString text;
    if (maxPower == kLevel411)
        text.Format("%.0f dBm (%.1f W)", maxPower / 10.0, 12.5);
    else
        text.Format("%.0f (0.1dBm)  (%.0f W)", double(maxPower), watts);
    return text;
}

void AddWarning(CString& text, const CString& line)
{
    text += "Warning *  " + line + "\r\n";
}

} // namespace

CString CKolm_Obj::TestRUS_HW_Info(const CArray<RUS_HW_Info, const RUS_HW_Info&>& rusHw)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::TestRUS_HW_Info()");
    CString text;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(text);
    Kolm_MCTR_Configuration record;
    const ServiceResult read = m_pApp->GetKolm_MCTR_Configuration(record);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(text);
    if (m_pApp->GetStructRev() >= kRev181)
    {
        Kolm_MCTR_ReMCPARelation relation;
        const ServiceResult related = m_pApp->GetMCTR_ReMCPARelation(relation);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(text);
        const DWORD entries =
            related == srOK ? std::min<DWORD>(relation.number, DWORD(std::size(relation.entry))) : 0;
        for (INT_PTR r = 0; r < rusHw.GetSize() && entries > 0; ++r)
        {
            const RUS_HW_Info& hardware = rusHw[r];
            int n = 0;
            for (DWORD e = 0; e < entries; ++e)
                if (relation.entry[e].reInstance == DWORD(hardware.reNumber))
                    ++n;
            if (n != 0 && hardware.mctrCount != 0 && n != hardware.mctrCount)
            {
                CString line;
                line.Format("Number of MCTR in RE %d is %d but number found in HW is %d", hardware.reNumber,
                            n, hardware.mctrCount);
                AddWarning(text, line);
            }
        }
    }
    if (read != srOK || record.value[0] == 0)
        VELK_RETURN(text);
    const CMCTR_PowerConfiguration mctrs(record, 0, true);
    // The MCTRs are numbered over the radio units in their order, each unit's MCTR functions in turn.
    CArray<int> counts;
    GetRU_FunctionCounts(counts);
    for (int v = 0; v < CMCTR_PowerConfiguration::kMCTRs; ++v)
    {
        if (!mctrs.IsMCTR_Defined(v))
            continue;
        const int re = GetGroupIndex(counts, v);
        const int local = GetIndexInGroup(counts, v);
        if (re < 0)
            continue;
        const RUS_MCTR_Entry* found = nullptr;
        for (INT_PTR r = 0; r < rusHw.GetSize() && found == nullptr; ++r)
        {
            const RUS_HW_Info& hardware = rusHw[r];
            if (hardware.reNumber != re)
                continue;
            const int n = std::clamp(hardware.mctrCount, 0, int(std::size(hardware.mctr)));
            for (int m = 0; m < n && found == nullptr; ++m)
                if (hardware.mctr[m].mctrNumber == local)
                    found = &hardware.mctr[m];
        }
        if (found == nullptr)
            continue;
        const int idbPower = CMCTR_PowerConfiguration::LevelValue(mctrs.GetPowerLevelIndex(v), 3);
        if (found->maxPower != kPowerNotGiven && found->maxPower < idbPower)
        {
            CString line;
            line.Format("MCTR %d power level in IDB is %s, maximum power level in HW is %s", v,
                        mctrs.GetPowerLevelText(v).GetString(),
                        HardwarePowerText(found->maxPower).GetString());
            AddWarning(text, line);
        }
        if (found->maxTrx != kTrxNotGiven && found->maxTrx < mctrs.GetNoOfTRX(v))
        {
            CString line;
            line.Format("Number of TRX for MCTR %d power config in IDB is %d, maximum number in HW is %d.", v,
                        mctrs.GetNoOfTRX(v), found->maxTrx);
            AddWarning(text, line);
        }
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(text);
    VELK_RETURN(text);
}

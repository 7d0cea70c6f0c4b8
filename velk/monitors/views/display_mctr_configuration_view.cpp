/*
 * Shows the power configuration a station reports and marks where it departs from the IDB's.
 * SetObject binds the station and calls StartMonitor, which settles the monitor name and keeps the
 * outcome in m_bO18Supported. Reports arrive in the static MonitorReport, which has the station
 * object store the text, reads it back as a record and passes it to UpdateStatus. UpdateStatus
 * builds the table from that record and the IDB's own, and relies on m_bO18Supported to choose the
 * mode for the station's values.
 */
#include "velk/monitors/views/display_mctr_configuration_view.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/object_manager.h"

#include "general/error_handler.h"
#include "general/trace.h"

IMPLEMENT_DYNCREATE(CDisplayMCTR_ConfigurationView, CBaseDisplayView)

namespace
{
constexpr char kNotSupported[] = "The Kolm does not support this function.";
constexpr char kUnreadable[] = "The Velk was unable to read the monitor report.\r\n";
constexpr char kHeader[] = "Mod.\tMCTR\tPower level\t\tTRXs\t\tTRX power level\r\n";
// A TRX list this long already reaches the next tab stop.
constexpr int kLongTrxList = 12;
// The station's values as it reports them, the IDB's from the power-level table.
constexpr int kStationMode = 3;
constexpr int kTableMode = 0;
constexpr int kExpected = 3;
constexpr int kPrepared = 2;

// One tab before the distribution after a long TRX list, two after a short one.
CString Row(const CMCTR_PowerConfiguration& side, int instance, bool longTrxList)
{
    // The finished string is both what the view displays and what UpdateStatus compares, so a
    // change of format here has to apply to both sides alike.
    const CString power = side.GetPowerLevelText(instance);
    const CString trxs = side.GetTrxListText(instance);
    const CString distribution = side.GetPowerDistributionText(instance);
    CString row;
    if (longTrxList)
        row.Format("%d\t%s\t%s\t%s", instance, power.GetString(), trxs.GetString(), distribution.GetString());
    else
        row.Format("%d\t%s\t%s\t\t%s", instance, power.GetString(), trxs.GetString(),
                   distribution.GetString());
    return row;
}
} // namespace

int CDisplayMCTR_ConfigurationView::SetObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayMCTR_ConfigurationView::SetObject()");
    BindStation(object);
    if (m_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
        VELK_RETURN(int(srUndefined));
    }
    VELK_RETURN(int(StartMonitor("O18")));
}

ServiceResult CDisplayMCTR_ConfigurationView::StartMonitor(const CString& name)
{
    VELK_TRACE_FUNCTION("CDisplayMCTR_ConfigurationView::StartMonitor()");
    // The support check and the start share one wait, so m_bO18Supported is settled before the
    // monitor is requested. A name other than "O18" is passed on unchanged and leaves the flag as
    // it was.
    const LongCall start = StartUnderProgress(
        [&]
        {
            CString chosen = name;
            if (name == "O18")
            {
                m_bO18Supported = CheckMonitorSupported("O18") ? 1 : 0;
                if (!m_bO18Supported)
                    chosen = "O16";
            }
            return m_object->StartTRXC_HW_AllocationMon(this, &MonitorReport, &StopReportMonitor, chosen);
        });
    if (start.storedError)
        VELK_ERROR_RETURN(srUndefined);
    VELK_RETURN(ServiceResult(EndStatusStart(start, m_object)));
}

bool CDisplayMCTR_ConfigurationView::CheckMonitorSupported(const CString& name)
{
    if (m_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
        return false;
    }
    CStringArray list;
    // Only an exact match in the returned list counts as support. A cancelled query or an empty
    // list answers false, which sends StartMonitor on to "O16".
    if (m_object->CheckShortMon(ftDX, 0, name, list, true) == srCancel)
        return false;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == name)
            return true;
    return false;
}

void CDisplayMCTR_ConfigurationView::MonitorReport(void* view, CBaseObject*, const CString&,
                                                   const CString& text)
{
    VELK_TRACE_FUNCTION("CDisplayMCTR_ConfigurationView::MonitorReport()");
    auto* const self = static_cast<CDisplayMCTR_ConfigurationView*>(view);
    // The message may stand anywhere in the report; such a text is shown unchanged and is not
    // stored.
    if (text.Find(kNotSupported) >= 0)
        self->SetText(text);
    else
    {
        CObjectManager* const objects = CObjectManager::Get();
        CKolm_Obj* const kolm = objects != nullptr ? objects->GetKolm_Obj() : nullptr;
        if (kolm == nullptr)
        {
            LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "kolm != NULL");
            VELK_RETURN();
        }
        if (kolm->StoreMCTR_Configuration(text) == srError)
            self->SetText(kUnreadable);
        else
        {
            Kolm_MCTR_Configuration stored;
            kolm->GetMCTR_Configuration(stored);
            self->UpdateStatus(stored);
            if (!facade::NoErrorPending())
                VELK_ERROR_RETURN();
        }
    }
    // Reached for unsupported and unreadable reports too, but not when the station object is
    // absent or UpdateStatus left a stored error.
    self->NoteReport();
    VELK_RETURN();
}

void CDisplayMCTR_ConfigurationView::UpdateStatus(const Kolm_MCTR_Configuration& station)
{
    VELK_TRACE_FUNCTION("CDisplayMCTR_ConfigurationView::UpdateStatus()");
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "app != NULL");
        VELK_RETURN();
    }
    Kolm_MCTR_Configuration fromIdb;
    (void)app->GetKolm_MCTR_Configuration(fromIdb);
    if (!facade::NoErrorPending())
        VELK_ERROR_RETURN();
    const CMCTR_PowerConfiguration idbSide(fromIdb, kTableMode, true);
    // With "O18" the station's values are read in mode 3; after the fallback to "O16" they are
    // read in mode 0, the same as the IDB side.
    const CMCTR_PowerConfiguration stationSide(station, m_bO18Supported ? kStationMode : kTableMode, false);
    CArray<FuncId, FuncId> functions;
    // The expected functions come first and the prepared ones are appended, so the rows follow
    // this order and are not sorted by instance across the two lists.
    for (const int selector : {kExpected, kPrepared})
    {
        CArray<FuncId, FuncId> listed;
        (void)app->GetFuncs(ftMCTR, selector, listed, CString());
        if (!facade::NoErrorPending())
            VELK_ERROR_RETURN();
        functions.Append(listed);
    }
    CString text = kHeader;
    for (INT_PTR n = 0; n < functions.GetSize(); ++n)
    {
        const int instance = functions[n].instance;
        // The station's list alone decides the tab count for both rows. A list of 12 characters
        // gives one tab and one of 11 gives two; deciding it per side could make rows differ by a
        // tab only.
        const bool longTrxList = stationSide.GetTrxListText(instance).GetLength() >= kLongTrxList;
        const CString stationRow = Row(stationSide, instance, longTrxList);
        const CString idbRow = Row(idbSide, instance, longTrxList);
        CString line;
        // The comparison is between formatted texts: equal rows for instance 2 give "-", a tab and
        // then "2", while a difference in any column gives "Y". The station's row is the one
        // shown, so the IDB's values do not appear.
        line.Format("%s\t%s\r\n", stationRow == idbRow ? "-" : "Y", stationRow.GetString());
        text += line;
    }
    SetText(text);
    VELK_RETURN();
}

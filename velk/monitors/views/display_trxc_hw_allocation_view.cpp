/*
 * Lists the unit each allocated TRXC executes on. SetObject binds the station and starts the "O16"
 * monitor; MonitorReport stores each readable report in the station object, and UpdateStatus then
 * rebuilds the lines from that stored record. UpdateStatus takes no report text, so storing has to
 * come first.
 */
#include "velk/monitors/views/display_trxc_hw_allocation_view.h"

#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/tru.h"

#include "general/error_handler.h"
#include "general/trace.h"
#include "velk/facade/app_call.h"

IMPLEMENT_DYNCREATE(CDisplayTRXC_HW_AllocationView, CBaseDisplayView)

namespace
{
constexpr char kNotSupported[] = "The Kolm does not support this function.";
constexpr char kUnreadable[] = "The Velk was unable to read the monitor report.\r\n";
} // namespace

int CDisplayTRXC_HW_AllocationView::SetObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayTRXC_HW_AllocationView::SetObject()");
    BindStation(object);
    VELK_RETURN(StartOnStation(&CKolm_Obj::StartTRXC_HW_AllocationMon, "O16"));
}

void CDisplayTRXC_HW_AllocationView::MonitorReport(void* view, CBaseObject*, const CString&,
                                                   const CString& text)
{
    VELK_TRACE_FUNCTION("CDisplayTRXC_HW_AllocationView::MonitorReport()");
    auto* const self = static_cast<CDisplayTRXC_HW_AllocationView*>(view);
    // A report carrying this message is shown as it stands and does not reach the stored
    // configuration.
    if (text.Find(kNotSupported) >= 0)
        self->SetText(text);
    else if (self->m_object->StoreMCTR_Configuration(text) == srError)
        self->SetText(kUnreadable);
    else
    {
        self->UpdateStatus();
        if (!facade::NoErrorPending())
            VELK_ERROR_RETURN();
    }
    // Unsupported and unreadable reports are noted as well; a stored error from UpdateStatus
    // returns before this.
    self->NoteReport();
    VELK_RETURN();
}

void CDisplayTRXC_HW_AllocationView::UpdateStatus()
{
    VELK_TRACE_FUNCTION("CDisplayTRXC_HW_AllocationView::UpdateStatus()");
    Kolm_MCTR_Configuration record;
    m_object->GetMCTR_Configuration(record);
    const CMCTR_PowerConfiguration configuration(record, 0, false);
    CObjectManager* const objects = CObjectManager::Get();
    CString lines;
    // Without an object manager the loop does not run and the text becomes empty.
    for (int trxc = 0; trxc < CMCTR_PowerConfiguration::kTRXs && objects != nullptr; ++trxc)
    {
        const int mctr = configuration.GetTrxMCTR(trxc);
        if (mctr == CMCTR_PowerConfiguration::kNoMCTR)
            continue;
        // The allocation names an MCTR, not a unit, so the unit is found as the one containing
        // that MCTR. TRXC 4 on MCTR 1 is listed under the name of the unit that holds MCTR 1.
        CTRU_Obj* const unit = objects->GetContainingTRU_Obj(FuncId{ftMCTR, BYTE(mctr)});
        if (!facade::NoErrorPending())
            VELK_ERROR_RETURN();
        // An MCTR without a containing unit gets no line, and the later TRXCs are still listed.
        if (unit == nullptr)
            continue;
        CString name;
        unit->GetName(name);
        CString line;
        line.Format("TRXC %d executing on %s\r\n", trxc, name.GetString());
        lines += line;
    }
    SetText(lines);
    VELK_RETURN();
}

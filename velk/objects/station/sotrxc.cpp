/*
 * Words where one TRX's controller executes, switches its timeslot reports over the second link
 * and mirrors accepted switches into the timeslot handlers, and shares one set of paging-queue
 * monitors among several clients. For the paging queue the definitions are added first;
 * StartPagingQueueMon copies them and starts those the station offers, Quil_MonitorReport puts
 * each value into the copies, and the clients are then handed a newly built text. The last client
 * to leave stops the monitors, under the handle of the client that started them.
 */
#include "sotrxc.h"

#include "aots.h"

#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include <utility>

namespace
{

// Second-link parameters.
constexpr int kQuilKind = 2;
constexpr ServiceResult srCancelled = srCancel;

// The arrays hold plain pointers that this object owns, so the records are deleted before the
// array lets them go.
void FreeAll(CArray<StatusParamStruct*>& params)
{
    for (INT_PTR i = 0; i < params.GetSize(); ++i)
        delete params[i];
    params.RemoveAll();
}

// The state of each timeslot of the TRX from 0 up to the first one without a handler.
void CollectTimeslotStates(int trx, int (CAOTS_Obj::*state)() const, CArray<int>& states)
{
    CObjectManager* const manager = CObjectManager::Get();
    for (int timeslot = 0; manager != nullptr; ++timeslot)
    {
        // States are appended without emptying the array, so a position equals the timeslot only
        // if the caller passes an empty one. With handlers for 0, 1 and 3 the result has two
        // entries, because the gap at 2 ends the walk.
        const CAOTS_Obj* const object = manager->GetAOTS_Obj(trx, timeslot);
        if (object == nullptr)
            return;
        states.Add((object->*state)());
    }
}

// Unlike the collecting walk, this one goes through all of timeslots 0 to 7 and steps over a
// missing handler: with handlers for 0, 1 and 3, all three are marked. The value written is 0,
// which means on.
void MarkTimeslotsOn(int trx, void (CAOTS_Obj::*setState)(int))
{
    CObjectManager* const manager = CObjectManager::Get();
    for (int timeslot = 0; manager != nullptr && timeslot < 8; ++timeslot)
        if (CAOTS_Obj* const object = manager->GetAOTS_Obj(trx, timeslot))
            (object->*setState)(0);
}

// Turns the switch argument round into the stored state: `on` = 1 stores 0 and `on` = 0 stores 1.
// A timeslot without a handler has nowhere to keep its state, and nothing is stored.
void SetTimeslotState(int trx, BYTE timeslot, int on, void (CAOTS_Obj::*setState)(int))
{
    CObjectManager* const manager = CObjectManager::Get();
    if (CAOTS_Obj* const object = manager != nullptr ? manager->GetAOTS_Obj(trx, timeslot) : nullptr)
        (object->*setState)(on != 0 ? 0 : 1);
}

// The section of a parameter: timeslot 2, 4 or 6 by its names, else 0.
int SectionOf(const StatusParamStruct& param)
{
    // Either name is enough, and the lowest matching timeslot wins. A monitor name holding "TN4",
    // or a short name holding "-4", gives 4; a parameter with neither mark counts as timeslot 0.
    for (const int timeslot : {2, 4, 6})
    {
        CString name, shortName;
        name.Format("TN%d", timeslot);
        shortName.Format("-%d", timeslot);
        if (param.monitorName.Find(name) >= 0 || param.shortName.Find(shortName) >= 0)
            return timeslot;
    }
    return 0;
}

bool Holds(const CStringArray& names, const CString& name)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i] == name)
            return true;
    return false;
}

} // namespace

CSOTRXC_Obj::CSOTRXC_Obj(BYTE trx) : TOperTable("TRXC", trx, 5, votSO_TRXC) {}

// Frees the definitions, the running copies and the client records. No client is told and no
// monitor is stopped here; that is the work of StopAllMonitors.
CSOTRXC_Obj::~CSOTRXC_Obj()
{
    FreeAll(m_pqStatusParams);
    FreeAll(m_pqCurrentParams);
    for (INT_PTR i = 0; i < m_pqClients.GetSize(); ++i)
        delete m_pqClients[i];
    m_pqClients.RemoveAll();
}

// ---- Information ----

void CSOTRXC_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::GetInfo()");
    CollectingInfo progress;
    CSO_Obj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CString line;
    line.Format("MO: TRX Controller %d\r\nExecuting on: ", m_index);
    info += line;
    info += TRX_ExecutingOn();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CSOTRXC_Obj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::GetMacroInfo()");
    // Goes straight to CBaseObject's version, so the levels between add nothing to the map.
    CBaseObject::GetMacroInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CString mo;
    mo.Format("TRX Controller %d", m_index);
    info.SetAt("MO", mo);
    info.SetAt("Execute On", TRX_ExecutingOn());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CSOTRXC_Obj::Update()
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::Update()");
    UpdateStatusParam("Executing on", TRX_ExecutingOn());
    VELK_RETURN();
}

// ---- Timeslot reports ----

void CSOTRXC_Obj::GetMeasReportStatus(CArray<int>& states)
{
    CollectTimeslotStates(m_index, &CAOTS_Obj::GetMeasReportStatus, states);
}

// The handler keeps the SSQIU state under the plain names GetStatus and SetStatus; the
// measurement-report state is a separate pair.
void CSOTRXC_Obj::GetSSQIU_Status(CArray<int>& states)
{
    CollectTimeslotStates(m_index, &CAOTS_Obj::GetStatus, states);
}

ServiceResult CSOTRXC_Obj::SetMeasReports(FuncType funcType, BYTE timeslot, int on)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::SetMeasReports()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pQuilApp->SetMeasurementReports(funcType, m_index, timeslot, on);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    // The handler follows the station's answer, not the request: after any result but srOK it
    // keeps the former state, so the status lists still show what was last accepted.
    if (result == srOK)
        SetTimeslotState(m_index, timeslot, on, &CAOTS_Obj::SetMeasReportStatus);
    VELK_RETURN(result);
}

ServiceResult CSOTRXC_Obj::SetSSQIU(FuncType funcType, BYTE timeslot, int on)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::SetSSQIU()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pQuilApp->SetSSQIU(funcType, m_index, timeslot, on);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result == srOK)
        SetTimeslotState(m_index, timeslot, on, &CAOTS_Obj::SetStatus);
    VELK_RETURN(result);
}

// Marking the timeslots on after a refusal would make the "any disabled" checks at disconnect miss
// the reports still off: they are marked only when the station switched them.
void CSOTRXC_Obj::TurnOnAllMeasReport()
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::TurnOnAllMeasReport()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN();
    const ServiceResult result = m_pQuilApp->EnableMeasurementReports(ftTRX, m_index);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (result == srOK)
        MarkTimeslotsOn(m_index, &CAOTS_Obj::SetMeasReportStatus);
    VELK_RETURN();
}

void CSOTRXC_Obj::TurnOnAllSSQIU()
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::TurnOnAllSSQIU()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN();
    const ServiceResult result = m_pQuilApp->EnableAllSSQIU(ftTRX, m_index);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (result == srOK)
        MarkTimeslotsOn(m_index, &CAOTS_Obj::SetStatus);
    VELK_RETURN();
}

// ---- The paging-queue monitor ----

void CSOTRXC_Obj::AddStatusParam(CString monitorName, CString shortName, CString displayName, int kind,
                                 FuncType funcType, int ruInstance)
{
    m_pqStatusParams.Add(new StatusParamStruct{std::move(monitorName), std::move(shortName),
                                               std::move(displayName), kind, funcType, ruInstance, ""});
}

// Removes only the second-link definitions and leaves other kinds in place. A running monitor is
// not disturbed, since it works on its own copies in m_pqCurrentParams. Walking backwards keeps
// RemoveAt from shifting an unvisited entry past the index.
void CSOTRXC_Obj::ClearQuil_PQ_StatusParam()
{
    for (INT_PTR i = m_pqStatusParams.GetSize() - 1; i >= 0; --i)
        if (m_pqStatusParams[i]->kind == kQuilKind)
        {
            delete m_pqStatusParams[i];
            m_pqStatusParams.RemoveAt(i);
        }
}

// Takes back the record of a start that came to nothing. It matches handle and update function
// together, whereas StopPagingQueueMonitor goes by the handle alone.
void CSOTRXC_Obj::RemoveClient(void* client, MonitorUpdateFunc update)
{
    for (INT_PTR i = m_pqClients.GetSize() - 1; i >= 0; --i)
        if (m_pqClients[i]->handle == client && m_pqClients[i]->updateFunc == update)
        {
            delete m_pqClients[i];
            m_pqClients.RemoveAt(i);
        }
}

ServiceResult CSOTRXC_Obj::StartPagingQueueMon(void* client, MonitorUpdateFunc update, MonitorStopFunc stop)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::StartPagingQueueMon()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    CObjectManager* const manager = CObjectManager::Get();
    // A later client shares the running monitors and gets the text as it stands.
    if (m_pqMonitorHandle != nullptr)
    {
        m_pqClients.Add(new StatusMonitorStruct{client, update, stop});
        ++m_nStartedMonitors;
        if (manager != nullptr)
            manager->AddStartedMonitor(this);
        UpdatePQ_StatusMon(static_cast<int>(m_pqClients.GetSize() - 1), CString());
        VELK_RETURN(srOK);
    }
    // A fresh start means the link is in use again; with the flag left set, the later stop would
    // skip the link's StopMonitor.
    m_linkStopped = 0;
    const bool shortMonitors = m_pApp->GetKolm_Capabilities(kcShortMonitorNames);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    // The running set is a copy, so that dropping what the station lacks and storing values leave
    // the definitions whole for the next start.
    FreeAll(m_pqCurrentParams);
    for (INT_PTR i = 0; i < m_pqStatusParams.GetSize(); ++i)
        m_pqCurrentParams.Add(new StatusParamStruct(*m_pqStatusParams[i]));
    m_pqClients.Add(new StatusMonitorStruct{client, update, stop});

    CStringArray available;
    ServiceResult result = srOK;
    // The station is asked only when the first definition belongs to a TRX. Otherwise `available`
    // stays empty, no name can match, and the second-link parameters are dropped below.
    if (m_pqClients.GetSize() == 1 && m_pqStatusParams.GetSize() > 0 &&
        m_pqStatusParams[0]->funcType == ftTRX)
    {
        const StatusParamStruct& first = *m_pqStatusParams[0];
        if (shortMonitors)
        {
            for (INT_PTR i = 0; i < m_pqStatusParams.GetSize() && result != srCancelled; ++i)
            {
                CStringArray offered;
                result = CheckShortMon(ftTRX, m_pqStatusParams[i]->ruInstance, m_pqStatusParams[i]->shortName,
                                       offered, true);
                // A name two checks give is started once.
                for (INT_PTR n = 0; n < offered.GetSize(); ++n)
                    if (!Holds(available, offered[n]))
                        available.Add(offered[n]);
            }
        }
        else
        {
            // One query covers all long names, so they are expected to share the first one's path:
            // "A/B/C" asks for "A/B", and a name without a slash is used whole.
            const int slash = first.monitorName.ReverseFind('/');
            const CString prefix = slash >= 0 ? first.monitorName.Left(slash) : first.monitorName;
            CArray<CString> offered;
            result = m_pQuilApp->GetAvailableMonitors(ftTRX, first.ruInstance, prefix, offered);
            for (INT_PTR i = 0; i < offered.GetSize(); ++i)
                available.Add(offered[i]);
        }
        // Cancelling ends the start before any monitor runs, so the client record added above is
        // taken back and m_pqMonitorHandle stays null.
        if (result == srCancelled)
        {
            RemoveClient(client, update);
            VELK_RETURN(srCancelled);
        }
    }
    // Forgets the outcome of the availability query; from here on the result tells only of the
    // starts. A query that brought no names shows up as an empty parameter set instead.
    result = srOK;
    m_pQuilApp->NoMore();

    // Only the parameters the station offers stay.
    for (INT_PTR i = 0; i < m_pqCurrentParams.GetSize() && m_pqCurrentParams[i]->kind == kQuilKind;)
    {
        const StatusParamStruct& param = *m_pqCurrentParams[i];
        if (!Holds(available, param.monitorName) && !Holds(available, param.shortName))
        {
            // After a removal the next entry moves into place i, which is why the index advances
            // only when a parameter is kept.
            delete m_pqCurrentParams[i];
            m_pqCurrentParams.RemoveAt(i);
        }
        else
            ++i;
    }
    for (INT_PTR i = 0; i < m_pqCurrentParams.GetSize(); ++i)
    {
        const StatusParamStruct param = *m_pqCurrentParams[i];
        if (param.kind != kQuilKind)
            continue;
        for (INT_PTR n = 0; n < available.GetSize(); ++n)
        {
            if (available[n] != param.monitorName && available[n] != param.shortName)
                continue;
            // The monitor is started under the spelling the station offered. Reports are matched
            // against both names, so either spelling finds its parameter again.
            const CString& name = available[n] == param.monitorName ? param.monitorName : param.shortName;
            result = m_pQuilApp->StartMonitor(this, client, name, param.funcType, param.ruInstance, false);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(result);
        }
    }
    if (m_pqCurrentParams.GetSize() > 0)
    {
        // From here on the monitors count as running: a non-null handle is what makes the next
        // StartPagingQueueMon share them instead of starting its own.
        m_pqMonitorHandle = client;
        ++m_nStartedMonitors;
        if (manager != nullptr)
            manager->AddStartedMonitor(this);
        VELK_RETURN(result);
    }
    RemoveClient(client, update);
    VELK_RETURN(srError);
}

void CSOTRXC_Obj::StopPQ_Monitors()
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::StopPQ_Monitors()");
    void* const handle = m_pqMonitorHandle;
    // The handle is kept in a local and the member cleared first, so the object already counts as
    // stopped while the link calls run.
    m_pqMonitorHandle = nullptr;
    for (INT_PTR i = 0; i < m_pqCurrentParams.GetSize(); ++i)
    {
        StatusParamStruct& param = *m_pqCurrentParams[i];
        if (param.kind != kQuilKind)
            continue;
        param.value.Empty();
        // All starts were made under this one handle, so it is the same in each round. When the
        // link has already stopped its monitors only the values are emptied.
        if (m_linkStopped == 0 && m_pQuilApp != nullptr)
            m_pQuilApp->StopMonitor(handle);
    }
    VELK_RETURN();
}

void CSOTRXC_Obj::StopPagingQueueMonitor(void* client)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::StopPagingQueueMonitor()");
    if (m_pqClients.GetSize() == 0)
        VELK_RETURN();
    int removed = 0;
    // Every record of the handle goes, so a client that started twice leaves with one call.
    for (INT_PTR i = m_pqClients.GetSize() - 1; i >= 0; --i)
        if (m_pqClients[i]->handle == client)
        {
            delete m_pqClients[i];
            m_pqClients.RemoveAt(i);
            ++removed;
        }
    if (removed == 0)
        VELK_RETURN();
    // The running monitors belong to the set of clients, not to their starter. If A starts and B
    // joins, A may leave and the reports go on to B; when B leaves, the monitors are stopped under
    // A's handle.
    if (m_pqClients.GetSize() == 0)
        StopPQ_Monitors();
    // The object's count holds one per client record, hence the subtraction of all records
    // removed; it is kept from going below 0.
    m_nStartedMonitors = std::max(0, m_nStartedMonitors - removed);
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->MonitorStopped(this);
    VELK_RETURN();
}

void CSOTRXC_Obj::StopAllMonitors(bool secondLink, bool linkMonitorsStopped, bool direct)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::StopAllMonitors()");
    // Set before anything is stopped, because a client's stop function may come back through
    // StopPagingQueueMonitor into StopPQ_Monitors, which reads the flag.
    m_linkStopped = linkMonitorsStopped ? 1 : 0;
    CBaseObject::StopAllMonitors(secondLink, linkMonitorsStopped, direct);
    // Every client is told to stop and dropped, whether or not it leaves by itself.
    while (m_pqClients.GetSize() > 0 && facade::NoErrorPending())
    {
        StatusMonitorStruct* const first = m_pqClients[0];
        if (first->stopFunc != nullptr)
            first->stopFunc(first->handle);
        // The stop function may have removed the record itself. Only if the same pointer still
        // stands first is it deleted and counted down here; otherwise that has been done, and a
        // second delete would hit freed memory.
        if (m_pqClients.GetSize() > 0 && m_pqClients[0] == first)
        {
            delete first;
            m_pqClients.RemoveAt(0);
            if (m_nStartedMonitors > 0)
                --m_nStartedMonitors;
        }
    }
    // If the last client left by itself, the monitors are already stopped and the handle is null.
    // This covers the clients dropped by the loop.
    if (m_pqClients.GetSize() == 0 && m_pqMonitorHandle != nullptr)
        StopPQ_Monitors();
    // A later monitor of the object stops its own monitors again.
    m_linkStopped = 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CSOTRXC_Obj::Quil_MonitorReport(void* handle, const CString& name, const CString& value)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::Quil_MonitorReport()");
    CBaseObject::Quil_MonitorReport(handle, name, value);
    UpdatePQ_StatusParam(name, value);
    VELK_RETURN();
}

void CSOTRXC_Obj::UpdatePQ_StatusParam(const CString& name, const CString& value)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::UpdatePQ_StatusParam()");
    for (INT_PTR i = 0; i < m_pqCurrentParams.GetSize(); ++i)
    {
        StatusParamStruct& param = *m_pqCurrentParams[i];
        if (param.monitorName != name && param.shortName != name)
            continue;
        param.value = value;
        // A client's update may close its view: the count is read again for each.
        for (INT_PTR k = 0; k < m_pqClients.GetSize(); ++k)
            UpdatePQ_StatusMon(static_cast<int>(k), CString());
        break;
    }
    VELK_RETURN();
}

void CSOTRXC_Obj::UpdatePQ_StatusMon(int index, const CString& fallback)
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::UpdatePQ_StatusMon()");
    CString sections[4];
    for (INT_PTR i = 0; i < m_pqCurrentParams.GetSize(); ++i)
    {
        const StatusParamStruct& param = *m_pqCurrentParams[i];
        const int timeslot = SectionOf(param);
        // Halving maps timeslots 0, 2, 4 and 6 to sections 0 to 3, so the text comes out in
        // timeslot order whatever the order of the parameters.
        CString& section = sections[timeslot / 2];
        if (section.IsEmpty())
        {
            CString heading;
            heading.Format("PQ Status for timeslot number %d:\r\n", timeslot);
            section = timeslot == 0 ? heading : "\r\n" + heading;
        }
        section +=
            "  " + param.displayName + ": " + FormatPQ_MonitorResult(param.displayName, param.value) + "\r\n";
    }
    CString text;
    // The heading of section 0 is 34 characters long: 30 up to the blank after "number", then the
    // digit, the colon and the two of the line end. Mid(34) cuts exactly that, so a change to the
    // heading's wording must change the number too.
    if (sections[1].IsEmpty() && sections[2].IsEmpty() && sections[3].IsEmpty())
    {
        // The whole TRX only: no heading, and the lines lose their indent.
        text = sections[0].Mid(34);
        text.Replace("  ", "");
    }
    else
        text = sections[0] + sections[1] + sections[2] + sections[3];
    // The fallback counts only when there is no current parameter at all; parameters still waiting
    // for a value are listed with an empty one.
    if (m_pqCurrentParams.GetSize() == 0)
        text = fallback.IsEmpty() ? CString("Nothing to report") : fallback;
    if (index >= 0 && index < m_pqClients.GetSize())
    {
        // A copy of the record, because the update function may make the client leave, which
        // deletes the original during the call.
        const StatusMonitorStruct client = *m_pqClients[index];
        if (client.updateFunc != nullptr)
            client.updateFunc(client.handle, text);
    }
    VELK_RETURN();
}

// Reduces a reported line to its value when the label and the marker in the text belong together:
// "Length of PQ = 5" under the label "Length of PQ" gives " 5", the blank after the sign included.
// Other texts pass whole, trimmed at the right. The labels must equal the display names given to
// AddStatusParam letter for letter.
CString CSOTRXC_Obj::FormatPQ_MonitorResult(const CString& label, const CString& value)
{
    static const struct
    {
        const char* label;
        const char* marker;
    } kMarkers[] = {
        {"Number of discarded pagings", "Discarded pagings ="},
        {"The maximum pagings in PQ", "Max pagings in PQ ="},
        {"The maximum pagings in PQ ever", "Max pagings in PQ ever ="},
        {"Length of PQ", "Length of PQ ="},
        {"Number of paging groups", "No of Paging Groups ="},
    };
    CString result = value;
    for (const auto& row : kMarkers)
        if (label == row.label && value.Find(row.marker) >= 0)
        {
            result = value.Mid(value.Find('=') + 1);
            break;
        }
    result.TrimRight();
    return result;
}

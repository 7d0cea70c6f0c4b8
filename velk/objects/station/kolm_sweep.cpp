// The station object's sweeps over its managed objects (event monitors started and stopped for the
// whole station) and the station software report that joins the main units' software texts for any
// number of client windows.
#include "station_objects.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/managed_objects.h"
#include "velk/objects/station/pcm.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/ecu.h"

#include "platform/core/messages.h"

#include <algorithm>

namespace
{
// Bounds the stop sweep, which walks TRX numbers without asking the station which ones exist.
constexpr int kTRX_Numbers = 12;
constexpr int kTimeslotsPerTRX = 8;

// Accepts null, so the manager's getters can be passed in directly without a test at each call.
bool Takes(CBaseObject* object)
{
    return object != nullptr && object->IsExpected();
}
} // namespace

// Handles at most one message and returns true if it dispatched one, so callers loop until false.
// False means an empty queue or WM_QUIT, and only quit tells them apart. It is never cleared here,
// so the caller must set it to false first.
bool CKolm_Obj::DispatchWaitingMessage(bool& quit)
{
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT)
    {
        // PM_REMOVE has already taken WM_QUIT off the queue. Without putting it back, the
        // application's outer message loop would never see it.
        velk::RepostQuitMessage(msg);
        quit = true;
        return false;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    return true;
}

// Taking the array by reference fixes its size at four at compile time. Entries may be null, so
// callers filter them through Takes.
void CKolm_Obj::CentralManagedObjects(CObjectManager& manager, CBaseObject* (&objects)[4])
{
    objects[0] = manager.GetSOCF_Obj();
    objects[1] = manager.GetAOTF_Obj();
    objects[2] = manager.GetAOIS_Obj();
    objects[3] = manager.GetAOCON_Obj();
}

// Without a manager or a PCM object the answer is 2, the same as for a station that lacks the four
// PCM capability.
int CKolm_Obj::NoOfDP_Objects()
{
    CObjectManager* const manager = CObjectManager::Get();
    CPCM_Obj* const pcm = manager != nullptr ? manager->GetPCM_Obj() : nullptr;
    return pcm != nullptr && pcm->IsKolm_4_PCM_Capable() ? 4 : 2;
}

// Adds the sizes of two function lists: five in the first and one in the second give 6, and the
// sweeps then visit objects 0 to 5. An error in the first query skips the second, so callers must
// test for a pending error before using the count.
int CKolm_Obj::NoOfMCTR_Objects()
{
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    m_pApp->GetFuncs(ftMCTR, 3, expected, "");
    if (facade::NoErrorPending())
        m_pApp->GetFuncs(ftMCTR, 2, prepared, "");
    return int(expected.GetSize() + prepared.GetSize());
}

// Sweeps in a fixed order: central objects, digital paths, MCTRs, then each TRX with its
// timeslots. The first error ends the sweep, and objects started before it stay started.
void CKolm_Obj::StartEventMon(void* handle, CArray<CString*>& names, MonitorStopFunc stop,
                              EventReportFunc report)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StartEventMon()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // User input and timers are handled between two objects.
    const auto DispatchWaitingMessages = []
    {
        // The handlers run inside the sweep, so code they reach can execute while only some of the
        // objects are started. A quit message ends this draining but not the sweep, which
        // continues with the next object.
        bool quit = false;
        while (DispatchWaitingMessage(quit))
        {
        }
    };
    // One object's start; false when it left an error.
    const auto start = [&](CBaseObject* object)
    {
        // An object that is absent or not expected is passed over and counts as a success.
        if (Takes(object))
            object->StartEventMon(handle, names, stop, report);
        return facade::NoErrorPending();
    };
    CBaseObject* central[4] = {};
    CentralManagedObjects(*manager, central);
    for (CBaseObject* object : central)
    {
        if (!start(object))
            VELK_FAILURE_RETURN();
        // Messages are drained only after an object that was really started; skipped ones cost no
        // extra pass.
        if (Takes(object))
            DispatchWaitingMessages();
    }
    const int dps = NoOfDP_Objects();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (int n = 0; n < dps; ++n)
    {
        if (!start(manager->GetAODP_Obj(n)))
            VELK_FAILURE_RETURN();
        DispatchWaitingMessages();
    }
    // Without this capability the MCTR queries are not made at all.
    const bool mctrs = m_pApp->GetKolm_Capabilities(kcMCTR_EventMonitors);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (mctrs)
    {
        const int count = NoOfMCTR_Objects();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (int n = 0; n < count; ++n)
        {
            if (!start(manager->GetAOMCTR_Obj(n)))
                VELK_FAILURE_RETURN();
            DispatchWaitingMessages();
        }
    }
    CArray<FuncId, FuncId> trus;
    m_pApp->GetFuncs(ftTRX, 3, trus, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (INT_PTR i = 0; i < trus.GetSize(); ++i)
    {
        // The TRX number comes from the list entry, not from the loop counter: a list holding
        // instances 0 and 4 starts objects 0 and 4, not 0 and 1.
        const int m = trus[i].instance;
        CBaseObject* const objects[] = {manager->GetSOTRXC_Obj(m), manager->GetAOTX_Obj(m),
                                        manager->GetAORX_Obj(m)};
        for (CBaseObject* object : objects)
        {
            if (!start(object))
                VELK_FAILURE_RETURN();
            if (Takes(object))
                DispatchWaitingMessages();
        }
        for (int t = 0; t < kTimeslotsPerTRX; ++t)
        {
            CBaseObject* const timeslot = manager->GetAOTS_Obj(m, t);
            if (!start(timeslot))
                VELK_FAILURE_RETURN();
            if (Takes(timeslot))
                DispatchWaitingMessages();
        }
    }
    VELK_RETURN();
}

// Stops the station's own monitors through the base class first, then sweeps the managed objects
// in the same order as StartEventMon. No messages are dispatched between objects here. The first
// error ends the sweep.
void CKolm_Obj::StopMonitor(void* handle)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StopMonitor()");
    CBaseObject::StopMonitor(handle);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CObjectManager* const manager = CObjectManager::Get();
    // No manager means there are no objects to stop, so this is a normal return, while
    // StartEventMon treats it as an error.
    if (manager == nullptr)
        VELK_RETURN();
    const auto stop = [handle](CBaseObject* object)
    {
        if (Takes(object))
            object->StopMonitor(handle);
        return facade::NoErrorPending();
    };
    CBaseObject* central[4] = {};
    CentralManagedObjects(*manager, central);
    for (CBaseObject* object : central)
        if (!stop(object))
            VELK_FAILURE_RETURN();
    const int dps = NoOfDP_Objects();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (int n = 0; n < dps; ++n)
        if (!stop(manager->GetAODP_Obj(n)))
            VELK_FAILURE_RETURN();
    // The MCTR part depends here on the terminal having an IDB, not on the capability that
    // StartEventMon asks for.
    CVelk_Obj* const terminal = manager->GetVelk_Obj();
    if (terminal != nullptr && terminal->HasIDB())
    {
        const int count = NoOfMCTR_Objects();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (int n = 0; n < count; ++n)
            if (!stop(manager->GetAOMCTR_Obj(n)))
                VELK_FAILURE_RETURN();
    }
    // The TRX objects are swept only in these three states. All twelve numbers are tried, each
    // with three objects and eight timeslots, giving 132 candidates that Takes narrows down.
    const int state = manager->GetVelk_State();
    if (state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
        state == oms_kolm_velk_state_connected)
    {
        for (int m = 0; m < kTRX_Numbers; ++m)
        {
            CBaseObject* const objects[] = {manager->GetSOTRXC_Obj(m), manager->GetAOTX_Obj(m),
                                            manager->GetAORX_Obj(m)};
            for (CBaseObject* object : objects)
                if (!stop(object))
                    VELK_FAILURE_RETURN();
            for (int t = 0; t < kTimeslotsPerTRX; ++t)
                if (!stop(manager->GetAOTS_Obj(m, t)))
                    VELK_FAILURE_RETURN();
        }
    }
    VELK_RETURN();
}

// Registers a client window and, for the first one only, starts the software monitors of the main
// unit, the TRUs and the ECUs. A later client gets nothing at once: its first text arrives with
// the next unit report.
void CKolm_Obj::StartSW_Mon(const void* window, SW_ReportFunc report)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StartSW_Mon()");
    // The list owns this entry until StopSW_Mon deletes it.
    m_swClients.Add(new SW_MonitorStruct{window, report});
    if (m_swClients.GetSize() != 1)
        VELK_RETURN();
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN();
    using User = CRU_MainObj::SW_MonitorUser;
    CDXU_Obj* const dxu = manager->GetDXU_Obj();
    // The user value made here identifies the unit. StopSW_Mon has to build the same type and
    // number to end this monitor.
    if (Takes(dxu))
        dxu->StartSW_Mon(User::MainUnit(ftDX, 0), &CKolm_Obj::MainRU_SW_Report);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (int i = 0; i < manager->GetNoOfRU(ftTRX); ++i)
    {
        CTRU_Obj* const tru = manager->GetTRU_Obj(i);
        if (Takes(tru))
            tru->StartSW_Mon(User::MainUnit(ftTRX, i), &CKolm_Obj::MainRU_SW_Report);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    for (int j = 0; j < manager->GetNoOfRU(ftECU); ++j)
    {
        CECU_Obj* const ecu = manager->GetECU_Obj(j);
        if (Takes(ecu))
            ecu->StartSW_Mon(User::MainUnit(ftECU, j), &CKolm_Obj::MainRU_SW_Report);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

// Counterpart of StartSW_Mon: the unit monitors run on until the last client has gone.
void CKolm_Obj::StopSW_Mon(const void* window)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StopSW_Mon()");
    bool removed = false;
    // Runs backwards because RemoveAt moves later entries down. A window registered twice loses
    // both entries.
    for (INT_PTR i = m_swClients.GetSize() - 1; i >= 0; --i)
        if (m_swClients[i]->window == window)
        {
            delete m_swClients[i];
            m_swClients.RemoveAt(i);
            removed = true;
        }
    // A window that was never registered must not stop anything, even when the list is already
    // empty. With two clients, the first to leave brings the size to 1 and the monitors keep
    // running.
    if (!removed || m_swClients.GetSize() > 0)
        VELK_RETURN();
    CObjectManager* const manager = CObjectManager::Get();
    if (manager == nullptr)
        VELK_RETURN();
    using User = CRU_MainObj::SW_MonitorUser;
    CDXU_Obj* const dxu = manager->GetDXU_Obj();
    if (Takes(dxu))
        dxu->StopSW_Mon(User::MainUnit(ftDX, 0));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (int j = 0; j < manager->GetNoOfRU(ftTRX); ++j)
    {
        CTRU_Obj* const tru = manager->GetTRU_Obj(j);
        if (Takes(tru))
            tru->StopSW_Mon(User::MainUnit(ftTRX, j));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    for (int j = 0; j < manager->GetNoOfRU(ftECU); ++j)
    {
        CECU_Obj* const ecu = manager->GetECU_Obj(j);
        if (Takes(ecu))
            ecu->StopSW_Mon(User::MainUnit(ftECU, j));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

// Callback for the unit monitors, which carry no object pointer, so it finds the station through
// m_pMySelf. It stores the unit's text in its slot, rebuilds the joined text from all slots and
// sends that to each client, so clients receive the whole report, not just the change.
void CKolm_Obj::MainRU_SW_Report(const CRU_MainObj::SW_MonitorUser& unit, const CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::MainRU_SW_Report()");
    CKolm_Obj* const self = m_pMySelf;
    if (!VELK_CHECK(self != NULL))
        VELK_ERROR_RETURN();
    const int f = int(unit.funcType);
    const int i = unit.instance;
    // A TRU or ECU beyond the station's text slots has no place: it is told like an unknown unit.
    if (f == 0)
        self->m_swMainText = text;
    else if (f == 1 && i >= 0 && i < kTRU_TextSlots)
        self->m_swTRU_Text[i] = text;
    else if (f == 2 && i >= 0 && i < kECU_TextSlots)
        self->m_swECU_Text[i] = text;
    else
    {
        VELK_RAISE("Unknown RU Type");
        VELK_ERROR_RETURN();
    }
    CObjectManager* const manager = CObjectManager::Get();
    // Capped at the slot counts so that the loops below stay inside the text arrays even if the
    // manager counts more units. Without a manager only the main text is joined.
    const int trus = manager != nullptr ? std::min(manager->GetNoOfRU(ftTRX), kTRU_TextSlots) : 0;
    const int ecus = manager != nullptr ? std::min(manager->GetNoOfRU(ftECU), kECU_TextSlots) : 0;
    // The main text gets its line even when empty, while empty TRU and ECU slots are left out:
    // main "A", one TRU "B" and an empty ECU give "A", line break, "B", line break.
    CString combined = self->m_swMainText + "\r\n";
    for (int n = 0; n < trus; ++n)
        if (!self->m_swTRU_Text[n].IsEmpty())
            combined += self->m_swTRU_Text[n] + "\r\n";
    for (int n = 0; n < ecus; ++n)
        if (!self->m_swECU_Text[n].IsEmpty())
            combined += self->m_swECU_Text[n] + "\r\n";
    // Kept in a member because clients are handed its address. The next report overwrites the
    // content, so a client that needs it longer must copy it.
    self->m_swCombinedText = combined;
    // A client may stop its report from inside: the list is read again each time.
    for (INT_PTR n = 0; n < self->m_swClients.GetSize(); ++n)
    {
        // Copied because the client may call StopSW_Mon from its report, which deletes the list's
        // entry while the call is still running.
        const SW_MonitorStruct client = *self->m_swClients[n];
        if (client.report != nullptr)
            client.report(client.window, &self->m_swCombinedText);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

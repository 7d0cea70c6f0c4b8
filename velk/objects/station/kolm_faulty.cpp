// The units the station reports as faulty: a readable report for the faulty-unit view, and the
// faulty flags of the unit objects for the hardware views' search.
#include "station_objects.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/ru.h"

#include <cstdlib>
#include <set>

namespace
{
// Turns the fault monitors of the station's units into a text report or into a faulty flag on the
// unit objects. Both paths collect monitor entries from the objects, hand the list to m_pQuilApp
// and read the answers from the same entries. Where the station has the station-wide monitor, one
// entry named O4 brings a comma-separated list of faulty items, which is parsed and looked up in
// the object manager. Errors travel as the facade's pending state, so it is tested before results
// are used.
constexpr int kLastUnitFuncType = 162;
constexpr int kLogicalFrom = 163;

// One item of the station-wide fault monitor's report.
struct FaultItem
{
    int funcType;
    int instance;
};

// "FuncType-instance" items, comma separated; an item without a dash keeps the FuncType before it
// (163 for the first) with instance -1. Empty items are left out.
CArray<FaultItem> ParseFaultItems(const CString& report)
{
    // Traced on "10-2, 7,,12-0" the result is {10,2}, {10,-1}, {12,0}. The 7 itself is lost,
    // because an item without a dash is not converted to a number.
    CArray<FaultItem> items;
    int funcType = kLogicalFrom;
    int start = 0;
    // With <= an empty report, or one ending in a comma, gets a last pass at start equal to the
    // length; it cuts an empty item and moves start past the end.
    while (start <= report.GetLength())
    {
        int end = report.Find(',', start);
        if (end < 0)
            end = report.GetLength();
        CString item = report.Mid(start, end - start);
        item.Trim();
        start = end + 1;
        if (item.IsEmpty())
            continue;
        const int dash = item.Find('-');
        int instance = -1;
        if (dash >= 0)
        {
            // funcType outlives the pass, which is how a later item without a dash inherits it,
            // while instance starts again at -1.
            funcType = atoi(item.Left(dash).GetString());
            instance = atoi(item.Mid(dash + 1).GetString());
        }
        items.Add(FaultItem{funcType, instance});
    }
    return items;
}

// Whether an item can name a unit object at all: it is never used as an index otherwise.
bool NamesAnObject(const FaultItem& item)
{
    // Items without a dash carry instance -1 and fail here, so they reach neither the report nor
    // the flags.
    return item.funcType >= 0 && item.funcType <= 255 && item.instance >= 0;
}
} // namespace

// Builds the entry that asks for the station-wide report. GetFaultyRUs knows it again by the name
// O4 with logical not set, so the name must stay the same there. The item list comes back in its
// command field.
FaultMonitorStruct CKolm_Obj::StationFaultEntry()
{
    FaultMonitorStruct entry;
    entry.funcType = ftDX;
    entry.instance = 0;
    entry.monitorName = "O4";
    return entry;
}

// A number from 0 up is printed, as in "  in Cabinet: 2"; kNotGiven and negative numbers read
// "Undefined". The line break is included.
CString CKolm_Obj::CabinetLine(FuncType funcType, int instance)
{
    const int cabinet = CRU_Obj::GetCabinetNo(funcType, instance);
    CString line = "  in Cabinet: ";
    if (cabinet == Position::kNotGiven || cabinet < 0)
        line += "Undefined";
    else
    {
        CString number;
        number.Format("%i", cabinet);
        line += number;
    }
    return line + "\r\n";
}

// Gathers the monitors of the unit objects with FuncTypes 0 to 162. Nothing is returned: on an
// error the walk stops with the list partly filled, so callers must test NoErrorPending before
// they use it. The callback may be null and runs after the unit's monitors are added.
void CKolm_Obj::CollectFaultMonitors(CArray<FaultMonitorStruct>& monitors, bool logical,
                                     void (*each)(CRU_Obj*))
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CollectFaultMonitors()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN();
    std::set<CBaseObject*> visited;
    for (int funcType = 0; funcType <= kLastUnitFuncType; ++funcType)
    {
        CArray<CBaseObject*> objects;
        manager->GetRU_Objs(FuncType(funcType), objects, 3);
        for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        {
            auto* const unit = dynamic_cast<CRU_Obj*>(objects[i]);
            // Should an object come back under a second FuncType, the set stops it there, or its
            // monitors would be listed twice.
            if (unit == nullptr || !visited.insert(unit).second)
                continue;
            unit->GetRU_FaultMonitors(monitors);
            if (logical && facade::NoErrorPending())
                unit->GetLogicalRU_FaultMonitors(monitors);
            if (each != nullptr && facade::NoErrorPending())
                each(unit);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
        }
    }
    VELK_RETURN();
}

// Returns the result of the read, except that srOK with nothing to report becomes srUndefined. A
// failure after the read still returns that result, which may be srOK, so the caller has to test
// the pending error too; the report may then be partly written.
ServiceResult CKolm_Obj::GetFaultyRUs(CString& report)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetFaultyRUs()");
    report.Empty();
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pQuilApp != NULL) || !VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(srError);
    CArray<FaultMonitorStruct> monitors;
    CollectFaultMonitors(monitors, true, nullptr);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    const bool shortNames = m_pApp->GetKolm_Capabilities(kcShortMonitorNames);
    const bool stationMonitor = m_pApp->GetKolm_Capabilities(kcStationFaultMonitor);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);

    // With the station-wide monitor only the units' fault-status monitors stay, by their short names
    // where the station has them.
    if (monitors.GetSize() > 0 && stationMonitor)
    {
        CStringArray offered;
        // Asks whether the station offers O4. If not, the collected list stays whole and the units
        // are read through their own monitors.
        CheckShortMon(ftDX, 0, "O4", offered, true);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        if (offered.GetSize() > 0)
        {
            // i advances only for a kept entry: RemoveAt moves the next one down to the same
            // index. The reference must not be used after the removal.
            for (INT_PTR i = 0; i < monitors.GetSize();)
            {
                FaultMonitorStruct& entry = monitors[i];
                // With short names on, a FAULT_STATUS monitor also needs an alternative name to
                // stay; with them off its monitor name is enough. FuncTypes from 10000 up stay
                // whatever the name.
                const bool keep = ((!entry.alternativeName.IsEmpty() || !shortNames) &&
                                   entry.monitorName.Find("FAULT_STATUS") >= 0) ||
                                  int(entry.funcType) >= 10000;
                if (!keep)
                {
                    monitors.RemoveAt(i);
                    continue;
                }
                CStringArray list;
                if (shortNames)
                {
                    CheckShortMon(entry.funcType, entry.instance, entry.alternativeName, list, false);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN(srError);
                }
                if (!shortNames || list.GetSize() == 0)
                    entry.alternativeName.Empty();
                ++i;
            }
            // Added after the filter, since the name O4 holds no FAULT_STATUS to be kept by.
            monitors.Add(StationFaultEntry());
        }
    }

    CArray<CString> notRead;
    const ServiceResult result = m_pQuilApp->GetFaultyRUs(monitors, notRead);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    m_pQuilApp->NoMore();

    for (INT_PTR i = 0; i < monitors.GetSize(); ++i)
    {
        const FaultMonitorStruct& entry = monitors[i];
        const bool stationEntry = entry.monitorName == "O4" && !entry.logical;
        // A station entry that fails this test is dropped by the next one, so it is never looked
        // up as a unit's own monitor.
        if (stationEntry && entry.faulty && stationMonitor)
        {
            const CArray<FaultItem> items = ParseFaultItems(entry.command);
            for (INT_PTR n = 0; n < items.GetSize(); ++n)
            {
                const FaultItem& item = items[n];
                if (!NamesAnObject(item))
                    continue;
                CRU_Obj* const unit = manager->GetRU_Obj(FuncType(item.funcType), item.instance);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN(result);
                if (unit == nullptr)
                    continue;
                if (item.funcType <= kLogicalFrom)
                {
                    CString name;
                    unit->GetName(name);
                    if (report.Find(name) >= 0)
                        continue;
                    CString faulty;
                    unit->GetFaltyRUString(faulty);
                    report += faulty + "\r\n" + CabinetLine(FuncType(item.funcType), item.instance);
                }
                else
                {
                    // The header is made from a monitor entry, so a temporary one is filled in,
                    // with the item as both the monitor's unit and its owner.
                    FaultMonitorStruct logical;
                    logical.funcType = FuncType(item.funcType);
                    logical.instance = item.instance;
                    logical.ownerUnit = FuncId{FuncType(item.funcType), BYTE(item.instance)};
                    logical.logical = true;
                    logical.faulty = true;
                    report += unit->GetFaultMonitorHeader(logical) + "\r\n";
                }
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN(result);
            }
            continue;
        }
        if (stationEntry || !entry.faulty)
            continue;
        // The owner is looked up, not the entry's own FuncType and instance; an owner without an
        // object is left out.
        CRU_Obj* const unit = manager->GetRU_Obj(entry.ownerUnit.funcType, entry.ownerUnit.instance);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        if (unit == nullptr)
            continue;
        if (entry.logical)
            report += unit->GetFaultMonitorHeader(entry);
        else
        {
            CString name;
            unit->GetName(name);
            // The name itself goes into the report, so a second faulty monitor of the same unit
            // finds it there and adds nothing.
            if (report.Find(name) < 0)
                report += name + "\r\n" + CabinetLine(entry.ownerUnit.funcType, entry.ownerUnit.instance);
        }
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
    }

    if (notRead.GetSize() > 0)
    {
        if (report.IsEmpty())
            report += "No faults found on checked RUs\r\n";
        report += "\r\nCould not check faultstatus for RUs handled                  \r\nby the following "
                  "main RUs:\r\n";
        for (INT_PTR i = 0; i < notRead.GetSize(); ++i)
            report += notRead[i] + "\r\n";
    }
    if (result == srTimeout)
    {
        // After the block above the report is no longer empty, so this sentence appears once at
        // most.
        if (report.IsEmpty())
            report += "No faults found on checked RUs\r\n";
        report += " ** Timeout received **\r\n  could not read all fault monitors\r\n";
    }
    // The report is still empty here only if notRead is empty too, so srUndefined means that the
    // read ended well and gave nothing to list.
    if (result == srOK && report.IsEmpty())
        VELK_RETURN(srUndefined);
    VELK_RETURN(result);
}

// The flags are cleared before the read, so a cancel or a failed read leaves units clear, not as
// they were before the call.
ServiceResult CKolm_Obj::SetFaultyRUs()
{
    VELK_TRACE_FUNCTION("CKolm_Obj::SetFaultyRUs()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pQuilApp != NULL) || !VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(srError);
    // Every expected unit starts clear: the answer marks the faulty ones.
    CArray<FaultMonitorStruct> monitors;
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // CollectFaultMonitors takes.
    CollectFaultMonitors(monitors, false, [](CRU_Obj* unit) { unit->SetFaulty(false); });
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    const bool stationMonitor = m_pApp->GetKolm_Capabilities(kcStationFaultMonitor);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    if (stationMonitor)
    {
        // The collected entries are not needed on this path, but the walk was: it cleared the
        // flags.
        monitors.RemoveAll();
        monitors.Add(StationFaultEntry());
    }
    CArray<CString> notRead;
    const ServiceResult result = m_pQuilApp->GetFaultyRUs(monitors, notRead);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    // Only a cancel stops here; after a timeout the units that were answered are still marked.
    if (result == srCancel)
        VELK_RETURN(result);
    // Gives false only for a pending error. An item without an object is passed over and counts as
    // done.
    const auto mark = [manager](int funcType, int instance)
    {
        if (CRU_Obj* const unit = manager->GetRU_Obj(FuncType(funcType), instance))
            unit->SetFaulty(true);
        return facade::NoErrorPending();
    };
    if (stationMonitor)
    {
        // The size test guards the index in case the read hands back an empty list; nothing is
        // marked then.
        const CArray<FaultItem> items =
            monitors.GetSize() > 0 ? ParseFaultItems(monitors[0].command) : CArray<FaultItem>();
        for (INT_PTR n = 0; n < items.GetSize(); ++n)
        {
            FaultItem item = items[n];
            if (!NamesAnObject(item))
                continue;
            // A TRX is shown by the unit that carries it.
            if (item.funcType == ftTRX)
            {
                CTRU_Obj* const tru = manager->GetContainingTRU_Obj(FuncId{ftTRX, BYTE(item.instance)});
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN(result);
                if (tru != nullptr)
                    item.instance = tru->GetIndex();
            }
            if (!mark(item.funcType, item.instance))
                VELK_FAILURE_RETURN(result);
        }
    }
    else
    {
        for (INT_PTR i = 0; i < monitors.GetSize(); ++i)
            if (monitors[i].faulty && !mark(monitors[i].ownerUnit.funcType, monitors[i].ownerUnit.instance))
                VELK_FAILURE_RETURN(result);
    }
    VELK_RETURN(result);
}

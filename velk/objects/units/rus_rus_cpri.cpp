#include "rus_rus_cpri.h"

#include "dug_rus.h"

#include "velk/facade/app.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace
{

// The number of a unit written "name number": the whole number after the last blank (a name may hold
// blanks of its own, and unit numbers run past 9).
int UnitNumber(const CString& unit)
{
    const int blank = unit.ReverseFind(' ');
    return blank < 0 ? -1 : std::atoi(unit.Mid(blank + 1).GetString());
}

} // namespace

bool CRUS_RUS_CPRI_CableObj::isActiveCPRI(int instance, int rePort, int dugPort)
{
    VELK_TRACE_FUNCTION("CRUS_RUS_CPRI_CableObj::isActiveCPRI()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(true);
    ConnectedUnits units;
    const ServiceResult read = CObjectManager::GetRadioChains(units);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(true);
    const int blocks = read == srOK ? CPRI_PortBlocks(units) : 0;
    for (int b = 0; b < blocks; ++b)
    {
        const ConnectedUnitsSlot& block = units.slots[b];
        if (block.noOfEntries == 0 || block.entries[0].outPort != dugPort)
            continue;
        const int entries = std::min<int>(block.noOfEntries, int(std::size(block.entries)));
        for (int e = 0; e < entries; ++e)
        {
            const ConnectedUnitsEntry& unit = block.entries[e];
            if (FuncType(unit.funcType) == ftRUS && unit.instance == instance && unit.inPort == rePort)
                VELK_RETURN(false);
        }
    }
    VELK_RETURN(true);
}

void CRUS_RUS_CPRI_CableObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CRUS_RUS_CPRI_CableObj::GetInfo()");
    CCableObj::GetInfo(info);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    if (m_pApp->GetStructRev() < StructRev(181))
        VELK_RETURN();
    CStringArray connections, ports;
    CArray<DepWayID, DepWayID> ways;
    GetCableConnections(connections, ports, ways);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (ports.GetSize() < 4)
        VELK_RETURN();
    const int firstUnit = UnitNumber(ports[0]);
    const int secondUnit = UnitNumber(ports[2]);
    const int firstPort = std::atoi(ports[1].GetString());
    const int secondPort = std::atoi(ports[3].GetString());
    MFRing ring;
    const ServiceResult ringRead = m_pApp->GetMFRing(ring);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const int elements = CPRI_RingElements(ring, ringRead);
    bool active = true;
    for (int e = 0; e < elements; ++e)
    {
        const MFRingEntry& element = ring.entry[e];
        if (FuncType(element.funcType) != ftRUS)
            continue;
        if (int(element.instance) == firstUnit)
            active = isActiveCPRI(firstUnit, firstPort, element.activePath);
        else if (int(element.instance) == secondUnit)
            active = isActiveCPRI(secondUnit, secondPort, element.activePath);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    if (elements > 0)
        info += CPRI_StateLine(active);
    VELK_RETURN();
}

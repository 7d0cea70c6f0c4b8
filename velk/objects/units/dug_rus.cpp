/*
 * Adds to the cable's text the CPRI data of the digital unit port it is plugged into. GetInfo
 * walks the configured links, compares each link's port with the port code at end A of the cable,
 * and writes a row only for a match. From structure revision 181 on it also reads the radio chains
 * and the multi-function ring, which decide the closing state line. After each facade read a
 * pending error ends the text at that point.
 */
#include "dug_rus.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include <algorithm>
#include <iterator>

namespace
{

// A station code's text; a code without a row gives the table's last text.
CString CodeText(CConversionTable& table, long code)
{
    return table.ID_ToText(int(code), CT_PLAIN_LOOKUP);
}

} // namespace

CString CPRI_StateLine(bool active)
{
    return active ? "\r\nActive CPRI Cable\r\n" : "\r\nRedundant CPRI Cable\r\n";
}

int CPRI_PortBlocks(const ConnectedUnits& units)
{
    // A slot count of 8 gives 6, so the caller's loop stays inside the slots array.
    return std::min<int>(units.noOfSlots, int(std::size(units.slots)));
}

int CPRI_RingElements(const MFRing& ring, ServiceResult read)
{
    return read == srOK ? std::min<int>(int(ring.number), int(std::size(ring.entry))) : 0;
}

void CDUG_RUS_CableObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CDUG_RUS_CableObj::GetInfo()");
    CCableObj::GetInfo(info);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CPRI_LinkArray links;
    const ServiceResult linksRead = m_pApp->GetCPRILinkConfiguration(links);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // A result other than srOK with no error pending is no failure: the text simply ends without a
    // CPRI section.
    if (linksRead != srOK)
        VELK_RETURN();
    info += "\r\nCPRI Characteristics:\r\n  DUG Port \tLine speed\tMode\r\n";
    bool active = true;
    bool ringSeen = false;
    for (INT_PTR l = 0; l < links.GetSize(); ++l)
    {
        const CPRI_LinkData& link = links[l];
        CStringArray connections, ports;
        CArray<DepWayID, DepWayID> ways;
        GetCableConnections(connections, ports, ways);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // One connection is four entries: unit A, port A, unit B, port B. Fewer means that the
        // cable's ends are not known, and then no port can be compared.
        if (!VELK_CHECK(connections.GetSize() >= 4))
            VELK_ERROR_RETURN();
        CString dugPort;
        dugPort.Format("%lu", static_cast<unsigned long>(link.port));
        // The codes are strings, so the link's port is first written as a decimal number: port 2
        // matches only the code "2". Entry 1 is the port at end A, the digital unit's side.
        if (ports.GetSize() < 2 || ports[1] != dugPort)
            continue;
        CString line;
        line.Format("  %s\t\t%s\t%s\r\n", CodeText(g_portCodeTypeConvTableObj, long(link.port)).GetString(),
                    CodeText(g_lineSpeedTypeConvTableObj, link.lineSpeed).GetString(),
                    CodeText(g_modeTypeConvTableObj, link.linkMode).GetString());
        info += line;
        // On older structure revisions the ring is not asked for, so ringSeen stays false and no
        // state line follows.
        if (m_pApp->GetStructRev() < StructRev(181))
            continue;
        ConnectedUnits units;
        const ServiceResult unitsRead = CObjectManager::GetRadioChains(units);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        MFRing ring;
        const ServiceResult ringRead = m_pApp->GetMFRing(ring);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        const int elements = CPRI_RingElements(ring, ringRead);
        if (elements > 0)
            ringSeen = true;
        const int blocks = unitsRead == srOK ? CPRI_PortBlocks(units) : 0;
        for (int b = 0; b < blocks; ++b)
        {
            const ConnectedUnitsSlot& block = units.slots[b];
            // The test for an empty block must come first, as it guards the read of entries[0].
            // Only blocks whose first entry leaves by this link's port are compared with the ring.
            if (block.noOfEntries == 0 || DWORD(block.entries[0].outPort) != link.port)
                continue;
            for (int e = 0; e < elements; ++e)
                if (DWORD(ring.entry[e].activePath) == link.port &&
                    ring.entry[e].instance == DWORD(block.entries[0].instance))
                    active = false;
        }
    }
    // Without ring elements the words active and redundant have no meaning for the cable, so the
    // line is left out rather than showing the starting value.
    if (ringSeen)
        info += CPRI_StateLine(active);
    VELK_RETURN();
}

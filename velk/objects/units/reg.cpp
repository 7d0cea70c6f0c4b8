// The radio group: its members, ports, CPRI lines and antenna configuration in the information text,
// the group log, and the station operations through its radio units.
#include "reg.h"

#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include <algorithm>
#include <iterator>

namespace
{

// GetInfo subtracts this from a port number to get an index from 0: 206 gives 0, 207 gives 1.
constexpr int kDataPort1 = 206;
constexpr int kDataPort2 = 207;
// GetKolm_Log tries the radio unit numbers 0 to 5.
constexpr int kRadioUnits = 6;

} // namespace

// Finds the first ftRUS member in list order; the mode operations below act through that one unit.
// `radio` is not written when there is none, so callers must test the result before using it.
bool CREG_Obj::FirstRadioUnit(FuncId& radio) const
{
    for (INT_PTR n = 0; n < m_funcIdList.GetSize(); ++n)
        if (m_funcIdList[n].funcType == ftRUS)
        {
            radio = m_funcIdList[n];
            return true;
        }
    return false;
}

// Goes straight to m_pQuilApp with the radio unit's instance, so it works without a CRUS_Obj for
// that unit; GetMaintenanceMode does need the object. `index` has no effect.
ServiceResult CREG_Obj::ChangeMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, int index)
{
    VELK_TRACE_FUNCTION("CREG_Obj::ChangeMaintenanceMode()");
    (void)index;
    FuncId radio;
    if (!FirstRadioUnit(radio))
        VELK_RETURN(srError);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pQuilApp->SetMaintenanceMode(terminal, mode, ftRUS, radio.instance));
}

ServiceResult CREG_Obj::GetMaintenanceMode(MaintenanceModeType& mode)
{
    VELK_TRACE_FUNCTION("CREG_Obj::GetMaintenanceMode()");
    // Set before the first early return, so a caller never gets back a stale mode from a group
    // that could not be asked.
    mode = mmtUnknown;
    FuncId radio;
    if (!FirstRadioUnit(radio))
        VELK_RETURN(srError);
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(srError);
    // A radio unit of the group without an object cannot be asked.
    CRUS_Obj* rus = manager->GetRUS_Obj(radio.instance);
    if (rus == nullptr)
        VELK_RETURN(srError);
    VELK_RETURN(rus->GetMaintenanceMode(mode));
}

ServiceResult CREG_Obj::ChangeLocalRemoteState()
{
    VELK_TRACE_FUNCTION("CREG_Obj::ChangeLocalRemoteState()");
    FuncId radio;
    if (!FirstRadioUnit(radio))
        VELK_RETURN(srError);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pQuilApp->SetLocalRemoteMode(ftRUS, radio.instance));
}

// Refuses without asking the station and leaves `areas` as the caller set it, so the count means
// nothing after this call.
ServiceResult CREG_Obj::GetKolm_LogAreas(int instance, int& areas, ProgressRptFunc progress)
{
    (void)instance;
    (void)areas;
    (void)progress;
    return srError;
}

// Joins the logs of the radio units that the configuration object assigns to this group, in number
// order and each under its own "RE n" heading. Membership comes from GetREGIndex here, not from
// m_funcIdList. The caller's firstRead is ignored: the first unit read gets true and the later
// ones false. A group without units gives srOK and an empty log.
ServiceResult CREG_Obj::GetKolm_Log(int instance, CString& log, ProgressRptFunc progress, LogAreaType area,
                                    bool firstRead, FuncType funcType)
{
    VELK_TRACE_FUNCTION("CREG_Obj::GetKolm_Log()");
    (void)instance;
    (void)firstRead;
    (void)funcType;
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    CConfigObj* config = manager->GetConfigObj();
    if (!VELK_CHECK(config != NULL))
        VELK_ERROR_RETURN(srError);
    // Each read uses `log` as its buffer, so the joined text has to grow in a string of its own.
    // On an early return `log` holds what the last read left there, not the joined text.
    CString collected;
    bool first = true;
    ServiceResult result = srOK;
    for (int re = 0; re < kRadioUnits; ++re)
    {
        const int group = config->GetREGIndex(BYTE(re));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        if (group != GetIndex())
            continue;
        CString header;
        header.Format("\r\nRE %d\r\n----\r\n\r\n", re);
        collected += header;
        result = m_pQuilApp->GetBTS_Log(ftRUS, re, log, progress, area, first);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(result);
        // A first unit that does not answer srOK ends the whole read. A later one keeps its
        // heading without a log, and the loop goes on: with units 1 and 4, a refusal by 4 still
        // leaves the log of 1.
        if (first && result != srOK)
            VELK_RETURN(result);
        if (result == srOK)
            collected += log;
        first = false;
    }
    // What the reads brought stays the log, also when the last of them failed.
    log = collected;
    VELK_RETURN(result);
}

// Resets the group's radio units one after another and stops at the first that fails; those before
// it have already been reset.
ServiceResult CREG_Obj::Reset()
{
    VELK_TRACE_FUNCTION("CREG_Obj::Reset()");
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(srError);
    // This is what a group without radio units returns.
    ServiceResult result = srError;
    for (INT_PTR n = 0; n < m_funcIdList.GetSize(); ++n)
    {
        if (m_funcIdList[n].funcType != ftRUS)
            continue;
        CRUS_Obj* rus = manager->GetRUS_Obj(m_funcIdList[n].instance);
        // A radio unit of the group without an object cannot be reset.
        if (rus == nullptr)
            VELK_RETURN(srError);
        result = rus->Reset();
        if (result != srOK || VELK_FAILED())
            VELK_FAILURE_RETURN(result);
    }
    VELK_RETURN(result);
}

// Appends the base text, the members, the port lines, the CPRI table and, from structure revision
// 182 on, the antenna configuration. An error pending after a read ends the text there, and what
// was appended before it stays in `info`.
void CREG_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CREG_Obj::GetInfo()");
    CRU_ActiveObj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CString line;
    // 255 means that no MCTR has been met. With MCTR 2 and then 3 in the list, 3 is kept and its
    // antenna configuration is read further down.
    int lastMCTR = 255;
    for (INT_PTR n = 0; n < m_funcIdList.GetSize(); ++n)
    {
        const FuncId& member = m_funcIdList[n];
        if (member.funcType == ftRUS)
            line.Format("\r\n  RE %d\r\n", int(member.instance));
        else if (member.funcType == ftMCTR)
            line.Format("  MCTR %d\r\n", int(member.instance));
        else if (member.funcType == ftANTENNA)
            line.Format("  ANTENNA %d\r\n", int(member.instance));
        else
            continue;
        if (member.funcType == ftMCTR)
            lastMCTR = member.instance;
        info += line;
    }

    CPRI_LinkArray cpri;
    const ServiceResult cpriRead = m_pApp->GetCPRILinkConfiguration(cpri);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Filled during the walk that writes the port lines, but kept apart because the table follows
    // the complete port list.
    CString cpriLines;
    if (cpriRead == srOK && m_funcIdList.GetSize() > 0)
    {
        // The first function's instance is the index into reg.groups, hence the check for a
        // non-empty list above.
        const int group = m_funcIdList[0].instance;
        ConnectedUnits units;
        const ServiceResult unitsRead = CObjectManager::GetRadioChains(units);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        REG_ConfigurationType reg;
        // The counts are cleared first because the result of the call below is not looked at: a
        // record it does not fill then has no groups and no members.
        reg.noOfGroups = 0;
        for (REG_ConfigurationGroup& entry : reg.groups)
            entry.noOfUnits = 0;
        m_pApp->getKolm_REG_Configuration(reg);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // The counts come from the IDB: nothing past the records is read.
        const bool hasEntry = group < int(std::size(reg.groups)) && DWORD(group) < reg.noOfGroups;
        const REG_ConfigurationGroup* entry = hasEntry ? &reg.groups[group] : nullptr;
        // A missing entry gives 0 members, which keeps the loops below from following a null
        // `entry`.
        const int members =
            entry != nullptr ? std::min<int>(int(entry->noOfUnits), int(std::size(entry->units))) : 0;
        // Settled before the walk over the units, since it decides which port lines and CPRI rows
        // they get.
        bool cascaded = false;
        for (int m = 0; m < members; ++m)
            if (entry->units[m].funcType == ftRUS_RUS_CPRI)
            {
                info += "\r\nCascaded\r\n";
                cascaded = true;
            }
        info += "\r\nVAV Ports:\r\n";
        // A failed chain read gives 0 slots: no unit is found, and the port heading stands without
        // lines.
        const int ports = unitsRead == srOK ? std::min<int>(units.noOfSlots, int(std::size(units.slots))) : 0;
        bool firstUnit = true;
        for (int m = 0; m < members; ++m)
        {
            if (entry->units[m].funcType != ftRUS)
                continue;
            const int re = int(entry->units[m].instance);
            const ConnectedUnitsEntry* found = nullptr;
            for (int p = 0; p < ports && found == nullptr; ++p)
            {
                const int count =
                    std::min<int>(units.slots[p].noOfEntries, int(std::size(units.slots[p].entries)));
                for (int u = 0; u < count && found == nullptr; ++u)
                {
                    const ConnectedUnitsEntry& candidate = units.slots[p].entries[u];
                    if (FuncType(candidate.funcType) == ftRUS && candidate.instance == re)
                        found = &candidate;
                }
            }
            // Skipping here leaves firstUnit set, so the first unit that has a chain entry counts
            // as the first, not the first one listed.
            if (found == nullptr)
                continue;
            // With inPort 207 and outPort 209, u is 1 and o is 3, so the CPRI row is taken from
            // cpri[3].
            const int u = int(found->inPort) - kDataPort1;
            const int o = int(found->outPort) - kDataPort1;
            // The first unit gets a port line only when it comes in on port 206. Later units
            // always get one in a group that is not cascaded, and in a cascaded group only when
            // they come in on 207.
            const bool portLine = firstUnit ? u == 0 : (!cascaded || u == 1);
            if (portLine)
            {
                CRUS_Obj* rus = manager->GetRUS_Obj(re);
                // The dash stays when the radio unit has no object to ask for its cable.
                CString cable = "-";
                if (rus != nullptr)
                    cable = rus->GetCableName(re, firstUnit ? kDataPort1 : kDataPort2);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                info += " " + g_rePortConvTableObj.ID_ToText(u, CT_PLAIN_LOOKUP) + ": " + cable + "\r\n";
            }
            // The port comes from the IDB: one the CPRI data cannot hold ends the text, reported.
            if (o < 0 || o > 6)
            {
                VELK_DATA_ERROR("outport >= 0 && outport <= 6");
                VELK_ERROR_RETURN_RECOVER();
            }
            // Reading cpri[o] takes at least o + 1 entries, so an o of 3 needs four. Both this
            // exit and the one above leave before the CPRI heading, so the rows collected so far
            // are not shown.
            if (cpri.GetSize() < o + 1)
            {
                VELK_DATA_ERROR("cpriData.GetSize() >= outport + 1");
                VELK_ERROR_RETURN_RECOVER();
            }
            // A cascaded group shows the CPRI row of its first unit only; otherwise each unit
            // found adds one.
            if (!cascaded || firstUnit)
            {
                const CPRI_LinkData& link = cpri[o];
                // %s needs plain character pointers, hence GetString; the temporary strings live
                // until the Format call is done.
                line.Format(
                    "  %s\t\t%s  \t%s\r\n",
                    g_portCodeTypeConvTableObj.ID_ToText(0, int(link.port), 0).GetString(),
                    g_lineSpeedTypeConvTableObj.ID_ToText(int(link.lineSpeed), CT_PLAIN_LOOKUP).GetString(),
                    g_modeTypeConvTableObj.ID_ToText(int(link.linkMode), CT_PLAIN_LOOKUP).GetString());
                cpriLines += line;
            }
            firstUnit = false;
        }
    }
    // The heading is written even when no row was collected, for instance after a CPRI read that
    // was not srOK.
    info += "\r\n\r\nCPRI Characteristics:\r\n  DUG Port \tLine speed\tMode\r\n" + cpriLines;

    CIDB_Obj* idb = manager->GetIDB_Obj();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    const StructRev rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (rev >= StructRev(182))
    {
        MF_RUS_AntennaConfiguration configuration;
        // Both values go to the conversion tables as 255 when the configuration is not read.
        configuration.externalAntenna = 255;
        configuration.feederSupervision = 255;
        // The station library refuses an MCTR the IDB lacks as a program fault: such a group shows
        // its configuration as not known.
        const FuncId mctr{ftMCTR, BYTE(lastMCTR)};
        // The test for 255 comes first, so the IDB is not asked about an MCTR when the group has
        // none.
        const bool held = lastMCTR != 255 && idb->ExistsFuncId(mctr);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (held)
            m_pApp->GetRUS_AntennaConfiguration(mctr, configuration);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        line.Format(
            "\r\nAntenna Type:\r\n  %s\r\n\r\nFeeder Supervision:\r\n  %s\r\n",
            g_externalAntennaTypeConvTableObj.ID_ToText(int(configuration.externalAntenna), CT_PLAIN_LOOKUP)
                .GetString(),
            g_feederSupervisionTypeConvTableObj
                .ID_ToText(int(configuration.feederSupervision), CT_PLAIN_LOOKUP)
                .GetString());
        info += line;
    }
    VELK_RETURN();
}

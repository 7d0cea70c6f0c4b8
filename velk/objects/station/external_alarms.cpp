/*
 * Turns the station's alarm inlet records into readable text and passes alarm, fault and port
 * lists to and from the application object. A report starts with ReadNaming, which collects what
 * InletNaming::Title needs to name an inlet, and then reads the inlet records into an
 * AlarmInletLists, whose destructor frees them. Errors travel as a pending state, so the reads are
 * followed by a test of facade::NoErrorPending() before their results are used. The IDB revision
 * decides whether a report reads the port configuration and the faults at all; an element that is
 * not read leaves its list empty, and the later steps accept that.
 */
#include "external_alarms.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

namespace
{

// Size of the per-inlet text array in GetInfo, which therefore shows inlets 0 to 191. A record
// with a higher inletNo is skipped there, while GetMacroInfo has no array to fill and applies no
// such limit.
constexpr int kInletSlots = 192;
// The IDB revisions from which the alarm-port configuration (26:0), its radio-unit part (35:0) and the
// ARAE fault inlets (4:0) exist.
constexpr StructRev kPortsFrom = 171;
constexpr StructRev kRadioPortsFrom = 180;
constexpr StructRev kFaultsFrom = 14;

CString Text(CConversionTable& table, int id)
{
    return table.ID_ToText(id, CT_PLAIN_LOOKUP);
}

// The value goes through int and is printed signed, so a DWORD of 0xFFFFFFFF is shown as -1.
CString Number(DWORD value)
{
    CString text;
    text.Format("%d", int(value));
    return text;
}

CString CabinetName(CabinetType type, int instance)
{
    CString name;
    // The temporary returned by Text lives until the end of this statement, so the pointer from
    // GetString stays valid while Format reads it.
    name.Format("%s %d", Text(g_cabinetTypeConvTableObj, type).GetString(), instance);
    return name;
}

// Gives nullptr both without an object manager and without an IDB object, so a caller needs a
// single test for the two cases.
CIDB_Obj* IdbObject()
{
    CObjectManager* manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetIDB_Obj() : nullptr;
}

// The function, port instance and port id lists are read with one common index, so the lists have
// to be cleared, copied and extended together. Leaving one out would pair a unit with the port of
// another.
void ClearPorts(AlarmPortConfiguration& ports)
{
    ports.funcList.RemoveAll();
    ports.portInstanceList.RemoveAll();
    ports.portIdList.RemoveAll();
    ports.capabilityList.RemoveAll();
}

// Copy replaces what the target held, where AppendPorts keeps it.
void CopyPorts(const AlarmPortConfiguration& from, AlarmPortConfiguration& to)
{
    to.funcList.Copy(from.funcList);
    to.portInstanceList.Copy(from.portInstanceList);
    to.portIdList.Copy(from.portIdList);
    to.capabilityList.Copy(from.capabilityList);
}

// Entries already in the target stay in front. With 4 units in the target and 2 in the source, the
// new ones get indexes 4 and 5 in every list, provided the target's lists were equally long
// before.
void AppendPorts(const AlarmPortConfiguration& from, AlarmPortConfiguration& to)
{
    to.funcList.Append(from.funcList);
    to.portInstanceList.Append(from.portInstanceList);
    to.portIdList.Append(from.portIdList);
    to.capabilityList.Append(from.capabilityList);
}

// What names an inlet: the unit that carries it and its port there.
struct InletNaming
{
    StructRev rev = 0;
    AlarmPortConfiguration ports;
    CabinetType cabinet = ctUnknown;
    bool mixedMicro = false;

    CString Title(int inlet)
    {
        int port = 0;
        // The unit text is the return value and the port number comes back through the last
        // argument, so this call has to stand before Format reads port. For unit "X" and port 3
        // the title is "Alarm Inlet X/3".
        const CString unit = GetHW_Unit(ports, cabinet, mixedMicro, inlet, port);
        CString title;
        title.Format("Alarm Inlet %s/%i", unit.GetString(), port);
        return title;
    }
};

// False when a read raised an error (left pending for the caller to log).
bool ReadNaming(InletNaming& naming)
{
    CIDB_Obj* idb = IdbObject();
    // A missing IDB object gives false as well, so the result alone does not tell it from a failed
    // read.
    if (!VELK_CHECK(idb != NULL))
        return false;
    // The revision comes first because it decides whether the port configuration is read.
    naming.rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        return false;
    // Older IDBs have no alarm-port configuration: the inlets are named by the cabinet alone.
    if (naming.rev >= kPortsFrom)
    {
        // Only a pending error stops the naming. Another result than srOK without an error lets it
        // go on with the ports collected so far.
        CExternalAlarmsObj::GetAlarmPortConfiguration(naming.ports);
        if (!facade::NoErrorPending())
            return false;
    }
    naming.cabinet = idb->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        return false;
    naming.mixedMicro = idb->IsMixedMicro();
    return facade::NoErrorPending();
}

// The naming and both inlet lists (the faults from revision 4:0 on); false on a raised error.
bool ReadInlets(CExternalAlarmsObj& object, InletNaming& naming, AlarmInletLists& lists)
{
    // The naming has to be read before the lists, since its revision decides on the fault read
    // below.
    if (!ReadNaming(naming))
        return false;
    object.GetExtal(lists.alarms);
    // A failed alarm read is not followed by another facade call. Before revision 14 the fault
    // list stays empty, which the reports treat as a station without faults.
    if (facade::NoErrorPending() && naming.rev >= kFaultsFrom)
        object.GetARAE_Faults(lists.faults);
    return facade::NoErrorPending();
}

bool SmokeAlarmInstalled(const AlarmPortConfiguration& ports)
{
    // A smoke alarm shows as an ftSCU unit with port instance 1. The index is held below both
    // lengths, so a shorter instance list ends the search instead of being read past its end, and
    // empty lists give false.
    for (INT_PTR i = 0; i < ports.funcList.GetSize() && i < ports.portInstanceList.GetSize(); ++i)
        if (ports.funcList[i].funcType == ftSCU && ports.portInstanceList[i] == 1)
            return true;
    return false;
}

CString Line(const char* label, const CString& value)
{
    // The first literal has to become a CString, because two character pointers cannot be joined
    // with +.
    return CString("    ") + label + value + "\r\n";
}

// A monitor value holds one state character per inlet.
CString InletState(const CString& value, int inlet)
{
    // The inlet number is the index into the value. For "NA-" inlet 1 is activated and inlet 2 has
    // no monitor value, while inlet 3 lies past the end and gets the value itself back, as does an
    // inlet with another character.
    if (inlet < value.GetLength())
        switch (value[inlet])
        {
        case '-':
            return "Monitor value is missing!\r\n";
        case 'A':
            return "Activated\r\n";
        case 'N':
            return "Not activated\r\n";
        default:
            break;
        }
    return value;
}

} // namespace

// An alarm owns its text as a separate allocation, and the text has to go first because the
// pointer to it is lost with the alarm. The null test guards that access; the faults have no such
// part, and delete accepts null. Copying the struct is disabled, as two copies would free the same
// records.
AlarmInletLists::~AlarmInletLists()
{
    for (INT_PTR i = 0; i < alarms.GetSize(); ++i)
        if (alarms[i] != nullptr)
        {
            delete alarms[i]->text;
            delete alarms[i];
        }
    for (INT_PTR i = 0; i < faults.GetSize(); ++i)
        delete faults[i];
}

CExternalAlarmsObj::CExternalAlarmsObj() : TOperTable("Alarm Inlets", -1, -1, votAlarmInlets) {}

// One facade call: the application checked, the call made, a raised error logged and passed on.
#define VELK_ALARMS_WRAPPER(name, call)                                                                      \
    VELK_TRACE_FUNCTION("CExternalAlarmsObj::" name "()");                                                   \
    if (!VELK_CHECK(m_pApp != NULL))                                                                         \
        VELK_ERROR_RETURN(srError);                                                                          \
    const ServiceResult result = (call);                                                                     \
    if (!facade::NoErrorPending())                                                                           \
        VELK_FAILURE_RETURN(result);                                                                         \
    VELK_RETURN(result)

// The returned result alone does not tell of a raised error, so the methods here test
// facade::NoErrorPending() after the call as well. The same holds for the other methods built on
// the macro.
ServiceResult CExternalAlarmsObj::GetExtal(ExternalAlarmList& alarms)
{
    // The second macro argument becomes the initializer of result, so the application is called
    // once and only after m_pApp has been tested.
    VELK_ALARMS_WRAPPER("GetExtal", m_pApp->GetExtal(alarms));
}

ServiceResult CExternalAlarmsObj::GetARAE_Faults(ARAE_FaultList& faults)
{
    VELK_ALARMS_WRAPPER("GetARAE_Faults", m_pApp->GetARAE_Faults(faults));
}

// Alarms and faults go out in one facade call, so a caller that changed just one list still has to
// pass the other.
ServiceResult CExternalAlarmsObj::SetAlarmInlets(const ExternalAlarmList& alarms,
                                                 const ARAE_FaultList& faults)
{
    const int anyState = 0;
    VELK_ALARMS_WRAPPER("SetAlarmInlets", m_pApp->SetAlarmInlets(alarms, faults, anyState));
}

ServiceResult CExternalAlarmsObj::GetAlarmPortCapabilities(AlarmPortConfiguration& capabilities)
{
    VELK_ALARMS_WRAPPER("GetAlarmPortCapabilities", m_pApp->GetAlarmPortCapabilities(capabilities));
}

ServiceResult CExternalAlarmsObj::GetAlarmPortConfigStatus(CByteArray& status)
{
    VELK_ALARMS_WRAPPER("GetAlarmPortConfigStatus", m_pApp->GetAlarmPortConfigStatus(status));
}

#undef VELK_ALARMS_WRAPPER

// Being static, it takes the application from the object manager and lets ReadNaming work without
// an alarm object. The configuration is emptied before the first read, so it is empty when that
// read fails, and holds the first part alone when the second one fails.
ServiceResult CExternalAlarmsObj::GetAlarmPortConfiguration(AlarmPortConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("CExternalAlarmsObj::GetAlarmPortConfiguration()");
    CApp* app = CObjectManager::GetApp();
    CIDB_Obj* idb = IdbObject();
    if (!VELK_CHECK(app != NULL) || !VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(srError);
    ClearPorts(configuration);
    // The read goes into a local object and is taken over only after the error test and with srOK,
    // so a half-filled answer does not reach the caller.
    AlarmPortConfiguration units;
    ServiceResult result = app->GetAlarmPortConfiguration(units);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result == srOK)
        CopyPorts(units, configuration);
    const StructRev rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    // At revision 179 the first list is the whole answer. From 180 on the radio units follow it,
    // and the returned result is that of this second read.
    if (rev >= kRadioPortsFrom)
    {
        AlarmPortConfiguration radios;
        result = app->GetAlarmPortConfiguration_35_0(radios);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        if (result == srOK)
            AppendPorts(radios, configuration);
    }
    VELK_RETURN(result);
}

// Splits the entries by FuncType and writes the two parts one after the other. When the first
// write does not succeed the radio part is not sent; when the second fails, nothing here takes the
// first one back.
ServiceResult CExternalAlarmsObj::SetAlarmPortConfiguration(const AlarmPortConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("CExternalAlarmsObj::SetAlarmPortConfiguration()");
    CIDB_Obj* idb = IdbObject();
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(srError);
    const INT_PTR units = configuration.funcList.GetSize();
    // The loop below indexes both lists up to the size of funcList, so shorter ones are refused
    // before anything is written. Surplus entries in a longer list are ignored.
    if (!VELK_CHECK(configuration.portInstanceList.GetSize() >= units &&
                    configuration.portIdList.GetSize() >= units))
        VELK_ERROR_RETURN(srError);
    // Each part keeps its entries in step; the capabilities are the station's, never written.
    AlarmPortConfiguration others;
    AlarmPortConfiguration radios;
    for (INT_PTR i = 0; i < units; ++i)
    {
        // The order within each part is kept: of the types ftSCU, ftRUS, ftSCU, entries 0 and 2 go
        // to others and entry 1 to radios.
        AlarmPortConfiguration& part = configuration.funcList[i].funcType == ftRUS ? radios : others;
        part.funcList.Add(configuration.funcList[i]);
        part.portInstanceList.Add(configuration.portInstanceList[i]);
        part.portIdList.Add(configuration.portIdList[i]);
    }
    // This write is made even when no entry went to others, so a configuration of radio units
    // alone sends an empty list here.
    ServiceResult result = m_pApp->SetAlarmPortConfiguration(others);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result != srOK)
        VELK_RETURN(result);
    const StructRev rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    // Below revision 180 the radio entries collected above are dropped, and the srOK of the first
    // write is returned.
    if (rev >= kRadioPortsFrom)
    {
        result = m_pApp->SetAlarmPortConfiguration_35_0(radios, false);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
    }
    VELK_RETURN(result);
}

// Works in one of three ways: from the port configuration for the newer cabinet family, from the
// main cabinet's type alone for a plain older cabinet, and from the list of cabinets for mixed
// micro or ctGupa. Names are added behind those the caller already has, and on an error the ones
// added so far stay.
void CExternalAlarmsObj::GetHW_Units(CStringArray& names)
{
    VELK_TRACE_FUNCTION("CExternalAlarmsObj::GetHW_Units()");
    CApp* app = CObjectManager::GetApp();
    CIDB_Obj* idb = IdbObject();
    if (!VELK_CHECK(app != NULL) || !VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinet0 = idb->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (GetKolm_Family(cabinet0) == kfNewerSeries)
    {
        const StructRev rev = idb->GetStructRev();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        AlarmPortConfiguration ports;
        // Before revision 171 ports stays empty, so the loop below adds no name.
        if (rev >= kPortsFrom)
            GetAlarmPortConfiguration(ports);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (INT_PTR i = 0; i < ports.funcList.GetSize(); ++i)
        {
            const FuncId& unit = ports.funcList[i];
            // A unit may stand in the configuration without being expected at the station; such a
            // unit is left out.
            const bool expected = app->IsExpected(unit.funcType, unit.instance, CString());
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            if (!expected)
                continue;
            const CString name = FormatHW_UnitString(unit, cabinet0);
            bool listed = false;
            // The name is formed from the unit without its port, so two ports of one unit give the
            // same name, and this search keeps it once. Names the caller put in beforehand count
            // as listed too.
            for (INT_PTR n = 0; n < names.GetSize() && !listed; ++n)
                listed = names[n] == name;
            if (!name.IsEmpty() && !listed)
                names.Add(name);
        }
        VELK_RETURN();
    }
    const bool mixedMicro = idb->IsMixedMicro();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!mixedMicro && cabinet0 != ctGupa)
    {
        names.Add(CabinetName(cabinet0, 0));
        VELK_RETURN();
    }
    CArray<FuncId, FuncId> cabinets;
    app->GetFuncs(ftCABINET, 3, cabinets, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Once a cabinet of type 6 is met, every later cabinet is named as one of them.
    bool typeSixMet = false;
    for (INT_PTR i = 0; i < cabinets.GetSize(); ++i)
    {
        const int instance = cabinets[i].instance;
        const CabinetType type = idb->GetCurrentCabinetType(instance);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        typeSixMet = typeSixMet || type == ctGupa;
        // The order of the cabinets matters. With ctGupa at instance 0, instances 0, 1 and 2 are
        // all named as ctGupa; as long as no ctGupa has been met, instance 0 alone is named, by
        // its own type.
        if (typeSixMet)
            names.Add(CabinetName(ctGupa, instance));
        else if (instance == 0)
            names.Add(CabinetName(type, 0));
    }
    VELK_RETURN();
}

// The records need not come in inlet order: each block is put in the slot of its inlet number, and
// joining the slots at the end sorts them. The caller's text is replaced in the last step, so a
// failed read leaves it as it was.
void CExternalAlarmsObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CExternalAlarmsObj::GetInfo()");
    InletNaming naming;
    AlarmInletLists lists;
    if (!ReadInlets(*this, naming, lists))
        VELK_FAILURE_RETURN();
    // The smoke alarm is found in the port configuration and not in the inlet lists, so it can be
    // reported only from revision 171 on.
    const bool smoke = SmokeAlarmInstalled(naming.ports);

    // An external alarm takes the place of a fault defined on the same inlet.
    CString slots[kInletSlots];
    for (const ARAE_Fault* fault : lists.faults)
    {
        if (fault == nullptr || fault->inletNo >= kInletSlots)
            continue;
        CString block = naming.Title(fault->inletNo) + ": \r\n";
        // With functionality 3 the same fields carry other meanings: faultClass holds the TX
        // redundancy and antennaInstance the MCPA instance. They need their own labels and their
        // own conversion table.
        if (fault->functionality != 3)
        {
            block += Line("Usage: ", Text(g_inletUsageTypeConvTableObj, 4));
            block +=
                Line("Functionality: ", Text(g_araeFunctionalityTypeConvTableObj, int(fault->functionality)));
            block += Line("Fault class: ", Text(g_araeFaultClassTypeConvTableObj, int(fault->faultClass)));
            block += Line("Type: ", Text(g_alarmTypeConvTableObj, int(fault->type)));
            block += Line("Antenna instance: ", Number(fault->antennaInstance));
        }
        else
        {
            block += Line("Usage: ", Text(g_inletUsageTypeConvTableObj, 5));
            block += Line("TX Redundancy: ",
                          Text(g_MCPA_RedundancySwitchTypeConvTableObj, int(fault->faultClass)));
            block += Line("MCPA instance: ", Number(fault->antennaInstance));
        }
        // The slot is assigned, not extended, so of two faults on one inlet the later one in the
        // list is shown.
        slots[fault->inletNo] = block + "\r\n";
    }
    for (const ExternalAlarm* alarm : lists.alarms)
    {
        if (alarm == nullptr || alarm->inletNo >= kInletSlots)
            continue;
        CString block = naming.Title(alarm->inletNo) + ": \r\n";
        block += Line("Usage: ", Text(g_inletUsageTypeConvTableObj, 1));
        block += Line("ID: ", Text(g_alarmID_ConvTableObj, int(alarm->alarmId)));
        block += Line("Severity: ", Text(g_severityLevTypeConvTableObj, int(alarm->severity)));
        block += Line("Type: ", Text(g_alarmTypeConvTableObj, int(alarm->type)));
        block += Line("Comment: ", alarm->text != nullptr ? *alarm->text : CString());
        slots[alarm->inletNo] = block + "\r\n";
    }

    CString text = smoke ? "Smoke alarm: Installed\r\n\r\n" : "";
    for (const CString& slot : slots)
        text += slot;
    // The notice depends on the lists and not on the slots, and an installed smoke alarm alone is
    // enough to suppress it.
    if (lists.alarms.GetSize() == 0 && lists.faults.GetSize() == 0 && !smoke)
        text += "No alarm inlets are defined !";
    info = text;
    VELK_RETURN();
}

void CExternalAlarmsObj::GetMacroInfo(CMapStringToString& map)
{
    VELK_TRACE_FUNCTION("CExternalAlarmsObj::GetMacroInfo()");
    // The base class fills the map before the reads, so its entries are there even when a read
    // fails.
    CBaseObject::GetMacroInfo(map);
    InletNaming naming;
    AlarmInletLists lists;
    if (!ReadInlets(*this, naming, lists))
        VELK_FAILURE_RETURN();
    for (const ARAE_Fault* fault : lists.faults)
    {
        if (fault == nullptr)
            continue;
        const CString title = naming.Title(fault->inletNo);
        // The key is the title followed directly by the field name, as in "Alarm Inlet X/3Usage".
        // Changing either part changes the key by which the value is found.
        map.SetAt(title + "Usage", Text(g_inletUsageTypeConvTableObj, 4));
        map.SetAt(title + "Functionality",
                  Text(g_araeFunctionalityTypeConvTableObj, int(fault->functionality)));
        map.SetAt(title + "Fault class", Text(g_araeFaultClassTypeConvTableObj, int(fault->faultClass)));
        map.SetAt(title + "Type", Text(g_alarmTypeConvTableObj, int(fault->type)));
        map.SetAt(title + "Antenna instance", Number(fault->antennaInstance));
    }
    for (const ExternalAlarm* alarm : lists.alarms)
    {
        if (alarm == nullptr)
            continue;
        const CString title = naming.Title(alarm->inletNo);
        // SetAt replaces an existing value. With a fault and an alarm on one inlet, Usage and Type
        // end with the alarm's values, while the other keys of the fault stay.
        map.SetAt(title + "Usage", Text(g_inletUsageTypeConvTableObj, 1));
        map.SetAt(title + "ID", Text(g_alarmID_ConvTableObj, int(alarm->alarmId)));
        map.SetAt(title + "Severity", Text(g_severityLevTypeConvTableObj, int(alarm->severity)));
        map.SetAt(title + "Type", Text(g_alarmTypeConvTableObj, int(alarm->type)));
        map.SetAt(title + "Comment", alarm->text != nullptr ? *alarm->text : CString());
    }
    VELK_RETURN();
}

void CExternalAlarmsObj::Quil_MonitorReport(void* handle, const CString& name, const CString& value)
{
    VELK_TRACE_FUNCTION("CExternalAlarmsObj::Quil_MonitorReport()");
    // The naming is read before the monitor's name is looked at, so a failure here ends the report
    // for every monitor, without a call to UpdateQuil_Mon.
    InletNaming naming;
    if (!ReadNaming(naming))
        VELK_FAILURE_RETURN();
    CString text;
    if (name == "OMS/EXTAL/STATUS" || name == "O2")
    {
        // The lists belong to this branch: the records are freed at its end, when their texts have
        // already been copied into the result.
        AlarmInletLists lists;
        GetExtal(lists.alarms);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (INT_PTR i = 0; i < value.GetLength() && i < lists.alarms.GetSize(); ++i)
        {
            const ExternalAlarm* alarm = lists.alarms[i];
            if (alarm == nullptr)
                continue;
            text += naming.Title(alarm->inletNo);
            if (alarm->text != nullptr)
                text += *alarm->text;
            text += ": " + InletState(value, alarm->inletNo);
        }
        if (lists.alarms.GetSize() == 0)
            text = "No defined external alarms!\r\n";
    }
    else if (name == "OMS/EXTAL/ARAE" || name == "O1")
    {
        AlarmInletLists lists;
        // Before revision 14 nothing is read, and the empty list leads to the text for no defined
        // faults.
        if (naming.rev >= kFaultsFrom)
            GetARAE_Faults(lists.faults);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (INT_PTR i = 0; i < value.GetLength() && i < lists.faults.GetSize(); ++i)
        {
            const ARAE_Fault* fault = lists.faults[i];
            if (fault == nullptr)
                continue;
            text += naming.Title(fault->inletNo) + ": " + InletState(value, fault->inletNo);
        }
        if (lists.faults.GetSize() == 0)
            text = "No defined ARAE faults!\r\n";
    }
    else
    {
        // Any other monitor of the object shows the station's value as it came.
        text = value;
    }
    UpdateQuil_Mon(handle, name, text);
    VELK_RETURN();
}

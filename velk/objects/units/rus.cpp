// The radio unit: its ports towards the digital unit and CPRI lines, antenna-system voltage and
// antenna configuration in the information text, the antenna-system device record, the cables on its
// data ports and its reset.
#include "rus.h"

#include "cable.h"
#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "general/general.h"
#include "general/shared_constants.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace
{

using velk::constants::kRadioGroupTypeWord;

// What GetSystemType() answers for a function that is not an MCTR.
constexpr SystemType kNoBand = SystemType(32);
// The station's MCTR configuration record: its MCTR count, TRX count and the MCTR of each TRX.
constexpr int kMCTR_Count = 0;
// These are indexes into the record's value array. The MCTR of TRX j stands at 38 + j, so with at
// most 12 TRXs the entries read are 38 to 49.
constexpr int kTRX_Count = 25;
constexpr int kMCTR_OfTRX = 38;
constexpr int kMaxTRX = 12;
// Port codes run on from here, so subtracting this one gives an index from zero: 206 gives 0 and
// 207 gives 1.
constexpr int kDataPort1 = 206;
constexpr int kDataPort2 = 207;

// The number a unit text ends in ("RUS 10" gives 10); -1 when it ends in no digit.
int TrailingNumber(const CString& text)
{
    // Walks back over the digits at the end: in "RUS 10" it stops at index 4, and the text from
    // there is "10".
    int at = text.GetLength();
    while (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9')
        --at;
    // More than six digits also counts as no number, which keeps the value well inside the range
    // atoi() can return.
    if (at == text.GetLength() || text.GetLength() - at > 6)
        return -1;
    return atoi(text.Mid(at).GetString());
}

// The whole trailing number is compared, so "RUS 10" is not taken for radio unit 1. The type word
// is needed as well, since other units can end in the same number.
bool NamesRadio(const CString& unit, int radioUnit)
{
    return (unit.Find("RUS") >= 0 || unit.Find(kRadioGroupTypeWord) >= 0) &&
           TrailingNumber(unit) == radioUnit;
}

} // namespace

CRUS_Obj::CRUS_Obj(BYTE instance) : TOperTable("DADI", instance, ftRUS, 2, votRUS)
{
    // A radio unit keeps all three software revisions, whatever its cabinet.
    AddSW_Labels(true);
}

// Searches the manager's cables for one with an end on the given port of the given radio unit and
// returns the first. Null means either no such cable or a raised error, so callers test for a
// pending error before they read it as "no cable".
CCableObj* CRUS_Obj::GetCableObj(int radioUnit, int portCode)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::GetCableObj()");
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(nullptr);
    CArray<CBaseObject*> cables;
    manager->GetCableObjects(cables);
    for (INT_PTR c = 0; c < cables.GetSize(); ++c)
    {
        auto* cable = dynamic_cast<CCableObj*>(cables[c]);
        if (cable == nullptr)
            continue;
        CStringArray names, codes;
        CArray<DepWayID, DepWayID> ways;
        cable->GetCableConnections(names, codes, ways);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(nullptr);
        // The ends by their port codes: the port names are texts.
        if (codes.GetSize() <= 2)
            continue;
        // The codes come in pairs, unit then port: entries 0 and 1 are one end, 2 and 3 the other.
        // "RUS 2" followed by "206" matches radio unit 2 with port code 206.
        if (NamesRadio(codes[0], radioUnit) && atoi(codes[1].GetString()) == portCode)
            VELK_RETURN(cable);
        // The second end needs all four entries; a list of three can match by its first end alone.
        if (codes.GetSize() >= 4 && NamesRadio(codes[2], radioUnit) && atoi(codes[3].GetString()) == portCode)
            VELK_RETURN(cable);
    }
    VELK_RETURN(nullptr);
}

// The dash stands both for a port without a cable and for a failed search; in the second case the
// error is left pending for the caller.
CString CRUS_Obj::GetCableName(int radioUnit, int portCode)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::GetCableName()");
    CCableObj* cable = GetCableObj(radioUnit, portCode);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString("-"));
    if (cable == nullptr)
        VELK_RETURN(CString("-"));
    CString name;
    cable->GetName(name);
    VELK_RETURN(name);
}

ServiceResult CRUS_Obj::GetAntennaSystemDeviceInfo(RUS_AntennaDevice& device)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::GetAntennaSystemDeviceInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetAntennaSystemDeviceInfo(BYTE(GetIndex()), device));
}

ServiceResult CRUS_Obj::SetAntennaSystemDeviceInfo(RUS_AntennaDevice& device)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::SetAntennaSystemDeviceInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->SetAntennaSystemDeviceInfo(BYTE(GetIndex()), device));
}

CString CRUS_Obj::GetAntennaSystemVoltageInfo()
{
    VELK_TRACE_FUNCTION("CRUS_Obj::GetAntennaSystemVoltageInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(CString());
    const int voltage = m_pApp->GetRUS_AntennaSystemVoltageConfig(GetIndex());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString());
    CString text;
    // A value of -1 means there is no voltage to show: the text stays empty, and GetInfo() then
    // adds nothing.
    if (voltage != -1)
        text.Format("\r\nRUS Antenna System Voltage:\r\n  %s V\r\n",
                    g_rusAntennaSystemVoltageConvTableObj.ID_ToText(voltage, CT_PLAIN_LOOKUP).GetString());
    VELK_RETURN(text);
}

CString CRUS_Obj::GetAntennaConfigurationInfo()
{
    VELK_TRACE_FUNCTION("CRUS_Obj::GetAntennaConfigurationInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(CString());
    // The configuration is kept with the MCTR of the unit's number; a unit without one has none to
    // show (the station library refuses an MCTR the IDB lacks as a program fault).
    CObjectManager* manager = CObjectManager::Get();
    const FuncId mctr{ftMCTR, BYTE(GetIndex())};
    const bool held =
        manager != nullptr && manager->GetIDB_Obj() != nullptr && manager->GetIDB_Obj()->ExistsFuncId(mctr);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString());
    if (!held)
        VELK_RETURN(CString());
    MF_RUS_AntennaConfiguration configuration;
    // Both fields are preset, so that one the read does not fill is shown by its table's text for
    // 255.
    configuration.externalAntenna = 255;
    configuration.feederSupervision = 255;
    const ServiceResult result = m_pApp->GetRUS_AntennaConfiguration(mctr, configuration);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString());
    CString text;
    // A refusal without a raised error gives an empty text, so the rest of the information is
    // still shown.
    if (result != srOK)
        VELK_RETURN(text);
    text.Format(
        "\r\nAntenna Type:\r\n  %s\r\n\r\nFeeder Supervision:\r\n  %s\r\n",
        g_externalAntennaTypeConvTableObj.ID_ToText(int(configuration.externalAntenna), CT_PLAIN_LOOKUP)
            .GetString(),
        g_feederSupervisionTypeConvTableObj.ID_ToText(int(configuration.feederSupervision), CT_PLAIN_LOOKUP)
            .GetString());
    VELK_RETURN(text);
}

// Appends two sections: how the unit is connected, then the CPRI lines of the ports it leads. When
// the station refuses the CPRI data or the radio chains, nothing is added and the result is still
// true; false is kept for errors, which end GetInfo().
bool CRUS_Obj::AppendPortInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::AppendPortInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    FuncId radio;
    if (!FirstFuncId(radio))
        VELK_ERROR_RETURN(false);
    CPRI_LinkArray cpri;
    const ServiceResult cpriRead = m_pApp->GetCPRILinkConfiguration(cpri);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (cpriRead != srOK)
        VELK_RETURN(true);
    ConnectedUnits units;
    const ServiceResult unitsRead = CObjectManager::GetRadioChains(units);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (unitsRead != srOK)
        VELK_RETURN(true);
    // The counts come from the IDB: nothing past the record is read.
    const int ports = std::min<int>(units.noOfSlots, int(std::size(units.slots)));
    // The entry count of a slot is cut to its array in the same way, and the loops below take
    // their bounds from here.
    const auto unitsOn = [&units](int p)
    { return std::min<int>(units.slots[p].noOfEntries, int(std::size(units.slots[p].entries))); };
    const auto isThisUnit = [&radio](const ConnectedUnitsEntry& entry)
    { return FuncType(entry.funcType) == ftRUS && entry.instance == radio.instance; };

    // The port section, from the unit's first entry.
    int port = -1;
    int at = -1;
    // Both loop conditions test the port, so the search ends at the first match and later entries
    // for the same unit are not considered here.
    for (int p = 0; p < ports && port < 0; ++p)
        for (int u = 0; u < unitsOn(p) && port < 0; ++u)
            if (isThisUnit(units.slots[p].entries[u]))
            {
                port = p;
                at = u;
            }
    if (port >= 0)
    {
        const ConnectedUnitsSlot& slot = units.slots[port];
        const ConnectedUnitsEntry& entry = slot.entries[at];
        // The first entry of the slot is the unit next to the digital unit, so its outward port
        // identifies the whole chain, also for a unit further down.
        const int duPort = slot.entries[0].outPort;
        bool onRing = false;
        bool terminates = false;
        // The ring record is read from structure revision 181 on; for an older IDB the unit counts
        // as cascaded or as alone on its port.
        if (m_pApp->GetStructRev() >= StructRev(181))
        {
            MFRing ring;
            const ServiceResult ringRead = m_pApp->GetMFRing(ring);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
            const int entries =
                ringRead == srOK ? std::min<int>(int(ring.number), int(std::size(ring.entry))) : 0;
            for (int r = 0; r < entries; ++r)
            {
                const MFRingEntry& link = ring.entry[r];
                // A ring uses two ports of the digital unit, so the chain is on it when its port
                // is either the active or the redundant path of an entry.
                if (link.activePath != duPort && link.redundantPath != duPort)
                    continue;
                onRing = true;
                // A ring entry naming this radio unit marks it as the one that ends the ring. The
                // loop goes on, since that entry need not be the first on the port.
                if (FuncType(link.funcType) == ftRUS && link.instance == radio.instance)
                    terminates = true;
            }
        }
        CString line;
        // A unit alone on a port outside a ring has a single link, so only its incoming port is
        // shown: code 206 gives index 0 in the port table.
        if (!onRing && unitsOn(port) == 1)
        {
            line.Format(
                "\r\nRUS Port:\r\n  %s\r\n",
                g_rePortConvTableObj.ID_ToText(int(entry.inPort) - kDataPort1, CT_PLAIN_LOOKUP).GetString());
            info += line;
        }
        else
        {
            CString name1, role1, name2, role2;
            for (const int dataPort : {kDataPort1, kDataPort2})
            {
                CString& name = dataPort == kDataPort1 ? name1 : name2;
                CString& role = dataPort == kDataPort1 ? role1 : role2;
                CCableObj* cable = GetCableObj(radio.instance, dataPort);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN(false);
                // A data port without a cable leaves its name and role empty, and the empty name
                // is what later drops the line for Data 2.
                if (cable == nullptr)
                    continue;
                cable->GetName(name);
                // The port the data comes in on is the slave, the other the master: with incoming
                // port 206, Data 1 is "Slave" and Data 2 "Master". The unit that ends a ring is
                // fed from both sides, so both its ports are slaves.
                role = terminates || entry.inPort == dataPort ? "Slave" : "Master";
            }
            if (onRing)
                info += terminates ? "\r\nRing topology\r\nTerm RE: Yes\r\n\r\nRUS Ports:\r\n"
                                   : "\r\nRing topology\r\nTerm RE: No\r\n\r\nRUS Ports:\r\n";
            else
                info += "\r\nCascaded\r\n\r\nRUS Ports:\r\n";
            line.Format("  Data 1: %s (%s)\r\n", name1.GetString(), role1.GetString());
            info += line;
            if (!name2.IsEmpty())
            {
                line.Format("  Data 2: %s (%s)\r\n", name2.GetString(), role2.GetString());
                info += line;
            }
        }
    }

    // The CPRI lines of the ports the unit leads.
    bool headed = false;
    for (int p = 0; p < ports; ++p)
    {
        // Only the first unit of a chain shows the line towards the digital unit; units behind it
        // get no line for that port.
        if (unitsOn(p) == 0 || !isThisUnit(units.slots[p].entries[0]))
            continue;
        // The code becomes the index into the CPRI data: 206 gives 0 and 212 gives 6, the last one
        // accepted.
        const int q = int(units.slots[p].entries[0].outPort) - kDataPort1;
        // The port comes from the IDB: one the CPRI data cannot hold ends the text, reported.
        if (q < 0 || q > 6)
        {
            VELK_DATA_ERROR("port >= 0 && port <= 6");
            VELK_ERROR_RETURN_RECOVER(false);
        }
        // The array may hold fewer links than there are possible ports, so index q is checked
        // against its real length too.
        if (cpri.GetSize() < q + 1)
        {
            VELK_DATA_ERROR("cpriData.GetSize() >= port + 1");
            VELK_ERROR_RETURN_RECOVER(false);
        }
        // The heading waits for the first line, so a unit that leads no port gets no empty
        // section.
        if (!headed)
            info += "\r\nCPRI Characteristics:\r\n  DUG Port \tLine speed\tMode\r\n";
        headed = true;
        const CPRI_LinkData& link = cpri[q];
        CString line;
        line.Format("  %s\t\t%s  \t%s\r\n",
                    g_portCodeTypeConvTableObj.ID_ToText(0, int(link.port), 0).GetString(),
                    g_lineSpeedTypeConvTableObj.ID_ToText(int(link.lineSpeed), CT_PLAIN_LOOKUP).GetString(),
                    g_modeTypeConvTableObj.ID_ToText(int(link.linkMode), CT_PLAIN_LOOKUP).GetString());
        info += line;
    }
    VELK_RETURN(true);
}

// Each step appends to the same text, so their order is the order on the screen. The first error
// ends the method and leaves in the text what was added before it.
void CRUS_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::GetInfo()");
    CRU_MainObj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!AppendMCTR_Info(info) || !facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!AppendPortInfo(info) || !facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // The facade pointer needs no test here because AppendPortInfo() returns false without it;
    // this read must stay behind that call.
    const StructRev rev = m_pApp->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // The voltage is asked for from revision 181 and the antenna configuration from 182, so an IDB
    // at 181 shows the first without the second.
    if (rev >= StructRev(181))
    {
        info += GetAntennaSystemVoltageInfo();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    if (rev >= StructRev(182))
    {
        info += GetAntennaConfigurationInfo();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

// Stops the monitors before the reset, then takes one of two routes. A station with the
// support-system capability gets one reset, for the first ftRUS function; otherwise each ftRUS
// function is reset over the second link.
ServiceResult CRUS_Obj::Reset()
{
    VELK_TRACE_FUNCTION("CRUS_Obj::Reset()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    // The monitors that read through the unit go with it, then its own.
    StopMonitorsReadingThrough(ftRUS, m_funcIdList);
    StopAllMonitors(true, false, false);
    if (m_pApp->GetKolm_Capabilities(kcSupportSystemReset))
    {
        for (INT_PTR n = 0; n < m_funcIdList.GetSize(); ++n)
            if (m_funcIdList[n].funcType == ftRUS)
                VELK_RETURN(m_pApp->ResetSupportSystemUnit(m_funcIdList[n]));
        // Reached when the unit has no ftRUS function: there was nothing to reset, which is
        // reported as srError.
        VELK_RETURN(srError);
    }
    // Stays srError unless a reset is sent. With several radio functions the last one's result is
    // returned, and a failure ends the loop before the rest.
    ServiceResult result = srError;
    for (INT_PTR n = 0; n < m_funcIdList.GetSize(); ++n)
    {
        if (m_funcIdList[n].funcType != ftRUS)
            continue;
        result = m_pQuilApp->Reset(ftRUS, m_funcIdList[n].instance);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(result);
    }
    VELK_RETURN(result);
}

// For each MCTR function of the unit, lists what lies on its ways 1 to 5, a heading first and then
// one line for each element. Way 1 is the TX way and has the most rules of its own. False means
// that an error was raised; the text may already hold some lines.
bool CRUS_Obj::AppendMCTR_Info(CString& info)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::AppendMCTR_Info()");
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = CIDB_Obj::Get();
    CConfigObj* const config = manager != nullptr ? manager->GetConfigObj() : nullptr;
    if (!VELK_CHECK(idb != NULL) || !VELK_CHECK(config != NULL))
        VELK_ERROR_RETURN(false);
    const StructRev rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    CString line;
    for (INT_PTR f = 0; f < m_funcIdList.GetSize(); ++f)
    {
        const FuncId mctr = m_funcIdList[f];
        if (mctr.funcType != ftMCTR)
            continue;
        line.Format("\r\nMCTR %d:\r\n", int(mctr.instance));
        info += line;
        for (BYTE w = 1; w <= 5; ++w)
        {
            CArray<FuncId, FuncId> way;
            bool present = false;
            if (!ReadWayWithHeading(*config, *idb, mctr, w, way, present, info))
                VELK_FAILURE_RETURN(false);
            // A way that is not present adds no element lines, and the next one is tried.
            if (!present)
                continue;
            for (INT_PTR e = 0; e < way.GetSize(); ++e)
            {
                const FuncId element = way[e];
                CString text;
                // The radio groups and MCTRs on the TX way stand for this unit.
                if (w == 1 && (element.funcType == ftHCOMB || element.funcType == ftMCTR))
                    GetName(text);
                else if (!ElementText(element, text))
                    VELK_FAILURE_RETURN(false);
                else if (w == 1)
                    text = Convert_ruName_to_marketName(text);
                // The splitter-loss element is left out on ways 1 to 3; on ways 4 and 5 it would
                // still be listed.
                if (w <= 3 && text.Find("CDU_SPL_LOSS") >= 0)
                    continue;
                if (w == 1)
                {
                    // The note comes ahead of the cable's own line and does not replace it.
                    if (text.Find("TRU_TRU_TX") >= 0)
                        info += "Note! The cable '" + text +
                                "' may not be included. See bottom of this window.\r\n";
                    // Before 180 the TX way lists only the radio-group units, by the radio they name.
                    if (rev < StructRev(180))
                    {
                        if (text.Find(velk::constants::kRadioGroupTypeWord) < 0)
                            continue;
                        // The last character is taken as the radio's number: for a text ending in
                        // "3" the name of RE 3 is read and shown followed by "3".
                        const CString last = text.Right(1);
                        CString reName;
                        config->GetRE_Name(reName, atoi(last.GetString()));
                        if (!facade::NoErrorPending())
                            VELK_FAILURE_RETURN(false);
                        text = reName + " " + last;
                    }
                }
                else if ((w == 2 || w == 3) && element.funcType == ftRXD)
                {
                    // An RXD unit is shown by the radio its text's number names, then that text.
                    const int blank = text.Find(' ');
                    if (blank >= 1)
                    {
                        const CString tail = text.Right(blank - 1);
                        CString reName;
                        config->GetRE_Name(reName, atoi(tail.GetString()));
                        if (!facade::NoErrorPending())
                            VELK_FAILURE_RETURN(false);
                        reName.Trim();
                        text = reName + " " + tail;
                    }
                }
                info += "    " + text + "\r\n";
            }
        }
    }
    VELK_RETURN(true);
}

// The band is known for an MCTR, from its TX way; any other function gets kNoBand without a read.
SystemType CRUS_Obj::GetSystemType(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::GetSystemType()");
    if (funcType != ftMCTR)
        VELK_RETURN(kNoBand);
    VELK_RETURN(BandOfTX_Way(funcType, instance));
}

// The frequency work is done for the MCTR functions, the one type for which GetSystemType() looks
// up a band.
void CRUS_Obj::SetFreqForRUs()
{
    SetFreqFor(ftMCTR);
}

// Writes one block for each MCTR of the unit that carries a TRX: up to five tab-separated lines,
// one for TX and one for each of RXA to RXD. The rows give the TRXs, the way, the MCTR, the unit's
// index and the antenna or radio group.
void CRUS_Obj::GetRX_TX_AntennaMappingInfo(CString& text)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::GetRX_TX_AntennaMappingInfo()");
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = CIDB_Obj::Get();
    CConfigObj* const config = manager != nullptr ? manager->GetConfigObj() : nullptr;
    CKolm_Obj* const station = manager != nullptr ? manager->GetKolm_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL) || !VELK_CHECK(config != NULL) || !VELK_CHECK(station != NULL) ||
        !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // The allocation monitor's name, as the managed objects start it: a load under any other name
    // would start a second monitor beside theirs.
    Kolm_MCTR_Configuration configuration;
    station->LoadKolm_MCTR_Configuration(configuration, false, "O16");
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    // The method goes on after this text, but nothing more is added: with a TRX count of 0 no MCTR
    // carries a TRX and each one is passed over.
    if (configuration.value[kMCTR_Count] == 0 && configuration.value[kTRX_Count] == 0)
        text += "Undefined, could not read the MCTR configuration from the Kolm.\r\n";
    // The TRX count comes from the IDB or the station: no more than the record holds is read.
    const int trxs = int(std::min<DWORD>(configuration.value[kTRX_Count], DWORD(kMaxTRX)));
    const StructRev rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CString unitName;
    GetName(unitName);
    // From revision 180 a unit named as a radio group shows that group in the last column, the
    // same on all its lines. Other units show the antenna of each line, such as " ANT 2".
    const bool groupNamed = unitName.Find(velk::constants::kRadioGroupTypeWord) >= 0 && rev >= StructRev(180);
    CString lastColumnGroup;
    if (groupNamed)
    {
        const int group = config->GetREGIndex(BYTE(GetIndex()));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        lastColumnGroup.Format(" %s %d", velk::constants::kRadioGroupTypeWord, group);
    }
    CArray<int, int> mctrs;
    for (INT_PTR f = 0; f < m_funcIdList.GetSize(); ++f)
        if (m_funcIdList[f].funcType == ftMCTR)
            mctrs.Add(int(m_funcIdList[f].instance));
    static const char* const kCollections[] = {"TX", "RXA", "RXB", "RXC", "RXD"};
    for (INT_PTR m = 0; m < mctrs.GetSize(); ++m)
    {
        const int mctr = mctrs[m];
        CArray<int, int> carried;
        // Collects the TRXs assigned to this MCTR: for TRX 2 the entry compared is 38 + 2 = 40.
        for (int j = 0; j < trxs; ++j)
            if (configuration.value[kMCTR_OfTRX + j] == DWORD(mctr))
                carried.Add(j);
        // An MCTR that carries no TRX gets no lines, and no blank line after it either.
        if (carried.GetSize() == 0)
            continue;
        CString columns;
        columns.Format("%d\t%d\t", mctr, GetIndex());
        const CString trxColumn = TRX_ColumnText(carried);
        CString collections[5];
        // Seven ways are tried here, and the text of the way's id, not k, decides which of the
        // five lines an antenna belongs to.
        for (BYTE k = 1; k <= 7; ++k)
        {
            CArray<FuncId, FuncId> antennas;
            CArray<DepWayID, DepWayID> ids;
            if (!AntennasOnWay(ftMCTR, mctr, k, antennas, ids))
                VELK_FAILURE_RETURN();
            for (INT_PTR e = 0; e < antennas.GetSize(); ++e)
            {
                const CString wayText = g_depWayIDConvTableObj.ID_ToText(int(ids[e]), CT_PLAIN_LOOKUP);
                CString last = lastColumnGroup;
                if (!groupNamed)
                    last.Format(" ANT %d", int(antennas[e].instance));
                const CString line = trxColumn + wayText + "\t\t" + columns + last + "\r\n";
                // Each way keeps the last antenna found for it.
                for (int c = 0; c < 5; ++c)
                    if (wayText.Find(kCollections[c]) >= 0)
                    {
                        collections[c] = line;
                        break;
                    }
            }
        }
        // The lines are written in the fixed order TX, RXA, RXB, RXC, RXD, however the antennas
        // were found. A collection without an antenna is an empty string and adds nothing.
        for (const CString& collection : collections)
            text += collection;
        // The blank line separates blocks, so the last MCTR in the list gets none.
        if (m + 1 < mctrs.GetSize())
            text += "\r\n";
    }
    VELK_RETURN();
}

// Reads the log over the second link for the function and instance the caller names, not for the
// unit's own.
ServiceResult CRUS_Obj::GetKolm_Log(int instance, CString& log, ProgressRptFunc progress, LogAreaType area,
                                    bool firstRead, FuncType funcType)
{
    VELK_TRACE_FUNCTION("CRUS_Obj::GetKolm_Log()");
    bool hasRadioUnit = false;
    for (INT_PTR f = 0; f < m_funcIdList.GetSize() && !hasRadioUnit; ++f)
        hasRadioUnit = m_funcIdList[f].funcType == ftRUS;
    // A unit without a radio function has no log to read here: the caller gets srError, with no
    // error raised.
    if (!hasRadioUnit)
        VELK_RETURN(srError);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pQuilApp->GetBTS_Log(funcType, instance, log, progress, area, firstRead);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

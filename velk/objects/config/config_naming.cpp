// The names the model gives its units and ports, the main unit's data-port tables and the units a
// model expects by default.
#include "config_obj.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/ru.h"

#include "general/shared_constants.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{

// Returns the text before the first blank, or the whole text when it has none, so "AB 12" gives
// "AB". A text that starts with a blank gives an empty string.
CString FirstWordOf(const CString& text)
{
    const int blank = text.Find(' ');
    return blank < 0 ? text : text.Left(blank);
}

// The family word of the radios with integrated antennas.
CString IntegratedFamily()
{
    // Only the first word of the table text is kept, so that a radio name with any model number
    // after the family word can still be matched. Callers that search with this word first test it
    // for being empty.
    return FirstWordOf(g_reTypeConvTableObj.ID_ToText(6, CT_PLAIN_LOOKUP));
}

// The family name of the remote radio units.
CString RemoteFamily()
{
    return g_radioUnitTypeConvTableObj.ID_ToText(3, CT_PLAIN_LOOKUP);
}

} // namespace

// Resolves the argument of the int overloads below: -1 stands for the model's own cabinet type,
// which has to be translated first. Any other number is cast as it is, with no range check.
CabinetType CConfigObj::NamedCabinetType(int cabinetType)
{
    return cabinetType == -1 ? TranslateCabinetType(m_cabinetType) : CabinetType(cabinetType);
}

// The family test comes before the switch, so a type of the newer series is "DUG" whatever its
// number. A type that neither the test nor the switch knows falls back to "DXU".
CString CConfigObj::GetDX_Name(CabinetType cabinetType)
{
    if (GetKolm_Family(cabinetType) == kfNewerSeries)
        return "DUG";
    switch (int(cabinetType))
    {
    case 5:
    case 6:
    case 7:
        return "DXB";
    case 12:
    case 15:
    case 16:
        return "IXU";
    case 34:
    case 35:
    case 47:
        return "MU";
    case 41:
        return "BSU";
    default:
        return "DXU";
    }
}

// Accepts -1 for the model's own cabinet type, see NamedCabinetType.
CString CConfigObj::GetDX_Name(int cabinetType)
{
    return GetDX_Name(NamedCabinetType(cabinetType));
}

// As in GetDX_Name, the test ahead of the switch wins over the case numbers, and an unlisted type
// gets the general name "TRU". Type 41 has the same name, "BSU", here and in GetDX_Name.
CString CConfigObj::GetTRX_Name(CabinetType cabinetType)
{
    // The main units with RUG radios name their transceivers so.
    if (IsDUGwithRUG(cabinetType))
        return "RUG";
    switch (int(cabinetType))
    {
    case 9:
    case 10:
    case 11:
    case 13:
    case 14:
    case 17:
    case 18:
    case 19:
    case 20:
    case 36:
    case 37:
    case 39:
    case 40:
        return "dTRU";
    case 12:
    case 15:
    case 16:
    case 34:
    case 35:
    case 47:
        return "RRU";
    case 32:
    case 33:
    case 38:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
        return "DRU";
    case 41:
        return "BSU";
    case 48:
    case 52:
    case 53:
    case 56:
    case 59:
    case 61:
        return "RUS";
    case 51:
    case 57:
    case 63:
        // This name comes from the conversion table and not from a literal, so it stays equal to
        // the family text that GetRU_TypeName looks for.
        return RemoteFamily();
    default:
        return "TRU";
    }
}

CString CConfigObj::GetTRX_Name(int cabinetType)
{
    return GetTRX_Name(NamedCabinetType(cabinetType));
}

// Hands back the radio's name in `name`, or a single blank when there is no such radio or its name
// has an unknown form. A failed lookup also leaves the blank, with the error pending, so callers
// test facade::NoErrorPending() afterwards.
void CConfigObj::GetRE_Name(CString& name, int reNumber)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetRE_Name()");
    // Set before any check, so that an early return cannot leave the caller's old text in place.
    name = " ";
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    if (m_pObjectManager == nullptr || reNumber < 0 || reNumber >= m_pObjectManager->GetNoOfRU(ftRUS))
        VELK_RETURN();
    // The name is read into a local and copied out at the end, once its form is accepted.
    CString read;
    m_pApp->GetRU_Name(ftRUS, reNumber, read, BYTE(-1), CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // The integrated-antenna family goes by two words: the radio-type table's and the radio-group word
    // the station names those radios with.
    const CString integrated = IntegratedFamily();
    const CString groupWord = velk::constants::kRadioGroupTypeWord;
    // Find gives 0 only for a match at the very start, so the name must begin with one of the four
    // words. A word further into the text does not count, and the caller then keeps the blank.
    if (read.Find("RUS") != 0 && read.Find(integrated) != 0 && read.Find(groupWord) != 0 &&
        read.Find("RRU") != 0)
        VELK_RETURN();
    // Before radio groups an integrated-antenna radio is named as the first remote model.
    if ((read.Find(integrated) >= 0 || read.Find(groupWord) >= 0) &&
        (m_pApp->GetStructRev() < StructRev(oms_kolm_struct_rev_35_0) ||
         m_pObjectManager->GetNoOfRU(ftREG) == 0))
        read = g_reTypeConvTableObj.ID_ToText(1, CT_PLAIN_LOOKUP);
    name = read;
    VELK_RETURN();
}

namespace
{

// The REG configuration of the IDB, its counts bounded by the record; false when it cannot be read.
bool ReadREG_Configuration(CApp* app, REG_ConfigurationType& reg)
{
    // IDBs before 35:0 have no REG configuration.
    if (app->GetStructRev() < oms_kolm_struct_rev_35_0)
        return false;
    // Both the result code and the pending error are tested, as either one makes the record
    // unusable.
    if (app->getKolm_REG_Configuration(reg) != srOK || !facade::NoErrorPending())
        return false;
    // The counts come from the IDB, and the loops over groups and units use them as limits.
    // Cutting them to the array sizes keeps those loops inside the record.
    reg.noOfGroups = std::min<DWORD>(reg.noOfGroups, DWORD(std::size(reg.groups)));
    for (REG_ConfigurationGroup& group : reg.groups)
        group.noOfUnits = std::min<DWORD>(group.noOfUnits, DWORD(std::size(group.units)));
    return true;
}

// The first radio of a group other than `except`; -1 when none.
int RadioOfGroup(const REG_ConfigurationGroup& group, int except)
{
    // Units of other function types in the group are passed over, and the first match in record
    // order is returned.
    for (DWORD u = 0; u < group.noOfUnits; ++u)
        if (group.units[u].funcType == ftRUS && int(group.units[u].instance) != except)
            return int(group.units[u].instance);
    return -1;
}

} // namespace

// Returns the position in the record's group array, which is the regIndex the methods below take.
// A radio outside every group gives -1, and so does an IDB that has no REG configuration.
int CConfigObj::GetREGIndex(BYTE reInstance)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetREGIndex()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(-1);
    REG_ConfigurationType reg;
    if (!ReadREG_Configuration(m_pApp, reg))
        VELK_RETURN(-1);
    for (DWORD g = 0; g < reg.noOfGroups; ++g)
    {
        const REG_ConfigurationGroup& group = reg.groups[g];
        for (DWORD u = 0; u < group.noOfUnits; ++u)
            if (group.units[u].funcType == ftRUS && group.units[u].instance == reInstance)
                VELK_RETURN(int(g));
    }
    VELK_RETURN(-1);
}

// Passes -1 as the radio to leave out, so that the group's first radio is returned.
int CConfigObj::GetFirstREinREG(int regIndex)
{
    return GetOtherREinREG(regIndex, -1);
}

// Finds a partner for a radio in its group. With radios 4 and 5 in the group, 4 gives 5 and 5
// gives 4; with 4, 5 and 6, asking for 6 gives 4, the first that differs. A group with no other
// radio gives -1.
int CConfigObj::GetOtherREinREG(int regIndex, int reInstance)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetOtherREinREG()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(-1);
    REG_ConfigurationType reg;
    // The read has to stand first in this condition, because noOfGroups is filled and bounded by
    // it.
    if (!ReadREG_Configuration(m_pApp, reg) || regIndex < 0 || DWORD(regIndex) >= reg.noOfGroups)
        VELK_RETURN(-1);
    VELK_RETURN(RadioOfGroup(reg.groups[regIndex], reInstance));
}

// A group is named after its first radio. The result is empty when the group has no radio or does
// not exist, but a single blank when GetRE_Name finds no name for that radio.
CString CConfigObj::GetREG_Name(int regIndex)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetREG_Name()");
    const int first = GetFirstREinREG(regIndex);
    CString name;
    if (first >= 0)
        GetRE_Name(name, first);
    VELK_RETURN(name);
}

// Cuts the full name from GetRE_Name down to its family word. An instance out of range or a failed
// lookup gives a single blank.
CString CConfigObj::GetRU_TypeName(int reInstance)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetRU_TypeName()");
    if (m_pObjectManager == nullptr || reInstance < 0 || reInstance >= m_pObjectManager->GetNoOfRU(ftRUS))
        VELK_RETURN(CString(" "));
    CString name;
    GetRE_Name(name, reInstance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString(" "));
    // The first family found anywhere in the name is returned, so the order of this list decides
    // when a name holds more than one. Empty table texts are skipped, since an empty word would
    // match any name. A name of no listed family is returned whole.
    for (const CString& family :
         {RemoteFamily(), CString("RUS"), IntegratedFamily(), CString("TRU"), CString("RRU")})
        if (!family.IsEmpty() && name.Find(family) >= 0)
            VELK_RETURN(family);
    VELK_RETURN(name);
}

// Maps a function, given by type and instance, to the number of the transceiver unit that carries
// it, or -1 when none does.
int CConfigObj::GetTRU_Instance(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetTRU_Instance()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(-1);
    // One kind is searched, never both: as soon as the model has a single RUS, units of kind ftTRX
    // are not looked at. The returned number therefore counts within the chosen kind.
    const FuncType kind = m_pObjectManager->GetNoOfRU(ftRUS) > 0 ? ftRUS : ftTRX;
    for (int n = 0; n < m_pObjectManager->GetNoOfRU(kind); ++n)
    {
        CRU_Obj* const trx = m_pObjectManager->GetRU_Obj(kind, n);
        if (trx == nullptr)
            continue;
        CArray<FuncId, FuncId> functions;
        trx->GetFuncIdList(functions, ftNoUnit); // all FuncTypes
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
            if (functions[f].funcType == funcType && int(functions[f].instance) == instance)
                VELK_RETURN(n);
    }
    VELK_RETURN(-1);
}

// Passes the request on to the application object, except for a TRX towards an RXBP, whose ports
// are worked out here.
ServiceResult CConfigObj::GetPortNames(FuncType funcType, int instance, BYTE way, FuncType elementType,
                                       int elementInstance, CStringArray& names, CStringArray& codes,
                                       CStringArray& texts)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetPortNames()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    if (funcType != ftTRX || elementType != ftRXBP)
        VELK_RETURN(
            m_pApp->GetPortNames(funcType, instance, way, elementType, elementInstance, names, codes, texts));
    // A TRU towards the unit of FuncType 104 has one RX port, chosen by the TRU.
    names.RemoveAll();
    codes.RemoveAll();
    // By default even TRUs use the first port and odd ones the second, so 4 gives RX1 and 5 gives
    // RX2.
    bool second = instance % 2 == 1;
    if (m_pApp->GetCabinetType(kMainCabinet, CString()) == ctHami)
    {
        // In this cabinet the TRU's number does not settle the port, so its splitter is asked
        // instead: TRUs 0 to 3 belong to splitter 0, 4 to 7 to splitter 1 and the rest to splitter
        // 2.
        const int splitter = instance <= 3 ? 0 : instance <= 7 ? 1 : 2;
        // Separate lists keep the splitter's ports out of the caller's result.
        CStringArray found, foundCodes, foundTexts;
        const ServiceResult result =
            m_pApp->GetPortNames(funcType, instance, way, ftRXD, splitter, found, foundCodes, foundTexts);
        if (result != srOK || !facade::NoErrorPending())
            VELK_RETURN(result);
        // Only a first port named "RXBP1" selects RX1. The size is tested first because an empty
        // list has no element 0; it selects RX2.
        second = found.GetSize() == 0 || found[0] != "RXBP1";
    }
    // The same port is entered twice, for example "RX1", "RX1" with the codes "44", "44".
    for (int n = 0; n < 2; ++n)
    {
        names.Add(second ? "RX2" : "RX1");
        codes.Add(second ? "45" : "44");
    }
    VELK_RETURN(srOK);
}

// Builds the radio's label in a connection from family word and instance, such as "RUS 2". The
// port methods below call it after ReadCPRI_Links has checked m_pApp, which is used here directly.
CString CConfigObj::CPRI_RadioName(int reInstance)
{
    VELK_TRACE_FUNCTION("CConfigObj::CPRI_RadioName()");
    CString name = GetRU_TypeName(reInstance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(name);
    if (name == "RRU")
        name = "Radio";
    const CString integrated = IntegratedFamily();
    // True when the IDB revision knows radio groups and the model has at least one.
    const bool groups = m_pObjectManager != nullptr &&
                        m_pApp->GetStructRev() >= StructRev(oms_kolm_struct_rev_35_0) &&
                        m_pObjectManager->GetNoOfRU(ftREG) > 0;
    // Without radio groups an integrated-antenna radio is shown under the remote family, in line
    // with the renaming in GetRE_Name.
    if (!groups && !integrated.IsEmpty() && name.Find(integrated) >= 0)
        name = RemoteFamily();
    CString text;
    text.Format("%s %u", name.GetString(), unsigned(reInstance));
    VELK_RETURN(text);
}

// Fills `units` with the radio chains, one slot per chain. On false the content must not be used.
bool CConfigObj::ReadCPRI_Links(ConnectedUnits& units)
{
    VELK_TRACE_FUNCTION("CConfigObj::ReadCPRI_Links()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ServiceResult result = CObjectManager::GetRadioChains(units);
    if (!facade::NoErrorPending() || result != srOK)
        VELK_FAILURE_RETURN(false);
    // The two port methods index slots and entries by these counts, so they are cut to the array
    // sizes once here.
    units.noOfSlots = std::min<BYTE>(units.noOfSlots, BYTE(std::size(units.slots)));
    for (ConnectedUnitsSlot& slot : units.slots)
        slot.noOfEntries = std::min<BYTE>(slot.noOfEntries, BYTE(std::size(slot.entries)));
    VELK_RETURN(true);
}

namespace
{

CString RE_PortText(int port)
{
    // Port codes start at 206 and the table's IDs at 0, so code 208 is looked up as ID 2.
    return g_rePortConvTableObj.ID_ToText(port - 206, CT_PLAIN_LOOKUP);
}

CString CodeText(int code)
{
    CString text;
    text.Format("%u", unsigned(code));
    return text;
}

// One connection: the names list with the port texts, the codes list with the port codes.
void AppendConnection(CStringArray& names, CStringArray& codes, const CString& unitA, const CString& portA,
                      int codeA, const CString& unitB, const CString& portB, int codeB)
{
    // Both lists grow by four elements in the same order, so an index means the same in each. They
    // differ only in the port elements, the second and the fourth.
    names.Add(unitA);
    names.Add(portA);
    names.Add(unitB);
    names.Add(portB);
    codes.Add(unitA);
    codes.Add(CodeText(codeA));
    codes.Add(unitB);
    codes.Add(CodeText(codeB));
}

} // namespace

// Describes the link from the main unit to the first radio of a chain. `instance` counts the
// chains that have radios; when there are fewer, both lists stay as they were.
void CConfigObj::GetDUG_RUS_PortNames(FuncType funcType, int instance, CStringArray& names,
                                      CStringArray& codes)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetDUG_RUS_PortNames()");
    (void)funcType;
    ConnectedUnits units;
    if (!ReadCPRI_Links(units))
        VELK_FAILURE_RETURN();
    int n = 0;
    for (BYTE s = 0; s < units.noOfSlots; ++s)
    {
        const ConnectedUnitsSlot& slot = units.slots[s];
        // The counter moves only for slots with entries, because the second test is not reached
        // for an empty one. With 2, 0 and 1 entries in three slots, instance 1 means the third
        // slot.
        if (slot.noOfEntries == 0 || n++ != instance)
            continue;
        const ConnectedUnitsEntry& first = slot.entries[0];
        CString main;
        main.Format("%s 0", GetDX_Name(m_pApp->GetCabinetType(kMainCabinet, CString())).GetString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        const CString radio = CPRI_RadioName(first.instance);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // In a chain's first entry outPort is the port on the main unit and inPort the one on the
        // radio.
        AppendConnection(names, codes, main, g_portCodeTypeConvTableObj.ID_ToText(152, first.outPort, 0),
                         first.outPort, radio, RE_PortText(first.inPort), first.inPort);
        VELK_RETURN();
    }
    VELK_RETURN();
}

// Describes a link between two neighbouring radios of a chain. `instance` runs on through all
// slots: with 3 radios in the first and 2 in the second, links 0 and 1 lie in the first slot and
// link 2 in the second.
void CConfigObj::GetRUS_RUS_CPRI_PortNames(FuncType funcType, int instance, CStringArray& names,
                                           CStringArray& codes)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetRUS_RUS_CPRI_PortNames()");
    (void)funcType;
    ConnectedUnits units;
    if (!ReadCPRI_Links(units))
        VELK_FAILURE_RETURN();
    int n = 0;
    for (BYTE s = 0; s < units.noOfSlots; ++s)
    {
        const ConnectedUnitsSlot& slot = units.slots[s];
        // Starts at 1 because entry 0 is fed by the main unit, and that link belongs to
        // GetDUG_RUS_PortNames.
        for (BYTE k = 1; k < slot.noOfEntries; ++k)
        {
            if (n++ != instance)
                continue;
            const ConnectedUnitsEntry& from = slot.entries[k - 1];
            const ConnectedUnitsEntry& to = slot.entries[k];
            const CString fromName = CPRI_RadioName(from.instance);
            // The second name is not looked up once the first has failed, so one test below covers
            // both.
            const CString toName = facade::NoErrorPending() ? CPRI_RadioName(to.instance) : CString();
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // Both ports are taken from the later entry, since an entry describes the link that
            // feeds it: outPort on the unit before it, inPort on its own.
            AppendConnection(names, codes, fromName, RE_PortText(to.outPort), to.outPort, toName,
                             RE_PortText(to.inPort), to.inPort);
            VELK_RETURN();
        }
    }
    VELK_RETURN();
}

namespace
{

// One table entry: the DBB types that share a layout, and the layout itself.
struct PortRows
{
    std::initializer_list<int> dbbTypes;
    // Cells and rows that an entry does not list are zero, which stands for no port.
    BYTE rows[6][6];
};

// The main unit's data ports by DBB type: per row the port codes of the radios on one data port.
const PortRows kPortConfigs[] = {
    {{1, 6, 17, 27}, {{206, 209}, {207, 210}, {208, 211}}},
    {{2, 7, 16, 26}, {{206}, {207}, {208}, {209}, {210}, {211}}},
    {{3, 18, 28}, {{206, 207, 208}, {209, 210, 211}}},
    {{4, 19, 29}, {{206, 207, 208, 209}, {210, 211}}},
    {{30}, {{206, 208}, {207, 209}}},
};

// The cascades by DBB type: per entry the port feeding each sector, 0 none.
const PortRows kCascadeConfigs[] = {
    {{9, 20, 31}, {{206, 207, 207, 207, 207, 207}}},
    {{10, 21, 32}, {{206, 207, 207, 0, 0, 0}, {0, 0, 0, 207, 207, 207}}},
    {{11, 22, 33}, {{206, 207, 0, 0, 0, 0}, {0, 0, 207, 207, 0, 0}, {0, 0, 0, 0, 208, 207}}},
    {{12}, {{206, 0, 0, 207, 0, 0}, {0, 207, 0, 0, 207, 0}, {0, 0, 208, 0, 0, 207}}},
};

// Copies the layout of the first entry that lists the DBB type. Width is the caller's row length:
// 4 is enough for the data ports, whose longest row has four codes, while the cascades need all 6.
// For an unknown type `rows` is left untouched.
template <int Width, std::size_t N>
void CopyPortRows(const PortRows (&table)[N], int dbbType, BYTE (&rows)[6][Width])
{
    for (const PortRows& entry : table)
        for (const int type : entry.dbbTypes)
            if (type == dbbType)
            {
                // All six rows are written, so unused ones become zero. Type 1 gives {206, 209, 0,
                // 0}, {207, 210, 0, 0}, {208, 211, 0, 0} and three rows of zeros.
                for (int r = 0; r < 6; ++r)
                    std::memcpy(rows[r], entry.rows[r], Width);
                return;
            }
    // One line for the call, however many rows it was asked for.
    CString text;
    text.Format("Unknown DBB type (%d)", dbbType);
    VELK_TRACE_MSG(text.GetString());
}

} // namespace

// An unknown DBB type is only traced and leaves `rows` as it was, so the caller should clear the
// array beforehand. The same holds for GetPortCascConfig.
void CConfigObj::GetPortConfig(int dbbType, BYTE (&rows)[6][4])
{
    CopyPortRows<4>(kPortConfigs, dbbType, rows);
}

// The column is the sector. For type 10 the first row feeds sectors 0 to 2 with 206, 207, 207 and
// the second feeds sectors 3 to 5 with 207.
void CConfigObj::GetPortCascConfig(int dbbType, BYTE (&rows)[6][6])
{
    CopyPortRows<6>(kCascadeConfigs, dbbType, rows);
}

// Tells whether a unit is expected in the cabinet or merely prepared for. Anything that cannot be
// determined, from an unlisted type to a failed read, counts as prepared.
int CConfigObj::GetDefaultObjectState(const FuncId& unit, int noOfSCUs)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetDefaultObjectState()");
    if (m_pApp == nullptr)
        VELK_RETURN(fsPrepared);
    const int instance = int(unit.instance);
    switch (int(unit.funcType))
    {
    case 5: // PSU
        VELK_RETURN(instance <= 1 ? fsExpected : fsPrepared);
    case 12: // FAN
    {
        // The fan list below has eight entries, so a higher instance must not reach the indexing.
        if (instance > 7)
            VELK_RETURN(fsPrepared);
        BYTE profile = 0;
        CString identifier;
        if (m_pApp->GetCabinetParameters_26_0(BYTE(0), profile, identifier, CString()) != srOK ||
            !facade::NoErrorPending())
            VELK_FAILURE_RETURN(fsPrepared);
        // Stays 0 for IDBs before 46:0, where the regulation system is not read at all.
        int regulation = 0;
        if (m_pApp->GetStructRev() >= StructRev(oms_kolm_struct_rev_46_0) &&
            (m_pApp->GetKolm_ClimateRegulationSystem(regulation) != srOK || !facade::NoErrorPending()))
            VELK_FAILURE_RETURN(fsPrepared);
        FuncStateType fans[8] = {};
        // The state of a fan depends on cabinet type, climate profile and regulation system
        // together, so the whole list is worked out and one entry taken.
        GetFanGroupList(fans, m_cabinetType, ClimateProfile(profile),
                        Kolm_ClimateRegulationSystem(regulation));
        VELK_RETURN(int(fans[instance]));
    }
    case 102: // CabinetSub
    case 145: // SHU
        VELK_RETURN(fsExpected);
    case 142: // SCU
        // A negative count makes every SCU prepared, unlike a count of 0.
        if (noOfSCUs < 0)
            VELK_RETURN(fsPrepared);
        // At least one SCU is expected: a count of 0 still expects SCU 0, and a count of 3 expects
        // 0 to 2.
        VELK_RETURN(instance < std::max(noOfSCUs, 1) ? fsExpected : fsPrepared);
    case 144: // PDU
        VELK_RETURN(instance == 0 ? fsExpected : fsPrepared);
    default:
        VELK_RETURN(fsPrepared);
    }
}

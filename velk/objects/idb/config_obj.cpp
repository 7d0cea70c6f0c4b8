/*
 * Answers questions about the cabinet model and its radios by combining fixed tables over the
 * cabinet type with reads through the facade pointer m_pApp. The CPRI cable texts are built in
 * layers: the links are read and their counts bounded, one cable is picked by its running number,
 * and each radio on it is named from its configured name reduced to a family. The radio group
 * questions read the REG configuration anew on each call, so nothing is cached here. Facade errors
 * stay pending rather than being turned into texts, so callers must look at NoErrorPending before
 * they use a returned name.
 */
#include "config_obj.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include <algorithm>
#include <iterator>

CConfigObj::CConfigObj(const CabinetType& cabinetType)
    : TOperTable("Configuration", -1, -1, Velk_ObjectType(-1)), m_cabinetType(cabinetType)
{
}

CString CConfigObj::GetDX_Name(CabinetType cabinetType)
{
    // The family is asked first, so a type of family 1 answers "DUG" whatever the switch below
    // would say for its number.
    if (GetKolm_Family(cabinetType) == 1)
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

// Walks the groups in stored order and stops at the first unit that matches both the type 151 and
// the instance, so a radio listed in two groups belongs to the lower one. A failed read gives the
// same -1 as a radio in no group.
int CConfigObj::GetREGIndex(BYTE reInstance)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetREGIndex()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(-1);
    // IDBs before 35:0 have no REG configuration.
    if (m_pApp->GetStructRev() < oms_kolm_struct_rev_35_0)
        VELK_RETURN(-1);
    REG_ConfigurationType reg;
    if (m_pApp->getKolm_REG_Configuration(reg) != srOK)
        VELK_RETURN(-1);
    // The counts come from the stored record, so they are cut to the size of the arrays before
    // they bound a loop; a larger stored count would read past the end.
    const DWORD groups = std::min<DWORD>(reg.noOfGroups, DWORD(std::size(reg.groups)));
    for (DWORD g = 0; g < groups; ++g)
    {
        const REG_ConfigurationGroup& group = reg.groups[g];
        const DWORD units = std::min<DWORD>(group.noOfUnits, DWORD(std::size(group.units)));
        for (DWORD u = 0; u < units; ++u)
            if (group.units[u].funcType == FuncType(151) && group.units[u].instance == reInstance)
                VELK_RETURN(int(g));
    }
    VELK_RETURN(-1);
}

// The counterpart of GetREGIndex: it goes from the group to its first unit of type 151. Units of
// other types may stand before that one and are passed over.
int CConfigObj::GetFirstREinREG(int regIndex)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetFirstREinREG()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(-1);
    if (regIndex < 0 || m_pApp->GetStructRev() < oms_kolm_struct_rev_35_0)
        VELK_RETURN(-1);
    REG_ConfigurationType reg;
    if (m_pApp->getKolm_REG_Configuration(reg) != srOK)
        VELK_RETURN(-1);
    const DWORD groups = std::min<DWORD>(reg.noOfGroups, DWORD(std::size(reg.groups)));
    // The cast to DWORD is sound only because negative indexes have already returned above. The
    // comparison uses the bounded count, so it also keeps the index inside the array.
    if (DWORD(regIndex) >= groups)
        VELK_RETURN(-1);
    const REG_ConfigurationGroup& group = reg.groups[regIndex];
    const DWORD units = std::min<DWORD>(group.noOfUnits, DWORD(std::size(group.units)));
    for (DWORD u = 0; u < units; ++u)
        if (group.units[u].funcType == FuncType(151))
            VELK_RETURN(int(group.units[u].instance));
    VELK_RETURN(-1);
}

// The name is emptied before anything can fail, so an early return never leaves the caller's old
// text. The facade's result is not handed on; callers learn of a raised error through
// NoErrorPending.
void CConfigObj::GetRE_Name(CString& name, int reNumber)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetRE_Name()");
    name.Empty();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    m_pApp->GetRU_Name(FuncType(151), reNumber, name, BYTE(-1), CString());
    VELK_RETURN();
}

CString CConfigObj::GetTRX_Name(CabinetType cabinetType)
{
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
    case 50:
    case 54:
    case 55:
    case 58:
    case 60:
    case 62:
        return "RUG";
    case 51:
    case 57:
    case 63:
        // The name is taken from entry 3 of the radio unit table, the same entry GetRU_TypeName
        // and CPRI_RadioName use, so the texts agree wherever the radio is named.
        return g_radioUnitTypeConvTableObj.ID_ToText(3, CT_PLAIN_LOOKUP);
    default:
        return "TRU";
    }
}

// Passes the question to the facade except for FuncType 1 towards FuncType 104, where names and
// codes are built here. In that case the texts list is left as the caller gave it.
ServiceResult CConfigObj::GetPortNames(FuncType funcType, int instance, BYTE way, FuncType elementType,
                                       int elementInstance, CStringArray& names, CStringArray& codes,
                                       CStringArray& texts)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetPortNames()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    if (funcType != FuncType(1) || elementType != FuncType(104))
        VELK_RETURN(
            m_pApp->GetPortNames(funcType, instance, way, elementType, elementInstance, names, codes, texts));
    // A TRU towards the unit of FuncType 104 has one RX port, chosen by the TRU.
    names.RemoveAll();
    codes.RemoveAll();
    // By default an odd instance takes the second port: instance 3 gives "RX2" with code 45,
    // instance 4 gives "RX1" with code 44. Cabinet type 12 replaces this choice below.
    bool second = instance % 2 == 1;
    if (m_pApp->GetCabinetType(0, CString()) == CabinetType(12))
    {
        // Instances 0 to 3 belong to unit 0 of FuncType 98, 4 to 7 to unit 1 and the rest to unit
        // 2; instance 5 therefore asks for the ports towards unit 1.
        const int splitter = instance <= 3 ? 0 : instance <= 7 ? 1 : 2;
        CStringArray found, foundCodes, foundTexts;
        const ServiceResult result = m_pApp->GetPortNames(funcType, instance, way, FuncType(98), splitter,
                                                          found, foundCodes, foundTexts);
        // On failure the caller's names and codes are already empty, so no entries of an earlier
        // call remain.
        if (result != srOK || !facade::NoErrorPending())
            VELK_RETURN(result);
        // Only a first port named exactly "RXBP1" selects "RX1"; an empty answer counts as the
        // second port.
        second = found.GetSize() == 0 || found[0] != "RXBP1";
    }
    for (int n = 0; n < 2; ++n)
    {
        names.Add(second ? "RX2" : "RX1");
        codes.Add(second ? "45" : "44");
    }
    VELK_RETURN(srOK);
}

namespace
{

CString FirstWordOf(const CString& text)
{
    const int blank = text.Find(' ');
    return blank < 0 ? text : text.Left(blank);
}

} // namespace

// Looks for a known family inside the configured name and returns the family alone. A name that
// contains none of them comes back whole, only trimmed.
CString CConfigObj::GetRU_TypeName(int reInstance)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetRU_TypeName()");
    CObjectManager* manager = CObjectManager::Get();
    if (manager == nullptr || reInstance < 0 || reInstance >= manager->GetNoOfRU(FuncType(151)))
        VELK_RETURN(CString(" "));
    CString name;
    GetRE_Name(name, reInstance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString(" "));
    name.Trim();
    const CString remote = g_radioUnitTypeConvTableObj.ID_ToText(3, CT_PLAIN_LOOKUP);
    const CString integrated = FirstWordOf(g_reTypeConvTableObj.ID_ToText(6, CT_PLAIN_LOOKUP));
    // The order decides when a name contains more than one family, since the first hit wins. An
    // empty table text is skipped so that it can never be returned as the family.
    for (const CString& family : {remote, CString("RUS"), integrated, CString("TRU"), CString("RRU")})
        if (!family.IsEmpty() && name.Find(family) >= 0)
            VELK_RETURN(family);
    VELK_RETURN(name);
}

// Turns the family into the cable text's wording and appends the instance: family "RRU" with
// instance 3 becomes "Radio 3".
CString CConfigObj::CPRI_RadioName(int reInstance)
{
    VELK_TRACE_FUNCTION("CConfigObj::CPRI_RadioName()");
    CString name = GetRU_TypeName(reInstance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(name);
    if (name == "RRU")
        name = "Radio";
    const CString integrated = FirstWordOf(g_reTypeConvTableObj.ID_ToText(6, CT_PLAIN_LOOKUP));
    CObjectManager* manager = CObjectManager::Get();
    const bool groups = manager != nullptr && m_pApp->GetStructRev() >= StructRev(180) &&
                        manager->GetNoOfRU(FuncType(158)) > 0;
    // Without units of FuncType 158, or with a structure before 180, a radio of the integrated
    // family is shown under the remote family's name.
    if (!groups && !integrated.IsEmpty() && name.Find(integrated) >= 0)
        name = g_radioUnitTypeConvTableObj.ID_ToText(3, CT_PLAIN_LOOKUP);
    CString text;
    text.Format("%s %u", name.GetString(), unsigned(reInstance));
    VELK_RETURN(text);
}

bool CConfigObj::ReadCPRI_Links(ConnectedUnits& units)
{
    VELK_TRACE_FUNCTION("CConfigObj::ReadCPRI_Links()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ServiceResult result = m_pApp->Kolm_GetConnectedUnits(FuncType(152), 0, units);
    if (!facade::NoErrorPending() || result != srOK)
        VELK_FAILURE_RETURN(false);
    units.noOfSlots = std::min<BYTE>(units.noOfSlots, BYTE(std::size(units.slots)));
    // The loop covers the whole slot array and not only the slots in use, so each entry count in
    // the record is bounded whichever slot a caller reads.
    for (ConnectedUnitsSlot& slot : units.slots)
        slot.noOfEntries = std::min<BYTE>(slot.noOfEntries, BYTE(std::size(slot.entries)));
    VELK_RETURN(true);
}

namespace
{

CString RE_PortText(int port)
{
    // Port codes start at 206 where the table's ids start at 0, so port 207 is looked up as id 1.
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

// The instance numbers only the slots that hold a radio: with entry counts 2, 0 and 1, instance 1
// is the third slot. The lists are appended to, not emptied, and stay unchanged when there is no
// such cable.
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
        // The order of the two conditions matters: an empty slot ends the test before n is
        // advanced and so uses up no number.
        if (slot.noOfEntries == 0 || n++ != instance)
            continue;
        const ConnectedUnitsEntry& first = slot.entries[0];
        CString main;
        main.Format("%s 0", GetDX_Name(m_pApp->GetCabinetType(0, CString())).GetString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        const CString radio = CPRI_RadioName(first.instance);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        AppendConnection(names, codes, main, g_portCodeTypeConvTableObj.ID_ToText(152, first.outPort, 0),
                         first.outPort, radio, RE_PortText(first.inPort), first.inPort);
        VELK_RETURN();
    }
    VELK_RETURN();
}

// Numbers the cables between neighbouring radios through all slots: with slots of 3 and 2 entries,
// cables 0 and 1 lie in the first slot and cable 2 in the second. A slot with a single radio has
// no such cable.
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
        for (BYTE k = 1; k < slot.noOfEntries; ++k)
        {
            if (n++ != instance)
                continue;
            const ConnectedUnitsEntry& from = slot.entries[k - 1];
            const ConnectedUnitsEntry& to = slot.entries[k];
            const CString fromName = CPRI_RadioName(from.instance);
            // The second name is asked for only while no error is pending, so the first error is
            // the one the caller sees.
            const CString toName = facade::NoErrorPending() ? CPRI_RadioName(to.instance) : CString();
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // Both ports come from the later entry of the pair: its outPort is the port on the
            // radio before it, its inPort the port on itself.
            AppendConnection(names, codes, fromName, RE_PortText(to.outPort), to.outPort, toName,
                             RE_PortText(to.inPort), to.inPort);
            VELK_RETURN();
        }
    }
    VELK_RETURN();
}

ServiceResult CConfigObj::GetDependencyWay(FuncType funcType, int instance, BYTE wayId,
                                           CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetDependencyWay()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pApp->GetDependencyWay(funcType, unsigned(instance), wayId, units);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CConfigObj::GetLogicalId(FuncType funcType, int instance, CString& logicalId)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetLogicalId()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pApp->GetLogicalId(funcType, instance, logicalId, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

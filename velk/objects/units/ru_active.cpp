// The active unit base: names from the unit type and cabinet model, the inventory text, and the
// reset of a support-system unit.
#include "ru_active.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

// The unit type picks the source of the name: cabinet model for ftTRX and ftRUS, REG configuration
// for ftREG, logical id for the rest. A read that fails leaves its text as it was, so a unit can
// exist with an empty name.
CRU_ActiveObj::CRU_ActiveObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                             Velk_ObjectType velkObjectType)
    : TOperTable(typeText, instance, funcType, monObjectKind, velkObjectType)
{
    // Naming the unit fails in nothing of its own; the facade reads it makes keep their frames.
    VELK_TRACE_LOOKUP("CRU_ActiveObj::CRU_ActiveObj()");
    // Without the facade no name can be asked for; m_displayName stays empty and GetName() hands
    // that out.
    if (m_pApp == nullptr)
        VELK_RETURN();
    if (funcType == ftTRX || funcType == ftRUS)
        NameRadioUnit(funcType, instance);
    else if (funcType == ftREG)
        NameREG(instance);
    else
        NameFromLogicalId(funcType, instance);
    VELK_RETURN();
}

// The order of the tests decides the name: the cabinet lists come before the family, so a listed
// cabinet keeps its fixed word whatever its family. "TRU" is what remains when no test fits.
void CRU_ActiveObj::NameRadioUnit(FuncType funcType, int instance)
{
    const CabinetType cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
    // The instance limit belongs to the test: in these cabinets instance 2 becomes "RRU 2", while
    // instance 3 goes on to the tests below and may end as "TRU 3".
    if (IsIn(kRruCabinets, cabinetType) && instance < 3)
        m_displayName.Format("RRU %d", instance);
    else if (IsIn(kSharedSectorCabinets, cabinetType))
        m_displayName.Format("DRU %d", instance);
    else if (cabinetType == ctHodu)
        m_displayName.Format("Kolm Hodu %d", instance);
    else if (GetKolm_Family(cabinetType) == kfNewerSeries)
    {
        if (IsDUGwithRUG(cabinetType))
            m_displayName.Format("RUG %d", instance);
        else
        {
            CString name;
            m_pApp->GetRU_Name(funcType, instance, name, BYTE(-1), CString());
            // The blanks around the station's name go first, so that the conversion to the market
            // name gets the bare text.
            name.Trim();
            name = Convert_ruName_to_marketName(name);
            CObjectManager* const manager = CObjectManager::Get();
            CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
            // From structure revision 180 the number shown is the RE sequence number. With an
            // older IDB, or with no manager or IDB object to ask, the instance itself is shown.
            const bool numbered = idb != nullptr && idb->GetStructRev() >= 180;
            const int number = numbered ? m_pApp->GetRESequenceNumber(instance) : instance;
            m_displayName.Format("%s  %d", name.GetString(), number);
        }
    }
    else
        m_displayName.Format("TRU %d", instance);
    m_objectGroup = "DMRU";
}

// A REG takes the name of the first radio unit in its group. The object group is set ahead of the
// early returns, so a REG whose configuration can't be read is still grouped, with an empty name.
void CRU_ActiveObj::NameREG(int instance)
{
    m_objectGroup = "DMRU";
    // IDBs before 35:0 hold no REG configuration: the station library refuses the read with a raise.
    if (m_pApp->GetStructRev() < oms_kolm_struct_rev_35_0 || !facade::NoErrorPending())
        return;
    REG_ConfigurationType reg;
    if (m_pApp->getKolm_REG_Configuration(reg) != srOK || !facade::NoErrorPending())
        return;
    // The record holds six groups; one past them, or past those the station filled, names no unit.
    if (instance < 0 || instance >= static_cast<int>(std::size(reg.groups)) ||
        static_cast<DWORD>(instance) >= reg.noOfGroups)
        return;
    const REG_ConfigurationGroup& group = reg.groups[instance];
    // The member count comes from the record, so it is cut to the size of the array before it
    // bounds the loop.
    const DWORD members = std::min<DWORD>(group.noOfUnits, std::size(group.units));
    for (DWORD m = 0; m < members; ++m)
    {
        if (group.units[m].funcType != ftRUS)
            continue;
        const int unit = group.units[m].instance;
        CString name;
        m_pApp->GetRU_Name(ftRUS, unit, name, BYTE(-1), CString());
        name.Trim();
        m_displayName.Format("%s  %d", name.GetString(), m_pApp->GetRESequenceNumber(unit));
        // The first ftRUS member settles the name; further radio units in the group are not looked
        // at.
        return;
    }
}

void CRU_ActiveObj::NameFromLogicalId(FuncType funcType, int instance)
{
    CString logicalId;
    if (m_pApp->GetLogicalId(funcType, instance, logicalId, CString()) == srOK && facade::NoErrorPending())
    {
        // The word is searched anywhere in the id, but the cabinet name is taken by position, four
        // characters from index 4: "CAB_ABCD" gives "Kolm ABCD 0".
        if (logicalId.Find("CAB") >= 0)
            m_displayName = "Kolm " + logicalId.Mid(4, 4) + " 0";
        else if (logicalId.Find("SUP") >= 0)
            m_displayName = "Kolm Lafe 0";
        else
            m_displayName = logicalId;
    }
    // The group is a read of its own: when the station refuses the logical id, the group is still
    // asked for.
    CString group;
    if (m_pApp->GetRU_Group(funcType, instance, group) == srOK && facade::NoErrorPending())
        m_objectGroup = group;
}

// The changes are made to the caller's copy at each call. m_displayName keeps its plain form, so
// the prefix can't pile up and follows the unit's present functions.
void CRU_ActiveObj::GetName(CString& name)
{
    name = m_displayName;
    if (name.Left(3) == "TRU")
    {
        CArray<FuncId, FuncId> transceivers;
        GetFuncIdList(transceivers, ftTRX);
        // Exactly two transceiver functions make a double unit: "TRU 3" is shown as "dTRU 3". One,
        // or more than two, leaves the name alone.
        if (transceivers.GetSize() == 2)
            name = "d" + name;
    }
    else if (name.Left(3) == "SUP")
    {
        // What follows the word is kept together with its blank: "SUP 1" has the blank at 3 and
        // becomes "Kolm Lafe 1". A name without a blank becomes just "Kolm Lafe".
        const int blank = name.Find(' ');
        name = "Kolm Lafe" + (blank >= 0 ? name.Mid(blank) : CString());
    }
}

void CRU_ActiveObj::GetInfo(CString& info)
{
    CRU_Obj::GetInfo(info);
    GetInventoryInfo(info);
}

void CRU_ActiveObj::GetInventoryInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CRU_ActiveObj::GetInventoryInfo()");
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
    // The first function stands for the whole unit: its hardware record is the one shown, however
    // many functions the unit has.
    const FuncId first = m_funcIdList[0];
    CString productNo, revision, serialNo, comment, type;
    m_pApp->GetHW_Info(first.funcType, first.instance, productNo, revision, serialNo, comment, type);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (IsIn(kBfuPuCabinets, cabinetType) && type.Find("BFU") >= 0)
        type = "BFU_pu      ";
    // For this function in these two cabinets the texts read above are dropped, but the lines are
    // still appended, from empty texts.
    if ((cabinetType == ctDoka || cabinetType == ctDokaV2) && first.funcType == ftCABINET_SUB)
    {
        productNo.Empty();
        revision.Empty();
        serialNo.Empty();
        comment.Empty();
        type.Empty();
    }
    // The type text is handed over here, whereas CRU_PassiveObj passes a null pointer in its
    // place.
    if (!AppendHW_Lines(info, &type, productNo, serialNo, revision, comment))
        VELK_FAILURE_RETURN();
    if (GetVelk_ObjectType() != votECM)
        GetPositionInfo(info);
    VELK_RETURN();
}

bool CRU_ActiveObj::ReadsThrough(CBaseObject& object, FuncType funcType, const CArray<FuncId, FuncId>& units)
{
    // Both the type read and the list entry must equal funcType, so entries of another type in a
    // mixed list, such as a unit's full function list, match nothing.
    const auto named = [&](FuncType type, int instance)
    {
        for (INT_PTR u = 0; u < units.GetSize(); ++u)
            if (type == funcType && units[u].funcType == funcType && units[u].instance == instance)
                return true;
        return false;
    };
    CArray<StatusParamStruct*>& params = object.GetStatusParams();
    for (INT_PTR i = 0; i < params.GetSize(); ++i)
        if (params[i]->kind == 2 && named(params[i]->funcType, params[i]->ruInstance))
            return true;
    CArray<Quil_MonitorStruct*>& monitors = object.GetQuil_MonitorList();
    for (INT_PTR i = 0; i < monitors.GetSize(); ++i)
    {
        for (INT_PTR n = 0; n < monitors[i]->names.GetSize(); ++n)
        {
            // Set to -1 before each lookup, so that a result from the previous name can't be taken
            // for this one when the table places the monitor on no unit.
            FuncType unitType = FuncType(-1);
            int unitInstance = -1;
            g_monitorObjectTable.GetRUs(*monitors[i]->names[n], object.GetVelk_ObjectType(),
                                        object.GetIndex(), unitType, unitInstance);
            if (named(unitType, unitInstance))
                return true;
        }
    }
    return false;
}

void CRU_ActiveObj::StopMonitorsReadingThrough(FuncType funcType, const CArray<FuncId, FuncId>& units)
{
    // A copy: stopping an object's monitors takes it off the manager's list.
    CArray<CBaseObject*> started;
    CObjectManager* const manager = CObjectManager::Get();
    if (manager != nullptr && manager->GetMonitorObjects() != nullptr)
    {
        const CArray<MonitorObjStruct*>& list = *manager->GetMonitorObjects();
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            started.Add(list[i]->object);
    }
    // This object is skipped because the callers stop its own monitors in a separate step
    // afterwards. The first argument, true, leaves the software-revision monitors running.
    for (INT_PTR i = 0; i < started.GetSize(); ++i)
        if (started[i] != this && started[i] != nullptr && ReadsThrough(*started[i], funcType, units))
            started[i]->StopAllMonitors(true, false, false);
}

ServiceResult CRU_ActiveObj::ResetSupportSystemUnit()
{
    VELK_TRACE_FUNCTION("CRU_ActiveObj::ResetSupportSystemUnit()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    CArray<FuncId, FuncId> served;
    // The unit is listed as an ECU function under its own index, the form in which other objects'
    // parameters and monitors name it.
    served.Add(FuncId{ftECU, static_cast<BYTE>(m_index)});
    StopMonitorsReadingThrough(ftECU, served);
    StopAllMonitors(true, false, false);
    // The reset goes to the type the object itself reports. If that read raises an error, the
    // method leaves with srError and no reset is sent, though the monitors are already stopped.
    const FuncType funcType = GetFuncType();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    const ServiceResult result = m_pApp->ResetSupportSystemUnit(FuncId{funcType, static_cast<BYTE>(m_index)});
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

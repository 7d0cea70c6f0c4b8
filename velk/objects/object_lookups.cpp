// The object manager's lookups: the FuncType lookup with its fallbacks, the typed getters, the
// objects by index, the collectors that fill a caller's array and the searches over all objects.
#include "object_manager.h"

#include "velk/objects/config/config_obj.h"
#include "idb/idb_obj.h"
#include "object_call.h"
#include "station/managed_objects.h"
#include "station/site_objects.h"
#include "station/station_objects.h"
#include "units/radio_objects.h"
#include "units/unit_classes.h"

namespace
{

constexpr FuncType Ft(int funcType)
{
    return static_cast<FuncType>(funcType);
}

// The existing object of a list whose GetIndex is n.
template <class T> T* FindByIndex(const CArray<T*>* list, int n)
{
    for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i)
        if (T* const object = list->GetAt(i); object != nullptr && object->GetIndex() == n)
            return object;
    return nullptr;
}

template <class T> void AppendExisting(const CArray<T*>* list, CArray<CBaseObject*>& out)
{
    for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i)
        if (list->GetAt(i) != nullptr)
            out.Add(list->GetAt(i));
}

void AppendIfAny(CBaseObject* object, CArray<CBaseObject*>& out)
{
    if (object != nullptr)
        out.Add(object);
}

} // namespace

ObjectArray* CObjectManager::GetObjectArray(FuncType funcType) const
{
    return m_pFuncTypeMap != nullptr ? m_pFuncTypeMap->Lookup(funcType) : nullptr;
}

int CObjectManager::GetNoOfRU(FuncType funcType) const
{
    const ObjectArray* const list = GetObjectArray(funcType);
    return list != nullptr ? static_cast<int>(list->GetSize()) : 0;
}

int CObjectManager::GetNoOfTRUs() const
{
    const int trus = GetNoOfRU(ftTRX);
    return trus >= 1 ? trus : GetNoOfRU(ftRUS);
}

CRU_Obj* CObjectManager::GetRU_Obj(FuncType funcType, int instance)
{
    // Asked for every unit a build or a view wires up; it fails in nothing of its own, and the facade
    // reads it makes keep their frames.
    VELK_TRACE_LOOKUP("CObjectManager::GetRU_Obj()");
    if (m_pFuncTypeMap == nullptr || m_pApp == nullptr)
        VELK_RETURN(nullptr);
    ObjectArray* list = GetObjectArray(funcType);
    // What the facade answers is taken as it comes: its errors are not looked at here. The main unit's
    // RU type and the revision are asked only where they decide (a cable list looks up every cable's
    // ends here).
    BYTE ruType = 0;
    if (list == nullptr || funcType == ftMCTR)
        m_pApp->GetRU_Type(ftDX, 0, ruType, "");
    const StructRev revision =
        funcType == ftMCTR && ruType == rutDUG_Zuna ? m_pApp->GetStructRev() : StructRev(0);
    if (list == nullptr)
    {
        if (ruType == rutDUG_Zuna)
        {
            if (funcType == ftTRX || funcType == ftECU)
            {
                list = GetObjectArray(ftDX);
                instance = 0;
            }
            else if (funcType == ftMCTR)
                list = GetObjectArray(ftRUS);
        }
        else if (funcType == ftECU)
            list = GetObjectArray(ftDX);
        else if (funcType == ftHCOMB)
            list = GetObjectArray(ftTRX);
    }
    if (revision > 176 && funcType == ftMCTR && ruType == rutDUG_Zuna && instance >= 0 && instance < 12)
    {
        Kolm_MCTR_ReMCPARelation relation;
        // Only the entries the count covers are filled.
        if (m_pApp->GetMCTR_ReMCPARelation(relation) == srOK && relation.number >= 1 &&
            relation.number <= 12 && instance < static_cast<int>(relation.number))
            instance = static_cast<int>(relation.entry[instance].reInstance);
    }
    VELK_RETURN(FindByIndex<CRU_Obj>(list, instance));
}

void CObjectManager::GetRU_Objs(FuncType funcType, CArray<CBaseObject*>& out, int filter)
{
    const ObjectArray* const list = GetObjectArray(funcType);
    for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i)
    {
        CRU_Obj* const object = list->GetAt(i);
        if (object == nullptr || (filter == 3 && !object->IsExpected()) ||
            (filter == 2 && object->IsExpected()))
            continue;
        out.Add(object);
    }
}

// ---- Typed getters ----

CDXU_Obj* CObjectManager::GetDXU_Obj()
{
    return Typed<CDXU_Obj>(ftDX, 0);
}
CTRU_Obj* CObjectManager::GetTRU_Obj(int n)
{
    return Typed<CTRU_Obj>(GetNoOfRU(ftRUS) >= 1 ? ftRUS : ftTRX, n);
}
CECU_Obj* CObjectManager::GetECU_Obj(int n)
{
    return Typed<CECU_Obj>(ftECU, n);
}
CCDU_Obj* CObjectManager::GetCDU_Obj(int n)
{
    return Typed<CCDU_Obj>(ftCDU, n);
}
CPSU_Obj* CObjectManager::GetPSU_Obj(int n)
{
    return Typed<CPSU_Obj>(ftPSU, n);
}
CBFU_Obj* CObjectManager::GetBFU_Obj(int n)
{
    return Typed<CBFU_Obj>(ftBFU, n);
}
CCabinetObj* CObjectManager::GetCabinetObj(int n)
{
    return Typed<CCabinetObj>(ftCABINET, n);
}
CFAN_Obj* CObjectManager::GetFAN_Obj(int n)
{
    return Typed<CFAN_Obj>(ftFAN, n);
}
CBatteryObj* CObjectManager::GetBatteryObj(int n)
{
    return Typed<CBatteryObj>(ftBATTERY, n);
}
CALNA_A_Obj* CObjectManager::GetALNA_A_Obj(int n)
{
    return Typed<CALNA_A_Obj>(ftALNA_A, n);
}
CALNA_B_Obj* CObjectManager::GetALNA_B_Obj(int n)
{
    return Typed<CALNA_B_Obj>(ftALNA_B, n);
}
CBDM_Obj* CObjectManager::GetBDM_Obj(int n)
{
    return Typed<CBDM_Obj>(ftBDM, n);
}
CAntennaObj* CObjectManager::GetAntennaObj(int n)
{
    return Typed<CAntennaObj>(ftANTENNA, n);
}
CDU_Obj* CObjectManager::GetDU_Obj(int n)
{
    return Typed<CDU_Obj>(ftDU, n);
}
CFU_Obj* CObjectManager::GetFU_Obj(int n)
{
    return Typed<CFU_Obj>(ftFU, n);
}
CCU_Obj* CObjectManager::GetCU_Obj(int n)
{
    return Typed<CCU_Obj>(ftCU, n);
}
CCXU_Obj* CObjectManager::GetCXU_Obj(int n)
{
    return Typed<CCXU_Obj>(ftCXU, n);
}
CFCU_Obj* CObjectManager::GetFCU_Obj(int n)
{
    return Typed<CFCU_Obj>(ftFCU, n);
}
CTMA_CM_Obj* CObjectManager::GetTMA_CM_Obj(int n)
{
    return Typed<CTMA_CM_Obj>(ftTMA_CM, n);
}
CCabinetSub_Obj* CObjectManager::GetCabinetSub_Obj(int n)
{
    return Typed<CCabinetSub_Obj>(ftCABINET_SUB, n);
}
CSplitterObj* CObjectManager::GetSplitterObj(int n)
{
    return Typed<CSplitterObj>(ftSplitter, n);
}
CSCU_Obj* CObjectManager::GetSCU_Obj(int n)
{
    return Typed<CSCU_Obj>(ftSCU, n);
}
CSAU_Obj* CObjectManager::GetSAU_Obj(int n)
{
    return Typed<CSAU_Obj>(ftSAU, n);
}
CPDU_Obj* CObjectManager::GetPDU_Obj(int n)
{
    return Typed<CPDU_Obj>(ftPDU, n);
}
CRUS_Obj* CObjectManager::GetRUS_Obj(int n)
{
    return Typed<CRUS_Obj>(ftRUS, n);
}
CREG_Obj* CObjectManager::GetREG_Obj(int n)
{
    return Typed<CREG_Obj>(ftREG, n);
}
CSU_Obj* CObjectManager::GetSU_Obj(int n)
{
    return Typed<CSU_Obj>(ftSU, n);
}

// ---- Objects by index ----

CAntennaSystemObj* CObjectManager::GetAntennaSystemObj(int n)
{
    return FindByIndex(m_pAntennaSystemObjs, n);
}
CExternalNodeObj* CObjectManager::GetExternalNodeObj(int n)
{
    return FindByIndex(m_pExternalNodeObjs, n);
}
CKolm_MicroObj* CObjectManager::GetKolm_MicroObj(int n)
{
    return FindByIndex(m_pAllMicroKolm_Obj, n);
}
CSOTRXC_Obj* CObjectManager::GetSOTRXC_Obj(int n)
{
    return FindByIndex(m_pSOTRXC_Objs, n);
}
CAOTX_Obj* CObjectManager::GetAOTX_Obj(int n)
{
    return FindByIndex(m_pAOTX_Objs, n);
}
CAORX_Obj* CObjectManager::GetAORX_Obj(int n)
{
    return FindByIndex(m_pAORX_Objs, n);
}
CAODP_Obj* CObjectManager::GetAODP_Obj(int n)
{
    return FindByIndex(m_pAODP_Objs, n);
}
CAOMCTR_Obj* CObjectManager::GetAOMCTR_Obj(int n)
{
    return FindByIndex(m_pAOMCTR_Objs, n);
}

CAOTS_Obj* CObjectManager::GetAOTS_Obj(int trx, int timeslot)
{
    if (m_pAOTS_Objs == nullptr || trx < 0 || trx >= m_pAOTS_Objs->GetSize())
        return nullptr;
    const CArray<CAOTS_Obj*>* const timeslots = m_pAOTS_Objs->GetAt(trx);
    for (INT_PTR i = 0; timeslots != nullptr && i < timeslots->GetSize(); ++i)
        if (CAOTS_Obj* const object = timeslots->GetAt(i);
            object != nullptr && object->GetTimeslot() == timeslot)
            return object;
    return nullptr;
}

// ---- Collectors ----

void CObjectManager::GetAllObjects(CArray<CBaseObject*>& out, bool skipUnits)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetAllObjects()");
    AppendIfAny(m_pMiscOperationsObj, out);
    GetAllMisc_Objects(out, false);
    if (!skipUnits)
        for (int funcType = 0; funcType <= 162; ++funcType)
            GetRU_Objs(Ft(funcType), out, 0);
    CArray<CBaseObject*> serviceObjects;
    GetAllSO_Objects(serviceObjects);
    out.Append(serviceObjects);
    for (INT_PTR i = 0; i < serviceObjects.GetSize(); ++i)
        GetAllMOs_OnSO(serviceObjects[i], out);
    VELK_RETURN();
}

void CObjectManager::GetAllMisc_Objects(CArray<CBaseObject*>& out, bool skipMicro)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetAllMisc_Objects()");
    for (int type = 0; type <= 9; ++type)
        if (type != 6 || !skipMicro)
            GetMiscObjs(type, out);
    VELK_RETURN();
}

void CObjectManager::GetMiscObjs(int type, CArray<CBaseObject*>& out)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetMiscObjs()");
    switch (type)
    {
    case 0:
        AppendExisting(m_pAntennaSystemObjs, out);
        break;
    case 1:
        AppendIfAny(m_pKolmObj, out);
        break;
    case 2:
        AppendIfAny(m_pVelkObj, out);
        break;
    case 3:
        AppendIfAny(m_pExternalAlarmsObj, out);
        break;
    case 4:
        AppendIfAny(m_pPCM_Obj, out);
        break;
    case 5:
        AppendIfAny(m_pIDB_Obj, out);
        break;
    case 6:
        AppendExisting(m_pAllMicroKolm_Obj, out);
        break;
    case 7:
        AppendIfAny(m_pESB_Obj, out);
        break;
    case 8:
        AppendIfAny(m_pFlashCardObj, out);
        break;
    case 9:
        AppendExisting(m_pExternalNodeObjs, out);
        break;
    case 10:
        VELK_TRACE_MSG(BuildString("Unknown Misc Type: %d", type));
        VELK_RAISE("Unknown Misc Type");
        VELK_ERROR_RETURN();
    default:
        break;
    }
    VELK_RETURN();
}

CBaseObject* CObjectManager::GetMiscObj(int type, int index)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetMiscObj()");
    switch (type)
    {
    case 0:
        VELK_RETURN(GetAntennaSystemObj(index));
    case 1:
        VELK_RETURN(m_pKolmObj);
    case 2:
        VELK_RETURN(m_pVelkObj);
    case 3:
        VELK_RETURN(m_pExternalAlarmsObj);
    case 4:
        VELK_RETURN(m_pPCM_Obj);
    case 5:
        VELK_RETURN(m_pIDB_Obj);
    case 6:
        VELK_RETURN(GetKolm_MicroObj(index));
    case 7:
        VELK_RETURN(m_pESB_Obj);
    case 8:
        VELK_RETURN(m_pFlashCardObj);
    case 9:
        VELK_RETURN(GetExternalNodeObj(index));
    default:
        VELK_TRACE_MSG(BuildString("Unknown Object Type: %d", type));
        VELK_RAISE("Unknown STS Type");
        VELK_ERROR_RETURN(nullptr);
    }
}

void CObjectManager::GetAllSO_Objects(CArray<CBaseObject*>& out)
{
    AppendIfAny(m_pSOCF_Obj, out);
    AppendExisting(m_pSOTRXC_Objs, out);
}

void CObjectManager::GetAllMOs_OnSO(CBaseObject* so, CArray<CBaseObject*>& out)
{
    if (so == nullptr)
        return;
    if (so->GetVelk_ObjectType() == votSO_CF)
    {
        AppendIfAny(m_pAOTF_Obj, out);
        AppendIfAny(m_pAOIS_Obj, out);
        AppendIfAny(m_pAOCON_Obj, out);
        AppendExisting(m_pAODP_Objs, out);
        AppendExisting(m_pAOMCTR_Objs, out);
    }
    else if (so->GetVelk_ObjectType() == votSO_TRXC)
    {
        const int n = so->GetIndex();
        AppendIfAny(GetAORX_Obj(n), out);
        AppendIfAny(GetAOTX_Obj(n), out);
        if (m_pAOTS_Objs != nullptr && n >= 0 && n < m_pAOTS_Objs->GetSize())
            AppendExisting(m_pAOTS_Objs->GetAt(n), out);
    }
}

void CObjectManager::GetActiveRU_Objects(CArray<CBaseObject*>& out)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetActiveRU_Objects()");
    for (INT_PTR i = 0; i < m_activeList.GetSize(); ++i)
        if (const ObjectArray* const list = GetObjectArray(m_activeList[i]))
            for (INT_PTR n = 0; n < list->GetSize(); ++n)
                out.Add(list->GetAt(n));
    if (m_pIDB_Obj != nullptr && m_pIDB_Obj->GetCurrentCabinetType(kMainCabinet) == ctHodu)
        AppendExisting(m_pAllMicroKolm_Obj, out);
    VELK_RETURN();
}

void CObjectManager::GetPassiveRU_Objects(CArray<CBaseObject*>& out)
{
    if (m_pFuncTypeMap == nullptr)
        return;
    for (INT_PTR i = 0; i < m_passiveList.GetSize(); ++i)
        if (const ObjectArray* const list = GetObjectArray(m_passiveList[i]))
            for (INT_PTR n = 0; n < list->GetSize(); ++n)
                out.Add(list->GetAt(n));
    GetCableObjects(out);
}

void CObjectManager::GetCableObjects(CArray<CBaseObject*>& out)
{
    for (INT_PTR i = 0; i < m_cableList.GetSize(); ++i)
        if (const ObjectArray* const list = GetObjectArray(m_cableList[i]))
            for (INT_PTR n = 0; n < list->GetSize(); ++n)
                out.Add(list->GetAt(n));
}

void CObjectManager::GetFeederObjects(CArray<CBaseObject*>& out)
{
    for (INT_PTR i = 0; i < m_passiveList.GetSize(); ++i)
    {
        const int funcType = m_passiveList[i];
        if (funcType != ftFEED_RXA && funcType != ftFEED_RXB && funcType != ftFEED_TXA_RXA &&
            funcType != ftFEED_TXB_RXB && funcType != ftFEED_TXA && funcType != ftFEED_TXB &&
            funcType != ftASU_CDU_RXB && funcType != ftASU_CDU_RXA)
            continue;
        if (const ObjectArray* const list = GetObjectArray(m_passiveList[i]))
            for (INT_PTR n = 0; n < list->GetSize(); ++n)
                out.Add(list->GetAt(n));
    }
}

// ---- Searches ----

CBaseObject* CObjectManager::GetObject(const Velk_ObjectId& id)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetObject()");
    CArray<CBaseObject*> all;
    GetAllObjects(all, false);
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
        if (all[i]->GetVelk_ObjectType() == id.objectType && all[i]->GetIndex() == id.instance)
            VELK_RETURN(all[i]);
    VELK_RETURN(nullptr);
}

void CObjectManager::GetObjects(int footerTextId, CArray<CBaseObject*>& out)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetObjects()");
    CArray<CBaseObject*> all;
    GetAllObjects(all, false);
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
    {
        CBaseObject* const object = all[i];
        const int operations = object->GetNoOfOperations();
        for (int op = 0; op < operations; ++op)
            if (object->GetOperationFooterText(op) == UINT(footerTextId))
            {
                out.Add(object);
                break;
            }
    }
    VELK_RETURN();
}

CTRU_Obj* CObjectManager::GetContainingTRU_Obj(const FuncId& function)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetContainingTRU_Obj()");
    if (!VELK_CHECK(m_pIDB_Obj != NULL))
        VELK_ERROR_RETURN(nullptr);
    const int cabinetType = m_pIDB_Obj->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(nullptr);
    const FuncType radio = IsDUGwithCPRI_Kolm(CabinetType(cabinetType)) ? ftRUS : ftTRX;
    for (int n = 0; n < GetNoOfRU(radio); ++n)
    {
        CTRU_Obj* const tru = GetTRU_Obj(n);
        if (tru == nullptr)
            continue;
        CArray<FuncId, FuncId> functions;
        tru->GetFuncIdList(functions, ftNoUnit);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(nullptr);
        for (INT_PTR i = 0; i < functions.GetSize(); ++i)
            if (functions[i].funcType == function.funcType && functions[i].instance == function.instance)
                VELK_RETURN(radio == ftRUS ? GetRUS_Obj(n) : tru);
    }
    VELK_RETURN(nullptr);
}

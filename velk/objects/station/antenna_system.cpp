// The antenna system object: its antennas, found by the antenna system the station data gives each,
// its information text and macro map.
#include "antenna_system.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"

namespace
{

constexpr FuncType kAntenna = FuncType(47);
constexpr FuncType kRadioGroup = FuncType(158);

} // namespace

CString CAntennaSystemObj::TypeText()
{
    VELK_TRACE_FUNCTION("CAntennaSystemObj::TypeText()");
    CObjectManager* const manager = CObjectManager::Get();
    if (manager == nullptr || manager->GetIDB_Obj() == nullptr)
        VELK_RETURN(CString("ANTENNA SYSTEM"));
    const int cabinetType = manager->GetIDB_Obj()->GetCurrentCabinetType(0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString("ANTENNA SYSTEM"));
    // An IDB that does not tell its cabinet type is not taken for one of the newer family.
    const bool newer = cabinetType != ctUnknown && GetKolm_Family(CabinetType(cabinetType)) == 1;
    VELK_RETURN(CString(newer ? "ANTENNA SECTOR" : "ANTENNA SYSTEM"));
}

CAntennaSystemObj::CAntennaSystemObj(int index) : TOperTable(TypeText(), index, -1, Velk_ObjectType(-1))
{
    VELK_TRACE_FUNCTION("CAntennaSystemObj::CAntennaSystemObj()");
    CObjectManager* const manager = CObjectManager::Get();
    if (manager == nullptr)
        VELK_RETURN();
    for (int n = 0; n < manager->GetNoOfRU(kAntenna); ++n)
    {
        CAntennaObj* const antenna = manager->GetAntennaObj(n);
        if (antenna == nullptr)
            continue;
        const int system = antenna->GetAntennaSystemType();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (system == index)
            m_antennas.Add(antenna);
    }
    VELK_RETURN();
}

CAntennaSystemObj* CAntennaSystemObj::Create(int index)
{
    auto* const system = new CAntennaSystemObj(index);
    if (system->m_antennas.GetSize() > 0)
        return system;
    delete system;
    return nullptr;
}

bool CAntennaSystemObj::HasTX_Antennas() const
{
    for (INT_PTR i = 0; i < m_antennas.GetSize(); ++i)
        if (dynamic_cast<CTX_AntennaObj*>(m_antennas[i]) != nullptr)
            return true;
    return false;
}

bool CAntennaSystemObj::HasExpectedTX_Antennas() const
{
    for (INT_PTR i = 0; i < m_antennas.GetSize(); ++i)
        if (dynamic_cast<CTX_AntennaObj*>(m_antennas[i]) != nullptr && m_antennas[i]->IsExpected())
            return true;
    return false;
}

void CAntennaSystemObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CAntennaSystemObj::GetInfo()");
    CBaseObject::GetInfo(info);
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN();
    // The radio group that carries the system's first antenna; the last one found is shown.
    CString group;
    bool inGroup = false;
    const int first = m_antennas.GetSize() > 0 ? m_antennas[0]->GetIndex() : -1;
    for (int n = 0; n < manager->GetNoOfRU(kRadioGroup) && first >= 0; ++n)
    {
        CREG_Obj* const reg = manager->GetREG_Obj(n);
        if (reg == nullptr)
            continue;
        CArray<FuncId, FuncId> functions;
        reg->GetFuncIdList(functions, FuncType(163));
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
            if (functions[f].funcType == kAntenna && functions[f].instance == first)
            {
                reg->GetName(group);
                inGroup = true;
                break;
            }
    }
    if (inGroup)
    {
        // The heading names the groups by their type text.
        info +=
            CString(velk::constants::kRadioGroupTypeWord) + " in the antenna System:\r\n  " + group + "\r\n";
        VELK_RETURN();
    }
    info += "Antennas in the antenna System:\r\n";
    for (INT_PTR i = 0; i < m_antennas.GetSize(); ++i)
    {
        CString id;
        m_antennas[i]->GetName(id);
        info += "  " + id + "\r\n";
    }
    VELK_RETURN();
}

void CAntennaSystemObj::GetMacroInfo(CMapStringToString& info)
{
    CBaseObject::GetMacroInfo(info);
    info.SetAt("Antenna System ID", g_antennaSystemConvTableObj.ID_ToText(GetIndex(), CT_PLAIN_LOOKUP));
    if (m_antennas.GetSize() == 0)
        return;
    CString start, end;
    m_antennas[0]->GetName(start);
    m_antennas[m_antennas.GetSize() - 1]->GetName(end);
    info.SetAt("Antenna Logical ID Start", start);
    info.SetAt("Antenna Logical ID End", end);
}

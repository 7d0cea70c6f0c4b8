#include "su.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/resources/command_ids.h"

#include <algorithm>

using namespace velk::resources;

namespace
{

constexpr int kSU_Entries = 30;

// The services, in bit order.
const char* const kServiceNames[] = {"POWER_SUPPLY", "POWER_DISTRIBUTION", "FAN", "EXTERNAL_ALARM_PORTS",
                                     "BATTERY_BACKUP"};

} // namespace

void CSU_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CSU_Obj::GetInfo()");
    CRU_ActiveObj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    SU_Attributes attributes;
    attributes.entries.SetSize(kSU_Entries);
    const ServiceResult read = m_pApp->Get_Kolm_SU_Attributes(&attributes);
    // A failed read leaves entries that look like an SU 0 without services: none of them is real.
    const bool known = read == srOK && facade::NoErrorPending();
    info += "\r\nSU information:\r\n ";
    for (INT_PTR e = 0; known && e < attributes.entries.GetSize(); ++e)
    {
        const SU_Attributes_Entry& entry = attributes.entries[e];
        if (entry.suInstance != m_index)
            continue;
        info.AppendFormat("\r\n SU %d provide service:\r\n  ", m_index);
        for (int bit = 0; bit < 5; ++bit)
            if ((entry.providedService & (1 << bit)) != 0)
                info.AppendFormat("%s\r\n  ", kServiceNames[bit]);
        info.AppendFormat("\r\n SU %d is reserved by:\r\n  ", m_index);
        if (entry.noOfReservedBy == 0)
            info += "---\r\n ";
        const INT_PTR reserving = std::min<INT_PTR>(entry.noOfReservedBy, entry.reservedBy.GetSize());
        CObjectManager* const manager = CObjectManager::Get();
        for (INT_PTR r = 0; r < reserving && manager != nullptr; ++r)
        {
            CRU_Obj* const unit =
                manager->GetRU_Obj(FuncType(entry.reservedBy[r].funcType), entry.reservedBy[r].instance);
            if (unit == nullptr)
                continue;
            CString name;
            unit->GetName(name);
            info.AppendFormat("%s\r\n  ", name.GetString());
        }
        VELK_RETURN();
    }
    info.AppendFormat("No information is found for SU %d", m_index);
    VELK_RETURN();
}

int CSU_Obj::GetItemType(int i)
{
    if (GetOperationNameID(i) == ID_SET_PHYSICAL_POSITION)
        return oitHidden;
    return TOperTable::GetItemType(i);
}

bool CSU_Obj::IsOperationEnabled(int i)
{
    const int inherited = CRU_ActiveObj::GetNoOfOperations();
    if (i < inherited)
        return CRU_ActiveObj::IsOperationEnabled(i);
    const OperStruct& entry = OperTable().Own(i - inherited);
    if (entry.nameID != ID_SET_SU_ADMINISTRATIVE_STATE)
        return TOperTable::IsOperationEnabled(i);
    const int state = GetCurrentState();
    return (state & static_cast<int>(entry.enabledMask)) != 0 &&
           (state & static_cast<int>(entry.expectedMask)) != 0 && IsExpected();
}

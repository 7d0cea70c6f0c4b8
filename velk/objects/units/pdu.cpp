/*
 * Lets the RU type read at construction decide what a PDU shows and offers. Only type 95 adds ECM
 * texts to the information and can enable ID_DEFINE_ECM_AND_EFUSES, and both need the PDU to be
 * expected. The text walks the ECM objects the manager holds, while the menu question reads the
 * IDB through IdbHoldsECMs.
 */
#include "pdu.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

constexpr BYTE kPDU_WithECMs = 95;
// ECMs per PDU.
constexpr int kECMsPerPDU = 32;

} // namespace

CPDU_Obj::CPDU_Obj(int instance) : TOperTable("PDU", instance, ftPDU, -1, votPDU)
{
    VELK_TRACE_FUNCTION("CPDU_Obj::CPDU_Obj()");
    CApp* const app = CObjectManager::GetApp();
    if (!VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN();
    // The type is read into a local, so m_ruType keeps its 0 when the read raises an error, and
    // the PDU then behaves as one without ECMs.
    BYTE type = 0;
    app->GetRU_Type8_0(ftPDU, instance, type);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    m_ruType = type;
    VELK_RETURN();
}

void CPDU_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CPDU_Obj::GetInfo()");
    CRU_ActiveObj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!IsExpected() || m_ruType != kPDU_WithECMs)
        VELK_RETURN();
    CObjectManager* const manager = CObjectManager::Get();
    ObjectArray* const ecms = manager != nullptr ? manager->GetObjectArray(ftECM) : nullptr;
    bool headed = false;
    for (INT_PTR i = 0; ecms != nullptr && i < ecms->GetSize(); ++i)
    {
        CRU_Obj* const ecm = (*ecms)[i];
        // ECM 37 belongs to PDU 1, as 37 / 32 is 1, and is headed "ECM 5", as 37 % 32 is 5.
        if (ecm == nullptr || !ecm->IsExpected() || ecm->GetIndex() / kECMsPerPDU != m_index)
            continue;
        // The heading waits for the first matching ECM, so a PDU without any gets no empty
        // section.
        if (!headed)
            info += "\r\nECM info:\r\n";
        headed = true;
        info.AppendFormat("ECM %d\r\n", ecm->GetIndex() % kECMsPerPDU);
        ecm->GetInfo(info);
    }
    VELK_RETURN();
}

bool CPDU_Obj::IdbHoldsECMs()
{
    // Traced: the menu asks from outside any call, where an untraced read counts as failed.
    VELK_TRACE_FUNCTION("CPDU_Obj::IdbHoldsECMs()");
    for (const int list : {2, 3})
    {
        CArray<FuncId, FuncId> ecms;
        if (m_pApp->GetFuncs(ftECM, list, ecms, CString()) == srOK && facade::NoErrorPending() &&
            ecms.GetSize() > 0)
            VELK_RETURN(true);
    }
    VELK_RETURN(false);
}

bool CPDU_Obj::IsOperationEnabled(int i)
{
    const int inherited = CRU_ActiveObj::GetNoOfOperations();
    if (i < inherited)
        return CRU_ActiveObj::IsOperationEnabled(i);
    // Inherited operations come first in the numbering, so the own table is indexed from 0 after
    // taking off their count.
    const OperStruct& entry = OperTable().Own(i - inherited);
    if (entry.nameID != ID_DEFINE_ECM_AND_EFUSES)
        return TOperTable::IsOperationEnabled(i);
    // The expected mask has no say here: the unit itself must be expected.
    return (GetCurrentState() & static_cast<int>(entry.enabledMask)) != 0 && IsExpected() &&
           m_ruType == kPDU_WithECMs && m_pApp != nullptr && IdbHoldsECMs();
}

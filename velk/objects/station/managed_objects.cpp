/*
 * Handles the timeslot states of a TRX and its list of status parameters. CSOTRXC_Obj goes through
 * two helpers that take a CAOTS_Obj member function pointer, so measurement report and SSQIU
 * states share the same loops. Switching on calls m_pQuilApp first, if it is set, and then marks
 * the timeslot objects. Status parameters are allocated when added and belong to m_pqStatusParams
 * until they are cleared or the object is destroyed.
 */
#include "managed_objects.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

// The base gets the timeslot shifted by 8, so timeslot 3 is passed as 11. The name keeps the plain
// numbers: TRX 2, timeslot 3 becomes "TS2-3".
CAOTS_Obj::CAOTS_Obj(BYTE trx, BYTE timeslot)
    : TOperTable("TS", trx, 8 + timeslot, Velk_ObjectType(-1)), m_timeslot(timeslot)
{
    m_name.Format("TS%d-%d", int(trx), int(timeslot));
}

namespace
{

// The state of each timeslot of the TRX from 0 up to the first one without an object.
void CollectTimeslotStates(int trx, int (CAOTS_Obj::*state)() const, CArray<int>& states)
{
    CObjectManager* const manager = CObjectManager::Get();
    // Has no upper bound of its own: it relies on GetAOTS_Obj returning null past the last
    // timeslot. States are appended, so position equals timeslot only if the array came in empty.
    for (int timeslot = 0; manager != nullptr; ++timeslot)
    {
        const CAOTS_Obj* const object = manager->GetAOTS_Obj(trx, timeslot);
        if (object == nullptr)
            return;
        states.Add((object->*state)());
    }
}

// Marks every existing timeslot object of the TRX on.
void MarkTimeslotsOn(int trx, void (CAOTS_Obj::*setState)(int))
{
    CObjectManager* const manager = CObjectManager::Get();
    // Unlike the collecting loop, a missing timeslot is skipped and the later ones are still
    // marked. The value stored for on is 0.
    for (int timeslot = 0; manager != nullptr && timeslot < 8; ++timeslot)
        if (CAOTS_Obj* const object = manager->GetAOTS_Obj(trx, timeslot))
            (object->*setState)(0);
}

} // namespace

void CSOTRXC_Obj::GetMeasReportStatus(CArray<int>& states)
{
    CollectTimeslotStates(m_index, &CAOTS_Obj::GetMeasReportStatus, states);
}

void CSOTRXC_Obj::GetSSQIU_Status(CArray<int>& states)
{
    CollectTimeslotStates(m_index, &CAOTS_Obj::GetStatus, states);
}

void CSOTRXC_Obj::TurnOnAllMeasReport()
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::TurnOnAllMeasReport()");
    if (m_pQuilApp != nullptr)
        m_pQuilApp->EnableMeasurementReports(FuncType(1), m_index);
    MarkTimeslotsOn(m_index, &CAOTS_Obj::SetMeasReportStatus);
    VELK_RETURN();
}

void CSOTRXC_Obj::TurnOnAllSSQIU()
{
    VELK_TRACE_FUNCTION("CSOTRXC_Obj::TurnOnAllSSQIU()");
    if (m_pQuilApp != nullptr)
        m_pQuilApp->EnableAllSSQIU(FuncType(1), m_index);
    MarkTimeslotsOn(m_index, &CAOTS_Obj::SetStatus);
    VELK_RETURN();
}

CSOTRXC_Obj::~CSOTRXC_Obj()
{
    for (INT_PTR i = 0; i < m_pqStatusParams.GetSize(); ++i)
        delete m_pqStatusParams[i];
}

void CSOTRXC_Obj::AddStatusParam(const CString& monitorName, const CString& shortName,
                                 const CString& displayName, int kind, FuncType funcType, int ruInstance)
{
    auto* const param = new StatusParamStruct;
    param->monitorName = monitorName;
    param->shortName = shortName;
    param->displayName = displayName;
    param->kind = kind;
    param->funcType = funcType;
    param->ruInstance = ruInstance;
    m_pqStatusParams.Add(param);
}

// Removes the parameters of kind 2 and keeps the others in order. Running backwards keeps the
// remaining indexes valid after RemoveAt.
void CSOTRXC_Obj::ClearQuil_PQ_StatusParam()
{
    for (INT_PTR i = m_pqStatusParams.GetSize() - 1; i >= 0; --i)
        if (m_pqStatusParams[i]->kind == 2)
        {
            delete m_pqStatusParams[i];
            m_pqStatusParams.RemoveAt(i);
        }
}

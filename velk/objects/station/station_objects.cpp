#include "station_objects.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

CVelk_Obj::CVelk_Obj() : TOperTable("Velk", -1, -1, Velk_ObjectType(-1))
{
    AddStatusParam("", "", "Velk State", 0, FuncType(0), -1);
    AddStatusParam("", "", "Connect parameters", 0, FuncType(0), -1);
}

bool CVelk_Obj::IsConnected(bool secondLink)
{
    VELK_TRACE_FUNCTION("CVelk_Obj::IsConnected()");
    if (secondLink)
    {
        if (!VELK_CHECK(m_pQuilApp != NULL))
            VELK_ERROR_RETURN(false);
        const Quil_StateType quilState = m_pQuilApp->GetQuil_State();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        VELK_RETURN(quilState == dstConnected);
    }
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const int state = m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(state >= 3 && state <= 5);
}

void CVelk_Obj::Update()
{
    VELK_TRACE_FUNCTION("CVelk_Obj::Update()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN();
    CString text;
    manager->GetVelk_StateFooterText(text);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (INT_PTR i = 0; i < m_statusParamDefs.GetSize(); ++i)
        if (m_statusParamDefs[i]->displayName == "Velk State")
            m_statusParamDefs[i]->value = text;
    VELK_RETURN();
}

CKolm_Obj* CKolm_Obj::m_pMySelf = nullptr;

CKolm_Obj::CKolm_Obj() : TOperTable("Kolm", -1, 0, Velk_ObjectType(4))
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CKolm_Obj()");
    if (!VELK_CHECK(m_pMySelf == NULL))
        VELK_ERROR_RETURN();
    m_pMySelf = this;
    VELK_RETURN();
}

CKolm_Obj::~CKolm_Obj()
{
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
}

CDXU_FlashCardObj::CDXU_FlashCardObj() : TOperTable("Flash Card", -1, -1, Velk_ObjectType(-1)) {}

CMisc_OperationsObj::CMisc_OperationsObj() : TOperTable("Misc Operation object", -1, -1, Velk_ObjectType(-1))
{
}

/*
 * Creates the one station object, which CKolm_Obj::Get() returns while it lives, and fills its
 * unit-name maps.
 */
#include "station_objects.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

CKolm_Obj* CKolm_Obj::m_pMySelf = nullptr;

CKolm_Obj::CKolm_Obj() : TOperTable("Kolm", -1, 0, votStation)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CKolm_Obj()");
    m_pObjectManager = CObjectManager::Get();
    if (!VELK_CHECK(m_pMySelf == NULL))
        VELK_ERROR_RETURN();
    m_pMySelf = this;
    InitProductDataMap();
    InitRU_NameMap();
    VELK_RETURN();
}

CKolm_Obj::~CKolm_Obj()
{
    for (INT_PTR i = 0; i < m_swClients.GetSize(); ++i)
        delete m_swClients[i];
    m_swClients.RemoveAll();
    // An instance refused by the constructor's check never registered, so its end must not clear
    // the first one's pointer.
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
    m_pObjectManager = nullptr;
}

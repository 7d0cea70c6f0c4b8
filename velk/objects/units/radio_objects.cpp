/*
 * Looks up an antenna's system by the antenna's index. A missing app and a failed read both give
 * 0, but only the failed read shows the user a message.
 */
#include "radio_objects.h"

#include "velk/objects/object_call.h"

int CAntennaObj::GetAntennaSystemType()
{
    VELK_TRACE_FUNCTION("CAntennaObj::GetAntennaSystemType()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    int system = 0;
    if (m_pApp->GetAntennaSystem(GetIndex(), system) != srOK)
    {
        DisplayUserInfo("Couldn't get the antenna system that the antenna belongs to !", MB_OK);
        VELK_RETURN(0);
    }
    VELK_RETURN(system);
}

// The bodies of TCableLossObj (included by cable_loss.h only).
#pragma once

#include "velk/objects/object_call.h"

// The facade addresses a loss by function type and instance, so the cable's first function is
// looked up before anything is asked.
template <class Self> ServiceResult TCableLossObj<Self>::GetCableLoss(double& loss)
{
    VELK_TRACE_FUNCTION("TCableLossObj::GetCableLoss()");
    FuncId first{};
    // The base class depends on Self, so its members are found only through this->; a plain
    // FirstFuncId would not compile here.
    if (!this->FirstFuncId(first))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(this->m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(this->m_pApp->GetCableLoss(first.funcType, first.instance, loss));
}

// Takes the same route as GetCableLoss, so both work on the same function of the cable.
template <class Self> ServiceResult TCableLossObj<Self>::SetCableLoss(double loss)
{
    VELK_TRACE_FUNCTION("TCableLossObj::SetCableLoss()");
    FuncId first{};
    if (!this->FirstFuncId(first))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(this->m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(this->m_pApp->SetCableLoss(first.funcType, first.instance, loss));
}

template <class Self> void TCableLossObj<Self>::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("TCableLossObj::GetInfo()");
    CCableObj::GetInfo(info);
    double loss = 0;
    // The starting 0 never reaches the text after a failed read, because CableLossText uses the
    // number only with srOK.
    const ServiceResult result = GetCableLoss(loss);
    info += "\r\nCable Loss: " + CableLossText(result, loss);
    VELK_RETURN();
}

template <class Self> void TCableLossObj<Self>::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("TCableLossObj::GetMacroInfo()");
    CCableObj::GetMacroInfo(info);
    double loss = 0;
    const ServiceResult result = GetCableLoss(loss);
    // The key is set even when the read failed, then with "Unknown" as its value.
    info.SetAt("Loss", CableLossText(result, loss));
    VELK_RETURN();
}

/*
 * Reads and writes a feeder's loss and delay through m_pApp, addressed by the type and instance of
 * the unit's first function. The information text and the macro map both let the passive-unit base
 * write first, then add the rows of InfoRows, so labels and wording agree. Each InfoRows call asks
 * the station anew.
 */
#include "feeder.h"

#include "velk/objects/object_call.h"

// The values already carry "dB" and "ns", so the rows leave their two unit fields empty.
std::vector<InfoRow> CFeederObj::InfoRows()
{
    return {{"Loss", LossText()}, {"Delay", DelayText()}};
}

void CFeederObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CFeederObj::GetInfo()");
    CRU_PassiveObj::GetInfo(info);
    // Each row opens its own line and leaves it unended, giving "\r\nLoss: 1.500 dB\r\nDelay: 12
    // ns" after the base text.
    AppendInfoText(info, InfoRows(), "\r\n", "");
    VELK_RETURN();
}

void CFeederObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CFeederObj::GetMacroInfo()");
    CRU_PassiveObj::GetMacroInfo(info);
    AppendMacroInfo(info, InfoRows());
    VELK_RETURN();
}

CString CFeederObj::LossText()
{
    double loss = 0;
    CString text("Unknown");
    // An srOK with an error still pending counts as a failed read, and "Unknown" stays.
    if (GetLoss(loss) == srOK && facade::NoErrorPending())
        text.Format("%3.3f dB", loss);
    return text;
}

CString CFeederObj::DelayText()
{
    WORD delay = 0;
    CString text("Unknown");
    if (GetDelay(delay) == srOK && facade::NoErrorPending())
        text.Format("%i ns", int(delay));
    return text;
}

ServiceResult CFeederObj::GetLoss(double& loss)
{
    VELK_TRACE_FUNCTION("CFeederObj::GetLoss()");
    FuncId first{};
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srUndefined);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetFeederLoss(first.funcType, first.instance, loss));
}

ServiceResult CFeederObj::SetLoss(double loss)
{
    VELK_TRACE_FUNCTION("CFeederObj::SetLoss()");
    FuncId first{};
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srUndefined);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->SetFeederLoss(first.funcType, first.instance, loss));
}

ServiceResult CFeederObj::GetDelay(WORD& delay)
{
    VELK_TRACE_FUNCTION("CFeederObj::GetDelay()");
    FuncId first{};
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srUndefined);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetDelay(first.funcType, first.instance, delay));
}

ServiceResult CFeederObj::SetDelay(int delay)
{
    VELK_TRACE_FUNCTION("CFeederObj::SetDelay()");
    FuncId first{};
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srUndefined);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // The mask drops everything above 16 bits: 65541 is sent as 5.
    VELK_RETURN(m_pApp->SetDelay(first.funcType, first.instance, static_cast<WORD>(delay & 0xFFFF)));
}

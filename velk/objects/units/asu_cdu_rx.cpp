/*
 * Reads and writes delay and feeder loss through the facade, addressed to the unit's first
 * function, and shows both in the information outputs. Each accessor gets that function from
 * FirstFuncId and gives srError when there is none. InfoRows builds the texts for both GetInfo and
 * GetMacroInfo, so the two show them alike.
 */
#include "asu_cdu_rx.h"

#include "cable_loss.h"

#include "velk/objects/object_call.h"

ServiceResult CASU_CDU_RX_Obj::GetDelay(int& delay)
{
    VELK_TRACE_FUNCTION("CASU_CDU_RX_Obj::GetDelay()");
    FuncId first{};
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // Only the low 16 bits are exchanged; the caller's upper half survives. A delay of 0x00010005
    // with 0x0064 read becomes 0x00010064, and a failed read leaves it unchanged.
    WORD read = WORD(delay & 0xFFFF);
    const ServiceResult result = m_pApp->GetDelay(first.funcType, first.instance, read);
    if (result == srOK)
        delay = int((unsigned(delay) & 0xFFFF0000u) | read);
    VELK_RETURN(result);
}

ServiceResult CASU_CDU_RX_Obj::SetDelay(int delay)
{
    VELK_TRACE_FUNCTION("CASU_CDU_RX_Obj::SetDelay()");
    FuncId first{};
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // The upper half is cut off here: 65537 is written as 1.
    VELK_RETURN(m_pApp->SetDelay(first.funcType, first.instance, WORD(delay & 0xFFFF)));
}

ServiceResult CASU_CDU_RX_Obj::GetLoss(double& loss)
{
    VELK_TRACE_FUNCTION("CASU_CDU_RX_Obj::GetLoss()");
    FuncId first{};
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetFeederLoss(first.funcType, first.instance, loss));
}

ServiceResult CASU_CDU_RX_Obj::SetLoss(double loss)
{
    VELK_TRACE_FUNCTION("CASU_CDU_RX_Obj::SetLoss()");
    FuncId first{};
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->SetFeederLoss(first.funcType, first.instance, loss));
}

CString CASU_CDU_RX_Obj::DelayText()
{
    int delay = 0;
    CString text("Unknown");
    if (GetDelay(delay) == srOK)
        text.Format("%i ns", delay & 0xFFFF);
    return text;
}

std::vector<InfoRow> CASU_CDU_RX_Obj::InfoRows()
{
    double loss = 0;
    // The result is handed on with the value, since a loss still at 0 does not show by itself
    // whether the read failed.
    const ServiceResult lossRead = GetLoss(loss);
    return {{"Loss", CableLossText(lossRead, loss)}, {"Delay", DelayText()}};
}

void CASU_CDU_RX_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CASU_CDU_RX_Obj::GetInfo()");
    CRU_PassiveObj::GetInfo(info);
    AppendInfoText(info, InfoRows(), "\r\n", "");
    VELK_RETURN();
}

void CASU_CDU_RX_Obj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CASU_CDU_RX_Obj::GetMacroInfo()");
    CRU_Obj::GetMacroInfo(info);
    AppendMacroInfo(info, InfoRows());
    VELK_RETURN();
}

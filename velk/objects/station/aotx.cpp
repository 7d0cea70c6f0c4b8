/*
 * Builds the transmitter's MO text from its TRX index and passes true throughout, so both texts
 * and Update look up the TRX's unit.
 */
#include "aotx.h"

CAOTX_Obj::CAOTX_Obj(BYTE trx) : TOperTable("TX", trx, 6, votAO_TX) {}

void CAOTX_Obj::GetInfo(CString& info)
{
    AppendInfo(info, Numbered("RF transmitter ", m_index), CString(), true);
}

void CAOTX_Obj::GetMacroInfo(CMapStringToString& info)
{
    FillMacroInfo(info, Numbered("RF transmitter ", m_index), CString(), true);
}

void CAOTX_Obj::Update()
{
    UpdateStatusParam("Executing on", ExecutingOn(true));
}

/*
 * Builds the receiver's MO text from its TRX index and passes true throughout, so both texts and
 * Update look up the TRX's unit.
 */
#include "aorx.h"

CAORX_Obj::CAORX_Obj(BYTE trx) : TOperTable("RX", trx, 7, votAO_RX) {}

void CAORX_Obj::GetInfo(CString& info)
{
    AppendInfo(info, Numbered("RF receiver ", m_index), CString(), true);
}

void CAORX_Obj::GetMacroInfo(CMapStringToString& info)
{
    FillMacroInfo(info, Numbered("RF receiver ", m_index), CString(), true);
}

void CAORX_Obj::Update()
{
    UpdateStatusParam("Executing on", ExecutingOn(true));
}

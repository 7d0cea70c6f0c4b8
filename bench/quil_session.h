// The Quil session of the benchmarks: the hidden window made, link 1 up on a link that takes every send.
#pragma once

#include "general/link_ind_blocks.h"
#include "quil_client/internal/quil_com.h"

namespace bench_quil
{

inline void StartSession()
{
    velk::ResetMessageCore();
    ResetQuilClientModule();
    velk::LinkSeam seam;
    seam.plsSendUdata = [](HWND, int, unsigned short, char*) { return 1; };
    quil::SetLinkSeam(seam);
    CQuil_Com::Init(nullptr, nullptr, nullptr, reinterpret_cast<HINSTANCE>(1));
    velk::PostEstablishInd(CQuil_Com::m_hWnd, CQuil_Com::m_estIndMsg, 1);
    velk::PumpWaitingMessages();
}

} // namespace bench_quil

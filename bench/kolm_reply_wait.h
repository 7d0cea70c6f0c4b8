// The station message layer on a link that takes every PDU, as the reply-wait benchmarks drive it.
#pragma once

#include "general/link_ind_blocks.h"
#include "kolm/protocol/reply_decoder.h"
#include "kolm/protocol/tcom.h"

namespace bench_kolm
{

inline const unsigned char kReply[] = {48, 0, 0, 0, 0};

inline void StartLayer()
{
    velk::ResetMessageCore();
    kolm::ResetMessageLayer();
    kolm::LinkSeam seam;
    seam.plsSendUdata = [](HWND, int, unsigned short, char*) { return 1; };
    kolm::SetLinkSeam(seam);
    TCOM_Init([](int) {}, [](unsigned short, OMS_kolm_result_type, unsigned char, char*) {},
              reinterpret_cast<HINSTANCE>(1));
    velk::PostEstablishInd(g_tcom_hwnd, kolm::Messages().estInd, 0);
    velk::PumpWaitingMessages();
}

inline void StopLayer()
{
    kolm::ResetMessageLayer();
}

// Any thread: the reply to request 47, as the link posts it.
inline void PostReply()
{
    velk::PostDataInd(g_tcom_hwnd, kolm::Messages().udataInd, 0, kReply, sizeof kReply);
}

inline bool WaitForReply()
{
    kolm::ExpectReply(47);
    return StartTCOM_WaitLoop() == oms_kolm_result_ok;
}

} // namespace bench_kolm

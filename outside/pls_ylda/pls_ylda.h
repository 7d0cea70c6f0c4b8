// The face of pls_ylda, the serial/PCM link layer that the station protocol (link 0) and the Quil link (link
// 1) start, stop and send through. Over a serial line both links share one tty, carried as the frames of
// internal/pls_ylda_frame.h; each link's client window gets the link indication blocks of
// general/link_ind_blocks.h, as the TCP/IP link posts them.
//
// A start opens the line (when no link holds it yet) and sends a link-open frame; the establish
// indication is posted when the station answers it. Until then the open is sent again every second.
// A stop sends a close and gives the station three seconds to answer it (looked at each second); the
// stopped link's window hears nothing more of it. The station closing a link, or the line going
// down, posts a release indication for every link that was up.
//
// The line: the DWORD "COM Port" under "SOFTWARE\Halvex AB\Ylda\Communication\Serial" names port n
// (0 or absent: COM1 and COM2 are tried in turn until the station answers); the string value
// "COM<n> Device" there names its tty, else /dev/ttyS<n-1>. Link parameter 3 set to 1 runs the line
// at 115200 bit/s, any other value at 19200 bit/s. Link parameters 1 and 2 (TEI and timeslot) belong
// to the PCM link; with "Active" set under "...\Communication\PCM" the start is refused, since the
// layer-1 server does not carry that link yet.
//
// Every call, the line's reads and the timers run on the thread that started the first link, inside
// its pump; calls from another thread are refused. Non-zero results mean OK. No exception leaves these
// functions, save those the class library's containers throw on purpose: CArray and CString throw
// std::invalid_argument for an index out of range (caught in any module: its type information is the
// C++ runtime's).
#pragma once

#include "general/general.h"

#define VELK_PLS_YLDA_API __attribute__((visibility("default")))

VELK_PLS_YLDA_API int pls_ylda_start_link(HWND window, int link, UINT establishMsg, UINT releaseMsg,
                                          UINT dataMsg, unsigned int param1, unsigned int param2, int param3);
// The most one PDU may hold.
constexpr int PLS_YLDA_MAX_DATA_LEN = 8000;

// One PDU of at most PLS_YLDA_MAX_DATA_LEN bytes on a link that is up, for the window that started it.
VELK_PLS_YLDA_API int pls_ylda_send_udata(HWND window, int link, unsigned short length, char* data);
// Also for a link that is not started (there is nothing to stop); 0 for another client's link.
VELK_PLS_YLDA_API int pls_ylda_stop_link(HWND window, int link);
// Non-zero once the station has dropped the link layer: no link is up and no stop still waits for
// the station's answer. The terminal waits on it before it opens the line again at another speed.
VELK_PLS_YLDA_API int pls_ylda_is_link_started();

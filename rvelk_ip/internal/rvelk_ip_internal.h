// What the link socket and the tests reach of the link interface.
#pragma once

#include "rvelk_ip/internal/rvelk_ip_message.h"

#include <cstdint>
#include <vector>

namespace velk::rvelk_ip
{

void HandleConnect(int error);
void HandleClose(int error);
void HandleRxData(int length, const char* bytes);
// Frames from one read, each handed over on its own; stops when a frame resets the link.
void HandleRxFrames(const std::vector<Bytes>& frames);

// The traffic-log line for `bytes` received in a period of `periodMs`, after the time stamp.
CString TrafficLine(std::uint32_t bytes, std::uint32_t periodMs);

// For tests: the state a fresh process starts with (the registrations too).
void ResetModuleForTest();
// The maximum segment size of the last confirm.
std::uint8_t MaximumSegmentSize();

} // namespace velk::rvelk_ip

// The station's side of the reply layouts that the terminal's decoder reads: one builder per layout
// the simulator answers with. The reply code of a request always comes from the signal catalogue.
#pragma once

#include <cstdint>
#include <vector>

namespace station_sim
{

using Bytes = std::vector<std::uint8_t>;

// Whether the terminal may send this code to the station.
bool IsRequest(int code);
// The catalogue's answer to a request; -1 when the request has none (or is not one).
int AnswerCode(int request);
// Whether that answer carries the result byte alone.
bool AnswerIsResultOnly(int request);
// [answer][r], for a request whose answer carries only the result.
Bytes ResultReply(int request, std::uint8_t result);
// 18: the station does not take this request.
Bytes Rejection(int request);
// 15: the component and function revisions (the result is the component revision's high byte).
Bytes RevisionsReply(std::uint16_t component, std::uint16_t function);
// 48: the result, two bytes not read, then each capability number with no data.
Bytes CapabilitiesReply(std::uint8_t result, const std::vector<std::uint8_t>& capabilities);
// 30: the result and the image size.
Bytes ImageSizeReply(std::uint8_t result, std::uint32_t size);
// 34: the result and one segment of the image.
Bytes SegmentReply(std::uint8_t result, const std::uint8_t* data, std::uint16_t length);

} // namespace station_sim

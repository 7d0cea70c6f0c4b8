#include "tools/station_sim/station_replies.h"

#include "kolm/protocol/signal_catalogue.h"

namespace station_sim
{
namespace
{

void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

} // namespace

bool IsRequest(int code)
{
    const kolm::SignalRow* row = kolm::FindSignal(code);
    return row != nullptr && row->dir != kolm::SignalDir::toTerminal;
}

int AnswerCode(int request)
{
    return IsRequest(request) ? kolm::FindSignal(request)->answer : -1;
}

bool AnswerIsResultOnly(int request)
{
    const int answer = AnswerCode(request);
    const kolm::SignalRow* row = answer < 0 ? nullptr : kolm::FindSignal(answer);
    return row != nullptr && row->decode == kolm::Decode::resultOnly;
}

Bytes ResultReply(int request, std::uint8_t result)
{
    const int answer = AnswerCode(request);
    if (answer < 0)
        return Rejection(request);
    return {static_cast<std::uint8_t>(answer), result};
}

Bytes Rejection(int request)
{
    return {18, static_cast<std::uint8_t>(request)};
}

Bytes RevisionsReply(std::uint16_t component, std::uint16_t function)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(14))};
    Put16(out, component);
    Put16(out, function);
    return out;
}

Bytes CapabilitiesReply(std::uint8_t result, const std::vector<std::uint8_t>& capabilities)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(47)), result, 0, 0,
                 static_cast<std::uint8_t>(capabilities.size())};
    for (std::uint8_t number : capabilities)
    {
        out.push_back(number);
        out.push_back(0);
    }
    return out;
}

Bytes ImageSizeReply(std::uint8_t result, std::uint32_t size)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(29)), result};
    Put16(out, size >> 16);
    Put16(out, size & 0xFFFF);
    return out;
}

Bytes SegmentReply(std::uint8_t result, const std::uint8_t* data, std::uint16_t length)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(33)), result};
    Put16(out, length);
    out.insert(out.end(), data, data + length);
    return out;
}

} // namespace station_sim

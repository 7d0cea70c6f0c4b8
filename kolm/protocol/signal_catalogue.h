// Every signal code of the station protocol as one row: direction, name, the answer that belongs to a
// request, how the decoder treats a code the station sends, and whether a rejection of the request is
// expected (and so not logged).
#pragma once

#include <cstdint>

namespace kolm
{

enum class SignalDir
{
    toStation,
    toTerminal,
    both, // 85 and 88: requests that the station may also send back as two-byte replies
};

enum class Decode
{
    none,       // never decoded (a request)
    monitor,    // 6
    rejection,  // 18
    resultOnly, // [code][r]
    data,       // a reply with data, decoded by its own layout
};

struct SignalRow
{
    std::uint8_t code;
    SignalDir dir;
    const char* name;
    int answer; // -1: none
    Decode decode;
    bool silentRejection;
};

// In code order; codes that are not in the table are strange.
const SignalRow* FindSignal(int code);
const SignalRow* SignalRowsBegin();
const SignalRow* SignalRowsEnd();

} // namespace kolm

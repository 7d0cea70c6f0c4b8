// What the simulated station knows and how it answers one request: its IDB image, its revisions and
// capabilities, the elements written to it, an install in progress; and the faults a test asks for.
// Thread-safe: the line's thread answers while a test changes the faults.
#pragma once

#include "tools/station_sim/station_replies.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace station_sim
{

enum class FaultKind
{
    noReply,     // the request is taken and never answered
    lateReply,   // the answer comes after delayMs
    release,     // the station drops the link instead of answering
    rejection,   // 18 naming the request
    wrongReply,  // the answer of another request
    corruptPdu,  // the answer cut to its code, shorter than its layout
    lineFailure, // the line goes dead
};

struct Fault
{
    FaultKind kind = FaultKind::noReply;
    int request = -1; // -1: every request
    unsigned delayMs = 0;
    int count = -1; // how many requests it hits; -1: all
};

// "no-reply", "late:MS", "release", "reject", "wrong", "corrupt", "line-failure", each optionally
// followed by "@CODE" for one request code only; empty when the text is none of them.
std::optional<Fault> ParseFault(const std::string& text);

// What the line does with a request's outcome.
struct Outcome
{
    std::vector<Bytes> replies;
    unsigned delayMs = 0;
    bool release = false;
    bool lineFailure = false;
};

class StationModel
{
public:
    StationModel();

    void SetImage(Bytes image);
    // A binary or text IDB file read through the in-memory IDB; false when it cannot be read.
    bool LoadImageFile(const std::string& path);
    Bytes Image() const;
    void SetRevisions(std::uint16_t component, std::uint16_t function);
    void SetCapabilities(std::vector<std::uint8_t> capabilities);
    // The result the station gives to every request of this code (0 unless set).
    void SetResult(int request, std::uint8_t result);
    void AddFault(const Fault& fault);
    void ClearFaults();

    Outcome Answer(const Bytes& request);

    // Every request taken, in order, and the last data written to each element.
    std::vector<Bytes> Requests() const;
    std::map<int, Bytes> Elements() const;

private:
    Bytes NormalReply(const Bytes& request);
    std::uint8_t ResultFor(int request) const;

    mutable std::mutex m_mutex;
    Bytes m_image;
    std::uint16_t m_component = 7;
    std::uint16_t m_function = 3;
    std::vector<std::uint8_t> m_capabilities;
    std::map<int, std::uint8_t> m_results;
    std::vector<Fault> m_faults;
    std::vector<Bytes> m_requests;
    std::map<int, Bytes> m_elements;
    std::size_t m_readAt = 0;
    Bytes m_install;
    std::uint32_t m_installSize = 0;
};

} // namespace station_sim

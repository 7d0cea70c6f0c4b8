#include "tools/station_sim/station_model.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"

#include <algorithm>
#include <cstdlib>

namespace station_sim
{
namespace
{

constexpr std::size_t kSegment = 7996; // the most one reply 34 carries

std::uint32_t Big(const Bytes& pdu, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | (at + i < pdu.size() ? pdu[at + i] : 0);
    return value;
}

} // namespace

std::optional<Fault> ParseFault(const std::string& text)
{
    Fault fault;
    std::string kind = text;
    const std::size_t at = text.find('@');
    if (at != std::string::npos)
    {
        kind = text.substr(0, at);
        char* end = nullptr;
        const long code = std::strtol(text.c_str() + at + 1, &end, 10);
        if (end == text.c_str() + at + 1 || *end != '\0' || code < 0 || code > 255)
            return std::nullopt;
        fault.request = static_cast<int>(code);
    }
    if (kind.rfind("late:", 0) == 0)
    {
        char* end = nullptr;
        const unsigned long ms = std::strtoul(kind.c_str() + 5, &end, 10);
        if (end == kind.c_str() + 5 || *end != '\0' || ms > 3600000)
            return std::nullopt;
        fault.kind = FaultKind::lateReply;
        fault.delayMs = static_cast<unsigned>(ms);
        return fault;
    }
    static const std::pair<const char*, FaultKind> kinds[] = {
        {"no-reply", FaultKind::noReply},   {"release", FaultKind::release},
        {"reject", FaultKind::rejection},   {"wrong", FaultKind::wrongReply},
        {"corrupt", FaultKind::corruptPdu}, {"line-failure", FaultKind::lineFailure},
    };
    for (const auto& [name, value] : kinds)
        if (kind == name)
        {
            fault.kind = value;
            return fault;
        }
    return std::nullopt;
}

StationModel::StationModel() = default;

void StationModel::SetImage(Bytes image)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image = std::move(image);
    m_readAt = 0;
}

bool StationModel::LoadImageFile(const std::string& path)
{
    CDBH_IDB_Obj idb;
    if (idb.Open(path.c_str(), nullptr, false) != oms_kolm_result_ok || idb.GetImage() == nullptr)
        return false;
    SetImage(Bytes(idb.GetImage(), idb.GetImage() + idb.GetIDB_Size()));
    idb.ClearIDB();
    return true;
}

Bytes StationModel::Image() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image;
}

void StationModel::SetRevisions(std::uint16_t component, std::uint16_t function)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_component = component;
    m_function = function;
}

void StationModel::SetCapabilities(std::vector<std::uint8_t> capabilities)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_capabilities = std::move(capabilities);
}

void StationModel::SetResult(int request, std::uint8_t result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_results[request] = result;
}

void StationModel::AddFault(const Fault& fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(fault);
}

void StationModel::ClearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

std::vector<Bytes> StationModel::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::map<int, Bytes> StationModel::Elements() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_elements;
}

std::uint8_t StationModel::ResultFor(int request) const
{
    auto it = m_results.find(request);
    return it == m_results.end() ? 0 : it->second;
}

Outcome StationModel::Answer(const Bytes& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Outcome outcome;
    if (request.empty())
        return outcome;
    m_requests.push_back(request);
    const int code = request[0];
    if (!IsRequest(code))
    {
        // A code the station does not take (or a reply sent to it): it says so.
        outcome.replies.push_back(Rejection(code));
        return outcome;
    }
    if (AnswerCode(code) < 0)
        return outcome; // sent without an answer (the monitor requests)
    auto fault =
        std::find_if(m_faults.begin(), m_faults.end(),
                     [code](const Fault& f) { return f.count != 0 && (f.request < 0 || f.request == code); });
    if (fault == m_faults.end())
    {
        outcome.replies.push_back(NormalReply(request));
        return outcome;
    }
    if (fault->count > 0)
        --fault->count;
    switch (fault->kind)
    {
    case FaultKind::noReply:
        break;
    case FaultKind::lateReply:
        outcome.delayMs = fault->delayMs;
        outcome.replies.push_back(NormalReply(request));
        break;
    case FaultKind::release:
        outcome.release = true;
        break;
    case FaultKind::rejection:
        outcome.replies.push_back(Rejection(code));
        break;
    case FaultKind::wrongReply:
        // The answer of another request: the write-element reply, or the revisions for a write.
        outcome.replies.push_back(code == 16 ? RevisionsReply(m_component, m_function) : ResultReply(16, 0));
        break;
    case FaultKind::corruptPdu:
        outcome.replies.push_back({NormalReply(request)[0]});
        break;
    case FaultKind::lineFailure:
        outcome.lineFailure = true;
        break;
    }
    return outcome;
}

Bytes StationModel::NormalReply(const Bytes& request)
{
    const int code = request[0];
    const std::uint8_t result = ResultFor(code);
    switch (code)
    {
    case 14:
        return RevisionsReply(m_component, m_function);
    case 47:
        return CapabilitiesReply(result, m_capabilities);
    case 16:
    {
        const std::uint32_t length = Big(request, 2, 2);
        if (request.size() < 4 || request.size() != 4 + length || length > kMaxElementData)
            return ResultReply(code, 10);
        if (result == 0)
            m_elements[request[1]] = Bytes(request.begin() + 4, request.end());
        return ResultReply(code, result);
    }
    case 29:
        m_readAt = 0;
        return ImageSizeReply(result, static_cast<std::uint32_t>(m_image.size()));
    case 33:
    {
        const std::size_t take = std::min(kSegment, m_image.size() - std::min(m_readAt, m_image.size()));
        Bytes reply = SegmentReply(result, m_image.data() + m_readAt, static_cast<std::uint16_t>(take));
        m_readAt += take;
        return reply;
    }
    case 23:
        m_installSize = Big(request, 1, 4);
        m_install.clear();
        return ResultReply(code, result);
    case 27:
    {
        const std::uint32_t length = Big(request, 1, 2);
        if (request.size() != 3 + length)
            return ResultReply(code, 12);
        m_install.insert(m_install.end(), request.begin() + 3, request.end());
        return ResultReply(code, result);
    }
    case 25:
        // A whole install becomes the station's IDB; anything else leaves the old one.
        if (result == 0 && m_install.size() == m_installSize)
        {
            m_image = m_install;
            m_readAt = 0;
            return ResultReply(code, 0);
        }
        return ResultReply(code, result != 0 ? result : 12);
    default:
        // A reply with data this station does not model would mislead more than a refusal.
        return AnswerIsResultOnly(code) ? ResultReply(code, result) : Rejection(code);
    }
}

} // namespace station_sim

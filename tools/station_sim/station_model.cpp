/*
 * Turns the bytes of one request into what a simulated station does about it. Answer drops
 * requests while the station is away after a reset, records the rest, looks for a matching fault
 * and otherwise lets NormalReply build the reply from the image, the written elements and the
 * StationData. Reports the station sends on its own wait in m_later with their due time until
 * TakeDue hands them out. One mutex guards this state; the private helpers expect it to be held
 * already, so they must not call a public method that locks.
 */
#include "tools/station_sim/station_model.h"

#include "tools/station_sim/station_hardware.h"

#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/signal_catalogue.h"

#include <algorithm>
#include <cstdlib>

namespace station_sim
{

using kolm::Code;
using kolm::Signal;
namespace
{

// Reads a number of `width` bytes, high byte first: 01 F4 gives 500. Bytes beyond the end of the
// request count as 0 instead of being read, so a caller that must tell a short request from a real
// 0 checks the size itself.
std::uint32_t Big(const Bytes& pdu, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | (at + i < pdu.size() ? pdu[at + i] : 0);
    return value;
}

// The password field as it travels: the characters, then blanks to its width.
void Put16To(Bytes& out, std::uint32_t value)
{
    // The high byte goes first, as Big reads it; bits above the lower 16 are dropped.
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// A longer password is cut, so the result has exactly kPasswordField bytes and can be compared
// whole with the field of a verify request.
Bytes PasswordField(const std::string& password)
{
    Bytes field(kPasswordField, ' ');
    std::copy_n(password.begin(), std::min(password.size(), kPasswordField), field.begin());
    return field;
}

// An empty reply is none: the station said nothing.
void Keep(Outcome& outcome, Bytes reply)
{
    if (!reply.empty())
        outcome.replies.push_back(std::move(reply));
}

} // namespace

// Splits at the '@' first, then reads the kind. "late:500@16/3" gives lateReply with delayMs 500,
// request 16 and element 3. Without an '@' the request stays -1, and the count stays -1 in either
// case, so the fault hits every matching request until ClearFaults.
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
        // strtol leaves `end` where it started when there is no digit, so "reject@" is refused
        // rather than read as code 0. The limit is 255 because a request's code is its first byte.
        if (end == text.c_str() + at + 1 || code < 0 || code > 255)
            return std::nullopt;
        fault.request = static_cast<int>(code);
        // An element is read only after the write-element code. After another code the '/' stays
        // unread, and the check for the end of the text refuses it.
        if (*end == '/' && fault.request == Code(Signal::writeElement))
        {
            const char* const first = end + 1;
            const long element = std::strtol(first, &end, 10);
            if (end == first || element < 0 || element > 255)
                return std::nullopt;
            fault.element = static_cast<int>(element);
        }
        if (*end != '\0')
            return std::nullopt;
    }
    // rfind from position 0 tests only the start of the text, so it is a prefix test.
    if (kind.rfind("late:", 0) == 0)
    {
        char* end = nullptr;
        const unsigned long ms = std::strtoul(kind.c_str() + 5, &end, 10);
        // The number must fill the rest of the text, and a delay of more than one hour is refused.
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

// Takes one number per round up to the next comma. "1,2" gives 1 from position 0 and 2 from
// position 2; then `at` is 4, past the size of 3, and the loop ends. An empty text or a trailing
// comma leaves an empty number, which refuses the whole list.
std::optional<std::vector<std::uint8_t>> ParseCapabilities(const std::string& text)
{
    std::vector<std::uint8_t> out;
    std::size_t at = 0;
    while (at <= text.size())
    {
        // After the last number find returns npos; min turns it into the end of the text, so that
        // `comma + 1` passes the size and ends the loop.
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string number = text.substr(at, comma - at);
        char* end = nullptr;
        const long value = std::strtol(number.c_str(), &end, 10);
        if (number.empty() || *end != '\0' || value < 0 || value > 255)
            return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(value));
        at = comma + 1;
    }
    return out;
}

// Gives each list at least one entry, so that a reply has content before a test calls SetData. To
// change one value, a test takes Data(), alters the copy and hands it back.
StationData::StationData()
{
    timeslotsA = {1, 1, 2, 2};
    timeslotsB = {3, 3, 4, 4};
    timeslotsC = {1, 2};
    timeslotsD = {3, 4};
    faultNames = {"Power fault", "Fan fault", "Temperature high"};
    unitNames = {"DXU", "TRU", "PSU"};
    software = {1, "RAM package R1A", "Flash package R1A", "Flash backup package R1A"};
    hardware = {
        {1, 0, 0, 1, "DXU", "PN 100 0001/1", "R1A", "T01A000001", "", 0, 'A', 1, 1},
        {1, 1, 0, 2, "TRU", "PN 100 0002/1", "R2B", "T01A000002", "", 0, 'A', 1, 2},
        {1, 1, 1, 2, "TRU", "PN 100 0002/1", "R2B", "T01A000003", "", 0, 'A', 1, 3},
    };
    parameters = {{20, 0, {0, 0, 0, 1}, {0x12, 0x34}}};
    cabinetCapabilities = {{1, {1}}};
    imbalance.value = 1;
    frequencies = {{1, 0, 1}, {1, 1, 1}};
    switchInformation = {{0, 1}};
    alarmPorts = {{0, 0, 1, 1, 0x00FF}};
    rusHardware = {{1, {{1, 400, 2}}}};
    rusSoftware = {"RUS R1A", "RUS boot R1A"};
    extRusSoftware = {1, 0, "RUS R1A", "RUS boot R1A"};
    configurationAnswer = "OK";
    productNames = {{1, 0, 0, "DXU-21"}, {1, 1, 0, "DRU-900"}};
    marketNames = {{1, 0, 0, "Main unit 21"}, {1, 1, 0, "Radio unit 900"}};
    monitorData = {0};
}

StationModel::StationModel() = default;

// The read position and the cached element records belong to the old image, so both are dropped
// with it. Elements already written stay in m_elements and still win over the new image in
// ElementRecord.
void StationModel::SetImage(Bytes image)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image = std::move(image);
    m_readAt = 0;
    m_imageElements.reset();
}

// Takes no lock itself: SetImage takes it, and locking a std::mutex twice in one thread is not
// allowed.
bool StationModel::LoadImageFile(const std::string& path)
{
    CDBH_IDB_Obj idb;
    if (idb.Open(path.c_str(), nullptr, false) != oms_kolm_result_ok || idb.GetImage() == nullptr)
        return false;
    // The bytes are copied out of the IDB object before it is cleared.
    SetImage(Bytes(idb.GetImage(), idb.GetImage() + idb.GetIDB_Size()));
    idb.ClearIDB();
    return true;
}

// Nothing is changed until the hardware has been found, so a failure leaves the data whole. The
// image itself is only read.
bool StationModel::ReportHardwareOfImage()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::optional<IdbHardware> found = HardwareOfImage(m_image);
    if (!found)
        return false;
    m_data.hardware = found->hardware;
    m_data.frequencies = found->frequencies;
    // The IDB names no product or market names of its radios.
    m_data.productNames.clear();
    m_data.marketNames.clear();
    // The position of the part-by-part hardware read pointed into the list just replaced.
    m_hardwareAt = 0;
    QuilNewServer& quil = m_quil.NewDialect();
    quil.SetKeyAttributes(KeyAttributeFile());
    const std::vector<std::string> paths = CatalogueMonitorPaths();
    for (const std::string& unit : found->monitorUnits)
        for (const std::string& path : paths)
            quil.SetMonitor(unit, path, kMonitorValue);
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

// Replaces an earlier result for the same code. A result other than 0 also keeps element, password
// and parameter writes from being stored, since NormalReply stores those only on 0.
void StationModel::SetResult(int request, std::uint8_t result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_results[request] = result;
}

// Order matters: Answer takes the first fault that matches, so one added earlier hides a later one
// until its count is used up.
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

// Returns a copy, so changing it does not touch the station.
StationData StationModel::Data() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data;
}

// Replaces all the data at once: parameters that a request wrote after the caller took its copy
// with Data() are overwritten. The part-by-part hardware read starts again, as its position
// belonged to the old list.
void StationModel::SetData(StationData data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_data = std::move(data);
    m_hardwareAt = 0;
}

// Cut to the width of the field, since a request cannot carry more; Password() then returns what
// can really be compared.
void StationModel::SetPassword(const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_password = password.substr(0, kPasswordField);
}

std::string StationModel::Password() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_password;
}

void StationModel::SetConnectRefusal(std::uint8_t result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectRefusal = result;
}

void StationModel::SetBscPassword(std::optional<std::string> password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bscPassword = std::move(password);
}

std::uint8_t StationModel::ConnectAnswer(const std::string& bscPassword) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_connectRefusal != 0)
        return m_connectRefusal;
    if (m_bscPassword && *m_bscPassword != bscPassword)
        return static_cast<std::uint8_t>(crIncorrectPassword);
    return 0;
}

void StationModel::SetResetDelay(std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resetDelay = delay;
}

// The caller holds m_mutex; Up() is the locking form. m_upAt starts at the clock's epoch, so a
// station that never reset counts as up.
bool StationModel::UpLocked() const
{
    return std::chrono::steady_clock::now() >= m_upAt;
}

bool StationModel::Up() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return UpLocked();
}

int StationModel::Resets() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resets;
}

// Due at once, so the next TakeDue returns it. A reset that comes first drops it with the rest of
// m_later.
void StationModel::SendMonitorReport(std::uint16_t monitorId, std::uint8_t result, const Bytes& data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_later.emplace_back(std::chrono::steady_clock::now(), MonitorReport(monitorId, result, data));
}

bool StationModel::EndBackupTimeCheck(std::uint8_t result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_backupTimeRunning)
        return false;
    // Cleared so that a second call returns false and queues no second report.
    m_backupTimeRunning = false;
    m_later.emplace_back(std::chrono::steady_clock::now(),
                         Bytes{Code(Signal::batteryBackupTimeReport), result});
    return true;
}

bool StationModel::BackupTimeCheckRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_backupTimeRunning;
}

// Goes through the queue in the order of queuing, not of due time, and leaves what is not due yet.
// With a backup report due in 1000 ms queued before a monitor report due now, the monitor report
// is returned and the backup report stays.
std::vector<Bytes> StationModel::TakeDue()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Bytes> due;
    const auto now = std::chrono::steady_clock::now();
    for (auto it = m_later.begin(); it != m_later.end();)
        if (it->first <= now)
        {
            due.push_back(std::move(it->second));
            // erase returns the entry after the removed one, so only the other branch steps on;
            // stepping here too would skip an entry.
            it = m_later.erase(it);
        }
        else
            ++it;
    return due;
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

// The caller holds m_mutex. A code without a set result gets 0, the value NormalReply takes as
// success.
std::uint8_t StationModel::ResultFor(int request) const
{
    auto it = m_results.find(request);
    return it == m_results.end() ? 0 : it->second;
}

// The element's record from its Element ID on. Written data wins over the image; the image's records
// are read through the in-memory IDB once per image (the IDB is single-threaded: this runs while the
// terminal waits for the answer, with no IDB work of its own going on).
Bytes StationModel::ElementRecord(std::uint8_t id)
{
    auto written = m_elements.find(id);
    if (written != m_elements.end())
    {
        // Rebuilds the head that an image record has: the id, the length in two bytes, then the
        // data. Three bytes written to element 5 give 05 00 03 and the three bytes.
        Bytes record = {id};
        Put16To(record, static_cast<std::uint32_t>(written->second.size()));
        record.insert(record.end(), written->second.begin(), written->second.end());
        return record;
    }
    if (!m_imageElements)
    {
        // The map is created before the image is read, so an image that cannot be read leaves an
        // empty map and is not tried again until the image changes.
        m_imageElements.emplace();
        CDBH_IDB_Obj idb;
        if (HoldImage(idb, m_image))
        {
            const CDBH_CDB_Obj& cdb = *idb.GetCDB();
            for (int i = 0; i < cdb.GetChildCount(); ++i)
            {
                const CDBH_IDB_Element* element = cdb.GetChild(i);
                // Elements without a positive id or without data are left out, and of several with
                // the same id the first one counts.
                const int elementId = element->GetElementID();
                if (elementId > 0 && element->GetElementData() != nullptr &&
                    !m_imageElements->count(elementId))
                {
                    const DBH_Extent& bound = element->Bound();
                    // The record is copied because the extent points into the IDB object, which is
                    // cleared below.
                    m_imageElements->emplace(elementId, Bytes(bound.data, bound.data + bound.length));
                }
            }
        }
        idb.ClearIDB();
    }
    auto it = m_imageElements->find(id);
    return it == m_imageElements->end() ? Bytes() : it->second;
}

// Holds the lock for the whole answer, so a test cannot change faults or data halfway through one.
// The order of the checks decides what a fault can hit: the monitor start, the abort of a backup
// time check and requests without an answer return before the faults are searched.
Outcome StationModel::Answer(const Bytes& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Outcome outcome;
    if (request.empty() || !UpLocked())
        return outcome; // a resetting station hears nothing
    // Recorded before the code is checked and before a fault is chosen, so Requests() also shows
    // rejected and unanswered ones, but not those sent while the station was away.
    m_requests.push_back(request);
    const int code = request[0];
    if (!IsRequest(code))
    {
        // A code the station does not take (or a reply sent to it): it says so.
        outcome.replies.push_back(Rejection(code));
        return outcome;
    }
    if (code == Code(Signal::startMonitor))
    {
        // A started monitor reports; its id comes back in the report.
        if (request.size() >= 4)
            outcome.replies.push_back(MonitorReport(static_cast<std::uint16_t>(Big(request, 2, 2)),
                                                    m_data.monitorResult, m_data.monitorData));
        return outcome;
    }
    if (code == Code(Signal::abortBatteryBackupTimeCheck))
    {
        // The check is abandoned: its report never comes.
        m_backupTimeRunning = false;
        // Only the backup time reports leave the queue; monitor reports waiting there are still
        // sent.
        std::erase_if(m_later, [](const auto& later)
                      { return later.second[0] == Code(Signal::batteryBackupTimeReport); });
        return outcome;
    }
    if (AnswerCode(code) < 0)
        return outcome; // sent without an answer (stop monitor)
    // The first match wins, and -1 as request or element matches everything. A fault whose count
    // has reached 0 stays in the list but is passed over, so a later one can take its place.
    auto fault = std::find_if(m_faults.begin(), m_faults.end(),
                              [&request, code](const Fault& f)
                              {
                                  return f.count != 0 && (f.request < 0 || f.request == code) &&
                                         (f.element < 0 || (request.size() > 1 && request[1] == f.element));
                              });
    if (fault == m_faults.end())
    {
        Keep(outcome, NormalReply(request, outcome));
        return outcome;
    }
    // Only a positive count goes down; -1 stays as it is and hits without limit.
    if (fault->count > 0)
        --fault->count;
    // Only the late and the corrupt kind call NormalReply, so only they carry the request out.
    // With the others a write, for example, leaves the station unchanged.
    switch (fault->kind)
    {
    case FaultKind::noReply:
        break;
    case FaultKind::lateReply:
        // The request takes effect now; the delay is only passed to the line, which holds back the
        // answer.
        outcome.delayMs = fault->delayMs;
        Keep(outcome, NormalReply(request, outcome));
        break;
    case FaultKind::release:
        outcome.release = true;
        break;
    case FaultKind::rejection:
        outcome.replies.push_back(Rejection(code));
        break;
    case FaultKind::wrongReply:
        // The answer of another request: the write-element reply, or the revisions for a write.
        outcome.replies.push_back(code == Code(Signal::writeElement)
                                      ? RevisionsReply(m_component, m_function)
                                      : ResultReply(Code(Signal::writeElement), 0));
        break;
    case FaultKind::corruptPdu:
    {
        // The request is carried out in full and only its reply is cut to the first byte. An empty
        // reply, as for a wrong password, has nothing to cut, but its release stays in the
        // outcome.
        const Bytes whole = NormalReply(request, outcome);
        if (!whole.empty())
            outcome.replies.push_back({whole[0]});
        break;
    }
    case FaultKind::lineFailure:
        outcome.lineFailure = true;
        break;
    }
    return outcome;
}

// The caller holds m_mutex and has checked that the request is not empty and has an answer.
// Besides returning the reply it may set release or reset in the outcome; an empty return means no
// reply.
Bytes StationModel::NormalReply(const Bytes& request, Outcome& outcome)
{
    const int code = request[0];
    const std::uint8_t result = ResultFor(code);
    StationData& d = m_data;
    switch (static_cast<Signal>(code))
    {
    case Signal::componentAndFunctionRevision:
        return RevisionsReply(m_component, m_function);
    case Signal::capabilities:
        return CapabilitiesReply(result, m_capabilities);
    case Signal::writeElement:
    {
        // The request holds the code, the element, the length in two bytes and the data, so two
        // bytes of data make a request of 6. Any other size is refused before something is stored.
        const std::uint32_t length = Big(request, 2, 2);
        if (request.size() < 4 || request.size() != 4 + length || length > kMaxElementData)
            return ResultReply(code, 10);
        if (result == 0)
        {
            const Bytes data(request.begin() + 4, request.end());
            m_elements[request[1]] = data;
            // The station's IDB keeps what it takes, for the next read of the whole IDB.
            Bytes taken = ImageWithElement(m_image, request[1], data);
            // When the element cannot be put into the image, the image stays as it was; the data
            // is still in m_elements, where ElementRecord looks first.
            if (!taken.empty())
            {
                m_image = std::move(taken);
                m_imageElements.reset();
            }
        }
        return ResultReply(code, result);
    }
    case Signal::startIdbRead:
        m_readAt = 0;
        return ImageSizeReply(result, static_cast<std::uint32_t>(m_image.size()));
    case Signal::nextIdbSegment:
    {
        // An image of 20000 bytes goes out as 7996, 7996 and 4008 bytes, and a further request
        // gets none. The inner min keeps the unsigned subtraction from wrapping when the position
        // is past the end.
        const std::size_t take = std::min(kImageBlock, m_image.size() - std::min(m_readAt, m_image.size()));
        Bytes reply = SegmentReply(result, m_image.data() + m_readAt, static_cast<std::uint16_t>(take));
        m_readAt += take;
        return reply;
    }
    case Signal::startIdbInstall:
        // The announced size is only kept here and compared when the install ends. Segments of an
        // earlier, unfinished install are dropped, so they cannot mix with the new ones.
        m_installSize = Big(request, 1, 4);
        m_install.clear();
        return ResultReply(code, result);
    case Signal::idbSegmentToStation:
    {
        const std::uint32_t length = Big(request, 1, 2);
        if (request.size() != 3 + length)
            return ResultReply(code, 12);
        // Segments are joined in the order they arrive; they carry a length but no position.
        m_install.insert(m_install.end(), request.begin() + 3, request.end());
        return ResultReply(code, result);
    }
    case Signal::endIdbInstall:
        // A whole install becomes the station's IDB; anything else leaves the old one. Told to, the
        // station then resets to take it into use.
        if (result == 0 && request.size() >= 2 && request[1] == 1 && m_install.size() == m_installSize)
        {
            m_image = m_install;
            m_readAt = 0;
            m_imageElements.reset();
            if (m_resetAfterInstall)
            {
                outcome.reset = true;
                m_resetAfterInstall = false; // the station comes back with its settings of a fresh start
                // From here on UpLocked is false until the delay has passed, so Answer ignores
                // what arrives. The reply to this request still goes out, since the outcome is
                // already being built.
                m_upAt = std::chrono::steady_clock::now() + m_resetDelay;
                // Reports waiting from before the reset are not sent after it.
                m_later.clear();
                ++m_resets;
            }
            return ResultReply(code, 0);
        }
        if (request.size() >= 2 && request[1] == 2)
            m_install.clear(); // abandoned
        // Reached by an abandoned install, by one whose size differs from the announced one and by
        // one with a set result. The answer is never 0 here, so it cannot be taken for an accepted
        // install.
        return ResultReply(code, result != 0 ? result : 12);
    // Only arms the reset; it happens when a whole install is accepted, and that install disarms
    // it again.
    case Signal::resetByItselfAfterInstall:
        if (result == 0 && request.size() >= 3)
            m_resetAfterInstall = request[2] != 0;
        return ResultReply(code, result);
    case Signal::setStationPassword:
        if (request.size() != 1 + kPasswordField)
            return ResultReply(code, 10);
        if (result == 0)
        {
            std::string password(request.begin() + 1, request.end());
            // Removes the blanks that fill the field: in "AB" followed by blanks the last other
            // character is at 1, so the text is cut from 2. For an all-blank field
            // find_last_not_of returns npos, npos + 1 wraps to 0, and the password becomes empty.
            password.erase(password.find_last_not_of(' ') + 1);
            m_password = password;
        }
        return ResultReply(code, result);
    case Signal::verifyStationPassword:
        // A wrong password is not answered: the station drops the link.
        if (request.size() != 1 + kPasswordField ||
            Bytes(request.begin() + 1, request.end()) != PasswordField(m_password))
        {
            outcome.release = true;
            return {};
        }
        return ResultReply(code, result);
    // A held check queues no report: only the flag is set, and EndBackupTimeCheck queues the
    // report later. Otherwise the report is queued now with its due time.
    case Signal::startBatteryBackupTimeCheck:
        if (result == 0)
            m_backupTimeRunning = true;
        if (result == 0 && !d.backupTimeHeld)
            m_later.emplace_back(std::chrono::steady_clock::now() + d.backupTimeDelay,
                                 Bytes{Code(Signal::batteryBackupTimeReport), d.backupTimeResult});
        return ResultReply(code, result);
    case Signal::timeslotUsagePcmAB:
        return TimeslotUsageReply(code, result, d.timeslotsA, d.timeslotsB);
    case Signal::timeslotUsagePcmCD:
        return TimeslotUsageReply(code, result, d.timeslotsC, d.timeslotsD);
    case Signal::faultNames48:
    case Signal::faultNames96:
        return NamesReply(code, result, d.faultNames);
    case Signal::unitNames48:
    case Signal::unitNames96:
        return NamesReply(code, result, d.unitNames);
    case Signal::stationSoftwareInformation:
        return SoftwareInformationReply(d.software);
    case Signal::detectedHardwareAllAtOnce:
        return DetectedHardwareReply(code, result, d.hardware);
    case Signal::detectedHardwareCount:
        m_hardwareAt = 0;
        // Capped because the count is passed as a 16-bit number; a plain cast would turn 65536
        // units into 0.
        return DetectedHardwareCountReply(
            result, static_cast<std::uint16_t>(std::min<std::size_t>(d.hardware.size(), 0xFFFF)));
    case Signal::detectedHardwareNextPart:
    {
        const std::size_t from = std::min(m_hardwareAt, d.hardware.size());
        // At least one unit is asked for, so a hardwarePart of 0 still moves on. Three units in
        // parts of two give units 0 and 1, then unit 2, then an empty part.
        const std::size_t to = std::min(from + std::max<std::size_t>(d.hardwarePart, 1), d.hardware.size());
        const std::vector<DetectedUnit> part(d.hardware.begin() + static_cast<long>(from),
                                             d.hardware.begin() + static_cast<long>(to));
        Bytes reply = DetectedHardwareReply(code, result, part);
        // The third byte of the reply is the number of units it holds, which can be less than the
        // part asked for. After a failing result the position stays, so the same units come again.
        if (result == 0)
            m_hardwareAt = from + reply[2]; // what fitted; the next part goes on from there
        return reply;
    }
    case Signal::specificDynamicData:
    {
        // Each asked parameter the station has, in the order asked; unknown ones are left out.
        std::vector<DynamicParameter> found;
        const std::size_t asked = request.size() > 1 ? request[1] : 0;
        // Each asked parameter takes 6 bytes: type, instance and a 4-byte id. Two of them need 2 +
        // 12 = 14 bytes; a count larger than the request holds stops at the last whole one.
        for (std::size_t i = 0; i < asked && 2 + 6 * (i + 1) <= request.size(); ++i)
        {
            const std::uint8_t* at = request.data() + 2 + 6 * i;
            for (const DynamicParameter& p : d.parameters)
                if (p.funcType == at[0] && p.instance == at[1] &&
                    std::equal(p.id.begin(), p.id.end(), at + 2))
                    found.push_back(p);
        }
        return SpecificDynamicReply(result, found);
    }
    case Signal::writeSpecificDynamicParameters:
    {
        // All entries are read before one is stored, so a malformed request changes nothing. An
        // entry is a head of 8 bytes, whose last two give the length, and then its data.
        std::vector<DynamicParameter> written;
        std::size_t at = 2;
        for (std::size_t i = 0; i < (request.size() > 1 ? request[1] : 0u); ++i)
        {
            if (at + 8 > request.size())
                return ResultReply(code, 10);
            DynamicParameter p;
            p.funcType = request[at];
            p.instance = request[at + 1];
            std::copy_n(request.begin() + static_cast<long>(at + 2), 4, p.id.begin());
            const std::size_t length = Big(request, at + 6, 2);
            at += 8;
            if (at + length > request.size())
                return ResultReply(code, 10);
            p.data.assign(request.begin() + static_cast<long>(at),
                          request.begin() + static_cast<long>(at + length));
            at += length;
            written.push_back(std::move(p));
        }
        // Bytes left over after the last counted entry also refuse the request.
        if (at != request.size())
            return ResultReply(code, 10);
        if (result == 0)
            for (DynamicParameter& p : written)
            {
                // Type, instance and id together make the key. A known parameter gets the new data
                // in its place, an unknown one is added at the end, and of two equal keys in one
                // request the later data stays.
                auto same = std::find_if(d.parameters.begin(), d.parameters.end(),
                                         [&p](const DynamicParameter& q) {
                                             return q.funcType == p.funcType && q.instance == p.instance &&
                                                    q.id == p.id;
                                         });
                if (same != d.parameters.end())
                    same->data = std::move(p.data);
                else
                    d.parameters.push_back(std::move(p));
            }
        return ResultReply(code, result);
    }
    case Signal::readOneElement:
    {
        const std::uint8_t id = request.size() > 1 ? request[1] : 0;
        const Bytes record = ElementRecord(id);
        if (record.empty())
        {
            // A zeroed record keeps the refusal inside the element layout the terminal reads.
            Bytes none(3 + kElementRecordData, 0);
            none[0] = id;
            // A result set for this request goes before the general read failure.
            return ElementReply(
                result != 0 ? result : static_cast<std::uint8_t>(oms_kolm_result_read_element_failed), none);
        }
        return ElementReply(result, record);
    }
    case Signal::extendedCabinetCapabilities:
        return CabinetCapabilitiesReply(result, d.cabinetCapabilities);
    case Signal::rxPathImbalanceHistogram:
        // The byte after the code must be present and below 12; otherwise the illegal-value result
        // is given, even when another result is set.
        return ImbalanceReply(request.size() > 1 && request[1] < 12
                                  ? result
                                  : static_cast<std::uint8_t>(oms_kolm_result_illegal_value),
                              d.imbalance);
    case Signal::radioFrequencies:
        return FrequenciesReply(result, d.frequencies);
    case Signal::trxUcHcSwitchInformation:
        return SwitchInformationReply(result, d.switchInformation);
    case Signal::alarmPortCapabilities:
        return AlarmPortCapabilitiesReply(result, d.alarmPorts);
    case Signal::rusHardwareInformation:
        return RusHardwareReply(result, d.rusHardware);
    case Signal::rusSoftwareInformation:
        return RusSoftwareReply(result, d.rusSoftware);
    case Signal::extendedRusSoftwareInformation:
        return ExtRusSoftwareReply(result, d.extRusSoftware);
    case Signal::alarmPortConfigurationStatus:
        return AlarmPortStatusReply(result, d.alarmPortStatus);
    case Signal::unitConfigurationData:
        return ConfigurationAnswerReply(result, d.configurationAnswer);
    case Signal::hardwareProductNames:
    case Signal::hardwareMarketNames:
        // Both requests share one reply layout; the code chooses the list.
        return UnitNamesReply(code, result,
                              code == Code(Signal::hardwareProductNames) ? d.productNames : d.marketNames);
    // A request that needs more than a result in its answer and has no case above is rejected.
    default:
        // Every other request of the catalogue is answered with its result alone.
        return AnswerIsResultOnly(code) ? ResultReply(code, result) : Rejection(code);
    }
}

} // namespace station_sim

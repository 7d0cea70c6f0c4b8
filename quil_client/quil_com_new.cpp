// The newer Quil server dialect: the reply parser, the monitors and their reports, the fault
// collection, the log reads and the antenna-line-device, SFP, fuse and support-unit services.
//
// Counts and offsets taken from a received line never reach past it: CString's Mid and Left clamp,
// and every count below is kept at 0 or more, so a line shorter than its tag ends nothing badly.
#include "quil_client/internal/quil_com_new.h"

#include "general/general.h"
#include "quil_client/internal/quil_commands.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Sends text commands to a Quil server and turns the lines that come back into a result, a text or
// a monitor value. A request sets m_pendingRequest, sends, and waits until HandleUdataMessage,
// given the received lines, sets m_currentResult. What those lines carried gathers meanwhile in
// the static members defined here, and the request copies it out after its wait. Monitor reports
// may come in between and go to the callers listed in m_startedMonitors. Being static, this state
// outlives the object, so the constructor and quil::ResetNewDialect clear what must not carry
// over.
CString CQuil_ComNew::m_deferredReport;
CString CQuil_ComNew::m_compressedSegment;
bool CQuil_ComNew::m_transmissionError = false;
CString CQuil_ComNew::m_logAreas;
CString CQuil_ComNew::m_replyText;
CString CQuil_ComNew::m_aldListText;
CString CQuil_ComNew::m_devInfoText;
CString CQuil_ComNew::m_devDataText;
CString CQuil_ComNew::m_tiltText;
CString CQuil_ComNew::m_alarmStatusText;
CString CQuil_ComNew::m_efuseText;
CString CQuil_ComNew::m_efuseSettingsText;
CString CQuil_ComNew::m_adminStateText;
CString CQuil_ComNew::m_sfpText;
// The reports GetFaultyRUs still needs, above 0 only while it runs. A matching report, a start
// answered as not found and an entry that needs no report each take one off; at 0 the collection
// is complete.
int CQuil_ComNew::m_outstandingFaultReports = 0;
// Borrowed from the caller of GetFaultyRUs for the length of that call and null otherwise, so a
// fault report that comes later touches no array that may be gone.
FaultMonitorArray* CQuil_ComNew::m_faultMonitors = nullptr;
// One flag for each entry of m_faultMonitors, by the same index. A set flag keeps an entry from
// taking a second report, which is thus left for another entry of the same monitor.
std::vector<bool> CQuil_ComNew::m_faultAnswered;
CArray<CString> CQuil_ComNew::m_detailedReportUnits;
// One entry for each caller, not for each monitor: two callers of one monitor stand here twice and
// both hear its reports.
CArray<MonitorStruct> CQuil_ComNew::m_startedMonitors;

using namespace quil;

namespace
{

constexpr char kAckok[] = "C:ok";
constexpr char kDestinationError[] = "Destination error";
constexpr char kBaudRateAnswer[] = "Ok! Baudrate";
constexpr char kStartNotFound[] = "E:Could not start monitor, not found";
constexpr char kDisableNotFound[] = "E:Could not disable monitor, not found";
constexpr char kMapping[] = "TRX to MCTR Mapping";
constexpr char kSegmentLost[] = "\r\n\r\n************* Transmission error, log segment omitted\r\n";
constexpr char kCouldNotStart[] = "Could not start monitor";
constexpr char kFaulty[] = "FAULTY";
// Stands in m_awaitedMonitor while no read waits for a single report; HandleReport tests for it
// before it searches a report for the name.
constexpr char kNoMonitor[] = "none";
// The frame around each additional log of a radio unit.
constexpr char kAsterisks[] = "*********************************************************";
// 57 characters and the closing NUL.
static_assert(sizeof kAsterisks == 58);

// A key-attribute request larger than this cannot have its room counted in an int.
constexpr int kMaxDxlBytes = (INT_MAX - 1) / kDxlCharactersPerByte;

// Exactly the text, its bytes counted.
template <std::size_t N> bool Is(const CString& text, const char (&whole)[N])
{
    return text.str() == std::string_view(whole, N - 1);
}

using quil::Begins;
using quil::InstalledProgress;
using quil::Percent;
using quil::Remaining;

// A line that completes a command: what a monitor's disable is answered with. The TCP/IP link's own
// confirmation of a removal ("C:OK" and nothing more) and a start's "not found" answer no disable.
bool AnswersADisable(const CString& line)
{
    // The heads first: most lines (a log's, a report's) have none of them and need no search.
    const bool completes = Begins(line, kAckOk) || Begins(line, kAckOK) || Begins(line, kAckok) ||
                           Begins(line, kDestinationError) || Begins(line, kStateError) ||
                           Begins(line, kOperationFailed) || Begins(line, "E:");
    // A disable refused with kDisableNotFound begins with "E:" and so does count as an answer.
    return completes && !Is(line, kAckOK) && line.Find(kStartNotFound) < 0;
}

void Progress(BYTE percent)
{
    // Read once, so that the test and the call below use the same function.
    const QuilProgressFunction progress = CQuil_Com::m_progressFunction;
    if (progress)
    {
        CString text;
        progress(percent, text);
    }
}

// One line of a log appended, with its CR LF. The progress is reported when the line takes the log to
// another percentage of the size, and for the log's first line: a log of thousands of lines moves
// its progress a hundred times, not once a line. The size is a constant, so that no line divides.
template <int Size> void AppendLogLine(const char* text, int length)
{
    const int after = CQuil_Com::m_logText.AppendLine(text, length);
    // The log's length before this line: what was added is the text and two characters of line
    // end. A first line of 40 characters gives 42 after it and 42 - 40 - 2 = 0 before it, which is
    // how the first line is known.
    const int before = after - std::max(0, length) - 2;
    const BYTE percent = Percent(after, Size);
    if (before == 0 || percent != Percent(before, Size))
        Progress(percent);
}

// A decimal as atoi reads it: leading white space, a sign, digits; 0 when there is no number. A
// number too large for an int stops at its limit.
int Decimal(const CString& text)
{
    // What follows the digits is ignored, so a value may keep its line end: "12\r" gives 12. Where
    // long is wider than int the clamp sets the limit, and elsewhere strtol has already done so:
    // "3000000000" gives 2147483647 either way.
    const long value = std::strtol(text.GetString(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// A stored command up to its first NUL: how two entries are told to carry the same monitor.
std::string UpToNul(const CString& command)
{
    // Without a NUL, find gives npos and the whole command is compared.
    const std::string& text = command.str();
    return text.substr(0, text.find('\0'));
}

// The unit prefix of a command (its text up to the first colon), for the steps a read adds.
CString StepCommand(const CString& command, const char* step)
{
    // The colon is cut off with the rest and put back, so "ABC:read x" with the step "y" becomes
    // "ABC:y".
    return command.Left(command.Find(':')) + ":" + step;
}

bool Contains(const CArray<CString>& list, const CString& text)
{
    for (const CString& entry : list)
        if (entry == text)
            return true;
    return false;
}

// The status handed over is srOK whatever the value says. A monitor that could not be started is
// reported this way too, with kCouldNotStart as its value, so a caller tells it by the text.
void ReportValue(void* owner, void* handle, const CString& name, const CString& value)
{
    const QuilMonitorReportFunction report = CQuil_Com::m_monitorReportFunction;
    if (report)
        report(owner, handle, name, value, srOK);
}

bool Connected()
{
    return CQuil_Com::m_state == dstConnected;
}

// The maker of dialect 0; quil::ResetNewDialect keeps this file in every program that has the client.
const bool g_madeKnown =
    (CQuil_Com::SetDialectMaker(0, []() -> CQuil_Com* { return new CQuil_ComNew; }), true);

} // namespace

// Puts the static state of this dialect back to its initial values. It sends nothing to the units
// and tells no caller that its monitor is gone. A new static member needs its line here, or its
// content passes into the next use.
void quil::ResetNewDialect()
{
    (void)g_madeKnown;
    CQuil_ComNew::m_deferredReport.Empty();
    CQuil_ComNew::m_compressedSegment.Empty();
    CQuil_ComNew::m_transmissionError = false;
    CQuil_ComNew::m_logAreas.Empty();
    CQuil_ComNew::m_replyText.Empty();
    CQuil_ComNew::m_aldListText.Empty();
    CQuil_ComNew::m_devInfoText.Empty();
    CQuil_ComNew::m_devDataText.Empty();
    CQuil_ComNew::m_tiltText.Empty();
    CQuil_ComNew::m_alarmStatusText.Empty();
    CQuil_ComNew::m_efuseText.Empty();
    CQuil_ComNew::m_efuseSettingsText.Empty();
    CQuil_ComNew::m_adminStateText.Empty();
    CQuil_ComNew::m_sfpText.Empty();
    CQuil_ComNew::m_outstandingFaultReports = 0;
    CQuil_ComNew::m_faultMonitors = nullptr;
    CQuil_ComNew::m_faultAnswered.clear();
    CQuil_ComNew::m_detailedReportUnits.RemoveAll();
    CQuil_ComNew::m_startedMonitors.RemoveAll();
    CQuil_Com::ForgetUnawaited();
}

// ---- Life ----

// The object is made after each successful connect: what the last connection left on the units
// (their detailed reporting, the values reported, the replies still owed) is not this one's.
CQuil_ComNew::CQuil_ComNew()
{
    m_collecting = false;
    m_detailedReportUnits.RemoveAll();
    // The callers stay listed, but their values go: AddMonitor and GetMonitorValue answer from a
    // value that is not empty without asking the unit, and would otherwise hand out one from the
    // last connection.
    for (MonitorStruct& entry : m_startedMonitors)
        entry.lastValue.Empty();
    ForgetUnawaited();
}

CQuil_ComNew::~CQuil_ComNew()
{
    // An error as the result gives a request that still waits its end, and with m_collecting off
    // the loop in GetFaultyRUs does not start another wait.
    m_currentResult = srError;
    m_collecting = false;
}

// Sends a command and waits for its result; a send that fails is returned at once, without a wait.
// The flag is turned round for StartWaitLoop: cancelCheck true passes false, so the direct calls
// of StartWaitLoop(false) in this file are waits that heed a cancel.
ServiceResult CQuil_ComNew::SendAndWait(const CString& command, bool cancelCheck)
{
    ServiceResult result = SendUdata(command);
    if (result == srOK)
        result = StartWaitLoop(!cancelCheck);
    return result;
}

// ---- The reply parser ----

void CQuil_ComNew::HandleUdataMessage(unsigned short length, const CString& received)
{
    // The order of the tests below carries meaning, since several heads begin alike: "L:F:" is
    // told before "L:", the acknowledgements before the other "C:" lines, and the two "not found"
    // texts before the other "E:" lines. A branch that leaves m_currentResult alone lets the
    // request wait on for more lines. A line that no branch knows ends the request with an error.
    VELK_TRACE_FUNCTION("CQuil_ComNew::HandleUdataMessage()");
    // The text is the received bytes; a length that says less cuts it.
    CString cut;
    // A reference, so that the usual line is not copied. It may refer to cut, which therefore has
    // to be declared before it and live as long.
    const CString& line = length >= received.GetLength() ? received : (cut = received.Left(length));
    const int L = line.GetLength();

    // A line that follows the one held for an unawaited command shows that it was that command's.
    if (!Begins(line, "M:"))
        DropHeldAnswer();
    // A log comes in thousands of lines, and no head tested below begins as a log line does: its
    // lines are told first.
    if (Begins(line, "L:"))
    {
        if (Begins(line, "L:F:"))
        {
            // Four characters of tag are skipped and two of line end left off: a line of 50
            // characters gives 44. These lines are taken whatever request is pending.
            AppendLogLine<kFileLogSize>(line.GetString() + 4, Remaining(L, 6));
        }
        else if (m_pendingRequest == prSfp)
        {
            CString copy = line;
            // Removes the tag but keeps the line end, so the lines stay apart in the collected
            // text. None of these lines sets a result; the request is ended by a line that begins
            // with "SFP", by an acknowledgement or by an error.
            copy.Replace("L:", "");
            if (!copy.IsEmpty())
                m_sfpText += copy;
            Progress(Percent(m_sfpText.GetLength(), kSfpSize));
        }
        else if (m_pendingRequest != prLogFreeze && m_pendingRequest != prLogResume)
        {
            // The text without the line ends it came with.
            const char* text = line.GetString();
            int end = L;
            // The bound of 2 keeps the tag out of the trimming, so a bare "L:" gives an empty line
            // and the length below is never negative. "L:abc\r\n" has 7 characters: end stops at 5
            // and the 3 of "abc" are appended.
            while (end > 2 && (text[end - 1] == '\r' || text[end - 1] == '\n'))
                --end;
            AppendLogLine<kPlainLogSize>(text + 2, end - 2);
        }
    }
    else if (AnswersADisable(line) && TakeUnawaitedAnswer(length, received))
    {
        // The server answers in order: this is the answer of a disable sent before the request
        // that waits now, and ends nothing.
    }
    else if (Begins(line, kAckOk) || Begins(line, kAckOK) || Begins(line, kAckok))
    {
        // What an acknowledgement ends depends on the request. A compressed log may arrive to its
        // end and still have lost a segment, which its result tells. While a single value is
        // awaited, or nothing is asked, only the kAckOK form sets a result; the other forms leave
        // the read waiting for its report.
        switch (m_pendingRequest)
        {
        case prCompressedLog:
            m_compressedSegment.Empty();
            m_currentResult = m_transmissionError ? srLogSegmentOmitted : srOK;
            break;
        case prMonitorValue:
        case prNone:
            if (Begins(line, kAckOK))
                m_currentResult = srOK;
            break;
        default:
            m_currentResult = srOK;
            break;
        }
    }
    else if (Begins(line, kDestinationError) &&
             (m_pendingRequest == prAddMonitor || m_pendingRequest == prMonitorList ||
              m_pendingRequest == prSfp))
    {
        m_currentResult = srError;
    }
    else if (Begins(line, kBaudRateAnswer))
    {
        m_currentResult = srOK;
    }
    else if (Begins(line, "M:"))
    {
        HandleReport(line);
    }
    else if (Begins(line, kDirectory))
    {
        // The first 11 characters are the head of the answer and not part of the list. No result
        // is set here: GetMonitorList waits on for the acknowledgement.
        m_monitorList.Set(line.Mid(11, Remaining(L, 11)));
    }
    else if (Begins(line, "K:"))
    {
        // Outside a compressed log read these pieces are dropped, so a late one cannot get into
        // the next log.
        if (m_pendingRequest == prCompressedLog)
            HandleLogSegment(line);
    }
    else if (Begins(line, kStateError) || Begins(line, kOperationFailed))
    {
        m_currentResult = srError;
    }
    else if (line.Find(kStartNotFound) >= 0)
    {
        if (m_collecting)
        {
            // In a collection, a monitor the unit does not have will send no report, so its
            // refusal counts as its answer, and the last one ends the wait. With 1 outstanding the
            // count falls to 0 and the result is set; with 3 it falls to 2 and the wait goes on.
            if (m_outstandingFaultReports > 0 && --m_outstandingFaultReports < 1)
            {
                m_collecting = false;
                m_currentResult = srOK;
            }
        }
        else
        {
            m_currentResult = srError;
        }
    }
    else if (Begins(line, kDisableNotFound))
    {
        // A monitor that is not there needs no disabling, so the request succeeds. The text is
        // kept all the same, without its "E:".
        m_currentResult = srOK;
        m_replyText = line.Mid(2);
    }
    else if (Begins(line, "E:"))
    {
        m_currentResult = srError;
        m_replyText = line.Mid(2);
    }
    else if (Begins(line, "C:"))
    {
        // Two kinds of answer meet here. The lists, device data, tilt and alarms may take several
        // lines, so they only add to their text and wait for an acknowledgement. For the fuse and
        // admin-state requests the line itself is the answer and sets the result. Where the "C:"
        // is kept, the text is later read by key or, for the device list, by column, and the
        // columns count the tag.
        switch (m_pendingRequest)
        {
        case prConnectedAlds:
            m_aldListText += line;
            break;
        case prDevInfo:
            m_devInfoText += line;
            break;
        case prDevData:
            m_devDataText += line;
            break;
        case prGetTilt:
            m_tiltText += line;
            break;
        case prAlarmStatus:
            m_alarmStatusText += line.Mid(2);
            break;
        case prGetEfuse:
            m_efuseText += line;
            m_currentResult = srOK;
            break;
        case prGetEfuseSettings:
            m_efuseSettingsText += line;
            m_currentResult = srOK;
            break;
        case prSetEfuseSettings:
        case prSetAdminState:
            m_currentResult = srOK;
            break;
        case prGetAdminState:
            m_adminStateText += line.Mid(2);
            m_currentResult = srOK;
            break;
        default:
            break;
        }
    }
    else if (Begins(line, "SFP") && m_pendingRequest == prSfp)
    {
        m_sfpText += line;
        m_currentResult = srOK;
    }
    else if (m_pendingRequest == prLogDir)
    {
        // The areas come without a tag and are told by their words, which is why this test stands
        // after the tagged lines. A line that names areas replaces those held; any other text that
        // is not blank fails the request.
        CString areas = line;
        areas.Trim();
        // An empty line names nothing: the areas already named stay.
        if (areas.Find("general") >= 0 || areas.Find("detailed") >= 0)
            m_logAreas = areas;
        else if (!areas.IsEmpty())
            m_currentResult = srError;
    }
    else if (m_pendingRequest == prReadDxl)
    {
        // ReadDXL makes and frees these bytes under the same lock.
        std::lock_guard<std::mutex> lock(m_dxlBuffer.lock);
        const int room = static_cast<int>(m_dxlBuffer.bytes.size()) - m_dxlBuffer.length;
        // Data beyond the room is dropped, not stored. With room for 21 characters and 15 held, a
        // line of 10 gives its first 6. No result is set, so the reply may go on over more lines
        // until it is acknowledged.
        const int taken = std::clamp(L, 0, std::max(0, room));
        std::copy_n(line.GetString(), taken, m_dxlBuffer.bytes.begin() + m_dxlBuffer.length);
        m_dxlBuffer.length += taken;
    }
    else
    {
        m_currentResult = srError;
    }

    // A mapping report that came during a request is handed on once the request has its answer.
    if (m_currentResult != srUndefined && !m_deferredReport.IsEmpty())
    {
        // HandleMonitorReport reads its report from m_monitorValue, so the held one is put back
        // there first. It is forgotten before the callers hear of it, so that it is not delivered
        // twice.
        m_monitorValue.Set(m_deferredReport);
        m_deferredReport.Empty();
        HandleMonitorReport();
    }
    VELK_RETURN();
}

// Brings a report into one form, then offers it to a running fault collection, to the read that
// waits for this monitor, and to the started monitors. The collection does not use the report up;
// the waiting read does. A mapping report that comes during another request is held until that
// request has its answer. There is room for one, so a second replaces the first.
void CQuil_ComNew::HandleReport(const CString& line)
{
    // The tag and the line end dropped.
    CString report = line.Mid(2, Remaining(line.GetLength(), 4));
    report = FormatQuil_ServerString(report);
    ChangeBSICValueToOct(report);
    // Set before the handlers run: both take the report from here and not as an argument.
    m_monitorValue.Set(report);
    if (m_outstandingFaultReports > 0)
        HandleFaultMonitorReport();
    if (m_awaitedMonitor != kNoMonitor && FindMonitorKey(report, m_awaitedMonitor) >= 0)
    {
        // The waiting read once takes it; the report goes to nobody else.
        m_awaitedReport = report;
        m_currentResult = srOK;
    }
    else if (report.Find(kMapping) < 0 || m_pendingRequest == prNone)
    {
        HandleMonitorReport();
    }
    else
    {
        m_deferredReport = report;
    }
}

// Gathers the pieces of a compressed segment and inflates them when the last has come. A segment
// is inflated as a whole, since a single piece is not a complete zlib stream.
void CQuil_ComNew::HandleLogSegment(const CString& line)
{
    // Measured on the inflated log, so the percentage moves on only when a whole segment has been
    // added.
    Progress(Percent(m_logText.GetLength(), kCompressedLogSize));
    const int L = line.GetLength();
    // Six characters are the header of a piece; a line of no more carries nothing.
    if (L <= 6)
        return;
    m_compressedSegment.Append(line.GetString() + 6, L - 6);
    // The character after the "K:" tag is '1' on the last piece of a segment; with any other, the
    // pieces go on gathering.
    if (line[2] != '1')
        return;
    const CZlib_Manager zlib;
    CString inflated;
    if (zlib.Uncompress(m_compressedSegment, inflated))
    {
        m_logText.AppendLine(inflated.GetString(), inflated.GetLength());
    }
    else
    {
        // A damaged segment costs only itself: a note stands in its place in the log, and the
        // segments after it are still taken. The flag turns the final acknowledgement into
        // srLogSegmentOmitted.
        m_logText.Append(kSegmentLost);
        m_transmissionError = true;
    }
    // Emptied after success and failure alike, or the next segment would be inflated with the old
    // bytes in front of it.
    m_compressedSegment.Empty();
}

// Gives the place of a unit and monitor name in a report, or -1. The name counts only when a colon
// or the end of the text follows it, so a search for "ABCfan" passes over "ABCfan2: 7" and goes on
// to a later "ABCfan: 3". An empty name is refused first, since find would match it everywhere.
int CQuil_ComNew::FindMonitorKey(const CString& report, const CString& unitAndName)
{
    if (unitAndName.IsEmpty())
        return -1;
    const std::string& text = report.str();
    const std::string& key = unitAndName.str();
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
    {
        const std::size_t after = at + key.size();
        if (after == text.size() || text[after] == ':')
            return static_cast<int>(at);
    }
    return -1;
}

// Hands the report in m_monitorValue to each caller whose unit and name stand in it, and keeps the
// value for callers who join later. The search does not stop at the first match, since several
// callers may share a monitor.
void CQuil_ComNew::HandleMonitorReport()
{
    const CString report = m_monitorValue.Get();
    if (report.IsEmpty())
        return;
    struct Delivery
    {
        void* owner;
        void* handle;
        CString name;
        CString value;
    };
    // The callers hear of it after the list has taken the values: a caller may stop a monitor when
    // it hears of one.
    std::vector<Delivery> deliveries;
    for (MonitorStruct& entry : m_startedMonitors)
    {
        const CString unitAndName = entry.unit + entry.name;
        const int at = report.Find(unitAndName + ":");
        if (at < 0)
            continue;
        // The value begins after the colon and one separator. In "ABCfan: 12" the key of 6
        // characters stands at 0, so the value is taken from 8 and is "12".
        entry.lastValue = report.Mid(at + unitAndName.GetLength() + 2);
        // Copies and not references: a caller that removes or adds a monitor when it is told
        // changes m_startedMonitors, and a reference into the list would no longer hold.
        deliveries.push_back({entry.owner, entry.handle, entry.name, entry.lastValue});
    }
    for (const Delivery& delivery : deliveries)
        ReportValue(delivery.owner, delivery.handle, delivery.name, delivery.value);
}

// Gives a report to the first entry that it names and that has no answer yet, and counts the
// collection down. It does nothing outside GetFaultyRUs, when m_faultMonitors is null.
void CQuil_ComNew::HandleFaultMonitorReport()
{
    if (m_faultMonitors == nullptr)
        return;
    const CString report = m_monitorValue.Get();
    const bool faultStatus = report.Find("O4:") >= 0;
    // A fault-status report, or one naming an entry by the name used on the link instead (which
    // need not say that it is one): a report no entry can take would leave the collection waiting.
    const bool examined = report.Find("FAULT_STATUS") >= 0 || report.Find("OMS/AO/DP") >= 0 || faultStatus;
    FaultMonitorArray& entries = *m_faultMonitors;
    // Flags already set are kept and missing ones added as false, so that each index used in the
    // loop exists.
    m_faultAnswered.resize(static_cast<std::size_t>(entries.GetSize()), false);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
    {
        FaultMonitorStruct& entry = entries[i];
        // Two entries of one unit's monitor are answered by a report each.
        if (m_faultAnswered[static_cast<std::size_t>(i)])
            continue;
        // A report that none of the three marks shows to be a fault status is tried only against
        // entries with an alternative name; the others could be matched by chance.
        if (!examined && entry.alternativeName.IsEmpty())
            continue;
        const CString unitAndName =
            entry.unit + (entry.alternativeName.IsEmpty() ? entry.monitorName : entry.alternativeName);
        const int at = report.Find(unitAndName + ":");
        if (at < 0)
            continue;
        // The entry is answered once its name is found, whatever the value. A value that tells of
        // no fault leaves faulty as the caller set it.
        m_faultAnswered[static_cast<std::size_t>(i)] = true;
        --m_outstandingFaultReports;
        const CString value = report.Mid(at + unitAndName.GetLength() + 2);
        if (value == kFaulty)
        {
            entry.faulty = true;
        }
        else if (faultStatus && !value.IsEmpty())
        {
            // The main unit's fault status names what is wrong.
            entry.command = value;
            // From here on the entry's command holds the fault's text instead of the command, so
            // the caller must not send it again.
            entry.faulty = true;
        }
        // One report answers one entry. Without this, two entries of the same monitor would both
        // be counted off by the first report, though each has been asked for and brings its own.
        break;
    }
    if (m_outstandingFaultReports <= 0)
    {
        // The last answer ends the wait. GetFaultyRUs waits again while m_collecting is set, so it
        // has to go off together with the result.
        m_outstandingFaultReports = 0;
        m_collecting = false;
        m_currentResult = srOK;
    }
}

// ---- Text functions ----

CString CQuil_ComNew::FormatQuil_ServerString(const CString& text)
{
    // Drops the bracketed part of a report's head and puts the unit in capitals, so that the text
    // begins with unit and name joined, the form the searches use. "abc [12]: fan: 3" becomes
    // "ABCfan: 3": the blank before the bracket goes, and with the closing bracket the two
    // characters after it. A text without both brackets only has its line ends changed.
    const CString converted = quil::LineFeedsToCrLf(text);
    const int open = converted.Find('[');
    const int close = converted.Find(']');
    if (open < 0 || close < 0)
        return converted;
    CString unit = converted.Left(open - 1);
    unit.MakeUpper();
    return unit + converted.Mid(close + 3);
}

// Rewrites a decimal BSIC in a report as its two octal digits, in place. A report without the tag,
// or with no digit at the value's place, is left as it is.
void CQuil_ComNew::ChangeBSICValueToOct(CString& report)
{
    const int at = report.Find("BSIC:");
    if (at < 0)
        return;
    // The value stands six characters after the tag: "BSIC:", a separator, then at most two digits.
    const int start = at + 6;
    const CString old = report.Mid(start, 2);
    int digits = 0;
    while (digits < old.GetLength() && std::isdigit(static_cast<unsigned char>(old[digits])))
        ++digits;
    if (digits == 0)
        return;
    const int value = Decimal(old.Left(digits));
    CString octal;
    // The quotient and the rest by 8, always both: 47 becomes "57", since 47 = 5 * 8 + 7, and 7
    // becomes "07". A single digit thus makes the report one character longer.
    octal.Format("%d%d", value / 8, value % 8);
    // What follows a single digit (its line end) stays after the new form.
    octal += old.Mid(digits);
    report = report.Left(start) + octal + report.Mid(start + old.GetLength());
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__,
             BuildString("originalStr: %s, ReplaceStr: %s, monitorReport: %s", old.GetString(),
                         octal.GetString(), report.GetString()));
}

// Replaces the first occurrence of a word in a command, and puts a NUL in the place of the
// command's last character. The text must therefore end in a character that may go, as the closing
// NUL of a stored command does; "ENABLE x" with its NUL becomes "DISABLE x" with one. A text
// without the word comes back unchanged.
CString CQuil_ComNew::ReplaceString(const CString& text, const CString& word, const CString& replacement)
{
    const int at = text.Find(word);
    if (at < 0 || word.IsEmpty())
        return text;
    const CString rest = text.Mid(at + word.GetLength());
    return text.Left(at) + replacement + rest.Left(rest.GetLength() - 1) + CString('\0');
}

// Gives the last value reported for a unit and name joined, from the first entry that carries
// them. An empty text means both that nobody started the monitor and that it has not reported yet;
// the callers treat the two alike and ask the unit.
CString CQuil_ComNew::ExistingValue(const CString& key) const
{
    for (const MonitorStruct& entry : m_startedMonitors)
        if (entry.unit + entry.name == key)
            return entry.lastValue;
    return CString();
}

void CQuil_ComNew::FormatRejectedNodesStrings(CArray<CString>& units) const
{
    const bool shortAddressing = AddressFunctions() == 1;
    for (CString& unit : units)
    {
        // A blank goes between the letters and the number, and the last character goes: "ABC1:"
        // becomes "ABC 1". With short addressing the letters are two, so "AB1:" becomes "AB 1",
        // except for units that begin with "T", which keep three.
        unit.Insert(shortAddressing && !Begins(unit, "T") ? 2 : 3, ' ');
        unit = unit.Left(unit.GetLength() - 1);
    }
}

// Gives the text between a key and the next terminator, or up to the end when none follows:
// "Tilt=35\n" with "Tilt=" gives "35". A missing key gives an empty text, just as an empty value
// does. The first place where the key stands counts, even inside a longer word, so the keys are
// given whole with their "=".
CString CQuil_ComNew::GetKeyValue(const CString& text, const CString& key, const CString& terminator)
{
    const int start = text.Find(key);
    if (start < 0)
        return CString();
    int end = text.Find(terminator, start);
    if (end < 0)
        end = text.GetLength();
    const int first = start + key.GetLength();
    return text.Mid(first, end - first);
}

// Cuts the first token off the text and returns it. When no separator is left the text is returned
// and not emptied, so further calls give the last token again; GetAISGDevData relies on this, and
// a loop that waits for an empty text would not end.
CString CQuil_ComNew::GetNextToken(CString& text, const CString& separator)
{
    const int at = text.Find(separator);
    if (at < 0)
        return text;
    const CString token = text.Left(at);
    text = text.Mid(at + separator.GetLength());
    return token;
}

// ---- Monitors and reports ----

ServiceResult CQuil_ComNew::EnableDetailedReport(const CString& unit)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::EnableDetailedReport()");
    // Each unit is switched once in a connection; the list is emptied when the object is made for
    // a new one.
    if (Contains(m_detailedReportUnits, unit))
        VELK_RETURN(srOK);
    m_pendingRequest = prDisableAll;
    // "Not found" (no monitor was running) is the disable's success.
    ServiceResult result = SendAndWait(unit + kShell + kMonitorDisableAll, true);
    m_pendingRequest = prAllReportsOn;
    // A refused disable does not stop the switch, and its result is replaced by that of this
    // second command. Only a cancel ends the sequence here.
    if (result != srCancel)
        result = SendAndWait(unit + kShell + kMonitorsAllOn, true);
    m_pendingRequest = prNone;
    // Listed only after success, so that a unit which refused or was cancelled is tried again by
    // the next caller.
    if (result == srOK)
        m_detailedReportUnits.Add(unit);
    VELK_RETURN(result);
}

// Starts a monitor for a caller, or joins the caller to one that has already reported. Otherwise
// the unit's detailed reporting is switched on first, and a failure there leaves the caller
// unlisted.
ServiceResult CQuil_ComNew::AddMonitor(void* owner, void* handle, const CString& name, const CString& command,
                                       const CString& unit)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::AddMonitor()");
    MonitorStruct entry = quil::StartedMonitor(owner, handle, name, command, unit);
    const CString existing = ExistingValue(unit + name);
    if (!existing.IsEmpty())
    {
        // The monitor runs and has reported: this caller hears its value now and the next reports
        // with the others.
        entry.lastValue = existing;
        m_startedMonitors.Add(entry);
        ReportValue(owner, handle, name, existing);
        VELK_RETURN(srOK);
    }
    ServiceResult result = EnableDetailedReport(unit);
    if (result != srOK)
        VELK_RETURN(result);
    m_pendingRequest = prAddMonitor;
    result = SendUdata(entry.command);
    if (result == srOK)
    {
        // Listed before the wait, since a report that comes before the acknowledgement would
        // otherwise find no caller. A start that is refused leaves the entry in place, and
        // RemoveMonitor takes it out.
        m_startedMonitors.Add(entry);
        result = StartWaitLoop(false);
        if (result == srError)
            ReportValue(owner, handle, name, kCouldNotStart);
    }
    m_pendingRequest = prNone;
    VELK_RETURN(result);
}

// Takes out the entries with this handle and disables a monitor on its unit when no entry is left
// that uses it.
void CQuil_ComNew::RemoveMonitor(void* handle)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::RemoveMonitor()");
    CSingleLock lock(&m_commandLock, TRUE);
    // Backwards, so that RemoveAt moves only entries already looked at. The loop goes on after a
    // match, since one handle may stand in several entries.
    for (INT_PTR i = m_startedMonitors.GetSize() - 1; i >= 0; --i)
    {
        if (m_startedMonitors[i].handle != handle)
            continue;
        const CString command = m_startedMonitors[i].command;
        m_startedMonitors.RemoveAt(i);
        const std::string monitor = UpToNul(command);
        bool stillUsed = false;
        // Compared after the entry has left the list, so that it does not find itself. With two
        // callers of one monitor, the first removal sends nothing and the second sends the
        // disable.
        for (const MonitorStruct& other : m_startedMonitors)
            stillUsed = stillUsed || UpToNul(other.command) == monitor;
        if (stillUsed)
            continue;
        // Not awaited: its reply comes before the next request's, and must not end that one.
        SendUnawaited(ReplaceString(command, "ENABLE", "DISABLE"));
    }
    VELK_RETURN();
}

// Empties the list from its end and, while connected, disables each entry's monitor and waits for
// the answer. The results are not looked at. When the link is down, or goes down on the way, the
// remaining entries are dropped without a command.
void CQuil_ComNew::RemoveAllMonitors()
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::RemoveAllMonitors()");
    while (!m_startedMonitors.IsEmpty())
    {
        // The entry is copied and taken out before the wait, so that each round shortens the list
        // even when the disable fails.
        const CString command = m_startedMonitors[m_startedMonitors.GetSize() - 1].command;
        m_startedMonitors.RemoveAt(m_startedMonitors.GetSize() - 1);
        m_pendingRequest = prDisableAll;
        if (Connected())
            SendAndWait(ReplaceString(command, "ENABLE", "DISABLE"), true);
        m_pendingRequest = prNone;
    }
    VELK_RETURN();
}

ServiceResult CQuil_ComNew::PlainRequest(int pending, const CString& command)
{
    if (!Connected())
        return srQuilLinkNotEstablished;
    m_pendingRequest = pending;
    const ServiceResult result = SendAndWait(command, true);
    m_pendingRequest = prNone;
    return result;
}

// Switches reports with a command of its own without losing the request it may be nested in. With
// nothing pending it runs as prReportSwitch; otherwise it keeps the outer value, so that the
// parser treats the lines that come meanwhile as that request's.
ServiceResult CQuil_ComNew::SwitchReports(const CString& command)
{
    // Another request's pending value stays: this switch may be made from inside its wait.
    const int before = m_pendingRequest;
    const ServiceResult result = PlainRequest(before == prNone ? prReportSwitch : before, command);
    // PlainRequest leaves prNone behind, which the outer request would otherwise go on with.
    m_pendingRequest = before;
    return result;
}

ServiceResult CQuil_ComNew::DisableMeasurementReports(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::DisableMeasurementReports()");
    VELK_RETURN(SwitchReports(command));
}

ServiceResult CQuil_ComNew::EnableMeasurementReports(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::EnableMeasurementReports()");
    VELK_RETURN(SwitchReports(command));
}

ServiceResult CQuil_ComNew::DisableSSQIU(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::DisableSSQIU()");
    VELK_RETURN(PlainRequest(prSsqiuOff, command));
}

ServiceResult CQuil_ComNew::EnableSSQIU(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::EnableSSQIU()");
    VELK_RETURN(PlainRequest(prSsqiuOn, command));
}

ServiceResult CQuil_ComNew::SetLocalRemoteMode(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::SetLocalRemoteMode()");
    VELK_RETURN(PlainRequest(prLocalRemote, command));
}

// Asks a unit for its monitors. The list comes in one line that sets no result, and the
// acknowledgement after it ends the wait. An acknowledgement without a list is an error.
ServiceResult CQuil_ComNew::GetMonitorList(const CString& command, CString& list)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetMonitorList()");
    ServiceResult result = srQuilLinkNotEstablished;
    if (Connected())
    {
        m_pendingRequest = prMonitorList;
        result = SendUdata(command);
        if (result == srOK)
        {
            m_monitorList.Empty();
            result = StartWaitLoop(false);
            list = m_monitorList.Get();
            if (list.IsEmpty() && result != srCancel)
                result = srError;
        }
    }
    m_pendingRequest = prNone;
    VELK_RETURN(result);
}

// Reads a monitor's value once. A value already reported to a started monitor is given without
// asking the unit; otherwise HandleReport watches for the name in m_awaitedMonitor and keeps the
// report. The value is set only when the result is srOK.
ServiceResult CQuil_ComNew::GetMonitorValue(const CString& command, const CString& name, const CString& unit,
                                            CString& value)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetMonitorValue()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    const CString existing = ExistingValue(unit + name);
    if (!existing.IsEmpty())
    {
        value = existing;
        VELK_RETURN(srOK);
    }
    EnableDetailedReport(unit);
    // Set before the command is sent, so that a report which follows at once is recognised.
    m_awaitedMonitor = unit + name;
    m_awaitedReport.Empty();
    m_pendingRequest = prMonitorValue;
    ServiceResult result = SendUdata(command);
    if (result == srOK)
        result = StartWaitLoop(false);
    if (result == srOK)
    {
        // Ended by a bare "C:OK", no report came: the value is empty.
        const int at = FindMonitorKey(m_awaitedReport, m_awaitedMonitor);
        value = at >= 0 ? m_awaitedReport.Mid(at + m_awaitedMonitor.GetLength() + 2) : m_awaitedReport;
    }
    // Back to kNoMonitor on success and failure alike, or a later report of this monitor would be
    // kept here instead of reaching the callers.
    m_awaitedMonitor = kNoMonitor;
    m_pendingRequest = prNone;
    VELK_RETURN(result);
}

// Asks many units for their fault status together and waits until each entry has its answer. First
// each unit's detailed reporting is switched on, and units that refuse are listed as rejected;
// then the commands go out without a wait between them; last the reports are counted in. With 5
// entries, one rejected and one whose value is known, 3 reports are waited for.
ServiceResult CQuil_ComNew::GetFaultyRUs(FaultMonitorArray& entries, CArray<CString>& rejectedUnits)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetFaultyRUs()");
    // Down, every unit would refuse its switch, and nothing faulty would look like an answer.
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    m_faultMonitors = &entries;
    m_outstandingFaultReports = static_cast<int>(entries.GetSize());
    m_faultAnswered.assign(static_cast<std::size_t>(entries.GetSize()), false);
    ServiceResult result = srOK;
    for (const FaultMonitorStruct& entry : entries)
    {
        // A unit may stand in several entries; once rejected it is not asked again, nor listed
        // twice.
        if (Contains(rejectedUnits, entry.unit))
            continue;
        const ServiceResult switched = EnableDetailedReport(entry.unit);
        if (switched != srOK)
            rejectedUnits.Add(entry.unit);
        if (switched == srCancel)
        {
            result = srCancel;
            break;
        }
    }
    if (result == srOK)
    {
        for (INT_PTR i = 0; i < entries.GetSize() && result == srOK; ++i)
        {
            FaultMonitorStruct& entry = entries[i];
            const CString existing = ExistingValue(entry.unit + entry.monitorName);
            // Only an entry with no known value on a unit that took the switch is asked. The
            // others are answered here and counted off, since no report will come for them and the
            // wait would not end.
            if (existing.IsEmpty() && !Contains(rejectedUnits, entry.unit))
            {
                result = SendUdata(entry.command);
                continue;
            }
            if (existing == kFaulty)
                entry.faulty = true;
            m_faultAnswered[static_cast<std::size_t>(i)] = true;
            --m_outstandingFaultReports;
        }
        if (result == srOK && m_outstandingFaultReports > 0)
        {
            // From here on a "not found" counts as an answer instead of an error. A failed or
            // cancelled wait leaves the loop below even though reports are still owed.
            m_collecting = true;
            // Only the last report ends the collection; a stray "C:OK" does not.
            do
                result = StartWaitLoop(false);
            while (result == srOK && m_collecting);
        }
    }
    // Done last, because Contains compares the units in the form the entries have.
    FormatRejectedNodesStrings(rejectedUnits);
    m_outstandingFaultReports = 0;
    m_collecting = false;
    // The array belongs to the caller and may be gone after the return.
    m_faultMonitors = nullptr;
    m_faultAnswered.clear();
    VELK_RETURN(result);
}

// ---- Logs ----

// The first step of a unit's log read, the caller's progress installed: the log emptied, 0 %, and
// the step that readies the unit, whose result (a cancel above all) the transfer heeds.
ServiceResult CQuil_ComNew::StartLogRead(int pending, const CString& command, const char* step)
{
    // Emptied before the first command, since lines are appended to it as they come.
    m_logText.Empty();
    Progress(0);
    m_pendingRequest = pending;
    return SendAndWait(StepCommand(command, step), true);
}

// The transfer after the steps before it: not sent when they were cancelled, and not cancelled
// itself, since it runs to its end (a cancel meanwhile is the read's result, with the whole log).
ServiceResult CQuil_ComNew::TransferLog(int pending, const CString& command, ServiceResult result,
                                        CString& log)
{
    m_pendingRequest = pending;
    // A step that failed without a cancel does not stop the transfer, and its result is replaced
    // by the transfer's. After a cancel nothing is sent and the log is handed over as it stands.
    if (result != srCancel)
        result = SendAndWait(command, false);
    log = m_logText.Get();
    return result;
}

ServiceResult CQuil_ComNew::ReadKolm_Log(const CString& command, CString& log, QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::ReadKolm_Log()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    const InstalledProgress installed(progress);
    // The logging destination is switched off before the log is read; whether that succeeded is
    // not passed on unless it was cancelled.
    ServiceResult result = StartLogRead(prLogDestOff, command, kLogDestOff);
    result = TransferLog(prPlainLog, command, result, log);
    if (result == srOK)
        Progress(100);
    m_pendingRequest = prNone;
    VELK_RETURN(result);
}

// Reads a log that comes as zlib segments, with one more command before the transfer when the
// caller gives one. HandleLogSegment inflates the segments while the transfer waits. A log with a
// lost segment is still handed over, with srLogSegmentOmitted as the result and without the final
// 100 %.
ServiceResult CQuil_ComNew::ReadCompressedKolm_Log(const CString& command, const CString& extraCommand,
                                                   CString& log, QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::ReadCompressedKolm_Log()");
    m_transmissionError = false;
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    const InstalledProgress installed(progress);
    // Pieces left by a read that ended early would spoil the first segment of this one.
    m_compressedSegment.Empty();
    ServiceResult result = StartLogRead(prLogDestOff, command, kLogDestOff);
    if (!extraCommand.IsEmpty())
    {
        m_pendingRequest = prExtraCommand;
        // Skipped after a cancel, which TransferLog then still sees. Otherwise this result takes
        // the place of the first step's.
        if (result != srCancel)
            result = SendAndWait(extraCommand, true);
    }
    result = TransferLog(prCompressedLog, command, result, log);
    if (result == srOK)
        Progress(100);
    m_pendingRequest = prNone;
    VELK_RETURN(result);
}

// Reads a radio unit's log between a freeze and a resume. Log lines that come during those two
// steps are dropped by the parser, so the log holds only what the transfer brought.
ServiceResult CQuil_ComNew::ReadRE_Log(const CString& command, CString& log, QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::ReadRE_Log()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    const InstalledProgress installed(progress);
    ServiceResult result = StartLogRead(prLogFreeze, command, kRadioLogFreeze);
    result = TransferLog(prRadioLog, command, result, log);
    // The unit's log runs again whatever became of the read; a read that failed or was cancelled
    // says so, whatever the resume answers.
    m_pendingRequest = prLogResume;
    const ServiceResult resumed = SendAndWait(StepCommand(command, kRadioLogResume), true);
    if (result == srOK)
        result = resumed;
    if (result == srOK)
        Progress(100);
    m_pendingRequest = prNone;
    VELK_RETURN(result);
}

// Reads a log that needs no steps before it, in a wait that is not cancelled. The log is filled
// whatever the result, so a failed read gives what had arrived.
ServiceResult CQuil_ComNew::ReadSimpleLog(int pending, const CString& command, CString& log,
                                          QuilProgressFunction progress, bool framed)
{
    if (!Connected())
        return srQuilLinkNotEstablished;
    const InstalledProgress installed(progress);
    Progress(0);
    m_logText.Empty();
    m_pendingRequest = pending;
    const ServiceResult result = SendAndWait(command, false);
    if (framed)
    {
        // The frame names the command the log came from. The %s ends at the first NUL, so a
        // command's closing NUL does not get into the text. The frame is written also around an
        // empty log.
        log.Format("%s\r\n%s\r\n\r\n%s\r\n\r\n%s\r\n\r\n\r\n\r\n", kAsterisks, command.GetString(),
                   m_logText.Get().GetString(), kAsterisks);
    }
    else
    {
        log = m_logText.Get();
    }
    if (result == srOK)
        Progress(100);
    m_pendingRequest = prNone;
    return result;
}

ServiceResult CQuil_ComNew::ReadPostMortemLog(const CString& command, CString& log,
                                              QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::ReadPostMortemLog()");
    VELK_RETURN(ReadSimpleLog(prPostMortem, command, log, progress, false));
}

ServiceResult CQuil_ComNew::ReadListLoadModuleContainersLog(const CString& command, CString& log,
                                                            QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::ReadListLoadModuleContainersLog()");
    VELK_RETURN(ReadSimpleLog(prLoadModules, command, log, progress, false));
}

ServiceResult CQuil_ComNew::ReadREAdditionalLog(const CString& command, CString& log,
                                                QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::ReadREAdditionalLog()");
    VELK_RETURN(ReadSimpleLog(prAdditionalLog, command, log, progress, true));
}

// Asks which log areas a unit has. The parser keeps the line that names them; the text stays empty
// when none came, even if the command was acknowledged.
ServiceResult CQuil_ComNew::GetLogDir(const CString& command, CString& text, QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetLogDir()");
    text.Empty();
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    m_pendingRequest = prLogDir;
    const InstalledProgress installed(progress);
    m_logAreas.Empty();
    const ServiceResult result = SendAndWait(command, true);
    text = m_logAreas;
    m_logAreas.Empty();
    m_pendingRequest = prNone;
    VELK_RETURN(result);
}

// Reads up to size bytes that come as characters, kDxlCharactersPerByte for each. The size is
// checked before it is multiplied, so the count fits an int. On success the characters are copied
// as they came, so the caller's buffer needs room for kDxlCharactersPerByte * size + 1 of them; a
// null buffer receives nothing.
ServiceResult CQuil_ComNew::ReadDXL(const CString& command, unsigned char* buffer, int size)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::ReadDXL()");
    if (!Connected())
        VELK_RETURN(srQuilLinkNotEstablished);
    // A range given backwards (last before first) asks for no room the buffer could be counted in.
    if (size < 0 || size > kMaxDxlBytes)
        VELK_RETURN(srIllegalValue);
    {
        // Held only while the room is made. It must be free during the wait, since the parser
        // takes it for each line of data.
        std::lock_guard<std::mutex> lock(m_dxlBuffer.lock);
        m_dxlBuffer.bytes.assign(static_cast<std::size_t>(kDxlCharactersPerByte * size + 1), '\0');
        m_dxlBuffer.length = 0;
        m_dxlBuffer.requested = size;
    }
    m_pendingRequest = prReadDxl;
    const ServiceResult result = SendAndWait(command, true);
    {
        std::lock_guard<std::mutex> lock(m_dxlBuffer.lock);
        // Only the characters received are copied and no closing NUL is added; after a failure the
        // caller's buffer is left as it was.
        if (result == srOK && buffer != nullptr)
            std::copy_n(m_dxlBuffer.bytes.begin(), m_dxlBuffer.length, buffer);
        // With no bytes left, a line that comes late finds no room and is dropped.
        m_dxlBuffer.bytes.clear();
        m_dxlBuffer.bytes.shrink_to_fit();
        m_dxlBuffer.length = 0;
        m_dxlBuffer.requested = 0;
    }
    m_pendingRequest = prNone;
    VELK_RETURN(result);
}

// ---- Antenna line devices, SFP, electronic fuses, support units ----

ServiceResult CQuil_ComNew::CommonRequest(int pending, const CString& command, CString* replyText,
                                          CString& errorText)
{
    // The frame of the requests below. replyText is the static text that the parser adds to for
    // this request, so it is emptied before the command goes out. Without a connection neither it
    // nor errorText is touched, which is why the callers look for srQuilLinkNotEstablished before
    // they read the text.
    if (!Connected())
        return srQuilLinkNotEstablished;
    m_pendingRequest = pending;
    m_replyText.Empty();
    if (replyText)
        replyText->Empty();
    const ServiceResult result = SendAndWait(command, true);
    // What followed an "E:" in the answer, or empty when there was none.
    errorText = m_replyText;
    m_pendingRequest = prNone;
    return result;
}

ServiceResult CQuil_ComNew::GetConnectedALDs(const CString& command, Kolm_ALD_DependencyWay& devices,
                                             CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetConnectedALDs()");
    // The request's own failure goes before that of the formatting, which is reported only when
    // the command itself succeeded.
    const ServiceResult result = CommonRequest(prConnectedAlds, command, &m_aldListText, errorText);
    if (result == srQuilLinkNotEstablished)
        VELK_RETURN(result);
    // What arrived is shown also after an error or a cancel, which the caller hears of.
    const ServiceResult formatted = FormatConnectedALDString(m_aldListText, devices);
    VELK_RETURN(result != srOK ? result : formatted);
}

// Fills the device table from a listing of fixed columns. Rows are counted by their line feeds but
// cut by kAldRowWidth, so each must have exactly that width, line end included; one of another
// length would shift those after it. A text with no rows gives 0 devices and srOK, and rows that
// do not begin with "C:" give srUndefined.
ServiceResult CQuil_ComNew::FormatConnectedALDString(const CString& text, Kolm_ALD_DependencyWay& devices)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::FormatConnectedALDString()");
    // The header line goes.
    const int headerEnd = text.Find('\n');
    const CString rows = headerEnd >= 0 ? text.Mid(headerEnd + 1) : CString();
    const int count = static_cast<int>(std::count(rows.str().begin(), rows.str().end(), '\n'));
    if (count >= 1 && !Begins(rows, "C:"))
    {
        devices.noOfDevices = 0;
        VELK_RETURN(srUndefined);
    }
    if (count > kMaxAldDevices)
        VELK_TRACE_MSG(BuildString("%d connected ALDs reported, the first %d kept", count, kMaxAldDevices));
    auto field = [](const CString& row, int first, int width)
    {
        CString value = row.Mid(first, width);
        value.Trim();
        return value;
    };
    int read = 0;
    for (; read < std::min(count, kMaxAldDevices); ++read)
    {
        const int start = kAldRowWidth * read;
        // Short rows can make the count larger than the text has room for; the reading ends there.
        if (start >= rows.GetLength())
            break;
        const CString row = rows.Mid(start, kAldRowWidth);
        Kolm_ALD_Device& device = devices.device[read];
        // Columns count from 0 and include the "C:" tag. The unique id, for instance, takes 19
        // characters from 14 and so ends at 32, with the device type from 34. A row cut short
        // gives empty fields, and an empty number reads as 0.
        device.reInstance = static_cast<DWORD>(Decimal(field(row, 3, 1)));
        device.rePort = static_cast<DWORD>(g_rePortALDConvTableObj.TextToID(field(row, 5, 4)));
        device.aldInstance = static_cast<DWORD>(Decimal(field(row, 11, 2)));
        device.uniqueId = field(row, 14, 19);
        device.deviceType = static_cast<DWORD>(g_deviceTypeALDConvTableObj.TextToID(field(row, 34, 4)));
        device.noOfSubUnits = static_cast<DWORD>(Decimal(field(row, 39, 3)));
        device.connectionStatus = static_cast<DWORD>(g_connStatusALDConvTableObj.TextToID(field(row, 45, 8)));
    }
    // Only the entries below this count were written; those after it keep what they held.
    devices.noOfDevices = static_cast<DWORD>(read);
    VELK_RETURN(srOK);
}

ServiceResult CQuil_ComNew::ClearActiveAlarms(const CString& command, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::ClearActiveAlarms()");
    VELK_RETURN(CommonRequest(prClearAlarms, command, nullptr, errorText));
}

ServiceResult CQuil_ComNew::GetAlarmStatus(const CString& command, CString& status, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetAlarmStatus()");
    const ServiceResult result = CommonRequest(prAlarmStatus, command, &m_alarmStatusText, errorText);
    if (result == srQuilLinkNotEstablished)
        VELK_RETURN(result);
    const ServiceResult formatted = FormatAlarmStatusString(m_alarmStatusText, status);
    VELK_RETURN(result != srOK ? result : formatted);
}

// Joins the alarm lines with a comma and a blank: "A\nB\n" gives "A, B". The last line feed leaves
// nothing behind it, so no separator ends the text. The lines are added to status, which is not
// emptied here, so what the caller left in it stays in front.
ServiceResult CQuil_ComNew::FormatAlarmStatusString(const CString& text, CString& status)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::FormatAlarmStatusString()");
    CString rest = text;
    bool first = true;
    while (!rest.IsEmpty())
    {
        const int lineFeed = rest.Find('\n');
        const CString line = lineFeed >= 0 ? rest.Left(lineFeed) : rest;
        rest = lineFeed >= 0 ? rest.Mid(lineFeed + 1) : CString();
        if (!first)
            status += ", ";
        status += line;
        first = false;
    }
    VELK_RETURN(srOK);
}

ServiceResult CQuil_ComNew::GetAISGDevInfo(const CString& command, ALD_DevInfo& info, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetAISGDevInfo()");
    const ServiceResult result = CommonRequest(prDevInfo, command, &m_devInfoText, errorText);
    if (result == srQuilLinkNotEstablished)
        VELK_RETURN(result);
    // Built apart and handed over whole, so that no field of an earlier device remains. A key
    // missing in the answer gives an empty text, and after a failed request the fields come from
    // whatever had arrived.
    ALD_DevInfo read;
    read.serialNumber = GetKeyValue(m_devInfoText, "SerialNumber=", "\n");
    read.productNumber = GetKeyValue(m_devInfoText, "ProductNumber=", "\n");
    read.softwareVersion = GetKeyValue(m_devInfoText, "SoftwareVersion=", "\n");
    read.hardwareVersion = GetKeyValue(m_devInfoText, "HardwareVersion=", "\n");
    m_devInfoText.Empty();
    info = read;
    VELK_RETURN(result);
}

ServiceResult CQuil_ComNew::GetAISGDevData(const CString& command, ALD_DevData& data, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetAISGDevData()");
    const ServiceResult result = CommonRequest(prDevData, command, &m_devDataText, errorText);
    if (result == srQuilLinkNotEstablished)
        VELK_RETURN(result);
    auto value = [](const char* key) { return GetKeyValue(m_devDataText, key, "\n"); };
    // Fewer than four values repeat the last in the places left.
    auto four = [&value](const char* key, int(&into)[4])
    {
        CString list = value(key);
        // GetNextToken shortens the list as it goes. "60 65" gives 60, 65, 65 and 65, and an empty
        // list gives four zeros.
        for (int& entry : into)
            entry = Decimal(GetNextToken(list, " "));
    };
    ALD_DevData read;
    read.antennaModelNumber = value("AntennaModelNumber=");
    read.antennaSerialNumber = value("AntennaSerialNumber=");
    // A band missing in the answer reads as 0, the same as a band given as 0.
    read.operatingBand1 = Decimal(value("AntennaOperatingBand1="));
    read.operatingBand2 = Decimal(value("AntennaOperatingBand2="));
    read.operatingBand3 = Decimal(value("AntennaOperatingBand3="));
    four("BeamWidthForEachOperatingBand=", read.beamWidth);
    four("GainForEachOperatingBand=", read.gain);
    read.installationDate = value("Installationdate=");
    read.installerId = value("InstallerId=");
    read.baseStationId = value("BaseStationId=");
    read.sectorId = value("SectorId=");
    read.antennaBearing = Decimal(value("AntennaBearing="));
    read.installedMechanicalTilt = value("InstalledMechanicalTilt=");
    read.maxSupportedTilt = value("MaxSupportedTilt=");
    read.minSupportedTilt = value("MinSupportedTilt=");
    m_devDataText.Empty();
    data = read;
    VELK_RETURN(result);
}

ServiceResult CQuil_ComNew::SetAISGDevData(const CString& command, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::SetAISGDevData()");
    VELK_RETURN(CommonRequest(prSetDevData, command, &m_devDataText, errorText));
}

ServiceResult CQuil_ComNew::ALD_Calibrate(const CString& command, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::ALD_Calibrate()");
    VELK_RETURN(CommonRequest(prCalibrate, command, nullptr, errorText));
}

ServiceResult CQuil_ComNew::SetTilt(const CString& command, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::SetTilt()");
    VELK_RETURN(CommonRequest(prSetTilt, command, nullptr, errorText));
}

ServiceResult CQuil_ComNew::GetTilt(const CString& command, int& tilt, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetTilt()");
    const ServiceResult result = CommonRequest(prGetTilt, command, &m_tiltText, errorText);
    if (result == srQuilLinkNotEstablished)
        VELK_RETURN(result);
    // Set also after a refused or cancelled request, then to 0 unless a value had arrived, so the
    // result has to be looked at before the tilt.
    tilt = Decimal(GetKeyValue(m_tiltText, "Tilt=", "\n"));
    VELK_RETURN(result);
}

ServiceResult CQuil_ComNew::AisgResetSoftware(const CString& command, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::AisgResetSoftware()");
    VELK_RETURN(CommonRequest(prResetDevice, command, &m_devDataText, errorText));
}

ServiceResult CQuil_ComNew::AisgSelfTest(const CString& command, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::AisgSelfTest()");
    VELK_RETURN(CommonRequest(prSelfTest, command, &m_devDataText, errorText));
}

ServiceResult CQuil_ComNew::GetSfpInfo(const CString& command, CString& information, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetSfpInfo()");
    const ServiceResult result = CommonRequest(prSfp, command, &m_sfpText, errorText);
    // Filled after an error too, with the lines that came before it.
    if (result != srQuilLinkNotEstablished)
        information = m_sfpText;
    VELK_RETURN(result);
}

ServiceResult CQuil_ComNew::GetEfuse(const CString& command, CString& fuseText, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetEfuse()");
    const ServiceResult result = CommonRequest(prGetEfuse, command, &m_efuseText, errorText);
    if (result != srQuilLinkNotEstablished)
        fuseText = m_efuseText;
    VELK_RETURN(result);
}

ServiceResult CQuil_ComNew::SetEfuseSettings(const CString& command, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::SetEfuseSettings()");
    VELK_RETURN(CommonRequest(prSetEfuseSettings, command, nullptr, errorText));
}

ServiceResult CQuil_ComNew::GetEfuseSettings(const CString& command, EfuseStatus_data& settings,
                                             CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetEfuseSettings()");
    const ServiceResult result = CommonRequest(prGetEfuseSettings, command, &m_efuseSettingsText, errorText);
    if (result == srQuilLinkNotEstablished)
        VELK_RETURN(result);
    // The settings stand on one line with blanks between them: "RemoteControllable=1 ColdStart=0
    // LoadType=3" gives 1, 0 and 3. The last has no blank after it and runs to the end of the
    // text, where Decimal stops at the line end. A setting that is missing reads as 0.
    settings.remoteControllable = Decimal(GetKeyValue(m_efuseSettingsText, "RemoteControllable=", " "));
    settings.coldStart = Decimal(GetKeyValue(m_efuseSettingsText, "ColdStart=", " "));
    settings.loadType = Decimal(GetKeyValue(m_efuseSettingsText, "LoadType=", " "));
    VELK_RETURN(result);
}

ServiceResult CQuil_ComNew::SetSUAdminState(const CString& command, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::SetSUAdminState()");
    VELK_RETURN(CommonRequest(prSetAdminState, command, nullptr, errorText));
}

ServiceResult CQuil_ComNew::GetSUAdminState(const CString& command, CString& state, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_ComNew::GetSUAdminState()");
    const ServiceResult result = CommonRequest(prGetAdminState, command, &m_adminStateText, errorText);
    // The text comes without its "C:" tag but with its line end. The first such line ends the
    // request.
    if (result != srQuilLinkNotEstablished)
        state = m_adminStateText;
    VELK_RETURN(result);
}

/*
 * Asks a DXU for up to three items of battery test data and joins the answers into one text.
 * UpdateView runs all the reads in a single RunLong and sets the text afterwards. ResultText gets
 * the read as a callable, asks the items in a fixed order, checks each item's length and leaves
 * the layout to TestLines and UsedLines. Whether the last item is asked depends on the outcomes
 * found in the first two.
 */
#include "velk/monitors/views/display_battery_test_result_view.h"

#include "velk/facade/ec_parameter_reader.h"
#include "velk/objects/units/dxu.h"

#include "general/conv_table.h"
#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "general/trace.h"

IMPLEMENT_DYNCREATE(CDisplayBatteryTestResultView, CBaseDisplayView)

namespace
{

using facade::CEC_ParameterReader;
using facade::EC_ParameterItem;

// The three items in the order they are asked, each with its header (or block head) and no-data line.
struct AskedItem
{
    const char* id;
    const char* header;
    const char* noData;
};
const AskedItem kPeriodic{"EE0053", "Periodic Battery Test Result: \r\n",
                          "Periodic Battery Test Result: No available data\r\n"};
const AskedItem kOnDemand{"EE0054", "On Demand Battery Test Result: \r\n",
                          "On Demand Battery Test Result: No available data\r\n"};
const AskedItem kUsed{"EE0055", "Parameter used in Battery Test: \r\n",
                      "Parameter used in Battery Test: No available data \r\n"};
// The order is relied on: kUsed must stay last, because the answers to the other two decide
// whether it is asked.
const AskedItem* const kAsked[] = {&kPeriodic, &kOnDemand, &kUsed};

// The bytes of a test result and of the parameters used.
constexpr std::size_t kResultLength = 22;
// Both lengths reach just past the last byte read: the outcome at 21 makes 22, and the three date
// bytes from 20 make 23.
constexpr std::size_t kUsedLength = 23;
constexpr std::size_t kInitiationAt = 0, kDateAt = 1, kHoursAt = 4, kMinutesAt = 6, kConsumedAt = 8,
                      kBackupAt = 12, kNominalAt = 16, kHealthAt = 20, kOutcomeAt = 21;
// Offsets in the item with the parameters used, whose layout differs from a test result's although
// both have a value at 16.
constexpr std::size_t kReferenceAt = 16, kNextDateAt = 20;
constexpr int kHealthNotAvailable = 129;
constexpr int kPassed = 1, kFailed = 2;

// "<label>: <value><unit>\r\n", or "<label>: NA \r\n" for the station's not-available value.
CString ValueLine(const char* label, std::int32_t value, const char* unit)
{
    // The not-available value is tested first, as it would otherwise be printed as an ordinary
    // number.
    CString line = label;
    if (value == CEC_ParameterReader::kNotAvailable32)
        line += ": NA \r\n";
    else
        line.AppendFormat(": %d%s\r\n", int(value), unit);
    return line;
}

// Year (within the century), month and day from three bytes; an impossible month or day as 0, 1, 1.
void DateOf(const EC_ParameterItem& item, std::size_t at, int& year, int& month, int& day)
{
    // The defaults keep the printed date well formed: month 13 gives 2000-01-01 in a test result
    // and 000101 in the next test date.
    year = item.Byte(at);
    month = item.Byte(at + 1);
    day = item.Byte(at + 2);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        year = 0, month = 1, day = 1;
}

// The eight lines of a test result.
CString TestLines(const EC_ParameterItem& item)
{
    CString lines;
    lines.Format("Initiation: %s\r\n",
                 g_batteryTestInitiationConvTableObj.IndexToText(item.Byte(kInitiationAt)).GetString());
    int year = 0, month = 0, day = 0;
    DateOf(item, kDateAt, year, month, day);
    lines.AppendFormat("Date for test: 20%.2d-%.2d-%.2d\r\n", year, month, day);
    // Hours and minutes take two bytes each here, not one.
    lines.AppendFormat("Time for test: %.2d:%.2d\r\n", item.Unsigned16(kHoursAt),
                       item.Unsigned16(kMinutesAt));
    lines += ValueLine("Measured consumed capacity for test", item.Signed32(kConsumedAt), " Ah");
    lines += ValueLine("Measured backup time for test", item.Signed32(kBackupAt), " minute(s)");
    lines += ValueLine("Estimated nominal battery capacity for test", item.Signed32(kNominalAt), " Ah");
    const int health = item.Byte(kHealthAt);
    // State of health is a single byte with a not-available value of its own, so ValueLine can't
    // be used for it.
    if (health == kHealthNotAvailable)
        lines += "Estimated battery state of health for test: NA \r\n";
    else
        lines.AppendFormat("Estimated battery state of health for test: %d%%\r\n", health);
    lines.AppendFormat("Outcome for test: %s\r\n",
                       g_batteryTestOutcomeConvTableObj.IndexToText(item.Byte(kOutcomeAt)).GetString());
    return lines;
}

CString UsedLines(const EC_ParameterItem& item)
{
    int year = 0, month = 0, day = 0;
    DateOf(item, kNextDateAt, year, month, day);
    CString lines;
    // Six digits without separators: the bytes 24, 5, 7 give 240507.
    lines.Format("Next schedule test date: %.2d%.2d%.2d\r\n", year, month, day);
    lines += ValueLine("Reference battery capacity", item.Signed32(kReferenceAt), " Ah");
    return lines;
}

} // namespace

int CDisplayBatteryTestResultView::SetObject(CBaseObject* object)
{
    // Null for an object of any other class; UpdateView then logs the failed check and sets no
    // text.
    m_object = dynamic_cast<CDXU_Obj*>(object);
    BindHead(object);
    UpdateView();
    return 0;
}

void CDisplayBatteryTestResultView::UpdateView()
{
    VELK_TRACE_FUNCTION("CDisplayBatteryTestResultView::UpdateView()");
    if (m_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
        VELK_RETURN();
    }
    CString text;
    bool cancelled = false;
    const LongCall reads = RunLong(
        [&]
        {
            // The lambda fills the text and the cancelled flag by reference; both are locals of
            // this method and are used after RunLong returns.
            text = ResultText([this](const CString& id, SpecificDynamic_EC_Parameters& record)
                              { return m_object->GetBatteryTestResult(id, record); },
                              cancelled);
            // Turns the flag into a result for RunLong. Items without data still count as srOK,
            // since the text already says so.
            return cancelled ? srCancel : srOK;
        });
    if (reads.refused)
        VELK_RETURN();
    if (reads.storedError)
        VELK_ERROR_RETURN();
    // The message and the disconnect come once the progress dialog has gone; the text built so far
    // stays.
    if (cancelled)
        CancelAndDisconnect(reads);
    SetText(text);
    VELK_RETURN();
}

CString CDisplayBatteryTestResultView::ResultText(const ReadItem& read, bool& cancelled)
{
    // Cleared first, so a value left in the caller's variable can't pass for a cancel.
    cancelled = false;
    CString text;
    // The parameters used are asked only after a test that passed or failed.
    bool holdBackUsed = true;
    for (const AskedItem* asked : kAsked)
    {
        // Compares addresses, not ids, so the list must point to kUsed itself and not to a copy.
        if (asked == &kUsed && holdBackUsed)
            continue;
        SpecificDynamic_EC_Parameters record;
        const ServiceResult result = read(asked->id, record);
        // Ends the loop but still returns the blocks finished so far, which the caller shows.
        if (result == srCancel)
        {
            cancelled = true;
            break;
        }
        // A failed read costs just its own block: the no-data line stands in for it and the next
        // item is asked. It doesn't release the parameters used.
        if (result != srOK)
        {
            text += CString("\r\n") + asked->noData;
            continue;
        }
        CEC_ParameterReader reader(record);
        EC_ParameterItem item;
        bool shortItem = false;
        while (reader.Next(item))
        {
            const bool test = item.id == kPeriodic.id || item.id == kOnDemand.id;
            const bool used = item.id == kUsed.id;
            // An id that is neither a test result nor the parameters used needs 0 bytes and is
            // passed over.
            if (!item.Holds(test ? kResultLength : used ? kUsedLength : 0))
            {
                shortItem = true;
                break;
            }
            if (test)
            {
                // An empty line parts this block from the one before; the first block starts
                // without it.
                if (!text.IsEmpty())
                    text += "\r\n";
                text += item.id == kPeriodic.id ? kPeriodic.header : kOnDemand.header;
                const int outcome = item.Byte(kOutcomeAt);
                // With any other outcome the header stands alone, and the bytes of the result are
                // not shown.
                if (outcome == kPassed || outcome == kFailed)
                {
                    // One passed or failed test is enough; the other one can't set this back.
                    holdBackUsed = false;
                    text += TestLines(item);
                }
            }
            else if (used)
                text += CString("\r\n") + kUsed.header + UsedLines(item);
        }
        // Unlike a failed read, a record that is cut short stops the whole sequence: the note is
        // added and no further item is asked.
        if (shortItem || reader.Incomplete())
        {
            text += CString(CEC_ParameterReader::kIncompleteText) + "\r\n";
            break;
        }
    }
    return text;
}

/*
 * Reads the battery log of a station, decodes it and shows it as a read-only file. Operate chooses
 * the road by cabinet family: GetBatteryLog turns the reply into OlderBatteryLog texts and a plain
 * text report, GetBatteryLogKolmMevu fills m_logData and SaveXML writes it as XML. Both roads
 * request the log per battery through RequestLog and decode it with the same Decode template,
 * steered by a table that maps each parameter id to a layout and a place for its texts. Numbers
 * become text while decoding, so the report writers just place finished strings. Display opens the
 * file after a run that ended with srOK.
 */
#include "velk/dialogs/battery/display_battery_log_operation.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/facade/ec_parameter_reader.h"
#include "velk/monitors/xml_writer.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/battery.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"

#include "general/conv_tables.h"
#include "general/general_log.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "outside/configure/configure.h"
#include "platform/core/formatted_string.h"
#include "platform/core/safe_save.h"
#include "platform/ui/wnd.h"
#include "velk/resources/command_ids.h"

#include <sys/stat.h>

#include <algorithm>
#include <span>

using namespace velk::resources;
using facade::CEC_ParameterReader;
using facade::EC_ParameterItem;
using velk::FormattedString;

namespace
{

constexpr UINT kConnected = 16;
constexpr int kPopupEntry = 2;
constexpr int kDisplayPopup = 5;
// Read permission for everyone and write permission for no one; both report files get this mode.
constexpr mode_t kReadOnly = 0444;
constexpr int kPrevious = 0;
constexpr int kCurrent = 1;

// ctUnknown is not in the list, so without an IDB object the menu command is not offered.
constexpr CabinetType kLoggingCabinets[] = {
    ctFuvo,    ctBuxe,    ctGavi,   ctDafo,    ctFipo,    ctBuxeI,   ctFuvoV2,  ctFipoV2,  ctBuxeV3,
    ctFipoV3,  ctFazoV2,  ctGexoV2, ctHupeV2,  ctJaboV2,  ctJokaRUS, ctKevoRUG, ctJiruRUS, ctKevoRUS,
    ctJiruRUG, ctJokaRUG, ctKoru,   ctKaluRUS, ctKaluRUG, ctJufeRUS, ctJufeRUG,
};

// ---- The value layouts of the two id tables ----

// How a number becomes its text.
enum class Form
{
    kSigned,   // "%d"
    kUnsigned, // "%u"
    kPad5,     // "%5d"
    kHours,    // "%5d h"
    kDuration, // the duration text of a number of minutes
    kDate,     // three bytes: YYMMDD
};

// One value inside a parameter: how many bytes it takes, whether its top bit is a sign, and how it
// is written as text. Reading advances by width, so a wrong width shifts every field after it.
struct Field
{
    BYTE width;
    bool isSigned;
    Form form;
};

constexpr Field kS32{4, true, Form::kSigned};
constexpr Field kU32{4, false, Form::kUnsigned};
constexpr Field kMinutes32{4, false, Form::kDuration};
constexpr Field kU16{2, false, Form::kUnsigned};
constexpr Field kPad16{2, false, Form::kPad5};
constexpr Field kHours16{2, false, Form::kHours};
constexpr Field kMinutes16{2, false, Form::kDuration};
constexpr Field kU8{1, false, Form::kUnsigned};
constexpr Field kS8{1, true, Form::kSigned};
constexpr Field kS16{2, true, Form::kSigned};
// The width must stay 3, because DateText reads three bytes whatever the width says, while the
// length check and the advance go by the width.
constexpr Field kDate{3, false, Form::kDate};

// A field list is repeated over the texts it fills.
constexpr Field kPlainMinutes[] = {kS32};
constexpr Field kDurations[] = {kMinutes32};
constexpr Field kHourCounts[] = {kHours16};
// Count and accumulated minutes alternate, four bytes per pair. The text report relies on this:
// the count of a band is text 2 * band, its time the text after it.
constexpr Field kOlderDischarges[] = {kPad16, kMinutes16};
constexpr Field kDates[] = {kDate};
constexpr Field kUnsigned32s[] = {kU32};
constexpr Field kPadded16s[] = {kPad16};
constexpr Field kCounts[] = {kU16};
// Ten bytes in the order the XML picks them out: minutes disconnected, under-voltage disconnects,
// intermittent reconnections and, last, the disconnects for high temperature.
constexpr Field kDisconnects[] = {kU32, kU16, kU16, kU16};
// 22 fields in 35 bytes: year, month and day first, then 19 values in the order of
// kInformationNames. Adding or moving a field here means changing that name list as well.
constexpr Field kGeneralInformation[] = {kU8,  kU8, kU8,  kS8, kS8,  kS16, kS16, kS16, kS16, kS16, kS16,
                                         kS16, kS8, kS16, kS8, kS16, kS16, kS8,  kS16, kS16, kS16, kS8};
// Twelve bytes per entry: 3 for the date, 4, 4 and 1 for the three numbers. The order is that of
// kEvaluationNames.
constexpr Field kEvaluationEntry[] = {kDate, kU32, kS32, kS8};

enum class Layout
{
    kNumbers,    // the field list over the target's texts
    kGeneral,    // the general-information block, and its mode bytes with the extended data
    kEvaluation, // a count byte and entries appended to the installation's list
    kThermal,    // the thermal-runaway block
    // The id is known but its value is passed over, without a length check and so without a log
    // line.
    kNotKept,
};

// One table line: which parameter id goes where, and in which layout. The target returns a view
// into the log object being filled, and the number of texts in that view, not the length of the
// field list, sets how many values are read.
template <class Texts> struct LogRow
{
    const char* id;
    int part; // the installation; the version of a general-information block
    Layout layout;
    std::span<const Field> fields;
    std::span<CString> (*target)(Texts&, int part);
};

using Older = OlderBatteryLog;
using Newer = BatteryLogData::Battery;

// Turns a pointer to member into a target function, so a row can name the array it fills without a
// function of its own. The part picks the installation, 0 for the previous and 1 for the current.
template <class Texts, auto kMember> std::span<CString> Into(Texts& texts, int part)
{
    return texts.installation[part].*kMember;
}
// For rows whose layout does not go through a text view. ReadRow finds the place of those values
// itself and does not call this.
std::span<CString> NoTexts(Newer&, int)
{
    return {};
}

using OI = OlderBatteryLog::Installation;
// The ids of the older family. EE0029 to EE0034 describe the previous installation, EE0035 to
// EE0039 the current one, which has no out-of-service date. The same ids mean other things in
// kNewerRows, so a reply must be decoded with the table of its own family.
const LogRow<Older> kOlderRows[] = {
    {"EE0029", kPrevious, Layout::kNumbers, kPlainMinutes, &Into<Older, &OI::temperature>},
    {"EE0030", kPrevious, Layout::kNumbers, kHourCounts, &Into<Older, &OI::floatCharging>},
    {"EE0031", kPrevious, Layout::kNumbers, kOlderDischarges, &Into<Older, &OI::discharge>},
    {"EE0032", kPrevious, Layout::kNumbers, kDurations, &Into<Older, &OI::maxDisconnect>},
    {"EE0033", kPrevious, Layout::kNumbers, kDates, &Into<Older, &OI::inServiceDate>},
    {"EE0034", kPrevious, Layout::kNumbers, kDates, &Into<Older, &OI::outOfServiceDate>},
    {"EE0035", kCurrent, Layout::kNumbers, kDurations, &Into<Older, &OI::temperature>},
    {"EE0036", kCurrent, Layout::kNumbers, kHourCounts, &Into<Older, &OI::floatCharging>},
    {"EE0037", kCurrent, Layout::kNumbers, kOlderDischarges, &Into<Older, &OI::discharge>},
    {"EE0038", kCurrent, Layout::kNumbers, kDurations, &Into<Older, &OI::maxDisconnect>},
    {"EE0039", kCurrent, Layout::kNumbers, kDates, &Into<Older, &OI::inServiceDate>},
};

using NI = BatteryLogData::Installation;
// Here the part is the version, 0 to 2 for oldest, previous and current, and not an installation:
// the general information is kept once per battery.
std::span<CString> Information(Newer& battery, int version)
{
    return battery.information[version].texts;
}
// The test counts arrive one per parameter, so each row fills a window of the outcome array.
// Outcome<1, 1> is the single text at index 1, which the XML names "Failed".
template <int kFirst, int kCount> std::span<CString> Outcome(Newer& battery, int part)
{
    return std::span<CString>(battery.installation[part].outcome).subspan(kFirst, kCount);
}
template <int kFirst> std::span<CString> Initiation(Newer& battery, int part)
{
    return std::span<CString>(battery.installation[part].initiation).subspan(kFirst, 1);
}

// The ids of the newer family. Two evaluation ids of one installation, such as EE0051 and EE0052,
// share a list, so their entries stand in the order in which the reply delivers the parameters.
const LogRow<Newer> kNewerRows[] = {
    {"EE0026", 0, Layout::kGeneral, kGeneralInformation, &Information},
    {"EE0027", 1, Layout::kGeneral, kGeneralInformation, &Information},
    {"EE0028", 2, Layout::kGeneral, kGeneralInformation, &Information},
    {"EE0029", kPrevious, Layout::kNumbers, kUnsigned32s, &Into<Newer, &NI::temperature>},
    {"EE0030", kPrevious, Layout::kNumbers, kPadded16s, &Into<Newer, &NI::depthOfDischarge>},
    {"EE0031", kPrevious, Layout::kNumbers, kPadded16s, &Into<Newer, &NI::dischargeDuration>},
    {"EE0032", kPrevious, Layout::kNumbers, kDisconnects, &Into<Newer, &NI::disconnect>},
    {"EE0033", kPrevious, Layout::kNumbers, kDates, &Into<Newer, &NI::installationDate>},
    {"EE0034", kPrevious, Layout::kNumbers, kPadded16s, &Into<Newer, &NI::recharge>},
    {"EE0035", kPrevious, Layout::kNotKept, {}, &NoTexts},
    {"EE0036", kCurrent, Layout::kNumbers, kUnsigned32s, &Into<Newer, &NI::temperature>},
    {"EE0037", kCurrent, Layout::kNumbers, kDisconnects, &Into<Newer, &NI::disconnect>},
    {"EE0038", kCurrent, Layout::kNumbers, kPadded16s, &Into<Newer, &NI::depthOfDischarge>},
    {"EE0039", kCurrent, Layout::kNumbers, kPadded16s, &Into<Newer, &NI::dischargeDuration>},
    {"EE0040", kCurrent, Layout::kNumbers, kPadded16s, &Into<Newer, &NI::recharge>},
    {"EE0041", kCurrent, Layout::kNumbers, kDates, &Into<Newer, &NI::installationDate>},
    {"EE0043", kCurrent, Layout::kNumbers, kCounts, &Outcome<0, 1>},
    {"EE0044", kCurrent, Layout::kNumbers, kCounts, &Outcome<1, 1>},
    {"EE0045", kCurrent, Layout::kNumbers, kCounts, &Outcome<2, 1>},
    {"EE0046", kCurrent, Layout::kNumbers, kCounts, &Initiation<0>},
    {"EE0047", kCurrent, Layout::kNumbers, kCounts, &Initiation<1>},
    {"EE0048", kCurrent, Layout::kNumbers, kCounts, &Initiation<2>},
    {"EE0049", kCurrent, Layout::kNumbers, kCounts, &Initiation<3>},
    {"EE0050", kCurrent, Layout::kNumbers, kCounts, &Initiation<4>},
    {"EE0051", kCurrent, Layout::kEvaluation, kEvaluationEntry, &NoTexts},
    {"EE0052", kCurrent, Layout::kEvaluation, kEvaluationEntry, &NoTexts},
    {"EE0056", kPrevious, Layout::kNumbers, kCounts, &Outcome<0, 1>},
    {"EE0057", kPrevious, Layout::kNumbers, kCounts, &Outcome<1, 1>},
    {"EE0058", kPrevious, Layout::kNumbers, kCounts, &Outcome<2, 1>},
    {"EE0059", kPrevious, Layout::kNumbers, kCounts, &Initiation<0>},
    {"EE0060", kPrevious, Layout::kNumbers, kCounts, &Initiation<1>},
    {"EE0061", kPrevious, Layout::kNumbers, kCounts, &Initiation<2>},
    {"EE0062", kPrevious, Layout::kNumbers, kCounts, &Initiation<3>},
    {"EE0063", kPrevious, Layout::kNumbers, kCounts, &Initiation<4>},
    {"EE0064", kPrevious, Layout::kEvaluation, kEvaluationEntry, &NoTexts},
    {"EE0065", kPrevious, Layout::kEvaluation, kEvaluationEntry, &NoTexts},
    {"EE0066", kCurrent, Layout::kThermal, {}, &NoTexts},
    {"EE0067", kPrevious, Layout::kThermal, {}, &NoTexts},
};

// Joins the bytes with the most significant first: 0x01 0x2C with width 2 gives 1 * 256 + 44 =
// 300. Callers check with Holds beforehand that the bytes are there.
DWORD Unsigned(const EC_ParameterItem& item, std::size_t at, BYTE width)
{
    DWORD value = 0;
    for (BYTE i = 0; i < width; ++i)
        value = value << 8 | item.Byte(at + i);
    return value;
}

// Widens a two's complement number of 1, 2 or 4 bytes. The byte 0xFB has its top bit set, so the
// bits above it are filled with ones: 0xFFFFFFFB, which is -5. 0x05 stays 5.
int SignExtended(DWORD value, BYTE width)
{
    const int bits = 8 * width;
    // A four-byte value already has its sign in place. The test for fewer than 32 bits also keeps
    // the shift in the next line from reaching the full width of the type, which C++ leaves
    // undefined.
    if (bits < 32 && (value & (DWORD(1) << (bits - 1))) != 0)
        value |= ~((DWORD(1) << bits) - 1);
    return static_cast<int>(value);
}

// The bytes are plain binary numbers, padded to two digits: 24, 3 and 7 become "240307". The
// century is not part of the text; the XML writer puts it in front.
CString DateText(const EC_ParameterItem& item, std::size_t at)
{
    return FormattedString("%.2d%.2d%.2d", item.Byte(at), item.Byte(at + 1), item.Byte(at + 2));
}

CString FieldText(const EC_ParameterItem& item, std::size_t at, const Field& field)
{
    // A date is three separate numbers, not one, so it leaves before the bytes are joined.
    if (field.form == Form::kDate)
        return DateText(item, at);
    const DWORD raw = Unsigned(item, at, field.width);
    const int number = field.isSigned ? SignExtended(raw, field.width) : static_cast<int>(raw);
    CString text;
    switch (field.form)
    {
    case Form::kSigned:
        return FormattedString("%d", number);
    case Form::kUnsigned:
        // Prints the raw value: a count above 2147483647 would come out negative through the
        // signed number.
        return FormattedString("%u", raw);
    case Form::kPad5:
        return FormattedString("%5d", number);
    case Form::kHours:
        return FormattedString("%5d h", number);
    case Form::kDuration:
    case Form::kDate:
        break;
    }
    // Durations are what arrives here. The date form has already returned above and stands in the
    // switch just to complete it.
    CDisplayBatteryLogOperation::FormatMinutes(raw, text);
    return text;
}

// Reads the fields (the list repeated) into `texts` from `at`; false where the value ends first, the
// texts from there left as they were.
bool ReadFields(const EC_ParameterItem& item, std::size_t& at, std::span<const Field> fields,
                std::span<CString> texts)
{
    // The loop runs over the texts and the field list wraps around. With the two fields of
    // kOlderDischarges, text 4 uses field 0 (a count) and text 5 uses field 1 (minutes). Bytes
    // behind the last text are ignored.
    for (std::size_t k = 0; k < texts.size(); ++k)
    {
        const Field& field = fields[k % fields.size()];
        if (!item.Holds(at + field.width))
            return false;
        texts[k] = FieldText(item, at, field);
        // The position belongs to the caller, who goes on reading behind the last field: the mode
        // bytes or the next evaluation entry.
        at += field.width;
    }
    return true;
}

// The thermal-runaway block: date, hour and minute, number of risks.
bool ReadThermal(const EC_ParameterItem& item, std::array<CString, 3>& texts)
{
    // 3 bytes of date, 2 of hour, 2 of minute and 4 for the number of risks, which starts at
    // offset 7.
    if (!item.Holds(11))
        return false;
    // Month and day both zero mean that no date is set. The prefix "00" then makes an all-zero
    // date "00000000", the same text the XML uses for no thermal runaway, while 24, 3, 7 becomes
    // "20240307".
    const bool dated = item.Byte(1) != 0 || item.Byte(2) != 0;
    texts[0] = (dated ? "20" : "00") + DateText(item, 0);
    texts[1] = FormattedString("%.2d:%.2d", int(Unsigned(item, 3, 2)), int(Unsigned(item, 5, 2)));
    texts[2] = FormattedString("%d", item.Signed32(7));
    return true;
}

// A count byte and its entries, appended while the list has room.
bool ReadEvaluation(const EC_ParameterItem& item, std::span<const Field> entry,
                    std::vector<BatteryLogData::Evaluation>& list)
{
    if (!item.Holds(1))
        return false;
    const int count = item.Byte(0);
    std::size_t at = 1;
    for (int n = 0; n < count; ++n)
    {
        // A fresh entry for each round, appended after all its fields are read. If the value ends
        // inside an entry, that entry is dropped and the ones before it stay in the list.
        BatteryLogData::Evaluation evaluation;
        if (!ReadFields(item, at, entry, evaluation.texts))
            return false;
        // The limit counts the whole list, including entries from an earlier parameter. Entries
        // beyond it are still read, so a value that is too short is noticed even when the list is
        // full.
        if (list.size() < kMaxEvaluationEntries)
            list.push_back(evaluation);
    }
    return true;
}

// Every row of the older table has the layout kNumbers, so the layout is not looked at. The unused
// flag gives both overloads the same call, which lets Decode serve both families.
bool ReadRow(const EC_ParameterItem& item, const LogRow<Older>& row, Older& log, bool)
{
    std::size_t at = 0;
    return ReadFields(item, at, row.fields, row.target(log, row.part));
}

bool ReadRow(const EC_ParameterItem& item, const LogRow<Newer>& row, Newer& battery, bool extendedData)
{
    std::size_t at = 0;
    switch (row.layout)
    {
    case Layout::kNumbers:
        return ReadFields(item, at, row.fields, row.target(battery, row.part));
    case Layout::kGeneral:
    {
        BatteryLogData::GeneralInformation& information = battery.information[row.part];
        if (!ReadFields(item, at, row.fields, information.texts))
            return false;
        // Without extended data the mode bytes are not expected: they keep their initial values,
        // and the value is not reported as too short.
        if (!extendedData)
            return true;
        // The position now stands behind the 22 fields, at offset 35, where the mode bytes begin.
        if (!item.Holds(at + information.modes.size()))
            return false;
        for (std::size_t k = 0; k < information.modes.size(); ++k)
            information.modes[k] = item.Byte(at + k);
        return true;
    }
    case Layout::kEvaluation:
        return ReadEvaluation(item, row.fields, battery.installation[row.part].evaluation);
    case Layout::kThermal:
        return ReadThermal(item, battery.installation[row.part].thermalRunaway);
    case Layout::kNotKept:
        break;
    }
    return true;
}

// Every parameter of the reply through the family's table: each is read within its own value length.
template <class Texts, std::size_t kRows>
bool Decode(const SpecificDynamic_EC_Parameters& reply, const LogRow<Texts> (&rows)[kRows], Texts& texts,
            bool extendedData)
{
    CEC_ParameterReader reader(reply);
    EC_ParameterItem item;
    while (reader.Next(item))
    {
        const auto row = std::find_if(std::begin(rows), std::end(rows),
                                      [&](const LogRow<Texts>& r) { return item.id == r.id; });
        // An id that the family's table does not list is skipped silently.
        if (row == std::end(rows))
            continue;
        // A value that is too short is written to the log file and decoding goes on with the next
        // parameter. Texts read before the end of that value are kept.
        if (!ReadRow(item, *row, texts, extendedData))
            WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__,
                     ("Battery log parameter " + item.id + " is shorter than its layout").GetString());
    }
    // Reports whether the reply itself could be walked to its end. A single short value does not
    // make the result false.
    return !reader.Incomplete();
}

CObjectManager* Objects()
{
    return CObjectManager::Get();
}

// Gives ctUnknown without an IDB object. The outcome of the error check is dropped, so the type is
// returned whatever that check says.
CabinetType CurrentCabinetType()
{
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (idb == nullptr)
        return ctUnknown;
    const CabinetType type = idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet);
    (void)facade::NoErrorPending();
    return type;
}

bool IsNewerFamily()
{
    return GetKolm_Family(CurrentCabinetType()) == kfNewerSeries;
}

bool HasCapability(Kolm_CapabilitieType capability)
{
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr)
        return false;
    const bool has = app->GetKolm_Capabilities(capability);
    // A query that ended with an error counts as a capability the station does not have. The error
    // check stands first so that it runs even when the answer was no.
    return facade::NoErrorPending() && has;
}

// Busy for the length of a run, on every road out of it.
class CBusyScope
{
public:
    CBusyScope() { COperationManager::SetBusy(1); }
    ~CBusyScope() { COperationManager::SetBusy(0); }
    // Not copyable: the destructor of a copy would end the busy state while the first scope is
    // still in force.
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;
};

} // namespace

// ---- Construction and registration ----

CDisplayBatteryLogOperation::CDisplayBatteryLogOperation(CKolm_Obj* station)
    : m_station(station), m_fileNameId(IsNewerFamily() ? IDS_BATTERY_LOG_XML_FILE : IDS_BATTERY_LOG_TEXT_FILE)
{
}

CDisplayBatteryLogOperation::~CDisplayBatteryLogOperation()
{
    // The station belongs to the caller; the operation just drops its pointer.
    m_station = nullptr;
}

// Offers the menu command when at least one battery is expected and the cabinet type is in
// kLoggingCabinets. The registration call is made either way, with the verdict as its first
// argument, so the entry follows each change of station.
void CDisplayBatteryLogOperation::InitOperations()
{
    VELK_TRACE_FUNCTION("CDisplayBatteryLogOperation::InitOperations()");
    const CabinetType cabinet = CurrentCabinetType();
    bool expected = false;
    if (CObjectManager* const objects = Objects(); objects != nullptr)
        for (int slot = 0; slot < objects->GetNoOfRU(ftBATTERY) && !expected; ++slot)
            if (CBatteryObj* const battery = objects->GetBatteryObj(slot); battery != nullptr)
                expected = battery->IsExpected();
    const bool offered =
        expected && std::ranges::find(kLoggingCabinets, cabinet) != std::end(kLoggingCabinets);
    RegisterOperFunc<CKolm_Obj>(offered, ID_DISPLAY_BATTERY_LOG, ID_DISPLAY_BATTERY_LOG_FOOTER, &Operate,
                                kConnected, 0, kPopupEntry, kDisplayPopup);
    VELK_RETURN();
}

void CDisplayBatteryLogOperation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayBatteryLogOperation::Operate()");
    auto* const station = dynamic_cast<CKolm_Obj*>(object);
    if (station == nullptr || IsRunning())
        VELK_RETURN();
    // The constructor picks the file name by cabinet family and the call below picks the reader by
    // the same question. Both answers must agree, or the XML would go to the text file's name.
    CDisplayBatteryLogOperation operation(station);
    // Declared after the running check, which would otherwise see this very run. The scope lasts
    // until the function returns, so opening the file still counts as busy.
    const CBusyScope busy;
    const ServiceResult result =
        IsNewerFamily() ? operation.GetBatteryLogKolmMevu() : operation.GetBatteryLog();
    if (VELK_FAILED())
        VELK_ERROR_RETURN_RECOVER();
    // Any other result shows nothing more here: refused requests and files that could not be
    // written have already been told to the user, and a station that lists no battery ends
    // silently with srUndefined.
    if (result == srOK)
        operation.Display();
    VELK_RETURN();
}

// ---- Reading ----

int CDisplayBatteryLogOperation::BatteryCount()
{
    CObjectManager* const objects = Objects();
    const int count = objects != nullptr ? objects->GetNoOfRU(ftBATTERY) : 0;
    // The callers index arrays of kMaxBatteryLogBatteries entries by slot, so a larger count must
    // not get through. It is turned into a message and -1, on which they leave with srUndefined.
    // Without an object manager the count is 0.
    if (VELK_DATA_CHECK_TEXT(count <= kMaxBatteryLogBatteries, "noOfBatteries <= maxNoOfBatteries"))
        return count;
    velk::RecoverInternalError();
    DisplayUserInfo("The battery log can be shown for two batteries at most.", MB_ICONINFORMATION);
    return -1;
}

void CDisplayBatteryLogOperation::TellFailure(ServiceResult result)
{
    const CString text = "Could not display Battery log: " +
                         g_serviceResultTypeConvTableObj.ID_ToText(int(result), CT_PLAIN_LOOKUP);
    DisplayUserInfo(text.GetString(), MB_ICONINFORMATION);
}

ServiceResult CDisplayBatteryLogOperation::RequestLog(int instance, SpecificDynamic_EC_Parameters& reply)
{
    reply = SpecificDynamic_EC_Parameters();
    const ServiceResult result = m_station->GetBatteryLog(instance, reply);
    // With an internal error pending no message is shown here, since the callers check for that
    // error themselves and hand it upwards.
    if (result != srOK && !VELK_FAILED())
        TellFailure(result);
    return result;
}

ServiceResult CDisplayBatteryLogOperation::GetBatteryLog()
{
    VELK_TRACE_FUNCTION("CDisplayBatteryLogOperation::GetBatteryLog()");
    const int batteries = BatteryCount();
    if (batteries < 0)
        VELK_RETURN(srUndefined);
    CObjectManager* const objects = Objects();
    CApp* const app = CObjectManager::GetApp();
    // The batteries the object manager lists, in slot order.
    OlderBatteryLog logs[kMaxBatteryLogBatteries];
    int instances[kMaxBatteryLogBatteries] = {};
    int listed = 0;
    // Stays srUndefined when no slot holds a battery, and then no report is written. Otherwise it
    // carries the answer to the latest request, which is tested after the loop.
    ServiceResult result = srUndefined;
    for (int slot = 0; slot < batteries; ++slot)
    {
        CBatteryObj* const battery = objects->GetBatteryObj(slot);
        if (battery == nullptr)
            continue;
        // Entries are packed without gaps: if slot 0 is empty, the battery of slot 1 goes to entry
        // 0. The instances array keeps the battery's own number for the heading of the report.
        const int at = listed++;
        instances[at] = battery->GetIndex();
        BatteryParams params;
        // Charging mode and system voltage are extras: if one cannot be read without an internal
        // error, its text stays empty and the log is still requested.
        if (battery->GetBatteryParameters(params) == srOK)
            logs[at].chargingMode = g_ChargingModeConvTableObj.ID_ToText(params.field6, CT_PLAIN_LOOKUP);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(srError);
        if (app != nullptr)
        {
            Position position;
            // The voltage is kept per cabinet, so the battery's position must be known before it
            // can be asked for.
            app->GetPosition(ftBATTERY, instances[at], position);
            float volts = 0;
            if (app->GetSystemVoltage(volts, position.cabinet) == srOK)
                logs[at].systemVoltage = FormattedString("%.1f", double(volts));
            if (VELK_FAILED())
                VELK_ERROR_RETURN(srError);
        }
        SpecificDynamic_EC_Parameters reply;
        result = RequestLog(instances[at], reply);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(result);
        if (result != srOK)
            continue;
        if (!DecodeOlder(reply, logs[at]))
        {
            VELK_DATA_ERROR(CEC_ParameterReader::kIncompleteText);
            VELK_ERROR_RETURN(srIllegalValue);
        }
    }
    if (result != srOK)
        VELK_RETURN(result);
    char revision[101] = {};
    // A revision that cannot be read becomes an empty string, so the report's first line is still
    // well formed.
    if (!GetFromFunc(6, revision, sizeof revision))
        revision[0] = '\0';
    VELK_RETURN(CreateFile(TextReport(revision, listed, instances, logs)));
}

ServiceResult CDisplayBatteryLogOperation::GetBatteryLogKolmMevu()
{
    VELK_TRACE_FUNCTION("CDisplayBatteryLogOperation::GetBatteryLogKolmMevu()");
    const int batteries = BatteryCount();
    if (batteries < 0)
        VELK_RETURN(srUndefined);
    // The data is a member that SaveXML reads afterwards, so it is emptied first. The capability
    // is asked once and stored with it, so that decoding the mode bytes and writing them follow
    // the same answer.
    m_logData = BatteryLogData();
    m_logData.extendedData = HasCapability(kcBatteryVariants);
    CObjectManager* const objects = Objects();
    ServiceResult result = srUndefined;
    for (int slot = 0; slot < batteries; ++slot)
    {
        CBatteryObj* const battery = objects->GetBatteryObj(slot);
        if (battery == nullptr)
            continue;
        SpecificDynamic_EC_Parameters reply;
        result = RequestLog(battery->GetIndex(), reply);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(result);
        if (result != srOK)
            continue;
        // Stored under the slot number, unlike the packed entries of the older road. A slot
        // without a battery, or with a refused request, keeps its empty texts, and SaveXML writes
        // that slot too.
        if (!DecodeNewer(reply, m_logData.extendedData, m_logData.battery[slot]))
        {
            VELK_DATA_ERROR(CEC_ParameterReader::kIncompleteText);
            VELK_ERROR_RETURN(srIllegalValue);
        }
    }
    if (result != srOK)
        VELK_RETURN(result);
    VELK_RETURN(SaveXML());
}

bool CDisplayBatteryLogOperation::DecodeOlder(const SpecificDynamic_EC_Parameters& reply,
                                              OlderBatteryLog& log)
{
    return Decode(reply, kOlderRows, log, false);
}

bool CDisplayBatteryLogOperation::DecodeNewer(const SpecificDynamic_EC_Parameters& reply, bool extendedData,
                                              BatteryLogData::Battery& battery)
{
    return Decode(reply, kNewerRows, battery, extendedData);
}

// Splits minutes into units, counting 31 days to a month and 12 such months to a year, so it is
// not calendar time. 50000 minutes are 833 h, 34 days and 1 month, which leaves 3 days, 17 h and
// 20 min: " 1 months,  3 days, 17 h, 20 min". Units above the largest one that is not zero are
// left out; smaller ones are shown even when zero.
void CDisplayBatteryLogOperation::FormatMinutes(DWORD minutes, CString& text)
{
    const DWORD h = minutes / 60;
    const DWORD d = h / 24;
    const DWORD m = d / 31;
    const DWORD y = m / 12;
    const int min = int(minutes - 60 * h);
    if (h == 0)
        text.Format("%2d min", int(minutes));
    else if (d == 0)
        text.Format("%2d h, %2d min", int(h), min);
    else if (m == 0)
        text.Format("%2d days, %2d h, %2d min", int(d), int(h - 24 * d), min);
    else if (y == 0)
        text.Format("%2d months, %2d days, %2d h, %2d min", int(m), int(d - 31 * m), int(h - 24 * d), min);
    else
        text.Format("%4d years, %2d months, %2d days, %2d h, %2d min", int(y), int(m - 12 * y),
                    int(d - 31 * m), int(h - 24 * d), min);
}

// ---- Files ----

CString CDisplayBatteryLogOperation::FullPath() const
{
    const char* const folder = GetVelkDataFilesPath();
    // No separator is put between the two parts, so the folder text must end with its own. A null
    // folder leaves the bare file name, which is relative to the current directory.
    return CString(folder != nullptr ? folder : "") + OperationText(m_fileNameId);
}

ServiceResult CDisplayBatteryLogOperation::CreateFile(const CString& text)
{
    VELK_TRACE_FUNCTION("CDisplayBatteryLogOperation::CreateFile()");
    // The view points into the text and copies nothing. The explicit length makes the write
    // independent of a terminating zero.
    const std::string_view bytes(text.GetString(), std::size_t(text.GetLength()));
    if (!velk::SaveWholeFile(std::filesystem::path(FullPath().GetString()), bytes, kReadOnly))
    {
        TellFailure(srUnableToOpenFile);
        VELK_RETURN(srUnableToOpenFile);
    }
    VELK_RETURN(srOK);
}

ServiceResult CDisplayBatteryLogOperation::SaveXML()
{
    VELK_TRACE_FUNCTION("CDisplayBatteryLogOperation::SaveXML()");
    const int batteries = BatteryCount();
    if (batteries < 0)
        VELK_RETURN(srUndefined);
    // The first capability decides whether test results of the previous installation are written,
    // the second whether thermal-runaway data is. Where one is absent, the XML keeps its elements
    // and fills them with zeros.
    if (!WriteXML(FullPath(), m_logData, batteries, HasCapability(kcBatteryData3),
                  HasCapability(kcBatteryData4)))
    {
        TellFailure(srUnableToOpenFile);
        VELK_RETURN(srUnableToOpenFile);
    }
    VELK_RETURN(srOK);
}

void CDisplayBatteryLogOperation::Display()
{
    VELK_TRACE_FUNCTION("CDisplayBatteryLogOperation::Display()");
    StartEditor();
    // The main window may be null, in which case there is nothing to activate.
    if (velk::ui::CWnd* const main = velk::ui::AfxGetMainWnd())
        main->SetActiveWindow();
    VELK_RETURN();
}

void CDisplayBatteryLogOperation::StartEditor()
{
    VELK_TRACE_FUNCTION("CDisplayBatteryLogOperation::StartEditor()");
    OpenWrittenFile(FullPath());
    VELK_RETURN();
}

// ---- The text report ----

namespace
{

constexpr const char* kHyphens = "--------------------------------------------------------------------";
constexpr const char* kEquals = "==========================================================================";

// The band labels of a voltage table, each followed by `gap` and its row: above the top, the bands
// (v - step) to (v - 0.01) from the top down, below the last band's lower limit.
template <class Row>
void AppendVoltageBands(CString& text, float top, float step, int bands, const char* gap, const Row& row)
{
    // With top 28.2, step 0.5 and 5 bands the labels are "> 28.19", "27.70 - 28.19", "27.20 -
    // 27.69", "26.70 - 27.19" and "< 26.70". The first and last rows are open-ended, so the loop
    // covers bands - 2 rows and leaves volts at the lower limit of the last one.
    float volts = top;
    text.AppendFormat("      > %2.2f%s", double(volts - 0.01f), gap);
    row(0);
    for (int band = 1; band < bands - 1; ++band, volts -= step)
    {
        text.AppendFormat("%2.2f - %2.2f%s", double(volts - step), double(volts - 0.01f), gap);
        row(band);
    }
    text.AppendFormat("      < %2.2f%s", double(volts), gap);
    row(bands - 1);
}

// Writes one installation as three tables whose rows read the texts by position, so the row counts
// here must fit the arrays that DecodeOlder filled: 14 temperatures, 5 voltage bands of 4 states
// and 9 bands of 2 values.
void AppendInstallation(CString& text, const OlderBatteryLog::Installation& texts, bool current)
{
    text += current ? "Current battery: \r\n" : "Previous battery: \r\n";
    text += CString(kEquals) + "\r\n";
    text += "In service date: " + texts.inServiceDate[0] + "\r\n";
    if (!current)
        text += "Out of service date: " + texts.outOfServiceDate[0] + "\r\n";
    // The literal is split after the degree sign because a hex escape takes in every hex digit
    // that follows, and the C would become part of it.
    text += "\r\nOperating temperature:\r\nTemperature (\xB0"
            "C)          Time\r\n";
    text += CString(kHyphens) + "\r\n";
    text.AppendFormat("   > %2d                   %s\r\n", 54, texts.temperature[0].GetString());
    for (int row = 1; row <= 12; ++row)
    {
        // Steps of five degrees downwards: row 1 is "50 - 54", row 2 "45 - 49" and row 12 "-5 -
        // -1". Text 0 holds what lies above and text 13 what lies below.
        const int upper = 54 - 5 * (row - 1);
        text.AppendFormat("%2d - %2d                   %s\r\n", upper - 4, upper,
                          texts.temperature[row].GetString());
    }
    text.AppendFormat("   < %2d                   %s\r\n", -5, texts.temperature[13].GetString());

    text +=
        "\r\nOperating float charging: \r\nBattery voltage (V)       Correct    Under     Over    Boost\r\n";
    text += CString(kHyphens) + "\r\n";
    const auto floatRow = [&](int band)
    {
        for (int state = 0; state < 4; ++state)
            text += "  " + texts.floatCharging[std::size_t(4 * band + state)];
        text += "\r\n";
    };
    AppendVoltageBands(text, 28.2f, 0.5f, 5, "           ", floatRow);
    text += "\r\n";

    text += "Discharge information:\r\nBattery voltage (V)\t  Number of occurences  Accumulated time\r\n";
    text += CString(kHyphens) + "\r\n";
    const auto dischargeRow = [&](int band)
    {
        text += texts.discharge[std::size_t(2 * band)] + "                 " +
                texts.discharge[std::size_t(2 * band + 1)] + "\r\n";
    };
    AppendVoltageBands(text, 25.2f, 0.6f, 9, "             ", dischargeRow);
    text += "\r\nMaximum disconnect time: " + texts.maxDisconnect[0] + "\r\n\r\n\r\n";
}

} // namespace

// Builds the whole report in memory, so the file is written in one go. The battery count is that
// of the packed entries, the heading shows the battery's instance number, and the current
// installation comes before the previous one.
CString CDisplayBatteryLogOperation::TextReport(const CString& revision, int batteries, const int instances[],
                                                const OlderBatteryLog logs[])
{
    CString text = "This file is created by " + revision + "\r\n\r\n";
    for (int slot = 0; slot < batteries; ++slot)
    {
        const OlderBatteryLog& log = logs[slot];
        text.AppendFormat("Battery %d\r\n", instances[slot]);
        text += CString(kHyphens) + "\r\n";
        text += "Charging mode: " + log.chargingMode + "\r\n";
        text += "System voltage: " + log.systemVoltage + " V\r\n\r\n";
        AppendInstallation(text, log.installation[kCurrent], true);
        AppendInstallation(text, log.installation[kPrevious], false);
        text += "\r\n\r\n";
    }
    return text;
}

// ---- The XML report ----

namespace
{

// The labels stand in the order of the decoded texts, and their number decides how many texts
// Banded reads. A list with more labels than the log has texts would read past the array.
constexpr const char* kTemperatureIntervals[] = {
    "70 - ",   "65 - 69", "60 - 64", "55 - 59", "50 - 54", "45 - 49", "40 - 44", "35 - 39", "30 - 34",
    "25 - 29", "20 - 24", "15 - 19", "10 - 14", "5 - 9",   "0 - 4",   "-5 - -1", "- -6",    "No value"};
constexpr const char* kDischargeDurations[] = {" - 2",     "3 - 9",     "10 - 29",   "30 - 59",
                                               "60 - 119", "120 - 239", "240 - 479", "480 - "};
constexpr const char* kDepthVoltages[] = {" - 46.9",     "46.8 - 45.6", "45.5 - 44.5", "44.4 - 43.3",
                                          "43.2 - 42.1", "42.0 - 40.8", "40.7 - "};
constexpr const char* kRechargeTimes[] = {"2 - 5", "6 - 10", "11 - 15", "16 - 18", "19 - 20", "21 - "};
constexpr const char* kInstallations[] = {"previous", "current"};
constexpr const char* kVersions[] = {"Oldest", "Previous", "Current"};
constexpr const char* kInformationNames[] = {
    "BattDiscTemp",     "BattDiscCeaseOffset",     "ChargeMaxCurrent",        "TempCompVoltSlope",
    "NominalTemp",      "CharginVoltage",          "TempCompMinVolt",         "TempCompMaxVolt",
    "IncrChargeVolt",   "BoostChargeTime",         "BoostTriggerVolt",        "EqualizeChargeTime",
    "EqualizeInterval", "IntermittChargeConnVolt", "IntermittChargeConnTime", "IntermittChargeDiscTime",
    "MainLoadUVDisc",   "PrioLoadUVDisc",          "UvDiscCeaseOffset"};
constexpr const char* kDateNames[] = {"Year", "Month", "Day"};
constexpr const char* kModeNames[] = {"chargingMode", "testMode", "sharedBattery"};
// The texts of each mode byte; a byte outside its list, or no extended data, gives the first.
const std::vector<const char*> kModeTexts[] = {
    {"Automatic", "UserDefined"}, {"Automatic", "Configured", "Disabled"}, {"false", "true"}};
constexpr const char* kOutcomeNames[] = {"Passed", "Failed", "Undefined"};
constexpr const char* kInitiationNames[] = {"ConfiguredPeriodic", "AutomaticPeriodic", "MainsFailure",
                                            "OnDemand", "OnDemandWithForced"};
constexpr const char* kEvaluationNames[] = {"startDate", "measuredBatteryBackupTime",
                                            "referenceBatteryCapacity", "estimatedBatteryStateOfHealth"};
constexpr const char* kThermalNames[] = {"detectionDate", "detectionTime", "noOfThermalRunawayRisk"};
constexpr const char* kNoThermalRunaway[] = {"00000000", "00:00", "0"};

void Leaf(CXmlWriter& xml, const char* name, const CString& text)
{
    xml.AddElement(name);
    xml.SetText(text);
    xml.EndElement();
}

// A list of elements `name`, the k-th with attribute = labels[k] and texts[k].
void Banded(CXmlWriter& xml, const char* list, const char* name, const char* attribute,
            std::span<const char* const> labels, std::span<const CString> texts)
{
    xml.AddElement(list);
    for (std::size_t k = 0; k < labels.size(); ++k)
    {
        // No length check is made on the texts; there must be at least as many as labels.
        xml.AddElement(name);
        xml.AddAttribute(attribute, labels[k]);
        xml.SetText(texts[k]);
        xml.EndElement();
    }
    xml.EndElement();
}

// The information is kept per battery, not per installation. The log of the current installation
// shows it, while the previous one gets the same elements with zeros and the first text of each
// mode, so both logs have the same structure.
void GeneralInformationElements(CXmlWriter& xml, const BatteryLogData::Battery& battery, bool current,
                                bool extendedData)
{
    xml.AddElement("GeneralInformation");
    for (std::size_t version = 0; version < std::size(kVersions); ++version)
    {
        const BatteryLogData::GeneralInformation& information = battery.information[version];
        xml.AddElement("Information");
        xml.AddAttribute("version", kVersions[version]);
        xml.AddElement("Date");
        for (std::size_t k = 0; k < std::size(kDateNames); ++k)
            Leaf(xml, kDateNames[k], current ? information.texts[k] : CString("00"));
        xml.EndElement();
        for (std::size_t k = 0; k < std::size(kInformationNames); ++k)
            Leaf(xml, kInformationNames[k], current ? information.texts[k + 3] : CString("0"));
        for (std::size_t k = 0; k < std::size(kModeNames); ++k)
        {
            const std::vector<const char*>& texts = kModeTexts[k];
            const BYTE mode = information.modes[k];
            // The size check keeps an unexpected byte from indexing past the list. A testMode byte
            // of 2 gives "Disabled", but a chargingMode byte of 2 is outside its two texts and
            // gives "Automatic".
            const bool known = current && extendedData && mode < texts.size();
            Leaf(xml, kModeNames[k], known ? texts[mode] : texts[0]);
        }
        xml.EndElement();
    }
    xml.EndElement();
}

// Writes the test counts, the evaluations and the thermal-runaway data of one installation. Both
// flags select between the decoded texts and zeros, not whether an element exists, so a reader of
// the file finds the same elements for every station.
void TestElements(CXmlWriter& xml, const BatteryLogData::Installation& log, bool tests, bool thermalRunaway,
                  bool current)
{
    xml.AddElement("BatteryTestInfo");
    xml.AddElement("NoOfTestPerOutcomeType");
    for (std::size_t k = 0; k < std::size(kOutcomeNames); ++k)
        Leaf(xml, kOutcomeNames[k], tests ? log.outcome[k] : CString("0"));
    xml.EndElement();
    xml.AddElement("NoOfTestPerInitationType");
    for (std::size_t k = 0; k < std::size(kInitiationNames); ++k)
        Leaf(xml, kInitiationNames[k], tests ? log.initiation[k] : CString("0"));
    xml.EndElement();
    xml.AddElement("EvalutationInformation");
    // Without any evaluation the else branch writes a single test numbered 1 with zero values, so
    // the list in the file is not empty.
    if (tests && !log.evaluation.empty())
        for (std::size_t n = 0; n < log.evaluation.size(); ++n)
        {
            const BatteryLogData::Evaluation& entry = log.evaluation[n];
            xml.AddElement("Test");
            xml.AddAttribute("no", FormattedString("%d", int(n + 1)));
            Leaf(xml, kEvaluationNames[0], "20" + entry.texts[0]);
            for (std::size_t k = 1; k < std::size(kEvaluationNames); ++k)
                Leaf(xml, kEvaluationNames[k], entry.texts[k]);
            xml.EndElement();
        }
    else
    {
        xml.AddElement("Test");
        xml.AddAttribute("no", "1");
        Leaf(xml, kEvaluationNames[0], "00000000");
        for (std::size_t k = 1; k < std::size(kEvaluationNames); ++k)
            Leaf(xml, kEvaluationNames[k], "0");
        xml.EndElement();
    }
    // Opened before the evaluation element is ended, so this block is nested inside it. The last
    // two EndElement calls close the evaluation and the test info, in that order.
    xml.AddElement(current ? "ThermalRunawayInfo" : "ThermalRunawayInfoPrevious");
    for (std::size_t k = 0; k < std::size(kThermalNames); ++k)
        Leaf(xml, kThermalNames[k], thermalRunaway ? log.thermalRunaway[k] : CString(kNoThermalRunaway[k]));
    xml.EndElement();
    xml.EndElement();
    xml.EndElement();
}

void LogElement(CXmlWriter& xml, const BatteryLogData& data, const BatteryLogData::Battery& battery,
                int installation, bool previousTests, bool thermalRunaway)
{
    const BatteryLogData::Installation& log = battery.installation[installation];
    const bool current = installation == kCurrent;
    xml.AddElement("Log");
    xml.AddAttribute("installation", kInstallations[installation]);
    Banded(xml, "OperatingTemperature", "Temperature", "interval", kTemperatureIntervals, log.temperature);
    xml.AddElement("DischargeDuration");
    for (std::size_t k = 0; k < std::size(kDischargeDurations); ++k)
    {
        xml.AddElement("Discharge");
        xml.AddAttribute("duration", kDischargeDurations[k]);
        // The decoded counts come in pairs per duration: all discharges first, then those that
        // ended in an under-voltage disconnect. For "10 - 29", k = 2, these are texts 4 and 5.
        Leaf(xml, "NumOfOccur", log.dischargeDuration[2 * k]);
        Leaf(xml, "NumOfOccurUVDisc", log.dischargeDuration[2 * k + 1]);
        xml.EndElement();
    }
    xml.EndElement();
    Banded(xml, "DepthOfDischarge", "Depth", "voltage", kDepthVoltages, log.depthOfDischarge);
    Banded(xml, "InsufficientRecharge", "Recharge", "times", kRechargeTimes, log.recharge);
    xml.AddElement("DisconnectInformation");
    Leaf(xml, "NumOfMinutes", log.disconnect[0]);
    Leaf(xml, "NumOfUnderVoltDisc", log.disconnect[1]);
    Leaf(xml, "NumOfIntermittentReconnVoltage", log.disconnect[2]);
    xml.EndElement();
    xml.AddElement("HighBatteryTempInfo");
    Leaf(xml, "NumOfAlarms", "0");
    // The fourth value of the disconnect parameter belongs to this element, although it is decoded
    // together with the three written above.
    Leaf(xml, "NumOfDisconnects", log.disconnect[3]);
    xml.EndElement();
    GeneralInformationElements(xml, battery, current, data.extendedData);
    Leaf(xml, "InstallationDate", "20" + log.installationDate[0]);
    xml.AddElement("InternalDisconnectInfo");
    // No row of kNewerRows fills this text, so after a normal read the zeros are written.
    Leaf(xml, "TimeOfDisconnect", log.timeOfDisconnect.IsEmpty() ? CString("000000") : log.timeOfDisconnect);
    xml.EndElement();
    // The current installation shows its tests when the station has extended data, the previous
    // one by its own capability. The thermal-runaway flag holds for both.
    TestElements(xml, log, current ? data.extendedData : previousTests, thermalRunaway, current);
    xml.EndElement();
}

} // namespace

bool CDisplayBatteryLogOperation::WriteXML(const CString& path, const BatteryLogData& data, int batteries,
                                           bool previousTests, bool thermalRunaway)
{
    VELK_TRACE_FUNCTION("CDisplayBatteryLogOperation::WriteXML()");
    CXmlWriter xml;
    if (!xml.CreateDocument())
        VELK_RETURN(false);
    // The writer reports failures by exceptions from here on, Save included. They are caught
    // below, logged and turned into false, so SaveXML can tell the user and no exception leaves
    // this operation.
    try
    {
        xml.CreateRoot("LogFile");
        xml.AddAttribute("schemaRevision", "A");
        for (int slot = 0; slot < batteries; ++slot)
            for (int installation : {kPrevious, kCurrent})
                LogElement(xml, data, data.battery[std::size_t(slot)], installation, previousTests,
                           thermalRunaway);
        xml.Save(path);
    }
    catch (const CXmlWriterError& error)
    {
        WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, error.what());
        VELK_RETURN(false);
    }
    // The write permission is taken away after saving, on the file a link leads to. If that fails
    // the result is false, although the file has been written.
    VELK_RETURN(::chmod(velk::ResolveLinks(path.GetString()).c_str(), kReadOnly) == 0);
}

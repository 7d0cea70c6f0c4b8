/*
 * Serves one battery's parameters, in-service date and disconnect or reconnect requests through
 * the facade, and turns the readable values into rows for display. GetInfo and GetMacroInfo both
 * take their rows from ReadInfoRows, so the text and the map show the same values where both show
 * them; the text adds a cabinet family test of its own. The date and the disconnect requests first
 * pass a gate on the terminal state, while the parameter record is read and written without one.
 * After a facade call the pending error is tested apart from the returned result.
 */
#include "battery.h"

#include "velk/facade/app.h"
#include "velk/objects/object_call.h"

#include <vector>

namespace
{

constexpr int kInServiceDateCapability = 22;
constexpr int kConnected = 5;
// The result of a station operation asked for while not connected.
constexpr ServiceResult kNotConnected = srUnitsNotPulledOut;
// Below this revision ShowsParameters answers false, and neither the text nor the map gets a
// battery row.
constexpr StructRev kFirstRevisionShown = 84;
// From this revision on the four boost parameters are written and may be shown.
constexpr StructRev kFirstRevisionWithBoost = 94;

// Mode 7 satisfies both this test and HasBoostEvent, so it shows the rows of both groups; 5 shows
// the event row alone and 6 the three time rows.
bool HasBoostTime(int mode)
{
    return mode == 6 || mode == 7;
}
bool HasBoostEvent(int mode)
{
    return mode == 5 || mode == 7;
}
// Tenths of a volt in volts, one decimal.
CString Volts(WORD tenths)
{
    CString text;
    // Dividing as double keeps the last digit: 235 tenths show as "23.5".
    text.Format("%.1f", double(tenths) / 10);
    return text;
}
CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}
// The degree sign is the byte 0xB0 of the program's code page.
const char* const kCelsius = " \xB0"
                             "C";
// Each part is padded to at least two digits, so year 9, month 3, day 5 gives "090305".
CString Date(int year, int month, int day)
{
    CString text;
    text.Format("%.2d%.2d%.2d", year, month, day);
    return text;
}
CString BoostDate(DWORD date)
{
    // 0x090305 unpacks to 9, 3 and 5 and shows as "090305"; bits 24 to 31 are ignored.
    return Date(int((date >> 16) & 0xFF), int((date >> 8) & 0xFF), int(date & 0xFF));
}
// The cease limit may lie below zero: the raise limit minus the hysteresis, signed.
int CeaseLimit(const BatteryParams& params)
{
    // A raise limit of 5 and a hysteresis of 8 give -3.
    return int(params.field4) - int(params.field5);
}

} // namespace

// The result is handed back even when an error is pending, so a caller has to test both, as
// ShowsParameters does.
ServiceResult CBatteryObj::GetBatteryParameters(BatteryParams& params)
{
    VELK_TRACE_FUNCTION("CBatteryObj::GetBatteryParameters()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->GetBatteryParameters(CApp::IntToBYTE(GetIndex()), &params);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

// Pairs each parameter id with its bytes, turns the pairs into entries for this battery's function
// and instance, and passes them to the facade together.
ServiceResult CBatteryObj::SetBatteryParameters(const BatteryParams& params)
{
    VELK_TRACE_FUNCTION("CBatteryObj::SetBatteryParameters()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    struct Value
    {
        const char* id;
        std::vector<BYTE> bytes;
    };
    // Words go out high byte first: 300 (0x012C) becomes 01 2C.
    const auto word = [](WORD v) { return std::vector<BYTE>{BYTE(v >> 8), BYTE(v)}; };
    std::vector<Value> values = {{"EX0001", word(params.field1)}, {"EX0002", word(params.field2)},
                                 {"EX0003", word(params.field3)}, {"EX0004", word(params.field4)},
                                 {"EX0005", word(params.field5)}, {"EX0006", {params.field6}}};
    if (m_pApp->GetStructRev() >= kFirstRevisionWithBoost)
    {
        values.push_back({"EX0009", word(params.field9)});
        values.push_back({"EX0010", {params.field10}});
        values.push_back({"EX0011", {params.field11}});
        // The date travels as three bytes, year, month, day: 0x090305 is sent as 09 03 05.
        values.push_back(
            {"EX0012", {BYTE(params.field12 >> 16), BYTE(params.field12 >> 8), BYTE(params.field12)}});
    }
    CArray<RU_PassiveData, const RU_PassiveData&> entries;
    for (const Value& value : values)
    {
        RU_PassiveData entry;
        entry.funcType = ftBATTERY;
        entry.instance = CApp::IntToBYTE(GetIndex());
        CApp::GetParameterID(value.id, entry.parameterId);
        for (BYTE b : value.bytes)
            entry.data.Add(b);
        entries.Add(entry);
    }
    const ServiceResult result = m_pApp->SetKolm_Parameters(entries);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

// Also establishes that m_pApp is set: the date and disconnect methods use the pointer with no
// test of their own once this has answered srOK.
ServiceResult CBatteryObj::ConnectedGate()
{
    VELK_TRACE_FUNCTION("CBatteryObj::ConnectedGate()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srUndefined);
    const int state = m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srUndefined);
    VELK_RETURN(state == kConnected ? srOK : kNotConnected);
}

// The state is tested before the capability, so a station that is not connected answers
// kNotConnected whether or not it has the capability.
ServiceResult CBatteryObj::InServiceDateGate()
{
    const ServiceResult gate = ConnectedGate();
    if (gate != srOK)
        return gate;
    return StationHas(kInServiceDateCapability) ? srOK : srUndefined;
}

// When the gate refuses, the facade is not asked and year, month and day keep the caller's values.
ServiceResult CBatteryObj::GetInServiceDate(BYTE& year, BYTE& month, BYTE& day)
{
    VELK_TRACE_FUNCTION("CBatteryObj::GetInServiceDate()");
    const ServiceResult gate = InServiceDateGate();
    if (gate != srOK)
        VELK_RETURN(gate);
    const ServiceResult result = m_pApp->GetInServiceDate(CApp::IntToBYTE(GetIndex()), year, month, day);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CBatteryObj::SetInServiceDate(BYTE year, BYTE month, BYTE day)
{
    VELK_TRACE_FUNCTION("CBatteryObj::SetInServiceDate()");
    const ServiceResult gate = InServiceDateGate();
    if (gate != srOK)
        VELK_RETURN(gate);
    const ServiceResult result = m_pApp->SetInServiceDate(CApp::IntToBYTE(GetIndex()), year, month, day);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

// No instance is passed on, so the request has the same effect from whichever battery object it is
// made.
ServiceResult CBatteryObj::OnConnectedStation(bool disconnect)
{
    VELK_TRACE_FUNCTION("CBatteryObj::OnConnectedStation()");
    const ServiceResult gate = ConnectedGate();
    if (gate != srOK)
        VELK_RETURN(gate);
    const ServiceResult result = disconnect ? m_pApp->DisconnectBattery() : m_pApp->ReconnectBattery();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CBatteryObj::DisconnectBattery()
{
    return OnConnectedStation(true);
}

ServiceResult CBatteryObj::ReconnectBattery()
{
    return OnConnectedStation(false);
}

// Needs m_pApp already checked by the caller. `params` is filled only once the revision and the
// cabinet type have passed; a failed read counts as nothing to show.
bool CBatteryObj::ShowsParameters(CabinetType cabinetType, BatteryParams& params)
{
    if (m_pApp->GetStructRev() < kFirstRevisionShown)
        return false;
    if (IsIn(kCompactCabinets, cabinetType))
        return false;
    return GetBatteryParameters(params) == srOK && facade::NoErrorPending();
}

std::vector<InfoRow> CBatteryObj::ReadInfoRows(CabinetType cabinetType, bool& read)
{
    read = true;
    std::vector<InfoRow> rows;
    BatteryParams params;
    if (!ShowsParameters(cabinetType, params))
        return rows;
    // The third and fourth entries of a row are the units for the text and for the map, which
    // differ by the leading blank. The temperatures carry their unit inside the value, so both
    // outputs show it alike.
    rows = {{"Prioritized Disconnect voltage", Volts(params.field1), " V", "V"},
            {"Main Disconnect voltage", Volts(params.field2), " V", "V"},
            {"Reconnect voltage", Volts(params.field3), " V", "V"},
            {"Alarm raise limit", Number(params.field4) + kCelsius},
            {"Alarm cease limit", Number(CeaseLimit(params)) + kCelsius},
            {"Charging mode", g_ChargingModeConvTableObj.ID_ToText(params.field6, CT_PLAIN_LOOKUP)}};
    if (m_pApp->GetStructRev() >= kFirstRevisionWithBoost)
    {
        if (HasBoostTime(params.field6))
        {
            rows.push_back({"Perform first boost charging", BoostDate(params.field12)});
            rows.push_back({"Days between boost charging", Number(params.field9)});
            rows.push_back({"Boost charge time, boost time", Number(params.field11) + " hours"});
        }
        if (HasBoostEvent(params.field6))
            rows.push_back({"Boost charge time, boost event", Number(params.field10) + " hours"});
    }
    BYTE year = 0, month = 0, day = 0;
    // The date comes last so that a failure here costs no other row. `read` follows the pending
    // error and not the result: a refusal that raises no error just leaves the date row out.
    const ServiceResult dated = GetInServiceDate(year, month, day);
    read = facade::NoErrorPending();
    if (read && dated == srOK)
        rows.push_back({"In service date", Date(year, month, day)});
    return rows;
}

// Appends the base text first, then the battery block for the older cabinet family. The heading is
// written only when there are rows, so a battery without shown parameters leaves no empty block.
void CBatteryObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CBatteryObj::GetInfo()");
    CRU_PassiveObj::GetInfo(info);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (GetKolm_Family(cabinetType) != kfOlderSeries)
        VELK_RETURN();
    bool read = true;
    const std::vector<InfoRow> rows = ReadInfoRows(cabinetType, read);
    if (rows.empty())
        VELK_RETURN();
    info += "Battery Parameters: \r\n";
    AppendInfoText(info, rows, "  ", "\r\n");
    // Tested after the rows are appended, so what could be read stays in the text although the
    // call ends as a failure.
    if (!read)
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// There is no family test here: the revision and compact cabinet tests in ShowsParameters decide
// alone, so the map can hold battery keys where the text has no battery block.
void CBatteryObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CBatteryObj::GetMacroInfo()");
    CRU_Obj::GetMacroInfo(info);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    bool read = true;
    AppendMacroInfo(info, ReadInfoRows(cabinetType, read));
    if (!read)
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

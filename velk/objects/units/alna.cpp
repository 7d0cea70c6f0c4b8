/*
 * Reads an ALNA's delays, loss, channel range, current limits and TMA type through the app object,
 * shows them as text or as named macro values, and writes them back as station parameters. GetInfo
 * and GetMacroInfo share ReadShownValues, which calls the single getters and notes what was read,
 * and both find the TMA port by searching the dependency ways of the TRXs. GetTMA_Voltage follows
 * the ways of the main units to find the supply voltage. The methods work from m_pApp, m_alnaType
 * and m_index and read afresh on each call. Errors travel beside the results, so a call is
 * followed by a test of facade::NoErrorPending before its values are used.
 */
#include "alna.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace
{

// A TMA of this type has no current limits here: they are neither written nor read, and
// GetTMA_Voltage answers 0 for it.
constexpr int kExternallyPowered = 4;
// The value before a type has been read. It differs from kExternallyPowered, so an unread type
// still has its limits read.
constexpr int kTypeUnknown = 5;
// The structure revisions from which the IDB holds the TX delay, the TMA type and the supply voltage.
constexpr StructRev kFirstWithTxDelay = 44;
constexpr StructRev kFirstWithTmaType = 64;
constexpr StructRev kFirstWithVoltage = 181;

// A delay in ns as the station keeps it, in steps of 375/104 ns.
unsigned DelayRaw(WORD ns)
{
    // Adding 0.5 before the cut to a whole number rounds to the nearest step: 375 ns gives 104,
    // and 100 ns gives 27.7, kept as 28. The largest WORD, 65535 ns, gives 18175, so the mask cuts
    // nothing off.
    return static_cast<unsigned>(ns * 104.0 / 375.0 + 0.5) & 0xFFFF;
}

// Appends the high byte first, so 300 (0x012C) goes in as 01 2C. It adds to what the array already
// holds, which is why callers clear or replace a reused array first.
void Add16(CByteArray& value, unsigned raw)
{
    value.Add(static_cast<BYTE>((raw >> 8) & 0xFF));
    value.Add(static_cast<BYTE>(raw & 0xFF));
}

// The gain in steps of 3/256 dB, half away from zero, kept to what 16 bits hold.
unsigned GainRaw(float dB)
{
    // 12 dB gives 1024 steps and -3 dB gives -256, stored as 0xFF00 in two's complement. The clamp
    // must come before the mask: 400 dB is 34133 steps and would otherwise wrap to a negative
    // gain.
    const long steps = std::clamp(std::lround(double(dB) * 256.0 / 3.0), -32768L, 32767L);
    return static_cast<unsigned>(steps) & 0xFFFF;
}

// A value with its unit as the texts show it: delays and currents whole, the gain to 0.001 dB, the
// frequencies to 0.1 MHz.
CString Measure(double value, int decimals, const char* unit)
{
    // The star takes the number of decimals from the argument list, so a value of 1.5 with 3
    // decimals and "dB" becomes "1.500 dB".
    CString text;
    text.Format("%.*f %s", decimals, value, unit);
    return text;
}

CString Nanoseconds(WORD delay)
{
    return Measure(delay, 0, "ns");
}

CString Milliamperes(short current)
{
    return Measure(current, 0, "mA");
}

// The RX frequencies of a band: the range is the band's when its first ARFCN lies in [firstFrom,
// firstTo] and its last is at most lastTo; the frequency of ARFCN x is base + (x - offset) / 5 MHz.
struct BandRange
{
    int band;
    int firstFrom;
    int firstTo;
    int lastTo;
    double base;
    // Subtracted from the channel before the step to MHz. With the offset 1024, channel 975 of
    // band 0 lies below the base: 890 + (975 - 1024) / 5 = 880.2 MHz.
    int offset;
};
// Stands for no upper bound. Each row still has one real bound, on its first or its last channel,
// which ARFCN_Range relies on when it narrows the channel to a WORD.
constexpr int kAny = std::numeric_limits<int>::max();
// Bands 0 and 8 have two rows with separate ranges for the first channel, so at most one of them
// fits and their order does not matter. Both functions over this table must therefore go on to
// later rows of the same band after a miss.
constexpr BandRange kBandRanges[] = {
    {0, 0, 124, kAny, 890.0, 0},       {0, 975, 1023, kAny, 890.0, 1024}, {8, 0, 124, kAny, 890.0, 0},
    {8, 975, 1023, kAny, 890.0, 1024}, {1, 512, kAny, 885, 1710.2, 512},  {2, 512, kAny, 810, 1850.2, 512},
    {4, 259, kAny, 293, 450.6, 259},   {16, 128, kAny, 251, 824.2, 128},
};

CString TmaTypeText(int tmaType)
{
    return g_TMA_ParameterTypeConvTableObj.ID_ToText(tmaType, CT_PLAIN_LOOKUP);
}

} // namespace

// The instance in the width that the app's ALNA calls and the parameter entries take. The searches
// through dependency ways compare with m_index itself.
BYTE CALNA_Obj::Unit() const
{
    return CApp::IntToBYTE(m_index);
}

// The getters here share one shape: without an app object they end with srError, otherwise they
// pass the app's result on unchanged. They do not test for a pending error themselves; that is
// left to the caller.
ServiceResult CALNA_Obj::GetALNA_Delay(WORD& delay)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetALNA_Delay()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetDelay(m_alnaType, Unit(), delay));
}

ServiceResult CALNA_Obj::GetALNA_TX_Delay(WORD& delay)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetALNA_TX_Delay()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetALNA_TX_Delay(m_alnaType, Unit(), delay));
}

// The prefix is the part of the gain parameter that stands before the 16-bit gain.
// SetALNA_Parameters writes it back in front of the new gain, so a caller that changes the gain
// alone can pass on the prefix read here.
ServiceResult CALNA_Obj::GetALNA_Gain(CByteArray& prefix, float& gain)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetALNA_Gain()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetALNA_Gain(m_alnaType, Unit(), prefix, gain));
}

ServiceResult CALNA_Obj::GetALNA_ARFCN_Info(short& count, short& first)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetALNA_ARFCN_Info()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetALNA_ARFCN_Info(m_alnaType, Unit(), count, first));
}

// The third and fourth values are not shown in any text, but SetALNA_Parameters writes all four
// together, so a caller that changes low or high needs these two as well.
ServiceResult CALNA_Obj::GetALNA_SUP_Limits(short& low, short& high, short& value3, short& value4)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetALNA_SUP_Limits()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetALNA_SUP_Limits(m_alnaType, Unit(), low, high, value3, value4));
}

ServiceResult CALNA_Obj::GetTMA_Type(int& tmaType)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetTMA_Type()");
    // Set before the first check, so the caller holds a defined type even when the app object is
    // missing; GetTMA_Voltage ignores the result and depends on this.
    tmaType = kTypeUnknown;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetTMA_Type(m_alnaType, Unit(), tmaType));
}

// Collects the parameters in one list and sends them with a single call at the end. In the
// connected state just the limits and the type can go out, and the delays, gain and channel range
// passed in are ignored; in other states the full set is built, as far as the structure revision
// holds it.
ServiceResult CALNA_Obj::SetALNA_Parameters(WORD rxDelay, WORD txDelay, const CByteArray& gainPrefix,
                                            float gain, short count, short first, short low, short high,
                                            short value3, short value4, int tmaType)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::SetALNA_Parameters()");
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (!VELK_CHECK(m_pApp != NULL && idb != NULL))
        VELK_ERROR_RETURN(srError);
    const StructRev revision = idb->GetStructRev();
    const int state = idb->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    CArray<RU_PassiveData, const RU_PassiveData&> parameters;
    // Copies the bytes into the entry, so the same array can be refilled for the next parameter.
    const auto add = [&](const char* id, const CByteArray& value)
    {
        RU_PassiveData entry;
        entry.funcType = m_alnaType;
        entry.instance = Unit();
        CApp::GetParameterID(id, entry.parameterId);
        entry.data.Copy(value);
        parameters.Add(entry);
    };
    // Eight bytes in the order low, high, third, fourth. The cast to WORD keeps the bits of a
    // negative limit, so -1 goes in as FF FF.
    CByteArray limits;
    for (const short limit : {low, high, value3, value4})
        Add16(limits, WORD(limit));
    CByteArray type;
    type.Add(static_cast<BYTE>(tmaType & 0xFF));
    if (state == oms_kolm_velk_state_connected)
    {
        if (tmaType != kExternallyPowered)
            add("RX0005", limits);
        // The capability by which the station takes the TMA type while in service.
        const int capability = tmaType == 0 || tmaType == 1   ? 7
                               : tmaType == 2 || tmaType == 3 ? 19
                               : tmaType == 4                 ? 21
                                                              : -1;
        // The tests run from left to right, so the station is not asked about a type without a
        // capability, such as kTypeUnknown. A type 2, for example, is sent from revision 64 on if
        // the station has capability 19; otherwise it is left out and the limits still go.
        if (revision >= kFirstWithTmaType && capability >= 0 && StationHas(capability))
            add("RX0007", type);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
    }
    else
    {
        CByteArray value;
        Add16(value, DelayRaw(rxDelay));
        add("RX0001", value);
        // Copy replaces the delay bytes still held in the array, and the gain is then appended
        // after the prefix.
        value.Copy(gainPrefix);
        Add16(value, GainRaw(gain));
        add("RX0003", value);
        // Without this the channel range would be appended to the gain bytes. The count goes
        // before the first channel.
        value.RemoveAll();
        Add16(value, WORD(count));
        Add16(value, WORD(first));
        add("RX0004", value);
        if (tmaType != kExternallyPowered)
            add("RX0005", limits);
        if (revision >= kFirstWithTxDelay)
        {
            value.RemoveAll();
            Add16(value, DelayRaw(txDelay));
            add("RX0006", value);
        }
        if (revision >= kFirstWithTmaType)
            add("RX0007", type);
    }
    VELK_RETURN(m_pApp->SetKolm_Parameters(parameters));
}

// The result tells whether the band is in the table, not whether the channels fit it: a known band
// with channels outside its rows returns true with both frequencies 0.0. Band 1 with first channel
// 512 and count 374 ends at channel 885 and gives 1710.2 to 1784.8 MHz.
bool CALNA_Obj::RX_FrequencyRange(int band, WORD first, WORD count, double& low, double& high)
{
    const int n = first;
    const int m = n + int(count) - 1;
    bool known = false;
    low = 0.0;
    high = 0.0;
    for (const BandRange& row : kBandRanges)
    {
        if (row.band != band)
            continue;
        known = true;
        // A miss goes on to the next row: channel 975 of band 0 fails the row for 0 to 124 and
        // fits the one for 975 to 1023.
        if (n < row.firstFrom || n > row.firstTo || m > row.lastTo)
            continue;
        low = row.base + (n - row.offset) / 5.0;
        high = row.base + (m - row.offset) / 5.0;
        break;
    }
    return known;
}

// The reverse of RX_FrequencyRange: band 1 from 1710.2 to 1784.8 MHz gives first channel 512 and
// count 374. A frequency between two channels goes to the nearest one. On false, first and count
// are left as they were.
bool CALNA_Obj::ARFCN_Range(int band, double low, double high, WORD& first, WORD& count)
{
    // A NaN would compare false in each range test below and so reach the casts to WORD.
    if (!std::isfinite(low) || !std::isfinite(high))
        return false;
    for (const BandRange& row : kBandRanges)
    {
        if (row.band != band)
            continue;
        // Channels lie 0.2 MHz apart; a frequency far outside the band cannot overflow the count.
        const double n = std::round((low - row.base) * 5.0) + row.offset;
        const double m = std::round((high - row.base) * 5.0) + row.offset;
        // The tests are made on the doubles, before anything is narrowed. They also turn down a
        // low frequency above the high one and a count that a WORD cannot hold.
        if (n < row.firstFrom || n > row.firstTo || m < n || m > row.lastTo || m - n + 1 > 0xFFFF)
            continue;
        first = static_cast<WORD>(n);
        count = static_cast<WORD>(m - n + 1);
        return true;
    }
    return false;
}

// Looks for a TRX with this unit on one of its ways 1 to 3 and takes the port from the first
// match. The way is the outer loop, so way 1 of every TRX is tried before way 2 of any. True means
// that a way was found; the name can still be empty, which callers test for.
bool CALNA_Obj::FindTMA_Port(CString& portName, int& cmNumber)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::FindTMA_Port()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CArray<FuncId, FuncId> trxs;
    CArray<FuncId, FuncId> prepared;
    if (m_pApp->GetFuncs(ftTRX, 3, trxs, "") != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (m_pApp->GetFuncs(ftTRX, 2, prepared, "") != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    trxs.Append(prepared);
    for (BYTE way = 1; way <= 3; ++way)
        for (INT_PTR t = 0; t < trxs.GetSize(); ++t)
        {
            CArray<FuncId, FuncId> units;
            const ServiceResult result = m_pApp->GetDependencyWay(ftTRX, trxs[t].instance, way, units);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
            // With no error pending, a failed result just means there is nothing to search on this
            // way, and the search goes on.
            if (result != srOK)
                continue;
            bool found = false;
            for (INT_PTR u = 0; u < units.GetSize() && !found; ++u)
                found = units[u].funcType == m_alnaType && units[u].instance == m_index;
            if (!found)
                continue;
            // A local number keeps cmNumber unchanged if the port call raises an error.
            int cm = 0;
            m_pApp->GetTMAPortInfo(ftTRX, trxs[t].instance, m_alnaType, m_index, portName, cm);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
            cmNumber = cm;
            VELK_RETURN(true);
        }
    VELK_RETURN(false);
}

// The port as a number, for callers that do not want its name. Both values are 0 when no port is
// found.
void CALNA_Obj::GetTMAPortInfo(int& port, int& cmNumber)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetTMAPortInfo()");
    port = 0;
    cmNumber = 0;
    CString name;
    int cm = 0;
    if (!FindTMA_Port(name, cm))
        VELK_RETURN();
    cmNumber = cm;
    if (name.Find("TMA") >= 0)
    {
        // The number at the start of the name from its fourth character on.
        int number = 0;
        // Reading stops at the first character that is not a digit: "TMA12" gives 12, and a name
        // with no digit in fourth place gives 0. The cast is needed because isdigit is undefined
        // for negative char values.
        for (int c = 3; c < name.GetLength() && std::isdigit(static_cast<unsigned char>(name[c])); ++c)
            number = number * 10 + (name[c] - '0');
        port = number;
    }
    VELK_RETURN();
}

// Adds to the list the units around the given one on ways 2 and 3 of the main units. Units already
// in the list are not added again, as ways can share them. It returns nothing, so the caller has
// to test for a pending error before trusting the list.
void CALNA_Obj::CollectRX_WayUnits(CApp& app, FuncType funcType, int instance,
                                   const CArray<FuncId, FuncId>& mainUnits, CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::CollectRX_WayUnits()");
    for (BYTE way = 2; way <= 3; ++way)
        for (INT_PTR m = 0; m < mainUnits.GetSize(); ++m)
        {
            CArray<FuncId, FuncId> path;
            const ServiceResult result =
                app.GetDependencyWay(mainUnits[m].funcType, mainUnits[m].instance, way, path);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            if (result != srOK)
                continue;
            // The first place of the unit on the way, or -1. At place 5 of 8 the entries 3 to 7
            // are taken; at place 1 the whole way is.
            INT_PTR at = -1;
            for (INT_PTR k = 0; k < path.GetSize() && at < 0; ++k)
                if (path[k].funcType == funcType && path[k].instance == instance)
                    at = k;
            if (at < 0)
                continue;
            // Two entries before the unit, or the whole way when it stands nearer its start.
            for (INT_PTR k = std::max<INT_PTR>(at - 2, 0); k < path.GetSize(); ++k)
            {
                bool held = false;
                for (INT_PTR u = 0; u < units.GetSize() && !held; ++u)
                    held = units[u].funcType == path[k].funcType && units[u].instance == path[k].instance;
                if (!held)
                    units.Add(path[k]);
            }
        }
    VELK_RETURN();
}

// Returns the voltage code, or -1 when there is none to show. An external unit on the ways gives 0
// at once; otherwise the MCTRs among the main units are asked, the last of them deciding, and an
// externally powered TMA then turns the result into 0. The caller must pass nextTo137 as false,
// since it is set here but never cleared.
int CALNA_Obj::GetTMA_Voltage(bool& nextTo137, int& voltage)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetTMA_Voltage()");
    int result = -1;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(result);
    CArray<FuncId, FuncId> mainUnits;
    if (m_pApp->GetDependentMainRU(m_alnaType, unsigned(m_index), mainUnits) != srOK ||
        !facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    CArray<FuncId, FuncId> units;
    CollectRX_WayUnits(*m_pApp, m_alnaType, m_index, mainUnits, units);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    for (INT_PTR u = 0; u < units.GetSize(); ++u)
        if (units[u].funcType == ftRU_EXTERNAL)
        {
            nextTo137 = true;
            result = 0;
        }
    if (nextTo137)
        VELK_RETURN(result);
    for (INT_PTR m = 0; m < mainUnits.GetSize(); ++m)
    {
        if (mainUnits[m].funcType != ftMCTR)
            continue;
        Kolm_MCTR_ReMCPARelation relation;
        const ServiceResult read = m_pApp->GetMCTR_ReMCPARelation(relation);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        // An MCTR the relation has no entry for gives no voltage.
        const DWORD entries = std::min<DWORD>(relation.number, DWORD(std::size(relation.entry)));
        // The instance is used as an index into the relation's entries, so it must be below both
        // the reported number and the size of the array.
        if (read != srOK || mainUnits[m].instance >= entries)
        {
            result = voltage = -1;
            continue;
        }
        result = voltage =
            m_pApp->GetRUS_AntennaSystemVoltageConfig(int(relation.entry[mainUnits[m].instance].reInstance));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
    }
    int tmaType = kTypeUnknown;
    // The result is not needed: a type that could not be read stays kTypeUnknown and leaves the
    // voltage code as it is.
    GetTMA_Type(tmaType);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (tmaType == kExternallyPowered)
        result = 0;
    VELK_RETURN(result);
}

// Fills the values in a fixed order and marks each one that was read. A read that fails without
// raising an error leaves its mark false and the reading goes on. False means that an error is
// pending or that bandUnknown is set, and the values marked before that point can still be shown.
bool CALNA_Obj::ReadShownValues(ShownValues& values)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::ReadShownValues()");
    values = ShownValues{};
    // Each value is shown only when read; an error raised in a read ends the reading there.
    values.typeRead = GetTMA_Type(values.tmaType) == srOK && facade::NoErrorPending();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    values.txRead = GetALNA_TX_Delay(values.txDelay) == srOK && facade::NoErrorPending();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    values.rxRead = GetALNA_Delay(values.rxDelay) == srOK && facade::NoErrorPending();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    CByteArray prefix;
    values.gainRead = GetALNA_Gain(prefix, values.gain) == srOK && facade::NoErrorPending();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    short count = 0;
    short first = 0;
    values.rangeRead = GetALNA_ARFCN_Info(count, first) == srOK && facade::NoErrorPending();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // The object's own band, not the station's data: reported, and the technician goes on.
    if (values.rangeRead &&
        !RX_FrequencyRange(GetFrequency(), WORD(first), WORD(count), values.low, values.high))
    {
        // The range stays marked as read although it has no frequencies, so callers must test
        // bandUnknown before they show the range.
        values.bandUnknown = true;
        VELK_RETURN(false);
    }
    if (values.tmaType != kExternallyPowered)
    {
        short value3 = 0;
        short value4 = 0;
        values.limitsRead = GetALNA_SUP_Limits(values.lowLimit, values.highLimit, value3, value4) == srOK &&
                            facade::NoErrorPending();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
    }
    values.complete = true;
    VELK_RETURN(true);
}

// Appends to the base class's text piece by piece, so after an error the text holds what was read
// up to then. The TMA port is shown for the older series, the antenna voltage for the newer one.
void CALNA_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetInfo()");
    CRU_PassiveObj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (GetKolm_Family(cabinetType) == kfOlderSeries)
    {
        CString port;
        int cm = 0;
        const bool found = FindTMA_Port(port, cm);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (found && !port.IsEmpty())
        {
            CString lines;
            lines.Format("\r\r\nTMA Port: %s\r\nTMA CM: TMA_CM %i", port.GetString(), cm);
            info += lines;
        }
    }
    ShownValues values;
    const bool complete = ReadShownValues(values);
    if (values.typeRead)
        info += "\r\n\r\nTMA Type: " + TmaTypeText(values.tmaType);
    if (values.txRead)
        info += "\r\nTX Group Delay: " + Nanoseconds(values.txDelay);
    if (values.rxRead)
        info += "\r\nRX Group Delay: " + Nanoseconds(values.rxDelay) + "\r\n";
    if (values.gainRead)
        info += "Loss: " + Measure(values.gain, 3, "dB") + "\r\n";
    if (values.bandUnknown)
    {
        VELK_DATA_ERROR("Unhandled SystemType");
        VELK_ERROR_RETURN_RECOVER();
    }
    if (values.rangeRead)
    {
        CString lines;
        lines.Format("RX Frequency Range:\r\n  Low: %.1f MHz\r\n  High: %.1f MHz\r\n", values.low,
                     values.high);
        info += lines;
    }
    // Tested this late on purpose of order: the values read before an error are already in the
    // text by now.
    if (!complete)
        VELK_FAILURE_RETURN();
    if (values.tmaType == kExternallyPowered)
        info += "Current Supervision Limits:\r\n  Not applicable for Externally powered TMAs.\r\n";
    else if (values.limitsRead)
    {
        CString lines;
        lines.Format("Current Supervision Limits:\r\n  Low: %i mA\r\n  High: %i mA\r\n", int(values.lowLimit),
                     int(values.highLimit));
        info += lines;
    }
    BYTE mainType = 0;
    m_pApp->GetRU_Type(ftDX, 0, mainType, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CIDB_Obj* const idb = CIDB_Obj::Get();
    // The revision comes from the IDB when there is one and from the app object otherwise.
    const StructRev revision = idb != nullptr ? idb->GetStructRev() : m_pApp->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (revision >= kFirstWithVoltage && GetKolm_Family(cabinetType) == kfNewerSeries &&
        mainType == rutDUG_Zuna)
    {
        // Has to start as false, because GetTMA_Voltage takes a true value as an external unit
        // already found.
        bool nextTo137 = false;
        int voltage = -1;
        const int code = GetTMA_Voltage(nextTo137, voltage);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (code != -1)
            info += "\r\nRUS Atenna System Voltage:\r\n  " +
                    g_rusAntennaSystemVoltageConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP) + " V";
    }
    VELK_RETURN();
}

// The same values as GetInfo under fixed keys, starting from CRU_Obj's entries. Unlike there, the
// port is entered for any cabinet series and the antenna voltage is not given.
void CALNA_Obj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CALNA_Obj::GetMacroInfo()");
    CRU_Obj::GetMacroInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CString port;
    int cm = 0;
    const bool found = FindTMA_Port(port, cm);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (found && !port.IsEmpty())
    {
        CString number;
        number.Format("TMA_CM %i", cm);
        info.SetAt("TMA Port", port);
        info.SetAt("TMA CM", number);
    }
    ShownValues values;
    const bool complete = ReadShownValues(values);
    if (values.typeRead)
        info.SetAt("TMA Type", TmaTypeText(values.tmaType));
    if (values.txRead)
        info.SetAt("TX Group Delay", Nanoseconds(values.txDelay));
    if (values.rxRead)
        info.SetAt("RX Group Delay", Nanoseconds(values.rxDelay));
    if (values.gainRead)
        info.SetAt("Loss", Measure(values.gain, 3, "dB"));
    if (values.bandUnknown)
    {
        VELK_DATA_ERROR("Unhandled SystemType");
        VELK_ERROR_RETURN_RECOVER();
    }
    if (values.rangeRead)
    {
        info.SetAt("RX Frequency Low", Measure(values.low, 1, "MHz"));
        info.SetAt("RX Frequency High", Measure(values.high, 1, "MHz"));
    }
    if (!complete)
        VELK_FAILURE_RETURN();
    // Externally powered TMAs get one key with a sentence, others the two keys for low and high;
    // if the limits were not read, none of the three is set here.
    if (values.tmaType == kExternallyPowered)
        info.SetAt("Current Supervision Limits", "Not applicable for Externally powered TMAs.");
    else if (values.limitsRead)
    {
        info.SetAt("Current Supervision Limits Low", Milliamperes(values.lowLimit));
        info.SetAt("Current Supervision Limits High", Milliamperes(values.highLimit));
    }
    VELK_RETURN();
}

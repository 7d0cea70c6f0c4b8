/*
 * Reads a binary fault map report into six bit maps, merges later reports into a kept object, and
 * writes the differences as text lines. The report constructor checks the lengths and sets m_valid
 * only at its end. UpdateFaultMap compares the kept maps with the newer ones and leaves the
 * changed fault numbers in m_raised and m_ceased. GetFaultMaps takes its fault lines from those
 * two lists alone, so a valid object that was only parsed yields none. In m_maps byte 0 is the
 * map's identifier and the fault bits start at byte 1; the bits BuildMap makes have no identifier
 * byte.
 */
#include "common/fault_map.h"

#include "common/monitor_rpt_texts.h"
#include "general/trace.h"
#include "platform/core/clock.h"

#include <algorithm>
#include <ctime>

namespace
{

// The identifier is the byte that opens a map in a report; the label and long name go into the
// texts. The rows are indexed by FaultMapType, so their order must follow that enumeration.
struct MapInfo
{
    BYTE identifier;
    const char* label;
    const char* longName;
};

// By FaultMapType.
const MapInfo kMapInfo[CFaultMap::kMaps] = {
    {35, "I1A:", "Internal Fault Map Class 1A"},    {36, "I1B:", "Internal Fault Map Class 1B"},
    {37, "I2A:", "Internal Fault Map Class 2A"},    {20, "EC1:", "External Condition Map Class 1"},
    {21, "EC2:", "External Condition Map Class 2"}, {52, "RU:", "Replacement Unit Map"},
};

// The order in which reports are merged.
const FaultMapType kMergeOrder[CFaultMap::kMaps] = {fmtE1, fmtE2, fmtI1A, fmtI1B, fmtI2A, fmtRUMap};

// Gives the map's index, which is also its FaultMapType, or -1 for an unknown identifier: 52 gives
// 5.
int MapOfIdentifier(BYTE identifier)
{
    for (int m = 0; m < CFaultMap::kMaps; ++m)
        if (kMapInfo[m].identifier == identifier)
            return m;
    return -1;
}

bool CarriesTimeStamps(OMS_kolm_mon_datatype_type type)
{
    return type == 5 || type == 7;
}

// The bytes are widened before the shift, because a plain byte would become a signed int and a
// first byte of 128 or more would reach its sign bit. The caller makes sure that four bytes are
// there.
std::uint32_t BigEndian32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

// The size counts the identifier byte: 13 means 12 bytes of bits, or fault numbers 0 to 95. The
// largest map, 17 bytes, ends at number 127, so fault numbers from a report fit a BYTE.
int CFaultMap::MapSize(FaultMapType type, OMS_kolm_mon_datatype_type dataType)
{
    static const int kSizes[4][kMaps] = {
        {13, 13, 17, 3, 9, 13}, // data type 7
        {13, 13, 13, 3, 7, 13}, // 4 and 5
        {13, 13, 13, 3, 3, 13}, // 2
        {7, 7, 7, 3, 3, 7},     // every other
    };
    const int row = dataType == 7 ? 0 : (dataType == 4 || dataType == 5) ? 1 : dataType == 2 ? 2 : 3;
    return kSizes[row][type];
}

CFaultMap::CFaultMap(OMS_kolm_mon_datatype_type type)
{
    InitFaultMap(type);
}

// The layout is five header bytes, the map area, and for stamped types a four-byte time, a count
// byte and the entries. With an area of 68 bytes and two entries, the time is at 73, the count at
// 77, the entries at 78 and 84, and the length is 90. Each early return leaves m_valid at 0,
// though the header fields may already be filled.
CFaultMap::CFaultMap(const char* reportText, unsigned char length, OMS_kolm_mon_datatype_type type)
{
    VELK_TRACE_FUNCTION("CFaultMap::CFaultMap()");
    InitFaultMap(type);
    const unsigned char* report = reinterpret_cast<const unsigned char*>(reportText);
    if (report == nullptr || length < 5)
        VELK_RETURN();
    // The header bytes are read as signed, so 0xFF becomes -1; such a class matches no row of the
    // class table and counts as unknown.
    m_moClass = static_cast<signed char>(report[0]);
    m_moInstance = static_cast<signed char>(report[1]);
    m_assocSO = static_cast<signed char>(report[2]);
    m_moState = static_cast<signed char>(report[3]);
    const int areaLength = report[4];

    const bool stamped = CarriesTimeStamps(type);
    CString line;
    VELK_TRACE_MSG("MO FAULT MAP REPORT");
    line.Format("  MO class = %d", m_moClass);
    VELK_TRACE_MSG(line);
    line.Format("  MO instance = %d", m_moInstance);
    VELK_TRACE_MSG(line);
    line.Format("  MO associated SO = %d", m_assocSO);
    VELK_TRACE_MSG(line);
    line.Format("  MO state = %d", m_moState);
    VELK_TRACE_MSG(line);
    line.Format("  Fault map length = %d", areaLength);
    VELK_TRACE_MSG(line);
    // The area length has not been checked yet, so the loop is also bounded by the bytes received.
    for (int j = 0; j < areaLength && 5 + j < length; ++j)
    {
        const int value = static_cast<signed char>(report[5 + j]);
        line.Format("  Octet %d = %d (%#x)", j + 1, value, value);
        VELK_TRACE_MSG(line);
    }

    // The time part follows the maps: the report time and a count of six-byte entries. The count is
    // read unsigned, as the extra length is computed, and no entry past the received bytes is read.
    int extra = 0;
    int entries = 0;
    if (stamped)
    {
        // The count byte itself has to lie inside the report before it is read.
        if (9 + areaLength >= length)
            VELK_RETURN();
        entries = report[9 + areaLength];
        extra = (5 + 6 * entries) % 256;
    }
    int allMaps = 0;
    for (int m = 0; m < kMaps; ++m)
        allMaps += MapSize(static_cast<FaultMapType>(m), type);
    // The area may be shorter than all six maps together (68 bytes for data type 7), since a
    // report can leave maps out; those stay as InitFaultMap made them. The total length has to
    // match exactly.
    if (areaLength > allMaps || length != 5 + areaLength + extra)
        VELK_RETURN();

    bool faulty = false;
    for (int offset = 5; offset < 5 + areaLength;)
    {
        const int m = MapOfIdentifier(report[offset]);
        const int size = m < 0 ? 0 : MapSize(static_cast<FaultMapType>(m), type);
        // The size comes from the table, not the report, so a map that would run past the area is
        // refused before any of its bytes is copied.
        if (m < 0 || offset + size > 5 + areaLength)
        {
            faulty = true;
            break;
        }
        for (int b = 0; b < size; ++b)
            m_maps[m][b] = report[offset + b];
        offset += size;
    }

    if (stamped)
    {
        m_reportTime = BigEndian32(report + 5 + areaLength);
        m_timeStamps.RemoveAll();
        for (int k = 0; k < entries; ++k)
        {
            const int at = 10 + areaLength + 6 * k;
            // The length check works modulo 256, so a count can claim more entries than were sent:
            // 50 entries give 305 % 256 = 49, room for only eight. This test ends the loop at the
            // last whole entry.
            if (at + 6 > length)
                break;
            TimeStamps stamp;
            stamp.mapType = report[at];
            stamp.faultNumber = report[at + 1];
            stamp.seconds = BigEndian32(report + at + 2);
            m_timeStamps.Add(stamp);
        }
    }
    // A report with a broken map area keeps the maps read before the break, but is marked invalid,
    // which the text and fault queries test first.
    m_valid = faulty ? 0 : 1;
    VELK_RETURN();
}

CFaultMap::CFaultMap(const CFaultMap& other)
{
    CopyFrom(other);
}

// A null pointer gives an empty, invalid map of data type 7.
CFaultMap::CFaultMap(const CFaultMap* other)
{
    if (other != nullptr)
        CopyFrom(*other);
    else
        InitFaultMap(OMS_kolm_mon_datatype_type(7));
}

CFaultMap::~CFaultMap() = default;

// Used by the copy constructors, where no earlier state exists: it copies the time part whatever
// the data type and starts with m_changed cleared.
void CFaultMap::CopyFrom(const CFaultMap& other)
{
    m_valid = other.m_valid;
    m_moClass = other.m_moClass;
    m_moInstance = other.m_moInstance;
    m_assocSO = other.m_assocSO;
    m_moState = other.m_moState;
    m_dataType = other.m_dataType;
    m_reportTime = other.m_reportTime;
    m_timeStamps.Copy(other.m_timeStamps);
    for (int m = 0; m < kMaps; ++m)
    {
        m_maps[m].Copy(other.m_maps[m]);
        m_raised[m].Copy(other.m_raised[m]);
        m_ceased[m].Copy(other.m_ceased[m]);
    }
    m_changed = false;
}

// Unlike CopyFrom, assignment leaves m_changed as it was, and takes the time part only for stamped
// types. For other types the old time part stays, but TimeText does not read it.
CFaultMap& CFaultMap::operator=(const CFaultMap& other)
{
    if (&other == this)
        return *this;
    m_moClass = other.m_moClass;
    m_moInstance = other.m_moInstance;
    m_assocSO = other.m_assocSO;
    m_moState = other.m_moState;
    m_valid = other.m_valid;
    m_dataType = other.m_dataType;
    for (int m = 0; m < kMaps; ++m)
    {
        m_maps[m].Copy(other.m_maps[m]);
        m_raised[m].Copy(other.m_raised[m]);
        m_ceased[m].Copy(other.m_ceased[m]);
    }
    if (CarriesTimeStamps(m_dataType))
    {
        m_timeStamps.Copy(other.m_timeStamps);
        m_reportTime = other.m_reportTime;
    }
    return *this;
}

void CFaultMap::InitFaultMap(OMS_kolm_mon_datatype_type type)
{
    m_valid = 0;
    m_moClass = m_moInstance = m_assocSO = m_moState = 0;
    m_dataType = type;
    m_changed = false;
    m_reportTime = 0;
    for (int m = 0; m < kMaps; ++m)
    {
        // Emptying before resizing keeps old fault bits from surviving in a reused object.
        m_maps[m].RemoveAll();
        m_maps[m].SetSize(MapSize(static_cast<FaultMapType>(m), type));
        m_maps[m][0] = kMapInfo[m].identifier;
        m_raised[m].RemoveAll();
        m_ceased[m].RemoveAll();
    }
    m_timeStamps.RemoveAll();
}

// Merges a newer report into this object and records what changed. m_changed is cleared once,
// before the loop, because a change in any one map has to set it for the whole update.
void CFaultMap::UpdateFaultMap(const CFaultMap& newer)
{
    VELK_TRACE_FUNCTION("CFaultMap::UpdateFaultMap()");
    m_changed = false;
    m_dataType = newer.m_dataType;
    for (FaultMapType m : kMergeOrder)
    {
        // A map without its own identifier at byte 0 is skipped, and keeps its bits and its change
        // lists.
        if (newer.m_maps[m].GetSize() == 0 || newer.m_maps[m][0] != kMapInfo[m].identifier)
            continue;
        // After this call m_raised holds the changed bits of both directions; CopyChanges then
        // moves the ceased ones out, so the two calls must stay in this order.
        CompareOldNewFaultMap(m_maps[m], newer.m_maps[m], m_raised[m]);
        CopyChanges(m_maps[m], newer.m_maps[m], m_raised[m], m_ceased[m]);
        m_maps[m][0] = kMapInfo[m].identifier;
    }
    m_valid = newer.m_valid;
    m_moClass = newer.m_moClass;
    m_moInstance = newer.m_moInstance;
    m_assocSO = newer.m_assocSO;
    m_reportTime = newer.m_reportTime;
    m_timeStamps.Copy(newer.m_timeStamps);
    m_moState = newer.m_moState;
    VELK_RETURN();
}

// Lists the number of each differing bit, whether it was set or cleared. Byte 2, bit 3 gives 8 *
// (2 - 1) + 3 = 11. Byte 0 is passed over, as it is the identifier.
void CFaultMap::CompareOldNewFaultMap(CByteArray& old, const CByteArray& newer, CByteArray& raised)
{
    raised.RemoveAll();
    // Both maps need the same size, since the loop below indexes the old one by the newer one's
    // length.
    if (old.GetSize() != newer.GetSize())
        old.SetSize(newer.GetSize());
    for (INT_PTR i = 1; i < newer.GetSize(); ++i)
    {
        if (old[i] == newer[i])
            continue;
        for (int b = 0; b < 8; ++b)
        {
            if (((old[i] ^ newer[i]) & (1u << b)) != 0)
            {
                m_changed = true;
                raised.Add(static_cast<BYTE>(8 * (i - 1) + b));
            }
        }
    }
}

// Sorts the changed numbers into raised and ceased and brings the old map up to the newer one.
// Number 11 leads back to byte 1 + 11 / 8 = 2 and mask 1 << 3 = 8.
void CFaultMap::CopyChanges(CByteArray& old, const CByteArray& newer, CByteArray& raised, CByteArray& ceased)
{
    ceased.RemoveAll();
    for (INT_PTR k = 0; k < raised.GetSize();)
    {
        const int n = raised[k];
        const INT_PTR byte = 1 + n / 8;
        const BYTE mask = static_cast<BYTE>(1u << (n % 8));
        const bool inOld = (old[byte] & mask) != 0;
        const bool inNewer = (newer[byte] & mask) != 0;
        if (inOld && !inNewer)
        {
            old[byte] = static_cast<BYTE>(old[byte] & ~mask);
            // Removing the element moves the next one to index k, so k advances only when a number
            // stays in the list.
            raised.RemoveAt(k);
            ceased.Add(static_cast<BYTE>(n));
        }
        else if (!inOld && inNewer)
        {
            old[byte] = static_cast<BYTE>(old[byte] | mask);
            ++k;
        }
        else
        {
            raised.RemoveAt(k);
        }
    }
}

// The reverse of GetFaultNoList: number 11 sets bit 3 of byte 1, one byte lower than in m_maps
// because there is no identifier. A number listed twice sets the same bit.
void CFaultMap::BuildMap(const CByteArray& faultNumbers, CByteArray& bits, int mapSize) const
{
    // Room for every listed number, even when a merge brought a map longer than this data type's.
    int bytes = std::max(mapSize - 1, 0);
    for (INT_PTR k = 0; k < faultNumbers.GetSize(); ++k)
        bytes = std::max(bytes, faultNumbers[k] / 8 + 1);
    bits.RemoveAll();
    bits.SetSize(bytes);
    for (INT_PTR k = 0; k < faultNumbers.GetSize(); ++k)
    {
        const int n = faultNumbers[k];
        bits[n / 8] = static_cast<BYTE>(bits[n / 8] | (1u << (n % 8)));
    }
}

// Appends to the list without clearing it, so the caller passes an empty one. The numbers come out
// in ascending order, whatever order BuildMap was given.
void CFaultMap::GetFaultNoList(const CByteArray& bits, CByteArray& faultNumbers) const
{
    for (INT_PTR byte = 0; byte < bits.GetSize(); ++byte)
        for (int b = 0; b < 8; ++b)
            if ((bits[byte] & (1u << b)) != 0)
                faultNumbers.Add(static_cast<BYTE>(byte * 8 + b));
}

// Stamped types use the entry of this fault, or the report time if the report had no entries at
// all; other types use the present time.
CString CFaultMap::TimeText(FaultMapType mapType, BYTE faultNumber) const
{
    std::time_t when = 0;
    if (CarriesTimeStamps(m_dataType))
    {
        std::uint32_t seconds = m_reportTime;
        if (m_timeStamps.GetSize() > 0)
        {
            bool found = false;
            for (INT_PTR k = 0; k < m_timeStamps.GetSize() && !found; ++k)
            {
                const TimeStamps& stamp = m_timeStamps[k];
                if (stamp.mapType == mapType && stamp.faultNumber == faultNumber)
                {
                    seconds = stamp.seconds;
                    found = true;
                }
            }
            // The report had entries, but none for this fault. Nineteen blanks are as wide as
            // "1990-01-01 00:00:00", so the rest of the line stays in its column.
            if (!found)
                return CString(' ', 19);
        }
        // Seconds since 1990-01-01 00:00 local time, with today's daylight-saving flag.
        const std::time_t now = static_cast<std::time_t>(velk::Clock().UtcMs() / 1000);
        std::tm today{};
        localtime_r(&now, &today);
        std::tm epoch{};
        epoch.tm_year = 90;
        epoch.tm_mon = 0;
        epoch.tm_mday = 1;
        // The station's seconds are counted in local time. With the summer flag set, the start
        // lies an hour earlier, and localtime_r adds that hour back for a date in summer time.
        epoch.tm_isdst = today.tm_isdst;
        const std::time_t start = std::mktime(&epoch);
        if (start == static_cast<std::time_t>(-1))
            return "Invalid DateTime";
        when = start + static_cast<std::time_t>(seconds);
    }
    else
    {
        when = static_cast<std::time_t>(velk::Clock().UtcMs() / 1000);
    }
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr)
        return "Invalid DateTime";
    char text[64];
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0)
        return "Invalid DateTime";
    return text;
}

// Adds one line and one item for each set bit, so both arrays grow in step and equal indexes
// belong together. A line reads time, identity, label with number, then the word, as in "SO TRXC-3
// I1A:5 RAISED" after the time. The items are made with new and not deleted here.
void CFaultMap::BuildFaultString(CArray<FaultMapItem*>& items, CArray<CString>& texts, CByteArray& bits,
                                 CString raisedOrCeased, FaultMapType mapType) const
{
    CByteArray numbers;
    GetFaultNoList(bits, numbers);
    CString identity;
    GetMO_Id(identity);
    const MO_Type moType = GetMO_Type();
    CTableOfMonitorRptInTxt* names = CTableOfMonitorRptInTxt::Get();
    for (INT_PTR k = 0; k < numbers.GetSize(); ++k)
    {
        const BYTE n = numbers[k];
        CString labelAndNumber;
        labelAndNumber.Format("%s%d", kMapInfo[mapType].label, n);
        CString line = TimeText(mapType, n);
        line += " " + identity + " " + labelAndNumber + " " + raisedOrCeased;
        auto* item = new FaultMapItem;
        item->moTypeText = g_MO_TypeConvTableObj.ID_ToText2(moType);
        item->mapName = kMapInfo[mapType].longName;
        item->mapLabelAndNumber = labelAndNumber;
        // Without the text table the item is still added, with its fault name left unset.
        if (names != nullptr)
            item->faultName = names->TranslateHexToTxt(moType, mapType, n);
        texts.Add(line);
        items.Add(item);
    }
}

// Appends lines and items for the changes of the last update, map by map, raised before ceased. An
// invalid map gives one message and one placeholder item; an unknown MO class gives nothing.
void CFaultMap::GetFaultMaps(CArray<CString>& texts, CArray<FaultMapItem*>& items) const
{
    VELK_TRACE_FUNCTION("CFaultMap::GetFaultMaps()");
    if (m_valid == 0)
    {
        texts.Add("Corrupt data from Kolm");
        items.Add(new FaultMapItem{"Unknown", "Unknown", "Unknown", ""});
        VELK_RETURN();
    }
    if (GetMO_Type() == motUnknown)
        VELK_RETURN();
    for (int m = 0; m < kMaps; ++m)
    {
        const FaultMapType type = static_cast<FaultMapType>(m);
        const int size = MapSize(type, m_dataType);
        CByteArray bits;
        if (m_raised[m].GetSize() > 0)
        {
            BuildMap(m_raised[m], bits, size);
            BuildFaultString(items, texts, bits, "RAISED", type);
        }
        if (m_ceased[m].GetSize() > 0)
        {
            BuildMap(m_ceased[m], bits, size);
            BuildFaultString(items, texts, bits, "CEASED", type);
        }
    }
    VELK_RETURN();
}

ServiceResult CFaultMap::GetMO_State(CString& text) const
{
    static const char* const kStates[] = {"RESET", "STARTED", "ENABLED", "DISABLED"};
    // Bad data is reported through the text, not the result, which is srOK in each case. The range
    // test comes before the lookup because the state was read as a signed byte and may be
    // negative.
    if (m_valid == 0)
        text = "Corrupt data from Kolm (No MO state)";
    else if (m_moState >= 0 && m_moState <= 3)
        text = kStates[m_moState];
    else
        text = "Corrupt data from Kolm (Invalid MO state)";
    return srOK;
}

// For an invalid map the result is srUndefined and hasFault is not written, so the caller has to
// look at the result first.
ServiceResult CFaultMap::IsFault(bool& hasFault) const
{
    if (m_valid == 0)
        return srUndefined;
    hasFault = false;
    for (const FaultMapType m : {fmtI1A, fmtI1B, fmtI2A, fmtE1, fmtE2, fmtRUMap})
        hasFault = hasFault || HasFault(m_maps[m]);
    return srOK;
}

bool CFaultMap::HasFault(const CByteArray& map) const
{
    // Byte 0 is the identifier and never zero, so including it would report a fault on an empty
    // map.
    for (INT_PTR i = 1; i < map.GetSize(); ++i)
        if (map[i] != 0)
            return true;
    return false;
}

namespace
{

// How each MO class of the station is known here: its MO type and its identity text, a prefix followed
// by the instance (and for AO TS by "-" and the associated SO).
struct MoClassRow
{
    int moClass;
    MO_Type type;
    const char* prefix;
    bool instance;
    bool associatedSO;
};

// The dash is part of the prefix only where it is written: class 1, instance 3 gives "SO TRXC-3",
// but class 3, instance 3 with SO 2 gives "AO TS3-2". Classes without a row, such as 2 and 9, are
// unknown.
const MoClassRow kMoClasses[] = {
    {1, motSOTRXC, "SO TRXC-", true, false}, {3, motAOTS, "AO TS", true, true},
    {4, motAOTF, "AO TF", false, false},     {5, motAOIS, "AO IS", false, false},
    {6, motAOCON, "AO CON", false, false},   {7, motAODP, "AO DP", true, false},
    {8, motAOMCTR, "AO MCTR-", true, false}, {10, motSOCF, "SO CF", false, false},
    {11, motAOTX, "AO TX-", true, false},    {12, motAORX, "AO RX-", true, false},
};

// Points into the constant table, or is null for a class without a row; both callers test for
// that.
const MoClassRow* MoClassOf(int moClass)
{
    for (const MoClassRow& row : kMoClasses)
        if (row.moClass == moClass)
            return &row;
    return nullptr;
}

} // namespace

MO_Type CFaultMap::GetMO_Type() const
{
    const MoClassRow* row = MoClassOf(m_moClass);
    return row ? row->type : motUnknown;
}

// Writes "Unknown" for the same classes for which GetMO_Type gives motUnknown, since both use one
// table.
void CFaultMap::GetMO_Id(CString& text) const
{
    const MoClassRow* row = MoClassOf(m_moClass);
    if (row == nullptr)
    {
        text = "Unknown";
        return;
    }
    text = row->prefix;
    if (row->instance)
        text.AppendFormat("%d", m_moInstance);
    if (row->associatedSO)
        text.AppendFormat("-%d", m_assocSO);
}

// The key list of the station software: "KEY=" followed by attribute names separated by "," and ended
// by ";", somewhere after the start of the file-information area. The second link serves the file as
// text, one hexadecimal number and a blank per byte.
#include "read_key_attribute.h"

#include "velk/objects/object_call.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

// Searching stops after this much progress (200 a window: twenty windows).
constexpr int kProgressLimit = 4000;
constexpr int kProgressPerWindow = 200;
// A failed window is asked again from a little earlier.
constexpr int kStepBackOnFailure = 200;
constexpr int kFailuresInARow = 3;
// A "K" this close to a window's end may begin a "KEY=" that runs into the next window: the next one
// starts five bytes before this one's end.
constexpr int kOverlapStep = CReadKey_Attribute::kWindowBytes - 5;
constexpr int kCharactersPerByte = 5;
constexpr int kLongestToken = 99;
const char kListStart[] = "KEY=";
constexpr int kListStartLength = 4;

bool IsSeparator(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

} // namespace

CReadKey_Attribute::CReadKey_Attribute(CQuil_App* quilApp) : m_pQuilApp(quilApp) {}

CReadKey_Attribute::~CReadKey_Attribute() = default;

int CReadKey_Attribute::GetFileInfoOffset(Kolm_SW_Revision step)
{
    switch (step)
    {
    case kswStep2:
        return 200;
    case kswStep3:
        return 800;
    case kswStep4:
        return 1300;
    case kswStep5:
        return 1600;
    case kswStep6:
        return 1800;
    case kswStep7:
        return 2000;
    case kswStep8:
    case kswStep10:
        return 2250;
    case kswStep9:
        return 2500;
    case kswStep11:
        return 2600;
    case kswStep12:
    case kswStep13:
        return 2900;
    case kswStep14:
    case kswStep15:
    case kswStep16:
    case kswStep17:
    case kswStep18:
    case kswStep19:
        return 3000;
    default:
        return 0;
    }
}

ServiceResult CReadKey_Attribute::ReadKey(Kolm_SW_Revision step)
{
    VELK_TRACE_FUNCTION("CReadKey_Attribute::ReadKey()");
    ServiceResult result = ReadData(0, kHeaderBytes);
    if (result == srOK)
        result = ParseData(step);
    VELK_RETURN(result);
}

ServiceResult CReadKey_Attribute::ReadData(int first, int end)
{
    VELK_TRACE_FUNCTION("CReadKey_Attribute::ReadData()");
    m_pData.reset();
    m_dataLength = 0;
    m_attributes.RemoveAll();
    if (!VELK_CHECK(m_pQuilApp != NULL) || !VELK_CHECK(end > first))
        VELK_ERROR_RETURN(srError);
    const int count = end - first;
    m_textLength = kCharactersPerByte * count;
    // The link may fill the whole reply buffer; one more zero keeps the text ended.
    std::vector<unsigned char> reply(static_cast<std::size_t>(m_textLength) + 2, 0);
    std::unique_ptr<BYTE[]> data(new BYTE[static_cast<std::size_t>(count)]());
    const ServiceResult result = m_pQuilApp->ReadDXL(first, end, reply.data(), count);
    if (result == srOK)
    {
        // Every blank ends a token; line ends between the lines are blanks too. Bytes beyond the room
        // asked for (the station answers the end byte as well) are left out.
        int stored = 0;
        int dropped = 0;
        const char* text = reinterpret_cast<const char*>(reply.data());
        const std::size_t length = strnlen(text, static_cast<std::size_t>(m_textLength) + 1);
        std::size_t at = 0;
        while (at < length)
        {
            while (at < length && IsSeparator(text[at]))
                ++at;
            const std::size_t begin = at;
            while (at < length && !IsSeparator(text[at]))
                ++at;
            if (at == begin)
                break;
            // A token that never ends within the reply is no byte of the file.
            if (at == length)
                break;
            char token[kLongestToken + 1] = {};
            std::memcpy(token, text + begin, std::min<std::size_t>(at - begin, kLongestToken));
            const unsigned long value = std::strtoul(token, nullptr, 16);
            if (stored < count)
                data[static_cast<std::size_t>(stored++)] = static_cast<BYTE>(value & 0xFF);
            else
                ++dropped;
        }
        if (dropped > 0)
            VELK_TRACE_MSG(BuildString("%d byte(s) beyond the %d asked for dropped", dropped, count));
        m_pData = std::move(data);
        m_dataLength = count;
    }
    VELK_RETURN(result);
}

DWORD CReadKey_Attribute::BigEndianAt(int position) const
{
    const BYTE* p = m_pData.get() + position;
    return (DWORD(p[0]) << 24) | (DWORD(p[1]) << 16) | (DWORD(p[2]) << 8) | DWORD(p[3]);
}

int CReadKey_Attribute::FindListEnd(int from) const
{
    for (int i = from; i < m_dataLength; ++i)
        if (m_pData[static_cast<std::size_t>(i)] == ';')
            return i;
    return -1;
}

void CReadKey_Attribute::StoreList(int from, int end)
{
    CString name;
    for (int i = from; i <= end; ++i)
    {
        const char c = static_cast<char>(m_pData[static_cast<std::size_t>(i)]);
        if (c != ',' && c != ';')
        {
            name += c;
            continue;
        }
        const int id = g_KeyAttributeTypeConvTableObj.TextToID(name);
        if (id != kaUnknown)
            m_attributes.SetAt(static_cast<Key_Attribute>(id), true);
        else if (!name.IsEmpty())
            VELK_TRACE_MSG(BuildString("Unknown key attribute %s skipped", name.GetString()));
        name.Empty();
    }
}

ServiceResult CReadKey_Attribute::ParseData(Kolm_SW_Revision step)
{
    VELK_TRACE_FUNCTION("CReadKey_Attribute::ParseData()");
    if (m_pData == nullptr || m_dataLength < kHeaderBytes)
        VELK_RETURN(srUndefined);
    // The field that follows N entries of four bytes must lie within the header.
    const DWORD entries = BigEndianAt(60);
    if (entries > DWORD((kHeaderBytes - 68) / 4))
    {
        VELK_TRACE_MSG(BuildString("Software file header with %lu entries: no key list read",
                                   static_cast<unsigned long>(entries)));
        VELK_RETURN(srUndefined);
    }
    const DWORD infoStart = BigEndianAt(64 + 4 * int(entries));
    const long long start = (long long)infoStart + GetFileInfoOffset(step);
    if (start > 0x7FFFFFFFLL - (long long)kProgressLimit / kProgressPerWindow * kWindowBytes - kWindowBytes)
    {
        VELK_TRACE_MSG("Software file information area out of reach: no key list read");
        VELK_RETURN(srUndefined);
    }
    int offset = static_cast<int>(start);
    int progress = 0;
    int failures = 0;
    bool found = false;
    bool malformed = false;
    ServiceResult result = srOK;
    // The list as found: its bytes are those of the window last read, from `listFrom` to `listEnd`.
    int listFrom = 0;
    int listEnd = 0;
    while (progress < kProgressLimit && !found && !malformed)
    {
        if (result == srCancel || failures >= kFailuresInARow)
            break;
        result = ReadData(offset, offset + kWindowBytes);
        if (result != srOK)
        {
            offset -= kStepBackOnFailure;
            ++failures;
            continue;
        }
        failures = 0;
        int advance = kWindowBytes;
        for (int pos = 0; pos < kWindowBytes; ++pos)
        {
            if (m_pData[static_cast<std::size_t>(pos)] != 'K')
                continue;
            if (pos >= kWindowBytes - 3)
            {
                advance = kOverlapStep;
                break;
            }
            if (std::memcmp(m_pData.get() + pos, kListStart, kListStartLength) != 0)
                continue;
            const int from = pos + kListStartLength;
            const int end = FindListEnd(from);
            if (end >= 0)
            {
                found = true;
                listFrom = from;
                listEnd = end;
                break;
            }
            // The list runs on: the window from its start must hold its end.
            offset += from;
            result = ReadData(offset, offset + kWindowBytes);
            if (result == srCancel)
                VELK_RETURN(result);
            const int next = result == srOK ? FindListEnd(0) : -1;
            if (next < 0)
            {
                VELK_DATA_ERROR("Key attribute malformed!");
                malformed = true;
                break;
            }
            found = true;
            listFrom = 0;
            listEnd = next;
            break;
        }
        offset += advance;
        progress += kProgressPerWindow;
    }
    if (found)
        StoreList(listFrom, listEnd);
    VELK_RETURN(result);
}

// The unit names of the detected hardware: the station's names rewritten to the IDB's, the two
// lookup tables read from the shipped data file, and the radio kind of a detected list.
#include "station_objects.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"

#include "velk/objects/object_call.h"

#include "general/general.h"

#include <cctype>
#include <sstream>
#include <string>

namespace
{

constexpr const char* kNamesFile = "unit_names.txt";

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

CString TrimmedRight(const CString& text)
{
    CString trimmed = text;
    trimmed.TrimRight();
    return trimmed;
}

// The folder of the running program, with its last '/'.
std::string ProgramFolder()
{
    char program[4096] = {};
    const DWORD length = GetModuleFileName(nullptr, program, sizeof program);
    std::string folder(program, std::min<DWORD>(length, sizeof program - 1));
    return folder.substr(0, folder.find_last_of('/') + 1);
}

} // namespace

CString CKolm_Obj::m_namesFile;

void CKolm_Obj::SetNamesFile(const CString& path)
{
    m_namesFile = path;
}

void CKolm_Obj::LoadNameMaps()
{
    m_productDataMap.RemoveAll();
    m_ruNameMap.RemoveAll();
    const std::string path =
        m_namesFile.IsEmpty() ? ProgramFolder() + kNamesFile : std::string(m_namesFile.GetString());
    std::string bytes;
    if (velk::ReadRegularFile(path.c_str(), velk::ReadBound(velk::ReadKind::DataList), bytes) !=
        velk::FileReadResult::Read)
    {
        // Without the file every name goes through the rules alone.
        WriteLog(1, VELK_SOURCE_FILE, __LINE__,
                 CString("The unit name file cannot be read: ") + path.c_str());
        return;
    }
    std::istringstream file(bytes);
    std::string line;
    while (std::getline(file, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const auto first = line.find('\t');
        const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string table = line.substr(0, first);
        const CString key(line.substr(first + 1, second - first - 1).c_str());
        const CString value(line.substr(second + 1).c_str());
        if (table == "ru")
            m_ruNameMap.SetAt(key, value);
        else if (table == "product")
            m_productDataMap.SetAt(key, value);
    }
}

void CKolm_Obj::InitProductDataMap()
{
    LoadNameMaps();
}

void CKolm_Obj::InitRU_NameMap()
{
    // Both tables come from the one file, read by InitProductDataMap.
}

bool CKolm_Obj::GetProductData(const CString& productNo, CString& name)
{
    return m_productDataMap.Lookup(productNo, name) != FALSE;
}

bool CKolm_Obj::GetRU_NameMapping(const CString& name, CString& mapped)
{
    if (m_ruNameMap.Lookup(name, mapped))
        return true;
    if (name.Find("TMA_CM") >= 0)
        mapped = "TMA_CM";
    else if (name.Find("BFU") >= 0)
        mapped = "BFU";
    else if (name.Find("BSU") >= 0)
        mapped = "Kolm Hodu";
    else
        return false;
    return true;
}

void CKolm_Obj::ParseRU_Name8_0(CString& name)
{
    // The model name "Kolm Hodu" holds a blank that is not the one before the last word.
    name.Replace("Kolm Hodu", "KOLM_PICO");
    const int blank = name.Find(' ');
    const int b = blank < 0 ? name.GetLength() : blank + 1;
    const CString head = name.Left(b);
    int c = b;
    for (const char* band : {"18", "19", "8", "9"})
    {
        const int at = head.Find(band);
        if (at >= 0)
        {
            c = at;
            break;
        }
    }
    if (blank < 0)
        name = name.Left(c);
    else
    {
        CString type = name.Left(c);
        type.Trim();
        if (type == "RRUN")
            type = "RRU_N";
        CString last = name.Mid(name.ReverseFind(' '));
        last.Trim();
        name = type + " " + last;
    }
    name.Replace("KOLM_PICO", "Kolm Hodu");
}

void CKolm_Obj::FormObjectName(const CString& bandText, CString& name)
{
    ParseRU_Name8_0(name);
    CString band = bandText;
    const int gsm = band.Find("GSM ");
    if (band.Find("GSM") >= 0 && gsm >= 0)
        band = band.Mid(gsm + 4);
    name += band == "Unknown" ? CString(" Unknown") : " " + band;
}

void CKolm_Obj::CovertKolmnameToIDBformat(CString& name)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CovertKolmnameToIDBformat()");
    const CString& destStr = name;
    if (!VELK_CHECK(destStr.IsEmpty() != true))
        VELK_ERROR_RETURN();
    const int length = name.GetLength();
    int p = 0;
    while (p < length && IsLetter(name[p]))
        ++p;
    int q = p;
    while (q < length && !IsLetter(name[q]))
        ++q;
    name = name.Left(p) + " " + (q < length ? name.Mid(p, q - p) : CString());
    CString line;
    line.Format("destSTR = %s", name.GetString());
    WriteLog(1, VELK_SOURCE_FILE, __LINE__, line);
    VELK_RETURN();
}

int CKolm_Obj::GetDetectedRadioUnitType(const CArray<DetectedRU_Info*>& list)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
        const DetectedRU_Info* const unit = list[i];
        if (unit == nullptr)
            continue;
        if (unit->name.Find("DUG") >= 0 && (unit->ruType == rutDUG_Zemo || unit->ruType == rutDXU))
            return 1;
        // A "DADI" unit is the integrated-antenna radio, any other "RUS" the remote one.
        if (unit->name.Find("DADI") >= 0)
            return 3;
        if (unit->name.Find("RUS") >= 0)
            return 2;
    }
    return 0;
}

void CKolm_Obj::FirstPartOfRadioName(CString& displayName)
{
    const CString name = TrimmedRight(displayName);
    const int p = name.Find(' ');
    // A name cut where it has no blank keeps the whole name.
    if (p < 0)
    {
        displayName = name;
        return;
    }
    if (name.Left(8) == "DADI puA")
        displayName = name.Left(p + 4);
    else if (name.Left(3) == "RUS" || name.Left(4) == "DADI" || name.Left(3) == "VAV")
        displayName = name.Left(p + 3);
    else
        displayName = name;
}

/*
 * Finds a package's file-information file, reduces it to compact text made of nested "{...}"
 * objects, and answers questions about the package from that text. Prepare comes first: it fills
 * m_text and the symbol table with which IsDestValidForHW resolves "$" entries. The package
 * queries walk a local copy of m_text and cut one object after another off its front, so they
 * leave the prepared text intact and can be repeated. GetLoadFiles hands out heap arrays, which
 * the caller gives back through FreeLoadFiles.
 */
#include "common/file_info_parser.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"

#include "general/trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{

// What survives the clean-up of the file's text (line ends, dots, dashes and slashes do not).
constexpr const char* kAllowed = "#$_,;={}0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUWVXYZ";

// Only the first three characters count and their case is ignored, so "zfi123" matches. The length
// test keeps shorter names out of the comparison.
bool IsInfoFileName(const std::string& name)
{
    if (name.size() < 3)
        return false;
    const std::string head = name.substr(0, 3);
    return CString(head.c_str()).CompareNoCase("ZFI") == 0 || CString(head.c_str()).CompareNoCase("ZFJ") == 0;
}

// Gives the first index at or after `from` whose character is in `set`, or -1; callers take -1 as
// "the value runs to the end of the text".
int FirstOf(const CString& text, const char* set, int from)
{
    for (int i = from; i < text.GetLength(); ++i)
        if (std::strchr(set, text[i]) != nullptr)
            return i;
    return -1;
}

// The codes stand end to end in one string, three characters each, because IsDestValidForHW looks
// a code up with a plain substring search. A unit value outside 1 to 6 gets "XA1".
CString UnitCodes(LoadableDXU_Type unit)
{
    switch (static_cast<int>(unit))
    {
    case 1:
        return "XB1";
    case 2:
        return "XC1";
    case 3:
        return "XD1";
    case 4:
        return "XA1XB1XC1XD1XE1XF1XG1";
    case 5:
        return "XE1";
    case 6:
        return "XA1XB1XC1XD1XE1";
    default:
        return "XA1";
    }
}

} // namespace

// Structs copied out of the array share its raw pointers, so none of those copies may be used or
// freed after this call. Null arrays are accepted at both levels.
void FreeLoadFiles(CArray<LoadFileStruct>& files)
{
    for (INT_PTR f = files.GetSize() - 1; f >= 0; --f)
    {
        CArray<SubFileStruct>* subFiles = files[f].subFiles;
        if (subFiles != nullptr)
        {
            for (INT_PTR s = subFiles->GetSize() - 1; s >= 0; --s)
            {
                delete (*subFiles)[s].destinations;
                delete (*subFiles)[s].boot;
            }
            delete subFiles;
        }
    }
    files.RemoveAll();
}

ServiceResult CFileInfoParser::Prepare(const CString& folder)
{
    VELK_TRACE_FUNCTION("CFileInfoParser::Prepare()");
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path file;
    // The first matching name ends the search. A folder that cannot be read ends it too, with
    // `file` still empty, which gives srUnableToOpenFile below.
    for (fs::directory_iterator it(std::string(folder.GetString()), error), end; !error && it != end;
         it.increment(error))
    {
        if (IsInfoFileName(it->path().filename().string()))
        {
            file = it->path();
            break;
        }
    }
    if (file.empty())
        VELK_RETURN(srUnableToOpenFile);
    std::string content;
    if (velk::ReadRegularFile(file.c_str(), velk::ReadBound(velk::ReadKind::SoftwareInfo), content) !=
        velk::FileReadResult::Read)
        VELK_RETURN(srUnableToOpenFile);
    if (content.empty())
        VELK_RETURN(srOK);

    // Header (12 characters) and trailer (4) go; a file too short for both holds nothing.
    std::string text = content.size() > 16 ? content.substr(12, content.size() - 16) : std::string();
    std::string noBlanks;
    for (char c : text)
        if (c != ' ')
            noBlanks += c;
    // A "#" starts a remark that runs to the end of its line. This has to happen before the
    // clean-up below, which removes the line ends that show where a remark stops. The line end
    // itself stays, so the text of the next line is not erased with it.
    for (size_t hash; (hash = noBlanks.find('#')) != std::string::npos;)
    {
        const size_t lineEnd = noBlanks.find('\n', hash);
        if (lineEnd == std::string::npos)
            noBlanks.erase(hash);
        else
            noBlanks.erase(hash, lineEnd - hash);
    }
    std::string clean;
    // strchr also finds the terminating zero of kAllowed, so a zero byte in the file has to be
    // excluded by its own test.
    for (char c : noBlanks)
        if (c != '\0' && std::strchr(kAllowed, c) != nullptr)
            clean += c;
    m_text = CString(clean);
    ExtractDest_List();
    VELK_RETURN(srOK);
}

// Cuts the first balanced object off the front of `text`, along with whatever stood before it, and
// returns it with its braces. From "{A=1;{B=2;}}{C=3;}" it returns "{A=1;{B=2;}}" and leaves
// "{C=3;}". With no object, or one whose braces do not close, it returns an empty string and
// leaves `text` as it was.
CString CFileInfoParser::GetNextObject(CString& text)
{
    const int open = text.Find('{');
    if (open < 0)
        return CString();
    int depth = 0;
    for (int i = open; i < text.GetLength(); ++i)
    {
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
        {
            const CString object = text.Mid(open, i - open + 1);
            text = text.Mid(i + 1);
            return object;
        }
    }
    return CString();
}

// The type stands between the opening brace and the first "=": "{FP=ABC;REV=1;}" has its "=" at
// index 3, so two characters from index 1 give "FP".
CString CFileInfoParser::GetHeaderType(const CString& object)
{
    const int equals = object.Find('=');
    if (equals < 0)
        return CString();
    return object.Mid(1, equals - 1);
}

// The name follows the first "=" and ends at the next delimiter. In "{FP=ABC;REV=1;}" that is
// index 7, so the three characters from index 4 give "ABC".
CString CFileInfoParser::GetObjectName(const CString& object)
{
    const int equals = object.Find('=');
    if (equals < 0)
        return CString();
    const int end = FirstOf(object, "=,;{}", equals + 1);
    return end < 0 ? object.Mid(equals + 1) : object.Mid(equals + 1, end - equals - 1);
}

// Where an attribute's "=" stands: the key must begin an attribute (after a ";") and be followed by
// "=", so that a name that merely contains the key ("BOOT1", "SIZEFILE") is never read as it.
static int FindAttribute(const CString& key, const CString& object)
{
    // In "{FP=ABC;REV=1;}" the pattern ";REV=" is found at 7 and is 5 long, so the result is 11,
    // the index of its "=".
    const CString pattern = ";" + key + "=";
    const int at = object.Find(pattern);
    return at < 0 ? -1 : at + pattern.GetLength() - 1;
}

CString CFileInfoParser::GetAttributeValue(const CString& key, const CString& object)
{
    const int equals = FindAttribute(key, object);
    if (equals < 0)
        return CString();
    const int end = FirstOf(object, "=,;{}", equals + 1);
    return end < 0 ? object.Mid(equals + 1) : object.Mid(equals + 1, end - equals - 1);
}

// The result is a new array that the caller must delete. It is never null: a missing attribute
// gives an empty list, which fits no unit in IsDestValidForHW.
CArray<CString>* CFileInfoParser::GetAttributeList(const CString& key, const CString& object)
{
    auto* list = new CArray<CString>;
    const int equals = FindAttribute(key, object);
    if (equals < 0)
        return list;
    // Unlike in GetAttributeValue, a comma does not end the value here, since it separates the
    // items.
    const int end = FirstOf(object, ";}", equals + 1);
    const CString value = end < 0 ? object.Mid(equals + 1) : object.Mid(equals + 1, end - equals - 1);
    int start = 0;
    for (;;)
    {
        const int comma = value.Find(',', start);
        const CString item = comma < 0 ? value.Mid(start) : value.Mid(start, comma - start);
        if (!item.IsEmpty())
            list->Add(item);
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return list;
}

// Builds the symbol table from the first "{SYMB=DEST;...}" object at the top level.
// "{SYMB=DEST;ABC=XB1,XC1;}" maps ABC to the two codes XB1 and XC1, and an entry "$ABC" in a DEST
// or BOOT list then stands for both.
void CFileInfoParser::ExtractDest_List()
{
    m_symbols.clear();
    CString rest = m_text;
    for (CString object = GetNextObject(rest); !object.IsEmpty(); object = GetNextObject(rest))
    {
        if (GetHeaderType(object) != "SYMB" || GetObjectName(object) != "DEST")
            continue;
        // Every entry ends with ";": what stands before the closing brace without one is not read.
        const CString body = object.Mid(1);
        int start = 0;
        for (int semicolon; (semicolon = body.Find(';', start)) >= 0; start = semicolon + 1)
        {
            const CString entry = body.Mid(start, semicolon - start);
            const int equals = entry.Find('=');
            if (equals < 0)
                continue;
            const CString name = entry.Left(equals);
            // The object's own header, "SYMB=DEST", comes through this loop as the first entry and
            // is no symbol.
            if (name == "SYMB")
                continue;
            const CString value = entry.Mid(equals + 1);
            CArray<CString> codes;
            int from = 0;
            for (;;)
            {
                const int comma = value.Find(',', from);
                if (comma < 0)
                {
                    if (from < value.GetLength())
                        codes.Add(value.Mid(from));
                    break;
                }
                codes.Add(value.Mid(from, comma - from));
                from = comma + 1;
            }
            // A symbol defined twice keeps its last definition.
            m_symbols[name.GetString()] = codes;
        }
        break;
    }
}

FilePackageInfoStruct CFileInfoParser::GetFilePackageInfo()
{
    FilePackageInfoStruct info;
    CString rest = m_text;
    for (CString object = GetNextObject(rest); !object.IsEmpty(); object = GetNextObject(rest))
    {
        if (GetHeaderType(object) == "FP")
        {
            info.name = GetObjectName(object);
            info.revision = GetAttributeValue("REV", object);
            break;
        }
    }
    return info;
}

ServiceResult CFileInfoParser::GetLoadFiles(CArray<LoadFileStruct>& files)
{
    VELK_TRACE_FUNCTION("CFileInfoParser::GetLoadFiles()");
    CString rest = m_text;
    CString package;
    for (CString object = GetNextObject(rest); !object.IsEmpty(); object = GetNextObject(rest))
    {
        if (GetHeaderType(object) == "FP")
        {
            package = object;
            break;
        }
    }
    if (package.IsEmpty())
        VELK_RETURN(srError);

    // Without its opening brace the package's text starts inside the object, so GetNextObject
    // finds the nested load files instead of returning the whole package again.
    CString inPackage = package.Mid(1);
    // An empty type ends the walk: either no object is left or the object has no "=".
    for (CString loadFile = GetNextObject(inPackage); !GetHeaderType(loadFile).IsEmpty();
         loadFile = GetNextObject(inPackage))
    {
        if (GetHeaderType(loadFile) != "LF")
            continue;
        const CString name = GetObjectName(loadFile);
        if (name.Left(3) == "ZFI" || name.Left(3) == "ZFJ")
            continue;
        LoadFileStruct file;
        file.name = name;
        file.size = std::atoi(GetAttributeValue("SIZE", loadFile));
        file.subFiles = new CArray<SubFileStruct>;
        CString inFile = loadFile.Mid(1);
        for (CString sub = GetNextObject(inFile); !GetHeaderType(sub).IsEmpty(); sub = GetNextObject(inFile))
        {
            if (GetHeaderType(sub) != "F")
                continue;
            SubFileStruct subFile;
            subFile.name = GetObjectName(sub);
            subFile.size = std::atoi(GetAttributeValue("SIZE", sub));
            subFile.destinations = GetAttributeList("DEST", sub);
            subFile.boot = GetAttributeList("BOOT", sub);
            // The order of the sub-files must be kept: CKolm_SW_Handler finds each one's bytes in
            // the load file by adding up the sizes of those before it.
            file.subFiles->Add(subFile);
        }
        files.Add(file);
    }
    VELK_RETURN(srOK);
}

// One fitting entry is enough. An entry is either a code, looked up directly, or "$" and a symbol,
// of which one fitting code suffices. Unknown symbols are passed over, and a null list fits
// nothing.
bool CFileInfoParser::IsDestValidForHW(const CArray<CString>* destinations, const LoadableDXU_Type& unit)
{
    if (destinations == nullptr)
        return false;
    const CString codes = UnitCodes(unit);
    for (INT_PTR i = 0; i < destinations->GetSize(); ++i)
    {
        const CString& entry = (*destinations)[i];
        if (entry.Left(1) == "$")
        {
            const auto symbol = m_symbols.find(entry.Mid(1).GetString());
            if (symbol == m_symbols.end())
                continue;
            for (INT_PTR c = 0; c < symbol->second.GetSize(); ++c)
                if (codes.Find(symbol->second[c]) >= 0)
                    return true;
        }
        else if (codes.Find(entry) >= 0)
        {
            return true;
        }
    }
    return false;
}

// Gives 1 only if the folder can be opened and holds at least one entry; an empty folder counts as
// no card.
int CFileInfoParser::IsFlashCardPresent(CString& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator it(std::string(folder.GetString()), error);
    return !error && it != std::filesystem::directory_iterator() ? 1 : 0;
}

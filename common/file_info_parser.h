// The reader of a station software package's file-information file: the package's name and
// revision, its load files with the sub-files packed in each, and whether a sub-file's destination
// list fits a kind of switching unit.
#pragma once

#include "common/export.h"
#include "general/conv_tables.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

#include <map>
#include <string>

struct FilePackageInfoStruct
{
    CString name;
    CString revision;
};

struct SubFileStruct
{
    CString name;
    int size = 0;
    CArray<CString>* destinations = nullptr; // DEST; owned by whoever holds the struct
    CArray<CString>* boot = nullptr;         // BOOT
};

struct LoadFileStruct
{
    CString name;
    int size = 0;
    CArray<SubFileStruct>* subFiles = nullptr; // owned by whoever holds the struct
};

// Deletes the arrays GetLoadFiles made for the load files, last to first, and empties the array.
VELK_COMMON_API void FreeLoadFiles(CArray<LoadFileStruct>& files);

class VELK_COMMON_API CFileInfoParser
{
public:
    CFileInfoParser() = default;
    virtual ~CFileInfoParser() = default;

    // Reads the folder's file-information file (the folder ends with a path separator).
    ServiceResult Prepare(const CString& folder);
    FilePackageInfoStruct GetFilePackageInfo();
    // Appends the package's load files; the arrays in them belong to the caller.
    ServiceResult GetLoadFiles(CArray<LoadFileStruct>& files);
    bool IsDestValidForHW(const CArray<CString>* destinations, const LoadableDXU_Type& unit);
    int IsFlashCardPresent(CString& folder);

    // The text as Prepare left it, for the tests.
    const CString& PreparedText() const { return m_text; }

private:
    static CString GetNextObject(CString& text);
    static CString GetHeaderType(const CString& object);
    static CString GetObjectName(const CString& object);
    static CString GetAttributeValue(const CString& key, const CString& object);
    static CArray<CString>* GetAttributeList(const CString& key, const CString& object);
    void ExtractDest_List();

    CString m_text;
    std::map<std::string, CArray<CString>> m_symbols; // destination symbol -> its unit codes
};

// The monitor definition file "mon_def.mod": every station monitor parameter the terminal can start,
// read once when the station monitor manager is made. It answers three questions: a parameter's
// description, the parameters offered for a kind of monitor object, and the station address of a
// parameter for a kind of object (station monitor name, active unit, data type to ask for).
//
// The file lives in the data-files folder; the program installs the copy it ships there when the
// folder has none (InstallShippedFile), and nothing else writes it.
#pragma once

#include "velk/monitors/parameter_definition.h"

#include "general/general.h"

#include <memory>
#include <string>
#include <vector>

// The value of a keyword on a line: what follows its first occurrence, from its first non-blank to
// a "//" comment, trailing white space removed; empty when the line lacks the keyword.
CString GetMonitorDefinitionElement(const CString& line, const char* keyword);
// The text up to the first blank (a tab belongs to the word); the rest, leading white space removed,
// stays in `text`.
CString GetWord(CString& text);
bool IsCommentRow(const CString& line);
bool IsEmptyRow(const CString& line);

class CMonitorDefinitionFile
{
public:
    // The five values of the file's head; kept with the reader, answered by no query.
    struct Identity
    {
        CString description;
        CString documentNo;
        CString date;
        CString revision;
        CString prepared;
    };

    CMonitorDefinitionFile() = default;
    ~CMonitorDefinitionFile() = default;
    CMonitorDefinitionFile(const CMonitorDefinitionFile&) = delete;
    CMonitorDefinitionFile& operator=(const CMonitorDefinitionFile&) = delete;

    // Reads the whole file from the data-files folder. A fault is reported on the internal-error road
    // with its text and stops the read; IsAssigned then stays false.
    void Assign();
    bool IsAssigned() const { return m_isAssigned; }

    ServiceResult GetParameterInfo(const CString& name, CString& description);
    // Appends a new string per matching parameter, in file order; the caller owns them. monitorType:
    // 1 event, 0 value, other either; usage: 0 internal, 1 the monitor lists, other either.
    ServiceResult GetParamNames(int objectType, int monitorType, int usage, CArray<CString*>& names);
    // The first parameter of the name alone is asked. The data type is the one to request from the
    // station: a fault map becomes the richest variant the station's capabilities offer.
    ServiceResult GetMonitorAddress(const CString& name, int objectType, int monitorType,
                                    OMS_kolm_mon_datatype_type& dataType, int& activeRU,
                                    CString& monitorName);

    const Identity& GetIdentity() const { return m_identity; }

    // "mon_def.mod", the name every error text shows.
    static CString GetMonitorFileName();
    // Where the file is read: the data-files folder and the name.
    static std::string GetMonitorFilePath();
    // Writes the shipped copy into the data-files folder when no file is there (through a temporary
    // file, so that a failed write leaves no half file). False when it is missing and cannot be
    // written; an existing file is never touched.
    static bool InstallShippedFile();
    // The bytes of the shipped copy.
    static std::string ShippedFile();

private:
    bool ReadLine();
    void GetNonEmptyLine();
    bool ReadFile();
    bool ReadHeader();
    bool AddParameterDefinition();

    Identity m_identity;
    // The bytes of the file and the position of the next line.
    std::string m_bytes;
    std::size_t m_at = 0;
    CString m_currentLine;
    bool m_isAssigned = false;
    std::vector<std::unique_ptr<CParameterDefinition>> m_parameters; // in file order
};

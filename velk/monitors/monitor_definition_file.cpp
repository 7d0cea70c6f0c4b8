#include "velk/monitors/monitor_definition_file.h"

#include "velk/monitors/monitor_object_type.h"

#include "general/general.h"
#include "kolm/kolm.h"
#include "outside/configure/configure.h"
#include "platform/core/read_bounds.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{

// The file's words. A keyword counts wherever it stands on its line.
constexpr char kDescription[] = "MD_DESCRIPTION:";
constexpr char kIdentityBegin[] = "MD_IDENTITY_BEGIN";
constexpr char kDocumentNo[] = "MD_DOCUMENT_NO:";
constexpr char kDate[] = "MD_DATE:";
constexpr char kRevision[] = "MD_REVISION:";
constexpr char kPrepared[] = "MD_PREPARED:";
constexpr char kIdentityEnd[] = "MD_IDENTITY_END";
constexpr char kDefinitionBegin[] = "MD_PARAMETER_DEFINITION_BEGIN";
constexpr char kParameterName[] = "MD_PARAMETER_NAME:";
constexpr char kVelkUsage[] = "MD_VELK_USAGE:";
constexpr char kMonitorType[] = "MD_MONITOR_TYPE:";
constexpr char kDataType[] = "MD_DATA_TYPE:";
constexpr char kObjectAddress[] = "MD_OBJECT_ADDRESS:";
constexpr char kDescriptionBegin[] = "MD_PARAMETER_DESCRIPTION_BEGIN";
constexpr char kDescriptionEnd[] = "MD_PARAMETER_DESCRIPTION_END";
constexpr char kDefinitionEnd[] = "MD_PARAMETER_DEFINITION_END";

constexpr char kFileName[] = "mon_def.mod";
// The file is text of a few kilobytes; anything far larger is no definition file.
constexpr std::uint64_t kMaxFileBytes = velk::ReadBound(velk::ReadKind::MonitorDefinitions);

// The object words by MonitorObjectType: the position is the value.
const char* const kObjectWords[kMonitorObjectTypes] = {
    "kolm",    "dxu",     "tru",     "ecu",     "socf",    "sotrxc",  "aotx",     "aorx",     "aots0",
    "aots1",   "aots2",   "aots3",   "aots4",   "aots5",   "aots6",   "aots7",    "aotf",     "aois",
    "aodp0",   "aodp1",   "aodp2",   "aodp3",   "aocon",   "aomctr0", "aomctr1",  "aomctr2",  "aomctr3",
    "aomctr4", "aomctr5", "aomctr6", "aomctr7", "aomctr8", "aomctr9", "aomctr10", "aomctr11",
};

struct WordValue
{
    const char* word;
    int value;
};

// The flags a usage or monitor-type word sets: bit 0 the first flag, bit 1 the second.
const WordValue kUsageWords[] = {{"INTERNAL", 1}, {"MONITOR", 2}, {"INT_MON", 3}};
const WordValue kMonitorTypeWords[] = {{"EVENT", 1}, {"VALUE", 2}, {"EV_VAL", 3}};
const WordValue kDataTypeWords[] = {{"FAULTM", 0}, {"SW_REV", 1}, {"MOSTATE", 3}};
const WordValue kActiveRU_Words[] = {{"DXU", 1}, {"TRU", 2}, {"ECU", 3}};

template <std::size_t N> bool Lookup(const WordValue (&table)[N], const CString& word, int& value)
{
    for (const WordValue& row : table)
    {
        if (word == row.word)
        {
            value = row.value;
            return true;
        }
    }
    return false;
}

int ObjectWordValue(const CString& word)
{
    for (int value = 0; value < kMonitorObjectTypes; ++value)
        if (word == kObjectWords[value])
            return value;
    return -1;
}

bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A fault of the file: its text on the internal-error road. Always false.
bool ReadError(const CString& text)
{
    VELK_DATA_ERROR(text.GetString());
    return false;
}

// The file errors: the prefix, the file name and a blank, then the reason, which brings its own
// leading blank.
CString FileError(const char* prefix, const char* reason = "")
{
    return CString(prefix) + kFileName + " " + reason;
}

// The parameter errors: the prefix, the parameter's name and a blank.
CString ParameterError(const char* prefix, const CString& name)
{
    return CString(prefix) + name + " ";
}

// The station's capabilities decide which fault-map variant a monitor asks for.
bool StationHas(int capability)
{
    return Kolm_GetKolm_Capabilities(static_cast<Kolm_CapabilitieType>(capability));
}

// The fault-map variants, the richest first, and the capability that offers each.
struct FaultMapVariant
{
    int capability;
    OMS_kolm_mon_datatype_type dataType;
};
const FaultMapVariant kFaultMapVariants[] = {{74, OMS_kolm_mon_datatype_type(7)},
                                             {33, OMS_kolm_mon_datatype_type(5)},
                                             {24, OMS_kolm_mon_datatype_type(4)},
                                             {8, OMS_kolm_mon_datatype_type(2)}};

// The bytes of the shipped mon_def.mod, written into the build from velk/monitors/data.
const unsigned char kShipped[] = {
#include "mon_def_mod.inc"
};

} // namespace

CString GetMonitorDefinitionElement(const CString& line, const char* keyword)
{
    VELK_TRACE_FUNCTION("GetMonitorDefinitionElement()");
    const int at = line.Find(keyword);
    if (at < 0)
        VELK_RETURN(CString());
    CString value = line.Mid(at + static_cast<int>(std::strlen(keyword)));
    value.TrimLeft();
    const int comment = value.Find("//");
    if (comment >= 0)
        value = value.Left(comment);
    value.TrimRight();
    VELK_RETURN(value);
}

CString GetWord(CString& text)
{
    VELK_TRACE_FUNCTION("GetWord()");
    const int blank = text.Find(' ');
    if (blank < 0)
    {
        CString word = text;
        text.Empty();
        VELK_RETURN(word);
    }
    CString word = text.Left(blank);
    text = text.Mid(blank + 1);
    text.TrimLeft();
    VELK_RETURN(word);
}

bool IsCommentRow(const CString& line)
{
    int i = 0;
    while (i < line.GetLength() && IsWhite(line[i]))
        ++i;
    return line.GetLength() - i >= 2 && line[i] == '/' && line[i + 1] == '/';
}

bool IsEmptyRow(const CString& line)
{
    for (int i = 0; i < line.GetLength(); ++i)
        if (!IsWhite(line[i]))
            return false;
    return true;
}

CString CMonitorDefinitionFile::GetMonitorFileName()
{
    return kFileName;
}

std::string CMonitorDefinitionFile::GetMonitorFilePath()
{
    const char* folder = GetVelkDataFilesPath();
    return (std::filesystem::path(folder != nullptr ? folder : "") / kFileName).string();
}

std::string CMonitorDefinitionFile::ShippedFile()
{
    return std::string(reinterpret_cast<const char*>(kShipped), sizeof(kShipped));
}

bool CMonitorDefinitionFile::InstallShippedFile()
{
    VELK_TRACE_FUNCTION("CMonitorDefinitionFile::InstallShippedFile()");
    namespace fs = std::filesystem;
    const fs::path target = GetMonitorFilePath();
    std::error_code error;
    if (fs::exists(fs::symlink_status(target, error)))
        VELK_RETURN(true);
    // Through the one safe save, which takes a fresh temporary name of its own, and put in place only
    // while the name is still free: a file that appeared meanwhile is never replaced.
    velk::CSafeSave save;
    const std::string bytes = ShippedFile();
    if (save.Begin(target) && save.Write(bytes))
        save.CommitNew();
    VELK_RETURN(fs::exists(fs::symlink_status(target, error)));
}

bool CMonitorDefinitionFile::ReadLine()
{
    m_currentLine.Empty();
    if (m_at >= m_bytes.size())
        return false;
    std::size_t end = m_bytes.find('\n', m_at);
    if (end == std::string::npos)
        end = m_bytes.size();
    m_currentLine = CString(m_bytes.substr(m_at, end - m_at));
    m_at = end < m_bytes.size() ? end + 1 : end;
    return true;
}

void CMonitorDefinitionFile::GetNonEmptyLine()
{
    VELK_TRACE_FUNCTION("CMonitorDefinitionFile::GetNonEmptyLine()");
    ReadLine();
    while (IsCommentRow(m_currentLine) || IsEmptyRow(m_currentLine))
    {
        if (m_at >= m_bytes.size())
        {
            m_currentLine.Empty();
            VELK_RETURN();
        }
        ReadLine();
    }
    VELK_RETURN();
}

bool CMonitorDefinitionFile::ReadFile()
{
    VELK_TRACE_FUNCTION("CMonitorDefinitionFile::ReadFile()");
    const std::string path = GetMonitorFilePath();
    int osError = 0;
    const velk::FileReadResult read = velk::ReadRegularFile(path.c_str(), kMaxFileBytes, m_bytes, &osError);
    if (read == velk::FileReadResult::Missing)
    {
        ReadError(FileError("Monitor file ", " does not exist."));
        VELK_ERROR_RETURN(false);
    }
    if (read != velk::FileReadResult::Read)
    {
        // The error keeps its own text; the reason goes to the trace beside it.
        VELK_TRACE_MSG(
            BuildString("%s: %s", path.c_str(), velk::FileReadText(read, osError, kMaxFileBytes).c_str()));
        ReadError(FileError("Couldn't open the monitor file "));
        VELK_ERROR_RETURN(false);
    }
    VELK_RETURN(true);
}

bool CMonitorDefinitionFile::ReadHeader()
{
    VELK_TRACE_FUNCTION("CMonitorDefinitionFile::ReadHeader()");
    struct HeadValue
    {
        const char* keyword; // a marker when `value` is null
        CString* value;
        CString error;
    };
    const HeadValue head[] = {
        {kDescription, &m_identity.description, FileError("Monitor file ", " does not contain description.")},
        {kIdentityBegin, nullptr, FileError("Monitor file ", " does not contain identity.")},
        {kDocumentNo, &m_identity.documentNo, FileError("Monitor file ", " does not contain doc. no.")},
        {kDate, &m_identity.date, FileError("Monitor file ", " does not contain date. no.")},
        {kRevision, &m_identity.revision, FileError("Monitor file ", " does not contain revision.")},
        {kPrepared, &m_identity.prepared, FileError("Monitor file ", " does not contain prepared field.")},
        {kIdentityEnd, nullptr, FileError("Identity in monitor file ", " contains syntax error.")},
    };
    for (const HeadValue& step : head)
    {
        GetNonEmptyLine();
        const bool present =
            step.value == nullptr
                ? m_currentLine.Find(step.keyword) >= 0
                : !(*step.value = GetMonitorDefinitionElement(m_currentLine, step.keyword)).IsEmpty();
        if (!present)
        {
            ReadError(step.error);
            VELK_ERROR_RETURN(false);
        }
    }
    VELK_RETURN(true);
}

bool CMonitorDefinitionFile::AddParameterDefinition()
{
    VELK_TRACE_FUNCTION("CMonitorDefinitionFile::AddParameterDefinition()");
    auto parameter = std::make_unique<CParameterDefinition>();

    GetNonEmptyLine();
    const CString name = GetMonitorDefinitionElement(m_currentLine, kParameterName);
    if (name.IsEmpty())
    {
        ReadError(FileError("Error in parameter name in monitor file "));
        VELK_ERROR_RETURN(false);
    }
    parameter->SetName(name);

    int flags = 0;
    GetNonEmptyLine();
    if (!Lookup(kUsageWords, GetMonitorDefinitionElement(m_currentLine, kVelkUsage), flags))
    {
        ReadError(ParameterError("Error in Velk usage in parameter ", name));
        VELK_ERROR_RETURN(false);
    }
    parameter->SetUsageInternal(flags & 1);
    parameter->SetUsageMonitor((flags >> 1) & 1);

    GetNonEmptyLine();
    const CString monitorType = GetMonitorDefinitionElement(m_currentLine, kMonitorType);
    if (monitorType.IsEmpty() || !Lookup(kMonitorTypeWords, monitorType, flags))
    {
        ReadError(ParameterError(monitorType.IsEmpty() ? "No monitor type for parameter "
                                                       : "Error in monitor type in parameter ",
                                 name));
        VELK_ERROR_RETURN(false);
    }
    parameter->SetMonitorTypeEvent(flags & 1);
    parameter->SetMonTypeValue((flags >> 1) & 1);

    int dataType = 0;
    GetNonEmptyLine();
    if (!Lookup(kDataTypeWords, GetMonitorDefinitionElement(m_currentLine, kDataType), dataType))
    {
        ReadError(ParameterError("Error in data type in parameter ", name));
        VELK_ERROR_RETURN(false);
    }
    parameter->SetDataType(static_cast<OMS_kolm_mon_datatype_type>(dataType));

    GetNonEmptyLine();
    CString address = GetMonitorDefinitionElement(m_currentLine, kObjectAddress);
    if (address.IsEmpty())
    {
        ReadError(ParameterError("Missing object address for parameter ", name));
        VELK_ERROR_RETURN(false);
    }
    while (!address.IsEmpty())
    {
        const int objectType = ObjectWordValue(GetWord(address));
        if (objectType < 0)
        {
            ReadError(ParameterError("Illegal object for parameter ", name));
            VELK_ERROR_RETURN(false);
        }
        int activeRU = 0;
        if (!Lookup(kActiveRU_Words, GetWord(address), activeRU))
        {
            ReadError(ParameterError("Unknown active RU for parameter ", name));
            VELK_ERROR_RETURN(false);
        }
        parameter->AddObjectAddress(objectType, activeRU, address);
        GetNonEmptyLine();
        address = GetMonitorDefinitionElement(m_currentLine, kObjectAddress);
    }

    if (m_currentLine.Find(kDescriptionBegin) < 0)
    {
        ReadError(ParameterError("Missing parameter description for ", name));
        VELK_ERROR_RETURN(false);
    }
    // The first description line skips comment and empty rows as every significant line does; the
    // later ones are taken as they stand, up to the end marker.
    CString description;
    GetNonEmptyLine();
    while (m_currentLine.Find(kDescriptionEnd) < 0)
    {
        if (m_currentLine.IsEmpty())
        {
            ReadError(ParameterError("Missing parameter description end for ", name));
            VELK_ERROR_RETURN(false);
        }
        description += m_currentLine;
        ReadLine();
    }
    parameter->SetDescription(description);

    GetNonEmptyLine();
    if (m_currentLine.Find(kDefinitionEnd) < 0)
    {
        ReadError(ParameterError("Missing parameter definition end for ", name));
        VELK_ERROR_RETURN(false);
    }
    m_parameters.push_back(std::move(parameter));
    VELK_RETURN(true);
}

void CMonitorDefinitionFile::Assign()
{
    VELK_TRACE_FUNCTION("CMonitorDefinitionFile::Assign()");
    m_isAssigned = false;
    m_parameters.clear();
    m_identity = Identity();
    m_bytes.clear();
    m_at = 0;
    if (!ReadFile() || !ReadHeader())
        VELK_RETURN();
    for (GetNonEmptyLine(); !m_currentLine.IsEmpty(); GetNonEmptyLine())
    {
        if (m_currentLine.Find(kDefinitionBegin) < 0)
        {
            ReadError(FileError("Expected monitor definition in monitor file "));
            VELK_ERROR_RETURN();
        }
        if (!AddParameterDefinition())
            VELK_RETURN();
    }
    m_bytes.clear();
    if (m_parameters.empty())
    {
        ReadError(FileError("Monitor file ", " contains no param. def."));
        VELK_ERROR_RETURN();
    }
    m_isAssigned = true;
    VELK_RETURN();
}

ServiceResult CMonitorDefinitionFile::GetParameterInfo(const CString& name, CString& description)
{
    VELK_TRACE_FUNCTION("CMonitorDefinitionFile::GetParameterInfo()");
    if (!VELK_REQUIRE(m_isAssigned))
        VELK_ERROR_RETURN(srError);
    for (const auto& parameter : m_parameters)
    {
        if (parameter->Name() == name)
        {
            parameter->GetDescription(description);
            VELK_RETURN(description.IsEmpty() ? srError : srOK);
        }
    }
    // The name the caller has is not in the file.
    const bool found = false;
    VELK_DATA_CHECK(found);
    VELK_ERROR_RETURN(srError);
}

ServiceResult CMonitorDefinitionFile::GetParamNames(int objectType, int monitorType, int usage,
                                                    CArray<CString*>& names)
{
    VELK_TRACE_FUNCTION("CMonitorDefinitionFile::GetParamNames()");
    if (!VELK_REQUIRE(m_isAssigned) || !VELK_REQUIRE(names.GetSize() == 0))
        VELK_ERROR_RETURN(srError);
    for (const auto& parameter : m_parameters)
        if (parameter->IsMonitorForObject(objectType, monitorType, usage))
            names.Add(new CString(parameter->Name()));
    VELK_RETURN(srOK);
}

ServiceResult CMonitorDefinitionFile::GetMonitorAddress(const CString& name, int objectType, int monitorType,
                                                        OMS_kolm_mon_datatype_type& dataType, int& activeRU,
                                                        CString& monitorName)
{
    VELK_TRACE_FUNCTION("CMonitorDefinitionFile::GetMonitorAddress()");
    if (!VELK_REQUIRE(m_isAssigned))
        VELK_ERROR_RETURN(srError);
    const CParameterDefinition* parameter = nullptr;
    for (const auto& candidate : m_parameters)
    {
        if (candidate->Name() == name)
        {
            parameter = candidate.get();
            break;
        }
    }
    // What the program asks for and the file does not give is a fault of the file.
    if (parameter == nullptr)
    {
        VELK_TRACE_MSG(BuildString("Monitor %s for obj %d does not exist.", name.GetString(), objectType));
        VELK_DATA_ERROR("Could not find monitor for object.");
        VELK_ERROR_RETURN(srError);
    }
    if (!parameter->GetObjectAddress(objectType, monitorType, activeRU, monitorName))
    {
        // A missing address was reported where it was found; a monitor type the parameter does not
        // serve only left its trace message.
        if (parameter->ServesMonitorType(monitorType))
            VELK_RETURN(srError);
        const bool result = false;
        VELK_DATA_CHECK(result);
        VELK_ERROR_RETURN(srError);
    }
    dataType = parameter->GetDataType();
    if (name == "MO State" && !StationHas(20))
        dataType = OMS_kolm_mon_datatype_type(0);
    else if (dataType == 0)
    {
        for (const FaultMapVariant& row : kFaultMapVariants)
        {
            if (StationHas(row.capability))
            {
                dataType = row.dataType;
                break;
            }
        }
    }
    VELK_RETURN(srOK);
}

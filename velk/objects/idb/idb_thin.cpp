// The IDB object's plain questions of the facade: each one call with its trace frame, the ones that
// depend on an IDB in memory answering their no-IDB value without one.
#include "idb_obj.h"

#include "velk/facade/app.h"
#include "velk/objects/object_call.h"

#include "general/basic_config_info.h"
#include "general/general_log.h"

#include <algorithm>
#include <vector>

namespace
{

// The guard for most questions below that need an IDB. The GetPowerSystem that also gives a name
// is stricter and accepts the local state alone.
bool HoldsIdb(int state)
{
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

} // namespace

// One facade call: its answer, or `failed` when the app is missing or the call raised.
#define IDB_THIN_CALL(name, failed, call)                                                                    \
    VELK_TRACE_FUNCTION("CIDB_Obj::" name "()");                                                             \
    if (!VELK_CHECK(m_pApp != NULL))                                                                         \
        VELK_ERROR_RETURN(failed);                                                                           \
    const auto answer = m_pApp->call;                                                                        \
    if (!facade::NoErrorPending())                                                                           \
        VELK_FAILURE_RETURN(failed);                                                                         \
    VELK_RETURN(answer)

ServiceResult CIDB_Obj::GetDependencyWay(FuncType funcType, int instance, BYTE wayId,
                                         CArray<FuncId, FuncId>& units)
{
    // The macro declares a variable and ends in a return, so it has to be the last statement of a
    // method and can stand there just once. The cast turns a negative instance into a very large
    // number, so callers should pass 0 or more.
    IDB_THIN_CALL("GetDependencyWay", srError, GetDependencyWay(funcType, unsigned(instance), wayId, units));
}

int CIDB_Obj::GetDepwayState(FuncType funcType, int instance, BYTE wayId)
{
    IDB_THIN_CALL("GetDepwayState", 0, GetDepwayState(funcType, instance, wayId));
}

ServiceResult CIDB_Obj::GetAntennaSystem(int instance, int& system)
{
    // The wrapper does not touch system when the call fails, so it should be read after srOK
    // alone.
    IDB_THIN_CALL("GetAntennaSystem", srError, GetAntennaSystem(instance, system));
}

ServiceResult CIDB_Obj::GetBlockComment(int configParam, int code, CString& comment)
{
    IDB_THIN_CALL("GetBlockComment", srError, GetBlockComment(configParam, code, comment));
}

ServiceResult CIDB_Obj::GetSCC_Comment(const ConfigParams& config, CString& comment)
{
    IDB_THIN_CALL("GetSCC_Comment", srError, GetSCC_Comment(config, comment));
}

ServiceResult CIDB_Obj::GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way)
{
    IDB_THIN_CALL("GetKolm_ALD_DependencyWay", srError, GetKolm_ALD_DependencyWay(way));
}

ServiceResult CIDB_Obj::GetKolm_ALD_Entries(int& entries)
{
    IDB_THIN_CALL("GetKolm_ALD_Entries", srError, GetKolm_ALD_Entries(entries));
}

ServiceResult CIDB_Obj::SetRUs(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared)
{
    // The facade does this under the name SetFuncs, here with its last argument fixed at 0.
    IDB_THIN_CALL("SetRUs", srError, SetFuncs(expected, prepared, 0));
}

ServiceResult CIDB_Obj::SetKolm_Environment(bool environment, CabinetType cabinetType)
{
    IDB_THIN_CALL("SetKolm_Environment", srError, SetKolm_Environment(environment, cabinetType));
}

// The three overloads differ in where the results go: this one fills an array of records, the next
// hands the facade a pointer to a result pointer, and the one taking a ConfigParams pointer copies
// plain numbers into the caller's buffer. All three answer 0 on failure.
int CIDB_Obj::FilterConfigParams(int mode, int wantedParam, ConfigParams& config, int index, int count,
                                 CArray<SCC_Data, SCC_Data&>& found)
{
    IDB_THIN_CALL("FilterConfigParams", 0,
                  FilterConfigParams(mode, wantedParam, config, index, count, found));
}

int CIDB_Obj::FilterConfigParams(int mode, int wantedParam, ConfigParams& config, int index, int count,
                                 void** result)
{
    IDB_THIN_CALL("FilterConfigParams", 0,
                  FilterConfigParams(mode, wantedParam, config, index, count, result));
}

int CIDB_Obj::FiltrateRestore(int wantedParam, int* values, int capacity, int sector, int slot)
{
    // A failure is -1 here and in the overload for texts, unlike the 0 of FilterConfigParams, so a
    // caller must test for the value of the method it uses.
    IDB_THIN_CALL("FiltrateRestore", -1, FiltrateRestore(wantedParam, values, capacity, sector, slot));
}

int CIDB_Obj::FiltrateRestore(int wantedParam, char** texts, int capacity, int sector, int slot)
{
    IDB_THIN_CALL("FiltrateRestore", -1, FiltrateRestore(wantedParam, texts, capacity, sector, slot));
}

bool CIDB_Obj::FilterUpdateBasicConfig(ConfigParams& config)
{
    IDB_THIN_CALL("FilterUpdateBasicConfig", false, FilterUpdateBasicConfig(config));
}

// Runs the overload with the result pointer on a buffer of its own, then copies at most
// kFilterValueRoom numbers to the caller, whose array must have that much room.
int CIDB_Obj::FilterConfigParams(int mode, int wantedParam, ConfigParams* config, int index, int* values,
                                 int exact)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::FilterConfigParams()");
    // Both pointers are checked up front because config is dereferenced for the call and values is
    // written to afterwards.
    if (!VELK_CHECK(config != NULL && values != NULL))
        VELK_ERROR_RETURN(0);
    // The database writes as many values as it finds: they land in room of its own, and the caller's
    // buffer gets what fits.
    std::vector<int> found(kFilterResultRoom);
    void* result = found.data();
    // The type of &result selects the void** overload, and exact is passed as its count argument.
    // The numbers are read back from found and not through result.
    const int n = FilterConfigParams(mode, wantedParam, *config, index, exact, &result);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    // The answer is the number of values copied, which can be less than the number found. A
    // negative n becomes 0 and copies nothing.
    const int kept = std::clamp(n, 0, kFilterValueRoom);
    std::copy_n(found.begin(), kept, values);
    VELK_RETURN(kept);
}

// Stores a single number, the one at values[index], and not the whole array. The length of the
// array is not known here, so the caller must keep index within it.
int CIDB_Obj::FiltrateStore(int mode, ConfigParams& config, int count, int index, const int* values)
{
    // Tested before the macro, because values[index] is read while the facade's arguments are
    // being prepared. This branch opens its own trace frame, since the macro opens one just on the
    // normal path.
    if (values == nullptr || index < 0)
    {
        VELK_TRACE_FUNCTION("CIDB_Obj::FiltrateStore()");
        VELK_CHECK(values != nullptr && index >= 0);
        VELK_ERROR_RETURN(0);
    }
    IDB_THIN_CALL("FiltrateStore", 0, FiltrateStore(mode, config, count, values[index], 0));
}

ServiceResult CIDB_Obj::CheckIDB(const CString& path, CStringArray& differences)
{
    // A missing app or a raised error answers kRefused here instead of the srError used by the
    // other status wrappers.
    IDB_THIN_CALL("CheckIDB", kRefused, CheckIDB(path, differences));
}

bool CIDB_Obj::GetCPRILinkConfiguration(CPRI_LinkArray& links)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetCPRILinkConfiguration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ServiceResult sr = m_pApp->GetCPRILinkConfiguration(links);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // srFinished counts as success too; any other status gives false even when no error is
    // pending.
    VELK_RETURN(sr == srOK || sr == srFinished);
}

StructRev CIDB_Obj::GetStructRev(const CString& fileName)
{
    return LoadedRevision(&fileName);
}

bool CIDB_Obj::HoldsCabinetInformation()
{
    // The cabinet information element came with revision 3:0: the station library refuses to read it
    // from an older IDB, whose power and climate systems are unknown.
    return GetStructRev() >= StructRev(oms_kolm_struct_rev_3_0);
}

// Answers pstUnknown without asking the facade when no IDB is in memory or the IDB is older than
// the cabinet information.
PowerSystemType CIDB_Obj::GetPowerSystem(int cabinet)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetPowerSystem()");
    constexpr PowerSystemType kNone = pstUnknown;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(kNone);
    // The state comes first, so the revision is looked at just when there is an IDB to have one.
    if (!HoldsIdb(GetVelk_State()) || !HoldsCabinetInformation())
        VELK_RETURN(kNone);
    const PowerSystemType system = m_pApp->GetPowerSystem(CApp::IntToBYTE(cabinet));
    // A raised error gives the same answer as a missing IDB, so a caller cannot tell the two apart
    // by the result.
    if (!facade::NoErrorPending())
        VELK_RETURN(kNone);
    VELK_RETURN(system);
}

PowerSystemType CIDB_Obj::GetPowerSystem(int cabinet, CString& name)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetPowerSystem()");
    constexpr PowerSystemType kNone = pstUnknown;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(kNone);
    // Named only for an IDB of the terminal's own.
    if (GetVelk_State() != oms_kolm_velk_state_local)
        VELK_RETURN(kNone);
    const PowerSystemType system = m_pApp->GetPowerSystem(CApp::IntToBYTE(cabinet), name);
    if (!facade::NoErrorPending())
        VELK_RETURN(kNone);
    VELK_RETURN(system);
}

ClimateSystemType CIDB_Obj::GetClimateSystem(int cabinet)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetClimateSystem()");
    // The value 36 stands for "no answer" throughout this method: no app, no IDB, an IDB that is
    // too old, or a call that raised an error.
    constexpr ClimateSystemType kNone = ClimateSystemType(36);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(kNone);
    if (!HoldsIdb(GetVelk_State()) || !HoldsCabinetInformation())
        VELK_RETURN(kNone);
    const ClimateSystemType system = m_pApp->GetClimateSystem(CApp::IntToBYTE(cabinet));
    if (!facade::NoErrorPending())
        VELK_RETURN(kNone);
    VELK_RETURN(system);
}

// An empty text is the answer for a missing app, no IDB in memory and a raised error alike.
CString CIDB_Obj::GetCurrentSCC_String()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetCurrentSCC_String()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(CString());
    if (!HoldsIdb(GetVelk_State()))
        VELK_RETURN(CString());
    const CString scc = m_pApp->GetSCCString();
    if (!facade::NoErrorPending())
        VELK_RETURN(CString());
    VELK_RETURN(scc);
}

// Gives the band twice, in frequency and as the return value. On failure the return value is -1
// and frequency keeps what the caller had in it.
int CIDB_Obj::GetFrequency(SystemType& frequency)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetFrequency()");
    // The band of the station's first basic configuration.
    CStringArray names;
    // This call also makes the checks for the app and for the IDB state, so they are not repeated
    // here. Without an IDB it raises no error of its own and adds no name, and the band is then
    // looked up for bcNoBasicConfig.
    GetCurrentBasicConfig(0, names);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    const BasicConfigType basicConfig =
        names.GetSize() > 0 ? BasicConfigType(g_basicConfigTypeConvTableObj.TextToID(names[0]))
                            : bcNoBasicConfig;
    frequency = CBasicConfig_Info().GetFrequency(basicConfig);
    VELK_RETURN(int(frequency));
}

// A temporary IDB made for a file is deleted on every way out, and every export that marks a running
// operation clears it again, on the failure paths too.
#include "kolm/kolm.h"

#include "general/general_log.h"
#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_report_file.h"
#include "kolm/protocol/export_guards.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"

#include <memory>

namespace kolm
{
namespace
{

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;
constexpr auto kNoSystemType = static_cast<SystemType>(-1);

// The state guards of these exports: L, M and N admit the same three states, each with its own text.
constexpr char kGuardL[] = "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                           "oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected)";
constexpr char kGuardM[] = "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                           "oms_kolm_velk_state_connected) || (global_state == oms_kolm_velk_state_local)";
constexpr char kGuardN[] =
    "(global_state == oms_kolm_velk_state_local) || (global_state == "
    "oms_kolm_velk_state_connected_local_IDB) || (global_state == oms_kolm_velk_state_connected)";
constexpr char kGuardO[] =
    "(global_state == oms_kolm_velk_state_connected_no_IDB) || (global_state == "
    "oms_kolm_velk_state_connected_local_IDB) || (global_state == oms_kolm_velk_state_local) || "
    "(global_state == oms_kolm_velk_state_init)";
constexpr char kGuardS[] =
    "(global_state == oms_kolm_velk_state_init) || (global_state == oms_kolm_velk_state_local) || "
    "(global_state == oms_kolm_velk_state_connected_no_IDB) || (global_state == "
    "oms_kolm_velk_state_connected_local_IDB) || (global_state == oms_kolm_velk_state_connected)";
constexpr char kGuardI[] = "global_state == oms_kolm_velk_state_local";
constexpr char kGuardE[] = "(global_state == oms_kolm_velk_state_local)";

// The file readers and writers report through the progress callback stored at init.
Kolm_ProgressCallback Progress()
{
    const Kolm_ProgressRpt progress = Connection().progress;
    // Without a caller to tell, the writers still get a callback: one that never cancels.
    if (progress == nullptr)
        return [](const CString&, int) -> DWORD { return oms_kolm_result_ok; };
    return [progress](const CString& text, int percent) -> DWORD
    {
        CString copy(text);
        return static_cast<DWORD>(progress(copy, static_cast<unsigned char>(percent)));
    };
}

// The file read into a new IDB; null (and the reader's result) when it cannot be read.
std::unique_ptr<CDBH_IDB_Obj> ReadFile(const char* fileName, const Kolm_ProgressCallback& progress,
                                       bool changed, OMS_kolm_result_type& result)
{
    auto idb = std::make_unique<CDBH_IDB_Obj>();
    result = idb->Open(fileName, progress, changed);
    if (VELK_FAILED())
        result = R12;
    if (result != R0)
        idb.reset();
    return idb;
}

} // namespace
} // namespace kolm

OMS_kolm_result_type Kolm_OpenIDB_File(char* fileName, unsigned long copyMask, bool changed)
{
    VELK_TRACE_FUNCTION("Kolm_OpenIDB_File()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(
        ExportGuards(__LINE__).State(kGuardO).Idle().Require(global_IDB != nullptr, "global_IDB != NULL"),
        R12);
    OMS_kolm_result_type result = R12;
    {
        RunningOperation running(oms_kolm_operation_open_file);
        if (copyMask == 0)
        {
            // A file that turns out bad leaves the IDB in memory as it was.
            result = global_IDB->Open(fileName, Progress(), changed);
            KOLM_UNLESS_SOUND(R12);
        }
        else
        {
            // The file goes into an IDB of its own, takes the chosen data of the IDB in memory, and
            // replaces it only when both worked.
            std::unique_ptr<CDBH_IDB_Obj> fresh = ReadFile(fileName, Progress(), changed, result);
            if (fresh == nullptr)
                VELK_RETURN(result);
            result = fresh->CopyIDB_Data(global_IDB, static_cast<DWORD>(copyMask));
            if (VELK_FAILED())
            {
                velk::RecoverInternalError();
                result = R12;
            }
            if (result != R0)
                VELK_RETURN(result);
            fresh->CompareDB_FuncTypes(global_IDB);
            KOLM_UNLESS_SOUND(R12);
            delete global_IDB;
            global_IDB = fresh.release();
        }
    }
    // A failed open kept the IDB in memory, so the state it had stays with it.
    if (result == R0 && !ApplyStateEvent(StateEvent::fileOpened))
        WriteLog(7, VELK_SOURCE_FILE, __LINE__, "Default statement reached");
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SaveIDB(char* fileName, OMS_kolm_bool_type binary)
{
    VELK_TRACE_FUNCTION("Kolm_SaveIDB()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardL).Idle(), R12);
    RunningOperation running(oms_kolm_operation_save_file);
    KOLM_RETURN_RESULT(global_IDB->Save(fileName, Progress(), binary != oms_kolm_bool_false));
}

OMS_kolm_result_type Kolm_ExportSiteSpecificData(const CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_ExportSiteSpecificData()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardL).Idle(), R12);
    RunningOperation running(oms_kolm_operation_save_file);
    KOLM_RETURN_RESULT(global_IDB->Save(fileName.GetString(), Progress(), 1));
}

OMS_kolm_result_type Kolm_CopyIDB_FileToBinaryFile(char* sourceFileName, char* targetFileName)
{
    VELK_TRACE_FUNCTION("Kolm_CopyIDB_FileToBinaryFile()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).Idle(), R12);
    OMS_kolm_result_type result = R12;
    const std::unique_ptr<CDBH_IDB_Obj> idb =
        ReadFile(sourceFileName, Kolm_ProgressCallback(), false, result);
    if (idb == nullptr)
        VELK_RETURN(result);
    KOLM_RETURN_RESULT(idb->Save(targetFileName, Progress(), 1));
}

OMS_kolm_result_type Kolm_CheckIDB(char* fileName, CStringArray& differences)
{
    VELK_TRACE_FUNCTION("Kolm_CheckIDB()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardL).Idle(), R12);
    RunningOperation running(oms_kolm_operation_check_idb);
    OMS_kolm_result_type result = R12;
    const std::unique_ptr<CDBH_IDB_Obj> idb = ReadFile(fileName, Kolm_ProgressCallback(), false, result);
    if (idb == nullptr)
        VELK_RETURN(result);
    KOLM_RETURN_RESULT(global_IDB->Compare(*idb, differences));
}

OMS_kolm_result_type Kolm_ImportSiteSpecificData(const CString& fileName, unsigned long copyMask)
{
    VELK_TRACE_FUNCTION("Kolm_ImportSiteSpecificData()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardI).Idle(), R12);
    RunningOperation running(oms_kolm_operation_open_file);
    OMS_kolm_result_type result = R12;
    const std::unique_ptr<CDBH_IDB_Obj> idb = ReadFile(fileName.GetString(), Progress(), false, result);
    if (idb == nullptr)
        VELK_RETURN(result);
    // A copy that fails leaves the IDB in memory as it was, and says so.
    result = global_IDB->CopyIDB_Data(idb.get(), static_cast<DWORD>(copyMask));
    if (VELK_FAILED())
    {
        velk::RecoverInternalError();
        result = R12;
    }
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SaveSiteSpecificData(std::ostream& out, CUIntArray& alnaSystemTypes,
                                               const CList<CString, CString>& defineOperations,
                                               const CArray<CString, CString>& extraTexts,
                                               const CString& fileName, int includePowerData,
                                               int includeBatteryTest)
{
    VELK_TRACE_FUNCTION("Kolm_SaveSiteSpecificData()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardL).Idle(), R12);
    RunningOperation running(oms_kolm_operation_save_file);
    OMS_kolm_result_type result = R12;
    std::unique_ptr<CDBH_IDB_Obj> file;
    CDBH_IDB_Obj* idb = global_IDB;
    if (!fileName.IsEmpty())
    {
        file = ReadFile(fileName.GetString(), Progress(), false, result);
        if (file == nullptr)
            VELK_RETURN(result);
        idb = file.get();
    }
    // Every line end of the report is CR LF, whatever stream the caller opened.
    DBH_CrLfStreambuf lines(out.rdbuf());
    std::ostream report(&lines);
    result = idb->SaveSiteSpecificData(report, defineOperations, extraTexts, alnaSystemTypes, Progress(),
                                       includePowerData, includeBatteryTest);
    KOLM_UNLESS_SOUND(R12);
    if (!lines.Flush())
    {
        out.setstate(std::ios::badbit);
        VELK_RETURN(R12);
    }
    VELK_RETURN(result);
}

OMS_kolm_bool_type Kolm_IsChanged()
{
    VELK_TRACE_FUNCTION("Kolm_IsChanged()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardM).Idle(), oms_kolm_bool_false);
    const DWORD changed = global_IDB->DBH_IsChanged();
    KOLM_UNLESS_SOUND(oms_kolm_bool_false);
    VELK_RETURN(changed != 0 ? oms_kolm_bool_true : oms_kolm_bool_false);
}

void Kolm_Set_IsChanged(bool changed)
{
    VELK_TRACE_FUNCTION("Kolm_Set_IsChanged()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardN), );
    global_IDB->SetIsChanged(changed);
    VELK_RETURN();
}

bool Kolm_GetCompareDB_Result(DB_Compare_t selector)
{
    // No guard and no trace frame: the counters of the last comparison, or false.
    return global_IDB != nullptr && global_IDB->GetCompareDB_Result(static_cast<int>(selector));
}

OMS_kolm_struct_rev_type Kolm_GetStructRev(CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetStructRev(file)");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardS).Idle(), oms_kolm_struct_rev_unknown);
    RunningOperation running(oms_kolm_operation_open_file);
    OMS_kolm_result_type result = R12;
    const std::unique_ptr<CDBH_IDB_Obj> idb =
        ReadFile(fileName.GetString(), Kolm_ProgressCallback(), false, result);
    if (idb == nullptr)
        VELK_RETURN(oms_kolm_struct_rev_unknown);
    const OMS_kolm_struct_rev_type revision = idb->GetStructRev();
    KOLM_UNLESS_SOUND(oms_kolm_struct_rev_unknown);
    VELK_RETURN(revision);
}

OMS_kolm_struct_rev_type Kolm_GetStructRev()
{
    VELK_TRACE_FUNCTION("Kolm_GetStructRev()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardN), oms_kolm_struct_rev_unknown);
    const OMS_kolm_struct_rev_type revision = global_IDB->GetStructRev();
    KOLM_UNLESS_SOUND(oms_kolm_struct_rev_unknown);
    VELK_RETURN(revision);
}

SystemType Kolm_GetSystemType()
{
    VELK_TRACE_FUNCTION("Kolm_GetSystemType()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardM).Idle(), kNoSystemType);
    const SystemType type = global_IDB->GetSystemType();
    KOLM_UNLESS_SOUND(kNoSystemType);
    VELK_RETURN(type);
}

OMS_kolm_result_type Kolm_SetKolm_Environment(const bool& environment, const CabinetType& cabinetType)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_Environment()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardE).Idle(), R12);
    const OMS_kolm_struct_rev_type revision = global_IDB->GetStructRev();
    KOLM_UNLESS_SOUND(R12);
    // Older IDBs have no environment element: nothing to do, and no failure.
    if (revision < oms_kolm_struct_rev_21_0)
        VELK_RETURN(R0);
    bool flag = environment;
    CabinetType cabinet = cabinetType;
    KOLM_RETURN_RESULT(global_IDB->SetKolm_Environment(flag, cabinet));
}

void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id)
{
    VELK_TRACE_FUNCTION("Kolm_GetIDB_ConfigElement()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardM).Idle().Require(id != nullptr, "id != NULL"), );
    global_IDB->GetConfigIdElement(id);
    VELK_RETURN();
}

void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id, char* fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetIDB_ConfigElement(file)");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).Idle().Require(id != nullptr, "id != NULL"), );
    OMS_kolm_result_type result = R12;
    const std::unique_ptr<CDBH_IDB_Obj> idb = ReadFile(fileName, Kolm_ProgressCallback(), false, result);
    if (idb == nullptr)
        VELK_RETURN();
    // Filled through a copy, so a failure half-way leaves the caller's record as it was.
    OMS_kolm_IDB_config_type read = *id;
    idb->GetConfigIdElement(&read);
    KOLM_UNLESS_SOUND();
    *id = read;
    VELK_RETURN();
}

void Kolm_GetSCC(char* scc)
{
    VELK_TRACE_FUNCTION("Kolm_GetSCC()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardN).Idle(), );
    global_IDB->GetSCC(scc);
    VELK_RETURN();
}

void Kolm_GetInitContRev(char* initContRev)
{
    VELK_TRACE_FUNCTION("Kolm_GetInitContRev()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardM).Idle(), );
    global_IDB->GetInitContRev(initContRev);
    VELK_RETURN();
}

void Kolm_GetDBB(CString& dbb)
{
    VELK_TRACE_FUNCTION("Kolm_GetDBB()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).State(kGuardM).Idle(), );
    global_IDB->GetDBB(dbb);
    VELK_RETURN();
}

// A temporary IDB made for a file is deleted on every way out, and every export that marks a running
// operation clears it again, on the failure paths too.
#include "kolm/protocol/kolm_files.h"

#include "general/general_log.h"
#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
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

// L, M and N of the exports admit the same three states; each keeps its own text.
bool HoldsLocalIdb()
{
    return global_state == oms_kolm_velk_state_connected_local_IDB ||
           global_state == oms_kolm_velk_state_local || global_state == oms_kolm_velk_state_connected;
}
constexpr char kGuardL[] = "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                           "oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected)";
constexpr char kGuardM[] = "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                           "oms_kolm_velk_state_connected) || (global_state == oms_kolm_velk_state_local)";
constexpr char kGuardN[] =
    "(global_state == oms_kolm_velk_state_local) || (global_state == "
    "oms_kolm_velk_state_connected_local_IDB) || (global_state == oms_kolm_velk_state_connected)";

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
    if (!GuardContract(
            global_state == oms_kolm_velk_state_connected_no_IDB ||
                global_state == oms_kolm_velk_state_connected_local_IDB ||
                global_state == oms_kolm_velk_state_local || global_state == oms_kolm_velk_state_init,
            "(global_state == oms_kolm_velk_state_connected_no_IDB) || (global_state == "
            "oms_kolm_velk_state_connected_local_IDB) || (global_state == oms_kolm_velk_state_local) || "
            "(global_state == oms_kolm_velk_state_init)",
            __LINE__) ||
        !GuardNothingRunning(__LINE__) || !VELK_REQUIRE_TEXT(global_IDB != nullptr, "global_IDB != NULL"))
        VELK_ERROR_RETURN(R12);
    OMS_kolm_result_type result = R12;
    {
        RunningOperation running(oms_kolm_operation_open_file);
        if (copyMask != 0)
        {
            // Carrying data groups over from the IDB in memory needs the in-memory IDB's copy and
            // comparison of data groups, which it does not have yet: refused, nothing changed.
            WriteLog(
                1, VELK_SOURCE_FILE, __LINE__,
                BuildString("IDB file not opened: copy mask 0x%lx asks for data groups to be carried over, "
                            "which is not available",
                            copyMask));
            VELK_RETURN(R12);
        }
        // A file that turns out bad leaves the IDB in memory as it was.
        result = global_IDB->Open(fileName, Progress(), changed);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(R12);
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
    if (!GuardContract(HoldsLocalIdb(), kGuardL, __LINE__) || !GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN(R12);
    RunningOperation running(oms_kolm_operation_save_file);
    const OMS_kolm_result_type result = global_IDB->Save(fileName, Progress(), binary != oms_kolm_bool_false);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_ExportSiteSpecificData(const CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_ExportSiteSpecificData()");
    using namespace kolm;
    if (!GuardContract(HoldsLocalIdb(), kGuardL, __LINE__) || !GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN(R12);
    RunningOperation running(oms_kolm_operation_save_file);
    const OMS_kolm_result_type result = global_IDB->Save(fileName.GetString(), Progress(), 1);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_CopyIDB_FileToBinaryFile(char* sourceFileName, char* targetFileName)
{
    VELK_TRACE_FUNCTION("Kolm_CopyIDB_FileToBinaryFile()");
    using namespace kolm;
    if (!GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN(R12);
    OMS_kolm_result_type result = R12;
    const std::unique_ptr<CDBH_IDB_Obj> idb =
        ReadFile(sourceFileName, Kolm_ProgressCallback(), false, result);
    if (idb == nullptr)
        VELK_RETURN(result);
    result = idb->Save(targetFileName, Progress(), 1);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_bool_type Kolm_IsChanged()
{
    VELK_TRACE_FUNCTION("Kolm_IsChanged()");
    using namespace kolm;
    if (!GuardContract(HoldsLocalIdb(), kGuardM, __LINE__) || !GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN(oms_kolm_bool_false);
    const DWORD changed = global_IDB->DBH_IsChanged();
    if (VELK_FAILED())
        VELK_ERROR_RETURN(oms_kolm_bool_false);
    VELK_RETURN(changed != 0 ? oms_kolm_bool_true : oms_kolm_bool_false);
}

void Kolm_Set_IsChanged(bool changed)
{
    VELK_TRACE_FUNCTION("Kolm_Set_IsChanged()");
    using namespace kolm;
    if (!GuardContract(HoldsLocalIdb(), kGuardN, __LINE__))
        VELK_ERROR_RETURN();
    global_IDB->SetIsChanged(changed);
    VELK_RETURN();
}

OMS_kolm_struct_rev_type Kolm_GetStructRev(CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetStructRev(file)");
    using namespace kolm;
    if (!GuardContract(
            global_state == oms_kolm_velk_state_init || global_state == oms_kolm_velk_state_local ||
                global_state == oms_kolm_velk_state_connected_no_IDB ||
                global_state == oms_kolm_velk_state_connected_local_IDB ||
                global_state == oms_kolm_velk_state_connected,
            "(global_state == oms_kolm_velk_state_init) || (global_state == oms_kolm_velk_state_local) "
            "|| (global_state == oms_kolm_velk_state_connected_no_IDB) || (global_state == "
            "oms_kolm_velk_state_connected_local_IDB) || (global_state == oms_kolm_velk_state_connected)",
            __LINE__) ||
        !GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN(oms_kolm_struct_rev_unknown);
    RunningOperation running(oms_kolm_operation_open_file);
    OMS_kolm_result_type result = R12;
    const std::unique_ptr<CDBH_IDB_Obj> idb =
        ReadFile(fileName.GetString(), Kolm_ProgressCallback(), false, result);
    if (idb == nullptr)
        VELK_RETURN(oms_kolm_struct_rev_unknown);
    const OMS_kolm_struct_rev_type revision = idb->GetStructRev();
    if (VELK_FAILED())
        VELK_ERROR_RETURN(oms_kolm_struct_rev_unknown);
    VELK_RETURN(revision);
}

OMS_kolm_struct_rev_type Kolm_GetStructRev()
{
    VELK_TRACE_FUNCTION("Kolm_GetStructRev()");
    using namespace kolm;
    if (!GuardContract(HoldsLocalIdb(), kGuardN, __LINE__))
        VELK_ERROR_RETURN(oms_kolm_struct_rev_unknown);
    const OMS_kolm_struct_rev_type revision = global_IDB->GetStructRev();
    if (VELK_FAILED())
        VELK_ERROR_RETURN(oms_kolm_struct_rev_unknown);
    VELK_RETURN(revision);
}

SystemType Kolm_GetSystemType()
{
    VELK_TRACE_FUNCTION("Kolm_GetSystemType()");
    using namespace kolm;
    if (!GuardContract(HoldsLocalIdb(), kGuardM, __LINE__) || !GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN(kNoSystemType);
    const SystemType type = global_IDB->GetSystemType();
    if (VELK_FAILED())
        VELK_ERROR_RETURN(kNoSystemType);
    VELK_RETURN(type);
}

OMS_kolm_result_type Kolm_SetKolm_Environment(const bool& environment, const CabinetType& cabinetType)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_Environment()");
    using namespace kolm;
    if (!GuardContract(global_state == oms_kolm_velk_state_local,
                       "(global_state == oms_kolm_velk_state_local)", __LINE__) ||
        !GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_struct_rev_type revision = global_IDB->GetStructRev();
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    // Older IDBs have no environment element: nothing to do, and no failure.
    if (revision < oms_kolm_struct_rev_21_0)
        VELK_RETURN(R0);
    bool flag = environment;
    CabinetType cabinet = cabinetType;
    const OMS_kolm_result_type result = global_IDB->SetKolm_Environment(flag, cabinet);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id)
{
    VELK_TRACE_FUNCTION("Kolm_GetIDB_ConfigElement()");
    using namespace kolm;
    if (!GuardContract(HoldsLocalIdb(), kGuardM, __LINE__) || !GuardNothingRunning(__LINE__) ||
        !GuardContract(id != nullptr, "id != NULL", __LINE__))
        VELK_ERROR_RETURN();
    global_IDB->GetConfigIdElement(id);
    VELK_RETURN();
}

void Kolm_GetIDB_ConfigElement(OMS_kolm_IDB_config_type* id, char* fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetIDB_ConfigElement(file)");
    using namespace kolm;
    if (!GuardNothingRunning(__LINE__) || !GuardContract(id != nullptr, "id != NULL", __LINE__))
        VELK_ERROR_RETURN();
    OMS_kolm_result_type result = R12;
    const std::unique_ptr<CDBH_IDB_Obj> idb = ReadFile(fileName, Kolm_ProgressCallback(), false, result);
    if (idb == nullptr)
        VELK_RETURN();
    // Filled through a copy, so a failure half-way leaves the caller's record as it was.
    OMS_kolm_IDB_config_type read = *id;
    idb->GetConfigIdElement(&read);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    *id = read;
    VELK_RETURN();
}

void Kolm_GetSCC(char* scc)
{
    VELK_TRACE_FUNCTION("Kolm_GetSCC()");
    using namespace kolm;
    if (!GuardContract(HoldsLocalIdb(), kGuardN, __LINE__) || !GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN();
    global_IDB->GetSCC(scc);
    VELK_RETURN();
}

void Kolm_GetInitContRev(char* initContRev)
{
    VELK_TRACE_FUNCTION("Kolm_GetInitContRev()");
    using namespace kolm;
    if (!GuardContract(HoldsLocalIdb(), kGuardM, __LINE__) || !GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN();
    global_IDB->GetInitContRev(initContRev);
    VELK_RETURN();
}

void Kolm_GetDBB(CString& dbb)
{
    VELK_TRACE_FUNCTION("Kolm_GetDBB()");
    using namespace kolm;
    if (!GuardContract(HoldsLocalIdb(), kGuardM, __LINE__) || !GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN();
    global_IDB->GetDBB(dbb);
    VELK_RETURN();
}

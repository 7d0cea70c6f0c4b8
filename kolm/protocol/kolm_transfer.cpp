// A read builds a new IDB beside the terminal's and swaps it in only when it is whole and accepted;
// any failure, a release or a cancel in mid-read leaves the old one as it was. An install reports a
// failure after the station took the whole image as 29 or 20, since the station's IDB then changed.
#include "kolm/protocol/kolm_transfer.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"

#include "common/registry_helpers.h"
#include "general/general_log.h"
#include "general/shared_constants.h"
#include "general/trace.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_state.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/export_guards.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/reply_decoder.h"
#include "kolm/protocol/request_builders.h"
#include "kolm/protocol/signal_catalogue.h"
#include "platform/core/child_process.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <memory>

namespace kolm
{
namespace
{

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R2 = oms_kolm_result_cancel;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;
constexpr OMS_kolm_result_type R24 = oms_kolm_result_disconnected;

using velk::constants::kInstallingIdb;
using velk::constants::kReadingIdb;
using velk::constants::kReceivingIdbData;
using velk::constants::kResettingAndReconnecting;
using velk::constants::kSendingIdbData;
constexpr int kRadioUnits = 6;
constexpr char kSettingsKey[] = "SOFTWARE\\Halvex AB\\Velk Windows\\Kolm";

std::vector<std::string> g_names;
bool g_namesLoaded = false;

OMS_kolm_result_type Report(const char* text, unsigned percent)
{
    Kolm_ProgressRpt progress = Connection().progress;
    if (progress == nullptr)
        return R0;
    CString message(text);
    return progress(message, static_cast<unsigned char>(std::min(percent, 100u)));
}

bool Compressed()
{
    return Kolm_GetKolm_Capabilities(kcCompressedIDB_Transfer);
}

// Sends one PDU and waits for its reply; `failValue` when the send raised an error.
OMS_kolm_result_type Exchange(std::vector<unsigned char>& pdu, OMS_kolm_result_type failValue)
{
    ExpectReply(pdu[0]);
    SendUdata(0, static_cast<unsigned short>(pdu.size()), reinterpret_cast<char*>(pdu.data()));
    if (VELK_FAILED())
    {
        ForgetExpectedReply();
        return failValue;
    }
    return StartTCOM_WaitLoop();
}

std::string Trimmed(const char* text)
{
    std::string s(text);
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void LoadDefaultNames()
{
    if (g_namesLoaded)
        return;
    g_namesLoaded = true;
    CString path = GetRegString(kSettingsKey, "Radio Unit Names File", CString(), 0);
    if (path.IsEmpty())
    {
        char program[4096] = {};
        const DWORD length = GetModuleFileName(nullptr, program, sizeof program);
        std::string folder(program, std::min<DWORD>(length, sizeof program - 1));
        folder = folder.substr(0, folder.find_last_of('/') + 1);
        path = CString(folder + "radio_unit_names.txt");
    }
    LoadAcceptedRadioUnitNames(path);
}

// The radio units of the new IDB must all be of a known type. With no name listed there is nothing to
// compare with: the read says so and goes on, rather than refusing every IDB with a radio unit.
OMS_kolm_result_type CheckRadioUnits(CDBH_IDB_Obj& idb, OMS_kolm_result_type result)
{
    LoadDefaultNames();
    for (BYTE instance = 0; instance < kRadioUnits; ++instance)
    {
        if (!idb.IsExpected_RU(ftRUS, instance) && !idb.IsPrepared_RU(ftRUS, instance))
            break;
        if (g_names.empty())
        {
            WriteLog(1, VELK_SOURCE_FILE, __LINE__,
                     "IDB read: no radio-unit names are listed, so the type names of its radio units are not "
                     "checked");
            return result;
        }
        char name[32] = {};
        idb.GetRU_Name(ftRUS, instance, name, 0xFF);
        const std::string found = Trimmed(name);
        if (!IsAcceptedRadioUnitName(found))
        {
            WriteLog(
                1, VELK_SOURCE_FILE, __LINE__,
                BuildString("IDB refused: radio unit %d has the type name \"%s\", which is not in the list "
                            "of accepted radio-unit names",
                            instance, found.c_str()));
            return result == R2 ? R2 : R12;
        }
    }
    return result;
}

// The terminal state after a read that the station refused or that timed out at its start.
void FallBackAfterRead(OMS_kolm_result_type result, bool startFailed)
{
    const bool connected = global_state == oms_kolm_velk_state_connected_no_IDB ||
                           global_state == oms_kolm_velk_state_connected_local_IDB ||
                           global_state == oms_kolm_velk_state_connected;
    if (result == oms_kolm_result_timeout && startFailed && connected)
    {
        TCOM_Disconnect(0);
        if (Connection().communicationMode)
        {
            const LinkSeam& seam = GetLinkSeam();
            if (seam.ipStopLink)
                seam.ipStopLink(254, 1);
        }
        global_state = global_state == oms_kolm_velk_state_connected_no_IDB ? oms_kolm_velk_state_init
                                                                            : oms_kolm_velk_state_local;
    }
    else if (result == R12)
    {
        // The terminal state falls back to not connected: the link goes too, or no connect could follow.
        global_state = global_state == oms_kolm_velk_state_connected_local_IDB ? oms_kolm_velk_state_local
                                                                               : oms_kolm_velk_state_init;
        if (g_tcom_state == state_connected)
            TCOM_Disconnect(0);
        Report(kReadingIdb, 0);
    }
}

OMS_kolm_result_type ReadIntoNewIdb()
{
    std::unique_ptr<CDBH_IDB_Obj> fresh = std::make_unique<CDBH_IDB_Obj>();
    OMS_kolm_result_type result = TCOM_UseCompressedIDB();
    bool startFailed = false;
    DWORD size = 0;
    const bool compressed = Compressed();
    if (result != R2)
        result = TCOM_ReadIDBX_Init(size);
    // The compressed image is gathered whole before it is unpacked: it must fit the buffer.
    if (result == R0 && compressed && size > MAX_TOTAL_KOLM_DB_SIZE)
    {
        WriteLog(
            1, VELK_SOURCE_FILE, __LINE__,
            BuildString("IDB refused: the station announced %lu compressed bytes, more than an IDB holds",
                        static_cast<unsigned long>(size)));
        result = oms_kolm_result_illegal_value;
    }
    else if (result == R0)
    {
        fresh->DBH_PrepareWriteIDBX(size);
        DWORD received = 0;
        WORD length = kInstallSegmentLength;
        while (received < size && result == R0 && length != 0)
        {
            BYTE* data = nullptr;
            result = TCOM_XferPacketFromKolm(length, data);
            if (result == R0 && length != 0)
            {
                fresh->SetPacket(length, data, compressed);
                received += length;
                if (global_function == oms_kolm_operation_sub_read)
                    result = Report(kReadingIdb, static_cast<unsigned>(received * 50ull / size + 50));
                else if (global_function == operationReadAfterReset)
                    result = Report(kReceivingIdbData, static_cast<unsigned>(received * 40ull / size + 60));
                else
                    result = Report(kReadingIdb, static_cast<unsigned>(received * 100ull / size));
            }
        }
    }
    else
    {
        startFailed = true;
    }
    // A link that goes during the read's end leaves no connection to hold the new IDB on.
    if (g_tcom_state == state_connected && TCOM_ReadIDBX_End() == R24 && result == R0)
        result = R24;
    bool checked = false;
    if (result == R0)
    {
        result = fresh->DBH_WriteIDBX_Done();
        if (VELK_FAILED())
        {
            velk::RecoverInternalError();
            if (result == R0)
                result = oms_kolm_result_transfer_fault;
        }
        checked = true;
    }
    // An image that did not parse leaves no IDB to look into: its failure stands.
    if (checked && fresh->GetIDB_State() == CDBH_IDB_Obj::idle && fresh->GetImage() != nullptr)
        result = CheckRadioUnits(*fresh, result);
    if (result == R0)
    {
        delete global_IDB;
        global_IDB = fresh.release();
        global_state = oms_kolm_velk_state_connected;
        Report(kReadingIdb, 100);
        return R0;
    }
    if (fresh->GetIDB_State() == CDBH_IDB_Obj::write_Kolm)
        fresh->DBH_ProcedureAbort();
    fresh.reset();
    if (global_function != oms_kolm_operation_no)
        Report(kReadingIdb, 0);
    FallBackAfterRead(result, startFailed);
    return result;
}

// Sends the prepared image in segments; `percent` keeps the last reported percentage.
OMS_kolm_result_type SendSegments(DWORD size, const char* text, bool stopOnRelease,
                                  Kolm_InstallNotification notify, bool callerReconnects, unsigned& percent,
                                  OMS_kolm_result_type& answer)
{
    OMS_kolm_result_type result = R0;
    answer = R0;
    DWORD sent = 0;
    bool notified = false;
    const bool compressed = Compressed();
    while (size != 0 && result == R0 && answer == R0)
    {
        if (stopOnRelease && g_transferResult == R24)
            return R24;
        WORD length = kInstallSegmentLength;
        BYTE* data = nullptr;
        global_IDB->GetPacket(&length, &data, compressed);
        if (length == 0 || VELK_FAILED())
        {
            VELK_CHECK(length != 0);
            velk::RecoverInternalError();
            return R12;
        }
        result = TCOM_XferPacketToKolm(length, data);
        if (result != R0)
            break;
        if (!notified && notify && !callerReconnects && stopOnRelease)
        {
            notify(Connection().communicationMode ? 1 : 0);
            notified = true;
        }
        if (stopOnRelease && Connection().communicationMode)
            Sleep(kIpSegmentPauseMs);
        sent += length;
        percent = static_cast<unsigned>(sent * 50ull / size);
        answer = Report(text, percent);
        if (!stopOnRelease)
            result = answer;
        if (sent >= size)
            break;
    }
    return result;
}

OMS_kolm_result_type InstallWithReadBack(bool& written)
{
    TCOM_UseCompressedIDB();
    global_IDB->DBH_PrepareRead(Compressed());
    const DWORD size = global_IDB->GetTransferSize();
    OMS_kolm_result_type result = TCOM_WriteIDBX_Init(size);
    unsigned percent = 0;
    OMS_kolm_result_type answer = R0;
    if (result == R0)
        result = SendSegments(size, kInstallingIdb, false, nullptr, true, percent, answer);
    if (result == R0)
    {
        const OMS_kolm_result_type end = TCOM_WriteIDBX_End(1);
        if (end != R0)
        {
            global_IDB->DBH_ProcedureAbort();
            global_function = oms_kolm_operation_no;
            return end;
        }
        global_IDB->DBH_ReadIDBX_Done();
        written = true;
        global_function = oms_kolm_operation_sub_read;
        return Kolm_ReadIDB();
    }
    if (result == R2 && g_tcom_state == state_connected)
        TCOM_WriteIDBX_End(2);
    global_IDB->DBH_ProcedureAbort();
    if (global_function != oms_kolm_operation_no)
        Report(kInstallingIdb, 0);
    global_function = oms_kolm_operation_no;
    return result;
}

OMS_kolm_result_type CloseAfterReset(OMS_kolm_result_type result)
{
    TCOM_Disconnect(0);
    global_state = global_state == oms_kolm_velk_state_connected_no_IDB ? oms_kolm_velk_state_init
                                                                        : oms_kolm_velk_state_local;
    global_function = oms_kolm_operation_no;
    return result;
}

OMS_kolm_result_type Reconnect()
{
    ConnectionState& c = Connection();
    global_function = operationConnectAfterReset;
    const LinkSeam& seam = GetLinkSeam();
    const int velkType = seam.checkVelkType ? seam.checkVelkType() : 0;
    if (velkType == 0)
        return Kolm_Connect(c.linkParam1, 0, 0, 0, CString(), 0);
    if (velkType == 1)
        return Kolm_Connect(c.linkParam1, c.linkParam2, 0, 0, CString(), 1);
    if (!c.communicationMode)
        return R24;
    ConnectResultType connectResult = crNoError;
    RVELKIP_Connection record = c.ipConnection;
    record.unattended = true;
    const OMS_kolm_result_type result = Kolm_Connect(&record, connectResult, 1, 0);
    c.ipConnection.unattended = false;
    return result;
}

// The cabinet models whose transceivers carry a local/remote button of their own (Goba, Gupa, Hiva).
bool TransceiversHaveButtons()
{
    constexpr BYTE kButtonCabinets[] = {ctGoba, ctGupa, ctHiva};
    if (global_IDB->GetStructRev() >= oms_kolm_struct_rev_3_0)
    {
        OMS_kolm_cabinet_info_3_0_type info;
        global_IDB->GetCabinetInfo_3_0(0, &info);
        if (VELK_FAILED())
            velk::RecoverInternalError();
        return std::find(std::begin(kButtonCabinets), std::end(kButtonCabinets), info.cabinetType) !=
               std::end(kButtonCabinets);
    }
    // Older IDBs name the cabinet model only in the configuration name.
    OMS_kolm_IDB_config_type config;
    global_IDB->GetConfigIdElement(&config);
    if (VELK_FAILED())
        velk::RecoverInternalError();
    return std::strncmp(config.block, "Goba", 4) == 0;
}

// Every expected, then prepared transceiver in the first position of its cabinet gets its button set to
// local; the result is that of the last button written.
OMS_kolm_result_type SetTransceiverButtons()
{
    DBH_FuncIdList transceivers;
    DBH_FuncIdList prepared;
    global_IDB->GetExpectedFuncs(ftTRX, transceivers);
    global_IDB->GetPreparedFuncs(ftTRX, prepared);
    transceivers.Append(prepared);
    OMS_kolm_result_type result = R0;
    for (int i = 0; i < transceivers.GetSize(); ++i)
    {
        OMS_kolm_position_type position;
        global_IDB->GetPosition(transceivers[i].funcType, transceivers[i].instance, &position);
        if (!VELK_FAILED() && position.cabinetPosition == 0)
            result =
                global_IDB->DBH_SetLocalRemoteButton(transceivers[i].funcType, transceivers[i].instance, 0);
        if (VELK_FAILED())
        {
            velk::RecoverInternalError();
            return R12;
        }
    }
    return result;
}

OMS_kolm_result_type InstallWithReset(Kolm_InstallNotification notify, bool callerReconnects, bool& written)
{
    ConnectionState& c = Connection();
    // The IDB is outside data: one without its central unit has no button to set, and is refused on the
    // data-error road before a byte is sent, the link and the IDB as they were.
    const bool central = global_IDB->IsExpected_RU(ftDX, 0) != 0 || global_IDB->IsPrepared_RU(ftDX, 0) != 0;
    if (VELK_FAILED())
        velk::RecoverInternalError();
    OMS_kolm_result_type result = R12;
    if (!central)
    {
        VELK_DATA_ERROR(CDBH_IDB_Obj::DBH_UNIT_GATE_TEXT);
        velk::RecoverInternalError();
    }
    else
    {
        result = global_IDB->DBH_SetLocalRemoteButton(ftDX, 0, 0);
        if (VELK_FAILED())
            velk::RecoverInternalError();
    }
    if (result == R0 && TransceiversHaveButtons())
        result = SetTransceiverButtons();
    bool startFailed = false;
    unsigned percent = 0;
    OMS_kolm_result_type answer = R0;
    if (result == R0)
    {
        global_IDB->DBH_PrepareRead(Compressed());
        const DWORD size = global_IDB->GetTransferSize();
        result = TCOM_WriteIDBX_Init(size);
        if (result != R0)
            startFailed = true;
        else
            result = SendSegments(size, kSendingIdbData, true, notify, callerReconnects, percent, answer);
    }
    if (g_transferResult == R24)
        result = R24;
    if (result != R0 || answer != R0)
    {
        if (answer == R2 && g_tcom_state == state_connected)
            TCOM_WriteIDBX_End(2);
        global_IDB->DBH_ProcedureAbort();
        if (global_function != oms_kolm_operation_no)
            Report(kReadingIdb, 0);
        const bool connected = global_state == oms_kolm_velk_state_connected_no_IDB ||
                               global_state == oms_kolm_velk_state_connected_local_IDB ||
                               global_state == oms_kolm_velk_state_connected;
        if (result == oms_kolm_result_timeout && startFailed && connected)
            CloseAfterReset(result);
        global_function = oms_kolm_operation_no;
        return answer != R0 ? answer : result;
    }
    c.suppressDisconnect = 1;
    const OMS_kolm_result_type end = TCOM_WriteIDBX_End(1);
    if (callerReconnects)
    {
        // D: the caller reconnects and reads once the station is back.
        result = end;
        if (end == R0)
        {
            global_IDB->DBH_ReadIDBX_Done();
            written = true;
            result = TCOM_WaitDisconnect();
            answer = Report(kResettingAndReconnecting, percent);
            TCOM_WaitDisconnect();
            if (result == R24 && answer != R2)
            {
                result = R0;
                global_function = operationConnectAfterReset;
            }
        }
        c.suppressDisconnect = 0;
        if (result != R0)
            global_function = oms_kolm_operation_no;
        return result;
    }
    // C: the library waits for the reset, reconnects and reads.
    OMS_kolm_result_type waitResult = end;
    const LinkSeam& seam = GetLinkSeam();
    const int velkType = seam.checkVelkType ? seam.checkVelkType() : 0;
    if (end != R0 && velkType == 0)
    {
        global_function = oms_kolm_operation_no;
        c.suppressDisconnect = 0;
        return end;
    }
    if (end == R0)
    {
        global_IDB->DBH_ReadIDBX_Done();
        written = true;
        if (!c.communicationMode)
            waitResult = TCOM_WaitDisconnect();
        answer = Report(kResettingAndReconnecting, percent);
    }
    c.suppressDisconnect = 1;
    if (c.communicationMode)
    {
        Sleep(kIpResetPauseMs);
        TCOM_Disconnect(1);
        waitResult = R24;
        global_state = oms_kolm_velk_state_local;
    }
    else if (waitResult != R24)
    {
        return CloseAfterReset(waitResult);
    }
    if (answer == R2)
        return CloseAfterReset(R24);
    result = Reconnect();
    c.suppressDisconnect = 0;
    if (result != R0)
    {
        global_function = oms_kolm_operation_no;
        return result;
    }
    answer = Report(kResettingAndReconnecting, 60);
    if (answer != R0)
        return CloseAfterReset(answer);
    global_function = operationReadAfterReset;
    return Kolm_ReadIDB();
}

} // namespace

void SetAcceptedRadioUnitNames(const std::vector<std::string>& names)
{
    g_names = names;
    g_namesLoaded = true;
}

const std::vector<std::string>& AcceptedRadioUnitNames()
{
    LoadDefaultNames();
    return g_names;
}

bool IsAcceptedRadioUnitName(const std::string& name)
{
    LoadDefaultNames();
    if (std::find(g_names.begin(), g_names.end(), name) != g_names.end())
        return true;
    for (const char* word : velk::constants::kRadioFamilyWords)
        if (name == word)
            return true;
    // The RE-type table's last row is its fallback, no RE type.
    for (int index = 0; index + 1 < g_reTypeConvTableObj.GetSize(allRows); ++index)
        if (name == RE_TypeUnitName(g_reTypeConvTableObj.IndexToID(index)).GetString())
            return true;
    return false;
}

bool LoadAcceptedRadioUnitNames(const char* path)
{
    g_names.clear();
    g_namesLoaded = true;
    std::string bytes;
    if (velk::ReadRegularFile(path, velk::ReadBound(velk::ReadKind::DataList), bytes) !=
        velk::FileReadResult::Read)
    {
        WriteLog(
            1, VELK_SOURCE_FILE, __LINE__,
            BuildString("The radio-unit names file \"%s\" cannot be read: radio-unit names are not checked",
                        path));
        return false;
    }
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string name = Trimmed(line.c_str());
        if (!name.empty() && name[0] != '#')
            g_names.push_back(name);
    }
    return true;
}

} // namespace kolm

using kolm::Code;
using kolm::R0;
using kolm::R12;
using kolm::Signal;

OMS_kolm_struct_rev_type Kolm_GetKolm_SW_Revision()
{
    const kolm::ConnectionState& c = kolm::Connection();
    return DBH_GetKolm_SW_Revision(c.componentRevision, c.functionRevision);
}

OMS_kolm_result_type Kolm_ReadIDB()
{
    VELK_TRACE_FUNCTION("Kolm_ReadIDB()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__)
            .State("(global_state == oms_kolm_velk_state_connected_no_IDB) || (global_state == "
                   "oms_kolm_velk_state_connected_local_IDB)")
            .Idle(global_function == oms_kolm_operation_no ||
                      global_function == oms_kolm_operation_sub_read ||
                      global_function == operationReadAfterReset,
                  "(global_function == oms_kolm_operation_no) || (global_function == "
                  "oms_kolm_operation_sub_read) || (global_function == operationReadAfterReset)"),
        R12);
    if (global_function != operationReadAfterReset)
        kolm::Report(kolm::kReadingIdb, 0);
    if (global_function == oms_kolm_operation_no)
        global_function = oms_kolm_operation_read;
    OMS_kolm_result_type result = oms_kolm_result_incompatible_kolm;
    if (Kolm_GetKolm_SW_Revision() >= oms_kolm_struct_rev_3_0)
        result = kolm::ReadIntoNewIdb();
    global_function = oms_kolm_operation_no;
    kolm::g_transferResult = result;
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_InstallIDB(Kolm_InstallNotification notify, bool callerReconnects)
{
    VELK_TRACE_FUNCTION("Kolm_InstallIDB()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State("global_state == oms_kolm_velk_state_connected_local_IDB").Idle(),
        R12);
    kolm::Report(kolm::kInstallingIdb, 0);
    global_function = oms_kolm_operation_install;
    kolm::g_transferResult = oms_kolm_result_undefined;
    if (Kolm_GetKolm_SW_Revision() < oms_kolm_struct_rev_3_0)
    {
        kolm::g_transferResult = oms_kolm_result_incompatible_kolm;
        global_function = oms_kolm_operation_no;
        VELK_RETURN(oms_kolm_result_incompatible_kolm);
    }
    bool written = false;
    OMS_kolm_result_type result = Kolm_GetKolm_Capabilities(kcResetAfterInstall)
                                      ? kolm::InstallWithReset(notify, callerReconnects, written)
                                      : kolm::InstallWithReadBack(written);
    if (result != R0 && written)
        result = global_state == oms_kolm_velk_state_local ? static_cast<OMS_kolm_result_type>(29)
                                                           : oms_kolm_result_cancelled_by_kolm;
    kolm::g_transferResult = result;
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_ReadIDB_Element(ElementId id, IDB_Element& element)
{
    VELK_TRACE_FUNCTION("Kolm_ReadIDB_Element()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State("global_state == oms_kolm_velk_state_connected_local_IDB").Idle(),
        R12);
    VELK_RETURN(TCOM_ReadIDB_Element(id, element));
}

OMS_kolm_result_type TCOM_ReadIDBX_Init(DWORD& size)
{
    VELK_TRACE_FUNCTION("TCOM_ReadIDBX_Init()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(kolm::R24);
    std::vector<unsigned char> pdu = {Code(Signal::startIdbRead)};
    const OMS_kolm_result_type result = kolm::Exchange(pdu, R12);
    size = kolm::Replies().imageSize;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_XferPacketFromKolm(WORD& length, BYTE*& data)
{
    VELK_TRACE_FUNCTION("TCOM_XferPacketFromKolm()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(kolm::R24);
    kolm::Replies().segmentLength = 0;
    std::vector<unsigned char> pdu = {Code(Signal::nextIdbSegment)};
    const OMS_kolm_result_type result = kolm::Exchange(pdu, R12);
    length = kolm::Replies().segmentLength;
    data = kolm::Replies().segment;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_ReadIDBX_End()
{
    VELK_TRACE_FUNCTION("TCOM_ReadIDBX_End()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(kolm::R24);
    std::vector<unsigned char> pdu = {Code(Signal::endIdbRead)};
    VELK_RETURN(kolm::Exchange(pdu, R12));
}

OMS_kolm_result_type TCOM_WriteIDBX_Init(DWORD size)
{
    VELK_TRACE_FUNCTION("TCOM_WriteIDBX_Init()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(kolm::R24);
    std::vector<unsigned char> pdu = {Code(Signal::startIdbInstall), static_cast<unsigned char>(size >> 24),
                                      static_cast<unsigned char>(size >> 16),
                                      static_cast<unsigned char>(size >> 8),
                                      static_cast<unsigned char>(size)};
    VELK_RETURN(kolm::Exchange(pdu, R12));
}

OMS_kolm_result_type TCOM_XferPacketToKolm(WORD length, const BYTE* packet)
{
    VELK_TRACE_FUNCTION("TCOM_XferPacketToKolm()");
    if (!TCOM_LinkUp() ||
        !VELK_REQUIRE_TEXT(length + kolm::XFER_PACKET_DATA_POS <= TCOM_MAX_SEGMENT_LEN - 1,
                           "(length + XFER_PACKET_DATA_POS) <= TCOM_MAX_SEGMENT_LEN") ||
        !VELK_REQUIRE_TEXT(packet != nullptr, "packet != NULL"))
        VELK_FAILURE_RETURN(kolm::R24);
    std::vector<unsigned char> pdu = {Code(Signal::idbSegmentToStation),
                                      static_cast<unsigned char>(length >> 8),
                                      static_cast<unsigned char>(length)};
    pdu.insert(pdu.end(), packet, packet + length);
    VELK_RETURN(kolm::Exchange(pdu, R12));
}

OMS_kolm_result_type TCOM_WriteIDBX_End(BYTE flag)
{
    VELK_TRACE_FUNCTION("TCOM_WriteIDBX_End()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(kolm::R24);
    std::vector<unsigned char> pdu = {Code(Signal::endIdbInstall), flag};
    VELK_RETURN(kolm::Exchange(pdu, R12));
}

OMS_kolm_result_type TCOM_ReadIDB_Element(ElementId id, IDB_Element& element)
{
    VELK_TRACE_FUNCTION("TCOM_ReadIDB_Element()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(oms_kolm_result_undefined);
    std::vector<unsigned char> pdu = {Code(Signal::readOneElement),
                                      static_cast<unsigned char>(static_cast<int>(id) & 0xFF)};
    const OMS_kolm_result_type result = kolm::Exchange(pdu, oms_kolm_result_undefined);
    element = kolm::Replies().element;
    VELK_RETURN(result);
}

/*
 * Reads the logs of station units into one shared log file and opens that file when something was
 * read. Menu callbacks and the automation entries share one path: PrepareGetLog resets the state,
 * GetLog or ReadExtraLog writes headers and texts through g_log, and FinishGetLog closes the
 * request. All state is static, so requests must not overlap, and the part count has to be set
 * after PrepareGetLog because that call puts it back to 1. Units with lost segments or cancelled
 * reads are noted by name during the read and reported afterwards by HandleLogSegmentOmitted.
 * While m_silent is set, neither messages nor the editor appear.
 */
#include "velk/operation/display/display_kolm_log_operation.h"

#include "velk/operation/display/station_log_file.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/rus.h"
#include "velk/objects/units/tru.h"

#include "general/shared_constants.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/clock.h"
#include "platform/core/formatted_string.h"
#include "velk/resources/command_ids.h"

#include <algorithm>
#include <cstdarg>
#include <string>

using namespace velk::resources;

namespace
{

constexpr UINT kStationIdb = 16;
constexpr int kPopupEntry = 2;
constexpr int kAutomationOnly = 4;
constexpr int kDisplayPopup = 5;
constexpr int kRetryWaitMs = 100;

// Upper bound of the radio unit numbers that ReadExtraLog tries for a radio group: 0 to 5.
constexpr int kRadioUnits = 6;

constexpr const char* kDetailedSeparator = "\r\n**** Detailed log ****\r\n\r\n";
constexpr const char* kGeneralSeparator = "\r\n**** General log ****\r\n\r\n";
constexpr const char* kDetailedFailed = "\r\nERROR: Failed to read detailed log.\r\n\r\n";
constexpr const char* kUnableToRead = "Unable to read the log.";

// The file and progress dialog of the current request. It outlives the request, so its path can
// still be asked for after FinishGetLog.
CStationLogFile g_log;

CString Joined(const CArray<CString>& names)
{
    CString text;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        text += (i == 0 ? "" : ", ") + names[i];
    return text;
}

bool Holds(const CArray<CString>& names, const CString& name)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i] == name)
            return true;
    return false;
}

CString DisplayName(CBaseObject* object)
{
    CString name;
    object->GetName(name);
    return name;
}

// Without an IDB object the type is ctUnknown, and callers then take their branches for an
// ordinary cabinet. The error check's answer is dropped on purpose here: the type is returned as
// it was read.
CabinetType CabinetTypeOf(int cabinet)
{
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (idb == nullptr)
        return ctUnknown;
    const CabinetType type = idb->GetCurrentCabinetType(cabinet);
    (void)facade::NoErrorPending();
    return type;
}

// The unit's RU type code; false when the station library could not tell.
bool TypeCode(FuncType funcType, int instance, BYTE& code)
{
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr)
        return false;
    // Cleared before the call, so the caller's code is 0 rather than an old value if the call
    // writes nothing.
    code = 0;
    app->GetRU_Type8_0(funcType, instance, code);
    return facade::NoErrorPending();
}

// A missing station object or a pending error counts as no detailed logs, so ReadUnit then falls
// back to the general log alone instead of failing.
bool StationHasDetailedLogs()
{
    CKolm_Obj* const station = CKolm_Obj::Get();
    if (station == nullptr)
        return false;
    const bool has = station->GetKolm_Capabilities(kcDetailedLogs) != 0;
    return facade::NoErrorPending() && has;
}

CObjectManager* Objects()
{
    return CObjectManager::Get();
}

// The objects of the FuncTypes that the IDB expects, in FuncType order.
CArray<CBaseObject*> ExpectedUnits(std::initializer_list<FuncType> funcTypes)
{
    // The list stays empty when there is no object manager; callers then loop over nothing and
    // must guard their own division by the number of units.
    CArray<CBaseObject*> units;
    if (CObjectManager* const objects = Objects(); objects != nullptr)
        for (const FuncType funcType : funcTypes)
            objects->GetRU_Objs(funcType, units, 3);
    return units;
}

// The instance of the unit's first function of its own FuncType.
int FirstInstance(CRU_Obj* unit, FuncType funcType)
{
    CArray<FuncId, FuncId> functions;
    unit->GetFuncIdList(functions, funcType);
    // A unit without a function of this type gives instance 0, which can't be told apart from a
    // real first instance 0.
    return functions.GetSize() > 0 ? functions[0].instance : 0;
}

} // namespace

// Number of shares the progress bar is split into for the current request. PrepareGetLog sets it
// to 1, and the larger reads raise it once they know how many units or parts follow.
BYTE CDisplayKolm_LogOperation::m_parts = 1;
// Percentage at which the current share begins. With m_parts at 4 it moves 0, 25, 50, 75 as the
// parts are finished.
BYTE CDisplayKolm_LogOperation::m_progressBase = 0;
// True once a read has returned some text. Headers, separators and error lines don't count, so a
// file holding nothing else isn't opened in the editor.
bool CDisplayKolm_LogOperation::m_content = false;
bool CDisplayKolm_LogOperation::m_silent = false;
bool CDisplayKolm_LogOperation::m_success = false;
// Set by OperateKolm on a cancel to leave the loop over the units, since a break alone would end
// just the attempts for one unit.
bool CDisplayKolm_LogOperation::m_stop = false;
// Names of units whose read was cancelled. Each name added here is also passed to
// StoreLogReadStatus, and HandleLogSegmentOmitted relies on that when it compares the two lists.
CArray<CString> CDisplayKolm_LogOperation::m_cancelledUnits;

// ---- Registrations ----

void CDisplayKolm_LogOperation::InitOperations()
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::InitOperations()");
    struct Entry
    {
        // A pointer to the class's static accessor, so one loop can serve the tables of different
        // object classes.
        COperationTable& (*table)();
        UINT name;
        UINT footer;
        OperFunc callback;
        int itemType;
        int popupType;
        // The micro station entry has 0 here; the other entries use the station IDB value.
        UINT expectedMask;
    };
    const Entry entries[] = {
        {&CDXU_Obj::OperTable, ID_DISPLAY_LOG, ID_DISPLAY_LOG_FOOTER, &OperateMainUnit, kPopupEntry,
         kDisplayPopup, kStationIdb},
        {&CDUG_Obj::OperTable, ID_DISPLAY_LOG, ID_DISPLAY_LOG_FOOTER, &OperateMainUnit, kPopupEntry,
         kDisplayPopup, kStationIdb},
        {&CTRU_Obj::OperTable, ID_DISPLAY_LOG, ID_DISPLAY_LOG_FOOTER, &OperateTransceiver, kPopupEntry,
         kDisplayPopup, kStationIdb},
        {&CTCB_Obj::OperTable, ID_DISPLAY_LOG, ID_DISPLAY_LOG_FOOTER, &OperateTransceiver, kPopupEntry,
         kDisplayPopup, kStationIdb},
        {&CRUS_Obj::OperTable, ID_DISPLAY_LOG, ID_DISPLAY_LOG_FOOTER, &OperateTransceiver, kPopupEntry,
         kDisplayPopup, kStationIdb},
        {&CECU_Obj::OperTable, ID_DISPLAY_LOG, ID_DISPLAY_LOG_FOOTER, &OperateECU, kPopupEntry, kDisplayPopup,
         kStationIdb},
        {&CREG_Obj::OperTable, ID_DISPLAY_LOG, ID_DISPLAY_LOG_FOOTER, &OperateRadioGroup, kPopupEntry,
         kDisplayPopup, kStationIdb},
        {&CKolm_Obj::OperTable, ID_DISPLAY_LOG, ID_DISPLAY_LOG_FOOTER, &OperateKolm, kPopupEntry,
         kDisplayPopup, kStationIdb},
        {&CKolm_MicroObj::OperTable, ID_DISPLAY_LOG, ID_DISPLAY_LOG_FOOTER, &OperateKolm_Micro, kPopupEntry,
         kDisplayPopup, 0},
        {&CRUS_Obj::OperTable, ID_DISPLAY_POST_MORTEM_LOG, ID_DISPLAY_POST_MORTEM_LOG_FOOTER,
         &OperateTransceiver, kAutomationOnly, 0, kStationIdb},
        {&CREG_Obj::OperTable, ID_DISPLAY_POST_MORTEM_LOG, ID_DISPLAY_POST_MORTEM_LOG_FOOTER,
         &OperateRadioGroup, kAutomationOnly, 0, kStationIdb},
        {&CRUS_Obj::OperTable, ID_DISPLAY_RE_ADDITIONAL_LOG, ID_DISPLAY_RE_ADDITIONAL_LOG_FOOTER,
         &OperateTransceiver, kAutomationOnly, 0, kStationIdb},
        {&CREG_Obj::OperTable, ID_DISPLAY_RE_ADDITIONAL_LOG, ID_DISPLAY_RE_ADDITIONAL_LOG_FOOTER,
         &OperateRadioGroup, kAutomationOnly, 0, kStationIdb},
    };
    // All old entries go before the first new one is added, so calling InitOperations again
    // doesn't register an entry twice. CRUS_Obj and CREG_Obj appear several times in the list with
    // different command names, which is why the name is part of what is deleted.
    for (const Entry& entry : entries)
        entry.table().Delete(entry.name, entry.footer, entry.callback);
    for (const Entry& entry : entries)
        entry.table().Add({entry.name, entry.footer, entry.callback, kStationIdb, entry.expectedMask,
                           entry.itemType, entry.popupType});
    VELK_RETURN();
}

void CDisplayKolm_LogOperation::OperateMainUnit(CBaseObject* object)
{
    if (auto* const unit = dynamic_cast<CDXU_Obj*>(object); unit != nullptr)
        Operate(unit);
}

void CDisplayKolm_LogOperation::OperateTransceiver(CBaseObject* object)
{
    // This callback is registered for several classes, so the cast decides: an object that is no
    // CTRU_Obj is silently ignored. The same holds for the other three unit callbacks and their
    // classes.
    if (auto* const unit = dynamic_cast<CTRU_Obj*>(object); unit != nullptr)
        Operate(unit);
}

void CDisplayKolm_LogOperation::OperateECU(CBaseObject* object)
{
    if (auto* const unit = dynamic_cast<CECU_Obj*>(object); unit != nullptr)
        Operate(unit);
}

void CDisplayKolm_LogOperation::OperateRadioGroup(CBaseObject* object)
{
    if (auto* const unit = dynamic_cast<CREG_Obj*>(object); unit != nullptr)
        Operate(unit);
}

// ---- One unit ----

void CDisplayKolm_LogOperation::Operate(CDXU_Obj* unit)
{
    OperateUnit(unit);
}
void CDisplayKolm_LogOperation::Operate(CTRU_Obj* unit)
{
    OperateUnit(unit);
}
void CDisplayKolm_LogOperation::Operate(CECU_Obj* unit)
{
    OperateUnit(unit);
}
void CDisplayKolm_LogOperation::Operate(CREG_Obj* unit)
{
    OperateUnit(unit);
}

// Complete request for one unit: prepare the file, read, finish, then report. It is a template so
// that GetLog is picked by the unit's static type.
template <class Unit> void CDisplayKolm_LogOperation::OperateUnit(Unit* unit)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::Operate()");
    m_stop = false;
    // Cleared first so that a failed PrepareGetLog leaves the request marked as failed for
    // OperateWizard, which returns this flag.
    m_success = false;
    if (!PrepareGetLog(DisplayName(unit), true))
    {
        if (!m_silent)
            DisplayUserInfo("Couldn't create the log file.", MB_OK);
        VELK_RETURN();
    }
    const ServiceResult result = GetLog(unit, false);
    // The file is finished before any message is shown. A cancel brings up no message here, and a
    // lost segment gets the message with the unit names instead of the general one.
    FinishGetLog(result);
    if (result == srLogSegmentOmitted)
        HandleLogSegmentOmitted();
    else if (result != srOK && result != srCancel && !m_silent)
        DisplayUserInfo(kUnableToRead, MB_OK);
    // A read that failed for another reason than a cancel or a lost segment is no log.
    m_success = result == srOK || result == srCancel || result == srLogSegmentOmitted;
    VELK_RETURN();
}

ServiceResult CDisplayKolm_LogOperation::GetLog(CDXU_Obj* unit, bool partOfLargerRead)
{
    return ReadUnit(unit, partOfLargerRead);
}
ServiceResult CDisplayKolm_LogOperation::GetLog(CTRU_Obj* unit, bool partOfLargerRead)
{
    return ReadUnit(unit, partOfLargerRead);
}
ServiceResult CDisplayKolm_LogOperation::GetLog(CECU_Obj* unit, bool partOfLargerRead)
{
    return ReadUnit(unit, partOfLargerRead);
}
ServiceResult CDisplayKolm_LogOperation::GetLog(CREG_Obj* unit, bool partOfLargerRead)
{
    return ReadUnit(unit, partOfLargerRead);
}

// Reads one unit in one or more parts, and for each part writes a header, then the detailed log if
// there is one, then the general log. It expects a file opened by PrepareGetLog. Texts of finished
// parts stay in the file when a later part fails.
template <class Unit> ServiceResult CDisplayKolm_LogOperation::ReadUnit(Unit* unit, bool partOfLargerRead)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::GetLog()");
    const FuncType funcType = unit->GetFuncType();
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    const int index = unit->GetIndex();
    const CabinetType cabinetType = CabinetTypeOf(unit->GetCabinetNo());
    CString name = DisplayName(unit);
    // Radio units and radio groups are left out, so for them the area query is skipped and the
    // general log is read directly.
    const bool detail = funcType != ftRUS && funcType != ftREG && StationHasDetailedLogs();
    // Whether the Cancel button must stay usable during the general read. It must when other reads
    // follow, either further units of the caller or further parts of this unit.
    bool cancelKept = partOfLargerRead;
    // Handed to GetKolm_Log. The part's type code may change it below, and it drops to false after
    // a detailed read, so the general read of the same part goes without it.
    bool preparation = true;
    // Declared outside the loop, so the value carries over to later parts that read no detailed
    // log.
    ServiceResult detailedResult = srNotImplemented;
    ServiceResult result = srOK;
    int count = 1;
    bool multi = false;
    int partCounter = 0;

    if (cabinetType == ctHodu)
        name =
            funcType == ftDX ? CString("Kolm Hodu 0 DX") : velk::FormattedString("Kolm Hodu %d TRX", index);
    // Built from the unit's display name, before a transceiver's name is replaced by the
    // configured one below. The progress text and the header in the file can therefore show
    // different names.
    CString receiving = CStationLogFile::TextWith(IDS_RECEIVING_LOG, {name});
    if (CProgressDialog* const dialog = g_log.Dialog(); dialog != nullptr)
        dialog->SetValue(receiving);
    COperationManager::ShowFooterText(&receiving);

    CArray<FuncId, FuncId> transceivers;
    if (funcType == ftTRX)
    {
        name = CConfigObj::GetTRX_Name(cabinetType);
        if (cabinetType == ctHami)
        {
            // A transceiver in this cabinet type is read in two parts. The count is raised by one
            // rather than set, so shares already counted for other units by OperateKolm or
            // GetMicroLog are kept.
            ++m_parts;
            count = 2;
            cancelKept = true;
        }
    }
    else if (funcType == ftDX)
    {
        BYTE code = 0;
        // A type that cannot be read is no log: the error's result, not success.
        if (!TypeCode(ftDX, 0, code))
            VELK_RETURN(srError);
        if (code == 'E' || code == 'X')
        {
            // For these two type codes the main unit also delivers the logs of its transceivers,
            // one for every second TRX function. With four functions count is 4 / 2 + 1 = 3: the
            // main unit first, then the functions at list positions 0 and 2.
            unit->GetFuncIdList(transceivers, ftTRX);
            count = int(transceivers.GetSize()) / 2 + 1;
            m_parts = BYTE(count);
            cancelKept = true;
            multi = true;
        }
    }

    for (int i = 0; i < count; ++i)
    {
        FuncType partType = funcType;
        // Pass 0 reads the unit itself; in a multi read the later passes replace both type and
        // instance with those of a transceiver function.
        int instance = FirstInstance(unit, funcType);
        if (multi && i >= 1)
        {
            partType = ftTRX;
            // Pass 1 takes list position 0 and pass 2 takes position 2, which fits the step of two
            // used for count.
            instance = transceivers[2 * (i - 1)].instance;
        }
        BYTE code = 0;
        // The code is fetched anew for each part because a multi read changes from DX to TRX. A
        // failure ends the whole unit at once, without reading the remaining parts.
        if (!TypeCode(partType, instance, code))
            VELK_RETURN(srError);

        // The number under which the log is requested. It is the function instance except for
        // transceivers, where the branch below works it out from the pass.
        int argument = instance;
        CString header;
        // Name used in the lists of incomplete and cancelled units, as opposed to the longer
        // heading in the file.
        CString shortName = name;
        if (partType == ftDX)
        {
            preparation = code != 1 && code != 255;
            header = multi ? velk::FormattedString("\r\n%s (DX %d) log\r\n*****************\r\n\r\n",
                                                   name.GetString(), instance)
                     : cabinetType == ctHodu
                         ? velk::FormattedString("\r\n%s log\r\n*****************\r\n\r\n", name.GetString())
                         : velk::FormattedString("\r\n%s log\r\n**************\r\n\r\n", name.GetString());
        }
        else if (partType == ftRUS)
        {
            preparation = false;
            header = cabinetType == ctHodu
                         ? velk::FormattedString("\r\n%s log\r\n*****************\r\n\r\n", name.GetString())
                         : velk::FormattedString("\r\n%s log\r\n**************\r\n\r\n", name.GetString());
        }
        else if (partType == ftTRX)
        {
            // With this code the log is requested under number 0 whatever the pass, and
            // preparation keeps its current value.
            if (code == 2)
                argument = 0;
            else
            {
                if (code != 255)
                    preparation = true;
                // A multi read has the main unit in pass 0, so its transceivers start at pass 1:
                // passes 1 and 2 give 0 and 2. Without it, the two passes of a double transceiver
                // also give 0 and 2, but from i = 0 and 1.
                argument = multi ? 2 * i - 2 : 2 * i;
            }
            if (cabinetType == ctHodu)
                header = velk::FormattedString("\r\n%s log\r\n******************\r\n\r\n", name.GetString());
            else if (cabinetType == ctHami)
                header = velk::FormattedString("\r\n%s %d (TRX %d) log\r\n*****************\r\n\r\n",
                                               name.GetString(), index, partCounter + 4 * index);
            else if (multi)
                header = velk::FormattedString("\r\n%s (TRX %d) log\r\n*****************\r\n\r\n",
                                               name.GetString(), argument);
            else
                header =
                    velk::FormattedString("\r\n%s %d log\r\n**********\r\n\r\n", name.GetString(), index);
            if (int(cabinetType) != 41 && !multi)
                shortName = velk::FormattedString("%s %d", name.GetString(), index);
            // Moves on after the header is built, so the first pass is numbered with 0 added and
            // the second with 2.
            partCounter += 2;
        }
        else
            header = cabinetType == ctHodu
                         ? velk::FormattedString("\r\n%s log\r\n*****************\r\n\r\n", name.GetString())
                         : velk::FormattedString("\r\n%s log\r\n**************\r\n\r\n", name.GetString());

        bool hasDetailed = false;
        bool skip = false;
        if (detail && partType != ftREG)
        {
            int areas = 0;
            result = unit->GetKolm_LogAreas(argument, areas, &ProgressRpt);
            (void)facade::NoErrorPending();
            // Bit value 2 in the answer says that a detailed area exists. Without the bit the part
            // goes on as a plain general read.
            hasDetailed = (areas & 2) != 0;
            // A cancel during the area query leaves this part out entirely: no header is written
            // and no name is stored. Without a detailed area the same cancel is caught by the
            // result test before the general read.
            if (hasDetailed && result == srCancel)
                skip = true;
            else if (hasDetailed)
            {
                CString text;
                detailedResult =
                    unit->GetKolm_Log(argument, text, &ProgressRpt, LogAreaType(1), preparation, partType);
                (void)facade::NoErrorPending();
                preparation = false;
                if (detailedResult == srLogSegmentOmitted || detailedResult == srCancel)
                    StoreLogReadStatus(shortName);
                // The name goes into both lists, here and at the general read.
                // HandleLogSegmentOmitted tells cancelled units from units with lost segments by
                // this.
                if (detailedResult == srCancel)
                    m_cancelledUnits.Add(shortName);
                g_log.Write(header);
                // Emptied after writing, so that the general log, which writes the same variable,
                // follows under its separator without a second heading.
                header.Empty();
                // This result puts an error line in the file in place of the text. Other failures
                // write whatever text arrived, which may be incomplete.
                if (detailedResult == srNotImplemented)
                    g_log.Write(kDetailedFailed);
                else
                {
                    g_log.Write(kDetailedSeparator);
                    g_log.Write(text);
                    m_content = m_content || !text.IsEmpty();
                }
            }
        }
        // After a cancel in the area query or the detailed read, the general log isn't requested,
        // so one click on Cancel doesn't have to be repeated for the second log.
        if (!skip && result != srCancel && detailedResult != srCancel)
        {
            // This is then the unit's one read with nothing after it, so the dialog's Cancel
            // button is switched off before it starts.
            if (!hasDetailed && !cancelKept)
                if (CProgressDialog* const dialog = g_log.Dialog(); dialog != nullptr)
                    dialog->DisableCancel();
            CString text;
            result = unit->GetKolm_Log(argument, text, &ProgressRpt, LogAreaType(0), preparation, partType);
            (void)facade::NoErrorPending();
            // A lost segment already noted for the detailed log isn't noted again for the general
            // one; otherwise the unit could be listed twice.
            if ((result == srLogSegmentOmitted && detailedResult != srLogSegmentOmitted) ||
                result == srCancel)
                StoreLogReadStatus(shortName);
            if (result == srCancel)
                m_cancelledUnits.Add(shortName);
            g_log.Write(header);
            if (hasDetailed)
                g_log.Write(kGeneralSeparator);
            g_log.Write(text);
            m_content = m_content || !text.IsEmpty();
        }
        // Applies to units read in several parts; for a single part the callers move the base.
        // With three parts the step is 100 / 3 = 33, so the parts start at 0, 33 and 66.
        if (count > 1)
            m_progressBase = BYTE(m_progressBase + 100 / std::max<int>(m_parts, 1));
    }
    // A cancel in either log wins over the other result, so callers can stop. Otherwise the result
    // is that of the last general read; a failed detailed read shows up in the file and not here.
    VELK_RETURN(result == srCancel || detailedResult == srCancel ? srCancel : result);
}

// ---- The whole station ----

void CDisplayKolm_LogOperation::OperateKolm(CBaseObject* station)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::OperateKolm()");
    m_stop = false;
    CString failures;
    if (station == nullptr)
        Tell("Unable to display the log file.", MB_OK);
    else if (PrepareGetLog("Kolm", true))
    {
        const CArray<CBaseObject*> units = ExpectedUnits({ftDX, ftTRX, ftECU, ftRUS});
        // Must come after PrepareGetLog, which resets the count to 1. The lower bound of 1 keeps
        // an empty station from leaving a count of zero.
        m_parts = BYTE(std::max<INT_PTR>(units.GetSize(), 1));
        ServiceResult result = srOK;
        for (INT_PTR u = 0; u < units.GetSize() && !m_stop; ++u)
        {
            // Objects that are no RU are passed over without moving the progress base.
            auto* const unit = dynamic_cast<CRU_Obj*>(units[u]);
            if (unit == nullptr)
                continue;
            const FuncType funcType = unit->GetFuncType();
            (void)facade::NoErrorPending();
            const CabinetType cabinetType = CabinetTypeOf(unit->GetCabinetNo());
            const bool hodu = cabinetType == ctHodu;
            const CString mainName = hodu ? CString("Kolm Hodu") : CConfigObj::GetDX_Name(cabinetType);
            const CString trxName = hodu ? CString("Kolm Hodu") : CConfigObj::GetTRX_Name(cabinetType);
            const int index = unit->GetIndex();
            CString line;
            // Each unit gets at most two attempts. Success or a lost segment ends them, since a
            // lost segment still gave a usable log and is reported at the end by name.
            for (int attempt = 1; attempt <= 2; ++attempt)
            {
                if (funcType == ftDX && dynamic_cast<CDXU_Obj*>(unit) != nullptr)
                {
                    line = velk::FormattedString("%s-%d\r\n", mainName.GetString(), index);
                    // Passing true keeps the Cancel button active, because more units may follow.
                    result = GetLog(dynamic_cast<CDXU_Obj*>(unit), true);
                }
                else if ((funcType == ftTRX || funcType == ftRUS) && dynamic_cast<CTRU_Obj*>(unit) != nullptr)
                {
                    line = velk::FormattedString("%s-%d\r\n", trxName.GetString(), index);
                    result = GetLog(dynamic_cast<CTRU_Obj*>(unit), true);
                }
                else if (funcType == ftECU && dynamic_cast<CECU_Obj*>(unit) != nullptr)
                {
                    line = velk::FormattedString("ECU-%d\r\n", index);
                    result = GetLog(dynamic_cast<CECU_Obj*>(unit), true);
                }
                else if (funcType == ftREG && dynamic_cast<CREG_Obj*>(unit) != nullptr)
                {
                    line = velk::FormattedString("%s-%d\r\n", trxName.GetString(), index);
                    result = GetLog(dynamic_cast<CREG_Obj*>(unit), true);
                }
                else
                {
                    // Nothing to read: one line in the list, and no second attempt.
                    line = "Unknown error";
                    result = srError;
                    failures += line;
                    break;
                }
                if (result == srOK || result == srLogSegmentOmitted)
                    break;
                if (result == srCancel)
                {
                    // Stops the outer loop too. The cancelled unit isn't added to failures, as
                    // HandleLogSegmentOmitted names it.
                    m_stop = true;
                    break;
                }
                // A unit is listed as failed after its second failed attempt. After the first one
                // there is a pause of 100 ms, during which timers are still dispatched.
                if (attempt == 2)
                    failures += line;
                else
                    velk::WaitDispatchingTimers(kRetryWaitMs);
            }
            m_progressBase = BYTE(m_progressBase + 100 / std::max<int>(m_parts, 1));
        }
        FinishGetLog(result);
    }
    if (!failures.IsEmpty())
        Tell("Could not read logs for:\r\n" + failures, MB_ICONEXCLAMATION);
    // Called whatever the outcome. With nothing incomplete it shows no message, and it empties the
    // list of cancelled units for the next request.
    HandleLogSegmentOmitted();
    VELK_RETURN();
}

// ---- A micro station ----

ServiceResult CDisplayKolm_LogOperation::GetMicroLog(CKolm_MicroObj* micro, CString& failures)
{
    // The station's units are narrowed down to those whose cabinet number equals the micro
    // station's index. The pointer micro must not be null; both callers check it.
    const CArray<CBaseObject*> all = ExpectedUnits({ftDX, ftTRX});
    CArray<CRU_Obj*> units;
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
        if (auto* const unit = dynamic_cast<CRU_Obj*>(all[i]);
            unit != nullptr && unit->GetCabinetNo() == micro->GetIndex())
            units.Add(unit);
    // Depends on PrepareGetLog having run in the caller, as that would otherwise overwrite the
    // count.
    m_parts = BYTE(std::max<INT_PTR>(units.GetSize(), 1));
    ServiceResult result = srOK;
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
    {
        CRU_Obj* const unit = units[i];
        CString line;
        if (auto* const main = dynamic_cast<CDXU_Obj*>(unit); main != nullptr)
        {
            result = GetLog(main, false);
            line = velk::FormattedString("DXB-%d:\r\n ", unit->GetIndex());
        }
        else if (auto* const transceiver = dynamic_cast<CTRU_Obj*>(unit); transceiver != nullptr)
        {
            result = GetLog(transceiver, false);
            line = velk::FormattedString("TRU-%d:\r\n ", unit->GetIndex());
        }
        else
            continue;
        // A cancel leaves the remaining units unread and returns at once, without a line in
        // failures.
        if (result == srCancel)
            break;
        // Anything but success is listed, a lost segment included. Units are read once here, with
        // no second attempt as in OperateKolm.
        if (result != srOK)
            failures += line;
        m_progressBase = BYTE(m_progressBase + 100 / std::max<int>(m_parts, 1));
    }
    return result;
}

void CDisplayKolm_LogOperation::OperateKolm_Micro(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::OperateKolm_Micro()");
    m_stop = false;
    auto* const micro = dynamic_cast<CKolm_MicroObj*>(object);
    CString failures;
    if (micro == nullptr)
        Tell(kUnableToRead, MB_OK);
    else
    {
        const CString name = int(CabinetTypeOf(0)) == 41 ? DisplayName(micro) : CString("Kolm");
        if (PrepareGetLog(name, true))
        {
            const ServiceResult result = GetMicroLog(micro, failures);
            FinishGetLog(result);
            // The units with lost segments are also in failures, so the list of names is shown
            // instead of the failure message, not in addition to it.
            if (result == srLogSegmentOmitted)
            {
                HandleLogSegmentOmitted();
                VELK_RETURN();
            }
        }
    }
    if (!failures.IsEmpty())
        Tell("Could not read logs for:\r\n" + failures, MB_ICONEXCLAMATION);
    VELK_RETURN();
}

void CDisplayKolm_LogOperation::OperateMicro(CKolm_MicroObj* micro)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::OperateMicro()");
    // Cleared before the null check, so a missing micro station is reported as a failure to
    // OperateWizard.
    m_success = false;
    if (micro == nullptr)
        VELK_RETURN();
    const CString name = int(CabinetTypeOf(0)) == 41 ? DisplayName(micro) : CString("Kolm");
    if (!PrepareGetLog(name, true))
    {
        if (!m_silent)
            DisplayUserInfo("Couldn't create the log file.", MB_OK);
        VELK_RETURN();
    }
    CString failures;
    const ServiceResult result = GetMicroLog(micro, failures);
    if (!failures.IsEmpty())
        Tell("Could not read logs for:\r\n" + failures, MB_ICONEXCLAMATION);
    FinishGetLog(result);
    // A cancel also goes through here, which names the units concerned and empties the list of
    // cancelled units.
    if (result == srLogSegmentOmitted || result == srCancel)
        HandleLogSegmentOmitted();
    else if (result != srOK && !m_silent)
        DisplayUserInfo(kUnableToRead, MB_OK);
    m_success = result == srOK || result == srCancel || result == srLogSegmentOmitted;
    VELK_RETURN();
}

// ---- Automation ----

bool CDisplayKolm_LogOperation::OperateWizard(CBaseObject* object, CString& path)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::OperateWizard()");
    // Without a user interface no message box may wait for an answer. The flag is put back to
    // false before returning, so later menu requests show their messages again.
    m_silent = g_visualMode == 0;
    m_success = false;
    // The first class that fits is used. For an object of none of these classes nothing is read
    // and the result is false.
    if (auto* const micro = dynamic_cast<CKolm_MicroObj*>(object); micro != nullptr)
        OperateMicro(micro);
    else if (auto* const main = dynamic_cast<CDXU_Obj*>(object); main != nullptr)
        Operate(main);
    else if (auto* const transceiver = dynamic_cast<CTRU_Obj*>(object); transceiver != nullptr)
        Operate(transceiver);
    else if (auto* const ecu = dynamic_cast<CECU_Obj*>(object); ecu != nullptr)
        Operate(ecu);
    else if (auto* const group = dynamic_cast<CREG_Obj*>(object); group != nullptr)
        Operate(group);
    // Set on failure as well, when it may still be the path of an earlier request, so the return
    // value has to be checked before the path is used.
    path = g_log.Path();
    m_silent = false;
    VELK_RETURN(m_success);
}

bool CDisplayKolm_LogOperation::OperatePostMortemLog(CBaseObject* unit, CString& path)
{
    return ReadExtraLog(unit, path, true);
}

bool CDisplayKolm_LogOperation::OperateREAdditionalLog(CBaseObject* unit, CString& path)
{
    return ReadExtraLog(unit, path, false);
}

// Shared body of the post-mortem and additional logs. A radio group is read radio unit by radio
// unit into one text, a radio unit by its own instance; for other units just the header is
// written.
bool CDisplayKolm_LogOperation::ReadExtraLog(CBaseObject* object, CString& path, bool postMortem)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::ReadExtraLog()");
    if (g_visualMode == 0)
        m_silent = true;
    m_success = true;
    auto* const unit = dynamic_cast<CRU_Obj*>(object);
    if (unit == nullptr)
    {
        // Each way out of this method puts the flag back, as it would otherwise silence later
        // requests from the menu.
        m_silent = false;
        VELK_RETURN(false);
    }
    const CString displayName = DisplayName(unit);
    if (!PrepareGetLog(displayName + (postMortem ? " Post Mortem" : " RE  Additional"), true))
    {
        m_success = false;
        m_silent = false;
        VELK_RETURN(false);
    }
    const FuncType funcType = unit->GetFuncType();
    (void)facade::NoErrorPending();
    const int instance = FirstInstance(unit, funcType);
    const CString header = velk::FormattedString("\r\n%s log\r\n*********\r\n\r\n", displayName.GetString());
    // Picks the station call for the kind of log, so that the loop over a group and the single
    // read below share the same handling.
    auto read = [postMortem](CRU_Obj* radio, int index, CString& text)
    {
        const ServiceResult r = postMortem ? radio->GetPostMortemLog(index, text, ftRUS, &ProgressRpt)
                                           : radio->GetREAdditionalLog(index, text, ftRUS, &ProgressRpt);
        (void)facade::NoErrorPending();
        return r;
    };
    ServiceResult result = srOK;
    CString text;
    if (funcType == ftREG)
    {
        CObjectManager* const objects = Objects();
        CConfigObj* const config = objects != nullptr ? objects->GetConfigObj() : nullptr;
        // The group's members are found by asking for the group index of each radio unit number
        // and comparing it with this group's instance. A config object exists only if objects
        // does, so objects can be used inside the loop without a check.
        for (int re = 0; re < kRadioUnits && config != nullptr; ++re)
        {
            const int group = config->GetREGIndex(BYTE(re));
            (void)facade::NoErrorPending();
            CRUS_Obj* const radio = group == instance ? objects->GetRUS_Obj(re) : nullptr;
            if (radio == nullptr)
                continue;
            text += velk::FormattedString("\r\nRE %d\r\n----\r\n\r\n", re);
            // After the first failure the remaining members get their heading but are not read,
            // and the failed result is kept for the message below.
            if (result != srOK)
                continue;
            CString part;
            result = read(radio, re, part);
            // What the radio unit gave before a failure stays in the file with the failure's line.
            text += part;
        }
        if (result == srLogSegmentOmitted)
            StoreLogReadStatus(displayName);
    }
    else if (funcType == ftRUS && displayName.Find(velk::constants::kRadioGroupTypeWord) < 0)
    {
        result = read(unit, instance, text);
        if (result == srLogSegmentOmitted)
            StoreLogReadStatus(displayName);
    }
    g_log.Write(header);
    g_log.Write(text);
    m_content = m_content || !text.IsEmpty();
    if (result != srOK && result != srCancel)
    {
        // The failure line stands on a line of its own after what was read.
        if (m_silent)
            g_log.Write(CString(text.IsEmpty() || text.Right(1) == "\n" ? "" : "\r\n") + kUnableToRead +
                        "\r\n");
        else
            DisplayUserInfo(kUnableToRead, MB_OK);
    }
    // Comes after the failure line, which still has to be written to the open file.
    FinishGetLog(result);
    path = g_log.Path();
    m_silent = false;
    VELK_RETURN(m_success);
}

// ---- The common steps ----

bool CDisplayKolm_LogOperation::PrepareGetLog(const CString& name, bool cancelEnabled)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::PrepareGetLog()");
    m_content = false;
    if (!g_log.Prepare(name, cancelEnabled))
        VELK_RETURN(false);
    // Reset once the file is ready. Callers that read several units set their own count after
    // this.
    m_parts = 1;
    m_progressBase = 0;
    VELK_RETURN(true);
}

ProgressRptResponse CDisplayKolm_LogOperation::ProgressRpt(BYTE percent, CString& text)
{
    // Callback for the station reads. The percentage is that of the current read alone; the part
    // count and base go along so it can be placed within the whole request.
    return g_log.Progress(percent, text, m_parts, m_progressBase);
}

void CDisplayKolm_LogOperation::FinishGetLog(ServiceResult result)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::FinishGetLog()");
    // Finished first, so the editor is started on a file the request no longer writes to.
    g_log.Finish(result);
    if (m_content)
        StartEditor();
    VELK_RETURN();
}

void CDisplayKolm_LogOperation::StartEditor()
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::StartEditor()");
    // Automation callers take the path instead, so no program is started for them.
    if (m_silent)
        VELK_RETURN();
    OpenWrittenFile(g_log.Path());
    VELK_RETURN();
}

void CDisplayKolm_LogOperation::HandleLogSegmentOmitted()
{
    VELK_TRACE_FUNCTION("CDisplayKolm_LogOperation::HandleLogSegmentOmitted()");
    if (!m_silent)
    {
        CArray<CString> incomplete;
        GetLogReadStatus(incomplete);
        CString text;
        // Cancelled names are in both lists, so equal sizes mean that no unit lost a segment. With
        // A and B incomplete and B cancelled the sizes are 2 and 1: the message then names A under
        // the transmission error and B under the cancel.
        if (incomplete.GetSize() == m_cancelledUnits.GetSize())
        {
            if (incomplete.GetSize() > 0)
                text =
                    "Log read cancelled.\r\nInformation is missing in the log for:\r\n" + Joined(incomplete);
        }
        else if (incomplete.GetSize() > 0)
        {
            CArray<CString> lost;
            for (INT_PTR i = 0; i < incomplete.GetSize(); ++i)
                if (!Holds(m_cancelledUnits, incomplete[i]))
                    lost.Add(incomplete[i]);
            text = "Transmission error.\r\nInformation is missing in the log for:\r\n" + Joined(lost);
            text += incomplete.GetSize() == 1 ? "\r\nPlease read the log for this RU again.\r\n"
                                              : "\r\nPlease read the log for these RUs again.\r\n";
            if (m_cancelledUnits.GetSize() > 0)
                text += "Log reading cancelled.\r\nInformation is missing in the log for:\r\n" +
                        Joined(m_cancelledUnits);
        }
        if (!text.IsEmpty())
            DisplayUserInfo(text.GetString(), MB_ICONEXCLAMATION);
    }
    // Emptied in silent mode too, so that names from this request don't turn up in the next one's
    // message.
    m_cancelledUnits.RemoveAll();
    VELK_RETURN();
}

const CString& CDisplayKolm_LogOperation::GetLogPath()
{
    return g_log.Path();
}

void CDisplayKolm_LogOperation::Tell(const CString& text, UINT icon)
{
    if (!m_silent)
        DisplayUserInfo(text.GetString(), icon);
}

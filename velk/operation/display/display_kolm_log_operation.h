// Display Log: the logs that the station's units keep (main unit, transceivers and radio units, ECU,
// radio groups, the units of a micro station, the whole station) read over the Quil link into one
// text file per request in the data-files folder, and that file opened in the program the desktop
// gives text files. A newer station keeps a detailed log beside the general one; both go into the
// file under their separators. The automation interface reads the same logs silently, and the
// post-mortem and additional logs of a radio unit or radio group, and gets the file's path.
//
// One request runs at a time: the state is the class's, from PrepareGetLog to FinishGetLog.
#pragma once

#include "general/general.h"

class CBaseObject;
class CDXU_Obj;
class CECU_Obj;
class CKolm_MicroObj;
class CREG_Obj;
class CTRU_Obj;

class CDisplayKolm_LogOperation
{
public:
    // "Display &Log" on the units, the station and the micro stations, and the automation entries of
    // the post-mortem and additional logs, removed first and added again.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }

    // One unit's logs.
    static void Operate(CDXU_Obj* unit);
    static void Operate(CTRU_Obj* unit);
    static void Operate(CECU_Obj* unit);
    static void Operate(CREG_Obj* unit);
    // The menu entries' callbacks, one per unit class.
    static void OperateMainUnit(CBaseObject* object);
    static void OperateTransceiver(CBaseObject* object);
    static void OperateECU(CBaseObject* object);
    static void OperateRadioGroup(CBaseObject* object);
    // Every expected main unit, transceiver, ECU and radio unit of the station into one file "Kolm".
    static void OperateKolm(CBaseObject* station);
    // The main units and transceivers of one micro-station cabinet.
    static void OperateKolm_Micro(CBaseObject* micro);
    // The micro station's read for the automation interface: the result flag as a unit read sets it.
    static void OperateMicro(CKolm_MicroObj* micro);

    // The automation entries: silent without a user interface; the log file's path out; true when the
    // file was made and the logs read (a cancel or an omitted segment counts as read).
    static bool OperateWizard(CBaseObject* object, CString& path);
    static bool OperatePostMortemLog(CBaseObject* unit, CString& path);
    static bool OperateREAdditionalLog(CBaseObject* unit, CString& path);

    // The common steps.
    static bool PrepareGetLog(const CString& name, bool cancelEnabled);
    // One unit's logs into the open file, alone or as part of a larger read; the result of its last
    // read (2 when one was cancelled; 25 when its type cannot be read).
    static ServiceResult GetLog(CDXU_Obj* unit, bool partOfLargerRead);
    static ServiceResult GetLog(CTRU_Obj* unit, bool partOfLargerRead);
    static ServiceResult GetLog(CECU_Obj* unit, bool partOfLargerRead);
    static ServiceResult GetLog(CREG_Obj* unit, bool partOfLargerRead);
    static void FinishGetLog(ServiceResult result);
    // Names the units whose log is incomplete (cancelled, or a segment lost on the link).
    static void HandleLogSegmentOmitted();
    static ProgressRptResponse ProgressRpt(BYTE percent, CString& text);
    static void StartEditor();

    // The file of the current or last request.
    static const CString& GetLogPath();
    static bool IsSilent() { return m_silent; }
    static void SetSilent(bool silent) { m_silent = silent; }

private:
    template <class Unit> static void OperateUnit(Unit* unit);
    template <class Unit> static ServiceResult ReadUnit(Unit* unit, bool partOfLargerRead);
    // The micro station's units in turn; their lines in `failures` when a read failed.
    static ServiceResult GetMicroLog(CKolm_MicroObj* micro, CString& failures);
    static bool ReadExtraLog(CBaseObject* unit, CString& path, bool postMortem);
    static void Tell(const CString& text, UINT icon);

    static BYTE m_parts;
    static BYTE m_progressBase;
    static bool m_content;
    static bool m_silent;
    static bool m_success;
    static bool m_stop;
    static CArray<CString> m_cancelledUnits;
};

// Install IDB: the IDB the terminal holds sent to the connected station. Every check that can spare
// the station a bad configuration runs first (revisions, splitters, the transmission under a remote
// terminal, the IDB's consistency, the detected hardware, the software capabilities, the TMA supply
// voltage) and goes into one question; after the install the links are brought back, the antenna line
// devices checked and the outcome reported.
#pragma once

#include "velk/operation/idb/idb_station_checks.h"
#include "velk/operation/operation_instance.h"

class CBaseObject;
class CIDB_Obj;
class CProgressDialog;
class CVelk_Obj;

class CInstallIDB_Operation : public COperationInstance<CInstallIDB_Operation, NoProgressDialog::kFault>
{
public:
    // The "Install IDB" entry of the IDB object; also hands the IDB object the progress dialog's answer.
    static void InitOperations(int unused);
    static void Operate(CBaseObject* object);
    // Called by the station library during the install: takes the Quil link down.
    static void DisconnectQuil(int value);
    // The transmission check of a remote terminal: true to go on.
    static bool CheckTransmissionChange(StructRev basRev, StructRev structRev);
    // What the antenna line devices of the IDB and those connected to the station disagree on: the text
    // shown, empty when they agree.
    static CString CompareALDs(const Kolm_ALD_DependencyWay& ours, const Kolm_ALD_DependencyWay& connected);

    CInstallIDB_Operation();

private:
    void Run(CIDB_Obj* idb);
    // The hardware comparison with its own progress dialog; `cancelEnabled` false disables Cancel.
    ServiceResult CompareHardware(int mode, bool cancelEnabled, CString& details, CString& text);
    void AppendTmaNote(CIDB_Obj* idb, StructRev structRev, CString& text);
    ServiceResult InstallFastPath(CIDB_Obj* idb, CVelk_Obj* terminal);
    void CheckALD();
    void CloseProgress();

    static CIDB_Obj* m_pIDB_Obj;
};

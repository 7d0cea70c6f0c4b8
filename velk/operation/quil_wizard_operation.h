// The Quil wizard session: a wizard program driving the terminal through the automation interface
// opens a session naming a zip archive, sends Quil commands one by one and ends the session.
// Everything sent and everything the station answers goes, line by line with its time, into a
// session log; at the end the log enters the archive as "log.txt", encrypted with the archive
// password of the installation.
//
// The Quil link client may call the text and end callbacks on its own thread: they are handed to
// the user-interface thread, which alone touches the session and its log.
#pragma once

#include "velk/automation/automation_blocks.h"
#include "velk/facade/quil_app.h"
#include "velk/operation/operation_instance.h"

#include "general/general.h"
#include "general/zlib_manager.h"

#include <memory>

class CBaseObject;
class CFile;
class CQuil_App;

class CQuil_wizard_operation : public COperationInstance<CQuil_wizard_operation>
{
public:
    static constexpr const char* kSentMarker = "--> ";
    static constexpr const char* kReceivedMarker = "  <--";
    static constexpr const char* kEntryName = "log.txt";

    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    // The hidden entry's callback: the work is the automation form's.
    static void Operate(CBaseObject* object);
    // 0 start (text: the archive's path), 1 send (text: the command, number: its time-out in ms),
    // 2 end; another code sets "Unknown operation".
    static bool Operate(CBaseObject* terminal, automation::QuilWizardParameters& parameters);

    // The Quil link's text callback: the station's text, logged as received while a session runs.
    static void Quil_Log(CString text);
    // The Quil link's end callback: the link went down under the session.
    static void DisconnectedReport(int reason);
    // One line of the session log; false only when the write failed (the file-error box shown).
    bool Internal_Quil_Log(const CString& text, const char* marker);

    CQuil_wizard_operation();
    // Ends the session: the log into the archive, the archive closed, the log deleted.
    ~CQuil_wizard_operation();

private:
    // Opens the archive and the session log and starts the Quil link's session; false, with nothing
    // left open, when one of them fails. `error` names a missing archive password.
    bool Start(const CString& archivePath, CString& error);
    // Writes the station texts that arrived from another thread (user-interface thread).
    static void TakeHandedTexts();

    CString m_archivePath;
    CString m_logPath;
    CZlib_Manager m_zip;
    CQuil_App* m_pQuilApp = nullptr;

    static CFile* m_pLogFile;
};

/*
 * Loads an IDB file into the terminal's IDB object and writes that IDB back to a file, with a file
 * dialog, a progress display and a text for a failure. The static entry points check the object's
 * type, turn away a second run and put a short-lived operation object on the stack. Open and
 * SaveAs(bool) settle the path, hand the work to CIDB_Obj and turn its result code into a message.
 * g_visualMode and the production setting together decide whether a dialog is shown and whether
 * text files are allowed. The managers are refreshed once the operation object is gone, whatever
 * the outcome.
 */
#include "velk/operation/idb/open_save_operations.h"
#include "platform/core/file.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/station/temp_idb.h"
#include "velk/operation/idb/idb_station_checks.h"
#include "velk/operation/idb/open_save_dialogs.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "common/registry_helpers.h"
#include "general/user_info.h"
#include "platform/ui/wnd.h"
#include "velk/resources/command_ids.h"

#include <cstdio>
#include <utility>

using namespace velk::resources;

namespace
{

// Each state is one bit: Init 1, Local IDB 2, Connected (No IDB) 4, Connected (Local IDB) 8,
// Connected 16. Open is 1 + 2 + 4 + 8 = 15 and save is 2 + 8 + 16 = 26, so the states without an
// IDB offer no save.
enum : UINT
{
    kMaskOpen = 15, // Init, Local IDB, Connected (No IDB), Connected (Local IDB)
    kMaskSave = 26, // Local IDB, Connected (Local IDB), Connected
};

// The tests against this are "greater than": 200 still counts as known, and 201 is the first to
// bring the notice after opening and the binary-only rule when saving.
constexpr StructRev kNewestKnownRevision = static_cast<StructRev>(200);
const char kOpenBinaryFilter[] = "Binary files(*.dbb)|*.dbb||";
// The order of the two pairs matters: SaveAs preselects the text pair by its position, 2.
const char kBinaryAndTextFilter[] = "Binary files (*.dbb)|*.dbb|Text files (*.dbt)|*.dbt||";
const char kSaveBinaryFilter[] = "Binary files (*.dbb)|*.dbb||";

bool ProductionMode()
{
    // Only the value 1 turns production mode on. The setting is asked for at each open and save,
    // not kept here.
    return GetRegDword("File", "Production Mode", 0, 1) == 1;
}

// The extension from the last ".", with the dot; empty without one.
CString Extension(const CString& name)
{
    // The dot must come after the last slash, so a dot in a folder name is no extension: "a.b/c"
    // has its dot at 1 and its slash at 3 and gives an empty text, while "a.b/c.dbb" gives ".dbb".
    const int dot = name.ReverseFind('.');
    const int slash = name.ReverseFind('/');
    return dot > slash && dot >= 0 ? name.Mid(dot) : CString();
}

bool KnownIdbExtension(const CString& name)
{
    // Compared in lower case, so "SITE.DBB" is known. The set is wider than the one in Save(),
    // which writes without asking only for ".dbb" and ".dbt"; an ".idb" name passes here but gets
    // the dialog there.
    CString extension = Extension(name);
    extension.MakeLower();
    return extension == ".dbb" || extension == ".dbt" || extension == ".idb";
}

void ActivateMainWindow()
{
    // There may be no main window, in which case there is nothing to activate.
    if (velk::ui::CWnd* main = velk::ui::AfxGetMainWnd(); main != nullptr)
        main->SetActiveWindow();
}

// The factory lives in a function's static, built on first use, so it can be installed from
// another file's start-up code whatever the order in which the globals are initialised.
OpenSaveDialogFactory& InstalledFactory()
{
    static OpenSaveDialogFactory factory;
    return factory;
}

} // namespace

OpenSaveDialogFactory SetOpenSaveDialogFactory(OpenSaveDialogFactory factory)
{
    // The replaced factory is moved out to the caller, who can install it again afterwards. An
    // empty factory may be installed too, and then MakeOpenSaveDialog answers null.
    return std::exchange(InstalledFactory(), std::move(factory));
}

std::unique_ptr<IOpenSaveDialog> MakeOpenSaveDialog(bool open, const CString& filter,
                                                    const CString& defaultExtension,
                                                    const CString& initialName)
{
    VELK_TRACE_FUNCTION("MakeOpenSaveDialog()");
    // Callers must test the result in any case: null comes from here when nothing is installed,
    // and the factory's own answer is passed on as it is.
    const OpenSaveDialogFactory& factory = InstalledFactory();
    if (!VELK_CHECK(factory != NULL))
        VELK_ERROR_RETURN(nullptr);
    VELK_RETURN(factory(open, filter, defaultExtension, initialName));
}

// ---- Open IDB ----

COpenIDB_Operation::COpenIDB_Operation(CIDB_Obj* idb, const CString& fileName)
    : m_pIDB_Obj(idb), m_fileName(fileName)
{
}

void COpenIDB_Operation::InitOperations(int unused)
{
    VELK_TRACE_FUNCTION("COpenIDB_Operation::InitOperations()");
    (void)unused;
    // The cast picks the one-argument overload for the menu; the other Operate takes a file name
    // and serves automation.
    CIDB_Obj::AddOperFunc(ID_OPEN_IDB, ID_OPEN_IDB_FOOTER,
                          static_cast<void (*)(CBaseObject*)>(&COpenIDB_Operation::Operate), kMaskOpen);
    VELK_RETURN();
}

void COpenIDB_Operation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("COpenIDB_Operation::Operate()");
    // A null pointer or an object of another class both give null here and end the command with
    // the error raised.
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning())
        VELK_RETURN();
    {
        // The inner block ends the operation object before the managers and views are rebuilt, so
        // they are not rebuilt while this run still counts as going on. The empty name leaves the
        // choice to the dialog.
        COpenIDB_Operation operation(idb, CString());
        operation.Open();
    }
    RefreshManagers();
    COperationManager::RebuildViews();
    // The state is read after the open and not taken from its result: when the user cancels, an
    // IDB held from before is still checked and the status bar still tells about it.
    const int state = idb->GetVelk_State();
    IMainFrame* frame = GetMainFrame();
    if (state != oms_kolm_velk_state_init && state != oms_kolm_velk_state_connected_no_IDB &&
        frame != nullptr)
    {
        CString checkText;
        // Only the verdict is used here; the text the check fills in is dropped, and the status
        // bar gets the general note about inconsistencies.
        if (CheckIdbInfo(1, checkText) == srIDB_NotConforming)
            frame->SetCommandState(2, OperationText(IDS_IDB_INCONSISTENCIES));
        else
            frame->SetCommandState(0, CString());
    }
    CObjectManager* objects = CObjectManager::Get();
    CVelk_Obj* terminal = objects != nullptr ? objects->GetVelkObj() : nullptr;
    CApp* app = CObjectManager::GetApp();
    if (terminal != nullptr && terminal->HasIDB() && app != nullptr && frame != nullptr)
    {
        Kolm_Identity identity;
        // A failed identity read leaves the title as it was. When the read succeeds but the name
        // is blank, "   " for instance, trimming empties it and the title becomes "Kolm " and the
        // cabinet type.
        if (app->GetKolm_Identity(&identity) == srOK)
        {
            CString name = identity.name;
            name.Trim();
            if (name.IsEmpty())
                name.Format("Kolm %s",
                            g_cabinetTypeConvTableObj.ID_ToText2(idb->GetCurrentCabinetType(kMainCabinet))
                                .GetString());
            frame->SetVelk_TitleText(name);
        }
        (void)facade::NoErrorPending();
    }
    VELK_RETURN();
}

bool COpenIDB_Operation::Operate(CBaseObject* object, const CString& fileName)
{
    VELK_TRACE_FUNCTION("COpenIDB_Operation::Operate()");
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(false);
    if (IsRunning())
        VELK_RETURN(false);
    bool opened = false;
    {
        COpenIDB_Operation operation(idb, fileName);
        // The name is told about, not refused: the open itself says what is wrong with the file.
        const bool badExtension = !Extension(fileName).IsEmpty() && !KnownIdbExtension(fileName);
        bool unreadable = false;
        // Readability is tried only when the extension raised no objection, so at most one of the
        // two messages appears. "site.xyz" is a bad extension and is not tried; "site" has no
        // extension, which is accepted, and is tried.
        if (!badExtension)
        {
            unreadable = !velk::CanOpenForReading(fileName.GetString());
        }
        // With message boxes off only a wrong extension reaches the error file.
        if (badExtension)
            DisplayUserInfo("Invalid file name, OpenIDB", 0, 0, true);
        else if (unreadable)
            DisplayUserInfo("Invalid file name, OpenIDB", 0);
        // Runs even after a message above. The answer is kept until the managers and views are
        // refreshed, so the caller gets it with the object model already up to date.
        opened = operation.Open();
    }
    RefreshManagers();
    COperationManager::RebuildViews();
    VELK_RETURN(opened);
}

bool COpenIDB_Operation::Open()
{
    VELK_TRACE_FUNCTION("COpenIDB_Operation::Open()");
    CTemp_IDB_Obj fileCheck;
    // Text files need production mode or visual mode 0. This one flag picks the dialog's filter
    // and later decides whether the chosen name must end in ".dbb".
    const bool textAllowed = ProductionMode() || g_visualMode == 0;
    std::unique_ptr<IOpenSaveDialog> dialog;
    // In visual mode 0 no dialog is made and the path is m_fileName; in the other modes the path
    // is the dialog's and m_fileName plays no part.
    if (g_visualMode != 0)
    {
        dialog = MakeOpenSaveDialog(true, textAllowed ? kBinaryAndTextFilter : kOpenBinaryFilter, "dbb",
                                    CString());
        if (dialog == nullptr)
            VELK_ERROR_RETURN(false);
    }
    if (g_visualMode == 1 && dialog->DoModal() != IDOK)
        VELK_RETURN(false);
    m_progressDialog = StatusBarProgress();
    const CString path = g_visualMode != 0 ? dialog->GetPathName() : m_fileName;
    if (!textAllowed)
    {
        // The filter alone does not hold the user to ".dbb", since a name can be typed, so the
        // ending is tested again: "Site.DBB" passes, "Site.dbt" is refused before the file is
        // looked at.
        CString ending = path.Right(4);
        ending.MakeLower();
        if (ending != ".dbb")
        {
            DisplayUserInfo(OperationText(IDS_OPEN_IDB_ILLEGAL_NAME).GetString(), MB_ICONEXCLAMATION);
            CloseProgress(m_progressDialog);
            VELK_RETURN(false);
        }
    }
    CString info;
    // A result other than srOK skips both the question and the load and falls through to the
    // switch below, which serves both calls: a check that answers 8 is told with the same text as
    // a load that answers 8.
    ServiceResult r = fileCheck.GetInfo(info, path);
    (void)facade::NoErrorPending();
    // The IDB held is put at stake only for a file that can take its place: the file is checked
    // before the user is asked.
    const int state = m_pIDB_Obj->GetVelk_State();
    // Asked only in visual mode 1 and only in the three states that hold an IDB. "No" is the
    // default button, so pressing Enter does not give up the IDB.
    if (r == srOK && g_visualMode == 1 &&
        (state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
         state == oms_kolm_velk_state_connected) &&
        DisplayUserInfo(OperationText(IDS_OVERWRITE_VELK_IDB).GetString(),
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    {
        CloseProgress(m_progressDialog);
        VELK_RETURN(false);
    }
    if (r == srOK)
    {
        // The progress function goes along with the Open call instead, so whatever another
        // operation left installed is cleared first.
        CBaseObject::SetProgressFunc(nullptr);
        r = m_pIDB_Obj->Open(&COpenIDB_Operation::ProgressRpt, path, 0, false, true, nullptr);
        (void)facade::NoErrorPending();
    }
    CloseProgress(m_progressDialog);
    switch (static_cast<int>(r))
    {
    case 0:
        // The notice does not stop anything: a file of revision 201 has been loaded by now and the
        // open still counts as successful.
        if (m_pIDB_Obj->GetStructRev() > kNewestKnownRevision)
            DisplayUserInfo(OperationText(IDS_IDB_UNKNOWN_CONTENT).GetString(), MB_ICONINFORMATION);
        m_pIDB_Obj->CheckPCM_Parameters();
        m_pIDB_Obj->ChangeIDB_OperState(2);
        VELK_RETURN(true);
    case 6:
        DisplayUserInfo(OperationText(IDS_OPEN_IDB_NO_PERMISSION).GetString(), MB_ICONEXCLAMATION);
        break;
    case 7:
        DisplayUserInfo(OperationText(IDS_OPEN_IDB_ILLEGAL_NAME).GetString(), MB_ICONEXCLAMATION);
        break;
    case 8:
        DisplayUserInfo(OperationText(IDS_OPEN_IDB_MISSING).GetString(), MB_ICONEXCLAMATION);
        break;
    case 10:
        DisplayUserInfo(OperationText(IDS_OPEN_IDB_INCOMPATIBLE).GetString(), MB_ICONEXCLAMATION);
        break;
    // A result without a text of its own ends here, so no failure of the check or the load goes
    // untold.
    default:
        DisplayUserInfo(OperationText(IDS_COULD_NOT_OPEN_IDB).GetString(), MB_ICONEXCLAMATION);
        break;
    }
    VELK_RETURN(false);
}

// ---- Save IDB, Save IDB As ----

CSaveIDB_Operation::CSaveIDB_Operation(CIDB_Obj* idb, const CString& fileName)
    : m_pIDB_Obj(idb), m_fileName(fileName)
{
}

void CSaveIDB_Operation::InitOperations(int unused)
{
    VELK_TRACE_FUNCTION("CSaveIDB_Operation::InitOperations()");
    (void)unused;
    CIDB_Obj::AddOperFunc(ID_SAVE_IDB, ID_SAVE_IDB_FOOTER, &CSaveIDB_Operation::Operate, kMaskSave);
    // The cast chooses the menu's overload again; the other OperateSaveAs takes a file name.
    CIDB_Obj::AddOperFunc(ID_SAVE_IDB_AS, ID_SAVE_IDB_AS_FOOTER,
                          static_cast<void (*)(CBaseObject*)>(&CSaveIDB_Operation::OperateSaveAs), kMaskSave);
    VELK_RETURN();
}

void CSaveIDB_Operation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CSaveIDB_Operation::Operate()");
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning())
        VELK_RETURN();
    {
        // The name starts empty because Save() takes it from the IDB object.
        CSaveIDB_Operation operation(idb, CString());
        operation.Save();
    }
    RefreshManagers();
    VELK_RETURN();
}

void CSaveIDB_Operation::OperateSaveAs(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CSaveIDB_Operation::OperateSaveAs()");
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning())
        VELK_RETURN();
    {
        // In the visual modes the empty name is not used; the dialog starts from the IDB's own
        // file name.
        CSaveIDB_Operation operation(idb, CString());
        operation.SaveAs();
    }
    RefreshManagers();
    VELK_RETURN();
}

bool CSaveIDB_Operation::OperateSaveAs(CBaseObject* object, const CString& fileName)
{
    VELK_TRACE_FUNCTION("CSaveIDB_Operation::OperateSaveAs()");
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(false);
    if (IsRunning())
        VELK_RETURN(false);
    bool saved = false;
    {
        CSaveIDB_Operation operation(idb, fileName);
        // Told (on the screen, or in the error file with message boxes off), never silently dropped; the
        // save itself says what is wrong with the name.
        if (!KnownIdbExtension(fileName))
            DisplayUserInfo("Invalid file name, SaveIDB", 0, 0, true);
        // False does not force a dialog: in visual mode 0 a given name is enough for SaveAs to go
        // without one. In the other modes the dialog is shown and its answer is used instead of
        // the given name.
        saved = operation.SaveAs(false);
    }
    RefreshManagers();
    VELK_RETURN(saved);
}

void CSaveIDB_Operation::Save()
{
    VELK_TRACE_FUNCTION("CSaveIDB_Operation::Save()");
    // The known name replaces whatever the constructor was given, because SaveAs(true) writes to
    // m_fileName. With "/idb/Site.DBB" the extension folds to ".dbb" and the file is written in
    // place; with "config.cfg" or no name the dialog comes up.
    m_fileName = m_pIDB_Obj->GetFilename();
    CString extension = Extension(m_fileName);
    extension.MakeLower();
    // A known IDB file is written again where it is, without asking for a name; what goes wrong is still
    // told as the visual mode says.
    SaveAs(extension == ".dbb" || extension == ".dbt");
    VELK_RETURN();
}

void CSaveIDB_Operation::SaveAs()
{
    SaveAs(false);
}

bool CSaveIDB_Operation::SaveAs(bool withoutDialog)
{
    VELK_TRACE_FUNCTION("CSaveIDB_Operation::SaveAs()");
    const StructRev structRev = m_pIDB_Obj->GetStructRev();
    // Writing a file back where it is keeps its format, so a ".dbt" saved without the dialog stays
    // text even outside production mode.
    const bool textAllowed = ProductionMode() || g_visualMode == 0 || withoutDialog;
    // Visual mode 0 needs a name to go without the dialog; an empty one leads to the dialog branch
    // there too.
    const bool noDialog = withoutDialog || (g_visualMode == 0 && !m_fileName.IsEmpty());
    CString path;
    CString extension;
    if (noDialog)
    {
        path = m_fileName;
        // Mid(1) drops the dot, so both branches leave the extension in the same form, "dbb" and
        // not ".dbb". A name without an extension gives an empty text.
        extension = Extension(m_fileName).Mid(1);
    }
    else
    {
        CString name = m_pIDB_Obj->GetFilename();
        CString defaultExtension = Extension(name).Mid(1);
        const int slash = name.ReverseFind('/');
        CString namePart = slash >= 0 ? name.Mid(slash + 1) : name;
        // Only the part after the last slash is compared, in lower case, so the name is recognised
        // in any folder.
        namePart.MakeLower();
        if (namePart == "config.cfg")
        {
            // A freshly created IDB has no file of its own yet.
            name.Empty();
            defaultExtension = "dbb";
        }
        std::unique_ptr<IOpenSaveDialog> dialog;
        // Text is offered only for a structure this program knows. For a newer one the filter and
        // the default extension are both binary, as the refusal further down requires.
        if (structRev <= kNewestKnownRevision && textAllowed)
        {
            dialog = MakeOpenSaveDialog(false, kBinaryAndTextFilter, defaultExtension, name);
            if (dialog != nullptr)
                dialog->SetFilterIndex(defaultExtension.CompareNoCase("dbt") == 0 ? 2 : 1);
        }
        else
            dialog = MakeOpenSaveDialog(false, kSaveBinaryFilter, "dbb", name);
        // One test covers both branches above; the dialog is used from here on without another.
        if (dialog == nullptr)
            VELK_ERROR_RETURN(false);
        if (dialog->DoModal() != IDOK)
        {
            ActivateMainWindow();
            VELK_RETURN(false);
        }
        path = dialog->GetPathName();
        extension = dialog->GetFileExt();
    }
    CString lower = extension;
    lower.MakeLower();
    // Where text is not allowed the file is binary whatever the name says: "Site.dbt" chosen
    // outside production mode is written in binary form. Where text is allowed, only "dbb" in any
    // case gives binary.
    const bool binary = lower == "dbb" || !textAllowed;
    bool saved = false;
    // A structure newer than 200 is written in binary form only. Revision 201 with "dbb" goes on,
    // revision 201 as text gets the message below and nothing is written.
    if (structRev <= kNewestKnownRevision || binary)
    {
        m_progressDialog = StatusBarProgress();
        CBaseObject::SetProgressFunc(nullptr);
        const ServiceResult r = m_pIDB_Obj->Save(&CSaveIDB_Operation::ProgressRpt, path, binary, false, true);
        (void)facade::NoErrorPending();
        CloseProgress(m_progressDialog);
        saved = r == srOK;
        // 7 is the one failure with a text of its own, about the name; the others share the
        // general one.
        if (r == 7)
            DisplayUserInfo(OperationText(IDS_SAVE_IDB_ILLEGAL_NAME).GetString(), MB_ICONEXCLAMATION);
        else if (r != srOK)
            DisplayUserInfo(OperationText(IDS_COULD_NOT_SAVE_IDB).GetString(), MB_ICONEXCLAMATION);
    }
    else
        DisplayUserInfo("It is only legal to save the file as a binary file (*.dbb)", 0);
    ActivateMainWindow();
    VELK_RETURN(saved);
}

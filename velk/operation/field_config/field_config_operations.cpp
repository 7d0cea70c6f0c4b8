#include "velk/operation/field_config/field_config_operations.h"
#include "platform/core/file.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/operation/idb/open_save_dialogs.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "common/registry_helpers.h"
#include "general/user_info.h"
#include "outside/configure/configure.h"
#include "platform/core/safe_save.h"
#include "platform/ui/file_find.h"
#include "platform/ui/help.h"
#include "platform/ui/launcher.h"
#include "velk/resources/command_ids.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

using namespace velk::resources;

namespace
{

enum : UINT
{
    kMaskOpen = 15,  // Init, Local IDB, Connected (No IDB), Connected (Local IDB)
    kMaskSave = 26,  // Local IDB, Connected (Local IDB), Connected
    kMaskLocal = 10, // Local IDB, Connected (Local IDB)
    kPopupType = 7,  // "&Field Configuration"
    kHelpContext = 137115,
};

constexpr StructRev kNewestKnownRevision = static_cast<StructRev>(200);
constexpr const char* kNoValidConfiguration = "There is no valid Field Tech Configuration";

FieldConfigPickerFactory& InstalledPicker()
{
    static FieldConfigPickerFactory factory;
    return factory;
}

std::unique_ptr<IFieldConfigPicker> MakePicker(CString* folder, CString* name, CString* notes, BYTE save)
{
    const FieldConfigPickerFactory& factory = InstalledPicker();
    if (!factory)
    {
        StoreError(TRACE_MESSAGE, VELK_SOURCE_FILE, __LINE__, "No field configuration picker installed\n");
        return nullptr;
    }
    return factory(folder, name, notes, save);
}

bool MessageBoxesOn()
{
    return g_visualMode != 0;
}

void Plain(const char* text)
{
    DisplayUserInfo(text, MB_OK);
}

bool EndsWithSlash(const CString& path)
{
    return !path.IsEmpty() && path[path.GetLength() - 1] == '/';
}

CString WithoutTrailingSlash(const CString& path)
{
    return EndsWithSlash(path) && path.GetLength() > 1 ? path.Left(path.GetLength() - 1) : path;
}

bool IsFolder(const CString& path)
{
    CFileStatus status;
    return CFile::GetStatus(path, status) && (status.m_attribute & CFile::directory) != 0;
}

bool Exists(const CString& path)
{
    CFileStatus status;
    return CFile::GetStatus(path, status);
}

bool CanOpenFolder(const CString& path)
{
    DIR* const folder = ::opendir(path.GetString());
    if (folder == nullptr)
        return false;
    ::closedir(folder);
    return true;
}

bool RemoveFile(const CString& path)
{
    try
    {
        CFile::Remove(path);
        return true;
    }
    catch (const CFileException&)
    {
        return false;
    }
}

CString ExtensionOfName(const CString& path)
{
    const int slash = path.ReverseFind('/');
    const CString name = slash >= 0 ? path.Mid(slash + 1) : path;
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

bool SameFile(const CString& a, const CString& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a.GetString(), b.GetString(), error) && !error;
}

void ActivateMainWindow()
{
    if (velk::ui::CWnd* main = velk::ui::AfxGetMainWnd(); main != nullptr)
        main->SetActiveWindow();
}

// A document that cannot be reached: the code of the failure, as the texts know them.
int LaunchFailureCode(const CString& document)
{
    struct stat status = {};
    if (::stat(document.GetString(), &status) == 0)
        return -1;
    if (errno == ENOMEM)
        return 0;
    const std::filesystem::path parent = std::filesystem::path(document.GetString()).parent_path();
    std::error_code error;
    return std::filesystem::is_directory(parent, error) ? 2 : 3;
}

} // namespace

FieldConfigPickerFactory SetFieldConfigPickerFactory(FieldConfigPickerFactory factory)
{
    FieldConfigPickerFactory old = std::move(InstalledPicker());
    InstalledPicker() = std::move(factory);
    return old;
}

// ---- The field directory and the names ----

CString field_config::FieldDirectory()
{
    CString folder = GetRegString("File", velk::constants::kFieldTechDirectory, CString(), 1);
    if (folder.IsEmpty())
    {
        const char* const data = GetVelkDataFilesPath();
        const std::filesystem::path made =
            std::filesystem::path(data != nullptr ? data : "") / "Field Configurations";
        std::error_code ignored;
        std::filesystem::create_directories(made, ignored);
        folder = CString(made.string().c_str());
    }
    if (folder.Right(1) != "/")
        folder += "/";
    return folder;
}

bool field_config::FieldDirectoryUsable()
{
    VELK_TRACE_FUNCTION("field_config::FieldDirectoryUsable()");
    const CString folder = WithoutTrailingSlash(FieldDirectory());
    // A file where the folder should be is a wrong setting as much as a missing folder.
    if (!IsFolder(folder))
    {
        Plain("Check the field directory settings in Preferences");
        VELK_RETURN(false);
    }
    VELK_RETURN(true);
}

bool field_config::IsSingleComponent(const CString& name)
{
    if (name.IsEmpty() || name == "." || name == "..")
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] == '/' || name[i] == '\\')
            return false;
    return true;
}

CString field_config::InvalidNameText()
{
    return "Invalid configuration name: it must be a single folder name, not empty, not \".\" or \"..\", "
           "and without \"/\" or \"\\\"";
}

// ---- Open ----

COpenFieldConfigOperation::COpenFieldConfigOperation(CIDB_Obj* idb) : m_pIDB_Obj(idb) {}

void COpenFieldConfigOperation::InitOperations(int unused)
{
    VELK_TRACE_FUNCTION("COpenFieldConfigOperation::InitOperations()");
    (void)unused;
    if (!CIDB_Obj::FindPopupHeader(ID_FIELD_CONFIGURATION_POPUP))
        CIDB_Obj::AddPopupHeader(ID_FIELD_CONFIGURATION_POPUP, ID_FIELD_CONFIGURATION_POPUP_FOOTER,
                                 kPopupType);
    CIDB_Obj::AddPopupFunc(ID_FIELD_CONFIG_OPEN, ID_FIELD_CONFIG_OPEN_FOOTER,
                           static_cast<OperFunc>(&COpenFieldConfigOperation::Operate), kMaskOpen, kPopupType);
    VELK_RETURN();
}

void COpenFieldConfigOperation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("COpenFieldConfigOperation::Operate()");
    CIDB_Obj* const idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning() || !field_config::FieldDirectoryUsable())
        VELK_RETURN();
    COpenFieldConfigOperation operation(idb);
    operation.Open();
    VELK_RETURN();
}

void COpenFieldConfigOperation::Operate(CBaseObject* object, const VelkFieldConfigRun& block)
{
    VELK_TRACE_FUNCTION("COpenFieldConfigOperation::Operate()");
    CIDB_Obj* const idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning() || !field_config::FieldDirectoryUsable())
        VELK_RETURN();
    COpenFieldConfigOperation operation(idb);
    // Told, not refused: the open says what is wrong with the configuration.
    if (!CanOpenFolder(block.folder))
        Plain("Invalid path, Field Configurations Open");
    operation.m_given = true;
    operation.m_folder = block.folder;
    operation.m_name = block.name;
    operation.Open();
    VELK_RETURN();
}

void COpenFieldConfigOperation::Open()
{
    VELK_TRACE_FUNCTION("COpenFieldConfigOperation::Open()");
    CString folder = m_folder;
    CString name = m_name;
    if (m_given && !EndsWithSlash(folder))
        folder += "/";
    std::unique_ptr<IFieldConfigPicker> picker;
    bool go = true;
    if (MessageBoxesOn())
    {
        picker = MakePicker(&folder, &name, nullptr, 0);
        go = picker != nullptr && picker->DoModal() == IDOK;
        if (go && !EndsWithSlash(folder))
            folder += "/";
    }
    if (go && !field_config::IsSingleComponent(name))
    {
        Plain(field_config::InvalidNameText());
        go = false;
    }
    if (go)
    {
        m_progressDialog = StatusBarProgress();
        CBaseObject::SetProgressFunc(nullptr);
        const ServiceResult r = m_pIDB_Obj->Open(&COpenFieldConfigOperation::ProgressRpt,
                                                 folder + name + ".dbb", 0, true, true, nullptr);
        (void)facade::NoErrorPending();
        CloseProgress(m_progressDialog);
        switch (static_cast<int>(r))
        {
        case 0:
            m_pIDB_Obj->SetCurrentFieldTechPath(WithoutTrailingSlash(folder));
            if (m_pIDB_Obj->GetStructRev() > kNewestKnownRevision)
                Plain(
                    "The IDB format could make it possible to change parameters that will not be used by the "
                    "Kolm");
            m_pIDB_Obj->ChangeIDB_OperState(1);
            break;
        case 6:
            DisplayUserInfo(OperationText(IDS_OPEN_IDB_NO_PERMISSION).GetString(), MB_ICONEXCLAMATION);
            break;
        case 7:
            DisplayUserInfo(OperationText(IDS_OPEN_IDB_ILLEGAL_NAME).GetString(), MB_ICONEXCLAMATION);
            break;
        case 8:
            DisplayUserInfo(OperationText(IDS_OPEN_IDB_MISSING).GetString(), MB_ICONEXCLAMATION);
            break;
        default:
            DisplayUserInfo(OperationText(IDS_COULD_NOT_OPEN_IDB).GetString(), MB_ICONEXCLAMATION);
            break;
        }
    }
    RefreshManagers();
    COperationManager::RebuildViews();
    VELK_RETURN();
}

// ---- Save ----

CSaveFieldConfigOperation::CSaveFieldConfigOperation(CIDB_Obj* idb) : m_pIDB_Obj(idb) {}

void CSaveFieldConfigOperation::InitOperations(int unused)
{
    VELK_TRACE_FUNCTION("CSaveFieldConfigOperation::InitOperations()");
    (void)unused;
    if (!CIDB_Obj::FindPopupHeader(ID_FIELD_CONFIGURATION_POPUP))
        CIDB_Obj::AddPopupHeader(ID_FIELD_CONFIGURATION_POPUP, ID_FIELD_CONFIGURATION_POPUP_FOOTER,
                                 kPopupType);
    CIDB_Obj::AddPopupFunc(ID_FIELD_CONFIG_SAVE, ID_FIELD_CONFIG_SAVE_FOOTER,
                           static_cast<OperFunc>(&CSaveFieldConfigOperation::Operate), kMaskSave, kPopupType);
    VELK_RETURN();
}

void CSaveFieldConfigOperation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CSaveFieldConfigOperation::Operate()");
    CIDB_Obj* const idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning() || !field_config::FieldDirectoryUsable())
        VELK_RETURN();
    {
        CSaveFieldConfigOperation operation(idb);
        operation.Save();
    }
    RefreshManagers();
    VELK_RETURN();
}

void CSaveFieldConfigOperation::Operate(CBaseObject* object, const VelkFieldConfigRun& block)
{
    VELK_TRACE_FUNCTION("CSaveFieldConfigOperation::Operate()");
    CIDB_Obj* const idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning() || !field_config::FieldDirectoryUsable())
        VELK_RETURN();
    {
        CSaveFieldConfigOperation operation(idb);
        if (!CanOpenFolder(block.folder))
            Plain("Invalid path, Field Configurations Save");
        operation.m_given = true;
        operation.m_name = block.name;
        operation.m_folder = block.folder;
        operation.m_notes = block.notes;
        operation.Save();
    }
    RefreshManagers();
    VELK_RETURN();
}

void CSaveFieldConfigOperation::Save()
{
    VELK_TRACE_FUNCTION("CSaveFieldConfigOperation::Save()");
    CString folder = m_folder;
    CString name = m_name;
    CString notes = m_notes;
    std::unique_ptr<IFieldConfigPicker> picker;
    const bool boxes = MessageBoxesOn();
    bool go = true;
    if (boxes)
    {
        picker = MakePicker(&folder, &name, &notes, 1);
        go = picker != nullptr && picker->DoModal() == IDOK;
    }
    if (go && !field_config::IsSingleComponent(name))
    {
        Plain(field_config::InvalidNameText());
        go = false;
    }
    CString configFolder;
    if (go)
    {
        folder = WithoutTrailingSlash(folder);
        const int slash = folder.ReverseFind('/');
        const CString lastPart = slash >= 0 ? folder.Mid(slash + 1) : folder;
        if (name != lastPart)
        {
            // A new configuration inside the chosen folder.
            configFolder = (folder == "/" ? CString() : folder) + "/" + name;
            // A configuration of that name may be there already (the picker hands back the folder that
            // holds a chosen configuration): it is not written over unasked.
            if (Exists(configFolder + "/" + name + ".dbb"))
                go = DisplayUserInfo("Do you really want to overwrite the selected file", MB_YESNO) == IDYES;
            else
                ::mkdir(configFolder.GetString(), 0777);
        }
        else
        {
            configFolder = folder;
            go = DisplayUserInfo("Do you really want to overwrite the selected file", MB_YESNO) == IDYES;
        }
    }
    if (go)
    {
        const CString notesPath = configFolder + "/help.txt";
        const CString infoPath = configFolder + "/idb_info.txt";
        const CString idbPath = configFolder + "/" + name + ".dbb";
        m_pIDB_Obj->SetCurrentFieldTechPath(configFolder);

        if (Exists(notesPath) && !RemoveFile(notesPath))
            Plain("Unable to delete old \"help.txt\"");
        if (!velk::SaveWholeFile(notesPath.GetString(),
                                 std::string_view(notes.GetString(), notes.GetLength())))
            Plain("Unable to Create help.txt");

        if (Exists(infoPath))
        {
            CFile::SetReadOnly(infoPath, false);
            if (!RemoveFile(infoPath))
                Plain("Unable to delete old \"idb_info.txt\"");
        }
        (void)m_pIDB_Obj->SaveIDB_Info(infoPath);
        (void)facade::NoErrorPending();

        m_progressDialog = StatusBarProgress();
        CBaseObject::SetProgressFunc(nullptr);
        const ServiceResult r =
            m_pIDB_Obj->Save(&CSaveFieldConfigOperation::ProgressRpt, idbPath, true, true, true);
        (void)facade::NoErrorPending();
        CloseProgress(m_progressDialog);
        switch (static_cast<int>(r))
        {
        case 0:
            break;
        case 6:
            DisplayUserInfo(OperationText(IDS_SAVE_IDB_NO_PERMISSION).GetString(), MB_ICONEXCLAMATION);
            break;
        case 7:
            DisplayUserInfo(OperationText(IDS_SAVE_IDB_ILLEGAL_NAME).GetString(), MB_ICONEXCLAMATION);
            break;
        default:
            DisplayUserInfo(OperationText(IDS_COULD_NOT_SAVE_IDB).GetString(), MB_ICONEXCLAMATION);
            break;
        }
    }
    if (boxes)
        ActivateMainWindow();
    VELK_RETURN();
}

// ---- Attach Information ----

CAttachDocumentOperation::CAttachDocumentOperation(CIDB_Obj* idb, const CString& fileName)
    : m_pIDB_Obj(idb), m_fileName(fileName)
{
}

void CAttachDocumentOperation::InitOperations(int unused)
{
    VELK_TRACE_FUNCTION("CAttachDocumentOperation::InitOperations()");
    (void)unused;
    const OperFunc fn = static_cast<OperFunc>(&CAttachDocumentOperation::Operate);
    CIDB_Obj::DeletePopupFunc(ID_FIELD_CONFIG_ATTACH_INFORMATION, ID_FIELD_CONFIG_ATTACH_INFORMATION_FOOTER,
                              fn, kPopupType);
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (idb != nullptr && idb->IsFieldTechDirValid())
        CIDB_Obj::AddPopupFunc(ID_FIELD_CONFIG_ATTACH_INFORMATION, ID_FIELD_CONFIG_ATTACH_INFORMATION_FOOTER,
                               fn, kMaskLocal, kPopupType);
    VELK_RETURN();
}

void CAttachDocumentOperation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CAttachDocumentOperation::Operate()");
    CIDB_Obj* const idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning())
        VELK_RETURN();
    {
        CAttachDocumentOperation operation(idb, CString());
        operation.Open();
    }
    RefreshManagers();
    VELK_RETURN();
}

void CAttachDocumentOperation::Operate(CBaseObject* object, const VelkFileRun& block)
{
    VELK_TRACE_FUNCTION("CAttachDocumentOperation::Operate()");
    CIDB_Obj* const idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning())
        VELK_RETURN();
    {
        CAttachDocumentOperation operation(idb, block.fileName);
        if (!velk::CanOpenForReading(block.fileName.GetString()))
        {
            Plain("Invalid file name, Field Configurations Attach Information");
            // The technician chooses the file instead.
            g_visualMode = VELK_RUN_NORMAL;
        }
        operation.Open();
    }
    RefreshManagers();
    VELK_RETURN();
}

void CAttachDocumentOperation::Open()
{
    VELK_TRACE_FUNCTION("CAttachDocumentOperation::Open()");
    // Only into a configuration this IDB belongs to, and one that is there.
    const CString targetFolder = CIDB_Obj::GetCurrentFieldTechPath();
    if (!m_pIDB_Obj->IsFieldTechDirValid() || !IsFolder(targetFolder))
    {
        Plain(kNoValidConfiguration);
        VELK_RETURN();
    }
    CString source = m_fileName;
    if (MessageBoxesOn())
    {
        std::unique_ptr<IOpenSaveDialog> dialog =
            MakeOpenSaveDialog(true, "All files (*.*)|*.*||", "", CString());
        if (dialog == nullptr)
            VELK_ERROR_RETURN();
        dialog->SetTitle("Attach File");
        if (dialog->DoModal() != IDOK)
            VELK_RETURN();
        source = dialog->GetPathName();
    }
    const CString folder = EndsWithSlash(targetFolder) ? targetFolder : targetFolder + "/";
    const CString extension = ExtensionOfName(source);
    const CString targetName = extension.IsEmpty() ? CString("Attached") : "Attached." + extension;
    const CString target = folder + targetName;
    // The attached document itself chosen again: it is attached already.
    if (SameFile(source, target))
        VELK_RETURN();
    // The new document is in place before the old one goes, so a failed copy loses nothing.
    if (!CopyFile(source, target, FALSE))
    {
        Plain("Unable to attach the selected file");
        VELK_RETURN();
    }
    velk::ui::CFileFind find;
    BOOL more = find.FindFile(folder + "Attached.*");
    while (more)
    {
        more = find.FindNextFile();
        if (find.IsDots() || find.IsDirectory() || find.GetFileName() == targetName)
            continue;
        if (!RemoveFile(find.GetFilePath()))
            Plain("Unable to delete a file");
    }
    VELK_RETURN();
}

// ---- Display Information ----

CDisplayAttachedDocumentOperation::CDisplayAttachedDocumentOperation(CIDB_Obj* idb)
    : CDialog(velk::resources::IDD_FIELD_CONFIG_INFO), m_pIDB_Obj(idb),
      m_choice(velk::resources::IDC_FIELD_INFO_IDB)
{
    velk::resources::RegisterVelkResources();
}

void CDisplayAttachedDocumentOperation::InitOperations(int unused)
{
    VELK_TRACE_FUNCTION("CDisplayAttachedDocumentOperation::InitOperations()");
    (void)unused;
    const OperFunc fn = static_cast<OperFunc>(&CDisplayAttachedDocumentOperation::Operate);
    CIDB_Obj::DeletePopupFunc(ID_FIELD_CONFIG_DISPLAY_INFORMATION, ID_FIELD_CONFIG_DISPLAY_INFORMATION_FOOTER,
                              fn, kPopupType);
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (idb != nullptr && idb->IsFieldTechDirValid())
        CIDB_Obj::AddPopupFunc(ID_FIELD_CONFIG_DISPLAY_INFORMATION,
                               ID_FIELD_CONFIG_DISPLAY_INFORMATION_FOOTER, fn, kMaskLocal, kPopupType);
    VELK_RETURN();
}

void CDisplayAttachedDocumentOperation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayAttachedDocumentOperation::Operate()");
    CIDB_Obj* const idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning())
        VELK_RETURN();
    CDisplayAttachedDocumentOperation dialog(idb);
    dialog.Run();
    VELK_RETURN();
}

bool CDisplayAttachedDocumentOperation::FindAttachedFile(CString& fileName)
{
    fileName.Empty();
    const CString folder = CIDB_Obj::GetCurrentFieldTechPath();
    velk::ui::CFileFind find;
    BOOL more = find.FindFile((EndsWithSlash(folder) ? folder : folder + "/") + "Attached.*");
    while (more)
    {
        more = find.FindNextFile();
        if (find.IsDots() || find.IsDirectory())
            continue;
        const CString name = find.GetFileName();
        CString lower = name;
        lower.MakeLower();
        const CString extension = ExtensionOfName(lower);
        if (lower == "idb_info.txt" || lower == "help.txt" || extension == "dbb" || extension == "dbt" ||
            extension == "idb")
            continue;
        fileName = name;
        return true;
    }
    return false;
}

CString CDisplayAttachedDocumentOperation::LaunchFailureText(int code)
{
    switch (code)
    {
    case 0:
        return "The system is out of memory";
    case 2:
        return "The specified file was not found";
    case 3:
        return "The specified path was not found";
    case 11:
        return "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image";
    case 31:
        return "There is no association for this file type";
    default:
        return "No file found";
    }
}

void CDisplayAttachedDocumentOperation::Run()
{
    VELK_TRACE_FUNCTION("CDisplayAttachedDocumentOperation::Run()");
    using velk::resources::IDC_FIELD_INFO_ATTACHED;
    using velk::resources::IDC_FIELD_INFO_IDB;
    if (!m_pIDB_Obj->IsFieldTechDirValid())
    {
        Plain(kNoValidConfiguration);
        VELK_RETURN();
    }
    const CString folder = WithoutTrailingSlash(CIDB_Obj::GetCurrentFieldTechPath());
    const INT_PTR choice = g_visualMode == VELK_RUN_WITHDIALOG ? DoModal() : m_choice;
    CString document;
    if (choice == IDC_FIELD_INFO_ATTACHED)
    {
        CString name;
        if (!FindAttachedFile(name))
        {
            Plain("Unable to open file (invalid handle)");
            VELK_RETURN();
        }
        document = folder + "/" + name;
    }
    else if (choice == IDC_FIELD_INFO_IDB)
    {
        document = folder + "/idb_info.txt";
        if (!Exists(document))
        {
            Plain("No file found");
            VELK_RETURN();
        }
    }
    else
        VELK_RETURN();
    // The desktop's program for the document; no opener and an opener that cannot start are told apart.
    int failure = -1;
    velk::ui::OpenFailure why = velk::ui::OpenFailure::kNone;
    if (!Exists(document))
        failure = LaunchFailureCode(document);
    else if (!velk::ui::OpenWithDesktop(document.GetString(), nullptr, &why))
        failure = why == velk::ui::OpenFailure::kNoOpener ? 31 : 11;
    if (failure >= 0)
        Plain(LaunchFailureText(failure));
    VELK_RETURN();
}

BOOL CDisplayAttachedDocumentOperation::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString name;
    if (velk::ui::CWnd* attached = GetDlgItem(velk::resources::IDC_FIELD_INFO_ATTACHED); attached != nullptr)
        attached->EnableWindow(FindAttachedFile(name) ? TRUE : FALSE);
    return TRUE;
}

void CDisplayAttachedDocumentOperation::OnIDBInfo()
{
    EndDialog(velk::resources::IDC_FIELD_INFO_IDB);
}

void CDisplayAttachedDocumentOperation::OnAttachedFile()
{
    EndDialog(velk::resources::IDC_FIELD_INFO_ATTACHED);
}

void CDisplayAttachedDocumentOperation::OnCancel()
{
    CDialog::OnCancel();
}

BOOL CDisplayAttachedDocumentOperation::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kHelpContext);
    return TRUE;
}

const velk::ui::CommandMap* CDisplayAttachedDocumentOperation::GetCommandMap() const
{
    using D = CDisplayAttachedDocumentOperation;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<D>(velk::resources::IDC_FIELD_INFO_IDB, &D::OnIDBInfo),
            velk::ui::OnClicked<D>(velk::resources::IDC_FIELD_INFO_ATTACHED, &D::OnAttachedFile),
        }};
    return &map;
}

// The field configurations: a folder in the field directory that keeps an IDB ("<name>.dbb") with the
// technician's notes ("help.txt"), the IDB information text ("idb_info.txt", read-only) and one
// attached document ("Attached" with the document's extension). Four operations on the IDB object,
// under its "&Field Configuration" popup: Open, Save, Attach Information and Display Information.
//
// A configuration name, typed or from automation, becomes a folder name and a file name: only a single
// path component is taken ("..", ".", an empty name or one holding a separator is refused), so nothing
// is read or written outside the field directory's configuration.
#pragma once

#include "velk/operation/automation_dispatch.h"
#include "velk/operation/operation_instance.h"

#include "platform/ui/dialog.h"

#include <functional>
#include <memory>

class CBaseObject;
class CIDB_Obj;
class CProgressDialog;

// The configuration picker (form 6044, "Field Configuration") as the operations use it: it hands back
// the chosen folder and name, and in save mode the notes.
class IFieldConfigPicker
{
public:
    virtual ~IFieldConfigPicker() = default;
    virtual INT_PTR DoModal() = 0;
};
// `notes` is null in open mode; `save` 1 for the save mode.
using FieldConfigPickerFactory = std::function<std::unique_ptr<IFieldConfigPicker>(
    CString* folder, CString* name, CString* notes, BYTE save)>;
// Installs the picker (the program at start-up, tests their double); answers the one replaced.
FieldConfigPickerFactory SetFieldConfigPickerFactory(FieldConfigPickerFactory factory);

namespace field_config
{

// The field directory of the settings is a folder; otherwise "Check the field directory settings in
// Preferences" is shown and the operation ends.
bool FieldDirectoryUsable();
// The field directory of the settings (ending with "/"); without one, "Field Configurations" in the
// data-files folder, made on first use.
CString FieldDirectory();
// Whether the name can stand as one folder or file name inside a folder.
bool IsSingleComponent(const CString& name);
// The text shown for a name that is not.
CString InvalidNameText();

} // namespace field_config

class COpenFieldConfigOperation : public COperationInstance<COpenFieldConfigOperation>
{
public:
    static void InitOperations(int unused);
    static void Operate(CBaseObject* object);
    static void Operate(CBaseObject* object, const VelkFieldConfigRun& block);

    explicit COpenFieldConfigOperation(CIDB_Obj* idb);

    void Open();

private:
    CIDB_Obj* m_pIDB_Obj;
    bool m_given = false;
    CString m_folder;
    CString m_name;
};

class CSaveFieldConfigOperation : public COperationInstance<CSaveFieldConfigOperation>
{
public:
    static void InitOperations(int unused);
    static void Operate(CBaseObject* object);
    static void Operate(CBaseObject* object, const VelkFieldConfigRun& block);

    explicit CSaveFieldConfigOperation(CIDB_Obj* idb);

    void Save();

private:
    CIDB_Obj* m_pIDB_Obj;
    bool m_given = false;
    CString m_folder;
    CString m_name;
    CString m_notes;
};

class CAttachDocumentOperation : public COperationInstance<CAttachDocumentOperation>
{
public:
    static void InitOperations(int unused);
    static void Operate(CBaseObject* object);
    static void Operate(CBaseObject* object, const VelkFileRun& block);

    CAttachDocumentOperation(CIDB_Obj* idb, const CString& fileName);

    void Open();

private:
    CIDB_Obj* m_pIDB_Obj;
    CString m_fileName;
};

// Display Information: dialog 6043 asks which file to view (the IDB information text or the attached
// document) and the desktop's program for it opens it, detached.
class CDisplayAttachedDocumentOperation : public velk::ui::CDialog,
                                          public COperationInstance<CDisplayAttachedDocumentOperation>
{
public:
    static void InitOperations(int unused);
    static void Operate(CBaseObject* object);
    // The attached document of the current configuration: a file "Attached.*" that is no IDB, notes or
    // information file and no folder. False when there is none.
    static bool FindAttachedFile(CString& fileName);
    // The text for a failed start of the document's program, by the failure's code (0, 2, 3, 11, 31).
    static CString LaunchFailureText(int code);

    explicit CDisplayAttachedDocumentOperation(CIDB_Obj* idb);

    // The choice, the document and its program.
    void Run();

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnIDBInfo();
    void OnAttachedFile();

    CIDB_Obj* m_pIDB_Obj;
    int m_choice;
};

/*
 * Adds the two Create IDB menu entries and runs the dialog behind them, which an installable
 * factory makes. The menu callbacks go through RunMenuEntry, while the automation overload drives
 * the dialog itself and chooses between a modal run and a build without a window. Whenever a
 * dialog was made, both paths destroy it first and then rebuild the managers and views.
 */
#include "velk/operation/idb/create_idb_operations.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/unit_define_registrations.h"

#include "general/user_info.h"
#include "velk/resources/command_ids.h"

#include <utility>

using namespace velk::resources;

namespace
{

enum : UINT
{
    kMaskCreate = 15, // Init, Local IDB, Connected (No IDB), Connected (Local IDB)
    kCreatePopup = 1,
};

enum : int
{
    kStandard = 0,
    kExpert = 1,
};

// The static is built on first use, so a factory can be installed at any point of start-up. The
// reference lets the setter swap the stored value in place.
CreateIDB_DialogFactory& InstalledFactory()
{
    static CreateIDB_DialogFactory factory;
    return factory;
}

// The one dialog; null while one exists (then nothing runs), or, when this terminal has no Create-IDB
// dialog installed, after telling the technician the function is not available.
std::unique_ptr<ICreateIDB_Dialog> MakeDialog(CIDB_Obj* idb, int method)
{
    VELK_TRACE_FUNCTION("MakeDialog()");
    const CreateIDB_DialogFactory& factory = InstalledFactory();
    // An empty std::function compares equal to NULL; calling it would throw, so this case ends
    // here with a message.
    if (factory == NULL)
    {
        DialogNotAvailable("The Create IDB dialog");
        VELK_RETURN(nullptr);
    }
    VELK_RETURN(factory(idb, 0, method));
}

void RunModal(ICreateIDB_Dialog& dialog)
{
    g_modalLoopRunning = true;
    dialog.DoModal();
    g_modalLoopRunning = false;
}

// A created IDB replaces the object model: menus and views are made again for it.
void RefreshAll()
{
    RefreshManagers();
    COperationManager::RebuildViews();
}

void RunMenuEntry(CBaseObject* object, int method)
{
    // The cast also gives null for a null object, so both cases end without a dialog.
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (idb == nullptr)
        return;
    std::unique_ptr<ICreateIDB_Dialog> dialog = MakeDialog(idb, method);
    if (dialog == nullptr)
        return;
    RunModal(*dialog);
    // The dialog is gone before menus and views are rebuilt. The result of DoModal is not looked
    // at, so the refresh also follows a cancelled dialog.
    dialog.reset();
    RefreshAll();
}

// In the popup each method has its own name. As a plain entry `nameID` is not used: the entry
// stands under ID_CREATE_IDB, and only the footer and callback tell the methods apart.
void AddEntry(int asPopup, UINT nameID, UINT footerID, void (*fn)(CBaseObject*))
{
    if (asPopup != 0)
    {
        // Whichever method registers first adds the header; the second finds it and adds only its
        // item.
        if (!CIDB_Obj::FindPopupHeader(ID_CREATE_IDB_POPUP))
            CIDB_Obj::AddPopupHeader(ID_CREATE_IDB_POPUP, ID_CREATE_IDB_POPUP_FOOTER, kCreatePopup);
        CIDB_Obj::AddPopupFunc(nameID, footerID, fn, kMaskCreate, kCreatePopup);
    }
    else
        CIDB_Obj::AddOperFunc(ID_CREATE_IDB, footerID, fn, kMaskCreate);
}

} // namespace

CreateIDB_DialogFactory SetCreateIDB_DialogFactory(CreateIDB_DialogFactory factory)
{
    return std::exchange(InstalledFactory(), std::move(factory));
}

void CCreateIDB_StandardOperation::InitOperations(int asPopup)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardOperation::InitOperations()");
    // Operate is overloaded in this class; the cast names the menu callback, not the automation
    // entry.
    AddEntry(asPopup, ID_CREATE_IDB, ID_CREATE_IDB_STANDARD_METHOD_FOOTER,
             static_cast<void (*)(CBaseObject*)>(&CCreateIDB_StandardOperation::Operate));
    VELK_RETURN();
}

void CCreateIDB_StandardOperation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardOperation::Operate()");
    if (!VELK_CHECK(dynamic_cast<CIDB_Obj*>(object) != NULL))
        VELK_ERROR_RETURN();
    RunMenuEntry(object, kStandard);
    VELK_RETURN();
}

bool CCreateIDB_StandardOperation::Operate(CBaseObject* object, VelkCreateIDBRun* block, DWORD unused,
                                           CString* failure)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardOperation::Operate()");
    (void)unused;
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL && block != NULL))
        VELK_ERROR_RETURN(false);
    std::unique_ptr<ICreateIDB_Dialog> dialog = MakeDialog(idb, kStandard);
    // No dialog means nothing ran: `failure` stays untouched and no refresh is made.
    if (dialog == nullptr)
        VELK_RETURN(false);
    dialog->SetMacro(1);
    bool succeeded = true;
    if (dialog->CheckMacroData(*block))
    {
        // With g_visualMode 1 an accepted block is shown in the dialog, and the answer stays true
        // however it is closed. With any other value the IDB is built without a window: at 2, for
        // example, an accepted block is built directly, but a refused one still opens the dialog
        // below.
        if (g_visualMode == 1)
            RunModal(*dialog);
        else
            succeeded = dialog->CreateMacro_IDB();
    }
    else if (g_visualMode != 0)
    {
        // The technician gets the ordinary dialog instead.
        dialog->SetMacro(0);
        RunModal(*dialog);
    }
    else
        succeeded = false;
    // The message belongs to the dialog, so it is copied out before the reset.
    if (!succeeded && failure != nullptr)
        *failure = dialog->MacroMessage();
    dialog.reset();
    RefreshAll();
    VELK_RETURN(succeeded);
}

void CCreateIDB_ExpertOperation::InitOperations(int asPopup)
{
    VELK_TRACE_FUNCTION("CCreateIDB_ExpertOperation::InitOperations()");
    AddEntry(asPopup, ID_CREATE_IDB_EXPERT_METHOD, ID_CREATE_IDB_EXPERT_METHOD_FOOTER,
             &CCreateIDB_ExpertOperation::Operate);
    VELK_RETURN();
}

void CCreateIDB_ExpertOperation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CCreateIDB_ExpertOperation::Operate()");
    if (!VELK_CHECK(dynamic_cast<CIDB_Obj*>(object) != NULL))
        VELK_ERROR_RETURN();
    RunMenuEntry(object, kExpert);
    VELK_RETURN();
}

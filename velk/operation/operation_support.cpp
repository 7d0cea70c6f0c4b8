#include "velk/operation/operation_support.h"

#include "velk/objects/object_manager.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

CString OperationText(UINT id)
{
    velk::resources::RegisterVelkResources();
    CString text;
    velk::ui::LoadResourceString(nullptr, id, text);
    return text;
}

void RefreshManagers()
{
    if (CObjectManager* objects = CObjectManager::Get(); objects != nullptr)
        objects->Update();
    if (COperationManager* operations = COperationManager::Get(); operations != nullptr)
        operations->Update();
}

void CloseProgress(CProgressDialog*& dialog)
{
    if (dialog == nullptr)
        return;
    if (dialog == CProgressDialog::GetProgressDialog())
    {
        dialog->EndDialog(0);
        delete dialog;
    }
    dialog = nullptr;
}

#include "velk/operation/display/display_monitor_operation.h"

#include "velk/facade/app_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_fault_code_description_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_operation.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/result_view_resources.h"

#include "general/trace.h"
#include "general/user_info.h"

namespace
{

using Records = CArray<Quil_MonitoredObject*>;

void Release(Records& records)
{
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    records.RemoveAll();
}

CString NameOf(CBaseObject* object)
{
    CString name;
    if (object != nullptr)
        object->GetName(name);
    return name;
}

// A record for `from`'s object with `monitors`, appended to `part` when there are any.
void AddPart(Records& part, const Quil_MonitoredObject& from, const CArray<Quil_Monitor>& monitors)
{
    if (monitors.GetSize() == 0)
        return;
    auto* const record = new Quil_MonitoredObject;
    record->object = from.object;
    record->objectType = from.objectType;
    record->index = from.index;
    record->monitors.Copy(monitors);
    part.Add(record);
}

// The part's frame with its caption, hidden without a user interface, and its view handed the part.
template <class View>
void OpenPart(UINT formId, Records& part, const CString& caption, int logToFile, const CString& logFileName)
{
    CDisplayFrameWindow* const frame = CDisplayMonitorOperation::CreateMonitorFrame(formId);
    if (frame == nullptr)
        return;
    frame->SetWindowText(caption);
    if (g_visualMode == 0)
        frame->ShowWindow(SW_HIDE);
    if (auto* const view = dynamic_cast<View*>(frame->GetView()))
        view->SetObject(part, logToFile, logFileName);
}

} // namespace

CDisplayFrameWindow* CDisplayMonitorOperation::CreateMonitorFrame(UINT resourceId)
{
    const velk::ui::CRuntimeClass* const viewClass = resourceId == velk::resources::IDD_FAULT_CODE_FORM
                                                         ? RUNTIME_CLASS(CDisplayFaultCodeDescriptionView)
                                                         : RUNTIME_CLASS(CDisplayMonitorView);
    return display_operation::OpenDisplayFrame(resourceId, viewClass, SWP_SHOWWINDOW);
}

CDisplayMonitorOperation::CDisplayMonitorOperation(Records& objects, int logToFile, CString& logFileName,
                                                   bool& alreadyRunning)
{
    VELK_TRACE_FUNCTION("CDisplayMonitorOperation::CDisplayMonitorOperation()");
    alreadyRunning = false;
    CObjectManager* const manager = CObjectManager::Get();
    Records faultPart;
    Records monitorPart;
    CString running;
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
    {
        const Quil_MonitoredObject& record = *objects[i];
        CArray<Quil_Monitor> faultMaps;
        CArray<Quil_Monitor> others;
        for (INT_PTR m = 0; m < record.monitors.GetSize(); ++m)
        {
            const Quil_Monitor& monitor = record.monitors[m];
            if (manager != nullptr && manager->IsMonitorStarted(record.object, monitor.StartName()))
            {
                if (!alreadyRunning)
                    running = "The following monitors are already started:\r\n";
                running += monitor.displayName + " on " + NameOf(record.object) + "\r\n";
                alreadyRunning = true;
            }
            if (!alreadyRunning)
                (monitor.displayName == kFaultMaps ? faultMaps : others).Add(monitor);
        }
        AddPart(faultPart, record, faultMaps);
        AddPart(monitorPart, record, others);
    }
    if (alreadyRunning)
    {
        running += "\r\nOnly one instance of a monitor is allowed to start.\r\n";
        running += "Started monitors must be stopped or removed from the list of monitors to start.\r\n";
        DisplayUserInfo(running.GetString(), 0);
        Release(faultPart);
        Release(monitorPart);
        VELK_RETURN();
    }
    const CString caption =
        (objects.GetSize() == 1 ? NameOf(objects[0]->object) + " " : CString()) + "Event Monitor";
    if (faultPart.GetSize() > 0)
    {
        int index = -1;
        CBaseObject* const station =
            manager != nullptr ? static_cast<CBaseObject*>(manager->GetKolm_Obj()) : nullptr;
        if (COperationManager::IsInViewList(station != nullptr ? NameOf(station) : CString("Kolm"), index,
                                            15))
        {
            // The open view keeps its own monitors: the user learns which were not added to it.
            if (CBaseDisplayView* const open = COperationManager::GetView(index))
                if (velk::ui::CFrameWnd* const frame = open->GetParentFrame())
                    frame->ActivateFrame(-1);
            CString text = "The fault map view is already open; these monitors were not added to it:\r\n";
            for (INT_PTR i = 0; i < faultPart.GetSize(); ++i)
                text += CString(kFaultMaps) + " on " + NameOf(faultPart[i]->object) + "\r\n";
            DisplayUserInfo(text.GetString(), MB_ICONINFORMATION);
        }
        else
        {
            OpenPart<CDisplayFaultCodeDescriptionView>(velk::resources::IDD_FAULT_CODE_FORM, faultPart,
                                                       caption, logToFile, logFileName);
        }
        Release(faultPart);
        if (!facade::NoErrorPending())
        {
            Release(monitorPart);
            VELK_FAILURE_RETURN();
        }
    }
    if (monitorPart.GetSize() > 0)
    {
        OpenPart<CDisplayMonitorView>(velk::resources::IDD_MONITOR_FORM, monitorPart, caption, logToFile,
                                      logFileName);
        Release(monitorPart);
    }
    VELK_RETURN();
}

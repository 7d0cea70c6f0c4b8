// The software-information log of the automation interface: for every radio unit of the station the
// list of its load-module containers, read over the Quil link, in one file of the data-files folder.
#include "velk/operation/display/object_display_operations.h"
#include "velk/operation/display/station_log_file.h"

#include "velk/facade/quil_app.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include "general/trace.h"

namespace
{

constexpr const char* kLogName = "RUS SW Information";

CStationLogFile g_log;
// Without a user interface a unit that cannot be read gets a line of its own, at once.
bool g_writeFailures = false;

CString WithoutLineEnds(CString text)
{
    while (!text.IsEmpty() && (text.Right(1) == "\r" || text.Right(1) == "\n"))
        text = text.Left(text.GetLength() - 1);
    return text;
}

} // namespace

BYTE CDisplaySW_InformationOperation::OperateListLoadModuleContainersLog(CString& path)
{
    VELK_TRACE_FUNCTION("CDisplaySW_InformationOperation::OperateListLoadModuleContainersLog()");
    g_writeFailures = g_visualMode == 0;
    BYTE answer = 1;
    if (!PrepareGetLog(kLogName, true))
        answer = 0;
    else
    {
        CArray<CBaseObject*> units;
        CObjectManager* const objects = CObjectManager::Get();
        if (objects != nullptr)
            objects->GetRU_Objs(ftRUS, units, 0);
        CQuil_App* const quil = objects != nullptr ? objects->GetQuilApp() : nullptr;
        ServiceResult result = srOK;
        CString collected;
        for (INT_PTR i = 0; i < units.GetSize(); ++i)
        {
            CString list;
            result = quil != nullptr ? quil->GetListLoadModuleContainersLog(ftRUS, int(i), list, &ProgressRpt)
                                     : srError;
            (void)facade::NoErrorPending();
            CString block;
            block.Format("\r\nRE%d:\r\n", int(i));
            // A cancel does not end the walk: the dialog keeps its cancel flag, and the later reads
            // end cancelled too, each unit keeping its line.
            if (result == srOK)
                block += WithoutLineEnds(list);
            else if (result != srCancel && g_writeFailures)
                g_log.Write("Unable to read SW information.\r\n");
            collected += block;
        }
        if (g_log.IsOpen())
        {
            g_log.Write(CString("\r\n") + kLogName + " log\r\n**********************\r\n\r\n");
            g_log.Write(CString("\r\n") + kLogName + ":\r\n\r\n");
            g_log.Write(collected);
        }
        FinishGetLog(result);
        path = g_log.Path();
    }
    g_writeFailures = false;
    VELK_RETURN(answer);
}

bool CDisplaySW_InformationOperation::PrepareGetLog(const CString& name, bool cancelEnabled)
{
    return g_log.Prepare(name, cancelEnabled);
}

ProgressRptResponse CDisplaySW_InformationOperation::ProgressRpt(BYTE percent, CString& text)
{
    return g_log.Progress(percent, text, 1, 0);
}

void CDisplaySW_InformationOperation::FinishGetLog(ServiceResult result)
{
    g_log.Finish(result);
}

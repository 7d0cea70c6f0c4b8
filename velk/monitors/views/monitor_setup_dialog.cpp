#include "velk/monitors/views/monitor_setup_dialog.h"

#include "velk/facade/app_call.h"
#include "velk/monitors/views/monitor_dialog_support.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/station/aois.h"
#include "velk/objects/station/external_alarms.h"
#include "velk/objects/station/pcm.h"
#include "velk/objects/station/socf.h"
#include "velk/objects/station/sotrxc.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/rus.h"
#include "velk/objects/units/tru.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/operation/display/display_monitor_operation.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/operation/registrations.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/monitor_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/controls.h"
#include "platform/ui/cursors.h"
#include "platform/ui/help.h"

#include <algorithm>
#include <cstring>

using namespace velk::resources;

namespace
{

// Enabled, and expected, only while connected with the IDB read from the station.
constexpr UINT kConnected = 16;
constexpr OperFunc kMenuCallback = &CMonitorSetupDialog::Operate;

template <class... Classes> void RegisterEntry(bool offered)
{
    (RegisterOperFunc<Classes>(offered, ID_UNIT_MONITOR, ID_UNIT_MONITOR_FOOTER, kMenuCallback, kConnected,
                               kConnected, 0, 0),
     ...);
}

CString SlotText(const char* slot)
{
    const char* const end = static_cast<const char*>(std::memchr(slot, '\0', VelkMonitorRun::kSlotLength));
    return CString(slot, static_cast<int>(end != nullptr ? end - slot : VelkMonitorRun::kSlotLength));
}

// The main unit has an energy control function.
bool MainUnitControlsEnergy()
{
    CObjectManager* const manager = CObjectManager::Get();
    CDXU_Obj* const unit = manager != nullptr ? manager->GetDXU_Obj() : nullptr;
    if (unit == nullptr)
        return false;
    CArray<FuncId, FuncId> ids;
    unit->GetFuncIdList(ids, ftNoUnit);
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if (ids[i].funcType == ftECU)
            return true;
    return false;
}

velk::ui::CListBox* ListOf(velk::ui::CDialog& dialog)
{
    return dynamic_cast<velk::ui::CListBox*>(dialog.GetDlgItem(IDC_MONITOR_PARAMETER_LIST));
}

void EnableControl(velk::ui::CDialog& dialog, UINT id, bool enable)
{
    if (velk::ui::CWnd* const control = dialog.GetDlgItem(static_cast<int>(id)))
        control->EnableWindow(enable ? TRUE : FALSE);
}

} // namespace

CStringArray VelkMonitorRun::Names() const
{
    CStringArray names;
    const int count = std::clamp(noOfMonitors, 0, kSlots);
    for (int i = 0; i < count; ++i)
        names.Add(SlotText(monitors[i]));
    return names;
}

CString VelkMonitorRun::LogFileName() const
{
    return SlotText(logFileName);
}

CMonitorSetupDialog::CMonitorSetupDialog(CBaseObject* object)
    : CDialog(IDD_MONITOR_SETUP_DIALOG), m_pObject(object)
{
    RegisterVelkResources();
}

// ---- Entries ----

void CMonitorSetupDialog::InitOperations(int)
{
    RegisterEntry<CDXU_Obj, CDUG_Obj, CKolm_Obj, CPCM_Obj, CBFU_Obj, CBDM_Obj, CExternalAlarmsObj, CPSU_Obj,
                  CALNA_A_Obj, CALNA_B_Obj, CECU_Obj, CSOTRXC_Obj, CSOCF_Obj, CAOIS_Obj, CTMA_CM_Obj,
                  CPDU_Obj, CRUS_Obj>(true);
}

void CMonitorSetupDialog::InitDXUOperations(int)
{
    RegisterEntry<CDXU_Obj>(MainUnitControlsEnergy());
}

void CMonitorSetupDialog::InitALNAOperations(int)
{
    // The TMA monitors belong to the older series.
    RegisterEntry<CALNA_A_Obj, CALNA_B_Obj>(GetKolm_Family(MainCabinetType()) == kfOlderSeries);
}

void CMonitorSetupDialog::InitTRUOperations(int)
{
    RegisterEntry<CTRU_Obj>(IsDUGwithRUG(MainCabinetType()));
}

void CMonitorSetupDialog::Install()
{
    VELK_CHECK(operation::BindRegistrant(kClassName, &InitOperations));
    VELK_CHECK(operation::BindRegistrant("CMonitorSetupDialog::InitDXU_Operations", &InitDXUOperations));
    VELK_CHECK(operation::BindRegistrant("CMonitorSetupDialog::InitTRU_Operations", &InitTRUOperations));
    VELK_CHECK(operation::BindRegistrant("CMonitorSetupDialog::InitALNA_Operations", &InitALNAOperations));
    SetAutomationEntry(AutomationTarget::kMonitorSetup,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           const auto* const values = std::any_cast<VelkMonitorRun>(&block.values);
                           return values != nullptr && object != nullptr && Operate(object, *values);
                       });
}

void CMonitorSetupDialog::Remove()
{
    for (const char* row :
         {kClassName, "CMonitorSetupDialog::InitDXU_Operations", "CMonitorSetupDialog::InitTRU_Operations",
          "CMonitorSetupDialog::InitALNA_Operations"})
        operation::BindRegistrant(row, nullptr);
    SetAutomationEntry(AutomationTarget::kMonitorSetup, nullptr);
}

// ---- Runs ----

void CMonitorSetupDialog::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CMonitorSetupDialog::Operate()");
    if (IsRunning())
        VELK_RETURN();
    new CMonitorSetupDialog(object);
    OperateXXX();
    VELK_RETURN();
}

bool CMonitorSetupDialog::Operate(CBaseObject* object, const VelkMonitorRun& block)
{
    VELK_TRACE_FUNCTION("CMonitorSetupDialog::Operate(block)");
    if (IsRunning())
        VELK_RETURN(false);
    auto* const dialog = new CMonitorSetupDialog(object);
    dialog->m_pMacroParams = &block;
    dialog->m_bMacro = 1;
    dialog->m_logToFile = block.logToFile != 0 ? 1 : 0;
    dialog->m_logFileName = block.LogFileName();
    switch (g_visualMode)
    {
    case VELK_RUN_WITHDIALOG:
        OperateXXX();
        break;
    case VELK_RUN_NODIALOG:
        dialog->m_monitorType = 1;
        if (dialog->InitiateMacroMonitors())
        {
            dialog->m_bStart = 1;
            (void)dialog->StartMonitor();
        }
        OperateXXX();
        break;
    default:
        delete dialog;
        break;
    }
    VELK_RETURN(true);
}

void CMonitorSetupDialog::OperateXXX()
{
    CMonitorSetupDialog* const dialog = Get();
    if (dialog == nullptr)
        return;
    if (dialog->m_bMacro == 0)
    {
        dialog->m_logToFile = 0;
        dialog->m_bStart = 0;
        dialog->m_logFileName.Empty();
    }
    if (g_visualMode != 0)
        dialog->DoModal();
    delete dialog;
    if (COperationManager* const manager = COperationManager::Get())
        manager->Update();
}

// ---- The dialog ----

BOOL CMonitorSetupDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CMonitorSetupDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    const bool logging = m_bMacro != 0 && m_logToFile != 0;
    monitor_dialog::ShowLogChoice(*this, logging, IDC_MONITOR_LOG_TO_FILE, IDC_MONITOR_LOG_FILE_NAME,
                                  IDC_MONITOR_BROWSE);
    if (logging)
        SetDlgItemText(IDC_MONITOR_LOG_FILE_NAME, m_logFileName);
    ServiceResult result = srOK;
    {
        velk::ui::CWaitCursor wait;
        SetCapture();
        m_progressDialog = CProgressDialog::Create(10000, 30, 1);
        m_progressDialog->SetTitle("Monitor");
        m_progressDialog->Show(nullptr, 1, 0);
        m_progressDialog->SetValue("Collecting available monitors...");
        CBaseObject::SetProgressFunc(&CMonitorSetupDialog::ProgressRpt);
        // Only the station loads the texts in which the reports are shown; every other object has none.
        if (auto* const station = dynamic_cast<CKolm_Obj*>(m_pObject))
            result = station->FillMonitorRptTranslationTable();
        CloseProgress(m_progressDialog);
        CBaseObject::SetProgressFunc(nullptr);
        ReleaseCapture();
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(TRUE);
    if (result == srCancel)
    {
        CancelAndDisconnect();
        VELK_RETURN(TRUE);
    }
    if (result != srOK)
        DisplayUserInfo(monitor_dialog::kReportsNotAsText, MB_ICONINFORMATION);
    CString name;
    if (m_pObject != nullptr)
        m_pObject->GetName(name);
    SetWindowText(name + " Monitor Setup");
    m_monitorType = 1;
    Refresh();
    if (m_bCancelled)
        VELK_RETURN(TRUE);
    if (m_monitors.GetSize() == 0)
    {
        DisplayUserInfo("The current Kolm configuration does not support any monitors for this object",
                        MB_ICONINFORMATION);
        OnCancel();
    }
    VELK_RETURN(TRUE);
}

void CMonitorSetupDialog::FillLBox()
{
    VELK_TRACE_FUNCTION("CMonitorSetupDialog::FillLBox()");
    if (!VELK_CHECK(m_pObject != NULL))
        VELK_ERROR_RETURN();
    CStringArray names;
    CArray<Quil_Monitor> quil;
    ServiceResult result = srOK;
    m_progressDialog = CProgressDialog::Create(0, 30, 1);
    m_progressDialog->SetTitle("Monitor");
    m_progressDialog->Show(nullptr, 1, 0);
    m_progressDialog->SetValue("Preparing Monitor Setup...");
    // The object reports its real percentages.
    m_progressDialog->SimulateProgress(false);
    CBaseObject::SetProgressFunc(&CMonitorSetupDialog::ProgressRpt);
    COperationManager::SetBusy(0);
    m_pObject->GetParamNames(m_monitorType, names);
    if (facade::NoErrorPending())
        result = m_pObject->GetQuil_ParamNames(quil, &CMonitorSetupDialog::QuilProgressRpt);
    CloseProgress(m_progressDialog);
    CBaseObject::SetProgressFunc(nullptr);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (result == srCancel)
    {
        CancelAndDisconnect();
        VELK_RETURN();
    }
    if (names.GetSize() == 0 && quil.GetSize() == 0)
    {
        SetDlgItemText(IDC_MONITOR_DESCRIPTION, "No parameters available.");
        EnableControl(*this, IDC_MONITOR_START, false);
    }
    m_monitors.RemoveAll();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        m_monitors.Add(Quil_Monitor{CString(), names[i]});
    m_monitors.Append(quil);
    velk::ui::CListBox* const list = ListOf(*this);
    if (list == nullptr)
        VELK_RETURN();
    list->ResetContent();
    for (INT_PTR i = 0; i < m_monitors.GetSize(); ++i)
        list->AddString(m_monitors[i].displayName);
    if (list->GetCount() > 0)
    {
        if (m_bMacro != 0 && m_pMacroParams != nullptr)
        {
            const CStringArray wanted = m_pMacroParams->Names();
            for (int item = 0; item < list->GetCount(); ++item)
                for (INT_PTR w = 0; w < wanted.GetSize(); ++w)
                    if (m_monitors[item].displayName == wanted[w])
                        list->SetSel(item);
        }
        else
        {
            list->SetSel(0);
        }
    }
    OnSelchangeMonitorParameters();
    VELK_RETURN();
}

void CMonitorSetupDialog::OnSelchangeMonitorParameters()
{
    velk::ui::CListBox* const list = ListOf(*this);
    if (list == nullptr)
        return;
    m_noOfParameters = list->GetCount();
    CStringArray names;
    for (int item = 0; item < list->GetCount(); ++item)
        if (list->GetSel(item) > 0)
        {
            CString text;
            list->GetText(item, text);
            names.Add(text);
        }
    EnableControl(*this, IDC_MONITOR_START, names.GetSize() > 0);
    if (names.GetSize() == 0)
        SetDlgItemText(IDC_MONITOR_DESCRIPTION, "");
    else
        ShowParamInfo(names);
}

void CMonitorSetupDialog::ShowParamInfo(const CStringArray& names)
{
    VELK_TRACE_FUNCTION("CMonitorSetupDialog::ShowParamInfo()");
    CString text;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
    {
        CString description;
        m_pObject->GetParamInfo(names[i], description);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        text += names[i] + "\r\n" + monitor_dialog::CleanDescription(description) + "\r\n\r\n";
    }
    SetDlgItemText(IDC_MONITOR_DESCRIPTION, text);
    VELK_RETURN();
}

void CMonitorSetupDialog::OnLogToFile()
{
    m_logToFile = IsDlgButtonChecked(IDC_MONITOR_LOG_TO_FILE) == BST_CHECKED ? 1 : 0;
    monitor_dialog::ShowLogChoice(*this, m_logToFile != 0, IDC_MONITOR_LOG_TO_FILE, IDC_MONITOR_LOG_FILE_NAME,
                                  IDC_MONITOR_BROWSE);
}

void CMonitorSetupDialog::OnSelectFile()
{
    CString name;
    if (!monitor_dialog::ChooseLogFile(name) || !monitor_dialog::MayAppendTo(name))
        return;
    m_logFileName = name;
    SetDlgItemText(IDC_MONITOR_LOG_FILE_NAME, name);
    if (m_logToFile == 0)
    {
        m_logToFile = 1;
        monitor_dialog::ShowLogChoice(*this, true, IDC_MONITOR_LOG_TO_FILE, IDC_MONITOR_LOG_FILE_NAME,
                                      IDC_MONITOR_BROWSE);
    }
}

void CMonitorSetupDialog::SwitchLoggingOff()
{
    m_logToFile = 0;
    if (GetSafeHwnd() != nullptr)
        monitor_dialog::ShowLogChoice(*this, false, IDC_MONITOR_LOG_TO_FILE, IDC_MONITOR_LOG_FILE_NAME,
                                      IDC_MONITOR_BROWSE);
}

void CMonitorSetupDialog::OnStart()
{
    VELK_TRACE_FUNCTION("CMonitorSetupDialog::OnStart()");
    bool close = true;
    bool alreadyRunning = false;
    m_bStart = 1;
    m_selectedMonitors.RemoveAll();
    if (velk::ui::CListBox* const list = ListOf(*this))
        for (int item = 0; item < list->GetCount() && item < m_monitors.GetSize(); ++item)
            if (list->GetSel(item) > 0)
                m_selectedMonitors.Add(m_monitors[item]);
    if (m_logToFile != 0 && (m_logFileName.IsEmpty() || m_bMacro != 0))
    {
        m_logFileName = GetDlgItemText(IDC_MONITOR_LOG_FILE_NAME);
        if (!m_logFileName.IsEmpty())
        {
            m_logFileName = monitor_dialog::WithLogSuffix(m_logFileName);
            if (!monitor_dialog::MayAppendTo(m_logFileName))
            {
                SwitchLoggingOff();
                close = false;
                m_bStart = 0;
            }
        }
    }
    if (m_bStart != 0)
    {
        velk::ui::CWaitCursor wait;
        SetCapture();
        alreadyRunning = StartMonitor();
        ReleaseCapture();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    // The start cleared logging: the box must not promise it for the next Start.
    if (alreadyRunning)
        SwitchLoggingOff();
    if (close && !alreadyRunning)
        EndDialog(IDOK);
    VELK_RETURN();
}

bool CMonitorSetupDialog::StartMonitor()
{
    VELK_TRACE_FUNCTION("CMonitorSetupDialog::StartMonitor()");
    if (m_noOfParameters == 0)
    {
        DisplayUserInfo(IDS_MONITOR_NO_PARAMETER, MB_ICONEXCLAMATION);
        m_bStart = 0;
        VELK_RETURN(false);
    }
    if (m_logToFile != 0 && m_logFileName.IsEmpty())
    {
        DisplayUserInfo(IDS_MONITOR_NO_LOG_FILE_NAME, MB_ICONEXCLAMATION);
        m_bStart = 0;
        VELK_RETURN(false);
    }
    if (m_monitorType == 0)
        VELK_RETURN(false);
    if (m_monitorType != 1)
    {
        VELK_RAISE(" No correct monitor type.");
        VELK_ERROR_RETURN(false);
    }
    bool alreadyRunning = false;
    auto* const record = new Quil_MonitoredObject;
    record->object = m_pObject;
    record->objectType = m_pObject != nullptr ? int(m_pObject->GetVelk_ObjectType()) : 0;
    record->index = m_pObject != nullptr ? m_pObject->GetIndex() : 0;
    record->monitors.Copy(m_selectedMonitors);
    CArray<Quil_MonitoredObject*> objects;
    objects.Add(record);
    {
        CDisplayMonitorOperation handOver(objects, m_logToFile, m_logFileName, alreadyRunning);
    }
    delete record;
    m_selectedMonitors.RemoveAll();
    m_logToFile = 0;
    VELK_RETURN(alreadyRunning);
}

bool CMonitorSetupDialog::InitiateMacroMonitors()
{
    VELK_TRACE_FUNCTION("CMonitorSetupDialog::InitiateMacroMonitors()");
    if (!VELK_CHECK(m_pObject != NULL) || !VELK_CHECK(m_pMacroParams != NULL))
        VELK_ERROR_RETURN(false);
    CStringArray names;
    m_pObject->GetParamNames(m_monitorType, names);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    CArray<Quil_Monitor> quil;
    (void)m_pObject->GetQuil_ParamNames(quil, &CMonitorSetupDialog::QuilProgressRpt);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    const CStringArray wanted = m_pMacroParams->Names();
    for (INT_PTR w = 0; w < wanted.GetSize(); ++w)
    {
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            if (names[i] == wanted[w])
                m_selectedMonitors.Add(Quil_Monitor{CString(), names[i]});
        for (INT_PTR i = 0; i < quil.GetSize(); ++i)
            if (quil[i].displayName == wanted[w])
                m_selectedMonitors.Add(quil[i]);
    }
    m_noOfParameters = static_cast<int>(m_selectedMonitors.GetSize());
    if (m_logToFile != 0 && m_bMacro != 0 && !m_logFileName.IsEmpty())
        m_logFileName = monitor_dialog::WithLogSuffix(m_logFileName);
    VELK_RETURN(true);
}

void CMonitorSetupDialog::CancelAndDisconnect()
{
    m_bCancelled = true;
    OnCancel();
    ::CancelAndDisconnect(IDS_CANCELLED_DISCONNECT, m_pObject, TitleRule::kQuilDisconnected);
}

// ---- Progress ----

int CMonitorSetupDialog::ProgressRpt(int percent, const CString& text)
{
    CMonitorSetupDialog* const dialog = Get();
    return dialog != nullptr ? dialog->ProgressReport(percent, text) : 0;
}

ProgressRptResponse CMonitorSetupDialog::QuilProgressRpt(BYTE percent, CString& text)
{
    return ProgressRpt(percent, text) == 1 ? prrCancel : prrGoOn;
}

int CMonitorSetupDialog::ProgressReport(int percent, const CString& text)
{
    VELK_TRACE_FUNCTION("CMonitorSetupDialog::ProgressReport()");
    if (g_visualMode == 0)
        VELK_RETURN(0);
    if (!VELK_REQUIRE_TEXT(m_progressDialog != nullptr, "m_progressDialog != NULL"))
        VELK_ERROR_RETURN(0);
    const int answer = m_progressDialog->SetValue(static_cast<BYTE>(percent), text);
    if (answer == 1)
    {
        m_progressDialog->EndDialog(0);
        m_bCancelled = true;
    }
    VELK_RETURN(answer);
}

BOOL CMonitorSetupDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kHelpContext);
    return TRUE;
}

const velk::ui::CommandMap* CMonitorSetupDialog::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        DialogCommandMap(),
        {velk::ui::OnClicked<CMonitorSetupDialog>(IDC_MONITOR_LOG_TO_FILE, &CMonitorSetupDialog::OnLogToFile),
         velk::ui::OnClicked<CMonitorSetupDialog>(IDC_MONITOR_BROWSE, &CMonitorSetupDialog::OnSelectFile),
         velk::ui::OnClicked<CMonitorSetupDialog>(IDC_MONITOR_START, &CMonitorSetupDialog::StartCommand),
         velk::ui::OnCommandOf<CMonitorSetupDialog>(IDC_MONITOR_PARAMETER_LIST, LBN_SELCHANGE,
                                                    &CMonitorSetupDialog::OnSelchangeMonitorParameters)}};
    return &map;
}

// How far the station has come loading a software file package, from its software download monitor:
// the package's status, the file being loaded with its progress bar, and the files loaded so far with
// their results. Whichever object it was opened for, the monitor runs on the station object; the
// "Stop Monitor" button, the station's stop and the window's end all stop it.
#pragma once

#include "velk/monitors/views/display_view_engine.h"
#include "velk/objects/station/station_objects.h"

#include "platform/ui/controls.h"

class CDisplayKolm_SW_DownloadView : public CDisplayViewOf<CDisplayKolm_SW_DownloadView>
{
    DECLARE_DYNCREATE(CDisplayKolm_SW_DownloadView)
public:
    CDisplayKolm_SW_DownloadView();
    ~CDisplayKolm_SW_DownloadView() override;
    // The frame placed in its row at the left edge, the monitor started; the start's result.
    int SetObject(CBaseObject* object) override;
    void Update() override {}
    // The report callback and the stop callback of the monitor.
    static void MonitorReport(void* view, CBaseObject* object, const CString& name, const CString& text);
    static void StopMonitor(void* view);
    // One report: "file;percent;status;" and the loaded files as "name,result,reason;" each.
    void UpdateWindow(const CString& report);
    void OnStopMonitor();

    const CString& GetFileName() const { return m_fileName; }
    const CString& GetDownloadStatus() const { return m_downloadStatus; }
    const CString& GetDownloadedFiles() const { return m_downloadedFiles; }

protected:
    void OnDestroy() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    velk::ui::CButton m_stopButton;
    velk::ui::CProgressCtrl m_progress;
    CString m_fileName;
    CString m_downloadStatus;
    CString m_downloadedFiles;
    CKolm_Obj* m_object = nullptr;
};

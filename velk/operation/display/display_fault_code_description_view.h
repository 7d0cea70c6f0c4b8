// The station's fault-map reports ("MO fault maps") as a list in time order, with the description,
// the recommended action and the related faults of the selected fault from the fault-code
// description file. The monitor operation opens it for the fault-map monitors the user started.
#pragma once

#include "velk/operation/display/display_monitor_view.h"

#include "common/fault_code_parser.h"
#include "common/fault_map.h"

#include <array>
#include <memory>
#include <vector>

class CDisplayFaultCodeDescriptionView : public CDisplayMonitorView
{
    DECLARE_DYNCREATE(CDisplayFaultCodeDescriptionView)
public:
    CDisplayFaultCodeDescriptionView();
    ~CDisplayFaultCodeDescriptionView() override;

    // Takes the entries over (the list is emptied), places the frame and starts the monitors; with
    // logToFile the reports go to logFileName too.
    void SetObject(CArray<Quil_MonitoredObject*>& objects, int logToFile, const CString& logFileName);
    static void FaultMapMonitorReport(void* view, CBaseObject* object, const CString& name,
                                      CFaultMap* faultMap);
    void RefreshMonitorObjects() override;
    void Update() override {}

    // One report line at its place in time order, with its lookup keys (owned by the view from now).
    void AddReport(const CString& text, FaultMapItem* item);
    // -1, 0 or 1 as the first line's date and time is earlier than, equal to or later than the
    // second's.
    static int CompareReportTimes(const CString& line, const CString& newLine);
    // A line's date and time as (year, month, day, hour, minute, second).
    using ReportKey = std::array<int, 6>;
    static ReportKey KeyOf(const CString& line);
    void OnSelchangeMonitorReports();
    void OnStopMonitor() override;
    void OnSize(UINT type, int cx, int cy) override;

    const CString& Description() const { return m_description; }
    const CString& Action() const { return m_action; }
    const CString& RelatedFaults() const { return m_relatedFaults; }
    bool HasParser() const { return m_parser != nullptr; }

    // Where the descriptions are read from (by default "FCD_internal.xml" beside the program), and how
    // the parser is started (null: it cannot be); for the tests.
    static void SetDescriptionFile(const CString& path);
    using ParserFactory = CFaultCodeParser* (*)();
    static void SetParserFactory(ParserFactory factory);
    static int HeightRemainder() { return m_heightRemainder; }
    static void ResetHeightRemainder() { m_heightRemainder = 0; }

    static constexpr int kMinimumFrameHeight = 200;

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void ShowSetupCommand() { OnShowSetup(); }
    void StartMonitors(Quil_MonitoredObject* entry);

    CFaultCodeParser* m_parser = nullptr;
    CString m_description;
    CString m_action;
    CString m_relatedFaults;
    int m_lastHeight = 423;
    int m_minHeight = kMinimumFrameHeight;
    int m_lastWidth = 362;
    std::vector<ReportKey> m_keys; // of the list's lines, in list order
    // The lines' lookup keys, which the list's item data point to; they go with the view.
    std::vector<std::unique_ptr<FaultMapItem>> m_items;

    static int m_heightRemainder;
};

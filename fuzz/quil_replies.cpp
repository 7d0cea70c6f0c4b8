// Lines of a newer-dialect Quil server through the reply parser, each under a pending request of its
// own, with monitors started, a fault collection running and a key-attribute read's room set, so that
// every test of the parser and the report, fault and segment handling run. Input: records of the
// pending request (one byte, taken modulo the 42 values), the line's length (two bytes, little-endian,
// cut to what is left) and the line's bytes.
#include "quil_client/internal/quil_com_new.h"

#include "general/general.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

std::size_t g_seen = 0;

// The callbacks use what they get, so that a text built from bytes past a line shows.
void Report(void*, void*, const CString& name, const CString& value, ServiceResult result)
{
    for (char c : value.str())
        g_seen += static_cast<unsigned char>(c);
    g_seen += static_cast<std::size_t>(name.GetLength() + result);
}

ProgressRptResponse Progress(BYTE percent, CString&)
{
    if (percent > 100)
        __builtin_trap();
    return prrGoOn;
}

MonitorStruct Started(const char* unit, const char* name)
{
    MonitorStruct entry;
    entry.unit = unit;
    entry.name = name;
    entry.command = CString(unit) + "PLS>MONITOR ENABLE " + name + CString('\0');
    entry.kind = 3;
    return entry;
}

FaultMonitorStruct Fault(const char* unit, const char* name, const char* alternative)
{
    FaultMonitorStruct entry;
    entry.unit = unit;
    entry.monitorName = name;
    entry.alternativeName = alternative;
    return entry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = []
    {
        // A segment that inflates past this is a bomb, not a log.
        CZlib_Manager::SetInflateLimit(1u << 20);
        CQuil_Com::m_monitorReportFunction = Report;
        CQuil_Com::m_progressFunction = Progress;
        return true;
    }();
    (void)ready;
    quil::ResetNewDialect();
    CQuil_Com::m_logText.Empty();
    CQuil_Com::m_monitorList.Empty();
    CQuil_Com::m_monitorValue.Empty();
    CQuil_Com::m_collecting = true;
    CQuil_ComNew::m_startedMonitors.Add(Started("DX:", "O1"));
    CQuil_ComNew::m_startedMonitors.Add(Started("TRX1:", "O19"));
    FaultMonitorArray faults;
    faults.Add(Fault("DX:", "O4", ""));
    faults.Add(Fault("TRX1:", "TRX_FAULT_STATUS", ""));
    faults.Add(Fault("TRX2:", "TRX_FAULT_STATUS", "TRX_FS"));
    CQuil_ComNew::m_faultMonitors = &faults;
    CQuil_ComNew::m_outstandingFaultReports = static_cast<int>(faults.GetSize());
    quil::OweUnawaitedAnswers(1);
    CQuil_Com::m_dxlBuffer.bytes.assign(81, '\0');
    CQuil_Com::m_dxlBuffer.length = 0;

    CQuil_ComNew dialect;
    std::size_t at = 0;
    while (at + 3 <= size)
    {
        const int pending = data[at] % 42;
        const std::size_t length = std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        at += 3;
        // A copy of exactly the line's size, so that a read past its end is seen.
        const std::vector<char> bytes(data + at, data + at + length);
        at += length;
        dialect.m_pendingRequest = pending;
        dialect.m_awaitedMonitor = pending == quil::prMonitorValue ? "DX:O1" : "none";
        CQuil_Com::m_currentResult = srUndefined;
        dialect.HandleUdataMessage(static_cast<unsigned short>(length),
                                   CString(std::string(bytes.begin(), bytes.end())));
        const int result = CQuil_Com::m_currentResult;
        if (result != srUndefined && result != srOK && result != srError && result != srLogSegmentOmitted)
            __builtin_trap();
        if (CQuil_Com::m_dxlBuffer.length < 0 ||
            CQuil_Com::m_dxlBuffer.length > static_cast<int>(CQuil_Com::m_dxlBuffer.bytes.size()))
            __builtin_trap();
        if (CQuil_ComNew::m_outstandingFaultReports < 0)
            __builtin_trap();
    }
    // What the services make of what was collected.
    Kolm_ALD_DependencyWay devices;
    dialect.FormatConnectedALDString(CQuil_ComNew::m_aldListText, devices);
    if (devices.noOfDevices > 50)
        __builtin_trap();
    CString status;
    dialect.FormatAlarmStatusString(CQuil_ComNew::m_alarmStatusText, status);
    CString list =
        CQuil_ComNew::GetKeyValue(CQuil_ComNew::m_devDataText, "BeamWidthForEachOperatingBand=", "\n");
    for (int i = 0; i < 4; ++i)
        g_seen += static_cast<std::size_t>(CQuil_ComNew::GetNextToken(list, " ").GetLength());
    CArray<CString> units;
    units.Add(CQuil_Com::m_monitorValue.Get());
    dialect.FormatRejectedNodesStrings(units);
    CQuil_ComNew::m_faultMonitors = nullptr;
    return 0;
}

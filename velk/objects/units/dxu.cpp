/*
 * Serves the station's main unit: its TEI, software labels, resets, logs, battery tests and
 * information texts. Configuration data goes through m_pApp, while mode changes, resets and logs
 * go through m_pQuilApp. Most methods check the pointer, make the call and then look for a pending
 * error before they rely on the outcome. GetInfo builds its text in stages, from the TEI and the
 * base text to the node and CPRI sections of the newer series, and stops at the first stage that
 * fails.
 */
#include "dxu.h"

#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

namespace
{

// StationHas is asked with these numbers before the two battery reads, so they decide which
// stations answer srNotImplemented.
constexpr int kBackupTimeTest = 17;
constexpr int kBatteryTest = 62;

// The cabinet type of cabinet 0; 0 before an IDB is known.
CabinetType FirstCabinetType()
{
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    return idb != nullptr ? idb->GetCurrentCabinetType(kMainCabinet) : ctNone;
}

// One rule for the station's own node and for external nodes: positions 23 and 24 get a cascading
// order line, 22 or 25 do not.
bool IsCascading(DWORD hubPosition)
{
    return hubPosition == 23 || hubPosition == 24;
}

// A station code's text; a code without a row gives the table's last text.
CString TextOf(CConversionTable& table, long code)
{
    return table.ID_ToText(int(code), CT_PLAIN_LOOKUP);
}

// The parameter is a copy, so trimming leaves the caller's record as it was.
CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

} // namespace

CDXU_Obj::CDXU_Obj(const CString& typeText) : TOperTable(typeText, 0, ftDX, 1, votDXU)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::CDXU_Obj()");
    // The order of the rows matters: the compact cabinets take only the first five, so the two ECU
    // rows must stay last.
    static const struct
    {
        const char* name;
        const char* label;
    } kParams[] = {
        {"SW Rev RAM", " RAM Appl: "},
        {"SW Rev flash init", " flash Init: "},
        {"SW Rev flash appl", " flash Appl: "},
        {"SW Rev DXU flash TRU init", " flash TRU Init: "},
        {"SW Rev DXU flash TRU appl", " flash TRU Appl: "},
        {"SW Rev DXU flash ECU init", " flash ECU Init: "},
        {"SW Rev DXU flash ECU appl", " flash ECU Appl: "},
    };
    CString name;
    GetName(name);
    const CabinetType cabinetType = FirstCabinetType();
    // With the name or the cabinet type unread, no software parameter is added at all, as both the
    // labels and their number depend on them.
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    // The cabinets of types 5 to 7 keep no ECU software on the main unit.
    const int count = IsIn(kCompactCabinets, cabinetType) ? 5 : 7;
    for (int i = 0; i < count; ++i)
    {
        // The label is the unit's name followed by the row's text, which brings its own leading
        // blank: the name "DXU" gives "DXU RAM Appl: " for the first row.
        m_labels[i] = name + kParams[i].label;
        AddSW_Param(kParams[i].name, m_labels[i]);
    }
    VELK_RETURN();
}

// Returns 0 for every kind of failure: no function, no facade, a pending error or a result other
// than srOK. A caller that must tell these from a real 0 has to look at the pending error, as
// GetInfo and GetMacroInfo do.
BYTE CDXU_Obj::GetTEI()
{
    VELK_TRACE_FUNCTION("CDXU_Obj::GetTEI()");
    FuncId first;
    if (!FirstFuncId(first) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    BYTE tei = 0;
    const ServiceResult sr = m_pApp->GetTEI(first.funcType, first.instance, &tei);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    VELK_RETURN(sr == srOK ? tei : BYTE(0));
}

ServiceResult CDXU_Obj::SetTEI(BYTE tei)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::SetTEI()");
    FuncId first;
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // Only the function type is passed on; unlike the read in GetTEI, the facade's setter takes no
    // instance.
    const ServiceResult sr = m_pApp->SetTEI(first.funcType, tei);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CDXU_Obj::ChangeLocalRemoteState(int mode)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::ChangeLocalRemoteState()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    // The unit is addressed directly as ftDX, so this works without looking up a first function.
    // The mode is handed on unchanged.
    const ServiceResult sr = m_pQuilApp->SetLocalRemoteMode(ftDX, mode);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CDXU_Obj::Reset(ResetFunc reset, int mode)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::Reset()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    // The whole station restarts: every monitor of the terminal, the station link's then the second's.
    manager->StopAllMonitors(0);
    // If the monitors cannot be stopped the reset is not sent, so the station does not restart
    // under monitors that are still running.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    manager->StopAllMonitors(1);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    const ServiceResult sr = m_pQuilApp->Reset(ftDX, mode);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    // The manager is told only after the reset call has left no error pending; a failed call
    // returns before this point.
    manager->ResetStarted(reset);
    VELK_RETURN(sr);
}

ServiceResult CDXU_Obj::GetKolm_Log(int number, CString& log, ProgressRptFunc progress, LogAreaType area,
                                    bool flag, FuncType funcType)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::GetKolm_Log()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    // The function type comes from the caller and is not fixed to ftDX as in Reset. The facade
    // wants it first, while this method takes it last.
    const ServiceResult sr = m_pQuilApp->GetBTS_Log(funcType, number, log, progress, area, flag);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CDXU_Obj::GetBatteryBackupTimeTestResult(SpecificDynamic_EC_Parameters& result)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::GetBatteryBackupTimeTestResult()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // False from StationHas has two meanings: the station lacks the test, or the question itself
    // failed. The pending error tells them apart, giving srNotImplemented for the first and
    // srError for the second.
    if (!StationHas(kBackupTimeTest))
        VELK_FAILURE_RETURN(velk::ErrorPending() ? srError : srNotImplemented);
    // The facade takes the instance as one byte, hence the narrowing cast.
    const ServiceResult sr =
        m_pApp->GetBatteryBackupTimeTestResult(static_cast<BYTE>(MonitorInstance()), result);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CDXU_Obj::GetBatteryTestResult(const CString& parameterId,
                                             SpecificDynamic_EC_Parameters& result)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::GetBatteryTestResult()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // Separates a missing test from a failed question in the same way as the backup time test
    // above.
    if (!StationHas(kBatteryTest))
        VELK_FAILURE_RETURN(velk::ErrorPending() ? srError : srNotImplemented);
    const ServiceResult sr =
        m_pApp->GetBatteryTestResult(parameterId, static_cast<BYTE>(MonitorInstance()), result);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CDXU_Obj::GetHW_Info(CString& productNo, CString& revision, CString& serialNo, CString& comment)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::GetHW_Info()");
    FuncId first;
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // The facade also delivers a type text, which this method's callers do not get; the variable
    // only receives it.
    CString type;
    const ServiceResult sr =
        m_pApp->GetHW_Info(first.funcType, first.instance, productNo, revision, serialNo, comment, type);
    if (!facade::NoErrorPending())
    {
        // The result is traced only when an error is pending. A plain result other than srOK goes
        // back to the caller without a trace.
        TraceUnexpected(sr);
        VELK_FAILURE_RETURN(sr);
    }
    VELK_RETURN(sr);
}

void CDXU_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::GetInfo()");
    CString line;
    line.Format("TEI: %d\r\n", int(GetTEI()));
    info += line;
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    CRU_MainObj::GetInfo(info);
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    // Stations of the other families are complete with the base text, so this is a normal return
    // and not a failure.
    if (GetKolm_Family(FirstCabinetType()) != kfNewerSeries)
        VELK_RETURN();
    // The order matters: AppendNodeInfo checks m_pApp, and AppendCPRI_Info uses the pointer
    // without a check of its own. The || also keeps the CPRI part from being read after the node
    // part has failed.
    if (!AppendNodeInfo(info) || !AppendCPRI_Info(info))
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// Reads the node record and, where supported, the cascading order before writing anything, so a
// failure in either leaves the text untouched. It returns false only for a missing facade or a
// pending error.
bool CDXU_Obj::AppendNodeInfo(CString& info)
{
    if (!VELK_CHECK(m_pApp != NULL))
        return false;
    Kolm_NodeControl node;
    (void)m_pApp->GetKolm_NodeControl(node);
    if (!facade::NoErrorPending())
        return false;
    Kolm_EC_CascadingOrder order;
    bool cascading = false;
    // Below this structure revision the order is not requested. The flag then stays false and
    // keeps the unfilled record from being shown.
    if (m_pApp->GetStructRev() >= kCascadingStructRev)
    {
        // A result other than srOK without a pending error only drops the cascading lines; the
        // rest of the section is still written.
        cascading = m_pApp->GetKolm_EC_CascadingOrder(order) == srOK;
        if (!facade::NoErrorPending())
            return false;
    }
    CString line;
    info += "\r\nGSM node information:\r\n";
    line.Format("  Support system control: %s\r\n",
                TextOf(g_supportSystemControllerTypeConvTableObj, node.m_supportSystemControl).GetString());
    info += line;
    line.Format("  Logical name: %s\r\n", Trimmed(node.m_logicalName).GetString());
    info += line;
    line.Format("  Hub position: %s\r\n", TextOf(g_hubPositionConvTableObj, node.m_hubPosition).GetString());
    info += line;
    if (cascading && IsCascading(node.m_hubPosition))
    {
        line.Format("  Cascading Order: %d\r\n", int(order.nodeCascadingOrder));
        info += line;
    }
    line.Format("  Full Distinguished Name: %s\r\n", Trimmed(node.m_fullDistinguishedName).GetString());
    info += line;
    // Asked once, ahead of the loop, because the answer is about this station and holds for all
    // external nodes. If it fails, the lines of the station's own node are already in the text.
    const bool controller = m_pApp->IsSupportSystemController();
    if (!facade::NoErrorPending())
        return false;
    // The record's count is limited to the entries really present: a count of 5 with 3 entries
    // gives 3. The index into order.entries in the loop relies on this.
    const DWORD orders = std::min<DWORD>(order.numberOfEntries, DWORD(order.entries.GetSize()));
    for (INT_PTR i = 0; i < node.m_externalNodes.GetSize(); ++i)
    {
        const ExternalNodeDataType& external = node.m_externalNodes[i];
        // Nodes are numbered from 1 for the reader, while the index starts at 0.
        line.Format("\r\nExternal node %d information:\r\n", int(i + 1));
        info += line;
        line.Format("  Support system control: %s\r\n",
                    TextOf(g_supportSystemControllerTypeConvTableObj, external.externalSupportSystemControl)
                        .GetString());
        info += line;
        line.Format("  Logical name: %s\r\n", external.logicalName.GetString());
        info += line;
        // Hub positions of external nodes, and with them their cascading orders, appear only when
        // this station is the support system controller.
        if (controller)
        {
            line.Format("  Hub position: %s\r\n",
                        TextOf(g_hubPositionConvTableObj, external.hubPosition).GetString());
            info += line;
            // Entry i of the order belongs to external node i. Nodes beyond the last entry get no
            // line, and the limit is tested before the entry is read.
            if (cascading && DWORD(i) < orders && IsCascading(external.hubPosition))
            {
                line.Format("  Cascading Order: %d\r\n", int(order.entries[i]));
                info += line;
            }
        }
        line.Format("  Full Distinguished Name: %s\r\n", external.externalFullDistinguishedName.GetString());
        info += line;
        line.Format(
            "  Radio Access Technology: %s\r\n",
            TextOf(g_radioAccessTechnologyTypeConvTableObj, external.radioAccessTechnology).GetString());
        info += line;
    }
    return true;
}

// False means a pending error only. Another type of unit, or a link configuration that does not
// come back with srOK, gives true and adds nothing. The caller must have made sure that m_pApp is
// set.
bool CDXU_Obj::AppendCPRI_Info(CString& info)
{
    BYTE ruType = 0;
    m_pApp->GetRU_Type(ftDX, 0, ruType, CString());
    if (!facade::NoErrorPending())
        return false;
    if (ruType != rutDUG_Zuna)
        return true;
    CPRI_LinkArray links;
    const ServiceResult sr = m_pApp->GetCPRILinkConfiguration(links);
    if (!facade::NoErrorPending())
        return false;
    if (sr != srOK)
        return true;
    // The heading is written before the links are counted, so an empty configuration shows it with
    // no rows below.
    info += "\r\nCPRI Characteristics:\r\n  DUG Port \tLine speed\tMode\r\n";
    CString line;
    for (INT_PTR i = 0; i < links.GetSize(); ++i)
    {
        line.Format("  %s\t\t%s\t%s\r\n", TextOf(g_portCodeTypeConvTableObj, links[i].port).GetString(),
                    TextOf(g_lineSpeedTypeConvTableObj, links[i].lineSpeed).GetString(),
                    TextOf(g_modeTypeConvTableObj, links[i].linkMode).GetString());
        info += line;
    }
    return true;
}

// The TEI is read first, and if that fails the map stays untouched. The node and CPRI sections of
// GetInfo have no keys here.
void CDXU_Obj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::GetMacroInfo()");
    CString tei;
    tei.Format("%d", int(GetTEI()));
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    info.SetAt("TEI Value", tei);
    // Calls the CRU_Obj version by name, so an override in a class between the two would not run.
    CRU_Obj::GetMacroInfo(info);
    VELK_RETURN();
}

bool CDUG_Obj::GetCPRILinkConfiguration(CPRI_LinkArray& links)
{
    VELK_TRACE_FUNCTION("CDUG_Obj::GetCPRILinkConfiguration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ServiceResult sr = m_pApp->GetCPRILinkConfiguration(links);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // srFinished counts as success beside srOK; every other result becomes false even with no
    // error pending.
    VELK_RETURN(sr == srOK || sr == srFinished);
}

// Follows the same rule as the read: true needs srOK or srFinished and no pending error, so a
// caller that gets false has to look at the pending error to learn which of them was missing.
bool CDUG_Obj::SetCPRILinkConfiguration(CPRI_LinkArray& links)
{
    VELK_TRACE_FUNCTION("CDUG_Obj::SetCPRILinkConfiguration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ServiceResult sr = m_pApp->SetCPRILinkConfiguration(links);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK || sr == srFinished);
}

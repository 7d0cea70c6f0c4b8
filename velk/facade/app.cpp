/*
 * Forwards the object model's calls to the station library and turns the answers into facade
 * types. Create builds the one instance; its constructor brings up kolm, the monitor manager, pomu
 * and the text table in turn, and the destructor takes them down. A link service opens a trace
 * frame, calls one Kolm_ function and maps its result, while errors travel beside the return
 * values as a pending state that callers test. The conversions and the record calls open no frame,
 * which keeps that state alive for the caller.
 */
#include "app.h"

#include "app_call.h"
#include "kolm_app.h"
#include "monitor_manager_if.h"
#include "pomu_app.h"

#include "common/common.h"
#include "kolm/kolm_exports_antenna.h"
#include "kolm/kolm_exports_power.h"
#include "kolm/kolm_exports_units.h"

#include <algorithm>
#include <climits>

// Set after the constructor has returned, so code that runs during construction still gets null
// from GetAppObj().
CApp* CApp::m_pMySelf = nullptr;

namespace
{

// The station library's results 0 to 36, by value. Its numbering skips the facade's link results
// (24, 26 to 28) and the texts the station never sends.
constexpr ServiceResult kServiceResults[] = {
    srOK,                         // 0
    srFinished,                   // 1
    srCancel,                     // 2
    srConnectTimeout,             // 3
    srNoIDB,                      // 4
    srWrongOperationalState,      // 5
    srInsufficientFilePermission, // 6
    srIllegalFilename,            // 7
    srFileMissing,                // 8
    srTransferFault,              // 9
    srIllegalValue,               // 10
    srUndefined,                  // 11
    srError,                      // 12
    srIncompatible,               // 13
    srIllegalIDB_File,            // 14
    srTimeout,                    // 15
    srNotImplemented,             // 16
    srBaseApplication,            // 17
    srUnitsNotPulledOut,          // 18
    srNotStabilized,              // 19
    srCancelledByKolm,            // 20
    srTimeslotNotOK,              // 21
    srTimeslotNotAvailable,       // 22
    srIDB_Changed,                // 23
    srDisconnected,               // 24
    srCouldNotReadElement,        // 25
    srIDB_NotConforming,          // 26
    srNoReasonForUpgrade,         // 27
    srSSH_ClientMissing,          // 28
    srInstallFailedLocalIDB,      // 29
    srL1Down,                     // 30
    srLocalVelkConnected,         // 31
    srRemoteVelkConnected,        // 32
    srRemoteVelkOverIP_Connected, // 33
    srOtherVelkConnected,         // 34
    srAuthenticationFailed,       // 35
    srNotForStructRev,            // 36
};
// The table is indexed by the station's number, so an entry put in the middle would shift the
// meaning of those after it.
constexpr int kStationResults = static_cast<int>(sizeof kServiceResults / sizeof kServiceResults[0]);

// "%d" on a text: blanks, a sign, then at least one digit. A number beyond int is held at its limit.
// Answers how many values were read, as scanf does (0 or 1).
int ReadDecimal(const CString& text, int& value)
{
    const char* p = text.GetString();
    const char* const end = p + text.GetLength();
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    while (p != end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    bool negative = false;
    // One sign is consumed at most: "+-5" fails the digit test that follows.
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    // The caller's value is untouched on this path, which StringToInt relies on for its own
    // promise.
    if (p == end || *p < '0' || *p > '9')
        return 0;
    long long number = 0;
    // Holding the number at 2147483648, one above INT_MAX, keeps the multiplication from
    // overflowing on long digit strings and still lets a negative number reach INT_MIN. Reading
    // stops at the first non-digit, so "12ab" gives 12.
    for (; p != end && *p >= '0' && *p <= '9'; ++p)
        number = std::min<long long>(number * 10 + (*p - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative)
        number = -number;
    // A positive 2147483648 comes down to 2147483647 here, while -2147483648 fits and stays.
    value = static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
    return 1;
}

BYTE NarrowedToByte(unsigned int value, const char* failure)
{
    if (value <= 255u)
        return static_cast<BYTE>(value);
    VELK_RAISE(failure);
    return 0;
}

} // namespace

// ---- Conversions ----
//
// None of them opens a frame: the exit of a frame after a raise ends the error's pending state (the
// raise leaves the outermost level), and the caller's next test must still see what they raised.

ServiceResult ConvertServiceResult(OMS_kolm_result_type result)
{
    const int value = static_cast<int>(result);
    // Both ends are tested because the value becomes an array index. 24 gives srDisconnected; 37
    // or -1 falls through to srError, with a trace message but no raised error.
    if (value >= 0 && value < kStationResults)
        return kServiceResults[value];
    VELK_TRACE_MSG(BuildString("Default statement reached! res = %d", value));
    return srError;
}

ServiceResult ConvRC_Result(ReturnCode_e result)
{
    switch (result)
    {
    case kPomuDone:
        return srOK;
    case kPomuCannotOpenFile:
        return srUnableToOpenFile;
    case kPomuEndOfList:
        return srNoMoreConfigurations;
    case kPomuNotFound:
        return srNoMatch;
    }
    // Reached by values outside the four cases; nothing is raised or traced, so srError is the one
    // sign of it.
    return srError;
}

StructRev ConvertStructRev(OMS_kolm_struct_rev_type revision)
{
    // "18:0" is 145 and "19:0" is 155: the station library has no revision between them.
    const int value = static_cast<int>(revision);
    // Known revisions keep their number: 145 and 155 pass unchanged, while 150 or a negative value
    // becomes NO_STRUCT_REV.
    if ((value >= 0 && value <= 145) || (value >= 155 && value <= NO_STRUCT_REV))
        return value;
    return NO_STRUCT_REV;
}

MO_Type ConvertMO_Type(OMS_kolm_mo_class_type moClass)
{
    const int value = static_cast<int>(moClass);
    // The cast keeps the number, so both enumerations must count the classes alike; a class added
    // to one alone would be refused or misread.
    if (value >= motSOCF && value <= motAOMCTR)
        return static_cast<MO_Type>(value);
    VELK_RAISE("Unknown MO type!");
    // This is also a valid class, so the pending error is what tells a failed conversion from a
    // real motSOCF.
    return motSOCF;
}

FaultMapType ConvertFaultMap(OMS_kolm_fault_class_type faultMap)
{
    const int value = static_cast<int>(faultMap);
    // As with the MO types, the number is kept and the range alone is checked, so the two
    // enumerations have to stay in step.
    if (value >= fmtI1A && value <= fmtE2)
        return static_cast<FaultMapType>(value);
    VELK_RAISE("Unknown Fault map type !");
    return fmtI1A;
}

// For example, -1 turns into 4294967295 and is refused, while 255 passes. Since 0 is a legal
// result too, a caller has to test the pending error to notice a failure.
BYTE CApp::IntToBYTE(int value)
{
    // Compared as unsigned, so that a negative value fails too.
    return NarrowedToByte(static_cast<unsigned int>(value), "Can't convert integer to BYTE");
}

BYTE CApp::UIntToBYTE(unsigned int value)
{
    return NarrowedToByte(value, "Can't convert unsigned integer to BYTE");
}

void CApp::StringToInt(const CString& text, int& value)
{
    // The variable's name shows up in the reported condition "res == 1", so renaming it changes
    // the error text.
    const int res = ReadDecimal(text, value);
    (void)VELK_CHECK(res == 1);
}

// Example: "RX0712" gives 0x52, 0x58, 0x07, 0x12. Characters after the sixth are ignored.
void CApp::GetParameterID(const CString& text, BYTE id[4])
{
    // A text shorter than six characters reads as if it ended in NULs, which are no digits.
    const auto character = [&text](int index)
    { return index < text.GetLength() ? static_cast<BYTE>(text[index]) : BYTE(0); };
    id[0] = character(0);
    id[1] = character(1);
    int digits[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        // Digits are taken one character at a time, so a blank or a sign in their place fails
        // instead of being skipped as in a longer number.
        StringToInt(text.Mid(2 + i, 1), digits[i]);
        // Stopping here keeps later bytes unwritten: with "RX07A1" the letters and 0x07 are
        // already stored and the fourth byte keeps its old value.
        if (VELK_FAILED())
            return;
        // Every second digit completes a byte, the earlier one in the high half: digits 1 and 2
        // give 0x12. Index 1 fills id[2] and index 3 fills id[3].
        if (i % 2 == 1)
            id[2 + i / 2] = static_cast<BYTE>(((digits[i - 1] << 4) + digits[i]) & 0xFF);
    }
}

// ---- Lifecycle ----

CApp* CApp::Create(ProgressRptFunc progress, DisconnectedRptFunc disconnected,
                   MonitorValueRptFunc monitorValueReport, FaultMapRptFunc faultMapReport)
{
    VELK_TRACE_FUNCTION("CApp::Create()");
    // On a second call the new report functions are dropped; the existing instance keeps those it
    // was made with.
    if (!VELK_REQUIRE(m_pMySelf == NULL))
        VELK_RETURN(m_pMySelf);
    // The instance is registered even if its constructor stopped half-way, so a non-null pointer
    // does not prove that all parts exist.
    m_pMySelf = new CApp(progress, disconnected, monitorValueReport, faultMapReport);
    VELK_RETURN(m_pMySelf);
}

CApp::CApp(ProgressRptFunc progress, DisconnectedRptFunc disconnected, MonitorValueRptFunc monitorValueReport,
           FaultMapRptFunc faultMapReport)
{
    VELK_TRACE_FUNCTION("CApp::CApp()");
    // Each one only when those before it came up: a pending error leaves the rest null, and the
    // object manager, which tests the status next, stops there too.
    const MonitorManagerBinding& monitors = GetMonitorManagerBinding();
    // Station monitor reports go straight to the monitor manager.
    m_pKolmApp = CKolm_App::Create(progress, disconnected, monitors.ReportMonitorValue);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    if (!VELK_REQUIRE(monitors.Create != NULL && monitors.ReportMonitorValue != NULL))
        VELK_ERROR_RETURN();
    // The manager receives the caller's monitor and fault-map report functions, whereas kolm was
    // given the manager's own entry. A station value thus passes through the manager before it can
    // reach the caller.
    m_pMonitorManager = monitors.Create(monitorValueReport, faultMapReport);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    m_pPomuApp = CPomu_App::Create(progress);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    m_pMonitorRptTxt = CTableOfMonitorRptInTxt::Create();
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    VELK_RETURN();
}

CApp::~CApp()
{
    VELK_TRACE_FUNCTION("CApp::~CApp()");
    // The monitor manager goes while kolm still runs, so that it can stop what it started.
    delete m_pMonitorManager;
    // Each pointer is cleared right after its delete, because GetAppObj() still answers this
    // object while the remaining parts go down; code reached from there finds null and not a dead
    // object.
    m_pMonitorManager = nullptr;
    delete m_pKolmApp;
    m_pKolmApp = nullptr;
    delete m_pPomuApp;
    m_pPomuApp = nullptr;
    delete m_pMonitorRptTxt;
    m_pMonitorRptTxt = nullptr;
    // Cleared last, after which Create can make a new instance.
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
    VELK_RETURN();
}

// ---- The link ----

ServiceResult CApp::ConnectKolm(unsigned int linkParam1, unsigned int linkParam2, int linkParam3,
                                int linkParam4, CString password)
{
    VELK_TRACE_FUNCTION("CApp::ConnectKolm()");
    const OMS_kolm_result_type result =
        Kolm_Connect(linkParam1, linkParam2, linkParam3, linkParam4, password, 0);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::ConnectKolm(RVELKIP_Connection* connection, ConnectResultType& outcome,
                                int installInProgress)
{
    VELK_TRACE_FUNCTION("CApp::ConnectKolm()");
    // The call works on a copy that starts with the caller's value, so a connect that ends in an
    // error cannot leave a half-changed outcome behind.
    ConnectResultType answered = outcome;
    const OMS_kolm_result_type result = Kolm_Connect(connection, answered, installInProgress, 0);
    // The test has to come before VELK_RETURN, since leaving the frame can end the pending state.
    if (facade::NoErrorPending())
        outcome = answered;
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::DisconnectKolm(int forgetPassword)
{
    VELK_TRACE_FUNCTION("CApp::DisconnectKolm()");
    Kolm_Disconnect(0, forgetPassword);
    // The pending status alone decides between srOK and srError.
    VELK_RETURN(facade::StatusResult());
}

ServiceResult CApp::WaitDisconnectKolm()
{
    VELK_TRACE_FUNCTION("CApp::WaitDisconnectKolm()");
    const OMS_kolm_result_type result = Kolm_WaitDisconnect();
    // A pending error takes precedence and gives srError whatever kolm answered; ConnectKolm, in
    // contrast, converts the answer as it stands.
    VELK_RETURN(facade::ResultOrError(result));
}

bool CApp::IsLinkGoingDown()
{
    VELK_TRACE_FUNCTION("CApp::IsLinkGoingDown()");
    VELK_RETURN(Kolm_IsLinkGoingDown());
}

ServiceResult CApp::DisconnectBattery()
{
    VELK_TRACE_FUNCTION("CApp::DisconnectBattery()");
    const OMS_kolm_result_type result = Kolm_DisconnectBattery();
    VELK_RETURN(ConvertServiceResult(result));
}

void CApp::SetCommunicationMode(int mode)
{
    VELK_TRACE_FUNCTION("CApp::SetCommunicationMode()");
    Kolm_SetCommunicationMode(mode);
    VELK_RETURN();
}

void CApp::SetCancelStatus(int cancel)
{
    // No frame is opened, so setting the flag does not disturb an error that is already pending.
    Kolm_SetCancelStatus(cancel);
}

int CApp::GetSocketError()
{
    VELK_TRACE_FUNCTION("CApp::GetSocketError()");
    VELK_RETURN(Kolm_GetSocketError());
}

int CApp::GetVelk_State()
{
    VELK_TRACE_FUNCTION("CApp::GetVelk_State()");
    const int state = Kolm_GetVelk_State();
    // The error test precedes the range test, so a failed query is not reported a second time as
    // an unknown state.
    if (VELK_FAILED())
        VELK_ERROR_RETURN(0);
    if (state >= oms_kolm_velk_state_undefined && state <= oms_kolm_velk_state_connected)
        VELK_RETURN(state);
    VELK_RAISE("Default statement reached !");
    // The same 0 stands for the undefined state, so the number alone does not tell a failure from
    // it.
    VELK_ERROR_RETURN(0);
}

bool CApp::IsPrepared(FuncType funcType, BYTE instance, const CString& fileName)
{
    VELK_TRACE_FUNCTION("CApp::IsPrepared()");
    const OMS_kolm_bool_type answer = Kolm_IsPrepared(funcType, instance, fileName);
    VELK_RETURN(facade::IsTrue(answer));
}

// ---- Element records passed straight through ----

ServiceResult CApp::GetAntennaSystemType17_0(AntennaSystemType17_0Data& data)
{
    // Without a frame, an error raised by the export is still pending when the caller tests for
    // it; the same holds for the other record calls below.
    return ConvertServiceResult(Kolm_GetAntennaSystemType17_0(data));
}

ServiceResult CApp::SetAntennaSystemType17_0(const AntennaSystemType17_0Data& data)
{
    return ConvertServiceResult(Kolm_SetAntennaSystemType17_0(data));
}

ServiceResult CApp::Get4WRD(TRX_4WRD& flags)
{
    return ConvertServiceResult(Kolm_Get4WRD(flags));
}

ServiceResult CApp::Set4WRD(const TRX_4WRD& flags)
{
    return ConvertServiceResult(Kolm_Set4WRD(flags));
}

ServiceResult CApp::GetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings)
{
    return ConvertServiceResult(Kolm_GetRX_AntennaWayMappings(mappings));
}

// The record is passed on by non-const reference, unlike in the two setters above, so callers
// should not count on it coming back unchanged.
ServiceResult CApp::SetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings)
{
    return ConvertServiceResult(Kolm_SetRX_AntennaWayMappings(mappings));
}

bool CApp::GetCompareDB_Result(DB_Compare_t selector)
{
    // The plain bool has no room for a result code, so false by itself does not say whether the
    // query failed.
    return Kolm_GetCompareDB_Result(selector);
}

/*
 * Sends the IDB held by the terminal to the connected station as one synchronous run started by
 * Operate, which ignores a second command while the first is busy. Run passes a chain of gates,
 * gathers every warning into one text, asks a single question and installs only on Yes. The result
 * codes of the hardware comparison, the capability check, the install and the reconnect are kept
 * apart, because the closing steps choose their messages, the disconnect and the inconsistency
 * mark from them. The progress dialog and the progress function of CBaseObject are shared state
 * that each step sets up and clears again.
 */
#include "velk/facade/app.h"
#include "velk/operation/idb/install_idb_operation.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/idb/read_idb_operation.h"
#include "velk/operation/link/connect_operations.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "common/registry_helpers.h"
#include "outside/configure/configure.h"
#include "general/user_info.h"
#include "platform/core/clock.h"
#include "velk/resources/command_ids.h"

#include <algorithm>
#include <memory>

using namespace velk::resources;

namespace
{

enum : UINT
{
    kMaskLocalIdb = 8, // Connected (Local IDB)
};

enum : int
{
    kCapAutomaticReset = 0,
    kCapHardwareInfo = 14,
    kCapBatteryTest = 17,
    kCapTransmission = 28,
    kCapIncreasedSpeed = 27,
    kCapALD = 67,
    // Goes to the keyAttribute check, while the values above go to GetKolm_Capabilities. The two
    // number ranges are separate, so sharing 17 with kCapBatteryTest is no clash.
    kSplitterSupport = 17, // capability attribute
};

constexpr DWORD kCompareWaitMs = 5000;
const char kSeparator[] = "----------------------------------------------\r\n";
const char kSerialKey[] = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";
const char kAldMismatch[] = "ALD System Setup not fully consistent to what is installed! \r\n";

// Lets a revision be compared with plain thresholds such as 4, 168 or 181.
int Rev(StructRev rev)
{
    return static_cast<int>(rev);
}

// Without a station object a capability counts as absent, so callers need no null check of their
// own.
bool HasCapability(int capability)
{
    CKolm_Obj* station = CKolm_Obj::Get();
    return station != nullptr &&
           station->GetKolm_Capabilities(static_cast<Kolm_CapabilitieType>(capability)) != 0;
}

CString ResultText(ServiceResult result)
{
    return g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP);
}

const IdbStationChecks& Checks()
{
    return GetIdbStationChecks();
}

CVelk_Obj* Terminal()
{
    CObjectManager* objects = CObjectManager::Get();
    return objects != nullptr ? objects->GetVelkObj() : nullptr;
}

// Looks at the main cabinet only. It decides whether the TMA note is written and whether the
// hardware is compared a second time after the install.
bool FamilyOne(CIDB_Obj* idb)
{
    return GetKolm_Family(idb->GetCurrentCabinetType(kMainCabinet)) == kfNewerSeries;
}

// No is the default button, so pressing Enter without reading the text does not overwrite
// anything. Callers go on only when the answer equals IDYES.
int Ask(const CString& text, UINT icon)
{
    return DisplayUserInfo(text.GetString(), MB_YESNO | icon | MB_DEFBUTTON2);
}

} // namespace

// Set by Operate before Run and read by CheckALD. It is borrowed, never deleted here, and keeps
// its value after the run ends.
CIDB_Obj* CInstallIDB_Operation::m_pIDB_Obj = nullptr;

CInstallIDB_Operation::CInstallIDB_Operation() {}

void CInstallIDB_Operation::InitOperations(int unused)
{
    VELK_TRACE_FUNCTION("CInstallIDB_Operation::InitOperations()");
    (void)unused;
    CIDB_Obj::AddOperFunc(ID_INSTALL_IDB, ID_INSTALL_IDB_FOOTER, &CInstallIDB_Operation::Operate,
                          kMaskLocalIdb);
    // The install turns a cancel of the open progress dialog into its own answer.
    CIDB_Obj::SetProgressDialogResponse(
        []() -> int
        {
            // Looked up at each call, because the dialog changes during a run: the comparison
            // closes its own before the install opens another. With no dialog open the answer is
            // -1.
            const CProgressDialog* dialog = CProgressDialog::GetProgressDialog();
            return dialog != nullptr ? dialog->GetResponse() : -1;
        });
    VELK_RETURN();
}

// Static because it is handed to CIDB_Obj::Install as a plain callback, so it finds the terminal
// anew and does nothing when there is none. The value it receives is passed on unchanged.
void CInstallIDB_Operation::DisconnectQuil(int value)
{
    VELK_TRACE_FUNCTION("CInstallIDB_Operation::DisconnectQuil()");
    if (CVelk_Obj* terminal = Terminal(); terminal != nullptr)
        terminal->Disconnect(true, value, true);
    VELK_RETURN();
}

// The leading :: reaches the free function; without it the name would find this member, which
// takes no argument.
void CInstallIDB_Operation::CloseProgress()
{
    ::CloseProgress(m_progressDialog);
}

void CInstallIDB_Operation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CInstallIDB_Operation::Operate()");
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    // A second command reaching here through a progress dialog's pump finds the install running.
    if (IsRunning())
        VELK_RETURN();
    // Set only after the running check, so a nested command cannot swap the object under an
    // install that is still at work.
    m_pIDB_Obj = idb;
    auto* self = new CInstallIDB_Operation();
    self->Run(idb);
    // Run works to its end before it returns, and its early returns lead here as well, so the
    // instance lives exactly as long as the run.
    delete self;
    VELK_RETURN();
}

// Returns true at once for a station revision below 4 or a terminal type other than 1 and 2.
// Otherwise it compares the station's transmission settings with those of the IDB, since a
// difference could cut the very link the install uses. False makes Run stop before its question;
// the reason has then been shown here, or the user has answered No.
bool CInstallIDB_Operation::CheckTransmissionChange(StructRev basRev, StructRev structRev)
{
    VELK_TRACE_FUNCTION("CInstallIDB_Operation::CheckTransmissionChange()");
    const int terminalType = CheckVelk_Type();
    if (Rev(basRev) < 4 || (terminalType != 1 && terminalType != 2))
        VELK_RETURN(true);
    const char kAborted[] = "\r\n\r\nThe IDB installation sequence will be aborted.\r\n";
    CString checkText;
    // The result is held back at first, so that a transmission message can carry the
    // inconsistencies too and the user sees both in one box. If the transmission is in order, the
    // end of the method reports them alone.
    const ServiceResult check = CheckIdbInfo(0, checkText);
    CString kept;
    if (check == srIDB_NotConforming)
        kept = "The following IDB element inconsistencies were detected:\r\n" + checkText;
    // Without this capability nothing is read from the station and the consistency result alone
    // decides.
    if (HasCapability(kCapTransmission))
    {
        CObjectManager* objects = CObjectManager::Get();
        CPCM_Obj* pcm = objects != nullptr ? objects->GetPCM_Obj() : nullptr;
        CKolm_Obj* station = CKolm_Obj::Get();
        if (!VELK_CHECK(pcm != NULL && station != NULL))
            VELK_ERROR_RETURN(false);
        // Both revisions must reach 168. With 170 and 160, for example, element 90 is not read,
        // idbQorv stays qeNoQorv and no Qorv change can be reported.
        const bool qorvRevisions = Rev(basRev) >= 168 && Rev(structRev) >= 168;
        int idbInterface = 0;
        G703_Settings g703;
        Qorv_EquipmentType idbQorv = qeNoQorv;
        pcm->GetTransmInterfType(idbInterface);
        pcm->GetTransmissionInterfG703(g703);
        if (qorvRevisions)
            pcm->GetQorv_Equipment(idbQorv);
        bool readFailed = false;
        bool qorvChanged = false;
        // Starts equal to the IDB's value and is replaced only when element 90 differs; it later
        // supplies the value the user is told to set.
        int stationQorv = idbQorv;
        if (qorvRevisions)
        {
            IDB_Element element90;
            if (station->ReadIDB_Element(static_cast<ElementId>(90), element90) != srOK)
                readFailed = true;
            else if (element90.data[0] != idbQorv)
            {
                qorvChanged = true;
                stationQorv = element90.data[0];
            }
        }
        // Asked only for an IDB revision below 168; from 168 on it stays 0 and the interface test
        // below rests on the Qorv equipment alone.
        int ipEnabled = 0;
        if (Rev(structRev) < 168)
            if (CApp* app = CObjectManager::GetApp(); app != nullptr)
                app->IsIPEnabled(ipEnabled);
        IDB_Element element31;
        if (station->ReadIDB_Element(static_cast<ElementId>(31), element31) != srOK)
            readFailed = true;
        // A read that failed above is told here; the question decides alone.
        (void)facade::NoErrorPending();
        // One failed read is enough to give up the comparison, even if the other found a
        // difference. A Yes here does not end the checks: an IDB that does not conform is still
        // refused at the end of the method.
        if (readFailed)
        {
            const CString question =
                CString("Could not read current Transmission parameters from Kolm.\r\n") +
                "If the Transmission Interface, CRC-4 status or Kolm Qorv in the IDB is\r\n" +
                "not the same as in the Kolm, the connection between the BSC\r\n" +
                "and the Kolm will be lost.\r\n\r\n" + OperationText(IDS_OVERWRITE_KOLM_IDB);
            if (Ask(question, MB_ICONEXCLAMATION) != IDYES)
                VELK_RETURN(false);
        }
        else
        {
            // Byte 5 of the transmission element is the interface type, byte 8 the CRC-4 setting.
            const int stationInterface = element31.data[1];
            // The index is the byte number less four: byte 5 is data[1] and byte 8 is data[4].
            const int stationCrc4 = element31.data[4];
            CString firstItem;
            CString firstValue;
            // A station interface of 2 is accepted when the IDB has Qorv equipment or IP is
            // enabled, whatever interface type the IDB names. Any other value must equal the
            // IDB's: station 1 against IDB 0 is reported, station 0 against IDB 0 goes on to the
            // CRC-4 test.
            if ((stationInterface == 2 && idbQorv == qeNoQorv && ipEnabled == 0) ||
                (stationInterface != idbInterface && stationInterface != 2))
            {
                firstItem = "Transmission Interface";
                firstValue =
                    g_transmissionInterfTypeConvTableObj.ID_ToText(stationInterface, CT_PLAIN_LOOKUP);
            }
            else if (stationInterface == 0 && stationCrc4 != g703.crc4)
            {
                // Reached only when both sides have interface 0, so firstItem holds either the
                // interface or the CRC-4 status, never both.
                firstItem = "CRC-4 status";
                firstValue = g_CRC_4_TypeConvTableObj.ID_ToText(stationCrc4, CT_PLAIN_LOOKUP);
            }
            CString secondItem;
            CString secondValue;
            if (qorvChanged)
            {
                secondItem = "Qorv equipment";
                secondValue = g_qorvEquipment_ConvTableObj.ID_ToText(stationQorv, CT_PLAIN_LOOKUP);
            }
            if (!firstItem.IsEmpty() || !secondItem.IsEmpty())
            {
                // The message names the items first, then the station's values, because the IDB is
                // what has to be changed to match. With both items set the first line reads, for
                // example, "CRC-4 status and Qorv equipment", followed by one "... to ..." line
                // for each.
                CString names = firstItem;
                if (!firstItem.IsEmpty() && !secondItem.IsEmpty())
                    names += " and ";
                names += secondItem;
                CString text = "Using Remote Velk or Remote Velk over IP it is not permitted to change:\r\n" +
                               names + "\r\n\r\nPlease disconnect and change:\r\n";
                CString line;
                if (!firstItem.IsEmpty())
                {
                    line.Format("%s to %s", firstItem.GetString(), firstValue.GetString());
                    text += line;
                }
                if (!firstItem.IsEmpty() && !secondItem.IsEmpty())
                    text += "\r\n";
                if (!secondItem.IsEmpty())
                {
                    line.Format("%s to %s", secondItem.GetString(), secondValue.GetString());
                    text += line;
                }
                if (check == srIDB_NotConforming)
                    text += "\r\n\r\n" + kept;
                text += kAborted;
                DisplayUserInfo(text.GetString(), MB_ICONSTOP);
                VELK_RETURN(false);
            }
        }
    }
    if (check == srIDB_NotConforming)
    {
        DisplayUserInfo((kept + kAborted).GetString(), MB_ICONSTOP);
        VELK_RETURN(false);
    }
    VELK_RETURN(true);
}

// Runs the comparison inside a progress dialog of its own and closes it before returning, so the
// question that follows does not compete with it. Run calls it with mode 1 and Cancel enabled
// before the install, and with mode 0 and Cancel disabled after it.
ServiceResult CInstallIDB_Operation::CompareHardware(int mode, bool cancelEnabled, CString& details,
                                                     CString& text)
{
    m_progressDialog = CProgressDialog::Create(0, 30, 1);
    m_progressDialog->Show(nullptr, 1, 0);
    if (!cancelEnabled)
        m_progressDialog->DisableCancel();
    // The progress function is static on CBaseObject and outlives this call, which is why it is
    // set back to null before the dialog is closed.
    CBaseObject::SetProgressFunc(&CInstallIDB_Operation::ProgressRpt);
    m_progressDialog->SetWindowText("Install IDB");
    m_progressDialog->SetValue(CString("Collecting HW information..."));
    m_progressDialog->StartProgressTimer();
    // A check that is not offered gives srUndefined and leaves both texts empty; before the
    // install, Run then writes that the inconsistencies could not be checked.
    const ServiceResult result =
        Checks().compareHardware ? Checks().compareHardware(mode, details, text) : srUndefined;
    CBaseObject::SetProgressFunc(nullptr);
    CloseProgress();
    return result;
}

// Adds a reminder about the supply voltage to the question text. Nothing is added unless the main
// cabinet is of the newer series and the IDB objects include at least one ftRUS and one ALNA unit.
void CInstallIDB_Operation::AppendTmaNote(CIDB_Obj* idb, StructRev structRev, CString& text)
{
    CObjectManager* objects = CObjectManager::Get();
    if (objects == nullptr || !FamilyOne(idb))
        return;
    CArray<CBaseObject*> radios;
    objects->GetRU_Objs(ftRUS, radios, 0);
    CArray<CBaseObject*> alnas;
    objects->GetRU_Objs(ftALNA_A, alnas, 0);
    // Shares the array with the call above, so it relies on GetRU_Objs adding to what is there
    // instead of emptying it first.
    objects->GetRU_Objs(ftALNA_B, alnas, 0);
    if (radios.IsEmpty() || alnas.IsEmpty())
        return;
    text += kSeparator;
    bool tmaFound = false;
    for (int i = 0; i < alnas.GetSize(); ++i)
    {
        CString name;
        alnas[i]->GetName(name);
        name.Trim();
        tmaFound = true;
        // Below revision 181 no voltage is asked for; the note then gets one general line after
        // the loop instead of a line per unit.
        if (Rev(structRev) < 181)
            continue;
        // Only codes 1 and 2 produce a line: a unit with code 2 is listed with 17 V, while one
        // answering -1 is left out and covered only by the closing reminder.
        const int voltage = Checks().tmaVoltage ? Checks().tmaVoltage(alnas[i]) : -1;
        if (voltage == 1 || voltage == 2)
        {
            CString line;
            line.Format(
                "RUS Antenna System Voltage of %s is %s V.", name.GetString(),
                g_rusAntennaSystemVoltageConvTableObj.ID_ToText(voltage, CT_PLAIN_LOOKUP).GetString());
            text += "Info        *  " + line + "\r\n";
        }
    }
    if (tmaFound)
    {
        if (Rev(structRev) < 181)
            text += "TMA Voltage can not be provided in IDB.\r\n";
        text += "Make sure the RUS Antenna System Voltage settings are correct for TMA(s).\r\n";
        text += kSeparator;
    }
}

// Called by Run once the Quil link is back, with the progress dialog still open. It only informs
// the user: neither a failed read nor a difference changes the outcome of the install.
void CInstallIDB_Operation::CheckALD()
{
    VELK_TRACE_FUNCTION("CInstallIDB_Operation::CheckALD()");
    if (m_progressDialog != nullptr)
        m_progressDialog->SetValue(CString("Checking ALD..."));
    CKolm_Obj* station = CKolm_Obj::Get();
    if (!VELK_CHECK(station != NULL && m_pIDB_Obj != NULL))
        VELK_ERROR_RETURN();
    auto ours = std::make_unique<Kolm_ALD_DependencyWay>();
    auto connected = std::make_unique<Kolm_ALD_DependencyWay>();
    CString error;
    const ServiceResult ourResult = m_pIDB_Obj->GetKolm_ALD_DependencyWay(*ours);
    const ServiceResult connectedResult = station->GetConnectedALDs(*connected, error);
    (void)facade::NoErrorPending();
    // Both lists are needed, so one failure ends the check. The error text from the station is
    // shown first if there is one, then a timeout, then the general message.
    if (ourResult != srOK || connectedResult != srOK)
    {
        if (!error.IsEmpty())
            DisplayUserInfo(("Failed to get connected ALD from Kolm. Reason:" + error).GetString(),
                            MB_ICONEXCLAMATION);
        else if (connectedResult == srTimeout)
            DisplayUserInfo("Timeout! Failed to get connected ALD from Kolm!", 0);
        else
            DisplayUserInfo("Could not get connected ALD from Kolm!", 0);
        VELK_RETURN();
    }
    const CString findings = CompareALDs(*ours, *connected);
    if (!findings.IsEmpty())
        DisplayUserInfo(findings.GetString(), MB_ICONEXCLAMATION);
    VELK_RETURN();
}

// Looks up each IDB device among the connected ones and returns at the first finding, so the text
// describes one problem and not the full list. Different device counts are reported without
// comparing any device, and two empty lists agree.
CString CInstallIDB_Operation::CompareALDs(const Kolm_ALD_DependencyWay& ours,
                                           const Kolm_ALD_DependencyWay& connected)
{
    if (ours.noOfDevices != connected.noOfDevices)
        return "ALD System Setup not fully consistent to what is installed";
    // The counts are equal at this point, so one limit serves both arrays and keeps the index
    // within the first 50 entries.
    const DWORD count = std::min<DWORD>(ours.noOfDevices, 50);
    if (count == 0)
        return CString();
    DWORD matched = 0;
    for (DWORD i = 0; i < count; ++i)
    {
        const Kolm_ALD_Device& mine = ours.device[i];
        // A device of the IDB counts once, however many connected devices answer to its id: counted
        // per pair, one that two devices answer would stand in for one that is missing.
        bool found = false;
        for (DWORD j = 0; j < count; ++j)
        {
            const Kolm_ALD_Device& theirs = connected.device[j];
            // Devices pair up when the instance is the same and the connected id ends with the
            // IDB's id. An IDB id "1234" fits a connected "AB1234", but not "34", which is
            // shorter, nor "1234AB".
            const int idLength = mine.uniqueId.GetLength();
            if (theirs.aldInstance != mine.aldInstance || idLength > theirs.uniqueId.GetLength() ||
                theirs.uniqueId.Right(idLength) != mine.uniqueId)
                continue;
            const bool typesEqual = theirs.deviceType == mine.deviceType;
            // A single-antenna tilt unit reports no sub-units of its own.
            const DWORD theirCount = typesEqual && theirs.deviceType == 1 ? 1 : theirs.noOfSubUnits;
            // When both sides have type 1, the connected device counts as one sub-unit whatever it
            // reports: an IDB count of 1 agrees with a reported 0. If the types differ, the
            // reported number is compared as it stands.
            const bool countsEqual = theirCount == mine.noOfSubUnits;
            CString text;
            if (!typesEqual)
                text += kAldMismatch;
            // A connection status of 1 is a finding even when type and sub-unit count agree.
            if (theirs.connectionStatus == 1)
                text += kAldMismatch;
            if (!countsEqual)
                text += "Number of subunits/antennas are not matching the ALD System Setup! \r\n";
            if (typesEqual && countsEqual)
                found = true;
            if (!text.IsEmpty())
                return text;
        }
        if (found)
            ++matched;
    }
    // Compared with the full device count, not the limited one. With 60 devices on each side at
    // most 50 can match, so such a list ends in the mismatch text.
    if (matched != ours.noOfDevices)
        return kAldMismatch;
    return CString();
}

// Installs, then runs the normal connect operation and reads the IDB back. srOK needs all three to
// work; srCancelledByKolm means installed but not read back, srInstallFailedLocalIDB installed but
// not both links up, and srCancel a cancel during the connect. Run picks its report from these
// codes.
ServiceResult CInstallIDB_Operation::InstallFastPath(CIDB_Obj* idb, CVelk_Obj* terminal)
{
    // Copied before the install and put back before the connect, so the connect finds the same
    // password whatever the install does to the stored one.
    CString password = terminal->GetKolm_Password();
    CBaseObject::SetProgressFunc(nullptr);
    ServiceResult result =
        idb->Install(&CInstallIDB_Operation::ProgressRpt, &CInstallIDB_Operation::DisconnectQuil, true);
    if (result == srOK)
    {
        terminal->SetKolm_Password(password);
        // The connect runs in the install's own progress dialog.
        CConnectKolm_Operation::Operate(terminal);
        // Response 1 is taken as a cancel. It outranks the state of the links: the IDB is not read
        // back even if both are up.
        if (m_progressDialog != nullptr && m_progressDialog->GetResponse() == 1)
            result = srCancel;
        // The argument selects the link: true asks for the Quil link, false for the other one.
        if (terminal->IsConnected(false) && terminal->IsConnected(true))
        {
            if (result == srOK)
            {
                CBaseObject::SetProgressFunc(nullptr);
                if (idb->Read(&CInstallIDB_Operation::ProgressRpt) != srOK)
                    result = srCancelledByKolm;
            }
        }
        else
            result = result == srCancel ? srCancel : srInstallFailedLocalIDB;
    }
    // Reached whether the install worked or not. A return added above this line would leave the
    // copied password in memory.
    WipeSecret(password);
    return result;
}

// Carries the whole sequence. A gate that fails or a No skips the install, but the closing steps
// still refresh the views and check the IDB again.
void CInstallIDB_Operation::Run(CIDB_Obj* idb)
{
    VELK_TRACE_FUNCTION("CInstallIDB_Operation::Run()");
    // 1. The run's values.
    const StructRev structRev = idb->GetStructRev();
    const StructRev basRev = idb->GetBasRev();
    // Matters only for the Quil link after the install: in production mode it is brought back only
    // if it was up before, otherwise in any case.
    const bool production = GetRegDword("File", "Production Mode", 0, 1) == 1;
    const int terminalType = CheckVelk_Type();
    CVelk_Obj* terminal = Terminal();
    CObjectManager* objects = CObjectManager::Get();
    if (!VELK_CHECK(terminal != NULL && objects != NULL))
        VELK_ERROR_RETURN();
    // srUndefined stands for a step that has not run. The closing tests look for particular codes,
    // so a skipped step triggers none of them.
    ServiceResult hardware = srUndefined;
    ServiceResult capability = srUndefined;
    ServiceResult install = srUndefined;
    ServiceResult reconnect = srOK;
    // Stays IDNO when a gate stops the run or the comparison is cancelled, which keeps the install
    // and the second comparison from running.
    int answer = IDNO;
    CString reconnectFailure;
    // Read before the install because the success message needs it afterwards, when the links may
    // be down.
    const bool automaticReset = HasCapability(kCapAutomaticReset);

    // 2-5. The gates; each stops before the question.
    bool stopped = false;
    CArray<CBaseObject*> splitters;
    objects->GetRU_Objs(ftSplitter, splitters, 0);
    const bool keyAttributes = Checks().keyAttributesAvailable && Checks().keyAttributesAvailable();
    // The gates form one else-if chain, so the first that fails ends the checks and the user is
    // not led through several boxes. An IDB revision of 5 with a station revision of 3 stops here,
    // while 3 with 3 passes. The splitter gate is skipped when the key attributes are unavailable.
    if (Rev(structRev) >= 4 && Rev(basRev) <= 3)
    {
        DisplayUserInfo(OperationText(IDS_KOLM_CANNOT_HANDLE_REVISION).GetString(), MB_ICONEXCLAMATION);
        stopped = true;
    }
    else if (!splitters.IsEmpty() && keyAttributes && Checks().keyAttribute &&
             Checks().keyAttribute(kSplitterSupport) == 0)
    {
        DisplayUserInfo(OperationText(IDS_KOLM_NO_SPLITTERS).GetString(), MB_ICONEXCLAMATION);
        stopped = true;
    }
    else if (!idb->CheckPCM_Parameters())
        stopped = true;
    else if (!CheckTransmissionChange(basRev, structRev))
        stopped = true;

    if (!stopped)
    {
        // 6. What the question tells first.
        CString text;
        if (automaticReset)
            text += OperationText(IDS_AUTOMATIC_RESET_AFTER_INSTALL);
        if (Rev(structRev) >= 94 && !HasCapability(kCapBatteryTest))
            text += "The Kolm does not support battery backup time test.\r\n\r\n";
        CString checkText;
        // For terminal types 1 and 2 with a station revision of 4 or more, an inconsistent IDB has
        // already been refused by CheckTransmissionChange. In the other cases it is only a warning
        // and the user may still install.
        if (CheckIdbInfo(0, checkText) == srIDB_NotConforming)
            text += "The following IDB element inconsistencies were detected:\r\n" + checkText + "\r\n\r\n";
        CString independentText;
        const ServiceResult independent =
            Checks().checkIndependent ? Checks().checkIndependent(independentText) : srUndefined;
        if (independent == srIDB_NotConforming)
            text += "IDB checks independent of HW information:\r\n" + CString(kSeparator) + independentText +
                    "\r\n";

        // 7. The detected hardware against the IDB.
        if (HasCapability(kCapHardwareInfo))
        {
            CString textA;
            CString textB;
            // The only comparison the user can cancel. srCancel skips the capability check, the
            // TMA note and the question, and leads to the disconnect further down.
            hardware = CompareHardware(1, true, textA, textB);
            const CString header = "IDB and HW Comparison Status:\r\n";
            if (hardware == srIDB_NotConforming)
                text += header + kSeparator + textA + textB + "\r\n";
            else if (hardware == srNoReasonForUpgrade && !textB.IsEmpty())
                text += header + kSeparator + textB + "\r\n";
            else if (hardware != srOK && hardware != srCancel)
                text += "Could not check IDB/HW inconsistencies: " + ResultText(hardware) + "\r\n";
            if (hardware != srCancel)
            {
                CString keyText;
                // Taken once, before the install, and used again at the very end to decide on the
                // inconsistency mark.
                capability = Checks().checkKeyAttribute ? Checks().checkKeyAttribute(keyText) : srUndefined;
                if (capability == srIDB_NotConforming)
                    text += keyText + "\r\n";
                else if (capability != srOK && capability != srNoReasonForUpgrade)
                    text += "Could not check IDB - Kolm SW capabilities inconsistencies: " +
                            ResultText(capability) + "\r\n";
            }
        }
        else
            text += "No HW information could be collected from the Kolm.\r\n"
                    "No checks of the validity of the IDB can therefore be made!\r\n";

        // 8. The TMA supply voltage.
        if (hardware != srCancel)
            AppendTmaNote(idb, structRev, text);

        // 9-10. The question, unless the comparison was cancelled.
        if (hardware != srCancel)
        {
            text += OperationText(IDS_OVERWRITE_KOLM_IDB);
            answer = Ask(text, MB_ICONQUESTION);
            text.Empty();
        }
        if (answer == IDYES)
        {
            // 11-12.
            const bool reconnectQuil = terminal->IsConnected(true) || !production;
            // Stays open through the install, the reconnect, the ALD check and the final report;
            // the ways out of this branch meet at the CloseProgress after them.
            m_progressDialog = CProgressDialog::Create(0, 30, 1);
            m_progressDialog->Show(nullptr, 1, 0);
            m_progressDialog->DisableCancel();
            m_progressDialog->SetWindowText("Install IDB");
            CBaseObject::SetProgressFunc(nullptr);
            bool succeeded = false;
            // The fast path needs all four conditions: terminal type 0, the registry setting, a
            // Quil link that is up and a station with the capability. If one is missing, the
            // ordinary install runs.
            if (terminalType == 0 && GetRegDword(kSerialKey, "Increased transmission speed", 0, 0) != 0 &&
                terminal->IsConnected(true) && HasCapability(kCapIncreasedSpeed))
            {
                // 13. The fast path: the connect operation brings both links back and the IDB is read.
                install = InstallFastPath(idb, terminal);
                succeeded = install == srOK;
            }
            else if (terminal->IsConnected(false))
            {
                // 14-15.
                install = idb->Install(&CInstallIDB_Operation::ProgressRpt,
                                       &CInstallIDB_Operation::DisconnectQuil, false);
                // Fixed before the reconnect, so a Quil link that does not come back still counts
                // as an installed IDB.
                succeeded = install == srOK;
                // 16. The Quil link back over the connection the station library restored.
                if (succeeded && terminal->IsConnected(false) && !terminal->IsConnected(true) &&
                    reconnectQuil)
                {
                    // Type 2 uses the Connect overload that takes no TEI. The others pass the TEI,
                    // and only type 1 adds its timeslot; the rest pass 0 there.
                    if (terminalType == 2)
                    {
                        ConnectResultType outcome = crProtocolError;
                        reconnect = terminal->Connect(TRUE, nullptr, &outcome, 0, 0);
                    }
                    else
                        reconnect = terminal->Connect(
                            static_cast<unsigned int>(terminal->GetTEI()), TRUE, 0,
                            terminalType == 1 ? static_cast<unsigned int>(terminal->GetTimeslot()) : 0, 0, 0,
                            0);
                    (void)facade::NoErrorPending();
                    if (reconnect != srOK)
                    {
                        // Kept as well as shown, because the reset message after a successful
                        // install repeats it.
                        reconnectFailure = "Could not reconnect to the Kolm";
                        DisplayUserInfo(reconnectFailure.GetString(), MB_ICONEXCLAMATION);
                        terminal->Disconnect(false, 0, true);
                    }
                    else if (HasCapability(kCapALD) && Rev(structRev) >= 184)
                        CheckALD();
                }
            }
            else
            {
                // The link went down after the question: nothing is installed and the run ends as a
                // failed install, never as a success.
                install = srDisconnected;
                // Setting the answer back also keeps the settling wait and the second comparison
                // from running without a link.
                answer = IDNO;
            }
            if (succeeded)
            {
                // 19. Success.
                if (!automaticReset)
                    DisplayUserInfo((OperationText(IDS_KOLM_MUST_BE_RESET) + reconnectFailure).GetString(),
                                    MB_ICONEXCLAMATION);
                if (Checks().loadTrxMapping)
                    Checks().loadTrxMapping();
                if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
                    frame->SetVelk_TitleText(CReadIDB_Operation::StationTitle(idb));
            }
            else
            {
                // 18. The report of an install that did not simply succeed.
                CString report;
                // In the first three cases the IDB is in the station although the run did not
                // fully succeed, so each text says so and what is still missing. A cancel stays
                // silent here because the disconnect step below tells it. The default case covers
                // real failures, including a link lost after the question.
                switch (install)
                {
                case srBaseApplication:
                    report =
                        "The IDB is installed in the Kolm !\r\n\r\nA base application is executing on the "
                        "DXU !\r\nAll IDB data in the Velk has been transferred to the Kolm,\r\nbut no IDB "
                        "data in the Kolm has been transferred to the Velk.";
                    break;
                case srCancelledByKolm:
                    report =
                        "The IDB was installed in the Kolm\r\n\r\nbut the Velk was not updated.\r\n\r\nRead "
                        "the IDB from the Kolm to update the Velk.";
                    break;
                case srInstallFailedLocalIDB:
                    report =
                        "The IDB was installed in the Kolm\r\n\r\nbut the Velk could not reconnect.\r\n\r\n"
                        "Connect the Velk and read the IDB from the Kolm to update the Velk.";
                    break;
                case srCancel:
                    break;
                default:
                    report = "Could not install the IDB!\r\n\r\n" + ResultText(install);
                    break;
                }
                if (!report.IsEmpty())
                    DisplayUserInfo(report.GetString(), 0);
            }
            // 20.
            CloseProgress();
        }
        // 21. A cancel, or links not restored, leave the terminal disconnected.
        if ((install == srCancel || install == srInstallFailedLocalIDB || hardware == srCancel) &&
            reconnect == srOK)
        {
            // srInstallFailedLocalIDB has already had its report, so only a cancel gets this
            // message.
            if (install != srInstallFailedLocalIDB)
                DisplayUserInfo(OperationText(IDS_CANCELLED_DISCONNECT).GetString(), MB_ICONEXCLAMATION);
            terminal->Disconnect(false, 0, true);
            // The title is cleared only when the Quil link was taken down successfully; otherwise
            // it keeps its text.
            if (terminal->Disconnect(true, 0, true) == srOK)
                if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
                    frame->SetVelk_TitleText("");
        }
        // 22. The station settles before its hardware is compared again.
        if (answer == IDYES && FamilyOne(idb) && hardware == srIDB_NotConforming)
            velk::WaitDispatchingTimers(kCompareWaitMs);
    }

    // 23.
    RefreshManagers();
    // Done for stopped and declined runs too, not just after an install.
    COperationManager::RebuildViews();
    // 24. The second comparison, after an install that found hardware differences.
    if (answer == IDYES && FamilyOne(idb) && hardware == srIDB_NotConforming && install != srDisconnected &&
        terminal->IsConnected(false))
    {
        CString textA;
        CString textB;
        // Replaces the result from before the install, and only the code is used; the two texts
        // are not shown. If the first comparison found differences and this one answers srOK, the
        // hardware no longer causes the mark below.
        hardware = CompareHardware(0, false, textA, textB);
    }
    // 25.
    CString afterText;
    // Mode 1 is the check after the install, and it runs whatever the answer was. One
    // srIDB_NotConforming among the three results is enough to set the mark, unless the link was
    // lost before the install.
    const ServiceResult after = CheckIdbInfo(1, afterText);
    if ((hardware == srIDB_NotConforming || capability == srIDB_NotConforming ||
         after == srIDB_NotConforming) &&
        install != srDisconnected)
        if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
            frame->SetCommandState(2, OperationText(IDS_IDB_INCONSISTENCIES));
    VELK_RETURN();
}

// The IDB object's checks of the transmission settings: the PCM check after an IDB was read or
// opened, whether a setting is the neutral value every main unit supports and the settings an
// installed main unit cannot use. The settings are the PCM object's, read through the facade from the
// IDB in memory.
#include "idb_obj.h"

#include "velk/facade/app.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/pcm.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/dxu.h"

#include "general/user_info.h"

namespace
{

// An enumerated value is unknown when its table has no text of its own for it, or it cannot be read.
bool Unknown(CConversionTable& table, ServiceResult read, int value)
{
    // The table is asked last, so a value from a failed read is not looked up. While an error
    // stays pending, this answers true whatever value is passed.
    return read != srOK || !facade::NoErrorPending() || table.ID_ToText(value, CT_PLAIN_LOOKUP) == "Unknown";
}

} // namespace

// Collects all failed checks into one message, shows it once and returns false. An interface type
// other than 0 or 1 gets just the interface and topology checks, since the remaining settings
// belong to one of those two types.
bool CIDB_Obj::CheckPCM_Parameters()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::CheckPCM_Parameters()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CString message = "The following PCM parameters are not correct:\r\n\r\n";
    bool sound = true;
    const auto fail = [&](const char* line)
    {
        message += line;
        sound = false;
    };
    const StructRev revision = GetStructRev();
    int type = -1;
    m_pApp->GetTransmInterfType(type);
    // The type decides which settings are checked below, so a failed read ends the check here. A
    // later value that cannot be read is listed as unknown instead.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (g_transmissionInterfTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP) == "Unknown")
        fail("Unknown value for Transmission Interface.\r\n");
    int topology = -1;
    const ServiceResult topologyRead = m_pApp->GetNetworkTopology(topology);
    if (Unknown(g_networkTopologyTypeConvTableObj, topologyRead, topology))
        fail("Unknown value for Network Topology.\r\n");
    PCM_C_D_Parameters cd;
    // Below revision 74 nothing is read and cd keeps its initial values. Both callers stand behind
    // the same revision test, so they use cd only after a real read.
    const auto readCD = [&] { return revision >= 74 ? m_pApp->GetPCM_C_D_Parameters(cd) : srOK; };
    if (type == 0)
    {
        G703_Settings g703;
        const ServiceResult g703Read = m_pApp->GetTransmissionInterfG703(&g703);
        int length = 0;
        // The count ends at the first null or at five, so no terminator is needed after the fifth
        // digit. "101" gives 3 and is refused; "10110" gives 5 and goes on to the digit test.
        while (length < 5 && g703.spareBits[length] != '\0')
            ++length;
        if (length != 5)
            fail("Spare bits must be five (5) digits.\r\n");
        else
        {
            for (const char bit : g703.spareBits)
                if (bit != '0' && bit != '1')
                {
                    fail("Spare bits value. Only zeros and ones are valid.\r\n");
                    // One line in the message is enough, however many of the digits are wrong.
                    break;
                }
        }
        if (Unknown(g_CRC_4_TypeConvTableObj, g703Read, g703.crc4))
            fail("Unknown value for CRC-4.\r\n");
        // A setting is checked from its own structure revision on, and an older IDB skips the
        // check instead of failing it. Revision 40, for example, has sensitivities A and B
        // checked, but not C and D.
        if (revision >= 34)
        {
            int sensitivity[2] = {-1, -1};
            const ServiceResult read = m_pApp->GetReceiver_Sensitivity(sensitivity);
            if (Unknown(g_Receiver_Sensitivity_TypeConvTableObj, read, sensitivity[0]))
                fail("Unknown value for Receiver Sensitivity A.\r\n");
            if (Unknown(g_Receiver_Sensitivity_TypeConvTableObj, read, sensitivity[1]))
                fail("Unknown value for Receiver Sensitivity B.\r\n");
        }
        if (revision >= 74)
        {
            const ServiceResult read = readCD();
            if (Unknown(g_Receiver_Sensitivity_TypeConvTableObj, read, int(cd.rxSensitivityC)))
                fail("Unknown value for Receiver Sensitivity C.\r\n");
            if (Unknown(g_Receiver_Sensitivity_TypeConvTableObj, read, int(cd.rxSensitivityD)))
                fail("Unknown value for Receiver Sensitivity D.\r\n");
        }
    }
    else if (type == 1)
    {
        // The checks for this type build up with the revision: 3 brings LBO A and B, 4 adds FDL
        // use and 74 adds LBO C and D.
        if (revision >= 3)
        {
            int lbo[2] = {-1, -1};
            const ServiceResult read = m_pApp->GetLBO_T1(lbo);
            if (Unknown(g_LBO_T1_TypeConvTableObj, read, lbo[0]))
                fail("Unknown value for LBO A.\r\n");
            if (Unknown(g_LBO_T1_TypeConvTableObj, read, lbo[1]))
                fail("Unknown value for LBO B.\r\n");
        }
        if (revision >= 74)
        {
            const ServiceResult read = readCD();
            if (Unknown(g_LBO_T1_TypeConvTableObj, read, int(cd.lboC)))
                fail("Unknown value for LBO C.\r\n");
            if (Unknown(g_LBO_T1_TypeConvTableObj, read, int(cd.lboD)))
                fail("Unknown value for LBO D.\r\n");
        }
        if (revision >= 4)
        {
            int fdl = -1;
            const ServiceResult read = m_pApp->GetFDL_Use(fdl);
            if (Unknown(g_fdlUseTypeConvTableObj, read, fdl))
                fail("Unknown value for FDL Use.\r\n");
        }
    }
    // The message holds its heading from the start, so the flag, not the length of the text, tells
    // whether a check failed.
    if (!sound)
    {
        message += "\r\nThis must be corrected before the IDB is installed.\r\n";
        DisplayUserInfo(message.GetString(), MB_ICONEXCLAMATION);
    }
    VELK_RETURN(sound);
}

// The kind selects the setting: 0 receiver sensitivity, 1 FDL use, 2 LBO, 3 TF holdover mode.
// UnsupportedSettings passes the same numbers to its callback, so the two must change together.
// True means neutral, and is also the answer for a missing object, a failed read or another kind;
// a setting is thus reported only when a differing value was really read.
bool CIDB_Obj::CheckTF_HoldoverMode(int kind)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::CheckTF_HoldoverMode()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(true);
    if (m_pObjectManager == nullptr || m_pObjectManager->GetPCM_Obj() == nullptr ||
        m_pObjectManager->GetKolmObj() == nullptr)
        VELK_RETURN(true);
    // A pair is neutral when both are 1; one that cannot be read counts as neutral.
    const auto neutralPair = [](ServiceResult read, int a, int b)
    { return read != srOK || !facade::NoErrorPending() || (a == 1 && b == 1); };
    // Below revision 74 the C and D values are not read and count as neutral, which leaves the
    // decision to A and B. The flag picks the LBO pair or the sensitivity pair from the same
    // record.
    const auto neutralCD = [&](bool lbo)
    {
        if (GetStructRev() < 74)
            return true;
        PCM_C_D_Parameters cd;
        const ServiceResult read = m_pApp->GetPCM_C_D_Parameters(cd);
        return lbo ? neutralPair(read, int(cd.lboC), int(cd.lboD))
                   : neutralPair(read, int(cd.rxSensitivityC), int(cd.rxSensitivityD));
    };
    bool neutral = true;
    switch (kind)
    {
    case 0:
    {
        int sensitivity[2] = {1, 1};
        const ServiceResult read = m_pApp->GetReceiver_Sensitivity(sensitivity);
        // C and D are read only when A and B are neutral, because one differing pair already
        // settles the answer.
        neutral = neutralPair(read, sensitivity[0], sensitivity[1]) && neutralCD(false);
        break;
    }
    case 1:
    {
        int fdl = 1;
        const ServiceResult read = m_pApp->GetFDL_Use(fdl);
        neutral = read != srOK || !facade::NoErrorPending() || fdl == 1;
        break;
    }
    case 2:
    {
        int lbo[2] = {1, 1};
        const ServiceResult read = m_pApp->GetLBO_T1(lbo);
        neutral = neutralPair(read, lbo[0], lbo[1]) && neutralCD(true);
        break;
    }
    case 3:
    {
        // The neutral value of this setting is 0, where the other kinds use 1.
        int mode = 0;
        const ServiceResult read = m_pObjectManager->GetKolmObj()->GetKolm_TF_HoldoverMode(mode);
        neutral = read != srOK || !facade::NoErrorPending() || mode == 0;
        break;
    }
    default:
        break;
    }
    VELK_RETURN(neutral);
}

// Works from its arguments alone and reads no member; the values of the settings come in through
// the callback. An older main unit with interface type 1, revision 50, neutral FDL use and a
// differing LBO gives "LBO" and "TF Compensation" on two lines. A main unit of neither known kind
// gives an empty list.
CString CIDB_Obj::UnsupportedSettings(MainUnitKind kind, int interfaceType, StructRev structRev,
                                      const std::function<bool(int setting)>& neutral)
{
    CString list;
    const auto add = [&list](const char* name)
    {
        // The break goes before each name but the first, so the list ends without one and the
        // caller can put its full stop directly after the last name.
        if (!list.IsEmpty())
            list += "\r\n";
        list += name;
    };
    if (kind == kOlderMainUnit)
    {
        if (interfaceType == 1)
        {
            // The revision is tested before the callback, so a setting is not read from an IDB
            // older than the revision it needs.
            if (structRev >= 4 && !neutral(1))
                add("FDL use");
            if (structRev >= 3 && !neutral(2))
                add("LBO");
        }
        else if (interfaceType == 0 && structRev >= 34 && !neutral(0))
            add("Receiver Sensitivity");
        // No neutral value is asked for here: from revision 44 on, an older main unit gets this
        // entry whatever the setting holds.
        if (structRev >= 44)
            add("TF Compensation");
        if (structRev >= 114 && !neutral(3))
            add("TF Holdover Mode");
    }
    else if (kind == kLaterMainUnit && structRev >= 114 && !neutral(3))
        add("TF Holdover Mode");
    return list;
}

void CIDB_Obj::ReportMainUnitCapabilities()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::ReportMainUnitCapabilities()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    CDXU_Obj* const mainUnit = m_pObjectManager->GetDXU_Obj();
    if (mainUnit == nullptr)
        VELK_RETURN();
    // Without a PCM object this stays -1, which matches neither interface type, so just the
    // entries that do not depend on the interface can be listed.
    int interfaceType = -1;
    if (CPCM_Obj* const pcm = m_pObjectManager->GetPCM_Obj())
        pcm->GetTransmInterfType(interfaceType);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const StructRev structRev = GetStructRev();
    MainUnitKind kind = kOtherMainUnit;
    if (mainUnit->IsDXU_zaq_zyq())
        kind = kOlderMainUnit;
    else if (mainUnit->IsDXU_zeq())
        kind = kLaterMainUnit;
    // A failed type query could leave the kind at kOtherMainUnit, whose empty list would look like
    // full support, so errors are tested before the list is made.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const CString list = UnsupportedSettings(kind, interfaceType, structRev,
                                             [this](int setting) { return CheckTF_HoldoverMode(setting); });
    // The callback counts a failed read as neutral, so the list alone cannot show that something
    // went wrong; the pending error has to be asked for.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!list.IsEmpty())
    {
        const CString text = "Installed DXU hardware does not support:\r\n" + list +
                             ".\r\n\r\nChanging these values has consequently no effect.\r\n";
        DisplayUserInfo(text.GetString(), MB_ICONINFORMATION);
    }
    VELK_RETURN();
}

// CheckLimits and ReducedWays both rely on this set. A kind added here also needs a battery number
// in CheckLimits, where the fixed rule treats whatever is not 10 as 11.
bool DepWayRecord::IsBatteryWay() const
{
    const int kind = Kind();
    return kind == 10 || kind == 11 || kind == 27 || kind == 28;
}

// Returns 0 when the values are within the limits, otherwise 10 with the reason in the message,
// which is left untouched on success. The system voltage is tested first, so its reason wins when
// both limits are broken.
int CIDB_Obj::CheckBatteryLimits(const BatteryLimitValues& values, StructRev structRev, CString& message)
{
    // A battery whose flag byte is set tolerates the wider window.
    const float low = values.flag != 0 ? 26.2f : 26.7f;
    const float high = values.flag != 0 ? 28.5f : 27.7f;
    // A system voltage of 28.0 V passes with the flag set, where the upper limit is 28.5, and
    // fails with it clear, where the limit is 27.7.
    if (values.systemVoltage < low || values.systemVoltage > high)
    {
        message = "Could not activate all BFUs.\r\nSystem voltage is out of range.";
        return 10;
    }
    // The test must stop at least 0.3 V above the main disconnect voltage (0.1 V units against mV).
    if (structRev >= 94 && values.testEnabled == 1 && values.stopVoltage < (values.mainDisconnect + 3) * 100)
    {
        // A main disconnect value of 210 (21.0 V) requires (210 + 3) * 100 = 21300 mV, so 21300
        // passes and 21299 ends here.
        message = "Could not activate all BFUs.\r\nStop test at system voltage must be"
                  " at least 0.3 V higher than\r\nMain disconnect voltage"
                  " when Battery backup time test is enabled.";
        return 10;
    }
    return 0;
}

// Checks the battery ways of one cabinet and stops at the first outside its limits, whose reason
// is left in the message. A cabinet without battery ways gives 0.
int CIDB_Obj::CheckLimits(const DepWayRecords& ways, int cabinet, CString& message)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::CheckLimits()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    const CabinetType master = GetCurrentCabinetType(kMainCabinet);
    const StructRev structRev = GetStructRev();
    BYTE battery = 0; // a way without a battery of its own uses the one before
    for (INT_PTR w = 0; w < ways.GetSize(); ++w)
    {
        const DepWayRecord* const record = ways[w];
        if (record == nullptr || !record->IsBatteryWay() || record->cabinet != cabinet)
            continue;
        const int kind = record->Kind();
        // Kinds 27 and 28, and all battery ways under a newer-series master, have their battery
        // looked up. Otherwise the number is fixed: in cabinet 0, kind 10 is battery 0 and kind 11
        // battery 1; in an extension cabinet, kind 10 is battery 1 under a ctBemi master and 2
        // under others, and kind 11 is battery 3.
        if (GetKolm_Family(master) == kfNewerSeries || kind == 27 || kind == 28)
        {
            // The last battery on the power system's way of that kind.
            CArray<FuncId, FuncId> units;
            const ServiceResult read = m_pApp->GetDependencyWay(ftECU, 0, BYTE(kind), units);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(0);
            for (INT_PTR u = 0; read == srOK && u < units.GetSize(); ++u)
                if (units[u].funcType == ftBATTERY)
                    battery = BYTE(units[u].instance);
        }
        else if (cabinet == 0)
            battery = kind == 10 ? 0 : 1;
        else
            battery = kind == 10 ? (master == ctBemi ? 1 : 2) : 3;

        BatteryParameterRecord parameters;
        m_pApp->GetBatteryParameters(battery, &parameters);
        BatteryLimitValues values;
        values.mainDisconnect = parameters.field2; // "EX0002"
        values.flag = parameters.field6;           // "EX0006"
        // A system voltage that cannot be read stays 0, outside every window.
        m_pApp->GetSystemVoltage(values.systemVoltage, BYTE(cabinet));
        // Below revision 94 the test values keep their defaults, which CheckBatteryLimits ignores
        // at those revisions.
        if (structRev >= 94)
        {
            BatteryBackupTimeTestParameters test;
            m_pApp->GetBatteryBackupTimeTestParameters(test);
            values.testEnabled = test.testEnabled;
            values.stopVoltage = test.stopVoltage;
        }
        // One test covers the reads above, and it comes before the limits so that a read that
        // raised an error is not reported as a voltage out of range.
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(0);
        if (CheckBatteryLimits(values, structRev, message) != 0)
            VELK_RETURN(10);
    }
    VELK_RETURN(0);
}

// Keeps the order of the ways and leaves out just the battery ways of cabinets that did not pass.
// With passed = {true, false}, a battery way of cabinet 1 is dropped while its other ways stay.
// The result points into the records, so these must outlive it.
void CIDB_Obj::ReducedWays(const DepWayRecords& ways, const bool passed[2], CArray<DepWay*, DepWay*>& reduced)
{
    reduced.RemoveAll();
    for (INT_PTR w = 0; w < ways.GetSize(); ++w)
    {
        DepWayRecord* const record = ways[w];
        if (record == nullptr)
            continue;
        // The range test guards the two-element array; a battery way with another cabinet number
        // counts as not passed and is left out.
        const bool fromPassedCabinet =
            (record->cabinet == 0 || record->cabinet == 1) && passed[record->cabinet];
        if (!record->IsBatteryWay() || fromPassedCabinet)
            reduced.Add(&record->way);
    }
}

ServiceResult CIDB_Obj::SetDepwayState(FuncType funcType, DepWayRecords& ways,
                                       CArray<DepWay*, DepWay*>& prepared, CString& message)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::SetDepwayState()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srError);
    // Activating the power system's ways: a battery fuse may only come on within its limits.
    if (funcType == ftECU && GetStructRev() >= 84 && m_pObjectManager->GetNoOfRU(ftBATTERY) > 0)
    {
        CString reasons[2];
        const bool passed[2] = {CheckLimits(ways, 0, reasons[0]) == 0, CheckLimits(ways, 1, reasons[1]) == 0};
        if (!passed[0] || !passed[1])
        {
            // Just one reason reaches the caller; that of cabinet 0 goes first when both cabinets
            // fail.
            message = !passed[0] ? reasons[0] : reasons[1];
            CArray<DepWay*, DepWay*> reduced;
            ReducedWays(ways, passed, reduced);
            // The remaining ways are still written, so a battery out of limits does not hold back
            // the other units.
            const ServiceResult written = m_pApp->SetDepwayState(funcType, reduced, prepared);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(written);
            // A failed write outranks the limits. srIllegalValue means that the reduced set was
            // written but battery ways were left out, for the reason in the message.
            VELK_RETURN(written == srOK ? srIllegalValue : written);
        }
    }
    CArray<DepWay*, DepWay*> all;
    for (INT_PTR w = 0; w < ways.GetSize(); ++w)
        if (ways[w] != nullptr)
            all.Add(&ways[w]->way);
    const ServiceResult written = m_pApp->SetDepwayState(funcType, all, prepared);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(written);
    VELK_RETURN(written);
}

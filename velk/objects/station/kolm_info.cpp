// The station object's information text and macro map: the sections of the station's own settings,
// each shown only when the IDB's structure revision, the menu of define operations and the station's
// capabilities say the station has them.
#include "station_objects.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/units/unit_objects.h"

#include <iterator>

// Builds the station's information text and its map of macro values from the IDB, the application
// and the object manager. GetInfo and GetMacroInfo open alike: the base class first, then
// HasIDB_State, which supplies the IDB and the state that steer later reads. The text picks many
// of its sections by the define texts this static hook delivers, while the map goes by structure
// revision and cabinet type. A pending error ends either method, and what was added before it
// stays. With no hook set, the sections tied to define texts do not appear.
CKolm_Obj::DefineTextsFunc CKolm_Obj::m_pDefineTextsFunc = nullptr;

namespace
{

// The degree sign of the ANSI code page, one byte.
#define KOLM_DEGREE "\xB0"

// The match is exact, including case and the three dots at the end of the menu texts, so a menu
// text changed elsewhere makes its section vanish from GetInfo without an error.
bool Contains(const CStringArray& texts, const char* text)
{
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        if (texts[i] == text)
            return true;
    return false;
}

// Trim works in place, so a copy is trimmed and the caller's record stays as it was read.
CString Trimmed(const CString& value)
{
    CString trimmed = value;
    trimmed.Trim();
    return trimmed;
}

// Configuration and priority are judged as a pair. Configuration 2 with priority 4 is the master
// text, but configuration 3 with priority 4 is unknown, since the slave needs exactly 15;
// configuration 1 with priority 0 is unknown as well. The results are string literals, so the
// pointer stays valid.
const char* NGS_Text(int configuration, int priority)
{
    if (configuration == 0 && priority == 0)
        return "NGS Off";
    if (configuration == 1 && priority != 0)
        return "Basic NGS";
    if (configuration == 2 && priority != 0)
        return "Master DUG zuna with NGS-Out";
    if (configuration == 3 && priority == 15)
        return "Slave DUG zuna with NGS-Out";
    return "Unknown NGS Configuration value!";
}

// The newer battery record's charge current replaces the older one's line: inserted one character
// before the disconnect temperature's label, the older line then cut out. Nothing changes unless
// both labels are there, so a text without the battery lines is never cut.
bool SpliceChargeCurrent(CString& text, int current)
{
    // Both labels must match the ones AppendPowerAndBattery prints, letter for letter; a label
    // changed there alone makes the splice do nothing.
    static constexpr const char* kCurrent = "Charge max current: ";
    static constexpr const char* kTemperature = "Battery disconnect temperature: ";
    CString copy = text;
    const int first = copy.Find(kCurrent);
    const int temperature = copy.Find(kTemperature);
    // The temperature label must not stand at index 0, because the insertion point is one
    // character before it.
    if (first < 0 || temperature < 1)
        return false;
    CString line;
    line.Format(" %s%d A\r\n ", kCurrent, current);
    // Each line is indented by two spaces, and the insertion falls between the two before the
    // temperature label. The new line starts with one space and ends with one after its line
    // break, so both it and the temperature line come out with two again.
    copy.Insert(temperature - 1, line.GetString());
    // Starting one past the old label keeps the search from finding that label again.
    const int second = copy.Find(kCurrent, first + 1);
    if (second < 0)
        return false;
    // Cuts from the old label up to the new one. With 20 A before and 35 A new, "Charge max
    // current: 20 A", its line break and the next two spaces go; the old line's own indent stays
    // and now leads the 35 A line.
    copy.Delete(first, second - first);
    // The caller's text is replaced only here, so each return of false before this leaves it
    // untouched.
    text = "\r\n" + copy;
    return true;
}

} // namespace

// The list is emptied first, so without a hook the caller gets an empty list and not its old
// contents.
void CKolm_Obj::ApplicableDefineTexts(CStringArray& texts)
{
    texts.RemoveAll();
    if (m_pDefineTextsFunc != nullptr)
        m_pDefineTextsFunc(texts);
}

// False can mean no IDB object, a pending error, or a state in which no IDB is present. Callers
// tell them apart by testing idb, then the pending error, then the result, in that order. state is
// not written when idb is null.
bool CKolm_Obj::HasIDB_State(CIDB_Obj*& idb, int& state)
{
    idb = m_pObjectManager != NULL ? m_pObjectManager->GetIDB_Obj() : NULL;
    if (!VELK_CHECK(idb != NULL))
        return false;
    state = m_pObjectManager->GetVelk_State();
    if (!facade::NoErrorPending())
        return false;
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

// False stands for "not offered" as well as for a failed read, so callers test the pending error
// before they trust it. In the local state the capability is not asked for and the data is read
// straight away.
bool CKolm_Obj::ReadOfferedGPS_Data(int state, GPS_Data& gps)
{
    // Connected, the station must say it has GPS; the IDB alone always has the element.
    if ((state == oms_kolm_velk_state_connected_local_IDB || state == oms_kolm_velk_state_connected) &&
        GetKolm_Capabilities(kcGPS_ParametersConnected) == 0)
        return false;
    if (!facade::NoErrorPending())
        return false;
    return GetGPS_Data(gps) == srOK;
}

// Appends to the caller's text section by section. Most reads are followed by a test of the
// pending error, and a failure returns with the sections written so far, so the text may be
// incomplete when an error is pending.
void CKolm_Obj::GetInfo(CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetInfo()");
    CBaseObject::GetInfo(text);
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    CIDB_Obj* idb = nullptr;
    int state = 0;
    // The result is kept and judged later: a missing IDB object is an error, while an object in a
    // state without an IDB only gives the short message below.
    const bool hasIdb = HasIDB_State(idb, state);
    if (idb == NULL)
        VELK_ERROR_RETURN();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const CabinetType cabinet = idb->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!hasIdb)
    {
        text += "No IDB Present !\r\n";
        VELK_RETURN();
    }
    const StructRev rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CStringArray defines;
    ApplicableDefineTexts(defines);
    CString line;

    // GPS
    if (Contains(defines, "Define GPS Parameters..."))
    {
        GPS_Data gps;
        const bool read = ReadOfferedGPS_Data(state, gps);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // Without an error, a false read means that GPS is not offered, and the section is left
        // out.
        if (read)
        {
            text += gps.gpsPresent != 0 ? "\r\nGPS present: Yes" : "\r\nGPS present: No";
            line.Format("\r\nGPS RX delay: %d ns", int(gps.gpsRxDelay));
            text += line;
            // The label takes the DX unit's name from the main cabinet's type, so it changes with
            // the cabinet.
            line.Format("\r\nGPS RX %s delay: %d ns", CConfigObj::GetDX_Name(cabinet).GetString(),
                        int(gps.gpsRxDxuDelay));
            text += line + "\r\n";
        }
    }

    // NGS configuration and the synchronisation node's priority
    if (rev >= 199)
    {
        // Both values start at 0, and the return codes are not looked at. If the calls set nothing
        // and raise no error, the line reads "NGS Off".
        NGS_ConfigurationType configuration = NGS_ConfigurationType(0);
        BYTE priority = 0;
        (void)m_pApp->GetKolm_NGS_Configuration(&configuration);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        (void)m_pApp->GetKolm_Sync_Node_Priority(&priority);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        line.Format("\r\nKolm NGS configuration: %s.", NGS_Text(int(configuration), int(priority)));
        text += line;
    }
    // Revisions 193 to 198 get the priority line alone; from 199 on it follows the NGS line.
    if (rev >= 193)
    {
        BYTE priority = 0;
        (void)m_pApp->GetKolm_Sync_Node_Priority(&priority);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (rev >= 199)
        {
            NGS_ConfigurationType configuration = NGS_ConfigurationType(0);
            (void)m_pApp->GetKolm_NGS_Configuration(&configuration);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // Such a pair is only traced, and the priority is still printed. The NGS line above
            // has already called it unknown.
            if (configuration == 0 && priority != 0)
                VELK_TRACE_MSG("Unknown Kolm synchronization node priority value!");
        }
        line.Format("\r\nKolm synchronization node priority: %d.\r\n", int(priority));
        text += line;
    }

    // T&F compensation and the transmitter chain delay
    if (Contains(defines, "Define T&F Compensation..."))
    {
        int value = 0;
        int source = 0;
        const ServiceResult result = GetTF_Compensation(value, source);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // A result other than srOK hides only the source and the value. The chain delay below is
        // read and shown in either case.
        if (result == srOK)
        {
            text += "\r\nManually Configured TF Compensation: ";
            text +=
                "\r\n  Source: " + g_ConfigurationSourceTypeConvTableObj.ID_ToText(source, CT_PLAIN_LOOKUP);
            line.Format("%i", value);
            text += "\r\n  Value: " + line + " ns";
        }
        CString note;
        const WORD delay = GetTransmissionChainDelay(note);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        line.Format("%i", int(delay));
        text += "\r\nTransmitter chain delay: " + line + " ns\r\n";
        // The note is optional text that comes with the delay; when it is empty its heading is
        // left out too.
        if (!note.IsEmpty())
            text += "  Note:\r\n" + note;
    }

    // TF holdover
    if (Contains(defines, "Define TF Holdover Mode..."))
    {
        int mode = 0;
        const ServiceResult result = GetKolm_TF_HoldoverMode(mode);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (result == srOK)
            text += "\r\nTF holdover mode: " +
                    g_Kolm_TF_HoldoverModeTypeConvTableObj.ID_ToText(mode, CT_PLAIN_LOOKUP) + "\r\n";
    }

    // Identity
    if (Contains(defines, "Define Kolm Identity..."))
    {
        Kolm_Identity identity;
        const ServiceResult result = GetKolm_Identity(identity);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // Both texts are trimmed, so padding around the name or the description does not reach the
        // output.
        if (result == srOK)
            text += "\r\nKolm name: " + Trimmed(identity.name) +
                    "\r\nKolm description: " + Trimmed(identity.description);
    }

    // The climate system of the newer family
    if (GetKolm_Family(cabinet) == kfNewerSeries)
    {
        // This section hangs on the cabinet's family, not on a define text. Below revision 171 the
        // profile stays 0, and below 191 the regulation stays 0, which picks the plain heading.
        BYTE profile = 0;
        int regulation = 0;
        if (rev >= 171)
        {
            CString identifier;
            (void)m_pApp->GetCabinetParameters_26_0(BYTE(0), profile, identifier, CString());
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
        }
        if (rev >= 191)
        {
            (void)m_pApp->GetKolm_ClimateRegulationSystem(regulation);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
        }
        const CString profileText = g_climateProfileTypeConvTableObj.ID_ToText(profile, CT_PLAIN_LOOKUP);
        static constexpr const char* kClimate[] = {"\r\n\r\nClimate system: ", "\r\n\r\nClimate system: DAC ",
                                                   "\r\n\r\nClimate system: TS "};
        // regulation indexes the headings: 0 is plain, 1 adds "DAC" and 2 adds "TS". The range
        // test keeps another value, such as 3 or -1, from reading outside the array; no climate
        // line is written then.
        if (regulation >= 0 && regulation < int(std::size(kClimate)))
            text += kClimate[regulation] + profileText;
    }

    if (Contains(defines, "Define Power and Battery..."))
        AppendPowerAndBattery(text, state, rev);
    VELK_RETURN();
}

// Relies on GetInfo having checked m_pApp and m_pObjectManager. The records and the expected units
// are read before the first text is added, so an error in those reads leaves the text as it was;
// the few reads further down can still fail midway.
void CKolm_Obj::AppendPowerAndBattery(CString& text, int state, StructRev rev)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::AppendPowerAndBattery()");
    // Each of the three may be null. The pointers decide which sections are shown, so they are
    // tested before use.
    CRU_Obj* const battery = m_pObjectManager->GetRU_Obj(ftBATTERY, 0);
    CRU_Obj* const bfu = m_pObjectManager->GetRU_Obj(ftBFU, 0);
    CRU_Obj* const psu = m_pObjectManager->GetRU_Obj(ftPSU, 0);
    Kolm_PowerSupply supply;
    Kolm_PowerDistribution distribution;
    Kolm_BatteryParameters parameters;
    Kolm_BatteryParameter2 parameters2;
    Kolm_PowerSystemSetup setup;
    // Value 1 prints as "Multiple system", which is therefore also what appears if the call below
    // leaves the record unset.
    setup.setupValue = 1;
    if (rev >= 171)
    {
        (void)m_pApp->GetPowerSupply(&supply);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        (void)m_pApp->GetPowerDistribution(&distribution);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        (void)m_pApp->GetBatteryParameters_26_0(&parameters);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    // The same revision limit guards the splice at the end, so the newer current is not used
    // unless this record was asked for.
    if (rev >= 179)
    {
        (void)m_pApp->GetBatteryParameters_34_0(&parameters2);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    bool showBattery = false;
    if (battery != NULL)
    {
        showBattery = m_pApp->IsExpected(ftBATTERY, BYTE(battery->GetIndex()), CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    bool bfuExpected = false;
    // Walks the instances from 0 and stops at the first expected unit or the first number without
    // an object. With objects 0 and 1, of which only 1 is expected, it ends after the second pass
    // with true.
    for (int n = 0; !bfuExpected && m_pObjectManager->GetRU_Obj(ftBFU, n) != NULL; ++n)
    {
        bfuExpected = m_pApp->IsExpected(ftBFU, BYTE(n), CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    // Only in the fully connected state does an expected BFU hide the nominal voltage; in the
    // other states a PSU object is enough.
    const bool showNominal =
        state == oms_kolm_velk_state_connected ? psu != NULL && !bfuExpected : psu != NULL;

    if (rev >= 196)
    {
        (void)m_pApp->GetKolm_PowerSystemSetup(&setup);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        text += "\r\n\r\n";
        text += "Power system setup:\r\n";
        text += setup.setupValue == 1 ? "  Multiple system\r\n" : "  Parallel system\r\n";
    }
    // Below 171 the supply, distribution and battery records were not read, so going on would
    // print values that did not come from the station.
    if (rev < 171)
        VELK_RETURN();

    CString line;
    text += "\r\n";
    text += "Power supply:\r\n";
    if (showNominal)
    {
        line.Format("  Nominal voltage: %.1f V\r\n", supply.nominalVoltage);
        text += line;
    }
    line.Format("%s%.1f V\r\n", "  System undervoltage alarm cease offset: ", supply.undervoltageCeaseOffset);
    text += line;
    line.Format("%s%.1f V\r\n", "  System undervoltage alarm level: ", supply.undervoltageLevel);
    text += line;

    // The BFU object of instance 0 decides here, whether or not the unit is expected.
    if (bfu != NULL)
    {
        text += "\r\n";
        line.Format("%s%.1f V\r\n  %s%.1f V\r\n  %s%.1f V\r\n",
                    "Power distribution:\r\n  Main load undervoltage disconnect: ",
                    distribution.mainLoadUndervoltageDisconnect, "Priority load undervoltage disconnect: ",
                    distribution.priorityLoadUndervoltageDisconnect,
                    "Undervoltage disconnect cease offset: ", distribution.undervoltageDisconnectCeaseOffset);
        text += line;
        // The mode is left out when the station is connected but a local IDB is in use.
        if (rev >= 175 && (state == oms_kolm_velk_state_connected || state == oms_kolm_velk_state_local))
        {
            int mode = 0;
            const ServiceResult result = m_pApp->GetKolm_ClimateControlMode(mode);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            if (result == srOK)
                text += "  Climate Control Mode: " +
                        g_Kolm_ClimateControlModeConvTableObj.ID_ToText(mode, CT_PLAIN_LOOKUP) + "\r\n";
        }
        if (state == oms_kolm_velk_state_connected)
        {
            BYTE year = 0;
            BYTE month = 0;
            BYTE day = 0;
            const ServiceResult result = m_pApp->GetInServiceDateKolmMevu(year, month, day);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // The year has two digits and counts from 2000: year 17, month 5, day 9 prints as
            // 9\5\2017. The day and month start at 0, so a call that sets nothing fails the range
            // test and no date is shown.
            if (result == srOK && year < 100 && month >= 1 && month <= 12 && day >= 1 && day <= 31)
            {
                line.Format("  Battery installation date: %d\\%d\\%d\r\n", int(day), int(month),
                            int(year) + 2000);
                text += line;
            }
        }
    }

    if (showBattery)
    {
        text += "\r\n";
        CString type;
        // Type 0 is the user-defined one; type 3 reads "Type 03".
        if (parameters.batteryType == 0)
            type = "User defined";
        else
            type.Format("Type 0%d", parameters.batteryType);
        // The degree sign has to stay a literal of its own, apart from the C after it: C is a hex
        // digit, and written together it would be taken into the escape. The charge current line
        // must also stay directly before the disconnect temperature line, because
        // SpliceChargeCurrent cuts everything from the old current label up to the new one.
        line.Format("%s%s\r\n  %s%s\r\n  %s%d A\r\n  %s%d " KOLM_DEGREE "C\r\n  %s%d " KOLM_DEGREE "C\r\n",
                    "Battery parameters:\r\n  Charging mode: ",
                    parameters.chargingMode == 1 ? "User defined" : "Automatic",
                    "Battery type: ", type.GetString(), "Charge max current: ", parameters.chargeMaxCurrent,
                    "Battery disconnect temperature: ", parameters.disconnectTemp,
                    "Battery disconnect temp. cease offset: ", parameters.disconnectTempCeaseOffset);
        text += line;
        // A type number beyond the record's blocks shows the user-defined block's values.
        const int selected = parameters.batteryType >= 0 && parameters.batteryType < MAX_NO_BATTERY_DATA
                                 ? parameters.batteryType
                                 : 0;
        const Kolm_BatteryType& charge = parameters.batteryTypes[selected];
        // Labels and values alternate in the argument list, and Format does not check them. A new
        // line needs its own pair of specifiers in the same place, with %d for whole numbers and
        // %.1f or %.3f for floating-point ones.
        line.Format(
            "  %s%.1f V\r\n  %s%.1f V\r\n  %s%d days\r\n  %s%d hours\r\n  %s%d hours\r\n  %s%.1f V\r\n"
            "  %s%d hours\r\n  %s%d hours\r\n  %s%.1f V\r\n  %s%.1f " KOLM_DEGREE "C\r\n  %s%.1f V\r\n"
            "  %s%.1f V\r\n  %s%.3f V/" KOLM_DEGREE "C\r\n",
            "Charging voltage: ", charge.chargingVoltage,
            "Increased charge voltage: ", charge.increasedChargeVoltage,
            "Equalize charge cyclic interval: ", charge.equalizeChargeCyclicInterval,
            "Equalize charge time: ", charge.equalizeChargeTime,
            "Intermittent charge connect time: ", charge.intermittentChargeConnectTime,
            "Intermittent charge connect voltage: ", charge.intermittentChargeConnectVoltage,
            "Intermittent charge disconnect time: ", charge.intermittentChargeDisconnectTime,
            "Boost charge time: ", charge.boostChargeTime,
            "Boost charge trigger voltage: ", charge.boostChargeTriggerVoltage,
            "Nominal temperature: ", charge.nominalTemp,
            "Temp. compensation max voltage: ", charge.tempCompMaxVoltage,
            "Temp. compensation min voltage: ", charge.tempCompMinVoltage,
            "Temp. compensation voltage slope: ", charge.tempCompVoltageSlope);
        text += line;
        if (rev >= 178)
        {
            // Starts as shared, so "Yes" is shown if the call sets nothing. A value other than 0
            // or 1 adds no line.
            int shared = 1;
            (void)m_pApp->GetKolm_SharedBattery(shared);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            if (shared == 1)
                text += "  Shared battery : Yes\r\n";
            else if (shared == 0)
                text += "  Shared battery : No\r\n";
        }
        if (rev >= 179)
        {
            const int newer = GetKolm_Capabilities(kcChargeMaxCurrent);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // The splice works on the whole text and has to come after the battery lines, since
            // both labels must already be there. Its result may be ignored because a failed splice
            // changes nothing.
            if (newer != 0)
                SpliceChargeCurrent(text, parameters2.chargeMaxCurrent2);
        }
    }
    VELK_RETURN();
}

// Adds the station's values to the map under fixed keys. SetAt replaces the value of a key that is
// already there, so an entry of the base class with the same key would be overwritten.
void CKolm_Obj::GetMacroInfo(CMapStringToString& map)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetMacroInfo()");
    CBaseObject::GetMacroInfo(map);
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    CIDB_Obj* idb = nullptr;
    int state = 0;
    const bool hasIdb = HasIDB_State(idb, state);
    if (idb == NULL)
        VELK_ERROR_RETURN();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Without an IDB the map keeps just the base class's entries; unlike GetInfo, no message is
    // added.
    if (!hasIdb)
        VELK_RETURN();
    const StructRev rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const int cabinet = idb->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Compares plain type numbers, so cabinet is held as an int. The lists differ from section to
    // section: type 3 is left out for GPS but not for the TF values.
    auto cabinetIs = [cabinet](std::initializer_list<int> types)
    {
        for (int type : types)
            if (cabinet == type)
                return true;
        return false;
    };
    CString value;

    // Starts at revision 104. GetInfo asks the define texts instead, so text and map can differ in
    // what they show.
    if (rev > 103 && !cabinetIs({3, 5, 6, 7}))
    {
        GPS_Data gps;
        const bool read = ReadOfferedGPS_Data(state, gps);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (read)
        {
            map.SetAt("GPS Present", gps.gpsPresent != 0 ? "Yes" : "No");
            value.Format("%d", int(gps.gpsRxDelay));
            map.SetAt("GPS RX Delay", value);
            value.Format("%d", int(gps.gpsRxDxuDelay));
            map.SetAt("GPS RX DXU Delay", value);
        }
    }
    if (rev > 43 && !cabinetIs({5, 6, 7, 12, 15, 16}))
    {
        int compensation = 0;
        int source = 0;
        const ServiceResult result = GetTF_Compensation(compensation, source);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (result == srOK)
        {
            map.SetAt("TF Compensation Source",
                      g_ConfigurationSourceTypeConvTableObj.ID_ToText(source, CT_PLAIN_LOOKUP));
            value.Format("%i", compensation);
            map.SetAt("TF Compensation Value", value);
        }
        CString note;
        // The delay is stored even when the compensation could not be read. The note has to be
        // passed but gets no key.
        const WORD delay = GetTransmissionChainDelay(note);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        value.Format("%i", int(delay));
        map.SetAt("Transmission Chain Delay", value);
    }
    if (rev >= 114 && !cabinetIs({5, 6, 7}))
    {
        int mode = 0;
        const ServiceResult result = GetKolm_TF_HoldoverMode(mode);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (result == srOK)
            map.SetAt("TF Holdover Mode",
                      g_Kolm_TF_HoldoverModeTypeConvTableObj.ID_ToText(mode, CT_PLAIN_LOOKUP));
    }
    // Identity goes by revision alone, from 134 up, with no cabinet left out.
    if (rev > 133)
    {
        Kolm_Identity identity;
        const ServiceResult result = GetKolm_Identity(identity);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (result == srOK)
        {
            map.SetAt("Kolm Name", Trimmed(identity.name));
            map.SetAt("Kolm Description", Trimmed(identity.description));
        }
    }
    // Without the main unit's object none of the TEI keys are set, and the method goes on with
    // TNOM.
    if (CRU_Obj* const main = m_pObjectManager->GetRU_Obj(ftDX, 0))
    {
        CString name;
        main->GetName(name);
        map.SetAt("TEI DXU Name", name);
        BYTE tei = 0;
        (void)m_pApp->GetTEI(ftDX, main->GetIndex(), &tei);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // The width of 2 pads small numbers, so 5 is stored as " 5" with a leading space.
        value.Format("%2d", int(tei));
        map.SetAt("TEI Value", value);
        CMapStringToString position;
        main->GetMacroPositionInfo(position);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // GetNextAssoc moves the position on and sets it to NULL after the last pair, so the loop
        // has no step of its own. The prefix keeps the unit's position keys apart from the
        // station's.
        for (POSITION at = position.GetStartPosition(); at != NULL;)
        {
            CString key;
            CString entry;
            position.GetNextAssoc(at, key, entry);
            map.SetAt("TEI Position " + key, entry);
        }
    }
    TNOM_Information tnom;
    m_pApp->GetTNOM_Info(tnom);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // TNOM has no limit by revision or cabinet. 0 is "OFF" and 1 is "ON"; another value is stored
    // as "Unknown", so the key is present whenever this point is reached.
    map.SetAt("TNOM Use", tnom.tnomUse == 0 ? "OFF" : tnom.tnomUse == 1 ? "ON" : "Unknown");
    value.Format("%d", int(tnom.tnomTimeslot));
    map.SetAt("TNOM Timeslot", value);
    value.Format("%d", int(tnom.tnomNodeId));
    map.SetAt("TNOM Node ID", value);
    VELK_RETURN();
}

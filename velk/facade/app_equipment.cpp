// Composite equipment of CApp: answers put together from more than one IDB element, or from one
// element with a rule of its own (power and climate systems, line settings, G.703 and DS1, antenna
// system voltage, enhanced transceivers).
#include "app_call.h"
#include "kolm/kolm_exports_antenna.h"
#include "kolm/kolm_exports_climate_alarms.h"
#include "kolm/kolm_exports_transmission.h"
#include "kolm/kolm_exports_units.h"

#include <algorithm>

// On the cabinet types whose cabinets are numbered by their place in the list, the place of the
// expected cabinet of that instance; the number itself on every other type.
static BYTE CabinetPlace(CApp& app, CabinetType cabinetType, BYTE cabinet)
{
    // The other types return here without the cost of reading the cabinet list.
    if (cabinetType != ctHami && cabinetType != ctHeko)
        return cabinet;
    CArray<FuncId, FuncId> cabinets;
    // The result is not looked at: with an empty list the loop finds nothing and the number is
    // returned unchanged. With cabinets of the instances 0, 2 and 5 in the list, cabinet 5 becomes
    // place 2.
    app.GetFuncs(ftCABINET, 3, cabinets, CString());
    for (INT_PTR i = 0; i < cabinets.GetSize(); ++i)
    {
        // The first match is the place: going on would translate the place again.
        if (cabinets[i].instance == cabinet)
            return static_cast<BYTE>(i);
    }
    return cabinet;
}

// Hands on a file name left empty, which makes the other overload use the library call that takes
// no file.
PowerSystemType CApp::GetPowerSystem(BYTE cabinet)
{
    CString inMemory;
    return GetPowerSystem(cabinet, inMemory);
}

// The cabinet's number is first turned into its place, as the library counts it, and the stored
// code is then converted to a PowerSystemType. A pending error is answered with the value 45, so
// callers must be ready for it.
PowerSystemType CApp::GetPowerSystem(BYTE cabinet, CString& fileName)
{
    VELK_TRACE_FUNCTION("CApp::GetPowerSystem()");
    const CabinetType cabinetType = GetCabinetType(kMainCabinet, CString());
    const BYTE place = CabinetPlace(*this, cabinetType, cabinet);
    OMS_kolm_cabinet_info_3_0_type info;
    if (fileName.IsEmpty())
        Kolm_GetCabinetInfo_3_0(place, &info);
    else
        Kolm_GetCabinetInfo_3_0(place, &info, fileName);
    if (!facade::NoErrorPending())
        VELK_RETURN(static_cast<PowerSystemType>(45));
    // These two cabinet types have one fixed answer and the stored code is not used. The test
    // stands after the error check, so a failed read gives the error value for them too.
    if (cabinetType == ctKixaRUS || cabinetType == ctKixaRUG)
        VELK_RETURN(static_cast<PowerSystemType>(39));
    VELK_RETURN(
        static_cast<PowerSystemType>(facade::Normalised(g_powerSystemTypeConvTableObj, info.powerSystem)));
}

// Finds the climate system in two stages: the code stored for the cabinet, then the variant that
// the climate profile picks. Only a failure of the first stage gives the error value 36; without a
// usable profile the unrefined system is returned.
ClimateSystemType CApp::GetClimateSystem(BYTE cabinet)
{
    VELK_TRACE_FUNCTION("CApp::GetClimateSystem()");
    const CabinetType cabinetType = GetCabinetType(kMainCabinet, CString());
    const BYTE place = CabinetPlace(*this, cabinetType, cabinet);
    OMS_kolm_cabinet_info_3_0_type info;
    Kolm_GetCabinetInfo_3_0(place, &info);
    if (!facade::NoErrorPending())
        VELK_RETURN(static_cast<ClimateSystemType>(36));
    const auto climate = static_cast<ClimateSystemType>(
        facade::Normalised(g_climateSystemTypeConvTableObj, info.climateSystem));
    // Below revision 171 the profile is not asked for. The pending-error test covers the calls
    // made since the last one, so that a fresh error does not lead to another read.
    if (GetStructRev() < 171 || !facade::NoErrorPending())
        VELK_RETURN(climate);
    // The first cabinet's profile picks the variant of every cabinet.
    BYTE profile = 0;
    CString identifier;
    const ServiceResult read = GetCabinetParameters_26_0(0, profile, identifier, CString());
    if (read != srOK || !facade::NoErrorPending())
        VELK_RETURN(climate);
    VELK_RETURN(RemapClimateSystem(climate, static_cast<ClimateProfile>(profile)));
}

// Does not look for a pending error itself; GetClimateSystem checks for one after the call.
ServiceResult CApp::GetCabinetParameters_26_0(const BYTE& cabinet, BYTE& climateProfile, CString& identifier,
                                              CString fileName)
{
    VELK_TRACE_FUNCTION("CApp::GetCabinetParameters_26_0()");
    const OMS_kolm_result_type result =
        Kolm_GetCabinetParameters_26_0(cabinet, climateProfile, identifier, fileName);
    VELK_RETURN(ConvertServiceResult(result));
}

// Both values are written only with srOK, the use of A at index 0 and that of B at index 1. A
// pending error comes before the call's own result and gives srError.
ServiceResult CApp::GetReceiver_Sensitivity(int (&sensitivity)[2])
{
    VELK_TRACE_FUNCTION("CApp::GetReceiver_Sensitivity()");
    OMS_kolm_Receiver_Sensitivity_element_type element;
    const OMS_kolm_result_type result = Kolm_GetReceiver_Sensitivity_Element(&element);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    const ServiceResult sr = ConvertServiceResult(result);
    if (sr == srOK)
    {
        sensitivity[0] = facade::Normalised(g_Receiver_Sensitivity_TypeConvTableObj, element.aUse);
        sensitivity[1] = facade::Normalised(g_Receiver_Sensitivity_TypeConvTableObj, element.bUse);
    }
    VELK_RETURN(sr);
}

// Same pattern as GetReceiver_Sensitivity: line A at index 0, line B at index 1, and the caller's
// array left alone on any failure.
ServiceResult CApp::GetLBO_T1(int (&lbo)[2])
{
    VELK_TRACE_FUNCTION("CApp::GetLBO_T1()");
    OMS_kolm_LBO_element_type element;
    const OMS_kolm_result_type result = Kolm_GetLBO_T1_Element(&element);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    const ServiceResult sr = ConvertServiceResult(result);
    if (sr == srOK)
    {
        lbo[0] = facade::Normalised(g_LBO_T1_TypeConvTableObj, element.lboA);
        lbo[1] = facade::Normalised(g_LBO_T1_TypeConvTableObj, element.lboB);
    }
    VELK_RETURN(sr);
}

// The settings may be null, and the result then only tells whether the configuration could be
// read. An interface type without G.703 settings also gives srOK and leaves the structure as it
// was, so the caller has to set its own defaults first.
ServiceResult CApp::GetTransmissionInterfG703(G703_Settings* settings)
{
    VELK_TRACE_FUNCTION("CApp::GetTransmissionInterfG703()");
    OMS_kolm_transmission_interf_conf_type configuration;
    Kolm_GetTransInterf(&configuration);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    // E1 and the internal interfaces carry G.703 settings; T1 has none.
    const BYTE type = configuration.interfaceType;
    if (settings != nullptr && (type == 0 || type == 2 || type == 3))
    {
        std::copy(std::begin(configuration.spareBits), std::end(configuration.spareBits),
                  settings->spareBits);
        settings->crc4 = facade::Normalised(g_CRC_4_TypeConvTableObj, configuration.crc4);
    }
    VELK_RETURN(srOK);
}

// Reads the whole interface configuration, changes it and writes it back, so the fields not named
// here keep their values. Any error while reading ends the call before something is written.
ServiceResult CApp::SetTransmissionInterfDS1()
{
    VELK_TRACE_FUNCTION("CApp::SetTransmissionInterfDS1()");
    const OMS_kolm_struct_rev_type revision = Kolm_GetStructRev();
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    OMS_kolm_transmission_interf_conf_type configuration;
    Kolm_GetTransInterf(&configuration);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    // Coming from E1 the lines take the build-out "Long h.,  0 dB".
    if ((configuration.interfaceType == 0 || configuration.interfaceType == 2) &&
        revision >= oms_kolm_struct_rev_2_1)
    {
        configuration.lboA = 1;
        configuration.lboB = 1;
    }
    configuration.interfaceType = 1;
    // Only on a local IDB.
    const OMS_kolm_result_type result = Kolm_SetTransInterf(&configuration, 0);
    VELK_RETURN(ConvertServiceResult(result));
}

// Reads the full voltage list, changes the entries of this antenna system and writes the full list
// back. If the read fails, nothing is written and its result is returned. If no entry matches, the
// list goes back unchanged and no entry is added.
ServiceResult CApp::SetRUS_AntennaSystemVoltageConfig(int antennaSystem, int voltage)
{
    VELK_TRACE_FUNCTION("CApp::SetRUS_AntennaSystemVoltageConfig()");
    Kolm_RUS_AntennaSysVoltageConfig configuration;
    OMS_kolm_result_type result = Kolm_GetAntennaSystemVoltageConfig(&configuration);
    if (result == oms_kolm_result_ok)
    {
        // Keeps the loop inside the array whatever count the station reports.
        const int entries = std::clamp(configuration.noOfEntries, 0, MAX_NO_ENTRIES_OF_TMAVOLTAGE);
        for (int i = 0; i < entries; ++i)
        {
            if (configuration.entries[i].instance == antennaSystem)
                configuration.entries[i].voltage = static_cast<TMAvoltage_type>(voltage);
        }
        result = Kolm_SetAntennaSystemVoltageConfig(&configuration);
    }
    VELK_RETURN(ConvertServiceResult(result));
}

// The first capability with ID 0 decides. If there is none the answer is srOK with enabled = 0,
// and if it has no data the answer is srUndefined, also with 0.
ServiceResult CApp::IsEdTRUEnabled(int& enabled)
{
    VELK_TRACE_FUNCTION("CApp::IsEdTRUEnabled()");
    enabled = 0;
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> capabilities;
    ServiceResult sr = GetExtendedCabinetCapabilities(capabilities);
    if (sr == srOK)
    {
        for (INT_PTR i = 0; i < capabilities.GetSize(); ++i)
        {
            if (capabilities[i].capabilityId != 0)
                continue;
            // A capability without a value tells nothing.
            if (capabilities[i].data.GetSize() >= 1)
                enabled = capabilities[i].data[0];
            else
                sr = srUndefined;
            // Later capabilities with the same ID are not looked at.
            break;
        }
    }
    VELK_RETURN(sr);
}

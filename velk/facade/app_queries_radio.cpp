// Station queries of CApp: the radio units and their software, the RUS antenna systems and devices,
// the antenna line devices, the MCTR elements and the radio-equipment numbering of a configuration.
#include "app_call.h"
#include "kolm/kolm_exports_antenna.h"
#include "kolm/kolm_exports_node.h"
#include "kolm/kolm_exports_power.h"
#include "kolm/kolm_exports_transmission.h"
#include "kolm/kolm_exports_units.h"

#include <algorithm>

ServiceResult CApp::GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& frequencies)
{
    VELK_TRACE_FUNCTION("CApp::GetFrequencies()");
    const OMS_kolm_result_type result = Kolm_GetFrequencies(frequencies);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& information)
{
    VELK_TRACE_FUNCTION("CApp::GetRUS_HW_Information()");
    const OMS_kolm_result_type result = Kolm_GetRUS_HW_Information(information);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetRUS_SW_Information(RUS_SW_Info& information)
{
    VELK_TRACE_FUNCTION("CApp::GetRUS_SW_Information()");
    const OMS_kolm_result_type result = Kolm_GetRUS_SW_Information(information);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetExtRUS_SW_Information(BYTE unit, ExtRUS_SW_Info& information)
{
    VELK_TRACE_FUNCTION("CApp::GetExtRUS_SW_Information()");
    const OMS_kolm_result_type result = Kolm_GetExtRUS_SW_Information(unit, information);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_SW_Information(Kolm_SW_Information& information)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_SW_Information()");
    const OMS_kolm_result_type result = Kolm_GetKolm_SW_Information(information);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetUCHC_SwitchInformation(
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& information)
{
    VELK_TRACE_FUNCTION("CApp::GetUCHC_SwitchInformation()");
    const OMS_kolm_result_type result = Kolm_GetUCHC_SwitchInformation(information);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetRXPathImbalanceHistogram(BYTE trx, RXPathImbalanceHistogram& histogram)
{
    VELK_TRACE_FUNCTION("CApp::GetRXPathImbalanceHistogram()");
    const OMS_kolm_result_type result = Kolm_GetRXPathImbalanceHistogram(trx, histogram);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetRUS_AntennaConfiguration(FuncId mainUnit, MF_RUS_AntennaConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("CApp::GetRUS_AntennaConfiguration()");
    const OMS_kolm_result_type result = Kolm_GetRUS_AntennaConfiguration(mainUnit, configuration);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices)
{
    VELK_TRACE_FUNCTION("CApp::GetRUS_AntennaSystemDevices()");
    const OMS_kolm_result_type result = Kolm_GetRUS_AntennaSystemDevices(devices);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetAntennaSystemDeviceInfo(BYTE index, RUS_AntennaDevice& device)
{
    VELK_TRACE_FUNCTION("CApp::GetAntennaSystemDeviceInfo()");
    const OMS_kolm_result_type result = Kolm_GetRUS_AntennaSystemDeviceInfo(index, device);
    VELK_RETURN(ConvertServiceResult(result));
}

int CApp::GetRUS_AntennaSystemVoltageConfig(int antennaSystem)
{
    VELK_TRACE_FUNCTION("CApp::GetRUS_AntennaSystemVoltageConfig()");
    Kolm_RUS_AntennaSysVoltageConfig configuration;
    const OMS_kolm_result_type result = Kolm_GetAntennaSystemVoltageConfig(&configuration);
    if (!facade::NoErrorPending())
        VELK_RETURN(-1);
    // Before "36:0" the element is missing: the export answers 11 and fills nothing.
    if (ConvertServiceResult(result) != srOK)
        VELK_RETURN(-1);
    const int entries = std::clamp(configuration.noOfEntries, 0, MAX_NO_ENTRIES_OF_TMAVOLTAGE);
    for (int i = 0; i < entries; ++i)
    {
        if (configuration.entries[i].instance == antennaSystem)
            VELK_RETURN(static_cast<int>(configuration.entries[i].voltage));
    }
    VELK_RETURN(-1);
}

ServiceResult CApp::GetAntennaSupervisionInfo(BYTE sector, BYTE entry,
                                              Kolm_AntennaSupervisionEntry* supervision)
{
    VELK_TRACE_FUNCTION("CApp::GetAntennaSupervisionInfo()");
    const OMS_kolm_result_type result = Kolm_GetAntennaSupervisionInfo(sector, entry, supervision);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_ALD_AntennaData()");
    const OMS_kolm_result_type result = Kolm_GetKolm_ALD_AntennaData(data);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_ALD_DependencyWay()");
    const OMS_kolm_result_type result = Kolm_GetKolm_ALD_DependencyWay(way);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_ALD_Entries(int& entries)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_ALD_Entries()");
    int found = entries;
    const OMS_kolm_result_type result = Kolm_GetALDEntries(found);
    if (facade::NoErrorPending())
        entries = found;
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_MCTR_Capabilities()");
    const OMS_kolm_result_type result = Kolm_GetKolm_MCTR_Capabilities(capabilities);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& configuration)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_MCTR_Configuration()");
    // An IDB before "28:0" has no MCTR configuration, which is no failure.
    if (GetStructRev() < oms_kolm_struct_rev_28_0)
        VELK_RETURN(srOK);
    const OMS_kolm_result_type result = Kolm_GetKolm_MCTR_Configuration(configuration);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetMCTR_Infor(Kolm_MCTR_Infor& information)
{
    VELK_TRACE_FUNCTION("CApp::GetMCTR_Infor()");
    const OMS_kolm_result_type result = Kolm_GetKolm_MCTR_info(information);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetMCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation)
{
    VELK_TRACE_FUNCTION("CApp::GetMCTR_ReMCPARelation()");
    const OMS_kolm_result_type result = Kolm_GetKolm_MCTR_ReMCPARelation(relation);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetMFRing(MFRing& ring)
{
    VELK_TRACE_FUNCTION("CApp::GetMFRing()");
    // The ring lies in the radio equipment controller's record: an IDB without one (a station whose
    // main unit is of another kind) has no ring, which the station library would refuse to read.
    const bool held =
        IsExpected(ftREC, 0, CString()) || (facade::NoErrorPending() && IsPrepared(ftREC, 0, CString()));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    if (!held)
    {
        ring.number = 0;
        VELK_RETURN(srOK);
    }
    const OMS_kolm_result_type result = Kolm_GetMFRing(ring);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetSector_ReRelation(Kolm_Sector_ReRelation& relation)
{
    VELK_TRACE_FUNCTION("CApp::GetSector_ReRelation()");
    const OMS_kolm_result_type result = Kolm_GetSector_ReRelation(relation);
    VELK_RETURN(ConvertServiceResult(result));
}

int CApp::GetREInstance(ConfigParams* config, int sector, int antennaSystem, int entry)
{
    // The revision first, in a frame of its own.
    const StructRev revision = GetStructRev();
    VELK_TRACE_FUNCTION("CApp::GetREInstance()");
    if (!VELK_REQUIRE(config != NULL))
        VELK_ERROR_RETURN(0);
    // Counted in a byte, as the sector search compares it with a device number.
    BYTE count = 0;
    const int sectors = std::clamp(config->noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
    for (int s = 0; s < sectors; ++s)
    {
        const AntennaSectorParams& sectorParams = config->antennaSector[s];
        const int systems = std::clamp(sectorParams.noOfAntennaSystems, 0, MAX_NO_OF_ANTENNA_SYSTEMS);
        for (int a = 0; a < systems; ++a)
        {
            const AntennaSystemParams& system = sectorParams.antennaSystem[a];
            const int entries = std::clamp(system.maxNoOfRE, 0, MAX_NO_OF_RE);
            for (int e = 0; e < entries; ++e)
            {
                if (s == sector && a == antennaSystem && e == entry)
                {
                    if (revision < oms_kolm_struct_rev_55_0)
                        VELK_RETURN(count);
                    VELK_RETURN(static_cast<BYTE>(system.re[e].instanceID & 0xFF));
                }
                ++count;
            }
        }
    }
    VELK_RETURN(count);
}

ServiceResult CApp::GetKolm_NGS_Configuration(NGS_ConfigurationType* configuration)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_NGS_Configuration()");
    const OMS_kolm_result_type result = Kolm_GetKolm_NGS_Configuration(configuration);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_ConfigId_28_0(ConfigId_28_0_type& configId)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_ConfigId_28_0()");
    const OMS_kolm_result_type result = Kolm_GetKolm_ConfigId_28_0(configId);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetKolm_Identity(Kolm_Identity* identity)
{
    VELK_TRACE_FUNCTION("CApp::GetKolm_Identity()");
    const OMS_kolm_result_type result = Kolm_GetKolm_Identity(identity);
    VELK_RETURN(ConvertServiceResult(result));
}

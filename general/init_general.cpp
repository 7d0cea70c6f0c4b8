// InitGeneral: appends the rows of the 92 tables that the library fills itself, table after table, once,
// the basic-configuration names among them. Only the order of the rows within a table matters to the
// lookups (first match, last row as fallback).
#include "general/internal/basic_config_names.h"
#include "general/internal/conv_rows.h"
#include "general/conv_tables.h"
#include "general/trace.h"

namespace
{

// When a table's alternative texts are set: the band table sets each right after its own row, while
// that row is still the last one; the cabinet table sets them once all its rows are in. It matters to
// the alternative GI texts, which the last row never takes.
enum class AltTexts
{
    AfterEachRow,
    AfterAllRows,
};

// Every row goes through one working record, as AddElement keeps a copy.
void Fill(CConversionTable& table, ConvRowSpan rows, AltTexts when = AltTexts::AfterEachRow)
{
    ElementType work;
    for (const ConvRow& row : rows)
    {
        work.id = row.id;
        work.text = row.text;
        work.giText = row.giText;
        work.altText.Empty();
        work.altGiText.Empty();
        table.AddElement(work);
        if (when == AltTexts::AfterEachRow && *row.altText)
            table.AddAlternativeText(static_cast<CabinetType>(row.id), row.altText);
        if (when == AltTexts::AfterEachRow && *row.altGiText)
            table.AddAlternativeGI_Text(static_cast<CabinetType>(row.id), row.altGiText);
    }
    if (when == AltTexts::AfterAllRows)
    {
        for (const ConvRow& row : rows)
            if (*row.altText)
                table.AddAlternativeText(static_cast<CabinetType>(row.id), row.altText);
        for (const ConvRow& row : rows)
            if (*row.altGiText)
                table.AddAlternativeGI_Text(static_cast<CabinetType>(row.id), row.altGiText);
    }
}

} // namespace

void InitGeneral()
{
    VELK_TRACE_FUNCTION("InitGeneral()");
    // The tables are filled once for the whole run: a second main window, or a second caller in the
    // same process, would append every row again and list each choice twice.
    static bool filled = false;
    if (filled)
        VELK_RETURN();
    filled = true;
    Fill(g_serviceResultTypeConvTableObj, conv_rows::serviceResultType);
    Fill(g_systemTypeConvTableObj, conv_rows::systemType);
    Fill(g_frequencyConvTableObj, conv_rows::frequency);
    Fill(g_cabinetTypeConvTableObj, conv_rows::cabinetType, AltTexts::AfterAllRows);
    Fill(g_CDU_TypeConvTableObj, conv_rows::CDU_Type);
    Fill(g_networkTopologyTypeConvTableObj, conv_rows::networkTopologyType);
    Fill(g_LBO_T1_TypeConvTableObj, conv_rows::LBO_T1_Type);
    Fill(g_Receiver_Sensitivity_TypeConvTableObj, conv_rows::receiver_Sensitivity_Type);
    Fill(g_transmissionInterfTypeConvTableObj, conv_rows::transmissionInterfType);
    Fill(g_CRC_4_TypeConvTableObj, conv_rows::CRC_4_Type);
    InitBasicConfigTable();
    Fill(g_powerSystemTypeConvTableObj, conv_rows::powerSystemType);
    Fill(g_batteryBackupTypeConvTableObj, conv_rows::batteryBackupType);
    Fill(g_climateSystemTypeConvTableObj, conv_rows::climateSystemType);
    Fill(g_cableLengthTypeConvTableObj, conv_rows::cableLengthType);
    Fill(g_radioUnitTypeConvTableObj, conv_rows::radioUnitType);
    Fill(g_fdlUseTypeConvTableObj, conv_rows::fdlUseType);
    Fill(g_alarmTypeConvTableObj, conv_rows::alarmType);
    Fill(g_actionTypeConvTableObj, conv_rows::actionType);
    Fill(g_severityLevTypeConvTableObj, conv_rows::severityLevType);
    Fill(g_alarmID_ConvTableObj, conv_rows::alarmID);
    Fill(g_antennaSystemConvTableObj, conv_rows::antennaSystem);
    Fill(g_duplexerTypeConvTableObj, conv_rows::duplexerType);
    Fill(g_TMA_TypeConvTableObj, conv_rows::TMA_Type);
    Fill(g_antennaSystemDeviceTypeTableObj, conv_rows::antennaSystemDeviceType);
    Fill(g_activeAntennaTypeConvTableObj, conv_rows::activeAntennaType);
    Fill(g_TMA_ParameterTypeConvTableObj, conv_rows::TMA_ParameterType);
    Fill(g_vswrTypeConvTableObj, conv_rows::vswrType);
    Fill(g_vswrClTypeConvTableObj, conv_rows::vswrClType);
    Fill(g_MO_TypeConvTableObj, conv_rows::MO_Type);
    Fill(g_mo_StateTypeConvTableObj, conv_rows::mo_StateType);
    Fill(g_faultMapTypeConvTableObj, conv_rows::faultMapType);
    Fill(g_DBB_TypeConvTableObj, conv_rows::DBB_Type);
    Fill(g_connectionFieldTypeConvTableObj, conv_rows::connectionFieldType);
    Fill(g_depWayIDConvTableObj, conv_rows::depWayID);
    Fill(g_araeFunctionalityTypeConvTableObj, conv_rows::araeFunctionalityType);
    Fill(g_araeFaultClassTypeConvTableObj, conv_rows::araeFaultClassType);
    Fill(g_MCPA_RedundancySwitchTypeConvTableObj, conv_rows::MCPA_RedundancySwitchType);
    Fill(g_inletUsageTypeConvTableObj, conv_rows::inletUsageType);
    Fill(g_timeslotUsageTypeConvTableObj, conv_rows::timeslotUsageType);
    Fill(g_TNOM_TypeConvTableObj, conv_rows::TNOM_Type);
    Fill(g_rackPosTypeConvTableObj, conv_rows::rackPosType);
    Fill(g_Kolm_TypeConvTableObj, conv_rows::kolm_Type);
    Fill(g_tx_combiningTypeConvTableObj, conv_rows::tx_combiningType);
    Fill(g_rx_antSharingTypeConvTableObj, conv_rows::rx_antSharingType);
    Fill(g_rx_diversityTypeConvTableObj, conv_rows::rx_diversityType);
    Fill(g_cascadingTypeConvTableObj, conv_rows::cascadingType);
    Fill(g_ringTypeConvTableObj, conv_rows::ringType);
    Fill(g_termREConvTableObj, conv_rows::termRE);
    Fill(g_splitterTypeConvTableObj, conv_rows::splitterType);
    Fill(g_CombinerTypeConvTableObj, conv_rows::combinerType);
    Fill(g_ConfigurationSourceTypeConvTableObj, conv_rows::configurationSourceType);
    Fill(g_Kolm_SW_FunctionalityTypeConvTableObj, conv_rows::kolm_SW_FunctionalityType);
    Fill(g_LoadableDXU_TypeConvTableObj, conv_rows::loadableDXU_Type);
    Fill(g_ChargingModeConvTableObj, conv_rows::chargingMode);
    Fill(g_ConnectResultTypeConvTableObj, conv_rows::connectResultType);
    Fill(g_ConnectResultTypeLogConvTableObj, conv_rows::connectResultTypeLog);
    Fill(g_DisconnectReasonTypeConvTableObj, conv_rows::disconnectReasonType);
    Fill(g_DisconnectReasonTypeLogConvTableObj, conv_rows::disconnectReasonTypeLog);
    Fill(g_Kolm_SW_DownloadStatusConvTableObj, conv_rows::kolm_SW_DownloadStatus);
    Fill(g_Kolm_SW_DownloadResultConvTableObj, conv_rows::kolm_SW_DownloadResult);
    Fill(g_Kolm_TF_HoldoverModeTypeConvTableObj, conv_rows::kolm_TF_HoldoverModeType);
    Fill(g_logicalMonitorNamesConvTableObj, conv_rows::logicalMonitorNames);
    Fill(g_fakeRUNamesConvTableObj, conv_rows::fakeRUNames);
    Fill(g_KeyAttributeTypeConvTableObj, conv_rows::keyAttributeType);
    Fill(g_qorvEquipment_ConvTableObj, conv_rows::qorvEquipment);
    Fill(g_climateProfileTypeConvTableObj, conv_rows::climateProfileType);
    Fill(g_hubPositionConvTableObj, conv_rows::hubPosition);
    Fill(g_supportSystemControllerTypeConvTableObj, conv_rows::supportSystemControllerType);
    Fill(g_lineSpeedTypeConvTableObj, conv_rows::lineSpeedType);
    Fill(g_interfaceTypeTypeConvTableObj, conv_rows::interfaceTypeType);
    Fill(g_modeTypeConvTableObj, conv_rows::modeType);
    Fill(g_Kolm_ClimateControlModeConvTableObj, conv_rows::kolm_ClimateControlMode);
    Fill(g_rePortConvTableObj, conv_rows::rePort);
    Fill(g_mixedTypeConvTableObj, conv_rows::mixedType);
    Fill(g_reTypeConvTableObj, conv_rows::reType);
    Fill(g_radioAccessTechnologyTypeConvTableObj, conv_rows::radioAccessTechnologyType);
    Fill(g_MaintenanceModeTypeConvTableObj, conv_rows::maintenanceModeType);
    Fill(g_RU_ModeTypeConvTableObj, conv_rows::RU_ModeType);
    Fill(g_testModeConvTableObj, conv_rows::testMode);
    Fill(g_batteryTestInitiationConvTableObj, conv_rows::batteryTestInitiation);
    Fill(g_batteryTestOutcomeConvTableObj, conv_rows::batteryTestOutcome);
    Fill(g_rusAntennaSystemVoltageConvTableObj, conv_rows::rusAntennaSystemVoltage);
    Fill(g_externalAntennaTypeConvTableObj, conv_rows::externalAntennaType);
    Fill(g_feederSupervisionTypeConvTableObj, conv_rows::feederSupervisionType);
    Fill(g_crossCableTypeConvTableObj, conv_rows::crossCableType);
    Fill(g_rePortALDConvTableObj, conv_rows::rePortALD);
    Fill(g_deviceTypeALDConvTableObj, conv_rows::deviceTypeALD);
    Fill(g_connStatusALDConvTableObj, conv_rows::connStatusALD);
    Fill(g_pduWithECMTypeConvTableObj, conv_rows::pduWithECMType);
    Fill(g_ngsModeTypeConvTableObj, conv_rows::ngsModeType);
    Fill(g_duModeTypeConvTableObj, conv_rows::duModeType);
}

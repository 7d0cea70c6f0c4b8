// Every signal code of the station protocol as one row: direction, name, the answer that belongs to a
// request, how the decoder treats a code the station sends, and whether a rejection of the request is
// expected (and so not logged).
#pragma once

#include <cstdint>

namespace kolm
{

// Every signal by its name, in code order; builders, decoder and simulator use these names.
enum class Signal : std::uint8_t
{
    monitorReport = 6,
    startMonitor = 12,
    stopMonitor = 13,
    componentAndFunctionRevision = 14,
    revisions = 15,
    writeElement = 16,
    writeElementReply = 17,
    rejection = 18,
    expectedUnitList = 19,
    expectedUnitListReply = 20,
    cduPowerSupervision = 21,
    cduPowerSupervisionReply = 22,
    startIdbInstall = 23,
    startIdbInstallReply = 24,
    endIdbInstall = 25,
    endIdbInstallReply = 26,
    idbSegmentToStation = 27,
    idbSegmentToStationReply = 28,
    startIdbRead = 29,
    startIdbReadReply = 30,
    endIdbRead = 31,
    endIdbReadReply = 32,
    nextIdbSegment = 33,
    idbSegmentFromStation = 34,
    startOscillatorCalibration = 35,
    startOscillatorCalibrationReply = 36,
    stepOscillatorCalibration = 37,
    stepOscillatorCalibrationReply = 38,
    endOscillatorCalibration = 39,
    endOscillatorCalibrationReply = 40,
    timeslotUsagePcmAB = 41,
    timeslotUsagePcmABReply = 42,
    faultNames48 = 43,
    faultNames48Reply = 44,
    unitNames48 = 45,
    unitNames48Reply = 46,
    capabilities = 47,
    capabilitiesReply = 48,
    resetByItselfAfterInstall = 49,
    resetByItselfAfterInstallReply = 50,
    passiveUnitParameters = 51,
    passiveUnitParametersReply = 52,
    stationSoftwareInformation = 53,
    stationSoftwareInformationReply = 54,
    timeslotUsagePcmCD = 55,
    timeslotUsagePcmCDReply = 56,
    faultNames96 = 57,
    faultNames96Reply = 58,
    unitNames96 = 59,
    unitNames96Reply = 60,
    detectedHardwareAllAtOnce = 61,
    detectedHardwareReply = 62,
    specificDynamicData = 63,
    specificDynamicDataReply = 64,
    writeSpecificDynamicParameters = 65,
    writeSpecificDynamicParametersReply = 66,
    disconnectBattery = 67,
    disconnectBatteryReply = 68,
    reconnectBattery = 69,
    reconnectBatteryReply = 70,
    useCompressedIdbTransfer = 71,
    useCompressedIdbTransferReply = 72,
    readOneElement = 73,
    readOneElementReply = 74,
    extendedCabinetCapabilities = 75,
    extendedCabinetCapabilitiesReply = 76,
    setExtendedCabinetCapabilities = 77,
    setExtendedCabinetCapabilitiesReply = 78,
    rxPathImbalanceHistogram = 79,
    rxPathImbalanceHistogramReply = 80,
    radioFrequencies = 81,
    radioFrequenciesReply = 82,
    trxUcHcSwitchInformation = 83,
    trxUcHcSwitchInformationReply = 84,
    startBatteryBackupTimeCheck = 85,
    startBatteryBackupTimeCheckReply = 86,
    batteryBackupTimeReport = 87,
    abortBatteryBackupTimeCheck = 88,
    alarmPortCapabilities = 89,
    alarmPortCapabilitiesReply = 90,
    cabinetClimateParameters = 91,
    cabinetClimateParametersReply = 92,
    resetSupportSystemUnit = 93,
    resetSupportSystemUnitReply = 94,
    unitHardwareInformation = 95,
    unitHardwareInformationReply = 96,
    rusHardwareInformation = 97,
    rusHardwareInformationReply = 98,
    rusSoftwareInformation = 99,
    rusSoftwareInformationReply = 100,
    extendedRusSoftwareInformation = 101,
    extendedRusSoftwareInformationReply = 102,
    startBatteryTestOnDemand = 103,
    startBatteryTestOnDemandReply = 104,
    stopBatteryTestOnDemand = 105,
    stopBatteryTestOnDemandReply = 106,
    alarmPortConfigurationStatus = 107,
    alarmPortConfigurationStatusReply = 108,
    setStationPassword = 109,
    setStationPasswordReply = 110,
    verifyStationPassword = 111,
    verifyStationPasswordReply = 112,
    unitConfigurationData = 115,
    unitConfigurationDataReply = 116,
    hardwareProductNames = 117,
    hardwareProductNamesReply = 118,
    detectedHardwareCount = 119,
    detectedHardwareCountReply = 120,
    detectedHardwareNextPart = 121,
    detectedHardwareNextPartReply = 122,
    hardwareMarketNames = 123,
    hardwareMarketNamesReply = 124,
};

enum class SignalDir
{
    toStation,
    toTerminal,
    both, // 85 and 88: requests that the station may also send back as two-byte replies
};

enum class Decode
{
    none,       // never decoded (a request)
    monitor,    // 6
    rejection,  // 18
    resultOnly, // [code][r]
    data,       // a reply with data, decoded by its own layout
};

// A signal's code, as byte 0 of its PDU carries it.
constexpr int Code(Signal signal)
{
    return static_cast<int>(signal);
}

// A request's answer in a row: its code, or none.
constexpr int kNoAnswer = -1;
constexpr int Answer(Signal signal)
{
    return Code(signal);
}

struct SignalRow
{
    Signal code;
    SignalDir dir;
    const char* name;
    int answer; // -1: none
    Decode decode;
    bool silentRejection;
};

// In code order; codes that are not in the table are strange.
const SignalRow* FindSignal(int code);
const SignalRow* SignalRowsBegin();
const SignalRow* SignalRowsEnd();

} // namespace kolm

// The decoder of every PDU the station sends on link 0, and the reply store it fills: one slot per
// kind of reply, read by the request builders once their wait has ended.
#pragma once

#include "kolm/kolm.h"
#include "platform/core/messages.h"

namespace kolm
{

constexpr int kSegmentBufferSize = 8000;
constexpr int kMaxSegmentData = 7996;
constexpr int kAlarmPortStatusSize = 192;
constexpr int kMaxConfigAnswer = 255;

struct ReplyStore
{
    int componentRevision = 0;
    int functionRevision = 0;
    DWORD imageSize = 0;
    WORD segmentLength = 0;
    BYTE segment[kSegmentBufferSize] = {};
    CMap<BYTE, BYTE, BYTE, BYTE> capabilities;
    CStringArray faultNames;
    CStringArray unitNames;
    OMS_kolm_ts_usage_list tsUsage;
    TimeslotUsagePCM_C_D_List tsUsageCD;
    Kolm_SW_Information swInformation;
    CArray<DetectedHW_Info, const DetectedHW_Info&> detectedHW;
    WORD detectedHWCount = 0;
    SpecificDynamic_EC_Parameters specificDynamic;
    IDB_Element element;
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> extCabinetCapabilities;
    RXPathImbalanceHistogram imbalance;
    CArray<RU_Frequency, const RU_Frequency&> frequencies;
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&> uchcSwitch;
    AlarmPortConfiguration alarmPortCapabilities;
    CArray<RUS_HW_Info, const RUS_HW_Info&> rusHW;
    RUS_SW_Info rusSW;
    ExtRUS_SW_Info extRusSW;
    BYTE alarmPortStatus[kAlarmPortStatusSize] = {};
    CString configAnswer;
    CArray<HW_ProdName, const HW_ProdName&> prodNames;
    CArray<HW_MarketName, const HW_MarketName&> marketNames;
};

ReplyStore& Replies();
void ResetReplyStore();

} // namespace kolm

// Decodes one PDU of `length` bytes. Every read is bounded by the length and every slot by its
// capacity; a reply that runs past either ends its decoding with result 12.
void HandleUdataInd(HWND hwnd, const unsigned char* pdu, int length);

// Empties the four arrays of an alarm-port configuration.
void ClearAlarmPortConfiguration(AlarmPortConfiguration& config);
// The two rows of the imbalance histogram from big-endian to host order.
void ConvertImbalanceRows(const unsigned char* wire, DWORD* rowA, DWORD* rowB);

// The exports of one replaceable unit, of the expected and prepared units and their dependency ways, of
// the station's hardware and software information, and of the cabinet and site elements.
#pragma once

#include "general/general.h"
#include "kolm_api.h"
#include "kolm_idb_records.h"
#include "kolm_reply_records.h"
#include "kolm_results.h"

#include <vector>

// ---- One replaceable unit ----
// Its position, production dates, names and type, parameters, connections, cable set, 4-way
// diversity, logical id and hardware information.

// The unit types of the 8:0 type element are the numbers below this one.
constexpr int rt8_0_End = 105;

// Longest hardware texts a unit takes.
constexpr int kHwProductNumberMax = 22;
constexpr int kHwRevisionMax = 7;
constexpr int kHwSerialNumberMax = 13;
constexpr int kHwInformationMax = 20;
constexpr int kRuNameWidth = CConversionTable::kUnitNameWidth;
constexpr int kProductionDateMax = 6;

VELK_KOLM_API void Kolm_GetPosition(FuncType type, BYTE instance, OMS_kolm_position_type* pos);
VELK_KOLM_API void Kolm_SetPosition(FuncType type, BYTE instance, OMS_kolm_position_type* pos);
VELK_KOLM_API void Kolm_GetProduction(FuncType type, BYTE instance, OMS_kolm_production_type* productionData);
VELK_KOLM_API void Kolm_SetProduction(FuncType type, BYTE instance, OMS_kolm_production_type* productionData);
// From the file when fileName is not empty; selector picks the radio equipment of a RUS.
VELK_KOLM_API void Kolm_GetRU_Name(FuncType type, BYTE instance, char (&name)[kRuNameWidth + 1],
                                   BYTE selector, const CString& fileName);
// The name blank-filled to 12 characters; 10 and nothing written for a longer name.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetRU_name(FuncType type, BYTE instance, const CString& name);
VELK_KOLM_API void Kolm_GetRU_Type(FuncType type, BYTE instance, BYTE* ruType, const CString& fileName);
VELK_KOLM_API void Kolm_GetRU_Type8_0(FuncType type, BYTE instance, BYTE* ruType);
VELK_KOLM_API void Kolm_GetRU_Group(FuncType type, BYTE instance, CString& group);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRU_Delay(FuncType type, BYTE instance, WORD& delay);
// parameterId: two letters and a 16-bit number, big-endian.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                                     CByteArray& value);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                                     const CByteArray& value);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetDataParameter(FuncType type, BYTE instance,
                                                         const BYTE* parameterId, CByteArray& value);
// A non-zero force writes in any state.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetDataParameter(FuncType type, BYTE instance,
                                                         const BYTE* parameterId, const CByteArray& value,
                                                         const int& force);
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetParameters(const CArray<RU_PassiveData, const RU_PassiveData&>& entries);
VELK_KOLM_API void Kolm_GetPortNames(FuncType mainType, BYTE mainInstance, BYTE selector, FuncType type,
                                     BYTE instance, CStringArray& names, CStringArray& numbers,
                                     CStringArray& others);
VELK_KOLM_API void Kolm_GetConnectedMainFuncs(FuncType type, BYTE instance, CArray<FuncId, FuncId>& units);
VELK_KOLM_API void Kolm_GetConnectedSubFuncs(FuncType type, BYTE instance, CArray<FuncId, FuncId>& units);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetConnectedUnits(FuncType type, BYTE instance,
                                                          ConnectedUnits& units);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetConnectedUnits(FuncType type, BYTE instance,
                                                          ConnectedUnits& units);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetCableSet(FuncType type, BYTE instance, BYTE* cableSetInstance);
VELK_KOLM_API OMS_kolm_result_type Kolm_Get4WRD(TRX_4WRD& flags);
VELK_KOLM_API OMS_kolm_result_type Kolm_Set4WRD(const TRX_4WRD& flags);
// text has room for 25.
VELK_KOLM_API void Kolm_GetLogicalId(FuncType type, BYTE instance, BYTE port, char* text,
                                     const CString& fileName);
// name is in and out: a name given stays (trimmed) unless a unit correction applies.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetHW_Info(FuncType type, BYTE instance, CString& productNumber,
                                                   CString& revision, CString& serialNumber,
                                                   CString& information, CString& name);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetHW_Info(FuncType type, BYTE instance, const CString& productNumber,
                                                   const CString& revision, const CString& serialNumber,
                                                   const CString& information);
// productionDate: YYMMDD; the date of service stays as the IDB has it.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetHW_Info(FuncType type, BYTE instance, BYTE unitType8_0,
                                                   const CString& productNumber, const CString& revision,
                                                   const CString& serialNumber, const CString& information,
                                                   const CString& unitName, const CString& productionDate);

// ---- Expected and prepared units, the station's hardware and software, cabinets and site ----

// The dependency ways to set expected (or prepared), as the caller packs them: byte 0 the number of
// entries, then entries back to back, each the main unit's FuncType (32-bit, host order) at 0, its
// instance at 4, the number k of way ids at 8 and the k way ids from 12 on. Read through a byte pointer.
struct OMS_kolm_exp_RU_dep_list_type;
struct OMS_kolm_prep_RU_dep_list_type;
constexpr int kDepListEntryHead = 12;

// One entry of such a list: a main unit and its way ids.
struct Kolm_DepListEntry
{
    FuncType funcType = ftDX;
    BYTE instance = 0;
    std::vector<BYTE> wayIds;
};
// The entries packed in that layout, in one allocation from malloc that the caller frees; null when
// the allocation fails or the entries do not fit the layout's byte counts (more than 255 entries, or
// more than 255 ways in one).
VELK_KOLM_API void* Kolm_PackDepList(const std::vector<Kolm_DepListEntry>& entries);

// Passed on to the station as one byte each.
enum OMS_kolm_mo_class_type : int
{
};
enum OMS_kolm_fault_class_type : int
{
};

// ---- Expected and prepared units, dependency ways ----

// With a file name the lists come from that file, in any state; a file that cannot be opened leaves
// both arrays as they were.
VELK_KOLM_API void Kolm_GetFuncs(FuncType funcType, CArray<FuncId, FuncId>& expected,
                                 CArray<FuncId, FuncId>& prepared, CString fileName);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetFuncs(CArray<FuncId, FuncId>& expected,
                                                 CArray<FuncId, FuncId>& prepared, int force);
VELK_KOLM_API OMS_kolm_bool_type Kolm_IsExpected(FuncType funcType, BYTE instance, const CString& fileName);
VELK_KOLM_API OMS_kolm_bool_type Kolm_IsPrepared(FuncType funcType, BYTE instance, const CString& fileName);
VELK_KOLM_API OMS_kolm_dep_way_state_type Kolm_GetDepWayState(FuncType funcType, BYTE instance,
                                                              BYTE depWayId);
// On 0 *dep_way_info holds a record from malloc that the caller frees; it must be null on entry.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetDependencyWay(FuncType funcType, BYTE instance, BYTE depWayId,
                                                         OMS_kolm_dep_way_type** dep_way_info);
VELK_KOLM_API void Kolm_GetDependentMainRUs(FuncType funcType, BYTE instance,
                                            OMS_kolm_dep_RU_list_type** dep_list);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetDepWayState(OMS_kolm_exp_RU_dep_list_type* expected_list,
                                                       OMS_kolm_prep_RU_dep_list_type* prepared_list);

// ---- The station's hardware and software information ----

VELK_KOLM_API OMS_kolm_result_type
Kolm_GetDetectedHW_Information(CArray<DetectedHW_Info, const DetectedHW_Info&>& units);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetHW_ProdName(CArray<HW_ProdName, const HW_ProdName&>& names);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetHW_MarketName(CArray<HW_MarketName, const HW_MarketName&>& names);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRUS_SW_Information(RUS_SW_Info& info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetExtRUS_SW_Information(BYTE unitNumber, ExtRUS_SW_Info& info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_SW_Information(Kolm_SW_Information& info);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& frequencies);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetUCHC_SwitchInformation(
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& information);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRXPathImbalanceHistogram(BYTE TRXno,
                                                                    RXPathImbalanceHistogram& histogram);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetMoFaultNames(OMS_kolm_mo_class_type moClass,
                                                        OMS_kolm_fault_class_type faultClass,
                                                        CStringArray& names);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetRuNames(OMS_kolm_mo_class_type moClass, CStringArray& names);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSpecificDynamicData(FuncType funcType, BYTE instance,
                                                               CByteArray& parameterIds,
                                                               SpecificDynamic_EC_Parameters& parameters);
VELK_KOLM_API OMS_kolm_result_type
Kolm_WriteSpecificDynamicParameters(const SpecificDynamic_EC_Parameters& parameters);
VELK_KOLM_API OMS_kolm_result_type Kolm_ResetSupportSystemUnit(const FuncId& unit);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetExtendedCabinetCapabilties(
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetExtendedCabinetCapabilties(
    const CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities);

// ---- Cabinet and site elements ----

VELK_KOLM_API void Kolm_GetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info);
// Always from the file, in any state.
VELK_KOLM_API void Kolm_GetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info,
                                           CString& fileName);
// The IDB only, also while the station's IDB is held.
VELK_KOLM_API void Kolm_SetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetCabinetParameters_26_0(const BYTE& cabinet, BYTE& climateProfile,
                                                                  CString& cabinetIdentifier,
                                                                  CString& fileName);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetCabinetparameterInProfile(CString& parameterName, LONG* value);
VELK_KOLM_API void Kolm_GetCables(BYTE cableSet, OMS_kolm_cable_list_type* cable_list);
// Appends to the caller's array.
VELK_KOLM_API OMS_kolm_result_type Kolm_GetShelfInfo(ShelfInfoArray& shelves);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions,
                                                             bool sendToStation);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
// The IDB only, also while the station's IDB is held; 10 for more ports than the record holds.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_SU_Attributes(SU_Attributes* data);

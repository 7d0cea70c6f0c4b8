// The station exports of expected and prepared units and dependency ways, of the station's own
// hardware and software information, and of the cabinet and site elements.
#pragma once

#include "kolm/dbh/idb/idb_radio_records.h"
#include "kolm/dbh/idb/idb_station_records.h"
#include "kolm/dbh/idb/idb_units_records.h"
#include "kolm/protocol/kolm_protocol_defs.h"
#include "platform/core/cstring.h"

// The dependency ways to set expected (or prepared), as the caller packs them: byte 0 the number of
// entries, then entries back to back, each the main unit's FuncType (32-bit, host order) at 0, its
// instance at 4, the number k of way ids at 8 and the k way ids from 12 on. Read through a byte pointer.
struct OMS_kolm_exp_RU_dep_list_type;
struct OMS_kolm_prep_RU_dep_list_type;
constexpr int kDepListEntryHead = 12;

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
void Kolm_GetFuncs(FuncType funcType, CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared,
                   CString fileName);
OMS_kolm_result_type Kolm_SetFuncs(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared,
                                   int force);
OMS_kolm_bool_type Kolm_IsExpected(FuncType funcType, BYTE instance, const CString& fileName);
OMS_kolm_bool_type Kolm_IsPrepared(FuncType funcType, BYTE instance, const CString& fileName);
OMS_kolm_dep_way_state_type Kolm_GetDepWayState(FuncType funcType, BYTE instance, BYTE depWayId);
// On 0 *dep_way_info holds a record from malloc that the caller frees; it must be null on entry.
OMS_kolm_result_type Kolm_GetDependencyWay(FuncType funcType, BYTE instance, BYTE depWayId,
                                           OMS_kolm_dep_way_type** dep_way_info);
void Kolm_GetDependentMainRUs(FuncType funcType, BYTE instance, OMS_kolm_dep_RU_list_type** dep_list);
OMS_kolm_result_type Kolm_SetDepWayState(OMS_kolm_exp_RU_dep_list_type* expected_list,
                                         OMS_kolm_prep_RU_dep_list_type* prepared_list);

// ---- The station's hardware and software information ----

OMS_kolm_result_type Kolm_GetDetectedHW_Information(CArray<DetectedHW_Info, const DetectedHW_Info&>& units);
OMS_kolm_result_type Kolm_GetHW_ProdName(CArray<HW_ProdName, const HW_ProdName&>& names);
OMS_kolm_result_type Kolm_GetHW_MarketName(CArray<HW_MarketName, const HW_MarketName&>& names);
OMS_kolm_result_type Kolm_GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& info);
OMS_kolm_result_type Kolm_GetRUS_SW_Information(RUS_SW_Info& info);
OMS_kolm_result_type Kolm_GetExtRUS_SW_Information(BYTE unitNumber, ExtRUS_SW_Info& info);
OMS_kolm_result_type Kolm_GetKolm_SW_Information(Kolm_SW_Information& info);
OMS_kolm_result_type Kolm_GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& frequencies);
OMS_kolm_result_type Kolm_GetUCHC_SwitchInformation(
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& information);
OMS_kolm_result_type Kolm_GetRXPathImbalanceHistogram(BYTE TRXno, RXPathImbalanceHistogram& histogram);
OMS_kolm_result_type Kolm_GetMoFaultNames(OMS_kolm_mo_class_type moClass,
                                          OMS_kolm_fault_class_type faultClass, CStringArray& names);
OMS_kolm_result_type Kolm_GetRuNames(OMS_kolm_mo_class_type moClass, CStringArray& names);
OMS_kolm_result_type Kolm_GetSpecificDynamicData(FuncType funcType, BYTE instance, CByteArray& parameterIds,
                                                 SpecificDynamic_EC_Parameters& parameters);
OMS_kolm_result_type Kolm_WriteSpecificDynamicParameters(const SpecificDynamic_EC_Parameters& parameters);
OMS_kolm_result_type Kolm_ResetSupportSystemUnit(const FuncId& unit);
OMS_kolm_result_type Kolm_GetExtendedCabinetCapabilties(
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities);
OMS_kolm_result_type Kolm_SetExtendedCabinetCapabilties(
    const CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities);

// ---- Cabinet and site elements ----

void Kolm_GetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info);
// Always from the file, in any state.
void Kolm_GetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info, CString& fileName);
// The IDB only, also while the station's IDB is held.
void Kolm_SetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info);
OMS_kolm_result_type Kolm_GetCabinetParameters_26_0(const BYTE& cabinet, BYTE& climateProfile,
                                                    CString& cabinetIdentifier, CString& fileName);
OMS_kolm_result_type Kolm_GetCabinetparameterInProfile(CString& parameterName, LONG* value);
void Kolm_GetCables(BYTE cableSet, OMS_kolm_cable_list_type* cable_list);
// Appends to the caller's array.
OMS_kolm_result_type Kolm_GetShelfInfo(ShelfInfoArray& shelves);
OMS_kolm_result_type Kolm_GetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions);
OMS_kolm_result_type Kolm_SetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions, bool sendToStation);
OMS_kolm_result_type WirteElement_SSHWU_HubPosition(SSHWU_HubPosition& hubPositions);
OMS_kolm_result_type Kolm_GetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order);
OMS_kolm_result_type Kolm_SetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order);
OMS_kolm_result_type WriteElement_EC_CascadingOder(Kolm_EC_CascadingOrder& order);
OMS_kolm_result_type Kolm_GetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
// The IDB only, also while the station's IDB is held; 10 for more ports than the record holds.
OMS_kolm_result_type Kolm_SetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
OMS_kolm_result_type Kolm_GetKolm_SU_Attributes(SU_Attributes* data);

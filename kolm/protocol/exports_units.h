// The exports that ask about and change one replaceable unit: its position, production dates, names
// and type, parameters, connections, cable set, 4-way diversity, logical id and hardware information.
#pragma once

#include "kolm/dbh/elements/elements_antenna.h"
#include "kolm/dbh/idb/idb_units_records.h"
#include "kolm/protocol/kolm_protocol_defs.h"
#include "platform/core/cstring.h"

// The unit types of the 8:0 type element are the numbers below this one.
constexpr int rt8_0_End = 105;

// Longest hardware texts a unit takes.
constexpr int kHwProductNumberMax = 22;
constexpr int kHwRevisionMax = 7;
constexpr int kHwSerialNumberMax = 13;
constexpr int kHwInformationMax = 20;
constexpr int kRuNameWidth = 12;
constexpr int kProductionDateMax = 6;

void Kolm_GetPosition(FuncType type, BYTE instance, OMS_kolm_position_type* pos);
void Kolm_SetPosition(FuncType type, BYTE instance, OMS_kolm_position_type* pos);
void Kolm_GetProduction(FuncType type, BYTE instance, OMS_kolm_production_type* productionData);
void Kolm_SetProduction(FuncType type, BYTE instance, OMS_kolm_production_type* productionData);
// From the file when fileName is not empty; selector picks the radio equipment of a RUS.
void Kolm_GetRU_Name(FuncType type, BYTE instance, char (&name)[kRuNameWidth + 1], BYTE selector,
                     const CString& fileName);
// The name blank-filled to 12 characters; 10 and nothing written for a longer name.
OMS_kolm_result_type Kolm_SetRU_name(FuncType type, BYTE instance, const CString& name);
void Kolm_GetRU_Type(FuncType type, BYTE instance, BYTE* ruType, const CString& fileName);
void Kolm_GetRU_Type8_0(FuncType type, BYTE instance, BYTE* ruType);
void Kolm_GetRU_Group(FuncType type, BYTE instance, CString& group);
OMS_kolm_result_type Kolm_GetRU_Delay(FuncType type, BYTE instance, WORD& delay);
// parameterId: two letters and a 16-bit number, big-endian.
OMS_kolm_result_type Kolm_GetParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                       CByteArray& value);
OMS_kolm_result_type Kolm_SetParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                       const CByteArray& value);
OMS_kolm_result_type Kolm_GetDataParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                           CByteArray& value);
// A non-zero force writes in any state.
OMS_kolm_result_type Kolm_SetDataParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                           const CByteArray& value, const int& force);
OMS_kolm_result_type Kolm_SetParameters(const CArray<RU_PassiveData, const RU_PassiveData&>& entries);
void Kolm_GetPortNames(FuncType mainType, BYTE mainInstance, BYTE selector, FuncType type, BYTE instance,
                       CStringArray& names, CStringArray& numbers, CStringArray& others);
void Kolm_GetConnectedMainFuncs(FuncType type, BYTE instance, CArray<FuncId, FuncId>& units);
void Kolm_GetConnectedSubFuncs(FuncType type, BYTE instance, CArray<FuncId, FuncId>& units);
OMS_kolm_result_type Kolm_GetConnectedUnits(FuncType type, BYTE instance, ConnectedUnits& units);
OMS_kolm_result_type Kolm_SetConnectedUnits(FuncType type, BYTE instance, ConnectedUnits& units);
OMS_kolm_result_type Kolm_GetCableSet(FuncType type, BYTE instance, BYTE* cableSetInstance);
OMS_kolm_result_type Kolm_Get4WRD(TRX_4WRD& flags);
OMS_kolm_result_type Kolm_Set4WRD(const TRX_4WRD& flags);
// text has room for 25.
void Kolm_GetLogicalId(FuncType type, BYTE instance, BYTE port, char* text, const CString& fileName);
// name is in and out: a name given stays (trimmed) unless a unit correction applies.
OMS_kolm_result_type Kolm_GetHW_Info(FuncType type, BYTE instance, CString& productNumber, CString& revision,
                                     CString& serialNumber, CString& information, CString& name);
OMS_kolm_result_type Kolm_SetHW_Info(FuncType type, BYTE instance, const CString& productNumber,
                                     const CString& revision, const CString& serialNumber,
                                     const CString& information);
// productionDate: YYMMDD; the date of service stays as the IDB has it.
OMS_kolm_result_type Kolm_SetHW_Info(FuncType type, BYTE instance, BYTE unitType8_0,
                                     const CString& productNumber, const CString& revision,
                                     const CString& serialNumber, const CString& information,
                                     const CString& unitName, const CString& productionDate);

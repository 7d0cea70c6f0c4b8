// Antenna system and TRX antenna elements of the station-level block, with the accessors through which
// the in-memory IDB copies three of them into the station interface's records and back.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

class CDBH_Kolm_Antenna_System_Config_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Antenna_System_Config_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();
    // One antenna system (its antennas included), one antenna (its TRU entries included), one TRU entry.
    bool FileAntennaSystemInfo(FilehObj* file, BYTE* system, int mode);
    bool FileAntennaInfo(FilehObj* file, BYTE* antenna, int mode);
    bool FileAntennaTRU_Info(FilehObj* file, BYTE* tru, int mode);
};

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AntennaHoppingAdmState_Obj);

// The setters write within the bytes the element is bound with: a record too short for them is left
// unchanged and the setter answers false.
class CDBH_Kolm_AntennaSystemType_17_0_Obj : public CDBH_Record_Element
{
public:
    static constexpr OMS_kolm_struct_rev_type m_elementStructRev = oms_kolm_struct_rev_17_0;

    explicit CDBH_Kolm_AntennaSystemType_17_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();
    bool GetAntennaSystemType_17_0(AntennaSystemType17_0Data& data) const;
    bool SetAntennaSystemType_17_0(const AntennaSystemType17_0Data& data);
};

class CDBH_Kolm_4WRD_Obj : public CDBH_Record_Element
{
public:
    static constexpr OMS_kolm_struct_rev_type m_elementStructRev = oms_kolm_struct_rev_18_0;

    explicit CDBH_Kolm_4WRD_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();
    void Get4WRD(TRX_4WRD& data) const;
    bool Set4WRD(const TRX_4WRD& data);
};

class CDBH_Kolm_RX_AntennaWayMappings_Obj : public CDBH_Record_Element
{
public:
    static constexpr OMS_kolm_struct_rev_type m_elementStructRev = oms_kolm_struct_rev_25_0;

    explicit CDBH_Kolm_RX_AntennaWayMappings_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();
    void GetRX_AntennaWayMappings(RX_AntennaWayMappings& data) const;
    bool SetRX_AntennaWayMappings(const RX_AntennaWayMappings& data);
};

// The fields of the records, by table: the rows the tables of elements_antenna.cpp list.
namespace DBH_AntennaTRU
{
inline constexpr DBH_FieldRow TRU_Item_Id = DBH_ItemId(0, "TRU Item Id");
inline constexpr DBH_FieldRow TRU_Cable_Set_Id = DBH_ItemId(2, "TRU Cable Set Id");
} // namespace DBH_AntennaTRU

namespace DBH_Antenna
{
inline constexpr DBH_FieldRow Antenna_Id = DBH_Ascii(0, 1, "Antenna Id");
inline constexpr DBH_FieldRow ALNA_Support = DBH_Value(1, 1, "ALNA Support");
inline constexpr DBH_FieldRow ALNA_Nominal_Current = DBH_Signed(2, 4, "ALNA Nominal Current");
inline constexpr DBH_FieldRow VSWR_Supervision = DBH_Value(6, 1, "VSWR Supervision");
inline constexpr DBH_FieldRow VSWR_Class_1 = DBH_Signed(7, 4, "VSWR Class 1");
inline constexpr DBH_FieldRow VSWR_Class_2 = DBH_Signed(11, 4, "VSWR Class 2");
inline constexpr DBH_FieldRow Measured_VSWR_Value = DBH_Signed(15, 4, "Measured VSWR Value");
inline constexpr DBH_FieldRow CDU_Item_Id = DBH_ItemId(19, "CDU Item Id");
inline constexpr DBH_FieldRow CDU_Cable_Set_Id = DBH_ItemId(21, "CDU Cable Set Id");
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(23, 1, "Number of Entries");
} // namespace DBH_Antenna

namespace DBH_AntennaSystem
{
inline constexpr DBH_FieldRow Antenna_System_Id = DBH_Ascii(0, 1, "Antenna System Id");
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(1, 1, "Number of Entries");
} // namespace DBH_AntennaSystem

namespace DBH_AntennaSystemConfig
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_AntennaSystemConfig

namespace DBH_AntennaHopping
{
inline constexpr DBH_FieldRow State = DBH_Value(3, 1, "State");
} // namespace DBH_AntennaHopping

namespace DBH_AntennaSystemType_17_0
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
inline constexpr DBH_FieldRow System_type_TRX_0 = DBH_Value(4, 1, "System type TRX 0");
inline constexpr DBH_FieldRow System_type_TRX_1 = DBH_Value(5, 1, "System type TRX 1");
inline constexpr DBH_FieldRow System_type_TRX_2 = DBH_Value(6, 1, "System type TRX 2");
inline constexpr DBH_FieldRow System_type_TRX_3 = DBH_Value(7, 1, "System type TRX 3");
inline constexpr DBH_FieldRow System_type_TRX_4 = DBH_Value(8, 1, "System type TRX 4");
inline constexpr DBH_FieldRow System_type_TRX_5 = DBH_Value(9, 1, "System type TRX 5");
inline constexpr DBH_FieldRow System_type_TRX_6 = DBH_Value(10, 1, "System type TRX 6");
inline constexpr DBH_FieldRow System_type_TRX_7 = DBH_Value(11, 1, "System type TRX 7");
inline constexpr DBH_FieldRow System_type_TRX_8 = DBH_Value(12, 1, "System type TRX 8");
inline constexpr DBH_FieldRow System_type_TRX_9 = DBH_Value(13, 1, "System type TRX 9");
inline constexpr DBH_FieldRow System_type_TRX_10 = DBH_Value(14, 1, "System type TRX 10");
inline constexpr DBH_FieldRow System_type_TRX_11 = DBH_Value(15, 1, "System type TRX 11");
} // namespace DBH_AntennaSystemType_17_0

namespace DBH_4WRD
{
inline constexpr DBH_FieldRow Kolm_4WRD_Capability = DBH_Ascii(3, 12, "Kolm 4WRD Capability");
} // namespace DBH_4WRD

namespace DBH_RxWayMapping
{
inline constexpr DBH_FieldRow Rx_way_mapping = DBH_Ascii(0, 2, "Rx way mapping");
} // namespace DBH_RxWayMapping

namespace DBH_RX_AntennaWayMappings
{
inline constexpr DBH_FieldRow Kolm_No_of_Entries = DBH_Value(3, 1, "Kolm No of Entries");
} // namespace DBH_RX_AntennaWayMappings

// Transmission interface elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

// Interface types of "Trans. Interface Type" that the settings area knows.
constexpr BYTE DBH_TRANSM_E1 = 0;
constexpr BYTE DBH_TRANSM_T1 = 1; // titT1
constexpr BYTE DBH_TRANSM_INTERNAL_2 = 2;
constexpr BYTE DBH_TRANSM_INTERNAL_3 = 3;

// Its 10-byte settings area is laid out by the interface type and the struct revision.
class CDBH_Kolm_Transm_Interf_Conf_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Transm_Interf_Conf_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Remote_Connection_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Qorv_Obj);

// The fields of the records, by table: the rows the tables of elements_transmission.cpp list.
namespace DBH_TransmHead
{
inline constexpr DBH_FieldRow TEI_Value_DXU = DBH_Value(3, 1, "TEI Value (DXU)");
inline constexpr DBH_FieldRow Trans_Interface_Type = DBH_Value(4, 1, "Trans. Interface Type");
} // namespace DBH_TransmHead

namespace DBH_TransmE1
{
inline constexpr DBH_FieldRow PCM_A = DBH_Value(5, 1, "PCM A");
inline constexpr DBH_FieldRow PCM_B = DBH_Value(6, 1, "PCM B");
inline constexpr DBH_FieldRow CRC_4 = DBH_Value(7, 1, "CRC 4");
inline constexpr DBH_FieldRow Spare_Bits = DBH_Ascii(8, 5, "Spare Bits");
inline constexpr DBH_FieldRow Network_topology =
    DBH_From(oms_kolm_struct_rev_2_1, DBH_Value(13, 1, "Network topology"));
} // namespace DBH_TransmE1

namespace DBH_TransmT1
{
inline constexpr DBH_FieldRow PCM_A = DBH_Value(5, 1, "PCM A");
inline constexpr DBH_FieldRow PCM_B = DBH_Value(6, 1, "PCM B");
inline constexpr DBH_FieldRow LBO_A = DBH_From(oms_kolm_struct_rev_2_1, DBH_Value(7, 1, "LBO-A"));
inline constexpr DBH_FieldRow LBO_B = DBH_From(oms_kolm_struct_rev_2_1, DBH_Value(8, 1, "LBO-B"));
inline constexpr DBH_FieldRow Network_topology =
    DBH_From(oms_kolm_struct_rev_2_1, DBH_Value(9, 1, "Network topology"));
} // namespace DBH_TransmT1

namespace DBH_TransmUnknown
{
inline constexpr DBH_FieldRow Config_par_Unknown = DBH_Param(5, 10, "Config. par Unknown");
} // namespace DBH_TransmUnknown

namespace DBH_RemoteConnection
{
inline constexpr DBH_FieldRow Starting_ICP = DBH_Value(3, 2, "Starting ICP");
} // namespace DBH_RemoteConnection

namespace DBH_TrIfConfAdd_3_0
{
inline constexpr DBH_FieldRow FDL_use = DBH_Value(3, 1, "FDL use");
} // namespace DBH_TrIfConfAdd_3_0

namespace DBH_TrIfConfAdd_6_0
{
inline constexpr DBH_FieldRow Receiver_Sensitivity_A_use = DBH_Value(3, 1, "Receiver Sensitivity A use");
inline constexpr DBH_FieldRow Receiver_Sensitivity_B_use = DBH_Value(4, 1, "Receiver Sensitivity B use");
} // namespace DBH_TrIfConfAdd_6_0

namespace DBH_TrIfConfAdd_10_0
{
inline constexpr DBH_FieldRow PCM_C = DBH_Value(3, 1, "PCM C");
inline constexpr DBH_FieldRow PCM_D = DBH_Value(4, 1, "PCM D");
inline constexpr DBH_FieldRow LBO_C = DBH_Value(5, 1, "LBO-C");
inline constexpr DBH_FieldRow LBO_D = DBH_Value(6, 1, "LBO-D");
inline constexpr DBH_FieldRow Receiver_Sensitivity_C_use = DBH_Value(7, 1, "Receiver Sensitivity C use");
inline constexpr DBH_FieldRow Receiver_Sensitivity_D_use = DBH_Value(8, 1, "Receiver Sensitivity D use");
} // namespace DBH_TrIfConfAdd_10_0

namespace DBH_Qorv
{
inline constexpr DBH_FieldRow Flag = DBH_Value(3, 1, "Flag");
} // namespace DBH_Qorv

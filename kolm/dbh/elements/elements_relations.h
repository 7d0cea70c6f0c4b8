// Multi-carrier transceiver (MCTR), relation and hub elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

// Its TRX part is filed only when the number of MCTRs is not 0.
class CDBH_Kolm_MCTR_Configuration_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_MCTR_Configuration_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_Kolm_MCTR_Capabilities_Obj : public CDBH_Record_Element
{
public:
    static constexpr OMS_kolm_struct_rev_type m_elementStructRev = oms_kolm_struct_rev_31_0;

    explicit CDBH_Kolm_MCTR_Capabilities_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();
};

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_MCTR_Configuration_31_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_SSHWU_HubPosition_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_REG_Configuration_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_DU_IDL2Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_EC_CascadingOrderObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_SECTOR_RE_Relation_Obj);

// The fields of the records, by table: the rows the tables of elements_relations.cpp list.
namespace DBH_MCTR_Power
{
inline constexpr DBH_FieldRow Max_Power_Setting = DBH_Value(0, 2, "Max Power Setting");
} // namespace DBH_MCTR_Power

namespace DBH_MCTR_TRX
{
inline constexpr DBH_FieldRow Max_Power_Setting = DBH_Value(0, 2, "Max Power Setting");
inline constexpr DBH_FieldRow Instance_Data = DBH_Value(2, 1, "Instance Data");
} // namespace DBH_MCTR_TRX

namespace DBH_MCTR_ConfigurationMCTR
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_MCTR_ConfigurationMCTR

namespace DBH_MCTR_ConfigurationTRX
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(28, 1, "Number of Entries");
} // namespace DBH_MCTR_ConfigurationTRX

namespace DBH_MCTR_Capability
{
inline constexpr DBH_FieldRow MCTR_Capabilities = DBH_Value(0, 2, "MCTR Capabilities");
} // namespace DBH_MCTR_Capability

namespace DBH_MCTR_Capabilities
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_MCTR_Capabilities

namespace DBH_MCTR_TRX_31_0
{
inline constexpr DBH_FieldRow Max_Power_Setting = DBH_Value(0, 2, "Max Power Setting");
inline constexpr DBH_FieldRow instance_data = DBH_Value(2, 1, "instance data");
} // namespace DBH_MCTR_TRX_31_0

namespace DBH_MCTR_Configuration_31_0
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
// The second "Number of Entries": the TRXs.
inline constexpr DBH_FieldRow Number_of_TRX_Entries = DBH_Value(28, 1, "Number of Entries");
} // namespace DBH_MCTR_Configuration_31_0

namespace DBH_MCTR_RE_MCPA_Entry
{
inline constexpr DBH_FieldRow RE_instance_Setting = DBH_Value(0, 1, "RE instance Setting");
inline constexpr DBH_FieldRow MCPA_index_data = DBH_Value(1, 1, "MCPA index data");
} // namespace DBH_MCTR_RE_MCPA_Entry

namespace DBH_MCTR_RE_MCPA_Relation
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_MCTR_RE_MCPA_Relation

namespace DBH_HubPositionEntry
{
inline constexpr DBH_FieldRow Hub_Position = DBH_Value(0, 1, "Hub Position");
inline constexpr DBH_FieldRow Function_Type = DBH_Value(1, 1, "Function Type");
inline constexpr DBH_FieldRow Instance_data = DBH_Value(2, 1, "Instance data");
} // namespace DBH_HubPositionEntry

namespace DBH_SSHWU_HubPosition
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_SSHWU_HubPosition

namespace DBH_REG_Unit
{
inline constexpr DBH_FieldRow Func_type = DBH_Value(0, 1, "Func type");
inline constexpr DBH_FieldRow Instance = DBH_Value(1, 1, "Instance");
} // namespace DBH_REG_Unit

namespace DBH_REG
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(0, 1, "Number of Entries");
} // namespace DBH_REG

namespace DBH_REG_Configuration
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_REG_Configuration

namespace DBH_DU_IDL2_Port
{
inline constexpr DBH_FieldRow DU_IDL2_Port = DBH_Value(0, 1, "DU IDL2 Port");
} // namespace DBH_DU_IDL2_Port

namespace DBH_DU_IDL2
{
inline constexpr DBH_FieldRow Number_of_DU_IDL2_Entries = DBH_Value(3, 1, "Number of DU IDL2 Entries");
} // namespace DBH_DU_IDL2

namespace DBH_EC_CascadingEntry
{
inline constexpr DBH_FieldRow Kolm_EC_Cascading_Order = DBH_Value(0, 1, "Kolm EC Cascading Order");
} // namespace DBH_EC_CascadingEntry

namespace DBH_EC_CascadingOrder
{
inline constexpr DBH_FieldRow Node_Cascading_order = DBH_Value(3, 1, "Node Cascading order");
inline constexpr DBH_FieldRow Number_of_EC_Cascading_Order_Entries =
    DBH_Value(4, 1, "Number of EC Cascading Order Entries");
} // namespace DBH_EC_CascadingOrder

namespace DBH_SectorRE_Entry
{
inline constexpr DBH_FieldRow RE_instance_Setting = DBH_Value(1, 1, "RE instance Setting");
inline constexpr DBH_FieldRow Sector_index_data = DBH_Value(0, 1, "Sector index data");
} // namespace DBH_SectorRE_Entry

namespace DBH_SectorRE_Relation
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_SectorRE_Relation

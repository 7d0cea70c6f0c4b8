#include "kolm/dbh/elements/elements_relations.h"

namespace
{

constexpr DBH_FieldRow kMCTR_PowerRows[] = {
    DBH_MCTR_Power::Max_Power_Setting,
};
constexpr DBH_FieldRow kMCTR_TRX_Rows[] = {
    DBH_MCTR_TRX::Max_Power_Setting,
    DBH_MCTR_TRX::Instance_Data,
};
constexpr DBH_FieldRow kMCTR_ConfigurationMCTR_Rows[] = {
    DBH_List(DBH_MCTR_ConfigurationMCTR::Number_of_Entries, 12, 4, 2, kMCTR_PowerRows,
             "Too many MCTR elements defined.", "numElements <= MAX_NO_OF_MCTR_DATA"),
};
// Filed only when the number of MCTRs is not 0.
constexpr DBH_FieldRow kMCTR_ConfigurationTRX_Rows[] = {
    DBH_List(DBH_MCTR_ConfigurationTRX::Number_of_Entries, 12, 29, 3, kMCTR_TRX_Rows,
             "Too many TRX elements defined.", "numElements <= MAX_NO_OF_TRX_DATA"),
};
constexpr DBH_FieldRow kMCTR_CapabilityRows[] = {
    DBH_MCTR_Capability::MCTR_Capabilities,
};
constexpr DBH_FieldRow kMCTR_CapabilitiesRows[] = {
    DBH_List(DBH_MCTR_Capabilities::Number_of_Entries, 12, 4, 2, kMCTR_CapabilityRows,
             "Too many MCTR elements defined.", "numElements <= MAX_NO_OF_MCTR_DATA"),
};
constexpr DBH_FieldRow kMCTR_TRX_31_0Rows[] = {
    DBH_MCTR_TRX_31_0::Max_Power_Setting,
    DBH_MCTR_TRX_31_0::instance_data,
};
// The record has room for 12 TRXs; a larger count is refused before any TRX line.
constexpr DBH_FieldRow kMCTR_Configuration_31_0Rows[] = {
    DBH_List(DBH_MCTR_Configuration_31_0::Number_of_Entries, 12, 4, 2, kMCTR_PowerRows,
             "Too much MCTR configurtion Info.", "no_of_entries <= NO_MAX_ENTRY_31_0"),
    DBH_List(DBH_MCTR_Configuration_31_0::Number_of_TRX_Entries, 12, 29, 3, kMCTR_TRX_31_0Rows,
             "Too many TRX elements defined.", "no_of_trx_entries <= NO_MAX_ENTRY_31_0"),
};
constexpr DBH_FieldRow kMCTR_RE_MCPA_EntryRows[] = {
    DBH_MCTR_RE_MCPA_Entry::RE_instance_Setting,
    DBH_MCTR_RE_MCPA_Entry::MCPA_index_data,
};
constexpr DBH_FieldRow kMCTR_RE_MCPA_RelationRows[] = {
    DBH_List(DBH_MCTR_RE_MCPA_Relation::Number_of_Entries, 12, 4, 2, kMCTR_RE_MCPA_EntryRows,
             "Too much MCTR RE MCPA Relation Info.", "no_of_entries <= NO_MAX_MCTR"),
};
constexpr DBH_FieldRow kHubPositionEntryRows[] = {
    DBH_HubPositionEntry::Hub_Position,
    DBH_HubPositionEntry::Function_Type,
    DBH_HubPositionEntry::Instance_data,
};
constexpr DBH_FieldRow kSSHWU_HubPositionRows[] = {
    DBH_List(DBH_SSHWU_HubPosition::Number_of_Entries, 36, 4, 3, kHubPositionEntryRows,
             "Too many hub position entries!", "noOfEntries <= MAX_NO_ENTRIES_OF_HUBPOSITION"),
};
constexpr DBH_FieldRow kREG_UnitRows[] = {
    DBH_REG_Unit::Func_type,
    DBH_REG_Unit::Instance,
};
constexpr DBH_FieldRow kREG_Rows[] = {
    DBH_List(DBH_REG::Number_of_Entries, 16, 1, 2, kREG_UnitRows, "Too much REG Configuration Info.",
             "no_of_types <= MAX_NO_INCLUDES"),
};
constexpr DBH_FieldRow kREG_ConfigurationRows[] = {
    DBH_List(DBH_REG_Configuration::Number_of_Entries, 6, 4, 33, kREG_Rows,
             "Too much REG Configuration Info.", "no_of_entries <= MAX_NO_QIV"),
};
constexpr DBH_FieldRow kDU_IDL2_PortRows[] = {
    DBH_DU_IDL2_Port::DU_IDL2_Port,
};
constexpr DBH_FieldRow kDU_IDL2Rows[] = {
    DBH_List(DBH_DU_IDL2::Number_of_DU_IDL2_Entries, 2, 4, 1, kDU_IDL2_PortRows, "Too many DU IDL2!",
             "noOf_DU_IDL2_Entries <= MAX_NO_OF_DU_IDL2"),
};
constexpr DBH_FieldRow kEC_CascadingEntryRows[] = {
    DBH_EC_CascadingEntry::Kolm_EC_Cascading_Order,
};
constexpr DBH_FieldRow kEC_CascadingOrderRows[] = {
    DBH_EC_CascadingOrder::Node_Cascading_order,
    DBH_List(DBH_EC_CascadingOrder::Number_of_EC_Cascading_Order_Entries, 7, 5, 1, kEC_CascadingEntryRows,
             "Too many EC Cascading Order!", "noOf_Entries <= MAX_NO_OF_EXTERNAL_NODES"),
};
// Each entry is sector then RE in its bytes, but the RE line is filed first.
constexpr DBH_FieldRow kSectorRE_EntryRows[] = {
    DBH_SectorRE_Entry::RE_instance_Setting,
    DBH_SectorRE_Entry::Sector_index_data,
};
constexpr DBH_FieldRow kSectorRE_RelationRows[] = {
    DBH_List(DBH_SectorRE_Relation::Number_of_Entries, 24, 4, 2, kSectorRE_EntryRows,
             "Too much SECTOR RE Relation Info.", "no_of_entries <= NO_MAX_SEC_RE_RELATION"),
};

constexpr DBH_ElementDef kMCTR_Configuration{"Kolm MCTR Configuration", 65, DBH_ALWAYS,
                                             kMCTR_ConfigurationMCTR_Rows};
constexpr DBH_ElementDef kMCTR_Capabilities{"Kolm MCTR Capabilities", 28, DBH_ALWAYS, kMCTR_CapabilitiesRows};
constexpr DBH_ElementDef kMCTR_Configuration_31_0{"MCTR Configuration 31:0", 65, DBH_ALWAYS,
                                                  kMCTR_Configuration_31_0Rows};
constexpr DBH_ElementDef kMCTR_RE_MCPA_Relation{"MCTR RE MCPA Relation", 28, DBH_ALWAYS,
                                                kMCTR_RE_MCPA_RelationRows};
constexpr DBH_ElementDef kSSHWU_HubPosition{"Kolm HubPosition Infomation", 112, DBH_ALWAYS,
                                            kSSHWU_HubPositionRows};
constexpr DBH_ElementDef kREG_Configuration{"Kolm REG Configuration", 202, DBH_ALWAYS,
                                            kREG_ConfigurationRows};
constexpr DBH_ElementDef kDU_IDL2{"Kolm DU IDL2", 6, DBH_ALWAYS, kDU_IDL2Rows};
constexpr DBH_ElementDef kEC_CascadingOrder{"Kolm EC CascadingOrder", 12, DBH_ALWAYS, kEC_CascadingOrderRows};
constexpr DBH_ElementDef kSectorRE_Relation{"SECTOR RE Relation", 52, DBH_ALWAYS, kSectorRE_RelationRows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_MCTR_Capabilities_Obj, kMCTR_Capabilities)
DBH_DEFINE_ELEMENT(CDBH_Kolm_MCTR_Configuration_31_0_Obj, kMCTR_Configuration_31_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj, kMCTR_RE_MCPA_Relation)
DBH_DEFINE_ELEMENT(CDBH_Kolm_SSHWU_HubPosition_Obj, kSSHWU_HubPosition)
DBH_DEFINE_ELEMENT(CDBH_Kolm_REG_Configuration_Obj, kREG_Configuration)
DBH_DEFINE_ELEMENT(CDBH_Kolm_DU_IDL2Obj, kDU_IDL2)
DBH_DEFINE_ELEMENT(CDBH_Kolm_EC_CascadingOrderObj, kEC_CascadingOrder)
DBH_DEFINE_ELEMENT(CDBH_Kolm_SECTOR_RE_Relation_Obj, kSectorRE_Relation)

DBH_DEFINE_ELEMENT(CDBH_Kolm_MCTR_Configuration_Obj, kMCTR_Configuration)

bool CDBH_Kolm_MCTR_Configuration_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                      OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_MCTR_Configuration_Obj::OpenSaveFields()");
    if (!FileRows(file, kMCTR_ConfigurationMCTR_Rows, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The number of MCTRs just read, or the image's.
    if (m_bound.GetByte(3) != 0 &&
        (!FileRows(file, kMCTR_ConfigurationTRX_Rows, mode, structRev) || VELK_FAILED()))
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// The named fields of the element tables: the offsets and widths that the accessors rely on, checked
// against the handles and against the rows each class files, and reading and writing a field of a
// bound element by its handle.
#include "kolm/dbh/elements/elements_climate.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_install.h"
#include "kolm/dbh/elements/elements_nodes.h"
#include "kolm/dbh/elements/elements_power.h"
#include "kolm/dbh/elements/elements_sync.h"
#include "kolm/dbh/elements/elements_transmission.h"
#include "kolm/dbh/elements/unit_elements_main.h"
#include "kolm/dbh/elements/unit_elements_position.h"

#include "element_test_support.h"

#include <cstring>
#include <string>

namespace
{

struct FieldCase
{
    const char* element;       // the class's text name
    const DBH_FieldRow* field; // the handle
    WORD entry;                // offset of the entry that holds the field (entry 0), 0 for the record
    WORD offset;               // from the Element ID byte, as the accessors address it
    WORD width;
};

// The fields the accessors read and write, with the offsets and widths they address.
const FieldCase kFields[] = {
    // transmission and synchronisation
    {"Kolm Transm. Interface Configuration", &DBH_TransmHead::TEI_Value_DXU, 0, 3, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmHead::Trans_Interface_Type, 0, 4, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmE1::PCM_A, 0, 5, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmE1::PCM_B, 0, 6, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmE1::CRC_4, 0, 7, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmE1::Spare_Bits, 0, 8, 5},
    {"Kolm Transm. Interface Configuration", &DBH_TransmE1::Network_topology, 0, 13, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmT1::PCM_A, 0, 5, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmT1::PCM_B, 0, 6, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmT1::LBO_A, 0, 7, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmT1::LBO_B, 0, 8, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmT1::Network_topology, 0, 9, 1},
    {"Kolm Transm. Interface Configuration", &DBH_TransmUnknown::Config_par_Unknown, 0, 5, 10},
    {"Kolm Tr.If.Conf_Add_3:0", &DBH_TrIfConfAdd_3_0::FDL_use, 0, 3, 1},
    {"Kolm TNOM Information 4:0", &DBH_TNOM::TNOM_use, 0, 3, 1},
    {"Kolm TNOM Information 4:0", &DBH_TNOM::TNOM_timeslot, 0, 4, 1},
    {"Kolm TNOM Information 4:0", &DBH_TNOM::TNOM_nodeid, 0, 5, 2},
    {"Kolm TF Compensation 7:0", &DBH_TF_Compensation::TF_Compensation_value, 0, 3, 3},
    {"Kolm TF Compensation 7:0", &DBH_TF_Compensation::Configuration_Source, 0, 6, 1},
    {"Kolm ESB Delay 7:0", &DBH_ESB_Delay::ESB_Delay_value, 0, 3, 2},
    {"Kolm Tr.If.Conf_Add_10:0", &DBH_TrIfConfAdd_10_0::PCM_C, 0, 3, 1},
    {"Kolm Tr.If.Conf_Add_10:0", &DBH_TrIfConfAdd_10_0::PCM_D, 0, 4, 1},
    {"Kolm Tr.If.Conf_Add_10:0", &DBH_TrIfConfAdd_10_0::LBO_C, 0, 5, 1},
    {"Kolm Tr.If.Conf_Add_10:0", &DBH_TrIfConfAdd_10_0::LBO_D, 0, 6, 1},
    {"Kolm Tr.If.Conf_Add_10:0", &DBH_TrIfConfAdd_10_0::Receiver_Sensitivity_C_use, 0, 7, 1},
    {"Kolm Tr.If.Conf_Add_10:0", &DBH_TrIfConfAdd_10_0::Receiver_Sensitivity_D_use, 0, 8, 1},
    {"Kolm GPS Data", &DBH_GPS_Data::GPS_present, 0, 3, 1},
    {"Kolm GPS Data", &DBH_GPS_Data::GPS_RX_delay, 0, 4, 2},
    {"Kolm GPS Data", &DBH_GPS_Data::GPS_RX_DXU_delay, 0, 6, 2},
    {"Kolm TF Holdover Mode", &DBH_TF_HoldoverMode::Kolm_TF_Holdover_Mode_Value, 0, 3, 1},
    {"Kolm ESB Delay List 19:0", &DBH_ESB_DelayList::Number_of_Entries, 0, 3, 1},
    {"Kolm ESB Delay List 19:0", &DBH_ESB_DelayEntry::Master_TG_Instance, 4, 4, 2},
    {"Kolm ESB Delay List 19:0", &DBH_ESB_DelayEntry::ESB_Delay, 4, 6, 2},
    {"Kolm Sync Node priority", &DBH_SyncNodePriority::Kolm_Sync_Node_Priority, 0, 3, 1},
    {"FD DelayValue 7:0", &DBH_UnitDelay::Delay_7_0, 0, 3, 2},
    {"MF System Info Main", &DBH_UnitSystemInfoMain::BSC_Identity, 0, 3, 15},
    {"MF System Info Main", &DBH_UnitSystemInfoMain::Site_Id, 0, 18, 15},
    {"MF System Info Main", &DBH_UnitSystemInfoMain::TG_Id, 0, 33, 15},
    {"MF System Info Main", &DBH_UnitSystemInfoMain::TEI_Value, 0, 48, 1},
    // unit names and cabinet information
    {"MF Type", &DBH_UnitTypeMain::RU_Type, 0, 3, 1},
    {"MF Type", &DBH_UnitTypeMain::RU_Name, 0, 5, 12},
    {"MF Type_3:0", &DBH_UnitType3_0::RU_Type, 0, 3, 1},
    {"MF Type_3:0", &DBH_UnitType3_0::RU_Name, 0, 5, 12},
    {"FD Type", &DBH_UnitType::RU_Type, 0, 3, 1},
    {"FD Type", &DBH_UnitType::RU_Name, 0, 5, 12},
    {"Kolm Config. Id_3:0", &DBH_ConfigId_3_0::Number_of_Entries, 0, 3, 1},
    {"Kolm Config. Id_3:0", &DBH_CabinetInfo::Kolm_Cabinet_Type, 4, 4, 1},
    {"Kolm Config. Id_3:0", &DBH_CabinetInfo::Kolm_Cabinet_Variant, 4, 5, 1},
    {"Kolm Config. Id_3:0", &DBH_CabinetInfo::Kolm_Climate_System, 4, 6, 1},
    {"Kolm Config. Id_3:0", &DBH_CabinetInfo::Kolm_Power_System, 4, 7, 1},
    {"Kolm Config. Id_3:0", &DBH_ConfigId_3_0::Kolm_Init_Cont_Rev, 0, 28, 7},
    {"Kolm Config. Id_3:0", &DBH_ConfigId_3_0::Kolm_SCC, 0, 35, 8},
    {"Kolm Config. Id_3:0", &DBH_ConfigId_3_0::Kolm_No_of_Cabinets, 0, 43, 1},
    {"Kolm Config. Id_3:0", &DBH_ConfigId_3_0::Kolm_basic_conf_Sect_1, 0, 44, 2},
    {"Kolm Config. Id_3:0", &DBH_ConfigId_3_0::Kolm_basic_conf_Sect_2, 0, 46, 2},
    {"Kolm Config. Id_3:0", &DBH_ConfigId_3_0::Kolm_basic_conf_Sect_3, 0, 48, 2},
    {"Kolm Config. Id 15:0", &DBH_CabinetInfo::Kolm_Climate_System, 4, 6, 1},
    // node, identity and configuration id
    {"Kolm Config. Id", &DBH_ConfigId::Kolm_Config_Name, 0, 3, 16},
    {"Kolm Config. Id", &DBH_ConfigId::Kolm_Init_Cont_Rev, 0, 19, 7},
    {"Kolm Config. Id", &DBH_ConfigId::Kolm_SCC, 0, 26, 8},
    {"Kolm Config. Id", &DBH_ConfigId::Kolm_Cabinet_Conf, 0, 34, 24},
    {"Kolm Config. Id", &DBH_ConfigId::Kolm_Basic_Conf_Sect_A_or_Omni, 0, 58, 12},
    {"Kolm Config. Id", &DBH_ConfigId::Kolm_basic_conf_Sect_B, 0, 70, 12},
    {"Kolm Config. Id", &DBH_ConfigId::Kolm_basic_conf_Sect_C, 0, 82, 12},
    {"Kolm Identity", &DBH_Identity::Kolm_Name, 0, 3, 20},
    {"Kolm Identity", &DBH_Identity::Kolm_Identity_Description, 0, 23, 100},
    {"Kolm Qorv", &DBH_Qorv::Flag, 0, 3, 1},
    {"Kolm Node Control 26:0", &DBH_NodeControl_26_0::Support_System_Control, 0, 3, 1},
    {"Kolm Node Control 26:0", &DBH_NodeControl_26_0::Hub_Position, 0, 4, 1},
    {"Kolm Node Control 26:0", &DBH_NodeControl_26_0::Logical_Name, 0, 5, 255},
    {"Kolm Node Control 26:0", &DBH_NodeControl_26_0::Number_of_Entries, 0, 260, 1},
    {"Kolm Node Control 26:0", &DBH_SecondaryNode::Hub_Position, 261, 261, 1},
    {"Kolm Node Control 26:0", &DBH_SecondaryNode::Logical_Name, 261, 262, 255},
    {"Kolm Config Id 28:0", &DBH_ConfigId_28_0::No_of_Entries, 0, 3, 1},
    {"Kolm Config Id 28:0", &DBH_Sector_28_0::No_of_Entries, 4, 4, 1},
    {"Kolm Config Id 28:0", &DBH_Rbb::Kolm_RBB, 5, 5, 9},
    {"Kolm Config Id 28:0", &DBH_ConfigId_28_0::Kolm_DBB, 0, 115, 1},
    {"Kolm Node Control 28:0", &DBH_NodeControl_28_0::Support_System_Control, 0, 3, 1},
    {"Kolm Node Control 28:0", &DBH_NodeControl_28_0::Hub_Position, 0, 4, 1},
    {"Kolm Node Control 28:0", &DBH_NodeControl_28_0::HDLC_Address, 0, 5, 1},
    {"Kolm Node Control 28:0", &DBH_NodeControl_28_0::Logical_Name, 0, 6, 255},
    {"Kolm Node Control 28:0", &DBH_NodeControl_28_0::Number_of_Entries, 0, 261, 1},
    {"Kolm Node Control 28:0", &DBH_ExternalNode::External_Support_System_Control, 262, 262, 1},
    {"Kolm Node Control 28:0", &DBH_ExternalNode::Hub_Position, 262, 263, 1},
    {"Kolm Node Control 28:0", &DBH_ExternalNode::HDLC_Address, 262, 264, 1},
    {"Kolm Node Control 28:0", &DBH_ExternalNode::Logical_Name, 262, 265, 255},
    {"Kolm NGS configuration", &DBH_NGS_Configuration::Kolm_NGS_configuration, 0, 3, 1},
    // battery and power system
    {"Kolm Battery Parameters 26:0", &DBH_BatteryParameters_26_0::Number_of_Entries, 0, 3, 1},
    {"Kolm Battery Parameters 26:0", &DBH_BatteryParameters_26_0::Charging_Mode, 0, 4, 1},
    {"Kolm Battery Parameters 26:0", &DBH_BatteryParameters_26_0::Charge_Max_Current, 0, 5, 2},
    {"Kolm Battery Parameters 26:0", &DBH_BatteryParameters_26_0::Battery_Disconnect_Temp, 0, 7, 1},
    {"Kolm Battery Parameters 26:0", &DBH_BatteryParameters_26_0::Battery_Disconnect_Temp_Cease_Offset, 0, 8,
     1},
    {"Kolm Battery Parameters 26:0", &DBH_BatteryParameters_26_0::Battery_Type, 0, 9, 1},
    {"Kolm Battery Parameters 26:0", &DBH_BatteryParameters_26_0::Number_of_Battery_Types, 0, 10, 1},
    {"Kolm Power Supply 26:0", &DBH_PowerSupply::Nominal_Voltage, 0, 3, 3},
    {"Kolm Power Supply 26:0", &DBH_PowerSupply::System_Overvoltage_Alarm_Cease_Offset, 0, 6, 1},
    {"Kolm Power Supply 26:0", &DBH_PowerSupply::System_Overvoltage_Alarm_Level, 0, 7, 3},
    {"Kolm Power Supply 26:0", &DBH_PowerSupply::System_Undervoltage_Alarm_Cease_Offset, 0, 10, 1},
    {"Kolm Power Supply 26:0", &DBH_PowerSupply::System_Undervoltage_Alarm_Level, 0, 11, 3},
    {"Kolm Power Distribution 26:0", &DBH_PowerDistribution::Main_Load_Undervoltage_Disconnect, 0, 3, 3},
    {"Kolm Power Distribution 26:0", &DBH_PowerDistribution::Priority_Load_Undervoltage_Disconnect, 0, 6, 3},
    {"Kolm Power Distribution 26:0", &DBH_PowerDistribution::Undervoltage_Disconnect_Cease_Offset, 0, 9, 1},
    {"System Voltage", &DBH_SystemVoltageEntry::System_Voltage, 4, 4, 2},
    // climate
    {"Kolm Climate Control Mode", &DBH_ClimateControlMode::Kolm_Climate_Control_Mode_Value, 0, 3, 1},
    {"Kolm Climate Regulation System", &DBH_ClimateRegulationSystem::Climate_Regulation_System, 0, 3, 1},
    {"Kolm Environment", &DBH_Environment::Number_of_Entries, 0, 3, 1},
    {"Kolm Environment", &DBH_EnvironmentEntry::Climate_System, 4, 4, 1},
    {"Kolm Environment", &DBH_EnvironmentEntry::Power_System, 4, 5, 1},
    {"Kolm Environment", &DBH_EnvironmentEntry::Under_Voltage_Raise_Class_1, 4, 6, 2},
    {"Kolm Environment", &DBH_EnvironmentEntry::Under_Voltage_Cease_Class_1, 4, 8, 2},
    {"Kolm Environment", &DBH_EnvironmentEntry::Under_Voltage_Raise_Class_2, 4, 10, 2},
    {"Kolm Environment", &DBH_EnvironmentEntry::Under_Voltage_Cease_Class_2, 4, 12, 2},
    {"Kolm Environment", &DBH_EnvironmentEntry::Over_Voltage_Raise_Class_2, 4, 14, 2},
    {"Kolm Environment", &DBH_EnvironmentEntry::Over_Voltage_Cease_Class_2, 4, 16, 2},
    {"Kolm Environment", &DBH_EnvironmentEntry::Cabinet_Factor, 4, 18, 2},
    {"Kolm Environment", &DBH_EnvironmentEntry::Cabinet_K_Max, 4, 20, 2},
    {"Kolm Environment", &DBH_EnvironmentEntry::Fan_Algorithm, 4, 22, 1},
    {"Kolm Environment", &DBH_EnvironmentEntry::Charging_Algorithm, 4, 23, 1},
    {"Kolm Environment", &DBH_EnvironmentEntry::Max_Fan_Voltage, 4, 24, 2},
    {"Kolm Environment", &DBH_EnvironmentEntry::Min_Fan_Voltage, 4, 26, 2},
};

// True when rows (at base, their entries at entry 0) hold a field row with label at offset, width.
bool Files(std::span<const DBH_FieldRow> rows, DWORD base, const char* label, DWORD offset, WORD width)
{
    for (const DBH_FieldRow& row : rows)
    {
        if (row.op == DBH_FieldOp::Comment)
            continue;
        if (row.op == DBH_FieldOp::List || row.op == DBH_FieldOp::Repeat)
        {
            if (row.op == DBH_FieldOp::List && base + row.offset == offset && row.width == width &&
                std::string(row.label) == label)
                return true;
            if (Files({row.entry, row.entryRows}, base + row.first, label, offset, width))
                return true;
            continue;
        }
        if (base + row.offset == offset && row.width == width && std::string(row.label) == label)
            return true;
    }
    return false;
}

// The definition of the class with this text name: station-level from the registry, else a unit class.
// The definitions of these classes are their source files' constants, so they outlive the objects.
const DBH_ElementDef* DefinitionOf(const std::string& name, CDBH_IDB_Obj* idb)
{
    std::vector<std::unique_ptr<CDBH_Record_Element>> elements;
    for (const DBH_StationElementInfo& info : DBH_StationElements())
        elements.emplace_back(info.create(idb));
    elements.emplace_back(new CDBH_FD_DelayValue7_0_Obj(idb));
    elements.emplace_back(new CDBH_MF_SystemInfo_MainObj(idb));
    elements.emplace_back(new CDBH_MF_TypeMainObj(idb));
    elements.emplace_back(new CDBH_MF_Type3_0_Obj(idb));
    elements.emplace_back(new CDBH_FD_TypeObj(idb));
    for (const auto& element : elements)
    {
        if (name == element->Def().name)
            return &element->Def();
    }
    return nullptr;
}

using ElementFieldTest = ElementTest;

TEST_F(ElementFieldTest, TheNamedFieldsLieWhereTheAccessorsAddressThem)
{
    for (const FieldCase& c : kFields)
    {
        SCOPED_TRACE(std::string(c.element) + " / " + c.field->label);
        EXPECT_EQ(c.entry + c.field->offset, c.offset);
        EXPECT_EQ(c.field->width, c.width);
        const DBH_ElementDef* def = DefinitionOf(c.element, &m_idb);
        ASSERT_NE(def, nullptr);
        EXPECT_LE(c.offset + c.width, def->recordSize);
        // The handle is a row the class files (the transmission settings and the labels of
        // "Kolm Config. Id" are chosen in code, from rows of the same tables).
        const bool coded = std::string(c.element) == "Kolm Transm. Interface Configuration" ||
                           std::string(c.element) == "Kolm Config. Id";
        if (!coded)
        {
            EXPECT_TRUE(Files(def->rows, 0, c.field->label, c.offset, c.width));
        }
    }
}

TEST_F(ElementFieldTest, AFieldIsReadAndWrittenByItsHandleWithinTheBoundBytes)
{
    // "Kolm Node Control 26:0" bound by a short Element Length: up to the first secondary node's hub.
    CDBH_Kolm_NodeControl_26_0_Obj element(&m_idb);
    Bytes image = Record(773);
    image.resize(262);
    image[1] = (262 - 3) >> 8;
    image[2] = (262 - 3) & 0xFF;
    CDBH_Cursor cursor{image.data(), image.data() + image.size()};
    ASSERT_TRUE(element.Assign(&cursor, oms_kolm_struct_rev_55_0, false));

    EXPECT_TRUE(element.SetValue(DBH_NodeControl_26_0::Hub_Position, 7));
    EXPECT_EQ(image[4], 7);
    EXPECT_EQ(element.GetValue(DBH_NodeControl_26_0::Hub_Position), 7u);
    EXPECT_TRUE(element.SetValue(DBH_SecondaryNode::Hub_Position, 0x1FF, 261)) << "the low byte is stored";
    EXPECT_EQ(image[261], 0xFF);
    // Entry 1 lies past the bound bytes: it reads as zeros and is not written.
    EXPECT_FALSE(element.SetValue(DBH_SecondaryNode::Hub_Position, 5, 261 + 256));
    EXPECT_EQ(element.GetValue(DBH_SecondaryNode::Hub_Position, 261 + 256), 0u);

    // Text at the field's fixed width: zeros after its end, and refused past the bound bytes.
    EXPECT_TRUE(element.SetText(DBH_NodeControl_26_0::Logical_Name, "NODE A"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data() + 5), 6), "NODE A");
    EXPECT_EQ(image[11], 0);
    char name[256];
    element.GetText(DBH_NodeControl_26_0::Logical_Name, name);
    EXPECT_STREQ(name, "NODE A");
    EXPECT_FALSE(element.SetText(DBH_SecondaryNode::Logical_Name, "B", 261));
    element.GetText(DBH_SecondaryNode::Logical_Name, name, 261);
    EXPECT_STREQ(name, "");
}

} // namespace

#include "kolm/dbh/elements/elements_identity.h"

#include <cstring>

namespace
{

constexpr DBH_FieldRow kDB_IdRows[] = {
    DBH_DB_Id::Kolm_DB_struct_revision,
};
// The labels of the last three rows are chosen by FormatCommentStr when the element is filed.
constexpr DBH_FieldRow kConfigIdRows[] = {
    DBH_ConfigId::Kolm_Config_Name,
    DBH_ConfigId::Kolm_Init_Cont_Rev,
    DBH_ConfigId::Kolm_SCC,
    DBH_ConfigId::Kolm_Cabinet_Conf,
    DBH_ConfigId::Kolm_Basic_Conf_Sect_A_or_Omni,
    DBH_ConfigId::Kolm_basic_conf_Sect_B,
    DBH_ConfigId::Kolm_basic_conf_Sect_C,
};
constexpr DBH_FieldRow kDB_UpdateRows[] = {
    DBH_DB_Update::Modification_date,
    DBH_DB_Update::Read_date,
};
constexpr DBH_FieldRow kSystemTypeRows[] = {
    DBH_SystemType::System_Type,
};
constexpr DBH_FieldRow kCabinetInfoRows[] = {
    DBH_Comment("Kolm cabinet info 3:0"),  DBH_CabinetInfo::Kolm_Cabinet_Type,
    DBH_CabinetInfo::Kolm_Cabinet_Variant, DBH_CabinetInfo::Kolm_Climate_System,
    DBH_CabinetInfo::Kolm_Power_System,
};
constexpr DBH_FieldRow kCabinetList =
    DBH_List(DBH_ConfigId_3_0::Number_of_Entries, 6, 4, 4, kCabinetInfoRows, "Too much Kolm cabinet info.",
             "no_of_entries <= MAX_NO_OF_CABINETS");
constexpr DBH_FieldRow kConfigId_3_0Rows[] = {
    kCabinetList,
    DBH_ConfigId_3_0::Kolm_Init_Cont_Rev,
    DBH_ConfigId_3_0::Kolm_SCC,
    DBH_ConfigId_3_0::Kolm_No_of_Cabinets,
    DBH_ConfigId_3_0::Kolm_basic_conf_Sect_1,
    DBH_ConfigId_3_0::Kolm_basic_conf_Sect_2,
    DBH_ConfigId_3_0::Kolm_basic_conf_Sect_3,
};
constexpr DBH_FieldRow kLoadFileIdRows[] = {
    DBH_LoadFileId::First_allowed_SW_rev,
};
constexpr DBH_FieldRow kSector_15_0Rows[] = {
    DBH_Sector_15_0::No_of_entries,
    DBH_Sector_15_0::Kolm_basic_conf_Ant_sys_A,
    DBH_Sector_15_0::Kolm_basic_conf_Ant_sys_B,
    DBH_Sector_15_0::Kolm_basic_conf_Ant_sys_C,
    DBH_Sector_15_0::Kolm_basic_conf_Ant_sys_D,
};
// All three sector entries are always filed, whatever "Kolm No of Sectors" says.
constexpr DBH_FieldRow kConfigId_15_0Rows[] = {
    kCabinetList,
    DBH_ConfigId_15_0::Kolm_Init_Cont_Rev,
    DBH_ConfigId_15_0::Kolm_SCC,
    DBH_ConfigId_15_0::Kolm_No_of_Cabinets,
    DBH_ConfigId_15_0::Kolm_No_of_Sectors,
    DBH_Repeat(3, 45, 9, kSector_15_0Rows),
};
constexpr DBH_FieldRow kRbbRows[] = {
    DBH_Rbb::Kolm_RBB,
};
constexpr DBH_FieldRow kSector_28_0Rows[] = {
    DBH_List(DBH_Sector_28_0::No_of_Entries, 4, 1, 9, kRbbRows, "Too many Kolm RBBs defined",
             "numElements <= MAX_NO_OF_ANTENNA_SYSTEMS"),
};
constexpr DBH_FieldRow kConfigId_28_0Rows[] = {
    DBH_List(DBH_ConfigId_28_0::No_of_Entries, 3, 4, 37, kSector_28_0Rows,
             "Too many Kolm No of Sectors defined.", "numSectors <= MAX_NO_OF_SECTORS"),
    DBH_ConfigId_28_0::Kolm_DBB,
};

constexpr DBH_ElementDef kDB_Id{"Kolm IDB Id", 10, oms_kolm_struct_rev_3_0, kDB_IdRows};
constexpr DBH_ElementDef kConfigId{"Kolm Config. Id", 94, oms_kolm_struct_rev_3_0, kConfigIdRows};
constexpr DBH_ElementDef kDB_Update{"Kolm CDB Update", 9, oms_kolm_struct_rev_3_0, kDB_UpdateRows};
constexpr DBH_ElementDef kSystemType{"Kolm System Type", 4, oms_kolm_struct_rev_3_0, kSystemTypeRows};
constexpr DBH_ElementDef kConfigId_3_0{"Kolm Config. Id_3:0", 50, DBH_ALWAYS, kConfigId_3_0Rows};
constexpr DBH_ElementDef kLoadFileId{"Kolm Load file ID 3:0", 4, DBH_ALWAYS, kLoadFileIdRows};
constexpr DBH_ElementDef kConfigId_15_0{"Kolm Config. Id 15:0", 72, DBH_ALWAYS, kConfigId_15_0Rows};
constexpr DBH_ElementDef kConfigId_28_0{"Kolm Config Id 28:0", 116, DBH_ALWAYS, kConfigId_28_0Rows};

const char* const kSectorLabels[3] = {"Kolm Basic Conf. Sect. A (or Omni)", "Kolm basic conf. Sect. B",
                                      "Kolm basic conf. Sect. C"};
const char* const kPositionLabels[3] = {"Position for antenna systems 1-12",
                                        "Position for antenna systems 13-24",
                                        "Position for antenna systems 25-36"};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_DB_Id_Obj, kDB_Id)
DBH_DEFINE_ELEMENT(CDBH_Kolm_DB_Update_Obj, kDB_Update)
DBH_DEFINE_ELEMENT(CDBH_Kolm_System_Type_Obj, kSystemType)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Load_file_ID_3_0_Obj, kLoadFileId)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Config_Id_28_0_Obj, kConfigId_28_0)

DBH_DEFINE_ELEMENT(CDBH_Kolm_Config_Id_Obj, kConfigId)

void CDBH_Kolm_Config_Id_Obj::FormatCommentStr(const BYTE* fields, char* label1, char* label2, char* label3)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Config_Id_Obj::FormatCommentStr()");
    char* const labels[3] = {label1, label2, label3};
    int n = 0;
    while (n < 36 && fields[n] != 0)
        ++n;
    bool positions = n > 0;
    for (int i = 0; i < n && positions; ++i)
        positions = fields[i] == ' ' || (fields[i] >= '0' && fields[i] <= '5');
    for (int i = 0; i < 3; ++i)
    {
        strncpy(labels[i], positions ? kPositionLabels[i] : kSectorLabels[i], LABEL_ROOM - 1);
        labels[i][LABEL_ROOM - 1] = '\0';
    }
    VELK_RETURN();
}

bool CDBH_Kolm_Config_Id_Obj::OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Config_Id_Obj::OpenSaveFields()");
    BYTE fields[36];
    m_bound.Read(58, sizeof fields, fields);
    char labels[3][LABEL_ROOM];
    FormatCommentStr(fields, labels[0], labels[1], labels[2]);
    DBH_FieldRow rows[std::size(kConfigIdRows)];
    std::copy(std::begin(kConfigIdRows), std::end(kConfigIdRows), rows);
    for (int i = 0; i < 3; ++i)
        rows[4 + i].label = labels[i];
    if (!FileRows(file, rows, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

DBH_DEFINE_ELEMENT(CDBH_Kolm_Config_Id_3_0_Obj, kConfigId_3_0)

bool CDBH_Kolm_Config_Id_3_0_Obj::FileKolm_CabinetInfo_3_0(FilehObj* file, BYTE* entry, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Config_Id_3_0_Obj::FileKolm_CabinetInfo_3_0()");
    if (!DBH_FileRows(file, entry, entry + 4, kCabinetInfoRows, mode, oms_kolm_struct_rev_base) ||
        VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

DBH_DEFINE_ELEMENT(CDBH_Kolm_Config_Id_15_0_Obj, kConfigId_15_0)

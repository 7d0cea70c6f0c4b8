// Configuration and revision identity elements of the station-level block: the IDB's struct revision,
// the configuration name and identity in its four generations, the update dates, the system type and
// the first allowed software revision.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_DB_Id_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_DB_Update_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_System_Type_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Load_file_ID_3_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Config_Id_28_0_Obj);

class CDBH_Kolm_Config_Id_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Config_Id_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();

    // The labels of the three last fields, chosen by their 36 characters (fields): the positions of
    // antenna systems when they hold only blanks and the digits 0 to 5, else the basic configurations.
    // Each buffer has room for the longest label and its terminator.
    static void FormatCommentStr(const BYTE* fields, char* label1, char* label2, char* label3);
    static constexpr int LABEL_ROOM = 40;

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_Kolm_Config_Id_3_0_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Config_Id_3_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();

    // Files one cabinet entry at entry (its blank line and comment first in write mode).
    bool FileKolm_CabinetInfo_3_0(FilehObj* file, BYTE* entry, int mode);
};

// Bytes 3 to 43 are laid out as in "Kolm Config. Id_3:0"; the sector part differs.
class CDBH_Kolm_Config_Id_15_0_Obj : public CDBH_Kolm_Config_Id_3_0_Obj
{
public:
    explicit CDBH_Kolm_Config_Id_15_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Kolm_Config_Id_3_0_Obj(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();
};

// The fields of the records, by table: the rows the tables of elements_identity.cpp list.
namespace DBH_DB_Id
{
inline constexpr DBH_FieldRow Kolm_DB_struct_revision = DBH_Ascii(3, 7, "Kolm DB struct revision");
} // namespace DBH_DB_Id

namespace DBH_ConfigId
{
inline constexpr DBH_FieldRow Kolm_Config_Name = DBH_Ascii(3, 16, "Kolm Config Name");
inline constexpr DBH_FieldRow Kolm_Init_Cont_Rev = DBH_Ascii(19, 7, "Kolm Init Cont. Rev.");
inline constexpr DBH_FieldRow Kolm_SCC = DBH_Ascii(26, 8, "Kolm SCC");
inline constexpr DBH_FieldRow Kolm_Cabinet_Conf = DBH_Ascii(34, 24, "Kolm Cabinet Conf.");
inline constexpr DBH_FieldRow Kolm_Basic_Conf_Sect_A_or_Omni =
    DBH_Ascii(58, 12, "Kolm Basic Conf. Sect. A (or Omni)");
inline constexpr DBH_FieldRow Kolm_basic_conf_Sect_B = DBH_Ascii(70, 12, "Kolm basic conf. Sect. B");
inline constexpr DBH_FieldRow Kolm_basic_conf_Sect_C = DBH_Ascii(82, 12, "Kolm basic conf. Sect. C");
} // namespace DBH_ConfigId

namespace DBH_DB_Update
{
inline constexpr DBH_FieldRow Modification_date = DBH_Date(3, "Modification date");
inline constexpr DBH_FieldRow Read_date = DBH_Date(6, "Read date");
} // namespace DBH_DB_Update

namespace DBH_SystemType
{
inline constexpr DBH_FieldRow System_Type = DBH_Value(3, 1, "System_Type");
} // namespace DBH_SystemType

namespace DBH_CabinetInfo
{
inline constexpr DBH_FieldRow Kolm_Cabinet_Type = DBH_Value(0, 1, "Kolm Cabinet Type");
inline constexpr DBH_FieldRow Kolm_Cabinet_Variant = DBH_Value(1, 1, "Kolm Cabinet Variant");
inline constexpr DBH_FieldRow Kolm_Climate_System = DBH_Value(2, 1, "Kolm Climate System");
inline constexpr DBH_FieldRow Kolm_Power_System = DBH_Value(3, 1, "Kolm Power System");
} // namespace DBH_CabinetInfo

namespace DBH_ConfigId_3_0
{
// The number of cabinet entries, also of "Kolm Config. Id 15:0".
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
inline constexpr DBH_FieldRow Kolm_Init_Cont_Rev = DBH_Ascii(28, 7, "Kolm Init Cont. Rev.");
inline constexpr DBH_FieldRow Kolm_SCC = DBH_Ascii(35, 8, "Kolm SCC");
inline constexpr DBH_FieldRow Kolm_No_of_Cabinets = DBH_Value(43, 1, "Kolm No of Cabinets");
inline constexpr DBH_FieldRow Kolm_basic_conf_Sect_1 = DBH_Value(44, 2, "Kolm basic conf. Sect. 1");
inline constexpr DBH_FieldRow Kolm_basic_conf_Sect_2 = DBH_Value(46, 2, "Kolm basic conf. Sect. 2");
inline constexpr DBH_FieldRow Kolm_basic_conf_Sect_3 = DBH_Value(48, 2, "Kolm basic conf. Sect. 3");
} // namespace DBH_ConfigId_3_0

namespace DBH_LoadFileId
{
inline constexpr DBH_FieldRow First_allowed_SW_rev = DBH_Ascii(3, 1, "First allowed SW rev");
} // namespace DBH_LoadFileId

namespace DBH_Sector_15_0
{
inline constexpr DBH_FieldRow No_of_entries = DBH_Value(0, 1, "No of entries");
inline constexpr DBH_FieldRow Kolm_basic_conf_Ant_sys_A = DBH_Value(1, 2, "Kolm basic conf. Ant sys A");
inline constexpr DBH_FieldRow Kolm_basic_conf_Ant_sys_B = DBH_Value(3, 2, "Kolm basic conf. Ant sys B");
inline constexpr DBH_FieldRow Kolm_basic_conf_Ant_sys_C = DBH_Value(5, 2, "Kolm basic conf. Ant sys C");
inline constexpr DBH_FieldRow Kolm_basic_conf_Ant_sys_D = DBH_Value(7, 2, "Kolm basic conf. Ant sys D");
} // namespace DBH_Sector_15_0

namespace DBH_ConfigId_15_0
{
inline constexpr DBH_FieldRow Kolm_Init_Cont_Rev = DBH_Ascii(28, 7, "Kolm Init Cont. Rev.");
inline constexpr DBH_FieldRow Kolm_SCC = DBH_Ascii(35, 8, "Kolm SCC");
inline constexpr DBH_FieldRow Kolm_No_of_Cabinets = DBH_Value(43, 1, "Kolm No of Cabinets");
inline constexpr DBH_FieldRow Kolm_No_of_Sectors = DBH_Value(44, 1, "Kolm No of Sectors");
} // namespace DBH_ConfigId_15_0

namespace DBH_Rbb
{
inline constexpr DBH_FieldRow Kolm_RBB = DBH_Ascii(0, 9, "Kolm RBB");
} // namespace DBH_Rbb

namespace DBH_Sector_28_0
{
inline constexpr DBH_FieldRow No_of_Entries = DBH_Value(0, 1, "No of Entries");
} // namespace DBH_Sector_28_0

namespace DBH_ConfigId_28_0
{
inline constexpr DBH_FieldRow No_of_Entries = DBH_Value(3, 1, "No of Entries");
inline constexpr DBH_FieldRow Kolm_DBB = DBH_Value(115, 1, "Kolm DBB");
} // namespace DBH_ConfigId_28_0

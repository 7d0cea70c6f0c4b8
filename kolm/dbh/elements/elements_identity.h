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
    static const DBH_TableSpec& Spec();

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
    static const DBH_TableSpec& Spec();

    // Files one cabinet entry at entry (its blank line and comment first in write mode).
    bool FileKolm_CabinetInfo_3_0(FilehObj* file, BYTE* entry, int mode);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

// Bytes 3 to 43 are laid out as in "Kolm Config. Id_3:0"; the sector part differs.
class CDBH_Kolm_Config_Id_15_0_Obj : public CDBH_Kolm_Config_Id_3_0_Obj
{
public:
    explicit CDBH_Kolm_Config_Id_15_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Kolm_Config_Id_3_0_Obj(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_TableSpec& Spec();

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

// Installation state, test, TNOM, running mode and identity elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

constexpr int MAX_KOLM_TEST_INFO = 20;
constexpr DWORD MAX_TEST_ELEM_LEN_KOLM = 4096;
constexpr DWORD MAX_TEST_DATA_KOLM = 4095;
constexpr int MAX_ANT_RUNNING_MODE = 4;

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Installation_State_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_TNOM_Information_4_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Identity_Obj);

// Variable length: a count and up to 20 test information entries, at most 4095 data bytes.
class CDBH_Kolm_Test_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Test_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
    DWORD UsedLength(OMS_kolm_struct_rev_type structRev) const override;

private:
    DWORD m_usedLength = 4;
};

class CDBH_Kolm_Running_Mode_7_0_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Running_Mode_7_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();
    // Files one IWD entry (its blank line and comment first in write mode).
    bool FileRunningMode_7_0(FilehObj* file, BYTE* entry, int mode);
};

// The layout of "Kolm Running Mode 7:0" under its own text name.
class CDBH_Kolm_Running_Mode_12_0_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Running_Mode_12_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_ElementDef& Definition();
    bool FileRunningMode_12_0(FilehObj* file, BYTE* entry, int mode);
};

// The fields of the records, by table: the rows the tables of elements_install.cpp list.
namespace DBH_InstallationState
{
inline constexpr DBH_FieldRow Defined_Date = DBH_Date(3, "Defined Date");
inline constexpr DBH_FieldRow Installation_Date = DBH_Date(6, "Installation Date");
inline constexpr DBH_FieldRow Site_Acceptance_Date = DBH_Date(9, "Site Acceptance Date");
inline constexpr DBH_FieldRow Maintained_Date = DBH_Date(12, "Maintained Date");
} // namespace DBH_InstallationState

namespace DBH_TNOM
{
inline constexpr DBH_FieldRow TNOM_use = DBH_Value(3, 1, "TNOM use");
inline constexpr DBH_FieldRow TNOM_timeslot = DBH_Value(4, 1, "TNOM timeslot");
inline constexpr DBH_FieldRow TNOM_nodeid = DBH_Value(5, 2, "TNOM nodeid");
} // namespace DBH_TNOM

namespace DBH_IWD
{
inline constexpr DBH_FieldRow IWD_type = DBH_Value(0, 1, "IWD type");
inline constexpr DBH_FieldRow IWD_Revision = DBH_Ascii(1, 6, "IWD Revision");
} // namespace DBH_IWD

namespace DBH_RunningMode
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_RunningMode

namespace DBH_Identity
{
inline constexpr DBH_FieldRow Kolm_Name = DBH_Ascii(3, 20, "Kolm Name");
inline constexpr DBH_FieldRow Kolm_Identity_Description = DBH_Ascii(23, 100, "Kolm Identity Description");
} // namespace DBH_Identity

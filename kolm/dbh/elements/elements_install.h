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
    static const DBH_TableSpec& Spec();
    // Files one IWD entry (its blank line and comment first in write mode).
    bool FileRunningMode_7_0(FilehObj* file, BYTE* entry, int mode);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

// The layout of "Kolm Running Mode 7:0" under its own text name.
class CDBH_Kolm_Running_Mode_12_0_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Running_Mode_12_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_TableSpec& Spec();
    bool FileRunningMode_12_0(FilehObj* file, BYTE* entry, int mode);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

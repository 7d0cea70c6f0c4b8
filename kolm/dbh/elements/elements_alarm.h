// The alarm inlet lists of the station-level block: three families of elements of one layout each,
// told apart in the text only by the text name their constructors set (and in a block by position).
#pragma once

#include "kolm/dbh/elements/elements_common.h"

constexpr int MAX_INLET_INFO = 16;
constexpr int MAX_INLET_RE_INFO = 32;

// A record element whose text name its constructor sets, so that one layout serves a whole family.
class CDBH_Named_Record_Element : public CDBH_Record_Element
{
public:
    const DBH_ElementDef& Def() const override { return m_def; }
    const CString& GetName() const { return m_name; }

protected:
    CDBH_Named_Record_Element(CDBH_IDB_Obj* idb, const DBH_TableSpec& spec, const char* name);
    void SetName(const char* name);

    CString m_name;

private:
    DBH_ElementDef m_def;
};

// The inlet list of 16: "Kolm External Alarm" and its 5:0, 26:0 and 30:0 variants.
class CDBH_Kolm_External_Alarms_Obj : public CDBH_Named_Record_Element
{
public:
    explicit CDBH_Kolm_External_Alarms_Obj(CDBH_IDB_Obj* idb);

    // Files one inlet entry (its blank line and comment first in write mode).
    bool FileInletInfo(FilehObj* file, BYTE* entry, int mode);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_Kolm_External_Alarms_5_0_Obj : public CDBH_Kolm_External_Alarms_Obj
{
public:
    explicit CDBH_Kolm_External_Alarms_5_0_Obj(CDBH_IDB_Obj* idb);
};

class CDBH_Kolm_External_Alarms_26_0_Obj : public CDBH_Kolm_External_Alarms_Obj
{
public:
    explicit CDBH_Kolm_External_Alarms_26_0_Obj(CDBH_IDB_Obj* idb);
};

class CDBH_Kolm_External_Alarms_30_0_Obj : public CDBH_Kolm_External_Alarms_Obj
{
public:
    explicit CDBH_Kolm_External_Alarms_30_0_Obj(CDBH_IDB_Obj* idb);
};

// The inlet list of 32, base of the three RE elements; never created by itself.
class CDBH_Kolm_External_alarms_35_0_Obj : public CDBH_Named_Record_Element
{
public:
    explicit CDBH_Kolm_External_alarms_35_0_Obj(CDBH_IDB_Obj* idb);

    bool FileInletInfo(FilehObj* file, BYTE* entry, int mode);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_Kolm_External_Alarms_RE1_Obj : public CDBH_Kolm_External_alarms_35_0_Obj
{
public:
    explicit CDBH_Kolm_External_Alarms_RE1_Obj(CDBH_IDB_Obj* idb);
};

class CDBH_Kolm_External_Alarms_RE2_Obj : public CDBH_Kolm_External_alarms_35_0_Obj
{
public:
    explicit CDBH_Kolm_External_Alarms_RE2_Obj(CDBH_IDB_Obj* idb);
};

class CDBH_Kolm_External_Alarms_RE3_Obj : public CDBH_Kolm_External_alarms_35_0_Obj
{
public:
    explicit CDBH_Kolm_External_Alarms_RE3_Obj(CDBH_IDB_Obj* idb);
};

// The ARAE inlet list of 16.
class CDBH_Kolm_ARAE_Supervision_4_0_Obj : public CDBH_Named_Record_Element
{
public:
    explicit CDBH_Kolm_ARAE_Supervision_4_0_Obj(CDBH_IDB_Obj* idb);

    bool FileARAE_InletInfo(FilehObj* file, BYTE* entry, int mode);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_Kolm_ARAE_Supervision_5_0_Obj : public CDBH_Kolm_ARAE_Supervision_4_0_Obj
{
public:
    explicit CDBH_Kolm_ARAE_Supervision_5_0_Obj(CDBH_IDB_Obj* idb);
};

class CDBH_Kolm_ARAE_Supervision_26_0_Obj : public CDBH_Kolm_ARAE_Supervision_5_0_Obj
{
public:
    explicit CDBH_Kolm_ARAE_Supervision_26_0_Obj(CDBH_IDB_Obj* idb);
};

class CDBH_Kolm_ARAE_Supervision_30_0_Obj : public CDBH_Kolm_ARAE_Supervision_5_0_Obj
{
public:
    explicit CDBH_Kolm_ARAE_Supervision_30_0_Obj(CDBH_IDB_Obj* idb);
};

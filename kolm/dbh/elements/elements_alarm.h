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
    CDBH_Named_Record_Element(CDBH_IDB_Obj* idb, const DBH_ElementDef& def, const char* name);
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

// The fields of the records, by table: the rows the tables of elements_alarm.cpp list.
namespace DBH_InletInfo
{
inline constexpr DBH_FieldRow Inlet_no = DBH_Value(0, 1, "Inlet no");
inline constexpr DBH_FieldRow Closing_Breaking_0_1 = DBH_Value(1, 1, "Closing/Breaking (0/1)");
inline constexpr DBH_FieldRow Alarm_Id = DBH_Value(2, 1, "Alarm Id");
inline constexpr DBH_FieldRow Alarm_Severity = DBH_Value(3, 1, "Alarm Severity");
inline constexpr DBH_FieldRow Alarm_Data = DBH_Ascii(4, 62, "Alarm Data");
} // namespace DBH_InletInfo

namespace DBH_ExternalAlarms
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_ExternalAlarms

namespace DBH_ExternalAlarmsRE
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_ExternalAlarmsRE

namespace DBH_ARAE_InletInfo
{
inline constexpr DBH_FieldRow Inlet_no = DBH_Value(0, 1, "Inlet no");
inline constexpr DBH_FieldRow Closing_Breaking_0_1 = DBH_Value(1, 1, "Closing/Breaking (0/1)");
inline constexpr DBH_FieldRow ARAE_functionality = DBH_Value(2, 1, "ARAE functionality");
inline constexpr DBH_FieldRow ARAE_fault_class = DBH_Value(3, 1, "ARAE fault class");
inline constexpr DBH_FieldRow ARAE_antenna_inst_no = DBH_Value(4, 1, "ARAE antenna inst no");
} // namespace DBH_ARAE_InletInfo

namespace DBH_ARAE_Supervision
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_ARAE_Supervision

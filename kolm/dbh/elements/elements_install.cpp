#include "kolm/dbh/elements/elements_install.h"

#include <cstdio>

namespace
{

constexpr DBH_FieldRow kInstallationStateRows[] = {
    DBH_InstallationState::Defined_Date,
    DBH_InstallationState::Installation_Date,
    DBH_InstallationState::Site_Acceptance_Date,
    DBH_InstallationState::Maintained_Date,
};
constexpr DBH_FieldRow kTNOM_Rows[] = {
    DBH_TNOM::TNOM_use,
    DBH_TNOM::TNOM_timeslot,
    DBH_TNOM::TNOM_nodeid,
};
constexpr DBH_FieldRow kIWD_Rows[] = {
    DBH_Comment("Specific IWD info"),
    DBH_IWD::IWD_type,
    DBH_IWD::IWD_Revision,
};
constexpr DBH_FieldRow kRunningModeRows[] = {
    DBH_List(DBH_RunningMode::Number_of_Entries, 4, 4, 7, kIWD_Rows,
             "file_kolm: Too many Running Mode parameters.", "noOfEntries <= MAX_ANT_RUNNING_MODE"),
};
constexpr DBH_FieldRow kIdentityRows[] = {
    DBH_Identity::Kolm_Name,
    DBH_Identity::Kolm_Identity_Description,
};

constexpr DBH_ElementDef kInstallationState{"Kolm Installation State", 15, oms_kolm_struct_rev_3_0,
                                            kInstallationStateRows};
constexpr DBH_ElementDef kTNOM{"Kolm TNOM Information 4:0", 7, DBH_ALWAYS, kTNOM_Rows};
constexpr DBH_ElementDef kRunningMode_7_0{"Kolm Running Mode 7:0", 32, DBH_ALWAYS, kRunningModeRows};
constexpr DBH_ElementDef kRunningMode_12_0{"Kolm Running Mode 12:0", 32, DBH_ALWAYS, kRunningModeRows};
constexpr DBH_ElementDef kIdentity{"Kolm Identity", 123, DBH_ALWAYS, kIdentityRows};
// The largest record; the work buffer in which reading builds it.
constexpr WORD KOLM_TEST_RECORD_SIZE = 4099;
constexpr DBH_ElementDef kTest{"Kolm Test", KOLM_TEST_RECORD_SIZE, DBH_ALWAYS, {}, KOLM_TEST_RECORD_SIZE};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_Installation_State_Obj, kInstallationState)
DBH_DEFINE_ELEMENT(CDBH_Kolm_TNOM_Information_4_0_Obj, kTNOM)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Identity_Obj, kIdentity)

const DBH_ElementDef& CDBH_Kolm_Test_Obj::Def() const
{
    return kTest;
}

DWORD CDBH_Kolm_Test_Obj::UsedLength(OMS_kolm_struct_rev_type /*structRev*/) const
{
    return m_usedLength;
}

bool CDBH_Kolm_Test_Obj::OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Test_Obj::OpenSaveFields()");
    const bool writing = mode == DBH_WRITE_MODE;
    const DWORD element_length = m_bound.GetValue(1, 2);
    if (element_length > MAX_TEST_ELEM_LEN_KOLM)
    {
        DBH_ReportCount(file, mode, "Too long Kolm Test Element.",
                        "element_length <= MAX_TEST_ELEM_LEN_KOLM");
        DBH_FAILURE_RETURN(false);
    }
    BYTE* data = m_bound.data;
    const BYTE* end = data + m_bound.length;
    if (!DBH_FileField(file, data, end, DBH_Value(3, 1, "Number of Entries"), mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const int no_of_entries = data[3];
    if (no_of_entries > MAX_KOLM_TEST_INFO)
    {
        DBH_ReportCount(file, mode, "Too much Kolm Test Info.", "no_of_entries <= MAX_KOLM_TEST_INFO");
        DBH_FAILURE_RETURN(false);
    }
    // Reading stages the entries in the work buffer, whose 4095 data bytes bound every entry before a
    // byte of it is stored; writing takes them from the bound record, whose Element Length bounds them.
    BYTE* c = data + 4;
    for (int i = 0; i < no_of_entries; ++i)
    {
        if (!FileTestInfo(file, &c, end, mode, "Too much Kolm Test data.") || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    const DWORD test_data_len = static_cast<DWORD>(c - (data + 4));
    if (test_data_len > MAX_TEST_DATA_KOLM)
    {
        DBH_ReportCount(file, mode, "Too much Kolm Test data.", "test_data_len <= MAX_TEST_DATA_KOLM");
        DBH_FAILURE_RETURN(false);
    }
    if (!writing && element_length != test_data_len + 1)
    {
        char text[64];
        snprintf(text, sizeof text, "len=%3d exp_len=%3d", static_cast<int>(element_length),
                 static_cast<int>(test_data_len + 1));
        VELK_TRACE_MSG(text);
        DBH_FILE_ERROR(file, "Wrong Element length for Kolm Test data.");
        DBH_FAILURE_RETURN(false);
    }
    m_usedLength = test_data_len + 4;
    VELK_RETURN(true);
}

DBH_DEFINE_ELEMENT(CDBH_Kolm_Running_Mode_7_0_Obj, kRunningMode_7_0)

bool CDBH_Kolm_Running_Mode_7_0_Obj::FileRunningMode_7_0(FilehObj* file, BYTE* entry, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Running_Mode_7_0_Obj::FileRunningMode_7_0()");
    if (!DBH_FileRows(file, entry, entry + 7, kIWD_Rows, mode, oms_kolm_struct_rev_base) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

DBH_DEFINE_ELEMENT(CDBH_Kolm_Running_Mode_12_0_Obj, kRunningMode_12_0)

bool CDBH_Kolm_Running_Mode_12_0_Obj::FileRunningMode_12_0(FilehObj* file, BYTE* entry, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Running_Mode_12_0_Obj::FileRunningMode_12_0()");
    if (!DBH_FileRows(file, entry, entry + 7, kIWD_Rows, mode, oms_kolm_struct_rev_base) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

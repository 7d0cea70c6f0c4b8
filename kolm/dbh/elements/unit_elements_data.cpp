#include "kolm/dbh/elements/unit_elements_data.h"

#include <algorithm>

namespace
{

constexpr DBH_FieldRow kThresholdEntryRows[] = {
    DBH_Comment("FD Specific Threshold function"),   DBH_UnitThresholdEntry::Id,
    DBH_UnitThresholdEntry::Upper_Class_1_Threshold, DBH_UnitThresholdEntry::Lower_Class_1_Threshold,
    DBH_UnitThresholdEntry::Upper_Class_2_Threshold, DBH_UnitThresholdEntry::Lower_Class_2_Threshold,
    DBH_UnitThresholdEntry::Configuration_Value,     DBH_UnitThresholdEntry::Measured_Value,
};
constexpr DBH_FieldRow kThresholdMainRows[] = {
    DBH_List(DBH_UnitThresholdMain::Number_of_Entries, MAX_THRESHOLD_MAIN_RU, 4, 28, kThresholdEntryRows,
             "Too many Thresholds for main RU.", "no_of_entries <= MAX_THRESHOLD_MAIN_RU"),
};
constexpr DBH_FieldRow kThresholdSubRows[] = {
    DBH_List(DBH_UnitThresholdSub::Number_of_Entries, MAX_THRESHOLD_SUB_RU, 4, 28, kThresholdEntryRows,
             "Too many Thresholds for sub function.", "no_of_entries <= MAX_THRESHOLD_SUB_RU"),
};

constexpr DBH_ElementDef kThresholdMain{"FD Specific Thresholds", 284, oms_kolm_struct_rev_3_0,
                                        kThresholdMainRows};
constexpr DBH_ElementDef kThresholdSub{"FD Specific_Thresholds", 116, oms_kolm_struct_rev_3_0,
                                       kThresholdSubRows};
// Header, count and at most 1199 entry bytes.
constexpr DBH_ElementDef kDataParameters{"FD Data Parameters", 1203, oms_kolm_struct_rev_3_0, {}, 1203};

constexpr DBH_ParameterListText kDataParameterText{"Data", "Too much passive data.",
                                                   "spec_info_len <= MAX_SPECIFIC_INFO_DATA"};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_FD_SpecificThresholdMainObj, kThresholdMain)
DBH_DEFINE_ELEMENT(CDBH_FD_SpecificThresholdSub_Obj, kThresholdSub)
DBH_DEFINE_ELEMENT(CDBH_FD_DataParametersObj, kDataParameters)

bool DBH_FileParameterEntries(FilehObj* file, const DBH_Extent& bytes, int mode,
                              const DBH_ParameterListText& text, DWORD* used)
{
    VELK_TRACE_FUNCTION("DBH_FileParameterEntries()");
    const bool reading = mode != DBH_WRITE_MODE;
    // Reading, the entries are kept within the 1199 bytes after the count; writing, within the record.
    DBH_Extent room = bytes;
    if (reading)
        room.length = std::min<DWORD>(room.length, 4 + MAX_SPECIFIC_INFO_DATA);
    const DWORD count = bytes.GetValue(3, 1);
    DWORD pos = 4;
    for (DWORD i = 0; i < count; ++i)
    {
        if (!reading &&
            (!FileWriteSeparatorLine(file) || !WriteComment(file, "Specific Info") || VELK_FAILED()))
            DBH_FAILURE_RETURN(false);
        if (!DBH_FileFieldWithin(file, room, DBH_ParamId(WORD(pos), "Id"), mode, text.tooMuch) ||
            !DBH_FileFieldWithin(file, room, DBH_Value(WORD(pos + 4), 2, "Length"), mode, text.tooMuch) ||
            VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        const DWORD length = room.GetValue(pos + 4, 2);
        // The data start after the 6 bytes of the head; a length that would pass the room fails before
        // any of its bytes is stored.
        if (!room.Contains(pos + 6, length))
        {
            if (reading)
                DBH_FILE_ERROR(file, text.tooMuch);
            else
                DBH_ReportNoRoom(file, mode);
            DBH_FAILURE_RETURN(false);
        }
        if (!FileParameter(file, room.data + pos + 6, WORD(length), text.dataLabel, mode) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        pos += 6 + length;
    }
    if (!reading && pos - 4 > MAX_SPECIFIC_INFO_DATA)
    {
        VELK_DATA_ERROR(text.lenCheck);
        DBH_FAILURE_RETURN(false);
    }
    *used = pos;
    VELK_RETURN(true);
}

bool CDBH_FD_DataParametersObj::OpenSaveFields(FilehObj* file, int mode,
                                               OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_FD_DataParametersObj::OpenSaveFields()");
    m_used = 0;
    if (!DBH_FileFieldWithin(file, m_bound, DBH_Value(3, 1, "Number of Entries"), mode) ||
        !DBH_FileParameterEntries(file, m_bound, mode, kDataParameterText, &m_used) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

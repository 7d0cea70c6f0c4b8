#include "kolm/dbh/elements/unit_elements_connections.h"

#include "kolm/dbh/dbh_state.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr DBH_FieldRow kConnectionRows[] = {
    DBH_UnitConnection::Out_Port,
    DBH_UnitConnection::In_Port,
    DBH_UnitConnection::Functype,
    DBH_UnitConnection::Instance_data,
};
constexpr DBH_FieldRow kConnectedUnitRows[] = {
    DBH_List(DBH_UnitConnectedUnit::No_of_Entries, MAX_NO_OF_DATA_ENTRIES, 1, 4, kConnectionRows,
             "Too many entries for Connected unit data", "numElements <= MAX_NO_OF_DATA_ENTRIES"),
};
constexpr DBH_FieldRow kConnectedUnitsRows[] = {
    DBH_List(DBH_UnitConnectedUnits::No_of_Entries, MAX_NO_OF_DATA_ENTRIES, 4, 25, kConnectedUnitRows,
             "Too many entries for Connected Units.", "numEntries <= MAX_NO_OF_DATA_ENTRIES"),
};
constexpr DBH_FieldRow kCpriLinkRows[] = {
    DBH_UnitCpriLink::LineSpeed,
    DBH_UnitCpriLink::InterfacePortType,
    DBH_UnitCpriLink::LinkMode,
    DBH_UnitCpriLink::Port,
};
constexpr DBH_FieldRow kCpriRows[] = {
    DBH_List(DBH_UnitCpri::Number_of_Entries, MAX_NO_OF_CPRI_RI_PORTS, 4, 4, kCpriLinkRows,
             "Too many CPRI LinkCongiguration elements defined.", "numElements <= MAX_NO_OF_CPRI_RI_PORTS"),
};
constexpr DBH_FieldRow kRingEntryRows[] = {
    DBH_UnitRingEntry::Active_path_to_TermRE,
    DBH_UnitRingEntry::Redundant_path_to_TermRE,
    DBH_UnitRingEntry::Functype,
    DBH_UnitRingEntry::Instance,
};
constexpr DBH_FieldRow kRingRows[] = {
    DBH_List(DBH_UnitRing::No_of_Entries, MAX_NO_OF_RING_ENTRIES, 4, 4, kRingEntryRows,
             "Too many entries for MF Ring.", "numEntries <= MAX_NO_OF_RING_ENTRIES"),
};
constexpr DBH_FieldRow kRusAntennaRows[] = {
    DBH_UnitRusAntenna::External_Antenna,
    DBH_UnitRusAntenna::Feeder_Supervision,
};

constexpr DBH_ElementDef kConnectedUnits{"MF ConnectedUnits", 154, DBH_ALWAYS, kConnectedUnitsRows};
constexpr DBH_ElementDef kCpri{"MF CPRI LinkConfiguration", 28, DBH_ALWAYS, kCpriRows};
constexpr DBH_ElementDef kRing{"MF Ring", 16, DBH_ALWAYS, kRingRows};
constexpr DBH_ElementDef kRusAntenna{"MF RUS Antenna Configuration", 5, DBH_ALWAYS, kRusAntennaRows};
// The fixed record sizes of the packed records are used only when binding by fixed sizes. Reading,
// the record is staged in the work buffer: the dependent unit data within their 515 bytes, the
// others within the room of the largest Element Length.
constexpr DBH_ElementDef kDependentRU_Info{"MF Dependent RU Info", 515, oms_kolm_struct_rev_3_0, {}, 515};
constexpr DBH_ElementDef kConnectionData3_0{
    "MF Connection Data 3:0", 4, DBH_ALWAYS, {}, DBH_WORK_BUFFER_LENGTH};
constexpr DBH_ElementDef kDependencyData3_0{
    "MF Dependency Data 3:0", 4, DBH_ALWAYS, {}, DBH_WORK_BUFFER_LENGTH};
constexpr DBH_ElementDef kConnectionData8_0{
    "MF Connection Data 8:0", 4, DBH_ALWAYS, {}, DBH_WORK_BUFFER_LENGTH};

const char kTooMuchDepRU_Info[] = "Too much dep RU info data";

// The heading and the header comparison that the packed comparisons share; result takes the header's.
void CompareHead(const CDBH_Record_Element& mine, const CDBH_Record_Element& theirs, const char* heading,
                 DBH_DiffList& diffs, bool* result)
{
    diffs.Add(CString(heading));
    *result = true;
    if (!CDBH_IDB_Element::CompareDWORDData(CString("Element ID"), mine.View(0), theirs.View(0), 1, diffs))
        *result = false;
    if (!CDBH_IDB_Element::CompareDWORDData(CString("Element Length"), mine.View(1), theirs.View(1), 2,
                                            diffs))
        *result = false;
}

bool CountsEqual(const CDBH_Record_Element& mine, const CDBH_Record_Element& theirs, const char* label,
                 DWORD offset, DBH_DiffList& diffs)
{
    return CDBH_IDB_Element::CompareDWORDData(CString(label), mine.View(offset), theirs.View(offset), 1,
                                              diffs);
}

// A packed list element against the other IDB's: heading, header, count, then the lists compared by
// compareList (both records from offset 4, this record's count). False when the counts or the lists
// differ (the heading stays); the heading is taken back when nothing differed.
template <class CompareList>
bool ComparePackedList(const CDBH_Record_Element& mine, const CDBH_Record_Element& theirs,
                       const char* heading, DBH_DiffList& diffs, CompareList compareList)
{
    bool result = true;
    CompareHead(mine, theirs, heading, diffs, &result);
    if (!CountsEqual(mine, theirs, "No Of Entries", 3, diffs))
        return false;
    if (!compareList(mine.View(4), theirs.View(4), int(mine.GetValue(3, 1))))
        return false;
    if (result)
        DBH_DropHeading(diffs);
    return result;
}

} // namespace

DBH_DEFINE_ELEMENT(CDBH_MF_ConnectedUnits_Obj, kConnectedUnits)
DBH_DEFINE_ELEMENT(CDBH_MF_Ring_Obj, kRing)
DBH_DEFINE_ELEMENT(CDBH_MF_RUS_AntennaConfiguration_Obj, kRusAntenna)
DBH_DEFINE_ELEMENT(CDBH_MF_DependentRU_Info_Obj, kDependentRU_Info)
DBH_DEFINE_ELEMENT(CDBH_MF_ConnectionData3_0_Obj, kConnectionData3_0)
DBH_DEFINE_ELEMENT(CDBH_MF_DependencyData3_0_Obj, kDependencyData3_0)
DBH_DEFINE_ELEMENT(CDBH_MF_ConnectionData8_0_Obj, kConnectionData8_0)

bool CDBH_MF_ConnectedUnits_Obj::CompareElement(CDBH_IDB_Element* /*other*/, DBH_DiffList& /*diffs*/,
                                                FuncType /*funcType*/)
{
    return true;
}

// ------------------------------------------------------------------------------ CPRI link configuration

DBH_DEFINE_ELEMENT(CDBH_MF_CPRI_LinkConfiguration_Obj, kCpri)

bool CDBH_MF_CPRI_LinkConfiguration_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                        OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_MF_CPRI_LinkConfiguration_Obj::OpenSaveFields()");
    // A text IDB whose file name holds ".db" carries 1 as the interface port type of every link.
    const bool portTypeOne = file != nullptr && strstr(file->filename, ".db") != nullptr;
    if (!portTypeOne)
    {
        if (!FileRows(file, kCpri.rows, mode, structRev) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        VELK_RETURN(true);
    }
    const bool reading = mode != DBH_WRITE_MODE;
    if (!DBH_FileFieldWithin(file, m_bound, DBH_UnitCpri::Number_of_Entries, mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DWORD count = GetValue(DBH_UnitCpri::Number_of_Entries);
    if (count > MAX_NO_OF_CPRI_RI_PORTS)
    {
        DBH_ReportCount(file, mode, kCpriRows[0].readError, kCpriRows[0].writeCheck);
        DBH_FAILURE_RETURN(false);
    }
    for (DWORD i = 0; i < count; ++i)
    {
        const WORD link = WORD(4 + 4 * i);
        for (const DBH_FieldRow& field : kCpriLinkRows)
        {
            DBH_FieldRow row = field;
            row.offset = WORD(link + field.offset);
            const bool portType = field.offset == 1;
            if (portType && !reading && !m_bound.SetValue(row.offset, 1, 1))
            {
                DBH_ReportNoRoom(file, mode);
                DBH_FAILURE_RETURN(false);
            }
            if (!DBH_FileFieldWithin(file, m_bound, row, mode) || VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            if (portType && reading)
                m_bound.SetValue(row.offset, 1, 1);
        }
    }
    VELK_RETURN(true);
}

// -------------------------------------------------------------------------------- Dependent RU info

bool CDBH_MF_DependentRU_Info_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                  OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_DependentRU_Info_Obj::OpenSaveFields()");
    const bool reading = mode != DBH_WRITE_MODE;
    m_used = 0;
    if (m_bound.GetValue(1, 2) > MAX_DEP_RU_INFO_ELEM_LEN)
    {
        if (reading)
            DBH_FILE_ERROR(file, "Too long Dep. RU info element.");
        else
            VELK_DATA_CHECK_TEXT(false, "element_length <= MAX_DEP_RU_INFO_ELEM_LEN");
        DBH_FAILURE_RETURN(false);
    }
    if (!DBH_FileFieldWithin(file, m_bound, DBH_Value(3, 1, "Number of Entries"), mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DWORD count = m_bound.GetValue(3, 1);
    // Reading keeps the entries within the 511 data bytes of the work buffer.
    DBH_Extent room = m_bound;
    if (reading)
        room.length = std::min<DWORD>(room.length, 4 + MAX_DEP_RU_INFO_DATA);
    const char* tooMuch = reading ? kTooMuchDepRU_Info : nullptr;
    DWORD pos = 4;
    for (DWORD i = 0; i < count; ++i)
    {
        // FileDepRU_Info: one entry, its data as long as its "Length" says.
        if (!reading &&
            (!FileWriteSeparatorLine(file) || !WriteComment(file, "Dep RU Info") || VELK_FAILED()))
            DBH_FAILURE_RETURN(false);
        if (!DBH_FileFieldWithin(file, room, DBH_Value(WORD(pos), 1, "Dep Way Id"), mode, tooMuch) ||
            !DBH_FileFieldWithin(file, room, DBH_ItemId(WORD(pos + 1), "Item Id"), mode, tooMuch) ||
            !DBH_FileFieldWithin(file, room, DBH_Value(WORD(pos + 3), 2, "Length"), mode, tooMuch) ||
            VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        const DWORD length = room.GetValue(pos + 3, 2);
        if (!room.Contains(pos + 5, length))
        {
            if (reading)
                DBH_FILE_ERROR(file, kTooMuchDepRU_Info);
            else
                DBH_ReportNoRoom(file, mode);
            DBH_FAILURE_RETURN(false);
        }
        if (!FileParameter(file, room.data + pos + 5, WORD(length), "Dep RU Data", mode) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        pos += 5 + length;
    }
    if (!reading && !VELK_DATA_CHECK_TEXT(pos - 4 <= MAX_DEP_RU_INFO_DATA,
                                          "dep_RU_info_data_len <= MAX_DEP_RU_INFO_DATA"))
        DBH_FAILURE_RETURN(false);
    m_used = pos;
    VELK_RETURN(true);
}

bool CDBH_MF_DependentRU_Info_Obj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs,
                                                  FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_DependentRU_Info_Obj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_MF_DependentRU_Info_Obj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    const bool equal =
        ComparePackedList(*this, *theirs, " MF Dependent RU Info:", diffs,
                          [&](DBH_View a, DBH_View b, int count)
                          {
                              return CompareDependentRU_Data(CString("Dependent RU Info"), a, b, 260, count,
                                                             m_idb, theirs->GetIDB_Obj(), diffs);
                          });
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(equal);
}

// ------------------------------------------------------------------------------ Connection data 3:0

bool CDBH_MF_ConnectionData3_0_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                   OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_ConnectionData3_0_Obj::OpenSaveFields()");
    m_used = 0;
    if (!DBH_FileFieldWithin(file, m_bound, DBH_Value(3, 1, "Number of Entries"), mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DWORD count = m_bound.GetValue(3, 1);
    for (DWORD i = 0; i < count; ++i)
    {
        if (!DBH_FileFieldWithin(file, m_bound, DBH_ItemId(WORD(4 + 2 * i), "Connected Subunit"), mode) ||
            VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    m_used = 4 + 2 * count;
    VELK_RETURN(true);
}

bool CDBH_MF_ConnectionData3_0_Obj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs,
                                                   FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_ConnectionData3_0_Obj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_MF_ConnectionData3_0_Obj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    const bool equal =
        ComparePackedList(*this, *theirs, " MF Connection Data 3:0:", diffs,
                          [&](DBH_View a, DBH_View b, int count)
                          {
                              return CompareSubunitData(CString("Connected Subunits"), a, b, 2, count, m_idb,
                                                        theirs->GetIDB_Obj(), diffs);
                          });
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(equal);
}

// ------------------------------------------------------------------------------ Dependency data 3:0

bool CDBH_MF_DependencyData3_0_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                   OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_DependencyData3_0_Obj::OpenSaveFields()");
    m_used = 0;
    if (!DBH_FileFieldWithin(file, m_bound, DBH_Value(3, 1, "Number of Entries"), mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DWORD ways = m_bound.GetValue(3, 1);
    DWORD pos = 4;
    for (DWORD w = 0; w < ways; ++w)
    {
        // FileDepRelData_3_0: one way, its id, its count and its units.
        if (mode == DBH_WRITE_MODE &&
            (!FileWriteSeparatorLine(file) || !WriteComment(file, "Dependency Way") || VELK_FAILED()))
            DBH_FAILURE_RETURN(false);
        if (!DBH_FileFieldWithin(file, m_bound, DBH_Value(WORD(pos), 1, "Dependency Way Id"), mode) ||
            !DBH_FileFieldWithin(file, m_bound, DBH_Value(WORD(pos + 1), 1, "Number of Entries"), mode) ||
            VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        const DWORD units = m_bound.GetValue(pos + 1, 1);
        for (DWORD k = 0; k < units; ++k)
        {
            if (!DBH_FileFieldWithin(file, m_bound, DBH_ItemId(WORD(pos + 2 + 2 * k), "RU Item"), mode) ||
                VELK_FAILED())
                DBH_FAILURE_RETURN(false);
        }
        pos += 2 + 2 * units;
    }
    m_used = pos;
    VELK_RETURN(true);
}

bool CDBH_MF_DependencyData3_0_Obj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs,
                                                   FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_DependencyData3_0_Obj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_MF_DependencyData3_0_Obj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    const bool equal =
        ComparePackedList(*this, *theirs, " MF Dependency Data 3:0:", diffs,
                          [&](DBH_View a, DBH_View b, int count)
                          {
                              return CompareDependencyWayData(CString("Dependency Way"), a, b, 2, count,
                                                              m_idb, theirs->GetIDB_Obj(), diffs);
                          });
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(equal);
}

// ------------------------------------------------------------------------------ Connection data 8:0

bool CDBH_MF_ConnectionData8_0_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                   OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_ConnectionData8_0_Obj::OpenSaveFields()");
    m_used = 0;
    if (!DBH_FileFieldWithin(file, m_bound, DBH_Value(3, 1, "No of lists"), mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DWORD lists = m_bound.GetValue(3, 1);
    DWORD pos = 4;
    for (DWORD l = 0; l < lists; ++l)
    {
        if (!DBH_FileFieldWithin(file, m_bound, DBH_Value(WORD(pos), 1, "No of entries"), mode) ||
            VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        const DWORD entries = m_bound.GetValue(pos, 1);
        for (DWORD m = 0; m < entries; ++m)
        {
            // FileCon_Sub_Data8_0: one item id of the list.
            if (!DBH_FileFieldWithin(file, m_bound,
                                     DBH_ItemId(WORD(pos + 1 + 2 * m), "Connected Subunit data 8:0"), mode) ||
                VELK_FAILED())
                DBH_FAILURE_RETURN(false);
        }
        pos += 1 + 2 * entries;
    }
    m_used = pos;
    VELK_RETURN(true);
}

bool CDBH_MF_ConnectionData8_0_Obj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs,
                                                   FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_ConnectionData8_0_Obj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_MF_ConnectionData8_0_Obj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    bool result = true;
    CompareHead(*this, *theirs, " MF Connection Data 8:0:", diffs, &result);
    if (!CountsEqual(*this, *theirs, "No Of Lists", 3, diffs))
        VELK_RETURN(false);
    const DWORD lists = GetValue(3, 1);
    DWORD pos = 4;
    for (DWORD l = 0; l < lists; ++l)
    {
        if (!CountsEqual(*this, *theirs, "No Of Entries in List", pos, diffs))
            VELK_RETURN(false);
        const DWORD entries = GetValue(pos, 1);
        if (!CompareSubunitData(CString("Connected Subunits"), View(pos + 1), theirs->View(pos + 1), 2,
                                int(entries), m_idb, theirs->GetIDB_Obj(), diffs))
            result = false;
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        pos += 1 + 2 * entries;
    }
    if (result)
        DBH_DropHeading(diffs);
    VELK_RETURN(result);
}

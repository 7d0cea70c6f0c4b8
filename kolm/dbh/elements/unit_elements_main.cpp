#include "kolm/dbh/elements/unit_elements_main.h"

#include "kolm/dbh/format_dbh.h"
#include "general/general_log.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr DBH_FieldRow kLocalRemoteRows[] = {
    DBH_UnitLocalRemote::RU_Mode,
};
constexpr DBH_FieldRow kSystemInfoMainRows[] = {
    DBH_UnitSystemInfoMain::BSC_Identity,
    DBH_UnitSystemInfoMain::Site_Id,
    DBH_UnitSystemInfoMain::TG_Id,
    DBH_UnitSystemInfoMain::TEI_Value,
};
constexpr DBH_FieldRow kSystemInfoSubRows[] = {
    DBH_UnitSystemInfoSub::BSC_Identity,
    DBH_UnitSystemInfoSub::Site_Id,
    DBH_UnitSystemInfoSub::TG_Id,
};
constexpr DBH_FieldRow kConnectedSubunitRows[] = {
    DBH_UnitConnectedSubunit::Connected_Subunit,
};
constexpr DBH_FieldRow kWayItemRows[] = {
    DBH_UnitWayItem::RU_Item,
};
// The units of a dependency way follow its count.
constexpr WORD kWayItemsFirst = 2;
// FileDepRelData: one dependency way of "MF Type".
constexpr DBH_FieldRow kDependencyWayRows[] = {
    DBH_Comment("Dependency Way"),
    DBH_UnitDependencyWay::Dependency_Way_Id,
    DBH_List(DBH_UnitDependencyWay::Number_of_Entries, MAX_DEP_WAY_DEPTH, kWayItemsFirst, 2, kWayItemRows,
             "Too many Dep. Rel. Item IDs.", "no_of_entries <= MAX_DEP_WAY_DEPTH"),
};
constexpr DBH_FieldRow kConnectedSubunitList =
    DBH_List(DBH_UnitTypeMain::Number_of_Connected_Subunits, MAX_CON_SUBUNIT_DATA, 19, 2,
             kConnectedSubunitRows, "Too many connected sub units.", "no_of_entries <= MAX_CON_SUBUNIT_DATA");
constexpr DBH_FieldRow kDependencyWayList =
    DBH_List(DBH_UnitTypeMain::Number_of_Dependency_Ways, MAX_NO_OF_DEP_WAY, 40, 22, kDependencyWayRows,
             "Too many dep ways.", "no_of_entries <= MAX_NO_OF_DEP_WAY");
constexpr DBH_FieldRow kTypeMainRows[] = {
    DBH_UnitTypeMain::RU_Type,       DBH_UnitTypeMain::Functype, DBH_UnitTypeMain::RU_Name,
    DBH_UnitTypeMain::Instance_Data, kConnectedSubunitList,      kDependencyWayList,
};
constexpr DBH_FieldRow kType3_0Rows[] = {
    DBH_UnitType3_0::RU_Type,
    DBH_UnitType3_0::Functype,
    DBH_UnitType3_0::RU_Name,
    DBH_UnitType3_0::Instance_Data,
};
constexpr DBH_FieldRow kType28_0Rows[] = {
    DBH_UnitType28_0::RU_Instance_Data,
};
constexpr DBH_FieldRow kTechnicianRows[] = {
    DBH_UnitTechnician::TechnicianPresent,
};

constexpr DBH_ElementDef kLocalRemote{"MF Local Remote Button", 4, oms_kolm_struct_rev_3_0, kLocalRemoteRows};
constexpr DBH_ElementDef kSystemInfoMain{"MF System Info Main", 49, oms_kolm_struct_rev_3_0,
                                         kSystemInfoMainRows};
constexpr DBH_ElementDef kTypeMain{"MF Type", 260, oms_kolm_struct_rev_3_0, kTypeMainRows};
constexpr DBH_ElementDef kType3_0{"MF Type_3:0", 18, DBH_ALWAYS, kType3_0Rows};
constexpr DBH_ElementDef kType28_0{"MF Type_28:0", 4, DBH_ALWAYS, kType28_0Rows};
constexpr DBH_ElementDef kTechnician{"MF TechnicianPresent", 4, DBH_ALWAYS, kTechnicianRows};
constexpr DBH_ElementDef kSystemInfoSub{"SF System Info", 48, oms_kolm_struct_rev_3_0, kSystemInfoSubRows};
// Header, count and at most 511 bytes of entries; the Element Length is checked by the element itself.
constexpr DBH_ElementDef kTest{"MF Test", 515, DBH_ALWAYS, {}, 515};

constexpr DBH_CompareDef kTypeMainHeadCompare[] = {
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_ID, "Element ID"),
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_Length, "Element Length"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitTypeMain::RU_Type, "RU Type"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitTypeMain::Functype, "FuncType"),
    DBH_Compare(dbh_CompareASCII, DBH_UnitTypeMain::RU_Name, "RU Name"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitTypeMain::Instance_Data, "Instance Data"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitTypeMain::Number_of_Connected_Subunits, "No Of Connected Subunits"),
};
constexpr DBH_CompareDef kType3_0HeadCompare[] = {
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_ID, "Element ID"),
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_Length, "Element Length"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitType3_0::RU_Type, "RU Type"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitType3_0::Functype, "FuncType"),
};
constexpr DBH_CompareDef kType28_0Compare[] = {
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_ID, "Element ID"),
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_Length, "Element Length"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitType28_0::RU_Instance_Data, "Instance Data"),
};

// A record-sized copy of "MF Type" on which the name rule is applied: the comparison does not
// change this IDB.
class CDBH_TypeMainCopy : public CDBH_Record_Element
{
public:
    explicit CDBH_TypeMainCopy(const CDBH_Record_Element& from) : CDBH_Record_Element(from.GetIDB_Obj())
    {
        from.Bound().Read(0, sizeof m_bytes, m_bytes);
        m_bound = DBH_Extent{m_bytes, sizeof m_bytes};
        m_elementData = m_bytes;
    }
    const DBH_ElementDef& Def() const override { return kTypeMain; }
    BYTE* Bytes() { return m_bytes; }
    bool Compare(const CDBH_Record_Element& other, std::span<const DBH_CompareDef> rows, DBH_DiffList& diffs)
    {
        return CompareFields(other, rows, diffs);
    }

private:
    BYTE m_bytes[260] = {};
};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_MF_LocalRemoteButtonObj, kLocalRemote)
DBH_DEFINE_ELEMENT(CDBH_MF_SystemInfo_MainObj, kSystemInfoMain)
DBH_DEFINE_ELEMENT(CDBH_MF_TypeMainObj, kTypeMain)
DBH_DEFINE_ELEMENT(CDBH_MF_Type3_0_Obj, kType3_0)
DBH_DEFINE_ELEMENT(CDBH_MF_Type_28_0_Obj, kType28_0)
DBH_DEFINE_ELEMENT(CDBH_MF_TechnicianPresent_Obj, kTechnician)
DBH_DEFINE_ELEMENT(CDBH_SF_SystemInfo_Obj, kSystemInfoSub)
DBH_DEFINE_ELEMENT(CDBH_MF_TestObj, kTest)

bool CDBH_MF_TypeMainObj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_TypeMainObj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_MF_TypeMainObj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    CDBH_TypeMainCopy mine(*this);
    DBH_TakeRRU_AsRUS(mine.Bytes() + DBH_TypeElement::RU_Name.offset);
    if (DBH_SameRecordBytes(mine, *theirs, kTypeMain.recordSize))
        VELK_RETURN(true);
    diffs.Add(CString(" MF Type:"));
    mine.Compare(*theirs, kTypeMainHeadCompare, diffs);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DBH_Extent& a = mine.Bound();
    const DBH_Extent& b = theirs->Bound();
    // Counts from an image are not checked on binding: the lists are walked at most to their room.
    const DBH_FieldRow& subunitCount = DBH_UnitTypeMain::Number_of_Connected_Subunits;
    const DWORD subunits = mine.GetValue(subunitCount);
    if (subunits == theirs->GetValue(subunitCount))
    {
        CompareSubunitData(CString("Connected Subunits"), a.View(kConnectedSubunitList.first),
                           b.View(kConnectedSubunitList.first), 2,
                           int(std::min<DWORD>(subunits, MAX_CON_SUBUNIT_DATA)), m_idb, theirs->GetIDB_Obj(),
                           diffs);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    const DBH_FieldRow& wayCount = DBH_UnitTypeMain::Number_of_Dependency_Ways;
    CompareDWORDData(CString("No Of Dependency Way IDs"), a.View(wayCount.offset), b.View(wayCount.offset), 1,
                     diffs);
    const DWORD ways = mine.GetValue(wayCount);
    if (ways == theirs->GetValue(wayCount))
    {
        const CString label("Dependency Way");
        for (DWORD i = 0; i < std::min<DWORD>(ways, MAX_NO_OF_DEP_WAY); ++i)
        {
            const DWORD way = kDependencyWayList.first + kDependencyWayList.entrySize * i;
            const DWORD id = mine.GetValue(DBH_UnitDependencyWay::Dependency_Way_Id, way);
            const DWORD units = mine.GetValue(DBH_UnitDependencyWay::Number_of_Entries, way);
            if (id != theirs->GetValue(DBH_UnitDependencyWay::Dependency_Way_Id, way) ||
                units != theirs->GetValue(DBH_UnitDependencyWay::Number_of_Entries, way))
            {
                CString line;
                line.Format("  - %s: Mismatch in Dependency Way id %d", label.GetString(), int(id));
                diffs.Add(line);
                break;
            }
            CompareSubunitData(label, a.View(way + kWayItemsFirst), b.View(way + kWayItemsFirst), 2,
                               int(std::min<DWORD>(units, MAX_DEP_WAY_DEPTH)), m_idb, theirs->GetIDB_Obj(),
                               diffs);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
        }
    }
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The records differ, whatever the field comparisons showed.
    VELK_RETURN(false);
}

bool CDBH_MF_Type3_0_Obj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_Type3_0_Obj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_MF_Type3_0_Obj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    diffs.Add(CString(" MF Type_3:0:"));
    bool result = CompareFields(*theirs, kType3_0HeadCompare, diffs);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    BYTE raw[DBH_TypeElement::RU_Name.width];
    m_bound.Read(DBH_TypeElement::RU_Name.offset, DBH_TypeElement::RU_Name.width, raw);
    char name[DBH_TypeElement::RU_Name.width + 1];
    AsciiCharToStr(raw, DBH_TypeElement::RU_Name.width, name);
    const CString label("RU Name");
    const DBH_View theirName = theirs->Bound().View(DBH_TypeElement::RU_Name.offset);
    bool namesEqual = true;
    if (const char* rus = strstr(name, "RUS_"); rus != nullptr)
    {
        // Only the three characters from "RUS" on are compared with the start of the other name.
        const DBH_View mine = DBH_View{raw, DBH_TypeElement::RU_Name.width}.From(DWORD(rus - name));
        namesEqual = CompareASCIIData(label, mine, theirName, 3, diffs);
    }
    else if (strstr(name, "QIV_") != nullptr || strstr(name, "RRU") != nullptr)
    {
        WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, BuildString("Take RRU : %s as RUS ", name));
    }
    else
    {
        namesEqual = CompareASCIIData(label, DBH_View{raw, DBH_TypeElement::RU_Name.width}, theirName,
                                      DBH_TypeElement::RU_Name.width, diffs);
    }
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!namesEqual)
        result = false;
    if (!CompareDWORDData(CString("Instance Data"), View(17), theirs->View(17), 1, diffs))
        result = false;
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (result)
        DBH_DropHeading(diffs);
    VELK_RETURN(result);
}

bool CDBH_MF_Type_28_0_Obj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs,
                                           FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_Type_28_0_Obj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_MF_Type_28_0_Obj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    if (DBH_SameRecordBytes(*this, *theirs, kType28_0.recordSize))
        VELK_RETURN(true);
    diffs.Add(CString(" MF Type_28:0:"));
    CompareFields(*theirs, kType28_0Compare, diffs);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(false);
}

bool CDBH_MF_TestObj::OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_MF_TestObj::OpenSaveFields()");
    const bool reading = mode != DBH_WRITE_MODE;
    m_used = 0;
    const DWORD elementLength = m_bound.GetValue(1, 2);
    if (elementLength > MAX_TEST_ELEM_LEN_RU)
    {
        if (reading)
            DBH_FILE_ERROR(file, "Too long RU test element.");
        else
            VELK_DATA_CHECK_TEXT(false, "element_length <= MAX_TEST_ELEM_LEN_RU");
        DBH_FAILURE_RETURN(false);
    }
    if (!DBH_FileFieldWithin(file, m_bound, DBH_Value(3, 1, "Number of Entries"), mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DWORD count = m_bound.GetValue(3, 1);
    if (count > MAX_RU_TEST_INFO)
    {
        if (reading)
            DBH_FILE_ERROR(file, "Too many test info elements.");
        else
            VELK_DATA_CHECK_TEXT(false, "no_of_entries <= MAX_RU_TEST_INFO");
        DBH_FAILURE_RETURN(false);
    }
    // Reading stages the entries in the work buffer, whose 511 data bytes bound every entry before a
    // byte of it is stored; writing takes them from the bound record, whose Element Length bounds them.
    BYTE* const start = m_bound.data + 4;
    const BYTE* const end = m_bound.data + m_bound.length;
    BYTE* cursor = start;
    for (DWORD i = 0; i < count; ++i)
    {
        if (!FileTestInfo(file, &cursor, end, mode, "Too much RU Test data.") || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    const DWORD dataLength = DWORD(cursor - start);
    if (!reading)
    {
        if (!VELK_DATA_CHECK_TEXT(dataLength <= MAX_TEST_DATA_RU, "test_data_len <= MAX_TEST_DATA_RU"))
            DBH_FAILURE_RETURN(false);
        VELK_RETURN(true);
    }
    if (elementLength != dataLength + 1)
    {
        VELK_TRACE_MSG(BuildString("len=%3d exp_len=%3d", int(elementLength), int(dataLength + 1)));
        DBH_FILE_ERROR(file, "Wrong Element length for RU Test data.");
        DBH_FAILURE_RETURN(false);
    }
    m_used = 4 + dataLength;
    VELK_RETURN(true);
}

#include "kolm/dbh/elements/unit_elements_position.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "general/conv_tables.h"
#include "general/general.h"

#include <cstring>
#include <vector>

namespace
{

constexpr DBH_FieldRow kPositionRows[] = {
    DBH_UnitPosition::Item_Id,        DBH_UnitPosition::Cabinet_Position, DBH_UnitPosition::Rack_Position,
    DBH_UnitPosition::Shelf_Position, DBH_UnitPosition::Slot_Position,
};
constexpr DBH_FieldRow kTypeRows[] = {
    DBH_UnitType::RU_Type,
    DBH_UnitType::Functype,
    DBH_UnitType::RU_Name,
    DBH_UnitType::Instance_Data,
};
constexpr DBH_FieldRow kDelayRows[] = {
    DBH_UnitDelay::Delay_7_0,
};
constexpr DBH_FieldRow kType8_0Rows[] = {
    DBH_UnitType8_0::RU_Type_8_0_Data,
    DBH_UnitType8_0::Func_type_Data,
    DBH_UnitType8_0::RU_Name_8_0_Data,
    DBH_UnitType8_0::Local_Instance_Data,
};

constexpr DBH_ElementDef kPosition{"FD Physical position", 9, oms_kolm_struct_rev_3_0, kPositionRows};
constexpr DBH_ElementDef kType{"FD Type", 18, oms_kolm_struct_rev_3_0, kTypeRows};
constexpr DBH_ElementDef kDelay{"FD DelayValue 7:0", 5, DBH_ALWAYS, kDelayRows};
constexpr DBH_ElementDef kType8_0{"FD Type 8:0", 19, DBH_ALWAYS, kType8_0Rows};

constexpr DBH_CompareDef kPositionCompare[] = {
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_ID, "Element ID"),
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_Length, "Element Length"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitPosition::Item_Id, "Item ID"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitPosition::Cabinet_Position, "Cabinet Position"),
    DBH_Compare(dbh_CompareCHAR, DBH_UnitPosition::Rack_Position, "Rack Position"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitPosition::Shelf_Position, "Shelf Position"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitPosition::Slot_Position, "Slot Position"),
};
constexpr DBH_CompareDef kTypeCompare[] = {
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_ID, "Element ID"),
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_Length, "Element Length"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitType::RU_Type, "RU Type"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitType::Functype, "FuncType"),
    DBH_Compare(dbh_CompareASCII, DBH_UnitType::RU_Name, "RU Name"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitType::Instance_Data, "Instance Data"),
};
constexpr DBH_CompareDef kDelayCompare[] = {
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_ID, "Element ID"),
    DBH_Compare(dbh_CompareDWORD, DBH_ElementHead::Element_Length, "Element Length"),
    DBH_Compare(dbh_CompareDWORD, DBH_UnitDelay::Delay_7_0, "Delay 7:0"),
};

// A record-sized copy of an element's bytes (zeros for what the element was not bound with), on
// which a comparison may change what it must not change in the image.
class CDBH_RecordCopy : public CDBH_Record_Element
{
public:
    CDBH_RecordCopy(const CDBH_Record_Element& from, DWORD size)
        : CDBH_Record_Element(from.GetIDB_Obj()), m_def(from.Def())
    {
        m_bytes.assign(size, 0);
        from.Bound().Read(0, size, m_bytes.data());
        m_bound = DBH_Extent{m_bytes.data(), size};
        m_elementData = m_bytes.data();
    }
    const DBH_ElementDef& Def() const override { return m_def; }
    BYTE* Bytes() { return m_bytes.data(); }
    bool Compare(const CDBH_Record_Element& other, std::span<const DBH_CompareDef> rows, DBH_DiffList& diffs)
    {
        return CompareFields(other, rows, diffs);
    }

private:
    const DBH_ElementDef& m_def;
    std::vector<BYTE> m_bytes;
};

// An IDB that holds no information of cabinet 0 (below 3:0, or no cabinet listed) compares its
// positions: it is never taken for the newer series on a cabinet type never read.
bool NewerCabinetSeries(CDBH_IDB_Obj* idb)
{
    if (!idb->HoldsCabinetInfo_3_0(0) || VELK_FAILED())
        return false;
    OMS_kolm_cabinet_info_3_0_type info{};
    idb->GetCabinetInfo_3_0(0, &info);
    if (VELK_FAILED())
        return false;
    return GetKolm_Family(static_cast<CabinetType>(info.cabinetType)) == kfNewerSeries;
}

} // namespace

DBH_DEFINE_ELEMENT(CDBH_FD_PhysicalPositionObj, kPosition)
DBH_DEFINE_ELEMENT(CDBH_FD_TypeObj, kType)
DBH_DEFINE_ELEMENT(CDBH_FD_DelayValue7_0_Obj, kDelay)
DBH_DEFINE_ELEMENT(CDBH_FD_Type8_0_Obj, kType8_0)

bool CDBH_FD_PhysicalPositionObj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs,
                                                 FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_FD_PhysicalPositionObj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_FD_PhysicalPositionObj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    // Positions are not compared in IDBs of the newer cabinet series.
    if (m_idb != nullptr && NewerCabinetSeries(m_idb))
        VELK_RETURN(true);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (DBH_SameRecordBytes(*this, *theirs, kPosition.recordSize))
        VELK_RETURN(true);
    diffs.Add(CString(" FD Physical position:"));
    CompareFields(*theirs, kPositionCompare, diffs);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(false);
}

bool CDBH_FD_TypeObj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_FD_TypeObj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_FD_TypeObj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    // A unit named RRU here is taken as an RUS unit; the comparison never changes this IDB, so the
    // name is taken so in a copy of the record.
    CDBH_RecordCopy mine(*this, kType.recordSize);
    DBH_TakeRRU_AsRUS(mine.Bytes() + DBH_TypeElement::RU_Name.offset);
    if (DBH_SameRecordBytes(mine, *theirs, kType.recordSize))
        VELK_RETURN(true);
    diffs.Add(CString(" FD Type:"));
    mine.Compare(*theirs, kTypeCompare, diffs);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(false);
}

bool CDBH_FD_DelayValue7_0_Obj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs,
                                               FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CDBH_FD_DelayValue7_0_Obj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_FD_DelayValue7_0_Obj*>(other);
    if (theirs == nullptr)
        VELK_RETURN(true);
    if (DBH_SameRecordBytes(*this, *theirs, kDelay.recordSize))
        VELK_RETURN(true);
    diffs.Add(CString(" FD DelayValue 7:0:"));
    CompareFields(*theirs, kDelayCompare, diffs);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(false);
}

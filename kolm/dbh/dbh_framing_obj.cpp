#include "kolm/dbh/dbh_framing_obj.h"

#include "kolm/dbh/file_bas.h"
#include "kolm/dbh/storage.h"

namespace
{

constexpr DWORD FRAMING_FIELD_SIZE = 2;

const DBH_ElementDef g_unknownDataDef = {nullptr, 3, DBH_ALWAYS, {}};

// Reading reserves the field's 2 bytes; both modes file its one line through fileField.
template <class FileField>
bool OpenSaveRawField(DBH_Extent& bound, FilehObj* file, BYTE** base, int mode, FileField fileField)
{
    if (mode != DBH_WRITE_MODE)
    {
        BYTE* field = StorageNew(*base, FRAMING_FIELD_SIZE);
        if (field == nullptr || VELK_FAILED())
            return false;
        if (*base == nullptr)
            *base = field;
        bound = DBH_Extent{field, FRAMING_FIELD_SIZE};
    }
    else if (!VELK_REQUIRE(bound.Contains(0, FRAMING_FIELD_SIZE)))
    {
        return false;
    }
    return fileField(file, bound.data, mode) && !VELK_FAILED();
}

} // namespace

CDBH_ItemID_Obj::CDBH_ItemID_Obj(CDBH_IDB_Obj* idb) : CDBH_IDB_Element(idb) {}

bool CDBH_ItemID_Obj::Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type /*structRev*/, bool /*fixedSize*/)
{
    VELK_TRACE_FUNCTION("CDBH_ItemID_Obj::Assign()");
    if (!AssignData(cursor, FRAMING_FIELD_SIZE, true) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_ItemID_Obj::OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_ItemID_Obj::OpenSave()");
    const auto fileItemId = [this](FilehObj* f, BYTE* data, int m)
    { return FileRU_ItemId(f, data, m_name, m); };
    if (!OpenSaveRawField(m_bound, file, base, mode, fileItemId))
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_ItemID_Obj::CompareElement(CDBH_IDB_Element* /*other*/, DBH_DiffList& /*diffs*/,
                                     FuncType /*funcType*/)
{
    return true;
}

CDBH_MainItemID_Obj::CDBH_MainItemID_Obj(CDBH_IDB_Obj* idb) : CDBH_ItemID_Obj(idb)
{
    m_name = "Main Function Item Id";
}

CDBH_SubItemID_Obj::CDBH_SubItemID_Obj(CDBH_IDB_Obj* idb) : CDBH_ItemID_Obj(idb)
{
    m_name = "Sub Function Item Id";
}

CDBH_PassiveItemID_Obj::CDBH_PassiveItemID_Obj(CDBH_IDB_Obj* idb) : CDBH_ItemID_Obj(idb)
{
    m_name = "Passive Function Item Id";
}

CDBH_Length_Obj::CDBH_Length_Obj(CDBH_IDB_Obj* idb) : CDBH_IDB_Element(idb)
{
    m_name = "Specific Length";
}

bool CDBH_Length_Obj::Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type /*structRev*/, bool /*fixedSize*/)
{
    VELK_TRACE_FUNCTION("CDBH_Length_Obj::Assign()");
    if (!AssignData(cursor, FRAMING_FIELD_SIZE, true) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_Length_Obj::OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_Length_Obj::OpenSave()");
    const auto fileLength = [this](FilehObj* f, BYTE* data, int m)
    { return FileValue(f, data, FRAMING_FIELD_SIZE, m_name, m); };
    if (!OpenSaveRawField(m_bound, file, base, mode, fileLength))
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_Length_Obj::CompareElement(CDBH_IDB_Element* /*other*/, DBH_DiffList& /*diffs*/,
                                     FuncType /*funcType*/)
{
    return true;
}

CDBH_MFDB_Length_Obj::CDBH_MFDB_Length_Obj(CDBH_IDB_Obj* idb) : CDBH_Length_Obj(idb)
{
    m_name = "DB Length";
}

CDBH_FDB_Length_Obj::CDBH_FDB_Length_Obj(CDBH_IDB_Obj* idb) : CDBH_Length_Obj(idb)
{
    m_name = "Body Length";
}

const DBH_ElementDef& CDBH_UnknownData_Obj::Def() const
{
    return g_unknownDataDef;
}

bool CDBH_UnknownData_Obj::OpenSave(FilehObj* /*file*/, BYTE** base, int mode,
                                    OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_UnknownData_Obj::OpenSave()");
    if (mode == DBH_WRITE_MODE)
        VELK_RETURN(true);
    BYTE* record = Reserve(base, 3);
    if (record == nullptr || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    m_bound = DBH_Extent{record, 3};
    m_elementData = record;
    VELK_RETURN(true);
}

#include "kolm/dbh/dbh_record_element.h"

#include "kolm/dbh/file_com.h"
#include "kolm/dbh/storage.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

WORD KindWidth(const DBH_FieldDef& row)
{
    switch (row.kind)
    {
    case dbh_Date:
        return 3;
    case dbh_Time:
    case dbh_RU_ItemId:
        return 2;
    case dbh_ParameterId:
        return 4;
    default:
        return row.width;
    }
}

bool FileByKind(FilehObj* file, DBH_FieldKind kind, BYTE* data, WORD width, const char* label, int mode)
{
    switch (kind)
    {
    case dbh_Value:
        return FileValue(file, data, width, label, mode);
    case dbh_SignedValue:
        return FileSignedValue(file, data, width, label, mode);
    case dbh_Ascii:
        return FileAscii(file, data, width, label, mode);
    case dbh_Date:
        return FileDate(file, data, label, mode);
    case dbh_Time:
        return FileTime(file, data, label, mode);
    case dbh_ParameterId:
        return FileParameterId(file, data, label, mode);
    case dbh_RU_ItemId:
        return FileRU_ItemId(file, data, label, mode);
    case dbh_Parameter:
        return FileParameter(file, data, width, label, mode);
    }
    return false;
}

} // namespace

WORD CDBH_Record_Element::RecordSize(OMS_kolm_struct_rev_type structRev) const
{
    const DBH_ElementDef& def = Def();
    WORD size = def.recordSize;
    for (const DBH_SizeGate& gate : def.sizeGates)
    {
        if (structRev >= gate.fromRev)
            size = gate.recordSize;
    }
    return size;
}

bool CDBH_Record_Element::Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize)
{
    VELK_TRACE_FUNCTION("CDBH_Record_Element::Assign()");
    if (!AssignData(cursor, RecordSize(structRev), fixedSize) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    m_elementData = m_bound.data;
    VELK_RETURN(true);
}

bool CDBH_Record_Element::OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_Record_Element::OpenSave()");
    const DBH_ElementDef& def = Def();
    const bool reading = mode != DBH_WRITE_MODE;
    const bool variable = def.workBufferLimit > 0;
    if (!VELK_REQUIRE(base != NULL) || !VELK_REQUIRE(def.workBufferLimit <= DBH_WORK_BUFFER_LENGTH))
        DBH_FAILURE_RETURN(false);
    if (reading)
    {
        m_filedEnd = 3;
        if (variable)
        {
            // A record of variable length is staged in the zeroed work buffer: nothing unfilled is
            // copied into the image, and the limit holds before a byte is stored.
            DBH_ModuleState& state = DBH_State();
            if (!state.workBuffer)
                state.workBuffer.reset(new BYTE[DBH_WORK_BUFFER_LENGTH]);
            memset(state.workBuffer.get(), 0, def.workBufferLimit);
            m_bound = DBH_Extent{state.workBuffer.get(), def.workBufferLimit};
        }
        else
        {
            const WORD size = RecordSize(structRev);
            BYTE* record = Reserve(base, size);
            if (record == nullptr || VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            m_bound = DBH_Extent{record, size};
        }
    }
    else if (!VELK_REQUIRE(m_elementData != NULL) || !VELK_REQUIRE(m_bound.length >= 3))
    {
        DBH_FAILURE_RETURN(false);
    }
    if (!FileElementStart(file, m_bound.data, m_bound.data + 1, def.name, mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    m_elementData = m_bound.data;
    if (!OpenSaveFields(file, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!reading)
        VELK_RETURN(true);
    // The end of the bytes the record holds, against which its Element Length is checked.
    const BYTE* filledEnd = nullptr;
    if (variable)
    {
        const DWORD used = std::min(std::max(UsedLength(structRev), DWORD{3}), def.workBufferLimit);
        // Below 3:0 the blocks walk their first rows by the fixed record size, whatever the Element
        // Length says, so a record of variable length must take that room there too; reserved at its
        // exact size, the next record would be bound inside it and the block past its body length.
        // The Element Length keeps the bytes filled; the room after them stays zero.
        DWORD reserved = used;
        if (structRev < oms_kolm_struct_rev_3_0)
            reserved = std::max<DWORD>(used, RecordSize(structRev));
        BYTE* record = Reserve(base, reserved);
        if (record == nullptr || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        memcpy(record, m_bound.data, used);
        m_bound = DBH_Extent{record, reserved};
        m_elementData = record;
        filledEnd = record + used;
    }
    else
    {
        filledEnd = StorageGetNextFreePos(*base);
    }
    if (structRev < def.lengthCheckFrom)
        VELK_RETURN(true);
    if (!FileVerifyElementLength(file, filledEnd, m_bound.data + 1, mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_Record_Element::CompareElement(CDBH_IDB_Element* /*other*/, DBH_DiffList& /*diffs*/,
                                         FuncType /*funcType*/)
{
    return true;
}

bool CDBH_Record_Element::OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_Record_Element::OpenSaveFields()");
    if (!FileFields(file, Def().fields, 0, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

DWORD CDBH_Record_Element::UsedLength(OMS_kolm_struct_rev_type /*structRev*/) const
{
    return m_filedEnd;
}

bool CDBH_Record_Element::FileFields(FilehObj* file, std::span<const DBH_FieldDef> rows, DWORD baseOffset,
                                     int mode, OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_Record_Element::FileFields()");
    for (const DBH_FieldDef& row : rows)
    {
        if (structRev < row.fromRev)
            continue;
        if (!FileField(file, row, baseOffset, mode) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    VELK_RETURN(true);
}

bool CDBH_Record_Element::FileField(FilehObj* file, const DBH_FieldDef& row, DWORD baseOffset, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Record_Element::FileField()");
    const DWORD offset = baseOffset + row.offset;
    const WORD width = KindWidth(row);
    if (mode != DBH_WRITE_MODE)
    {
        if (!m_bound.Contains(offset, width))
        {
            DBH_FILE_ERROR(file, DBH_NO_ROOM_TEXT);
            DBH_FAILURE_RETURN(false);
        }
        if (!FileByKind(file, row.kind, m_bound.data + offset, width, row.label, mode) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        m_filedEnd = std::max(m_filedEnd, offset + width);
        VELK_RETURN(true);
    }
    // Writing reads the field through the extent: what lies past the bound bytes is written as zeros.
    BYTE* data = m_bound.Contains(offset, width) ? m_bound.data + offset : nullptr;
    std::vector<BYTE> scratch;
    if (data == nullptr)
    {
        scratch.resize(std::max<WORD>(width, 1));
        m_bound.Read(offset, width, scratch.data());
        data = scratch.data();
    }
    if (!FileByKind(file, row.kind, data, width, row.label, mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_Record_Element::FileList(FilehObj* file, const DBH_ListDef& list, DWORD baseOffset, int mode,
                                   OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_Record_Element::FileList()");
    const DWORD count = m_bound.GetValue(baseOffset + list.countOffset, list.countWidth);
    if (count > list.maxEntries)
    {
        if (mode != DBH_WRITE_MODE)
            DBH_FILE_ERROR(file, list.tooManyText);
        else
            VELK_DATA_ERROR(list.maxCheckText);
        DBH_FAILURE_RETURN(false);
    }
    for (DWORD i = 0; i < count; ++i)
    {
        const DWORD entry = baseOffset + list.firstEntryOffset + i * list.entrySize;
        if (!FileFields(file, list.entryFields, entry, mode, structRev) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    VELK_RETURN(true);
}

bool CDBH_Record_Element::CompareFields(const CDBH_Record_Element& other,
                                        std::span<const DBH_CompareDef> rows, DBH_DiffList& diffs)
{
    VELK_TRACE_FUNCTION("CDBH_Record_Element::CompareFields()");
    bool result = true;
    for (const DBH_CompareDef& row : rows)
    {
        const CString label(row.label);
        const DBH_View mine = View(row.offset);
        const DBH_View theirs = other.View(row.offset);
        bool equal = true;
        switch (row.kind)
        {
        case dbh_CompareDWORD:
            equal = CompareDWORDData(label, mine, theirs, row.width, diffs);
            break;
        case dbh_CompareCHAR:
            equal = CompareCHARData(label, mine, theirs, row.width, diffs);
            break;
        case dbh_CompareASCII:
            equal = CompareASCIIData(label, mine, theirs, row.width, diffs);
            break;
        case dbh_CompareDepRU:
            equal = CompareDepRU_Data(label, mine, theirs, row.width, diffs);
            break;
        }
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        if (!equal)
            result = false;
    }
    VELK_RETURN(result);
}

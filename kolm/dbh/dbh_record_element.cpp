#include "kolm/dbh/dbh_record_element.h"

#include "kolm/dbh/file_com.h"
#include "kolm/dbh/storage.h"

#include <algorithm>
#include <cstring>
#include <vector>

bool CDBH_Record_Element::Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize)
{
    // Bound by the thousand in a block's bind: inside the block's frame (which clears at the outermost
    // exit as this one would), with nothing pending and the record whole inside the image, binding
    // cannot fail and takes no frame. Whatever might fail goes the traced way below. A record bound by
    // its Element Length does not ask for its record size.
    DWORD size = 0;
    if (velk::InsideSoundFrame() && cursor != nullptr &&
        RecordFits(*cursor, fixedSize ? RecordSize(structRev) : 0, fixedSize, &size))
    {
        BindAt(cursor, size);
        m_elementData = m_bound.data;
        return true;
    }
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

// OpenSaveFields and FileRows are steps of OpenSave, which holds the element's frame.
bool CDBH_Record_Element::OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev)
{
    if (!FileRows(file, Def().rows, mode, structRev) || VELK_FAILED())
        return false;
    return true;
}

DWORD CDBH_Record_Element::UsedLength(OMS_kolm_struct_rev_type /*structRev*/) const
{
    return m_filedEnd;
}

bool CDBH_Record_Element::FileRows(FilehObj* file, std::span<const DBH_FieldRow> rows, int mode,
                                   OMS_kolm_struct_rev_type structRev)
{
    BYTE* data = m_bound.data;
    DWORD length = m_bound.length;
    const WORD recordSize = Def().recordSize;
    std::vector<BYTE> padded;
    if (mode == DBH_WRITE_MODE && length < recordSize)
    {
        padded.assign(recordSize, 0);
        m_bound.Read(0, recordSize, padded.data());
        data = padded.data();
        length = recordSize;
    }
    const BYTE* reached = data;
    const DBH_RowBytes bytes{data, data + length, data + m_bound.length, &reached};
    if (!DBH_FileRows(file, bytes, rows.data(), rows.size(), mode, structRev) || VELK_FAILED())
        return false;
    if (mode != DBH_WRITE_MODE)
        m_filedEnd = std::max(m_filedEnd, static_cast<DWORD>(reached - data));
    return true;
}

void CDBH_Record_Element::GetText(const DBH_FieldRow& field, char* text, DWORD entry) const
{
    m_bound.Read(entry + field.offset, field.width, reinterpret_cast<BYTE*>(text));
    text[field.width] = '\0';
}

bool CDBH_Record_Element::SetText(const DBH_FieldRow& field, const char* text, DWORD entry)
{
    std::vector<BYTE> bytes(field.width, 0);
    for (WORD i = 0; i < field.width && text[i] != '\0'; ++i)
        bytes[i] = static_cast<BYTE>(text[i]);
    return m_bound.Write(entry + field.offset, field.width, bytes.data());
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

#include "kolm/dbh/elements/elements_common.h"

#include <algorithm>
#include <vector>

DBH_ElementDef DBH_MakeElementDef(const DBH_TableSpec& spec)
{
    DBH_ElementDef def{spec.name, spec.recordSize, {}, {}, spec.workBufferLimit, spec.lengthCheckFrom};
    return def;
}

bool DBH_FileRecordRows(FilehObj* file, const DBH_Extent& bound, WORD recordSize,
                        std::span<const DBH_FieldRow> rows, int mode, OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("DBH_FileRecordRows()");
    BYTE* data = bound.data;
    DWORD length = bound.length;
    std::vector<BYTE> padded;
    if (mode == DBH_WRITE_MODE && length < recordSize)
    {
        padded.assign(recordSize, 0);
        bound.Read(0, recordSize, padded.data());
        data = padded.data();
        length = recordSize;
    }
    if (!DBH_FileRows(file, data, data + length, rows.data(), rows.size(), mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

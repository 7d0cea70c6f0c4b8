#include "kolm/dbh/elements/unit_elements_common.h"

#include "general/general_log.h"

#include <cstring>

bool DBH_SameRecordBytes(const CDBH_IDB_Element& mine, const CDBH_IDB_Element& theirs, DWORD size)
{
    const DBH_View a = mine.Bound().View();
    const DBH_View b = theirs.Bound().View();
    for (DWORD i = 0; i < size; ++i)
    {
        if (a.Byte(i) != b.Byte(i))
            return false;
    }
    return true;
}

void DBH_DropHeading(DBH_DiffList& diffs)
{
    if (diffs.GetSize() > 0)
        diffs.RemoveAt(diffs.GetSize() - 1);
}

bool DBH_TakeRRU_AsRUS(BYTE* name)
{
    if (memcmp(name, "RRU", 3) != 0)
        return false;
    char text[DBH_TypeElement::RU_Name.width + 1];
    memcpy(text, name, DBH_TypeElement::RU_Name.width);
    text[DBH_TypeElement::RU_Name.width] = '\0';
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, BuildString("Take RRU : %s as RUS ", text));
    memcpy(name, "RUS         ", DBH_TypeElement::RU_Name.width);
    return true;
}

bool DBH_FileFieldWithin(FilehObj* file, const DBH_Extent& bytes, const DBH_FieldRow& row, int mode,
                         const char* tooMuch)
{
    VELK_TRACE_FUNCTION("DBH_FileFieldWithin()");
    if (!bytes.Contains(row.offset, row.width))
    {
        if (mode != DBH_WRITE_MODE && tooMuch != nullptr)
            DBH_FILE_ERROR(file, tooMuch);
        else
            DBH_ReportNoRoom(file, mode);
        DBH_FAILURE_RETURN(false);
    }
    if (!DBH_FileField(file, bytes.data, bytes.data + bytes.length, row, mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

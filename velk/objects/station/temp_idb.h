// An IDB file that is not the loaded IDB: a file the user picks for the flash card or opens from disk.
// Its information text, a cabinet's type from it, and its conversion into a binary IDB file. Made on
// the stack for one step; not part of the object tree.
#pragma once

#include "velk/objects/base_object.h"

class CTemp_IDB_Obj : public CBaseObject
{
public:
    CTemp_IDB_Obj();
    // Appends the file's name line and its information text; "No file name given" (and 0) without a
    // name.
    ServiceResult GetInfo(CString& text, const CString& fileName);
    // 64 (no cabinet type) without a name.
    CabinetType GetCabinetType(BYTE cabinet, const CString& fileName);
    // The progress function is set only while the conversion runs, and cleared after it in any case.
    ServiceResult CopyIDB_FileToBinaryFile(ObjectProgressFunc progress, const CString& source,
                                           const CString& target);
};

// The IDB object ("IDB"), made once by the object manager. Its own issue gives it the read, open,
// install and modify operations; the object model core asks it whether one of them is running.
#pragma once

#include "velk/objects/base_object.h"

class CIDB_Obj : public TOperTable<CIDB_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CIDB_Obj";
    CIDB_Obj();

    // Reads the terminal state; nothing else changes.
    void Update() override;
    // True while an IDB is being read from or installed on the station.
    bool ReadingOrInstalling() const { return m_bReadingOrInstalling; }
    void SetReadingOrInstalling(bool running) { m_bReadingOrInstalling = running; }

    // The type of a cabinet of the IDB in the states that hold one (2, 4 and 5), else 64 (unknown).
    CabinetType GetCurrentCabinetType(int cabinet);
    // The function is in the expected or the prepared list of its FuncType.
    bool ExistsFuncId(const FuncId& function);
    // The facade's function list of the IDB in memory: selector 3 expected, 2 prepared.
    void GetFuncs(FuncType funcType, int selector, CArray<FuncId, FuncId>& functions);
    // The IDB's structure revision in the states that hold one, else (and on a failed read) 201.
    StructRev GetStructRev();
    // Whether the folder of the field configurations ("Field Tech Directory" of "File") is an existing
    // folder; no folder is set by default.
    bool IsFieldTechDirValid();

private:
    bool m_bReadingOrInstalling = false;
};

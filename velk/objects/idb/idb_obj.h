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

private:
    bool m_bReadingOrInstalling = false;
};

// CAntennaSystemObj: the antennas of one antenna system of the station, shown as one object (named
// "ANTENNA SYSTEM-" and the system's letter, or on the newer family "ANTENNA SECTOR-" and its index).
#pragma once

#include "velk/objects/base_object.h"

class CAntennaObj;

class CAntennaSystemObj : public TOperTable<CAntennaSystemObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CAntennaSystemObj";
    // The object of system `index`, or null when the system holds no antenna.
    static CAntennaSystemObj* Create(int index);
    const CArray<CAntennaObj*>& GetAntennas() const { return m_antennas; }
    // Whether an antenna of the system is a TX antenna, and one the IDB expects.
    bool HasTX_Antennas() const;
    bool HasExpectedTX_Antennas() const;

    // The antennas by their logical ids, or the radio group that carries the system's first antenna
    // (the last such group).
    void GetInfo(CString& info) override;                 // 13
    void GetMacroInfo(CMapStringToString& info) override; // 14

private:
    explicit CAntennaSystemObj(int index);
    // "ANTENNA SECTOR" on the newer family, else "ANTENNA SYSTEM".
    static CString TypeText();
    CArray<CAntennaObj*> m_antennas;
};

// CAntennaSystemObj: the antennas of one antenna system of the station, shown as one object (named
// "ANTENNA SYSTEM-" and the system's letter, or on the newer family "ANTENNA SECTOR-" and its index).
#pragma once

#include "kolm/kolm_exports_power.h"
#include "velk/objects/base_object.h"

class CAntennaObj;
class CTX_AntennaObj;
struct Kolm_AntennaSupervisionEntry;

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

    // The VSWR values of the system's first TX antenna; without one supervision 2 and the classes 0.
    int GetVSWR_Supervision();
    int GetVSWR_Class1();
    int GetVSWR_Class2();
    // The limits written to each TX antenna in turn; the first failure stops the walk and is the
    // answer (the antennas before it keep the new limits). 0 without TX antennas.
    ServiceResult SetVSWR_Limits(int supervision, int class1, int class2);

    // The system's supervision record, kept by the station at the position of its first antenna: the
    // record filled, the record untouched when the system has no position, null when the read fails.
    Kolm_AntennaSupervisionEntry* GetAntennaSupervisionInfo(Kolm_AntennaSupervisionEntry* record);
    // Writes the record at that position; 11 when the system has none.
    ServiceResult SetAntennaSupervisionInfo(unsigned int class1, unsigned int class2, unsigned int window,
                                            unsigned int samples);

    // The antennas by their logical ids, or the radio group that carries the system's first antenna
    // (the last such group).
    void GetInfo(CString& info) override;                 // 13
    void GetMacroInfo(CMapStringToString& info) override; // 14

private:
    explicit CAntennaSystemObj(int index);
    // "ANTENNA SECTOR" on the newer family, else "ANTENNA SYSTEM".
    static CString TypeText();
    // The first TX antenna; null without one.
    CTX_AntennaObj* FirstTX_Antenna() const;
    // The sector and index in sector of the first antenna of this system; false when there is none.
    bool Position(int& sector, int& index);
    // Whether an antenna system of the IDB's configuration is marked for antenna supervision (the RX
    // diversity the configuration objects switch it on for).
    static bool AnySystemSupervised();
    CArray<CAntennaObj*> m_antennas;
};

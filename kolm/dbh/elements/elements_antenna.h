// Antenna system and TRX antenna elements of the station-level block, with the accessors through which
// the in-memory IDB copies three of them into the station interface's records and back.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

constexpr int DBH_NO_OF_TRX = 12;

// The station interface's records of the accessors.
struct AntennaSystemType17_0Data
{
    DWORD numberOfEntries = 0;
    CArray<DWORD, DWORD> systemType; // one per TRX, in TRX order
};

struct TRX_4WRD
{
    bool trx[2][6] = {}; // TRX 0 to 11 in order: true where the TRX has 4-way receiver diversity
};

struct RX_AntennaWayMappings
{
    char mapping[DBH_NO_OF_TRX][2] = {}; // two characters per TRX, "--" for none; no terminators
};

class CDBH_Kolm_Antenna_System_Config_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Antenna_System_Config_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_TableSpec& Spec();
    // One antenna system (its antennas included), one antenna (its TRU entries included), one TRU entry.
    bool FileAntennaSystemInfo(FilehObj* file, BYTE* system, int mode);
    bool FileAntennaInfo(FilehObj* file, BYTE* antenna, int mode);
    bool FileAntennaTRU_Info(FilehObj* file, BYTE* tru, int mode);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AntennaHoppingAdmState_Obj);

// The setters write within the bytes the element is bound with: a record too short for them is left
// unchanged and the setter answers false.
class CDBH_Kolm_AntennaSystemType_17_0_Obj : public CDBH_Record_Element
{
public:
    static constexpr OMS_kolm_struct_rev_type m_elementStructRev = oms_kolm_struct_rev_17_0;

    explicit CDBH_Kolm_AntennaSystemType_17_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_TableSpec& Spec();
    bool GetAntennaSystemType_17_0(AntennaSystemType17_0Data& data) const;
    bool SetAntennaSystemType_17_0(const AntennaSystemType17_0Data& data);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_Kolm_4WRD_Obj : public CDBH_Record_Element
{
public:
    static constexpr OMS_kolm_struct_rev_type m_elementStructRev = oms_kolm_struct_rev_18_0;

    explicit CDBH_Kolm_4WRD_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_TableSpec& Spec();
    void Get4WRD(TRX_4WRD& data) const;
    bool Set4WRD(const TRX_4WRD& data);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_Kolm_RX_AntennaWayMappings_Obj : public CDBH_Record_Element
{
public:
    static constexpr OMS_kolm_struct_rev_type m_elementStructRev = oms_kolm_struct_rev_25_0;

    explicit CDBH_Kolm_RX_AntennaWayMappings_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_TableSpec& Spec();
    void GetRX_AntennaWayMappings(RX_AntennaWayMappings& data) const;
    bool SetRX_AntennaWayMappings(const RX_AntennaWayMappings& data);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

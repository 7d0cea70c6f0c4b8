// CRUS_Obj: a radio unit of the newer series (FuncType 151) with the MCTR functions (FuncType 153) it
// carries. It stands where a TRU stands on the older series (the lookups hand it where a TRU is asked),
// but its menu is the main units' and its own, none of the TRU's. Its information text shows its
// ports towards the digital unit (alone, cascaded or on a ring), the CPRI lines of the ports it leads,
// its antenna-system voltage and its antenna configuration; it finds the cables on its data ports.
#pragma once

#include "radio_objects.h"
#include "kolm/kolm_idb_records.h"

class CCableObj;

class CRUS_Obj : public TOperTable<CRUS_Obj, CTRU_Obj, CRU_MainObj>
{
public:
    static constexpr const char* kClassName = "CRUS_Obj";
    explicit CRUS_Obj(BYTE instance);

    void GetInfo(CString& info) override; // 13

    // ---- The transceiver's slots as a radio unit has them ----
    // The radio unit's station log: the caller names the unit by its FuncType and instance itself.
    // 25 when the object holds no radio-unit function.
    ServiceResult GetKolm_Log(int instance, CString& log, ProgressRptFunc progress, LogAreaType area,
                              bool firstRead, FuncType funcType) override; // 42
    // The frequency walk over the unit's MCTRs.
    void SetFreqForRUs() override; // 43
    // Per MCTR of the unit: its TRXs by the station's MCTR configuration, the antennas its ways reach.
    void GetRX_TX_AntennaMappingInfo(CString& text) override; // 45
    // An MCTR's band by the antenna system of its TX way; 32 for anything else.
    SystemType GetSystemType(FuncType funcType, int instance) override; // 50

    virtual ServiceResult GetAntennaSystemDeviceInfo(RUS_AntennaDevice& device); // 51
    virtual ServiceResult SetAntennaSystemDeviceInfo(RUS_AntennaDevice& device); // 52
    // The display name of the cable on that port of that radio unit; "-" without one.
    virtual CString GetCableName(int radioUnit, int portCode); // 53

    // The cable whose connection list names radio unit `radioUnit` (its number exactly) with port code
    // `portCode` at either end; null when none does.
    static CCableObj* GetCableObj(int radioUnit, int portCode);

    // "\r\nRUS Antenna System Voltage:\r\n  %s V\r\n", empty when the voltage is not configured.
    CString GetAntennaSystemVoltageInfo();
    // The antenna type and feeder supervision of the unit's MCTR; empty when they cannot be read.
    CString GetAntennaConfigurationInfo();
    // The first radio-unit function is reset: through the support-system reset where the station
    // offers it (capability 57), else through the Quil link for each radio-unit function. 25 without
    // one.
    ServiceResult Reset();

    // The ports towards the digital unit (alone, cascaded or on a ring) and the CPRI lines of the ports
    // the unit leads; false when a connected-units entry names a port the CPRI data does not hold (the
    // text then ends).
    bool AppendPortInfo(CString& info);
    // Per MCTR of the unit its TX, RX, PFWD and PREF ways; false when an element cannot be named (the
    // text then ends).
    bool AppendMCTR_Info(CString& info);

protected:
    // The second-link operations address the radio unit itself.
    FuncType QuilFuncType() const override { return ftRUS; }
};

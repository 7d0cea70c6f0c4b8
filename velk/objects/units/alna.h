// The ALNA units (A and B): the tower-mounted amplifiers in the receive path. Their group delays,
// gain, ARFCN range, current-supervision limits and TMA type are parameters of their own function in
// the IDB, read and written through the facade each time; the TMA port is that of the transceiver
// whose way holds the unit, and the supply voltage is the one the radio unit's antenna system gives.
#pragma once

#include "ru_passive.h"

// The one body of the two twins; each passes its own FuncType (20 or 21) to the facade.
class CALNA_Obj : public CRU_PassiveObj
{
public:
    CALNA_Obj(const CString& typeText, int instance, FuncType funcType, Velk_ObjectType velkObjectType)
        : CRU_PassiveObj(typeText, instance, funcType, -1, velkObjectType), m_alnaType(funcType)
    {
    }

    // The facade's results; the outputs only valid with srOK.
    ServiceResult GetALNA_Delay(WORD& delay);    // RX group delay, ns
    ServiceResult GetALNA_TX_Delay(WORD& delay); // TX group delay, ns
    // The leading bytes of the gain value as stored (written back as they are), the gain in dB.
    ServiceResult GetALNA_Gain(CByteArray& prefix, float& gain);
    ServiceResult GetALNA_ARFCN_Info(short& count, short& first);
    ServiceResult GetALNA_SUP_Limits(short& low, short& high, short& value3, short& value4);
    // 5 (unknown) when the type cannot be read.
    ServiceResult GetTMA_Type(int& tmaType);

    // Connected to the station (state 5) only what it takes in service: the supervision limits (not for
    // an externally powered TMA) and the TMA type where revision and capability allow it; otherwise every
    // value, the TX delay from revision 44 and the type from 64. One list, handed over even when empty.
    ServiceResult SetALNA_Parameters(WORD rxDelay, WORD txDelay, const CByteArray& gainPrefix, float gain,
                                     short count, short first, short low, short high, short value3,
                                     short value4, int tmaType);

    // The antenna-system voltage code the TMA is fed with (-1 unknown). `nextTo137` is set when a unit of
    // FuncType 137 stands next to the TMA on its receiver ways; then, and for an externally powered TMA, 0.
    int GetTMA_Voltage(bool& nextTo137, int& voltage);

    // Both 0 unless a transceiver's way holds the unit: then the CM number, and the number after "TMA"
    // in the port's name.
    virtual void GetTMAPortInfo(int& port, int& cmNumber); // 39

    void GetInfo(CString& info) override;                 // 13
    void GetMacroInfo(CMapStringToString& info) override; // 14

    // The units on ways 2 and 3 of the main units from two entries before (F, I) on, each once.
    static void CollectRX_WayUnits(CApp& app, FuncType funcType, int instance,
                                   const CArray<FuncId, FuncId>& mainUnits, CArray<FuncId, FuncId>& units);
    // The RX frequencies of the first and last ARFCN in MHz, both 0 when the range is not of the band;
    // false for a band the table lacks.
    static bool RX_FrequencyRange(int band, WORD first, WORD count, double& low, double& high);
    // The inverse: the ARFCNs whose RX frequencies lie nearest the two given; false when they are not
    // a range of the band (or the band is not in the table).
    static bool ARFCN_Range(int band, double low, double high, WORD& first, WORD& count);

protected:
    // What both information operations show, read in their order; `complete` false when an error raised
    // in a read (pending then) or a band the range table lacks ended the reading.
    struct ShownValues
    {
        bool typeRead = false, txRead = false, rxRead = false, gainRead = false, rangeRead = false;
        bool limitsRead = false, bandUnknown = false, complete = false;
        int tmaType = 5;
        WORD txDelay = 0, rxDelay = 0;
        float gain = 0;
        double low = 0, high = 0;
        short lowLimit = 0, highLimit = 0;
    };
    bool ReadShownValues(ShownValues& values);
    // The transceiver port feeding the unit (its name and CM number); false when no way holds it or the
    // search fails (an error raised then stays pending).
    bool FindTMA_Port(CString& portName, int& cmNumber);
    BYTE Unit() const;

    const FuncType m_alnaType;
};

class CALNA_A_Obj : public TOperTable<CALNA_A_Obj, CALNA_Obj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CALNA_A_Obj";
    explicit CALNA_A_Obj(int instance) : TOperTable("ALNA-A", instance, ftALNA_A, votALNA_A) {}
};

class CALNA_B_Obj : public TOperTable<CALNA_B_Obj, CALNA_Obj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CALNA_B_Obj";
    explicit CALNA_B_Obj(int instance) : TOperTable("ALNA-B", instance, ftALNA_B, votALNA_B) {}
};

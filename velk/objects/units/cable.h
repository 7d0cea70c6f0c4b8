// CCableObj: the base of every cable object. A cable knows only its own function; which units it
// joins, and at which ports, is worked out on demand from the dependency ways of the main units that
// depend on it (nothing is cached, so the answer follows the IDB in use). End A is the end towards the
// main unit, end B the far end.
#pragma once

#include "ru_passive.h"

class CCableObj : public CRU_PassiveObj
{
public:
    // The cables: type text "CABLE", no station monitors, no monitor-table kind. They use the passive
    // units' table.
    CCableObj(FuncType funcType, int instance) : CRU_PassiveObj("CABLE", instance, funcType, -1, votNone) {}

    void GetInfo(CString& info) override;                        // 13
    void GetMacroInfo(CMapStringToString& info) override;        // 14
    void GetPositionInfo(CString& info) override { (void)info; } // 31: a cable shows no position
    void GetInventoryInfo(CString& info) override;               // 34

    // 39: appends unit A, port name A, unit B, port name B to `names` and the same with the port codes
    // to `codes`, from the first dependent main unit and way (PREF, PFWD, RXB, RXA, TX) that reaches
    // the cable; `ways` (emptied first) lists every way on which any dependent main unit reaches it.
    // The two CPRI cables (156, 157) come from the configuration object and give the one way CPRI.
    virtual void GetCableConnections(CStringArray& names, CStringArray& codes,
                                     CArray<DepWayID, DepWayID>& ways);

    // ---- Naming the two ends where the chain of `mainUnit` on `way` holds the cable at `i` ----
    // Each rule appends exactly four entries to both lists, or nothing when a position it needs lies
    // outside the chain or a read fails.
    void HandleCables(const FuncId& mainUnit, int i, DepWayID way, const CArray<FuncId, FuncId>& chain,
                      CStringArray& names, CStringArray& codes);
    void HandleTRU_RRU_Cables(const FuncId& mainUnit, int i, DepWayID way,
                              const CArray<FuncId, FuncId>& chain, CStringArray& names, CStringArray& codes);
    void HandleRU_RU_Cables(const FuncId& mainUnit, int i, DepWayID way, const CArray<FuncId, FuncId>& chain,
                            CStringArray& names, CStringArray& codes);
    void HandleCabinetCables(const FuncId& mainUnit, int i, DepWayID way, const CArray<FuncId, FuncId>& chain,
                             CStringArray& names, CStringArray& codes);

    // The fixed connections of some radio configurations: true when a row applied and was appended.
    bool GetPortNameEx(CStringArray& names, CStringArray& codes);
    static void GetPortNameEx(const CString& unitA, const CString& portA, const CString& codeA,
                              const CString& unitB, const CString& portB, const CString& codeB,
                              CStringArray& names, CStringArray& codes);

    // One row of the fixed connections. "CDU 0" as unit A stands for the display name of the CDU
    // object of instance 0.
    struct FixedConnection
    {
        int configType;
        int cabinetType; // -1: any
        int cableType;   // FuncType
        int instance;    // -1: any instance but 0
        int rx4way;      // -1: any, 0 no, 1 yes
        const char* unitA;
        const char* portA;
        const char* codeA;
        const char* unitB;
        const char* portB;
        const char* codeB;
    };
    // The first row for the inputs; null when none applies.
    static const FixedConnection* FindFixedConnection(int configType, int cabinetType, int cableType,
                                                      int instance, bool rx4way);
    static constexpr const char* kCDU0 = "CDU 0";

    // The port of the element at position k on the main unit's way: kind is its data type (0 named
    // ports, 1 cabinet connection, 2 other), side 0 towards the main unit, 1 away from it.
    void GetPortName(const FuncId& mainUnit, const CArray<FuncId, FuncId>& chain, int k, DepWayID way,
                     int kind, int side, CString& portName, CString& portCode);
    // The unit text of an end: the containing radio's or the unit's display name, or with `cabinet`
    // set the cabinet it stands in.
    static CString GetConnectionName(FuncType funcType, int instance, bool cabinet);
    // How many earlier positions of the chain (0 to k) hold the element, minus 1: the pass number.
    static int GetSubFuncNo(const FuncId& element, int k, const CArray<FuncId, FuncId>& chain);
    // 0 a unit with named ports, 1 a cabinet connection, 2 anything else.
    static int GetDepRU_DataType(FuncType funcType, int instance = 0);

private:
    // What the information shows of the cable, read once for the text and the map.
    struct InfoFacts
    {
        CString cableset;
        bool withMains = false;
        CStringArray mains;
        CStringArray points; // unit A, port A, unit B, port B
        // The read that left an error (the cabinet type's counts as the cable set's).
        enum class Read
        {
            none,
            cableset,
            mains,
            points,
        } failed = Read::none;
    };
    // `failed` names the read that left an error pending.
    void ReadInfoFacts(bool forText, const FuncId& cable, InfoFacts& facts);
    struct Ends;
    // The cable set's name: its logical id, "No cableset." or empty.
    CString CablesetName(const FuncId& cable);
    // The display names of the radios that contain the dependent main units, each once.
    bool DependentMainRUs(const FuncId& cable, CStringArray& names);
    // Unit A or B as the information text shows a radio end: its market name and number.
    CString RadioEndText(const CString& unit);
    // The connection list's names; false, reported as the IDB's fault, when it names no connection.
    bool ReadConnectionPoints(CStringArray& names);
    bool ReadPorts(const FuncId& mainUnit, DepWayID way, const FuncId& element, CStringArray& names,
                   CStringArray& codes, CStringArray& texts);
    void Append(const Ends& ends, CStringArray& names, CStringArray& codes);
};

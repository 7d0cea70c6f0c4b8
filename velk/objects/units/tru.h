// The transceiver unit (TRU): one object per TRX slot with every TRX function (FuncType 1) of the slot.
// Its local/remote and maintenance state, log and reset over the second link, its TEI texts, the
// frequency band of the units on its radio paths, the RX/TX antenna mapping text, and the TCB, a
// transceiver unit of a cabinet of type 6 with a menu of its own.
#pragma once

#include "ru_main.h"

class CConfigObj;
class CIDB_Obj;

class CTRU_Obj : public TOperTable<CTRU_Obj, CRU_MainObj>
{
public:
    static constexpr const char* kClassName = "CTRU_Obj";
    explicit CTRU_Obj(int index);

    void GetInfo(CString& info) override;                 // 13
    void GetMacroInfo(CMapStringToString& info) override; // 14

    // ---- The transceiver's own slots ----
    virtual ServiceResult ChangeLocalRemoteState(); // 41
    virtual ServiceResult GetKolm_Log(int offset, CString& log, ProgressRptFunc progress, LogAreaType area,
                                      bool firstRead, FuncType funcType); // 42
    // Gives this unit and every unit on its TX, RXA and RXB ways its frequency band.
    virtual void SetFreqForRUs();                            // 43
    virtual void GetTEI_Info(CString& text);                 // 44
    virtual void GetRX_TX_AntennaMappingInfo(CString& text); // 45
    virtual ServiceResult GetLocalRemoteStatus(int& status); // 46
    virtual ServiceResult ChangeMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode,
                                                int index);              // 47
    virtual ServiceResult GetMaintenanceMode(MaintenanceModeType& mode); // 48
    virtual void ReMapAntennas(int radioConfigType, const CString& unitName, const CString& wayText,
                               CString& antennaText);                  // 49
    virtual SystemType GetSystemType(FuncType funcType, int instance); // 50

    // The TEI of the function at that position of the list; 0 when it cannot be read.
    BYTE GetTEI(INT_PTR position);
    // Stops the monitors that read through the unit, its TRX controllers' and its own, then resets it.
    ServiceResult Reset();
    // The transceiver variants whose TX cable between two TRUs is not included, one line each of the
    // two note texts (rows of the note's string id, a tab and the line; '#' lines are comments). Read beside
    // the program on first use; false when the file cannot be read (the notes then list no variant).
    static bool LoadTX_CableVariants(const CString& path);
    // The note's heading and its variant lines, as the unit's information and the cable list end it.
    static CString TX_CableNote();

protected:
    CTRU_Obj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
             Velk_ObjectType velkObjectType);
    // The first transceiver function; false (nothing raised) when the unit has none.
    bool FirstTransceiver(FuncId& first) const;
    // The first function of that FuncType; false (nothing raised) when the unit has none.
    bool FirstOf(FuncType funcType, FuncId& first) const;
    // The function the second-link operations and readings (slots 41, 46, 47, 48) address: the
    // transceiver here, the radio unit itself on a radio unit.
    virtual FuncType QuilFuncType() const { return ftTRX; }
    // The frequency walk of slot 43 over the functions of that FuncType.
    void SetFreqFor(FuncType radios);
    // The band of the sector configuration whose antenna system the TX way of that function ends in.
    SystemType BandOfTX_Way(FuncType funcType, int instance);
    // The TRX column of a mapping line from its TRX numbers: "0", "0,2" or "0-1", and its tabs.
    static CString TRX_ColumnText(const CArray<int, int>& numbers);
    // The antennas on way `way` of that function, each with the way id re-mapped for it; none when the
    // way cannot be read. False with an error pending.
    bool AntennasOnWay(FuncType funcType, int instance, BYTE way, CArray<FuncId, FuncId>& antennas,
                       CArray<DepWayID, DepWayID>& ids);
    // The three software-revision labels from the display name, registered: the flash ones only with
    // `withFlash`.
    void AddSW_Labels(bool withFlash);
    // The transceiver functions in list order.
    CArray<FuncId, FuncId> Transceivers() const;
    // The TRX column of the mapping text: "0", "0,2" or "0-1", and its tabs.
    CString TRX_ColumnText() const;
    // The text of an element of a way as the configuration object names it; false with the error
    // raised when it cannot be named.
    bool ElementText(const FuncId& element, CString& text);
    // A unit's display name; empty when it has no object.
    CString DisplayName(const FuncId& unit);
    // Way `w` (1 TX, 2 and 3 the RX ways, 4 PFWD, 5 PREF) of `unit` as the configuration object gives it,
    // its heading added to `info`; `present` false (nothing added) when the way is not there. False with
    // an error pending.
    bool ReadWayWithHeading(CConfigObj& config, CIDB_Obj& idb, const FuncId& unit, BYTE w,
                            CArray<FuncId, FuncId>& way, bool& present, CString& info);
    // The heading of way `w` of `unit` added to `info`. False with an error pending.
    bool AppendWayHeading(CIDB_Obj& idb, const FuncId& unit, BYTE w, CString& info);

    // A transceiver as its information shows it, read once for the text and the map: its TEI and the
    // five ways the configuration has for it.
    static constexpr BYTE kWays = 5;
    struct TrxFacts
    {
        FuncId trx{};
        int tei = 0;
        CArray<FuncId, FuncId> ways[kWays];
        bool present[kWays] = {};
    };
    // The facts of the transceiver function at `f`. False with an error pending.
    bool ReadTrxFacts(INT_PTR f, CConfigObj& config, TrxFacts& facts);

    CString m_ramLabel;
    CString m_flashInitLabel;
    CString m_flashApplLabel;
};

// A transceiver slot of a cabinet of type 6. Its menu is the main units' and its own, none of the TRU's.
class CTCB_Obj : public TOperTable<CTCB_Obj, CTRU_Obj, CRU_MainObj>
{
public:
    static constexpr const char* kClassName = "CTCB_Obj";
    explicit CTCB_Obj(int index) : TOperTable(index) {}
};

// One cabinet of a micro station, beside the station object: its information text (cabinet type,
// power and climate system, the main unit's TEI), the local/remote change and reset of the main units
// in it over the second link, one software report joining the texts of its main unit and TRUs for
// any number of windows, and an operation table whose entries are enabled by one mask on the main
// unit's cabinet and by another on the other cabinets.
#pragma once

#include "velk/objects/base_object.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/ru_main.h"

// An entry of the micro station's table.
struct CKolm_MicroObjOperStruct
{
    UINT nameID = 0;
    UINT footerID = 0; // also the command id
    OperFunc fn = nullptr;
    UINT enabledMask = 0; // terminal-state bits on the main unit's cabinet
    int itemType = 0;
    int popupType = 0;
    BYTE otherCabinet = 0;     // the entry applies on the other cabinets too
    UINT otherCabinetMask = 0; // terminal-state bits there
};

// The micro station's table: registered like every class's, so the one sweep at exit frees it.
class CKolm_MicroOperTable : public COperationTable
{
public:
    using COperationTable::COperationTable;
    ~CKolm_MicroOperTable() override { FreeMicroEntries(); }
    void DeleteAllOper() override;

    void AddEntry(const CKolm_MicroObjOperStruct& entry);
    void DeleteEntries(UINT nameID, UINT footerID, OperFunc fn);
    bool HoldsEntryName(UINT nameID) const;
    int EntryCount() const { return m_pEntries == nullptr ? 0 : static_cast<int>(m_pEntries->GetSize()); }
    const CKolm_MicroObjOperStruct& Entry(int i) const;

private:
    void FreeMicroEntries();

    CArray<CKolm_MicroObjOperStruct*>* m_pEntries = nullptr;
};

class CKolm_MicroObj : public CBaseObject
{
public:
    static constexpr const char* kClassName = "CKolm_MicroObj";
    // A window's software report: the combined text of the cabinet's main units.
    using SW_ReportFunc = void (*)(const void* window, const CString* text);
    struct SW_MonitorStruct
    {
        const void* window = nullptr;
        SW_ReportFunc report = nullptr;
    };

    explicit CKolm_MicroObj(int index);
    CKolm_MicroObj(int index, const CString& typeText);
    ~CKolm_MicroObj() override;

    int GetNoOfOperations() override;
    UINT GetOperationNameID(int i) override;
    OperFunc GetOperationID(int i) override;
    UINT GetOperationFooterText(int i) override;
    int GetItemType(int i) override;
    int GetPopupType(int i) override;
    bool IsOperationEnabled(int i) override;
    void Operate(int i) override;
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
    void Quil_MonitorReport(void* handle, const CString& name, const CString& value) override;

    // ---- The class's table ----
    static COperationTable& OperTable();
    static void AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, BYTE otherCabinet,
                            UINT otherCabinetMask, int itemType, int popupType);
    static void AddPopupHeader(UINT nameID, UINT footerID, int popupType);
    static void DeleteOperFunc(UINT nameID, UINT footerID, OperFunc fn);
    static bool FindPopupHeader(UINT nameID);
    static void DeleteAllOper() { OperTable().DeleteAllOper(); }

    // ---- Operations on the cabinet's main units ----
    // The main unit on its cabinet, else the first expected TRU of the cabinet; 25 without one.
    ServiceResult ChangeLocalRemoteState(int number);
    // The main unit on its cabinet (every monitor stopped first, the callback kept for the drop of
    // the link), else every expected TRU of the cabinet; 25 without one.
    ServiceResult Reset(ResetFunc callback, int number);
    void StartSW_Mon(const void* window, SW_ReportFunc report);
    void StopSW_Mon(const void* window);
    const CString& GetCombinedSW_Text() const { return m_combinedSW_Text; }
    bool IsKolm_6TRX_Capable();
    // Whether this object stands for the main unit's cabinet.
    bool IsMainUnitCabinet();

    // ---- Client values: a main unit's FuncType in the high 16 bits, its instance in the low ----
    static unsigned int MakeClientPtr(unsigned int funcType, int instance);
    static unsigned int GetFuncType(int clientValue);
    static int GetRU_Inst(unsigned int clientValue);
    // The main units' report of their software text to the micro object that started them.
    static void MainRU_SW_Report(const CRU_MainObj::SW_MonitorUser& unit, const CString& text);

    static const CArray<CKolm_MicroObj*>& AllMicroObjects() { return m_allMicroObjects; }

private:
    static constexpr int kTRU_TextSlots = 12;
    static CKolm_MicroOperTable& Table();
    // The entry of index i, or null for CBaseObject's (and for an index past the table).
    const CKolm_MicroObjOperStruct* OwnEntry(int i);
    // The user this object is at a main unit: the same unit started by the station object or by
    // another cabinet is another user.
    CRU_MainObj::SW_MonitorUser User(FuncType funcType, int instance) const;

    CArray<SW_MonitorStruct*> m_swClients;
    CString m_mainSW_Text;
    CString m_truSW_Text[kTRU_TextSlots];
    CString m_combinedSW_Text;
    // The units whose software monitors this object started, stopped again by it alone.
    CArray<FuncId, FuncId> m_swStarted;

    static CArray<CKolm_MicroObj*> m_allMicroObjects;
};

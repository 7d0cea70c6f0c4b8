// The table of every measurement monitor the terminal can start on the station over the Quil link:
// display names and help texts per monitor kind, the station's path and short name per monitor
// instance, and the binding of monitors to the main program's objects.
#pragma once

#include "common/export.h"
#include "general/conv_tables.h"
#include "general/kolm_types.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

#include <memory>

// A monitor kind, 0 to 235 (the catalogue gives the values in use). A type of its own so that the
// lookups by kind and by internal id stay apart.
enum MonitorNameType : int
{
};

// The main program's code for a kind of monitored object; the table stores and compares it only.
enum Velk_ObjectType : int
{
    votNone = -1,
    votDXU = 0,
    votTRU = 1,
    votAO_RX = 2,
    votAO_TX = 3,
    votStation = 4,
    votAlarmInlets = 5,
    votPSU = 6,
    votBFU = 7,
    votCDU = 8,
    votALNA_A = 9,
    votALNA_B = 10,
    votAntenna = 11,
    votAO_IS = 12,
    votAO_TF = 13,
    votAO_TS = 14,
    votTransmission = 15,
    votECU = 16,
    votCU = 17,
    votSO_TRXC = 18,
    votRXU = 19,
    votTXU = 20,
    votPBC = 21,
    votPSA = 22,
    votPSU_Micro = 23,
    votACCU = 24,
    votSO_CF = 25,
    votAO_CON = 26,
    votBDM = 27,
    votTMA_CM = 28,
    votPDU = 30,
    votRUS = 31,
    votREG = 32,
    votECM = 33,
    votSU = 34,
};

struct VELK_COMMON_API TextStruct
{
    MonitorNameType nameType = MonitorNameType(0);
    CString name;        // may hold "#1" and "#2", filled in from the name row
    CString description; // the help text
};

struct VELK_COMMON_API InternalNameStruct
{
    int internalId = 0;
    MonitorNameType nameType = MonitorNameType(0);
    CString monitorPath;
    CString internalName;
    int index1 = 0;
    int index2 = 0;
};

struct VELK_COMMON_API CMonitorObjectTableStruct
{
    int internalId = 0;
    Velk_ObjectType objectType = votDXU;
    int instance = 0;
    FuncType ruType = ftDX;
    int ruInstance = -1;
};

struct VELK_COMMON_API Velk_ObjectId
{
    Velk_ObjectType objectType = votDXU;
    int instance = 0;
};

class VELK_COMMON_API CMonitorObjectTable
{
public:
    CMonitorObjectTable();
    ~CMonitorObjectTable();
    CMonitorObjectTable(const CMonitorObjectTable&) = delete;
    CMonitorObjectTable& operator=(const CMonitorObjectTable&) = delete;

    void Reset();

    void AddElement(MonitorNameType type, Velk_ObjectType objectType, int instance, FuncType ruType,
                    int ruInstance);
    void AddElement(MonitorNameType type, Velk_ObjectType objectType, int instance, FuncType ruType,
                    int ruInstance, int subInstance);
    void AddElement(const CString& pathOrName, Velk_ObjectType objectType, int instance, FuncType ruType,
                    int ruInstance);
    void ClearMonitorObjectList();
    void KeepThese(const CStringArray& names);
    void UpdateTMA_CM_Names(bool withCM);

    void GetAllInternalIDs(CArray<int, int>& ids, CabinetType cabinetType);
    int GetInternalIdFromInternalName(const CString& pathOrName);
    bool MonitorExists(const CString& pathOrName);
    int GetMonitorId(const CString& displayName);
    void GetMonitorName(int internalId, CString& name);
    void GetMonitorDescription(int internalId, CString& description);
    void GetMonitorInternalName(int internalId, CString& monitorPath, CString& internalName);
    void GetMonitorInternalName(int internalId, CString& monitorPath);
    void GetMonitorInternalName(MonitorNameType type, CString& monitorPath);
    int GetMonitorsForRU(Velk_ObjectType objectType, int instance, CArray<int, int>& ids);
    void GetVelkObjectsForInternalID(int& internalId, CArray<Velk_ObjectId, const Velk_ObjectId&>& objects);
    FuncType GetRU_Type(int internalId, Velk_ObjectType objectType, int instance);
    int GetRuInstance(int internalId, Velk_ObjectType objectType, int instance);
    void GetRUs(const CString& pathOrName, Velk_ObjectType objectType, int instance, FuncType& ruType,
                int& ruInstance);

    // The rows, for the views and the tests that walk them.
    const CArray<TextStruct, const TextStruct&>* TextList() const { return m_textList.get(); }
    const CArray<InternalNameStruct, const InternalNameStruct&>* InternalNameList() const
    {
        return m_internalNameList.get();
    }
    const CArray<CMonitorObjectTableStruct, const CMonitorObjectTableStruct&>* MonitorObjectList() const
    {
        return m_monitorObjectList.get();
    }

private:
    void AddTextListElement(MonitorNameType type, const CString& name, const CString& description);
    void AddInternalNameElement(int& id, MonitorNameType type, const CString& path, const CString& name);
    void AddInternalNameElement(int& id, MonitorNameType type, const CString& path, const CString& name,
                                int count, bool skipFirst);
    void AddInternalNameElement(int& id, MonitorNameType type, const CString& path, const CString& name,
                                int count1, int count2);
    void AddInternalNameElement(int& id, MonitorNameType type, const CString& path, const CString& name,
                                int first, int count, bool add);
    void AppendNameRow(int& id, MonitorNameType type, const CString& path, const CString& name, int index1,
                       int index2);
    const InternalNameStruct* FindNameRow(const CString& pathOrName) const;

    std::unique_ptr<CArray<CMonitorObjectTableStruct, const CMonitorObjectTableStruct&>> m_monitorObjectList;
    std::unique_ptr<CArray<InternalNameStruct, const InternalNameStruct&>> m_internalNameList;
    std::unique_ptr<CArray<TextStruct, const TextStruct&>> m_textList;
    bool m_tmaCM_Names = false;
};

extern VELK_COMMON_API CMonitorObjectTable g_monitorObjectTable;

// The built-in catalogue that Reset adds, one entry per monitor kind in order of addition.
enum class MonitorForm
{
    Plain,     // one row
    Instances, // rows for 0 to count-1, or 1 to count-1 when the second number is 1
    TwoLevel,  // rows for each first number 0 to count1-1 and each second number 0 to count2-1
};

struct MonitorCatalogueEntry
{
    int type;
    const char* displayName;
    const char* internalName;
    const char* monitorPath;
    MonitorForm form;
    int count1;
    int count2; // the second count of the two-level form; 1 for "from 1" in the instance form
    const char* helpText;
};

struct MonitorCatalogue
{
    const MonitorCatalogueEntry* entries;
    int count;
};

VELK_COMMON_API MonitorCatalogue GetMonitorCatalogue();

// The internal names (cut before their first "-") of the monitors not offered for cabinet type 34.
struct MonitorExclusions
{
    const char* const* names;
    int count;
};

VELK_COMMON_API MonitorExclusions GetCabinet34Exclusions();

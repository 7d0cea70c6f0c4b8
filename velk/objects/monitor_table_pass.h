// One pass over the monitor object table and the objects' second-link status parameters: the
// quantities read once at its start, and its steps in the order they run. A step answers false when
// a query failed or a check did not hold; its error is still pending for the pass to end with.
#pragma once

#include "object_manager.h"

#include <bitset>
#include <initializer_list>
#include <map>
#include <optional>

class CMonitorTablePass
{
public:
    explicit CMonitorTablePass(CObjectManager& manager);

    // Reads the cabinet type, the main-unit type and (after the rows are cleared) attribute 38.
    bool Begin();
    bool Run();

private:
    // ---- Rows (object_manager_monitor_table.cpp) ----
    void Rows(std::initializer_list<int> types, int objectType, int instance, int funcType, int ruInstance);
    void RowRange(int first, int last, int objectType, int instance, int funcType, int ruInstance);
    void Row(int type, int objectType, int instance, int funcType, int ruInstance, int sub);
    bool StationRows();         // 2
    bool TransmissionRows();    // 4
    bool AlarmInletRows();      // 6
    bool AlnaTMA_Rows();        // 9
    bool MainUnitPowerRows();   // 10
    bool TRX_Rows();            // 15
    bool EcuRows();             // 18
    bool RusRows();             // 19
    bool RemoteUnitAlarmRows(); // 20
    bool TmaCmRows();           // 30
    bool AlnaSupplyRows(FuncType funcType, BYTE direction, int objectType, int current, int voltage,
                        int index); // 35, 36
    bool SoCfRows();                // 40
    void LateSoCfAndIsRows();       // 41, 42

    // ---- Status parameters (monitor_status_params.cpp) ----
    void Param(CBaseObject& object, CString monitorName, CString shortName, CString displayName,
               int funcType = 0, int ruInstance = -1);
    void TransmissionParams();                                  // 3
    void IdbParams();                                           // 5
    void MainUnitParams();                                      // 7, 8, 9
    void MainUnitPowerParams();                                 // 10
    bool MainUnitLedParams();                                   // 11
    void PsuParams();                                           // 12 (with the rows)
    void BfuParams();                                           // 13 (with the rows)
    void BdmParams();                                           // 14 (with the rows)
    void PagingQueueParams(CBaseObject& trxc, int trx);         // 15
    bool TruParams();                                           // 17
    void EcuParams(CBaseObject& ecu, int index);                // 18
    void RusParams(CRU_Obj& rus);                               // 19
    void RegParams();                                           // 21
    bool BatteryAndFanParams();                                 // 22, 23
    void ListParams24();                                        // 24
    bool PduParams();                                           // 25 (with the rows)
    bool ClimateParams();                                       // 26 to 29
    void TmaCmParams(CBaseObject& tmaCm, int index, int count); // 30
    bool CombinerParams();                                      // 31 to 34
    void CabinetSubAndCxuParams();                              // 37 to 39
    bool MicroParams();                                         // 43
    void AsuAndListParams45();                                  // 44, 45
    int EcuOfCabinet(int cabinet);
    int FindEcuOfCabinet(int cabinet);

    // ---- Quantities and helpers ----
    bool CabinetIs(std::initializer_list<int> types) const;
    bool MainTypeIs(std::initializer_list<int> types) const;
    bool Ssc();
    bool Has(FuncType funcType) const;
    CRU_Obj* At(FuncType funcType, int index) const;
    // The manager's TRU object n (GetTRU_Obj).
    CTRU_Obj* Tru(int n);
    static int CountOf(const CArray<FuncId, FuncId>& functions, FuncType funcType);

    CObjectManager& m_manager;
    CApp& m_app;
    CDXU_Obj* m_dxu = nullptr;
    int m_cabinetType = 0;
    bool m_newerFamily = false;
    BYTE m_mainType = 0;
    int m_attribute38 = 0;

    // What the steps ask again of the same station or unit, read once a pass: the objects and the IDB
    // stand still while it runs. A read that raised an error is not kept, so that the next ask
    // raises it again as before.
    std::optional<bool> m_ssc;
    std::map<int, int> m_ecuOfCabinet;
    std::map<int, CTRU_Obj*> m_trus;
    std::bitset<256> m_trxSubsRead;
};

// A name with "%d" filled with one number (every "%d"), or with two in turn.
CString FormatNumber(const char* format, int number);
CString FormatNumbers(const char* format, int first, int second);

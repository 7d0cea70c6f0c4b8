// The process-wide table of fault names: for every managed-object type, fault-map type and fault
// number, the name the station reported for that fault bit.
#pragma once

#include "common/export.h"
#include "general/conv_tables.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

#include <memory>

class VELK_COMMON_API CTableOfMonitorRptInTxt
{
public:
    static constexpr int kMoTypes = 10;
    static constexpr int kMapTypes = 6;
    static constexpr int kFaultNumbers = 96;

    // Creates the table on the first call; later calls answer the same one.
    static CTableOfMonitorRptInTxt* Create();
    // The table, or null before Create (and after it was deleted).
    static CTableOfMonitorRptInTxt* Get() { return m_mySelf; }

    ~CTableOfMonitorRptInTxt();
    CTableOfMonitorRptInTxt(const CTableOfMonitorRptInTxt&) = delete;
    CTableOfMonitorRptInTxt& operator=(const CTableOfMonitorRptInTxt&) = delete;

    void StoreMonitorRpt(MO_Type moType, FaultMapType mapType, CArray<CString>& texts);
    CString TranslateHexToTxt(MO_Type moType, FaultMapType mapType, BYTE faultNumber);
    CString TranslateHexToTxt(MO_Type moType, FaultMapType mapType, const CArray<BYTE, BYTE>& bits);

private:
    CTableOfMonitorRptInTxt();
    static bool InTable(int moType, int mapType, int faultNumber);
    // The cell to store into, its pair's cells made when the pair gets its first report.
    CString& Cell(int moType, int mapType, int faultNumber);
    // A cell's name; empty for a pair that got no report.
    CString CellText(int moType, int mapType, int faultNumber) const;

    static CTableOfMonitorRptInTxt* m_mySelf;
    // The kFaultNumbers cells of each managed-object type and fault-map type, null until the pair's
    // first report: the names come from a connected station, and a run without one stores none.
    std::unique_ptr<CString[]> m_cells[kMoTypes * kMapTypes];
};

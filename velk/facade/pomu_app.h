// The binding of the configuration database: CPomu_App starts pomu when it is made and ends it when
// it goes, passes pomu's progress on, and fills the port-code and climate tables of general from
// pomu's content once per process, at their first lookup (pomu loads its content at its first use).
#pragma once

#include "facade_callbacks.h"
#include "pomu/pomu.h"

namespace pomu
{
struct ClimateParameterSet;
}

class CPomu_App
{
public:
    // Made by CApp's constructor only. A second call raises "An object of class CPomu_App is already
    // created" and answers the instance there is.
    static CPomu_App* Create(ProgressRptFunc progress);
    // Ends pomu.
    ~CPomu_App();
    CPomu_App(const CPomu_App&) = delete;
    CPomu_App& operator=(const CPomu_App&) = delete;

    // The callback registered with pomu_init: the progress of an IDB build, as "Creating IDB". A build
    // cannot be cancelled, so the answer is not used.
    static void progressReport(int percent, int state);

private:
    explicit CPomu_App(ProgressRptFunc progress);

    ProgressRptFunc m_progress;

    static CPomu_App* m_pMySelf;
};

namespace facade
{

// The port codes 1 to 213 by their two-digit upper-case hexadecimal texts: a row for each code that
// `portName` names, then 214 "Unknown", the answer of every other code.
void FillPortCodeTable(CConversionTable& table, const char* (*portName)(const char* code));

// The climate sets in list order: a name row per set, and per parameter (at most 15) an id row and a
// data row keyed by the set's name. pomu's texts fill their fields and need not end in NUL.
void FillClimateTables(const pomu::ClimateParameterSet* first, CConversionTable& names, CConversionTable& ids,
                       CConversionTable& data);

// The port-code and climate tables filled from pomu's content now, when they are not yet. An IDB build
// calls it first: during the build pomu answers nothing else, and a lookup from a window that the
// build's progress repaints would otherwise fill them from a refusing pomu.
void FillContentTables();

} // namespace facade

// The CPRI cable from a digital unit's port to a radio unit (FuncType 156). Its information text
// adds the CPRI characteristics of its DUG port and, where the radio units form a multi-function
// ring, whether the cable is on the active or the redundant path.
#pragma once

#include "cable.h"
#include "kolm/kolm_idb_records.h"

class CDUG_RUS_CableObj : public TOperTable<CDUG_RUS_CableObj, CCableObj>
{
public:
    static constexpr const char* kClassName = "CDUG_RUS_CableObj";
    using TOperTable::TOperTable;

    void GetInfo(CString& info) override; // 13
};

// The state lines of the two CPRI cables, shown only where the IDB holds a multi-function ring.
CString CPRI_StateLine(bool active);
// The used port blocks of a digital unit's connected units, bounded by the record's six.
int CPRI_PortBlocks(const ConnectedUnits& units);
// The ring's elements, bounded by the record's three; none when the ring could not be read.
int CPRI_RingElements(const MFRing& ring, ServiceResult read);

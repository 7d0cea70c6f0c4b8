// The station's ESB delay settings: one delay for the station and, on newer IDBs, a delay per
// instance. Read and written through the facade; shown in the information and macro texts.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "velk/objects/base_object.h"

class CESB_Obj : public TOperTable<CESB_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CESB_Obj";
    CESB_Obj();

    // Each the facade's result; a raised error is also traced with the result.
    ServiceResult GetDelay(WORD& delay);
    ServiceResult GetDelayList(ESB_DelayArray& delays);
    ServiceResult SetDelay(WORD delay);
    ServiceResult SetDelayList(const ESB_DelayArray& delays);

    // The delay (IDB revisions above 43) and the delay list (above 154).
    void GetInfo(CString& info) override;
    // "ESB Delay" (revisions above 43), then the base keys.
    void GetMacroInfo(CMapStringToString& map) override;

private:
    StructRev Revision();
};

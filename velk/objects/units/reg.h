// CREG_Obj: a radio group (FuncType 158) of the newer series: radio units the station treats
// together, with their MCTRs and receive antennas. Its operations act on the group's radio units,
// through their objects or over the Quil link; it is no main unit.
#pragma once

#include "radio_objects.h"

#include "general/shared_constants.h"

class CREG_Obj : public TOperTable<CREG_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CREG_Obj";
    // Type text: the station's word for its radio-group units; object kind 32.
    explicit CREG_Obj(BYTE instance)
        : TOperTable(velk::constants::kRadioGroupTypeWord, instance, ftREG, -1, votREG)
    {
    }

    void GetInfo(CString& info) override; // 13

    // Through the group's first radio unit; 25 when the group has none. The index is not used.
    virtual ServiceResult ChangeMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode,
                                                int index); // 41
    // Mode 4, then the maintenance mode of the group's first radio unit as its object reads it; 25
    // when the group has no radio unit or that unit has no object.
    virtual ServiceResult GetMaintenanceMode(MaintenanceModeType& mode); // 42
    virtual ServiceResult ChangeLocalRemoteState();                      // 43
    // The logs of the group's radio units, each under its "RE n" header. The first read that fails
    // ends the walk with its result; a later failure keeps what was collected and the walk goes on,
    // its result the answer when it was the last. 0 with an empty log for a group without radio units.
    virtual ServiceResult GetKolm_Log(int instance, CString& log, ProgressRptFunc progress, LogAreaType area,
                                      bool firstRead, FuncType funcType); // 44
    // The group has no log areas of its own: 25.
    ServiceResult GetKolm_LogAreas(int instance, int& areas, ProgressRptFunc progress);
    // Each radio unit of the group is reset through its object; the first failure ends the walk. 25
    // without radio units or when a radio unit has no object.
    ServiceResult Reset();

private:
    bool FirstRadioUnit(FuncId& radio) const;
};

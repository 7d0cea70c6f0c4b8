// An application object of the station software (group "AO"): the transmitters, receivers and
// timeslot handlers of the TRXs, and the station's timing function, interface switch, digital paths,
// LAPD concentrator and MCTRs. The leaves differ in their names, numbers and first information line.
#pragma once

#include "mo.h"

class CAO_Obj : public TOperTable<CAO_Obj, CMO_Obj>
{
public:
    static constexpr const char* kClassName = "CAO_Obj";
    CAO_Obj(const CString& typeText, int index, int monObjectKind, Velk_ObjectType velkObjectType);
    void GetInfo(CString& info) override;
    void Update() override;

protected:
    // "<text><number>", the number in decimal.
    static CString Numbered(const char* text, int number);
    // The unit that runs the object: the TRX's unit for the objects of a TRX, else the main unit.
    CString ExecutingOn(bool onTRX);
    // Appends "MO: <mo>", the associated SO line when there is one, and the executing-on line; the
    // objects of a TRX show the progress window meanwhile, since finding their unit may wait for
    // the station.
    void AppendInfo(CString& info, const CString& mo, const CString& associatedSO, bool onTRX);
    // "Object Name", "MO", "Associated SO" when there is one, and "Execute On".
    void FillMacroInfo(CMapStringToString& info, const CString& mo, const CString& associatedSO, bool onTRX);
};

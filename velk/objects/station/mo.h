// The managed objects of a connected station: the operation-and-maintenance objects its software
// runs, the service objects (SO) and the application objects (AO) on them. Each shows which unit runs
// it ("Executing on") and the station's state of it ("MO State").
#pragma once

#include "velk/objects/base_object.h"

class CMO_Obj : public TOperTable<CMO_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CMO_Obj";
    CMO_Obj(const CString& typeText, int index, const CString& group, int monObjectKind,
            Velk_ObjectType velkObjectType);
    ~CMO_Obj() override;

    void GetInfo(CString& info) override;
    CString GetObjectGroup() override;
    void Update() override;
    // The unit that runs the object: a TRX's unit kind and number (funcType 1), the radio unit the
    // MCTR configuration gives the TRX (151, 158), else the main unit's kind.
    virtual CString GetExecutingOn(FuncType funcType);

    static constexpr const char* kUndefinedMCTR =
        "Undefined, could not read the MCTR configuration from the Kolm.";

    // The one progress window of the terminal, shown while an information text may wait for the
    // station: the operation layer installs it. Open answers whether it made the window (one that
    // exists already is left to its owner); close deletes the one it made.
    using InfoProgressOpenFunc = bool (*)(const CString& title, const CString& text);
    using InfoProgressCloseFunc = void (*)();
    static void SetInfoProgress(InfoProgressOpenFunc open, InfoProgressCloseFunc close);

protected:
    // The executing-on text of the objects of a TRX: its unit kind and number on a station without
    // radio units, else the radio unit.
    CString TRX_ExecutingOn();
    // Shows the progress window "MO" with "Collecting information..." for its lifetime.
    class CollectingInfo
    {
    public:
        CollectingInfo();
        ~CollectingInfo();
        CollectingInfo(const CollectingInfo&) = delete;
        CollectingInfo& operator=(const CollectingInfo&) = delete;

    private:
        bool m_made = false;
    };

    // The main unit's kind name for the configuration's own cabinet type.
    static CString DX_Name();

private:
    static InfoProgressOpenFunc m_pInfoProgressOpen;
    static InfoProgressCloseFunc m_pInfoProgressClose;
};

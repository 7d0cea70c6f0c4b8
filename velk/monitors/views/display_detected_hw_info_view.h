// The hardware the connected station reports as detected, read in one request and built into one
// report: the units with their positions, the TMA count, the station's count lines, each RUS's power
// and TRX capacity, the PDUs with their ECMs, the support units, the alarm inlets, and a warning where
// the integrated-antenna radios found do not match the IDB. Nothing is monitored.
#pragma once

#include "velk/monitors/views/display_view_engine.h"
#include "velk/objects/station/station_objects.h"

class CDisplayDetectedHW_InfoView : public CDisplayViewOf<CDisplayDetectedHW_InfoView>
{
    DECLARE_DYNCREATE(CDisplayDetectedHW_InfoView)
public:
    // How long the view waits, handling no messages, before it asks the station.
    static constexpr DWORD kSettleMs = 5000;

    ~CDisplayDetectedHW_InfoView() override { m_object = nullptr; }
    int SetObject(CBaseObject* object) override;
    void Update() override {}
    void UpdateView();

    // What one read gave: its result and the three containers it filled.
    struct Detected
    {
        ServiceResult result = srOK;
        const CArray<DetectedRU_Info*>& units;
        const CArray<RUS_HW_Info, const RUS_HW_Info&>& rusHardware;
        const AlarmPortConfiguration& alarmPorts;
    };
    // The report of a read that was not cancelled; the station object adds its count lines and tells
    // its capabilities and IDB.
    static CString BuildReport(CKolm_Obj& station, const Detected& detected);
    // The set flags among the 16 of the port index; flags past the list's end count as not set.
    static int GetNoOfSupportedInlets(int portIndex, const CByteArray& flags);

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    CKolm_Obj* m_object = nullptr;
};

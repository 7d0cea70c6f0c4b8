// The handler of one timeslot of a TRX. It keeps the timeslot's measurement-report and SSQIU states
// for the TRX controller, which alone decides them.
#pragma once

#include "ao.h"

class CAOTS_Obj : public TOperTable<CAOTS_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOTS_Obj";
    // Timeslot `timeslot` of TRX `trx`, named "TS<timeslot>-<trx>".
    CAOTS_Obj(BYTE trx, BYTE timeslot);
    void GetName(CString& name) override;
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
    void Update() override;

    int GetTimeslot() const { return m_timeslot; }
    // The SSQIU and measurement-report states: 0 on, 1 off.
    int GetStatus() const { return m_ssqiuStatus; }
    void SetStatus(int state) { m_ssqiuStatus = state; }
    int GetMeasReportStatus() const { return m_measReportStatus; }
    void SetMeasReportStatus(int state) { m_measReportStatus = state; }

private:
    BYTE m_timeslot;
    CString m_ownName;
    int m_ssqiuStatus = 0;
    int m_measReportStatus = 0;
};

// The managed objects of a connected station: the service objects SO CF (the station) and SO TRXC
// (one TRX), and the application objects on them (TX, RX, the eight timeslots of a TRX; TF, IS, CON,
// the PCM lines and the MCTRs of the station). Their own issues give them their monitors and
// operations; here they have their kinds and indexes.
#pragma once

#include "velk/objects/base_object.h"

class CMO_Obj : public TOperTable<CMO_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CMO_Obj";
    using TOperTable::TOperTable;
};

class CSO_Obj : public TOperTable<CSO_Obj, CMO_Obj>
{
public:
    static constexpr const char* kClassName = "CSO_Obj";
    using TOperTable::TOperTable;
};

class CAO_Obj : public TOperTable<CAO_Obj, CMO_Obj>
{
public:
    static constexpr const char* kClassName = "CAO_Obj";
    using TOperTable::TOperTable;
};

class CSOCF_Obj : public TOperTable<CSOCF_Obj, CSO_Obj>
{
public:
    static constexpr const char* kClassName = "CSOCF_Obj";
    CSOCF_Obj() : TOperTable("CF", -1, 4, Velk_ObjectType(25)) {}
};

class CSOTRXC_Obj : public TOperTable<CSOTRXC_Obj, CSO_Obj>
{
public:
    static constexpr const char* kClassName = "CSOTRXC_Obj";
    explicit CSOTRXC_Obj(BYTE trx) : TOperTable("TRXC", trx, 5, Velk_ObjectType(18)) {}
    // The measurement-report (idle-mode report) states of the TRX's timeslots from 0 up to the first
    // one without an object: 0 on, 1 off.
    void GetMeasReportStatus(CArray<int>& states);
    void GetSSQIU_Status(CArray<int>& states);
    // Switches the reports of the TRX on over the second link; the timeslots are marked on whatever
    // the answer.
    void TurnOnAllMeasReport();
    void TurnOnAllSSQIU();

    // The paging-queue parameters of the TRX's status view, apart from the object's own.
    void AddStatusParam(const CString& monitorName, const CString& shortName, const CString& displayName,
                        int kind, FuncType funcType, int ruInstance);
    void ClearQuil_PQ_StatusParam();
    const CArray<StatusParamStruct*>& GetPQ_StatusParams() const { return m_pqStatusParams; }
    ~CSOTRXC_Obj() override;

private:
    CArray<StatusParamStruct*> m_pqStatusParams;
};

class CAOTX_Obj : public TOperTable<CAOTX_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOTX_Obj";
    explicit CAOTX_Obj(BYTE trx) : TOperTable("TX", trx, 6, Velk_ObjectType(-1)) {}
};

class CAORX_Obj : public TOperTable<CAORX_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAORX_Obj";
    explicit CAORX_Obj(BYTE trx) : TOperTable("RX", trx, 7, Velk_ObjectType(-1)) {}
};

// Timeslot `timeslot` of TRX `trx`, named "TS<trx>-<timeslot>".
class CAOTS_Obj : public TOperTable<CAOTS_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOTS_Obj";
    CAOTS_Obj(BYTE trx, BYTE timeslot);
    int GetTimeslot() const { return m_timeslot; }
    // The idle-mode (SSQIU) and measurement-report states: 0 on, 1 off.
    int GetStatus() const { return m_ssqiuStatus; }
    void SetStatus(int state) { m_ssqiuStatus = state; }
    int GetMeasReportStatus() const { return m_measReportStatus; }
    void SetMeasReportStatus(int state) { m_measReportStatus = state; }

private:
    int m_timeslot;
    int m_ssqiuStatus = 0;
    int m_measReportStatus = 0;
};

class CAOTF_Obj : public TOperTable<CAOTF_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOTF_Obj";
    CAOTF_Obj() : TOperTable("TF", -1, 16, Velk_ObjectType(-1)) {}
};

class CAOIS_Obj : public TOperTable<CAOIS_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOIS_Obj";
    CAOIS_Obj() : TOperTable("IS", -1, 17, Velk_ObjectType(12)) {}
};

class CAOCON_Obj : public TOperTable<CAOCON_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOCON_Obj";
    CAOCON_Obj() : TOperTable("CON", -1, 22, Velk_ObjectType(-1)) {}
};

// PCM line `index`, named "DP-<index>".
class CAODP_Obj : public TOperTable<CAODP_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAODP_Obj";
    explicit CAODP_Obj(BYTE index) : TOperTable("DP", index, 18 + index, Velk_ObjectType(-1)) {}
};

// MCTR `instance`, named "MCTR-<instance>".
class CAOMCTR_Obj : public TOperTable<CAOMCTR_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOMCTR_Obj";
    explicit CAOMCTR_Obj(BYTE instance) : TOperTable("MCTR", instance, 23 + instance, Velk_ObjectType(-1)) {}
};

// Display Battery Log: the usage logs that the connected station keeps of its batteries (temperature
// bands, charging, discharges, disconnects, installation dates, and on the newer family the general
// information, battery tests and thermal runaway), read through the station object, decoded by the
// id table of the station family, written as a report in the data-files folder (plain text for the
// older family, XML for the newer) and opened in the desktop's program for it.
//
// Every parameter is read only within its own value length, so a parameter this terminal does not
// know, or one longer or shorter than its row, never shifts the ones after it.
#pragma once

#include "kolm/kolm_reply_records.h"
#include "velk/operation/operation_instance.h"

#include "general/general.h"

#include <array>
#include <vector>

class CKolm_Obj;
class CBaseObject;
struct SpecificDynamic_EC_Parameters;

inline constexpr int kMaxBatteryLogBatteries = 2;
inline constexpr int kBatteryLogInstallations = 2; // 0 the previous installation, 1 the current one
inline constexpr std::size_t kMaxEvaluationEntries = 100;

// The older family's texts of one battery.
struct OlderBatteryLog
{
    struct Installation
    {
        std::array<CString, 14> temperature;
        std::array<CString, 5 * 4> floatCharging; // band-major: correct, under, over, boost
        std::array<CString, 9 * 2> discharge;     // per band: occurrences, accumulated time
        std::array<CString, 1> maxDisconnect;
        std::array<CString, 1> inServiceDate;
        std::array<CString, 1> outOfServiceDate;
    };
    CString chargingMode;
    CString systemVoltage;
    std::array<Installation, kBatteryLogInstallations> installation;
};

// The newer family's decoded log.
struct BatteryLogData
{
    struct Evaluation
    {
        std::array<CString, 4> texts; // start date, measured backup time, reference capacity, health
    };
    struct Installation
    {
        std::array<CString, 18> temperature;
        std::array<CString, 7> depthOfDischarge;
        std::array<CString, 8 * 2> dischargeDuration; // per band: occurrences, with under-voltage disconnect
        std::array<CString, 6> recharge;
        // Minutes, under-voltage disconnects, intermittent reconnections, number of disconnects.
        std::array<CString, 4> disconnect;
        std::array<CString, 1> installationDate;
        CString timeOfDisconnect;
        std::array<CString, 3> outcome;
        std::array<CString, 5> initiation;
        std::vector<Evaluation> evaluation;    // at most kMaxEvaluationEntries
        std::array<CString, 3> thermalRunaway; // date, time, number of risks
    };
    struct GeneralInformation
    {
        std::array<CString, 22> texts;
        std::array<BYTE, 3> modes{}; // charging mode, test mode, shared battery
    };
    struct Battery
    {
        std::array<Installation, kBatteryLogInstallations> installation;
        std::array<GeneralInformation, 3> information; // oldest, previous, current
    };
    std::array<Battery, kMaxBatteryLogBatteries> battery;
    bool extendedData = false;
};

class CDisplayBatteryLogOperation : public COperationInstance<CDisplayBatteryLogOperation>
{
public:
    explicit CDisplayBatteryLogOperation(CKolm_Obj* station);
    ~CDisplayBatteryLogOperation();

    // The station's "Dis&play" entry, removed and added again where the IDB's cabinet type and an
    // expected battery offer it.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* object);

    ServiceResult GetBatteryLog();
    ServiceResult GetBatteryLogKolmMevu();
    // Writes the text report: 0, or 26 when it cannot be written.
    ServiceResult CreateFile(const CString& text);
    // Writes the XML report from the log: 0, or 26 when it cannot be built or written.
    ServiceResult SaveXML();
    void Display();
    void StartEditor();

    CString FullPath() const;
    const BatteryLogData& LogData() const { return m_logData; }

    static void FormatMinutes(DWORD minutes, CString& text);

    // One reply into the texts of one battery; false when the id or value list is cut short of the
    // reply's count (nothing of the reply is to be reported then).
    static bool DecodeOlder(const SpecificDynamic_EC_Parameters& reply, OlderBatteryLog& log);
    static bool DecodeNewer(const SpecificDynamic_EC_Parameters& reply, bool extendedData,
                            BatteryLogData::Battery& battery);

    // The text report; a battery without texts is null. `instances` are the batteries' names.
    static CString TextReport(const CString& revision, int batteries, const int instances[],
                              const OlderBatteryLog logs[]);
    // The XML report of `batteries` slots into `path`; false when it could not be built or saved.
    static bool WriteXML(const CString& path, const BatteryLogData& data, int batteries, bool previousTests,
                         bool thermalRunaway);

private:
    // The number of battery objects, or -1 (told to the user) when there are more than a report holds.
    static int BatteryCount();
    // Tells the user why a battery's log or the report could not be shown.
    static void TellFailure(ServiceResult result);
    // The log request of one battery; 0, or why not (told to the user).
    ServiceResult RequestLog(int instance, SpecificDynamic_EC_Parameters& reply);

    CKolm_Obj* m_station;
    UINT m_fileNameId;
    BatteryLogData m_logData;
};

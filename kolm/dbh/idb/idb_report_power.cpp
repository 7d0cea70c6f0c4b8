// The power, battery and climate sections of the site-specific data report and the text builders of
// the newer family's power block. The builders end their lines with "\r\n" (the block turns them into
// "\n" before it writes); the other sections write line by line.
#include "general/conv_tables.h"
#include "general/general.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <cmath>
#include <ostream>

namespace
{

// "BATTERY FUNC 0 WAY" and "BATTERY FUNC 1 WAY": an ECU whose battery way ends at an expected unit.
const BYTE kBatteryWays[] = {10, 11};

// The power system types ("+24 VDC", "-48 VDC", one "230/115 VAC, no backup") and the cabinet types
// without a system voltage list.
const int kNoVoltageListPowerSystems[] = {8, 9, 15, 17, 20, 23};
const int kNoVoltageListCabinets[] = {ctGoba, ctGupa, ctHiva, ctHami, ctHeko,
                                      ctDiro, ctFazo, ctGexo, ctJabo, ctHupe};

// The expected backup times of the backup time test record, and the months of the battery test.
constexpr int kBackupTimeCabinets = 6;

template <size_t N> bool Among(const int (&values)[N], int value)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

} // namespace

CString CDBH_IDB_Obj::PowerSupplyReportText(const Kolm_PowerSupply& data, bool withNominalVoltage)
{
    CString text = "Power supply:\r\n";
    if (withNominalVoltage)
        text.AppendFormat("  Nominal voltage: %.1f V\r\n", data.nominalVoltage);
    text.AppendFormat("%s%.1f V\r\n",
                      "  System undervoltage alarm cease offset: ", data.undervoltageCeaseOffset);
    text.AppendFormat("%s%.1f V\r\n", "  System undervoltage alarm level: ", data.undervoltageLevel);
    return text;
}

CString CDBH_IDB_Obj::PowerDistributionReportText(const Kolm_PowerDistribution& data)
{
    CString text;
    text.Format(
        "%s%.1f V\r\n  %s%.1f V\r\n  %s%.1f V\r\n",
        "Power distribution:\r\n  Main load undervoltage disconnect: ", data.mainLoadUndervoltageDisconnect,
        "Priority load undervoltage disconnect: ", data.priorityLoadUndervoltageDisconnect,
        "Undervoltage disconnect cease offset: ", data.undervoltageDisconnectCeaseOffset);
    return text;
}

CString CDBH_IDB_Obj::PowerSystemSetupReportText(const Kolm_PowerSystemSetup& data)
{
    return CString("Power system setup:\r\n") +
           (data.setupValue == 1 ? "  Multiple system\r\n" : "  Parallel system\r\n");
}

CString CDBH_IDB_Obj::ChargingParameterSetReportText(const Kolm_BatteryType& set)
{
    CString text;
    text.Format(
        "  %s%.1f V\r\n  %s%.1f V\r\n  %s%d days\r\n  %s%d hours\r\n  %s%d hours\r\n  %s%.1f V\r\n"
        "  %s%d hours\r\n  %s%d hours\r\n  %s%.1f V\r\n  %s%.1f \xB0"
        "C\r\n  %s%.1f V\r\n  %s%.1f V\r\n  %s%.3f V/\xB0"
        "C\r\n",
        "Charging voltage: ", set.chargingVoltage, "Increased charge voltage: ", set.increasedChargeVoltage,
        "Equalize charge cyclic interval: ", set.equalizeChargeCyclicInterval,
        "Equalize charge time: ", set.equalizeChargeTime,
        "Intermittent charge connect time: ", set.intermittentChargeConnectTime,
        "Intermittent charge connect voltage: ", set.intermittentChargeConnectVoltage,
        "Intermittent charge disconnect time: ", set.intermittentChargeDisconnectTime,
        "Boost charge time: ", set.boostChargeTime,
        "Boost charge trigger voltage: ", set.boostChargeTriggerVoltage,
        "Nominal temperature: ", set.nominalTemp, "Temp. compensation max voltage: ", set.tempCompMaxVoltage,
        "Temp. compensation min voltage: ", set.tempCompMinVoltage,
        "Temp. compensation voltage slope: ", set.tempCompVoltageSlope);
    return text;
}

CString CDBH_IDB_Obj::BatteryParametersReportText(const Kolm_BatteryParameters& data)
{
    const char* mode = data.chargingMode == 1 ? "User defined" : "Automatic";
    CString type = "User defined";
    if (data.batteryType != 0)
        type.Format("Type 0%d", data.batteryType);
    CString text;
    text.Format("%s%s\r\n  %s%s\r\n  %s%d A\r\n  %s%d \xB0"
                "C\r\n  %s%d \xB0"
                "C\r\n",
                "Battery parameters:\r\n  Charging mode: ", mode, "Battery type: ", type.GetString(),
                "Charge max current: ", data.chargeMaxCurrent,
                "Battery disconnect temperature: ", data.disconnectTemp,
                "Battery disconnect temp. cease offset: ", data.disconnectTempCeaseOffset);
    if (data.batteryType >= 0 && data.batteryType < MAX_NO_BATTERY_DATA)
        text += ChargingParameterSetReportText(data.batteryTypes[data.batteryType]);
    // A type the record holds no set for shows its type line and no charging parameters.
    return text;
}

CString CDBH_IDB_Obj::ChargeMaxCurrentReportText(const Kolm_BatteryParameter2& data)
{
    CString text;
    text.Format(" %s%d A\r\n ", "Charge max current: ", data.chargeMaxCurrent2);
    return text;
}

CString CDBH_IDB_Obj::ReplaceChargeMaxCurrent(const Kolm_BatteryParameter2& data, CString text)
{
    const CString piece = ChargeMaxCurrentReportText(data);
    const int before = text.Find("Battery disconnect temperature: ");
    if (before > 0)
        text.Insert(before - 1, piece);
    const int first = text.Find("Charge max current: ");
    const int second = first < 0 ? -1 : text.Find("Charge max current: ", first + 1);
    if (second > first)
        text.Delete(first, second - first);
    return text;
}

void CDBH_IDB_Obj::SaveNewerFamilyPower(const DBH_ReportContext& report, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveNewerFamilyPower()");
    const OMS_kolm_struct_rev_type rev = report.rev;
    DBH_FuncIdList ecus;
    GetExpectedFuncs(ftECU, ecus);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    bool batteryConnected = false;
    for (INT_PTR i = 0; i < ecus.GetSize(); ++i)
        for (BYTE way : kBatteryWays)
        {
            const OMS_kolm_dep_way_state_type state =
                DBH_GetDepWayState(ecus[i].funcType, ecus[i].instance, way);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            batteryConnected = batteryConnected || state == oms_kolm_dep_way_state_expected;
        }
    const int psuCount = ExpectedAndPreparedCount(ftPSU);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();

    CString text;
    if (report.cabinetType != ctLafe)
    {
        Kolm_PowerSupply supply;
        GetPowerSupply(&supply);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        text = PowerSupplyReportText(supply, true);
        if (psuCount > 0)
        {
            Kolm_PowerDistribution distribution;
            GetPowerDistribution(&distribution);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            text += "\n" + PowerDistributionReportText(distribution);
        }
        if (rev >= oms_kolm_struct_rev_51_0)
        {
            Kolm_PowerSystemSetup setup;
            GetKolm_PowerSystemSetup(&setup);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            text += "\n" + PowerSystemSetupReportText(setup);
        }
    }
    if (batteryConnected)
    {
        Kolm_BatteryParameters battery;
        GetBatteryParameters_26_0(&battery);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (battery.batteryType < 0 || battery.batteryType >= MAX_NO_BATTERY_DATA)
            VELK_TRACE_MSG("Battery type without charging parameters");
        text += "\n" + BatteryParametersReportText(battery);
        if (rev >= oms_kolm_struct_rev_33_0)
        {
            int shared = 1;
            GetKolm_SharedBattery(shared);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            if (shared == 1)
                text += "  Shared battery : Yes\n";
            else if (shared == 0)
                text += "  Shared battery : No\n";
        }
        bool hasCapability = false;
        if (rev >= oms_kolm_struct_rev_34_0 &&
            g_Kolm_HasCapabilities.Lookup(kcChargeMaxCurrent, hasCapability) && hasCapability)
        {
            Kolm_BatteryParameter2 battery34;
            GetBatteryParameters_34_0(&battery34);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            text = ReplaceChargeMaxCurrent(battery34, text);
        }
        if (rev >= oms_kolm_struct_rev_30_0)
        {
            BYTE mode = 0;
            GetKolm_ClimateControlMode(mode);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            text += "\nClimate:";
            text += "\n  Climate control mode: ";
            text += g_Kolm_ClimateControlModeConvTableObj.ID_ToText(mode, CT_PLAIN_LOOKUP);
        }
    }
    text.Replace("\r\n", "\n");
    out << text << "\n";
    VELK_RETURN();
}

bool CDBH_IDB_Obj::SaveSystemVoltageList(DBH_ReportContext& report, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveSystemVoltageList()");
    OMS_kolm_cabinet_info_3_0_type info;
    GetCabinetInfo_3_0(0, &info);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const CabinetType cabinetType = GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (Among(kNoVoltageListPowerSystems, info.powerSystem) || Among(kNoVoltageListCabinets, cabinetType))
        VELK_RETURN(false);
    const bool subUnits = report.cabinetSubCount > 0;
    const char* label = subUnits ? "  CABINET_SUB " : "  CABINET ";
    int count = subUnits ? report.cabinetSubCount : report.cabinetCount;
    report.voltageListCount = count;
    if (count > MAX_NO_OF_CABINETS)
    {
        // The element holds one voltage per cabinet it can have.
        VELK_TRACE_MSG("More cabinets than system voltages");
        count = MAX_NO_OF_CABINETS;
    }
    out << "System Voltage: " << std::endl;
    for (int i = 0; i < count; ++i)
    {
        float volts = 0;
        GetSystemVoltage(volts, BYTE(i));
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        if (volts >= 0)
        {
            CString value;
            value.Format("%.1f", double(volts));
            out << label << unsigned(i) << ": " << value << " V" << std::endl;
        }
    }
    out << std::endl;
    VELK_RETURN(true);
}

void CDBH_IDB_Obj::SaveBatteryBackupTimeTest(const DBH_ReportContext& report, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveBatteryBackupTimeTest()");
    const int bfus = ExpectedAndPreparedCount(ftBFU);
    const int bdms = bfus < 0 ? -1 : ExpectedAndPreparedCount(ftBDM);
    const int batteries = bdms < 0 ? -1 : ExpectedAndPreparedCount(ftBATTERY);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if ((bfus <= 0 && bdms <= 0) || batteries <= 0)
        VELK_RETURN();
    int cabinets = report.voltageListCount >= 0 ? report.voltageListCount
                   : report.cabinetCount > 0    ? report.cabinetCount
                                                : report.cabinetSubCount;
    BatteryBackupTimeTestParameters test;
    GetBatteryBackupTimeTestParameters(test);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "Battery backup time test:" << std::endl;
    out << "  Battery backup time test : " << (test.testEnabled != 0 ? "Enabled" : "Disabled") << " "
        << std::endl;
    out << "  Start at                 : " << test.startDate << " " << test.startTime.Left(2) << ":"
        << test.startTime.Right(2) << std::endl;
    CString stop;
    stop.Format("%.1f", double(test.stopVoltage) / 1000);
    out << "  Stop at system voltage   : " << stop << " V" << std::endl;
    out << "  Test interval            : " << unsigned(test.intervalDays) << " days" << std::endl;
    out << std::endl;
    if (cabinets > kBackupTimeCabinets)
    {
        VELK_TRACE_MSG("More cabinets than expected backup times");
        cabinets = kBackupTimeCabinets;
    }
    for (int i = 0; i < cabinets; ++i)
    {
        CString line;
        line.Format("  Expected backup time for cabinet %d: %d hours and %d minutes", i,
                    test.expectedBackupTime[i] >> 8, test.expectedBackupTime[i] & 0xFF);
        out << line << std::endl;
    }
    out << std::endl;
    VELK_RETURN();
}

void CDBH_IDB_Obj::SaveBatteryTestParameters(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveBatteryTestParameters()");
    const int bfus = ExpectedAndPreparedCount(ftBFU);
    const int batteries = bfus < 0 ? -1 : ExpectedAndPreparedCount(ftBATTERY);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (bfus <= 0 || batteries <= 0)
        VELK_RETURN();
    BatteryTestParameters test;
    GetKolm_BatteryTestParameters(test);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "Battery test parameters:" << std::endl;
    out << "  Battery minimum backup time       : " << test.minimumBackupTime << std::endl;
    out << "  Battery minimum state of health   : " << test.minimumStateOfHealth << std::endl;
    out << "  Battery test mode                 : "
        << g_testModeConvTableObj.ID_ToText(test.testMode, CT_PLAIN_LOOKUP) << std::endl;
    out << "  Battery test day                  : " << test.testStartDay << std::endl;
    int months = test.noOfMonths;
    if (months > MAX_NO_OF_TEST_START_MONTHS_DATA)
    {
        VELK_TRACE_MSG("More test months than the month list holds");
        months = MAX_NO_OF_TEST_START_MONTHS_DATA;
    }
    CString monthText;
    int counted = 0;
    for (int m = 0; m < months; ++m)
        if (test.months[m] != 0)
        {
            monthText.AppendFormat("%d,", test.months[m]);
            ++counted;
        }
    if (!monthText.IsEmpty())
        monthText.Delete(monthText.GetLength() - 1);
    out << "  Number of test month              : " << counted << std::endl;
    out << "  Battery test month                : " << monthText << std::endl;
    CString time;
    time.Format("  Battery test time                 : %d:%d", (test.testStartTime >> 8) & 0xFF,
                test.testStartTime & 0xFF);
    out << time << std::endl << std::endl;
    VELK_RETURN();
}

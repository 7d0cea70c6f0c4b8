// Station codes against the numbers the station and the IDB give them: a name bound to the wrong
// number would send one unit's request to another.
#include "general/kolm_types.h"

#include <gtest/gtest.h>

namespace
{

TEST(KolmTypes, FuncTypeCodes)
{
    const struct
    {
        FuncType name;
        int code;
    } rows[] = {
        {ftDX, 0},
        {ftTRX, 1},
        {ftECU, 2},
        {ftCABINET, 7},
        {ftBATTERY, 13},
        {ftCableset, 17},
        {ftALNA_A, 20},
        {ftALNA_B, 21},
        {ftANTENNA, 47},
        {ftCXU, 79},
        {ftRXD, 98},
        {ftTMA_CM, 99},
        {ftHCOMB, 100},
        {ftCABINET_SUB, 102},
        {ftSplitter, 118},
        {ftMCPA, 123},
        {ftSCU, 142},
        {ftPDU, 144},
        {ftRUS, 151},
        {ftREC, 152},
        {ftMCTR, 153},
        {ftREG, 158},
        {ftNoUnit, 163},
        {ftRRU_RRU_RXA, 5001},
        {ftPseudoUnit, 5004},
        {ftLogicalAntenna, 10000},
        {ftLogicalQIM, 10019},
    };
    for (const auto& row : rows)
        EXPECT_EQ(static_cast<int>(row.name), row.code);
}

TEST(KolmTypes, CapabilityCodes)
{
    const struct
    {
        Kolm_CapabilitieType name;
        int code;
    } rows[] = {
        {kcResetAfterInstall, 0},   {kcFaultNamesXFR, 9},
        {kcUnitNamesXFR, 10},       {kcCompressedIDB_Transfer, 26},
        {kcShortMonitorNames, 30},  {kcNodeControl, 50},
        {kcAlarmInlets, 53},        {kcClimateControlMode, 54},
        {kcHubPosition, 59},        {kcBatteryVariants, 62},
        {kcExtendedAlarmPorts, 64}, {kcTerminalPassword, 66},
        {kcProductName, 70},        {kcMarketName, 73},
    };
    for (const auto& row : rows)
        EXPECT_EQ(static_cast<int>(row.name), row.code);
}

} // namespace

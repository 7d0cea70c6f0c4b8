// The shared constants, every one against the text the settings files, the progress reports and the
// hub-position dialog hold: a reader and a writer that drifted apart would lose the setting.
#include "general/shared_constants.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace
{

namespace c = velk::constants;

TEST(SharedConstants, NamedTexts)
{
    const struct
    {
        const char* constant;
        const char* text;
    } rows[] = {
        {c::kVelkWindowsKey, "SOFTWARE\\Halvex AB\\Velk Windows"},
        {c::kVelkTracesKey, "SOFTWARE\\Halvex AB\\Velk Traces"},
        {c::kPcmKey, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\PCM"},
        {c::kSerialKey, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial"},
        {c::kTcpIpKey, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\TCPIP"},
        {c::kVelkMaximized, "Velk Maximized"},
        {c::kVelkWidth, "Velk Width"},
        {c::kVelkHeight, "Velk Height"},
        {c::kViewWindowWidth, "View Window Width"},
        {c::kObjectTreeWidth, "Object Tree Width"},
        {c::kTracesEnabled, "Traces enabled"},
        {c::kVelkTracesEnabled, "Velk Traces enabled"},
        {c::kTracesType, "Traces type"},
        {c::kPcmActive, "Active"},
        {c::kComPort, "COM Port"},
        {c::kIncreasedTransmissionSpeed, "Increased transmission speed"},
        {c::kTrafficCount, "Traffic Count"},
        {c::kFileKey, "File"},
        {c::kConfigKey, "Config"},
        {c::kExpertConfigKey, "Expert Config"},
        {c::kFieldTechDirectory, "Field Tech Directory"},
        {c::kConnectionParameterPath, "Connection Parameter Path"},
        {c::kProductionMode, "Production Mode"},
        {c::kFlashCardDrive, "Flash Card Drive"},
        {c::kLastSelectedDirectory, "Last selected directory"},
        {c::kDefaultTrxPowerLevel, "Default TRX Power Level"},
        {c::kReadingIdb, "Reading IDB..."},
        {c::kReceivingIdbData, "Receiving IDB Data..."},
        {c::kInstallingIdb, "Installing IDB..."},
        {c::kSendingIdbData, "Sending IDB Data..."},
        {c::kResettingAndReconnecting, "Resetting & reconnecting..."},
        {c::kOpeningIdb, "Opening IDB..."},
        {c::kSavingIdb, "Saving IDB..."},
        {c::kSavingSiteSpecificData, "Saving site specific data..."},
        {c::kFaultRecordMarker, "O4"},
        {c::kWizardNameMarker, "<WizardName>"},
        {c::kFileNameMarker, "<FileName>"},
        {c::kDescriptionMarker, "<Description>"},
        {c::kNoWizardsInstalled, "No wizards installed."},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(row.constant, row.text);
}

TEST(SharedConstants, CreateIdbValueNamesInTheirOrder)
{
    const std::vector<std::string> expected = {"Antenna System Device",
                                               "Cabinet",
                                               "Cable Length",
                                               "Cascading",
                                               "CDU Type",
                                               "Climate System",
                                               "Cross Cable",
                                               "DBB",
                                               "Duplexer",
                                               "Frequency",
                                               "Master cabinet type",
                                               "MCTR num TRX",
                                               "MCTR power",
                                               "MCTR system",
                                               "MCTR TRX",
                                               "Mixed mode",
                                               "Mixed mode in MCTR A",
                                               "Mixed mode in MCTR B",
                                               "Mixed mode in MCTR C",
                                               "Mixed mode in MCTR D",
                                               "No of antenna sectors",
                                               "No of antenna systems",
                                               "No of antennas",
                                               "No of cabinets",
                                               "No of MCTR",
                                               "num of TX in RE",
                                               "num TRX in MCTR A",
                                               "num TRX in MCTR B",
                                               "num TRX in MCTR C",
                                               "num TRX in MCTR D",
                                               "num TRX in RE",
                                               "Parent ID",
                                               "PDUWithECM",
                                               "Power System",
                                               "Radio Unit Type",
                                               "RBB CPRI",
                                               "RBB RX",
                                               "RBB TX",
                                               "RBB variation",
                                               "RE port",
                                               "RE Type",
                                               "Re Instance ID",
                                               "Ring",
                                               "RUS Antenna System Voltage",
                                               "RX Antenna Sharing",
                                               "RX Diversity",
                                               "SCC",
                                               "SCC Info",
                                               "Shared RUS Type",
                                               "Splitter",
                                               "Qorv type",
                                               "Term RE",
                                               "TMA",
                                               "TRX",
                                               "TX Combining",
                                               "Transmission type"};
    ASSERT_EQ(expected.size(), 56u);
    const std::vector<std::string> names(std::begin(c::kCreateIdbValueNames),
                                         std::end(c::kCreateIdbValueNames));
    EXPECT_EQ(names, expected);
}

TEST(SharedConstants, HubPositionsAndTheirNumbers)
{
    const struct
    {
        const char* name;
        int number;
        int code;
    } expected[] = {
        {"A1", 0, 252},    {"A2", 1, 250},    {"A3", 2, 248},    {"A4", 3, 246},    {"A5", 4, 244},
        {"A6", 5, 242},    {"A7", 6, 240},    {"A8", 7, 0},      {"B1", 8, 251},    {"B2", 9, 249},
        {"B3", 10, 247},   {"B4", 11, 245},   {"B5", 12, 243},   {"B6", 13, 225},   {"B7", 14, 239},
        {"B8", 15, 0},     {"Ain", 16, 254},  {"Bin", 17, 253},  {"EC A", 18, 252}, {"EC B", 19, 250},
        {"EC C", 20, 240}, {"EC D", 21, 244}, {"EC E", 22, 248}, {"EC X", 23, 252}, {"EC Y", 24, 250},
        {"EC Z", 25, 240}, {"N/A", 99, 0},
    };
    ASSERT_EQ(std::size(c::kHubPositions), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_STREQ(c::kHubPositions[i].name, expected[i].name) << i;
        EXPECT_EQ(c::kHubPositions[i].number, expected[i].number) << expected[i].name;
        EXPECT_EQ(c::kHubPositions[i].code, expected[i].code) << expected[i].name;
    }
    ASSERT_EQ(std::size(c::kHubNumbers), 8u);
    for (int n = 0; n < 8; ++n)
    {
        EXPECT_EQ(c::kHubNumbers[n].number, n);
        EXPECT_EQ(std::string(c::kHubNumbers[n].text), std::to_string(n));
    }
}

} // namespace

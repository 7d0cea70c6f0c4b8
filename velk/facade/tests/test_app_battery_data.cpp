// Battery data from the station through the facade: the identifiers each member asks the station
// simulator for over TCP/IP, and the in-service dates read and written.
#include "station_fixture.h"

namespace
{

using facade_test::StationAppTest;
using Bytes = idb_builder::Bytes;

struct BatteryImages : IdbTest
{
    using IdbTest::DependencyWays;
    using IdbTest::SetType;
    using IdbTest::WithUnitElements;
};

constexpr FuncType kBattery = static_cast<FuncType>(13);

// "EE0026" as the station library sends it.
std::array<std::uint8_t, 4> Id(int number)
{
    return {'E', 'E', static_cast<std::uint8_t>(number / 100 / 10 * 16 + number / 100 % 10),
            static_cast<std::uint8_t>(number % 100 / 10 * 16 + number % 10)};
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

class BatteryDataTest : public StationAppTest
{
protected:
    // The station holds an IDB of the model whose energy control unit 0 has battery 0 on way 10; the
    // terminal has read it.
    void ConnectTo(const char* cabinetModel, std::vector<std::uint8_t> capabilities)
    {
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, ftDX, 0},
                         {dbh_MainFunction, 2, ftECU, 0},
                         {dbh_SubFunction, 1, ftCABINET_SUB, 0},
                         {dbh_PassiveFunction, 1, kBattery, 0}};
        const Bytes withWays =
            BatteryImages::WithUnitElements(request, {BatteryImages::DependencyWays(1, {}),
                                                      BatteryImages::DependencyWays(2, {{10, {{'P', 1}}}})});
        CDBH_IDB_Obj held;
        ASSERT_EQ(facade_test::IdbImages::Load(held, withWays), oms_kolm_result_ok);
        BatteryImages::SetType(held, dbh_SubFunction, 1, cabinetModel);
        NewApp();
        model.SetCapabilities(std::move(capabilities));
        model.SetImage(facade_test::IdbImages::ImageOf(held));
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(app->ConnectKolm(&record, outcome, 0), srOK);
        ASSERT_EQ(app->ReadIDB(), srOK);
        ASSERT_EQ(app->GetVelk_State(), facade_test::kConnected);
        asked = model.Requests().size();
    }

    // The identifiers the station was asked for since the last look, as numbers.
    std::vector<int> Asked()
    {
        std::vector<int> numbers;
        const std::vector<Bytes> requests = model.Requests();
        for (std::size_t r = asked; r < requests.size(); ++r)
        {
            const Bytes& request = requests[r];
            if (request.size() < 2 || request[0] != 63)
                continue;
            for (std::size_t i = 0; i < request[1] && 2 + 6 * (i + 1) <= request.size(); ++i)
            {
                const std::uint8_t* at = request.data() + 2 + 6 * i;
                EXPECT_EQ(at[0], ftECU);
                numbers.push_back((at[4] >> 4) * 1000 + (at[4] & 15) * 100 + (at[5] >> 4) * 10 +
                                  (at[5] & 15));
            }
        }
        asked = requests.size();
        return numbers;
    }

    void GiveDate(int number, const Bytes& value)
    {
        station_sim::StationData data = model.Data();
        station_sim::DynamicParameter parameter;
        parameter.funcType = ftECU;
        parameter.id = Id(number);
        parameter.data = value;
        data.parameters = {parameter};
        model.SetData(data);
    }

    std::size_t asked = 0;
};

TEST_F(BatteryDataTest, BatteryLogAsksTheIdentifiersOfTheSeriesAndCapabilities)
{
    std::vector<int> newer36 = Range(26, 41);
    for (int n : Range(43, 52))
        newer36.push_back(n);
    for (int n : Range(56, 65))
        newer36.push_back(n);
    std::vector<int> newer18 = Range(26, 41);
    newer18.push_back(66);
    newer18.push_back(67);
    struct Case
    {
        const char* model;
        std::vector<std::uint8_t> capabilities;
        std::vector<int> asked;
    } const cases[] = {
        {"Kolm Jiru", {62, 65}, newer36},
        {"Kolm Jiru", {}, Range(26, 41)},
        {"Kolm Jiru", {72}, newer18},
        {"Kolm_Bira", {62, 65, 72}, Range(29, 39)},
    };
    for (const Case& c : cases)
    {
        ConnectTo(c.model, c.capabilities);
        SpecificDynamic_EC_Parameters answer;
        EXPECT_EQ(app->GetBatteryLog(0, answer), srOK) << c.model;
        EXPECT_EQ(Asked(), c.asked) << c.model << " " << c.capabilities.size();
    }
    // No energy control unit serves battery 1: the station is not asked.
    SpecificDynamic_EC_Parameters answer;
    EXPECT_EQ(app->GetBatteryLog(1, answer), srUndefined);
    EXPECT_TRUE(Asked().empty());

    EXPECT_EQ(app->GetBatteryBackupTimeTestResult(0, answer), srOK);
    EXPECT_EQ(Asked(), Range(26, 28));
    EXPECT_EQ(app->GetBatteryTestResult("EE0044", 0, answer), srOK);
    EXPECT_EQ(Asked(), std::vector<int>{44});
}

TEST_F(BatteryDataTest, InServiceDates)
{
    ConnectTo("Kolm Jiru", {});
    GiveDate(39, {0x0B, 0x03, 0x1F});
    BYTE year = 0, month = 0, day = 0;
    EXPECT_EQ(app->GetInServiceDate(0, year, month, day), srOK);
    EXPECT_EQ(year, 11);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 31);

    // Two bytes are no date.
    GiveDate(39, {0x0C, 0x04});
    EXPECT_EQ(app->GetInServiceDate(0, year, month, day), srUndefined);
    EXPECT_EQ(year, 11);
    EXPECT_EQ(app->GetInServiceDate(1, year, month, day), srUndefined); // no energy control unit

    GiveDate(41, {0x0D, 0x05, 0x06});
    EXPECT_EQ(app->GetInServiceDateKolmMevu(year, month, day), srOK);
    EXPECT_EQ(day, 6);

    // One item of three bytes.
    EXPECT_EQ(app->SetInServiceDate(0, 14, 7, 9), srOK);
    const std::vector<station_sim::DynamicParameter> written = model.Data().parameters;
    const auto date = std::find_if(written.begin(), written.end(),
                                   [](const station_sim::DynamicParameter& p) { return p.id == Id(39); });
    ASSERT_NE(date, written.end());
    EXPECT_EQ(date->data, (Bytes{14, 7, 9}));
    EXPECT_EQ(app->SetInServiceDate(1, 14, 7, 9), srError);
}

TEST_F(BatteryDataTest, NewerSeriesDateOnlyWhileConnected)
{
    OpenLocal(facade_test::Idb::e1);
    BYTE year = 1, month = 2, day = 3;
    EXPECT_EQ(app->GetInServiceDateKolmMevu(year, month, day), srUndefined);
    EXPECT_EQ(year, 1);
}

} // namespace

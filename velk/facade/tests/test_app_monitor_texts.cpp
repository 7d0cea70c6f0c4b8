// The monitor-report text table filled over the real TCP/IP link from the station simulator's fault
// and unit names: every class but 6 and 7, each fault map, the unit names as map 5; the first
// refused call stores its list as "Unknown" and ends the filling.
#include "station_fixture.h"

#include "common/common.h"

#include <string>

namespace
{

using facade_test::Idb;
using facade_test::StationAppTest;

std::string Cell(int moType, int mapType, int fault)
{
    return CTableOfMonitorRptInTxt::Get()
        ->TranslateHexToTxt(MO_Type(moType), FaultMapType(mapType), BYTE(fault))
        .GetString();
}

TEST_F(StationAppTest, MonitorTextsComeFromTheStationsNames)
{
    station_sim::StationData data = model.Data();
    data.faultNames = {"Power fault", "Fan fault"};
    data.unitNames = {"DXU", "TRU"};
    model.SetData(data);
    Connect(Idb::e1, facade_test::kConnectedNoIdb);
    const std::string before = Cell(6, 0, 0);
    ASSERT_EQ(app->GetMonitorRptTranslationTable(), srOK);
    EXPECT_TRUE(facade::NoErrorPending());
    for (int moType : {0, 1, 2, 3, 4, 5, 8, 9})
        for (int mapType = 0; mapType < 5; ++mapType)
        {
            EXPECT_EQ(Cell(moType, mapType, 0), "Power fault") << moType << "/" << mapType;
            EXPECT_EQ(Cell(moType, mapType, 1), "Fan fault") << moType << "/" << mapType;
        }
    for (int moType : {0, 1})
        EXPECT_EQ(Cell(moType, 5, 1), "TRU") << moType;
    // Classes 6 and 7 are never asked; nor are the unit names of the other classes.
    for (int mapType = 0; mapType < 5; ++mapType)
    {
        EXPECT_EQ(Cell(6, mapType, 0), before);
        EXPECT_EQ(Cell(7, mapType, 0), before);
    }
    EXPECT_EQ(Cell(2, 5, 1), before);
}

TEST_F(StationAppTest, MonitorTextsStopAtTheFirstRefusal)
{
    Connect(Idb::e1, facade_test::kConnectedNoIdb);
    const std::string before = Cell(0, 1, 0);
    model.AddFault({station_sim::FaultKind::rejection, 43, 0, -1});
    EXPECT_EQ(app->GetMonitorRptTranslationTable(), srError);
    // After the refused first list nothing more was asked.
    EXPECT_EQ(Cell(0, 1, 0), before);
    EXPECT_EQ(Cell(0, 5, 0), before);
    ClearErrorStatus();
}

TEST_F(StationAppTest, ACancelledFillingAnswersCancel)
{
    Connect(Idb::e1, facade_test::kConnectedNoIdb);
    // The user cancelled while the first list was asked.
    Kolm_SetCancelStatus(1);
    EXPECT_EQ(app->GetMonitorRptTranslationTable(), srCancel);
    Kolm_SetCancelStatus(0);
    ClearErrorStatus();
    TakeQuit();
}

} // namespace

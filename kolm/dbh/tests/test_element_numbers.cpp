#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/dbh/elements/elements_common.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

TEST(ElementNumbers, EveryRowNamesAClassOfTheSchemaAndNoNumberRepeats)
{
    std::set<int> ids;
    std::set<int> stationNumbers;
    for (const DBH_ElementNumber& row : DBH_ElementNumbers())
    {
        bool known = false;
        for (const DBH_StationElementInfo& info : DBH_StationElements())
            known = known || std::strcmp(info.className, row.className) == 0;
        EXPECT_TRUE(known) << row.className;
        EXPECT_TRUE(ids.insert(row.elementId).second) << row.className;
        if (row.stationElementNumber != DBH_NO_STATION_ELEMENT_NUMBER)
        {
            EXPECT_TRUE(stationNumbers.insert(row.stationElementNumber).second) << row.className;
            EXPECT_NE(row.sentBy, nullptr) << row.className;
        }
        else
            EXPECT_EQ(row.sentBy, nullptr) << row.className;
    }
    EXPECT_EQ(DBH_ElementNumbers().size(), 17u);
}

TEST(ElementNumbers, LooksUpByClassName)
{
    struct Case
    {
        const char* className;
        int elementId;
        int stationNumber;
        const char* sentBy;
    } cases[] = {
        {"CDBH_Kolm_SystemVoltage_Obj", 61, 12, "Kolm_SetSystemVoltage"},
        {"CDBH_Kolm_BatteryTestParameters_Obj", 124, 35, "WirteElement_BatteryTestParameters"},
        {"CDBH_Kolm_BatteryParameters_52_0_Obj", 147, 44, "WriteElement_BattertParameters52"},
        {"CDBH_Kolm_ClimateControl_9_0_Obj", 49, DBH_NO_STATION_ELEMENT_NUMBER, nullptr},
        {"CDBH_Kolm_ClimateRegulationSystem_Obj", 141, 41, "Kolm_SetKolm_ClimateRegulationSystem"},
        {"CDBH_Kolm_CabinetParametersProfiles2_Obj", 115, DBH_NO_STATION_ELEMENT_NUMBER, nullptr},
    };
    for (const Case& c : cases)
    {
        const DBH_ElementNumber* row = DBH_FindElementNumber(c.className);
        ASSERT_NE(row, nullptr) << c.className;
        EXPECT_EQ(row->elementId, c.elementId) << c.className;
        EXPECT_EQ(row->stationElementNumber, c.stationNumber) << c.className;
        if (c.sentBy)
            EXPECT_STREQ(row->sentBy, c.sentBy) << c.className;
        else
            EXPECT_EQ(row->sentBy, nullptr) << c.className;
    }
    EXPECT_EQ(DBH_FindElementNumber("CDBH_Kolm_IDB_Id_Obj"), nullptr);
    EXPECT_EQ(DBH_FindElementNumber(nullptr), nullptr);
}

// The table of element numbers: every row's class is a class of the schema, no number stands in two
// rows, and a row carries an element number exactly when an operation sends it. That each export sends
// its row's number is the station library's test (test_element_numbers_sent.cpp).
#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/dbh/elements/elements_common.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

TEST(ElementNumbers, EveryRowNamesAClassOfTheSchemaAndNoNumberRepeats)
{
    std::set<int> ids;
    std::set<int> stationNumbers;
    std::set<std::string> senders;
    for (const DBH_ElementNumber& row : DBH_ElementNumbers())
    {
        const std::string name = row.className ? row.className : row.sentBy ? row.sentBy : "(empty row)";
        SCOPED_TRACE(name);
        if (row.className != nullptr)
        {
            bool known = false;
            for (const DBH_StationElementInfo& info : DBH_StationElements())
                known = known || std::strcmp(info.className, row.className) == 0;
            EXPECT_TRUE(known);
            EXPECT_EQ(DBH_FindElementNumber(row.className)->className, row.className);
        }
        if (row.elementId != DBH_NO_ELEMENT_ID)
        {
            EXPECT_NE(row.className, nullptr);
            EXPECT_TRUE(ids.insert(row.elementId).second);
        }
        EXPECT_EQ(row.stationElementNumber != DBH_NO_STATION_ELEMENT_NUMBER, row.sentBy != nullptr);
        if (row.sentBy != nullptr)
        {
            EXPECT_TRUE(stationNumbers.insert(row.stationElementNumber).second);
            EXPECT_GE(row.stationElementNumber, 0);
            EXPECT_LE(row.stationElementNumber, 255);
            EXPECT_TRUE(senders.insert(row.sentBy).second);
        }
        EXPECT_TRUE(row.className != nullptr || row.sentBy != nullptr);
    }
    EXPECT_EQ(DBH_FindElementNumber("CDBH_Kolm_IDB_Id_Obj"), nullptr);
    EXPECT_EQ(DBH_FindElementNumber(nullptr), nullptr);
}

// The bounded reader of a station's energy-control parameters: each item's own bytes, an unknown item
// stepped over whole, and a record cut anywhere ending the read without a byte read past its arrays.
#include "velk/facade/ec_parameter_reader.h"

#include "tools/station_sim/station_replies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using facade::CEC_ParameterReader;
using facade::EC_ParameterItem;

using station_sim::DynamicParameter;

SpecificDynamic_EC_Parameters Record(const std::vector<DynamicParameter>& items)
{
    return station_sim::RecordOf(items);
}

// Each item read, as "unit/instance id:value bytes".
std::string ReadAll(const SpecificDynamic_EC_Parameters& record, bool& incomplete)
{
    CEC_ParameterReader reader(record);
    EC_ParameterItem item;
    std::string read;
    while (reader.Next(item))
    {
        read += std::to_string(item.unitType) + "/" + std::to_string(item.instance) + " " +
                item.id.GetString() + ":";
        for (BYTE b : item.value)
            read += std::to_string(b) + ",";
        read += " ";
    }
    incomplete = reader.Incomplete();
    return read;
}

const std::vector<DynamicParameter> kItems = {
    {2, 1, {'E', 'E', 0x00, 0x28}, {0}},
    {2, 1, {'X', 'Y', 0x12, 0x34}, {9, 9, 9, 9}}, // unknown to every caller: stepped over whole
    {2, 1, {'E', 'E', 0x00, 0x26}, {17, 2, 30}},
    {2, 1, {'E', 'E', 0x00, 0x27}, {2, 41}},
};

TEST(EC_ParameterReader, ReadsEachItemByItsOwnLength)
{
    bool incomplete = true;
    EXPECT_EQ(ReadAll(Record(kItems), incomplete),
              "2/1 EE0028:0, 2/1 XY1234:9,9,9,9, 2/1 EE0026:17,2,30, 2/1 EE0027:2,41, ");
    EXPECT_FALSE(incomplete);

    // Fewer items than the arrays hold: only the count is read.
    SpecificDynamic_EC_Parameters fewer = Record(kItems);
    fewer.count = 1;
    EXPECT_EQ(ReadAll(fewer, incomplete), "2/1 EE0028:0, ");
    EXPECT_FALSE(incomplete);

    // A half-byte above 9 gives the first character of its number.
    const BYTE packed[4] = {'E', 'E', 0xA0, 0x0F};
    EXPECT_EQ(std::string(CEC_ParameterReader::IdText(packed).GetString()), "EE1001");
}

TEST(EC_ParameterReader, ACutRecordEndsTheReadWhereItsArraysEnd)
{
    const SpecificDynamic_EC_Parameters whole = Record(kItems);
    bool incomplete = false;
    // Every length of the value bytes short of the whole: the items whose bytes all came, then the end.
    for (INT_PTR size = 0; size < whole.data.GetSize(); ++size)
    {
        SCOPED_TRACE(size);
        SpecificDynamic_EC_Parameters cut = whole;
        cut.data.SetSize(size);
        const std::string read = ReadAll(cut, incomplete);
        EXPECT_TRUE(incomplete);
        const std::string full = ReadAll(whole, incomplete);
        EXPECT_EQ(full.compare(0, read.size(), read), 0) << read;
        EXPECT_LT(read.size(), full.size());
    }
    // Each descriptive array one short.
    struct Cut
    {
        const char* what;
        void (*cut)(SpecificDynamic_EC_Parameters&);
        long read; // items read before the end
    };
    const Cut cuts[] = {
        {"unit types", [](SpecificDynamic_EC_Parameters& r) { r.unitTypes.SetSize(3); }, 3},
        {"instances", [](SpecificDynamic_EC_Parameters& r) { r.instances.SetSize(3); }, 3},
        {"ids", [](SpecificDynamic_EC_Parameters& r) { r.parameterIds.SetSize(15); }, 3},
        {"lengths", [](SpecificDynamic_EC_Parameters& r) { r.dataLengths.SetSize(3); }, 3},
        {"a count past the items", [](SpecificDynamic_EC_Parameters& r) { r.count = 5; }, 4},
    };
    for (const Cut& cut : cuts)
    {
        SCOPED_TRACE(cut.what);
        SpecificDynamic_EC_Parameters record = Record(kItems);
        cut.cut(record);
        const std::string read = ReadAll(record, incomplete);
        EXPECT_TRUE(incomplete);
        EXPECT_EQ(std::count(read.begin(), read.end(), ':'), cut.read) << read;
    }
}

TEST(EC_ParameterReader, ValuesAreBigEndian)
{
    const SpecificDynamic_EC_Parameters record = Record(
        {{2, 0, {'E', 'E', 0x00, 0x53}, {0x80, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFE, 0x01, 0x02}}});
    CEC_ParameterReader reader(record);
    EC_ParameterItem item;
    ASSERT_TRUE(reader.Next(item));
    EXPECT_EQ(item.Signed32(0), CEC_ParameterReader::kNotAvailable32);
    EXPECT_EQ(item.Signed32(4), -2);
    EXPECT_EQ(item.Unsigned16(8), 0x0102);
    EXPECT_TRUE(item.Holds(10));
    EXPECT_FALSE(item.Holds(11));
    EXPECT_FALSE(reader.Next(item));
    EXPECT_FALSE(reader.Incomplete());
}

} // namespace

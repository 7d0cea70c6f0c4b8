// The configuration record's overlaid fields: the antenna text over values 16 to 19 and the revision
// letter in the lowest byte of value 1, read and written without touching their neighbours.
#include "pomu/pomu.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

TEST(ConfigDefineCodes, AntennaTextLiesOverValues16To19)
{
    ConfigDefineCodes q;
    ResetConfigDefineCodes(q);
    EXPECT_TRUE(SetAntennaText(q, "3x2"));
    EXPECT_EQ(GetAntennaText(q), "3x2");
    EXPECT_EQ(q.values[16], '3' | 'x' << 8 | '2' << 16);
    EXPECT_EQ(q.values[17], 0);
    EXPECT_EQ(q.values[15], -1);
    EXPECT_EQ(q.values[20], -1);

    // Fifteen characters fit with their NUL; a longer text keeps its first fifteen.
    EXPECT_TRUE(SetAntennaText(q, "123456789012345"));
    EXPECT_EQ(GetAntennaText(q), "123456789012345");
    EXPECT_FALSE(SetAntennaText(q, "1234567890123456789"));
    EXPECT_EQ(GetAntennaText(q), "123456789012345");
    EXPECT_EQ(q.values[20], -1);

    // Sixteen bytes without a NUL, as a damaged record may hold, read as sixteen characters.
    std::memset(&q.values[16], 'a', 16);
    EXPECT_EQ(GetAntennaText(q), std::string(16, 'a'));
    EXPECT_TRUE(SetAntennaText(q, nullptr));
    EXPECT_EQ(GetAntennaText(q), "");
}

TEST(ConfigDefineCodes, RevisionLetterIsTheLowestByteOfValue1)
{
    ConfigDefineCodes q;
    ResetConfigDefineCodes(q);
    q.values[1] = 0x12345645;
    EXPECT_EQ(GetRevisionLetter(q), 'E');
    SetRevisionLetter(q, 'J');
    EXPECT_EQ(q.values[1], 0x1234564A);
    EXPECT_EQ(q.values[0], -1);
    EXPECT_EQ(q.values[2], -1);
}

} // namespace

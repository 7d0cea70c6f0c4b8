// The accessors through which the in-memory IDB copies three antenna elements into the station
// interface's records and back, and the rule that a setter never writes past the element's bytes.
#include "kolm/dbh/elements/elements_antenna.h"

#include "element_test_support.h"

#include <algorithm>
#include <cstring>

namespace
{

class AccessorTest : public ElementTest
{
protected:
    // Binds element to a copy of record kept by the fixture.
    template <class T> void Bind(T& element, const Bytes& record)
    {
        m_image = record;
        CDBH_Cursor cursor{m_image.data(), m_image.data() + m_image.size()};
        ASSERT_TRUE(element.Assign(&cursor, oms_kolm_struct_rev_55_0, false));
    }
};

TEST_F(AccessorTest, AntennaSystemTypesFillAllTwelveTrxs)
{
    CDBH_Kolm_AntennaSystemType_17_0_Obj element(&m_idb);
    Bind(element, Record(16));
    AntennaSystemType17_0Data in;
    in.numberOfEntries = 0x103; // only the low byte is stored
    for (DWORD v : {4u, 5u, 0x106u})
        in.systemType.Add(v);
    EXPECT_TRUE(element.SetAntennaSystemType_17_0(in));
    EXPECT_EQ(m_image[3], 3);
    EXPECT_EQ(Bytes(m_image.begin() + 4, m_image.end()),
              (Bytes{4, 5, 6, 255, 255, 255, 255, 255, 255, 255, 255, 255}));

    AntennaSystemType17_0Data out;
    out.systemType.Add(99);
    EXPECT_TRUE(element.GetAntennaSystemType_17_0(out));
    EXPECT_EQ(out.numberOfEntries, 3u);
    ASSERT_EQ(out.systemType.GetSize(), 12);
    EXPECT_EQ(out.systemType.GetAt(2), 6u);
    EXPECT_EQ(out.systemType.GetAt(11), 255u);

    // The text always has the twelve lines, also with no entries.
    m_image[3] = 0;
    FilehObj* file = OpenWrite();
    BYTE* base = nullptr;
    ASSERT_TRUE(element.Save(file, &base, oms_kolm_struct_rev_55_0));
    const std::string text = CloseWritten(file);
    EXPECT_NE(text.find("255         // System type TRX 11\r\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5 + 13);
}

TEST_F(AccessorTest, FourWayDiversityIsAnUpperCaseY)
{
    CDBH_Kolm_4WRD_Obj element(&m_idb);
    Bytes record = Record(15);
    memcpy(record.data() + 3, "YyNY NYYYYYN", 12);
    Bind(element, record);
    TRX_4WRD flags;
    element.Get4WRD(flags);
    const bool expected[12] = {true, false, false, true, false, false, true, true, true, true, true, false};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(flags.trx[i / 6][i % 6], expected[i]) << i;

    flags.trx[0][1] = true;
    flags.trx[1][5] = true;
    EXPECT_TRUE(element.Set4WRD(flags));
    EXPECT_EQ(std::string(m_image.begin() + 3, m_image.end()), "YYNYNNYYYYYY");
}

TEST_F(AccessorTest, RxMappingsAreStoredInUpperCaseForAllTwelveTrxs)
{
    CDBH_Kolm_RX_AntennaWayMappings_Obj element(&m_idb);
    Bytes record = Record(28);
    record[3] = 3;
    memcpy(record.data() + 4, "ABCDEFGHIJKLMNOPQRSTUVWX", 24);
    Bind(element, record);
    RX_AntennaWayMappings out;
    element.GetRX_AntennaWayMappings(out);
    EXPECT_EQ(std::string(&out.mapping[0][0], 24), "ABCDEF------------------");

    RX_AntennaWayMappings in;
    const char* entries[12] = {"ab", "--", "c-", "Zz", "-d", "12", "ab", "--", "c-", "Zz", "-d", "12"};
    for (int i = 0; i < 12; ++i)
        memcpy(in.mapping[i], entries[i], 2);
    element.SetRX_AntennaWayMappings(in);
    EXPECT_EQ(m_image[3], 12);
    element.GetRX_AntennaWayMappings(out);
    EXPECT_EQ(std::string(&out.mapping[0][0], 24), "AB--C-ZZ-D12AB--C-ZZ-D12");
}

// A record bound by a shorter Element Length than its layout: the setters leave it unchanged and
// answer false, the getters read the missing bytes as zero, and saving writes them as zero.
TEST_F(AccessorTest, SettersNeverWritePastTheBoundBytes)
{
    Bytes shortType{77, 0, 5, 2, 1, 2, 3, 4, 0xEE, 0xEE};
    CDBH_Kolm_AntennaSystemType_17_0_Obj types(&m_idb);
    Bind(types, shortType);
    AntennaSystemType17_0Data data;
    data.numberOfEntries = 12;
    EXPECT_FALSE(types.SetAntennaSystemType_17_0(data));
    EXPECT_EQ(m_image, shortType);
    EXPECT_TRUE(types.GetAntennaSystemType_17_0(data));
    EXPECT_EQ(data.systemType.GetAt(3), 4u);
    EXPECT_EQ(data.systemType.GetAt(4), 0u);

    FilehObj* file = OpenWrite();
    BYTE* base = nullptr;
    ASSERT_TRUE(types.Save(file, &base, oms_kolm_struct_rev_55_0));
    const std::string text = CloseWritten(file);
    EXPECT_NE(text.find("4           // System type TRX 3\r\n0           // System type TRX 4\r\n"),
              std::string::npos);

    Bytes short4wrd{77, 0, 2, 'Y', 'Y', 0xEE};
    CDBH_Kolm_4WRD_Obj wrd(&m_idb);
    Bind(wrd, short4wrd);
    EXPECT_FALSE(wrd.Set4WRD(TRX_4WRD{}));
    EXPECT_EQ(m_image, short4wrd);

    Bytes shortRx{77, 0, 3, 1, 'a', 'b', 0xEE};
    CDBH_Kolm_RX_AntennaWayMappings_Obj rx(&m_idb);
    Bind(rx, shortRx);
    EXPECT_FALSE(rx.SetRX_AntennaWayMappings(RX_AntennaWayMappings{}));
    EXPECT_EQ(m_image, shortRx);
}

} // namespace

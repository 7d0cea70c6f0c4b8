// Every element class of the unit function DBs against its golden text: an image record saved as text
// gives the golden lines, and the golden text read back gives the same record, byte for byte.
#include "unit_record_images.h"

#include <cstdlib>
#include <fstream>
#include <functional>

namespace
{

using namespace unit_images;

class UnitGoldenTest : public UnitElementTest
{
};

TEST_F(UnitGoldenTest, EveryUnitElementSavesItsGoldenTextAndReadsItBackByteIdentical)
{
    // The text file's name must not hold ".db": the CPRI links keep their interface port types.
    const bool update = getenv("VELK_UPDATE_GOLDEN") != nullptr;
    const std::vector<GoldenCase> cases = Cases();
    EXPECT_EQ(cases.size(), 30u);
    for (const GoldenCase& c : cases)
    {
        SCOPED_TRACE(c.golden);
        Bytes image = c.image();
        std::unique_ptr<CDBH_IDB_Element> element(c.make(&m_idb));
        const std::string text = SaveBound(*element, image, oms_kolm_struct_rev_55_0, "out.txt");
        ASSERT_FALSE(text.empty());
        if (update)
            std::ofstream(std::string(VELK_SOURCE_DIR) + "/kolm/dbh/tests/testdata/" + c.golden,
                          std::ios::binary)
                << text;
        EXPECT_EQ(text, Golden(c.golden));
        std::unique_ptr<CDBH_IDB_Element> back(c.make(&m_idb));
        bool ok = false;
        EXPECT_EQ(ReadText(*back, Golden(c.golden), oms_kolm_struct_rev_55_0, &ok, "in.txt"), image);
        EXPECT_TRUE(ok);
        EXPECT_EQ(GetErrorStatus(), 0);
    }
}

} // namespace

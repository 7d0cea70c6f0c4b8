// Every element class of the unit function DBs against its golden text: an image record saved as text
// gives the golden lines, and the golden text read back gives the same record, byte for byte.
#include "unit_record_images.h"

#include <algorithm>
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
    const std::vector<GoldenCase> cases = Cases();
    EXPECT_EQ(cases.size(), 30u);
    for (const GoldenCase& c : cases)
    {
        SCOPED_TRACE(c.golden);
        Bytes image = c.image();
        std::unique_ptr<CDBH_IDB_Element> element(c.make(&m_idb));
        const std::string text = SaveBound(*element, image, oms_kolm_struct_rev_55_0, "out.txt");
        ASSERT_FALSE(text.empty());
        EXPECT_GOLDEN(text, c.golden);
        std::unique_ptr<CDBH_IDB_Element> back(c.make(&m_idb));
        bool ok = false;
        EXPECT_EQ(ReadText(*back, Golden(c.golden), oms_kolm_struct_rev_55_0, &ok, "in.txt"), image);
        EXPECT_TRUE(ok);
        EXPECT_EQ(GetErrorStatus(), 0);
    }
}

// The text of a record without its Element Length line.
std::string WithoutElementLength(const std::string& text)
{
    const std::string mark = "  // Element Length\r\n";
    const std::string::size_type at = text.find(mark);
    if (at == std::string::npos)
        return text;
    const std::string::size_type start = text.rfind('\n', at) + 1;
    return text.substr(0, start) + text.substr(at + mark.size());
}

// Every unit record cut short (at every length below 500 bytes, else at some): it is bound and saved
// without a read past its bytes (a buffer of exactly its size) and saves as the record padded with
// zeros to its full length, but for the Element Length line, or fails; alone only where a count or
// a length names bytes the short record does not hold.
TEST_F(UnitGoldenTest, ShortRecordsSaveAsTheirZeroPaddedRecordOrFail)
{
    for (const GoldenCase& c : Cases())
    {
        SCOPED_TRACE(c.golden);
        const Bytes full = c.image();
        const size_t size = full.size();
        std::vector<size_t> cuts;
        for (size_t cut = 0; cut <= size + 1; ++cut)
        {
            if (size < 500 || cut <= 5 || cut == size / 2 || cut + 1 >= size)
                cuts.push_back(cut);
        }
        for (size_t cut : cuts)
        {
            SCOPED_TRACE(cut);
            Bytes image(full.begin(), full.begin() + static_cast<long>(std::min(cut, size)));
            image.resize(cut, 0);
            std::unique_ptr<CDBH_IDB_Element> element(c.make(&m_idb));
            if (cut < 3)
            {
                CDBH_Cursor cursor = CursorOf(image);
                EXPECT_FALSE(element->Assign(&cursor, oms_kolm_struct_rev_55_0, false));
                ClearErrorStatus();
                continue;
            }
            SetElementLength(image, cut - 3);
            Bytes padded(image);
            padded.resize(std::max(cut, size), 0);
            SetElementLength(padded, padded.size() - 3);
            std::unique_ptr<CDBH_IDB_Element> reference(c.make(&m_idb));
            const std::string expected = SaveBound(*reference, padded, oms_kolm_struct_rev_55_0, "out.txt");
            ClearErrorStatus();
            MarkLog();
            const std::string text = SaveBound(*element, image, oms_kolm_struct_rev_55_0, "out.txt");
            if (!text.empty())
                EXPECT_EQ(WithoutElementLength(text), WithoutElementLength(expected));
            else
                EXPECT_TRUE(expected.empty() || LogHas(DBH_NO_ROOM_TEXT)) << "a short record fails alone";
            EXPECT_EQ(GetErrorStatus(), 0);
            ClearErrorStatus();
        }
    }
}

} // namespace

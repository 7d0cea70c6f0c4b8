// The unit names of the detected hardware: the rules that rewrite a station's names, the lookups of
// the shipped data file and what falls to the rules, and the radio kind of a detected list.
#include "objects_fixture.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

using objects_test::ObjectsTest;

// The rules are called on the class and rewrite the string they are given, so this table runs
// without the manager that the fixture below sets up.
TEST(KolmNameRules, StationNamesBecomeTheIdbsNames)
{
    struct Case
    {
        // Any text other than "parse" and "idb" selects FirstPartOfRadioName, so a further rule
        // needs its own branch in the loop.
        const char* rule;
        const char* before;
        // Compared exactly, blanks included: the idb rule turns "RRUS" into "RRUS " and "RRU12"
        // into "RRU ", and the trailing blank is part of the result.
        const char* after;
    } const cases[] = {
        {"parse", "DTRU1800", "DTRU"},
        {"parse", "RRUN900 B", "RRU_N B"},
        {"parse", "DRU900", "DRU"},
        {"parse", "Kolm Hodu 1800", "Kolm Hodu 1800"},
        {"parse", "CDU", "CDU"},
        {"parse", "EDRU1900 x y", "EDRU y"},
        {"idb", "DRU9P", "DRU 9"},
        {"idb", "RRUS", "RRUS "},
        {"idb", "RRU12", "RRU "},
        {"first", "RUS ka 1800", "RUS ka"},
        {"first", "DADI puA 900", "DADI puA"},
        {"first", "DADI pu 900", "DADI pu"},
        {"first", "VAV la 1800", "VAV la"},
        {"first", "DTRU 900", "DTRU 900"},
        // No blank to cut at: the whole name.
        {"first", "RUSka", "RUSka"},
        {"first", "DADI", "DADI"},
        {"first", "DADI puA", "DADI puA"},
    };
    for (const Case& c : cases)
    {
        CString name(c.before);
        const std::string rule = c.rule;
        if (rule == "parse")
            CKolm_Obj::ParseRU_Name8_0(name);
        else if (rule == "idb")
            CKolm_Obj::CovertKolmnameToIDBformat(name);
        else
            CKolm_Obj::FirstPartOfRadioName(name);
        EXPECT_STREQ(name.GetString(), c.after) << c.rule << " " << c.before;
    }
    // The second argument is both input and output: the digits attached to the name give way to a
    // blank and the band, so "DTRU1800" with "GSM 1800" becomes "DTRU 1800". A band without a
    // number is appended as it stands.
    CString band("DTRU1800");
    CKolm_Obj::FormObjectName("GSM 1800", band);
    EXPECT_STREQ(band.GetString(), "DTRU 1800");
    CString unknown("DRU900");
    CKolm_Obj::FormObjectName("Unknown", unknown);
    EXPECT_STREQ(unknown.GetString(), "DRU Unknown");
}

class KolmNamesTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        // A fatal failure leaves SetUp before the null manager is dereferenced, and the test body
        // is then skipped.
        ASSERT_NE(manager, nullptr);
        kolm = manager->GetKolmObj();
    }
    void TearDown() override
    {
        // The path is set on the class and so outlives a test; RowsComeFromTheDataFile leaves it
        // on missing.txt, which later tests must not inherit.
        CKolm_Obj::SetNamesFile(CString());
        ObjectsTest::TearDown();
    }
    CObjectManager* manager = nullptr;
    CKolm_Obj* kolm = nullptr;
};

// The shipped file beside the program: its rows map exactly; a miss falls to the containment rules.
TEST_F(KolmNamesTest, ShippedRowsMapAndMissesFallToTheRules)
{
    struct Case
    {
        const char* name;
        bool found;
        // Empty for a miss. Keys must match in case and blanks: "STRU" is found but "stru" is not,
        // nor is "DXU_zoq" with a blank after it.
        const char* mapped;
    } const cases[] = {
        {"DXU_zoq", true, "DXU"},     {"DXU-zoq", true, "DXU"}, {"STRU", true, "TRU"},
        {"x TMA_CM", true, "TMA_CM"}, {"BFU-21", true, "BFU"},  {"BSU 2", true, "Kolm Hodu"},
        {"DXU_zoq ", false, ""},      {"stru", false, ""},      {"CDU_G", false, ""},
    };
    for (const Case& c : cases)
    {
        CString mapped;
        EXPECT_EQ(kolm->GetRU_NameMapping(c.name, mapped), c.found) << c.name;
        EXPECT_STREQ(mapped.GetString(), c.mapped) << c.name;
    }
    CString product;
    EXPECT_FALSE(kolm->GetProductData("KRC 118 11/1", product));
}

TEST_F(KolmNamesTest, AnEmptyNameIsRefused)
{
    NewErrors();
    CString name;
    CKolm_Obj::CovertKolmnameToIDBformat(name);
    // The report must contain the failed condition word for word, so renaming the checked variable
    // breaks this test.
    EXPECT_NE(NewErrors().find("destStr.IsEmpty() != true"), std::string::npos);
    EXPECT_TRUE(name.IsEmpty());
}

// A file of its own: the product rows, comments, a line without its value; a missing file empties
// both maps.
TEST_F(KolmNamesTest, RowsComeFromTheDataFile)
{
    const std::string path = (folder / "names.txt").string();
    {
        std::ofstream file(path);
        file << "# comment\r\nproduct\tKRC 118 11/1\tDTRU 900\r\n\nru\tSTRU\r\nru\tCXU_x\tCXU\n";
    }
    CKolm_Obj::SetNamesFile(path.c_str());
    kolm->LoadNameMaps();
    CString value;
    EXPECT_TRUE(kolm->GetProductData("KRC 118 11/1", value));
    EXPECT_STREQ(value.GetString(), "DTRU 900");
    EXPECT_TRUE(kolm->GetRU_NameMapping("CXU_x", value));
    EXPECT_STREQ(value.GetString(), "CXU");
    // The shipped file maps STRU to TRU, so this miss shows both that the line without a value is
    // skipped and that loading replaces the earlier rows.
    EXPECT_FALSE(kolm->GetRU_NameMapping("STRU", value));

    CKolm_Obj::SetNamesFile((folder / "missing.txt").string().c_str());
    kolm->LoadNameMaps();
    EXPECT_FALSE(kolm->GetProductData("KRC 118 11/1", value));
    EXPECT_FALSE(kolm->GetRU_NameMapping("CXU_x", value));
}

TEST(KolmRadioKind, TheFirstRadioUnitDecides)
{
    auto unit = [](const char* name, WORD ruType)
    {
        auto info = std::make_unique<DetectedRU_Info>();
        info->name = name;
        info->ruType = ruType;
        return info;
    };
    struct Case
    {
        std::vector<std::pair<const char*, WORD>> units;
        // The name alone does not decide: "DUG 20" gives 1 with type 74 but 0 with type 5. Units
        // that are not radio units are passed over, as CXU is before RUS, and with RUS ahead of
        // DADI the result is 2.
        int kind;
    } const cases[] = {
        {{}, 0},
        {{{"DXU", 6}, {"BFU", 3}}, 0},
        {{{"DUG 20", 74}}, 1},
        {{{"DUG 20", 5}}, 0},
        {{{"CXU", 1}, {"RUS ka 1800", 70}}, 2},
        {{{"DADI ka 1800", 80}}, 3},
        {{{"DADI ka 1800", 80}, {"DUG", 6}}, 3},
        {{{"RUS ka", 70}, {"DADI ka", 80}}, 2},
    };
    for (const Case& c : cases)
    {
        // Owns the units while the list holds bare pointers to them, so it must live until the
        // call returns. Growing the vector moves the owners, not the units.
        std::vector<std::unique_ptr<DetectedRU_Info>> owned;
        CArray<DetectedRU_Info*> list;
        for (const auto& [name, type] : c.units)
        {
            owned.push_back(unit(name, type));
            list.Add(owned.back().get());
        }
        EXPECT_EQ(CKolm_Obj::GetDetectedRadioUnitType(list), c.kind)
            << (c.units.empty() ? "empty" : c.units.front().first);
    }
}

} // namespace

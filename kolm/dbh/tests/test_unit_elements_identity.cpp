// The identity, installation, production, name, position, type and delay elements of the unit
// function DBs: their Element-Length rules by struct revision, fixed-size binding and the three
// comparisons with their exact lines.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/unit_elements_identity.h"
#include "kolm/dbh/elements/unit_elements_position.h"

#include "general/general_log.h"

#include "test_support/idb_builder.h"
#include "unit_element_support.h"

#include <cstring>

namespace
{

class UnitIdentityTest : public UnitElementTest
{
};

TEST_F(UnitIdentityTest, OldTextsAcceptAnyElementLengthWhereTheClassSaysSo)
{
    struct Case
    {
        const char* golden;
        CDBH_IDB_Element* (*make)(CDBH_IDB_Obj*);
        const char* wrongLength;
        bool checkedBelow3_0;
    };
    const Case cases[] = {
        {"unit_fdb_revision.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FDB_RevisionObj(i); }, "13", false},
        {"unit_fd_identity.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_IdentityObj(i); }, "61", false},
        {"unit_fd_installation_state.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_InstallationStateObj(i); }, "11",
         false},
        {"unit_fd_production.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_ProductionObj(i); }, "7", false},
        {"unit_fd_physical_position.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_PhysicalPositionObj(i); }, "7", false},
        {"unit_fd_type.dbt", [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_TypeObj(i); },
         "14", false},
        {"unit_fd_prodname.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_ProdName_Obj(i); }, "21", true},
        {"unit_fd_marketname.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_MarketName_Obj(i); }, "31", true},
        {"unit_fd_delay.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_DelayValue7_0_Obj(i); }, "3", true},
        {"unit_fd_type_8_0.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_Type8_0_Obj(i); }, "15", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.golden);
        const std::string text = SetLine(Golden(c.golden), "Element Length", c.wrongLength);
        for (OMS_kolm_struct_rev_type rev : {oms_kolm_struct_rev_2_1, oms_kolm_struct_rev_3_0})
        {
            MarkLog();
            std::unique_ptr<CDBH_IDB_Element> element(c.make(&m_idb));
            bool ok = false;
            const Bytes bytes = ReadText(*element, text, rev, &ok);
            const bool refused = rev >= oms_kolm_struct_rev_3_0 || c.checkedBelow3_0;
            EXPECT_EQ(ok, !refused) << "struct revision " << rev;
            if (refused)
            {
                EXPECT_TRUE(LogHas("ERROR: Wrong Element length"));
            }
            else
            {
                ASSERT_GE(bytes.size(), 3u);
                EXPECT_EQ(std::to_string(bytes[1] * 256 + bytes[2]), c.wrongLength) << "kept as read";
            }
        }
    }
}

TEST_F(UnitIdentityTest, ZeroDatesAreWrittenAsZerosAndReadBackAsZeroBytes)
{
    Bytes image = Record(4, 9);
    CDBH_FD_ProductionObj production(&m_idb);
    const std::string text = SaveBound(production, image, oms_kolm_struct_rev_55_0);
    EXPECT_NE(text.find("000000      // Date of Production\r\n000000      // Date of Service\r\n"),
              std::string::npos);
    CDBH_FD_ProductionObj back(&m_idb);
    bool ok = false;
    EXPECT_EQ(ReadText(back, text, oms_kolm_struct_rev_55_0, &ok), image);
    EXPECT_TRUE(ok);
}

TEST_F(UnitIdentityTest, FixedSizeBindingMovesByTheRecordSizeWhateverTheElementLength)
{
    Bytes image = Record(2, 100);
    SetElementLength(image, 10);
    CDBH_FD_IdentityObj identity(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(identity.Assign(&cursor, oms_kolm_struct_rev_2_1, true));
    EXPECT_EQ(cursor.pos, image.data() + 65);
    EXPECT_EQ(identity.GetElementID(), 2);
    cursor = CursorOf(image);
    ASSERT_TRUE(identity.Assign(&cursor, oms_kolm_struct_rev_3_0, false));
    EXPECT_EQ(cursor.pos, image.data() + 13);
}

// ------------------------------------------------------------------------------------- Comparisons

class UnitCompareTest : public UnitElementTest
{
public:
    static Bytes Position(BYTE slot)
    {
        Bytes b = Record(7, 9);
        PutItemId(b, 3, 'M', 1);
        b[6] = 'A';
        b[7] = 2;
        b[8] = slot;
        return b;
    }
    static Bytes Type(const char* name)
    {
        Bytes b = Record(8, 18);
        b[3] = 3;
        b[4] = 47;
        PutText(b, 5, name, 12);
        b[17] = 1;
        return b;
    }
};

TEST_F(UnitCompareTest, PositionTypeAndDelayPrintAHeadingAndOneLinePerDifferingField)
{
    struct Case
    {
        const char* what;
        std::function<bool(UnitCompareTest&, DBH_DiffList&)> run;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"slot",
         [](UnitCompareTest& t, DBH_DiffList& d)
         {
             Bytes a = Position(5), b = Position(6);
             return t.Compare<CDBH_FD_PhysicalPositionObj>(a, b, d);
         },
         {" FD Physical position:", "  - Slot Position: 5 <> 6"}},
        {"rack 0 against A",
         [](UnitCompareTest& t, DBH_DiffList& d)
         {
             Bytes a = Position(5), b = Position(5);
             a[6] = 0;
             return t.Compare<CDBH_FD_PhysicalPositionObj>(a, b, d);
         },
         {" FD Physical position:", "  - Rack Position: ' ' <> 'A'"}},
        {"type name and instance",
         [](UnitCompareTest& t, DBH_DiffList& d)
         {
             Bytes a = Type("CDU"), b = Type("DXU");
             b[17] = 2;
             return t.Compare<CDBH_FD_TypeObj>(a, b, d);
         },
         {" FD Type:", "  - RU Name: CDU          <> DXU         ", "  - Instance Data: 1 <> 2"}},
        {"names equal up to a zero byte",
         [](UnitCompareTest& t, DBH_DiffList& d)
         {
             Bytes a = Type("CDU"), b = Type("CDU");
             a[8] = 0;
             b[8] = 0;
             b[9] = 'X';
             return t.Compare<CDBH_FD_TypeObj>(a, b, d);
         },
         {" FD Type:"}},
        {"delay",
         [](UnitCompareTest& t, DBH_DiffList& d)
         {
             Bytes a = Record(9, 5), b = Record(9, 5);
             Put(a, 3, 100, 2);
             Put(b, 3, 300, 2);
             return t.Compare<CDBH_FD_DelayValue7_0_Obj>(a, b, d);
         },
         {" FD DelayValue 7:0:", "  - Delay 7:0: 100 <> 300"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExpectComparison([&](DBH_DiffList& diffs) { return c.run(*this, diffs); }, false, c.lines);
    }
}

// Positions are skipped only when this IDB (3:0 or later) lists cabinet 0 and its type is of the
// newer series (48 and above); an IDB without cabinet information compares them, and asking it for
// that information reports nothing.
class UnitPositionSeriesTest : public IdbTest
{
protected:
    // An idle IDB of the revision; from 3:0 on it lists cabinet 0 of the type, or no cabinet for -1.
    CDBH_IDB_Obj& WithCabinet(OMS_kolm_struct_rev_type rev, int cabinetType)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        CDBH_IDB_Obj& idb = NewIdb();
        EXPECT_EQ(Load(idb, idb_builder::Build(request).image), oms_kolm_result_ok);
        CDBH_IDB_Element* configuration = idb.GetCDB()->m_data.kolm_Config_Id_3_0;
        if (configuration != nullptr)
        {
            const DBH_FieldRow& count = DBH_ConfigId_3_0::Number_of_Entries;
            EXPECT_TRUE(configuration->Bound().SetValue(count.offset, count.width, cabinetType < 0 ? 0 : 1));
        }
        if (cabinetType >= 0)
        {
            const OMS_kolm_cabinet_info_3_0_type info{BYTE(cabinetType), 1, 2, 3};
            idb.SetCabinetInfo_3_0(0, &info);
            EXPECT_EQ(GetErrorStatus(), 0);
        }
        return idb;
    }

    // Slots 5 and 9, this side's element owned by idb.
    bool ComparePositions(CDBH_IDB_Obj& idb, DBH_DiffList& diffs)
    {
        Bytes a = UnitCompareTest::Position(5), b = UnitCompareTest::Position(9);
        CDBH_FD_PhysicalPositionObj mine(&idb), theirs(&m_other);
        CDBH_Cursor ca = CursorOf(a), cb = CursorOf(b);
        EXPECT_TRUE(mine.Assign(&ca, oms_kolm_struct_rev_55_0, false));
        EXPECT_TRUE(theirs.Assign(&cb, oms_kolm_struct_rev_55_0, false));
        return mine.CompareElement(&theirs, diffs, FuncType(0));
    }
};

TEST_F(UnitPositionSeriesTest, SkippedOnlyForANewerCabinetTheIDBHolds)
{
    struct Case
    {
        const char* what;
        OMS_kolm_struct_rev_type rev;
        int cabinetType; // -1: no cabinet listed
        bool skipped;
    };
    const Case cases[] = {
        {"3:0, type 48", oms_kolm_struct_rev_3_0, 48, true},
        {"55:0, type 64", oms_kolm_struct_rev_55_0, 64, true},
        {"3:0, type 47", oms_kolm_struct_rev_3_0, 47, false},
        {"55:0, no cabinet listed", oms_kolm_struct_rev_55_0, -1, false},
        {"2:1", oms_kolm_struct_rev_2_1, -1, false},
    };
    const std::vector<std::string> compared = {" FD Physical position:", "  - Slot Position: 5 <> 9"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CDBH_IDB_Obj& idb = WithCabinet(c.rev, c.cabinetType);
        MarkLog();
        DBH_DiffList diffs;
        EXPECT_EQ(ComparePositions(idb, diffs), c.skipped);
        EXPECT_EQ(Lines(diffs), c.skipped ? std::vector<std::string>{} : compared);
        EXPECT_EQ(GetErrorStatus(), 0);
        EXPECT_EQ(ErrorLog(), "");
        // Two image slots only.
        m_idbs.clear();
    }
    // An IDB that holds no image at all.
    MarkLog();
    DBH_DiffList diffs;
    EXPECT_FALSE(ComparePositions(m_idb, diffs));
    EXPECT_EQ(Lines(diffs), compared);
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(UnitCompareTest, EqualRecordsAndOtherClassesAddNothing)
{
    DBH_DiffList diffs;
    Bytes a = Position(5), b = Position(5);
    EXPECT_TRUE(Compare<CDBH_FD_PhysicalPositionObj>(a, b, diffs));
    Bytes d1 = Record(9, 5), d2 = Record(9, 5);
    EXPECT_TRUE(Compare<CDBH_FD_DelayValue7_0_Obj>(d1, d2, diffs));
    // Against an element of another class.
    CDBH_FD_TypeObj type(&m_idb);
    CDBH_FD_DelayValue7_0_Obj delay(&m_other);
    Bytes t = Type("CDU"), d = Record(9, 5);
    CDBH_Cursor ct = CursorOf(t), cd = CursorOf(d);
    ASSERT_TRUE(type.Assign(&ct, oms_kolm_struct_rev_55_0, false));
    ASSERT_TRUE(delay.Assign(&cd, oms_kolm_struct_rev_55_0, false));
    EXPECT_TRUE(type.CompareElement(&delay, diffs, FuncType(0)));
    // Identity and type 8:0 keep the default.
    Bytes i1 = Record(2, 65), i2 = Record(2, 65);
    i2[10] = 'X';
    EXPECT_TRUE(Compare<CDBH_FD_IdentityObj>(i1, i2, diffs));
    Bytes e1 = Record(10, 19), e2 = Record(10, 19);
    e2[5] = 9;
    EXPECT_TRUE(Compare<CDBH_FD_Type8_0_Obj>(e1, e2, diffs));
    EXPECT_EQ(diffs.GetSize(), 0);
}

TEST_F(UnitCompareTest, AnRRU_UnitIsTakenAsRUS_WithoutChangingThisIDB)
{
    const std::string log = Path("velk.log");
    InitLogFile(log.c_str());
    SetTraceLevel(TRACEM);
    DBH_DiffList diffs;
    Bytes mine = Type("RRU"), theirs = Type("RUS");
    const Bytes before = mine;
    EXPECT_TRUE(Compare<CDBH_FD_TypeObj>(mine, theirs, diffs));
    EXPECT_EQ(diffs.GetSize(), 0);
    CloseLogFile();
    EXPECT_NE(ReadFile(log).find("Take RRU : RRU          as RUS "), std::string::npos) << ReadFile(log);
    EXPECT_EQ(mine, before) << "a comparison leaves the IDB it compares as it was";
    // Otherwise unequal: the copy compares "RUS", the line shows it.
    theirs[17] = 4;
    EXPECT_FALSE(Compare<CDBH_FD_TypeObj>(mine, theirs, diffs));
    EXPECT_EQ(Lines(diffs), (std::vector<std::string>{" FD Type:", "  - Instance Data: 1 <> 4"}));
    EXPECT_EQ(mine, before);
}

} // namespace

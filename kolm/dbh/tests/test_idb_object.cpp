// The in-memory IDB object: its states and flags, the accessor convention, and the assembly of whole
// images across the list generations, with the refusals of images that do not fit their lists.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "test_support/golden.h"

#include "test_support/idb_builder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{

using namespace idb_builder;

// The object with its accessor convention in reach, as the accessors of the object use it.
class ConventionIdb : public CDBH_IDB_Obj
{
public:
    using CDBH_IDB_Obj::GetSignedValue;
    using CDBH_IDB_Obj::GetText;
    using CDBH_IDB_Obj::GetValue;
    using CDBH_IDB_Obj::MarkChanged;
    using CDBH_IDB_Obj::RevisionGate;
    using CDBH_IDB_Obj::SetSignedValue;
    using CDBH_IDB_Obj::SetText;
    using CDBH_IDB_Obj::SetValue;
    using CDBH_IDB_Obj::StateGate;
    using CDBH_IDB_Obj::UnitGate;

    // An accessor in the convention's shape: a setter of the GPS data, idle gate, 13:0 gate.
    OMS_kolm_result_type SetGPS(BYTE present, DWORD delay)
    {
        VELK_TRACE_FUNCTION("ConventionIdb::SetGPS()");
        // Gates come first and in this order. The short-circuit means a refused state logs its own
        // text and the revision is not asked for.
        if (!StateGate(dbh_gate_idle) ||
            !RevisionGate(oms_kolm_struct_rev_13_0, "GetStructRev() >= oms_kolm_struct_rev_13_0"))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // GetCDB returns null on an object without an image, so it may be dereferenced only after
        // the gates have passed.
        CDBH_IDB_Element* gps = GetCDB()->m_data.kolm_GPS_Data;
        if (!SetValue(gps, DBH_GPS_Data::GPS_present, present) ||
            !SetValue(gps, DBH_GPS_Data::GPS_RX_delay, delay))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // Set last, so that a setter refused by a gate or by a failed write does not report the
        // image as changed.
        MarkChanged();
        VELK_RETURN(oms_kolm_result_ok);
    }
    // Its getter: no state gate of its own, the revision gate through GetStructRev.
    OMS_kolm_result_type GetGPS(BYTE* present, DWORD* delay)
    {
        VELK_TRACE_FUNCTION("ConventionIdb::GetGPS()");
        // This gate also covers the state: without an image GetStructRev fails its own check and
        // answers unknown, and the getter stops before it touches the CDB.
        if (!RevisionGate(oms_kolm_struct_rev_13_0, "GetStructRev() >= oms_kolm_struct_rev_13_0"))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // GetValue delivers a DWORD while the caller gave a BYTE. The local takes the wide value,
        // and the caller's byte is written only once both reads have succeeded.
        DWORD p = 0;
        if (!GetValue(GetCDB()->m_data.kolm_GPS_Data, DBH_GPS_Data::GPS_present, &p) ||
            !GetValue(GetCDB()->m_data.kolm_GPS_Data, DBH_GPS_Data::GPS_RX_delay, delay))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        *present = BYTE(p);
        VELK_RETURN(oms_kolm_result_ok);
    }
};

// The head of the idle-or-reading gate's text (the error file cuts long lines).
const char kIdleOrReading[] =
    "Require failed : (m_state.idb_State == idle) || (m_state.idb_State == read_Kolm)";

// Shortens the usual request to a revision and its units. Whatever else an ImageRequest holds,
// such as bareRecords, keeps its default.
ImageRequest Station(OMS_kolm_struct_rev_type rev, std::vector<Unit> units = {})
{
    ImageRequest request;
    request.rev = rev;
    request.units = std::move(units);
    return request;
}

class IdbObjectTest : public IdbTest
{
};

TEST_F(IdbObjectTest, ANewObjectIsCreatedAndItsGatedQueriesFail)
{
    CDBH_IDB_Obj& idb = NewIdb();
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::created);
    EXPECT_EQ(idb.GetExpBFUstate(), 0u);
    // This flag is not gated: it can be set, read and cleared while the object is still in the
    // created state.
    idb.SetExpBFUstate();
    EXPECT_EQ(idb.GetExpBFUstate(), 1u);
    idb.ClearExpBFUstate();
    EXPECT_EQ(idb.GetExpBFUstate(), 0u);

    MarkLog();
    // A refused query also answers 0, the same as an unchanged image, so the log has to show that
    // the gate was what answered.
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    EXPECT_TRUE(LogHas(kIdleOrReading));
    MarkLog();
    EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_unknown);
    EXPECT_TRUE(LogHas(kIdleOrReading));
}

TEST_F(IdbObjectTest, ClearIDBDropsTheImageButKeepsTheChangedFlag)
{
    CDBH_IDB_Obj& idb = NewIdb();
    ASSERT_EQ(Load(idb, Build(Station(oms_kolm_struct_rev_13_0)).image), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::idle);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u) << "an assembled image is unchanged";
    EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_13_0);
    idb.SetIsChanged(true);
    idb.ClearIDB();
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::created);
    // Back in the created state nothing of the image is left to reach: the size is 0 and both the
    // CDB and the image pointer are null.
    EXPECT_EQ(idb.GetIDB_Size(), 0u);
    EXPECT_EQ(idb.GetCDB(), nullptr);
    EXPECT_EQ(idb.GetImage(), nullptr);
    // A cleared object is reusable: a second load takes it from created to idle again.
    ASSERT_EQ(Load(idb, Build(Station(oms_kolm_struct_rev_13_0)).image), oms_kolm_result_ok);
    idb.SetIsChanged(true);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
}

TEST_F(IdbObjectTest, SettersPassOnlyIdleGettersAlsoWhileTheStationReads)
{
    auto& idb = NewIdb<ConventionIdb>();
    ASSERT_EQ(Load(idb, Build(Station(oms_kolm_struct_rev_13_0)).image), oms_kolm_result_ok);
    EXPECT_EQ(idb.SetGPS(1, 0x1234), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    // Points straight into the image, so the checks below see the stored bytes without relying on
    // the getter. The presence byte is at offset 3 and the delay follows from 4, high byte first:
    // 0x1234 is stored as 0x12, 0x34.
    const BYTE* gps = idb.GetCDB()->m_data.kolm_GPS_Data->Bound().data;
    EXPECT_EQ(gps[3], 1);
    EXPECT_EQ(gps[4], 0x12);
    EXPECT_EQ(gps[5], 0x34);

    // Reset here because the first SetGPS left the flag set. Otherwise the check after the refused
    // setter could not tell whether that call had marked a change.
    idb.SetIsChanged(false);
    // Moves the object from idle to read_Kolm, the one other state in which getters still pass.
    idb.DBH_PrepareRead(false);
    ASSERT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::read_Kolm);
    MarkLog();
    EXPECT_EQ(idb.SetGPS(0, 7), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : m_state.idb_State == idle"));
    EXPECT_EQ(gps[3], 1) << "nothing written";
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    BYTE present = 0;
    DWORD delay = 0;
    // The values are those of the first SetGPS, which also confirms that the refused call with 0
    // and 7 left no trace in the record.
    EXPECT_EQ(idb.GetGPS(&present, &delay), oms_kolm_result_ok);
    EXPECT_EQ(present, 1);
    EXPECT_EQ(delay, 0x1234u);
}

TEST_F(IdbObjectTest, ARevisionGateRefusesAnOlderImageWithoutTouchingTheRecord)
{
    auto& idb = NewIdb<ConventionIdb>();
    // 12:9 lies below the 13:0 that the accessors ask for, so the image loads normally and only
    // the revision gate can refuse.
    ASSERT_EQ(Load(idb, Build(Station(oms_kolm_struct_rev_12_9)).image), oms_kolm_result_ok);
    // 77 is a marker that appears nowhere in the record's expected values. Finding it afterwards
    // shows that the outputs were not written.
    BYTE present = 77;
    DWORD delay = 77;
    MarkLog();
    EXPECT_EQ(idb.GetGPS(&present, &delay), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_13_0"));
    EXPECT_EQ(present, 77);
    EXPECT_EQ(delay, 77u);
    // Without an IDB GetStructRev fails its own gate, and the revision gate fails with it.
    idb.ClearIDB();
    MarkLog();
    // One cause gives one report: the state gate inside GetStructRev logs its text, and the
    // revision gate then fails silently instead of adding a misleading second one.
    EXPECT_EQ(idb.GetGPS(&present, &delay), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas(kIdleOrReading));
    EXPECT_FALSE(LogHas("GetStructRev() >= oms_kolm_struct_rev_13_0"));
}

TEST_F(IdbObjectTest, NumbersAndTextsAreConvertedInPlace)
{
    auto& idb = NewIdb<ConventionIdb>();
    ASSERT_EQ(Load(idb, Build(Station(oms_kolm_struct_rev_13_0)).image), oms_kolm_result_ok);
    CDBH_IDB_Element* gps = idb.GetCDB()->m_data.kolm_GPS_Data;
    const BYTE* raw = gps->Bound().data;
    // A copy of the whole image, taken before the first write, lets the test catch a write that
    // strays outside the field.
    const Bytes before = ImageOf(idb);

    // The first byte of a signed field is its sign and the rest holds the magnitude, high byte
    // first: -300 in four bytes is '-', then 300 = 0x00012C as 00 01 2C.
    EXPECT_TRUE(idb.SetSignedValue(gps, 4, 4, -300));
    EXPECT_EQ(Bytes(raw + 4, raw + 8), (Bytes{'-', 0, 0x01, 0x2C}));
    LONG value = 0;
    EXPECT_TRUE(idb.GetSignedValue(gps, 4, 4, &value));
    EXPECT_EQ(value, -300);
    // A width of 3 leaves two bytes for the magnitude, giving '+', 00, 05. The fourth byte of the
    // earlier value is outside this field and stays as it was.
    EXPECT_TRUE(idb.SetSignedValue(gps, 4, 3, 5));
    EXPECT_EQ(Bytes(raw + 4, raw + 7), (Bytes{'+', 0, 5}));
    // Nothing but the field changed.
    Bytes after = ImageOf(idb);
    // Bytes 4 to 7 are put back to their former values in the copy. The distance from the image
    // start to raw turns a record offset into an image offset. After that the two copies must be
    // equal everywhere.
    for (size_t i = 4; i < 8; ++i)
        after[size_t(raw - idb.GetImage()) + i] = before[size_t(raw - idb.GetImage()) + i];
    EXPECT_EQ(after, before);

    // Texts: blank-padded, checked, read without the blanks.
    EXPECT_EQ(idb.SetText(gps, 3, 5, "AB"), oms_kolm_result_ok);
    EXPECT_EQ(Bytes(raw + 3, raw + 8), (Bytes{'A', 'B', ' ', ' ', ' '}));
    // Five characters and the terminator: the buffer must be one longer than the field, since a
    // text without trailing blanks fills all five.
    char text[6];
    EXPECT_TRUE(idb.GetText(gps, 3, 5, text));
    EXPECT_STREQ(text, "AB");
    MarkLog();
    // Lower case is not in the legal set. The check runs before the write, so the "AB" stored
    // above is still there.
    EXPECT_EQ(idb.SetText(gps, 3, 5, "ab"), oms_kolm_result_illegal_value);
    EXPECT_TRUE(LogHas("Not legal ascii format"));
    EXPECT_EQ(raw[3], 'A') << "a refused text writes nothing";
    EXPECT_EQ(idb.SetText(gps, 3, 5, "     "), oms_kolm_result_ok);
    EXPECT_TRUE(idb.GetText(gps, 3, 5, text));
    EXPECT_STREQ(text, "") << "blanks only read as an empty text";

    // A field past the element's bytes: reads zero, writing refuses.
    DWORD past = 9;
    EXPECT_TRUE(idb.GetValue(gps, 8, 2, &past));
    EXPECT_EQ(past, 0u);
    // This field is half inside: byte 7 belongs to the element and byte 8 does not. The write is
    // refused as a whole, so byte 7 keeps the blank from the last text.
    EXPECT_FALSE(idb.SetValue(gps, 7, 2, 1));
    EXPECT_EQ(raw[7], ' ') << "a refused write writes nothing";
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbObjectTest, TheUnitGateAdmitsMarkedUnitsOnly)
{
    auto& idb = NewIdb<ConventionIdb>();
    ASSERT_EQ(
        Load(idb,
             Build(Station(oms_kolm_struct_rev_13_0, {{dbh_SubFunction, 2, FuncType(6), 3, 'P'}})).image),
        oms_kolm_result_ok);
    {
        // Opens a frame around the gate, as SetGPS and GetGPS do around theirs. The braces close
        // it before the log is inspected.
        VELK_TRACE_FUNCTION("test");
        // The unit is marked 'P', so being prepared is enough to pass. Instance 4 below has
        // neither mark and is refused.
        EXPECT_TRUE(idb.UnitGate(FuncType(6), 3));
    }
    MarkLog();
    {
        VELK_TRACE_FUNCTION("test");
        EXPECT_FALSE(idb.UnitGate(FuncType(6), 4));
    }
    EXPECT_TRUE(LogHas("Require failed : (IsExpected( unit, instance)) || (IsPrepared( unit, instance))"));
}

// The revision is answered alike at the outermost level and inside a caller's frame, and is unknown
// while an error is pending, as the reporting road leaves it.
TEST_F(IdbObjectTest, TheRevisionIsUnknownWhileAnErrorIsPending)
{
    auto& idb = NewIdb<ConventionIdb>();
    ASSERT_EQ(Load(idb, Build(Station(oms_kolm_struct_rev_13_0)).image), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_13_0);
    {
        VELK_TRACE_FUNCTION("test");
        EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_13_0);
        // The image stays loaded and idle. Only the pending error makes the revision unknown, and
        // clearing it brings the same answer back without a reload.
        velk::ReportDataError(VELK_SOURCE_FILE, __LINE__, "a pending fault");
        EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_unknown);
        ClearErrorStatus();
        EXPECT_EQ(idb.GetStructRev(), oms_kolm_struct_rev_13_0);
    }
}

// ---- assembly ----

struct Boundary
{
    OMS_kolm_struct_rev_type rev;
    // Unit numbers at the edges where one list ends and the next begins, so that an off-by-one in
    // either list loses or misplaces a unit.
    std::vector<Unit> units;
};

TEST_F(IdbObjectTest, ImagesAssembleAcrossTheListBoundariesOfEveryGeneration)
{
    // The four types belong to the kinds 1 to 4 that the rows below write as plain numbers. A row
    // whose type did not match its kind would test something else.
    const FuncType main = FuncType(0);
    const FuncType sub = FuncType(6);
    const FuncType passive = FuncType(13);
    const FuncType cable = FuncType(22);
    // Pairs straddle the borders: main 31 and 32 for the 28:0 lists, sub 63 and 64 for 47:0, sub
    // 320 and 321 for 55:0. Sub 255 and 256 mark the point where a number no longer fits the one
    // byte of an item id.
    const Boundary cases[] = {
        {oms_kolm_struct_rev_2_1, {{1, 1, main, 0}, {1, 31, main, 1}, {2, 63, sub, 0}, {3, 254, passive, 0}}},
        {oms_kolm_struct_rev_13_0,
         {{1, 31, main, 0}, {2, 1, sub, 0}, {2, 63, sub, 1, 'P'}, {4, 1, cable, 0}}},
        {oms_kolm_struct_rev_28_0, {{1, 31, main, 0}, {1, 32, main, 1}, {1, 63, main, 2}, {2, 63, sub, 0}}},
        {oms_kolm_struct_rev_47_0,
         {{1, 63, main, 0},
          {2, 63, sub, 0},
          {2, 64, sub, 1},
          {2, 255, sub, 2},
          {2, 256, sub, 3},
          {2, 320, sub, 4},
          {4, 254, cable, 9}}},
        {oms_kolm_struct_rev_55_0,
         {{2, 320, sub, 0}, {2, 321, sub, 1}, {2, 350, sub, 2, 'P'}, {3, 1, passive, 0}, {4, 2, cable, 0}}},
    };
    for (const Boundary& c : cases)
    {
        SCOPED_TRACE(RevisionText(c.rev));
        CDBH_IDB_Obj& idb = NewIdb();
        const Built built = Build(Station(c.rev, c.units));
        ASSERT_EQ(Load(idb, built.image), oms_kolm_result_ok);
        EXPECT_EQ(idb.GetStructRev(), c.rev);
        // The seeds of the assembly fuzz target: this image on each of its three roads (a plain and a
        // compressed station read, a binary file).
        if (velk_test::UpdatingGoldens())
        {
            const std::string folder = std::string(VELK_SOURCE_DIR) + "/fuzz/corpus/idb_assemble/";
            std::filesystem::create_directories(folder);
            std::string name = RevisionText(c.rev);
            // The revision text contains a colon, which Windows does not allow in file names.
            std::replace(name.begin(), name.end(), ':', '_');
            // The road number goes in front of the image as one raw byte. Building the string from
            // iterators keeps zero bytes, which a conversion from a C string would end at.
            for (char road : {'\0', '\1', '\2'})
                WriteFile(folder + "road" + std::to_string(int(road)) + "_rev_" + name,
                          road + std::string(built.image.begin(), built.image.end()));
        }
        // Assembly must keep the image byte for byte: nothing is reordered, padded or normalised
        // on the way in.
        EXPECT_EQ(ImageOf(idb), built.image);
        for (const Unit& u : c.units)
        {
            CDBH_UnitDB_Block* block = idb.GetUnitDB(u.kind, u.number);
            ASSERT_NE(block, nullptr) << u.kind << " " << u.number;
            BYTE itemId[2];
            // Goes the whole way round: number to item id, then item id to type and instance. For
            // sub 320 this passes through the split into a letter and a low byte.
            DBH_BuildRU_ItemId(u.kind, WORD(u.number), itemId);
            FuncType type = FuncType(0);
            BYTE instance = 0;
            EXPECT_TRUE(idb.DBH_GetFuncTypeAndInstance(itemId, &type, &instance));
            EXPECT_EQ(type, u.funcType);
            EXPECT_EQ(instance, u.instance);
        }
        // No case contains sub 5, so the answer must be null even where the sub array reaches far
        // beyond that number.
        EXPECT_EQ(idb.GetUnitDB(dbh_SubFunction, 5), nullptr);
        idb.ClearIDB();
    }
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbObjectTest, AGapInTheNumbersLeavesANullEntry)
{
    CDBH_IDB_Obj& idb = NewIdb();
    ASSERT_EQ(Load(idb, Build(Station(oms_kolm_struct_rev_13_0, {{dbh_MainFunction, 1, FuncType(0), 0},
                                                                 {dbh_MainFunction, 3, FuncType(1), 0, 'P'}}))
                            .image),
              oms_kolm_result_ok);
    const DBH_UnitDB_Array* mains = idb.GetUnitDBs(dbh_MainFunction);
    // The size is the highest number in use, 3, and not the count of units, 2. Number n sits at
    // index n - 1, so the missing main 2 leaves a null at index 1 that code walking the array has
    // to expect.
    ASSERT_EQ(mains->GetSize(), 3);
    EXPECT_NE(mains->GetAt(0), nullptr);
    EXPECT_EQ(mains->GetAt(1), nullptr);
    EXPECT_NE(mains->GetAt(2), nullptr);
}

TEST_F(IdbObjectTest, ImagesThatDoNotFitTheirListsAreRefusedWithTheirTexts)
{
    const std::vector<Unit> units = {{dbh_MainFunction, 1, FuncType(0), 0},
                                     {dbh_MainFunction, 3, FuncType(1), 0}};
    const Built built = Build(Station(oms_kolm_struct_rev_13_0, units));
    // The unit starts cut the image into three pieces: everything before m1 is the CDB, main 1
    // runs up to m3, and main 3 takes the rest. The cases rearrange these pieces while the lists
    // in the CDB stay as they were.
    const size_t m1 = built.unitStart[0];
    const size_t m3 = built.unitStart[1];
    const Bytes cdb(built.image.begin(), built.image.begin() + long(m1));
    const Bytes blockM1(built.image.begin() + long(m1), built.image.begin() + long(m3));
    const Bytes blockM3(built.image.begin() + long(m3), built.image.end());
    struct Case
    {
        const char* what;
        Bytes image;
        std::vector<std::string> texts;
    };
    auto join = [](std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const Bytes& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // The extra byte is tried both after the last unit and after a CDB without units, because
    // either way the lists account for less data than there is.
    Bytes oneMore = built.image;
    oneMore.push_back(0);
    Bytes cdbOnly = Build(Station(oms_kolm_struct_rev_13_0)).image;
    Bytes cdbPlusOne = cdbOnly;
    cdbPlusOne.push_back(0);
    const Case cases[] = {
        {"M3 before M1",
         join({cdb, blockM3, blockM1}),
         {"Expected RU type: 1 Found RU type: 1", "Expected RU ix: 1 Found RU ix: 3"}},
        {"one byte too many", oneMore, {"Too much/little data in IDB-file"}},
        {"the image ends after M1", join({cdb, blockM1}), {"Too little data in IDB"}},
        {"a CDB and one byte", cdbPlusOne, {"Too much/little data in IDB-file"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CDBH_IDB_Obj& idb = NewIdb();
        MarkLog();
        // All the cases return the same result, so only the logged texts tell the causes apart.
        // With main 3 first, the kind still agrees (1 and 1) and the number does not (1 against
        // 3).
        EXPECT_EQ(Load(idb, c.image), oms_kolm_result_size_mismatch);
        for (const std::string& text : c.texts)
            EXPECT_TRUE(LogHas(text)) << text;
        // A refused image leaves the object as new, not half loaded, even when some blocks had
        // already matched.
        EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::created);
        EXPECT_FALSE(LogHas("Fall through error")) << "bad station data is no program fault";
    }
    // The counterpart to the refusals: the same CDB without its extra byte loads, so that byte was
    // the only thing wrong there.
    CDBH_IDB_Obj& alone = NewIdb();
    EXPECT_EQ(Load(alone, cdbOnly), oms_kolm_result_ok) << "the CDB alone assembles";
}

TEST_F(IdbObjectTest, TheNextUnitInImageOrderCrossesTheKinds)
{
    CDBH_IDB_Obj& idb = NewIdb();
    ASSERT_EQ(Load(idb, Build(Station(oms_kolm_struct_rev_47_0, {{dbh_MainFunction, 2, FuncType(0), 0},
                                                                 {dbh_SubFunction, 300, FuncType(6), 1},
                                                                 {dbh_CableFunction, 254, FuncType(22), 0}}))
                            .image),
              oms_kolm_result_ok);
    struct Step
    {
        // The item id of the unit just handled, a letter and a number. 'M' 0 stands before the
        // first main, so it starts a walk: main 1 is absent and main 2 is the answer.
        BYTE from[2];
        int kind;
        WORD number;
    };
    const Step steps[] = {
        {{'M', 0}, dbh_MainFunction, 2},     {{'M', 2}, dbh_SubFunction, 300},
        {{'T', 44}, dbh_CableFunction, 254}, {{'C', 254}, dbh_NoFunction, 255},
        {{'X', 1}, dbh_NoFunction, 255},
    };
    for (const Step& s : steps)
    {
        // No step expects kind -1 or number 0, so an output the call failed to write is noticed.
        // The end of the walk and an unknown letter both answer dbh_NoFunction with 255.
        int kind = -1;
        WORD number = 0;
        idb.DBH_GetNextRU(s.from, &kind, &number);
        EXPECT_EQ(kind, s.kind) << s.from[0] << int(s.from[1]);
        EXPECT_EQ(number, s.number) << s.from[0] << int(s.from[1]);
    }
    EXPECT_NE(idb.GetUnitDB(dbh_SubFunction, 300), nullptr) << "T 44 sits at index 299";
}

} // namespace

// The class's header names every file of its folder in its top comment, so that a reader finds each
// group of accessors from there.
TEST(IdbObjectFolder, TheHeaderListsEveryFileOfItsFolder)
{
    const std::filesystem::path folder = std::filesystem::path(VELK_SOURCE_DIR) / "kolm/dbh/idb";
    std::ifstream in(folder / "dbh_idb_obj.h", std::ios::binary);
    std::string head;
    // Takes only the unbroken run of comment lines at the top and stops at the first other line,
    // so a file name mentioned further down does not count. If the header cannot be opened, head
    // stays empty and every file is reported.
    for (std::string line; std::getline(in, line) && line.rfind("//", 0) == 0;)
        head += line + "\n";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        // The stem drops the extension, so a header and its source share one entry in the list.
        const std::string stem = entry.path().stem().string();
        // The three blanks before and the dot after make the name match whole: a file whose name
        // is merely part of a longer listed one is still reported. A file added to the folder
        // needs its line in the header's top comment.
        EXPECT_NE(head.find("   " + stem + "."), std::string::npos) << entry.path().filename();
    }
}

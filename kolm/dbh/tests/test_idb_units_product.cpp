// Unit product data: groups, the 8:0 name and type, identity texts with their setters' gates, dates,
// product and market names, and the initial controller revision.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/unit_elements_identity.h"
#include "kolm/dbh/elements/unit_elements_position.h"

#include "test_support/idb_builder.h"

#include <cstring>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace
{

using namespace idb_builder;

// Loads a station image at a chosen structure revision, then sets and reads the identity data of
// its units by FuncType and instance. A test watches up to four things: the returned result or
// text, the error log since the last MarkLog, the change flag and the bytes of the image. The
// order of calls matters: SetIsChanged(false) and MarkLog come before the calls they are to
// measure, and a refusal answered with not_ok is followed by ClearErrorStatus. Where a test needs
// a value in an element, or must see one as stored, it goes through GetUnitDB or GetCDB to the
// element's bytes.
constexpr FuncType kDX = FuncType(0);
constexpr FuncType kTRX = FuncType(1);

// A row gives kind, number within the kind, FuncType and instance. The setters and getters take
// the last two, GetUnitDB the first two, so FuncType(4) instance 0 is the same unit as
// (dbh_SubFunction, 2). Every instance here is 0, which is why the tests can use instance 9 for a
// unit the IDB lacks.
const std::vector<Unit> kStation = {
    {dbh_MainFunction, 1, kDX, 0},           {dbh_MainFunction, 2, kTRX, 0},
    {dbh_SubFunction, 1, FuncType(158), 0},  {dbh_SubFunction, 2, FuncType(4), 0},
    {dbh_SubFunction, 3, ftCABINET_SUB, 0},  {dbh_PassiveFunction, 1, FuncType(8), 0},
    {dbh_CableFunction, 1, FuncType(22), 0},
};

class IdbUnitsProductTest : public IdbTest
{
protected:
    // Hides the base method to make kStation the default, so a test names only its revision. The
    // qualified call is needed, since an unqualified one would call this method again.
    CDBH_IDB_Obj& Idle(OMS_kolm_struct_rev_type rev, const std::vector<Unit>& units = kStation)
    {
        return IdbTest::Idle(rev, units);
    }
};

TEST_F(IdbUnitsProductTest, EveryKindHasItsGroup)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    // The group does not follow from the kind alone: the two main units differ (CMRU and DMRU),
    // and sub unit 158 shares DMRU with a main unit while sub unit 4 is SRU.
    const std::pair<FuncType, const char*> cases[] = {
        {kDX, "CMRU"},        {kTRX, "DMRU"},        {FuncType(158), "DMRU"}, {FuncType(4), "SRU"},
        {FuncType(8), "PRU"}, {FuncType(22), "CRU"}, {ftPseudoUnit, "SRU"},
    };
    MarkLog();
    for (const auto& [unit, group] : cases)
    {
        // Declared inside the loop so that it starts empty for each unit. DMRU is expected twice
        // in a row, and a text left over from kTRX would otherwise satisfy the check for 158.
        CString found;
        idb.GetRU_Group(unit, 0, found);
        EXPECT_EQ(std::string(found.GetString()), group) << unit;
    }
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(IdbUnitsProductTest, IdentityTextsAndTheirSettersGates)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    // Cleared first, so the 1 read after the four setters must come from them. The check shows
    // that the group marks a change, not which setter did.
    idb.SetIsChanged(false);
    MarkLog();
    EXPECT_EQ(idb.DBH_SetProdNo(FuncType(8), 0, "KRC 131 47/1"), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_SetHW_Rev(ftCABINET_SUB, 0, "R1A"), oms_kolm_result_ok);
    EXPECT_EQ(idb.SetSerialNo(FuncType(22), 0, "T01"), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_SetHW_FreeText(FuncType(8), 0, "FREE"), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    char text[32];
    idb.GetProdNo(FuncType(8), 0, text);
    EXPECT_STREQ(text, "KRC 131 47/1");
    idb.GetHW_Rev(ftCABINET_SUB, 0, text);
    EXPECT_STREQ(text, "R1A");
    idb.GetSerialNo(FuncType(22), 0, text);
    EXPECT_STREQ(text, "T01");
    idb.GetHW_FreeText(FuncType(8), 0, text);
    EXPECT_STREQ(text, "FREE");
    const char blanks[] = "                      ";
    EXPECT_EQ(ErrorLog(), "");

    // Taken after the accepted writes, so the later comparisons require that the refused calls
    // leave every byte of the image as it was.
    const Bytes before = ImageOf(idb);
    idb.SetIsChanged(false);
    // Lower case is an illegal value: "R1A" was accepted above, "r1a" is not. The refusal leaves
    // both the image and the change flag alone.
    EXPECT_EQ(idb.DBH_SetHW_Rev(FuncType(8), 0, "r1a"), oms_kolm_result_illegal_value);
    EXPECT_TRUE(LogHas("Trace message : Not legal ascii format  at line"));
    EXPECT_EQ(idb.DBH_SetProdNo(FuncType(8), 0, "abc"), oms_kolm_result_illegal_value);
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    MarkLog();
    // The text is legal this time, so the refusal comes from the unit: a main unit takes no
    // hardware revision. The result is not_ok, where a bad text gives illegal_value.
    EXPECT_EQ(idb.DBH_SetHW_Rev(kTRX, 0, "R1A"), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Check failed : (funcTypeKind == dbh_PassiveFunction) || (funcTypeKind == "
                       "dbh_CableFunction) || unit == ftCABINET_SUB"));
    ClearErrorStatus();
    MarkLog();
    EXPECT_EQ(idb.SetSerialNo(FuncType(8), 9, "X"), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : (IsExpected(unit, instance)) || (IsPrepared(unit, instance))"));
    ClearErrorStatus();
    EXPECT_EQ(ImageOf(idb), before);

    // A blank product number reads empty.
    ASSERT_TRUE(idb.DBH_SetProdNo(FuncType(22), 0, blanks) == oms_kolm_result_ok);
    // The buffer still holds "FREE" from the earlier read, so the empty string must have been
    // written by this call.
    idb.GetProdNo(FuncType(22), 0, text);
    EXPECT_STREQ(text, "");
}

// The four texts read together answer as the four getters one after another inside an export, which
// stops at the first failure: the texts, the failure and the condition the error file names, on every
// unit kind, on a unit the IDB lacks and on the pseudo unit, which has no unit DB.
TEST_F(IdbUnitsProductTest, TheIdentityTextsReadTogetherAnswerAsTheGettersOneByOne)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    // The four texts are spread over three units, so the comparison below meets written fields as
    // well as fields left as the image was built.
    ASSERT_EQ(idb.DBH_SetProdNo(FuncType(8), 0, "KRC 131 47/1"), oms_kolm_result_ok);
    ASSERT_EQ(idb.DBH_SetHW_Rev(FuncType(8), 0, "R1A"), oms_kolm_result_ok);
    ASSERT_EQ(idb.SetSerialNo(FuncType(22), 0, "T01"), oms_kolm_result_ok);
    ASSERT_EQ(idb.DBH_SetHW_FreeText(ftCABINET_SUB, 0, "FREE"), oms_kolm_result_ok);
    // The reads run in a frame of their own, as in an export: the frame at the outermost level clears
    // the error status, so whether one failed is seen inside it.
    const auto failedInFrame = [](const std::function<void()>& reads)
    {
        VELK_TRACE_FUNCTION("failedInFrame()");
        reads();
        // Must be read before VELK_RETURN closes the frame, because the status may be cleared on
        // the way out.
        const bool failed = VELK_FAILED();
        VELK_RETURN(failed);
    };
    // The conditions and messages the error file names, without the trace frames around them.
    const auto raised = [this]
    {
        // Lines are kept in their order and with repeats, so equal strings mean the same
        // conditions were raised equally often and in the same sequence.
        std::string lines;
        std::istringstream log(ErrorLog());
        for (std::string line; std::getline(log, line);)
            if (line.find("failed :") != std::string::npos || line.find("message :") != std::string::npos)
                lines += line + "\n";
        return lines;
    };
    std::vector<std::pair<FuncType, BYTE>> units;
    for (const Unit& unit : kStation)
        units.emplace_back(unit.funcType, unit.instance);
    units.emplace_back(FuncType(8), 9);
    units.emplace_back(ftPseudoUnit, 0);
    for (const auto& [unit, instance] : units)
    {
        SCOPED_TRACE(testing::Message() << unit << ":" << int(instance));
        char alone[4][32];
        char together[4][32];
        // Both buffers start with the same filler, so a text that is not reached stays 'x' on both
        // sides. The memcmp at the end covers all 4 * 32 bytes, which also compares what lies
        // behind each terminator.
        std::memset(alone, 'x', sizeof alone);
        std::memset(together, 'x', sizeof together);
        MarkLog();
        const bool failedAlone = failedInFrame(
            [&]
            {
                // The checks between the getters reproduce the stop at the first failure: if the
                // product number fails, the other three buffers must keep their filler.
                idb.GetProdNo(unit, instance, alone[0]);
                if (!VELK_FAILED())
                    idb.GetHW_Rev(unit, instance, alone[1]);
                if (!VELK_FAILED())
                    idb.GetSerialNo(unit, instance, alone[2]);
                if (!VELK_FAILED())
                    idb.GetHW_FreeText(unit, instance, alone[3]);
            });
        const std::string raisedAlone = raised();
        // The second run has to start from the same state as the first. The lines of the first run
        // are already saved in raisedAlone, since MarkLog sets a new start for what ErrorLog
        // returns.
        ClearErrorStatus();
        MarkLog();
        const bool failedTogether = failedInFrame(
            [&]
            { idb.GetIdentityTexts(unit, instance, together[0], together[1], together[2], together[3]); });
        EXPECT_EQ(failedTogether, failedAlone);
        EXPECT_EQ(raised(), raisedAlone);
        ClearErrorStatus();
        EXPECT_EQ(std::memcmp(alone, together, sizeof alone), 0);
    }
}

TEST_F(IdbUnitsProductTest, TheTypeCodeAndNameOf8_0)
{
    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_7_9);
    // The 77 and the "x" are there to be overwritten: at 7:9 the readers must store 0 and an empty
    // text, without logging anything.
    BYTE type = 77;
    char name[13] = "x";
    MarkLog();
    old.GetRU_Type8_0(kTRX, 0, &type);
    old.GetRU_Name8_0(kTRX, 0, name);
    EXPECT_EQ(type, 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(ErrorLog(), "");
    old.ClearIDB();

    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    auto* sub = dynamic_cast<const CDBH_SFDB_Obj*>(idb.GetUnitDB(dbh_SubFunction, 2));
    ASSERT_NE(sub, nullptr);
    idb.SetIsChanged(false);
    MarkLog();
    // Only the low byte of the type comes back: 0x0105 is stored and 5 is read. The name fills its
    // 12 characters with blanks, and the buffer of 13 leaves room for the terminator.
    idb.SetFD_Type8_0(FuncType(4), 0, "SUBNAME     ", 0x0105);
    idb.GetRU_Type8_0(FuncType(4), 0, &type);
    idb.GetRU_Name8_0(FuncType(4), 0, name);
    EXPECT_EQ(type, 5);
    EXPECT_STREQ(name, "SUBNAME     ");
    // The element also carries the unit's own FuncType, here 4, which is not the type passed in.
    EXPECT_EQ(sub->m_data.type8_0->Bound().GetValue(DBH_UnitType8_0::Func_type_Data.offset, 1), 4u);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    // Only a sub unit's 8:0 type is written.
    const Bytes before = ImageOf(idb);
    idb.SetFD_Type8_0(kTRX, 0, "MAINNAME    ", 9);
    EXPECT_EQ(ImageOf(idb), before);

    idb.SetRU_Name(FuncType(8), 0, "PASSIVENAME ");
    char ruName[13] = {};
    idb.GetRU_Name(FuncType(8), 0, ruName, BYTE(0xFF));
    EXPECT_STREQ(ruName, "PASSIVENAME ");
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    // The pseudo unit has no unit DB to take the name, and the call passes without a log entry.
    idb.SetRU_Name(ftPseudoUnit, 0, "NOTHING     ");
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(IdbUnitsProductTest, DatesNamesAndTheInitialControllerRevision)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    OMS_kolm_production_type in;
    // Two different dates, so that exchanged fields would show. Unlike the identity setters above,
    // SetProduction leaves the change flag at 0.
    strcpy(in.dateOfProduction, "260317");
    strcpy(in.dateOfService, "251201");
    idb.SetIsChanged(false);
    MarkLog();
    idb.SetProduction(FuncType(8), 0, &in);
    OMS_kolm_production_type out;
    idb.GetProduction(FuncType(8), 0, &out);
    EXPECT_STREQ(out.dateOfProduction, "260317");
    EXPECT_STREQ(out.dateOfService, "251201");
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);

    auto* main = dynamic_cast<const CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, 2));
    ASSERT_NE(main, nullptr);
    const char prod[] = "PRODUCT NAME        ";
    // Written straight into the element: 20 characters without the terminator. The getter returns
    // them with their trailing blanks and adds the terminator itself.
    ASSERT_TRUE(main->m_data.prodName->Bound().Write(DBH_UnitProdName::Product_Name_Data.offset, 20,
                                                     reinterpret_cast<const BYTE*>(prod)));
    // Sized for the longest text read into it, the market name of 32 characters plus the
    // terminator.
    char text[33] = "x";
    idb.GetRU_ProdName(kTRX, 0, text);
    EXPECT_STREQ(text, prod);
    // Reset because the buffer still holds the product name; a passive unit must answer with an
    // empty text, not leave the old one.
    strcpy(text, "x");
    idb.GetRU_ProdName(FuncType(8), 0, text);
    EXPECT_STREQ(text, "");
    idb.GetFD_MarketName(kTRX, 0, text);
    EXPECT_EQ(strlen(text), 32u);

    const char rev[] = "R12A   ";
    ASSERT_TRUE(idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound().Write(
        DBH_ConfigId_3_0::Kolm_Init_Cont_Rev.offset, 7, reinterpret_cast<const BYTE*>(rev)));
    // Seven characters of revision text, blanks included, plus the terminator.
    char cont[8];
    idb.GetInitContRev(cont);
    EXPECT_STREQ(cont, rev);
    EXPECT_EQ(ErrorLog(), "");
    idb.ClearIDB();

    // Before the element's revision a name reads empty; the old revision's identity holds the text.
    CDBH_IDB_Obj& older = Idle(oms_kolm_struct_rev_41_0);
    strcpy(text, "x");
    MarkLog();
    older.GetRU_ProdName(kTRX, 0, text);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(ErrorLog(), "");
    CDBH_IDB_Obj& oldest = Idle(oms_kolm_struct_rev_2_1);
    MarkLog();
    // At this revision the text is placed in kolm_Config_Id, where at 55:0 it went into
    // kolm_Config_Id_3_0.
    ASSERT_TRUE(oldest.GetCDB()->m_data.kolm_Config_Id->Bound().Write(DBH_ConfigId::Kolm_Init_Cont_Rev.offset,
                                                                      7, reinterpret_cast<const BYTE*>(rev)));
    oldest.GetInitContRev(cont);
    EXPECT_STREQ(cont, rev);
    EXPECT_EQ(ErrorLog(), "");
}

} // namespace

// The local/remote (maintenance-state) change without its dialog: the texts by kind and station family,
// the question answered No (nothing asked of the station, everything refreshed in order), a change
// that succeeds, one the user cancelled (46340 and both links down, the title emptied) and one that
// fails ("Unable to change state", the link kept), and no box at all under automation.
#include "operation_fixture.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/tru.h"
#include "velk/operation/maintenance/change_local_remote_operation.h"

#include <QMessageBox>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using operation_test::OperationTest;
using Op = CChangeLocalRemoteOperation;

TEST(LocalRemoteTexts, ByKindAndFamily)
{
    struct Row
    {
        Op::Kind kind;
        int family;
        const char* question;
        const char* title;
        const char* message;
    };
    const Row rows[] = {
        {Op::Kind::kUnit, 1, "Do you really want to change the Maintenance state of the DUG ?",
         "Change Maintenance state", "Changing Maintenance state..."},
        {Op::Kind::kUnit, 0, "Do you really want to change the Local/Remote state of the DUG ?",
         "Change Local/Remote state", "Changing Local/Remote state..."},
        {Op::Kind::kStation, 1, "Do you really want to change the Maintenance state ?",
         "Change Maintenance state", "Changing Maintenance state..."},
        {Op::Kind::kStation, 0, "Do you really want to change the Local/Remote state ?",
         "Change Local/Remote state", "Changing Local/Remote state..."},
        {Op::Kind::kMicro, 1, "Do you really want to change the Local/Remote State ?",
         "Change Local/Remote state", "Changing Local/Remote state..."},
        {Op::Kind::kMicro, 0, "Do you really want to change the Local/Remote State ?",
         "Change Local/Remote state", "Changing Local/Remote state..."},
    };
    for (const Row& row : rows)
    {
        const Op::Texts texts = Op::TextsFor(row.kind, row.family, "DUG");
        EXPECT_STREQ(texts.question.GetString(), row.question);
        EXPECT_STREQ(texts.title.GetString(), row.title);
        EXPECT_STREQ(texts.message.GetString(), row.message);
    }
}

class LocalRemoteTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}}, 5);
        quil.quilState = dstConnected;
        quil.scriptUnits = true;
        quil.calls.clear();
        journal = operation_test::FrameJournal{};
    }
    int Requests() const
    {
        return static_cast<int>(std::count_if(quil.calls.begin(), quil.calls.end(),
                                              [](const std::string& call)
                                              { return call.rfind("SetLocalRemoteMode(", 0) == 0; }));
    }
    bool QuilDisconnected() const
    {
        return std::any_of(quil.calls.begin(), quil.calls.end(),
                           [](const std::string& call) { return call.rfind("Disconnect(", 0) == 0; });
    }
};

TEST_F(LocalRemoteTest, NoStillRefreshesInOrderAndAsksNothing)
{
    CDXU_Obj* const dxu = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(dxu, nullptr);
    AnswerBoxes({IDNO}, 1);
    Op::OperateDXU(dxu);
    ASSERT_EQ(boxes.size(), 1u);
    const std::string name = CConfigObj::GetDX_Name(CIDB_Obj::Get()->GetCurrentCabinetType(0)).GetString();
    EXPECT_NE(boxes[0].find("state of the " + name + " ?"), std::string::npos) << boxes[0];
    EXPECT_EQ(Requests(), 0);
    // The object manager, the operation manager (its update callback), then the views.
    EXPECT_EQ(journal.Count("update"), 1);
    Op::OperateDXU(nullptr);
    EXPECT_EQ(journal.Count("update"), 1) << "no object, no refresh";
}

TEST_F(LocalRemoteTest, MicroStationChangesItsCabinetsMainUnit)
{
    CKolm_MicroObj main(0);
    ASSERT_TRUE(main.IsMainUnitCabinet());
    AnswerBoxes({IDYES}, 1);
    Op::OperateMicro(&main);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Do you really want to change the Local/Remote State ?");
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(journal.Count("update"), 1);
}

TEST_F(LocalRemoteTest, ResultsOfTheRequest)
{
    struct Row
    {
        ServiceResult result;
        const char* told; // after the question; null: nothing
        bool disconnected;
    };
    const Row rows[] = {
        {srOK, nullptr, false},
        {srCancel,
         "Operation cancelled.\r\nData may have been sent to the Kolm.\r\nThe IDB in the Kolm might be "
         "different "
         "from the IDB in Velk.\r\nThe Velk will be disconnected.",
         true},
        {srL1Down, "Unable to change state", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.result);
        SetState(5);
        quil.quilState = dstConnected;
        quil.calls.clear();
        quil.unitResult = row.result;
        frame.titles.clear();
        frame.states.clear();
        boxes.clear();
        AnswerBoxes({IDYES}, 2);
        Op::OperateKolm(CKolm_Obj::Get());
        velk::ui::ClearScripts();
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes.size() > 1 ? boxes[1] : std::string("(none)"),
                  row.told != nullptr ? row.told : "(none)");
        EXPECT_EQ(Requests(), 1);
        EXPECT_EQ(QuilDisconnected(), row.disconnected);
        EXPECT_EQ(!frame.titles.empty() && frame.titles.back().empty(), row.disconnected);
        EXPECT_EQ(!frame.states.empty() && frame.states.back() == "0 ", row.disconnected);
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    }
}

TEST_F(LocalRemoteTest, TransceiverIsNamedByTheCabinetsKind)
{
    CTRU_Obj* const tru = CObjectManager::Get()->GetTRU_Obj(0);
    ASSERT_NE(tru, nullptr);
    AnswerBoxes({IDYES}, 1);
    Op::OperateTRU(tru);
    ASSERT_EQ(boxes.size(), 1u);
    const CabinetType cabinet = CIDB_Obj::Get()->GetCurrentCabinetType(0);
    EXPECT_NE(boxes[0].find(std::string(" of the ") + CConfigObj::GetTRX_Name(cabinet).GetString() + " ?"),
              std::string::npos)
        << boxes[0];
    EXPECT_EQ(Requests(), 1);
    // The kind names by cabinet type.
    const std::pair<int, const char*> names[] = {{9, "dTRU"}, {12, "RRU"}, {32, "DRU"}, {41, "BSU"},
                                                 {48, "RUS"}, {50, "RUG"}, {2, "TRU"},  {64, "TRU"}};
    for (const auto& [type, name] : names)
        EXPECT_STREQ(CConfigObj::GetTRX_Name(CabinetType(type)).GetString(), name) << type;
}

TEST_F(LocalRemoteTest, AutomationShowsNoBoxAndStillDisconnectsAfterACancel)
{
    g_visualMode = 0;
    quil.unitResult = srCancel;
    AnswerBoxes({IDNO}, 3);
    Op::OperateKolm(CKolm_Obj::Get());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Requests(), 1) << "the question counts as Yes";
    EXPECT_TRUE(QuilDisconnected());
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    velk::ui::ClearScripts();
}

} // namespace

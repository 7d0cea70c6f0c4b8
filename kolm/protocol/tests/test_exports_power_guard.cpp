// The guard rows of the power exports: the texts they raise, the order of their checks, and the idle
// check that refuses without ending the program.
#include "test_exports_power_fixture.h"

#include "kolm/protocol/exports_power.h"
#include "kolm/protocol/exports_power_guard.h"

#include <functional>

namespace kolmtest
{
namespace
{

constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;

TEST(PowerGuardText, RevisionFormsAndStateLists)
{
    EXPECT_EQ(kolm::RevisionGateText(oms_kolm_struct_rev_26_0, kolm::RevisionForm::db),
              "db_revision >= oms_kolm_struct_rev_26_0");
    EXPECT_EQ(kolm::RevisionGateText(oms_kolm_struct_rev_52_0, kolm::RevisionForm::global),
              "global_IDB->GetStructRev() >= oms_kolm_struct_rev_52_0");
    EXPECT_EQ(kolm::RevisionGateText(oms_kolm_struct_rev_12_0, kolm::RevisionForm::structRev),
              "struct_rev >= oms_kolm_struct_rev_12_0");
    kolm::ExportGuard guard{.states = {L, CL, C}};
    EXPECT_EQ(kolm::StatesText(guard), "(global_state == oms_kolm_velk_state_local) || (global_state == "
                                       "oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                                       "oms_kolm_velk_state_connected)");
    guard.parenthesized = false;
    guard.states = {L, C};
    EXPECT_EQ(kolm::StatesText(guard),
              "global_state == oms_kolm_velk_state_local || global_state == oms_kolm_velk_state_connected");
}

class PowerGuardTest : public PowerExportTest
{
protected:
    bool StartsMessageLayer() const override { return false; }

    // The chain's verdict on the row and what it left in the error file; `more` adds to the chain.
    kolm::ExportGuards Run(const kolm::ExportGuard& row, std::string& raised,
                           const std::function<void(kolm::ExportGuards&)>& more = {})
    {
        kolm::ExportGuards guards(__LINE__);
        {
            VELK_TRACE_FUNCTION("guarded");
            kolm::AddRow(guards, row);
            if (more)
                more(guards);
        }
        raised = NewErrors();
        ClearErrorStatus();
        return guards;
    }
    bool Pass(const kolm::ExportGuard& row, std::string& raised) { return Run(row, raised).Passed(); }
};

TEST_F(PowerGuardTest, ChecksInTheirOrderAndRaisesTheFirstThatFails)
{
    LoadIdb(oms_kolm_struct_rev_25_0);
    const kolm::ExportGuard usual{.revision = oms_kolm_struct_rev_26_0, .states = {L, C}};
    kolm::ExportGuard stateFirst = usual;
    stateFirst.order = kolm::GuardOrder::stateIdleRevision;
    const std::string revisionText = "db_revision >= oms_kolm_struct_rev_26_0";
    const std::string stateText =
        "(global_state == oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected)";
    std::string raised;

    // Both the revision and the state fail: the order decides which is raised.
    global_state = CL;
    EXPECT_FALSE(Pass(usual, raised));
    EXPECT_NE(raised.find(revisionText), std::string::npos);
    EXPECT_EQ(raised.find(stateText), std::string::npos);
    EXPECT_FALSE(Pass(stateFirst, raised));
    EXPECT_NE(raised.find(stateText), std::string::npos);
    EXPECT_EQ(raised.find(revisionText), std::string::npos);
    EXPECT_TRUE(velk::IsQuitRequested());
}

TEST_F(PowerGuardTest, IdleCheckRefusesWithoutRaisingAndStatesMayBeAny)
{
    LoadIdb(oms_kolm_struct_rev_52_0);
    std::string raised;
    global_state = C;
    global_function = oms_kolm_operation_read;
    const kolm::ExportGuard guard{.revision = oms_kolm_struct_rev_26_0, .states = {L, C}};
    EXPECT_TRUE(Run(guard, raised).Busy());
    EXPECT_NE(raised.find("global_function == oms_kolm_operation_no"), std::string::npos);
    EXPECT_FALSE(velk::IsQuitRequested());

    // An export refused by it answers 12 and the program goes on: no error exit is taken.
    Kolm_PowerSupply supply;
    EXPECT_EQ(Kolm_GetPowerSupply(&supply), oms_kolm_result_not_ok);
    raised = NewErrors();
    EXPECT_NE(raised.find("global_function == oms_kolm_operation_no"), std::string::npos);
    EXPECT_EQ(raised.find("Fall through error"), std::string::npos) << raised;
    EXPECT_FALSE(VELK_FAILED());
    EXPECT_FALSE(velk::IsQuitRequested()) << raised;

    // Without the idle check and with every state allowed, only the revision counts.
    kolm::ExportGuard any{.revision = oms_kolm_struct_rev_52_0, .form = kolm::RevisionForm::global};
    any.idle = false;
    for (auto state : {oms_kolm_velk_state_init, L, oms_kolm_velk_state_connected_no_IDB, CL, C})
    {
        global_state = state;
        EXPECT_TRUE(Pass(any, raised)) << state;
    }
    any.revision = oms_kolm_struct_rev_55_0;
    EXPECT_FALSE(Pass(any, raised));
    EXPECT_NE(raised.find("global_IDB->GetStructRev() >= oms_kolm_struct_rev_55_0"), std::string::npos);
    global_function = oms_kolm_operation_no;
}

TEST_F(PowerGuardTest, WithoutAnIdbTheRevisionGateFailsAndConditionsTakeTheirKind)
{
    std::string raised;
    global_state = L;
    // A revision text raised as a failed check, and a further condition only tested after the row.
    LoadIdb(oms_kolm_struct_rev_25_0);
    const kolm::ExportGuard check{.revision = oms_kolm_struct_rev_26_0,
                                  .form = kolm::RevisionForm::structRev,
                                  .idle = false,
                                  .revisionKind = TRACE_CHECK_FAILED};
    EXPECT_FALSE(Run(check, raised, [](kolm::ExportGuards& g) { g.Check(false, "never"); }).Passed());
    EXPECT_NE(raised.find("Check failed : struct_rev >= oms_kolm_struct_rev_26_0"), std::string::npos);
    EXPECT_EQ(raised.find("never"), std::string::npos);
    LoadIdb(oms_kolm_struct_rev_26_0);
    EXPECT_FALSE(
        Run(check, raised, [](kolm::ExportGuards& g) { g.Check(false, "no_Of_Entries > cabinetNo"); })
            .Passed());
    EXPECT_NE(raised.find("Check failed : no_Of_Entries > cabinetNo"), std::string::npos);

    kolm::ResetConnection();
    EXPECT_FALSE(Pass({.revision = oms_kolm_struct_rev_11_0, .states = {L}}, raised));
    EXPECT_NE(raised.find("Require failed : global_IDB != NULL"), std::string::npos);
    EXPECT_TRUE(Pass({.states = {L}}, raised));
}

} // namespace
} // namespace kolmtest

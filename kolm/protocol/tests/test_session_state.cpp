// The terminal state machine and the guards every export tests first.
#include "protocol_fixture.h"

#include "general/trace.h"
#include "kolm/protocol/exports_unit_guards.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kolmtest
{
namespace
{

using kolm::StateEvent;

constexpr auto U = oms_kolm_velk_state_undefined;
constexpr auto I = oms_kolm_velk_state_init;
constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CN = oms_kolm_velk_state_connected_no_IDB;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;

// Every state against every event: the state that follows (the state itself where nothing happens).
struct Row
{
    StateEvent event;
    OMS_kolm_velk_state_type next[6]; // from U, I, L, CN, CL, C
};
const Row kTable[] = {
    {StateEvent::initSucceeded, {I, I, L, CN, CL, C}},  {StateEvent::exitOrInitFailed, {U, U, U, U, U, U}},
    {StateEvent::connectEnded, {U, CN, CL, CN, CL, C}}, {StateEvent::fileOpened, {U, L, L, CL, CL, C}},
    {StateEvent::readFromStation, {U, I, L, C, C, C}},  {StateEvent::writeTimedOut, {U, I, L, CN, CL, CL}},
    {StateEvent::disconnected, {U, I, L, I, L, L}},
};

TEST(SessionState, TransitionTable)
{
    for (const Row& row : kTable)
        for (int from = 0; from < 6; ++from)
            EXPECT_EQ(kolm::NextState(static_cast<OMS_kolm_velk_state_type>(from), row.event), row.next[from])
                << "event " << static_cast<int>(row.event) << " from " << from;
}

class GuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kolm::ResetSession();
        velk::ResetErrorHandler();
        dir = std::filesystem::temp_directory_path() /
              ("kolm_session_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        errPath = (dir / "velk.err").string();
        // Type 0: a raised error ends the program by a quit request, which the test takes back.
        ErrorHandlerCreate(0, errPath.c_str());
    }
    void TearDown() override
    {
        ClearErrorStatus();
        velk::ResetErrorHandler();
        velk::ResetMessageCore();
        kolm::ResetSession();
        std::filesystem::remove_all(dir);
    }
    std::string ErrorFile()
    {
        std::ifstream in(errPath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir;
    std::string errPath;
};

TEST_F(GuardTest, ConnectEndMovesInitAndLocalOnly)
{
    global_function = oms_kolm_operation_connect;
    global_state = I;
    ChangeStateAfterConnect();
    EXPECT_EQ(Kolm_GetVelk_State(), CN);
    global_state = L;
    ChangeStateAfterConnect();
    EXPECT_EQ(Kolm_GetVelk_State(), CL);
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(GuardTest, ABrokenContractIsRaisedWithItsText)
{
    global_function = oms_kolm_operation_read;
    global_state = I;
    ChangeStateAfterConnect();
    // Fatal: the program is asked to quit.
    EXPECT_TRUE(velk::IsQuitRequested());
    EXPECT_EQ(Kolm_GetVelk_State(), I);
    EXPECT_NE(ErrorFile().find("global_function == oms_kolm_operation_connect"), std::string::npos);
}

TEST_F(GuardTest, TheBusyGuardRefusesWithoutEndingTheProgram)
{
    global_function = oms_kolm_operation_read;
    {
        VELK_TRACE_FUNCTION("outer");
        EXPECT_FALSE(kolm::GuardNothingRunning(__LINE__));
    }
    EXPECT_FALSE(velk::IsQuitRequested());
    EXPECT_NE(ErrorFile().find("global_function == oms_kolm_operation_no"), std::string::npos);
    Kolm_ClearGlobalFunction();
    EXPECT_TRUE(kolm::GuardNothingRunning(__LINE__));
}

TEST_F(GuardTest, AStateGuardAllowsExactlyTheStatesItsTextNames)
{
    // "connected" must not match inside "connected_local_IDB", nor the other way round.
    const char* text = kolm::unit_guards::G4;
    const std::pair<OMS_kolm_velk_state_type, bool> cases[] = {
        {I, false}, {L, false}, {CN, false}, {CL, true}, {C, true}};
    for (const auto& [state, allowed] : cases)
    {
        global_state = state;
        VELK_TRACE_FUNCTION("guarded");
        EXPECT_EQ(kolm::GuardStates(text, __LINE__), allowed) << state;
        ClearErrorStatus();
    }
    global_state = C;
    EXPECT_FALSE(kolm::GuardStates(kolm::unit_guards::G10, __LINE__));
    EXPECT_NE(ErrorFile().find(kolm::unit_guards::G10), std::string::npos);
    ClearErrorStatus();
}

TEST_F(GuardTest, AGuardTextWrittenAgainInTheSameBufferIsReadAnew)
{
    // The states a text names are kept by its address; a buffer that holds another text there is not
    // answered from the first.
    char text[200] = {};
    const auto guard = [&](const char* guardText, OMS_kolm_velk_state_type state)
    {
        std::strncpy(text, guardText, sizeof text - 1);
        global_state = state;
        VELK_TRACE_FUNCTION("guarded");
        const bool passed = kolm::GuardStates(text, __LINE__);
        ClearErrorStatus();
        return passed;
    };
    EXPECT_TRUE(guard(kolm::unit_guards::G11, L));
    EXPECT_FALSE(guard(kolm::unit_guards::G8, L));
    EXPECT_TRUE(guard(kolm::unit_guards::G8, C));
    EXPECT_FALSE(guard(kolm::unit_guards::G11, C));
    // A state value past the table is read as "undefined".
    EXPECT_FALSE(guard(kolm::unit_guards::G11, OMS_kolm_velk_state_type(9)));
    EXPECT_TRUE(guard("global_state == oms_kolm_velk_state_undefined", OMS_kolm_velk_state_type(9)));
    EXPECT_TRUE(guard("global_state == oms_kolm_velk_state_undefined", U));
}

TEST(StateGuardText, ComposedInTheOrderGiven)
{
    EXPECT_EQ(
        kolm::StateGuardText({L, C}, true),
        "(global_state == oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected)");
    EXPECT_EQ(kolm::StateGuardText({CL}, false), "global_state == oms_kolm_velk_state_connected_local_IDB");
}

TEST_F(GuardTest, RevisionGateAdmitsTheUnknownRevision)
{
    const auto gate = static_cast<OMS_kolm_struct_rev_type>(177); // 32:0
    EXPECT_TRUE(kolm::GuardRevision(static_cast<OMS_kolm_struct_rev_type>(201), gate, "gate", __LINE__));
    EXPECT_TRUE(kolm::GuardRevision(gate, gate, "gate", __LINE__));
    EXPECT_FALSE(kolm::GuardRevision(static_cast<OMS_kolm_struct_rev_type>(176), gate, "gate", __LINE__));
}

TEST_F(GuardTest, CapabilitiesAbsentUntilSet)
{
    const auto compressed = static_cast<Kolm_CapabilitieType>(26);
    EXPECT_FALSE(Kolm_GetKolm_Capabilities(compressed));
    SetCapabilities(compressed, true);
    EXPECT_TRUE(Kolm_GetKolm_Capabilities(compressed));
    SetCapabilities(compressed, false);
    EXPECT_FALSE(Kolm_GetKolm_Capabilities(compressed));
}

} // namespace
} // namespace kolmtest

// The process-wide reset of the tests: what one test leaves in each module is gone for the next.
#include "test_support/ip_route.h"
#include "test_support/reset.h"

#include "general/error_handler.h"
#include "general/trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

TEST(ResetAllModules, EveryModuleStartsAgainFromItsStartState)
{
    char pattern[] = "/tmp/velk_reset_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    setenv("VELK_CONFIG_DIR", (dir / "user").c_str(), 1);
    setenv("VELK_MACHINE_CONFIG_DIR", (dir / "machine").c_str(), 1);
    setenv("VELK_DATA_DIR", (dir / "data").c_str(), 1);
    velk_test::ResetAllModules();
    char text[256] = {}; // table 11 (no/yes) is filled by the init itself
    const int unloaded = pomu_get_config_str(11, 1, text);

    // What a test may leave behind, module by module.
    ErrorHandlerCreate(0, (dir / "velk.err").c_str());
    VELK_RAISE("left behind");
    ASSERT_EQ(GetErrorStatus(), 1);
    ASSERT_TRUE(PostThreadMessage(GetCurrentThreadId(), WM_APP, 0, 0));
    velk_test::UseIpRoute(1);
    global_state = oms_kolm_velk_state_local;
    global_function = oms_kolm_operation_read;
    kolm::SetInitThread(GetCurrentThreadId() + 1);
    pomu_init(nullptr);
    ASSERT_NE(pomu_get_config_str(11, 1, text), unloaded);

    velk_test::ResetAllModules();
    EXPECT_FALSE(ErrorHandlerExists());
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_FALSE(velk::IsQuitRequested());
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(g_velk_type, -1);
    EXPECT_EQ(g_tcp_ip_mode, 0);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_undefined);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    EXPECT_TRUE(kolm::GuardThread(__LINE__)) << "no thread holds the library";
    EXPECT_EQ(global_IDB, nullptr);
    // pomu answers as before its init: nothing is loaded.
    EXPECT_EQ(pomu_get_config_str(11, 1, text), unloaded);
    std::filesystem::remove_all(dir);
}

} // namespace

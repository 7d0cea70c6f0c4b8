// One reset of the whole process for tests: every module back to its start state, so that a test
// starts as the program does, whatever ran before it in the same test program. The program links every
// library of the system (the facade's tests do).
#pragma once

#include "common/registry_helpers.h"
#include "general/user_info.h"
#include "kolm/dbh/dbh_state.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/reply_decoder.h"
#include "kolm/protocol/tcom.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "platform/core/messages.h"
#include "platform/core/settings_store.h"
#include "pomu/pomu.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "rvelk_ip/rvelk_ip.h"

namespace velk_test
{

// From the top down: each module is reset while the modules it stands on still hold what it let go
// of (the message layer destroys its window in the message core, the links close their sockets and
// timers there), and the message core, the settings and the error handler go last.
inline void ResetAllModules()
{
    pomu_exit();
    kolm::ResetConnection();
    kolm::ResetMessageLayer();
    kolm::ResetSession();
    DBH_ResetModuleState();
    velk::pls_ylda::ResetModule();
    RVELK_IP_ModuleStop();
    velk::rvelk_ip::ResetModuleForTest();
    velk::ResetRegistryHelpers();
    velk::ResetErrorReporting();
    velk::ResetMessageCore();
    velk::ResetSettingsStore();
}

} // namespace velk_test

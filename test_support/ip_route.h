// The direct TCP/IP route for tests: the terminal talks to a controller (a fake one or the station
// simulator) on 127.0.0.1:port over the real TCP/IP link. The program links kolm and rvelk_ip.
#pragma once

#include "kolm/protocol/tcom.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "rvelk_ip/rvelk_ip.h"

#include <gtest/gtest.h>

namespace velk_test
{

// The TCP/IP link module reset and started, the terminal type 2 (remote over IP) through the link
// seam, the message layer on its TCP/IP route; answers the connection record to connect with
// (any MO index and password are taken by the test peers).
inline RVELKIP_Connection UseIpRoute(int port)
{
    velk::rvelk_ip::ResetModuleForTest();
    EXPECT_TRUE(RVELK_IP_ModuleStart());
    kolm::LinkSeam seam = kolm::DefaultLinkSeam();
    seam.checkVelkType = [] { return 2; };
    kolm::SetLinkSeam(seam);
    g_velk_type = 2;
    g_tcp_ip_mode = 1;
    RVELKIP_Connection record;
    record.bscAddress = "127.0.0.1";
    record.bscPort.Format("%d", port);
    record.bscPassword = "secret";
    record.bscMOIndex = "2A000800";
    return record;
}

// Stops the TCP/IP link that UseIpRoute started, and resets its module.
inline void LeaveIpRoute()
{
    RVELK_IP_ModuleStop();
    velk::rvelk_ip::ResetModuleForTest();
}

} // namespace velk_test

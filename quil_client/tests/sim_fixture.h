// g_Quil_Client against the station simulator's Quil servers: over a pty through the real serial link
// and over loopback through the real TCP/IP link, with the station's commands kept byte for byte.
#pragma once

#include "quil_fixture.h"

#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "outside/pls_ylda/pls_ylda.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "rvelk_ip/rvelk_ip.h"
#include "tools/station_sim/station_pty.h"
#include "tools/station_sim/station_tcp.h"

#include <string>
#include <vector>

namespace quiltest
{

// Link 0's user, as the station protocol would be: it takes the blocks the TCP/IP link posts and
// notes the establish.
inline bool g_stationLinkUp = false;
inline LRESULT StationLinkWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message < 0xC000)
        return DefWindowProc(hwnd, message, wParam, lParam);
    velk::LockedLinkIndication block(wParam);
    if (message == RegisterWindowMessage("wm_est_ind_event"))
        g_stationLinkUp = true;
    return 0;
}

inline void PutSerialSetting(const char* name, const BYTE* value, DWORD size, DWORD type)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial", 0,
                             nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, name, 0, type, value, size);
    RegCloseKey(key);
}

class EndToEndTest : public QuilTest
{
protected:
    void SetUp() override
    {
        QuilTest::SetUp();
        // The peers answer for real: time jumps only when they have had five real seconds to do so.
        clock.SetDescriptorGraceMs(5000);
        quil::SetLinkSeam(quil::DefaultLinkSeam());
        velk::pls_ylda::ResetModule();
        ASSERT_TRUE(pty.Open());
        const DWORD port = 1;
        PutSerialSetting("COM Port", reinterpret_cast<const BYTE*>(&port), sizeof port, REG_DWORD);
        const std::string& device = pty.SlavePath();
        PutSerialSetting("COM1 Device", reinterpret_cast<const BYTE*>(device.data()),
                         static_cast<DWORD>(device.size()), REG_SZ);
        ASSERT_TRUE(tcp.Listening());
    }

    void TearDown() override
    {
        if (CQuil_Com::State() == dstConnected)
            g_Quil_Client.Disconnect(1);
        ResetQuilClientModule();
        velk::pls_ylda::ResetModule();
        LeaveIp();
        QuilTest::TearDown();
    }

    // The TCP/IP connection with link 0 up, as the station protocol makes it before the Quil link joins.
    void StationLinkOverIp()
    {
        LeaveIp();
        ASSERT_TRUE(RVELK_IP_ModuleStart());
        WNDCLASS wc{};
        wc.lpfnWndProc = StationLinkWindow;
        wc.lpszClassName = "Station Link Test";
        RegisterClass(&wc);
        stationWindow = CreateWindow("Station Link Test", nullptr, 0, 0, 0, 0, 0, nullptr, nullptr,
                                     reinterpret_cast<HINSTANCE>(1), nullptr);
        record.bscAddress = "127.0.0.1";
        record.bscPort.Format("%d", tcp.Port());
        record.bscPassword = "secret";
        record.bscMOIndex = "2A000800";
        g_stationLinkUp = false;
        ASSERT_EQ(Connect_Velk_to_BSC(stationWindow, LINK_STATION, RegisterWindowMessage("wm_est_ind_event"),
                                      RegisterWindowMessage("wm_rel_ind_event"),
                                      RegisterWindowMessage("wm_rvelk_ip_info_event"),
                                      RegisterWindowMessage("wm_udata_ind_event"), &record, 0),
                  0);
        for (int turn = 0; turn < 100 && !g_stationLinkUp; ++turn)
            velk::PumpOneMessage(100);
        ASSERT_TRUE(g_stationLinkUp);
        g_Quil_Client.SetCommunicationMode(1);
    }

    void LeaveIp()
    {
        RVELK_IP_ModuleStop();
        velk::rvelk_ip::ResetModuleForTest();
        if (stationWindow != nullptr)
            DestroyWindow(stationWindow);
        stationWindow = nullptr;
        UnregisterClass("Station Link Test", nullptr);
    }

    ServiceResult Connect(bool ip)
    {
        if (!ip)
        {
            g_Quil_Client.SetCommunicationMode(0);
            return g_Quil_Client.Connect(0, 0, 0, 0, 0);
        }
        StationLinkOverIp();
        return g_Quil_Client.Connect(&record);
    }

    // The server's commands seen so far, and from now on only the new ones.
    std::vector<std::string> TakeCommands()
    {
        std::vector<std::string> out;
        for (const station_sim::Bytes& command : model.Quil().Commands())
            out.emplace_back(command.begin(), command.end());
        model.Quil().ClearCommands();
        return out;
    }

    station_sim::StationModel model;
    station_sim::PtyStation pty{model};
    station_sim::TcpStation tcp{model};
    RVELKIP_Connection record;
    HWND stationWindow = nullptr;
};

} // namespace quiltest

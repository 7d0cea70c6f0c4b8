// What the tests against the station simulator share: the terminal connected to it on both links over
// TCP/IP with the station's IDB read and the objects made from it, the Quil link the real client's on
// the real clock, and the commands the station heard on it.
#pragma once

#include "operation_fixture.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/station_objects.h"

#include "quil_client/internal/quil_com.h"

#include <string>
#include <tuple>
#include <vector>

namespace operation_test
{

// The Quil link of the test double, but its state and its release are the real client's.
struct StationQuil : objects_test::QuilClientDouble
{
    Quil_StateType GetQuil_State() override { return inner.GetQuil_State(); }
    void Disconnect(int force) override
    {
        QuilClientDouble::Disconnect(force);
        inner.Disconnect(force);
    }
};

// A timer procedure: Cancel of the progress dialog pressed once it is there, as the user presses it
// while the terminal waits for the station.
inline void PressCancel(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (CProgressDialog* const dialog = CProgressDialog::GetProgressDialog())
    {
        KillTimer(nullptr, timer);
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    }
}

class StationLinkTest : public OperationTest
{
protected:
    // The station's units and cabinet type, and the client the object model takes for link 1.
    explicit StationLinkTest(std::vector<std::tuple<int, int, char>> units, int cabinetType,
                             IQuil_Client* client = nullptr)
        : m_units(std::move(units)), m_cabinetType(cabinetType), m_client(client)
    {
    }
    void SetUp() override
    {
        OperationTest::SetUp();
        // The Quil link's waits and the station's drop run on the real clock.
        scopedClock.reset();
        clock.reset();
        SetQuil_Client(m_client != nullptr ? m_client : &stationQuil);
        ASSERT_NE(MakeManagers(), nullptr);
        BuildStation(m_units, 2);
        SetCabinetType(m_cabinetType);
        ConnectStationHoldingTheIdb();
        RemakeObjects();
        CQuil_App* const link = CObjectManager::Get()->GetQuilApp();
        link->SetCommunicationMode(1);
        ASSERT_EQ(link->ConnectKolm(&stationRecord), srOK) << NewErrors();
        ASSERT_EQ(CObjectManager::GetApp()->GetVelk_State(), 5);
        station.Quil().ClearCommands();
        journal = FrameJournal{};
    }
    void TearDown() override
    {
        velk::ui::ClearScripts();
        stationQuil.inner.Disconnect(1);
        stationQuil.inner.SetCommunicationMode(0);
        ResetQuilClientModule();
        SetQuil_Client(&quil);
        OperationTest::TearDown();
    }
    // The Quil commands the station heard since the set-up, without their NULs.
    std::vector<std::string> Heard()
    {
        std::vector<std::string> heard;
        for (const station_sim::Bytes& command : station.Quil().Commands())
        {
            std::string text(command.begin(), command.end());
            while (!text.empty() && text.back() == '\0')
                text.pop_back();
            heard.push_back(text);
        }
        return heard;
    }
    static bool Connected() { return CObjectManager::GetApp()->GetVelk_State() >= 3; }

    StationQuil stationQuil;

private:
    std::vector<std::tuple<int, int, char>> m_units;
    int m_cabinetType;
    IQuil_Client* m_client;
};

} // namespace operation_test

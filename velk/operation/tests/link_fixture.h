// What the link operations' tests share: the operation fixture with the station simulator on loopback
// (TCP/IP) or on a pty (the serial line), the connection dialogs as doubles keeping their contract, and
// a Quil link client whose connects are answered here and noted in order.
#pragma once

#include "operation_fixture.h"

#include "velk/operation/link/connect_operations.h"
#include "velk/operation/link/connection_dialogs.h"

#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_transfer.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_pty.h"
#include "tools/station_sim/station_tcp.h"

#include <memory>
#include <string>
#include <vector>

namespace link_test
{

// The Quil link: each connect noted with its words, answered with the next scripted result (0 once
// the script is used up); a connect that succeeds leaves the link connected.
struct LinkQuilDouble : objects_test::QuilClientDouble
{
    std::vector<ServiceResult> answers;
    // With a station given, its reset takes the Quil link down as it does on the line.
    const station_sim::StationModel* station = nullptr;
    int resetsSeen = 0;
    ServiceResult Next()
    {
        if (answers.empty())
        {
            if (station != nullptr)
                resetsSeen = station->Resets();
            return srOK;
        }
        const ServiceResult r = answers.front();
        answers.erase(answers.begin());
        if (r == srOK && station != nullptr)
            resetsSeen = station->Resets();
        return r;
    }
    Quil_StateType GetQuil_State() override
    {
        if (station != nullptr && quilState == dstConnected && station->Resets() != resetsSeen)
            quilState = dstDisconnected;
        return quilState;
    }
    ServiceResult Connect(unsigned int tei, int, unsigned int timeslot, int speed, int flag) override
    {
        calls.push_back("Quil Connect(" + std::to_string(tei) + "," + std::to_string(timeslot) + "," +
                        std::to_string(speed) + "," + std::to_string(flag) + ")");
        const ServiceResult r = Next();
        if (r == srOK)
            quilState = dstConnected;
        return r;
    }
    ServiceResult Connect(RVELKIP_Connection* connection) override
    {
        calls.push_back(std::string("Quil Connect(record ") + (connection != nullptr ? "given" : "none") +
                        ")");
        const ServiceResult r = Next();
        if (r == srOK)
            quilState = dstConnected;
        return r;
    }
    // The antenna line devices the station reports over the Quil link: with `scriptAlds` the result,
    // the reason text and the devices given here (the real client otherwise).
    bool scriptAlds = false;
    ServiceResult aldResult = srOK;
    std::string aldError;
    std::shared_ptr<Kolm_ALD_DependencyWay> aldWay = std::make_shared<Kolm_ALD_DependencyWay>();
    ServiceResult GetConnectedALDs(Kolm_ALD_DependencyWay& devices, CString& error) override
    {
        if (!scriptAlds)
            return QuilClientDouble::GetConnectedALDs(devices, error);
        calls.emplace_back("GetConnectedALDs");
        devices = *aldWay;
        error = aldError.c_str();
        return aldResult;
    }
};

// Form 6015 as its contract gives it: the values it was made with, OK or Cancel when run.
struct TeiDialogDouble : IConnectKolm_Dialog
{
    struct Script
    {
        int answer = IDOK;
        unsigned int tei = 62;
        unsigned int timeslot = 5;
        std::vector<std::string>* seen = nullptr;
    };
    TeiDialogDouble(Script s, unsigned int madeTei, unsigned int madeTimeslot)
        : script(s), tei(madeTei), timeslot(madeTimeslot)
    {
        if (script.seen != nullptr)
            script.seen->push_back("made " + std::to_string(madeTei) + "," + std::to_string(madeTimeslot));
    }
    INT_PTR DoModal() override
    {
        if (script.seen != nullptr)
            script.seen->push_back("shown");
        // The window opens with its own start values, whatever it was made with.
        tei = script.tei;
        timeslot = script.timeslot;
        return script.answer;
    }
    unsigned int GetValue() const override { return tei; }
    unsigned int GetTimeslot() const override { return timeslot; }
    bool OnMacroOK() override { return tei <= 63 && timeslot >= 1 && timeslot <= 31; }
    Script script;
    unsigned int tei;
    unsigned int timeslot;
};

// Form 6016: hands back the record it was given (the menu's record when run from the menu).
struct IpDialogDouble : IConnectRVELKIP_Dialog
{
    struct Script
    {
        int answer = IDOK;
        RVELKIP_Connection menuRecord;
        bool macroAccepted = true;
        std::vector<std::string>* seen = nullptr;
    };
    explicit IpDialogDouble(Script s) : script(std::move(s)) {}
    INT_PTR DoModal() override
    {
        Note("shown");
        if (!put)
            edited = script.menuRecord;
        confirmed = edited;
        return script.answer;
    }
    bool CheckMacroData(RVELKIP_Connection& record) override
    {
        Note(std::string("checked password ") + record.bscPassword.GetString());
        return script.macroAccepted;
    }
    void PutMacroData(RVELKIP_Connection& record) override
    {
        edited = record;
        put = true;
    }
    void CheckMacroOk() override
    {
        Note("confirmed without a window");
        confirmed = edited;
    }
    void GetRVELKIP_Data(RVELKIP_Connection& record) override { record = confirmed; }
    void Note(const std::string& what)
    {
        if (script.seen != nullptr)
            script.seen->push_back(what);
    }
    Script script;
    RVELKIP_Connection edited;
    RVELKIP_Connection confirmed;
    bool put = false;
};

class LinkTest : public operation_test::OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        SetQuil_Client(&linkQuil);
        for (const char* key : {kPcmKey, kSerialKey})
        {
            HKEY handle = nullptr;
            ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle,
                                     nullptr),
                      ERROR_SUCCESS);
            RegCloseKey(handle);
        }
        previousDialogs = SetConnectionDialogs(ConnectionDialogs{
            [this](unsigned int tei, unsigned int timeslot) -> std::unique_ptr<IConnectKolm_Dialog>
            { return std::make_unique<TeiDialogDouble>(tei_, tei, timeslot); },
            [this]() -> std::unique_ptr<IConnectRVELKIP_Dialog>
            { return std::make_unique<IpDialogDouble>(ip_); }});
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        model.SetImage(idb_builder::Build(request).image);
        kolm::SetAcceptedRadioUnitNames({});
    }
    void TearDown() override
    {
        if (CApp* app = CObjectManager::GetApp(); app != nullptr && app->GetVelk_State() >= 3)
            app->DisconnectKolm(1);
        MSG quit;
        while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
        SetConnectionDialogs(previousDialogs);
        OperationTest::TearDown();
        if (tcp)
        {
            velk_test::LeaveIpRoute();
            kolm::SetLinkSeam(kolm::DefaultLinkSeam());
            tcp.reset();
        }
        if (pty)
        {
            velk::pls_ylda::ResetModule();
            pty.reset();
        }
        setenv("VELK_TERMINAL_TYPE", "0", 1);
    }

    // The station on loopback, the terminal remote over IP; the IP dialog hands back the route's record.
    void UseIp()
    {
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        record = velk_test::UseIpRoute(tcp->Port());
        ip_.menuRecord = record;
        ASSERT_NE(MakeManagers(), nullptr);
    }
    // The station on a pty, the terminal local (0) or remote over PCM (1).
    void UseSerial(int terminalType)
    {
        setenv("VELK_TERMINAL_TYPE", std::to_string(terminalType).c_str(), 1);
        // The serial link's timers keep a virtual clock jumping while a modal dialog waits: these
        // tests run on the real clock.
        scopedClock.reset();
        clock.reset();
        pty = std::make_unique<station_sim::PtyStation>(model);
        ASSERT_TRUE(pty->Open());
        velk::pls_ylda::ResetModule();
        SetRegValue(kSerialKey, "COM Port", DWORD(1), 0);
        SetRegValue(kSerialKey, "COM1 Device", CString(pty->SlavePath().c_str()), 0);
        ASSERT_NE(MakeManagers(), nullptr);
    }

    CVelk_Obj* Terminal() { return CObjectManager::Get()->GetVelkObj(); }
    // The station's image opened in the terminal from a file (state 2), its transmission parameters made
    // sound (the PCM check of the read and the install asks for them), and the station given the same
    // sound IDB.
    void OpenSoundStationImage()
    {
        const std::string path = (folder / "local.dbb").string();
        {
            // Gone before the open: the image slots are few, and an open over a held IDB takes two.
            CDBH_IDB_Obj held;
            const station_sim::Bytes image = model.Image();
            held.DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
            held.SetPacket(static_cast<WORD>(image.size()), image.data(), false);
            ASSERT_EQ(held.DBH_WriteIDBX_Done(), oms_kolm_result_ok);
            ASSERT_EQ(held.Save(path.c_str(), nullptr, 1), oms_kolm_result_ok);
        }
        CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
        ASSERT_EQ(idb->Open(nullptr, path.c_str(), 0, false, true, nullptr), srOK);
        objects_test::MakeTransmissionSound();
        model.SetImage(objects_test::StationImageOfTheIdb());
    }
    // Both links down as the technician's disconnect leaves them; the next connect runs on the same link
    // modules.
    void Drop()
    {
        CApp* app = CObjectManager::GetApp();
        if (app->GetVelk_State() >= 3)
            app->DisconnectKolm(1);
        app->WaitDisconnectKolm();
        linkQuil.quilState = dstDisconnected;
        linkQuil.calls.clear();
    }
    // The Quil link's connects, in order.
    std::vector<std::string> QuilConnects() const
    {
        std::vector<std::string> connects;
        for (const std::string& call : linkQuil.calls)
            if (call.rfind("Quil Connect", 0) == 0 || call.rfind("Disconnect", 0) == 0)
                connects.push_back(call);
        return connects;
    }
    int State() { return CObjectManager::GetApp()->GetVelk_State(); }
    static DWORD Active() { return GetRegDword(kPcmKey, "Active", 99, 0); }

    static constexpr const char* kPcmKey = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\PCM";
    static constexpr const char* kSerialKey = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";

    LinkQuilDouble linkQuil;
    TeiDialogDouble::Script tei_;
    IpDialogDouble::Script ip_;
    ConnectionDialogs previousDialogs;
    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    std::unique_ptr<station_sim::PtyStation> pty;
    RVELKIP_Connection record;
};

} // namespace link_test

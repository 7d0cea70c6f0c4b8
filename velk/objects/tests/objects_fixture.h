// What the object model's tests share: the facade's fixture (own folder, libraries reset, monitor
// manager double), the Quil link client with the link state the test sets, the terminal state as kolm
// holds it, the real message box (offscreen, answered by script) and the main frame's title as a
// double.
#pragma once

#include "quil_client_double.h"

#include "velk/facade/tests/facade_fixture.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_transfer.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include "common/common.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/protocol/kolm_connection.h"
#include "general/user_info.h"
#include "kolm/protocol/kolm_session.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_script.h"

#include <QMessageBox>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace objects_test
{

struct MainFrameDouble : IMainFrame
{
    std::vector<std::string> titles;
    void SetVelk_TitleText(const CString& text) override { titles.emplace_back(text.GetString()); }
    std::vector<std::string> states;
    void SetCommandState(int state, const CString& tip) override
    {
        states.push_back(std::to_string(state) + " " + tip.GetString());
    }
};

class ObjectsTest : public facade_test::FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // The conversion tables, as the program fills them at start-up.
        static const bool filled = []
        {
            // Another fixture of the same program may have filled them: a second fill doubles every row.
            if (g_serviceResultTypeConvTableObj.GetSize(allRows) == 0)
                InitGeneral();
            return true;
        }();
        (void)filled;
        SetQuil_Client(&quil);
        SetMainFrame(&frame);
        velk::SetMessageBoxPresenter(velk::ui::PresentMessageBox);
        velk::ui::ClearScripts();
        CBaseObject::SetProgressFunc(nullptr);
        CBaseObject::ForgetToldDrop();
    }

    void TearDown() override
    {
        DisconnectStation();
        delete CObjectManager::Get();
        DropIdb();
        SetQuil_Client(nullptr);
        SetMainFrame(nullptr);
        velk::ui::ClearScripts();
        CBaseObject::SetProgressFunc(nullptr);
        velk::ResetRegistryHelpers();
        ClearErrorStatus();
        FacadeTest::TearDown();
    }

    // The station simulator on loopback holding image, the terminal connected to it over TCP/IP and
    // the station's IDB read: state 5 as a technician reaches it; unread, state 3. Needs the manager
    // (its application).
    void ConnectStation(const idb_builder::Bytes& image, bool read = true)
    {
        ConnectStationUnread(image);
        if (HasFatalFailure() || !read)
            return;
        ASSERT_EQ(Kolm_ReadIDB(), oms_kolm_result_ok);
        ASSERT_EQ(global_state, oms_kolm_velk_state_connected);
    }
    // The same link without the read: the terminal connected without an IDB.
    void ConnectStationUnread(const idb_builder::Bytes& image)
    {
        ASSERT_NE(CObjectManager::GetApp(), nullptr);
        ASSERT_EQ(stationTcp, nullptr);
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        station.SetImage(image);
        stationTcp = std::make_unique<station_sim::TcpStation>(station);
        ASSERT_TRUE(stationTcp->Listening());
        stationRecord = velk_test::UseIpRoute(stationTcp->Port());
        kolm::SetAcceptedRadioUnitNames({});
        // The terminal starts without an IDB of its own.
        DropIdb();
        SetState(1);
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(CObjectManager::GetApp()->ConnectKolm(&stationRecord, outcome, 0), srOK) << NewErrors();
        ASSERT_EQ(outcome, crNoError);
    }
    // The link released and the simulator stopped; nothing without a station.
    void DisconnectStation()
    {
        if (stationTcp == nullptr)
            return;
        if (CApp* app = CObjectManager::GetApp(); app != nullptr && app->GetVelk_State() >= 3)
            app->DisconnectKolm(1);
        velk_test::LeaveIpRoute();
        kolm::SetLinkSeam(kolm::DefaultLinkSeam());
        stationTcp.reset();
        unsetenv("VELK_TERMINAL_TYPE");
    }
    // The station of the IDB held in memory (its image as an install would send it), connected.
    void ConnectStationHoldingTheIdb(bool read = true)
    {
        ASSERT_NE(global_IDB, nullptr);
        idb_builder::Bytes image(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size());
        ConnectStation(image, read);
    }

    static void IDB_Removed() { ++removedCalls; }
    static void UpdateViews() { ++viewUpdates; }

    CObjectManager* MakeManager()
    {
        removedCalls = 0;
        viewUpdates = 0;
        return CObjectManager::Create(IDB_Removed, UpdateViews, nullptr);
    }

    // The terminal state as the station library holds it.
    static void SetState(int state) { global_state = static_cast<OMS_kolm_velk_state_type>(state); }

    // Ends an error a case caused on purpose, so that the next case starts sound: the status cleared,
    // the quit a raised error posted taken back, and the test's own frame opened again. A raise takes
    // the nesting level to 0, below that frame, and ClearErrorStatus leaves it there, where the facade
    // reads it as an error still pending.
    void ClearError()
    {
        ClearErrorStatus();
        MSG quit;
        while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
        if (velk::GetNestingLevel() != 0)
            return;
        caller.reset();
        caller.emplace(VELK_SOURCE_FILE, __LINE__, "ObjectsTest()");
    }

    // The next `n` boxes are answered OK and their texts noted in `boxes`; a box beyond them is
    // answered without being noted (offscreen nobody answers).
    void WatchBoxes(int n = 2) { velk::ui::NoteMessageBoxes(boxes, n); }

    // The settings' key "File" below the tests' base path, as the installation makes it: the
    // terminal writes only values of keys that are there.
    void MakeFileKey()
    {
        SetRegPath("Software\\Velk Objects Test");
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Velk Objects Test\\File", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // Production mode as the settings say it.
    void SetProductionMode(DWORD on)
    {
        MakeFileKey();
        SetRegValue("File", "Production Mode", on, 1);
        ASSERT_EQ(GetRegDword("File", "Production Mode", 7, 1), on);
    }

    // The station's wait after the last node-control element (a minute) shortened, so that a test
    // against the simulator writes node data in real time.
    static void ShortenNodeControlDelay(DWORD milliseconds)
    {
        SetUserSetting("SOFTWARE\\Halvex AB\\Velk Windows\\Kolm", "Node Control Delay", milliseconds);
    }

    // A value of the user's settings below `key`, the key made first where it is missing.
    static void SetUserSetting(const char* key, const char* name, DWORD value)
    {
        HKEY made = nullptr;
        ASSERT_EQ(
            RegCreateKeyEx(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr),
            ERROR_SUCCESS);
        RegCloseKey(made);
        SetRegValue(key, name, value, 0);
    }

    // The IDB in memory, in the state local, holding the units and the dependency ways of its main
    // units. With `bareRecords` false every station-level record has its full length, so that cabinets
    // and relations can be set on it.
    void Hold(const std::vector<idb_builder::Unit>& units, bool bareRecords = true,
              OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0,
              const std::vector<idb_builder::UnitWay>& ways = {},
              const std::map<std::pair<int, int>, idb_builder::ParameterValues>& parameters = {},
              const std::vector<idb_builder::UnitPorts>& ports = {})
    {
        struct IdbLoader : IdbTest
        {
            using IdbTest::WithWays;
        };
        idb_builder::ImageRequest request;
        request.units = units;
        request.bareRecords = bareRecords;
        request.rev = rev;
        HoldImage(ways.empty() && parameters.empty() && ports.empty()
                      ? idb_builder::Build(request).image
                      : IdbLoader::WithWays(request, ways, ports, parameters));
    }
    // The IDB in memory, in the state local, holding the image.
    void HoldImage(const idb_builder::Bytes& image)
    {
        struct IdbLoader : IdbTest
        {
            using IdbTest::Load;
        };
        DropIdb();
        global_IDB = new CDBH_IDB_Obj();
        ASSERT_EQ(IdbLoader::Load(*global_IDB, image), oms_kolm_result_ok);
        SetState(2);
    }
    // The unit list of the IDB that holds units of the FuncType; none for a FuncType whose list only
    // the unit DBs tell (the SU's, 162). Asked of an IDB without units: one holding no image would
    // raise for those, and the error left pending would fail the next connect.
    static int KindOf(FuncType funcType)
    {
        struct IdbLoader : IdbTest
        {
            using IdbTest::Load;
        };
        static const idb_builder::Bytes kNoUnits = []
        {
            idb_builder::ImageRequest request;
            request.bareRecords = true;
            return idb_builder::Build(request).image;
        }();
        CDBH_IDB_Obj idb;
        if (IdbLoader::Load(idb, kNoUnits) != oms_kolm_result_ok)
            return dbh_NoFunction;
        return idb.DBH_GetKindOfFunction(funcType);
    }
    static void DropIdb()
    {
        delete global_IDB;
        global_IDB = nullptr;
    }

    QuilClientDouble quil;
    MainFrameDouble frame;
    station_sim::StationModel station;
    std::unique_ptr<station_sim::TcpStation> stationTcp;
    RVELKIP_Connection stationRecord{};
    std::vector<std::string> boxes;
    static inline int removedCalls = 0;
    static inline int viewUpdates = 0;
};

// A TRX allocation of the station object: the count and, per TRX, 255 or its place.
inline TRXC_Allocation Allocation(DWORD count, std::vector<DWORD> entries)
{
    TRXC_Allocation allocation;
    allocation.noOfAllocatedTRX = count;
    for (int i = 0; i < 12; ++i)
        allocation.trxAllocation[i] = i < int(entries.size()) ? entries[size_t(i)] : 255;
    return allocation;
}

} // namespace objects_test

// What the tests of the station queries and settings share: the facade over the real kolm holding IDBs
// built by the IDB tests' builder, opened from files of their own, and the station simulator behind
// the real TCP/IP link, with the terminal brought into any of its states.
#pragma once

#include "facade_fixture.h"

#include "velk/facade/app_call.h"

#include "test_support/idb_builder.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_power.h"
#include "kolm/dbh/elements/elements_supervision.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_transfer.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include "platform/core/clock.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace facade_test
{

// The IDB tests' loader and image reader, reached from outside their fixture.
struct IdbImages : IdbTest
{
    using IdbTest::ImageOf;
    using IdbTest::Load;
};

// The conversion tables append their rows: filled once for the whole program.
inline void FillGeneralTablesOnce()
{
    static const bool filled = []
    {
        InitGeneral();
        return true;
    }();
    (void)filled;
}

// The terminal states by their numbers, as the tests name them.
constexpr int kInit = oms_kolm_velk_state_init;
constexpr int kLocal = oms_kolm_velk_state_local;
constexpr int kConnectedNoIdb = oms_kolm_velk_state_connected_no_IDB;
constexpr int kConnectedLocalIdb = oms_kolm_velk_state_connected_local_IDB;
constexpr int kConnected = oms_kolm_velk_state_connected;

// The IDBs the tests use: the newest revision with a main unit (expected) and a transceiver
// (prepared), on an E1 or a T1 line; and the same units on an old revision.
enum class Idb
{
    e1,
    t1,
    old,
};

class StationAppTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        // The station's fixed pauses (a minute after the node elements, the seconds of an install's
        // reset) pass on the virtual clock, whose time jumps while every thread of the terminal waits.
        scopedClock = std::make_unique<velk::CScopedClock>(clock);
        FacadeTest::SetUp();
        FillGeneralTablesOnce();
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        record = velk_test::UseIpRoute(tcp->Port());
        NewApp();
    }

    void TearDown() override
    {
        if (app != nullptr && app->GetVelk_State() >= kConnectedNoIdb)
            app->DisconnectKolm(1);
        TakeQuit();
        FacadeTest::TearDown();
        app = nullptr;
        velk_test::LeaveIpRoute();
        tcp.reset();
        scopedClock.reset();
    }

    // A new facade, so a new kolm in the state init.
    void NewApp()
    {
        if (app != nullptr && app->GetVelk_State() >= kConnectedNoIdb)
            app->DisconnectKolm(1);
        delete app;
        app = MakeApp(progress, dropped);
        ASSERT_NE(app, nullptr);
        // No names file beside the test program decides what the IDB read accepts.
        kolm::SetAcceptedRadioUnitNames({});
        app->SetCommunicationMode(1);
        TakeQuit();
    }

    // A refusal that raised inside kolm posted the quit; the next station request would end at once.
    static void TakeQuit()
    {
        MSG quit;
        while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
    }

    static idb_builder::ImageRequest Request(Idb idb)
    {
        idb_builder::ImageRequest request;
        request.rev = idb == Idb::old ? oms_kolm_struct_rev_2_1 : oms_kolm_struct_rev_55_0;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0},
                         {dbh_MainFunction, 2, static_cast<FuncType>(1), 0, 'P'},
                         {dbh_MainFunction, 3, static_cast<FuncType>(152), 0},
                         {dbh_SubFunction, 1, ftCABINET_SUB, 0},
                         {dbh_PassiveFunction, 1, ftCableset, 0},
                         {dbh_CableFunction, 1, static_cast<FuncType>(22), 0}};
        // The fan groups a climate setting marks, as a cabinet without a support-system controller has them.
        for (int fan = 0; fan < 8; ++fan)
            request.units.push_back({dbh_PassiveFunction, 2 + fan, ftFAN, static_cast<BYTE>(fan), 'P'});
        return request;
    }

    // Room for one cabinet, one antenna-supervision entry, one alarm port, one system voltage and one
    // battery parameter set of three battery types, which the builder's zeroed records do not give;
    // and the cable in the cable set.
    static void GiveRoom(CDBH_IDB_Obj& idb)
    {
        CDBH_CDB_Obj::Data& cdb = idb.GetCDB()->m_data;
        const auto one = [](CDBH_IDB_Element* element, const DBH_FieldRow& count, DWORD at = 0, DWORD n = 1)
        {
            if (element != nullptr)
            {
                EXPECT_TRUE(element->Bound().SetValue(count.offset + at, count.width, n));
            }
        };
        one(cdb.kolm_Config_Id_3_0, DBH_ConfigId_3_0::Number_of_Entries);
        one(cdb.kolm_AntennaSupervision, DBH_AntennaSupervision::Kolm_No_of_Sectors);
        // The first sector's entry count follows the sector count.
        one(cdb.kolm_AntennaSupervision, DBH_AntennaSupervisionSector::No_of_entries, 4);
        one(cdb.kolm_AlarmPortConfiguration_26_0, DBH_AlarmPortConfiguration_26_0::Number_of_Entries);
        one(cdb.kolm_SystemVoltage, DBH_SystemVoltage::No_of_Entries);
        one(cdb.kolm_BatteryParameters_26_0, DBH_BatteryParameters_26_0::Number_of_Entries);
        one(cdb.kolm_BatteryParameters_26_0, DBH_BatteryParameters_26_0::Number_of_Battery_Types, 0,
            MAX_NO_BATTERY_DATA);
        // The cable belongs to the cable set, the first passive unit.
        if (auto* cable = dynamic_cast<const CDBH_PFDB_Obj*>(idb.GetUnitDB(dbh_CableFunction, 1)))
        {
            const BYTE set[2] = {'P', 1};
            EXPECT_TRUE(
                cable->m_data.physicalPosition->Bound().Write(DBH_UnitPosition::Item_Id.offset, 2, set));
        }
    }

    // The image of one of the tests' IDBs.
    static idb_builder::Bytes Image(Idb idb)
    {
        const idb_builder::Bytes built = idb_builder::Build(Request(idb)).image;
        if (idb == Idb::old)
            return built;
        CDBH_IDB_Obj held;
        EXPECT_EQ(IdbImages::Load(held, built), oms_kolm_result_ok);
        GiveRoom(held);
        if (idb == Idb::t1)
        {
            OMS_kolm_transmission_interf_conf_type configuration;
            held.GetTransmissionInterfConf(&configuration);
            configuration.interfaceType = 1;
            EXPECT_EQ(held.SetTransmissionInterfConf(&configuration), oms_kolm_result_ok);
        }
        return IdbImages::ImageOf(held);
    }

    // A binary IDB file of the image, in the test's folder.
    std::string File(const idb_builder::Bytes& image, const std::string& name)
    {
        CDBH_IDB_Obj held;
        EXPECT_EQ(IdbImages::Load(held, image), oms_kolm_result_ok);
        const std::string path = (folder / name).string();
        EXPECT_EQ(held.Save(path.c_str(), nullptr, 1), oms_kolm_result_ok);
        return path;
    }
    std::string File(Idb idb)
    {
        static const char* const names[] = {"e1.dbb", "t1.dbb", "old.dbb"};
        const char* name = names[static_cast<int>(idb)];
        if (!std::filesystem::exists(folder / name))
            File(Image(idb), name);
        return (folder / name).string();
    }

    // The terminal in the state local, holding the IDB opened from its file.
    void OpenLocal(Idb idb)
    {
        NewApp();
        CString path(File(idb).c_str());
        ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
        ASSERT_EQ(app->GetVelk_State(), kLocal);
    }

    // Connected to the station, which holds the IDB; the terminal then reads it (state connected) or
    // opens its own copy from the file (connected with a local IDB), or neither.
    void Connect(Idb idb, int state)
    {
        NewApp();
        model.SetImage(Image(idb));
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(app->ConnectKolm(&record, outcome, 0), srOK);
        ASSERT_EQ(outcome, crNoError);
        if (state == kConnected)
        {
            ASSERT_EQ(app->ReadIDB(), srOK);
        }
        if (state == kConnectedLocalIdb)
        {
            CString path(File(idb).c_str());
            ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
        }
        ASSERT_EQ(app->GetVelk_State(), state);
    }

    // The IDB kolm holds, byte for byte.
    static idb_builder::Bytes HeldImage()
    {
        return global_IDB == nullptr ? idb_builder::Bytes() : IdbImages::ImageOf(*global_IDB);
    }

    // The station's last request; empty when none came.
    idb_builder::Bytes LastRequest() const
    {
        const std::vector<idb_builder::Bytes> requests = model.Requests();
        return requests.empty() ? idb_builder::Bytes() : requests.back();
    }

    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scopedClock;
    ProgressRptFunc progress = GoOn;
    DisconnectedRptFunc dropped = Dropped;
    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
    CApp* app = nullptr;
};

} // namespace facade_test

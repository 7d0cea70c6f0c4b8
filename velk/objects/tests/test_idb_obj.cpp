// The IDB object: its long transactions over the real kolm (reads from the station simulator over
// TCP/IP, opens and saves of files in the test's folder) with the one progress slot and the rebuilt
// objects, and its filtered operation table.
#include "objects_fixture.h"

#include "velk/objects/units/dxu.h"
#include "velk/objects/units/radio_objects.h"

#include "test_support/idb_builder.h"
#include "kolm/dbh/elements/unit_elements_identity.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/unit_blocks.h"
#include "kolm/protocol/kolm_transfer.h"
#include "platform/core/clock.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

namespace
{

using objects_test::ObjectsTest;

struct IdbImages : IdbTest
{
    using IdbTest::ImageOf;
    using IdbTest::Load;
};

int g_reports = 0;
int g_cancelAt = -1;
// What a call started from inside a running transaction's progress report answered.
ServiceResult g_nested = srOK;
std::function<ServiceResult()> g_nestedCall;

int Progress(int, const CString&)
{
    ++g_reports;
    if (g_nestedCall)
    {
        g_nested = g_nestedCall();
        g_nestedCall = nullptr;
    }
    return g_reports == g_cancelAt ? 1 : 0;
}

class IdbObjTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        scopedClock = std::make_unique<velk::CScopedClock>(clock);
        ObjectsTest::SetUp();
        g_reports = 0;
        g_cancelAt = -1;
        g_nested = srOK;
        g_nestedCall = nullptr;
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        manager->SetCommunicationMode(true);
        idb = manager->GetIDB_Obj();
        app = CObjectManager::GetApp();
        kolm::SetAcceptedRadioUnitNames({});
    }
    void TearDown() override
    {
        if (app != nullptr && app->GetVelk_State() >= 3)
            app->DisconnectKolm(1);
        TakeQuit();
        CIDB_Obj::SetProgressDialogResponse(nullptr);
        ObjectsTest::TearDown();
        velk_test::LeaveIpRoute();
        kolm::SetLinkSeam(kolm::DefaultLinkSeam());
        tcp.reset();
        scopedClock.reset();
    }
    static void TakeQuit()
    {
        MSG quit;
        while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
    }

    // A main unit and a transceiver at the newest revision.
    static idb_builder::Bytes Image(OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = {{dbh_MainFunction, 1, FuncType(0), 0}, {dbh_MainFunction, 2, FuncType(1), 0}};
        return idb_builder::Build(request).image;
    }
    std::string File(const idb_builder::Bytes& image, const std::string& name)
    {
        CDBH_IDB_Obj held;
        EXPECT_EQ(IdbImages::Load(held, image), oms_kolm_result_ok);
        const std::string path = (folder / name).string();
        EXPECT_EQ(held.Save(path.c_str(), nullptr, 1), oms_kolm_result_ok);
        return path;
    }
    // Connected over TCP/IP to the simulator holding the image; nothing read yet (state 3).
    void Connect(const idb_builder::Bytes& image)
    {
        model.SetImage(image);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        record = velk_test::UseIpRoute(tcp->Port());
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(app->ConnectKolm(&record, outcome, 0), srOK);
        ASSERT_EQ(app->GetVelk_State(), 3);
    }
    bool HasObjects() const { return manager->GetObjectArray(FuncType(0)) != nullptr; }

    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scopedClock;
    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
    CObjectManager* manager = nullptr;
    CIDB_Obj* idb = nullptr;
    CApp* app = nullptr;
};

TEST_F(IdbObjTest, AReadBuildsTheObjectsACancelRebuildsThemAndNoConnectionAnswers23)
{
    // Local: 23 without a call, the objects as they were, the file name emptied.
    ASSERT_EQ(idb->Open(Progress, File(Image(), "local.dbb").c_str(), 0, true, true, nullptr), srOK);
    EXPECT_EQ(idb->GetFilename(), (folder / "local.dbb").string().c_str());
    EXPECT_TRUE(idb->IsFieldTechDirValid());
    ASSERT_TRUE(HasObjects());
    ObjectArray* const before = manager->GetObjectArray(FuncType(0));
    EXPECT_EQ(idb->Read(Progress), ServiceResult(23));
    EXPECT_EQ(manager->GetObjectArray(FuncType(0)), before);
    EXPECT_EQ(idb->GetFilename(), "");
    EXPECT_TRUE(idb->IsFieldTechDirValid());

    DropIdb();
    SetState(1);
    manager->DeleteObjects();
    Connect(Image());
    g_reports = 0;
    g_cancelAt = 2;
    EXPECT_EQ(idb->Read(Progress), srCancel);
    EXPECT_FALSE(idb->ReadingOrInstalling());
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    // Nothing was read: the rebuild finds no IDB to build from.
    EXPECT_EQ(app->GetVelk_State(), 3);
    EXPECT_FALSE(HasObjects());

    g_cancelAt = -1;
    g_reports = 0;
    bool runningSeen = false;
    g_nestedCall = [&]
    {
        runningSeen = idb->ReadingOrInstalling();
        return srOK;
    };
    EXPECT_EQ(idb->Read(Progress), srOK);
    EXPECT_TRUE(runningSeen);
    EXPECT_GT(g_reports, 1);
    EXPECT_EQ(app->GetVelk_State(), 5);
    EXPECT_TRUE(HasObjects());
    EXPECT_NE(manager->GetDXU_Obj(), nullptr);
    EXPECT_FALSE(idb->IsFieldTechDirValid());
    EXPECT_FALSE(idb->ReadingOrInstalling());
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
}

// A menu command reached through the pump during a read: every long call is refused with 25 and
// leaves the running read, its slot and its flag alone.
TEST_F(IdbObjTest, ALongCallWhileTheSlotIsHeldIsRefusedAndTheRunningOneGoesOn)
{
    Connect(Image());
    const CString path = File(Image(), "other.dbb").c_str();
    const std::vector<std::pair<const char*, std::function<ServiceResult()>>> calls = {
        {"Read", [&] { return idb->Read(Progress); }},
        {"Open", [&] { return idb->Open(Progress, path, 0, false, true, nullptr); }},
        {"Install", [&] { return idb->Install(Progress, nullptr, true); }},
        {"Save", [&] { return idb->Save(Progress, path, true, false, true); }},
        {"BuildConfig", [&] { return idb->BuildConfig(Progress, ConfigParams(), path, 0); }},
        {"Import", [&] { return idb->ImportSiteSpecificData(Progress, path, 0); }},
        {"Export", [&] { return idb->ExportSiteSpecificData(Progress, path); }},
    };
    for (const auto& [name, call] : calls)
    {
        SCOPED_TRACE(name);
        ObjectProgressFunc seen = nullptr;
        bool running = false;
        g_nestedCall = [&, call = call]
        {
            const ServiceResult result = call();
            seen = CBaseObject::GetProgressFunc();
            running = idb->ReadingOrInstalling() && CIDB_Obj::LongCallRunning();
            return result;
        };
        EXPECT_EQ(idb->Read(Progress), srOK);
        // kolm reads only into a terminal that has not read the station's IDB yet.
        SetState(4);
        EXPECT_EQ(g_nested, CIDB_Obj::kRefused);
        EXPECT_EQ(seen, &Progress);
        EXPECT_TRUE(running);
        EXPECT_EQ(idb->GetFilename(), "");
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
        EXPECT_FALSE(CIDB_Obj::LongCallRunning());
        EXPECT_FALSE(idb->ReadingOrInstalling());
    }
    // A progress function some operation put in the slot itself refuses them just as well.
    CBaseObject::SetProgressFunc(Progress);
    EXPECT_EQ(idb->Save(Progress, path, true, false, true), CIDB_Obj::kRefused);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), &Progress);
    CBaseObject::SetProgressFunc(nullptr);
}

TEST_F(IdbObjTest, AFailedOpenThatDropsTheIdbLeavesNoObjectsAndAnOpenedIdbIsNotChanged)
{
    const CString good = File(Image(), "good.dbb").c_str();
    ASSERT_EQ(idb->Open(Progress, good, 0, false, true, nullptr), srOK);
    EXPECT_EQ(app->GetVelk_State(), 2);
    EXPECT_TRUE(HasObjects());
    EXPECT_FALSE(idb->IsChanged());
    EXPECT_EQ(idb->GetFilename(), good);

    // This kolm keeps the IDB it held when a file turns out bad: name and objects stay.
    const CString missing = (folder / "missing.dbb").c_str();
    EXPECT_NE(idb->Open(Progress, missing, 0, false, true, nullptr), srOK);
    TakeQuit();
    ClearErrorStatus();
    EXPECT_EQ(app->GetVelk_State(), 2);
    EXPECT_TRUE(HasObjects());
    EXPECT_EQ(idb->GetFilename(), good);

    // A library that drops it on a failed open (the terminal back in Init) leaves nothing standing.
    DropIdb();
    SetState(1);
    EXPECT_NE(idb->Open(Progress, missing, 0, false, true, nullptr), srOK);
    TakeQuit();
    ClearErrorStatus();
    EXPECT_FALSE(HasObjects());
    EXPECT_EQ(idb->GetFilename(), "");
    EXPECT_EQ(idb->GetRxMapInfo(), "");
    EXPECT_EQ(idb->GetRadioConfigType(), 0);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
}

// Save keeps the name only when asked; the field-configuration flag follows each successful save.
TEST_F(IdbObjTest, SaveRemembersTheNameOnlyWhenAskedAndSetsTheFieldFlag)
{
    const CString opened = File(Image(), "opened.dbb").c_str();
    ASSERT_EQ(idb->Open(Progress, opened, 0, false, true, nullptr), srOK);
    const CString copy = (folder / "copy.dbb").c_str();
    ASSERT_EQ(idb->Save(Progress, copy, true, true, false), srOK);
    EXPECT_EQ(idb->GetFilename(), opened);
    EXPECT_TRUE(idb->IsFieldTechDirValid());
    const CString text = (folder / "named.dbt").c_str();
    ASSERT_EQ(idb->Save(Progress, text, false, false, true), srOK);
    EXPECT_EQ(idb->GetFilename(), text);
    EXPECT_FALSE(idb->IsFieldTechDirValid());
    EXPECT_TRUE(std::filesystem::exists(folder / "copy.dbb"));
    EXPECT_TRUE(std::filesystem::exists(folder / "named.dbt"));
}

int g_dialogResponse = -1;
int DialogResponse()
{
    return g_dialogResponse;
}

// Keep-objects never rebuilds; a plain install rebuilds; a cancel on the progress dialog answers 2.
TEST_F(IdbObjTest, AnInstallRebuildsOnlyWithoutKeepObjectsAndTheDialogsCancelAnswers2)
{
    const idb_builder::Bytes image = Image();
    Connect(image);
    ASSERT_EQ(idb->Open(Progress, File(image, "ours.dbb").c_str(), 0, false, true, nullptr), srOK);
    ASSERT_EQ(app->GetVelk_State(), 4);
    ObjectArray* const before = manager->GetObjectArray(FuncType(0));
    ASSERT_NE(before, nullptr);
    CIDB_Obj::SetProgressDialogResponse(DialogResponse);
    EXPECT_EQ(idb->Install(Progress, nullptr, true), srOK);
    EXPECT_EQ(manager->GetObjectArray(FuncType(0)), before);
    EXPECT_FALSE(idb->ReadingOrInstalling());

    SetState(4);
    idb->SetCurrentFieldTechPath("/field");
    EXPECT_TRUE(idb->IsFieldTechDirValid());
    EXPECT_EQ(idb->Install(Progress, nullptr, false), srOK);
    EXPECT_EQ(app->GetVelk_State(), 5);
    EXPECT_TRUE(HasObjects());
    EXPECT_FALSE(idb->IsFieldTechDirValid());
    EXPECT_EQ(CIDB_Obj::GetCurrentFieldTechPath(), "/field");

    SetState(4);
    g_dialogResponse = 1;
    ObjectArray* const kept = manager->GetObjectArray(FuncType(0));
    EXPECT_EQ(idb->Install(Progress, nullptr, false), srCancel);
    EXPECT_EQ(manager->GetObjectArray(FuncType(0)), kept);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    EXPECT_FALSE(idb->ReadingOrInstalling());
    g_dialogResponse = -1;
    CIDB_Obj::SetProgressDialogResponse(nullptr);
}

// Connected after an install, the user is told which settings of the IDB the main unit cannot use (the
// builder's E1 receiver sensitivity and TF holdover mode are not the neutral values): the older
// variants those and the TF compensation, the later variant the TF holdover mode, any other variant
// nothing; an install that keeps the objects tells nothing.
TEST_F(IdbObjTest, AnInstallTellsWhichSettingsTheMainUnitCannotUse)
{
    const idb_builder::Bytes image = Image();
    Connect(image);
    ASSERT_EQ(idb->Open(Progress, File(image, "ours.dbb").c_str(), 0, false, true, nullptr), srOK);
    // The main unit's product number, in its identity element.
    const char* const productNo = "ABC 123 45/67";
    const auto* mainUnit = dynamic_cast<const CDBH_MFDB_Obj*>(global_IDB->GetUnitDB(dbh_MainFunction, 1));
    ASSERT_NE(mainUnit, nullptr);
    ASSERT_NE(mainUnit->m_data.identity, nullptr);
    std::string field(DBH_UnitIdentity::RU_Product_Number.width, ' ');
    field.replace(0, std::strlen(productNo), productNo);
    ASSERT_TRUE(mainUnit->m_data.identity->Bound().Write(DBH_UnitIdentity::RU_Product_Number.offset,
                                                         DWORD(field.size()),
                                                         reinterpret_cast<const BYTE*>(field.data())));
    CStringArray numbers;
    numbers.Add(productNo);
    const CStringArray none;
    struct Case
    {
        CDXU_Obj::Variant variant;
        bool keepObjects;
        const char* box; // null: none
    };
    const Case cases[] = {
        {CDXU_Obj::kZaqZyq, false,
         "Installed DXU hardware does not support:\r\nReceiver Sensitivity\r\nTF Compensation\r\n"
         "TF Holdover Mode.\r\n\r\nChanging these values has consequently no effect.\r\n"},
        {CDXU_Obj::kZaqZyq, true, nullptr},
        {CDXU_Obj::kZeq, false,
         "Installed DXU hardware does not support:\r\nTF Holdover Mode.\r\n\r\n"
         "Changing these values has consequently no effect.\r\n"},
        {CDXU_Obj::kZiq, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " keep " << c.keepObjects);
        CDXU_Obj::SetVariantProductNumbers(c.variant, numbers);
        SetState(4);
        boxes.clear();
        WatchBoxes(2);
        EXPECT_EQ(idb->Install(Progress, nullptr, c.keepObjects), srOK);
        EXPECT_EQ(app->GetVelk_State(), 5);
        CDXU_Obj::SetVariantProductNumbers(c.variant, none);
        if (c.box == nullptr)
        {
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], c.box);
    }
    EXPECT_EQ(NewErrors(), "");
}

OperFunc g_ran = nullptr;
void RunA(CBaseObject*)
{
    g_ran = RunA;
}
void RunB(CBaseObject*)
{
    g_ran = RunB;
}
void RunC(CBaseObject*)
{
    g_ran = RunC;
}

// The registered entries laid on the table: the root's entry and the placement-3 twin are in no slot.
TEST_F(IdbObjTest, TheOperationsAreTheOfferedEntriesOfTheTableAlone)
{
    CBaseObject::AddOperFunc(9, 9009, RunC, 255, 0, TRUE, oitPlain, 0);
    CIDB_Obj::AddPopupHeader(46162, 46161, 5, 1);
    CIDB_Obj::AddPopupFunc(46192, 46191, RunA, 255, 5);
    CIDB_Obj::AddOperFunc(46192, 46191, RunA, 255, 3, TRUE);
    CIDB_Obj::AddOperFunc(46274, 46273, RunB, 12);
    CIDB_Obj::AddOperFunc(46190, 0, RunC, 255, 5, FALSE);
    CIDB_Obj::AddPopupFunc(46195, 46194, RunB, 16, 5);
    CIDB_Obj::AddPopupFunc(46195, 46194, RunB, 16, 6);
    CIDB_Obj::DeletePopupFunc(46195, 46194, RunB, 6);

    struct Row
    {
        UINT nameID;
        UINT footerID;
        int itemType;
        int popupType;
        OperFunc fn;
        bool enabledLocal;
    };
    const Row rows[] = {
        {46162, 46161, oitPopupHeader, 5, nullptr, true},
        {46192, 46191, oitPopupEntry, 5, RunA, true},
        {46274, 46273, 0, 0, RunB, false},
        {46190, 0, 4, 0, RunC, true},
        {46195, 46194, oitPopupEntry, 5, RunB, false},
    };
    SetState(2);
    ASSERT_EQ(idb->GetNoOfOperations(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i)
    {
        SCOPED_TRACE(i);
        const Row& row = rows[i];
        EXPECT_EQ(idb->GetOperationNameID(i), row.nameID);
        EXPECT_EQ(idb->GetOperationFooterText(i), row.footerID);
        EXPECT_EQ(idb->GetItemType(i), row.itemType);
        EXPECT_EQ(idb->GetPopupType(i), row.popupType);
        EXPECT_EQ(idb->IsOperationEnabled(i), row.enabledLocal);
        EXPECT_EQ(idb->GetOperationID(i), row.enabledLocal ? row.fn : nullptr);
        g_ran = nullptr;
        idb->Operate(i);
        EXPECT_EQ(g_ran, row.fn);
    }
    // Connected without IDB the read is enabled: the state bit, not the expected flag.
    SetState(3);
    idb->SetExpected(false);
    EXPECT_TRUE(idb->IsOperationEnabled(2));
    EXPECT_EQ(idb->GetOperationID(2), &RunB);
    EXPECT_THROW(idb->GetOperationNameID(int(std::size(rows))), std::invalid_argument);
    EXPECT_THROW(idb->Operate(-1), std::invalid_argument);
    COperationTable::DeleteAllRegistered();
    EXPECT_EQ(idb->GetNoOfOperations(), 0);
}

} // namespace

#include "monitor_fixture.h"

#include "velk/facade/app.h"

#include <unistd.h>

namespace monitor_test
{
namespace
{

using ManagerLifeTest = MonitorTest;

void NoValue(int, int, int, const CString&, const CString&, int) {}
void NoFaultMap(int, int, int, const CString&, CFaultMap*) {}

TEST_F(ManagerLifeTest, AFailedReadLeavesNoManagerAndTheNextCreateMakesOne)
{
    WriteDefinitions("MD_DESCRIPTION: d\n");
    EXPECT_EQ(CMonitorManager::Create(NoValue, NoFaultMap), nullptr);
    EXPECT_EQ(NewErrors(), (std::vector<ErrorEntry>{
                               {"Error raised", "Monitor file mon_def.mod  does not contain identity."}}));
    EXPECT_EQ(CMonitorManager::m_monRepFunc, nullptr);
    EXPECT_EQ(CMonitorManager::m_faultmRepFunc, nullptr);

    // Without a file the shipped one is installed and read.
    std::filesystem::remove(DataFile());
    CMonitorManager* manager = CMonitorManager::Create(NoValue, NoFaultMap);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});
    EXPECT_EQ(CMonitorManager::m_monRepFunc, &NoValue);
    EXPECT_EQ(CMonitorManager::m_faultmRepFunc, &NoFaultMap);

    // One manager at a time.
    EXPECT_EQ(CMonitorManager::Create(NoValue, NoFaultMap), nullptr);
    EXPECT_EQ(NewErrors(), (std::vector<ErrorEntry>{{"Require failed", "m_mySelf == NULL"}}));
    delete manager;
    EXPECT_EQ(CMonitorManager::m_monRepFunc, nullptr);
}

// The facade makes the manager through the installed binding, with the object model's report
// functions, and deletes it first, while kolm still runs.
TEST_F(ManagerLifeTest, TheFacadeMakesTheManagerWithTheObjectModelsReportsAndDeletesIt)
{
    ASSERT_TRUE(CMonitorDefinitionFile::InstallShippedFile());
    DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
    SetMonitorManagerBinding(StationMonitorManagerBinding());
    CApp* app = CApp::Create([](BYTE, CString&) { return prrGoOn; }, [](int) {}, NoValue, NoFaultMap);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});
    EXPECT_EQ(CMonitorManager::m_monRepFunc, &NoValue);
    EXPECT_EQ(CMonitorManager::m_faultmRepFunc, &NoFaultMap);
    delete app;
    EXPECT_EQ(CMonitorManager::m_monRepFunc, nullptr);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_undefined);
    SetMonitorManagerBinding(MonitorManagerBinding{});
    kolm::ResetMessageLayer();
    kolm::ResetConnection();
}

TEST_F(ManagerLifeTest, TheShippedFileIsInstalledOnlyWhereNoneIs)
{
    const std::string shipped = ReadAll(VELK_SOURCE_DIR "/velk/monitors/data/mon_def.mod");
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(CMonitorDefinitionFile::ShippedFile(), shipped);
    ASSERT_TRUE(CMonitorDefinitionFile::InstallShippedFile());
    EXPECT_EQ(ReadAll(DataFile()), shipped);
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "data"), {}), 1);

    WriteDefinitions("the technician's own");
    EXPECT_TRUE(CMonitorDefinitionFile::InstallShippedFile());
    EXPECT_EQ(ReadAll(DataFile()), "the technician's own");
}

TEST_F(ManagerLifeTest, TheShippedFileIsNotWrittenThroughALinkPlantedBesideIt)
{
    // Another user's links at the names a predictable temporary would take, pointing at a file of ours.
    const std::filesystem::path victim = folder / "victim";
    std::ofstream(victim) << "mine";
    for (const std::string& name :
         {"mon_def.mod." + std::to_string(getpid()) + ".tmp", std::string(".mon_def.mod.tmp")})
        std::filesystem::create_symlink(victim, folder / "data" / name);
    ASSERT_TRUE(CMonitorDefinitionFile::InstallShippedFile());
    EXPECT_EQ(ReadAll(victim), "mine");
    EXPECT_EQ(ReadAll(DataFile()), CMonitorDefinitionFile::ShippedFile());
    EXPECT_FALSE(std::filesystem::is_symlink(DataFile()));
}

// A definition file that is no regular file is refused at once: a FIFO would hold the start, a device
// would never end.
TEST_F(ManagerLifeTest, ADefinitionFileThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    alarm(60); // a read that hangs ends the test program instead of the test run
    const struct
    {
        const char* what;
        void (*make)(const std::filesystem::path& file);
    } cases[] = {
        {"FIFO", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"too large",
         [](const std::filesystem::path& file) { std::ofstream(file) << std::string(1024 * 1024 + 1, '/'); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(DataFile());
        c.make(DataFile());
        EXPECT_EQ(CMonitorManager::Create(NoValue, NoFaultMap), nullptr);
        EXPECT_EQ(NewErrors(),
                  (std::vector<ErrorEntry>{{"Error raised", "Couldn't open the monitor file mon_def.mod "}}));
    }
    alarm(0);
}

TEST_F(ManagerLifeTest, TheShippedFileHoldsEveryParameterTheObjectsStart)
{
    ASSERT_TRUE(CMonitorDefinitionFile::InstallShippedFile());
    CMonitorDefinitionFile file;
    file.Assign();
    ASSERT_TRUE(file.IsAssigned());
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});

    struct Expected
    {
        const char* name;
        std::vector<int> kinds;
        int dataType; // as asked for from a station without capabilities
        bool listed;  // offered in the monitor lists
    };
    std::vector<int> managedObjects;
    for (int kind = motSO_CF; kind < kMonitorObjectTypes; ++kind)
        managedObjects.push_back(kind);
    const std::vector<int> mainUnits = {motDXU, motTRU, motECU};
    const Expected expected[] = {
        {"MO State", managedObjects, 0, false},
        {"MO fault maps", managedObjects, 0, true},
        {"SW Rev RAM", mainUnits, 1, false},
        {"SW Rev flash init", mainUnits, 1, false},
        {"SW Rev flash appl", mainUnits, 1, false},
        {"SW Rev DXU flash TRU init", {motDXU}, 1, false},
        {"SW Rev DXU flash TRU appl", {motDXU}, 1, false},
        {"SW Rev DXU flash ECU init", {motDXU}, 1, false},
        {"SW Rev DXU flash ECU appl", {motDXU}, 1, false},
    };
    for (const Expected& e : expected)
    {
        SCOPED_TRACE(e.name);
        for (int kind : e.kinds)
        {
            // The objects start them as event monitors.
            OMS_kolm_mon_datatype_type dataType = OMS_kolm_mon_datatype_type(9);
            int activeRU = 0;
            CString station;
            ASSERT_EQ(file.GetMonitorAddress(e.name, kind, 1, dataType, activeRU, station), srOK) << kind;
            EXPECT_EQ(int(dataType), e.dataType);
            EXPECT_EQ(std::string(station), e.name);
            // The unit that runs it: a TRX's managed objects run on its TRU, the others on the DXU.
            const bool onTru = kind == motTRU || (kind >= motSO_TRXC && kind < motAO_TF);
            EXPECT_EQ(activeRU, kind == motECU ? 3 : onTru ? 2 : 1) << kind;
            OMS_kolm_node_type node{};
            EXPECT_TRUE(GetNodeID(activeRU, 0, node));
        }
        CString description;
        EXPECT_EQ(file.GetParameterInfo(e.name, description), srOK);
        EXPECT_FALSE(description.IsEmpty());
    }
    // The station object offers the fault maps; the units offer nothing in the lists.
    CArray<CString*> names;
    ASSERT_EQ(file.GetParamNames(motKolm, 1, 1, names), srOK);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(std::string(*names[0]), "MO fault maps");
    delete names[0];
    names.RemoveAll();
    for (int kind : mainUnits)
    {
        ASSERT_EQ(file.GetParamNames(kind, 1, 1, names), srOK);
        EXPECT_EQ(names.GetSize(), 0) << kind;
    }
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});
}

TEST_F(ManagerLifeTest, IdsWrapAndSkipTheIdsOfRunningMonitors)
{
    CMonitorID_Manager ids;
    WORD id = 1;
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(ids.GetID(id, [](WORD) { return false; }), srOK);
    EXPECT_EQ(id, 65535); // the 65536th id handed out
    ASSERT_EQ(ids.GetID(id, [](WORD) { return false; }), srOK);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(NewTraces(),
              std::vector<std::string>{"Monitor IDs starts at 0 again. 65536 monitors started."});

    // A monitor that keeps running keeps its id through a wrap of the counter.
    CCurrentMonitors monitors;
    const OMS_kolm_node_type node = OMS_kolm_node_type(0);
    const OMS_kolm_mon_datatype_type sw = OMS_kolm_mon_datatype_type(1);
    WORD kept = 1;
    ASSERT_EQ(monitors.AddMonitor("KEPT", node, motSO_CF, 0, 1, sw, "Kept", kept), srOK);
    EXPECT_EQ(kept, 0);
    WORD last = 0;
    for (int i = 0; i < 65536; ++i)
    {
        WORD other = 0;
        ASSERT_EQ(monitors.AddMonitor("OTHER", node, motSO_CF, 0, 1, sw, "Other", other), srOK);
        ASSERT_NE(other, kept);
        ASSERT_EQ(other, i < 65535 ? i + 1 : 1);
        ASSERT_EQ(monitors.DeleteMonitor("OTHER", node, motSO_CF, 0, 1, sw, "Other"), srOK);
        last = other;
    }
    EXPECT_EQ(last, 1);
    EXPECT_EQ(monitors.GetCount(), 1);
}

} // namespace
} // namespace monitor_test

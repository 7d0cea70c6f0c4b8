// The main-menu lists: every row of the maintenance, configuration and define lists in both modes with
// its text and prompt, entry 2 by terminal state and station, the define row of the newer structure
// revisions, the define commands, and the registration orders by Production Mode and terminal type;
// which commands the objects enable and offer.
#include "operation_fixture.h"

#include "velk/operation/registrations.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/units/radio_objects.h"

#include "platform/ui/resources.h"
#include "test_support/golden.h"

#include <algorithm>
#include <stdexcept>
#include <set>
#include <vector>

namespace
{

using operation_test::OperationTest;

class OperationMenusTest : public OperationTest
{
protected:
    static std::string Text(UINT id)
    {
        CString text;
        if (!velk::ui::LoadResourceString(nullptr, id, text))
            return "(no text)";
        std::string out = text.GetString();
        for (std::size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n'))
            out.replace(at, 1, "\\n");
        return out;
    }

    // Every list of the manager as lines: id, text, command id, prompt, item type, popup, single.
    static std::string Lists(COperationManager& manager)
    {
        std::string out = "Maintenance\n";
        for (int i = 0; i < manager.GetNoOfMaintenanceOperations(); ++i)
            out += Line(i, manager.GetMaintenanceOperationNameID(i),
                        manager.GetMaintenanceOperationFooterText(i), manager.GetMaintenanceItemType(i),
                        manager.GetMaintenancePopupType(i), manager.GetMaintenanceSingleObjectOperation(i));
        out += "Configuration\n";
        for (int i = 0; i < manager.GetNoOfConfigurationOperations(); ++i)
            out +=
                Line(i, manager.GetConfigurationOperationNameID(i),
                     manager.GetConfigurationOperationFooterText(i), manager.GetConfigurationItemType(i),
                     manager.GetConfigurationPopupType(i), manager.GetConfigurationSingleObjectOperation(i));
        out += "Define commands\n";
        CArray<UINT> ids;
        manager.GetAllDefineOperations(ids);
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            out += std::to_string(ids[i]) + " " + Text(ids[i]) + "\n";
        return out;
    }
    static std::string Line(int i, int nameID, int footerID, int itemType, int popupType, BYTE single)
    {
        return std::to_string(i + 1) + " | " + std::to_string(nameID) + " " + Text(nameID) + " | " +
               std::to_string(footerID) + " " + Text(footerID) + " | " + std::to_string(itemType) + " " +
               std::to_string(popupType) + " " + std::to_string(single) + "\n";
    }
};

TEST_F(OperationMenusTest, EveryRowOfTheThreeListsInBothModes)
{
    for (const DWORD production : {0u, 1u})
    {
        SetProductionMode(production);
        COperationManager* const manager = MakeManagers();
        ASSERT_NE(manager, nullptr);
        const std::string lists = Lists(*manager);
        EXPECT_GOLDEN(lists, production ? "menus_production.txt" : "menus_standard.txt");
        manager->Update();
        manager->Update();
        EXPECT_EQ(Lists(*manager), lists) << "updates rebuild the same lists";
        // The configuration and define lists stay as they were made; only the maintenance list follows.
        SetProductionMode(production ? 0 : 1);
        const int configuration = manager->GetNoOfConfigurationOperations();
        manager->Update();
        EXPECT_EQ(manager->GetNoOfConfigurationOperations(), configuration);
        EXPECT_THROW(manager->GetConfigurationOperationNameID(configuration), std::invalid_argument);
        EXPECT_THROW(manager->GetMaintenanceItemType(-1), std::invalid_argument);
        delete manager;
    }
}

TEST_F(OperationMenusTest, EntryTwoFollowsTheStationWhileConnectedWithoutAReadIdb)
{
    COperationManager* const manager = MakeManagers();
    CKolm_Obj* const kolm = CObjectManager::Get()->GetKolmObj();
    struct Row
    {
        int state;
        int answered;
        int nameID;
        int footerID;
    };
    // Without an IDB the IDB object's cabinet is the unknown one, of the newer family.
    const Row rows[] = {
        {1, 0, 46397, 46398}, {1, 1, 46397, 46398}, {3, 0, 46022, 46021},
        {3, 1, 46397, 46398}, {4, 0, 46022, 46021}, {4, 1, 46397, 46398},
    };
    for (const Row& row : rows)
    {
        SetState(row.state);
        kolm->SetInitialCabinetType(row.answered);
        manager->Update();
        EXPECT_EQ(manager->GetMaintenanceOperationNameID(1), row.nameID) << row.state << "/" << row.answered;
        EXPECT_EQ(manager->GetMaintenanceOperationFooterText(1), row.footerID)
            << row.state << "/" << row.answered;
        EXPECT_EQ(manager->GetNoOfMaintenanceOperations(), 31);
    }
}

TEST_F(OperationMenusTest, DefineRowTwoWithoutAnIdbAndByTheIdbsRevision)
{
    struct Row
    {
        bool idb;
        bool present;
    };
    for (const Row& row : {Row{false, true}, Row{true, true}})
    {
        MakeManager();
        if (row.idb)
            Hold({});
        COperationManager* const manager = MakeManagers();
        ASSERT_NE(CObjectManager::Get(), nullptr);
        const StructRev revision = CObjectManager::Get()->GetIDB_Obj()->GetStructRev();
        EXPECT_EQ(revision == 201, !row.idb) << revision;
        CArray<UINT> ids;
        manager->GetAllDefineOperations(ids);
        ASSERT_GT(ids.GetSize(), 1);
        EXPECT_EQ(ids[0] == 46334, row.present) << revision;
        EXPECT_EQ(ids.GetSize(), row.present ? 30 : 29);
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            EXPECT_NE(ids[i], 46127u) << "the header is no command";
        delete manager;
        delete CObjectManager::Get();
    }
}

TEST_F(OperationMenusTest, LinkOperationsByProductionModeAndTerminalTypeFromTheNextUpdate)
{
    struct Row
    {
        DWORD production;
        const char* terminalType;
        bool linkOnly;
        bool passwordWizard;
    };
    const Row rows[] = {
        {0, "0", false, false}, {0, "2", false, true}, {1, "0", true, false},
        {1, "1", true, false},  {1, "2", false, true},
    };
    for (const Row& row : rows)
    {
        SetProductionMode(row.production);
        setenv("VELK_TERMINAL_TYPE", row.terminalType, 1);
        const operation::RegistrationFacts facts = operation::CurrentFacts();
        for (const auto table : {operation::ConstructionRegistrants(), operation::UpdateRegistrants()})
        {
            std::vector<std::string> seen;
            std::vector<int> arguments;
            operation::WalkRegistrants(table, facts,
                                       [&](const operation::Registrant& registrant, int argument)
                                       {
                                           seen.emplace_back(registrant.className);
                                           arguments.push_back(argument);
                                       });
            auto has = [&seen](const char* name)
            { return std::find(seen.begin(), seen.end(), name) != seen.end(); };
            EXPECT_TRUE(has("CConnectKolm_Operation"));
            EXPECT_TRUE(has("CDisconnectKolm_Operation"));
            EXPECT_EQ(has("CConnectVelk_Link"), row.linkOnly) << row.production << row.terminalType;
            EXPECT_EQ(has("CDisconnectVelk_Link"), row.linkOnly) << row.production << row.terminalType;
            if (table.data() == operation::UpdateRegistrants().data())
            {
                EXPECT_EQ(has("CSetKolm_PasswordWizardDialog"), row.passwordWizard) << row.terminalType;
            }
            else
            {
                EXPECT_EQ(has("CCreateIDB_ExpertOperation"), row.production != 0);
                EXPECT_EQ(has("CSetPhysPos"), row.production != 0);
                const auto at = std::find(seen.begin(), seen.end(), "CCreateIDB_StandardOperation");
                ASSERT_NE(at, seen.end());
                EXPECT_EQ(arguments[at - seen.begin()], static_cast<int>(row.production)) << "its popup flag";
            }
        }
    }
    setenv("VELK_TERMINAL_TYPE", "0", 1);
}

} // namespace

namespace
{

class EntryTwoWithIdbTest : public operation_test::OperationTest
{
protected:
    // The IDB in memory, in the state local: a main unit, and a cabinet 0 of that model name if given.
    void HoldCabinet(const char* cabinetName)
    {
        struct IdbLoader : IdbTest
        {
            using IdbTest::Load;
            using IdbTest::SetType;
        };
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, FuncType(0), 0}};
        if (cabinetName != nullptr)
            request.units.push_back({dbh_PassiveFunction, 1, FuncType(7), 0});
        DropIdb();
        global_IDB = new CDBH_IDB_Obj();
        ASSERT_EQ(IdbLoader::Load(*global_IDB, idb_builder::Build(request).image), oms_kolm_result_ok);
        if (cabinetName != nullptr)
            IdbLoader::SetType(*global_IDB, dbh_PassiveFunction, 1, cabinetName);
        SetState(2);
    }
};

TEST_F(EntryTwoWithIdbTest, EntryTwoFollowsTheFamilyOfTheIdbsFirstCabinetOtherwise)
{
    COperationManager* const manager = MakeManagers();
    CKolm_Obj* const kolm = CObjectManager::Get()->GetKolmObj();
    struct Row
    {
        const char* cabinet;
        int state;
        int answered;
        int nameID;
    };
    // An older model (by name) and no cabinet at all (unknown: the newer family); the station's
    // answer at connect counts only while no IDB was read.
    const Row rows[] = {
        {"Kolm_Bira", 2, 1, 46022}, {"Kolm_Bira", 5, 1, 46022}, {"Kolm_Bira", 4, 1, 46397},
        {"Kolm_Bira", 4, 0, 46022}, {nullptr, 2, 0, 46397},     {nullptr, 5, 0, 46397},
    };
    for (const Row& row : rows)
    {
        HoldCabinet(row.cabinet);
        SetState(row.state);
        kolm->SetInitialCabinetType(row.answered);
        manager->Update();
        EXPECT_EQ(manager->GetMaintenanceOperationNameID(1), row.nameID)
            << (row.cabinet ? row.cabinet : "none") << " state " << row.state;
    }
    SetState(1);
}

} // namespace

namespace
{

void NoOperation(CBaseObject*) {}

class MenuEnableTest : public operation_test::OperationTest
{
protected:
    // A main unit and one antenna (on no radio's TX way) in antenna system A, the objects built.
    void BuildAntennaStation()
    {
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {47, 0, 'E'}}, 2, {{{47, 0}, {{"RX0001", {'A'}}}}});
    }
    void TearDown() override
    {
        CAntennaSystemObj::DeleteOperFunc(46125, 46124, NoOperation);
        CAntennaSystemObj::DeleteOperFunc(46084, 46083, NoOperation);
        CAntennaObj::DeleteOperFunc(46125, 46124, NoOperation);
        CVelk_Obj::DeleteOperFunc(59001, 59002, NoOperation);
        CVelk_Obj::DeleteOperFunc(59003, 59002, NoOperation);
        OperationTest::TearDown();
    }
};

TEST_F(MenuEnableTest, TheFirstEntryOfACommandDecidesAndAntennaSystemsNeedAnExpectedTxAntennaWhenConnected)
{
    BuildAntennaStation();
    COperationManager* const manager = MakeManagers();
    CObjectManager* const objects = CObjectManager::Get();
    ASSERT_NE(objects->GetAntennaSystemObj(0), nullptr);
    EXPECT_FALSE(objects->GetAntennaSystemObj(0)->HasExpectedTX_Antennas());
    CAntennaSystemObj::AddOperFunc(46125, 46124, NoOperation, 255, 0, 2, 4);
    struct Row
    {
        int state;
        bool onAntenna;
        UINT antennaMask;
        bool enabled;
    };
    const Row rows[] = {
        {2, false, 0, true},  // not connected: the antenna system counts
        {5, false, 0, false}, // connected: a system without an expected TX antenna does not
        {5, true, 0, false},  // an antenna offering it disabled does not help
        {5, true, 255, true}, // an antenna enabling it does
    };
    for (const Row& row : rows)
    {
        CAntennaObj::DeleteOperFunc(46125, 46124, NoOperation);
        if (row.onAntenna)
            CAntennaObj::AddOperFunc(46125, 46124, NoOperation, row.antennaMask, 0, 2, 4);
        SetState(row.state);
        EXPECT_EQ(manager->IsMenuEnabled(46124), row.enabled)
            << "state " << row.state << " antenna " << row.onAntenna << "/" << row.antennaMask;
    }

    // Only the first entry of the command on an object is asked: a later enabled one does not count.
    SetState(2);
    CVelk_Obj::AddOperFunc(59001, 59002, NoOperation, 0, 0, 0, 0);
    CVelk_Obj::AddOperFunc(59003, 59002, NoOperation, 255, 0, 0, 0);
    EXPECT_FALSE(manager->IsMenuEnabled(59002));
    CVelk_Obj::DeleteOperFunc(59001, 59002, NoOperation);
    EXPECT_TRUE(manager->IsMenuEnabled(59002));
    EXPECT_FALSE(manager->IsMenuEnabled(59999)) << "a command no object offers";
    SetState(1);
}

// A menu's show asks for all its rows at once: each answer must be the one the command gets alone.
TEST_F(MenuEnableTest, CommandsAskedTogetherAnswerAsEachAlone)
{
    BuildAntennaStation();
    COperationManager* const manager = MakeManagers();
    CAntennaSystemObj::AddOperFunc(46125, 46124, NoOperation, 255, 0, 2, 4);
    CAntennaSystemObj::AddOperFunc(46084, 46083, NoOperation, 255, 0, 2, 4);
    // On the terminal object: 59002 first disabled, then enabled (does not count); 59004 enabled.
    CVelk_Obj::AddOperFunc(59001, 59002, NoOperation, 0, 0, 0, 0);
    CVelk_Obj::AddOperFunc(59003, 59002, NoOperation, 255, 0, 0, 0);
    CVelk_Obj::AddOperFunc(59005, 59004, NoOperation, 255, 0, 0, 0);
    const std::vector<int> asked = {59002, 59004, 46124, 46083, 59999, 59004};
    for (const int state : {2, 5})
    {
        SetState(state);
        std::set<int> alone;
        for (const int command : asked)
            if (manager->IsMenuEnabled(command))
                alone.insert(command);
        std::set<int> together;
        manager->GetEnabledMenuCommands(asked, together);
        EXPECT_EQ(together, alone) << "state " << state;
        EXPECT_EQ(together.count(59004), 1u);
        EXPECT_EQ(together.count(59002), 0u) << "a later entry of a command on one object";
        EXPECT_EQ(together.count(46124), state == 2 ? 1u : 0u);
    }
    CVelk_Obj::DeleteOperFunc(59005, 59004, NoOperation);
    SetState(1);
}

TEST_F(MenuEnableTest, ApplicableDefineCommandsAreThoseSomeObjectOffersEnabledOrNot)
{
    BuildAntennaStation();
    COperationManager* const manager = MakeManagers();
    ASSERT_NE(CObjectManager::Get()->GetAntennaSystemObj(0), nullptr);
    const auto ids = [manager]
    {
        CList<UINT, UINT> list;
        manager->GetApplicableDefineOperations(list);
        std::vector<UINT> out;
        for (POSITION at = list.GetHeadPosition(); at != nullptr;)
            out.push_back(list.GetNext(at));
        return out;
    };
    const auto texts = [manager]
    {
        CStringList list;
        manager->GetApplicableDefineOperations(list);
        std::vector<std::string> out;
        for (POSITION at = list.GetHeadPosition(); at != nullptr;)
            out.emplace_back(list.GetNext(at).GetString());
        return out;
    };
    const auto contains = [](const auto& list, const auto& value)
    { return std::find(list.begin(), list.end(), value) != list.end(); };

    // The GPS parameters: no object of this station offers them.
    EXPECT_FALSE(manager->IsOperationApplicable(46084));
    EXPECT_FALSE(contains(ids(), 46084u));
    EXPECT_FALSE(contains(texts(), std::string("Define GPS Parameters...")));
    // Offered disabled (no state enables it) is still offered.
    CAntennaSystemObj::AddOperFunc(46084, 46083, NoOperation, 0, 0, 2, 4);
    EXPECT_TRUE(manager->IsOperationApplicable(46084));
    const std::vector<UINT> offered = ids();
    EXPECT_TRUE(contains(offered, 46084u));
    EXPECT_TRUE(contains(texts(), std::string("Define GPS Parameters...")));
    EXPECT_EQ(texts().size(), offered.size());
    // In the define list's order, never its header.
    CArray<UINT> all;
    manager->GetAllDefineOperations(all);
    std::vector<UINT> inOrder;
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
        if (contains(offered, all[i]))
            inOrder.push_back(all[i]);
    EXPECT_EQ(offered, inOrder);
    EXPECT_FALSE(contains(offered, 46127u));
}

TEST_F(MenuEnableTest, TheStationInformationShowsTheSectionsOfTheApplicableDefineOperations)
{
    BuildAntennaStation();
    MakeManagers();
    CKolm_Obj* const station = CKolm_Obj::Get();
    ASSERT_NE(station, nullptr);
    const auto info = [station]
    {
        CString text;
        station->GetInfo(text);
        return std::string(text.GetString());
    };
    EXPECT_EQ(info().find("GPS present:"), std::string::npos);
    CAntennaSystemObj::AddOperFunc(46084, 46083, NoOperation, 0, 0, 2, 4);
    EXPECT_NE(info().find("GPS present:"), std::string::npos) << info();
}

} // namespace

// The unit-class table over an IDB holding expected and prepared units of every bound FuncType, and
// the object-list builders' edge cases.
#include "objects_fixture.h"

#include "velk/objects/unit_class_table.h"
#include "velk/objects/units/unit_classes.h"

#include <map>
#include <typeinfo>

namespace
{

using objects_test::ObjectsTest;

// What the objects of each FuncType show: the type text of their base name, the monitor-table kind and
// the station monitor kind.
struct Shown
{
    int funcType;
    const char* typeText;
    int velkObjectType;
    int monObjectKind;
};
const Shown kShown[] = {
    {2, "ECU", 16, 3},
    {4, "CDU", 8, -1},
    {66, "CU", 17, -1},
    {64, "DU", -1, -1},
    {65, "FU", -1, -1},
    {59, "TXU", 20, -1},
    {60, "RXU", 19, -1},
    {5, "PSU", 6, -1},
    {6, "BFU", 7, -1},
    {46, "BDM", 27, -1},
    {79, "CXU", -1, -1},
    {80, "FCU", -1, -1},
    {82, "CCU_01", -1, -1},
    {97, "ACCU_02_DU", -1, -1},
    {99, "TMA_CM", 28, -1},
    {102, "CabinetSub", -1, -1},
    {142, "SCU", -1, -1},
    {143, "SAU", -1, -1},
    {144, "PDU", 30, -1},
    {5004, "IFB", -1, -1},
    {162, "SU", 34, -1},
    {3, "Dummy", -1, -1},
    {11, "Dummy", -1, -1},
    {16, "Dummy", -1, -1},
    {18, "FEEDER", -1, -1},
    {19, "FEEDER", -1, -1},
    {29, "Dummy", -1, -1},
    {30, "Dummy", -1, -1},
    {31, "Dummy", -1, -1},
    {32, "Dummy", -1, -1},
    {33, "Dummy", -1, -1},
    {37, "Dummy", -1, -1},
    {38, "FEEDER", -1, -1},
    {39, "FEEDER", -1, -1},
    {40, "FEEDER", -1, -1},
    {41, "FEEDER", -1, -1},
    {49, "FEEDER", -1, -1},
    {70, "Dummy", -1, -1},
    {71, "FEEDER", -1, -1},
    {72, "FEEDER", -1, -1},
    {75, "Dummy", -1, -1},
    {101, "Dummy", -1, -1},
    {104, "Dummy", -1, -1},
    {107, "Dummy", -1, -1},
    {108, "ASU", -1, -1},
    {109, "Dummy", -1, -1},
    {114, "ASU_CDU_RX", -1, -1},
    {117, "ASU_CDU_RX", -1, -1},
    {137, "Dummy", -1, -1},
    {17, "CABLESET", -1, -1},
    {20, "ALNA-A", 9, -1},
    {21, "ALNA-B", 10, -1},
    {12, "FAN", -1, -1},
    {13, "Battery", -1, -1},
    {118, "Splitter", -1, -1},
    {10, "ACCU", 24, -1},
    {9, "ACTIVE COOLER", -1, -1},
    {34, "Heat ext. fan", -1, -1},
    {15, "HUM Sensor", -1, -1},
    {14, "Int. Temp Sensor", -1, -1},
    {8, "Heating unit", -1, -1},
    {35, "H/E Int Fan", -1, -1},
    {77, "PSA", 22, -1},
    {36, "PBC", 21, -1},
    {56, "PSU-Micro", 23, -1},
    {83, "ACCU_02_CU", -1, -1},
    {85, "ACT_COOL_FAN", -1, -1},
    {7, "CABINET", -1, -1},
    {103, "TIM", -1, -1},
    {123, "MCPA", -1, -1},
    {136, "PSU_A", -1, -1},
    {145, "SHU", -1, -1},
    {159, "SXU", -1, -1},
    {22, "CABLE", -1, -1},
    {23, "CABLE", -1, -1},
    {26, "CABLE", -1, -1},
    {25, "CABLE", -1, -1},
    {27, "CABLE", -1, -1},
    {28, "CABLE", -1, -1},
    {42, "CABLE", -1, -1},
    {43, "CABLE", -1, -1},
    {44, "CABLE", -1, -1},
    {45, "CABLE", -1, -1},
    {50, "CABLE", -1, -1},
    {51, "CABLE", -1, -1},
    {52, "CABLE", -1, -1},
    {53, "CABLE", -1, -1},
    {54, "CABLE", -1, -1},
    {55, "CABLE", -1, -1},
    {57, "CABLE", -1, -1},
    {58, "CABLE", -1, -1},
    {61, "CABLE", -1, -1},
    {62, "CABLE", -1, -1},
    {63, "CABLE", -1, -1},
    {67, "CABLE", -1, -1},
    {68, "CABLE", -1, -1},
    {69, "CABLE", -1, -1},
    {73, "CABLE", -1, -1},
    {74, "CABLE", -1, -1},
    {88, "CABLE", -1, -1},
    {89, "CABLE", -1, -1},
    {24, "CABLE", -1, -1},
    {90, "CABLE", -1, -1},
    {91, "CABLE", -1, -1},
    {92, "CABLE", -1, -1},
    {93, "CABLE", -1, -1},
    {94, "CABLE", -1, -1},
    {95, "CABLE", -1, -1},
    {96, "CABLE", -1, -1},
    {105, "CABLE", -1, -1},
    {106, "CABLE", -1, -1},
    {119, "CABLE", -1, -1},
    {120, "CABLE", -1, -1},
    {128, "CABLE", -1, -1},
    {129, "CABLE", -1, -1},
    {110, "CABLE", -1, -1},
    {111, "CABLE", -1, -1},
    {112, "CABLE", -1, -1},
    {113, "CABLE", -1, -1},
    {115, "CABLE", -1, -1},
    {116, "CABLE", -1, -1},
    {121, "CABLE", -1, -1},
    {122, "CABLE", -1, -1},
    {124, "CABLE", -1, -1},
    {125, "CABLE", -1, -1},
    {126, "CABLE", -1, -1},
    {127, "CABLE", -1, -1},
    {130, "CABLE", -1, -1},
    {131, "CABLE", -1, -1},
    {134, "CABLE", -1, -1},
    {135, "CABLE", -1, -1},
    {132, "CABLE", -1, -1},
    {133, "CABLE", -1, -1},
    {149, "CABLE", -1, -1},
    {150, "CABLE", -1, -1},
    {154, "CABLE", -1, -1},
    {155, "CABLE", -1, -1},
    {156, "CABLE", -1, -1},
    {157, "CABLE", -1, -1},
};

class UnitClassTableTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override
    {
        manager->DeleteObjects();
        ObjectsTest::TearDown();
    }

    CObjectManager* manager = nullptr;
};

// FuncType 5004 is not a byte: the IDB's units name their FuncType in one, so the test IDB has none.
bool InIdb(FuncType funcType)
{
    return funcType < 256;
}

TEST_F(UnitClassTableTest, EveryBoundFuncTypeGivesObjectsOfItsClassInItsKindList)
{
    const CArray<UnitClassBinding>& rows = UnitClassBindings();
    ASSERT_EQ(rows.GetSize(), 139);
    std::map<std::string, int> classes;
    std::vector<idb_builder::Unit> units;
    int number[5] = {1, 1, 1, 1, 1};
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
    {
        const UnitClassBinding& row = rows[i];
        ++classes[row.className];
        if (!InIdb(row.funcType))
            continue;
        // Expected instance 0, prepared instance 2, in the unit list the station keeps them in.
        // A FuncType the station library has no list for is found in whichever list holds it.
        int list = KindOf(row.funcType);
        if (list == dbh_NoFunction)
            list = row.kind == 0 ? dbh_SubFunction : row.kind == 1 ? dbh_PassiveFunction : dbh_CableFunction;
        units.push_back({list, number[list]++, row.funcType, 0, 'E'});
        units.push_back({list, number[list]++, row.funcType, 2, 'P'});
    }
    EXPECT_EQ(classes.size(), 85u);
    Hold(units);

    CArray<FuncType> lists[3];
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
    {
        const UnitClassBinding& row = rows[i];
        SCOPED_TRACE(std::to_string(row.funcType) + " " + row.className);
        ASSERT_TRUE(CreateBoundFuncType(*manager, row.funcType));
        lists[row.kind].Add(row.funcType);
        const Shown& shown = kShown[i];
        ASSERT_EQ(shown.funcType, row.funcType);
        // The station library names its pseudo unit (the IFB, which is no byte) expected, instance 0.
        const bool onlyExpected = row.funcType == 156 || row.funcType == 157 || !InIdb(row.funcType);
        ObjectArray* const objects = manager->GetObjectArray(row.funcType);
        ASSERT_NE(objects, nullptr);
        ASSERT_EQ(objects->GetSize(), onlyExpected ? 1 : 3);
        for (int slot = 0; slot < objects->GetSize(); ++slot)
        {
            CRU_Obj* const object = objects->GetAt(slot);
            if (slot == 1)
            {
                EXPECT_EQ(object, nullptr);
                continue;
            }
            ASSERT_NE(object, nullptr);
            EXPECT_TRUE(typeid(*object) == *row.type) << typeid(*object).name();
            EXPECT_EQ(object->IsExpected(), slot == 0);
            CString name;
            object->CBaseObject::GetName(name);
            EXPECT_EQ(std::string(name.GetString()),
                      std::string(shown.typeText) + "-" + std::to_string(slot));
            EXPECT_EQ(object->GetVelk_ObjectType(), shown.velkObjectType);
            EXPECT_EQ(object->GetMonObjectKind(), shown.monObjectKind);
            CArray<FuncId, FuncId> ids;
            object->GetFuncIdList(ids, FuncType(163));
            ASSERT_EQ(ids.GetSize(), 1);
            EXPECT_EQ(ids[0], (FuncId{row.funcType, BYTE(slot)}));
        }
    }
    const CArray<FuncType>* built[3] = {&manager->GetActiveList(), &manager->GetPassiveList(),
                                        &manager->GetCableList()};
    for (int kind = 0; kind < 3; ++kind)
    {
        ASSERT_EQ(built[kind]->GetSize(), lists[kind].GetSize()) << kind;
        for (INT_PTR i = 0; i < lists[kind].GetSize(); ++i)
            EXPECT_EQ((*built[kind])[i], lists[kind][i]);
    }
    EXPECT_EQ(manager->GetActiveList().GetSize(), 21);
    EXPECT_EQ(manager->GetPassiveList().GetSize(), 52);
    EXPECT_EQ(manager->GetCableList().GetSize(), 66);
}

TEST_F(UnitClassTableTest, APassiveUnitShowsItsLogicalIdAndGroupFromTheIdb)
{
    Hold({{KindOf(FuncType(3)), 1, FuncType(3), 0}});
    CString logicalId;
    ASSERT_EQ(manager->GetObjectArray(FuncType(3)), nullptr);
    CreateBoundFuncType(*manager, FuncType(3));
    CRU_Obj* const dummy = manager->GetRU_Obj(FuncType(3), 0);
    ASSERT_NE(dummy, nullptr);
    EXPECT_TRUE(typeid(*dummy) == typeid(CRU_PassiveObj));
    CString expectedId;
    ASSERT_EQ(manager->GetApp()->GetLogicalId(FuncType(3), 0, expectedId, ""), srOK);
    CString name;
    dummy->GetName(name);
    EXPECT_EQ(name, expectedId);
    CString group;
    if (manager->GetApp()->GetRU_Group(FuncType(3), 0, group) == srOK)
    {
        EXPECT_EQ(dummy->GetObjectGroup(), group);
    }
}

// Expected and prepared instances of one FuncType, and the layout they give.
struct ListCase
{
    const char* name;
    int funcType;
    std::vector<int> expected;
    std::vector<int> prepared;
    // One letter per slot: E an expected object, P a prepared one, - none.
    const char* layout;
};

TEST_F(UnitClassTableTest, TheBuildersSizeTheArrayToTheHighestInstanceAndLeaveGaps)
{
    const ListCase cases[] = {
        {"gaps", 12, {0, 2}, {5}, "E-E--P"},
        {"only prepared", 13, {}, {1}, "-P"},
        {"no prepared cable objects (156)", 156, {}, {3}, "-"},
        {"no prepared cable objects (157)", 157, {1}, {4}, "-E"},
        {"a prepared unit takes the slot of an expected one", 22, {1}, {1}, "-P"},
        {"the generic passive unit", 3, {0}, {1}, "EP"},
        {"none", 17, {}, {}, ""},
    };
    for (const ListCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<idb_builder::Unit> units;
        const FuncType funcType = FuncType(c.funcType);
        const int kind = FindUnitClassBinding(funcType)->kind;
        int number = 1;
        for (const int i : c.expected)
            units.push_back({KindOf(funcType), number++, funcType, BYTE(i), 'E'});
        for (const int i : c.prepared)
            units.push_back({KindOf(funcType), number++, funcType, BYTE(i), 'P'});
        manager->DeleteObjects();
        Hold(units);
        ASSERT_TRUE(CreateBoundFuncType(*manager, funcType));
        std::string layout;
        if (ObjectArray* const objects = manager->GetObjectArray(funcType))
            for (INT_PTR i = 0; i < objects->GetSize(); ++i)
                layout += objects->GetAt(i) == nullptr ? '-' : objects->GetAt(i)->IsExpected() ? 'E' : 'P';
        EXPECT_EQ(layout, c.layout);
        const CArray<FuncType>& list = kind == 0   ? manager->GetActiveList()
                                       : kind == 1 ? manager->GetPassiveList()
                                                   : manager->GetCableList();
        ASSERT_EQ(list.GetSize(), 1);
        EXPECT_EQ(list[0], funcType);
    }
}

TEST_F(UnitClassTableTest, AFailedUnitQueryGivesNoArrayButTheKindListEntry)
{
    // Without an IDB (state init) the unit lists cannot be read.
    SetState(1);
    const bool built = manager->CreateFuncType<CFAN_Obj, 1>(FuncType(12), 1);
    EXPECT_TRUE(built);
    EXPECT_EQ(manager->GetObjectArray(FuncType(12)), nullptr);
    ASSERT_EQ(manager->GetPassiveList().GetSize(), 1);
    EXPECT_EQ(manager->GetPassiveList()[0], FuncType(12));
    EXPECT_NE(NewErrors().find("global_state == oms_kolm_velk_state_local"), std::string::npos);
    MSG quit;
    while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
    {
    }
}

TEST_F(UnitClassTableTest, AUnitKeepsItsFunctionsInOrderAndAnswersTheCabinetOfTheFirst)
{
    Hold({{KindOf(FuncType(12)), 1, FuncType(12), 4}});
    CFAN_Obj fan(4);
    // Without functions there is no cabinet to ask for.
    EXPECT_EQ(fan.GetCabinetNo(), 0);
    EXPECT_NE(NewErrors().find("m_funcIdList.GetSize() > 0"), std::string::npos);
    ClearErrorStatus();
    fan.AddFuncId(FuncType(12), 4);
    fan.AddFuncId(FuncType(1), 7);
    fan.AddFuncId(FuncType(12), 4);
    CArray<FuncId, FuncId> ids;
    ids.Add(FuncId{FuncType(99), 9});
    fan.GetFuncIdList(ids, FuncType(12));
    ASSERT_EQ(ids.GetSize(), 3);
    EXPECT_EQ(ids[1], (FuncId{FuncType(12), 4}));
    EXPECT_EQ(ids[2], (FuncId{FuncType(12), 4}));
    fan.GetFuncIdList(ids, FuncType(163));
    ASSERT_EQ(ids.GetSize(), 3);
    EXPECT_EQ(ids[1], (FuncId{FuncType(1), 7}));
    Position position{};
    position.cabinet = 77;
    manager->GetApp()->GetPosition(FuncType(12), 4, position);
    EXPECT_EQ(fan.GetCabinetNo(), position.cabinet);
    EXPECT_EQ(NewErrors(), "");
}

// Counts the objects destroyed.
int g_destroyed = 0;
struct Counted : CFAN_Obj
{
    explicit Counted(int instance) : CFAN_Obj(instance) {}
    ~Counted() override { ++g_destroyed; }
};

TEST_F(UnitClassTableTest, DeleteObjectListFreesTheObjectsAndClearsThePointer)
{
    ObjectArray* none = nullptr;
    EXPECT_TRUE(CObjectManager::DeleteObjectList(none));
    EXPECT_EQ(none, nullptr);
    g_destroyed = 0;
    auto* objects = new ObjectArray();
    objects->Add(new Counted(0));
    objects->Add(nullptr);
    objects->Add(new Counted(2));
    EXPECT_TRUE(CObjectManager::DeleteObjectList(objects));
    EXPECT_EQ(objects, nullptr);
    EXPECT_EQ(g_destroyed, 2);
}

} // namespace

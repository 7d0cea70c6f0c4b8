// The define, monitor set-up and change-battery entries on the unit objects as the operation manager
// registers them at its start and on each update, by cabinet type; and what picking one does while
// its dialog is not in the terminal. The loss, VSWR limits and ALNA/TMA entries come with their
// dialogs, which the program binds (their tests hold them).
#include "operation_fixture.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/station/antenna_system.h"
#include "velk/objects/units/tx_antenna.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/operation/unit_define_registrations.h"

#include <string>
#include <vector>

namespace
{

using operation_test::OperationTest;

class UnitDefineRegistrationsTest : public OperationTest
{
protected:
    // A local IDB of a loss cable, a feeder cable, a plain cable set, an RX link, a TX antenna on a
    // transceiver, the two ALNAs and a battery, cabinet 0 of the type given; the managers made.
    COperationManager* Build(int cabinetType, OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_55_0)
    {
        BuildStation({{0, 0, 'E'},
                      {7, 0, 'E'},
                      {57, 0, 'E'},
                      {27, 0, 'P'},
                      {22, 0, 'E'},
                      {114, 0, 'E'},
                      {20, 0, 'E'},
                      {21, 0, 'E'},
                      {13, 0, 'E'},
                      {132, 0, 'E'}},
                     2, {}, revision);
        SetCabinetType(cabinetType);
        return MakeManagers();
    }
    static CBaseObject* Object(int funcType)
    {
        CBaseObject* const object = CObjectManager::Get()->GetRU_Obj(FuncType(funcType), 0);
        EXPECT_NE(object, nullptr) << funcType;
        return object;
    }
    // The object's entries from the passive units' "&Define" header on: name id, and E/D for enabled or
    // not in the current state.
    static std::string Entries(CBaseObject* object)
    {
        std::string shown;
        if (object == nullptr)
            return shown;
        for (int i = 0; i < object->GetNoOfOperations(); ++i)
        {
            const UINT id = object->GetOperationNameID(i);
            if (id != 46127 && id != 46091 && id != 46307 && id != 46074 && id != 46066 && id != 46225 &&
                id != 46020)
                continue;
            shown += std::to_string(id) + (object->IsOperationEnabled(i) ? "E " : "D ");
        }
        return shown;
    }
};

// In the local IDB: every passive unit has the "&Define" popup with the hardware information; a plain
// cable has only the passive units' entries. Two updates leave each entry once.
TEST_F(UnitDefineRegistrationsTest, TheDefineEntriesOfALocalIdb)
{
    COperationManager* const manager = Build(9);
    manager->Update();
    manager->Update();
    EXPECT_EQ(Entries(Object(57)), "46127E 46091E 46307D ");
    EXPECT_EQ(Entries(Object(27)), "46127E 46091E ");
    EXPECT_EQ(Entries(Object(114)), "46127E 46091E 46307D ");
    EXPECT_EQ(Entries(Object(132)), "46127E 46091E ");
    EXPECT_EQ(Entries(Object(22)), "46127E 46091E 46307D ");
    // The battery's change entry comes with its dialog, which the program binds (its tests hold it).
    EXPECT_EQ(Entries(Object(13)), "46127E 46091E 46307D ");
    EXPECT_EQ(Entries(CObjectManager::Get()->GetALNA_A_Obj(0)), "46127E 46091E 46307D ");
    EXPECT_EQ(Entries(CObjectManager::Get()->GetALNA_B_Obj(0)), "46127E 46091E 46307D ");
    // The leaf tables hold no header of their own.
    for (const COperationTable* table : {&CHLOUT_HLIN_CableObj::OperTable(), &CFeederCableObj::OperTable(),
                                         &CASU_CDU_RX_Obj::OperTable(), &CALNA_A_Obj::OperTable()})
        EXPECT_FALSE(table->HoldsName(46127)) << table->ClassName();
    delete manager;
}

// Connected, the hardware information is enabled only for an expected unit; a battery
// that cannot be switched (cabinet type 12) has no change-battery entry.
TEST_F(UnitDefineRegistrationsTest, ConnectedAndABatteryThatCannotBeSwitched)
{
    COperationManager* const manager = Build(12);
    manager->Update();
    manager->Update();
    EXPECT_EQ(Entries(Object(13)), "46127E 46091E 46307D ");
    SetState(5);
    EXPECT_EQ(Entries(Object(57)), "46127E 46091E 46307E ");
    EXPECT_EQ(Entries(Object(27)), "46127E 46091D ");
    EXPECT_EQ(Entries(CObjectManager::Get()->GetALNA_A_Obj(0)), "46127E 46091E 46307E ");
    SetState(2);
    delete manager;
}

// Picking an entry whose dialog the terminal lacks tells the technician and notes the dialog.
TEST_F(UnitDefineRegistrationsTest, AnEntryWithoutItsDialog)
{
    Build(9);
    AnswerBoxes({IDOK}, 1);
    CDefineHW_Dialog::Operate(Object(57));
    EXPECT_EQ(boxes, std::vector<std::string>{"This function is not available for this configuration"});
    delete COperationManager::Get();
}

} // namespace

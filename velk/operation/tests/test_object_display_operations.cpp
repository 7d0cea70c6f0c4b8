// The object display operations: their entries in the object classes' tables (the status entry on
// the 72 classes, the transceivers' and cabinet sub-objects' by cabinet type, the software-information
// mask, the TNOM condition), and the common flow on real frames offscreen with a view double that
// keeps what the display views answer: reuse by name and kind, two objects two frames, the status
// frame destroyed unseen when its view has nothing to show, the Transmission message on cabinet 41.
#include "display_fixture.h"

#include "kolm/kolm_exports_transmission.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/cabinet_sub.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/tru.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/operation/display/object_display_operations.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/win_app.h"

#include <QCoreApplication>
#include <QMainWindow>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace operation_test
{
IMPLEMENT_DYNCREATE(CDoubleDisplayView, CBaseDisplayView)
} // namespace operation_test

namespace
{

using operation_test::CDoubleDisplayView;
using operation_test::DisplayOperationTest;

int EntryMask(COperationTable& table, UINT nameID)
{
    for (int i = 0; i < table.OwnCount(); ++i)
        if (table.Own(i).nameID == nameID)
            return static_cast<int>(table.Own(i).enabledMask);
    return -1;
}

using ObjectDisplayTest = DisplayOperationTest;

TEST_F(ObjectDisplayTest, EntriesOfTheOperationsTables)
{
    // Made with the operation manager: the status entry on the unit, cable and site classes.
    for (COperationTable* table : {&CBDM_Obj::OperTable(), &CDXU_Obj::OperTable(),
                                   &CFU_CU_PFWD_CableObj::OperTable(), &CSXU_Obj::OperTable()})
        EXPECT_EQ(EntryMask(*table, 46307), 16) << table->ClassName();
    EXPECT_EQ(EntryMask(CVelk_Obj::OperTable(), 46307), 255);
    EXPECT_EQ(EntryMask(CIDB_Obj::OperTable(), 46195), 16);
    EXPECT_EQ(EntryMask(CKolm_Obj::OperTable(), 46267), 16);
    EXPECT_EQ(EntryMask(CKolm_Obj::OperTable(), 46313), 26);
    // Hub Position: offered while an IDB is loaded, in the Display popup.
    EXPECT_EQ(EntryMask(CKolm_Obj::OperTable(), 47000), 26);
    for (int i = 0; i < CKolm_Obj::OperTable().OwnCount(); ++i)
    {
        if (const OperStruct& entry = CKolm_Obj::OperTable().Own(i); entry.nameID == 47000)
        {
            EXPECT_EQ(std::pair(entry.itemType, entry.popupType), std::pair(2, 5));
        }
    }
    EXPECT_EQ(EntryMask(CBaseObject::OperTable(), 46200), 255);

    // The transceivers' and cabinet sub-objects' status entry by cabinet type.
    struct Row
    {
        int cabinet;
        int tru;
        int cabinetSub;
    };
    const Row rows[] = {{2, 16, 16}, {5, -1, 16}, {41, -1, 16}, {20, 16, -1}, {51, 16, 16}, {48, 16, -1}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.cabinet);
        SetCabinetType(row.cabinet);
        CDisplayStatusOperation::InitTRU_Operations();
        CDisplayStatusOperation::InitTRU_Operations();
        EXPECT_EQ(EntryMask(CTRU_Obj::OperTable(), 46307), row.tru);
        EXPECT_EQ(EntryMask(CCabinetSub_Obj::OperTable(), 46307), row.cabinetSub);
    }
    // Without an IDB the transceivers keep what they had.
    SetState(1);
    CDisplayStatusOperation::InitTRU_Operations();
    EXPECT_EQ(EntryMask(CTRU_Obj::OperTable(), 46307), 16);
    EXPECT_EQ(EntryMask(CCabinetSub_Obj::OperTable(), 46307), -1);

    // Software information: 28 only while connected to a station offering capability 4.
    SetState(5);
    g_Kolm_HasCapabilities.SetAt(static_cast<Kolm_CapabilitieType>(4), true);
    CDisplaySW_InformationOperation::InitOperations();
    const int connectedMask = EntryMask(CKolm_Obj::OperTable(), 46309);
    EXPECT_EQ(EntryMask(CKolm_Obj::OperTable(), 46411), connectedMask) << "the automation entry likewise";
    g_Kolm_HasCapabilities.SetAt(static_cast<Kolm_CapabilitieType>(4), false);
    CDisplaySW_InformationOperation::InitOperations();
    EXPECT_EQ(EntryMask(CKolm_Obj::OperTable(), 46309), 16);
    EXPECT_EQ(connectedMask, 28) << "state 5 with capability 4";
    g_Kolm_HasCapabilities.RemoveAll();

    // TNOM: from revision 14 on, without TCP/IP transmission.
    CDisplayTNOM_Operation::InitOperations();
    EXPECT_EQ(EntryMask(CKolm_Obj::OperTable(), 46315) == 26, CDisplayTNOM_Operation::Offered());
}

TEST_F(ObjectDisplayTest, TnomEntryByRevisionTransmissionAndQorv)
{
    struct Row
    {
        const char* what;
        OMS_kolm_struct_rev_type revision;
        int ip;   // the main unit's IP switch; -1 none
        int qorv; // the Qorv equipment set; -1 not set
        bool offered;
    };
    const Row rows[] = {
        {"revision 13", oms_kolm_struct_rev_3_9, -1, -1, false},
        {"revision 14", oms_kolm_struct_rev_4_0, -1, -1, true},
        {"IP off", oms_kolm_struct_rev_55_0, 0, 0, true},
        {"IP on", oms_kolm_struct_rev_55_0, 1, 0, false},
        {"Qorv before 168", oms_kolm_struct_rev_22_0, 0, 1, true},
        {"Qorv from 168", oms_kolm_struct_rev_23_0, 0, 1, false},
        {"no Qorv at 168", oms_kolm_struct_rev_23_0, 0, 0, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
        if (row.ip >= 0)
            parameters[{0, 0}] = {{"PX0001", {static_cast<std::uint8_t>(row.ip)}}};
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}}, 2, parameters, row.revision);
        if (row.qorv >= 0)
            Kolm_SetQorv_Equipment(static_cast<Qorv_EquipmentType>(row.qorv));
        CDisplayTNOM_Operation::InitOperations();
        CDisplayTNOM_Operation::InitOperations();
        EXPECT_EQ(EntryMask(CKolm_Obj::OperTable(), 46315), row.offered ? 26 : -1);
    }
}

TEST_F(ObjectDisplayTest, EnablingByTerminalStateAndExpectation)
{
    CObjectManager* const objects = CObjectManager::Get();
    CBaseObject* const dxu = objects->GetDXU_Obj();
    CBaseObject* const station = CKolm_Obj::Get();
    ASSERT_NE(dxu, nullptr);
    struct Row
    {
        CBaseObject* object;
        UINT name;
        const char* enabledExpected;    // per terminal state 1 to 5
        const char* enabledNotExpected; // the same with the object not expected
    };
    const Row rows[] = {
        {dxu, 46307, "....+", "....."},     // status
        {dxu, 46200, "+++++", "+++++"},     // information
        {station, 46313, ".+.++", ".+.++"}, // TEI
        {station, 46155, "..+++", "..+++"}, // detected hardware
        {station, 46168, "..+++", "....."}, // software download
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        for (bool expected : {true, false})
        {
            row.object->SetExpected(expected);
            std::string enabled;
            for (int state = 1; state <= 5; ++state)
            {
                SetState(state);
                int found = -1;
                for (int i = 0; i < row.object->GetNoOfOperations(); ++i)
                    if (row.object->GetOperationNameID(i) == row.name)
                        found = i;
                ASSERT_GE(found, 0);
                enabled += row.object->IsOperationEnabled(found) ? '+' : '.';
            }
            EXPECT_EQ(enabled, expected ? row.enabledExpected : row.enabledNotExpected);
        }
        row.object->SetExpected(true);
    }
}

TEST_F(ObjectDisplayTest, OpenViewsAreReusedByNameAndKind)
{
    CBaseObject* const first = CObjectManager::Get()->GetTRU_Obj(0);
    CBaseObject* const second = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    CDisplayStatusOperation::Operate(first);
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 1);
    CString name;
    first->GetName(name);
    EXPECT_EQ(Title(COperationManager::GetView(0)), std::string(name.GetString()) + " Status");
    EXPECT_TRUE(COperationManager::GetView(0)->GetParentFrame()->IsWindowVisible());
    // Again for the same object: brought to the front, not bound again.
    CDisplayStatusOperation::Operate(first);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 1);
    EXPECT_EQ(CDoubleDisplayView::binds, 1);
    // Another object: a frame of its own.
    CDisplayStatusOperation::Operate(second);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 2);
    // The faulty-unit view is searched again when opened again, titled as before.
    CDoubleDisplayView::nextKind = 10;
    CDisplayFaultyRU_Operation::Operate(CKolm_Obj::Get());
    CDisplayFaultyRU_Operation::Operate(CKolm_Obj::Get());
    CDoubleDisplayView::nextKind = 2;
    EXPECT_EQ(COperationManager::GetNoOfViews(), 3);
    EXPECT_EQ(CDoubleDisplayView::binds, 4);
    EXPECT_EQ(Title(COperationManager::GetView(2)), "Faulty RUs");
}

TEST_F(ObjectDisplayTest, StatusWithNothingToShowIsDestroyedUnseenAndTransmissionOnCabinet41)
{
    CDoubleDisplayView::bindAnswer = 25;
    CDisplayStatusOperation::Operate(CObjectManager::Get()->GetTRU_Obj(0));
    Pump();
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);

    // Cabinet 41: the Transmission object gets the message and no frame, for status and SFP alike.
    CDoubleDisplayView::bindAnswer = 0;
    SetCabinetType(41);
    CBaseObject* const transmission = CObjectManager::Get()->GetPCM_Obj();
    ASSERT_NE(transmission, nullptr);
    AnswerBoxes({}, 2);
    CDisplayStatusOperation::Operate(transmission);
    CDisplaySfpInfoOperation::Operate(transmission);
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, std::vector<std::string>(2, "This function is not available for this configuration"));
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    EXPECT_EQ(CDoubleDisplayView::binds, 1) << "only the first status view was bound";
    // Another cabinet type: the frame opens.
    SetCabinetType(2);
    CDisplayStatusOperation::Operate(transmission);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 1);
}

TEST_F(ObjectDisplayTest, InformationWithoutAUserInterfaceOpensNoWindow)
{
    g_visualMode = 0;
    NewErrors();
    CDisplayInfoOperation::Operate(nullptr);
    EXPECT_NE(NewErrors().find("obj != NULL"), std::string::npos) << "no object: a failed check";
    CDisplayInfoOperation::Operate(CKolm_Obj::Get());
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    g_visualMode = 1;
    CDisplayInfoOperation::Operate(nullptr);
    EXPECT_EQ(NewErrors().find("obj != NULL"), std::string::npos) << "with a user interface: nothing";
    CDoubleDisplayView::nextKind = 0;
    CDisplayInfoOperation::Operate(CKolm_Obj::Get());
    CDoubleDisplayView::nextKind = 2;
    ASSERT_EQ(COperationManager::GetNoOfViews(), 1);
    CString name;
    CKolm_Obj::Get()->GetName(name);
    EXPECT_EQ(Title(COperationManager::GetView(0)), std::string(name.GetString()) + " Info");
}

} // namespace

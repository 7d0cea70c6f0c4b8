/*
 * Fills the page of a Bemi cabinet by handing the family base class a set of constant tables, and
 * overrides just the step that places the fixed units and the IDM. kRules ties the tables together
 * and goes to the base constructor. UpdateRU_Widgets then asks the IDB for BDMs, and from the
 * answer decides whether the IDM button keeps its role or stands for a BDM of this cabinet.
 */
#include "velk/views/cabinet/cabinetbemi_view.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/ru.h"
#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetBemi_View, CCabinetFamilyView)

namespace
{

const ButtonRow kButtons[] = {
    {IDC_CAB_PSU_0, "PSU", btfVertical},  {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_ECU, "ECU", btfVertical},    {IDC_CAB_DXU, "DXU", btfVertical},
    {IDC_CAB_DCDC, "DCDC", btfVertical},  {IDC_CAB_TRU_0, "TRU", btfVertical},
    {IDC_CAB_TRU_1, "TRU", btfVertical},  {IDC_CAB_CDU, "CDU", btfUnchanged},
    {IDC_CAB_IDM, "IDM", btfUnchanged},   {IDC_CAB_FAN_0, "FAN", btfUnchanged},
    {IDC_CAB_FAN_1, "FAN", btfUnchanged},
};

// The three numbers are the instances in cabinets 0, 1 and 2. PSUs are numbered ten to a cabinet
// and fans four, so IDC_CAB_PSU_1 in cabinet 2 is PSU 21.
const FixedRow kFixed[] = {
    {IDC_CAB_PSU_0, 5, {0, 10, 20}}, {IDC_CAB_PSU_1, 5, {1, 11, 21}}, {IDC_CAB_DCDC, 31, {0, 1, 2}},
    {IDC_CAB_FAN_0, 12, {0, 4, 8}},  {IDC_CAB_FAN_1, 12, {1, 5, 9}},
};

const SlotRow kTruMap[] = {{28, IDC_CAB_TRU_0}, {42, IDC_CAB_TRU_1}};

// The InitializeTextButton order.
const UINT kWidgetOrder[] = {IDC_CAB_PSU_0, IDC_CAB_PSU_1, IDC_CAB_ECU,   IDC_CAB_DXU,
                             IDC_CAB_DCDC,  IDC_CAB_TRU_0, IDC_CAB_TRU_1, IDC_CAB_CDU,
                             IDC_CAB_IDM,   IDC_CAB_FAN_0, IDC_CAB_FAN_1};

const PageRules kRules{kButtons, kFixed,  IDC_CAB_IDM,  IDC_CAB_DXU, IDC_CAB_ECU,
                       {},       kTruMap, kWidgetOrder, IDC_CAB_CDU};

} // namespace

CCabinetBemi_View::CCabinetBemi_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetBemi_View::~CCabinetBemi_View() = default;

void CCabinetBemi_View::UpdateRU_Widgets()
{
    CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    CArray<FuncId, FuncId> bdms;
    CArray<FuncId, FuncId> expected;
    if (idb != nullptr)
    {
        idb->GetFuncs(ftBDM, 2, bdms);
        idb->GetFuncs(ftBDM, 3, expected);
    }
    // Runs ahead of the early return, so the fixed units are placed with or without BDMs.
    PlaceFixed();
    // Both lists also stay empty without an object manager or an IDB, and the page then falls back
    // to the IDM.
    if (bdms.GetSize() == 0 && expected.GetSize() == 0)
    {
        PlaceIdm();
        return;
    }
    // A station with BDMs in any cabinet shows no IDM: the button is the cabinet's BDM or nothing.
    for (INT_PTR i = 0; i < expected.GetSize(); ++i)
        bdms.Add(expected[i]);
    CViewObjectButton* idm = Button(IDC_CAB_IDM);
    for (INT_PTR i = 0; i < bdms.GetSize(); ++i)
        if (CRU_Obj::GetCabinetNo(ftBDM, bdms[i].instance) == m_cabinetNo)
        {
            idm->SetWgtType(46, oetRU);
            idm->SetWgtInstance(bdms[i].instance);
            idm->SetText("BDM", btfUnchanged);
        }
}

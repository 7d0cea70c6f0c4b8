/*
 * Fills the Duvi page, which has one position per unit type. The base class gets captions, fixed
 * units and the TMA-CM through kRules; no slot maps are given, because UpdateMainRU_Widgets places
 * CDU 0 and TRU 0 directly. That method binds a button only if the unit's object exists, and
 * composes the CDU and TRU captions from type and frequency.
 */
#include "velk/views/cabinet/cabinetduvi_view.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetDuvi_View, CCabinetFamilyView)

namespace
{

const ButtonRow kButtons[] = {
    {IDC_CAB_PSU, "PSU", btfVertical},
    {IDC_CAB_DXU, "DXU", btfVertical},
    {IDC_CAB_TMA_CM_SMALL, "TMA-CM", btfVertical},
    {IDC_CAB_TRU, "TRU", btfVertical},
    {IDC_CAB_CDU, "CDU", btfVertical},
    {IDC_CAB_DCDC, "DC/DC", btfUnchanged},
};

const FixedRow kFixed[] = {{IDC_CAB_PSU, 5, {0}}, {IDC_CAB_DCDC, 31, {0}}};

const UINT kWidgetOrder[] = {IDC_CAB_CDU, IDC_CAB_TRU,          IDC_CAB_PSU,
                             IDC_CAB_DXU, IDC_CAB_TMA_CM_SMALL, IDC_CAB_DCDC};

const PageRules kRules{.buttons = kButtons,
                       .fixed = kFixed,
                       .dxu = IDC_CAB_DXU,
                       .widgetOrder = kWidgetOrder,
                       .anyCabinet = true,
                       .tmaCm = IDC_CAB_TMA_CM_SMALL};

} // namespace

CCabinetDuvi_View::CCabinetDuvi_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetDuvi_View::~CCabinetDuvi_View() = default;

void CCabinetDuvi_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetDuvi_View::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    // Gives the same type and instance as the PSU row of kFixed, but on the condition that the
    // object exists.
    if (m_pObjectManager->GetPSU_Obj(0) != nullptr)
    {
        Button(IDC_CAB_PSU)->SetWgtType(5, oetRU);
        Button(IDC_CAB_PSU)->SetWgtInstance(0);
    }
    PlaceDxu();
    PlaceTmaCmAndSplitter();
    if (CCDU_Obj* cdu = m_pObjectManager->GetCDU_Obj(0))
    {
        CString type;
        cdu->GetCDU_Type(type);
        // Starts from a literal and not from the button's text, so repeated updates give the same
        // caption: type "G" makes "CDU-G" before line breaks and frequency are added.
        CString caption = "CDU-" + type;
        InsertNewLines(caption);
        CViewObjectButton* button = Button(IDC_CAB_CDU);
        button->SetText(caption + GetFreqForRU(ftCDU, 0), btfLineFeeds);
        button->SetWgtType(4, oetRU);
        button->SetWgtInstance(0);
    }
    if (m_pObjectManager->GetTRU_Obj(0) != nullptr)
    {
        // The letter is that of the IDB's first TRU function, prepared ones first.
        CArray<FuncId, FuncId> trus;
        CArray<FuncId, FuncId> expected;
        if (CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj())
        {
            idb->GetFuncs(ftTRX, 2, trus);
            idb->GetFuncs(ftTRX, 3, expected);
        }
        // Order matters, since only the first entry is used: with prepared function 4 and expected
        // function 2, the letter is that of 4. The button itself still stands for TRU 0.
        trus.Append(expected);
        // Both lists are empty without an IDB or without TRU functions; the size test then avoids
        // reading trus[0], and the caption is plain "TRU".
        CString caption = (trus.GetSize() > 0 ? TruTypeLetter(trus[0].instance) : CString()) + "TRU";
        InsertNewLines(caption);
        CViewObjectButton* button = Button(IDC_CAB_TRU);
        button->SetText(caption + GetFreqForRU(ftTRX, 0), btfLineFeeds);
        button->SetWgtType(1, oetRU);
        button->SetWgtInstance(0);
    }
    VELK_RETURN();
}

/*
 * Holds what the pages with a template widget per unit share: binding the DXU, the TRUs and the
 * antenna system boxes, walking the ways of the TRUs, painting, and handling check boxes and
 * clicks. A derived page supplies its unit column and the two way walkers through virtual methods.
 * It calls BindCommonWidgets first, then reads the ways and captions the widgets, and calls
 * FinishInit last. Later each paint refreshes bands, sizes and points in that order and then draws
 * the ways whose m_wayFlags entry is set.
 */
#include "velk/views/hw_widget_view.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/resources/radio_resources.h"

#include "general/error_handler.h"

using namespace velk::resources;
using velk::ui::CDC;
namespace radio = velk::views::radio;
using radio::Height;
using radio::Width;

IMPLEMENT_DYNAMIC(CHW_WidgetView, CHW_BaseView)

CHW_WidgetView* CHW_WidgetView::s_pCurrentView = nullptr;

CHW_WidgetView::CHW_WidgetView(UINT templateId) : CHW_BaseView(templateId)
{
    s_pCurrentView = this;
}

CHW_WidgetView::~CHW_WidgetView()
{
    // The lists hold raw pointers that this page owns, so they are freed before the members go.
    ClearAntennasAndTmas();
    if (s_pCurrentView == this)
        s_pCurrentView = nullptr;
}

void CHW_WidgetView::ClearAntennasAndTmas()
{
    for (CArray<AntRes*>& list : m_antennas)
        DeleteAntennas(list);
    for (CArray<TmaRes*>& list : m_tmas)
        radio::DeleteTmas(list);
}

CIDB_Obj* CHW_WidgetView::Idb() const
{
    // A null result also covers a missing object manager, so a caller that has an IDB may use
    // m_pObjectManager without testing it.
    return m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
}

CHW_BaseView::LineList CHW_WidgetView::LinesOf(DepWayID kind)
{
    // Kinds other than the four named share llPREF; ClassifyLines in CHW_View turns the list back
    // into the kind and has to match this.
    switch (kind)
    {
    case dwTX:
        return llTX;
    case dwRXA:
        return llRXA;
    case dwRXB:
        return llRXB;
    case dwPFWD:
        return llPFWD;
    default:
        return llPREF;
    }
}

void CHW_WidgetView::BindCommonWidgets(int tru0Layout, velk::ui::CWnd& unitSize)
{
    GetWindowRect(&m_pageRect);
    CheckDlgButton(IDC_HW_CHECK_TX, BST_CHECKED);
    m_dxu.InitializeTextButton(IDC_HW_DXU, this, "DXU", btfUnchanged);
    for (int k = 0; k < kTruWidgets; ++k)
        m_tru[std::size_t(k)].InitializeTextButton(UINT(kHwTruIds[std::size_t(k)]), this, "TRU",
                                                   k == 0 ? tru0Layout : btfUnchanged);
    for (int s = 0; s < kSystems; ++s)
    {
        m_antSys[std::size_t(s)].InitializeTextButton(UINT(kHwAntennaSystemIds[std::size_t(s)]), this,
                                                      "ANT\nSYS", btfLineFeeds);
        m_antSys[std::size_t(s)].SetWgtType(0, oetMiscObject);
        m_antSys[std::size_t(s)].SetWgtInstance(s);
    }
    m_dxu.SetWgtType(ftDX, oetRU);
    m_dxu.SetWgtInstance(0);
    m_tru[0].GetClientRect(&m_truSize);
    m_tru[kTruWidgets - 1].GetClientRect(&m_tru11Size);
    m_dxu.GetClientRect(&m_dxuSize);
    unitSize.GetClientRect(&m_unitSize);
    m_antSys[0].GetClientRect(&m_antSysSize);
    RECT dxu;
    m_dxu.GetWindowRect(&dxu);
    // Half the gap between the page's left edge and the DXU: a DXU 40 pixels in gives a stub of
    // 20.
    m_bus.stubLength = (dxu.left - m_pageRect.left) / 2;
}

void CHW_WidgetView::FinishInit()
{
    m_pWidgetArray->RemoveAll();
    m_pWidgetArray->Add(&m_dxu);
    for (CViewObjectButton& w : m_tru)
        m_pWidgetArray->Add(&w);
    AddUnitWidgets(*m_pWidgetArray);
    for (CViewObjectButton& w : m_antSys)
        m_pWidgetArray->Add(&w);
    radio::AddAntennaWidgets(*m_pWidgetArray, m_antennas);
    SetUpdateRectangles();
    CalculateConnectionsPoints();
    RECT client{};
    GetClientRect(&client);
    m_pageWidth = Width(client);
    m_pageHeight = Height(client);
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
        SetClientPtr(m_pWidgetArray->GetAt(i));
    ShowFaultsBox();
}

void CHW_WidgetView::ResetTables()
{
    ClearLines({llTX, llRXA, llRXB, llPFWD, llPREF});
    for (auto& family : m_tables)
        for (SegmentTable& table : family)
        {
            // The loops over the records stop at count, so resetting it is enough and the old
            // records may stay in place.
            table.count = 0;
            table.completion = 0;
        }
    m_bus.stubCount = 0;
    m_bus.pointCount = 0;
    m_dropTraced = false;
    // WalkTrus appends to this list, so TRUs left in it would be walked twice.
    m_truList.RemoveAll();
}

bool CHW_WidgetView::WalkTrus(CIDB_Obj& idb)
{
    CArray<FuncId, FuncId> expected, others;
    idb.GetFuncs(ftTRX, 3, expected);
    if (facade::NoErrorPending())
        idb.GetFuncs(ftTRX, 2, others);
    if (!facade::NoErrorPending())
    {
        // TRUs that cannot be read: no way is walked, without a message.
        (void)velk::RecoverInternalError();
        // True lets Update finish normally with the TRU list empty; false is for an error while
        // walking, which Update answers with its failure return.
        return true;
    }
    m_truList.Append(expected);
    m_truList.Append(others);
    for (INT_PTR t = 0; t < m_truList.GetSize(); ++t)
        for (DepWayID kind : {dwTX, dwRXA, dwRXB, dwPFWD, dwPREF})
        {
            const FuncId tru = m_truList[t];
            CArray<FuncId, FuncId> way;
            if (!radio::ReadTruWay(idb, tru.instance, kind, way))
                return false;
            if (kind == dwPFWD || kind == dwPREF)
                WalkPowerWay(tru, kind, way);
            else
                WalkSignalWay(tru, kind, way);
            if (!facade::NoErrorPending())
                return false;
        }
    return true;
}

bool CHW_WidgetView::CaptionAndPlace(CIDB_Obj& idb, std::span<CViewObjectButton> tmaA,
                                     std::span<CViewObjectButton> tmaB)
{
    if (!radio::CaptionTrus(*this, idb, m_tru))
        return false;
    if (!radio::BindTmas(idb, ftALNA_A, m_tmas[0], tmaA) || !radio::BindTmas(idb, ftALNA_B, m_tmas[1], tmaB))
        return false;
    // One widget per antenna, the antennas of a system splitting its box into equal slices.
    std::span<CViewObjectButton> tmaWidgets[2] = {tmaA, tmaB};
    radio::PlaceAntennasAndTmas(*this, m_antennas, m_antSys, m_tmas, tmaWidgets);
    return true;
}

bool CHW_WidgetView::Append(Family family, DepWayID kind, const Segment& segment)
{
    // False tells WalkSignalWay that no record was stored, so it must not take count - 1 as the
    // index of a new one.
    return radio::Append(m_tables[family][kind], segment, m_dropTraced);
}

void CHW_WidgetView::SetBands(const velk::ui::CWnd& columnTop, const velk::ui::CWnd& columnBottom)
{
    GetWindowRect(&m_pageRect);
    const RECT tru0 = PlaceOnPage(m_tru[0], m_pageRect);
    const RECT tru11 = PlaceOnPage(m_tru[kTruWidgets - 1], m_pageRect);
    const RECT top = PlaceOnPage(columnTop, m_pageRect);
    const RECT bottom = PlaceOnPage(columnBottom, m_pageRect);
    const RECT boxA = PlaceOnPage(m_antSys[0], m_pageRect);
    // With TRUs ending at x 120, the column from 200 to 260 and box A at 340, the bands cover 120
    // to 200 and 260 to 340. The first is as high as the TRU column, the second as high as the
    // unit column.
    m_updateRect1 = RECT{tru0.right, tru0.top, top.left, tru11.bottom};
    m_updateRect2 = RECT{top.right, top.top, boxA.left, bottom.bottom};
}

void CHW_WidgetView::TruPointsAndBus(std::span<radio::Point> truRow)
{
    const radio::TruColumn column{
        m_tru, &m_dxu, m_pageRect, Height(m_truSize), Height(m_tru11Size), Height(m_dxuSize)};
    radio::TruPointsAndBus(column, m_truList, truRow, m_bus);
}

CViewObjectButton* CHW_WidgetView::TmaWidgetOf(UINT id, std::span<CViewObjectButton> tmaA,
                                               std::span<CViewObjectButton> tmaB)
{
    // Both id tables are read with the index of the spans, so the spans must not be longer than
    // the tables.
    for (std::size_t m = 0; m < tmaA.size() && m < tmaB.size(); ++m)
    {
        if (UINT(kHwTmaA_Ids[m]) == id)
            return &tmaA[m];
        if (UINT(kHwTmaB_Ids[m]) == id)
            return &tmaB[m];
    }
    return nullptr;
}

void CHW_WidgetView::ConnectInMainRU_Wgt(CDC& dc)
{
    m_bus.Draw(dc);
}

void CHW_WidgetView::OnPaint()
{
    velk::ui::CPaintDC dc(this);
    // The order is a chain: the bands set m_pageRect, BeforePaint sets the sizes, and the points
    // are worked out from both. Drawing before that would use the places of the last paint.
    SetUpdateRectangles();
    BeforePaint();
    CalculateConnectionsPoints();
    for (DepWayID kind : {dwTX, dwRXA, dwRXB})
        if (m_wayFlags[kind] != 0)
            for (Family family : {sfTRU_CDU, sfCDU_TMA_A, sfCDU_TMA_B, sfCDU_Ant})
                DrawConnections(family, dc, kind);
    // Power ways are drawn between the TRUs and the unit column only.
    for (DepWayID kind : {dwPFWD, dwPREF})
        if (m_wayFlags[kind] != 0)
            DrawConnections(sfTRU_CDU, dc, kind);
    ConnectInMainRU_Wgt(dc);
}

// ---- Check boxes, labels and commands ----

void CHW_WidgetView::InvalidateBands()
{
    // TRUE erases the background, without which the lines of a way just switched off would stay
    // visible.
    InvalidateRect(&m_updateRect1, TRUE);
    InvalidateRect(&m_updateRect2, TRUE);
}

void CHW_WidgetView::OnCheckWay(DepWayID kind, int checkId)
{
    // Reads the box's state instead of flipping the flag, so a repeated call for the same box does
    // no harm.
    m_wayFlags[kind] = IsDlgButtonChecked(checkId) != 0 ? 1 : 0;
    InvalidateBands();
}

void CHW_WidgetView::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    if (const WayLabel* toggled =
            DrawWayLabel(drawItem, radio::kOlderFamilyWayLabels, std::size(radio::kOlderFamilyWayLabels)))
        OnCheckWay(toggled->way, int(toggled->check));
    CHW_BaseView::OnDrawItem(id, drawItem);
}

BOOL CHW_WidgetView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    for (const WayLabel& row : radio::kOlderFamilyWayLabels)
        if (row.check == id && code == BN_CLICKED)
            OnCheckWay(row.way, int(row.check));
    CViewObjectButton* widget = nullptr;
    if (id == IDC_HW_DXU)
        widget = &m_dxu;
    for (int k = 0; k < kTruWidgets; ++k)
        if (UINT(kHwTruIds[std::size_t(k)]) == id)
            widget = &m_tru[std::size_t(k)];
    if (CViewObjectButton* unit = UnitWidgetOf(id))
        widget = unit;
    for (int s = 0; s < kSystems; ++s)
        if (UINT(kHwAntennaSystemIds[std::size_t(s)]) == id)
            widget = &m_antSys[std::size_t(s)];
    // The antenna widgets are not in the id tables above, so they are searched last, and only if
    // nothing else matched.
    if (widget == nullptr)
        widget = AntennaWidgetOf(m_antennas, kSystems, id);
    if (id == IDC_HW_LABEL_FAULTS || id == IDC_HW_CHECK_FAULTS)
    {
        // The page may be destroyed inside this call, so the test after it compares only the
        // static pointer with this and touches no member; leaving at once also keeps the base
        // class from running on a deleted page.
        GetFaulty(true);
        // The search pumps messages: a rebuild of the view bar may have deleted this page meanwhile.
        if (s_pCurrentView != this)
            return TRUE;
        InvalidateBands();
    }
    else if (widget != nullptr && code == BN_CLICKED)
        AnyButtonClick(widget);
    else if (widget != nullptr && code == BN_DOUBLECLICKED)
        AnyButtonDoubleClick(widget);
    return CHW_BaseView::OnCommand(wParam, lParam);
}

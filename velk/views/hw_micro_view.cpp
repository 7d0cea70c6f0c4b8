/*
 * Builds and paints the page of a micro station. Update reads the TRUs and cabinets from the IDB
 * and fills one segment table per way kind; a segment names its cabinet and antenna by number, not
 * by position. CalculateConnectionsPoints turns the widgets' places into points, and the two meet
 * only when a segment is drawn. The order at start-up matters: Update must have met the antennas
 * before UpdateFreqText places them and FillWidgetArray lists them. The way check boxes change
 * m_wayFlags and repaint the band without reading the IDB again.
 */
#include "velk/views/hw_micro_view.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/ru.h"
#include "velk/resources/radio_resources.h"

#include "general/conv_tables.h"
#include "general/error_handler.h"

using namespace velk::resources;
using velk::ui::CDC;
namespace radio = velk::views::radio;
using radio::Height;

IMPLEMENT_DYNAMIC(CHW_MicroView, CHW_BaseView)

CHW_MicroView* CHW_MicroView::s_pCurrentView = nullptr;

namespace
{

// The index is the cabinet's instance number, which a segment also keeps as its fromIndex, so the
// order of these ids decides which widget a cabinet's lines start from.
constexpr UINT kMicroIds[CHW_MicroView::kMicroWidgets] = {UINT(kHwMicroIds[0]), UINT(kHwMicroIds[1]),
                                                          UINT(kHwMicroIds[2])};

// The micro page's way filters and their labels: no power ways.
const CHW_BaseView::WayLabel kWayLabels[] = {
    {dwTX, IDC_HW_CHECK_TX, IDC_HW_LABEL_TX},
    {dwRXA, IDC_HW_CHECK_RXA, IDC_HW_LABEL_RXA},
    {dwRXB, IDC_HW_CHECK_RXB, IDC_HW_LABEL_RXB},
};

// Closer together than on the other widget-drawn pages.
const radio::OffsetRow kOffsets[] = {{dwTX, -3, 0}, {dwRXA, 0, 0}, {dwRXB, 3, 0}};

} // namespace

CHW_MicroView::CHW_MicroView() : CHW_BaseView(IDD_HW_MICRO_VIEW)
{
    // The Faults box marks the micro-station objects, and no line records.
    m_microStation = 1;
    s_pCurrentView = this;
}

CHW_MicroView::~CHW_MicroView()
{
    for (CArray<AntRes*>& list : m_antennas)
        DeleteAntennas(list);
    // A newer page may already have put itself here in its constructor; clearing the pointer
    // without this test would lose that page.
    if (s_pCurrentView == this)
        s_pCurrentView = nullptr;
}

BOOL CHW_MicroView::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CHW_MicroView::OnInitDialog()");
    GetWindowRect(&m_pageRect);
    CheckDlgButton(IDC_HW_CHECK_TX, BST_CHECKED);
    CIDB_Obj* const idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(TRUE);
    const CabinetType cabinet0 = idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(TRUE);
    // The one-cabinet micro station has no RXB way and one cabinet.
    const bool single = cabinet0 == ctHiva;
    if (single)
    {
        GetDlgItem(IDC_HW_CHECK_RXB)->EnableWindow(FALSE);
        GetDlgItem(IDC_HW_LABEL_RXB)->EnableWindow(FALSE);
    }
    // For the one-cabinet station only the first widget is bound. The other two keep a null window
    // handle, which FillWidgetArray and OnCommand test for to leave them out.
    for (int n = 0; n < (single ? 1 : kMicroWidgets); ++n)
        m_micro[std::size_t(n)].InitializeTextButton(kMicroIds[n], this, "MICRO\nKOLM", btfLineFeeds);
    for (int s = 0; s < kSystems; ++s)
        m_antSys[std::size_t(s)].InitializeTextButton(UINT(kHwAntennaSystemIds[std::size_t(s)]), this,
                                                      "ANT\nSYS", btfLineFeeds);
    for (int n = 0; n < kMicroWidgets; ++n)
    {
        m_micro[std::size_t(n)].SetWgtType(kMicroStationObjects, oetMiscObject);
        m_micro[std::size_t(n)].SetWgtInstance(n);
    }
    for (int s = 0; s < kSystems; ++s)
    {
        m_antSys[std::size_t(s)].SetWgtType(0, oetMiscObject);
        m_antSys[std::size_t(s)].SetWgtInstance(s);
    }
    m_micro[0].GetClientRect(&m_microSize);
    m_antSys[0].GetClientRect(&m_antSysSize);
    RECT micro0;
    m_micro[0].GetWindowRect(&micro0);
    // Half the gap between the page's left edge and the first cabinet: with the cabinet 60 pixels
    // in, the stubs are 30 long and the bus stands at x 30.
    m_bus.stubLength = (micro0.left - m_pageRect.left) / 2;

    Update();
    UpdateFreqText();
    if (velk::ui::CWnd* owner = GetOwner())
        owner->SetWindowText("Hardware View");
    FillWidgetArray();
    // SetBand also refreshes m_pageRect, from which CalculateConnectionsPoints measures, so it
    // goes first.
    SetBand();
    CalculateConnectionsPoints();
    RECT client{};
    GetClientRect(&client);
    m_pageWidth = radio::Width(client);
    m_pageHeight = Height(client);
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
        SetClientPtr(m_pWidgetArray->GetAt(i));
    ShowFaultsBox();
    VELK_RETURN(TRUE);
}

void CHW_MicroView::FillWidgetArray()
{
    // The array holds plain pointers to the page's widgets. It is emptied first because a second
    // call would otherwise list them twice.
    m_pWidgetArray->RemoveAll();
    // A MICRO widget without its control (cabinet type 7 binds one) is neither drawn nor selected.
    for (CViewObjectButton& w : m_micro)
        if (w.GetSafeHwnd() != nullptr)
            m_pWidgetArray->Add(&w);
    for (CViewObjectButton& w : m_antSys)
        m_pWidgetArray->Add(&w);
    radio::AddAntennaWidgets(*m_pWidgetArray, m_antennas);
}

void CHW_MicroView::SetBand()
{
    GetWindowRect(&m_pageRect);
    // The places come from the dialog's controls and not from m_micro, because on the one-cabinet
    // station m_micro[2] has no window to measure.
    const RECT micro0 = PlaceOnPage(*GetDlgItem(int(kMicroIds[0])), m_pageRect);
    const RECT micro2 = PlaceOnPage(*GetDlgItem(int(kMicroIds[2])), m_pageRect);
    const RECT boxA = PlaceOnPage(m_antSys[0], m_pageRect);
    // The band is the gap between the cabinets and the antenna systems. It bounds the half
    // ellipses and is the area a way check box invalidates.
    m_band = RECT{micro0.right, boxA.top, boxA.left, micro2.bottom};
    m_updateRect1 = m_band;
}

void CHW_MicroView::CalculateConnectionsPoints()
{
    // The controls stand whether bound or not: an unbound MICRO widget still has its place.
    RECT micro[kMicroWidgets];
    int middle[kMicroWidgets];
    for (int j = 0; j < kMicroWidgets; ++j)
    {
        micro[j] = PlaceOnPage(*GetDlgItem(int(kMicroIds[j])), m_pageRect);
        middle[j] = micro[j].top + Height(m_microSize) / 2;
        m_points[wrMicro][std::size_t(j)] = {micro[j].right, middle[j]};
    }
    m_bus.stubCount = 0;
    m_bus.points[0] = {micro[0].left - m_bus.stubLength, middle[0]};
    int last = -1;
    INT_PTR next = 0;
    // j steps over the widget rows and next over the cabinets, so cabinets are met in rising
    // instance order. With cabinets 0 and 2, j = 0 gives a stub, j = 1 none and j = 2 the second
    // stub; last ends at 2 and the bus runs from row 0 to row 2.
    for (int j = 0; j < kMicroWidgets && next < m_cabinets.GetSize(); ++j)
    {
        last = j;
        if (m_cabinets[next].instance == j)
        {
            m_bus.stubs[m_bus.stubCount++] = {micro[j].left, middle[j]};
            ++next;
        }
    }
    // A single cabinet gets no stub.
    if (m_bus.stubCount == 1)
        m_bus.stubCount = 0;
    // Without cabinets last stays -1 and both ends fall on the same point, so the bus has no
    // length. Cabinet 0 alone gives the same result.
    m_bus.points[1] = last < 0 ? m_bus.points[0] : Point{micro[last].left - m_bus.stubLength, middle[last]};
    m_bus.pointCount = 2;
    // The index runs on through the systems without restarting: with three antennas in A, the
    // first of B has index 3. An antenna without a window is skipped but still uses up its index,
    // so the later ones keep theirs.
    std::size_t running = 0;
    for (const CArray<AntRes*>& list : m_antennas)
        for (INT_PTR i = 0; i < list.GetSize() && running < std::size_t(radio::kAntennaPoints);
             ++i, ++running)
        {
            if (list[i]->widget == nullptr || list[i]->widget->GetSafeHwnd() == nullptr)
                continue;
            const RECT r = PlaceOnPage(*list[i]->widget, m_pageRect);
            RECT own{};
            list[i]->widget->GetClientRect(&own);
            m_points[wrAntenna][running] = {r.left, r.top + Height(own) / 2};
        }
}

// ---- Drawing ----

void CHW_MicroView::ConnectInMicroAnt_Wgt(CDC& dc, DepWayID kind, const Segment& segment)
{
    // The antenna end names the antenna's instance; its point is at its running index.
    const int to = radio::AntennaPointOf(m_antennas, segment.toIndex);
    // A cabinet number beyond the three widgets or an antenna without a running index has no
    // point, and the lookups below would leave the arrays.
    if (segment.fromIndex < 0 || segment.fromIndex >= kMicroWidgets || to < 0)
        return;
    Point from = m_points[wrMicro][std::size_t(segment.fromIndex)];
    Point end = m_points[wrAntenna][std::size_t(to)];
    // Both ends move by the same amount, so ways between the same two widgets run side by side.
    // With both points at y 100, TX lies at 97, RXA at 100 and RXB at 103.
    const int offset = radio::OffsetOf(kOffsets, kind, false);
    from.y += offset;
    end.y += offset;
    radio::SegmentPen pen(dc, WayColour(kind), false);
    if (from.x != end.x)
    {
        dc.MoveTo(from.x, from.y);
        dc.LineTo(end.x, end.y);
    }
    else
        radio::HalfEllipse(dc, m_band, from, end);
}

void CHW_MicroView::DrawConnectionsInMicroAnt_Wgt(CDC& dc, DepWayID kind)
{
    // The method is public, and m_tables ends at dwRXB: another kind must not reach the index
    // below.
    if (kind < dwTX || kind > dwRXB)
        return;
    const SegmentTable& table = m_tables[kind];
    for (int i = 0; i < table.count; ++i)
        ConnectInMicroAnt_Wgt(dc, kind, table.records[i]);
}

void CHW_MicroView::ConnectInMainRU_Wgt(CDC& dc)
{
    m_bus.Draw(dc);
}

void CHW_MicroView::OnPaint()
{
    velk::ui::CPaintDC dc(this);
    // The places are measured again at each paint, so the lines follow widgets that have moved
    // since the last one. The sizes and the band have to be current before the points are
    // calculated from them.
    SetBand();
    m_micro[0].GetClientRect(&m_microSize);
    m_antSys[0].GetClientRect(&m_antSysSize);
    CalculateConnectionsPoints();
    for (DepWayID kind : {dwTX, dwRXA, dwRXB})
        if (m_wayFlags[kind] != 0)
            DrawConnectionsInMicroAnt_Wgt(dc, kind);
    ConnectInMainRU_Wgt(dc);
}

// ---- Check boxes, labels and commands ----

void CHW_MicroView::OnCheckWay(DepWayID kind, int checkId)
{
    m_wayFlags[kind] = IsDlgButtonChecked(checkId) != 0 ? 1 : 0;
    // TRUE erases the background, without which the lines of a way just switched off would stay.
    // OnPaint then draws back the ways that are still on.
    InvalidateRect(&m_band, TRUE);
}

void CHW_MicroView::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    // A non-null result means that the label was toggled; it then takes the same path as a click
    // on the check box. The base class gets the message in both cases.
    if (const WayLabel* toggled = DrawWayLabel(drawItem, kWayLabels, std::size(kWayLabels)))
        OnCheckWay(toggled->way, int(toggled->check));
    CHW_BaseView::OnDrawItem(id, drawItem);
}

BOOL CHW_MicroView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    for (const WayLabel& row : kWayLabels)
        if (row.check == id && code == BN_CLICKED)
            OnCheckWay(row.way, int(row.check));
    CViewObjectButton* widget = nullptr;
    for (int n = 0; n < kMicroWidgets; ++n)
        if (kMicroIds[n] == id && m_micro[std::size_t(n)].GetSafeHwnd() != nullptr)
            widget = &m_micro[std::size_t(n)];
    for (int s = 0; s < kSystems; ++s)
        if (UINT(kHwAntennaSystemIds[std::size_t(s)]) == id)
            widget = &m_antSys[std::size_t(s)];
    if (widget == nullptr)
        widget = AntennaWidgetOf(m_antennas, kSystems, id);
    if (id == IDC_HW_LABEL_FAULTS || id == IDC_HW_CHECK_FAULTS)
    {
        // The search marks the micro-station objects' widgets; nothing of the page is repainted.
        GetFaulty(true);
        // The page may have been deleted while the search ran. The test uses only the static
        // pointer and the value of this, so it has to stand before any use of a member and before
        // the call of the base class.
        if (s_pCurrentView != this)
            return TRUE;
    }
    else if (widget != nullptr && code == BN_CLICKED)
        AnyButtonClick(widget);
    else if (widget != nullptr && code == BN_DOUBLECLICKED)
        AnyButtonDoubleClick(widget);
    return CHW_BaseView::OnCommand(wParam, lParam);
}

// ---- Update: one segment per TRU and way ----

void CHW_MicroView::WalkWay(const FuncId& cabinet, DepWayID kind, const CArray<FuncId, FuncId>& way)
{
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    for (INT_PTR u = 0; u < way.GetSize(); ++u)
    {
        // Units that are not antennas are stepped over. The first antenna whose system can be read
        // ends the walk, so a TRU adds at most one segment for a way kind.
        if (way[u].funcType != ftANTENNA)
            continue;
        int system = 0;
        const bool known = idb->GetAntennaSystem(way[u].instance, system) == srOK;
        // The error is left pending on purpose: the method returns nothing, and Update asks for a
        // pending error straight after the call.
        if (!facade::NoErrorPending())
            return;
        // An antenna whose system cannot be read is passed over for the next.
        if (!known)
            continue;
        // A system other than A, B or C has no antenna point: no segment for it.
        if (system >= 0 && system < kSystems &&
            radio::AddAntenna(m_antennas[system], system, way[u].instance))
            radio::Append(m_tables[kind], {wrMicro, cabinet.instance, 0, wrAntenna, way[u].instance},
                          m_dropTraced);
        // This also ends the walk when the antenna got no segment; later antennas of the way are
        // not tried in its place.
        return;
    }
}

void CHW_MicroView::Update()
{
    VELK_TRACE_FUNCTION("CHW_MicroView::Update()");
    // WalkWay only appends to the tables, so the counts go back to zero here or the old segments
    // would be drawn again beside the new ones.
    for (SegmentTable& table : m_tables)
        table.count = 0;
    m_bus.stubCount = 0;
    m_dropTraced = false;
    m_truList.RemoveAll();
    CIDB_Obj* const idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();

    CArray<FuncId, FuncId> expected, others;
    idb->GetFuncs(ftTRX, 3, expected);
    // Each further read waits until the one before has left no error pending, so a first failure
    // is not followed by more calls.
    if (facade::NoErrorPending())
        idb->GetFuncs(ftTRX, 2, others);
    if (facade::NoErrorPending())
    {
        m_truList.Append(expected);
        m_truList.Append(others);
        expected.RemoveAll();
        others.RemoveAll();
        idb->GetFuncs(ftCABINET, 3, expected);
        if (facade::NoErrorPending())
            idb->GetFuncs(ftCABINET, 2, others);
        if (facade::NoErrorPending())
        {
            m_cabinets.Append(expected);
            m_cabinets.Append(others);
        }
        else
            (void)velk::RecoverInternalError();
        // With the cabinets in the outer loop, the antennas of the first cabinet's TRUs enter the
        // lists before those of the second. Two cabinets and four TRUs mean eight comparisons, and
        // a TRU's three ways are read only under its own cabinet.
        for (INT_PTR c = 0; c < m_cabinets.GetSize(); ++c)
            for (INT_PTR t = 0; t < m_truList.GetSize(); ++t)
            {
                const int tru = m_truList[t].instance;
                const int cabinetNo = CRU_Obj::GetCabinetNo(ftTRX, tru);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                if (cabinetNo != m_cabinets[c].instance)
                    continue;
                for (DepWayID kind : {dwTX, dwRXA, dwRXB})
                {
                    CArray<FuncId, FuncId> way;
                    if (!radio::ReadTruWay(*idb, tru, kind, way))
                        VELK_FAILURE_RETURN();
                    WalkWay(m_cabinets[c], kind, way);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN();
                }
            }
    }
    else
        (void)velk::RecoverInternalError();
    // The antennas keep the order their ways met them in.
    radio::HideEmptySystems(*this, m_antennas);
    VELK_RETURN();
}

void CHW_MicroView::UpdateFreqText()
{
    VELK_TRACE_FUNCTION("CHW_MicroView::UpdateFreqText()");
    CIDB_Obj* const idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    CArray<FuncId, FuncId> cdus, others;
    idb->GetFuncs(ftCDU, 3, cdus);
    if (facade::NoErrorPending())
        idb->GetFuncs(ftCDU, 2, others);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    cdus.Append(others);
    for (INT_PTR i = 0; i < cdus.GetSize(); ++i)
    {
        const int n = cdus[i].instance;
        const CString band = GetFreqForRU(ftCDU, n);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        const int cabinet = CRU_Obj::GetCabinetNo(ftCDU, n);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // The cabinet number becomes an index into m_micro, so it must be 0 to 2.
        if (cabinet < 0 || cabinet >= kMicroWidgets)
        {
            // The IDB's units decide this: its fault is reported, the page goes on without the rest.
            VELK_DATA_ERROR("tmpButton != NULL");
            VELK_FAILURE_RETURN();
        }
        CViewObjectButton& widget = m_micro[std::size_t(cabinet)];
        // The band is added to the text already there, so two CDUs of one cabinet give two lines
        // below the first caption. A second call of this method would add them once more.
        CString caption = widget.GetText();
        if (!band.IsEmpty())
            caption += "\n" + BandCaption(band);
        widget.SetText(caption, btfLineFeeds);
    }
    // This page has no TMA widgets, hence the empty arguments.
    radio::PlaceAntennasAndTmas(*this, m_antennas, m_antSys, {}, {});
    VELK_RETURN();
}

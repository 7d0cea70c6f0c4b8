/*
 * Places the cables and boxes of a radio page whose two tall boxes change with the radio
 * configuration type, which the constructor reads from the IDB. InitModelButtons captions, binds
 * or hides the boxes and records their sizes. CalculateModelPoints turns widget corners into
 * m_positions, from which GetRU_Pos and ClassifyEnd find a cable end, and WayOffsets moves
 * parallel ways apart. Cable ends mean something only after both the sizes and the positions have
 * been filled.
 */
#include "velk/views/hw_dokaV2_view.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/tru.h"
#include "velk/resources/radio_resources.h"

#include "general/error_handler.h"

using namespace velk::resources;

IMPLEMENT_DYNAMIC(CHW_DokaV2_View, CHW_LezuDokaView)

CHW_DokaV2_View* CHW_DokaV2_View::s_pCurrentView = nullptr;

namespace
{
constexpr CHW_LezuDokaView::PortPosition kRadioUnitPorts[] = {{"84", "R12"}, {"85", "R40"},  {"98", "R6"},
                                                              {"151", "R2"}, {"152", "R50"}, {"255", "R35"}};
constexpr CHW_LezuDokaView::PortPosition kSplitterPorts[] = {{"99", "L-"}, {"159", "R-"}, {"160", "R-"},
                                                             {"1", "L-"},  {"2", "L-"},   {"78", "L-"},
                                                             {"79", "L-"}, {"61", "R-"},  {"62", "R-"}};

// RXA goes 7 px up and RXB 7 px down, so two receive cables that share both ends are drawn 14 px
// apart instead of on top of each other.
constexpr int kRxaShift = -7;
constexpr int kRxbShift = 7;
constexpr int kFirstCabTxShift = -18;
// Sector 0 with six antennas stacks them a quarter of its box high.
constexpr int kSixAntennas = 6;
constexpr int kSixAntennaShare = 4;

int Width(const RECT& r)
{
    return r.right - r.left;
}

} // namespace

CHW_DokaV2_View::CHW_DokaV2_View() : CHW_LezuDokaView(IDD_HW_DOKAV2_VIEW)
{
    // Without an object manager or IDB the type stays 0, which InitModelButtons answers by hiding
    // both boxes.
    if (CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr)
        m_radioConfigType = idb->GetRadioConfigType();
    s_pCurrentView = this;
}

CHW_DokaV2_View::~CHW_DokaV2_View()
{
    // A newer page may already have taken over the pointer, so it is cleared only while it still
    // refers to this one.
    if (s_pCurrentView == this)
        s_pCurrentView = nullptr;
}

void CHW_DokaV2_View::InitModelButtons()
{
    for (std::size_t n = 0; n < m_splitter.size(); ++n)
    {
        CString text;
        text.Format("HCU/SPLITTER %d", int(n));
        m_splitter[n].InitializeTextButton(UINT(kHwDokaSplitterIds[n]), this, text, btfVertical);
    }
    // Rebinds box n to a unit type, with its own index as the instance, so that box 1 stands for
    // unit 1 of that type.
    const auto give = [this](std::size_t n, const char* text, FuncType type)
    {
        m_splitter[n].SetText(text, btfVertical);
        m_splitter[n].SetWgtType(type, oetRU);
        m_splitter[n].SetWgtInstance(int(n));
    };
    switch (m_radioConfigType)
    {
    case 11:
    case 12:
        give(0, "EXT SPLITTER", ftSplitter);
        give(1, "EXT SPLITTER", ftSplitter);
        break;
    case 13:
        give(0, "EHCU", ftHC);
        m_splitter[1].SetInvisible();
        break;
    case 14:
        give(0, "EHCU", ftHC);
        give(1, "EHCU", ftHC);
        break;
    default:
        m_splitter[0].SetInvisible();
        m_splitter[1].SetInvisible();
        break;
    }
    // The sizes are kept because ClassifyEnd needs a box's width to reach its left side.
    for (std::size_t n = 0; n < m_splitter.size(); ++n)
        m_splitter[n].GetClientRect(&m_splitterSize[n]);
}

void CHW_DokaV2_View::UpdateModelWidgets()
{
    // The count comes from the object manager, so it is also capped by the number of RRU widgets.
    for (int l = 0; l < m_pObjectManager->GetNoOfRU(ftTRX) && l < int(m_rru.size()); ++l)
    {
        if (m_pObjectManager->GetTRU_Obj(l) == nullptr)
            continue;
        CViewObjectButton& rru = m_rru[std::size_t(l)];
        rru.SetWgtType(ftTRX, oetRU);
        rru.SetWgtInstance(l);
        rru.SetText("RRU\n" + BandCaption(GetFreqForRU(ftTRX, l)), btfLineFeeds);
    }
}

void CHW_DokaV2_View::AddModelLastWidgets()
{
    for (CRadioViewObjectButton& box : m_splitter)
        m_pWidgetArray->Add(&box);
}

CViewObjectButton* CHW_DokaV2_View::ModelWidgetOf(UINT id)
{
    for (std::size_t n = 0; n < m_splitter.size(); ++n)
        if (id == UINT(kHwDokaSplitterIds[n]))
            return &m_splitter[n];
    return nullptr;
}

int CHW_DokaV2_View::LowestBoxId() const
{
    return IDC_HW_ANT_SYS_C;
}

void CHW_DokaV2_View::CalculateModelPoints()
{
    // Cleared first, so a radio unit that has gone does not keep its old corner; a slot that
    // nothing fills stays at 0, 0.
    std::fill(std::begin(m_positions), std::end(m_positions), POINT{0, 0});
    m_positions[kSplitter0] = CornerOf(kHwDokaSplitterIds[0]);
    m_positions[kSplitter1] = CornerOf(kHwDokaSplitterIds[1]);
    for (int f = 0; f < m_pObjectManager->GetNoOfRU(ftTRX); ++f)
    {
        CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(f);
        // Index 3 would land on kSplitter0, since the splitter entries follow the three RRU
        // entries in m_positions.
        if (tru == nullptr || tru->GetIndex() < 0 || tru->GetIndex() > 2)
            continue;
        const int id = GetResourceID(ftTRX, UINT(f), int(m_cabinetType));
        if (id <= 0)
            continue;
        m_positions[kRru0 + tru->GetIndex()] = CornerOf(id);
        m_pointList.push_back(MiddleOf(id));
    }
}

int CHW_DokaV2_View::AntennaShare(int sector, int count) const
{
    return sector == 0 && count == kSixAntennas ? kSixAntennaShare : count;
}

void CHW_DokaV2_View::OnCheckWay(DepWayID way, UINT check)
{
    CHW_CablePageView::OnCheckWay(way, check);
    if (way == dwTX)
        Invalidate();
}

POINT CHW_DokaV2_View::GetRU_Pos(const CString& unit, int n)
{
    // The first RRU's corner is the fallback for an unknown unit or a number out of range. "EHCU"
    // with n = 1 gives kSplitter0 + 1, the second box.
    POINT at = m_positions[kRru0];
    if (Begins(unit, TrxName()) || Begins(unit, "ftRXD") || Begins(unit, "ftHCOMB"))
    {
        if (n >= 0 && n <= 2)
            at = m_positions[kRru0 + n];
        else
            VELK_TRACE_MSG("Default statement reached");
    }
    else if (Begins(unit, "EXT_SPLITTER") || Begins(unit, "EHCU"))
    {
        if (n == 0 || n == 1)
            at = m_positions[kSplitter0 + n];
    }
    else
        VELK_TRACE_MSG("Unhandled else reached");
    return at;
}

bool CHW_DokaV2_View::ClassifyEnd(const CString& unit, const CString& port, int end, int n, POINT& at,
                                  CString& code, int& leftShift)
{
    // Returns false for a unit of no known kind, leaving the position and code untouched. A port
    // missing from the splitter table gets the right side for end 0 and the left side for end 1.
    leftShift = 0;
    if (Begins(unit, TrxName()))
        code = PositionOf(kRadioUnitPorts, port, "R22");
    else if (Holds(unit, "Cabinet"))
        code = "R22";
    else if (Holds(unit, "EXT_SPLITTER") || Holds(unit, "EHCU"))
    {
        code = PositionOf(kSplitterPorts, port, end == 0 ? "R100" : "L100");
        leftShift = Width(m_splitterSize[Holds(unit, "EXT_SPLITTER") ? 1 : 0]);
    }
    else
        return false;
    at = GetRU_Pos(unit, n);
    return true;
}

void CHW_DokaV2_View::WayOffsets(CableInfo& info)
{
    // Both ends move by the same amount, so the cable keeps its slope. In types 12 and 14 the TX
    // cable of the first ftCAB_RXB goes up by 18 px.
    int dy = info.wayId == dwRXA ? kRxaShift : info.wayId == dwRXB ? kRxbShift : 0;
    if ((m_radioConfigType == 12 || m_radioConfigType == 14) && info.wayId == dwTX &&
        info.funcType == ftCAB_RXB && info.instance == 0)
        dy += kFirstCabTxShift;
    info.startY += dy;
    info.endY += dy;
}

bool CHW_DokaV2_View::IsFeederEnd(FuncType funcType) const
{
    return funcType == ftCDU || funcType == ftRXD || funcType == ftHCOMB || funcType == ftSplitter ||
           funcType == ftHC;
}

bool CHW_DokaV2_View::NoFeederEnd(CableInfo&, const CArray<FuncId>&, FuncId&, CStringArray&, CStringArray&)
{
    // Asking the ports of no unit answers nothing the page could draw: the feeder is left out.
    return false;
}

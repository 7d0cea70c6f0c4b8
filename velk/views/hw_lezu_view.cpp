/*
 * Places and labels the radio unit, RXBP, external RRU and micro cabinet boxes of the Lezu page
 * and gives the base class the rules by which feeders and cables find their ends. The constructor
 * derives an RXBP offset of 0 or 1 from the basic configurations; button binding, box positions
 * and the renumbering of cable texts read it and must agree on it. CalculateModelPoints fills a
 * table of box corners, which GetRU_Pos, and through it ClassifyEnd, turns into cable ends. For
 * ctDoka, BeforeInit checks the dependency ways first; if one is wrong, the feeder records come
 * from a fixed list instead of the shared rules.
 */
#include "velk/views/hw_lezu_view.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/tru.h"
#include "velk/resources/radio_resources.h"

#include "general/basic_config_info.h"
#include "general/conv_tables.h"
#include "general/error_handler.h"

#include <cstdlib>

using namespace velk::resources;

IMPLEMENT_DYNAMIC(CHW_Lezu_View, CHW_LezuDokaView)

CHW_Lezu_View* CHW_Lezu_View::s_pCurrentView = nullptr;

namespace
{
// Ports missing from these maps are not an error: ClassifyEnd passes PositionOf a fallback code
// for them, R22 or, at the second end of an RXBP or external RRU, L22.
constexpr CHW_LezuDokaView::PortPosition kRadioUnitPorts[] = {{"84", "R6"},  {"85", "R30"},  {"98", "R6"},
                                                              {"151", "R2"}, {"152", "R50"}, {"255", "R35"}};
constexpr CHW_LezuDokaView::PortPosition kRxbpPorts[] = {
    {"44", "R12"}, {"45", "R18"}, {"151", "R6"}, {"152", "R24"}};
constexpr CHW_LezuDokaView::PortPosition kExternalRruPorts[] = {{"151", "R6"}, {"152", "R14"}};
constexpr CHW_LezuDokaView::PortPosition kCabinetPorts[] = {{"46", "R12"}, {"47", "R36"}};

// These shifts are added to the y of both ends in WayOffsets, so a negative value moves the whole
// cable up.
constexpr int kTxFeederShiftOn44 = -4;
constexpr int kTxFeederShift = 6;
constexpr int kRxbFeederShift = 12;
// Widget type given to the micro cabinet buttons together with oetMiscObject, since they stand for
// no radio unit type of their own.
constexpr int kMicroCabinetObject = 6;

bool IsTxCableOrFeeder(FuncType type)
{
    return type == ftFEED_TXA_RXA || type == ftFEED_TXB_RXB || type == ftCAB_TXA_RXA || type == ftCAB_TXB_RXB;
}

} // namespace

// Returns 1 when the RXBP boxes start one slot further on, otherwise 0. The texts are the three
// sectors' lists in one row, and the indexes 0, 4 and 8 for the sectors' first configurations hold
// only if each sector gave four texts. A shorter list is allowed: a missing text reads as id 0.
int CHW_Lezu_View::RxbpOffset(CabinetType cabinet, const CStringArray& basicConfigs, int externalRrus)
{
    const CBasicConfig_Info info;
    // A text the list does not hold counts as no basic configuration.
    const auto id = [&basicConfigs](int n)
    { return n < basicConfigs.GetSize() ? g_basicConfigTypeConvTableObj.TextToID(basicConfigs[n]) : 0; };
    const int a0 = id(0), a1 = id(1), b0 = id(4), b1 = id(5), c0 = id(8);
    const auto freq = [&info](int c) { return info.GetFrequency(BasicConfigType(c)); };
    const auto trx = [&info](int c) { return info.GetMaxNrTRX(BasicConfigType(c)); };
    // Hami is decided by frequency and transceiver count alone and never reaches the rules below.
    // With equal frequencies, sectors of 6 and 6 or of 4 and 2 give 1 if the third is empty, and
    // 4, 2 and 2 give 1 if all three are used; 4 and 4 gives 0.
    if (cabinet == ctHami)
    {
        if (a0 != 0 && b0 != 0 && c0 == 0 && freq(a0) == freq(b0) &&
            ((trx(a0) == trx(b0) && trx(a0) == 6) || (trx(a0) == 4 && trx(b0) == 2)))
            return 1;
        if (a0 != 0 && b0 != 0 && c0 != 0 && freq(a0) == freq(b0) && freq(b0) == freq(c0) && trx(a0) == 4 &&
            trx(b0) == 2 && trx(c0) == 2)
            return 1;
        return 0;
    }
    // External RRUs take precedence over the sector patterns below: with at least one of them,
    // only the antenna sharing of the first configuration decides.
    if (externalRrus >= 1)
        return info.GetRX_AntSharing(BasicConfigType(a0)) != rasYes ? 1 : 0;
    if (a0 == 0)
        return 0;
    // The counts are read before b0 and c0 are known to be set, so both tests that use this flag
    // also check that neither is zero.
    const bool twoOneOne = trx(a0) == 2 && trx(b0) == 1 && trx(c0) == 1;
    if (a1 == 0 && b0 != 0 && c0 != 0 && twoOneOne)
        return 1;
    // Two sectors with two configurations each, in mirrored order: 2 and 1 transceivers in the
    // first, 1 and 2 in the second.
    if (a1 != 0 && b0 != 0 && b1 != 0 && c0 == 0 && trx(b1) == trx(a0) && trx(a0) == 2 &&
        trx(a1) == trx(b0) && trx(b0) == 1)
        return 1;
    if (a1 != 0 && b0 != 0 && c0 != 0 && twoOneOne)
        return 1;
    return 0;
}

// The offset is worked out once, from the cabinet type as the base constructor left it, and the
// code here does not renew it when the configuration changes later. The sector lists are appended
// in the order 0, 1, 2, which RxbpOffset's fixed indexes depend on.
CHW_Lezu_View::CHW_Lezu_View() : CHW_LezuDokaView(IDD_HW_LEZU_VIEW)
{
    if (CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr)
    {
        CStringArray texts;
        for (int sector = 0; sector < 3; ++sector)
        {
            CStringArray sectorTexts;
            idb->GetCurrentBasicConfig(sector, sectorTexts);
            texts.Append(sectorTexts);
        }
        m_rxbpOffset = RxbpOffset(m_cabinetType, texts, m_pObjectManager->GetNoOfRU(ftCD_EXTERNAL));
    }
    s_pCurrentView = this;
}

// Another view may have been built before this one goes, and s_pCurrentView then points to that
// one. Clearing it without the test would lose the newer view.
CHW_Lezu_View::~CHW_Lezu_View()
{
    if (s_pCurrentView == this)
        s_pCurrentView = nullptr;
}

// Checks the way data of every transceiver unit before the page is built, because
// ModelFeederRecords later chooses the source of the feeder records by m_depWayData. One wrong way
// is enough to switch to the fixed list. The flag is only cleared here, never set again.
void CHW_Lezu_View::BeforeInit()
{
    VELK_TRACE_FUNCTION("CHW_Lezu_View::BeforeInit()");
    const int trus = m_pObjectManager->GetNoOfRU(ftTRX);
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    if (m_cabinetType != ctDoka || trus <= 1 || config == nullptr)
        VELK_RETURN();
    for (int i = 0; i < trus; ++i)
        if (!config->IsDependencyWayDataCorrect(i))
            m_depWayData = false;
    VELK_RETURN();
}

CString CHW_Lezu_View::MainUnitText() const
{
    return m_cabinetType == ctDezu || m_cabinetType == ctDoka ? "MU" : "IXU";
}

// The control that m_rxbp[0] is bound to. Outside Hami the single button itself moves with the
// offset, to the third slot for ctDoka and the second for the others. Hami keeps the first slot,
// since it has a button for each slot and applies the offset when it picks one.
UINT CHW_Lezu_View::FirstRxbpId() const
{
    if (m_rxbpOffset == 0)
        return UINT(kHwLezuRxbpIds[0]);
    if (m_cabinetType == ctDoka)
        return UINT(kHwLezuRxbpIds[2]);
    return UINT(m_cabinetType == ctHami ? kHwLezuRxbpIds[0] : kHwLezuRxbpIds[1]);
}

// Outside Hami one button serves as RXBP or external RRU and stays hidden until UpdateModelWidgets
// finds a unit for it. The micro cabinet buttons start hidden in every cabinet.
void CHW_Lezu_View::InitModelButtons()
{
    const bool hami = m_cabinetType == ctHami;
    for (std::size_t n = 0; n < m_micro.size(); ++n)
        m_micro[n].InitializeTextButton(UINT(kHwLezuMicroIds[n]), this, "Gupa", btfUnchanged);
    m_rxbp[0].InitializeTextButton(FirstRxbpId(), this, hami ? "RXBP" : "RXBP/RRU_EXT", btfUnchanged);
    if (hami)
    {
        m_rxbp[1].InitializeTextButton(UINT(kHwLezuRxbpIds[1]), this, "RXBP", btfUnchanged);
        m_rxbp[2].InitializeTextButton(UINT(kHwLezuRxbpIds[2]), this, "RXBP", btfUnchanged);
    }
    else
        m_rxbp[0].SetInvisible();
    for (CViewObjectButton& micro : m_micro)
        micro.SetInvisible();
    m_micro[0].GetClientRect(&m_microSize);
    // The size comes from the first slot's control, whichever control m_rxbp[0] is bound to.
    if (velk::ui::CWnd* slot = GetDlgItem(kHwLezuRxbpIds[0]))
        slot->GetClientRect(&m_rxbpSize);
}

// Gives the buttons their unit, number and band caption. The order matters: an external RRU is
// written after the RXBPs, so it takes over m_rxbp[0], and FindAndSetExternalObjects later reads
// its starting unit from that button.
void CHW_Lezu_View::UpdateModelWidgets()
{
    VELK_TRACE_FUNCTION("CHW_Lezu_View::UpdateModelWidgets()");
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    const bool hami = m_cabinetType == ctHami;
    CArray<FuncId, FuncId> rxbps;
    // Expected and prepared units are gathered into one list, the expected ones first.
    for (int selector : {int(fsExpected), int(fsPrepared)})
    {
        CArray<FuncId, FuncId> units;
        idb->GetFuncs(ftRXBP, selector, units);
        rxbps.Append(units);
    }
    for (INT_PTR w = 0; w < rxbps.GetSize(); ++w)
    {
        CViewObjectButton* button = &m_rxbp[0];
        // In Hami the offset picks the button, so instance 0 with offset 1 goes to m_rxbp[1], and
        // an instance beyond the three slots is skipped. Elsewhere every RXBP writes to the same
        // button and the last one's band remains.
        if (hami)
        {
            const int slot = int(rxbps[w].instance) + m_rxbpOffset;
            button = slot >= 0 && slot < int(m_rxbp.size()) ? &m_rxbp[std::size_t(slot)] : nullptr;
        }
        if (button == nullptr)
            continue;
        const CString band = BandCaption(GetFreqForRU(ftTRX, int(w)));
        button->ShowWindow(SW_SHOW);
        button->EnableWindow(TRUE);
        button->SetWgtType(ftRXBP, oetRU);
        button->SetWgtInstance(hami ? int(w) : 0);
        button->SetText(band.IsEmpty() ? CString("RXBP") : "RXBP\n" + band, btfLineFeeds);
    }
    if (m_pObjectManager->GetNoOfRU(ftCD_EXTERNAL) > 0)
    {
        const CString band = BandCaption(GetFreqForRU(ftCD_EXTERNAL, 0));
        m_rxbp[0].ShowWindow(SW_SHOW);
        m_rxbp[0].EnableWindow(TRUE);
        m_rxbp[0].SetWgtType(ftCD_EXTERNAL, oetRU);
        m_rxbp[0].SetWgtInstance(0);
        m_rxbp[0].SetText(band.IsEmpty() ? CString("EXT_RRU") : "EXT_RRU\n" + band, btfLineFeeds);
    }
    // Units 0 to 2 have a radio unit box, 8 and 10 a micro cabinet box; other numbers get no box.
    // A number without an object is passed over rather than ending the loop.
    for (int l = 0; l < m_pObjectManager->GetNoOfRU(ftTRX); ++l)
    {
        if (m_pObjectManager->GetTRU_Obj(l) == nullptr)
            continue;
        const CString band = BandCaption(GetFreqForRU(ftTRX, l));
        if (l >= 0 && l < int(m_rru.size()))
        {
            CViewObjectButton& rru = m_rru[std::size_t(l)];
            rru.SetWgtType(ftTRX, oetRU);
            rru.SetWgtInstance(l);
            rru.SetText("RRU\n" + band, btfLineFeeds);
        }
        else if (l == 8 || l == 10)
        {
            // In Hami, unit 8 removes the third radio unit and the third RXBP from the page. This
            // comes after unit 2 and the RXBPs were handled, so the hiding has the last word.
            if (l == 8 && hami)
            {
                m_rru[2].SetInvisible();
                m_rxbp[2].SetInvisible();
            }
            CViewObjectButton& micro = m_micro[l == 8 ? 0 : 1];
            micro.ShowWindow(SW_SHOW);
            micro.EnableWindow(TRUE);
            micro.SetWgtType(kMicroCabinetObject, oetMiscObject);
            // Numbers 3 and 4 are the same ones AdjustFirstUnit writes after "Cabinet" and
            // GetRU_Pos maps to the two micro cabinet positions; change them together.
            micro.SetWgtInstance(l == 8 ? 3 : 4);
            micro.SetText("MICRO\nCABINET\n" + band, btfLineFeeds);
        }
    }
    VELK_RETURN();
}

// The second and third RXBP buttons are bound to controls only in Hami, so only there may they
// enter the widget array.
void CHW_Lezu_View::AddModelUnitWidgets()
{
    m_pWidgetArray->Add(&m_rxbp[0]);
    if (m_cabinetType == ctHami)
    {
        m_pWidgetArray->Add(&m_rxbp[1]);
        m_pWidgetArray->Add(&m_rxbp[2]);
    }
}

void CHW_Lezu_View::AddModelLastWidgets()
{
    for (CViewObjectButton& micro : m_micro)
        m_pWidgetArray->Add(&micro);
}

// Outside Hami all three RXBP controls lead to m_rxbp[0], because FirstRxbpId can bind it to any
// of them. Returns null for a control that is not the model's.
CViewObjectButton* CHW_Lezu_View::ModelWidgetOf(UINT id)
{
    const bool hami = m_cabinetType == ctHami;
    if (id == UINT(kHwLezuRxbpIds[0]))
        return &m_rxbp[0];
    if (id == UINT(kHwLezuRxbpIds[1]))
        return hami ? &m_rxbp[1] : &m_rxbp[0];
    if (id == UINT(kHwLezuRxbpIds[2]))
        return hami ? &m_rxbp[2] : &m_rxbp[0];
    for (std::size_t n = 0; n < m_micro.size(); ++n)
        if (id == UINT(kHwLezuMicroIds[n]))
            return &m_micro[n];
    return nullptr;
}

int CHW_Lezu_View::LowestBoxId() const
{
    return kHwLezuMicroIds[1];
}

// Rebuilds the table of box corners and adds each box's middle to the tree's point list. The table
// is zeroed first, so a unit without a box keeps the corner (0, 0).
void CHW_Lezu_View::CalculateModelPoints()
{
    std::fill(std::begin(m_positions), std::end(m_positions), POINT{0, 0});
    const int slotFromOffset = m_rxbpOffset != 0 ? 1 : 0;
    CArray<CBaseObject*> rxbps;
    m_pObjectManager->GetRU_Objs(ftRXBP, rxbps, 0);
    for (INT_PTR i = 0; i < rxbps.GetSize(); ++i)
    {
        const int e = static_cast<CRU_Obj*>(rxbps[i])->GetIndex();
        // In Hami the slot is the unit's index plus the offset: index 1 with offset 1 is kept at
        // kRxbp2. Elsewhere the offset only picks the control, and the corner is always stored as
        // kRxbp1, where GetRU_Pos looks for it.
        const int slot = m_cabinetType == ctHami ? e + m_rxbpOffset : slotFromOffset;
        const int id = GetResourceID(ftRXBP, UINT(slot), m_cabinetType == ctHami ? int(ctHami) : -2);
        if (id <= 0)
            continue;
        if (m_cabinetType == ctHami && slot >= 0 && slot <= 2)
            m_positions[kRxbp0 + slot] = CornerOf(id);
        else if (m_cabinetType != ctHami)
            m_positions[kRxbp1] = CornerOf(id);
        m_pointList.push_back(MiddleOf(id));
    }
    CArray<CBaseObject*> externals;
    m_pObjectManager->GetRU_Objs(ftCD_EXTERNAL, externals, 0);
    for (INT_PTR i = 0; i < externals.GetSize(); ++i)
    {
        const int id = GetResourceID(ftCD_EXTERNAL, UINT(slotFromOffset));
        if (id <= 0)
            continue;
        // External RRUs have kRxbp0 to themselves outside Hami, apart from the RXBP's kRxbp1, so
        // GetRU_Pos can tell the two apart even though both use the same slot number.
        m_positions[kRxbp0] = CornerOf(id);
        m_pointList.push_back(MiddleOf(id));
    }
    for (int f = 0; f < m_pObjectManager->GetNoOfRU(ftTRX); ++f)
    {
        CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(f);
        if (tru == nullptr)
            continue;
        // Pairs the unit's own index with its place in the table, while the control is looked up
        // by the loop number. An index not listed here adds neither a corner nor a tree point.
        static constexpr std::pair<int, int> kTruPositions[] = {
            {0, kRru0}, {1, kRru1}, {2, kRru2}, {8, kMicro1}, {10, kMicro2}};
        for (const auto& [instance, position] : kTruPositions)
            if (tru->GetIndex() == instance)
            {
                const int id = GetResourceID(ftTRX, UINT(f), int(m_cabinetType));
                if (id <= 0)
                    break;
                m_positions[position] = CornerOf(id);
                m_pointList.push_back(MiddleOf(id));
            }
    }
}

// Recognises the tree point that lies one box width left of an RXBP corner and half a box height
// below it. For a box of 40 by 20 with its corner at (200, 100) that is (160, 110). Corner values
// below 1 count as 0.
bool CHW_Lezu_View::SkipsTreePoint(POINT point) const
{
    for (int p : {kRxbp0, kRxbp1, kRxbp2})
    {
        const POINT corner = m_positions[p];
        const int x = corner.x < 1 ? 0 : corner.x;
        const int y = corner.y < 1 ? 0 : corner.y;
        if (point.x == x - RxbpWidth() && point.y == y + RxbpHeight() / 2)
            return true;
    }
    return false;
}

// Runs only once the widgets are set up, since the search for external units starts from the type
// and number stored in m_rxbp[0].
void CHW_Lezu_View::AfterInit()
{
    if (m_cabinetType == ctDoka)
        FindAndSetExternalObjects();
}

bool CHW_Lezu_View::MarksAtOwnX(const CString& firstUnit) const
{
    return Holds(firstUnit, "RRU") || Holds(firstUnit, "DRU");
}

// Chooses the corner by how the unit's text begins and by its number. A text or number that fits
// no case gets the first radio unit's corner instead of failing, so a wrong name shows as a cable
// drawn to that box. For Hami the number of an RXBP must already include the offset, which
// BeforeHandler adds.
POINT CHW_Lezu_View::GetRU_Pos(const CString& unit, int n)
{
    POINT at = m_positions[kRru0];
    const CString trx = TrxName();
    if (Begins(unit, trx) || Begins(unit, "ftRXD") || Begins(unit, "ftHCOMB"))
    {
        if (n >= 0 && n <= 2)
            at = m_positions[kRru0 + n];
        else
            VELK_TRACE_MSG("Default statement reached");
    }
    else if (Begins(unit, "ftCD") || Begins(unit, "Cabinet"))
    {
        // 0 and 1 are accepted next to the micro cabinet numbers 3 and 4, so both ways of counting
        // reach the same two boxes.
        if (n == 0 || n == 3)
            at = m_positions[kMicro1];
        else if (n == 1 || n == 4)
            at = m_positions[kMicro2];
    }
    else if (!Begins(unit, "RXBP"))
    {
        if (Begins(unit, "EXTERNAL_RRU"))
            at = m_positions[kRxbp0];
        else
            VELK_TRACE_MSG("Unhandled else reached");
    }
    else if (m_cabinetType == ctHami)
    {
        if (n >= 0 && n <= 2)
            at = m_positions[kRxbp0 + n];
    }
    else
        at = m_positions[kRxbp1];
    return at;
}

// Finds the position code first and the corner last, so for an unknown kind of unit `at` and
// `code` are left as they were and only leftShift is set to 0. An RXBP with port 44 gets R12 at
// either end; with an unlisted port it gets R22 at the first end and L22 at the second.
bool CHW_Lezu_View::ClassifyEnd(const CString& unit, const CString& port, int end, int n, POINT& at,
                                CString& code, int& leftShift)
{
    const CString trx = TrxName();
    leftShift = 0;
    if (Begins(unit, trx))
        code = PositionOf(kRadioUnitPorts, port, "R22");
    else if (Holds(unit, "Cabinet"))
        code = PositionOf(kCabinetPorts, port, "R22");
    else if (Holds(unit, "RXBP"))
    {
        code = PositionOf(kRxbpPorts, port, end == 0 ? "R22" : "L22");
        // The width is handed over for every port; it takes effect only where the position code is
        // an 'L' code.
        leftShift = RxbpWidth();
    }
    else if (Holds(unit, "EXTERNAL_RRU"))
    {
        code = PositionOf(kExternalRruPorts, port, end == 0 ? "R22" : "L22");
        leftShift = RxbpWidth();
    }
    else
        return false;
    at = GetRU_Pos(unit, n);
    return true;
}

// Both ends get the same shift, so the cable keeps its slope and the ways of one feeder do not
// cover each other. A ftFEED_TXA_RXA feeder from port 44 moves by -4 on TX, by 0 on RXA and by 12
// on RXB; from another port its TX line moves by 6.
void CHW_Lezu_View::WayOffsets(CableInfo& info)
{
    int dy = 0;
    if (info.wayId == dwTX && IsTxCableOrFeeder(info.funcType))
        dy = info.texts[CableInfo::kEndA_PortCode] == "44" ? kTxFeederShiftOn44 : kTxFeederShift;
    else if (info.wayId == dwRXB && info.funcType == ftFEED_TXA_RXA)
        dy = kRxbFeederShift;
    info.startY += dy;
    info.endY += dy;
}

bool CHW_Lezu_View::IsFeederEnd(FuncType funcType) const
{
    return funcType == ftCDU || funcType == ftRXD || funcType == ftHCOMB || funcType == ftRXBP ||
           funcType == ftCD_EXTERNAL;
}

// Supplies the ports and the other end of a feeder whose way holds none of the units in
// IsFeederEnd. `mains` must not be empty, as its first unit is read without a test.
bool CHW_Lezu_View::NoFeederEnd(CableInfo& info, const CArray<FuncId>& mains, FuncId& other,
                                CStringArray& names, CStringArray& codes)
{
    CString name = info.wayId == dwRXA ? "TX/RX_ANT1" : "TX/RX_ANT2";
    CString code = info.wayId == dwRXA ? "84" : "85";
    const bool hami = m_cabinetType == ctHami;
    if (hami)
    {
        // Hami ignores the way and goes by the transceiver's place in its group of four: instance
        // 4 is the first of a group and gets port 84, instance 5 gets 85.
        const bool second = (mains[0].instance & 3) != 0;
        name = second ? "TX(/RX) 2" : "TX(/RX) 1";
        code = second ? "85" : "84";
    }
    names.RemoveAll();
    codes.RemoveAll();
    // Both ends of the feeder carry the same port, so each list holds it twice.
    for (int twice = 0; twice < 2; ++twice)
    {
        names.Add(name);
        codes.Add(code);
    }
    // The feeder starts at the radio unit that holds the first main unit; the transceivers' grouping
    // in fours or pairs is the object model's.
    CTRU_Obj* tru = m_pObjectManager->GetContainingTRU_Obj(mains[0]);
    // A pending error makes the result of the lookup unusable, so the feeder is left undrawn.
    // Without an error but with no unit found, the number is worked out instead: instance 5 gives
    // 1 in Hami and 2 elsewhere.
    if (!facade::NoErrorPending())
        return false;
    other = tru != nullptr ? FuncId{ftTRX, BYTE(tru->GetIndex())}
                           : FuncId{mains[0].funcType, BYTE(mains[0].instance / (hami ? 4 : 2))};
    return true;
}

// In Heko and Hami the CDU sits in a micro cabinet, so the text is rewritten to the name that
// GetRU_Pos and ClassifyEnd place there. A CDU text ending in 0 becomes "Cabinet 3", one ending in
// 1 "Cabinet 4"; another ending leaves no number.
void CHW_Lezu_View::AdjustFirstUnit(CableInfo& info)
{
    CString& unit = info.texts[CableInfo::kEndA_Unit];
    if ((m_cabinetType != ctHeko && m_cabinetType != ctHami) || !Holds(unit, "CDU"))
        return;
    const char last = unit.IsEmpty() ? '\0' : unit[unit.GetLength() - 1];
    unit = CString("Cabinet ") + (last == '0' ? "3" : last == '1' ? "4" : "");
}

CHW_LezuDokaView::SecondEnd CHW_Lezu_View::ModelSecondEnd(CableInfo& info,
                                                          const CArray<FuncId, FuncId>& units,
                                                          const FuncId& wayMain, const CArray<FuncId>& mains,
                                                          const FuncId& other)
{
    // Only the links between radio units have an end of their own; every other type goes back to
    // the shared rules.
    if (info.funcType != ftRRU_RRU_RXA && info.funcType != ftRRU_RRU_RXB)
        return kNoOwnEnd;
    // The way comes from the IDB: a link without the radio unit it leads to is not drawn.
    if (units.GetSize() < 3)
    {
        VELK_TRACE_MSG("An RRU-to-RRU link whose way holds fewer than three units is not drawn");
        return kSkipFeeder;
    }
    // The link leads from the RXD's radio unit to the radio unit of the transceiver whose way it is on.
    // The way's third unit is the link itself, put there by the configuration with the RXD before it,
    // so its number does not name that radio unit.
    info.texts[CableInfo::kEndB_Unit] = NameOf(m_pObjectManager->GetContainingTRU_Obj(wayMain));
    if (!facade::NoErrorPending())
        return kSkipFeeder;
    CStringArray names, codes, texts;
    // The ports are asked for with the last main unit, while the radio unit above is named from
    // wayMain. If no names come back, the port texts already in the record stay.
    const FuncId& main = mains[mains.GetSize() - 1];
    if (CConfigObj* config = m_pObjectManager->GetConfigObj())
        config->GetPortNames(main.funcType, main.instance, BYTE(info.wayId), other.funcType, other.instance,
                             names, codes, texts);
    if (names.GetSize() > 0)
    {
        info.texts[CableInfo::kEndB_PortName] = names[names.GetSize() - 1];
        info.texts[CableInfo::kEndB_PortCode] = At(codes, codes.GetSize() - 1);
    }
    return kOwnEnd;
}

bool CHW_Lezu_View::SkipsCable(FuncType funcType) const
{
    return (m_cabinetType == ctHeko || m_cabinetType == ctHami) &&
           (funcType == ftCAB_TXA_RXA || funcType == ftCAB_TXB_RXB);
}

// Returning false leaves `records` and `way3` untouched and lets the base class build the feeders.
// Returning true means the list is complete and the shared rules are not applied to it again.
bool CHW_Lezu_View::ModelFeederRecords(const CArray<CBaseObject*>& feeders, CArray<CableInfo>& records,
                                       bool& way3)
{
    if (m_cabinetType != ctDoka || m_depWayData)
        return false;
    way3 = BuildDoka_1x4_1x6_cableList(feeders, records);
    return true;
}

// Turns a unit number into a slot number: "RXBP 0" becomes "RXBP 1" with offset 1. A second call
// on the result would shift it again, so each text may pass through here only once.
CString CHW_Lezu_View::RenumberedRxbp(const CString& unit) const
{
    CString renamed;
    renamed.Format("RXBP %d", NumberOf(unit) + m_rxbpOffset);
    return renamed;
}

// Brings the text in line with the button that UpdateModelWidgets chose for the unit. At most one
// end is renumbered, the first one if it is an RXBP.
void CHW_Lezu_View::BeforeHandler(CableInfo& info)
{
    if (m_cabinetType != ctHami)
        return;
    CString& first = info.texts[CableInfo::kEndA_Unit];
    CString& second = info.texts[CableInfo::kEndB_Unit];
    if (!Begins(first, "RXBP") && Begins(second, "RXBP"))
        second = RenumberedRxbp(second);
    else if (Begins(first, "RXBP"))
        first = RenumberedRxbp(first);
}

// Puts the radio unit with the lower number first, so a link from RRU 1 to RRU 0 is stored as one
// from RRU 0 to RRU 1. Other pairs of units stay as they are.
void CHW_Lezu_View::SortRUConnectionPoint(CableInfo& info)
{
    const CString& first = info.texts[CableInfo::kEndA_Unit];
    const CString& second = info.texts[CableInfo::kEndB_Unit];
    if (!Begins(first, "RRU") || !Begins(second, "RRU") || NumberOf(second) >= NumberOf(first))
        return;
    // Unit and port texts are swapped together, or the ports would end up at the wrong unit. The
    // index sum relies on kEndA_Unit being 0 and on end B's texts following the same order as end
    // A's.
    for (int t = CableInfo::kEndA_Unit; t <= CableInfo::kEndA_PortName; ++t)
        std::swap(info.texts[t], info.texts[t + CableInfo::kEndB_Unit]);
}

// Builds the feeder records without relying on the checked way data: the feeders found plus fixed
// links between radio units, each copied for its ways and then filtered by fixed rules. Returns
// whether a copy lies on RXB; a copy that the filter drops counts as well.
bool CHW_Lezu_View::BuildDoka_1x4_1x6_cableList(const CArray<CBaseObject*>& feeders,
                                                CArray<CableInfo>& output)
{
    VELK_TRACE_FUNCTION("CHW_Lezu_View::BuildDoka_1x4_1x6_cableList()");
    CArray<CableInfo> local;
    for (INT_PTR f = 0; f < feeders.GetSize(); ++f)
    {
        auto* feeder = dynamic_cast<CRU_Obj*>(feeders[f]);
        if (feeder == nullptr)
            continue;
        CableInfo info;
        info.funcType = feeder->GetFuncType();
        info.instance = BYTE(feeder->GetIndex());
        feeder->GetName(info.texts[CableInfo::kCableName]);
        local.Add(info);
    }
    // The number of feeders selects both the set of links below and the rule in `accepted`.
    const bool three = feeders.GetSize() == 3;
    struct Link
    {
        FuncType type;
        int instance;
        const char* name;
    };
    static constexpr Link kThreeFeederLinks[] = {{ftRRU_RRU_RXA, 0, "RRU_RRU_RXA 0"},
                                                 {ftRRU_RRU_RXA, 1, "RRU_RRU_RXA 1"},
                                                 {ftRRU_RRU_RXB, 0, "RRU_RRU_RXB 0"}};
    static constexpr Link kOtherLinks[] = {{ftRRU_RRU_RXB, 0, "RRU_RRU_RXB 0"},
                                           {ftRRU_RRU_RXA, 0, "RRU_RRU_RXA 0"}};
    const std::span<const Link> links = three ? std::span<const Link>(kThreeFeederLinks) : kOtherLinks;
    for (const Link& link : links)
    {
        CableInfo info;
        info.funcType = link.type;
        info.instance = BYTE(link.instance);
        info.texts[CableInfo::kCableName] = link.name;
        local.Add(info);
    }
    // Becomes 1 only if the first configuration of sector 0 allows exactly four transceivers.
    // Without an IDB or a configuration it stays 2.
    int t = 2;
    if (CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj())
    {
        CStringArray sector0;
        idb->GetCurrentBasicConfig(0, sector0);
        const CBasicConfig_Info config;
        if (sector0.GetSize() > 0 &&
            config.GetMaxNrTRX(BasicConfigType(g_basicConfigTypeConvTableObj.TextToID(sector0[0]))) == 4)
            t = 1;
    }
    const bool externals = m_pObjectManager->GetNoOfRU(ftCD_EXTERNAL) > 0;
    // Decides on which receive way a ftFEED_TXA_RXA feeder is shown; TX copies and all other types
    // pass. With three feeders, number 0 keeps RXA and the rest RXB. With t at 1, 0 and 2 keep
    // RXA, 1 and 3 RXB. Otherwise, without external RRUs, number 2 keeps only RXB, and with them 1
    // and 3 do; in both of these cases number 4 passes on both ways.
    const auto accepted = [&](const CableInfo& copy)
    {
        const int n = copy.instance;
        if (copy.funcType != ftFEED_TXA_RXA || copy.wayId == dwTX)
            return true;
        if (three)
            return (copy.wayId == dwRXA && n == 0) || (copy.wayId == dwRXB && n != 0);
        if (t == 1)
            return (copy.wayId == dwRXA && (n == 0 || n == 2)) || (copy.wayId == dwRXB && (n == 1 || n == 3));
        if (!externals)
            return (copy.wayId == dwRXA && n != 2) || (copy.wayId == dwRXB && (n == 2 || n == 4));
        return (copy.wayId == dwRXA && n != 1 && n != 3) || (copy.wayId == dwRXB && n != 0 && n != 2);
    };
    bool way3 = false;
    for (INT_PTR r = 0; r < local.GetSize(); ++r)
    {
        CableInfo info = local[r];
        CArray<DepWayID> ways;
        // A feeder that fails is left out and the loop goes on. The error has to be recovered from
        // first, since rules such as NoFeederEnd give up as long as one is pending.
        if (!SetFeederCableInfo(info, ways))
        {
            velk::RecoverInternalError();
            continue;
        }
        // Sorted before the copies are made, so that every way of the link carries its ends in the
        // same order.
        SortRUConnectionPoint(info);
        CArray<CableInfo> copies;
        AddFeederRecords(info, ways, copies);
        for (INT_PTR c = 0; c < copies.GetSize(); ++c)
        {
            way3 = way3 || copies[c].wayId == dwRXB;
            if (accepted(copies[c]))
                output.Add(copies[c]);
        }
    }
    VELK_RETURN(way3);
}

// Collects `start` and every unit behind it on the RXA and RXB ways of the main units. A way of A,
// start, B, C adds start, B and C; a way without `start` adds nothing. Units already in `out` are
// not added twice, and `out` is not emptied first.
void CHW_Lezu_View::getExternalFuncIds(const FuncId& start, const CArray<FuncId, FuncId>& mains,
                                       CArray<FuncId, FuncId>& out)
{
    CApp* app = CObjectManager::GetApp();
    if (app == nullptr)
        return;
    for (DepWayID way : {dwRXA, dwRXB})
        for (INT_PTR m = 0; m < mains.GetSize(); ++m)
        {
            CArray<FuncId, FuncId> units;
            app->GetDependencyWay(mains[m].funcType, mains[m].instance, BYTE(way), units);
            INT_PTR at = -1;
            for (INT_PTR i = 0; i < units.GetSize() && at < 0; ++i)
                if (units[i] == start)
                    at = i;
            if (at < 0)
                continue;
            for (INT_PTR i = at; i < units.GetSize(); ++i)
            {
                bool known = false;
                for (INT_PTR k = 0; k < out.GetSize() && !known; ++k)
                    known = out[k] == units[i];
                if (!known)
                    out.Add(units[i]);
            }
        }
}

// Marks the external units in the page's cables. It does nothing if there is no external unit of
// either type, and it stops before marking if the main units cannot be found.
void CHW_Lezu_View::FindAndSetExternalObjects()
{
    VELK_TRACE_FUNCTION("CHW_Lezu_View::FindAndSetExternalObjects()");
    CApp* app = CObjectManager::GetApp();
    if (app == nullptr ||
        (m_pObjectManager->GetNoOfRU(ftCD_EXTERNAL) == 0 && m_pObjectManager->GetNoOfRU(ftRU_EXTERNAL) == 0))
        VELK_RETURN();
    // Reads what UpdateModelWidgets stored in the button, so this holds the right unit only after
    // that method has run.
    const FuncId start{FuncType(m_rxbp[0].GetWgtType()), BYTE(m_rxbp[0].GetWgtInstance())};
    CArray<FuncId, FuncId> mains;
    app->GetDependentMainRU(start.funcType, start.instance, mains);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CArray<FuncId, FuncId> externals;
    getExternalFuncIds(start, mains, externals);
    MarkExternalUnits(externals, m_cables);
    VELK_RETURN();
}

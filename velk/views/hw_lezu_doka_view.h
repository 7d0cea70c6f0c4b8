// What the radio pages of the Lezu cabinets and of the DokaV2 model share: the main unit over up to
// three radio units joined by a tree of lines, up to three antenna-system boxes with their antennas
// and TMAs, the TX, RXA and RXB boxes, and the cables of the IDB drawn along those ways with a marker
// at each end. Each model gives its further boxes, their positions and port maps, the unit kinds that
// end a feeder and its own feeder, cable and offset rules.
#pragma once

#include "velk/views/hw_cable_page_view.h"

#include "platform/core/containers.h"

#include <array>
#include <span>
#include <vector>

class CHW_LezuDokaView : public CHW_CablePageView
{
    DECLARE_DYNAMIC(CHW_LezuDokaView)
public:
    static constexpr int kSectors = 3;
    static constexpr int kTmaWidgets = 12;
    // A row of a model's map of port codes to position codes.
    struct PortPosition
    {
        const char* port;
        const char* code;
    };

    ~CHW_LezuDokaView() override;

    void Update() override;
    void AddAntenna();
    void UpdateRU_Widgets();
    void FillWidgetArray();
    void SetUpdateRectangles() override;
    void CalculateConnectionsPoints() override;
    void CalculateCableConnectionPoints() override;

    // The matches of the unit on the ways TX, RXA and RXB of its main units, ordered by way.
    bool GetDepWaysForRU(FuncType funcType, int instance, CArray<FuncId>& mains, CArray<DepWayID>& ways);
    bool SetFeederCableInfo(CableInfo& info, CArray<DepWayID>& ways);
    void SetConnectionPoint(CableInfo& info);
    // The reference point of a unit's box by its text and number.
    virtual POINT GetRU_Pos(const CString& unit, int n) = 0;
    // Whether both ends of the cable have a widget to be drawn to.
    bool EndsHavePlace(const CableInfo& info);

    POINT GetRU_Pos(const CableInfo& info, int end, int& instance, CString& unit, CString& port) override;
    POINT GetPortOffset(const CString& unit, const CString& port, int end) override;
    CViewObjectButton* GetTMAbutton(int funcType, int position) override;
    int GetAntResId(int instance) const override;

    static COLORREF GetColor(const CableInfo& info);
    void ConnectInMainRU_Wgt(velk::ui::CDC& dc);
    void ConnectViewObjects(velk::ui::CDC& dc, const CableInfo& info);
    void ShowHideCable(velk::ui::CDC& dc, int way, bool show) override;

    // The page's state, for the tests.
    CViewObjectButton& MainUnitWidget() { return m_mainUnit; }
    CViewObjectButton& RruWidget(int n) { return m_rru[std::size_t(n)]; }
    CViewObjectButton& TmaWidget(int n) { return m_tma[std::size_t(n)]; }
    CViewObjectButton& AntennaSystemWidget(int s) { return m_antSys[std::size_t(s)]; }
    const CArray<AntRes*>& Antennas(int sector) const { return m_antennas[sector]; }
    const std::vector<POINT>& PointList() const { return m_pointList; }
    const RECT& UpdateRect() const { return m_updateRect; }
    int LeftMargin() const { return m_leftMargin; }
    CabinetType Cabinet() const { return m_cabinetType; }

protected:
    explicit CHW_LezuDokaView(UINT templateId);

    BOOL OnInitDialog() override;
    void PaintFirst(velk::ui::CDC& dc) override { ConnectInMainRU_Wgt(dc); }
    void FindFaults() override;
    void ShowFaultyLines(bool faultyOn) override;
    CViewObjectButton* WidgetOf(UINT id) override;
    std::span<const RECT> UpdateRects() const override { return {&m_updateRect, 1}; }

    // ---- The model's part ----
    // Before anything else of the page's building.
    virtual void BeforeInit() {}
    // The main unit's text, then the model's own buttons bound to their controls.
    virtual CString MainUnitText() const = 0;
    virtual void InitModelButtons() = 0;
    // The model's unit widgets, before the antennas and TMAs are placed.
    virtual void UpdateModelWidgets() = 0;
    // The model's widgets in the widget array after the radio units, and after the antenna-system
    // boxes.
    virtual void AddModelUnitWidgets() {}
    virtual void AddModelLastWidgets() = 0;
    virtual CViewObjectButton* ModelWidgetOf(UINT id) = 0;
    // The lowest box, whose bottom ends the update rectangle.
    virtual int LowestBoxId() const = 0;
    // The unit positions and the further points of the tree, after the main unit's.
    virtual void CalculateModelPoints() = 0;
    // A point of the list the tree draws no stub to.
    virtual bool SkipsTreePoint(POINT) const { return false; }
    // The divisor of a sector's antenna height for the antennas it holds.
    virtual int AntennaShare(int sector, int count) const
    {
        (void)sector;
        return count;
    }
    // After the update rectangles of the page's building.
    virtual void AfterInit() {}
    // Whether a marker pair at the same x stands at the ends' own x (the units that carry no inset).
    virtual bool MarksAtOwnX(const CString& firstUnit) const;

    // The feeder rules: the unit kinds that end a feeder; the other end and port lists when none does
    // (false: the feeder is not drawn); the first unit text adjusted;
    // the second end where the model has a case of its own (kOwnEnd), none (kNoOwnEnd) or where the
    // feeder cannot be drawn (kSkipFeeder), from the way searched last and the main unit it is of.
    enum SecondEnd
    {
        kNoOwnEnd,
        kOwnEnd,
        kSkipFeeder
    };
    virtual bool IsFeederEnd(FuncType funcType) const = 0;
    virtual bool NoFeederEnd(CableInfo& info, const CArray<FuncId>& mains, FuncId& other, CStringArray& names,
                             CStringArray& codes) = 0;
    virtual void AdjustFirstUnit(CableInfo&) {}
    virtual SecondEnd ModelSecondEnd(CableInfo&, const CArray<FuncId, FuncId>&, const FuncId&,
                                     const CArray<FuncId>&, const FuncId&)
    {
        return kNoOwnEnd;
    }
    // The cable rules of the rebuild: a cable object the page leaves out, the feeder records the
    // model builds itself (false: the shared ones), a record's texts before it is drawn.
    virtual bool SkipsCable(FuncType) const { return false; }
    virtual bool ModelFeederRecords(const CArray<CBaseObject*>&, CArray<CableInfo>&, bool&) { return false; }
    virtual void BeforeHandler(CableInfo&) {}
    // An end's unit kind: its reference point, its position code and the width an 'L' code moves it
    // left by; false for a unit of no kind the model knows.
    virtual bool ClassifyEnd(const CString& unit, const CString& port, int end, int n, POINT& at,
                             CString& code, int& leftShift) = 0;
    // The model's offsets of both ends, after SetConnectionPoint.
    virtual void WayOffsets(CableInfo& info) = 0;

    // ---- Helpers for the models ----
    // A port code's position code in a map; `fallback` for a code the map has not.
    static CString PositionOf(std::span<const PortPosition> map, const CString& port, const char* fallback);
    static bool Holds(const CString& text, const char* part) { return text.Find(part) >= 0; }
    // False for an empty part (a TRX name not known).
    static bool Begins(const CString& text, const CString& part)
    {
        return !part.IsEmpty() && text.Find(part.GetString()) == 0;
    }
    CString TrxName();
    // The records of a feeder for each of its ways, with their unit lists.
    void AddFeederRecords(const CableInfo& info, const CArray<DepWayID>& ways, CArray<CableInfo>& records);
    // The unit list of a record on its way: every main unit that reaches it, then that way's units.
    void AddWayUnits(CableInfo& info, const CArray<FuncId>& mains, const CArray<DepWayID>& ways);
    RECT Place(int id);
    POINT CornerOf(int id);
    POINT MiddleOf(int id);
    static int NumberOf(const CString& unit);
    static CString NameOf(CBaseObject* object);
    CString RruCaption(const CString& head, FuncType type, int instance);

    CabinetType m_cabinetType = ctUnknown;
    RECT m_viewRect{};
    RECT m_updateRect{};
    RECT m_mainUnitSize{};
    RECT m_rruSize{};
    RECT m_antSysSize[kSectors]{};
    int m_leftMargin = 0;
    std::vector<POINT> m_pointList;
    CViewObjectButton m_mainUnit;
    std::array<CViewObjectButton, 3> m_rru;
    std::array<CViewObjectButton, kTmaWidgets> m_tma; // A0, B0, A1, B1, ...
    std::array<CViewObjectButton, kSectors> m_antSys;
    CArray<AntRes*> m_antennas[kSectors];
    // Set by a rebuild when a record lies on way 3.
    bool m_way3 = false;

private:
    void PlaceAntennaButtons();
};

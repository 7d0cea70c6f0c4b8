// The base of every radio page: the line records that tie the units of each radio way to what the
// page draws for it, the sorts and TMA positions the pages lay their widgets out by, the captions of
// the antenna-system boxes and the sector of an antenna system from the IDB's basic configurations,
// the control id of a unit's widget, and the Faults box: the search of the station for faulty units
// under the progress dialog, the red marks on widgets and line records, and their undoing.
#pragma once

#include "velk/views/base_view.h"

#include "general/general.h"
#include "platform/core/containers.h"

#include <functional>
#include <memory>
#include <span>
#include <utility>

class CCablePage;
class CCableObj;
struct CableInfo;

class CHW_BaseView : public CBaseView
{
    DECLARE_DYNAMIC(CHW_BaseView)
public:
    // One unit on one way, and the drawn segment it belongs to.
    struct LineRU
    {
        UINT FuncType = 0;
        BYTE instance = 0;
        int segmentClass = 0; // 0 none; the pages give the classes their meaning
        int segmentIndex = 0;
        BYTE faulty = 0;
    };
    struct AntRes
    {
        int instance = 0;
        int controlId = 0;
        CViewObjectButton* widget = nullptr;
    };
    struct TmaRes
    {
        int sector = 0;
        int tmaOrder = 0;      // the order of the TMA within its antenna system
        int tmaPosition = 0;   // written by SetTmaPositions
        int antennaSystem = 0; // 0 A, 1 B, 2 C and so on
    };
    // The line lists by the way they hold; lists 4 and 5 no page fills, but marks reach them too.
    enum LineList : int
    {
        llTX,
        llRXA,
        llRXB,
        llList4,
        llList5,
        llPFWD,
        llPREF,
        llCount,
    };

    // The misc objects of the object manager that are the micro stations.
    static constexpr int kMicroStationObjects = 6;

    explicit CHW_BaseView(UINT templateId);
    ~CHW_BaseView() override;

    // Shows the Faults box and its label while connected, hides them otherwise.
    void Refresh() override;
    // Terminal states 2, 4 and 5.
    bool IsViewEnable() override;

    // The Faults box's action: a search and the marks when it is ticked, the marks undone when not.
    void GetFaulty(bool markLines);
    BOOL SearchFaulty();
    // The station read-out's progress callback during the search: whether the user pressed Cancel.
    static int ProgressReport(int percent, const CString& text);
    BOOL MarkFaultyWidgets();
    BOOL MarkFaultyLines();
    BOOL RestoreFaulty();
    // True while a search runs (its progress dialog pumps messages).
    static bool IsSearching();

    // Stable sorts by instance, antenna instance, and antenna system then TMA order.
    static void SortRUArray(CArray<FuncId, FuncId>& units);
    static void SortAntennas(CArray<AntRes*>& antennas);
    static void SortTmas(CArray<TmaRes*>& tmas);
    static void SetTmaPositions(CArray<TmaRes*>& tmas);
    void GetAntennaSystemString(CString& system0, CString& system1, CString& system2, CString& system3,
                                CString& system4, CString& system5);
    // The control id of the unit's widget; -1 when it has none.
    static int GetResourceID(UINT funcType, UINT instance, int cabinetType = -2);
    int GetSector(UINT antennaSystem);
    void SetRU_Position(int id, int dx, int dy);
    // The units of the RX ways 2 and 3 of the main units from `unit` on, each once.
    void CollectDependencyWayUnits(const FuncId& unit, const CArray<FuncId, FuncId>& mainUnits,
                                   CArray<FuncId, FuncId>& out);

    // The colour of a way's cables, segments and check-box label; a faulty one is kFaultyColour.
    static COLORREF WayColour(DepWayID way);
    static constexpr COLORREF kFaultyColour = RGB(255, 0, 0);
    static constexpr COLORREF kDisabledLabelColour = RGB(128, 128, 128);

    // A way's check box and the coloured label that toggles it.
    struct WayLabel
    {
        DepWayID way;
        UINT check;
        UINT label;
        bool leftAligned = false; // a caption that grows to the right of its box
    };
    // A widget's window rectangle from the page window's top left corner.
    static RECT PlaceOnPage(const velk::ui::CWnd& widget, const RECT& pageRect);
    // Frees the records of an antenna list with their widgets and empties it.
    static void DeleteAntennas(CArray<AntRes*>& antennas);
    // The antenna widget of a control id among the antenna lists; null when none has it.
    static CViewObjectButton* AntennaWidgetOf(const CArray<AntRes*>* lists, int count, UINT id);
    // The widget of antenna record k of a system box (its control id the system's first plus k), bound
    // to the antenna and laid over its slice of the box (page client coordinates).
    void PlaceAntennaWidget(AntRes& record, UINT firstId, int k, const RECT& box, int share);
    // The widget of antenna record k made on the system's control first id plus k when it has none,
    // captioned and bound to the antenna.
    void BindAntennaWidget(AntRes& record, UINT firstId, int k);
    // A record for every antenna object in the list of its antenna system's sector, once; sectors
    // beyond the lists given add nothing.
    void AddAntennas(CArray<AntRes*>* lists, int count);

    // What a cable-drawn page answers about its own widgets, for the placing the pages share.
    struct CableEnds
    {
        virtual ~CableEnds() = default;
        // The connection point of an end (0 A, 1 B), with the end's instance, unit text and port code.
        virtual POINT GetRU_Pos(const CableInfo& info, int end, int& instance, CString& unit,
                                CString& port) = 0;
        virtual POINT GetPortOffset(const CString& unit, const CString& port, int end) = 0;
        // The TMA widget of a branch (FuncType 20 or 21) and position; null when it has none.
        virtual CViewObjectButton* GetTMAbutton(int funcType, int position) = 0;
        // The control id of an antenna's widget; 0 when it has none.
        virtual int GetAntResId(int instance) const = 0;
    };
    static bool IsFeederCable(int funcType);
    // A control's window rectangle from the page window's top left corner; empty when the page has no
    // such control. Its connection point is the top right corner.
    RECT PlaceOnPage(int id, const RECT& pageRect);
    POINT ConnectionPointOf(int id, const RECT& pageRect);
    // The vertical offset of a port's position code ("R22" 22, "L13" 13); -1 for "R-" (no end point on
    // the widget).
    static int PortDy(const CString& positionCode);
    // Both ends of a cable that is not a feeder at their widgets' points and port offsets; an end whose
    // port has no point there takes end A's y as it stands.
    static void PlaceCableEnds(CableInfo& info, CableEnds& ends);
    // Of 24 TMA widgets A0, B0, A1, B1 and so on, the one of a branch (FuncType 20 or 21) and position
    // 0 to 11; null for any other.
    static CViewObjectButton* TmaWidgetOf(std::span<CViewObjectButton> tmas, int funcType, int position);
    // The control id of an antenna's widget among the antenna lists; 0 when none holds it.
    static int AntResIdOf(const CArray<AntRes*>* lists, int count, int instance);
    // The antenna at the end of the way (TX, RXA or RXB) of the unit's first main unit that holds it.
    int GetAntennaInstance(const FuncId& unit);
    void AddAntennasToAntennaSystem(CArray<AntRes*>& list, UINT firstId);
    // Every antenna system given captioned from the IDB's basic configurations (ShowHideAntennaSystem
    // each); false when the captions could not be read.
    bool CaptionAntennaSystems(CArray<AntRes*>* lists, std::span<const int> systemIds,
                               std::span<const int> captionIds);
    // Stacks one antenna system's antennas in its box, `height` each (17 px at the least), below the
    // running bottom of the systems above: a caption that would overlap it moves down by the overlap
    // plus 15 px, and the antennas with it. The new running bottom; an empty list leaves it.
    int ArrangeAntennaSystems(CArray<AntRes*>& list, UINT referenceId, UINT systemId, int height,
                              UINT captionId, int bottom);
    static constexpr int kMinAntennaStackHeight = 16; // an antenna this low or lower is drawn 17 px high
    static constexpr int kAntennaCaptionGap = 15;
    // A system with antennas sorted and captioned; one without hidden with its caption.
    void ShowHideAntennaSystem(CArray<AntRes*>& list, UINT systemId, UINT captionId, const CString& caption);
    // Every TMA, not expected then expected, of branch A then B, bound to its widget and moved left of
    // its antenna's widget; a TMA without a widget is reported and ends the placing. With
    // `hideWithoutAntenna`, a TMA whose antenna has no widget is traced and stays hidden.
    void PlaceTmas(CableEnds& ends, bool hideWithoutAntenna = false);
    // A feeder's ends: end B at the middle of its TMA's or antenna's left edge, end A at its radio-side
    // unit; a TX feeder shifted at both ends, by `txShiftOn44` when its end-A port code is "44", else by
    // `txShift`. False for a cable that is not a feeder.
    static bool SetFeederConnectionPoint(CableInfo& info, CableEnds& ends, velk::ui::CWnd& page,
                                         const RECT& viewRect, int txShiftOn44, int txShift);
    // Each unit's first widget gets the dotted frame of another cabinet's units; a unit without a
    // widget marks its first cable instead.
    void MarkExternalUnits(const CArray<FuncId, FuncId>& units, CCablePage& cables);

    CArray<LineRU*>& Lines(LineList list) { return m_lines[list]; }
    const CArray<LineRU*>& Lines(LineList list) const { return m_lines[list]; }

protected:
    // What a cable-drawn page fills for the scroll, size, tooltip and message handlers below: its cable
    // engine, the placing anew of its connection points, tooltips and cable ends, and the repaint of its
    // cable rectangles. Left empty, those handlers are the view's own.
    struct CableHook
    {
        CCablePage* cables = nullptr;
        std::function<void()> place;
        std::function<void()> repaint;
    };
    void SetCableHook(CableHook hook) { m_cableHook = std::move(hook); }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnHScroll(UINT code, UINT pos, velk::ui::CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, velk::ui::CScrollBar* bar) override;
    void OnSize(UINT type, int cx, int cy) override;

    // The owner drawing of the way labels and the Faults label: a click on a label toggles its box
    // (answering the way's row, null for the Faults label or no click), a full draw writes the
    // label's text in its colour. With `honourDisabled`, the label of a disabled box neither toggles it
    // nor takes its colour: it is drawn grey.
    const WayLabel* DrawWayLabel(LPDRAWITEMSTRUCT drawItem, const WayLabel* labels, std::size_t count,
                                 bool honourDisabled = false);
    // Whether a command comes from a way box or its label; a click of the box itself is handed to
    // `clicked` with the box's row.
    static bool IsWayBoxCommand(UINT id, UINT code, const WayLabel* labels, std::size_t count,
                                const std::function<void(const WayLabel& row)>& clicked);
    // The scroll extent made the page's client size, and every widget of the array bound to its object.
    void TakeExtentAndBindWidgets();
    // A cable object's four end names and codes and its ways; false, reported as the IDB's fault, when
    // the names or the codes are not four.
    static bool ReadCableConnections(CCableObj& cable, CStringArray& names, CStringArray& codes,
                                     CArray<DepWayID, DepWayID>& ways);
    // A record's ends from those four names and codes, and its cable's name.
    static void SetCableEnds(CableInfo& info, const CStringArray& names, const CStringArray& codes,
                             const CString& cableName);
    // Frees every record of the lists given and empties them.
    void ClearLines(std::initializer_list<LineList> lists);
    // Shows or hides the Faults box and its label by the terminal state.
    void ShowFaultsBox();

    int m_subclassWord = 0;
    BYTE m_microStation = 0;
    CArray<LineRU*> m_lines[llCount];
    int m_subclassState = 0;
    // Set by a cable-drawn page once its widgets and cables are built: a resize places them anew.
    int m_initialised = 0;

private:
    CableHook m_cableHook;
    // False once the page is gone: a search that pumps messages may outlive it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

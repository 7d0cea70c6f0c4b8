// The shape every cabinet page of one picture per model shares: one object button per unit position of
// its template, each given a unit word at initialisation; units whose instance follows from the cabinet
// number at fixed positions; the IDM, the main unit, the CDUs, the ECU and the TRUs found in the IDB and
// placed by slot; and the page's widget array. A page gives its data as rules and keeps its own
// deviations in overrides.
#pragma once

#include "velk/views/cabinet/cab_base.h"

#include <memory>
#include <span>
#include <vector>

namespace velk::views::cabinet
{

// A button as InitializeTextButton gets it: control id, unit word, text flag.
struct ButtonRow
{
    UINT id;
    const char* word;
    int textFlag;
};

// A unit at a fixed position: its FuncType and its instance in cabinets 0, 1 and 2.
struct FixedRow
{
    UINT id;
    int funcType;
    int instance[3];
};

// A unit's slot and the button it picks.
struct SlotRow
{
    int slot;
    UINT id;
};

// A position drawn by one of two controls of the template, the page's layout choosing which.
struct AlternativeRow
{
    UINT standard;
    UINT alternative;
};

struct PageRules
{
    std::span<const ButtonRow> buttons = {}; // in InitializeTextButton order
    std::span<const FixedRow> fixed = {};
    UINT idm = 0; // 0: none
    UINT dxu = 0;
    UINT ecu = 0;
    std::span<const SlotRow> cduMap = {}; // empty: the page shows no CDUs by slot
    std::span<const SlotRow> truMap = {};
    std::span<const UINT> widgetOrder = {};
    UINT everyCdu = 0; // not 0: every CDU of the cabinet goes to this one button, whatever its slot
    // The CDU's slot from the position query of its type and index rather than from the object.
    bool cduSlotByQuery = false;
    // A page for a cabinet with a CDU-D shows its CUs by slot, its DU and its FU instead of CDUs.
    std::span<const SlotRow> cuMap = {};
    UINT du = 0;
    UINT fu = 0;
    // A page drawn the same for every cabinet: it places the units of any cabinet, its fixed positions
    // take their cabinet-0 instances whatever its number, and its buttons keep the state their
    // initialisation gave them.
    bool anyCabinet = false;
    // TRUs by object rather than by the cabinet's list: each TRU object on the button of its own slot
    // (another slot is passed over), its letter from its transceiver function (twice its index).
    bool trusByObject = false;
    bool edLetter = false; // RU type 48 gives "Ed"
    UINT tmaCm = 0;        // TMA-CM 0, when it exists
    UINT splitter = 0;     // splitter 0, as soon as the station has any splitter
    // Positions with a second control; the page's button is named by its standard id either way.
    std::span<const AlternativeRow> alternatives = {};
};

// The maps the pages with six TRU positions share: TRUs in slots 0, 14 ... 70; CDUs in slots 0, 28
// and 56; the CUs of a CDU-D in slots 21, 42 and 63.
extern const SlotRow kSixTruMap[6];
extern const SlotRow kThreeCduMap[3];
extern const SlotRow kThreeCuMap[3];

// The button a slot picks; 0 when the map has none.
UINT ButtonForSlot(std::span<const SlotRow> map, int slot);

// The letter in front of a TRU's caption: from the unit's RU type of 8.0, and for any other type than
// 2, 7 and 36 (and 48 where `ed`) from its current RU type (3 gives "d").
CString TruTypeLetter(int instance, bool ed = false);

} // namespace velk::views::cabinet

class CCabinetFamilyView : public CCabinetBaseView
{
    DECLARE_DYNAMIC(CCabinetFamilyView)
public:
    CCabinetFamilyView(UINT templateId, int cabinetNo, const velk::views::cabinet::PageRules& rules);
    ~CCabinetFamilyView() override;

    int GetCabinetNo() const { return m_cabinetNo; }
    // The page's button of a control id (either control of a position with two); none when the page
    // has no such position.
    CViewObjectButton* Button(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    virtual void UpdateRU_Widgets();
    virtual void UpdateMainRU_Widgets();
    virtual void FillWidgetArray();
    // The control a button takes at initialisation: its row's, unless the page's layout says otherwise.
    virtual UINT ControlOf(const velk::views::cabinet::ButtonRow& row) { return row.id; }
    // The page's own showing and hiding, after its buttons are initialised and before units are placed.
    virtual void ArrangeLayout() {}
    // The control of a TRU placed by its object (PlaceTrusByObject): the one of its slot, unless the
    // page places by shelf as well; 0 passes the TRU over.
    virtual UINT TruPosition(CRU_Obj& tru);

    // The unit of the type and instance on the button, with the caption.
    static void Bind(CViewObjectButton& button, int funcType, int instance, const CString& caption, int flag);
    // The units of the type that exist, of the instances below the number of its functions.
    std::vector<CRU_Obj*> UnitsByFunctionCount(FuncType funcType);
    // The button of the rules' member takes its control, with its unit word and text flag.
    void InitializeButton(std::size_t member);
    // The units placed, the widget array filled, the owner captioned, the page size kept and every
    // widget bound to its object: the end of every page's initialisation.
    void PlaceAndBind();

    // The family's steps, for the pages' own orders. A step that returns false met a unit whose slot
    // has no position: the update ends there.
    void PlaceFixed();
    void PlaceIdm();
    void PlaceDxu();
    bool PlaceCdus();
    // The CUs, the DU and the FU of a CDU-D.
    bool PlaceCduD(const CArray<unsigned int, unsigned int>& cus,
                   const CArray<unsigned int, unsigned int>& dus,
                   const CArray<unsigned int, unsigned int>& fus);
    void PlaceEcus(const CArray<unsigned int, unsigned int>& ecus);
    bool PlaceTrus(const CArray<unsigned int, unsigned int>& trus);
    // False when an error of the object model is left pending.
    bool PlaceTrusByObject();
    void PlaceTmaCmAndSplitter();
    // TMA-CM n on the n-th of `buttons`, for as many as there are; false when an error is left pending.
    bool PlaceTmaCms(std::span<const UINT> buttons);
    // The main unit, TMA-CM n on the n-th of `tmaCms`, each splitter on the button of the position its
    // cables give (of two on one position the later one) and the n-th TRU object on the n-th of `drus`,
    // captioned "DRU" ("EDRU" when its hardware names it so) above its band, whatever their cabinet.
    // An error of the object model ends the update and is left pending.
    void PlaceByPosition(std::span<const UINT> tmaCms, std::span<const UINT> splitters,
                         std::span<const UINT> drus);
    // What the pages with layouts choose by, whichever cabinet they show: the type of cabinet 0 and the
    // type code of CDU 0 (8 without one).
    void ReadLayoutFacts(CabinetType& cabinet0Type, int& cdu0Type);
    // The caption of a unit with a frequency text: the current text (with `prefix` in front) made
    // vertical, then the frequency text, drawn with its own line feeds.
    void SetVerticalCaption(CViewObjectButton& button, const CString& prefix, const CString& suffix,
                            const CString& frequency);
    // Reports a unit in a slot without a position on this page; the program and the other pages go on.
    static void ReportNoPosition();
    // The unit of the type and instance exists and stands in this page's cabinet.
    bool InThisCabinet(CRU_Obj* unit);

    const velk::views::cabinet::PageRules& m_rules;
    std::vector<std::unique_ptr<CViewObjectButton>> m_buttons; // in the rules' button order
    int m_cabinetNo;
};

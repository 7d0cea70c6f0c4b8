// The dialog base of the node pages and of the add-node dialog: the hub-position rules
// (hub_position_rules.h) put into combo boxes, and the keys of a page inside the node parameters
// dialog: Escape asks that dialog to close, Enter presses nothing.
// The pages are not on the define-dialog engine's field rows: they edit names and choices, no
// number field, and the node parameters dialog stores them together.
#pragma once

#include "velk/dialogs/node/hub_position_rules.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <functional>
#include <initializer_list>

class CKolm_Obj;

// The widths at which the IDB keeps a node's names and the shared cabinet identifier.
inline constexpr int kNodeNameWidth = 255;
inline constexpr int kSharedCabinetIdWidth = 38;

// `text` with blanks after it up to `width` characters.
CString PaddedText(const CString& text, int width);
// A node text typed into a page or the add-node dialog: when it passes IsFreeText it becomes `target`,
// padded to `width`; otherwise `refusal` and the characters allowed are shown (logged) and `target`
// keeps its value. Answers whether it was taken.
bool TakeFreeText(const CString& text, int width, const char* refusal, CString& target);
// While connected to a station that lacks the node-control capability, the node's role and position
// cannot be changed.
bool IsNodeControlFixed(CKolm_Obj* kolm);
// The station object of the object model; none without one.
CKolm_Obj* StationObject();

class Hub_Position : public velk::ui::CDialog, public CHubPositionRules
{
public:
    explicit Hub_Position(UINT templateId, velk::ui::CWnd* parent = nullptr);

    // The first item whose row has that hub-position number (or cascading value) becomes the
    // selection; with none the selection stays.
    virtual void SelectComboItem(int value, int comboId);
    virtual void ResetHubPosition() = 0;
    virtual void Update(BYTE flag) = 0;
    virtual void UpdateRecommendedCascadingOrder() {}
    virtual void UpdateExternalVisible() {}

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    // Refills a hub-position combo box by the combo rule; `added` hears each row with its item.
    void FillHubPositionCombo(int comboId, HubRequest request, bool all, int order,
                              const std::function<void(const HDLC_AddressTableEntry_t&)>& added = {});
    // Refills a cascading-order combo box with the orders offered at `hubPosition`.
    void FillCascadingCombo(int comboId, HubRequest request, int hubPosition);
    // The row of a combo box's item (null for none): hub positions and cascading values are the items'
    // data.
    const HDLC_AddressTableEntry_t* HubRowOf(int comboId, int item) const;
    const Cascading_Order_t* CascadingRowOf(int comboId, int item) const;
    int SelectedItem(int comboId) const;
    // The text beside a hub-position combo box: hidden without a selection or at a recommended
    // position, else "Hub Position is not recommended".
    void ShowRecommendText(int comboId, int textId);
    // Enables or disables each control of `ids` there is.
    void EnableControls(std::initializer_list<int> ids, bool enable);
    void ShowControls(std::initializer_list<int> ids, bool show);
    velk::ui::CComboBox* Combo(int comboId) const;
};

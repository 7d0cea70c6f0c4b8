/*
 * Fills and reads the combo boxes of the node pages and guards what can be typed or changed there.
 * The choices come from the inherited rules; an item carries its hub-position number or cascading
 * value as item data, and selection and row lookup work from that number instead of the item's
 * index or text. The rule data therefore has to be set through InitData before a combo box is
 * filled. Missing controls are passed over without an error, so pages with different sets of
 * controls can share the helpers.
 */
#include "velk/dialogs/node/hub_position.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/shell/common/verify.h"

#include "general/user_info.h"
#include "platform/ui/controls.h"

// Text that already has `width` characters or more comes back unchanged, with nothing cut off;
// "AB" at width 5 gets three blanks.
CString PaddedText(const CString& text, int width)
{
    CString padded = text;
    if (padded.GetLength() < width)
        padded += CString(' ', width - padded.GetLength());
    return padded;
}

bool TakeFreeText(const CString& text, int width, const char* refusal, CString& target)
{
    if (!IsFreeText(text))
    {
        // `refusal` is put directly in front of the character list, so it has to bring its own
        // space or line break.
        const CString message = CString(refusal) + "Valid characters are: \r\n" +
                                "space ! # $ % & ' ( ) * + , - . / 0-9 : ; < = > ? a-z _";
        DisplayUserInfo(message, 0, 0, true);
        return false;
    }
    target = PaddedText(text, width);
    return true;
}

CKolm_Obj* StationObject()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetKolmObj() : nullptr;
}

// Without a station object, a terminal or a connection the answer is false, so offline editing
// stays open. The capability is asked for last, once the pointers are known to be set and the
// terminal is connected.
bool IsNodeControlFixed(CKolm_Obj* kolm)
{
    CObjectManager* const manager = CObjectManager::Get();
    CVelk_Obj* const terminal = manager != nullptr ? manager->GetVelk_Obj() : nullptr;
    return kolm != nullptr && terminal != nullptr && terminal->IsConnected() &&
           kolm->GetKolm_Capabilities(kcNodeControl) == 0;
}

Hub_Position::Hub_Position(UINT templateId, velk::ui::CWnd* parent) : CDialog(templateId, parent) {}

// Null both for a missing control and for one that is not a combo box; the helpers below test for
// it.
velk::ui::CComboBox* Hub_Position::Combo(int comboId) const
{
    return dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(comboId));
}

void Hub_Position::SelectComboItem(int value, int comboId)
{
    velk::ui::CComboBox* const combo = Combo(comboId);
    if (combo == nullptr)
        return;
    for (int item = 0; item < combo->GetCount(); ++item)
        if (int(combo->GetItemData(item)) == value)
        {
            combo->SetCurSel(item);
            return;
        }
}

// The close is posted, not sent, so the parent handles it after this call has returned. TRUE marks
// the key as handled, even with no parent, and the base class does not get to act on it.
BOOL Hub_Position::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
    {
        // The page never closes itself: the dialog it sits in decides.
        if (velk::ui::CWnd* const parent = GetParent())
            parent->PostMessage(WM_CLOSE);
        return TRUE;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void Hub_Position::FillHubPositionCombo(int comboId, HubRequest request, bool all, int order,
                                        const std::function<void(const HDLC_AddressTableEntry_t&)>& added)
{
    velk::ui::CComboBox* const combo = Combo(comboId);
    if (combo == nullptr)
        return;
    // Emptying the list also drops the selection, so the caller has to select again afterwards.
    combo->ResetContent();
    for (const HDLC_AddressTableEntry_t* row : HubPositionChoices(request, all, order))
    {
        // AddString answers where the item landed, which in a sorting combo box need not be the
        // end. The number is attached before `added` runs, so the item is complete by then.
        const int item = combo->AddString(row->name);
        combo->SetItemData(item, DWORD_PTR(row->hubPosition));
        if (added)
            added(*row);
    }
}

void Hub_Position::FillCascadingCombo(int comboId, HubRequest request, int hubPosition)
{
    velk::ui::CComboBox* const combo = Combo(comboId);
    if (combo == nullptr)
        return;
    combo->ResetContent();
    for (const Cascading_Order_t* row : CascadingOrderChoices(request, hubPosition))
    {
        const int item = combo->AddString(row->name);
        combo->SetItemData(item, DWORD_PTR(row->value));
    }
}

// A missing combo box reads like one without a selection; the row lookups turn the negative CB_ERR
// into null.
int Hub_Position::SelectedItem(int comboId) const
{
    velk::ui::CComboBox* const combo = Combo(comboId);
    return combo != nullptr ? combo->GetCurSel() : CB_ERR;
}

const HDLC_AddressTableEntry_t* Hub_Position::HubRowOf(int comboId, int item) const
{
    velk::ui::CComboBox* const combo = Combo(comboId);
    if (combo == nullptr || item < 0 || item >= combo->GetCount())
        return nullptr;
    // The item holds only the number, so the row is searched for in the table; a number the table
    // lacks gives null.
    const int number = int(combo->GetItemData(item));
    for (const HDLC_AddressTableEntry_t& row : HubPositionTable())
        if (row.hubPosition == number)
            return &row;
    return nullptr;
}

const Cascading_Order_t* Hub_Position::CascadingRowOf(int comboId, int item) const
{
    velk::ui::CComboBox* const combo = Combo(comboId);
    if (combo == nullptr || item < 0 || item >= combo->GetCount())
        return nullptr;
    const int value = int(combo->GetItemData(item));
    for (const Cascading_Order_t& row : CascadingTable())
        if (row.value == value)
            return &row;
    return nullptr;
}

void Hub_Position::ShowRecommendText(int comboId, int textId)
{
    velk::ui::CWnd* const text = GetDlgItem(textId);
    if (text == nullptr)
        return;
    const HDLC_AddressTableEntry_t* const row = HubRowOf(comboId, SelectedItem(comboId));
    if (row == nullptr || IsHubPositionRecommended(row->hubPosition))
    {
        text->ShowWindow(SW_HIDE);
        return;
    }
    text->SetWindowText("Hub Position is not recommended");
    text->ShowWindow(SW_SHOW);
}

void Hub_Position::EnableControls(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        if (velk::ui::CWnd* const control = GetDlgItem(id))
            control->EnableWindow(enable ? TRUE : FALSE);
}

void Hub_Position::ShowControls(std::initializer_list<int> ids, bool show)
{
    for (int id : ids)
        if (velk::ui::CWnd* const control = GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The TEI dialog from the running terminal: an IDB opened through the file dialog, the main unit's
// context menu with "&TEI..." under "&Define" (grey once connected), the Define menu's entry through
// the object selection dialog, the TEI typed and saved, and the IDB opened again holding it.
#include "program_fixture.h"

#include "velk/objects/units/dxu.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/shell/object_selection_dialog.h"

#include "platform/ui/file_dialog.h"
#include "platform/ui/menu.h"

namespace
{

using namespace velk::resources;
using shell_test::AnswerFileDialog;
using shell_test::ProgramTest;
using shell_test::SaveAndOpen;

// The "&TEI..." item of the context menu's "&Define" popup as the menu shows it: its text and whether
// it is enabled; without the popup or the item, the menu's own items.
std::string TeiItemOf(velk::ui::CMenu& menu, velk::ui::CWnd& owner)
{
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString text;
        menu.GetMenuString(i, text, MF_BYPOSITION);
        velk::ui::CMenu* const popup = menu.GetSubMenu(static_cast<int>(i));
        if (text != "&Define" || popup == nullptr)
            continue;
        // The popup opened: its owner sets its items' states.
        owner.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->GetSafeHmenu()), 0);
        for (UINT k = 0; k < popup->GetMenuItemCount(); ++k)
            if (popup->GetMenuItemID(static_cast<int>(k)) == ID_DEFINE_TEI_FOOTER)
            {
                CString item;
                popup->GetMenuString(k, item, MF_BYPOSITION);
                const bool grey = (popup->GetMenuState(k, MF_BYPOSITION) & MF_GRAYED) != 0;
                return std::string(item.GetString()) + (grey ? " grey" : " enabled");
            }
    }
    std::string seen = "- in";
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString text;
        menu.GetMenuString(i, text, MF_BYPOSITION);
        seen += std::string(" ") + text.GetString();
    }
    return seen;
}

// The first page that shows the object made the active one, with the object selected on it.
bool SelectOnAPage(CMainFrame& frame, CBaseObject* object)
{
    CViewManager* const views = frame.GetViewManager();
    for (int i = 0; i < views->GetNoOfViews(); ++i)
    {
        views->SelectView(i);
        views->SelectObject(object);
        if (views->GetNoOfOperations() > 0)
            return true;
    }
    return false;
}

// The object's context menu as the main window tracks it: its "&TEI..." item.
std::string ContextTeiItem(CMainFrame& frame, CBaseObject* object)
{
    if (!SelectOnAPage(frame, object))
        return "no page shows the object";
    std::string item;
    velk::ui::ScriptPopupMenu(
        [&](velk::ui::CMenu& menu)
        {
            item = TeiItemOf(menu, frame);
            return 0u;
        });
    frame.SendMessage(WM_CONTEXTMENU, 0, 0);
    return item;
}

TEST_F(ProgramTest, TheTeiDialogFromTheMenusStoresTheTeiThatTheSavedIdbKeeps)
{
    const idb_builder::Bytes image = StationImage(9, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}}, {{0, 0, 0, 1}});
    StationHolding(image);
    const std::string idb = (folder / "station.dbb").string();
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(4);
    AnswerFileDialog(idb);
    frame->SendMessage(WM_COMMAND, ID_OPEN_IDB_FOOTER);
    ASSERT_EQ(State(), 2) << (boxes.empty() ? DataFile("velk.err") : boxes.front());
    CDXU_Obj* unit = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->GetTEI(), 40);

    // The main unit's context menu.
    EXPECT_EQ(ContextTeiItem(*frame, unit), "&TEI... enabled");

    // The Define menu's entry: the object selection dialog, then the TEI dialog on the main unit.
    std::string title;
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(CObjectSelectionDialog::kRun);
            if (d.GetSafeHwnd() != nullptr)
                d.ClickDlgButton(IDCANCEL);
        });
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            title = d.GetWindowText().GetString();
            EXPECT_EQ(d.GetTemplateId(), IDD_DEFINE_TEI);
            d.SetDlgItemText(IDC_TEI_EDIT, "40");
            d.ClickDlgButton(IDOK);
        });
    // From the menu bar, as its opening sets it; the row is no longer grey.
    CMainFrame::SetMainMenuMode(true);
    EXPECT_TRUE(COperationManager::Get()->IsMenuEnabled(ID_DEFINE_TEI_FOOTER));
    frame->SendMessage(WM_COMMAND, ID_DEFINE_TEI_FOOTER);
    velk::ui::ClearScripts();
    CString name;
    unit->GetName(name);
    EXPECT_EQ(title, std::string("Define TEI for ") + name.GetString());
    EXPECT_EQ(CObjectManager::Get()->GetDXU_Obj()->GetTEI(), 40);

    // Saved, and opened again.
    SaveAndOpen(frame, idb);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    unit = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetTEI(), 40) << "the saved IDB holds it";

    // Connected (with the IDB of the terminal), the entry stays in the menu, grey.
    AnswerIpDialog("secret12");
    frame->SendMessage(WM_COMMAND, shell_test::kConnect);
    velk::ui::ClearScripts();
    ASSERT_EQ(State(), 4) << (boxes.empty() ? DataFile("velk.err") : boxes.front());
    unit = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(ContextTeiItem(*frame, unit), "&TEI... grey");
}

} // namespace

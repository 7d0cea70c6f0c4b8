// Scripted answers for boxes and modal dialogs, so that tests (and unattended runs) drive them without
// anyone at the screen. Each script is taken by the next box or modal dialog that opens, in order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ui_defs.h"

class QMessageBox;

namespace velk::ui
{

class CDialog;
class CMenu;

// Called when the box is shown and then every 10 ms while it stays open; the first answer (a button
// id: IDOK, IDYES, ...) presses that button. The box is real and modal: Qt's loop runs meanwhile.
using BoxScript = std::function<std::optional<int>(QMessageBox& box)>;
void ScriptMessageBox(BoxScript script);
void ScriptMessageBoxAnswer(int buttonId);
// The next `count` boxes: each one's text noted in `texts` (which must outlive them) and answered with
// the next of `answers`, IDOK once those are used up.
void NoteMessageBoxes(std::vector<std::string>& texts, int count, std::vector<int> answers = {});

// Runs inside the dialog's modal loop, once its OnInitDialog has run; it sets controls and presses
// buttons by id. A dialog still open afterwards stays open until its own code or a later event ends it.
using DialogScript = std::function<void(CDialog& dialog)>;
void ScriptDialog(DialogScript script);

// Runs when a popup menu is tracked (TrackPopupMenu), after its owner prepared it; the answer is the
// command chosen, 0 for none.
using MenuScript = std::function<UINT(CMenu& menu)>;
void ScriptPopupMenu(MenuScript script);

std::optional<BoxScript> TakeBoxScript();
std::optional<DialogScript> TakeDialogScript();
std::optional<MenuScript> TakeMenuScript();
int PendingScripts();
// Drops every script not yet taken: boxes (the noted ones too), dialogs and menus.
void ClearScripts();
// Drops only the dialog scripts not yet taken, so that the boxes scripted or noted go on being
// answered and noted.
void ClearDialogScripts();

} // namespace velk::ui

/*
 * Keeps three first-in, first-out queues of prepared answers, for message boxes, dialogs and popup
 * menus. Each Script call adds one entry and each Take call removes the oldest, or gives nothing
 * when its queue is empty. One mutex guards all three queues and is not recursive, so functions
 * that build on ScriptMessageBox must not hold it.
 */
#include "platform/ui/ui_script.h"

#include "platform/ui/ui_defs.h"

#include <QMessageBox>

#include <deque>
#include <mutex>

namespace velk::ui
{
namespace
{

std::mutex g_scriptLock;
std::deque<BoxScript> g_boxes;
std::deque<DialogScript> g_dialogs;
std::deque<MenuScript> g_menus;

} // namespace

void ScriptMessageBox(BoxScript script)
{
    std::lock_guard<std::mutex> lock(g_scriptLock);
    g_boxes.push_back(std::move(script));
}

void ScriptMessageBoxAnswer(int buttonId)
{
    ScriptMessageBox([buttonId](QMessageBox&) { return std::optional<int>(buttonId); });
}

void NoteMessageBoxes(std::vector<std::string>& texts, int count, std::vector<int> answers)
{
    for (int i = 0; i < count; ++i)
    {
        // Boxes beyond the given answers get IDOK: a count of 3 with one answer IDCANCEL gives
        // IDCANCEL, IDOK, IDOK.
        const int answer = i < static_cast<int>(answers.size()) ? answers[static_cast<std::size_t>(i)] : IDOK;
        // `texts` is held by reference and must outlive these entries, until they have run or been
        // cleared; `answer` is copied.
        ScriptMessageBox(
            [&texts, answer](QMessageBox& box) -> std::optional<int>
            {
                texts.push_back(box.text().toStdString());
                return answer;
            });
    }
}

void ScriptDialog(DialogScript script)
{
    std::lock_guard<std::mutex> lock(g_scriptLock);
    g_dialogs.push_back(std::move(script));
}

void ScriptPopupMenu(MenuScript script)
{
    std::lock_guard<std::mutex> lock(g_scriptLock);
    g_menus.push_back(std::move(script));
}

std::optional<MenuScript> TakeMenuScript()
{
    std::lock_guard<std::mutex> lock(g_scriptLock);
    if (g_menus.empty())
        return std::nullopt;
    // The script is moved out and handed over, not run here, so the lock is free again by the time
    // the caller runs it and the script may queue further ones.
    MenuScript script = std::move(g_menus.front());
    g_menus.pop_front();
    return script;
}

std::optional<BoxScript> TakeBoxScript()
{
    std::lock_guard<std::mutex> lock(g_scriptLock);
    if (g_boxes.empty())
        return std::nullopt;
    BoxScript script = std::move(g_boxes.front());
    g_boxes.pop_front();
    return script;
}

std::optional<DialogScript> TakeDialogScript()
{
    std::lock_guard<std::mutex> lock(g_scriptLock);
    if (g_dialogs.empty())
        return std::nullopt;
    DialogScript script = std::move(g_dialogs.front());
    g_dialogs.pop_front();
    return script;
}

int PendingScripts()
{
    std::lock_guard<std::mutex> lock(g_scriptLock);
    // Added up under one lock, so the sum belongs to a single moment.
    return static_cast<int>(g_boxes.size() + g_dialogs.size() + g_menus.size());
}

void ClearScripts()
{
    std::lock_guard<std::mutex> lock(g_scriptLock);
    g_boxes.clear();
    g_dialogs.clear();
    g_menus.clear();
}

void ClearDialogScripts()
{
    std::lock_guard<std::mutex> lock(g_scriptLock);
    // Scripts waiting for boxes and menus stay queued.
    g_dialogs.clear();
}

} // namespace velk::ui

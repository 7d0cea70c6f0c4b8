// What each display view class does in the family's one shape, as data: its kind, its form, its frame
// caption, whether one view per object, how it fills, what its progress dialog says, how it holds the
// user's input while it waits, and whether its progress dialog stays unended inside a modal loop.
// The engine (display_view_engine.h) and the install read these rows; nothing else restates them.
#pragma once

#include "platform/ui/ui_defs.h"

#include <span>

enum class DisplayVariant
{
    kText,              // one text read at once
    kTextUnderProgress, // one text read while the station is asked
    kStatusMonitor,     // the object's status monitors rewrite the text
    kReportMonitor,     // one monitor writes or extends the text
};

// How the user's input is held while a view waits on the station.
enum class ProgressHold
{
    kNone,
    kBusy,           // the main frame's busy state (it captures the mouse)
    kCapture,        // the wait cursor and the mouse captured to the view
    kBusyAndCapture, // both
};

struct DisplayViewRule
{
    const char* viewClass;
    int kind;
    UINT formId;
    // "%s" stands for the bound object's display name; empty where the opening operation sets it.
    const char* frameCaption;
    bool singleType;
    DisplayVariant variant;
    const char* progressCaption; // null: the view never waits
    const char* progressText;
    ProgressHold hold;
    // The dialog is only deleted, not ended, while a modal loop runs.
    bool keepDialogInModalLoop;
};

std::span<const DisplayViewRule> DisplayViewRules();
// The row of a view class by its name; null for a class the family does not know.
const DisplayViewRule* FindDisplayViewRule(const char* viewClass);
// Whether another class of the family shows the rule's kind too.
bool SharesItsKind(const DisplayViewRule& rule);

// What the object model asks of the main frame: its title. The frame installs itself at start-up;
// without one (tools, tests that do not care) the title is left alone.
#pragma once

#include "general/general.h"

class IMainFrame
{
public:
    virtual ~IMainFrame() = default;
    // The product name, " - " and the trimmed text; the product name alone for an empty text.
    virtual void SetVelk_TitleText(const CString& text) = 0;
    // The status bar's state icon (2: inconsistencies found, 0: none) and its tip text.
    virtual void SetCommandState(int state, const CString& tip) = 0;
};

// Answers the frame it replaces; the caller keeps the frame alive.
IMainFrame* SetMainFrame(IMainFrame* frame);
IMainFrame* GetMainFrame();

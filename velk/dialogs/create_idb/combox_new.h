// The drop-down list of the Create-IDB dialogs: it paints its entries itself, so that a list disabled
// because only one value is left stays readable (black on the button face, not greyed out).
#pragma once

#include "platform/ui/controls.h"

class CComboxNew : public velk::ui::CComboBox
{
public:
    ~CComboxNew() override = default;
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    // The entry's text rectangle, centred on the font's character height (divisions towards zero).
    static RECT CentredText(const RECT& entry, int charHeight);
};

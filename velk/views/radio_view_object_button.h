// The object button of a unit with inner radio paths (combining and splitting units): besides the
// unit's own look it draws one short coloured line per inner radio way, so that the lines inside the
// unit follow the same path filter as the cables outside it.
#pragma once

#include "velk/views/cable_info.h"
#include "velk/views/view_object_button.h"

class CRadioViewObjectButton : public CViewObjectButton
{
    DECLARE_DYNAMIC(CRadioViewObjectButton)
public:
    CRadioViewObjectButton();
    ~CRadioViewObjectButton() override;

    // Replaces the ways with a copy of the list.
    void SetRadioWays(const CArray<CableInfo>& ways);
    const CArray<CableInfo>& GetRadioWays() const { return *m_pRadioWays; }
    // The first way that holds the cable's own function is shown or hidden; no repaint.
    void EnableRadioWay(const CableInfo& cable, BYTE show);

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

private:
    CArray<CableInfo>* m_pRadioWays;
};

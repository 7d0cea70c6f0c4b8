/*
 * Draws a unit's button and then, over it, one line for each inner radio way that is marked as
 * shown. SetRadioWays supplies the ways, EnableRadioWay changes their shown flag, and DrawItem
 * reads that flag at the next paint.
 */
#include "velk/views/radio_view_object_button.h"

using namespace velk::ui;

IMPLEMENT_DYNAMIC(CRadioViewObjectButton, CViewObjectButton)

CRadioViewObjectButton::CRadioViewObjectButton() : m_pRadioWays(new CArray<CableInfo>()) {}

CRadioViewObjectButton::~CRadioViewObjectButton()
{
    delete m_pRadioWays;
    m_pRadioWays = nullptr;
}

void CRadioViewObjectButton::SetRadioWays(const CArray<CableInfo>& ways)
{
    // The old list is emptied before the copy, so the argument must not be the list that
    // GetRadioWays returns.
    m_pRadioWays->RemoveAll();
    m_pRadioWays->Append(ways);
}

void CRadioViewObjectButton::EnableRadioWay(const CableInfo& cable, BYTE show)
{
    // The cable is matched by its own function type and instance, not by its position or way id;
    // when no way holds that pair, nothing changes.
    const FuncId own{cable.funcType, cable.instance};
    for (INT_PTR i = 0; i < m_pRadioWays->GetSize(); ++i)
    {
        CableInfo& way = m_pRadioWays->ElementAt(i);
        for (INT_PTR f = 0; f < way.functions.GetSize(); ++f)
            if (way.functions[f] == own)
            {
                way.flags[CableInfo::kShownFlag] = show;
                return;
            }
    }
}

void CRadioViewObjectButton::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    // The base look is painted first, otherwise it would cover the lines.
    CViewObjectButton::DrawItem(drawItem);
    // A change of focus alone keeps the lines of the last paint.
    if ((drawItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0)
        return;
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    CPen tx(PS_SOLID, 1, RGB(0, 0, 0));
    CPen rxa(PS_SOLID, 1, RGB(0, 128, 64));
    CPen rxb(PS_SOLID, 1, RGB(0, 0, 255));
    CPen rxc(PS_SOLID, 1, RGB(128, 0, 0));
    CPen rxd(PS_SOLID, 1, RGB(255, 128, 0));
    for (INT_PTR i = 0; i < m_pRadioWays->GetSize(); ++i)
    {
        const CableInfo& way = m_pRadioWays->GetAt(i);
        if (!way.IsShown())
            continue;
        CPen* pen = nullptr;
        switch (way.wayId)
        {
        case dwTX:
            pen = &tx;
            break;
        case dwRXA:
            pen = &rxa;
            break;
        case dwRXB:
            pen = &rxb;
            break;
        case dwRXC:
            pen = &rxc;
            break;
        case dwRXD:
            pen = &rxd;
            break;
        default:
            break; // PFWD, PREF and any other way: the current pen
        }
        CPen* old = pen != nullptr ? dc->SelectObject(pen) : nullptr;
        dc->MoveTo(way.startX, way.startY);
        dc->LineTo(way.endX, way.endY);
        // The old pen goes back before the local pens are destroyed, because GDI does not delete a
        // pen that is still selected.
        if (old != nullptr)
            dc->SelectObject(old);
    }
}

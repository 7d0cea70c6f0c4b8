// Makes the controls of dialog templates and of run-time creation (Create): the widget of each
// kind and style, the CWnd class that stands for it, and their notifications. Internal to platform/ui.
#pragma once

#include "platform/ui/resources.h"

#include <QRect>

#include <memory>
#include <vector>

class QWidget;

namespace velk::ui
{

class CWnd;

struct ControlFactory
{
    // The CWnd class a template's control gets.
    static std::unique_ptr<CWnd> MakeObject(ControlKind kind, DWORD style);
    static QWidget* MakeWidget(ControlKind kind, DWORD style, LPCSTR text, QWidget* parent,
                               HINSTANCE instance);
    // Makes the widget into `wnd`: placed at `geometry` (pixels, in the parent's client coordinates),
    // attached with its id and styles, its text set and its notifications connected.
    static bool Create(CWnd& wnd, ControlKind kind, LPCSTR text, DWORD style, DWORD exStyle,
                       const QRect& geometry, CWnd* parent, UINT id, HINSTANCE instance = nullptr);
    // An existing widget (a control inside one of Qt's own dialogs) made the window of `wnd`.
    static bool Adopt(CWnd& wnd, QWidget* widget, CWnd* parent, UINT id, DWORD style);
    // The controls of a template into `owner`'s client area, in resource order; `owned` keeps them.
    static bool BuildControls(CWnd& owner, const DialogTemplate& dialogTemplate, HINSTANCE instance,
                              std::vector<std::unique_ptr<CWnd>>& owned);
};

} // namespace velk::ui

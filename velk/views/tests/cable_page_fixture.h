// What the tests of the cable-drawn radio pages share: the station fixture of the cable objects, the
// program's resources, the view module's busy switch recorded, the page in a sheet of its own, and the
// lines their golden tables print for a widget and a cable.
#pragma once

#include "chain_station.h"
#include "shown_cables.h"
#include "views_fixture.h"

#include "velk/objects/oper_table.h"
#include "velk/views/cable_handler.h"
#include "velk/views/view_object_button.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace views_test
{

inline std::string Hex(COLORREF c)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06X", unsigned(c));
    return text;
}

// A widget's rectangle on the page, and whether it is hidden.
inline std::string Place(const velk::ui::CWnd& widget, const velk::ui::CWnd& page)
{
    RECT r;
    widget.GetWindowRect(&r);
    page.ScreenToClient(&r);
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")"
        << (widget.IsWindowVisible() ? "" : " hidden");
    return out.str();
}

// A cable's way, unit, ends, points and colour, `marks` the page's own, its name and units.
inline std::string CableLine(const CCable_Handler& h, const std::string& marks)
{
    const CableInfo info = h.GetCableInfo();
    std::ostringstream out;
    out << "way " << int(info.wayId) << " " << info.funcType << ":" << int(info.instance) << " "
        << info.texts[CableInfo::kEndA_Unit].GetString() << " ("
        << info.texts[CableInfo::kEndA_PortCode].GetString() << " "
        << info.texts[CableInfo::kEndA_PortName].GetString() << ") to "
        << info.texts[CableInfo::kEndB_Unit].GetString() << " ("
        << info.texts[CableInfo::kEndB_PortCode].GetString() << " "
        << info.texts[CableInfo::kEndB_PortName].GetString() << ") (" << info.startX << "," << info.startY
        << ")-(" << info.endX << "," << info.endY << ") colour " << Hex(h.Color()) << marks << " \""
        << info.texts[CableInfo::kCableName].GetString() << "\" units";
    for (INT_PTR i = 0; i < info.functions.GetSize(); ++i)
        out << " " << int(info.functions[i].funcType) << ":" << int(info.functions[i].instance);
    return out.str() + "\n";
}

// The same with the cable's end offset and its flag bytes as the marks.
inline std::string CableLineWithFlags(const CCable_Handler& h)
{
    std::string marks = " offset " + std::to_string(h.CableOffset()) + " flags";
    for (BYTE f : h.GetCableInfo().flags)
        marks += std::to_string(int(f));
    return CableLine(h, marks);
}

// Every cable of the page's map, way by way, a line each with its offset and flags.
template <class Page> std::string CableLinesWithFlags(Page& page)
{
    std::string out;
    for (const auto& [way, list] : page.Cables().Ways())
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            out += CableLineWithFlags(*list->GetAt(i));
    return out;
}

// A shown widget's line: `kind` and `n`, its place, its text (line breaks as '|'), its type and
// instance and whether it is external; nothing for a hidden one.
inline std::string WidgetLine(const char* kind, int n, CViewObjectButton& w, const velk::ui::CWnd& page)
{
    if (!w.IsWindowVisible())
        return "";
    std::string text = w.GetText().GetString();
    for (char& c : text)
        c = c == '\n' ? '|' : c;
    std::ostringstream out;
    out << kind << " " << n << " " << Place(w, page) << " \"" << text << "\" " << w.GetWgtType() << "/"
        << w.GetWgtInstance() << (w.GetExternal() ? " external" : "") << "\n";
    return out.str();
}

// A click on an owner-drawn label, as the label's owner drawing reports it.
inline void ClickLabel(velk::ui::CWnd& page, UINT label)
{
    DRAWITEMSTRUCT click{};
    click.CtlID = label;
    click.itemAction = ODA_SELECT;
    click.itemState = ODS_SELECTED;
    page.SendMessage(WM_DRAWITEM, label, reinterpret_cast<LPARAM>(&click));
}

// The cables of the page's map that the paint shows, "way:FuncType:instance " each, after a paint.
template <class Page> std::string VisibleCables(Page& page)
{
    return ShownCables(page, page.Cables());
}

// While it lives, a double click on any object runs an operation that notes the object's name.
class DoubleClicks
{
public:
    DoubleClicks()
    {
        Names().clear();
        CBaseObject::AddOperFunc(1, 11, &Note, 0, 0, TRUE, oitPlain, 0);
        CBaseObject::AddDoubleClickFunc(11);
    }
    ~DoubleClicks()
    {
        COperationTable::DeleteAllRegistered();
        CBaseObject::AddDoubleClickFunc(0);
    }
    DoubleClicks(const DoubleClicks&) = delete;
    DoubleClicks& operator=(const DoubleClicks&) = delete;

    // The names of the objects double-clicked, in order.
    static std::vector<std::string>& Names()
    {
        static std::vector<std::string> names;
        return names;
    }

private:
    static void Note(CBaseObject* object)
    {
        CString name;
        object->GetName(name);
        Names().push_back(name.GetString());
    }
};

template <class Page> class CablePageTest : public objects_test::CableTest
{
protected:
    void SetUp() override
    {
        CableTest::SetUp();
        velk::resources::RegisterVelkResources();
        velk::views::ResetViewModule();
        busy.clear();
        velk::views::ViewModule().busy = [](int on) { busy.push_back(on); };
        CCable_Handler::ResetModule();
    }
    void TearDown() override
    {
        host.reset();
        CCable_Handler::ResetModule();
        velk::views::ResetViewModule();
        velk::ui::UnregisterResources("");
        CableTest::TearDown();
    }

    // The page of the station held, in a sheet in a window of its own (shown: painted as on screen).
    Page& Open(bool shown = false)
    {
        host.reset();
        host = std::make_unique<PageHost<Page>>();
        EXPECT_TRUE(host->Open());
        if (shown)
            host->host.ShowWindow(SW_SHOW);
        return host->page;
    }

    static inline std::vector<int> busy;
    std::unique_ptr<PageHost<Page>> host;
};

} // namespace views_test

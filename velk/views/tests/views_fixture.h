// What the view tests share: the unit-station fixture of the object model (an IDB in memory, the
// object manager, the facade), the program's resources, the view module's footers and context menu
// recorded, and a top-level dialog to hold buttons and sheets.
#pragma once

#include "unit_station.h"

#include "kolm/kolm_results.h"
#include "velk/resources/velk_resources.h"
#include "velk/views/view_module.h"

#include "common/registry_helpers.h"
#include "general/shared_constants.h"

#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/menu.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/text_1252.h"
#include "test_support/caption_fit.h"
#include "velk/views/base_view.h"

#include <QColor>
#include <QImage>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace views_test
{

inline COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// A value under the terminal's own settings key (made first, as the installation makes it).
inline void StoreVelkSetting(const char* name, const char* value)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, velk::constants::kVelkWindowsKey, 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    SetRegValue(velk::constants::kVelkWindowsKey, name, value, 0);
}

// A plain top-level window for the controls and sheets of a test.
class CHostDialog : public velk::ui::CDialog
{
public:
    CHostDialog() : CDialog(HostTemplate()) {}
    static const velk::ui::DialogTemplate& HostTemplate()
    {
        static const velk::ui::DialogTemplate host{
            1, "Host", "MS Sans Serif", 8, WS_POPUP | WS_VISIBLE | WS_CAPTION, 400, 400, {}};
        return host;
    }
};

// A page in a sheet in a window of its own, as the view bar holds it.
template <class Page> struct PageHost
{
    template <class... Args> explicit PageHost(Args&&... args) : page(std::forward<Args>(args)...) {}
    ~PageHost()
    {
        sheet.DestroyWindow();
        host.DestroyWindow();
    }
    bool Open()
    {
        if (!host.Create())
            return false;
        sheet.AddPage(&page);
        return sheet.Create(&host, WS_CHILD | WS_VISIBLE) != FALSE && page.GetSafeHwnd() != nullptr;
    }
    Page page;
    velk::ui::CPropertySheet sheet;
    CHostDialog host;
};

class ViewsTest : public objects_test::UnitStationTest
{
protected:
    void SetUp() override
    {
        UnitStationTest::SetUp();
        velk::resources::RegisterVelkResources();
        velk::views::ResetViewModule();
        selectedFooters.clear();
        messageFooters.clear();
        menuAsked = 0;
        velk::views::ViewModuleState& state = velk::views::ViewModule();
        state.selectedObjectFooter = [](CString* text) { selectedFooters.emplace_back(text->GetString()); };
        state.messageFooter = [](CString* text) { messageFooters.emplace_back(text->GetString()); };
        state.contextMenu = []() -> velk::ui::CMenu*
        {
            ++menuAsked;
            return nullptr;
        };
    }
    void TearDown() override
    {
        velk::views::ResetViewModule();
        velk::ui::UnregisterResources("");
        UnitStationTest::TearDown();
    }

    // An IDB in memory in state 2 holding the functions {FuncType, instance, 'E' or 'P'}, its cabinets
    // of the type and power system, and the objects built from it.
    void HoldObjects(int cabinetType, const std::vector<std::tuple<int, int, char>>& functions,
                     const char* subModel = nullptr, int powerSystem = 34)
    {
        heldUnits = UnitsOf(functions);
        HoldStation(cabinetType, powerSystem, oms_kolm_struct_rev_55_0, heldUnits, subModel);
        manager->CreateObjects();
    }

    // Gives a held unit the name and RU type of its type element and its RU type of 8:0 (main and sub
    // units only; -1 leaves it).
    void SetUnitType(FuncType funcType, int instance, const char* name, BYTE ruType, int ruType8_0 = -1)
    {
        struct Types : IdbTest
        {
            using IdbTest::SetType;
            using IdbTest::SetType8_0;
        };
        for (const idb_builder::Unit& unit : heldUnits)
            if (unit.funcType == funcType && unit.instance == instance)
            {
                Types::SetType(*global_IDB, unit.kind, unit.number, name, ruType);
                if (ruType8_0 >= 0)
                    Types::SetType8_0(*global_IDB, unit.kind, unit.number, BYTE(ruType8_0));
                return;
            }
        ADD_FAILURE() << "no unit " << int(funcType) << " " << instance;
    }

    // Gives a held main or sub unit the name of its 8:0 type element, which its hardware information
    // reports when the IDB holds no market or product name.
    void SetUnitName8_0(FuncType funcType, int instance, const char* name)
    {
        struct Types : IdbTest
        {
            using IdbTest::SetName8_0;
        };
        for (const idb_builder::Unit& unit : heldUnits)
            if (unit.funcType == funcType && unit.instance == instance)
            {
                Types::SetName8_0(*global_IDB, unit.kind, unit.number, name);
                return;
            }
        ADD_FAILURE() << "no unit " << int(funcType) << " " << instance;
    }

    static std::string LastSelectedFooter()
    {
        return selectedFooters.empty() ? "<none>" : selectedFooters.back();
    }
    static std::string LastMessageFooter()
    {
        return messageFooters.empty() ? "<none>" : messageFooters.back();
    }

    std::vector<idb_builder::Unit> heldUnits;
    static inline std::vector<std::string> selectedFooters;
    static inline std::vector<std::string> messageFooters;
    static inline int menuAsked = 0;
};

// Every shown caption of a page fits its button: each line it draws, in the button's font, inside the
// button's frame.
inline void ExpectCaptionsFit(const CBaseView& page)
{
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
    {
        CViewObjectButton& button = *widgets[i];
        if (!button.IsWindowVisible() || button.GetText().IsEmpty())
            continue;
        RECT client;
        button.GetClientRect(&client);
        velk::ui::CClientDC dc(&button);
        velk::ui::CFont* font = button.GetFont();
        ASSERT_NE(font, nullptr) << button.GetDlgCtrlID();
        dc.SelectObject(font);
        const CViewObjectButton::CaptionLayout layout = button.LayOutCaption(dc, client);
        QFont drawnFont = font->GetQFont();
        if (layout.pixelHeight != 0)
            drawnFont.setPixelSize(layout.pixelHeight);
        const int frame = CViewObjectButton::kCaptionFrame;
        const QRect rect(0, 0, client.right - client.left - 2 * frame,
                         client.bottom - client.top - 2 * frame);
        const std::vector<std::string> clipped =
            velk_test::ClippedLines(drawnFont, rect, velk::ui::FromCp1252(layout.text.GetString()));
        EXPECT_TRUE(clipped.empty()) << "button " << button.GetDlgCtrlID() << " \"" << layout.text.GetString()
                                     << "\": " << clipped.front();
    }
}

} // namespace views_test

// What the display operations' tests share: a display view double that keeps what the display views
// answer the operations (bound to the object, the selector it was given, nonzero from BindObject when
// told to have nothing to show), installed for every display kind, over a station in memory and the
// program's main window offscreen.
#pragma once

#include "operation_fixture.h"

#include "velk/operation/display/base_display_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/velk_resources.h"

#include <string>

namespace operation_test
{

class CDoubleDisplayView : public CBaseDisplayView
{
    DECLARE_DYNCREATE(CDoubleDisplayView)
public:
    static inline int nextKind = 2;
    static inline int bindAnswer = 0;
    static inline int binds = 0;
    static inline int lastSelector = -1;
    CDoubleDisplayView() : CBaseDisplayView(velk::resources::IDD_DISPLAY_FORM) { m_viewKind = nextKind; }
    void Update() override {}
    int BindObject(CBaseObject* object, int selector) override
    {
        ++binds;
        lastSelector = selector;
        SetObj(object);
        return bindAnswer;
    }
};

class DisplayOperationTest : public OperationTest
{
protected:
    static constexpr int kKinds[] = {0, 2, 3, 4, 5, 6, 9, 10, 11, 16};
    // The kinds of two view classes each open their operation's class by name.
    static constexpr const char* kNamed[] = {"CDisplayBatteryBackupTimeTestParametersView",
                                             "CDisplayBatteryBackupTimeTestResultView"};

    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}}, 5);
        ASSERT_TRUE(window.Open(800, 600));
        mainFrame = window.frame;
        for (int kind : kKinds)
            SetDisplayViewClass(kind, RUNTIME_CLASS(CDoubleDisplayView));
        for (const char* name : kNamed)
            SetNamedDisplayViewClass(name, RUNTIME_CLASS(CDoubleDisplayView));
        CDoubleDisplayView::bindAnswer = 0;
        CDoubleDisplayView::binds = 0;
        CDoubleDisplayView::lastSelector = -1;
        Pump();
    }
    void TearDown() override
    {
        for (int kind : kKinds)
            SetDisplayViewClass(kind, nullptr);
        for (const char* name : kNamed)
            SetNamedDisplayViewClass(name, nullptr);
        COperationManager::RemoveAllViews();
        window.Close([] { Pump(); });
        OperationTest::TearDown();
    }
    static std::string Title(CBaseDisplayView* view)
    {
        CString title;
        view->GetParentFrame()->GetWindowText(title);
        return title.GetString();
    }
    static std::string NameOf(CBaseObject* object)
    {
        CString name;
        object->GetName(name);
        return name.GetString();
    }

    MainWindow window;
    velk::ui::CMDIFrameWnd* mainFrame = nullptr;
};

} // namespace operation_test

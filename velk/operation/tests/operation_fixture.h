// What the operations framework's tests share: the object model's fixture (facades over the real
// kolm, the Quil client double, the real box offscreen), the virtual clock, the visual mode and the
// show switch at their start values, and an operation manager whose frame callbacks write a journal.
#pragma once

#include "objects_fixture.h"
#include "sound_transmission.h"

#include "kolm/kolm_exports_units.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"

#include "general/user_info.h"
#include "platform/core/clock.h"
#include "platform/ui/gdi.h"

#include "velk/resources/velk_resources.h"

#include "platform/ui/frame_wnd.h"
#include "platform/ui/win_app.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace operation_test
{

// What the main frame was told, in order: "busy 1", "bar 0", "pos 40", "footer text", "update",
// "rebuild".
struct FrameJournal
{
    std::vector<std::string> calls;
    int busy = 0;
    void Note(std::string call) { calls.push_back(std::move(call)); }
    int Count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
    std::string Last(const std::string& prefix) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->rfind(prefix, 0) == 0)
                return *it;
        return "";
    }
};

// The program's main window offscreen, as the display operations open their frames in it (the
// application's main window while it lives).
struct MainWindow
{
    velk::ui::CMDIFrameWnd* frame = nullptr;
    bool Open(int width, int height)
    {
        frame = new velk::ui::CMDIFrameWnd;
        // Its sub-windows go after it (Qt deletes them later): the frame is deleted once they are gone.
        frame->m_bAutoDelete = FALSE;
        if (!frame->LoadFrame(velk::resources::IDR_DISPLAY_FRAME))
            return false;
        frame->MainWindowWidget()->resize(width, height);
        frame->ShowWindow(SW_SHOW);
        velk::ui::AfxSetMainWnd(frame);
        return true;
    }
    // After the views are gone (COperationManager::RemoveAllViews).
    template <class PumpFn> void Close(PumpFn pump)
    {
        velk::ui::AfxForgetMainWnd(frame);
        if (frame->GetSafeHwnd() != nullptr)
            frame->DestroyWindow();
        pump();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete frame;
        frame = nullptr;
    }
};

class OperationTest : public objects_test::ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        clock.emplace();
        scopedClock.emplace(*clock);
        g_visualMode = 1;
        g_canShowCancelDlg = true;
        journal = FrameJournal{};
    }

    void TearDown() override
    {
        delete CProgressDialog::GetProgressDialog();
        delete COperationManager::Get();
        Pump();
        g_visualMode = 1;
        g_canShowCancelDlg = true;
        velk::ui::ResetSysColors();
        scopedClock.reset();
        clock.reset();
        ObjectsTest::TearDown();
    }

    static void Busy(int busy)
    {
        journal.busy = busy;
        journal.Note("busy " + std::to_string(busy));
    }
    static void Pos(int value) { journal.Note("pos " + std::to_string(value)); }
    static void Bar(int show) { journal.Note("bar " + std::to_string(show)); }
    static void Footer(CString* text) { journal.Note("footer " + std::string(text->GetString())); }
    static void Views() { journal.Note("update"); }
    static void Rebuild() { journal.Note("rebuild"); }

    // The object manager, then the operation manager over it, as the main frame makes them.
    COperationManager* MakeManagers()
    {
        if (CObjectManager::Get() == nullptr)
            MakeManager();
        return COperationManager::Create(Busy, Pos, Bar, Footer, Views, Rebuild, 4001);
    }

    // An IDB in memory holding the functions (FuncType, instance, 'E' expected or 'P' prepared) with
    // full station-level records and the parameter lists given by (FuncType, instance), of structure
    // revision `revision`, and the object tree built over it in the state `state`.
    void BuildStation(const std::vector<std::tuple<int, int, char>>& functions, int state,
                      const std::map<std::pair<int, int>, idb_builder::ParameterValues>& parameters = {},
                      OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_55_0)
    {
        struct IdbLoader : IdbTest
        {
            using IdbTest::Load;
            using IdbTest::WithParameters;
        };
        idb_builder::ImageRequest request;
        request.bareRecords = false;
        request.rev = revision;
        int number[5] = {1, 1, 1, 1, 1};
        for (const auto& [funcType, instance, mark] : functions)
        {
            int list = KindOf(FuncType(funcType));
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            request.units.push_back({list, number[list]++, FuncType(funcType), BYTE(instance), mark});
        }
        // The manager first: making it leaves the station library's IDB state as it finds it.
        if (CObjectManager::Get() == nullptr)
            MakeManager();
        DropIdb();
        global_IDB = new CDBH_IDB_Obj();
        const idb_builder::Bytes image = parameters.empty() ? idb_builder::Build(request).image
                                                            : IdbLoader::WithParameters(request, parameters);
        ASSERT_EQ(IdbLoader::Load(*global_IDB, image), oms_kolm_result_ok);
        SetState(state);
        RemakeObjects();
    }

    // The object tree made anew over the IDB in memory, the old one deleted first as the program does.
    static void RemakeObjects()
    {
        CObjectManager::Get()->DeleteObjects();
        CObjectManager::Get()->CreateObjects();
    }

    // The next `count` boxes noted in `boxes` and answered in turn (OK once the answers are used up).
    void AnswerBoxes(std::vector<int> answers, int count = 6)
    {
        velk::ui::NoteMessageBoxes(boxes, count, std::move(answers));
    }
    static std::string StringText(UINT id)
    {
        CString text;
        velk::ui::LoadResourceString(nullptr, id, text);
        return text.GetString();
    }

    // The IDB's first cabinet of that type: a unit named "CABINET" leaves the type to the cabinet record.
    static void SetCabinetType(int type)
    {
        struct Loader : IdbTest
        {
            using IdbTest::SetType;
        };
        const int kind = KindOf(FuncType(7));
        Loader::SetType(*global_IDB, kind == dbh_NoFunction ? dbh_PassiveFunction : kind, 1, "CABINET", 0);
        OMS_kolm_cabinet_info_3_0_type cabinet;
        Kolm_GetCabinetInfo_3_0(0, &cabinet);
        cabinet.cabinetType = static_cast<BYTE>(type);
        Kolm_SetCabinetInfo_3_0(0, &cabinet);
    }

    // Takes every message due now, as the user-interface thread's loop would.
    static void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // Moves the virtual clock on in steps of `step` ms, taking what falls due at each.
    void Advance(std::uint64_t ms, std::uint64_t step = 10)
    {
        for (std::uint64_t done = 0; done < ms;)
        {
            const std::uint64_t now = std::min(step, ms - done);
            clock->Advance(now);
            done += now;
            Pump();
        }
    }

    std::optional<velk::CVirtualClock> clock;
    std::optional<velk::CScopedClock> scopedClock;
    static inline FrameJournal journal;
};

} // namespace operation_test

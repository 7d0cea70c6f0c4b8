// What the object model's tests share: the facade's fixture (own folder, libraries reset, monitor
// manager double), the real Quil client adapter, the terminal state as kolm holds it, the boxes the
// user would see and the main frame's title, as doubles.
#pragma once

#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/facade/tests/facade_fixture.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "general/user_info.h"
#include "kolm/protocol/kolm_session.h"

#include <string>
#include <vector>

namespace objects_test
{

struct MainFrameDouble : IMainFrame
{
    std::vector<std::string> titles;
    void SetVelk_TitleText(const CString& text) override { titles.emplace_back(text.GetString()); }
};

class ObjectsTest : public facade_test::FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        InstallQuilClient();
        SetMainFrame(&frame);
        velk::SetMessageBoxPresenter(
            [this](const char* text, const char*, unsigned int, unsigned int)
            {
                boxes.emplace_back(text);
                return IDOK;
            });
        CBaseObject::SetProgressFunc(nullptr);
        CBaseObject::ForgetToldDrop();
    }

    void TearDown() override
    {
        delete CObjectManager::Get();
        SetMainFrame(nullptr);
        velk::SetMessageBoxPresenter(nullptr);
        CBaseObject::SetProgressFunc(nullptr);
        ClearErrorStatus();
        FacadeTest::TearDown();
    }

    static void IDB_Removed() { ++removedCalls; }
    static void UpdateViews() { ++viewUpdates; }

    CObjectManager* MakeManager()
    {
        removedCalls = 0;
        viewUpdates = 0;
        return CObjectManager::Create(IDB_Removed, UpdateViews, nullptr);
    }

    // The terminal state as the station library holds it.
    static void SetState(int state) { global_state = static_cast<OMS_kolm_velk_state_type>(state); }

    MainFrameDouble frame;
    std::vector<std::string> boxes;
    static inline int removedCalls = 0;
    static inline int viewUpdates = 0;
};

} // namespace objects_test

// The objects' station monitors through the facade: starts and stops reach the monitor manager with
// the instance as a byte and its answer unchanged; a failed name or description query is reported.
#include "facade_fixture.h"

namespace
{

using facade_test::Count;
using facade_test::FacadeTest;

class AppMonitorsTest : public FacadeTest
{
};

TEST_F(AppMonitorsTest, StartsAndStopsReachTheManagerWithItsAnswerUnchanged)
{
    CApp* const app = MakeApp();
    ASSERT_NE(app, nullptr);
    monitors.events.clear();
    EXPECT_EQ(app->StartMon("MO State", 1, 5, 3), srOK);
    EXPECT_EQ(app->StopMon("MO State", 5, 3, 1), srOK);
    monitors.startResult = srCancel;
    monitors.stopResult = srError;
    EXPECT_EQ(app->StartMon("BTS State", 1, 0, 0), srCancel);
    EXPECT_EQ(app->StopMon("BTS State", 0, 0, 1), srError);
    EXPECT_EQ(monitors.events, (std::vector<std::string>{"start MO State,1,5,3", "stop MO State,5,3,1",
                                                         "start BTS State,1,0,0", "stop BTS State,0,0,1"}));
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(AppMonitorsTest, AFailedParameterQueryIsReportedAndPassedOn)
{
    CApp* const app = MakeApp();
    ASSERT_NE(app, nullptr);
    CArray<CString*> names;
    CString info;
    EXPECT_EQ(app->GetParamNames(0, 1, names), srOK);
    EXPECT_EQ(app->GetParamInfo("MO State", info), srOK);
    EXPECT_EQ(NewErrors(), "");
    monitors.parameterResult = srUndefined;
    EXPECT_EQ(app->GetParamNames(0, 1, names), srUndefined);
    EXPECT_EQ(app->GetParamInfo("MO State", info), srUndefined);
    EXPECT_EQ(Count(NewErrors(), "sr == srOK"), 2);
}

} // namespace

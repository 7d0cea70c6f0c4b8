// The newer family's battery test windows: the result of the main unit, which a second request brings
// forward instead of opening again and which shows even without a user interface, and the station's
// parameters, hidden then.
#include "display_fixture.h"

#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/display/display_battery_test_parameters_operation.h"
#include "velk/operation/display/display_battery_test_result_operation.h"
#include "velk/operation/display/display_operation.h"

#include <string>

namespace
{

using operation_test::CDoubleDisplayView;

class BatteryTestWindowTest : public operation_test::DisplayOperationTest
{
protected:
    static constexpr const char* kViews[] = {"CDisplayBatteryTestParametersView",
                                             "CDisplayBatteryTestResultView"};
    void SetUp() override
    {
        DisplayOperationTest::SetUp();
        for (const char* name : kViews)
            SetNamedDisplayViewClass(name, RUNTIME_CLASS(CDoubleDisplayView));
    }
    void TearDown() override
    {
        g_visualMode = 1;
        for (const char* name : kViews)
            SetNamedDisplayViewClass(name, nullptr);
        DisplayOperationTest::TearDown();
    }
};

TEST_F(BatteryTestWindowTest, OneResultFramePerUnitAlwaysShownAndTheParametersHiddenWithoutAUserInterface)
{
    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}}, 5);
    CRU_Obj* const dxu = CObjectManager::Get()->GetRU_Obj(ftDX, 0);
    ASSERT_NE(dynamic_cast<CDXU_Obj*>(dxu), nullptr);
    COperationManager::RemoveAllViews();
    Pump();
    CDoubleDisplayView::binds = 0;
    CDoubleDisplayView::nextKind = 14;
    g_visualMode = 0;
    CDisplayBatteryTestResultOperation::OperateDXU(dxu);
    CDisplayBatteryTestResultOperation::OperateDUG(dxu);
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 1) << "the second request brought the first forward";
    EXPECT_EQ(CDoubleDisplayView::binds, 1);
    EXPECT_EQ(CDoubleDisplayView::lastSelector, int(ftDX)) << "the unit's FuncType";
    CBaseDisplayView* const result = COperationManager::GetView(0);
    EXPECT_EQ(Title(result), "Battery Test Result for " + NameOf(dxu));
    EXPECT_TRUE(result->GetParentFrame()->IsWindowVisible()) << "shown whatever the run style";

    CDoubleDisplayView::nextKind = 13;
    CDisplayBatteryTestParametersOperation::Operate(CKolm_Obj::Get());
    Pump();
    CDoubleDisplayView::nextKind = 2;
    ASSERT_EQ(COperationManager::GetNoOfViews(), 2);
    int index = -1;
    CBaseDisplayView* const parameters = display_operation::FindOpenView(13, CKolm_Obj::Get(), index);
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(Title(parameters), "Battery Test Parameters");
    EXPECT_FALSE(parameters->GetParentFrame()->IsWindowVisible());
    EXPECT_EQ(parameters->GetObject(), CKolm_Obj::Get());
}

} // namespace

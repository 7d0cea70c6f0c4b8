// The progress window the operation layer gives the managed objects' information texts: made for the
// text and gone after it, and a window some operation shows already is left to it.
#include "operation_fixture.h"

#include "velk/objects/station/managed_objects.h"
#include "velk/operation/progress_dialog.h"

namespace
{

using operation_test::OperationTest;

TEST_F(OperationTest, TheManagedObjectsTextsShowTheProgressWindowForTheirDuration)
{
    ASSERT_NE(MakeManagers(), nullptr);
    ASSERT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    // The window exists while the text is built: the text's own lookup sees it.
    static bool shown = false;
    struct Probe : CAOTX_Obj
    {
        using CAOTX_Obj::CAOTX_Obj;
        CString GetExecutingOn(FuncType) override
        {
            shown = CProgressDialog::GetProgressDialog() != nullptr;
            return "unit";
        }
    };
    Probe tx(BYTE(0));
    CString text;
    tx.GetInfo(text);
    EXPECT_TRUE(shown);
    EXPECT_EQ(text, "MO: RF transmitter 0\r\nExecuting on: unit");
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);

    CProgressDialog* const running = CProgressDialog::Create(0, 30, 1);
    tx.GetInfo(text);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), running);
    delete running;
}

} // namespace

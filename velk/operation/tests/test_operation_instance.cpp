// The operations' skeleton: the running operation is the one the class-wide callbacks reach, its
// progress reports go into its own dialog, and the dialog closes with it.
#include "operation_fixture.h"

#include "velk/operation/operation_instance.h"
#include "velk/operation/progress_dialog.h"

namespace
{

using operation_test::OperationTest;

class CProbeOperation : public COperationInstance<CProbeOperation>
{
public:
    void Open()
    {
        m_progressDialog = CProgressDialog::Create(0, 30, 0);
        m_progressDialog->Show(nullptr, 1, 0);
    }
};

class OperationInstanceTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
    }
};

TEST_F(OperationInstanceTest, TheRunningOneTakesTheReportsAndItsDialogClosesWithIt)
{
    // Without the visual mode the frame's bar shows what the dialog is told.
    g_visualMode = 0;
    EXPECT_FALSE(CProbeOperation::IsRunning());
    EXPECT_EQ(CProbeOperation::ProgressRpt(10, "none running"), 0);
    {
        CProbeOperation probe;
        EXPECT_EQ(CProbeOperation::Get(), &probe);
        EXPECT_EQ(CProbeOperation::ProgressRpt(10, "no dialog yet"), 0);
        probe.Open();
        ASSERT_NE(CProgressDialog::GetProgressDialog(), nullptr);
        EXPECT_EQ(CProbeOperation::ProgressRpt(40, "Reading"), 0);
        EXPECT_EQ(journal.Last("pos"), "pos 40");
    }
    EXPECT_FALSE(CProbeOperation::IsRunning());
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
}

TEST_F(OperationInstanceTest, AnEarlierOneEndingLeavesTheRunningOneFound)
{
    auto* earlier = new CProbeOperation();
    CProbeOperation later;
    delete earlier;
    EXPECT_EQ(CProbeOperation::Get(), &later);
}

} // namespace

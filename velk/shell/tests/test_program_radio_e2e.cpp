// The radio page end to end: a station of the older family that the content creates from its Bira
// list, served by the station simulator over TCP/IP, connected and read by id; the view bar's radio
// page with its widgets and picture, and its Faults box against the station's fault monitor.
#include "program_fixture.h"

#include "velk/resources/radio_resources.h"
#include "velk/views/hw_view.h"

#include "velk/views/tests/hw_pens.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::ProgramTest;

TEST_F(ProgramTest, TheRadioPageOfACreatedStationShowsItsWaysAndMarksWhatTheFaultMonitorNames)
{
    ASSERT_NO_FATAL_FAILURE(HoldCreatedStation("Bira"));
    // The station reports its faults through its own fault monitor.
    station.SetCapabilities({Kolm_CapabilitieType(kcStationFaultMonitor)});
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    auto* const page = dynamic_cast<CHW_View*>(shell_test::ShowRadioPage(*frame, *views));
    ASSERT_NE(page, nullptr) << "the older family's radio page, shown";
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_GOLDEN(Buttons(*page), "program_radio_page.txt");
    velk::ui::test::PumpUntil([] { return false; }, 100);
    // The page as the view bar shows it: the widgets in its window sampled.
    const QImage picture = page->Grab();
    const std::vector<QPoint> samples = shell_test::WidgetSamples(*page, picture);
    EXPECT_IMAGE_GOLDEN(picture, "program_radio_page.png", samples);

    // The first TRU's TX way: the cable that leaves it for its CDU.
    ASSERT_GT(page->TruList().GetSize(), 0);
    const int tru = page->TruList()[0].instance;
    const CArray<CHW_BaseView::LineRU*>& tx = page->Lines(CHW_BaseView::llTX);
    const CHW_BaseView::LineRU* cable = nullptr;
    for (INT_PTR i = 0; i < tx.GetSize() && cable == nullptr; ++i)
        if (tx[i]->segmentClass == CHW_View::scTRU_CDU && tx[i]->FuncType != UINT(ftTRX) &&
            tx[i]->segmentIndex == 0)
            cable = tx[i];
    ASSERT_NE(cable, nullptr) << "the first TRU's TX way passes a cable before its CDU";
    const std::string clean = views_test::TruCduPens(*page, dwTX);
    EXPECT_EQ(clean.find("red"), std::string::npos) << clean;

    CString named;
    named.Format("1-%d, %u-%d", tru, cable->FuncType, int(cable->instance));
    m_quil.faultyRUs = [named](CArray<FaultMonitorStruct>& entries, CArray<CString>&)
    {
        for (INT_PTR i = 0; i < entries.GetSize(); ++i)
            if (entries[i].monitorName == "O4")
            {
                entries[i].faulty = true;
                entries[i].command = named;
            }
        return srOK;
    };
    NoteBoxes(2);
    page->CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_FAULTS, BN_CLICKED), 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(page->TruWidget(tru).GetFaulty(), 1);
    const std::string marked = views_test::TruCduPens(*page, dwTX);
    EXPECT_EQ(marked.substr(0, 5), "red2 ") << marked;
    EXPECT_EQ(marked.find("red", 1), std::string::npos) << "only the segment of the faulty cable: " << marked;

    page->CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_UNCHECKED);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_FAULTS, BN_CLICKED), 0);
    EXPECT_EQ(page->TruWidget(tru).GetFaulty(), 0);
    EXPECT_EQ(views_test::TruCduPens(*page, dwTX), clean);
}

} // namespace

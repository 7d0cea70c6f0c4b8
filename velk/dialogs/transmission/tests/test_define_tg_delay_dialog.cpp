// "Define ESB Delay" driven by id: the ranges' edges with the class library's message and the dialog
// staying open, the record written on OK only, and its help contexts.
#include "velk/shell/common/tests/common_fixture.h"

#include "velk/resources/shared_dialog_resources.h"
#include "velk/dialogs/transmission/define_tg_delay_dialog.h"

#include "platform/ui/help.h"
#include "platform/ui/input.h"
#include "platform/ui/launcher.h"
#include "test_support/desktop_opener.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

namespace
{

using common_test::CommonTest;
using namespace velk::resources;

class TgDelayTest : public CommonTest
{
};

TEST_F(TgDelayTest, OkChecksBothRangesAndFillsTheRecord)
{
    struct Row
    {
        const char* instance;
        const char* delay;
        const char* refused; // the message, or null when OK ends the dialog
    };
    const Row rows[] = {
        {"512", "0", "Please enter an integer between 0 and 511."},
        {"0", "65535", "Please enter an integer between 0 and 65534."},
        {"511", "65534", nullptr},
    };
    TG_Delay record{-1, -1};
    CDefineTGdelayDialog dialog(&record);
    WatchBoxes(3);
    std::vector<std::string> shown;
    std::vector<std::string> records;
    std::vector<int> selected;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Define ESB Delay");
            shown = {d.GetDlgItemText(IDC_TG_INSTANCE_LABEL).GetString(),
                     d.GetDlgItemText(IDC_TG_INSTANCE).GetString(),
                     d.GetDlgItemText(IDC_TG_DELAY_LABEL).GetString(),
                     d.GetDlgItemText(IDC_TG_DELAY).GetString(),
                     d.GetDlgItemText(IDOK).GetString(),
                     d.GetDlgItemText(IDCANCEL).GetString()};
            EXPECT_IMAGE_GOLDEN(d.Grab(), "define_tg_delay.png",
                                velk::ui::test::SamplesOf(
                                    {{67, 9, 47, 14}, {67, 28, 47, 14}, {18, 57, 39, 14}, {74, 57, 39, 14}}));
            EXPECT_EQ(dynamic_cast<velk::ui::CEdit*>(d.GetDlgItem(IDC_TG_INSTANCE))->GetLimitText(), 3u);
            EXPECT_EQ(dynamic_cast<velk::ui::CEdit*>(d.GetDlgItem(IDC_TG_DELAY))->GetLimitText(), 5u);
            for (const Row& row : rows)
            {
                d.SetDlgItemText(IDC_TG_INSTANCE, row.instance);
                d.SetDlgItemText(IDC_TG_DELAY, row.delay);
                d.ClickDlgButton(IDOK);
                records.push_back(std::to_string(record.tgInstance) + "," + std::to_string(record.delayNs));
                // The field out of range is the one taken up again, its text selected.
                for (UINT id : {UINT(IDC_TG_INSTANCE), UINT(IDC_TG_DELAY)})
                {
                    int start = -1;
                    int end = -1;
                    dynamic_cast<velk::ui::CEdit*>(d.GetDlgItem(id))->GetSel(start, end);
                    if (end - start > 0 && end - start == d.GetDlgItemText(id).GetLength())
                        selected.push_back(static_cast<int>(id));
                }
            }
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"TG Instance:", "0", "Delay (ns):", "0", "OK", "Cancel"}));
    EXPECT_EQ(records, (std::vector<std::string>{"-1,-1", "-1,-1", "511,65534"}))
        << "OK ends only when both hold";
    EXPECT_EQ(selected, (std::vector<int>{IDC_TG_INSTANCE, IDC_TG_DELAY}));
    EXPECT_EQ(boxes, (std::vector<std::string>{rows[0].refused, rows[1].refused}));
    EXPECT_EQ(record.tgInstance, 511);
    EXPECT_EQ(record.delayNs, 65534);
}

TEST_F(TgDelayTest, CancelLeavesTheRecordAndHelpFindsItsContexts)
{
    TG_Delay record{7, 8};
    CDefineTGdelayDialog dialog(&record);
    velk_test::StandInOpener opener;
    std::vector<std::string> opened;
    velk::ui::SetLaunchRecorder(
        [&](const std::vector<std::string>& argv)
        {
            opened.push_back(argv.back());
            return true;
        });
    const std::string help = Path("velk.chm");
    for (const char* topic : {"137106.html", "72026.html", "72025.html"})
        Write(std::string("velk.chm/") + topic, "topic");
    velk::ui::SetApplicationHelpFile(help);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            d.SetDlgItemText(IDC_TG_INSTANCE, "12");
            d.SetDlgItemText(IDC_TG_DELAY, "300");
            for (UINT control : {UINT(IDC_TG_INSTANCE_LABEL), UINT(IDC_TG_INSTANCE), UINT(IDC_TG_DELAY_LABEL),
                                 UINT(IDC_TG_DELAY), UINT(IDOK)})
            {
                HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, static_cast<int>(control), nullptr, 0, {}};
                d.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            }
            // F1 on a field: the dialog's own topic.
            velk::ui::SimulateKey(*d.GetDlgItem(IDC_TG_DELAY), VK_F1);
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    velk::ui::SetLaunchRecorder(nullptr);
    velk::ui::SetApplicationHelpFile("");
    EXPECT_EQ(record.tgInstance, 7);
    EXPECT_EQ(record.delayNs, 8);
    EXPECT_EQ(opened,
              (std::vector<std::string>{help + "/72026.html", help + "/72026.html", help + "/72025.html",
                                        help + "/72025.html", help + "/137106.html", help + "/137106.html"}));
}

} // namespace

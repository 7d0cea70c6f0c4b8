// The delay dialog on a feeder and on an ASU/CDU RX link: its form against the template, the entries
// it registers by revision and cabinet type, the range of the field, and the
// automation entry by object name and run style as a client reaches it.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/antenna/define_delay_dialog.h"
#include "velk/objects/units/asu_cdu_rx.h"
#include "velk/objects/units/feeder.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

class DefineDelayTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(
            operation::BindRegistrant(CDefineDelayDialog::kClassName, &CDefineDelayDialog::InitOperations));
    }
    void TearDown() override
    {
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineDelayDialog::kClassName, nullptr);
    }
    // A feeder (FEED_TXB) and an RX link in cabinet 0 of the type, at the revision; the managers made.
    void DelayStation(int cabinetType, OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_55_0)
    {
        delete COperationManager::Get();
        HoldStation(cabinetType, 0, revision,
                    UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}, {ftFEED_TXB, 0, 'E'}, {114, 0, 'E'}}));
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
    }
    CFeederObj* Feeder() { return dynamic_cast<CFeederObj*>(manager->GetRU_Obj(ftFEED_TXB, 0)); }
    CASU_CDU_RX_Obj* Link() { return dynamic_cast<CASU_CDU_RX_Obj*>(manager->GetRU_Obj(FuncType(114), 0)); }
    int FeederDelay()
    {
        WORD delay = 0;
        EXPECT_EQ(Feeder()->GetDelay(delay), srOK);
        return delay;
    }
    // The callback of the object's entry with the name id, and its item type; null when none.
    static OperFunc EntryOf(CBaseObject* object, UINT nameID, int* itemType = nullptr)
    {
        for (int i = 0; object != nullptr && i < object->GetNoOfOperations(); ++i)
            if (object->GetOperationNameID(i) == nameID)
            {
                if (itemType != nullptr)
                    *itemType = object->GetItemType(i);
                return object->IsOperationEnabled(i) ? object->GetOperationID(i) : nullptr;
            }
        return nullptr;
    }
    HRESULT Run(CBaseObject* object, const char* name, int style, DWORD delay)
    {
        return Request(ID_DEFINE_FEEDER_AND_ESB_DELAY, object, name, style, VelkDefineDelayRun{delay});
    }
};

// Both entries on both classes, each with its own callback, from revision 44 (7:0) on and not on
// cabinet types 5, 6, 7 and 41; two updates leave one of each.
TEST_F(DefineDelayTest, TheEntriesByRevisionAndCabinetType)
{
    const struct
    {
        OMS_kolm_struct_rev_type revision;
        int cabinetType;
        bool offered;
    } cases[] = {
        {oms_kolm_struct_rev_55_0, 9, true},   {oms_kolm_struct_rev_7_0, 9, true},
        {oms_kolm_struct_rev_6_9, 9, false},   {oms_kolm_struct_rev_55_0, 5, false},
        {oms_kolm_struct_rev_55_0, 6, false},  {oms_kolm_struct_rev_55_0, 7, false},
        {oms_kolm_struct_rev_55_0, 41, false}, {oms_kolm_struct_rev_55_0, 48, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.revision << " " << c.cabinetType);
        DelayStation(c.cabinetType, c.revision);
        COperationManager::Get()->Update();
        COperationManager::Get()->Update();
        const std::pair<const COperationTable*, OperFunc> classes[] = {
            {&CFeederObj::OperTable(), &CDefineDelayDialog::OperateFeeder},
            {&CASU_CDU_RX_Obj::OperTable(), &CDefineDelayDialog::OperateRX_Link}};
        for (const auto& [table, callback] : classes)
        {
            std::string delays;
            for (int i = 0; i < table->OwnCount(); ++i)
            {
                const OperStruct& entry = table->Own(i);
                if (entry.nameID != ID_DEFINE_DELAY && entry.nameID != ID_DEFINE_FEEDER_AND_ESB_DELAY)
                    continue;
                EXPECT_EQ(entry.fn, callback) << table->ClassName();
                delays += std::to_string(entry.nameID) + "/" + std::to_string(entry.footerID) + " " +
                          std::to_string(entry.enabledMask) + std::to_string(entry.expectedMask) +
                          std::to_string(entry.itemType) + std::to_string(entry.popupType) + "; ";
            }
            EXPECT_EQ(delays, c.offered ? "46404/46403 2024; 46078/46077 2044; " : "") << table->ClassName();
            // The passive units' table holds the "&Define" header: no class adds one of its own.
            EXPECT_FALSE(table->HoldsName(ID_DEFINE_POPUP)) << table->ClassName();
        }
    }
}

// "Dela&y..." under "&Define" and the Define menu's entry open the same dialog, on the feeder and on
// the link, each titled with its unit and standing where the template puts it.
TEST_F(DefineDelayTest, TheFormFromBothEntriesOnBothUnits)
{
    DelayStation(9);
    ASSERT_EQ(Feeder()->SetDelay(120), srOK);
    ASSERT_EQ(Link()->SetDelay(75), srOK);
    std::string all;
    const struct
    {
        const char* name;
        CBaseObject* object;
        UINT entry;
    } cases[] = {{"feeder", Feeder(), ID_DEFINE_DELAY},
                 {"feeder_define_menu", Feeder(), ID_DEFINE_FEEDER_AND_ESB_DELAY},
                 {"link", Link(), ID_DEFINE_DELAY}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        int itemType = -1;
        const OperFunc callback = EntryOf(c.object, c.entry, &itemType);
        ASSERT_NE(callback, nullptr);
        EXPECT_EQ(itemType, c.entry == ID_DEFINE_DELAY ? 2 : 4);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                all += std::string("== ") + c.name + "\ntitle " + d.GetWindowText().GetString() + "\n" +
                       velk_test::DialogControlTable(d);
                velk_test::ExpectTemplateGeometry(d);
                if (c.entry == ID_DEFINE_DELAY)
                {
                    EXPECT_IMAGE_GOLDEN(d.Grab(), std::string("define_delay_") + c.name + ".png",
                                        velk::ui::test::SamplesOf({{64, 12, 60, 12}, {10, 38, 50, 14}}));
                }
                d.ClickDlgButton(IDCANCEL);
            });
        callback(c.object);
        EXPECT_EQ(velk::ui::PendingScripts(), 0);
    }
    EXPECT_GOLDEN(all, "define_delay_forms.txt");
    SetState(5);
    EXPECT_EQ(EntryOf(Feeder(), ID_DEFINE_DELAY), nullptr) << "connected: not offered";
}

// OK stores 0 to 10000; the class library's exchange refuses the rest on the field, nothing stored.
// Reset brings back the stored delay over a typed one.
TEST_F(DefineDelayTest, OkTakesZeroToTenThousand)
{
    DelayStation(9);
    ASSERT_EQ(Feeder()->SetDelay(120), srOK);
    const struct
    {
        const char* typed;
        int stored; // -1: refused
        const char* message;
    } rows[] = {
        {"10000", 10000, nullptr},
        {"0", 0, nullptr},
        {"10001", -1, "Please enter an integer between 0 and 10000."},
        {"", -1, "Please enter a positive integer."},
        {"12x", -1, "Please enter a positive integer."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.typed);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, IDOK);
        bool open = false;
        std::string reset;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                d.SetDlgItemText(IDC_DELAY_EDIT, "77");
                d.ClickDlgButton(IDC_DEFINE_RESET);
                reset = d.GetDlgItemText(IDC_DELAY_EDIT).GetString();
                d.SetDlgItemText(IDC_DELAY_EDIT, row.typed);
                d.ClickDlgButton(IDOK);
                open = !dynamic_cast<CDefineDelayDialog&>(d).HasEnded();
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        const int before = FeederDelay();
        CDefineDelayDialog::OperateFeeder(Feeder());
        EXPECT_EQ(reset, std::to_string(before));
        EXPECT_EQ(open, row.stored < 0);
        // The station's resolution may keep a nanosecond less.
        EXPECT_NEAR(FeederDelay(), row.stored < 0 ? before : row.stored, 1);
        EXPECT_EQ(texts, row.message ? std::vector<std::string>{row.message} : std::vector<std::string>{});
    }
}

TEST_F(DefineDelayTest, AutomationByObjectNameAndRunStyle)
{
    DelayStation(9);
    int windows = 0;
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    EXPECT_EQ(Run(Feeder(), "FEED_TXB", 0, 10000), S_OK);
    EXPECT_NEAR(FeederDelay(), 10000, 1);
    EXPECT_EQ(Run(Feeder(), "FEED_TXA_RXA", 2, 9000), S_OK) << "run style 2 stores without a window too";
    EXPECT_NEAR(FeederDelay(), 9000, 1);
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();
    EXPECT_EQ(Run(Feeder(), "FEED_RXA", 0, 100), E_FAIL) << "no other name";

    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, IDOK);
    NewErrors();
    const int kept = FeederDelay();
    EXPECT_EQ(Run(Feeder(), "FEED_TXB", 0, 10001), E_FAIL);
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("Invalid delay value"), std::string::npos) << errors;
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(FeederDelay(), kept);

    // The dialog with the automation value; OK stores it.
    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = d.GetDlgItemText(IDC_DELAY_EDIT).GetString();
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(Run(Feeder(), "FEED_TXB_RXB", 1, 300), S_OK);
    EXPECT_EQ(shown, "300");
    EXPECT_NEAR(FeederDelay(), 300, 1);
    const std::string stored = std::to_string(FeederDelay());

    // -1 with the dialog: the message (plain box), then the dialog with the stored delay.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = d.GetDlgItemText(IDC_DELAY_EDIT).GetString();
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(Run(Feeder(), "FEED_TXB", 1, 0xFFFFFFFFu), E_FAIL);
    EXPECT_EQ(texts, std::vector<std::string>{"Invalid delay value"});
    EXPECT_EQ(shown, stored);
}

} // namespace

// The VSWR limits dialog on a TX antenna: the entries it registers by cabinet type, the lists and the
// values shown, the two refusals with the IDB unchanged, the limits across Save and Open, and the
// automation entry in its run styles.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/antenna/define_vswr_limits_dialog.h"
#include "velk/objects/station/antenna_system.h"
#include "velk/objects/units/tx_antenna.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/ui_script.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

class DefineVSWR_LimitsTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(operation::BindRegistrant(CDefineVSWR_LimitsDialog::kClassName,
                                              &CDefineVSWR_LimitsDialog::InitOperations));
    }
    void TearDown() override
    {
        antenna.reset();
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineVSWR_LimitsDialog::kClassName, nullptr);
    }
    // A TX antenna 47:0 with supervision default and classes 1.5 and 1.6, cabinet 0 of the type; the
    // managers made.
    void AntennaStation(int cabinetType)
    {
        delete COperationManager::Get();
        antenna.reset();
        HoldStation(cabinetType, 0, oms_kolm_struct_rev_55_0,
                    UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}, {47, 0, 'E'}}), nullptr,
                    {{{47, 0}, {{"RX0003", {0}}, {"RX0004", {0, 0, 0, 0}}, {"RX0005", {0, 0, 0, 1}}}}});
        MakeAntenna();
    }
    void MakeAntenna()
    {
        MakeManagers();
        antenna = std::make_unique<CTX_AntennaObj>(0);
        antenna->AddFuncId(FuncType(47), 0);
    }
    std::string Stored()
    {
        return std::to_string(antenna->GetVSWR_Class1()) + " " + std::to_string(antenna->GetVSWR_Class2()) +
               " " + std::to_string(antenna->GetVSWR_Supervision());
    }
    // Picks the three list rows by text and presses OK: the lists as they opened, and whether the dialog
    // stayed open.
    std::pair<std::string, bool> PickAndOK(const char* class1, const char* class2, const char* supervision)
    {
        std::string lists;
        bool open = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                lists = Controls(d);
                for (const auto& [control, text] :
                     {std::pair{IDC_VSWR_CLASS1, class1}, std::pair{IDC_VSWR_CLASS2, class2},
                      std::pair{IDC_VSWR_SUPERVISION, supervision}})
                {
                    auto* list = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(control));
                    list->SetCurSel(list->FindStringExact(-1, text));
                }
                d.ClickDlgButton(IDOK);
                open = !dynamic_cast<CDefineVSWR_LimitsDialog&>(d).HasEnded();
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        CDefineVSWR_LimitsDialog::Operate(antenna.get());
        return {lists, open};
    }
    HRESULT Run(CBaseObject* object, const char* name, int style, int class1, int class2, int supervision)
    {
        return Request(ID_DEFINE_VSWR_LIMITS, object, name, style,
                       VelkDefineVSWR_LimitsRun{class1, class2, supervision});
    }

    std::unique_ptr<CTX_AntennaObj> antenna;
};

// On the TX antennas (expected mask 16) and the antenna systems, once after two updates; none on the
// cabinet types without VSWR limits.
TEST_F(DefineVSWR_LimitsTest, TheEntriesByCabinetType)
{
    for (const int cabinetType : {9, 48, 5, 41, 47, 54, 62})
    {
        SCOPED_TRACE(cabinetType);
        AntennaStation(cabinetType);
        COperationManager::Get()->Update();
        COperationManager::Get()->Update();
        const bool offered = cabinetType == 9 || cabinetType == 48;
        std::string entries;
        for (const COperationTable* table : std::initializer_list<const COperationTable*>{
                 &CTX_AntennaObj::OperTable(), &CAntennaSystemObj::OperTable()})
            for (int i = 0; i < table->OwnCount(); ++i)
                if (table->Own(i).nameID == ID_DEFINE_VSWR_LIMITS)
                    entries += std::to_string(table->Own(i).enabledMask) + "/" +
                               std::to_string(table->Own(i).expectedMask) + " ";
        EXPECT_EQ(entries, offered ? "18/16 18/0 " : "");
    }
}

// The lists hold every code with "Unknown"; the stored values are selected. OK writes class 1 below
// class 2; "Unknown" anywhere and a class 1 not below class 2 are refused with their texts, nothing
// written. The limits come back after Save and Open.
TEST_F(DefineVSWR_LimitsTest, OkRefusesUnknownAndClassesOutOfOrder)
{
    AntennaStation(9);
    const struct
    {
        const char* class1;
        const char* class2;
        const char* supervision;
        const char* refusal; // null: stored
        const char* stored;
    } rows[] = {
        {"2.0", "2.5", "User defined", nullptr, "4 6 1"},
        {"1.5", "2.8", "Default", nullptr, "0 7 0"},
        {"Unknown", "2.5", "Default", "Unknown is an illegal value", "0 7 0"},
        {"1.5", "Unknown", "Default", "Unknown is an illegal value", "0 7 0"},
        {"1.5", "2.0", "Unknown", "Unknown is an illegal value", "0 7 0"},
        {"2.0", "2.0", "Default", "VSWR Class 1 < VSWR Class 2 !", "0 7 0"},
        {"2.5", "1.6", "Default", "VSWR Class 1 < VSWR Class 2 !", "0 7 0"},
    };
    std::string first;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.class1) + " " + row.class2 + " " + row.supervision);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1);
        const auto [lists, open] = PickAndOK(row.class1, row.class2, row.supervision);
        if (first.empty())
            first = lists;
        EXPECT_EQ(open, row.refusal != nullptr);
        EXPECT_EQ(texts, row.refusal ? std::vector<std::string>{row.refusal} : std::vector<std::string>{});
        EXPECT_EQ(Stored(), row.stored);
        velk::ui::ClearScripts();
    }
    EXPECT_NE(first.find("[1.5, *1.6, 1.7, 1.8, 2.0, 2.2, 2.5, 2.8, Unknown]"), std::string::npos) << first;
    EXPECT_NE(first.find("[*Default, User defined, Unknown]"), std::string::npos) << first;

    CString path = (folder / "vswr.dbb").string().c_str();
    ASSERT_EQ(app->SaveIDB(path, oms_kolm_bool_true), srOK);
    ASSERT_EQ(antenna->SetVSWR_Limits(1, 2, 1), srOK);
    delete COperationManager::Get();
    manager->DeleteObjects();
    ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
    MakeAntenna();
    EXPECT_EQ(Stored(), "0 7 0");
}

// Connected to the station holding the IDB, OK writes the limits under the progress dialog; the
// station's answer leaves them in the IDB.
TEST_F(DefineVSWR_LimitsTest, ConnectedTheLimitsGoToTheStation)
{
    AntennaStation(9);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRemakeManagers());
    antenna = std::make_unique<CTX_AntennaObj>(0);
    antenna->AddFuncId(FuncType(47), 0);
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    const auto [lists, open] = PickAndOK("1.8", "2.2", "User defined");
    EXPECT_FALSE(open);
    EXPECT_TRUE(texts.empty()) << texts.front();
    EXPECT_EQ(Stored(), "3 5 1");
    velk::ui::ClearScripts();
}

// Run style 0 stores without a window, 1 opens the dialog with the values; refused values leave the
// message in the error file and the limits as they were.
TEST_F(DefineVSWR_LimitsTest, AutomationInItsRunStyles)
{
    AntennaStation(9);
    int windows = 0;
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    EXPECT_EQ(Run(antenna.get(), "ANTENNA", 0, 2, 5, 1), S_OK);
    EXPECT_EQ(Stored(), "2 5 1");
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();

    for (const auto& [class1, class2, supervision, text] :
         {std::tuple{5, 2, 0, "VSWR Class 1 < VSWR Class 2 !"},
          std::tuple{8, 2, 0, "Unknown is an illegal value"},
          std::tuple{1, 2, 9, "Unknown is an illegal value"}})
    {
        NewErrors();
        Run(antenna.get(), "ANTENNA", 0, class1, class2, supervision);
        EXPECT_NE(NewErrors().find(text), std::string::npos) << text;
        EXPECT_EQ(Stored(), "2 5 1");
    }

    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = Controls(d);
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(Run(antenna.get(), "ANTENNA", 1, 3, 6, 0), S_OK);
    EXPECT_NE(shown.find("*1.8,"), std::string::npos) << shown;
    EXPECT_EQ(Stored(), "3 6 0");
}

} // namespace

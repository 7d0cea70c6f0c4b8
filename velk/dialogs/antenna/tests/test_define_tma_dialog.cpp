// The ALNA/TMA dialog on both ALNAs: the entries, the values read and shown, what OK writes and what
// it keeps as read, the refusals with the IDB unchanged, the values across Save and Open, and the
// automation entry in its run styles.
#include "../../tests/define_fixture.h"

#include "kolm/kolm_exports_units.h"
#include "velk/dialogs/antenna/define_tma_dialog.h"
#include "velk/facade/app.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/ui_script.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using Bytes = idb_builder::Bytes;

class DefineTMA_Test : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(
            operation::BindRegistrant(CDefineTMA_Dialog::kClassName, &CDefineTMA_Dialog::InitOperations));
    }
    void TearDown() override
    {
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineTMA_Dialog::kClassName, nullptr);
    }
    // ALNA A 20:0 and B 21:0: gain prefix 7 9 and 0 dB, ARFCNs 1 to 10, limits 50 and 500 with the
    // third and fourth values 3 and 4, type GSM; on the GSM 900 band. The managers made.
    void AlnaStation()
    {
        delete COperationManager::Get();
        const idb_builder::ParameterValues values = {
            {"RX0001", {0, 0}},        {"RX0003", {7, 9, 0, 0}},
            {"RX0004", {0, 10, 0, 1}}, {"RX0005", {0, 50, 1, 0xF4, 0, 3, 0, 4}},
            {"RX0006", {0, 0}},        {"RX0007", {0}}};
        HoldStation(9, 0, oms_kolm_struct_rev_55_0,
                    UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}, {20, 0, 'E'}, {21, 0, 'E'}}), nullptr,
                    {{{20, 0}, values}, {{21, 0}, values}});
        MakeAlnas();
    }
    void MakeAlnas()
    {
        MakeManagers();
        MakeAlnasBand();
    }
    void MakeAlnasBand()
    {
        for (CALNA_Obj* alna : {A(), B()})
            if (alna != nullptr)
                alna->SetFrequency(8);
    }
    CALNA_Obj* A() { return manager->GetALNA_A_Obj(0); }
    CALNA_Obj* B() { return manager->GetALNA_B_Obj(0); }
    static Bytes Stored(int funcType, const char* id)
    {
        BYTE packed[4] = {};
        CApp::GetParameterID(id, packed);
        CByteArray value;
        Kolm_GetParameter(FuncType(funcType), 0, packed, value);
        return Bytes(value.GetData(), value.GetData() + value.GetSize());
    }
    // The fields as the dialog shows them, one "id=text" each.
    static std::string Fields(velk::ui::CDialog& d)
    {
        std::string out;
        for (const int id : {IDC_ALNA_RX_DELAY, IDC_ALNA_TX_DELAY, IDC_ALNA_GAIN, IDC_ALNA_LOW_FREQUENCY,
                             IDC_ALNA_HIGH_FREQUENCY, IDC_ALNA_LOW_LIMIT, IDC_ALNA_HIGH_LIMIT})
            out += std::string(d.GetDlgItemText(id).GetString()) + " ";
        auto* type = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_ALNA_TYPE));
        CString text;
        if (type->GetCurSel() >= 0)
            type->GetLBText(type->GetCurSel(), text);
        return out + text.GetString();
    }
    // Sets one field, presses OK: the fields as they opened, and whether the dialog stayed open.
    std::pair<std::string, bool> SetAndOK(CALNA_Obj* alna, int control, const char* typed)
    {
        std::string shown;
        bool open = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                shown = Fields(d);
                d.SetDlgItemText(control, typed);
                d.ClickDlgButton(IDOK);
                open = !dynamic_cast<CDefineTMA_Dialog&>(d).HasEnded();
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        (alna == A() ? CDefineTMA_Dialog::OperateA : CDefineTMA_Dialog::OperateB)(alna);
        return {shown, open};
    }
    HRESULT Run(CBaseObject* object, int style, const VelkDefineTMA_Run& values)
    {
        return Request(ID_DEFINE_ALNA_TMA, object, "TMA_A", style, values);
    }
};

// One entry on each ALNA class after the manager's start and two updates, with an IDB open and
// connected alike.
TEST_F(DefineTMA_Test, TheEntriesOnBothClasses)
{
    AlnaStation();
    COperationManager::Get()->Update();
    COperationManager::Get()->Update();
    for (const COperationTable* table : {&CALNA_A_Obj::OperTable(), &CALNA_B_Obj::OperTable()})
    {
        int found = 0;
        for (int i = 0; i < table->OwnCount(); ++i)
            if (table->Own(i).nameID == ID_DEFINE_ALNA_TMA)
            {
                ++found;
                EXPECT_EQ(table->Own(i).enabledMask, 18u) << table->ClassName();
            }
        EXPECT_EQ(found, 1) << table->ClassName();
    }
    EXPECT_EQ(EntryOf(A(), ID_DEFINE_ALNA_TMA), "E2");
    EXPECT_EQ(EntryOf(B(), ID_DEFINE_ALNA_TMA), "E2");
}

// The values read are shown (frequencies of ARFCNs 1 to 10 on GSM 900); OK writes them back with the
// gain's leading bytes and the third and fourth limits as read; a changed range goes in as ARFCNs.
TEST_F(DefineTMA_Test, OkWritesWhatIsShownAndKeepsWhatWasRead)
{
    AlnaStation();
    for (CALNA_Obj* alna : {A(), B()})
    {
        const int funcType = alna == A() ? 20 : 21;
        SCOPED_TRACE(funcType);
        const auto [shown, open] = SetAndOK(alna, IDC_ALNA_HIGH_FREQUENCY, "894.0");
        EXPECT_EQ(shown, "0 0 0.000 890.2 892.0 50 500 GSM");
        EXPECT_FALSE(open);
        EXPECT_EQ(Stored(funcType, "RX0004"), (Bytes{0, 20, 0, 1})) << "ARFCNs 1 to 20";
        EXPECT_EQ(Stored(funcType, "RX0003"), (Bytes{7, 9, 0, 0})) << "the leading bytes kept";
        EXPECT_EQ(Stored(funcType, "RX0005"), (Bytes{0, 50, 1, 0xF4, 0, 3, 0, 4})) << "values 3 and 4 kept";
    }
    const auto [shown, open] = SetAndOK(A(), IDC_ALNA_GAIN, "2.5");
    EXPECT_EQ(shown, "0 0 0.000 890.2 894.0 50 500 GSM");
    EXPECT_EQ(Stored(20, "RX0003"), (Bytes{7, 9, 0, 213})) << "2.5 dB in steps of 3/256";
}

// Each field refuses what lies outside its range or is no number, naming the field; nothing written.
TEST_F(DefineTMA_Test, TheRefusals)
{
    AlnaStation();
    const struct
    {
        int control;
        const char* typed;
        const char* text;
    } rows[] = {
        {IDC_ALNA_RX_DELAY, "65536", "Illegal value.\r\nLegal values of RX delay (ns) are 0 to 65535."},
        {IDC_ALNA_RX_DELAY, "1.5", "Illegal value.\r\nLegal values of RX delay (ns) are 0 to 65535."},
        {IDC_ALNA_TX_DELAY, "", "Illegal value.\r\nLegal values of TX delay (ns) are 0 to 65535."},
        {IDC_ALNA_GAIN, "384.001", "Illegal value.\r\nLegal values of Gain (dB) are -384 to 384."},
        {IDC_ALNA_GAIN, "abc", "Illegal value.\r\nLegal values of Gain (dB) are -384 to 384."},
        {IDC_ALNA_LOW_LIMIT, "-1", "Illegal value.\r\nLegal values of Supervision low limit are 0 to 32767."},
        {IDC_ALNA_HIGH_FREQUENCY, "880.0",
         "Illegal value.\r\nThe frequencies are not a range of the unit's band."},
        {IDC_ALNA_LOW_FREQUENCY, "1710.2",
         "Illegal value.\r\nThe frequencies are not a range of the unit's band."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.typed);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1);
        const Bytes before = Stored(20, "RX0004");
        const auto [shown, open] = SetAndOK(A(), row.control, row.typed);
        EXPECT_TRUE(open);
        EXPECT_EQ(texts, std::vector<std::string>{row.text});
        EXPECT_EQ(Stored(20, "RX0004"), before);
        velk::ui::ClearScripts();
    }
}

// Connected, only what the station takes in service is written: the limits change, the range the
// dialog shows stays as the IDB holds it.
TEST_F(DefineTMA_Test, ConnectedOnlyTheLimitsAndTheType)
{
    AlnaStation();
    ASSERT_NO_FATAL_FAILURE(ConnectAndRemakeManagers());
    MakeAlnasBand();
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    ASSERT_FALSE(SetAndOK(A(), IDC_ALNA_HIGH_LIMIT, "700").second);
    EXPECT_TRUE(texts.empty()) << texts.front();
    EXPECT_EQ(Stored(20, "RX0005"), (Bytes{0, 50, 2, 0xBC, 0, 3, 0, 4}));
    EXPECT_EQ(Stored(20, "RX0004"), (Bytes{0, 10, 0, 1}));
    velk::ui::ClearScripts();
}

// The values come back after Save and Open.
TEST_F(DefineTMA_Test, TheValuesAcrossSaveAndOpen)
{
    AlnaStation();
    ASSERT_FALSE(SetAndOK(A(), IDC_ALNA_RX_DELAY, "375").second);
    CString path = (folder / "tma.dbb").string().c_str();
    ASSERT_EQ(app->SaveIDB(path, oms_kolm_bool_true), srOK);
    delete COperationManager::Get();
    manager->DeleteObjects();
    ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
    MakeAlnas();
    EXPECT_EQ(SetAndOK(A(), IDC_ALNA_RX_DELAY, "375").first, "375 0 0.000 890.2 892.0 50 500 GSM");
    velk::ui::ClearScripts();
}

// Run style 0 stores the block without a window, keeping what was read; a block out of range is
// refused, nothing written; run style 1 shows the block's values.
TEST_F(DefineTMA_Test, AutomationInItsRunStyles)
{
    AlnaStation();
    int windows = 0;
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    EXPECT_EQ(Run(A(), 0, {1, 100, 200, 1.5, 890.2, 891.0, 60, 600}), S_OK);
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();
    EXPECT_EQ(Stored(20, "RX0004"), (Bytes{0, 5, 0, 1}));
    EXPECT_EQ(Stored(20, "RX0005"), (Bytes{0, 60, 2, 0x58, 0, 3, 0, 4}));
    EXPECT_EQ(Stored(20, "RX0003"), (Bytes{7, 9, 0, 128}));

    NewErrors();
    Run(A(), 0, {1, 100, 200, 1.5, 890.2, 891.0, 60, 40000});
    EXPECT_NE(NewErrors().find("Supervision high limit"), std::string::npos);
    EXPECT_EQ(Stored(20, "RX0005"), (Bytes{0, 60, 2, 0x58, 0, 3, 0, 4}));

    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = Fields(d);
            d.ClickDlgButton(IDCANCEL);
        });
    Run(A(), 1, {2, 10, 20, -1.25, 890.2, 890.4, 7, 8});
    EXPECT_EQ(shown, "10 20 -1.250 890.2 890.4 7 8 GSM bypass");
}

} // namespace

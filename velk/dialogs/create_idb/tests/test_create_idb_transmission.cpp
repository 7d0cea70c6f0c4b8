// The Qorv equipment list and the transmission interface buttons, as one table: by the first
// cabinet (and a second of type 6 beside types 12 and 15), the Qorv type and the interface.
#include "create_idb_fixture.h"

#include "test_support/golden.h"

namespace
{

using create_idb_test::CreateIdbTest;
using namespace velk::resources;

// Each combination of 9 cabinet sets, 5 Qorv types and 4 transmission types opens its own dialog
// from a fresh record and adds one row to a text. The whole text is compared once at the end, so
// the order of the loops and of the cabinet sets is part of the expected result.
TEST_F(CreateIdbTest, QorvAndTransmissionFollowTheFirstCabinetAndTheRecord)
{
    struct Cabinets
    {
        // A second of -1 means that the station has one cabinet; the loop adds a second one only
        // for values from 0 up.
        int first, second;
    };
    const Cabinets cabinets[] = {{ctBolu, -1},     {ctGoba, -1},     {ctGupa, -1},
                                 {ctHiva, -1},     {ctHodu, -1},     {ctHami, ctGupa},
                                 {ctHeko, ctGupa}, {ctHami, ctHami}, {ctBemi, -1}};
    filter.answer = [](const create_idb_test::FilterCall&) { return 1; };
    // The header is part of the golden text, so a change of wording or of column order here needs
    // the same change in the golden file.
    std::string table = "first second qorv transmission | entries | selected | E1 T1 Internal checked | "
                        "Qorv E1 T1 enabled | qorv transmission written\n";
    for (const Cabinets& c : cabinets)
        for (int qorv = 0; qorv <= 4; ++qorv)
            for (int transmission = 0; transmission <= 3; ++transmission)
            {
                // The record is new for each combination, so nothing a former dialog wrote can
                // leak into the next row.
                ConfigParams config;
                AddCabinet(config, c.first);
                if (c.second >= 0)
                    AddCabinet(config, c.second);
                config.qorvType = qorv;
                config.transmissionType = transmission;
                Open(config,
                     [&](CCreateIDB_Dialog& d)
                     {
                         std::string entries;
                         for (const std::string& e : Entries(d, IDC_QORV_COMBO))
                             entries += (entries.empty() ? "" : ",") + e;
                         CString selected;
                         velk::ui::CComboBox& box = Combo(d, IDC_QORV_COMBO);
                         // Without a selection the index is negative and the text stays empty,
                         // which leaves the column blank instead of reading an entry that is not
                         // there.
                         if (box.GetCurSel() >= 0)
                             box.GetLBText(box.GetCurSel(), selected);
                         auto mark = [](bool on) { return on ? "x" : "-"; };
                         // The first four columns hold what was asked for and the last two what
                         // the dialog's record holds once open. A row whose values differ shows
                         // that opening the dialog changed the record.
                         table += std::to_string(c.first) + " " + std::to_string(c.second) + " " +
                                  std::to_string(qorv) + " " + std::to_string(transmission) + " | " +
                                  entries + " | " + selected.GetString() + " | " +
                                  mark(Checked(d, IDC_TRANSMISSION_E1)) +
                                  mark(Checked(d, IDC_TRANSMISSION_T1)) +
                                  mark(Checked(d, IDC_TRANSMISSION_INTERNAL)) + " | " +
                                  mark(Enabled(d, IDC_QORV_COMBO)) + mark(Enabled(d, IDC_TRANSMISSION_E1)) +
                                  mark(Enabled(d, IDC_TRANSMISSION_T1)) + " | " +
                                  std::to_string(d.Config().qorvType) + " " +
                                  std::to_string(d.Config().transmissionType) + "\n";
                     });
            }
    EXPECT_GOLDEN(table, "create_idb/qorv_transmission.txt");
}

TEST_F(CreateIdbTest, ChoosingQorvOrAnInterfaceWritesIt)
{
    filter.answer = [](const create_idb_test::FilterCall&) { return 1; };
    ConfigParams config;
    AddCabinet(config, ctHami);
    Open(config,
         [&](CCreateIDB_Dialog& d)
         {
             // T1 is clicked first and E1 last, so the second click has to change a value that is
             // known to be titT1.
             d.ClickDlgButton(IDC_TRANSMISSION_T1);
             EXPECT_EQ(d.Config().transmissionType, titT1);
             velk::ui::CComboBox& box = Combo(d, IDC_QORV_COMBO);
             // The search starts before the first entry. If the text were missing, the index would
             // be -1, the selection would be cleared and the check on qeMoqa would fail.
             box.SetCurSel(box.FindStringExact(-1, "Moqa"));
             // As in Win32, setting the selection from code sends no notification, so the message
             // a user's choice would cause is sent by hand; the handler gets the control's id and
             // CBN_SELCHANGE packed in one parameter.
             d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QORV_COMBO, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(box.GetSafeHwnd()));
             EXPECT_EQ(d.Config().qorvType, qeMoqa);
             d.ClickDlgButton(IDC_TRANSMISSION_E1);
             EXPECT_EQ(d.Config().transmissionType, titE1);
         });
}

} // namespace

// What the radio equipment dialog's tests share: a radio-unit station of plain sectors, the dialog run
// on it with a script, and a row's choices for one column.
#pragma once

#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"

#include "general/conv_tables.h"
#include "platform/ui/ui_script.h"

#include <functional>
#include <string>
#include <vector>

namespace radio_equipment_test
{

using namespace velk::resources;
using create_idb_test::CreateIdbTest;
using Dialog = CCreateIDB_RadioEquipmentDialog;

inline int ListId(int row, int column)
{
    return kRadioEquipmentLists[column][row];
}

// The dialog as its rows' first fills leave it, before the first cascade.
class FirstFillDialog : public Dialog
{
public:
    using Dialog::Dialog;

protected:
    BOOL OnInitDialog() override
    {
        velk::ui::CDialog::OnInitDialog();
        InitRows();
        return TRUE;
    }
};

class RadioEquipmentTest : public CreateIdbTest
{
protected:
    // A radio-unit station of one antenna system per sector, `res[s]` REs in sector s, every RE of
    // type 4 with 2 TX and 2 TRX on each of A and B.
    static ConfigParams Station(const std::vector<int>& res, int cabinet = ctLafe)
    {
        ConfigParams config;
        AddCabinet(config, cabinet, 0, 0, rutRUS);
        config.noOfAntennaSectors = static_cast<int>(res.size());
        for (std::size_t s = 0; s < res.size(); ++s)
        {
            AntennaSectorParams& sector = config.antennaSector[s];
            sector.noOfAntennaSystems = 1;
            AntennaSystemParams& system = sector.antennaSystem[0];
            system.antennaSystemID = static_cast<int>(s);
            system.frequency = stGSM900;
            system.maxNoOfRE = res[s];
            system.rxAntennaSharing = rasNo;
            system.rxDiversity = rxd2Way;
            system.cascading = casNo;
            system.ring = rtNo;
            system.crossCable = cctNA;
            system.antennaSystemDevice = asdNo;
            for (int e = 0; e < res[s] && e < MAX_NO_OF_RE; ++e)
            {
                REParams& re = system.re[e];
                re.reType = retTesk12;
                re.noOfTXInRE = 2;
                re.noOfTRXInMCTR[0] = 2;
                re.noOfTRXInMCTR[1] = 2;
                re.mixedMode = mixSingle;
                re.mixedModeInMCTR[0] = mixSingle;
                re.mixedModeInMCTR[1] = mixSingle;
                re.rePort = rpData1;
                re.termRE = treNo;
            }
        }
        return config;
    }
    static AntennaSystemParams& System(ConfigParams& config, int sector)
    {
        return config.antennaSector[sector].antennaSystem[0];
    }
    static REParams& RE(ConfigParams& config, int sector, int re = 0)
    {
        return System(config, sector).re[re];
    }
    // The dialog on the record, the script run in its window; with `closes` the script ends the dialog
    // itself, else it is cancelled after it.
    static INT_PTR Run(ConfigParams& config, const std::function<void(Dialog&)>& script, int expert = 0,
                       bool closes = false)
    {
        Dialog dialog(&config, expert);
        return RunDialog(dialog, script, closes);
    }
    static INT_PTR RunFirstFill(ConfigParams& config, const std::function<void(Dialog&)>& script,
                                int expert = 0)
    {
        FirstFillDialog dialog(&config, expert);
        return RunDialog(dialog, script, false);
    }
    static INT_PTR RunDialog(Dialog& dialog, const std::function<void(Dialog&)>& script, bool closes)
    {
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                script(static_cast<Dialog&>(d));
                if (!closes && d.GetSafeHwnd() != nullptr && d.IsModalLoopRunning())
                    d.ClickDlgButton(IDCANCEL);
            });
        return dialog.DoModal();
    }
    static std::string Text(Dialog& d, int id)
    {
        CString text;
        d.GetDlgItem(id)->GetWindowText(text);
        return text.GetString();
    }
    // What a row's list of a column offers from a changed row, by value.
    static std::vector<int> Choices(Dialog& d, int row, int column, int total = 0)
    {
        Dialog::REConfigParameter& r = d.RowAt(row);
        r.m_nControlId = ListId(row, column);
        r.m_bLocked = false;
        return r.BuildChoices(total, r.m_nSector);
    }
};

} // namespace radio_equipment_test

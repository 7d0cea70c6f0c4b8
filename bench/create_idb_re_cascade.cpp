// One run of the radio equipment dialog's update cascade over six rows, offscreen: what every choice
// in the dialog costs before the technician sees the result (goal: within one frame, 16 ms).
#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"

#include "general/conv_tables.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/ui_script.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{

// Three ring sectors of two REs each, on a station whose first cabinet takes every RE type.
ConfigParams SixRows()
{
    ConfigParams config;
    config.noOfCabinets = 1;
    config.cabinet[0].cabinetType = ctLafe;
    config.cabinet[0].radioUnitTypeID = rutRUS;
    config.noOfAntennaSectors = 3;
    for (int s = 0; s < 3; ++s)
    {
        AntennaSystemParams& system = config.antennaSector[s].antennaSystem[0];
        config.antennaSector[s].noOfAntennaSystems = 1;
        system.frequency = stGSM900;
        system.maxNoOfRE = 2;
        system.rxAntennaSharing = rasNo;
        system.rxDiversity = rxd2Way;
        system.cascading = casNo;
        system.ring = rtYes;
        system.crossCable = cctNA;
        system.antennaSystemDevice = asdNo;
        for (int e = 0; e < 2; ++e)
        {
            REParams& re = system.re[e];
            re.reType = retTesk12;
            re.noOfTXInRE = 2;
            re.noOfTRXInMCTR[0] = 1;
            re.noOfTRXInMCTR[1] = 1;
            re.rePort = e == 0 ? rpData1 : rpData2;
            re.termRE = e == 0 ? treYes : treNo;
        }
    }
    return config;
}

void OneCascadeOverSixRows(benchmark::State& state)
{
    ConfigParams config = SixRows();
    CCreateIDB_RadioEquipmentDialog dialog(&config, 0);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto& shown = static_cast<CCreateIDB_RadioEquipmentDialog&>(d);
            for (auto _ : state)
                shown.OnSelchangeRE();
            d.ClickDlgButton(IDCANCEL);
        });
    dialog.DoModal();
}
BENCHMARK(OneCascadeOverSixRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::ui::InstallUi();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    velk::ui::RemoveUi();
    return 0;
}

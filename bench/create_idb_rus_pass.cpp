// One selection pass of the RUS antenna sector dialog, offscreen, against the configuration database's
// whole content: what every choice in the dialog costs before the technician sees the rows again
// (goal: under 200 ms). Beside it, the same questions to the database made bare, in the same order
// with the same records (each on a fresh copy of the record it was asked about), as one pass of the
// dialog asked them: the dialog's own work (its rows and lists, its record copies and RE checks) may at
// most double that (goal 2x).
//
// Six sectors in the expert method, the most a Joka RUS station takes there; the standard method
// offers it four, and that pass is measured the same way.
#include "bench_ratios.h"

#include "object_model_setup.h"
#include "velk/dialogs/create_idb/create_idb_antenna_sector_rus_dialog.h"
#include "velk/dialogs/create_idb/create_idb_filter.h"

#include "general/conv_tables.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/ui_script.h"
#include "velk/resources/create_idb_resources.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Every question of the dialog passed on to the database and kept, with the record as it was asked
// about, to be asked again bare.
class NotingFilter : public ICreateIDB_Filter
{
public:
    using Question = std::function<void(ICreateIDB_Filter&)>;

    explicit NotingFilter(ICreateIDB_Filter& real) : m_real(real) {}
    std::vector<Question> questions;

    int FilterConfigParams(int method, int param, ConfigParams* config, int index, int* values,
                           int flag) override
    {
        questions.push_back(
            [=, record = *config](ICreateIDB_Filter& f)
            {
                ConfigParams asked = record;
                int out[kValueRoom];
                benchmark::DoNotOptimize(f.FilterConfigParams(method, param, &asked, index, out, flag));
            });
        return m_real.FilterConfigParams(method, param, config, index, values, flag);
    }
    int FilterConfigParams(int method, int param, ConfigParams* config, int index,
                           CArray<SCC_Data, SCC_Data&>& found, int flag) override
    {
        questions.push_back(
            [=, record = *config](ICreateIDB_Filter& f)
            {
                ConfigParams asked = record;
                CArray<SCC_Data, SCC_Data&> out;
                benchmark::DoNotOptimize(f.FilterConfigParams(method, param, &asked, index, out, flag));
            });
        return m_real.FilterConfigParams(method, param, config, index, found, flag);
    }
    int FiltrateStore(int method, ConfigParams& config, int count, int sector, int flag) override
    {
        questions.push_back(
            [=, record = config](ICreateIDB_Filter& f)
            {
                ConfigParams asked = record;
                benchmark::DoNotOptimize(f.FiltrateStore(method, asked, count, sector, flag));
            });
        return m_real.FiltrateStore(method, config, count, sector, flag);
    }
    int FiltrateRestore(int param, int* values, int capacity, int sector, int slot) override
    {
        questions.push_back(
            [=](ICreateIDB_Filter& f)
            {
                std::vector<int> out(static_cast<std::size_t>(capacity));
                benchmark::DoNotOptimize(f.FiltrateRestore(param, out.data(), capacity, sector, slot));
            });
        return m_real.FiltrateRestore(param, values, capacity, sector, slot);
    }
    int FiltrateRestore(int param, char** texts, int capacity, int sector, int slot) override
    {
        questions.push_back(
            [=](ICreateIDB_Filter& f)
            {
                std::vector<char*> out(static_cast<std::size_t>(capacity));
                benchmark::DoNotOptimize(f.FiltrateRestore(param, out.data(), capacity, sector, slot));
            });
        return m_real.FiltrateRestore(param, texts, capacity, sector, slot);
    }
    bool FilterUpdateBasicConfig(ConfigParams& config) override
    {
        questions.push_back(
            [record = config](ICreateIDB_Filter& f)
            {
                ConfigParams asked = record;
                benchmark::DoNotOptimize(f.FilterUpdateBasicConfig(asked));
            });
        return m_real.FilterUpdateBasicConfig(config);
    }
    ServiceResult GetBlockComment(int table, int code, CString& text) override
    {
        return m_real.GetBlockComment(table, code, text);
    }
    ServiceResult GetSCC_Comment(const ConfigParams& config, CString& text) override
    {
        return m_real.GetSCC_Comment(config, text);
    }

private:
    ICreateIDB_Filter& m_real;
};

// A Joka RUS cabinet as the cabinet dialog leaves it.
ConfigParams JokaRus()
{
    ConfigParams config;
    config.noOfCabinets = 1;
    CabinetParams& cabinet = config.cabinet[0];
    cabinet.cabinetType = ctJokaRUS;
    cabinet.powerSystem = pst100_250VACOptionalBackup0_1BFU_37;
    cabinet.climateSystem = clsStandard_16;
    cabinet.radioUnitTypeID = rutRUS;
    return config;
}

struct Setup
{
    velk_bench::ObjectModel model{"bench_create_idb_rus_pass"};
    CIDB_ConfigFilter real{model.manager->GetIDB_Obj()};
};

Setup& Bench()
{
    static Setup setup;
    return setup;
}

// The dialog of the method open on a Joka RUS station with `sectors` chosen; `inside` runs in it.
void WithSectors(int method, int sectors,
                 const std::function<void(CCreateIDB_AntennaSectorRUS_Dialog&)>& inside)
{
    ConfigParams config = JokaRus();
    CCreateIDB_AntennaSectorRUS_Dialog dialog(Bench().model.manager->GetIDB_Obj(), &config, method);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto& count =
                *static_cast<velk::ui::CComboBox*>(d.GetDlgItem(velk::resources::IDC_RUS_NUMBER_OF_SECTORS));
            count.SetCurSel(count.FindStringExact(-1, std::to_string(sectors).c_str()));
            auto& shown = static_cast<CCreateIDB_AntennaSectorRUS_Dialog&>(d);
            shown.OnSelchangeParameter();
            if (config.noOfAntennaSectors != sectors)
                std::fprintf(stderr, "method %d: %d sectors not offered\n", method, sectors);
            for (int k = 0; k < config.noOfAntennaSectors; ++k)
                if (config.antennaSector[k].antennaSystem[0].rbbTX == 0)
                    std::fprintf(stderr, "method %d: sector %d has no RBB\n", method, k);
            inside(shown);
            d.ClickDlgButton(IDCANCEL);
        });
    dialog.DoModal();
}

void Pass(benchmark::State& state, int method, int sectors)
{
    const auto before = Bench().model.ErrorBytes();
    WithSectors(method, sectors,
                [&](CCreateIDB_AntennaSectorRUS_Dialog& d)
                {
                    for (auto _ : state)
                        d.OnSelchangeParameter();
                });
    if (Bench().model.ErrorBytes() != before)
        state.SkipWithError("the pass raised errors");
}

// The questions of one pass, noted in a dialog of their own, asked bare.
void BareQuestions(benchmark::State& state, int method, int sectors)
{
    NotingFilter noting(Bench().real);
    ICreateIDB_Filter* const previous = SetCreateIDB_Filter(&noting);
    WithSectors(method, sectors,
                [&](CCreateIDB_AntennaSectorRUS_Dialog& d)
                {
                    // Every pass on the same choices asks the same: two in a row tell so.
                    noting.questions.clear();
                    d.OnSelchangeParameter();
                    const std::size_t first = noting.questions.size();
                    noting.questions.clear();
                    d.OnSelchangeParameter();
                    if (noting.questions.size() != first)
                        std::fprintf(stderr, "method %d: the passes asked %zu and %zu questions\n", method,
                                     first, noting.questions.size());
                });
    SetCreateIDB_Filter(previous);
    const std::vector<NotingFilter::Question> questions = std::move(noting.questions);
    for (auto _ : state)
        for (const NotingFilter::Question& ask : questions)
            ask(Bench().real);
    state.counters["questions"] = static_cast<double>(questions.size());
}

void BM_ExpertPassSixSectors(benchmark::State& state)
{
    Pass(state, 1, 6);
}
void BM_ExpertBareSixSectors(benchmark::State& state)
{
    BareQuestions(state, 1, 6);
}
void BM_StandardPassFourSectors(benchmark::State& state)
{
    Pass(state, 0, 4);
}
void BM_StandardBareFourSectors(benchmark::State& state)
{
    BareQuestions(state, 0, 4);
}
BENCHMARK(BM_ExpertPassSixSectors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertBareSixSectors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandardPassFourSectors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandardBareFourSectors)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::ui::InstallUi();
    const int result =
        velk_bench::RunWithRatios(argc, argv,
                                  {{"BM_ExpertPassSixSectors", "BM_ExpertBareSixSectors", 2.0},
                                   {"BM_StandardPassFourSectors", "BM_StandardBareFourSectors", 2.0}});
    velk::ui::RemoveUi();
    return result;
}

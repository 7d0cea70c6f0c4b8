// Painting 200 rows of four columns of long texts through the configuration list's owner drawing (each
// text fitted to its column with "..."), beside drawing the same texts unfitted into the same places
// in the same run. Goal: within 3 times the unfitted drawing and under 16 ms a paint. A repaint fits only
// what it did not fit before; the first paint of new widths is measured apart.
#include "velk/shell/common/config_list_ctrl.h"

#include "bench_ratios.h"
#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <string>

namespace
{

constexpr int kRows = 200;
constexpr int kColumns = 4;
constexpr UINT kHostId = 9901;
constexpr UINT kListId = 9902;

const velk::ui::DialogControl kHostControls[] = {
    {kListId, velk::ui::ControlKind::kListView, "",
     WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED |
         LVS_NOSORTHEADER,
     0, 0, 300, 200},
};
const velk::ui::DialogTemplate kHost = {kHostId, "Cabinets", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION,
                                        300,     200,        kHostControls};

class CHost : public velk::ui::CDialog
{
public:
    CHost() : CDialog(kHostId) { m_template = &kHost; }
    CConfigListCtrl list;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        list.SubclassDlgItem(kListId, this);
        return TRUE;
    }
};

std::string LongText(int row, int column)
{
    return "Cabinet " + std::to_string(row) + " column " + std::to_string(column) +
           " with a description much wider than its column can show";
}

CHost& Host()
{
    static CHost* host = []
    {
        auto* made = new CHost;
        made->Create();
        for (int c = 0; c < kColumns; ++c)
            made->list.InsertColumn(c, ("Column " + std::to_string(c)).c_str(), LVCFMT_LEFT, 90);
        for (int r = 0; r < kRows; ++r)
        {
            const int row = made->list.InsertItem(r, LongText(r, 0).c_str());
            for (int c = 1; c < kColumns; ++c)
                made->list.SetItemText(row, c, LongText(r, c).c_str());
        }
        made->list.SetCurSel(3);
        return made;
    }();
    return *host;
}

// Paints every row with `draw`; `prepare` changes the list before each paint, outside the timed region.
template <class Draw, class Prepare = void (*)(CHost&)>
void PaintRows(
    benchmark::State& state, Draw draw, Prepare prepare = [](CHost&) {})
{
    CHost& host = Host();
    velk::ui::CRect last;
    host.list.GetItemRect(kRows - 1, &last, LVIR_BOUNDS);
    QImage canvas(400, last.bottom + 1, QImage::Format_RGB32);
    for (auto _ : state)
    {
        state.PauseTiming();
        prepare(host);
        state.ResumeTiming();
        QPainter painter(&canvas);
        velk::ui::CDC dc;
        dc.AttachPainter(&painter, host.list.GetWidget()->font(), &canvas);
        for (int row = 0; row < kRows; ++row)
            draw(host, dc, row);
        dc.DetachPainter();
    }
}

// One row through the list's owner drawing.
void DrawListRow(CHost& host, velk::ui::CDC& dc, int row)
{
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.itemID = static_cast<UINT>(row);
    item.itemAction = ODA_DRAWENTIRE;
    item.hDC = dc.GetSafeHdc();
    host.list.GetItemRect(row, &item.rcItem, LVIR_BOUNDS);
    host.list.DrawItem(&item);
}

void BM_FittedRows(benchmark::State& state)
{
    PaintRows(state, DrawListRow);
}
BENCHMARK(BM_FittedRows)->Unit(benchmark::kMillisecond);

// The first paint of texts the list has not fitted before: every column a width of its own at each
// paint, so that no text is fitted from an earlier one.
void BM_FittedRowsFirstPaint(benchmark::State& state)
{
    int paint = 0;
    PaintRows(state, DrawListRow,
              [&paint](CHost& host)
              {
                  ++paint;
                  for (int c = 0; c < kColumns; ++c)
                      host.list.SetColumnWidth(c, 60 + paint % 40);
              });
    for (int c = 0; c < kColumns; ++c)
        Host().list.SetColumnWidth(c, 90);
}
BENCHMARK(BM_FittedRowsFirstPaint)->Unit(benchmark::kMillisecond);

// The same texts into the same places, cut by nothing.
void BM_UnfittedRows(benchmark::State& state)
{
    PaintRows(state,
              [](CHost& host, velk::ui::CDC& dc, int row)
              {
                  velk::ui::CRect place;
                  host.list.GetItemRect(row, &place, LVIR_LABEL);
                  for (int c = 0; c < kColumns; ++c)
                  {
                      velk::ui::CRect text = place;
                      text.right = text.left + host.list.GetColumnWidth(c);
                      dc.DrawText(host.list.GetItemText(row, c), &text,
                                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_NOCLIP);
                      place.left = text.right;
                  }
              });
}
BENCHMARK(BM_UnfittedRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return velk_bench::RunWithRatios(argc, argv, {{"BM_FittedRows", "BM_UnfittedRows", 3.0}});
}

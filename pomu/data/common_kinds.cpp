// The common hardware kind table: 24 rows without a position for each of 91 unit names that can stand
// anywhere (antennas, feeders, tower-mounted amplifiers, external units, the cables between them).
// A basic-hardware callback declares them after its cabinet's own rows, so that an RU takes a row of
// its cabinet first and one of these only when its cabinet declared none.
#include "pomu/data/config_content.h"
#include "pomu/data/content_text.h"

#include "pomu/engine/station_model.h"

namespace pomu
{

namespace
{

struct CommonKindRow
{
    ContentText unit;
    ContentText instance;
    int bank;
    ContentText cabinet;
    ContentText rack;
    ContentText shelf;
    ContentText slot;
};

constexpr CommonKindRow kCommonKinds[] = {
#include "common_hardware_kinds.inc"
};

} // namespace

void run_common_kind_table()
{
    for (const CommonKindRow& row : kCommonKinds)
        add_hardware_row(row.unit, row.instance, row.bank, row.cabinet, row.rack, row.shelf, row.slot);
}

} // namespace pomu

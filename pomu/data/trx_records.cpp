// The TRX part of the attribute table: one record of rows per TRX configuration, run after the head
// of the table. The rows are data (trx_records.tsv, written by make_trx_records.py, then the
// first-generation records of trx_first_generation.tsv), one setter call a row, in file order.
#include "pomu/data/config_content.h"

#include "pomu/engine/config_registry.h"

#include <charconv>
#include <cstring>

namespace pomu
{

namespace
{

constexpr CallRow kTrxRecordRows[] = {
#include "trx_records.inc"
#include "trx_first_generation.inc"
};

// A record's rows find the entry in the list of the name's first letter (lookup mode 1).
void SetDescription(const char* name, const char* text)
{
    set_entry_text(1, name, text);
}

void AllowCabinet(const char* name, const char* cabinet)
{
    set_allowed_cabinet(1, name, cabinet);
}

// The minimum-units row holds its three numbers as one text: FUs, CUs and DUs, each after one blank
// but the first. A text of another form sets nothing.
void SetEntryNumbers(const char* name, const char* text)
{
    int numbers[3] = {0, 0, 0};
    const char* at = text;
    const char* const end = text + std::strlen(text);
    for (int i = 0; i < 3; ++i)
    {
        if (i > 0 && (at == end || *at++ != ' '))
            return;
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc() || next == at)
            return;
        at = next;
    }
    if (at == end)
        set_entry_numbers(name, numbers[0], numbers[1], numbers[2]);
}

const CallOperation kTrxOperations[] = {
    {"set_entry_text", SetDescription},
    {"set_entry_tma", set_entry_tma},
    {"set_allowed_trx_text", set_allowed_trx_text},
    {"set_min_cdu_text", set_min_cdu_text},
    {"set_entry_numbers", SetEntryNumbers},
    {"set_entry_position_text", set_entry_position_text},
    {"set_entry_rbb_text", set_entry_rbb_text},
    {"set_entry_rbb_name", set_entry_rbb_name},
    {"set_entry_ce_text", set_entry_ce_text},
    {"set_entry_yes_flag", set_entry_yes_flag},
    {"set_entry_yes_flag2", set_entry_yes_flag2},
    {"set_allowed_cabinet", AllowCabinet},
};

} // namespace

std::span<const CallRow> trx_record_rows()
{
    return kTrxRecordRows;
}

void set_trx_attribute_records()
{
    run_call_rows(kTrxRecordRows, kTrxOperations);
}

} // namespace pomu

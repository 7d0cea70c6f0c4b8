// The RU type definitions: what completes an RU instance right after the add_ru that made it (its
// FuncType, name text and RU type, its passive parameters and TX delays, a cable's product number).
// The 796 definitions are rows of data (data/ru_types.tsv, one engine call a row) run by one
// interpreter; a builder names the definition of each RU it adds by its key ("CDU.07": the RU name, "."
// and its number among that name's definitions) and runs it by the id the key resolves to.
#pragma once

#include "pomu/data/content_text.h"

#include <span>

namespace pomu
{

// The arguments a builder passes through to a definition. A basic-hardware callback passes no
// configuration name, 0 for the numbers and -1 for the raw antenna kind.
struct RuTypeArguments
{
    const char* config_name = nullptr; // the builder's own module name: cables look their number up by it
    int cabinet_number = 0;
    int position = 0;
    int cable_length_code = 0;
    int row_match_value = 0;
    int row_match_flag = 0;
    int as_raw_kind = -1;
};

// One row of a definition: the operation and its literal arguments (see data/make_ru_types.py).
struct RuTypeCall
{
    ContentText key;
    ContentText operation;
    ContentText a;
    ContentText b;
    ContentText c;
};

int ru_type_count();
// The id of the definition with that key; -1 for a key that names none.
int ru_type_id(const char* key);
const char* ru_type_key(int id); // "" for an id that names none
std::span<const RuTypeCall> ru_type_calls(int id);

// Runs definition `id` for the RU instance a builder has just added; an id that names no definition
// does nothing.
void run_ru_type(int id, const char* ru_name, const char* instance_text, const RuTypeArguments& arguments);

} // namespace pomu

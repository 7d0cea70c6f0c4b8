// The interpreter of the RU type definitions. The rows of one definition stand together in the data;
// the index of each definition's rows and the operation of every row are worked out once, so a
// build only walks the rows of the definitions it runs.
#include "pomu/data/ru_types.h"

#include "pomu/engine/unit_records.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pomu
{

namespace
{

constexpr RuTypeCall kRuTypeRows[] = {
#include "ru_types.inc"
};

enum class Operation
{
    TypeData,
    PassiveParameter,
    PassiveValue,
    Cable,
    Nop,
};

// Compares the text, not the pointer, in a linear search. That cost falls once on each row, while
// the index is built, and not on every run.
Operation OperationOf(const char* word)
{
    static const struct
    {
        const char* word;
        Operation operation;
    } kOperations[] = {{"set_ru_type_data", Operation::TypeData},
                       {"add_passive_parameter", Operation::PassiveParameter},
                       {"add_passive_value", Operation::PassiveValue},
                       {"add_cable", Operation::Cable},
                       {"ru_type_nop", Operation::Nop}};
    for (const auto& entry : kOperations)
        if (std::strcmp(word, entry.word) == 0)
            return entry.operation;
    return Operation::Nop; // the embedder admits no other word
}

// All three members are filled together and refer to the same static rows: a definition's id is
// its place in `definitions`, while `operations` follows the row numbers of the whole table.
struct Index
{
    std::vector<std::span<const RuTypeCall>> definitions;
    std::vector<Operation> operations; // by row
    // The keys are views into the static text pool, so they need no copies and stay valid as long
    // as the index.
    std::unordered_map<std::string_view, int> ids;
};

const Index& Definitions()
{
    // Built on the first call and unchanged afterwards. The language makes this initialisation
    // safe when several threads arrive at once.
    static const Index index = []
    {
        Index built;
        const std::span<const RuTypeCall> rows(kRuTypeRows);
        built.operations.reserve(rows.size());
        std::size_t first = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            built.operations.push_back(OperationOf(rows[i].operation));
            // A definition ends where the next row's key differs or the table ends. With keys A,
            // A, B the run closes at i = 1 (rows 0 to 1, id 0) and again at i = 2 (row 2, id 1).
            const bool last = i + 1 == rows.size() || std::strcmp(rows[i + 1].key, rows[i].key) != 0;
            if (!last)
                continue;
            // This must come before the push_back, since the current size is the id the new
            // definition is about to get. emplace keeps an existing entry, so a key that returned
            // in a later run would still resolve to its first one.
            built.ids.emplace(rows[i].key, static_cast<int>(built.definitions.size()));
            built.definitions.push_back(rows.subspan(first, i + 1 - first));
            first = i + 1;
        }
        return built;
    }();
    return index;
}

} // namespace

int ru_type_count()
{
    return static_cast<int>(Definitions().definitions.size());
}

int ru_type_id(const char* key)
{
    // A string_view cannot be made from a null pointer, so null is answered before the lookup.
    if (!key)
        return -1;
    const Index& index = Definitions();
    const auto found = index.ids.find(key);
    return found == index.ids.end() ? -1 : found->second;
}

const char* ru_type_key(int id)
{
    // Row 0 exists for every valid id, because a run is stored with at least one row.
    return id >= 0 && id < ru_type_count() ? Definitions().definitions[static_cast<std::size_t>(id)][0].key
                                           : "";
}

std::span<const RuTypeCall> ru_type_calls(int id)
{
    if (id < 0 || id >= ru_type_count())
        return {};
    return Definitions().definitions[static_cast<std::size_t>(id)];
}

void run_ru_type(int id, const char* ru_name, const char* instance_text, const RuTypeArguments& arguments)
{
    const Index& index = Definitions();
    const std::span<const RuTypeCall> calls = ru_type_calls(id);
    // Covers an invalid id, whose empty span has no pointer into the table for the subtraction
    // below.
    if (calls.empty())
        return;
    // Turns the span back into a table row number: for a definition in rows 5 to 7, first is 5 and
    // i = 2 reads operations[7].
    const std::size_t first = static_cast<std::size_t>(calls.data() - kRuTypeRows);
    for (std::size_t i = 0; i < calls.size(); ++i)
    {
        const RuTypeCall& call = calls[i];
        switch (index.operations[first + i])
        {
        case Operation::TypeData:
            set_ru_type_data(ru_name, instance_text, call.a, call.b, call.c);
            break;
        case Operation::PassiveParameter:
            add_passive_parameter(ru_name, instance_text, call.a, call.b, call.c, arguments.position);
            break;
        case Operation::PassiveValue:
            add_passive_value(ru_name, instance_text, call.a, call.b);
            break;
        case Operation::Cable:
            add_cable(ru_name, instance_text, arguments.config_name, arguments.cabinet_number,
                      arguments.position, arguments.cable_length_code, call.a);
            break;
        case Operation::Nop:
            ru_type_nop(ru_name, instance_text, arguments.config_name, arguments.cabinet_number,
                        arguments.position, arguments.cable_length_code);
            break;
        }
    }
}

} // namespace pomu

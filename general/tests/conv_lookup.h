// Lookups of a conversion table written as rows of (table, operation, argument, expected answer), so
// that a test reads like the table of cases it checks.
#pragma once

#include "general/conv_table.h"

#include <gtest/gtest.h>

#include <string>

namespace conv_test
{

enum class Op
{
    GetSize, // argument: the GetSizeType value
    IndexToID,
    IndexToText,
    ID_ToIndex,
    TextToIndex,
    TextToID,
    GI_TextToID,
    ID_ToText, // with the case's cabinet type
    ID_ToText2,
    ID_ToGI_Text,
    ID_ToGI_Text2,
};

// An id or index, or a text.
struct Arg
{
    Arg(int value) : id(value) {}
    Arg(const char* value) : text(value) {}
    int id = 0;
    const char* text = nullptr;
};

struct LookupCase
{
    const char* table; // a name that the test's table resolver knows
    Op op;
    Arg arg;
    const char* expected; // numbers as decimal text
    int cabinet = -2;
};

inline const char* OpName(Op op)
{
    static const char* const names[] = {"GetSize",     "IndexToID",    "IndexToText",  "ID_ToIndex",
                                        "TextToIndex", "TextToID",     "GI_TextToID",  "ID_ToText",
                                        "ID_ToText2",  "ID_ToGI_Text", "ID_ToGI_Text2"};
    return names[static_cast<int>(op)];
}

inline std::string Run(CConversionTable& t, const LookupCase& c)
{
    const CString text = c.arg.text ? c.arg.text : "";
    switch (c.op)
    {
    case Op::GetSize:
        return std::to_string(t.GetSize(static_cast<GetSizeType>(c.arg.id)));
    case Op::IndexToID:
        return std::to_string(t.IndexToID(c.arg.id));
    case Op::IndexToText:
        return t.IndexToText(c.arg.id).str();
    case Op::ID_ToIndex:
        return std::to_string(t.ID_ToIndex(c.arg.id));
    case Op::TextToIndex:
        return std::to_string(t.TextToIndex(text));
    case Op::TextToID:
        return std::to_string(t.TextToID(text));
    case Op::GI_TextToID:
        return std::to_string(t.GI_TextToID(text));
    case Op::ID_ToText:
        return t.ID_ToText(c.arg.id, static_cast<CabinetType>(c.cabinet)).str();
    case Op::ID_ToText2:
        return t.ID_ToText2(c.arg.id).str();
    case Op::ID_ToGI_Text:
        return t.ID_ToGI_Text(c.arg.id).str();
    case Op::ID_ToGI_Text2:
        return t.ID_ToGI_Text2(c.arg.id).str();
    }
    return "?";
}

// Runs every row on the table that `resolve` gives for its name.
template <size_t N, class Resolver> void ExpectCases(const LookupCase (&cases)[N], Resolver resolve)
{
    for (const LookupCase& c : cases)
    {
        const std::string arg = c.arg.text ? std::string("\"") + c.arg.text + "\"" : std::to_string(c.arg.id);
        const std::string cabinet = c.op == Op::ID_ToText ? ", cabinet " + std::to_string(c.cabinet) : "";
        EXPECT_EQ(Run(resolve(c.table), c), c.expected)
            << c.table << "." << OpName(c.op) << "(" << arg << cabinet << ")";
    }
}

} // namespace conv_test

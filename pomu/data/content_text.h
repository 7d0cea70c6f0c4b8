// The texts of the content's generated tables. pomu_embed_rows puts every text of every table once
// into one pool and writes each text column of a row as the text's offset there: the rows are plain
// numbers, which the loader need not relocate, so the tables stay in shared read-only pages that are
// read only when a table is used.
#pragma once

#include <cstdint>

namespace pomu
{

// The pool: the texts one after another, each ending in a zero byte (data/content_texts.cpp).
extern const char kContentTexts[];

// A text column of a generated row: it reads as the text's const char*, which stays valid for the
// program's life.
struct ContentText
{
    // A row's initialiser gives its text columns as bare offsets.
    constexpr ContentText() = default;
    constexpr ContentText(std::uint32_t at) : offset(at) {}

    std::uint32_t offset = 0;

    operator const char*() const { return kContentTexts + offset; }
};

} // namespace pomu

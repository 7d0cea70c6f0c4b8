// The first row of every key of a table whose rows are kept elsewhere: an open-addressed table of row
// numbers, each key read back from its row when it is compared or moved, so that no key is copied and
// no node is made per row. A lookup answers the earliest row that was added with an equal key; rows
// are added in rising order (as a scan of the rows in order would find them), so a key added again
// keeps its first row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace velk
{

template <class Key, class Hash = std::hash<Key>> class FirstRowIndex
{
public:
    // Files `row` under `key` unless an earlier row has it. `keyOf(row)` gives the key of any row
    // added before.
    template <class KeyOf> void Add(int row, const Key& key, const KeyOf& keyOf)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            Grow(keyOf);
        std::uint32_t& slot = m_slots[PlaceOf(key, keyOf)];
        if (slot != 0)
            return;
        slot = static_cast<std::uint32_t>(row) + 1;
        ++m_count;
    }

    // The first row of `key`, -1 when no row has it.
    template <class KeyOf> int Find(const Key& key, const KeyOf& keyOf) const
    {
        return m_slots.empty() ? -1 : static_cast<int>(m_slots[PlaceOf(key, keyOf)]) - 1;
    }

    void Clear()
    {
        std::vector<std::uint32_t>().swap(m_slots);
        m_count = 0;
    }

private:
    // The place of `key`: the slot that holds its row, else the empty one where it would go.
    template <class KeyOf> std::size_t PlaceOf(const Key& key, const KeyOf& keyOf) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = Hash{}(key)&mask;
        while (m_slots[at] != 0 && !(keyOf(static_cast<int>(m_slots[at]) - 1) == key))
            at = (at + 1) & mask;
        return at;
    }

    template <class KeyOf> void Grow(const KeyOf& keyOf)
    {
        std::vector<std::uint32_t> old(m_slots.empty() ? 16 : m_slots.size() * 2, 0);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const std::uint32_t row : old)
            if (row != 0)
            {
                std::size_t at = Hash{}(keyOf(static_cast<int>(row) - 1)) & mask;
                while (m_slots[at] != 0)
                    at = (at + 1) & mask;
                m_slots[at] = row;
            }
    }

    std::vector<std::uint32_t> m_slots; // a row plus one, 0 for an empty slot; a power of two long
    std::size_t m_count = 0;
};

} // namespace velk

// CReadHold: while one lives, the IDB in memory is only read, so CApp's GetStructRev, GetCabinetType,
// GetInitContRev, GetDependencyWay, GetDependentMainRU and GetSectorConfigs, and the IDB object's IsRX4way
// and the main cabinet's GetCurrentCabinetType, answer each question from its first answer. A list writer
// asks them for every unit and every cable, a cable's connection list within the one call; the answers go
// with the last hold, the room they took stays for the next.
#pragma once

#include "general/config_params.h"
#include "general/general.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class CReadHold
{
public:
    CReadHold();
    ~CReadHold();
    CReadHold(const CReadHold&) = delete;
    CReadHold& operator=(const CReadHold&) = delete;

    // Lists of units kept by key, in the order of their keys, with all their units in one array: once
    // the arrays have grown, keeping a list allocates nothing. A hold inside one call keeps a handful;
    // a list writer's some hundreds.
    template <class Key> class UnitLists
    {
    public:
        struct List
        {
            Key key;
            ServiceResult result;
            size_t from;
            size_t count;
        };
        // The list kept for key; null when none is.
        const List* Find(const Key& key) const
        {
            const auto at = LowerBound(key);
            return at != m_lists.end() && at->key == key ? &*at : nullptr;
        }
        // Appends the units of a kept list to units.
        void AppendTo(const List& list, CArray<FuncId, FuncId>& units) const
        {
            const auto first = m_units.begin() + std::ptrdiff_t(list.from);
            units.vector().insert(units.vector().end(), first, first + std::ptrdiff_t(list.count));
        }
        // Keeps count units from units under key, unless a list is kept for it already.
        void Keep(const Key& key, ServiceResult result, const FuncId* units, size_t count)
        {
            const auto at = LowerBound(key);
            if (at != m_lists.end() && at->key == key)
                return;
            m_lists.insert(at, List{key, result, m_units.size(), count});
            m_units.insert(m_units.end(), units, units + count);
        }

        // Drops every list; the room stays unless a large hold grew it.
        void Clear()
        {
            m_lists.clear();
            m_units.clear();
            if (m_units.capacity() > kRoomKept)
            {
                std::vector<List>().swap(m_lists);
                std::vector<FuncId>().swap(m_units);
            }
        }

    private:
        static constexpr size_t kRoomKept = 4096;
        typename std::vector<List>::const_iterator LowerBound(const Key& key) const
        {
            return std::lower_bound(m_lists.begin(), m_lists.end(), key,
                                    [](const List& list, const Key& k) { return list.key < k; });
        }
        std::vector<List> m_lists;
        std::vector<FuncId> m_units;
    };

    static constexpr int kSectorGridEntries = MAX_NO_OF_ANTENNA_SECTORS * MAX_NO_OF_ANTENNA_SYSTEMS;

    // The answers kept; null while no hold lives. An answer read with an error pending is not kept,
    // so the next question reads, and reports, again.
    struct Answers
    {
        // By cabinet, in the order asked.
        std::vector<std::pair<BYTE, CabinetType>> cabinetTypes;
        UnitLists<std::tuple<int, unsigned int, BYTE>> ways;
        UnitLists<std::pair<int, unsigned int>> dependentMains;
        std::optional<bool> rx4way;
        std::optional<StructRev> structRev;
        std::optional<std::array<std::array<int, MAX_NO_OF_ANTENNA_SYSTEMS>, MAX_NO_OF_ANTENNA_SECTORS>>
            sectorConfigs;
        // The text GetInitContRev read into an empty text, with its result.
        std::optional<std::pair<ServiceResult, CString>> initContRev;
        // The IDB object's current type of the main cabinet.
        std::optional<CabinetType> mainCabinetType;

        // The cabinet type kept for cabinet; null when none is.
        const CabinetType* CabinetTypeOf(BYTE cabinet) const
        {
            for (const auto& [number, type] : cabinetTypes)
                if (number == cabinet)
                    return &type;
            return nullptr;
        }
        void Clear()
        {
            cabinetTypes.clear();
            ways.Clear();
            dependentMains.Clear();
            rx4way.reset();
            structRev.reset();
            sectorConfigs.reset();
            initContRev.reset();
            mainCabinetType.reset();
        }
    };
    static Answers* Held();
};

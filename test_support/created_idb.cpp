#include "test_support/created_idb.h"

#include "pomu/data/basic_config_lists.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/pomu.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace velk_test
{
namespace
{

// The lists in load order: their cabinet, extension and number of configurations.
struct ListSizes : pomu::BasicConfigListVisitor
{
    struct Size
    {
        std::string cabinet;
        bool extended = false;
        int configurations = 0;
    };
    std::vector<Size> lists;
    void List(const pomu::BasicConfigListHead& head) override
    {
        lists.push_back({head.cabinet, !head.extension.empty(), 0});
    }
    void Configuration(const pomu::BasicConfigRow&) override { ++lists.back().configurations; }

    // The engine holds the configurations newest first: a list's first is the place after all the
    // configurations of the lists before it, counted from the end.
    int PlaceOf(std::size_t list, int index) const
    {
        int total = 0, before = 0;
        for (std::size_t i = 0; i < lists.size(); ++i)
        {
            total += lists[i].configurations;
            if (i < list)
                before += lists[i].configurations;
        }
        return total - 1 - before - index;
    }
};

bool ReadLists(ListSizes& sizes)
{
    return pomu::walk_basic_config_lists(pomu::basic_config_list_text(), sizes);
}

} // namespace

int FirstConfigurationOfList(int list)
{
    ListSizes sizes;
    if (!ReadLists(sizes) || list < 1 || list > static_cast<int>(sizes.lists.size()))
        return -1;
    return sizes.PlaceOf(std::size_t(list - 1), 0);
}

int BuildCreatedIdb(int place, const std::filesystem::path& path, int powerSystem)
{
    using F = ConfigDefineCodes;
    ConfigDefineCodes request = pomu::basic_config_at(place).Expand();
    pomu::take_selection(request, request.values[F::transmission]);
    if (powerSystem != -1)
        for (int k = 0; k < request.values[F::cabinets]; ++k)
            if (request.values[F::cabinet_type + k] == request.values[F::cabinet_type])
                request.values[F::power_system + k] = powerSystem;
    request.values[F::qorv_equipment] = 0;
    int band[12], keep[12];
    std::fill(std::begin(band), std::end(band), 16); // every name as it stands
    std::fill(std::begin(keep), std::end(keep), 1);
    return pomu_build_idb(&request, band, keep, path.c_str(), pomu::kStructRevCurrent);
}

CreatedIdb BuildListIdb(const std::string& cabinet, int index, const std::filesystem::path& file,
                        int powerSystem)
{
    ListSizes sizes;
    if (!ReadLists(sizes))
        return {false, "the configuration lists cannot be read"};
    int place = -1;
    for (std::size_t i = 0; i < sizes.lists.size(); ++i)
    {
        const ListSizes::Size& list = sizes.lists[i];
        if (list.cabinet != cabinet || list.extended)
            continue;
        if (index < 0 || index >= list.configurations)
            return {false, "the list of " + cabinet + " has " + std::to_string(list.configurations) +
                               " configurations"};
        place = sizes.PlaceOf(i, index);
        break;
    }
    if (place < 0)
        return {false, "no list of " + cabinet};
    pomu_init(nullptr);
    const int result = BuildCreatedIdb(place, file, powerSystem);
    pomu_exit();
    if (result != kPomuDone)
        return {false, "pomu_build_idb answered " + std::to_string(result)};
    return {true, ""};
}

} // namespace velk_test

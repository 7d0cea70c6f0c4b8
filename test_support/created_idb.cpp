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
};

} // namespace

CreatedIdb BuildListIdb(const std::string& cabinet, int index, const std::filesystem::path& file)
{
    ListSizes sizes;
    if (!pomu::walk_basic_config_lists(pomu::basic_config_list_text(), sizes))
        return {false, "the configuration lists cannot be read"};
    int total = 0;
    for (const ListSizes::Size& list : sizes.lists)
        total += list.configurations;
    // The engine holds the configurations newest first: a list's first is the place after all the
    // configurations of the lists before it, counted from the end.
    int before = 0;
    int place = -1;
    for (const ListSizes::Size& list : sizes.lists)
    {
        if (list.cabinet == cabinet && !list.extended)
        {
            if (index < 0 || index >= list.configurations)
                return {false, "the list of " + cabinet + " has " + std::to_string(list.configurations) +
                                   " configurations"};
            place = total - 1 - before - index;
            break;
        }
        before += list.configurations;
    }
    if (place < 0)
        return {false, "no list of " + cabinet};

    pomu_init(nullptr);
    ConfigDefineCodes request = pomu::basic_config_at(place).Expand();
    pomu::take_selection(request, request.values[ConfigDefineCodes::transmission]);
    request.values[ConfigDefineCodes::qorv_equipment] = 0;
    int band[12], keepT[12];
    std::fill(std::begin(band), std::end(band), 16); // every name as it stands
    std::fill(std::begin(keepT), std::end(keepT), 1);
    const int result = pomu_build_idb(&request, band, keepT, file.c_str(), pomu::kStructRevCurrent);
    pomu_exit();
    if (result != kPomuDone)
        return {false, "pomu_build_idb answered " + std::to_string(result)};
    return {true, ""};
}

} // namespace velk_test

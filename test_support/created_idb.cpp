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

int FirstConfigurationOfList(int list)
{
    struct Counts : pomu::BasicConfigListVisitor
    {
        std::vector<int> configurations;
        void List(const pomu::BasicConfigListHead&) override { configurations.push_back(0); }
        void Configuration(const pomu::BasicConfigRow&) override { ++configurations.back(); }
    } counts;
    pomu::walk_basic_config_lists(pomu::basic_config_list_text(), counts);
    if (list < 1 || list > static_cast<int>(counts.configurations.size()))
        return -1;
    int total = 0, before = 0;
    for (std::size_t i = 0; i < counts.configurations.size(); ++i)
    {
        total += counts.configurations[i];
        if (static_cast<int>(i) < list - 1)
            before += counts.configurations[i];
    }
    return total - 1 - before;
}

int BuildCreatedIdb(int place, const std::filesystem::path& path)
{
    using F = ConfigDefineCodes;
    ConfigDefineCodes request = pomu::basic_config_at(place).Expand();
    pomu::take_selection(request, request.values[F::transmission]);
    request.values[F::qorv_equipment] = 0;
    int band[12], keep[12];
    std::fill(std::begin(band), std::end(band), 16); // every name as it stands
    std::fill(std::begin(keep), std::end(keep), 1);
    return pomu_build_idb(&request, band, keep, path.c_str(), pomu::kStructRevCurrent);
}

} // namespace velk_test

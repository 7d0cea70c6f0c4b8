#include "test_support/created_idb.h"

#include "pomu/data/basic_config_lists.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/pomu.h"

#include <algorithm>
#include <cstdlib>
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

// The radio units a transceiver configuration of multi-carrier transceivers takes: its MCTRs (the
// count after the point), four to a unit for the suffix 41, two for 21, 51 and 52, else one each.
// None for a configuration of any other kind.
int RadioUnitsOf(int trxCode)
{
    const pomu::RegistryEntry* entry = pomu::find_trx_entry_by_code(trxCode);
    if (entry == nullptr || entry->name.rfind("MG", 0) != 0)
        return 0;
    const std::string& name = entry->name;
    const std::size_t point = name.find('.');
    if (point == std::string::npos)
        return 0;
    const int mctrs = std::atoi(name.c_str() + point + 1);
    const std::size_t slash = name.find('/');
    const std::string suffix = slash == std::string::npos ? "" : name.substr(slash + 1);
    const int perUnit = suffix == "41" ? 4 : suffix == "21" || suffix == "51" || suffix == "52" ? 2 : 1;
    return std::max(1, (mctrs + perUnit - 1) / perUnit);
}

// What the radio-unit sector dialog gives a configuration that leaves its sectors open: one antenna
// system for each transceiver configuration, in slot order, with the radio units it takes, numbered
// on from 0 over them all.
void NumberRadioUnits(ConfigDefineCodes& request)
{
    using F = ConfigDefineCodes;
    if (!pomu::is_special_cabinet_type(request.values[F::cabinet_type]) ||
        request.values[F::sector_count] != -1)
        return;
    int systems = 0;
    int next = 0;
    for (int j = 0; j < 12 && systems < 6; ++j)
    {
        if (request.values[F::trx_config + j] == -1)
            continue;
        const int units = RadioUnitsOf(request.values[F::trx_config + j]);
        int* const record = &request.values[F::sector_re + 7 * systems];
        std::fill(record, record + 7, -1);
        record[0] = std::min(units, 6);
        for (int r = 0; r < record[0]; ++r)
            record[1 + r] = next++;
        ++systems;
    }
    if (systems > 0)
        request.values[F::sector_count] = systems;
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
    NumberRadioUnits(request);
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

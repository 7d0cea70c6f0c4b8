// Every TRX configuration module built where the content uses it: inside the first basic
// configuration that names it, with that configuration's own callback, cabinets, power and climate
// systems and its other sectors' modules. A module that no list names is built alone in the first
// sector of a list's configuration (LonelyRequest), through a request that brings its own TRX
// configurations and takes that list's callback. No build may log a fault, and each module's units,
// ways, port codes and lists are as its family's row says: read from the configuration's own build
// where the module is its only one, else from the configuration built with the module alone in its
// first slot.
#include "trx_families.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/station_model.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using namespace pomu;
using namespace pomu_test;
using F = ConfigDefineCodes;

constexpr int kShards = 12;

struct Module
{
    std::string name;
    int code = -1;
    int place = -1; // the first configuration naming it, -1 for none
};

class ModulesInTheirLists : public ::testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite()
    {
        folder_ = new DataFolder;
        pomu_init(nullptr);
        modules_ = new std::vector<Module>;
        std::map<int, std::size_t> by_code;
        for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
            for (const RegistryEntry& entry : *registry_list(table))
                if (content_module_of(entry) && !by_code.count(entry.code))
                {
                    by_code[entry.code] = modules_->size();
                    modules_->push_back({entry.name, entry.code, -1});
                }
        // Load order is newest last: the highest place is the first configuration of list 1.
        for (int place = basic_config_count() - 1; place >= 0; --place)
        {
            const ConfigDefineCodes q = basic_config_at(place).Expand();
            for (int j = 0; j < 12; ++j)
            {
                const auto found = by_code.find(q.values[F::trx_config + j]);
                if (found != by_code.end() && (*modules_)[found->second].place < 0)
                    (*modules_)[found->second].place = place;
            }
        }
    }
    static void TearDownTestSuite()
    {
        pomu_exit();
        delete modules_;
        delete folder_;
        modules_ = nullptr;
        folder_ = nullptr;
    }

    // A list as a module of no list's is built in: its cabinet type, the families of its names, and its
    // configuration of the most cabinets and TRXs (one of its own type alone where it has one), whose
    // hardware holds the most.
    struct ListSite
    {
        int cabinet = -1;
        std::set<std::string> families;
        int place = -1;
    };
    static const std::vector<ListSite>& ListSites()
    {
        static const std::vector<ListSite> sites = []
        {
            std::vector<ListSite> out;
            const std::vector<int>& first = ListFirstPlaces();
            for (std::size_t l = 0; l < first.size(); ++l)
            {
                const int end = l + 1 < first.size() ? first[l + 1] : -1;
                ListSite site;
                std::tuple<int, int, int> most{-1, -1, -1};
                for (int place = first[l]; place > end; --place)
                {
                    const ConfigDefineCodes q = basic_config_at(place).Expand();
                    int trx = 0;
                    for (int j = 0; j < 12; ++j)
                    {
                        std::string name;
                        if (q.values[F::trx_config + j] != -1 &&
                            lookup_name_by_code(kTableTrx, q.values[F::trx_config + j], name))
                        {
                            trx += std::atoi(name.c_str() + name.find('.') + 1);
                            site.families.insert(FamilyOf(name));
                        }
                    }
                    int extension = 0;
                    for (int k = 1; k < q.values[F::cabinets] && k < 6; ++k)
                        extension += q.values[F::cabinet_type + k] != q.values[F::cabinet_type] ? 1 : 0;
                    if (std::tuple{extension == 0 ? 1 : 0, q.values[F::cabinets], trx} > most)
                    {
                        most = {extension == 0 ? 1 : 0, q.values[F::cabinets], trx};
                        site.place = place;
                        site.cabinet = q.values[F::cabinet_type];
                    }
                }
                out.push_back(site);
            }
            return out;
        }();
        return sites;
    }

    // The request of a module that no list names: the largest configuration of the first list of its
    // family whose cabinet type its record allows, else of the first list of its family, else (X and
    // PV, whose records allow no cabinet and whose families no list names) of the Feso or Buxe list;
    // its TRX configurations replaced by the module alone.
    static bool LonelyRequest(const Module& module, ConfigDefineCodes& q)
    {
        const RegistryEntry* entry = find_trx_entry_by_code(module.code);
        const std::string family = FamilyOf(module.name);
        const int fallback = lookup_code_by_name(kTableCabinet, family == "PV" ? "Buxe" : "Feso");
        auto allowed = [&](int cabinet)
        {
            return entry && cabinet >= 0 && cabinet < kCabinetFlags &&
                   entry->allowed_cabinets[static_cast<std::size_t>(cabinet)] != 0;
        };
        const ListSite* chosen = nullptr;
        for (const auto& test :
             std::vector<std::function<bool(const ListSite&)>>{
                 [&](const ListSite& s) { return s.families.count(family) && allowed(s.cabinet); },
                 [&](const ListSite& s) { return s.families.count(family) > 0; },
                 [&](const ListSite& s) { return s.cabinet == fallback; }})
        {
            for (const ListSite& site : ListSites())
                if (!chosen && test(site))
                    chosen = &site;
        }
        if (!chosen)
            return false;
        q = basic_config_at(chosen->place).Expand();
        for (int j = 0; j < 12; ++j)
            q.values[F::trx_config + j] = -1;
        q.values[F::trx_config] = module.code;
        q.values[F::more_than_three_sectors] = 0;
        q.values[F::build_method] = 1;
        return true;
    }

    // Ends the last build and builds the request, whose model stays readable until the next build or
    // finish_build; answers the fault lines the build logged.
    static std::string Build(const ConfigDefineCodes& q, const int* band, const int* keep_t)
    {
        const std::filesystem::path log = folder_->Path() / "pomu.err";
        finish_build();
        const auto before = std::filesystem::file_size(log);
        reset_model();
        EXPECT_EQ(build_config_model(q, band, keep_t), 1);
        std::ifstream in(log, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(before));
        return ContentFaultLines(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }

    static inline DataFolder* folder_ = nullptr;
    static inline std::vector<Module>* modules_ = nullptr;
};

TEST_P(ModulesInTheirLists, EveryModuleBuildsWithoutAFault)
{
    int band[12], keep_t[12];
    std::fill(std::begin(band), std::end(band), 16); // every name as it stands
    std::fill(std::begin(keep_t), std::end(keep_t), 1);
    int built = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < modules_->size(); i += kShards)
    {
        const Module& module = (*modules_)[i];
        SCOPED_TRACE(module.name);
        ConfigDefineCodes q;
        if (module.place >= 0)
            q = basic_config_at(module.place).Expand();
        else
            ASSERT_TRUE(LonelyRequest(module, q)) << "no list's cabinet fits";
        take_selection(q, q.values[F::transmission]);
        q.values[F::qorv_equipment] = 0;
        // A module of no list's stands in as many cabinets of the list's type as it needs, up to the
        // three a table holds: the fewest whose build logs no fault.
        const int own = q.values[F::cabinets];
        const int most = module.place >= 0 ? own : std::max(own, 3);
        std::string faults;
        for (int cabinets = own; cabinets <= most; ++cabinets)
        {
            for (int k = own; k < cabinets; ++k)
            {
                q.values[F::cabinet_type + k] = q.values[F::cabinet_type];
                q.values[F::power_system + k] = q.values[F::power_system];
                q.values[F::climate_system + k] = q.values[F::climate_system];
            }
            q.values[F::cabinets] = cabinets;
            faults = Build(q, band, keep_t);
            if (faults.empty())
                break;
        }
        EXPECT_EQ(faults, "") << (module.place >= 0 ? "first configuration naming it: "
                                                    : "alone with the list's callback: ")
                              << q.values[F::cabinets] << " cabinets, " << GetAntennaText(q);
        ++built;

        const Family* family = nullptr;
        for (const Family& row : kFamilies)
            if (FamilyOf(module.name) == row.prefix)
                family = &row;
        ASSERT_NE(family, nullptr);
        int first = -1;
        int others = 0;
        for (int j = 0; j < 12; ++j)
        {
            const int code = q.values[F::trx_config + j];
            if (code == module.code && first < 0)
                first = j;
            else if (code != -1)
                ++others;
        }
        ASSERT_GE(first, 0);
        // The module alone where the configuration holds others; its faults are the whole build's
        // (alone, a micro cabinet's power may miss the other sectors' positions).
        ConfigDefineCodes bare = q;
        for (int j = 0; j < 12; ++j)
            bare.values[F::trx_config + j] = -1;
        bare.values[F::more_than_three_sectors] = 0;
        bare.values[F::build_method] = 1;
        if (others > 0)
        {
            bare.values[F::trx_config + first] = module.code;
            Build(bare, band, keep_t);
            bare.values[F::trx_config + first] = -1;
        }
        ExpectBuiltAsFamily(*family, module.name, false);
        // A letter that is none of the family's is the rest of the configuration's.
        const char letter = sw_revision();
        if (std::strchr(family->letters, letter) == nullptr)
        {
            Build(bare, band, keep_t);
            EXPECT_EQ(letter, sw_revision()) << "the letter of the configuration without its modules";
        }
        finish_build();
    }
    EXPECT_GT(built, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, ModulesInTheirLists, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Shard" + std::to_string(info.param); });

} // namespace

// A site of the test's own for the TRX configuration modules of the whole content: one basic
// configuration (cabinets of one type, or a first type with extension cabinets of another) whose
// callback runs the cabinet hardware table, the common hardware kind table and the central units, and
// whose antenna systems name the modules under test. No power or climate system is chosen, so what the
// build adds beyond the cabinets is the modules' own. After a build the model stays readable until the
// next one: what a module added is read back from the engine's rows.
#pragma once

#include "pomu_test_support.h"

#include "pomu/data/config_content.h"
#include "pomu/engine/attribute_tables.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/station_model.h"
#include "pomu/engine/unit_records.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pomu_test
{

// A power or climate system code no registry entry has: no module runs for it.
inline constexpr int kSiteNoSystem = 99;

struct AntennaSystem
{
    int slot = 0; // 4 x sector + antenna system
    std::string name;
    int as_value = -1;
    int as_kind_code = -1;
    int as_raw_kind = -1;
};

struct TrxSite
{
    TrxSite() = default;
    TrxSite(const char* hardware, std::vector<std::string> types)
        : table(hardware), cabinets(std::move(types))
    {
    }

    const char* table = nullptr;       // the cabinet hardware table the callback runs
    std::vector<std::string> cabinets; // the first type, then extension cabinets of a second type
    std::vector<AntennaSystem> systems;
    int cable_length = 0;
};

// The configuration of an antenna system as the special cabinet types' basic configurations name it:
// band 8 and "t", a suffix below 21 as "1".
inline std::string GenericName(const std::string& name)
{
    const int code = pomu::generic_trx_code(pomu::lookup_code_by_name(pomu::kTableTrx, name.c_str()));
    const pomu::RegistryEntry* entry = pomu::find_trx_entry_by_code(code);
    return entry ? entry->name : std::string();
}

// The band bit of a configuration name, as a special cabinet type's build derives the name from it.
inline int BandBit(const std::string& name)
{
    const std::size_t i = name.find_first_of("0123456789");
    const std::string digits = name.substr(i, name.find_first_not_of("0123456789", i) - i);
    return digits == "18" ? 1 : digits == "19" ? 2 : digits == "9" ? 8 : 16;
}

// The claimed rows of the last build, by the name of the RU on them: a row of TRX carries a TRU in
// the families of TRUs (the engine keeps only the row's name).
struct Instance
{
    std::string unit;
    const pomu::HardwareRow* row;
};
inline std::vector<Instance> Instances(bool trus = false)
{
    std::vector<Instance> found;
    for (const pomu::HardwareRow& row : pomu_test::ModelRows())
        if (!row.row_id.empty())
            found.push_back({trus && row.ru_name == "TRX" ? "TRU" : row.ru_name, &row});
    return found;
}

inline std::vector<const pomu::HardwareRow*> Claimed(const char* unit)
{
    std::vector<const pomu::HardwareRow*> rows;
    for (const Instance& instance : Instances(std::string(unit) == "TRU"))
        if (instance.unit == unit)
            rows.push_back(instance.row);
    return rows;
}

// The units of a connection list, as "UNIT instance" texts (a TRX row as "TRU" where trus).
inline std::vector<std::string> Members(const std::vector<std::string>& ids, bool trus = false)
{
    std::vector<std::string> members;
    for (const std::string& id : ids)
    {
        const pomu::HardwareRow* row = pomu::find_row_by_id(id.c_str());
        const std::string unit = !row ? "?" : trus && row->ru_name == "TRX" ? "TRU" : row->ru_name;
        members.push_back(unit + " " + (row ? std::to_string(row->instance) : "?"));
    }
    return members;
}

class TrxModuleSite : public LoadedContent
{
protected:
    static inline TrxSite site_;
    static inline std::function<void()> in_callback_; // run by the callback after the central units

    void TearDown() override
    {
        in_callback_ = nullptr;
        LoadedContent::TearDown();
    }

    static int Code(int table, const std::string& name)
    {
        return pomu::lookup_code_by_name(table, name.c_str());
    }

    static void SiteCallback(int cabinets, int, int, int)
    {
        pomu::set_cabinet_count(cabinets);
        pomu::run_cabinet_table(pomu::cabinet_table_id(site_.table));
        pomu::run_common_kind_table();
        pomu::add_ru("DX", "0", 2, 0, 0, 0, "", nullptr);
        // The first EC of each cabinet.
        for (int k = 0; k < cabinets; ++k)
            for (const pomu::HardwareRow& row : pomu::context().model.Bank(0))
                if (row.ru_name == "EC" && row.cabinet == k)
                {
                    pomu::add_ru("EC", ("A" + std::to_string(row.instance)).c_str(), 2, 0, k, 1, "", nullptr);
                    break;
                }
        if (in_callback_)
            in_callback_();
    }

    // Registers the site's basic configuration (the newest row is matched first) and answers the
    // request that finds it.
    ConfigDefineCodes Request(const TrxSite& site)
    {
        site_ = site;
        const int cabinets = static_cast<int>(site.cabinets.size());
        const std::string& first = site.cabinets[0];
        int own = 0;
        while (own < cabinets && site.cabinets[static_cast<std::size_t>(own)] == first)
            ++own;
        const std::string second = own < cabinets ? site.cabinets[static_cast<std::size_t>(own)] : "";
        std::vector<int> templ = {1, 2, 0, 1, kSiteNoSystem, 1, kSiteNoSystem};
        pomu::set_basic_config_template(SiteCallback, templ.data());
        const bool special = pomu::is_special_cabinet_type(Code(pomu::kTableCabinet, first));
        std::string names[12];
        for (const AntennaSystem& system : site.systems)
            names[system.slot] = special ? GenericName(system.name) : system.name;
        const char* texts[12];
        for (int j = 0; j < 12; ++j)
            texts[j] = names[j].c_str();
        int sectors = 0;
        for (const AntennaSystem& system : site.systems)
            sectors = std::max(sectors, system.slot / 4 + 1);
        pomu::add_basic_config_row(own, Code(pomu::kTableCabinet, first), cabinets - own,
                                   second.empty() ? -1 : Code(pomu::kTableCabinet, second), 0, 0,
                                   site.cable_length, sectors, 0, texts, "", '0', "");
        ConfigDefineCodes q;
        ResetConfigDefineCodes(q);
        q.values[ConfigDefineCodes::build_method] = 0;
        q.values[ConfigDefineCodes::transmission] = 2;
        q.values[ConfigDefineCodes::cabinets] = cabinets;
        q.values[ConfigDefineCodes::per_cabinet] = 0;
        q.values[ConfigDefineCodes::cable_length] = site.cable_length;
        q.values[ConfigDefineCodes::qorv_equipment] = 0;
        q.values[ConfigDefineCodes::dbb_types] = 0;
        for (int k = 0; k < cabinets; ++k)
        {
            q.values[ConfigDefineCodes::cabinet_type + k] =
                Code(pomu::kTableCabinet, site.cabinets[static_cast<std::size_t>(k)]);
            q.values[ConfigDefineCodes::power_system + k] = kSiteNoSystem;
            q.values[ConfigDefineCodes::climate_system + k] = kSiteNoSystem;
        }
        int running = 0;
        for (const AntennaSystem& system : site.systems)
        {
            q.values[ConfigDefineCodes::trx_config + system.slot] = Code(pomu::kTableTrx, system.name);
            q.values[ConfigDefineCodes::as_value + system.slot] = system.as_value;
            q.values[ConfigDefineCodes::as_kind_code + system.slot] = system.as_kind_code;
            q.values[ConfigDefineCodes::as_kind + system.slot] = system.as_raw_kind;
            // A special cabinet's radio units come from the sector's radio-equipment record: four of
            // them, the next four hardware instances for each antenna system.
            if (special && running < 6)
            {
                std::int32_t* record = &q.values[ConfigDefineCodes::sector_re + 7 * running];
                record[0] = 4;
                for (int i = 0; i < 4; ++i)
                    record[1 + i] = 4 * running + i;
            }
            ++running;
        }
        if (special)
            q.values[ConfigDefineCodes::sector_count] = running;
        SetAntennaText(q, "");
        return q;
    }

    // The band bit and the "t" of each slot, as a build is asked for them.
    struct Bands
    {
        int band[12];
        int keep_t[12];
    };
    static Bands BandsOf(const TrxSite& site)
    {
        Bands bands;
        std::fill(std::begin(bands.band), std::end(bands.band), 16);
        std::fill(std::begin(bands.keep_t), std::end(bands.keep_t), 0);
        for (const AntennaSystem& system : site.systems)
        {
            bands.band[system.slot] = BandBit(system.name);
            bands.keep_t[system.slot] = system.name.find('t') != std::string::npos ? 1 : 0;
        }
        return bands;
    }

    // Builds the site; the model stays readable until the next build.
    int Build(const TrxSite& site)
    {
        const ConfigDefineCodes q = Request(site);
        const Bands bands = BandsOf(site);
        const std::size_t logged = Log().size();
        pomu::reset_model();
        const int result = pomu::build_config_model(q, bands.band, bands.keep_t);
        built_log_ = Log().substr(logged);
        return result;
    }

    // Builds the site and writes it as a text IDB at path, as the terminal creates one.
    int Write(const TrxSite& site, const std::filesystem::path& path)
    {
        const ConfigDefineCodes q = Request(site);
        const Bands bands = BandsOf(site);
        const std::size_t logged = Log().size();
        const int result =
            pomu_build_idb(&q, bands.band, bands.keep_t, path.c_str(), pomu::kStructRevCurrent);
        built_log_ = Log().substr(logged);
        return result;
    }

    // What the last build wrote to the log.
    const std::string& BuiltLog() const { return built_log_; }

    std::string built_log_;
};

} // namespace pomu_test

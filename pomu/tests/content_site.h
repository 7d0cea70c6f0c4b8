// Builds over the whole content with a basic configuration of the test's own: a site of one or more
// cabinets of one type whose basic-hardware callback runs the real cabinet hardware table and the
// common hardware kind table, then adds the central units (DX 0 and, where the table has them, EC of
// each cabinet), and then whatever the test adds. Each cabinet gets the power and climate system codes
// the test names, so that the content's own power and climate modules build the rest.
//
// The site's transceivers are one TRX configuration whose module is the test's (registered before the
// content, so it stays the test's): a station without a band is no IDB, and the test decides what its
// transceivers add. A first cabinet that links instances finds its row by the generic configuration
// and builds the one derived for the slot's band.
#pragma once

#include "pomu_test_support.h"

#include "pomu/data/ru_types.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/station_model.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace pomu_test
{

// The transceivers' configurations of a plain site (their band decides the station's); a site of a
// linking first cabinet names the generic one in its row.
inline constexpr const char* kTrx9 = "MA9dt_4.4/1";
inline constexpr const char* kTrx8 = "MA8dt_4.4/1";
inline constexpr const char* kTrx18 = "MA18dt_4.4/1";

// A power or climate system code no registry entry has: no module runs for it and nothing is logged, and
// the IDB carries it like any code.
inline constexpr int kNoSystem = 99;

struct Site
{
    const char* table = nullptr; // cabinet hardware table
    std::vector<std::string> cabinets;
    int power = kNoSystem; // system codes of every cabinet
    int climate = kNoSystem;
    const char* trx = kTrx9;
    std::vector<int> climates = {}; // per cabinet, in place of `climate` when given
};

class ContentSite : public ::testing::Test
{
protected:
    static inline Site site_;
    static inline std::function<void()> extra_;     // run by the callback after the central units
    static inline std::function<void()> trx_extra_; // run by the transceivers' module

    void SetUp() override
    {
        pomu::start_pomu(nullptr,
                         []
                         {
                             for (const char* name : {kTrx9, kTrx8, kTrx18})
                                 pomu::register_content_module(name, TrxModule);
                             pomu::load_config_database();
                         });
        reader_ = std::make_unique<KolmTextReader>(folder_.Path());
    }

    void TearDown() override
    {
        reader_.reset();
        extra_ = nullptr;
        trx_extra_ = nullptr;
        pomu_exit();
    }

    static int Code(int table, const std::string& name)
    {
        return pomu::lookup_code_by_name(table, name.c_str());
    }

    static void TrxModule(const char*, int, int, int, int, int, int, int, int, int, int,
                          pomu::TrxBuildContext*)
    {
        if (trx_extra_)
            trx_extra_();
    }

    static void SiteCallback(int cabinets, int, int, int)
    {
        pomu::set_cabinet_count(cabinets);
        pomu::run_cabinet_table(pomu::cabinet_table_id(site_.table));
        pomu::run_common_kind_table();
        pomu::add_ru("DX", "0", 2, 0, 0, 0, "", nullptr);
        for (int k = 0; k < cabinets; ++k)
            if (pomu::find_row_by_name("EC", k))
                pomu::add_ru("EC", ("A" + std::to_string(k)).c_str(), 2, 0, k, 1, "", nullptr);
        if (extra_)
            extra_();
    }

    // Registers the site's basic configuration and answers the request that finds it.
    ConfigDefineCodes Request(const Site& site)
    {
        site_ = site;
        const int cabinets = static_cast<int>(site.cabinets.size());
        std::vector<int> climates = site.climates;
        if (climates.empty())
            climates.assign(site.cabinets.size(), site.climate);
        std::vector<int> templ = {1, 2, 0, 1, site.power, static_cast<int>(climates.size())};
        templ.insert(templ.end(), climates.begin(), climates.end());
        pomu::set_basic_config_template(SiteCallback, templ.data());
        const bool linking = pomu::is_special_cabinet_type(Code(pomu::kTableCabinet, site.cabinets[0]));
        const char* names[12];
        std::fill(std::begin(names), std::end(names), "");
        names[0] = linking ? kTrx8 : site.trx;
        pomu::add_basic_config_row(cabinets, Code(pomu::kTableCabinet, site.cabinets[0]), 0, -1, 0, 0, 0, 1,
                                   0, names, "", '0', "");
        ConfigDefineCodes q;
        ResetConfigDefineCodes(q);
        q.values[ConfigDefineCodes::build_method] = 0;
        q.values[ConfigDefineCodes::transmission] = 2;
        q.values[ConfigDefineCodes::cabinets] = cabinets;
        q.values[ConfigDefineCodes::per_cabinet] = 0;
        q.values[ConfigDefineCodes::cable_length] = 0;
        q.values[ConfigDefineCodes::qorv_equipment] = 0;
        q.values[ConfigDefineCodes::dbb_types] = 0; // none
        q.values[ConfigDefineCodes::trx_config] = Code(pomu::kTableTrx, site.trx);
        for (int k = 0; k < cabinets; ++k)
        {
            q.values[ConfigDefineCodes::cabinet_type + k] =
                Code(pomu::kTableCabinet, site.cabinets[static_cast<std::size_t>(k)]);
            q.values[ConfigDefineCodes::power_system + k] = site.power;
            q.values[ConfigDefineCodes::climate_system + k] = climates[static_cast<std::size_t>(k)];
        }
        SetAntennaText(q, "");
        return q;
    }

    // The model of a build, readable until finish_build.
    int BuildModel(const ConfigDefineCodes& q)
    {
        int band[12], keep_t[12];
        std::fill(std::begin(band), std::end(band), 8);
        std::fill(std::begin(keep_t), std::end(keep_t), 1);
        pomu::reset_model();
        return pomu::build_config_model(q, band, keep_t);
    }

    // The build written as a text IDB in the test's folder, after kolm's reader has read it back.
    std::string Written(const ConfigDefineCodes& q, const char* name)
    {
        const std::filesystem::path path = folder_.Path() / name;
        int band[12], keep_t[12];
        std::fill(std::begin(band), std::end(band), 8);
        std::fill(std::begin(keep_t), std::end(keep_t), 1);
        EXPECT_EQ(pomu_build_idb(&q, band, keep_t, path.c_str(), pomu::kStructRevCurrent), kPomuDone);
        reader_->ExpectReadsBack(path);
        return ReadFile(path);
    }

    // The lines of one element of a written IDB, its head included; every one when it comes more than once.
    static std::string Element(const std::string& text, const char* element)
    {
        std::string found;
        const std::string head = std::string("\r\n\t// ") + element + "\r\n";
        for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 2))
        {
            const std::size_t end = text.find("\r\n\t// ", at + 2);
            found += text.substr(at + 2, end == std::string::npos ? std::string::npos : end - at);
        }
        return found.empty() ? "no element" : found;
    }

    std::string Log() const { return folder_.Log(); }

    DataFolder folder_;
    std::unique_ptr<KolmTextReader> reader_;
};

} // namespace pomu_test

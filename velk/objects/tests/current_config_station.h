// The stations the current-configuration tests read: an IDB in memory built of the builder's units,
// with cabinets of the given models, named units, the antennas' antenna systems, the dependency ways of
// the main units, the sectors' basic configurations and whatever else a case writes through the facade.
#pragma once

#include "unit_station.h"

#include "velk/objects/config/mctr_power_configuration.h"

#include "kolm/dbh/elements/elements_identity.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The station's chain records name their parts "slots", which the user-interface library defines away.
#undef slots

namespace objects_test
{

struct ConfigUnit
{
    int funcType;
    int instance;
    const char* name = nullptr; // the type element's name; null leaves it
    BYTE ruType = 1;
    char mark = 'E'; // 'E' expected, 'P' prepared
};

struct ConfigStation
{
    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0;
    std::vector<int> cabinetTypes;
    char cabinetMark = 'E';
    int powerSystem = 0;
    std::vector<ConfigUnit> units;
    std::vector<idb_builder::UnitWay> ways;
    // Antenna instance and its antenna system's letter.
    std::map<int, char> antennaSystems;
    // The basic-configuration codes of sectors 0 to 2 (the blocks the IDB holds), four each.
    int sectors[3][4] = {};
    // Parameter values of units, beside the antenna systems: {FuncType, instance} to its values.
    std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
    // Written after the IDB is in memory and before the objects are built.
    std::function<void(CApp&)> prepare;
};

class CurrentConfigStationTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }

    void HoldConfigured(const ConfigStation& station)
    {
        // The objects of a station held before go first: a later station need not build every list.
        manager->DeleteObjects();
        std::vector<idb_builder::Unit> units;
        std::map<int, int> numbers;
        std::vector<std::pair<idb_builder::Unit, const ConfigUnit*>> named;
        std::vector<ConfigUnit> cabinets;
        for (std::size_t i = 0; i < station.cabinetTypes.size(); ++i)
            cabinets.push_back({7, int(i), nullptr, 0, station.cabinetMark});
        std::vector<ConfigUnit> all = cabinets;
        all.insert(all.end(), station.units.begin(), station.units.end());
        for (const ConfigUnit& unit : all)
        {
            int kind = KindOf(FuncType(unit.funcType));
            if (kind == dbh_NoFunction)
                kind = dbh_PassiveFunction;
            const idb_builder::Unit built{kind, ++numbers[kind], FuncType(unit.funcType), BYTE(unit.instance),
                                          unit.mark};
            units.push_back(built);
            named.emplace_back(built, &unit);
        }
        struct Images : IdbTest
        {
            using IdbTest::SetType;
            using IdbTest::WithWays;
        };
        idb_builder::ImageRequest request;
        request.rev = station.rev;
        request.units = units;
        std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters = station.parameters;
        for (const auto& [instance, letter] : station.antennaSystems)
            parameters[{47, instance}] = idb_builder::ParameterValues{{"RX0001", {BYTE(letter)}}};
        HoldImage(Images::WithWays(request, station.ways, {}, parameters));
        if (CDBH_IDB_Element* config = global_IDB->GetCDB()->m_data.kolm_Config_Id_3_0)
        {
            EXPECT_TRUE(config->Bound().SetValue(DBH_ConfigId_3_0::Number_of_Entries.offset,
                                                 DBH_ConfigId_3_0::Number_of_Entries.width,
                                                 DWORD(station.cabinetTypes.size())));
        }
        for (const auto& [unit, name] : named)
        {
            if (unit.funcType == FuncType(7))
                Images::SetType(*global_IDB, unit.kind, unit.number, "CABINET", 0);
            else if (name->name != nullptr)
                Images::SetType(*global_IDB, unit.kind, unit.number, name->name, name->ruType);
        }
        SetState(2);
        for (std::size_t i = 0; i < station.cabinetTypes.size(); ++i)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(BYTE(i), &info);
            info.cabinetType = BYTE(station.cabinetTypes[i]);
            info.powerSystem = BYTE(station.powerSystem);
            Kolm_SetCabinetInfo_3_0(BYTE(i), &info);
        }
        WriteSectors(station.sectors);
        if (station.prepare)
            station.prepare(*app);
        ASSERT_FALSE(velk::ErrorPending()) << NewErrors();
        manager->CreateObjects();
        NewErrors();
        ClearErrorStatus();
        SetState(2);
    }

    // A text field of the configuration identity of the IDB in memory: the text, then `fill` to the
    // field's width.
    static void WriteConfigText(const DBH_FieldRow& row, const char* text, int width, char fill = ' ')
    {
        DBH_Extent& e = global_IDB->GetCDB()->m_data.kolm_Config_Id->Bound();
        std::string padded(std::size_t(width), fill);
        padded.replace(0, std::strlen(text), text);
        ASSERT_TRUE(e.Write(row.offset, DWORD(width), reinterpret_cast<const BYTE*>(padded.data())));
    }

    // The three blocks of sector codes of the IDB in memory, through the builder's one writer.
    static void WriteSectors(const int (&codes)[3][4])
    {
        struct Images : IdbTest
        {
            using IdbTest::WriteSectorConfigs;
        };
        Images::WriteSectorConfigs(*global_IDB, codes);
    }

    static BasicConfigType Code(const char* name)
    {
        return BasicConfigType(g_basicConfigTypeConvTableObj.TextToID(name));
    }

    // The configuration id of one RBB name for each of the first sectors, and the DBB code.
    static void WriteConfigId(CApp& app, const std::vector<const char*>& names, DWORD dbb = 0)
    {
        ConfigId_28_0_type configId;
        configId.noOfSectors = DWORD(names.size());
        for (std::size_t s = 0; s < names.size() && s < std::size(configId.sector); ++s)
        {
            configId.sector[s].noOfRBBs = 1;
            configId.sector[s].rbb[0] = names[s];
        }
        configId.dbbKind = dbb;
        EXPECT_EQ(app.SetKolm_Config_id_28_0(configId), srOK);
    }

    // The MCTR-RE relation, one {RE instance, MCTR} pair for each MCTR in order.
    static void WriteMctrReRelation(CApp& app, const std::vector<Kolm_MCTR_ReMCPAEntry>& pairs)
    {
        Kolm_MCTR_ReMCPARelation relation;
        relation.number = DWORD(pairs.size());
        std::copy_n(pairs.begin(), std::min(pairs.size(), std::size(relation.entry)), relation.entry);
        EXPECT_EQ(app.SetMCTR_ReMCPARelation(relation), srOK);
    }

    // Two cabinets of type 3, a main unit, two antennas in antenna systems A and B, an inter-cabinet
    // cable; sector 0 with two radio configurations, sector 1 marked without one, sector 2 with a code
    // that allows no antenna.
    static ConfigStation OlderFamily()
    {
        ConfigStation station;
        station.rev = oms_kolm_struct_rev_11_6;
        station.cabinetTypes = {3, 3};
        station.powerSystem = 2;
        station.units = {{0, 0, "DXU 21"}, {47, 0}, {47, 1}, {69, 0, "CAB EXT"}};
        station.antennaSystems = {{0, 'A'}, {1, 'B'}};
        station.sectors[0][0] = Code("A18_2.2");
        station.sectors[0][1] = Code("C+18_2.4/1");
        station.sectors[1][0] = 6007;
        return station;
    }

    // A station of the newer series whose main unit carries MCTRs: one antenna system of two radios in
    // each of sectors 0 and 1, four MCTRs related to the first two radios, one chain from the main unit
    // through them; its cabinet's sub-unit, which every cabinet of type 51 holds, and the four MCTRs
    // as functions of the radios.
    static ConfigStation NewerFamily(OMS_kolm_struct_rev_type rev)
    {
        ConfigStation station;
        station.rev = rev;
        station.cabinetTypes = {51};
        station.powerSystem = 2;
        station.units = {{0, 0, "DUG 20", 4},
                         {151, 0, "Tesk 12"},
                         {151, 1, "RUS ka"},
                         {151, 2, "RUS ka"},
                         {151, 3, "Tesk 32DS"},
                         {152, 0},
                         {47, 0},
                         {47, 1},
                         {102, 0, "SUP"},
                         {153, 0},
                         {153, 1},
                         {153, 2},
                         {153, 3}};
        // The MCTRs of the first radio reach antenna 0 on their TX ways, those of the second antenna 1,
        // the first MCTR also on its RX A way.
        station.ways = {{153, 0, 1, {{47, 0}}},
                        {153, 0, 2, {{47, 0}}},
                        {153, 1, 1, {{47, 0}}},
                        {153, 2, 1, {{47, 1}}},
                        {153, 3, 1, {{47, 1}}}};
        station.antennaSystems = {{0, 'A'}, {1, 'B'}};
        station.sectors[0][0] = Code("A18_2.2");
        station.sectors[1][0] = Code("A18_2.2");
        station.prepare = [](CApp& app)
        {
            Kolm_MCTR_Configuration record;
            CMCTR_PowerConfiguration(4, 2).BuildMCTR_Configuration(record);
            Kolm_MCTR_Configuration previous = record;
            EXPECT_EQ(app.SetKolm_MCTR_Configuration(record, previous), srOK);
            Kolm_MCTR_Capabilities capabilities;
            capabilities.number = 4;
            capabilities.capability[0] = 1; // one mixed mode
            capabilities.capability[2] = 3; // two technologies
            EXPECT_EQ(app.SetMCTR_Capabilities(capabilities), srOK);
            WriteConfigId(app, {"RBB 12 1B", "RBB 22 1F"});
            WriteMctrReRelation(app, {{0, 0}, {0, 1}, {1, 2}, {1, 3}});
            ConnectedUnits chains;
            chains.noOfSlots = 1;
            chains.slots[0].noOfEntries = 2;
            chains.slots[0].entries[0] = {1, 206, 151, 0};
            chains.slots[0].entries[1] = {207, 206, 151, 1};
            EXPECT_EQ(app.Kolm_SetConnectedUnits(FuncType(152), 0, chains), srOK);
        };
        return station;
    }
};

// Every field of the record, one line a record part; antenna systems and RE entries only where they
// differ from a cleared one.
inline std::string DumpConfig(const ConfigParams& c)
{
    std::ostringstream out;
    out << "transmission " << c.transmissionType << " qorv " << c.qorvType << " C " << c.masterCabinetType
        << " D " << c.extraCode << " cabinets " << c.noOfCabinets << " sectors " << c.noOfAntennaSectors
        << " dbb " << c.dbb << "\n";
    for (int i = 0; i < MAX_NO_OF_CABINETS; ++i)
    {
        const CabinetParams& k = c.cabinet[i];
        if (k == CabinetParams())
            continue;
        out << "cabinet " << i << ": type " << k.cabinetType << " power " << k.powerSystem << " climate "
            << k.climateSystem << " cable " << k.cableLength << "\n";
    }
    AntennaSystemParams cleared;
    cleared.Clear();
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
    {
        const AntennaSectorParams& sector = c.antennaSector[s];
        out << "sector " << s << ": systems " << sector.noOfAntennaSystems << "\n";
        for (int g = 0; g < MAX_NO_OF_ANTENNA_SYSTEMS; ++g)
        {
            const AntennaSystemParams& a = sector.antennaSystem[g];
            if (a == cleared)
                continue;
            out << "  system " << g << ":";
            for (int w = 0; w < 20; ++w)
                if (config_words::kAntennaSystem[w] != nullptr)
                    out << " " << ConfigWord(a, w);
                else
                    out << " '" << (a.rbbVariation != 0 ? a.rbbVariation : '0') << "'";
            out << " | ring " << a.ring << " cross " << a.crossCable << " shared " << a.sharedRus << "\n";
            out << "    mctr " << a.mctr.count << ":";
            for (int m = 0; m < a.mctr.count && m < MAX_NO_OF_MCTR; ++m)
                out << " {" << a.mctr.entry[m].powerLevel << "," << a.mctr.entry[m].noOfTRX << "}";
            out << "\n";
            for (int n = 0; n < MAX_NO_OF_RE; ++n)
            {
                const REParams& re = a.re[n];
                if (re == REParams())
                    continue;
                out << "    re " << n << ": " << re.reType << " " << re.instanceID << " " << re.parentID
                    << " " << re.noOfTXInRE << " " << re.noOfTRXInRE << " [" << re.noOfTRXInMCTR[0] << " "
                    << re.noOfTRXInMCTR[1] << " " << re.noOfTRXInMCTR[2] << " " << re.noOfTRXInMCTR[3] << "] "
                    << re.mixedMode << " [" << re.mixedModeInMCTR[0] << " " << re.mixedModeInMCTR[1] << " "
                    << re.mixedModeInMCTR[2] << " " << re.mixedModeInMCTR[3] << "] " << re.rePort << " "
                    << re.termRE << " " << re.rusAntennaSystemVoltage << " " << re.sharedRusType << "\n";
            }
        }
    }
    return out.str();
}

} // namespace objects_test

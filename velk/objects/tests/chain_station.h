// The fixture of the cable and radio-unit tests: an IDB in memory of the units given, with the
// dependency ways and port data of its main units, the cabinets' type, units' names and RU types, and
// the cable sets; then its objects.
#pragma once

#include "unit_station.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/radio_objects.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace objects_test
{

// A unit of the IDB: FuncType and instance; RU type for a main unit.
struct Fn
{
    int funcType;
    int instance;
};

// The name and RU type a unit's type element holds.
struct TypeOf
{
    Fn unit;
    const char* name;
    BYTE ruType;
};

// The connected units of the digital unit (152) written byte for byte (Qt's keywords take the name
// of its slot array): the used ports, then per port its count and entries (out port, in port,
// FuncType, instance).
inline void WriteChains(CApp& app, const std::vector<std::vector<BYTE>>& ports)
{
    ConnectedUnits connected;
    BYTE* raw = reinterpret_cast<BYTE*>(&connected);
    raw[0] = BYTE(ports.size());
    for (std::size_t p = 0; p < ports.size(); ++p)
        std::copy(ports[p].begin(), ports[p].end(), raw + 1 + p * sizeof(ConnectedUnitsSlot));
    ASSERT_EQ(app.Kolm_SetConnectedUnits(FuncType(152), 0, connected), srOK);
}

// The chains of a digital unit (152) with three radio units, written into the IDB in memory: on its
// port 206 radio units 0 and 1 (1 behind 0's Data 2), on 207 radio unit 2; and their CPRI links.
inline void GiveRadioChains(CApp& app)
{
    ASSERT_NO_FATAL_FAILURE(
        WriteChains(app, {{2, 206, 206, 151, 0, 207, 206, 151, 1}, {1, 207, 207, 151, 2}}));
    CPRI_LinkArray links;
    for (LONG n = 0; n < 2; ++n)
        links.Add(CPRI_LinkData{n, 0, n, DWORD(206 + n)});
    ASSERT_EQ(app.SetCPRILinkConfiguration(links), srOK);
}

class CableTest : public UnitStationTest
{
protected:
    // The structure revision of the IDBs HoldChain builds.
    OMS_kolm_struct_rev_type chainRev = oms_kolm_struct_rev_55_0;
    // The units HoldChain places in cabinet 1, every other unit standing in cabinet 0, and cabinet 1's
    // type (-1: that of cabinet 0). A TRX in a Gupa cabinet makes the TRU its own instance names, so
    // that a station can hold TRUs past its main cabinet's.
    std::vector<Fn> cabinet1Units;
    int cabinet1Type = -1;

    // No error section in the error file since the last look (notes may be there).
    void ExpectNoErrors()
    {
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("*** ERROR MESSAGE ***"), std::string::npos) << errors.substr(0, 600);
    }

    void TearDown() override
    {
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }

    // The IDB in memory holding the units (each in the list kolm keeps its FuncType in, a DXU first),
    // the ways and the port data given, cabinet 0 of the cabinet type; then its objects.
    void HoldChain(int cabinetType, const std::vector<Fn>& units,
                   const std::vector<idb_builder::UnitWay>& ways,
                   const std::vector<idb_builder::UnitPorts>& ports, const std::vector<TypeOf>& types = {},
                   const std::vector<std::pair<Fn, int>>& cableSets = {},
                   const std::map<std::pair<int, int>, idb_builder::ParameterValues>& parameters = {})
    {
        struct Images : IdbTest
        {
            using IdbTest::Load;
            using IdbTest::SetType;
            using IdbTest::WithWays;
        };
        idb_builder::ImageRequest request;
        request.bareRecords = false;
        request.rev = chainRev;
        int number[5] = {1, 1, 1, 1, 1};
        std::map<std::pair<int, int>, std::pair<int, int>> items;
        std::vector<Fn> all = {{0, 0}, {7, 0}, {7, 1}};
        all.insert(all.end(), units.begin(), units.end());
        for (const Fn& unit : all)
        {
            int list = KindOf(FuncType(unit.funcType));
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            items[{unit.funcType, unit.instance}] = {list, number[list]};
            request.units.push_back({list, number[list]++, FuncType(unit.funcType), BYTE(unit.instance)});
        }
        std::vector<idb_builder::UnitWay> allWays = {{0, 0, 7, {}}};
        allWays.insert(allWays.end(), ways.begin(), ways.end());
        DropIdb();
        global_IDB = new CDBH_IDB_Obj();
        const idb_builder::Bytes image = Images::WithWays(request, allWays, ports, parameters);
        ASSERT_EQ(Images::Load(*global_IDB, image), oms_kolm_result_ok);
        for (int cabinet = 0; cabinet < 2; ++cabinet)
        {
            const auto [kind, n] = items.at({7, cabinet});
            Images::SetType(*global_IDB, kind, n, "CABINET", 0);
        }
        // Every cable of its own unless linked to a cable set.
        for (const Fn& unit : all)
        {
            const auto [kind, n] = items.at({unit.funcType, unit.instance});
            if (kind != dbh_CableFunction)
                continue;
            auto* block = dynamic_cast<const CDBH_PFDB_Obj*>(global_IDB->GetUnitDB(kind, n));
            ASSERT_NE(block, nullptr);
            BYTE id[2] = {0, 0};
            for (const auto& [cable, set] : cableSets)
                if (cable.funcType == unit.funcType && cable.instance == unit.instance)
                {
                    const auto [setKind, setNumber] = items.at(std::make_pair(17, set));
                    id[0] = BYTE(setKind == dbh_PassiveFunction ? 'P' : '?');
                    id[1] = BYTE(setNumber);
                }
            ASSERT_TRUE(
                block->m_data.physicalPosition->Bound().Write(DBH_UnitPosition::Item_Id.offset, 2, id));
        }
        for (const TypeOf& type : types)
        {
            const auto [kind, n] = items.at({type.unit.funcType, type.unit.instance});
            Images::SetType(*global_IDB, kind, n, type.name, type.ruType);
        }
        SetState(2);
        for (BYTE n = 0; n < 2; ++n)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(n, &info);
            info.cabinetType = BYTE(n == 1 && cabinet1Type >= 0 ? cabinet1Type : cabinetType);
            Kolm_SetCabinetInfo_3_0(n, &info);
        }
        for (const Fn& unit : cabinet1Units)
        {
            OMS_kolm_position_type position{};
            Kolm_GetPosition(FuncType(unit.funcType), BYTE(unit.instance), &position);
            position.cabinetPosition = 1;
            Kolm_SetPosition(FuncType(unit.funcType), BYTE(unit.instance), &position);
        }
        manager->CreateObjects();
    }

    // A digital unit (152) with three radio units: on its port 0 radio units 0 and 1 in a cascade (1
    // behind 0's Data 2), on its port 1 radio unit 2 alone; the CPRI cables between them, two MCTRs and
    // the units given, with the ways and names given.
    void HoldRadios(const std::vector<Fn>& more = {},
                    const std::map<std::pair<int, int>, idb_builder::ParameterValues>& parameters = {},
                    const std::vector<idb_builder::UnitWay>& ways = {}, const std::vector<TypeOf>& names = {})
    {
        std::vector<Fn> units = {{152, 0}, {151, 0}, {151, 1}, {151, 2}, {153, 0},
                                 {153, 1}, {156, 0}, {156, 1}, {157, 0}};
        units.insert(units.end(), more.begin(), more.end());
        std::vector<TypeOf> types = {
            {{0, 0}, "DUG", 4}, {{151, 0}, "RUS 01", 1}, {{151, 1}, "RUS 01", 1}, {{151, 2}, "RUS 01", 1}};
        types.insert(types.end(), names.begin(), names.end());
        HoldChain(48, units, ways, {}, types, {}, parameters);
        ASSERT_NO_FATAL_FAILURE(GiveRadioChains(*app));
    }

    CCableObj& Cable(int funcType, int instance)
    {
        auto* cable = dynamic_cast<CCableObj*>(manager->GetRU_Obj(FuncType(funcType), instance));
        if (cable == nullptr)
        {
            ADD_FAILURE() << "no cable object " << funcType << ":" << instance;
            static CCableObj none(FuncType(55), 0);
            return none;
        }
        return *cable;
    }

    // "unit A|port A|unit B|port B" over "unit A|code A|unit B|code B", and the ways.
    static std::string Connections(CCableObj& cable, std::string* ways = nullptr)
    {
        CStringArray names, codes;
        CArray<DepWayID, DepWayID> found;
        cable.GetCableConnections(names, codes, found);
        std::string text;
        for (const CStringArray* list : {&names, &codes})
        {
            for (INT_PTR n = 0; n < list->GetSize(); ++n)
                text += std::string(n == 0 ? "" : "|") + (*list)[n].GetString();
            text += "\n";
        }
        if (ways != nullptr)
        {
            ways->clear();
            for (INT_PTR n = 0; n < found.GetSize(); ++n)
                *ways += std::to_string(int(found[n])) + " ";
        }
        return text;
    }

    std::string LogicalId(int funcType, int instance)
    {
        CString id;
        app->GetLogicalId(FuncType(funcType), instance, id, CString());
        return id.GetString();
    }

    static std::string Name(CBaseObject* object)
    {
        CString name;
        if (object != nullptr)
            object->GetName(name);
        return name.GetString();
    }
};

} // namespace objects_test

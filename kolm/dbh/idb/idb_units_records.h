// The records that the unit-name, cabinet and sector accessors of the in-memory IDB exchange with their
// callers. Every field has a default, so a record filled only in part never carries stack garbage into
// the image.
#pragma once

#include "general/kolm_types.h"
#include "platform/core/win_types.h"

// One cabinet entry of the configuration identity, in the order the image holds it.
struct OMS_kolm_cabinet_info_3_0_type
{
    BYTE cabinetType = 0;
    BYTE cabinetVariant = 0;
    BYTE climateSystem = 0;
    BYTE powerSystem = 0;
};

// The connected-units table of a main unit, byte for byte as the element holds it from its first data
// byte on: the number of used slots, then six slots of an entry count and six entries.
#pragma pack(push, 1)
struct ConnectedUnitsEntry
{
    BYTE outPort = 0;
    BYTE inPort = 0;
    BYTE funcType = 0;
    BYTE instance = 0;
};
struct ConnectedUnitsSlot
{
    BYTE noOfEntries = 0;
    ConnectedUnitsEntry entries[6];
};
struct ConnectedUnits
{
    BYTE noOfSlots = 0;
    ConnectedUnitsSlot slots[6];
};
#pragma pack(pop)
static_assert(sizeof(ConnectedUnits) == 151);

// A dependency way as handed to a caller on the C heap: byte 0 the way id, byte 1 the number of units
// n, then n unit identities of 8 bytes each (FuncType, then the instance), packed without alignment.
// The caller frees it with free. The list of dependent main units is the same without the way id.
struct OMS_kolm_dep_way_type;
struct OMS_kolm_dep_RU_list_type;
constexpr DWORD DBH_DEP_WAY_HEAD = 2;
constexpr DWORD DBH_DEP_RU_LIST_HEAD = 1;
constexpr DWORD DBH_PACKED_FUNC_ID = sizeof(FuncId);

enum OMS_kolm_dep_way_state_type : int
{
    oms_kolm_dep_way_state_none = 0, // no such way, or a failure
    oms_kolm_dep_way_state_neither = 1,
    oms_kolm_dep_way_state_prepared = 2,
    oms_kolm_dep_way_state_expected = 3,
};

// The basic configuration ids of six sectors, four antenna systems each; the caller zeroes it.
struct OMS_kolm_sector_configs_type
{
    WORD sector[6][4] = {};
};

struct Kolm_Sector_ReRelationEntry
{
    DWORD sectorIndex = 0;
    DWORD reInstance = 0;
};
struct Kolm_Sector_ReRelation
{
    DWORD noOfEntries = 0;
    Kolm_Sector_ReRelationEntry entries[24];
};

struct REG_ConfigurationGroup
{
    DWORD noOfUnits = 0;
    FuncId units[16] = {};
};
struct REG_ConfigurationType
{
    DWORD noOfGroups = 0;
    REG_ConfigurationGroup groups[6];
};

// The production and service dates of a unit as texts: year, month and day, two digits each.
struct OMS_kolm_production_type
{
    char dateOfProduction[7] = {};
    char dateOfService[7] = {};
};

// Where a unit sits in the cabinets.
struct OMS_kolm_position_type
{
    BYTE cabinetPosition = 0;
    char rackPosition = 0;
    BYTE shelfPosition = 0;
    BYTE slotPosition = 0;
};

// The fields the data copy addresses inside elements, where the copy's rules place them.
#include "kolm/dbh/elements/elements_cabinet.h"
#include "kolm/dbh/elements/elements_climate.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_nodes.h"
#include "kolm/dbh/elements/elements_power.h"
#include "kolm/dbh/elements/unit_elements_main.h"
#include "kolm/dbh/elements/unit_elements_passive.h"
#include "kolm/dbh/elements/unit_elements_position.h"

#include <gtest/gtest.h>

namespace
{

// One row pairs a field as its element header declares it (at, width) with the literal numbers the
// copy relies on (offset, expectedWidth), so a layout change in a header shows up as a mismatch.
struct FieldCase
{
    const char* name;
    DWORD at;     // the handle's offset, plus its entry's for a field of entry 0 or 1
    WORD width;   // the handle's width
    DWORD offset; // where the copy addresses it
    WORD expectedWidth;
};

// A list of entries starts right behind its one-byte count, hence the + 1; kNode and kClimate
// follow the same rule.
constexpr DWORD kCabinet = DBH_ConfigId_3_0::Number_of_Entries.offset + 1;
// Distance from one cabinet entry to the next: the entry ends with this one-byte field, so its
// offset + 1 is the entry's size.
constexpr DWORD kCabinetEntry = DBH_CabinetInfo::Kolm_Power_System.offset + 1;
constexpr DWORD kNode = DBH_CabinetParameters::Number_of_Entries.offset + 1;
// Size of a node entry, taken as the end of its last field.
constexpr DWORD kNodeEntry =
    DBH_CabinetEntry::Cabinet_Identifier.offset + DBH_CabinetEntry::Cabinet_Identifier.width;
constexpr DWORD kClimate = DBH_ClimateControl::No_of_Entries.offset + 1;

// Offsets count from the start of the element, or of the entry where no base is added, as for the
// parameters of a climate. Rows bear each other out: the climate count at 3 puts the first entry
// at 4, and a logical name of 255 bytes at 5 ends at 260, where the number of secondary nodes
// lies.
const FieldCase kFields[] = {
    {"climate system of cabinet entry 1",
     kCabinet + kCabinetEntry + DBH_CabinetInfo::Kolm_Climate_System.offset,
     DBH_CabinetInfo::Kolm_Climate_System.width, 6 + 4, 1},
    {"climate profile of entry 1", kNode + kNodeEntry + DBH_CabinetEntry::Climate_Profile.offset,
     DBH_CabinetEntry::Climate_Profile.width, 4 + 41, 1},
    {"climate element length", DBH_ClimateControl::Element_Length.offset,
     DBH_ClimateControl::Element_Length.width, 1, 2},
    {"number of climates", DBH_ClimateControl::No_of_Entries.offset, DBH_ClimateControl::No_of_Entries.width,
     3, 1},
    {"first climate name", kClimate + DBH_ClimateEntry::Climate_Name.offset,
     DBH_ClimateEntry::Climate_Name.width, 4, 16},
    {"parameters of a climate", DBH_ClimateEntry::No_of_entries.offset, DBH_ClimateEntry::No_of_entries.width,
     16, 1},
    {"node logical name", DBH_NodeControl_26_0::Logical_Name.offset, DBH_NodeControl_26_0::Logical_Name.width,
     5, 255},
    {"secondary nodes", DBH_NodeControl_26_0::Number_of_Entries.offset,
     DBH_NodeControl_26_0::Number_of_Entries.width, 260, 1},
    {"shared battery byte", DBH_BatteryParameters_33_0::Shared_Battery.offset,
     DBH_BatteryParameters_33_0::Shared_Battery.width, 3, 1},
    {"system voltages", DBH_SystemVoltage::No_of_Entries.offset, DBH_SystemVoltage::No_of_Entries.width, 3,
     1},
    {"unit functype", DBH_UnitType3_0::Functype.offset, DBH_UnitType3_0::Functype.width, 4, 1},
    {"unit instance", DBH_UnitType3_0::Instance_Data.offset, DBH_UnitType3_0::Instance_Data.width, 17, 1},
    {"sub unit functype", DBH_UnitType::Functype.offset, DBH_UnitType::Functype.width, 4, 1},
    {"sub unit instance", DBH_UnitType::Instance_Data.offset, DBH_UnitType::Instance_Data.width, 17, 1},
    {"passive data length", DBH_UnitPassiveData::Element_Length.offset,
     DBH_UnitPassiveData::Element_Length.width, 1, 2},
    {"passive data entries", DBH_UnitPassiveData::Number_of_Entries.offset,
     DBH_UnitPassiveData::Number_of_Entries.width, 3, 1},
};

TEST(IdbCopyFieldTest, TheFieldsLieWhereTheCopyAddressesThem)
{
    for (const FieldCase& c : kFields)
    {
        // Names the row in a failure; EXPECT lets the remaining rows run after one.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.at, c.offset);
        EXPECT_EQ(c.width, c.expectedWidth);
    }
}

} // namespace

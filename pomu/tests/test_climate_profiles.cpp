// The climate profiles as a created IDB carries them: the chosen profile of every cabinet (element 93)
// and the 200 values (elements 94 and 115), for the representative, the pairs that share their
// profiles, two profile cabinets in one site, and a site without a profile module; and the names and
// spare values of every profile module's two profiles.
#include "content_site.h"

#include "pomu/engine/basic_configs.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace pomu;
using namespace pomu_test;

namespace
{

class ClimateProfiles : public ContentSite
{
protected:
    int Climate(const char* name) const { return Code(kTableClimate, name); }

    // Elements 93, 94 and 115 of a written site whose cabinets have these climate systems.
    std::string Profiles(std::vector<int> climates, const char* file)
    {
        Site site{"Jiru", {"Kixa"}};
        site.cabinets.assign(climates.size(), "Kixa");
        site.climates = climates;
        const std::string text = Written(Request(site), file);
        return Element(text, "Kolm Cabinet Parameters 26:0") +
               Element(text, "Kolm Cabinet Parameters Profiles 26:0") +
               Element(text, "Kolm Cabinet Parameters Profiles 2");
    }

    // The values of elements 94 and 115 without their heads: what a profile pair must share.
    static std::string Values(const std::string& profiles)
    {
        return profiles.substr(profiles.find("Kolm Cabinet Parameters Profiles 26:0"));
    }
};

TEST_F(ClimateProfiles, TheRepresentativeWritesItsTwoProfilesHalfByHalf)
{
    const std::string profiles = Profiles({Climate("Clim_Fan/12")}, "fan12.cfg");
    EXPECT_GOLDEN(profiles, "clim_fan_12_profiles.txt");
}

// The pairs give the same two profiles; the lower code chooses profile 0, the higher profile 1.
TEST_F(ClimateProfiles, EachPairWritesTheSameValuesWithItsOwnProfileNumber)
{
    const char* const kPairs[][2] = {{"Clim_H/E/5", "Clim_H/E/6"},
                                     {"Clim_Fan/7", "Clim_Fan/8"},
                                     {"Clim_Fan/13", "Clim_Fan/14"},
                                     {"Clim_Fan/15", "Clim_Fan/16"}};
    for (const auto& pair : kPairs)
    {
        SCOPED_TRACE(pair[0]);
        const std::string lower = Profiles({Climate(pair[0])}, "lower.cfg");
        const std::string higher = Profiles({Climate(pair[1])}, "higher.cfg");
        EXPECT_EQ(Values(lower), Values(higher));
        EXPECT_THAT(lower, ::testing::HasSubstr("\r\n0\t\t// Climate Profile (1)\r\n"));
        EXPECT_THAT(higher, ::testing::HasSubstr("\r\n1\t\t// Climate Profile (1)\r\n"));
    }
}

// Of two cabinets with profile modules the one built last gives the values, and its choice is every
// cabinet's.
TEST_F(ClimateProfiles, OfTwoProfileCabinetsTheLastWins)
{
    const std::string alone = Profiles({Climate("Clim_H/E/6")}, "alone.cfg");
    const std::string both = Profiles({Climate("Clim_Fan/12"), Climate("Clim_H/E/6")}, "both.cfg");
    EXPECT_EQ(Values(both), Values(alone));
    const std::string cabinets = both.substr(0, both.find("\t// Kolm Cabinet Parameters Profiles 26:0"));
    EXPECT_THAT(cabinets, ::testing::HasSubstr(
                              "2 \t\t// No of entries (1)\r\n"
                              "1\t\t// Climate Profile (1)\r\n\"\"\t\t// Cabinet Identifier (40)\r\n"
                              "1\t\t// Climate Profile (1)\r\n\"\"\t\t// Cabinet Identifier (40)\r\n"));
}

// The engine takes the chosen number back to 0 at the start of every build: a site without a profile
// module writes 0 and no values, whatever a site built before chose.
TEST_F(ClimateProfiles, ASiteWithoutAProfileModuleChoosesProfileZeroAndWritesNoValue)
{
    Profiles({Climate("Clim_H/E/6")}, "before.cfg");
    const std::string none = Profiles({kNoSystem}, "none.cfg");
    EXPECT_THAT(none, ::testing::HasSubstr("1 \t\t// No of entries (1)\r\n0\t\t// Climate Profile (1)\r\n"));
    EXPECT_THAT(Values(none),
                ::testing::HasSubstr("\r\n0\t\t// No of Entries (1)\r\n\t// Kolm Cabinet Parameters "
                                     "Profiles 2\r\n115\t\t// Element Code (1)\r\n301\t\t// "
                                     "Element Length (2)\r\n0\t\t// No of Entries (1)\r\n"));
}

// Positions 56 to 77 carry the extended names where the module's list is the extended one and "Spare"
// in the base list, whose spares 68 to 72 and 74 hold -127 and the others 0.
TEST_F(ClimateProfiles, NamesAndSparesOfEveryProfile)
{
    const struct
    {
        const char* climate;
        bool extended0;
        bool extended1;
    } kModules[] = {{"Clim_H/E/5", false, false},  {"Clim_H/E/6", false, false}, {"Clim_Fan/7", false, false},
                    {"Clim_Fan/8", false, false},  {"Clim_Fan/9", false, false}, {"Clim_H/E/7", false, false},
                    {"Clim_Fan/12", false, false}, {"Clim_H/E/8", false, false}, {"Clim_Fan/13", true, true},
                    {"Clim_Fan/14", true, true},   {"Clim_H/E/10", true, true},  {"Clim_Fan/15", true, true},
                    {"Clim_Fan/16", true, true},   {"Clim_H/E/12", true, true},  {"Clim_Fan/17", true, false},
                    {"Clim_H/E/13", true, false}};
    const char* const kExtended[] = {"FanGroup5Control",
                                     "FanGroup6Control",
                                     "FanGroup7Control",
                                     "FanGroup8Control",
                                     "FanGroup9Control",
                                     "FanGroup10Control",
                                     "NumberOfFansInFanGroup5",
                                     "NumberOfFansInFanGroup6",
                                     "NumberOfFansInFanGroup7",
                                     "NumberOfFansInFanGroup8",
                                     "NumberOfFansInFanGroup9",
                                     "NumberOfFansInFanGroup10",
                                     "cloggedVavFilterRaiseLimit",
                                     "cloggedVavFilterCeaseLimit",
                                     "cloggedVavFilterAlarmKnee",
                                     "cloggedVavFilterFanSpeedKnee",
                                     "cloggedVavFilterFanSpeedAtRaise",
                                     "cloggedVavFilterAffectedFanType",
                                     "maximumExternalFanSpeed",
                                     "coldOperationLocationOfFan",
                                     "externalFanSequentialEnable",
                                     "internalFanSpeedSequentialStepValue"};
    for (const auto& module : kModules)
    {
        SCOPED_TRACE(module.climate);
        Site site{"Jiru", {"Kixa"}};
        site.climate = Climate(module.climate);
        ASSERT_EQ(BuildModel(Request(site)), 1);
        const std::vector<ClimateProfileValue>& values = context().climate.values; // in the order added
        ASSERT_EQ(values.size(), 200u);
        for (int profile = 0; profile < 2; ++profile)
        {
            const bool extended = profile == 0 ? module.extended0 : module.extended1;
            for (int position = 0; position < 100; ++position)
            {
                const ClimateProfileValue& value = values[static_cast<std::size_t>(100 * profile + position)];
                EXPECT_EQ(value.index, profile);
                if (position >= 56 && position <= 77)
                {
                    EXPECT_EQ(value.name, extended ? kExtended[position - 56] : "Spare") << position;
                }
                if (!extended && value.name == "Spare" && position >= 56)
                {
                    const bool low = (position >= 68 && position <= 72) || position == 74;
                    EXPECT_EQ(value.value, low ? "-127" : "0") << profile << " " << position;
                }
            }
        }
        finish_build();
    }
}

} // namespace

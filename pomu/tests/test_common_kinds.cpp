// The common hardware kind table: the position-less rows every basic-hardware callback declares after
// its cabinet's own, by bank whatever the cabinet count, and how an RU takes them.
#include "pomu_test_support.h"

#include "pomu/data/config_content.h"
#include "pomu/engine/station_model.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

using namespace pomu;
using namespace pomu_test;
using ::testing::HasSubstr;

namespace
{

using CommonKinds = LoadedPomu;

TEST_F(CommonKinds, TwoThousandRowsByBankWhateverTheCabinetCount)
{
    for (int cabinets : {1, 3, 6})
    {
        SCOPED_TRACE(cabinets);
        reset_model();
        set_cabinet_count(cabinets);
        run_common_kind_table();
        std::array<int, kBanks> rows{};
        std::map<std::string, int> per_name;
        for (int bank = 0; bank < kBanks; ++bank)
            for (const HardwareRow& row : context().model.Bank(bank))
            {
                if (!row.IsAdded())
                    continue;
                ++rows[static_cast<std::size_t>(bank)];
                EXPECT_EQ(row.instance, per_name[row.ru_name]++) << row.ru_name; // 0 to 23 in turn
                EXPECT_EQ(row.cabinet, kNoPosition);
                EXPECT_EQ(row.shelf, kNoPosition);
                EXPECT_EQ(row.rack, '-');
                EXPECT_EQ(row.slot[0], '-');
                EXPECT_EQ(row.row_code, "00000");
                EXPECT_EQ(row.assigned_level, 0);
            }
        EXPECT_EQ(rows, (std::array<int, kBanks>{48, 96, 552, 1488}));
        EXPECT_EQ(per_name.size(), 91u);
        for (const auto& [name, count] : per_name)
            EXPECT_EQ(count, 24) << name;
        // The one row of kind 4 lands in the cable bank.
        const HardwareRow* alna_d = find_row_by_name("ALNA_D", 0);
        ASSERT_NE(alna_d, nullptr);
        const HardwareBank& cables = context().model.Bank(kBankCable);
        EXPECT_TRUE(std::any_of(cables.begin(), cables.end(),
                                [&](const HardwareRow& row) { return &row == alna_d; }));
    }
    EXPECT_GOLDEN(Log(), "init.err"); // no warning, no error
}

// An ANTENNA takes its cabinet's own row first; the table's rows serve instances 0 to 23 in any
// cabinet, and a 25th finds none.
TEST_F(CommonKinds, CabinetRowsFirstAndTwentyFourInstancesAtMost)
{
    reset_model();
    set_cabinet_count(3);
    add_hardware_row("ANTENNA", "3", 2, "2", "A", "1", "01");
    run_common_kind_table();
    add_ru("ANTENNA", "A3", 1, 2, 2, 1, "", nullptr);
    const HardwareRow* own = find_instance("ANTENNA", 3, kInstanceAbsolute);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->cabinet, 2);
    add_ru("ANTENNA", "A4", 1, 2, 2, 1, "", nullptr);
    const HardwareRow* common = find_instance("ANTENNA", 4, kInstanceAbsolute);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->cabinet, kNoPosition);

    const std::size_t before = Log().size();
    add_ru("ANTENNA", "A24", 1, 2, 2, 1, "", nullptr);
    EXPECT_EQ(find_instance("ANTENNA", 24, kInstanceAbsolute), nullptr);
    EXPECT_THAT(Log().substr(before), HasSubstr("ERROR: Instance used (ANTENNA<24>) that had no"));
}

} // namespace

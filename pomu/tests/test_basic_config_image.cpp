// The basic configuration lists as the library holds them, from the image the build made of their
// text: the same configurations, callbacks and places as the text's rows give, read in place or copied
// behind records of the engine's own, and a damaged image refused.
#include "pomu/engine/basic_config_image.h"
#include "pomu_test_support.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>

namespace
{

using namespace pomu;
using namespace pomu_test;
using F = ConfigDefineCodes;

// One digest per configuration, newest first, of its values and its callback.
std::vector<std::uint64_t> Digests()
{
    std::vector<std::uint64_t> digests;
    const StoredBasicConfigs rows;
    for (int i = 0; i < rows.size(); ++i)
    {
        const ConfigDefineCodes codes = rows[i].Expand();
        const BasicHardwareCallback callback = basic_config_callback(i);
        std::uint64_t hash = 14695981039346656037ull;
        auto mix = [&hash](const void* data, std::size_t size)
        {
            for (std::size_t k = 0; k < size; ++k)
                hash = (hash ^ static_cast<const unsigned char*>(data)[k]) * 1099511628211ull;
        };
        mix(&codes, sizeof codes);
        mix(&callback, sizeof callback);
        digests.push_back(hash);
    }
    return digests;
}

// The places of every first cabinet type the configurations have.
std::map<int, std::vector<int>> PlacesByFirstCabinet()
{
    std::set<int> types;
    const StoredBasicConfigs rows;
    for (int i = 0; i < rows.size(); ++i)
        types.insert(rows[i].values[F::cabinet_type]);
    std::map<int, std::vector<int>> places;
    for (int type : types)
        places[type] = basic_configs_with_first_cabinet(type);
    return places;
}

using BasicConfigImage = LoadedContent;

TEST_F(BasicConfigImage, HoldsWhatTheTextsRowsMakeInPlaceAndCopied)
{
    const std::vector<std::uint64_t> image = Digests();
    const std::map<int, std::vector<int>> imagePlaces = PlacesByFirstCabinet();
    ASSERT_GT(image.size(), 190000u);

    clear_basic_configs();
    add_basic_config_lists_from_text();
    EXPECT_EQ(Digests(), image);
    EXPECT_EQ(PlacesByFirstCabinet(), imagePlaces);

    // Behind a record of the engine's own the image is copied; the record stays the oldest.
    clear_basic_configs();
    ConfigDefineCodes record;
    ResetConfigDefineCodes(record);
    record.values[F::cabinet_type] = 77;
    add_basic_config_record(record, nullptr);
    add_basic_config_lists();
    std::vector<std::uint64_t> copied = Digests();
    ASSERT_EQ(copied.size(), image.size() + 1);
    EXPECT_EQ(basic_config_at(static_cast<int>(image.size())).values[F::cabinet_type], 77);
    copied.pop_back();
    EXPECT_EQ(copied, image);
    EXPECT_EQ(Log(), kLogHeader);
}

TEST_F(BasicConfigImage, ADbbTypeRightAfterTheRowsReadInPlaceFindsNoConfigurationToChange)
{
    const int count = basic_config_count();
    const ConfigDefineCodes newest = basic_config_at(0).Expand();
    const char* names[12] = {"DBB_10_01", "", "", "", "", "", "", "", "", "", "", ""};
    add_basic_config_row(0, 0, 0, -1, 0, 0, 0, 0, 0, names, "", '0', "");
    EXPECT_EQ(basic_config_count(), count);
    const ConfigDefineCodes after = basic_config_at(0).Expand();
    EXPECT_EQ(std::memcmp(&newest, &after, sizeof newest), 0);
    EXPECT_NE(Log().find("ERROR: DBB type DBB_10_01 without a basic configuration before it\r\n"),
              std::string::npos);
}

TEST_F(BasicConfigImage, ADamagedImageIsRefusedLoggedAndChangesNothing)
{
    const std::string_view built = basic_config_image();
    // The image read in place must begin aligned, as the library's does.
    std::vector<std::uint64_t> room(built.size() / 8 + 2);
    char* bytes = reinterpret_cast<char*>(room.data());
    std::memcpy(bytes, built.data(), built.size());
    ASSERT_TRUE(install_basic_config_image(std::string_view(bytes, built.size()), basic_hardware_callback));
    clear_basic_configs();

    const struct
    {
        const char* what;
        std::size_t offset; // where the image's view begins
        std::size_t size;
        std::size_t flip; // a byte changed, or SIZE_MAX
    } kDamaged[] = {
        {"empty", 0, 0, SIZE_MAX},
        {"the header cut", 0, sizeof(BasicConfigImageHeader) - 1, SIZE_MAX},
        {"the last byte missing", 0, built.size() - 1, SIZE_MAX},
        {"a byte more", 0, built.size() + 1, SIZE_MAX},
        {"another magic", 0, built.size(), 7},
        {"another row size", 0, built.size(), offsetof(BasicConfigImageHeader, config_size)},
        {"another tile size", 0, built.size(), offsetof(BasicConfigImageHeader, tile_size)},
        {"more rows than the bytes", 0, built.size(), offsetof(BasicConfigImageHeader, config_count) + 3},
        {"not aligned", 1, built.size(), SIZE_MAX},
    };
    for (const auto& damaged : kDamaged)
    {
        SCOPED_TRACE(damaged.what);
        std::vector<std::uint64_t> copy(room);
        char* at = reinterpret_cast<char*>(copy.data());
        if (damaged.offset)
            std::memmove(at + damaged.offset, at, built.size());
        if (damaged.flip != SIZE_MAX)
            at[damaged.flip] ^= 0x40;
        EXPECT_FALSE(add_basic_config_lists_from_image(std::string_view(at + damaged.offset, damaged.size)));
        EXPECT_EQ(basic_config_count(), 0);
    }
    EXPECT_NE(
        Log().find("ERROR: Basic configuration lists damaged in basic_config_image.bin at line 0 (image)"),
        std::string::npos);
}

} // namespace

// Writing and reading the image of the basic configuration lists (see basic_config_image.h).
#include "pomu/engine/basic_config_image.h"

#include "pomu/engine/pomu_context.h"

#include <cstring>
#include <map>
#include <type_traits>
#include <vector>

namespace pomu
{

namespace
{

static_assert(std::is_trivially_copyable_v<BasicConfigImageHeader> &&
                  std::is_trivially_copyable_v<BasicConfigImageTemplate> &&
                  std::is_trivially_copyable_v<StoredDbbTypes>,
              "the image holds the structures' bytes");
static_assert(sizeof(BasicConfigImageHeader) % alignof(BasicConfigImageTemplate) == 0 &&
                  sizeof(BasicConfigImageTemplate) % alignof(std::uint16_t) == 0 &&
                  alignof(StoredDbbTypes) == 1,
              "every part of the image begins aligned: the tiles at a block's boundary, the two-byte columns "
              "after them, the one-byte ones last");

constexpr std::size_t kMostDbbTypes = 65536; // the uint16 index of a configuration's DBB types

// The bytes of one configuration in the columns after the tiles, in the order the image holds them.
constexpr std::size_t kConfigBytes =
    sizeof(std::uint16_t) + sizeof(std::uint16_t) + sizeof(std::uint8_t) + sizeof(char) + kAntennaTextBytes;
constexpr std::size_t kTileBytes = StoredColumns::kTileValues * sizeof(std::int16_t);
static_assert(StoredColumns::kTileRows * sizeof(std::int16_t) % kBasicConfigImageBlock == 0,
              "each field of a tile fills whole blocks");

// The zeros after the templates that make the tiles begin at a block's boundary.
constexpr std::size_t TilePadding(std::size_t templates_end)
{
    return (kBasicConfigImageBlock - templates_end % kBasicConfigImageBlock) % kBasicConfigImageBlock;
}

template <typename T> void Append(std::string& image, const T& value)
{
    image.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Where the parts of an image lie, or false when its bytes do not hold them.
struct ImageParts
{
    BasicConfigImageHeader header;
    const BasicConfigImageTemplate* templates;
    StoredColumns columns;
};

bool SplitImage(std::string_view image, ImageParts& parts)
{
    BasicConfigImageHeader& header = parts.header;
    if (image.size() < sizeof header || reinterpret_cast<std::uintptr_t>(image.data()) % 8 != 0)
        return false;
    std::memcpy(&header, image.data(), sizeof header);
    if (std::memcmp(header.magic, kBasicConfigImageMagic, sizeof header.magic) != 0 ||
        header.template_size != sizeof(BasicConfigImageTemplate) || header.config_size != kConfigBytes ||
        header.tile_size != kTileBytes || header.dbb_size != sizeof(StoredDbbTypes) ||
        header.dbb_count > kMostDbbTypes ||
        header.current_template >= static_cast<std::int64_t>(header.template_count))
        return false;
    const std::uint64_t templates_end =
        sizeof header + std::uint64_t{header.template_count} * header.template_size;
    const std::uint64_t size =
        templates_end + TilePadding(templates_end) +
        StoredColumns::TilesFor(header.config_count) * std::uint64_t{header.tile_size} +
        std::uint64_t{header.config_count} * header.config_size +
        std::uint64_t{header.dbb_count} * header.dbb_size;
    if (size != image.size())
        return false;
    const std::size_t count = header.config_count;
    const char* at = image.data() + sizeof header;
    parts.templates = reinterpret_cast<const BasicConfigImageTemplate*>(at);
    at = image.data() + templates_end + TilePadding(templates_end);
    StoredColumns& columns = parts.columns;
    columns.fields = reinterpret_cast<const std::int16_t*>(at);
    at += StoredColumns::TilesFor(count) * kTileBytes;
    auto take = [&at, count](auto& column, std::size_t per_configuration)
    {
        column = reinterpret_cast<std::remove_reference_t<decltype(column)>>(at);
        at += count * per_configuration;
    };
    take(columns.template_index, sizeof(std::uint16_t));
    take(columns.dbb_index, sizeof(std::uint16_t));
    take(columns.whole, sizeof(std::uint8_t));
    take(columns.revision, sizeof(char));
    take(columns.antenna, kAntennaTextBytes);
    columns.dbb = reinterpret_cast<const StoredDbbTypes*>(at);
    return true;
}

} // namespace

std::string make_basic_config_image(CallbackListOf list_of, std::string& why)
{
    make_deferred_basic_config_lists();
    const BasicConfigState& basic = context().basic;
    if (basic.image_count != 0)
    {
        why = "the lists are read from an image already";
        return std::string();
    }
    std::string templates;
    for (const BasicConfigTemplate& entry : basic.templates)
    {
        BasicConfigImageTemplate image_template{list_of(entry.callback), entry.codes};
        if (image_template.list < 0)
        {
            why = "a template's basic-hardware callback belongs to no list";
            return std::string();
        }
        Append(templates, image_template);
    }
    const StoredColumns& stored = basic.configs.columns();
    const std::size_t count = basic.configs.size();
    std::map<std::string, std::uint16_t> dbb_index;
    std::string dbb_of_config, dbb;
    for (std::size_t at = 0; at < count; ++at)
    {
        std::string key;
        Append(key, stored.Dbb(at));
        const auto [found, added] = dbb_index.try_emplace(key, static_cast<std::uint16_t>(dbb_index.size()));
        if (added)
        {
            if (dbb_index.size() > kMostDbbTypes)
            {
                why = "more distinct DBB types than the index names";
                return std::string();
            }
            dbb += key;
        }
        Append(dbb_of_config, found->second);
    }
    auto column = [count](const auto* values, std::size_t per_configuration)
    { return std::string(reinterpret_cast<const char*>(values), count * per_configuration); };
    BasicConfigImageHeader header{};
    std::memcpy(header.magic, kBasicConfigImageMagic, sizeof header.magic);
    header.template_size = sizeof(BasicConfigImageTemplate);
    header.config_size = kConfigBytes;
    header.tile_size = kTileBytes;
    header.dbb_size = sizeof(StoredDbbTypes);
    header.template_count = static_cast<std::uint32_t>(basic.templates.size());
    header.config_count = static_cast<std::uint32_t>(count);
    header.dbb_count = static_cast<std::uint32_t>(dbb_index.size());
    header.current_template = basic.current_template;
    header.dbb_position = basic.dbb_position;
    header.list_has_config = basic.list_has_config ? 1 : 0;
    std::string image;
    Append(image, header);
    image += templates;
    image.append(TilePadding(image.size()), '\0');
    image.append(reinterpret_cast<const char*>(stored.fields), StoredColumns::TilesFor(count) * kTileBytes);
    image += column(stored.template_index, sizeof(std::uint16_t));
    image += dbb_of_config;
    image += column(stored.whole, sizeof(std::uint8_t));
    image += column(stored.revision, sizeof(char));
    image += column(stored.antenna, kAntennaTextBytes);
    return image + dbb;
}

bool install_basic_config_image(std::string_view image, CallbackOfList callback_of)
{
    ImageParts parts;
    if (!SplitImage(image, parts))
        return false;
    make_deferred_basic_config_lists();
    BasicConfigState& basic = context().basic;
    const std::size_t template_base = basic.templates.size();
    if (template_base + parts.header.template_count > 65535)
        return false;
    std::vector<BasicConfigTemplate> templates = basic.templates;
    templates.reserve(template_base + parts.header.template_count);
    for (std::uint32_t i = 0; i < parts.header.template_count; ++i)
        templates.push_back(
            BasicConfigTemplate{parts.templates[i].codes, callback_of(parts.templates[i].list)});
    const bool in_place = basic.image_count == 0 && basic.configs.empty() && template_base == 0;
    if (!in_place)
    {
        // Behind configurations of its own the engine keeps the lists as it keeps any row it is given.
        basic.configs.reserve_more(parts.header.config_count);
        for (std::uint32_t i = 0; i < parts.header.config_count; ++i)
        {
            StoredBasicConfig row = parts.columns.Row(i);
            row.template_index = static_cast<std::uint16_t>(template_base + row.template_index);
            basic.configs.push_back(row, parts.columns.Dbb(i));
        }
    }
    basic.templates.swap(templates);
    if (in_place)
    {
        basic.image = parts.columns;
        basic.image_count = parts.header.config_count;
    }
    basic.current_template = parts.header.current_template < 0
                                 ? -1
                                 : static_cast<int>(template_base) + parts.header.current_template;
    // The rows read in place are read-only: a DBB type appended next finds no configuration of its list.
    basic.list_has_config = !in_place && parts.header.list_has_config != 0;
    basic.dbb_position = basic.list_has_config ? parts.header.dbb_position : 0;
    return true;
}

} // namespace pomu

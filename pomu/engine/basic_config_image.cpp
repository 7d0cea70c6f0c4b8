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
                  std::is_trivially_copyable_v<StoredBasicConfig> &&
                  std::is_trivially_copyable_v<StoredDbbTypes>,
              "the image holds the structures' bytes");
static_assert(sizeof(BasicConfigImageHeader) % alignof(BasicConfigImageTemplate) == 0 &&
                  sizeof(BasicConfigImageTemplate) % alignof(std::int32_t) == 0 &&
                  alignof(StoredBasicConfig) <= alignof(std::int32_t) &&
                  sizeof(StoredBasicConfig) % alignof(std::uint16_t) == 0,
              "every part of the image begins aligned");

constexpr std::size_t kMostDbbTypes = 65536; // the uint16 index of a configuration's DBB types

template <typename T> void Append(std::string& image, const T& value)
{
    image.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Where the parts of an image lie, or false when its bytes do not hold them.
struct ImageParts
{
    BasicConfigImageHeader header;
    const BasicConfigImageTemplate* templates;
    const std::int32_t* first_cabinet;
    const StoredBasicConfig* configs;
    const std::uint16_t* config_dbb;
    const StoredDbbTypes* dbb;
};

bool SplitImage(std::string_view image, ImageParts& parts)
{
    BasicConfigImageHeader& header = parts.header;
    if (image.size() < sizeof header || reinterpret_cast<std::uintptr_t>(image.data()) % 8 != 0)
        return false;
    std::memcpy(&header, image.data(), sizeof header);
    if (std::memcmp(header.magic, kBasicConfigImageMagic, sizeof header.magic) != 0 ||
        header.template_size != sizeof(BasicConfigImageTemplate) ||
        header.config_size != sizeof(StoredBasicConfig) || header.dbb_size != sizeof(StoredDbbTypes) ||
        header.dbb_count > kMostDbbTypes ||
        header.current_template >= static_cast<std::int64_t>(header.template_count))
        return false;
    const std::uint64_t size = sizeof header + std::uint64_t{header.template_count} * header.template_size +
                               std::uint64_t{header.config_count} *
                                   (sizeof(std::int32_t) + header.config_size + sizeof(std::uint16_t)) +
                               std::uint64_t{header.dbb_count} * header.dbb_size;
    if (size != image.size())
        return false;
    const char* at = image.data() + sizeof header;
    parts.templates = reinterpret_cast<const BasicConfigImageTemplate*>(at);
    at += std::size_t{header.template_count} * header.template_size;
    parts.first_cabinet = reinterpret_cast<const std::int32_t*>(at);
    at += std::size_t{header.config_count} * sizeof(std::int32_t);
    parts.configs = reinterpret_cast<const StoredBasicConfig*>(at);
    at += std::size_t{header.config_count} * header.config_size;
    parts.config_dbb = reinterpret_cast<const std::uint16_t*>(at);
    at += std::size_t{header.config_count} * sizeof(std::uint16_t);
    parts.dbb = reinterpret_cast<const StoredDbbTypes*>(at);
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
    std::map<std::string, std::uint16_t> dbb_index;
    std::string first_cabinet, configs, config_dbb, dbb;
    const StoredBasicConfigs stored;
    for (std::size_t at = 0; at < basic.configs.size(); ++at)
    {
        std::string key;
        Append(key, basic.dbb[at]);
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
        const int place = stored.size() - 1 - static_cast<int>(at);
        Append(first_cabinet, stored[place].values[ConfigDefineCodes::cabinet_type]);
        Append(configs, basic.configs[at]);
        Append(config_dbb, found->second);
    }
    BasicConfigImageHeader header{};
    std::memcpy(header.magic, kBasicConfigImageMagic, sizeof header.magic);
    header.template_size = sizeof(BasicConfigImageTemplate);
    header.config_size = sizeof(StoredBasicConfig);
    header.dbb_size = sizeof(StoredDbbTypes);
    header.template_count = static_cast<std::uint32_t>(basic.templates.size());
    header.config_count = static_cast<std::uint32_t>(basic.configs.size());
    header.dbb_count = static_cast<std::uint32_t>(dbb_index.size());
    header.current_template = basic.current_template;
    header.dbb_position = basic.dbb_position;
    header.list_has_config = basic.list_has_config ? 1 : 0;
    std::string image;
    Append(image, header);
    return image + templates + first_cabinet + configs + config_dbb + dbb;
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
        std::vector<StoredBasicConfig> configs = basic.configs;
        std::vector<StoredDbbTypes> dbb = basic.dbb;
        configs.reserve(configs.size() + parts.header.config_count);
        dbb.reserve(dbb.size() + parts.header.config_count);
        for (std::uint32_t i = 0; i < parts.header.config_count; ++i)
        {
            StoredBasicConfig row = parts.configs[i];
            row.template_index = static_cast<std::uint16_t>(template_base + row.template_index);
            configs.push_back(row);
            dbb.push_back(parts.dbb[parts.config_dbb[i]]);
        }
        basic.configs.swap(configs);
        basic.dbb.swap(dbb);
    }
    basic.templates.swap(templates);
    if (in_place)
    {
        basic.image_rows = parts.configs;
        basic.image_first_cabinet = parts.first_cabinet;
        basic.image_row_dbb = parts.config_dbb;
        basic.image_dbb = parts.dbb;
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

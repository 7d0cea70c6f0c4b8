// The basic configuration lists made at build time: the build runs the lists' text through the engine
// once (tools/list_image.cpp) and keeps what the engine then holds as one binary image, compiled into
// the library and read in place. Making the lists at their first use is then no parsing, no name
// lookup and no allocation per configuration: the templates are copied, the rows stay where they lie.
//
// The image, in this order, every part at its natural alignment:
//   BasicConfigImageHeader
//   template_count x BasicConfigImageTemplate  the lists' templates and the records kept whole
//   zeros up to the next multiple of kBasicConfigImageBlock from the image's start
//   the configurations oldest first, by column (StoredColumns): their fields in whole tiles of
//     tile_size bytes, then config_count x uint16 the template index, x uint16 the index of the
//     configuration's DBB types, x uint8 whole, x char revision, x kAntennaTextBytes antenna text
//   dbb_count x StoredDbbTypes                 the distinct DBB types, few
// The library holds the image at a block's boundary, so that each field of a tile fills blocks of its
// own: a read of one page of the library's file maps the 64 KiB block around it (the kernel's
// fault-around), and a walk that reads one field of every configuration then brings in that field's
// blocks alone.
// The image is written and read by the same build, so the structures' own layouts are its format;
// the header names their sizes, and an image of another layout is refused.
#pragma once

#include "pomu/engine/basic_configs.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pomu
{

inline constexpr std::size_t kBasicConfigImageBlock = 65536;
inline constexpr char kBasicConfigImageMagic[8] = {'P', 'O', 'M', 'U', 'B', 'C', 'I', '2'};

struct BasicConfigImageHeader
{
    char magic[8];
    std::uint32_t template_size;
    std::uint32_t config_size; // the bytes of one configuration in the columns after the tiles
    std::uint32_t tile_size;
    std::uint32_t dbb_size;
    std::uint32_t template_count;
    std::uint32_t config_count;
    std::uint32_t dbb_count;
    // As the lists leave them, for rows added after the lists.
    std::int32_t current_template;
    std::int32_t dbb_position;
    std::int32_t list_has_config;
};

struct BasicConfigImageTemplate
{
    std::int32_t list; // whose basic-hardware callback it has, 0 for none
    ConfigDefineCodes codes;
};

// The list whose basic-hardware callback a template has (0 for none, -1 for one of no list), and back.
using CallbackListOf = int (*)(BasicHardwareCallback callback);
using CallbackOfList = BasicHardwareCallback (*)(int list);

// The image of what the engine holds now: every template and configuration made since the last clear.
// Empty, with `why` saying what, when there is nothing to write or it does not fit the image.
std::string make_basic_config_image(CallbackListOf list_of, std::string& why);

// Makes the image's lists the engine's: read in place when the engine holds no basic configuration
// yet, otherwise copied after those it holds. False, with nothing changed, for a damaged image.
bool install_basic_config_image(std::string_view image, CallbackOfList callback_of);

} // namespace pomu

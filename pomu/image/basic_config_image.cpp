// The image of the basic configuration lists that the build made (tools/list_image.cpp) in the
// library's read-only data, between two hidden labels, and the lists' making from it. It stands apart
// from the library's other sources because the image's maker is built from those.
#include "pomu/data/basic_config_lists.h"

// The image's digest, written with it: a changed image is a changed compilation for the compiler
// cache, which does not read the file the assembler includes.
#include "basic_config_image_digest.h"

// At a block's boundary, as the image's tiles want it (kBasicConfigImageBlock).
asm(".pushsection .rodata.pomu_basic_config_image,\"a\"\n"
    ".balign 65536\n"
    ".globl pomu_basic_config_image_begin\n"
    ".hidden pomu_basic_config_image_begin\n"
    "pomu_basic_config_image_begin:\n"
    ".incbin \"" POMU_BASIC_CONFIG_IMAGE "\"\n"
    ".globl pomu_basic_config_image_end\n"
    ".hidden pomu_basic_config_image_end\n"
    "pomu_basic_config_image_end:\n"
    ".popsection\n");

extern "C" const char pomu_basic_config_image_begin[];
extern "C" const char pomu_basic_config_image_end[];

namespace pomu
{

std::string_view basic_config_image()
{
    static_assert(sizeof POMU_BASIC_CONFIG_IMAGE_DIGEST > 1, "the image has a digest");
    return std::string_view(
        pomu_basic_config_image_begin,
        static_cast<std::size_t>(pomu_basic_config_image_end - pomu_basic_config_image_begin));
}

void add_basic_config_lists()
{
    add_basic_config_lists_from_image(basic_config_image());
}

} // namespace pomu

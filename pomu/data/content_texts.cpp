// The one pool of the generated tables' texts (content_text.h); its initialiser is written by
// pomu_embed_rows from all data files in one run.
#include "pomu/data/content_text.h"

namespace pomu
{

extern constexpr char kContentTexts[] = {
#include "content_texts.inc"
};

} // namespace pomu

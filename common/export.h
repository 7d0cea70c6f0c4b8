// The export macro of the library common. The library is built with hidden visibility: only what its
// face (common/common.h and the headers it brings in) marks with this macro is visible outside it.
#pragma once

#define VELK_COMMON_API __attribute__((visibility("default")))

// The mark of the station library's exports: visible outside the library's shared object.
#pragma once

#define VELK_KOLM_API __attribute__((visibility("default")))

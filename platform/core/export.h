// The export macro of the library general. The class library is linked once, inside libgeneral.so,
// and is exported through general's face (general/general.h) with general's macro: the libraries are
// built with hidden visibility, and only what carries the macro is visible outside them.
#pragma once

#define VELK_GENERAL_API __attribute__((visibility("default")))

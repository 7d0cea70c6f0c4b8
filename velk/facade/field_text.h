// Texts of fixed-width fields, as the libraries' records hold them: a field's text need not end in NUL.
#pragma once

#include "platform/core/cstring.h"

#include <cstddef>
#include <cstring>

namespace facade
{

// Up to the field's first NUL, or the whole field.
template <std::size_t N> CString FieldText(const char (&field)[N])
{
    return CString(field, static_cast<int>(strnlen(field, N)));
}

} // namespace facade

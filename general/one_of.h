// Whether a code is one of a short list, as the rules name the codes they apply to.
#pragma once

#include <algorithm>
#include <initializer_list>

inline bool OneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

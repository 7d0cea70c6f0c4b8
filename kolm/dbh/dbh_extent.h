// Checked access to the bytes of a bound element: where they start and how many the element was bound
// with. Every field read and write of an element goes through here: bytes past the extent read as
// zeros, and a write that would pass it is refused without writing a byte.
#pragma once

#include "kolm/dbh/format_core.h"

#include <cstring>

// The binding cursor: the position in the IDB image and the end of the image, which no binding passes.
struct CDBH_Cursor
{
    BYTE* pos = nullptr;
    const BYTE* end = nullptr;
};

// A read-only window onto a field or list inside an extent: the bytes from data on, length of them
// real; beyond them everything reads as zero.
struct DBH_View
{
    const BYTE* data = nullptr;
    DWORD length = 0;

    BYTE Byte(DWORD i) const { return i < length ? data[i] : 0; }
    DWORD Value(DWORD offset, WORD width) const
    {
        DWORD v = 0;
        for (WORD i = 0; i < width; ++i)
            v = (v << 8) + Byte(offset + i);
        return v;
    }
    // Copies width bytes from offset into out, zeros for what lies outside.
    void Copy(DWORD offset, DWORD width, BYTE* out) const
    {
        for (DWORD i = 0; i < width; ++i)
            out[i] = Byte(offset + i);
    }
    DBH_View From(DWORD offset) const
    {
        if (offset >= length)
            return DBH_View{nullptr, 0};
        return DBH_View{data + offset, length - offset};
    }
};

struct DBH_Extent
{
    BYTE* data = nullptr;
    DWORD length = 0;

    bool Contains(DWORD offset, DWORD width) const
    {
        return data != nullptr && offset <= length && width <= length - offset;
    }
    DBH_View View(DWORD offset = 0) const { return DBH_View{data, length}.From(offset); }

    BYTE GetByte(DWORD offset) const { return View().Byte(offset); }
    DWORD GetValue(DWORD offset, WORD width) const { return View().Value(offset, width); }
    void Read(DWORD offset, DWORD width, BYTE* out) const { View().Copy(offset, width, out); }

    // The field itself when it lies inside, else scratch (width bytes) holding what lies inside and zeros.
    const BYTE* FieldOrZeros(DWORD offset, DWORD width, BYTE* scratch) const
    {
        if (Contains(offset, width))
            return data + offset;
        Read(offset, width, scratch);
        return scratch;
    }

    bool Write(DWORD offset, DWORD width, const BYTE* in)
    {
        if (!Contains(offset, width))
            return false;
        memcpy(data + offset, in, width);
        return true;
    }
    bool SetValue(DWORD offset, WORD width, DWORD value)
    {
        if (!Contains(offset, width))
            return false;
        dbh_core::DWORDToBytes(value, data + offset, width);
        return true;
    }
};

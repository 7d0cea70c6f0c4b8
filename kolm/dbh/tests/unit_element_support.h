// Support of the unit element tests: records built field by field, an element bound to bytes and
// saved as text, an element read from text with the image bytes it reserved.
#pragma once

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/dbh_record_element.h"
#include "kolm/dbh/storage.h"

#include "dbh_test_support.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

// A zeroed record of size bytes whose header says id and size - 3.
inline Bytes Record(BYTE id, size_t size)
{
    Bytes b(size, 0);
    b[0] = id;
    b[1] = BYTE((size - 3) >> 8);
    b[2] = BYTE(size - 3);
    return b;
}

inline void Put(Bytes& b, size_t offset, DWORD value, int width)
{
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        b[offset + i] = BYTE(value);
}

// Text padded with blanks to width.
inline void PutText(Bytes& b, size_t offset, const char* text, size_t width)
{
    memset(b.data() + offset, ' ', width);
    memcpy(b.data() + offset, text, std::min(strlen(text), width));
}

inline void PutItemId(Bytes& b, size_t offset, char kind, BYTE number)
{
    b[offset] = BYTE(kind);
    b[offset + 1] = number;
}

inline void SetElementLength(Bytes& b, size_t length)
{
    Put(b, 1, DWORD(length), 2);
}

inline std::vector<std::string> Lines(const DBH_DiffList& diffs)
{
    std::vector<std::string> lines;
    for (INT_PTR i = 0; i < diffs.GetSize(); ++i)
        lines.push_back(diffs.GetAt(i).GetString());
    return lines;
}

// Runs a comparison into a difference list that holds one line already; expects its answer and the
// lines it appended after that line (none taken away).
template <class Run> void ExpectComparison(Run run, bool result, const std::vector<std::string>& lines)
{
    DBH_DiffList diffs;
    diffs.Add(CString("before"));
    EXPECT_EQ(run(diffs), result);
    std::vector<std::string> expected = {"before"};
    expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_EQ(Lines(diffs), expected);
}

// text with the value of the n-th line labelled label (from 1) replaced by value.
inline std::string SetLine(std::string text, const std::string& label, const std::string& value, int n = 1)
{
    const std::string tail = "  // " + label + "\r\n";
    size_t at = 0;
    for (;;)
    {
        at = text.find(tail, at);
        if (at == std::string::npos)
            return text;
        const size_t start = text.rfind("\n", at) + 1;
        if (--n == 0)
        {
            std::string column = value;
            if (column.size() < 10)
                column.resize(10, ' ');
            text.replace(start, at - start, column);
            return text;
        }
        at += tail.size();
    }
}

// The line number (from 1) of the n-th line labelled label.
inline int LineOf(const std::string& text, const std::string& label, int n = 1)
{
    const std::string tail = "  // " + label + "\r\n";
    size_t at = 0;
    for (;;)
    {
        at = text.find(tail, at);
        if (at == std::string::npos)
            return -1;
        if (--n == 0)
            return 1 + int(std::count(text.begin(), text.begin() + at, '\n'));
        at += tail.size();
    }
}

class UnitElementTest : public DbhTest
{
public:
    // Binds T to mine in this IDB and to theirs in the other IDB and compares them.
    template <class T>
    bool Compare(Bytes& mine, Bytes& theirs, DBH_DiffList& diffs, FuncType funcType = FuncType(0))
    {
        T a(&m_idb);
        T b(&m_other);
        CDBH_Cursor ca = CursorOf(mine);
        CDBH_Cursor cb = CursorOf(theirs);
        EXPECT_TRUE(a.Assign(&ca, oms_kolm_struct_rev_55_0, false));
        EXPECT_TRUE(b.Assign(&cb, oms_kolm_struct_rev_55_0, false));
        return a.CompareElement(&b, diffs, funcType);
    }

protected:
    static std::string Golden(const std::string& name) { return velk_test::ReadGolden(name); }

    static CDBH_Cursor CursorOf(Bytes& image)
    {
        return CDBH_Cursor{image.data(), image.data() + image.size()};
    }

    // Binds element to image by its Element Length and saves it as text; empty when either fails.
    std::string SaveBound(CDBH_IDB_Element& element, Bytes& image, OMS_kolm_struct_rev_type rev,
                          const std::string& name = "out.dbt", bool* saved = nullptr)
    {
        CDBH_Cursor cursor = CursorOf(image);
        if (!element.Assign(&cursor, rev, false))
            return std::string();
        FilehObj* file = OpenWrite(name);
        BYTE* base = image.data();
        const bool ok = element.Save(file, &base, rev);
        if (saved != nullptr)
            *saved = ok;
        const std::string text = CloseWritten(file);
        return ok ? text : std::string();
    }

    // Reads element from text into a new image slot; ok tells whether Open succeeded, the answer is
    // every byte the slot holds afterwards (nothing reserved gives an empty answer). The slot is
    // freed at once: the element must not be used afterwards.
    Bytes ReadText(CDBH_IDB_Element& element, const std::string& text, OMS_kolm_struct_rev_type rev, bool* ok,
                   const std::string& name = "in.dbt")
    {
        FilehObj* file = OpenText(text, name);
        BYTE* base = StorageNew(nullptr, 0);
        *ok = element.Open(file, &base, rev);
        Close(file);
        const BYTE* end = StorageGetNextFreePos(base);
        Bytes bytes(static_cast<const BYTE*>(base), end);
        StorageFree(base);
        return bytes;
    }

    CDBH_IDB_Obj m_idb;
    CDBH_IDB_Obj m_other;
};

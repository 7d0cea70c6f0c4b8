// Fixture of the station-level element tests: binds an element to a record, saves it as text, reads
// a text back into a fresh element, and compares texts with golden files of testdata/elements.
#pragma once

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/elements/elements_common.h"
#include "kolm/dbh/storage.h"

#include "dbh_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

// A field line as the writer lays it out, and the head of an element (blank, star and name lines,
// Element ID, Element Length).
inline std::string TextLine(const std::string& value, const char* label)
{
    char line[400];
    snprintf(line, sizeof line, "%-10s  // %s\r\n", value.c_str(), label);
    return line;
}
inline std::string TextLine(unsigned value, const char* label)
{
    return TextLine(std::to_string(value), label);
}

inline std::string ElementHead(const char* name, unsigned id, unsigned length)
{
    return std::string(" \r\n// **************************************************\r\n// ") + name + "\r\n" +
           TextLine(id, "Element ID") + TextLine(length, "Element Length");
}

class ElementTest : public DbhTest
{
protected:
    // A record with its header: Element ID, Element Length (size - 3), then zeros.
    static Bytes Record(WORD size, BYTE elementId = 77)
    {
        Bytes r(size, 0);
        r[0] = elementId;
        r[1] = static_cast<BYTE>((size - 3) >> 8);
        r[2] = static_cast<BYTE>((size - 3) & 0xFF);
        return r;
    }

    // Binds element to record (kept alive by the fixture) and saves it; answers the text, or "" when
    // the save failed.
    std::string Save(CDBH_Record_Element& element, const Bytes& record, OMS_kolm_struct_rev_type rev)
    {
        m_image = record;
        CDBH_Cursor cursor{m_image.data(), m_image.data() + m_image.size()};
        EXPECT_TRUE(element.Assign(&cursor, rev, false));
        FilehObj* file = OpenWrite();
        BYTE* base = nullptr;
        const bool ok = element.Save(file, &base, rev);
        const std::string text = CloseWritten(file);
        ClearErrorStatus();
        return ok ? text : std::string();
    }

    // Reads text into a new element of the class; answers the bytes it was bound to (empty on failure).
    Bytes Open(const DBH_StationElementInfo& info, const std::string& text, OMS_kolm_struct_rev_type rev)
    {
        std::unique_ptr<CDBH_Record_Element> element(info.create(&m_idb));
        return Open(*element, text, rev);
    }

    Bytes Open(CDBH_Record_Element& element, const std::string& text, OMS_kolm_struct_rev_type rev)
    {
        FilehObj* file = OpenText(text);
        BYTE* base = nullptr;
        const bool ok = element.Open(file, &base, rev);
        Close(file);
        ClearErrorStatus();
        Bytes bytes;
        if (ok)
            bytes.assign(element.Bound().data, element.Bound().data + element.Bound().length);
        m_nextFree = base != nullptr ? static_cast<DWORD>(StorageGetNextFreePos(base) - base) : 0;
        // The image slot is given back at once; the element's bytes are read from the copy.
        if (base != nullptr)
            StorageFree(base);
        return bytes;
    }

    // The registry entry of a class.
    static const DBH_StationElementInfo& Info(const char* className)
    {
        for (const DBH_StationElementInfo& info : DBH_StationElements())
        {
            if (std::string(info.className) == className)
                return info;
        }
        ADD_FAILURE() << className << " is not listed";
        return DBH_StationElements()[0];
    }

    // Compares text with testdata/elements/<name>.dbt.
    static void ExpectGolden(const std::string& name, const std::string& text)
    {
        EXPECT_GOLDEN(text, "elements/" + name + ".dbt");
    }

    CDBH_IDB_Obj m_idb;
    Bytes m_image;
    DWORD m_nextFree = 0; // bytes reserved in the image slot by the last Open
};

#include "kolm/dbh/dbh_idb_element.h"

#include "kolm/dbh/dbh_framing_obj.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/file_bas.h"
#include "kolm/dbh/format_core.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/storage.h"

#include <algorithm>
#include <string>
#include <vector>

// The memory of an element's children: room handed out front to back, freed together with the
// element. A child is never freed on its own (only its parent deletes it), so nothing is reused. The
// room of a unit's block comes with the storage itself; a larger block takes a few more chunks.
class DBH_ChildStorage
{
public:
    DBH_ChildStorage() {} // leaves the room as it is: a child is made in it before it is read

    void* Allocate(size_t size, size_t alignment)
    {
        std::byte* const start = m_chunks.empty() ? m_first : m_chunks.back().bytes.get();
        const size_t capacity = m_chunks.empty() ? sizeof m_first : m_chunks.back().size;
        // An alignment is a power of two: rounded up by its mask, without a division.
        const size_t at = (m_used + alignment - 1) & ~(alignment - 1);
        if (at + size <= capacity)
        {
            m_used = at + size;
            return start + at;
        }
        const size_t grown = std::max(size, std::min(2 * capacity, kLargestChunk));
        m_chunks.push_back({std::unique_ptr<std::byte[]>(new std::byte[grown]), grown});
        m_used = size;
        return m_chunks.back().bytes.get();
    }

private:
    static constexpr size_t kLargestChunk = 16384;

    struct Chunk
    {
        std::unique_ptr<std::byte[]> bytes;
        size_t size;
    };
    // Room for the children of a main unit's block at the newest revision, the largest unit block.
    alignas(std::max_align_t) std::byte m_first[2560];
    std::vector<Chunk> m_chunks;
    size_t m_used = 0;
};

CDBH_IDB_Element::CDBH_IDB_Element(CDBH_IDB_Obj* idb) : m_idb(idb) {}

CDBH_IDB_Element::~CDBH_IDB_Element()
{
    // Every child was made in the child storage (NewChild): each ends there, in the order of its
    // creation, exactly once, and the storage goes last.
    for (CDBH_IDB_Element* child : m_children.vector())
        child->~CDBH_IDB_Element();
    m_children.RemoveAll();
    m_childStorage.reset();
    m_elementData = nullptr;
}

void* CDBH_IDB_Element::AllocateChild(size_t size, size_t alignment)
{
    if (!m_childStorage)
        m_childStorage = std::make_unique<DBH_ChildStorage>();
    return m_childStorage->Allocate(size, alignment);
}

bool CDBH_IDB_Element::Open(FilehObj* file, BYTE** base, OMS_kolm_struct_rev_type structRev)
{
    return OpenSave(file, base, DBH_READ_MODE, structRev);
}

bool CDBH_IDB_Element::Save(FilehObj* file, BYTE** base, OMS_kolm_struct_rev_type structRev)
{
    return OpenSave(file, base, DBH_WRITE_MODE, structRev);
}

int CDBH_IDB_Element::GetElementID() const
{
    return m_elementData != nullptr ? m_elementData[0] : 0;
}

CDBH_IDB_Obj* CDBH_IDB_Element::GetIDB_Obj() const
{
    return m_idb;
}

// A step of every element's OpenSave, which holds the frame.
BYTE* CDBH_IDB_Element::Reserve(BYTE** base, DWORD size)
{
    BYTE* reserved = StorageTake(*base, size);
    if (reserved == nullptr || VELK_FAILED())
        return nullptr;
    // The first reservation of a new slot is the slot's base.
    if (*base == nullptr)
        *base = reserved;
    return reserved;
}

bool CDBH_IDB_Element::AssignData(CDBH_Cursor* cursor, DWORD recordSize, bool fixedSize)
{
    // A step of every element's Assign, which holds the frame.
    if (!VELK_REQUIRE(cursor != NULL) || !VELK_REQUIRE(cursor->pos != NULL))
        return false;
    DWORD size = 0;
    if (!RecordFits(*cursor, recordSize, fixedSize, &size))
    {
        m_bound = DBH_Extent{cursor->pos, 0};
        VELK_DATA_ERROR("Too little data in IDB");
        return false;
    }
    BindAt(cursor, size);
    return true;
}

bool CDBH_IDB_Element::VerifyBodyLength(CDBH_IDB_Element* lengthElement, const CDBH_Cursor& cursor,
                                        OMS_kolm_struct_rev_type structRev,
                                        CDBH_UnknownData_Obj** unknownData)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::VerifyBodyLength()");
    if (!VELK_REQUIRE(lengthElement != NULL) || !VELK_REQUIRE(unknownData != NULL))
        DBH_FAILURE_RETURN(false);
    const DBH_Extent& length = lengthElement->Bound();
    const DWORD consumed = static_cast<DWORD>(cursor.pos - length.data);
    const DWORD bodyLength = length.GetValue(0, 2);
    if (consumed == bodyLength)
    {
        *unknownData = nullptr;
        VELK_RETURN(true);
    }
    if (consumed > bodyLength)
    {
        *unknownData = nullptr;
        VELK_RETURN(false);
    }
    CDBH_Cursor local = cursor;
    if (!AssignChild(unknownData, &local, structRev, false) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_IDB_Element::CompareElement(const CDBH_IDB_Element& other, DBH_DiffList& diffs, FuncType funcType)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::CompareElement()");
    bool result = true;
    for (INT_PTR i = 0; i < m_children.GetSize(); ++i)
    {
        CDBH_IDB_Element* mine = m_children.GetAt(i);
        if (mine == nullptr || mine->GetElementID() == 0)
            continue;
        for (INT_PTR j = 0; j < other.m_children.GetSize(); ++j)
        {
            CDBH_IDB_Element* theirs = other.m_children.GetAt(j);
            if (theirs == nullptr || theirs->GetElementID() != mine->GetElementID())
                continue;
            const bool equal = mine->CompareElement(theirs, diffs, funcType);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            if (!equal)
                result = false;
            break;
        }
    }
    VELK_RETURN(result);
}

// --------------------------------------------------------------------------------- Field comparisons

namespace
{

std::string HexText(DBH_View side, DWORD count)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * count);
    for (DWORD i = 0; i < count; ++i)
    {
        const BYTE b = side.Byte(i);
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

std::string AsciiText(DBH_View side, WORD width)
{
    std::string text;
    for (WORD i = 0; i < width && side.Byte(i) != 0; ++i)
        text += static_cast<char>(side.Byte(i));
    return text;
}

void AddLine(DBH_DiffList& diffs, const CString& line)
{
    diffs.Add(line);
}

// Whether the IDB marks the unit: only such a unit can be named.
bool HoldsUnit(CDBH_IDB_Obj& idb, FuncType type, BYTE instance)
{
    return idb.IsExpected_RU(type, instance) != 0 || idb.IsPrepared_RU(type, instance) != 0;
}

} // namespace

bool CDBH_IDB_Element::CompareDepRU_Data(const CString& label, DBH_View thisSide, DBH_View otherSide,
                                         DWORD count, DBH_DiffList& diffs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::CompareDepRU_Data()");
    for (DWORD i = 0; i < count; ++i)
    {
        if (thisSide.Byte(i) != otherSide.Byte(i))
        {
            CString line;
            line.Format("  - %s: %s <> %s", label.GetString(), HexText(thisSide, count).c_str(),
                        HexText(otherSide, count).c_str());
            AddLine(diffs, line);
            VELK_RETURN(false);
        }
    }
    VELK_RETURN(true);
}

bool CDBH_IDB_Element::CompareDWORDData(const CString& label, DBH_View thisSide, DBH_View otherSide,
                                        WORD width, DBH_DiffList& diffs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::CompareDWORDData()");
    if (!VELK_REQUIRE(width <= 4))
        DBH_FAILURE_RETURN(false);
    const DWORD mine = thisSide.Value(0, width);
    const DWORD theirs = otherSide.Value(0, width);
    if (mine == theirs)
        VELK_RETURN(true);
    CString line;
    line.Format("  - %s: %u <> %u", label.GetString(), mine, theirs);
    AddLine(diffs, line);
    VELK_RETURN(false);
}

bool CDBH_IDB_Element::CompareCHARData(const CString& label, DBH_View thisSide, DBH_View otherSide,
                                       WORD width, DBH_DiffList& diffs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::CompareCHARData()");
    if (!VELK_REQUIRE(width <= 4))
        DBH_FAILURE_RETURN(false);
    const DWORD mine = thisSide.Value(0, width);
    const DWORD theirs = otherSide.Value(0, width);
    if (mine == theirs)
        VELK_RETURN(true);
    const char a = mine == 0 ? ' ' : static_cast<char>(mine);
    const char b = theirs == 0 ? ' ' : static_cast<char>(theirs);
    CString line;
    line.Format("  - %s: '%c' <> '%c'", label.GetString(), a, b);
    AddLine(diffs, line);
    VELK_RETURN(false);
}

bool CDBH_IDB_Element::CompareASCIIData(const CString& label, DBH_View thisSide, DBH_View otherSide,
                                        WORD width, DBH_DiffList& diffs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::CompareASCIIData()");
    const std::string mine = AsciiText(thisSide, width);
    const std::string theirs = AsciiText(otherSide, width);
    if (mine == theirs)
        VELK_RETURN(true);
    CString line;
    line.Format("  - %s: %s <> %s", label.GetString(), mine.c_str(), theirs.c_str());
    AddLine(diffs, line);
    VELK_RETURN(false);
}

bool CDBH_IDB_Element::CompareSubunitData(const CString& label, DBH_View thisSide, DBH_View otherSide,
                                          WORD entrySize, int count, CDBH_IDB_Obj* thisIdb,
                                          CDBH_IDB_Obj* otherIdb, DBH_DiffList& diffs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::CompareSubunitData()");
    if (!VELK_REQUIRE(thisIdb != NULL) || !VELK_REQUIRE(otherIdb != NULL))
        DBH_FAILURE_RETURN(false);
    bool result = true;
    for (int i = 0; i < count; ++i)
    {
        BYTE mineId[2], theirsId[2];
        thisSide.Copy(static_cast<DWORD>(i) * entrySize, 2, mineId);
        otherSide.Copy(static_cast<DWORD>(i) * entrySize, 2, theirsId);
        FuncType mineType, theirsType;
        BYTE mineInstance = 0, theirsInstance = 0;
        if (!thisIdb->DBH_GetFuncTypeAndInstance(mineId, &mineType, &mineInstance) || VELK_FAILED() ||
            !otherIdb->DBH_GetFuncTypeAndInstance(theirsId, &theirsType, &theirsInstance) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        if (mineType != theirsType || mineInstance != theirsInstance)
        {
            CString line;
            line.Format("  - %s: Entry %d = %d %d <> %d %d", label.GetString(), i, static_cast<int>(mineType),
                        mineInstance, static_cast<int>(theirsType), theirsInstance);
            AddLine(diffs, line);
            result = false;
        }
    }
    VELK_RETURN(result);
}

bool CDBH_IDB_Element::ComparePassiveDataEntries(FuncType funcType, const CString& label, DBH_View thisSide,
                                                 DBH_View otherSide, int count, DBH_DiffList& diffs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::ComparePassiveDataEntries()");
    bool result = true;
    DBH_DiffList scratch;
    DBH_View mine = thisSide;
    DBH_View theirs = otherSide;
    for (int k = 1; k <= count; ++k)
    {
        CString entryText;
        const DWORD mineLength = mine.Value(4, 2);
        const DWORD theirsLength = theirs.Value(4, 2);
        if (!CompareDWORDData("Length", mine.From(4), theirs.From(4), 2, scratch))
            entryText.AppendFormat("\r\n  - %s:  Entry %d, Mismatch in length of passive data",
                                   label.GetString(), k);
        if (!CompareDWORDData("Id", mine, theirs, 4, scratch))
            entryText.AppendFormat("\r\n  - %s:  Entry %d, Mismatch in id of passive data", label.GetString(),
                                   k);
        const BYTE rule = mine.Byte(3);
        bool compared = true;
        if (funcType == ftANTENNA)
            compared = rule != 3 && rule != 4 && rule != 5;
        else if (funcType == ftALNA_A || funcType == ftALNA_B)
            compared = rule == 2;
        if (compared)
        {
            // Over this side's length, but never past the other side's entry.
            const DWORD n = std::min(mineLength, theirsLength);
            for (DWORD i = 0; i < n; ++i)
            {
                if (mine.Byte(6 + i) != theirs.Byte(6 + i))
                {
                    entryText.AppendFormat("\r\n  - %s:  Entry %d, Mismatch in passive data",
                                           label.GetString(), k);
                    break;
                }
            }
        }
        if (!entryText.IsEmpty())
        {
            AddLine(diffs, entryText);
            result = false;
        }
        mine = mine.From(6 + mineLength);
        theirs = theirs.From(6 + theirsLength);
    }
    VELK_RETURN(result);
}

bool CDBH_IDB_Element::CompareDependencyWayData(const CString& label, DBH_View thisSide, DBH_View otherSide,
                                                int /*size*/, int wayCount, CDBH_IDB_Obj* thisIdb,
                                                CDBH_IDB_Obj* otherIdb, DBH_DiffList& diffs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::CompareDependencyWayData()");
    bool result = true;
    DBH_View mine = thisSide;
    DBH_View theirs = otherSide;
    for (int w = 0; w < wayCount; ++w)
    {
        const BYTE mineId = mine.Byte(0), theirsId = theirs.Byte(0);
        const BYTE n = mine.Byte(1), theirsN = theirs.Byte(1);
        if (mineId != theirsId || n != theirsN)
        {
            CString line;
            line.Format("  - %s: Mismatch in Dependency Way id %d", label.GetString(), mineId);
            AddLine(diffs, line);
            VELK_RETURN(false);
        }
        const bool equal =
            CompareSubunitData(label, mine.From(2), theirs.From(2), 2, n, thisIdb, otherIdb, diffs);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        if (!equal)
            result = false;
        mine = mine.From(2 + 2 * static_cast<DWORD>(n));
        theirs = theirs.From(2 + 2 * static_cast<DWORD>(n));
    }
    VELK_RETURN(result);
}

bool CDBH_IDB_Element::CompareDependentRU_Data(const CString& label, DBH_View thisSide, DBH_View otherSide,
                                               int /*size*/, int count, CDBH_IDB_Obj* thisIdb,
                                               CDBH_IDB_Obj* otherIdb, DBH_DiffList& diffs)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Element::CompareDependentRU_Data()");
    if (!VELK_REQUIRE(thisIdb != NULL) || !VELK_REQUIRE(otherIdb != NULL))
        DBH_FAILURE_RETURN(false);
    bool result = true;
    DBH_View mine = thisSide;
    DBH_View theirs = otherSide;
    for (int i = 0; i < count; ++i)
    {
        CString entryLabel;
        entryLabel.Format("Entry %d ", i);
        if (mine.Byte(0) != theirs.Byte(0))
        {
            CString line;
            line.Format("  - %s: Mismatch in Dependent RU Info %d", label.GetString(), mine.Byte(0));
            AddLine(diffs, line);
            VELK_RETURN(false);
        }
        BYTE mineId[2], theirsId[2];
        mine.Copy(1, 2, mineId);
        theirs.Copy(1, 2, theirsId);
        FuncType mineType, theirsType;
        BYTE mineInstance = 0, theirsInstance = 0;
        if (!thisIdb->DBH_GetFuncTypeAndInstance(mineId, &mineType, &mineInstance) || VELK_FAILED() ||
            !otherIdb->DBH_GetFuncTypeAndInstance(theirsId, &theirsType, &theirsInstance) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        if (mineType != theirsType || mineInstance != theirsInstance)
        {
            // An item id naming a unit its IDB does not hold is a fault of the image: it must not take
            // the accessor's road for a program fault.
            if (!HoldsUnit(*thisIdb, mineType, mineInstance) ||
                !HoldsUnit(*otherIdb, theirsType, theirsInstance))
            {
                if (!VELK_FAILED())
                    VELK_DATA_ERROR("Illegal Functype");
                DBH_FAILURE_RETURN(false);
            }
            char mineName[16] = {}, theirsName[16] = {};
            thisIdb->GetRU_Name(mineType, mineInstance, mineName, 0xFF);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            otherIdb->GetRU_Name(theirsType, theirsInstance, theirsName, 0xFF);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            CString line;
            line.Format("  - %s Item, %s: %s %d <> %s %d", label.GetString(), entryLabel.GetString(),
                        mineName, mineInstance, theirsName, theirsInstance);
            AddLine(diffs, line);
            result = false;
        }
        const DWORD mineLength = mine.Value(3, 2);
        const DWORD theirsLength = theirs.Value(3, 2);
        if (mineLength == theirsLength)
        {
            const bool equal = CompareDepRU_Data(label + " Data, " + entryLabel, mine.From(5), theirs.From(5),
                                                 mineLength, diffs);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            if (!equal)
                result = false;
        }
        else
        {
            CString line;
            line.Format("  - %s: %u <> %u", (label + " Length, " + entryLabel).GetString(), mineLength,
                        theirsLength);
            AddLine(diffs, line);
            AddLine(diffs, "      Dep RU Data for this entry will not be checked.");
            result = false;
        }
        mine = mine.From(5 + mineLength);
        theirs = theirs.From(5 + theirsLength);
    }
    VELK_RETURN(result);
}

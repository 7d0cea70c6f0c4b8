// The index of the units the lookups answer from. Making it walks what the lookups walked on every
// call: the marks of each kind from number 1 up to the last number a lookup visits, and the unit DB
// arrays in order, so each answer is the one the walk would give, the walk's stop at a mark without
// its unit DB included.
#include "kolm/dbh/idb/idb_unit_index.h"

#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"

#include <algorithm>
#include <cstring>

namespace
{

// The highest unit number a lookup visits, by kind (the list copies decide what a revision has).
constexpr int kLookupLast[] = {63, 350, 254, 254};

// The four copies of the expectation lists, as the CDB holds them (null where the revision lacks one).
void ListElements(const CDBH_CDB_Obj* cdb, const CDBH_IDB_Element* (&elements)[4])
{
    // The positions are the generation numbers that DBH_LookupBytes takes, so this order must
    // match its table of lists.
    elements[0] = cdb != nullptr ? cdb->m_data.kolm_RU_Expected : nullptr;
    elements[1] = cdb != nullptr ? cdb->m_data.kolm_RU_Expected_28_0 : nullptr;
    elements[2] = cdb != nullptr ? cdb->m_data.kolm_RU_Expected_47_0 : nullptr;
    elements[3] = cdb != nullptr ? cdb->m_data.kolm_RU_Expected_55_0 : nullptr;
}

} // namespace

// The cheap tests come first: same element, same place, same length. Only then are bytes compared,
// for kinds 1 to 4 just the range their lookups read, so that a write to another kind's field does
// not force a new index. A changed length counts as a difference for every kind.
bool CDBH_IDB_Obj::DBH_UnitIndex::ListCopy::Same(const CDBH_IDB_Element* other, int kind) const
{
    if (element != other)
        return false;
    if (other == nullptr)
        return true;
    const DBH_Extent& e = other->Bound();
    if (data != e.data || bytes.size() != e.length)
        return false;
    const bool ofKind = kind >= dbh_MainFunction && kind <= dbh_CableFunction;
    // The range comes from the field layout and may pass the end of a short element. With the
    // range [10, 74) and 50 bytes held, bytes 10 to 49 are compared; with 8 bytes held there is
    // nothing to compare and the copies count as the same.
    const DWORD start = ofKind ? std::min<DWORD>(from[kind - 1], e.length) : 0;
    const DWORD end = ofKind ? std::min<DWORD>(to[kind - 1], e.length) : e.length;
    return end <= start || memcmp(bytes.data() + start, e.data + start, end - start) == 0;
}

void DBH_ElementBytes::Take(const CDBH_IDB_Element* read)
{
    element = read;
    data = nullptr;
    bytes.clear();
    if (read == nullptr)
        return;
    const DBH_Extent& e = read->Bound();
    data = e.data;
    if (e.data != nullptr)
        bytes.assign(e.data, e.data + e.length);
}

// Reads through the kept element pointer, so the element must still exist when this is asked.
bool DBH_ElementBytes::Unchanged() const
{
    if (element == nullptr)
        return true;
    const DBH_Extent& e = element->Bound();
    return e.data == data && e.length == bytes.size() &&
           (bytes.empty() || memcmp(bytes.data(), e.data, bytes.size()) == 0);
}

// Also drops the answers kept inside the index, such as ways, dependants and cabinet types.
// References obtained from UnitIndex or Of are dangling afterwards.
void CDBH_IDB_Obj::ForgetUnitIndex()
{
    m_unitIndex.reset();
}

// The strict variant of Of: all bytes of all four lists must match, not just one kind's fields.
// The reference holds until the index is next forgotten or made again.
const CDBH_IDB_Obj::DBH_UnitIndex& CDBH_IDB_Obj::UnitIndex(OMS_kolm_struct_rev_type rev)
{
    const CDBH_IDB_Element* elements[4];
    ListElements(m_cdb, elements);
    if (m_unitIndex != nullptr && m_unitIndex->rev == rev && m_unitIndex->cdb == m_cdb)
    {
        bool same = true;
        for (int g = 0; g < 4 && same; ++g)
            same = m_unitIndex->lists[g].Same(elements[g], dbh_NoFunction);
        if (same)
            return *m_unitIndex;
    }
    m_unitIndex = DBH_UnitIndex::Make(*this, rev);
    return *m_unitIndex;
}

const CDBH_IDB_Obj::DBH_UnitIndex& CDBH_IDB_Obj::DBH_UnitIndex::Of(CDBH_IDB_Obj& idb,
                                                                   OMS_kolm_struct_rev_type rev, int kind)
{
    const std::unique_ptr<DBH_UnitIndex>& kept = idb.m_unitIndex;
    // Struct revision and CDB are compared for every kind. For kind 0 that is the whole test,
    // since its answers come from the unit DB arrays and not from the marks.
    if (kept != nullptr && kept->rev == rev && kept->cdb == idb.m_cdb)
    {
        bool same = true;
        if (kind >= dbh_MainFunction && kind <= dbh_CableFunction)
        {
            const CDBH_IDB_Element* elements[4];
            ListElements(idb.m_cdb, elements);
            for (int g = 0; g < 4 && same; ++g)
                same = kept->lists[g].Same(elements[g], kind);
        }
        if (same)
            return *kept;
    }
    // The old index is destroyed here, so a reference from an earlier call must not be used after
    // a later one.
    idb.m_unitIndex = Make(idb, rev);
    return *idb.m_unitIndex;
}

std::unique_ptr<CDBH_IDB_Obj::DBH_UnitIndex> CDBH_IDB_Obj::DBH_UnitIndex::Make(CDBH_IDB_Obj& idb,
                                                                               OMS_kolm_struct_rev_type rev)
{
    const CDBH_IDB_Element* elements[4];
    ListElements(idb.m_cdb, elements);
    auto index = std::make_unique<DBH_UnitIndex>();
    index->rev = rev;
    index->cdb = idb.m_cdb;
    for (int g = 0; g < 4; ++g)
    {
        ListCopy& copy = index->lists[g];
        copy.element = elements[g];
        if (elements[g] != nullptr && elements[g]->Bound().data != nullptr)
        {
            const DBH_Extent& e = elements[g]->Bound();
            copy.data = e.data;
            copy.bytes.assign(e.data, e.data + e.length);
        }
        // The ranges are worked out once for this revision. Where a generation serves no lookup of
        // a kind, the range is empty and Same finds nothing to compare.
        for (int kind = dbh_MainFunction; kind <= dbh_CableFunction; ++kind)
            if (!DBH_LookupBytes(g, kind, kLookupLast[kind - 1], rev, &copy.from[kind - 1],
                                 &copy.to[kind - 1]))
                copy.from[kind - 1] = copy.to[kind - 1] = 0;
    }
    for (int kind = dbh_MainFunction; kind <= dbh_CableFunction; ++kind)
    {
        // Expected and prepared units are walked separately, so a missing unit DB behind one
        // letter does not cut short the other.
        for (const char letter : {'E', 'P'})
        {
            Marks& marks = index->marks[kind - 1][Letter(letter)];
            for (int number = 1; number <= kLookupLast[kind - 1]; ++number)
            {
                if (idb.LookupListEntry(kind, number, rev) != BYTE(letter))
                    continue;
                const CDBH_UnitDB_Block* block = idb.GetUnitDB(kind, number);
                if (block == nullptr)
                {
                    // With marks at 1, 2 and 5 and no unit DB for 2, only unit 1 is indexed and
                    // firstMissing is 2. Lookups use it to tell an unmarked unit from a walk that
                    // broke off.
                    marks.firstMissing = number;
                    break;
                }
                BYTE type = 0;
                BYTE instance = 0;
                // A unit DB without a type element has no identity to index, but unlike a missing
                // one it does not end the walk.
                if (!UnitIdentity(block, &type, &instance))
                    continue;
                // emplace keeps the first number when two units share a key, while instances lists
                // both. Type 7, instance 2 gives the key 7 * 256 + 2 = 1794.
                marks.numbers.emplace(Key(FuncType(type), instance), number);
                marks.instances[type].push_back(instance);
            }
        }
        // The arrays are indexed whether or not a unit is marked, and past any gap that stopped
        // the marks' walk.
        const DBH_UnitDB_Array& array = *idb.GetUnitDBs(kind);
        for (INT_PTR i = 0; i < array.GetSize(); ++i)
        {
            BYTE type = 0;
            BYTE instance = 0;
            if (!UnitIdentity(array.GetAt(i), &type, &instance))
                continue;
            index->arrayIndex[kind - 1].emplace(Key(FuncType(type), instance), int(i));
            // Kinds are visited in ascending order and emplace never overwrites, so a type found
            // under two kinds keeps the lower one.
            index->kindOfType.emplace(type, kind);
        }
    }
    return index;
}

#include "test_support/idb_builder.h"

#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"

#include "kolm/dbh/file_bas.h"
#include "kolm/dbh/storage.h"
#include "general/error_handler.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>

namespace idb_builder
{

namespace
{

struct ListLayout
{
    WORD offset[4];
    WORD units[4];
};
const ListLayout kLayouts[] = {
    {{3, 35, 99, 354}, {31, 63, 254, 254}},
    {{3, 67, 131, 386}, {63, 63, 254, 254}},
    {{3, 67, 388, 643}, {63, 320, 254, 254}},
    {{3, 67, 418, 673}, {63, 350, 254, 254}},
};
constexpr char kLetters[] = {'M', 'S', 'P', 'C'};
constexpr BYTE kUnknownElementId = 250;

// The record of a station-level row as its class's golden text reads at rev (the golden texts of the
// element tests, so that every field holds a value its text form takes); empty when there is none.
Bytes GoldenRecord(CDBH_IDB_Element& row, OMS_kolm_struct_rev_type rev)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(row).name(), nullptr, nullptr, &status);
    const std::string name = demangled != nullptr ? demangled : "";
    free(demangled);
    for (const char* variant : {"", ".E1", ".BasicConf"})
    {
        const std::string path = std::string(VELK_TEST_DATA_DIR) + "/elements/" + name + variant + ".dbt";
        if (!std::filesystem::exists(path))
            continue;
        FilehObj* file = nullptr;
        if (PrepareFileRead(&file, path.c_str()) != oms_kolm_result_ok)
            return {};
        BYTE* base = StorageNew(nullptr, 0);
        const bool ok = base != nullptr && row.Open(file, &base, rev);
        ExitFile(&file);
        Bytes bytes;
        if (ok)
            bytes.assign(static_cast<const BYTE*>(base),
                         static_cast<const BYTE*>(StorageGetNextFreePos(base)));
        StorageFree(base);
        return bytes;
    }
    return {};
}

// The CDB of a revision. Its rows are found by binding, so that the builder follows the schema
// without a list of its own: each pass binds the rows written so far followed by zeroed room, where
// the rows still to write bind as empty records; the first of them gets its record (by its class's
// golden text or record size) next. Binding never runs short, so building raises no data error.
Bytes StationBlock(OMS_kolm_struct_rev_type rev, bool bare)
{
    // The room a pass leaves over is unknown data, which the block tells of up to 3:0: a trace of the
    // builder's own probing, kept out of the error file.
    struct QuietTraces
    {
        unsigned char was = IsVelkTracesEnabled();
        QuietTraces() { EnableVelkTraces(0); }
        ~QuietTraces() { EnableVelkTraces(was); }
    } quiet;
    CDBH_IDB_Obj owner;
    Bytes image = {0, 2};
    for (int pass = 0; pass < 200 && image.size() < 0xFFFF; ++pass)
    {
        Bytes room = image;
        room.resize(0xFFFF, 0);
        Put(room, 0, DWORD(room.size()), 2);
        CDBH_CDB_Obj cdb(&owner);
        CDBH_Cursor cursor{room.data(), room.data() + room.size()};
        if (!cdb.Assign(&cursor, oms_kolm_struct_rev_unknown, false))
            break;
        int next = 0;
        while (next < cdb.GetChildCount() && cdb.GetChild(next)->Bound().data < room.data() + image.size())
            ++next;
        // The room past the last row is the block's unknown data.
        if (next == cdb.GetChildCount() || cdb.GetChild(next) == cdb.m_data.unknownData)
        {
            Put(image, 0, DWORD(image.size()), 2);
            return image;
        }
        auto* nextRow = dynamic_cast<CDBH_Record_Element*>(cdb.GetChild(next));
        if (nextRow == nullptr)
            break;
        const bool keep = nextRow == cdb.m_data.kolm_DB_Id || nextRow == cdb.m_data.kolm_RU_Expected ||
                          nextRow == cdb.m_data.kolm_RU_Expected_28_0 ||
                          nextRow == cdb.m_data.kolm_RU_Expected_47_0 ||
                          nextRow == cdb.m_data.kolm_RU_Expected_55_0;
        Bytes record;
        if (bare && !keep && next > 2)
            record = Record(BYTE(next), 3);
        else
        {
            record = GoldenRecord(*nextRow, rev);
            if (record.size() < 3)
                record = Record(BYTE(next), nextRow->RecordSize(rev));
            // Below 3:0 the station lays out the first rows at their fixed record sizes.
            if (rev < oms_kolm_struct_rev_3_0 && record.size() < nextRow->RecordSize(rev))
                record.resize(nextRow->RecordSize(rev), 0);
            record[0] = BYTE(next);
        }
        if (nextRow == cdb.m_data.kolm_DB_Id)
            PutText(record, 3, RevisionText(rev).c_str(), 7);
        image.insert(image.end(), record.begin(), record.end());
    }
    ADD_FAILURE() << "the station-level block of " << RevisionText(rev) << " does not bind";
    return image;
}

unit_images::BlockKind BlockKindOf(int kind)
{
    return kind == dbh_MainFunction  ? unit_images::BlockKind::Main
           : kind == dbh_SubFunction ? unit_images::BlockKind::Sub
                                     : unit_images::BlockKind::Passive;
}

// The block of one unit, its type element naming the unit's FuncType and instance.
Bytes UnitBlock(const Unit& unit, OMS_kolm_struct_rev_type rev, const Bytes& trailing)
{
    BYTE itemId[2];
    DBH_BuildRU_ItemId(unit.kind, WORD(unit.number), itemId);
    Bytes block =
        unit_images::UnitBlockImage(BlockKindOf(unit.kind), char(itemId[0]), itemId[1], rev, trailing);
    CDBH_IDB_Obj owner;
    owner.m_structRev = rev;
    std::unique_ptr<CDBH_UnitFunctionDB> bound(unit_images::MakeBlock(BlockKindOf(unit.kind), &owner));
    CDBH_Cursor cursor{block.data(), block.data() + block.size()};
    if (!bound->Assign(&cursor, rev, false) || bound->GetTypeElement() == nullptr)
    {
        ADD_FAILURE() << "unit block " << itemId[0] << unit.number << " does not bind";
        return block;
    }
    const size_t type = size_t(bound->GetTypeElement()->Bound().data - block.data());
    block[type + DBH_TypeElement::Functype.offset] = BYTE(unit.funcType);
    block[type + DBH_TypeElement::Instance_Data.offset] = unit.instance;
    return block;
}

// Which generations hold the mark of unit number of a kind: every one that covers it.
bool Covers(int generation, int kind, int number)
{
    return number >= 1 && number <= kLayouts[generation].units[kind - 1];
}

} // namespace

std::string RevisionText(OMS_kolm_struct_rev_type rev)
{
    const char* text = DBH_StructRevEnumToStr(rev);
    return text != nullptr ? text : "X9";
}

size_t Built::EntryOffset(Generation generation, int kind, int number) const
{
    if (listElement[generation] == 0 || !Covers(generation, kind, number))
        return 0;
    return listElement[generation] + kLayouts[generation].offset[kind - 1] + size_t(number);
}

void Built::SetEntry(Generation generation, int kind, int number, char mark)
{
    const size_t at = EntryOffset(generation, kind, number);
    if (at != 0)
        image[at] = BYTE(mark);
}

Built Build(ImageRequest request)
{
    Built built;
    built.image = StationBlock(request.rev, request.bareRecords && request.rev >= oms_kolm_struct_rev_3_0);
    built.cdbLength = built.image.size();
    {
        CDBH_IDB_Obj owner;
        CDBH_CDB_Obj cdb(&owner);
        CDBH_Cursor cursor{built.image.data(), built.image.data() + built.image.size()};
        EXPECT_TRUE(cdb.Assign(&cursor, oms_kolm_struct_rev_unknown, false));
        const CDBH_IDB_Element* lists[4] = {cdb.m_data.kolm_RU_Expected, cdb.m_data.kolm_RU_Expected_28_0,
                                            cdb.m_data.kolm_RU_Expected_47_0,
                                            cdb.m_data.kolm_RU_Expected_55_0};
        for (int g = 0; g < 4; ++g)
            built.listElement[g] =
                lists[g] != nullptr ? size_t(lists[g]->Bound().data - built.image.data()) : 0;
    }
    // Every entry "no unit", the letters at position 0, then the marks in every copy that covers them.
    for (int g = genBase; g <= gen55_0; ++g)
    {
        if (built.listElement[g] == 0)
            continue;
        for (int kind = dbh_MainFunction; kind <= dbh_CableFunction; ++kind)
        {
            const size_t field = built.listElement[g] + kLayouts[g].offset[kind - 1];
            built.image[field] = BYTE(kLetters[kind - 1]);
            for (int n = 1; n <= kLayouts[g].units[kind - 1]; ++n)
                built.image[field + size_t(n)] = 'N';
        }
    }
    std::stable_sort(request.units.begin(), request.units.end(),
                     [](const Unit& a, const Unit& b)
                     { return a.kind != b.kind ? a.kind < b.kind : a.number < b.number; });
    for (const Unit& unit : request.units)
        for (int g = genBase; g <= gen55_0; ++g)
            built.SetEntry(Generation(g), unit.kind, unit.number, unit.mark);

    std::vector<Bytes> blocks;
    size_t size = built.image.size();
    for (const Unit& unit : request.units)
    {
        blocks.push_back(UnitBlock(unit, request.rev, {}));
        size += blocks.back().size();
    }
    // Padding: unknown elements of at most 60000 bytes, from the last block backwards.
    for (size_t i = request.units.size(); request.totalSize > size && i-- > 0;)
    {
        const size_t missing = request.totalSize - size;
        const size_t take = std::min<size_t>(missing, 60000);
        if (take < 3 || (missing - take > 0 && missing - take < 3))
            break;
        Bytes trailing(take, 0);
        trailing[0] = kUnknownElementId;
        Put(trailing, 1, DWORD(take - 3), 2);
        blocks[i] = UnitBlock(request.units[i], request.rev, trailing);
        size += take;
    }
    EXPECT_TRUE(request.totalSize == 0 || size == request.totalSize) << "cannot pad to " << request.totalSize;
    for (const Bytes& block : blocks)
    {
        built.unitStart.push_back(built.image.size());
        built.image.insert(built.image.end(), block.begin(), block.end());
    }
    return built;
}

} // namespace idb_builder

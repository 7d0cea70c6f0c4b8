// The test image builder for whole IDBs: a CDB of any struct revision (every station-level row the
// revision has, zeroed, the DB id naming the revision, the four generations of unit lists marking the
// units asked for), then one unit DB per unit in image order, built of the schema tests' block images.
// Shared by the test programs of the in-memory IDB, its accessors and everything above that needs an IDB.
#pragma once

#include "general/conv_tables.h"
#include "general/user_info.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "platform/core/messages.h"

#include "kolm/dbh/tests/unit_block_images.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace idb_builder
{

using ::Bytes;

struct Unit
{
    int kind;   // dbh_MainFunction to dbh_CableFunction
    int number; // item number: M n, S n (T n-256 from 256), P n, C n
    FuncType funcType;
    BYTE instance;
    char mark = 'E'; // 'E' expected, 'P' prepared
};

struct ImageRequest
{
    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0;
    std::vector<Unit> units;
    // When not 0, the unit DBs (last first) carry unknown trailing elements that make the image exactly
    // this long.
    size_t totalSize = 0;
    // From 3:0 on, station-level records bind by their Element Length: with this set every record but the
    // DB id and the unit lists is its bare header, for a small image.
    bool bareRecords = false;
};

// The generations of the unit lists.
enum Generation
{
    genBase = 0,
    gen28_0 = 1,
    gen47_0 = 2,
    gen55_0 = 3,
};

struct Built
{
    Bytes image;
    size_t cdbLength = 0;
    // Offset in the image of each generation's list element (its Element ID byte); 0 when absent.
    size_t listElement[4] = {};
    // Offset of each unit DB's item id, in the order of ImageRequest::units after sorting into image order.
    std::vector<size_t> unitStart;

    // The offset of the entry of unit number of a kind in a generation's list; 0 when the generation
    // is absent or does not cover the number.
    size_t EntryOffset(Generation generation, int kind, int number) const;
    void SetEntry(Generation generation, int kind, int number, char mark);
};

// The text a DB id holds for the revision ("55:0").
std::string RevisionText(OMS_kolm_struct_rev_type rev);

Built Build(ImageRequest request);

// A dependency way of a main unit of a request, named by FuncType and instance: the way's id and the
// units on it in path order, each a unit of the request named the same way.
struct UnitWay
{
    int funcType;
    int instance;
    BYTE id;
    std::vector<std::pair<int, int>> units;
};

// The port codes a main unit's dependent-unit data gives one unit on one of its ways: the main unit and
// the unit named by FuncType and instance as in UnitWay.
struct UnitPorts
{
    int funcType;
    int instance;
    BYTE way;
    std::pair<int, int> unit;
    std::vector<BYTE> codes;
};

// A unit's parameters: id text and value.
using ParameterValues = std::vector<std::pair<std::string, Bytes>>;

// A shelf as the station reports it: its position in the cabinet, its slots and the orientation of its
// boards.
struct ShelfRecord
{
    int position, slots, orientation;
};

// The IDB's shelf records: the count, then 41-byte records with the orientation first, the slot count at
// 37 and the position at 38. False when the IDB has no shelf element or no room for them.
inline bool WriteShelfRecords(CDBH_IDB_Obj& idb, const std::vector<ShelfRecord>& records)
{
    CDBH_IDB_Element* element = idb.GetCDB() != nullptr ? idb.GetCDB()->m_data.kolm_ShelfInfo : nullptr;
    if (element == nullptr || !element->Bound().SetValue(3, 1, DWORD(records.size())))
        return false;
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        const DWORD at = DWORD(4 + 41 * i);
        if (!element->Bound().SetValue(at, 1, DWORD(records[i].orientation)) ||
            !element->Bound().SetValue(at + 37, 1, DWORD(records[i].slots)) ||
            !element->Bound().SetValue(at + 38, 1, DWORD(records[i].position)))
            return false;
    }
    return true;
}

} // namespace idb_builder

// The fixture of the in-memory IDB tests: the conversion tables filled, the texts of the message boxes
// shown collected, IDB objects that are cleared before the module state is reset, and an image put
// into an object the way a station read puts it there.
class IdbTest : public UnitElementTest
{
protected:
    void SetUp() override
    {
        UnitElementTest::SetUp();
        // Once a program, as at start-up: filling appends to the tables.
        static const bool filled = (InitGeneral(), true);
        (void)filled;
        m_boxes.clear();
        velk::SetMessageBoxPresenter(
            [this](const char* text, const char*, unsigned int, unsigned int)
            {
                m_boxes.push_back(text);
                return IDOK;
            });
    }

    void TearDown() override
    {
        velk::SetMessageBoxPresenter(nullptr);
        m_idbs.clear();
        // A contract a test breaks on purpose asks the program to quit; later tests start without it.
        velk::ResetMessageCore();
        UnitElementTest::TearDown();
    }

    template <class T = CDBH_IDB_Obj> T& NewIdb()
    {
        m_idbs.push_back(std::make_unique<T>());
        return static_cast<T&>(*m_idbs.back());
    }

    // The station's read of image into idb, in segments of 60000 bytes; the result of its end.
    static OMS_kolm_result_type Load(CDBH_IDB_Obj& idb, const idb_builder::Bytes& image)
    {
        idb.DBH_PrepareWriteIDBX(DWORD(image.size()));
        for (size_t at = 0; at < image.size(); at += 60000)
            idb.SetPacket(WORD(std::min<size_t>(60000, image.size() - at)), image.data() + at, false);
        return idb.DBH_WriteIDBX_Done();
    }

    // An IDB object that shows where a unit's parameter list lies.
    class ProbeIdb : public CDBH_IDB_Obj
    {
    public:
        using CDBH_IDB_Obj::ParameterElement;
    };

    // A unit element's new data (everything after its three head bytes), and where the element is:
    // found in an object holding the built image.
    struct ElementData
    {
        std::function<CDBH_IDB_Element*(ProbeIdb& idb)> element;
        idb_builder::Bytes data;
    };

    // The image of request with unit elements replaced; the unit DBs that hold them grow or shrink.
    static idb_builder::Bytes WithUnitElements(const idb_builder::ImageRequest& request,
                                               const std::vector<ElementData>& replaced)
    {
        idb_builder::Built built = idb_builder::Build(request);
        struct Edit
        {
            size_t element;
            size_t length;
            size_t block;
            idb_builder::Bytes bytes;
        };
        std::vector<Edit> edits;
        {
            ProbeIdb probe;
            EXPECT_EQ(Load(probe, built.image), oms_kolm_result_ok);
            for (const ElementData& one : replaced)
            {
                CDBH_IDB_Element* e = one.element(probe);
                EXPECT_NE(e, nullptr);
                if (e == nullptr)
                    continue;
                Edit edit;
                edit.element = size_t(e->Bound().data - probe.GetImage());
                edit.length = e->Bound().length;
                edit.block = 0;
                for (size_t start : built.unitStart)
                    if (start <= edit.element)
                        edit.block = std::max(edit.block, start);
                edit.bytes = {e->Bound().data[0], BYTE(one.data.size() >> 8), BYTE(one.data.size())};
                edit.bytes.insert(edit.bytes.end(), one.data.begin(), one.data.end());
                edits.push_back(edit);
            }
        }
        std::sort(edits.begin(), edits.end(),
                  [](const Edit& a, const Edit& b) { return a.element > b.element; });
        idb_builder::Bytes& image = built.image;
        for (const Edit& edit : edits)
        {
            image.erase(image.begin() + long(edit.element), image.begin() + long(edit.element + edit.length));
            image.insert(image.begin() + long(edit.element), edit.bytes.begin(), edit.bytes.end());
            const size_t blockLength = (size_t(image[edit.block + 2]) << 8 | image[edit.block + 3]) +
                                       edit.bytes.size() - edit.length;
            image[edit.block + 2] = BYTE(blockLength >> 8);
            image[edit.block + 3] = BYTE(blockLength);
        }
        return image;
    }

    // The dependency ways of main unit number (3:0 on): each way's id and the item ids of its units
    // ({'P', 1} for passive unit 1) in path order.
    using WayItems = std::vector<std::pair<BYTE, std::vector<std::array<BYTE, 2>>>>;
    static ElementData DependencyWays(int number, const WayItems& ways)
    {
        ElementData one;
        one.element = [number](ProbeIdb& idb) -> CDBH_IDB_Element*
        {
            const auto* block = dynamic_cast<const CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, number));
            return block == nullptr ? nullptr : block->m_data.dependencyData3_0;
        };
        one.data = {BYTE(ways.size())};
        for (const auto& [id, items] : ways)
        {
            one.data.push_back(id);
            one.data.push_back(BYTE(items.size()));
            for (const std::array<BYTE, 2>& item : items)
                one.data.insert(one.data.end(), item.begin(), item.end());
        }
        return one;
    }

    // The image of request with the dependency ways of its main units; the ways of one unit in the
    // order given.
    // With `ports`, the main units' dependent-unit data holds those entries, in the order given.
    static idb_builder::Bytes
    WithWays(const idb_builder::ImageRequest& request, const std::vector<idb_builder::UnitWay>& ways,
             const std::vector<idb_builder::UnitPorts>& ports = {},
             const std::map<std::pair<int, int>, idb_builder::ParameterValues>& parameters = {})
    {
        const auto unitOf = [&request](int funcType, int instance) -> const idb_builder::Unit*
        {
            for (const idb_builder::Unit& unit : request.units)
                if (int(unit.funcType) == funcType && unit.instance == instance)
                    return &unit;
            ADD_FAILURE() << "no unit " << funcType << ":" << instance << " in the request";
            return nullptr;
        };
        // The item id a way names a unit by: its list's letter and its number (T for sub units from 256).
        const auto itemOf = [](const idb_builder::Unit& unit) -> std::array<BYTE, 2>
        {
            static constexpr char kLetters[] = {'M', 'S', 'P', 'C'};
            if (unit.kind == dbh_SubFunction && unit.number >= 256)
                return {BYTE('T'), BYTE(unit.number - 256)};
            return {BYTE(kLetters[unit.kind - 1]), BYTE(unit.number)};
        };
        std::map<int, WayItems> byNumber;
        for (const idb_builder::UnitWay& way : ways)
        {
            const idb_builder::Unit* owner = unitOf(way.funcType, way.instance);
            if (owner == nullptr)
                continue;
            EXPECT_EQ(owner->kind, dbh_MainFunction) << way.funcType << ":" << way.instance;
            std::vector<std::array<BYTE, 2>> items;
            for (const auto& [funcType, instance] : way.units)
                if (const idb_builder::Unit* unit = unitOf(funcType, instance))
                    items.push_back(itemOf(*unit));
            byNumber[owner->number].emplace_back(way.id, std::move(items));
        }
        std::vector<ElementData> replaced;
        for (const auto& [number, items] : byNumber)
            replaced.push_back(DependencyWays(number, items));
        std::map<int, ElementData> portsByNumber;
        for (const idb_builder::UnitPorts& entry : ports)
        {
            const idb_builder::Unit* owner = unitOf(entry.funcType, entry.instance);
            const idb_builder::Unit* unit = unitOf(entry.unit.first, entry.unit.second);
            if (owner == nullptr || unit == nullptr)
                continue;
            ElementData& one = portsByNumber[owner->number];
            if (one.data.empty())
            {
                one.element = [number = owner->number](ProbeIdb& idb) -> CDBH_IDB_Element*
                {
                    const auto* block =
                        dynamic_cast<const CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, number));
                    return block == nullptr ? nullptr : block->m_data.dependentRU_Info;
                };
                one.data = {0};
            }
            ++one.data[0];
            const std::array<BYTE, 2> item = itemOf(*unit);
            one.data.push_back(entry.way);
            one.data.insert(one.data.end(), item.begin(), item.end());
            one.data.push_back(BYTE(entry.codes.size() >> 8));
            one.data.push_back(BYTE(entry.codes.size()));
            one.data.insert(one.data.end(), entry.codes.begin(), entry.codes.end());
        }
        for (auto& [number, one] : portsByNumber)
            replaced.push_back(std::move(one));
        for (ElementData& one : ParameterElements(parameters))
            replaced.push_back(std::move(one));
        return WithUnitElements(request, replaced);
    }

    // The parameter lists of some units, keyed by FuncType and instance, as replaced elements: the
    // passive data of passive and cable units, the data parameters of main and sub units.
    static std::vector<ElementData>
    ParameterElements(const std::map<std::pair<int, int>, idb_builder::ParameterValues>& lists)
    {
        std::vector<ElementData> replaced;
        for (const auto& [unit, entries] : lists)
        {
            ElementData one;
            one.element = [unit = unit](ProbeIdb& idb)
            { return idb.ParameterElement(FuncType(unit.first), BYTE(unit.second), 2); };
            one.data = {BYTE(entries.size())};
            for (const auto& [id, value] : entries)
            {
                BYTE raw[4] = {};
                ParameterIdStrToChar(id.c_str(), raw);
                one.data.insert(one.data.end(), raw, raw + 4);
                one.data.push_back(BYTE(value.size() >> 8));
                one.data.push_back(BYTE(value.size()));
                one.data.insert(one.data.end(), value.begin(), value.end());
            }
            replaced.push_back(std::move(one));
        }
        return replaced;
    }

    // The image of request with the parameter lists of some units replaced.
    static idb_builder::Bytes
    WithParameters(const idb_builder::ImageRequest& request,
                   const std::map<std::pair<int, int>, idb_builder::ParameterValues>& lists)
    {
        return WithUnitElements(request, ParameterElements(lists));
    }

    // A new object holding image, idle.
    CDBH_IDB_Obj& Loaded(const idb_builder::Bytes& image)
    {
        CDBH_IDB_Obj& idb = NewIdb();
        EXPECT_EQ(Load(idb, image), oms_kolm_result_ok);
        return idb;
    }

    // A new object holding the image of request, idle; m_built is that image.
    CDBH_IDB_Obj& Idle(const idb_builder::ImageRequest& request)
    {
        m_built = idb_builder::Build(request);
        return Loaded(m_built.image);
    }

    CDBH_IDB_Obj& Idle(OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0,
                       const std::vector<idb_builder::Unit>& units = {})
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = units;
        return Idle(request);
    }

    static idb_builder::Bytes ImageOf(const CDBH_IDB_Obj& idb)
    {
        return idb.GetImage() == nullptr
                   ? idb_builder::Bytes()
                   : idb_builder::Bytes(idb.GetImage(), idb.GetImage() + idb.GetIDB_Size());
    }

    // The mark a list entry of m_built's image holds in idb; '-' where the generation does not cover it.
    char EntryMark(const CDBH_IDB_Obj& idb, idb_builder::Generation g, int kind, int number) const
    {
        const size_t at = m_built.EntryOffset(g, kind, number);
        return at == 0 ? '-' : char(idb.GetImage()[at]);
    }

    // Writes the name (blank-padded to 12) and the RU type of a unit's type element.
    static void SetType(CDBH_IDB_Obj& idb, int kind, int number, const char* name, BYTE ruType = 1)
    {
        CDBH_UnitDB_Block* block = idb.GetUnitDB(kind, number);
        ASSERT_NE(block, nullptr);
        DBH_Extent& type = block->GetTypeElement()->Bound();
        char padded[13];
        snprintf(padded, sizeof padded, "%-12s", name);
        ASSERT_TRUE(type.Write(DBH_UnitType::RU_Name.offset, 12, reinterpret_cast<const BYTE*>(padded)));
        ASSERT_TRUE(type.SetValue(DBH_UnitType::RU_Type.offset, 1, ruType));
    }

    // The 8:0 type element of a main or sub unit, or none.
    static CDBH_IDB_Element* Type8_0Of(CDBH_IDB_Obj& idb, int kind, int number)
    {
        CDBH_UnitDB_Block* block = idb.GetUnitDB(kind, number);
        if (auto* main = dynamic_cast<CDBH_MFDB_Obj*>(block))
            return main->m_data.type8_0;
        if (auto* sub = dynamic_cast<CDBH_SFDB_Obj*>(block))
            return sub->m_data.type8_0;
        return nullptr;
    }

    // Writes the RU type of 8:0 of a main or sub unit.
    static void SetType8_0(CDBH_IDB_Obj& idb, int kind, int number, BYTE ruType)
    {
        CDBH_IDB_Element* type = Type8_0Of(idb, kind, number);
        ASSERT_NE(type, nullptr);
        const DBH_FieldRow& field = DBH_UnitType8_0::RU_Type_8_0_Data;
        ASSERT_TRUE(type->Bound().SetValue(field.offset, field.width, ruType));
    }

    // Writes the RU name of 8:0 of a main or sub unit, padded with blanks.
    static void SetName8_0(CDBH_IDB_Obj& idb, int kind, int number, const char* name)
    {
        CDBH_IDB_Element* type = Type8_0Of(idb, kind, number);
        ASSERT_NE(type, nullptr);
        const DBH_FieldRow& field = DBH_UnitType8_0::RU_Name_8_0_Data;
        std::string padded(name);
        padded.resize(std::size_t(field.width), ' ');
        ASSERT_TRUE(
            type->Bound().Write(field.offset, field.width, reinterpret_cast<const BYTE*>(padded.data())));
    }

    // The basic-configuration codes of sectors 0 to 2 (or up to 5), four each, as the station-level
    // blocks hold them: from 15:0 each block to its own sector (the position list left invalid), before
    // that one code a sector; nothing before 3:0. A code in a sector past 2 needs the position list: from
    // 15:0 the codes are packed into the three blocks in sector order and the list names each one's sector.
    template <std::size_t N> static void WriteSectorConfigs(CDBH_IDB_Obj& idb, const int (&codes)[N][4])
    {
        static_assert(N >= 3 && N <= 6, "the IDB has sectors 0 to 5");
        CDBH_CDB_Obj::Data& data = idb.GetCDB()->m_data;
        if (idb.GetStructRev() < oms_kolm_struct_rev_3_0)
            return;
        bool beyondThree = false;
        for (std::size_t s = 3; s < N; ++s)
            for (int a = 0; a < 4; ++a)
                beyondThree = beyondThree || codes[s][a] != 0;
        if (idb.GetStructRev() < oms_kolm_struct_rev_15_0)
        {
            ASSERT_FALSE(beyondThree) << "before 15:0 an IDB holds three sectors";
            static const DBH_FieldRow* const kRows[] = {&DBH_ConfigId_3_0::Kolm_basic_conf_Sect_1,
                                                        &DBH_ConfigId_3_0::Kolm_basic_conf_Sect_2,
                                                        &DBH_ConfigId_3_0::Kolm_basic_conf_Sect_3};
            ASSERT_NE(data.kolm_Config_Id_3_0, nullptr);
            for (int s = 0; s < 3; ++s)
                ASSERT_TRUE(
                    data.kolm_Config_Id_3_0->Bound().SetValue(kRows[s]->offset, 2, DWORD(codes[s][0])));
            return;
        }
        ASSERT_NE(data.kolm_Config_Id_15_0, nullptr);
        constexpr int kSlots = 12; // three blocks of four
        int slots[kSlots] = {};
        // Digits throughout: a blank or a NUL would end the list early.
        char field[kSlots + 1] = "X           ";
        if (beyondThree)
        {
            int used = 0;
            for (std::size_t s = 0; s < N; ++s)
                for (int a = 0; a < 4; ++a)
                    if (codes[s][a] != 0)
                    {
                        ASSERT_LT(used, kSlots) << "the blocks hold twelve codes";
                        field[used] = char('0' + s);
                        slots[used++] = codes[s][a];
                    }
            for (int k = used; k < kSlots; ++k)
                field[k] = '0';
        }
        else
        {
            for (int s = 0; s < 3; ++s)
                for (int a = 0; a < 4; ++a)
                    slots[4 * s + a] = codes[s][a];
        }
        ASSERT_TRUE(data.kolm_Config_Id->Bound().Write(DBH_ConfigId::Kolm_Basic_Conf_Sect_A_or_Omni.offset,
                                                       12, reinterpret_cast<const BYTE*>(field)));
        DBH_Extent& e = data.kolm_Config_Id_15_0->Bound();
        for (int k = 0; k < kSlots; ++k)
            ASSERT_TRUE(e.SetValue(46 + 9 * (k / 4) + 2 * (k % 4), 2, DWORD(slots[k])));
    }

    // The image of idb with extra zero bytes inside its climate element's Element Length, after the
    // element's content: room for longer climate control values.
    static idb_builder::Bytes WithClimateRoom(CDBH_IDB_Obj& idb, WORD extra)
    {
        const size_t at = size_t(Raw(Cdb(idb).kolm_ClimateControl_9_0) - idb.GetImage());
        idb_builder::Bytes image = ImageOf(idb);
        const WORD length = WORD((image[at + 1] << 8) | image[at + 2]);
        const size_t end = at + 3 + length;
        image.insert(image.begin() + long(end), extra, 0);
        image[at + 1] = BYTE((length + extra) >> 8);
        image[at + 2] = BYTE(length + extra);
        const WORD cdb = WORD((image[0] << 8) | image[1]);
        image[0] = BYTE((cdb + extra) >> 8);
        image[1] = BYTE(cdb + extra);
        return image;
    }
    static BYTE* Raw(CDBH_IDB_Element* element) { return element->Bound().data; }
    static CDBH_CDB_Obj::Data& Cdb(CDBH_IDB_Obj& idb) { return idb.GetCDB()->m_data; }

    std::vector<std::unique_ptr<CDBH_IDB_Obj>> m_idbs;
    idb_builder::Built m_built;
    std::vector<std::string> m_boxes;
};

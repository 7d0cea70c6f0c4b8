// The test image builder for whole IDBs: a CDB of any struct revision (every station-level row the
// revision has, zeroed, the DB id naming the revision, the four generations of unit lists marking the
// units asked for), then one unit DB per unit in image order, built of the schema tests' block images.
// Shared by the tests of the in-memory IDB and its accessors.
#pragma once

#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include "unit_block_images.h"

#include <algorithm>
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

} // namespace idb_builder

// The fixture of the in-memory IDB tests: IDB objects that are cleared before the module state is
// reset, and an image put into an object the way a station read puts it there.
class IdbTest : public UnitElementTest
{
protected:
    void TearDown() override
    {
        m_idbs.clear();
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

    static idb_builder::Bytes ImageOf(const CDBH_IDB_Obj& idb)
    {
        return idb.GetImage() == nullptr
                   ? idb_builder::Bytes()
                   : idb_builder::Bytes(idb.GetImage(), idb.GetImage() + idb.GetIDB_Size());
    }

    std::vector<std::unique_ptr<CDBH_IDB_Obj>> m_idbs;
};

// The fixture of the transmission and radio accessor tests: one IDB object reloaded at the revision
// each case asks for (an image per revision built once), and the bytes of an element in place.
#pragma once

#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/unit_blocks.h"

#include "test_support/idb_builder.h"

#include <functional>
#include <map>
#include <string>

namespace idb_radio
{

using idb_builder::Bytes;

// The newest revision below rev that has a text: the last IDB that lacks what rev brings.
inline OMS_kolm_struct_rev_type Below(OMS_kolm_struct_rev_type rev)
{
    for (int r = int(rev) - 1; r >= 0; --r)
    {
        if (DBH_StructRevEnumToStr(OMS_kolm_struct_rev_type(r)) != nullptr)
            return OMS_kolm_struct_rev_type(r);
    }
    return oms_kolm_struct_rev_base;
}

// One accessor as a byte-level row: the revision its element appears at and its gate's text, the
// element, a call with fixed values (its result; 0 for one without), then the bytes written at an
// offset of the element (setters) or the values read (getters, from bytes the test puts there).
struct AccessorRow
{
    const char* name;
    OMS_kolm_struct_rev_type from;
    const char* gateText;
    std::function<CDBH_IDB_Element*(CDBH_CDB_Obj&)> element;
    // The call with fixed values; a getter leaves what it read in text.
    std::function<int(CDBH_IDB_Obj&, std::string& text)> call;
    WORD offset;
    Bytes bytes; // setter: what the call writes; getter: what the test puts there first
    bool setter;
    bool changed;                         // the changed flag after a successful call
    std::string expected;                 // getter: the values read, as text
    int failure = oms_kolm_result_not_ok; // the answer below from
};

} // namespace idb_radio

class IdbRadioTest : public IdbTest
{
protected:
    // The object holding an IDB of rev with units; idle, unchanged.
    CDBH_IDB_Obj& At(OMS_kolm_struct_rev_type rev, const std::vector<idb_builder::Unit>& units = {})
    {
        if (m_idb == nullptr)
            m_idb = &NewIdb();
        m_idb->ClearIDB();
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = units;
        m_built = idb_builder::Build(request);
        EXPECT_EQ(Load(*m_idb, m_built.image), oms_kolm_result_ok);
        m_idb->SetIsChanged(false);
        return *m_idb;
    }

    CDBH_CDB_Obj& Cdb() { return *m_idb->GetCDB(); }

    static idb_builder::Bytes BytesOf(const CDBH_IDB_Element* e, WORD offset, size_t n)
    {
        const BYTE* at = e->Bound().data + offset;
        return idb_builder::Bytes(at, at + n);
    }
    static void Put(CDBH_IDB_Element* e, WORD offset, const idb_builder::Bytes& bytes)
    {
        ASSERT_LE(offset + bytes.size(), e->Bound().length);
        memcpy(e->Bound().data + offset, bytes.data(), bytes.size());
    }

    // Each row at its revision (bytes and flag) and below it (the gate's text, the failure answer,
    // nothing written, the flag as it was).
    void RunRows(const std::vector<idb_radio::AccessorRow>& rows)
    {
        for (const idb_radio::AccessorRow& row : rows)
        {
            SCOPED_TRACE(row.name);
            CDBH_IDB_Obj& idb = At(row.from);
            CDBH_IDB_Element* e = row.element(Cdb());
            ASSERT_NE(e, nullptr);
            if (!row.setter)
                Put(e, row.offset, row.bytes);
            const Bytes before = ImageOf(idb);
            std::string text;
            EXPECT_EQ(row.call(idb, text), 0);
            EXPECT_EQ(idb.DBH_IsChanged(), row.changed ? 1u : 0u);
            if (row.setter)
                EXPECT_EQ(BytesOf(row.element(Cdb()), row.offset, row.bytes.size()), row.bytes);
            else
            {
                EXPECT_EQ(ImageOf(idb), before) << "a getter writes nothing";
                EXPECT_EQ(text, row.expected);
            }
            if (row.gateText == nullptr)
                continue;
            At(idb_radio::Below(row.from));
            const Bytes old = ImageOf(idb);
            MarkLog();
            EXPECT_EQ(row.call(idb, text), row.failure);
            EXPECT_TRUE(LogHas(row.gateText)) << ErrorLog();
            EXPECT_EQ(ImageOf(idb), old);
            EXPECT_EQ(idb.DBH_IsChanged(), 0u);
        }
    }

    CDBH_IDB_Obj* m_idb = nullptr;
};

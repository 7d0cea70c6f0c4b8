// Unit parameters: found by id in the passive data, the specific thresholds and the data parameters,
// read and overwritten in place with the routing by unit kind and parameter kind; the handles of the
// parameter lists; lists whose counts or lengths run past their element.
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_data.h"
#include "kolm/dbh/elements/unit_elements_passive.h"
#include "kolm/dbh/format_dbh.h"

#include "idb_radio_support.h"

namespace
{

using namespace idb_builder;
using namespace idb_radio;

// Packs a textual id into the four bytes used in the lists. Callers pass Id(...).data() straight
// into a call; the temporary lives only until the end of that full expression, so the pointer must
// not be kept.
Bytes Id(const char* text)
{
    BYTE id[4];
    ParameterIdStrToChar(text, id);
    return Bytes(id, id + 4);
}

// Copies the array into Bytes so that results can be compared with the expected bytes in one step.
Bytes ValueOf(const CByteArray& a)
{
    Bytes b;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        b.push_back(a[i]);
    return b;
}

CByteArray ArrayOf(const Bytes& b)
{
    CByteArray a;
    for (BYTE x : b)
        a.Add(x);
    return a;
}

// count, then id, length, value for each entry
Bytes ParameterList(std::initializer_list<std::pair<const char*, Bytes>> entries)
{
    // The count is a single byte, so a list can have at most 255 entries. An entry takes 6 bytes
    // plus its value: two entries with values of one and two bytes make 1 + 7 + 8 = 16 bytes.
    Bytes b = {BYTE(entries.size())};
    for (const auto& [id, value] : entries)
    {
        const Bytes i = Id(id);
        b.insert(b.end(), i.begin(), i.end());
        // The length is stored high byte first, as 0 and 2 for a two-byte value.
        b.push_back(BYTE(value.size() >> 8));
        b.push_back(BYTE(value.size()));
        b.insert(b.end(), value.begin(), value.end());
    }
    return b;
}

// Units builds the image and fetches the pointers that the tests use to reach the elements
// directly. Both members are null until it has run, and they are fetched anew on each call.
class IdbParametersTest : public IdbRadioTest
{
protected:
    // A main unit (transceiver 0), a sub unit (FuncType 4) and a passive unit (FuncType 3).
    CDBH_IDB_Obj& Units(OMS_kolm_struct_rev_type rev)
    {
        CDBH_IDB_Obj& idb = At(rev, {{dbh_MainFunction, 1, ftTRX, 0},
                                     {dbh_SubFunction, 1, FuncType(4), 0},
                                     {dbh_PassiveFunction, 1, FuncType(3), 0}});
        // The casts are unchecked: the class must match the function kind asked for, main with
        // CDBH_MFDB_Obj and passive with CDBH_PFDB_Obj.
        main = static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, 1));
        passive = static_cast<CDBH_PFDB_Obj*>(idb.GetUnitDB(dbh_PassiveFunction, 1));
        return idb;
    }
    CDBH_MFDB_Obj* main = nullptr;
    CDBH_PFDB_Obj* passive = nullptr;
};

// The handles added for the packed lists, with the offsets and widths the accessors address.
TEST_F(IdbParametersTest, TheHandlesOfThePackedListsAddressTheirBytes)
{
    struct Case
    {
        const DBH_FieldRow* field;
        WORD offset;
        WORD width;
        const char* label;
    };
    // Number_of_Entries counts from the element's start, but the entry fields count from the start
    // of their entry. Each offset is the sum of the widths before it, as 1 + 2 = 3 for the Length
    // of a dependent entry. Width 0 marks data whose size comes from the Length field.
    const Case cases[] = {
        {&DBH_UnitDataParameters::Number_of_Entries, 3, 1, "Number of Entries"},
        {&DBH_UnitPassiveData::Number_of_Entries, 3, 1, "Number of Entries"},
        {&DBH_UnitParameterEntry::Id, 0, 4, "Id"},
        {&DBH_UnitParameterEntry::Length, 4, 2, "Length"},
        {&DBH_UnitParameterEntry::Data, 6, 0, "Data"},
        {&DBH_UnitDependentRU_Info::Number_of_Entries, 3, 1, "Number of Entries"},
        {&DBH_UnitDependentRU_Entry::Dep_Way_Id, 0, 1, "Dep Way Id"},
        {&DBH_UnitDependentRU_Entry::Item_Id, 1, 2, "Item Id"},
        {&DBH_UnitDependentRU_Entry::Length, 3, 2, "Length"},
        {&DBH_UnitDependentRU_Entry::Dep_RU_Data, 5, 0, "Dep RU Data"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.field->offset, c.offset);
        EXPECT_EQ(c.field->width, c.width);
        EXPECT_STREQ(c.field->label, c.label);
    }
}

TEST_F(IdbParametersTest, PassiveDataIsFoundByIdAndOverwrittenOnlyAtItsLength)
{
    CDBH_IDB_Obj& idb = Units(oms_kolm_struct_rev_20_0);
    // The first entry takes offsets 4 to 10: id at 4, length at 8, one byte of value. The second
    // therefore starts at 11, with its length at 15 and its value at 17 and 18.
    Put(passive->m_data.passiveData, 3, ParameterList({{"RX0001", {0x05}}, {"RX0002", {0x01, 0x02}}}));
    CByteArray value;
    EXPECT_EQ(idb.GetParameter(FuncType(3), 0, Id("RX0002").data(), value), oms_kolm_result_ok);
    EXPECT_EQ(ValueOf(value), (Bytes{0x01, 0x02}));
    DWORD position = 0;
    EXPECT_EQ(idb.FindRU_PassiveData(FuncType(3), 0, Id("RX0002").data(), &position), oms_kolm_result_ok);
    // The position is that of the entry, where its id starts, and not that of the value.
    EXPECT_EQ(position, 11u);
    EXPECT_EQ(idb.GetParameter(FuncType(3), 0, Id("RX0003").data(), value), oms_kolm_result_not_applicable);
    EXPECT_EQ(ValueOf(value), (Bytes{0x01, 0x02})) << "the array as it was";
    // This getter takes the id as text and returns the value itself, 5. An id that is not in the
    // list gives 0, so a stored 0 and a missing parameter look alike.
    EXPECT_EQ(idb.DBH_GetPassiveData(FuncType(3), 0, "RX0001"), 5u);
    EXPECT_EQ(idb.DBH_GetPassiveData(FuncType(3), 0, "RX0003"), 0u);

    const Bytes before = ImageOf(idb);
    // Three bytes for a stored length of two are refused, since values are overwritten in place
    // and a longer one would run into whatever follows.
    EXPECT_EQ(idb.DBH_SetParameter(FuncType(3), 0, Id("RX0002").data(), ArrayOf({7, 8, 9})),
              oms_kolm_result_illegal_value);
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    // The setters run while the station reads the IDB too.
    idb.DBH_PrepareRead(false);
    EXPECT_EQ(idb.DBH_SetParameter(FuncType(3), 0, Id("RX0002").data(), ArrayOf({7, 8})), oms_kolm_result_ok);
    EXPECT_EQ(BytesOf(passive->m_data.passiveData, 17, 2), (Bytes{7, 8}));
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
}

TEST_F(IdbParametersTest, TheParameterKindMustFitTheUnitKind)
{
    CDBH_IDB_Obj& idb = Units(oms_kolm_struct_rev_20_0);
    // The threshold id is really placed in the passive list. A missing id gives the same result
    // code, so only this way does the refusal show that the kind is checked before the search.
    Put(passive->m_data.passiveData, 3, ParameterList({{"RX1001", {1}}}));
    CByteArray value;
    MarkLog();
    EXPECT_EQ(idb.GetParameter(FuncType(3), 0, Id("RX1001").data(), value), oms_kolm_result_not_applicable);
    EXPECT_EQ(idb.GetParameter(ftTRX, 0, Id("RX0001").data(), value), oms_kolm_result_not_applicable);
    EXPECT_EQ(idb.DBH_SetParameter(ftTRX, 0, Id("RX0001").data(), value), oms_kolm_result_not_applicable);
    // A kind that does not fit is an ordinary answer and logs nothing, unlike the unit instance 1
    // below, which was not set up and is reported as an error.
    EXPECT_EQ(ErrorLog(), "");
    MarkLog();
    EXPECT_EQ(idb.GetParameter(FuncType(3), 1, Id("RX0001").data(), value), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("IsExpected( unit, instance) || IsPrepared( unit, instance)"));
}

TEST_F(IdbParametersTest, TheLastThresholdWithAnIdCounts)
{
    CDBH_IDB_Obj& idb = Units(oms_kolm_struct_rev_20_0);
    // A threshold entry has no length field: 4 bytes of id and 24 of value. The entries start at 4
    // and 32, their values at 8 and 36.
    Bytes list = {2};
    for (BYTE fill : {0x11, 0x22})
    {
        // Both entries get the same id on purpose; the fill bytes tell which one was used.
        const Bytes id = Id("RX1001");
        list.insert(list.end(), id.begin(), id.end());
        list.resize(list.size() + 24, fill);
    }
    Put(main->m_data.specificThresholds, 3, list);
    CByteArray value;
    EXPECT_EQ(idb.GetParameter(ftTRX, 0, Id("RX1001").data(), value), oms_kolm_result_ok);
    EXPECT_EQ(ValueOf(value), Bytes(24, 0x22));
    EXPECT_EQ(idb.DBH_SetParameter(ftTRX, 0, Id("RX1001").data(), ArrayOf(Bytes(23, 1))),
              oms_kolm_result_illegal_value);
    EXPECT_EQ(idb.DBH_SetParameter(ftTRX, 0, Id("RX1001").data(), ArrayOf(Bytes(24, 0x33))),
              oms_kolm_result_ok);
    // The setter picks the same entry as the getter, the last one, and leaves the first with its
    // old value.
    EXPECT_EQ(BytesOf(main->m_data.specificThresholds, 8, 24), Bytes(24, 0x11));
    EXPECT_EQ(BytesOf(main->m_data.specificThresholds, 36, 24), Bytes(24, 0x33));
}

TEST_F(IdbParametersTest, DataParametersFromTheirRevisionOn)
{
    CDBH_IDB_Obj& idb = Units(Below(oms_kolm_struct_rev_20_0));
    CByteArray value;
    MarkLog();
    // Below the revision neither accessor searches for the parameter, and no error is logged.
    EXPECT_EQ(idb.GetFD_DataParameter(ftTRX, 0, Id("RX2001").data(), value), oms_kolm_result_not_applicable);
    EXPECT_EQ(idb.DBH_SetFD_DataParameter(ftTRX, 0, Id("RX2001").data(), value),
              oms_kolm_result_not_applicable);
    EXPECT_EQ(ErrorLog(), "");

    Units(oms_kolm_struct_rev_20_0);
    MarkLog();
    EXPECT_EQ(idb.GetFD_DataParameter(ftTRX, 5, Id("RX2001").data(), value), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("IsExpected( unit, instance) || IsPrepared( unit, instance)"));
    // The value of RX2001 starts at 10, after the count at 3, the id at 4 and the length at 8; the
    // second entry starts at 13.
    Put(main->m_data.dataParameters, 3, ParameterList({{"RX2001", {1, 2, 3}}, {"RX2002", {4}}}));
    EXPECT_EQ(idb.GetFD_DataParameter(ftTRX, 0, Id("RX2002").data(), value), oms_kolm_result_ok);
    EXPECT_EQ(ValueOf(value), Bytes{4});
    EXPECT_EQ(idb.DBH_SetFD_DataParameter(ftTRX, 0, Id("RX2001").data(), ArrayOf({9, 9, 9})),
              oms_kolm_result_ok);
    EXPECT_EQ(BytesOf(main->m_data.dataParameters, 10, 3), (Bytes{9, 9, 9}));
    // A stored length above 2048 is refused as such.
    Put(main->m_data.dataParameters, 8, {0x0B, 0xB8});
    // The bytes 0x0B and 0xB8 make a length of 3000. The array keeps the 4 from the earlier
    // successful read.
    EXPECT_EQ(idb.GetFD_DataParameter(ftTRX, 0, Id("RX2001").data(), value), oms_kolm_result_illegal_value);
    EXPECT_EQ(ValueOf(value), Bytes{4});
}

TEST_F(IdbParametersTest, ListsThatRunPastTheirElementAreNotFollowed)
{
    CDBH_IDB_Obj& idb = Units(oms_kolm_struct_rev_20_0);
    CDBH_IDB_Element* data = passive->m_data.passiveData;
    const DWORD end = data->Bound().length;
    // An entry whose length leads past the element, then a count of 255 over an element of zeros.
    Put(data, 3, ParameterList({{"RX0001", Bytes(2, 0)}}));
    // The length of RX0001 becomes 0x7FFF = 32767. Looking for RX0002 must step over this entry
    // and leaves the element, while looking for RX0001 finds the entry and rejects its length.
    Put(data, 8, {0x7F, 0xFF});
    CByteArray value;
    const Bytes before = ImageOf(idb);
    EXPECT_EQ(idb.GetParameter(FuncType(3), 0, Id("RX0002").data(), value), oms_kolm_result_not_ok);
    EXPECT_EQ(idb.GetParameter(FuncType(3), 0, Id("RX0001").data(), value), oms_kolm_result_illegal_value);
    // The new value has exactly the damaged length, so the comparison of lengths cannot be what
    // stops the write.
    EXPECT_EQ(idb.DBH_SetParameter(FuncType(3), 0, Id("RX0001").data(), ArrayOf(Bytes(0x7FFF, 1))),
              oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before) << "nothing written past " << end;
    Put(data, 3, Bytes(end - 3, 0));
    // An entry of zeros has length 0 and takes 6 bytes, so 255 of them would need 1530 bytes after
    // the count.
    Put(data, 3, {255});
    EXPECT_EQ(idb.GetParameter(FuncType(3), 0, Id("RX0002").data(), value), oms_kolm_result_not_ok);

    // 200 thresholds of 28 bytes would take 5600 bytes. No read in this test succeeds, so the
    // array must still be empty at the end.
    Put(main->m_data.specificThresholds, 3, {200});
    EXPECT_EQ(idb.GetParameter(ftTRX, 0, Id("RX1001").data(), value), oms_kolm_result_not_ok);
    EXPECT_EQ(value.GetSize(), 0);
}

} // namespace

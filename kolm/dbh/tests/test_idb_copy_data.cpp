// The data copy between two IDBs: for each mask bit exactly the bytes of its group change, copies
// between revisions never raise, and a failed copy leaves the destination as it was.
#include "general/conv_tables.h"
#include "general/general.h"
#include "general/user_info.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/unit_blocks.h"

#include "platform/core/messages.h"

#include "test_support/idb_builder.h"

#include <cstring>
#include <functional>
#include <map>

namespace
{

using namespace idb_builder;

// Main units 1 to 3, a sub unit and passive units whose data the parameter groups reach.
const std::vector<Unit> kUnits = {
    {dbh_MainFunction, 1, FuncType(0), 0},     {dbh_MainFunction, 2, FuncType(152), 0},
    {dbh_MainFunction, 3, FuncType(153), 0},   {dbh_SubFunction, 1, FuncType(6), 0},
    {dbh_PassiveFunction, 1, FuncType(13), 0}, {dbh_PassiveFunction, 2, FuncType(18), 0},
    {dbh_PassiveFunction, 3, FuncType(20), 0}, {dbh_CableFunction, 1, FuncType(27), 0},
};
// Bits 0 to 28, one for each row of the table in EachMaskBitChangesExactlyItsGroup. A new group
// needs its bit here as well, or the copies between revisions leave it out.
constexpr DWORD kEveryGroup = 0x1FFFFFFF;

// Loads IDBs from built images and pokes bytes straight into their elements, past the setters, so
// that source and destination differ just where a test wants it. The helpers that return unit DBs
// cast without a check, so the unit must be in the list the IDB was built from.
class IdbCopyTest : public IdbTest
{
protected:
    // The images of kUnits are built once a revision: building is what the tests spend their time on.
    CDBH_IDB_Obj& Idle(OMS_kolm_struct_rev_type rev, const std::vector<Unit>& units = kUnits)
    {
        // Kept for the whole test run and keyed by revision alone, which is why images of other
        // unit lists must not be stored in it.
        static std::map<OMS_kolm_struct_rev_type, Bytes> built;
        // Compares addresses, not contents: a copy of kUnits, or a list extended from it, counts
        // as a different list and is built anew.
        const bool shared = &units == &kUnits;
        if (!shared || built.count(rev) == 0)
        {
            ImageRequest request;
            request.rev = rev;
            request.units = units;
            Bytes image = Build(request).image;
            // Storing this image would hand it to later tests that ask for kUnits at the same
            // revision.
            if (!shared)
                return Loaded(image);
            built[rev] = image;
        }
        return Loaded(built[rev]);
    }
    // The cabinet information of cabinet 0: type, variant, climate system, power system.
    static void SetCabinet(CDBH_IDB_Obj& idb, int field, BYTE value)
    {
        // The entry of cabinet 0 starts at offset 4, so field 3, the power system, is byte 7 of
        // the element. Nothing checks the value.
        Raw(Cdb(idb).kolm_Config_Id_3_0)[4 + field] = value;
    }
    // Every byte of an element after its header set to a pattern of its own.
    static void Fill(CDBH_IDB_Element* element, DWORD size, BYTE seed = 0x41)
    {
        // Starts at 3 to keep the header, which holds the element's length; the copy and the range
        // check in the mask test depend on it. Byte i becomes seed + i modulo 256, so with the
        // default seed byte 3 is 0x44. The size counts the header and must not exceed the element.
        for (DWORD i = 3; i < size; ++i)
            Raw(element)[i] = BYTE(seed + i);
    }
    static CDBH_UnitFunctionDB* Db(CDBH_IDB_Obj& idb, int kind, int number)
    {
        return static_cast<CDBH_UnitFunctionDB*>(idb.GetUnitDB(kind, number));
    }
    static CDBH_MFDB_Obj* Main(CDBH_IDB_Obj& idb, int number)
    {
        // The cast fits main units alone; sub, passive and cable units have other classes or
        // kinds.
        return static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, number));
    }
    static CDBH_PFDB_Obj* Passive(CDBH_IDB_Obj& idb, int number)
    {
        return static_cast<CDBH_PFDB_Obj*>(idb.GetUnitDB(dbh_PassiveFunction, number));
    }
    static CDBH_PFDB_Obj* Cable(CDBH_IDB_Obj& idb, int number)
    {
        // Cable units share the class of the passive units but are looked up under their own kind,
        // so cable 1 and passive 1 are different units.
        return static_cast<CDBH_PFDB_Obj*>(idb.GetUnitDB(dbh_CableFunction, number));
    }
    // Returns one shared buffer that the next call overwrites, so a result must be used before
    // another id is asked for.
    static BYTE* Id(const char* text)
    {
        static BYTE id[4];
        ParameterIdStrToChar(text, id);
        return id;
    }
    // The name of the cabinet unit (passive unit 5).
    static void PutName(CDBH_IDB_Obj& idb, const char* name)
    {
        BYTE* type = Raw(Passive(idb, 5)->GetTypeElement());
        // Blanks first, so that nothing of a longer former name remains behind the new one. The
        // name is copied without its terminator and must not be longer than the field.
        memset(type + DBH_TypeElement::RU_Name.offset, ' ', DBH_TypeElement::RU_Name.width);
        memcpy(type + DBH_TypeElement::RU_Name.offset, name, strlen(name));
    }
    static CByteArray Value(std::initializer_list<BYTE> bytes)
    {
        CByteArray value;
        for (BYTE b : bytes)
            value.Add(b);
        return value;
    }
    // Tells a raised error from a mere refusal. A refused copy may log the condition that failed,
    // such as a revision test, and still count as not raised; these three prefixes are what makes
    // the difference.
    bool Raised() const
    {
        return LogHas("Require failed") || LogHas("Check failed") || LogHas("Error raised");
    }
};

// What a mask bit's row sets up in the source and which elements of the destination it may change.
struct BitRow
{
    DWORD bit;
    std::function<void(CDBH_IDB_Obj& source)> change; // empty: the fixtures' values differ nowhere
    // A function rather than a list, because the element pointers belong to one loaded IDB and
    // each row loads new ones.
    std::function<std::vector<CDBH_IDB_Element*>(CDBH_IDB_Obj& destination)> allowed;
};

using E = std::vector<CDBH_IDB_Element*>;
// The arguments are expressions in d, the destination, and are evaluated when the row is checked.
#define ALLOWED(...) [](CDBH_IDB_Obj& d) { return E{__VA_ARGS__}; }
#define NOTHING_ELSE [](CDBH_IDB_Obj&) { return E{}; }

// For each bit, a fresh source is changed, the copy runs with that bit alone, and the
// destination's image is compared byte by byte with the one before. A changed byte must lie in an
// element the row allows. A row that changes the source must also produce at least one changed
// byte, so a group that copies nothing does not pass.
TEST_F(IdbCopyTest, EachMaskBitChangesExactlyItsGroup)
{
    const std::vector<BitRow> rows = {
        {0x1, [](CDBH_IDB_Obj& s) { s.SetQorv_Equipment(Qorv_EquipmentType(1)); },
         ALLOWED(Cdb(d).kolm_Transm_Interf_Conf, Cdb(d).kolm_Tr_If_Conf_Add_3_0,
                 Cdb(d).kolm_Tr_If_Conf_Add_6_0, Cdb(d).kolm_Tr_If_Conf_Add_10_0, Cdb(d).kolm_Qorv)},
        {0x2,
         [](CDBH_IDB_Obj& s)
         {
             // One alarm of a first inlet in place of the fixture's lists.
             ExternalAlarmList alarms;
             alarms.Add(new ExternalAlarm{1, 2, 1, new CString("DOOR OPEN"), 0});
             EXPECT_EQ(s.DBH_SetExtal(alarms), oms_kolm_result_ok);
             // The alarm and its text stay with the test after the call. The text goes first,
             // since it is reached through the alarm.
             delete alarms[0]->text;
             delete alarms[0];
         },
         ALLOWED(Cdb(d).kolm_External_Alarms, Cdb(d).kolm_External_Alarms_5_0,
                 Cdb(d).kolm_External_Alarms_26_0, Cdb(d).kolm_External_Alarms_30_0,
                 Cdb(d).kolm_External_Alarms_RE1, Cdb(d).kolm_External_Alarms_RE2,
                 Cdb(d).kolm_External_Alarms_RE3, Cdb(d).kolm_AlarmPortConfiguration_26_0,
                 Cdb(d).kolm_AlarmPortConfiguration_35_0)},
        {0x4,
         {},
         ALLOWED(Cdb(d).kolm_RU_Expected, Cdb(d).kolm_RU_Expected_28_0, Cdb(d).kolm_RU_Expected_47_0,
                 Cdb(d).kolm_RU_Expected_55_0)},
        {0x8, {}, NOTHING_ELSE},
        {0x10,
         [](CDBH_IDB_Obj& s) {
             // Three bits copy parameters, each for a different unit: this one for the cable,
             // 0x100 for passive unit 3 and 0x400 for passive unit 2. Each row allows the data of
             // its own unit alone, so a mix-up of the groups shows as a change outside.
             s.DBH_SetParameter(FuncType(27), 0, Id("RX0001"), Value({0x12, 0x34}));
         },
         ALLOWED(Cable(d, 1)->m_data.passiveData)},
        {0x20, [](CDBH_IDB_Obj& s) { s.DBH_SetProdNo(FuncType(13), 0, "KRC 131 01"); },
         ALLOWED(Passive(d, 1)->m_data.identity, Passive(d, 2)->m_data.identity,
                 Passive(d, 3)->m_data.identity, Cable(d, 1)->m_data.identity)},
        {0x40,
         {},
         ALLOWED(Cdb(d).kolm_ARAE_Supervision_4_0, Cdb(d).kolm_ARAE_Supervision_5_0,
                 Cdb(d).kolm_ARAE_Supervision_26_0, Cdb(d).kolm_ARAE_Supervision_30_0)},
        {0x80,
         [](CDBH_IDB_Obj& s)
         {
             OMS_kolm_TNOM_element_type tnom{1, 5, 0x1234};
             s.DBH_SetTNOM_Element(&tnom);
         },
         ALLOWED(Cdb(d).kolm_TNOM_Information_4_0)},
        {0x100,
         [](CDBH_IDB_Obj& s) {
             s.DBH_SetParameter(FuncType(20), 0, Id("RX0001"), Value({0x56, 0x78}));
         },
         ALLOWED(Passive(d, 3)->m_data.passiveData)},
        {0x200,
         [](CDBH_IDB_Obj& s)
         {
             OMS_kolm_TF_Compensation_element_type tf{-5, 1};
             s.SetTF_CompensationElement(tf);
             s.SetESB_Delay(77);
         },
         ALLOWED(Cdb(d).kolm_TF_Compensation_7_0, Cdb(d).kolm_ESB_Delay_7_0)},
        {0x400,
         [](CDBH_IDB_Obj& s) {
             s.DBH_SetParameter(FuncType(18), 0, Id("RX0001"), Value({0x0A, 0x0B}));
         },
         ALLOWED(Passive(d, 2)->m_data.passiveData)},
        {0x800,
         [](CDBH_IDB_Obj& s)
         {
             // Without a cabinet unit the cabinet type is unknown, of the newer series: the climate bytes
             // of the cabinet entries.
             Raw(Cdb(s).kolm_Config_Id_15_0)[6] ^= 0x5A;
             // Exclusive or with a non-zero value yields a byte that differs from the fixture's,
             // whatever that was.
             Raw(Cdb(s).kolm_CabinetParameters_26_0)[4] ^= 0x5A;
         },
         ALLOWED(Cdb(d).kolm_Config_Id_3_0, Cdb(d).kolm_Config_Id_15_0, Cdb(d).kolm_CabinetParameters_26_0)},
        {0x1000, [](CDBH_IDB_Obj& s) { s.SetSystemVoltage(272.5f, 0); }, ALLOWED(Cdb(d).kolm_SystemVoltage)},
        {0x2000, [](CDBH_IDB_Obj& s) { Fill(Cdb(s).kolm_BatteryTimeTest, 27); },
         ALLOWED(Cdb(d).kolm_BatteryTimeTest, Passive(d, 1)->m_data.passiveData)},
        {0x4000, [](CDBH_IDB_Obj& s) { Fill(Cdb(s).kolm_GPS_Data, 8); }, ALLOWED(Cdb(d).kolm_GPS_Data)},
        {0x8000, [](CDBH_IDB_Obj& s) { Fill(Cdb(s).kolm_TF_HoldoverMode, 4); },
         ALLOWED(Cdb(d).kolm_TF_HoldoverMode)},
        {0x10000,
         [](CDBH_IDB_Obj& s)
         {
             Fill(Cdb(s).kolm_Identity, 123);
             // This element belongs to two groups. Here 260 bytes are filled, while the row for
             // 0x400000 fills 773 of the same element.
             Fill(Cdb(s).kolm_NodeControl_26_0, 260);
         },
         ALLOWED(Cdb(d).kolm_Identity, Cdb(d).kolm_NodeControl_26_0)},
        {0x20000, {}, ALLOWED(Cdb(d).kolm_AntennaSupervision)},
        {0x40000,
         [](CDBH_IDB_Obj& s)
         {
             Fill(Cdb(s).kolm_BatteryParameters_26_0, 101);
             Fill(Cdb(s).kolm_PowerDistribution_26_0, 10);
             Fill(Cdb(s).kolm_PowerSupply_26_0, 14);
             Fill(Cdb(s).kolm_BatteryParameters_33_0, 4);
         },
         ALLOWED(Cdb(d).kolm_BatteryParameters_26_0, Cdb(d).kolm_PowerDistribution_26_0,
                 Cdb(d).kolm_PowerSupply_26_0, Cdb(d).kolm_BatteryParameters_33_0)},
        {0x80000, [](CDBH_IDB_Obj& s) { Fill(Cdb(s).kolm_ESB_DelayList_19_0, 64); },
         ALLOWED(Cdb(d).kolm_ESB_DelayList_19_0)},
        {0x100000, [](CDBH_IDB_Obj& s) { Fill(Main(s, 2)->m_data.cpriLinkConfiguration, 28); },
         ALLOWED(Main(d, 2)->m_data.cpriLinkConfiguration)},
        {0x200000,
         [](CDBH_IDB_Obj& s)
         {
             Fill(Cdb(s).kolm_MCTR_Configuration, 65);
             Fill(Cdb(s).kolm_MCTR_Configuration_31_0, 65);
         },
         ALLOWED(Cdb(d).kolm_MCTR_Configuration, Cdb(d).kolm_MCTR_Configuration_31_0)},
        {0x400000,
         [](CDBH_IDB_Obj& s)
         {
             // The widest group: besides the node elements it may also write the expected units,
             // which the row for 0x4 lists as its own group.
             Fill(Cdb(s).kolm_NodeControl_26_0, 773);
             Fill(Cdb(s).kolm_NodeControl_28_0, 2068);
             Fill(Cdb(s).kolm_Node_Information_30_0, 258);
             Fill(Cdb(s).kolm_ExternalNode_Information_30_0, 1796);
             Fill(Cdb(s).kolm_SSHWU_HubPosition, 112);
             Fill(Cdb(s).kolm_EC_CascadingOrder, 12);
         },
         ALLOWED(Cdb(d).kolm_NodeControl_26_0, Cdb(d).kolm_NodeControl_28_0,
                 Cdb(d).kolm_Node_Information_30_0, Cdb(d).kolm_ExternalNode_Information_30_0,
                 Cdb(d).kolm_SSHWU_HubPosition, Cdb(d).kolm_EC_CascadingOrder, Cdb(d).kolm_RU_Expected,
                 Cdb(d).kolm_RU_Expected_28_0, Cdb(d).kolm_RU_Expected_47_0, Cdb(d).kolm_RU_Expected_55_0)},
        {0x800000,
         [](CDBH_IDB_Obj& s)
         {
             // The seeds 1, 2 and 3 give each main unit its own pattern: byte 3 becomes 4, 5 or 6.
             for (int n = 1; n <= 3; ++n)
                 Fill(Main(s, n)->m_data.physicalPosition, 9, BYTE(n));
             Fill(static_cast<CDBH_SFDB_Obj*>(s.GetUnitDB(dbh_SubFunction, 1))->m_data.physicalPosition, 9);
         },
         ALLOWED(Main(d, 1)->m_data.physicalPosition, Main(d, 2)->m_data.physicalPosition,
                 Main(d, 3)->m_data.physicalPosition,
                 static_cast<CDBH_SFDB_Obj*>(d.GetUnitDB(dbh_SubFunction, 1))->m_data.physicalPosition)},
        {0x1000000, [](CDBH_IDB_Obj& s) { Fill(Cdb(s).kolm_ClimateControlMode, 4); },
         ALLOWED(Cdb(d).kolm_ClimateControlMode)},
        {0x2000000, [](CDBH_IDB_Obj& s) { Fill(Cdb(s).kolm_BatteryTestParameters, 23); },
         ALLOWED(Cdb(d).kolm_BatteryTestParameters)},
        {0x4000000,
         [](CDBH_IDB_Obj& s) {
             s.SetMF_RUS_AntennaConfiguration(FuncType(153), 0, MF_RUS_AntennaConfiguration{7, 9});
         },
         ALLOWED(Main(d, 3)->m_data.rusAntennaConfiguration)},
        {0x8000000, {}, ALLOWED(Cdb(d).kolm_ALD_DependencyWay, Cdb(d).kolm_ALD_AntennaData)},
        {0x10000000,
         [](CDBH_IDB_Obj& s)
         {
             Fill(Cdb(s).kolm_Sync_Node_Priority, 4);
             Fill(Cdb(s).kolm_Cadidate_RI_Port_List, 22);
             Fill(Cdb(s).kolm_NGS_Configuration, 4);
         },
         ALLOWED(Cdb(d).kolm_Sync_Node_Priority, Cdb(d).kolm_Cadidate_RI_Port_List,
                 Cdb(d).kolm_NGS_Configuration)},
    };
    for (const BitRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "mask 0x" << std::hex << row.bit);
        // The storage has room for two images, so the pair of the previous row must go before a
        // new one is loaded. Fresh IDBs also keep one row's changes out of the next.
        m_idbs.clear();
        CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_55_0);
        CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_55_0);
        // The power systems that let the battery groups and the unchecked voltages run.
        const BYTE power = row.bit == 0x2000000 ? 37 : row.bit == 0x1000 ? 1 : 3;
        // Set on both sides and before the image is saved, so that the power system itself is
        // neither a difference to copy nor counted as a change.
        SetCabinet(source, 3, power);
        SetCabinet(destination, 3, power);
        if (row.change)
            row.change(source);
        // Taken after the destination's setup and right before the copy, so whatever differs later
        // comes from the copy.
        const Bytes before = ImageOf(destination);
        MarkLog();
        EXPECT_EQ(destination.CopyIDB_Data(&source, row.bit), oms_kolm_result_ok);
        EXPECT_FALSE(Raised()) << ErrorLog();
        const Bytes after = ImageOf(destination);
        ASSERT_EQ(after.size(), before.size());
        std::vector<std::pair<size_t, size_t>> ranges;
        // The elements are asked from the destination that was copied into, and turned into
        // half-open byte ranges that include their headers.
        for (CDBH_IDB_Element* element : row.allowed(destination))
        {
            // Stops the test on a missing element, which the next lines would otherwise
            // dereference.
            ASSERT_NE(element, nullptr);
            const size_t at = size_t(Raw(element) - destination.GetImage());
            ranges.emplace_back(at, at + element->Bound().length);
        }
        size_t changed = 0;
        for (size_t i = 0; i < after.size(); ++i)
        {
            if (after[i] == before[i])
                continue;
            ++changed;
            const bool inside = std::any_of(ranges.begin(), ranges.end(),
                                            [i](const auto& r) { return i >= r.first && i < r.second; });
            EXPECT_TRUE(inside) << "byte " << i << " changed outside the group";
        }
        // Rows without a change prove just that no stray byte is written, since source and
        // destination may already agree.
        if (row.change)
        {
            EXPECT_GT(changed, 0u);
        }
    }
}

} // namespace

namespace
{

// Mask zero is a success that leaves the image alone. Revision 3.0 is the lowest that takes part,
// and the rule holds for either side: the old IDB is refused both as source and as destination.
TEST_F(IdbCopyTest, MaskZeroCopiesNothingAndAnIdbBelow3_0IsRefusedWithoutARaise)
{
    CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_55_0);
    CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_55_0);
    const Bytes before = ImageOf(destination);
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(destination), before);

    // Ends the life of the first two IDBs; their references must not be used from here on.
    m_idbs.clear();
    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_2_1, {});
    CDBH_IDB_Obj& current = Idle(oms_kolm_struct_rev_55_0);
    const Bytes held = ImageOf(current);
    MarkLog();
    EXPECT_EQ(current.CopyIDB_Data(&old, kEveryGroup), oms_kolm_result_not_ok);
    EXPECT_EQ(old.CopyIDB_Data(&current, kEveryGroup), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(current), held);
    EXPECT_TRUE(LogHas("GetStructRev() >= oms_kolm_struct_rev_3_0"));
    // The condition text is in the log, yet none of the prefixes of a raised error.
    EXPECT_FALSE(Raised()) << ErrorLog();
}

TEST_F(IdbCopyTest, CopiesBetweenRevisionsInBothDirectionsNeverRaise)
{
    const OMS_kolm_struct_rev_type revisions[] = {oms_kolm_struct_rev_3_0, oms_kolm_struct_rev_13_0,
                                                  oms_kolm_struct_rev_26_0, oms_kolm_struct_rev_40_0};
    for (OMS_kolm_struct_rev_type older : revisions)
    {
        for (const bool newerIntoOlder : {true, false})
        {
            SCOPED_TRACE(testing::Message()
                         << RevisionText(older) << (newerIntoOlder ? " from 55:0" : " into 55:0"));
            m_idbs.clear();
            CDBH_IDB_Obj& a = Idle(older);
            CDBH_IDB_Obj& b = Idle(oms_kolm_struct_rev_55_0);
            CDBH_IDB_Obj& destination = newerIntoOlder ? a : b;
            CDBH_IDB_Obj& source = newerIntoOlder ? b : a;
            // Alarm lists as a station keeps them: each inlet in its own list.
            ExternalAlarmList alarms;
            alarms.Add(new ExternalAlarm{1, 2, 1, new CString("DOOR OPEN"), 0});
            EXPECT_EQ(source.DBH_SetExtal(alarms), oms_kolm_result_ok);
            delete alarms[0]->text;
            delete alarms[0];
            // Set after the setup, so that the check below concerns the copy.
            MarkLog();
            EXPECT_EQ(destination.CopyIDB_Data(&source, kEveryGroup), oms_kolm_result_ok);
            EXPECT_FALSE(Raised()) << ErrorLog();
        }
    }
}

// An element the destination's revision does not have is no failure: the copy returns ok and logs
// the revision condition of each skipped part, here 23.0 and 24.0 against a destination of 13.0.
TEST_F(IdbCopyTest, WhatAnOlderDestinationLacksIsSkippedWithANote)
{
    CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_55_0);
    CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_13_0);
    source.SetQorv_Equipment(Qorv_EquipmentType(1));
    MarkLog();
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x1 | 0x20000), oms_kolm_result_ok);
    EXPECT_TRUE(LogHas("GetStructRev() >= oms_kolm_struct_rev_23_0"));
    EXPECT_TRUE(LogHas("GetStructRev() >= oms_kolm_struct_rev_24_0"));
    EXPECT_FALSE(Raised()) << ErrorLog();
}

// A copy is all or nothing. The bits are combined so that one group has written before the other
// is refused; with 0x20 alone an unchanged image would prove nothing about taking writes back.
TEST_F(IdbCopyTest, AFailedCopyLeavesTheDestinationAsItWas)
{
    CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_55_0);
    CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_55_0);
    // The transmission group writes first; then a product number this IDB refuses.
    source.SetQorv_Equipment(Qorv_EquipmentType(1));
    // Byte 3 is the first after the header. The lower-case letter is put there directly, and the
    // copy refuses it as illegal ASCII.
    Raw(Passive(source, 1)->m_data.identity)[3] = 'a';
    const Bytes before = ImageOf(destination);
    MarkLog();
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x1 | 0x20), oms_kolm_result_illegal_value);
    // The whole image is compared, so the writes of group 0x1 must be gone as well, and the
    // changed flag below must still be 0.
    EXPECT_EQ(ImageOf(destination), before);
    EXPECT_EQ(destination.DBH_IsChanged(), 0u);
    EXPECT_TRUE(LogHas("Not legal ascii format"));
    EXPECT_FALSE(Raised()) << ErrorLog();
    // Without the refused text the same copy goes through and marks the IDB changed.
    Raw(Passive(source, 1)->m_data.identity)[3] = 'A';
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x1 | 0x20), oms_kolm_result_ok);
    // Shows that the copy had something to write, which gives the unchanged image of the failed
    // run its meaning.
    EXPECT_NE(ImageOf(destination), before);
    EXPECT_EQ(destination.DBH_IsChanged(), 1u);
}

// External alarms this IDB refuses fail the copy by its result, and change nothing.
TEST_F(IdbCopyTest, RefusedExternalAlarmsFailTheCopy)
{
    CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_55_0);
    CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_55_0);
    ExternalAlarmList alarms;
    alarms.Add(new ExternalAlarm{1, 2, 1, new CString("DOOR OPEN"), 0});
    EXPECT_EQ(source.DBH_SetExtal(alarms), oms_kolm_result_ok);
    delete alarms[0]->text;
    delete alarms[0];
    // Written into the image after DBH_SetExtal, so the bad letter is met by the copy and not by
    // the setter.
    Raw(Cdb(source).kolm_External_Alarms)[8] = 'd';
    const Bytes before = ImageOf(destination);
    MarkLog();
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x2), oms_kolm_result_illegal_value);
    EXPECT_EQ(ImageOf(destination), before);
    EXPECT_FALSE(Raised()) << ErrorLog();
}

// Covers two cases in which a group is passed over while the copy still returns ok: the cabinet
// type rules out the GPS group, and a climate element of unsuitable length rules out the climate
// bytes. Neither may keep the other groups from running.
TEST_F(IdbCopyTest, GroupGatesOfCabinetTypeAndClimateElement)
{
    // A cabinet unit named generically: the cabinet type is that of the cabinet information.
    std::vector<Unit> units = kUnits;
    units.push_back({dbh_PassiveFunction, 5, FuncType(7), 0});
    CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_55_0, units);
    CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_55_0, units);
    for (CDBH_IDB_Obj* idb : {&source, &destination})
    {
        PutName(*idb, "CABINET");
        SetCabinet(*idb, 0, 22);
    }
    // Makes sure the cabinet information decides the type. The climate part below relies on a
    // cabinet of the older series.
    ASSERT_EQ(GetKolm_Family(source.GetCabinetType(0)), kfOlderSeries);
    Fill(Cdb(source).kolm_GPS_Data, 8);
    // A GPS copy is refused for a cabinet of type 5 on either side.
    SetCabinet(source, 0, 5);
    ASSERT_EQ(source.GetCabinetType(0), CabinetType(5));
    Bytes before = ImageOf(destination);
    // The result is ok although nothing is copied, so a caller cannot tell a skipped group from
    // the result.
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x4000), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(destination), before);
    // Back to the allowed type, or the GPS copy expected below would be skipped too.
    SetCabinet(source, 0, 22);
    // A source climate element longer than this IDB's: the warning, no climate bytes, the GPS group after it.
    CDBH_IDB_Element* climate = Cdb(source).kolm_ClimateControl_9_0;
    // Raises the length in the header by ten without adding data, so that the source's element
    // claims to be longer than the destination's.
    Raw(climate)[2] = BYTE(Raw(climate)[2] + 10);
    before = ImageOf(destination);
    m_boxes.clear();
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x800 | 0x4000), oms_kolm_result_ok);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Could not import climate control.\r\nThe new element is to small.");
    const Bytes after = ImageOf(destination);
    // The position of the GPS element, 8 bytes long with its header. Outside these bytes the image
    // must match the one saved before.
    const size_t gps = size_t(Raw(Cdb(destination).kolm_GPS_Data) - destination.GetImage());
    for (size_t i = 0; i < after.size(); ++i)
    {
        if (i < gps || i >= gps + 8)
        {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    // The GPS bytes match the source, so the climate warning did not end the copy.
    EXPECT_EQ(Bytes(after.begin() + long(gps), after.begin() + long(gps) + 8),
              Bytes(Raw(Cdb(source).kolm_GPS_Data), Raw(Cdb(source).kolm_GPS_Data) + 8));
}

// Units are paired by function type and instance. FuncType 152, instance 0, is main unit 2 in the
// source and main unit 3 in the destination, and its links must arrive at number 3.
TEST_F(IdbCopyTest, CpriLinksFollowTheUnitNotItsNumberAndAMissingUnitStopsWithoutARaise)
{
    CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_55_0);
    CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, FuncType(0), 0},
                                                                {dbh_MainFunction, 3, FuncType(152), 0}});
    Fill(Main(source, 2)->m_data.cpriLinkConfiguration, 28);
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x100000), oms_kolm_result_ok);
    const BYTE* mine = Raw(Main(destination, 3)->m_data.cpriLinkConfiguration);
    const BYTE* theirs = Raw(Main(source, 2)->m_data.cpriLinkConfiguration);
    EXPECT_EQ(Bytes(mine, mine + 28), Bytes(theirs, theirs + 28));

    // The source without the unit: the copy stops, nothing changes, the program goes on.
    m_idbs.erase(m_idbs.begin());
    // The source has just been dropped to make room, and its reference is no longer valid. The
    // former destination now serves as the source, so the unit numbers 1 and 3 are on the giving
    // side.
    CDBH_IDB_Obj& lacking = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, FuncType(0), 0}});
    MarkLog();
    // The seed 0x30 gives this IDB GPS bytes of its own, so that the GPS group has a difference to
    // copy.
    Fill(Cdb(destination).kolm_GPS_Data, 8, 0x30);
    const Bytes held = ImageOf(lacking);
    // Unlike an element missing from an older revision, a unit missing on one side fails the CPRI
    // group. The mask also names the GPS group, so the unchanged image shows that nothing of that
    // group is kept either.
    EXPECT_EQ(lacking.CopyIDB_Data(&destination, 0x4000 | 0x100000), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(lacking), held);
    EXPECT_FALSE(Raised()) << ErrorLog();
}

// Revision 40.0 has no cascading order to give while 44.0 expects one, so the copy fills it in:
// order 0 and zero entries, with the count taken from the node control.
TEST_F(IdbCopyTest, AnOlderSourceGivesANewerIdbAnEmptyCascadingOrder)
{
    CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_40_0);
    CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_44_0);
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x400000), oms_kolm_result_ok);
    // Read after the copy, because the same group writes the node control first and the count must
    // agree with the copied one.
    DWORD nodes = Raw(Cdb(destination).kolm_NodeControl_26_0)[DBH_NodeControl_26_0::Number_of_Entries.offset];
    Kolm_EC_CascadingOrder order;
    ASSERT_EQ(destination.GetKolm_EC_CascadingOrder_Data(order), oms_kolm_result_ok);
    EXPECT_EQ(order.nodeCascadingOrder, 0u);
    EXPECT_EQ(order.numberOfEntries, nodes);
    for (DWORD entry : order.entries)
        EXPECT_EQ(entry, 0u);

    // More secondary nodes (the node control is copied first) than the cascading order holds: refused
    // as bad data, nothing written.
    Raw(Cdb(source).kolm_NodeControl_26_0)[DBH_NodeControl_26_0::Number_of_Entries.offset] = 8;
    // Taken after the first, successful copy, so this is the state that the refused one must leave
    // in place.
    const Bytes before = ImageOf(destination);
    MarkLog();
    // The count of 8 reaches the destination with the node control before the cascading order is
    // refused, so the equal image also proves that this write is undone.
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x400000), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(destination), before);
    EXPECT_FALSE(Raised()) << ErrorLog();
}

} // namespace

namespace
{

// Climate data are copied for a name that the climate system allows and as far as both elements
// reach. The first copy fits. The second has a count that leads past the source's data and must
// copy nothing.
TEST_F(IdbCopyTest, ClimateControlOfAnAllowedNameWithinBothElementLengths)
{
    // The names a climate system allows come from data that no test fixture fills: one name here.
    static bool named = false;
    // The table is global and outlives the test, so the flag keeps a repeated run in the same
    // process from adding the name twice.
    if (!named)
        g_climateControlNameConvTableObj.AddElement(ElementType{36, "COOL", "", "", ""});
    named = true;
    std::vector<Unit> units = kUnits;
    units.push_back({dbh_PassiveFunction, 5, FuncType(7), 0});
    CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_55_0, units);
    CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_55_0, units);
    for (CDBH_IDB_Obj* idb : {&source, &destination})
    {
        PutName(*idb, "CABINET");
        SetCabinet(*idb, 0, 22);
        // Selects climate system 36, the number under which the name COOL was added to the table.
        SetCabinet(*idb, 2, 36);
    }
    BYTE* theirs = Raw(Cdb(source).kolm_ClimateControl_9_0);
    BYTE* mine = Raw(Cdb(destination).kolm_ClimateControl_9_0);
    // "COOL" with one parameter of 2 bytes, "HEAT" with none: 17 + 8 + 17 bytes from offset 4.
    const Bytes climates = {'C', 'O', 'O', 'L', ' ', ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ', ' ', ' ',
                            ' ', ' ', 1,   'E', 'B', 0x12, 0x34, 0x00, 0x02, 0x11, 0x22, 'H', 'E', 'A',
                            'T', ' ', ' ', ' ', ' ', ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ', ' ', 0};
    // Offsets in the element are 4 more than in the array. The name COOL fills bytes 4 to 19, its
    // parameter count is byte 20, the id bytes 21 to 24, the length bytes 25 and 26, and the value
    // bytes 27 and 28. HEAT and its zero count end at byte 45.
    memcpy(theirs + 4, climates.data(), climates.size());
    const Bytes before = ImageOf(destination);
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x800), oms_kolm_result_ok);
    // Bytes 4 to 45 are the 42 bytes of both climates.
    EXPECT_EQ(Bytes(mine + 4, mine + 46), Bytes(theirs + 4, theirs + 46));
    // Byte 46 is the first behind the data and must keep its old value, so the copy ends exactly
    // where the counts say.
    EXPECT_EQ(mine[46], before[size_t(mine - destination.GetImage()) + 46]);

    // Counts that claim more than the source's element holds: nothing is copied, nothing is overrun.
    theirs[20] = 5;
    theirs[27] = 0x33;
    MarkLog();
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x800), oms_kolm_result_ok);
    // Still the value from the first copy, not the 0x33 now in the source.
    EXPECT_EQ(mine[27], 0x11);
    EXPECT_TRUE(LogHas("Too little data in IDB"));
    EXPECT_FALSE(Raised()) << ErrorLog();
}

} // namespace

namespace
{

// The destination holds instance 1 alone, as main unit 4, while the source has instances 0 and 1
// as units 1 and 2. The pair 5 and 6 must arrive, chosen by type and instance.
TEST_F(IdbCopyTest, AntennaConfigurationsOnlyForUnitsThisIdbMarks)
{
    CDBH_IDB_Obj& source = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, FuncType(153), 0},
                                                           {dbh_MainFunction, 2, FuncType(153), 1}});
    CDBH_IDB_Obj& destination = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 4, FuncType(153), 1}});
    // The two instances get different values, so a copy from the wrong one would be seen. Instance
    // 0 has no counterpart in the destination and must be passed over without a raise.
    source.SetMF_RUS_AntennaConfiguration(FuncType(153), 0, MF_RUS_AntennaConfiguration{3, 4});
    source.SetMF_RUS_AntennaConfiguration(FuncType(153), 1, MF_RUS_AntennaConfiguration{5, 6});
    MarkLog();
    EXPECT_EQ(destination.CopyIDB_Data(&source, 0x4000000), oms_kolm_result_ok);
    EXPECT_FALSE(Raised()) << ErrorLog();
    MF_RUS_AntennaConfiguration copied;
    ASSERT_EQ(destination.GetMF_RUS_AntennaConfiguration(FuncType(153), 1, copied), oms_kolm_result_ok);
    EXPECT_EQ(copied.externalAntenna, 5u);
    EXPECT_EQ(copied.feederSupervision, 6u);
}

} // namespace

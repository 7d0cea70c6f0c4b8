// The alarm inlets, alarm ports and the two main-unit switches, byte by byte in the image, and the
// clearing of the primary node's alarms.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/unit_blocks.h"

#include "test_support/idb_builder.h"

#include <cstring>

namespace
{

using namespace idb_builder;

constexpr size_t kExtalEntry = 66;
constexpr size_t kARAE_Entry = 5;

class IdbAlarmsTest : public IdbTest
{
protected:
    static ExternalAlarm* Alarm(BYTE inlet, const char* text = "", DWORD id = 7, DWORD severity = 2,
                                DWORD type = 1)
    {
        ExternalAlarm* alarm = new ExternalAlarm();
        alarm->inletNo = inlet;
        alarm->alarmId = id;
        alarm->severity = severity;
        alarm->type = type;
        alarm->text = new CString(text);
        return alarm;
    }
    // The records a test hands over or gets back; deleted at the end, as a caller must.
    struct Owned
    {
        ExternalAlarmList alarms;
        ARAE_FaultList faults;
        ~Owned()
        {
            for (ExternalAlarm* a : alarms)
            {
                delete a->text;
                delete a;
            }
            for (ARAE_Fault* f : faults)
                delete f;
        }
    };
};

TEST_F(IdbAlarmsTest, SetExtalDistributesByInletAndRevision)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_30_0);
    Owned in;
    in.alarms.Add(Alarm(3, "DOOR"));
    in.alarms.Add(Alarm(20));
    in.alarms.Add(Alarm(100)); // the RE lists come with 35:0
    in.alarms.Add(Alarm(70));  // no list takes 64 to 95
    in.alarms.Add(nullptr);
    EXPECT_EQ(idb.DBH_SetExtal(in.alarms), oms_kolm_result_ok);
    in.alarms.RemoveAt(4);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);

    BYTE* base = Raw(Cdb(idb).kolm_External_Alarms);
    EXPECT_EQ(base[3], 1);
    const BYTE entry[] = {3, 1, 7, 2, 'D', 'O', 'O', 'R', ' '};
    EXPECT_EQ(memcmp(base + 4, entry, sizeof entry), 0);
    EXPECT_EQ(base[4 + 4 + 61], ' ') << "padded with blanks to 62";
    BYTE* list5 = Raw(Cdb(idb).kolm_External_Alarms_5_0);
    EXPECT_EQ(list5[3], 1);
    EXPECT_EQ(list5[4], 20);
    for (int i = 0; i < 62; ++i)
        ASSERT_EQ(list5[8 + i], 0) << "an empty text is zero bytes";
    EXPECT_EQ(Raw(Cdb(idb).kolm_External_Alarms_26_0)[3], 0);
    EXPECT_EQ(Raw(Cdb(idb).kolm_External_Alarms_30_0)[3], 0);

    Owned out;
    out.alarms.Add(Alarm(9)); // replaced, and deleted by the getter
    idb.GetExtal(out.alarms);
    ASSERT_EQ(out.alarms.GetSize(), 2);
    EXPECT_EQ(out.alarms[0]->inletNo, 3);
    EXPECT_EQ(out.alarms[0]->alarmId, 7u);
    EXPECT_EQ(out.alarms[0]->severity, 2u);
    EXPECT_EQ(out.alarms[0]->type, 1u);
    EXPECT_EQ(*out.alarms[0]->text, CString("DOOR") + CString(' ', 58)) << "the getter keeps the blanks";
    EXPECT_EQ(*out.alarms[1]->text, CString(""));
}

TEST_F(IdbAlarmsTest, TheREListsTakeTheirInletsFrom35_0)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_35_0);
    Owned in;
    in.alarms.Add(Alarm(120));
    in.alarms.Add(Alarm(50));
    in.alarms.Add(Alarm(191));
    ASSERT_EQ(idb.DBH_SetExtal(in.alarms), oms_kolm_result_ok);
    EXPECT_EQ(Raw(Cdb(idb).kolm_External_Alarms_30_0)[3], 1);
    EXPECT_EQ(Raw(Cdb(idb).kolm_External_Alarms_RE1)[4], 120);
    EXPECT_EQ(Raw(Cdb(idb).kolm_External_Alarms_RE3)[4], 191);
    Owned out;
    idb.GetExtal(out.alarms);
    ASSERT_EQ(out.alarms.GetSize(), 3);
    EXPECT_EQ(out.alarms[0]->inletNo, 50);
    EXPECT_EQ(out.alarms[1]->inletNo, 120);
    EXPECT_EQ(out.alarms[2]->inletNo, 191);
}

TEST_F(IdbAlarmsTest, ARefusedTextWritesNoEntryAtAll)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_30_0);
    Owned in;
    in.alarms.Add(Alarm(1, "GOOD"));
    in.alarms.Add(Alarm(2, "bad"));
    const Bytes before = ImageOf(idb);
    MarkLog();
    EXPECT_EQ(idb.DBH_SetExtal(in.alarms), oms_kolm_result_illegal_value);
    EXPECT_TRUE(LogHas("Not legal ascii format"));
    EXPECT_FALSE(LogHas("Require failed")) << "a refused text is the user's, not a broken contract";
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
}

TEST_F(IdbAlarmsTest, AnUpdateThatOverfillsAListIsRefusedBeforeItWrites)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_30_0);
    Owned in;
    for (int i = 0; i < 17; ++i)
        in.alarms.Add(Alarm(5));
    const Bytes before = ImageOf(idb);
    MarkLog();
    EXPECT_EQ(idb.DBH_SetExtal(in.alarms), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(ErrorLog().find("failed"), std::string::npos)
        << "the caller's input, refused by the result alone";
}

TEST_F(IdbAlarmsTest, ListCountsAreCheckedAgainstTheLimitAndTheElement)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_30_0);
    // The images carry sample entries: empty every list but the one under test.
    for (CDBH_IDB_Element* list : std::initializer_list<CDBH_IDB_Element*>{
             Cdb(idb).kolm_External_Alarms, Cdb(idb).kolm_External_Alarms_26_0,
             Cdb(idb).kolm_External_Alarms_30_0, Cdb(idb).kolm_ARAE_Supervision_4_0,
             Cdb(idb).kolm_ARAE_Supervision_5_0, Cdb(idb).kolm_ARAE_Supervision_30_0})
        Raw(list)[3] = 0;
    Owned out;
    Raw(Cdb(idb).kolm_External_Alarms_5_0)[3] = 65;
    MarkLog();
    idb.GetExtal(out.alarms);
    EXPECT_TRUE(LogHas("Check failed : noOfAlarms <= MAX_NO_OF_EXTAL / 3"));

    // 64 passes the limit but the element holds 16: the entries end with the element.
    BYTE* const list5 = Raw(Cdb(idb).kolm_External_Alarms_5_0);
    for (int e = 0; e < 16; ++e)
        list5[4 + kExtalEntry * e] = BYTE(16 + e);
    list5[3] = 64;
    idb.GetExtal(out.alarms);
    EXPECT_EQ(out.alarms.GetSize(), 16);
    Raw(Cdb(idb).kolm_ARAE_Supervision_26_0)[3] = 64;
    idb.GetARAE_Faults(out.faults);
    EXPECT_EQ(out.faults.GetSize(), 16);
}

TEST_F(IdbAlarmsTest, ARAEFaultsRoundTripWithTheirFiveBytes)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    Owned in;
    for (BYTE inlet : {BYTE(40), BYTE(2), BYTE(50), BYTE(17)})
    {
        ARAE_Fault* f = new ARAE_Fault();
        f->inletNo = inlet;
        f->type = 1;
        f->functionality = 3;
        f->faultClass = 4;
        f->antennaInstance = 5;
        in.faults.Add(f);
    }
    idb.SetARAE_Faults(in.faults);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    const BYTE entry[] = {1, 2, 1, 3, 4, 5};
    EXPECT_EQ(memcmp(Raw(Cdb(idb).kolm_ARAE_Supervision_4_0) + 3, entry, sizeof entry), 0);
    EXPECT_EQ(Raw(Cdb(idb).kolm_ARAE_Supervision_5_0)[4], 17);
    EXPECT_EQ(Raw(Cdb(idb).kolm_ARAE_Supervision_26_0)[4], 40);
    EXPECT_EQ(Cdb(idb).kolm_ARAE_Supervision_30_0, nullptr) << "inlet 50 is skipped before 30:0";
    Owned out;
    idb.GetARAE_Faults(out.faults);
    ASSERT_EQ(out.faults.GetSize(), 3);
    EXPECT_EQ(out.faults[0]->inletNo, 2);
    EXPECT_EQ(out.faults[2]->inletNo, 40);
    EXPECT_EQ(out.faults[2]->antennaInstance, 5u);
}

TEST_F(IdbAlarmsTest, GatesAtOldRevisionsTouchNoAbsentElement)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_3_0);
    Owned out;
    MarkLog();
    idb.GetARAE_Faults(out.faults);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_4_0"));
    AlarmPortConfiguration config;
    EXPECT_EQ(idb.GetAlarmPortConfiguration(config), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("GetStructRev() >= oms_kolm_struct_rev_26_0"));
    EXPECT_EQ(idb.SetMF_TechnicianPresent(1), oms_kolm_result_not_ok);
    EXPECT_EQ(idb.ClearPrimaryNodeAlarmsInIDB(), oms_kolm_result_not_ok);
    // The base list exists at every revision; the later ones are left alone.
    Owned in;
    in.alarms.Add(Alarm(20));
    in.alarms.Add(Alarm(4));
    EXPECT_EQ(idb.DBH_SetExtal(in.alarms), oms_kolm_result_ok);
    EXPECT_EQ(Raw(Cdb(idb).kolm_External_Alarms)[3], 1);
}

TEST_F(IdbAlarmsTest, AlarmPortsOfBothForms)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_35_0,
                             {{dbh_SubFunction, 1, ftSCU, 0, 'E'}, {dbh_SubFunction, 2, ftSCU, 1, 'P'}});
    AlarmPortConfiguration config;
    config.funcList.Add(FuncId{ftSCU, 0});
    config.funcList.Add(FuncId{ftSCU, 1});
    config.portInstanceList.Add(3);
    config.portInstanceList.Add(4);
    config.portIdList.Add(8);
    config.portIdList.Add(9);
    BYTE* ports35 = Raw(Cdb(idb).kolm_AlarmPortConfiguration_35_0);
    BYTE* ports26 = Raw(Cdb(idb).kolm_AlarmPortConfiguration_26_0);
    ports35[3] = 0;
    ports26[3] = 0;
    EXPECT_EQ(idb.SetAlarmPortConfiguration_35_0(config, false), oms_kolm_result_ok);
    EXPECT_EQ(ports35[3], 0) << "the count stays without the update flag";
    const BYTE entries[] = {142, 0, 3, 8, 142, 1, 4, 9};
    EXPECT_EQ(memcmp(ports35 + 4, entries, sizeof entries), 0);
    EXPECT_EQ(config.capabilityList.GetSize(), 2);
    EXPECT_EQ(idb.SetAlarmPortConfiguration_35_0(config, true), oms_kolm_result_ok);
    EXPECT_EQ(ports35[3], 2);

    AlarmPortConfiguration read;
    EXPECT_EQ(idb.GetAlarmPortConfiguration_35_0(read), oms_kolm_result_ok);
    ASSERT_EQ(read.funcList.GetSize(), 1) << "only the expected unit";
    EXPECT_EQ(read.funcList[0].instance, 0);
    EXPECT_EQ(read.portInstanceList[0], 3);
    EXPECT_EQ(read.capabilityList[0], 0xFFFF);

    EXPECT_EQ(idb.SetAlarmPortConfiguration(config), oms_kolm_result_ok);
    EXPECT_EQ(ports26[3], 0) << "the 26:0 form never writes the count";
    ports26[3] = 2;
    EXPECT_EQ(idb.GetAlarmPortConfiguration(read), oms_kolm_result_ok);
    EXPECT_EQ(read.funcList.GetSize(), 2) << "the 26:0 form keeps the prepared unit";

    // Short port lists or more units than the element holds: refused before a byte is written.
    const Bytes before = ImageOf(idb);
    config.portIdList.RemoveAt(1);
    EXPECT_EQ(idb.SetAlarmPortConfiguration(config), oms_kolm_result_not_ok);
    AlarmPortConfiguration many;
    for (int i = 0; i < 13; ++i)
    {
        many.funcList.Add(FuncId{ftSCU, 0});
        many.portInstanceList.Add(1);
        many.portIdList.Add(1);
    }
    EXPECT_EQ(idb.SetAlarmPortConfiguration_35_0(many, true), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);
}

TEST_F(IdbAlarmsTest, LocalRemoteButtonOfAMainUnitOnly)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_35_0,
                             {{dbh_MainFunction, 1, FuncType(2), 0}, {dbh_SubFunction, 1, FuncType(81), 0}});
    Raw(Cdb(idb).kolm_AlarmSuppressed)[3] = 1;
    const Bytes before = ImageOf(idb);
    EXPECT_EQ(idb.DBH_SetLocalRemoteButton(FuncType(81), 0, 1), oms_kolm_result_illegal_value);
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);

    EXPECT_EQ(idb.DBH_SetLocalRemoteButton(FuncType(2), 0, 0x101), oms_kolm_result_ok);
    auto* mfdb = static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, 1));
    EXPECT_EQ(Raw(mfdb->m_data.localRemoteButton)[3], 1) << "the low byte";
    EXPECT_EQ(Raw(Cdb(idb).kolm_AlarmSuppressed)[3], 0);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);

    MarkLog();
    EXPECT_EQ(idb.DBH_SetLocalRemoteButton(FuncType(2), 5, 0), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("(IsExpected( unit, instance)) || (IsPrepared( unit, instance))"));
}

TEST_F(IdbAlarmsTest, TechnicianPresentOfEveryExpectedMainUnit)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_35_0, {{dbh_MainFunction, 1, FuncType(2), 0},
                                                        {dbh_MainFunction, 2, FuncType(2), 1, 'P'},
                                                        {dbh_MainFunction, 3, FuncType(2), 2}});
    auto present = [&](int n) -> BYTE&
    {
        auto* mfdb = static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, n));
        return Raw(mfdb->m_data.technicianPresent)[3];
    };
    for (int n = 1; n <= 3; ++n)
        present(n) = 0;
    EXPECT_EQ(idb.SetMF_TechnicianPresent(1), oms_kolm_result_ok);
    EXPECT_EQ(present(1), 1);
    EXPECT_EQ(present(2), 0) << "a prepared unit keeps its mark";
    EXPECT_EQ(present(3), 1);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);

    // A unit marked expected whose DB carries another number fails the item-id check.
    auto* mfdb = static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, 3));
    Raw(mfdb->m_data.itemID)[1] = 9;
    MarkLog();
    EXPECT_EQ(idb.SetMF_TechnicianPresent(0), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("(BYTE) (*m_mfdb[i]->m_data.itemID->m_data)[1] == (i + 1)"));
}

class IdbPrimaryClearTest : public IdbAlarmsTest
{
};

TEST_F(IdbPrimaryClearTest, ZeroesExactlyTheEightListsAndDetachesTheSCUPorts)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_35_0);
    CDBH_CDB_Obj::Data& cdb = Cdb(idb);
    CDBH_IDB_Element* extal[] = {cdb.kolm_External_Alarms, cdb.kolm_External_Alarms_5_0,
                                 cdb.kolm_External_Alarms_26_0, cdb.kolm_External_Alarms_30_0};
    CDBH_IDB_Element* arae[] = {cdb.kolm_ARAE_Supervision_4_0, cdb.kolm_ARAE_Supervision_5_0,
                                cdb.kolm_ARAE_Supervision_26_0, cdb.kolm_ARAE_Supervision_30_0};
    for (CDBH_IDB_Element* e : extal)
    {
        Raw(e)[3] = 16;
        memset(Raw(e) + 4, 'A', 16 * kExtalEntry);
    }
    for (CDBH_IDB_Element* e : arae)
    {
        Raw(e)[3] = 16;
        memset(Raw(e) + 4, 7, 16 * kARAE_Entry);
    }
    BYTE* re1 = Raw(cdb.kolm_External_Alarms_RE1);
    re1[3] = 1;
    re1[4] = 100;
    BYTE* ports = Raw(cdb.kolm_AlarmPortConfiguration_26_0);
    const BYTE portEntries[] = {2, 142, 0, 3, 1, 12, 0, 3, 2};
    memcpy(ports + 3, portEntries, sizeof portEntries);

    Bytes expected = ImageOf(idb);
    const BYTE* image = idb.GetImage();
    auto zero = [&](CDBH_IDB_Element* e, size_t bytes)
    {
        const size_t at = size_t(Raw(e) - image);
        std::fill(expected.begin() + long(at) + 3, expected.begin() + long(at) + 4 + long(bytes), 0);
    };
    for (CDBH_IDB_Element* e : extal)
        zero(e, 16 * kExtalEntry);
    for (CDBH_IDB_Element* e : arae)
        zero(e, 16 * kARAE_Entry);
    expected[size_t(ports - image) + 6] = 0; // the SCU's port instance, not the other unit's

    EXPECT_EQ(idb.ClearPrimaryNodeAlarmsInIDB(), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(idb), expected);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    idb.SetIsChanged(false);
    EXPECT_EQ(idb.ClearPrimaryNodeAlarmsInIDB(), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(idb), expected);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
}

TEST_F(IdbPrimaryClearTest, RefusesBeforeItWrites)
{
    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_34_0);
    MarkLog();
    EXPECT_EQ(old.ClearPrimaryNodeAlarmsInIDB(), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_35_0"));

    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_35_0);
    Raw(Cdb(idb).kolm_External_Alarms)[3] = 1;
    Raw(Cdb(idb).kolm_ARAE_Supervision_26_0)[3] = 65;
    const Bytes before = ImageOf(idb);
    MarkLog();
    EXPECT_EQ(idb.ClearPrimaryNodeAlarmsInIDB(), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Check failed : noOfARAE_26_0 <= MAX_NO_OF_EXTAL / 3"));
    EXPECT_EQ(ImageOf(idb), before);

    idb.DBH_PrepareRead(false);
    MarkLog();
    EXPECT_EQ(idb.ClearPrimaryNodeAlarmsInIDB(), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : m_state.idb_State == idle"));
}

} // namespace

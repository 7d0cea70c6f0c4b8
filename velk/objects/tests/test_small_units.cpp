// The small active-unit classes on the real kolm: the identity and reset rule of all twenty, the FU's
// CDU power supervision, the IFB's fixed text, the PDU with its ECMs and its enabled rule, the SU's
// information block, item type and enabled rule.
#include "unit_station.h"

#include "velk/objects/object_lists.h"
#include "velk/objects/station/managed_objects.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/unit_class_table.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"

#include "kolm/dbh/elements/elements_units.h"
#include "test_support/golden.h"

#include <functional>
#include <memory>
#include <string>

namespace
{

using objects_test::UnitStationTest;

class SmallUnitsTest : public UnitStationTest
{
protected:
    static void Noop(CBaseObject*) {}

    // The own table of the class, emptied after the test.
    template <class T>
    void Register(UINT nameID, UINT footerID, UINT enabledMask, UINT expectedMask, int itemType)
    {
        T::AddOperFunc(nameID, footerID, &Noop, enabledMask, expectedMask, itemType, 0);
    }
    void TearDown() override
    {
        COperationTable::DeleteAllRegistered();
        UnitStationTest::TearDown();
    }
};

TEST_F(SmallUnitsTest, TheTwentyMembersIdentityAndResetRule)
{
    struct Member
    {
        const char* className;
        const char* typeName;
        int funcType;
        int kind;
        std::function<CRU_ActiveObj*(int)> make;
        COperationTable& (*table)();
        bool resetOnOlder; // on a cabinet of the older family
        bool resetOnNewer;
    };
    const auto make = [](auto tag)
    {
        return [](int n) -> CRU_ActiveObj* { return new decltype(tag)(n); };
    };
#define MEMBER(Class, type, ft, kind, older, newer)                                                          \
    Member{#Class, type, ft, kind, make(Class(0)), &Class::OperTable, older, newer}
    HoldStation(12, 34);
    const Member members[] = {
        MEMBER(CCU_Obj, "CU", 66, 17, false, false),
        MEMBER(CDU_Obj, "DU", 64, -1, false, false),
        MEMBER(CFU_Obj, "FU", 65, -1, false, false),
        MEMBER(CPSU_Obj, "PSU", 5, 6, false, true),
        MEMBER(CTXU_Obj, "TXU", 59, 20, false, false),
        MEMBER(CRXU_Obj, "RXU", 60, 19, false, false),
        MEMBER(CBFU_Obj, "BFU", 6, 7, false, true),
        MEMBER(CBDM_Obj, "BDM", 46, 27, false, false),
        MEMBER(CACCU_02_DU_Obj, "ACCU_02_DU", 97, -1, false, false),
        MEMBER(CCCU_01_Obj, "CCU_01", 82, -1, false, false),
        MEMBER(CCXU_Obj, "CXU", 79, -1, false, false),
        MEMBER(CFCU_Obj, "FCU", 80, -1, false, false),
        MEMBER(CTMA_CM_Obj, "TMA_CM", 99, 28, false, false),
        MEMBER(CCabinetSub_Obj, "CabinetSub", 102, -1, false, false),
        MEMBER(CIFB_Obj, "IFB", 5004, -1, false, false),
        MEMBER(CSCU_Obj, "SCU", 142, -1, true, true),
        MEMBER(CSAU_Obj, "SAU", 143, -1, true, true),
        MEMBER(CPDU_Obj, "PDU", 144, 30, true, true),
        MEMBER(CECM_Obj, "ECM", 161, 33, true, true),
        MEMBER(CSU_Obj, "SU", 162, 34, false, false),
    };
#undef MEMBER
    for (const int cabinetType : {12, 53})
    {
        HoldStation(cabinetType, 34);
        for (const Member& m : members)
        {
            const std::unique_ptr<CRU_ActiveObj> unit(m.make(1));
            CMapStringToString macro;
            unit->CBaseObject::GetMacroInfo(macro);
            CString name;
            macro.Lookup("Object Name", name);
            EXPECT_EQ(name, CString(m.typeName) + "-1") << m.className;
            EXPECT_EQ(int(unit->GetVelk_ObjectType()), m.kind) << m.className;
            EXPECT_EQ(unit->GetMonObjectKind(), -1) << m.className;
            EXPECT_EQ(m.table().Parent(), &CRU_ActiveObj::OperTable()) << m.className;
            EXPECT_STREQ(m.table().ClassName(), m.className);
            EXPECT_EQ(unit->ResetSupported(), cabinetType == 12 ? m.resetOnOlder : m.resetOnNewer)
                << m.className << " on " << cabinetType;
            // The object manager builds the FuncType into this class.
            if (const UnitClassBinding* row = FindUnitClassBinding(FuncType(m.funcType)))
                EXPECT_STREQ(row->className, m.className);
            else
                EXPECT_EQ(m.funcType, 161) << m.className; // the ECMs are made on their own
        }
    }
    ClearErrorStatus();
}

TEST_F(SmallUnitsTest, TheFuKeepsItsFlagUnlessTheStationTakesTheSetAndTurnsItOnAgain)
{
    std::vector<idb_builder::Unit> units = objects_test::StationUnits();
    units.push_back({dbh_MainFunction, 60, FuncType(0), 0});
    units.push_back(
        {KindOf(FuncType(65)), KindOf(FuncType(65)) == dbh_PassiveFunction ? 7 : 2, FuncType(65), 0});
    HoldStation(12, 34, oms_kolm_struct_rev_55_0, units);
    CFU_Obj fu(0);
    EXPECT_EQ(fu.IsCDU_PowerSupervisionOn(), 1);
    EXPECT_EQ(fu.SetCDU_PowerSupervision(0), srUndefined);
    EXPECT_NE(NewErrors().find("m_funcIdList.GetSize() > 0"), std::string::npos);
    ClearErrorStatus();
    fu.AddFuncId(FuncType(65), 0);
    // Without a link the station cannot take it.
    EXPECT_NE(fu.SetCDU_PowerSupervision(0), srOK);
    EXPECT_EQ(fu.IsCDU_PowerSupervisionOn(), 1);
    ClearErrorStatus();
    MSG message;
    PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);

    // A connected station that refuses it, then takes it (request 21).
    ConnectStationHoldingTheIdb();
    station.SetResult(21, 5);
    EXPECT_NE(fu.SetCDU_PowerSupervision(0), srOK);
    EXPECT_EQ(fu.IsCDU_PowerSupervisionOn(), 1);
    station.SetResult(21, 0);
    EXPECT_EQ(fu.SetCDU_PowerSupervision(0), srOK);
    ASSERT_FALSE(station.Requests().empty());
    EXPECT_EQ(station.Requests().back().at(0), 21);
    EXPECT_EQ(fu.IsCDU_PowerSupervisionOn(), 0);
    fu.ResetCDU_PowerSupervision();
    EXPECT_EQ(fu.IsCDU_PowerSupervisionOn(), 1);
}

TEST_F(SmallUnitsTest, TheIfbShowsItsFixedTextWhateverTheIdbHolds)
{
    HoldStation(43, 34);
    CIFB_Obj ifb(0);
    ifb.AddFuncId(FuncType(12), 0);
    CString text("before\r\n");
    ifb.GetInfo(text);
    EXPECT_GOLDEN(std::string(text.GetString()), "ifb_info.txt");
    ClearErrorStatus();
}

constexpr FuncType kPDU = FuncType(144);
constexpr FuncType kECM = FuncType(161);
constexpr FuncType kSU = FuncType(162);
constexpr FuncType kPSU = FuncType(5);
// The main unit of the station: the object manager's lookups ask its RU type, which a station
// without one refuses with a raise.
const idb_builder::Unit kMainUnit{dbh_MainFunction, 60, FuncType(0), 0};

class PduTest : public SmallUnitsTest
{
protected:
    // PDUs 0 and 1 (expected; RU type 95 unless told) and 2 (prepared, RU type 95); ECMs 37 and 31
    // expected, 40 prepared, as given.
    void HoldPdus(std::vector<std::pair<int, char>> ecms, BYTE ruType = 95)
    {
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back(kMainUnit);
        units.push_back({KindOf(kPDU), 1, kPDU, 0});
        units.push_back({KindOf(kPDU), 2, kPDU, 1});
        units.push_back({KindOf(kPDU), 3, kPDU, 2, 'P'});
        int number = 1;
        for (const auto& [instance, mark] : ecms)
            units.push_back({KindOf(kECM), 10 + number++, kECM, BYTE(instance), mark});
        HoldStation(53, 34, oms_kolm_struct_rev_55_0, units);
        for (int n = 0; n < 3; ++n)
            global_IDB->SetFD_Type8_0(kPDU, BYTE(n), "PDU", n == 2 ? 95 : ruType);
        manager->CreateFuncType<CPDU_Obj, 1>(kPDU, 0);
        manager->CreateFuncType<CECM_Obj, 1>(kECM, 0);
        for (const auto& [instance, mark] : ecms)
            manager->GetRU_Obj(kECM, instance)->AddFuncId(FuncType(12), 0);
        for (int n = 0; n < 3; ++n)
            manager->GetRU_Obj(kPDU, n)->AddFuncId(FuncType(12), 0);
        Register<CPDU_Obj>(46000, 46001, 255, 0, 0);
        Register<CPDU_Obj>(47036, 47037, 2, 2, 2);
    }
    CPDU_Obj& Pdu(int n) { return *dynamic_cast<CPDU_Obj*>(manager->GetRU_Obj(kPDU, n)); }
    // The index of the ECM entry, the last of the PDU's.
    static int DefineEcm(CPDU_Obj& pdu) { return pdu.GetNoOfOperations() - 1; }
};

TEST_F(PduTest, AnExpectedPduOfType95ShowsItsExpectedEcmsInListOrder)
{
    HoldPdus({{37, 'E'}, {31, 'E'}, {40, 'P'}, {33, 'E'}});
    std::string texts;
    for (int n = 0; n < 3; ++n)
    {
        CString text;
        Pdu(n).GetInfo(text);
        texts += "== PDU " + std::to_string(n) + "\r\n" + text.GetString() + "\r\n";
    }
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(texts, "pdu_info.txt");
}

TEST_F(PduTest, DefineEcmAndEfusesNeedsAnExpectedPduOfType95AndEcmsInTheIdb)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, char>> ecms;
        BYTE ruType;
        int pdu;
        int state;
        bool enabled;
    } const cases[] = {
        {"expected ECM", {{37, 'E'}}, 95, 1, 2, true},
        {"only a prepared ECM", {{40, 'P'}}, 95, 0, 2, true},
        {"no ECM", {}, 95, 0, 2, false},
        {"RU type 94", {{37, 'E'}}, 94, 1, 2, false},
        {"prepared PDU", {{37, 'E'}}, 95, 2, 2, false},
        {"state not in the enabled mask", {{37, 'E'}}, 95, 1, 1, false},
    };
    for (const Case& c : cases)
    {
        COperationTable::DeleteAllRegistered();
        manager->DeleteObjects();
        HoldPdus(c.ecms, c.ruType);
        SetState(c.state);
        CPDU_Obj& pdu = Pdu(c.pdu);
        EXPECT_EQ(pdu.IsOperationEnabled(DefineEcm(pdu)), c.enabled) << c.name;
        // The other entry keeps the family rule.
        EXPECT_EQ(pdu.IsOperationEnabled(DefineEcm(pdu) - 1), true) << c.name;
    }
    ClearErrorStatus();
}

class SuTest : public SmallUnitsTest
{
protected:
    // SUs 0 to 2 and PSUs 0 and 1 in the IDB and the object tree; the SU entries as given.
    struct Entry
    {
        int su;
        int services;
        std::vector<std::pair<int, int>> reservedBy;
        int count = -1; // the stored count, when not the list's
    };
    void HoldSus(const std::vector<Entry>& entries, OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back(kMainUnit);
        for (int n = 0; n < 3; ++n)
            units.push_back({dbh_SubFunction, 1 + n, kSU, BYTE(n)});
        for (int n = 0; n < 2; ++n)
            units.push_back({KindOf(kPSU), 4 + n, kPSU, BYTE(n)});
        HoldStation(53, 34, rev, units);
        manager->CreateFuncType<CSU_Obj, 1>(kSU, 0);
        CreateBoundFuncType(*manager, kPSU);
        for (int n = 0; n < 3; ++n)
            manager->GetRU_Obj(kSU, n)->AddFuncId(FuncType(12), 0);
        CDBH_IDB_Element* element = global_IDB->GetCDB()->m_data.kolm_SU_Attributes;
        if (element == nullptr)
            return;
        // Entries of 10 bytes of head and three address infos of 42, the first after the 3-byte header;
        // every entry not given is SU 99.
        constexpr DWORD kEntrySize = 10 + 3 * 42;
        for (DWORD k = 0; k < 30; ++k)
        {
            const DWORD at = 3 + kEntrySize * k;
            ASSERT_TRUE(element->Bound().SetValue(at + DBH_SU_Entry::SU_Instance.offset, 1, 99));
            ASSERT_TRUE(element->Bound().SetValue(at + DBH_SU_Entry::Number_of_Reserved_by.offset, 1, 0));
        }
        for (std::size_t k = 0; k < entries.size(); ++k)
        {
            const Entry& e = entries[k];
            const DWORD at = 3 + kEntrySize * DWORD(k + 4);
            ASSERT_TRUE(element->Bound().SetValue(at + DBH_SU_Entry::SU_Instance.offset, 1, e.su));
            ASSERT_TRUE(element->Bound().SetValue(at + DBH_SU_Entry::Provided_Service.offset, 1, e.services));
            ASSERT_TRUE(element->Bound().SetValue(at + DBH_SU_Entry::Number_of_Reserved_by.offset, 1,
                                                  e.count >= 0 ? e.count : int(e.reservedBy.size())));
            for (std::size_t r = 0; r < e.reservedBy.size(); ++r)
            {
                ASSERT_TRUE(element->Bound().SetValue(at + 3 + 2 * r, 1, e.reservedBy[r].first));
                ASSERT_TRUE(element->Bound().SetValue(at + 4 + 2 * r, 1, e.reservedBy[r].second));
            }
        }
    }
    std::string Info(int su)
    {
        CString text;
        manager->GetRU_Obj(kSU, su)->GetInfo(text);
        // From the SU block on.
        const int at = text.Find("\r\nSU information:");
        return at < 0 ? std::string(text.GetString()) : std::string(text.Mid(at).GetString());
    }
};

TEST_F(SuTest, TheSuBlockListsServicesAndReservingUnits)
{
    // SU 0: every service, reserved by PSU 1, a unit without object and PSU 0; SU 1: no service, nobody
    // reserves it; SU 2 has no entry. A stored count beyond the list is read as the list's.
    HoldSus({{0, 0x1F, {{5, 1}, {66, 3}, {5, 0}}, 200}, {1, 0, {}}});
    std::string texts;
    for (int n = 0; n < 3; ++n)
        texts += "== SU " + std::to_string(n) + "\r\n" + Info(n) + "\r\n";
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(texts, "su_info.txt");
}

TEST_F(SuTest, AFailedReadFindsNoSu)
{
    // Before 55:0 the IDB has no SU attributes.
    HoldSus({}, oms_kolm_struct_rev_50_0);
    EXPECT_EQ(Info(0), "\r\nSU information:\r\n No information is found for SU 0");
    EXPECT_EQ(Info(2), "\r\nSU information:\r\n No information is found for SU 2");
    ClearErrorStatus();
}

TEST_F(SuTest, ThePhysicalPositionIsHiddenAndTheAdministrativeStateNeedsBothMasks)
{
    HoldSus({});
    CRU_Obj::AddOperFunc(46296, 46295, &Noop, 255, 0, 0, 0);
    Register<CSU_Obj>(46100, 46101, 2, 4, 0); // family rule: on in state 2 (not in the expected mask)
    Register<CSU_Obj>(47039, 47040, 2, 4, 0); // state 2 is not in its expected mask
    Register<CSU_Obj>(47039, 47040, 2, 2, 0); // both masks hold state 2
    CRU_Obj& su = *manager->GetRU_Obj(kSU, 0);
    CPSU_Obj psu(0);
    const int n = su.GetNoOfOperations();
    int position = -1;
    for (int i = 0; i < n; ++i)
        if (su.GetOperationNameID(i) == 46296)
            position = i;
    ASSERT_GE(position, 0);
    EXPECT_EQ(su.GetItemType(position), 4);
    EXPECT_EQ(psu.GetItemType(position), 0);
    SetState(2);
    EXPECT_TRUE(su.IsOperationEnabled(n - 3));
    EXPECT_FALSE(su.IsOperationEnabled(n - 2));
    EXPECT_TRUE(su.IsOperationEnabled(n - 1));
    su.SetExpected(false);
    EXPECT_FALSE(su.IsOperationEnabled(n - 1));
    EXPECT_TRUE(su.IsOperationEnabled(n - 3));
    ClearErrorStatus();
}

} // namespace

namespace
{

// Every class of the unit and station objects with the class whose entries come before its own.
TEST_F(SmallUnitsTest, EachUnitClassShowsItsParentsEntriesAtTheirIndices)
{
    struct Row
    {
        COperationTable& (*table)();
        COperationTable& (*parent)();
    } const rows[] = {
        {&CRU_Obj::OperTable, &CBaseObject::OperTable},
        {&CRU_PassiveObj::OperTable, &CRU_Obj::OperTable},
        {&CRU_ActiveObj::OperTable, &CRU_Obj::OperTable},
        {&CRU_MainObj::OperTable, &CRU_ActiveObj::OperTable},
        {&CDXU_Obj::OperTable, &CRU_MainObj::OperTable},
        {&CDUG_Obj::OperTable, &CRU_MainObj::OperTable},
        {&CTRU_Obj::OperTable, &CRU_MainObj::OperTable},
        {&CRUS_Obj::OperTable, &CRU_MainObj::OperTable},
        {&CTCB_Obj::OperTable, &CRU_MainObj::OperTable},
        {&CREG_Obj::OperTable, &CRU_ActiveObj::OperTable},
        {&CECU_Obj::OperTable, &CRU_MainObj::OperTable},
        {&CCDU_Obj::OperTable, &CRU_ActiveObj::OperTable},
        {&CAntennaObj::OperTable, &CRU_PassiveObj::OperTable},
        {&CTX_AntennaObj::OperTable, &CAntennaObj::OperTable},
        {&CRU_LogicalObj::OperTable, &CRU_Obj::OperTable},
        {&CCabinetSub_Obj::OperTable, &CRU_ActiveObj::OperTable},
        {&CPDU_Obj::OperTable, &CRU_ActiveObj::OperTable},
        {&CECM_Obj::OperTable, &CRU_ActiveObj::OperTable},
        {&CSU_Obj::OperTable, &CRU_ActiveObj::OperTable},
        {&CFeederObj::OperTable, &CRU_PassiveObj::OperTable},
        {&CFAN_Obj::OperTable, &CRU_PassiveObj::OperTable},
        {&CKolm_Obj::OperTable, &CBaseObject::OperTable},
        {&CVelk_Obj::OperTable, &CBaseObject::OperTable},
        {&CAntennaSystemObj::OperTable, &CBaseObject::OperTable},
        {&CMisc_OperationsObj::OperTable, &CBaseObject::OperTable},
        {&CDXU_FlashCardObj::OperTable, &CBaseObject::OperTable},
        {&CExternalAlarmsObj::OperTable, &CBaseObject::OperTable},
        {&CPCM_Obj::OperTable, &CBaseObject::OperTable},
        {&CESB_Obj::OperTable, &CBaseObject::OperTable},
        {&CKolm_MicroObj::OperTable, &CBaseObject::OperTable},
        {&CExternalNodeObj::OperTable, &CBaseObject::OperTable},
        {&CMO_Obj::OperTable, &CBaseObject::OperTable},
        {&CSO_Obj::OperTable, &CMO_Obj::OperTable},
        {&CSOCF_Obj::OperTable, &CSO_Obj::OperTable},
        {&CSOTRXC_Obj::OperTable, &CSO_Obj::OperTable},
        {&CAO_Obj::OperTable, &CMO_Obj::OperTable},
        {&CAOTX_Obj::OperTable, &CAO_Obj::OperTable},
        {&CAORX_Obj::OperTable, &CAO_Obj::OperTable},
        {&CAOTS_Obj::OperTable, &CAO_Obj::OperTable},
        {&CAOTF_Obj::OperTable, &CAO_Obj::OperTable},
        {&CAOIS_Obj::OperTable, &CAO_Obj::OperTable},
        {&CAODP_Obj::OperTable, &CAO_Obj::OperTable},
        {&CAOCON_Obj::OperTable, &CAO_Obj::OperTable},
        {&CAOMCTR_Obj::OperTable, &CAO_Obj::OperTable},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.table().Parent(), &row.parent()) << row.table().ClassName();
    // Each class keeps a table of its own.
    for (size_t i = 0; i < std::size(rows); ++i)
        for (size_t j = i + 1; j < std::size(rows); ++j)
            EXPECT_NE(&rows[i].table(), &rows[j].table()) << rows[i].table().ClassName();

    // A DUG offers the main units' entries but none of the DXU's; a RUS and a TCB none of the TRU's.
    CRU_MainObj::AddOperFunc(46010, 46010, &Noop, 255, 0, 0, 0);
    CDXU_Obj::AddOperFunc(46011, 46011, &Noop, 255, 0, 0, 0);
    CTRU_Obj::AddOperFunc(46012, 46012, &Noop, 255, 0, 0, 0);
    const auto names = [](CBaseObject& object)
    {
        std::vector<UINT> ids;
        for (int i = 0; i < object.GetNoOfOperations(); ++i)
            ids.push_back(object.GetOperationNameID(i));
        return ids;
    };
    CDXU_Obj dxu;
    CDUG_Obj dug;
    CTRU_Obj tru(0);
    CRUS_Obj rus(0);
    CTCB_Obj tcb(0);
    EXPECT_EQ(names(dxu), (std::vector<UINT>{46010, 46011}));
    EXPECT_EQ(names(dug), std::vector<UINT>{46010});
    EXPECT_EQ(names(tru), (std::vector<UINT>{46010, 46012}));
    EXPECT_EQ(names(rus), std::vector<UINT>{46010});
    EXPECT_EQ(names(tcb), std::vector<UINT>{46010});
    EXPECT_FALSE(CDUG_Obj::FindPopupHeader(46011));
    EXPECT_TRUE(CDUG_Obj::FindPopupHeader(46010));
    EXPECT_FALSE(CRUS_Obj::FindPopupHeader(46012));
    COperationTable::DeleteAllRegistered();

    // An entry of each base shows on a PDU at the index it has on the base; the PDU's own come last.
    HoldStation(12, 34);
    CBaseObject::AddOperFunc(46001, 46001, &Noop, 255, 0, TRUE, 0, 0);
    CRU_Obj::AddOperFunc(46002, 46002, &Noop, 255, 0, 0, 0);
    CRU_ActiveObj::AddOperFunc(46003, 46003, &Noop, 255, 0, 0, 0);
    CPDU_Obj::AddOperFunc(46004, 46004, &Noop, 255, 0, 0, 0);
    CSU_Obj::AddOperFunc(46005, 46005, &Noop, 255, 0, 0, 0);
    CPDU_Obj pdu(0);
    CCableObj cable(FuncType(51), 0);
    CRU_PassiveObj::AddOperFunc(46006, 46006, &Noop, 255, 0, 0, 0);
    ASSERT_EQ(pdu.GetNoOfOperations(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pdu.GetOperationNameID(i), UINT(46001 + i));
    // A cable offers the passive units' entries as its own.
    ASSERT_EQ(cable.GetNoOfOperations(), 3);
    EXPECT_EQ(cable.GetOperationNameID(2), 46006u);
    ClearErrorStatus();
}

} // namespace

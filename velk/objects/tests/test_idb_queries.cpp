// The IDB object's queries over an IDB the builder makes at the revisions the rules branch on: the
// terminal states, the basic configurations by revision, the release label and the info texts, the
// source of the station object's TRX-to-MCTR allocation; and
// its rules on plain values: the radio configuration type, the RX map's ways, the RBB id and the
// texts of the configuration id.
#include "objects_fixture.h"

#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_session.h"
#include "platform/core/clock.h"

#include <filesystem>
#include <fstream>

namespace
{

using objects_test::ObjectsTest;

BasicConfigType IdOf(const char* name)
{
    return BasicConfigType(g_basicConfigTypeConvTableObj.TextToID(name));
}

class IdbQueriesTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        idb = manager->GetIDB_Obj();
    }
    void TearDown() override
    {
        CIDB_Obj::LoadReleaseMap((folder / "none.txt").c_str());
        ::SetCapabilities(Kolm_CapabilitieType(52), false);
        velk::InstallClock(nullptr);
        ObjectsTest::TearDown();
    }
    // A main unit at the revision, with room in every station-level record.
    void HoldAt(OMS_kolm_struct_rev_type rev) { Hold({{dbh_MainFunction, 1, FuncType(0), 0}}, false, rev); }
    static CDBH_IDB_Element* ConfigId() { return global_IDB->GetCDB()->m_data.kolm_Config_Id_3_0; }
    static void SetInitContRev(const char* text)
    {
        BYTE field[7] = {};
        std::memcpy(field, text, std::min<std::size_t>(std::strlen(text), sizeof field));
        ASSERT_NE(ConfigId(), nullptr);
        ASSERT_TRUE(ConfigId()->Bound().Write(DBH_ConfigId_3_0::Kolm_Init_Cont_Rev.offset, 7, field));
    }
    void Releases(const std::string& rows)
    {
        const std::filesystem::path path = folder / "releases.txt";
        std::ofstream(path, std::ios::binary) << rows;
        ASSERT_TRUE(CIDB_Obj::LoadReleaseMap(path.c_str()));
    }
    CObjectManager* manager = nullptr;
    CIDB_Obj* idb = nullptr;
};

TEST_F(IdbQueriesTest, StateQueriesAnswerNoIdbOutsideStates2_4And5)
{
    HoldAt(oms_kolm_struct_rev_55_0);
    for (int state = 0; state <= 5; ++state)
    {
        SCOPED_TRACE(state);
        SetState(state);
        const bool loaded = state == 2 || state == 4 || state == 5;
        EXPECT_EQ(idb->GetVelk_State(), state);
        EXPECT_EQ(idb->GetStructRev(), loaded ? StructRev(oms_kolm_struct_rev_55_0) : StructRev(201));
        if (state < 3)
        {
            EXPECT_EQ(idb->GetBasRev(), StructRev(201));
        }
        EXPECT_FALSE(idb->IsChanged());
        if (!loaded)
        {
            EXPECT_EQ(idb->GetCurrentCabinetType(0), ctUnknown);
            EXPECT_EQ(idb->GetPowerSystem(0), PowerSystemType(45));
            EXPECT_EQ(idb->GetClimateSystem(0), ClimateSystemType(36));
            EXPECT_EQ(idb->GetCurrentSCC_String(), "");
            EXPECT_EQ(idb->GetStructRev(CString("any.dbb")), StructRev(201));
        }
        // The named power system only for the terminal's own IDB.
        CString name;
        if (state != 2)
        {
            EXPECT_EQ(idb->GetPowerSystem(0, name), PowerSystemType(45));
        }
        CStringArray names;
        idb->GetCurrentBasicConfig(0, names);
        EXPECT_EQ(names.GetSize(), loaded ? 4 : 0);
        CMapStringToString macro;
        idb->GetMacroInfo(macro);
        CString value;
        EXPECT_TRUE(macro.Lookup("File Name", value));
        EXPECT_EQ(value, "none");
        EXPECT_EQ(macro.Lookup("Version", value), loaded);
        ClearErrorStatus();
    }
}

// The allocation comes from the IDB unless a connected station with CPRI radios (main unit type 4)
// offers its allocation monitor (capability 52); without an IDB nothing is loaded.
TEST_F(IdbQueriesTest, TheTrxMappingComesFromTheStationOnlyForCpriRadiosWithCapability52)
{
    velk::CVirtualClock clock;
    velk::InstallClock(&clock);
    struct Case
    {
        BYTE mainUnitType;
        int state;
        bool capability52;
        bool throughStation;
    };
    const Case cases[] = {
        {4, 5, true, true},  {4, 5, false, false}, {1, 5, true, false}, {4, 4, true, false},
        {4, 2, true, false}, {4, 3, true, false},  {4, 1, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << int(c.mainUnitType) << " state " << c.state
                                        << " capability " << c.capability52);
        HoldAt(oms_kolm_struct_rev_55_0);
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        Types::SetType(*global_IDB, dbh_MainFunction, 1, "DXU", c.mainUnitType);
        CKolm_Obj* const station = manager->GetKolmObj();
        ASSERT_NE(station, nullptr);
        // A report that differs from the IDB's allocation in every TRX entry.
        ASSERT_EQ(station->StoreMCTR_Configuration(
                      "TRX to MCTR Mapping: 5,5,5,5,5,5,5,5,5,5,5,5\n*0.1dBm: -,-,-,-,-,-,-,-,-,-,-,-\n"
                      "mwatt: -,-,-,-,-,-,-,-,-,-,-,-"),
                  srOK);
        Kolm_MCTR_Configuration fromIdb;
        ASSERT_EQ(CObjectManager::GetApp()->GetKolm_MCTR_Configuration(fromIdb), srOK);
        ASSERT_NE(fromIdb.value[38], 5u);
        ::SetCapabilities(Kolm_CapabilitieType(52), c.capability52);
        SetState(c.state);
        quil.quilState = dstConnected;
        quil.scriptMonitors = true;
        quil.offered[""] = {"O16"};
        quil.calls.clear();
        idb->LoadTrxMapping();
        Kolm_MCTR_Configuration stored;
        station->GetMCTR_Configuration(stored);
        const bool loaded = c.state == 2 || c.state == 4 || c.state == 5;
        // Through the station the monitor is started and, with no report before the wait's bound, the
        // stored allocation stays.
        EXPECT_EQ(quil.calls.empty(), !c.throughStation);
        EXPECT_EQ(stored.value[38], loaded && !c.throughStation ? fromIdb.value[38] : 5u);
        station->StopMonitor(station);
        EXPECT_EQ(NewErrors(), "");
    }
}

TEST_F(IdbQueriesTest, BasicConfigurationsByRevision)
{
    // 4 to 123: the first code of sectors 0, 1 and 2, whatever sector is asked.
    HoldAt(oms_kolm_struct_rev_4_6);
    const DBH_FieldRow* rows[] = {&DBH_ConfigId_3_0::Kolm_basic_conf_Sect_1,
                                  &DBH_ConfigId_3_0::Kolm_basic_conf_Sect_2,
                                  &DBH_ConfigId_3_0::Kolm_basic_conf_Sect_3};
    const BasicConfigType codes[] = {IdOf("A18_2.2"), IdOf("C+18_2.4/1"), bcNoBasicConfig};
    for (int s = 0; s < 3; ++s)
        ASSERT_TRUE(ConfigId()->Bound().SetValue(rows[s]->offset, rows[s]->width, DWORD(codes[s])));
    CStringArray names;
    idb->GetCurrentBasicConfig(5, names);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], "A18_2.2");
    EXPECT_EQ(names[1], "C+18_2.4/1");
    EXPECT_EQ(names[2], g_basicConfigTypeConvTableObj.ID_ToText(0, CT_PLAIN_LOOKUP));

    // 124 and on: the four codes of the sector; a sector of 6 raises and appends nothing.
    HoldAt(oms_kolm_struct_rev_15_0);
    names.RemoveAll();
    idb->GetCurrentBasicConfig(1, names);
    EXPECT_EQ(names.GetSize(), 4);
    NewErrors();
    names.RemoveAll();
    idb->GetCurrentBasicConfig(6, names);
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_NE(NewErrors().find("sector < g_maxNoOfAntennaSectors"), std::string::npos);
    ClearErrorStatus();

    // 3 and below: three pieces of the configuration's basic-configuration field.
    HoldAt(oms_kolm_struct_rev_2_1);
    names.RemoveAll();
    idb->GetCurrentBasicConfig(0, names);
    EXPECT_EQ(names.GetSize(), 3);
}

TEST_F(IdbQueriesTest, TheReleaseLabelMapsOnlyCodesBelow20)
{
    Releases("# comment\nR19\tVelk 9\nR20\tnever\nR07\t\nbroken line\n");
    struct Case
    {
        const char* initContRev;
        const char* label;
    };
    const Case cases[] = {
        {"R19A", "Velk 9"},
        {"R20A", "R20A"},                          // from 20 the text stands
        {"R05B", "R05B"},                          // no row: the text itself
        {"R07C", "Unknown. (IDB version = R07C)"}, // a row with an empty label
        {"RXYZ", "RXYZ"},                          // no number
    };
    HoldAt(oms_kolm_struct_rev_55_0);
    for (const Case& c : cases)
    {
        SetInitContRev(c.initContRev);
        EXPECT_EQ(idb->GetVelk_Rev(), c.label) << c.initContRev;
    }
    HoldAt(oms_kolm_struct_rev_2_1);
    EXPECT_EQ(idb->GetVelk_Rev(), "");
    // Without a readable file there are no rows.
    EXPECT_FALSE(CIDB_Obj::LoadReleaseMap((folder / "absent.txt").c_str()));
    EXPECT_EQ(CIDB_Obj::MapVelkVersion("R19A"), "R19A");
}

TEST_F(IdbQueriesTest, TheInfoNamesTheFileWithItsSavedMarkerButNotTheDatabasesOutput)
{
    HoldAt(oms_kolm_struct_rev_55_0);
    SetInitContRev("R30A");
    const CString output = (folder / "config.cfg").c_str();
    ASSERT_EQ(idb->Save(nullptr, output, true, false, true), srOK);
    CString info;
    idb->GetInfo(info);
    EXPECT_EQ(info, "IDB Filename: <none>\r\nCreated by Velk version: R30A\r\n");

    const CString own = (folder / "own.dbb").c_str();
    ASSERT_EQ(idb->Save(nullptr, own, true, false, true), srOK);
    CObjectManager::GetApp()->Set_IsChanged(false);
    info.Empty();
    idb->GetInfo(info);
    EXPECT_EQ(info, "IDB Filename: " + own + " (Saved)\r\nCreated by Velk version: R30A\r\n");
    CObjectManager::GetApp()->Set_IsChanged(true);
    CMapStringToString macro;
    idb->GetMacroInfo(macro);
    CString value;
    ASSERT_TRUE(macro.Lookup("File Name", value));
    EXPECT_EQ(value, own + "* (Not Saved)");
    ASSERT_TRUE(macro.Lookup("Version", value));
    EXPECT_EQ(value, "R30A");
    ASSERT_TRUE(macro.Lookup("Object Name", value));
}

TEST_F(IdbQueriesTest, RadioConfigurationRules)
{
    const BasicConfigType four8 = IdOf("C+18_2.4/1");      // 8-way combining of four TRX
    const BasicConfigType shared8 = IdOf("MA9dha_2.2/31"); // 8-way combining, RX antenna sharing, two TRX
    const BasicConfigType plain = IdOf("A18_2.2");
    const CBasicConfig_Info info;
    const CString text35 = g_cabinetTypeConvTableObj.ID_ToText(35, CT_PLAIN_LOOKUP);
    ASSERT_EQ(info.GetTX_Combining(four8, text35), TX_CombiningType(8));
    ASSERT_EQ(info.GetMaxNrTRX(four8), 4);
    ASSERT_EQ(info.GetTX_Combining(shared8, text35), TX_CombiningType(8));
    ASSERT_EQ(info.GetRX_AntSharing(shared8), rasYes);
    ASSERT_NE(info.GetTX_Combining(plain, text35), TX_CombiningType(8));

    struct Case
    {
        int cabinet, spl, cxu, u107, asu;
        BasicConfigType bc0, bc1;
        int type;
    };
    const Case cases[] = {
        {47, 2, 0, 0, 0, plain, plain, 12},  {47, 0, 0, 1, 0, plain, plain, 13},
        {47, 0, 0, 2, 0, plain, plain, 14},  {47, 0, 0, 0, 0, four8, four8, 0},
        {35, 0, 0, 0, 0, plain, plain, 0},   {35, 2, 0, 0, 0, four8, plain, 15},
        {35, 0, 0, 0, 0, plain, four8, 16},  {35, 0, 0, 1, 0, shared8, plain, 17},
        {20, 0, 0, 1, 2, shared8, plain, 1}, {20, 0, 0, 1, 2, plain, plain, 2},
        {20, 0, 0, 0, 2, shared8, plain, 3}, {20, 0, 0, 2, 2, plain, plain, 4},
        {20, 1, 0, 1, 0, plain, plain, 5},   {20, 0, 1, 1, 0, plain, plain, 6},
        {20, 0, 2, 0, 0, plain, plain, 7},   {20, 2, 1, 0, 0, four8, plain, 8},
        {20, 2, 2, 0, 0, plain, plain, 9},   {20, 3, 0, 0, 0, plain, plain, 11},
        {20, 0, 0, 0, 0, four8, four8, 10},  {20, 1, 0, 0, 0, plain, plain, 10},
    };
    for (const Case& c : cases)
    {
        CIDB_Obj::RadioConfigInputs in;
        in.cabinetType = c.cabinet;
        in.splitters = c.spl;
        in.cxu = c.cxu;
        in.u107 = c.u107;
        in.asu = c.asu;
        in.bc0 = c.bc0;
        in.bc1 = c.bc1;
        EXPECT_EQ(CIDB_Obj::RadioConfigRule(in), c.type)
            << c.cabinet << " spl " << c.spl << " cxu " << c.cxu << " 107 " << c.u107 << " asu " << c.asu;
    }
}

// The map is read as (number, letter, letter): a transceiver the map does not hold is never found
// inside the number of another.
TEST_F(IdbQueriesTest, RxMapWaysByTransceiver)
{
    struct Case
    {
        const char* map;
        int trx;
        DepWayID way;
        DepWayID expected;
    };
    const Case cases[] = {
        {"0AB1CD", 1, dwRXB, dwRXD},    {"0AB1CD", 1, dwRXA, dwRXC},    {"0AB1CD", 0, dwRXB, dwRXB},
        {"10CD11BA", 1, dwRXA, dwRXA},  {"10CD11BA", 0, dwRXB, dwRXB},  {"10CD11BA", 10, dwRXA, dwRXC},
        {"10CD11BA", 11, dwRXB, dwRXA}, {"10CD11BA", 11, dwRXA, dwRXB}, {"2-C", 2, dwRXA, dwRXA},
        {"2-C", 2, dwRXB, dwRXC},       {"0A", 0, dwRXA, dwRXA},        {"", 0, dwRXB, dwRXB},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CIDB_Obj::WayOfRxMap(c.map, c.trx, c.way), c.expected) << c.map << " trx " << c.trx;
}

TEST_F(IdbQueriesTest, RbbIdsAndConfigurationIdTexts)
{
    RBB_Id id;
    ASSERT_TRUE(id.Parse("RBB 12 3A"));
    EXPECT_EQ(id.first, 1);
    EXPECT_EQ(id.second, 2);
    EXPECT_EQ(id.third, 3);
    EXPECT_EQ(id.letter, 'A');
    EXPECT_EQ(id.Format(), "RBB 12 3A");
    for (const char* refused : {"RBB 12 3AB", "RBB 12 3", "RBB 1x 3A", "rbb 12 3A", "RBB 12 34", "RBB 12-3A"})
    {
        EXPECT_FALSE(id.Parse(refused)) << refused;
        EXPECT_EQ(id.Format(), "RBB 12 3A") << refused;
    }

    ConfigId_28_0_type configId;
    for (int s = 0; s < 3; ++s)
        for (int r = 0; r < 4; ++r)
            configId.sector[s].rbb[r].Format("s%dr%d", s, r);
    struct Case
    {
        int group, index;
        const char* text;
    };
    const Case cases[] = {{0, 0, "s0r0"}, {1, 3, "s1r3"}, {2, 2, "s2r2"}, {0, 4, ""}, {3, 0, "s2r1"},
                          {5, 3, "s2r3"}, {6, 0, "s2r0"}, {9, 3, "s2r3"}, {6, 4, ""}, {-1, 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CIDB_Obj::GetConfigIdText(configId, c.group, c.index), c.text) << c.group << "," << c.index;
}

// The builder's zeroed transmission records hold unknown values; which of them are checked follows
// the interface type and the revision.
TEST_F(IdbQueriesTest, PcmCheckByInterfaceAndRevision)
{
    const char* const spare = "Spare bits value. Only zeros and ones are valid.\r\n";
    const char* const sensAB =
        "Unknown value for Receiver Sensitivity A.\r\nUnknown value for Receiver Sensitivity B.\r\n";
    const char* const sensCD =
        "Unknown value for Receiver Sensitivity C.\r\nUnknown value for Receiver Sensitivity D.\r\n";
    const char* const lboAB = "Unknown value for LBO A.\r\nUnknown value for LBO B.\r\n";
    const char* const lboD = "Unknown value for LBO D.\r\n";
    const char* const fdl = "Unknown value for FDL Use.\r\n";
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        int type;
        std::string lines;
    };
    const Case cases[] = {
        {oms_kolm_struct_rev_2_1, 0, spare},
        {oms_kolm_struct_rev_3_0, 0, spare},
        {oms_kolm_struct_rev_6_0, 0, std::string(spare) + sensAB},
        {oms_kolm_struct_rev_10_0, 0, std::string(spare) + sensAB + sensCD},
        {oms_kolm_struct_rev_2_1, 1, lboAB},
        {oms_kolm_struct_rev_3_0, 1, std::string(lboAB) + fdl},
        {oms_kolm_struct_rev_6_0, 1, std::string(lboAB) + fdl},
        {oms_kolm_struct_rev_10_0, 1, std::string(lboAB) + lboD + fdl},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "revision " << int(c.rev) << " type " << c.type);
        HoldAt(c.rev);
        OMS_kolm_transmission_interf_conf_type configuration;
        global_IDB->GetTransmissionInterfConf(&configuration);
        configuration.interfaceType = BYTE(c.type);
        ASSERT_EQ(global_IDB->SetTransmissionInterfConf(&configuration), oms_kolm_result_ok);
        boxes.clear();
        WatchBoxes(1);
        EXPECT_FALSE(idb->CheckPCM_Parameters());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "The following PCM parameters are not correct:\r\n\r\n" + c.lines +
                                "\r\nThis must be corrected before the IDB is installed.\r\n");
    }

    // Four spare bits are too few, whatever they hold; five zeros and ones pass.
    HoldAt(oms_kolm_struct_rev_3_0);
    OMS_kolm_transmission_interf_conf_type configuration;
    global_IDB->GetTransmissionInterfConf(&configuration);
    std::memcpy(configuration.spareBits, "0101\0", 5);
    ASSERT_EQ(global_IDB->SetTransmissionInterfConf(&configuration), oms_kolm_result_ok);
    boxes.clear();
    WatchBoxes(1);
    EXPECT_FALSE(idb->CheckPCM_Parameters());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Spare bits must be five (5) digits.\r\n"), std::string::npos);
    EXPECT_EQ(boxes[0].find("Only zeros and ones"), std::string::npos);
    std::memcpy(configuration.spareBits, "01101", 5);
    ASSERT_EQ(global_IDB->SetTransmissionInterfConf(&configuration), oms_kolm_result_ok);
    boxes.clear();
    WatchBoxes(1);
    EXPECT_TRUE(idb->CheckPCM_Parameters());
    EXPECT_TRUE(boxes.empty());
}

// A setting is neutral when it is the value every main unit supports; without the PCM object every
// setting counts as neutral.
TEST_F(IdbQueriesTest, NeutralSettingsByKind)
{
    HoldAt(oms_kolm_struct_rev_10_0);
    for (int kind = 0; kind <= 4; ++kind)
        EXPECT_TRUE(idb->CheckTF_HoldoverMode(kind)) << kind;
    manager->CreateObjects();
    ASSERT_NE(manager->GetPCM_Obj(), nullptr);
    EXPECT_FALSE(idb->CheckTF_HoldoverMode(0));
    EXPECT_FALSE(idb->CheckTF_HoldoverMode(2));
    EXPECT_TRUE(idb->CheckTF_HoldoverMode(4));
    OMS_kolm_Receiver_Sensitivity_element_type sensitivity;
    sensitivity.aUse = 1;
    sensitivity.bUse = 1;
    ASSERT_EQ(Kolm_SetReceiver_Sensitivity_Element(&sensitivity, 1), oms_kolm_result_ok);
    PCM_C_D_Parameters cd;
    ASSERT_EQ(Kolm_GetPCM_C_D_Element(cd), oms_kolm_result_ok);
    cd.rxSensitivityC = cd.rxSensitivityD = 1;
    ASSERT_EQ(Kolm_SetPCM_C_D_Element(cd, 1), oms_kolm_result_ok);
    EXPECT_TRUE(idb->CheckTF_HoldoverMode(0));
    // From 74 on the lines C and D count too.
    cd.rxSensitivityD = 0;
    ASSERT_EQ(Kolm_SetPCM_C_D_Element(cd, 1), oms_kolm_result_ok);
    EXPECT_FALSE(idb->CheckTF_HoldoverMode(0));
}

// What an installed main unit cannot use, by its variant, the interface type and the revision; a
// setting is named only when its value is not neutral, the TF compensation on the older variants
// always from 44 on.
TEST(IdbMainUnitCapabilities, UnsupportedSettingsByVariantInterfaceAndRevision)
{
    constexpr int kAll = 0xF;
    struct Case
    {
        CIDB_Obj::MainUnitKind kind;
        int interfaceType;
        int rev;
        int notNeutral; // bit k: the setting of kind k
        const char* list;
    };
    const auto older = CIDB_Obj::kOlderMainUnit;
    const auto later = CIDB_Obj::kLaterMainUnit;
    const Case cases[] = {
        {older, 1, 2, kAll, ""},
        {older, 1, 3, kAll, "LBO"},
        {older, 1, 4, kAll, "FDL use\r\nLBO"},
        {older, 1, 4, 1 << 2, "LBO"},
        {older, 1, 44, 0, "TF Compensation"},
        {older, 1, 114, kAll, "FDL use\r\nLBO\r\nTF Compensation\r\nTF Holdover Mode"},
        {older, 0, 33, kAll, ""},
        {older, 0, 34, kAll, "Receiver Sensitivity"},
        {older, 0, 34, 1 << 1 | 1 << 2, ""},
        {older, 0, 44, kAll, "Receiver Sensitivity\r\nTF Compensation"},
        {older, 0, 113, kAll, "Receiver Sensitivity\r\nTF Compensation"},
        {older, 0, 114, 1 << 3, "TF Compensation\r\nTF Holdover Mode"},
        {older, 2, 114, kAll, "TF Compensation\r\nTF Holdover Mode"},
        {later, 1, 113, kAll, ""},
        {later, 0, 114, kAll, "TF Holdover Mode"},
        {later, 0, 114, 1 << 0, ""},
        {CIDB_Obj::kOtherMainUnit, 1, 200, kAll, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " interface " << c.interfaceType
                                        << " rev " << c.rev << " settings " << c.notNeutral);
        std::vector<int> asked;
        const auto neutral = [&](int setting)
        {
            asked.push_back(setting);
            return (c.notNeutral & (1 << setting)) == 0;
        };
        EXPECT_EQ(CIDB_Obj::UnsupportedSettings(c.kind, c.interfaceType, StructRev(c.rev), neutral), c.list);
        // A setting the revision or the variant leaves out is not read: older IDBs lack some.
        for (const int setting : asked)
            EXPECT_TRUE(c.kind != CIDB_Obj::kOtherMainUnit && (setting != 3 || c.rev >= 114) &&
                        (setting != 0 || (c.interfaceType == 0 && c.rev >= 34)) &&
                        (setting != 1 || (c.interfaceType == 1 && c.rev >= 4)))
                << "asked " << setting;
    }
}

// The battery fuse limits of one way: the window follows the battery's own flag, its edges inside;
// from 94 on a backup-time test must stop at least 0.3 V above the main disconnect voltage.
TEST(IdbBatteryLimits, WindowsByFlagAndTheStopTestMargin)
{
    struct Case
    {
        BYTE flag;
        float volts;
        int expected;
    };
    const Case windows[] = {{1, 26.2f, 0},  {1, 28.5f, 0},  {1, 26.19f, 10}, {1, 28.51f, 10},
                            {0, 26.7f, 0},  {0, 27.7f, 0},  {0, 26.69f, 10}, {0, 27.71f, 10},
                            {0, 26.2f, 10}, {0, 28.5f, 10}, {1, 0.0f, 10}};
    for (const Case& c : windows)
    {
        SCOPED_TRACE(testing::Message() << int(c.flag) << " " << c.volts);
        BatteryLimitValues values;
        values.flag = c.flag;
        values.systemVoltage = c.volts;
        CString message = "kept";
        EXPECT_EQ(CIDB_Obj::CheckBatteryLimits(values, StructRev(94), message), c.expected);
        EXPECT_EQ(message, c.expected == 0
                               ? "kept"
                               : "Could not activate all BFUs.\r\nSystem voltage is out of range.");
    }

    struct StopCase
    {
        int rev;
        BYTE enabled;
        int stop;
        int expected;
    };
    // Main disconnect at 21.0 V: the test must stop at 21 300 mV or above.
    const StopCase stops[] = {{94, 1, 21300, 0}, {94, 1, 21299, 10}, {93, 1, 21299, 0}, {94, 0, 21299, 0}};
    for (const StopCase& c : stops)
    {
        SCOPED_TRACE(testing::Message() << c.rev << " " << int(c.enabled) << " " << c.stop);
        BatteryLimitValues values;
        values.flag = 1;
        values.systemVoltage = 27.0f;
        values.mainDisconnect = 210;
        values.testEnabled = c.enabled;
        values.stopVoltage = c.stop;
        CString message;
        EXPECT_EQ(CIDB_Obj::CheckBatteryLimits(values, StructRev(c.rev), message), c.expected);
        if (c.expected != 0)
        {
            EXPECT_EQ(message,
                      "Could not activate all BFUs.\r\nStop test at system voltage must be at least 0.3 V "
                      "higher than\r\nMain disconnect voltage when Battery backup time test is enabled.");
        }
    }
}

// When a cabinet fails, its battery fuse ways are left out; the other cabinet's and every other way
// are still written.
TEST(IdbBatteryLimits, TheReducedListKeepsThePassedCabinetAndTheOtherWays)
{
    const auto record = [](int kind, int cabinet)
    {
        DepWayRecord r;
        r.way.wayIds.Add(WORD(kind));
        r.cabinet = cabinet;
        return r;
    };
    DepWayRecord records[] = {record(10, 0), record(11, 1), record(5, 1),
                              record(27, 0), record(28, 1), record(0x010A, 0)};
    DepWayRecords ways;
    for (DepWayRecord& r : records)
        ways.Add(&r);
    EXPECT_TRUE(records[5].IsBatteryWay()); // the low byte is the way id

    const auto reducedOf = [&](bool first, bool second)
    {
        const bool passed[2] = {first, second};
        CArray<DepWay*, DepWay*> reduced;
        CIDB_Obj::ReducedWays(ways, passed, reduced);
        std::vector<int> kept;
        for (INT_PTR i = 0; i < reduced.GetSize(); ++i)
            for (int r = 0; r < 6; ++r)
                if (reduced[i] == &records[r].way)
                    kept.push_back(r);
        return kept;
    };
    EXPECT_EQ(reducedOf(true, false), (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(reducedOf(false, true), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(reducedOf(false, false), (std::vector<int>{2}));
}

} // namespace

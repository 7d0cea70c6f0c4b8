// The station queries and settings that do more than pass one export's values on: the timeslot
// columns, the function lists by selector, the TMA type, the normalised enumerations, the position's
// side, the cascading order of an entry, the configuration mode, the radio-equipment numbering, the
// MCTR gate, the transmission bytes a member changes alone, the elements a member builds, and what a
// byte argument out of range does.
#include "member_table.h"

#include "common/common.h"

#include <cstring>

namespace facade_test
{
namespace
{

// The interface type byte of the IDB kolm holds, whatever it names.
void SetInterfaceType(BYTE type)
{
    OMS_kolm_transmission_interf_conf_type configuration = Transmission();
    configuration.interfaceType = type;
    EXPECT_EQ(Kolm_SetTransInterf(&configuration, 0), oms_kolm_result_ok);
}

class AppAlgorithmTest : public MemberTableTest
{
protected:
    // The last data written to the element at the station.
    idb_builder::Bytes Element(int id) const
    {
        const std::map<int, idb_builder::Bytes> elements = model.Elements();
        const auto it = elements.find(id);
        return it == elements.end() ? idb_builder::Bytes() : it->second;
    }

    // An IDB of the tests' units at another revision, opened locally.
    void OpenRevision(OMS_kolm_struct_rev_type revision)
    {
        idb_builder::ImageRequest request = Request(Idb::e1);
        request.rev = revision;
        CString path(File(idb_builder::Build(request).image, "revision.dbb").c_str());
        NewApp();
        ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
        current = Env::none;
    }
};

TEST_F(AppAlgorithmTest, TheTimeslotColumnsTakeTheStationsCountAndNeverMoreThanTheirThirtyTwo)
{
    const struct
    {
        int count; // the station's entries and timeslot 0: a column still holds 32
        ServiceResult result;
        int copied;
    } cases[] = {{5, srOK, 5}, {32, srOK, 32}, {40, srOK, 32}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        station_sim::StationData data = model.Data();
        data.timeslotsA.assign(static_cast<std::size_t>(c.count - 1), 3);
        data.timeslotsB.assign(static_cast<std::size_t>(c.count - 1), 4);
        model.SetData(data);
        Enter(Env::connected);
        struct
        {
            int usage[2 * kTimeslots];
            int after[4];
        } caller;
        std::fill(std::begin(caller.usage), std::end(caller.usage), 77);
        std::fill(std::begin(caller.after), std::end(caller.after), 77);
        EXPECT_EQ(app->CheckTimeslot(caller.usage), c.result);
        TakeQuit();
        for (int i = 0; i < kTimeslots; ++i)
        {
            // Timeslot 0 of both columns is reserved (7).
            const int a = i >= c.copied ? 77 : i == 0 ? 7 : 3;
            const int b = i >= c.copied ? 77 : i == 0 ? 7 : 4;
            EXPECT_EQ(caller.usage[i], a) << i;
            EXPECT_EQ(caller.usage[kTimeslots + i], b) << i;
        }
        EXPECT_EQ(std::vector<int>(std::begin(caller.after), std::end(caller.after)),
                  std::vector<int>(4, 77));
        current = Env::none;
    }
}

TEST_F(AppAlgorithmTest, TheFunctionListOfASelectorAndNoneAfterAFailedRead)
{
    Enter(Env::local);
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    Kolm_GetFuncs(kTrx, expected, prepared, none);
    ASSERT_EQ(prepared.GetSize(), 1);
    Kolm_GetFuncs(kDx, expected, prepared, none);
    ASSERT_EQ(expected.GetSize(), 1);
    const struct
    {
        FuncType funcType;
        int selector;
        std::string units;
    } cases[] = {{kDx, 3, ShowOut(expected)}, {kTrx, 2, "[{01000000,00}]"}, {kDx, 1, "[]"}, {kTrx, 3, "[]"}};
    for (const auto& c : cases)
    {
        CArray<FuncId, FuncId> units = Marked<CArray<FuncId, FuncId>>();
        EXPECT_EQ(app->GetFuncs(c.funcType, c.selector, units, none), srOK) << c.selector;
        EXPECT_EQ(ShowOut(units), c.units) << c.selector;
    }
    // Without an IDB: the caller's list is emptied all the same.
    Enter(Env::init);
    CArray<FuncId, FuncId> units = Marked<CArray<FuncId, FuncId>>();
    EXPECT_EQ(app->GetFuncs(kDx, 3, units, none), srError);
    EXPECT_EQ(units.GetSize(), 0);
    EXPECT_NE(NewErrors().find("Require failed"), std::string::npos);
}

TEST_F(AppAlgorithmTest, TheTmaTypeIsUnknownWithoutItsParameterAndForAValueTheTableLacks)
{
    // The units' first parameter becomes "RX0007", the TMA parameter set.
    idb_builder::Bytes image = Image(Idb::e1);
    const BYTE first[4] = {'R', 'X', 0x00, 0x01};
    int patched = 0;
    for (auto at = image.begin();
         (at = std::search(at, image.end(), std::begin(first), std::end(first))) != image.end();
         at += 4, ++patched)
        at[3] = 0x07;
    ASSERT_GT(patched, 0);
    CString path(File(image, "tma.dbb").c_str());
    ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
    const BYTE tma[4] = {'R', 'X', 0x00, 0x07};
    const struct
    {
        int value; // the first byte of the parameter; -1 for a unit without it
        int type;
        ServiceResult result;
    } cases[] = {{2, 2, srOK}, {4, 4, srOK}, {9, 5, srOK}, {-1, 5, srUndefined}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        FuncType unit = kPassive;
        if (c.value < 0)
            unit = kDx;
        else
        {
            CByteArray value;
            value.Add(static_cast<BYTE>(c.value));
            value.Add(0);
            ASSERT_EQ(Kolm_SetParameter(kPassive, 0, tma, value), oms_kolm_result_ok);
        }
        int type = 77;
        EXPECT_EQ(app->GetTMA_Type(unit, 0, type), c.result);
        EXPECT_EQ(type, c.type);
    }
}

TEST_F(AppAlgorithmTest, EnumerationsTheStationGivesAreNormalisedThroughTheirTables)
{
    Enter(Env::local);
    const struct
    {
        const char* name;
        std::function<void()> store; // the value the IDB then holds
        std::function<int(int&)> read;
        int normalised;
    } cases[] = {
        {"climate control mode 7", [] { Kolm_SetKolm_ClimateControlMode(7); },
         [this](int& v) { return static_cast<int>(app->GetKolm_ClimateControlMode(v)); }, 1},
        {"climate control mode 0", [] { Kolm_SetKolm_ClimateControlMode(0); },
         [this](int& v) { return static_cast<int>(app->GetKolm_ClimateControlMode(v)); }, 0},
        {"TF holdover mode 9", [] { Kolm_SetKolm_TF_HoldoverMode(9); },
         [this](int& v) { return static_cast<int>(app->GetKolm_TF_HoldoverMode(v)); }, 2},
        {"network topology 7", [] { Kolm_SetNetworkTopElement(7, 1); },
         [this](int& v) { return static_cast<int>(app->GetNetworkTopology(v)); }, 3},
        {"TF compensation source 8",
         [] {
             Kolm_SetTF_CompensationElement({12, 8}, 1);
         },
         [this](int& v)
         {
             int value = 0;
             return static_cast<int>(app->GetTF_Compensation(value, v));
         },
         3},
        {"interface type 3", [] { SetInterfaceType(3); },
         [this](int& v) { return static_cast<int>(app->GetTransmInterfType(v)); }, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.store();
        int value = 77;
        EXPECT_EQ(c.read(value), srOK);
        EXPECT_EQ(value, c.normalised);
    }
}

TEST_F(AppAlgorithmTest, TheSideIsTheRackLetterThroughItsTable)
{
    Enter(Env::local);
    for (const auto& [letter, side] : {std::pair<char, int>{'R', 1}, {'L', 0}, {'U', 9}, {'Q', 9}})
    {
        OMS_kolm_position_type at{2, letter, 3, 4};
        Kolm_SetPosition(kDx, 0, &at);
        Position position;
        app->GetPosition(kDx, 0, position);
        EXPECT_EQ(ShowOut(position), ShowOut(Position{2, side, 3, 4})) << letter;
    }
}

TEST_F(AppAlgorithmTest, TheCascadingOrderOfAnIndex)
{
    Enter(Env::local);
    Kolm_EC_CascadingOrder order;
    order.nodeCascadingOrder = 4;
    order.numberOfEntries = 2;
    order.entries.Add(8);
    order.entries.Add(9);
    ASSERT_EQ(Kolm_SetKolm_EC_CascadingOrder(order), oms_kolm_result_ok);
    for (const auto& [index, answer] : {std::pair{-1, 4}, {0, 8}, {1, 9}, {2, -1}, {-2, -1}})
        EXPECT_EQ(app->GetCascadingOrder(index), answer) << index;
    // Before "44:0" there is no such element.
    Enter(Env::old);
    EXPECT_EQ(app->GetCascadingOrder(-1), 0);
    EXPECT_EQ(app->GetCascadingOrder(0), -1);
}

TEST_F(AppAlgorithmTest, TheConfigurationModeOfProductionMode)
{
    const std::string base = "SOFTWARE\\Halvex AB\\Velk Windows";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, (base + "\\File").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    SetRegPath(base.c_str());
    const struct
    {
        int mode;
        int production; // -1: no such value
        int answer;
    } cases[] = {{1, 0, 1}, {1, -1, 1}, {1, 1, 2}, {1, 7, 2}, {0, 1, 0}, {2, 1, 0}};
    for (const auto& c : cases)
    {
        if (c.production < 0)
            DeleteRegValue("File", "Production Mode", 1);
        else
            SetRegValue("File", "Production Mode", static_cast<DWORD>(c.production), 1);
        EXPECT_EQ(app->GetConfMode(c.mode), c.answer) << c.mode << " " << c.production;
    }
}

TEST_F(AppAlgorithmTest, TheRadioEquipmentOfAnEntryIsCountedBeforeTheNewestRevisionAndStoredFromIt)
{
    auto config = std::make_unique<ConfigParams>();
    config->noOfAntennaSectors = 2;
    for (int s = 0; s < 2; ++s)
    {
        config->antennaSector[s].noOfAntennaSystems = 2;
        for (int a = 0; a < 2; ++a)
        {
            config->antennaSector[s].antennaSystem[a].maxNoOfRE = 3;
            for (int e = 0; e < 3; ++e)
                config->antennaSector[s].antennaSystem[a].re[e].instanceID = 0x100 + 10 * s + 3 * a + e;
        }
    }
    const struct
    {
        Env idb;
        int sector, antennaSystem, entry;
        int answer;
    } cases[] = {
        {Env::old, 1, 0, 2, 8},        {Env::old, 0, 0, 0, 0},       {Env::old, 2, 0, 0, 12},
        {Env::local, 1, 0, 2, 10 + 2}, {Env::local, 0, 1, 1, 3 + 1}, {Env::local, 2, 0, 0, 12},
    };
    for (const auto& c : cases)
    {
        Enter(c.idb);
        EXPECT_EQ(app->GetREInstance(config.get(), c.sector, c.antennaSystem, c.entry), c.answer)
            << c.sector << c.antennaSystem << c.entry;
    }
}

TEST_F(AppAlgorithmTest, TheMctrConfigurationOfAnIdbBeforeItsRevisionIsNoFailure)
{
    OpenRevision(oms_kolm_struct_rev_27_0);
    Kolm_MCTR_Configuration configuration = Marked<Kolm_MCTR_Configuration>();
    EXPECT_EQ(app->GetKolm_MCTR_Configuration(configuration), srOK);
    EXPECT_EQ(ShowOut(configuration), ShowOut(Marked<Kolm_MCTR_Configuration>()));
    EXPECT_EQ(NewErrors().find("failed"), std::string::npos);
}

TEST_F(AppAlgorithmTest, TheTeiOfTheMainControlUnitAloneChangesOneByte)
{
    Enter(Env::local);
    OMS_kolm_transmission_interf_conf_type configuration = Transmission();
    configuration.pcmA = 1;
    configuration.crc4 = 1;
    std::memcpy(configuration.spareBits, "11011", 5);
    configuration.networkTopology = 2;
    ASSERT_EQ(Kolm_SetTransInterf(&configuration, 0), oms_kolm_result_ok);

    // Another unit's TEI: refused before kolm is asked anything.
    NewErrors();
    EXPECT_EQ(app->SetTEI(kTrx, 9), srError);
    EXPECT_EQ(NewErrors().find("Kolm_"), std::string::npos);
    EXPECT_EQ(ShowOut(Transmission()), ShowOut(configuration));

    EXPECT_EQ(app->SetTEI(kDx, 0x109), srOK);
    configuration.tei = 0x09;
    EXPECT_EQ(ShowOut(Transmission()), ShowOut(configuration));
}

TEST_F(AppAlgorithmTest, TheG703SettingsChangeTheirBytesInAnyStateWithTheFlagAndNothingAfterAFailedRead)
{
    Enter(Env::connected);
    const OMS_kolm_transmission_interf_conf_type before = Transmission();
    const G703_Settings settings{{'1', '1', '0', '0', '1'}, 0x101};
    const BYTE e1 = 0;
    const int anyState = 1;
    EXPECT_EQ(app->SetTransmissionInterfG703(settings, e1, anyState), srOK);
    OMS_kolm_transmission_interf_conf_type expected = before;
    expected.crc4 = 1;
    std::memcpy(expected.spareBits, "11001", 5);
    EXPECT_EQ(ShowOut(Transmission()), ShowOut(expected));
    // Without the flag kolm takes it only in the state local.
    EXPECT_EQ(app->SetTransmissionInterfG703(settings, 0, 0), srError);
    TakeQuit();
    EXPECT_EQ(ShowOut(Transmission()), ShowOut(expected));

    // A read that failed writes nothing, and the caller hears of it.
    CApp::IntToBYTE(256);
    EXPECT_EQ(app->SetTransmissionInterfG703(settings, 0, anyState), srError);
    ClearErrorStatus();
    TakeQuit();
    EXPECT_EQ(ShowOut(Transmission()), ShowOut(expected));
}

TEST_F(AppAlgorithmTest, TheElementsAMemberBuildsReachTheStation)
{
    Enter(Env::connected);
    const struct
    {
        const char* name;
        std::function<ServiceResult()> set;
        int element;
        idb_builder::Bytes bytes;
    } cases[] = {
        {"sources (1, 2)",
         [this]
         {
             const int sources[2] = {1, 2};
             return app->SetSynchSource(sources, 0);
         },
         1,
         {1, 0}},
        {"sources (1, 1)",
         [this]
         {
             const int sources[2] = {1, 1};
             return app->SetSynchSource(sources, 0);
         },
         1,
         {1, 1}},
        {"receiver sensitivity (258, 1)",
         [this]
         {
             const int sensitivity[2] = {258, 1};
             return app->SetReceiver_Sensitivity(sensitivity, 0);
         },
         9,
         {2, 1}},
        {"TNOM 1, 16, 300",
         [this]
         {
             const TNOM_Information tnom{1, 16, 300};
             return app->SetTNOM_Info(tnom, 0);
         },
         6,
         {}},
        {"TF compensation -5 from the terminal",
         [this] { return app->SetTF_Compensation(-5, 0); },
         10,
         {'-', 0, 5, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set(), srOK);
        const idb_builder::Bytes sent = Element(c.element);
        if (!c.bytes.empty())
        {
            EXPECT_EQ(sent, c.bytes);
        }
    }
    // The TNOM element: use, timeslot, node id, then its checksum.
    const idb_builder::Bytes tnom = Element(6);
    ASSERT_EQ(tnom.size(), 8u);
    EXPECT_EQ(idb_builder::Bytes(tnom.begin(), tnom.begin() + 2), (idb_builder::Bytes{1, 16}));
    OMS_kolm_TNOM_element_type stored;
    Kolm_GetTNOM_Element(&stored);
    EXPECT_EQ(ShowOut(stored), ShowOut(OMS_kolm_TNOM_element_type{1, 16, 300}));
    // The compensation is the terminal's whatever source the IDB held before.
    OMS_kolm_TF_Compensation_element_type compensation;
    Kolm_GetTF_CompensationElement(compensation);
    EXPECT_EQ(ShowOut(compensation), ShowOut(OMS_kolm_TF_Compensation_element_type{-5, 1}));
}

TEST_F(AppAlgorithmTest, ALineBuildOutTheTableDoesNotNameIsRefusedBeforeAnythingIsSent)
{
    Enter(Env::connectedT1);
    const OMS_kolm_transmission_interf_conf_type before = Transmission();
    for (const auto& [a, b] : {std::pair{261, 3}, {3, 261}, {0, 3}, {9, 3}, {-1, 3}})
    {
        const std::size_t requests = model.Requests().size();
        const int lbo[2] = {a, b};
        EXPECT_EQ(app->SetLBO_T1(lbo), srIllegalValue) << a << " " << b;
        EXPECT_EQ(model.Requests().size(), requests);
    }
    EXPECT_EQ(ShowOut(Transmission()), ShowOut(before));
    const int lbo[2] = {25, 24};
    EXPECT_EQ(app->SetLBO_T1(lbo), srOK);
    EXPECT_EQ(Element(2), (idb_builder::Bytes{25, 24}));

    // On an E1 line kolm refuses the element without an error.
    Enter(Env::local);
    NewErrors();
    const int e1[2] = {3, 21};
    EXPECT_EQ(app->SetLBO_T1(e1), srError);
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_EQ(NewErrors().find("failed"), std::string::npos);
}

// Connected to a local IDB the shared cabinet would land nowhere: kolm answers the wrong state. (Without
// any IDB both exports refuse at their revision gate before that.)
TEST_F(AppAlgorithmTest, ASharedCabinetThatLandsNowhereIsTheWrongState)
{
    Kolm_EC_CascadingOrder order;
    order.nodeCascadingOrder = 2;
    Kolm_SharedCabinetParameters shared{CString("CAB-9")};
    const struct
    {
        Env env;
        ServiceResult order;
        ServiceResult shared;
    } cases[] = {
        {Env::connectedLocal, srOK, srWrongOperationalState},
        {Env::local, srOK, srOK},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.env));
        Enter(c.env);
        const std::size_t requests = model.Requests().size();
        EXPECT_EQ(app->SetKolm_EC_CascadingOrder(order), c.order);
        EXPECT_EQ(app->SetKolm_Shared_Cabinet_Parameters(shared), c.shared);
        EXPECT_EQ(model.Requests().size(), requests);
        EXPECT_EQ(Raised(NewErrors()), "");
    }
}

TEST_F(AppAlgorithmTest, AnArgumentOutOfByteRangeRaisesAndLeavesTheCallersValues)
{
    // The export gets 0 with the error standing, and stops at it: the caller's values stay as they were.
    Enter(Env::local);
    const struct
    {
        const char* name;
        std::function<ServiceResult()> call;
        const char* raised;
    } cases[] = {
        {"GetRU_Group",
         [this]
         {
             CString group = "caller";
             const ServiceResult r = app->GetRU_Group(kDx, 256, group);
             EXPECT_EQ(group, "caller");
             return r;
         },
         "Error raised : Can't convert integer to BYTE"},
        {"GetCableSet",
         [this]
         {
             BYTE set = 0x5A;
             const ServiceResult r = app->GetCableSet(kCable, 256, set);
             EXPECT_EQ(set, 0x5A);
             return r;
         },
         "Error raised : Can't convert unsigned integer to BYTE"},
        {"SetRU_Name",
         [this]
         {
             const ServiceResult r = app->SetRU_Name(kDx, -1, "XNAME");
             char name[kRuNameWidth + 1] = {};
             Kolm_GetRU_Name(kDx, 0, name, 255, "");
             EXPECT_STRNE(name, "XNAME       ");
             return r;
         },
         "Error raised : Can't convert integer to BYTE"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        NewErrors();
        EXPECT_EQ(c.call(), srError);
        ClearErrorStatus();
        TakeQuit();
        EXPECT_EQ(Count(NewErrors(), c.raised), 1);
    }
}

} // namespace
} // namespace facade_test

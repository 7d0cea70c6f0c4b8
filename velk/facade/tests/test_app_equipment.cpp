// Composite equipment through the facade on the real kolm: power and climate systems of cabinets on
// the cabinet models that renumber them, line settings, G.703 and DS1, antenna-system voltage and the
// enhanced transceivers.
#include "station_fixture.h"

#include "kolm/dbh/elements/elements_cabinet.h"

#include <functional>

namespace
{

using facade_test::StationAppTest;
using Bytes = idb_builder::Bytes;

struct EquipmentImages : IdbTest
{
    using IdbTest::SetType;
};

constexpr FuncType kCabinet = static_cast<FuncType>(7);

class EquipmentTest : public StationAppTest
{
protected:
    // The terminal in the state local with an IDB of the revision: a main unit, the cabinet sub-unit
    // named for the model, the cabinets of the instances given and four cabinet entries; from 26:0 on
    // the first cabinet of the climate profile.
    void OpenModel(OMS_kolm_struct_rev_type rev, const char* model, const std::vector<BYTE>& cabinets,
                   BYTE profile = 0)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = {{dbh_MainFunction, 1, ftDX, 0}, {dbh_SubFunction, 1, ftCABINET_SUB, 0}};
        for (std::size_t i = 0; i < cabinets.size(); ++i)
            request.units.push_back({dbh_PassiveFunction, int(i) + 1, kCabinet, cabinets[i]});
        CDBH_IDB_Obj held;
        ASSERT_EQ(facade_test::IdbImages::Load(held, idb_builder::Build(request).image), oms_kolm_result_ok);
        GiveRoom(held);
        held.GetCDB()->m_data.kolm_Config_Id_3_0->Bound().SetValue(
            DBH_ConfigId_3_0::Number_of_Entries.offset, DBH_ConfigId_3_0::Number_of_Entries.width, 4);
        EquipmentImages::SetType(held, dbh_SubFunction, 1, model);
        if (CDBH_IDB_Element* parameters = held.GetCDB()->m_data.kolm_CabinetParameters_26_0)
            parameters->Bound().SetValue(DBH_CabinetParameters::Number_of_Entries.offset + 1 +
                                             DBH_CabinetEntry::Climate_Profile.offset,
                                         1, profile);
        NewApp();
        CString path(File(facade_test::IdbImages::ImageOf(held), "equipment.dbb").c_str());
        ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
    }

    // Cabinet entry n: power system 10 + n, climate system as given.
    static void SetCabinets(BYTE climate)
    {
        for (BYTE n = 0; n < 4; ++n)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(n, &info);
            info.powerSystem = static_cast<BYTE>(10 + n);
            info.climateSystem = climate;
            Kolm_SetCabinetInfo_3_0(n, &info);
        }
    }
};

TEST_F(EquipmentTest, PowerSystemOfTheCabinetByItsPlaceOnTheRenumberingModels)
{
    struct Case
    {
        const char* model;
        std::vector<BYTE> cabinets;
        BYTE asked;
        int power;
    } const cases[] = {
        {"Kolm_Hami", {2, 3}, 3, 11}, // the second expected cabinet: entry 1
        {"Kolm_Hami", {2, 3}, 0, 10}, // no cabinet of that instance: the number itself
        {"Kolm_Hami", {1, 0}, 1, 10}, // the first match decides
        {"Kolm_Hami", {1, 0}, 0, 11}, {"Kolm_Heko", {1, 0}, 1, 10},
        {"Kolm_Bira", {1, 0}, 1, 11}, // no renumbering
        {"Kolm Kixa", {}, 2, 39},     // always "-48 VDC"
    };
    for (const Case& c : cases)
    {
        OpenModel(oms_kolm_struct_rev_55_0, c.model, c.cabinets);
        SetCabinets(0);
        EXPECT_EQ(app->GetPowerSystem(c.asked), c.power) << c.model << " " << int(c.asked);
    }
    // A value the table lacks is "Unknown"; so is a cabinet that cannot be read.
    OpenModel(oms_kolm_struct_rev_55_0, "Kolm_Bira", {});
    OMS_kolm_cabinet_info_3_0_type info;
    info.powerSystem = 200;
    Kolm_SetCabinetInfo_3_0(0, &info);
    EXPECT_EQ(app->GetPowerSystem(0), 45);
    NewApp();
    EXPECT_EQ(app->GetPowerSystem(0), 45);
    TakeQuit();
}

TEST_F(EquipmentTest, ClimateVariantByTheFirstCabinetsProfileFrom26)
{
    OpenModel(oms_kolm_struct_rev_55_0, "Kolm_Bira", {});
    SetCabinets(28);
    EXPECT_EQ(app->GetClimateSystem(0), 29);
    EXPECT_EQ(app->GetClimateSystem(1), 29);
    OpenModel(oms_kolm_struct_rev_55_0, "Kolm_Bira", {}, 1);
    SetCabinets(29);
    EXPECT_EQ(app->GetClimateSystem(0), 28);
    OpenModel(oms_kolm_struct_rev_20_0, "Kolm_Bira", {});
    SetCabinets(28);
    EXPECT_EQ(app->GetClimateSystem(0), 28);
    NewApp();
    EXPECT_EQ(app->GetClimateSystem(0), 36);
    TakeQuit();
}

TEST_F(EquipmentTest, DS1AndG703)
{
    OpenLocal(facade_test::Idb::e1);
    OMS_kolm_transmission_interf_conf_type configuration;
    Kolm_GetTransInterf(&configuration);
    configuration.crc4 = 1;
    std::copy_n("ABCDE", 5, configuration.spareBits);
    configuration.lboA = 7;
    configuration.lboB = 7;
    ASSERT_EQ(Kolm_SetTransInterf(&configuration, 0), oms_kolm_result_ok);
    G703_Settings settings;
    EXPECT_EQ(app->GetTransmissionInterfG703(&settings), srOK);
    EXPECT_EQ(std::string(settings.spareBits, 5), "ABCDE");
    EXPECT_EQ(settings.crc4, 1);

    EXPECT_EQ(app->SetTransmissionInterfDS1(), srOK);
    Kolm_GetTransInterf(&configuration);
    EXPECT_EQ(configuration.interfaceType, 1);
    EXPECT_EQ(configuration.lboA, 1);
    EXPECT_EQ(configuration.lboB, 1);

    // On T1 the G.703 settings stay the caller's.
    G703_Settings untouched;
    untouched.crc4 = 2;
    EXPECT_EQ(app->GetTransmissionInterfG703(&untouched), srOK);
    EXPECT_EQ(untouched.crc4, 2);
    EXPECT_EQ(untouched.spareBits[0], 0);

    // From an internal interface only the type changes.
    OpenLocal(facade_test::Idb::e1);
    Kolm_GetTransInterf(&configuration);
    configuration.interfaceType = 3;
    configuration.lboA = 7;
    configuration.lboB = 7;
    ASSERT_EQ(Kolm_SetTransInterf(&configuration, 0), oms_kolm_result_ok);
    Kolm_GetTransInterf(&configuration);
    EXPECT_EQ(app->SetTransmissionInterfDS1(), srOK);
    Kolm_GetTransInterf(&configuration);
    EXPECT_EQ(configuration.interfaceType, 1);
    EXPECT_NE(configuration.lboA, 1);
    EXPECT_NE(configuration.lboB, 1);
}

TEST_F(EquipmentTest, LineSettingsAsTableIds)
{
    OpenLocal(facade_test::Idb::t1);
    const int lbo[2] = {2, 21};
    ASSERT_EQ(app->SetLBO_T1(lbo), srOK);
    int read[2] = {};
    EXPECT_EQ(app->GetLBO_T1(read), srOK);
    EXPECT_EQ(read[0], 2);
    EXPECT_EQ(read[1], 21);
    const int sensitivity[2] = {2, 1};
    ASSERT_EQ(app->SetReceiver_Sensitivity(sensitivity, 0), srOK);
    EXPECT_EQ(app->GetReceiver_Sensitivity(read), srOK);
    EXPECT_EQ(read[0], 2);
    EXPECT_EQ(read[1], 1);

    NewApp();
    read[0] = 9;
    EXPECT_EQ(app->GetLBO_T1(read), srError);
    EXPECT_EQ(read[0], 9);
    TakeQuit();
}

TEST_F(EquipmentTest, OneAntennaSystemsVoltage)
{
    OpenLocal(facade_test::Idb::e1);
    Kolm_RUS_AntennaSysVoltageConfig configuration;
    configuration.noOfEntries = 3;
    for (int i = 0; i < 3; ++i)
        configuration.entries[i] = {151, i == 2 ? 0 : i, tvNoVoltage};
    ASSERT_EQ(app->SetAntennaSystemVoltageConfig(&configuration), srOK);
    EXPECT_EQ(app->SetRUS_AntennaSystemVoltageConfig(0, 2), srOK);
    Kolm_RUS_AntennaSysVoltageConfig read;
    ASSERT_EQ(Kolm_GetAntennaSystemVoltageConfig(&read), oms_kolm_result_ok);
    EXPECT_EQ(read.entries[0].voltage, 2);
    EXPECT_EQ(read.entries[1].voltage, tvNoVoltage);
    EXPECT_EQ(read.entries[2].voltage, 2);
}

TEST_F(EquipmentTest, EnhancedTransceiversFromCapabilityZero)
{
    struct Case
    {
        std::vector<station_sim::CabinetCapability> capabilities;
        ServiceResult result;
        int enabled;
    } const cases[] = {
        {{{3, {1}}, {0, {1}}}, srOK, 1},
        {{{0, {0}}}, srOK, 0},
        {{{0, {}}}, srUndefined, 0},
        {{}, srOK, 0},
    };
    for (const Case& c : cases)
    {
        station_sim::StationData data = model.Data();
        data.cabinetCapabilities = c.capabilities;
        model.SetData(data);
        Connect(facade_test::Idb::e1, facade_test::kConnected);
        int enabled = 7;
        EXPECT_EQ(app->IsEdTRUEnabled(enabled), c.result);
        EXPECT_EQ(enabled, c.enabled);
    }
}

} // namespace

// The climate accessors: the in-place rebuild of the climate element, the profile lookup by every
// parameter name, the environment values, the cabinet climate settings and the two one-byte settings.
#include "general/user_info.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_cabinet.h"

#include "test_support/idb_builder.h"

#include <cstring>
#include <vector>

namespace
{

using namespace idb_builder;

class IdbClimateTest : public IdbTest
{
protected:
    // An IDB whose climate element has extra room: its sample content (COOL with one parameter, HEAT
    // with none: 47 bytes) and then extra zero bytes inside its Element Length.
    CDBH_IDB_Obj& WithClimateRoom(WORD extra)
    {
        const Bytes image = IdbTest::WithClimateRoom(Idle(oms_kolm_struct_rev_46_0), extra);
        m_idbs.clear();
        return Loaded(image);
    }
    static std::vector<BYTE> At(const BYTE* p, size_t n) { return std::vector<BYTE>(p, p + n); }

    static Kolm_ClimateControlData Climate(const char* name, std::vector<std::vector<BYTE>> parameters)
    {
        Kolm_ClimateControlData data;
        strncpy(data.climateName, name, sizeof data.climateName - 1);
        data.noOfParameters = int(parameters.size());
        for (size_t j = 0; j < parameters.size(); ++j)
        {
            const BYTE id[4] = {'P', 'X', 0x00, BYTE(j + 1)};
            memcpy(data.parameterId[j], id, 4);
            data.parameterLength[j] = int(parameters[j].size());
            memcpy(data.parameterData[j], parameters[j].data(), parameters[j].size());
        }
        return data;
    }
    // The bytes a climate takes in the element.
    static std::vector<BYTE> ClimateBytes(const char* name, std::vector<std::vector<BYTE>> parameters)
    {
        std::vector<BYTE> bytes(16, ' ');
        memcpy(bytes.data(), name, strlen(name));
        bytes.push_back(BYTE(parameters.size()));
        for (size_t j = 0; j < parameters.size(); ++j)
        {
            const BYTE head[6] = {'P', 'X', 0x00, BYTE(j + 1), 0x00, BYTE(parameters[j].size())};
            bytes.insert(bytes.end(), head, head + 6);
            bytes.insert(bytes.end(), parameters[j].begin(), parameters[j].end());
        }
        return bytes;
    }
    CString Name(CDBH_IDB_Obj& idb, int index)
    {
        CString name = "stale";
        EXPECT_EQ(idb.GetClimateName(name, index), oms_kolm_result_ok) << index;
        return name;
    }
};

TEST_F(IdbClimateTest, ReplacingTheFirstClimateKeepsTheLast)
{
    CDBH_IDB_Obj& idb = WithClimateRoom(60);
    BYTE* e = Raw(Cdb(idb).kolm_ClimateControl_9_0);
    const std::vector<BYTE> heat = At(e + 4 + 26, 17);
    ASSERT_EQ(Name(idb, 0), CString("COOL"));
    ASSERT_EQ(Name(idb, 1), CString("HEAT"));

    const Kolm_ClimateControlData warm = Climate("WARM", {{1, 2}, {3}});
    ASSERT_EQ(idb.DBH_SetClimateControlValues(warm, 0), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    EXPECT_EQ(e[3], 2);
    std::vector<BYTE> expected = ClimateBytes("WARM", {{1, 2}, {3}});
    expected.insert(expected.end(), heat.begin(), heat.end());
    EXPECT_EQ(At(e + 4, expected.size()), expected);
    EXPECT_EQ(Name(idb, 0), CString("WARM"));
    EXPECT_EQ(Name(idb, 1), CString("HEAT"));
    EXPECT_EQ((e[1] << 8) | e[2], 44 + 60) << "the Element Length stays";
}

TEST_F(IdbClimateTest, ReplacingTheLastByAShorterOneLeavesTheOldTail)
{
    CDBH_IDB_Obj& idb = WithClimateRoom(60);
    BYTE* e = Raw(Cdb(idb).kolm_ClimateControl_9_0);
    ASSERT_EQ(idb.DBH_SetClimateControlValues(Climate("HEAT", {{9, 9, 9, 9}}), 1), oms_kolm_result_ok);
    const std::vector<BYTE> longer = At(e, 3 + 44 + 60);
    ASSERT_EQ(idb.DBH_SetClimateControlValues(Climate("HEAT", {}), 1), oms_kolm_result_ok);
    std::vector<BYTE> expected = longer;
    const std::vector<BYTE> shorter = ClimateBytes("HEAT", {});
    std::copy(shorter.begin(), shorter.end(), expected.begin() + 4 + 26);
    EXPECT_EQ(At(e, expected.size()), expected) << "the bytes behind the new content stay";
    EXPECT_EQ(e[4 + 26 + 16], 0);
    EXPECT_EQ(e[4 + 26 + 17 + 5], 4) << "the old parameter's length is still there";
}

TEST_F(IdbClimateTest, AClimateIsAddedAtTheIndexOfTheCount)
{
    CDBH_IDB_Obj& idb = WithClimateRoom(60);
    BYTE* e = Raw(Cdb(idb).kolm_ClimateControl_9_0);
    ASSERT_EQ(idb.DBH_SetClimateControlValues(Climate("DRY", {{7}}), 2), oms_kolm_result_ok);
    EXPECT_EQ(e[3], 3);
    const std::vector<BYTE> dry = ClimateBytes("DRY", {{7}});
    EXPECT_EQ(At(e + 47, dry.size()), dry);
    EXPECT_EQ(Name(idb, 2), CString("DRY"));
    CString name;
    EXPECT_EQ(idb.GetClimateName(name, 3), oms_kolm_result_not_applicable);
    EXPECT_EQ(name, CString(""));
}

TEST_F(IdbClimateTest, TooMuchClimateDataChangesNothing)
{
    CDBH_IDB_Obj& idb = WithClimateRoom(60);
    std::string shown;
    velk::SetMessageBoxPresenter(
        [&](const char* text, const char*, unsigned int, unsigned int)
        {
            shown = text;
            return 1;
        });
    std::vector<std::vector<BYTE>> big(15, std::vector<BYTE>(10, 0x55));
    const Bytes before = ImageOf(idb);
    EXPECT_EQ(idb.DBH_SetClimateControlValues(Climate("BIG", big), 0), oms_kolm_result_illegal_value);
    EXPECT_EQ(shown, "Too much climate control data !");
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);

    // The sample element has no room at all: the length field counts three bytes less than it holds.
    CDBH_IDB_Obj& tight = Idle(oms_kolm_struct_rev_46_0);
    shown.clear();
    EXPECT_EQ(tight.DBH_SetClimateControlValues(Climate("HEAT", {}), 1), oms_kolm_result_illegal_value);
    EXPECT_EQ(shown, "Too much climate control data !");

    // A record past its own slots is refused before anything is built.
    Kolm_ClimateControlData bad = Climate("X", {{1}});
    bad.parameterLength[0] = 11;
    EXPECT_EQ(idb.DBH_SetClimateControlValues(bad, 0), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);
}

TEST_F(IdbClimateTest, ClimateNamesAndOldRevisions)
{
    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_8_0);
    CString name = "x";
    MarkLog();
    EXPECT_EQ(old.GetClimateName(name, 0), oms_kolm_result_not_applicable);
    EXPECT_EQ(name, CString(""));
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(old.DBH_SetClimateControlValues(Climate("A", {}), 0), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_9_0"));

    // A damaged parameter length that leads past the element reads nothing past it.
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_46_0);
    BYTE* e = Raw(Cdb(idb).kolm_ClimateControl_9_0);
    e[4 + 17 + 4] = 0x7F;
    EXPECT_EQ(idb.GetClimateName(name, 1), oms_kolm_result_not_ok);
    EXPECT_EQ(Name(idb, 0), CString("COOL"));
}

TEST_F(IdbClimateTest, ProfileValueByEveryName)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    BYTE* profiles = Raw(Cdb(idb).kolm_CabinetParametersProfiles_26_0);
    BYTE* nodes = Raw(Cdb(idb).kolm_CabinetParameters_26_0);
    profiles[3] = 2;
    nodes[4] = 1;
    for (int k = 0; k < 50; ++k)
    {
        BYTE* value = profiles + 4 + 150 + 3 * k;
        value[0] = k % 2 == 0 ? '+' : '-';
        value[1] = 0x01;
        value[2] = BYTE(k);
    }
    // The names by which the IDB looks the values up, in the order of the values they name.
    const auto* element = dynamic_cast<const CDBH_Kolm_CabinetParametersProfiles_26_0_Obj*>(
        Cdb(idb).kolm_CabinetParametersProfiles_26_0);
    ASSERT_NE(element, nullptr);
    std::vector<const char*> names;
    for (const auto& name : element->m_parameterNames)
        names.push_back(name);
    for (int k = 0; k < 50; ++k)
    {
        const int first = int(std::find_if(names.begin(), names.end(),
                                           [&](const char* n) { return strcmp(n, names[k]) == 0; }) -
                              names.begin());
        LONG value = 0;
        ASSERT_EQ(idb.GetCabinetParameterInProfile(names[k], value), oms_kolm_result_ok) << names[k];
        EXPECT_EQ(value, (first % 2 == 0 ? 1 : -1) * (256 + first)) << names[k];
    }
    EXPECT_EQ(At(profiles + 172, 3), (std::vector<BYTE>{'+', 0x01, 6})) << "Hysteresis of profile 1";

    LONG value = 99;
    EXPECT_EQ(idb.GetCabinetParameterInProfile("hysteresis", value), oms_kolm_result_illegal_value);
    EXPECT_EQ(value, 99);
    nodes[4] = 2;
    EXPECT_EQ(idb.GetCabinetParameterInProfile("Hysteresis", value), oms_kolm_result_illegal_value);
    profiles[3] = 5; // a damaged count: still only the two profiles the element holds
    EXPECT_EQ(idb.GetCabinetParameterInProfile("Hysteresis", value), oms_kolm_result_illegal_value);
    profiles[3] = 0;
    nodes[4] = 0;
    EXPECT_EQ(idb.GetCabinetParameterInProfile("Hysteresis", value), oms_kolm_result_illegal_value);
}

TEST_F(IdbClimateTest, EnvironmentOfTheThreeCabinetTypes)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    BYTE* e = Raw(Cdb(idb).kolm_Environment);
    bool on = true;
    CabinetType other = CabinetType(12);
    const Bytes before = ImageOf(idb);
    EXPECT_EQ(idb.SetKolm_Environment(on, other), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(idb), before);

    CabinetType type = CabinetType(19);
    ASSERT_EQ(idb.SetKolm_Environment(on, type), oms_kolm_result_ok);
    EXPECT_EQ(At(e + 3, 25),
              (std::vector<BYTE>{1,    255,  1,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x22,
                                 0x01, 0x18, 0x00, 0x29, 0x00, 0x20, 0,    255,  0x00, 27,   0x00, 17}));
    bool off = false;
    type = CabinetType(39);
    ASSERT_EQ(idb.SetKolm_Environment(off, type), oms_kolm_result_ok);
    std::vector<BYTE> offBytes(25, 0xFF);
    offBytes[0] = 0;
    EXPECT_EQ(At(e + 3, 25), offBytes);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u) << "the environment is written without marking a change";
}

TEST_F(IdbClimateTest, CabinetClimateSettingsAndFans)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_30_0, {{dbh_PassiveFunction, 1, ftFAN, 0, 'P'},
                                                        {dbh_PassiveFunction, 2, ftFAN, 1, 'E'}});
    Raw(Cdb(idb).kolm_Config_Id_3_0)[3] = 3;
    BYTE* config15 = Raw(Cdb(idb).kolm_Config_Id_15_0);
    config15[3] = 3;
    BYTE* nodes = Raw(Cdb(idb).kolm_CabinetParameters_26_0);
    nodes[4] = 0;
    nodes[4 + 41 * 2] = 0;

    // A climate system other than 0 or 1 is not written to the configuration identity.
    const BYTE before15 = config15[6 + 4 * 2];
    idb.SetClimateKolmConfigId_15_0(2, 5);
    EXPECT_EQ(config15[6 + 4 * 2], before15);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    idb.SetClimateKolmConfigId_15_0(3, 1);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u) << "no cabinet 3";

    DBH_FuncIdList expected, prepared;
    expected.Add(FuncId{ftFAN, 0});
    prepared.Add(FuncId{ftFAN, 1});
    ASSERT_EQ(idb.SetClimateCabinetParameters_26_0(2, ClimateSystemType(1), 1, expected, prepared),
              oms_kolm_result_ok);
    EXPECT_EQ(config15[6 + 4 * 2], 1);
    EXPECT_EQ(nodes[4], 1) << "always node entry 0";
    EXPECT_EQ(nodes[4 + 41 * 2], 0);
    EXPECT_EQ(idb.IsExpected_RU(ftFAN, 0), 1u);
    EXPECT_EQ(idb.IsPrepared_RU(ftFAN, 1), 1u);
    OMS_kolm_cabinet_info_3_0_type info;
    idb.GetCabinetInfo_3_0(2, &info);
    EXPECT_EQ(info.climateSystem, 1);

    // Climate 2: the cabinet's climate system only.
    idb.SetIsChanged(false);
    ASSERT_EQ(idb.SetClimateCabinetParameters_26_0(2, ClimateSystemType(0), 2, prepared, expected),
              oms_kolm_result_ok);
    EXPECT_EQ(config15[6 + 4 * 2], 0);
    EXPECT_EQ(nodes[4], 1);
    EXPECT_EQ(idb.IsExpected_RU(ftFAN, 0), 1u) << "the fans are left alone";
}

TEST_F(IdbClimateTest, ModeAndRegulationSystem)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_46_0);
    ASSERT_EQ(idb.SetKolm_ClimateControlMode(2), oms_kolm_result_ok);
    ASSERT_EQ(idb.SetKolm_ClimateRegulationSystem(1), oms_kolm_result_ok);
    EXPECT_EQ(Raw(Cdb(idb).kolm_ClimateControlMode)[3], 2);
    EXPECT_EQ(Raw(Cdb(idb).kolm_ClimateRegulationSystem)[3], 1);
    BYTE mode = 0, regulation = 0;
    EXPECT_EQ(idb.GetKolm_ClimateControlMode(mode), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetKolm_ClimateRegulationSystem(regulation), oms_kolm_result_ok);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(regulation, 1);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);

    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_26_0);
    MarkLog();
    EXPECT_EQ(old.SetKolm_ClimateControlMode(1), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_30_0"));
    EXPECT_EQ(old.SetKolm_ClimateRegulationSystem(1), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : NULL != m_cdb->m_data.kolm_ClimateRegulationSystem"));
    EXPECT_EQ(old.GetKolm_ClimateRegulationSystem(regulation), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("GetStructRev() >= oms_kolm_struct_rev_46_0"));
    bool on = true;
    CabinetType type = CabinetType(11);
    m_idbs.clear(); // two images at a time
    CDBH_IDB_Obj& older = Idle(oms_kolm_struct_rev_15_0);
    MarkLog();
    EXPECT_EQ(older.SetKolm_Environment(on, type), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("GetStructRev() >= oms_kolm_struct_rev_21_0"));
}

} // namespace

// The cabinet model of a cabinet through the facade, against the real cabinet-type table, on IDBs in
// memory and in files; and the translation through the configuration object of the sub-type model.
#include "station_fixture.h"

#include "velk/facade/cabinet_config_if.h"

#include <cstring>
#include <functional>

namespace
{

using facade_test::StationAppTest;
using Bytes = idb_builder::Bytes;

struct ModelImages : IdbTest
{
    using IdbTest::SetType;
};

constexpr FuncType kCabinet = static_cast<FuncType>(7);

class CabinetModelTest : public StationAppTest
{
protected:
    // An IDB of the revision with a main unit of the unit type, cabinet 0 and the units given, edited
    // before it is saved.
    Bytes ModelImage(OMS_kolm_struct_rev_type rev, std::vector<idb_builder::Unit> units,
                     const std::function<void(CDBH_IDB_Obj&)>& edit)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = {{dbh_MainFunction, 1, ftDX, 0}};
        request.units.insert(request.units.end(), units.begin(), units.end());
        CDBH_IDB_Obj held;
        EXPECT_EQ(facade_test::IdbImages::Load(held, idb_builder::Build(request).image), oms_kolm_result_ok);
        if (rev >= oms_kolm_struct_rev_3_0)
            GiveRoom(held);
        edit(held);
        return facade_test::IdbImages::ImageOf(held);
    }

    // The image in its own file, opened as the IDB in memory; the file's path.
    CString OpenImage(const Bytes& image)
    {
        NewApp();
        CString path(File(image, "model" + std::to_string(++files) + ".dbb").c_str());
        EXPECT_EQ(app->OpenIDB(path, 0, false), srOK);
        return path;
    }

    // The model of cabinet 0 in memory, which the same IDB's file must give too.
    CabinetType ModelOf(const Bytes& image, const OMS_kolm_cabinet_info_3_0_type* info = nullptr)
    {
        CString path = OpenImage(image);
        if (info != nullptr)
        {
            OMS_kolm_cabinet_info_3_0_type copy = *info;
            Kolm_SetCabinetInfo_3_0(0, &copy);
            CString saved((folder / ("saved" + std::to_string(files) + ".dbb")).c_str());
            EXPECT_EQ(app->SaveIDB(saved, oms_kolm_bool_true), srOK);
            path = saved;
        }
        const CabinetType inMemory = app->GetCabinetType(0, CString());
        EXPECT_EQ(app->GetCabinetType(0, path), inMemory);
        return inMemory;
    }

    static void SetConfigName(CDBH_IDB_Obj& idb, const char* name, const char* cabinetConfig)
    {
        DBH_Extent& e = idb.GetCDB()->m_data.kolm_Config_Id->Bound();
        char padded[25] = {};
        std::strncpy(padded, name, DBH_ConfigId::Kolm_Config_Name.width);
        ASSERT_TRUE(e.Write(DBH_ConfigId::Kolm_Config_Name.offset, DBH_ConfigId::Kolm_Config_Name.width,
                            reinterpret_cast<const BYTE*>(padded)));
        std::memset(padded, 0, sizeof padded);
        std::strncpy(padded, cabinetConfig, DBH_ConfigId::Kolm_Cabinet_Conf.width);
        ASSERT_TRUE(e.Write(DBH_ConfigId::Kolm_Cabinet_Conf.offset, DBH_ConfigId::Kolm_Cabinet_Conf.width,
                            reinterpret_cast<const BYTE*>(padded)));
    }

    int files = 0;
};

TEST_F(CabinetModelTest, OldIDBsByTheFirstModelWordOfTheConfigurationName)
{
    struct Case
    {
        const char* name;
        CabinetType model;
    } const cases[] = {{"Feso Bira", ctBira}, {"x-Goba-1", static_cast<CabinetType>(5)}, {"Bemi", ctBemi}};
    for (const Case& c : cases)
    {
        const Bytes image = ModelImage(oms_kolm_struct_rev_2_1, {},
                                       [&](CDBH_IDB_Obj& idb) { SetConfigName(idb, c.name, "Bolu-Goba"); });
        EXPECT_EQ(ModelOf(image), c.model) << c.name;
    }

    // No model word: unknown, with the cabinet configuration in the trace, taken as text.
    EnableVelkTraces(1);
    const Bytes unknown = ModelImage(oms_kolm_struct_rev_2_1, {},
                                     [&](CDBH_IDB_Obj& idb) { SetConfigName(idb, "Other", "%s%n"); });
    NewErrors();
    EXPECT_EQ(ModelOf(unknown), ctUnknown);
    EXPECT_NE(NewErrors().find("Unknown Cabinet Type: '%s%n'"), std::string::npos);
    EnableVelkTraces(0);
}

TEST_F(CabinetModelTest, NewerIDBsByTheLogicalIdsOrTheCabinetInformation)
{
    const std::vector<idb_builder::Unit> subUnit = {{dbh_SubFunction, 1, ftCABINET_SUB, 0}};
    const std::vector<idb_builder::Unit> cabinet = {{dbh_PassiveFunction, 1, kCabinet, 0}};
    struct Case
    {
        const char* what;
        int kind;
        const char* name;
        BYTE mainUnitType;
        BYTE cabinetType;
        BYTE climate;
        CabinetType model;
    } const cases[] = {
        {"sub-unit, two types, unit type 0", dbh_SubFunction, "Kolm Jiru", 0, 0, 0, ctJiruRUG},
        {"sub-unit, two types, unit type 1", dbh_SubFunction, "Kolm Jiru", 1, 0, 0, ctJiruRUS},
        {"sub-unit, rebuilt name", dbh_SubFunction, "Kolm KixaXY", 0, 0, 0, ctKixaRUG},
        {"sub-unit, rebuilt name", dbh_SubFunction, "Kolm KixaXY", 1, 0, 0, ctKixaRUS},
        {"sub-unit, SUP", dbh_SubFunction, "SUP", 1, 0, 0, static_cast<CabinetType>(51)},
        {"cabinet by name", dbh_PassiveFunction, "Kolm_Bira", 1, 0, 0, ctBira},
        {"cabinet by the name cut to the unit-name field", dbh_PassiveFunction, "KOLM_GILUMCP", 1, 0, 0,
         static_cast<CabinetType>(26)},
        {"CABINET: the information", dbh_PassiveFunction, "CABINET", 1, ctBira, 0, ctBira},
        {"MBU: the information", dbh_PassiveFunction, "MBU", 1, 200, 0, ctUnknown},
        {"Gexo, own climate", dbh_PassiveFunction, "Kolm_Gexo", 1, 0, 15, ctFazo},
        {"Gexo", dbh_PassiveFunction, "Kolm_Gexo", 1, 0, 14, ctGexo},
        {"Jabo, own climate", dbh_PassiveFunction, "CABINET", 1, ctJabo, 15, ctHupe},
    };
    // Each model of two types, by the main unit's type.
    struct Pair
    {
        CabinetType candidate;
        CabinetType first;
        CabinetType second;
    } const pairs[] = {
        {ctJokaRUS, ctJokaRUS, ctJokaRUG}, {ctKevo, ctKevoRUS, ctKevoRUG},
        {ctJiruRUS, ctJiruRUS, ctJiruRUG}, {ctKixaRUS, ctKixaRUS, ctKixaRUG},
        {ctKaluRUS, ctKaluRUS, ctKaluRUG}, {ctJufeRUS, ctJufeRUS, ctJufeRUG},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const Pair& pair : pairs)
    {
        all.push_back(
            {"pair, unit type 1", dbh_PassiveFunction, "CABINET", 1, BYTE(pair.candidate), 0, pair.first});
        all.push_back(
            {"pair, unit type 0", dbh_PassiveFunction, "CABINET", 0, BYTE(pair.candidate), 0, pair.second});
    }
    for (const Case& c : all)
    {
        const Bytes image =
            ModelImage(oms_kolm_struct_rev_55_0, c.kind == dbh_SubFunction ? subUnit : cabinet,
                       [&](CDBH_IDB_Obj& idb)
                       {
                           ModelImages::SetType(idb, dbh_MainFunction, 1, "DXU", c.mainUnitType);
                           ModelImages::SetType(idb, c.kind, 1, c.name);
                       });
        OMS_kolm_cabinet_info_3_0_type info;
        info.cabinetType = c.cabinetType;
        info.climateSystem = c.climate;
        EXPECT_EQ(ModelOf(image, &info), c.model) << c.what << " " << int(c.mainUnitType);
    }

    // Neither a sub-unit nor the cabinet: unknown.
    const Bytes bare = ModelImage(oms_kolm_struct_rev_55_0, {}, [](CDBH_IDB_Obj&) {});
    EXPECT_EQ(ModelOf(bare), ctUnknown);
}

// The configuration object of the sub-type model, as the IDB objects make it.
class SubTypeConfigDouble : public ICabinetSubTypeConfig
{
public:
    CabinetType TranslateCabinetType(const CabinetType& type) override
    {
        if (type >= 20 && type <= 25)
            return static_cast<CabinetType>(20);
        if (type >= 26 && type <= 31)
            return static_cast<CabinetType>(26);
        return type;
    }
    CabinetType TranslateCabinetType(const CabinetType& type, const Position& position) override
    {
        asked = position;
        return (type == 20 || type == 26) && position.shelf < 6
                   ? static_cast<CabinetType>(type + position.shelf)
                   : type;
    }
    static ICabinetSubTypeConfig* Make(const CabinetType&) { return new SubTypeConfigDouble; }
    static inline Position asked;
};

TEST_F(CabinetModelTest, TranslationThroughTheConfigurationObject)
{
    NewApp();
    // Without the IDB objects' factory the type stays, and the check says why.
    NewErrors();
    EXPECT_EQ(app->TranslateCabinetType(static_cast<CabinetType>(23)), 23);
    EXPECT_NE(NewErrors().find("factory != NULL"), std::string::npos);

    const CabinetSubTypeConfigFactory before = SetCabinetSubTypeConfigFactory(SubTypeConfigDouble::Make);
    for (const auto& [type, general] : {std::pair{23, 20}, {31, 26}, {33, 33}})
        EXPECT_EQ(app->TranslateCabinetType(static_cast<CabinetType>(type)), general) << type;
    EXPECT_EQ(app->TranslateCabinetType(static_cast<CabinetType>(26), BYTE(3), BYTE(7)), 29);
    EXPECT_EQ(SubTypeConfigDouble::asked.cabinet, 0);
    EXPECT_EQ(SubTypeConfigDouble::asked.rackPosition, 6);
    EXPECT_EQ(SubTypeConfigDouble::asked.shelf, 3);
    EXPECT_EQ(SubTypeConfigDouble::asked.slot, 7);
    SetCabinetSubTypeConfigFactory(before);
}

} // namespace

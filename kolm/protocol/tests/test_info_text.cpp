// The readable description of an IDB file, for each layout of the IDB's revisions, against goldens.
#include "protocol_fixture.h"

#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/format_dbh.h"
#include "test_support/idb_builder.h"
#include "kolm/kolm.h"
#include "kolm/protocol/kolm_transfer.h"
#include "test_support/golden.h"

#include <cstdio>

namespace kolmtest
{
namespace
{

using idb_builder::Unit;

constexpr auto kCabinet = static_cast<FuncType>(7);
constexpr auto kCabinetSub = static_cast<FuncType>(102);
constexpr auto kRadioUnit = static_cast<FuncType>(151);

class InfoTextTest : public ProtocolTest
{
protected:
    bool StartsMessageLayer() const override { return false; }

    // The conversion tables are filled once a process, as the main program does at its start.
    static void SetUpTestSuite()
    {
        static bool filled = false;
        if (!filled)
            InitGeneral();
        filled = true;
    }

    CDBH_IDB_Obj& Idb(OMS_kolm_struct_rev_type rev, const std::vector<Unit>& units = {})
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = units;
        const idb_builder::Bytes image = idb_builder::Build(request).image;
        idb = std::make_unique<CDBH_IDB_Obj>();
        idb->DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
        for (size_t at = 0; at < image.size(); at += 60000)
            idb->SetPacket(static_cast<WORD>(std::min<size_t>(60000, image.size() - at)), image.data() + at,
                           false);
        EXPECT_EQ(idb->DBH_WriteIDBX_Done(), 0);
        return *idb;
    }

    void Name(int kind, int number, const char* name)
    {
        CDBH_UnitDB_Block* block = idb->GetUnitDB(kind, number);
        ASSERT_NE(block, nullptr);
        char padded[13];
        snprintf(padded, sizeof padded, "%-12s", name);
        ASSERT_TRUE(block->GetTypeElement()->Bound().Write(DBH_UnitType::RU_Name.offset, 12,
                                                           reinterpret_cast<const BYTE*>(padded)));
    }

    static void Text(DBH_Extent& e, const DBH_FieldRow& field, const char* text)
    {
        std::string padded(text);
        padded.resize(field.width, ' ');
        ASSERT_TRUE(e.Write(field.offset, field.width, reinterpret_cast<const BYTE*>(padded.data())));
    }

    // The IDB saved as a binary file and described after a "<" in the caller's text, which must stay.
    std::pair<OMS_kolm_result_type, std::string> Describe()
    {
        const std::string path = settingsDir + "/info.dbb";
        EXPECT_EQ(idb->Save(path.c_str(), nullptr, 1), 0);
        CString text("<");
        const OMS_kolm_result_type result = Kolm_GetIDB_Information(text, const_cast<char*>(path.c_str()));
        const std::string all = text.GetString();
        EXPECT_EQ(all.substr(0, 1), "<");
        return {result, all.substr(1)};
    }

    // A passive unit's parameter list of one entry.
    void Parameter(int number, const char* id, BYTE value)
    {
        auto* unit = static_cast<CDBH_PFDB_Obj*>(idb->GetUnitDB(dbh_PassiveFunction, number));
        ASSERT_NE(unit, nullptr);
        BYTE raw[4];
        ParameterIdStrToChar(id, raw);
        idb_builder::Bytes list = {1};
        list.insert(list.end(), raw, raw + 4);
        list.insert(list.end(), {0, 1, value});
        DBH_Extent& e = unit->m_data.passiveData->Bound();
        ASSERT_TRUE(e.Write(3, static_cast<DWORD>(list.size()), list.data()));
    }

    std::unique_ptr<CDBH_IDB_Obj> idb;
};

TEST_F(InfoTextTest, AFileThatCannotBeReadIsReportedAsNoIdb)
{
    const std::string path = settingsDir + "/missing.dbb";
    CDBH_IDB_Obj reader;
    const OMS_kolm_result_type expected = reader.Open(path.c_str(), Kolm_ProgressCallback(), false);
    ASSERT_NE(expected, 0);
    CString text("<");
    EXPECT_EQ(Kolm_GetIDB_Information(text, const_cast<char*>(path.c_str())), expected);
    EXPECT_STREQ(text.GetString(), "<\r\nNo IDB Present !");
}

TEST_F(InfoTextTest, OldIdbsShowTheirConfigurationIdentity)
{
    Idb(oms_kolm_struct_rev_2_1);
    DBH_Extent& id = idb->GetCDB()->m_data.kolm_Config_Id->Bound();
    Text(id, DBH_ConfigId::Kolm_Config_Name, "SITE NORTH");
    Text(id, DBH_ConfigId::Kolm_Init_Cont_Rev, "R7A");
    Text(id, DBH_ConfigId::Kolm_SCC, "SCC00001");
    Text(id, DBH_ConfigId::Kolm_Cabinet_Conf, "CAB-2");
    // 20 characters: a first piece of 12, a second of 8, no third.
    std::string basic = "A9d_4.4     A9d_2.2";
    basic.resize(36, '\0');
    basic[19] = ' ';
    ASSERT_TRUE(id.Write(DBH_ConfigId::Kolm_Basic_Conf_Sect_A_or_Omni.offset, 36,
                         reinterpret_cast<const BYTE*>(basic.data())));
    const auto [result, text] = Describe();
    EXPECT_EQ(result, 0);
    EXPECT_GOLDEN(text, "info_text_2_1.ok");
}

// One cabinet, three sectors (the second with a basic configuration of no antennas) and the antenna of
// antenna system 'A'; from 3:0 on each layout differs by revision.
TEST_F(InfoTextTest, TheLayoutFollowsTheRevision)
{
    constexpr auto kAntenna = static_cast<FuncType>(47);
    const WORD kFourAntennas = 1, kNoAntennas = 6000, kTwoAntennas = 2;
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        const char* golden;
        std::vector<std::string> acceptedRadios;
        OMS_kolm_result_type result;
    } cases[] = {
        // Cabinets only as units of kind 7; the antenna line shows its logical identity.
        {oms_kolm_struct_rev_3_0, "info_text_3_0.ok", {}, oms_kolm_result_ok},
        // Only antenna system 0 of sectors 0 to 2; the antenna line shows the active-antenna kind.
        {oms_kolm_struct_rev_14_9, "info_text_14_9.ok", {}, oms_kolm_result_ok},
        // A "SUP" cabinet sub-unit is shown as its model; the radio unit's name is refused.
        {oms_kolm_struct_rev_55_0, "info_text_55_0.ok", {"RUS01"}, oms_kolm_result_illegal_value},
        // With no name listed the names are not checked; the text is the same.
        {oms_kolm_struct_rev_55_0, "info_text_55_0.ok", {}, oms_kolm_result_ok},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.golden);
        kolm::SetAcceptedRadioUnitNames(c.acceptedRadios);
        const bool newLayout = c.rev >= oms_kolm_struct_rev_15_0;
        std::vector<Unit> units = {{dbh_PassiveFunction, 1, kCabinet, 0},
                                   {dbh_PassiveFunction, 2, kAntenna, 0}};
        if (newLayout)
        {
            units.push_back({dbh_SubFunction, 1, kCabinetSub, 0});
            units.push_back({dbh_MainFunction, 1, kRadioUnit, 0});
        }
        Idb(c.rev, units);
        Name(dbh_PassiveFunction, 1, "CABINET");
        Name(dbh_PassiveFunction, 2, "ANTENNA");
        Parameter(2, "RX0001", 'A');
        // An older-series cabinet (climate system), and from 26:0 a newer-series one (climate profile).
        ASSERT_TRUE(idb->GetCDB()->m_data.kolm_Config_Id_3_0->Bound().SetValue(
            DBH_ConfigId_3_0::Number_of_Entries.offset, 1, 1));
        OMS_kolm_cabinet_info_3_0_type cabinet{newLayout ? BYTE(51) : BYTE(47), 0, 1, 1};
        idb->SetCabinetInfo_3_0(0, &cabinet);
        if (newLayout)
        {
            Name(dbh_SubFunction, 1, "SUP");
            Name(dbh_MainFunction, 1, "XRU 9");
            char positions[13];
            snprintf(positions, sizeof positions, "%-12s", "012");
            ASSERT_TRUE(idb->GetCDB()->m_data.kolm_Config_Id->Bound().Write(
                DBH_ConfigId::Kolm_Basic_Conf_Sect_A_or_Omni.offset, 12,
                reinterpret_cast<const BYTE*>(positions)));
            DBH_Extent& e = idb->GetCDB()->m_data.kolm_Config_Id_15_0->Bound();
            const WORD ids[3] = {kFourAntennas, kNoAntennas, kTwoAntennas};
            for (int s = 0; s < 3; ++s)
                ASSERT_TRUE(e.SetValue(46 + 9 * s, 2, ids[s]));
        }
        else
        {
            DBH_Extent& e = idb->GetCDB()->m_data.kolm_Config_Id_3_0->Bound();
            ASSERT_TRUE(e.SetValue(DBH_ConfigId_3_0::Kolm_basic_conf_Sect_1.offset, 2, kFourAntennas));
            ASSERT_TRUE(e.SetValue(DBH_ConfigId_3_0::Kolm_basic_conf_Sect_2.offset, 2, kNoAntennas));
            ASSERT_TRUE(e.SetValue(DBH_ConfigId_3_0::Kolm_basic_conf_Sect_3.offset, 2, kTwoAntennas));
        }
        const auto [result, text] = Describe();
        EXPECT_EQ(result, c.result);
        EXPECT_GOLDEN(text, c.golden);
    }
}

} // namespace
} // namespace kolmtest

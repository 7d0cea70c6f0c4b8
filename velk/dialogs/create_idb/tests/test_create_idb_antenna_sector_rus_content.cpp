// The RUS antenna sector dialog against the configuration database's whole content: the RBB names and
// the DBB come from the database, on the record the cabinet dialog leaves for a radio-unit cabinet.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_antenna_sector_rus_dialog.h"
#include "velk/dialogs/create_idb/create_idb_cabinet_dialog.h"
#include "velk/objects/idb/idb_obj.h"

#include "general/conv_tables.h"

namespace
{

using create_idb_test::CreateIdbTest;
using namespace velk::resources;
using Dialog = CCreateIDB_AntennaSectorRUS_Dialog;

class RusContentTest : public CreateIdbTest
{
protected:
    void SetUp() override
    {
        CreateIdbTest::SetUp();
        // The IDB object's answers, not the recording filter's.
        m_recording = SetCreateIDB_Filter(nullptr);
        InstallCreateIDB_CabinetDialog();
        Open(ConfigParams(),
             [&](CCreateIDB_Dialog& main)
             {
                 velk::ui::ScriptDialog(
                     [](velk::ui::CDialog& cabinet)
                     {
                         Choose(cabinet, IDC_CABINET_TYPE, "Joka RUS");
                         cabinet.ClickDlgButton(IDOK);
                     });
                 main.ClickDlgButton(IDC_CABINET_NEW);
                 velk::ui::ClearScripts();
                 config = main.Config();
             });
        ASSERT_EQ(config.noOfCabinets, 1);
        ASSERT_EQ(config.cabinet[0].radioUnitTypeID, rutRUS);
    }
    void TearDown() override
    {
        SetCreateIDB_Filter(m_recording);
        CreateIdbTest::TearDown();
    }

    // The dialog of the method on the record, the script run inside it, then cancelled.
    void Run(int method, const std::function<void(Dialog&)>& script)
    {
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                script(static_cast<Dialog&>(d));
                d.ClickDlgButton(IDCANCEL);
            });
        Dialog dialog(CObjectManager::Get()->GetIDB_Obj(), &config, method);
        dialog.DoModal();
    }
    // The RBB ids of the first three sectors as the record holds them.
    std::vector<std::string> StoredRBBs() const
    {
        std::vector<std::string> ids;
        for (int k = 0; k < 3; ++k)
        {
            const AntennaSystemParams& as = config.antennaSector[k].antennaSystem[0];
            ids.emplace_back(
                RBB_Id{as.rbbTX, as.rbbRX, as.rbbCPRI, static_cast<unsigned char>(as.rbbVariation)}
                    .Format()
                    .GetString());
        }
        return ids;
    }

    ConfigParams config;

private:
    ICreateIDB_Filter* m_recording = nullptr;
};

// Standard method: each sector's box shows the one name the database allows, and the record takes it;
// the DBB is the database's first for the station. Two REs in sector 1 give the cross-connect name,
// which the database's standard configurations also give sector 2.
TEST_F(RusContentTest, TheStandardMethodTakesEachSectorsOneRBBNameAndTheDBB)
{
    const auto boxes = [](Dialog& d)
    {
        std::vector<std::string> texts;
        for (int k = 0; k < 3; ++k)
            texts.emplace_back(d.GetDlgItemText(kRusRBBEditIds[k]).GetString());
        return texts;
    };
    Run(0,
        [&](Dialog& d)
        {
            Choose(d, IDC_RUS_NUMBER_OF_SECTORS, "3");
            ASSERT_EQ(config.noOfAntennaSectors, 3);
            const std::vector<std::string> plain(3, "RBB 12 1a");
            EXPECT_EQ(boxes(d), plain);
            EXPECT_EQ(StoredRBBs(), plain);
            EXPECT_STREQ(g_DBB_TypeConvTableObj.ID_ToText(config.dbb, CT_PLAIN_LOOKUP).GetString(),
                         "DBB 10 44");

            Choose(d, kRusRECountIds[1], "2");
            const std::vector<std::string> crossed{"RBB 12 1a", "RBB 44 2c", "RBB 44 2c"};
            EXPECT_EQ(boxes(d), crossed);
            EXPECT_EQ(StoredRBBs(), crossed);
            EXPECT_EQ(config.antennaSector[2].antennaSystem[0].maxNoOfRE, 2);
            EXPECT_STREQ(g_DBB_TypeConvTableObj.ID_ToText(config.dbb, CT_PLAIN_LOOKUP).GetString(),
                         "DBB 10 02");
        });
    EXPECT_EQ(NewErrors(), "");
}

// Expert method: each sector filtered on its own offers its names to pick from; a single name is shown
// disabled, two are offered sorted with the first taken.
TEST_F(RusContentTest, TheExpertMethodOffersEachSectorsRBBNames)
{
    Run(1,
        [&](Dialog& d)
        {
            Choose(d, IDC_RUS_NUMBER_OF_SECTORS, "3");
            for (int k = 0; k < 3; ++k)
            {
                EXPECT_EQ(Entries(d, kRusRBBListIds[k]), std::vector<std::string>{"RBB 12 1a"}) << k;
                EXPECT_FALSE(Enabled(d, kRusRBBListIds[k])) << k;
            }
            EXPECT_EQ(StoredRBBs(), std::vector<std::string>(3, "RBB 12 1a"));

            Choose(d, kRusRECountIds[1], "2");
            EXPECT_EQ(Entries(d, kRusRBBListIds[1]), (std::vector<std::string>{"RBB 42 2d", "RBB 44 2c"}));
            EXPECT_TRUE(Enabled(d, kRusRBBListIds[1]));
            EXPECT_EQ(Entries(d, kRusRBBListIds[2]), std::vector<std::string>{"RBB 12 1a"});
            EXPECT_EQ(StoredRBBs(), (std::vector<std::string>{"RBB 12 1a", "RBB 42 2d", "RBB 12 1a"}));
        });
    EXPECT_EQ(NewErrors(), "");
}

// The standard method's OK on three sectors (the radio equipment dialog's first choices: one RE of one TX
// each, RBB 12 1a), the one cabinet asking for cable code 0: the database offers exactly one standard
// configuration, "3x1" of code 11788 in every sector. An RE of two TX on the same RBB fits none.
TEST_F(RusContentTest, ThreeSectorsOfOneTxRadiosFindTheDatabasesOneConfiguration)
{
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            Choose(d, IDC_RUS_NUMBER_OF_SECTORS, "3");
            velk::ui::ScriptDialog([](velk::ui::CDialog& equipment) { equipment.ClickDlgButton(IDOK); });
            d.ClickDlgButton(IDOK);
        });
    {
        Dialog dialog(CObjectManager::Get()->GetIDB_Obj(), &config, 0);
        dialog.DoModal();
    }
    velk::ui::ClearScripts();
    ASSERT_EQ(config.noOfAntennaSectors, 3);
    config.cabinet[0].cableLength = g_cableLengthTypeConvTableObj.IndexToID(0);
    const auto offered = [](ConfigParams record)
    {
        CArray<SCC_Data, SCC_Data&> found;
        CObjectManager::Get()->GetIDB_Obj()->FilterConfigParams(0, 16, record, 0, 0, found);
        std::vector<std::string> texts;
        for (INT_PTR i = 0; i < found.GetSize(); ++i)
            texts.push_back(std::string(found[i].m_name.GetString()) + " " +
                            found[i].m_noOfAntString.GetString() + " " +
                            std::to_string(found[i].m_basicConfig[0][0]) + " " +
                            std::to_string(found[i].m_basicConfig[1][0]) + " " +
                            std::to_string(found[i].m_basicConfig[2][0]));
        return texts;
    };
    for (int s = 0; s < 3; ++s)
    {
        const AntennaSystemParams& system = config.antennaSector[s].antennaSystem[0];
        EXPECT_EQ(system.maxNoOfRE, 1) << s;
        EXPECT_EQ(system.re[0].noOfTXInRE, 1) << s;
    }
    EXPECT_EQ(StoredRBBs(), std::vector<std::string>(3, "RBB 12 1a"));
    EXPECT_EQ(offered(config), std::vector<std::string>{"3x1 3x2 11788 11788 11788"});
    ConfigParams twoTx = config;
    for (int s = 0; s < 3; ++s)
        twoTx.antennaSector[s].antennaSystem[0].re[0].noOfTXInRE = 2;
    EXPECT_EQ(offered(twoTx), std::vector<std::string>{});
    EXPECT_EQ(NewErrors(), "");
}

} // namespace

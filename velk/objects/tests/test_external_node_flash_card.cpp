// The external nodes' texts from the IDB's node control, and the flash card's texts on a card folder
// of the test (a software package and an IDB on it, the reader as a drive or a folder setting).
#include "unit_station.h"

#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/station/temp_idb.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

using objects_test::UnitStationTest;

class ExternalNodeTest : public UnitStationTest
{
protected:
    // A station of the newer series at the revision; node 0 at the hub position, with blanks about
    // its names.
    void HoldNodes(OMS_kolm_struct_rev_type rev, bool controller, DWORD hub)
    {
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back({dbh_MainFunction, 60, FuncType(0), 0});
        HoldStation(53, 34, rev, units);
        Kolm_NodeControl nodes;
        nodes.m_supportSystemControl = controller ? 1 : 0;
        nodes.m_noOfExternalNodes = 1;
        ExternalNodeDataType node;
        node.externalSupportSystemControl = 1;
        node.hubPosition = hub;
        node.logicalName = "  NODE A ";
        node.externalFullDistinguishedName = " SITE=1,NODE ";
        node.radioAccessTechnology = 2;
        nodes.m_externalNodes.Add(node);
        ASSERT_EQ(app->SetKolm_NodeControl(nodes), srOK);
    }
};

TEST_F(ExternalNodeTest, TheNodesText)
{
    const std::string head =
        "Support System Control:\r\n  " +
        std::string(g_supportSystemControllerTypeConvTableObj.ID_ToText(1, CT_PLAIN_LOOKUP)) +
        "\r\nLogical Name:\r\n  NODE A\r\n";
    const std::string tail =
        "Full Distinguished Name:\r\n  SITE=1,NODE\r\nRadio Access Technology:\r\n  " +
        std::string(g_radioAccessTechnologyTypeConvTableObj.ID_ToText(2, CT_PLAIN_LOOKUP));
    const auto hub = [](int position)
    {
        return "HUB Position:\r\n  " +
               std::string(g_hubPositionConvTableObj.ID_ToText(position, CT_PLAIN_LOOKUP)) + "\r\n";
    };
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        bool controller;
        DWORD hub;
        bool cascades;
    };
    const Case cases[] = {
        {oms_kolm_struct_rev_55_0, false, 24, false}, {oms_kolm_struct_rev_55_0, true, 23, true},
        {oms_kolm_struct_rev_55_0, true, 24, true},   {oms_kolm_struct_rev_55_0, true, 25, false},
        {oms_kolm_struct_rev_42_0, true, 24, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "rev " << int(c.rev) << " controller " << c.controller << " hub " << c.hub);
        HoldNodes(c.rev, c.controller, c.hub);
        CExternalNodeObj node(0);
        CString name;
        node.GetName(name);
        EXPECT_EQ(name, "External Node-1");
        CString text = "replaced";
        node.GetInfo(text);
        std::string middle = c.controller ? hub(int(c.hub)) : "";
        if (c.cascades)
            middle += "Cascading Order:\r\n  " + std::to_string(app->GetCascadingOrder(0)) + "\r\n";
        EXPECT_EQ(std::string(text.GetString()), head + middle + tail);
    }
    EXPECT_EQ(NewErrors(), "");
}

class FlashCardTest : public UnitStationTest
{
protected:
    void SetUp() override
    {
        UnitStationTest::SetUp();
        card = folder / "card";
        std::filesystem::create_directories(card);
    }
    // A setting under the product's key, the key made first.
    static void Set(const char* key, const char* name, const std::string& value)
    {
        SetRegPath("Software\\Velk Objects Test");
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER,
                                 (std::string("Software\\Velk Objects Test\\") + key).c_str(), 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(handle);
        SetRegValue(key, name, value.c_str(), 1);
    }
    static void SetDrive(const std::string& setting) { Set("File", "Flash Card Drive", setting); }
    // A package on the card: its boot image with the revision in its head and the package's name.
    void PutPackage()
    {
        Set(CKolm_SW_Handler::kPrefixKey, CKolm_SW_Handler::kPrefixValues[0], "CXP");
        std::ofstream(card / "DXL") << "XXXR12AB0000 FP=CXP9012345_R12AB;X";
    }
    // The IDB of the station in memory, saved on the card.
    void PutIdb()
    {
        HoldStation(5, 0);
        CString path = (card / "IDB").c_str();
        ASSERT_EQ(app->SaveIDB(path, static_cast<OMS_kolm_bool_type>(1)), srOK);
    }
    std::string Info()
    {
        CString text = "replaced";
        flash.GetInfo(text);
        return text.GetString();
    }
    std::string Macro(const char* key)
    {
        CMapStringToString map;
        flash.GetMacroInfo(map);
        CString value;
        return map.Lookup(key, value) ? value.GetString() : "(none)";
    }
    static std::string ResultText(ServiceResult result)
    {
        return g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP).GetString();
    }

    std::filesystem::path card;
    CDXU_FlashCardObj flash;
};

TEST_F(FlashCardTest, NotDefined)
{
    EXPECT_EQ(Info(), "Drive for flash card reader:\r\n  Not defined.\r\n");
    CMapStringToString map;
    flash.GetMacroInfo(map);
    EXPECT_EQ(map.GetCount(), 1);
    EXPECT_EQ(Macro("IDB"), "Not defined.");
}

// A folder setting is shown whole; the card holds the package and the IDB.
TEST_F(FlashCardTest, AFolderWithAPackageAndAnIdb)
{
    PutPackage();
    PutIdb();
    SetDrive(card.string());
    CTemp_IDB_Obj temp;
    CString idb;
    ASSERT_EQ(temp.GetInfo(idb, (card / "IDB").c_str()), srOK);
    char size[64];
    std::snprintf(size, sizeof size, " %.1f MB", double(GetDiskSize(card.c_str())) / 1048576.0);
    EXPECT_EQ(Info(),
              "Drive for flash card reader:\r\n  " + card.string() + "\r\nFlash card size:\r\n" + size +
                  "\r\nKolm SW:\r\n  File Package Name: CXP9012345_R12AB\r\n  Revision: R12AB\r\nIDB:\r\n" +
                  idb.GetString());
    EXPECT_EQ(Macro("Flash Card Drive"), card.string());
    EXPECT_EQ(Macro("Kolm SW Revision"), "R12AB");
    EXPECT_EQ(Macro("File Package Name"), "CXP9012345_R12AB");
    EXPECT_EQ(Macro("IDB"), std::string(idb.GetString()));
}

// A drive setting shows its first two characters; on this system it names no folder: no card, no
// size, and the IDB read's failure text.
TEST_F(FlashCardTest, ADriveWithoutACard)
{
    SetDrive("E:\\");
    CTemp_IDB_Obj temp;
    CString ignored;
    const ServiceResult read = temp.GetInfo(ignored, "E:\\IDB");
    ASSERT_NE(read, srOK);
    EXPECT_EQ(Info(), "Drive for flash card reader:\r\n  E:\r\nFlash card size:\r\n 0.0 MB\r\nKolm SW:\r\n"
                      "No flash card found in the reader.\r\n\r\nIDB:\r\n" +
                          ResultText(read));
    EXPECT_EQ(Macro("Flash Card Drive"), "E:");
    EXPECT_EQ(Macro("Kolm SW Revision"), "(none)");
    EXPECT_EQ(Macro("File Package Name"), "No flash card found in the reader.");
    EXPECT_EQ(Macro("IDB"), ResultText(read));
    // An empty card folder: the same, with the folder's size.
    SetDrive(card.string() + "/");
    EXPECT_NE(Info().find("No flash card found in the reader.\r\n\r\nIDB:\r\n"), std::string::npos);
    EXPECT_EQ(CDXU_FlashCardObj::CardIDB(card.string().c_str()), (card.string() + "/IDB").c_str());
    EXPECT_EQ(CDXU_FlashCardObj::CardIDB("E:\\"), "E:\\IDB");
}

TEST_F(FlashCardTest, TheTwoFixedObjects)
{
    CMisc_OperationsObj host;
    CString name;
    host.GetName(name);
    EXPECT_EQ(name, "Misc Operation object");
    flash.GetName(name);
    EXPECT_EQ(name, "Flash Card");
    EXPECT_EQ(host.GetMonObjectKind(), -1);
    EXPECT_EQ(int(flash.GetVelk_ObjectType()), -1);
}

} // namespace

// The central main unit on the real kolm: its software parameters by the first cabinet's type, its
// information text with the node and CPRI blocks of the newer cabinet series (a golden), TEI and
// battery results without the station's capabilities, the hardware-variant tests by product number,
// and the reset over the second link.
#include "unit_station.h"

#include "velk/objects/units/radio_objects.h"

#include "test_support/golden.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

constexpr FuncType kDXU = FuncType(0);

class DxuTest : public UnitStationTest
{
protected:
    // The station with its main unit of the RU type given; the unit that holds the CPRI links only
    // when asked.
    void HoldMainUnit(int cabinetType, OMS_kolm_struct_rev_type rev, BYTE ruType, bool cpriUnit = false)
    {
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back({dbh_MainFunction, 60, kDXU, 0});
        if (cpriUnit)
            units.push_back({KindOf(FuncType(152)), 61, FuncType(152), 0});
        HoldStation(cabinetType, 34, rev, units);
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        Namer::SetType(*global_IDB, dbh_MainFunction, 60, "DUG 20 01", ruType);
    }
    // The node-control record: own hub position `hub`, external nodes at hubs 24 and 5.
    void SetNodes(DWORD hub)
    {
        Kolm_NodeControl nodes;
        nodes.m_supportSystemControl = 1;
        nodes.m_hubPosition = hub;
        nodes.m_logicalName = "  SELF  ";
        nodes.m_fullDistinguishedName = " SITE=1,SELF ";
        nodes.m_noOfExternalNodes = 2;
        const DWORD hubs[] = {24, 5};
        for (DWORD i = 0; i < 2; ++i)
        {
            ExternalNodeDataType node;
            node.externalSupportSystemControl = i;
            node.hubPosition = hubs[i];
            node.logicalName.Format("NODE%u", unsigned(i));
            node.externalFullDistinguishedName.Format("SITE=1,NODE%u", unsigned(i));
            node.radioAccessTechnology = 2;
            nodes.m_externalNodes.Add(node);
        }
        ASSERT_EQ(app->SetKolm_NodeControl(nodes), srOK);
    }
};

TEST_F(DxuTest, SevenSoftwareParametersSaveOnCabinetTypesFiveToSeven)
{
    for (const int cabinetType : {5, 6, 7, 12, 53})
    {
        HoldMainUnit(cabinetType, oms_kolm_struct_rev_55_0, 1);
        CDXU_Obj dxu;
        const CArray<CRU_MainObj::SW_ParamStruct*>& params = dxu.GetSW_Params();
        ASSERT_EQ(params.GetSize(), cabinetType <= 7 ? 5 : 7) << cabinetType;
        CString name;
        dxu.GetName(name);
        EXPECT_EQ(params[4]->name, CString("SW Rev DXU flash TRU appl"));
        EXPECT_EQ(params[4]->label, name + " flash TRU Appl: ");
        if (params.GetSize() == 7)
        {
            EXPECT_EQ(params[6]->label, name + " flash ECU Appl: ");
        }
    }
}

TEST_F(DxuTest, TheInformationTextWithItsNodeAndCPRI_Blocks)
{
    struct Case
    {
        const char* name;
        int cabinetType;
        OMS_kolm_struct_rev_type rev;
        DWORD hub;
        BYTE ruType;
        bool links;
    } const cases[] = {
        {"family 0", 12, oms_kolm_struct_rev_55_0, 23, 4, false},
        {"family 1, 188, hub 23", 53, oms_kolm_struct_rev_43_0, 23, 1, false},
        {"family 1, 189, hub 23, RU type 4", 53, oms_kolm_struct_rev_44_0, 23, 4, true},
        {"family 1, 189, hub 5, RU type 4", 53, oms_kolm_struct_rev_44_0, 5, 4, true},
        {"family 1, 55:0, hub 24, RU type 4, no CPRI links read", 53, oms_kolm_struct_rev_55_0, 24, 4, false},
    };
    std::string all;
    for (const Case& c : cases)
    {
        HoldMainUnit(c.cabinetType, c.rev, c.ruType, c.links);
        if (GetKolm_Family(CabinetType(c.cabinetType)) == kfNewerSeries)
        {
            SetNodes(c.hub);
            if (c.rev >= oms_kolm_struct_rev_44_0)
            {
                Kolm_EC_CascadingOrder order;
                order.nodeCascadingOrder = 3;
                order.numberOfEntries = 1;
                order.entries.Add(7);
                ASSERT_EQ(app->SetKolm_EC_CascadingOrder(order), srOK) << c.name;
            }
        }
        if (c.links)
        {
            CPRI_LinkArray links;
            links.Add(CPRI_LinkData{0, 0, 0, 1});
            links.Add(CPRI_LinkData{1, 0, 1, 2});
            ASSERT_EQ(app->SetCPRILinkConfiguration(links), srOK) << c.name;
        }
        CDXU_Obj dxu;
        dxu.AddFuncId(kDXU, 0);
        CString info;
        dxu.GetInfo(info);
        all += std::string("==== ") + c.name + "\r\n" + info.GetString();
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("ERROR"), std::string::npos) << c.name << errors.substr(0, 800);
        ClearErrorStatus();
    }
    EXPECT_GOLDEN(all, "dxu_info.txt");
}

TEST_F(DxuTest, WithoutFunctionsOrCapabilitiesTheStationIsNotAsked)
{
    HoldMainUnit(53, oms_kolm_struct_rev_55_0, 4);
    CDXU_Obj dxu;
    EXPECT_EQ(dxu.GetTEI(), 0);
    EXPECT_NE(NewErrors().find("m_funcIdList.GetSize() > 0"), std::string::npos);
    ClearErrorStatus();
    EXPECT_EQ(dxu.SetTEI(5), ServiceResult(25));
    ClearErrorStatus();
    CString a, b, c, d;
    EXPECT_EQ(dxu.GetHW_Info(a, b, c, d), ServiceResult(25));
    ClearErrorStatus();
    NewErrors();
    dxu.AddFuncId(kDXU, 0);
    SpecificDynamic_EC_Parameters result;
    EXPECT_EQ(dxu.GetBatteryBackupTimeTestResult(result), srNotImplemented);
    EXPECT_EQ(dxu.GetBatteryTestResult("EX0002", result), srNotImplemented);
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 1500);
    CMapStringToString macro;
    dxu.GetMacroInfo(macro);
    CString tei;
    EXPECT_TRUE(macro.Lookup("TEI Value", tei));
    CString expected;
    expected.Format("%d", int(dxu.GetTEI()));
    EXPECT_EQ(tei, expected);
}

TEST_F(DxuTest, VariantTestsMatchTheProductNumberWholeAndAReadThatRaisesIsTheOlderVariant)
{
    HoldMainUnit(12, oms_kolm_struct_rev_55_0, 1);
    CDXU_Obj dxu;
    dxu.AddFuncId(kDXU, 0);
    CString productNo, revision, serialNo, comment;
    ASSERT_EQ(dxu.GetHW_Info(productNo, revision, serialNo, comment), srOK);
    ASSERT_FALSE(productNo.IsEmpty());
    const auto variants = [](CDXU_Obj& unit)
    {
        return std::vector<bool>{unit.IsDXU_zaq_zyq(), unit.IsDXU_zeq(), unit.IsDXU_ziq(), unit.IsDXU_zuq(),
                                 unit.IsDXU_zoq()};
    };
    // No number known: no variant.
    EXPECT_EQ(variants(dxu), std::vector<bool>(5, false));
    // The unit's own number among those of one variant; a number that differs in its last characters
    // is another unit.
    CStringArray numbers;
    numbers.Add(productNo.Left(productNo.GetLength() - 1));
    CDXU_Obj::SetVariantProductNumbers(CDXU_Obj::kZoq, numbers);
    numbers.Add(productNo);
    CDXU_Obj::SetVariantProductNumbers(CDXU_Obj::kZiq, numbers);
    EXPECT_EQ(variants(dxu), (std::vector<bool>{false, false, true, false, false}));
    // A unit the IDB does not hold: the read raises, and the unit counts as the older variants.
    CDXU_Obj lost;
    lost.AddFuncId(kDXU, 9);
    EXPECT_EQ(variants(lost), (std::vector<bool>{true, false, false, false, false}));
    ClearErrorStatus();
    NewErrors();
    // The numbers from the data file: rows of a variant's name, a tab and a number, nothing else.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("velk_dxu_" + std::to_string(::getpid()) + ".txt"))
            .string();
    std::ofstream(path) << "# zeq\t" << productNo.GetString() << "\r\nzoq\t" << productNo.GetString()
                        << "\r\nziq " << productNo.GetString() << "\n";
    EXPECT_TRUE(CDXU_Obj::LoadVariantProductNumbers(path.c_str()));
    EXPECT_EQ(variants(dxu), (std::vector<bool>{false, false, false, false, true}));
    std::filesystem::remove(path);
    EXPECT_FALSE(CDXU_Obj::LoadVariantProductNumbers(path.c_str()));
    EXPECT_EQ(variants(dxu), (std::vector<bool>{false, false, false, false, true}));
    for (const CDXU_Obj::Variant variant : {CDXU_Obj::kZoq, CDXU_Obj::kZiq})
        CDXU_Obj::SetVariantProductNumbers(variant, CStringArray());
}

void Restarted(int) {}

TEST_F(DxuTest, TheResetStopsEveryMonitorThenWaitsForTheStation)
{
    HoldMainUnit(53, oms_kolm_struct_rev_55_0, 4);
    CDXU_Obj dxu;
    dxu.AddFuncId(kDXU, 0);
    dxu.StartSW_Mon(CRU_MainObj::SW_MonitorUser::Window(this), nullptr);
    ASSERT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 1);
    quil.scriptUnits = true;
    quil.calls.clear();
    EXPECT_EQ(dxu.Reset(Restarted, 1), srOK);
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
    EXPECT_EQ(manager->GetMonitorObjects()->GetSize(), 0);
    EXPECT_EQ(quil.calls.back(), "Reset(0,1)");
    EXPECT_EQ(dxu.ChangeLocalRemoteState(2), srOK);
    EXPECT_EQ(quil.calls.back(), "SetLocalRemoteMode(0,2)");
}

} // namespace

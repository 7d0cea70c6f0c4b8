// The detected hardware over the real TCP/IP link to the station simulator: the functions merged into
// units, the entries skipped, the names by frequency, product and market names and the name rules,
// the instance shifts, the radio model names by IDB revision, the UC/HC switches and the order.
#include "objects_fixture.h"

#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_transfer.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"
#include "velk/objects/object_call.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using objects_test::ObjectsTest;
using station_sim::DetectedUnit;

class KolmDetectedTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        kolm = manager->GetKolmObj();
        kolm::SetAcceptedRadioUnitNames({});
    }
    void TearDown() override
    {
        CKolm_Obj::DeleteDetectedRUs(list);
        if (CApp* app = CObjectManager::GetApp(); app != nullptr && app->GetVelk_State() >= 3)
            app->DisconnectKolm(1);
        ObjectsTest::TearDown();
        if (tcp != nullptr)
        {
            velk_test::LeaveIpRoute();
            kolm::SetLinkSeam(kolm::DefaultLinkSeam());
            tcp.reset();
        }
        unsetenv("VELK_TERMINAL_TYPE");
    }

    // Connected to a station reporting `data` with the capabilities, the IDB of revision `rev` held
    // as the station's.
    void Connect(const station_sim::StationData& data, std::vector<std::uint8_t> capabilities,
                 OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        request.rev = rev;
        model.SetImage(idb_builder::Build(request).image);
        model.SetData(data);
        model.SetCapabilities(std::move(capabilities));
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        RVELKIP_Connection record = velk_test::UseIpRoute(tcp->Port());
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(manager->GetVelkObj()->Connect(FALSE, &record, &outcome, 0, 0), srOK);
        // The station's IDB as read from it.
        struct Loader : IdbTest
        {
            using IdbTest::Load;
        };
        delete global_IDB;
        global_IDB = new CDBH_IDB_Obj();
        ASSERT_EQ(Loader::Load(*global_IDB, idb_builder::Build(request).image), oms_kolm_result_ok);
        SetState(5);
    }

    ServiceResult Detect()
    {
        CKolm_Obj::DeleteDetectedRUs(list);
        CArray<RUS_HW_Info, const RUS_HW_Info&> rus;
        AlarmPortConfiguration ports;
        const ServiceResult result = kolm->GetDetectedRU_Info(list, rus, ports);
        EXPECT_TRUE(facade::NoErrorPending());
        return result;
    }

    // One line per unit: name, instance, RU type, functions, switch, model name, group.
    std::string Dump() const
    {
        std::string out;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
        {
            const DetectedRU_Info& u = *list[i];
            CString line;
            line.Format("%s|%d|%d|", u.name.GetString(), int(u.instance), int(u.ruType));
            out += line.GetString();
            for (INT_PTR f = 0; f < u.funcIds.GetSize(); ++f)
            {
                line.Format("%d/%d ", int(u.funcIds[f].funcType), int(u.funcIds[f].instance));
                out += line.GetString();
            }
            line.Format("|%d|%s|%s\n", u.uchcSwitch, u.ruTypeName.GetString(), u.groupId.GetString());
            out += line.GetString();
        }
        return out;
    }

    static DetectedUnit Unit(int funcType, int instance, int ruType, const char* name, const char* serial,
                             const char* product = "PN 1", const char* group = "")
    {
        DetectedUnit unit;
        unit.funcType = std::uint8_t(funcType);
        unit.unitIndex = std::uint8_t(instance);
        unit.variantCode = std::uint16_t(ruType);
        unit.unitType = name;
        unit.productNumber = product;
        unit.revision = "R1A";
        unit.serialNumber = serial;
        unit.lastText = group;
        unit.rackPosition = 'A';
        unit.shelf = 1;
        unit.slot = std::uint8_t(instance);
        return unit;
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    CObjectManager* manager = nullptr;
    CKolm_Obj* kolm = nullptr;
    CArray<DetectedRU_Info*> list;
};

TEST_F(KolmDetectedTest, WithoutCapability14ThereIsNoDetectedHardware)
{
    Connect(station_sim::StationData(), {});
    EXPECT_EQ(Detect(), ServiceResult(15));
    EXPECT_EQ(list.GetSize(), 0);
}

// Merging by RU type and serial, skips, names with and without the frequencies, the mapping file,
// the instance shifts, " Unknown", an empty name and the order (radio units last by instance).
TEST_F(KolmDetectedTest, UnitsAreMergedSkippedNamedAndOrdered)
{
    station_sim::StationData data;
    data.hardware = {
        Unit(0, 0, 1, "DXU_zoq", "S-MAIN"),
        Unit(12, 0, 3, "FAN", "S-FAN"),
        Unit(12, 1, 3, "FAN", "S-FAN"), // same RU type and serial: one unit
        Unit(5, 0, 4, "PSU", ""),       // an empty serial never merges
        Unit(5, 1, 4, "PSU", ""),
        Unit(2, 0, 41, "ECU", "S-SKIP1"),   // skipped: ECU of RU type 41
        Unit(0, 1, 60, "DXU", "S-SKIP2"),   // skipped: RU type 60
        Unit(32, 0, 9, "TMA", "TMA_CM"),    // skipped: control module
        Unit(1, 5, 48, "DTRU1800", "S-T1"), // shifted by one: 2
        Unit(1, 9, 41, "STRU", "S-T2"),     // shifted by two: 2; "STRU" is mapped
        Unit(1, 4, 2, "XYZ", "S-T3"),       // no band anywhere: " Unknown"
        Unit(40, 0, 5, "", "S-E"),          // empty: "Unknown RU 40"
        Unit(151, 3, 70, "RUS ka 1800", "S-R3"),
        Unit(151, 1, 70, "RUS ke 900", "S-R1"),
        Unit(13, 0, 1, "BAT", "S-B"),
    };
    data.frequencies = {{1, 5, 1}, {151, 3, 2}};
    data.productNames.clear();
    data.marketNames.clear();
    data.switchInformation.clear();
    Connect(data, {14});
    EXPECT_EQ(Detect(), srOK);
    const std::string without = Dump();

    TearDown();
    SetUp();
    Connect(data, {14, 37});
    EXPECT_EQ(Detect(), srOK);
    EXPECT_GOLDEN("==== without capability 37\n" + without + "==== with capability 37\n" + Dump(),
                  "detected_units.txt");
}

// The market name of a radio picks the model: "DADI nu" is "DADI ka" up to revision 179 (no group),
// itself from 180 on (its group kept); the UC/HC switches of the transceivers.
TEST_F(KolmDetectedTest, RadioModelByRevisionAndSwitches)
{
    station_sim::StationData data;
    data.hardware = {Unit(151, 0, 80, "RADIO", "S-R0", "PN 2", "GROUP-7"), Unit(1, 0, 54, "DRU900", "S-T0"),
                     Unit(1, 2, 2, "DRU900", "S-T2")};
    data.marketNames = {{1, 151, 0, "DADI nu 1800"}};
    data.productNames.clear();
    data.frequencies.clear();
    data.switchInformation = {{0, 1}};
    for (const int rev : {179, 180})
    {
        SCOPED_TRACE(rev);
        Connect(data, {14, 39, 73}, OMS_kolm_struct_rev_type(rev));
        EXPECT_EQ(Detect(), srOK);
        ASSERT_EQ(list.GetSize(), 3);
        const DetectedRU_Info& radio = *list[2];
        EXPECT_STREQ(radio.ruTypeName.GetString(), rev == 179 ? "DADI ka" : "DADI nu");
        EXPECT_STREQ(radio.groupId.GetString(), rev == 179 ? "" : "GROUP-7");
        // The transceiver of instance 0 has switch 1, the other none listed: 2.
        EXPECT_EQ(list[0]->uchcSwitch, 1);
        EXPECT_EQ(list[1]->uchcSwitch, 2);
        EXPECT_EQ(CKolm_Obj::GetDetectedRadioUnitType(list), 3);
        TearDown();
        SetUp();
    }
}

// The software text: whole with the radio software (extended, RE by RE) and each radio's modules;
// the short form when the last radio's modules cannot be read or the detected hardware cannot be
// read; the "not present" text with the station's refusal.
TEST_F(KolmDetectedTest, SoftwareTextByTheReadsResults)
{
    station_sim::StationData data;
    data.hardware = {Unit(0, 0, 88, "DUG", "S-M"), Unit(151, 1, 80, "DADI ka 900", "S-R1"),
                     Unit(151, 0, 80, "DADI ka 900", "S-R0")};
    data.extRusSoftware = {1, 0, "RUS R2A", "Wrong state 7"};
    Connect(data, {14, 58});
    quil.moduleLogs[0] = "MOD A\r\n";
    quil.moduleLogs[1] = "MOD B\r\n";
    CString text;
    EXPECT_EQ(kolm->GetKolm_SW_Information(text), srOK);
    EXPECT_TRUE(facade::NoErrorPending());
    const CString functionality = g_Kolm_SW_FunctionalityTypeConvTableObj.ID_ToText(1, CT_PLAIN_LOOKUP);
    EXPECT_EQ(std::string(text.GetString()),
              "Kolm SW functionality:\r\n  " + std::string(functionality.GetString()) +
                  "\r\nRAM file package:\r\n  RAM package R1A\r\n  Associated RE SW:  RUS R2A"
                  "\r\nFlash file package:\r\n  Flash package R1A\r\n  Associated RE SW:  "
                  "Cannot present SW version while function change is ongoing"
                  "\r\nFlash backup file package:\r\n  Flash backup package R1A"
                  "\r\n\r\nRE1:\r\nMOD B\r\n\r\n\r\nRE0:\r\nMOD A\r\n");

    // The last radio's module read cancelled: nothing shown, 2; a cancel before it does not count.
    quil.moduleLogResults[1] = srCancel;
    text.Empty();
    EXPECT_EQ(kolm->GetKolm_SW_Information(text), srOK);
    quil.moduleLogResults = {{0, srCancel}};
    text = "old";
    EXPECT_EQ(kolm->GetKolm_SW_Information(text), ServiceResult(2));
    EXPECT_STREQ(text.GetString(), "old");
    quil.moduleLogResults.clear();

    // The last radio's modules cannot be read: the four parts alone.
    const std::string shortForm =
        "Kolm SW functionality:\r\n  " + std::string(functionality.GetString()) +
        "\r\nRAM file package:\r\n  RAM package R1A\r\nFlash file package:\r\n  "
        "Flash package R1A\r\nFlash backup file package:\r\n  Flash backup package R1A";
    quil.moduleLogs.erase(0);
    text.Empty();
    EXPECT_EQ(kolm->GetKolm_SW_Information(text), srOK);
    EXPECT_EQ(std::string(text.GetString()), shortForm);

    // The detected hardware refused: the four parts alone.
    model.AddFault({station_sim::FaultKind::rejection, 61, 0, -1});
    text.Empty();
    EXPECT_EQ(kolm->GetKolm_SW_Information(text), srOK);
    EXPECT_EQ(std::string(text.GetString()), shortForm);

    // The software read refused: the station's result and the text that says so.
    model.ClearFaults();
    model.AddFault({station_sim::FaultKind::rejection, 53, 0, -1});
    text = "old";
    EXPECT_NE(kolm->GetKolm_SW_Information(text), srOK);
    EXPECT_STREQ(text.GetString(), " Kolm SW information is not present in Base Station");
    ClearErrorStatus();
}

} // namespace

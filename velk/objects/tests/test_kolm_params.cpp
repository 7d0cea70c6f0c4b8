// The station object's TEI text, its monitor parameter names and help texts through the monitor
// manager, and its monitor-report texts through the facade.
#include "unit_station.h"

#include "velk/objects/object_call.h"
#include "velk/objects/units/radio_objects.h"

#include "common/monitor_object_table.h"

#include <string>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

// Expected texts are put together from the units' own getters, so these tests pin how the station
// object joins the parts and in what order, while most of the units' own wording may change
// freely.
class KolmParamsTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        // The built objects go before the base fixture takes down what they were built on.
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }
    // The main unit and two transceivers, the objects built.
    void HoldTransceivers(int cabinetType)
    {
        HoldStation(cabinetType, 0, oms_kolm_struct_rev_55_0,
                    UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}}));
        Place(FuncType(0), 0, 0, 0, 0, 0);
        // The two transceivers differ in the last argument, 1 and 2, so each gets a unit object of
        // its own; the check for the object at index 1 below relies on that.
        Place(FuncType(1), 0, 0, 0, 1, 1);
        Place(FuncType(1), 1, 0, 0, 1, 2);
        manager->CreateObjects();
        ASSERT_NE(manager->GetDXU_Obj(), nullptr);
        ASSERT_NE(manager->GetTRU_Obj(1), nullptr);
    }
    static std::string NameOf(CBaseObject* object)
    {
        CString name;
        object->GetName(name);
        return name.GetString();
    }
    static std::string PositionOf(CRU_Obj* object)
    {
        CString position;
        object->GetPositionInfo(position);
        return position.GetString();
    }
    static std::string TeiTextOf(CTRU_Obj* tru)
    {
        CString text;
        tru->GetTEI_Info(text);
        return text.GetString();
    }
};

TEST_F(KolmParamsTest, TheTeiTextOfTheMainUnitAndEachTransceiver)
{
    HoldTransceivers(5);
    // A one-digit value shows the padding: the number is printed two wide, so 7 reads "TEI:  7"
    // with two blanks.
    ASSERT_EQ(app->SetTEI(FuncType(0), 7), srOK);
    CDXU_Obj* const dxu = manager->GetDXU_Obj();
    ASSERT_EQ(dxu->GetTEI(), 7);
    // Text already in the string has to survive, as the station object appends to it.
    CString text = "before\r\n";
    manager->GetKolmObj()->GetTEI_Info(text);
    std::string expected = "before\r\n" + NameOf(dxu) + ":\r\nTEI:  7\r\n" + PositionOf(dxu) + "\r\n";
    for (int n : {0, 1})
    {
        CTRU_Obj* const tru = manager->GetTRU_Obj(n);
        const std::string tei = TeiTextOf(tru);
        // The expected text takes this part from the same getter, so a missing TRX number or TEI
        // label would go unnoticed without this separate check.
        EXPECT_NE(tei.find("TRX: " + std::to_string(n) + "\r\n  TEI: "), std::string::npos) << tei;
        expected += NameOf(tru) + ":\r\n" + tei + PositionOf(tru) + "\r\n";
    }
    EXPECT_EQ(std::string(text.GetString()), expected);
    EXPECT_TRUE(facade::NoErrorPending()) << NewErrors();
}

TEST_F(KolmParamsTest, TheMicroStationShowsItsMainUnitAlone)
{
    // The units are the same as in the test before; only the cabinet type differs, so the missing
    // transceivers are due to the type alone.
    HoldTransceivers(41);
    CDXU_Obj* const dxu = manager->GetDXU_Obj();
    // No TEI is set here, so the expected line is formatted from whatever the main unit holds.
    const std::string tei = BuildString("TEI: %2d\r\n", int(dxu->GetTEI()));
    CString text;
    manager->GetKolmObj()->GetTEI_Info(text);
    // A station title comes first, and the unit is headed by the fixed "DXU:".
    EXPECT_EQ(std::string(text.GetString()), "Kolm Hodu:\r\nDXU:\r\n" + tei + PositionOf(dxu) + "\r\n");
}

TEST_F(KolmParamsTest, ParameterNamesAndHelpTextsComeFromTheTableOrTheMonitorManager)
{
    CKolm_Obj* const kolm = manager->GetKolmObj();
    monitors.parameterNames = {"BTS State", "MO State"};
    CStringArray names;
    // An entry already there shows that names are appended: it stays at index 0 and the two new
    // ones follow at 1 and 2.
    names.Add("kept");
    kolm->GetParamNames(3, names);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[1], "BTS State");
    EXPECT_EQ(names[2], "MO State");
    // The station's own monitors, of the kind asked.
    EXPECT_EQ(monitors.events.back(), "names 0,3");

    // A name of the table: its help text, the manager not asked.
    monitors.parameterInfo = "from the manager";
    // The log still holds the names request, which would spoil the check that the manager is not
    // asked.
    monitors.events.clear();
    CString info;
    kolm->GetParamInfo("Filler Type", info);
    EXPECT_EQ(info, "Displays the filler type used by the transmitter on idle timeslots.");
    EXPECT_TRUE(monitors.events.empty());
    kolm->GetParamInfo("BTS State", info);
    EXPECT_EQ(info, "from the manager");
    EXPECT_EQ(monitors.events, (std::vector<std::string>{"info BTS State"}));

    // A refusing manager: nothing appended, the error left pending.
    monitors.parameterResult = srUndefined;
    kolm->GetParamNames(0, names);
    EXPECT_EQ(names.GetSize(), 3);
    EXPECT_FALSE(facade::NoErrorPending());
    ClearErrorStatus();
}

// The station's names fill the table the station object hands out; without the station link the
// refusal is the facade's error, and no table comes back.
TEST_F(KolmParamsTest, MonitorTextsComeFromTheStation)
{
    // The simulator's data is copied, changed and set back, so everything but the fault names
    // stays as it was.
    station_sim::StationData data = station.Data();
    data.faultNames = {"Power fault", "Fan fault"};
    station.SetData(data);
    Hold(objects_test::StationUnits());
    ConnectStationHoldingTheIdb();
    CKolm_Obj* const kolm = manager->GetKolmObj();
    CTableOfMonitorRptInTxt* const table = kolm->GetMonitorRptTranslationTable();
    ASSERT_EQ(table, CTableOfMonitorRptInTxt::Get());
    // The last argument counts from 0: 1 picks the second fault name.
    EXPECT_EQ(table->TranslateHexToTxt(MO_Type(3), FaultMapType(2), BYTE(1)), "Fan fault");
    EXPECT_TRUE(facade::NoErrorPending()) << NewErrors();

    DisconnectStation();
    EXPECT_EQ(kolm->FillMonitorRptTranslationTable(), srError);
    ClearErrorStatus();
    // The table was filled while connected, yet null comes back: earlier texts are not handed out
    // once a refill fails.
    EXPECT_EQ(kolm->GetMonitorRptTranslationTable(), nullptr);
    ClearErrorStatus();
}

} // namespace

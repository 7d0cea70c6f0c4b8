// The detected-hardware report, built from small record fixtures and compared with its goldens: the
// units and their counters (an integrated-antenna unit reported twice, a DRU station's UC/HC texts,
// uncertain units and TMAs, the older model names), the MCTRs across REs, the PDUs with their ECMs,
// the support units, the alarm inlets, the warning and the notes; and the view's own road: the
// settling wait, the caption and a second request in the first one's place.
#include "views_fixture.h"

#include "velk/monitors/views/display_detected_hw_info_view.h"
#include "velk/operation/display/display_detected_hw_info_operation.h"

#include "test_support/golden.h"
#include "general/conv_table.h"
#include "platform/ui/cursors.h"

#include <string>
#include <vector>

namespace
{

using views_test::ViewsTest;

// One detected unit as the station object hands it over.
struct Record
{
    const char* name;
    int instance;
    std::vector<std::pair<int, int>> functions; // FuncType, instance
    int mayExist = 0;
    int hardwareType = 0;
    int uchcSwitch = 2;
    const char* identity = "";
    const char* position = "Cabinet 0";
};

struct Mctr
{
    int tenthsDBm;
    int trxs;
};

struct AlarmUnit
{
    int funcType;
    int smokeDetector;
    int portIndex;
    int inletMask;
};

struct Fixture
{
    const char* golden;
    std::vector<Record> units;
    std::vector<std::vector<Mctr>> rus = {}; // per RE, numbered from 0
    std::vector<AlarmUnit> alarms = {};
    std::vector<int> capabilities = {};
    ServiceResult result = srOK;
};

class DetectedHW_ReportTest : public ViewsTest
{
protected:
    std::string Report(const Fixture& fixture)
    {
        g_Kolm_HasCapabilities.RemoveAll();
        for (int capability : fixture.capabilities)
            g_Kolm_HasCapabilities.SetAt(Kolm_CapabilitieType(capability), true);
        CArray<DetectedRU_Info*> units;
        for (const Record& record : fixture.units)
        {
            auto* const unit = new DetectedRU_Info;
            unit->name = record.name;
            unit->instance = BYTE(record.instance);
            for (const auto& [funcType, instance] : record.functions)
                unit->funcIds.Add(FuncId{FuncType(funcType), BYTE(instance)});
            unit->mayExist = record.mayExist;
            unit->ruType = WORD(record.hardwareType);
            unit->uchcSwitch = record.uchcSwitch;
            unit->groupId = record.identity;
            unit->positionText = record.position;
            unit->productNo = "KRC 118 01/1";
            unit->serialNo = "A400000" + CString(char('0' + record.instance % 10));
            units.Add(unit);
        }
        CArray<RUS_HW_Info, const RUS_HW_Info&> rus;
        for (size_t re = 0; re < fixture.rus.size(); ++re)
        {
            RUS_HW_Info entry;
            entry.reNumber = int(re);
            entry.mctrCount = int(fixture.rus[re].size());
            for (size_t m = 0; m < fixture.rus[re].size(); ++m)
                entry.mctr[m] = {int(m), fixture.rus[re][m].tenthsDBm, fixture.rus[re][m].trxs};
            rus.Add(entry);
        }
        AlarmPortConfiguration ports;
        for (const AlarmUnit& alarm : fixture.alarms)
        {
            ports.funcList.Add(FuncId{FuncType(alarm.funcType), 0});
            ports.portInstanceList.Add(BYTE(alarm.smokeDetector));
            ports.portIdList.Add(BYTE(alarm.portIndex));
            ports.capabilityList.Add(WORD(alarm.inletMask));
        }
        const CString text = CDisplayDetectedHW_InfoView::BuildReport(
            *Station(), CDisplayDetectedHW_InfoView::Detected{fixture.result, units, rus, ports});
        CKolm_Obj::DeleteDetectedRUs(units);
        g_Kolm_HasCapabilities.RemoveAll();
        return text.GetString();
    }
};

const Record kTMA{"TMA", 255, {{20, 0}}};
const Record kUncertainTMA{"TMA", 255, {{20, 1}}, 1};

TEST_F(DetectedHW_ReportTest, EachEdgeCaseGivesItsGoldenReport)
{
    const Fixture fixtures[] = {
        // The second radio of one unit prints nothing; every later instance is one lower.
        {"integrated_unit_twice.txt",
         {{"DADI nu 900", 0, {{151, 0}}, 0, 0, 2, "158_1"},
          {"DADI nu 900", 1, {{151, 1}}, 0, 0, 2, "158_1"},
          {"RUS ka 900", 2, {{151, 2}}},
          {"DADI nu 900", 3, {{151, 3}}, 0, 0, 2, "158_2"},
          {"Radio group", 0, {{158, 0}}}}},
        // From the first record that brings "DRU" on, each TRU-type position ends with its switch.
        {"dru_station.txt",
         {{"TRU", 0, {{1, 0}}, 0, 0, 0, "", "Cabinet 0 Shelf 1 Slot 1"},
          {"DRU", 1, {{1, 2}}, 0, 0, 0, "", "Cabinet 0 Shelf 1 Slot 2"},
          {"DRU", 2, {{1, 4}}, 0, 0, 1, "", "Cabinet 0 Shelf 1 Slot 3"},
          {"DRU", 3, {{1, 6}}, 0, 0, 2, "", "Cabinet 0 Shelf 1 Slot 4"}}},
        // An uncertain unit says so; an uncertain TMA only raises the count in brackets.
        {"uncertain_units.txt",
         {{"TRU", 0, {{1, 0}}, 1}, kTMA, kTMA, kUncertainTMA, {"CAB Lafe SCU", 0, {{102, 0}}, 1}},
         {},
         {{142, 0, 0, 0x000F}}},
        // 411 is 12.5 with one decimal, 448 the table's 30, 435 computed; numbered across the REs.
        {"mctrs_across_res.txt", {{"RUS ka 1800", 0, {{151, 0}}}}, {{{411, 4}, {448, 6}}, {{435, 2}}}},
        // Three radios of the first model against one radio group: "2 or more".
        {"integrated_warning.txt",
         {{"DADI nu 900", 0, {{151, 0}}, 0, 0, 2, "a"},
          {"DADI nu 900", 1, {{151, 1}}, 0, 0, 2, "b"},
          {"DADI nu 900", 2, {{151, 2}}, 0, 0, 2, "c"},
          {"Radio group", 0, {{158, 0}}}}},
        // Two inlets, then three taken for the smoke detector.
        {"smoke_detector.txt", {}, {}, {{142, 1, 0, 0x0003}, {143, 0, 1, 0x00FF}}},
        // A DUG-based station without capability 55 counts no TMA and notes none.
        {"dug_without_tma_units.txt", {{"DUG 20", 0, {{0, 0}}, 0, 74}, kTMA, kUncertainTMA}},
        // The same with capability 55.
        {"dug_with_tma_units.txt", {{"DUG 20", 0, {{0, 0}}, 0, 74}, kTMA, kUncertainTMA}, {}, {}, {55}},
        // PDUs and the ECMs under each, the support units.
        {"pdus_and_support_units.txt",
         {{"PDU", 0, {{160, 0}, {160, 1}}, 0, 95},
          {"ECM", 0, {{161, 0}, {161, 1}, {161, 33}, {162, 0}}, 0, 96},
          {"SU", 4, {{162, 4}}, 0, 103}}},
        // A station that cannot report: the reason, then what the containers still give.
        {"cannot_detect.txt", {}, {{{400, 2}}}, {}, {}, srNotImplemented},
    };
    for (const Fixture& fixture : fixtures)
    {
        SCOPED_TRACE(fixture.golden);
        EXPECT_TRUE(velk_test::MatchesGolden(Report(fixture), std::string("detected_hw/") + fixture.golden));
    }
}

TEST_F(DetectedHW_ReportTest, TheFirstTwoModelsTakeTheOlderNameBeforeRevision180)
{
    const Fixture fixture{"",
                          {{"DADI nu 900", 0, {{151, 0}}, 0, 0, 2, "158_0"},
                           {"DADI ny 1800", 1, {{151, 1}}, 0, 0, 2, "158_1"},
                           {"DADI puA", 2, {{151, 2}}, 0, 0, 2, "158_2"}}};
    struct Row
    {
        OMS_kolm_struct_rev_type revision;
        const char* lines;
    };
    const Row rows[] = {
        {oms_kolm_struct_rev_34_0, "DADI ka 0\r\nDADI ka 1\r\nDADI puA 2\r\n"},
        {oms_kolm_struct_rev_35_0, "DADI nu 900 0\r\nDADI ny 1800 1\r\nDADI puA 2\r\n"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(int(row.revision));
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}}, 5, {}, row.revision);
        EXPECT_EQ(Report(fixture).rfind(row.lines, 0), 0u) << Report(fixture);
    }
}

TEST_F(DetectedHW_ReportTest, SupportedInletsCountOnlyTheFlagsOfThePortIndex)
{
    CByteArray flags;
    for (int i = 0; i < 20; ++i)
        flags.Add(BYTE(i % 2 == 0 ? 1 : 0));
    struct Row
    {
        int portIndex;
        int count;
    };
    // 16 flags from port index x 16; the list ends four flags into index 1; index 2 lies past it.
    const Row rows[] = {{0, 8}, {1, 2}, {2, 0}, {40, 0}, {-1, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(CDisplayDetectedHW_InfoView::GetNoOfSupportedInlets(row.portIndex, flags), row.count)
            << row.portIndex;
}

// When a timer of the user-interface thread fired, on the virtual clock.
DWORD g_timerFired = 0;
void NoteTimer(HWND, UINT, UINT_PTR, DWORD)
{
    g_timerFired = GetTickCount();
}

TEST_F(DetectedHW_ReportTest, TheViewAsksAfterAnUnpumpedWaitAndASecondRequestTakesTheFirstOnesPlace)
{
    // Capability 14 is not offered here: the station cannot report.
    const std::string cannot =
        std::string("Could not detect HW information: ") +
        g_serviceResultTypeConvTableObj.ID_ToText(srNotImplemented, CT_PLAIN_LOOKUP).GetString() + "\r\n";
    g_timerFired = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 1000, &NoteTimer);
    const DWORD start = GetTickCount();
    CDisplayDetectedHW_InfoOperation::Operate(Station());
    const DWORD asked = GetTickCount();
    Pump();
    KillTimer(nullptr, timer);
    EXPECT_GE(asked - start, CDisplayDetectedHW_InfoView::kSettleMs);
    // The timer due after a second fired only once the wait was over.
    EXPECT_GE(g_timerFired - start, CDisplayDetectedHW_InfoView::kSettleMs);
    auto* const first = Newest<CDisplayDetectedHW_InfoView>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first), cannot);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);

    // The caption is the view's own again after every resize.
    first->GetParentFrame()->SetWindowText("Renamed");
    first->MoveWindow(0, 0, 300, 200);
    Pump();
    EXPECT_EQ(Title(first), "Detected HW Information");

    velk::ui::CRect place;
    first->GetParentFrame()->GetWindowRect(&place);
    CDisplayDetectedHW_InfoOperation::Operate(Station());
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 1);
    auto* const second = Newest<CDisplayDetectedHW_InfoView>();
    ASSERT_NE(second, nullptr);
    velk::ui::CRect now;
    second->GetParentFrame()->GetWindowRect(&now);
    EXPECT_EQ(now.top, place.top);
    EXPECT_EQ(TextOf(second), cannot);
}

} // namespace

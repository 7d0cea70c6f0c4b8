// Every operation that the element-number table names as the sender of an element sends it with its
// row's element number, and the table names every such operation here.
#include "export_fixture.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/protocol/exports_antenna.h"
#include "kolm/protocol/exports_cabinets.h"
#include "kolm/protocol/exports_power.h"
#include "kolm/protocol/exports_power_battery.h"
#include "kolm/protocol/exports_radio.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "platform/core/clock.h"

#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>

namespace kolmtest
{
namespace
{

// Puts the library into a state where each sender named by the element-number table gets its
// element out, without running a real connect or IDB read. SetUp builds the IDB, sets capabilities
// and state directly and lets the fake station accept each write. The test then walks the table,
// calls the matching entry of Senders for each row that names one, and compares the element
// numbers in the sent requests with the row. Clock and message boxes are replaced, so neither
// waits nor questions hold it up.
class ElementNumberTest : public ExportTest
{
protected:
    void SetUp() override
    {
        // The node elements wait the station's pause after them: on the virtual clock.
        scoped = std::make_unique<velk::CScopedClock>(clock);
        ExportTest::SetUp();
        // An operation that puts up a message box gets OK at once and does not wait for a user.
        velk::SetMessageBoxPresenter([](const char*, const char*, unsigned int, unsigned int)
                                     { return IDOK; });
        // Has to follow ExportTest::SetUp, which creates the hidden window that receives the
        // establish indication.
        Connect();
        // A station of the newest revision with a central unit and a transceiver, on a T1 interface,
        // connected, with the capabilities that let every element through.
        global_IDB = NewIdb(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0},
                                                       {dbh_MainFunction, 2, static_cast<FuncType>(1), 0}});
        OMS_kolm_transmission_interf_conf_type conf;
        // Read, changed and written back, so that only the interface type differs from what the
        // image holds.
        global_IDB->GetTransmissionInterfConf(&conf);
        conf.interfaceType = 1;
        ASSERT_EQ(global_IDB->SetTransmissionInterfConf(&conf), 0);
        for (const int capability : {50, 52, 53, 54, 56, 59, 62, 64})
            SetCapabilities(static_cast<Kolm_CapabilitieType>(capability), true);
        // One cabinet in the system-voltage element.
        global_IDB->GetCDB()->m_data.kolm_SystemVoltage->Bound().data[3] = 1;
        // Set directly: Connect brings up the link only and does not run the station's connect
        // sequence or read an IDB.
        global_state = C;
        // A hook and not the answers map, as each entry in the map is used up by one request while
        // some operations send several writes. Each write-element request, code 16, is answered
        // with 17 and result 0; without that answer the operation would not see its write
        // accepted.
        link.onSend = [](const Bytes& pdu)
        {
            if (pdu[0] == 16)
                PostReply({17, 0});
        };
    }
    void TearDown() override
    {
        velk::SetMessageBoxPresenter(nullptr);
        ExportTest::TearDown();
        // Last, since the teardown before it still belongs to the virtual clock.
        scoped.reset();
    }

    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scoped;
};

// One call of each sending operation, with a record it takes.
std::map<std::string, std::function<OMS_kolm_result_type()>> Senders()
{
    // The records are static because the returned functions use them without capturing them, and
    // run after Senders has returned. They are shared by all calls, so an operation that changed
    // its record would pass the change on to a later call.
    static Kolm_PowerSupply supply;
    static Kolm_PowerDistribution distribution;
    // This record needs its two counts filled in; the records without an initializer go out with
    // their default values.
    static Kolm_BatteryParameters battery26 = []
    {
        Kolm_BatteryParameters battery;
        battery.noOfParameterSets = 1;
        battery.noOfBatteryTypes = MAX_NO_BATTERY_DATA;
        return battery;
    }();
    static Kolm_BatteryParameter2 battery34;
    static Kolm_BatteryParameters52 battery52;
    static Kolm_PowerSystemSetup setup;
    static BatteryBackupTimeTestParameters backupTest;
    static BatteryTestParameters batteryTest;
    static Kolm_SharedCabinetParameters sharedCabinet;
    static OMS_kolm_PCM_element_type pcm{1, 2};
    static OMS_kolm_LBO_element_type lbo{3, 4};
    static OMS_kolm_TNOM_element_type tnom{1, 7, 0x1234};
    static OMS_kolm_Receiver_Sensitivity_element_type sensitivity{1, 2};
    static PCM_C_D_Parameters pcmCD{1, 2, 3, 4, 5, 6};
    static GPS_Data gps{1, 0x0102, 0x0304};
    static Kolm_Identity identity{"SITE", "DESCRIPTION"};
    static ESB_DelayArray delays;
    static Kolm_NodeControl nodes;
    static Kolm_AntennaSupervisionEntry supervision;
    static AlarmPortConfiguration ports;
    static SSHWU_HubPosition hubs;
    static Kolm_EC_CascadingOrder order;
    static const int no = 0;
    // The keys must match the table's sentBy texts letter for letter, odd spellings included,
    // since the lookup is by that text. A new sender in the table needs an entry here, and an
    // entry whose row is gone has to go too; the test fails in both cases.
    return {
        {"Kolm_SetSystemVoltage", [] { return Kolm_SetSystemVoltage(480, 0); }},
        {"Kolm_SetBatteryBackupTimeTestParameters",
         [] { return Kolm_SetBatteryBackupTimeTestParameters(backupTest); }},
        {"Kolm_SetPowerSupply", [] { return Kolm_SetPowerSupply(&supply); }},
        {"Kolm_SetPowerDistribution", [] { return Kolm_SetPowerDistribution(&distribution); }},
        {"Kolm_SetBatteryParameters_26_0", [] { return Kolm_SetBatteryParameters_26_0(&battery26); }},
        {"Kolm_SetKolm_SharedBattery", [] { return Kolm_SetKolm_SharedBattery(1); }},
        {"WirteElement_BatteryTestParameters",
         [] { return WirteElement_BatteryTestParameters(batteryTest); }},
        {"Kolm_SetBatteryParameters_34_0", [] { return Kolm_SetBatteryParameters_34_0(&battery34); }},
        {"WriteElement_SharedCabinetParameters",
         [] { return WriteElement_SharedCabinetParameters(sharedCabinet); }},
        {"Kolm_SetKolm_PowerSystemSetup", [] { return Kolm_SetKolm_PowerSystemSetup(&setup); }},
        {"WriteElement_BattertParameters52", [] { return WriteElement_BattertParameters52(battery52); }},
        {"Kolm_SetKolm_ClimateControlMode", [] { return Kolm_SetKolm_ClimateControlMode(1); }},
        {"Kolm_SetKolm_ClimateRegulationSystem", [] { return Kolm_SetKolm_ClimateRegulationSystem(2); }},
        {"Kolm_SetPCM_Element", [] { return Kolm_SetPCM_Element(&pcm, no); }},
        {"Kolm_SetLBO_T1_Element", [] { return Kolm_SetLBO_T1_Element(&lbo); }},
        {"Kolm_SetNetworkTopElement", [] { return Kolm_SetNetworkTopElement(1, no); }},
        {"Kolm_SetFDL_Use", [] { return Kolm_SetFDL_Use(1); }},
        {"Kolm_SetTNOM_Element", [] { return Kolm_SetTNOM_Element(&tnom, no); }},
        {"Kolm_SetReceiver_Sensitivity_Element",
         [] { return Kolm_SetReceiver_Sensitivity_Element(&sensitivity, no); }},
        {"Kolm_SetTF_CompensationElement",
         [] {
             return Kolm_SetTF_CompensationElement({-300, 5}, 0);
         }},
        {"Kolm_SetPCM_C_D_Element", [] { return Kolm_SetPCM_C_D_Element(pcmCD, no); }},
        {"Kolm_SetGPS_Data", [] { return Kolm_SetGPS_Data(gps); }},
        {"Kolm_SetKolm_TF_HoldoverMode", [] { return Kolm_SetKolm_TF_HoldoverMode(1); }},
        {"Kolm_SetKolm_Identity", [] { return Kolm_SetKolm_Identity(identity); }},
        {"Kolm_SetESB_DelayList", [] { return Kolm_SetESB_DelayList(delays); }},
        {"Kolm_ClearTechnicianPresent", [] { return Kolm_ClearTechnicianPresent(); }},
        {"WriteElement_NodeControl_26_0", [] { return WriteElement_NodeControl_26_0(nodes, false); }},
        {"WriteElement_NodeControl_28_0", [] { return WriteElement_NodeControl_28_0(nodes, false); }},
        {"WriteElement_NodeInformation", [] { return WriteElement_NodeInformation(nodes); }},
        {"WriteElement_ExternalNodeInformation", [] { return WriteElement_ExternalNodeInformation(nodes); }},
        {"Kolm_SetAntennaSupervisionInfo", [] { return Kolm_SetAntennaSupervisionInfo(0, 0, &supervision); }},
        {"Kolm_SetAlarmPortConfiguration", [] { return Kolm_SetAlarmPortConfiguration(ports); }},
        {"Kolm_SetAlarmPortConfiguration_35_0",
         [] { return Kolm_SetAlarmPortConfiguration_35_0(ports, true); }},
        {"WirteElement_SSHWU_HubPosition", [] { return WirteElement_SSHWU_HubPosition(hubs); }},
        {"WriteElement_EC_CascadingOder", [] { return WriteElement_EC_CascadingOder(order); }},
    };
}

// Checks both directions: each sender in the table has a call here that sends the right number,
// and each call here is named by some row. An operation named by several rows runs once for each
// and must match the row's number each time.
TEST_F(ElementNumberTest, EveryWriteThroughExportSendsItsRowsElementNumber)
{
    const auto senders = Senders();
    std::set<std::string> named;
    for (const DBH_ElementNumber& row : DBH_ElementNumbers())
    {
        // Rows that name no sender have nothing to call and are left out of the check.
        if (row.sentBy == nullptr)
            continue;
        SCOPED_TRACE(row.sentBy);
        named.insert(row.sentBy);
        const auto sender = senders.find(row.sentBy);
        // Ends the whole test, as the call below would go through an end iterator.
        ASSERT_NE(sender, senders.end()) << "no call of the operation the table names";
        // Only the requests of this row's operation may be collected below.
        link.sent.clear();
        EXPECT_EQ(sender->second(), oms_kolm_result_ok);
        EXPECT_EQ(GetErrorStatus(), 0);
        // Cleared even when the check above failed, so that one operation's error is not counted
        // against the rows after it.
        ClearErrorStatus();
        // One write-element request (one a unit for the technician flags), each with the row's number.
        std::vector<int> elements;
        // Byte 1 of a write-element request is the element number. Requests with other codes may
        // go out around the writes and are passed over.
        for (const Bytes& pdu : link.sent)
            if (pdu.size() >= 2 && pdu[0] == 16)
                elements.push_back(pdu[1]);
        // Without this, an operation that sends nothing would pass, because the comparison below
        // holds for two empty lists.
        ASSERT_FALSE(elements.empty());
        // The expected list has the same length as the sent one: two writes for a row with number
        // 7 must read {7, 7}. How many writes an operation makes is left open.
        EXPECT_EQ(elements, std::vector<int>(elements.size(), row.stationElementNumber));
    }
    // Catches an entry that no row reached, such as one whose operation was renamed in the table.
    for (const auto& sender : senders)
        EXPECT_EQ(named.count(sender.first), 1u) << sender.first << " is no row's sender";
}

} // namespace
} // namespace kolmtest

// The radio unit on the real kolm: its ports towards the digital unit (alone, cascaded, on a ring),
// the CPRI lines of the ports it leads, its antenna-system voltage and antenna configuration, the
// cables on its data ports and its reset.
#include "chain_station.h"

#include "velk/objects/units/rus.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using objects_test::CableTest;
using objects_test::Fn;

class RusTest : public CableTest
{
protected:
    // The information text from the port section on.
    static std::string PortsText(CRUS_Obj* rus)
    {
        if (rus == nullptr)
            return "(no radio unit)";
        CString info;
        rus->GetInfo(info);
        const std::string text = info.GetString();
        size_t from = std::string::npos;
        for (const char* mark :
             {"\r\nRUS Port", "\r\nCascaded", "\r\nRing topology", "\r\nCPRI", "\r\nRUS Antenna"})
            from = std::min(from, text.find(mark));
        return from == std::string::npos ? std::string() : text.substr(from);
    }

    CCableObj* CableOf(int funcType, int instance = 0)
    {
        return dynamic_cast<CCableObj*>(manager->GetRU_Obj(FuncType(funcType), instance));
    }
    std::string NameOf(int funcType)
    {
        CString name;
        if (CCableObj* cable = CableOf(funcType))
            cable->GetName(name);
        return name.GetString();
    }
    void ExpectNoErrors()
    {
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("*** ERROR MESSAGE ***"), std::string::npos) << errors.substr(0, 600);
    }
};

// Alone on its port: the port its Data 1 faces, no data lines, its CPRI line. First of a cascade: both
// data lines (the port towards the digital unit Slave, the other Master) and its CPRI line. Second:
// only Data 1 and no CPRI line, which belongs to the first unit of the port. With the antenna
// configuration of the MCTR of the unit's number, where there is one.
TEST_F(RusTest, PortsAloneAndCascaded)
{
    HoldRadios();
    const std::string first = NameOf(156);
    const std::string link = NameOf(157);
    const std::string antenna = "\r\nAntenna Type:\r\n  External\r\n\r\nFeeder Supervision:\r\n  Off\r\n";
    EXPECT_EQ(PortsText(manager->GetRUS_Obj(0)),
              "\r\nCascaded\r\n\r\nRUS Ports:\r\n  Data 1: " + first + " (Slave)\r\n  Data 2: " + link +
                  " (Master)\r\n\r\nCPRI Characteristics:\r\n  DUG Port "
                  "\tLine speed\tMode\r\n  RI A\t\t1.23 Gbps  \tMaster\r\n" +
                  antenna);
    EXPECT_EQ(PortsText(manager->GetRUS_Obj(1)),
              "\r\nCascaded\r\n\r\nRUS Ports:\r\n  Data 1: " + link + " (Slave)\r\n" + antenna);
    EXPECT_EQ(PortsText(manager->GetRUS_Obj(2)),
              "\r\nRUS Port:\r\n  Data 2\r\n\r\nCPRI Characteristics:\r\n  DUG "
              "Port \tLine speed\tMode\r\n  RI B\t\t2.46 Gbps  \tSlave\r\n");
    ExpectNoErrors();
}

// The cable on a data port by the radio unit's number and the port code at either end; "-" without one.
TEST_F(RusTest, CablesOnTheDataPorts)
{
    HoldRadios();
    EXPECT_EQ(CRUS_Obj::GetCableObj(0, 206), CableOf(156));
    EXPECT_EQ(CRUS_Obj::GetCableObj(0, 207), CableOf(157));
    EXPECT_EQ(CRUS_Obj::GetCableObj(1, 206), CableOf(157));
    EXPECT_EQ(CRUS_Obj::GetCableObj(1, 207), nullptr);
    EXPECT_EQ(CRUS_Obj::GetCableObj(2, 207), CableOf(156, 1));
    EXPECT_EQ(CRUS_Obj::GetCableObj(2, 206), nullptr);
    ASSERT_NE(manager->GetRUS_Obj(1), nullptr);
    EXPECT_EQ(manager->GetRUS_Obj(1)->GetCableName(1, 207), "-");
    EXPECT_EQ(manager->GetRUS_Obj(1)->GetCableName(1, 206), NameOf(157));
    ExpectNoErrors();
}

// On a ring: "Term RE: No" for a unit the ring only passes, and both roles Slave with "Term RE: Yes"
// for the unit that ends it.
TEST_F(RusTest, RingTopology)
{
    HoldRadios();
    MFRing ring;
    ring.number = 1;
    ring.entry[0] = {206, 0, 151, 1};
    ASSERT_EQ(app->SetMFRing(ring), srOK);
    const std::string first = NameOf(156);
    const std::string link = NameOf(157);
    const std::string zero = PortsText(manager->GetRUS_Obj(0));
    EXPECT_EQ(zero.substr(0, zero.find("\r\nCPRI")),
              "\r\nRing topology\r\nTerm RE: No\r\n\r\nRUS Ports:\r\n  Data 1: " + first +
                  " (Slave)\r\n  Data 2: " + link + " (Master)\r\n");
    const std::string one = PortsText(manager->GetRUS_Obj(1));
    EXPECT_EQ(one.substr(0, one.find("\r\nAntenna")),
              "\r\nRing topology\r\nTerm RE: Yes\r\n\r\nRUS Ports:\r\n  Data 1: " + link + " (Slave)\r\n");
    ExpectNoErrors();
}

// A connected-units entry naming a port beyond the CPRI data is the IDB's fault: reported, and the
// text ends there.
TEST_F(RusTest, APortTheCPRI_DataLacksEndsTheText)
{
    HoldRadios();
    CPRI_LinkArray one;
    one.Add(CPRI_LinkData{0, 0, 0, 206});
    ASSERT_EQ(app->SetCPRILinkConfiguration(one), srOK);
    WatchBoxes(1);
    const std::string text = PortsText(manager->GetRUS_Obj(2));
    EXPECT_EQ(text, "\r\nRUS Port:\r\n  Data 2\r\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("cpriData.GetSize() >= port + 1"), std::string::npos) << boxes[0];
    NewErrors();
}

TEST_F(RusTest, AntennaSystemVoltage)
{
    HoldRadios();
    Kolm_RUS_AntennaSysVoltageConfig voltages;
    voltages.noOfEntries = 1;
    voltages.entries[0] = {151, 0, tv17V};
    ASSERT_EQ(Kolm_SetAntennaSystemVoltageConfig(&voltages), oms_kolm_result_ok);
    ASSERT_NE(manager->GetRUS_Obj(0), nullptr);
    EXPECT_EQ(manager->GetRUS_Obj(0)->GetAntennaSystemVoltageInfo(),
              "\r\nRUS Antenna System Voltage:\r\n  17 V\r\n");
    EXPECT_EQ(manager->GetRUS_Obj(1)->GetAntennaSystemVoltageInfo(), "");
    ExpectNoErrors();
}

// With the support-system reset (capability 57) the station resets the radio unit (request 93); without
// it the Quil link is asked; a radio unit without its function resets nothing.
TEST_F(RusTest, Reset)
{
    HoldRadios();
    ConnectStationHoldingTheIdb();
    manager->DeleteObjects();
    manager->CreateObjects();
    CRUS_Obj* rus = manager->GetRUS_Obj(1);
    ASSERT_NE(rus, nullptr);
    ::SetCapabilities(Kolm_CapabilitieType(57), true);
    const size_t before = station.Requests().size();
    EXPECT_EQ(rus->Reset(), srOK);
    std::vector<idb_builder::Bytes> requests = station.Requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back(), (idb_builder::Bytes{93, 151, 1}));
    EXPECT_TRUE(quil.resets.empty());

    ::SetCapabilities(Kolm_CapabilitieType(57), false);
    rus->Reset();
    EXPECT_EQ(quil.resets, (std::vector<std::string>{"151,1"}));
    EXPECT_EQ(station.Requests().size(), before + 1);

    CRUS_Obj bare(5);
    EXPECT_EQ(bare.Reset(), srError);
    EXPECT_EQ(quil.resets.size(), 1u);
    NewErrors();
}

} // namespace

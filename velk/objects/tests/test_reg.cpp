// The radio group on the real kolm: its members, ports and CPRI lines, the antenna configuration
// without MCTRs, the group log of its radio units and the station operations of a group without any.
#include "chain_station.h"

#include "velk/objects/units/reg.h"

#include <string>

namespace
{

using objects_test::CableTest;
using objects_test::Fn;

class RegTest : public CableTest
{
protected:
    // The radio units 0 and 1 (a cascade on the digital unit's port 0) in group 0 with the CPRI cable
    // between them, radio unit 2 alone in group 1, and group 2 without radio units; the objects made
    // again from that configuration.
    void HoldGroups()
    {
        HoldRadios({{158, 0}, {158, 1}, {158, 2}});
        REG_ConfigurationType reg;
        reg.noOfGroups = 3;
        reg.groups[0].noOfUnits = 3;
        reg.groups[0].units[0] = FuncId{FuncType(151), 0};
        reg.groups[0].units[1] = FuncId{FuncType(157), 0};
        reg.groups[0].units[2] = FuncId{FuncType(151), 1};
        reg.groups[1].noOfUnits = 1;
        reg.groups[1].units[0] = FuncId{FuncType(151), 2};
        ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK);
        manager->DeleteObjects();
        manager->CreateObjects();
    }
    CREG_Obj* Group(int n) { return dynamic_cast<CREG_Obj*>(manager->GetRU_Obj(FuncType(158), n)); }
    std::string CableName(int funcType, int instance)
    {
        CString name;
        if (CRU_Obj* cable = manager->GetRU_Obj(FuncType(funcType), instance))
            cable->GetName(name);
        return name.GetString();
    }
    static std::string From(const CString& text, const char* mark)
    {
        const std::string all = text.GetString();
        const size_t at = all.find(mark);
        return at == std::string::npos ? "(no " + std::string(mark) + ")" : all.substr(at);
    }
    void ExpectNoErrors()
    {
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("*** ERROR MESSAGE ***"), std::string::npos) << errors.substr(0, 600);
    }
};

// A cascaded group: one "Cascaded" line for its CPRI cable member, the port line of its first radio
// unit towards the digital unit and of the second on its Data 2, and only the first unit's CPRI line.
// A group alone on its port: its CPRI line. Without MCTRs the antenna configuration is "Undefined".
TEST_F(RegTest, MembersPortsAndCPRI)
{
    HoldGroups();
    ASSERT_NE(Group(0), nullptr);
    const std::string undefined =
        "\r\nAntenna Type:\r\n  Undefined\r\n\r\nFeeder Supervision:\r\n  Undefined\r\n";
    const std::string header = "\r\n\r\nCPRI Characteristics:\r\n  DUG Port \tLine speed\tMode\r\n";
    CString info;
    Group(0)->GetInfo(info);
    // The second unit of the cascade faces the first with its Data 1: no port line, no CPRI line.
    EXPECT_EQ(From(info, "\r\n  RE "),
              "\r\n  RE 0\r\n\r\n  RE 1\r\n\r\nCascaded\r\n\r\nVAV Ports:\r\n Data 1: " + CableName(156, 0) +
                  "\r\n" + header + "  RI A\t\t1.23 Gbps  \tMaster\r\n" + undefined);
    // Alone on its port but facing it with its Data 2: the port line is only for Data 1.
    info.Empty();
    Group(1)->GetInfo(info);
    EXPECT_EQ(From(info, "\r\n  RE "),
              "\r\n  RE 2\r\n\r\nVAV Ports:\r\n" + header + "  RI B\t\t2.46 Gbps  \tSlave\r\n" + undefined);
    info.Empty();
    Group(2)->GetInfo(info);
    EXPECT_EQ(From(info, "\r\nVAV"), "\r\nVAV Ports:\r\n" + header + undefined);
    ExpectNoErrors();
}

// The logs of the group's radio units under their headers; a later read that fails keeps what the
// earlier ones brought and gives its result; a first read that fails ends the walk at once.
TEST_F(RegTest, GroupLog)
{
    HoldGroups();
    ASSERT_NE(Group(0), nullptr);
    quil.kolmLogs = {{0, {srOK, "log zero"}}, {1, {srOK, "log one"}}};
    CString log;
    EXPECT_EQ(Group(0)->GetKolm_Log(7, log, nullptr, latDetailed, false, FuncType(9)), srOK);
    EXPECT_EQ(std::string(log.GetString()),
              "\r\nRE 0\r\n----\r\n\r\nlog zero\r\nRE 1\r\n----\r\n\r\nlog one");
    EXPECT_EQ(quil.logReads, (std::vector<std::string>{"151,0,1,1", "151,1,1,0"}));

    quil.kolmLogs[1] = {ServiceResult(16), "part"};
    log.Empty();
    EXPECT_EQ(Group(0)->GetKolm_Log(0, log, nullptr, latGeneral, true, FuncType(151)), ServiceResult(16));
    EXPECT_EQ(std::string(log.GetString()), "\r\nRE 0\r\n----\r\n\r\nlog zero\r\nRE 1\r\n----\r\n\r\n");

    quil.kolmLogs[0] = {ServiceResult(23), "partial"};
    log.Empty();
    EXPECT_EQ(Group(0)->GetKolm_Log(0, log, nullptr, latGeneral, true, FuncType(151)), ServiceResult(23));
    EXPECT_EQ(std::string(log.GetString()), "partial");
    ExpectNoErrors();
}

// A group without radio units: an empty log and 0; every station operation 25.
TEST_F(RegTest, AGroupWithoutRadioUnits)
{
    HoldGroups();
    CREG_Obj* empty = Group(2);
    ASSERT_NE(empty, nullptr);
    CString log = "old";
    EXPECT_EQ(empty->GetKolm_Log(0, log, nullptr, latGeneral, true, FuncType(151)), srOK);
    EXPECT_EQ(log, "");
    EXPECT_EQ(empty->ChangeLocalRemoteState(), srError);
    EXPECT_EQ(empty->ChangeMaintenanceMode(vtLocal, MaintenanceModeType(0), 0), srError);
    EXPECT_EQ(empty->Reset(), srError);
    int areas = 0;
    EXPECT_EQ(empty->GetKolm_LogAreas(0, areas, nullptr), srError);
    EXPECT_TRUE(quil.resets.empty());
    ExpectNoErrors();
}

} // namespace

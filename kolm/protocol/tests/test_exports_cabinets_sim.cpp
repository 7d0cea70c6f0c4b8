// The writes of expected units, cabinets and station commands against the station simulator over the
// real TCP/IP link: what the station takes, and that a refusal leaves the IDB as it was.
#include "protocol_fixture.h"

#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/tests/idb_builder.h"
#include "kolm/protocol/exports_cabinets.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_transfer.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/rvelk_ip_internal.h"
#include "tools/station_sim/station_tcp.h"

#include <memory>

namespace kolmtest
{
namespace
{

constexpr FuncType kTRX = FuncType(1);

OMS_kolm_result_type NoProgress(CString&, unsigned char)
{
    return oms_kolm_result_ok;
}
void Disconnected(int) {}
void Monitor(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}

class CabinetExportsSimTest : public ProtocolTest
{
protected:
    bool StartsMessageLayer() const override { return false; }

    void SetUp() override
    {
        ProtocolTest::SetUp();
        static bool filled = false;
        if (!filled)
            InitGeneral();
        filled = true;
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        velk::rvelk_ip::ResetModuleForTest();
        ASSERT_TRUE(RVELK_IP_ModuleStart());
        kolm::LinkSeam seam = kolm::DefaultLinkSeam();
        seam.checkVelkType = [] { return 2; };
        kolm::SetLinkSeam(seam);
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init(NoProgress, Disconnected, Monitor);
        kolm::SetAcceptedRadioUnitNames({});

        // The station's IDB: two TRXs sharing sub units, read so that the terminal holds it.
        idb_builder::ImageRequest request;
        request.rev = oms_kolm_struct_rev_55_0;
        request.units = {{dbh_MainFunction, 1, kTRX, 0},
                         {dbh_MainFunction, 3, kTRX, 1},
                         {dbh_SubFunction, 3, FuncType(4), 3},
                         {dbh_SubFunction, 4, FuncType(5), 4},
                         {dbh_PassiveFunction, 1, FuncType(8), 0}};
        model.SetImage(idb_builder::Build(request).image);
        Kolm_SetCommunicationMode(1);
        record.bscAddress = "127.0.0.1";
        record.bscPort.Format("%d", tcp->Port());
        record.bscPassword = "secret";
        record.bscMOIndex = "2A000800";
        ConnectResultType result = crProtocolError;
        ASSERT_EQ(Kolm_Connect(&record, result, 0, 0), 0);
        ASSERT_EQ(Kolm_ReadIDB(), 0);
        ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
    }

    void TearDown() override
    {
        Kolm_Disconnect(1, 1);
        kolm::ResetConnection();
        RVELK_IP_ModuleStop();
        velk::rvelk_ip::ResetModuleForTest();
        ProtocolTest::TearDown();
        tcp.reset();
    }

    Bytes LastRequest() const { return model.Requests().back(); }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
};

TEST_F(CabinetExportsSimTest, TheStationTakesOrRefusesEachKindOfWrite)
{
    // The expected list.
    CArray<FuncId, FuncId> expected, prepared;
    prepared.Add(FuncId{kTRX, 1});
    EXPECT_EQ(Kolm_SetFuncs(expected, prepared, 0), 0);
    EXPECT_EQ(LastRequest(), (Bytes{19, 0, 1, 1, 1}));
    EXPECT_EQ(Kolm_IsPrepared(kTRX, 1, ""), oms_kolm_bool_true);
    model.SetResult(19, 5);
    expected.Add(FuncId{kTRX, 1});
    prepared.RemoveAll();
    EXPECT_EQ(Kolm_SetFuncs(expected, prepared, 0), 5);
    EXPECT_EQ(Kolm_IsPrepared(kTRX, 1, ""), oms_kolm_bool_true);

    // An element built for the station.
    Kolm_EC_CascadingOrder order;
    order.nodeCascadingOrder = 1;
    order.numberOfEntries = 3;
    for (DWORD e : {3, 1, 2})
        order.entries.Add(e);
    EXPECT_EQ(Kolm_SetKolm_EC_CascadingOrder(order), 0);
    EXPECT_EQ(model.Elements()[40], (Bytes{1, 3, 3, 1, 2}));
    model.SetResult(16, 5);
    order.entries[0] = 9;
    EXPECT_EQ(Kolm_SetKolm_EC_CascadingOrder(order), 5);
    Kolm_EC_CascadingOrder read;
    EXPECT_EQ(Kolm_GetKolm_EC_CascadingOrder(read), 0);
    ASSERT_EQ(read.entries.GetSize(), 3);
    EXPECT_EQ(read.entries[0], 3u);
    EXPECT_EQ(model.Elements()[40], (Bytes{1, 3, 3, 1, 2}));

    // A station command.
    EXPECT_EQ(Kolm_ResetSupportSystemUnit(FuncId{FuncType(142), 2}), 0);
    EXPECT_EQ(LastRequest().at(0), 93);
    model.SetResult(93, 16);
    EXPECT_EQ(Kolm_ResetSupportSystemUnit(FuncId{FuncType(142), 2}), 16);

    // The cabinet information stays in the IDB even while the station's IDB is held.
    const BYTE one = 1;
    global_IDB->GetCDB()->m_data.kolm_Config_Id_3_0->Bound().Write(DBH_ConfigId_3_0::Number_of_Entries.offset,
                                                                   1, &one);
    const size_t requests = model.Requests().size();
    OMS_kolm_cabinet_info_3_0_type info;
    info.cabinetVariant = 4;
    Kolm_SetCabinetInfo_3_0(0, &info);
    OMS_kolm_cabinet_info_3_0_type back;
    Kolm_GetCabinetInfo_3_0(0, &back);
    EXPECT_EQ(back.cabinetVariant, 4);
    EXPECT_EQ(model.Requests().size(), requests);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
}

} // namespace
} // namespace kolmtest

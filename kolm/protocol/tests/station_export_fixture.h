// The station simulator behind the real TCP/IP link, the library connected to it and holding the
// station's IDB: where the exports' tests see what the station takes and what it refuses.
#pragma once

#include "export_fixture.h"

#include "kolm/protocol/kolm_transfer.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include <memory>

namespace kolmtest
{

class StationExportTest : public ProtocolTest
{
protected:
    bool StartsMessageLayer() const override { return false; }

    // The IDB the station holds; by default its main unit alone.
    virtual idb_builder::ImageRequest StationIdb() const { return MainUnitIdb(oms_kolm_struct_rev_55_0); }

    static idb_builder::ImageRequest MainUnitIdb(OMS_kolm_struct_rev_type rev)
    {
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        request.rev = rev;
        return request;
    }

    void SetUp() override
    {
        ProtocolTest::SetUp();
        model.SetImage(idb_builder::Build(StationIdb()).image);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        record = velk_test::UseIpRoute(tcp->Port());
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init([](CString&, unsigned char) { return oms_kolm_result_ok; }, [](int) {},
                  [](unsigned short, OMS_kolm_result_type, unsigned char, char*) {});
        // No names file beside the test program decides what the IDB read accepts.
        kolm::SetAcceptedRadioUnitNames({});
        Kolm_SetCommunicationMode(1);
        ConnectResultType result = crProtocolError;
        ASSERT_EQ(Kolm_Connect(&record, result, 0, 0), oms_kolm_result_ok);
        ASSERT_EQ(Kolm_ReadIDB(), oms_kolm_result_ok);
        ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
    }

    void TearDown() override
    {
        Kolm_Disconnect(1, 1);
        kolm::ResetConnection();
        velk_test::LeaveIpRoute();
        ProtocolTest::TearDown();
        tcp.reset();
    }

    // The station's last request; none yet reads as empty, so that the comparison fails cleanly.
    Bytes LastRequest() const
    {
        const std::vector<Bytes> requests = model.Requests();
        return requests.empty() ? Bytes() : requests.back();
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
};

} // namespace kolmtest

// The writes of expected units, cabinets and station commands against the station simulator over the
// real TCP/IP link: what the station takes, and that a refusal leaves the IDB as it was.
#include "station_export_fixture.h"

#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/protocol/exports_cabinets.h"

namespace kolmtest
{
namespace
{

constexpr FuncType kTRX = FuncType(1);

class CabinetExportsSimTest : public StationExportTest
{
protected:
    void SetUp() override
    {
        FillGeneralTablesOnce();
        StationExportTest::SetUp();
    }

    // Two TRXs sharing sub units.
    idb_builder::ImageRequest StationIdb() const override
    {
        idb_builder::ImageRequest request;
        request.rev = oms_kolm_struct_rev_55_0;
        request.units = {{dbh_MainFunction, 1, kTRX, 0},
                         {dbh_MainFunction, 3, kTRX, 1},
                         {dbh_SubFunction, 3, FuncType(4), 3},
                         {dbh_SubFunction, 4, FuncType(5), 4},
                         {dbh_PassiveFunction, 1, FuncType(8), 0}};
        return request;
    }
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

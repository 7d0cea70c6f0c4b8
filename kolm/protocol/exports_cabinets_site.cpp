// Cabinet information and the site elements: cabinet parameters and profiles, cables, shelves, hub
// positions, the EC cascading order, the DU IDL2 ports and the support-unit attributes.
#include "kolm/protocol/exports_cabinets.h"
#include "kolm/dbh/elements/element_numbers.h"

#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/export_guards.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_cabinets_checks.h"
#include "kolm/protocol/exports_unit_guards.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"

#include <iterator>

using namespace kolm::cabinets;
namespace guards = kolm::unit_guards;

namespace
{

// The revision gates on the library's IDB, which exists from the library's start on.
constexpr char kIdbRevision[] = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_";
// The gates of the cabinet information and parameters are logged as failed checks, not as failed
// requirements.
constexpr char kRev3Checked[] = "struct_rev >= oms_kolm_struct_rev_3_0";
constexpr char kRev26Checked[] = "struct_rev >= oms_kolm_struct_rev_26_0";

bool LinkedOrLocal()
{
    return global_state == oms_kolm_velk_state_local ||
           global_state == oms_kolm_velk_state_connected_local_IDB ||
           global_state == oms_kolm_velk_state_connected;
}

} // namespace

void Kolm_GetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info)
{
    VELK_TRACE_FUNCTION("Kolm_GetCabinetInfo_3_0()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .State(guards::G2)
                           .Idle()
                           .Require(cabinet_info != nullptr, "cabinet_info != NULL")
                           .Revision(oms_kolm_struct_rev_3_0, kRev3Checked, TRACE_CHECK_FAILED), );
    global_IDB->GetCabinetInfo_3_0(cabinet, cabinet_info);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_GetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info, CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetCabinetInfo_3_0(file)");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).Idle().Require(cabinet_info != nullptr, "cabinet_info != NULL"), );
    kolm::WithFileIdb(fileName.GetString(),
                      [&](CDBH_IDB_Obj& idb) { idb.GetCabinetInfo_3_0(cabinet, cabinet_info); });
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_SetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info)
{
    VELK_TRACE_FUNCTION("Kolm_SetCabinetInfo_3_0()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .State(guards::G2)
                           .Idle()
                           .Require(cabinet_info != nullptr, "cabinet_info != NULL")
                           .Revision(oms_kolm_struct_rev_3_0, kRev3Checked, TRACE_CHECK_FAILED), );
    global_IDB->SetCabinetInfo_3_0(cabinet, cabinet_info);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetCabinetParameters_26_0(const BYTE& cabinet, BYTE& climateProfile,
                                                    CString& cabinetIdentifier, CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetCabinetParameters_26_0()");
    // A failure is told as 12, never as a success that read nothing.
    OMS_kolm_result_type result = R12;
    // A file's IDB has a revision of its own, so the gate reads it from the IDB at hand.
    const auto query = [&](CDBH_IDB_Obj& idb)
    {
        const OMS_kolm_struct_rev_type struct_rev = idb.GetStructRev();
        if (VELK_FAILED() || !kolm::ExportGuards(__LINE__)
                                  .Check(struct_rev >= oms_kolm_struct_rev_26_0, kRev26Checked)
                                  .Passed())
            return;
        BYTE entry = cabinet;
        result = idb.GetCabinetParameters_26_0(entry, climateProfile, cabinetIdentifier);
    };
    if (!fileName.IsEmpty())
        kolm::WithFileIdb(fileName.GetString(), query);
    else
    {
        KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G2).Idle(), R12);
        query(*global_IDB);
    }
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetCabinetparameterInProfile(CString& parameterName, LONG* value)
{
    VELK_TRACE_FUNCTION("Kolm_GetCabinetparameterInProfile()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .Revision(kIdbRevision, KOLM_REV(26_0))
                           .Require(value != nullptr, "value != NULL"),
                       R12);
    KOLM_RETURN_RESULT(global_IDB->GetCabinetParameterInProfile(parameterName, *value));
}

void Kolm_GetCables(BYTE cableSet, OMS_kolm_cable_list_type* cable_list)
{
    VELK_TRACE_FUNCTION("Kolm_GetCables()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .State(guards::G1)
                           .Idle()
                           .Require(cable_list != nullptr, "cable_list != NULL"), );
    global_IDB->GetCables(cableSet, cable_list);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetShelfInfo(ShelfInfoArray& shelves)
{
    VELK_TRACE_FUNCTION("Kolm_GetShelfInfo()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G9).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_ShelfInfo(shelves));
}

OMS_kolm_result_type Kolm_GetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions)
{
    VELK_TRACE_FUNCTION("Kolm_GetSSHWU_HubPosition()");
    // A failed gate is told as 12, never as a success that read nothing.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(kIdbRevision, KOLM_REV(32_0)), R12);
    KOLM_RETURN_RESULT(global_IDB->GetSSHWU_HubPosition(hubPositions));
}

OMS_kolm_result_type WirteElement_SSHWU_HubPosition(SSHWU_HubPosition& hubPositions)
{
    VELK_TRACE_FUNCTION("WirteElement_SSHWU_HubPosition()");
    // The count is one byte, and every entry it names must be in the array.
    const DWORD n = hubPositions.numberOfEntries;
    if (n > 255 || n > static_cast<DWORD>(hubPositions.entries.GetSize()))
        VELK_RETURN(R10);
    kolm::ElementData data;
    data.Byte(static_cast<long>(n));
    for (DWORD i = 0; i < n; ++i)
    {
        const ECUHubPosition& entry = hubPositions.entries[static_cast<INT_PTR>(i)];
        data.Byte(static_cast<long>(entry.hubPosition))
            .Byte(static_cast<long>(entry.funcType))
            .Byte(static_cast<long>(entry.instance));
    }
    KOLM_RETURN_RESULT(
        TCOM_WriteElement(dbh_element::HubPosition.Station(), data.Size(), data.Data().data()));
}

OMS_kolm_result_type Kolm_SetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions, bool sendToStation)
{
    VELK_TRACE_FUNCTION("Kolm_SetSSHWU_HubPosition()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(kIdbRevision, KOLM_REV(32_0)), R12);
    if (kolm::HoldsStationIdb() && sendToStation && Kolm_GetKolm_Capabilities(kcHubPosition))
    {
        const OMS_kolm_result_type sent = WirteElement_SSHWU_HubPosition(hubPositions);
        KOLM_UNLESS_SOUND(R12);
        if (sent != R0)
            VELK_RETURN(sent);
    }
    // Without an IDB there is nothing to write.
    if (!LinkedOrLocal())
        VELK_RETURN(R0);
    KOLM_RETURN_RESULT(global_IDB->SetSSHWU_HubPosition(hubPositions));
}

OMS_kolm_result_type Kolm_GetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_EC_CascadingOrder()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(kIdbRevision, KOLM_REV(44_0)), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_EC_CascadingOrder_Data(order));
}

OMS_kolm_result_type WriteElement_EC_CascadingOder(Kolm_EC_CascadingOrder& order)
{
    VELK_TRACE_FUNCTION("WriteElement_EC_CascadingOder()");
    const DWORD n = order.numberOfEntries;
    if (n > 255 || n > static_cast<DWORD>(order.entries.GetSize()))
        VELK_RETURN(R10);
    kolm::ElementData data;
    data.Byte(static_cast<long>(order.nodeCascadingOrder)).Byte(static_cast<long>(n));
    for (DWORD i = 0; i < n; ++i)
        data.Byte(static_cast<long>(order.entries[static_cast<INT_PTR>(i)]));
    KOLM_RETURN_RESULT(
        TCOM_WriteElement(dbh_element::EcCascadingOrder.Station(), data.Size(), data.Data().data()));
}

OMS_kolm_result_type Kolm_SetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_EC_CascadingOrder()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(kIdbRevision, KOLM_REV(44_0)), R12);
    // Without an IDB there is nothing to write, which the caller must hear of; with a local one only
    // the IDB is written.
    if (!LinkedOrLocal())
        VELK_RETURN(oms_kolm_result_wrong_kolm_state);
    KOLM_RETURN_RESULT(kolm::WriteThrough([&] { return WriteElement_EC_CascadingOder(order); },
                                          [&] { return global_IDB->SetKolm_EC_CascadingOrder_Data(order); }));
}

OMS_kolm_result_type Kolm_GetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_DU_IDL2_Data()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(kIdbRevision, KOLM_REV(41_0)), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_DU_IDL2_Data(data));
}

OMS_kolm_result_type Kolm_SetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_DU_IDL2_Data()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(kIdbRevision, KOLM_REV(41_0)), R12);
    // More ports than the record holds would be read from past its end.
    if (data.numberOfEntries > std::size(data.port))
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->SetKolm_DU_IDL2_Data(data));
}

OMS_kolm_result_type Kolm_GetKolm_SU_Attributes(SU_Attributes* data)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_SU_Attributes()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(kIdbRevision, KOLM_REV(55_0)).State(guards::G5),
                       R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_SU_Attributes(data));
}

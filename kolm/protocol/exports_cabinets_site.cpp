// Cabinet information and the site elements: cabinet parameters and profiles, cables, shelves, hub
// positions, the EC cascading order, the DU IDL2 ports and the support-unit attributes.
#include "kolm/protocol/exports_cabinets.h"

#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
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

constexpr BYTE kHubPositionElement = 32;
constexpr BYTE kEC_CascadingOrderElement = 40;
constexpr Kolm_CapabilitieType kHubPositionToStation = static_cast<Kolm_CapabilitieType>(59);
constexpr char kRev26Text[] = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_26_0";
constexpr char kRev32Text[] = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_32_0";
constexpr char kRev41Text[] = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_41_0";
constexpr char kRev44Text[] = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_44_0";
constexpr char kRev55Text[] = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_55_0";

// The revision gate on the library's IDB, which exists from the library's start on.
bool RevisionAtLeast(OMS_kolm_struct_rev_type gate, const char* text, int line)
{
    if (!kolm::GuardContract(global_IDB != nullptr, "global_IDB != NULL", line))
        return false;
    const OMS_kolm_struct_rev_type revision = global_IDB->GetStructRev();
    return !VELK_FAILED() && kolm::GuardRevision(revision, gate, text, line);
}

// The same gate tested as a check, on any IDB.
bool RevisionChecked(CDBH_IDB_Obj& idb, OMS_kolm_struct_rev_type gate, const char* text, int line)
{
    const OMS_kolm_struct_rev_type struct_rev = idb.GetStructRev();
    return !VELK_FAILED() && CheckContract(struct_rev >= gate, text, line);
}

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
    if (!kolm::GuardStates(guards::G2, __LINE__) || !kolm::GuardNothingRunning(__LINE__) ||
        !kolm::GuardContract(cabinet_info != nullptr, "cabinet_info != NULL", __LINE__) ||
        !RevisionChecked(*global_IDB, oms_kolm_struct_rev_3_0, "struct_rev >= oms_kolm_struct_rev_3_0",
                         __LINE__))
        VELK_ERROR_RETURN();
    global_IDB->GetCabinetInfo_3_0(cabinet, cabinet_info);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    VELK_RETURN();
}

void Kolm_GetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info, CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetCabinetInfo_3_0(file)");
    if (!kolm::GuardNothingRunning(__LINE__) ||
        !kolm::GuardContract(cabinet_info != nullptr, "cabinet_info != NULL", __LINE__))
        VELK_ERROR_RETURN();
    kolm::WithFileIdb(fileName.GetString(),
                      [&](CDBH_IDB_Obj& idb) { idb.GetCabinetInfo_3_0(cabinet, cabinet_info); });
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    VELK_RETURN();
}

void Kolm_SetCabinetInfo_3_0(BYTE cabinet, OMS_kolm_cabinet_info_3_0_type* cabinet_info)
{
    VELK_TRACE_FUNCTION("Kolm_SetCabinetInfo_3_0()");
    if (!kolm::GuardStates(guards::G2, __LINE__) || !kolm::GuardNothingRunning(__LINE__) ||
        !kolm::GuardContract(cabinet_info != nullptr, "cabinet_info != NULL", __LINE__) ||
        !RevisionChecked(*global_IDB, oms_kolm_struct_rev_3_0, "struct_rev >= oms_kolm_struct_rev_3_0",
                         __LINE__))
        VELK_ERROR_RETURN();
    global_IDB->SetCabinetInfo_3_0(cabinet, cabinet_info);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetCabinetParameters_26_0(const BYTE& cabinet, BYTE& climateProfile,
                                                    CString& cabinetIdentifier, CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetCabinetParameters_26_0()");
    constexpr char kCheckText[] = "struct_rev >= oms_kolm_struct_rev_26_0";
    // A failure is told as 12, never as a success that read nothing.
    OMS_kolm_result_type result = R12;
    const auto query = [&](CDBH_IDB_Obj& idb)
    {
        if (!RevisionChecked(idb, oms_kolm_struct_rev_26_0, kCheckText, __LINE__))
            return;
        BYTE entry = cabinet;
        result = idb.GetCabinetParameters_26_0(entry, climateProfile, cabinetIdentifier);
    };
    if (!fileName.IsEmpty())
        kolm::WithFileIdb(fileName.GetString(), query);
    else
    {
        if (!kolm::GuardStates(guards::G2, __LINE__) || !kolm::GuardNothingRunning(__LINE__))
            VELK_ERROR_RETURN(R12);
        query(*global_IDB);
    }
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetCabinetparameterInProfile(CString& parameterName, LONG* value)
{
    VELK_TRACE_FUNCTION("Kolm_GetCabinetparameterInProfile()");
    if (!RevisionAtLeast(oms_kolm_struct_rev_26_0, kRev26Text, __LINE__) ||
        !kolm::GuardContract(value != nullptr, "value != NULL", __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = global_IDB->GetCabinetParameterInProfile(parameterName, *value);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

void Kolm_GetCables(BYTE cableSet, OMS_kolm_cable_list_type* cable_list)
{
    VELK_TRACE_FUNCTION("Kolm_GetCables()");
    if (!kolm::GuardStates(guards::G1, __LINE__) || !kolm::GuardNothingRunning(__LINE__) ||
        !kolm::GuardContract(cable_list != nullptr, "cable_list != NULL", __LINE__))
        VELK_ERROR_RETURN();
    global_IDB->GetCables(cableSet, cable_list);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetShelfInfo(ShelfInfoArray& shelves)
{
    VELK_TRACE_FUNCTION("Kolm_GetShelfInfo()");
    if (!kolm::GuardStates(guards::G9, __LINE__) || !kolm::GuardNothingRunning(__LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = global_IDB->GetKolm_ShelfInfo(shelves);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions)
{
    VELK_TRACE_FUNCTION("Kolm_GetSSHWU_HubPosition()");
    // A failed gate is told as 12, never as a success that read nothing.
    if (!RevisionAtLeast(oms_kolm_struct_rev_32_0, kRev32Text, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = global_IDB->GetSSHWU_HubPosition(hubPositions);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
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
    const OMS_kolm_result_type result =
        TCOM_WriteElement(kHubPositionElement, data.Size(), data.Data().data());
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions, bool sendToStation)
{
    VELK_TRACE_FUNCTION("Kolm_SetSSHWU_HubPosition()");
    if (!RevisionAtLeast(oms_kolm_struct_rev_32_0, kRev32Text, __LINE__))
        VELK_ERROR_RETURN(R12);
    if (kolm::HoldsStationIdb() && sendToStation && Kolm_GetKolm_Capabilities(kHubPositionToStation))
    {
        const OMS_kolm_result_type sent = WirteElement_SSHWU_HubPosition(hubPositions);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(R12);
        if (sent != R0)
            VELK_RETURN(sent);
    }
    // Without an IDB there is nothing to write.
    if (!LinkedOrLocal())
        VELK_RETURN(R0);
    const OMS_kolm_result_type result = global_IDB->SetSSHWU_HubPosition(hubPositions);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_EC_CascadingOrder()");
    if (!RevisionAtLeast(oms_kolm_struct_rev_44_0, kRev44Text, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = global_IDB->GetKolm_EC_CascadingOrder_Data(order);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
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
    const OMS_kolm_result_type result =
        TCOM_WriteElement(kEC_CascadingOrderElement, data.Size(), data.Data().data());
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_EC_CascadingOrder()");
    if (!RevisionAtLeast(oms_kolm_struct_rev_44_0, kRev44Text, __LINE__))
        VELK_ERROR_RETURN(R12);
    // Without an IDB there is nothing to write; with a local one only the IDB is written.
    if (!LinkedOrLocal())
        VELK_RETURN(R0);
    const OMS_kolm_result_type result =
        kolm::WriteThrough([&] { return WriteElement_EC_CascadingOder(order); },
                           [&] { return global_IDB->SetKolm_EC_CascadingOrder_Data(order); });
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_DU_IDL2_Data()");
    if (!RevisionAtLeast(oms_kolm_struct_rev_41_0, kRev41Text, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = global_IDB->GetKolm_DU_IDL2_Data(data);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_DU_IDL2_Data()");
    if (!RevisionAtLeast(oms_kolm_struct_rev_41_0, kRev41Text, __LINE__))
        VELK_ERROR_RETURN(R12);
    // More ports than the record holds would be read from past its end.
    if (data.numberOfEntries > std::size(data.port))
        VELK_RETURN(R10);
    const OMS_kolm_result_type result = global_IDB->SetKolm_DU_IDL2_Data(data);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetKolm_SU_Attributes(SU_Attributes* data)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_SU_Attributes()");
    if (!RevisionAtLeast(oms_kolm_struct_rev_55_0, kRev55Text, __LINE__) ||
        !kolm::GuardStates(guards::G5, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = global_IDB->GetKolm_SU_Attributes(data);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

// Transmission interface, synchronisation, identity and the technician-present flags. The setters that
// reach the station change the in-memory IDB only after the station took the element; where a time-out
// leaves the two IDBs possibly different, the terminal no longer claims to hold the station's IDB.
#include "kolm/protocol/exports_radio.h"
#include "kolm/dbh/elements/element_numbers.h"

#include "kolm/dbh/elements/elements_transmission.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_radio_internal.h"
#include "kolm/protocol/request_builders.h"

namespace kolm::radio
{
namespace
{

using namespace radio_guards;

constexpr int kMaxEsbDelays = 15;

// Picks the unit types whose flag Kolm_ClearTechnicianPresent resets in the station; other types
// are passed over without a write.
bool HasTechnicianFlag(FuncType unit)
{
    return unit == ftDX || unit == ftTRX || unit == ftRUS;
}

// The interface configuration the LBO exports read; `t1` tells whether it is a T1 line of an IDB of 2:1 or
// later, the only one with LBO values. False when a read raised.
bool ReadLboConf(OMS_kolm_transmission_interf_conf_type& conf, bool& t1)
{
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!ReadRevision(revision))
        return false;
    // conf is filled before t1 is worked out, and Kolm_SetLBO_T1_Element later writes this same
    // record back with two fields changed.
    global_IDB->GetTransmissionInterfConf(&conf);
    if (VELK_FAILED())
        return false;
    // Both conditions count: an E1 line on 13:0 and a T1 line on a revision below 2:1 each give
    // false. That is not an error, so the function still returns true and the caller has to look
    // at t1.
    t1 = revision >= oms_kolm_struct_rev_2_1 && conf.interfaceType == DBH_TRANSM_T1;
    return true;
}

} // namespace
} // namespace kolm::radio

using namespace kolm::radio;
using namespace kolm::radio_guards;
using kolm::ElementData;
using kolm::OnTimeout;

// ---- IDB accessors ----

OMS_kolm_result_type Kolm_GetESB_Delay(unsigned short& delay)
{
    VELK_TRACE_FUNCTION("Kolm_GetESB_Delay()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S2), R12);
    KOLM_RETURN_RESULT(global_IDB->GetESB_Delay(&delay));
}

OMS_kolm_result_type Kolm_GetESB_DelayList(ESB_DelayArray& list)
{
    VELK_TRACE_FUNCTION("Kolm_GetESB_DelayList()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S2), R12);
    KOLM_RETURN_RESULT(global_IDB->GetESB_DelayList(list));
}

void Kolm_GetFDL_Use(unsigned char* fdlUse)
{
    VELK_TRACE_FUNCTION("Kolm_GetFDL_Use()");
    // The chain is kept in a variable because the line type can only be read once the first guards
    // have passed; the T1 check then joins the same chain and is raised from the same line.
    kolm::ExportGuards guards(__LINE__);
    guards.State(S3).Idle().Require(fdlUse != nullptr, "fdl_use != NULL").Revision(Ri, KOLM_REV(3_0));
    KOLM_UNLESS_GUARDS(guards, );
    OMS_kolm_transmission_interf_conf_type conf;
    global_IDB->GetTransmissionInterfConf(&conf);
    KOLM_UNLESS_SOUND();
    // On any line other than T1 the call ends here, and fdlUse is not written.
    KOLM_UNLESS_GUARDS(guards.Check(conf.interfaceType == DBH_TRANSM_T1, kolm::radio_guards::T1), );
    global_IDB->GetFDL_Use(fdlUse);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetGPS_Data(GPS_Data& gps)
{
    VELK_TRACE_FUNCTION("Kolm_GetGPS_Data()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S1).Idle().Revision(Ri, KOLM_REV(13_0)), R12);
    KOLM_RETURN_RESULT(global_IDB->GetGPS_Data(gps));
}

OMS_kolm_result_type Kolm_GetLBO_T1_Element(OMS_kolm_LBO_element_type* lboElement)
{
    VELK_TRACE_FUNCTION("Kolm_GetLBO_T1_Element()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(S3).Idle().Require(lboElement != nullptr, "lbo_element != NULL"),
        R12);
    OMS_kolm_transmission_interf_conf_type conf;
    bool t1 = false;
    // A failed read is an error and gives 12; a line without LBO values is an ordinary answer, 11,
    // and leaves lboElement as it was.
    if (!ReadLboConf(conf, t1))
        VELK_ERROR_RETURN(R12);
    if (!t1)
        VELK_RETURN(R11);
    lboElement->lboA = conf.lboA;
    lboElement->lboB = conf.lboB;
    VELK_RETURN(R0);
}

OMS_kolm_result_type Kolm_GetNetworkTopElement(unsigned char* topology)
{
    VELK_TRACE_FUNCTION("Kolm_GetNetworkTopElement()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S3).Idle().Require(topology != nullptr,
                                                                             "network_topology != NULL"),
                       R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    // Below 2:1 the answer is undefined: 11 is returned and topology is not written.
    if (revision < oms_kolm_struct_rev_2_1)
        VELK_RETURN(R11);
    OMS_kolm_transmission_interf_conf_type conf;
    global_IDB->GetTransmissionInterfConf(&conf);
    KOLM_UNLESS_SOUND(R12);
    *topology = conf.networkTopology;
    VELK_RETURN(R0);
}

OMS_kolm_result_type Kolm_GetPCM_C_D_Element(PCM_C_D_Parameters& parameters)
{
    VELK_TRACE_FUNCTION("Kolm_GetPCM_C_D_Element()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S3).Idle(), R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    // The C and D parameters are read from 10:0 on. An older IDB gives 11 with parameters
    // unchanged, which callers can tell from the 12 of a failed guard or read.
    if (revision < oms_kolm_struct_rev_10_0)
        VELK_RETURN(R11);
    global_IDB->GetPCM_C_D_Element(&parameters);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(R0);
}

void Kolm_GetPCM_Element(OMS_kolm_PCM_element_type* pcmElement)
{
    VELK_TRACE_FUNCTION("Kolm_GetPCM_Element()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S3).Idle().Require(pcmElement != nullptr,
                                                                             "pcm_element != NULL"), );
    OMS_kolm_transmission_interf_conf_type conf;
    // PCM A and B are two fields of the interface configuration, so the whole record is read into
    // a local and only these two are handed on.
    global_IDB->GetTransmissionInterfConf(&conf);
    KOLM_UNLESS_SOUND();
    pcmElement->pcmA = conf.pcmA;
    pcmElement->pcmB = conf.pcmB;
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetKolm_Identity(Kolm_Identity* identity)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_Identity()");
    // A failed guard answers 11 here and in Kolm_GetKolm_TF_HoldoverMode, while the neighbouring
    // getters answer 12; a caller that tells the two apart would notice a change.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S1).Idle().Revision(Ri, KOLM_REV(16_0)), R11);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_Identity(identity));
}

OMS_kolm_result_type Kolm_GetKolm_Sync_Node_Priority(unsigned char* priority)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_Sync_Node_Priority()");
    // Only the revision is checked: neither the terminal state nor a running long operation
    // refuses this read.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Ri, KOLM_REV(48_0)), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_Sync_Node_Priority(priority));
}

OMS_kolm_result_type Kolm_GetKolm_TF_HoldoverMode(unsigned char* mode)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_TF_HoldoverMode()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .State(S1)
                           .Idle()
                           .Require(mode != nullptr, "mode != NULL")
                           .Revision(Ri, KOLM_REV(14_0)),
                       R11);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_TF_HoldoverMode(mode));
}

OMS_kolm_result_type Kolm_GetKolm_NGS_Configuration(NGS_ConfigurationType* config)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_NGS_Configuration()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Ri, KOLM_REV(54_0)), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_NGS_Configuration(config));
}

OMS_kolm_result_type Kolm_GetReceiver_Sensitivity_Element(OMS_kolm_Receiver_Sensitivity_element_type* recSens)
{
    VELK_TRACE_FUNCTION("Kolm_GetReceiver_Sensitivity_Element()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(S3).Idle().Require(recSens != nullptr, "rec_sens != NULL"), R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    // Settled before the read, so below 6:0 recSens keeps the caller's values.
    if (revision < oms_kolm_struct_rev_6_0)
        VELK_RETURN(R11);
    global_IDB->GetReceiver_Sensitivity(&recSens->aUse, &recSens->bUse);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(R0);
}

void Kolm_GetQorv_Equipment(Qorv_EquipmentType& qorv)
{
    VELK_TRACE_FUNCTION("Kolm_GetQorv_Equipment()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S3).Idle(), );
    global_IDB->GetQorv_Equipment(qorv);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_GetTEI(FuncType unit, unsigned char instance, unsigned char* tei)
{
    VELK_TRACE_FUNCTION("Kolm_GetTEI()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(S3).Idle().Require(tei != nullptr, "tei_value != NULL"), );
    // The function returns no result, so callers must look at the error state before they use tei.
    global_IDB->DBH_GetTEI(unit, instance, tei);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetTF_CompensationElement(OMS_kolm_TF_Compensation_element_type& element)
{
    VELK_TRACE_FUNCTION("Kolm_GetTF_CompensationElement()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S2), R12);
    KOLM_RETURN_RESULT(global_IDB->GetTF_CompensationElement(element));
}

OMS_kolm_result_type Kolm_GetTNOM_Element(OMS_kolm_TNOM_element_type* tnomElement)
{
    VELK_TRACE_FUNCTION("Kolm_GetTNOM_Element()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(S3).Idle().Require(tnomElement != nullptr, "tnom_element != NULL"),
        R12);
    KOLM_RETURN_RESULT(global_IDB->GetTNOM_Element(tnomElement));
}

void Kolm_GetTransInterf(OMS_kolm_transmission_interf_conf_type* transmInterf)
{
    VELK_TRACE_FUNCTION("Kolm_GetTransInterf()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S3).Idle().Require(transmInterf != nullptr,
                                                                             "transm_interf != NULL"), );
    // Hands out the whole record from which the PCM, LBO and topology getters pick their fields.
    global_IDB->GetTransmissionInterfConf(transmInterf);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_SetESB_Delay(unsigned short delay, int ignoreState)
{
    VELK_TRACE_FUNCTION("Kolm_SetESB_Delay()");
    // StateUnless drops the state check when its first argument is true, so a nonzero ignoreState
    // lets the delay be set in any terminal state.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).StateUnless(ignoreState != 0, S8), R12);
    KOLM_RETURN_RESULT(global_IDB->SetESB_Delay(delay));
}

OMS_kolm_result_type Kolm_SetKolm_NGS_Configuration(NGS_ConfigurationType config)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_NGS_Configuration()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Ri, KOLM_REV(54_0)).State(S6), R12);
    KOLM_RETURN_RESULT(global_IDB->SetKolm_NGS_Configuration(config));
}

OMS_kolm_result_type Kolm_SetKolm_Sync_Node_Priority(unsigned char priority)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_Sync_Node_Priority()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Ri, KOLM_REV(48_0)).State(S6), R12);
    KOLM_RETURN_RESULT(global_IDB->SetKolm_Sync_Node_Priority(priority));
}

OMS_kolm_result_type Kolm_SetQorv_Equipment(Qorv_EquipmentType qorv)
{
    VELK_TRACE_FUNCTION("Kolm_SetQorv_Equipment()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S8).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->SetQorv_Equipment(qorv));
}

OMS_kolm_result_type Kolm_SetTransInterf(OMS_kolm_transmission_interf_conf_type* transmInterf,
                                         const int& ignoreState)
{
    VELK_TRACE_FUNCTION("Kolm_SetTransInterf()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .StateUnless(ignoreState != 0, S8)
                           .Idle()
                           .Require(transmInterf != nullptr, "transm_interf != NULL"),
                       R12);
    // Stores the record as a whole and in the IDB alone. The PCM, LBO and topology setters below
    // send their element to the station and change just their own fields of it.
    KOLM_RETURN_RESULT(global_IDB->SetTransmissionInterfConf(transmInterf));
}

OMS_kolm_result_type Kolm_ClearPrimaryNodeAlarmsInIDB()
{
    VELK_TRACE_FUNCTION("Kolm_ClearPrimaryNodeAlarmsInIDB()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(35_0)).State(S1).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->ClearPrimaryNodeAlarmsInIDB());
}

// ---- Station requests ----

OMS_kolm_result_type Kolm_GetTimeslotUsage(OMS_kolm_ts_usage_list* timeslotUsage)
{
    VELK_TRACE_FUNCTION("Kolm_GetTimeslotUsage()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(S12).Require(timeslotUsage != nullptr, "timeslot_usage != NULL"),
        R12);
    KOLM_RETURN_RESULT(TCOM_GetTimeslotUsage(timeslotUsage));
}

OMS_kolm_result_type Kolm_GetTimeslotUsagePCM_C_D(TimeslotUsagePCM_C_D_List& usage)
{
    VELK_TRACE_FUNCTION("Kolm_GetTimeslotUsagePCM_C_D()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S12), R12);
    KOLM_RETURN_RESULT(TCOM_GetTimeslotUsagePCM_C_D(usage));
}

OMS_kolm_result_type Kolm_SendConfigurationData(unsigned char address1, unsigned char address2,
                                                const unsigned char* data, int length, CString& answer)
{
    VELK_TRACE_FUNCTION("Kolm_SendConfigurationData()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S9).Revision(Ri, KOLM_REV(39_0)), R12);
    // The caller answers for data and length belonging together; the guards settle only the state
    // and the revision.
    KOLM_RETURN_RESULT(TCOM_SendConfigurationData(address1, address2, data, length, answer));
}

OMS_kolm_result_type Kolm_ClearTechnicianPresent()
{
    VELK_TRACE_FUNCTION("Kolm_ClearTechnicianPresent()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(32_0)).State(S9).Idle(), R12);
    DBH_FuncIdList mainUnits, subUnits, passiveUnits;
    // The call fills all three lists, but only the main units are walked.
    global_IDB->GetFuncs(mainUnits, subUnits, passiveUnits);
    KOLM_UNLESS_SOUND(R12);
    for (INT_PTR i = 0; i < mainUnits.GetSize(); ++i)
    {
        const FuncId unit = mainUnits[i];
        const bool expected = global_IDB->IsExpected_RU(unit.funcType, unit.instance) != 0;
        // Looked at before expected is used: an answer given along with a raised error must not
        // count as a unit to skip.
        KOLM_UNLESS_SOUND(R12);
        // Units that the IDB does not expect are passed over, as are types without the flag.
        if (!expected || !HasTechnicianFlag(unit.funcType))
            continue;
        // The element names the unit by the low byte of its type and by its instance; the closing
        // 0 clears the flag.
        const BYTE data[] = {static_cast<BYTE>(unit.funcType & 0xFF), unit.instance, 0};
        // The writes go out unit by unit. If the third of five fails, the first two are already
        // cleared in the station and the return skips the IDB; calling again sends them all anew.
        const OMS_kolm_result_type result =
            TCOM_WriteElement(dbh_element::TechnicianPresent.Station(), 3, data);
        KOLM_UNLESS_SOUND(R12);
        // The flags stay set in the IDB until every unit's flag is cleared in the station.
        if (result != R0)
            VELK_RETURN(result);
    }
    // One call clears the flags in the IDB; it is reached also when no unit qualified and nothing
    // was sent.
    KOLM_RETURN_RESULT(global_IDB->SetMF_TechnicianPresent(0));
}

// ---- Write-through setters ----

OMS_kolm_result_type Kolm_SetESB_DelayList(const ESB_DelayArray& list)
{
    VELK_TRACE_FUNCTION("Kolm_SetESB_DelayList()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(19_0)).State(S2).Idle(), R12);
    // The IDB holds 15: a longer list would reach the station and then be refused by the IDB.
    if (list.GetSize() > kMaxEsbDelays)
        VELK_RETURN(R10);
    ElementData data;
    // The list goes out as its length, then a pair of words for each entry: two entries give the 2
    // and four words. An empty list sends just a 0.
    data.Byte(static_cast<long>(list.GetSize()));
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        data.Word(static_cast<long>(list[i].masterTG_Instance)).Word(static_cast<long>(list[i].esbDelay));
    // The lambda is the second step, run once the station took the element. The check after the
    // call covers errors raised in either step.
    const OMS_kolm_result_type result = kolm::WriteElementThrough(
        dbh_element::EsbDelayList.Station(), data.Data(), [&] { return global_IDB->SetESB_DelayList(list); });
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetFDL_Use(unsigned char fdlUse)
{
    VELK_TRACE_FUNCTION("Kolm_SetFDL_Use()");
    kolm::ExportGuards guards(__LINE__);
    KOLM_UNLESS_GUARDS(guards.State(S7).Idle().Revision(Rs, KOLM_REV(3_0)), R12);
    OMS_kolm_transmission_interf_conf_type conf;
    global_IDB->GetTransmissionInterfConf(&conf);
    KOLM_UNLESS_SOUND(R12);
    // The line type is settled before the station is written, so on another line neither copy
    // changes.
    KOLM_UNLESS_GUARDS(guards.Check(conf.interfaceType == DBH_TRANSM_T1, kolm::radio_guards::T1), R12);
    // With dropToLocalIdb a time-out, which leaves open whether the station took the value, makes
    // the terminal stop claiming the station's IDB.
    const OMS_kolm_result_type result = kolm::WriteElementThrough(
        dbh_element::FdlUse.Station(), ElementData().Byte(fdlUse).Data(),
        [&]
        {
            // The lambda answers ok itself; an error raised by the IDB setter is still caught by
            // the check after the call.
            global_IDB->SetFDL_Use(fdlUse);
            return R0;
        },
        OnTimeout::dropToLocalIdb);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetGPS_Data(GPS_Data& gps)
{
    VELK_TRACE_FUNCTION("Kolm_SetGPS_Data()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S7).Idle().Revision(Rs, KOLM_REV(13_0)), R12);
    ElementData data;
    // The order and widths are the element's layout: one byte for the presence, then a word for
    // each delay.
    data.Byte(gps.gpsPresent).Word(gps.gpsRxDelay).Word(gps.gpsRxDxuDelay);
    const OMS_kolm_result_type result = kolm::WriteElementThrough(
        dbh_element::GpsData.Station(), data.Data(), [&] { return global_IDB->SetGPS_Data(gps); });
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetLBO_T1_Element(OMS_kolm_LBO_element_type* lboElement)
{
    VELK_TRACE_FUNCTION("Kolm_SetLBO_T1_Element()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(S7).Idle().Require(lboElement != nullptr, "lbo_element != NULL"),
        R12);
    OMS_kolm_transmission_interf_conf_type conf;
    bool t1 = false;
    // Also fetches the configuration that the IDB step below writes back.
    if (!ReadLboConf(conf, t1))
        VELK_ERROR_RETURN(R12);
    // LBO means nothing on an E1 line: refused, not a broken contract.
    if (!t1)
        VELK_RETURN(R12);
    const OMS_kolm_result_type result = kolm::WriteElementThrough(
        dbh_element::LboT1Element.Station(),
        ElementData().Byte(lboElement->lboA).Byte(lboElement->lboB).Data(),
        [&]
        {
            // conf still holds the values read above, so setting two fields and storing the whole
            // leaves the PCM values, the topology and the rest as they were.
            conf.lboA = lboElement->lboA;
            conf.lboB = lboElement->lboB;
            return global_IDB->SetTransmissionInterfConf(&conf);
        },
        OnTimeout::dropToLocalIdb);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetNetworkTopElement(unsigned char topology, const int& ignoreState)
{
    VELK_TRACE_FUNCTION("Kolm_SetNetworkTopElement()");
    // ignoreState lifts only the state check; a running long operation still refuses the call.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).StateUnless(ignoreState != 0, S7).Idle(), R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    // Answered before the station is written, so with an older revision neither copy changes.
    if (revision < oms_kolm_struct_rev_2_1)
        VELK_RETURN(R11);
    OMS_kolm_transmission_interf_conf_type conf;
    // Read ahead of the write: if the IDB cannot give the record, the call ends while the station
    // is still unchanged. Reading it inside the IDB step would fail only after the station had
    // taken the new topology.
    global_IDB->GetTransmissionInterfConf(&conf);
    KOLM_UNLESS_SOUND(R12);
    const OMS_kolm_result_type result = kolm::WriteElementThrough(
        dbh_element::NetworkTopology.Station(), ElementData().Byte(topology).Data(),
        [&]
        {
            conf.networkTopology = topology;
            return global_IDB->SetTransmissionInterfConf(&conf);
        },
        OnTimeout::dropToLocalIdb);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetPCM_C_D_Element(const PCM_C_D_Parameters& parameters, const int& ignoreState)
{
    VELK_TRACE_FUNCTION("Kolm_SetPCM_C_D_Element()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).StateUnless(ignoreState != 0, S7).Idle(), R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    if (revision < oms_kolm_struct_rev_10_0)
        VELK_RETURN(R11);
    ElementData data;
    // The fields go out in pairs, C before D: PCM, LBO, then sensitivity. Swapping two would keep
    // the length the same and put the values in the wrong places.
    data.Byte(parameters.pcmC).Byte(parameters.pcmD).Byte(parameters.lboC).Byte(parameters.lboD);
    data.Byte(parameters.rxSensitivityC).Byte(parameters.rxSensitivityD);
    // parameters is const; the IDB setter is handed the address of this local copy instead of the
    // caller's record.
    PCM_C_D_Parameters stored = parameters;
    const OMS_kolm_result_type result = kolm::WriteElementThrough(
        dbh_element::PcmCD.Station(), data.Data(), [&] { return global_IDB->SetPCM_C_D_Element(&stored); },
        OnTimeout::dropToLocalIdb);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetPCM_Element(OMS_kolm_PCM_element_type* pcmElement, const int& ignoreState)
{
    VELK_TRACE_FUNCTION("Kolm_SetPCM_Element()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .StateUnless(ignoreState != 0, S7)
                           .Idle()
                           .Require(pcmElement != nullptr, "pcm_element != NULL"),
                       R12);
    OMS_kolm_transmission_interf_conf_type conf;
    // Read before the station write for the same reason as in Kolm_SetNetworkTopElement.
    global_IDB->GetTransmissionInterfConf(&conf);
    KOLM_UNLESS_SOUND(R12);
    const OMS_kolm_result_type result = kolm::WriteElementThrough(
        dbh_element::PcmElement.Station(), ElementData().Byte(pcmElement->pcmA).Byte(pcmElement->pcmB).Data(),
        [&]
        {
            // pcmA and pcmB are replaced in the record read above; the LBO values and the topology
            // in it go back as they were.
            conf.pcmA = pcmElement->pcmA;
            conf.pcmB = pcmElement->pcmB;
            return global_IDB->SetTransmissionInterfConf(&conf);
        },
        OnTimeout::dropToLocalIdb);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetKolm_Identity(Kolm_Identity& identity)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_Identity()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S7).Idle().Revision(Rs, KOLM_REV(16_0)), R12);
    // The station's result is the answer; a text the IDB refuses is not reported as success.
    OMS_kolm_result_type stored = R0;
    // TCOM_WriteKolmElement is given the identity itself, so WriteThrough gets the station step as
    // a function where the other setters pass ready bytes.
    const OMS_kolm_result_type result = kolm::WriteThrough(
        [&] {
            return TCOM_WriteKolmElement(dbh_element::KolmIdentity.Station(), kKolmIdentityElement, identity);
        },
        [&]
        {
            // The IDB's answer is put aside and ok returned, which keeps it apart from the
            // station's result in WriteThrough.
            stored = global_IDB->SetKolm_Identity(identity);
            return R0;
        },
        OnTimeout::dropToLocalIdb);
    KOLM_UNLESS_SOUND(R12);
    // Station ok and IDB 10 gives 10; station 12 gives 12, and stored is then not looked at.
    VELK_RETURN(result != R0 ? result : stored);
}

OMS_kolm_result_type Kolm_SetKolm_TF_HoldoverMode(unsigned char mode)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_TF_HoldoverMode()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S7).Idle().Revision(Rs, KOLM_REV(14_0)), R12);
    const OMS_kolm_result_type result = kolm::WriteElementThrough(
        dbh_element::TfHoldoverMode.Station(), ElementData().Byte(mode).Data(),
        [&]
        {
            // As in Kolm_SetFDL_Use, the step answers ok and leaves raised errors to the check
            // after the call.
            global_IDB->SetKolm_TF_HoldoverMode(mode);
            return R0;
        },
        OnTimeout::dropToLocalIdb);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetReceiver_Sensitivity_Element(OMS_kolm_Receiver_Sensitivity_element_type* recSens,
                                                          const int& ignoreState)
{
    VELK_TRACE_FUNCTION("Kolm_SetReceiver_Sensitivity_Element()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .StateUnless(ignoreState != 0, S7)
                           .Idle()
                           .Require(recSens != nullptr, "rec_sens != NULL"),
                       R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    // Matches the getter: 11 below 6:0, before anything is sent.
    if (revision < oms_kolm_struct_rev_6_0)
        VELK_RETURN(R11);
    const OMS_kolm_result_type result = kolm::WriteElementThrough(
        dbh_element::ReceiverSensitivity.Station(),
        ElementData().Byte(recSens->aUse).Byte(recSens->bUse).Data(),
        [&] { return global_IDB->SetReceiver_Sensitivity(recSens); }, OnTimeout::dropToLocalIdb);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetTF_CompensationElement(const OMS_kolm_TF_Compensation_element_type& element,
                                                    int idbOnly)
{
    VELK_TRACE_FUNCTION("Kolm_SetTF_CompensationElement()");
    // With idbOnly set the station is left alone, so no particular terminal state is required.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).StateUnless(idbOnly != 0, S7), R12);
    // The IDB step is given this copy because element is const.
    OMS_kolm_TF_Compensation_element_type stored = element;
    const auto toIdb = [&] { return global_IDB->SetTF_CompensationElement(stored); };
    // Stays empty when idbOnly is nonzero: WriteThrough then gets no station step, just the one
    // for the IDB.
    std::function<OMS_kolm_result_type()> toStation;
    if (idbOnly == 0)
    {
        // The value goes out through Signed and not Byte or Word, followed by the source byte.
        const std::vector<BYTE> data =
            ElementData().Signed(element.value).Byte(element.configurationSource).Data();
        // The bytes are captured by value: data ends with this block, while toStation is called
        // after it. A reference would point at a vector already destroyed.
        toStation = [data]
        {
            return TCOM_WriteElement(dbh_element::TfCompensation.Station(), static_cast<int>(data.size()),
                                     data.data());
        };
    }
    const OMS_kolm_result_type result = kolm::WriteThrough(toStation, toIdb, OnTimeout::dropToLocalIdb);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetTNOM_Element(OMS_kolm_TNOM_element_type* tnomElement, const int& ignoreState)
{
    VELK_TRACE_FUNCTION("Kolm_SetTNOM_Element()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .StateUnless(ignoreState != 0, S7)
                           .Idle()
                           .Require(tnomElement != nullptr, "tnom_element != NULL")
                           .Revision(Ri, KOLM_REV(4_0)),
                       R12);
    // Filled by the IDB step and read after it, as in Kolm_SetKolm_Identity. It stays ok when that
    // step does not run.
    OMS_kolm_result_type stored = R0;
    const OMS_kolm_result_type result = kolm::WriteThrough(
        [&]
        {
            // The station takes the old value with the new one, to tell whether its copy is the same.
            OMS_kolm_TNOM_element_type old;
            // Must be read here, in the station step: the IDB step that follows overwrites the old
            // value.
            global_IDB->GetTNOM_Element(&old);
            // Without the old value there is no checksum to send, so the step ends before anything
            // is written.
            if (VELK_FAILED())
                return R12;
            // tnomNodeId is split high byte first: 0x1234 gives 0x12, then 0x34. The checksum runs
            // over exactly these four bytes, use and timeslot first, so their order is part of the
            // value the station compares.
            const BYTE oldBytes[] = {old.tnomUse, old.tnomTimeslot, static_cast<BYTE>(old.tnomNodeId >> 8),
                                     static_cast<BYTE>(old.tnomNodeId & 0xFF)};
            const DWORD oldValue = global_IDB->DBH_CountElementChecksum(4, oldBytes);
            ElementData data;
            // The new values go out plain, the old ones only as their checksum.
            data.Byte(tnomElement->tnomUse).Byte(tnomElement->tnomTimeslot).Word(tnomElement->tnomNodeId);
            // The checksum is sent as two words, the high one first: 0x0001ABCD goes out as 0x0001
            // and 0xABCD.
            data.Word(static_cast<long>(oldValue >> 16)).Word(static_cast<long>(oldValue & 0xFFFF));
            return TCOM_WriteElement(dbh_element::TnomInformation.Station(), data.Size(), data.Data().data());
        },
        [&]
        {
            stored = global_IDB->DBH_SetTNOM_Element(tnomElement);
            return R0;
        },
        OnTimeout::dropToLocalIdbAlsoOnChange);
    KOLM_UNLESS_SOUND(R12);
    // The station's failure comes first; only when it took the element does a refusal by the IDB
    // show.
    VELK_RETURN(result != R0 ? result : stored);
}

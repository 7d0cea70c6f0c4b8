// Transmission and synchronisation: the transmission interface in its three layouts with the TEI
// check against the transceivers, PCM C and D, FDL, TNOM, TF compensation and holdover, ESB delays,
// GPS, the delay of one unit and the synchronisation node priority.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/idb_radio_internal.h"
#include "kolm/dbh/unit_blocks.h"

namespace
{

// The ESB delay list: 15 slots of 4 bytes from offset 4; unused slots hold 0xFFFF in both halves.
constexpr DWORD MAX_NO_ESB_DELAYS = 15;
constexpr DWORD kESB_First = 4;
constexpr DWORD kESB_Step = 4;
constexpr DWORD kESB_Unused = 0xFFFF;

// The transceivers whose TEI a new DXU TEI must not repeat.
constexpr BYTE kTEI_Transceivers = 12;

// PCM C and D on an IDB that has no such element: what the terminal shows as "Unknown".
constexpr PCM_C_D_Parameters kPCM_C_D_Defaults = {0, 0, 25, 25, 3, 3};

// The PCM C and D fields in record order.
const DBH_FieldRow* const kPCM_C_D_Fields[] = {
    &DBH_TrIfConfAdd_10_0::PCM_C,
    &DBH_TrIfConfAdd_10_0::PCM_D,
    &DBH_TrIfConfAdd_10_0::LBO_C,
    &DBH_TrIfConfAdd_10_0::LBO_D,
    &DBH_TrIfConfAdd_10_0::Receiver_Sensitivity_C_use,
    &DBH_TrIfConfAdd_10_0::Receiver_Sensitivity_D_use,
};

DWORD* PCM_C_D_Field(PCM_C_D_Parameters& p, int i)
{
    DWORD* const fields[] = {&p.pcmC, &p.pcmD, &p.lboC, &p.lboD, &p.rxSensitivityC, &p.rxSensitivityD};
    return fields[i];
}

} // namespace

void CDBH_IDB_Obj::GetTransmissionInterfConf(OMS_kolm_transmission_interf_conf_type* trans_interf_conf)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetTransmissionInterfConf()");
    if (!VELK_REQUIRE_TEXT(trans_interf_conf != NULL, "trans_interf_conf != NULL") ||
        !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Transm_Interf_Conf;
    OMS_kolm_transmission_interf_conf_type& r = *trans_interf_conf;
    DWORD tei = 0;
    DWORD type = 0;
    if (!GetValue(e, DBH_TransmHead::TEI_Value_DXU, &tei) ||
        !GetValue(e, DBH_TransmHead::Trans_Interface_Type, &type))
        DBH_FAILURE_RETURN();
    r.tei = BYTE(tei);
    r.interfaceType = BYTE(type);
    DWORD v[4] = {};
    if (type == DBH_TRANSM_E1 || type == DBH_TRANSM_INTERNAL_3)
    {
        if (!GetValue(e, DBH_TransmE1::PCM_A, &v[0]) || !GetValue(e, DBH_TransmE1::PCM_B, &v[1]) ||
            !GetValue(e, DBH_TransmE1::CRC_4, &v[2]))
            DBH_FAILURE_RETURN();
        r.pcmA = BYTE(v[0]);
        r.pcmB = BYTE(v[1]);
        r.crc4 = BYTE(v[2]);
        e->Bound().Read(DBH_TransmE1::Spare_Bits.offset, DBH_TransmE1::Spare_Bits.width,
                        reinterpret_cast<BYTE*>(r.spareBits));
        if (rev >= DBH_TransmE1::Network_topology.fromRev)
        {
            if (!GetValue(e, DBH_TransmE1::Network_topology, &v[3]))
                DBH_FAILURE_RETURN();
            r.networkTopology = BYTE(v[3]);
        }
    }
    else if (type == DBH_TRANSM_T1)
    {
        if (!GetValue(e, DBH_TransmT1::PCM_A, &v[0]) || !GetValue(e, DBH_TransmT1::PCM_B, &v[1]))
            DBH_FAILURE_RETURN();
        r.pcmA = BYTE(v[0]);
        r.pcmB = BYTE(v[1]);
        if (rev >= DBH_TransmT1::Network_topology.fromRev)
        {
            if (!GetValue(e, DBH_TransmT1::LBO_A, &v[0]) || !GetValue(e, DBH_TransmT1::LBO_B, &v[1]) ||
                !GetValue(e, DBH_TransmT1::Network_topology, &v[2]))
                DBH_FAILURE_RETURN();
            r.lboA = BYTE(v[0]);
            r.lboB = BYTE(v[1]);
            r.networkTopology = BYTE(v[2]);
        }
    }
    else
    {
        e->Bound().Read(DBH_TransmUnknown::Config_par_Unknown.offset,
                        DBH_TransmUnknown::Config_par_Unknown.width, r.otherTypeParameter);
    }
    VELK_RETURN();
}

OMS_kolm_result_type
CDBH_IDB_Obj::SetTransmissionInterfConf(OMS_kolm_transmission_interf_conf_type* trans_interf_conf)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetTransmissionInterfConf()");
    if (!VELK_REQUIRE_TEXT(trans_interf_conf != NULL, "trans_interf_conf != NULL") ||
        !StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Transm_Interf_Conf;
    const OMS_kolm_transmission_interf_conf_type& r = *trans_interf_conf;
    DWORD storedTei = 0;
    if (!GetValue(e, DBH_TransmHead::TEI_Value_DXU, &storedTei))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (r.tei != storedTei)
    {
        for (BYTE instance = 0; instance < kTEI_Transceivers; ++instance)
        {
            const bool marked = IsExpected_RU(ftTRX, instance) != 0 || IsPrepared_RU(ftTRX, instance) != 0;
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            if (!marked)
                continue;
            CDBH_MFDB_Obj* db = DBH_MainUnitDB(*this, ftTRX, instance);
            DWORD tei = 0;
            if (db == nullptr ||
                !GetValue(db->m_data.systemInfoMain, DBH_UnitSystemInfoMain::TEI_Value, &tei))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            if (tei == r.tei)
                VELK_RETURN(oms_kolm_result_illegal_value);
        }
    }
    if (!SetValue(e, DBH_TransmHead::TEI_Value_DXU, r.tei))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    bool ok = true;
    if (r.interfaceType == DBH_TRANSM_T1)
    {
        ok = SetValue(e, DBH_TransmHead::Trans_Interface_Type, DBH_TRANSM_T1) &&
             SetValue(e, DBH_TransmT1::PCM_A, r.pcmA) && SetValue(e, DBH_TransmT1::PCM_B, r.pcmB);
        if (ok && rev >= DBH_TransmT1::Network_topology.fromRev)
            ok = SetValue(e, DBH_TransmT1::LBO_A, r.lboA) && SetValue(e, DBH_TransmT1::LBO_B, r.lboB) &&
                 SetValue(e, DBH_TransmT1::Network_topology, r.networkTopology);
    }
    else if (r.interfaceType == DBH_TRANSM_E1 || r.interfaceType == DBH_TRANSM_INTERNAL_2 ||
             r.interfaceType == DBH_TRANSM_INTERNAL_3)
    {
        // Type 2 goes out in the E1 layout as type 0.
        const BYTE type = r.interfaceType == DBH_TRANSM_INTERNAL_3 ? DBH_TRANSM_INTERNAL_3 : DBH_TRANSM_E1;
        ok = SetValue(e, DBH_TransmHead::Trans_Interface_Type, type) &&
             SetValue(e, DBH_TransmE1::PCM_A, r.pcmA) && SetValue(e, DBH_TransmE1::PCM_B, r.pcmB) &&
             SetValue(e, DBH_TransmE1::CRC_4, r.crc4) &&
             e->Bound().Write(DBH_TransmE1::Spare_Bits.offset, DBH_TransmE1::Spare_Bits.width,
                              reinterpret_cast<const BYTE*>(r.spareBits));
        if (ok && rev >= DBH_TransmE1::Network_topology.fromRev)
            ok = SetValue(e, DBH_TransmE1::Network_topology, r.networkTopology);
    }
    else
    {
        ok = e->Bound().Write(DBH_TransmUnknown::Config_par_Unknown.offset,
                              DBH_TransmUnknown::Config_par_Unknown.width, r.otherTypeParameter);
    }
    if (!ok)
    {
        if (!VELK_FAILED())
            VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

void CDBH_IDB_Obj::GetPCM_C_D_Element(PCM_C_D_Parameters* transm_params)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetPCM_C_D_Element()");
    if (!VELK_REQUIRE_TEXT(transm_params != NULL, "transm_params != NULL") ||
        !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (rev < oms_kolm_struct_rev_10_0)
    {
        *transm_params = kPCM_C_D_Defaults;
        VELK_RETURN();
    }
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Tr_If_Conf_Add_10_0;
    for (int i = 0; i < 6; ++i)
    {
        if (!GetValue(e, *kPCM_C_D_Fields[i], PCM_C_D_Field(*transm_params, i)))
            DBH_FAILURE_RETURN();
    }
    VELK_RETURN();
}

OMS_kolm_result_type CDBH_IDB_Obj::SetPCM_C_D_Element(PCM_C_D_Parameters* transm_params)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetPCM_C_D_Element()");
    if (!VELK_REQUIRE_TEXT(transm_params != NULL, "transm_params != NULL") || !StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (rev < oms_kolm_struct_rev_10_0)
        VELK_RETURN(oms_kolm_result_not_applicable);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Tr_If_Conf_Add_10_0;
    for (int i = 0; i < 6; ++i)
    {
        if (!SetValue(e, *kPCM_C_D_Fields[i], BYTE(*PCM_C_D_Field(*transm_params, i))))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

void CDBH_IDB_Obj::DBH_GetTEI(FuncType unit, BYTE instance, BYTE* tei)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetTEI()");
    if (!VELK_REQUIRE(tei != NULL) || !StateGate(dbh_gate_idle_or_reading) ||
        !UnitGate(unit, instance, "(IsExpected(unit, instance)) || (IsPrepared(unit, instance))") ||
        !VELK_REQUIRE_TEXT(unit == ftDX || unit == ftTRX || unit == ftMCTR,
                           "(unit == ftDX) || (unit == ftTRX) || (unit == ftMCTR)"))
        DBH_FAILURE_RETURN();
    DWORD value = 0;
    if (unit == ftDX)
    {
        if (!GetValue(GetCDB()->m_data.kolm_Transm_Interf_Conf, DBH_TransmHead::TEI_Value_DXU, &value))
            DBH_FAILURE_RETURN();
    }
    else
    {
        CDBH_MFDB_Obj* db = DBH_MainUnitDB(*this, unit, instance);
        if (db == nullptr || !GetValue(db->m_data.systemInfoMain, DBH_UnitSystemInfoMain::TEI_Value, &value))
            DBH_FAILURE_RETURN();
    }
    *tei = BYTE(value);
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetFDL_Use(BYTE* fdl_use)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetFDL_Use()");
    if (!VELK_REQUIRE_TEXT(fdl_use != NULL, "fdl_use != NULL") || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    // This one gate is a check (level 1), not a requirement.
    if (VELK_FAILED() ||
        !DBH_CHECK_TEXT(rev >= oms_kolm_struct_rev_3_0, "db_revision >= oms_kolm_struct_rev_3_0"))
        DBH_FAILURE_RETURN();
    DWORD value = 0;
    if (!GetValue(GetCDB()->m_data.kolm_Tr_If_Conf_Add_3_0, DBH_TrIfConfAdd_3_0::FDL_use, &value))
        DBH_FAILURE_RETURN();
    *fdl_use = BYTE(value);
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetFDL_Use(BYTE fdl_use)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetFDL_Use()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_3_0, "GetStructRev() >= oms_kolm_struct_rev_3_0") ||
        !SetValue(GetCDB()->m_data.kolm_Tr_If_Conf_Add_3_0, DBH_TrIfConfAdd_3_0::FDL_use, fdl_use))
        DBH_FAILURE_RETURN();
    MarkChanged();
    VELK_RETURN();
}

OMS_kolm_result_type CDBH_IDB_Obj::GetTNOM_Element(OMS_kolm_TNOM_element_type* tnom_element)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetTNOM_Element()");
    if (!StateGate(dbh_gate_idle_or_reading) ||
        !VELK_REQUIRE_TEXT(tnom_element != NULL, "tnom_element != NULL") ||
        !RevisionGate(oms_kolm_struct_rev_4_0, "GetStructRev() >= oms_kolm_struct_rev_4_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_TNOM_Information_4_0;
    DWORD use = 0;
    DWORD timeslot = 0;
    DWORD node = 0;
    if (!GetValue(e, DBH_TNOM::TNOM_use, &use) || !GetValue(e, DBH_TNOM::TNOM_timeslot, &timeslot) ||
        !GetValue(e, DBH_TNOM::TNOM_nodeid, &node))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    tnom_element->tnomUse = BYTE(use);
    tnom_element->tnomTimeslot = BYTE(timeslot);
    tnom_element->tnomNodeId = WORD(node);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetTNOM_Element(OMS_kolm_TNOM_element_type* tnom_element)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SetTNOM_Element()");
    if (!VELK_REQUIRE_TEXT(tnom_element != NULL, "tnom_element != NULL") || !StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_4_0, "GetStructRev() >= oms_kolm_struct_rev_4_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_TNOM_Information_4_0;
    if (!SetValue(e, DBH_TNOM::TNOM_use, tnom_element->tnomUse) ||
        !SetValue(e, DBH_TNOM::TNOM_timeslot, tnom_element->tnomTimeslot) ||
        !SetValue(e, DBH_TNOM::TNOM_nodeid, tnom_element->tnomNodeId))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetTF_CompensationElement(OMS_kolm_TF_Compensation_element_type& element)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetTF_CompensationElement()");
    if (!RevisionGate(oms_kolm_struct_rev_7_0, "db_revision >= oms_kolm_struct_rev_7_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_TF_Compensation_7_0;
    LONG value = 0;
    DWORD source = 0;
    if (!GetSignedValue(e, DBH_TF_Compensation::TF_Compensation_value, &value) ||
        !GetValue(e, DBH_TF_Compensation::Configuration_Source, &source))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    element.value = value;
    element.configurationSource = BYTE(source);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetTF_CompensationElement(OMS_kolm_TF_Compensation_element_type& element)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetTF_CompensationElement()");
    if (!RevisionGate(oms_kolm_struct_rev_7_0, "GetStructRev() >= oms_kolm_struct_rev_7_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_TF_Compensation_7_0;
    if (!SetSignedValue(e, DBH_TF_Compensation::TF_Compensation_value, element.value) ||
        !SetValue(e, DBH_TF_Compensation::Configuration_Source, element.configurationSource))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetESB_Delay(WORD* delay)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetESB_Delay()");
    DWORD value = 0;
    if (!VELK_REQUIRE(delay != NULL) ||
        !RevisionGate(oms_kolm_struct_rev_7_0, "db_revision >= oms_kolm_struct_rev_7_0") ||
        !GetValue(GetCDB()->m_data.kolm_ESB_Delay_7_0, DBH_ESB_Delay::ESB_Delay_value, &value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    *delay = WORD(value);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetESB_Delay(WORD delay)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetESB_Delay()");
    if (!RevisionGate(oms_kolm_struct_rev_7_0, "db_revision >= oms_kolm_struct_rev_7_0") ||
        !SetValue(GetCDB()->m_data.kolm_ESB_Delay_7_0, DBH_ESB_Delay::ESB_Delay_value, delay))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetGPS_Data(GPS_Data& gps)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetGPS_Data()");
    if (!RevisionGate(oms_kolm_struct_rev_13_0, "GetStructRev() >= oms_kolm_struct_rev_13_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_GPS_Data;
    DWORD present = 0;
    DWORD rx = 0;
    DWORD dxu = 0;
    if (!GetValue(e, DBH_GPS_Data::GPS_present, &present) || !GetValue(e, DBH_GPS_Data::GPS_RX_delay, &rx) ||
        !GetValue(e, DBH_GPS_Data::GPS_RX_DXU_delay, &dxu))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    gps.gpsPresent = BYTE(present);
    gps.gpsRxDelay = WORD(rx);
    gps.gpsRxDxuDelay = WORD(dxu);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetGPS_Data(GPS_Data& gps)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetGPS_Data()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_13_0, "GetStructRev() >= oms_kolm_struct_rev_13_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_GPS_Data;
    if (!SetValue(e, DBH_GPS_Data::GPS_present, gps.gpsPresent) ||
        !SetValue(e, DBH_GPS_Data::GPS_RX_delay, gps.gpsRxDelay) ||
        !SetValue(e, DBH_GPS_Data::GPS_RX_DXU_delay, gps.gpsRxDxuDelay))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_TF_HoldoverMode(BYTE* mode)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_TF_HoldoverMode()");
    DWORD value = 0;
    if (!VELK_REQUIRE_TEXT(mode != NULL, "mode != NULL") ||
        !RevisionGate(oms_kolm_struct_rev_14_0, "GetStructRev() >= oms_kolm_struct_rev_14_0") ||
        !GetValue(GetCDB()->m_data.kolm_TF_HoldoverMode, DBH_TF_HoldoverMode::Kolm_TF_Holdover_Mode_Value,
                  &value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    *mode = BYTE(value);
    VELK_RETURN(oms_kolm_result_ok);
}

void CDBH_IDB_Obj::SetKolm_TF_HoldoverMode(BYTE mode)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_TF_HoldoverMode()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_14_0, "GetStructRev() >= oms_kolm_struct_rev_14_0") ||
        !SetValue(GetCDB()->m_data.kolm_TF_HoldoverMode, DBH_TF_HoldoverMode::Kolm_TF_Holdover_Mode_Value,
                  mode))
        DBH_FAILURE_RETURN();
    MarkChanged();
    VELK_RETURN();
}

OMS_kolm_result_type CDBH_IDB_Obj::GetESB_DelayList(ESB_DelayArray& list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetESB_DelayList()");
    if (!RevisionGate(oms_kolm_struct_rev_19_0, "db_revision >= oms_kolm_struct_rev_19_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_ESB_DelayList_19_0;
    DWORD n = 0;
    if (!GetValue(e, DBH_ESB_DelayList::Number_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // A damaged count cannot lead past the 15 slots the element has.
    if (n > MAX_NO_ESB_DELAYS)
    {
        VELK_TRACE_MSG("Too much/little data in IDB");
        n = MAX_NO_ESB_DELAYS;
    }
    list.RemoveAll();
    for (DWORD i = 0; i < n; ++i)
    {
        ESB_delay entry;
        if (!GetValue(e, DBH_EntryField(DBH_ESB_DelayEntry::Master_TG_Instance, kESB_First, kESB_Step, i),
                      &entry.masterTG_Instance) ||
            !GetValue(e, DBH_EntryField(DBH_ESB_DelayEntry::ESB_Delay, kESB_First, kESB_Step, i),
                      &entry.esbDelay))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        list.Add(entry);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetESB_DelayList(const ESB_DelayArray& esbDelayList)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetESB_DelayList()");
    if (!RevisionGate(oms_kolm_struct_rev_19_0, "db_revision >= oms_kolm_struct_rev_19_0") ||
        !VELK_REQUIRE_TEXT(esbDelayList.GetSize() <= INT_PTR(MAX_NO_ESB_DELAYS),
                           "esbDelayList.GetSize()<= MAX_NO_ESB_DELAYS"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_ESB_DelayList_19_0;
    const DWORD n = DWORD(esbDelayList.GetSize());
    if (!SetValue(e, DBH_ESB_DelayList::Number_of_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = n; i < MAX_NO_ESB_DELAYS; ++i)
    {
        if (!SetValue(e, DBH_EntryField(DBH_ESB_DelayEntry::Master_TG_Instance, kESB_First, kESB_Step, i),
                      kESB_Unused) ||
            !SetValue(e, DBH_EntryField(DBH_ESB_DelayEntry::ESB_Delay, kESB_First, kESB_Step, i),
                      kESB_Unused))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    for (DWORD i = 0; i < n; ++i)
    {
        const ESB_delay& entry = esbDelayList[INT_PTR(i)];
        if (!SetValue(e, DBH_EntryField(DBH_ESB_DelayEntry::Master_TG_Instance, kESB_First, kESB_Step, i),
                      entry.masterTG_Instance & 0xFFFF) ||
            !SetValue(e, DBH_EntryField(DBH_ESB_DelayEntry::ESB_Delay, kESB_First, kESB_Step, i),
                      entry.esbDelay & 0xFFFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetRU_Delay(FuncType unit, BYTE instance, WORD* delay)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRU_Delay()");
    if (!VELK_REQUIRE(delay != NULL) ||
        !RevisionGate(oms_kolm_struct_rev_7_0, "GetStructRev() >= oms_kolm_struct_rev_7_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = nullptr;
    if (kind == dbh_MainFunction)
    {
        const auto* db = static_cast<const CDBH_MFDB_Obj*>(GetUnitDB(kind, ix + 1));
        e = db != nullptr ? db->m_data.delayValue7_0 : nullptr;
    }
    else if (kind == dbh_SubFunction)
    {
        const auto* db = static_cast<const CDBH_SFDB_Obj*>(GetUnitDB(kind, ix + 1));
        e = db != nullptr ? db->m_data.delayValue7_0 : nullptr;
    }
    else
    {
        *delay = 0;
        VELK_RETURN(oms_kolm_result_not_main_or_sub_unit);
    }
    DWORD value = 0;
    if (!GetValue(e, DBH_UnitDelay::Delay_7_0, &value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    *delay = WORD(value);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_Sync_Node_Priority(BYTE* priority)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_Sync_Node_Priority()");
    DWORD value = 0;
    if (!VELK_REQUIRE(priority != NULL) ||
        !RevisionGate(oms_kolm_struct_rev_48_0, "GetStructRev() >= oms_kolm_struct_rev_48_0") ||
        !GetValue(GetCDB()->m_data.kolm_Sync_Node_Priority, DBH_SyncNodePriority::Kolm_Sync_Node_Priority,
                  &value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    *priority = BYTE(value);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_Sync_Node_Priority(BYTE priority)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_Sync_Node_Priority()");
    if (!RevisionGate(oms_kolm_struct_rev_48_0, "GetStructRev() >= oms_kolm_struct_rev_48_0") ||
        !SetValue(GetCDB()->m_data.kolm_Sync_Node_Priority, DBH_SyncNodePriority::Kolm_Sync_Node_Priority,
                  priority))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

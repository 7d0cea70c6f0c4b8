#include "kolm/dbh/elements/elements_transmission.h"

namespace
{

constexpr DBH_FieldRow kTransmHeadRows[] = {
    DBH_TransmHead::TEI_Value_DXU,
    DBH_TransmHead::Trans_Interface_Type,
};
// The settings area of interface types 0 (E1), 2 and 3 (internal).
constexpr DBH_FieldRow kTransmE1Rows[] = {
    DBH_TransmE1::PCM_A,
    DBH_TransmE1::PCM_B,
    DBH_TransmE1::CRC_4,
    DBH_TransmE1::Spare_Bits,
    DBH_TransmE1::Network_topology,
};
// The settings area of interface type 1 (T1).
constexpr DBH_FieldRow kTransmT1Rows[] = {
    DBH_TransmT1::PCM_A,
    DBH_TransmT1::PCM_B,
    DBH_TransmT1::LBO_A,
    DBH_TransmT1::LBO_B,
    DBH_TransmT1::Network_topology,
};
// Any other interface type: the whole area byte for byte.
constexpr DBH_FieldRow kTransmUnknownRows[] = {
    DBH_TransmUnknown::Config_par_Unknown,
};
constexpr DBH_FieldRow kRemoteConnectionRows[] = {
    DBH_RemoteConnection::Starting_ICP,
};
constexpr DBH_FieldRow kTrIfConfAdd_3_0Rows[] = {
    DBH_TrIfConfAdd_3_0::FDL_use,
};
constexpr DBH_FieldRow kTrIfConfAdd_6_0Rows[] = {
    DBH_TrIfConfAdd_6_0::Receiver_Sensitivity_A_use,
    DBH_TrIfConfAdd_6_0::Receiver_Sensitivity_B_use,
};
constexpr DBH_FieldRow kTrIfConfAdd_10_0Rows[] = {
    DBH_TrIfConfAdd_10_0::PCM_C,
    DBH_TrIfConfAdd_10_0::PCM_D,
    DBH_TrIfConfAdd_10_0::LBO_C,
    DBH_TrIfConfAdd_10_0::LBO_D,
    DBH_TrIfConfAdd_10_0::Receiver_Sensitivity_C_use,
    DBH_TrIfConfAdd_10_0::Receiver_Sensitivity_D_use,
};
constexpr DBH_FieldRow kQorvRows[] = {
    DBH_Qorv::Flag,
};

constexpr DBH_ElementDef kTransmInterfConf{"Kolm Transm. Interface Configuration", 15,
                                           oms_kolm_struct_rev_3_0, kTransmHeadRows};
constexpr DBH_ElementDef kRemoteConnection{"Kolm Remote Connection", 5, oms_kolm_struct_rev_3_0,
                                           kRemoteConnectionRows};
constexpr DBH_ElementDef kTrIfConfAdd_3_0{"Kolm Tr.If.Conf_Add_3:0", 4, DBH_ALWAYS, kTrIfConfAdd_3_0Rows};
constexpr DBH_ElementDef kTrIfConfAdd_6_0{"Kolm Tr.If.Conf_Add_6:0", 5, DBH_ALWAYS, kTrIfConfAdd_6_0Rows};
constexpr DBH_ElementDef kTrIfConfAdd_10_0{"Kolm Tr.If.Conf_Add_10:0", 9, DBH_ALWAYS, kTrIfConfAdd_10_0Rows};
constexpr DBH_ElementDef kQorv{"Kolm Qorv", 4, DBH_ALWAYS, kQorvRows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_Remote_Connection_Obj, kRemoteConnection)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj, kTrIfConfAdd_3_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj, kTrIfConfAdd_6_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj, kTrIfConfAdd_10_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Qorv_Obj, kQorv)

DBH_DEFINE_ELEMENT(CDBH_Kolm_Transm_Interf_Conf_Obj, kTransmInterfConf)

bool CDBH_Kolm_Transm_Interf_Conf_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                      OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Transm_Interf_Conf_Obj::OpenSaveFields()");
    if (!FileRows(file, kTransmHeadRows, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The type just read, or the image's.
    std::span<const DBH_FieldRow> area = kTransmUnknownRows;
    switch (m_bound.GetByte(4))
    {
    case DBH_TRANSM_E1:
    case DBH_TRANSM_INTERNAL_2:
    case DBH_TRANSM_INTERNAL_3:
        area = kTransmE1Rows;
        break;
    case DBH_TRANSM_T1:
        area = kTransmT1Rows;
        break;
    default:
        break;
    }
    if (!FileRows(file, area, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

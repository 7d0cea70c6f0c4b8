#include "kolm/dbh/elements/elements_transmission.h"

namespace
{

constexpr DBH_FieldRow kTransmHeadRows[] = {
    DBH_Value(3, 1, "TEI Value (DXU)"),
    DBH_Value(4, 1, "Trans. Interface Type"),
};
// The settings area of interface types 0 (E1), 2 and 3 (internal).
constexpr DBH_FieldRow kTransmE1Rows[] = {
    DBH_Value(5, 1, "PCM A"),
    DBH_Value(6, 1, "PCM B"),
    DBH_Value(7, 1, "CRC 4"),
    DBH_Ascii(8, 5, "Spare Bits"),
    DBH_From(oms_kolm_struct_rev_2_1, DBH_Value(13, 1, "Network topology")),
};
// The settings area of interface type 1 (T1).
constexpr DBH_FieldRow kTransmT1Rows[] = {
    DBH_Value(5, 1, "PCM A"),
    DBH_Value(6, 1, "PCM B"),
    DBH_From(oms_kolm_struct_rev_2_1, DBH_Value(7, 1, "LBO-A")),
    DBH_From(oms_kolm_struct_rev_2_1, DBH_Value(8, 1, "LBO-B")),
    DBH_From(oms_kolm_struct_rev_2_1, DBH_Value(9, 1, "Network topology")),
};
// Any other interface type: the whole area byte for byte.
constexpr DBH_FieldRow kTransmUnknownRows[] = {
    DBH_Param(5, 10, "Config. par Unknown"),
};
constexpr DBH_FieldRow kRemoteConnectionRows[] = {
    DBH_Value(3, 2, "Starting ICP"),
};
constexpr DBH_FieldRow kTrIfConfAdd_3_0Rows[] = {
    DBH_Value(3, 1, "FDL use"),
};
constexpr DBH_FieldRow kTrIfConfAdd_6_0Rows[] = {
    DBH_Value(3, 1, "Receiver Sensitivity A use"),
    DBH_Value(4, 1, "Receiver Sensitivity B use"),
};
constexpr DBH_FieldRow kTrIfConfAdd_10_0Rows[] = {
    DBH_Value(3, 1, "PCM C"),
    DBH_Value(4, 1, "PCM D"),
    DBH_Value(5, 1, "LBO-C"),
    DBH_Value(6, 1, "LBO-D"),
    DBH_Value(7, 1, "Receiver Sensitivity C use"),
    DBH_Value(8, 1, "Receiver Sensitivity D use"),
};
constexpr DBH_FieldRow kQorvRows[] = {
    DBH_Value(3, 1, "Flag"),
};

constexpr DBH_TableSpec kTransmInterfConf{"Kolm Transm. Interface Configuration", 15, oms_kolm_struct_rev_3_0,
                                          kTransmHeadRows};
constexpr DBH_TableSpec kRemoteConnection{"Kolm Remote Connection", 5, oms_kolm_struct_rev_3_0,
                                          kRemoteConnectionRows};
constexpr DBH_TableSpec kTrIfConfAdd_3_0{"Kolm Tr.If.Conf_Add_3:0", 4, DBH_ALWAYS, kTrIfConfAdd_3_0Rows};
constexpr DBH_TableSpec kTrIfConfAdd_6_0{"Kolm Tr.If.Conf_Add_6:0", 5, DBH_ALWAYS, kTrIfConfAdd_6_0Rows};
constexpr DBH_TableSpec kTrIfConfAdd_10_0{"Kolm Tr.If.Conf_Add_10:0", 9, DBH_ALWAYS, kTrIfConfAdd_10_0Rows};
constexpr DBH_TableSpec kQorv{"Kolm Qorv", 4, DBH_ALWAYS, kQorvRows};

} // namespace

DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Remote_Connection_Obj, kRemoteConnection)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj, kTrIfConfAdd_3_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj, kTrIfConfAdd_6_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj, kTrIfConfAdd_10_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Qorv_Obj, kQorv)

DBH_DEFINE_SPEC_AND_DEF(CDBH_Kolm_Transm_Interf_Conf_Obj, kTransmInterfConf)

bool CDBH_Kolm_Transm_Interf_Conf_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                      OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Transm_Interf_Conf_Obj::OpenSaveFields()");
    const WORD size = kTransmInterfConf.recordSize;
    if (!DBH_FileRecordRows(file, m_bound, size, kTransmHeadRows, mode, structRev) || VELK_FAILED())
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
    if (!DBH_FileRecordRows(file, m_bound, size, area, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

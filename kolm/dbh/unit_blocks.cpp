#include "kolm/dbh/unit_blocks.h"

#include "kolm/dbh/storage.h"

namespace
{

constexpr OMS_kolm_struct_rev_type ALWAYS = oms_kolm_struct_rev_base;
constexpr OMS_kolm_struct_rev_type REV_3_0 = oms_kolm_struct_rev_3_0;
constexpr OMS_kolm_struct_rev_type REV_7_0 = oms_kolm_struct_rev_7_0;
constexpr OMS_kolm_struct_rev_type REV_8_0 = oms_kolm_struct_rev_8_0;
constexpr OMS_kolm_struct_rev_type REV_20_0 = static_cast<OMS_kolm_struct_rev_type>(156);
constexpr OMS_kolm_struct_rev_type REV_28_0 = static_cast<OMS_kolm_struct_rev_type>(173);
constexpr OMS_kolm_struct_rev_type REV_32_0 = static_cast<OMS_kolm_struct_rev_type>(177);
constexpr OMS_kolm_struct_rev_type REV_36_0 = static_cast<OMS_kolm_struct_rev_type>(181);
constexpr OMS_kolm_struct_rev_type REV_37_0 = static_cast<OMS_kolm_struct_rev_type>(182);
constexpr OMS_kolm_struct_rev_type REV_42_0 = static_cast<OMS_kolm_struct_rev_type>(187);
constexpr OMS_kolm_struct_rev_type REV_53_0 = static_cast<OMS_kolm_struct_rev_type>(198);

} // namespace

// The rows of each block, listed once: ROWS(row) calls row(member, gate) for each, in table order.
#define DBH_MFDB_ROWS(row)                                                                                   \
    row(&m_data.localRemoteButton, ALWAYS) && row(&m_data.systemInfoMain, ALWAYS) &&                         \
        row(&m_data.revision, ALWAYS) && row(&m_data.physicalPosition, ALWAYS) &&                            \
        row(&m_data.identity, ALWAYS) && row(&m_data.installationState, ALWAYS) &&                           \
        row(&m_data.production, ALWAYS) && row(&m_data.specificThresholds, ALWAYS) &&                        \
        row(&m_data.type, ALWAYS) && row(&m_data.test, ALWAYS) && row(&m_data.dependentRU_Info, ALWAYS) &&   \
        row(&m_data.type3_0, REV_3_0) && row(&m_data.connectionData3_0, REV_3_0) &&                          \
        row(&m_data.dependencyData3_0, REV_3_0) && row(&m_data.delayValue7_0, REV_7_0) &&                    \
        row(&m_data.type8_0, REV_8_0) && row(&m_data.connectionData8_0, REV_8_0) &&                          \
        row(&m_data.dataParameters, REV_20_0) && row(&m_data.type28_0, REV_28_0) &&                          \
        row(&m_data.connectedUnits, REV_28_0) && row(&m_data.cpriLinkConfiguration, REV_28_0) &&             \
        row(&m_data.technicianPresent, REV_32_0) && row(&m_data.ring, REV_36_0) &&                           \
        row(&m_data.rusAntennaConfiguration, REV_37_0) && row(&m_data.prodName, REV_42_0) &&                 \
        row(&m_data.marketName, REV_53_0)

#define DBH_SFDB_ROWS(row)                                                                                   \
    row(&m_data.revision, ALWAYS) && row(&m_data.physicalPosition, ALWAYS) &&                                \
        row(&m_data.identity, ALWAYS) && row(&m_data.installationState, ALWAYS) &&                           \
        row(&m_data.production, ALWAYS) && row(&m_data.specificThresholds, ALWAYS) &&                        \
        row(&m_data.type, ALWAYS) && row(&m_data.systemInfo, ALWAYS) &&                                      \
        row(&m_data.delayValue7_0, REV_7_0) && row(&m_data.type8_0, REV_8_0) &&                              \
        row(&m_data.dataParameters, REV_20_0) && row(&m_data.prodName, REV_42_0) &&                          \
        row(&m_data.marketName, REV_53_0)

#define DBH_PFDB_ROWS(row)                                                                                   \
    row(&m_data.revision, ALWAYS) && row(&m_data.physicalPosition, ALWAYS) &&                                \
        row(&m_data.identity, ALWAYS) && row(&m_data.production, ALWAYS) && row(&m_data.type, ALWAYS) &&     \
        row(&m_data.passiveData, ALWAYS)

#define DBH_DEFINE_BLOCK_ROWS(ClassName, ROWS)                                                               \
    bool ClassName::BindRows(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev)                        \
    {                                                                                                        \
        auto row = [&](auto member, OMS_kolm_struct_rev_type gate)                                           \
        { return BindRow(member, cursor, structRev, gate); };                                                \
        return ROWS(row);                                                                                    \
    }                                                                                                        \
    bool ClassName::FileRows(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev)      \
    {                                                                                                        \
        auto row = [&](auto member, OMS_kolm_struct_rev_type gate)                                           \
        { return FileRow(member, file, base, mode, structRev, gate); };                                      \
        return ROWS(row);                                                                                    \
    }

DBH_DEFINE_BLOCK_ROWS(CDBH_MFDB_Obj, DBH_MFDB_ROWS)
DBH_DEFINE_BLOCK_ROWS(CDBH_SFDB_Obj, DBH_SFDB_ROWS)
DBH_DEFINE_BLOCK_ROWS(CDBH_PFDB_Obj, DBH_PFDB_ROWS)

CDBH_IDB_Element* CDBH_MFDB_Obj::GetTypeElement() const
{
    if (m_structRev < oms_kolm_struct_rev_3_0)
        return m_data.type;
    return m_data.type3_0;
}

bool CDBH_UnitFunctionDB::Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool /*fixedSize*/)
{
    VELK_TRACE_FUNCTION("CDBH_UnitFunctionDB::Assign()");
    if (!VELK_REQUIRE(cursor != NULL))
        DBH_FAILURE_RETURN(false);
    m_structRev = structRev;
    // The caller's cursor does not move: the owner goes on by the body length.
    CDBH_Cursor local = *cursor;
    if (!BindHead(&local, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!BindRows(&local, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const bool verified =
        VerifyBlockEnd(LengthElement(), local, structRev, UnknownDataMember(), WrongBodyLengthText());
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(verified);
}

bool CDBH_UnitFunctionDB::OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_UnitFunctionDB::OpenSave()");
    if (!VELK_REQUIRE(base != NULL))
        DBH_FAILURE_RETURN(false);
    m_structRev = structRev;
    if (!FileDB_Start(file, BlockName(), mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!FileHead(file, base, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!FileRows(file, base, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!FileBlockEnd(file, base, LengthElement()->Bound().data, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

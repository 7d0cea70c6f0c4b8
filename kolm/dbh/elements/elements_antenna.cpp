#include "kolm/dbh/elements/elements_antenna.h"

namespace
{

constexpr DBH_FieldRow kAntennaTRU_Rows[] = {
    DBH_Comment("TRU Info"),
    DBH_AntennaTRU::TRU_Item_Id,
    DBH_AntennaTRU::TRU_Cable_Set_Id,
};
constexpr DBH_FieldRow kAntennaRows[] = {
    DBH_Comment("Antenna Info"),
    DBH_Antenna::Antenna_Id,
    DBH_Antenna::ALNA_Support,
    DBH_Antenna::ALNA_Nominal_Current,
    DBH_Antenna::VSWR_Supervision,
    DBH_Antenna::VSWR_Class_1,
    DBH_Antenna::VSWR_Class_2,
    DBH_Antenna::Measured_VSWR_Value,
    DBH_Antenna::CDU_Item_Id,
    DBH_Antenna::CDU_Cable_Set_Id,
    DBH_List(DBH_Antenna::Number_of_Entries, 6, 24, 4, kAntennaTRU_Rows, "Too much Antenna TRU Info.",
             "no_of_entries <= MAX_ANTENNA_TRU_INFO"),
};
constexpr DBH_FieldRow kAntennaSystemRows[] = {
    DBH_AntennaSystem::Antenna_System_Id,
    DBH_List(DBH_AntennaSystem::Number_of_Entries, 8, 2, 48, kAntennaRows, "Too much Antenna Info.",
             "no_of_entries <= MAX_ANTENNA_INFO"),
};
constexpr DBH_FieldRow kAntennaSystemConfigRows[] = {
    DBH_List(DBH_AntennaSystemConfig::Number_of_Entries, 3, 4, 386, kAntennaSystemRows,
             "Too much Antenna System.", "no_of_entries <= MAX_ANTENNA_SYSTEM"),
};
constexpr DBH_FieldRow kAntennaHoppingRows[] = {
    DBH_AntennaHopping::State,
};
// The number of entries does not limit the twelve lines after it.
constexpr DBH_FieldRow kAntennaSystemType_17_0Rows[] = {
    DBH_AntennaSystemType_17_0::Number_of_Entries,  DBH_AntennaSystemType_17_0::System_type_TRX_0,
    DBH_AntennaSystemType_17_0::System_type_TRX_1,  DBH_AntennaSystemType_17_0::System_type_TRX_2,
    DBH_AntennaSystemType_17_0::System_type_TRX_3,  DBH_AntennaSystemType_17_0::System_type_TRX_4,
    DBH_AntennaSystemType_17_0::System_type_TRX_5,  DBH_AntennaSystemType_17_0::System_type_TRX_6,
    DBH_AntennaSystemType_17_0::System_type_TRX_7,  DBH_AntennaSystemType_17_0::System_type_TRX_8,
    DBH_AntennaSystemType_17_0::System_type_TRX_9,  DBH_AntennaSystemType_17_0::System_type_TRX_10,
    DBH_AntennaSystemType_17_0::System_type_TRX_11,
};
constexpr DBH_FieldRow k4WRD_Rows[] = {
    DBH_4WRD::Kolm_4WRD_Capability,
};
constexpr DBH_FieldRow kRxWayMappingRows[] = {
    DBH_RxWayMapping::Rx_way_mapping,
};
// The record has room for 12 mappings, one per TRX; a larger count is refused before any entry.
constexpr WORD kRxWayMappingFirst = 4;
constexpr DBH_FieldRow kRX_AntennaWayMappingsRows[] = {
    DBH_List(DBH_RX_AntennaWayMappings::Kolm_No_of_Entries, 12, kRxWayMappingFirst, 2, kRxWayMappingRows,
             "Too many RX antenna way mappings defined.", "noOfEntries <= MAX_NO_OF_RX_ANTENNA_WAY_MAPPINGS"),
};

constexpr DBH_ElementDef kAntennaSystemConfig{"Kolm Antenna System Config.", 1162, oms_kolm_struct_rev_3_0,
                                              kAntennaSystemConfigRows};
constexpr DBH_ElementDef kAntennaHopping{"Kolm Antenna Hopping Administrative State", 4, DBH_ALWAYS,
                                         kAntennaHoppingRows};
constexpr DBH_ElementDef kAntennaSystemType_17_0{"Kolm Antenna System Type 17:0", 16, DBH_ALWAYS,
                                                 kAntennaSystemType_17_0Rows};
constexpr DBH_ElementDef k4WRD{"Kolm 4WRD", 15, DBH_ALWAYS, k4WRD_Rows};
constexpr DBH_ElementDef kRX_AntennaWayMappings{"Kolm RX Antenna Mappings", 28, DBH_ALWAYS,
                                                kRX_AntennaWayMappingsRows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_Antenna_System_Config_Obj, kAntennaSystemConfig)
DBH_DEFINE_ELEMENT(CDBH_Kolm_AntennaHoppingAdmState_Obj, kAntennaHopping)
DBH_DEFINE_ELEMENT(CDBH_Kolm_AntennaSystemType_17_0_Obj, kAntennaSystemType_17_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_4WRD_Obj, k4WRD)
DBH_DEFINE_ELEMENT(CDBH_Kolm_RX_AntennaWayMappings_Obj, kRX_AntennaWayMappings)

bool CDBH_Kolm_Antenna_System_Config_Obj::FileAntennaSystemInfo(FilehObj* file, BYTE* system, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Antenna_System_Config_Obj::FileAntennaSystemInfo()");
    if (!DBH_FileRows(file, system, system + 386, kAntennaSystemRows, mode, oms_kolm_struct_rev_base) ||
        VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_Kolm_Antenna_System_Config_Obj::FileAntennaInfo(FilehObj* file, BYTE* antenna, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Antenna_System_Config_Obj::FileAntennaInfo()");
    if (!DBH_FileRows(file, antenna, antenna + 48, kAntennaRows, mode, oms_kolm_struct_rev_base) ||
        VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_Kolm_Antenna_System_Config_Obj::FileAntennaTRU_Info(FilehObj* file, BYTE* tru, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_Antenna_System_Config_Obj::FileAntennaTRU_Info()");
    if (!DBH_FileRows(file, tru, tru + 4, kAntennaTRU_Rows, mode, oms_kolm_struct_rev_base) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_Kolm_AntennaSystemType_17_0_Obj::GetAntennaSystemType_17_0(AntennaSystemType17_0Data& data) const
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_AntennaSystemType_17_0_Obj::GetAntennaSystemType_17_0()");
    data.numberOfEntries = 0;
    data.systemType.RemoveAll();
    data.numberOfEntries = GetValue(DBH_AntennaSystemType_17_0::Number_of_Entries);
    // The twelve TRX fields follow each other, one byte each.
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
        data.systemType.Add(GetValue(DBH_AntennaSystemType_17_0::System_type_TRX_0, i));
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_Kolm_AntennaSystemType_17_0_Obj::SetAntennaSystemType_17_0(const AntennaSystemType17_0Data& data)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_AntennaSystemType_17_0_Obj::SetAntennaSystemType_17_0()");
    if (!m_bound.Contains(DBH_AntennaSystemType_17_0::Number_of_Entries.offset, 1 + DBH_NO_OF_TRX))
        VELK_RETURN(false);
    SetValue(DBH_AntennaSystemType_17_0::Number_of_Entries, data.numberOfEntries & 0xFF);
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
    {
        const DWORD type = i < data.systemType.GetSize() ? (data.systemType.GetAt(i) & 0xFF) : 255;
        SetValue(DBH_AntennaSystemType_17_0::System_type_TRX_0, type, i);
    }
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

void CDBH_Kolm_4WRD_Obj::Get4WRD(TRX_4WRD& data) const
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_4WRD_Obj::Get4WRD()");
    char capability[DBH_NO_OF_TRX + 1];
    GetText(DBH_4WRD::Kolm_4WRD_Capability, capability);
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
        data.trx[i / 6][i % 6] = capability[i] == 'Y';
    VELK_RETURN();
}

bool CDBH_Kolm_4WRD_Obj::Set4WRD(const TRX_4WRD& data)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_4WRD_Obj::Set4WRD()");
    char capability[DBH_NO_OF_TRX + 1];
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
        capability[i] = data.trx[i / 6][i % 6] ? 'Y' : 'N';
    capability[DBH_NO_OF_TRX] = '\0';
    VELK_RETURN(SetText(DBH_4WRD::Kolm_4WRD_Capability, capability));
}

void CDBH_Kolm_RX_AntennaWayMappings_Obj::GetRX_AntennaWayMappings(RX_AntennaWayMappings& data) const
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_RX_AntennaWayMappings_Obj::GetRX_AntennaWayMappings()");
    const DWORD count = GetValue(DBH_RX_AntennaWayMappings::Kolm_No_of_Entries);
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
    {
        char mapping[3] = "--";
        if (static_cast<DWORD>(i) < count)
            GetText(DBH_RxWayMapping::Rx_way_mapping, mapping, kRxWayMappingFirst + 2 * i);
        data.mapping[i][0] = mapping[0];
        data.mapping[i][1] = mapping[1];
    }
    VELK_RETURN();
}

bool CDBH_Kolm_RX_AntennaWayMappings_Obj::SetRX_AntennaWayMappings(const RX_AntennaWayMappings& data)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_RX_AntennaWayMappings_Obj::SetRX_AntennaWayMappings()");
    if (!m_bound.Contains(3, 1 + 2 * DBH_NO_OF_TRX))
        VELK_RETURN(false);
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
    {
        for (int k = 0; k < 2; ++k)
        {
            const char c = data.mapping[i][k];
            m_bound.data[4 + 2 * i + k] = static_cast<BYTE>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
    }
    m_bound.data[3] = DBH_NO_OF_TRX;
    VELK_RETURN(true);
}

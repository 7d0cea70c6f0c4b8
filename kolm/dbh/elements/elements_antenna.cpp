#include "kolm/dbh/elements/elements_antenna.h"

namespace
{

constexpr DBH_FieldRow kAntennaTRU_Rows[] = {
    DBH_Comment("TRU Info"),
    DBH_ItemId(0, "TRU Item Id"),
    DBH_ItemId(2, "TRU Cable Set Id"),
};
constexpr DBH_FieldRow kAntennaRows[] = {
    DBH_Comment("Antenna Info"),
    DBH_Ascii(0, 1, "Antenna Id"),
    DBH_Value(1, 1, "ALNA Support"),
    DBH_Signed(2, 4, "ALNA Nominal Current"),
    DBH_Value(6, 1, "VSWR Supervision"),
    DBH_Signed(7, 4, "VSWR Class 1"),
    DBH_Signed(11, 4, "VSWR Class 2"),
    DBH_Signed(15, 4, "Measured VSWR Value"),
    DBH_ItemId(19, "CDU Item Id"),
    DBH_ItemId(21, "CDU Cable Set Id"),
    DBH_List(23, "Number of Entries", 6, 24, 4, kAntennaTRU_Rows, "Too much Antenna TRU Info.",
             "no_of_entries <= MAX_ANTENNA_TRU_INFO"),
};
constexpr DBH_FieldRow kAntennaSystemRows[] = {
    DBH_Ascii(0, 1, "Antenna System Id"),
    DBH_List(1, "Number of Entries", 8, 2, 48, kAntennaRows, "Too much Antenna Info.",
             "no_of_entries <= MAX_ANTENNA_INFO"),
};
constexpr DBH_FieldRow kAntennaSystemConfigRows[] = {
    DBH_List(3, "Number of Entries", 3, 4, 386, kAntennaSystemRows, "Too much Antenna System.",
             "no_of_entries <= MAX_ANTENNA_SYSTEM"),
};
constexpr DBH_FieldRow kAntennaHoppingRows[] = {
    DBH_Value(3, 1, "State"),
};
// The number of entries does not limit the twelve lines after it.
constexpr DBH_FieldRow kAntennaSystemType_17_0Rows[] = {
    DBH_Value(3, 1, "Number of Entries"),   DBH_Value(4, 1, "System type TRX 0"),
    DBH_Value(5, 1, "System type TRX 1"),   DBH_Value(6, 1, "System type TRX 2"),
    DBH_Value(7, 1, "System type TRX 3"),   DBH_Value(8, 1, "System type TRX 4"),
    DBH_Value(9, 1, "System type TRX 5"),   DBH_Value(10, 1, "System type TRX 6"),
    DBH_Value(11, 1, "System type TRX 7"),  DBH_Value(12, 1, "System type TRX 8"),
    DBH_Value(13, 1, "System type TRX 9"),  DBH_Value(14, 1, "System type TRX 10"),
    DBH_Value(15, 1, "System type TRX 11"),
};
constexpr DBH_FieldRow k4WRD_Rows[] = {
    DBH_Ascii(3, 12, "Kolm 4WRD Capability"),
};
constexpr DBH_FieldRow kRxWayMappingRows[] = {
    DBH_Ascii(0, 2, "Rx way mapping"),
};
// The record has room for 12 mappings, one per TRX; a larger count is refused before any entry.
constexpr DBH_FieldRow kRX_AntennaWayMappingsRows[] = {
    DBH_List(3, "Kolm No of Entries", 12, 4, 2, kRxWayMappingRows,
             "Too many RX antenna way mappings defined.", "noOfEntries <= MAX_NO_OF_RX_ANTENNA_WAY_MAPPINGS"),
};

constexpr DBH_TableSpec kAntennaSystemConfig{"Kolm Antenna System Config.", 1162, oms_kolm_struct_rev_3_0,
                                             kAntennaSystemConfigRows};
constexpr DBH_TableSpec kAntennaHopping{"Kolm Antenna Hopping Administrative State", 4, DBH_ALWAYS,
                                        kAntennaHoppingRows};
constexpr DBH_TableSpec kAntennaSystemType_17_0{"Kolm Antenna System Type 17:0", 16, DBH_ALWAYS,
                                                kAntennaSystemType_17_0Rows};
constexpr DBH_TableSpec k4WRD{"Kolm 4WRD", 15, DBH_ALWAYS, k4WRD_Rows};
constexpr DBH_TableSpec kRX_AntennaWayMappings{"Kolm RX Antenna Mappings", 28, DBH_ALWAYS,
                                               kRX_AntennaWayMappingsRows};

} // namespace

DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Antenna_System_Config_Obj, kAntennaSystemConfig)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_AntennaHoppingAdmState_Obj, kAntennaHopping)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_AntennaSystemType_17_0_Obj, kAntennaSystemType_17_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_4WRD_Obj, k4WRD)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_RX_AntennaWayMappings_Obj, kRX_AntennaWayMappings)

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
    data.numberOfEntries = GetValue(3, 1);
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
        data.systemType.Add(GetValue(static_cast<WORD>(4 + i), 1));
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_Kolm_AntennaSystemType_17_0_Obj::SetAntennaSystemType_17_0(const AntennaSystemType17_0Data& data)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_AntennaSystemType_17_0_Obj::SetAntennaSystemType_17_0()");
    if (!m_bound.Contains(3, 1 + DBH_NO_OF_TRX))
        VELK_RETURN(false);
    SetValue(3, 1, data.numberOfEntries & 0xFF);
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
    {
        const DWORD type = i < data.systemType.GetSize() ? (data.systemType.GetAt(i) & 0xFF) : 255;
        SetValue(static_cast<WORD>(4 + i), 1, type);
    }
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

void CDBH_Kolm_4WRD_Obj::Get4WRD(TRX_4WRD& data) const
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_4WRD_Obj::Get4WRD()");
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
        data.trx[i / 6][i % 6] = m_bound.GetByte(static_cast<DWORD>(3 + i)) == 'Y';
    VELK_RETURN();
}

bool CDBH_Kolm_4WRD_Obj::Set4WRD(const TRX_4WRD& data)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_4WRD_Obj::Set4WRD()");
    if (!m_bound.Contains(3, DBH_NO_OF_TRX))
        VELK_RETURN(false);
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
        m_bound.data[3 + i] = data.trx[i / 6][i % 6] ? 'Y' : 'N';
    VELK_RETURN(true);
}

void CDBH_Kolm_RX_AntennaWayMappings_Obj::GetRX_AntennaWayMappings(RX_AntennaWayMappings& data) const
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_RX_AntennaWayMappings_Obj::GetRX_AntennaWayMappings()");
    const DWORD count = GetValue(3, 1);
    for (int i = 0; i < DBH_NO_OF_TRX; ++i)
    {
        const bool mapped = static_cast<DWORD>(i) < count;
        data.mapping[i][0] = mapped ? static_cast<char>(m_bound.GetByte(4 + 2 * i)) : '-';
        data.mapping[i][1] = mapped ? static_cast<char>(m_bound.GetByte(5 + 2 * i)) : '-';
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

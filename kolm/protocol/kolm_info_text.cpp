// The layout changed with structure revision 3:0: older IDBs only carry their configuration identity.
// Every table lookup that does not know a value shows the table's last row.
#include "kolm/kolm.h"

#include "kolm/protocol/export_guards.h"

#include "general/basic_config_info.h"
#include "general/conv_tables.h"
#include "general/general.h"
#include "general/general_log.h"
#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/kolm_transfer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace kolm
{
namespace
{

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R10 = oms_kolm_result_illegal_value;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;
constexpr int kRadioUnits = 6;
constexpr int kSectors = 6;
constexpr int kAntennaSystems = 4;

// The config identity's fields inside its record.
constexpr size_t kConfigNameAt = 0;
constexpr size_t kInitRevAt = 17;
constexpr size_t kSccAt = 25;
constexpr size_t kCabinetConfAt = 34;
constexpr size_t kBasicConfAt = 59;
constexpr int kBasicConfPiece = 12;

std::string Trimmed(const char* text)
{
    std::string s(text);
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// 10 when a radio unit of the IDB has a type name the terminal does not accept; with no name listed the
// names are not checked.
OMS_kolm_result_type CheckRadioUnitNames(CDBH_IDB_Obj& idb, OMS_kolm_result_type result)
{
    const std::vector<std::string>& accepted = AcceptedRadioUnitNames();
    for (BYTE instance = 0; instance < kRadioUnits; ++instance)
    {
        const bool present = idb.IsExpected_RU(ftRUS, instance) || idb.IsPrepared_RU(ftRUS, instance);
        if (VELK_FAILED() || !present)
            break;
        char name[32] = {};
        idb.GetRU_Name(ftRUS, instance, name, 0xFF);
        if (VELK_FAILED())
            break;
        if (accepted.empty())
        {
            WriteLog(1, VELK_SOURCE_FILE, __LINE__,
                     "IDB information: no radio-unit names are listed, so the type names of the radio units "
                     "are not checked");
            break;
        }
        const std::string found = Trimmed(name);
        if (!IsAcceptedRadioUnitName(found))
        {
            WriteLog(1, VELK_SOURCE_FILE, __LINE__,
                     BuildString("IDB information: radio unit %d has the type name \"%s\", which is not in "
                                 "the list of accepted radio-unit names",
                                 instance, found.c_str()));
            result = R10;
        }
    }
    return result;
}

void AppendConfigIdentity(CDBH_IDB_Obj& idb, CString& text)
{
    OMS_kolm_IDB_config_type config;
    idb.GetConfigIdElement(&config);
    if (VELK_FAILED())
        return;
    const char* block = config.block;
    text += "Configuration: ";
    text += block + kConfigNameAt;
    text += "\r\nInitial Rev: ";
    text += block + kInitRevAt;
    text += "\r\nCabinet Config: ";
    text += block + kCabinetConfAt;
    text += "\r\nSCC: ";
    text += block + kSccAt;
    const CString basic(block + kBasicConfAt);
    const char* headings[] = {"\r\nBasic Config 1: ", "\r\nBasic Config 2: ", "\r\nBasic Config 3: "};
    for (int piece = 0; piece < 3; ++piece)
    {
        const CString part = basic.Mid(piece * kBasicConfPiece, kBasicConfPiece);
        if (part.IsEmpty())
            continue;
        text += headings[piece];
        text += part;
    }
}

// The type line's text for a cabinet named by its logical identity.
CString CabinetTypeText(CString name, BYTE typeByte)
{
    CConversionTable& table = g_cabinetTypeConvTableObj;
    if (name == "CABINET" || name == "MBU")
        return table.ID_ToText(typeByte, CT_PLAIN_LOOKUP);
    CString typeText = table.ID_ToText2(table.GI_TextToID(name));
    if (typeText != "Unknown")
        return typeText;
    if (name == "SUP")
        name = "Kolm Lafe";
    const int blank = name.Find(' ');
    name = CString("Kolm ") + name.Mid(blank + 1, 4);
    return table.ID_ToText2(table.GI_TextToID(name));
}

// Fails (with the error pending) when a callee raised one.
bool AppendCabinets(CDBH_IDB_Obj& idb, CString& text, OMS_kolm_result_type& result, int& firstCabinetType)
{
    DBH_FuncIdList list;
    FuncType listKind = ftCABINET_SUB;
    idb.GetExpectedFuncs(ftCABINET_SUB, list);
    if (!VELK_FAILED() && list.GetSize() == 0)
        idb.GetPreparedFuncs(ftCABINET_SUB, list);
    if (!VELK_FAILED() && list.GetSize() == 0)
    {
        listKind = ftCABINET;
        idb.GetExpectedFuncs(ftCABINET, list);
    }
    if (VELK_FAILED())
        return false;

    OMS_kolm_cabinet_info_3_0_type first;
    idb.GetCabinetInfo_3_0(0, &first);
    if (VELK_FAILED())
        return false;
    CConversionTable& cabinets = g_cabinetTypeConvTableObj;
    firstCabinetType = cabinets.IndexToID(cabinets.ID_ToIndex(first.cabinetType));
    const bool newerSeries = GetKolm_Family(static_cast<CabinetType>(firstCabinetType)) == kfNewerSeries;

    for (BYTE c = 0; c < list.GetSize(); ++c)
    {
        const FuncId entry = list.GetAt(c);
        OMS_kolm_cabinet_info_3_0_type info;
        const bool byPosition = firstCabinetType == ctHami || firstCabinetType == ctHeko;
        idb.GetCabinetInfo_3_0(byPosition ? c : entry.instance, &info);
        if (VELK_FAILED())
            return false;
        text += "Cabinet ";
        CString number;
        number.Format("%d", entry.instance);
        text += number;
        text += ":\r\n";

        char logicalId[64] = {};
        idb.GetLogicalId(listKind, entry.instance, 0, logicalId);
        if (VELK_FAILED())
            return false;
        const CString identity(logicalId);
        const int lastBlank = identity.ReverseFind(' ');
        const CString name = lastBlank < 0 ? CString() : identity.Left(lastBlank);

        result = CheckRadioUnitNames(idb, result);
        if (VELK_FAILED())
            return false;

        const CString typeText = CabinetTypeText(name, info.cabinetType);
        text += "    Type: ";
        text += typeText;
        text += "\r\n";

        const auto cabinetOfType = static_cast<CabinetType>(cabinets.TextToID(typeText));
        text += "    Power System: ";
        text += g_powerSystemTypeConvTableObj.ID_ToText(info.powerSystem, cabinetOfType);
        text += "\r\n";

        CString climate;
        if (newerSeries)
        {
            BYTE cabinetEntry = c;
            BYTE profile = 0;
            CString identifier;
            idb.GetCabinetParameters_26_0(cabinetEntry, profile, identifier);
            if (VELK_FAILED())
                return false;
            climate = g_climateProfileTypeConvTableObj.ID_ToText(profile, CT_PLAIN_LOOKUP);
        }
        else
        {
            climate = g_climateSystemTypeConvTableObj.ID_ToText(info.climateSystem, CT_PLAIN_LOOKUP);
        }
        text += "    Climate System: ";
        text += climate;
        text += "\r\n";
    }
    return true;
}

// The logical identity of the first antenna that belongs to the antenna system with this letter;
// empty when none does.
CString AntennaIdentity(CDBH_IDB_Obj& idb, char letter)
{
    DBH_FuncIdList mainList, subList, passiveList;
    idb.GetFuncs(mainList, subList, passiveList);
    if (VELK_FAILED())
        return CString();
    for (INT_PTR i = 0; i < passiveList.GetSize(); ++i)
    {
        const FuncId unit = passiveList.GetAt(i);
        if (unit.funcType != ftANTENNA)
            continue;
        const DWORD system = idb.DBH_GetPassiveData(ftANTENNA, unit.instance, "RX0001");
        if (VELK_FAILED())
            return CString();
        if (system != static_cast<BYTE>(letter))
            continue;
        char logicalId[64] = {};
        idb.GetLogicalId(ftANTENNA, unit.instance, 0, logicalId);
        return VELK_FAILED() ? CString() : CString(logicalId);
    }
    return CString();
}

CString ActiveAntennaText(const CString& identity)
{
    int kind = 4;
    if (identity.Find("ANT SYS") >= 0 || identity.Find("ANTENNA") >= 0)
        kind = 0;
    else if (identity.Find("AAU 500W") >= 0)
        kind = 1;
    else if (identity.Find("AAU 1250W") >= 0)
        kind = 2;
    else if (identity.Find("CEU") >= 0)
        kind = 3;
    return g_activeAntennaTypeConvTableObj.ID_ToText(kind, CT_PLAIN_LOOKUP);
}

bool AppendAntennaSystems(CDBH_IDB_Obj& idb, CString& text, OMS_kolm_struct_rev_type revision)
{
    OMS_kolm_sector_configs_type sectors;
    if (revision < oms_kolm_struct_rev_15_0)
    {
        WORD three[3] = {};
        idb.GetSectorConfigs_3_0(three);
        for (int k = 0; k < 3; ++k)
            sectors.sector[k][0] = three[k];
    }
    else
    {
        idb.GetSectorConfigs15_0(&sectors);
    }
    if (VELK_FAILED())
        return false;

    BYTE unitType[8] = {};
    idb.GetRU_Type(ftDX, 0, unitType);
    if (VELK_FAILED())
        return false;
    const BYTE centralType = unitType[0];

    const CBasicConfig_Info basicInfo;
    char letter = 'A' - 1;
    for (int k = 0; k < kSectors; ++k)
    {
        for (int i = 0; i < kAntennaSystems; ++i)
        {
            if (sectors.sector[k][i] == 0)
                continue;
            ++letter;
            const auto basic = static_cast<BasicConfigType>(sectors.sector[k][i]);
            if (basicInfo.GetMaxNrAntennas(basic) < 1)
            {
                CString block;
                block.Format("Antenna Sector %d: \r\n Not configured\r\n", k);
                text += block;
                continue;
            }
            CString heading;
            heading.Format("Antenna sector %d, antenna system %s:\r\n", k,
                           g_antennaSystemConvTableObj.ID_ToText(i, CT_PLAIN_LOOKUP).GetString());
            text += heading;

            TRX_4WRD way;
            idb.Get4WRD(way);
            if (VELK_FAILED())
                return false;
            const CString wayText = way.trx[0][0] ? "4-Way" : "2-Way";

            CString radioName(" ");
            if (centralType == rutDUG_Zuna)
            {
                int n = 0;
                for (int before = 0; before < k; ++before)
                {
                    if (sectors.sector[before][i] != 0)
                        n += basicInfo.GetMaxNrTRX(static_cast<BasicConfigType>(sectors.sector[before][i]));
                }
                char name[32] = {};
                idb.GetRU_Name(ftRUS, static_cast<BYTE>(n), name, static_cast<BYTE>(k));
                if (VELK_FAILED())
                    return false;
                radioName = name;
            }
            CString description;
            basicInfo.GetInfo(basic, CString(), description, wayText, centralType, radioName);
            text += description;

            CString antenna = AntennaIdentity(idb, letter);
            if (VELK_FAILED())
                return false;
            if (revision >= oms_kolm_struct_rev_6_0)
                antenna = ActiveAntennaText(antenna);
            text += "  Antenna:\r\n    ";
            text += antenna;
            text += "\r\n";
        }
    }
    return true;
}

} // namespace
} // namespace kolm

OMS_kolm_result_type Kolm_GetIDB_Information(CString& text, char* fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetIDB_Information()");
    using namespace kolm;
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__).Idle(), R12);

    auto idb = std::make_unique<CDBH_IDB_Obj>();
    OMS_kolm_result_type result = idb->Open(fileName, Kolm_ProgressCallback(), false);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    if (result != R0)
    {
        text += "\r\nNo IDB Present !";
        VELK_RETURN(result);
    }
    const OMS_kolm_struct_rev_type revision = idb->GetStructRev();
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);

    if (revision < oms_kolm_struct_rev_3_0)
    {
        AppendConfigIdentity(*idb, text);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(R12);
        VELK_RETURN(result);
    }

    char initRev[8] = {};
    idb->GetInitContRev(initRev);
    OMS_kolm_transmission_interf_conf_type transmission;
    if (!VELK_FAILED())
        idb->GetTransmissionInterfConf(&transmission);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    text += "Initial Rev.: ";
    text += initRev;
    text += "\r\n";
    text += "Transmission Interface: ";
    text += g_transmissionInterfTypeConvTableObj.ID_ToText(transmission.interfaceType, CT_PLAIN_LOOKUP);
    text += "\r\n";

    int firstCabinetType = 0;
    if (!AppendCabinets(*idb, text, result, firstCabinetType) || !AppendAntennaSystems(*idb, text, revision))
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

#include "tools/station_sim/station_hardware.h"

#include "common/monitor_object_table.h"
#include "general/basic_config_info.h"
#include "general/config_params.h"
#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "quil_client/internal/quil_commands.h"

#include <algorithm>
#include <set>

namespace station_sim
{

namespace
{

// The widths of the IDB's text fields, with room for the end.
constexpr std::size_t kNameRoom = 13;
constexpr std::size_t kIdentityRoom = 23;
// The software file: its header, the information area it points at, and where the key list lies in
// it (as far in as the furthest place a software step starts its search).
constexpr std::size_t kSoftwareHeader = 100;
constexpr std::size_t kInformationArea = 200;
constexpr std::size_t kKeyListAt = kInformationArea + 3000;

// The newer series' cabinets, by the IDB's cabinet type, with the RU type by which the station reports
// its cabinet sub-unit; it names it by the cabinet's product name.
struct StationCabinet
{
    int cabinetType;
    std::uint16_t ruType;
};
constexpr StationCabinet kStationCabinets[] = {
    {ctJokaRUS, rutJoka}, {ctJokaRUG, rutJoka}, {ctKevoRUG, rutKevo}, {ctKevoRUS, rutKevo}, {ctLafe, rutLafe},
    {ctJiruRUS, rutJiru}, {ctJiruRUG, rutJiru}, {ctKixaRUS, rutKixa}, {ctKixaRUG, rutKixa}, {ctKoru, rutKoru},
    {ctKaluRUS, rutKalu}, {ctKaluRUG, rutKalu}, {ctJufeRUS, rutJufe}, {ctJufeRUG, rutJufe},
};

// In those cabinets, the units the station reports under RU types of its own: by FuncType and the IDB's
// RU type, the station's RU type, the name it reports when it is not the IDB's, and how many functions
// of the FuncType one unit carries (they report one serial number).
struct StationUnitKind
{
    FuncType funcType;
    int idbRuType;
    std::uint16_t ruType;
    const char* name;
    int functionsPerUnit;
};
constexpr StationUnitKind kStationUnitKinds[] = {
    {ftDX, 0, rutDUG_Zemo, nullptr, 1},
    {ftDX, rutDUG_Zuna, rutDUG_ZunaCPRI, nullptr, 1},
    {ftTRX, 8, rutRUG_Zoli, "RUG", 2},
};

std::string Text(const char* text)
{
    std::string out(text);
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

// What the in-memory IDB raises while the station reads its own IDB is the station's: it is dropped
// when the reading ends, unless an error was pending before (the terminal's, in a test that runs both).
struct StationErrors
{
    const bool before = velk::ErrorPending();
    ~StationErrors() { Drop(); }
    void Drop() const
    {
        if (!before)
            ClearErrorStatus();
    }
};

// The band of every radio of the station: its sectors' basic configurations name one band each; a
// station of one band has every radio on it, otherwise the bands are left unknown.
std::optional<std::uint8_t> StationBand(CDBH_IDB_Obj& idb)
{
    OMS_kolm_sector_configs_type sectors;
    idb.GetSectorConfigs15_0(&sectors);
    std::set<int> bands;
    const CBasicConfig_Info decoder;
    for (const auto& sector : sectors.sector)
        for (const WORD code : sector)
            if (code != 0)
                bands.insert(int(decoder.GetFrequency(BasicConfigType(code))));
    if (velk::ErrorPending() || bands.size() != 1 || *bands.begin() < 0 || *bands.begin() > 31)
        return std::nullopt;
    return static_cast<std::uint8_t>(*bands.begin());
}

// The unit's link-1 address in the short addressing, when it has one.
std::optional<std::string> MonitorUnit(FuncType funcType, BYTE instance)
{
    switch (funcType)
    {
    case ftDX:
        return std::string(quil::kMainUnitShort);
    case ftTRX:
        return quil::kTransceiverShort + std::to_string(instance) + ":";
    case ftECU:
        return quil::kEnergyControlShort + std::to_string(instance) + ":";
    case ftRUS:
        return quil::kRadioUnitShort + std::to_string(instance) + ":";
    default:
        return std::nullopt;
    }
}

bool IsRadio(FuncType funcType)
{
    return funcType == ftTRX || funcType == ftRUS;
}

WORD Word(const Bytes& data, std::size_t at)
{
    return static_cast<WORD>((data[at] << 8) | data[at + 1]);
}

// One byte, the element's only field.
template <auto Set> bool TakeByte(CDBH_IDB_Obj& idb, const Bytes& data)
{
    if (data.size() != 1)
        return false;
    (idb.*Set)(data[0]);
    return true;
}

// TNOM: use, timeslot and node id, then the checksum of the station's old copy, which it does not keep.
bool TakeTnom(CDBH_IDB_Obj& idb, const Bytes& data)
{
    if (data.size() != 8)
        return false;
    OMS_kolm_TNOM_element_type tnom;
    tnom.tnomUse = data[0];
    tnom.tnomTimeslot = data[1];
    tnom.tnomNodeId = Word(data, 2);
    return idb.DBH_SetTNOM_Element(&tnom) == oms_kolm_result_ok;
}

// GPS: present, then the two delays.
bool TakeGps(CDBH_IDB_Obj& idb, const Bytes& data)
{
    if (data.size() != 5)
        return false;
    GPS_Data gps;
    gps.gpsPresent = data[0];
    gps.gpsRxDelay = Word(data, 1);
    gps.gpsRxDxuDelay = Word(data, 3);
    return idb.SetGPS_Data(gps) == oms_kolm_result_ok;
}

// The ESB delays: their number, then each master TG and its delay.
bool TakeEsbDelays(CDBH_IDB_Obj& idb, const Bytes& data)
{
    if (data.empty() || data.size() != 1 + 4 * std::size_t(data[0]))
        return false;
    ESB_DelayArray list;
    for (std::size_t at = 1; at < data.size(); at += 4)
        list.Add(ESB_delay{Word(data, at), Word(data, at + 2)});
    return idb.SetESB_DelayList(list) == oms_kolm_result_ok;
}

struct ElementTaker
{
    const DBH_ElementNumber& element;
    bool (*take)(CDBH_IDB_Obj&, const Bytes&);
};

const ElementTaker kElementTakers[] = {
    {dbh_element::TnomInformation, TakeTnom},
    {dbh_element::FdlUse, TakeByte<&CDBH_IDB_Obj::SetFDL_Use>},
    {dbh_element::GpsData, TakeGps},
    {dbh_element::TfHoldoverMode, TakeByte<&CDBH_IDB_Obj::SetKolm_TF_HoldoverMode>},
    {dbh_element::EsbDelayList, TakeEsbDelays},
    {dbh_element::ClimateControlMode, TakeByte<&CDBH_IDB_Obj::SetKolm_ClimateControlMode>},
    {dbh_element::ClimateRegulationSystem, TakeByte<&CDBH_IDB_Obj::SetKolm_ClimateRegulationSystem>},
};

} // namespace

bool HoldImage(CDBH_IDB_Obj& idb, const Bytes& image)
{
    if (image.empty())
        return false;
    idb.DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
    for (std::size_t at = 0; at < image.size(); at += 60000)
        idb.SetPacket(static_cast<WORD>(std::min<std::size_t>(60000, image.size() - at)), image.data() + at,
                      false);
    return idb.DBH_WriteIDBX_Done() == oms_kolm_result_ok && idb.GetCDB() != nullptr && !velk::ErrorPending();
}

std::optional<IdbHardware> HardwareOfImage(const Bytes& image)
{
    const StationErrors errors;
    CDBH_IDB_Obj idb;
    if (!HoldImage(idb, image))
        return std::nullopt;
    DBH_FuncIdList mains, subs, passives;
    idb.GetFuncs(mains, subs, passives);
    const std::optional<std::uint8_t> band = StationBand(idb);
    const int cabinetType = int(idb.GetCabinetType(kMainCabinet));
    const auto cabinet =
        std::find_if(std::begin(kStationCabinets), std::end(kStationCabinets),
                     [cabinetType](const StationCabinet& c) { return c.cabinetType == cabinetType; });
    const bool newerSeries = cabinet != std::end(kStationCabinets);
    // A station whose radio units are RUS functions carries its transceivers in them: they are no
    // units of their own.
    bool radioUnits = false;
    for (const DBH_FuncIdList* list : {&mains, &subs, &passives})
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            radioUnits = radioUnits || list->GetAt(i).funcType == ftRUS;
    IdbHardware out;
    std::set<std::pair<int, int>> seen;
    for (const DBH_FuncIdList* list : {&mains, &subs, &passives})
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
        {
            const FuncId unit = list->GetAt(i);
            if (!seen.insert({int(unit.funcType), int(unit.instance)}).second ||
                idb.IsExpected_RU(unit.funcType, unit.instance) == 0 ||
                (radioUnits && unit.funcType == ftTRX))
                continue;
            char name[kNameRoom] = {};
            char product[kIdentityRoom] = {};
            char revision[kIdentityRoom] = {};
            char serial[kIdentityRoom] = {};
            BYTE ruType = 0;
            OMS_kolm_position_type position;
            idb.GetRU_Name(unit.funcType, unit.instance, name, 0);
            idb.GetRU_Type(unit.funcType, unit.instance, &ruType);
            idb.GetProdNo(unit.funcType, unit.instance, product);
            idb.GetHW_Rev(unit.funcType, unit.instance, revision);
            idb.GetSerialNo(unit.funcType, unit.instance, serial);
            idb.GetPosition(unit.funcType, unit.instance, &position);
            // A unit the IDB cannot describe is none the station detects.
            if (velk::ErrorPending())
            {
                errors.Drop();
                continue;
            }
            DetectedUnit detected;
            detected.funcType = static_cast<std::uint8_t>(unit.funcType);
            detected.unitIndex = unit.instance;
            detected.variantCode = ruType;
            detected.unitType = Text(name);
            int functionsPerUnit = 1;
            if (newerSeries && unit.funcType == ftCABINET_SUB)
            {
                detected.variantCode = cabinet->ruType;
                detected.unitType = g_cabinetTypeConvTableObj.ID_ToGI_Text(cabinetType).GetString();
            }
            const auto kind = std::find_if(std::begin(kStationUnitKinds), std::end(kStationUnitKinds),
                                           [&unit, ruType](const StationUnitKind& k)
                                           { return k.funcType == unit.funcType && k.idbRuType == ruType; });
            if (newerSeries && kind != std::end(kStationUnitKinds))
            {
                detected.variantCode = kind->ruType;
                if (kind->name != nullptr)
                    detected.unitType = kind->name;
                functionsPerUnit = kind->functionsPerUnit;
            }
            detected.productNumber = Text(product);
            detected.revision = Text(revision);
            // Every unit has a serial number of its own, the one the IDB holds or one of the station's.
            detected.serialNumber = Text(serial);
            if (detected.serialNumber.empty())
                detected.serialNumber = "S" + std::to_string(int(unit.funcType)) + "-" +
                                        std::to_string(unit.instance / functionsPerUnit);
            detected.cabinet = position.cabinetPosition;
            detected.rackPosition = position.rackPosition;
            detected.shelf = position.shelfPosition;
            detected.slot = position.slotPosition;
            out.hardware.push_back(detected);
            if (IsRadio(unit.funcType) && band)
                out.frequencies.push_back({detected.funcType, detected.unitIndex, *band});
            if (const auto address = MonitorUnit(unit.funcType, unit.instance))
                out.monitorUnits.push_back(*address);
        }
    idb.ClearIDB();
    return out;
}

std::vector<std::uint8_t> KeyAttributeFile()
{
    std::string list = "KEY=";
    for (int i = 0; i < g_KeyAttributeTypeConvTableObj.GetSize(allRows); ++i)
    {
        const int id = g_KeyAttributeTypeConvTableObj.IndexToID(i);
        const CString name = g_KeyAttributeTypeConvTableObj.IndexToText(i);
        // The attribute whose naming takes support away is left out.
        if (id == kaNOT_KOLMMabe || id == kaUnknown || name.IsEmpty())
            continue;
        list += std::string(name.GetString()) + ",";
    }
    list.back() = ';';
    std::vector<std::uint8_t> file(kKeyListAt + list.size() + kSoftwareHeader, ' ');
    // No entries before the information area's offset, which follows at byte 64.
    std::fill_n(file.begin() + 60, 8, 0);
    file[67] = static_cast<std::uint8_t>(kInformationArea);
    std::copy(list.begin(), list.end(), file.begin() + kKeyListAt);
    return file;
}

std::vector<std::string> CatalogueMonitorPaths()
{
    const CMonitorObjectTable table;
    std::vector<std::string> paths;
    const auto* names = table.InternalNameList();
    for (INT_PTR i = 0; names != nullptr && i < names->GetSize(); ++i)
    {
        const std::string path = names->GetAt(i).monitorPath.GetString();
        if (path.find('/') != std::string::npos && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    }
    return paths;
}

Bytes ImageWithElement(const Bytes& image, int stationElement, const Bytes& data)
{
    const auto taker = std::find_if(std::begin(kElementTakers), std::end(kElementTakers),
                                    [stationElement](const ElementTaker& t)
                                    { return t.element.stationElementNumber == stationElement; });
    const StationErrors errors;
    CDBH_IDB_Obj idb;
    Bytes out;
    if (taker != std::end(kElementTakers) && HoldImage(idb, image) && taker->take(idb, data) &&
        !velk::ErrorPending() && idb.GetImage() != nullptr)
        out.assign(idb.GetImage(), idb.GetImage() + idb.GetIDB_Size());
    idb.ClearIDB();
    return out;
}

} // namespace station_sim

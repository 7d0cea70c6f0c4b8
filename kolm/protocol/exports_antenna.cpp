// The antenna exports. Most are IDB accessors behind their guards; antenna supervision and the ALD
// unique id also reach the station. The supervision entry travels as plain numbers to the caller and as
// its 6 image bytes to the IDB, so the conversion between the two lives here.
#include "kolm/protocol/exports_antenna.h"
#include "kolm/dbh/elements/element_numbers.h"

#include "general/trace.h"
#include "kolm/dbh/elements/elements_supervision.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_power_guard.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"

#include <algorithm>
#include <cstring>

namespace kolm
{
namespace
{

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R11 = oms_kolm_result_undefined;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;

// The supervision element as the IDB hands it over: its header, the number of sectors, then three
// sector blocks, each a count and room for four entries.
constexpr int kSupervisionSectors = 3;
constexpr int kSupervisionEntries = 4;
constexpr int kSupervisionEntrySize = DBH_AntennaSupervisionEntry::MinimumNumberOfMeasurements.offset +
                                      DBH_AntennaSupervisionEntry::MinimumNumberOfMeasurements.width;
constexpr int kSectorsAt = DBH_AntennaSupervision::Kolm_No_of_Sectors.offset;
constexpr int kFirstSectorAt = kSectorsAt + DBH_AntennaSupervision::Kolm_No_of_Sectors.width;
constexpr int kSectorSize =
    DBH_AntennaSupervisionSector::No_of_entries.width + kSupervisionEntries * kSupervisionEntrySize;
constexpr int kSupervisionElementSize = kFirstSectorAt + kSupervisionSectors * kSectorSize;

constexpr int kMaxAldUniqueId = kAldUniqueIdElement - 1;

// The range of each supervision value and what replaces a value outside it.
struct SupervisionLimit
{
    unsigned int Kolm_AntennaSupervisionEntry::*field;
    unsigned int low;
    unsigned int high;
    unsigned int replacement;
};
constexpr SupervisionLimit kSupervisionLimits[] = {
    {&Kolm_AntennaSupervisionEntry::pathImbalanceClass1, 1, 254, 255},
    {&Kolm_AntennaSupervisionEntry::pathImbalanceClass2, 1, 254, 255},
    {&Kolm_AntennaSupervisionEntry::supervisionWindowSize, 1, 600, 288},
    {&Kolm_AntennaSupervisionEntry::minimumNumberOfMeasurements, 1, 65535, 7000},
};

const ExportGuard kStateIL{.states = {CL, L}};
const ExportGuard kStateILC{.states = {CL, L, C}};
const ExportGuard kStateICL{.states = {CL, C, L}};
const ExportGuard kVoltageSetter{.revision = oms_kolm_struct_rev_36_0, .states = {L, CL}};
const ExportGuard kRusConfig{.revision = oms_kolm_struct_rev_37_0, .states = {}, .idle = false};
// Its refusal answers 11, setters as getters: a 0 would tell the caller the devices were stored.
const ExportGuard kRusDevices{.revision = oms_kolm_struct_rev_31_0, .states = {}, .idle = false};
const ExportGuard kAld{
    .revision = oms_kolm_struct_rev_39_0, .form = RevisionForm::global, .states = {}, .idle = false};
const ExportGuard kAldUniqueId{.revision = oms_kolm_struct_rev_39_0,
                               .form = RevisionForm::global,
                               .states = {C},
                               .parenthesized = false,
                               .idle = false,
                               .order = GuardOrder::stateIdleRevision};

// The IDB record keeps the two 16-bit values as their image bytes (most significant first).
unsigned int FromImage(WORD raw)
{
    BYTE bytes[2];
    std::memcpy(bytes, &raw, sizeof bytes);
    return static_cast<unsigned int>(bytes[0] << 8 | bytes[1]);
}
WORD ToImage(unsigned int value)
{
    const BYTE bytes[2] = {BYTE(value >> 8), BYTE(value)};
    WORD raw = 0;
    std::memcpy(&raw, bytes, sizeof bytes);
    return raw;
}

// The RUS device accessors: the 31:0 form, then the 45:0 form over it when the IDB has it; the last
// result counts, 12 when a callee raised.
template <class Narrow, class Wide> OMS_kolm_result_type RusDevices(const Narrow& narrow, const Wide& wide)
{
    OMS_kolm_result_type result = narrow();
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (VELK_FAILED() || !ReadRevision(revision))
        return R12;
    if (revision >= oms_kolm_struct_rev_45_0)
        result = wide();
    return VELK_FAILED() ? R12 : result;
}

} // namespace

void ClampSupervisionEntry(Kolm_AntennaSupervisionEntry& entry)
{
    for (const SupervisionLimit& limit : kSupervisionLimits)
    {
        unsigned int& value = entry.*limit.field;
        if (value < limit.low || value > limit.high)
            value = limit.replacement;
    }
}

std::vector<BYTE> AntennaSupervisionElement(const BYTE* stored, BYTE sector, BYTE entry,
                                            const BYTE* replacement)
{
    // Counts beyond the room of the element are the image's fault: never read past it.
    const int sectors = std::min<int>(stored[kSectorsAt], kSupervisionSectors);
    ElementData data;
    data.Byte(sectors);
    for (int s = 0; s < sectors; ++s)
    {
        const BYTE* block = stored + kFirstSectorAt + s * kSectorSize;
        const int entries =
            std::min<int>(block[DBH_AntennaSupervisionSector::No_of_entries.offset], kSupervisionEntries);
        data.Byte(entries);
        for (int e = 0; e < entries; ++e)
        {
            const bool replaced = s == sector && e == entry;
            const BYTE* bytes = replaced ? replacement
                                         : block + DBH_AntennaSupervisionSector::No_of_entries.width +
                                               e * kSupervisionEntrySize;
            data.Bytes(bytes, kSupervisionEntrySize);
        }
    }
    return data.Data();
}

} // namespace kolm

using namespace kolm;

OMS_kolm_result_type Kolm_GetAntennaSupervisionInfo(unsigned char sector, unsigned char entry,
                                                    Kolm_AntennaSupervisionEntry* ant_supervision_info)
{
    VELK_TRACE_FUNCTION("Kolm_GetAntennaSupervisionInfo()");
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__)
                           .Require(ant_supervision_info != nullptr, "ant_supervision_info != NULL")
                           .Require(global_IDB != nullptr, "global_IDB != NULL"),
                       R11);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!ReadRevision(revision))
        VELK_ERROR_RETURN(R11);
    // Older IDBs have no such element: refused without a text.
    if (revision < oms_kolm_struct_rev_24_0)
        VELK_RETURN(R11);
    // An entry the element does not hold reads as zeros.
    AntennaSupervisionEntry stored;
    global_IDB->GetAntennaSupervisionInfo(sector, entry, &stored);
    KOLM_UNLESS_SOUND(R12);
    *ant_supervision_info = Kolm_AntennaSupervisionEntry{};
    ant_supervision_info->pathImbalanceClass1 = stored.pathImbalance1;
    ant_supervision_info->pathImbalanceClass2 = stored.pathImbalance2;
    ant_supervision_info->supervisionWindowSize = FromImage(stored.supervisionWindowSize);
    ant_supervision_info->minimumNumberOfMeasurements = FromImage(stored.minimumNumberOfMeasurements);
    VELK_RETURN(R0);
}

OMS_kolm_result_type Kolm_SetAntennaSupervisionInfo(unsigned char sector, unsigned char entry,
                                                    Kolm_AntennaSupervisionEntry* ant_supervision_info)
{
    VELK_TRACE_FUNCTION("Kolm_SetAntennaSupervisionInfo()");
    // Below 24:0 and without a record nothing is changed, and the caller hears so (11, as the getter).
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__)
                           .Require(ant_supervision_info != nullptr, "ant_supervision_info != NULL")
                           .Require(global_IDB != nullptr, "global_IDB != NULL"),
                       R11);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!ReadRevision(revision))
        VELK_ERROR_RETURN(R11);
    // Older IDBs have no such element: refused without a text.
    if (revision < oms_kolm_struct_rev_24_0)
        VELK_RETURN(R11);
    // The IDB would take a higher sector for another sector's entry while the station got its old
    // entries back: refused.
    if (sector >= kSupervisionSectors)
        VELK_RETURN(oms_kolm_result_illegal_value);
    ClampSupervisionEntry(*ant_supervision_info);
    const Kolm_AntennaSupervisionEntry& values = *ant_supervision_info;
    ElementData encoded;
    encoded.Byte(values.pathImbalanceClass1)
        .Byte(values.pathImbalanceClass2)
        .Word(values.supervisionWindowSize)
        .Word(values.minimumNumberOfMeasurements);
    AntennaSupervisionEntry stored;
    stored.pathImbalance1 = BYTE(values.pathImbalanceClass1);
    stored.pathImbalance2 = BYTE(values.pathImbalanceClass2);
    stored.supervisionWindowSize = ToImage(values.supervisionWindowSize);
    stored.minimumNumberOfMeasurements = ToImage(values.minimumNumberOfMeasurements);
    KOLM_RETURN_RESULT(WriteThrough(
        [&]
        {
            BYTE element[kSupervisionElementSize] = {};
            global_IDB->GetAntennaSupervisionElement(element);
            if (VELK_FAILED())
                return R12;
            const std::vector<BYTE> data =
                AntennaSupervisionElement(element, sector, entry, encoded.Data().data());
            return TCOM_WriteElement(dbh_element::AntennaSupervision.Station(), static_cast<int>(data.size()),
                                     data.data());
        },
        [&]
        {
            global_IDB->SetAntennaSupervisionInfo(sector, entry, &stored);
            return R0;
        }));
}

OMS_kolm_result_type Kolm_GetAntennaSystemType17_0(AntennaSystemType17_0Data& data)
{
    VELK_TRACE_FUNCTION("Kolm_GetAntennaSystemType17_0()");
    KOLM_UNLESS_GUARDS(RowGuards(kStateIL, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetAntennaSystemType17_0(data));
}

OMS_kolm_result_type Kolm_SetAntennaSystemType17_0(const AntennaSystemType17_0Data& data)
{
    VELK_TRACE_FUNCTION("Kolm_SetAntennaSystemType17_0()");
    KOLM_UNLESS_GUARDS(RowGuards(kStateIL, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->SetAntennaSystemType17_0(data));
}

OMS_kolm_result_type Kolm_GetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf)
{
    VELK_TRACE_FUNCTION("Kolm_GetAntennaSystemVoltageConfig()");
    KOLM_UNLESS_GUARDS(ExportGuards(__LINE__)
                           .Require(ant_sysvoltage_conf != nullptr, "ant_sysvoltage_conf != NULL")
                           .Require(global_IDB != nullptr, "global_IDB != NULL"),
                       R11);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!ReadRevision(revision))
        VELK_ERROR_RETURN(R11);
    // Older IDBs have no such element: refused without a text.
    if (revision < oms_kolm_struct_rev_36_0)
        VELK_RETURN(R11);
    KOLM_RETURN_RESULT(global_IDB->GetAntennaSystemVoltageConfig(ant_sysvoltage_conf));
}

OMS_kolm_result_type Kolm_SetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf)
{
    VELK_TRACE_FUNCTION("Kolm_SetAntennaSystemVoltageConfig()");
    KOLM_UNLESS_GUARDS(RowGuards(kVoltageSetter, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->SetAntennaSystemVoltageConfig(ant_sysvoltage_conf));
}

OMS_kolm_result_type Kolm_GetRUS_AntennaConfiguration(FuncId mainUnit,
                                                      MF_RUS_AntennaConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("Kolm_GetRUS_AntennaConfiguration()");
    KOLM_UNLESS_GUARDS(RowGuards(kRusConfig, __LINE__), R12);
    KOLM_RETURN_RESULT(
        global_IDB->GetMF_RUS_AntennaConfiguration(mainUnit.funcType, mainUnit.instance, configuration));
}

OMS_kolm_result_type Kolm_SetRUS_AntennaConfiguration(FuncId mainUnit,
                                                      MF_RUS_AntennaConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("Kolm_SetRUS_AntennaConfiguration()");
    KOLM_UNLESS_GUARDS(RowGuards(kRusConfig, __LINE__), R12);
    KOLM_RETURN_RESULT(
        global_IDB->SetMF_RUS_AntennaConfiguration(mainUnit.funcType, mainUnit.instance, configuration));
}

OMS_kolm_result_type Kolm_GetRUS_AntennaSystemDeviceInfo(unsigned char ruInstance, RUS_AntennaDevice& device)
{
    VELK_TRACE_FUNCTION("Kolm_GetRUS_AntennaSystemDeviceInfo()");
    KOLM_UNLESS_GUARDS(RowGuards(kRusDevices, __LINE__), R11);
    KOLM_RETURN_RESULT(
        RusDevices([&] { return global_IDB->GetRUS_AntennaSystemDevice(ruInstance, device); },
                   [&] { return global_IDB->GetRUS_AntennaSystemDevice_45_0(ruInstance, device); }));
}

OMS_kolm_result_type Kolm_SetRUS_AntennaSystemDeviceInfo(unsigned char ruInstance, RUS_AntennaDevice& device)
{
    VELK_TRACE_FUNCTION("Kolm_SetRUS_AntennaSystemDeviceInfo()");
    KOLM_UNLESS_GUARDS(RowGuards(kRusDevices, __LINE__), R11);
    KOLM_RETURN_RESULT(
        RusDevices([&] { return global_IDB->SetRUS_AntennaSystemDevice(ruInstance, device); },
                   [&] { return global_IDB->SetRUS_AntennaSystemDevice_45_0(ruInstance, device); }));
}

OMS_kolm_result_type Kolm_GetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices)
{
    VELK_TRACE_FUNCTION("Kolm_GetRUS_AntennaSystemDevices()");
    KOLM_UNLESS_GUARDS(RowGuards(kRusDevices, __LINE__), R11);
    // Each form replaces the caller's list: the IDB's getters append.
    KOLM_RETURN_RESULT(RusDevices(
        [&]
        {
            devices.RemoveAll();
            return global_IDB->GetRUS_AntennaSystemDevices(devices);
        },
        [&]
        {
            devices.RemoveAll();
            return global_IDB->GetRUS_AntennaSystemDevices_45_0(devices);
        }));
}

OMS_kolm_result_type Kolm_SetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices)
{
    VELK_TRACE_FUNCTION("Kolm_SetRUS_AntennaSystemDevices()");
    KOLM_UNLESS_GUARDS(RowGuards(kRusDevices, __LINE__), R11);
    KOLM_RETURN_RESULT(RusDevices([&] { return global_IDB->SetRUS_AntennaSystemDevices(devices); },
                                  [&] { return global_IDB->SetRUS_AntennaSystemDevices_45_0(devices); }));
}

OMS_kolm_result_type Kolm_GetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings)
{
    VELK_TRACE_FUNCTION("Kolm_GetRX_AntennaWayMappings()");
    KOLM_UNLESS_GUARDS(RowGuards(kStateILC, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetRX_AntennaWayMappings(mappings));
}

OMS_kolm_result_type Kolm_SetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings)
{
    VELK_TRACE_FUNCTION("Kolm_SetRX_AntennaWayMappings()");
    KOLM_UNLESS_GUARDS(RowGuards(kStateIL, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->SetRX_AntennaWayMappings(mappings));
}

void Kolm_GetTMAPortInfo(FuncType unit, unsigned char instance, FuncType tmaUnit, unsigned char tmaInstance,
                         CString& portName, int& flag)
{
    VELK_TRACE_FUNCTION("Kolm_GetTMAPortInfo()");
    KOLM_UNLESS_GUARDS(RowGuards(kStateICL, __LINE__));
    // Left as it was when no port names the TMA.
    DWORD found = static_cast<DWORD>(flag);
    global_IDB->GetTMAPortInfo(unit, instance, tmaUnit, tmaInstance, portName, found);
    KOLM_UNLESS_SOUND();
    flag = static_cast<int>(found);
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetALDEntries(int& noOfDevices)
{
    VELK_TRACE_FUNCTION("Kolm_GetALDEntries()");
    KOLM_UNLESS_GUARDS(RowGuards(kAld, __LINE__), R12);
    DWORD count = 0;
    const OMS_kolm_result_type result = global_IDB->GetKolm_ALD_Entries(&count);
    KOLM_UNLESS_SOUND(R12);
    if (result == R0)
        noOfDevices = static_cast<int>(count);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_ALD_AntennaData()");
    KOLM_UNLESS_GUARDS(RowGuards(kAld, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_ALD_AntennaData(data));
}

OMS_kolm_result_type Kolm_SetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_ALD_AntennaData()");
    KOLM_UNLESS_GUARDS(RowGuards(kAld, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->SetKolm_ALD_AntennaData(data));
}

OMS_kolm_result_type Kolm_GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_ALD_DependencyWay()");
    KOLM_UNLESS_GUARDS(RowGuards(kAld, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->DBH_GetKolm_ALD_DependencyWay(way));
}

OMS_kolm_result_type Kolm_SetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_ALD_DependencyWay()");
    KOLM_UNLESS_GUARDS(RowGuards(kAld, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->DBH_SetKolm_ALD_DependencyWay(way));
}

OMS_kolm_result_type Kolm_SetKolm_ALD_UniqueId(unsigned char aldNumber, CString& uniqueId)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_ALD_UniqueId()");
    KOLM_UNLESS_GUARDS(RowGuards(kAldUniqueId, __LINE__), R12);
    // A longer id does not fit element 38: refused as it stands, no contract broken.
    if (uniqueId.GetLength() > kMaxAldUniqueId)
        VELK_RETURN(R12);
    KOLM_RETURN_RESULT(WriteThrough([&] { return TCOM_Set_ALD_UniqueId(aldNumber, uniqueId); },
                                    [&] { return global_IDB->SetKolm_ALD_UniqueId(aldNumber, uniqueId); }));
}

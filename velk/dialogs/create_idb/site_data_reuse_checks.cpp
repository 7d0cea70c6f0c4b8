#include "velk/dialogs/create_idb/site_data_reuse_checks.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"

#include "general/basic_config_info.h"
#include "general/one_of.h"
#include "general/shared_constants.h"
#include "general/trace.h"

#include <algorithm>
#include <vector>

namespace
{

// The revisions from which the old station holds what each check compares.
constexpr StructRev kDeviceRev = 176;
constexpr StructRev kRUS_DeviceRev = 181;
constexpr StructRev kALD_Rev = 184;
constexpr StructRev kMCBS_Rev = 193;
constexpr StructRev kNGS_ConfigRev = 199;

// A device as the basic configuration's TMA turns it.
int WithTMA(int device)
{
    return device == asdNo ? asd17VCWA : device == asdRIU ? asdRIUTMA : device;
}

// The radio-group family goes by two words across the station's texts.
constexpr const char* kRadioGroupWords[] = {velk::constants::kRadioGroupTypeWord, "Ovra"};

bool IsRadioGroupType(int reType)
{
    const CString text = g_reTypeConvTableObj.ID_ToText(reType, CT_PLAIN_LOOKUP);
    return std::any_of(std::begin(kRadioGroupWords), std::end(kRadioGroupWords),
                       [&](const char* word) { return text.Find(word) >= 0; });
}

int Bounded(int count, int most)
{
    return std::clamp(count, 0, most);
}

} // namespace

void CSiteDataReuseChecks::GetSectorSystemDevice(
    CArray<AntennaSystemDeviceType, AntennaSystemDeviceType&>& devices)
{
    VELK_TRACE_FUNCTION("CSiteDataReuseChecks::GetSectorSystemDevice()");
    devices.RemoveAll();
    BYTE ruType = 0;
    if (!m_source.GetMainUnitRU_Type(ruType))
        VELK_FAILURE_RETURN();
    const StructRev revision = m_source.GetStructRev();
    int configs[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    if (m_source.GetSectorConfigs(configs) != srOK)
        VELK_FAILURE_RETURN();
    int counts[MAX_NO_OF_ANTENNA_SECTORS] = {};
    int sectors = 0;
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
    {
        counts[s] = static_cast<int>(
            std::count_if(std::begin(configs[s]), std::end(configs[s]), [](int c) { return c != 0; }));
        sectors += counts[s] > 0 ? 1 : 0;
    }
    const CBasicConfig_Info info;
    const bool dug = ruType == rutDUG_Zuna;
    int rus = 0;
    for (int s = 0; s < sectors; ++s)
        for (int a = 0; a < counts[s]; ++a)
        {
            const BasicConfigType c = static_cast<BasicConfigType>(configs[s][a]);
            if (c == 0 || info.GetMaxNrAntennas(c) <= 0)
                continue;
            int device = revision >= kDeviceRev && dug ? m_source.GetAntennaSystemDeviceForSector(s) : asdNo;
            if (revision < kRUS_DeviceRev || !dug)
                continue;
            const bool tma = info.GetTMA(c) == 1;
            if (tma)
                device = WithTMA(device);
            const int voltage = m_source.GetRUS_AntennaSystemVoltageConfig(rus);
            rus += std::max(info.GetMaxNrTRX(c), 0);
            if (tma && voltage == 0)
                device = asdEXTTMA;
            else if (tma && voltage == 1)
                device = asd12VCWA;
            AntennaSystemDeviceType entry = static_cast<AntennaSystemDeviceType>(device);
            devices.Add(entry);
        }
    VELK_RETURN();
}

void CSiteDataReuseChecks::IsTMAReuse(bool* flag)
{
    VELK_TRACE_FUNCTION("CSiteDataReuseChecks::IsTMAReuse()");
    const StructRev revision = m_source.GetStructRev();
    const Kolm_Family family = GetKolm_Family(m_source.GetCurrentCabinetType());
    CArray<AntennaSystemDeviceType, AntennaSystemDeviceType&> old;
    GetSectorSystemDevice(old);
    const CBasicConfig_Info info;
    for (int s = 0; s < Bounded(m_config.noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS); ++s)
    {
        const AntennaSectorParams& sector = m_config.antennaSector[s];
        for (int a = 0; a < Bounded(sector.noOfAntennaSystems, MAX_NO_OF_ANTENNA_SYSTEMS); ++a)
        {
            const AntennaSystemParams& system = sector.antennaSystem[a];
            int oldDevice = asdNo;
            if (revision < kRUS_DeviceRev)
            {
                int configs[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
                if (m_source.GetSectorConfigs(configs) != srOK)
                    VELK_FAILURE_RETURN();
                oldDevice = revision >= kDeviceRev ? m_source.GetAntennaSystemDeviceForSector(s) : asdNo;
                if (info.GetTMA(static_cast<BasicConfigType>(configs[s][a])) == 1)
                    oldDevice = WithTMA(oldDevice);
            }
            // The old list is indexed by sector, and only where it reaches.
            const bool listed = revision >= kRUS_DeviceRev && s < old.GetSize();
            bool fails = false;
            if (system.tma == 1)
            {
                *flag = true;
                const TMAvoltage_type voltage =
                    GetAntennaSysVol(static_cast<AntennaSystemDeviceType>(system.antennaSystemDevice));
                if (revision < kRUS_DeviceRev)
                    fails = oldDevice == asdNo || !OneOf(system.antennaSystemDevice, {asd17VCWA, asdRIUTMA});
                else if (listed)
                    fails = voltage != GetAntennaSysVol(old[s]);
                fails = fails || (family == kfOlderSeries && OneOf(voltage, {tvNoVoltage, tv12V}));
            }
            else if (revision < kRUS_DeviceRev)
                fails = oldDevice != asdNo;
            else if (listed)
                fails = !OneOf(old[s], {asdNo, asdRIU, asdATMA});
            if (fails)
            {
                *flag = false;
                VELK_RETURN();
            }
        }
    }
    VELK_RETURN();
}

void CSiteDataReuseChecks::IsALDReuse(int* flag)
{
    VELK_TRACE_FUNCTION("CSiteDataReuseChecks::IsALDReuse()");
    *flag = 1;
    if (m_source.GetStructRev() < kALD_Rev)
    {
        *flag = 0;
        VELK_RETURN();
    }
    Kolm_ALD_DependencyWay way;
    if (m_source.GetALD_DependencyWay(way) != srOK || way.noOfDevices == 0)
    {
        *flag = 0;
        VELK_RETURN();
    }
    const int devices = Bounded(static_cast<int>(way.noOfDevices), static_cast<int>(std::size(way.device)));
    for (int d = 0; d < devices; ++d)
    {
        const int sector = m_source.GetRUS_Sector(static_cast<int>(way.device[d].reInstance));
        // A device whose radio unit lies in no known sector cannot be placed in the new station.
        if (sector < 0 || sector >= Bounded(m_config.noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS) ||
            m_config.antennaSector[sector].antennaSystem[0].antennaSystemDevice != 0)
            *flag = 0;
    }
    VELK_RETURN();
}

void CSiteDataReuseChecks::IsMCBSReuse(int* flag)
{
    VELK_TRACE_FUNCTION("CSiteDataReuseChecks::IsMCBSReuse()");
    *flag = MCBSReuse();
    VELK_RETURN();
}

int CSiteDataReuseChecks::MCBSReuse()
{
    const StructRev revision = m_source.GetStructRev();
    if (revision < kMCBS_Rev)
        return 0;
    int ngs = ngsNGSOff;
    if (revision >= kNGS_ConfigRev && (m_source.GetNGS_Configuration(ngs) != srOK || ngs == ngsNGSOff))
        return 0;
    BYTE priority = 0;
    if (m_source.GetSyncNodePriority(priority) != srOK || priority == 0)
        return 0;
    Cadidate_RI_Port_List_Data candidates;
    if (m_source.GetCandidateRI_Ports(candidates) != srOK)
        return 0;
    ConnectedUnits units;
    m_source.GetConnectedUnits(m_config, units);
    const int slots = Bounded(units.noOfSlots, static_cast<int>(std::size(units.slots)));
    if (candidates.entries.GetSize() > slots)
        return 0;
    // Every radio equipment of the new record whose instance is `instance`, with its antenna system.
    const auto each = [this](int instance, const auto& test)
    {
        for (int k = 0; k < Bounded(m_config.noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS); ++k)
        {
            const AntennaSystemParams& system = m_config.antennaSector[k].antennaSystem[0];
            for (int l = 0; l < Bounded(system.maxNoOfRE, MAX_NO_OF_RE); ++l)
                if (GetREInstance(&m_config, k, 0, l) == instance && !test(system, l))
                    return false;
        }
        return true;
    };
    for (INT_PTR c = 0; c < candidates.entries.GetSize(); ++c)
    {
        const DWORD port = candidates.entries[c].candidatePort;
        bool found = false;
        for (int e = 0; e < slots; ++e)
        {
            const ConnectedUnitsSlot& slot = units.slots[e];
            if (slot.noOfEntries == 0 || slot.entries[0].outPort != port)
                continue;
            found = true;
            bool passes = true;
            if (slot.noOfEntries == 1)
                passes = each(slot.entries[0].instance,
                              [](const AntennaSystemParams& system, int l) {
                                  return system.re[l].mixedMode == 1 &&
                                         !(IsRadioGroupType(system.re[l].reType) && system.maxNoOfRE > 1);
                              });
            else if (slot.noOfEntries == 2)
                passes = each(slot.entries[1].instance,
                              [](const AntennaSystemParams& system, int l)
                              {
                                  const REParams& other = system.re[l == 0 ? 1 : 0];
                                  return system.re[l].mixedMode == 1 &&
                                         !(IsRadioGroupType(system.re[l].reType) && other.mixedMode == 1);
                              });
            if (!passes)
                return 0;
        }
        if (!found)
            return 0;
    }
    return 1;
}

void CSiteDataReuseChecks::NGSReuse()
{
    VELK_TRACE_FUNCTION("CSiteDataReuseChecks::NGSReuse()");
    const CString dbb = g_DBB_TypeConvTableObj.ID_ToText(m_config.dbb, CT_PLAIN_LOOKUP).Left(6);
    int ngs = ngsNGSOff;
    BYTE priority = 0;
    if (m_source.GetNGS_Configuration(ngs) != srOK || m_source.GetSyncNodePriority(priority) != srOK)
        VELK_FAILURE_RETURN();
    const int mcbs = MCBSReuse();
    bool changed = false;
    if (priority != 0 && ngs == ngsNGSOff)
    {
        ngs = ngsBasicNGS;
        changed = true;
    }
    const bool outward =
        ((dbb == "DBB 10" || dbb == "DBB 20") && OneOf(ngs, {2, 3})) || (dbb == "DBB 12" && ngs == 3);
    if (mcbs == 1 && outward)
        m_source.SetNGS_Configuration(ngsBasicNGS);
    else if (changed)
        m_source.SetNGS_Configuration(ngs);
    VELK_RETURN();
}

void RunSiteDataReuseChecks(ISiteDataReuseSource& source, const ConfigParams& config,
                            CreateIDB_ReuseRequest& request)
{
    CSiteDataReuseChecks checks(source, config);
    request.tmaReuse = false;
    checks.IsTMAReuse(&request.tmaReuse);
    checks.IsALDReuse(&request.aldReuse);
    checks.IsMCBSReuse(&request.mcbsReuse);
}

StructRev CIDB_SiteDataReuseSource::GetStructRev()
{
    return m_idb->GetStructRev();
}

CabinetType CIDB_SiteDataReuseSource::GetCurrentCabinetType()
{
    return m_idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet);
}

ServiceResult CIDB_SiteDataReuseSource::GetSectorConfigs(
    int (&configs)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS])
{
    CApp* app = CObjectManager::GetApp();
    return app != nullptr ? app->GetSectorConfigs(configs) : srError;
}

bool CIDB_SiteDataReuseSource::GetMainUnitRU_Type(BYTE& type)
{
    CApp* app = CObjectManager::GetApp();
    if (app == nullptr)
        return false;
    app->GetRU_Type(ftDX, 0, type, CString());
    return facade::NoErrorPending();
}

int CIDB_SiteDataReuseSource::GetAntennaSystemDeviceForSector(int sector)
{
    return m_idb->GetAntennaSystemDeviceForSector(sector);
}

int CIDB_SiteDataReuseSource::GetRUS_AntennaSystemVoltageConfig(int rus)
{
    CApp* app = CObjectManager::GetApp();
    return app != nullptr ? app->GetRUS_AntennaSystemVoltageConfig(rus) : -1;
}

ServiceResult CIDB_SiteDataReuseSource::GetALD_DependencyWay(Kolm_ALD_DependencyWay& way)
{
    return m_idb->GetKolm_ALD_DependencyWay(way);
}

int CIDB_SiteDataReuseSource::GetRUS_Sector(int reInstance)
{
    return m_idb->GetRUS_Sector(reInstance);
}

ServiceResult CIDB_SiteDataReuseSource::GetCandidateRI_Ports(Cadidate_RI_Port_List_Data& ports)
{
    CApp* app = CObjectManager::GetApp();
    return app != nullptr ? app->GetKolm_Cadidate_RI_Port_List(ports) : srError;
}

ServiceResult CIDB_SiteDataReuseSource::GetNGS_Configuration(int& configuration)
{
    CApp* app = CObjectManager::GetApp();
    NGS_ConfigurationType read = ngsNGSOff;
    const ServiceResult result = app != nullptr ? app->GetKolm_NGS_Configuration(&read) : srError;
    configuration = read;
    return result;
}

ServiceResult CIDB_SiteDataReuseSource::GetSyncNodePriority(BYTE& priority)
{
    CApp* app = CObjectManager::GetApp();
    return app != nullptr ? app->GetKolm_Sync_Node_Priority(&priority) : srError;
}

ServiceResult CIDB_SiteDataReuseSource::SetNGS_Configuration(int configuration)
{
    CApp* app = CObjectManager::GetApp();
    return app != nullptr ? app->SetKolm_NGS_Configuration(static_cast<NGS_ConfigurationType>(configuration))
                          : srError;
}

void CIDB_SiteDataReuseSource::GetConnectedUnits(const ConfigParams& config, ConnectedUnits& units)
{
    units = ConnectedUnits();
    CObjectManager* manager = CObjectManager::Get();
    if (CConfigObj* object = manager != nullptr ? manager->GetConfigObj() : nullptr; object != nullptr)
        object->UpdateConnectedUnits(config, units);
}

void InstallSiteDataReuseChecks()
{
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.siteDataReuseChecks =
        [](CIDB_Obj* idb, const ConfigParams& config, CreateIDB_ReuseRequest& request)
    {
        CIDB_SiteDataReuseSource source(idb);
        RunSiteDataReuseChecks(source, config, request);
    };
    dialogs.ngsReuse = [](CIDB_Obj* idb, const ConfigParams& config)
    {
        CIDB_SiteDataReuseSource source(idb);
        CSiteDataReuseChecks(source, config).NGSReuse();
    };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}

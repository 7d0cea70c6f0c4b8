// Whether site data of the IDB in memory may be carried into a new configuration: TMA, ALD and NGS
// data only go with a station they fit. One engine over the new record, which both configuration
// lists ask; the old station is read through a source, the program's answers the IDB object's.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"

#include "general/config_params.h"
#include "general/conv_tables.h"
#include "general/general.h"
#include "general/kolm_types.h"
#include "platform/core/containers.h"

class CIDB_Obj;

// What the checks read of the IDB in memory, and the NGS configuration they write back.
class ISiteDataReuseSource
{
public:
    virtual ~ISiteDataReuseSource() = default;
    virtual StructRev GetStructRev() = 0;
    virtual CabinetType GetCurrentCabinetType() = 0;
    // The basic configuration of every antenna system, 0 where none.
    virtual ServiceResult
    GetSectorConfigs(int (&configs)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS]) = 0;
    // The RU type of the main unit (function type 0, instance 0); false when the read failed.
    virtual bool GetMainUnitRU_Type(BYTE& type) = 0;
    virtual int GetAntennaSystemDeviceForSector(int sector) = 0;
    virtual int GetRUS_AntennaSystemVoltageConfig(int rus) = 0;
    virtual ServiceResult GetALD_DependencyWay(Kolm_ALD_DependencyWay& way) = 0;
    // The antenna sector of the RUS, -1 when none is found.
    virtual int GetRUS_Sector(int reInstance) = 0;
    virtual ServiceResult GetCandidateRI_Ports(Cadidate_RI_Port_List_Data& ports) = 0;
    virtual ServiceResult GetNGS_Configuration(int& configuration) = 0;
    virtual ServiceResult GetSyncNodePriority(BYTE& priority) = 0;
    virtual ServiceResult SetNGS_Configuration(int configuration) = 0;
    // The DUG ports the new record uses and the radio units on each.
    virtual void GetConnectedUnits(const ConfigParams& config, ConnectedUnits& units) = 0;
};

// The IDB object's and the facade's answers.
class CIDB_SiteDataReuseSource : public ISiteDataReuseSource
{
public:
    explicit CIDB_SiteDataReuseSource(CIDB_Obj* idb) : m_idb(idb) {}
    StructRev GetStructRev() override;
    CabinetType GetCurrentCabinetType() override;
    ServiceResult
    GetSectorConfigs(int (&configs)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS]) override;
    bool GetMainUnitRU_Type(BYTE& type) override;
    int GetAntennaSystemDeviceForSector(int sector) override;
    int GetRUS_AntennaSystemVoltageConfig(int rus) override;
    ServiceResult GetALD_DependencyWay(Kolm_ALD_DependencyWay& way) override;
    int GetRUS_Sector(int reInstance) override;
    ServiceResult GetCandidateRI_Ports(Cadidate_RI_Port_List_Data& ports) override;
    ServiceResult GetNGS_Configuration(int& configuration) override;
    ServiceResult GetSyncNodePriority(BYTE& priority) override;
    ServiceResult SetNGS_Configuration(int configuration) override;
    void GetConnectedUnits(const ConfigParams& config, ConnectedUnits& units) override;

private:
    CIDB_Obj* m_idb;
};

class CSiteDataReuseChecks
{
public:
    CSiteDataReuseChecks(ISiteDataReuseSource& source, const ConfigParams& config)
        : m_source(source), m_config(config)
    {
    }

    // The old station's antenna-system device per configured antenna system, from 181 on a DUG; empty
    // before, and when a read fails.
    void GetSectorSystemDevice(CArray<AntennaSystemDeviceType, AntennaSystemDeviceType&>& devices);
    // Each writes its flag only; the caller starts the TMA flag at false.
    void IsTMAReuse(bool* flag);
    void IsALDReuse(int* flag);
    void IsMCBSReuse(int* flag);
    // After the new IDB is open: its NGS configuration corrected where the old data ask for it.
    void NGSReuse();

private:
    int MCBSReuse();
    ISiteDataReuseSource& m_source;
    const ConfigParams& m_config;
};

// The three flags of the re-use request of a configuration list's OK.
void RunSiteDataReuseChecks(ISiteDataReuseSource& source, const ConfigParams& config,
                            CreateIDB_ReuseRequest& request);

// Puts the checks and the NGS correction into the configuration lists' slots.
void InstallSiteDataReuseChecks();

// The configuration object of the current cabinet model: it finishes an IDB just created, opened or
// read, and answers the naming, position and port questions whose answers differ by model.
#pragma once

#include "velk/objects/base_object.h"

#include "velk/facade/cabinet_config_if.h"
#include "velk/objects/config/mctr_power_configuration.h"

#include "general/config_params.h"

class CObjectManager;

class CConfigObj : public TOperTable<CConfigObj, CBaseObject>, public ICabinetSubTypeConfig
{
public:
    static constexpr const char* kClassName = "CConfigObj";
    explicit CConfigObj(const CabinetType& cabinetType);
    CabinetType GetCabinetType() const { return m_cabinetType; }

    // Where a unit of the model sits and how many of a kind the model holds; the base model knows
    // none (the position unset, -1).
    virtual void GetRU_Position(BYTE cabinet, int instance, Position& position);
    virtual int GetRU_InstanceByPosition(BYTE cabinet, const Position& position);
    virtual int GetRU_Capacity(FuncType funcType);
    // The sub-type of the model's cabinet type for the unit at the position, and the general type of
    // a sub-type; the base model has no sub-types.
    CabinetType TranslateCabinetType(const CabinetType& cabinetType, const Position& position) override;
    CabinetType TranslateCabinetType(const CabinetType& cabinetType) override;
    // Finishes an IDB just read, opened or built (`existingIdb` false, built from `params` with the
    // copy mask of the site data taken over). An existing IDB is never left marked changed.
    virtual void PostCreateIDB(bool existingIdb, const ConfigParams* params, unsigned long copyMask);
    // What a model writes of its own into an IDB it has just created, after the steps of the
    // post-creation: nothing for the base model. Never for a read or opened IDB, whose values are the
    // station's or the technician's.
    virtual void PostCreateModelSettings() {}
    // The name of the main unit's kind on a cabinet type, -1 the object's own type as the model
    // translates it: "DUG" on the newer family, "DXB", "IXU", "MU", "BSU" or "DXU".
    virtual CString GetDX_Name(int cabinetType);
    static CString GetDX_Name(CabinetType cabinetType);
    // The name of the transceivers' kind on a cabinet type, -1 as above.
    virtual CString GetTRX_Name(int cabinetType);
    static CString GetTRX_Name(CabinetType cabinetType);
    // No caller asks it: it answers false.
    virtual bool IsModelQuestion(int value);
    // The model name of radio equipment `reNumber` (" " without such an object or for a name of
    // another family).
    virtual void GetRE_Name(CString& name, int reNumber);
    // The radio groups of the REG configuration: the index of the first group that lists (151,
    // reInstance), the first radio of a group, the first other radio of it and the group's name.
    virtual int GetREGIndex(BYTE reInstance);
    virtual int GetFirstREinREG(int regIndex);
    virtual int GetOtherREinREG(int regIndex, int reInstance);
    virtual CString GetREG_Name(int regIndex);
    // The family name of radio equipment `reInstance` (" " when there is no such radio object).
    virtual CString GetRU_TypeName(int reInstance);
    // The main units a unit depends on, the units of its dependency way and its logical id as this
    // model names them; the facade's answers unless a model says otherwise.
    virtual ServiceResult GetDependentMainRUs(FuncType funcType, int instance, CArray<FuncId, FuncId>& units);
    virtual ServiceResult GetDependencyWay(FuncType funcType, int instance, BYTE wayId,
                                           CArray<FuncId, FuncId>& units);
    virtual ServiceResult GetLogicalId(FuncType funcType, int instance, CString& logicalId);
    // The ports of the unit (funcType, instance) towards an element of its way, as the facade gives
    // them; a TRU towards FuncType 104 answers its RX port twice.
    virtual ServiceResult GetPortNames(FuncType funcType, int instance, BYTE way, FuncType elementType,
                                       int elementInstance, CStringArray& names, CStringArray& codes,
                                       CStringArray& texts);
    // Whether the IDB's dependency ways of a transceiver need no supplement.
    virtual bool IsDependencyWayDataCorrect(int instance);

    // Marks the objects of the first list expected and those of the second not; units without an
    // object are passed over.
    void UpdateObjectState(const CArray<FuncId, FuncId>& expected, const CArray<FuncId, FuncId>& notExpected);
    // 3 when the unit is expected by default, 2 when it may be fitted but is not expected.
    int GetDefaultObjectState(const FuncId& unit, int noOfSCUs);
    // The instance of the first transceiver object whose functions hold the unit; -1 when none.
    int GetTRU_Instance(FuncType funcType, int instance);
    // The four entries of a CPRI cable's connection list (unit A, port A, unit B, port B; the codes
    // list with the port codes): the cable from the main unit to a radio unit, and the cable between
    // two radio units.
    virtual void GetDUG_RUS_PortNames(FuncType funcType, int instance, CStringArray& names,
                                      CStringArray& codes);
    virtual void GetRUS_RUS_CPRI_PortNames(FuncType funcType, int instance, CStringArray& names,
                                           CStringArray& codes);
    // The main unit's data ports for a DBB type: per port the codes of the radios it feeds, and per
    // cascade entry the port for each sector. Any other DBB type leaves the rows as they are.
    static void GetPortConfig(int dbbType, BYTE (&rows)[6][4]);
    static void GetPortCascConfig(int dbbType, BYTE (&rows)[6][6]);

    // ---- Post-creation steps for transmission, power, climate, alarms and hub positions ----
    bool PostCreate_Qorv_IDB(int qorvEquipment, bool existingIdb);
    bool PostFixPSUs(bool existingIdb);
    bool PostFixPP_Units(bool existingIdb, const ConfigParams* params);
    // The node becomes secondary (controller false) or controller again; the result of the last
    // write of the unit lists.
    ServiceResult PostFixSecondaryNode(bool controller, bool keep, int noOfSCUs);
    bool PostCreateAlarmPortConfig35(const ConfigParams& params);
    bool PostCreateIDL2Config(const ConfigParams& params);
    bool PostCreate_ClimateRegulationSystem(const ConfigParams& params);
    // The default hub positions of the support-system units; rows of `previous` (or, with copy-mask
    // bit 22, the IDB's rows) keep their positions.
    bool PostCreateSSHWU_HubPosition(unsigned long copyMask, const SSHWU_HubPosition* previous);
    // The hub positions free for a unit of the FuncType.
    void GetAvailableShuHubPosition(CArray<int, int>& positions, FuncType funcType,
                                    const Kolm_NodeControl& node, const SSHWU_HubPosition& rows,
                                    bool restricted, int wantedPosition);
    // The power and climate units: every FuncType's expected and prepared lists in turn.
    bool GetAll_PPUnits(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared);
    // The hub-position table as the object holds it.
    struct HubEntry
    {
        int number;
        int code;
        CString name;
    };
    const CArray<HubEntry, const HubEntry&>& HubTable() const { return m_hubTable; }

    // ---- Post-creation steps for radio equipment, CPRI links and rings ----
    bool PostCreateCPRI_Cables(bool existingIdb);
    bool PostCreateMCTRReMCPARelation();
    bool PostCreateCPRI_LinkConfiguration();
    bool PostCreateRU_Names(const ConfigParams& params);
    bool PostCreateSectorReRelation(const ConfigParams& params);
    bool PostCreateMFRing(const ConfigParams& params);
    // Rebuilds the main unit's CPRI links from the DBB type and the sectors' radios.
    void UpdateConnectedUnits(const ConfigParams& params, ConnectedUnits& units);
    // The DUG's links, the MCTRs' capabilities and the configuration id of a new IDB.
    bool PostCreateREConfiguration(const ConfigParams& params);

    // The radio groups of the integrated-antenna radios, and the radios, transceivers and MCTRs of
    // the rings made expected.
    bool PostCreateREG_Configuration(const ConfigParams& params);
    bool PostCreateRE_Functions(const ConfigParams& params);
    // The instance of the radio after entry `re` of sector `sector` whose instance is `instance`: the
    // same when the entry continues on the next one; -1 for an entry the parameters do not hold.
    int NextREInstance(const ConfigParams& params, int sector, int re, int instance);
    // The MCTRs a radio entry carries: 2 or 4 for the kinds that have them, else 1.
    static int MCTRsOfRE(const REParams& re);

    // ---- Post-creation steps for MCTR power, antennas and RX diversity ----
    bool PostCreateMCTRPowerConfiguration(const ConfigParams& params);
    // Production mode only: the default TRX power level of the settings on the MCTRs of the
    // integrated-antenna radios, where it is above 43 dBm.
    bool SetTRXPowerLevel(CMCTR_PowerConfiguration& power, const ConfigParams& params);
    bool PostCreateAntennaSuperVision(const ConfigParams& params);
    // The voltage code of the antenna system of a radio (0 none, 1 12 V, 2 17 V, 3 30 V) by its
    // antenna line devices and its kind (-1: told by the radio's name).
    int GetAldAntennaSystemVoltage(int reInstance, int reType);
    bool PostCreateAntennaSystemVoltage(const ConfigParams& params);
    bool PostCreateAlnaParameters(const ConfigParams& params);
    bool PostCreateAntennaSystemType(const ConfigParams& params);
    // One device row per radio entry: the antenna system's device on the RF ports its ways reach.
    bool PostCreateAntennaSystemDevice(const ConfigParams& params);
    bool PostCreateVSWR(const ConfigParams& params);
    bool PostCreateRUS_AntennaConfiguration();
    // 4-way RX diversity: a RUS station with a sector of diversity 2.
    bool Is4WRDUsed(const ConfigParams& params);
    bool PostCreateRXDiversityConfiguration(const ConfigParams& params, bool mctrTakenOver);
    bool PostRX_AntennaWayMappingsConfiguration(const ConfigParams& params);

    // The steps of the last post-creation, by name, in the order they ran.
    const CStringArray& StepsRun() const { return m_stepsRun; }

    // Whether an MCTR's capability word has the bit of the mode: mode 1 (multi-mode radio) the lowest
    // bit, mode 2 (dual main unit) the next.
    static bool IsMCTRCapabilityBitSet(int mode, DWORD capability)
    {
        return mode >= 1 && mode <= 31 && (capability & (DWORD(1) << (mode - 1))) != 0;
    }

protected:
    // A radio of a CPRI link as the cable texts name it: family and instance.
    CString CPRI_RadioName(int reInstance);
    // The main unit's CPRI links, its counts bounded by the record.
    bool ReadCPRI_Links(ConnectedUnits& units);
    // The object's cabinet type for a name question: -1 the object's own, translated.
    CabinetType NamedCabinetType(int cabinetType);

    // The RE entries in use of an antenna system: a configuration may claim more than the six it
    // holds; the count is bounded and the bound logged.
    static int BoundedREs(const AntennaSystemParams& system);
    // The IDB's unit lists of a FuncType.
    bool ReadFuncs(FuncType funcType, CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared);
    // Marks the units of the lists, forced, leaving out those the IDB does not hold.
    bool SetHeldFuncs(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared);
    // The MCTR levels of a new RUS station, MCTR by MCTR over the radio entries.
    void SetDefaultTRXValue(CMCTR_PowerConfiguration& power, const ConfigParams& params);
    bool UpdateRx_diversityData(const ConfigParams* config, bool IsMCTRConfigReused);
    bool UpdateRX_AntennaWayMappingsData(const ConfigParams* config);
    // Refills the hub-table copy.
    void RefreshHubTable();
    void StepRan(const char* name) { m_stepsRun.Add(name); }

    CObjectManager* m_pObjectManager = nullptr;
    CabinetType m_cabinetType;
    // The power and climate units saved when the node became secondary.
    CArray<FuncId, FuncId> m_savedExpected;
    CArray<FuncId, FuncId> m_savedPrepared;
    bool m_bSavedLists = false;
    CArray<HubEntry, const HubEntry&> m_hubTable;
    CStringArray m_stepsRun;
};

// The facade's maker of the model objects that translate cabinet sub-types; the object manager
// installs it.
ICabinetSubTypeConfig* MakeCabinetSubTypeConfig(const CabinetType& cabinetType);

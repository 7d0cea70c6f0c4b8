// The post-creation steps for MCTR power, the antenna lines and RX diversity of a new IDB: the MCTR
// and TRX power records, the antenna-system voltages, the ALNA and TMA parameters, the antenna-system
// types, the VSWR limits of the integrated antennas, the RUS antenna configuration, 4-way RX diversity
// and the RX antenna-way mappings.
#include "config_obj.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include "common/registry_helpers.h"
#include "general/general_log.h"

#include <algorithm>
#include <iterator>

namespace
{

// The clamp keeps the sector loops inside the array: a negative count gives no pass, and a count
// above the maximum stops at the last sector held.
int Sectors(const ConfigParams& params)
{
    return std::clamp(params.noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
}

// Only the first cabinet decides, whatever the other cabinets hold.
bool IsRUS_Station(const ConfigParams& params)
{
    const int radioUnitType = params.cabinet[0].radioUnitTypeID;
    return radioUnitType == rutRUS || radioUnitType == rutTesk;
}

// The TRX counts of MCTR 1 and 2 of a sector's first radio entry.
int FirstEntryTRX(const AntennaSystemParams& system)
{
    // A system without radios counts as zero, and a negative count is taken as zero: counts of 2
    // and -1 give 2.
    if (system.maxNoOfRE < 1)
        return 0;
    return std::max(system.re[0].noOfTRXInMCTR[0], 0) + std::max(system.re[0].noOfTRXInMCTR[1], 0);
}

// Only writes the trace. Leaving the value out or cutting the count is done by the caller.
void LogBound(const char* what, int value, int bound)
{
    CString text;
    text.Format("%s %d beyond %d: left out", what, value, bound);
    VELK_TRACE_MSG(text.GetString());
}

} // namespace

// The transmitter count matters only when it equals the full number of the kind. Type 15 with two
// transmitters gives 2 and with one gives 1; type 5 with four gives 4, but with two it gives 1.
int CConfigObj::MCTRsOfRE(const REParams& re)
{
    switch (re.reType)
    {
    case 4:
    case 9:
    case 11:
    case 13:
    case 15:
    case 16:
    case 17:
        return re.noOfTXInRE == 2 ? 2 : 1;
    case 5:
    case 8:
    case 14:
        return re.noOfTXInRE == 4 ? 4 : 1;
    default:
        return 1;
    }
}

namespace
{

// The MCTRs an entry takes in the MCTR numbering of a new station: the second half of a shared
// radio of type 16 carries MCTRs 3 and 4.
int MCTRsOfEntry(const REParams& re)
{
    // A shared second half counts as two MCTRs whatever its transmitter count. This must agree
    // with the number of levels SetDefaultTRXValue sets for such an entry, or the MCTR numbers of
    // all later radios shift.
    return re.reType == 16 && re.sharedRusType == 1 ? 2 : CConfigObj::MCTRsOfRE(re);
}

} // namespace

void CConfigObj::SetDefaultTRXValue(CMCTR_PowerConfiguration& power, const ConfigParams& params)
{
    // The MCTR number runs on over radios and sectors and is not restarted. If the first sector
    // holds one type 15 radio with two transmitters, it takes MCTRs 0 and 1, and the next sector
    // begins at 2.
    int m = 0;
    auto set = [&](int trxCount)
    {
        // Once the table is full the number stands still, so each surplus MCTR is logged and none
        // is written past the end.
        if (m >= CMCTR_PowerConfiguration::kMCTRs)
        {
            LogBound("MCTR", m, CMCTR_PowerConfiguration::kMCTRs - 1);
            return;
        }
        power.SetDefaultLevel(m++, trxCount);
    };
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            const REParams& re = system.re[r];
            // The second half of a shared radio of type 16 carries MCTRs 3 and 4.
            if (re.reType == 16 && re.sharedRusType == 1)
            {
                set(re.noOfTRXInMCTR[2]);
                set(re.noOfTRXInMCTR[3]);
                // Going on to the next radio here keeps the general loop from also numbering MCTRs
                // for the first two counts of this entry.
                continue;
            }
            for (int j = 0, n = MCTRsOfRE(re); j < n; ++j)
                set(re.noOfTRXInMCTR[j]);
        }
    }
}

bool CConfigObj::SetTRXPowerLevel(CMCTR_PowerConfiguration& power, const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::SetTRXPowerLevel()");
    const int radioUnitType = params.cabinet[0].radioUnitTypeID;
    if (!VELK_CHECK(radioUnitType == rutRUS || radioUnitType == rutTesk))
        VELK_ERROR_RETURN(false);
    // Outside production mode the answer is still true, so the caller goes on with the default
    // levels and does not take the skipped step for a failure.
    if (GetRegDword("File", "Production Mode", 0, 1) != 1)
    {
        WriteLog(
            TRACEM, VELK_SOURCE_FILE, __LINE__,
            "productionMode == no, SetTRXPowerLevel() not executed in PostCreateMCTRPowerConfiguration()");
        VELK_RETURN(true);
    }
    // Only the MCTRs of the integrated-antenna radios take the level, and only a level above 43 dBm.
    // The MCTRs are counted over every radio, as the default levels numbered them, so that the level
    // reaches the radio's own MCTRs.
    int m = 0;
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            const REParams& re = system.re[r];
            // The setting is in whole dBm and the level in tenths. A setting of 43 gives 430,
            // which the test below does not let through; 46 gives 460, which is written.
            const int level = 10 * int(GetRegDword("Config", "Default TRX Power Level", 43, 1));
            const int mctrs = MCTRsOfEntry(re);
            if (re.reType >= 6 && re.reType <= 8 && level > 430)
                for (int j = 0; j < mctrs; ++j)
                    power.SetPowerLevel(m + j, level);
            m += mctrs;
        }
    }
    VELK_RETURN(true);
}

bool CConfigObj::PostCreateMCTRPowerConfiguration(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateMCTRPowerConfiguration()");
    if (!VELK_CHECK(m_pObjectManager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ConfigParams* const config = &params;
    if (!VELK_CHECK(config->noOfCabinets > 0))
        VELK_ERROR_RETURN(false);
    // A station that is not of the RUS kind skips the block below and builds its records from this
    // object just as constructed.
    CMCTR_PowerConfiguration power;
    if (IsRUS_Station(params))
    {
        SetDefaultTRXValue(power, params);
        // The levels are copied before and after the production setting. A difference between the
        // two copies marks the MCTRs that took the setting, which could not be told from the final
        // levels alone.
        int defaults[CMCTR_PowerConfiguration::kMCTRs];
        for (int m = 0; m < CMCTR_PowerConfiguration::kMCTRs; ++m)
            defaults[m] = power.GetEntry(m).powerLevel;
        if (!SetTRXPowerLevel(power, params))
            VELK_FAILURE_RETURN(false);
        int set[CMCTR_PowerConfiguration::kMCTRs];
        for (int m = 0; m < CMCTR_PowerConfiguration::kMCTRs; ++m)
            set[m] = power.GetEntry(m).powerLevel;
        // Must come after the second copy, since the loop below finds the replaced levels by
        // comparing that copy with the result of this call.
        power.Normalise();
        // The radio's allowed levels win over the production setting; the replacement is told, with the
        // RE type of the MCTR as the levels numbered them.
        int m = 0;
        for (int s = 0; s < Sectors(params); ++s)
        {
            const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
            // With a default of 430, a setting of 460 and a final level of 430, the replacement is
            // logged as 46 dBm. When the level stays at 460 the last comparison fails and nothing
            // is logged. The number `m` advances for every MCTR, including those without a
            // message.
            for (int r = 0, res = BoundedREs(system); r < res; ++r)
                for (int j = 0, n = MCTRsOfEntry(system.re[r]); j < n; ++j, ++m)
                    if (m < CMCTR_PowerConfiguration::kMCTRs && set[m] != defaults[m] &&
                        power.GetEntry(m).powerLevel != set[m])
                    {
                        CString text;
                        text.Format("Default TRX Power Level %d not allowed for RE type %d, MCTR %d keeps "
                                    "its default",
                                    set[m] / 10, system.re[r].reType, m);
                        WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, text);
                    }
        }
        // False means that no MCTR configuration was taken over, so the diversity step counts the
        // TRXs from the parameters and not from the stored record. Both steps succeed without
        // writing when no sector uses 4-way diversity.
        if (!PostCreateRXDiversityConfiguration(params, false) ||
            !PostRX_AntennaWayMappingsConfiguration(params))
            VELK_FAILURE_RETURN(false);
    }
    Kolm_MCTR_Configuration mctr;
    power.BuildMCTR_Configuration(mctr);
    // The outcome of the build is read from the error state and not from a return value, so it has
    // to be asked before the next build starts.
    const bool getFormatSuccessful = !VELK_FAILED();
    if (!VELK_CHECK(getFormatSuccessful))
        VELK_ERROR_RETURN(false);
    Kolm_MCTR_Configuration trx;
    power.BuildTRX_PowerConfiguration(trx);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    // For a connected station the two records are built but not sent. An error in building them
    // has been reported by then, and the step counts as done.
    if (idb != nullptr && idb->GetVelk_State() == oms_kolm_velk_state_connected)
        VELK_RETURN(true);
    const ServiceResult sr = m_pApp->SetKolm_MCTR_Configuration(mctr, trx);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

int CConfigObj::GetAldAntennaSystemVoltage(int reInstance, int reType)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetAldAntennaSystemVoltage()");
    if (!VELK_CHECK(m_pObjectManager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    // The result 0 also covers a missing IDB and a structure before 39.0. The voltage step takes 0
    // as no answer and falls back on the value in the parameters.
    if (idb == nullptr || idb->GetStructRev() < oms_kolm_struct_rev_39_0)
        VELK_RETURN(0);
    Kolm_ALD_DependencyWay way;
    if (m_pApp->GetKolm_ALD_DependencyWay(way) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    // Counts the devices attached to this one radio; entries of other unit types are passed over,
    // and the claimed number is bounded by the array.
    int devices = 0;
    for (DWORD d = 0, n = std::min<DWORD>(way.noOfDevices, DWORD(std::size(way.device))); d < n; ++d)
        if (way.device[d].funcType == DWORD(ftRUS) && way.device[d].reInstance == DWORD(reInstance))
            ++devices;
    // Types 6, 7 and 8 have a fixed voltage whatever the number of devices. The device record is
    // read before this, so a failed read gives 0 even for them.
    if (reType == 8)
        VELK_RETURN(tv30V);
    if (reType == 6 || reType == 7)
        VELK_RETURN(tv17V);
    if (reType == -1)
    {
        // A radio without a kind is told by its name.
        CString name;
        GetRE_Name(name, reInstance);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(0);
        name.Trim();
        // These names must match the conversion table's text exactly, which is why the blanks are
        // trimmed first. The test for type 15 below accepts its text anywhere in the name.
        auto named = [&name](int type)
        { return name == g_reTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP); };
        // Type 15 is only noted here and does not return, because its voltage still depends on the
        // number of devices.
        if (name.Find("RRU Lodu") >= 0)
            reType = 15;
        else if (named(8))
            VELK_RETURN(tv30V);
        else if (named(7) || named(6))
            VELK_RETURN(tv17V);
    }
    if (devices == 0)
        VELK_RETURN(tvNoVoltage);
    // One device gives 30 V on type 15 and 17 V on any other kind that gets this far. Two or more
    // devices give 30 V on all of them.
    if (devices == 1)
        VELK_RETURN(reType == 15 ? tv30V : tv17V);
    VELK_RETURN(tv30V);
}

bool CConfigObj::PostCreateAntennaSystemVoltage(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateAntennaSystemVoltage()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ConfigParams* const config = &params;
    if (!VELK_CHECK(config->noOfAntennaSectors > 0))
        VELK_ERROR_RETURN(false);
    Kolm_RUS_AntennaSysVoltageConfig voltages;
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            const REParams& re = system.re[r];
            // An entry of -1 has no voltage set and gets no row, so the rows do not line up with
            // the radio entries; each row names its radio by instance.
            if (re.rusAntennaSystemVoltage == -1)
                continue;
            // The loop goes on after a full table so that each radio left out is logged.
            if (voltages.noOfEntries >= MAX_NO_ENTRIES_OF_TMAVOLTAGE)
            {
                LogBound("antenna-system voltage row", voltages.noOfEntries, MAX_NO_ENTRIES_OF_TMAVOLTAGE);
                continue;
            }
            // The low byte of the id is the instance: an id of 0x0102 asks for radio 2. The row
            // below uses the same byte.
            int voltage = GetAldAntennaSystemVoltage(re.instanceID & 0xFF, re.reType);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
            // The voltage told by the devices or the kind wins; the parameter's own value is used
            // only when that gives 0.
            if (voltage == 0)
                voltage = re.rusAntennaSystemVoltage;
            voltages.entries[voltages.noOfEntries++] = {int(ftRUS), re.instanceID & 0xFF,
                                                        TMAvoltage_type(voltage)};
        }
    }
    // The record is sent even with no rows in it.
    const ServiceResult sr = m_pApp->SetAntennaSystemVoltageConfig(&voltages);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

bool CConfigObj::PostCreateAlnaParameters(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateAlnaParameters()");
    if (!VELK_CHECK(m_pObjectManager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    Kolm_MCTR_ReMCPARelation relation;
    if (m_pApp->GetMCTR_ReMCPARelation(relation) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    const bool connected = idb != nullptr && idb->GetVelk_State() == oms_kolm_velk_state_connected;
    // A connected station takes the TMA type only when it knows the parameter.
    const bool tmaType = !connected || m_pApp->GetKolm_Capabilities(kcTMA_Type);
    // Catches an error raised by the capability question above, whose false answer alone could not
    // be told from a station without the parameter.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    CArray<RU_PassiveData, const RU_PassiveData&> parameters;
    // Only collects. Nothing reaches the facade until the single call at the end, so a failure
    // while walking the radios leaves the parameters unwritten.
    auto add = [&parameters](const FuncId& unit, const char* id, std::initializer_list<BYTE> bytes)
    {
        RU_PassiveData entry;
        entry.funcType = unit.funcType;
        entry.instance = unit.instance;
        CApp::GetParameterID(id, entry.parameterId);
        for (BYTE b : bytes)
            entry.data.Add(b);
        parameters.Add(entry);
    };
    const DWORD related = std::min<DWORD>(relation.number, DWORD(std::size(relation.entry)));
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            const REParams& re = system.re[r];
            // Only the values 0 and 1 lead to a parameter; an unset entry (-1) and the higher
            // voltages are passed over.
            if (re.rusAntennaSystemVoltage != 0 && re.rusAntennaSystemVoltage != 1)
                continue;
            for (DWORD mctr = 0; mctr < related; ++mctr)
            {
                // The position in the relation table serves as the MCTR's instance in the question
                // below. One radio may own several entries, so the walk does not stop at the first
                // match.
                if (relation.entry[mctr].reInstance != DWORD(re.instanceID))
                    continue;
                for (BYTE way = 1; way <= 3; ++way)
                {
                    CArray<FuncId, FuncId> units;
                    // The service result is not looked at, only a pending error. A way that
                    // answers with no units therefore adds nothing and is no failure.
                    m_pApp->GetDependencyWay(ftMCTR, mctr, way, units);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN(false);
                    for (INT_PTR u = 0; u < units.GetSize(); ++u)
                    {
                        if (units[u].funcType != ftALNA_A && units[u].funcType != ftALNA_B)
                            continue;
                        // The value 1 writes the eight bytes of RX0005. The value 0 writes the
                        // single byte of RX0007, and only where the TMA type may be sent.
                        if (re.rusAntennaSystemVoltage == 1)
                            add(units[u], "RX0005", {0, 50, 0, 155, 27, 88, 50, 200});
                        else if (tmaType)
                            add(units[u], "RX0007", {4});
                    }
                }
            }
        }
    }
    // With no ALNA units found there is nothing to send, and the step counts as done.
    if (parameters.GetSize() == 0)
        VELK_RETURN(true);
    const ServiceResult sr = m_pApp->SetKolm_Parameters(parameters);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

bool CConfigObj::PostCreateAntennaSystemType(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateAntennaSystemType()");
    (void)params;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    AntennaSystemType17_0Data types;
    if (m_pApp->GetAntennaSystemType17_0(types) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // A shorter list is left as it stands and counts as success. It must be tested before the loop
    // below indexes the list by MCTR.
    if (types.systemType.GetSize() < CMCTR_PowerConfiguration::kTRXs)
        VELK_RETURN(true);
    Kolm_MCTR_Configuration mctr;
    if (m_pApp->GetKolm_MCTR_Configuration(mctr) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // The types are kept by MCTR; the station reads them by TRX.
    AntennaSystemType17_0Data byTrx;
    for (int t = 0; t < CMCTR_PowerConfiguration::kTRXs; ++t)
    {
        // The values from 38 on give the MCTR of each TRX: a 3 in value[38] gives TRX 0 the type
        // of MCTR 3. A number outside the MCTR range marks a TRX without one. It gets 255, which
        // keeps the later TRXs in their places, and is not counted in numberOfEntries.
        const DWORD at = mctr.value[38 + t];
        if (at < DWORD(CMCTR_PowerConfiguration::kMCTRs))
        {
            byTrx.systemType.Add(types.systemType[INT_PTR(at)]);
            ++byTrx.numberOfEntries;
        }
        else
            byTrx.systemType.Add(255);
    }
    const ServiceResult sr = m_pApp->SetAntennaSystemType17_0(byTrx);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

bool CConfigObj::PostCreateAntennaSystemDevice(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateAntennaSystemDevice()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    // The ports are asked only of MCTRs and TRX the IDB holds: the station library refuses any other.
    CArray<FuncId, FuncId> units, prepared;
    // Expected and prepared units are put in one list, since both count as held by the IDB.
    if (!ReadFuncs(ftMCTR, units, prepared))
        VELK_FAILURE_RETURN(false);
    units.Append(prepared);
    CArray<FuncId, FuncId> trxUnits, trxPrepared;
    if (!ReadFuncs(ftRXD, trxUnits, trxPrepared))
        VELK_FAILURE_RETURN(false);
    units.Append(trxUnits);
    units.Append(trxPrepared);
    auto held = [&units](FuncType funcType, int instance)
    {
        for (INT_PTR n = 0; n < units.GetSize(); ++n)
            if (units[n].funcType == funcType && units[n].instance == instance)
                return true;
        return false;
    };
    RUS_AntennaDeviceArray devices;
    // Despite its name this is used as the MCTR instance of a radio's first MCTR. Radios with 2, 4
    // and 1 transmitters start at 0, 2 and 6.
    int trx = 0;
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        const int kind = system.antennaSystemDevice;
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            const REParams& re = system.re[r];
            // A fresh row is made for every radio entry, also when the system has no such device
            // or the units are not held. Such a row has no port marked but keeps the rows in the
            // order of the radios.
            RUS_AntennaDevice device;
            device.numberOfPorts = 4;
            if ((kind == asdATMA || kind == asdRIUTMA || kind == asdRIU) && held(ftMCTR, trx) &&
                held(ftRXD, re.instanceID & 0xFF))
            {
                // The RF ports A to D the radio's ways reach carry the device.
                for (const BYTE way : {2, 3, 6, 7})
                {
                    CStringArray names, numbers, others;
                    m_pApp->GetPortNames(ftMCTR, trx, way, ftRXD, re.instanceID & 0xFF, names, numbers,
                                         others);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN(false);
                    for (INT_PTR n = 0; n < names.GetSize(); ++n)
                    {
                        CString name = names[n];
                        name.Trim();
                        // Only names such as "RF B" pass. The last letter gives the port's index,
                        // so "RF B" marks port 1, and the test of its range keeps that index from
                        // 0 to 3.
                        if (name.GetLength() != 4 || name.Left(3) != "RF " || name[3] < 'A' || name[3] > 'D')
                            continue;
                        RUS_AntennaPort& port = device.port[name[3] - 'A'];
                        // The two tests overlap on purpose of the combined kind: asdATMA marks
                        // only the ATMA, asdRIU only the RIU, and asdRIUTMA both.
                        if (kind != asdRIU)
                            port.atmaPresent = 1;
                        if (kind != asdATMA)
                            port.riuPresent = 1;
                    }
                }
            }
            // The station keeps six devices.
            if (devices.GetSize() < 6)
                devices.Add(device);
            else
                LogBound("antenna-system device row", int(devices.GetSize()), 6);
            // Has to advance for every radio, with or without a device, or the next radio would be
            // asked for with the wrong MCTR.
            trx += re.noOfTXInRE == 2 ? 2 : re.noOfTXInRE == 4 ? 4 : 1;
        }
    }
    const ServiceResult sr = m_pApp->SetAntennaSystemDevices(devices);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

bool CConfigObj::PostCreateVSWR(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateVSWR()");
    (void)params;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    REG_ConfigurationType reg;
    CArray<FuncId, FuncId> transmitting;
    // The reads run in order and stop at the first that fails, so no limit is changed unless both
    // the groups and the transmitting antennas are known.
    if (m_pApp->getKolm_REG_Configuration(reg) != srOK || !facade::NoErrorPending() ||
        m_pApp->GetTX_Funcs(ftANTENNA, transmitting) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    for (DWORD g = 0, groups = std::min<DWORD>(reg.noOfGroups, DWORD(std::size(reg.groups))); g < groups; ++g)
    {
        const REG_ConfigurationGroup& group = reg.groups[g];
        for (DWORD m = 0, n = std::min<DWORD>(group.noOfUnits, DWORD(std::size(group.units))); m < n; ++m)
        {
            const FuncId& unit = group.units[m];
            if (unit.funcType != ftANTENNA)
                continue;
            // An antenna that is not in the transmitting list keeps its limits.
            bool sends = false;
            for (INT_PTR t = 0; t < transmitting.GetSize() && !sends; ++t)
                sends = transmitting[t] == unit;
            if (!sends)
                continue;
            // The integrated antenna supervises itself: the limits are off.
            if (m_pApp->SetVSWR_Limits(ftANTENNA, unit.instance, 0, 0, 0) != srOK ||
                !facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
        }
    }
    VELK_RETURN(true);
}

bool CConfigObj::PostCreateRUS_AntennaConfiguration()
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateRUS_AntennaConfiguration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CArray<FuncId, FuncId> expected, prepared;
    if (!ReadFuncs(ftMCTR, expected, prepared))
        VELK_FAILURE_RETURN(false);
    expected.Append(prepared);
    for (INT_PTR n = 0; n < expected.GetSize(); ++n)
    {
        int group = -1;
        // The instance of the group is not used; only membership counts. An MCTR outside the radio
        // groups keeps its antenna configuration unchanged.
        const bool grouped = m_pApp->GetContainingREG_Instance(ftMCTR, expected[n].instance, group);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        if (!grouped)
            continue;
        MF_RUS_AntennaConfiguration antenna;
        // The record is read first and written back with two fields changed, so that its other
        // fields keep their stored values.
        ServiceResult sr = m_pApp->GetRUS_AntennaConfiguration(expected[n], antenna);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        if (sr == srOK)
        {
            // The radio's own antenna, its feeder supervised.
            antenna.externalAntenna = 0;
            antenna.feederSupervision = 1;
            sr = m_pApp->SetRUS_AntennaConfiguration(expected[n], antenna);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
        }
        // The first refusal ends the walk. MCTRs handled before it keep their new configuration,
        // as nothing is rolled back.
        if (sr != srOK)
            VELK_RETURN(false);
    }
    VELK_RETURN(true);
}

bool CConfigObj::Is4WRDUsed(const ConfigParams& params)
{
    if (!IsRUS_Station(params))
        return false;
    // Only the first antenna system of each sector is looked at, and one sector with diversity 2
    // is enough.
    for (int s = 0; s < Sectors(params); ++s)
        if (params.antennaSector[s].antennaSystem[0].rxDiversity == 2)
            return true;
    return false;
}

// Works out how many TRXs use 4-way diversity and flags that many from the first on. With a reused
// MCTR configuration it counts the TRXs that have an MCTR there; otherwise it takes twice the TRXs
// of each sector's first radio. Two sectors with counts 2 and 2, and 1 and 0, give 8 + 2 = 10.
bool CConfigObj::UpdateRx_diversityData(const ConfigParams* config, bool IsMCTRConfigReused)
{
    int n = 0;
    if (IsMCTRConfigReused)
    {
        Kolm_MCTR_Configuration mctr;
        if (m_pApp->GetKolm_MCTR_Configuration(mctr) != srOK || !facade::NoErrorPending())
            return false;
        for (int t = 0; t < CMCTR_PowerConfiguration::kTRXs; ++t)
            if (mctr.value[38 + t] < DWORD(CMCTR_PowerConfiguration::kMCTRs))
                ++n;
    }
    else
        for (int s = 0; s < Sectors(*config); ++s)
            n += 2 * FirstEntryTRX(config->antennaSector[s].antennaSystem[0]);
    // The cut keeps the flag index below inside the record.
    if (n > CMCTR_PowerConfiguration::kTRXs)
    {
        LogBound("4-way RX diversity TRX", n, CMCTR_PowerConfiguration::kTRXs);
        n = CMCTR_PowerConfiguration::kTRXs;
    }
    TRX_4WRD flags;
    // The flags lie in rows of six: ten TRXs fill row 0 and the first four places of row 1.
    for (int t = 0; t < n; ++t)
        flags.trx[t / 6][t % 6] = true;
    return m_pApp->Set4WRD(flags) == srOK && facade::NoErrorPending();
}

bool CConfigObj::PostCreateRXDiversityConfiguration(const ConfigParams& params, bool mctrTakenOver)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateRXDiversityConfiguration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    // A station without 4-way diversity leaves the stored flags untouched and counts as success.
    if (!Is4WRDUsed(params))
        VELK_RETURN(true);
    const ConfigParams* const config = &params;
    const bool IsMCTRConfigReused = mctrTakenOver;
    if (!VELK_CHECK(UpdateRx_diversityData(config, IsMCTRConfigReused)))
        VELK_ERROR_RETURN(false);
    VELK_RETURN(true);
}

bool CConfigObj::UpdateRX_AntennaWayMappingsData(const ConfigParams* config)
{
    // The TRX take their antenna ways in the order the parameters give them; the stored MCTR
    // configuration they belong to must be readable.
    Kolm_MCTR_Configuration stored;
    if (m_pApp->GetKolm_MCTR_Configuration(stored) != srOK || !facade::NoErrorPending())
        return false;
    RX_AntennaWayMappings mappings;
    // A TRX that gets no cell below keeps the dashes, so the whole record is defined when it is
    // sent.
    for (auto& trx : mappings.mapping)
        trx[0] = trx[1] = '-';
    int offset = 0; // in characters: two per TRX of the earlier sectors
    for (int s = 0; s < Sectors(*config); ++s)
    {
        const AntennaSystemParams& system = config->antennaSector[s].antennaSystem[0];
        // Counts the TRXs within the sector: it runs on from radio to radio and starts again with
        // the next sector.
        int n = 0;
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            const REParams& re = system.re[r];
            int trxOfRE = 0;
            for (int j = 0, mctrs = MCTRsOfRE(re); j < mctrs; ++j)
                trxOfRE += std::max(re.noOfTRXInMCTR[j], 0);
            for (int k = 0; k < trxOfRE; ++k, ++n)
            {
                // The cell is chosen by the counts of the radio's first two MCTRs and by the TRX's
                // place in the sector. Its third and fourth characters are the two antenna ways
                // stored below.
                const CString cell =
                    CMCTR_PowerConfiguration::PatternCell(re.noOfTRXInMCTR[0], re.noOfTRXInMCTR[1], n);
                // After a sector whose first radio has counts 2 and 2, the offset is 8. The second
                // TRX of the next sector (n = 1) then lands at 10, which is mapping 5.
                const int at = offset + 2 * n;
                // A cell too short to hold the two ways, or a place past the end of the record, is
                // passed over without a message.
                if (cell.GetLength() < 4 || at + 1 >= 2 * DBH_NO_OF_TRX)
                    continue;
                mappings.mapping[at / 2][0] = cell[2];
                mappings.mapping[at / 2][1] = cell[3];
            }
        }
        offset += 2 * FirstEntryTRX(system);
    }
    return m_pApp->SetRX_AntennaWayMappings(mappings) == srOK && facade::NoErrorPending();
}

bool CConfigObj::PostRX_AntennaWayMappingsConfiguration(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostRX_AntennaWayMappingsConfiguration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    // The same test as in the diversity step, so the flags and the way mappings are written for
    // the same stations.
    if (!Is4WRDUsed(params))
        VELK_RETURN(true);
    const ConfigParams* const config = &params;
    if (!VELK_CHECK(UpdateRX_AntennaWayMappingsData(config)))
        VELK_ERROR_RETURN(false);
    VELK_RETURN(true);
}

// The post-creation steps for transmission, power, climate, alarms and hub positions, and the
// secondary-node fix the node-parameters dialog calls.
#include "config_obj.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "general/shared_constants.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace
{

// The power and climate units in the order they are collected.
constexpr FuncType kPP_Units[] = {ftBFU, ftBATTERY, ftSAU, ftPDU, ftPSU, ftSCU, ftSHU, ftCABINET_SUB};

constexpr unsigned long kCopyNodeParameters = 1ul << 22;

bool In(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The regulation system a cabinet's climate system calls for.
int RegulationOfClimateSystem(int climateSystem)
{
    if (climateSystem == clsTSExtended_28 || climateSystem == clsTSExtended_32)
        return 2;
    if (climateSystem == clsTSStandard_29 || climateSystem == clsTSStandard_33)
        return 0;
    if (climateSystem == clsHEXStandard)
        return 3;
    if (climateSystem >= clsDACStandard_26 && climateSystem <= clsHEXStandard)
        return 1;
    return 0;
}

} // namespace

bool CConfigObj::ReadFuncs(FuncType funcType, CArray<FuncId, FuncId>& expected,
                           CArray<FuncId, FuncId>& prepared)
{
    if (m_pApp->GetFuncs(funcType, 3, expected, CString()) != srOK || !facade::NoErrorPending())
        return false;
    return m_pApp->GetFuncs(funcType, 2, prepared, CString()) == srOK && facade::NoErrorPending();
}

// Marks, forced, the units of the lists that the IDB holds: an opened file may lack units that its
// model names, and marking a unit the IDB does not hold is refused as a broken contract.
bool CConfigObj::SetHeldFuncs(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared)
{
    for (CArray<FuncId, FuncId>* list : {&expected, &prepared})
        for (INT_PTR n = list->GetSize(); n-- > 0;)
        {
            const FuncId unit = (*list)[n];
            const bool held = m_pApp->IsExpected(unit.funcType, unit.instance, CString()) ||
                              m_pApp->IsPrepared(unit.funcType, unit.instance, CString());
            if (!facade::NoErrorPending())
                return false;
            if (!held)
                list->RemoveAt(n);
        }
    return m_pApp->SetFuncs(expected, prepared, 1) == srOK && facade::NoErrorPending();
}

bool CConfigObj::PostCreate_Qorv_IDB(int qorvEquipment, bool existingIdb)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreate_Qorv_IDB()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    int interfaceType = -1;
    if (m_pApp->GetTransmInterfType(interfaceType) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (interfaceType == 0)
    {
        G703_Settings g703;
        std::memcpy(g703.spareBits, "11111", sizeof g703.spareBits);
        g703.crc4 = 1;
        if (m_pApp->SetTransmissionInterfG703(g703, BYTE(0), 1) != srOK || !facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        if (qorvEquipment == 1)
        {
            int sensitivity[2] = {};
            if (m_pApp->GetReceiver_Sensitivity(sensitivity) == srOK && facade::NoErrorPending())
            {
                const int shortHaul[2] = {2, 2};
                m_pApp->SetReceiver_Sensitivity(shortHaul, 1);
            }
            int topology = 0;
            if (facade::NoErrorPending() && m_pApp->GetNetworkTopology(topology) == srOK &&
                facade::NoErrorPending())
                m_pApp->SetNetworkTopology(BYTE(1), 1);
            int sources[2] = {};
            if (facade::NoErrorPending() && m_pApp->GetSynchSource(sources) == srOK &&
                facade::NoErrorPending())
            {
                const int first[2] = {1, 0};
                m_pApp->SetSynchSource(first, 1);
            }
            PCM_C_D_Parameters pcm;
            if (facade::NoErrorPending() && m_pApp->GetPCM_C_D_Parameters(pcm) == srOK &&
                facade::NoErrorPending())
            {
                pcm.pcmC = 0;
                pcm.pcmD = 0;
                pcm.rxSensitivityC = 2;
                pcm.rxSensitivityD = 2;
                m_pApp->SetPCM_C_D_Parameters(pcm, 1);
            }
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
        }
    }
    if (qorvEquipment == 1)
    {
        TNOM_Information tnom;
        m_pApp->GetTNOM_Info(tnom);
        tnom.tnomUse = 0;
        if (!facade::NoErrorPending() || m_pApp->SetTNOM_Info(tnom, 1) != srOK || !facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        if (In(int(m_cabinetType), {12, 15, 16}) &&
            (m_pApp->EnableIP(BYTE(1)) != srOK || !facade::NoErrorPending()))
            VELK_FAILURE_RETURN(false);
    }
    if (existingIdb)
        m_pApp->Set_IsChanged(false);
    VELK_RETURN(true);
}

bool CConfigObj::PostFixPSUs(bool existingIdb)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostFixPSUs()");
    if (!VELK_CHECK(m_pObjectManager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    if (idb == nullptr || idb->GetVelk_State() != oms_kolm_velk_state_connected)
    {
        CArray<FuncId, FuncId> expected, prepared, unused;
        if (!ReadFuncs(ftPSU_A, unused, prepared))
            VELK_FAILURE_RETURN(false);
        // A single prepared PSU_A 2 is the creation's placeholder for the pair the model has.
        if (prepared.GetSize() == 1 && prepared[0].instance == 2)
        {
            expected.Add(FuncId{ftPSU_A, 0});
            expected.Add(FuncId{ftPSU_A, 1});
            prepared.RemoveAll();
            prepared.Add(FuncId{ftPSU_A, 2});
            prepared.Add(FuncId{ftPSU_A, 3});
        }
        if (!SetHeldFuncs(expected, prepared))
            VELK_FAILURE_RETURN(false);
    }
    if (existingIdb)
        m_pApp->Set_IsChanged(false);
    VELK_RETURN(true);
}

bool CConfigObj::PostFixPP_Units(bool existingIdb, const ConfigParams* params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostFixPP_Units()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    int regulation = 0;
    if (params != nullptr)
        regulation =
            params->noOfCabinets > 0 ? RegulationOfClimateSystem(params->cabinet[0].climateSystem) : 0;
    else if (m_pApp->GetStructRev() >= StructRev(oms_kolm_struct_rev_46_0) &&
             (m_pApp->GetKolm_ClimateRegulationSystem(regulation) != srOK || !facade::NoErrorPending()))
        VELK_FAILURE_RETURN(false);
    CArray<FuncId, FuncId> expected, prepared;
    const bool controller = m_pApp->IsSupportSystemController();
    const bool climate = facade::NoErrorPending() && m_pApp->GetClimateSystem(kMainCabinet) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (controller && climate)
    {
        BYTE profile = 0;
        CString identifier;
        if (m_pApp->GetCabinetParameters_26_0(BYTE(0), profile, identifier, CString()) != srOK ||
            !facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        FuncStateType fans[8] = {};
        GetFanGroupList(fans, m_cabinetType, ClimateProfile(profile),
                        Kolm_ClimateRegulationSystem(regulation));
        for (int fan = 0; fan < 8; ++fan)
        {
            if (fans[fan] == fsExpected)
                expected.Add(FuncId{ftFAN, BYTE(fan)});
            else if (fans[fan] == fsPrepared)
                prepared.Add(FuncId{ftFAN, BYTE(fan)});
        }
    }
    if (!SetHeldFuncs(expected, prepared))
        VELK_FAILURE_RETURN(false);
    if (existingIdb)
        m_pApp->Set_IsChanged(false);
    VELK_RETURN(true);
}

bool CConfigObj::GetAll_PPUnits(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetAll_PPUnits()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    for (const FuncType funcType : kPP_Units)
    {
        CArray<FuncId, FuncId> e, p;
        if (!ReadFuncs(funcType, e, p))
            VELK_FAILURE_RETURN(false);
        expected.Append(e);
        prepared.Append(p);
    }
    VELK_RETURN(true);
}

ServiceResult CConfigObj::PostFixSecondaryNode(bool controller, bool keep, int noOfSCUs)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostFixSecondaryNode()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    if (controller && keep)
        VELK_RETURN(srOK);
    const bool climate = m_pApp->GetClimateSystem(kMainCabinet) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    CArray<FuncId, FuncId> expected, prepared;
    if (!GetAll_PPUnits(expected, prepared))
        VELK_FAILURE_RETURN(srError);
    CArray<FuncId, FuncId> on, off;
    if (!controller)
    {
        if (!keep)
        {
            m_savedExpected.Copy(expected);
            m_savedPrepared.Copy(prepared);
            m_bSavedLists = true;
        }
        for (const auto* list : {&expected, &prepared})
            for (INT_PTR n = 0; n < list->GetSize(); ++n)
                if (((*list)[n].funcType == ftCABINET_SUB) == keep)
                    off.Add((*list)[n]);
        if (!keep && climate)
            for (int fan = 0; fan < 8; ++fan)
            {
                const int state = GetDefaultObjectState(FuncId{ftFAN, BYTE(fan)}, noOfSCUs);
                if (state == fsExpected || state == fsPrepared)
                    off.Add(FuncId{ftFAN, BYTE(fan)});
            }
    }
    else
    {
        auto sort = [&](const FuncId& unit, int state)
        {
            if (state == fsExpected)
                on.Add(unit);
            else if (state == fsPrepared)
                off.Add(unit);
        };
        if (climate)
            for (int fan = 0; fan < 8; ++fan)
                sort(FuncId{ftFAN, BYTE(fan)}, GetDefaultObjectState(FuncId{ftFAN, BYTE(fan)}, noOfSCUs));
        if (m_bSavedLists)
        {
            // The lists saved when the node became secondary stay saved: a second restore uses them again.
            for (const auto* list : {&m_savedExpected, &m_savedPrepared})
                for (INT_PTR n = 0; n < list->GetSize(); ++n)
                {
                    const FuncId& unit = (*list)[n];
                    sort(unit, unit.funcType == ftSCU ? GetDefaultObjectState(unit, noOfSCUs)
                                                      : (list == &m_savedExpected ? fsExpected : fsPrepared));
                }
        }
        else
        {
            for (const auto* list : {&expected, &prepared})
                for (INT_PTR n = 0; n < list->GetSize(); ++n)
                    sort((*list)[n], GetDefaultObjectState((*list)[n], noOfSCUs));
        }
    }
    // An error raised while the states were read, or by the write itself, is a failure whatever the
    // write answered.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    const ServiceResult sr = m_pApp->SetFuncs(on, off, 0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr != srOK ? sr : srError);
    UpdateObjectState(on, off);
    VELK_RETURN(sr);
}

bool CConfigObj::PostCreateAlarmPortConfig35(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateAlarmPortConfig35()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    AlarmPortConfiguration ports;
    int reNumber = 0;
    BYTE portInstance = 6;
    const int sectors = std::clamp(params.noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
    for (int s = 0; s < sectors; ++s)
    {
        const AntennaSectorParams& sector = params.antennaSector[s];
        const int systems = std::clamp(sector.noOfAntennaSystems, 0, MAX_NO_OF_ANTENNA_SYSTEMS);
        for (int a = 0; a < systems; ++a)
        {
            const AntennaSystemParams& system = sector.antennaSystem[a];
            const int res = BoundedREs(system);
            for (int r = 0; r < res; ++r, ++reNumber)
                if (In(system.re[r].reType, {1, 3, 4, 5, 9, 11, 13, 14, 15, 17}))
                {
                    ports.funcList.Add(FuncId{ftRUS, BYTE(reNumber)});
                    ports.portIdList.Add(0);
                    ports.portInstanceList.Add(portInstance++);
                    ports.capabilityList.Add(0);
                }
        }
    }
    const ServiceResult sr = m_pApp->SetAlarmPortConfiguration_35_0(ports, true);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

bool CConfigObj::PostCreateIDL2Config(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateIDL2Config()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    Kolm_DU_IDL2_Data links;
    if (params.dbb >= 16 && params.dbb <= 25)
    {
        links.numberOfEntries = 1;
        links.port[0] = 211;
    }
    else if (params.dbb >= 26 && params.dbb <= 36)
    {
        links.numberOfEntries = 2;
        links.port[0] = 210;
        links.port[1] = 211;
    }
    const ServiceResult sr = m_pApp->SetKolm_DU_IDL2_Data(links);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

bool CConfigObj::PostCreate_ClimateRegulationSystem(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreate_ClimateRegulationSystem()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ConfigParams* const config = &params;
    if (!VELK_CHECK(config->noOfCabinets > 0))
        VELK_ERROR_RETURN(false);
    const ServiceResult sr = m_pApp->SetKolm_ClimateRegulationSystem(
        BYTE(RegulationOfClimateSystem(params.cabinet[0].climateSystem)));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

// ---- Hub positions ----

void CConfigObj::RefreshHubTable()
{
    m_hubTable.RemoveAll();
    for (const velk::constants::HubPositionRow& row : velk::constants::kHubPositions)
        m_hubTable.Add(HubEntry{row.number, row.code, row.name});
}

namespace
{

struct Counts
{
    bool two;
    bool three;
};

// Whether a position may hold a unit of the FuncType, outside the restricted choice.
bool Eligible(int position, FuncType funcType, Counts shu, int cabinetType)
{
    const bool psu = funcType == ftPSU, bfu = funcType == ftBFU, pdu = funcType == ftPDU,
               scu = funcType == ftSCU;
    const bool twoOrThree = shu.two || shu.three;
    switch (position)
    {
    case 0:
        return scu || (psu && shu.three);
    case 1:
        return (pdu || (psu && shu.three)) && !In(cabinetType, {56, 58});
    case 2:
    case 3:
        return psu || (bfu && shu.three);
    case 4:
        return (bfu && twoOrThree) || (psu && shu.three);
    case 5:
    case 6:
    case 8:
        return psu && shu.three;
    case 7:
        return (pdu || (psu && shu.three)) && !In(cabinetType, {56, 58, 63});
    case 9:
    case 14:
        return (pdu || (psu && twoOrThree)) && !In(cabinetType, {56, 58, 63});
    case 10:
        return psu || (pdu && twoOrThree);
    case 11:
        return (psu || (pdu && twoOrThree)) && cabinetType != ctKoru;
    case 12:
        return bfu || (pdu && twoOrThree);
    case 13:
        return (psu || pdu) && !In(cabinetType, {56, 57, 58, 63});
    case 19:
        return pdu && In(cabinetType, {56, 58});
    default:
        return false;
    }
}

// The positions a used position excludes, -1 ending a row.
struct Pairing
{
    int position;
    int excluded[4];
};
const Pairing kPairings[] = {
    {0, {18, 16, 17, -1}}, {1, {19, -1}},         {2, {22, -1}},         {12, {21, -1}},
    {14, {20, -1}},        {16, {18, 17, 0, -1}}, {17, {18, 16, 0, -1}}, {18, {16, 17, 0, -1}},
    {19, {1, -1}},         {20, {14, -1}},        {21, {12, -1}},        {22, {2, -1}},
};

} // namespace

void CConfigObj::GetAvailableShuHubPosition(CArray<int, int>& positions, FuncType funcType,
                                            const Kolm_NodeControl& node, const SSHWU_HubPosition& rows,
                                            bool restricted, int wantedPosition)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetAvailableShuHubPosition()");
    positions.RemoveAll();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CArray<FuncId, FuncId> shuExpected, shuPrepared;
    if (!ReadFuncs(ftSHU, shuExpected, shuPrepared))
        VELK_FAILURE_RETURN();
    const INT_PTR shus = shuExpected.GetSize() + shuPrepared.GetSize();
    const Counts shu{shus == 2, shus == 3};
    const int cabinetType = int(m_cabinetType);
    const INT_PTR rowCount = std::min<INT_PTR>(rows.numberOfEntries, rows.entries.GetSize());
    if (m_hubTable.GetSize() == 0)
        RefreshHubTable();
    for (INT_PTR h = 0; h < m_hubTable.GetSize(); ++h)
    {
        const int position = m_hubTable[h].number;
        const bool eligible = restricted
                                  ? position != 99 && (funcType != ftSCU || position < 18 || position > 22)
                                  : Eligible(position, funcType, shu, cabinetType);
        if (!eligible)
            continue;
        if (DWORD(position) == node.m_hubPosition && !shu.two && !shu.three)
            continue;
        bool takenByNode = false;
        const INT_PTR nodes = std::min<INT_PTR>(node.m_noOfExternalNodes, node.m_externalNodes.GetSize());
        for (INT_PTR n = 0; n < nodes; ++n)
            if (node.m_externalNodes[n].hubPosition == DWORD(position))
                takenByNode = true;
        if (takenByNode)
        {
            const bool free =
                (shu.two && position >= 1 && position <= 4) ||
                (shu.three && ((position >= 1 && position <= 6) || position == 8)) ||
                (!shu.two && !shu.three && In(cabinetType, {50, 53}) && (position == 1 || position == 2));
            if (!free)
                continue;
        }
        INT_PTR using_ = 0;
        bool sameFuncType = false;
        for (INT_PTR r = 0; r < rowCount; ++r)
            if (rows.entries[r].hubPosition == DWORD(position))
            {
                ++using_;
                sameFuncType = sameFuncType || rows.entries[r].funcType == funcType;
            }
        const bool freeInRows = using_ == 0 || (shu.two && using_ < 2 && !sameFuncType) ||
                                (shu.three && using_ < 3 && !sameFuncType);
        if (!freeInRows && position != wantedPosition)
            continue;
        positions.Add(position);
    }
    // A used position takes its paired positions out of the choice.
    for (INT_PTR r = 0; r < rowCount; ++r)
    {
        const int used = int(rows.entries[r].hubPosition);
        if (wantedPosition != -1 && used != wantedPosition)
            continue;
        if (used == wantedPosition)
        {
            bool shared = false;
            for (INT_PTR o = 0; o < rowCount; ++o)
                if (o != r && int(rows.entries[o].hubPosition) == used)
                    shared = true;
            if (!shared)
                continue;
        }
        for (const Pairing& pairing : kPairings)
            if (pairing.position == used)
                for (const int paired : pairing.excluded)
                    for (INT_PTR p = positions.GetSize() - 1; paired >= 0 && p >= 0; --p)
                        if (positions[p] == paired)
                            positions.RemoveAt(p);
    }
    VELK_RETURN();
}

bool CConfigObj::PostCreateSSHWU_HubPosition(unsigned long copyMask, const SSHWU_HubPosition* previous)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateSSHWU_HubPosition()");
    if (!VELK_CHECK(m_pObjectManager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CKolm_Obj* const kolm = m_pObjectManager->GetKolmObj();
    if (!VELK_CHECK(kolm != NULL))
        VELK_ERROR_RETURN(false);
    Kolm_NodeControl node;
    if (kolm->GetKolm_NodeControl(node) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    RefreshHubTable();
    SSHWU_HubPosition rows;
    for (const FuncType funcType : {ftPDU, ftPSU, ftBFU, ftSCU})
    {
        CArray<FuncId, FuncId> expected, prepared;
        if (!ReadFuncs(funcType, expected, prepared))
            VELK_FAILURE_RETURN(false);
        CArray<FuncId, FuncId> units;
        units.Append(prepared);
        units.Append(expected);
        for (INT_PTR u = 0; u < units.GetSize(); ++u)
        {
            CArray<int, int> available;
            GetAvailableShuHubPosition(available, funcType, node, rows, false, -1);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
            if (available.GetSize() == 0)
                continue;
            auto has = [&available](int position)
            {
                for (INT_PTR a = 0; a < available.GetSize(); ++a)
                    if (available[a] == position)
                        return true;
                return false;
            };
            const int type = int(m_cabinetType);
            const bool wide = In(type, {48, 55, 59, 60, 61, 62});
            const bool large = In(type, {59, 60, 61, 62});
            std::vector<int> preference;
            if (funcType == ftPSU)
            {
                preference = {2, 10, 3, 11, 13};
                if (wide)
                    preference.insert(preference.end(), {9, 14});
                if (large)
                    preference.insert(preference.end(), {7, 0, 8, 1, 4, 5, 6});
            }
            else if (funcType == ftBFU)
            {
                preference = {12};
                if (wide)
                    preference.push_back(4);
                if (large)
                    preference.insert(preference.end(), {2, 3});
            }
            else if (funcType == ftPDU)
            {
                preference = {1};
                if (type != 63)
                {
                    preference.insert(preference.end(), {9, 14, 7});
                    if (wide)
                        preference.insert(preference.end(), {10, 11, 13, 12});
                }
            }
            int pick = available[0];
            for (const int position : preference)
                if (has(position))
                {
                    pick = position;
                    break;
                }
            rows.entries.Add(ECUHubPosition{DWORD(pick), funcType, DWORD(u)});
            rows.numberOfEntries = DWORD(rows.entries.GetSize());
        }
    }
    // Rows known before keep their positions.
    SSHWU_HubPosition current;
    if ((copyMask & kCopyNodeParameters) != 0 &&
        (kolm->GetKolm_SSHWUHubPosition(current) != srOK || !facade::NoErrorPending()))
        VELK_FAILURE_RETURN(false);
    const SSHWU_HubPosition* const knownRows[] = {previous,
                                                  (copyMask & kCopyNodeParameters) != 0 ? &current : nullptr};
    for (const SSHWU_HubPosition* known : knownRows)
    {
        if (known == nullptr)
            continue;
        const INT_PTR count = std::min<INT_PTR>(known->numberOfEntries, known->entries.GetSize());
        for (INT_PTR r = 0; r < rows.entries.GetSize(); ++r)
            for (INT_PTR k = 0; k < count; ++k)
                if (known->entries[k].funcType == rows.entries[r].funcType &&
                    known->entries[k].instance == rows.entries[r].instance)
                    rows.entries[r].hubPosition = known->entries[k].hubPosition;
    }
    const ServiceResult sr = kolm->SetKolm_SSHWUHubPosition(rows, 0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

// MCTR, sector and radio-configuration relations: the in-memory IDB only, also while connected. A
// count larger than its element holds is a caller's value out of range (10), not a broken contract.
#include "kolm/protocol/exports_radio.h"

#include "kolm/protocol/exports_radio_internal.h"

#include <iterator>

namespace kolm::radio
{
namespace
{

// The bounds of the elements' lists.
constexpr DWORD kMaxCpriLinks = 6;
constexpr DWORD kMaxRingEntries = 3;
constexpr DWORD kMaxCandidatePorts = 6;
constexpr DWORD kMaxSectors = 3;
constexpr DWORD kMaxRbbs = 4;
// Also bounds the TRX count, the capability list and the ReMCPA relations, so a change here moves
// those checks too.
constexpr DWORD kMaxMctr = 12;
constexpr DWORD kMaxRegs = 6;
constexpr DWORD kMaxRegUnits = 16;
constexpr DWORD kMaxSectorRelations = 24;
// Where the MCTR and TRX counts stand in the configuration record.
constexpr int kMctrCount = 0;
constexpr int kTrxCount = 25;

// The outer count is tested before the loop, so an oversized noOfSectors never becomes an index
// into sector. Counts of zero pass. Three sectors with 4, 4 and 5 RBBs are refused at the third,
// because the limit of 4 holds for each sector and not for their sum.
bool ConfigIdFits(const ConfigId_28_0_type& configId)
{
    if (configId.noOfSectors > kMaxSectors)
        return false;
    for (DWORD k = 0; k < configId.noOfSectors; ++k)
        if (configId.sector[k].noOfRBBs > kMaxRbbs)
            return false;
    return true;
}

// The record is a flat value array whose two counts sit at indexes 0 and 25; both are held to 12,
// and the other values are not looked at.
bool ConfigurationFits(const Kolm_MCTR_Configuration& configuration)
{
    return configuration.value[kMctrCount] <= kMaxMctr && configuration.value[kTrxCount] <= kMaxMctr;
}

// Works as ConfigIdFits does: at most 6 groups, then at most 16 units in each. Only the groups
// that noOfGroups names are looked at, so leftover data in later groups cannot cause a refusal.
bool RegFits(const REG_ConfigurationType& reg)
{
    if (reg.noOfGroups > kMaxRegs)
        return false;
    for (DWORD g = 0; g < reg.noOfGroups; ++g)
        if (reg.groups[g].noOfUnits > kMaxRegUnits)
            return false;
    return true;
}

// The marked MCTR units; false when the IDB refused the question.
bool CountMctrUnits(INT_PTR& count)
{
    // The count is the sum of both list sizes, so a unit standing in both would count twice. The
    // caller's count is written only when both questions succeeded.
    DBH_FuncIdList expected, prepared;
    global_IDB->GetExpectedFuncs(ftMCTR, expected);
    // A refusal is read from the error state, so it is looked at after each call and before the
    // list is used.
    if (VELK_FAILED())
        return false;
    global_IDB->GetPreparedFuncs(ftMCTR, prepared);
    if (VELK_FAILED())
        return false;
    count = expected.GetSize() + prepared.GetSize();
    return true;
}

} // namespace
} // namespace kolm::radio

using namespace kolm::radio;
using namespace kolm::radio_guards;

OMS_kolm_result_type Kolm_GetCPRILinkConfiguration(CPRI_LinkArray& links)
{
    VELK_TRACE_FUNCTION("Kolm_GetCPRILinkConfiguration()");
    // KOLM_UNLESS_GUARDS leaves with its second argument when a guard fails, so global_IDB is not
    // reached before the chain has passed.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S4).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->DBH_GetCPRILinkConfiguration(links));
}

OMS_kolm_result_type Kolm_SetCPRILinkConfiguration(CPRI_LinkArray& links)
{
    VELK_TRACE_FUNCTION("Kolm_SetCPRILinkConfiguration()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S2).Idle(), R12);
    // The bound is cast to the signed type of GetSize, which keeps the comparison signed. Six
    // links go on to the IDB, seven are answered with 10.
    if (links.GetSize() > INT_PTR(kMaxCpriLinks))
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->DBH_SetCPRILinkConfiguration(links));
}

OMS_kolm_result_type Kolm_GetMFRing(MFRing& ring)
{
    VELK_TRACE_FUNCTION("Kolm_GetMFRing()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(36_0)), R12);
    KOLM_RETURN_RESULT(global_IDB->GetMFRing(ring));
}

OMS_kolm_result_type Kolm_SetMFRing(MFRing& ring)
{
    VELK_TRACE_FUNCTION("Kolm_SetMFRing()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(36_0)), R12);
    if (ring.number > kMaxRingEntries)
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->SetMFRing(ring));
}

OMS_kolm_result_type Kolm_GetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_Cadidate_RI_Port_List()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Ri, KOLM_REV(48_0)), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_Cadidate_RI_Port_List_Data(ports));
}

OMS_kolm_result_type Kolm_SetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_Cadidate_RI_Port_List()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Ri, KOLM_REV(48_0)).State(S5), R12);
    // Both limits are needed: the first is the element's, the second keeps the count from naming
    // entries the array lacks. A count of 4 with three entries gives 10; 0 with an empty array
    // passes.
    if (ports.numberOfEntries > kMaxCandidatePorts ||
        INT_PTR(ports.numberOfEntries) > ports.entries.GetSize())
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->SetKolm_Cadidate_RI_Port_List_Data(ports));
}

OMS_kolm_result_type Kolm_GetKolm_ConfigId_28_0(ConfigId_28_0_type& configId)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_ConfigId_28_0()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S2), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_ConfigId_28_0(configId));
}

OMS_kolm_result_type Kolm_SetKolm_Config_id_28_0(ConfigId_28_0_type& configId)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_Config_id_28_0()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Ri, KOLM_REV(28_0)).State(S10).Idle(), R12);
    // Tested after the guards, so an ill-timed call is answered with 12 even when its counts are
    // also too large.
    if (!ConfigIdFits(configId))
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->SetConfig_id_28_0(configId));
}

OMS_kolm_result_type Kolm_GetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_MCTR_Capabilities()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(31_0)).State(S1).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->GetMCTR_Capability(capabilities));
}

OMS_kolm_result_type Kolm_SetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_MCTR_Capabilities()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(31_0)).State(S10).Idle(), R12);
    if (capabilities.number > kMaxMctr)
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->SetMCTR_Capability(capabilities));
}

OMS_kolm_result_type Kolm_GetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& configuration)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_MCTR_Configuration()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(28_0)).State(S1).Idle(), R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    // The gate has only compared the revision; its value is needed as well to choose the element,
    // and a failed read ends as an error.
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    // From 31:0 on the configuration is read from the newer element: 28:0 takes this branch, 31:0
    // the one below.
    if (revision < oms_kolm_struct_rev_31_0)
        KOLM_RETURN_RESULT(global_IDB->GetMCTR_Configuration(configuration));
    KOLM_RETURN_RESULT(global_IDB->GetMCTR_Configuration31_0(configuration));
}

OMS_kolm_result_type Kolm_SetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& current,
                                                     Kolm_MCTR_Configuration& previous)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_MCTR_Configuration()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(28_0)).State(S10).Idle(), R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    // Below 31:0 only current is stored. previous is neither tested nor used there, so its counts
    // cannot cause a refusal.
    if (revision < oms_kolm_struct_rev_31_0)
    {
        if (!ConfigurationFits(current))
            VELK_RETURN(R10);
        KOLM_RETURN_RESULT(global_IDB->SetMCTR_Configuration(current));
    }
    // Both records are tested before the first write. Testing previous later could refuse the call
    // with the newer element already changed.
    if (!ConfigurationFits(current) || !ConfigurationFits(previous))
        VELK_RETURN(R10);
    // The older element keeps the caller's earlier values beside the newer one.
    global_IDB->SetMCTR_Configuration31_0(current);
    // An error raised by the newer element's setter stops the call here, before the older element
    // is touched.
    KOLM_UNLESS_SOUND(R12);
    KOLM_RETURN_RESULT(global_IDB->SetMCTR_Configuration(previous));
}

OMS_kolm_result_type Kolm_GetKolm_MCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_MCTR_ReMCPARelation()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(32_0)).State(S1).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->GetMCTRReMCPARelation(relation));
}

OMS_kolm_result_type Kolm_SetKolm_MCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_MCTR_ReMCPARelation()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(32_0)).State(S1).Idle(), R12);
    if (relation.number > kMaxMctr)
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->SetMCTRReMCPARelation(relation));
}

OMS_kolm_result_type Kolm_GetKolm_MCTR_info(Kolm_MCTR_Infor& info)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_MCTR_info()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(32_0)).State(S1).Idle(), R12);
    // More MCTR units than the record has entries for would be cut off without a word.
    INT_PTR units = 0;
    if (!CountMctrUnits(units))
        VELK_ERROR_RETURN(R12);
    // The limit comes from the array itself, so it follows the record's declaration. As many units
    // as entries still pass.
    if (units > INT_PTR(std::size(info.entry)))
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->GetMCTRInfor(info));
}

OMS_kolm_result_type Kolm_GetKolm_REG_Configuration(REG_ConfigurationType& reg)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_REG_Configuration()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Ri, KOLM_REV(35_0)).State(S2), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_REG_Configuration(&reg));
}

OMS_kolm_result_type Kolm_SetKolm_REG_Configuration(REG_ConfigurationType& reg)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_REG_Configuration()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Ri, KOLM_REV(35_0)).State(S10).Idle(), R12);
    if (!RegFits(reg))
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->SetKolm_REG_Configuration(&reg));
}

// Returns nothing, so a caller learns of a failure only from the error state. The record is reset
// once the pointer is known not to be null, and it stays at its defaults when the IDB is older
// than 3:0, which is no error.
void Kolm_GetSectorConfigs(OMS_kolm_sector_configs_type* sectors)
{
    VELK_TRACE_FUNCTION("Kolm_GetSectorConfigs()");
    // The argument after the last comma is left empty because the function has no value to return.
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(S1).Require(sectors != nullptr, "sectors != NULL"), );
    *sectors = OMS_kolm_sector_configs_type();
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN();
    // The newest layout is tested first: 15:0 meets both conditions and must not fall into the
    // older branch.
    if (revision >= oms_kolm_struct_rev_15_0)
    {
        global_IDB->GetSectorConfigs15_0(sectors);
    }
    else if (revision >= oms_kolm_struct_rev_3_0)
    {
        // The older identity has one code for each of sectors A to C.
        WORD codes[3] = {};
        global_IDB->GetSectorConfigs_3_0(codes);
        // Sector s takes its code in column 0; with codes 7, 8 and 9, sector[1][0] becomes 8, and
        // further columns keep the reset value.
        for (int s = 0; s < 3; ++s)
            sectors->sector[s][0] = codes[s];
    }
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetSector_ReRelation(Kolm_Sector_ReRelation& relation)
{
    VELK_TRACE_FUNCTION("Kolm_GetSector_ReRelation()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(55_0)).State(S1).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->GetSectorReRelation(&relation));
}

OMS_kolm_result_type Kolm_SetSector_ReRelation(Kolm_Sector_ReRelation& relation)
{
    VELK_TRACE_FUNCTION("Kolm_SetSector_ReRelation()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(32_0)).State(S1).Idle(), R12);
    if (relation.noOfEntries > kMaxSectorRelations)
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->SetSectorReRelation(&relation));
}

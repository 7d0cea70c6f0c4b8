// The post-creation of an IDB just created, opened or read: the steps by revision, family, radio
// type, terminal state, parameters and copy mask, with their abort points.
#include "config_obj.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

namespace
{

// The copy mask's site data taken over from a previous configuration.
constexpr unsigned long kCopyALNA_TMA_Parameters = 1ul << 8;
constexpr unsigned long kCopyMCTR_Parameters = 1ul << 21;

} // namespace

void CConfigObj::PostCreateIDB(bool existingIdb, const ConfigParams* params, unsigned long copyMask)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateIDB()");
    m_stepsRun.RemoveAll();
    if (!VELK_CHECK(m_pObjectManager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = CabinetType(idb->GetCurrentCabinetType(kMainCabinet));
    const StructRev revision = idb->GetStructRev();
    BYTE radioType = 255;
    m_pApp->GetRU_Type(ftDX, 0, radioType, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // An IDB without a cabinet of a known type belongs to no family.
    const bool family1 = cabinetType != ctUnknown && GetKolm_Family(cabinetType) == kfNewerSeries;
    const bool cpri = radioType == 4;
    const bool connected = idb->GetVelk_State() == oms_kolm_velk_state_connected;
    const int type = int(cabinetType);

    // A step that fails with a result is logged where it fails and the next step runs; a raised
    // error stays with the caller and ends the post-creation, since every later call would be
    // refused. Whatever happened, an IDB that existed before is not left marked changed.
    bool going = true;
    auto run = [&](bool condition, const char* name, auto&& step)
    {
        if (!going || !condition)
            return;
        StepRan(name);
        step();
        going = !VELK_FAILED();
    };
    auto finish = [&]()
    {
        if (existingIdb)
            m_pApp->Set_IsChanged(false);
        if (!going)
            VELK_FAILURE_RETURN();
        VELK_RETURN();
    };

    if (revision >= oms_kolm_struct_rev_23_0)
    {
        Qorv_EquipmentType qorv = qeNoQorv;
        if (m_pApp->GetQorv_Equipment(qorv) != srOK || !facade::NoErrorPending())
        {
            going = false;
            finish();
            return;
        }
        run(qorv != qeNoQorv, "PostCreate_Qorv_IDB", [&] { PostCreate_Qorv_IDB(int(qorv), existingIdb); });
    }
    run(type == 32 || type == 42, "PostFixPSUs", [&] { PostFixPSUs(existingIdb); });
    run(family1 && !connected, "PostFixPP_Units", [&] { PostFixPP_Units(existingIdb, params); });
    run(params == nullptr && cpri && !connected, "PostCreateCPRI_Cables",
        [&] { PostCreateCPRI_Cables(existingIdb); });
    run(revision >= oms_kolm_struct_rev_32_0, "PostCreateMCTRReMCPARelation",
        [&] { PostCreateMCTRReMCPARelation(); });
    run(revision >= oms_kolm_struct_rev_28_0 && cpri, "PostCreateCPRI_LinkConfiguration",
        [&] { PostCreateCPRI_LinkConfiguration(); });
    if (params == nullptr)
    {
        finish();
        return;
    }
    const ConfigParams& config = *params;
    run(revision >= oms_kolm_struct_rev_32_0, "PostCreateSSHWU_HubPosition",
        [&] { PostCreateSSHWU_HubPosition(copyMask, nullptr); });
    run(family1 && cpri, "PostCreateRU_Names", [&] { PostCreateRU_Names(config); });
    run((copyMask & kCopyMCTR_Parameters) == 0, "PostCreateMCTRPowerConfiguration",
        [&] { PostCreateMCTRPowerConfiguration(config); });
    run(true, "PostCreateAntennaSuperVision", [&] { PostCreateAntennaSuperVision(config); });
    run(revision >= oms_kolm_struct_rev_32_0, "PostCreateSSHWU_HubPosition",
        [&] { PostCreateSSHWU_HubPosition(0, nullptr); });
    const bool rings = cpri && revision >= oms_kolm_struct_rev_36_0;
    run(rings, "PostCreateAntennaSystemVoltage", [&] { PostCreateAntennaSystemVoltage(config); });
    run(rings && (copyMask & kCopyALNA_TMA_Parameters) == 0, "PostCreateAlnaParameters",
        [&] { PostCreateAlnaParameters(config); });
    run(rings, "PostCreateMFRing", [&] { PostCreateMFRing(config); });
    run(family1 && cpri, "PostCreateRE_Functions", [&] { PostCreateRE_Functions(config); });
    run(cpri, "PostCreateAntennaSystemType", [&] { PostCreateAntennaSystemType(config); });
    run(cpri, "PostCreateREConfiguration", [&] { PostCreateREConfiguration(config); });
    run(cpri, "PostCreateSectorReRelation", [&] { PostCreateSectorReRelation(config); });
    run(cpri, "PostCreateREG_Configuration", [&] { PostCreateREG_Configuration(config); });
    run(cpri, "PostCreateAntennaSystemDevice", [&] { PostCreateAntennaSystemDevice(config); });
    run(cpri && !connected, "PostCreateCPRI_Cables", [&] { PostCreateCPRI_Cables(existingIdb); });
    run(cpri, "PostCreateVSWR", [&] { PostCreateVSWR(config); });
    run(revision >= oms_kolm_struct_rev_35_0 && family1, "PostCreateAlarmPortConfig35",
        [&] { PostCreateAlarmPortConfig35(config); });
    run(cpri && revision >= oms_kolm_struct_rev_37_0, "PostCreateRUS_AntennaConfiguration",
        [&] { PostCreateRUS_AntennaConfiguration(); });
    run(cpri && revision >= oms_kolm_struct_rev_41_0, "PostCreateIDL2Config",
        [&] { PostCreateIDL2Config(config); });
    run(revision >= oms_kolm_struct_rev_46_0 && type >= 59 && type <= 63,
        "PostCreate_ClimateRegulationSystem", [&] { PostCreate_ClimateRegulationSystem(config); });
    // The diversity and the antenna-way mappings end the post-creation when they fail.
    if (going && family1 && cpri)
    {
        StepRan("PostCreateRXDiversityConfiguration");
        going = PostCreateRXDiversityConfiguration(config, (copyMask & kCopyMCTR_Parameters) != 0) &&
                !VELK_FAILED();
        if (going)
        {
            StepRan("PostRX_AntennaWayMappingsConfiguration");
            going = PostRX_AntennaWayMappingsConfiguration(config) && !VELK_FAILED();
        }
    }
    // A model's own settings come last, into a created IDB only.
    if (going && !existingIdb)
    {
        PostCreateModelSettings();
        going = !VELK_FAILED();
    }
    finish();
}

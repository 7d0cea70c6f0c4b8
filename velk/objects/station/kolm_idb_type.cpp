// What the configuration database says of the IDB in memory: whether it builds the same configuration
// in standard mode (a standard IDB, then compared element by element with what the database built),
// only in expert mode, or not at all; and the transmission check that goes with it.
#include "station_objects.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"

#include "general/basic_config_info.h"
#include "outside/configure/configure.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kRev176 = 176; // MCTR capabilities, mixed mode
// A radio's first data port, as the radio chains name its in-port.
constexpr BYTE kDataPort1 = 206;

const char kStandard[] = "Standard IDB";
const char kExpert[] = "Expert IDB";
const char kNotSupported[] = "Not supported (by Velk) IDB";

// The check's builds run to their end: nothing is shown and nothing can cancel them.
int GoOn(int, const CString&)
{
    return 0;
}

// "check.cfg" in the data-files folder.
CString CheckFilePath()
{
    CString folder = GetVelkDataFilesPath();
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/')
        folder += "/";
    return folder + "check.cfg";
}

// Whether the radio chain of sector `sector` holds a radio on its first data port.
bool ChainHasFirstDataPort(const ConnectedUnits& chains, int sector)
{
    if (sector < 0 || sector >= int(std::size(chains.slots)))
        return false;
    const ConnectedUnitsSlot& slot = chains.slots[sector];
    const int entries = std::min<int>(slot.noOfEntries, int(std::size(slot.entries)));
    for (int i = 0; i < entries; ++i)
        if (slot.entries[i].inPort == kDataPort1)
            return true;
    return false;
}

} // namespace

ServiceResult CKolm_Obj::GetCheckIDBInfo(CString& type, CString& advice, CString& differences,
                                         bool againstDatabase)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetCheckIDBInfo()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srUndefined);
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (idb == nullptr)
        VELK_RETURN(srUndefined);
    ServiceResult result = srOK;
    // The type this check finds, whatever the caller's text held before it.
    CString found;
    if (againstDatabase)
    {
        const CString checkFile = CheckFilePath();
        const int before = type.GetLength();
        CheckIDBType(type, idb, checkFile);
        // A record read only in part says nothing of the IDB: not checked, the error kept for the caller.
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        found = type.Mid(before);
        result =
            found == kStandard ? CheckIDBVersion(advice, differences, idb, checkFile) : srIDB_NotConforming;
    }
    if (found != kNotSupported &&
        CheckTransmissionType(advice, differences, idb, againstDatabase) == srIDB_NotConforming)
        result = srIDB_NotConforming;
    VELK_RETURN(result);
}

void CKolm_Obj::CheckIDBType(CString& type, CIDB_Obj* idb, const CString& checkFile)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CheckIDBType()");
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    // The record with its antenna-system step: skipping it leaves every radio sector without a basic
    // configuration, and the database builds an open basic configuration only where a configuration
    // leaves the antenna system empty, so no IDB with radios would ever be known.
    ConfigParams params;
    idb->GetCurrentConfig(params, false, false);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    idb->CreateTmpInfoFile(params, 0);
    // An error raised on the way leaves the type unsaid, for the caller to act on.
    const char* found = kStandard;
    const ServiceResult standard = idb->BuildConfig(GoOn, params, checkFile, 0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (standard != srOK)
    {
        const ServiceResult expert = idb->BuildConfig(GoOn, params, checkFile, 1);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        found = expert == srOK ? kExpert : kNotSupported;
    }
    else if (isExpertModeforMixedmode() == 1)
    {
        found = kExpert;
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    type += found;
    VELK_RETURN();
}

int CKolm_Obj::isExpertModeforMixedmode()
{
    VELK_TRACE_FUNCTION("CKolm_Obj::isExpertModeforMixedmode()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(-1);
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (idb == nullptr)
        VELK_RETURN(-1);
    BYTE mainType = 255;
    m_pApp->GetRU_Type(ftDX, 0, mainType, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    if (idb->GetStructRev() < kRev176 || mainType != rutDUG_Zuna)
        VELK_RETURN(-1);
    ConfigParams params;
    idb->GetCurrentConfig(params, false, false);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    Kolm_MCTR_Capabilities capabilities;
    if (m_pApp->GetKolm_MCTR_Capabilities(capabilities) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    const CBasicConfig_Info info;
    const int sectors = std::clamp(params.noOfAntennaSectors, 0, int(std::size(params.antennaSector)));
    int first = 0; // the sector's first MCTR
    for (int s = 0; s < sectors; ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        if (first < int(std::size(capabilities.capability)) && capabilities.capability[first] == 1 &&
            info.GetRBBCascIntern(BasicConfigType(system.basicConfig)) == casYes)
        {
            ConnectedUnits chains;
            if (idb->GetRadioChains(chains) != srOK || !facade::NoErrorPending())
                VELK_FAILURE_RETURN(-1);
            if (ChainHasFirstDataPort(chains, s))
                VELK_RETURN(1);
        }
        first += std::max(system.maxNoOfRE, 0);
    }
    VELK_RETURN(0);
}

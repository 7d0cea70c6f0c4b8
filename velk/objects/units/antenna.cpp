/*
 * Finds where an antenna stands in the radio configuration and uses that place as the key to its
 * supervision values. The antenna system comes from the facade, SectorOfSystem turns it into a
 * sector by counting configuration slots, and GetAntennaIndexinSector compares the antenna with
 * its neighbours to get a position. The object keeps none of this, so each call reads again. An
 * error raised on the way stays pending while an ordinary-looking number is returned, which is why
 * the supervision methods test for one before they use sector and position.
 */
#include "antenna.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include "general/basic_config_info.h"

namespace
{

// These four ways have the letters A to D in GetInfo's table; a way added here needs a letter
// there too.
bool IsRX_Way(int way)
{
    return way == 2 || way == 3 || way == 6 || way == 7;
}

// Null when there is no object manager or it gives no IDB object, so callers check the result
// before use.
CIDB_Obj* Idb()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetIDB_Obj() : nullptr;
}

} // namespace

int CAntennaObj::GetAntennaSystemType()
{
    VELK_TRACE_FUNCTION("CAntennaObj::GetAntennaSystemType()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    int system = 0;
    if (m_pApp->GetAntennaSystem(GetIndex(), system) != srOK)
    {
        DisplayUserInfo("Couldn't get the antenna system that the antenna belongs to !", MB_OK);
        VELK_RETURN(0);
    }
    VELK_RETURN(system);
}

int CAntennaObj::GetSector()
{
    VELK_TRACE_FUNCTION("CAntennaObj::GetSector()");
    const int system = GetAntennaSystemType();
    const int sector = SectorOfSystem(system);
    VELK_RETURN(sector);
}

int CAntennaObj::SectorOfSystem(int system)
{
    VELK_TRACE_FUNCTION("CAntennaObj::SectorOfSystem()");
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(0);
    // Before 15:0 the antenna systems A and B are the sectors 1 and 2.
    if (idb->GetStructRev() < oms_kolm_struct_rev_15_0)
        VELK_RETURN(system == 1 || system == 2 ? system : 0);
    // The antenna systems count the used basic-configuration slots, sector by sector.
    const int wanted = system <= 11 ? system : 0;
    // Starts at -1 so that the first used slot becomes system 0. With two used slots in sector 0
    // and one in sector 1, system 2 is met at the third used slot and the result is sector 1.
    int counter = -1;
    for (int sector = 0; sector < MAX_NO_OF_ANTENNA_SECTORS; ++sector)
    {
        CStringArray names;
        idb->GetCurrentBasicConfig(sector, names);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(0);
        for (INT_PTR slot = 0; slot < names.GetSize() && slot < MAX_NO_OF_ANTENNA_SYSTEMS; ++slot)
        {
            // A slot whose text converts to 0 is unused and takes no number.
            if (g_basicConfigTypeConvTableObj.TextToID(names[slot]) != 0)
                ++counter;
            if (counter == wanted)
                VELK_RETURN(sector);
        }
    }
    VELK_RETURN(0);
}

// Walks the antenna objects up to and including this one and raises the position when the antenna
// system changes within the sector. Antennas of one system share a position: systems 3, 3, 4 give
// 0, 0, 1. Since runs are counted, the antennas of a system must follow one another among those of
// the sector.
int CAntennaObj::GetAntennaIndexinSector()
{
    VELK_TRACE_FUNCTION("CAntennaObj::GetAntennaIndexinSector()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(-1);
    const int sector = GetSector();
    int position = -1;
    int previousSystem = -1;
    for (int n = 0; n < 24; ++n)
    {
        CAntennaObj* const antenna = manager->GetAntennaObj(n);
        // The first missing object ends the walk, so antennas behind a gap in the numbering are
        // not counted.
        if (antenna == nullptr)
            break;
        if (antenna->GetSector() == sector)
        {
            const int system = antenna->GetAntennaSystemType();
            // The test for -1 lets the first antenna of the sector open position 0 whatever its
            // system number is.
            if (position == -1 || system != previousSystem)
                ++position;
            // Updated only inside the sector, so an antenna of another sector in between does not
            // start a new position.
            previousSystem = system;
        }
        // Tested after the counting, so that this antenna's own system is included.
        if (antenna->GetIndex() == GetIndex())
            break;
    }
    VELK_RETURN(position);
}

void CAntennaObj::GetLogicalID(CString& id)
{
    VELK_TRACE_FUNCTION("CAntennaObj::GetLogicalID()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    if (m_pApp->GetLogicalId(ftANTENNA, GetIndex(), id, CString()) != srOK)
    {
        // Drops anything the failed call may have left, so the caller gets an empty id.
        id.Empty();
        DisplayUserInfo("Couldn't get logical ID for the antenna !", MB_OK);
    }
    VELK_RETURN();
}

Kolm_AntennaSupervisionEntry* CAntennaObj::GetAntennaSupervisionInfo(Kolm_AntennaSupervisionEntry* record)
{
    VELK_TRACE_FUNCTION("CAntennaObj::GetAntennaSupervisionInfo()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(record != NULL))
        VELK_ERROR_RETURN(nullptr);
    const int sector = GetSector();
    const int index = GetAntennaIndexinSector();
    // Without this test, the fallback numbers of a failed lookup could address the record of
    // another sector.
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN(nullptr);
    const ServiceResult sr = m_pApp->GetAntennaSupervisionInfo(BYTE(sector), BYTE(index), record);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(nullptr);
    VELK_RETURN(sr == srOK ? record : nullptr);
}

ServiceResult CAntennaObj::SetAntennaSupervisionInfo(unsigned int class1, unsigned int class2,
                                                     unsigned int window, unsigned int samples)
{
    VELK_TRACE_FUNCTION("CAntennaObj::SetAntennaSupervisionInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    int system = 0;
    (void)m_pApp->GetAntennaSystem(GetIndex(), system);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    // Filled by position, so the order must match the structure's fields. The values pass
    // unconverted, in the units SupervisionText expects: tenths of a dB and steps of five minutes.
    Kolm_AntennaSupervisionEntry record{class1, class2, window, samples};
    const int sector = GetSector();
    const int index = GetAntennaIndexinSector();
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN(srError);
    const ServiceResult sr = m_pApp->SetAntennaSupervisionInfo(BYTE(sector), BYTE(index), &record);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

// A failed read also answers true, so the caller has to look at the pending error before relying
// on it.
bool CAntennaObj::IsTX_OnlyAntenna()
{
    VELK_TRACE_FUNCTION("CAntennaObj::IsTX_OnlyAntenna()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(true);
    CArray<FuncId, const FuncId&> units;
    CArray<DepWayID, const DepWayID&> ways;
    m_pApp->GetDependencyWaysForRU(ftANTENNA, BYTE(GetIndex()), units, ways);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(true);
    for (INT_PTR i = 0; i < ways.GetSize(); ++i)
        if (IsRX_Way(ways[i]))
            VELK_RETURN(false);
    VELK_RETURN(true);
}

bool CAntennaObj::AnySystemWithRX_Diversity()
{
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(idb != NULL))
        return false;
    // The same test the configuration objects make before they switch antenna supervision on.
    ConfigParams config;
    idb->GetCurrentConfig(config, false, false);
    if (velk::ErrorPending())
        return false;
    for (const AntennaSectorParams& sector : config.antennaSector)
        for (const AntennaSystemParams& system : sector.antennaSystem)
            if (system.rxDiversity == 1 || system.rxDiversity == 2)
                return true;
    return false;
}

CString CAntennaObj::SupervisionText(const Kolm_AntennaSupervisionEntry& record)
{
    const auto level = [](unsigned int tenths)
    {
        CString text;
        // 255 marks a switched-off alarm and must be caught before scaling, or it would show as
        // 25.5 dB; 35 shows as 3.5 (dB).
        if (tenths == 255)
            text = "Off";
        else
            text.Format("%.1f (dB)", tenths / 10.0);
        return text;
    };
    CString text = "\r\nAntenna Supervision parameters\r\n";
    text += "Class 1 Alarm: " + level(record.pathImbalanceClass1);
    text += "\r\nClass 2 Alarm: " + level(record.pathImbalanceClass2);
    CString line;
    // The window is held in steps of five minutes: 12 shows as 60 minutes.
    line.Format("\r\nSupervision Window Time: %u minutes", record.supervisionWindowSize * 5);
    text += line;
    line.Format("\r\nMinimum Number of Samples: %u\r\n", record.minimumNumberOfMeasurements);
    return text + line;
}

void CAntennaObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CAntennaObj::GetInfo()");
    CRU_PassiveObj::GetInfo(info);
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    CArray<FuncId, const FuncId&> units;
    CArray<DepWayID, const DepWayID&> ways;
    m_pApp->GetDependencyWaysForRU(ftANTENNA, BYTE(GetIndex()), units, ways);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (INT_PTR i = 0; i < ways.GetSize(); ++i)
    {
        // A copy for ReMapDepWay to work on; the RX test and the letter below both use the
        // remapped way.
        DepWayID way = ways[i];
        if (units.GetSize() > 0)
            idb->ReMapDepWay(units[0], way);
        if (velk::ErrorPending())
            VELK_FAILURE_RETURN();
        // Indexed by way number; IsRX_Way keeps the index within the eight entries and off the
        // blank ones.
        static const char* const kLetters[] = {"", "", "A", "B", "", "", "C", "D"};
        if (IsRX_Way(way))
        {
            info += CString("\r\nRX way: RX") + kLetters[way] + "\r\n";
            break;
        }
    }
    // The revision is tested first, so an older structure is spared the configuration read. An
    // error from that read leaves by this same return, still pending.
    if (idb->GetStructRev() < oms_kolm_struct_rev_24_0 || !AnySystemWithRX_Diversity())
        VELK_FAILURE_RETURN();
    Kolm_AntennaSupervisionEntry record{};
    if (GetAntennaSupervisionInfo(&record) == nullptr)
        VELK_FAILURE_RETURN();
    info += SupervisionText(record);
    VELK_RETURN();
}

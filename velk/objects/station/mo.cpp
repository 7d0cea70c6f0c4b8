/*
 * Provides what managed objects share: a group text, two initial status parameters, a progress
 * display and the name of the unit they execute on. TRX_ExecutingOn chooses between radio units
 * and TRUs and passes the choice to GetExecutingOn, which looks up the containing unit or falls
 * back to the DX name. The progress functions are static, so one SetInfoProgress call serves all
 * objects and must come before a CollectingInfo is created for the display to open.
 */
#include "mo.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/radio_objects.h"

namespace
{

// The record's places: the counts of MCTRs and TRXs, and the MCTR of each of the twelve TRXs.
constexpr int kMCTR_Count = 0;
constexpr int kTRX_Count = 25;
// Indexed by TRX number: TRX 5 is read from place 43, and the twelve entries end at place 49.
constexpr int kMCTR_OfTRX = 38;
constexpr int kEntries = 12;

} // namespace

CMO_Obj::InfoProgressOpenFunc CMO_Obj::m_pInfoProgressOpen = nullptr;
CMO_Obj::InfoProgressCloseFunc CMO_Obj::m_pInfoProgressClose = nullptr;

void CMO_Obj::SetInfoProgress(InfoProgressOpenFunc open, InfoProgressCloseFunc close)
{
    m_pInfoProgressOpen = open;
    m_pInfoProgressClose = close;
}

CMO_Obj::CollectingInfo::CollectingInfo()
{
    if (m_pInfoProgressOpen != nullptr)
        m_made = m_pInfoProgressOpen("MO", "Collecting information...");
}

// Closes only what the constructor opened successfully, so open and close stay paired. Tying them
// to the object's lifetime also covers early returns.
CMO_Obj::CollectingInfo::~CollectingInfo()
{
    if (m_made && m_pInfoProgressClose != nullptr)
        m_pInfoProgressClose();
}

CMO_Obj::CMO_Obj(const CString& typeText, int index, const CString& group, int monObjectKind,
                 Velk_ObjectType velkObjectType)
    : TOperTable(typeText, index, monObjectKind, velkObjectType)
{
    AddStatusParam("Executing on", "", "Executing on", 0, ftDX, 0);
    AddStatusParam("MO State", "", "MO State", 1, ftDX, 0);
    m_objectGroup = group;
}

CMO_Obj::~CMO_Obj() = default;

void CMO_Obj::GetInfo(CString& /*info*/) {}

CString CMO_Obj::GetObjectGroup()
{
    return m_objectGroup;
}

void CMO_Obj::Update() {}

// Gives an empty text when there is no manager or no configuration object.
CString CMO_Obj::DX_Name()
{
    CObjectManager* const manager = CObjectManager::Get();
    CConfigObj* const config = manager != nullptr ? manager->GetConfigObj() : nullptr;
    return config != nullptr ? config->GetDX_Name(-1) : CString();
}

// A single radio unit is enough to choose the MCTR route; without one, or without a manager, the
// TRU route is taken.
CString CMO_Obj::TRX_ExecutingOn()
{
    CObjectManager* const manager = CObjectManager::Get();
    const bool radioUnits = manager != nullptr && manager->GetNoOfRU(ftRUS) >= 1;
    return GetExecutingOn(radioUnits ? ftRUS : ftTRX);
}

// Resolves a TRX through its TRU, and ftRUS or ftREG through the MCTR record; other types get the
// DX name. An empty text means that no containing unit was found.
CString CMO_Obj::GetExecutingOn(FuncType funcType)
{
    VELK_TRACE_FUNCTION("CMO_Obj::GetExecutingOn()");
    CString text;
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(text);
    if (funcType == ftTRX)
    {
        CTRU_Obj* const tru = manager->GetContainingTRU_Obj(FuncId{ftTRX, static_cast<BYTE>(m_index)});
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(text);
        if (tru != nullptr)
        {
            const int cabinet = tru->GetCabinetNo();
            const CabinetType type = manager->GetIDB_Obj()->GetCurrentCabinetType(cabinet);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(text);
            // The number shown is the unit's index, not the TRX's: TRX 5 inside unit 2 is shown
            // with a 2. GetString is needed because Format takes variable arguments and %s expects
            // a plain character pointer.
            text.Format("%s %d", CConfigObj::GetTRX_Name(type).GetString(), tru->GetIndex());
        }
        VELK_RETURN(text);
    }
    if (funcType == ftRUS || funcType == ftREG)
    {
        CKolm_Obj* const station = manager->GetKolm_Obj();
        if (!VELK_CHECK(station != NULL))
            VELK_ERROR_RETURN(text);
        bool found = false;
        // The counter only limits the number of loads and selects no radio: with three radio units
        // the record is loaded at most three times. With none, the loop is skipped and the text
        // stays empty.
        for (int attempt = 0; attempt < manager->GetNoOfRU(ftRUS) && !found; ++attempt)
        {
            // Zeroed first, so a load that leaves the record untouched reads as undefined below.
            Kolm_MCTR_Configuration configuration{};
            station->LoadKolm_MCTR_Configuration(configuration, false, "O16");
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(text);
            if (configuration.value[kMCTR_Count] == 0 && configuration.value[kTRX_Count] == 0)
            {
                // Remains the answer unless a later attempt finds the unit.
                text = kUndefinedMCTR;
                continue;
            }
            // The record maps twelve TRXs to MCTRs 0 to 11 (255: none).
            if (m_index < 0 || m_index >= kEntries)
                continue;
            const DWORD mctr = configuration.value[kMCTR_OfTRX + m_index];
            // Rejects 255 along with any other number above 11 before it is narrowed to a BYTE for
            // the lookup.
            if (mctr >= DWORD(kEntries))
                continue;
            CTRU_Obj* const unit = manager->GetContainingTRU_Obj(FuncId{ftMCTR, static_cast<BYTE>(mctr)});
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(text);
            if (unit != nullptr)
            {
                unit->GetName(text);
                found = true;
            }
        }
        VELK_RETURN(text);
    }
    text = DX_Name();
    VELK_RETURN(text);
}

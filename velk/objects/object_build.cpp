// Building the objects of an IDB: CreateObjects and its steps, the radio units with their slot lists,
// the managed objects and their rebuild after a TRX allocation change, the configuration object and
// the objects that depend on the station's node role; and freeing all of it again.
#include "object_manager.h"
#include "general/one_of.h"

#include "velk/facade/app.h"
#include "velk/facade/read_hold.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/config/kolm_doka_config_obj.h"
#include "velk/objects/config/kolm_gilu_config_obj.h"
#include "idb/idb_obj.h"
#include "object_call.h"
#include "station/managed_objects.h"
#include "station/site_objects.h"
#include "station/station_objects.h"
#include "unit_class_table.h"
#include "units/radio_objects.h"
#include "units/unit_classes.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace
{

constexpr FuncType Ft(int funcType)
{
    return static_cast<FuncType>(funcType);
}

// Only the instance number is compared, so the list must hold functions of a single FuncType;
// callers pass one list read for one type. An empty list answers false.
bool HoldsInstance(const CArray<FuncId, FuncId>& functions, int instance)
{
    for (INT_PTR i = 0; i < functions.GetSize(); ++i)
        if (functions[i].instance == instance)
            return true;
    return false;
}

// The expected functions, then the prepared ones.
CArray<FuncId, FuncId> Joined(const CArray<FuncId, FuncId>& expected, const CArray<FuncId, FuncId>& prepared)
{
    // The order matters to callers: an index below expected.GetSize() in the joined list marks an
    // expected function, and a higher one marks a prepared function. With 2 expected and 1
    // prepared, indices 0 and 1 are expected and index 2 is prepared.
    CArray<FuncId, FuncId> all;
    all.Copy(expected);
    all.Append(prepared);
    return all;
}

// A new array of `size` null entries.
template <class T> CArray<T*>* NullArray(INT_PTR size)
{
    // The caller owns the array. Entries that no object is later placed in stay null, so loops
    // over arrays indexed by instance or slot must test each entry.
    auto* const array = new CArray<T*>();
    array->SetSize(size);
    for (INT_PTR i = 0; i < size; ++i)
        array->SetAt(i, nullptr);
    return array;
}

// The list owns its entries, and the array would not delete them itself. Callers run this on their
// failure paths as well as after the units have taken over the functions.
void FreeSlotList(SlotList& slots)
{
    for (INT_PTR i = 0; i < slots.GetSize(); ++i)
        delete slots[i];
    slots.RemoveAll();
}

// The entry's functions (1, instance) in rising instance order, of equal ones the first.
void GiveSlotFunctions(CRU_Obj& unit, const SlotEntry& entry)
{
    // Sorting makes the unit's first TRX function the one with the lowest instance: instances 3,
    // 1, 2 are given as 1, 2, 3. AddWayUnits and the ECU search in CreateTRU_Objects take
    // functions[0] to stand for the whole unit.
    std::vector<BYTE> instances(entry.instances.GetData(),
                                entry.instances.GetData() + entry.instances.GetSize());
    std::stable_sort(instances.begin(), instances.end());
    for (const BYTE instance : instances)
        unit.AddFuncId(ftTRX, instance);
}

// Puts an object at its index of an array the step sized; the check ends the step when it lies
// beyond (the object goes with it).
template <class T> bool PlaceAtIndex(CArray<T*>& array, T* object)
{
    // Ownership passes to this function in both outcomes. After a false answer the object is
    // already deleted, so the caller must free only the array and what it holds.
    if (!VELK_CHECK(object->GetIndex() < array.GetSize()))
    {
        delete object;
        return false;
    }
    // An object already at this index is replaced and freed, so of two objects with one index the
    // later one stays.
    delete array.GetAt(object->GetIndex());
    array.SetAt(object->GetIndex(), object);
    return true;
}

// Takes the object of index `index` out of a compact managed-object list, leaving a null entry.
template <class T> T* TakeByIndex(CArray<T*>* list, int index)
{
    // The search goes by GetIndex() and not by position, because UpdateMO_Objects packs the lists:
    // TRX 3 may sit at position 1. A null list or an unknown index answers null.
    for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i)
        if (T* const object = list->GetAt(i); object != nullptr && object->GetIndex() == index)
        {
            // The null entry marks the object as taken. UpdateMO_Objects later retires whatever
            // the old lists still hold, and would otherwise free an object it has just moved to a
            // new list.
            list->SetAt(i, nullptr);
            return object;
        }
    return nullptr;
}

// The relation's count says how many of its twelve entries are filled; the ones beyond it name no
// MCTR of the IDB.
bool RelationCountInRange(const Kolm_MCTR_ReMCPARelation& relation)
{
    // Both ends count: 0 means there is nothing to walk, and a count above 12 would lead the loops
    // past the end of the entry table. Callers test this before they read an entry.
    return relation.number >= 1 && relation.number <= 12;
}

// The first and last key of the logical units, both included; CreateLogicalRU_Objects registers
// one list for each key between them.
constexpr int kLogicalFirst = 10000;
constexpr int kLogicalLast = 10019;
// The FuncTypes of the units and the logical units; the lists of any above are freed after theirs.
constexpr int kUnitKeys = 10020;

} // namespace

// ---- CreateObjects ----

bool CObjectManager::ReadFuncs(FuncType funcType, CArray<FuncId, FuncId>& expected,
                               CArray<FuncId, FuncId>& prepared)
{
    // Selector 3 fills the expected functions and selector 2 the prepared ones. False means that
    // the error is still pending, so a caller only has to free its own objects and return. An
    // error pending from an earlier call also makes this answer false after the first read.
    VELK_TRACE_FUNCTION("CObjectManager::ReadFuncs()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    m_pApp->GetFuncs(funcType, 3, expected, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    m_pApp->GetFuncs(funcType, 2, prepared, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// The tests run from the explicit cabinet lists to the family predicates, and the first match
// wins. CreateObjects asks here only when the station itself gives no RU type for the 8:0 element;
// rutUnknown means the cabinet doesn't settle it either.
int CObjectManager::DerivedRU_Type(int cabinetType)
{
    if (IsIn(kDerivedDxuCabinets, cabinetType))
        return rutDXU;
    if (IsIn(kSharedSectorCabinets, cabinetType))
        return rutSectorDXU;
    if (IsDUGwithCPRI_Kolm(CabinetType(cabinetType)))
        return rutDUG_ZunaCPRI;
    if (IsDUGwithRUG(CabinetType(cabinetType)))
        return rutDUG_Zemo;
    return rutUnknown;
}

// Builds the object model in numbered steps that lean on one another: the RU type picks the kind
// of radio units, the radio units must exist before their frequencies are set, and the node role
// step rebuilds the monitor table from what is there. After each step a pending error ends the
// build and leaves the objects made so far in place; DeleteObjects frees them.
void CObjectManager::CreateObjects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateObjects()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pIDB_Obj != NULL))
        VELK_ERROR_RETURN();
    // The build only reads the IDB: the cabinet types, the dependency ways and the revision that
    // the units ask again are answered from their first reading.
    const CReadHold reads;

    // 1. The main unit's RU type; the map of the lists (a FuncType without a list answers null).
    BYTE ruType = 0;
    m_pApp->GetRU_Type(ftDX, 0, ruType, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // DeleteObjects sets this pointer to null after clearing the map, so a build after it has to
    // connect the map again before any list is registered.
    if (m_pFuncTypeMap == nullptr)
        m_pFuncTypeMap = &m_funcTypeMap;

    // 2. Transmission; the main cabinet's type.
    delete m_pPCM_Obj;
    // Made before the managed objects because step 12 asks it whether the station has four PCM
    // lines.
    m_pPCM_Obj = new CPCM_Obj();
    const int cabinetType = m_pIDB_Obj->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();

    // 3. ESB.
    if (!IsIn(kNoEsbCabinets, cabinetType))
    {
        delete m_pESB_Obj;
        m_pESB_Obj = new CESB_Obj();
    }

    // 4. and 5. The main unit, expected when the IDB expects a main unit.
    CArray<FuncId, FuncId> mainFunctions;
    m_pApp->GetFuncs(ftDX, 3, mainFunctions, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // The main unit is created in either case; an empty answer only marks it as not expected. The
    // same flag is given later to the SOCF, AOTF, AOIS, AOCON and AODP objects.
    const bool mainExpected = mainFunctions.GetSize() > 0;
    // This uses the RU type as read, before step 6 can replace it. A type that is only derived
    // from the cabinet therefore never yields a CDUG_Obj.
    CDXU_Obj* const mainUnit = ruType == rutDUG_Zuna ? new CDUG_Obj() : new CDXU_Obj();
    mainUnit->SetExpected(mainExpected);
    mainUnit->AddFuncId(ftDX, 0);
    auto* const mainArray = new ObjectArray();
    mainArray->Add(mainUnit);
    RegisterFuncType(ftDX, cabinetType == ctHodu ? -1 : 0, mainArray);

    // 6. The RU type of the 8:0 element, derived from the cabinet when unknown.
    if (ruType != rutDUG_Zuna)
    {
        m_pApp->GetRU_Type8_0(ftDX, 0, ruType);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (ruType == rutUnknown)
            ruType = static_cast<BYTE>(DerivedRU_Type(cabinetType));
    }

    // 7. The ECUs: objects of their own, or functions of the main unit.
    if (!IsIn(kNoEcuCabinets, cabinetType))
    {
        // Without an ECU there is no type to read: the ECUs are taken as units of their own (none).
        BYTE ecuType = 0;
        const bool ecuExists = m_pIDB_Obj->ExistsFuncId(FuncId{ftECU, 0});
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (ecuExists)
            m_pApp->GetRU_Type8_0(ftECU, 0, ecuType);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // A type of 255 from the 8:0 reading is not used as it is; the plain RU type is read in
        // its place.
        if (ecuExists && ecuType == 255)
        {
            m_pApp->GetRU_Type(ftECU, 0, ecuType, "");
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
        }
        // Type 0, which is also the value when there is no ECU, and type 3 give the ECUs a list of
        // their own. With another type, say 5, no ftECU list is made in this step and the main
        // unit carries the functions.
        if (ecuType == 0 || ecuType == 3)
            CreateBoundFuncType(*this, ftECU);
        else
        {
            std::vector<FuncId> carried = {{ftECU, 0}, {ftSubUnit78, 0}};
            // CreateActiveRU_Objects makes no ftTMA_CM units in cabinets for which IsDUGwithRUG
            // holds, and DerivedRU_Type gives rutDUG_Zemo by that same test. The main unit
            // therefore takes the two instances here, as far as the IDB has them.
            if (ruType == rutDUG_Zemo)
                carried.insert(carried.end(), {{ftTMA_CM, 0}, {ftTMA_CM, 1}});
            for (const FuncId& function : carried)
            {
                const bool exists = m_pIDB_Obj->ExistsFuncId(function);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                if (exists)
                    mainUnit->AddFuncId(function.funcType, function.instance);
            }
        }
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();

    // 8. A main unit with integrated radios carries the TRX and 152 functions.
    const bool radiosOnMainUnit = OneOf(ruType, {rutDUG_Zuna, rutDUG_ZunaCPRI, rutDUG_ZunaAlt});
    // The same flag also selects the radio units in step 9: with integrated radios the station
    // gets RUS and REG objects, otherwise TRU objects.
    if (radiosOnMainUnit)
        for (const FuncType funcType : {ftTRX, ftREC})
        {
            CArray<FuncId, FuncId> expected;
            CArray<FuncId, FuncId> prepared;
            if (!ReadFuncs(funcType, expected, prepared))
                VELK_FAILURE_RETURN();
            const CArray<FuncId, FuncId> all = Joined(expected, prepared);
            for (INT_PTR i = 0; i < all.GetSize(); ++i)
                mainUnit->AddFuncId(all[i].funcType, all[i].instance);
        }

    // 9. The radio units.
    if (cabinetType == ctUnknown)
        CreateTRU_ObjectsForUnknownCabinets();
    else if (radiosOnMainUnit)
    {
        CreateRUS_Objects();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        CreateREG_Objects();
    }
    else
        CreateTRU_Objects();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();

    // 10. Active units, ECMs, passive units.
    CreateActiveRU_Objects(cabinetType);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // ECMs belong to cabinets of the newer series, except for the four types listed. For other
    // cabinets no ftECM list is registered by this step.
    if (GetKolm_Family(CabinetType(cabinetType)) == kfNewerSeries &&
        !OneOf(cabinetType, {ctLafe, ctKixaRUS, ctKixaRUG, ctKusi}))
    {
        CreateECM_Objects();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    CreatePassiveRU_Objects();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Runs from the end because RemoveAt moves the later entries down. Only the entry in the
    // passive list goes; no cabinet object is deleted, and CreateMicroObjects still asks for the
    // ftCABINET array afterwards.
    if (cabinetType == ctHodu)
        for (INT_PTR i = m_passiveList.GetSize() - 1; i >= 0; --i)
            if (m_passiveList[i] == ftCABINET)
                m_passiveList.RemoveAt(i);

    // 11. Cables.
    CreatePassiveRU_Cable_Objects();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();

    // 12. The managed objects of a connected station.
    // Built again without DeleteObjects in between: the last build's managed objects give way, as
    // the transmission object does in step 2.
    RetireManagedObjects();
    if (GetVelk_State() == oms_kolm_velk_state_connected)
    {
        m_pSOCF_Obj = new CSOCF_Obj();
        m_pAOTF_Obj = new CAOTF_Obj();
        m_pAOIS_Obj = new CAOIS_Obj();
        m_pAOCON_Obj = new CAOCON_Obj();
        for (CBaseObject* const object :
             std::initializer_list<CBaseObject*>{m_pSOCF_Obj, m_pAOTF_Obj, m_pAOIS_Obj, m_pAOCON_Obj})
            object->SetExpected(mainExpected);
        const bool fourLines = m_pPCM_Obj->IsKolm_4_PCM_Capable();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        m_pAODP_Objs = new CArray<CAODP_Obj*>();
        for (int line = 0; line < (fourLines ? 4 : 2); ++line)
        {
            auto* const dp = new CAODP_Obj(static_cast<BYTE>(line));
            dp->SetExpected(mainExpected);
            m_pAODP_Objs->Add(dp);
        }
        CArray<FuncId, FuncId> expected;
        CArray<FuncId, FuncId> prepared;
        if (!ReadFuncs(ftMCTR, expected, prepared))
            VELK_FAILURE_RETURN();
        m_pAOMCTR_Objs = new CArray<CAOMCTR_Obj*>();
        const CArray<FuncId, FuncId> all = Joined(expected, prepared);
        // This list is packed in the order of the IDB functions, expected ones first. The position
        // in it is therefore not the MCTR instance.
        for (INT_PTR i = 0; i < all.GetSize(); ++i)
        {
            auto* const mctr = new CAOMCTR_Obj(all[i].instance);
            mctr->SetExpected(i < expected.GetSize());
            m_pAOMCTR_Objs->Add(mctr);
        }
        // Must run before CreateTS_Objects, which walks the SOTRXC list made here and takes the
        // TRX numbers and the expected state from it.
        CreateMO_Objects();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        CreateTS_Objects();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }

    // 13. (The main unit's function lists are locals.) 14. Micro stations.
    CreateMicroObjects();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();

    // 15. The frequency bands of the radios' CDUs and FUs.
    for (int n = 0; n < GetNoOfRU(ftTRX); ++n)
        if (CTRU_Obj* const tru = GetTRU_Obj(n))
            tru->SetFreqForRUs();
    for (int n = 0; n < GetNoOfRU(ftRUS); ++n)
        if (CRUS_Obj* const rus = GetRUS_Obj(n))
            rus->SetFreqForRUs();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();

    // 16. and 17.
    const bool controller = m_pApp->IsSupportSystemController();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    HandleNodeRoleDependantObjects(controller);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Comes after the radio units have received all their functions, since the number of logical
    // objects is taken from the TRU with the most functions.
    CreateLogicalRU_Objects();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// Walks the class table and calls the creator bound to each row of the active step, leaving out
// the units that this cabinet type lacks or that another object carries. Errors raised by the
// creators are not tested in the loop; CreateObjects tests for them right after the call.
void CObjectManager::CreateActiveRU_Objects(int cabinetType)
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateActiveRU_Objects()");
    const bool ifbCabinet = IsIn(kIfbCabinets, cabinetType);
    const CArray<UnitClassBinding>& rows = UnitClassBindings();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
    {
        const UnitClassBinding& row = rows[i];
        if (row.step != csActiveRU)
            continue;
        const int funcType = row.funcType;
        if (funcType == ftFCU && IsIn(kBfuPuCabinets, cabinetType))
            continue;
        // In these cabinets the TMA_CM functions can sit on the main unit, where step 7 of
        // CreateObjects adds them.
        if (funcType == ftTMA_CM && IsDUGwithRUG(CabinetType(cabinetType)))
            continue;
        // In ctLafe the SCU function is carried by the sub-cabinet built below. A unit from the
        // table as well would represent the same function twice.
        if (funcType == ftSCU && cabinetType == ctLafe)
            continue;
        // The counterpart of the test in CreatePassiveRU_Objects: cabinets in kIfbCabinets get the
        // pseudo unit here and no ftCABINET object there.
        if (funcType == ftPseudoUnit && !ifbCabinet)
            continue;
        if (funcType == ftCABINET_SUB && cabinetType == ctLafe)
        {
            // One sub-cabinet holds the sub-cabinet and the SCU function.
            auto* const sub = new CCabinetSub_Obj(0);
            sub->AddFuncId(ftCABINET_SUB, 0);
            sub->AddFuncId(ftSCU, 0);
            const bool expected = m_pApp->IsExpected(ftCABINET_SUB, 0, "");
            sub->SetExpected(expected);
            auto* const array = new ObjectArray();
            array->Add(sub);
            RegisterFuncType(ftCABINET_SUB, 0, array);
            continue;
        }
        (this->*row.create)(row.funcType, row.kind);
    }
    VELK_RETURN();
}

// The list is packed, with the expected ECMs first. An object's position can differ from its
// instance, so users should go by the object's index. With no ECM at all an empty list is
// registered, not a null one.
void CObjectManager::CreateECM_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateECM_Objects()");
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    if (!ReadFuncs(ftECM, expected, prepared))
        VELK_FAILURE_RETURN();
    auto* const array = new ObjectArray();
    const CArray<FuncId, FuncId> all = Joined(expected, prepared);
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
    {
        auto* const ecm = new CECM_Obj(all[i].instance);
        ecm->AddFuncId(ftECM, all[i].instance);
        ecm->SetExpected(i < expected.GetSize());
        array->Add(ecm);
    }
    RegisterFuncType(ftECM, -1, array);
    VELK_RETURN();
}

void CObjectManager::CreatePassiveRU_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreatePassiveRU_Objects()");
    const int cabinetType = m_pIDB_Obj->GetCurrentCabinetType(kMainCabinet);
    CArray<FuncId, FuncId> expected107;
    CArray<FuncId, FuncId> prepared107;
    if (!ReadFuncs(ftHC, expected107, prepared107))
        VELK_FAILURE_RETURN();
    // Prepared functions count as well as expected ones. CreateConfigObject applies the same test
    // to ctDokaV2 when it chooses the configuration class.
    const bool has107 = expected107.GetSize() + prepared107.GetSize() > 0;
    const CArray<UnitClassBinding>& rows = UnitClassBindings();
    const auto buildStep = [&](UnitCreationStep step)
    {
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        {
            const UnitClassBinding& row = rows[i];
            if (row.step != step)
                continue;
            // In a ctDokaV2 cabinet with ftHC functions no splitter units are made; in the same
            // cabinet without them the row is built as usual.
            if (row.funcType == ftSplitter && cabinetType == ctDokaV2 && has107)
                continue;
            if (row.funcType == ftCABINET && IsIn(kIfbCabinets, cabinetType))
                continue;
            (this->*row.create)(row.funcType, row.kind);
        }
    };
    // The antennas and antenna systems are built between two groups of table rows, so the passive
    // step is split up instead of walked once. An error left by the first groups makes ReadFuncs
    // in AddAntennaObjects fail, and CreateObjects then ends the build.
    buildStep(csAddRU_Passive);
    buildStep(csAddCableset);
    AddAntennaObjects();
    AddAntennaSystemObjects();
    buildStep(csAddALNA);
    buildStep(csPassiveRU);
    VELK_RETURN();
}

void CObjectManager::CreatePassiveRU_Cable_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreatePassiveRU_Cable_Objects()");
    const CArray<UnitClassBinding>& rows = UnitClassBindings();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (rows[i].step == csCables)
            (this->*rows[i].create)(rows[i].funcType, rows[i].kind);
    VELK_RETURN();
}

void CObjectManager::AddAntennaSystemObjects()
{
    VELK_TRACE_FUNCTION("CObjectManager::AddAntennaSystemObjects()");
    // The list of an earlier build is freed first, as this step can run again without
    // DeleteObjects in between.
    DeleteObjectList(m_pAntennaSystemObjs);
    m_pAntennaSystemObjs = new CArray<CAntennaSystemObj*>();
    for (int system = 0; system < 12; ++system)
    {
        // The object is put in the list before the error test. If its creation raised an error,
        // the list already owns it and DeleteObjects frees it together with the others.
        m_pAntennaSystemObjs->Add(CAntennaSystemObj::Create(system));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

void CObjectManager::AddAntennaObjects()
{
    VELK_TRACE_FUNCTION("CObjectManager::AddAntennaObjects()");
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    if (!ReadFuncs(ftRUS, expected, prepared))
        VELK_FAILURE_RETURN();
    // On a station with RUS units the signal ways start at the MCTRs, otherwise at the TRXs. A
    // prepared RUS is enough to choose the MCTRs.
    const FuncType radio = expected.GetSize() + prepared.GetSize() > 0 ? ftMCTR : ftTRX;
    expected.RemoveAll();
    prepared.RemoveAll();
    if (!ReadFuncs(radio, expected, prepared))
        VELK_FAILURE_RETURN();
    // The antennas on the TX way of any radio.
    CArray<int> txAntennas;
    const CArray<FuncId, FuncId> radios = Joined(expected, prepared);
    for (INT_PTR i = 0; i < radios.GetSize(); ++i)
    {
        CArray<FuncId, FuncId> way;
        // Way 1 is the TX way; AddWayUnits uses 1 and 2 for TX and RXA, and CreateREG_Objects uses
        // 3 for RXB.
        m_pApp->GetDependencyWay(radio, radios[i].instance, 1, way);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (INT_PTR w = 0; w < way.GetSize(); ++w)
            if (way[w].funcType == ftANTENNA)
                txAntennas.Add(way[w].instance);
    }
    expected.RemoveAll();
    prepared.RemoveAll();
    if (!ReadFuncs(ftANTENNA, expected, prepared))
        VELK_FAILURE_RETURN();
    // Stays null when the IDB has no antenna, and is then registered as a null list so that
    // ftANTENNA is still known to the manager.
    ObjectArray* array = nullptr;
    if (expected.GetSize() + prepared.GetSize() > 0)
    {
        // Indexed by antenna instance: with antennas 0, 1 and 5 the array has 6 entries and 2 to 4
        // stay null.
        array = NullArray<CRU_Obj>(std::max(GetMaxInstNo(expected), GetMaxInstNo(prepared)) + 1);
        const CArray<FuncId, FuncId> all = Joined(expected, prepared);
        for (INT_PTR i = 0; i < all.GetSize(); ++i)
        {
            const BYTE a = all[i].instance;
            // An antenna on the TX way of at least one radio becomes a CTX_AntennaObj, the others
            // a plain CAntennaObj. This is why the ways are read before any antenna is created.
            bool onTx = false;
            for (INT_PTR t = 0; t < txAntennas.GetSize() && !onTx; ++t)
                onTx = txAntennas[t] == a;
            CAntennaObj* const antenna = onTx ? new CTX_AntennaObj(a) : new CAntennaObj(a);
            antenna->SetExpected(i < expected.GetSize());
            antenna->AddFuncId(ftANTENNA, a);
            // If an instance is listed both as expected and as prepared, the second object
            // replaces the first, which has to be freed here.
            delete array->GetAt(a);
            array->SetAt(a, antenna);
        }
    }
    RegisterFuncType(ftANTENNA, 1, array);
    VELK_RETURN();
}

// ---- Radio units ----

int CObjectManager::SlotIndex(int cabinetType, int slot, int instance, int cabinet, int previous)
{
    const int e = instance;
    const int c = cabinet;
    const auto inPairs = [&](int first, int second, int third)
    {
        // Instances e, e + 1 of the three bases share a slot.
        if (e == first || e == first + 1)
            return 0;
        if (e == second || e == second + 1)
            return 1;
        if (e == third || e == third + 1)
            return 2;
        return previous;
    };
    // Slots 0, 14, 28, 42, 56 and 70 give 0 to 5. Any other slot falls back to the instance, so
    // slot 42 gives 3 while slot 43 with instance 2 gives 2.
    const auto bySlotByte = [&]
    {
        for (int k = 0; k < 6; ++k)
            if (slot == 14 * k)
                return k;
        return e;
    };
    switch (cabinetType)
    {
    case 1:
        // Two units to a cabinet: slot 42 in cabinet 1 gives 1 + 2 = 3.
        return (slot == 28 ? 0 : slot == 42 ? 1 : previous) + 2 * c;
    case 12:
        // Four instances share a unit, without a cabinet offset: instances 0 to 3 give 0, 4 to 7
        // give 1 and 8 to 11 give 2.
        return e >= 0 && e <= 3 ? 0 : e >= 4 && e <= 7 ? 1 : e >= 8 && e <= 11 ? 2 : previous;
    case 13:
    case 14:
        return (slot == 43 ? 0 : slot == 57 ? 1 : slot == 71 ? 2 : previous) + 6 * c;
    case 15:
    case 16:
        // The bases are four apart but a unit takes only two instances, so 4 and 5 give 1 while 6
        // and 7 match nothing and take the previous index.
        return inPairs(0, 4, 8);
    case 17:
        return 6 * c;
    case 34:
    case 35:
    case 47:
        // Here the pairs follow each other directly: instance 3 in cabinet 1 gives 1 + 6 = 7.
        return inPairs(0, 2, 4) + 6 * c;
    case 5:
    case 6:
    case 7:
    case 41:
        // These types get no cabinet offset; the index depends on the slot or the instance alone.
        return bySlotByte();
    default:
        break;
    }
    // Two instances to a unit and six units to a cabinet: instance 5 in cabinet 1 gives 2 + 6 = 8.
    if (cabinetType == ctGilu_1 || IsIn(kSharedSectorCabinets, cabinetType) ||
        GetKolm_Family(CabinetType(cabinetType)) == kfNewerSeries)
        return e / 2 + 6 * c;
    // Slot 42 in cabinet 1 gives 3 + 6 = 9.
    return bySlotByte() + 6 * c;
}

// Groups TRX functions by unit index into the slot list and answers the highest index, from which
// the caller sizes its array. It is called first for the expected and then for the prepared
// functions on the same list, so both can meet in one entry. For an empty list the answer is 0,
// and after a failure the caller must free the entries added so far.
int CObjectManager::ArrangeSlotList(const CArray<FuncId, FuncId>& functions, SlotList& slots, BYTE expected)
{
    VELK_TRACE_FUNCTION("CObjectManager::ArrangeSlotList()");
    int highest = 0;
    if (functions.GetSize() == 0)
        VELK_RETURN(highest);
    CArray<FuncId, FuncId> cabinets;
    CArray<FuncId, FuncId> subCabinets;
    m_pApp->GetFuncs(ftCABINET, 3, cabinets, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(highest);
    m_pApp->GetFuncs(ftCABINET_SUB, 3, subCabinets, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(highest);
    int previous = 0;
    for (INT_PTR i = 0; i < functions.GetSize(); ++i)
    {
        const BYTE e = functions[i].instance;
        Position position;
        m_pApp->GetPosition(ftTRX, e, position);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(highest);
        // A cabinet the IDB does not expect (neither as cabinet nor as sub-cabinet) is taken as 0.
        int c = position.cabinet;
        if (!HoldsInstance(cabinets, c) && !HoldsInstance(subCabinets, c))
            c = 0;
        const int t = m_pIDB_Obj->GetCurrentCabinetType(c);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(highest);
        // The result is kept for the next function, so the outcome can depend on the order of the
        // functions when a slot matches nothing. It starts at 0 for each call.
        const int d = SlotIndex(t, position.slot, e, c, previous);
        previous = d;
        highest = std::max(highest, d);
        SlotEntry* entry = nullptr;
        for (INT_PTR s = 0; s < slots.GetSize() && entry == nullptr; ++s)
            if (slots[s]->slotIndex == d)
                entry = slots[s];
        // Only the first function of an index sets the entry's expected flag and cabinet type. As
        // the expected functions are arranged first, a unit with one expected and one prepared TRX
        // stays expected.
        if (entry == nullptr)
        {
            entry = new SlotEntry();
            entry->slotIndex = d;
            entry->expected = expected;
            entry->cabinetType = CabinetType(t);
            slots.Add(entry);
        }
        entry->instances.Add(e);
    }
    VELK_RETURN(highest);
}

// Without a cabinet type no unit index can be worked out, so TRXs are grouped by their position
// alone. The entries get a position key and no slot index; the caller numbers them later.
void CObjectManager::ArrangeSlotListForUnknownCabinets(const CArray<FuncId, FuncId>& functions,
                                                       SlotList& slots, BYTE expected)
{
    VELK_TRACE_FUNCTION("CObjectManager::ArrangeSlotListForUnknownCabinets()");
    for (INT_PTR i = 0; i < functions.GetSize(); ++i)
    {
        const BYTE e = functions[i].instance;
        Position position;
        m_pApp->GetPosition(ftTRX, e, position);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // Cabinet, shelf and slot are packed so that comparing keys compares the cabinet first,
        // then the shelf, then the slot: cabinet 1, shelf 2, slot 3 gives 65536 + 512 + 3 = 66051.
        // The instance stands in for a slot that isn't given, which keeps such TRXs from all
        // falling into one unit.
        const DWORD key = DWORD(position.cabinet) * 65536 + DWORD(position.shelf) * 256 +
                          (position.slot == Position::kNotGiven ? DWORD(e) : DWORD(position.slot));
        SlotEntry* entry = nullptr;
        for (INT_PTR s = 0; s < slots.GetSize() && entry == nullptr; ++s)
            if (slots[s]->positionKey == key)
                entry = slots[s];
        if (entry == nullptr)
        {
            entry = new SlotEntry();
            entry->positionKey = key;
            entry->expected = expected;
            entry->cabinetType = ctUnknown;
            slots.Add(entry);
        }
        entry->instances.Add(e);
    }
    VELK_RETURN();
}

// Gives a TRU the units on the signal ways of its first TRX: the ftHCOMB functions on the TX way
// and the first ftRXD on the RXA way. The ways of its other TRXs are not read. A result other than
// srOK without a pending error adds nothing and is no failure.
void CObjectManager::AddWayUnits(CTRU_Obj& tru)
{
    VELK_TRACE_FUNCTION("CObjectManager::AddWayUnits()");
    CArray<FuncId, FuncId> functions;
    tru.GetFuncIdList(functions, ftTRX);
    if (functions.GetSize() == 0)
        VELK_RETURN();
    const BYTE e = functions[0].instance;
    CArray<FuncId, FuncId> tx;
    const ServiceResult txResult = m_pApp->GetDependencyWay(ftTRX, e, 1, tx);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (txResult == srOK)
        for (INT_PTR i = 0; i < tx.GetSize(); ++i)
            if (tx[i].funcType == ftHCOMB)
                tru.AddFuncId(tx[i].funcType, tx[i].instance);
    CArray<FuncId, FuncId> rxa;
    const ServiceResult rxaResult = m_pApp->GetDependencyWay(ftTRX, e, 2, rxa);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (rxaResult == srOK)
        for (INT_PTR i = 0; i < rxa.GetSize(); ++i)
            if (rxa[i].funcType == ftRXD)
            {
                tru.AddFuncId(rxa[i].funcType, rxa[i].instance);
                // One ftRXD is enough; later ones on the way are not carried by this unit.
                break;
            }
    VELK_RETURN();
}

// Arranges the TRXs into slots, makes one unit for each slot, and then adds the units on its
// signal ways and, in some cabinets, its ECUs. The list is registered only when it is complete, so
// a failure on the way leaves no half-built TRU list in the map.
void CObjectManager::CreateTRU_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateTRU_Objects()");
    const int mainCabinetType = m_pIDB_Obj->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    if (!ReadFuncs(ftTRX, expected, prepared))
        VELK_FAILURE_RETURN();
    const int kind = mainCabinetType == ctHodu ? -1 : 0;
    if (expected.GetSize() + prepared.GetSize() == 0)
    {
        // The type is registered with a null list even without TRXs.
        RegisterFuncType(ftTRX, kind, nullptr);
        VELK_RETURN();
    }
    SlotList slots;
    const int highestExpected = ArrangeSlotList(expected, slots, 1);
    if (!facade::NoErrorPending())
    {
        FreeSlotList(slots);
        VELK_FAILURE_RETURN();
    }
    // Adds to the list that the expected functions have started. The array below must fit the
    // higher of the two results, since either call may have opened the last slot.
    const int highestPrepared = ArrangeSlotList(prepared, slots, 0);
    if (!facade::NoErrorPending())
    {
        FreeSlotList(slots);
        VELK_FAILURE_RETURN();
    }
    // The pointer frees only the array, not the units in it. Each failure path from here on
    // therefore releases it and passes it to DeleteObjectList; simply returning would leak the
    // units.
    std::unique_ptr<ObjectArray> array(NullArray<CRU_Obj>(std::max(highestExpected, highestPrepared) + 1));
    for (INT_PTR i = 0; i < slots.GetSize(); ++i)
    {
        const SlotEntry& entry = *slots[i];
        CTRU_Obj* const tru =
            entry.cabinetType == ctGupa ? new CTCB_Obj(entry.slotIndex) : new CTRU_Obj(entry.slotIndex);
        GiveSlotFunctions(*tru, entry);
        tru->SetExpected(entry.expected != 0);
        if (!PlaceAtIndex<CRU_Obj>(*array, tru))
        {
            FreeSlotList(slots);
            ObjectArray* failed = array.release();
            DeleteObjectList(failed);
            VELK_ERROR_RETURN();
        }
    }
    // The units have their own functions by now, so the entries are no longer needed, and the
    // failure paths below have only the array to free.
    FreeSlotList(slots);
    for (INT_PTR i = 0; i < array->GetSize(); ++i)
    {
        auto* const tru = static_cast<CTRU_Obj*>(array->GetAt(i));
        // Slots that no TRX maps to are gaps in the array.
        if (tru == nullptr)
            continue;
        AddWayUnits(*tru);
        if (!facade::NoErrorPending())
        {
            ObjectArray* failed = array.release();
            DeleteObjectList(failed);
            VELK_FAILURE_RETURN();
        }
        // Only the cabinets in kIxuCabinets go on from here; in others the TRU is complete.
        if (!IsIn(kIxuCabinets, mainCabinetType))
            continue;
        // The ECUs of RU type 3 or 4 in the TRU's cabinet.
        CArray<FuncId, FuncId> functions;
        tru->GetFuncIdList(functions, ftTRX);
        Position trxPosition;
        // The unit's first TRX stands for its position. An error from this call is tested together
        // with the ECU lists below, where the pending error keeps ReadFuncs from being called.
        m_pApp->GetPosition(ftTRX, functions[0].instance, trxPosition);
        CArray<FuncId, FuncId> ecuExpected;
        CArray<FuncId, FuncId> ecuPrepared;
        if (!facade::NoErrorPending() || !ReadFuncs(ftECU, ecuExpected, ecuPrepared))
        {
            ObjectArray* failed = array.release();
            DeleteObjectList(failed);
            VELK_FAILURE_RETURN();
        }
        const CArray<FuncId, FuncId> ecus = Joined(ecuExpected, ecuPrepared);
        for (INT_PTR u = 0; u < ecus.GetSize(); ++u)
        {
            BYTE ecuType = 0;
            m_pApp->GetRU_Type(ftECU, ecus[u].instance, ecuType, "");
            Position ecuPosition;
            m_pApp->GetPosition(ftECU, ecus[u].instance, ecuPosition);
            if (!facade::NoErrorPending())
            {
                ObjectArray* failed = array.release();
                DeleteObjectList(failed);
                VELK_FAILURE_RETURN();
            }
            // Both must hold. An ECU of type 3 in cabinet 1 goes to the TRUs of cabinet 1, and it
            // can be carried by several of them.
            if ((ecuType == 3 || ecuType == 4) && ecuPosition.cabinet == trxPosition.cabinet)
                tru->AddFuncId(ftECU, ecus[u].instance);
        }
    }
    RegisterFuncType(ftTRX, kind, array.release());
    VELK_RETURN();
}

// The counterpart of CreateTRU_Objects for a cabinet of unknown type. Units are numbered 0, 1, 2
// and so on without gaps, so their indices say nothing about slots.
void CObjectManager::CreateTRU_ObjectsForUnknownCabinets()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateTRU_ObjectsForUnknownCabinets()");
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    if (!ReadFuncs(ftTRX, expected, prepared))
        VELK_FAILURE_RETURN();
    std::unique_ptr<ObjectArray> array;
    if (expected.GetSize() + prepared.GetSize() > 0)
    {
        array = std::make_unique<ObjectArray>();
        SlotList slots;
        ArrangeSlotListForUnknownCabinets(expected, slots, 1);
        if (facade::NoErrorPending())
            ArrangeSlotListForUnknownCabinets(prepared, slots, 0);
        if (!facade::NoErrorPending())
        {
            FreeSlotList(slots);
            VELK_FAILURE_RETURN();
        }
        // Numbered in the order of their position keys, whatever their slots.
        for (int k = 0; slots.GetSize() > 0; ++k)
        {
            INT_PTR smallest = 0;
            for (INT_PTR s = 1; s < slots.GetSize(); ++s)
                if (slots[s]->positionKey < slots[smallest]->positionKey)
                    smallest = s;
            auto* const tru = new CTRU_Obj(k);
            GiveSlotFunctions(*tru, *slots[smallest]);
            tru->SetExpected(slots[smallest]->expected != 0);
            array->Add(tru);
            delete slots[smallest];
            slots.RemoveAt(smallest);
        }
        for (INT_PTR i = 0; i < array->GetSize(); ++i)
        {
            // No null test is needed, as this array is packed. An error here must free the units
            // too, not just the array.
            AddWayUnits(*static_cast<CTRU_Obj*>(array->GetAt(i)));
            if (!facade::NoErrorPending())
            {
                ObjectArray* failed = array.release();
                DeleteObjectList(failed);
                VELK_FAILURE_RETURN();
            }
        }
    }
    RegisterFuncType(ftTRX, 0, array.release());
    VELK_RETURN();
}

// Answers a default relation when the caller's IDB revision has none or when the read does not
// give srOK, so entries from a failed read are not used. Callers still have to test for a pending
// error and for the count's range.
Kolm_MCTR_ReMCPARelation CObjectManager::ReadMCTR_Relation(bool read)
{
    VELK_TRACE_FUNCTION("CObjectManager::ReadMCTR_Relation()");
    Kolm_MCTR_ReMCPARelation relation;
    if (read && m_pApp->GetMCTR_ReMCPARelation(relation) != srOK)
        relation = Kolm_MCTR_ReMCPARelation();
    VELK_RETURN(relation);
}

void CObjectManager::CreateRUS_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateRUS_Objects()");
    const StructRev revision = m_pIDB_Obj->GetStructRev();
    CArray<FuncId, FuncId> mctrExpected;
    CArray<FuncId, FuncId> mctrPrepared;
    if (!facade::NoErrorPending() || !ReadFuncs(ftMCTR, mctrExpected, mctrPrepared))
        VELK_FAILURE_RETURN();
    const CArray<FuncId, FuncId> mctrs = Joined(mctrExpected, mctrPrepared);
    // Without an MCTR no RUS units are made, even if the IDB names some; the type is registered
    // with a null list.
    if (mctrs.GetSize() == 0)
    {
        RegisterFuncType(ftRUS, 0, nullptr);
        VELK_RETURN();
    }
    CArray<FuncId, FuncId> rusExpected;
    CArray<FuncId, FuncId> rusPrepared;
    if (!ReadFuncs(ftRUS, rusExpected, rusPrepared))
        VELK_FAILURE_RETURN();
    const CArray<FuncId, FuncId> units = Joined(rusExpected, rusPrepared);
    std::unique_ptr<ObjectArray> array(
        NullArray<CRU_Obj>(std::max(GetMaxInstNo(rusExpected), GetMaxInstNo(rusPrepared)) + 1));
    // From revision 177 the relation table says which RUS carries which MCTR: the entry's position
    // is the MCTR instance and reInstance names the RUS. With a count of 3 and reInstance values
    // 0, 0, 1, RUS 0 carries MCTR 0 and 1, and RUS 1 carries MCTR 2. CreateREG_Objects draws the
    // same line with its test for above 176.
    const bool byRelation = revision >= 177;
    const Kolm_MCTR_ReMCPARelation relation = ReadMCTR_Relation(byRelation);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (INT_PTR p = 0; p < units.GetSize(); ++p)
    {
        const BYTE r = units[p].instance;
        auto* const rus = new CRUS_Obj(r);
        rus->AddFuncId(ftRUS, r);
        rus->SetExpected(HoldsInstance(rusExpected, r));
        if (!byRelation)
        {
            // The p-th RUS carries the p-th MCTR.
            if (p < mctrs.GetSize())
                rus->AddFuncId(mctrs[p].funcType, mctrs[p].instance);
        }
        else if (RelationCountInRange(relation))
            for (int i = 0; i < int(relation.number); ++i)
                if (relation.entry[i].reInstance == r)
                    rus->AddFuncId(ftMCTR, static_cast<unsigned char>(i));
        if (!PlaceAtIndex<CRU_Obj>(*array, rus))
        {
            ObjectArray* failed = array.release();
            DeleteObjectList(failed);
            VELK_ERROR_RETURN();
        }
    }
    for (INT_PTR i = 0; i < array->GetSize(); ++i)
    {
        CRU_Obj* const rus = array->GetAt(i);
        CArray<FuncId, FuncId> functions;
        if (rus == nullptr)
            continue;
        rus->GetFuncIdList(functions, ftNoUnit);
        // The ftRUS function was added first, so functions[1] is the first MCTR, and fewer than
        // two functions mean the unit has no MCTR. Adding another function before the MCTR above
        // would make the read below use the wrong instance.
        if (functions.GetSize() < 2)
            continue;
        CArray<FuncId, FuncId> rxa;
        const ServiceResult result = m_pApp->GetDependencyWay(ftMCTR, functions[1].instance, 2, rxa);
        if (!facade::NoErrorPending())
        {
            ObjectArray* failed = array.release();
            DeleteObjectList(failed);
            VELK_FAILURE_RETURN();
        }
        if (result == srOK)
            for (INT_PTR w = 0; w < rxa.GetSize(); ++w)
                if (rxa[w].funcType == ftRXD)
                {
                    rus->AddFuncId(rxa[w].funcType, rxa[w].instance);
                    break;
                }
    }
    RegisterFuncType(ftRUS, 0, array.release());
    VELK_RETURN();
}

// Builds one object for each REG group and collects in it the RUS units that the configuration
// object assigns to the group, their MCTRs from the relation table, and an antenna from each
// receive way of those MCTRs. Needs the IDB but not the RUS objects, as it reads the RUS functions
// again.
void CObjectManager::CreateREG_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateREG_Objects()");
    const StructRev revision = m_pIDB_Obj->GetStructRev();
    const Kolm_MCTR_ReMCPARelation relation = ReadMCTR_Relation(revision > 176);
    CArray<FuncId, FuncId> groupExpected;
    CArray<FuncId, FuncId> groupPrepared;
    if (!facade::NoErrorPending() || !ReadFuncs(ftREG, groupExpected, groupPrepared))
        VELK_FAILURE_RETURN();
    const CArray<FuncId, FuncId> groups = Joined(groupExpected, groupPrepared);
    if (groups.GetSize() == 0)
    {
        RegisterFuncType(ftREG, 0, nullptr);
        VELK_RETURN();
    }
    CArray<FuncId, FuncId> mctrExpected;
    CArray<FuncId, FuncId> mctrPrepared;
    CArray<FuncId, FuncId> rusExpected;
    CArray<FuncId, FuncId> rusPrepared;
    if (!ReadFuncs(ftMCTR, mctrExpected, mctrPrepared) || !ReadFuncs(ftRUS, rusExpected, rusPrepared))
        VELK_FAILURE_RETURN();
    // Without MCTRs, or with a count out of range, the groups still get their RUS units but no
    // MCTRs or antennas.
    const bool withMctrs =
        mctrExpected.GetSize() + mctrPrepared.GetSize() > 0 && RelationCountInRange(relation);
    const CArray<FuncId, FuncId> units = Joined(rusExpected, rusPrepared);
    // Without a configuration object yet (install, modify, import) one is made first.
    CConfigObj* const config = GetConfigObj();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!VELK_CHECK(config != NULL))
        VELK_ERROR_RETURN();
    std::unique_ptr<ObjectArray> array(
        NullArray<CRU_Obj>(std::max(GetMaxInstNo(groupExpected), GetMaxInstNo(groupPrepared)) + 1));
    // Frees the groups already placed in the array. The group being built isn't in there yet and
    // must be deleted separately by the caller.
    const auto fail = [&array]
    {
        ObjectArray* failed = array.release();
        DeleteObjectList(failed);
    };
    for (INT_PTR k = 0; k < groups.GetSize(); ++k)
    {
        const BYTE g = groups[k].instance;
        auto* const group = new CREG_Obj(g);
        group->AddFuncId(ftREG, g);
        group->SetExpected(HoldsInstance(groupExpected, g));
        for (INT_PTR u = 0; u < units.GetSize(); ++u)
        {
            const BYTE r = units[u].instance;
            const int regIndex = config->GetREGIndex(r);
            if (!facade::NoErrorPending())
            {
                delete group;
                fail();
                VELK_FAILURE_RETURN();
            }
            if (regIndex != g)
                continue;
            group->AddFuncId(ftRUS, r);
            group->SetExpected(HoldsInstance(rusExpected, r));
            if (!withMctrs)
                continue;
            for (int i = 0; i < int(relation.number); ++i)
            {
                // As in CreateRUS_Objects, the position in the table is the MCTR instance and the
                // entry names the RUS. One RUS can have several entries, so the loop goes on after
                // a match.
                if (relation.entry[i].reInstance != r)
                    continue;
                group->AddFuncId(ftMCTR, static_cast<unsigned char>(i));
                CArray<FuncId, FuncId> rxa;
                CArray<FuncId, FuncId> rxb;
                // The RXB way is read only when the RXA read left no error, so that one test after
                // both is enough.
                m_pApp->GetDependencyWay(ftMCTR, unsigned(i), 2, rxa);
                if (facade::NoErrorPending())
                    m_pApp->GetDependencyWay(ftMCTR, unsigned(i), 3, rxb);
                if (!facade::NoErrorPending())
                {
                    delete group;
                    fail();
                    VELK_FAILURE_RETURN();
                }
                // From the RXA way the first antenna is taken, from the RXB way the last. If both
                // ways list antennas 2 and 3, the group gets 2 for RXA and 3 for RXB.
                for (INT_PTR w = 0; w < rxa.GetSize(); ++w)
                    if (rxa[w].funcType == ftANTENNA)
                    {
                        group->AddFuncId(rxa[w].funcType, rxa[w].instance);
                        break;
                    }
                for (INT_PTR w = rxb.GetSize() - 1; w >= 0; --w)
                    if (rxb[w].funcType == ftANTENNA)
                    {
                        group->AddFuncId(rxb[w].funcType, rxb[w].instance);
                        break;
                    }
            }
        }
        if (!PlaceAtIndex<CRU_Obj>(*array, group))
        {
            // The group isn't deleted here, because PlaceAtIndex has already done so when it
            // answers false.
            fail();
            VELK_ERROR_RETURN();
        }
    }
    RegisterFuncType(ftREG, 0, array.release());
    VELK_RETURN();
}

// ---- Managed objects ----

void CObjectManager::CreateMO_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateMO_Objects()");
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    if (!ReadFuncs(ftTRX, expected, prepared))
        VELK_FAILURE_RETURN();
    // The three lists stay null in this case; CreateTS_Objects and UpdateMO_Objects test for that.
    if (expected.GetSize() + prepared.GetSize() == 0)
        VELK_RETURN();
    const INT_PTR size = std::max(GetMaxInstNo(expected), GetMaxInstNo(prepared)) + 1;
    // In a fresh build these lists are indexed by TRX instance and may have gaps. After
    // UpdateMO_Objects they are packed instead, so code that runs later must go by GetIndex().
    m_pSOTRXC_Objs = NullArray<CSOTRXC_Obj>(size);
    m_pAOTX_Objs = NullArray<CAOTX_Obj>(size);
    m_pAORX_Objs = NullArray<CAORX_Obj>(size);
    const CArray<FuncId, FuncId> all = Joined(expected, prepared);
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
    {
        const BYTE trx = all[i].instance;
        const bool isExpected = i < expected.GetSize();
        auto* const so = new CSOTRXC_Obj(trx);
        auto* const tx = new CAOTX_Obj(trx);
        auto* const rx = new CAORX_Obj(trx);
        so->SetExpected(isExpected);
        tx->SetExpected(isExpected);
        rx->SetExpected(isExpected);
        // The answers are not tested: the lists are sized from the highest instance plus one, so
        // each TRX has its place.
        PlaceAtIndex(*m_pSOTRXC_Objs, so);
        PlaceAtIndex(*m_pAOTX_Objs, tx);
        PlaceAtIndex(*m_pAORX_Objs, rx);
    }
    VELK_RETURN();
}

// Makes eight timeslot objects for each TRX of the SOTRXC list, whose objects must exist already.
// A TRX that isn't expected passes that on to its timeslots.
void CObjectManager::CreateTS_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateTS_Objects()");
    m_pAOTS_Objs = NullArray<CArray<CAOTS_Obj*>>(12);
    for (INT_PTR i = 0; m_pSOTRXC_Objs != nullptr && i < m_pSOTRXC_Objs->GetSize(); ++i)
    {
        CSOTRXC_Obj* const so = m_pSOTRXC_Objs->GetAt(i);
        if (so == nullptr)
            continue;
        auto* const timeslots = new CArray<CAOTS_Obj*>();
        for (int ts = 0; ts < 8; ++ts)
        {
            auto* const object = new CAOTS_Obj(static_cast<BYTE>(so->GetIndex()), static_cast<BYTE>(ts));
            if (!so->IsExpected())
                object->SetExpected(false);
            timeslots->Add(object);
        }
        // InsertAt grows the list and moves the null entries behind it up. The SOTRXC list is
        // walked in rising index order, so a later insert doesn't move an earlier one: for TRX 0
        // and 2 the size goes from 12 to 13 to 14, with the timeslots at 0 and 2. Another order of
        // walking would shift lists away from their TRX number.
        m_pAOTS_Objs->InsertAt(so->GetIndex(), timeslots);
    }
    VELK_RETURN();
}

// Frees an object that monitors may still name: it stops them first, then removes the object from
// the started-monitor list and deletes it. Null is accepted, so callers can pass the gaps of a
// list. The caller must clear its own pointer.
void CObjectManager::RetireObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CObjectManager::RetireObject()");
    if (object == nullptr)
        VELK_RETURN();
    object->StopAllMonitors(true, false, true);
    object->StopAllMonitors(false, false, true);
    MonitorStopped(object);
    // A deleted object is never left named in the started-monitor list.
    for (INT_PTR i = m_pMonitorObjects->GetSize() - 1; i >= 0; --i)
        if ((*m_pMonitorObjects)[i]->object == object)
        {
            delete (*m_pMonitorObjects)[i];
            m_pMonitorObjects->RemoveAt(i);
        }
    delete object;
    VELK_RETURN();
}

// Empties the managed-object members one by one through RetireObject, so that monitors are stopped
// before their object goes. The members end up null, and the method does nothing when called on
// lists that were never built.
void CObjectManager::RetireManagedObjects()
{
    VELK_TRACE_FUNCTION("CObjectManager::RetireManagedObjects()");
    const auto retire = [this](auto*& object)
    {
        RetireObject(object);
        object = nullptr;
    };
    const auto retireList = [this](auto*& list)
    {
        for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i)
            RetireObject(list->GetAt(i));
        delete list;
        list = nullptr;
    };
    retire(m_pSOCF_Obj);
    retire(m_pAOTF_Obj);
    retire(m_pAOIS_Obj);
    retire(m_pAOCON_Obj);
    retireList(m_pAODP_Objs);
    retireList(m_pAOMCTR_Objs);
    retireList(m_pSOTRXC_Objs);
    retireList(m_pAOTX_Objs);
    retireList(m_pAORX_Objs);
    for (INT_PTR i = 0; m_pAOTS_Objs != nullptr && i < m_pAOTS_Objs->GetSize(); ++i)
    {
        // The lambda clears only this local copy. The entry in the outer list points at a freed
        // list until the outer list itself is deleted below.
        CArray<CAOTS_Obj*>* timeslots = m_pAOTS_Objs->GetAt(i);
        retireList(timeslots);
    }
    delete m_pAOTS_Objs;
    m_pAOTS_Objs = nullptr;
    VELK_RETURN();
}

// Rebuilds the TRX-related managed objects for a new allocation. Objects of TRXs that remain are
// moved to new lists, so they are not replaced; missing ones are created and the rest are retired.
// The monitor table is rebuilt at the end.
void CObjectManager::UpdateMO_Objects(const TRXC_Allocation& allocation)
{
    VELK_TRACE_FUNCTION("CObjectManager::UpdateMO_Objects()");
    // Stays set until the monitor table has been rebuilt. Each way out must clear it again,
    // including the early one after a failed read.
    m_bUpdatingMO = true;
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    if (!ReadFuncs(ftTRX, expected, prepared))
    {
        m_bUpdatingMO = false;
        VELK_FAILURE_RETURN();
    }
    // The record's count sizes the new lists; no more TRXs than the table has entries.
    const INT_PTR count = std::min<INT_PTR>(allocation.noOfAllocatedTRX, 12);
    auto* const newSOTRXC = NullArray<CSOTRXC_Obj>(count);
    auto* const newAOTX = NullArray<CAOTX_Obj>(count);
    auto* const newAORX = NullArray<CAORX_Obj>(count);
    auto* const newAOTS = NullArray<CArray<CAOTS_Obj*>>(12);
    // Timeslot lists are found by position, since m_pAOTS_Objs is indexed by TRX number and not
    // packed like the other three. Taking one leaves null behind, so that the sweep at the end
    // doesn't retire it.
    const auto takeTimeslots = [this](int trx) -> CArray<CAOTS_Obj*>*
    {
        if (m_pAOTS_Objs == nullptr || trx >= m_pAOTS_Objs->GetSize())
            return nullptr;
        CArray<CAOTS_Obj*>* const timeslots = m_pAOTS_Objs->GetAt(trx);
        m_pAOTS_Objs->SetAt(trx, nullptr);
        return timeslots;
    };
    const auto retireTimeslots = [this](CArray<CAOTS_Obj*>* timeslots)
    {
        for (INT_PTR t = 0; timeslots != nullptr && t < timeslots->GetSize(); ++t)
            RetireObject(timeslots->GetAt(t));
        delete timeslots;
    };
    // The next free position in the packed lists. With TRX 0 and 3 allocated and a count of 2,
    // their objects land at positions 0 and 1, while their timeslots stay at 0 and 3.
    INT_PTR j = 0;
    for (int i = 0; i < 12; ++i)
    {
        // 255 marks a TRX that isn't allocated. The second test protects the new lists, which have
        // only `count` entries, when the table names more TRXs than the record's count.
        if (allocation.trxAllocation[i] == 255 || j >= count)
        {
            if (allocation.trxAllocation[i] != 255)
                VELK_TRACE_MSG(
                    BuildString("TRX %d allocated beyond the count of %d: skipped", i, int(count)));
            RetireObject(TakeByIndex(m_pSOTRXC_Objs, i));
            RetireObject(TakeByIndex(m_pAOTX_Objs, i));
            RetireObject(TakeByIndex(m_pAORX_Objs, i));
            retireTimeslots(takeTimeslots(i));
            continue;
        }
        // A TRX counts as expected unless the IDB lists it as prepared, so one that is allocated
        // but in neither list is expected too.
        const bool isExpected = !HoldsInstance(prepared, i);
        const BYTE trx = static_cast<BYTE>(i);
        CSOTRXC_Obj* so = TakeByIndex(m_pSOTRXC_Objs, i);
        CAOTX_Obj* tx = TakeByIndex(m_pAOTX_Objs, i);
        CAORX_Obj* rx = TakeByIndex(m_pAORX_Objs, i);
        so = so != nullptr ? so : new CSOTRXC_Obj(trx);
        tx = tx != nullptr ? tx : new CAOTX_Obj(trx);
        rx = rx != nullptr ? rx : new CAORX_Obj(trx);
        CArray<CAOTS_Obj*>* timeslots = takeTimeslots(i);
        if (timeslots == nullptr)
        {
            timeslots = new CArray<CAOTS_Obj*>();
            for (int ts = 0; ts < 8; ++ts)
            {
                auto* const object = new CAOTS_Obj(trx, static_cast<BYTE>(ts));
                object->SetExpected(isExpected);
                timeslots->Add(object);
            }
        }
        so->SetExpected(isExpected);
        tx->SetExpected(isExpected);
        rx->SetExpected(isExpected);
        newSOTRXC->SetAt(j, so);
        newAOTX->SetAt(j, tx);
        newAORX->SetAt(j, rx);
        newAOTS->SetAt(i, timeslots);
        ++j;
    }
    // What the old lists still hold belongs to no TRX of the table.
    for (INT_PTR i = 0; m_pSOTRXC_Objs != nullptr && i < m_pSOTRXC_Objs->GetSize(); ++i)
        RetireObject(m_pSOTRXC_Objs->GetAt(i));
    for (INT_PTR i = 0; m_pAOTX_Objs != nullptr && i < m_pAOTX_Objs->GetSize(); ++i)
        RetireObject(m_pAOTX_Objs->GetAt(i));
    for (INT_PTR i = 0; m_pAORX_Objs != nullptr && i < m_pAORX_Objs->GetSize(); ++i)
        RetireObject(m_pAORX_Objs->GetAt(i));
    for (INT_PTR i = 0; m_pAOTS_Objs != nullptr && i < m_pAOTS_Objs->GetSize(); ++i)
        retireTimeslots(m_pAOTS_Objs->GetAt(i));
    delete m_pSOTRXC_Objs;
    delete m_pAOTX_Objs;
    delete m_pAORX_Objs;
    delete m_pAOTS_Objs;
    // The members change over only after the old lists are gone, and before the table is rebuilt,
    // so that the rebuild sees the new objects.
    m_pSOTRXC_Objs = newSOTRXC;
    m_pAOTX_Objs = newAOTX;
    m_pAORX_Objs = newAORX;
    m_pAOTS_Objs = newAOTS;
    UpdateMonitorObjectTable();
    m_bUpdatingMO = false;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// ---- Site objects ----

void CObjectManager::CreateMicroObjects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateMicroObjects()");
    DeleteObjectList(m_pAllMicroKolm_Obj);
    m_pAllMicroKolm_Obj = new CArray<CKolm_MicroObj*>();
    // The main cabinet's type is the start value and decides when no cabinet object is expected;
    // otherwise the type of the last expected cabinet stands after the loop.
    int lastType = m_pIDB_Obj->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const ObjectArray* const cabinets = GetObjectArray(ftCABINET);
    for (INT_PTR n = 0; cabinets != nullptr && n < cabinets->GetSize(); ++n)
    {
        CRU_Obj* const cabinet = cabinets->GetAt(n);
        if (cabinet == nullptr || !cabinet->IsExpected())
            continue;
        lastType = m_pIDB_Obj->GetCurrentCabinetType(cabinet->GetIndex());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (OneOf(lastType, {5, 6, 7}))
            m_pAllMicroKolm_Obj->Add(new CKolm_MicroObj(cabinet->GetIndex()));
    }
    if (lastType == 41)
        for (int n = 0; n < GetNoOfRU(ftTRX); ++n)
            m_pAllMicroKolm_Obj->Add(new CKolm_MicroObj(n, "Kolm Hodu"));
    VELK_RETURN();
}

// Registers a list for each logical key. The environment and Y link lists get as many objects as
// the TRU with the most functions has: with TRUs of 2 and 4 functions they hold 4 objects, the
// other lists 1. Without a TRU the number is 1.
void CObjectManager::CreateLogicalRU_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateLogicalRU_Objects()");
    int mostFunctions = 1;
    for (int j = 0; j < GetNoOfRU(ftTRX); ++j)
        if (CTRU_Obj* const tru = GetTRU_Obj(j))
        {
            CArray<FuncId, FuncId> functions;
            tru->GetFuncIdList(functions, ftNoUnit);
            mostFunctions = std::max(mostFunctions, static_cast<int>(functions.GetSize()));
        }
    for (int key = kLogicalFirst; key <= kLogicalLast; ++key)
    {
        const int n = key == ftLogicalEnvironment || key == ftLogicalY_Link ? mostFunctions : 1;
        auto* const array = new ObjectArray();
        for (int i = 0; i < n; ++i)
            array->Add(new CRU_LogicalObj(Ft(key), i, "DX", -1, -1));
        RegisterFuncType(Ft(key), -1, array);
    }
    VELK_RETURN();
}

void CObjectManager::CreateMiscObjects()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateMiscObjects()");
    // The nodes are read before the old list is touched, so a failed read leaves that list and its
    // monitors as they were.
    CArray<ExternalNodeDataType, const ExternalNodeDataType&> nodes;
    m_pApp->GetExternalNodes(nodes);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Monitors may still name the nodes of the list this one replaces: they stop before they go.
    if (m_pExternalNodeObjs != nullptr)
    {
        for (INT_PTR i = 0; i < m_pExternalNodeObjs->GetSize(); ++i)
            RetireObject(m_pExternalNodeObjs->GetAt(i));
        delete m_pExternalNodeObjs;
    }
    m_pExternalNodeObjs = new CArray<CExternalNodeObj*>();
    // The list has seven entries whatever the number of nodes: with 3 nodes, entries 0 to 2 are
    // objects and 3 to 6 are null. Users must test for null.
    for (int i = 0; i < 7; ++i)
        m_pExternalNodeObjs->Add(i < nodes.GetSize() ? new CExternalNodeObj(i) : nullptr);
    VELK_RETURN();
}

// Brings the objects that depend on the controller role in line with the role given. CreateObjects
// calls it late, since it looks up cabinets and ends by rebuilding the monitor table.
void CObjectManager::HandleNodeRoleDependantObjects(bool supportSystemController)
{
    VELK_TRACE_FUNCTION("CObjectManager::HandleNodeRoleDependantObjects()");
    if (!VELK_CHECK(m_pIDB_Obj != NULL))
        VELK_ERROR_RETURN();
    // Made once and kept until DeleteObjects; a later change of role doesn't make it again.
    // Sub-cabinets are looked at first, and cabinets only if there are none. One whose type is
    // neither 7 nor 41 is enough.
    if (m_pExternalAlarmsObj == nullptr)
    {
        CArray<CBaseObject*> cabinets;
        GetRU_Objs(ftCABINET_SUB, cabinets, 0);
        if (cabinets.GetSize() == 0)
            GetRU_Objs(ftCABINET, cabinets, 0);
        for (INT_PTR i = 0; i < cabinets.GetSize(); ++i)
        {
            const int type = m_pIDB_Obj->GetCurrentCabinetType(cabinets[i]->GetIndex());
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            if (type != 7 && type != 41)
            {
                m_pExternalAlarmsObj = new CExternalAlarmsObj();
                break;
            }
        }
    }
    if (!supportSystemController)
    {
        // On a connected station that isn't the controller, both groups of monitors are stopped
        // before the external nodes go.
        if (GetVelk_State() == oms_kolm_velk_state_connected)
        {
            StopAllMonitors(0);
            StopAllMonitors(1);
        }
        if (m_pExternalNodeObjs != nullptr)
        {
            for (INT_PTR i = 0; i < m_pExternalNodeObjs->GetSize(); ++i)
                RetireObject(m_pExternalNodeObjs->GetAt(i));
            delete m_pExternalNodeObjs;
            // Must be null here, because CreateMiscObjects, called next for either role, would
            // otherwise retire the same nodes a second time.
            m_pExternalNodeObjs = nullptr;
        }
    }
    CreateMiscObjects();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Comes last so that the table is built from the new node list and not from the objects just
    // deleted.
    UpdateMonitorObjectTable();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CObjectManager::CreateConfigObject()
{
    VELK_TRACE_FUNCTION("CObjectManager::CreateConfigObject()");
    if (!VELK_CHECK(m_pIDB_Obj != NULL))
        VELK_ERROR_RETURN();
    const int cabinetType = m_pIDB_Obj->GetCurrentCabinetType(kMainCabinet);
    INT_PTR splitters = 0;
    INT_PTR units107 = 0;
    // Selectors 3 and 2 are the expected and the prepared functions, as in ReadFuncs; the counts
    // add up both.
    for (const int selector : {3, 2})
    {
        CArray<FuncId, FuncId> list118;
        CArray<FuncId, FuncId> list107;
        m_pIDB_Obj->GetFuncs(ftSplitter, selector, list118);
        if (facade::NoErrorPending())
            m_pIDB_Obj->GetFuncs(ftHC, selector, list107);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        splitters += list118.GetSize();
        units107 += list107.GetSize();
    }
    // The old object goes only after all reads have succeeded, so a failure above keeps it.
    delete m_pConfigObj;
    m_pConfigObj = nullptr;
    const CabinetType type = CabinetType(cabinetType);
    // The special classes depend on more than the type: ctDoka needs a station without splitters,
    // ctDokaV2 one with at least one ftHC function. Otherwise both get the general class.
    if (cabinetType == ctGilu_1)
        m_pConfigObj = new CKolm_Gilu_ConfigObj(type);
    else if ((cabinetType == ctDoka && splitters == 0) || (cabinetType == ctDokaV2 && units107 > 0))
        m_pConfigObj = new CKolm_Doka_ConfigObj(type);
    else
        m_pConfigObj = new CConfigObj(type);
    VELK_RETURN();
}

// Creates the object on first use and answers the same one afterwards. The answer is null when
// creation failed, so callers test for a pending error and for null, as CreateREG_Objects does.
CConfigObj* CObjectManager::GetConfigObj()
{
    VELK_TRACE_FUNCTION("CObjectManager::GetConfigObj()");
    if (m_pConfigObj == nullptr)
        CreateConfigObject();
    VELK_RETURN(m_pConfigObj);
}

// ---- Deleting ----

void CObjectManager::DeleteObjects()
{
    VELK_TRACE_FUNCTION("CObjectManager::DeleteObjects()");
    // The callback runs first, while the objects still exist.
    if (m_pIDB_IsRemovedFunc != nullptr)
        m_pIDB_IsRemovedFunc();
    delete m_pExternalAlarmsObj;
    m_pExternalAlarmsObj = nullptr;
    delete m_pPCM_Obj;
    m_pPCM_Obj = nullptr;
    delete m_pESB_Obj;
    m_pESB_Obj = nullptr;
    if (m_pFuncTypeMap != nullptr)
    {
        // The units' lists go in rising FuncType order, then any others in the order they were built.
        std::vector<std::pair<FuncType, ObjectArray*>> lists;
        lists.reserve(m_pFuncTypeMap->InOrder().size());
        for (const FuncType funcType : m_pFuncTypeMap->InOrder())
            lists.emplace_back(funcType, m_pFuncTypeMap->Lookup(funcType));
        const auto unit = [](FuncType funcType) { return static_cast<int>(funcType) < kUnitKeys; };
        // Keys below kUnitKeys sort by value and come before the rest. The rest compare as equal,
        // so the stable sort keeps their build order: keys built as 10025, 40, 10021, 7 are freed
        // as 7, 40, 10025, 10021.
        std::stable_sort(lists.begin(), lists.end(),
                         [&](const auto& a, const auto& b)
                         { return unit(a.first) && (!unit(b.first) || a.first < b.first); });
        for (auto& [funcType, list] : lists)
            DeleteObjectList(list);
        m_funcTypeMap.Clear();
        // The null tells the next CreateObjects to connect the map again, and makes a second
        // DeleteObjects skip this block.
        m_pFuncTypeMap = nullptr;
    }
    m_activeList.RemoveAll();
    m_passiveList.RemoveAll();
    m_cableList.RemoveAll();
    delete m_pSOCF_Obj;
    m_pSOCF_Obj = nullptr;
    delete m_pAOTF_Obj;
    m_pAOTF_Obj = nullptr;
    delete m_pAOIS_Obj;
    m_pAOIS_Obj = nullptr;
    delete m_pAOCON_Obj;
    m_pAOCON_Obj = nullptr;
    DeleteObjectList(m_pAODP_Objs);
    DeleteObjectList(m_pAOMCTR_Objs);
    DeleteObjectList(m_pAllMicroKolm_Obj);
    DeleteObjectList(m_pAntennaSystemObjs);
    DeleteMO_Objects();
    DeleteObjectList(m_pExternalNodeObjs);
    VELK_RETURN();
}

// Frees the TRX-related lists without going through RetireObject, so it does not itself stop
// monitors or remove their records. The timeslots need a loop of their own because they are lists
// within a list.
void CObjectManager::DeleteMO_Objects()
{
    VELK_TRACE_FUNCTION("CObjectManager::DeleteMO_Objects()");
    DeleteObjectList(m_pSOTRXC_Objs);
    DeleteObjectList(m_pAOTX_Objs);
    DeleteObjectList(m_pAORX_Objs);
    if (m_pAOTS_Objs != nullptr)
    {
        for (INT_PTR i = 0; i < m_pAOTS_Objs->GetSize(); ++i)
        {
            CArray<CAOTS_Obj*>* timeslots = m_pAOTS_Objs->GetAt(i);
            DeleteObjectList(timeslots);
        }
        delete m_pAOTS_Objs;
        m_pAOTS_Objs = nullptr;
    }
    VELK_RETURN();
}

// ---- Started monitors ----

void CObjectManager::AddStartedMonitor(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CObjectManager::AddStartedMonitor()");
    // The velk object and the IDB object are never recorded here. MonitorStopped leaves out the
    // same two, and the tests must stay alike.
    if (object == nullptr || object == m_pVelkObj || object == m_pIDB_Obj)
        VELK_RETURN();
    // No record may be added while a general stop is in progress; such a call ends with an error.
    if (!VELK_CHECK(m_bStopInProgress == FALSE))
        VELK_ERROR_RETURN();
    // Keeps one record to an object, however many of its monitors start. MonitorStopped relies on
    // this when it returns after the first match.
    for (INT_PTR i = 0; i < m_pMonitorObjects->GetSize(); ++i)
        if ((*m_pMonitorObjects)[i]->object == object)
            VELK_RETURN();
    auto* const record = new MonitorObjStruct();
    record->object = object;
    m_pMonitorObjects->Add(record);
    VELK_RETURN();
}

void CObjectManager::MonitorStopped(CBaseObject* object)
{
    // During a general stop the list is left unchanged, so a stop reported in that time removes no
    // record.
    if (m_bStopInProgress || object == nullptr || object == m_pVelkObj || object == m_pIDB_Obj)
        return;
    for (INT_PTR i = 0; i < m_pMonitorObjects->GetSize(); ++i)
        if ((*m_pMonitorObjects)[i]->object == object)
        {
            // An object may have several monitors running; its record stays until the last of them
            // has stopped.
            if (!object->IsAnyMonitorStarted())
            {
                delete (*m_pMonitorObjects)[i];
                m_pMonitorObjects->RemoveAt(i);
            }
            return;
        }
}

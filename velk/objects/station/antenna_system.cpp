// The antenna system object: its antennas, found by the antenna system the station data gives each,
// its information text and macro map.
#include "antenna_system.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"

#include "general/config_params.h"

// The constructor calls this to get an argument for its base class, before the base or any member
// exists, so it must not read the state of the object.
CString CAntennaSystemObj::TypeText()
{
    // It fails in nothing of its own: a failed cabinet read keeps its frame and its error.
    VELK_TRACE_LOOKUP("CAntennaSystemObj::TypeText()");
    // Without a manager or an IDB the cabinet type cannot be asked for, and the general text is
    // used.
    CObjectManager* const manager = CObjectManager::Get();
    if (manager == nullptr || manager->GetIDB_Obj() == nullptr)
        VELK_RETURN(CString("ANTENNA SYSTEM"));
    const int cabinetType = manager->GetIDB_Obj()->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString("ANTENNA SYSTEM"));
    // An IDB that does not tell its cabinet type is not taken for one of the newer family.
    const bool newer = cabinetType != ctUnknown && GetKolm_Family(CabinetType(cabinetType)) == kfNewerSeries;
    VELK_RETURN(CString(newer ? "ANTENNA SECTOR" : "ANTENNA SYSTEM"));
}

// Goes through all antennas the manager knows and keeps those whose antenna system equals the
// index. If antennas 0, 1 and 2 report systems 0, 1 and 0, system 0 gets antennas 0 and 2, in that
// order; the methods that use the first or last antenna depend on this order.
CAntennaSystemObj::CAntennaSystemObj(int index) : TOperTable(TypeText(), index, -1, votNone)
{
    // Gathering the antennas fails in nothing of its own; the reads it makes keep their frames.
    VELK_TRACE_LOOKUP("CAntennaSystemObj::CAntennaSystemObj()");
    CObjectManager* const manager = CObjectManager::Get();
    if (manager == nullptr)
        VELK_RETURN();
    for (int n = 0; n < manager->GetNoOfRU(ftANTENNA); ++n)
    {
        CAntennaObj* const antenna = manager->GetAntennaObj(n);
        if (antenna == nullptr)
            continue;
        const int system = antenna->GetAntennaSystemType();
        // A failed read ends the gathering, but the antennas found so far stay in the list.
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (system == index)
            m_antennas.Add(antenna);
    }
    VELK_RETURN();
}

// Makes the object first, since only its constructor finds out which antennas belong to it, and
// discards it again when there are none. Null therefore stands for a system without antennas, and
// also for a read that failed before the first one was found.
CAntennaSystemObj* CAntennaSystemObj::Create(int index)
{
    auto* const system = new CAntennaSystemObj(index);
    if (system->m_antennas.GetSize() > 0)
        return system;
    delete system;
    return nullptr;
}

bool CAntennaSystemObj::HasTX_Antennas() const
{
    for (INT_PTR i = 0; i < m_antennas.GetSize(); ++i)
        if (dynamic_cast<CTX_AntennaObj*>(m_antennas[i]) != nullptr)
            return true;
    return false;
}

// One and the same antenna must meet both conditions: an unexpected TX antenna beside an expected
// one of another class gives false.
bool CAntennaSystemObj::HasExpectedTX_Antennas() const
{
    for (INT_PTR i = 0; i < m_antennas.GetSize(); ++i)
        if (dynamic_cast<CTX_AntennaObj*>(m_antennas[i]) != nullptr && m_antennas[i]->IsExpected())
            return true;
    return false;
}

// Appends to the base class's text in steps: the radio group or else the antenna names, then the
// supervision values where they apply. When a later step fails, the text already appended stays in
// the string.
void CAntennaSystemObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CAntennaSystemObj::GetInfo()");
    CBaseObject::GetInfo(info);
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN();
    // The radio group that carries the system's first antenna; the last one found is shown.
    CString group;
    bool inGroup = false;
    // An empty system gives -1, which keeps the loop below from running at all; the text then has
    // the antenna heading with no names under it.
    const int first = m_antennas.GetSize() > 0 ? m_antennas[0]->GetIndex() : -1;
    for (int n = 0; n < manager->GetNoOfRU(ftREG) && first >= 0; ++n)
    {
        CREG_Obj* const reg = manager->GetREG_Obj(n);
        if (reg == nullptr)
            continue;
        CArray<FuncId, FuncId> functions;
        reg->GetFuncIdList(functions, ftNoUnit);
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
            if (functions[f].funcType == ftANTENNA && functions[f].instance == first)
            {
                reg->GetName(group);
                inGroup = true;
                // This leaves only the function list of the one group. The outer loop goes on, so
                // a later group that also carries the antenna replaces the name.
                break;
            }
    }
    if (inGroup)
    {
        // The heading names the groups by their type text.
        info +=
            CString(velk::constants::kRadioGroupTypeWord) + " in the antenna System:\r\n  " + group + "\r\n";
    }
    else
    {
        info += "Antennas in the antenna System:\r\n";
        for (INT_PTR i = 0; i < m_antennas.GetSize(); ++i)
        {
            CString id;
            m_antennas[i]->GetName(id);
            info += "  " + id + "\r\n";
        }
    }
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    const bool supervised = AnySystemSupervised();
    // The false that comes back on a failed read looks like "not supervised", so the pending error
    // has to be tested before the value is used.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const StructRev rev = idb->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Both conditions must hold before the record is read. Structure revision 168 ends here
    // without an error, while 169 goes on.
    if (!supervised || rev < StructRev(169))
        VELK_RETURN();
    Kolm_AntennaSupervisionEntry record;
    if (GetAntennaSupervisionInfo(&record) == nullptr)
        VELK_FAILURE_RETURN();
    info += CAntennaObj::SupervisionText(record);
    VELK_RETURN();
}

// Looks through every sector and antenna system of the current configuration, not just this
// object's own: one system with an rxDiversity of 1 or 2 is enough for true.
bool CAntennaSystemObj::AnySystemSupervised()
{
    VELK_TRACE_FUNCTION("CAntennaSystemObj::AnySystemSupervised()");
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(false);
    ConfigParams params;
    idb->GetCurrentConfig(params, false, false);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    for (const AntennaSectorParams& sector : params.antennaSector)
        for (const AntennaSystemParams& system : sector.antennaSystem)
            if (system.rxDiversity == 1 || system.rxDiversity == 2)
                VELK_RETURN(true);
    VELK_RETURN(false);
}

// First in the order in which the constructor gathered the antennas. The three VSWR getters below
// let this one antenna speak for the whole system.
CTX_AntennaObj* CAntennaSystemObj::FirstTX_Antenna() const
{
    for (INT_PTR i = 0; i < m_antennas.GetSize(); ++i)
        if (auto* const tx = dynamic_cast<CTX_AntennaObj*>(m_antennas[i]))
            return tx;
    return nullptr;
}

// Without a TX antenna the answer is the fixed value 2, whereas the two class getters answer 0.
int CAntennaSystemObj::GetVSWR_Supervision()
{
    CTX_AntennaObj* const tx = FirstTX_Antenna();
    return tx != nullptr ? tx->GetVSWR_Supervision() : 2;
}

int CAntennaSystemObj::GetVSWR_Class1()
{
    CTX_AntennaObj* const tx = FirstTX_Antenna();
    return tx != nullptr ? tx->GetVSWR_Class1() : 0;
}

int CAntennaSystemObj::GetVSWR_Class2()
{
    CTX_AntennaObj* const tx = FirstTX_Antenna();
    return tx != nullptr ? tx->GetVSWR_Class2() : 0;
}

// Gives every TX antenna the same limits, which is what lets the getters read just the first. It
// stops at the first antenna that fails, and those before it keep their new limits. A system
// without TX antennas returns srOK with nothing set.
ServiceResult CAntennaSystemObj::SetVSWR_Limits(int supervision, int class1, int class2)
{
    VELK_TRACE_FUNCTION("CAntennaSystemObj::SetVSWR_Limits()");
    for (INT_PTR i = 0; i < m_antennas.GetSize(); ++i)
    {
        auto* const tx = dynamic_cast<CTX_AntennaObj*>(m_antennas[i]);
        if (tx == nullptr)
            continue;
        // The argument order changes here: supervision comes first in this method but last in the
        // antenna's.
        const ServiceResult result = tx->SetVSWR_Limits(class1, class2, supervision);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        if (result != srOK)
            VELK_RETURN(result);
    }
    VELK_RETURN(srOK);
}

// Takes the position from the first antenna that still reports this system, asking each again
// instead of relying on the gathered list. When none does, sector and index keep the caller's
// values.
bool CAntennaSystemObj::Position(int& sector, int& index)
{
    VELK_TRACE_FUNCTION("CAntennaSystemObj::Position()");
    for (INT_PTR i = 0; i < m_antennas.GetSize(); ++i)
    {
        const int system = m_antennas[i]->GetAntennaSystemType();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        if (system != GetIndex())
            continue;
        sector = m_antennas[i]->GetSector();
        index = m_antennas[i]->GetAntennaIndexinSector();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        // An index of -1 counts as no position. Both outputs have been written by then, so callers
        // must go by the return value and not by the sector.
        VELK_RETURN(index != -1);
    }
    VELK_RETURN(false);
}

// A non-null result does not prove that a read took place: a system without a position returns the
// record untouched. A caller that uses the fields must have given them values beforehand.
Kolm_AntennaSupervisionEntry*
CAntennaSystemObj::GetAntennaSupervisionInfo(Kolm_AntennaSupervisionEntry* record)
{
    VELK_TRACE_FUNCTION("CAntennaSystemObj::GetAntennaSupervisionInfo()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(record != NULL))
        VELK_ERROR_RETURN(nullptr);
    int sector = 0;
    int index = -1;
    const bool placed = Position(sector, index);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(nullptr);
    // Nothing to read: the record stays as the caller gave it.
    if (!placed)
        VELK_RETURN(record);
    // Only a placed system gets this far, so the index is not -1, which the cast to BYTE would
    // turn into 255.
    const ServiceResult result = m_pApp->GetAntennaSupervisionInfo(BYTE(sector), BYTE(index), record);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(nullptr);
    // A result other than srOK becomes null even with no error pending, so callers must test the
    // pointer as well.
    VELK_RETURN(result == srOK ? record : nullptr);
}

// Unlike the read, a write for a system without a position is not passed over: it returns
// srUndefined and sends nothing. A missing application or a failed position lookup gives srError.
ServiceResult CAntennaSystemObj::SetAntennaSupervisionInfo(unsigned int class1, unsigned int class2,
                                                           unsigned int window, unsigned int samples)
{
    VELK_TRACE_FUNCTION("CAntennaSystemObj::SetAntennaSupervisionInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    int sector = 0;
    int index = -1;
    const bool placed = Position(sector, index);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    if (!placed)
        VELK_RETURN(srUndefined);
    // The record belongs to the antenna system as a whole: the first antenna's position holds it.
    Kolm_AntennaSupervisionEntry record{class1, class2, window, samples};
    const ServiceResult result = m_pApp->SetAntennaSupervisionInfo(BYTE(sector), BYTE(index), &record);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

void CAntennaSystemObj::GetMacroInfo(CMapStringToString& info)
{
    CBaseObject::GetMacroInfo(info);
    info.SetAt("Antenna System ID", g_antennaSystemConvTableObj.ID_ToText(GetIndex(), CT_PLAIN_LOOKUP));
    // With no antennas the two range entries are left out; the last index would otherwise be -1.
    if (m_antennas.GetSize() == 0)
        return;
    CString start, end;
    // Start and end are the first and last antennas in gathering order, not sorted by name. A
    // single antenna supplies both.
    m_antennas[0]->GetName(start);
    m_antennas[m_antennas.GetSize() - 1]->GetName(end);
    info.SetAt("Antenna Logical ID Start", start);
    info.SetAt("Antenna Logical ID End", end);
}

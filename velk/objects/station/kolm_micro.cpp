/*
 * Represents one cabinet of a micro station: its menu operations, info texts, local/remote and
 * reset commands, and a combined software report. The operations sit in one table shared by the
 * class; slot numbers run through the base class's entries first, and what is shown or enabled
 * depends on whether the cabinet holds the main unit. Commands go to the main unit in its own
 * cabinet and to TRUs elsewhere. Software texts arrive from the units at a static callback, which
 * finds the cabinet in the list of living objects, merges the texts and hands them to the
 * registered clients.
 */
#include "kolm_micro.h"

#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/objects/object_call.h"
#include "velk/objects/units/radio_objects.h"

#include <algorithm>

// Holds the objects between constructor and destructor without owning them. MainRU_SW_Report uses
// it to check that the receiver of a report still exists.
CArray<CKolm_MicroObj*> CKolm_MicroObj::m_allMicroObjects;

namespace
{

// The result of a command when the cabinet has no matching unit, the same value as a general
// error.
constexpr ServiceResult srNoUnit = srError;

// The objects of the unit kind that exist and are expected, with their index.
template <class Unit> bool Takes(Unit* unit)
{
    return unit != nullptr && unit->IsExpected();
}

} // namespace

// ---- The table ----

void CKolm_MicroOperTable::AddEntry(const CKolm_MicroObjOperStruct& entry)
{
    // The array is created with the first entry and again after FreeMicroEntries. The table owns a
    // heap copy of the entry, so the caller's struct may go away.
    if (m_pEntries == nullptr)
        m_pEntries = new CArray<CKolm_MicroObjOperStruct*>();
    m_pEntries->Add(new CKolm_MicroObjOperStruct(entry));
}

void CKolm_MicroOperTable::DeleteEntries(UINT nameID, UINT footerID, OperFunc fn)
{
    if (m_pEntries == nullptr)
        return;
    // Runs backwards because RemoveAt moves the later entries down; going forwards, the one after
    // a removed entry would be passed over. Duplicates that match in all three fields go together.
    for (INT_PTR i = m_pEntries->GetSize() - 1; i >= 0; --i)
    {
        const CKolm_MicroObjOperStruct* const entry = (*m_pEntries)[i];
        if (entry->nameID == nameID && entry->footerID == footerID && entry->fn == fn)
        {
            delete entry;
            m_pEntries->RemoveAt(i);
        }
    }
}

bool CKolm_MicroOperTable::HoldsEntryName(UINT nameID) const
{
    for (int i = 0; i < EntryCount(); ++i)
        if ((*m_pEntries)[i]->nameID == nameID)
            return true;
    return false;
}

const CKolm_MicroObjOperStruct& CKolm_MicroOperTable::Entry(int i) const
{
    // Base class slots must be subtracted before the call, as OwnEntry does. The reference that is
    // returned stays valid until the entry is deleted from the table.
    if (i < 0 || i >= EntryCount())
        throw std::invalid_argument("micro station operation index out of range");
    return *(*m_pEntries)[i];
}

void CKolm_MicroOperTable::FreeMicroEntries()
{
    if (m_pEntries == nullptr)
        return;
    for (INT_PTR i = 0; i < m_pEntries->GetSize(); ++i)
        delete (*m_pEntries)[i];
    delete m_pEntries;
    // The null pointer lets AddEntry start a new array and makes a second call return at once.
    m_pEntries = nullptr;
}

void CKolm_MicroOperTable::DeleteAllOper()
{
    // Frees this class's entries, which the base class's table does not know, before the inherited
    // ones are cleared.
    FreeMicroEntries();
    COperationTable::DeleteAllOper();
}

CKolm_MicroOperTable& CKolm_MicroObj::Table()
{
    // Built on the first call, so entries can be added during static initialization whatever the
    // order of the source files. All objects of the class share it.
    static CKolm_MicroOperTable table(kClassName, &CBaseObject::OperTable());
    return table;
}

COperationTable& CKolm_MicroObj::OperTable()
{
    return Table();
}

void CKolm_MicroObj::AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, BYTE otherCabinet,
                                 UINT otherCabinetMask, int itemType, int popupType)
{
    // The struct's order differs from the parameter order: item type and popup type come before
    // the two fields for other cabinets. Keep this in mind when adding a field.
    Table().AddEntry(
        {nameID, footerID, fn, enabledMask, itemType, popupType, otherCabinet, otherCabinetMask});
}

void CKolm_MicroObj::AddPopupHeader(UINT nameID, UINT footerID, int popupType)
{
    // A header has no function, so Operate does nothing for it. With otherCabinet 0 it is hidden
    // in cabinets without the main unit.
    Table().AddEntry({nameID, footerID, nullptr, 255, oitPopupHeader, popupType, 0, 0});
}

void CKolm_MicroObj::DeleteOperFunc(UINT nameID, UINT footerID, OperFunc fn)
{
    Table().DeleteEntries(nameID, footerID, fn);
}

bool CKolm_MicroObj::FindPopupHeader(UINT nameID)
{
    return Table().HoldsEntryName(nameID) || CBaseObject::FindPopupHeader(nameID);
}

// ---- Construction ----

CKolm_MicroObj::CKolm_MicroObj(int index) : CKolm_MicroObj(index, "MICRO KOLM") {}

CKolm_MicroObj::CKolm_MicroObj(int index, const CString& typeText) : CBaseObject(typeText, index, -1, votNone)
{
    // Registered by pointer rather than by index, since objects of different kinds may have the
    // same index.
    m_allMicroObjects.Add(this);
}

CKolm_MicroObj::~CKolm_MicroObj()
{
    // A cabinet and a "Kolm Hodu" object may share an index: only this object leaves the list.
    for (INT_PTR i = m_allMicroObjects.GetSize() - 1; i >= 0; --i)
        if (m_allMicroObjects[i] == this)
            m_allMicroObjects.RemoveAt(i);
    // The client structs were allocated by StartSW_Mon and belong to this object, so those still
    // registered are deleted here.
    for (INT_PTR i = 0; i < m_swClients.GetSize(); ++i)
        delete m_swClients[i];
    m_swClients.RemoveAll();
}

// ---- The operation slots: CBaseObject's entries first, then this table's by the cabinet rule ----

const CKolm_MicroObjOperStruct* CKolm_MicroObj::OwnEntry(int i)
{
    // The qualified call counts the base class's slots alone; the virtual one would include this
    // table. With 5 base slots, slot 4 gives null and is answered by CBaseObject, while slot 7 is
    // entry 2 here.
    const int n = CBaseObject::GetNoOfOperations();
    if (i < n)
        return nullptr;
    return &Table().Entry(i - n);
}

int CKolm_MicroObj::GetNoOfOperations()
{
    // Must count the same two parts in the same way as OwnEntry, or the last slots would be out of
    // reach or out of range.
    return CBaseObject::GetNoOfOperations() + Table().EntryCount();
}

UINT CKolm_MicroObj::GetOperationNameID(int i)
{
    const CKolm_MicroObjOperStruct* const entry = OwnEntry(i);
    return entry == nullptr ? CBaseObject::GetOperationNameID(i) : entry->nameID;
}

OperFunc CKolm_MicroObj::GetOperationID(int i)
{
    const CKolm_MicroObjOperStruct* const entry = OwnEntry(i);
    return entry == nullptr ? CBaseObject::GetOperationID(i) : entry->fn;
}

UINT CKolm_MicroObj::GetOperationFooterText(int i)
{
    const CKolm_MicroObjOperStruct* const entry = OwnEntry(i);
    return entry == nullptr ? CBaseObject::GetOperationFooterText(i) : entry->footerID;
}

int CKolm_MicroObj::GetPopupType(int i)
{
    const CKolm_MicroObjOperStruct* const entry = OwnEntry(i);
    return entry == nullptr ? CBaseObject::GetPopupType(i) : entry->popupType;
}

int CKolm_MicroObj::GetItemType(int i)
{
    const CKolm_MicroObjOperStruct* const entry = OwnEntry(i);
    if (entry == nullptr)
        return CBaseObject::GetItemType(i);
    // Outside the main unit's cabinet an entry appears only if it was added with otherCabinet set;
    // otherwise its own item type is replaced by hidden.
    return IsMainUnitCabinet() || entry->otherCabinet != 0 ? entry->itemType : int(oitHidden);
}

bool CKolm_MicroObj::IsOperationEnabled(int i)
{
    const CKolm_MicroObjOperStruct* const entry = OwnEntry(i);
    if (entry == nullptr)
        return CBaseObject::IsOperationEnabled(i);
    // The state is tested as bits: state 4 passes mask 6, since 4 & 6 is 4, but not mask 3. State
    // 0 passes no mask. Other cabinets use their own mask and need otherCabinet as well.
    const UINT state = static_cast<UINT>(GetCurrentState());
    if (IsMainUnitCabinet())
        return (state & entry->enabledMask) != 0;
    return entry->otherCabinet != 0 && (state & entry->otherCabinetMask) != 0;
}

void CKolm_MicroObj::Operate(int i)
{
    const CKolm_MicroObjOperStruct* const entry = OwnEntry(i);
    if (entry == nullptr)
    {
        CBaseObject::Operate(i);
        return;
    }
    // Popup headers have no function. Masks and the cabinet rule are not tested here;
    // IsOperationEnabled answers for those.
    if (entry->fn != nullptr)
        entry->fn(this);
}

bool CKolm_MicroObj::IsMainUnitCabinet()
{
    CObjectManager* const manager = CObjectManager::Get();
    CDXU_Obj* const dxu = manager != nullptr ? manager->GetDXU_Obj() : nullptr;
    // True implies that both the object manager and the main unit exist. GetInfo, GetMacroInfo,
    // ChangeLocalRemoteState and Reset use them without a further null test on the strength of
    // this.
    return dxu != nullptr && dxu->GetCabinetNo() == m_index;
}

// ---- Texts ----

void CKolm_MicroObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CKolm_MicroObj::GetInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const BYTE cabinet = static_cast<BYTE>(m_index);
    // Text is appended to what the caller passes in. When a later query fails, the lines gathered
    // so far stay in it.
    info.AppendFormat("Cabinet %d:\r\n", m_index);
    const CabinetType type = m_pApp->GetCabinetType(cabinet, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info += "    Type: " + g_cabinetTypeConvTableObj.ID_ToText(int(type), CT_PLAIN_LOOKUP) + "\r\n";
    const PowerSystemType power = m_pApp->GetPowerSystem(cabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info +=
        "    Power System: " + g_powerSystemTypeConvTableObj.ID_ToText(int(power), CT_PLAIN_LOOKUP) + "\r\n";
    const ClimateSystemType climate = m_pApp->GetClimateSystem(cabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info +=
        "    Climate System: " + g_climateSystemTypeConvTableObj.ID_ToText(int(climate), CT_PLAIN_LOOKUP) +
        "\r\n";
    CObjectManager* const manager = CObjectManager::Get();
    // This type is tested first, so such a cabinet gets the TRU's info and no TEI line, even if it
    // holds the main unit. Cabinet 0 takes TRU 0, every other cabinet TRU 1.
    if (int(type) == 41)
    {
        info += "\r\nKolm Hodu Info\r\n";
        if (CTRU_Obj* const tru = manager != nullptr ? manager->GetTRU_Obj(m_index == 0 ? 0 : 1) : nullptr)
            tru->GetInfo(info);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    else if (IsMainUnitCabinet())
    {
        const BYTE tei = manager->GetDXU_Obj()->GetTEI();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        info.AppendFormat("\r\nTEI: %d\r\n", int(tei));
    }
    CBaseObject::GetInfo(info);
    VELK_RETURN();
}

void CKolm_MicroObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CKolm_MicroObj::GetMacroInfo()");
    // The base class fills the map first, so a key set below replaces an entry of the same name.
    CBaseObject::GetMacroInfo(info);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const BYTE cabinet = static_cast<BYTE>(m_index);
    CString number;
    number.Format("%d", m_index);
    info.SetAt("Cabinet", number);
    const CabinetType type = m_pApp->GetCabinetType(cabinet, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info.SetAt("Cabinet Type", g_cabinetTypeConvTableObj.ID_ToText(int(type), CT_PLAIN_LOOKUP));
    const PowerSystemType power = m_pApp->GetPowerSystem(cabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info.SetAt("Power System", g_powerSystemTypeConvTableObj.ID_ToText(int(power), CT_PLAIN_LOOKUP));
    const ClimateSystemType climate = m_pApp->GetClimateSystem(cabinet);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info.SetAt("Climate System", g_climateSystemTypeConvTableObj.ID_ToText(int(climate), CT_PLAIN_LOOKUP));
    if (IsMainUnitCabinet())
    {
        // The manager and the main unit were both found by IsMainUnitCabinet just above.
        const BYTE tei = CObjectManager::Get()->GetDXU_Obj()->GetTEI();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        CString value;
        value.Format("%d", int(tei));
        info.SetAt("TEI Value", value);
    }
    VELK_RETURN();
}

void CKolm_MicroObj::Quil_MonitorReport(void* handle, const CString& name, const CString& value)
{
    CBaseObject::Quil_MonitorReport(handle, name, value);
}

bool CKolm_MicroObj::IsKolm_6TRX_Capable()
{
    VELK_TRACE_FUNCTION("CKolm_MicroObj::IsKolm_6TRX_Capable()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const bool capable = m_pApp->GetKolm_Capabilities(kc6TRX);
    VELK_RETURN(capable);
}

// ---- Local/remote and reset ----

ServiceResult CKolm_MicroObj::ChangeLocalRemoteState(int number)
{
    VELK_TRACE_FUNCTION("CKolm_MicroObj::ChangeLocalRemoteState()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    // Returned unchanged when the cabinet has no expected TRU; no command is sent in that case.
    ServiceResult result = srNoUnit;
    // The main unit's cabinet: the main unit's own change.
    if (IsMainUnitCabinet())
    {
        result = manager->GetDXU_Obj()->ChangeLocalRemoteState(number);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        VELK_RETURN(result);
    }
    CArray<CBaseObject*> trus;
    manager->GetRU_Objs(ftTRX, trus, 0);
    for (INT_PTR i = 0; i < trus.GetSize(); ++i)
    {
        CBaseObject* const tru = trus[i];
        if (!Takes(tru) || CRU_Obj::GetCabinetNo(ftTRX, tru->GetIndex()) != m_index)
            continue;
        // One command to the first expected TRU of this cabinet is enough here: the loop ends
        // after it, whatever the result. The number is passed on only in the main unit's branch.
        result = m_pQuilApp->SetLocalRemoteMode(ftTRX, tru->GetIndex());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        break;
    }
    VELK_RETURN(result);
}

ServiceResult CKolm_MicroObj::Reset(ResetFunc callback, int number)
{
    VELK_TRACE_FUNCTION("CKolm_MicroObj::Reset()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    ServiceResult result = srNoUnit;
    // The main unit's cabinet: the main unit's own reset (every monitor stopped first, the callback
    // kept for the drop of the link).
    if (IsMainUnitCabinet())
    {
        result = manager->GetDXU_Obj()->Reset(callback, number);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        VELK_RETURN(result);
    }
    // The other cabinets restart their TRUs one by one; a failed reset does not keep the next back.
    CArray<CBaseObject*> trus;
    manager->GetRU_Objs(ftTRX, trus, 0);
    // Remembers a failure of any TRU, because the result is overwritten by the next reset and at
    // the end belongs to the last TRU. The callback and the number go to the main unit's reset
    // only.
    bool failed = false;
    for (INT_PTR i = 0; i < trus.GetSize(); ++i)
    {
        CBaseObject* const tru = trus[i];
        if (!Takes(tru) || CRU_Obj::GetCabinetNo(ftTRX, tru->GetIndex()) != m_index)
            continue;
        result = m_pQuilApp->Reset(ftTRX, tru->GetIndex());
        failed = failed || !facade::NoErrorPending();
    }
    if (failed)
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

// ---- The software report ----

unsigned int CKolm_MicroObj::MakeClientPtr(unsigned int funcType, int instance)
{
    // Packs a unit into one number, with the type above bit 15 and the instance below. Type 1 with
    // instance 3 gives 65536 + 3 = 65539, which GetFuncType and GetRU_Inst split into 1 and 3
    // again. The instance must lie in 0 to 65535, or it changes the type part.
    return static_cast<unsigned int>(instance) + (funcType << 16);
}

unsigned int CKolm_MicroObj::GetFuncType(int clientValue)
{
    return static_cast<unsigned int>(clientValue) / 65536u;
}

int CKolm_MicroObj::GetRU_Inst(unsigned int clientValue)
{
    return static_cast<int>(clientValue & 0xFFFFu);
}

CRU_MainObj::SW_MonitorUser CKolm_MicroObj::User(FuncType funcType, int instance) const
{
    // Identifies this cabinet's use of a unit's monitor. Start and stop must build it from the
    // same type and instance; the cabinet's address in it leads the report back here.
    return {this, funcType, instance};
}

void CKolm_MicroObj::StartSW_Mon(const void* window, SW_ReportFunc report)
{
    VELK_TRACE_FUNCTION("CKolm_MicroObj::StartSW_Mon()");
    m_swClients.Add(new SW_MonitorStruct{window, report});
    // Only the first client starts the units' monitors; later ones share the reports that are
    // already coming in.
    if (m_swClients.GetSize() != 1)
        VELK_RETURN();
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN();
    CDXU_Obj* const dxu = manager->GetDXU_Obj();
    if (dxu != nullptr && dxu->GetCabinetNo() == m_index)
    {
        // Noted before the start, so StopSW_Mon also covers a unit whose start failed, and a
        // report arriving during the call finds the unit in the list.
        m_swStarted.Add(FuncId{ftDX, 0});
        dxu->StartSW_Mon(User(ftDX, 0), &CKolm_MicroObj::MainRU_SW_Report);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    for (int i = 0; i < manager->GetNoOfRU(ftTRX); ++i)
    {
        CTRU_Obj* const tru = manager->GetTRU_Obj(i);
        if (!Takes(tru) || tru->GetCabinetNo() != m_index)
            continue;
        m_swStarted.Add(FuncId{ftTRX, static_cast<BYTE>(tru->GetIndex())});
        tru->StartSW_Mon(User(ftTRX, tru->GetIndex()), &CKolm_MicroObj::MainRU_SW_Report);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

void CKolm_MicroObj::StopSW_Mon(const void* window)
{
    VELK_TRACE_FUNCTION("CKolm_MicroObj::StopSW_Mon()");
    bool removed = false;
    // Removes every registration of this window, backwards because of RemoveAt. The units are
    // stopped only when this call removed something and no client is left, so an unknown window
    // changes nothing.
    for (INT_PTR i = m_swClients.GetSize() - 1; i >= 0; --i)
        if (m_swClients[i]->window == window)
        {
            delete m_swClients[i];
            m_swClients.RemoveAt(i);
            removed = true;
        }
    if (!removed || m_swClients.GetSize() > 0)
        VELK_RETURN();
    // Only what this cabinet started: the units' other users (the station, another cabinet) stay.
    CObjectManager* const manager = CObjectManager::Get();
    // The member list is emptied before the units are stopped, so that a start made from within
    // one of the stop calls records its units in a new list and not in the one being walked.
    CArray<FuncId, FuncId> started;
    started.Append(m_swStarted);
    m_swStarted.RemoveAll();
    bool failed = false;
    for (INT_PTR i = 0; manager != nullptr && i < started.GetSize(); ++i)
    {
        const FuncId unit = started[i];
        // The cast gives both branches the common base type that the conditional needs. The unit
        // is looked up anew, as it may be gone since the start.
        CRU_MainObj* const object = unit.funcType == ftDX ? static_cast<CRU_MainObj*>(manager->GetDXU_Obj())
                                                          : manager->GetTRU_Obj(unit.instance);
        if (object != nullptr)
            object->StopSW_Mon(User(unit.funcType, unit.instance));
        // Collected instead of returned, so that one failed stop does not leave the remaining
        // monitors running.
        failed = failed || !facade::NoErrorPending();
    }
    if (failed)
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CKolm_MicroObj::MainRU_SW_Report(const CRU_MainObj::SW_MonitorUser& unit, const CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_MicroObj::MainRU_SW_Report()");
    CKolm_MicroObj* self = nullptr;
    // The address is only compared and not used until it is found in the list, so a report for a
    // cabinet that has been destroyed is ignored.
    for (INT_PTR i = 0; i < m_allMicroObjects.GetSize() && self == nullptr; ++i)
        if (m_allMicroObjects[i] == unit.window)
            self = m_allMicroObjects[i];
    if (self == nullptr)
        VELK_RETURN();
    const int f = int(unit.funcType);
    const int i = unit.instance;
    // A TRU beyond the text places has none: it is told like an unknown unit.
    if (f == 0)
        self->m_mainSW_Text = text;
    else if (f == 1 && i >= 0 && i < kTRU_TextSlots)
        self->m_truSW_Text[i] = text;
    else
    {
        VELK_RAISE("Unknown RU Type");
        VELK_ERROR_RETURN();
    }
    CObjectManager* const manager = CObjectManager::Get();
    // Limited to the text places, because the number of TRUs may be larger. Without a manager the
    // report holds the main unit's text alone.
    const int trus = manager != nullptr ? std::min(manager->GetNoOfRU(ftTRX), kTRU_TextSlots) : 0;
    // Built anew from the kept texts at each report, since one report brings one unit's text. Main
    // text "A", TRU 0 empty and TRU 1 "C" give "A\r\nC\r\n".
    CString combined = self->m_mainSW_Text + "\r\n";
    for (int n = 0; n < trus; ++n)
        if (!self->m_truSW_Text[n].IsEmpty())
            combined += self->m_truSW_Text[n] + "\r\n";
    // Kept in a member because the clients receive a pointer to it; the next report overwrites the
    // text behind that pointer.
    self->m_combinedSW_Text = combined;
    // A client may stop its report from inside: the list is read again each time.
    for (INT_PTR n = 0; n < self->m_swClients.GetSize(); ++n)
    {
        // A copy, since StopSW_Mon called from inside the report deletes the struct in the list.
        const SW_MonitorStruct client = *self->m_swClients[n];
        if (client.report != nullptr)
            client.report(client.window, &self->m_combinedSW_Text);
        // An error left by one client ends the round, and the clients after it do not get this
        // report.
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

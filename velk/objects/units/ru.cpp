// The unit base: the function list, positions and their texts, the macro map, fault monitors and
// the radio units' logs.
#include "ru.h"
#include "general/one_of.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "platform/ui/locale_date.h"

#include <initializer_list>
#include <string>

namespace
{

// The label every logical fault monitor's starts with, in upper case, and its length.
constexpr const char* kLogicalLabel = "FAULT STATUS FOR";
constexpr int kLogicalLabelLength = 17; // "Fault Status For "

// The rack positions 0 to 9, as the position texts and the macro map name them.
const char* const kRackNames[] = {
    "Left",   "Right",      "Door",      "Top",      "Bottom", "Auxiliary Cabinet",
    "Center", "Right side", "Left Side", "Undefined"};

const char* RackName(int rackPosition)
{
    return rackPosition >= 0 && rackPosition <= 9 ? kRackNames[rackPosition] : nullptr;
}

bool IsLogicalLabel(const CString& label)
{
    CString upper = label;
    upper.MakeUpper();
    return upper.Find(kLogicalLabel) >= 0;
}

// "YYMMDD" as the user's short date of year 20YY; "Undefined" for "000000" and for a text that is no
// date.
CString DateText(const CString& yymmdd)
{
    // Read in place: a list asks for two dates of every unit.
    const char* const digits = yymmdd.GetString();
    if (yymmdd.GetLength() != 6)
        return "Undefined";
    for (int i = 0; i < 6; ++i)
        if (digits[i] < '0' || digits[i] > '9')
            return "Undefined";
    const auto number = [digits](int at) { return (digits[at] - '0') * 10 + (digits[at + 1] - '0'); };
    const int month = number(2);
    const int day = number(4);
    if (number(0) == 0 && month == 0 && day == 0) // "000000"
        return "Undefined";
    const int year = 2000 + number(0);
    const CString text = velk::ui::ShortDateText(year, month, day);
    return text.IsEmpty() ? CString("Undefined") : text;
}

// The position of any function through the facade; false when there is none or the read fails.
bool ReadAnyPosition(FuncType funcType, int instance, Position& position)
{
    CApp* const app = CApp::GetAppObj();
    if (!VELK_CHECK(app != NULL))
        return false;
    app->GetPosition(funcType, instance, position);
    return facade::NoErrorPending();
}

} // namespace

bool CRU_Obj::IsOneOf(int value, std::initializer_list<int> values)
{
    return OneOf(value, values);
}

void CRU_Obj::TraceUnexpected(ServiceResult result)
{
    CString message;
    message.Format("Unexpected ServiceResult = %d", static_cast<int>(result));
    VELK_TRACE_MSG(message.GetString());
}

bool CRU_Obj::AppendHW_Lines(CString& info, const CString* type, const CString& productNo,
                             const CString& serialNo, const CString& revision, const CString& comment)
{
    // Appended label and value in turn, without temporaries: a list writes these lines for every unit.
    const auto line = [&info](const char* label, const CString& value)
    {
        info += label;
        info += value;
        info += "\r\n";
    };
    info += "HW Info:\r\n";
    if (type != nullptr)
        line("  Type: ", *type);
    line("  Product No: ", productNo);
    line("  Serial No: ", serialNo);
    line("  HW Rev: ", revision);
    line("  Comment: ", comment);
    CString production, service;
    ReadProduction(production, service);
    if (!facade::NoErrorPending())
        return false;
    line("  Production Date: ", production);
    line("  Service Date: ", service);
    return true;
}

CRU_Obj::CRU_Obj(const CString& typeText, int instance, FuncType /*funcType*/, int monObjectKind,
                 Velk_ObjectType velkObjectType)
    : TOperTable(typeText, instance, monObjectKind, velkObjectType)
{
}

// ---- Functions ----

void CRU_Obj::AddFuncId(FuncType funcType, unsigned char instance)
{
    m_funcIdList.Add(FuncId{funcType, instance});
}

void CRU_Obj::GetFuncIdList(CArray<FuncId, FuncId>& list, FuncType funcType)
{
    if (funcType == ftNoUnit)
    {
        list.Copy(m_funcIdList);
        return;
    }
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
        if (m_funcIdList[i].funcType == funcType)
            list.Add(m_funcIdList[i]);
}

FuncType CRU_Obj::GetFuncType()
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetFuncType()");
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN(FuncType(-1));
    VELK_RETURN(m_funcIdList[0].funcType);
}

bool CRU_Obj::FirstFuncId(FuncId& first)
{
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        return false;
    first = m_funcIdList[0];
    return true;
}

bool CRU_Obj::HoldsFuncType(FuncType funcType) const
{
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
        if (m_funcIdList[i].funcType == funcType)
            return true;
    return false;
}

// ---- Position ----

bool CRU_Obj::ReadFirstPosition(Position& position)
{
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        return false;
    if (!VELK_CHECK(m_pApp != NULL))
        return false;
    m_pApp->GetPosition(m_funcIdList[0].funcType, m_funcIdList[0].instance, position);
    return facade::NoErrorPending();
}

int CRU_Obj::GetCabinetNo()
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetCabinetNo()");
    Position position;
    if (!ReadFirstPosition(position))
        VELK_FAILURE_RETURN(0);
    VELK_RETURN(position.cabinet);
}

int CRU_Obj::GetSlot()
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetSlot()");
    Position position;
    if (!ReadFirstPosition(position))
        VELK_FAILURE_RETURN(0);
    VELK_RETURN(position.slot);
}

char CRU_Obj::GetRack()
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetRack()");
    Position position;
    if (!ReadFirstPosition(position))
        VELK_FAILURE_RETURN(char(0));
    if (position.rackPosition == 9)
        VELK_RETURN('-');
    const CString letter = g_rackPosTypeConvTableObj.ID_ToText(position.rackPosition, CT_PLAIN_LOOKUP);
    VELK_RETURN(letter.IsEmpty() ? char(0) : letter.GetString()[0]);
}

bool CRU_Obj::RemappedShelf(BYTE shelf, CabinetType cabinetType, int& remapped)
{
    remapped = shelf;
    CString initContRev;
    const ServiceResult read = m_pApp->GetInitContRev(initContRev);
    if (!facade::NoErrorPending())
        return false;
    const bool shelvesFrom21 = (m_pApp->GetStructRev() == 172 || initContRev.Find("40") >= 0) &&
                               read != srError && (cabinetType == ctKevoRUG || cabinetType == ctKevoRUS) &&
                               m_pApp->GetPowerSystem(kMainCabinet) == 33;
    if (!shelvesFrom21)
        return true;
    if (shelf == 1)
        remapped = 21;
    else if (shelf == 21)
        remapped = 41;
    else if (shelf == 31)
        remapped = 51;
    return true;
}

int CRU_Obj::GetShelf()
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetShelf()");
    Position position;
    if (!ReadFirstPosition(position))
        VELK_FAILURE_RETURN(0);
    int shelf = 0;
    if (!RemappedShelf(position.shelf, m_pApp->GetCabinetType(kMainCabinet, CString()), shelf))
        VELK_FAILURE_RETURN(0);
    VELK_RETURN(shelf);
}

int CRU_Obj::GetCabinetNo(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetCabinetNo()");
    Position position;
    if (!ReadAnyPosition(funcType, instance, position))
        VELK_FAILURE_RETURN(-1);
    VELK_RETURN(position.cabinet);
}

int CRU_Obj::GetSlotNo(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetSlotNo()");
    Position position;
    if (!ReadAnyPosition(funcType, instance, position))
        VELK_FAILURE_RETURN(-1);
    VELK_RETURN(position.slot);
}

ServiceResult CRU_Obj::CheckPhysicalPosition(const Position& position)
{
    VELK_TRACE_FUNCTION("CRU_Obj::CheckPhysicalPosition()");
    if (position.cabinet == Position::kNotGiven)
        VELK_RETURN(srOK);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    for (const FuncType cabinets : {ftCABINET_SUB, ftCABINET})
    {
        CArray<FuncId, FuncId> units;
        m_pApp->GetFuncs(cabinets, 3, units, CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        for (INT_PTR i = 0; i < units.GetSize(); ++i)
            if (units[i].instance == position.cabinet)
                VELK_RETURN(srOK);
    }
    VELK_RETURN(srIllegalValue);
}

ServiceResult CRU_Obj::SetPosition(Position position)
{
    VELK_TRACE_FUNCTION("CRU_Obj::SetPosition()");
    ServiceResult result = CheckPhysicalPosition(position);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    if (result != srOK)
        VELK_RETURN(result);
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
    {
        result = m_pApp->SetPosition(m_funcIdList[i].funcType, m_funcIdList[i].instance, &position);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
    }
    VELK_RETURN(result);
}

// ---- Texts ----

void CRU_Obj::GetPositionInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetPositionInfo()");
    Position position;
    if (!ReadFirstPosition(position))
        VELK_FAILURE_RETURN();
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = idb->GetCurrentCabinetType(kMainCabinet);
    const bool newer = GetKolm_Family(cabinetType) == kfNewerSeries;
    const FuncId first = m_funcIdList[0];

    // The splitter of a cabinet with a shared sector cabinet has no place of its own.
    const bool sharedSplitter = IsIn(kSharedSectorCabinets, cabinetType) && first.funcType == ftSplitter &&
                                first.instance == 0 && manager->GetNoOfRU(ftRU_EXTERNAL) > 0;
    if (position.cabinet == Position::kNotGiven || IsIn(kDokaCabinets, cabinetType) || sharedSplitter)
    {
        info += newer ? "IDB Info:\r\n   -" : "IDB Info:\r\n  Cabinet: Undefined";
    }
    else
    {
        if (newer)
            info += "IDB Info:\r\n";
        else
        {
            info += "IDB Info:\r\n  Cabinet: ";
            info += std::to_string(int(position.cabinet)).c_str();
        }
        if (position.rackPosition == 9 && position.shelf == Position::kNotGiven &&
            position.slot == Position::kNotGiven)
        {
            if (newer)
                info += "   -";
        }
        else
        {
            if (!newer)
            {
                const char* const rack = RackName(position.rackPosition);
                info += ", ";
                info += rack != nullptr ? rack : "Unknown Rack position";
            }
            info += newer ? "  " : "   ";
            int shelf = 0;
            if (!RemappedShelf(position.shelf, cabinetType, shelf))
                VELK_FAILURE_RETURN();
            info += "Shelf: ";
            info += ShelfPositionIdToString(shelf);
            info += "   Slot: ";
            info += SlotPositionIdToString(position.slot);
            info += " ";
        }
    }
    info += "\r\n";
    if (cabinetType == ctBira && first.funcType == ftIDM && (first.instance == 0 || first.instance == 2))
    {
        info += "or\r\n";
        info += first.instance == 0 ? "  Cabinet: 0, Center  " : "  Cabinet: 1, Center  ";
        info += "Shelf: undefined, Slot: undefined\r\n";
    }
    VELK_RETURN();
}

void CRU_Obj::GetMacroPositionInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetMacroPositionInfo()");
    Position position;
    if (!ReadFirstPosition(position))
        VELK_FAILURE_RETURN();
    if (position.cabinet == Position::kNotGiven)
    {
        info.SetAt("Cabinet", "Undefined");
        VELK_RETURN();
    }
    CString number;
    number.Format("%d", position.cabinet);
    info.SetAt("Cabinet", number);
    if (position.rackPosition == 9 && position.shelf == Position::kNotGiven &&
        position.slot == Position::kNotGiven)
        VELK_RETURN();
    const char* const rack = RackName(position.rackPosition);
    info.SetAt("Rack Position", rack != nullptr ? rack : "Unknown");
    if (position.shelf == Position::kNotGiven)
        info.SetAt("Shelf", "Undefined");
    else
    {
        number.Format("%d", position.shelf);
        info.SetAt("Shelf", number);
    }
    if (position.slot == Position::kNotGiven)
        info.SetAt("Slot", "Undefined");
    else
    {
        number.Format("%d", position.slot);
        info.SetAt("Slot", number);
    }
    VELK_RETURN();
}

void CRU_Obj::ReadProduction(CString& production, CString& service)
{
    CString produced;
    CString serviced;
    m_pApp->GetProduction(m_funcIdList[0].funcType, m_funcIdList[0].instance, produced, serviced);
    production = DateText(produced);
    service = DateText(serviced);
}

void CRU_Obj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetMacroInfo()");
    CBaseObject::GetMacroInfo(info);
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CString productNo, revision, serialNo, comment, type;
    m_pApp->GetHW_Info(m_funcIdList[0].funcType, m_funcIdList[0].instance, productNo, revision, serialNo,
                       comment, type);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info.SetAt("Type", type);
    info.SetAt("Product No", productNo);
    info.SetAt("Serial No", serialNo);
    info.SetAt("HW Rev", revision);
    info.SetAt("Comment", comment);
    CString production, service;
    ReadProduction(production, service);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info.SetAt("Production Date", production);
    info.SetAt("Service Date", service);
    GetMacroPositionInfo(info);
    VELK_RETURN();
}

void CRU_Obj::GetInventoryInfo(CString& info)
{
    GetInfo(info);
}

void CRU_Obj::GetProductNo(CString& productNo)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetProductNo()");
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CString revision, serialNo, comment, type;
    CString found;
    m_pApp->GetHW_Info(m_funcIdList[0].funcType, m_funcIdList[0].instance, found, revision, serialNo, comment,
                       type);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    productNo = found;
    VELK_RETURN();
}

void CRU_Obj::GetFaltyRUString(CString& text)
{
    GetName(text);
}

// ---- Fault monitors ----

void CRU_Obj::CollectFaultMonitors(CArray<FaultMonitorStruct>& monitors, bool logical)
{
    for (INT_PTR i = 0; i < m_statusParams.GetSize(); ++i)
    {
        const StatusParamStruct& param = *m_statusParams[i];
        if (param.kind != 2 || IsLogicalLabel(param.displayName) != logical)
            continue;
        FaultMonitorStruct monitor;
        monitor.funcType = param.funcType;
        monitor.instance = param.ruInstance;
        monitor.monitorName = param.monitorName;
        monitor.alternativeName = param.shortName;
        monitor.ownerUnit = FuncId{m_funcIdList[0].funcType, static_cast<BYTE>(m_index)};
        monitor.logical = logical;
        monitor.faulty = false;
        monitors.Add(monitor);
    }
}

void CRU_Obj::GetRU_FaultMonitors(CArray<FaultMonitorStruct>& monitors)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetRU_FaultMonitors()");
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN();
    CollectFaultMonitors(monitors, false);
    VELK_RETURN();
}

void CRU_Obj::GetLogicalRU_FaultMonitors(CArray<FaultMonitorStruct>& monitors)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetLogicalRU_FaultMonitors()");
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN();
    CollectFaultMonitors(monitors, true);
    VELK_RETURN();
}

CString CRU_Obj::GetFaultMonitorHeader(const FaultMonitorStruct& monitor)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetFaultMonitorHeader()");
    CString header;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(header);
    CArray<FuncId, FuncId> cabinets;
    m_pApp->GetFuncs(ftCABINET, 3, cabinets, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(header);
    for (INT_PTR i = 0; i < m_statusParams.GetSize(); ++i)
    {
        const StatusParamStruct& param = *m_statusParams[i];
        if (param.kind != 2 || !IsLogicalLabel(param.displayName) || param.funcType != monitor.funcType ||
            param.ruInstance != monitor.instance || param.monitorName != monitor.monitorName)
            continue;
        // A label shorter than its prefix gives an empty first line.
        header = param.displayName.Mid(kLogicalLabelLength) + "\r\n";
        for (INT_PTR c = 0; c < cabinets.GetSize(); ++c)
        {
            header += "  in Cabinet: ";
            if (cabinets[c].instance == 255)
                header += "Undefined";
            else
                header.AppendFormat("%d", cabinets[c].instance);
            if (cabinets.GetSize() > 1 && c + 1 < cabinets.GetSize())
                header += " and/or";
            header += "\r\n";
        }
        break;
    }
    VELK_RETURN(header);
}

// ---- Logs of a radio unit ----

ServiceResult CRU_Obj::GetPostMortemLog(int instance, CString& log, FuncType funcType,
                                        ProgressRptFunc progress)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetPostMortemLog()");
    if (!HoldsFuncType(ftRUS))
        VELK_RETURN(srError);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pQuilApp->GetPostMortemLog(funcType, instance, log, progress));
}

ServiceResult CRU_Obj::GetREAdditionalLog(int instance, CString& log, FuncType funcType,
                                          ProgressRptFunc progress)
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetREAdditionalLog()");
    if (!HoldsFuncType(ftRUS))
        VELK_RETURN(srError);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pQuilApp->GetREAdditionalLog(funcType, instance, log, progress));
}

bool CRU_Obj::StationHas(int capability)
{
    CObjectManager* const manager = CObjectManager::Get();
    CKolm_Obj* const station = manager != nullptr ? manager->GetKolm_Obj() : nullptr;
    if (!VELK_CHECK(station != NULL))
        return false;
    return station->GetKolm_Capabilities(Kolm_CapabilitieType(capability)) != 0 && facade::NoErrorPending();
}

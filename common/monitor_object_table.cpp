#include "common/monitor_object_table.h"

#include "general/trace.h"

#include <cctype>

// The trace entries carry the name the error files have always shown for this table.
#undef VELK_SOURCE_FILE
#define VELK_SOURCE_FILE "monitor_object_table"

CMonitorObjectTable g_monitorObjectTable;

namespace
{

// Puts v in place of the first "#1"; a text without one stays as it is.
CString PutNumber(const CString& text, int v)
{
    CString result = text;
    const int at = result.Find("#1");
    if (at >= 0)
    {
        result.Delete(at, 2);
        CString digits;
        digits.Format("%d", v);
        result.Insert(at, digits);
    }
    return result;
}

void ReplaceFirst(CString& text, const char* placeholder, int v)
{
    const int at = text.Find(placeholder);
    if (at < 0)
        return;
    text.Delete(at, 2);
    CString digits;
    digits.Format("%d", v);
    text.Insert(at, digits);
}

CString WithoutDigits(const CString& text, bool alsoHash)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char ch = text[i];
        if (std::isdigit(static_cast<unsigned char>(ch)) || (alsoHash && ch == '#'))
            continue;
        result += ch;
    }
    return result;
}

} // namespace

CMonitorObjectTable::CMonitorObjectTable()
{
    Reset();
}

CMonitorObjectTable::~CMonitorObjectTable() = default;

void CMonitorObjectTable::Reset()
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::Reset()");
    m_monitorObjectList =
        std::make_unique<CArray<CMonitorObjectTableStruct, const CMonitorObjectTableStruct&>>();
    m_internalNameList = std::make_unique<CArray<InternalNameStruct, const InternalNameStruct&>>();
    m_textList = std::make_unique<CArray<TextStruct, const TextStruct&>>();
    if (!VELK_CHECK(m_monitorObjectList != NULL && m_internalNameList != NULL && m_textList != NULL))
        VELK_ERROR_RETURN();

    int id = 0;
    const MonitorCatalogue catalogue = GetMonitorCatalogue();
    for (int i = 0; i < catalogue.count; ++i)
    {
        const MonitorCatalogueEntry& entry = catalogue.entries[i];
        const MonitorNameType type = static_cast<MonitorNameType>(entry.type);
        AddTextListElement(type, entry.displayName, entry.helpText);
        switch (entry.form)
        {
        case MonitorForm::Plain:
            AddInternalNameElement(id, type, entry.monitorPath, entry.internalName);
            break;
        case MonitorForm::Instances:
            AddInternalNameElement(id, type, entry.monitorPath, entry.internalName, entry.count1,
                                   entry.count2 != 0);
            break;
        case MonitorForm::TwoLevel:
            AddInternalNameElement(id, type, entry.monitorPath, entry.internalName, entry.count1,
                                   entry.count2);
            break;
        }
    }
    VELK_RETURN();
}

void CMonitorObjectTable::AddTextListElement(MonitorNameType type, const CString& name,
                                             const CString& description)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::AddTextListElement()");
    if (!VELK_REQUIRE(m_textList != NULL))
        VELK_ERROR_RETURN();
    TextStruct row;
    row.nameType = type;
    row.name = name;
    row.description = description;
    m_textList->Add(row);
    VELK_RETURN();
}

void CMonitorObjectTable::AppendNameRow(int& id, MonitorNameType type, const CString& path,
                                        const CString& name, int index1, int index2)
{
    InternalNameStruct row;
    row.internalId = id++;
    row.nameType = type;
    row.monitorPath = path;
    row.internalName = name;
    row.index1 = index1;
    row.index2 = index2;
    m_internalNameList->Add(row);
}

void CMonitorObjectTable::AddInternalNameElement(int& id, MonitorNameType type, const CString& path,
                                                 const CString& name)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::AddInternalNameElement()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN();
    AppendNameRow(id, type, path, name, 0, 0);
    VELK_RETURN();
}

void CMonitorObjectTable::AddInternalNameElement(int& id, MonitorNameType type, const CString& path,
                                                 const CString& name, int count, bool skipFirst)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::AddInternalNameElement()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN();
    const bool numbered = path.Find("#1") >= 0;
    for (int v = skipFirst ? 1 : 0; v < count; ++v)
    {
        if (numbered)
            AppendNameRow(id, type, PutNumber(path, v), PutNumber(name, v), v, 0);
        else
            AppendNameRow(id, type, path, name, v, 0);
    }
    VELK_RETURN();
}

void CMonitorObjectTable::AddInternalNameElement(int& id, MonitorNameType type, const CString& path,
                                                 const CString& name, int count1, int count2)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::AddInternalNameElement()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN();
    for (int v = 0; v < count1; ++v)
    {
        if (path.Find("#1") < 0)
        {
            AppendNameRow(id, type, path, name, 0, 0);
            continue;
        }
        const CString firstPath = PutNumber(path, v);
        const CString firstName = PutNumber(name, v);
        for (int i = 0; i < count2; ++i)
        {
            // "#2" stands at the end of both texts: it is cut off and the second number appended.
            if (firstPath.Find("#2") >= 0)
            {
                CString digits;
                digits.Format("%d", i);
                AppendNameRow(id, type, firstPath.Left(firstPath.GetLength() - 2) + digits,
                              firstName.Left(firstName.GetLength() - 2) + digits, v, i);
            }
            else
            {
                AppendNameRow(id, type, firstPath, firstName, v, i);
            }
        }
    }
    VELK_RETURN();
}

void CMonitorObjectTable::AddInternalNameElement(int& id, MonitorNameType type, const CString& path,
                                                 const CString& name, int first, int count, bool add)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::AddInternalNameElement()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN();
    if (add && path.Find("#1") >= 0)
    {
        for (int value = first; value < first + count; ++value)
            AppendNameRow(id, type, PutNumber(path, value), PutNumber(name, value), value, 0);
    }
    VELK_RETURN();
}

const InternalNameStruct* CMonitorObjectTable::FindNameRow(const CString& pathOrName) const
{
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        const InternalNameStruct& row = (*m_internalNameList)[i];
        if (row.monitorPath == pathOrName || row.internalName == pathOrName)
            return &row;
    }
    return nullptr;
}

void CMonitorObjectTable::AddElement(MonitorNameType type, Velk_ObjectType objectType, int instance,
                                     FuncType ruType, int ruInstance)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::AddElement()");
    if (!VELK_REQUIRE(m_internalNameList != NULL && m_monitorObjectList != NULL))
        VELK_ERROR_RETURN();
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        const InternalNameStruct& row = (*m_internalNameList)[i];
        if (row.nameType == type)
            m_monitorObjectList->Add({row.internalId, objectType, instance, ruType, ruInstance});
    }
    VELK_RETURN();
}

void CMonitorObjectTable::AddElement(MonitorNameType type, Velk_ObjectType objectType, int instance,
                                     FuncType ruType, int ruInstance, int subInstance)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::AddElement()");
    if (!VELK_REQUIRE(m_internalNameList != NULL && m_monitorObjectList != NULL))
        VELK_ERROR_RETURN();
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        const InternalNameStruct& row = (*m_internalNameList)[i];
        if (row.nameType == type && row.index1 == subInstance)
            m_monitorObjectList->Add({row.internalId, objectType, instance, ruType, ruInstance});
    }
    VELK_RETURN();
}

void CMonitorObjectTable::AddElement(const CString& pathOrName, Velk_ObjectType objectType, int instance,
                                     FuncType ruType, int ruInstance)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::AddElement()");
    if (!VELK_REQUIRE(m_internalNameList != NULL && m_monitorObjectList != NULL))
        VELK_ERROR_RETURN();
    if (const InternalNameStruct* row = FindNameRow(pathOrName))
        m_monitorObjectList->Add({row->internalId, objectType, instance, ruType, ruInstance});
    VELK_RETURN();
}

void CMonitorObjectTable::ClearMonitorObjectList()
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::ClearMonitorObjectList()");
    if (!VELK_REQUIRE(m_monitorObjectList != NULL))
        VELK_ERROR_RETURN();
    m_monitorObjectList->RemoveAll();
    VELK_RETURN();
}

void CMonitorObjectTable::KeepThese(const CStringArray& names)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::KeepThese()");
    if (!VELK_REQUIRE(m_internalNameList != NULL && m_monitorObjectList != NULL))
        VELK_ERROR_RETURN();
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        const InternalNameStruct& row = (*m_internalNameList)[i];
        bool kept = false;
        for (INT_PTR n = 0; n < names.GetSize() && !kept; ++n)
            kept = names[n] == row.monitorPath;
        if (kept)
            continue;
        for (INT_PTR o = 0; o < m_monitorObjectList->GetSize(); ++o)
        {
            if ((*m_monitorObjectList)[o].internalId == row.internalId)
            {
                m_monitorObjectList->RemoveAt(o);
                break;
            }
        }
    }
    VELK_RETURN();
}

void CMonitorObjectTable::UpdateTMA_CM_Names(bool withCM)
{
    if (withCM == m_tmaCM_Names || m_textList == nullptr)
        return;
    m_tmaCM_Names = withCM;
    for (INT_PTR i = 0; i < m_textList->GetSize(); ++i)
    {
        TextStruct& row = (*m_textList)[i];
        const int type = row.nameType;
        if (type < 101 || type > 124)
            continue;
        // Four blocks of six: CM 0 current, CM 0 voltage, CM 1 current, CM 1 voltage.
        const int block = (type - 101) / 6;
        const int n = (type - 101) % 6;
        const char* quantity = block % 2 == 0 ? "current" : "voltage";
        if (withCM)
            row.name.Format("TMA %d CM %d %s", n, block / 2, quantity);
        else
            row.name.Format("TMA %d %s", n, quantity);
    }
}

void CMonitorObjectTable::GetAllInternalIDs(CArray<int, int>& ids, CabinetType cabinetType)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetAllInternalIDs()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN();
    const MonitorExclusions excluded = GetCabinet34Exclusions();
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        const InternalNameStruct& row = (*m_internalNameList)[i];
        if (cabinetType != ctDezu)
        {
            ids.Add(row.internalId);
            continue;
        }
        const int dash = row.internalName.Find('-');
        const CString stem = dash >= 0 ? row.internalName.Left(dash) : row.internalName;
        bool skip = false;
        for (int e = 0; e < excluded.count && !skip; ++e)
            skip = stem == excluded.names[e];
        if (skip)
            continue;
        bool present = false;
        for (INT_PTR k = 0; k < ids.GetSize() && !present; ++k)
            present = ids[k] == row.internalId;
        if (!present)
            ids.Add(row.internalId);
    }
    VELK_RETURN();
}

int CMonitorObjectTable::GetInternalIdFromInternalName(const CString& pathOrName)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetInternalIdFromInternalName()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN(0);
    const InternalNameStruct* row = FindNameRow(pathOrName);
    VELK_RETURN(row ? row->internalId : 0);
}

bool CMonitorObjectTable::MonitorExists(const CString& pathOrName)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::MonitorExists()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN(false);
    VELK_RETURN(FindNameRow(pathOrName) != nullptr);
}

int CMonitorObjectTable::GetMonitorId(const CString& displayName)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetMonitorId()");
    if (!VELK_REQUIRE(m_textList != NULL && m_internalNameList != NULL))
        VELK_ERROR_RETURN(-1);
    // Numbers in the name are ignored: any instance's name finds the first row of its kind.
    const CString wanted = WithoutDigits(displayName, false);
    for (INT_PTR t = 0; t < m_textList->GetSize(); ++t)
    {
        const TextStruct& text = (*m_textList)[t];
        if (WithoutDigits(text.name, true) != wanted)
            continue;
        for (INT_PTR i = t; i < m_internalNameList->GetSize(); ++i)
        {
            if ((*m_internalNameList)[i].nameType == text.nameType)
                VELK_RETURN((*m_internalNameList)[i].internalId);
        }
        break;
    }
    VELK_RETURN(-1);
}

void CMonitorObjectTable::GetMonitorName(int internalId, CString& name)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetMonitorName()");
    if (!VELK_REQUIRE(m_internalNameList != NULL && m_textList != NULL))
        VELK_ERROR_RETURN();
    MonitorNameType type = MonitorNameType(0);
    int index1 = 0;
    int index2 = 0;
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        const InternalNameStruct& row = (*m_internalNameList)[i];
        if (row.internalId == internalId)
        {
            type = row.nameType;
            index1 = row.index1;
            index2 = row.index2;
            break;
        }
    }
    for (INT_PTR t = 0; t < m_textList->GetSize(); ++t)
    {
        if ((*m_textList)[t].nameType == type)
        {
            name = (*m_textList)[t].name;
            break;
        }
    }
    ReplaceFirst(name, "#1", index1);
    ReplaceFirst(name, "#2", index2);
    VELK_RETURN();
}

void CMonitorObjectTable::GetMonitorDescription(int internalId, CString& description)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetMonitorDescription()");
    if (!VELK_REQUIRE(m_internalNameList != NULL && m_textList != NULL))
        VELK_ERROR_RETURN();
    MonitorNameType type = MonitorNameType(0);
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        if ((*m_internalNameList)[i].internalId == internalId)
        {
            type = (*m_internalNameList)[i].nameType;
            break;
        }
    }
    for (INT_PTR t = 0; t < m_textList->GetSize(); ++t)
    {
        if ((*m_textList)[t].nameType == type)
        {
            description = (*m_textList)[t].description;
            break;
        }
    }
    VELK_RETURN();
}

void CMonitorObjectTable::GetMonitorInternalName(int internalId, CString& monitorPath, CString& internalName)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetMonitorInternalName()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN();
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        const InternalNameStruct& row = (*m_internalNameList)[i];
        if (row.internalId == internalId)
        {
            monitorPath = row.monitorPath;
            internalName = row.internalName;
            break;
        }
    }
    VELK_RETURN();
}

void CMonitorObjectTable::GetMonitorInternalName(int internalId, CString& monitorPath)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetMonitorInternalName()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN();
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        if ((*m_internalNameList)[i].internalId == internalId)
        {
            monitorPath = (*m_internalNameList)[i].monitorPath;
            break;
        }
    }
    VELK_RETURN();
}

void CMonitorObjectTable::GetMonitorInternalName(MonitorNameType type, CString& monitorPath)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetMonitorInternalName()");
    if (!VELK_REQUIRE(m_internalNameList != NULL))
        VELK_ERROR_RETURN();
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        if ((*m_internalNameList)[i].nameType == type)
        {
            monitorPath = (*m_internalNameList)[i].monitorPath;
            break;
        }
    }
    VELK_RETURN();
}

int CMonitorObjectTable::GetMonitorsForRU(Velk_ObjectType objectType, int instance, CArray<int, int>& ids)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetMonitorsForRU()");
    if (!VELK_REQUIRE(m_monitorObjectList != NULL))
        VELK_ERROR_RETURN(0);
    int added = 0;
    for (INT_PTR o = 0; o < m_monitorObjectList->GetSize(); ++o)
    {
        const CMonitorObjectTableStruct& row = (*m_monitorObjectList)[o];
        if (row.objectType == objectType && row.instance == instance)
        {
            ids.Add(row.internalId);
            ++added;
        }
    }
    VELK_RETURN(added);
}

void CMonitorObjectTable::GetVelkObjectsForInternalID(int& internalId,
                                                      CArray<Velk_ObjectId, const Velk_ObjectId&>& objects)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetVelkObjectsForInternalID()");
    if (!VELK_REQUIRE(m_monitorObjectList != NULL))
        VELK_ERROR_RETURN();
    for (INT_PTR o = 0; o < m_monitorObjectList->GetSize(); ++o)
    {
        const CMonitorObjectTableStruct& row = (*m_monitorObjectList)[o];
        if (row.internalId == internalId)
            objects.Add({row.objectType, row.instance});
    }
    VELK_RETURN();
}

FuncType CMonitorObjectTable::GetRU_Type(int internalId, Velk_ObjectType objectType, int instance)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetRU_Type()");
    if (!VELK_REQUIRE(m_monitorObjectList != NULL))
        VELK_ERROR_RETURN(ftDX);
    for (INT_PTR o = 0; o < m_monitorObjectList->GetSize(); ++o)
    {
        const CMonitorObjectTableStruct& row = (*m_monitorObjectList)[o];
        if (row.internalId == internalId && row.objectType == objectType && row.instance == instance)
            VELK_RETURN(row.ruType);
    }
    VELK_RETURN(ftDX);
}

int CMonitorObjectTable::GetRuInstance(int internalId, Velk_ObjectType objectType, int instance)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetRuInstance()");
    if (!VELK_REQUIRE(m_monitorObjectList != NULL))
        VELK_ERROR_RETURN(0);
    for (INT_PTR o = 0; o < m_monitorObjectList->GetSize(); ++o)
    {
        const CMonitorObjectTableStruct& row = (*m_monitorObjectList)[o];
        if (row.internalId == internalId && row.objectType == objectType && row.instance == instance)
            VELK_RETURN(row.ruInstance);
    }
    VELK_RETURN(0);
}

void CMonitorObjectTable::GetRUs(const CString& pathOrName, Velk_ObjectType objectType, int instance,
                                 FuncType& ruType, int& ruInstance)
{
    VELK_TRACE_FUNCTION("CMonitorObjectTable::GetRUs()");
    if (!VELK_REQUIRE(m_monitorObjectList != NULL && m_internalNameList != NULL))
        VELK_ERROR_RETURN();
    for (INT_PTR i = 0; i < m_internalNameList->GetSize(); ++i)
    {
        const InternalNameStruct& name = (*m_internalNameList)[i];
        if (name.monitorPath != pathOrName && name.internalName != pathOrName)
            continue;
        for (INT_PTR o = 0; o < m_monitorObjectList->GetSize(); ++o)
        {
            const CMonitorObjectTableStruct& row = (*m_monitorObjectList)[o];
            if (row.internalId == name.internalId && row.instance == instance && row.objectType == objectType)
            {
                ruType = row.ruType;
                ruInstance = row.ruInstance;
                VELK_RETURN();
            }
        }
    }
    VELK_RETURN();
}

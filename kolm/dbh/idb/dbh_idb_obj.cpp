#include "kolm/dbh/idb/dbh_idb_obj.h"

#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"

#include <cstring>

namespace
{

CDBH_UnitDB_Block* UnitAt(const CArray<CDBH_UnitDB_Block*, CDBH_UnitDB_Block* const&>& array, int index)
{
    return index >= 0 && index < array.GetSize() ? array.GetAt(index) : nullptr;
}

void DeleteAll(CArray<CDBH_UnitDB_Block*, CDBH_UnitDB_Block* const&>& array)
{
    while (array.GetSize() > 0)
    {
        CDBH_UnitDB_Block* block = array.GetAt(0);
        array.RemoveAt(0);
        delete block;
    }
}

} // namespace

CDBH_IDB_Obj::CDBH_IDB_Obj() = default;

CDBH_IDB_Obj::~CDBH_IDB_Obj()
{
    ClearUnitDBs();
}

bool CDBH_IDB_Obj::GetCabinetInfo_3_0(int cabinet, BYTE* info)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetCabinetInfo_3_0()");
    if (!VELK_REQUIRE(info != NULL))
        DBH_FAILURE_RETURN(false);
    if (!m_cabinetInfo_3_0)
        VELK_RETURN(false);
    VELK_RETURN(m_cabinetInfo_3_0(cabinet, info));
}

void CDBH_IDB_Obj::ClearUnitDBs()
{
    DeleteAll(m_mfdb);
    DeleteAll(m_sfdb);
    DeleteAll(m_pfdb);
    DeleteAll(m_cfdb);
}

bool CDBH_IDB_Obj::DBH_GetFuncTypeAndInstance(const BYTE* itemId, FuncType* funcType, BYTE* instance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetFuncTypeAndInstance()");
    if (!VELK_REQUIRE(funcType != NULL) || !VELK_REQUIRE(instance != NULL))
        DBH_FAILURE_RETURN(false);
    *funcType = DBH_NO_UNIT_FUNCTYPE;
    *instance = DBH_NO_UNIT_INSTANCE;
    int kind = dbh_NoFunction;
    WORD index = 0;
    if (!DBH_SplitRU_ItemId(itemId, &kind, &index) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The item id comes from the image: a bad one is a fault of the data, not of the program.
    if (index == 0)
    {
        VELK_DATA_ERROR("index > 0");
        DBH_FAILURE_RETURN(false);
    }
    const CArray<CDBH_UnitDB_Block*, CDBH_UnitDB_Block* const&>* array = nullptr;
    switch (kind)
    {
    case dbh_MainFunction:
        array = &m_mfdb;
        break;
    case dbh_SubFunction:
        array = &m_sfdb;
        break;
    case dbh_PassiveFunction:
        array = &m_pfdb;
        break;
    case dbh_CableFunction:
        array = &m_cfdb;
        break;
    default:
        VELK_DATA_ERROR("Illegal RU type.");
        DBH_FAILURE_RETURN(false);
    }
    const CDBH_UnitDB_Block* block = UnitAt(*array, index - 1);
    const CDBH_IDB_Element* type = block != nullptr ? block->GetTypeElement() : nullptr;
    if (type == nullptr)
        VELK_RETURN(true);
    *instance = type->Bound().GetByte(DBH_TYPE_INSTANCE_OFFSET);
    *funcType = static_cast<FuncType>(type->Bound().GetByte(DBH_TYPE_FUNCTYPE_OFFSET));
    VELK_RETURN(true);
}

bool CDBH_IDB_Obj::GetRU_Name(FuncType funcType, BYTE instance, char* name, int /*unused*/)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRU_Name()");
    if (!VELK_REQUIRE(name != NULL))
        DBH_FAILURE_RETURN(false);
    for (const auto* array : {&m_mfdb, &m_sfdb, &m_pfdb, &m_cfdb})
    {
        for (INT_PTR i = 0; i < array->GetSize(); ++i)
        {
            const CDBH_UnitDB_Block* block = array->GetAt(i);
            const CDBH_IDB_Element* type = block != nullptr ? block->GetTypeElement() : nullptr;
            if (type == nullptr)
                continue;
            const DBH_Extent& t = type->Bound();
            if (static_cast<FuncType>(t.GetByte(DBH_TYPE_FUNCTYPE_OFFSET)) != funcType ||
                t.GetByte(DBH_TYPE_INSTANCE_OFFSET) != instance)
                continue;
            BYTE raw[DBH_TYPE_RU_NAME_LENGTH];
            t.Read(DBH_TYPE_RU_NAME_OFFSET, DBH_TYPE_RU_NAME_LENGTH, raw);
            memcpy(name, raw, DBH_TYPE_RU_NAME_LENGTH);
            name[DBH_TYPE_RU_NAME_LENGTH] = '\0';
            VELK_RETURN(true);
        }
    }
    VELK_DATA_ERROR("Illegal Functype");
    DBH_FAILURE_RETURN(false);
}

bool CDBH_IDB_Obj::CutSpace(char* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CutSpace()");
    if (!VELK_REQUIRE(data != NULL))
        DBH_FAILURE_RETURN(false);
    size_t n = strlen(data);
    while (n > 0 && data[n - 1] == ' ')
        --n;
    data[n] = '\0';
    VELK_RETURN(true);
}

DWORD CDBH_IDB_Obj::DBH_CountElementChecksum(DWORD length, const BYTE* element)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_CountElementChecksum()");
    if (!VELK_REQUIRE(length <= 4) || !VELK_REQUIRE(element != NULL))
        DBH_FAILURE_RETURN(0);
    VELK_RETURN(dbh_core::BytesToDWORD(element, static_cast<WORD>(length)));
}

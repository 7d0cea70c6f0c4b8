// The object-list templates of the object manager: one object array per FuncType, built from the
// expected and the prepared unit lists of the IDB in memory.
#pragma once

#include "object_call.h"
#include "units/unit_objects.h"

#include <algorithm>

template <class Make>
bool CObjectManager::BuildObjectList(ObjectArray*& list, FuncType funcType, bool withPrepared, Make make)
{
    VELK_TRACE_FUNCTION("CObjectManager::BuildObjectList()");
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    // A failed query leaves its error for the caller; no text of our own.
    m_pApp->GetFuncs(funcType, 3, expected, "");
    if (!facade::NoErrorPending())
        VELK_RETURN(false);
    m_pApp->GetFuncs(funcType, 2, prepared, "");
    if (!facade::NoErrorPending())
        VELK_RETURN(false);
    if (expected.GetSize() == 0 && prepared.GetSize() == 0)
        VELK_RETURN(true);
    const int highest = std::max(GetMaxInstNo(expected), withPrepared ? GetMaxInstNo(prepared) : 0);
    list = new ObjectArray();
    list->SetSize(highest + 1);
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
        list->SetAt(i, nullptr);
    for (INT_PTR i = 0; i < expected.GetSize(); ++i)
        PlaceObject(*list, expected[i].instance, make(expected[i].instance), funcType, true);
    if (withPrepared)
        for (INT_PTR i = 0; i < prepared.GetSize(); ++i)
            PlaceObject(*list, prepared[i].instance, make(prepared[i].instance), funcType, false);
    VELK_RETURN(true);
}

template <class T> bool CObjectManager::CreateObjectList1(ObjectArray*& list, FuncType funcType)
{
    return BuildObjectList(list, funcType, true, [](int instance) -> CRU_Obj* { return new T(instance); });
}

template <class T> bool CObjectManager::CreateObjectList2(ObjectArray*& list, FuncType funcType)
{
    // The prepared units of these two cable FuncTypes get no object.
    const bool withPrepared = funcType != ftDUG_RUS && funcType != ftRUS_RUS_CPRI;
    return BuildObjectList(list, funcType, withPrepared,
                           [funcType](int instance) -> CRU_Obj* { return new T(funcType, instance); });
}

template <class T, int Builder> bool CObjectManager::CreateFuncType(FuncType funcType, int kind)
{
    static_assert(Builder >= 1 && Builder <= 3, "list builders 1 to 3");
    ObjectArray* list = nullptr;
    if constexpr (Builder == 1)
        CreateObjectList1<T>(list, funcType);
    else if constexpr (Builder == 2)
        CreateObjectList2<T>(list, funcType);
    else
        CreateObjectList3(list, funcType);
    RegisterFuncType(funcType, kind, list);
    return true;
}

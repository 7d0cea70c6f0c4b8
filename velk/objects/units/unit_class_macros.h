// The two declarations the unit classes without members of their own share: a unit class of one
// FuncType built from the instance alone, and a cable class whose FuncType comes from the creator.
#pragma once

#include "cable.h"
#include "ru_active.h"
#include "ru_passive.h"

// A unit class of one FuncType, built from the instance alone.
#define VELK_UNIT_CLASS(Class, Base, typeText, funcType, monObjectKind, velkObjectType)                      \
    class Class : public TOperTable<Class, Base>                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr const char* kClassName = #Class;                                                    \
        explicit Class(int instance)                                                                         \
            : TOperTable(typeText, instance, FuncType(funcType), monObjectKind,                              \
                         Velk_ObjectType(velkObjectType))                                                    \
        {                                                                                                    \
        }                                                                                                    \
    }

// A cable class: the FuncType comes from the creator.
#define VELK_CABLE_CLASS(Class)                                                                              \
    class Class : public TOperTable<Class, CCableObj>                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr const char* kClassName = #Class;                                                    \
        using TOperTable::TOperTable;                                                                        \
    }

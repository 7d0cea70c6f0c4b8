// The unit-class table: every FuncType of units and cables that the object manager builds through its
// list templates, with its class, list builder, kind list and the creation step that builds it.
#pragma once

#include "object_manager.h"

#include <typeinfo>

// The creation steps of the object manager that build the rows.
enum UnitCreationStep : int
{
    csCreateObjects = 0, // before the active units
    csActiveRU = 1,      // CreateActiveRU_Objects
    csAddRU_Passive = 2, // AddRU_PassiveObjects
    csAddCableset = 3,   // AddCablesetObjects
    csAddALNA = 4,       // AddALNA_Objects
    csPassiveRU = 5,     // CreatePassiveRU_Objects' own rows
    csCables = 6,        // CreatePassiveRU_Cable_Objects
};

struct UnitClassBinding
{
    FuncType funcType;
    const char* className;
    int listBuilder; // 1 T(instance), 2 T(FuncType, instance), 3 the generic passive unit
    int kind;        // 0 active, 1 passive, 2 cable
    UnitCreationStep step;
    bool conditional; // the step builds it only under its condition
    bool (CObjectManager::*create)(FuncType funcType, int kind);
    const std::type_info* type; // the class its objects are made of
};

// In build order within each step.
const CArray<UnitClassBinding>& UnitClassBindings();
// The row of a FuncType, null for one the table does not bind.
const UnitClassBinding* FindUnitClassBinding(FuncType funcType);
// Builds a bound FuncType into its kind list; false for a FuncType the table does not bind.
bool CreateBoundFuncType(CObjectManager& manager, FuncType funcType);

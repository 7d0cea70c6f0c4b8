// The configuration object of the cabinet model with twelve sub-types, as the facade asks it to map
// between the general type of the model and its sub-types. The IDB and configuration objects install
// the factory that makes it at start-up; without one the facade answers the type unchanged.
#pragma once

#include "general/general.h"

class ICabinetSubTypeConfig
{
public:
    virtual ~ICabinetSubTypeConfig() = default;
    // The general type of a sub-type (20 for 20 to 25, 26 for 26 to 31), others unchanged.
    virtual CabinetType TranslateCabinetType(const CabinetType& cabinetType) = 0;
    // The sub-type of a general type for the main unit at the position, others unchanged.
    virtual CabinetType TranslateCabinetType(const CabinetType& cabinetType, const Position& position) = 0;
};

// Makes the configuration object of the model for a cabinet type; the caller deletes it.
using CabinetSubTypeConfigFactory = ICabinetSubTypeConfig* (*)(const CabinetType& cabinetType);

// Answers the factory it replaces.
CabinetSubTypeConfigFactory SetCabinetSubTypeConfigFactory(CabinetSubTypeConfigFactory factory);
CabinetSubTypeConfigFactory GetCabinetSubTypeConfigFactory();

// The MCPA (FuncType 123): a passive unit of a class of its own, with the passive units' table and
// texts.
#pragma once

#include "ru_passive.h"

class CMCPA_Obj : public CRU_PassiveObj
{
public:
    explicit CMCPA_Obj(int instance) : CRU_PassiveObj("MCPA", instance, ftMCPA, -1, votNone) {}
};

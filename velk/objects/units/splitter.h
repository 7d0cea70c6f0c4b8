// An RX splitter; nothing registers on it (FuncType 118): a passive unit with a table of its own and the
// passive units' texts.
#pragma once

#include "unit_class_macros.h"

VELK_UNIT_CLASS(CSplitterObj, CRU_PassiveObj, "Splitter", 118, -1, -1);

// Hands out the 16-bit ids under which the station reports its monitors. The counter runs on modulo
// 65536; an id that a running monitor still holds is skipped, so that a wrapped counter never routes
// one monitor's reports to another.
#pragma once

#include "general/general.h"

#include <functional>

class CMonitorID_Manager
{
public:
    // The next id that `inUse` does not claim; srError (raised) when every id is in use.
    ServiceResult GetID(WORD& id, const std::function<bool(WORD)>& inUse);

private:
    WORD m_next = 0;
};

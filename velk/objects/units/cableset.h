// CCablesetObj: a cable set, the passive unit (FuncType 17) that groups cables. It keeps no list of
// its cables: each information call asks the IDB for the cables that name this set, so the texts
// follow the IDB in use.
#pragma once

#include "ru_passive.h"

class CCablesetObj : public CRU_PassiveObj
{
public:
    // No table of its own: a cable set shows the passive units' entries.
    explicit CCablesetObj(int instance) : CRU_PassiveObj("CABLESET", instance, ftCableset, -1, votNone) {}

    void GetInfo(CString& info) override;                        // 13: the unit's text, then the cables
    void GetMacroInfo(CMapStringToString& info) override;        // 14: the unit's keys, "Cables in set"
    void GetPositionInfo(CString& info) override { (void)info; } // 31: a cable set stands nowhere

private:
    // The cables whose cable set is this one, in the IDB's order; false on a failed read.
    bool ReadCables(CArray<FuncId, FuncId>& cables);
    // The logical ids of those cables, read once for the text and the map; false on a failed read, the
    // ids read before it kept, `listed` false when it was the cables' own.
    bool ReadCableIds(CStringArray& ids, bool& listed);
};

// One external node of the station's node control: a node the station controls or is chained with as
// a support system. Everything it shows is read afresh from the IDB's node-control data.
#pragma once

#include "velk/objects/base_object.h"

class CExternalNodeObj : public TOperTable<CExternalNodeObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CExternalNodeObj";
    // Node `index` (0 to 6) of the facade's list; its name counts from 1.
    explicit CExternalNodeObj(int index);
    // Replaces the text with the node's support-system control, logical name, hub position and
    // cascading order (on a support-system controller), distinguished name and radio access
    // technology.
    void GetInfo(CString& info) override;
};

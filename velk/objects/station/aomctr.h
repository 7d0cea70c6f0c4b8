// An MCTR of the station.
#pragma once

#include "ao.h"

// The constructor composes the name once and GetName returns that copy; no method changes the
// number, so name and texts stay in step.
class CAOMCTR_Obj : public TOperTable<CAOMCTR_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAOMCTR_Obj";
    // Named "MCTR-<number>".
    explicit CAOMCTR_Obj(BYTE number);
    void GetName(CString& name) override;
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
    BYTE GetNumber() const { return m_number; }

private:
    BYTE m_number;
    CString m_ownName;
};

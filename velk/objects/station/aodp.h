// A digital path (PCM line) of the station.
#pragma once

#include "ao.h"

class CAODP_Obj : public TOperTable<CAODP_Obj, CAO_Obj>
{
public:
    static constexpr const char* kClassName = "CAODP_Obj";
    // Named "DP-<number>".
    explicit CAODP_Obj(BYTE number);
    void GetName(CString& name) override;
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
    BYTE GetNumber() const { return m_number; }

private:
    BYTE m_number;
    CString m_ownName;
};

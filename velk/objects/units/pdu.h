// The PDU (power distribution unit): a PDU of RU type 95 carries ECMs, whose information its own
// shows, and only such a PDU, expected and with ECMs in the IDB, offers "Define ECM and Efuses...".
#pragma once

#include "ru_active.h"

class CPDU_Obj : public TOperTable<CPDU_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CPDU_Obj";
    // The RU type is read once; 0 when it cannot be read.
    explicit CPDU_Obj(int instance);

    void GetInfo(CString& info) override;
    bool IsOperationEnabled(int i) override;
    bool ResetSupported() override { return true; }
    BYTE GetRU_Type() const { return m_ruType; }

private:
    // The IDB lists an ECM function, prepared or expected.
    bool IdbHoldsECMs();

    BYTE m_ruType = 0;
};

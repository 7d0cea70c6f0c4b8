// The receiver link between an ASU and a CDU (FuncTypes 114 and 117): its signal delay (ns) and loss
// (dB) are station parameters of the link's first function, read and written through the facade
// each time, so what is shown comes back in the station's resolution.
#pragma once

#include "info_rows.h"
#include "ru_passive.h"

class CASU_CDU_RX_Obj : public TOperTable<CASU_CDU_RX_Obj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CASU_CDU_RX_Obj";
    CASU_CDU_RX_Obj(FuncType funcType, int instance)
        : TOperTable("ASU_CDU_RX", instance, funcType, -1, votNone)
    {
    }

    void GetInfo(CString& info) override;                 // 13: the unit's text, the loss and delay lines
    void GetMacroInfo(CMapStringToString& info) override; // 14: the unit's keys, "Loss" and "Delay"

    // srError, nothing asked and the outputs untouched, when the link holds no function; else the
    // facade's result. The delay (ns) goes to the low 16 bits of the caller's integer.
    ServiceResult GetDelay(int& delay);
    ServiceResult SetDelay(int delay);
    ServiceResult GetLoss(double& loss);
    ServiceResult SetLoss(double loss);

private:
    // "%i ns" of the low 16 bits, or "Unknown" when the read fails.
    CString DelayText();
    // The loss and the delay, read once for the text and the map.
    std::vector<InfoRow> InfoRows();
};

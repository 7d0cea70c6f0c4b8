// The feeders of every feeder FuncType: a passive unit whose loss (dB) and delay (ns) the terminal
// shows and sets, as station parameters of its first function.
#pragma once

#include "info_rows.h"
#include "ru_passive.h"

class CFeederObj : public TOperTable<CFeederObj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CFeederObj";
    CFeederObj(FuncType funcType, int instance) : TOperTable("FEEDER", instance, funcType, -1, votNone) {}

    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;

    // 11 without a function (the out value stays); else the facade's result.
    ServiceResult GetLoss(double& loss);
    ServiceResult SetLoss(double loss);
    ServiceResult GetDelay(WORD& delay);
    // The low 16 bits.
    ServiceResult SetDelay(int delay);

private:
    // "1.500 dB" / "0 ns", or "Unknown" when the read fails.
    CString LossText();
    CString DelayText();
    // The loss and the delay, read once for the text and the map.
    std::vector<InfoRow> InfoRows();
};

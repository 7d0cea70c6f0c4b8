// "Define ESB Delay" (6034): asks for one pair of transmission-group instance (0 to 511) and delay in
// nanoseconds (0 to 65534) for the ESB-delay dialog's Add. OK writes the pair into the caller's record;
// Cancel leaves it as it is.
#pragma once

#include "platform/ui/dialog.h"

#include <cstdint>

// The caller's record, fields in this order.
struct TG_Delay
{
    std::int32_t tgInstance;
    std::int32_t delayNs;
};

class CDefineTGdelayDialog : public velk::ui::CDialog
{
public:
    explicit CDefineTGdelayDialog(TG_Delay* result);

    // Help: 72026 for the instance, 72025 for the delay (65536 plus the edit), else the dialog's own
    // (131072 plus its template), which F1 always gives.
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    UINT m_tgInstance = 0;
    UINT m_delayNs = 0;
    TG_Delay* m_result;
};

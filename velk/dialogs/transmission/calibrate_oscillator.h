// The calibration of the station's optional reference oscillator while the terminal is connected:
// opening puts the station into calibration mode, the technician types the frequency measured, OK
// sends the correction step and asks whether the station stores the new adjustment. Cancel ends
// calibration mode without storing.
#pragma once

#include "velk/dialogs/define_dialog.h"

class CCalibrateOscillatorDialog : public CDefineDialog<CCalibrateOscillatorDialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CCalibrateOscillatorDialog";
    // The legal measured frequencies: 13000000 +/- 13 Hz.
    static constexpr double kNominalHz = 13000000.0;
    static constexpr double kToleranceHz = 13.0;

    CCalibrateOscillatorDialog();

    // Once, from the operation manager's constructor.
    static void InitOperations(int argument);
    // The menu callback on the station object.
    static void Operate(CBaseObject* object);

    // The correction step for a measured frequency: the relative deviation in parts per 10^9 with
    // the sign reversed, truncated toward zero.
    static short StepOf(double measuredHz);
    // The measured text as a frequency: only digits and one "."; empty gives 0. Nothing when the
    // text holds anything else.
    static std::optional<double> FrequencyOf(const CString& text);

    // The station is in calibration mode by this dialog.
    bool IsStarted() const { return m_started; }

    // No automation entry: nothing to check.
    bool CheckMacroData() override { return true; }

protected:
    CString TitleText() const override { return "Calibrate Optional Oscillator"; }
    // No Reset and no data exchange: there is nothing to fill.
    void ShowValues() override {}
    void StoreControls() override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    // Where a cancelled request came from: the two orders of the cancel-and-disconnect road.
    enum class From
    {
        kOK,
        kCancel,
    };
    // A station request under the progress dialog, with its text; `disable` keeps the dialog
    // disabled meanwhile.
    ServiceResult Request(const CString& text, bool disable, const std::function<ServiceResult()>& request);
    void CancelledRequest(From from);

    bool m_started = false;
};

#include "velk/dialogs/transmission/calibrate_oscillator.h"

#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/cursors.h"

#include <cmath>
#include <limits>

using namespace velk::resources;

namespace
{

// Terminal states 3, 4 and 5: the connected ones.
constexpr UINT kConnectedStates = 1u << (3 - 1) | 1u << (4 - 1) | 1u << (5 - 1);
constexpr int kStoreAdjustment = 1;
constexpr int kDiscardAdjustment = 0;

const char* const kCalibrating = "Calibrating optional oscillator...";

} // namespace

CCalibrateOscillatorDialog::CCalibrateOscillatorDialog() : CDefineDialog(IDD_CALIBRATE_OSCILLATOR)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CALIBRATE_OSCILLATOR);
}

void CCalibrateOscillatorDialog::InitOperations(int)
{
    define_dialog::RegisterEntry<CKolm_Obj>(
        Row(), {ID_CALIBRATE_OSCILLATOR, ID_CALIBRATE_OSCILLATOR_FOOTER, &Operate, kConnectedStates});
}

void CCalibrateOscillatorDialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CKolm_Obj*>(object), define_dialog::ObjectName(object));
}

short CCalibrateOscillatorDialog::StepOf(double measuredHz)
{
    return static_cast<short>(std::trunc((kNominalHz - measuredHz) * 1000000000.0 / kNominalHz));
}

std::optional<double> CCalibrateOscillatorDialog::FrequencyOf(const CString& text)
{
    int points = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] == '.')
            ++points;
        else if (!IsDigit(text[i]))
            return std::nullopt;
    }
    if (points > 1)
        return std::nullopt;
    // The family's reader, without the locale: a "." is the decimal point whatever the desktop's
    // language. Nothing to read ("", ".") leaves 0, which the range refuses.
    double value = 0;
    define_dialog::ReadDecimal(text, std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::max(), value);
    return value;
}

BOOL CCalibrateOscillatorDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCalibrateOscillatorDialog::OnInitDialog()");
    velk::ui::CDialog::OnInitDialog();
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(TRUE);
    ServiceResult result = srOK;
    {
        velk::ui::CWaitCursor wait;
        SetCapture();
        result = m_object->StartCalibrate();
        ::ReleaseCapture();
    }
    if (result == srOK)
    {
        m_started = true;
        VELK_RETURN(TRUE);
    }
    const CString hint = result == srError
                             ? CString("Make sure that installed DXU HW supports calibration of "
                                       "the oscillator.")
                             : g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP);
    DisplayUserInfo((CString("Couldn't initialize the calibration!\r\n\r\n") + hint).GetString(),
                    MB_ICONEXCLAMATION);
    // Closed as by Cancel: the flag is clear, so no stop goes out. The modal loop has not begun yet.
    EndDialog(IDCANCEL);
    VELK_RETURN(TRUE);
}

ServiceResult CCalibrateOscillatorDialog::Request(const CString& text, bool disable,
                                                  const std::function<ServiceResult()>& request)
{
    VELK_TRACE_FUNCTION("CCalibrateOscillatorDialog::Request()");
    velk::ui::CWaitCursor wait;
    SetCapture();
    m_progressDialog = CProgressDialog::Create(10000, 30, 1);
    m_progressDialog->Show(nullptr, 1, 0);
    m_progressDialog->SetWindowText(TitleText());
    m_progressDialog->SetValue(text);
    if (disable)
        EnableWindow(FALSE);
    CBaseObject::SetProgressFunc(&ProgressRpt);
    const ServiceResult result = request();
    if (CBaseObject::GetProgressFunc() == &ProgressRpt)
        CBaseObject::SetProgressFunc(nullptr);
    if (disable)
        EnableWindow(TRUE);
    CloseProgress(m_progressDialog);
    ::ReleaseCapture();
    VELK_RETURN(result);
}

void CCalibrateOscillatorDialog::CancelledRequest(From from)
{
    if (from == From::kOK)
    {
        // The dialog first, then the links through the terminal object; the title goes whatever the
        // Quil link answered.
        End(IDCANCEL);
        CObjectManager* const manager = CObjectManager::Get();
        CancelAndDisconnect(IDS_CANCELLED_DISCONNECT, manager != nullptr ? manager->GetVelk_Obj() : nullptr,
                            TitleRule::kAlways);
        return;
    }
    CancelAndDisconnect(IDS_CANCELLED_DISCONNECT, m_object, TitleRule::kQuilDisconnected);
    End(IDCANCEL);
}

void CCalibrateOscillatorDialog::StoreControls()
{
    VELK_TRACE_FUNCTION("CCalibrateOscillatorDialog::StoreControls()");
    const std::optional<double> measured = FrequencyOf(GetDlgItemText(IDC_CALIBRATE_FREQUENCY));
    if (!measured)
    {
        DisplayUserInfo("Use only numbers.", MB_ICONEXCLAMATION);
        VELK_RETURN();
    }
    if (*measured < kNominalHz - kToleranceHz || *measured > kNominalHz + kToleranceHz)
    {
        DisplayUserInfo("Illegal frequency. \r\n\r\n Legal frequency interval is 13000000 +/- 13 Hz",
                        MB_ICONEXCLAMATION);
        VELK_RETURN();
    }
    const short step = StepOf(*measured);
    ServiceResult result = Request(kCalibrating, true, [&] { return m_object->StepCalibrate(step); });
    if (result == srCancel)
    {
        CancelledRequest(From::kOK);
        VELK_RETURN();
    }
    if (result != srOK)
    {
        DisplayUserInfo(define_dialog::FailureLine(
                            "Couldn't calibrate the optional reference oscillator!\r\n\r\n", result)
                            .GetString(),
                        MB_ICONEXCLAMATION);
        VELK_RETURN();
    }
    if (DisplayUserInfo("Do you really want to store the new adjustment?",
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
    {
        result = Request(kCalibrating, false, [&] { return m_object->StopCalibrate(kStoreAdjustment); });
        if (result == srCancel)
            CancelledRequest(From::kOK);
        else if (result != srOK)
            DisplayUserInfo(define_dialog::FailureLine("Couldn't store the adjustment value!\r\n\r\n", result)
                                .GetString(),
                            MB_ICONEXCLAMATION);
        else
        {
            // The store ended calibration mode at the station: nothing is left to stop.
            m_started = false;
            End(IDOK);
        }
        VELK_RETURN();
    }
    result = Request("Stopping calibration...", false,
                     [&] { return m_object->StopCalibrate(kDiscardAdjustment); });
    if (result != srOK && result != srCancel)
        DisplayUserInfo(
            define_dialog::FailureLine("Couldn't stop the calibration!\r\n\r\n", result).GetString(),
            MB_ICONEXCLAMATION);
    m_started = false;
    if (result == srCancel)
        CancelledRequest(From::kOK);
    else
        End(IDCANCEL);
    VELK_RETURN();
}

void CCalibrateOscillatorDialog::OnCancel()
{
    VELK_TRACE_FUNCTION("CCalibrateOscillatorDialog::OnCancel()");
    if (m_progressDialog != nullptr)
        VELK_RETURN();
    if (m_started && m_object != nullptr)
    {
        const ServiceResult result =
            Request(kCalibrating, false, [&] { return m_object->StopCalibrate(kDiscardAdjustment); });
        m_started = false;
        if (result == srCancel)
        {
            CancelledRequest(From::kCancel);
            VELK_RETURN();
        }
        if (result != srOK)
            DisplayUserInfo(
                define_dialog::FailureLine("Couldn't stop the calibration!\r\n\r\n", result).GetString(),
                MB_ICONEXCLAMATION);
    }
    End(IDCANCEL);
    VELK_RETURN();
}

/*
 * Edits the parameters of an ALNA/TMA unit, which are written back as one set. The set includes a
 * gain prefix and two limit values that the dialog does not show, so GetValuesFromIDB must succeed
 * before Store will write; m_keptRead records that it did. ShowValues does this read for the
 * window and OnMacroOK for automation. Store then checks the values with Refusal and writes them.
 * Frequencies are edited in MHz but kept as a first channel and a count, and the conversion
 * depends on the unit's band.
 */
#include "velk/dialogs/antenna/define_tma_dialog.h"

#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"

#include <cmath>

using namespace velk::resources;

namespace
{

// IDB open without link, connected with the station's IDB.
constexpr UINT kLocalOrConnected = 18;
// The largest value a WORD holds, as Store casts the delays to WORD: 65536 would arrive there as
// 0.
constexpr long kMaxDelay = 0xFFFF;
// The largest value a signed short holds, the type to which Store casts the supervision limits.
constexpr long kMaxLimit = 0x7FFF;
// The gain as the IDB keeps it: a signed 16-bit count of 3/256 dB.
constexpr double kMaxGain = 384.0;

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_ALNA_TYPE_LABEL, IDC_ALNA_TYPE},
    {IDC_ALNA_TYPE, IDC_ALNA_TYPE},
    {IDC_ALNA_RX_DELAY_LABEL, IDC_ALNA_RX_DELAY},
    {IDC_ALNA_RX_DELAY, IDC_ALNA_RX_DELAY},
    {IDC_ALNA_TX_DELAY_LABEL, IDC_ALNA_TX_DELAY},
    {IDC_ALNA_TX_DELAY, IDC_ALNA_TX_DELAY},
    {IDC_ALNA_GAIN_LABEL, IDC_ALNA_GAIN},
    {IDC_ALNA_GAIN, IDC_ALNA_GAIN},
    {IDC_ALNA_LOW_FREQUENCY_LABEL, IDC_ALNA_LOW_FREQUENCY},
    {IDC_ALNA_LOW_FREQUENCY, IDC_ALNA_LOW_FREQUENCY},
    {IDC_ALNA_HIGH_FREQUENCY_LABEL, IDC_ALNA_HIGH_FREQUENCY},
    {IDC_ALNA_HIGH_FREQUENCY, IDC_ALNA_HIGH_FREQUENCY},
    {IDC_ALNA_LOW_LIMIT_LABEL, IDC_ALNA_LOW_LIMIT},
    {IDC_ALNA_LOW_LIMIT, IDC_ALNA_LOW_LIMIT},
    {IDC_ALNA_HIGH_LIMIT_LABEL, IDC_ALNA_HIGH_LIMIT},
    {IDC_ALNA_HIGH_LIMIT, IDC_ALNA_HIGH_LIMIT},
};

using V = CDefineTMA_Dialog::Values;
// The messages spell out their limits, so a changed constant needs its text changed too: 0xFFFF
// appears as 65535 and 0x7FFF as 32767. The type has no row here because it is picked from a list;
// Refusal checks it separately.
const define_dialog::Field<V> kFields[] = {
    define_dialog::FieldOf<&V::rxDelay>(
        IDC_ALNA_RX_DELAY, 0, kMaxDelay,
        {0, "Illegal value.\r\nLegal values of RX delay (ns) are 0 to 65535."}),
    define_dialog::FieldOf<&V::txDelay>(
        IDC_ALNA_TX_DELAY, 0, kMaxDelay,
        {0, "Illegal value.\r\nLegal values of TX delay (ns) are 0 to 65535."}),
    define_dialog::FieldOf<&V::gain>(IDC_ALNA_GAIN, -kMaxGain, kMaxGain,
                                     {0, "Illegal value.\r\nLegal values of Gain (dB) are -384 to 384."}, 3),
    define_dialog::FieldOf<&V::lowFrequency>(
        IDC_ALNA_LOW_FREQUENCY, 0, 10000,
        {0, "Illegal value.\r\nLegal values of Low frequency (MHz) are 0 to 10000."}, 1),
    define_dialog::FieldOf<&V::highFrequency>(
        IDC_ALNA_HIGH_FREQUENCY, 0, 10000,
        {0, "Illegal value.\r\nLegal values of High frequency (MHz) are 0 to 10000."}, 1),
    define_dialog::FieldOf<&V::lowLimit>(
        IDC_ALNA_LOW_LIMIT, 0, kMaxLimit,
        {0, "Illegal value.\r\nLegal values of Supervision low limit are 0 to 32767."}),
    define_dialog::FieldOf<&V::highLimit>(
        IDC_ALNA_HIGH_LIMIT, 0, kMaxLimit,
        {0, "Illegal value.\r\nLegal values of Supervision high limit are 0 to 32767."}),
};

template <class Unit> AutomationEntry TMA_Entry()
{
    return [](CBaseObject* object, VelkRun& block, VelkResult&)
    {
        const auto* run = std::any_cast<VelkDefineTMA_Run>(&block.values);
        auto* const unit = dynamic_cast<Unit*>(object);
        if (run == nullptr || unit == nullptr)
            return false;
        // Filled by position, so the order must stay that of the members of Values. Two
        // neighbouring fields of the same type, such as the delays, could be swapped without a
        // compile error.
        const V values{run->tmaType,      long(run->rxDelay), long(run->txDelay), run->gain,
                       run->lowFrequency, run->highFrequency, run->lowLimit,      run->highLimit};
        return CDefineTMA_Dialog::Operate(unit, values);
    };
}

} // namespace

CDefineTMA_Dialog::CDefineTMA_Dialog() : CDefineDialog(IDD_DEFINE_ALNA_TMA)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_ALNA_TMA);
}

void CDefineTMA_Dialog::InitOperations(int)
{
    // Each class has its own callback because each callback casts to its own class. Both are
    // registered whatever the cabinet type or revision.
    define_dialog::RegisterEntry<CALNA_A_Obj>(
        Row(), {ID_DEFINE_ALNA_TMA, ID_DEFINE_ALNA_TMA_FOOTER, &OperateA, kLocalOrConnected});
    define_dialog::RegisterEntry<CALNA_B_Obj>(
        Row(), {ID_DEFINE_ALNA_TMA, ID_DEFINE_ALNA_TMA_FOOTER, &OperateB, kLocalOrConnected});
    InstallAutomationEntries();
}

void CDefineTMA_Dialog::OperateA(CBaseObject* object)
{
    ShowFor(dynamic_cast<CALNA_A_Obj*>(object), define_dialog::ObjectName(object));
}

void CDefineTMA_Dialog::OperateB(CBaseObject* object)
{
    ShowFor(dynamic_cast<CALNA_B_Obj*>(object), define_dialog::ObjectName(object));
}

bool CDefineTMA_Dialog::Operate(CALNA_Obj* object, const Values& values)
{
    // The lambda keeps a reference to the caller's values, so it must not be used after this call
    // has returned.
    return Automate(object, define_dialog::ObjectName(object),
                    [&values](CDefineTMA_Dialog& dialog) { dialog.m_macroValues = values; });
}

void CDefineTMA_Dialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineTMA_A, TMA_Entry<CALNA_A_Obj>());
    SetAutomationEntry(AutomationTarget::kDefineTMA_B, TMA_Entry<CALNA_B_Obj>());
}

bool CDefineTMA_Dialog::GetValuesFromIDB(Values& values)
{
    VELK_TRACE_FUNCTION("CDefineTMA_Dialog::GetValuesFromIDB()");
    WORD rxDelay = 0;
    WORD txDelay = 0;
    float gain = 0;
    short count = 0;
    short first = 0;
    short low = 0;
    short high = 0;
    int tmaType = 0;
    CByteArray prefix;
    // The chain stops at the first getter that fails. The last one writes m_value3 and m_value4
    // straight into the members, while the gain prefix waits in a local until everything has been
    // read.
    const bool read = m_object->GetTMA_Type(tmaType) == srOK && m_object->GetALNA_Delay(rxDelay) == srOK &&
                      m_object->GetALNA_TX_Delay(txDelay) == srOK &&
                      m_object->GetALNA_Gain(prefix, gain) == srOK &&
                      m_object->GetALNA_ARFCN_Info(count, first) == srOK &&
                      m_object->GetALNA_SUP_Limits(low, high, m_value3, m_value4) == srOK;
    double lowFrequency = 0;
    double highFrequency = 0;
    // The getter delivers the channel numbers as signed shorts; the casts restore the unsigned
    // value. A count of 40000 would come as -25536 and be turned back into 40000. A range that
    // cannot be converted is treated like a failed read.
    if (!read || !CALNA_Obj::RX_FrequencyRange(m_object->GetFrequency(), WORD(first), WORD(count),
                                               lowFrequency, highFrequency))
    {
        DisplayUserInfo("Couldn't get the ALNA/TMA parameters!", MB_ICONEXCLAMATION);
        VELK_RETURN(false);
    }
    m_gainPrefix.Copy(prefix);
    // Set after the prefix has been taken over, since from here on Store is willing to write the
    // kept values back.
    m_keptRead = true;
    values = {tmaType, rxDelay, txDelay, gain, lowFrequency, highFrequency, low, high};
    VELK_RETURN(true);
}

// Returns the text to show the user, or an empty string when the values are accepted. The checks
// run from the type through the field ranges to the band, and first and count are filled by the
// last one, so a caller may use them only after an empty answer.
CString CDefineTMA_Dialog::Refusal(const Values& values, WORD& first, WORD& count) const
{
    // Compares the texts and not the ids: besides tmpUnknown itself, an id that the table words in
    // the same way is refused.
    if (g_TMA_ParameterTypeConvTableObj.ID_ToText(values.tmaType, CT_PLAIN_LOOKUP) ==
        g_TMA_ParameterTypeConvTableObj.ID_ToText(tmpUnknown, CT_PLAIN_LOOKUP))
        return OperationText(IDS_UNKNOWN_ILLEGAL);
    if (const define_dialog::Field<V>* const field = define_dialog::FieldOutOfRange(kFields, values))
        return define_dialog::MessageText(field->message);
    if (!CALNA_Obj::ARFCN_Range(m_object->GetFrequency(), values.lowFrequency, values.highFrequency, first,
                                count))
        return "Illegal value.\r\nThe frequencies are not a range of the unit's band.";
    return CString();
}

bool CDefineTMA_Dialog::CheckMacroData()
{
    // Refusal asks the unit for its frequency band and so cannot run without an object.
    if (m_object == nullptr)
        return false;
    WORD first = 0;
    WORD count = 0;
    // The channel range worked out here is dropped; Store calculates it again for the write.
    const CString refusal = Refusal(m_macroValues, first, count);
    return refusal.IsEmpty() || RefuseMacroData(refusal);
}

ServiceResult CDefineTMA_Dialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefineTMA_Dialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    // What is kept as read comes from the IDB first.
    Values stored;
    // The values read are not used. The call is made for what it leaves in the members: the gain
    // prefix, the two hidden limits and m_keptRead.
    if (!GetValuesFromIDB(stored))
        VELK_RETURN(srError);
    VELK_RETURN(Store(m_macroValues));
}

ServiceResult CDefineTMA_Dialog::Store(const Values& values)
{
    // Without the kept values read nothing is written: they would be lost.
    if (!m_keptRead)
        return srError;
    WORD first = 0;
    WORD count = 0;
    // Needed even for automation values that were checked before, because it also yields the first
    // channel and the count for the write.
    const CString refusal = Refusal(values, first, count);
    if (!refusal.IsEmpty())
    {
        DisplayUserInfo(refusal.GetString(), MB_ICONEXCLAMATION);
        return srIllegalValue;
    }
    // The gain to three decimals, as it is shown.
    const float gain = static_cast<float>(std::round(values.gain * 1000.0) / 1000.0);
    const auto write = [&]
    {
        // The casts of the delays and limits cut nothing off, as Refusal has already held them to
        // the ranges of WORD and of a positive short.
        return m_object->SetALNA_Parameters(WORD(values.rxDelay), WORD(values.txDelay), m_gainPrefix, gain,
                                            short(count), short(first), short(values.lowLimit),
                                            short(values.highLimit), m_value3, m_value4, values.tmaType);
    };
    // The same write runs either way; with a terminal connected it is wrapped in a progress
    // display, from which srCancel can come back.
    const ServiceResult result =
        define_dialog::TerminalConnected()
            ? WriteWithProgress("Define ALNA/TMA", "Setting ALNA/TMA parameters...", write)
            : write();
    // A cancelled write skips EndByResult, so it is not reported as a failure to set the
    // parameters.
    if (result == srCancel)
        return result;
    return EndByResult(result, "Couldn't set ALNA/TMA parameters!\r\n\r\n");
}

velk::ui::CComboBox* CDefineTMA_Dialog::TypeList()
{
    return dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_ALNA_TYPE));
}

BOOL CDefineTMA_Dialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CDefineTMA_Dialog::OnInitDialog()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(FALSE);
    velk::ui::CComboBox* const list = TypeList();
    list->ResetContent();
    // The rows go in by table index, so a list position equals a table index. ShowValues and
    // StoreControls rely on that when they convert with ID_ToIndex and IndexToID; a list that
    // sorts itself would give the wrong type.
    for (int i = 0; i < g_TMA_ParameterTypeConvTableObj.GetSize(allRows); ++i)
        list->AddString(g_TMA_ParameterTypeConvTableObj.IndexToText(i));
    // Comes after the filling because ShowValues selects a row, which must exist by then.
    VELK_RETURN(CDefineDialog::OnInitDialog());
}

// If the read fails, the fields stay unfilled, and unless an earlier read succeeded Store will
// refuse to write.
void CDefineTMA_Dialog::ShowValues()
{
    Values values = m_macroValues;
    Values stored;
    // The kept bytes are read even when the automation's values are shown.
    if (!GetValuesFromIDB(stored))
        return;
    if (m_macro == 0)
        values = stored;
    TypeList()->SetCurSel(g_TMA_ParameterTypeConvTableObj.ID_ToIndex(values.tmaType));
    FillFields(kFields, values);
}

void CDefineTMA_Dialog::StoreControls()
{
    Values values;
    const int index = TypeList()->GetCurSel();
    // With no row selected the index is negative and the type becomes tmpUnknown, which Refusal
    // turns down, so Store tells the user instead of writing a made-up type.
    values.tmaType = index < 0 ? int(tmpUnknown) : g_TMA_ParameterTypeConvTableObj.IndexToID(index);
    if (!ReadFields(kFields, values))
        return;
    Store(values);
}

std::span<const define_dialog::HelpGroup> CDefineTMA_Dialog::HelpGroups() const
{
    return kHelpGroups;
}

/*
 * Reads a backup time test result through a DXU or an ECU object and shows it as text. SetObject
 * keeps the unit and calls UpdateView, which makes the read inside RunLong and then hands its
 * result and the filled record to the static ResultText. ResultText picks the known items out of
 * the record and builds the lines.
 */
#include "velk/monitors/views/display_battery_backup_time_test_result_view.h"

#include "velk/facade/ec_parameter_reader.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"

#include "general/conv_table.h"
#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "general/trace.h"
#include "platform/ui/locale_date.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CDisplayBatteryBackupTimeTestResultView, CBaseDisplayView)

namespace
{

using facade::CEC_ParameterReader;
using facade::EC_ParameterItem;

const char kDateId[] = "EE0026";
const char kMeasuredId[] = "EE0027";
const char kResultId[] = "EE0028";

// By result code; any other code is "Undefined".
const char* const kResultTexts[] = {
    "Test passed",
    "Test failed",
    "Test not completed. EPC bus fault.",
    "Test not completed. High battery temperature.",
    "Test not completed. Test disabled.",
};
// Index of "Test failed" in the table above; it has to move with that entry.
constexpr int kFailed = 1;

} // namespace

CDisplayBatteryBackupTimeTestResultView::~CDisplayBatteryBackupTimeTestResultView()
{
    m_dxu_object = nullptr;
    m_ecu_object = nullptr;
    m_object = nullptr;
}

int CDisplayBatteryBackupTimeTestResultView::BindObject(CBaseObject* object, int funcType)
{
    return SetObject(object, funcType);
}

int CDisplayBatteryBackupTimeTestResultView::SetObject(CBaseObject* object)
{
    // Without a FuncType the object's own class decides: an ECU gives ftECU, anything else, null
    // included, gives ftDX.
    return SetObject(object, dynamic_cast<CECU_Obj*>(object) != nullptr ? ftECU : ftDX);
}

int CDisplayBatteryBackupTimeTestResultView::SetObject(CBaseObject* object, int funcType)
{
    m_object = object;
    // A cast that doesn't fit leaves the pointer null. If neither pointer is set, UpdateView logs
    // that and leaves without a read.
    if (funcType == ftDX)
        m_dxu_object = dynamic_cast<CDXU_Obj*>(object);
    else
        m_ecu_object = dynamic_cast<CECU_Obj*>(object);
    BindHead(object);
    UpdateView();
    return 0;
}

void CDisplayBatteryBackupTimeTestResultView::UpdateView()
{
    VELK_TRACE_FUNCTION("CDisplayBatteryBackupTimeTestResultView::UpdateView()");
    if (m_dxu_object == nullptr && m_ecu_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__,
                 "m_dxu_object != NULL || m_ecu_object != NULL");
        VELK_RETURN();
    }
    // The record is declared outside the lambda because ResultText needs it after RunLong has
    // returned.
    SpecificDynamic_EC_Parameters record;
    const LongCall read = RunLong(
        [&]
        {
            return m_dxu_object != nullptr ? m_dxu_object->GetBatteryBackupTimeTestResult(record)
                                           : m_ecu_object->GetBatteryBackupTimeTestResult(record);
        });
    // A refused call leaves the view's text as it was, since SetText is not reached.
    if (read.refused)
        VELK_RETURN();
    if (read.storedError)
        VELK_ERROR_RETURN();
    SetText(ResultText(read.result, record));
    // Comes after SetText, which has by then emptied the view, as a cancelled read gives an empty
    // text.
    if (read.result == srCancel)
        CancelAndDisconnect(read);
    VELK_RETURN();
}

CString CDisplayBatteryBackupTimeTestResultView::ResultText(ServiceResult read,
                                                            const SpecificDynamic_EC_Parameters& record)
{
    if (read == srCancel)
        return CString();
    if (read != srOK)
        return "Could not display Battery backup time test result: " +
               g_serviceResultTypeConvTableObj.ID_ToText(read, CT_PLAIN_LOOKUP);
    CString dateLine;
    CString measuredLine;
    CString resultLine;
    // Stays -1 when the record has no result item, which also keeps the measured time out of the
    // text.
    int result = -1;
    CEC_ParameterReader reader(record);
    EC_ParameterItem item;
    bool shortItem = false;
    while (reader.Next(item))
    {
        // The least bytes the code below reads from the item. An unknown id needs 0, so it is
        // passed over instead of counting as short.
        const std::size_t needs = item.id == kDateId       ? 3
                                  : item.id == kMeasuredId ? 2
                                  : item.id == kResultId   ? 1
                                                           : 0;
        if (!item.Holds(needs))
        {
            shortItem = true;
            break;
        }
        if (item.id == kDateId)
        {
            // The year byte counts from 2000: the bytes 24, 5, 17 give 17 May 2024.
            int year = 2000 + item.Byte(0);
            int month = item.Byte(1);
            int day = item.Byte(2);
            // A month or day out of range reads as the first day the station can date.
            if (month < 1 || month > 12 || day < 1 || day > 31)
                year = 2000, month = 1, day = 1;
            dateLine = "Date for test: " + velk::ui::ShortDateText(year, month, day) + "\r\n";
        }
        else if (item.id == kMeasuredId)
            measuredLine.Format("Measured backup time: %d hours %d minutes\r\n", item.Byte(0), item.Byte(1));
        else if (item.id == kResultId)
        {
            // A byte can't be negative, so the upper bound is the one check the table index needs;
            // code 5 already reads "Undefined".
            result = item.Byte(0);
            resultLine = CString("Result: ") +
                         (result < int(std::size(kResultTexts)) ? kResultTexts[result] : "Undefined") +
                         "\r\n";
        }
    }
    // The lines were kept apart while reading, so their order here doesn't depend on the order of
    // the items.
    CString text = dateLine + resultLine;
    // A test that was not completed shows no measured time, even if the record holds one.
    if (result == 0 || result == kFailed)
        text += measuredLine;
    // Lines read before the record broke off are kept, with this note after them.
    if (shortItem || reader.Incomplete())
        text += CString(CEC_ParameterReader::kIncompleteText) + "\r\n";
    return text;
}

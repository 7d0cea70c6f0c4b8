/*
 * Reads the SFP information of a unit's ports and shows it as one text. SetObject binds the object
 * and runs CollectPorts as a long call; CollectPorts picks the unit type and port count from the
 * object's class and appends one passage per port. The text is shown after the whole read has
 * ended, not port by port.
 */
#include "velk/monitors/views/display_sfp_info_view.h"

#include "velk/facade/app_call.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/rus.h"

#include "general/error_handler.h"
#include "general/trace.h"

IMPLEMENT_DYNCREATE(CDisplaySfpInfoView, CBaseDisplayView)

namespace
{

constexpr BYTE kMainUnitPorts = 6;
constexpr BYTE kRadioUnitPorts = 2;

CString PortLetter(BYTE port)
{
    // Port 0 gives "a" and port 5 gives "f".
    return CString(char('a' + port));
}

} // namespace

CDisplaySfpInfoView::~CDisplaySfpInfoView()
{
    if (m_object == nullptr)
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
    m_object = nullptr;
}

ServiceResult CDisplaySfpInfoView::CollectPorts(CString& text)
{
    VELK_TRACE_FUNCTION("CDisplaySfpInfoView::CollectPorts()");
    const bool mainUnit = dynamic_cast<CDUG_Obj*>(m_object) != nullptr;
    // A radio group gets its note with srOK, before any port is asked.
    if (dynamic_cast<CREG_Obj*>(m_object) != nullptr)
    {
        text = "\r\n SFP information is not supported for a radio group \r\n";
        VELK_RETURN(srOK);
    }
    // An object of another class leaves the text empty and still counts as success.
    if (!mainUnit && dynamic_cast<CRUS_Obj*>(m_object) == nullptr)
        VELK_RETURN(srOK);
    // A radio unit without an index is asked as instance 0.
    const int instance = mainUnit || m_object->GetIndex() == -1 ? 0 : m_object->GetIndex();
    // A main unit is asked as ftDX instance 0 whatever its index; a radio unit with index 3 is
    // asked as ftRUS instance 3.
    const FuncId unit{mainUnit ? ftDX : ftRUS, BYTE(instance)};
    const BYTE ports = mainUnit ? kMainUnitPorts : kRadioUnitPorts;
    for (BYTE port = 0; port < ports; ++port)
    {
        CString information;
        CString state;
        const ServiceResult result = m_object->GetSfpInfo(unit, port, information, state);
        if (!facade::NoErrorPending())
            VELK_ERROR_RETURN(result);
        if (result == srCancel)
            VELK_RETURN(result);
        const CString name =
            mainUnit ? "DUG:" + PortLetter(port) : BuildString("RE:%d Port:%d", instance, int(port));
        // A failed port adds its own line and the loop goes on, so one port without a link does
        // not hide the ports after it.
        if (result == srOK)
        {
            information.Replace("\n", "\r\n");
            text += information + "\r\n";
        }
        else if (result == srError)
            text += mainUnit ? "\r\n There is no CPRI Link for this DUG: " + PortLetter(port) + "\r\n"
                             : "\r\n Destination error " + name + "\r\n";
        else
            text += "\r\n SPF INFO " + name + " is " + state + "\r\n";
    }
    VELK_RETURN(srOK);
}

int CDisplaySfpInfoView::SetObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplaySfpInfoView::SetObject()");
    m_object = object;
    BindHead(object);
    CString text;
    const LongCall read = RunLong([&] { return CollectPorts(text); });
    if (read.refused)
        VELK_RETURN(0);
    // With a stored error the passages collected so far are dropped and the view's text stays as
    // it was.
    if (read.storedError)
        VELK_ERROR_RETURN(int(read.result));
    // A cancelled read shows what was read before it, then takes the links down.
    UpdateStatus(this, text);
    if (read.result == srCancel)
        CancelAndDisconnect(read);
    VELK_RETURN(0);
}

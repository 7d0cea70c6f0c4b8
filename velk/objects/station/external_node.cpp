/*
 * Builds the readable text of one external node by asking the application object for one property
 * after another. The hub position is added only on a support system controller, and the cascading
 * order only for the hub positions hpECX and hpECY from revision kCascadingStructRev on.
 */
#include "external_node.h"

#include "velk/objects/object_call.h"

namespace
{

// Takes its argument by value because Trim changes the string in place.
CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

} // namespace

CExternalNodeObj::CExternalNodeObj(int index) : TOperTable("External Node", index, -1, votNone) {}

void CExternalNodeObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CExternalNodeObj::GetInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // Each answer is shown as it comes: a raise in a call stays with the error handler while the text
    // is completed.
    info = "Support System Control:\r\n";
    info += "  " +
            g_supportSystemControllerTypeConvTableObj.ID_ToText(m_pApp->GetSupportSystemControl(m_index),
                                                                CT_PLAIN_LOOKUP) +
            "\r\n";
    info += "Logical Name:\r\n";
    info += "  " + Trimmed(m_pApp->GetLogicalName(m_index)) + "\r\n";
    if (m_pApp->IsSupportSystemController())
    {
        // Kept in a variable because it is both shown and used to decide on the cascading order,
        // so the two agree.
        const int hub = m_pApp->GetHubPosition(m_index);
        info += "HUB Position:\r\n";
        info += "  " + g_hubPositionConvTableObj.ID_ToText(hub, CT_PLAIN_LOOKUP) + "\r\n";
        if (m_pApp->GetStructRev() >= kCascadingStructRev && (hub == hpECX || hub == hpECY))
            info.AppendFormat("Cascading Order:\r\n  %d\r\n", m_pApp->GetCascadingOrder(m_index));
    }
    info += "Full Distinguished Name:\r\n";
    info += "  " + Trimmed(m_pApp->GetFullDistinguishedName(m_index)) + "\r\n";
    info += "Radio Access Technology:\r\n";
    info += "  " + g_radioAccessTechnologyTypeConvTableObj.ID_ToText(
                       m_pApp->GetRadioAccessTechnology(m_index), CT_PLAIN_LOOKUP);
    VELK_RETURN();
}

// The station's software text: the main unit's packages and functionality, the radio units' RAM and
// flash software and each radio's loaded modules.
#include "station_objects.h"

#include "velk/objects/object_call.h"

namespace
{

// The radio logs are short reads; their progress is not shown.
ProgressRptResponse NoProgress(BYTE /*percent*/, CString& /*text*/)
{
    // The answer is the same at each call, so this callback never cancels a read.
    return prrGoOn;
}

CString Readable(const CString& text)
{
    // A match anywhere replaces the whole text, not just the matching words.
    if (text.Find("Wrong state") >= 0)
        return "Cannot present SW version while function change is ongoing";
    return text;
}

// Starts with its own line break, so an entry can be appended straight after a file package name
// or after another entry.
constexpr const char* kAssociated = "\r\n  Associated RE SW:  ";

} // namespace

// Appends to the three texts: RE entries to ramLines and flashLines in step, then one section for
// each ftRUS unit to reText. The result returned is that of the last read made, whichever of the
// two parts it belongs to.
ServiceResult
CKolm_Obj::GetRUS_SW_Information(const CArray<DetectedHW_Info, const DetectedHW_Info&>& detected,
                                 CString& ramLines, CString& flashLines, CString& reText)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetRUS_SW_Information()");
    if (!VELK_CHECK(m_pApp != NULL && m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    // Stays srUndefined when no read is made, for example with an empty detected list and no
    // extended capability. The caller then falls back to its short form.
    ServiceResult result = srUndefined;
    const bool extended = GetKolm_Capabilities(kcRE_SW_Information) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    if (extended)
    {
        // RE by RE while the station says another follows.
        for (int index = 1; index <= 255; ++index)
        {
            ExtRUS_SW_Info info;
            // The index travels as a BYTE, so 255 is the last usable one; 256 would wrap to 0.
            result = m_pApp->GetExtRUS_SW_Information(BYTE(index), info);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(result);
            if (result != srOK)
                break;
            ramLines += kAssociated + Readable(info.text1);
            flashLines += kAssociated + Readable(info.text2);
            // Tested after the entry is added, so the last RE is included: byte2 values of 1, 1, 0
            // give three entries.
            if (info.byte2 != 1)
                break;
        }
    }
    else
    {
        for (INT_PTR i = 0; i < detected.GetSize(); ++i)
        {
            if (detected[i].funcType != ftDX ||
                (detected[i].variantCode != rutDUG_ZunaCPRI && detected[i].variantCode != rutDUG_ZunaAlt))
                continue;
            RUS_SW_Info info;
            result = m_pApp->GetRUS_SW_Information(info);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(result);
            if (result == srOK)
            {
                ramLines += kAssociated + Readable(info.text1);
                flashLines += kAssociated + Readable(info.text2);
            }
            // One matching main unit is enough, because this read takes no unit index and a second
            // match would only repeat it.
            break;
        }
    }
    for (INT_PTR i = 0; i < detected.GetSize(); ++i)
    {
        if (detected[i].funcType != ftRUS)
            continue;
        CString log;
        result = m_pQuilApp->GetListLoadModuleContainersLog(ftRUS, detected[i].unitIndex, log, NoProgress);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        CString head;
        head.Format("\r\n\r\nRE%d:\r\n", int(detected[i].unitIndex));
        // A radio whose read fails keeps its heading and gets a notice, so it does not vanish from
        // the report.
        reText += head + (result == srOK ? log : CString("Unable to read SW information.\r\n"));
    }
    VELK_RETURN(result);
}

// The text has three possible forms: a notice when the station has no software information, the
// short form without radio data, and the full form. Everything is appended to text except the
// notice, which replaces it.
ServiceResult CKolm_Obj::GetKolm_SW_Information(CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetKolm_SW_Information()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    Kolm_SW_Information info;
    const ServiceResult result = m_pApp->GetKolm_SW_Information(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result != srOK)
    {
        text = " Kolm SW information is not present in Base Station";
        VELK_RETURN(result);
    }
    const CString functionality =
        g_Kolm_SW_FunctionalityTypeConvTableObj.ID_ToText(info.swFunctionality, CT_PLAIN_LOOKUP);
    // Captures by reference and writes straight into text, so each path may call it once at most.
    auto shortForm = [&]
    {
        text += "Kolm SW functionality:\r\n  " + functionality;
        text += "\r\nRAM file package:\r\n  " + info.ramFilePackage;
        text += "\r\nFlash file package:\r\n  " + info.flashFilePackage;
        text += "\r\nFlash backup file package:\r\n  " + info.flashBackupFilePackage;
    };
    CArray<DetectedHW_Info, const DetectedHW_Info&> detected;
    const ServiceResult hardware = m_pApp->GetDetectedHW_Info(detected);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(hardware);
    if (hardware != srOK)
    {
        shortForm();
        // Apart from a cancel, a failed hardware read still counts as srOK, since the main unit's
        // own part has been delivered.
        VELK_RETURN(hardware == srCancel ? srCancel : srOK);
    }
    CString ramLines;
    CString flashLines;
    CString reText;
    const ServiceResult radios = GetRUS_SW_Information(detected, ramLines, flashLines, reText);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(radios);
    // A cancel during the radio reads returns before text is touched, whereas a cancelled hardware
    // read above leaves the short form in it.
    if (radios == srCancel)
        VELK_RETURN(srCancel);
    if (radios != srOK)
    {
        shortForm();
        VELK_RETURN(srOK);
    }
    text += "Kolm SW functionality:\r\n  " + functionality;
    text += "\r\nRAM file package:\r\n  " + info.ramFilePackage + ramLines;
    text += "\r\nFlash file package:\r\n  " + info.flashFilePackage + flashLines;
    text += "\r\nFlash backup file package:\r\n  " + info.flashBackupFilePackage;
    // Each radio section begins with its own blank line, so no separator is needed here.
    text += reText;
    VELK_RETURN(srOK);
}

// The info text of an IDB and the field configuration's "idb_info.txt" that carries it: for an IDB
// built here the configuration it was built from, for a read or opened one its current configuration.
#include "idb_obj.h"

#include "velk/facade/app.h"
#include "velk/objects/object_call.h"

#include "general/general_log.h"
#include "outside/configure/configure.h"
#include "platform/core/file.h"
#include "platform/core/formatted_string.h"

#include <algorithm>
#include <cstdarg>

namespace
{

CString RevisionText()
{
    // Zeroed, so the text is a valid empty string if the call writes nothing.
    char revision[100] = {};
    GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision);
    return CString(revision);
}

} // namespace

// Builds the text in m_idbInfoText and writes no file; SaveIDB_Info puts it on disk later. Method
// 1 is named Expert, and any other value Standard.
void CIDB_Obj::CreateTmpInfoFile(const ConfigParams& params, int method)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::CreateTmpInfoFile()");
    CString text = "This file is created by " + RevisionText() + "\r\n";
    text += method == 1 ? "IDB generated with Expert Method\r\n" : "IDB generated with Standard Method\r\n";
    text += "\r\nConfiguration parameters\r\n------------------------\r\n";
    // The count comes from the caller and is clamped before it bounds the index: -1 lists no
    // cabinet, and a count above the maximum is cut to it. Sectors and antenna systems are treated
    // the same way.
    const int cabinets = std::clamp(params.noOfCabinets, 0, MAX_NO_OF_CABINETS);
    for (int i = 0; i < cabinets; ++i)
    {
        const CabinetParams& cabinet = params.cabinet[i];
        const CString type = g_cabinetTypeConvTableObj.ID_ToText(cabinet.cabinetType, CT_PLAIN_LOOKUP);
        if (i == 0)
            text += velk::FormattedString("Master cabinet         : %s\r\n", (type).GetString());
        else
        {
            CString line;
            line.Format("Extension cabinet %i    : %s\r\n", i, type.GetString());
            text += line;
        }
        // This lookup takes the cabinet type as its second argument, where the other tables get
        // CT_PLAIN_LOOKUP.
        text += velk::FormattedString(
            "  Power System         : %s\r\n",
            (g_powerSystemTypeConvTableObj.ID_ToText(cabinet.powerSystem, CabinetType(cabinet.cabinetType)))
                .GetString());
        text += velk::FormattedString(
            "  Climate System       : %s\r\n",
            (g_climateSystemTypeConvTableObj.ID_ToText(cabinet.climateSystem, CT_PLAIN_LOOKUP)).GetString());
        if (i > 0)
            text += velk::FormattedString(
                "  Inter cabinet cable  : %s\r\n",
                (g_cableLengthTypeConvTableObj.ID_ToText(cabinet.cableLength, CT_PLAIN_LOOKUP)).GetString());
        text += "\r\n";
    }
    // The master cabinet's type decides for all sectors whether the TRX line shows maxNoOfRE or
    // noOfTRX; the label stays the same.
    const bool cpri = IsDUGwithCPRI_Kolm(CabinetType(params.cabinet[0].cabinetType));
    const int sectors = std::clamp(params.noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
    for (int s = 0; s < sectors; ++s)
    {
        const AntennaSectorParams& sector = params.antennaSector[s];
        // Sectors are numbered from 1 in the text, while an extension cabinet shows its array
        // index.
        text += velk::FormattedString("Antenna sector         : %i\r\n", s + 1);
        const int systems = std::clamp(sector.noOfAntennaSystems, 0, MAX_NO_OF_ANTENNA_SYSTEMS);
        for (int a = 0; a < systems; ++a)
        {
            const AntennaSystemParams& system = sector.antennaSystem[a];
            text += velk::FormattedString(
                " Antenna system         : %s\r\n",
                (g_antennaSystemConvTableObj.ID_ToText(system.antennaSystemID, CT_PLAIN_LOOKUP)).GetString());
            text += velk::FormattedString(
                "  Frequency            : %s\r\n",
                (g_systemTypeConvTableObj.ID_ToText(system.frequency, CT_PLAIN_LOOKUP)).GetString());
            text += velk::FormattedString(
                "  CDU type             : %s\r\n",
                (g_CDU_TypeConvTableObj.ID_ToText(system.cduType, CT_PLAIN_LOOKUP)).GetString());
            text += velk::FormattedString(
                "  Duplexer             : %s\r\n",
                (g_duplexerTypeConvTableObj.ID_ToText(system.duplexer, CT_PLAIN_LOOKUP)).GetString());
            text += velk::FormattedString(
                "  TMA                  : %s\r\n",
                (g_TMA_TypeConvTableObj.ID_ToText(system.tma, CT_PLAIN_LOOKUP)).GetString());
            text += velk::FormattedString("  TRX                  : %i\r\n",
                                          cpri ? system.maxNoOfRE : system.noOfTRX);
            text += "\r\n";
        }
    }
    text += "Configuration comment\r\n---------------------\r\n";
    CString comment;
    // Without the facade the comment stays empty and the text ends after its heading.
    if (m_pApp != NULL)
        m_pApp->GetSCC_Comment(params, comment);
    text += comment;
    // Stored before the error test, so the text is kept even when a call above left an error
    // pending.
    m_idbInfoText = text;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

ServiceResult CIDB_Obj::SaveIDB_Info(const CString& path)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::SaveIDB_Info()");
    // State 2 rebuilds the text from the current configuration at each save, and state 1 only when
    // there is none yet. In other states the stored text is written as it is, even if empty.
    if (m_idbOperState == 2 || (m_idbOperState == 1 && m_idbInfoText.IsEmpty()))
    {
        m_idbInfoText.Empty();
        GetCurrentConfigText(m_idbInfoText);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(kRefused);
    }
    // A read-only file of that name is kept: the user's operation removes it first.
    CFile file;
    // The read-only test comes first because opening with modeCreate would empty an existing file.
    // Since a successful save marks its file read-only, a second save to the same path is refused
    // until that file is removed or the mark cleared.
    if (CFile::IsReadOnly(path) || !file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
    {
        WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__,
                 ("The IDB info file cannot be made: " + path).GetString());
        VELK_RETURN(kRefused);
    }
    try
    {
        file.Write(m_idbInfoText.GetString(), UINT(m_idbInfoText.GetLength()));
        // Flush and Close stand inside the try block, so an exception from either counts as a
        // failed write too.
        file.Flush();
        file.Close();
    }
    catch (const CFileException&)
    {
        file.Abort();
        WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__,
                 ("The IDB info file cannot be written: " + path).GetString());
        // Leaving here skips SetReadOnly, so this attempt does not mark the file and block a later
        // one.
        VELK_RETURN(kRefused);
    }
    // Set after Close, once the whole text has been written.
    CFile::SetReadOnly(path, true);
    VELK_RETURN(srOK);
}

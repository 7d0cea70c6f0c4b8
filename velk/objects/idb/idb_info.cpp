// What the IDB object tells about the IDB in memory: its information text and macro description, and
// the label of the terminal release that created it.
#include "idb_obj.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/data_file.h"

#include "velk/objects/object_call.h"

#include "general/general_log.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

bool HoldsIdb(int state)
{
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

// The release table: station software codes and the terminal releases they stand for, first match
// first. The rows are the product's release mappings, kept in a data file beside the program.
struct ReleaseMap
{
    bool loaded = false;
    std::vector<std::pair<CString, CString>> rows;
};

ReleaseMap& Releases()
{
    static ReleaseMap map;
    return map;
}

void LoadDefaultReleaseMap()
{
    if (Releases().loaded)
        return;
    CIDB_Obj::LoadReleaseMap(idb_data::BesideProgram("velk_releases.txt"));
}

} // namespace

bool CIDB_Obj::LoadReleaseMap(const CString& path)
{
    ReleaseMap& map = Releases();
    map.loaded = true;
    map.rows.clear();
    std::vector<std::string> lines;
    if (!idb_data::ReadLines(path, lines))
        return false;
    for (const std::string& line : lines)
    {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
        {
            WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__,
                     ("Release table: a line without a key and a tab is skipped: " + line).c_str());
            continue;
        }
        map.rows.emplace_back(CString(line.substr(0, tab)), CString(line.substr(tab + 1)));
    }
    return true;
}

CString CIDB_Obj::MapVelkVersion(const CString& revision)
{
    LoadDefaultReleaseMap();
    for (const auto& [key, label] : Releases().rows)
        if (revision.Find(key) >= 0)
            return label;
    return revision;
}

CString CIDB_Obj::GetVelk_Rev()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetVelk_Rev()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(CString());
    CString label;
    if (GetStructRev() >= 4)
    {
        CString text;
        const ServiceResult sr = m_pApp->GetInitContRev(text);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(CString());
        if (!VELK_CHECK(sr == srOK))
            VELK_ERROR_RETURN(CString());
        // The station software's major release stands in the two characters after the first.
        int major = -1;
        for (int i = 1; i <= 2 && i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i)
            major = (major < 0 ? 0 : major * 10) + (text[i] - '0');
        if (major >= 0 && major < 20)
        {
            label = MapVelkVersion(text);
            if (label.IsEmpty())
                label = "Unknown. (IDB version = " + text + ")";
        }
        else
            label = text;
    }
    label.Trim();
    VELK_RETURN(label);
}

CString CIDB_Obj::SavedFileName()
{
    if (m_fileName.IsEmpty())
        return CString();
    return m_fileName + (IsChanged() ? "* (Not Saved)" : " (Saved)");
}

void CIDB_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetInfo()");
    CBaseObject::GetInfo(info);
    if (HoldsIdb(GetVelk_State()))
    {
        // The configuration database's output is no file of the user's.
        if (!m_fileName.IsEmpty() && m_fileName.Find("config.cfg") < 0)
            info += "IDB Filename: " + SavedFileName() + "\r\n";
        else
            info += "IDB Filename: <none>\r\n";
        info += "Created by Velk version: " + GetVelk_Rev() + "\r\n";
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CIDB_Obj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetMacroInfo()");
    CBaseObject::GetMacroInfo(info);
    info.SetAt("File Name", m_fileName.IsEmpty() ? CString("none") : SavedFileName());
    if (HoldsIdb(GetVelk_State()))
        info.SetAt("Version", GetVelk_Rev());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    GetCurrentMacroConfigText(info);
    VELK_RETURN();
}

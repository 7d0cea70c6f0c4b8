// The human-readable lists of the IDB in memory that the display operations open in a text editor:
// the cable mounting list, the inventory list and the RX/TX antenna mapping. Every line ends in CR LF.
#include "idb_obj.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/tru.h"

#include "general/general_log.h"
#include "outside/configure/configure.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{

constexpr FuncType kMainUnit = FuncType(0);
constexpr FuncType kRadioUnit = FuncType(151);
constexpr FuncType kMCTR = FuncType(153);
constexpr FuncType kRadioGroupCable = FuncType(157);
constexpr ServiceResult kNotCreatable = ServiceResult(26);
constexpr ServiceResult kRaised = ServiceResult(25);

// The family name of the radios with integrated antennas: the radio-unit table's type 3.
CString IntegratedAntennaFamily()
{
    return g_radioUnitTypeConvTableObj.ID_ToText(3, CT_PLAIN_LOOKUP);
}

CString Padded(const CString& text, int width)
{
    CString padded = text;
    while (padded.GetLength() < width)
        padded += ' ';
    return padded;
}

// One list file: created (an existing one replaced) as a byte stream, shared for reading.
class ListFile
{
public:
    explicit ListFile(const CString& path) : m_out(path.GetString(), std::ios::binary | std::ios::trunc) {}
    bool IsOpen() const { return bool(m_out); }
    ListFile& operator<<(const CString& text)
    {
        m_out.write(text.GetString(), text.GetLength());
        return *this;
    }
    ListFile& operator<<(const char* text)
    {
        m_out << text;
        return *this;
    }

private:
    std::ofstream m_out;
};

CString Header()
{
    char revision[100] = {};
    GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision);
    return CString("This file is created by ") + revision + "\r\n\r\n";
}

// Holds the progress slot with the caller's callback for the writer's duration.
class ProgressHold
{
public:
    explicit ProgressHold(ObjectProgressFunc progress) { CBaseObject::SetProgressFunc(progress); }
    ~ProgressHold() { CBaseObject::SetProgressFunc(nullptr); }
    ProgressHold(const ProgressHold&) = delete;
    ProgressHold& operator=(const ProgressHold&) = delete;
};

} // namespace

void CIDB_Obj::ArrangeCables(CArray<CableRecord, const CableRecord&>& cables)
{
    const auto keyOf = [](const CableRecord& record)
    {
        const CString port = record.connections.GetSize() > 1 ? record.connections[1] : CString();
        CString key = (record.connections.GetSize() > 0 ? record.connections[0] : CString()) + port;
        // Transceivers 10 and 11 sort after 9.
        if (key.Find("TRU 10") >= 0)
            key = "TRU A" + port;
        else if (key.Find("TRU 11") >= 0)
            key = "TRU B" + port;
        return key;
    };
    const INT_PTR n = cables.GetSize();
    // A stable exchange sort: a record moves before its neighbour only on a strictly lower key.
    for (INT_PTR pass = 0; pass + 1 < n; ++pass)
        for (INT_PTR i = 0; i + 1 < n - pass; ++i)
            if (keyOf(cables[i + 1]).Compare(keyOf(cables[i])) < 0)
            {
                const CableRecord moved = cables[i];
                cables[i] = cables[i + 1];
                cables[i + 1] = moved;
            }
    CArray<CableRecord, const CableRecord&> arranged;
    for (const bool transceiver : {true, false})
        for (INT_PTR i = 0; i < n; ++i)
        {
            const bool startsTRU =
                cables[i].connections.GetSize() > 0 && cables[i].connections[0].Left(3) == "TRU";
            if (startsTRU == transceiver)
                arranged.Add(cables[i]);
        }
    cables.RemoveAll();
    cables.Append(arranged);
}

ServiceResult CIDB_Obj::SaveCableList(ObjectProgressFunc progress, const CString& path)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::SaveCableList()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(kRaised);
    const ProgressHold hold(progress);
    ListFile out(path);
    if (!out.IsOpen())
        VELK_RETURN(kNotCreatable);
    out << Header() << "Cable Mounting List\r\n" << CString('-', 77) << "\r\n\r\n";
    CArray<CBaseObject*> objects;
    m_pObjectManager->GetCableObjects(objects);
    CArray<CableRecord, const CableRecord&> cables;
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
    {
        auto* cable = dynamic_cast<CCableObj*>(objects[i]);
        if (cable == nullptr)
            continue;
        CableRecord record;
        cable->GetName(record.name);
        cable->GetProductNo(record.productNo);
        CStringArray codes;
        CArray<DepWayID, DepWayID> ways;
        cable->GetCableConnections(record.connections, codes, ways);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(kRaised);
        cables.Add(record);
    }
    ArrangeCables(cables);
    BYTE mainUnitType = 0;
    m_pApp->GetRU_Type(kMainUnit, 0, mainUnitType, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(kRaised);
    const StructRev rev = GetStructRev();
    const CString family = IntegratedAntennaFamily();
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    bool note = false;
    for (INT_PTR c = 0; c < cables.GetSize(); ++c)
    {
        CableRecord& record = cables[c];
        // The record is IDB data: a cable that names fewer than its two ends and ports ends the list.
        if (!VELK_REQUIRE_TEXT(record.connections.GetSize() >= 4, "cable connections >= 4"))
            VELK_ERROR_RETURN(kRaised);
        CString reName;
        if (mainUnitType == 4)
        {
            // A radio unit at an end is named by its model's market name and its number.
            const auto radioName = [&](CString& text)
            {
                const int blank = text.ReverseFind(' ');
                const int instance = blank >= 0 ? std::atoi(text.Mid(blank + 1).GetString()) : -1;
                if (instance < 0 || instance > 255 ||
                    (!m_pApp->IsExpected(kRadioUnit, BYTE(instance), CString()) &&
                     !m_pApp->IsPrepared(kRadioUnit, BYTE(instance), CString())))
                    return;
                CString name;
                if (config != nullptr)
                    config->GetRE_Name(name, instance);
                name.Trim();
                name = Convert_ruName_to_marketName(name);
                const int number = rev >= 180 ? m_pApp->GetRESequenceNumber(instance) : instance;
                text.Format("%s  %d", name.GetString(), number);
                reName = name;
            };
            radioName(record.connections[2]);
            if (record.connections[0].Find("DUG") < 0)
                radioName(record.connections[0]);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(kRaised);
        }
        // Radios with integrated antennas have no such cables mounted.
        if ((record.name.Find("RUS_RUS_RXA") >= 0 || record.name.Find("RUS_RUS_RXB") >= 0 ||
             record.name.Find("RUS_RUS_CPRI") >= 0) &&
            !reName.IsEmpty() && reName.Find(family) >= 0)
            continue;
        CString block;
        if (record.name.Find("TRU_TRU_TX") >= 0)
        {
            block += "Note! The cable '" + record.name + "' may not be included. See bottom of file.\r\n";
            note = true;
        }
        block += CString(' ', 15) + Padded(record.connections[1], 14) + Padded(record.productNo, 26) +
                 record.connections[3] + "\r\n";
        block += Padded(record.connections[0], 15) + "O---------------------------------------O  " +
                 record.connections[2] + "\r\n";
        block += CString(' ', 29) + record.name + "\r\n\r\n";
        out << block << "\r\n";
    }
    if (note)
        out << CTRU_Obj::TX_CableNote() << "\r\n";
    if (rev >= 186)
    {
        Kolm_DU_IDL2_Data links;
        m_pApp->GetKolm_DU_IDL2_Data(links);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(kRaised);
        const int n = int(std::min<DWORD>(links.numberOfEntries, DWORD(std::size(links.port))));
        for (int i = 0; i < n; ++i)
        {
            const CString left = n == 1 || i != 0 ? "RI F" : "RI E";
            const CString right = n == 1 ? "RI E or RI F" : "RI F";
            out << CString(' ', 15) << Padded(left, 14) << CString(' ', 26) << right << "\r\n";
            out << "DUG 0" << CString(' ', 10) << "O---------------------------------------O  DUG\r\n";
            out << CString(' ', 29) << "DUG_DUG\r\n\r\n\r\n";
        }
    }
    VELK_RETURN(srOK);
}

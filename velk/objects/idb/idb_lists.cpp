// The human-readable lists of the IDB in memory that the display operations open in a text editor:
// the cable mounting list, the inventory list, the RX/TX antenna mapping and the site-specific data.
// Every line ends in CR LF.
#include "idb_obj.h"

#include "velk/facade/app.h"
#include "velk/facade/read_hold.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/idb/data_file.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/alna.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/tru.h"

#include "general/general_log.h"
#include "outside/configure/configure.h"
#include "platform/core/safe_save.h"
#include "platform/ui/cursors.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

constexpr ServiceResult kNotCreatable = srUnableToOpenFile;
constexpr ServiceResult kRaised = srError;

// The family name of the radios with integrated antennas: the first word of the RE-type table's first
// such model (type 6), the word the configuration object names those radios by.
CString IntegratedAntennaFamily()
{
    const CString model = g_reTypeConvTableObj.ID_ToText(6, CT_PLAIN_LOOKUP);
    const int blank = model.Find(' ');
    return blank < 0 ? model : model.Left(blank);
}

CString Padded(const CString& text, int width)
{
    CString padded = text;
    while (padded.GetLength() < width)
        padded += ' ';
    return padded;
}

// One list file, saved whole: the name holds either the old file or the whole new list, never a list
// that a failure ended part-way. The list is gathered in memory and written in one write by Commit,
// which puts it in place.
class ListFile
{
public:
    explicit ListFile(const CString& path) { m_save.Begin(path.GetString()); }
    bool IsOpen() const { return m_save.IsOpen(); }
    ListFile& operator<<(const CString& text)
    {
        m_text.append(text.GetString(), size_t(text.GetLength()));
        return *this;
    }
    ListFile& operator<<(const char* text)
    {
        m_text.append(text);
        return *this;
    }
    // The list in place of the old file; false when it could not be written.
    bool Commit() { return m_save.Write(m_text) && m_save.Commit(); }

private:
    velk::CSafeSave m_save;
    std::string m_text;
};

CString Header()
{
    char revision[100] = {};
    GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision);
    return CString("This file is created by ") + revision + "\r\n\r\n";
}

// The wait cursor and the mouse captured to the main window while a list is written, both given back
// on every exit (a capture left behind would keep every click from the program's windows).
class BusyHold
{
public:
    BusyHold()
    {
        if (velk::ui::CWnd* main = velk::ui::AfxGetMainWnd(); main != nullptr)
        {
            main->SetCapture();
            m_captured = true;
        }
    }
    ~BusyHold()
    {
        if (m_captured)
            ::ReleaseCapture();
    }
    BusyHold(const BusyHold&) = delete;
    BusyHold& operator=(const BusyHold&) = delete;

private:
    velk::ui::CWaitCursor m_wait;
    bool m_captured = false;
};

// The model that comes in a two-port and a four-port variant, and the inventory note's two lines on
// their RF ports: the maker's product data, kept in a data file beside the program.
struct InventoryNote
{
    bool loaded = false;
    CString model;
    CString lines[2];
};

InventoryNote& TheInventoryNote()
{
    static InventoryNote note;
    return note;
}

const InventoryNote& LoadedInventoryNote()
{
    if (!TheInventoryNote().loaded)
        CIDB_Obj::LoadInventoryNote(idb_data::BesideProgram("inventory_port_note.txt"));
    return TheInventoryNote();
}

// The objects of the inventory list that stand for an antenna-line item of a radio, each with the
// dependency ways of the radio's MCTRs it is searched on: way 1 (TX) for antennas, way 2 (RX A) and,
// while nothing was found, way 3 (RX B) for the antennas and the feeders and cables of that branch.
struct HangingItem
{
    FuncType funcType;
    bool onTX;
    bool onRXA;
    bool onRXB;
};
constexpr HangingItem kHangingItems[] = {
    {ftANTENNA, true, true, true},        // antennas
    {ftRUS_RUS_RXA, false, true, false},  // RUS_RUS_RXA
    {ftFEED_RXA, false, true, false},     // FEED_RXA
    {ftFEED_TXA_RXA, false, true, false}, // FEED_TXA_RXA
    {ftFEED_RXB, false, false, true},     // FEED_RXB
    {ftFEED_TXB_RXB, false, false, true}, // FEED_TXB_RXB
    {ftRUS_RUS_RXB, false, false, true},  // RUS_RUS_RXB
    {ftRU_EXTERNAL, false, false, true},  // EXTERNAL_RU
};

bool NamesAntennaLineItem(const CString& name)
{
    static const char* const kNames[] = {"ANTENNA",  "FEED_TXA_RXA", "FEED_RXA",    "FEED_TXB_RXB",
                                         "FEED_RXB", "EXTERNAL_RU",  "RUS_RUS_RXA", "RUS_RUS_RXB"};
    if (name.Find("ANTENNA SECTOR") >= 0)
        return false;
    for (const char* text : kNames)
        if (name.Find(text) >= 0)
            return true;
    return false;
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
    // Each key made once; a stable sort, so that records of equal keys keep their order.
    std::vector<CString> keys;
    keys.reserve(size_t(n));
    for (INT_PTR i = 0; i < n; ++i)
        keys.push_back(keyOf(cables[i]));
    std::vector<INT_PTR> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), INT_PTR(0));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](INT_PTR a, INT_PTR b) { return keys[size_t(a)].Compare(keys[size_t(b)]) < 0; });
    CArray<CableRecord, const CableRecord&> arranged;
    for (const bool transceiver : {true, false})
        for (const INT_PTR i : order)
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
    const BusyHold busy;
    const ProgressHold hold(progress);
    const CReadHold reads;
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
        // A cable that names fewer than its two ends and ports is listed with the ends it lacks empty.
        while (record.connections.GetSize() < 4)
            record.connections.Add(CString());
        cables.Add(record);
    }
    ArrangeCables(cables);
    BYTE mainUnitType = 0;
    m_pApp->GetRU_Type(ftDX, 0, mainUnitType, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(kRaised);
    const StructRev rev = GetStructRev();
    const CString family = IntegratedAntennaFamily();
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    bool note = false;
    for (INT_PTR c = 0; c < cables.GetSize(); ++c)
    {
        CableRecord& record = cables[c];
        CString reName;
        if (mainUnitType == rutDUG_Zuna)
        {
            // A radio unit at an end is named by its model's market name and its number.
            const auto radioName = [&](CString& text)
            {
                const int blank = text.ReverseFind(' ');
                const int instance = blank >= 0 ? std::atoi(text.Mid(blank + 1).GetString()) : -1;
                if (instance < 0 || instance > 255 ||
                    (!m_pApp->IsExpected(ftRUS, BYTE(instance), CString()) &&
                     !m_pApp->IsPrepared(ftRUS, BYTE(instance), CString())))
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
    VELK_RETURN(out.Commit() ? srOK : kNotCreatable);
}

CString CIDB_Obj::FileNameLine()
{
    const CString name = SavedFileName();
    return "IDB Filename: " + (name.IsEmpty() ? CString("<none>") : name) + "\r\n\r\n";
}

bool CIDB_Obj::LoadInventoryNote(const CString& path)
{
    InventoryNote& note = TheInventoryNote();
    note = InventoryNote();
    note.loaded = true;
    std::vector<std::string> lines;
    if (!idb_data::ReadLines(path, lines))
        return false;
    // A model without both lines names no note.
    if (lines.size() >= 3)
    {
        note.model = CString(lines[0]);
        note.model.Trim();
        note.lines[0] = CString(lines[1]);
        note.lines[1] = CString(lines[2]);
    }
    return true;
}

bool CIDB_Obj::GetInventoryNote(CString& model, CString& line1, CString& line2)
{
    const InventoryNote& note = LoadedInventoryNote();
    model = note.model;
    line1 = note.lines[0];
    line2 = note.lines[1];
    return !note.model.IsEmpty();
}

bool CIDB_Obj::HangsOnRadio(const CArray<FuncId, FuncId>& mctrs, FuncType funcType, int instance, bool& found)
{
    found = false;
    const HangingItem* item = nullptr;
    for (const HangingItem& candidate : kHangingItems)
        if (candidate.funcType == funcType)
            item = &candidate;
    if (item == nullptr)
        return true;
    const auto wayHolds = [&](const FuncId& mctr, DepWayID way, bool& holds)
    {
        holds = false;
        if (m_pApp->GetDepwayState(ftMCTR, mctr.instance, BYTE(way)) == 0)
            return facade::NoErrorPending();
        CArray<FuncId, FuncId> units;
        m_pApp->GetDependencyWay(ftMCTR, mctr.instance, BYTE(way), units);
        if (!facade::NoErrorPending())
            return false;
        for (INT_PTR u = 0; u < units.GetSize(); ++u)
            if (units[u].funcType == funcType && units[u].instance == instance)
                holds = true;
        return true;
    };
    for (INT_PTR m = 0; m < mctrs.GetSize() && !found; ++m)
        for (const auto& [searched, way] :
             {std::pair{item->onTX, dwTX}, std::pair{item->onRXA, dwRXA}, std::pair{item->onRXB, dwRXB}})
            if (searched && !found && !wayHolds(mctrs[m], way, found))
                return false;
    return true;
}

ServiceResult CIDB_Obj::SaveInventory(ObjectProgressFunc progress, const CString& path)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::SaveInventory()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(kRaised);
    const ProgressHold hold(progress);
    const CReadHold reads;
    ListFile out(path);
    if (!out.IsOpen())
        VELK_RETURN(kNotCreatable);
    out << Header() << FileNameLine() << "Inventory List\r\n" << CString('-', 53) << "\r\n";
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(kRaised);
    const StructRev rev = GetStructRev();
    const int masterCabinet = int(GetCurrentCabinetType(kMainCabinet));
    const CString family = IntegratedAntennaFamily();
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    // The MCTRs of the radios that are not of the integrated-antenna family: the antenna-line items
    // hang on them. A station without radios has its antennas and feeders mounted as they stand.
    const bool hasRadios = m_pObjectManager->GetNoOfRU(ftRUS) > 0;
    CArray<FuncId, FuncId> mctrs;
    for (int j = 0; j < m_pObjectManager->GetNoOfRU(ftRUS); ++j)
    {
        CRU_Obj* radio = m_pObjectManager->GetRU_Obj(ftRUS, j);
        if (radio == nullptr)
            continue;
        CString reName;
        if (config != nullptr)
            config->GetRE_Name(reName, j);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(kRaised);
        if (reName.Find(family) < 0)
            radio->GetFuncIdList(mctrs, ftMCTR);
    }
    // From revision 180 on, the CPRI cables of a radio group are the group's, not mounted apart.
    REG_ConfigurationType groups;
    if (rev >= 180)
    {
        m_pApp->getKolm_REG_Configuration(groups);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(kRaised);
    }
    const auto inRadioGroup = [&groups](int instance)
    {
        const DWORD n = std::min<DWORD>(groups.noOfGroups, DWORD(std::size(groups.groups)));
        for (DWORD g = 0; g < n; ++g)
        {
            const REG_ConfigurationGroup& group = groups.groups[g];
            for (DWORD u = 0; u < std::min<DWORD>(group.noOfUnits, DWORD(std::size(group.units))); ++u)
                if (group.units[u].funcType == ftRUS_RUS_CPRI && group.units[u].instance == instance)
                    return true;
        }
        return false;
    };
    const InventoryNote& note = LoadedInventoryNote();
    // One text for every unit's information, emptied for each: the capacity the first units made is
    // kept, so the lines each unit appends are not grown anew.
    CString info;
    for (int ft = 0; ft <= int(ftSU); ++ft)
    {
        const FuncType funcType = FuncType(ft);
        const ObjectArray* objects = m_pObjectManager->GetObjectArray(funcType);
        for (INT_PTR i = 0; objects != nullptr && i < objects->GetSize(); ++i)
        {
            CRU_Obj* object = objects->GetAt(i);
            if (object == nullptr)
                continue;
            CString name;
            object->GetName(name);
            if (name.Find("CDU_SPL_LOSS") >= 0 || (funcType == ftRUS && name.Find(family) >= 0))
                continue;
            const int instance = object->GetIndex();
            if (hasRadios && NamesAntennaLineItem(name))
            {
                bool found = false;
                if (!HangsOnRadio(mctrs, funcType, instance, found))
                    VELK_FAILURE_RETURN(kRaised);
                if (!found)
                    continue;
            }
            const bool expected = object->IsExpected();
            if (expected && masterCabinet == 41 && (funcType == ftDX || funcType == ftCABINET))
                continue;
            if (!expected && !(masterCabinet == 17 && ft == 5))
                continue;
            if (rev >= 180 && name.Find("RUS_RUS_CPRI") >= 0 && inRadioGroup(instance))
                continue;
            info.Empty();
            object->GetInventoryInfo(info);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(kRaised);
            out << name << "\r\n" << info << "\r\n\r\n";
            if (!note.model.IsEmpty() && name.Left(note.model.GetLength()) == note.model)
                out << "Note:\r\n" << note.lines[0] << "\r\n" << note.lines[1] << "\r\n\r\n\r\n";
        }
    }
    VELK_RETURN(out.Commit() ? srOK : kNotCreatable);
}

ServiceResult CIDB_Obj::SaveRX_TX_AntennaMapping(ObjectProgressFunc progress, const CString& path)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::SaveRX_TX_AntennaMapping()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(kRaised);
    const BusyHold busy;
    const ProgressHold hold(progress);
    ListFile out(path);
    if (!out.IsOpen())
        VELK_RETURN(kNotCreatable);
    out << Header() << "RX/TX antenna mapping\r\n" << CString('-', 77) << "\r\n\r\n";
    if (m_pObjectManager->GetNoOfRU(ftRUS) == 0)
        out << "TRX\t\tRX/TX-way\tAntenna\r\n";
    else
        out << "TRX\t\tRX/TX-way\tMCTR\tRE\tAntenna/" << IntegratedAntennaFamily() << "\r\n";
    for (int t = 0; t < 6; ++t)
    {
        CTRU_Obj* transceiver = m_pObjectManager->GetTRU_Obj(t);
        if (transceiver == nullptr)
            continue;
        CString text;
        transceiver->GetRX_TX_AntennaMappingInfo(text);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(kRaised);
        out << text << "\r\n";
    }
    VELK_RETURN(out.Commit() ? srOK : kNotCreatable);
}

ServiceResult CIDB_Obj::SaveSiteSpecificData(ObjectProgressFunc progress, const CString& path,
                                             const CList<CString, CString>& defineOperations,
                                             const CString& idbFile, int withSystemVoltage,
                                             int withBatteryParameters)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::SaveSiteSpecificData()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(kRaised);
    const ProgressHold hold(progress);
    CUIntArray alnaFrequencies;
    {
        ListFile out(path);
        if (!out.IsOpen())
            VELK_RETURN(kNotCreatable);
        CString configuration;
        GetCurrentConfigText(configuration);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(kRaised);
        out << Header() << FileNameLine() << "Configuration\r\n"
            << CString('-', 53) << "\r\n"
            << configuration << "\r\n\r\n";
        for (int i = 0; i < m_pObjectManager->GetNoOfRU(ftALNA_A); ++i)
        {
            if (CALNA_A_Obj* a = m_pObjectManager->GetALNA_A_Obj(i); a != nullptr)
                alnaFrequencies.Add(UINT(a->GetFrequency()));
            if (CALNA_B_Obj* b = m_pObjectManager->GetALNA_B_Obj(i); b != nullptr)
                alnaFrequencies.Add(UINT(b->GetFrequency()));
        }
        if (!out.Commit())
            VELK_RETURN(kNotCreatable);
    }
    // The station library appends its report to the file as it stands; its line ends are CR LF too.
    std::ofstream out(path.GetString(), std::ios::binary | std::ios::app);
    if (!out)
        VELK_RETURN(kNotCreatable);
    CArray<CString, CString> mctrText;
    if (GetStructRev() >= 173)
    {
        Kolm_MCTR_Configuration record;
        InitMCTRConfig(record);
        m_pApp->GetKolm_MCTR_Configuration(record);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(kRaised);
        const CMCTR_PowerConfiguration power(record, 3, false);
        CString text = "MCTR Power Configuration:\r\n  MCTR\tPower level\t\tPower distribution\r\n";
        for (int i = 0; i < CMCTR_PowerConfiguration::kMCTRs; ++i)
        {
            if (!power.IsMCTR_Defined(i))
                continue;
            CString line;
            line.Format("  %-5d\t%s\t%s\r\n", i, power.GetPowerLevelText(i).GetString(),
                        power.GetPowerDistributionText(i).GetString());
            text += line;
        }
        mctrText.Add(text);
    }
    const ServiceResult result = m_pApp->SaveSiteSpecificData(
        out, alnaFrequencies, defineOperations, mctrText, idbFile, withSystemVoltage, withBatteryParameters);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result != srOK ? result : kRaised);
    VELK_RETURN(result);
}

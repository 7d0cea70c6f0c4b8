#include "tru.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"

#include "antenna.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/managed_objects.h"
#include "velk/objects/station/station_objects.h"

#include "general/basic_config_info.h"
#include "velk/resources/command_ids.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace velk::resources;

namespace
{

constexpr SystemType kNoBand = SystemType(32);

CIDB_Obj* Idb()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetIDB_Obj() : nullptr;
}

// The band a CDU or FU name carries after its kind ("CDU-C+ 1800 0"): its last word (the port) is
// not read. A digit that opens the text has no "1" before it.
SystemType BandOfName(const CString& name, const char* kind)
{
    const int at = name.Find(kind);
    if (at < 0)
        return kNoBand;
    CString text = name.Mid(at + int(strlen(kind)));
    const int blank = text.ReverseFind(' ');
    if (blank >= 0)
        text = text.Left(blank);
    const auto afterOne = [&text](int position) { return position > 0 && text[position - 1] == '1'; };
    if (const int eight = text.Find('8'); eight >= 0)
        return afterOne(eight) ? SystemType(1) : SystemType(16);
    if (const int nine = text.Find('9'); nine >= 0)
        return afterOne(nine) ? SystemType(2) : SystemType(8);
    if (text.Find('4') >= 0)
        return SystemType(4);
    return kNoBand;
}

} // namespace

CTRU_Obj::CTRU_Obj(int index) : TOperTable("TRU", index, ftTRX, 2, votTRU)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::CTRU_Obj()");
    CIDB_Obj* const idb = Idb();
    const CabinetType cabinetType = idb != nullptr ? idb->GetCurrentCabinetType(kMainCabinet) : ctNone;
    const bool failed = velk::ErrorPending();
    // Made before the functions are added: a double TRU's labels carry the single name.
    AddSW_Labels(!failed && !IsIn(kCompactCabinets, cabinetType));
    if (failed)
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CTRU_Obj::AddSW_Labels(bool withFlash)
{
    CString name;
    GetName(name);
    m_ramLabel = name + " RAM Appl: ";
    m_flashInitLabel = name + " flash Init: ";
    m_flashApplLabel = name + " flash Appl: ";
    AddSW_Param("SW Rev RAM", m_ramLabel);
    if (!withFlash)
        return;
    AddSW_Param("SW Rev flash init", m_flashInitLabel);
    AddSW_Param("SW Rev flash appl", m_flashApplLabel);
}

bool CTRU_Obj::AntennasOnWay(FuncType funcType, int instance, BYTE way, CArray<FuncId, FuncId>& antennas,
                             CArray<DepWayID, DepWayID>& ids)
{
    antennas.RemoveAll();
    ids.RemoveAll();
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(idb != NULL) || !VELK_CHECK(m_pApp != NULL))
        return false;
    CArray<FuncId, FuncId> units;
    const ServiceResult read = m_pApp->GetDependencyWay(funcType, unsigned(instance), way, units);
    if (!facade::NoErrorPending())
        return false;
    if (read != srOK)
        return true;
    for (INT_PTR e = 0; e < units.GetSize(); ++e)
    {
        DepWayID id = DepWayID(way);
        idb->ReMapDepWay(units[e], id);
        if (velk::ErrorPending())
            return false;
        if (units[e].funcType != ftANTENNA)
            continue;
        antennas.Add(units[e]);
        ids.Add(id);
    }
    return true;
}

CTRU_Obj::CTRU_Obj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                   Velk_ObjectType velkObjectType)
    : TOperTable(typeText, instance, funcType, monObjectKind, velkObjectType)
{
}

bool CTRU_Obj::FirstTransceiver(FuncId& first) const
{
    return FirstOf(ftTRX, first);
}

bool CTRU_Obj::FirstOf(FuncType funcType, FuncId& first) const
{
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
        if (m_funcIdList[i].funcType == funcType)
        {
            first = m_funcIdList[i];
            return true;
        }
    return false;
}

CArray<FuncId, FuncId> CTRU_Obj::Transceivers() const
{
    CArray<FuncId, FuncId> transceivers;
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
        if (m_funcIdList[i].funcType == ftTRX)
            transceivers.Add(m_funcIdList[i]);
    return transceivers;
}

ServiceResult CTRU_Obj::ChangeLocalRemoteState()
{
    VELK_TRACE_FUNCTION("CTRU_Obj::ChangeLocalRemoteState()");
    FuncId first;
    if (!FirstOf(QuilFuncType(), first))
        VELK_RETURN(srError);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pQuilApp->SetLocalRemoteMode(QuilFuncType(), first.instance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CTRU_Obj::ChangeMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, int /*index*/)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::ChangeMaintenanceMode()");
    FuncId first;
    if (!FirstOf(QuilFuncType(), first))
        VELK_RETURN(srError);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr = m_pQuilApp->SetMaintenanceMode(terminal, mode, QuilFuncType(), first.instance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

ServiceResult CTRU_Obj::GetLocalRemoteStatus(int& status)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::GetLocalRemoteStatus()");
    status = 3;
    FuncId first;
    if (!FirstOf(QuilFuncType(), first))
        VELK_RETURN(srUndefined);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    CString value;
    const ServiceResult sr = m_pQuilApp->GetMonitorValue(QuilFuncType(), first.instance, "P16", value);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    if (sr == srOK)
        status = CKolm_Obj::LocalRemoteStatusOf(value);
    VELK_RETURN(sr);
}

ServiceResult CTRU_Obj::GetMaintenanceMode(MaintenanceModeType& mode)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::GetMaintenanceMode()");
    mode = mmtUnknown;
    FuncId first;
    if (!FirstOf(QuilFuncType(), first))
        VELK_RETURN(srUndefined);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    CString value;
    const ServiceResult sr = m_pQuilApp->GetMonitorValue(QuilFuncType(), first.instance, "P19", value);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    if (sr == srOK)
        mode = MaintenanceModeType(CKolm_Obj::MaintenanceModeOf(value));
    VELK_RETURN(sr);
}

ServiceResult CTRU_Obj::GetKolm_Log(int offset, CString& log, ProgressRptFunc progress, LogAreaType area,
                                    bool firstRead, FuncType /*funcType*/)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::GetKolm_Log()");
    FuncId first;
    if (!FirstTransceiver(first))
        VELK_RETURN(srError);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult sr =
        m_pQuilApp->GetBTS_Log(ftTRX, first.instance + offset, log, progress, area, firstRead);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

BYTE CTRU_Obj::GetTEI(INT_PTR position)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::GetTEI()");
    if (position < 0 || position >= m_funcIdList.GetSize())
    {
        VELK_RAISE("trx < m_funcIdList.GetSize()");
        VELK_ERROR_RETURN(0);
    }
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    BYTE tei = 0;
    const FuncId unit = m_funcIdList[position];
    const ServiceResult sr = m_pApp->GetTEI(unit.funcType, unit.instance, &tei);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    VELK_RETURN(sr == srOK ? tei : BYTE(0));
}

void CTRU_Obj::GetTEI_Info(CString& text)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::GetTEI_Info()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CArray<FuncId, FuncId> transceivers = Transceivers();
    CString line;
    for (INT_PTR i = 0; i < transceivers.GetSize(); ++i)
    {
        BYTE tei = 0;
        (void)m_pApp->GetTEI(ftTRX, transceivers[i].instance, &tei);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        line.Format("TRX: %d\r\n  TEI: %d\r\n", int(transceivers[i].instance), int(tei));
        text += line;
    }
    VELK_RETURN();
}

void CTRU_Obj::ReMapAntennas(int radioConfigType, const CString& unitName, const CString& wayText,
                             CString& antennaText)
{
    static const struct
    {
        int radioConfigType;
        const char* unitName;
        const char* wayText;
        const char* antennaText;
    } kRows[] = {
        {15, "RRU 1", "RXA", "ANTENNA 0"}, {15, "RRU 1", "RXB", "ANTENNA 1"},
        {16, "RRU 2", "RXA", "ANTENNA 2"}, {16, "RRU 2", "RXB", "ANTENNA 3"},
        {17, "RRU 1", "RXA", "ANTENNA 0"}, {17, "RRU 1", "RXB", "ANTENNA 1"},
        {17, "RRU 2", "RXA", "ANTENNA 0"}, {17, "RRU 2", "RXB", "ANTENNA 2"},
    };
    for (const auto& row : kRows)
        if (row.radioConfigType == radioConfigType && unitName == row.unitName && wayText == row.wayText)
        {
            antennaText = row.antennaText;
            return;
        }
}

SystemType CTRU_Obj::BandOfTX_Way(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::BandOfTX_Way()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(kNoBand);
    CArray<FuncId, FuncId> way;
    m_pApp->GetDependencyWay(funcType, unsigned(instance), 1, way);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(kNoBand);
    // The antenna at the end of the TX way tells the antenna system, and so the sector
    // configuration, whose band it is.
    int system = 0;
    if (way.GetSize() > 0)
        if (CAntennaObj* const antenna = manager->GetAntennaObj(way[way.GetSize() - 1].instance))
            system = antenna->GetAntennaSystemType();
    int configs[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    if (m_pApp->GetSectorConfigs(configs) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(kNoBand);
    int count = 0;
    const CBasicConfig_Info decoder;
    for (const auto& sector : configs)
        for (const int code : sector)
        {
            if (code == 0)
                continue;
            if (count == system)
                VELK_RETURN(decoder.GetFrequency(BasicConfigType(code)));
            ++count;
        }
    VELK_RETURN(kNoBand);
}

SystemType CTRU_Obj::GetSystemType(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::GetSystemType()");
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(kNoBand);
    if (funcType == ftTRX || funcType == ftRUS)
        VELK_RETURN(BandOfTX_Way(funcType, instance));
    if (funcType == ftCDU || funcType == ftFU)
    {
        CRU_Obj* const unit = manager->GetRU_Obj(funcType, instance);
        if (unit == nullptr)
            VELK_FAILURE_RETURN(kNoBand);
        CString name;
        unit->GetName(name);
        VELK_RETURN(BandOfName(name, funcType == ftCDU ? "CDU" : "FU"));
    }
    VELK_RETURN(kNoBand);
}

void CTRU_Obj::SetFreqForRUs()
{
    SetFreqFor(ftTRX);
}

void CTRU_Obj::SetFreqFor(FuncType radios)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::SetFreqFor()");
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(idb != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    for (INT_PTR f = 0; f < m_funcIdList.GetSize(); ++f)
    {
        const FuncId radio = m_funcIdList[f];
        if (radio.funcType != radios)
            continue;
        CArray<FuncId, FuncId> ways[3];
        for (BYTE w = 0; w < 3; ++w)
        {
            idb->GetDependencyWay(radio.funcType, radio.instance, BYTE(w + 1), ways[w]);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
        }
        const CArray<FuncId, FuncId>& tx = ways[0];
        const FuncId* combiner = nullptr;
        for (INT_PTR e = 0; e < tx.GetSize() && combiner == nullptr; ++e)
            if (tx[e].funcType == ftCDU || tx[e].funcType == ftFU)
                combiner = &tx[e];
        const SystemType band = combiner != nullptr ? GetSystemType(combiner->funcType, combiner->instance)
                                                    : GetSystemType(radio.funcType, radio.instance);
        if (velk::ErrorPending())
            VELK_FAILURE_RETURN();
        for (INT_PTR e = 0; e < tx.GetSize(); ++e)
            if (CRU_Obj* const unit = manager->GetRU_Obj(tx[e].funcType, tx[e].instance))
                unit->SetFrequency(band);
        SetFrequency(band);
        // A CXU serves every band of the station.
        const SystemType stationBand = m_pApp->GetSystemType();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (int w = 1; w < 3; ++w)
            for (INT_PTR e = 0; e < ways[w].GetSize(); ++e)
                if (CRU_Obj* const unit = manager->GetRU_Obj(ways[w][e].funcType, ways[w][e].instance))
                    unit->SetFrequency(ways[w][e].funcType == ftCXU ? stationBand : band);
    }
    VELK_RETURN();
}

CString CTRU_Obj::TRX_ColumnText() const
{
    const CArray<FuncId, FuncId> transceivers = Transceivers();
    CArray<int, int> numbers;
    for (INT_PTR i = 0; i < transceivers.GetSize(); ++i)
        numbers.Add(int(transceivers[i].instance));
    return TRX_ColumnText(numbers);
}

CString CTRU_Obj::TRX_ColumnText(const CArray<int, int>& numbers)
{
    CString text;
    int largestStep = 0;
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i)
    {
        CString number;
        number.Format("%d", numbers[i]);
        text += (i > 0 ? "," : "") + number;
        if (i > 0)
            largestStep = std::max(largestStep, numbers[i] - numbers[i - 1]);
    }
    if (numbers.GetSize() > 1 && largestStep == 1)
        text.Format("%d-%d", numbers[0], numbers[numbers.GetSize() - 1]);
    if (text.GetLength() < 8)
        text += "\t";
    return text + "\t";
}

void CTRU_Obj::GetRX_TX_AntennaMappingInfo(CString& text)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::GetRX_TX_AntennaMappingInfo()");
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(idb != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const int radioConfigType = cabinetType == ctDoka ? idb->GetRadioConfigType() : 0;
    CString unitName;
    GetName(unitName);
    const CString column = TRX_ColumnText();
    static const char* const kCollections[] = {"TX", "RXA", "RXB", "RXC", "RXD"};
    CString collections[5];
    const CArray<FuncId, FuncId> transceivers = Transceivers();
    for (INT_PTR t = 0; t < transceivers.GetSize(); ++t)
        for (BYTE w = 1; w <= 7; ++w)
        {
            CArray<FuncId, FuncId> antennas;
            CArray<DepWayID, DepWayID> ids;
            if (!AntennasOnWay(ftTRX, transceivers[t].instance, w, antennas, ids))
                VELK_FAILURE_RETURN();
            for (INT_PTR e = 0; e < antennas.GetSize(); ++e)
            {
                CString wayText;
                wayText.Format("%3s",
                               g_depWayIDConvTableObj.ID_ToText(int(ids[e]), CT_PLAIN_LOOKUP).GetString());
                CString antennaText;
                const ServiceResult named =
                    m_pApp->GetLogicalId(ftANTENNA, antennas[e].instance, antennaText, CString());
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                // Nothing is appended when an antenna cannot be named.
                if (named != srOK)
                {
                    VELK_RAISE("result == srOK");
                    VELK_ERROR_RETURN();
                }
                if (radioConfigType != 0 && w != 1)
                    ReMapAntennas(radioConfigType, unitName, wayText, antennaText);
                const CString line = column + wayText + "\t\t" + antennaText;
                for (int c = 0; c < 5; ++c)
                    if (wayText.Find(kCollections[c]) >= 0)
                    {
                        if (collections[c].Find(line + "\r\n") < 0)
                            collections[c] += line + "\r\n\r\n";
                        break;
                    }
            }
        }
    for (const CString& collection : collections)
        text += collection;
    VELK_RETURN();
}

ServiceResult CTRU_Obj::Reset()
{
    VELK_TRACE_FUNCTION("CTRU_Obj::Reset()");
    FuncId first;
    if (m_funcIdList.GetSize() == 0)
        VELK_RETURN(srError);
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const bool hasTransceiver = FirstTransceiver(first);
    BYTE ruType = 0;
    if (hasTransceiver)
    {
        m_pApp->GetRU_Type8_0(ftTRX, first.instance, ruType);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
    }
    StopMonitorsReadingThrough(ftTRX, m_funcIdList);
    // The TRX controllers of the unit and the managed objects on them go with it.
    for (INT_PTR f = 0; f < m_funcIdList.GetSize(); ++f)
        if (CSOTRXC_Obj* const controller = manager->GetSOTRXC_Obj(m_funcIdList[f].instance))
        {
            CArray<CBaseObject*> managed;
            manager->GetAllMOs_OnSO(controller, managed);
            controller->StopAllMonitors(true, false, false);
            for (INT_PTR m = 0; m < managed.GetSize(); ++m)
                managed[m]->StopAllMonitors(true, false, false);
        }
    StopAllMonitors(true, false, false);
    ServiceResult sr = srOK;
    if (ruType == rutHami)
    {
        // Such a unit resets its pair of transceivers through the even one.
        const CArray<FuncId, FuncId> transceivers = Transceivers();
        for (INT_PTR t = 0; t < transceivers.GetSize(); ++t)
        {
            if (transceivers[t].instance % 2 != 0)
                continue;
            sr = m_pQuilApp->Reset(ftTRX, transceivers[t].instance);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(sr);
        }
        VELK_RETURN(sr);
    }
    sr = m_pQuilApp->Reset(m_funcIdList[0].funcType, m_funcIdList[0].instance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    VELK_RETURN(sr);
}

namespace
{

struct TX_CableVariants
{
    bool loaded = false;
    CString firstNote;
    CString secondNote;
};

TX_CableVariants& Variants()
{
    static TX_CableVariants variants;
    return variants;
}

const char kFirstNoteOpening[] =
    "\r\nIf one of the following TRUs is used, the TRU_TRU_TX cable\r\nis not included:\r\n";

void LoadDefaultVariants()
{
    if (Variants().loaded)
        return;
    char program[4096] = {};
    const DWORD length = GetModuleFileName(nullptr, program, sizeof program);
    std::string folder(program, std::min<DWORD>(length, sizeof program - 1));
    folder = folder.substr(0, folder.find_last_of('/') + 1);
    CTRU_Obj::LoadTX_CableVariants(CString(folder + "tru_tx_cable_variants.txt"));
}

} // namespace

bool CTRU_Obj::LoadTX_CableVariants(const CString& path)
{
    TX_CableVariants& variants = Variants();
    variants = TX_CableVariants();
    variants.loaded = true;
    std::FILE* const file =
        velk::OpenRegularStream(path.GetString(), velk::ReadBound(velk::ReadKind::DataList));
    if (file == nullptr)
        return false;
    char line[512];
    while (std::fgets(line, sizeof line, file) != nullptr)
    {
        CString text(line);
        text.TrimRight("\r\n");
        if (text.IsEmpty() || text[0] == '#')
            continue;
        const int tab = text.Find('\t');
        if (tab < 0)
            continue;
        const std::string id(text.Left(tab).GetString());
        const CString variant = text.Mid(tab + 1) + "\r\n";
        if (id == std::to_string(IDS_TRU_TX_CABLE_NOTE))
            variants.firstNote += variant;
        else if (id == std::to_string(IDS_TRU_TX_CABLE_NOTE_CONTINUED))
            variants.secondNote += variant;
    }
    std::fclose(file);
    return true;
}

CString CTRU_Obj::DisplayName(const FuncId& unit)
{
    CString name;
    CObjectManager* const manager = CObjectManager::Get();
    if (CRU_Obj* const object =
            manager != nullptr ? manager->GetRU_Obj(unit.funcType, unit.instance) : nullptr)
        object->GetName(name);
    return name;
}

bool CTRU_Obj::ElementText(const FuncId& element, CString& text)
{
    CObjectManager* const manager = CObjectManager::Get();
    CConfigObj* const config = manager != nullptr ? manager->GetConfigObj() : nullptr;
    if (!VELK_CHECK(config != NULL))
        return false;
    const ServiceResult sr = config->GetLogicalId(element.funcType, element.instance, text);
    if (!facade::NoErrorPending())
        return false;
    if (sr != srOK)
    {
        VELK_RAISE("result == srOK");
        return false;
    }
    return true;
}

bool CTRU_Obj::ReadTrxFacts(INT_PTR f, CConfigObj& config, TrxFacts& facts)
{
    facts.trx = m_funcIdList[f];
    facts.tei = int(GetTEI(f));
    if (velk::ErrorPending())
        return false;
    for (BYTE w = 1; w <= kWays; ++w)
    {
        const ServiceResult read = config.GetDependencyWay(ftTRX, facts.trx.instance, w, facts.ways[w - 1]);
        if (!facade::NoErrorPending())
            return false;
        facts.present[w - 1] = read == srOK;
    }
    return true;
}

void CTRU_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::GetInfo()");
    CRU_MainObj::GetInfo(info);
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = Idb();
    CConfigObj* const config = manager != nullptr ? manager->GetConfigObj() : nullptr;
    if (!VELK_CHECK(idb != NULL) || !VELK_CHECK(config != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = idb->GetCurrentCabinetType(kMainCabinet);
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    bool note = false;
    CString line;
    for (INT_PTR f = 0; f < m_funcIdList.GetSize(); ++f)
    {
        if (m_funcIdList[f].funcType != ftTRX)
            continue;
        TrxFacts facts;
        if (!ReadTrxFacts(f, *config, facts))
            VELK_FAILURE_RETURN();
        line.Format("\r\nTRX %d:\r\n  TEI: %d\r\n", int(facts.trx.instance), facts.tei);
        info += line;
        for (BYTE w = 1; w <= kWays; ++w)
        {
            if (!facts.present[w - 1])
                continue;
            if (!AppendWayHeading(*idb, facts.trx, w, info))
                VELK_FAILURE_RETURN();
            const CArray<FuncId, FuncId>& way = facts.ways[w - 1];
            for (INT_PTR e = 0; e < way.GetSize(); ++e)
            {
                CString text;
                if (w == 1 && way[e].funcType == ftHCOMB)
                {
                    if (IsDUGwithRUG(cabinetType))
                        text.Format("RUG %d", int(way[e].instance));
                    else
                        text = DisplayName(way[e]);
                }
                else if (!ElementText(way[e], text))
                    VELK_FAILURE_RETURN();
                // The power ways list every unit; the loss of a CDU splitter is no unit on the others.
                if (w <= 3 && text.Find("CDU_SPL_LOSS") >= 0)
                    continue;
                if (w == 1 && text.Find("TRU_TRU_TX") >= 0)
                {
                    info +=
                        "Note! The cable '" + text + "' may not be included. See bottom of this window.\r\n";
                    note = true;
                }
                info += "    " + text + "\r\n";
            }
        }
    }
    if (note)
        info += TX_CableNote();
    VELK_RETURN();
}

bool CTRU_Obj::AppendWayHeading(CIDB_Obj& idb, const FuncId& unit, BYTE w, CString& info)
{
    if (w == 1)
        info += "  TX way: \r\n";
    else if (w == 2 || w == 3)
    {
        // The two RX ways are named as the IDB maps them for this unit.
        DepWayID id = DepWayID(w);
        idb.ReMapDepWay(unit, id);
        if (velk::ErrorPending())
            return false;
        info += "  " + g_depWayIDConvTableObj.ID_ToText(int(id), CT_PLAIN_LOOKUP) + " way:\r\n";
    }
    else
        info += w == 4 ? "  PFWD way: \r\n" : "  PREF way: \r\n";
    return true;
}

bool CTRU_Obj::ReadWayWithHeading(CConfigObj& config, CIDB_Obj& idb, const FuncId& unit, BYTE w,
                                  CArray<FuncId, FuncId>& way, bool& present, CString& info)
{
    present = false;
    const ServiceResult read = config.GetDependencyWay(unit.funcType, unit.instance, w, way);
    if (!facade::NoErrorPending())
        return false;
    if (read != srOK)
        return true;
    if (!AppendWayHeading(idb, unit, w, info))
        return false;
    present = true;
    return true;
}

CString CTRU_Obj::TX_CableNote()
{
    LoadDefaultVariants();
    return kFirstNoteOpening + Variants().firstNote + Variants().secondNote;
}

void CTRU_Obj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CTRU_Obj::GetMacroInfo()");
    CRU_Obj::GetMacroInfo(info);
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = Idb();
    CConfigObj* const config = manager != nullptr ? manager->GetConfigObj() : nullptr;
    if (!VELK_CHECK(idb != NULL) || !VELK_CHECK(config != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = idb->GetCurrentCabinetType(kMainCabinet);
    if (velk::ErrorPending())
        VELK_FAILURE_RETURN();
    // The cabinets whose transceivers feed more than one TX way number them.
    const bool numberedTx =
        IsOneOf(cabinetType, {ctFuvo,   ctBuxe, ctGavi,   ctDafo,   ctDuvi,   ctFipo,  ctBuxeI,
                              ctGilu_1, ctFazo, ctGexo,   ctFuvoV2, ctFipoV2, ctJabo,  ctBuxeV3,
                              ctFipoV3, ctHupe, ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2});
    int txCounter = 1;
    for (INT_PTR f = 0; f < m_funcIdList.GetSize(); ++f)
    {
        if (m_funcIdList[f].funcType != ftTRX)
            continue;
        TrxFacts facts;
        if (!ReadTrxFacts(f, *config, facts))
            VELK_FAILURE_RETURN();
        const FuncId trx = facts.trx;
        CString trxText;
        trxText.Format("TRX %d", int(trx.instance));
        CString tei;
        tei.Format("%d", facts.tei);
        info.SetAt("TEI Value " + trxText, tei);
        for (BYTE w = 1; w <= kWays; ++w)
        {
            if (!facts.present[w - 1])
                continue;
            const CArray<FuncId, FuncId>& way = facts.ways[w - 1];
            CString wayName;
            if (w == 1)
            {
                if (numberedTx)
                    wayName.Format("TX%d way", txCounter++);
                else
                    wayName = "TX way";
            }
            else
                wayName = w == 2 ? "RXA way" : w == 3 ? "RXB way" : w == 4 ? "PFWD way" : "PREF way";
            const char* const joint = w == 2 || w == 3 ? "<-" : "->";
            CString chain;
            for (INT_PTR e = 0; e < way.GetSize(); ++e)
            {
                CString text;
                if (w == 1 && way[e].funcType == ftHCOMB)
                    text = DisplayName(way[e]) + "->TX1+TX2";
                else if ((w == 2 || w == 3) && way[e].funcType == ftRXD)
                {
                    CStringArray names, numbers, others;
                    (void)config->GetPortNames(ftTRX, trx.instance, w, way[e].funcType, way[e].instance,
                                               names, numbers, others);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN();
                    // The splitter's port names the receive way from here on.
                    if (names.GetSize() > 0)
                    {
                        wayName = names[0] + " way";
                        chain.Empty();
                    }
                    text = DisplayName(way[e]);
                }
                else if (!ElementText(way[e], text))
                    VELK_FAILURE_RETURN();
                chain += (chain.IsEmpty() ? "" : joint) + text;
            }
            if (w == 1 || w >= 4 || !chain.IsEmpty())
                info.SetAt(wayName + " " + trxText, chain);
        }
    }
    VELK_RETURN();
}

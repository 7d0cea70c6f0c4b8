// The pass over the monitor object table: which monitors the connected station offers for which
// object. It runs after every change of the objects (a rebuild of the managed objects, the node role
// of the station) so that the monitor selection never offers a monitor of an object that has gone.
// The same pass gives the objects their second-link status parameters (monitor_status_params.cpp).
#include "monitor_table_pass.h"
#include "object_call.h"

#include "idb/idb_obj.h"
#include "velk/facade/read_hold.h"
#include "station/managed_objects.h"
#include "station/site_objects.h"
#include "station/station_objects.h"
#include "units/radio_objects.h"
#include "units/unit_classes.h"

#include <charconv>
#include <cstring>
#include <string>

// The names are our own data: each "%d" takes the next number and nothing else is read from them.
CString FormatNumbers(const char* format, int first, int second)
{
    const int numbers[2] = {first, second};
    int next = 0;
    // The pass names thousands of rows: the text is put together on the stack, the digits without a
    // formatted print, and copied into the name once. Each number may take eleven characters where
    // its "%d" took two.
    const size_t length = strlen(format);
    const size_t most = length + 2 * 9;
    char onStack[128];
    std::string large;
    char* const text = most <= sizeof onStack ? onStack : (large.resize(most), large.data());
    char* end = text;
    const char* run = format;
    const char* const last = format + length;
    while (next < 2)
    {
        const auto* mark = static_cast<const char*>(memchr(run, '%', size_t(last - run)));
        if (mark == nullptr)
            break;
        const bool number = mark[1] == 'd';
        const char* const upTo = number ? mark : mark + 1;
        memcpy(end, run, size_t(upTo - run));
        end += upTo - run;
        if (number)
            end = std::to_chars(end, end + 11, numbers[next++]).ptr;
        run = number ? mark + 2 : mark + 1;
    }
    memcpy(end, run, size_t(last - run));
    end += last - run;
    return CString(text, int(end - text));
}

CString FormatNumber(const char* format, int number)
{
    return FormatNumbers(format, number, number);
}

void CObjectManager::UpdateMonitorObjectTable()
{
    VELK_TRACE_FUNCTION("CObjectManager::UpdateMonitorObjectTable()");
    // Only a connected station says which monitors it offers; otherwise the last pass's rows stay.
    const int state = GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (state != oms_kolm_velk_state_connected)
        VELK_RETURN();
    // The pass only reads the IDB: the cabinet types and the dependency ways it asks again are
    // answered from their first reading.
    const CReadHold reads;
    CMonitorTablePass pass(*this);
    if (!pass.Begin() || !pass.Run())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

CMonitorTablePass::CMonitorTablePass(CObjectManager& manager) : m_manager(manager), m_app(*manager.m_pApp) {}

bool CMonitorTablePass::Begin()
{
    m_cabinetType = m_manager.GetIDB_Obj()->GetCurrentCabinetType(kMainCabinet);
    if (!facade::NoErrorPending())
        return false;
    m_newerFamily = GetKolm_Family(CabinetType(m_cabinetType)) == kfNewerSeries;
    m_app.GetRU_Type8_0(ftDX, 0, m_mainType);
    if (!facade::NoErrorPending())
        return false;
    m_dxu = m_manager.GetDXU_Obj();
    if (!VELK_CHECK(m_dxu != NULL))
        return false;
    // The TMA monitors carry their TMA CM's number only where a main unit has several TMA CMs.
    g_monitorObjectTable.UpdateTMA_CM_Names(m_mainType == 'J');
    g_monitorObjectTable.ClearMonitorObjectList();
    m_attribute38 =
        m_manager.m_pKolmObj != nullptr ? m_manager.m_pKolmObj->GetKeyAttribute(Key_Attribute(38)) : 0;
    return true;
}

bool CMonitorTablePass::Run()
{
    if (!StationRows())
        return false;
    TransmissionParams();
    if (!TransmissionRows())
        return false;
    IdbParams();
    if (!AlarmInletRows())
        return false;
    MainUnitParams();
    if (!AlnaTMA_Rows())
        return false;
    if (!MainUnitPowerRows())
        return false;
    if (!MainUnitLedParams())
        return false;
    if (MainTypeIs({'E', 'X'}))
        Rows({131}, 0, 0, 0, 0);
    PsuParams();
    BfuParams();
    BdmParams();
    if (!TRX_Rows())
        return false;
    RowRange(209, 233, 0, 0, 0, -1);
    if (!TruParams() || !EcuRows() || !RusRows() || !RemoteUnitAlarmRows())
        return false;
    RegParams();
    if (!BatteryAndFanParams())
        return false;
    ListParams24();
    if (!PduParams() || !ClimateParams() || !TmaCmRows() || !CombinerParams())
        return false;
    int index = 0;
    for (; index < m_manager.GetNoOfRU(ftALNA_A); ++index)
        if (!AlnaSupplyRows(ftALNA_A, 2, 9, 30, 32, index))
            return false;
    for (index = 0; index < m_manager.GetNoOfRU(ftALNA_B); ++index)
        if (!AlnaSupplyRows(ftALNA_B, 3, 10, 31, 33, index))
            return false;
    CabinetSubAndCxuParams();
    if (!SoCfRows())
        return false;
    LateSoCfAndIsRows();
    if (!MicroParams())
        return false;
    AsuAndListParams45();
    RowRange(141, 208, 0, 0, 0, -1);
    return true;
}

// ---- Helpers ----

bool CMonitorTablePass::CabinetIs(std::initializer_list<int> types) const
{
    for (const int type : types)
        if (m_cabinetType == type)
            return true;
    return false;
}

bool CMonitorTablePass::MainTypeIs(std::initializer_list<int> types) const
{
    for (const int type : types)
        if (m_mainType == type)
            return true;
    return false;
}

bool CMonitorTablePass::Ssc()
{
    if (m_ssc.has_value())
        return *m_ssc;
    const bool ssc = m_app.IsSupportSystemController();
    if (facade::NoErrorPending())
        m_ssc = ssc;
    return ssc;
}

CTRU_Obj* CMonitorTablePass::Tru(int n)
{
    if (const auto kept = m_trus.find(n); kept != m_trus.end())
        return kept->second;
    CTRU_Obj* const tru = m_manager.GetTRU_Obj(n);
    if (facade::NoErrorPending())
        m_trus.emplace(n, tru);
    return tru;
}

CRU_Obj* CMonitorTablePass::At(FuncType funcType, int index) const
{
    const ObjectArray* const objects = m_manager.GetObjectArray(funcType);
    if (objects == nullptr || index < 0 || index >= objects->GetSize())
        return nullptr;
    return objects->GetAt(index);
}

bool CMonitorTablePass::Has(FuncType funcType) const
{
    for (int i = 0; i < m_manager.GetNoOfRU(funcType); ++i)
        if (At(funcType, i) != nullptr)
            return true;
    return false;
}

int CMonitorTablePass::CountOf(const CArray<FuncId, FuncId>& functions, FuncType funcType)
{
    int count = 0;
    for (INT_PTR i = 0; i < functions.GetSize(); ++i)
        count += functions[i].funcType == funcType ? 1 : 0;
    return count;
}

void CMonitorTablePass::Rows(std::initializer_list<int> types, int objectType, int instance, int funcType,
                             int ruInstance)
{
    for (const int type : types)
        g_monitorObjectTable.AddElement(MonitorNameType(type), Velk_ObjectType(objectType), instance,
                                        FuncType(funcType), ruInstance);
}

void CMonitorTablePass::RowRange(int first, int last, int objectType, int instance, int funcType,
                                 int ruInstance)
{
    for (int type = first; type <= last; ++type)
        g_monitorObjectTable.AddElement(MonitorNameType(type), Velk_ObjectType(objectType), instance,
                                        FuncType(funcType), ruInstance);
}

void CMonitorTablePass::Row(int type, int objectType, int instance, int funcType, int ruInstance, int sub)
{
    g_monitorObjectTable.AddElement(MonitorNameType(type), Velk_ObjectType(objectType), instance,
                                    FuncType(funcType), ruInstance, sub);
}

// ---- The steps with rows ----

bool CMonitorTablePass::StationRows()
{
    // Antenna hopping: not on the micro cabinets that are a micro station's fourth part.
    if (!CabinetIs({ctBemi, ctBira, ctFeso, ctDezu, ctHodu, ctLafe}) &&
        (!CabinetIs({ctHami, ctHeko}) || m_manager.GetKolm_MicroObj(3) == nullptr))
        Rows({61, 97}, 4, -1, 0, -1);
    if (!CabinetIs({ctDezu, ctDoka, ctHodu, ctDokaV2}))
        Rows({78, 79, 80, 81, 82, 83, 100}, 4, -1, 0, -1);
    if (m_cabinetType != ctHodu)
        Rows({86}, 4, -1, 0, -1);
    return facade::NoErrorPending();
}

bool CMonitorTablePass::TransmissionRows()
{
    // A station without an IP switch carries its traffic on PCM.
    int enabled = 0;
    m_app.IsIPEnabled(enabled);
    if (!facade::NoErrorPending())
        return false;
    if (enabled == 0 && m_cabinetType != ctHodu)
        Rows({46, 47, 48, 49}, 15, -1, 0, -1);
    return true;
}

bool CMonitorTablePass::AlarmInletRows()
{
    if (m_cabinetType != ctHodu && Ssc())
        Rows({1, 51}, 5, -1, 0, -1);
    return facade::NoErrorPending();
}

bool CMonitorTablePass::AlnaTMA_Rows()
{
    if (m_mainType != 'J')
        return true;
    CArray<FuncId, FuncId> functions;
    m_dxu->GetFuncIdList(functions, ftNoUnit);
    const int cmCount = CountOf(functions, ftTMA_CM);
    for (const int funcType : {20, 21})
        for (int i = 0; i < m_manager.GetNoOfRU(FuncType(funcType)); ++i)
        {
            CRU_Obj* const object = At(FuncType(funcType), i);
            if (object == nullptr)
                continue;
            int port = 0;
            int cmInstance = 0;
            if (auto* const alnaA = dynamic_cast<CALNA_A_Obj*>(object); alnaA != nullptr)
                alnaA->GetTMAPortInfo(port, cmInstance);
            else if (auto* const alnaB = dynamic_cast<CALNA_B_Obj*>(object); alnaB != nullptr)
                alnaB->GetTMAPortInfo(port, cmInstance);
            if (!facade::NoErrorPending())
                return false;
            m_manager.AddTMA_Monitor(FuncType(funcType), BYTE(i), port, cmInstance, cmCount);
            if (!facade::NoErrorPending())
                return false;
        }
    return true;
}

bool CMonitorTablePass::MainUnitPowerRows()
{
    CArray<FuncId, FuncId> functions;
    m_dxu->GetFuncIdList(functions, ftNoUnit);
    if (CountOf(functions, ftECU) == 0)
        return true;
    if (Ssc() &&
        ((!m_newerFamily && !CabinetIs({ctHami, ctHeko, ctDiro, ctDezu, ctDoka, ctHodu, ctDokaV2})) ||
         (m_newerFamily && Has(ftPDU))))
        Rows({23}, 0, 0, 2, 0);
    if (Has(ftPSU) && Ssc())
        Rows({27, 26}, 0, 0, 2, 0);
    if (Has(ftBFU) && Ssc())
        Rows({29, 28}, 0, 0, 2, 0);
    if (Has(ftBATTERY) && Ssc())
        Rows({127, 128}, 0, 0, 2, 0);
    if (!facade::NoErrorPending())
        return false;
    MainUnitPowerParams();
    return true;
}

bool CMonitorTablePass::TRX_Rows()
{
    const CArray<CSOTRXC_Obj*>* const trxcs = m_manager.m_pSOTRXC_Objs;
    for (INT_PTR n = 0; trxcs != nullptr && n < trxcs->GetSize(); ++n)
    {
        CSOTRXC_Obj* const trxc = trxcs->GetAt(n);
        if (trxc == nullptr)
            continue;
        const int t = trxc->GetIndex();
        if (m_mainType == 'E')
            Rows({126, 235}, 18, t, 1, t);
        Rows({3, 6, 8, 2, 7, 4, 5, 40, 56, 57, 41, 0, 96, 38}, 18, t, 1, t);
        if (!MainTypeIs({'E', 'X'}))
            Rows({35}, 18, t, 1, t);
        if (m_cabinetType != ctHodu)
            Rows({42, 43}, 18, t, 1, t);
        BYTE trxType = 0;
        m_app.GetRU_Type8_0(ftTRX, t, trxType);
        if (!facade::NoErrorPending())
            return false;
        if (trxType == 2)
            Rows({34}, 18, t, 1, t);
        if (!CabinetIs({ctGoba, ctGupa, ctHiva, ctHami, ctHeko, ctDiro, ctFazo, ctGexo, ctDezu, ctDoka,
                        ctJabo, ctHodu, ctHupe, ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2, ctDokaV2}) &&
            !MainTypeIs({'E', 'X'}))
        {
            Rows({9}, 18, t, 1, t);
            if (m_mainType != 'J')
                Rows({36, 37}, 18, t, 1, t);
        }
        PagingQueueParams(*trxc, t);
    }
    return true;
}

bool CMonitorTablePass::EcuRows()
{
    const bool psu = Has(ftPSU);
    const bool bfu = Has(ftBFU);
    for (int i = 0; i < m_manager.GetNoOfRU(ftECU); ++i)
    {
        CRU_Obj* const ecu = At(ftECU, i);
        if (ecu == nullptr)
            continue;
        Rows({23, 25, 24}, 16, i, 2, i);
        if (psu)
            Rows({27, 26}, 16, i, 2, i);
        if (bfu)
            Rows({29, 28}, 16, i, 2, i);
        EcuParams(*ecu, i);
    }
    return true;
}

bool CMonitorTablePass::RusRows()
{
    for (int r = 0; r < m_manager.GetNoOfRU(ftRUS); ++r)
    {
        CRU_Obj* const rus = At(ftRUS, r);
        if (rus == nullptr)
            continue;
        CArray<FuncId, FuncId> functions;
        rus->GetFuncIdList(functions, ftNoUnit);
        const int mctrs = CountOf(functions, ftMCTR);
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
        {
            if (functions[f].funcType != ftRUS)
                continue;
            CString name;
            m_app.GetRU_Name(ftRUS, r, name, BYTE(-1), CString());
            if (!facade::NoErrorPending())
                return false;
            // The integrated antenna units measure no VSWR or TMA current of their own.
            if (name.Left(4) == "KAVU")
                continue;
            const int u = functions[f].instance;
            if (mctrs >= 1)
                Rows({10, 68}, 31, r, 151, u);
            if (mctrs >= 2)
                Rows({11, 69}, 31, r, 151, u);
            if (mctrs == 4)
                Rows({12, 13, 70, 71}, 31, r, 151, u);
        }
        RusParams(*rus);
    }
    return true;
}

bool CMonitorTablePass::RemoteUnitAlarmRows()
{
    static const char* const kRemoteUnits[] = {"TUVO", "RRU Liba", "RRU Mozu", "RRU Lodu", "RRU Lupi"};
    for (int r = 0; r < m_manager.GetNoOfRU(ftRUS); ++r)
    {
        if (At(ftRUS, r) == nullptr)
            continue;
        CString name;
        m_app.GetRU_Name(ftRUS, r, name, BYTE(-1), CString());
        if (!facade::NoErrorPending())
            return false;
        bool remote = false;
        for (const char* const unit : kRemoteUnits)
            remote = remote || name.Find(unit) >= 0;
        if (remote && !Ssc())
        {
            Rows({1}, 5, -1, 0, -1);
            break;
        }
        if (!facade::NoErrorPending())
            return false;
    }
    return true;
}

bool CMonitorTablePass::TmaCmRows()
{
    const int count = m_manager.GetNoOfRU(ftTMA_CM);
    for (int k = 0; k < count; ++k)
    {
        CRU_Obj* const tmaCm = At(ftTMA_CM, k);
        if (tmaCm == nullptr)
            continue;
        if (count == 1)
        {
            RowRange(62, 67, 28, k, 0, -1);
            RowRange(72, 77, 28, k, 0, -1);
        }
        else if (k == 0)
            RowRange(101, 112, 28, 0, 0, -1);
        else if (k == 1)
            RowRange(113, 124, 28, 1, 0, -1);
        TmaCmParams(*tmaCm, k, count);
    }
    return true;
}

bool CMonitorTablePass::AlnaSupplyRows(FuncType funcType, BYTE direction, int objectType, int current,
                                       int voltage, int index)
{
    CRU_Obj* const alna = At(funcType, index);
    if (alna == nullptr)
        return true;
    // The TRX the unit feeds: the one whose way runs through it, seen from its last combiner.
    bool found = false;
    int x = 0;
    bool searched = false;
    for (int c = 0; c < m_manager.GetNoOfRU(ftTRX) && !searched; ++c)
    {
        CTRU_Obj* const tru = Tru(c);
        if (tru == nullptr)
            continue;
        CArray<FuncId, FuncId> functions;
        tru->GetFuncIdList(functions, ftNoUnit);
        if (functions.GetSize() == 0)
            continue;
        CArray<FuncId, FuncId> way;
        const ServiceResult result = m_app.GetDependencyWay(ftTRX, functions[0].instance, direction, way);
        if (!facade::NoErrorPending())
            return false;
        if (result != srOK)
            continue;
        bool holds = false;
        CArray<FuncId, FuncId> combiners;
        for (INT_PTR w = 0; w < way.GetSize(); ++w)
        {
            holds = holds || (way[w].funcType == funcType && way[w].instance == index);
            if (way[w].funcType == ftCDU || way[w].funcType == ftDU)
                combiners.Add(way[w]);
        }
        if (!holds)
            continue;
        searched = true;
        if (combiners.GetSize() == 0)
            continue;
        const FuncId last = combiners[combiners.GetSize() - 1];
        CArray<FuncId, FuncId> mains;
        m_app.GetConnectedMainFuncs(last.funcType, last.instance, mains);
        if (!facade::NoErrorPending())
            return false;
        for (INT_PTR i = 0; i < mains.GetSize() && !found; ++i)
            if (mains[i].funcType == ftTRX)
            {
                found = true;
                x = mains[i].instance;
            }
    }
    if (found)
    {
        const bool fed = m_dxu->IsDXU_zaq_zyq() || m_dxu->IsDXU_zeq() ||
                         ((m_dxu->IsDXU_ziq() || m_dxu->IsDXU_zuq() || m_dxu->IsDXU_zoq()) && !Has(ftTMA_CM));
        if (!facade::NoErrorPending())
            return false;
        if (fed)
            Rows({current, voltage}, objectType, index, 1, x);
    }
    alna->ClearQuil_StatusParam();
    Param(
        *alna,
        FormatNumber(funcType == ftALNA_A ? "OMS/RU/ALNA_A-%d/FAULT_STATUS" : "OMS/RU/ALNA_B-%d/FAULT_STATUS",
                     index),
        "", "Fault Status");
    return true;
}

bool CMonitorTablePass::SoCfRows()
{
    if (m_manager.GetSOCF_Obj() == nullptr)
        return true;
    Rows({132, 133, 134, 135, 136, 140, 50, 39}, 25, -1, 0, -1);
    if (!m_newerFamily)
        Rows({14, 15, 16, 17, 18, 19}, 25, -1, 0, -1);
    Rows({20, 21, 22}, 25, -1, 0, -1);
    if (m_newerFamily)
        Rows({125}, 25, -1, 0, -1);
    if (m_manager.m_pESB_Obj != nullptr)
    {
        const bool zeq = m_dxu->IsDXU_zeq();
        if (!facade::NoErrorPending())
            return false;
        if (!zeq)
            Rows({90, 89, 87, 91}, 25, -1, 0, -1);
        Rows({52, 88, 92, 93, 55, 85, 84}, 25, -1, 0, -1);
    }
    m_app.GetRU_Type8_0(ftDX, 0, m_mainType);
    if (!facade::NoErrorPending())
        return false;
    if (m_mainType == 'E' && m_manager.GetIDB_Obj()->GetStructRev() >= oms_kolm_struct_rev_41_0 &&
        m_attribute38 != 0)
    {
        // Only the first field counts: nothing read leaves it 0.
        Kolm_DU_IDL2_Data data;
        m_app.GetKolm_DU_IDL2_Data(data);
        if (!facade::NoErrorPending())
            return false;
        if (data.numberOfEntries == 1)
            Rows({137}, 25, -1, 0, -1);
        if (data.numberOfEntries > 0)
            Rows({138}, 25, -1, 0, -1);
        Rows({139}, 25, -1, 0, -1);
    }
    return true;
}

void CMonitorTablePass::LateSoCfAndIsRows()
{
    if (m_cabinetType != ctHodu)
        Rows({54, 53}, 25, -1, 0, -1);
    if (m_manager.GetAOIS_Obj() != nullptr)
        Rows({94, 95}, 12, -1, 0, -1);
}

// ---- The manager's members of the pass ----

void CObjectManager::AddTMA_Monitor(FuncType funcType, BYTE instance, int port, int cmInstance, int cmCount)
{
    VELK_TRACE_FUNCTION("CObjectManager::AddTMA_Monitor()");
    int current = 62;
    int voltage = 72;
    const bool knownPort = port >= 1 && port <= 6;
    if (cmCount == 1 && cmInstance == 0)
    {
        if (knownPort)
        {
            current = 61 + port;
            voltage = 71 + port;
        }
    }
    else if (knownPort && cmInstance == 0)
    {
        current = 100 + port;
        voltage = 106 + port;
    }
    else if (knownPort && cmInstance == 1)
    {
        current = 112 + port;
        voltage = 118 + port;
    }
    // The TRU whose receive way runs through the unit: the way's entry two before it.
    CArray<FuncId, FuncId> mains;
    m_pApp->GetDependentMainRU(funcType, instance, mains);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    int tru = 0;
    bool found = false;
    for (const BYTE direction : {BYTE(2), BYTE(3)})
    {
        for (INT_PTR n = 0; n < mains.GetSize() && !found; ++n)
        {
            CArray<FuncId, FuncId> way;
            const ServiceResult result = m_pApp->GetDependencyWay(ftTRX, mains[n].instance, direction, way);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            if (result != srOK)
                continue;
            for (INT_PTR k = 0; k < way.GetSize() && !found; ++k)
                if (way[k].funcType == funcType && way[k].instance == instance)
                {
                    found = true;
                    tru = k >= 2 ? way[k - 2].instance : 0;
                }
        }
        if (found)
            break;
    }
    g_monitorObjectTable.AddElement(MonitorNameType(current), votTRU, tru, ftDX, -1);
    g_monitorObjectTable.AddElement(MonitorNameType(voltage), votTRU, tru, ftDX, -1);
    VELK_RETURN();
}

void CObjectManager::AddRU_StatusParams(FuncType funcType, const char* monitorFormat, const char* shortFormat,
                                        int funcTypeField, int instanceRule, const char* displayName)
{
    ObjectArray* const objects = GetObjectArray(funcType);
    for (int i = 0; objects != nullptr && i < objects->GetSize(); ++i)
    {
        CRU_Obj* const object = objects->GetAt(i);
        if (object == nullptr || !object->IsExpected())
            continue;
        object->ClearQuil_StatusParam();
        const int ruInstance = instanceRule == -1 ? -1 : instanceRule <= 0 ? i : i > instanceRule ? 1 : 0;
        object->AddStatusParam(FormatNumber(monitorFormat, i),
                               shortFormat[0] != '\0' ? FormatNumber(shortFormat, i) : CString(), displayName,
                               2, FuncType(funcTypeField), ruInstance);
    }
}

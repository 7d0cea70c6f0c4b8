// The passive unit section of the site-specific data report: every passive unit and cable the report
// shows, with its product data and the site parameters of its kind. From 35:0 the units of a REG group
// and the loss-and-delay units on the paths of grouped MCTRs are left out (the group is reported as
// one); the antennas on the transmit paths of the transceivers and MCTRs get their VSWR settings.
#include "general/general.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <ostream>

namespace
{

constexpr BYTE kTransmitWay = 1;
constexpr BYTE kMCTR_ReceiveWay = 3;

// The parameter lines each kind of unit gets, by FuncType, each set in its own search order.
const int kCableTypes[] = {22, 23, 24, 25, 26, 27, 28, 42, 43, 44, 45, 50, 51, 52, 53, 54, 55, 57,  58,
                           61, 62, 63, 67, 68, 69, 73, 74, 88, 89, 90, 91, 92, 93, 94, 95, 96, 105, 106};
const int kLossAndDelayTypes[] = {18, 19, 71, 38, 39, 72, 40, 41, 49};
const int kALNA_Types[] = {20, 21, 70};
// Units on the ways of a grouped MCTR that the group stands for.
const int kGroupedTransmitPathTypes[] = {38, 39};
const int kGroupedReceivePathTypes[] = {19};
const int kGroupFilteredTypes[] = {19, 38, 39, 157};
// Shown only when expected.
const int kExpectedOnlyTypes[] = {156, 157};

// The cabinet names of the cabinet types that are not named by their unit; no name leaves it out.
struct CabinetNameRow
{
    int cabinetType;
    const char* name;
};
const CabinetNameRow kCabinetNameRows[] = {
    {43, nullptr}, {44, nullptr}, {45, nullptr}, {46, nullptr}, {32, "Kolm_Fazo"}, {42, "Kolm_Hupe"},
};

// The names under which a transceiver stands in the passive list.
const char* const kTransceiverNames[] = {"Kolm Hodu", "Kolm_Hodu"};

constexpr UINT kDefaultSystemType = 8;

template <size_t N> bool Among(const int (&values)[N], int value)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

bool Contains(const DBH_FuncIdList& list, const FuncId& unit)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == unit)
            return true;
    return false;
}

bool InGroup(const REG_ConfigurationType& reg, FuncType funcType, BYTE instance, bool matchType = true)
{
    for (DWORD g = 0; g < reg.noOfGroups && g < std::size(reg.groups); ++g)
        for (DWORD u = 0; u < reg.groups[g].noOfUnits && u < std::size(reg.groups[g].units); ++u)
        {
            const FuncId& entry = reg.groups[g].units[u];
            if ((!matchType || entry.funcType == funcType) && entry.instance == instance)
                return true;
        }
    return false;
}

// The units of a way record: byte 1 the count, then packed 8-byte unit identities from byte 2.
FuncId WayUnit(const OMS_kolm_dep_way_type* way, int i)
{
    FuncId unit{};
    memcpy(&unit, reinterpret_cast<const BYTE*>(way) + DBH_DEP_WAY_HEAD + DBH_PACKED_FUNC_ID * i,
           DBH_PACKED_FUNC_ID);
    return unit;
}

int WayCount(const OMS_kolm_dep_way_type* way)
{
    return reinterpret_cast<const BYTE*>(way)[1];
}

} // namespace

void CDBH_IDB_Obj::DBH_SavePassiveRU_HW_Information(CUIntArray& alnaSystemTypes, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SavePassiveRU_HW_Information()");
    const CabinetType cabinetType = GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const int family = ReportFamily(cabinetType);
    DBH_FuncIdList mainUnits;
    DBH_FuncIdList subUnits;
    DBH_FuncIdList passiveUnits;
    GetFuncs(mainUnits, subUnits, passiveUnits);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const bool groups = rev >= oms_kolm_struct_rev_35_0;
    REG_ConfigurationType reg;
    if (groups)
    {
        GetKolm_REG_Configuration(&reg);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
    }

    DBH_FuncIdList pathAntennas;
    DBH_FuncIdList groupedPathUnits;
    // Walks one way of a main unit up to the first unit found wanted; false after a failure.
    auto walkWay = [&](const FuncId& unit, BYTE wayId, auto&& wanted)
    {
        OMS_kolm_dep_way_type* way = nullptr;
        const OMS_kolm_result_type result = GetDependencyWayId(unit.funcType, unit.instance, wayId, &way);
        if (VELK_FAILED())
        {
            free(way);
            return false;
        }
        if (result != oms_kolm_result_ok)
        {
            free(way);
            return true;
        }
        if (!DBH_CHECK_TEXT(way != nullptr, "dep_way != NULL"))
            return false;
        for (int i = 0; i < WayCount(way); ++i)
            if (wanted(WayUnit(way, i)))
                break;
        free(way);
        return true;
    };
    for (INT_PTR m = 0; m < mainUnits.GetSize(); ++m)
    {
        const FuncId unit = mainUnits[m];
        if (unit.funcType != ftTRX && unit.funcType != ftMCTR)
            continue;
        const bool grouped = groups && unit.funcType == ftMCTR && InGroup(reg, ftMCTR, unit.instance);
        const bool walked = walkWay(unit, kTransmitWay,
                                    [&](const FuncId& on)
                                    {
                                        if (on.funcType == ftANTENNA)
                                        {
                                            pathAntennas.Add(on);
                                            return true;
                                        }
                                        if (grouped && Among(kGroupedTransmitPathTypes, on.funcType))
                                        {
                                            groupedPathUnits.Add(on);
                                            return true;
                                        }
                                        return false;
                                    });
        if (!walked)
            DBH_FAILURE_RETURN();
        if (unit.funcType == ftMCTR && !walkWay(unit, kMCTR_ReceiveWay,
                                                [&](const FuncId& on)
                                                {
                                                    if (grouped &&
                                                        Among(kGroupedReceivePathTypes, on.funcType))
                                                    {
                                                        groupedPathUnits.Add(on);
                                                        return true;
                                                    }
                                                    return false;
                                                }))
            DBH_FAILURE_RETURN();
    }

    INT_PTR alnaIndex = 0;
    UINT systemType = kDefaultSystemType;
    for (INT_PTR p = 0; p < passiveUnits.GetSize(); ++p)
    {
        FuncId unit = passiveUnits[p];
        if (groups && (InGroup(reg, unit.funcType, unit.instance) ||
                       (Among(kGroupFilteredTypes, unit.funcType) && Contains(groupedPathUnits, unit))))
            continue;
        char ruName[13] = {};
        GetRU_Name(unit.funcType, unit.instance, ruName, 0xFF);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (Among(kExpectedOnlyTypes, unit.funcType))
        {
            const DWORD expected = IsExpected_RU(unit.funcType, unit.instance);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            if (expected == 0)
                continue;
        }
        CString name;
        bool leftOut = false;
        if (unit.funcType == ftCABINET)
            for (const CabinetNameRow& row : kCabinetNameRows)
                if (row.cabinetType == int(cabinetType))
                {
                    if (row.name == nullptr)
                        leftOut = true;
                    else
                        name = row.name;
                }
        if (leftOut)
            continue;
        if (name.IsEmpty())
        {
            char cut[13];
            memcpy(cut, ruName, sizeof cut);
            CutSpace(cut);
            name = cut;
        }
        for (const char* transceiverName : kTransceiverNames)
            if (name == transceiverName)
            {
                const DWORD marked = IsExpected_RU(ftTRX, unit.instance) != 0 ||
                                     (!VELK_FAILED() && IsPrepared_RU(ftTRX, unit.instance) != 0);
                if (VELK_FAILED())
                    DBH_FAILURE_RETURN();
                if (marked != 0)
                    passiveUnits[p].funcType = unit.funcType = ftTRX;
                else
                {
                    // The data stand under the passive unit when the IDB has no such transceiver.
                    CString note;
                    note.Format("No transceiver %u for %s", unsigned(unit.instance), name.GetString());
                    VELK_TRACE_MSG(note.GetString());
                }
            }
        name += " ";
        if (name.Find("CDU_SPL_LOSS") >= 0)
            continue;

        char prodNo[64] = {};
        char serialNo[64] = {};
        char hwRev[64] = {};
        char freeText[64] = {};
        GetProdNo(unit.funcType, unit.instance, prodNo);
        if (!VELK_FAILED())
            GetSerialNo(unit.funcType, unit.instance, serialNo);
        if (!VELK_FAILED())
            GetHW_Rev(unit.funcType, unit.instance, hwRev);
        if (!VELK_FAILED())
            GetHW_FreeText(unit.funcType, unit.instance, freeText);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        out << name << unsigned(unit.instance) << std::endl;
        out << "  Product No : " << prodNo << std::endl;
        out << "  Serial No  : " << serialNo << std::endl;
        out << "  HW Rev     : " << hwRev << std::endl;
        out << "  Comment    : " << freeText << std::endl;

        BYTE ruType = 0;
        GetRU_Type(unit.funcType, unit.instance, &ruType);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (unit.funcType == ftBATTERY && ruType == 0 && rev >= oms_kolm_struct_rev_26_0 &&
            family == kfOlderSeries)
            DBH_SaveBatteryParameters(unit.funcType, unit.instance, out);
        else if (Among(kCableTypes, unit.funcType))
            SaveCableParameters(unit.funcType, unit.instance, out);
        else if (Among(kLossAndDelayTypes, unit.funcType))
            SaveLossAndDelayParameters(unit.funcType, unit.instance, out);
        else if (unit.funcType == ftANTENNA)
        {
            bool onPath = false;
            for (INT_PTR a = 0; a < pathAntennas.GetSize(); ++a)
                onPath = onPath || pathAntennas[a].instance == unit.instance;
            SaveVSWR_Parameters(unit.funcType, unit.instance, onPath, out);
        }
        else if (Among(kALNA_Types, unit.funcType))
        {
            if (alnaIndex < alnaSystemTypes.GetSize())
                systemType = alnaSystemTypes[alnaIndex++];
            SaveALNA_Parameters(unit.funcType, unit.instance, systemType, out);
        }
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        out << std::endl;
    }
    VELK_RETURN();
}

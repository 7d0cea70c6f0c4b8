// The unit exports read and write the IDB in memory (or a file's, through a temporary IDB); the
// hardware-information and parameter setters write through to the station first while the terminal
// holds the station's IDB, and check beforehand that the IDB will take what the station is sent.
#include "kolm/kolm.h"

#include "general/trace.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/export_guards.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_unit_guards.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/request_builders.h"

#include <cstring>
#include <functional>

namespace kolm
{
namespace
{

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R10 = oms_kolm_result_illegal_value;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

constexpr auto kMarketNameRevision = oms_kolm_struct_rev_53_0;
constexpr auto kProductNameRevision = oms_kolm_struct_rev_42_0;
constexpr BYTE kNoSector = 0xFF;

constexpr char kHwKindText[] =
    "(funcTypeKind == dbh_PassiveFunction) || (funcTypeKind == dbh_CableFunction) || unit == ftCABINET_SUB";
constexpr char kHwUnitText[] = "(IsExpected(unit, instance)) || (IsPrepared(unit, instance))";

// The radio units that can carry a product and a market name.
bool IsRadioUnit(FuncType type)
{
    return type == 151 || type == ftMCTR || type == 158;
}

bool FitsHwTexts(const CString& productNumber, const CString& revision, const CString& serialNumber,
                 const CString& information)
{
    return productNumber.GetLength() <= kHwProductNumberMax && revision.GetLength() <= kHwRevisionMax &&
           serialNumber.GetLength() <= kHwSerialNumberMax && information.GetLength() <= kHwInformationMax;
}

bool LegalText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (!IsLegalAsciiChar(static_cast<BYTE>(text[i])))
            return false;
    return true;
}

// The four identity setters in their order; the first refusal ends them.
OMS_kolm_result_type WriteHwTexts(FuncType type, BYTE instance, const CString& productNumber,
                                  const CString& revision, const CString& serialNumber,
                                  const CString& information)
{
    OMS_kolm_result_type result = global_IDB->DBH_SetProdNo(type, instance, productNumber.GetString());
    if (result == R0 && !VELK_FAILED())
        result = global_IDB->SetSerialNo(type, instance, serialNumber.GetString());
    if (result == R0 && !VELK_FAILED())
        result = global_IDB->DBH_SetHW_Rev(type, instance, revision.GetString());
    if (result == R0 && !VELK_FAILED())
        result = global_IDB->DBH_SetHW_FreeText(type, instance, information.GetString());
    return VELK_FAILED() ? R12 : result;
}

// The hardware texts through to the station first, then into the IDB. What the IDB's setters refuse is
// checked before the station is told, so that the station never takes texts the IDB then drops: the
// unit's marking and kind continue the export's guards (12, raised with the IDB's own condition), and a
// character the IDB does not store is 10.
OMS_kolm_result_type WriteHwInfoThrough(ExportGuards& guards, FuncType type, BYTE instance,
                                        const CString& productNumber, const CString& revision,
                                        const CString& serialNumber, const CString& information,
                                        const std::function<OMS_kolm_result_type()>& toStation,
                                        const std::function<OMS_kolm_result_type()>& toIdb)
{
    if (HoldsStationIdb())
    {
        const bool marked =
            global_IDB->IsExpected_RU(type, instance) != 0 || global_IDB->IsPrepared_RU(type, instance) != 0;
        if (VELK_FAILED() || !guards.Require(marked, kHwUnitText).Passed())
            return R12;
        const int kind = global_IDB->DBH_GetKindOfFunction(type);
        const bool hasTexts =
            kind == dbh_PassiveFunction || kind == dbh_CableFunction || type == ftCABINET_SUB;
        if (VELK_FAILED() || !guards.Require(hasTexts, kHwKindText).Passed())
            return R12;
        for (const CString* text : {&productNumber, &revision, &serialNumber, &information})
            if (!LegalText(*text))
                return R10;
    }
    return WriteThrough(toStation, toIdb, OnTimeout::dropToLocalIdb);
}

} // namespace
} // namespace kolm

using namespace kolm;
using namespace kolm::unit_guards;

namespace
{

// The states G1 names, read from its text once: the exports a list asks for every unit test them
// without reading the text again.
unsigned G1States()
{
    static const unsigned states = kolm::StatesNamedBy(G1);
    return states;
}

} // namespace

void Kolm_GetPosition(FuncType type, BYTE instance, OMS_kolm_position_type* pos)
{
    // Asked for every unit of an inventory list: where the guards hold and the IDB's index answers
    // inside a caller's sound frame, the export takes no frame of its own; every refusal, and every
    // answer only the traced road gives, is given below.
    if (kolm::ExportGuards::Hold(G1States()) && global_IDB != nullptr &&
        global_IDB->IndexedPosition(type, instance, pos))
        return;
    VELK_TRACE_FUNCTION("Kolm_GetPosition()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(G1).Idle().Require(pos != nullptr, "pos != NULL"), );
    global_IDB->GetPosition(type, instance, pos);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_SetPosition(FuncType type, BYTE instance, OMS_kolm_position_type* pos)
{
    VELK_TRACE_FUNCTION("Kolm_SetPosition()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(G1).Idle().Require(pos != nullptr, "pos != NULL"), );
    global_IDB->SetPosition(type, instance, pos);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_GetProduction(FuncType type, BYTE instance, OMS_kolm_production_type* productionData)
{
    // Asked for every unit of an inventory list: as Kolm_GetPosition, without a frame where the guards
    // hold and the IDB's index answers inside a caller's sound frame.
    if (kolm::ExportGuards::Hold(G1States()) && global_IDB != nullptr &&
        global_IDB->IndexedProduction(type, instance, productionData))
        return;
    VELK_TRACE_FUNCTION("Kolm_GetProduction()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle().Require(productionData != nullptr,
                                                                             "productionData != NULL"), );
    global_IDB->GetProduction(type, instance, productionData);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_SetProduction(FuncType type, BYTE instance, OMS_kolm_production_type* productionData)
{
    VELK_TRACE_FUNCTION("Kolm_SetProduction()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle().Require(productionData != nullptr,
                                                                             "productionData != NULL"), );
    global_IDB->SetProduction(type, instance, productionData);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_GetRU_Name(FuncType type, BYTE instance, char (&name)[kRuNameWidth + 1], BYTE selector,
                     const CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetRU_Name()");
    // A file read is a long operation of its own, so the idle guard comes first, for a file too.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Idle().StateUnless(!fileName.IsEmpty(), G1), );
    if (fileName.IsEmpty())
        global_IDB->GetRU_Name(type, instance, name, selector);
    else
        WithFileIdb(fileName.GetString(),
                    [&](CDBH_IDB_Obj& idb) { idb.GetRU_Name(type, instance, name, selector); });
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_SetRU_name(FuncType type, BYTE instance, const CString& name)
{
    VELK_TRACE_FUNCTION("Kolm_SetRU_name()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G15).Idle(), R12);
    // The name field holds 12 characters; a longer name would be stored cut.
    if (name.GetLength() > kRuNameWidth)
        VELK_RETURN(R10);
    char field[kRuNameWidth + 1] = {};
    memcpy(field, name.GetString(), static_cast<size_t>(name.GetLength()));
    DBH_PadWithSpace(field, kRuNameWidth);
    global_IDB->SetRU_Name(type, instance, field);
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(R0);
}

void Kolm_GetRU_Type(FuncType type, BYTE instance, BYTE* ruType, const CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetRU_Type()");
    if (fileName.IsEmpty())
    {
        KOLM_UNLESS_GUARDS(
            kolm::ExportGuards(__LINE__).State(G1).Idle().Require(ruType != nullptr, "type != NULL"), );
        global_IDB->GetRU_Type(type, instance, ruType);
    }
    else
    {
        WithFileIdb(fileName.GetString(), [&](CDBH_IDB_Obj& idb) { idb.GetRU_Type(type, instance, ruType); });
    }
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_GetRU_Type8_0(FuncType type, BYTE instance, BYTE* ruType)
{
    VELK_TRACE_FUNCTION("Kolm_GetRU_Type8_0()");
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__).State(G1).Idle().Require(ruType != nullptr, "type != NULL"), );
    global_IDB->GetRU_Type8_0(type, instance, ruType);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_GetRU_Group(FuncType type, BYTE instance, CString& group)
{
    VELK_TRACE_FUNCTION("Kolm_GetRU_Group()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle(), );
    global_IDB->GetRU_Group(type, instance, group);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetRU_Delay(FuncType type, BYTE instance, WORD& delay)
{
    VELK_TRACE_FUNCTION("Kolm_GetRU_Delay()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G7), R12);
    KOLM_RETURN_RESULT(global_IDB->GetRU_Delay(type, instance, &delay));
}

OMS_kolm_result_type Kolm_GetParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                       CByteArray& value)
{
    VELK_TRACE_FUNCTION("Kolm_GetParameter()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->GetParameter(type, instance, parameterId, value));
}

OMS_kolm_result_type Kolm_SetParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                       const CByteArray& value)
{
    VELK_TRACE_FUNCTION("Kolm_SetParameter()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G11).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->DBH_SetParameter(type, instance, parameterId, value));
}

OMS_kolm_result_type Kolm_GetDataParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                           CByteArray& value)
{
    VELK_TRACE_FUNCTION("Kolm_GetDataParameter()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->GetFD_DataParameter(type, instance, parameterId, value));
}

OMS_kolm_result_type Kolm_SetDataParameter(FuncType type, BYTE instance, const BYTE* parameterId,
                                           const CByteArray& value, const int& force)
{
    VELK_TRACE_FUNCTION("Kolm_SetDataParameter()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).StateUnless(force != 0, G11).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->DBH_SetFD_DataParameter(type, instance, parameterId, value));
}

OMS_kolm_result_type Kolm_SetParameters(const CArray<RU_PassiveData, const RU_PassiveData&>& entries)
{
    VELK_TRACE_FUNCTION("Kolm_SetParameters()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G14).Idle(), R12);
    // Each entry must fit the value the IDB holds before the station is sent the whole array, so the
    // station never takes values the IDB then refuses.
    if (HoldsStationIdb())
    {
        for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        {
            const RU_PassiveData& entry = entries[i];
            CByteArray stored;
            const OMS_kolm_result_type found =
                global_IDB->GetParameter(entry.funcType, entry.instance, entry.parameterId, stored);
            KOLM_UNLESS_SOUND(R12);
            if (found != R0)
                VELK_RETURN(found);
            if (stored.GetSize() != entry.data.GetSize())
                VELK_RETURN(R10);
        }
    }
    KOLM_RETURN_RESULT(
        WriteThrough([&] { return TCOM_WritePassiveDataParameters(entries); },
                     [&]
                     {
                         OMS_kolm_result_type written = R0;
                         for (INT_PTR i = 0; i < entries.GetSize() && written == R0 && !VELK_FAILED(); ++i)
                         {
                             const RU_PassiveData& entry = entries[i];
                             written = global_IDB->DBH_SetParameter(entry.funcType, entry.instance,
                                                                    entry.parameterId, entry.data);
                         }
                         return written;
                     },
                     OnTimeout::dropToLocalIdb));
}

void Kolm_GetPortNames(FuncType mainType, BYTE mainInstance, BYTE selector, FuncType type, BYTE instance,
                       CStringArray& names, CStringArray& numbers, CStringArray& others)
{
    VELK_TRACE_FUNCTION("Kolm_GetPortNames()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle(), );
    global_IDB->DBH_GetPortNames(mainType, mainInstance, selector, type, instance, names, numbers, others);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_GetConnectedMainFuncs(FuncType type, BYTE instance, CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("Kolm_GetConnectedMainFuncs()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle(), );
    global_IDB->GetConnectedMainFuncs(type, instance, units);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_GetConnectedSubFuncs(FuncType type, BYTE instance, CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("Kolm_GetConnectedSubFuncs()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle(), );
    global_IDB->GetConnectedSubFuncs(type, instance, units);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetConnectedUnits(FuncType type, BYTE instance, ConnectedUnits& units)
{
    VELK_TRACE_FUNCTION("Kolm_GetConnectedUnits()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->GetConnectedUnits(type, instance, &units));
}

OMS_kolm_result_type Kolm_SetConnectedUnits(FuncType type, BYTE instance, ConnectedUnits& units)
{
    VELK_TRACE_FUNCTION("Kolm_SetConnectedUnits()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->SetConnectedUnits(type, instance, &units));
}

OMS_kolm_result_type Kolm_GetCableSet(FuncType type, BYTE instance, BYTE* cableSetInstance)
{
    VELK_TRACE_FUNCTION("Kolm_GetCableSet()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle().Require(cableSetInstance != nullptr,
                                                                             "cable_set_inst != NULL"),
                       R12);
    KOLM_RETURN_RESULT(global_IDB->GetCableSet(type, instance, cableSetInstance));
}

OMS_kolm_result_type Kolm_Get4WRD(TRX_4WRD& flags)
{
    VELK_TRACE_FUNCTION("Kolm_Get4WRD()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->Get4WRD(flags));
}

OMS_kolm_result_type Kolm_Set4WRD(const TRX_4WRD& flags)
{
    VELK_TRACE_FUNCTION("Kolm_Set4WRD()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G10).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->Set4WRD(flags));
}

void Kolm_GetLogicalId(FuncType type, BYTE instance, BYTE port, char* text, const CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetLogicalId()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Idle().StateUnless(!fileName.IsEmpty(), G1), );
    if (fileName.IsEmpty())
        global_IDB->GetLogicalId(type, instance, port, text);
    else
        WithFileIdb(fileName.GetString(),
                    [&](CDBH_IDB_Obj& idb) { idb.GetLogicalId(type, instance, port, text); });
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetHW_Info(FuncType type, BYTE instance, CString& productNumber, CString& revision,
                                     CString& serialNumber, CString& information, CString& name)
{
    VELK_TRACE_FUNCTION("Kolm_GetHW_Info()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(G1, G1States()).Idle(), R12);
    char product[kHwProductNumberMax + 1] = {};
    char hwRevision[kHwRevisionMax + 1] = {};
    char serial[kHwSerialNumberMax + 1] = {};
    char freeText[kHwInformationMax + 1] = {};
    global_IDB->GetIdentityTexts(type, instance, product, hwRevision, serial, freeText);
    const OMS_kolm_struct_rev_type structRev =
        VELK_FAILED() ? oms_kolm_struct_rev_unknown : global_IDB->GetStructRev();
    KOLM_UNLESS_SOUND(R12);

    // The market name wins, then the product name, then the 8:0 unit name; a name the caller gave
    // stays unless the market name replaces it.
    if (structRev >= kMarketNameRevision && Kolm_GetKolm_Capabilities(kcMarketName) && IsRadioUnit(type))
    {
        char market[33] = {};
        global_IDB->GetFD_MarketName(type, instance, market);
        KOLM_UNLESS_SOUND(R12);
        name = market;
    }
    name.Trim();
    if (name.IsEmpty() && structRev >= kProductNameRevision && Kolm_GetKolm_Capabilities(kcProductName) &&
        IsRadioUnit(type))
    {
        char prodName[21] = {};
        global_IDB->GetRU_ProdName(type, instance, prodName);
        KOLM_UNLESS_SOUND(R12);
        name = prodName;
    }
    name.Trim();
    if (name.IsEmpty())
    {
        char name8_0[kRuNameWidth + 1] = {};
        global_IDB->GetRU_Name8_0(type, instance, name8_0);
        KOLM_UNLESS_SOUND(R12);
        name = name8_0;
    }
    productNumber = product;
    revision = hwRevision;
    serialNumber = serial;
    information = freeText;

    // The cabinet's name is read for every unit, though only a DXU's or a CDU's name uses it: a cabinet
    // the IDB cannot name fails every unit alike.
    char cabinet[kRuNameWidth + 1] = {};
    global_IDB->GetCabinetRU_Name(cabinet);
    KOLM_UNLESS_SOUND(R12);
    const CString cabinetName(cabinet);

    // Names of DXUs and CDUs that the unit's own name or the cabinet corrects.
    if (type == ftDX || type == ftCDU)
    {
        char own[kRuNameWidth + 1] = {};
        global_IDB->GetRU_Name(type, instance, own, kNoSector);
        KOLM_UNLESS_SOUND(R12);
        const CString unitName(own);
        if (name.Find("CDU") >= 0 && unitName.Find("CDU_J") >= 0)
            name = unitName;
        if (name.Find("DXU_ziq") >= 0 && unitName.Find("MU") >= 0 && unitName.Find(' ') >= 0)
            name = unitName.Left(unitName.Find(' '));
        if (name.Find("DXU_ziq") >= 0 && cabinetName.Find("Fuvo_V2") >= 0)
            name = "DXU_zoq";
    }
    VELK_RETURN(R0);
}

OMS_kolm_result_type Kolm_SetHW_Info(FuncType type, BYTE instance, const CString& productNumber,
                                     const CString& revision, const CString& serialNumber,
                                     const CString& information)
{
    VELK_TRACE_FUNCTION("Kolm_SetHW_Info()");
    kolm::ExportGuards guards(__LINE__);
    KOLM_UNLESS_GUARDS(guards.State(G13).Idle(), R12);
    if (!FitsHwTexts(productNumber, revision, serialNumber, information))
        VELK_RETURN(R12);
    KOLM_RETURN_RESULT(WriteHwInfoThrough(
        guards, type, instance, productNumber, revision, serialNumber, information,
        [&] { return TCOM_SetHW_Info(type, instance, productNumber, revision, serialNumber, information); },
        [&] { return WriteHwTexts(type, instance, productNumber, revision, serialNumber, information); }));
}

OMS_kolm_result_type Kolm_SetHW_Info(FuncType type, BYTE instance, BYTE unitType8_0,
                                     const CString& productNumber, const CString& revision,
                                     const CString& serialNumber, const CString& information,
                                     const CString& unitName, const CString& productionDate)
{
    VELK_TRACE_FUNCTION("Kolm_SetHW_Info(8:0)");
    kolm::ExportGuards guards(__LINE__);
    KOLM_UNLESS_GUARDS(guards.State(G13).Idle().Require(unitType8_0 < rt8_0_End, "ru_type_8_0 < rt8_0_End"),
                       R12);
    if (!FitsHwTexts(productNumber, revision, serialNumber, information) ||
        unitName.GetLength() > kRuNameWidth || productionDate.GetLength() > kProductionDateMax)
        VELK_RETURN(R12);
    OMS_kolm_production_type production;
    Kolm_GetProduction(type, instance, &production);
    KOLM_UNLESS_SOUND(R12);
    memset(production.dateOfProduction, 0, sizeof production.dateOfProduction);
    memcpy(production.dateOfProduction, productionDate.GetString(),
           static_cast<size_t>(productionDate.GetLength()));
    HW_ProductionData dates;
    DateStrToChar(production.dateOfProduction, dates.firstDate);
    DateStrToChar(production.dateOfService, dates.secondDate);
    char name[kRuNameWidth + 1] = {};
    memcpy(name, unitName.GetString(), static_cast<size_t>(unitName.GetLength()));
    DBH_PadWithSpace(name, kRuNameWidth);
    KOLM_UNLESS_SOUND(R12);
    KOLM_RETURN_RESULT(WriteHwInfoThrough(
        guards, type, instance, productNumber, revision, serialNumber, information,
        [&]
        {
            return TCOM_SetHW_Info(type, instance, productNumber, revision, serialNumber, information, dates,
                                   CString(name), unitType8_0);
        },
        [&]
        {
            const OMS_kolm_result_type written =
                WriteHwTexts(type, instance, productNumber, revision, serialNumber, information);
            if (written != R0 || VELK_FAILED())
                return written;
            global_IDB->SetProduction(type, instance, &production);
            if (!VELK_FAILED())
                global_IDB->SetFD_Type8_0(type, instance, name, unitType8_0);
            return VELK_FAILED() ? R12 : R0;
        }));
}

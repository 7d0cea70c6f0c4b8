// What the IDB records about a unit as a product: its group, its name and type code from 8:0, its
// product number, hardware revision, serial number and free text, its production and service dates,
// its product and market names, and the station's initial controller revision.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/unit_elements_identity.h"
#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/unit_blocks.h"

#include <cstring>

namespace
{

// The product elements of a unit DB, by kind: main, sub, and passive (which cables share).
enum ProductElement
{
    peIdentity,
    peProduction,
    peType8_0,
    peProdName,
    peMarketName,
};

CDBH_IDB_Element* ElementOf(const CDBH_UnitDB_Block* block, ProductElement which)
{
    if (block == nullptr)
        return nullptr;
    const CDBH_UnitDB_Block::UnitElements e = block->Elements();
    CDBH_IDB_Element* const elements[] = {e.identity, e.production, e.type8_0, e.prodName, e.marketName};
    return elements[which];
}

// The groups of the unit kinds: the main unit's own FuncType is the central one.
struct GroupRow
{
    int kind;
    FuncType funcType; // ftNoUnit: every other FuncType of the kind
    const char* group;
};
// clang-format off
const GroupRow kGroupRows[] = {
    {dbh_NoFunction, ftPseudoUnit, "SRU"},
    {dbh_MainFunction, ftDX, "CMRU"},
    {dbh_MainFunction, ftNoUnit, "DMRU"},
    {dbh_SubFunction, ftREG, "DMRU"},
    {dbh_SubFunction, ftNoUnit, "SRU"},
    {dbh_PassiveFunction, ftNoUnit, "PRU"},
    {dbh_CableFunction, ftNoUnit, "CRU"},
};
// clang-format on

// The identity setters: which field, and the texts of their gates and refusal.
struct IdentitySetterRow
{
    const DBH_FieldRow& field;
    const char* kindGate;
    const char* unitGate;
    const char* refused;
};
const char kKindGate[] =
    "(funcTypeKind == dbh_PassiveFunction) || (funcTypeKind == dbh_CableFunction) || unit == ftCABINET_SUB";
// clang-format off
const IdentitySetterRow kProdNoSetter{DBH_UnitIdentity::RU_Product_Number, kKindGate, CDBH_IDB_Obj::DBH_UNIT_GATE_TEXT, "Not legal ascii format"};
const IdentitySetterRow kHW_RevSetter{DBH_UnitIdentity::RU_Revision_Data, kKindGate, CDBH_IDB_Obj::DBH_UNIT_GATE_TEXT, "Not legal ascii format "};
const IdentitySetterRow kSerialNoSetter{DBH_UnitIdentity::RU_Serial_Number, "(funcTypeKind == dbh_PassiveFunction) || ( funcTypeKind == dbh_CableFunction) || unit == ftCABINET_SUB", "(IsExpected(unit, instance)) || (IsPrepared(unit, instance))", "Not legal ascii format"};
const IdentitySetterRow kFreeTextSetter{DBH_UnitIdentity::RU_Information, kKindGate, CDBH_IDB_Obj::DBH_UNIT_GATE_TEXT, "Not legal ascii format"};
// clang-format on

const char kProductionGate[] = "(IsExpected( funcType, instance)) || (IsPrepared( funcType, instance))";

// Whether a unit of this kind holds an 8:0 type element (its 8:0 name and type) in an IDB of this
// revision: main and sub units, from 8:0 on.
bool HoldsType8_0(OMS_kolm_struct_rev_type rev, int kind)
{
    return rev >= oms_kolm_struct_rev_8_0 && (kind == dbh_MainFunction || kind == dbh_SubFunction);
}

} // namespace

CDBH_IDB_Element* CDBH_IDB_Obj::ProductElementOf(FuncType unit, BYTE instance, int which,
                                                 bool missingIsDamage)
{
    // Asked twice for every unit of an inventory list: an element the index finds is handed out without
    // a frame inside a caller's frame; a missing one, and every refusal, on the traced road.
    int kind = dbh_NoFunction;
    if (velk::GetNestingLevel() > 0)
        if (const DBH_UnitIndex* index = MarkedInIndex(unit, instance, &kind))
            return MarkedProductElement(*index, kind, unit, instance, which, missingIsDamage);
    return TracedProductElement(unit, instance, which, missingIsDamage);
}

CDBH_IDB_Element* CDBH_IDB_Obj::MarkedProductElement(const DBH_UnitIndex& index, int kind, FuncType unit,
                                                     BYTE instance, int which, bool missingIsDamage)
{
    if (CDBH_IDB_Element* element = IndexedProductElement(index, kind, unit, instance, which))
        return element;
    return TracedProductElement(unit, instance, which, missingIsDamage);
}

CDBH_IDB_Element* CDBH_IDB_Obj::IndexedProductElement(const DBH_UnitIndex& index, int kind, FuncType unit,
                                                      BYTE instance, int which)
{
    int ix = 0;
    if (velk::GetNestingLevel() > 0 && IxInIndex(index, kind, unit, instance, &ix))
        return ElementOf(GetUnitDB(kind, ix + 1), ProductElement(which));
    return nullptr;
}

CDBH_IDB_Element* CDBH_IDB_Obj::TracedProductElement(FuncType unit, BYTE instance, int which,
                                                     bool missingIsDamage)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ProductElementOf()");
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    if (kind == dbh_NoFunction)
    {
        VELK_RAISE(which == peProduction ? "Illegal functype" : "Illegal Functype");
        DBH_FAILURE_RETURN(nullptr);
    }
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    CDBH_IDB_Element* element = ElementOf(GetUnitDB(kind, ix + 1), ProductElement(which));
    if (element == nullptr && missingIsDamage)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(nullptr);
    }
    VELK_RETURN(element);
}

void CDBH_IDB_Obj::GetRU_Name8_0(FuncType unit, BYTE instance, char* name)
{
    const auto read = [name](const CDBH_IDB_Element* type)
    {
        const DBH_FieldRow& field = DBH_UnitType8_0::RU_Name_8_0_Data;
        type->Bound().Read(field.offset, field.width, reinterpret_cast<BYTE*>(name));
        name[field.width] = '\0';
    };
    // Asked for every unit of an inventory list: where the gate is open, the revision known and the
    // kind listed, the name is read without a frame inside a caller's sound frame (from an element the
    // index finds, or none before 8:0 and for kinds without one); every other answer on the traced road.
    OMS_kolm_struct_rev_type known = oms_kolm_struct_rev_unknown;
    const int listed = KindOfListedFunction(unit);
    if (name != nullptr && velk::InsideSoundFrame() && StateAdmits(dbh_gate_idle_or_reading) &&
        m_cdb != nullptr && m_cdb->KnownStructRev(&known) && listed != dbh_NoFunction)
    {
        if (!HoldsType8_0(known, listed))
        {
            name[0] = '\0';
            return;
        }
        int kind = dbh_NoFunction;
        if (const DBH_UnitIndex* index = MarkedInIndex(unit, instance, &kind))
            if (const CDBH_IDB_Element* type = IndexedProductElement(*index, kind, unit, instance, peType8_0))
            {
                read(type);
                return;
            }
    }
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRU_Name8_0()");
    if (!VELK_REQUIRE(name != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    name[0] = '\0';
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    const int kind = VELK_FAILED() ? dbh_NoFunction : DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (!HoldsType8_0(rev, kind))
        VELK_RETURN();
    const CDBH_IDB_Element* type = ProductElementOf(unit, instance, peType8_0, true);
    if (type == nullptr)
        DBH_FAILURE_RETURN();
    read(type);
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetRU_Type8_0(FuncType unit, BYTE instance, BYTE* ru_Type)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRU_Type8_0()");
    if (!StateGate(dbh_gate_idle_or_reading) || !VELK_REQUIRE(ru_Type != NULL) || !UnitGate(unit, instance))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    const int kind = VELK_FAILED() ? dbh_NoFunction : DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (!HoldsType8_0(rev, kind))
    {
        *ru_Type = 0;
        VELK_RETURN();
    }
    const CDBH_IDB_Element* type = ProductElementOf(unit, instance, peType8_0, true);
    DWORD value = 0;
    if (type == nullptr || !GetValue(type, DBH_UnitType8_0::RU_Type_8_0_Data, &value))
        DBH_FAILURE_RETURN();
    *ru_Type = BYTE(value & 0xFF);
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetRU_Group(FuncType unit, BYTE instance, CString& group)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRU_Group()");
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // The pseudo unit has no DB of its own and so no mark to pass.
    if (!(kind == dbh_NoFunction && unit == ftPseudoUnit) &&
        (!StateGate(dbh_gate_idle_or_reading) || !UnitGate(unit, instance)))
        DBH_FAILURE_RETURN();
    for (const GroupRow& row : kGroupRows)
    {
        if (row.kind == kind && (row.funcType == unit || row.funcType == ftNoUnit))
        {
            group = row.group;
            VELK_RETURN();
        }
    }
    VELK_RAISE("Illegal Functype");
    DBH_FAILURE_RETURN();
}

void CDBH_IDB_Obj::GetIdentityText(FuncType unit, BYTE instance, const DBH_FieldRow& field, bool unitGate,
                                   char* text)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetIdentityText()");
    if (!VELK_REQUIRE(text != NULL) || !StateGate(dbh_gate_idle_or_reading) ||
        (unitGate && !UnitGate(unit, instance)))
        DBH_FAILURE_RETURN();
    const CDBH_IDB_Element* identity = ProductElementOf(unit, instance, peIdentity, true);
    if (identity == nullptr || !GetText(identity, field, text))
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetProdNo(FuncType unit, BYTE instance, char* text)
{
    GetIdentityText(unit, instance, DBH_UnitIdentity::RU_Product_Number, false, text);
}

void CDBH_IDB_Obj::GetHW_Rev(FuncType unit, BYTE instance, char* text)
{
    GetIdentityText(unit, instance, DBH_UnitIdentity::RU_Revision_Data, true, text);
}

void CDBH_IDB_Obj::GetSerialNo(FuncType unit, BYTE instance, char* text)
{
    GetIdentityText(unit, instance, DBH_UnitIdentity::RU_Serial_Number, true, text);
}

void CDBH_IDB_Obj::GetHW_FreeText(FuncType unit, BYTE instance, char* text)
{
    GetIdentityText(unit, instance, DBH_UnitIdentity::RU_Information, true, text);
}

// A unit that the index shows marked passes the gates of all four getters, so the identity element
// that the first finds serves the other three. Any other unit, and a first read that fails, take the
// getters one after another as they stand, each with its own reports, until one leaves an error
// pending.
void CDBH_IDB_Obj::GetIdentityTexts(FuncType unit, BYTE instance, char* productNumber, char* revision,
                                    char* serialNumber, char* information)
{
    int kind = dbh_NoFunction;
    const DBH_UnitIndex* const marked = MarkedInIndex(unit, instance, &kind);
    if (marked != nullptr && productNumber != nullptr && revision != nullptr && serialNumber != nullptr &&
        information != nullptr)
    {
        const CDBH_IDB_Element* identity =
            MarkedProductElement(*marked, kind, unit, instance, peIdentity, true);
        if (identity != nullptr && !VELK_FAILED() &&
            GetText(identity, DBH_UnitIdentity::RU_Product_Number, productNumber) && !VELK_FAILED())
        {
            GetText(identity, DBH_UnitIdentity::RU_Revision_Data, revision);
            GetText(identity, DBH_UnitIdentity::RU_Serial_Number, serialNumber);
            GetText(identity, DBH_UnitIdentity::RU_Information, information);
            return;
        }
    }
    else
        GetProdNo(unit, instance, productNumber);
    if (!VELK_FAILED())
        GetHW_Rev(unit, instance, revision);
    if (!VELK_FAILED())
        GetSerialNo(unit, instance, serialNumber);
    if (!VELK_FAILED())
        GetHW_FreeText(unit, instance, information);
}

namespace
{

// The two dates of a production element into productionData.
void WriteProduction(const CDBH_IDB_Element* production, OMS_kolm_production_type* productionData)
{
    BYTE scratch[3];
    DateCharToStr(production->Bound().FieldOrZeros(DBH_UnitProduction::Date_of_Production.offset, 3, scratch),
                  productionData->dateOfProduction);
    productionData->dateOfProduction[6] = '\0';
    DateCharToStr(production->Bound().FieldOrZeros(DBH_UnitProduction::Date_of_Service.offset, 3, scratch),
                  productionData->dateOfService);
    productionData->dateOfService[6] = '\0';
}

} // namespace

bool CDBH_IDB_Obj::IndexedProduction(FuncType unit, BYTE instance, OMS_kolm_production_type* productionData)
{
    int kind = dbh_NoFunction;
    const DBH_UnitIndex* marked = nullptr;
    if (productionData == nullptr || !velk::InsideSoundFrame() ||
        (marked = MarkedInIndex(unit, instance, &kind)) == nullptr)
        return false;
    const CDBH_IDB_Element* production = IndexedProductElement(*marked, kind, unit, instance, peProduction);
    if (production == nullptr)
        return false;
    WriteProduction(production, productionData);
    return true;
}

void CDBH_IDB_Obj::GetProduction(FuncType unit, BYTE instance, OMS_kolm_production_type* productionData)
{
    // Asked for every unit of an inventory list: the dates of a unit the index shows marked are read
    // without a frame inside a caller's sound frame; every other answer, a refusal among them, is given
    // on the traced road.
    if (IndexedProduction(unit, instance, productionData))
        return;
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetProduction()");
    const DBH_UnitIndex* marked = nullptr;
    int kind = dbh_NoFunction;
    if (!VELK_REQUIRE(productionData != NULL) || !StateGate(dbh_gate_idle_or_reading) ||
        !MarkedUnitGate(unit, instance, kProductionGate, &marked, &kind))
        DBH_FAILURE_RETURN();
    const CDBH_IDB_Element* production =
        marked != nullptr ? MarkedProductElement(*marked, kind, unit, instance, peProduction, true)
                          : ProductElementOf(unit, instance, peProduction, true);
    if (production == nullptr)
        DBH_FAILURE_RETURN();
    WriteProduction(production, productionData);
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetNameText(FuncType unit, BYTE instance, int which, char* text)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetNameText()");
    if (!VELK_REQUIRE(text != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    text[0] = '\0';
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (kind != dbh_MainFunction && kind != dbh_SubFunction)
        VELK_RETURN();
    // A unit DB of a revision before the element reads as an empty text.
    const CDBH_IDB_Element* element = ProductElementOf(unit, instance, which, false);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (element == nullptr)
        VELK_RETURN();
    const DBH_FieldRow& field =
        which == peProdName ? DBH_UnitProdName::Product_Name_Data : DBH_UnitMarketName::Market_Name_Data;
    element->Bound().Read(field.offset, field.width, reinterpret_cast<BYTE*>(text));
    text[field.width] = '\0';
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetRU_ProdName(FuncType unit, BYTE instance, char* text)
{
    GetNameText(unit, instance, peProdName, text);
}

void CDBH_IDB_Obj::GetFD_MarketName(FuncType unit, BYTE instance, char* text)
{
    GetNameText(unit, instance, peMarketName, text);
}

void CDBH_IDB_Obj::GetInitContRev(char* text)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetInitContRev()");
    if (!VELK_REQUIRE(text != NULL))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const CDBH_IDB_Element* element = rev < oms_kolm_struct_rev_3_0
                                          ? static_cast<const CDBH_IDB_Element*>(m_cdb->m_data.kolm_Config_Id)
                                          : m_cdb->m_data.kolm_Config_Id_3_0;
    const DBH_FieldRow& field = rev < oms_kolm_struct_rev_3_0 ? DBH_ConfigId::Kolm_Init_Cont_Rev
                                                              : DBH_ConfigId_3_0::Kolm_Init_Cont_Rev;
    if (element == nullptr)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN();
    }
    element->Bound().Read(field.offset, field.width, reinterpret_cast<BYTE*>(text));
    text[field.width] = '\0';
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetRU_Name(FuncType unit, BYTE instance, const char* name)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetRU_Name()");
    if (!VELK_REQUIRE(name != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (kind == dbh_NoFunction)
    {
        if (unit == ftPseudoUnit)
            VELK_RETURN();
        VELK_RAISE("Illegal Functype");
        DBH_FAILURE_RETURN();
    }
    CDBH_IDB_Element* type = nullptr;
    if (!UnitTypeElement(unit, instance, &type))
        DBH_FAILURE_RETURN();
    BYTE field[DBH_TypeElement::RU_Name.width];
    AsciiStrToChar(name, field, DBH_TypeElement::RU_Name.width);
    if (!type->Bound().Write(DBH_UnitType::RU_Name.offset, DBH_TypeElement::RU_Name.width, field))
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN();
    }
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetFD_Type8_0(FuncType unit, BYTE instance, const char* name, DWORD type)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetFD_Type8_0()");
    if (!VELK_REQUIRE(name != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    const int kind = VELK_FAILED() ? dbh_NoFunction : DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (rev < oms_kolm_struct_rev_8_0 || kind != dbh_SubFunction)
        VELK_RETURN();
    CDBH_IDB_Element* element = ProductElementOf(unit, instance, peType8_0, true);
    if (element == nullptr)
        DBH_FAILURE_RETURN();
    BYTE field[DBH_TypeElement::RU_Name.width];
    AsciiStrToChar(name, field, DBH_TypeElement::RU_Name.width);
    if (!element->Bound().Write(DBH_UnitType8_0::RU_Name_8_0_Data.offset, DBH_TypeElement::RU_Name.width,
                                field))
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN();
    }
    if (!SetValue(element, DBH_UnitType8_0::RU_Type_8_0_Data, type) ||
        !SetValue(element, DBH_UnitType8_0::Func_type_Data, DWORD(unit)) ||
        !SetValue(element, DBH_UnitType8_0::Local_Instance_Data, 0))
        DBH_FAILURE_RETURN();
    VELK_RETURN();
}

OMS_kolm_result_type CDBH_IDB_Obj::SetIdentityText(FuncType unit, BYTE instance, const void* setterRow,
                                                   const char* text)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetIdentityText()");
    const IdentitySetterRow& row = *static_cast<const IdentitySetterRow*>(setterRow);
    if (!VELK_REQUIRE(text != NULL) || !StateGate(dbh_gate_idle) || !UnitGate(unit, instance, row.unitGate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED() ||
        !DBH_CHECK_TEXT(kind == dbh_PassiveFunction || kind == dbh_CableFunction || unit == ftCABINET_SUB,
                        row.kindGate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* identity = ProductElementOf(unit, instance, peIdentity, true);
    if (identity == nullptr)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    char padded[32] = {};
    const size_t length = strnlen(text, row.field.width);
    memcpy(padded, text, length);
    DBH_PadWithSpace(padded, row.field.width);
    bool legal = true;
    for (WORD i = 0; i < row.field.width; ++i)
        legal = legal && IsLegalAsciiChar(BYTE(padded[i]));
    if (!legal)
    {
        VELK_TRACE_MSG(row.refused);
        VELK_RETURN(oms_kolm_result_illegal_value);
    }
    if (SetText(identity, row.field, padded) != oms_kolm_result_ok)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetProdNo(FuncType unit, BYTE instance, const char* text)
{
    return SetIdentityText(unit, instance, &kProdNoSetter, text);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetHW_Rev(FuncType unit, BYTE instance, const char* text)
{
    return SetIdentityText(unit, instance, &kHW_RevSetter, text);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetSerialNo(FuncType unit, BYTE instance, const char* text)
{
    return SetIdentityText(unit, instance, &kSerialNoSetter, text);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetHW_FreeText(FuncType unit, BYTE instance, const char* text)
{
    return SetIdentityText(unit, instance, &kFreeTextSetter, text);
}

void CDBH_IDB_Obj::SetProduction(FuncType unit, BYTE instance, const OMS_kolm_production_type* productionData)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetProduction()");
    if (!VELK_REQUIRE(productionData != NULL) || !StateGate(dbh_gate_idle_or_reading) ||
        !UnitGate(unit, instance, kProductionGate))
        DBH_FAILURE_RETURN();
    CDBH_IDB_Element* production = ProductElementOf(unit, instance, peProduction, true);
    if (production == nullptr)
        DBH_FAILURE_RETURN();
    BYTE produced[3];
    BYTE serviced[3];
    DateStrToChar(productionData->dateOfProduction, produced);
    DateStrToChar(productionData->dateOfService, serviced);
    if (VELK_FAILED() ||
        !production->Bound().Write(DBH_UnitProduction::Date_of_Production.offset, 3, produced) ||
        !production->Bound().Write(DBH_UnitProduction::Date_of_Service.offset, 3, serviced))
    {
        if (!VELK_FAILED())
            VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN();
    }
    VELK_RETURN();
}

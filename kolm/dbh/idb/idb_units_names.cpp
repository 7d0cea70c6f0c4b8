// What a unit is called and what cabinet the station is: unit names and type codes from the unit's type
// element, the correction of the generic radio-unit name, the logical id of a port of a unit, the cabinet
// entries of the configuration identity, the cabinet type worked out from them, and the four-PCM check.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_unit_index.h"
#include "kolm/dbh/idb/idb_units_internal.h"
#include "kolm/kolm.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

// Stands for a unit without a DB of its own.
constexpr const char* kPseudoUnitName = "IFB";
constexpr WORD kNameWidth = DBH_TypeElement::RU_Name.width;
// The logical id: 24 characters and the terminator.
constexpr int kLogicalIdRoom = 25;
constexpr BYTE kNoSector = 0xFF;

// Logical-id prefixes that the function type alone decides.
struct PrefixRow
{
    FuncType funcType;
    const char* prefix;
};
// clang-format off
const PrefixRow kPrefixRows[] = {
    {ftCDU_SPLITTER_RXA, "CDU_SPLITTER_RXA"},
    {ftCDU_SPLITTER_RXB, "CDU_SPLITTER_RXB"},
    {ftSPLITTER_TRU_RXA, "SPLITTER_TRU_RXA"},
    {ftSPLITTER_TRU_RXB, "SPLITTER_TRU_RXB"},
    {ftSPLITTER_CXU_RXA, "SPLITTER_CXU_RXA"},
    {ftSPLITTER_CXU_RXB, "SPLITTER_CXU_RXB"},
};
// clang-format on

// Unit names that a cabinet with its own climate system turns into another model. The IDB's text
// format keeps names in capitals, so a name matches its row whatever its case.
constexpr BYTE kOwnClimateSystem = 15;
struct ClimatePrefixRow
{
    const char* name;
    const char* prefix;
};
const ClimatePrefixRow kClimatePrefixRows[] = {
    {"KOLM_Gexo", "KOLM_Fazo"},
    {"KOLM_Jabo", "KOLM_Hupe"},
};

// Logical-id texts that send the cabinet type to the cabinet information instead.
const char* const kGenericCabinetTexts[] = {"CABINET", "MBU"};

// The radio-equipment model that replaces the generic name, by cabinet type; every other type id 0.
struct ReModelRow
{
    CabinetType cabinetType;
    int reTypeId;
};
const ReModelRow kReModelRows[] = {
    {ctLafe, 1},
    {ctKoru, 1},
    {ctKusi, 1},
};

// Names that mark the cabinets which take four PCM lines apart, by the cabinet type they refine.
struct PCM_NameRow
{
    CabinetType cabinetType;
    FuncType unit;
    const char* name;
    CabinetType refined;
};
const PCM_NameRow kPCM_NameRows[] = {
    {ctBira, ftCABINET, "Kolm_Dezu", ctDezu},
    {ctBira, ftCABINET, "Kolm_Doka", ctDoka},
    {ctFuvo, ftCABINET_SUB, "Kolm_Dezu", ctDezu},
    {ctFuvo, ftCABINET_SUB, "Kolm_Doka", ctDoka},
};
const CabinetType kNo4_PCM_Types[] = {ctGoba, ctGupa, ctDezu, ctDoka, ctHodu, ctDokaV2};

CString Trimmed(const char* text)
{
    CString s(text);
    s.TrimLeft(' ');
    s.TrimRight(' ');
    return s;
}

} // namespace

bool CDBH_IDB_Obj::UnitTypeElement(FuncType unit, BYTE instance, CDBH_IDB_Element** type)
{
    // Asked for every name and type code: a type element the index finds is handed out without a frame
    // inside a caller's frame; a missing one, and every refusal, on the traced road.
    int kind = dbh_NoFunction;
    int ix = 0;
    if (IndexedIx(unit, instance, &kind, &ix))
    {
        const CDBH_UnitDB_Block* block = GetUnitDB(kind, ix + 1);
        *type = block != nullptr ? block->GetTypeElement() : nullptr;
        if (*type != nullptr)
            return true;
    }
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::UnitTypeElement()");
    kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DBH_UnitDB_Array* array = GetUnitDBs(kind);
    const CDBH_UnitDB_Block* block =
        array != nullptr && ix >= 0 && ix < array->GetSize() ? array->GetAt(ix) : nullptr;
    *type = block != nullptr ? block->GetTypeElement() : nullptr;
    if (*type == nullptr)
    {
        // A unit DB bound without its type element: the image is short, the caller did nothing wrong.
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(false);
    }
    VELK_RETURN(true);
}

void CDBH_IDB_Obj::GetRU_Name(FuncType unit, BYTE instance, char* name, BYTE sectorIx)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRU_Name()");
    if (!VELK_REQUIRE(name != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (kind == dbh_NoFunction)
    {
        if (unit != ftPseudoUnit)
        {
            VELK_RAISE("Illegal Functype");
            DBH_FAILURE_RETURN();
        }
        strcpy(name, kPseudoUnitName);
        VELK_RETURN();
    }
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (unit == ftRUS && rev >= oms_kolm_struct_rev_55_0)
    {
        // No entry for the sector leaves the instance as given; that is no failure.
        GetReInstanceFromSectorReRelation(sectorIx, &instance);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
    }
    CDBH_IDB_Element* type = nullptr;
    if (!UnitTypeElement(unit, instance, &type))
        DBH_FAILURE_RETURN();
    type->Bound().Read(DBH_UnitType::RU_Name.offset, kNameWidth, reinterpret_cast<BYTE*>(name));
    name[kNameWidth] = '\0';
    if (kind == dbh_MainFunction && rev >= oms_kolm_struct_rev_3_0)
    {
        GetCorrectRU_Name(unit, name);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
    }
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetRU_Type(FuncType unit, BYTE instance, BYTE* ru_Type)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRU_Type()");
    if (!StateGate(dbh_gate_idle_or_reading) || !VELK_REQUIRE(ru_Type != NULL) || !UnitGate(unit, instance))
        DBH_FAILURE_RETURN();
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (kind == dbh_NoFunction)
    {
        VELK_RAISE("Illegal Functype");
        DBH_FAILURE_RETURN();
    }
    CDBH_IDB_Element* type = nullptr;
    DWORD value = 0;
    if (!UnitTypeElement(unit, instance, &type) || !GetValue(type, DBH_UnitType::RU_Type, &value))
        DBH_FAILURE_RETURN();
    *ru_Type = BYTE(value);
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetCorrectRU_Name(FuncType unit, char* name)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetCorrectRU_Name()");
    if (!VELK_REQUIRE(name != NULL))
        DBH_FAILURE_RETURN();
    if (unit != ftRUS || Trimmed(name) != "RUS")
        VELK_RETURN();
    const CabinetType cabinet = GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    int reTypeId = 0;
    for (const ReModelRow& row : kReModelRows)
        if (row.cabinetType == cabinet)
            reTypeId = row.reTypeId;
    CString model = g_reTypeConvTableObj.ID_ToText(reTypeId, CT_PLAIN_LOOKUP);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    model.Replace(' ', '_');
    const size_t length = std::min<size_t>(model.GetLength(), kNameWidth);
    memcpy(name, model.GetString(), length);
    name[length] = '\0';
    DBH_PadWithSpace(name, kNameWidth);
    VELK_RETURN();
}

void CDBH_IDB_Obj::GetLogicalId(FuncType unit, BYTE instance, BYTE port, char* text)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetLogicalId()");
    if (!VELK_REQUIRE(text != NULL) || !StateGate(dbh_gate_idle_or_reading) || !UnitGate(unit, instance))
        DBH_FAILURE_RETURN();
    char name[kNameWidth + 1] = {};
    GetRU_Name(unit, instance, name, kNoSector);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // Trailing blanks go, but a name of blanks keeps its first character.
    size_t length = strlen(name);
    while (length > 1 && name[length - 1] == ' ')
        --length;
    name[length] = '\0';

    CString prefix = name;
    bool decided = false;
    for (const PrefixRow& row : kPrefixRows)
    {
        if (row.funcType == unit)
        {
            prefix = row.prefix;
            decided = true;
        }
    }
    for (const ClimatePrefixRow& row : kClimatePrefixRows)
    {
        if (decided || velk::CompareNoCase1252(name, row.name) != 0)
            continue;
        OMS_kolm_cabinet_info_3_0_type info;
        GetCabinetInfo_3_0(instance, &info);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (info.climateSystem == kOwnClimateSystem)
            prefix = row.prefix;
        decided = true;
    }
    if (!decided && unit == ftRUS)
        prefix = "RUS";
    snprintf(text, kLogicalIdRoom, "%s %u", prefix.GetString(), unsigned(port));
    VELK_RETURN();
}

bool CDBH_IDB_Obj::CabinetEntries(CDBH_IDB_Element** element, const DBH_FieldRow** list, DWORD* usable)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CabinetEntries()");
    *element = m_cdb != nullptr ? m_cdb->m_data.kolm_Config_Id_3_0 : nullptr;
    *list = DBH_ListRowOf(CDBH_Kolm_Config_Id_3_0_Obj::Definition());
    if (*element == nullptr || *list == nullptr)
        VELK_RETURN(false);
    DWORD entries = 0;
    if (!GetValue(*element, DBH_ConfigId_3_0::Number_of_Entries, &entries))
        DBH_FAILURE_RETURN(false);
    *usable = std::min<DWORD>(entries, (*list)->max);
    VELK_RETURN(true);
}

CDBH_IDB_Element* CDBH_IDB_Obj::CabinetEntry(BYTE cabinet_no, DWORD* first)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CabinetEntry()");
    if (!StateGate(dbh_gate_idle_or_reading) ||
        !RevisionGate(oms_kolm_struct_rev_3_0, "GetStructRev() >= oms_kolm_struct_rev_3_0"))
        DBH_FAILURE_RETURN(nullptr);
    CDBH_IDB_Element* element = nullptr;
    const DBH_FieldRow* list = nullptr;
    DWORD usable = 0;
    if (!CabinetEntries(&element, &list, &usable))
    {
        if (!VELK_FAILED())
            VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(nullptr);
    }
    // The number of entries is the IDB's own: a unit naming a cabinet beyond them is a fault of the IDB,
    // told on the recoverable road, not of the terminal.
    if (!VELK_DATA_CHECK_TEXT(cabinet_no < usable, "cabinet_no <= tmp"))
        DBH_FAILURE_RETURN(nullptr);
    *first = list->first + DWORD(list->entrySize) * cabinet_no;
    VELK_RETURN(element);
}

namespace
{
// The four bytes of a cabinet entry, in record order.
struct CabinetFieldRow
{
    const DBH_FieldRow& field;
    BYTE OMS_kolm_cabinet_info_3_0_type::*member;
};
const CabinetFieldRow kCabinetFields[] = {
    {DBH_CabinetInfo::Kolm_Cabinet_Type, &OMS_kolm_cabinet_info_3_0_type::cabinetType},
    {DBH_CabinetInfo::Kolm_Cabinet_Variant, &OMS_kolm_cabinet_info_3_0_type::cabinetVariant},
    {DBH_CabinetInfo::Kolm_Climate_System, &OMS_kolm_cabinet_info_3_0_type::climateSystem},
    {DBH_CabinetInfo::Kolm_Power_System, &OMS_kolm_cabinet_info_3_0_type::powerSystem},
};
} // namespace

void CDBH_IDB_Obj::GetCabinetInfo_3_0(BYTE cabinet_no, OMS_kolm_cabinet_info_3_0_type* cabinet_info)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetCabinetInfo_3_0()");
    if (!VELK_REQUIRE(cabinet_info != NULL))
        DBH_FAILURE_RETURN();
    DWORD first = 0;
    const CDBH_IDB_Element* element = CabinetEntry(cabinet_no, &first);
    if (element == nullptr)
        DBH_FAILURE_RETURN();
    OMS_kolm_cabinet_info_3_0_type read;
    for (const CabinetFieldRow& row : kCabinetFields)
    {
        DWORD value = 0;
        if (!GetValue(element, first + row.field.offset, row.field.width, &value))
            DBH_FAILURE_RETURN();
        read.*row.member = BYTE(value);
    }
    *cabinet_info = read;
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetCabinetInfo_3_0(BYTE cabinet_no, const OMS_kolm_cabinet_info_3_0_type* cabinet_info)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetCabinetInfo_3_0()");
    if (!VELK_REQUIRE(cabinet_info != NULL))
        DBH_FAILURE_RETURN();
    DWORD first = 0;
    CDBH_IDB_Element* element = CabinetEntry(cabinet_no, &first);
    if (!DBH_CHECK_TEXT(element != nullptr, "kolm_config_cabinet != NULL"))
        DBH_FAILURE_RETURN();
    // Only a byte that differs is written, so an unchanged entry leaves the changed flag alone.
    for (const CabinetFieldRow& row : kCabinetFields)
    {
        DWORD stored = 0;
        if (!GetValue(element, first + row.field.offset, row.field.width, &stored))
            DBH_FAILURE_RETURN();
        const BYTE wanted = cabinet_info->*row.member;
        if (stored == wanted)
            continue;
        if (!SetValue(element, first + row.field.offset, row.field.width, wanted))
            DBH_FAILURE_RETURN();
        MarkChanged();
    }
    VELK_RETURN();
}

CabinetType CDBH_IDB_Obj::GetCabinetType(BYTE instance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetCabinetType()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(ctUnknown);
    if (rev < oms_kolm_struct_rev_3_0)
    {
        // The model is searched in the configuration name, as the facade does; the complaint quotes the
        // cabinet configuration.
        const CDBH_IDB_Element* configId = m_cdb->m_data.kolm_Config_Id;
        char name[DBH_ConfigId::Kolm_Config_Name.width + 1] = {};
        char conf[DBH_ConfigId::Kolm_Cabinet_Conf.width + 1] = {};
        if (configId == nullptr || !GetText(configId, DBH_ConfigId::Kolm_Config_Name, name) ||
            !GetText(configId, DBH_ConfigId::Kolm_Cabinet_Conf, conf))
            DBH_FAILURE_RETURN(ctUnknown);
        const CabinetType model = OldCabinetModel(name);
        if (model != ctUnknown)
            VELK_RETURN(model);
        CString complaint;
        complaint.Format("Unknown Cabinet Type: '%s'", conf);
        VELK_TRACE_MSG(complaint.GetString());
        VELK_RETURN(ctUnknown);
    }

    // Asked for every port name of a cable list: the type worked out before stands while what it was
    // read from is unchanged.
    if (const DBH_KeptCabinetType* kept = KeptCabinetType(instance, rev))
        VELK_RETURN(kept->type);

    CString cut;
    bool fromCabinetInfo = false;
    FuncType unit = ftCABINET_SUB;
    const bool sub = IsExpected_RU(unit, instance) != 0 || IsPrepared_RU(unit, instance) != 0;
    if (!sub)
    {
        unit = ftCABINET;
        if (IsExpected_RU(unit, instance) == 0 && IsPrepared_RU(unit, instance) == 0)
            VELK_RETURN(KeepCabinetType(instance, rev, ftNoUnit, false, ctUnknown));
    }
    char logicalId[kLogicalIdRoom] = {};
    GetLogicalId(unit, instance, instance, logicalId);
    cut = logicalId;
    const int blank = cut.ReverseFind(' ');
    cut = blank < 0 ? CString() : cut.Left(blank);
    if (!sub)
        for (const char* generic : kGenericCabinetTexts)
            fromCabinetInfo = fromCabinetInfo || cut == generic;

    CabinetType found = ctUnknown;
    if (fromCabinetInfo)
    {
        OMS_kolm_cabinet_info_3_0_type info;
        GetCabinetInfo_3_0(instance, &info);
        // An unknown code becomes the table's fallback row.
        found = CabinetType(
            g_cabinetTypeConvTableObj.IndexToID(g_cabinetTypeConvTableObj.ID_ToIndex(info.cabinetType)));
    }
    else
    {
        found = CabinetType(g_cabinetTypeConvTableObj.GI_TextToID(cut));
        if (found == ctUnknown)
        {
            if (cut == "SUP")
                cut = "Kolm Lafe";
            const int firstBlank = cut.Find(' ');
            const CString model = firstBlank < 0 ? CString() : cut.Mid(firstBlank + 1, 4);
            found = CabinetType(g_cabinetTypeConvTableObj.GI_TextToID("Kolm " + model));
        }
    }
    if (HasTwoCabinetTypes(found))
    {
        BYTE ru_Type = 0;
        GetRU_Type(ftDX, 0, &ru_Type);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(found);
        VELK_RETURN(KeepCabinetType(instance, rev, unit, true, CabinetTypeForMainUnit(found, ru_Type)));
    }
    VELK_RETURN(KeepCabinetType(instance, rev, unit, false, found));
}

// Under GetCabinetType's frame.
const CDBH_IDB_Obj::DBH_KeptCabinetType* CDBH_IDB_Obj::KeptCabinetType(BYTE instance,
                                                                       OMS_kolm_struct_rev_type rev)
{
    // The index is made again when the marks of the cabinet's units differ, or (for a type that read
    // it) those of the main unit.
    DBH_UnitIndex::Of(*this, rev, KindOfListedFunction(ftCABINET_SUB));
    const DBH_UnitIndex* index = &DBH_UnitIndex::Of(*this, rev, KindOfListedFunction(ftCABINET));
    auto found = index->cabinetTypes.find(instance);
    if (found != index->cabinetTypes.end() && found->second.readMainUnit)
    {
        index = &DBH_UnitIndex::Of(*this, rev, KindOfListedFunction(ftDX));
        found = index->cabinetTypes.find(instance);
    }
    if (found == index->cabinetTypes.end())
        return nullptr;
    for (const DBH_ElementBytes& source : found->second.sources)
        if (!source.Unchanged())
            return nullptr;
    return &found->second;
}

// Under GetCabinetType's frame; the lookups it makes are those the type was just worked out with.
CabinetType CDBH_IDB_Obj::KeepCabinetType(BYTE instance, OMS_kolm_struct_rev_type rev, FuncType unit,
                                          bool readMainUnit, CabinetType type)
{
    if (VELK_FAILED())
        return type;
    DBH_KeptCabinetType kept;
    kept.type = type;
    kept.readMainUnit = readMainUnit;
    CDBH_IDB_Element* element = nullptr;
    if (unit != ftNoUnit && UnitTypeElement(unit, instance, &element))
        kept.sources[0].Take(element);
    kept.sources[1].Take(m_cdb->m_data.kolm_Config_Id_3_0);
    if (readMainUnit && UnitTypeElement(ftDX, 0, &element))
        kept.sources[2].Take(element);
    if (VELK_FAILED())
        return type;
    // Looked up again: the lookups may have made the index anew.
    DBH_UnitIndex::Of(*this, rev, dbh_NoFunction).cabinetTypes.insert_or_assign(instance, std::move(kept));
    return type;
}

void CDBH_IDB_Obj::GetCabinetRU_Name(char* name)
{
    // Asked for every unit of an inventory list. It has no frame of its own, so that what its lookups
    // report is what they reported when the caller made them one after another.
    if (const DBH_KeptCabinetName* kept = KeptCabinetName())
    {
        memcpy(name, kept->name, sizeof kept->name);
        return;
    }
    name[0] = '\0';
    DBH_FuncIdList cabinets;
    FuncType unit = ftCABINET_SUB;
    GetExpectedFuncs(unit, cabinets);
    if (!VELK_FAILED() && cabinets.GetSize() == 0)
    {
        unit = ftCABINET;
        GetExpectedFuncs(unit, cabinets);
    }
    if (VELK_FAILED())
        return;
    if (cabinets.GetSize() == 0)
    {
        KeepCabinetName(ftNoUnit, name);
        return;
    }
    GetRU_Name(unit, 0, name, kNoSector);
    if (!VELK_FAILED())
        KeepCabinetName(unit, name);
}

const CDBH_IDB_Obj::DBH_KeptCabinetName* CDBH_IDB_Obj::KeptCabinetName()
{
    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_unknown;
    if (!velk::InsideSoundFrame() || !StateAdmits(dbh_gate_idle_or_reading) || m_cdb == nullptr ||
        !m_cdb->KnownStructRev(&rev))
        return nullptr;
    // The index is made again when the marks of either cabinet unit differ.
    DBH_UnitIndex::Of(*this, rev, KindOfListedFunction(ftCABINET_SUB));
    const DBH_UnitIndex& index = DBH_UnitIndex::Of(*this, rev, KindOfListedFunction(ftCABINET));
    if (!index.cabinetName.has_value() || !index.cabinetName->source.Unchanged())
        return nullptr;
    return &*index.cabinetName;
}

// Under the caller's frame; the lookup it makes is the one the name was just read with.
void CDBH_IDB_Obj::KeepCabinetName(FuncType unit, const char* name)
{
    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_unknown;
    if (!velk::InsideSoundFrame() || m_cdb == nullptr || !m_cdb->KnownStructRev(&rev))
        return;
    DBH_KeptCabinetName kept;
    strncpy(kept.name, name, sizeof kept.name - 1);
    CDBH_IDB_Element* element = nullptr;
    if (unit != ftNoUnit && UnitTypeElement(unit, 0, &element))
        kept.source.Take(element);
    if (VELK_FAILED())
        return;
    // Looked up again: the lookups may have made the index anew.
    DBH_UnitIndex::Of(*this, rev, dbh_NoFunction).cabinetName = std::move(kept);
}

bool CDBH_IDB_Obj::IsKolm_4_PCM_Capable()
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::IsKolm_4_PCM_Capable()");
    CabinetType cabinet = GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    for (const PCM_NameRow& row : kPCM_NameRows)
    {
        if (row.cabinetType != cabinet)
            continue;
        char name[kNameWidth + 1] = {};
        GetRU_Name(row.unit, 0, name, kNoSector);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        if (Trimmed(name) == row.name)
        {
            cabinet = row.refined;
            break;
        }
    }
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (rev < oms_kolm_struct_rev_10_0)
        VELK_RETURN(false);
    for (CabinetType no4 : kNo4_PCM_Types)
        if (cabinet == no4)
            VELK_RETURN(false);
    VELK_RETURN(true);
}

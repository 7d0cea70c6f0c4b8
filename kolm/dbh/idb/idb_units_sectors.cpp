// The station's sectors: the basic configuration of each antenna system spread over the sectors, the
// relation between sectors and radio-equipment instances, and the REG configuration (groups of units).
// None of the setters marks the IDB changed.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_relations.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_units_internal.h"

#include <cstring>
#include <vector>

OMS_kolm_result_type CDBH_IDB_Obj::GetReInstanceFromSectorReRelation(BYTE sectorIx, BYTE* reInstance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetReInstanceFromSectorReRelation()");
    if (!VELK_REQUIRE(reInstance != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DBH_FieldRow* list = nullptr;
    const CDBH_IDB_Element* element = SectorReRelation(&list);
    if (element == nullptr)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    DWORD entries = 0;
    if (!GetValue(element, DBH_SectorRE_Relation::Number_of_Entries, &entries))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (entries > list->max)
    {
        // A count past the room of the element: search what fits and say so.
        VELK_TRACE_MSG("Too much SECTOR RE Relation Info.");
        entries = list->max;
    }
    for (DWORD k = 0; k < entries; ++k)
    {
        const DWORD first = list->first + DWORD(list->entrySize) * k;
        DWORD sector = 0;
        DWORD instance = 0;
        if (!GetValue(element, first + DBH_SectorRE_Entry::Sector_index_data.offset,
                      DBH_SectorRE_Entry::Sector_index_data.width, &sector) ||
            !GetValue(element, first + DBH_SectorRE_Entry::RE_instance_Setting.offset,
                      DBH_SectorRE_Entry::RE_instance_Setting.width, &instance))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        if (sector == sectorIx)
        {
            *reInstance = BYTE(instance);
            VELK_RETURN(oms_kolm_result_ok);
        }
    }
    VELK_RETURN(oms_kolm_result_not_ok);
}

namespace
{

constexpr int kPositions = 12;
constexpr int kSectorRoom = 4; // antenna systems a sector of the record holds
// Where the position list of antenna systems 1 to 12 starts in the configuration-id block.
constexpr size_t kPositionListAt = 59;

const DBH_FieldRow* RepeatRow(std::span<const DBH_FieldRow> rows)
{
    for (const DBH_FieldRow& row : rows)
        if (row.op == DBH_FieldOp::Repeat)
            return &row;
    return nullptr;
}

const DBH_FieldRow* const kAntennaSystemRows[] = {
    &DBH_Sector_15_0::Kolm_basic_conf_Ant_sys_A, &DBH_Sector_15_0::Kolm_basic_conf_Ant_sys_B,
    &DBH_Sector_15_0::Kolm_basic_conf_Ant_sys_C, &DBH_Sector_15_0::Kolm_basic_conf_Ant_sys_D};

const DBH_FieldRow* const kSectConfRows[] = {&DBH_ConfigId_3_0::Kolm_basic_conf_Sect_1,
                                             &DBH_ConfigId_3_0::Kolm_basic_conf_Sect_2,
                                             &DBH_ConfigId_3_0::Kolm_basic_conf_Sect_3};

} // namespace

void CDBH_IDB_Obj::GetSectorConfigs_3_0(WORD* sectors)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetSectorConfigs_3_0()");
    if (!VELK_REQUIRE(sectors != NULL) || !StateGate(dbh_gate_idle_or_reading) ||
        !RevisionGate(oms_kolm_struct_rev_3_0, "GetStructRev() >= oms_kolm_struct_rev_3_0"))
        DBH_FAILURE_RETURN();
    const CDBH_IDB_Element* element = m_cdb->m_data.kolm_Config_Id_3_0;
    if (element == nullptr)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN();
    }
    for (int s = 0; s < 3; ++s)
    {
        DWORD id = 0;
        if (!GetValue(element, *kSectConfRows[s], &id))
            DBH_FAILURE_RETURN();
        sectors[s] = WORD(id);
    }
    VELK_RETURN();
}

bool CDBH_IDB_Obj::SetAntennaSystemPositionList(const char* text, WORD* positions)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetAntennaSystemPositionList()");
    if (!VELK_REQUIRE(text != NULL) || !VELK_REQUIRE(positions != NULL))
        DBH_FAILURE_RETURN(false);
    bool valid = text[0] != '\0';
    for (int k = 0; k < kPositions; ++k)
        positions[k] = 0;
    // A zero byte ends the text and refuses it like any other character that is no position.
    for (int k = 0; k < kPositions && valid; ++k)
    {
        const char c = text[k];
        if (c >= '0' && c <= '5')
            positions[k] = WORD(c - '0');
        else if (c != ' ')
            valid = false;
    }
    VELK_RETURN(valid);
}

void CDBH_IDB_Obj::GetSectorConfigs15_0(OMS_kolm_sector_configs_type* sectors)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetSectorConfigs15_0()");
    if (!VELK_REQUIRE(sectors != NULL) || !StateGate(dbh_gate_idle_or_reading) ||
        !RevisionGate(oms_kolm_struct_rev_15_0, "GetStructRev() >= oms_kolm_struct_rev_15_0"))
        DBH_FAILURE_RETURN();
    const CDBH_IDB_Element* element = m_cdb->m_data.kolm_Config_Id_15_0;
    const DBH_FieldRow* blocks = RepeatRow(CDBH_Kolm_Config_Id_15_0_Obj::Definition().rows);
    if (element == nullptr || blocks == nullptr)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN();
    }
    OMS_kolm_IDB_config_type config;
    GetConfigIdElement(&config);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    char list[kPositions + 1] = {};
    memcpy(list, config.block + kPositionListAt, kPositions);
    WORD positions[kPositions];
    const bool valid = SetAntennaSystemPositionList(list, positions);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    std::vector<WORD> collected;
    for (DWORD s = 0; s < blocks->max; ++s)
    {
        const DWORD block = blocks->first + DWORD(blocks->entrySize) * s;
        for (int a = 0; a < kSectorRoom; ++a)
        {
            DWORD id = 0;
            if (!GetValue(element, block + kAntennaSystemRows[a]->offset, kAntennaSystemRows[a]->width, &id))
                DBH_FAILURE_RETURN();
            if (!valid && s < 6)
                sectors->sector[s][a] = WORD(id);
            else if (id != 0)
                collected.push_back(WORD(id));
        }
    }
    if (!valid)
        VELK_RETURN();
    int filled[6] = {};
    for (size_t k = 0; k < collected.size() && k < size_t(kPositions); ++k)
    {
        const WORD sector = positions[k];
        // A fifth antenna system for one sector has no room in the record: the list is damaged.
        if (filled[sector] >= kSectorRoom)
        {
            VELK_TRACE_MSG("Too many antenna systems in one sector");
            DBH_FAILURE_RETURN();
        }
        sectors->sector[sector][filled[sector]++] = collected[k];
    }
    VELK_RETURN();
}

const CDBH_IDB_Element* CDBH_IDB_Obj::SectorReRelation(const DBH_FieldRow** list)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SectorReRelation()");
    if (!RevisionGate(oms_kolm_struct_rev_32_0, "GetStructRev() >= oms_kolm_struct_rev_32_0"))
        DBH_FAILURE_RETURN(nullptr);
    const CDBH_IDB_Element* element = m_cdb->m_data.kolm_SECTOR_RE_Relation;
    *list = DBH_ListRowOf(CDBH_Kolm_SECTOR_RE_Relation_Obj::Definition());
    // The element exists only from 55:0: an IDB between 32:0 and that has no relation.
    if (element == nullptr || *list == nullptr)
        DBH_FAILURE_RETURN(nullptr);
    VELK_RETURN(element);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetSectorReRelation(Kolm_Sector_ReRelation* relation)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetSectorReRelation()");
    const DBH_FieldRow* list = nullptr;
    if (!VELK_REQUIRE(relation != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* element = SectorReRelation(&list);
    if (element == nullptr)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    DWORD entries = 0;
    if (!GetValue(element, DBH_SectorRE_Relation::Number_of_Entries, &entries))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (entries > list->max)
    {
        VELK_TRACE_MSG(list->readError);
        entries = list->max;
    }
    Kolm_Sector_ReRelation read;
    read.noOfEntries = entries;
    for (DWORD k = 0; k < list->max; ++k)
    {
        const DWORD first = list->first + DWORD(list->entrySize) * k;
        if (!GetValue(element, first + DBH_SectorRE_Entry::Sector_index_data.offset,
                      DBH_SectorRE_Entry::Sector_index_data.width, &read.entries[k].sectorIndex) ||
            !GetValue(element, first + DBH_SectorRE_Entry::RE_instance_Setting.offset,
                      DBH_SectorRE_Entry::RE_instance_Setting.width, &read.entries[k].reInstance))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    *relation = read;
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetSectorReRelation(const Kolm_Sector_ReRelation* relation)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetSectorReRelation()");
    const DBH_FieldRow* list = nullptr;
    if (!VELK_REQUIRE(relation != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = const_cast<CDBH_IDB_Element*>(SectorReRelation(&list));
    if (element == nullptr || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (relation->noOfEntries > list->max)
    {
        VELK_TRACE_MSG(list->readError);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    if (!SetValue(element, DBH_SectorRE_Relation::Number_of_Entries, relation->noOfEntries))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Every entry the count names is stored, so that what is read back is what was set.
    for (DWORD k = 0; k < relation->noOfEntries; ++k)
    {
        const DWORD first = list->first + DWORD(list->entrySize) * k;
        if (!SetValue(element, first + DBH_SectorRE_Entry::RE_instance_Setting.offset,
                      DBH_SectorRE_Entry::RE_instance_Setting.width, relation->entries[k].reInstance) ||
            !SetValue(element, first + DBH_SectorRE_Entry::Sector_index_data.offset,
                      DBH_SectorRE_Entry::Sector_index_data.width, relation->entries[k].sectorIndex))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

namespace
{
struct REG_Layout
{
    const DBH_FieldRow* groups;
    const DBH_FieldRow* units;
};
REG_Layout REG_Rows()
{
    const DBH_FieldRow* groups = DBH_ListRowOf(CDBH_Kolm_REG_Configuration_Obj::Definition());
    const DBH_FieldRow* units = nullptr;
    for (WORD i = 0; groups != nullptr && i < groups->entryRows; ++i)
        if (groups->entry[i].op == DBH_FieldOp::List)
            units = &groups->entry[i];
    return {groups, units};
}
} // namespace

const CDBH_IDB_Element* CDBH_IDB_Obj::REG_Element(const char* gateText)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::REG_Element()");
    if (!RevisionGate(oms_kolm_struct_rev_35_0, gateText))
        DBH_FAILURE_RETURN(nullptr);
    const CDBH_IDB_Element* element = m_cdb->m_data.kolm_REG_Configuration;
    if (element == nullptr || REG_Rows().units == nullptr)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(nullptr);
    }
    VELK_RETURN(element);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_REG_Configuration(REG_ConfigurationType* reg)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_REG_Configuration()");
    if (!VELK_REQUIRE(reg != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* element = REG_Element("db_revision >= oms_kolm_struct_rev_35_0");
    if (element == nullptr)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const REG_Layout rows = REG_Rows();
    const DBH_Extent& e = element->Bound();
    // Counts past the six groups or sixteen units are damaged data: nothing is read.
    const DWORD groups = e.GetValue(rows.groups->offset, rows.groups->width);
    bool sound = groups <= rows.groups->max &&
                 e.Contains(0, rows.groups->first + DWORD(rows.groups->entrySize) * rows.groups->max);
    for (DWORD g = 0; sound && g < groups; ++g)
        sound = e.GetValue(rows.groups->first + rows.groups->entrySize * g + rows.units->offset,
                           rows.units->width) <= rows.units->max;
    if (!sound)
    {
        VELK_TRACE_MSG(rows.groups->readError);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    reg->noOfGroups = groups;
    for (DWORD g = 0; g < groups; ++g)
    {
        const DWORD group = rows.groups->first + DWORD(rows.groups->entrySize) * g;
        REG_ConfigurationGroup& out = reg->groups[g];
        out.noOfUnits = e.GetValue(group + rows.units->offset, rows.units->width);
        for (DWORD u = 0; u < out.noOfUnits; ++u)
        {
            const DWORD unit = group + rows.units->first + DWORD(rows.units->entrySize) * u;
            DWORD funcType = 0;
            DWORD instance = 0;
            if (!GetValue(element, unit + DBH_REG_Unit::Func_type.offset, DBH_REG_Unit::Func_type.width,
                          &funcType) ||
                !GetValue(element, unit + DBH_REG_Unit::Instance.offset, DBH_REG_Unit::Instance.width,
                          &instance))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            out.units[u].funcType = FuncType(funcType);
            out.units[u].instance = BYTE(instance);
        }
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_REG_Configuration(const REG_ConfigurationType* reg)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_REG_Configuration()");
    if (!VELK_REQUIRE(reg != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element =
        const_cast<CDBH_IDB_Element*>(REG_Element("GetStructRev() >= oms_kolm_struct_rev_35_0"));
    if (element == nullptr)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const REG_Layout rows = REG_Rows();
    bool fits =
        reg->noOfGroups <= rows.groups->max &&
        element->Bound().Contains(0, rows.groups->first + DWORD(rows.groups->entrySize) * rows.groups->max);
    for (DWORD g = 0; fits && g < reg->noOfGroups; ++g)
        fits = reg->groups[g].noOfUnits <= rows.units->max;
    if (!fits)
    {
        VELK_TRACE_MSG(rows.groups->readError);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    if (!SetValue(element, *rows.groups, reg->noOfGroups))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD g = 0; g < reg->noOfGroups; ++g)
    {
        const DWORD group = rows.groups->first + DWORD(rows.groups->entrySize) * g;
        const REG_ConfigurationGroup& in = reg->groups[g];
        if (!SetValue(element, group + rows.units->offset, rows.units->width, in.noOfUnits))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        for (DWORD u = 0; u < in.noOfUnits; ++u)
        {
            const DWORD unit = group + rows.units->first + DWORD(rows.units->entrySize) * u;
            if (!SetValue(element, unit + DBH_REG_Unit::Instance.offset, DBH_REG_Unit::Instance.width,
                          in.units[u].instance) ||
                !SetValue(element, unit + DBH_REG_Unit::Func_type.offset, DBH_REG_Unit::Func_type.width,
                          DWORD(in.units[u].funcType)))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
    }
    VELK_RETURN(oms_kolm_result_ok);
}

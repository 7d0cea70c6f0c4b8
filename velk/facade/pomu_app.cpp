#include "pomu_app.h"

#include "field_text.h"

#include "pomu/pomu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

CPomu_App* CPomu_App::m_pMySelf = nullptr;

namespace
{

constexpr int kFirstPortCode = 1;
constexpr int kLastPortCode = 213;
constexpr int kUnknownPortCode = 214;

// The tables are general's, filled once for the whole run: a second facade adds nothing. They are
// filled at their first lookup, which starts pomu's content: the program's start needs neither.
bool g_tablesFilled = false;
std::mutex g_fillingTables;

CConversionTable* const kContentTables[] = {&g_portCodeTypeConvTableObj, &g_climateControlNameConvTableObj,
                                            &g_climateControlParamIdConvTableObj,
                                            &g_climateControlParamDataConvTableObj};

void FillContentTablesAtFirstUse(void (*fill)())
{
    for (CConversionTable* table : kContentTables)
        table->FillAtFirstUse(fill);
}

} // namespace

namespace facade
{

void FillPortCodeTable(CConversionTable& table, const char* (*portName)(const char* code))
{
    for (int code = kFirstPortCode; code <= kLastPortCode; ++code)
    {
        char text[3];
        std::snprintf(text, sizeof text, "%02X", code);
        const char* name = portName(text);
        if (name == nullptr || name[0] == '\0')
            continue;
        ElementType row;
        row.id = code;
        row.text = name;
        table.AddElement(row);
    }
    ElementType unknown;
    unknown.id = kUnknownPortCode;
    unknown.text = "Unknown";
    table.AddElement(unknown);
}

void FillClimateTables(const pomu::ClimateParameterSet* first, CConversionTable& names, CConversionTable& ids,
                       CConversionTable& data)
{
    for (const pomu::ClimateParameterSet* set = first; set != nullptr; set = set->next)
    {
        const CString name = facade::FieldText(set->set_name);
        ElementType row;
        row.id = set->climate_code;
        row.text = name;
        names.AddElement(row);
        const int count = std::clamp(set->param_count, 0, pomu::kClimateParams);
        for (int i = 0; i < count; ++i)
        {
            ids.AddElement(ClimateElementType{set->climate_code, name, facade::FieldText(set->param_ids[i])});
            data.AddElement(
                ClimateElementType{set->climate_code, name, facade::FieldText(set->param_values[i])});
        }
    }
}

void FillContentTables()
{
    const std::lock_guard<std::mutex> lock(g_fillingTables);
    if (g_tablesFilled)
        return;
    g_tablesFilled = true;
    FillPortCodeTable(g_portCodeTypeConvTableObj, pomu_getPortHwName);
    pomu::ClimateParameterSet* first = nullptr;
    pomu_GetClimateParameters(&first);
    FillClimateTables(first, g_climateControlNameConvTableObj, g_climateControlParamIdConvTableObj,
                      g_climateControlParamDataConvTableObj);
    FillContentTablesAtFirstUse(nullptr);
}

} // namespace facade

CPomu_App* CPomu_App::Create(ProgressRptFunc progress)
{
    VELK_TRACE_FUNCTION("CPomu_App::Create()");
    if (m_pMySelf != nullptr)
    {
        VELK_RAISE("An object of class CPomu_App is already created");
        VELK_ERROR_RETURN(m_pMySelf);
    }
    m_pMySelf = new CPomu_App(progress);
    {
        const std::lock_guard<std::mutex> lock(g_fillingTables);
        if (!g_tablesFilled)
            FillContentTablesAtFirstUse(facade::FillContentTables);
    }
    VELK_RETURN(m_pMySelf);
}

CPomu_App::CPomu_App(ProgressRptFunc progress) : m_progress(progress)
{
    VELK_TRACE_FUNCTION("CPomu_App::CPomu_App()");
    pomu_init(CPomu_App::progressReport);
    VELK_RETURN();
}

CPomu_App::~CPomu_App()
{
    VELK_TRACE_FUNCTION("CPomu_App::~CPomu_App()");
    m_progress = nullptr;
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
    // Tables not looked up while pomu ran stay empty until the next facade's pomu.
    {
        const std::lock_guard<std::mutex> lock(g_fillingTables);
        if (!g_tablesFilled)
            FillContentTablesAtFirstUse(nullptr);
    }
    pomu_exit();
    VELK_RETURN();
}

void CPomu_App::progressReport(int percent, int /*state*/)
{
    VELK_TRACE_FUNCTION("CPomu_App::progressReport()");
    if (m_pMySelf == nullptr || m_pMySelf->m_progress == nullptr)
        VELK_RETURN();
    CString text("Creating IDB");
    m_pMySelf->m_progress(static_cast<BYTE>(percent), text);
    VELK_RETURN();
}

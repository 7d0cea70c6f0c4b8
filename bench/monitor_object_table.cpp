// The monitor object table pass on the largest IDB (every unit kind the object manager builds, at
// instances 0 to 2, the main unit and twelve TRUs) of a connected station, beside clearing the table and
// making the same AddElement calls directly, in the same run. The pass runs after every operation that
// updates the objects, so it must stay within 3 times the table's own work and under 20 ms.
#include "bench_ratios.h"
#include "object_model_setup.h"

#include "common/monitor_object_table.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace
{

// One AddElement call as the pass makes it: a MonitorNameType with its four numbers, and the sub
// instance where only the rows of one index were asked for (-1 for all rows of the type).
struct AddCall
{
    MonitorNameType nameType;
    Velk_ObjectType objectType;
    int instance;
    FuncType ruType;
    int ruInstance;
    int sub;
};

const InternalNameStruct* NameRow(int internalId)
{
    const auto* names = g_monitorObjectTable.InternalNameList();
    for (INT_PTR i = 0; i < names->GetSize(); ++i)
        if (names->GetAt(i).internalId == internalId)
            return &names->GetAt(i);
    return nullptr;
}

int RowsOfType(MonitorNameType nameType)
{
    const auto* names = g_monitorObjectTable.InternalNameList();
    int count = 0;
    for (INT_PTR i = 0; i < names->GetSize(); ++i)
        count += names->GetAt(i).nameType == nameType ? 1 : 0;
    return count;
}

// The calls that make the table as it stands: consecutive rows of one MonitorNameType with the same
// numbers come from one call, with the sub instance when they are not every row of the type.
std::vector<AddCall> CallsOfTable()
{
    std::vector<AddCall> calls;
    const auto* rows = g_monitorObjectTable.MonitorObjectList();
    INT_PTR i = 0;
    while (i < rows->GetSize())
    {
        const CMonitorObjectTableStruct& first = rows->GetAt(i);
        const InternalNameStruct* name = NameRow(first.internalId);
        INT_PTR end = i + 1;
        while (end < rows->GetSize())
        {
            const CMonitorObjectTableStruct& row = rows->GetAt(end);
            const InternalNameStruct* next = NameRow(row.internalId);
            if (next == nullptr || name == nullptr || next->nameType != name->nameType ||
                row.internalId <= rows->GetAt(end - 1).internalId || row.objectType != first.objectType ||
                row.instance != first.instance || row.ruType != first.ruType ||
                row.ruInstance != first.ruInstance)
                break;
            ++end;
        }
        if (name != nullptr)
        {
            const bool all = RowsOfType(name->nameType) == int(end - i);
            calls.push_back({name->nameType, first.objectType, first.instance, first.ruType, first.ruInstance,
                             all ? -1 : name->index1});
        }
        i = end;
    }
    return calls;
}

void MakeDirectly(const std::vector<AddCall>& calls)
{
    g_monitorObjectTable.ClearMonitorObjectList();
    for (const AddCall& call : calls)
    {
        if (call.sub < 0)
            g_monitorObjectTable.AddElement(call.nameType, call.objectType, call.instance, call.ruType,
                                            call.ruInstance);
        else
            g_monitorObjectTable.AddElement(call.nameType, call.objectType, call.instance, call.ruType,
                                            call.ruInstance, call.sub);
    }
}

bool SameRows(const CArray<CMonitorObjectTableStruct, const CMonitorObjectTableStruct&>& expected)
{
    const auto* rows = g_monitorObjectTable.MonitorObjectList();
    if (rows->GetSize() != expected.GetSize())
        return false;
    for (INT_PTR i = 0; i < rows->GetSize(); ++i)
    {
        const CMonitorObjectTableStruct& a = rows->GetAt(i);
        const CMonitorObjectTableStruct& b = expected.GetAt(i);
        if (a.internalId != b.internalId || a.objectType != b.objectType || a.instance != b.instance ||
            a.ruType != b.ruType || a.ruInstance != b.ruInstance)
            return false;
    }
    return true;
}

struct Setup : velk_bench::ObjectModel
{
    std::vector<AddCall> calls;

    Setup() : ObjectModel("bench_monitor_object_table")
    {
        manager->CreateObjects();
        // The pass runs only for a connected station; the IDB it reads is the one held.
        global_state = static_cast<OMS_kolm_velk_state_type>(5);
        const auto before = ErrorBytes();
        manager->UpdateMonitorObjectTable();
        if (ErrorBytes() != before)
            std::fprintf(stderr, "the pass raised errors: see %s/velk.err\n", folder.c_str());
        CArray<CMonitorObjectTableStruct, const CMonitorObjectTableStruct&> made;
        made.Copy(*g_monitorObjectTable.MonitorObjectList());
        calls = CallsOfTable();
        MakeDirectly(calls);
        std::fprintf(stderr, "rows %d from %d AddElement calls%s\n", int(made.GetSize()), int(calls.size()),
                     SameRows(made) ? "" : "; THE DIRECT CALLS MAKE OTHER ROWS");
    }
    ~Setup() { manager->DeleteObjects(); }
};

Setup& Bench()
{
    static Setup setup;
    return setup;
}

void BM_UpdateMonitorObjectTable(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
        setup.manager->UpdateMonitorObjectTable();
    state.counters["rows"] = double(g_monitorObjectTable.MonitorObjectList()->GetSize());
}
BENCHMARK(BM_UpdateMonitorObjectTable)->Unit(benchmark::kMillisecond);

// ClearMonitorObjectList and the pass's AddElement calls, made directly.
void BM_AddElementsDirectly(benchmark::State& state)
{
    Setup& setup = Bench();
    for (auto _ : state)
        MakeDirectly(setup.calls);
    state.counters["rows"] = double(g_monitorObjectTable.MonitorObjectList()->GetSize());
}
BENCHMARK(BM_AddElementsDirectly)->Unit(benchmark::kMillisecond);

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_UpdateMonitorObjectTable", "BM_AddElementsDirectly", 3.0})

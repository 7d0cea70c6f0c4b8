// What the radio page tests share: a station of the older family configured in memory (units, ways,
// antenna systems, sector configurations) with its objects, the program's resources, the view
// module's busy switch recorded, and the Quil double's fault read scripted.
#pragma once

#include "current_config_station.h"
#include "views_fixture.h"

#include "velk/objects/base_object.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/hw_base_view.h"

#include <string>
#include <vector>

namespace views_test
{

class HwTest : public objects_test::CurrentConfigStationTest
{
protected:
    void SetUp() override
    {
        CurrentConfigStationTest::SetUp();
        velk::resources::RegisterVelkResources();
        velk::views::ResetViewModule();
        busy.clear();
        velk::views::ViewModule().busy = [](int on) { busy.push_back(on); };
    }
    void TearDown() override
    {
        velk::views::ResetViewModule();
        velk::ui::UnregisterResources("");
        CurrentConfigStationTest::TearDown();
    }

    // The fault read of the second link marks the units whose owners are listed: {FuncType, instance}.
    void AnswerFaulty(std::vector<std::pair<int, int>> faulty, ServiceResult result = srOK)
    {
        quil.quilState = dstConnected;
        quil.faultyRUs = [faulty, result](CArray<FaultMonitorStruct>& entries, CArray<CString>&)
        {
            for (INT_PTR i = 0; i < entries.GetSize(); ++i)
                for (const auto& [type, instance] : faulty)
                    if (int(entries[i].ownerUnit.funcType) == type &&
                        entries[i].ownerUnit.instance == instance)
                        entries[i].faulty = true;
            return result;
        };
    }

    // Gives every unit object a fault monitor of its own, so that the fault read asks for each.
    void DefineFaultMonitors()
    {
        for (int type = 0; type <= 162; ++type)
            for (int n = 0; n < manager->GetNoOfRU(FuncType(type)); ++n)
                if (CRU_Obj* unit = manager->GetRU_Obj(FuncType(type), n))
                {
                    CString name;
                    name.Format("OMS/RU/%d-%d/FAULT_STATUS", type, n);
                    unit->AddStatusParam(name, "", "Fault status", 2, FuncType(type), n);
                    unit->GetStatusParams().Add(new StatusParamStruct(
                        *unit->GetStatusParamDefs().GetAt(unit->GetStatusParamDefs().GetSize() - 1)));
                }
    }

    static inline std::vector<int> busy;
};

} // namespace views_test

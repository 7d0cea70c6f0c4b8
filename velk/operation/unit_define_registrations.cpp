#include "velk/operation/unit_define_registrations.h"

#include "velk/operation/operation_instance.h"
#include "velk/objects/object_call.h"
#include "velk/objects/station/antenna_system.h"
#include "velk/objects/units/alna.h"
#include "velk/objects/units/tx_antenna.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/operation/define_entry.h"
#include "velk/operation/operation_support.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "velk/resources/command_ids.h"

#include <algorithm>
#include <initializer_list>

using namespace velk::resources;

namespace
{

constexpr UINT kConnected = 16;
constexpr UINT kLocalOrConnected = 18;
constexpr UINT kLocal = 2;

bool IsOneOf(CabinetType type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), int(type)) != types.end();
}

} // namespace

void DialogNotAvailable(const char* dialog)
{
    StoreError(TRACE_MESSAGE, VELK_SOURCE_FILE, __LINE__,
               BuildString("%s is not available in this terminal", dialog));
    DisplayUserInfo("This function is not available for this configuration", MB_ICONINFORMATION);
}

// ---- Hardware information ----

void CDefineHW_Dialog::InitOperations(int)
{
    CRU_PassiveObj::DeleteOperFunc(ID_DEFINE_HARDWARE_INFO, ID_DEFINE_HARDWARE_INFO_FOOTER, &Operate);
    AddDefineEntry<CRU_PassiveObj>(ID_DEFINE_HARDWARE_INFO, ID_DEFINE_HARDWARE_INFO_FOOTER, &Operate,
                                   kLocalOrConnected, kConnected);
}

void CDefineHW_Dialog::Operate(CBaseObject*)
{
    DialogNotAvailable("The hardware information dialog");
}

// ---- Loss ----

// The loss cables in their registration order, then the feeder and the RX links, which take the entry
// the same way.
template <class... Classes> void ReplaceLossEntry(bool add)
{
    (Classes::DeleteOperFunc(ID_DEFINE_LOSS, ID_DEFINE_LOSS_FOOTER, &CDefineLossDialog::Operate), ...);
    if (add)
        (AddDefineEntry<Classes>(ID_DEFINE_LOSS, ID_DEFINE_LOSS_FOOTER, &CDefineLossDialog::Operate, kLocal,
                                 0),
         ...);
}

void CDefineLossDialog::InitOperations(int)
{
    ReplaceLossEntry<CHLOUT_HLIN_CableObj, CCAB_CAB_HLIO_CableObj, CFeederCableObj, CCAB_HLOUT_CableObj,
                     CCAB_HLIN_CableObj, CRRU_RXBP_CableObj, CFeederObj, CASU_CDU_RX_Obj>(
        int(MainCabinetType()) != 41);
}

void CDefineLossDialog::Operate(CBaseObject*)
{
    DialogNotAvailable("The loss dialog");
}

// ---- ALNA/TMA ----

void CDefineTMA_Dialog::InitOperations(int)
{
    AddDefineEntry<CALNA_A_Obj>(ID_DEFINE_ALNA_TMA, ID_DEFINE_ALNA_TMA_FOOTER, &Operate, kLocalOrConnected,
                                0);
    AddDefineEntry<CALNA_B_Obj>(ID_DEFINE_ALNA_TMA, ID_DEFINE_ALNA_TMA_FOOTER, &Operate, kLocalOrConnected,
                                0);
}

void CDefineTMA_Dialog::Operate(CBaseObject*)
{
    DialogNotAvailable("The ALNA/TMA dialog");
}

// ---- VSWR limits ----

void CDefineVSWR_LimitsDialog::InitOperations(int)
{
    CTX_AntennaObj::DeleteOperFunc(ID_DEFINE_VSWR_LIMITS, ID_DEFINE_VSWR_LIMITS_FOOTER, &Operate);
    CAntennaSystemObj::DeleteOperFunc(ID_DEFINE_VSWR_LIMITS, ID_DEFINE_VSWR_LIMITS_FOOTER, &Operate);
    // The cabinet types whose antennas hold no VSWR limits of their own.
    if (IsOneOf(MainCabinetType(), {5,  6,  7,  12, 15, 16, 32, 33, 34, 35, 38, 41,
                                    42, 43, 44, 45, 46, 47, 50, 54, 55, 58, 60, 62}))
        return;
    AddDefineEntry<CTX_AntennaObj>(ID_DEFINE_VSWR_LIMITS, ID_DEFINE_VSWR_LIMITS_FOOTER, &Operate,
                                   kLocalOrConnected, kConnected);
    AddDefineEntry<CAntennaSystemObj>(ID_DEFINE_VSWR_LIMITS, ID_DEFINE_VSWR_LIMITS_FOOTER, &Operate,
                                      kLocalOrConnected, 0);
}

void CDefineVSWR_LimitsDialog::Operate(CBaseObject*)
{
    DialogNotAvailable("The VSWR limits dialog");
}

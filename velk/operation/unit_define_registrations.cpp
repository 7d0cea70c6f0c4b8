#include "velk/operation/unit_define_registrations.h"

#include "velk/operation/operation_instance.h"
#include "velk/objects/object_call.h"
#include "velk/objects/units/ru_passive.h"
#include "velk/operation/define_entry.h"
#include "velk/operation/operation_support.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

constexpr UINT kConnected = 16;
constexpr UINT kLocalOrConnected = 18;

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

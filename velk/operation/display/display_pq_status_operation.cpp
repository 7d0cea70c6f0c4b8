#include "velk/operation/display/display_pq_status_operation.h"

#include "velk/objects/station/managed_objects.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

enum : UINT
{
    kStationIdb = 16,
};

// Hidden while the view starts its monitor; a view that could start none goes unseen.
const display_operation::DisplayKind kPagingQueueDisplay{
    .kind = 9, .title = "%s PQ Status", .hiddenFilling = true};

} // namespace

void CDisplayPQ_StatusOperation::InitOperations()
{
    CSOTRXC_Obj::AddOperFunc(ID_DISPLAY_PAGING_QUEUE_STATUS, ID_DISPLAY_PAGING_QUEUE_STATUS_FOOTER,
                             &SOTRXC_Operate, kStationIdb, kStationIdb, 2, 5);
}

void CDisplayPQ_StatusOperation::SOTRXC_Operate(CBaseObject* trx)
{
    display_operation::OperateDisplay(kPagingQueueDisplay, trx);
}

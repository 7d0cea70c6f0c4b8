#include "velk/shell/view_page_registry.h"

#include "general/general.h"
#include "velk/shell/object_view.h"
#include "velk/views/cabinet/cabinetbemi_view.h"
#include "velk/views/cabinet/cabinetbira_view.h"
#include "velk/views/cabinet/cabinetbolu_view.h"
#include "velk/views/cabinet/cabinetbuxe_view.h"
#include "velk/views/cabinet/cabinetdafo_view.h"
#include "velk/views/cabinet/cabinetduvi_view.h"
#include "velk/views/cabinet/cabinetfazoV2_view.h"
#include "velk/views/cabinet/cabinetfeso_view.h"
#include "velk/views/cabinet/cabinetfipo_view.h"
#include "velk/views/cabinet/cabinetfuvo_view.h"
#include "velk/views/cabinet/cabinetgavi_view.h"
#include "velk/views/cabinet/cabinetgexo_view.h"
#include "velk/views/cabinet/cabinetgexoV2_view.h"
#include "velk/views/cabinet/cabinetgilu_view.h"
#include "velk/views/cabinet/cabinetgoba_view.h"
#include "velk/views/cabinet/cabinetgupa_view.h"
#include "velk/views/cabinet/cabinethami_view.h"
#include "velk/views/cabinet/cabinethiva_view.h"
#include "velk/views/cabinet/cabinetjiru_view.h"
#include "velk/views/cabinet/cabinetjoka_view.h"
#include "velk/views/empty_view.h"
#include "velk/views/system_overview_view.h"

#include <cstring>

namespace velk::shell
{
namespace
{

template <class Page> CBaseView* MakeWithout(int)
{
    return new Page;
}

template <class Page> CBaseView* MakeForCabinet(int cabinet)
{
    return new Page(cabinet);
}

CBaseView* MakeEmpty(int kind)
{
    return new CEmptyView(kind);
}

const ViewPageClass kClasses[] = {
    {"CSystemOverviewView", &MakeWithout<CSystemOverviewView>},
    {"CEmptyView", &MakeEmpty},
    {"CCabinetBemi_View", &MakeForCabinet<CCabinetBemi_View>},
    {"CCabinetBira_View", &MakeForCabinet<CCabinetBira_View>},
    {"CCabinetBira_CduD_View", &MakeForCabinet<CCabinetBira_CduD_View>},
    {"CCabinetBolu_View", &MakeForCabinet<CCabinetBolu_View>},
    {"CCabinetBolu_CduD_View", &MakeForCabinet<CCabinetBolu_CduD_View>},
    {"CCabinetFeso_View", &MakeForCabinet<CCabinetFeso_View>},
    {"CCabinetFeso_CduD_View", &MakeForCabinet<CCabinetFeso_CduD_View>},
    {"CCabinetFipo_View", &MakeForCabinet<CCabinetFipo_View>},
    {"CCabinetDafo_View", &MakeForCabinet<CCabinetDafo_View>},
    {"CCabinetGavi_View", &MakeForCabinet<CCabinetGavi_View>},
    {"CCabinetDuvi_View", &MakeForCabinet<CCabinetDuvi_View>},
    {"CCabinetBuxe_View", &MakeForCabinet<CCabinetBuxe_View>},
    {"CCabinetFuvo_View", &MakeForCabinet<CCabinetFuvo_View>},
    {"CCabinetGexo_View", &MakeForCabinet<CCabinetGexo_View>},
    {"CCabinetGoba_View", &MakeForCabinet<CCabinetGoba_View>},
    {"CCabinetGupa_View", &MakeForCabinet<CCabinetGupa_View>},
    {"CCabinetHiva_View", &MakeForCabinet<CCabinetHiva_View>},
    {"CCabinetHami_View", &MakeForCabinet<CCabinetHami_View>},
    {"CCabinetGexoV2_View", &MakeForCabinet<CCabinetGexoV2_View>},
    {"CCabinetFazoV2_View", &MakeForCabinet<CCabinetFazoV2_View>},
    {"CCabinetGilu_View", &MakeForCabinet<CCabinetGilu_View>},
    {"CCabinetJiru_View", &MakeForCabinet<CCabinetJiru_View>},
    {"CCabinetJoka_View", &MakeForCabinet<CCabinetJoka_View>},
    {"CObject_View", &MakeWithout<CObject_View>},
};

} // namespace

std::span<const ViewPageClass> ViewPageClasses()
{
    return kClasses;
}

CBaseView* MakeViewPage(const char* className, int argument)
{
    for (const ViewPageClass& known : kClasses)
        if (std::strcmp(known.name, className) == 0)
            return known.make(argument);
    CString line;
    line.Format("View page %s (%d) not available in this terminal, no page added", className, argument);
    WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, line);
    return nullptr;
}

} // namespace velk::shell

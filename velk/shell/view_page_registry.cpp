/*
 * Turns a class name into a new page of the view bar. One const table pairs a name with a pointer
 * to a small factory function, generated from one of three templates according to what the page's
 * constructor is given: nothing, a cabinet number or a kind. MakeViewPage searches the table from
 * the top and calls the matching factory with its argument; an unknown name gives a log line and
 * null. No pointer to a page is kept here, so a new page belongs to the caller.
 */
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
#include "velk/views/cabinet/cabinetjufe_view.h"
#include "velk/views/cabinet/cabinetkalu_view.h"
#include "velk/views/cabinet/cabinetkevoV2_48_view.h"
#include "velk/views/cabinet/cabinetkevoV2_view.h"
#include "velk/views/cabinet/cabinetkixa_view.h"
#include "velk/views/cabinet/cabinetkoru_view.h"
#include "velk/views/cabinet/cabinetkusi_view.h"
#include "velk/views/cabinet/cabinetlafe_view.h"
#include "velk/views/cabinet/cabinet_main_remote_view.h"
#include "velk/views/empty_view.h"
#include "velk/views/hw_cdu_d_view.h"
#include "velk/views/hw_dokaV2_view.h"
#include "velk/views/hw_lezu_view.h"
#include "velk/views/hw_mevu_view.h"
#include "velk/views/hw_micro_view.h"
#include "velk/views/hw_pico_view.h"
#include "velk/views/hw_rug_view.h"
#include "velk/views/hw_fuvo_view.h"
#include "velk/views/hw_view.h"
#include "velk/views/system_overview_view.h"

#include "platform/core/class_row.h"

#include <cstring>

namespace velk::shell
{
namespace
{

// The int is unnamed and dropped. It stands in the signature only so that the function's address
// fits ViewPageFactory.
template <class Page> CBaseView* MakeWithout(int)
{
    return new Page;
}

// The number goes to the page's constructor as it is; its range is a matter between the caller and
// the page.
template <class Page> CBaseView* MakeForCabinet(int cabinet)
{
    return new Page(cabinet);
}

// Same shape as MakeForCabinet. The separate name records that the number is a kind and not a
// cabinet, which the types alone would not show.
template <class Page> CBaseView* MakeWithKind(int kind)
{
    return new Page(kind);
}

// The rows by how their page is made.
template <class Page> ViewPageClass PageWithout(const char* name)
{
    // Taking the address makes the compiler build one factory per page class. That needs the full
    // definition of the class, both for new and for the conversion to CBaseView*, hence the long
    // list of includes.
    return {name, &MakeWithout<Page>};
}
template <class Page> ViewPageClass PageForCabinet(const char* name)
{
    return {name, &MakeForCabinet<Page>};
}
template <class Page> ViewPageClass PageWithKind(const char* name)
{
    return {name, &MakeWithKind<Page>};
}

// A new row needs the header of its class included above and the helper that fits the constructor.
// PageWithout on a page that should get a number would lose that number without a message, as long
// as the class can also be made without one.
const ViewPageClass kClasses[] = {
    VELK_CLASS_ROW(PageWithout, CSystemOverviewView),
    VELK_CLASS_ROW(PageWithKind, CEmptyView),
    VELK_CLASS_ROW(PageForCabinet, CCabinetBemi_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetBira_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetBira_CduD_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetBolu_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetBolu_CduD_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetFeso_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetFeso_CduD_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetFipo_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetDafo_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetGavi_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetDuvi_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetBuxe_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetFuvo_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetGexo_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetGoba_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetGupa_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetHiva_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetHami_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetGexoV2_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetFazoV2_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetGilu_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetJiru_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetJoka_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetKevoV2_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetKevoV2_48_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetKoru_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetKixa_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetKalu_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetJufe_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetKusi_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetLafe_View),
    VELK_CLASS_ROW(PageForCabinet, CCabinetMainRemoteView),
    VELK_CLASS_ROW(PageWithout, CHW_View),
    VELK_CLASS_ROW(PageWithout, CHW_PicoView),
    VELK_CLASS_ROW(PageWithout, CHW_Mevu_View),
    VELK_CLASS_ROW(PageWithout, CHW_CduD_View),
    VELK_CLASS_ROW(PageWithout, CHW_MicroView),
    VELK_CLASS_ROW(PageWithout, CHW_RUG_View),
    VELK_CLASS_ROW(PageWithout, CHW_Lezu_View),
    VELK_CLASS_ROW(PageWithout, CHW_DokaV2_View),
    VELK_CLASS_ROW(PageWithout, CHW_Fuvo_View),
    VELK_CLASS_ROW(PageWithout, CObject_View),
};

} // namespace

// The span refers to the static table itself, not to a copy, so it stays valid while the program
// runs.
std::span<const ViewPageClass> ViewPageClasses()
{
    return kClasses;
}

CBaseView* MakeViewPage(const char* className, int argument)
{
    // The comparison is exact, including case, and the first match wins. "CCabinetBemi_View" with
    // 3 ends in new CCabinetBemi_View(3); "CHW_View" with 3 makes the page and ignores the 3.
    for (const ViewPageClass& known : kClasses)
        if (std::strcmp(known.name, className) == 0)
            return known.make(argument);
    // An unknown name is an expected case, not an error: the caller must test for null and go on
    // without the page.
    CString line;
    line.Format("View page %s (%d) not available in this terminal, no page added", className, argument);
    WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, line);
    return nullptr;
}

} // namespace velk::shell

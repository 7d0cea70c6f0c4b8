// The page classes the view bar can show, by class name: the view manager makes every page of its
// plan through this one table. A class joins the table when it is built; a page whose class is not
// in it is left out of the bar with one line in the general log.
#pragma once

#include <span>

class CBaseView;

namespace velk::shell
{

// `argument`: the cabinet number of a cabinet page, the kind of an empty page; the others take none.
using ViewPageFactory = CBaseView* (*)(int argument);

struct ViewPageClass
{
    const char* name;
    ViewPageFactory make;
};

std::span<const ViewPageClass> ViewPageClasses();
// The new page, or null (and one log line) when the class is not there.
CBaseView* MakeViewPage(const char* className, int argument);

} // namespace velk::shell

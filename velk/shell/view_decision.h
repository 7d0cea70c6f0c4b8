// Which pages the view bar shows for the station as it stands: the system overview page, one cabinet
// page per cabinet chosen by the cabinet's type, the radio pages chosen by the cabinet types, the
// station family and the units present, and the object page. The choice is made from facts gathered
// once, so that every row of its tables can be shown apart from the pages themselves.
#pragma once

#include "general/general.h"

#include <functional>
#include <optional>
#include <vector>

namespace velk::shell
{

struct ViewCabinet
{
    int number = 0; // the cabinet's instance
    CabinetType type = ctUnknown;
    bool hasCduD = false; // a prepared or expected DU stands in it
};

struct ViewStationFacts
{
    int state = 0; // the terminal state
    // The cabinet list (expected cabinets but the "Kolm_Jemi" ones, then the expected cabinet
    // sub-units, or the prepared sub-units), in order.
    std::vector<ViewCabinet> cabinets;
    bool preparedDUs = false;
    bool expectedDUs = false;
    bool anyCDU = false;       // a CDU is prepared or expected
    bool basicConfigV = false; // a basic configuration of sectors 0 to 5 holds "V"
    CabinetType cabinet0Type = ctUnknown;
    bool splitter = false; // the station has a splitter
    PowerSystemType cabinet0Power = static_cast<PowerSystemType>(45);
    // The main unit for the radio page of the newer family: the object manager, its main unit and the
    // facade all exist; the unit's name; its RU type, read only when that page is decided (none when
    // the read raised an error, 255 when nothing was written).
    bool mainUnitKnown = false;
    CString mainUnitName;
    std::function<std::optional<BYTE>()> readMainUnitRuType;
};

// One page of the plan, in tab order. `argument` is what the page class is made with: the cabinet
// number of a cabinet page, the kind (1 cabinet, 2 radio) of an empty page, else 0.
struct ViewPagePlan
{
    const char* className = "";
    int argument = 0;
    // The tab's caption; empty: the caption of the page's own template.
    CString caption;
    UINT nameId = 0;
    UINT commandId = 0;
};

struct ViewPlan
{
    std::vector<ViewPagePlan> pages;
    // The main unit's RU type could not be read: the pages so far stand, and no object page follows.
    bool stopped = false;
};

inline constexpr const char* kSystemOverviewClass = "CSystemOverviewView";
inline constexpr const char* kEmptyViewClass = "CEmptyView";
inline constexpr const char* kObjectViewClass = "CObject_View";

// The cabinet page of a cabinet type (null: none); `cabinet0Power` picks the 48-volt variant.
const char* CabinetPageClass(CabinetType type, bool hasCduD, PowerSystemType cabinet0Power);
ViewPlan DecideViewPages(const ViewStationFacts& facts);

} // namespace velk::shell

/*
 * Works out a splitter's drawing position from the cables and receive ways the object manager
 * reports. GetSplitterPos first rules out a splitter of the external DRU, then takes the higher
 * DRU number found over the RX A and RX B cables and turns it into a position. The helpers return
 * false or 0 both as a normal answer and after a failure, so a caller has to test for a pending
 * error after each call before it uses the result.
 */
#include "velk/views/cabinet/splitter_position.h"

#include "velk/facade/app.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/cable.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace velk::views::cabinet
{
std::optional<int> ConnectionNumber(const CString& name)
{
    // Just the first blank splits the name: "DRU 4" leaves "4" and gives 4, while "A B 4" leaves
    // "B 4", which starts with no digit and gives 0.
    const int blank = name.Find(' ');
    const std::string text = (blank >= 0 ? name.Mid(blank + 1) : name).GetString();
    std::size_t at = 0;
    // The cast matters because std::isspace and std::isdigit are undefined for negative character
    // values.
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
    {
        // The limit is tested after each digit, so the 64-bit value cannot overflow however long
        // the run. It admits 2147483648 because that is valid after a minus sign; without one the
        // range check below refuses it.
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

bool IsExternalSplitter(CObjectManager& manager, int splitter)
{
    VELK_TRACE_FUNCTION("IsExternalSplitter()");
    const int externals = manager.GetNoOfRU(ftRU_EXTERNAL);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    CApp* app = manager.GetApp();
    // Without an external unit no splitter can be external, so the dependency queries are skipped.
    if (externals <= 0 || app == nullptr)
        VELK_RETURN(false);
    CArray<FuncId, FuncId> mainUnits;
    app->GetDependentMainRU(ftRU_EXTERNAL, 0, mainUnits);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    for (INT_PTR m = 0; m < mainUnits.GetSize(); ++m)
    {
        CArray<FuncId, FuncId> way;
        // The way array is declared inside the loop, so each main unit starts with an empty one.
        app->GetDependencyWay(mainUnits[m].funcType, mainUnits[m].instance, BYTE(dwRXA), way);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        // Instances are compared as bytes, so the splitter number is narrowed to match.
        for (INT_PTR u = 0; u < way.GetSize(); ++u)
            if (way[u].funcType == ftSplitter && way[u].instance == BYTE(splitter))
                VELK_RETURN(true);
    }
    VELK_RETURN(false);
}

int GetDRU_Inst(CObjectManager& manager, FuncType cableType, int splitter)
{
    VELK_TRACE_FUNCTION("GetDRU_Inst()");
    int dru = 0;
    const int cables = manager.GetNoOfRU(cableType);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(dru);
    for (int n = 0; n < cables; ++n)
    {
        // The cast gives null for a missing object as well as for one that is not a cable, and
        // both are skipped.
        auto* cable = dynamic_cast<CCableObj*>(manager.GetRU_Obj(cableType, n));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(dru);
        if (cable == nullptr)
            continue;
        CStringArray names;
        CStringArray codes;
        CArray<DepWayID, DepWayID> ways;
        cable->GetCableConnections(names, codes, ways);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(dru);
        // Unit A, port A, unit B, port B.
        if (names.GetSize() != 4)
            continue;
        // The splitter is expected at end A and the DRU at end B; a cable listed the other way
        // round is matched by its end A number all the same.
        const std::optional<int> before = ConnectionNumber(names[0]);
        const std::optional<int> after = ConnectionNumber(names[2]);
        // A number that does not fit names no unit.
        if (before && *before == splitter && after)
            dru = *after;
    }
    VELK_RETURN(dru);
}

int GetSplitterPos(CObjectManager& manager, int splitter)
{
    VELK_TRACE_FUNCTION("GetSplitterPos()");
    const bool external = IsExternalSplitter(manager, splitter);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    if (external)
        VELK_RETURN(-1);
    const int a = GetDRU_Inst(manager, ftDRU_SPLITTER_RXA, splitter);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    const int b = GetDRU_Inst(manager, ftDRU_SPLITTER_RXB, splitter);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    // A way without a cable counts as 0, so the other decides: 0 and 3 give 3 and position 1, 4
    // and 5 give position 2. A maximum of 0, 1 or above 5 ends at position 0.
    const int m = std::max(a, b);
    if (m == 2 || m == 3)
        VELK_RETURN(1);
    if (m == 4 || m == 5)
        VELK_RETURN(2);
    VELK_RETURN(0);
}

} // namespace velk::views::cabinet

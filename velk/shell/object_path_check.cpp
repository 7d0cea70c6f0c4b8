/*
 * Matches an object's name and its last digit against the elements of ways 1, 2 and 3 that the
 * station reports for the MCTR functions of its RUS units. Both public checks run the same walk;
 * the variant sets how units are counted, what a missing RUS object means and whether way 3 can be
 * skipped. Callers ask IsPathCheckedName first. A query that raises an error ends the walk at once
 * as kFailed, even after a match.
 */
#include "velk/shell/object_path_check.h"

#include "general/shared_constants.h"
#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"

namespace velk::shell
{
namespace
{

struct NamePart
{
    const char* part;
    int funcType;
};

// Way 2 and way 3: the first pair whose name part the name holds and whose FuncType the element has
// decides.
const NamePart kWay2[] = {{"ANTENNA", 47}, {"RUS_RUS_RXA", 154}, {"FEED_RXA", 18}, {"FEED_TXA_RXA", 38}};
const NamePart kWay3[] = {
    {"FEED_RXB", 19}, {"ANTENNA", 47}, {"FEED_TXB_RXB", 39}, {"RUS_RUS_RXB", 155}, {"EXTERNAL_RU", 137}};

// For a name that holds "ANTENNA" and ends in 3, an element with FuncType 47 and instance 3 is a
// hit; with instance 2 it is passed over and the next element is tried.
template <std::size_t N>
bool WayFinds(const CArray<FuncId, FuncId>& way, const CString& name, int n, const NamePart (&parts)[N])
{
    bool found = false;
    for (int e = 0; e < way.GetSize(); ++e)
        for (const NamePart& pair : parts)
            if (name.Find(pair.part) >= 0 && int(way[e].funcType) == pair.funcType)
            {
                if (way[e].instance == n)
                    found = true;
                break;
            }
    return found;
}

// Reads way `wayId` of the function; false when the query left an error raised.
bool ReadWay(CApp* app, const FuncId& function, BYTE wayId, CArray<FuncId, FuncId>& way, bool& answered)
{
    // The caller reuses one array for several ways, so elements of the previous way must not
    // remain.
    way.RemoveAll();
    answered = app->GetDependencyWay(ftMCTR, function.instance, wayId, way) == srOK;
    // A query can go unanswered without raising an error; the caller then skips just this way and
    // goes on.
    return facade::NoErrorPending();
}

enum class Variant
{
    kSelectionDialog,
    kObjectPage
};

PathCheck Check(const CString& name, Variant variant)
{
    VELK_TRACE_FUNCTION("velk::shell::PathCheck()");
    CObjectManager* manager = CObjectManager::Get();
    CApp* app = CObjectManager::GetApp();
    if (manager == nullptr || app == nullptr)
        VELK_RETURN(PathCheck::kNotFound);
    const int n = NameDigit(name);
    int units = 0;
    bool found = false;
    if (variant == Variant::kSelectionDialog)
    {
        units = manager->GetNoOfRU(ftRUS);
        // Without units the loop below does not run, so this value is the result.
        found = units == 0;
    }
    else
    {
        units = manager->GetNoOfTRUs();
        if (units == 0)
            VELK_RETURN(PathCheck::kNotFound);
    }
    if (!facade::NoErrorPending())
        VELK_RETURN(PathCheck::kFailed);
    CConfigObj* config = manager->GetConfigObj();
    for (int r = 0; r < units; ++r)
    {
        CString reName;
        if (config != nullptr)
            config->GetRE_Name(reName, r);
        // Tested before the RUS object is looked up, so a unit skipped by its name does not count
        // as a missing object.
        if (reName.Find(velk::constants::kRadioGroupTypeWord) >= 0)
            continue;
        CRUS_Obj* rus = manager->GetRUS_Obj(r);
        if (rus == nullptr)
        {
            // The walk goes on after a hit, since a later failing query still has to turn the
            // result into kFailed.
            if (variant == Variant::kObjectPage)
                found = true;
            continue;
        }
        CArray<FuncId, FuncId> functions;
        rus->GetFuncIdList(functions, ftNoUnit);
        for (int f = 0; f < functions.GetSize(); ++f)
        {
            if (functions[f].funcType != ftMCTR)
                continue;
            CArray<FuncId, FuncId> way;
            bool answered = false;
            if (!ReadWay(app, functions[f], 1, way, answered))
                VELK_RETURN(PathCheck::kFailed);
            if (answered && name.Find("ANTENNA") >= 0)
                for (int e = 0; e < way.GetSize(); ++e)
                    if (int(way[e].funcType) == 47 && way[e].instance == n)
                        found = true;
            if (!ReadWay(app, functions[f], 2, way, answered))
                VELK_RETURN(PathCheck::kFailed);
            if (answered && WayFinds(way, name, n, kWay2))
                found = true;
            // The dialog reads way 3 only while nothing is found; the page reads it always.
            if (found && variant == Variant::kSelectionDialog)
                continue;
            if (!ReadWay(app, functions[f], 3, way, answered))
                VELK_RETURN(PathCheck::kFailed);
            if (answered && WayFinds(way, name, n, kWay3))
                found = true;
        }
    }
    VELK_RETURN(found ? PathCheck::kFound : PathCheck::kNotFound);
}

} // namespace

PathCheck SelectionDialogPathCheck(const CString& name)
{
    return Check(name, Variant::kSelectionDialog);
}

PathCheck ObjectPagePathCheck(const CString& name)
{
    return Check(name, Variant::kObjectPage);
}

int NameDigit(const CString& name)
{
    if (name.IsEmpty())
        return 0;
    // Just one character is read: a name ending in "12" gives 2.
    const char last = name[name.GetLength() - 1];
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

bool IsPathCheckedName(const CString& name)
{
    // A sector name is not refused here; it still passes if it holds one of the parts below.
    if (name.Find("ANTENNA") >= 0 && name.Find("ANTENNA SECTOR") < 0)
        return true;
    for (const char* part : {"FEED_TXA_RXA", "FEED_RXA", "FEED_TXB_RXB", "FEED_RXB", "RUS_RUS_RXA",
                             "RUS_RUS_RXB", "EXTERNAL_RU"})
        if (name.Find(part) >= 0)
            return true;
    return false;
}

} // namespace velk::shell

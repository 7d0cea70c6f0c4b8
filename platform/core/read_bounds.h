// The bound within which each kind of file the system reads whole is read (velk::ReadRegularFile and
// its kin of platform/core/file.h).
#pragma once

#include <cstdint>
#include <iterator>

namespace velk
{

enum class ReadKind
{
    SavedConnection,    // one saved connection of the Favorite folders
    MonitorDefinitions, // the monitor definition file
    Settings,           // a settings file
    StationList,        // a list of stations to connect to
    HelpText,           // a help or wizard text beside a configuration
    DataList,           // a list the program ships beside itself (names, cable variants, radio units)
    FaultDescriptions,  // the fault-description file, one entry per fault code of every unit
    SoftwareInfo,       // the information file of a software folder
    IdbFile,            // an IDB file
};

struct ReadBoundRow
{
    ReadKind kind;
    std::uint64_t maxBytes;
};

// Each bound lies well above the largest real file of its kind, so that only an input without end
// (a device, a file that grows while it is read) or no file of that kind reaches it.
// clang-format off
inline constexpr ReadBoundRow kReadBounds[] = {
    {ReadKind::SavedConnection,    64 * 1024},
    {ReadKind::MonitorDefinitions, 1024 * 1024},
    {ReadKind::Settings,           16 * 1024 * 1024},
    {ReadKind::StationList,        16 * 1024 * 1024},
    {ReadKind::HelpText,           16 * 1024 * 1024},
    {ReadKind::DataList,           256 * 1024 * 1024},
    {ReadKind::FaultDescriptions,  256 * 1024 * 1024},
    {ReadKind::SoftwareInfo,       256 * 1024 * 1024},
    {ReadKind::IdbFile,            256 * 1024 * 1024},
};
// clang-format on

constexpr std::uint64_t ReadBound(ReadKind kind)
{
    return kReadBounds[static_cast<int>(kind)].maxBytes;
}

static_assert(
    []
    {
        for (int i = 0; i < static_cast<int>(std::size(kReadBounds)); ++i)
            if (static_cast<int>(kReadBounds[i].kind) != i)
                return false;
        return true;
    }(),
    "kReadBounds holds one row per ReadKind, in its order");

} // namespace velk

#include "velk/shell/command_line.h"

#include <strings.h>

namespace velk::shell
{

StartKind ClassifyCommandLine(int argc, const char* const* argv)
{
    struct Switch
    {
        const char* word;
        StartKind kind;
    };
    static constexpr Switch kSwitches[] = {
        {"regserver", StartKind::kRegisterServer},    {"unregserver", StartKind::kUnregisterServer},
        {"unregister", StartKind::kUnregisterServer}, {"embedding", StartKind::kEmbedding},
        {"automation", StartKind::kAutomation},
    };
    StartKind kind = StartKind::kOrdinary;
    for (int i = 1; i < argc; ++i)
    {
        const char* argument = argv[i];
        if (argument == nullptr || (argument[0] != '/' && argument[0] != '-'))
            continue;
        for (const Switch& s : kSwitches)
            if (strcasecmp(argument + 1, s.word) == 0)
                kind = s.kind;
    }
    return kind;
}

} // namespace velk::shell

// What a start of the terminal is for, from its command line: the switches "RegServer",
// "UnregServer", "Embedding" and "Automation", each after "/" or "-", in any case. Anything else
// (files, unknown switches) makes an ordinary start.
#pragma once

namespace velk::shell
{

enum class StartKind
{
    kOrdinary,
    kRegisterServer,
    kUnregisterServer,
    kEmbedding,
    kAutomation,
};

StartKind ClassifyCommandLine(int argc, const char* const* argv);

// Only an ordinary start opens a window and makes the error file and the general log anew; the
// other starts end at once and leave a running terminal's files alone.
inline bool IsOrdinaryStart(StartKind kind)
{
    return kind == StartKind::kOrdinary;
}

} // namespace velk::shell

#include "velk/program/quick_start.h"

#include <QThreadPool>

#include <fontconfig/fontconfig.h>
#include <sched.h>

#include <system_error>
#include <thread>

namespace velk::program
{

namespace
{

std::thread& FontReader()
{
    static std::thread reader;
    return reader;
}

// The reader keeps off the processor the main thread runs on: sharing it, the one took turns with the
// other and the main thread waited out the reader's whole turn. Where no other processor is allowed,
// the reader runs wherever the system puts it.
void KeepOffProcessor(int processor)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (processor < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(processor, &allowed);
    if (CPU_COUNT(&allowed) > 0)
        sched_setaffinity(0, sizeof allowed, &allowed);
}

} // namespace

void BeginQuickStart()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    std::thread& reader = FontReader();
    if (reader.joinable())
        return;
    try
    {
        // The library keeps the configuration for the process; its own first use finds it loaded.
        reader = std::thread(
            [mainProcessor = sched_getcpu()]
            {
                KeepOffProcessor(mainProcessor);
                FcInit();
            });
    }
    catch (const std::system_error&)
    {
        // Without a thread the window layer reads the configuration itself, at its first text.
    }
}

void AwaitFontConfiguration()
{
    std::thread& reader = FontReader();
    if (reader.joinable())
        reader.join();
}

} // namespace velk::program

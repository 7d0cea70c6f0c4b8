#include "velk/program/quick_start.h"

#include <QImageReader>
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

std::thread& ImageFormatReader()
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

// Runs `read` on `reader`'s own thread, kept off the caller's processor. Without a thread the window
// layer does the same work itself where it first needs it.
template <class Read> void BeginAside(std::thread& reader, Read read)
{
    if (reader.joinable())
        return;
    try
    {
        reader = std::thread(
            [mainProcessor = sched_getcpu(), read]
            {
                KeepOffProcessor(mainProcessor);
                read();
            });
    }
    catch (const std::system_error&)
    {
    }
}

void Await(std::thread& reader)
{
    if (reader.joinable())
        reader.join();
}

} // namespace

void BeginQuickStart()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // The library keeps the configuration for the process; its own first use finds it loaded.
    BeginAside(FontReader(), [] { FcInit(); });
}

void BeginImageFormats()
{
    // Asking for the formats loads every plugin, which the image readers of the process share; the
    // plugins' objects go to the main thread as they are made.
    BeginAside(ImageFormatReader(), [] { QImageReader::supportedImageFormats(); });
}

void AwaitFontConfiguration()
{
    Await(FontReader());
}

void EndQuickStart()
{
    Await(FontReader());
    Await(ImageFormatReader());
}

} // namespace velk::program

#include "velk/program/quick_start.h"

#include <QThreadPool>

#include <fontconfig/fontconfig.h>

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
        reader = std::thread([] { FcInit(); });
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

#include "pomu/engine/pomu_log.h"

#include "platform/core/safe_save.h"

#include <cstdarg>
#include <vector>

namespace pomu
{

bool PomuLog::Open(const std::string& folder)
{
    Close();
    const std::string path = folder + kLogFileName;
    // The lines carry their own CR LF; nothing translates them.
    file_ = velk::StartLogFile(path, kLogHeader);
    return file_ != nullptr;
}

void PomuLog::Close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

void PomuLog::Write(const char* format, ...)
{
    if (!file_)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length > 0)
    {
        std::vector<char> text(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        std::fwrite(text.data(), 1, static_cast<std::size_t>(length), file_);
        // Flushed per line: the log is what is left to read when something goes wrong later.
        std::fflush(file_);
    }
    va_end(args);
}

} // namespace pomu

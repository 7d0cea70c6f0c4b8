// Opening a file to be written on at its end (a log that every run appends to), by the rules of the
// safe save (platform/core/safe_save.h): only the user's own links are followed (and the system's),
// a link whose file is missing makes no file, and only a regular file is written; a FIFO in its place
// would hold the program and a device never ends.
#pragma once

#include "platform/core/safe_save.h"

#include <filesystem>

namespace velk
{

// The file at path opened for appending, or a new one made there (0666 less the umask); a blocking
// descriptor the caller closes. -1 with errno when it may not be written: EPERM for a link another
// user planted, ENOENT for a link whose file is missing, EISDIR for a folder, EINVAL for any other
// file that is not a regular file.
VELK_SAFE_SAVE_API int OpenForAppending(const std::filesystem::path& path);

} // namespace velk

/*
 * Turns help requests into the path of an HTML page under a help folder and hands that page to the
 * desktop opener. HtmlHelp, WinHelp and ShowApplicationHelp go through Show, which picks the
 * folder and page from the command, and then OpenTopic, which opens the page or logs that it is
 * absent. The application's help path is shared state behind g_lock, worked out from the program's
 * location when it is asked for while empty.
 */
#include "platform/ui/help.h"

#include "general/general_log.h"
#include "general/trace.h"
#include "platform/core/child_process.h"
#include "platform/ui/launcher.h"

#include <filesystem>
#include <mutex>

namespace velk::ui
{
namespace
{

std::mutex g_lock;
std::string g_helpFile;
constexpr char kContentsPage[] = "index.html";

// This program's file; empty when the system does not say.
std::filesystem::path ProgramFile()
{
    char path[4096];
    const DWORD n = GetModuleFileName(nullptr, path, sizeof path);
    // A length that fills the buffer means the path was cut off, so it is treated like a failure.
    if (n == 0 || n >= sizeof path)
        return {};
    return std::filesystem::path(path);
}

std::string DefaultHelpFile()
{
    const std::filesystem::path program = ProgramFile();
    if (program.empty())
        return "velk.chm";
    return (program.parent_path() / (program.stem().string() + ".chm")).string();
}

bool OpenTopic(const std::string& file, const std::string& page)
{
    const std::filesystem::path topic = std::filesystem::path(file) / page;
    std::error_code ignored;
    // With the error code argument the test does not throw; a path that cannot be examined counts
    // as a missing topic.
    if (std::filesystem::is_regular_file(topic, ignored))
        return OpenWithDesktop(topic.string());
    CString line;
    line.Format("Help topic %s not available in %s", page.c_str(), file.c_str());
    WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, line);
    return false;
}

bool Show(const char* file, UINT command, DWORD_PTR data, bool html)
{
    const std::string helpFile = file && *file ? std::string(file) : GetApplicationHelpFile();
    // The two command sets overlap, so `html` must choose the constant: 1 is HELP_CONTEXT for
    // WinHelp but HH_DISPLAY_TOC for HtmlHelp.
    const bool context = html ? command == HH_HELP_CONTEXT : command == HELP_CONTEXT;
    if (context)
        return OpenTopic(helpFile, std::to_string(static_cast<unsigned long>(data)) + ".html");
    if (html && command == HH_DISPLAY_TOPIC && data)
    {
        // A page name of the help file, never a path out of it.
        const std::string page = reinterpret_cast<const char*>(data);
        // Joining an absolute page to the folder with / would discard the folder, hence the test
        // of the first character.
        if (page.find("..") != std::string::npos || (!page.empty() && page.front() == '/'))
            return false;
        return OpenTopic(helpFile, page);
    }
    if (!html && command == HELP_QUIT)
        return true;
    return OpenTopic(helpFile, kContentsPage);
}

} // namespace

void SetApplicationHelpFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_helpFile = path;
}

std::string GetApplicationHelpFile()
{
    std::lock_guard<std::mutex> lock(g_lock);
    // Empty stands for "not set", so setting an empty path brings the default back at the next
    // call.
    if (g_helpFile.empty())
        g_helpFile = DefaultHelpFile();
    return g_helpFile;
}

std::string ApplicationHelpContents()
{
    return (std::filesystem::path(GetApplicationHelpFile()) / kContentsPage).string();
}

std::string HelpPlace(const std::string& path)
{
    const std::filesystem::path program = ProgramFile();
    if (program.empty())
        return path;
    const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
    // The comparison is purely textual, so the path need not exist. A result that is empty or
    // starts with ".." lies outside the program's folder.
    const std::filesystem::path relative = file.lexically_relative(program.parent_path().lexically_normal());
    if (relative.empty() || *relative.begin() == "..")
        return path;
    return relative.string() + " beside the program";
}

bool ShowApplicationHelp(DWORD context, UINT command)
{
    return Show(nullptr, command, context, true);
}

} // namespace velk::ui

HWND HtmlHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data)
{
    return velk::ui::Show(file, command, data, true) ? caller : nullptr;
}

BOOL WinHelp(HWND, LPCSTR file, UINT command, DWORD_PTR data)
{
    return velk::ui::Show(file, command, data, false) ? TRUE : FALSE;
}

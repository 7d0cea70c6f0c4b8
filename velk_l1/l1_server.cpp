// One client entry: the window that asked last, and whether it is being served. Without a board no
// line ever comes up here, so the entry is made active only from outside.
#include "velk_l1/l1_server.h"

#include <atomic>
#include <cstring>

namespace velk_l1
{
namespace
{

// Carries a Command in wParam from PostCommand to ServerProc.
constexpr UINT kCommandMessage = WM_APP + 1;

// Atomic, so that PostCommand can read the handle from a thread other than the window's.
std::atomic<HWND> g_window{nullptr};
HWND g_client = nullptr;
bool g_clientActive = false;

LRESULT ServerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_L1_QUERY)
    {
        const HWND asker = reinterpret_cast<HWND>(wParam);
        if (asker == nullptr)
            return 0;
        if (g_clientActive)
        {
            // While a client is active, another asker is only told so and does not replace it: if
            // A asked first and busy was set, B gets WM_L1_ACTIVE and g_client stays A.
            PostMessage(asker, WM_L1_ACTIVE, 0, 0);
        }
        else
        {
            g_client = asker;
            PostMessage(asker, WM_L1_QUERY, 0, 0);
        }
        return 0;
    }
    if (message == kCommandMessage)
    {
        switch (static_cast<Command>(wParam))
        {
        case Command::busy:
            g_clientActive = true;
            break;
        case Command::free:
            // The client is kept, so a later line failure still reaches the window that asked
            // last.
            g_clientActive = false;
            break;
        case Command::lineFailure:
            // The registered number is the same for every process that registers this text, which
            // lets the client recognise the message.
            if (g_client != nullptr)
                PostMessage(g_client, RegisterWindowMessage(kConnectionFailureMessage), 0, 0);
            break;
        case Command::quit:
            PostQuitMessage(0);
            break;
        }
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

// Only an exact match counts; otherwise the result is false and the command is left unchanged.
bool ParseCommand(const char* line, Command& command)
{
    struct Row
    {
        const char* text;
        Command command;
    };
    static constexpr Row kRows[] = {
        {"busy", Command::busy},
        {"free", Command::free},
        {"line-failure", Command::lineFailure},
        {"quit", Command::quit},
    };
    for (const Row& row : kRows)
        if (std::strcmp(line, row.text) == 0)
        {
            command = row.command;
            return true;
        }
    return false;
}

HWND CreateServerWindow(HINSTANCE instance, bool busy)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = ServerProc;
    wc.hInstance = instance;
    wc.lpszClassName = kWindowClass;
    RegisterClass(&wc);
    g_client = nullptr;
    g_clientActive = busy;
    const HWND window =
        CreateWindow(kWindowClass, kWindowTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                     CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    g_window = window;
    return window;
}

void DestroyServerWindow()
{
    // Taking the handle out first makes PostCommand return false from here on, and a second call
    // finds no window to destroy.
    const HWND window = g_window.exchange(nullptr);
    if (window != nullptr)
        DestroyWindow(window);
    UnregisterClass(kWindowClass, nullptr);
    g_client = nullptr;
    g_clientActive = false;
}

// True means only that the command was queued; it takes effect when the window's thread handles
// the message.
bool PostCommand(Command command)
{
    const HWND window = g_window.load();
    return window != nullptr &&
           PostMessage(window, kCommandMessage, static_cast<WPARAM>(command), 0) != FALSE;
}

HWND ClientWindow()
{
    return g_client;
}

bool ClientActive()
{
    return g_clientActive;
}

} // namespace velk_l1

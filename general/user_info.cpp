// User messages, the shared flags and the log-read list.
#include "general/user_info.h"

#include "general/error_handler.h"
#include "general/general_log.h"
#include "general/trace.h"

#include <mutex>
#include <new>
#include <utility>

std::uint32_t g_visualMode = 1;
bool g_canShowCancelDlg = true;
bool g_modalLoopRunning = false;

namespace
{

// The hooks are set at start-up and read from any thread that shows a box; the lock only keeps a
// replacement from meeting a call.
std::mutex g_hookLock;
velk::MessageBoxPresenter g_presenter;
velk::StringResolver g_resolver;

CArray<CString> g_logReadList;

int ShowOrLog(const char* text, unsigned int type, unsigned int helpId, bool logIt) noexcept
{
    int result = IDYES;
    if (g_visualMode != 0)
        result = velk::ShowMessageBox(text, nullptr, type, helpId, IDYES);
    else if (logIt)
    {
        try
        {
            LogResultAndReason(-1, -1, CString(text));
        }
        catch (const std::bad_alloc&)
        {
            // A message that cannot be copied is not logged; the caller still gets its answer.
        }
    }
    return result;
}

} // namespace

int DisplayUserInfo(unsigned int promptId, unsigned int type, unsigned int helpId, bool logIt)
{
    VELK_TRACE_FUNCTION("DisplayUserInfo()");
    CString text;
    if (g_visualMode != 0 || logIt)
    {
        // A resolver that fails gives the empty text, as a missing one does.
        try
        {
            velk::StringResolver resolver;
            {
                std::lock_guard<std::mutex> guard(g_hookLock);
                resolver = g_resolver;
            }
            if (resolver)
                text = resolver(promptId);
        }
        catch (...)
        {
            text.Empty();
        }
    }
    VELK_RETURN(ShowOrLog(text, type, helpId, logIt));
}

int DisplayUserInfo(const char* text, unsigned int type, unsigned int helpId, bool logIt)
{
    VELK_TRACE_FUNCTION("DisplayUserInfo()");
    VELK_RETURN(ShowOrLog(text ? text : "", type, helpId, logIt));
}

void StoreLogReadStatus(const CString& name)
{
    VELK_TRACE_FUNCTION("StoreLogReadStatus()");
    for (INT_PTR i = 0; i < g_logReadList.GetSize(); ++i)
        if (g_logReadList[i] == name)
            VELK_RETURN();
    g_logReadList.Add(name);
    VELK_RETURN();
}

void GetLogReadStatus(CArray<CString>& out)
{
    VELK_TRACE_FUNCTION("GetLogReadStatus()");
    if (&out != &g_logReadList)
        out.Copy(g_logReadList);
    g_logReadList.RemoveAll();
    VELK_RETURN();
}

namespace velk
{

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter)
{
    std::lock_guard<std::mutex> guard(g_hookLock);
    std::swap(g_presenter, presenter);
    return presenter;
}

StringResolver SetStringResolver(StringResolver resolver)
{
    std::lock_guard<std::mutex> guard(g_hookLock);
    std::swap(g_resolver, resolver);
    return resolver;
}

int ShowMessageBox(const char* text, const char* caption, unsigned int type, unsigned int helpId,
                   int noBoxAnswer) noexcept
{
    try
    {
        MessageBoxPresenter presenter;
        {
            std::lock_guard<std::mutex> guard(g_hookLock);
            presenter = g_presenter;
        }
        if (!presenter)
            return noBoxAnswer;
        return presenter(text ? text : "", caption, type, helpId);
    }
    catch (...)
    {
        // A box that could not be shown was not answered.
        return noBoxAnswer;
    }
}

void ResetUserInfo()
{
    g_visualMode = 1;
    g_canShowCancelDlg = true;
    g_modalLoopRunning = false;
    g_logReadList.RemoveAll();
    SetMessageBoxPresenter(nullptr);
    SetStringResolver(nullptr);
}

void ResetErrorReporting()
{
    ResetErrorHandler();
    ResetGeneralLog();
    ResetUserInfo();
}

} // namespace velk

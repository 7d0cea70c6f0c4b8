/*
 * Turns an argument vector of local 8-bit strings into a detached QProcess start, unless a
 * recorder is set, whose answer then stands for the start. OpenWithDesktop looks up the opener and
 * goes through StartDetached as well, so one recorder covers both. The recorder is shared between
 * threads and guarded by one mutex.
 */
#include "platform/ui/launcher.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <mutex>

namespace velk::ui
{
namespace
{

std::mutex g_lock;
LaunchRecorder g_recorder;

} // namespace

bool StartDetached(const std::vector<std::string>& argv, std::string* error, const std::string& workingFolder,
                   long long* processId)
{
    if (argv.empty() || argv.front().empty())
    {
        if (error)
            *error = "no program to start";
        return false;
    }
    {
        // The lock is held while the recorder runs, so a recorder must not call StartDetached or
        // SetLaunchRecorder itself: std::mutex is not recursive.
        std::lock_guard<std::mutex> lock(g_lock);
        if (g_recorder)
            return g_recorder(argv);
    }
    QStringList arguments;
    // Starts at 1 because argv[0] is the program, passed separately below.
    for (std::size_t i = 1; i < argv.size(); ++i)
        arguments.append(QString::fromLocal8Bit(argv[i].c_str()));
    qint64 pid = 0;
    // QProcess starts the program itself (fork and exec with these arguments), with no shell between.
    const bool started = QProcess::startDetached(QString::fromLocal8Bit(argv.front().c_str()), arguments,
                                                 QString::fromLocal8Bit(workingFolder.c_str()), &pid);
    if (!started && error)
        *error = "cannot start " + argv.front();
    if (processId)
        *processId = started ? pid : 0;
    return started;
}

bool OpenWithDesktop(const std::string& path, std::string* error, OpenFailure* failure)
{
    // Looked up here rather than left to the start, so that a missing opener has its own answer.
    const std::string opener = QStandardPaths::findExecutable("xdg-open").toLocal8Bit().toStdString();
    OpenFailure why = OpenFailure::kNone;
    if (opener.empty())
    {
        why = OpenFailure::kNoOpener;
        if (error)
            *error = "no desktop opener (xdg-open) on PATH";
    }
    else if (!StartDetached({opener, path}, error))
    {
        why = OpenFailure::kNotStarted;
        // A recorder that answers false writes no reason, so one is supplied; a message from the
        // real start is kept.
        if (error && error->empty())
            *error = "cannot start " + opener;
    }
    if (failure)
        *failure = why;
    return why == OpenFailure::kNone;
}

void SetLaunchRecorder(LaunchRecorder recorder)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_recorder = std::move(recorder);
}

} // namespace velk::ui

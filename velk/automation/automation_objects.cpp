/*
 * Turns method calls into parameter blocks, passes each block to the object's runner and hands
 * back an Outcome or a bool. The wizard and unzip methods build a new block per call, so nothing
 * carries over between them but the wizard's session flag. That flag orders the calls: InitSession
 * has to succeed before SendCmd is let through. The information object instead keeps one block,
 * which Lookup reads after Run.
 */
#include "velk/automation/automation_objects.h"

namespace automation
{
namespace
{

// A run's outcome: a failure carries the block's error text to the client.
template <class Runner, class Block> Outcome RunBlock(const Runner& run, Block& parameters)
{
    Outcome outcome;
    // An empty runner counts as a failed run and is never called. The error text is copied on
    // failure alone, so a successful outcome has none even if the block carries one.
    outcome.ok = run != nullptr && run(parameters);
    if (!outcome.ok)
        outcome.error = parameters.errorText;
    return outcome;
}

} // namespace

Outcome CQuilWizardAutomation::Run(QuilWizardParameters& parameters)
{
    return RunBlock(m_run, parameters);
}

Outcome CQuilWizardAutomation::InitSession(const CString& fileName)
{
    // The length is tested before the session flag, so an overlong name is reported as such even
    // while a session is open.
    if (fileName.GetLength() > kMaxFileNameLength)
        return {false, "Filename length out of range."};
    if (m_session)
        return {false, "Session already started"};
    QuilWizardParameters parameters;
    parameters.operation = QuilWizardParameters::kStart;
    parameters.text = fileName;
    const Outcome outcome = Run(parameters);
    // A failed start leaves the flag false, and InitSession can be tried again.
    m_session = outcome.ok;
    return outcome;
}

Outcome CQuilWizardAutomation::SendCmd(const CString& command, long timeoutMs)
{
    if (!m_session)
        return {false, "Session not started"};
    QuilWizardParameters parameters;
    parameters.operation = QuilWizardParameters::kSend;
    parameters.text = command;
    parameters.number = timeoutMs;
    return Run(parameters);
}

Outcome CQuilWizardAutomation::EndSession()
{
    QuilWizardParameters parameters;
    parameters.operation = QuilWizardParameters::kEnd;
    const Outcome outcome = Run(parameters);
    // The flag falls whatever the outcome, so a new session can be started after a failed end. The
    // flag is not tested first: the end block runs without a session too.
    m_session = false;
    return outcome;
}

Outcome CUnzipAutomation::Run(UnzipParameters& parameters)
{
    return RunBlock(m_run, parameters);
}

Outcome CUnzipAutomation::OpenUnzip(const CString& path, const CString& password, unsigned int& entries)
{
    UnzipParameters parameters;
    parameters.operation = UnzipParameters::kOpen;
    parameters.archivePath = path;
    parameters.password = password;
    const Outcome outcome = Run(parameters);
    // Copied on failure as well, so the caller's variable is overwritten either way.
    entries = parameters.entries;
    return outcome;
}

Outcome CUnzipAutomation::GetCurrentFile(CString& content)
{
    UnzipParameters parameters;
    parameters.operation = UnzipParameters::kNextEntry;
    const Outcome outcome = Run(parameters);
    content = parameters.content;
    return outcome;
}

Outcome CUnzipAutomation::Close()
{
    UnzipParameters parameters;
    parameters.operation = UnzipParameters::kClose;
    return Run(parameters);
}

bool CGetInformationAutomation::Run()
{
    // Emptied before the runner is tested or called, so no key of an earlier run outlives a failed
    // one.
    m_parameters.info.RemoveAll();
    return m_run != nullptr && m_run(m_parameters);
}

bool CGetInformationAutomation::Lookup(const CString& key, CString& value) const
{
    return m_parameters.info.Lookup(key.GetString(), value) != FALSE;
}

} // namespace automation

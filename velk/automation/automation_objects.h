// The automation objects a client program drives: each fills the parameter block of one automation-
// only operation from its methods and hands the block to the terminal through its runner (the
// automation server's road to the operation manager's dispatcher). A failed run that carries an
// error text reaches the client as an error with that text.
#pragma once

#include "velk/automation/automation_blocks.h"

#include <functional>

namespace automation
{

// What the client gets back: success, or the error text it is told.
struct Outcome
{
    bool ok = false;
    CString error;
};

// Quil_Wizard: one session on the Quil link at a time per object.
class CQuilWizardAutomation
{
public:
    static constexpr int kMaxFileNameLength = kMaxPathLength;
    using Runner = std::function<bool(QuilWizardParameters&)>;
    explicit CQuilWizardAutomation(Runner runner) : m_run(std::move(runner)) {}

    Outcome InitSession(const CString& fileName);
    Outcome SendCmd(const CString& command, long timeoutMs);
    Outcome EndSession();
    bool SessionStarted() const { return m_session; }

private:
    Outcome Run(QuilWizardParameters& parameters);
    Runner m_run;
    bool m_session = false;
};

// VelkZipOperation: the archive's path and its files, then the run.
class CZipAutomation
{
public:
    using Runner = std::function<bool(const ZipParameters&)>;
    explicit CZipAutomation(Runner runner) : m_run(std::move(runner)) {}

    void SetPath(const CString& path) { m_parameters.archivePath = path; }
    const CString& GetPath() const { return m_parameters.archivePath; }
    void AddElement(const CString& file) { m_parameters.files.Add(file); }
    bool Run() { return m_run != nullptr && m_run(m_parameters); }

private:
    Runner m_run;
    ZipParameters m_parameters;
};

// VelkUnzipOperation: open, the entries one by one, close.
class CUnzipAutomation
{
public:
    using Runner = std::function<bool(UnzipParameters&)>;
    explicit CUnzipAutomation(Runner runner) : m_run(std::move(runner)) {}

    // The entry count; an error when the archive cannot be opened.
    Outcome OpenUnzip(const CString& path, const CString& password, unsigned int& entries);
    // The next entry's content, whole; an error after the last one.
    Outcome GetCurrentFile(CString& content);
    Outcome Close();

private:
    Outcome Run(UnzipParameters& parameters);
    Runner m_run;
};

// VelkGetInformation: the information operation on an object, and its map for the client to read.
class CGetInformationAutomation
{
public:
    using Runner = std::function<bool(InfoParameters&)>;
    explicit CGetInformationAutomation(Runner runner) : m_run(std::move(runner)) {}

    bool Run();
    // The text under the key; false when the last run gave none.
    bool Lookup(const CString& key, CString& value) const;
    const CMapStringToString& Info() const { return m_parameters.info; }

private:
    Runner m_run;
    InfoParameters m_parameters;
};

} // namespace automation

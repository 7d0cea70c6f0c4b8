// The stations of a password run: the connection list they come from (an XML file with the root
// "connectionlist"), the record of each station with its outcome, and the result file, which is the
// list again with each outcome as a comment and the updated stations commented out, so that it can
// be run again on the stations that are left.
//
// Passwords live in the records only, in memory, for one run; neither file ever holds one.
#pragma once

#include "rvelk_ip/rvelk_ip.h"

#include "platform/ui/dialog.h"

#include "general/conv_tables.h"
#include "general/kolm_types.h"
#include "platform/core/containers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pugi
{
class xml_document;
}

class KolmConnectionSteps;

class KolmConnection
{
public:
    KolmConnection();
    KolmConnection(const CString& moIndex, const CString& bscPort, const CString& bscAddress,
                   const CString& drelPort, const CString& drelAddress, const CString& drelUserName);

    // "Kolm with MO index ... on BSC address:port", and " at Drel address:port" behind an adjunct processor.
    CString GetDescription() const;
    // The outcome as the result file states it.
    CString GetResultText() const;
    // Every station is reached through its adjunct processor: all six parameters are needed.
    bool IsLegal() const;
    // Now, local time, as the result file shows it.
    void StampTime();

    RVELKIP_Connection& Record() { return m_connection; }
    const RVELKIP_Connection& Record() const { return m_connection; }
    const CString& GetTime() const { return m_time; }
    bool IsUpdated() const { return m_updated; }
    void SetUpdated(bool updated) { m_updated = updated; }
    bool IsCancelled() const { return m_cancelled; }
    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool IsSkipAll() const { return m_skipAll; }
    void SetSkipAll(bool skipAll) { m_skipAll = skipAll; }
    bool IsPasswordSupported() const { return m_passwordSupported; }
    void SetPasswordSupported(bool supported) { m_passwordSupported = supported; }
    ConnectResultType GetConnectResult() const { return m_connectResult; }
    void SetConnectResult(ConnectResultType result) { m_connectResult = result; }

    // Connects the terminal to the station through `steps`, asking the passwords until the station
    // takes them or the user skips; true when connected.
    bool Connect(KolmConnectionSteps& steps);
    // Sets the connected station's password (clears it when empty), where its software has one.
    void SetIBORPassword(KolmConnectionSteps& steps, const CString& password);

private:
    RVELKIP_Connection m_connection;
    bool m_updated = false;
    bool m_cancelled = false;
    bool m_skipAll = false;
    bool m_passwordSupported = true;
    ConnectResultType m_connectResult = crMiscKolmError;
    CString m_time;
};

using KolmConnectionArray = CArray<KolmConnection, const KolmConnection&>;

class KolmConnectionReader
{
public:
    explicit KolmConnectionReader(KolmConnectionArray& connections);
    ~KolmConnectionReader();
    KolmConnectionReader(const KolmConnectionReader&) = delete;
    KolmConnectionReader& operator=(const KolmConnectionReader&) = delete;

    // Reads and parses the file; false, with the error text, when it cannot. No document type is read
    // and no entity expanded, so a list never brings in another file.
    bool Load(const std::string& path);
    // Appends a station per "connectionparameters" of the list, in file order.
    void ReadConnections();
    const CString& GetErrorText() const { return m_errorText; }

private:
    KolmConnectionArray& m_connections;
    std::unique_ptr<pugi::xml_document> m_document; // null until a file is loaded
    CString m_errorText;
};

class KolmConnectionWriter
{
public:
    explicit KolmConnectionWriter(const KolmConnectionArray& connections) : m_connections(connections) {}

    // The result file's bytes.
    std::string Text() const;
    // Writes them to path through the safe save; false when the file could not be written.
    bool Write(const std::string& path) const;

private:
    const KolmConnectionArray& m_connections;
};

// What the run asks of the terminal and of the user. The program's own connects and disconnects the
// terminal object and asks with the password dialog; a test answers as a station would.
class KolmConnectionSteps
{
public:
    enum class Answer
    {
        Ok,
        Skip,
        SkipAll,
    };

    virtual ~KolmConnectionSteps() = default;
    // One connect attempt with the record, without a connecting window: its result, 133 when the
    // attempt failed without one.
    virtual ConnectResultType ConnectOnce(const RVELKIP_Connection& record) = 0;
    // The password dialog, the two passwords shown and, on Ok, typed; `drelUsed` enables the Drel
    // password, `failureNotice` shows the notice that the last attempt failed.
    virtual Answer AskPasswords(CString& drelPassword, CString& bscPassword, bool drelUsed,
                                bool failureNotice) = 0;
    // Of the connected station.
    virtual bool HasCapability(Kolm_CapabilitieType capability) = 0;
    // srOK when the station took the password and no error was raised meanwhile.
    virtual ServiceResult SetPassword(const CString& password) = 0;
    virtual void Disconnect() = 0;
};

// Where the run reports, one line at a time.
class KolmConnectionLog
{
public:
    virtual ~KolmConnectionLog() = default;
    virtual void Add(const CString& line) = 0;
    virtual void AddEmptyLine() = 0;
};

class KolmConnectionRun
{
public:
    KolmConnectionRun(KolmConnectionArray& connections, KolmConnectionSteps& steps)
        : m_connections(connections), m_steps(steps)
    {
    }
    // Every password the run held, its stations' and the copy of the last one, is wiped.
    ~KolmConnectionRun();
    KolmConnectionRun(const KolmConnectionRun&) = delete;
    KolmConnectionRun& operator=(const KolmConnectionRun&) = delete;

    // Runs every station in order: connect, set (or, with an empty password, clear) the password,
    // disconnect, each step logged.
    void ProcessAll(const CString& password, KolmConnectionLog& log);

private:
    KolmConnectionArray& m_connections;
    KolmConnectionSteps& m_steps;
    KolmConnection m_previous;
    bool m_hasPrevious = false;
};

// The two passwords of one station of a run. It does not name the station: the log line just before
// it does. Skip Kolm and Skip All close it; only OK takes the edits.
class CDrel_BSC_PasswordDialog : public velk::ui::CDialog
{
public:
    explicit CDrel_BSC_PasswordDialog(velk::ui::CWnd* parent = nullptr);
    ~CDrel_BSC_PasswordDialog() override;

    // Asks as the run does: shows the two passwords, and on OK puts the typed ones in their place.
    static KolmConnectionSteps::Answer Ask(CString& drelPassword, CString& bscPassword, bool drelUsed,
                                           bool failureNotice);

    bool m_drelUsed = false;
    CString m_drelPassword;
    CString m_bscPassword;
    bool m_failureNotice = false;
    bool m_skip = false;
    bool m_skipAll = false;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnSkipKolm();
    void OnSkipAll();
    void WipeEdits();
};

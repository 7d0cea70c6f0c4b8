// The station password wizard: sets or clears the station password of every station of a connection
// list in one run, shows the run line by line and leaves a result file in the data folder. Offered on
// the station object of a terminal remote over TCP/IP while it is not connected.
#pragma once

#include "velk/dialogs/connection/kolm_connection.h"

#include "platform/core/cstring.h"
#include "platform/ui/dialog.h"
#include "platform/ui/wnd.h"

#include <memory>
#include <string>

class CBaseObject;

// A new station password: the text with the lengths it must keep. Wiped when it goes.
class CPassword : public CString
{
public:
    CPassword(int minLength, int maxLength, const CString& text)
        : CString(text), m_min(minLength), m_max(maxLength)
    {
    }
    virtual ~CPassword();
    CPassword(const CPassword&) = delete;
    CPassword& operator=(const CPassword&) = delete;

    // Equal, case and all.
    virtual bool Matches(const CString& other) const;
    // Within the lengths, and letters A to Z, a to z and digits 0 to 9 only.
    virtual bool IsValid() const;

private:
    int m_min;
    int m_max;
};

// Claims the first free "setkolmpassword<n>.xml", n from 1 upwards, in folder: the file is made
// empty only while nothing has its name, so that a result file of an earlier run is never replaced.
// Empty when no name can be claimed there.
std::string ClaimResultFile(const std::string& folder);

// The run's lines in the progress edit, the last one kept in sight.
class ProgressLog : public KolmConnectionLog
{
public:
    explicit ProgressLog(velk::ui::CEdit* edit) : m_edit(edit) {}
    void Add(const CString& line) override;
    // Shown with the next line.
    void AddEmptyLine() override { m_text += "\r\n"; }
    const CString& Text() const { return m_text; }

private:
    velk::ui::CEdit* m_edit;
    CString m_text;
};

// The terminal's own steps of a run: the Connect operation's automation form, the station's password
// and the Disconnect operation, and the password dialog.
class KolmConnectionTerminalSteps : public KolmConnectionSteps
{
public:
    ConnectResultType ConnectOnce(const RVELKIP_Connection& record) override;
    Answer AskPasswords(CString& drelPassword, CString& bscPassword, bool drelUsed,
                        bool failureNotice) override;
    bool HasCapability(Kolm_CapabilitieType capability) override;
    ServiceResult SetPassword(const CString& password) override;
    void Disconnect() override;
};

class CSetKolm_PasswordWizardDialog : public velk::ui::CDialog
{
public:
    static constexpr const char* kClassName = "CSetKolm_PasswordWizardDialog";

    // The terminal's steps unless others are given (a test's).
    explicit CSetKolm_PasswordWizardDialog(KolmConnectionSteps* steps = nullptr,
                                           velk::ui::CWnd* parent = nullptr);
    ~CSetKolm_PasswordWizardDialog() override;

    static void InitOperations(int flag);
    static void Operate(CBaseObject* object);

    const CString& LogText() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnSelectFile();
    void OnSetPassword();
    void OnClearPassword();
    void EnablePasswords(bool enable);
    void EmptyPasswords();
    void Run(const CString& password);

    KolmConnectionTerminalSteps m_terminalSteps;
    KolmConnectionSteps* m_steps;
    bool m_finished = false;
    bool m_clear = false;
    std::unique_ptr<ProgressLog> m_log;
};

// The station password, asked when a station demands one at login. The dialog only collects the
// text: the terminal object keeps it in memory and the connect operation sends it. Nothing of it is
// written anywhere; the edit is wiped when the dialog closes and the member when it goes.
#pragma once

#include "platform/ui/dialog.h"

class CPasswordDialog : public velk::ui::CDialog
{
public:
    // The longest password the edit takes.
    static constexpr int kMaxPassword = 50;

    // `userLine`: a text shown above the buttons (the login's user name, say); empty shows none.
    CPasswordDialog(velk::ui::CWnd* parent, const CString& userLine);
    ~CPasswordDialog() override;

    // The main frame is busy again from here on; answers a copy of the password.
    CString GetPassword();

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CString m_password;
    CString m_userLine;
};

// How the terminal object asks: 0 with the password in `password`, or 2 (cancelled) leaving it as it
// was.
int AskKolm_Password(CString& password, const CString& userLine);

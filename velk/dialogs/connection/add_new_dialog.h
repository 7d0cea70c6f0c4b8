// The name of a new folder or saved connection of the Favorite List (form 6082), with the folder it
// goes into shown above it. The name's characters are left to the step that creates the entry.
#pragma once

#include "platform/ui/dialog.h"

class CAddNew_Dialog : public velk::ui::CDialog
{
public:
    enum Result
    {
        kNone = 0,
        kOk = 1,
        kCancelled = 2,
    };
    // The longest name taken.
    static constexpr int kMaxName = 30;

    explicit CAddNew_Dialog(velk::ui::CWnd* parent = nullptr);

    void SetLocation(const CString& location) { m_location = location; }
    const CString& GetName() const { return m_name; }
    int GetResult() const { return m_result; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnBnClickedOk();
    void OnBnClickedCancel();

    CString m_name;
    CString m_location;
    int m_result = kNone;
};

// The object selection dialog (template 101): every station object on which a main-menu operation is
// offered and enabled now, in a sortable list; the operation runs from inside the dialog on the row
// the user picks, and the dialog stays open for the next object (a one-row list closes by itself, a
// lost link closes it).
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/list_ctrl.h"

class CBaseObject;

class CObjectSelectionDialog : public velk::ui::CDialog
{
public:
    static constexpr UINT kTemplate = 101;
    static constexpr int kList = 4001;
    static constexpr int kRun = 4004;

    CObjectSelectionDialog(int commandId, int captionId, velk::ui::CWnd* parent);

    // The second footer id that a command also matches in the objects' tables (itself for most).
    static int AlternativeCommand(int commandId);
    // Whether the object is listed for the command (the listing rules; the first that decides).
    static bool IsListed(CBaseObject* object, int commandId);
    // The caption from the menu text: without "&" and ".".
    static CString CaptionOf(const CString& menuText);

    // The list (for the main frame's tests).
    velk::ui::CListCtrl& List() { return m_list; }
    bool IsRunning() const { return m_running; }
    void Run();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnRun() { Run(); }
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void OnColumnClick(NMHDR* header, LRESULT* result);
    void AddRow(CBaseObject* object);

    int m_commandId;
    int m_captionId;
    bool m_running = false;
    bool m_ascending[3] = {true, true, true};
    velk::ui::CListCtrl m_list;
};

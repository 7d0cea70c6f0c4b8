// The PCM connect dialog (form 6015): whether the station is stand-alone or cascaded, its TEI and the
// PCM timeslot. It only collects the two numbers; the connect operation hands them to the link.
#pragma once

#include "velk/operation/link/connection_dialogs.h"

#include "platform/ui/dialog.h"

class CConnectKolm_Dialog : public velk::ui::CDialog, public IConnectKolm_Dialog
{
public:
    // The menu's road.
    explicit CConnectKolm_Dialog(velk::ui::CWnd* parent = nullptr);
    // The automation road: the values are held as given until a window opens.
    CConnectKolm_Dialog(unsigned int tei, unsigned int timeslot, velk::ui::CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    unsigned int GetValue() const override { return m_tei; }
    unsigned int GetTimeslot() const override { return m_timeslot; }
    bool OnMacroOK() override;

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnStandAlone();
    void OnCascade();
    void ShowTei(bool enabled);

    UINT m_tei = 0;
    UINT m_timeslot = 0;
};

// The IP connect dialog (form 6016): the parameters of a connection to the station through the BSC,
// directly or through the adjunct processor (Drel) over an SSH tunnel. It remembers the last confirmed
// connection (without its password) in "mruparameters.rcp" in the data-files folder, offers the saved
// connections of the Favorite List, checks every field before it closes and serves the automation's
// Connect step with or without a window.
#pragma once

#include "velk/operation/link/connection_dialogs.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <array>
#include <string>

class CConnectRVELKIP_Dialog : public velk::ui::CDialog, public IConnectRVELKIP_Dialog
{
public:
    explicit CConnectRVELKIP_Dialog(velk::ui::CWnd* parent = nullptr);
    ~CConnectRVELKIP_Dialog() override;

    INT_PTR DoModal() override;
    bool CheckMacroData(RVELKIP_Connection& record) override;
    void PutMacroData(RVELKIP_Connection& record) override;
    void CheckMacroOk() override;
    void GetRVELKIP_Data(RVELKIP_Connection& record) override;
    void GetEditedRVELKIP_Data(RVELKIP_Connection& record);
    // A saved connection into the controls (the password edit is left as it is).
    void ShowRVELKIP_Data(const RVELKIP_Connection& record);
    // The controls into the edited record (the Favorite List reads them before it looks).
    void ReadControls();

    // 6 to 15 characters A to Z and 0 to 9 after the text is put in upper case (in place).
    static bool CheckBSC_Password(CString& password);
    // "2A", the index in four digits, "00".
    static CString MoIdOf(const CString& moIndex);
    // The file of the most recently used connection.
    static std::string MruPath();

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnReset();
    void OnDrel();
    void OnSarn();
    void OnFieldTyped();
    void OnFavorites();
    void SetDrelOption(bool on);
    void FillBoxes();
    // The first failing rule's text, with the control it names (0: none); empty when all hold.
    CString CheckRecord(RVELKIP_Connection& record, int& focus) const;
    void WipePasswordEdit();

    RVELKIP_Connection m_confirmed;
    RVELKIP_Connection m_edited;
    int m_macro = 0;
    bool m_drelOption = false;
    std::array<velk::ui::CComboBox, 6> m_boxes;
};

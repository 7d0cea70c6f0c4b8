/*
 * Gives the connect operations one factory for each of the two connect dialogs, and binds the
 * operations of CSetKolm_PasswordWizardDialog to its class name.
 */
#include "velk/dialogs/connection/connection_dialogs_install.h"

#include "velk/dialogs/connection/connect_kolm_dialog.h"
#include "velk/dialogs/connection/connect_rvelkip_dialog.h"
#include "velk/dialogs/connection/set_kolm_password_wizard_dialog.h"
#include "velk/operation/registrations.h"

#include "general/general.h"

void InstallConnectionDialogs()
{
    // The main window is looked up inside the factories, when a dialog is asked for, so it need
    // not exist yet at installation.
    SetConnectionDialogs(ConnectionDialogs{
        [](unsigned int tei, unsigned int timeslot) -> std::unique_ptr<IConnectKolm_Dialog>
        { return std::make_unique<CConnectKolm_Dialog>(tei, timeslot, velk::ui::AfxGetMainWnd()); },
        []() -> std::unique_ptr<IConnectRVELKIP_Dialog>
        { return std::make_unique<CConnectRVELKIP_Dialog>(velk::ui::AfxGetMainWnd()); }});
    VELK_CHECK(operation::BindRegistrant(CSetKolm_PasswordWizardDialog::kClassName,
                                         &CSetKolm_PasswordWizardDialog::InitOperations));
}

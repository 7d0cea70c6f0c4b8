// The two dialogs that ask for a connection's parameters, as the connect operations use them: the TEI
// dialog of a remote terminal (form 6015) and the IP connection dialog of a terminal remote over TCP/IP
// (form 6016). The dialogs themselves belong to the connection dialogs; until they are installed here
// the connect operations cannot ask, and a connect that needs them ends as cancelled with the error
// raised.
#pragma once

#include "general/general.h"
#include "rvelk_ip/rvelk_ip.h"

#include <functional>
#include <memory>

// Form 6015: the TEI (0 to 63) and the PCM timeslot (1 to 31).
class IConnectKolm_Dialog
{
public:
    virtual ~IConnectKolm_Dialog() = default;
    // Modal; IDOK when the user confirmed.
    virtual INT_PTR DoModal() = 0;
    virtual unsigned int GetValue() const = 0;
    virtual unsigned int GetTimeslot() const = 0;
    // The automation check without a window: TEI at most 63, timeslot 1 to 31.
    virtual bool OnMacroOK() = 0;
};

// Form 6016: an RVELKIP_Connection record.
class IConnectRVELKIP_Dialog
{
public:
    virtual ~IConnectRVELKIP_Dialog() = default;
    virtual INT_PTR DoModal() = 0;
    // Checks automation values; false (its message shown or logged) when one is wrong.
    virtual bool CheckMacroData(RVELKIP_Connection& record) = 0;
    virtual void PutMacroData(RVELKIP_Connection& record) = 0;
    // Confirms the values put without a window.
    virtual void CheckMacroOk() = 0;
    // The confirmed record; the adjunct processor's four fields empty when that route is off.
    virtual void GetRVELKIP_Data(RVELKIP_Connection& record) = 0;
};

struct ConnectionDialogs
{
    // The TEI dialog with its start values (62 and 0 from the menu, the block's from automation).
    std::function<std::unique_ptr<IConnectKolm_Dialog>(unsigned int tei, unsigned int timeslot)>
        makeTeiDialog;
    std::function<std::unique_ptr<IConnectRVELKIP_Dialog>()> makeIpDialog;
};

// Installs the dialogs (the program at start-up, tests their doubles); answers the ones replaced.
ConnectionDialogs SetConnectionDialogs(ConnectionDialogs dialogs);
const ConnectionDialogs& GetConnectionDialogs();

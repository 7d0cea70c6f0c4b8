// The automation form of the local/remote (maintenance-state) change: the same switch as the
// maintenance-mode dialog, without the dialog, for the main unit, a transceiver unit, the station and
// a micro-station cabinet.
// A change the user cancels while it waits disconnects both links, since station and terminal may then
// disagree.
#pragma once

#include "velk/operation/operation_instance.h"

#include "general/general.h"

#include <functional>

class CBaseObject;

class CChangeLocalRemoteOperation : public COperationInstance<CChangeLocalRemoteOperation>
{
public:
    static void OperateDXU(CBaseObject* object);
    static void OperateDUG(CBaseObject* object);
    static void OperateTRU(CBaseObject* object);
    static void OperateKolm(CBaseObject* object);
    static void OperateMicro(CBaseObject* object);
    // The progress dialog's cancel flag (the percentage and the text are not shown); 0 (raised) without
    // the dialog.
    static int ProgressRpt(int percent, const CString& text);

    // The question, the progress window's title and its message, by kind and station family.
    enum class Kind
    {
        kUnit,
        kStation,
        kMicro, // a micro station: its own words on either family
    };
    struct Texts
    {
        CString question;
        CString title;
        CString message;
    };
    static Texts TextsFor(Kind kind, int family, const CString& unitName);

private:
    // The common flow: the question, the request under the progress dialog, and what its result means.
    static void Change(const Texts& texts, const std::function<ServiceResult()>& request);
};

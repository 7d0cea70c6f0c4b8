// The automation form of the local/remote (maintenance-state) change: the same switch as the
// maintenance-mode dialog, without the dialog, for the main unit, a transceiver unit, the station and
// a micro-station cabinet.
// A change the user cancels while it waits disconnects both links, since station and terminal may then
// disagree.
#pragma once

#include "general/general.h"

class CBaseObject;

class CChangeLocalRemoteOperation
{
public:
    static void OperateDXU(CBaseObject* object);
    static void OperateDUG(CBaseObject* object);
    static void OperateTRU(CBaseObject* object);
    static void OperateKolm(CBaseObject* object);
    static void OperateMicro(CBaseObject* object);
    // The progress dialog's cancel flag (the percentage and the text are not shown).
    static int ProgressRpt(int percent, const CString& text);
    static int ProgressReport(int percent, const CString& text);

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
};

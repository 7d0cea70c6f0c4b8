// The hardware-information entry that the passive units' "&Define" popup opens with. Its dialog is
// not in this terminal: the entry stands where the technician expects it, and picking it says the
// function is not available.
#pragma once

class CBaseObject;

// The hardware-information entry in the passive units' "&Define" popup, which also gives the cables
// and other passive units the popup's header.
class CDefineHW_Dialog
{
public:
    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);
};

// What picking an entry of a dialog this terminal does not have does: the technician is told, the
// trace names the dialog.
void DialogNotAvailable(const char* dialog);

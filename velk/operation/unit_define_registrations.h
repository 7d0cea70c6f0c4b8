// The menu entries that the define and battery dialogs put on the unit, cable, antenna
// and TMA objects. The dialogs themselves are not in this terminal yet: their entries stand where the
// technician expects them, and picking one says the function is not available. Each dialog's issue
// brings its window and replaces its Operate here.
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

// "Define &Loss..." on the loss cables, the feeder and the RX links; none on cabinet type 41.
class CDefineLossDialog
{
public:
    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);
};

// "Define &ALNA/TMA..." on both ALNA classes.
class CDefineTMA_Dialog
{
public:
    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);
};

// "Define &VSWR Limits..." on the TX antennas and the antenna systems, unless the cabinet type holds
// no VSWR data.
class CDefineVSWR_LimitsDialog
{
public:
    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);
};

// What picking an entry of a dialog this terminal does not have does: the technician is told, the
// trace names the dialog.
void DialogNotAvailable(const char* dialog);

// Create IDB, standard and expert method: the Create-IDB dialog started for the IDB object, which
// chooses a configuration and builds the IDB; afterwards the menus and views are rebuilt for it. The
// standard method also has the automation entry, which fills the dialog from a parameter block.
#pragma once

#include "general/general.h"

#include <functional>
#include <memory>

class CBaseObject;
class CIDB_Obj;

// The Create IDB automation block: the whole station configuration and the standard configuration's
// text. The digit of a per-sector row is the sector, its element the antenna system.
struct VelkCreateIDBRun
{
    int TransmissionInterface = 0;
    int Qorv_Equipment = 0;
    int MasterCabinetType = 0;
    int NoOfCabinets = 0;
    int CabinetType[6] = {};
    int PowerSystem[6] = {};
    int ClimateSystem[6] = {};
    int InterCabinetCableLength[6] = {};
    int NoOfAntennaSectors = 0;
    int NoOfAntennaSystems[3] = {};
    int Frequency[3][4] = {};
    int CDUType[3][4] = {};
    int Duplexer[3][4] = {};
    int TMA[3][4] = {};
    int CombinerType[3][4] = {};
    int RXAntennaSharing[3][4] = {};
    int RXDiversity[3][4] = {};
    int ActiveAntennaType[3][4] = {};
    int SplitterType[3][4] = {};
    char SccStr[64] = {};
};

// The Create-IDB dialog as the operations use it.
class ICreateIDB_Dialog
{
public:
    virtual ~ICreateIDB_Dialog() = default;
    virtual INT_PTR DoModal() = 0;
    // 1: filled from an automation block; 0: the technician's dialog.
    virtual void SetMacro(int macro) = 0;
    // True when the block is correct (the dialog then holds it); else it has told what was wrong.
    virtual bool CheckMacroData(VelkCreateIDBRun& block) = 0;
    // Builds the IDB from the checked block without a window: true when it was built and opened.
    virtual bool CreateMacro_IDB() = 0;
    // What the last refused check or failed build told (empty when nothing failed).
    virtual CString MacroMessage() const = 0;
};

// Makes the one dialog for the IDB object and the method (0 standard, 1 expert); null when one exists
// already. Installed by the Create-IDB dialogs at the program's start (tests install their double).
using CreateIDB_DialogFactory =
    std::function<std::unique_ptr<ICreateIDB_Dialog>(CIDB_Obj* idb, int unused, int method)>;
CreateIDB_DialogFactory SetCreateIDB_DialogFactory(CreateIDB_DialogFactory factory);

class CCreateIDB_StandardOperation
{
public:
    // asPopup 1: an item of the "Create IDB" popup (its header added when missing); 0: a plain entry.
    static void InitOperations(int asPopup);
    static void Operate(CBaseObject* object);
    // Automation: the dialog filled from the block; with message boxes off the IDB is built at once.
    // The automation entry: false, with the message in `failure`, when it ends without an IDB built and
    // without a dialog for the technician (a refused block without a visual mode, a failed build).
    static bool Operate(CBaseObject* object, VelkCreateIDBRun* block, DWORD unused,
                        CString* failure = nullptr);
};

class CCreateIDB_ExpertOperation
{
public:
    static void InitOperations(int asPopup);
    static void Operate(CBaseObject* object);
};

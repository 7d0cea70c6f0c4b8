// The class-wide operation tables of the station objects: what an object offers in menus, context
// menus, on a double click and to the automation interface. Each class with a table of its own
// derives through TOperTable, which keeps the table, answers the eight lookups from the parent
// table's entries first and then its own, and registers the table with the one list that the object
// manager empties at exit.
#pragma once

#include "general/general.h"

class CBaseObject;

// An operation: it receives the object it was chosen on.
using OperFunc = void (*)(CBaseObject* object);

// The item types of an entry.
enum OperItemType : int
{
    oitPlain = 0, // a plain menu entry
    oitPopupHeader = 1,
    oitPopupEntry = 2,
    oitHidden = 4, // in no menu: reachable by its command id only
};

// One entry, in the order the menu builders read it.
struct OperStruct
{
    UINT nameID;       // menu text (with its "&" accelerator); a popup header's popup text
    UINT footerID;     // command id, and the id of the status-bar prompt
    OperFunc fn;       // null for a popup header
    UINT enabledMask;  // terminal-state bits in which the entry is enabled; 255 every state
    UINT expectedMask; // terminal-state bits in which the object must also be expected
    int itemType;
    int popupType; // the popup a header or popup entry belongs to
};

// The entries of one class, in registration order (the order of the menu entries). The storage is
// made on the first registration and deleted whole by DeleteAllOper; the table itself stays, known to
// the registry, so that every class's table is emptied by one sweep.
class COperationTable
{
public:
    // `parent` is the table the class's lookups defer to (null for the root's).
    COperationTable(const char* className, COperationTable* parent);
    virtual ~COperationTable() { FreeEntries(); }
    COperationTable(const COperationTable&) = delete;
    COperationTable& operator=(const COperationTable&) = delete;

    const char* ClassName() const { return m_className; }
    COperationTable* Parent() const { return m_pParent; }

    void Add(const OperStruct& entry);
    // Removes the entries whose three keys all match; later entries move up.
    void Delete(UINT nameID, UINT footerID, OperFunc fn);
    // This table only.
    bool HoldsName(UINT nameID) const;
    // This table, then its parents, down to the root's.
    bool FindPopupHeader(UINT nameID) const;
    // A table whose class keeps entries of another shape frees them here too.
    virtual void DeleteAllOper() { FreeEntries(); }
    bool Exists() const { return m_pTable != nullptr; }

    // The class's own entries.
    int OwnCount() const;
    const OperStruct& Own(int i) const;
    // The parents' entries and then the own ones, as an object of the class offers them.
    int Count() const;

    // Every table made so far, in the order they were first used.
    static const CArray<COperationTable*>& Registered();
    // Empties every registered table.
    static void DeleteAllRegistered();

private:
    void FreeEntries();

    const char* m_className;
    COperationTable* m_pParent;
    CArray<OperStruct*>* m_pTable = nullptr;
};

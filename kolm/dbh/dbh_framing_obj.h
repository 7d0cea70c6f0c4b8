// The framing elements of the DB blocks: the unit item id that opens a unit's block, the 2-byte length
// field at the head of every block, and the unknown data that a block may hold at its end. None has an
// element header, so none sets the Element ID pointer: the children comparison passes them over.
#pragma once

#include "kolm/dbh/dbh_record_element.h"

// A raw 2-byte field written as one line labelled with the object's name text; always bound by its
// 2 bytes, whatever binding mode the block asks for.
class CDBH_ItemID_Obj : public CDBH_IDB_Element
{
public:
    explicit CDBH_ItemID_Obj(CDBH_IDB_Obj* idb);

    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize) override;
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;
    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override;

    CString GetName() const { return m_name; }

protected:
    const char* m_name = ""; // a literal: a block's framing elements take no allocation for their names
};

class CDBH_MainItemID_Obj : public CDBH_ItemID_Obj
{
public:
    explicit CDBH_MainItemID_Obj(CDBH_IDB_Obj* idb);
};

class CDBH_SubItemID_Obj : public CDBH_ItemID_Obj
{
public:
    explicit CDBH_SubItemID_Obj(CDBH_IDB_Obj* idb);
};

class CDBH_PassiveItemID_Obj : public CDBH_ItemID_Obj
{
public:
    explicit CDBH_PassiveItemID_Obj(CDBH_IDB_Obj* idb);
};

// The body length of a block: its bytes from the first byte of this field to the block's end.
class CDBH_Length_Obj : public CDBH_IDB_Element
{
public:
    explicit CDBH_Length_Obj(CDBH_IDB_Obj* idb);

    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize) override;
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;
    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override;

    CString GetName() const { return m_name; }
    DWORD GetBodyLength() const { return m_bound.GetValue(0, 2); }

protected:
    const char* m_name = ""; // a literal, as above
};

class CDBH_MFDB_Length_Obj : public CDBH_Length_Obj
{
public:
    explicit CDBH_MFDB_Length_Obj(CDBH_IDB_Obj* idb);
};

class CDBH_FDB_Length_Obj : public CDBH_Length_Obj
{
public:
    explicit CDBH_FDB_Length_Obj(CDBH_IDB_Obj* idb);
};

// The first element of unknown kind at the end of a block: its header, its data not interpreted. It
// never reaches the text IDB.
class CDBH_UnknownData_Obj : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;

    const DBH_ElementDef& Def() const override;
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;
};

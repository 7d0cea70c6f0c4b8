// CDBH_IDB_Element: the base of every IDB element, of the DB blocks and of the framing elements. It ties
// an element object to its bytes in the IDB image (Assign), to its lines in the text IDB (OpenSave,
// reached through Open and Save) and to the same element of another IDB (CompareElement).
//
// How an element class is written
// -------------------------------
// * An ordinary element derives from CDBH_Record_Element (dbh_record_element.h) and declares its record
//   as data: a DBH_ElementDef with its rows for the one field engine (element_fields.h), one row a
//   field in the order of its text lines, each row a named constant that the accessors use too:
//
//       constexpr DBH_FieldRow GPS_Present = DBH_Value(3, 1, "GPS present");
//       constexpr DBH_FieldRow GPS_RX_Delay = DBH_Value(4, 2, "GPS RX delay");
//       constexpr DBH_FieldRow kGpsRows[] = {GPS_Present, GPS_RX_Delay};
//       constexpr DBH_ElementDef kGps{"Kolm GPS Data", 6, DBH_ALWAYS, kGpsRows};
//       DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_GPS_Data_Obj);   // in the header
//       DBH_DEFINE_ELEMENT(CDBH_Kolm_GPS_Data_Obj, kGps)     // in the source
//
//   Offsets count from the Element ID byte; the record size is the fixed record size (header
//   included). Rows may carry the revision from which the field exists (DBH_From). A workBufferLimit
//   > 0 makes the record one of variable length, read through the zeroed work buffer and reserved at
//   exactly the bytes its rows filled (below 3:0 at no less than its record size, the step of the
//   blocks' fixed-size walk there). The base files the rows in both directions; Assign, the element
//   header and the length check are the base's too.
// * Irregular classes override OpenSaveFields only for what rows cannot say (labels chosen from the
//   record, parts filed on a condition, entries walked by their own lengths), filing their rows
//   through FileRows; a class whose entries are walked by their own lengths also answers UsedLength.
//   Those that compare their record override CompareElement with CompareFields and the field
//   comparisons of this class, each given DBH_Views of the two records.
// * Every read and write of a field goes through the element's bound extent (m_bound, dbh_extent.h):
//   an element knows where its bytes start and how many it was bound with. Bytes past the extent read
//   as zeros, and writes past it are refused, so an element bound by a short Element Length, or one
//   whose counts exceed its room, is never read or written beyond its bytes.
// * A block (CDB, MFDB, SFDB, PFDB) is an element whose children are the elements of its block. It
//   holds one typed pointer per child in its m_data, binds them in its Assign with AssignChild (a local
//   copy of the caller's cursor, one row after the other under its revision gate and binding mode),
//   ends with VerifyBodyLength, and files them in OpenSave with FileDB_Start, CreateChild per row and
//   FileVerifyBodyLength (read mode only: in write mode the image need not live in a storage slot, so
//   StorageGetNextFreePos is asked only when reading). m_children owns; the pointers of m_data are aliases.
//   Children are made with NewChild, in the block's own child storage.
//   Unit blocks derive from CDBH_UnitDB_Block (dbh_unitdb_block.h), through which the owner resolves item
//   ids.
// * Failures: a fault in outside data (a file, an image) is reported on the recoverable road
//   (DBH_FILE_ERROR, VELK_DATA_ERROR) and answered with false; callers pass the false on through
//   DBH_FAILURE_RETURN. The frame of the operation that reported the fault clears the error status as
//   it closes, so callers go by the false, not by the status; the owner of the operation (the
//   in-memory IDB) turns the false into its result. Plain errors (VELK_REQUIRE) stay for programming
//   faults.
#pragma once

#include "kolm/dbh/dbh_extent.h"
#include "kolm/dbh/fileh.h"
#include "general/kolm_types.h"
#include "kolm/dbh/dbh_trace.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

#include <cstddef>
#include <memory>
#include <new>

class CDBH_IDB_Obj;
class CDBH_UnknownData_Obj;
class DBH_ChildStorage;

// The difference list of a comparison: the lines it appends, in order.
using DBH_DiffList = CStringArray;

class CDBH_IDB_Element
{
public:
    explicit CDBH_IDB_Element(CDBH_IDB_Obj* idb);
    virtual ~CDBH_IDB_Element();

    CDBH_IDB_Element(const CDBH_IDB_Element&) = delete;
    CDBH_IDB_Element& operator=(const CDBH_IDB_Element&) = delete;

    // Read mode (text into image) and write mode (image into text) of OpenSave.
    virtual bool Open(FilehObj* file, BYTE** base, OMS_kolm_struct_rev_type structRev);
    virtual bool Save(FilehObj* file, BYTE** base, OMS_kolm_struct_rev_type structRev);
    // Binds the element to the record at the cursor and moves the cursor past it.
    virtual bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize) = 0;
    // The class's own comparison with the same element of another IDB; true when nothing differs.
    virtual bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) = 0;
    virtual int GetElementID() const;
    virtual CDBH_IDB_Obj* GetIDB_Obj() const;
    virtual bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) = 0;

    // The children comparison: each child is compared with the first child of other that has the same
    // non-zero Element ID. Told apart from the class's own comparison by taking the other by reference.
    bool CompareElement(const CDBH_IDB_Element& other, DBH_DiffList& diffs, FuncType funcType);

    // The field comparisons. Each side is a view of its own record from the field on (bytes beyond a
    // record read as zero); lines print this side first.
    static bool CompareDepRU_Data(const CString& label, DBH_View thisSide, DBH_View otherSide, DWORD count,
                                  DBH_DiffList& diffs);
    static bool CompareDWORDData(const CString& label, DBH_View thisSide, DBH_View otherSide, WORD width,
                                 DBH_DiffList& diffs);
    static bool CompareCHARData(const CString& label, DBH_View thisSide, DBH_View otherSide, WORD width,
                                DBH_DiffList& diffs);
    static bool CompareASCIIData(const CString& label, DBH_View thisSide, DBH_View otherSide, WORD width,
                                 DBH_DiffList& diffs);
    static bool CompareSubunitData(const CString& label, DBH_View thisSide, DBH_View otherSide,
                                   WORD entrySize, int count, CDBH_IDB_Obj* thisIdb, CDBH_IDB_Obj* otherIdb,
                                   DBH_DiffList& diffs);
    static bool ComparePassiveDataEntries(FuncType funcType, const CString& label, DBH_View thisSide,
                                          DBH_View otherSide, int count, DBH_DiffList& diffs);
    static bool CompareDependencyWayData(const CString& label, DBH_View thisSide, DBH_View otherSide,
                                         int size, int wayCount, CDBH_IDB_Obj* thisIdb,
                                         CDBH_IDB_Obj* otherIdb, DBH_DiffList& diffs);
    static bool CompareDependentRU_Data(const CString& label, DBH_View thisSide, DBH_View otherSide, int size,
                                        int count, CDBH_IDB_Obj* thisIdb, CDBH_IDB_Obj* otherIdb,
                                        DBH_DiffList& diffs);

    // The Element ID byte of the bound record; empty for unbound and framing elements.
    BYTE* GetElementData() const { return m_elementData; }
    // The bytes the element is bound to (for the framing elements their 2-byte field).
    const DBH_Extent& Bound() const { return m_bound; }
    DBH_Extent& Bound() { return m_bound; }
    int GetChildCount() const { return static_cast<int>(m_children.GetSize()); }
    CDBH_IDB_Element* GetChild(int i) const { return m_children.GetAt(i); }

protected:
    // Room for one child in the storage of this element.
    void* AllocateChild(size_t size, size_t alignment);

    // Points m_bound at the record at the cursor and moves the cursor past it: by recordSize when
    // fixedSize is set, else by the Element Length in the image plus 3. A record that would pass the
    // end of the image is refused ("Too little data in IDB").
    bool AssignData(CDBH_Cursor* cursor, DWORD recordSize, bool fixedSize);
    // Whether the record at the cursor lies whole inside the image, and its size (recordSize when
    // fixedSize is set, else its Element Length plus 3): what AssignData needs to bind without a fault.
    static bool RecordFits(const CDBH_Cursor& cursor, DWORD recordSize, bool fixedSize, DWORD* size)
    {
        if (cursor.pos == nullptr)
            return false;
        const DWORD room = cursor.pos <= cursor.end ? static_cast<DWORD>(cursor.end - cursor.pos) : 0;
        *size = recordSize;
        if (!fixedSize)
        {
            if (room < 3)
                return false;
            *size = dbh_core::BytesToDWORD(cursor.pos + 1, 2) + 3; // the Element Length
        }
        // Binding never passes the end of the image, whatever lengths the image holds.
        return *size <= room;
    }
    // Binds the element to the size bytes at the cursor and moves the cursor past them.
    void BindAt(CDBH_Cursor* cursor, DWORD size)
    {
        m_bound = DBH_Extent{cursor->pos, size};
        cursor->pos += size;
    }

    // Creates the child behind member when it is empty (appending it to m_children) and binds it.
    template <class T>
    bool AssignChild(T** member, CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize)
    {
        // No frame of its own: the child's Assign holds one.
        if (*member == nullptr)
            *member = NewChild<T>();
        return (*member)->Assign(cursor, structRev, fixedSize) && !VELK_FAILED();
    }

    // Read mode: a new child is created, opened and appended (also when Open fails). Write mode: an
    // existing child is saved; a child never bound is left out of the text without an error.
    template <class T>
    bool CreateChild(T** member, FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev)
    {
        // No frame of its own: the child's OpenSave holds one.
        bool ok = false;
        if (mode == 1)
        {
            *member = NewChild<T>();
            ok = (*member)->Open(file, base, structRev);
        }
        else
        {
            if (*member == nullptr)
                return false;
            ok = (*member)->Save(file, base, structRev);
        }
        return ok && !VELK_FAILED();
    }

    // Makes a child of class T and appends it to m_children. Its memory comes from the storage of this
    // element: the children of a block are many and small and go together, so they share a few large
    // allocations instead of taking one each.
    template <class T> T* NewChild()
    {
        T* child = new (AllocateChild(sizeof(T), alignof(T))) T(m_idb);
        if (m_children.IsEmpty())
            m_children.vector().reserve(32); // the rows of a unit's block, in one allocation
        m_children.Add(child);
        return child;
    }

    // After a block's last child: compares the bytes bound since the length field with the body
    // length. Less bound binds the first unknown element at the cursor into *unknownData.
    bool VerifyBodyLength(CDBH_IDB_Element* lengthElement, const CDBH_Cursor& cursor,
                          OMS_kolm_struct_rev_type structRev, CDBH_UnknownData_Obj** unknownData);

    // In read mode, reserves size bytes at the end of the image slot and sets an empty base to the new
    // slot; nullptr when the reservation is refused.
    static BYTE* Reserve(BYTE** base, DWORD size);

    CArray<CDBH_IDB_Element*, CDBH_IDB_Element* const&> m_children;
    CDBH_IDB_Obj* m_idb;
    // Where NewChild makes the children: the storage itself, made at the first child.
    std::unique_ptr<DBH_ChildStorage> m_childStorage;
    BYTE* m_elementData = nullptr;
    DBH_Extent m_bound;
};

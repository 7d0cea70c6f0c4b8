// What the DB blocks share: a row of a block bound or filed under its struct-revision gate, and the
// block's comparison, which is the children comparison.
#pragma once

#include "kolm/dbh/dbh_idb_element.h"
#include "kolm/dbh/file_bas.h"
#include "kolm/dbh/file_com.h"
#include "kolm/dbh/storage.h"

template <class Base> class CDBH_Block : public Base
{
public:
    using Base::Base;

    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override
    {
        VELK_TRACE_FUNCTION("CDBH_Block::CompareElement()");
        if (!VELK_REQUIRE(other != NULL))
            DBH_FAILURE_RETURN(false);
        const bool equal =
            CDBH_IDB_Element::CompareElement(*static_cast<const CDBH_IDB_Element*>(other), diffs, funcType);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        VELK_RETURN(equal);
    }

protected:
    // After the last child is bound: the body-length check, and the trace line wrongText when it
    // fails or when an IDB of 3:0 or earlier left unknown data at the end of the block.
    bool VerifyBlockEnd(CDBH_IDB_Element* lengthElement, const CDBH_Cursor& cursor,
                        OMS_kolm_struct_rev_type structRev, CDBH_UnknownData_Obj** unknownData,
                        const char* wrongText)
    {
        VELK_TRACE_FUNCTION("CDBH_Block::VerifyBlockEnd()");
        const bool verified = this->VerifyBodyLength(lengthElement, cursor, structRev, unknownData);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        if (!verified || (structRev <= oms_kolm_struct_rev_3_0 && *unknownData != nullptr))
            VELK_TRACE_MSG(wrongText);
        VELK_RETURN(verified);
    }
    // After the last child is filed: reading stores the body length. In write mode the image need not
    // live in a storage slot: its end is asked only when reading.
    bool FileBlockEnd(FilehObj* file, BYTE** base, BYTE* lengthField, int mode,
                      OMS_kolm_struct_rev_type structRev)
    {
        VELK_TRACE_FUNCTION("CDBH_Block::FileBlockEnd()");
        if (mode != DBH_WRITE_MODE &&
            (!FileVerifyBodyLength(file, StorageGetNextFreePos(*base), lengthField, structRev, mode) ||
             VELK_FAILED()))
            DBH_FAILURE_RETURN(false);
        VELK_RETURN(true);
    }

    // Rows that always exist (gate 0) bind by their fixed record size below 3:0, the others by their
    // Element Length from their gate on; below it they are not created.
    template <class T>
    bool BindRow(T** member, CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev,
                 OMS_kolm_struct_rev_type gate)
    {
        if (gate == oms_kolm_struct_rev_base)
            return this->AssignChild(member, cursor, structRev, structRev < oms_kolm_struct_rev_3_0);
        if (structRev < gate)
            return true;
        return this->AssignChild(member, cursor, structRev, false);
    }
    // Read mode creates the row from its gate on; write mode saves it when it was bound and leaves an
    // element the block never bound out of the text.
    template <class T>
    bool FileRow(T** member, FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev,
                 OMS_kolm_struct_rev_type gate)
    {
        if (structRev < gate)
            return true;
        if (mode == DBH_WRITE_MODE && *member == nullptr)
            return true;
        return this->CreateChild(member, file, base, mode, structRev);
    }
};

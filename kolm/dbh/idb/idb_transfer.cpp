// The image on the station link: handed out in segments for an install (plain, or compressed once at
// preparation), taken in segment by segment when the station sends its IDB. The station's sizes are
// outside data: nothing it announces or sends is written past the image or the announcement, and a
// read it spoils ends with 9 instead of ending the program.
#include "general/zlib_manager.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_internal.h"
#include "kolm/dbh/storage.h"

#include <algorithm>
#include <cstring>

// Starts an install: DBH_PrepareRead fixes the source and its size, GetPacket then hands out
// segments until transferCount reaches transferSize, and DBH_ReadIDBX_Done or an abort returns to
// idle. It needs an idle IDB with a non-empty image. transferSize starts as the plain size and is
// replaced by the compressed length once compression succeeds.
void CDBH_IDB_Obj::DBH_PrepareRead(bool compress)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_PrepareRead()");
    if (!VELK_REQUIRE_TEXT(m_state.idb_State == idle, "(m_state.idb_State == idle)") ||
        !VELK_REQUIRE_TEXT(m_state.idb_size > 0, "(m_state.idb_size > 0)"))
        DBH_FAILURE_RETURN();
    m_state.idb_State = read_Kolm;
    m_state.transferCount = 0;
    m_state.transferSize = m_state.idb_size;
    m_readCompressed = compress;
    if (!compress)
        VELK_RETURN();
    const CZlib_Manager zlib;
    BYTE* compressed = nullptr;
    unsigned long length = 0;
    const bool compressStatus = zlib.Compress(m_image, m_state.idb_size, compressed, length);
    // The state stays read_Kolm: the caller's abort returns the IDB to idle.
    if (!DBH_CHECK_TEXT(compressStatus == true, "compressStatus == true"))
        DBH_FAILURE_RETURN();
    // The earlier compressed image is released only after the new one exists. The object owns the
    // new array from here on.
    delete[] m_compressed_idb;
    m_compressed_idb = compressed;
    m_compressedLength = DWORD(length);
    m_state.transferSize = DWORD(length);
    VELK_RETURN();
}

// length goes in as the most the caller wants and comes back as what it gets; data then points
// into the object's own buffer, so nothing is copied and the pointer lasts only as long as that
// buffer. Once everything has been handed out, a further request succeeds with length 0.
void CDBH_IDB_Obj::GetPacket(WORD* length, BYTE** data, bool compress)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetPacket()");
    if (!VELK_REQUIRE(length != NULL) || !VELK_REQUIRE(data != NULL) ||
        !VELK_REQUIRE_TEXT(m_state.idb_State == read_Kolm, "(m_state.idb_State == read_Kolm)") ||
        (compress && !VELK_REQUIRE(m_compressed_idb != NULL)))
        DBH_FAILURE_RETURN();
    // The source is the one the install was prepared with, whatever this request says: a compressed
    // image left from an earlier install is stale, and the transfer size belongs to the prepared one.
    BYTE* source = m_readCompressed ? m_compressed_idb : m_image;
    const DWORD remaining = m_state.transferSize - m_state.transferCount;
    // With 1000 bytes to transfer and 900 handed out, a request for 240 is cut to 100. The cast
    // loses nothing, since remaining is below a WORD value here.
    if (*length > remaining)
        *length = WORD(remaining);
    *data = source + m_state.transferCount;
    m_state.transferCount += *length;
    VELK_RETURN();
}

// Ends the install without checking that every byte was fetched. Both the image and its compressed
// form are kept.
void CDBH_IDB_Obj::DBH_ReadIDBX_Done()
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_ReadIDBX_Done()");
    if (!VELK_REQUIRE_TEXT(m_state.idb_State == read_Kolm, "m_state.idb_State == read_Kolm"))
        VELK_ERROR_RETURN();
    m_state.idb_State = idle;
    VELK_RETURN();
}

// Opens a transfer from the station and discards the image held so far. A size of 0 is accepted
// here and refused by DBH_WriteIDBX_Done.
void CDBH_IDB_Obj::DBH_PrepareWriteIDBX(DWORD size)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_PrepareWriteIDBX()");
    if (!StateGate(dbh_gate_created_or_idle))
        DBH_FAILURE_RETURN();
    ClearIDB();
    m_state.transferSize = size;
    m_state.idb_size = 0;
    // The state is entered before the size is judged, so that after a refused announcement the
    // segments are still taken and dropped, and DBH_WriteIDBX_Done can return the reason.
    m_state.idb_State = write_Kolm;
    if (size > DBH_MAX_IDB_SIZE)
    {
        DBH_TraceTooLargeIDB(false, size);
        m_writeFailure = oms_kolm_result_size_mismatch;
        VELK_RETURN();
    }
    m_image = DBH_NewImageSlot();
    if (m_image == nullptr)
        m_writeFailure = oms_kolm_result_not_ok;
    VELK_RETURN();
}

void CDBH_IDB_Obj::SetPacket(WORD length, const BYTE* data, bool compress)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetPacket()");
    // A call with no data or outside a write throws away the whole IDB, unlike a bad segment,
    // which only records a failure.
    if (!VELK_REQUIRE(length > 0) || !VELK_REQUIRE(data != NULL) ||
        !VELK_REQUIRE_TEXT(m_state.idb_State == write_Kolm, "(m_state.idb_State == write_Kolm)"))
    {
        VELK_ERROR_SECTION();
        ClearIDB();
        VELK_RETURN();
    }
    // The first failure stays recorded; later segments are dropped without overwriting it.
    if (m_writeFailure != oms_kolm_result_ok)
        VELK_RETURN();
    // transferCount never passes transferSize, so the subtraction cannot wrap. With 500 announced
    // and 480 received, a segment of 21 bytes is refused and one of 20 completes the transfer.
    if (length > m_state.transferSize - m_state.transferCount)
    {
        VELK_TRACE_MSG("Too much/little data in IDB-file");
        m_writeFailure = oms_kolm_result_size_mismatch;
        VELK_RETURN();
    }
    if (!compress)
    {
        BYTE* at = StorageNew(m_image, length);
        if (at == nullptr || VELK_FAILED())
        {
            m_writeFailure = oms_kolm_result_not_ok;
            DBH_FAILURE_RETURN();
        }
        memcpy(at, data, length);
        m_state.transferCount += length;
        // Plain segments are the image itself, so its size grows along with the count. For
        // compressed ones it stays 0 until the last segment has been unpacked.
        m_state.idb_size += length;
        VELK_RETURN();
    }
    // The announcement is at most one image, so the gathered segments fit the buffer.
    if (m_compressed_idb == nullptr)
        m_compressed_idb = new BYTE[DBH_MAX_IDB_SIZE];
    memcpy(m_compressed_idb + m_state.transferCount, data, length);
    m_state.transferCount += length;
    // Unpacking waits for the last segment, because the gathered bytes are unpacked in one call.
    if (m_state.transferCount != m_state.transferSize)
        VELK_RETURN();
    const CZlib_Manager zlib;
    BYTE* image = nullptr;
    unsigned long imageLength = 0;
    if (!zlib.Uncompress(m_compressed_idb, m_state.transferSize, image, imageLength) || image == nullptr ||
        imageLength == 0)
    {
        delete[] image;
        VELK_TRACE_MSG("Too little data in IDB");
        m_writeFailure = oms_kolm_result_size_mismatch;
        VELK_RETURN();
    }
    // The announcement limited only the compressed bytes. The unpacked length is known only now
    // and must be checked before it is narrowed to a DWORD and copied.
    if (imageLength > DBH_MAX_IDB_SIZE)
    {
        delete[] image;
        // Where unsigned long has 64 bits, the length is capped so that the trace does not show a
        // wrapped, small number.
        DBH_TraceTooLargeIDB(false, DWORD(std::min<unsigned long>(imageLength, 0xFFFFFFFFul)));
        m_writeFailure = oms_kolm_result_size_mismatch;
        VELK_RETURN();
    }
    BYTE* at = StorageNew(m_image, DWORD(imageLength));
    if (at == nullptr || VELK_FAILED())
    {
        delete[] image;
        m_writeFailure = oms_kolm_result_not_ok;
        DBH_FAILURE_RETURN();
    }
    memcpy(at, image, imageLength);
    delete[] image;
    m_state.idb_size = DWORD(imageLength);
    VELK_RETURN();
}

// Closes the transfer and gives the verdict on it: a failure recorded during the segments comes
// first, then missing bytes, then whether the image can be assembled. Every result but ok leaves
// the IDB cleared.
OMS_kolm_result_type CDBH_IDB_Obj::DBH_WriteIDBX_Done()
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_WriteIDBX_Done()");
    if (!VELK_REQUIRE_TEXT(m_state.idb_State == write_Kolm, "m_state.idb_State == write_Kolm"))
    {
        VELK_ERROR_SECTION();
        ClearIDB();
        VELK_RETURN(oms_kolm_result_not_ok);
    }
    m_state.idb_State = idle;
    m_state.changed = 1;
    if (m_writeFailure != oms_kolm_result_ok)
    {
        // Copied before ClearIDB, so the result does not depend on what clearing leaves in the
        // member.
        const OMS_kolm_result_type result = m_writeFailure;
        ClearIDB();
        VELK_RETURN(result);
    }
    // Catches a transfer that ended early, such as 990 bytes received of 1000 announced, and an
    // announcement of 0.
    if (m_state.transferSize == 0 || m_state.transferSize != m_state.transferCount || m_image == nullptr)
    {
        ClearIDB();
        VELK_RETURN(oms_kolm_result_size_mismatch);
    }
    const bool assembled = Assign(m_image);
    // A raised failure is asked for before the return value: it gives not_ok, while an image that
    // merely cannot be assembled gives size_mismatch.
    if (VELK_FAILED())
    {
        VELK_ERROR_SECTION();
        ClearIDB();
        VELK_RETURN(oms_kolm_result_not_ok);
    }
    if (!assembled)
    {
        ClearIDB();
        VELK_RETURN(oms_kolm_result_size_mismatch);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// An aborted read only changes the state, since the image was not touched. An aborted write clears
// the IDB, because its image may be half received. Both tests are ranges, so they depend on the
// numeric order of the state values.
void CDBH_IDB_Obj::DBH_ProcedureAbort()
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_ProcedureAbort()");
    const int state = m_state.idb_State;
    if (state >= read_Kolm && state <= read_finished)
        m_state.idb_State = idle;
    else if (state >= write_Kolm && state <= 8)
        ClearIDB();
    else
        VELK_TRACE_MSG("DBH_ProcedureAbort in unexpected IDB_State");
    VELK_RETURN();
}

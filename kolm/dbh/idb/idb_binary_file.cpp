// Binary IDB files (".dbb"): "R1B" and four blanks, the image, and the byte sum of the image stored
// least significant byte first. Open tells the two formats apart; Save checks the disk first.
//
// A file is outside data: its size is checked before storage is taken, and a bad file is the
// "Internal Error" box with result 12, never the end of the program. Opening never loses the IDB held
// before (a file is read into a fresh object that takes its place only when it assembled), and saving
// never destroys the file that was there (the new one is written beside it and renamed over it).
#include "general/error_handler.h"
#include "general/user_info.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/file_bas.h"
#include "kolm/dbh/file_com.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_internal.h"
#include "kolm/dbh/storage.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace
{

constexpr char kBinaryHead[] = "R1B    ";
constexpr DWORD kHeadLength = 7;
constexpr DWORD kChecksumLength = 4;
constexpr DWORD kReadChunk = 5000;
constexpr int kWriteChunks = 10;
// Head, checksum and one spare byte: the room a save needs beyond the image.
constexpr std::uintmax_t kSaveOverhead = 12;
#ifndef MB_SYSTEMMODAL
constexpr unsigned int MB_SYSTEMMODAL = 0x00001000u;
#endif

bool DefaultFreeSpace(const std::filesystem::path& folder, std::uintmax_t* available)
{
    std::error_code ec;
    const std::filesystem::space_info info = std::filesystem::space(folder, ec);
    if (ec)
        return false;
    *available = info.available;
    return true;
}

DBH_FreeSpaceQuery& FreeSpaceQuery()
{
    static DBH_FreeSpaceQuery query = DefaultFreeSpace;
    return query;
}

void Warn(const char* text)
{
    velk::ShowMessageBox(text, "Save IDB Warning", MB_OK | MB_ICONWARNING | MB_SYSTEMMODAL, 0, IDOK);
}

// Drops a file being written: the new file beside the target goes, the target stays as it was.
void AbandonWrite(FilehObj** file)
{
    if (*file != nullptr)
    {
        FilehAbandon(*file);
        FilehObjDestroy(file);
    }
}

} // namespace

DBH_FreeSpaceQuery DBH_SetFreeSpaceQuery(DBH_FreeSpaceQuery query)
{
    DBH_FreeSpaceQuery previous = FreeSpaceQuery();
    FreeSpaceQuery() = query ? std::move(query) : DBH_FreeSpaceQuery(DefaultFreeSpace);
    return previous;
}

void DBH_LogCancel(int line)
{
    LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, line, "result == oms_kolm_result_ok");
}

bool IsNotEnoughDiskSpace(const char* path, DWORD size)
{
    VELK_TRACE_FUNCTION("IsNotEnoughDiskSpace()");
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    std::uintmax_t available = 0;
    if (!FreeSpaceQuery()(folder, &available))
    {
        Warn("Could not get the free space of the disk");
        VELK_RETURN(false);
    }
    VELK_RETURN(available <= std::uintmax_t(size) + kSaveOverhead);
}

OMS_kolm_result_type CDBH_IDB_Obj::Open(const char* path, const Kolm_ProgressCallback& progress, bool changed)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::Open()");
    if (!VELK_REQUIRE(path != NULL) || !StateGate(dbh_gate_created_or_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The file is opened once: its head tells the format, and the reader goes on with it.
    FilehObj* file = nullptr;
    const OMS_kolm_result_type opened = PrepareFileRead(&file, path);
    if (opened != oms_kolm_result_ok)
        VELK_RETURN(opened);
    BYTE head[kHeadLength] = {};
    DWORD length = kHeadLength;
    if (!FilehFileReadBinary(file, &length, head) || VELK_FAILED())
    {
        ExitFile(&file);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    const bool binary = length == kHeadLength && memcmp(head, kBinaryHead, kHeadLength) == 0;
    VELK_RETURN(ReadFile(&file, progress, changed, binary));
}

OMS_kolm_result_type CDBH_IDB_Obj::OpenBinary(const char* path, const Kolm_ProgressCallback& progress)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::OpenBinary()");
    if (!VELK_REQUIRE(path != NULL) || !StateGate(dbh_gate_created_or_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    FilehObj* file = nullptr;
    if (PrepareFileRead(&file, path) != oms_kolm_result_ok)
    {
        // The file was there a moment ago; now it is not, which is the disk's doing, not a fault here.
        if (!VELK_FAILED())
            VELK_DATA_CHECK_TEXT(false, "result == oms_kolm_result_ok");
        ::velk::RecoverInternalError();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(ReadFile(&file, progress, false, true));
}

OMS_kolm_result_type CDBH_IDB_Obj::ReadFile(FilehObj** file, const Kolm_ProgressCallback& progress,
                                            bool changed, bool binary)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ReadFile()");
    if (m_state.idb_State == created)
        VELK_RETURN(binary ? ReadBinary(file, progress) : ReadAscii(file, progress, changed));
    CDBH_IDB_Obj fresh;
    const OMS_kolm_result_type result =
        binary ? fresh.ReadBinary(file, progress) : fresh.ReadAscii(file, progress, changed);
    if (result != oms_kolm_result_ok)
        VELK_RETURN(result);
    VELK_RETURN(TakeOver(fresh) ? oms_kolm_result_ok : oms_kolm_result_not_ok);
}

bool CDBH_IDB_Obj::TakeOver(CDBH_IDB_Obj& other)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::TakeOver()");
    const DWORD size = other.m_state.idb_size;
    const DWORD changed = other.m_state.changed;
    // The elements of other point to other: the image is bound again here, in a slot of this object.
    ClearIDB();
    BYTE* image = DBH_NewImageSlot();
    BYTE* bytes = image != nullptr && size > 0 ? StorageNew(image, size) : nullptr;
    if (bytes == nullptr || VELK_FAILED())
    {
        StorageFree(image);
        other.ClearIDB();
        DBH_FAILURE_RETURN(false);
    }
    memcpy(bytes, other.m_image, size);
    other.ClearIDB();
    m_state.idb_size = size;
    if (!Assign(image) || VELK_FAILED())
    {
        if (m_image != image)
            StorageFree(image);
        ClearIDB();
        DBH_FAILURE_RETURN(false);
    }
    m_state.changed = changed;
    VELK_RETURN(true);
}

OMS_kolm_result_type CDBH_IDB_Obj::ReadBinary(FilehObj** opened, const Kolm_ProgressCallback& progress)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ReadBinary()");
    FilehObj* file = *opened;
    *opened = nullptr;
    // Every failure closes the file and clears the IDB; an internal error box already shown is
    // cleared, so that the caller goes on with result 12.
    auto fail = [&]()
    {
        if (file != nullptr)
            ExitFile(&file);
        ClearIDB();
        ::velk::RecoverInternalError();
    };
    if (!FilehFileRewind(file) || VELK_FAILED())
    {
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    BYTE head[kHeadLength];
    DWORD headLength = kHeadLength;
    const DWORD fileSize = FilehFileSize(file);
    if (VELK_FAILED() || !FilehFileReadBinary(file, &headLength, head) || VELK_FAILED())
    {
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    // A file without room for one image byte, head and checksum holds no image.
    if (fileSize <= kHeadLength + kChecksumLength)
    {
        HandleIDB_FileError(file, "Too small IDB-file.");
        VELK_INTERNAL_ERROR(INTERNAL_ERROR_IDB_FILE);
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    const DWORD size = fileSize - kHeadLength - kChecksumLength;
    if (size > DBH_MAX_IDB_SIZE)
    {
        DBH_TraceTooLargeIDB(true, size);
        HandleIDB_FileError(file, "Too large IDB-file.");
        VELK_INTERNAL_ERROR(INTERNAL_ERROR_IDB_FILE);
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    m_image = DBH_NewImageSlot();
    if (m_image == nullptr || VELK_FAILED())
    {
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    DWORD done = 0;
    DWORD checksum = 0;
    while (done < size)
    {
        DWORD chunk = std::min(kReadChunk, size - done);
        const DWORD asked = chunk;
        BYTE* at = m_image + done;
        if (!FilehFileReadBinary(file, &chunk, at) || VELK_FAILED())
        {
            fail();
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
        if (chunk == 0)
            break;
        if (StorageNew(m_image, chunk) == nullptr || VELK_FAILED())
        {
            fail();
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
        checksum += CountChecksum(chunk, at);
        done += chunk;
        if (progress && progress(CString(DBH_OPENING_IDB_TEXT), int(std::uint64_t(done) * 100 / size)) != 0)
        {
            DBH_LogCancel(__LINE__);
            fail();
            VELK_RETURN(oms_kolm_result_not_ok);
        }
        if (chunk < asked)
            break;
    }
    m_state.idb_size = done;
    const bool verified = done == size && VerifyChecksum(file, checksum);
    if (VELK_FAILED() || !verified)
    {
        VELK_INTERNAL_ERROR(INTERNAL_ERROR_IDB_FILE);
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    const bool assembled = Assign(m_image);
    if (VELK_FAILED() || !assembled)
    {
        if (!VELK_FAILED())
            VELK_INTERNAL_ERROR(INTERNAL_ERROR_IDB_FILE);
        fail();
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    ExitFile(&file);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::Save(const char* path, const Kolm_ProgressCallback& progress, int binary)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::Save()");
    if (!VELK_REQUIRE(path != NULL) || !StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (IsNotEnoughDiskSpace(path, m_state.idb_size))
    {
        // The file that is there stays: it is the last good copy, and the new one would not fit.
        Warn("There is not enough space on disk! IDB could not be saved!");
        VELK_RETURN(oms_kolm_result_not_ok);
    }
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const OMS_kolm_result_type result =
        binary != 0 ? SaveBinary(path, progress) : DBH_SaveAscii(path, progress);
    VELK_RETURN(result);
}

OMS_kolm_result_type CDBH_IDB_Obj::SaveBinary(const char* path, const Kolm_ProgressCallback& progress)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveBinary()");
    if (!VELK_REQUIRE(path != NULL) || !StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Checked before any file is touched, so that a refused save leaves no empty file behind.
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (rev < oms_kolm_struct_rev_2_0)
        VELK_RETURN(oms_kolm_result_not_ok);
    FilehObj* file = nullptr;
    const OMS_kolm_result_type created = PrepareFileWrite(&file, path);
    if (created != oms_kolm_result_ok)
    {
        AbandonWrite(&file);
        VELK_RETURN(created);
    }
    const DWORD size = m_state.idb_size;
    // Ten chunks for the progress; an image of fewer than ten bytes goes in one.
    const DWORD chunk = std::max<DWORD>(size / kWriteChunks, 1);
    bool ok = FilehFileWriteBinary(file, kHeadLength, reinterpret_cast<const BYTE*>(kBinaryHead)) != 0;
    DWORD written = 0;
    DWORD checksum = 0;
    for (int i = 0; ok && written < size; ++i)
    {
        const DWORD length =
            (i == kWriteChunks - 1 || chunk == 1) ? size - written : std::min(chunk, size - written);
        ok = FilehFileWriteBinary(file, length, m_image + written) != 0 && !VELK_FAILED();
        if (!ok)
            break;
        checksum += CountChecksum(length, m_image + written);
        written += length;
        if (progress && progress(CString(DBH_SAVING_IDB_TEXT), int(std::uint64_t(written) * 100 / size)) != 0)
        {
            DBH_LogCancel(__LINE__);
            AbandonWrite(&file);
            VELK_RETURN(oms_kolm_result_not_ok);
        }
    }
    const BYTE sum[kChecksumLength] = {BYTE(checksum), BYTE(checksum >> 8), BYTE(checksum >> 16),
                                       BYTE(checksum >> 24)};
    ok = ok && !VELK_FAILED() && FilehFileWriteBinary(file, kChecksumLength, sum) != 0 && !VELK_FAILED();
    if (!ok)
    {
        AbandonWrite(&file);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    // The close renames the new file over the old one; a close that fails leaves the old file.
    if (!ExitFile(&file) || VELK_FAILED())
    {
        AbandonWrite(&file);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    m_state.changed = 0;
    VELK_RETURN(oms_kolm_result_ok);
}

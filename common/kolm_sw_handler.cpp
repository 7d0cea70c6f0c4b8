/*
 * Copies the parts of a software package that fit one kind of switching unit onto a flash card and
 * compares what the card holds with the package. Init comes first: package mode prepares the
 * parser for copying, while card mode only records the folder for the methods that look at an
 * existing DXL image. CopyFilesToFlashCard clears GLOBAL, checks the room, has CopySubfiles write
 * the GLOBAL files and then CopyDXL_DXB_Files write the two images. Each GLOBAL file is checked
 * while the next one is being written, with m_pending carrying the outstanding check from one step
 * to the next. Progress is counted in bytes against m_bytesToCopy.
 */
#include "common/kolm_sw_handler.h"
#include "platform/core/file.h"

#include "common/registry_helpers.h"
#include "general/shared_constants.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/messages.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

const char* const g_IDB_OperationCaptions[10] = {
    "Getting Detected HW info Data...",
    velk::constants::kInstallingIdb,
    velk::constants::kOpeningIdb,
    velk::constants::kReadingIdb,
    velk::constants::kReceivingIdbData,
    velk::constants::kResettingAndReconnecting,
    "Saving cable list...",
    velk::constants::kSavingIdb,
    velk::constants::kSavingSiteSpecificData,
    velk::constants::kSendingIdbData,
};

namespace
{

namespace fs = std::filesystem;

// Every load file starts with this many bytes that belong to no sub-file; the first sub-file's
// data follows directly.
constexpr int kLoadFileHeader = 12;

// One query shared by all handlers of the process; while it is empty, FreeSpace asks the file
// system.
CKolm_SW_Handler::SpaceQuery& SpaceQueryInForce()
{
    static CKolm_SW_Handler::SpaceQuery query;
    return query;
}

// A failed lookup counts as no free room, so the copy is refused as too large unless the images it
// replaces give enough room.
std::uint64_t FreeSpace(const CString& cardRoot)
{
    if (SpaceQueryInForce())
        return SpaceQueryInForce()(cardRoot);
    std::error_code error;
    const fs::space_info info = fs::space(std::string(cardRoot.GetString()), error);
    return error ? 0 : info.available;
}

// A link counts as 0: the status is that of the link itself, and the size of the file it points at
// is not room that the card would gain.
std::uint64_t SizeOrZero(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error)))
        return 0;
    const auto size = fs::file_size(path, error);
    return error ? 0 : size;
}

// Adds write permission for the owner, without which a read-only file left on the card could not
// be opened for writing. Links are skipped, because changing permissions would act on the file
// they point at.
void MakeWritable(const fs::path& path)
{
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(path, error)))
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
}

struct FileCloser
{
    void operator()(FILE* file) const
    {
        if (file != nullptr)
            std::fclose(file);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A descriptor that closes itself.
// A file of the package or the card to read: a regular file only, opened without waiting on a FIFO
// of its name; -1 otherwise.
int OpenToRead(const char* path)
{
    int fd = -1;
    int error = 0;
    velk::OpenRegularFile(path, UINT64_MAX, fd, error);
    return fd;
}

// Owns one file descriptor, with a negative value meaning none. Copying is deleted because two
// owners would close the same number twice, possibly after the system had given it to another
// file.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void Adopt(int fd)
    {
        Reset();
        m_fd = fd;
    }
    // The result matters for written files, since close may be the call that reports a failed
    // write. Having nothing to close counts as success.
    bool Reset()
    {
        const bool closed = m_fd < 0 || close(m_fd) == 0;
        m_fd = -1;
        return closed;
    }

private:
    int m_fd;
};

// Reads up to `count` bytes at `offset`, fewer only at the end of the file.
ssize_t ReadAt(int fd, char* into, size_t count, off_t offset)
{
    // pread may deliver less than asked for or be interrupted by a signal, so the loop goes on
    // until `count` bytes are in, the file ends or a real error gives -1. Callers compare the
    // result with `count` to notice a file that is too short.
    size_t done = 0;
    while (done < count)
    {
        const ssize_t got = pread(fd, into + done, count - done, offset + off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

// The card and the package are read and written in pieces of this size: a card takes large writes
// far faster than the small pieces of a stream's own buffer.
constexpr size_t kCardBuffer = 1 << 20;

// A load file of the package, read from a position of its own in pieces of any size.
class LoadFile
{
public:
    explicit LoadFile(const std::string& path) : m_fd(OpenToRead(path.c_str())) {}
    explicit operator bool() const { return static_cast<bool>(m_fd); }

    // Only moves the position and touches no file, so skipping past the end goes unnoticed until
    // the next Read fails.
    void Skip(std::uint64_t count) { m_position += off_t(count); }
    off_t Position() const { return m_position; }
    // True only if all `count` bytes were there. The position moves on even after a failure, so a
    // failed LoadFile is not to be read further.
    bool Read(char* into, size_t count)
    {
        const bool whole = ReadAt(m_fd.Get(), into, count, m_position) == ssize_t(count);
        m_position += off_t(count);
        return whole;
    }

private:
    Descriptor m_fd;
    off_t m_position = 0;
};

// A file being written on the card. It is opened without following a link: a link on the card that
// carries a sub-file's name must not make the copy overwrite the file it points at.
class CardFile
{
public:
    enum class Opened
    {
        yes,
        failed,
        isLink,
    };

    // Creates the file or empties an existing one. Only after `yes` is there a buffer, so Write
    // and Flush must not be called after the other two results.
    Opened Open(const std::string& path)
    {
        MakeWritable(path);
        m_path = path;
        m_used = 0;
        m_fd.Adopt(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (m_fd)
        {
            m_buffer.reset(new char[kCardBuffer]);
            return Opened::yes;
        }
        // With O_NOFOLLOW, open fails with ELOOP when the last part of the path is a link. errno
        // is still the one open set, because Adopt closes nothing when the object held no
        // descriptor before.
        return errno == ELOOP ? Opened::isLink : Opened::failed;
    }

    // Small pieces are gathered in the buffer; a piece of the buffer's size goes to the card at once.
    bool Write(const char* bytes, size_t count)
    {
        // Whatever is buffered goes out before a piece that does not fit, which keeps the bytes in
        // order. With 700,000 bytes waiting and 400,000 arriving, the sum exceeds 1,048,576, so
        // the 700,000 are written and the 400,000 are buffered.
        if (m_used + count > kCardBuffer && !Flush())
            return false;
        // The buffer is empty here: a piece this large either caused the flush above or met a
        // buffer with nothing in it.
        if (count >= kCardBuffer)
            return WriteOut(bytes, count);
        std::memcpy(m_buffer.get() + m_used, bytes, count);
        m_used += count;
        return true;
    }

    // Hands what is buffered to the system.
    bool Flush()
    {
        const bool ok = WriteOut(m_buffer.get(), m_used);
        m_used = 0;
        return ok;
    }

    // Hands what is buffered to the system and has the medium start on it, without waiting for it.
    bool StartWriteback()
    {
        if (!Flush())
            return false;
        sync_file_range(m_fd.Get(), 0, 0, SYNC_FILE_RANGE_WRITE); // only a start: the sync waits for it
        return true;
    }

    // Puts the file on the medium, so that a card pulled out right after the copy holds what was
    // written, then drops its cached pages: the check that follows reads what the card holds, not what
    // the system still remembers of the writes.
    bool SyncAndClose()
    {
        // The sync must come before the request to drop the cached pages, because pages not yet
        // written to the medium stay in the cache.
        bool ok = Flush() && fsync(m_fd.Get()) == 0;
        if (ok)
            posix_fadvise(m_fd.Get(), 0, 0, POSIX_FADV_DONTNEED);
        // Reset stands first so that the descriptor is closed even when the sync failed.
        ok = m_fd.Reset() && ok;
        m_buffer.reset();
        return ok;
    }

    const std::string& Path() const { return m_path; }

private:
    // write may take only part of the bytes, so the loop continues from where it stopped. A result
    // of zero counts as an error, as the loop would otherwise never end.
    bool WriteOut(const char* bytes, size_t count)
    {
        for (size_t done = 0; done < count;)
        {
            const ssize_t written = write(m_fd.Get(), bytes + done, count - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            done += static_cast<size_t>(written);
        }
        return true;
    }

    Descriptor m_fd;
    std::string m_path;
    std::unique_ptr<char[]> m_buffer;
    size_t m_used = 0;
};

// Called by FilesIdentical with the path of the card's file just before that file is opened for
// comparison.
CKolm_SW_Handler::CardFileHook& CardFileHookInForce()
{
    static CKolm_SW_Handler::CardFileHook hook;
    return hook;
}

// Lets the progress window repaint: one pending message of this thread is handled.
void HandleOneMessage()
{
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        return;
    // PM_REMOVE has already taken the quit message off the queue. It is posted again so that the
    // thread's own message loop still gets it and ends.
    if (msg.message == WM_QUIT)
    {
        PostQuitMessage(-1);
        return;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

// Copies `size` bytes from the load file to every target, through `piece` (kCardBuffer bytes).
ServiceResult CopyBytes(LoadFile& from, int size, char* piece, const std::vector<CardFile*>& targets)
{
    // `size` must not be negative, since the conversion would turn it into a huge count; the
    // callers clamp it to 0. A size of 2,500,000 is copied as two pieces of 1,048,576 bytes and
    // one of 402,848. Each piece is read once and written to all targets.
    for (size_t left = static_cast<size_t>(size); left > 0;)
    {
        const size_t count = std::min(left, kCardBuffer);
        if (!from.Read(piece, count))
            return srError;
        for (CardFile* target : targets)
            if (!target->Write(piece, count))
                return srError;
        left -= count;
    }
    return srOK;
}

} // namespace

// Returns the query that was in force, so that a caller can put it back later. Setting an empty
// one returns to the file system's own figure.
CKolm_SW_Handler::SpaceQuery CKolm_SW_Handler::SetSpaceQuery(SpaceQuery query)
{
    SpaceQuery previous = SpaceQueryInForce();
    SpaceQueryInForce() = std::move(query);
    return previous;
}

CKolm_SW_Handler::~CKolm_SW_Handler()
{
    FreeLoadFiles(m_loadFiles);
}

// In card mode no file-information file is read, so success says nothing about what the card
// holds. File names are appended to the folder directly, so it must end with a path separator.
ServiceResult CKolm_SW_Handler::Init(const CString& folder, bool cardMode)
{
    VELK_TRACE_FUNCTION("CKolm_SW_Handler::Init()");
    m_folder = folder;
    if (cardMode)
    {
        m_ready = true;
        VELK_RETURN(srOK);
    }
    const ServiceResult result = m_parser.Prepare(folder);
    m_ready = result == 0;
    VELK_RETURN(result);
}

// DEST decides whether the unit gets a sub-file at all, and BOOT whether it goes into the images
// or into GLOBAL. A sub-file whose DEST does not fit is in neither group.
bool CKolm_SW_Handler::GoesToImages(const SubFileStruct& sub, const LoadableDXU_Type& unit)
{
    return m_parser.IsDestValidForHW(sub.destinations, unit) && m_parser.IsDestValidForHW(sub.boot, unit);
}

bool CKolm_SW_Handler::GoesToGlobal(const SubFileStruct& sub, const LoadableDXU_Type& unit)
{
    return m_parser.IsDestValidForHW(sub.destinations, unit) && !m_parser.IsDestValidForHW(sub.boot, unit);
}

std::uint64_t CKolm_SW_Handler::GetSizeToCopy(const LoadableDXU_Type& unit)
{
    std::uint64_t total = 0;
    for (INT_PTR f = 0; f < m_loadFiles.GetSize(); ++f)
    {
        const CArray<SubFileStruct>* subs = m_loadFiles[f].subFiles;
        for (INT_PTR s = 0; subs != nullptr && s < subs->GetSize(); ++s)
        {
            const SubFileStruct& sub = (*subs)[s];
            const std::uint64_t size = sub.size > 0 ? static_cast<std::uint64_t>(sub.size) : 0;
            // A sub-file for the images is written to both DXL and DXB, so 1,000 bytes of it need
            // 2,000 on the card.
            if (m_parser.IsDestValidForHW(sub.boot, unit))
                total += 2 * size;
            else if (m_parser.IsDestValidForHW(sub.destinations, unit))
                total += size;
        }
    }
    return total;
}

// The percentage is rounded down: 300 of 700 bytes give 42. The zero test guards the division, and
// without a callback neither the count nor the message queue is touched.
void CKolm_SW_Handler::Report(ProgressCallback progress, std::uint64_t bytes)
{
    if (progress == nullptr || m_bytesToCopy == 0)
        return;
    m_bytesCopied += bytes;
    progress(static_cast<int>(m_bytesCopied * 100 / m_bytesToCopy));
    HandleOneMessage();
}

ServiceResult CKolm_SW_Handler::CopyFilesToFlashCard(const CString& cardRoot, const LoadableDXU_Type& unit,
                                                     ProgressCallback progress)
{
    VELK_TRACE_FUNCTION("CKolm_SW_Handler::CopyFilesToFlashCard()");
    if (!m_ready)
        VELK_RETURN(srError);
    ServiceResult result = m_parser.GetLoadFiles(m_loadFiles);
    if (result != 0)
        VELK_RETURN(result);

    // GLOBAL is emptied of the files it holds directly; links and folders in it are left alone.
    const fs::path root(std::string(cardRoot.GetString()));
    const fs::path global = root / "GLOBAL";
    std::error_code error;
    const fs::file_status globalStatus = fs::symlink_status(global, error);
    // The link test works on the status of the link itself. Followed, a link to a folder would
    // pass for a folder, and the files in the folder it points at would be deleted below.
    if (fs::is_symlink(globalStatus))
    {
        VELK_DATA_ERROR("The GLOBAL folder of the flash card is a link; nothing is copied.");
        VELK_ERROR_RETURN_RECOVER(srError);
    }
    if (fs::is_directory(globalStatus))
    {
        for (fs::directory_iterator it(global, error), end; !error && it != end; it.increment(error))
        {
            if (!fs::is_regular_file(it->symlink_status()))
                continue;
            MakeWritable(it->path());
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
    else if (!fs::create_directory(global, error))
    {
        // Something other than a folder under the name GLOBAL ends here too, as create_directory
        // makes nothing where the name is taken.
        VELK_RETURN(srError);
    }

    // The sizes are compared with the free room only after GLOBAL was cleared, so the room its old
    // files took is already counted as free.
    m_bytesToCopy = GetSizeToCopy(unit);
    if (m_bytesToCopy == 0)
        VELK_RETURN(srNoMatch);
    // The copy replaces the images in the root, so their room counts as free.
    const std::uint64_t room = FreeSpace(cardRoot) + SizeOrZero(root / "DXL") + SizeOrZero(root / "DXB");
    if (m_bytesToCopy > room)
        VELK_RETURN(srFlashCardTooSmall);

    m_bytesCopied = 0;
    // A check left over from a copy that stopped early must not be run against this copy's files.
    m_pending.reset();
    const CString globalFolder = CString((global.string() + "/").c_str());
    for (INT_PTR f = 0; f < m_loadFiles.GetSize() && result == 0; ++f)
        result = CopySubfiles(m_loadFiles[f], globalFolder, unit, progress);
    if (result == 0)
        result = CopyDXL_DXB_Files(cardRoot, unit, progress);
    VELK_RETURN(result);
}

CKolm_SW_Handler::CardFileHook CKolm_SW_Handler::SetCardFileHook(CardFileHook hook)
{
    CardFileHook previous = CardFileHookInForce();
    CardFileHookInForce() = std::move(hook);
    return previous;
}

// Writes the GLOBAL sub-files of one load file, each to a file of its own. The file written last
// is left in m_pending when the method returns; the next call, or CopyDXL_DXB_Files, checks it.
ServiceResult CKolm_SW_Handler::CopySubfiles(const LoadFileStruct& file, const CString& globalFolder,
                                             const LoadableDXU_Type& unit, ProgressCallback progress)
{
    VELK_TRACE_FUNCTION("CKolm_SW_Handler::CopySubfiles()");
    const std::string loadPath = std::string(m_folder.GetString()) + file.name.GetString();
    LoadFile load(loadPath);
    if (!load)
        VELK_RETURN(srUnableToOpenFile);
    load.Skip(kLoadFileHeader);
    std::unique_ptr<char[]> piece;
    ServiceResult result = srOK;
    for (INT_PTR s = 0; file.subFiles != nullptr && s < file.subFiles->GetSize() && result == 0; ++s)
    {
        const SubFileStruct& sub = (*file.subFiles)[s];
        const int size = sub.size > 0 ? sub.size : 0;
        if (!GoesToGlobal(sub, unit))
        {
            // Sub-files that do not go to GLOBAL still take up room in the load file. With sizes
            // 100, 50 and 200 the data start at 12, 112 and 162, so leaving out one skip would
            // shift all that follow.
            load.Skip(static_cast<std::uint64_t>(size));
            continue;
        }
        CardFile card;
        const CardFile::Opened opened =
            card.Open(std::string(globalFolder.GetString()) + sub.name.GetString());
        if (opened == CardFile::Opened::isLink)
        {
            char text[200];
            std::snprintf(text, sizeof text,
                          "The GLOBAL folder of the flash card holds a link named %.100s; nothing is "
                          "written through it.",
                          sub.name.GetString());
            VELK_DATA_ERROR(text);
            VELK_ERROR_RETURN_RECOVER(srError);
        }
        if (opened != CardFile::Opened::yes)
            VELK_RETURN(srUnableToOpenFile);
        if (!piece)
            piece.reset(new char[kCardBuffer]);
        // The position has to be noted before CopyBytes moves it past the sub-file; the later
        // check reads the package again from here.
        const CardSource source{loadPath, load.Position(), size};
        result = CopyBytes(load, size, piece.get(), {&card});
        if (result == 0 && !card.StartWriteback())
            result = srError;
        // The previous file is compared now, while the medium is already busy with this one, so
        // the time of the check overlaps with the writing. Only then does the sync wait for this
        // file.
        if (result == 0)
            result = CheckPending(progress);
        if (result == 0 && !card.SyncAndClose())
            result = srError;
        // The bytes are reported as progress only once this check has passed, not when they were
        // copied.
        if (result == 0)
            m_pending = PendingCheck{card.Path().c_str(), {source}, static_cast<std::uint64_t>(size)};
    }
    VELK_RETURN(result);
}

ServiceResult CKolm_SW_Handler::CopyDXL_DXB_Files(const CString& cardRoot, const LoadableDXU_Type& unit,
                                                  ProgressCallback progress)
{
    VELK_TRACE_FUNCTION("CKolm_SW_Handler::CopyDXL_DXB_Files()");
    // The last GLOBAL file is still unchecked at this point, and no later step would check it.
    if (CheckPending(progress) != 0)
        VELK_RETURN(srError);
    const std::string root = cardRoot.GetString();
    CardFile images[2];
    const char* const names[2] = {"DXL", "DXB"};
    // Both images are open before any data is read, so that each piece of the package is read once
    // and written to both.
    for (int i = 0; i < 2; ++i)
    {
        const CardFile::Opened opened = images[i].Open(root + names[i]);
        if (opened == CardFile::Opened::isLink)
        {
            VELK_DATA_ERROR(
                i == 0 ? "The image DXL on the flash card is a link; nothing is written through it."
                       : "The image DXB on the flash card is a link; nothing is written through it.");
            VELK_ERROR_RETURN_RECOVER(srError);
        }
        if (opened != CardFile::Opened::yes)
            VELK_RETURN(srError);
    }
    // Both images hold these slices of the load files, in this order.
    std::vector<CardSource> sources;
    const std::unique_ptr<char[]> piece(new char[kCardBuffer]);
    ServiceResult result = srOK;
    for (INT_PTR f = 0; f < m_loadFiles.GetSize() && result == 0; ++f)
    {
        const LoadFileStruct& file = m_loadFiles[f];
        const std::string loadPath = std::string(m_folder.GetString()) + file.name.GetString();
        LoadFile load(loadPath);
        if (!load)
            continue;
        load.Skip(kLoadFileHeader);
        for (INT_PTR s = 0; file.subFiles != nullptr && s < file.subFiles->GetSize() && result == 0; ++s)
        {
            const SubFileStruct& sub = (*file.subFiles)[s];
            const int size = sub.size > 0 ? sub.size : 0;
            if (!GoesToImages(sub, unit))
            {
                load.Skip(static_cast<std::uint64_t>(size));
                continue;
            }
            // The slice is noted at its position before the copy. Empty sub-files add nothing to
            // the images and need no entry.
            if (size > 0)
                sources.push_back({loadPath, load.Position(), size});
            result = CopyBytes(load, size, piece.get(), {&images[0], &images[1]});
            // Counts twice because the piece went into two files, matching GetSizeToCopy. Unlike
            // for GLOBAL files, this is reported on copying, before the images are compared.
            if (result == 0)
                Report(progress, 2 * static_cast<std::uint64_t>(size));
        }
        if (result == 0 && (!images[0].Flush() || !images[1].Flush()))
            result = srError;
    }
    // Both images are synced and closed before either is compared, so the comparison below does
    // not depend on data still waiting in a buffer.
    for (CardFile& image : images)
        if (result == 0 && !image.SyncAndClose())
            result = srError;
    // DXB first, then DXL; the first difference ends the check.
    if (result == 0 && !FilesIdentical(images[1].Path().c_str(), sources))
        result = srError;
    else if (result == 0 && !FilesIdentical(images[0].Path().c_str(), sources))
        result = srError;
    VELK_RETURN(result);
}

// Settles the outstanding check, if there is one. On a difference the user has already been told
// by FilesIdentical, so callers only pass the failure on.
ServiceResult CKolm_SW_Handler::CheckPending(ProgressCallback progress)
{
    if (!m_pending)
        return srOK;
    const PendingCheck check = std::move(*m_pending);
    // Cleared before the comparison, so that a check that fails is not run a second time.
    m_pending.reset();
    if (!FilesIdentical(check.cardFile, check.sources))
        return srError;
    Report(progress, check.bytes);
    return srOK;
}

// Compares the card's file with the given slices of the package, laid end to end in their order.
// It shows the user a message on any difference, including a file on either side that cannot be
// opened or is too short.
bool CKolm_SW_Handler::FilesIdentical(const CString& cardFile, const std::vector<CardSource>& sources)
{
    // The card's file as the medium holds it (its cached pages were dropped after its sync), byte for
    // byte against the package it was copied from: nothing tells a bad copy more reliably.
    if (CardFileHookInForce())
        CardFileHookInForce()(cardFile);
    Descriptor card(open(cardFile, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    bool same = static_cast<bool>(card);
    const std::unique_ptr<char[]> fromCard(new char[kCardBuffer]);
    const std::unique_ptr<char[]> fromPackage(new char[kCardBuffer]);
    off_t onCard = 0;
    for (size_t i = 0; same && i < sources.size(); ++i)
    {
        const CardSource& source = sources[i];
        Descriptor load(OpenToRead(source.loadFile.c_str()));
        off_t at = source.offset;
        for (size_t left = static_cast<size_t>(source.size); same && left > 0;)
        {
            const size_t count = std::min(left, kCardBuffer);
            // Both reads must deliver the full count before the buffers are compared; otherwise
            // leftovers of an earlier piece could take part in the comparison.
            same = load && ReadAt(load.Get(), fromPackage.get(), count, at) == ssize_t(count) &&
                   ReadAt(card.Get(), fromCard.get(), count, onCard) == ssize_t(count) &&
                   std::memcmp(fromCard.get(), fromPackage.get(), count) == 0;
            at += off_t(count);
            onCard += off_t(count);
            left -= count;
        }
    }
    // Nothing may follow on the card.
    same = same && ReadAt(card.Get(), fromCard.get(), 1, onCard) == 0;
    // With slices of 100 and 50 bytes, the read at offset 150 must find the end of the file. For
    // an empty sub-file this is the whole check: the card's file must be empty as well.
    if (!same)
    {
        CString text = "An error occurred while writing files to the Flash Card!   \r\n";
        text += "Please try again.\r\n\r\n";
        text += "If the problem reoccurs, replace the Flash Card.";
        DisplayUserInfo(text, MB_OK | MB_ICONERROR);
    }
    return same;
}

// Tells only that a regular file DXL stands in the folder given to Init; its content is not looked
// at.
ServiceResult CKolm_SW_Handler::VerifyKolm_SW_OnFlashCard()
{
    std::error_code error;
    if (m_ready && fs::is_regular_file(fs::path(std::string(m_folder.GetString()) + "DXL"), error))
        return srOK;
    return srError;
}

CString CKolm_SW_Handler::GetKolm_SW_Rev_OnFlashCard()
{
    if (!m_ready)
        return "Not Defined";
    File dxl(velk::OpenRegularStream((std::string(m_folder.GetString()) + "DXL").c_str(), UINT64_MAX));
    // The revision is taken from bytes 3 to 7: a file starting with "ABC12345WXYZ" gives "12345".
    // The buffer has no terminating zero, hence the explicit length. A file shorter than 12 bytes
    // counts as not defined.
    char head[12];
    if (!dxl || std::fread(head, 1, sizeof head, dxl.get()) != sizeof head)
        return "Not Defined";
    return CString(head + 3, 5);
}

// Searches the DXL image for "FP=" followed by a name that contains one of the two configured
// prefixes and has its "_" and ";" in the expected places. Occurrences that do not fit are passed
// over, as the three characters can turn up anywhere in the image.
CString CKolm_SW_Handler::GetKolm_SW_Name_OnFlashCard()
{
    VELK_TRACE_FUNCTION("CKolm_SW_Handler::GetKolm_SW_Name_OnFlashCard()");
    if (!m_ready)
        VELK_RETURN(CString("Not Defined"));
    const CString prefixes[2] = {GetRegString(kPrefixKey, kPrefixValues[0], "", 1),
                                 GetRegString(kPrefixKey, kPrefixValues[1], "", 1)};
    if (prefixes[0].IsEmpty() && prefixes[1].IsEmpty())
    {
        LogResultAndReason(
            0, 0,
            "The software name on the flash card is not read: the product-number prefixes are not "
            "set (\"Software Name Prefix 1\" and \"Software Name Prefix 2\" under \"Flash Card\").");
        VELK_RETURN(CString("Not Defined"));
    }
    File dxl(velk::OpenRegularStream((std::string(m_folder.GetString()) + "DXL").c_str(), UINT64_MAX));
    if (!dxl)
        VELK_RETURN(CString("Not Defined"));
    for (;;)
    {
        int c = 0;
        while ((c = std::fgetc(dxl.get())) != EOF && c != 'F')
        {
        }
        if (c == EOF)
            break;
        // The position just after the "F" is where the search resumes after a mismatch. In "FFP="
        // the second "F" is read while testing for "P"; going back makes it the next candidate.
        const long at = std::ftell(dxl.get());
        if (std::fgetc(dxl.get()) != 'P' || std::fgetc(dxl.get()) != '=')
        {
            std::fseek(dxl.get(), at, SEEK_SET);
            continue;
        }
        char text[19] = {};
        // 18 characters cover the longer form with its closing ";". Fewer before the end of the
        // file end the search.
        if (std::fread(text, 1, 18, dxl.get()) != 18)
            break;
        const std::string candidate(text, 18);
        // The first prefix goes with names of 16 characters, such as "ABCDEFGHIJ_R1234", where the
        // "_" is at index 10 and the ";" follows at 16. The second goes with names of 17, with the
        // ";" at 17. An empty prefix must be excluded, because find would report it in every
        // candidate.
        if (!prefixes[0].IsEmpty() && candidate.find(prefixes[0].GetString()) != std::string::npos &&
            candidate[10] == '_' && candidate[16] == ';')
            VELK_RETURN(CString(text, 16));
        if (!prefixes[1].IsEmpty() && candidate.find(prefixes[1].GetString()) != std::string::npos &&
            candidate[10] == '_' && candidate[17] == ';')
            VELK_RETURN(CString(text, 17));
        // Back to just after the "F", since another "FP=" may begin within the 18 characters just
        // read.
        std::fseek(dxl.get(), at, SEEK_SET);
    }
    VELK_RETURN(CString("Not Defined"));
}

int CKolm_SW_Handler::IsFlashCardPresent(CString& folder)
{
    return m_parser.IsFlashCardPresent(folder);
}

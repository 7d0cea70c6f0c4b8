#include "common/kolm_sw_handler.h"

#include "common/registry_helpers.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/messages.h"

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
    "Installing IDB...",
    "Opening IDB...",
    "Reading IDB...",
    "Receiving IDB Data...",
    "Resetting & reconnecting...",
    "Saving cable list...",
    "Saving IDB...",
    "Saving site specific data...",
    "Sending IDB Data...",
};

namespace
{

namespace fs = std::filesystem;

constexpr size_t kChunk = 2048;
constexpr int kLoadFileHeader = 12;

CKolm_SW_Handler::SpaceQuery& SpaceQueryInForce()
{
    static CKolm_SW_Handler::SpaceQuery query;
    return query;
}

std::uint64_t FreeSpace(const CString& cardRoot)
{
    if (SpaceQueryInForce())
        return SpaceQueryInForce()(cardRoot);
    std::error_code error;
    const fs::space_info info = fs::space(std::string(cardRoot.GetString()), error);
    return error ? 0 : info.available;
}

std::uint64_t SizeOrZero(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error)))
        return 0;
    const auto size = fs::file_size(path, error);
    return error ? 0 : size;
}

void MakeWritable(const fs::path& path)
{
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(path, error)))
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
}

// Flushes a file to the medium: a card pulled out right after the copy still holds what we wrote.
bool FlushToDisk(FILE* file)
{
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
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

File OpenWrite(const fs::path& path)
{
    MakeWritable(path);
    return File(std::fopen(path.c_str(), "wb"));
}

// Lets the progress window repaint: one pending message of this thread is handled.
void HandleOneMessage()
{
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        return;
    if (msg.message == WM_QUIT)
    {
        PostQuitMessage(-1);
        return;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

} // namespace

std::vector<size_t> CardCopyChunks(int size)
{
    std::vector<size_t> chunks;
    for (int left = size; left > 0; left -= static_cast<int>(chunks.back()))
        chunks.push_back(std::min(kChunk, static_cast<size_t>(left)));
    return chunks;
}

namespace
{

// Copies `size` bytes from `from` to every target.
ServiceResult CopyBytes(FILE* from, int size, const std::vector<FILE*>& targets)
{
    for (const size_t count : CardCopyChunks(size))
    {
        std::vector<char> chunk(count);
        if (std::fread(chunk.data(), 1, count, from) != count)
            return ServiceResult(25);
        for (FILE* target : targets)
            if (std::fwrite(chunk.data(), 1, count, target) != count)
                return ServiceResult(25);
    }
    return ServiceResult(0);
}

} // namespace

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

ServiceResult CKolm_SW_Handler::Init(const CString& folder, bool cardMode)
{
    VELK_TRACE_FUNCTION("CKolm_SW_Handler::Init()");
    m_folder = folder;
    if (cardMode)
    {
        m_ready = true;
        VELK_RETURN(ServiceResult(0));
    }
    const ServiceResult result = m_parser.Prepare(folder);
    m_ready = result == 0;
    VELK_RETURN(result);
}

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
            if (m_parser.IsDestValidForHW(sub.boot, unit))
                total += 2 * size;
            else if (m_parser.IsDestValidForHW(sub.destinations, unit))
                total += size;
        }
    }
    return total;
}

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
        VELK_RETURN(ServiceResult(25));
    ServiceResult result = m_parser.GetLoadFiles(m_loadFiles);
    if (result != 0)
        VELK_RETURN(result);

    // GLOBAL is emptied of the files it holds directly; links and folders in it are left alone.
    const fs::path root(std::string(cardRoot.GetString()));
    const fs::path global = root / "GLOBAL";
    std::error_code error;
    const fs::file_status globalStatus = fs::symlink_status(global, error);
    if (fs::is_symlink(globalStatus))
    {
        VELK_DATA_ERROR("The GLOBAL folder of the flash card is a link; nothing is copied.");
        VELK_ERROR_RETURN_RECOVER(ServiceResult(25));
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
        VELK_RETURN(ServiceResult(25));
    }

    m_bytesToCopy = GetSizeToCopy(unit);
    if (m_bytesToCopy == 0)
        VELK_RETURN(ServiceResult(28));
    // The copy replaces the images in the root, so their room counts as free.
    const std::uint64_t room = FreeSpace(cardRoot) + SizeOrZero(root / "DXL") + SizeOrZero(root / "DXB");
    if (m_bytesToCopy > room)
        VELK_RETURN(ServiceResult(40));

    // The twins live in a folder of their own, so no other user's file can stand in for one.
    std::string twinTemplate = (fs::temp_directory_path(error) / "velk-card-XXXXXX").string();
    if (mkdtemp(twinTemplate.data()) == nullptr)
        VELK_RETURN(ServiceResult(26));
    m_twinFolder = CString((twinTemplate + "/").c_str());

    m_bytesCopied = 0;
    const CString globalFolder = CString((global.string() + "/").c_str());
    for (INT_PTR f = 0; f < m_loadFiles.GetSize() && result == 0; ++f)
        result = CopySubfiles(m_loadFiles[f], globalFolder, unit, progress);
    if (result == 0)
        result = CopyDXL_DXB_Files(cardRoot, unit, progress);
    fs::remove_all(twinTemplate, error);
    VELK_RETURN(result);
}

ServiceResult CKolm_SW_Handler::CopySubfiles(const LoadFileStruct& file, const CString& globalFolder,
                                             const LoadableDXU_Type& unit, ProgressCallback progress)
{
    VELK_TRACE_FUNCTION("CKolm_SW_Handler::CopySubfiles()");
    File load(std::fopen((std::string(m_folder.GetString()) + file.name.GetString()).c_str(), "rb"));
    if (!load)
        VELK_RETURN(ServiceResult(26));
    if (std::fseek(load.get(), kLoadFileHeader, SEEK_SET) != 0)
        VELK_RETURN(ServiceResult(25));
    ServiceResult result = ServiceResult(0);
    for (INT_PTR s = 0; file.subFiles != nullptr && s < file.subFiles->GetSize() && result == 0; ++s)
    {
        const SubFileStruct& sub = (*file.subFiles)[s];
        const int size = sub.size > 0 ? sub.size : 0;
        if (!GoesToGlobal(sub, unit))
        {
            if (std::fseek(load.get(), size, SEEK_CUR) != 0)
                result = ServiceResult(25);
            continue;
        }
        const std::string cardPath = std::string(globalFolder.GetString()) + sub.name.GetString();
        const std::string twinPath = std::string(m_twinFolder.GetString()) + sub.name.GetString();
        File card = OpenWrite(cardPath);
        File twin = OpenWrite(twinPath);
        if (!card || !twin)
            VELK_RETURN(ServiceResult(26));
        result = CopyBytes(load.get(), size, {card.get(), twin.get()});
        if (result == 0 && (!FlushToDisk(card.get()) || !FlushToDisk(twin.get())))
            result = ServiceResult(25);
        card.reset();
        twin.reset();
        if (result == 0 && !FilesIdentical(twinPath.c_str(), cardPath.c_str()))
            result = ServiceResult(25);
        std::remove(twinPath.c_str());
        if (result == 0)
            Report(progress, static_cast<std::uint64_t>(size));
    }
    VELK_RETURN(result);
}

ServiceResult CKolm_SW_Handler::CopyDXL_DXB_Files(const CString& cardRoot, const LoadableDXU_Type& unit,
                                                  ProgressCallback progress)
{
    VELK_TRACE_FUNCTION("CKolm_SW_Handler::CopyDXL_DXB_Files()");
    const std::string root = cardRoot.GetString();
    const std::string twins = m_twinFolder.GetString();
    const std::string paths[4] = {root + "DXL", twins + "DXL", root + "DXB", twins + "DXB"};
    File files[4];
    for (int i = 0; i < 4; ++i)
    {
        files[i] = OpenWrite(paths[i]);
        if (!files[i])
            VELK_RETURN(ServiceResult(25));
    }
    ServiceResult result = ServiceResult(0);
    for (INT_PTR f = 0; f < m_loadFiles.GetSize() && result == 0; ++f)
    {
        const LoadFileStruct& file = m_loadFiles[f];
        File load(std::fopen((std::string(m_folder.GetString()) + file.name.GetString()).c_str(), "rb"));
        if (!load)
            continue;
        if (std::fseek(load.get(), kLoadFileHeader, SEEK_SET) != 0)
            result = ServiceResult(25);
        for (INT_PTR s = 0; file.subFiles != nullptr && s < file.subFiles->GetSize() && result == 0; ++s)
        {
            const SubFileStruct& sub = (*file.subFiles)[s];
            const int size = sub.size > 0 ? sub.size : 0;
            if (!GoesToImages(sub, unit))
            {
                if (std::fseek(load.get(), size, SEEK_CUR) != 0)
                    result = ServiceResult(25);
                continue;
            }
            result =
                CopyBytes(load.get(), size, {files[0].get(), files[2].get(), files[1].get(), files[3].get()});
            if (result == 0)
                Report(progress, 2 * static_cast<std::uint64_t>(size));
        }
        if (result == 0 && (!FlushToDisk(files[0].get()) || !FlushToDisk(files[2].get())))
            result = ServiceResult(25);
    }
    for (int i = 0; i < 4; ++i)
    {
        if (result == 0 && std::fflush(files[i].get()) != 0)
            result = ServiceResult(25);
        files[i].reset();
    }
    if (result == 0 && !FilesIdentical(paths[3].c_str(), paths[2].c_str()))
        result = ServiceResult(25);
    else if (result == 0 && !FilesIdentical(paths[1].c_str(), paths[0].c_str()))
        result = ServiceResult(25);
    MakeWritable(paths[1]);
    MakeWritable(paths[3]);
    std::remove(paths[1].c_str());
    std::remove(paths[3].c_str());
    VELK_RETURN(result);
}

bool CKolm_SW_Handler::FilesIdentical(CString first, CString second)
{
    // Byte for byte: nothing tells two files apart more reliably.
    bool same = false;
    File a(std::fopen(first, "rb"));
    File b(std::fopen(second, "rb"));
    if (a && b)
    {
        same = true;
        char bufferA[kChunk];
        char bufferB[kChunk];
        for (;;)
        {
            const size_t gotA = std::fread(bufferA, 1, sizeof bufferA, a.get());
            const size_t gotB = std::fread(bufferB, 1, sizeof bufferB, b.get());
            if (gotA != gotB || std::memcmp(bufferA, bufferB, gotA) != 0)
            {
                same = false;
                break;
            }
            if (gotA == 0)
                break;
        }
    }
    if (!same)
    {
        CString text = "An error occurred while writing files to the Flash Card!   \r\n";
        text += "Please try again.\r\n\r\n";
        text += "If the problem reoccurs, replace the Flash Card.";
        DisplayUserInfo(text, MB_OK | MB_ICONERROR);
    }
    return same;
}

ServiceResult CKolm_SW_Handler::VerifyKolm_SW_OnFlashCard()
{
    std::error_code error;
    if (m_ready && fs::is_regular_file(fs::path(std::string(m_folder.GetString()) + "DXL"), error))
        return ServiceResult(0);
    return ServiceResult(25);
}

CString CKolm_SW_Handler::GetKolm_SW_Rev_OnFlashCard()
{
    if (!m_ready)
        return "Not Defined";
    File dxl(std::fopen((std::string(m_folder.GetString()) + "DXL").c_str(), "rb"));
    char head[12];
    if (!dxl || std::fread(head, 1, sizeof head, dxl.get()) != sizeof head)
        return "Not Defined";
    return CString(head + 3, 5);
}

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
    File dxl(std::fopen((std::string(m_folder.GetString()) + "DXL").c_str(), "rb"));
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
        const long at = std::ftell(dxl.get());
        if (std::fgetc(dxl.get()) != 'P' || std::fgetc(dxl.get()) != '=')
        {
            std::fseek(dxl.get(), at, SEEK_SET);
            continue;
        }
        char text[19] = {};
        if (std::fread(text, 1, 18, dxl.get()) != 18)
            break;
        const std::string candidate(text, 18);
        if (!prefixes[0].IsEmpty() && candidate.find(prefixes[0].GetString()) != std::string::npos &&
            candidate[10] == '_' && candidate[16] == ';')
            VELK_RETURN(CString(text, 16));
        if (!prefixes[1].IsEmpty() && candidate.find(prefixes[1].GetString()) != std::string::npos &&
            candidate[10] == '_' && candidate[17] == ';')
            VELK_RETURN(CString(text, 17));
        std::fseek(dxl.get(), at, SEEK_SET);
    }
    VELK_RETURN(CString("Not Defined"));
}

int CKolm_SW_Handler::IsFlashCardPresent(CString& folder)
{
    return m_parser.IsFlashCardPresent(folder);
}

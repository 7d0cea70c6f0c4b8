// Puts a station software package on the flash card from which the station's main switching unit
// loads: the boot images DXL and DXB in the card's root and the other sub-files in its GLOBAL folder,
// each copy read back from the card and checked against the package; and tells what software a card
// holds.
#pragma once

#include "common/export.h"
#include "common/file_info_parser.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The main program's progress captions of the IDB operations; they live with this library.
extern VELK_COMMON_API const char* const g_IDB_OperationCaptions[10];

class VELK_COMMON_API CKolm_SW_Handler
{
public:
    using ProgressCallback = void (*)(int percent);

    CKolm_SW_Handler() = default;
    virtual ~CKolm_SW_Handler();
    CKolm_SW_Handler(const CKolm_SW_Handler&) = delete;
    CKolm_SW_Handler& operator=(const CKolm_SW_Handler&) = delete;

    // The package folder, or the card's root in card mode; it ends with a path separator.
    ServiceResult Init(const CString& folder, bool cardMode);
    ServiceResult CopyFilesToFlashCard(const CString& cardRoot, const LoadableDXU_Type& unit,
                                       ProgressCallback progress);
    ServiceResult VerifyKolm_SW_OnFlashCard();
    CString GetKolm_SW_Name_OnFlashCard();
    CString GetKolm_SW_Rev_OnFlashCard();
    int IsFlashCardPresent(CString& folder);

    // The room a card offers: its free space. Tests put a card of any size in its place.
    using SpaceQuery = std::function<std::uint64_t(const CString& cardRoot)>;
    static SpaceQuery SetSpaceQuery(SpaceQuery query);

    // For tests: called with each file written on the card once it is on the medium, just before it
    // is read back for the check; a test changes the file there, as a card that lost data would.
    using CardFileHook = std::function<void(const CString& cardFile)>;
    static CardFileHook SetCardFileHook(CardFileHook hook);

    // The settings under which the two product-number prefixes of the software names are kept.
    static constexpr const char* kPrefixKey = "Flash Card";
    static constexpr const char* kPrefixValues[2] = {"Software Name Prefix 1", "Software Name Prefix 2"};

private:
    // A slice of a load file that a card file holds.
    struct CardSource
    {
        std::string loadFile;
        long long offset;
        int size;
    };

    ServiceResult CopySubfiles(const LoadFileStruct& file, const CString& globalFolder,
                               const LoadableDXU_Type& unit, ProgressCallback progress);
    ServiceResult CopyDXL_DXB_Files(const CString& cardRoot, const LoadableDXU_Type& unit,
                                    ProgressCallback progress);
    // The file of GLOBAL written last: its check waits until the next file is on its way to the card,
    // so that the card reads back the one while it writes the other. Its bytes count as copied once
    // it passed.
    struct PendingCheck
    {
        CString cardFile;
        std::vector<CardSource> sources;
        std::uint64_t bytes = 0;
    };
    // 0, or 25 when the pending file differs on the card.
    ServiceResult CheckPending(ProgressCallback progress);
    bool FilesIdentical(const CString& cardFile, const std::vector<CardSource>& sources);
    std::uint64_t GetSizeToCopy(const LoadableDXU_Type& unit);
    bool GoesToImages(const SubFileStruct& sub, const LoadableDXU_Type& unit);
    bool GoesToGlobal(const SubFileStruct& sub, const LoadableDXU_Type& unit);
    void Report(ProgressCallback progress, std::uint64_t bytes);

    CFileInfoParser m_parser;
    CString m_folder;
    CArray<LoadFileStruct> m_loadFiles;
    bool m_ready = false;
    std::uint64_t m_bytesCopied = 0;
    std::uint64_t m_bytesToCopy = 0;
    std::optional<PendingCheck> m_pending;
};

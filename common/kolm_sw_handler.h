// Puts a station software package on the flash card from which the station's main switching unit
// loads: the boot images DXL and DXB in the card's root and the other sub-files in its GLOBAL folder,
// each copy checked against a twin; and tells what software a card holds.
#pragma once

#include "common/export.h"
#include "common/file_info_parser.h"

#include <cstdint>
#include <functional>
#include <vector>

// How a sub-file of `size` bytes is moved: chunks of at most 2048 bytes, in order.
VELK_COMMON_API std::vector<size_t> CardCopyChunks(int size);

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

    // The settings under which the two product-number prefixes of the software names are kept.
    static constexpr const char* kPrefixKey = "Flash Card";
    static constexpr const char* kPrefixValues[2] = {"Software Name Prefix 1", "Software Name Prefix 2"};

private:
    ServiceResult CopySubfiles(const LoadFileStruct& file, const CString& globalFolder,
                               const LoadableDXU_Type& unit, ProgressCallback progress);
    ServiceResult CopyDXL_DXB_Files(const CString& cardRoot, const LoadableDXU_Type& unit,
                                    ProgressCallback progress);
    bool FilesIdentical(CString first, CString second);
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
    CString m_twinFolder; // a private folder for the twins of one copy
};

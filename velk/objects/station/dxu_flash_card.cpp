/*
 * Describes the flash card in the reader, as running text or as macro entries. Both public methods
 * read the drive setting first and stop when it is not defined. Otherwise they derive the card's
 * root from it, ask a software handler for the package name and revision, and have a temporary IDB
 * object read the card's IDB file.
 */
#include "dxu_flash_card.h"

#include "temp_idb.h"

#include "velk/objects/object_call.h"

namespace
{

constexpr const char* kNotDefined = "not defined";
constexpr const char* kNoCard = "No flash card found in the reader.";

// "E:\" and the like: a drive letter and a colon.
bool IsDriveSetting(const CString& setting)
{
    // The length test comes first so that both index reads stay inside the string.
    return setting.GetLength() >= 2 && setting[1] == ':' &&
           ((setting[0] >= 'A' && setting[0] <= 'Z') || (setting[0] >= 'a' && setting[0] <= 'z'));
}

} // namespace

CDXU_FlashCardObj::CDXU_FlashCardObj() : TOperTable("Flash Card", -1, -1, votNone) {}

CString CDXU_FlashCardObj::GetDriveSetting()
{
    return GetRegString("File", "Flash Card Drive", kNotDefined, 1);
}

CString CDXU_FlashCardObj::ReaderText(const CString& setting)
{
    return IsDriveSetting(setting) ? setting.Left(2) : setting;
}

CString CDXU_FlashCardObj::CardRoot(const CString& setting)
{
    // The empty test must precede the last-character read, which would otherwise use index -1. A
    // folder "/card" becomes "/card/", while "/card/" is returned unchanged.
    if (IsDriveSetting(setting) || setting.IsEmpty() || setting[setting.GetLength() - 1] == '/')
        return setting;
    return setting + "/";
}

CString CDXU_FlashCardObj::CardIDB(const CString& setting)
{
    return CardRoot(setting) + "IDB";
}

CString CDXU_FlashCardObj::IDB_Text(const CString& setting)
{
    VELK_TRACE_FUNCTION("CDXU_FlashCardObj::IDB_Text()");
    CTemp_IDB_Obj idb;
    CString text;
    const ServiceResult result = idb.GetInfo(text, CardIDB(setting));
    // The failure's text takes the place of the IDB text, so callers always have something to show
    // and get no result code.
    if (result != srOK)
        text = g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP);
    VELK_RETURN(text);
}

void CDXU_FlashCardObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CDXU_FlashCardObj::GetInfo()");
    // Assigned, not appended: whatever the caller had in info is dropped. The base text comes
    // last, and is not added when the setting is undefined.
    info = "Drive for flash card reader:\r\n  ";
    const CString setting = GetDriveSetting();
    if (setting == kNotDefined)
    {
        info += "Not defined.\r\n";
        VELK_RETURN();
    }
    info += ReaderText(setting) + "\r\n";
    // The size is divided by 1024 * 1024, so 16777216 is shown as 16.0 MB.
    info.AppendFormat("Flash card size:\r\n %.1f MB\r\n", double(GetDiskSize(setting)) / 1048576.0);
    info += "Kolm SW:\r\n";
    CKolm_SW_Handler handler;
    CString root = CardRoot(setting);
    handler.Init(root, true);
    if (handler.IsFlashCardPresent(root) != 0)
    {
        info += "  File Package Name: " + handler.GetKolm_SW_Name_OnFlashCard() + "\r\n";
        info += "  Revision: " + handler.GetKolm_SW_Rev_OnFlashCard() + "\r\n";
    }
    else
        info += CString(kNoCard) + "\r\n\r\n";
    // Read whether or not a software package was found, since the IDB is a separate file under the
    // card's root.
    info += "IDB:\r\n" + IDB_Text(setting);
    CBaseObject::GetInfo(info);
    VELK_RETURN();
}

void CDXU_FlashCardObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CDXU_FlashCardObj::GetMacroInfo()");
    const CString setting = GetDriveSetting();
    // Only the "IDB" key is set in this case; the drive and package keys stay absent from the map.
    if (setting == kNotDefined)
    {
        info.SetAt("IDB", "Not defined.");
        VELK_RETURN();
    }
    info.SetAt("Flash Card Drive", ReaderText(setting));
    CKolm_SW_Handler handler;
    CString root = CardRoot(setting);
    handler.Init(root, true);
    if (handler.IsFlashCardPresent(root) != 0)
    {
        info.SetAt("Kolm SW Revision", handler.GetKolm_SW_Rev_OnFlashCard());
        info.SetAt("File Package Name", handler.GetKolm_SW_Name_OnFlashCard());
    }
    else
        info.SetAt("File Package Name", kNoCard);
    info.SetAt("IDB", IDB_Text(setting));
    VELK_RETURN();
}

// The flash card in the terminal's card reader, onto which the station software and an IDB are
// loaded for the main unit: it shows the reader, the card's size, the software package and the IDB
// on the card. Nothing is kept: every text reads the setting, the drive and the card again.
#pragma once

#include "velk/objects/base_object.h"

class CDXU_FlashCardObj : public TOperTable<CDXU_FlashCardObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CDXU_FlashCardObj";
    CDXU_FlashCardObj();
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;

    // The setting "Flash Card Drive" under "File": a drive ("E:\") or, on this system, a folder;
    // "not defined" without one.
    static CString GetDriveSetting();
    // How the reader is shown: a drive by its first two characters ("E:"), a folder whole.
    static CString ReaderText(const CString& setting);
    // The card's root for the software files (ending with a separator) and its IDB file.
    static CString CardRoot(const CString& setting);
    static CString CardIDB(const CString& setting);

private:
    // The IDB text of the card, or the text of the read's failure.
    CString IDB_Text(const CString& setting);
};

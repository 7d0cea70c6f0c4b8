// The key attributes of the station software: the cabinet models, unit variants and features the
// release running in the main unit supports, read from the main unit's software file over the second
// link window by window.
#pragma once

#include "velk/facade/quil_app.h"

#include "general/general.h"

#include <memory>

class CReadKey_Attribute
{
public:
    // The first bytes of the software file: the header fields that lead to the file-information area.
    static constexpr int kHeaderBytes = 100;
    // Each window of the search for the key list.
    static constexpr int kWindowBytes = 600;

    explicit CReadKey_Attribute(CQuil_App* quilApp);
    ~CReadKey_Attribute();
    CReadKey_Attribute(const CReadKey_Attribute&) = delete;
    CReadKey_Attribute& operator=(const CReadKey_Attribute&) = delete;

    // The header, then the key list searched from the file-information area on; the last read's result
    // (11 when the header points outside itself).
    ServiceResult ReadKey(Kolm_SW_Revision step);
    // Bytes `first` up to `end` into the data buffer (end - first bytes; the station may answer one
    // more, which is dropped). Empties the attributes.
    ServiceResult ReadData(int first, int end);
    // Searches the key list from the header read last; the attributes found are put into the map.
    ServiceResult ParseData(Kolm_SW_Revision step);
    // Where the search starts within the file-information area, by software revision step.
    static int GetFileInfoOffset(Kolm_SW_Revision step);

    // The attributes found by the last read (empty when it found no list).
    const CMap<Key_Attribute, Key_Attribute, bool, bool>& Attributes() const { return m_attributes; }
    // The bytes of the last window read.
    int DataLength() const { return m_dataLength; }
    const BYTE* Data() const { return m_pData.get(); }

private:
    // Scans the window for ';' from `from`; its position or -1.
    int FindListEnd(int from) const;
    void StoreList(int from, int end);
    DWORD BigEndianAt(int position) const;

    CQuil_App* m_pQuilApp;
    int m_textLength = 0;
    std::unique_ptr<BYTE[]> m_pData;
    int m_dataLength = 0;
    CMap<Key_Attribute, Key_Attribute, bool, bool> m_attributes;
};

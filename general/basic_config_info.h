// CBasicConfig_Info: the radio properties of a basic configuration, read from its name. A basic
// configuration travels between modules only as its id; every answer looks the name up afresh in
// g_basicConfigTypeConvTableObj, so the decoder holds nothing and callers make one where they ask.
#pragma once

#include "general/conv_tables.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"
#include "platform/core/export.h"

class VELK_GENERAL_API CBasicConfig_Info
{
public:
    CBasicConfig_Info();
    virtual ~CBasicConfig_Info();

    CDU_Type GetCDU(const BasicConfigType& basicConfig) const;
    SystemType GetFrequency(const BasicConfigType& basicConfig) const;
    DuplexerType GetDuplexer(const BasicConfigType& basicConfig) const;
    TMA_Type GetTMA(const BasicConfigType& basicConfig) const;
    // cabinetText is the cabinet type's text as ID_ToText gives it ("DokaV2", "Hami", ...).
    TX_CombiningType GetTX_Combining(const BasicConfigType& basicConfig, const CString& cabinetText) const;
    RX_AntSharingType GetRX_AntSharing(const BasicConfigType& basicConfig) const;
    RX_DiversityType GetRX_Diversity(const BasicConfigType& basicConfig) const;
    // -1 when the name holds no such number.
    int GetMaxNrTRX(const BasicConfigType& basicConfig) const;
    int GetMaxNrAntennas(const BasicConfigType& basicConfig) const;
    CascadingType GetRBBCascIntern(const BasicConfigType& basicConfig) const;
    RingType GetRing(const BasicConfigType& basicConfig) const;
    SplitterType GetSplitter(const BasicConfigType& basicConfig) const;

    // The description for display, one "\r\n"-terminated line per property. rxDiversityText is shown
    // for the "2/4-Way" diversity; mainUnitType 4 (a DUG) drops the CDU-related lines; radioName is
    // the radio unit that serves the sector, or empty.
    void GetInfo(const BasicConfigType& basicConfig, const CString& cabinetText, CString& info,
                 const CString& rxDiversityText, unsigned char mainUnitType, CString radioName) const;
    // Sets the nine keys of the IDB object's macro description; other keys stay.
    void GetMacroInfo(const BasicConfigType& basicConfig, const CString& cabinetText,
                      CMapStringToString& infoMap) const;
};

/*
 * Decodes the name of a basic configuration, character by character, into CDU, frequency,
 * duplexer, TMA, combining, diversity and the highest TRX and antenna counts. NameOf fetches the
 * name, small helpers search it without leaving its bounds, and the getters turn what they find
 * into enum values or numbers. The CDU type is the base of several other answers: TMA, TX
 * combining, cascading and ring all branch on it, so a changed letter there moves them too.
 * GetInfo and GetMacroInfo gather the getters' results and pass the enum values through the
 * conversion tables, one into display lines, the other into map entries.
 */
#include "general/basic_config_info.h"

#include "general/trace.h"

namespace
{

CString NameOf(const BasicConfigType& basicConfig)
{
    // The table gets its rows at its first lookup, through the filler that InitBasicConfigTable
    // sets, so that function has to run before a name is asked for.
    return g_basicConfigTypeConvTableObj.ID_ToText(basicConfig, CT_PLAIN_LOOKUP);
}

// The character at a position; at or past the end of the name there is none (0), which matches no
// letter or digit. Names from the table are never read beyond their end.
char At(const CString& name, int position)
{
    if (position < 0 || position >= name.GetLength())
        return '\0';
    return name.GetAt(position);
}

bool Holds(const CString& name, const char* text)
{
    // Find gives 0 for a match at the very start and a negative value for none, hence the
    // comparison with 0. Case counts: "d" and "D", or "h" and "H", mean different things to the
    // getters.
    return name.Find(text) >= 0;
}

bool IsDigit(char c)
{
    // A plain range check, which unlike the C library's isdigit takes negative char values and
    // does not depend on the locale.
    return c >= '0' && c <= '9';
}

// The one- or two-digit number after the first `marker`: the second character counts only when it
// lies inside the name and is not `stop`. -1 without a marker, 0 when no digit follows it.
int NumberAfter(const CString& name, char marker, char stop)
{
    // In "C18_5.6" the marker '_' gives 5, as the '.' behind it ends the number, and the marker
    // '.' gives 6. Three digits after the marker would yield only the first two.
    const int position = name.Find(marker);
    if (position < 0)
        return -1;
    const char first = At(name, position + 1);
    const char second =
        position + 2 < name.GetLength() && At(name, position + 2) != stop ? At(name, position + 2) : '\0';
    if (!IsDigit(first))
        return 0;
    int number = first - '0';
    if (IsDigit(second))
        number = number * 10 + (second - '0');
    return number;
}

CString TextOf(CConversionTable& table, int id)
{
    return table.ID_ToText(id, CT_PLAIN_LOOKUP);
}

CString NumberText(int number, const char* unknown)
{
    // Only a negative number counts as unknown; a 0, from a marker without a digit behind it, is
    // printed as "0".
    if (number < 0)
        return CString(unknown);
    CString text;
    text.Format("%d", number);
    return text;
}

} // namespace

CBasicConfig_Info::CBasicConfig_Info()
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::CBasicConfig_Info()");
}

CBasicConfig_Info::~CBasicConfig_Info()
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::~CBasicConfig_Info()");
}

CDU_Type CBasicConfig_Info::GetCDU(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetCDU()");
    const CString name = NameOf(basicConfig);
    // A leading 'P' is skipped, so the letter after it decides: "PC+" is read like "C+" and gives
    // 4. An empty name, or "P" alone, reads as 0 and ends in the default, 11.
    const int k = At(name, 0) == 'P' ? 1 : 0;
    const char next = At(name, k + 1);
    int type;
    switch (At(name, k))
    {
    case 'A':
        type = 1;
        break;
    case 'C':
        type = next == '+' ? 4 : 2;
        break;
    case 'D':
        type = 3;
        break;
    case 'F':
        type = 9;
        break;
    case 'G':
        type = 8;
        break;
    case 'J':
        type = -4;
        break;
    case 'K':
        type = -9;
        break;
    case 'L':
        type = 10;
        break;
    case 'M':
        // 'M' is the one letter that needs a second one to choose the type; with any second
        // character not listed here it stays 7.
        switch (next)
        {
        case 'A':
            type = -6;
            break;
        case 'B':
            type = -7;
            break;
        case 'C':
            type = -8;
            break;
        case 'D':
            type = -10;
            break;
        case 'F':
            type = -11;
            break;
        case 'G':
            type = -12;
            break;
        default:
            type = 7;
            break;
        }
        break;
    case 'N':
        type = -3;
        break;
    case 'T':
        type = -5;
        break;
    case 'V':
        type = 5;
        break;
    case 'X':
        type = 6;
        break;
    default:
        type = 11;
        break;
    }
    VELK_RETURN(static_cast<CDU_Type>(type));
}

SystemType CBasicConfig_Info::GetFrequency(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetFrequency()");
    const CString name = NameOf(basicConfig);
    int position = 0;
    // The letters in front vary in number, so the scan stops at the first digit wherever it is. A
    // name without digits runs to its end, where At gives 0 and the default applies.
    while (position < name.GetLength() && !IsDigit(At(name, position)))
        ++position;
    int type;
    switch (At(name, position))
    {
    case '1':
        // A leading 1 is ambiguous and needs the next digit: "C18_5.6" gives 1, "C19_5.6" gives 2,
        // and another follower gives 32. For 4, 8 and 9 one digit is enough, as in "D9_3.6", which
        // gives 8.
        type = At(name, position + 1) == '8' ? 1 : At(name, position + 1) == '9' ? 2 : 32;
        break;
    case '4':
        type = 4;
        break;
    case '8':
        type = 16;
        break;
    case '9':
        type = 8;
        break;
    default:
        type = 32;
        break;
    }
    VELK_RETURN(static_cast<SystemType>(type));
}

DuplexerType CBasicConfig_Info::GetDuplexer(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetDuplex()");
    VELK_RETURN(Holds(NameOf(basicConfig), "d") ? dupYes : dupNo);
}

TMA_Type CBasicConfig_Info::GetTMA(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetTMA()");
    const CString name = NameOf(basicConfig);
    // For these CDU types the name itself marks a TMA with "t". For the others a TMA is assumed
    // unless something below rules it out, so a CDU type added to GetCDU lands in that second
    // group until it is listed here.
    switch (GetCDU(basicConfig))
    {
    case 8:
    case 9:
    case 10:
    case -4:
    case -5:
    case -6:
    case -7:
    case -8:
    case -9:
    case -11:
    case -12:
        VELK_RETURN(Holds(name, "t") ? tmaYes : tmaNo);
    default:
        break;
    }
    if (Holds(name, "d") || Holds(name, "N"))
        VELK_RETURN(tmaNo);
    // Configurations of these names have no TMA although nothing in the name says so.
    static const char* const withoutTMA[] = {"D9_3.6",  "A18_4.2",   "A18_4.2/1", "C18_5.6",   "C19_5.6",
                                             "C18_4.4", "C19_4.4",   "C18_4.4/1", "C19_4.4/1", "C18_4.1",
                                             "C19_4.1", "C18_4.1/1", "C19_4.1/1"};
    // The whole name is compared, which is why variants such as "C18_4.4" and "C18_4.4/1" have
    // entries of their own. "D9_3.6" gives tmaNo, while "D9_3.6/1" would fall through to tmaYes.
    for (const char* listed : withoutTMA)
        if (name == listed)
            VELK_RETURN(tmaNo);
    VELK_RETURN(tmaYes);
}

TX_CombiningType CBasicConfig_Info::GetTX_Combining(const BasicConfigType& basicConfig,
                                                    const CString& cabinetText) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetTX_Combining()");
    const CString name = NameOf(basicConfig);
    // An "H" anywhere in the name settles the answer before the CDU type is looked at, so this
    // test must stay ahead of the switch. The cabinet text matters only here and for CDU type 7.
    if (Holds(name, "H"))
        VELK_RETURN(cabinetText == "DokaV2" ? txcEHCU : txcHCU);
    const bool hybrid = Holds(name, "h");
    int type;
    switch (GetCDU(basicConfig))
    {
    case 8:
    case 10:
    case -4:
    case -9:
        type = hybrid ? txcDTRUHybridCombiner : txcUncombined;
        break;
    case -6:
    case -8:
    case -11:
        type = hybrid ? txcHybridCombiner : txcUncombined;
        break;
    case 3:
    case 9:
        type = txcFilterCombiner;
        break;
    case 2:
    case 4:
    case -3:
        type = txcHybridCombiner;
        break;
    case 7:
        type = cabinetText == "Hami" ? txcHybridCombiner : txcNo;
        break;
    case 1:
    case -5:
    case -7:
    case -10:
        type = txcNo;
        break;
    default:
        // Reached for CDU types 5, 6, 11 and -12.
        type = -1;
        break; // shows as the table's "Unknown"
    }
    VELK_RETURN(static_cast<TX_CombiningType>(type));
}

RX_AntSharingType CBasicConfig_Info::GetRX_AntSharing(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetRX_AntSharing()");
    VELK_RETURN(Holds(NameOf(basicConfig), "a") ? rasYes : rasNo);
}

RX_DiversityType CBasicConfig_Info::GetRX_Diversity(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetRX_Diversity()");
    const CString name = NameOf(basicConfig);
    const int underscore = name.Find('_');
    // Only the part before the underscore carries the diversity suffix; without an underscore the
    // whole name is taken.
    const CString prefix = underscore < 0 ? name : name.Left(underscore);
    if (prefix.IsEmpty())
        VELK_RETURN(rxdUnknown);
    const char last = At(prefix, prefix.GetLength() - 1);
    // The length test keeps a short prefix that merely ends in 4 or o from being taken for one
    // with a suffix: a prefix needs at least five characters before its last one is read this way.
    if (prefix.GetLength() > 4 && last == '4')
        VELK_RETURN(rxd4Way);
    if (prefix.GetLength() > 4 && last == 'o')
        VELK_RETURN(rxd2_4Way);
    // Only a count of exactly 1 means no diversity. A missing count (-1) or an unreadable one (0)
    // goes on to the ids below and, if not listed there, ends as two-way.
    if (GetMaxNrAntennas(basicConfig) == 1)
        VELK_RETURN(rxdNo);
    // Two antennas, yet no diversity: these configurations are told apart by their ids.
    switch (static_cast<int>(basicConfig))
    {
    case 5104:
    case 5105:
    case 5134:
    case 5135:
    case 10101:
    case 10102:
        VELK_RETURN(rxdNo);
    default:
        break;
    }
    VELK_RETURN(rxd2Way);
}

int CBasicConfig_Info::GetMaxNrTRX(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetMaxNrTRC()");
    // "A18_4.2/1" gives 2: the number after the first '.', ended by the '/'.
    VELK_RETURN(NumberAfter(NameOf(basicConfig), '.', '/'));
}

int CBasicConfig_Info::GetMaxNrAntennas(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetMaxNrAntenna()");
    // "A18_4.2/1" gives 4: the number after the first '_', ended by the '.'.
    VELK_RETURN(NumberAfter(NameOf(basicConfig), '_', '.'));
}

CascadingType CBasicConfig_Info::GetRBBCascIntern(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetRBBCascIntern()");
    // Both conditions must hold, and GetRing tests the same pair, so the two answers go together;
    // a change to one needs a look at the other.
    VELK_RETURN(GetCDU(basicConfig) == cduMG && Holds(NameOf(basicConfig), "/31") ? casYes : casNo);
}

RingType CBasicConfig_Info::GetRing(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetRing()");
    VELK_RETURN(GetCDU(basicConfig) == cduMG && Holds(NameOf(basicConfig), "/31") ? rtYes : rtNo);
}

SplitterType CBasicConfig_Info::GetSplitter(const BasicConfigType& basicConfig) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetSplitter()");
    VELK_RETURN(Holds(NameOf(basicConfig), "s") ? splYes : splNo);
}

void CBasicConfig_Info::GetInfo(const BasicConfigType& basicConfig, const CString& cabinetText, CString& info,
                                const CString& rxDiversityText, unsigned char mainUnitType,
                                CString radioName) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetInfo()");
    // A DUG's radio units carry no CDU, so the CDU-related lines are left out for it.
    const bool dug = mainUnitType == rutDUG_Zuna;
    // The lines are collected here and info is assigned only at the end, so a caller may pass the
    // same string as info and as one of the input texts. A DUG gets five lines at most, other main
    // units nine.
    CString text;
    if (!dug)
        text += "    CDU type: " + TextOf(g_CDU_TypeConvTableObj, GetCDU(basicConfig)) + "\r\n";
    text += "    Frequency: " + TextOf(g_systemTypeConvTableObj, GetFrequency(basicConfig)) + "\r\n";
    if (!dug)
        text += "    Duplexer: " + TextOf(g_duplexerTypeConvTableObj, GetDuplexer(basicConfig)) + "\r\n";
    text += "    TMA: " + TextOf(g_TMA_TypeConvTableObj, GetTMA(basicConfig)) + "\r\n";
    if (!dug)
        text += "    TX combining: " +
                TextOf(g_tx_combiningTypeConvTableObj, GetTX_Combining(basicConfig, cabinetText)) + "\r\n";
    text +=
        "    RX antenna sharing: " + TextOf(g_rx_antSharingTypeConvTableObj, GetRX_AntSharing(basicConfig)) +
        "\r\n";
    const RX_DiversityType diversity = GetRX_Diversity(basicConfig);
    // The table's text is replaced by the caller's for rxd2_4Way alone; GetMacroInfo has no such
    // parameter and uses the table's text for that value too.
    text += "    RX Diversity: " +
            (diversity == rxd2_4Way ? rxDiversityText : TextOf(g_rx_diversityTypeConvTableObj, diversity)) +
            "\r\n";
    // The radio name counts only for a DUG: if it contains "Ovra" the "Max RUS" line is dropped.
    // For other main units it is ignored and the same number appears as "Max TRX".
    if (!(dug && Holds(radioName, "Ovra")))
        text += CString(dug ? "    Max RUS: " : "    Max TRX: ") +
                NumberText(GetMaxNrTRX(basicConfig), "Unknown") + "\r\n";
    if (!dug)
        text += "    Max antennas: " + NumberText(GetMaxNrAntennas(basicConfig), "Unknown") + "\r\n";
    info = text;
    VELK_RETURN();
}

void CBasicConfig_Info::GetMacroInfo(const BasicConfigType& basicConfig, const CString& cabinetText,
                                     CMapStringToString& infoMap) const
{
    VELK_TRACE_FUNCTION("CBasicConfig_Info::GetMacroInfo()");
    // Unlike GetInfo, nothing is left out for a DUG here, since the main unit type is not passed
    // in.
    infoMap.SetAt("CDU", TextOf(g_CDU_TypeConvTableObj, GetCDU(basicConfig)));
    infoMap.SetAt("Frequency", TextOf(g_systemTypeConvTableObj, GetFrequency(basicConfig)));
    infoMap.SetAt("Duplexer", TextOf(g_duplexerTypeConvTableObj, GetDuplexer(basicConfig)));
    infoMap.SetAt("TMA", TextOf(g_TMA_TypeConvTableObj, GetTMA(basicConfig)));
    infoMap.SetAt("TXCombining",
                  TextOf(g_tx_combiningTypeConvTableObj, GetTX_Combining(basicConfig, cabinetText)));
    infoMap.SetAt("RXAntennaSharing", TextOf(g_rx_antSharingTypeConvTableObj, GetRX_AntSharing(basicConfig)));
    infoMap.SetAt("RXDiversity", TextOf(g_rx_diversityTypeConvTableObj, GetRX_Diversity(basicConfig)));
    // A missing number is written as "unknown" in lower case here but "Unknown" in GetInfo, which
    // matters to code that compares the text.
    infoMap.SetAt("MaxTRX", NumberText(GetMaxNrTRX(basicConfig), "unknown"));
    infoMap.SetAt("MaxAntennas", NumberText(GetMaxNrAntennas(basicConfig), "unknown"));
    VELK_RETURN();
}

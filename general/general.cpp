/*
 * Classifies cabinets, radio units and alarm inlets, and converts positions, ids, powers, sizes
 * and texts. The cabinet type code ties the classifiers together: OldCabinetModel and
 * CabinetTypeForMainUnit yield one, GetKolm_Family splits the codes into two series, and that
 * split steers IsDUGwithRUG, IsDUGwithCPRI_Kolm and GetHW_Unit. The functions keep no state of
 * their own between calls; results leave through the return value or through reference arguments.
 * A function that opens a trace frame leaves it through VELK_RETURN or VELK_ERROR_RETURN, so an
 * added exit must do the same.
 */
#include "general/general.h"

#include "general/error_handler.h"
#include "general/general_log.h"
#include "general/trace.h"

#include <sys/statvfs.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace
{

// The character at a position, or none (0) at and past the end.
char At(const CString& text, int position)
{
    // A product text may end right after the unit name; ConvertFrequencyToSystemType then gets 0
    // here, which matches none of its band digits.
    if (position < 0 || position >= text.GetLength())
        return '\0';
    return text.GetAt(position);
}

// These codes are exactly the second column of kTwoTypeModels, so a type chosen by
// CabinetTypeForMainUnit for main unit type 0 is a variant here. A row added there needs its code
// considered here too.
bool IsRUG_Variant(CabinetType cabinetType)
{
    switch (cabinetType)
    {
    case 50:
    case 54:
    case 55:
    case 58:
    case 60:
    case 62:
        return true;
    default:
        return false;
    }
}

// The first inlet a port id covers and how many: six ports of sixteen inlets, then six of eight.
bool InletsOfPortId(int portId, int& first, int& count)
{
    if (portId >= 0 && portId <= 5)
    {
        first = 16 * portId;
        count = 16;
        return true;
    }
    // The small ports continue where the large ones stop, at inlet 96: port id 7 covers 96 + 8 * 1
    // = 104 to 111, and id 11 ends at 143.
    if (portId >= 6 && portId <= 11)
    {
        first = 96 + 8 * (portId - 6);
        count = 8;
        return true;
    }
    // The outputs are left as they were, so a caller must test the result before it reads them.
    return false;
}

CString CabinetText(CabinetType cabinetType)
{
    return g_cabinetTypeConvTableObj.ID_ToText(cabinetType, CT_PLAIN_LOOKUP);
}

// The plain exchange sort: element j+1 moves before element j only when it is strictly smaller, so
// equal elements keep their order.
template <class T, class Less> void ExchangeSort(std::vector<T>& items, Less less)
{
    // Each outer pass moves the largest remaining element to the end, which is why the inner range
    // shrinks by i. The bounds are written as i + 1 < n because n is unsigned: n - 1 would wrap
    // round for an empty list. The cost grows with the square of the length.
    const size_t n = items.size();
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = 0; j + 1 < n - i; ++j)
            if (less(items[j + 1], items[j]))
                std::swap(items[j], items[j + 1]);
}

// A hexadecimal digit as the decoder reads it, without checking that it is one.
int DigitValue(char c)
{
    // For capital letters 'A' (65) gives 10 and 'F' gives 15; '0' (48) gives 0. Lower-case letters
    // would come out too large, so AsciiAscii2Ch raises its tokens to upper case first.
    return c >= 'A' ? c - 55 : c - 48;
}

} // namespace

// ---- Cabinet, unit and radio classification ------------------------------------------------------------

Kolm_Family GetKolm_Family(CabinetType cabinetType)
{
    VELK_TRACE_LOOKUP("GetKolm_Family()");
    VELK_RETURN(static_cast<int>(cabinetType) >= 48 ? kfNewerSeries : kfOlderSeries);
}

namespace
{

struct OldModelWord
{
    const char* word;
    int model;
};
// The words are tried in this order and the first one contained in the text wins. The models 1 to
// 5 lie below 48 and so belong to the older series.
constexpr OldModelWord kOldModelWords[] = {{"Bemi", 1}, {"Bira", 2}, {"Bolu", 3}, {"Feso", 4}, {"Goba", 5}};

struct TwoTypeModel
{
    int model;
    int first;  // any main unit type but 0
    int second; // main unit type 0
};
constexpr TwoTypeModel kTwoTypeModels[] = {{48, 48, 55}, {49, 53, 50}, {52, 52, 54},
                                           {56, 56, 58}, {59, 59, 60}, {61, 61, 62}};

// Only the model column is searched. A code that appears just as a result, such as 53 or 55, is
// not found and counts as having a single type.
const TwoTypeModel* FindTwoTypeModel(CabinetType model)
{
    for (const TwoTypeModel& row : kTwoTypeModels)
        if (row.model == static_cast<int>(model))
            return &row;
    return nullptr;
}

} // namespace

// The word may stand anywhere in the text, but its case must match. A null text and a text without
// a listed word both give ctUnknown.
CabinetType OldCabinetModel(const char* text)
{
    if (text != nullptr)
        for (const OldModelWord& row : kOldModelWords)
            if (std::strstr(text, row.word) != nullptr)
                return static_cast<CabinetType>(row.model);
    return ctUnknown;
}

bool HasTwoCabinetTypes(CabinetType model)
{
    return FindTwoTypeModel(model) != nullptr;
}

// A model without a row is its own cabinet type. Model 49 becomes 50 for main unit type 0 and 53
// for any other; model 48 becomes 55 or stays 48.
CabinetType CabinetTypeForMainUnit(CabinetType model, BYTE mainUnitType)
{
    const TwoTypeModel* row = FindTwoTypeModel(model);
    if (row == nullptr)
        return model;
    return static_cast<CabinetType>(mainUnitType == 0 ? row->second : row->first);
}

bool IsDUGwithRUG(CabinetType cabinetType)
{
    // The frame closes before the family is asked, so the two frames follow each other in the ring.
    const bool rug = [cabinetType]
    {
        VELK_TRACE_FUNCTION("IsDUGwithRUG()");
        VELK_RETURN(IsRUG_Variant(cabinetType));
    }();
    // The family is the left operand, so its frame is traced even when rug is false. Swapping the
    // operands would keep the result but change the trace.
    return GetKolm_Family(cabinetType) == kfNewerSeries && rug;
}

bool IsDUGwithCPRI_Kolm(CabinetType cabinetType)
{
    const bool rug = [cabinetType]
    {
        VELK_TRACE_LOOKUP("IsDUGwithCPRI_Kolm()");
        VELK_RETURN(IsRUG_Variant(cabinetType));
    }();
    // Here the family test matters for the result: code 3 is no RUG variant, yet it gives false
    // because it belongs to the older series.
    return GetKolm_Family(cabinetType) == kfNewerSeries && !rug;
}

SHU_Type GetSHU_Type(CabinetType cabinetType)
{
    switch (cabinetType)
    {
    case ctLafe:
        return shuType2;
    case ctKixaRUS:
    case ctKixaRUG:
        return shuType3;
    default:
        return shuType1;
    }
}

// Looks for a known unit name first and reads the band digit after it; only a text without such a
// name is searched for bare frequency digits. The result is -1 when nothing fits or the text
// contains "Unrecognized". For example, "RUS 12 B3" gives stGSM1800.
SystemType ConvertFrequencyToSystemType(const CString& productText)
{
    VELK_TRACE_FUNCTION("ConvertFrequencyToSystemType()");
    int systemType = -1;
    if (productText.Find("Unrecognized") < 0)
    {
        // The unit names that carry the band as the character after them, in the order they are tried.
        static const char* const unitNames[] = {
            "RUS ka B",  "RUS 0Z B",     "RUS 0Y B",     "Ovra 21 B",    "Ovra 11 B",   "RUS 32A B",
            "Ovra 32 B", "RUS ke B",     "RUS ki B",     "RUS ko B",     "RUS 12 B",    "RUS 13 B",
            "RUS 14 B",  "RUS 14s B",    "RUS 32 B",     "RRULibaB",     "RRULoduB",    "RRUMozuB",
            "RRULupiB",  "Radio Liba B", "Radio Lodu B", "Radio Mozu B", "Radio Lupi B"};
        bool found = false;
        for (const char* unitName : unitNames)
        {
            const int position = productText.Find(unitName);
            if (position < 0)
                continue;
            found = true;
            // The position just past the name holds the band digit, since each name in the list
            // ends in its 'B'.
            switch (At(productText, position + CString(unitName).GetLength()))
            {
            case '0':
            case '8':
                systemType = stGSM900;
                break;
            case '2':
                systemType = stGSM1900;
                break;
            case '3':
                systemType = stGSM1800;
                break;
            case '5':
                systemType = stGSM800;
                break;
            // A known unit with another band, or with none, stays at -1. As found is already set,
            // the digits of the unit name, such as the 14 in "RUS 14 B", are not mistaken for a
            // frequency below.
            default:
                systemType = -1;
                break;
            }
            break;
        }
        if (!found)
        {
            // The two-digit searches must come first: "1900" also contains "9" and "1800" also
            // contains "8", so the single digits would claim them for the wrong band.
            if (productText.Find("19") >= 0)
                systemType = stGSM1900;
            else if (productText.Find("18") >= 0)
                systemType = stGSM1800;
            else if (productText.Find("9") >= 0)
                systemType = stGSM900;
            else if (productText.Find("8") >= 0)
                systemType = stGSM800;
            else if (productText.Find("4") >= 0)
                systemType = stGSM450;
        }
    }
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__,
             BuildString("[ConvertFrequencyToSystemType] systemType: %d", systemType));
    VELK_RETURN(static_cast<SystemType>(systemType));
}

namespace
{

struct NamePair
{
    const char* marketName;
    const char* ruName;
};

// One table serves both directions, so a new pair extends both conversions.
const NamePair g_namePairs[] = {
    {"Radio Liba", "RRU Liba"},
    {"Radio Mozu", "RRU Mozu"},
    {"Radio Lodu", "RRU Lodu"},
    {"Radio Lupi", "RRU Lupi"},
};

} // namespace

// A match returns the bare table name and drops the rest of the text: "Radio Liba B3" becomes "RRU
// Liba". A name without a match comes back unchanged.
CString Convert_marketName_to_ruName(const CString& name)
{
    VELK_TRACE_FUNCTION("Convert_marketName_to_ruName()");
    for (const NamePair& pair : g_namePairs)
        if (name.Find(pair.marketName) >= 0)
            VELK_RETURN(CString(pair.ruName));
    VELK_RETURN(name);
}

// Like its counterpart, this keeps nothing around the matched name, so converting there and back
// loses any suffix.
CString Convert_ruName_to_marketName(const CString& name)
{
    VELK_TRACE_FUNCTION("Convert_ruName_to_marketName()");
    for (const NamePair& pair : g_namePairs)
        if (name.Find(pair.ruName) >= 0)
            VELK_RETURN(CString(pair.marketName));
    VELK_RETURN(name);
}

CString RE_TypeUnitName(int reType)
{
    VELK_TRACE_FUNCTION("RE_TypeUnitName()");
    CString name = Convert_marketName_to_ruName(g_reTypeConvTableObj.ID_ToText(reType, CT_PLAIN_LOOKUP));
    // The blanks are replaced only after the conversion, because the table names contain blanks
    // and would no longer be found. "Radio Liba" becomes "RRU Liba" and then "RRU_Liba".
    name.Replace(" ", "_");
    VELK_RETURN(name);
}

// Maps ranges of structure revisions to a step, with the first matching bound deciding. A higher
// revision does not always give a higher step: 173 gives 11, 174 gives 0 and 175 gives 12.
Kolm_SW_Revision ConvertStructRevToKolm_SW_Revision(StructRev structRev)
{
    VELK_TRACE_FUNCTION("ConvertStructRevToKolm_SW_Revision()");
    int step;
    if (structRev < 74)
        step = 0;
    else if (structRev <= 87)
        step = 1;
    else if (structRev <= 113)
        step = 2;
    else if (structRev <= 154)
        step = 3;
    else if (structRev == 155)
        step = 4;
    else if (structRev == 156)
        step = 5;
    else if (structRev <= 167)
        step = 6;
    else if (structRev <= 169)
        step = 7;
    else if (structRev > 188)
        step = 19;
    else
    {
        // One revision after another; 174, 176 and 178 enable nothing of their own.
        static const int steps[] = {
            8,  // 170
            9,  // 171
            10, // 172
            11, // 173
            0,  // 174
            12, // 175
            0,  // 176
            13, // 177
            0,  // 178
            14, // 179
            15, // 180
            15, // 181
            16, // 182
            17, // 183
            17, // 184
            17, // 185
            18, // 186
            18, // 187
            18, // 188
        };
        // The branches above leave just 170 to 188 for this point, which matches the 19 entries.
        // Moving either bound means changing the table and this offset with it.
        step = steps[structRev - 170];
    }
    VELK_RETURN(static_cast<Kolm_SW_Revision>(step));
}

TMAvoltage_type GetAntennaSysVol(AntennaSystemDeviceType deviceType)
{
    switch (deviceType)
    {
    case asdNo:
    case asdEXTTMA:
        return tvNoVoltage;
    case asd12VCWA:
        return tv12V;
    case asd17VCWA:
    case asdRIUTMA:
    case asdRIU:
    case asdATMA:
        return tv17V;
    case asd30VTMA:
        return tv30V;
    // A device type not listed is reported as unknown, which is distinct from the devices known to
    // need no voltage.
    default:
        return tvUnknownVoltage;
    }
}

// Fills in the default fan group states for a cabinet. Only as many entries are written as the
// chosen case lists; the others keep the caller's values, so the caller should initialise the
// array. Every profile other than cpStandard is treated as extended.
void GetFanGroupList(FuncStateType (&fanGroupList)[8], CabinetType cabinetType, ClimateProfile profile,
                     Kolm_ClimateRegulationSystem regulationSystem)
{
    VELK_TRACE_FUNCTION("GetFanGroupList()");
    constexpr FuncStateType E = fsExpected;
    constexpr FuncStateType P = fsPrepared;
    constexpr FuncStateType N = fsNeither;
    constexpr FuncStateType O = fsNothingKnown;
    const bool standard = profile == cpStandard;
    // There is no bounds check, so a list must not exceed the eight entries of the array.
    auto write = [&fanGroupList](std::initializer_list<FuncStateType> states)
    {
        int i = 0;
        for (FuncStateType state : states)
            fanGroupList[i++] = state;
    };
    switch (static_cast<int>(cabinetType))
    {
    case 48:
    case 55:
        standard ? write({E, E, P, P}) : write({E, E, E, E});
        break;
    case 49:
    case 50:
    case 53:
        standard ? write({E, E, E, P}) : write({E, E, E, E});
        break;
    case 51:
        write({E, N, N, N});
        break;
    case 52:
    case 54:
    case 56:
    case 58:
        write({E, E, P, P});
        break;
    case 57:
        write({E, E, E, E});
        break;
    case 59:
    case 60:
    case 61:
    case 62:
        // With the standard profile, every regulation system other than 0 gives the same prepared
        // groups; the extended profile tells 0, 1 and 2 apart.
        if (standard)
            regulationSystem == 0 ? write({E, E, P, P, N, N, N, N}) : write({E, E, P, P, P, P, P, P});
        else if (regulationSystem == 0)
            write({E, E, E, E, N, N, N, N});
        else if (regulationSystem == 1)
            write({E, E, E, E, P, P, P, P});
        else if (regulationSystem == 2)
            write({E, E, E, E, E, E, E, E});
        // Any other regulation system of an extended cabinet has no default states.
        break;
    // Only regulation system 1 writes the third and fourth groups; otherwise they stay as the
    // caller left them.
    case 63:
        regulationSystem == 1 ? write({E, E, N, N}) : write({E, E});
        break;
    default:
        write({O, O, O, O});
        break;
    }
    VELK_RETURN();
}

// The codes form pairs, one for the standard profile and one for the others. Either member is
// accepted, so applying the function again with the same profile changes nothing: 17 with the
// standard profile gives 16, and 16 stays 16. Codes outside the pairs are returned as they came.
ClimateSystemType RemapClimateSystem(ClimateSystemType climateSystem, ClimateProfile profile)
{
    VELK_TRACE_FUNCTION("RemapClimateSystem()");
    const bool standard = profile == cpStandard;
    int remapped = climateSystem;
    switch (static_cast<int>(climateSystem))
    {
    case 16:
    case 17:
        remapped = standard ? 16 : 17;
        break;
    case 18:
    case 19:
        remapped = standard ? 18 : 19;
        break;
    case 26:
    case 27:
        remapped = standard ? 26 : 27;
        break;
    // The TS twins have their standard member on the odd code.
    case 28:
    case 29:
        remapped = standard ? 29 : 28;
        break;
    case 30:
    case 31:
        remapped = standard ? 30 : 31;
        break;
    case 32:
    case 33:
        remapped = standard ? 33 : 32;
        break;
    default:
        break;
    }
    VELK_RETURN(static_cast<ClimateSystemType>(remapped));
}

// Function types without a case give an empty text. GetHW_Unit recognises the RUS text by the word
// "Tesk" and numbers the ports by it, so a change of that word must be made in both places.
CString FormatHW_UnitString(const FuncId& funcId, CabinetType cabinetType)
{
    VELK_TRACE_FUNCTION("FormatHW_UnitString()");
    CString text;
    switch (funcId.funcType)
    {
    case ftSCU:
        text = cabinetType == ctLafe ? "Kolm Lafe 0" : "SCU 0";
        break;
    case ftSAU:
        text = "SAU 0";
        break;
    case ftRUS:
        text.Format("Tesk %d", funcId.instance);
        break;
    default:
        break;
    }
    VELK_RETURN(text);
}

// Names the hardware unit an alarm inlet belongs to and sets the port on it, counted from 1.
// Inlets count from 0. The newer series finds the unit through the port id list, the older one
// from the inlet number alone.
CString GetHW_Unit(AlarmPortConfiguration& config, CabinetType cabinetType, bool mixedMicro, int alarmInlet,
                   int& port)
{
    VELK_TRACE_FUNCTION("GetHW_Unit()");
    CString text;
    if (GetKolm_Family(cabinetType) == kfNewerSeries)
    {
        // Without units the text is empty and port is not written, so the caller's value remains.
        const INT_PTR units = config.funcList.GetSize();
        if (units == 0)
            VELK_RETURN(text);
        // The lists come from the IDB or the station; a unit without a port id covers no inlet.
        const INT_PTR portIds = config.portIdList.GetSize();
        // Unit 0 is the fallback when no port covers the inlet. The loop does not stop at a match,
        // so if two units cover the inlet the later one is taken.
        INT_PTR chosen = 0;
        for (INT_PTR unit = 0; unit < units && unit < portIds; ++unit)
        {
            int first = 0;
            int count = 0;
            if (InletsOfPortId(config.portIdList[unit], first, count) && alarmInlet >= first &&
                alarmInlet < first + count)
                chosen = unit;
        }
        text = FormatHW_UnitString(config.funcList[chosen], cabinetType);
        // Tesk ports run from 1 to 8 on each unit: inlet 104 gives 104 % 8 + 1 = 1. On the other
        // units inlet 15 gives port 16 and inlet 16 starts again at port 1.
        if (text.Find("Tesk") >= 0)
            port = alarmInlet % 8 + 1;
        else
            port = alarmInlet > 15 ? alarmInlet - 15 : alarmInlet + 1;
        VELK_RETURN(text);
    }

    const CString cabinet = CabinetText(cabinetType);
    // This is tested before the cabinet type, so a mixed configuration is split this way even for
    // ctGupa. Inlet 9 gives "Gupa 3" with port 2.
    if (mixedMicro)
    {
        if (alarmInlet <= 7)
            text.Format("%s %d", cabinet.GetString(), 0);
        else if (alarmInlet <= 15)
            text = "Gupa 3";
        else
            text = "Gupa 4";
        port = alarmInlet % 8 + 1;
    }
    else if (cabinetType == ctGupa)
    {
        // Every eight inlets make one cabinet: inlet 17 gives number 2 and port 2.
        text.Format("%s %d", cabinet.GetString(), alarmInlet / 8);
        port = alarmInlet % 8 + 1;
    }
    else
    {
        text.Format("%s %d", cabinet.GetString(), 0);
        port = alarmInlet + 1;
    }
    VELK_RETURN(text);
}

// ---- Text, number and position conversions ---------------------------------------------------------------

void ConvertPosition(const Position& position, CString& text)
{
    // Cabinet 1, rack position 0, shelf 2 and slot 3 give "Cabinet: 1, Left  Shelf: 2  Slot: 3 ",
    // with the trailing blank. Without a cabinet the text is empty, whatever the other fields
    // hold.
    VELK_TRACE_FUNCTION("ConvertPosition()");
    text.Empty();
    if (position.cabinet == Position::kNotGiven)
        VELK_RETURN();
    text.AppendFormat("Cabinet: %d", position.cabinet);
    // Rack position 9 has an empty text of its own, so with neither shelf nor slot the result ends
    // after the cabinet number, without the separating blanks.
    if (position.rackPosition == 9 && position.shelf == Position::kNotGiven &&
        position.slot == Position::kNotGiven)
        VELK_RETURN();
    static const char* const rackTexts[] = {
        ", Left",   ", Right",      ", Door",      ", Top", ", Bottom", ", Auxiliary Cabinet",
        ", Center", ", Right side", ", Left Side", ""};
    if (position.rackPosition >= 0 && position.rackPosition <= 9)
        text += rackTexts[position.rackPosition];
    else
        text += ", Unknown";
    // The separators are written whether or not a shelf or slot follows, so a missing shelf leaves
    // four blanks before the slot.
    text += "  ";
    if (position.shelf != Position::kNotGiven)
        text.AppendFormat("Shelf: %d", position.shelf);
    text += "  ";
    if (position.slot != Position::kNotGiven)
        text.AppendFormat("Slot: %d ", position.slot);
    VELK_RETURN();
}

CString ShelfPositionIdToString(int shelfId)
{
    VELK_TRACE_LOOKUP("ShelfPositionIdToString()");
    if (shelfId == 0)
        VELK_RETURN(CString("n/a"));
    if (shelfId == 255)
        VELK_RETURN(CString("Undefined"));
    // Written without a formatted print, as "%c%d" would write them: every unit a list shows has one.
    // Ten shelves a letter: 11 to 20 are "B1" to "B0".
    char text[16];
    // Subtracting 1 keeps the tenth shelf with its own letter: 20 gives 19 / 10 = 1, hence 'B',
    // where 20 / 10 would already give 'C'. Shelf 10 is "A0".
    text[0] = shelfId <= 10 ? 'A' : static_cast<char>(static_cast<unsigned char>('A' + (shelfId - 1) / 10));
    // to_chars writes no terminating zero, so the string is built from the length up to end.
    const char* const end = std::to_chars(text + 1, text + sizeof text, shelfId % 10).ptr;
    VELK_RETURN(CString(text, static_cast<int>(end - text)));
}

CString SlotPositionIdToString(int slotId)
{
    VELK_TRACE_LOOKUP("SlotPositionIdToString()");
    if (slotId == 255)
        VELK_RETURN(CString("Undefined"));
    // Sixteen characters hold any int with its sign, so the conversion cannot run out of room.
    char text[16];
    const char* const end = std::to_chars(text, text + sizeof text, slotId).ptr;
    VELK_RETURN(CString(text, static_cast<int>(end - text)));
}

// The power of ten gives milliwatts and the division turns them into watts: 30 dBm is 1000 mW, or
// 1 W.
double ConvertDBMToWatt(double power_dBm)
{
    return std::pow(10.0, power_dBm / 10.0) / 1000.0;
}

// The 30 added accounts for the step from watts to milliwatts, so 1 W gives 30 dBm. Zero watts
// gives minus infinity and a negative power gives NaN.
double ConvertWattToDBM(double power_W)
{
    return 10.0 * std::log10(power_W) + 30.0;
}

CString Convert_RVELKIP_MOID_to_MO_index(const CString& moId)
{
    VELK_TRACE_FUNCTION("Convert_RVELKIP_MOID_to_MO_index()");
    // The index is the third to sixth characters; a shorter id gives what it has.
    const CString digits = moId.Mid(2, 4);
    CString index;
    // Going through a number removes leading zeros: "0012" becomes "12". Characters that do not
    // start with a number give "0".
    index.Format("%d", std::atoi(digits.GetString()));
    VELK_RETURN(index);
}

std::uint64_t GetDiskSize(const CString& folder)
{
    VELK_TRACE_FUNCTION("GetDiskSize()");
    struct statvfs figures;
    // An empty name and a failed query both give 0, so the caller cannot tell them from a file
    // system that reports no blocks.
    if (folder.IsEmpty() || statvfs(folder.GetString(), &figures) != 0)
        VELK_RETURN(0);
    // This is the total size of the file system holding the folder, not its free space or the size
    // of the folder. Both factors are widened first so that the product is computed in 64 bits.
    VELK_RETURN(static_cast<std::uint64_t>(figures.f_blocks) * static_cast<std::uint64_t>(figures.f_frsize));
}

void SortIntList(CArray<int, int>& list)
{
    VELK_TRACE_FUNCTION("SortIntList()");
    ExchangeSort(list.vector(), [](int a, int b) { return a < b; });
    VELK_RETURN();
}

void SortStringList(CArray<CString, CString>* list)
{
    VELK_TRACE_FUNCTION("SortStringList()");
    // A null list takes the error return before anything is dereferenced.
    if (!VELK_REQUIRE(list != NULL))
        VELK_ERROR_RETURN();
    ExchangeSort(list->vector(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    VELK_RETURN();
}

void SortFuncIdList(CArray<FuncId, FuncId>& list)
{
    VELK_TRACE_FUNCTION("SortFuncIdList()");
    // Only the instance is compared; entries with the same instance but different function types
    // keep their relative order.
    ExchangeSort(list.vector(), [](const FuncId& a, const FuncId& b) { return a.instance < b.instance; });
    VELK_RETURN();
}

// Applies hexadecimal coding twice: each character becomes its hex digits, and each of those
// digits becomes its own character code, separated by blanks. "A" becomes "41" and then "34 31".
// AsciiAscii2Ch undoes the two steps.
CString Ch2AsciiAscii(const CString& text)
{
    CString middle;
    for (int i = 0; i < text.GetLength(); ++i)
        // As a signed character: codes from 128 on give eight digits, "ffffff" and their own two.
        middle.AppendFormat("%x", static_cast<int>(static_cast<signed char>(text.GetAt(i))));
    // The case must be settled before the second step, which encodes the digits themselves: 'A' is
    // written as 41, whereas 'a' would be 61.
    middle.MakeUpper();
    CString result;
    // The width of 3 puts one blank before each two-digit code, since hex digits have codes from
    // 30 to 46 in hexadecimal.
    for (int i = 0; i < middle.GetLength(); ++i)
        result.AppendFormat("%3x", static_cast<unsigned int>(static_cast<unsigned char>(middle.GetAt(i))));
    // Drops the blank in front of the first code.
    return result.Mid(1);
}

// The number is encoded through its decimal text: 12 becomes "12", then "3132", then "33 31 33
// 32".
CString Ch2AsciiAscii(int number)
{
    CString text;
    text.Format("%d", number);
    return Ch2AsciiAscii(text);
}

// Decodes in two passes and writes the result back into the argument as well as returning it. "34
// 31" becomes "41" in the first pass and "A" in the second. On a rejected character the return
// value is empty, while the argument holds what that pass had decoded so far.
CString AsciiAscii2Ch(CString& text)
{
    // The input has to be copied, because each pass empties text before filling it again.
    CString work = text;
    for (int pass = 0; pass < 2; ++pass)
    {
        text.Empty();
        int produced = 0;
        auto append = [&](char c)
        {
            text += c;
            ++produced;
            // The first pass yields hex digits again; a blank after every two splits them into the
            // tokens the second pass reads.
            if (pass == 0 && produced % 2 == 0)
                text += ' ';
        };
        int start = 0;
        for (;;)
        {
            const int space = work.Find(' ', start);
            // Later searches start beyond position 0, so this is true only for a leading blank,
            // which ends the pass with nothing decoded. Doubled blanks further on just give an
            // empty token.
            if (space == 0)
                break;
            CString token = space < 0 ? work.Mid(start) : work.Mid(start, space - start);
            token.MakeUpper();
            for (int i = 0; i < token.GetLength(); i += 2)
            {
                const char high = token.GetAt(i);
                if (static_cast<signed char>(high) > 'F')
                    return CString();
                // A token of odd length ends in a lone digit, which is taken at its own value:
                // "345" gives the codes 0x34 and 5.
                if (i + 1 >= token.GetLength())
                {
                    append(static_cast<char>(DigitValue(high)));
                    break;
                }
                const char low = token.GetAt(i + 1);
                if (static_cast<signed char>(low) > 'F')
                    return CString();
                append(static_cast<char>(16 * DigitValue(high) + DigitValue(low)));
            }
            if (space < 0)
                break;
            start = space + 1;
        }
        // Removes the blank that append put after the last pair. After the second pass work is not
        // read again, and text is returned whole.
        work = text.Left(text.GetLength() - 1);
    }
    return text;
}

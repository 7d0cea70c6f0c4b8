#include "kolm/dbh/dbh_misc.h"

#include "kolm/dbh/dbh_trace.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace
{

struct StructRevRow
{
    const char* text;
    OMS_kolm_struct_rev_type value;
};

// The catalogue of struct revisions, in order of value.
// clang-format off
const StructRevRow g_structRevRows[] = {
    {"BASE", oms_kolm_struct_rev_base},
    {"1:0", oms_kolm_struct_rev_1_0},
    {"2:0", oms_kolm_struct_rev_2_0},
    {"2:1", oms_kolm_struct_rev_2_1},
    {"3:0", oms_kolm_struct_rev_3_0},
    {"3:1", oms_kolm_struct_rev_3_1},
    {"3:2", oms_kolm_struct_rev_3_2},
    {"3:3", oms_kolm_struct_rev_3_3},
    {"3:4", oms_kolm_struct_rev_3_4},
    {"3:5", oms_kolm_struct_rev_3_5},
    {"3:6", oms_kolm_struct_rev_3_6},
    {"3:7", oms_kolm_struct_rev_3_7},
    {"3:8", oms_kolm_struct_rev_3_8},
    {"3:9", oms_kolm_struct_rev_3_9},
    {"4:0", oms_kolm_struct_rev_4_0},
    {"4:1", oms_kolm_struct_rev_4_1},
    {"4:2", oms_kolm_struct_rev_4_2},
    {"4:3", oms_kolm_struct_rev_4_3},
    {"4:4", oms_kolm_struct_rev_4_4},
    {"4:5", oms_kolm_struct_rev_4_5},
    {"4:6", oms_kolm_struct_rev_4_6},
    {"4:7", oms_kolm_struct_rev_4_7},
    {"4:8", oms_kolm_struct_rev_4_8},
    {"4:9", oms_kolm_struct_rev_4_9},
    {"5:0", oms_kolm_struct_rev_5_0},
    {"5:1", oms_kolm_struct_rev_5_1},
    {"5:2", oms_kolm_struct_rev_5_2},
    {"5:3", oms_kolm_struct_rev_5_3},
    {"5:4", oms_kolm_struct_rev_5_4},
    {"5:5", oms_kolm_struct_rev_5_5},
    {"5:6", oms_kolm_struct_rev_5_6},
    {"5:7", oms_kolm_struct_rev_5_7},
    {"5:8", oms_kolm_struct_rev_5_8},
    {"5:9", oms_kolm_struct_rev_5_9},
    {"6:0", oms_kolm_struct_rev_6_0},
    {"6:1", oms_kolm_struct_rev_6_1},
    {"6:2", oms_kolm_struct_rev_6_2},
    {"6:3", oms_kolm_struct_rev_6_3},
    {"6:4", oms_kolm_struct_rev_6_4},
    {"6:5", oms_kolm_struct_rev_6_5},
    {"6:6", oms_kolm_struct_rev_6_6},
    {"6:7", oms_kolm_struct_rev_6_7},
    {"6:8", oms_kolm_struct_rev_6_8},
    {"6:9", oms_kolm_struct_rev_6_9},
    {"7:0", oms_kolm_struct_rev_7_0},
    {"7:1", oms_kolm_struct_rev_7_1},
    {"7:2", oms_kolm_struct_rev_7_2},
    {"7:3", oms_kolm_struct_rev_7_3},
    {"7:4", oms_kolm_struct_rev_7_4},
    {"7:5", oms_kolm_struct_rev_7_5},
    {"7:6", oms_kolm_struct_rev_7_6},
    {"7:7", oms_kolm_struct_rev_7_7},
    {"7:8", oms_kolm_struct_rev_7_8},
    {"7:9", oms_kolm_struct_rev_7_9},
    {"8:0", oms_kolm_struct_rev_8_0},
    {"8:1", oms_kolm_struct_rev_8_1},
    {"8:2", oms_kolm_struct_rev_8_2},
    {"8:3", oms_kolm_struct_rev_8_3},
    {"8:4", oms_kolm_struct_rev_8_4},
    {"8:5", oms_kolm_struct_rev_8_5},
    {"8:6", oms_kolm_struct_rev_8_6},
    {"8:7", oms_kolm_struct_rev_8_7},
    {"8:8", oms_kolm_struct_rev_8_8},
    {"8:9", oms_kolm_struct_rev_8_9},
    {"9:0", oms_kolm_struct_rev_9_0},
    {"9:1", oms_kolm_struct_rev_9_1},
    {"9:2", oms_kolm_struct_rev_9_2},
    {"9:3", oms_kolm_struct_rev_9_3},
    {"9:4", oms_kolm_struct_rev_9_4},
    {"9:5", oms_kolm_struct_rev_9_5},
    {"9:6", oms_kolm_struct_rev_9_6},
    {"9:7", oms_kolm_struct_rev_9_7},
    {"9:8", oms_kolm_struct_rev_9_8},
    {"9:9", oms_kolm_struct_rev_9_9},
    {"10:0", oms_kolm_struct_rev_10_0},
    {"10:1", oms_kolm_struct_rev_10_1},
    {"10:2", oms_kolm_struct_rev_10_2},
    {"10:3", oms_kolm_struct_rev_10_3},
    {"10:4", oms_kolm_struct_rev_10_4},
    {"10:5", oms_kolm_struct_rev_10_5},
    {"10:6", oms_kolm_struct_rev_10_6},
    {"10:7", oms_kolm_struct_rev_10_7},
    {"10:8", oms_kolm_struct_rev_10_8},
    {"10:9", oms_kolm_struct_rev_10_9},
    {"11:0", oms_kolm_struct_rev_11_0},
    {"11:1", oms_kolm_struct_rev_11_1},
    {"11:2", oms_kolm_struct_rev_11_2},
    {"11:3", oms_kolm_struct_rev_11_3},
    {"11:4", oms_kolm_struct_rev_11_4},
    {"11:5", oms_kolm_struct_rev_11_5},
    {"11:6", oms_kolm_struct_rev_11_6},
    {"11:7", oms_kolm_struct_rev_11_7},
    {"11:8", oms_kolm_struct_rev_11_8},
    {"11:9", oms_kolm_struct_rev_11_9},
    {"12:0", oms_kolm_struct_rev_12_0},
    {"12:1", oms_kolm_struct_rev_12_1},
    {"12:2", oms_kolm_struct_rev_12_2},
    {"12:3", oms_kolm_struct_rev_12_3},
    {"12:4", oms_kolm_struct_rev_12_4},
    {"12:5", oms_kolm_struct_rev_12_5},
    {"12:6", oms_kolm_struct_rev_12_6},
    {"12:7", oms_kolm_struct_rev_12_7},
    {"12:8", oms_kolm_struct_rev_12_8},
    {"12:9", oms_kolm_struct_rev_12_9},
    {"13:0", oms_kolm_struct_rev_13_0},
    {"13:1", oms_kolm_struct_rev_13_1},
    {"13:2", oms_kolm_struct_rev_13_2},
    {"13:3", oms_kolm_struct_rev_13_3},
    {"13:4", oms_kolm_struct_rev_13_4},
    {"13:5", oms_kolm_struct_rev_13_5},
    {"13:6", oms_kolm_struct_rev_13_6},
    {"13:7", oms_kolm_struct_rev_13_7},
    {"13:8", oms_kolm_struct_rev_13_8},
    {"13:9", oms_kolm_struct_rev_13_9},
    {"14:0", oms_kolm_struct_rev_14_0},
    {"14:1", oms_kolm_struct_rev_14_1},
    {"14:2", oms_kolm_struct_rev_14_2},
    {"14:3", oms_kolm_struct_rev_14_3},
    {"14:4", oms_kolm_struct_rev_14_4},
    {"14:5", oms_kolm_struct_rev_14_5},
    {"14:6", oms_kolm_struct_rev_14_6},
    {"14:7", oms_kolm_struct_rev_14_7},
    {"14:8", oms_kolm_struct_rev_14_8},
    {"14:9", oms_kolm_struct_rev_14_9},
    {"15:0", oms_kolm_struct_rev_15_0},
    {"16:0", oms_kolm_struct_rev_16_0},
    {"16:1", oms_kolm_struct_rev_16_1},
    {"16:2", oms_kolm_struct_rev_16_2},
    {"16:3", oms_kolm_struct_rev_16_3},
    {"16:4", oms_kolm_struct_rev_16_4},
    {"16:5", oms_kolm_struct_rev_16_5},
    {"16:6", oms_kolm_struct_rev_16_6},
    {"16:7", oms_kolm_struct_rev_16_7},
    {"16:8", oms_kolm_struct_rev_16_8},
    {"16:9", oms_kolm_struct_rev_16_9},
    {"17:0", oms_kolm_struct_rev_17_0},
    {"18:0", oms_kolm_struct_rev_18_0},
    {"19:0", oms_kolm_struct_rev_19_0},
    {"20:0", oms_kolm_struct_rev_20_0},
    {"20:1", oms_kolm_struct_rev_20_1},
    {"20:2", oms_kolm_struct_rev_20_2},
    {"20:3", oms_kolm_struct_rev_20_3},
    {"20:4", oms_kolm_struct_rev_20_4},
    {"20:5", oms_kolm_struct_rev_20_5},
    {"20:6", oms_kolm_struct_rev_20_6},
    {"20:7", oms_kolm_struct_rev_20_7},
    {"20:8", oms_kolm_struct_rev_20_8},
    {"20:9", oms_kolm_struct_rev_20_9},
    {"21:0", oms_kolm_struct_rev_21_0},
    {"22:0", oms_kolm_struct_rev_22_0},
    {"23:0", oms_kolm_struct_rev_23_0},
    {"24:0", oms_kolm_struct_rev_24_0},
    {"25:0", oms_kolm_struct_rev_25_0},
    {"26:0", oms_kolm_struct_rev_26_0},
    {"27:0", oms_kolm_struct_rev_27_0},
    {"28:0", oms_kolm_struct_rev_28_0},
    {"30:0", oms_kolm_struct_rev_30_0},
    {"31:0", oms_kolm_struct_rev_31_0},
    {"32:0", oms_kolm_struct_rev_32_0},
    {"33:0", oms_kolm_struct_rev_33_0},
    {"34:0", oms_kolm_struct_rev_34_0},
    {"35:0", oms_kolm_struct_rev_35_0},
    {"36:0", oms_kolm_struct_rev_36_0},
    {"37:0", oms_kolm_struct_rev_37_0},
    {"38:0", oms_kolm_struct_rev_38_0},
    {"39:0", oms_kolm_struct_rev_39_0},
    {"40:0", oms_kolm_struct_rev_40_0},
    {"41:0", oms_kolm_struct_rev_41_0},
    {"42:0", oms_kolm_struct_rev_42_0},
    {"43:0", oms_kolm_struct_rev_43_0},
    {"44:0", oms_kolm_struct_rev_44_0},
    {"45:0", oms_kolm_struct_rev_45_0},
    {"46:0", oms_kolm_struct_rev_46_0},
    {"47:0", oms_kolm_struct_rev_47_0},
    {"48:0", oms_kolm_struct_rev_48_0},
    {"49:0", oms_kolm_struct_rev_49_0},
    {"50:0", oms_kolm_struct_rev_50_0},
    {"51:0", oms_kolm_struct_rev_51_0},
    {"52:0", oms_kolm_struct_rev_52_0},
    {"53:0", oms_kolm_struct_rev_53_0},
    {"54:0", oms_kolm_struct_rev_54_0},
    {"55:0", oms_kolm_struct_rev_55_0},
};
// clang-format on

} // namespace

OMS_kolm_struct_rev_type DBH_StructRevStrToEnum(CString text)
{
    VELK_TRACE_FUNCTION("DBH_StructRevStrToEnum()");
    std::string s = text.str();
    while (!s.empty() && isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    if (s == "BASE")
        VELK_RETURN(oms_kolm_struct_rev_base);
    // Only texts of a one-digit major (3 characters) or a two-digit major (4 characters) are revisions.
    if (s.size() != 3 && s.size() != 4)
        VELK_RETURN(oms_kolm_struct_rev_unknown);
    for (const StructRevRow& row : g_structRevRows)
    {
        if (s == row.text)
            VELK_RETURN(row.value);
    }
    VELK_RETURN(oms_kolm_struct_rev_unknown);
}

const char* DBH_StructRevEnumToStr(OMS_kolm_struct_rev_type rev)
{
    for (const StructRevRow& row : g_structRevRows)
    {
        if (row.value == rev)
            return row.text;
    }
    return nullptr;
}

OMS_kolm_struct_rev_type DBH_GetKolm_SW_Revision(int major, int minor)
{
    VELK_TRACE_FUNCTION("DBH_GetKolm_SW_Revision()");
    char text[32];
    const int minorText = (major == 1 && minor == 3) ? 1 : minor - 1;
    snprintf(text, sizeof text, "%d:%d", major + 1, minorText);
    VELK_RETURN(DBH_StructRevStrToEnum(CString(text)));
}

void DBH_BuildRU_ItemId(int kind, WORD number, BYTE* itemId)
{
    VELK_TRACE_FUNCTION("DBH_BuildRU_ItemId()");
    switch (kind)
    {
    case dbh_MainFunction:
        itemId[0] = 'M';
        break;
    case dbh_SubFunction:
        itemId[0] = number >= 256 ? 'T' : 'S';
        break;
    case dbh_PassiveFunction:
        itemId[0] = 'P';
        break;
    case dbh_CableFunction:
        itemId[0] = 'C';
        break;
    default:
        itemId[0] = '_';
        break;
    }
    itemId[1] = static_cast<BYTE>(number & 0xFF);
    VELK_RETURN();
}

namespace
{

int KindOfLetter(BYTE letter)
{
    switch (letter)
    {
    case 'C':
        return dbh_CableFunction;
    case 'M':
        return dbh_MainFunction;
    case 'P':
        return dbh_PassiveFunction;
    case 'S':
        return dbh_SubFunction;
    default:
        return dbh_NoFunction;
    }
}

} // namespace

bool DBH_SplitRU_ItemId(const BYTE* itemId, int* funcTypeKind, BYTE* index)
{
    VELK_TRACE_FUNCTION("DBH_SplitRU_ItemId()");
    if (!VELK_REQUIRE(funcTypeKind != NULL) || !VELK_REQUIRE(index != NULL))
        DBH_FAILURE_RETURN(false);
    *funcTypeKind = KindOfLetter(itemId[0]);
    *index = itemId[1];
    VELK_RETURN(true);
}

bool DBH_SplitRU_ItemId(const BYTE* itemId, int* funcTypeKind, WORD* index)
{
    VELK_TRACE_FUNCTION("DBH_SplitRU_ItemId()");
    if (!VELK_REQUIRE(funcTypeKind != NULL) || !VELK_REQUIRE(index != NULL))
        DBH_FAILURE_RETURN(false);
    DBH_ItemIdParts(itemId, funcTypeKind, index);
    VELK_RETURN(true);
}

void DBH_ItemIdParts(const BYTE* itemId, int* funcTypeKind, WORD* index)
{
    if (itemId[0] == 'T')
    {
        *funcTypeKind = dbh_SubFunction;
        *index = static_cast<WORD>(256 + itemId[1]);
    }
    else
    {
        *funcTypeKind = KindOfLetter(itemId[0]);
        *index = itemId[1];
    }
}

int DBH_GetParameterType(const BYTE* parameterId)
{
    VELK_TRACE_FUNCTION("DBH_GetParameterType()");
    const int n = (parameterId[2] >> 4) * 1000 + (parameterId[2] & 0x0F) * 100 + (parameterId[3] >> 4) * 10 +
                  (parameterId[3] & 0x0F);
    if (n < 1000)
        VELK_RETURN(1);
    if (n < 2000)
        VELK_RETURN(2);
    if (n < 3000)
        VELK_RETURN(3);
    if (n < 4000)
        VELK_RETURN(4);
    VELK_RETURN(0);
}

void DBH_PadWithSpace(char* text, WORD width)
{
    VELK_TRACE_FUNCTION("DBH_PadWithSpace()");
    const size_t length = strlen(text);
    if (length < width)
    {
        memset(text + length, ' ', width - length);
        text[width] = '\0';
    }
    VELK_RETURN();
}

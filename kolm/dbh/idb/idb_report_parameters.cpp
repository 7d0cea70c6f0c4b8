// The site parameter lines of the passive units in the site-specific data report: losses, delays,
// VSWR supervision, ALNA and battery settings, turned from the units' parameters into readable values
// with the fixed scale factors of the parameters (loss in 3/256 dB, delay in 375/104 ns).
#include "general/conv_tables.h"
#include "general/general.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <ostream>

namespace
{

struct ParameterId
{
    BYTE id[4];
};
// Builds a four-byte key with the number in the last byte. What a number means depends on the
// method that asks: number 1 is the loss for a cable, but a delay in SaveLossAndDelayParameters
// and SaveALNA_Parameters.
constexpr ParameterId RX(BYTE number)
{
    return ParameterId{{'R', 'X', 0x00, number}};
}

// The receive band of an ALNA's channels by radio system type: a row applies when the first channel F
// lies in [firstMin, firstMax] and the last one is at most lastMax; low and high are
// base + (channel - offset) / 5 MHz.
struct FrequencyRow
{
    // Several rows may share a system type; the first whose channel limits fit is taken.
    UINT systemType;
    int firstMin;
    int firstMax;
    int lastMax;
    double base;
    int offset;
};
// Stands for no upper limit in a row.
constexpr int kAny = 0x7FFFFFFF;
const FrequencyRow kFrequencyRows[] = {
    {0, 0, 124, kAny, 890.0, 0},       {0, 955, 1023, kAny, 890.0, 1024}, {8, 0, 124, kAny, 890.0, 0},
    {8, 955, 1023, kAny, 890.0, 1024}, {1, 512, kAny, 885, 1710.2, 512},  {2, 512, kAny, 810, 1850.2, 512},
    {4, 259, kAny, 293, 450.6, 259},   {16, 128, kAny, 251, 824.2, 128},
};

// The cabinet types whose antennas have no VSWR supervision.
const int kNoVswrCabinets[] = {ctGoba, ctGupa, ctHiva, ctHami,   ctHeko,   ctDiro,   ctFazo,
                               ctGexo, ctJabo, ctHupe, ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2};

// For this TMA type the current limits are replaced by a note.
constexpr BYTE kExternallyPoweredTMA = 4;

template <size_t N> bool Among(const int (&values)[N], int value)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// Two bytes at at, big-endian.
unsigned Word(const CByteArray& value, INT_PTR at)
{
    // The caller must have made sure that at + 1 lies inside the array, which the need argument of
    // DBH_PARAMETER does. Bytes 0x01 and 0x2C give 300.
    return unsigned(value[at]) << 8 | value[at + 1];
}

// The bytes folded big-endian into a signed 16-bit value (of more than two, the last two count), as a
// loss in dB.
double Loss(const CByteArray& value)
{
    WORD folded = 0;
    for (INT_PTR i = 0; i < value.GetSize(); ++i)
        folded = WORD(folded << 8 | value[i]);
    // The cast to a signed type makes 0xFFFF mean -1. Bytes 0x01 and 0x00 give 256 and so 3 dB; a
    // single byte 0x80 gives 128 and so 1.5 dB, since one byte alone cannot turn negative.
    return double(int16_t(folded)) * 3 / 256;
}

// Adding 0.5 before the cut rounds to the nearest ns: 1 becomes 3.6 and then 4, and 104 becomes
// 375. The result is kept to 16 bits, so values up to 18175 fit and larger ones wrap.
unsigned Delay(unsigned value)
{
    return WORD(unsigned(double(value) * 375 / 104 + 0.5));
}

} // namespace

// The parameter is there with at least need bytes. A shorter one is the image's fault: it is noted and
// its line left out.
static bool Present(OMS_kolm_result_type result, const CByteArray& value, INT_PTR need)
{
    if (result != oms_kolm_result_ok)
        return false;
    if (value.GetSize() >= need)
        return true;
    VELK_TRACE_MSG("Too little data in IDB");
    return false;
}

// Uses the names unit and instance of the method around it. The array goes to Present by
// reference, so its size is looked at after the read. False can mean absent, too short or failed,
// so each caller tests VELK_FAILED() before using the answer.
#define DBH_PARAMETER(pid, need, value)                                                                      \
    Present(GetParameter(unit, instance, (pid).id, (value)), (value), (need))

// Writes the loss of a cable, and nothing below revision 3.0. The value goes out in the stream's
// own number format, so 1.5 dB shows as 1.5, not with the three fixed decimals of the next method.
void CDBH_IDB_Obj::SaveCableParameters(FuncType unit, BYTE instance, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveCableParameters()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (rev < oms_kolm_struct_rev_3_0)
        VELK_RETURN();
    CByteArray value;
    const bool present = DBH_PARAMETER(RX(1), 1, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
        out << "  Loss (dB)  : " << Loss(value) << std::endl;
    VELK_RETURN();
}

// Writes loss and delay independently: if one parameter is absent, the other line still appears.
void CDBH_IDB_Obj::SaveLossAndDelayParameters(FuncType unit, BYTE instance, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveLossAndDelayParameters()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (rev < oms_kolm_struct_rev_3_0)
        VELK_RETURN();
    CByteArray value;
    bool present = DBH_PARAMETER(RX(2), 1, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
    {
        CString loss;
        loss.Format("%.3f", Loss(value));
        out << "  Loss  (dB) : " << loss << std::endl;
    }
    // Two bytes are required here because Word reads both.
    present = DBH_PARAMETER(RX(1), 2, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
        out << "  Delay (ns) : " << Delay(Word(value, 0)) << std::endl;
    VELK_RETURN();
}

// Sites without this supervision get three "Not defined" lines, whatever onPath says. For the
// others onPath decides whether the parameters are read at all, and each one present gives its own
// line.
void CDBH_IDB_Obj::SaveVSWR_Parameters(FuncType unit, BYTE instance, bool onPath, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveVSWR_Parameters()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    bool notDefined = false;
    // Below revision 3.0 the cabinet type is not looked at, so such a site goes on to the onPath
    // test.
    if (rev >= oms_kolm_struct_rev_3_0)
    {
        const CabinetType cabinetType = GetCabinetType(kMainCabinet);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        notDefined = Among(kNoVswrCabinets, cabinetType) || IsDUGwithRUG(cabinetType);
    }
    if (notDefined)
    {
        out << "  VSWR Supervision : Not defined" << std::endl;
        out << "  VSWR Class 1     : Not defined" << std::endl;
        out << "  VSWR Class 2     : Not defined" << std::endl;
        VELK_RETURN();
    }
    if (!onPath)
        VELK_RETURN();
    CByteArray value;
    bool present = DBH_PARAMETER(RX(3), 1, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
        out << "  VSWR Supervision : " << g_vswrTypeConvTableObj.ID_ToText(value[0], CT_PLAIN_LOOKUP)
            << std::endl;
    // Four bytes are asked for because the class is taken from the last one, value[3]; the same
    // holds for class 2.
    present = DBH_PARAMETER(RX(4), 4, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
        out << "  VSWR Class 1     : " << g_vswrClTypeConvTableObj.ID_ToText(value[3], CT_PLAIN_LOOKUP)
            << std::endl;
    present = DBH_PARAMETER(RX(5), 4, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
        out << "  VSWR Class 2     : " << g_vswrClTypeConvTableObj.ID_ToText(value[3], CT_PLAIN_LOOKUP)
            << std::endl;
    VELK_RETURN();
}

// Writes the lines in a fixed order that differs from the parameter numbers: 7, 6, 1, 3, 4, 5. The
// TMA type has to come first because the current limits at the end depend on it.
void CDBH_IDB_Obj::SaveALNA_Parameters(FuncType unit, BYTE instance, UINT systemType, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveALNA_Parameters()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    CByteArray value;
    CString text;
    // Remains 0 below revision 9.0 or when the parameter is absent, and the current limits are
    // then printed in mA.
    BYTE tmaType = 0;
    bool present = false;
    if (rev >= oms_kolm_struct_rev_9_0)
    {
        present = DBH_PARAMETER(RX(7), 1, value);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (present)
        {
            tmaType = value[0];
            out << "  TMA Type       : "
                << g_TMA_ParameterTypeConvTableObj.ID_ToText(tmaType, CT_PLAIN_LOOKUP) << std::endl;
        }
    }
    if (rev >= oms_kolm_struct_rev_7_0)
    {
        present = DBH_PARAMETER(RX(6), 2, value);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        if (present)
        {
            text.Format("%i ns", int(Delay(Word(value, 0))));
            out << "  TX Group Delay : " << text << std::endl;
        }
    }
    present = DBH_PARAMETER(RX(1), 2, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
    {
        text.Format("%i ns", int(Delay(Word(value, 0))));
        out << "  RX Group Delay : " << text << std::endl;
    }
    present = DBH_PARAMETER(RX(3), 1, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
    {
        text.Format("%.3f dB", Loss(value));
        out << "  Loss           : " << text << std::endl;
    }
    present = DBH_PARAMETER(RX(4), 4, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
    {
        // The parameter holds the number of channels and then the first channel. For system type 1
        // with 374 channels from 512 the last is 885, which gives 1710.2 MHz and 1710.2 + 373 / 5
        // = 1784.8 MHz.
        const int channels = int(Word(value, 0));
        const int first = int(Word(value, 2));
        const int last = first + channels - 1;
        float low = 0;
        float high = 0;
        bool known = false;
        for (const FrequencyRow& row : kFrequencyRows)
        {
            if (row.systemType != systemType)
                continue;
            known = true;
            // For system type 0 a first channel of 955 misses the row 0 to 124 and fits the next
            // one, where the offset 1024 gives 890 - 69 / 5 = 876.2 MHz. If no row fits, both ends
            // stay 0.0.
            if (first >= row.firstMin && first <= row.firstMax && last <= row.lastMax)
            {
                low = float(row.base + double(first - row.offset) / 5);
                high = float(row.base + double(last - row.offset) / 5);
                break;
            }
        }
        if (!known)
        {
            // A system type without a band is the caller's data: the range shows as not valid.
            VELK_TRACE_MSG("Unhandled SystemType");
        }
        text.Format("  RX Frequency Range\r\n    Low  : %.1f MHz\r\n    High : %.1f MHz", double(low),
                    double(high));
        out << text << std::endl;
    }
    present = DBH_PARAMETER(RX(5), 4, value);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
    {
        if (tmaType == kExternallyPoweredTMA)
            out << "Current Supervision Limits:\r\n  Not applicable for Externally powered TMAs.\r\n";
        else
        {
            text.Format("  Current Supervision Limits\r\n    Low  : %i mA\r\n    High : %i mA\r\n",
                        int(Word(value, 0)), int(Word(value, 2)));
            out << text;
        }
    }
    VELK_RETURN();
}

// Reads all values before writing a line, so a failed read leaves no part of the battery block in
// the report.
void CDBH_IDB_Obj::DBH_SaveBatteryParameters(FuncType unit, BYTE instance, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SaveBatteryParameters()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // Older revisions have the first six values; the boost charging lines that use the others are
    // gated by the same revision below.
    const int last = rev >= oms_kolm_struct_rev_12_0 ? 12 : 6;
    // Indexed by the parameter number itself, so place 0 is not used. Values that are not read
    // stay 0.
    DWORD ex[13] = {};
    for (int n = 1; n <= last; ++n)
    {
        CString id;
        // The two formats keep the number at four digits: EX0009, then EX0010.
        id.Format(n < 10 ? "EX000%d" : "EX00%d", n);
        ex[n] = DBH_GetPassiveData(unit, instance, id);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
    }
    CString text;
    const char* const voltageLabels[] = {
        "  Prioritized Disconnect voltage : ", "  Main Disconnect voltage        : ",
        "  Reconnect voltage              : "};
    for (int n = 1; n <= 3; ++n)
    {
        // Voltages are held in tenths, so 215 is written as "21.5 V".
        text.Format("%.1f V", double(ex[n]) / 10);
        out << voltageLabels[n - 1] << text << std::endl;
    }
    text.Format("%d", int(ex[4]));
    // The degree sign and the C are separate literals because a hex escape takes every hex digit
    // that follows, and C is one.
    out << "  Alarm raise limit              : " << text << "\xB0"
        << "C" << std::endl;
    // The fifth value is a distance below the raise limit: 50 and 5 give 45. Both are turned into
    // signed numbers first, so 3 and 5 give -2 and not a huge value.
    text.Format("%d", int(ex[4]) - int(ex[5]));
    out << "  Alarm cease limit              : " << text << "\xB0"
        << "C" << std::endl;
    const int mode = int(ex[6]);
    out << "  Charging mode                  : "
        << g_ChargingModeConvTableObj.ID_ToText(mode, CT_PLAIN_LOOKUP) << std::endl;
    if (rev >= oms_kolm_struct_rev_12_0)
    {
        // Mode 6 brings the lines for timed boost charging and mode 5 the line for boost on an
        // event; mode 7 brings both sets.
        if (mode == 6 || mode == 7)
        {
            // Three numbers are packed in the low three bytes, highest first, and written with two
            // digits each: 0x180C05 gives 241205.
            text.Format("%.2d%.2d%.2d", int(ex[12] >> 16 & 0xFF), int(ex[12] >> 8 & 0xFF),
                        int(ex[12] & 0xFF));
            out << "  Perform first boost charging   : " << text << std::endl;
            text.Format("%d", int(ex[9]));
            out << "  Days between boost charging    : " << text << std::endl;
            text.Format("%d", int(ex[11]));
            out << "  Boost charge time, boost time  : " << text << " hours" << std::endl;
        }
        if (mode == 5 || mode == 7)
        {
            text.Format("%d", int(ex[10]));
            out << "  Boost charge time, boost event : " << text << " hours" << std::endl;
        }
    }
    VELK_RETURN();
}

// Station parameters of CApp: the unit parameters stored under a six-character identifier, read and
// written through the station library and converted between their bytes and the object model's values.
#include "app_call.h"
#include "kolm/kolm_exports_units.h"

#include <cmath>

// The identifiers this file reads and writes. One text may mean different things on units of
// different FuncTypes, so each use has its own name.
const CString g_antennaSystemParameterId = "RX0001";
const CString g_cableLossParameterId = "RX0001";
const CString g_feederLossParameterId = "RX0002";
const CString g_vswrSupervisionParameterId = "RX0003";
// GetALNA_ARFCN_Info reads a parameter with this same text, so the FuncType passed along decides
// what the bytes mean.
const CString g_vswrClass1ParameterId = "RX0004";
const CString g_vswrClass2ParameterId = "RX0005";
const CString g_ipEnabledParameterId = "PX0001";

namespace
{

// The largest loss, in decibels, either way, that a stored loss may give.
constexpr double kLossLimit = 384.0;

// High byte first; the cast to short brings in the sign, so FF FE gives -2. The caller must have
// checked that the byte after "at" exists.
int Signed16(const CByteArray& value, int at)
{
    return static_cast<short>((value[at] << 8) | value[at + 1]);
}

// The same byte order without a sign: 80 00 gives 32768, where Signed16 gives -32768.
unsigned Unsigned16(const CByteArray& value, int at)
{
    return (unsigned(value[at]) << 8) | value[at + 1];
}

CByteArray Bytes16(unsigned raw)
{
    CByteArray value;
    value.Add(static_cast<BYTE>((raw >> 8) & 0xFF));
    value.Add(static_cast<BYTE>(raw & 0xFF));
    return value;
}

// The size is only what the read starts with. The callers look at GetSize() again afterwards,
// because the value may come back with another length.
CByteArray Preset(int size)
{
    CByteArray value;
    value.SetSize(size);
    return value;
}

WORD DelayFromRaw(unsigned raw)
{
    // The stored unit is 375/104 of the delay's unit, and adding 0.5 rounds to the nearest: raw
    // 104 gives 375 and raw 1 gives 4 (3.6 rounded).
    return raw == 0 ? WORD(0) : static_cast<WORD>(raw * 375.0 / 104.0 + 0.5);
}

// One parameter of a unit, read into a value array of the given preset size.
OMS_kolm_result_type ReadParameter(FuncType funcType, BYTE instance, const CString& id, CByteArray& value)
{
    // The library takes the identifier packed into four bytes, not as its six characters.
    BYTE packed[4] = {};
    CApp::GetParameterID(id, packed);
    return Kolm_GetParameter(funcType, instance, packed, value);
}

OMS_kolm_result_type WriteParameter(FuncType funcType, BYTE instance, const CString& id,
                                    const CByteArray& value)
{
    BYTE packed[4] = {};
    CApp::GetParameterID(id, packed);
    return Kolm_SetParameter(funcType, instance, packed, value);
}

} // namespace

// The one byte of an antenna parameter: srError with an error pending or without a byte, else the
// station's result converted; the byte only with srOK.
static ServiceResult ReadAntennaByte(BYTE instance, const CString& id, BYTE& byte)
{
    CByteArray value = Preset(1);
    const OMS_kolm_result_type result = ReadParameter(ftANTENNA, instance, id, value);
    if (!facade::NoErrorPending())
        return srError;
    ServiceResult sr = ConvertServiceResult(result);
    // A value without a byte is an error even when the station reported success, and it also
    // guards the access to value[0] below.
    if (value.GetSize() < 1)
        sr = srError;
    if (sr == srOK)
        byte = value[0];
    return sr;
}

ServiceResult CApp::GetAntennaSystem(int instance, int& system)
{
    VELK_TRACE_FUNCTION("CApp::GetAntennaSystem()");
    const BYTE unit = IntToBYTE(instance);
    BYTE letter = 0;
    const ServiceResult sr = ReadAntennaByte(unit, g_antennaSystemParameterId, letter);
    // The letters A to L become 0 to 11, and any other byte becomes 12. With a failed read the
    // caller's value stays.
    if (sr == srOK)
        system = letter >= 'A' && letter <= 'L' ? letter - 'A' : 12;
    VELK_RETURN(sr);
}

// The loss of a unit from a value of one unsigned or two signed bytes; the station's result is not
// looked at, the value's length decides.
static ServiceResult ReadLoss(FuncType funcType, BYTE instance, const CString& id, double& loss)
{
    CByteArray value = Preset(1);
    const OMS_kolm_result_type result = ReadParameter(funcType, instance, id, value);
    // Only here does the caller's loss stay as it was; the srUndefined cases below set it to 0.
    if (!facade::NoErrorPending())
        return ConvertServiceResult(result);
    int raw = 0;
    // The length decides about the sign: the single byte FF is 255, about 2.99 dB, while the two
    // bytes FF FF are -1, about -0.01 dB.
    if (value.GetSize() == 2)
        raw = Signed16(value, 0);
    else if (value.GetSize() == 1)
        raw = value[0];
    else
    {
        loss = 0;
        return srUndefined;
    }
    // One step is 3/256 dB, so raw 256 is 3 dB. LossValue uses the inverse factor, and the two
    // must be changed together.
    const double decibels = raw * 3.0 * (1.0 / 256);
    // The limits themselves are allowed: raw -32768 gives exactly -384 dB and is accepted.
    if (decibels < -kLossLimit || decibels > kLossLimit)
    {
        loss = 0;
        return srUndefined;
    }
    loss = decibels;
    return srOK;
}

// raw = loss * 256 / 3, rounded half away from zero, in the signed 16-bit range; high byte first.
static CByteArray LossValue(double loss)
{
    double raw = loss * 256.0 / 3.0;
    // trunc cuts towards zero, so the half has to carry the sign of the value: 10 dB is 853.33 and
    // becomes 853, -10 dB becomes -853.
    raw = std::trunc(raw + (raw > 0 ? 0.5 : raw < 0 ? -0.5 : 0.0));
    // Limited before the conversion to int, so that a large loss ends at the highest value instead
    // of wrapping round to a negative one. 384 dB gives 32768 and is stored as 32767.
    if (raw > 32767)
        raw = 32767;
    if (raw < -32768)
        raw = -32768;
    // The mask keeps the low 16 bits of the two's complement: -853 is stored as FC AB, which
    // ReadLoss turns back into about -9.996 dB.
    return Bytes16(static_cast<unsigned>(static_cast<int>(raw)) & 0xFFFF);
}

ServiceResult CApp::GetCableLoss(FuncType funcType, BYTE instance, double& loss)
{
    VELK_TRACE_FUNCTION("CApp::GetCableLoss()");
    const ServiceResult sr = ReadLoss(funcType, instance, g_cableLossParameterId, loss);
    VELK_RETURN(sr);
}

ServiceResult CApp::GetFeederLoss(FuncType funcType, BYTE instance, double& loss)
{
    VELK_TRACE_FUNCTION("CApp::GetFeederLoss()");
    const ServiceResult sr = ReadLoss(funcType, instance, g_feederLossParameterId, loss);
    VELK_RETURN(sr);
}

// Takes a wider instance number than SetFeederLoss does, so it is brought down to a BYTE first.
ServiceResult CApp::SetCableLoss(FuncType funcType, unsigned int instance, double loss)
{
    VELK_TRACE_FUNCTION("CApp::SetCableLoss()");
    const BYTE unit = UIntToBYTE(instance);
    const OMS_kolm_result_type result =
        WriteParameter(funcType, unit, g_cableLossParameterId, LossValue(loss));
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::SetFeederLoss(FuncType funcType, BYTE instance, double loss)
{
    VELK_TRACE_FUNCTION("CApp::SetFeederLoss()");
    const OMS_kolm_result_type result =
        WriteParameter(funcType, instance, g_feederLossParameterId, LossValue(loss));
    VELK_RETURN(ConvertServiceResult(result));
}

// A delay of two bytes; a shorter value is no delay at all, so the caller's stays.
static ServiceResult ReadDelay(FuncType funcType, BYTE instance, const char* id, WORD& delay)
{
    CByteArray value = Preset(2);
    const OMS_kolm_result_type result = ReadParameter(funcType, instance, id, value);
    const ServiceResult sr = ConvertServiceResult(result);
    // A short value with a good result becomes srUndefined, so that the caller does not take its
    // old delay for a fresh one. A real failure keeps its own code.
    if (value.GetSize() < 2)
        return sr == srOK ? srUndefined : sr;
    delay = DelayFromRaw(Unsigned16(value, 0));
    return sr;
}

ServiceResult CApp::GetDelay(FuncType funcType, BYTE instance, WORD& delay)
{
    VELK_TRACE_FUNCTION("CApp::GetDelay()");
    const ServiceResult sr = ReadDelay(funcType, instance, "RX0001", delay);
    VELK_RETURN(sr);
}

ServiceResult CApp::GetALNA_TX_Delay(FuncType funcType, BYTE instance, WORD& delay)
{
    VELK_TRACE_FUNCTION("CApp::GetALNA_TX_Delay()");
    const ServiceResult sr = ReadDelay(funcType, instance, "RX0006", delay);
    VELK_RETURN(sr);
}

ServiceResult CApp::SetDelay(FuncType funcType, BYTE instance, WORD delay)
{
    VELK_TRACE_FUNCTION("CApp::SetDelay()");
    // The inverse of DelayFromRaw, with the same rounding. The stored step is coarser than the
    // delay's, so a value may not come back exactly: 100 is stored as 28 and read as 101. The
    // largest WORD gives 18175, which fits the two bytes.
    const unsigned raw = static_cast<unsigned>(delay * 104.0 / 375.0 + 0.5) & 0xFFFF;
    const OMS_kolm_result_type result = WriteParameter(funcType, instance, "RX0001", Bytes16(raw));
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetALNA_ARFCN_Info(FuncType funcType, BYTE instance, short& first, short& second)
{
    VELK_TRACE_FUNCTION("CApp::GetALNA_ARFCN_Info()");
    CByteArray value = Preset(4);
    const OMS_kolm_result_type result = ReadParameter(funcType, instance, "RX0004", value);
    ServiceResult sr = ConvertServiceResult(result);
    // Both numbers are needed, so a value of fewer than four bytes is an error even if the station
    // reported success.
    if (value.GetSize() < 4)
        sr = srError;
    if (sr == srOK)
    {
        // Two signed numbers, high byte first: 00 01 FF FF gives 1 and -1.
        first = static_cast<short>(Signed16(value, 0));
        second = static_cast<short>(Signed16(value, 2));
    }
    VELK_RETURN(sr);
}

// The value is the gain table followed by the gain in its last two bytes, so the table's length
// follows from the length received. Ten bytes are a table of eight and the gain. On failure the
// caller's table and gain both stay.
ServiceResult CApp::GetALNA_Gain(FuncType funcType, BYTE instance, CByteArray& table, float& gain)
{
    VELK_TRACE_FUNCTION("CApp::GetALNA_Gain()");
    // Room for the longest gain table and the gain.
    CByteArray value = Preset(376);
    const OMS_kolm_result_type result = ReadParameter(funcType, instance, "RX0003", value);
    ServiceResult sr = ConvertServiceResult(result);
    const int n = static_cast<int>(value.GetSize());
    // Without two bytes there is no gain, and n - 2 would be a negative table size.
    if (n < 2)
        sr = srError;
    if (sr == srOK)
    {
        // Exactly the table the station holds: a longer one the caller had would mix two tables.
        table.SetSize(n - 2);
        for (int i = 0; i < n - 2; ++i)
            table[i] = value[i];
        const int raw = Signed16(value, n - 2);
        // The same step of 3/256 as for the losses: raw 512 gives 6.0.
        gain = raw == 0 ? 0.0f : static_cast<float>(raw * 3.0 * (1.0 / 256));
    }
    VELK_RETURN(sr);
}

ServiceResult CApp::GetALNA_SUP_Limits(FuncType funcType, BYTE instance, short& limit1, short& limit2,
                                       short& limit3, short& limit4)
{
    VELK_TRACE_FUNCTION("CApp::GetALNA_SUP_Limits()");
    CByteArray value = Preset(8);
    const OMS_kolm_result_type result = ReadParameter(funcType, instance, "RX0005", value);
    const ServiceResult sr = ConvertServiceResult(result);
    // The four limits are set together or not at all, from signed numbers at bytes 0, 2, 4 and 6.
    if (value.GetSize() >= 8 && sr == srOK)
    {
        limit1 = static_cast<short>(Signed16(value, 0));
        limit2 = static_cast<short>(Signed16(value, 2));
        limit3 = static_cast<short>(Signed16(value, 4));
        limit4 = static_cast<short>(Signed16(value, 6));
    }
    VELK_RETURN(sr);
}

// A VSWR class: four bytes whose three high ones are 0, the last 0 to 7 (8 for any other).
static ServiceResult ReadVSWR_Class(BYTE instance, const CString& id, int& vswrClass)
{
    CByteArray value = Preset(4);
    const OMS_kolm_result_type result = ReadParameter(ftANTENNA, instance, id, value);
    const ServiceResult sr = ConvertServiceResult(result);
    if (!facade::NoErrorPending())
        return sr;
    // As in ReadDelay, a short value with a good result becomes srUndefined and a failure keeps
    // its code. The four bytes are read only after this check.
    if (value.GetSize() < 4)
        return sr == srOK ? srUndefined : sr;
    const CByteArray& data = value;
    if (!VELK_CHECK(data[0] == 0) || !VELK_CHECK(data[1] == 0) || !VELK_CHECK(data[2] == 0))
        return sr;
    vswrClass = data[3] <= 7 ? data[3] : 8;
    return sr;
}

ServiceResult CApp::GetVSWR_Class1(int instance, int& vswrClass)
{
    VELK_TRACE_FUNCTION("CApp::GetVSWR_Class1()");
    const BYTE unit = IntToBYTE(instance);
    const ServiceResult sr = ReadVSWR_Class(unit, g_vswrClass1ParameterId, vswrClass);
    VELK_RETURN(sr);
}

ServiceResult CApp::GetVSWR_Class2(int instance, int& vswrClass)
{
    VELK_TRACE_FUNCTION("CApp::GetVSWR_Class2()");
    const BYTE unit = IntToBYTE(instance);
    const ServiceResult sr = ReadVSWR_Class(unit, g_vswrClass2ParameterId, vswrClass);
    VELK_RETURN(sr);
}

ServiceResult CApp::GetVSWR_Supervision(int instance, int& supervision)
{
    VELK_TRACE_FUNCTION("CApp::GetVSWR_Supervision()");
    const BYTE unit = IntToBYTE(instance);
    BYTE mode = 0;
    const ServiceResult sr = ReadAntennaByte(unit, g_vswrSupervisionParameterId, mode);
    // Modes 0 and 1 are passed on as they are, and any other byte is reported as 2.
    if (sr == srOK)
        supervision = mode <= 1 ? mode : 2;
    VELK_RETURN(sr);
}

// Collects the two classes and the supervision mode in one list and hands them to
// SetKolm_Parameters in a single call, so there is one result for all three.
ServiceResult CApp::SetVSWR_Limits(FuncType funcType, BYTE instance, int class1, int class2, int supervision)
{
    VELK_TRACE_FUNCTION("CApp::SetVSWR_Limits()");
    CArray<RU_PassiveData, const RU_PassiveData&> parameters;
    const auto add = [&](const CString& id, std::initializer_list<BYTE> bytes)
    {
        RU_PassiveData entry;
        entry.funcType = funcType;
        entry.instance = instance;
        GetParameterID(id, entry.parameterId);
        for (BYTE b : bytes)
            entry.data.Add(b);
        parameters.Add(entry);
    };
    // Written in the form ReadVSWR_Class expects, three zero bytes and then the class. Only the
    // low byte of the number is kept, so 257 would be stored as 1.
    add(g_vswrClass1ParameterId, {0, 0, 0, static_cast<BYTE>(class1 & 0xFF)});
    add(g_vswrClass2ParameterId, {0, 0, 0, static_cast<BYTE>(class2 & 0xFF)});
    add(g_vswrSupervisionParameterId, {static_cast<BYTE>(supervision & 0xFF)});
    const ServiceResult sr = SetKolm_Parameters(parameters);
    VELK_RETURN(sr);
}

// The first expected main control unit, which carries the IP switch; false when the IDB names none
// or the list cannot be read.
static bool FirstMainUnit(CApp& app, BYTE& instance)
{
    CArray<FuncId, FuncId> units;
    // Without the size check units[0] would reach into an empty list.
    if (app.GetFuncs(ftDX, 3, units, CString()) != srOK || units.GetSize() == 0)
        return false;
    instance = units[0].instance;
    return true;
}

ServiceResult CApp::IsIPEnabled(int& enabled)
{
    VELK_TRACE_FUNCTION("CApp::IsIPEnabled()");
    // Set before anything can fail, so the caller sees 0 on every error path.
    enabled = 0;
    BYTE unit = 0;
    if (!FirstMainUnit(*this, unit))
        VELK_RETURN(srError);
    CByteArray value = Preset(1);
    BYTE id[4] = {};
    GetParameterID(g_ipEnabledParameterId, id);
    // The switch is a data parameter and has its own library calls, so ReadParameter cannot be
    // used and the identifier is packed here.
    const OMS_kolm_result_type result = Kolm_GetDataParameter(ftDX, unit, id, value);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    if (value.GetSize() >= 1)
        enabled = value[0];
    VELK_RETURN(ConvertServiceResult(result));
}

// Writes to the same unit and identifier that IsIPEnabled reads. If the choice of unit changes, it
// has to change for both, which is why both use FirstMainUnit.
ServiceResult CApp::EnableIP(const BYTE& enabled)
{
    VELK_TRACE_FUNCTION("CApp::EnableIP()");
    BYTE unit = 0;
    if (!FirstMainUnit(*this, unit))
        VELK_RETURN(srError);
    CByteArray value;
    value.Add(enabled);
    BYTE id[4] = {};
    GetParameterID(g_ipEnabledParameterId, id);
    // Allowed in every state, so that the switch reaches a connected station too.
    const OMS_kolm_result_type result = Kolm_SetDataParameter(ftDX, unit, id, value, 1);
    VELK_RETURN(ConvertServiceResult(result));
}

// Reads the parameters one by one into values and fills the record only after all of them were
// read, so a failure halfway leaves the record untouched. The record may be null, and the result
// then only tells whether the reads worked.
ServiceResult CApp::GetBatteryParameters(BYTE instance, BatteryParameterRecord* record)
{
    VELK_TRACE_FUNCTION("CApp::GetBatteryParameters()");
    // Revisions before 94 are asked for the first six parameters only.
    const int count = GetStructRev() >= 94 ? 12 : 6;
    DWORD values[12] = {};
    OMS_kolm_result_type result = oms_kolm_result_ok;
    for (int number = 1; number <= count; ++number)
    {
        CString id;
        // The zeros keep the identifier at six characters: number 9 gives EX0009 and number 10
        // gives EX0010.
        id.Format(number < 10 ? "EX000%d" : "EX00%d", number);
        CByteArray value = Preset(2);
        result = ReadParameter(ftBATTERY, instance, id, value);
        if (!facade::NoErrorPending())
            VELK_RETURN(ConvertServiceResult(result));
        // Ends the loop with the failing result still in place, which the code below tests and
        // returns.
        if (result != oms_kolm_result_ok)
            break;
        const int n = static_cast<int>(value.GetSize());
        // More than four bytes would not fit a DWORD. A value of any other length leaves its entry
        // at 0 without counting as a failure.
        if (n >= 1 && n <= 4)
        {
            for (int i = 0; i < n; ++i)
                values[number - 1] = (values[number - 1] << 8) | value[i];
        }
    }
    if (result == oms_kolm_result_ok && record != nullptr)
    {
        record->field1 = static_cast<WORD>(values[0]);
        record->field2 = static_cast<WORD>(values[1]);
        record->field3 = static_cast<WORD>(values[2]);
        record->field4 = static_cast<WORD>(values[3]);
        record->field5 = static_cast<WORD>(values[4]);
        record->field6 = static_cast<BYTE>(values[5]);
        // With six parameters read, field7 to field12 keep what the caller had in them.
        if (count == 12)
        {
            record->field7 = static_cast<BYTE>(values[6]);
            record->field8 = static_cast<WORD>(values[7]);
            record->field9 = static_cast<WORD>(values[8]);
            record->field10 = static_cast<BYTE>(values[9]);
            record->field11 = static_cast<BYTE>(values[10]);
            record->field12 = values[11];
        }
    }
    VELK_RETURN(ConvertServiceResult(result));
}

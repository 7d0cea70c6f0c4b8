// The station types that every module shares with the station protocol library: unit identities,
// the alarm-port configuration, the fan-group states and the station capabilities. They live here,
// at the bottom of the system, so that general's helpers can take them; the protocol library
// re-exports this header.
#pragma once

#include "platform/core/containers.h"
#include "platform/core/export.h"
#include "platform/core/win_types.h"

// The kind of a station function or unit. The station reports many more codes than are named here;
// every 32-bit value is a valid FuncType.
enum FuncType : int
{
    ftDXU = 0, // the main unit
    ftTRU = 1, // a transceiver unit
    ftECU = 2, // an energy control unit
    ftFAN = 12,
    ftCXU = 79,
    ftASU = 108,
    ftSplitter = 118,
    ftMCPA = 123,
    ftSCU = 142,
    ftSAU = 143,
    ftTesk = 151, // a radio unit

    // The logical units that the main program's object manager creates; they have no unit in the
    // station of their own.
    ftLogicalAntenna = 10000,
    ftLogicalBatteryTempSensor = 10001,
    ftLogicalBFU_FuseOrCircuitBreaker = 10002,
    ftLogicalCDU_Bus = 10003,
    ftLogicalIOM_Bus = 10004,
    ftLogicalEnvironment = 10005,
    ftLogicalEPC_Bus = 10006,
    ftLogicalFlashCard = 10007,
    ftLogicalGPS_Receiver = 10008,
    ftLogicalGPS_ReceiverDXU = 10009,
    ftLogicalLocalBus = 10010,
    ftLogicalMicroStation = 10011,
    ftLogicalPSU_DC_Cable = 10012,
    ftLogicalStationDB = 10013,
    ftLogicalTimingBus = 10014,
    ftLogicalTMA_CM_Cable = 10015,
    ftLogicalTS = 10016,
    ftLogicalX_Bus = 10017,
    ftLogicalY_Link = 10018,
    ftLogicalQIM = 10019,
};

// The identity of one unit. Arrays of it are passed between libraries, so its layout is fixed:
// the function type, then the instance, padded to 8 bytes.
struct FuncId
{
    FuncType funcType;
    BYTE instance;

    friend bool operator==(const FuncId& a, const FuncId& b)
    {
        return a.funcType == b.funcType && a.instance == b.instance;
    }
    friend bool operator!=(const FuncId& a, const FuncId& b) { return !(a == b); }
};
static_assert(sizeof(FuncId) == 8, "FuncId crosses library boundaries as 8 bytes");

// The alarm ports of a station. The four lists run in step: entry i of each belongs to unit i, so
// units and their entries are always appended together.
struct AlarmPortConfiguration
{
    CArray<FuncId, FuncId> funcList;
    CByteArray portInstanceList;
    CByteArray portIdList;
    CWordArray capabilityList;

    // One flag byte per alarm inlet, 1 where the unit's inlet mask has the bit set. Flags run by inlet
    // position (16 inlets per port id 0 to 5, 8 per port id from 6 on, a radio unit having 8) when radio
    // units are among the units, with at least enough for the highest radio unit's port id, or when
    // every unit has a port id of its own, with each unit's range; a station whose units repeat a port
    // id does not number them, and each unit adds its 16 flags in turn.
    void GetInletFlags(CByteArray& flags) const
    {
        const INT_PTR units = funcList.GetSize();
        auto ported = [this](INT_PTR i) { return i < portIdList.GetSize() && i < capabilityList.GetSize(); };
        auto firstInlet = [this](INT_PTR i)
        { return portIdList[i] <= 5 ? portIdList[i] * 16 : portIdList[i] * 8 + 48; };
        int highestRadio = -1;
        bool distinct = true;
        for (INT_PTR i = 0; i < units; ++i)
        {
            if (!ported(i))
            {
                distinct = false;
                continue;
            }
            if (funcList[i].funcType == ftTesk && portIdList[i] > highestRadio)
                highestRadio = portIdList[i];
            for (INT_PTR j = 0; j < i; ++j)
                distinct = distinct && portIdList[j] != portIdList[i];
        }
        if (highestRadio < 0 && !distinct)
        {
            for (INT_PTR i = 0; i < units; ++i)
                for (int bit = 0; bit < 16; ++bit)
                    flags.Add(BYTE(ported(i) && (capabilityList[i] >> bit) & 1));
            return;
        }
        const INT_PTR base = flags.GetSize();
        INT_PTR size = highestRadio < 0 ? 0 : highestRadio * 8 + 56;
        for (INT_PTR i = 0; highestRadio < 0 && i < units; ++i)
            if (firstInlet(i) + 16 > size)
                size = firstInlet(i) + 16;
        flags.SetSize(base + size);
        for (INT_PTR i = base; i < flags.GetSize(); ++i)
            flags[i] = 0;
        for (INT_PTR i = 0; i < units; ++i)
        {
            if (!ported(i))
                continue;
            const int first = firstInlet(i);
            const int inlets = funcList[i].funcType == ftTesk ? 8 : 16;
            for (int bit = 0; bit < inlets; ++bit)
                if ((capabilityList[i] >> bit) & 1)
                {
                    // A unit whose inlets lie beyond the radio units' range widens the flags to them.
                    const INT_PTR position = base + first + bit;
                    while (flags.GetSize() <= position)
                        flags.Add(0);
                    flags[position] = 1;
                }
        }
    }
};

// The antenna line devices of a station as its IDB holds them and as the Quil link reports them
// (the Quil link fills neither the function type nor the sub units). The device type, the RE port
// and the connection status are identifiers of the ALD conversion tables.
struct Kolm_ALD_SubUnit
{
    DWORD instanceData = 0;
    DWORD subUnitInstance = 0;
    DWORD antennaDataRef = 0;
};

struct Kolm_ALD_Device
{
    CString uniqueId;
    DWORD deviceType = 0;
    DWORD aldInstance = 0;
    DWORD funcType = 0;
    DWORD reInstance = 0;
    DWORD rePort = 0;
    DWORD noOfSubUnits = 0;
    Kolm_ALD_SubUnit subUnit[4];
    DWORD connectionStatus = 0;
};

struct Kolm_ALD_DependencyWay
{
    DWORD noOfDevices = 0;
    Kolm_ALD_Device device[50];
};

// The climate regulation system stored in the IDB; its values select the fan-group tables.
enum Kolm_ClimateRegulationSystem : int
{
    crsRegulationSystem0 = 0,
    crsRegulationSystem1 = 1,
    crsRegulationSystem2 = 2,
};

// The state of one fan-group position as the climate-cabinet write takes it.
enum FuncStateType : int
{
    fsNothingKnown = 0,
    fsNeither = 1,
    fsPrepared = 2,
    fsExpected = 3,
};

// A station capability code, as the station lists it in its capability reply.
enum Kolm_CapabilitieType : int
{
    kcCompressedIDB_Transfer = 26,
};

// The capabilities of the station connected last. Only the station protocol library writes it, at
// every connect; a code without an entry counts as not offered.
extern VELK_GENERAL_API CMap<Kolm_CapabilitieType, Kolm_CapabilitieType, bool, bool> g_Kolm_HasCapabilities;

// The kind of value a station monitor reports (0 fault map, 1 software revision text, 3 managed-object
// state; 2, 4, 5 and 7 are fault-map variants). The protocol passes it through uninterpreted.
enum OMS_kolm_mon_datatype_type : int
{
};

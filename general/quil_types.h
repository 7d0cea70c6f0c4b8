// The enumerations and records that cross the Quil link client's interface. The client fills them
// and the main program's facade hands them through, so both take them from here, below them both.
// The connected antenna line devices (Kolm_ALD_DependencyWay) are the station protocol's record.
#pragma once

#include "general/kolm_types.h"
#include "platform/core/cstring.h"

// The answer of a progress callback.
enum ProgressRptResponse : int
{
    prrGoOn = 0,
    prrCancel = 1,
};

// The state of the Quil link.
enum Quil_StateType : int
{
    dstUndefined = 0,
    dstDisconnected = 1,
    dstConnected = 2,
};

// The log area a log read asks for: 0 the general area, any other value the detailed one. The
// areas a station has come back as bits: 1 the general area, 2 the detailed one.
enum LogAreaType : int
{
    latGeneral = 0,
    latDetailed = 1,
};

// One setting of an electronic fuse; the field order of EfuseStatus_data.
enum Efuse_SettingType : int
{
    estColdStart = 0,
    estLoadType = 1,
    estRemoteControllable = 2,
};

// The terminal type as the installation library answers it.
enum Velk_Type : int
{
    vtLocal = 0,
    vtRemote = 1,
    vtRemoteOverIP = 2,
};

// One fault-status monitor of a unit: the main program fills the entry, the client completes it.
struct FaultMonitorStruct
{
    FuncType funcType = ftDX;
    int instance = 0;
    CString unit; // the unit prefix, written by the client
    CString monitorName;
    CString alternativeName; // the name to use on the link instead; empty when none
    CString command;         // the read-once command, written by the client
    FuncId ownerUnit{ftDX, 0};
    bool logical = false;
    bool faulty = false;
};

// AISG device information.
struct ALD_DevInfo
{
    CString serialNumber;
    CString productNumber;
    CString softwareVersion;
    CString hardwareVersion;
};

// AISG antenna data.
struct ALD_DevData
{
    CString antennaModelNumber;
    CString antennaSerialNumber;
    int operatingBand1 = 0;
    int operatingBand2 = 0;
    int operatingBand3 = 0;
    int beamWidth[4] = {};
    int gain[4] = {};
    CString installationDate;
    CString installerId;
    CString baseStationId;
    CString sectorId;
    int antennaBearing = 0;
    CString installedMechanicalTilt;
    CString maxSupportedTilt;
    CString minSupportedTilt;
};

// The settings of one electronic fuse.
struct EfuseStatus_data
{
    int coldStart = 0;
    int loadType = 0;
    int remoteControllable = 0;
};

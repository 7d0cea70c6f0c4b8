// The records that the transmission, synchronisation, node and identity accessors of the in-memory IDB
// exchange with their callers. Every field has a default, so a record that a caller declares and fills
// only in part never carries stack garbage into the image or into a later copy.
#pragma once

#include "general/kolm_types.h"
#include "kolm/dbh/elements/elements_antenna.h"
#include "kolm/dbh/oms_kolm_types.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

// The station's NGS configuration and Qorv equipment (general/conv_tables.h holds their values).
enum NGS_ConfigurationType : int;
enum Qorv_EquipmentType : int;

// ---- Transmission and synchronisation ----

#pragma pack(push, 1)
// 23 bytes, as the station protocol interface lays the record out.
struct OMS_kolm_transmission_interf_conf_type
{
    BYTE tei = 0;
    BYTE pcmA = 0;
    BYTE pcmB = 0;
    BYTE interfaceType = 0;
    BYTE crc4 = 0;
    char spareBits[5] = {};
    BYTE lboA = 0;
    BYTE lboB = 0;
    BYTE networkTopology = 0;
    BYTE otherTypeParameter[10] = {};
};
#pragma pack(pop)
static_assert(sizeof(OMS_kolm_transmission_interf_conf_type) == 23);

struct PCM_C_D_Parameters
{
    DWORD pcmC = 0;
    DWORD pcmD = 0;
    DWORD lboC = 0;
    DWORD lboD = 0;
    DWORD rxSensitivityC = 0;
    DWORD rxSensitivityD = 0;
};

struct OMS_kolm_TNOM_element_type
{
    BYTE tnomUse = 0;
    BYTE tnomTimeslot = 0;
    WORD tnomNodeId = 0;
};

struct OMS_kolm_TF_Compensation_element_type
{
    LONG value = 0;
    BYTE configurationSource = 0;
};

struct GPS_Data
{
    BYTE gpsPresent = 0;
    WORD gpsRxDelay = 0;
    WORD gpsRxDxuDelay = 0;
};

struct ESB_delay
{
    DWORD masterTG_Instance = 0;
    DWORD esbDelay = 0;
};
using ESB_DelayArray = CArray<ESB_delay, ESB_delay>;

// ---- Node, identity and configuration id ----

struct ExternalNodeDataType
{
    DWORD externalSupportSystemControl = 0;
    DWORD hubPosition = 0;
    DWORD hdlcAddress = 0;
    CString logicalName;
    CString externalFullDistinguishedName;
    DWORD radioAccessTechnology = 0;
};

struct Kolm_NodeControl
{
    DWORD m_supportSystemControl = 0;
    DWORD m_hubPosition = 0;
    DWORD m_hdlcAddress = 0;
    CString m_logicalName;
    CString m_fullDistinguishedName;
    DWORD m_noOfExternalNodes = 0;
    CArray<ExternalNodeDataType, const ExternalNodeDataType&> m_externalNodes;
};

struct Kolm_NodeControl_26_0
{
    DWORD supportSystemControl = 0;
    DWORD hubPosition = 0;
    CString logicalName;
    DWORD noOfSecondaryNodes = 0;
    CString secondaryNodeName[3];
    DWORD secondaryNodeHubPosition[3] = {};
};

struct ConfigId_28_0_Sector
{
    DWORD noOfRBBs = 0;
    CString rbb[4];
};

struct ConfigId_28_0_type
{
    DWORD noOfSectors = 0;
    ConfigId_28_0_Sector sector[3];
    DWORD dbbKind = 0;
};

struct Kolm_Identity
{
    CString name;
    CString description;
};

// The configuration name at 0, the initial-contents revision at 17, the SCC at 25, the cabinet
// configuration at 34 and the three basic configurations as one text at 59, each terminated.
struct OMS_kolm_IDB_config_type
{
    char block[96] = {};
};

// ---- RI ports, shelves and hub positions ----

// Line speed, interface port type and link mode are signed bytes in the image.
struct CPRI_LinkData
{
    LONG lineSpeed = 0;
    LONG interfacePortType = 0;
    LONG linkMode = 0;
    DWORD port = 0;
};
using CPRI_LinkArray = CArray<CPRI_LinkData, const CPRI_LinkData&>;

struct ShelfInfoType
{
    DWORD boardOrientation = 0;
    CString shelfContent;
    DWORD numberOfPositions = 0;
    DWORD positionInCabinet = 0;
    DWORD cabinetIdentifier = 0;
    DWORD shelfIdentifier = 0;
};
using ShelfInfoArray = CArray<ShelfInfoType, const ShelfInfoType&>;

struct ECUHubPosition
{
    DWORD hubPosition = 0;
    FuncType funcType = FuncType(0);
    DWORD instance = 0;
};

struct SSHWU_HubPosition
{
    DWORD numberOfEntries = 0;
    CArray<ECUHubPosition, const ECUHubPosition&> entries;
};

struct Kolm_DU_IDL2_Data
{
    DWORD numberOfEntries = 0;
    DWORD port[2] = {};
};

struct Kolm_EC_CascadingOrder
{
    DWORD nodeCascadingOrder = 0;
    DWORD numberOfEntries = 0;
    CArray<DWORD, DWORD> entries;
};

struct Cadidate_RI_Port
{
    FuncType funcType = FuncType(0);
    DWORD instance = 0;
    DWORD candidatePort = 0;
};

struct Cadidate_RI_Port_List_Data
{
    DWORD numberOfEntries = 0;
    CArray<Cadidate_RI_Port, const Cadidate_RI_Port&> entries;
};

// ---- Antenna systems and supervision (TRX_4WRD, AntennaSystemType17_0Data and RX_AntennaWayMappings
//      are the element layer's) ----

// The two 2-byte fields hold the image's bytes as they stand (big-endian), as the station takes them.
struct AntennaSupervisionEntry
{
    BYTE pathImbalance1 = 0;
    BYTE pathImbalance2 = 0;
    WORD supervisionWindowSize = 0;
    WORD minimumNumberOfMeasurements = 0;
};

struct OMS_kolm_Receiver_Sensitivity_element_type
{
    BYTE aUse = 0;
    BYTE bUse = 0;
};

struct RUS_AntennaPort
{
    DWORD riuPresent = 0;
    DWORD atmaPresent = 0;
};

struct RUS_AntennaDevice
{
    DWORD numberOfPorts = 0;
    RUS_AntennaPort port[8];
};
using RUS_AntennaDeviceArray = CArray<RUS_AntennaDevice, const RUS_AntennaDevice&>;

struct MF_RUS_AntennaConfiguration
{
    DWORD externalAntenna = 0;
    DWORD feederSupervision = 0;
};

// ---- Antenna line devices ----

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
};

struct Kolm_ALD_DependencyWay
{
    DWORD noOfDevices = 0;
    Kolm_ALD_Device device[50];
};

struct Kolm_ALD_AntennaEntry
{
    LONG antennaDataRef = 0;
    LONG maxTotalTilt = 0;
    LONG minTotalTilt = 0;
    LONG mechanicalTilt = 0;
    LONG funcType = 0;
    LONG instance = 0;
};

struct Kolm_ALD_AntennaData
{
    DWORD noOfEntries = 0;
    Kolm_ALD_AntennaEntry entry[50];
};

// ---- MCTR elements and the MF ring ----

struct Kolm_MCTR_Capabilities
{
    DWORD number = 0;
    DWORD capability[12] = {};
};

// [0] MCTRs, [1..12] their maximum powers, [13..24] not used here, [25] TRXs, [26..37] their maximum
// powers, [38..49] their instances.
struct Kolm_MCTR_Configuration
{
    DWORD value[50] = {};
};

struct Kolm_MCTR_ReMCPAEntry
{
    DWORD reInstance = 0;
    DWORD mcpaIndex = 0;
};

struct Kolm_MCTR_ReMCPARelation
{
    DWORD number = 0;
    Kolm_MCTR_ReMCPAEntry entry[12];
};

// The unit's item id, then 511 bytes of its "MF Dependent RU Info" after the entry count.
struct Kolm_MCTR_InforEntry
{
    BYTE itemId[2] = {};
    BYTE data[511] = {};
};

// One entry for each MCTR the IDB can hold (MAX_NO_OF_MCTR).
struct Kolm_MCTR_Infor
{
    DWORD number = 0;
    Kolm_MCTR_InforEntry entry[12];
};

struct MFRingEntry
{
    BYTE activePath = 0;
    BYTE redundantPath = 0;
    BYTE funcType = 0;
    DWORD instance = 0;
};

struct MFRing
{
    DWORD number = 0;
    MFRingEntry entry[3];
};

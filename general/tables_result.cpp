// The rows of the tables of result and link texts.
// Each table lists its rows in the order they are added; its last row is the fallback.
#include "general/internal/conv_rows.h"

// Texts are data: one row a line, however long, every blank and spelling as the station and
// the outside formats have them.
// clang-format off
namespace conv_rows
{

// g_serviceResultTypeConvTableObj
static const ConvRow serviceResultTypeRows[] = {
    {0, "OK"},
    {1, "Finished"},
    {2, "Cancel"},
    {3, "Connect timeout"},
    {4, "No IDB in Kolm"},
    {5, "Wrong Kolm operational state"},
    {6, "Insufficient file permission"},
    {7, "Illegal filename"},
    {8, "File is missing"},
    {9, "Transfer fault"},
    {10, "Illegal value"},
    {11, "Undefined"},
    {12, "Incompatible Kolm"},
    {13, "Illegal IDB file"},
    {14, "Timeout"},
    {15, "The function is not implemented in the Kolm"},
    {16, "Base application"},
    {17, "Unit(s) not pulled out from cabinet"},
    {18, "The Kolm has not been synchronized and stabilized after the previous Calibration.\r\n\r\nPlease wait a moment and try again."},
    {19, "Cancelled by Kolm"},
    {20, "Timeslot is not OK"},
    {21, "Timeslot is not available"},
    {22, "The IDB in the Kolm is changed"},
    {23, "The Velk has been disconnected"},
    {24, "The Quil link is not established"},
    {25, "Error"},
    {26, "Unable to open file"},
    {27, "No more configurations"},
    {28, "No match"},
    {29, "The IDB does not conform with the Velk"},
    {30, "No reason for upgrade has been detected"},
    {31, "Unable to find the SSH client, is PLINK.EXE in Velk directory?"},
    {32, "The installation failed after the whole IDB was sent.\r\nThe Velk is working on its local IDB again."},
    {33, "Configuration failure, physical layer (L1) is down."},
    {34, "Could not read element."},
    {35, "A Local Velk is already connected to the Kolm."},
    {36, "A Remote Velk is already connected to the Kolm."},
    {37, "A Remote Velk over IP is already connected to the Kolm."},
    {38, "Transmission error, log segment omitted"},
    {39, "Another Velk or Remote Velk is already connected to the Kolm."},
    {41, "Failed to authenticate Local Velk access to Kolm."},
    {43, "The function is not available for this IDB structure revision."},
    {42, "To many failed login attempts!"},
};
const ConvRowSpan serviceResultType = serviceResultTypeRows;

// g_ConnectResultTypeConvTableObj
static const ConvRow connectResultTypeRows[] = {
    {-1, "Could not connect the Remote Velk Over IP due to an invalid host address.\r\nTry again or contact support."},
    {0, "No error."},
    {129, "Could not connect the Remote Velk Over IP to the Kolm due to an already established connection with an Velk."},
    {130, "Could not connect the Remote Velk Over IP to the Kolm due to an already established connection with a Remote Velk."},
    {131, "Could not connect the Remote Velk Over IP to the Kolm due to an already established connection with another Remote Velk over IP."},
    {132, "Could not connect the Remote Velk Over IP to the Kolm due to an internal error.\r\nTry again or contact support."},
    {133, "Could not connect the Remote Velk Over IP to the Kolm due to an internal error.\r\nTry again or contact support."},
    {193, "Could not connect the Remote Velk Over IP to the Kolm due to the maxium number of Remote Velk Over IP connections to the BSC has been reached. Only four Remote Velk Over IP can be connected at one time.\r\n Try again or contact support."},
    {194, "Could not connect the Remote Velk Over IP to the Kolm due to incorrect password.\r\nCheck the password."},
    {195, "Could not connect the Remote Velk Over IP to the Kolm due to incorrect MO index.\r\nCheck the MO index or contact support."},
    {196, "Could not connect the Remote Velk Over IP to the Kolm due to a misc. BSC error code.\r\nTry again or contact support."},
    {197, "Could not connect the Remote Velk Over IP to the Kolm due to no contact with the Kolm.\r\nTry again or contact support."},
    {198, "Could not connect the Remote Velk Over IP to the Kolm due to an internal error in the BSC. LLI-OML not activated. No successful registration to the LINKHAND during connection setup.\r\nTry again or contact support."},
    {199, "Could not connect the Remote Velk Over IP to the Kolm due to an internal error in the BSC. TG Forlopp ongoing while ConnectionReq received from the RVELK/IP.\r\nTry again or contact support."},
    {200, "Could not connect the Remote Velk Over IP to the Kolm due to blocked MO address by the BSC.\r\nTry again or contact support."},
    {201, "Could not connect to the Remote Velk Over IP to the Kolm due to an already established connection with another Remote Velk Over IP."},
    {-2, "Could not connect the Remote Velk Over IP to the Kolm due to a protocol error.\r\nTry again or contact support."},
    {-3, "Could not find the SSH client, is PLINK.EXE in Velk directory?"},
    {202, "Operation can't be completed due to Socket Error: %ld."},
};
const ConvRowSpan connectResultType = connectResultTypeRows;

// g_ConnectResultTypeLogConvTableObj
static const ConvRow connectResultTypeLogRows[] = {
    {-1, "Return code for RVELK/IP: -1, Invalid host address."},
    {0, "Return code for RVELK/IP: 0, No error."},
    {129, "Return code for RVELK/IP: 129 NACK, Kolm is busy with locally connected Velk."},
    {130, "Return code for RVELK/IP: 130 NACK, Kolm is busy with a Remote Velk at BSC."},
    {131, "Return code for RVELK/IP: 131 NACK, Kolm is Busy with another RVELK/IP."},
    {132, "Return code for RVELK/IP: 132 NACK, Wrong package size."},
    {133, "Return code for RVELK/IP: 133 NACK, Misc. Kolm error code."},
    {193, "Return code for RVELK/IP: 193 NACK, Connection resource already in use. Probably by another Velk."},
    {194, "Return code for RVELK/IP: 194 NACK, Incorrect Password."},
    {195, "Return code for RVELK/IP: 195 NACK, MO Failure. The MO could either be: 1) NOT VELKCONNECTABLE. 2) Not Capable. 3) Not in Service."},
    {196, "Return code for RVELK/IP: 196 NACK, Misc. BSC error code."},
    {197, "Return code for RVELK/IP: 197 NACK, Timeout occurred while waiting for Kolm_ConnectionRsp."},
    {198, "Return code for RVELK/IP: 198, NACK, LLI-OML not activated. No successful registration to the LINKHAND during connection setup."},
    {199, "Return code for RVELK/IP: 199, NACK, TG For loop ongoing while ConnectionReq received from the RVELK/IP."},
    {200, "Return code for RVELK/IP: 200, NACK, MO blocked from OML."},
    {201, "Return code for RVELK/IP: 201, NACK, MO already connected."},
    {-2, "Return code for RVELK/IP: -2, NACK, Protocol error."},
    {202, "Soket Error: %ld"},
};
const ConvRowSpan connectResultTypeLog = connectResultTypeLogRows;

// g_DisconnectReasonTypeConvTableObj
static const ConvRow disconnectReasonTypeRows[] = {
    {0, "No error."},
    {1, "The Remote Velk Over IP has been disconnected due to an internal error in the communication between the BSC and the Kolm.\r\nTry again or contact support."},
    {2, "The Remote Velk Over IP has been disconnected due to an internal error within the Kolm.\r\nTry again or contact support."},
    {67, "The Remote Velk Over IP has been disconnected due to an internal error within the BSC.\r\nTry again or contact support."},
    {68, "The Remote Velk Over IP has been disconnected due to Heartbeat lost between Remote Velk Over IP and BSC or between the BSC and the Kolm.\r\nTry again or contact support."},
    {71, "The Remote Velk Over IP has been disconnected due to a BSC internal error.\r\nTry again or contact support."},
    {72, "The Remote Velk Over IP has been disconnected due to that the RVELK/IP connections is not defined in the BSC.\r\nContact support."},
    {73, "The Remote Velk Over IP has been disconnected due to a TCP/IP network fault.\r\nTry again or contact support."},
    {129, "The Remote Velk Over IP has been disconnected."},
    {130, "Could not make a connection between the Remote Velk Over IP and the Kolm due to no response from the Kolm or the BSC.\r\nTry again or contact support."},
    {-2, "Remote Velk Over IP has been disconnected due to no heartbeat from BSC.\r\nTry again or contact support."},
};
const ConvRowSpan disconnectReasonType = disconnectReasonTypeRows;

// g_DisconnectReasonTypeLogConvTableObj
static const ConvRow disconnectReasonTypeLogRows[] = {
    {0, "Reason code from Kolm: 0, No error."},
    {1, "Reason code from Kolm: 1, no ACK received. The BSC has not acknowledged a TransferDataReq from Kolm."},
    {2, "Reason code from Kolm: 2, Miscellaneous Reason code for Kolm initiated removal requests."},
    {67, "Reason code from BSC: 67, Misc. Miscellaneous Reason code for BSC initiated removal requests."},
    {68, "Reason code from BSC: 68, Heartbeat Timeout occurred. No HeartbeatRsp or any other messages received for T_HEARTBEATWAIT."},
    {71, "Reason code from BSC: 71, LLI deactivated. LLI is deactivated during valid connection."},
    {72, "Reason code from BSC: 72, Connection resource is undefined by BSC-command."},
    {73, "Reason code from BSC: 73, TCP/IP network fault."},
    {129, "Reason code from Velk: 129, RVELK/IP Operator initiated. Removal requests initiated by a command from the RVELK/IP operator"},
    {130, "Reason code from Velk: 130, RVELK/IP Misc. Miscellaneous Reason code for RVELK/IP initiated removal requests"},
    {-2, "Reason code from Velk: -2, RVELK/IP Heartbeat. No heartbeat received"},
};
const ConvRowSpan disconnectReasonTypeLog = disconnectReasonTypeLogRows;

// g_Kolm_SW_DownloadStatusConvTableObj
static const ConvRow kolm_SW_DownloadStatusRows[] = {
    {0, "Not started"},
    {1, "In progress"},
    {2, "Completed"},
    {3, "Failed"},
    {4, "Unknown"},
};
const ConvRowSpan kolm_SW_DownloadStatus = kolm_SW_DownloadStatusRows;

// g_Kolm_SW_DownloadResultConvTableObj
static const ConvRow kolm_SW_DownloadResultRows[] = {
    {0, "Succeeded"},
    {1, "Failed"},
    {2, "Unknown"},
};
const ConvRowSpan kolm_SW_DownloadResult = kolm_SW_DownloadResultRows;

// g_Kolm_SW_FunctionalityTypeConvTableObj
static const ConvRow kolm_SW_FunctionalityTypeRows[] = {
    {0, "Ordinary"},
    {1, "Basic"},
};
const ConvRowSpan kolm_SW_FunctionalityType = kolm_SW_FunctionalityTypeRows;

// g_LoadableDXU_TypeConvTableObj
static const ConvRow loadableDXU_TypeRows[] = {
    {0, "DXU-ziq/DXU-zoq"},
    {1, "IXU-ziq"},
    {2, "DXU-zuq"},
    {3, "BSU"},
    {5, "DUG10"},
    {4, "DUG20"},
    {7, "Unknown"},
};
const ConvRowSpan loadableDXU_Type = loadableDXU_TypeRows;

// g_ConfigurationSourceTypeConvTableObj
static const ConvRow configurationSourceTypeRows[] = {
    {0, "BSC"},
    {1, "Velk"},
    {2, "Not defined"},
    {3, "Unknown"},
};
const ConvRowSpan configurationSourceType = configurationSourceTypeRows;

} // namespace conv_rows
// clang-format on

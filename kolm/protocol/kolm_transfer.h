// The message-layer requests that the IDB transfer exports (kolm/kolm.h) are made of, and the
// radio-unit type names a read IDB may hold.
#pragma once

#include "kolm/kolm.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

#include <string>
#include <vector>

OMS_kolm_result_type TCOM_ReadIDBX_Init(DWORD& size);
OMS_kolm_result_type TCOM_XferPacketFromKolm(WORD& length, BYTE*& data);
OMS_kolm_result_type TCOM_ReadIDBX_End();
OMS_kolm_result_type TCOM_WriteIDBX_Init(DWORD size);
OMS_kolm_result_type TCOM_XferPacketToKolm(WORD length, const BYTE* packet);
OMS_kolm_result_type TCOM_WriteIDBX_End(BYTE flag);
OMS_kolm_result_type TCOM_ReadIDB_Element(ElementId id, IDB_Element& element);

namespace kolm
{

constexpr int XFER_PACKET_DATA_POS = 3;
constexpr WORD kInstallSegmentLength = 1000;

// The radio-unit type names a read IDB may hold; any other name refuses the read. They are a data
// file of their own, one name a line ('#' starts a comment): the file named by the setting
// "Radio Unit Names File" under the library's key, else "radio_unit_names.txt" beside the program. An
// empty list (or a file that cannot be read) is no list: the names are then not checked.
void SetAcceptedRadioUnitNames(const std::vector<std::string>& names);
const std::vector<std::string>& AcceptedRadioUnitNames();
// Reads the names from a file; false (and no names) when it cannot be read.
bool LoadAcceptedRadioUnitNames(const char* path);
// Whether a listed list accepts the name: a name of the list, one the terminal itself gives radio units
// (those of the RE types), or a radio family's bare word.
bool IsAcceptedRadioUnitName(const std::string& name);

// The pauses the install keeps (ms), apart from the waits for the station.
constexpr unsigned kIpSegmentPauseMs = 300;
constexpr unsigned kIpResetPauseMs = 2000;

} // namespace kolm

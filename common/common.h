// The face of the library common: what several parts of the main program share about the station's
// monitors and software (the monitor table and its report texts, fault maps, fault-code descriptions,
// station software file information and the flash-card copy) and the registry helpers through which
// the whole system keeps its settings. Every module above includes this header and nothing else of
// common; the headers it brings in declare only what the library exports, marked VELK_COMMON_API.
//
// No exception crosses the library boundary, save those the class library throws on purpose: CArray
// and CString throw std::invalid_argument for an index out of range, and CFile throws CFileException
// (their type information is visible to every module, so they are caught anywhere).
#pragma once

#include "common/export.h"
#include "common/fault_code_parser.h"
#include "common/fault_map.h"
#include "common/file_info_parser.h"
#include "common/kolm_sw_handler.h"
#include "common/monitor_object_table.h"
#include "common/monitor_rpt_texts.h"
#include "common/registry_helpers.h"
#include "general/general.h"

// The face of the bottom library general, and with it of the class library (platform/core) that lives
// once inside it: every module above includes this header and nothing else of the two. It holds the
// small shared rules of general (below: cabinet, unit and radio classification; the ring and sector
// questions of a configuration being created; text, number and position conversions; stable sorts;
// none of them fails: an input a rule does not know gives its fixed fallback) and brings in the public
// headers of general and of the class library, each declaring only what the library exports, marked
// VELK_GENERAL_API. Internal headers are those of general/internal/ and platform/core/internal/.
//
// No exception crosses a library boundary, save those the class library throws on purpose: CArray and
// CString throw std::invalid_argument for an index out of range, which callers may catch, and CFile
// throws CFileException (their type information is visible to every module, so they are caught
// anywhere).
#pragma once

// The class library.
#include "platform/core/async_socket.h"
#include "platform/core/case_1252.h"
#include "platform/core/child_process.h"
#include "platform/core/clock.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"
#include "platform/core/export.h"
#include "platform/core/file.h"
#include "platform/core/global_memory.h"
#include "platform/core/messages.h"
#include "platform/core/safe_save.h"
#include "platform/core/serial_line.h"
#include "platform/core/settings_store.h"
#include "platform/core/sync.h"
#include "platform/core/thread_waiter.h"
#include "platform/core/win_handles.h"
#include "platform/core/win_types.h"

// general: trace and error handler, logs and user messages, conversion tables, station and
// configuration types, link indications, the zip wrapper.
#include "general/basic_config_info.h"
#include "general/config_params.h"
#include "general/conv_table.h"
#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "general/general_log.h"
#include "general/kolm_types.h"
#include "general/link_ind_blocks.h"
#include "general/link_seam.h"
#include "general/quil_types.h"
#include "general/scc_data.h"
#include "general/shared_constants.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "general/zlib_manager.h"

#include <cstdint>

// ---- Cabinet, unit and radio classification ------------------------------------------------------------

// The station series of a cabinet type.
enum Kolm_Family : int
{
    kfOlderSeries = 0,
    kfNewerSeries = 1, // cabinet types 48 and above, "Unknown" (64) included
};

// The kind of cabinet for the hub-position rules.
enum SHU_Type : int
{
    shuType1 = 1,
    shuType2 = 2, // cabinet type 51
    shuType3 = 3, // cabinet types 56 and 58
};

// The station software step that a structure revision stands for; it enables key attributes.
enum Kolm_SW_Revision : int
{
    kswStep0 = 0,
    kswStep1,
    kswStep2,
    kswStep3,
    kswStep4,
    kswStep5,
    kswStep6,
    kswStep7,
    kswStep8,
    kswStep9,
    kswStep10,
    kswStep11,
    kswStep12,
    kswStep13,
    kswStep14,
    kswStep15,
    kswStep16,
    kswStep17,
    kswStep18,
    kswStep19,
};

// An IDB structure revision as one number, the form in which revisions are compared.
using StructRev = int;
inline constexpr StructRev NO_STRUCT_REV = 201;
// From 44:0 nodes on the hub positions EC X and EC Y cascade, each at its cascading order; from 50:0
// the IDB holds the shared cabinet identifier.
inline constexpr StructRev kCascadingStructRev = 189;
inline constexpr StructRev kSharedCabinetStructRev = 195;

VELK_GENERAL_API Kolm_Family GetKolm_Family(CabinetType cabinetType);
VELK_GENERAL_API bool IsDUGwithRUG(CabinetType cabinetType);
// The cabinet model an IDB older than 3:0 names in its text: the first of the model words "Bemi",
// "Bira", "Bolu", "Feso" and "Goba" found anywhere in it; 64 (unknown) when none is.
VELK_GENERAL_API CabinetType OldCabinetModel(const char* text);
// The newer-series models that come in two cabinet types, which the main unit's unit type decides.
VELK_GENERAL_API bool HasTwoCabinetTypes(CabinetType model);
// The second type for a main unit of unit type 0, the first for any other; other models unchanged.
VELK_GENERAL_API CabinetType CabinetTypeForMainUnit(CabinetType model, BYTE mainUnitType);
VELK_GENERAL_API bool IsDUGwithCPRI_Kolm(CabinetType cabinetType);
VELK_GENERAL_API SHU_Type GetSHU_Type(CabinetType cabinetType);

// The band of a radio unit from its product text; -1 (every bit) when it cannot be told.
VELK_GENERAL_API SystemType ConvertFrequencyToSystemType(const CString& productText);
VELK_GENERAL_API CString Convert_marketName_to_ruName(const CString& name);
VELK_GENERAL_API CString Convert_ruName_to_marketName(const CString& name);
// The unit name the terminal gives a radio unit of the RE type when it post-creates an IDB: the RE
// type's text as a unit name, "_" for each blank ("RUS ka" gives "RUS_ka").
VELK_GENERAL_API CString RE_TypeUnitName(int reType);

VELK_GENERAL_API Kolm_SW_Revision ConvertStructRevToKolm_SW_Revision(StructRev structRev);
VELK_GENERAL_API TMAvoltage_type GetAntennaSysVol(AntennaSystemDeviceType deviceType);

// Overwrites the leading entries of the caller's list (one per fan group, FAN instances 0 to 7) with
// the default states of the cabinet; the other entries keep the caller's values.
VELK_GENERAL_API void GetFanGroupList(FuncStateType (&fanGroupList)[8], CabinetType cabinetType,
                                      ClimateProfile profile, Kolm_ClimateRegulationSystem regulationSystem);
// The standard (profile 0) or extended twin of a climate system; others come back unchanged.
VELK_GENERAL_API ClimateSystemType RemapClimateSystem(ClimateSystemType climateSystem,
                                                      ClimateProfile profile);

// The text of a unit that carries external alarm inlets; empty for other units.
VELK_GENERAL_API CString FormatHW_UnitString(const FuncId& funcId, CabinetType cabinetType);
// The unit that carries an alarm inlet and the inlet's port number on it. Needs the conversion tables.
VELK_GENERAL_API CString GetHW_Unit(AlarmPortConfiguration& config, CabinetType cabinetType, bool mixedMicro,
                                    int alarmInlet, int& port);

// ---- Radio-equipment ring and sector helpers -------------------------------------------------------------
// They read only antenna system 0 of each sector, except GetREInstance, which walks them all. Counts
// beyond the record's arrays are taken as the largest the record holds. params is never null.

// The instance (low byte) of one RE, or, when there is no such RE, the number of REs in use (low byte).
VELK_GENERAL_API BYTE GetREInstance(const ConfigParams* params, int sector, int antennaSystem, int re);
// The sector that holds an RE instance, or -1.
VELK_GENERAL_API int GetSector(const ConfigParams* params, int instance);
// Numbers the CPRI rings and gives the ring of each of the first six REs (255: on no ring). Answers
// the number of rings, 0 when no sector is a ring sector.
VELK_GENERAL_API int GetRE_RingMapping(const ConfigParams* params, BYTE (&mapping)[6]);
// The number of sectors on one ring.
VELK_GENERAL_API int GetNumSectorsForRing(const ConfigParams* params, int ring);

// ---- Text, number and position conversions ---------------------------------------------------------------

// Where a detected unit sits. kNotGiven in cabinet, shelf or slot means not given.
struct Position
{
    static constexpr BYTE kNotGiven = 255;
    BYTE cabinet = kNotGiven;
    int rackPosition = 9; // RackPosType: 0 left ... 8 left side, 9 none
    BYTE shelf = kNotGiven;
    BYTE slot = kNotGiven;
};

VELK_GENERAL_API void ConvertPosition(const Position& position, CString& text);
VELK_GENERAL_API CString ShelfPositionIdToString(int shelfId);
VELK_GENERAL_API CString SlotPositionIdToString(int slotId);

VELK_GENERAL_API double ConvertDBMToWatt(double power_dBm);
VELK_GENERAL_API double ConvertWattToDBM(double power_W);

// The MO index of an eight-character TCP/IP MO id: the number in its third to sixth characters.
VELK_GENERAL_API CString Convert_RVELKIP_MOID_to_MO_index(const CString& moId);

// The total size in bytes of the volume that holds the folder, 0 when the system cannot tell.
VELK_GENERAL_API std::uint64_t GetDiskSize(const CString& folder);

// Stable ascending sorts in place. Function ids sort by instance alone.
VELK_GENERAL_API void SortIntList(CArray<int, int>& list);
VELK_GENERAL_API void SortStringList(CArray<CString, CString>* list);
VELK_GENERAL_API void SortFuncIdList(CArray<FuncId, FuncId>& list);

// The two-level hexadecimal form: each character as hexadecimal digits, each digit as its own
// two-digit code, the codes separated by single blanks ("AB" gives "34 31 34 32").
VELK_GENERAL_API CString Ch2AsciiAscii(const CString& text);
VELK_GENERAL_API CString Ch2AsciiAscii(int number);
// The reverse. The argument is used as the work text of each pass and holds the result at the end;
// a character beyond 'F' gives an empty result.
VELK_GENERAL_API CString AsciiAscii2Ch(CString& text);

// What the configuration record, the configuration report and the Create-IDB read-back read the same
// way: an MCTR's mode by its capability word, the sector of a running antenna-system index, the antenna
// system an MCTR's TX way ends at, the RBB id of a configuration-id name and the RE type of an RU name.
#pragma once

#include "idb_obj.h"

class CMCTR_PowerConfiguration;

namespace current_config
{

// The in-port kinds of a radio's two data ports in the connected units.
inline constexpr BYTE kDataPort1 = 206;
inline constexpr BYTE kDataPort2 = 207;

// 2 when the MCTR can carry two technologies, 1 for one mixed mode, else 0.
int ModeOf(DWORD capability);

// The sector that holds the antenna system of a running index, counted over the non-zero codes of the
// sectors; -1 for none.
int SectorOfAntennaSystem(const int (&grid)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS],
                          int system);

// The antenna system of the first antenna on MCTR k's TX way (-1 for none); false when a call raised.
// An MCTR the IDB does not hold, or one without a TX way, carries no antenna.
bool MctrAntennaSystem(CIDB_Obj& idb, CApp& app, int k, int& antennaSystem);

// The station's cabinet units: the sub-units when the object model holds any, else the cabinets
// (`type`); the expected ones, and when no sub-unit is expected on a station without a support-system
// controller, the prepared ones. `listed` is the listing's result; false when a call raised.
bool ListCabinetUnits(CApp& app, CObjectManager& manager, CArray<FuncId, FuncId>& cabinets, FuncType& type,
                      ServiceResult& listed);

// The fields a basic-configuration code gives an antenna system: band, TMA, RX sharing and diversity
// (2/4-way left for ResolveRxDiversity), internal cascading; on a classic station CDU, duplexer, TX
// combining and splitter, on a station of RUS units the MCTR TRX total starts at 0 instead.
void FillFromCode(AntennaSystemParams& system, BasicConfigType code, const CString& cabinetText, bool rus);
// A 2/4-way diversity as the first TRX's 4-way flag says: 4-way when it is set, else 2-way; false when
// the read raised.
bool ResolveRxDiversity(CApp& app, int& diversity);

// The RU name of radio `instance` of `sector` as the station library gives it; empty (and logged) when
// the IDB does not hold the radio the library names it by. False when a call raised.
bool RadioName(CApp& app, const Kolm_Sector_ReRelation& relation, int instance, int sector, CString& name);

// The TRX of MCTR k of a power configuration (0 for no MCTR).
int TrxOfMctr(const CMCTR_PowerConfiguration& power, int k);
// MCTR k serves the antenna system: its TRX count, and its power entry while the block has room.
void AddMctr(AntennaSystemParams& system, const CMCTR_PowerConfiguration& power, int k);

// The configuration id's RBB name as an RBB id reads it: character 8 dropped, the last character
// appended in lower case (a name shorter than an id stays as it is).
CString RbbIdText(const CString& name);
RBB_Id RbbIdOf(const AntennaSystemParams& system);
void SetRbbId(AntennaSystemParams& system, const RBB_Id& id);
// The RBB fields from an id text; only a text that is a whole id changes them.
bool ParseRbbId(AntennaSystemParams& system, const CString& text);

// The RE type of an RU name (trimmed): its RE-type text, else for the plain name "RUS" the kind the
// first cabinet's type implies, else -1.
int REType(const CString& name, int cabinet0Type);
// The TX branches of an RE type.
int TxCountOfRE(int reType);

} // namespace current_config

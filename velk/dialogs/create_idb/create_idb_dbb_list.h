// The digital-baseband choice of the Create-IDB main dialog: what the sectors of a configuration
// allow (the sector summary), which DBB kinds the list offers, and the list's fill and selection.
#pragma once

#include "general/config_params.h"

class CComboxNew;
class ICreateIDB_Filter;

// What the sectors of a record say about the DBB kinds they fit.
struct DBB_SectorSummary
{
    int maxSectorsPerRing = 0;
    int ringCount = 0;
    bool plainRadioEquipment = false;
    bool allSectorsOnRingOne = false;
    bool mixedModeFound = false;
    bool multiStandardRE = false;
    bool allowDbbGroup17 = false;
    bool allowDbbGroup27 = false;
    bool allowDbb19 = false;
    bool allowDbb28 = false;
    bool allowDbb30 = false;
    int allowDbb29 = 0;
    int sharedRusSectors = 0;

    bool operator==(const DBB_SectorSummary&) const = default;
};

// Fills `summary` from `config`; the database tells whether a sector's radio equipment is plain.
DBB_SectorSummary& GetDBBSectorSummary(DBB_SectorSummary& summary, const ConfigParams& config,
                                       ICreateIDB_Filter& filter);

// Whether the standard method offers DBB `dbb` for `sectors` antenna sectors of the summary.
bool IsDBBAdmitted(int dbb, const DBB_SectorSummary& summary, int sectors);

// The sectors from `noOfAntennaSectors` on lose their antenna systems (1 to 5 sectors only).
void ClearSectorsBeyondCount(ConfigParams& config);

// Refills the DBB list of the method from `config` and selects `dbb` (the first entry, which becomes
// `dbb`, when it is not offered).
void FillDBBCombo(CComboxNew& combo, ConfigParams& config, int method, ICreateIDB_Filter& filter);

// The DBB id of the list's selection (0 when nothing is selected).
int SelectedDBB(CComboxNew& combo);

// The standard site configurations (SCC) that fit a Create-IDB record, as the standard list offers them:
// the configuration database's list, cleaned for radio-unit stations, where entries that agree in
// every sector after the first are one configuration, named by the record's own TRX distribution.
#pragma once

#include "velk/dialogs/create_idb/create_idb_filter.h"

using SCC_List = CArray<SCC_Data, SCC_Data&>;

class CRadioEquipment_Filtration
{
public:
    explicit CRadioEquipment_Filtration(ICreateIDB_Filter& filter) : m_filter(filter) {}

    // Appends the database's SCCs for `param` (16: the SCC list) of `config` to `list`; their number,
    // after the radio-unit cleaning, or 0 when the database failed.
    int FilterConfigParams(int mode, int param, ConfigParams* config, int index, SCC_List* list) const;
    // With every entry equal to the first in antenna system 0 of the sectors after the first, only a
    // copy of the first is left; the number of entries left.
    static int Filter_out_doubbletts(ConfigParams* config, SCC_List* list);

private:
    ICreateIDB_Filter& m_filter;
};

// The record's TRX distribution as an SCC name: "3x4" for three sectors of 4 TRX, "4+4+2" for mixed
// ones, "-" when no sector carries 1 to 12 TRX.
CString BuildSCC_TRXText(const ConfigParams& config);

// Empties `list` and fills it with the SCCs of `config` in the standard method; a radio-unit station's
// single remaining configuration is named by BuildSCC_TRXText. False when the database failed (the
// error is pending then and the list holds what the database appended).
bool GetSCC_Data(ICreateIDB_Filter& filter, ConfigParams& config, SCC_List& list);

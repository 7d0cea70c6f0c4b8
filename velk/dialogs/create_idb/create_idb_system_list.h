// The list model with which every Create-IDB dialog shows a configuration as rows of antenna systems:
// a catalogue of column kinds (header, width, cell text of one antenna system), filled into a report
// list by the column set the dialog chooses.
#pragma once

#include "general/config_params.h"

#include "platform/core/containers.h"
#include "platform/core/cstring.h"

namespace velk::ui
{
class CListCtrl;
}

class CreateIDB_SystemList
{
public:
    enum ColumnID : int
    {
        colSector = 0,
        colSystem = 1,
        colFrequency = 2,
        colCDUType = 3,
        colDuplexer = 4,
        colTMA = 5,
        colTXCombining = 6,
        colRXShare = 7,
        colRXDiversity = 8,
        colSplitter = 9,
        colTXCombiningNarrow = 10,
        colRXShareNarrow = 11,
        colRXDiversityNarrow = 12,
        colSplitterNarrow = 13,
        colTRX = 14,
        colRUS = 15,
        colMCTR_TRX = 16,
        colRBB = 17,
        colAntenna = 18,
        // 19 and 20 have no catalogue entry.
        colSCC = 21,
        colNoOfAnt = 22,
        colMixedMode = 23,
        colPortSetup = 24,
        colTMADevice = 25,
    };
    using ColumnSet = CArray<ColumnID, const ColumnID&>;

    struct ConfigData
    {
        ColumnID id = colSector;
        CString header;
        int width = 0;
        CString (*getText)(const ConfigParams& config, int sector, int system) = nullptr;
    };

    void AddColumnData(const ConfigData& data);
    // The whole catalogue appended (a second call appends a second copy, never looked at).
    void InitColumnData();
    // The next FillList inserts the columns again.
    void ResetColumns() { m_bColumnsPending = true; }
    // The pending columns, then one row per antenna system of sector `sector` (-1: every sector); a site
    // set (first column SCC, No. of Ant. or Port Setup) shows the first sector only.
    void FillList(velk::ui::CListCtrl& list, const ColumnSet& columns, const ConfigParams& config,
                  int sector);
    const CArray<ConfigData, const ConfigData&>& GetColumnData() const { return m_columnData; }

    // The texts of the whole site.
    static CString NoOfAntText(const ConfigParams& config);
    static CString PortSetupText(int dbb);

private:
    const ConfigData* Find(ColumnID id) const;

    bool m_bColumnsPending = true;
    CArray<ConfigData, const ConfigData&> m_columnData;
};

// The antenna systems of the whole station lettered afresh in sector and slot order ("A", "B", ...).
void RenumberAntennaSystems(ConfigParams& config);

// An antenna system's "TRX": the RE count where the master cabinet is a DUG with CPRI radios, the TRX
// count otherwise.
int& TrxField(const ConfigParams& config, AntennaSystemParams& system);

// A cabinet row's "Power" cell: the power system of the cabinet type, and for the types whose power
// distribution may carry an ECM, "(PDU With ECM)" or "(PDU Without ECM)" after it.
CString CabinetPowerText(const CabinetParams& cabinet, int cabinetType);

void SetStandardColumns(CreateIDB_SystemList::ColumnSet& set, bool withSector, bool withSplitter);
void SetExpertColumns(CreateIDB_SystemList::ColumnSet& set, bool withSector, bool withSplitter);
void SetRadioUnitColumns(CreateIDB_SystemList::ColumnSet& set, bool withSector);
void SetSiteConfigColumns(CreateIDB_SystemList::ColumnSet& set);

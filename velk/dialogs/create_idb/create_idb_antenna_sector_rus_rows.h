// The parameter rows of the RUS antenna sector dialog (template 6096): each binds one list of the
// dialog to one field of the record and to one parameter of the configuration database's separate
// filter. A refill offers what is still possible (from the filter's last run or from the fixed rules
// below), keeps a stored value while it is allowed, writes the choice back and, for most rows, runs
// the filter again on the record as it now stands, so that the rows created later see the choice.
#pragma once

#include "velk/dialogs/create_idb/create_idb_filter.h"
#include "velk/objects/idb/idb_obj.h"

#include "general/config_params.h"
#include "general/conv_tables.h"

#include <functional>
#include <memory>
#include <vector>

class CConversionTable;

namespace velk::ui
{
class CComboBox;
class CWnd;
} // namespace velk::ui

namespace create_idb_rus
{

// The filter parameters of the rows.
enum : int
{
    kParamFrequency = 5,
    kParamAntennaSystemDevice = 8,
    kParamRECount = 9,
    kParamAntennaSharing = 14,
    kParamRxDiversity = 15,
    kParamNumberOfSectors = 24,
    kParamCascading = 27,
    kParamRing = 28,
    kParamCrossConnect = 29,
    // The RBB name by the sector's RE setup.
    kParamRBB = 19,
    kParamRBBTwoTX = 20,
    kParamRBBTwoRE = 21,
    kParamRBBFourTX = 22,
    kParamRBBShared = 23,
    kParamRBBSplit = 31,
};

inline constexpr int kMaxFilteredValues = 256;

// The TMA flag that goes with the antenna system's device: none for no device, an RIU or an ATMA; one
// for the others. A device the table does not know leaves the flag as it is.
void SetTMA(AntennaSystemParams& as);

// When a row stores the filter state after its refill.
enum class StoreFilterWhen
{
    kAlways,
    kStandardOnly,
    kExpertOnly,
};

// One column of integer rows: its control per sector, the field of the sector's first antenna system,
// the texts of its values (null: plain numbers), its filter parameter.
struct RusColumn
{
    const int* controlIds;
    int AntennaSystemParams::*field;
    CConversionTable* table;
    int filterParameter;
    StoreFilterWhen storeFilter;
};

// The dialog-wide number-of-sectors row.
extern const RusColumn kRusNumberOfSectorsRow;
// The per-sector columns in the order their rows are created for each sector; the last is the
// analog cross connect.
const std::vector<RusColumn>& RusSectorColumns();

class Parameter
{
public:
    Parameter(int controlId, CConversionTable* table, int filterParameter, int sector, int method,
              velk::ui::CWnd* dialog, int* value, ConfigParams* config, bool storeFilter,
              ICreateIDB_Filter* filter);
    virtual ~Parameter() = default;
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;

    virtual void Refill(int numberOfSectors) = 0;
    virtual void Store() = 0;
    virtual void ShowStored() = 0;

    int ControlId() const { return m_controlId; }
    CConversionTable* Table() const { return m_pTable; }
    int FilterParameter() const { return m_filterParameter; }
    int Sector() const { return m_sector; }
    const int* Value() const { return m_pValue; }
    bool StoresFilter() const { return m_bStoreFilter; }

protected:
    velk::ui::CComboBox* Control() const;
    // Sectors below the count have their antenna system, the others none; then the database filters
    // the record for the row's sector and keeps the results.
    void MarkSectorsInUse();
    void RunSeparateFilter();
    // A list row's refill: the choice stored, the list emptied and, for a sector in use, filled; the
    // new choice stored; the list enabled only with a choice to make.
    void RefillList(int numberOfSectors, const std::function<void()>& fill);
    // The item data of the current entry of another control of the dialog; `none` when it has none.
    int CurrentOf(int controlId, int none) const;
    AntennaSystemParams& AS(int sector) const { return m_pConfig->antennaSector[sector].antennaSystem[0]; }
    bool Expert() const { return m_method == 1; }

    int m_controlId;
    CConversionTable* m_pTable;
    int m_filterParameter;
    int m_sector;
    int m_method;
    velk::ui::CWnd* m_pDialog;
    int* m_pValue;
    ConfigParams* m_pConfig;
    bool m_bStoreFilter;
    ICreateIDB_Filter* m_filter;
};

class ParameterObject : public Parameter
{
public:
    using Parameter::Parameter;

    void Refill(int numberOfSectors) override;
    void Store() override;
    void ShowStored() override;
    virtual int GetSelectedValue() const;
    virtual void AddValues(const std::vector<int>& values);
    virtual void StoreFilter();
    virtual void ListValues(std::vector<int>& out);
    virtual void ListFrequencies(std::vector<int>& out);
    virtual void ListNumberOfSectors(std::vector<int>& out);
    virtual void ListAntennaSystemDevices(std::vector<int>& out);
    virtual void ListCascading(std::vector<int>& out);
    virtual void ListRECounts(std::vector<int>& out);
    virtual void ListRxDiversity(std::vector<int>& out);
    virtual void ListAntennaSharing(std::vector<int>& out);
    virtual void ListRing(std::vector<int>& out);
    virtual void ListCrossConnect(std::vector<int>& out);

protected:
    // The filter's values of the row's parameter from its last run, in the database's order.
    std::vector<int> Filtered() const;
    int RE(int sector) const { return AS(sector).maxNoOfRE; }
    int SectorCount() const { return m_pConfig->noOfAntennaSectors; }
};

// The analog cross connect: its choice narrows no later row, so it runs no filter.
class CrossCableParameterObject : public ParameterObject
{
public:
    using ParameterObject::ParameterObject;
    void StoreFilter() override {}
};

// The RBB of a sector, shown in a read-only box: set only when the database allows exactly one name.
class RBBParameterObject : public Parameter
{
public:
    RBBParameterObject(int controlId, int sector, int method, velk::ui::CWnd* dialog, ConfigParams* config,
                       bool storeFilter, ICreateIDB_Filter* filter);

    void Refill(int numberOfSectors) override;
    void Store() override;
    void ShowStored() override {}
    // The names the database allows for the sector, rewritten for its ring and RE setup.
    void ListRBBNames(std::vector<CString>& out);

protected:
    RBB_Id Stored() const;
    void SetStored(const RBB_Id& id);
    // The id of a text; empty when the text is no RBB name.
    static RBB_Id Parsed(const CString& text);
};

// The RBB of a sector in the expert method: a sorted list of the allowed names to pick from.
class RBBComboParameterObject : public RBBParameterObject
{
public:
    using RBBParameterObject::RBBParameterObject;

    void Refill(int numberOfSectors) override;
    void Store() override;
    void ShowStored() override;
    virtual CString GetSelectedText() const;
    virtual void AddNames(const std::vector<CString>& names);
    virtual void StoreFilter();
};

// The rows of the table as the dialog creates them: the number-of-sectors row, and a sector's row of a
// column (the cross connect's own class for its column); the filter flag by the method.
std::unique_ptr<ParameterObject> MakeNumberOfSectorsRow(int method, velk::ui::CWnd* dialog,
                                                        ConfigParams* config, ICreateIDB_Filter* filter);
std::unique_ptr<ParameterObject> MakeSectorRow(const RusColumn& column, int sector, int method,
                                               velk::ui::CWnd* dialog, ConfigParams* config,
                                               ICreateIDB_Filter* filter);

} // namespace create_idb_rus

// What the Create-IDB dialogs ask the configuration database, in one interface: the filter questions
// of the IDB object and the facade. The program answers through the IDB object; a test installs its
// own answers and sees every question with the record as it stood at that moment.
#pragma once

#include "general/config_params.h"
#include "general/general.h"
#include "general/scc_data.h"

class CIDB_Obj;

// The record's first cabinet drives radio units (RUS or Tesk): the radio-unit rules of the lists apply.
bool FirstCabinetHasRadioUnits(const ConfigParams& config);

class ICreateIDB_Filter
{
public:
    static constexpr int kValueRoom = 255;
    virtual ~ICreateIDB_Filter() = default;

    // The possible values of parameter `param` (kind 1 cabinet type ... 17 splitter) at `index`: their
    // number, at most kValueRoom written into `values`; flag 1 asks for exact agreement.
    virtual int FilterConfigParams(int method, int param, ConfigParams* config, int index, int* values,
                                   int flag) = 0;
    // The standard site configurations of the record (parameter 16) appended to `found`.
    virtual int FilterConfigParams(int method, int param, ConfigParams* config, int index,
                                   CArray<SCC_Data, SCC_Data&>& found, int flag) = 0;
    // The separate filter run of a radio-unit configuration for `sector`, held for FiltrateRestore.
    virtual int FiltrateStore(int method, ConfigParams& config, int count, int sector, int flag) = 0;
    virtual int FiltrateRestore(int param, int* values, int capacity, int sector, int slot) = 0;
    virtual int FiltrateRestore(int param, char** texts, int capacity, int sector, int slot) = 0;
    virtual bool FilterUpdateBasicConfig(ConfigParams& config) = 0;
    virtual ServiceResult GetBlockComment(int table, int code, CString& text) = 0;
    virtual ServiceResult GetSCC_Comment(const ConfigParams& config, CString& text) = 0;
};

// The IDB object's answers (and the facade's behind it).
class CIDB_ConfigFilter : public ICreateIDB_Filter
{
public:
    explicit CIDB_ConfigFilter(CIDB_Obj* idb) : m_idb(idb) {}
    int FilterConfigParams(int method, int param, ConfigParams* config, int index, int* values,
                           int flag) override;
    int FilterConfigParams(int method, int param, ConfigParams* config, int index,
                           CArray<SCC_Data, SCC_Data&>& found, int flag) override;
    int FiltrateStore(int method, ConfigParams& config, int count, int sector, int flag) override;
    int FiltrateRestore(int param, int* values, int capacity, int sector, int slot) override;
    int FiltrateRestore(int param, char** texts, int capacity, int sector, int slot) override;
    bool FilterUpdateBasicConfig(ConfigParams& config) override;
    ServiceResult GetBlockComment(int table, int code, CString& text) override;
    ServiceResult GetSCC_Comment(const ConfigParams& config, CString& text) override;

private:
    CIDB_Obj* m_idb;
};

// The cabinet type as the facade folds it (a family's members to its first); unfolded without the
// application object.
CabinetType FoldedCabinetType(int cabinetType);

// The answers a test installs for every dialog made from here on; null puts the IDB object back.
// Answers the one installed before.
ICreateIDB_Filter* SetCreateIDB_Filter(ICreateIDB_Filter* filter);
ICreateIDB_Filter* InstalledCreateIDB_Filter();

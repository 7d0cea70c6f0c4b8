/*
 * Stands between the Create IDB dialogs and the configuration database: CIDB_ConfigFilter hands
 * each question to the IDB object and gives a fixed negative answer when it has none. A single
 * replaceable filter pointer is kept for the whole program, which dialogs can use in preference to
 * their own adapter. Two helpers classify cabinets.
 */
#include "velk/dialogs/create_idb/create_idb_filter.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"

#include <utility>

// Only cabinet 0 is looked at, so it decides for the whole station.
bool FirstCabinetHasRadioUnits(const ConfigParams& config)
{
    const int kind = config.cabinet[0].radioUnitTypeID;
    return kind == rutRUS || kind == rutTesk;
}

namespace
{

// Returns a reference so that the setter can exchange the pointer in place.
ICreateIDB_Filter*& Installed()
{
    static ICreateIDB_Filter* filter = nullptr;
    return filter;
}

} // namespace

// Hands back the previous filter so that a caller can restore it; passing null removes the current
// one. The pointer is not owned.
ICreateIDB_Filter* SetCreateIDB_Filter(ICreateIDB_Filter* filter)
{
    return std::exchange(Installed(), filter);
}

ICreateIDB_Filter* InstalledCreateIDB_Filter()
{
    return Installed();
}

// Without an application object the type comes back unchanged.
CabinetType FoldedCabinetType(int cabinetType)
{
    CApp* app = CObjectManager::GetApp();
    const CabinetType type = static_cast<CabinetType>(cabinetType);
    return app != nullptr ? app->TranslateCabinetType(type) : type;
}

int CIDB_ConfigFilter::FilterConfigParams(int method, int param, ConfigParams* config, int index, int* values,
                                          int flag)
{
    return m_idb != nullptr ? m_idb->FilterConfigParams(method, param, config, index, values, flag) : 0;
}

int CIDB_ConfigFilter::FilterConfigParams(int method, int param, ConfigParams* config, int index,
                                          CArray<SCC_Data, SCC_Data&>& found, int flag)
{
    // The record is passed on by reference, so a null pointer has to be stopped here.
    if (m_idb == nullptr || config == nullptr)
        return 0;
    return m_idb->FilterConfigParams(method, param, *config, index, flag, found);
}

int CIDB_ConfigFilter::FiltrateStore(int method, ConfigParams& config, int count, int sector, int flag)
{
    // The IDB object runs the database's filter afresh every time (the dialogs pass flag 0).
    (void)flag;
    // The IDB object takes the sector as an array, here with one element.
    const int sectorWord[1] = {sector};
    return m_idb != nullptr ? m_idb->FiltrateStore(method, config, count, 0, sectorWord) : 0;
}

int CIDB_ConfigFilter::FiltrateRestore(int param, int* values, int capacity, int sector, int slot)
{
    // Without an IDB object the answer is -1, so callers must not use it as a count unchecked.
    return m_idb != nullptr ? m_idb->FiltrateRestore(param, values, capacity, sector, slot) : -1;
}

int CIDB_ConfigFilter::FiltrateRestore(int param, char** texts, int capacity, int sector, int slot)
{
    return m_idb != nullptr ? m_idb->FiltrateRestore(param, texts, capacity, sector, slot) : -1;
}

bool CIDB_ConfigFilter::FilterUpdateBasicConfig(ConfigParams& config)
{
    return m_idb != nullptr && m_idb->FilterUpdateBasicConfig(config);
}

ServiceResult CIDB_ConfigFilter::GetBlockComment(int table, int code, CString& text)
{
    return m_idb != nullptr ? m_idb->GetBlockComment(table, code, text) : srError;
}

ServiceResult CIDB_ConfigFilter::GetSCC_Comment(const ConfigParams& config, CString& text)
{
    return m_idb != nullptr ? m_idb->GetSCC_Comment(config, text) : srError;
}

// The dialogs the Create-IDB main dialog opens, as the main dialog uses them: the cabinet dialog
// (modeless with a modal loop of its own), the two antenna-sector dialogs, the three steps of OK and the
// previous-configuration store.
// Each arrives with its own dialog; until then its slot is empty, the main dialog tells the technician
// the function is not available and takes the step as cancelled.
#pragma once

#include "general/config_params.h"
#include "general/user_info.h"
#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

#include <functional>
#include <memory>
#include <vector>

class CIDB_Obj;

namespace velk::ui
{
class CWnd;
}

class ICreateIDB_CabinetDialog
{
public:
    virtual ~ICreateIDB_CabinetDialog() = default;
    // Made as a modeless window on its template, owned by `owner`; it shows when its modal loop runs.
    virtual BOOL Create(UINT templateId, velk::ui::CWnd* owner) = 0;
    // 1: the dialog wants its modal loop; anything else: it has ended already.
    virtual int PrepareDialog() = 0;
    virtual INT_PTR RunModalLoop() = 0;
    // The cabinet records as they were before Modify changed the first one; Cancel puts them back.
    virtual void CCreateIDB_SaveOldType(const CabinetParams (&saved)[MAX_NO_OF_CABINETS]) = 0;
};

// What the configuration list step is given, and what it answers: IDOK only when the IDB was built
// and opened; `runWizard` is the list's "start the configuration wizard" choice.
struct CreateIDB_ListStep
{
    CIDB_Obj* idb = nullptr;
    int method = 0;
    bool showActiveAntenna = false;
    ConfigParams* config = nullptr;
    bool currentIDB = false;
    bool showSplitter = false;
    CString scc;
    int macro = 0;
};
struct CreateIDB_ListOutcome
{
    INT_PTR result = IDCANCEL;
    bool built = false;
    bool runWizard = false;
};

// What the site-data re-use dialog of the list's OK is told, in the order it is told, and what it
// answers: the result of its SelectData and the mask of the data categories to re-use.
struct CreateIDB_ReuseRequest
{
    CIDB_Obj* idb = nullptr;
    int powerSystem = -1;
    int cabinetType = -1;
    int noOfAntennaSectors = 0;
    bool allCduJ = true; // every antenna system of every sector has CDU type -4 (true when there is none)
    bool tmaReuse = false;
    int aldReuse = 0;
    int mcbsReuse = 0;
    const ConfigParams* config = nullptr;
    std::vector<CString> reTypes;
    int dxType = 0;
    CString title;
};
struct CreateIDB_ReuseAnswer
{
    INT_PTR result = IDCANCEL;
    unsigned long mask = 0;
};

struct CreateIDB_SubDialogs
{
    std::function<std::unique_ptr<ICreateIDB_CabinetDialog>(CIDB_Obj* idb, ConfigParams* config, int method,
                                                            int cabinet)>
        cabinet;
    // Classic sector New (antenna system -1) and Modify; its result.
    std::function<INT_PTR(CIDB_Obj* idb, ConfigParams* config, int method, int sector, int system,
                          bool showSplitter)>
        sector;
    // The antenna system dialog of the sector dialog, on slot `system` of the sector: the antenna system's
    // letter (its index in the antenna-system table) and whether it is new; its result.
    std::function<INT_PTR(CIDB_Obj* idb, ConfigParams* config, int method, int sector, int system, int letter,
                          bool isNew, bool showSplitter)>
        antennaSystem;
    // Radio-unit sectors, from the list's current row (-1 for New).
    std::function<INT_PTR(CIDB_Obj* idb, ConfigParams* config, int method, int startRow)> rusSector;
    // The radio equipment of a radio-unit station's sectors, run modally when `run`; the record's SCC text
    // is then set from its own TRX counts whether it ran or not. IDOK, else IDCANCEL.
    std::function<INT_PTR(ConfigParams* config, int method, bool run)> radioEquipment;
    std::function<INT_PTR(CIDB_Obj* idb, int method, bool* showActiveAntenna, ConfigParams* config,
                          int macro)>
        activeAntenna;
    std::function<INT_PTR(CIDB_Obj* idb, int method, ConfigParams* config, int macro)> cableLength;
    std::function<CreateIDB_ListOutcome(const CreateIDB_ListStep& step)> configurationList;
    // The site-data re-use of the list's OK: the checks of the record against the IDB in memory (the
    // three flags of the request; without them nothing is offered), the re-use dialog, and the NGS
    // correction of the new IDB once it is open.
    std::function<void(CIDB_Obj* idb, const ConfigParams& config, CreateIDB_ReuseRequest& request)>
        siteDataReuseChecks;
    std::function<CreateIDB_ReuseAnswer(const CreateIDB_ReuseRequest& request)> siteDataReuse;
    std::function<void(CIDB_Obj* idb, const ConfigParams& config)> ngsReuse;
    // The previous-configuration store under its registry subkey ("Config" or "Expert Config") for
    // the method.
    std::function<void(const char* key, int method, ConfigParams& config)> getPreviousConfig;
    std::function<void(const char* key, int method, const ConfigParams& config)> setPreviousConfig;
};

// A step of OK run on the dialog its Create made, which it deletes; a refused Create (null) is a
// cancelled step.
template <class StepDialog> INT_PTR RunCreateIDB_Step(StepDialog* dialog, int macro)
{
    if (dialog == nullptr)
        return IDCANCEL;
    const std::unique_ptr<StepDialog> owned(dialog);
    owned->SetMacro(macro);
    return owned->DoModal();
}

// Installs the slots (each dialog fills its own as it lands); answers those before.
CreateIDB_SubDialogs SetCreateIDB_SubDialogs(CreateIDB_SubDialogs dialogs);
const CreateIDB_SubDialogs& GetCreateIDB_SubDialogs();

// The import of site-specific data (form 6049): the categories of a ".ssb" file, or of the IDB in
// memory when a configuration list re-uses them for the IDB it builds, chosen by check box and copied
// with one category mask. The categories are one table that the dialog, the mask and the automation
// check all read; which of them a pair of stations allows is a rule of its own, computed with or
// without a window.
#pragma once

#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"

#include "general/config_params.h"
#include "general/general.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"
#include "platform/ui/dialog.h"
#include "velk/operation/automation_dispatch.h"

#include <array>
#include <span>
#include <vector>

class CBaseObject;
class CIDB_Obj;
class CProgressDialog;

namespace site_data
{

// In the order of the dialog's check boxes.
enum Category : int
{
    catActivation,
    catVSWR,
    catExternalAlarms,
    catARAE,
    catTNOM,
    catLoss,
    catPassiveRU,
    catTransmission,
    catALNA_TMA,
    catAll,
    catDelay,
    catTF_Compensation,
    catClimateControl,
    catSystemVoltage,
    catBattery,
    catGPS,
    catTF_Holdover,
    catIdentity,
    catAntennaSupervision,
    catPowerBattery,
    catESB_DelayList,
    catMCTR,
    catNode,
    catCPRI,
    catRU_Position,
    catClimateMode,
    catBatteryTest,
    catALD,
    catNGS,
    kCategoryCount
};

struct CategoryRow
{
    Category category;
    int checkBox;
    int maskBit;             // -1: no bit
    StructRev automationRev; // the least file revision an automated import takes it from; 0 any
    UINT defineOperation;    // the Define operation the IDB must offer; 0 none
};
std::span<const CategoryRow> Categories();

// The two stations the rules compare: the IDB in memory and the data side (the file, or the
// configuration being created).
struct Sides
{
    bool reuse = false;
    StructRev idbRev = NO_STRUCT_REV;
    StructRev dataRev = NO_STRUCT_REV;
    int idbCabinetType = ctUnknown;
    int dataCabinetType = ctUnknown;
    int idbPowerSystem = 45;
    int dataPowerSystem = 45;
    int idbDX_Type = 0;
    int dataDX_Type = 0;
    // RE product names by RE instance.
    std::vector<CString> idbREs;
    std::vector<CString> dataREs;
    int transmission = 4;
    bool cduJ = false;
    bool tmaReuse = false;
    int aldReuse = 0;
    int mcbsReuse = 0;
    std::vector<UINT> defineOperations;
};

using Enabled = std::array<bool, kCategoryCount>;
using Flags = std::array<int, kCategoryCount>;

Enabled EnabledCategories(const Sides& sides);
bool IsSystemVoltageCapable(int powerSystem, int cabinetType);
bool IsBatteryParametersCapable(int powerSystem);
bool IsALD_DataSupported(const std::vector<CString>& idb, const std::vector<CString>& data);
bool IsMCTRParametersSupported(const std::vector<CString>& idb, const std::vector<CString>& data);
// The bit of every enabled category whose flag is exactly 1.
unsigned long SelectedMask(const Flags& flags, const Enabled& enabled);
// "All Parameters" checked: every enabled category, those with a condition of their own only when it
// holds.
void CheckAll(Flags& flags, const Enabled& enabled, const Sides& sides);
// The automation's categories that a file of the revision cannot give, cleared.
void ClearForRevision(Flags& flags, StructRev revision);

} // namespace site_data

class CImportSiteSpecificDataDialog : public velk::ui::CDialog
{
public:
    static constexpr int kMaxFileName = VelkSiteSpecDataImportRun::kMaxFileName;
    static constexpr const char* kReuseTitle = "Re-use Site Specific Data";

    // For the re-use callers; null, after raising, while a dialog lives. The caller deletes it.
    static CImportSiteSpecificDataDialog* Create(CIDB_Obj* idb);
    ~CImportSiteSpecificDataDialog() override;

    static void InitOperations(int unused);
    // The IDB object's "Import..." entry: the file, the categories, the import.
    static void Operate(CBaseObject* object);
    // The automation's import; false when nothing was imported.
    static bool Operate(CIDB_Obj* idb, const VelkSiteSpecDataImportRun& block);

    void SetPowerSystem(int powerSystem) { m_dataPowerSystem = powerSystem; }
    void SetCabinetType(int cabinetType) { m_dataCabinetType = cabinetType; }
    void SetNoOfSectors(int sectors) { m_noOfSectors = sectors; }
    void SetTransmission(const ConfigParams& config) { m_transmission = config.transmissionType; }
    void SetDX_Type(BYTE type) { m_dataDX_Type = type; }
    void SetCDUType(bool cduJ) { m_bCDU_Type = cduJ; }
    void SetTMAReuse(bool reuse) { m_bTMAReuse = reuse; }
    void SetALDReuse(int reuse) { m_ALDReuse = reuse; }
    void SetMCBSReuse(int reuse) { m_MCBSReuse = reuse; }
    void SetRetypeList(const std::vector<CString>& types) { m_dataRetypeList = types; }
    void SetTitle(const CString& title) { m_title = title; }

    INT_PTR SelectFile();
    // The modal run; on IDOK the mask of the chosen categories into `mask`.
    INT_PTR SelectData(unsigned long& mask);
    unsigned long GetSelectedData() const { return site_data::SelectedMask(m_flags, m_enabled); }
    // False (and the reason in the log) when the automation parameters cannot be used.
    bool CheckMacroData();
    void SetMacroParameters(const VelkSiteSpecDataImportRun& block);
    // The import of the file with the chosen mask; its result.
    ServiceResult Import();
    ServiceResult MacroOK();
    void Clear();
    const site_data::Flags& Flags() const { return m_flags; }
    const site_data::Enabled& EnabledNow() const { return m_enabled; }
    static int ProgressRpt(int percent, const CString& text);

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    explicit CImportSiteSpecificDataDialog(CIDB_Obj* idb);
    int ProgressReport(int percent, const CString& text);
    // The library's import of the file, under the progress dialog.
    ServiceResult ImportFile();
    // The two stations as the rules see them, read from the IDB in memory and the data side.
    site_data::Sides ReadSides();
    void ApplyRules();
    void OnAll();
    void OnDisplay();
    void StartEditor(const CString& path);
    // The file dialog, then the categories, then the import; whether it imported.
    bool RunInteractive();
    static void RefreshAfterImport(CIDB_Obj* idb);

    static CImportSiteSpecificDataDialog* m_mySelf;

    CString m_fileName;
    // The last read of the file's facts met a fault, which it told.
    bool m_fileFaulty = false;
    CIDB_Obj* m_pIDB_Obj;
    CProgressDialog* m_progressDialog = nullptr;
    unsigned long m_selectedData = 0;
    CString m_title = "Import Site Specific Data";
    int m_bMacro = 0;
    int m_dataPowerSystem = 45;
    int m_dataCabinetType = ctUnknown;
    int m_transmission = 4;
    bool m_bCDU_Type = false;
    bool m_bTMAReuse = false;
    int m_ALDReuse = 0;
    int m_MCBSReuse = 0;
    BYTE m_dataDX_Type = 0;
    int m_noOfSectors = 0;
    std::vector<CString> m_dataRetypeList;
    site_data::Flags m_flags{};
    site_data::Enabled m_enabled{};
    site_data::Sides m_sides;
};

// Puts the dialog into the configuration lists' re-use slot.
void InstallImportSiteSpecificDataDialog();

/*
 * Decides which categories of site data may be taken over into an IDB, lets the technician or an
 * automation block choose among them, and has the IDB object import the choice. ReadSides gathers
 * the facts of the IDB and of the data, EnabledCategories turns them into flags, and ticked,
 * enabled categories become a bit mask. An empty file name means re-use: the data side then comes
 * from setters, and Create IDB receives just the mask. ApplyRules must run before categories are
 * checked or displayed. One instance lives at a time, because the progress callback finds it
 * through a static pointer.
 */
#include "velk/dialogs/create_idb/import_site_data_dialog.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/idb/open_save_dialogs.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/operation/registrations.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "general/one_of.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "outside/configure/configure.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"
#include "platform/ui/launcher.h"

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace velk::resources;

namespace site_data
{
namespace
{

// Finds the check box by the category's number, so kSiteDataCheckBoxIds must keep the order of the
// Category enum.
constexpr int kBox(Category c)
{
    return kSiteDataCheckBoxIds[c];
}

// A row gives the category, its check box, its bit in the import mask (-1 for catAll, which has no
// data of its own), the revision below which ClearForRevision drops it, and the define operation
// that must be applicable (0 for no such condition). The exchange, the rules and the mask all walk
// this table.
const CategoryRow kCategories[] = {
    {catActivation, kBox(catActivation), 2, 0, 0},
    {catVSWR, kBox(catVSWR), 3, 0, ID_DEFINE_VSWR_LIMITS},
    {catExternalAlarms, kBox(catExternalAlarms), 1, 0, ID_DEFINE_ALARM_INLETS},
    {catARAE, kBox(catARAE), 6, 14, ID_DEFINE_ALARM_INLETS},
    {catTNOM, kBox(catTNOM), 7, 14, ID_DEFINE_TNOM},
    {catLoss, kBox(catLoss), 4, 0, 0},
    {catPassiveRU, kBox(catPassiveRU), 5, 0, 0},
    {catTransmission, kBox(catTransmission), 0, 0, ID_DEFINE_TRANSMISSION},
    {catALNA_TMA, kBox(catALNA_TMA), 8, 15, ID_DEFINE_ALNA_TMA},
    {catAll, kBox(catAll), -1, 0, 0},
    {catDelay, kBox(catDelay), 10, 44, ID_DEFINE_FEEDER_AND_ESB_DELAY},
    {catTF_Compensation, kBox(catTF_Compensation), 9, 44, ID_DEFINE_TF_COMPENSATION},
    {catClimateControl, kBox(catClimateControl), 11, 64, 0},
    {catSystemVoltage, kBox(catSystemVoltage), 12, 84, 0},
    {catBattery, kBox(catBattery), 13, 84, 0},
    {catGPS, kBox(catGPS), 14, 104, ID_DEFINE_GPS_PARAMETERS},
    {catTF_Holdover, kBox(catTF_Holdover), 15, 114, ID_DEFINE_TF_HOLDOVER_MODE},
    {catIdentity, kBox(catIdentity), 16, 134, ID_DEFINE_KOLM_IDENTITY},
    {catAntennaSupervision, kBox(catAntennaSupervision), 17, 169, 0},
    {catPowerBattery, kBox(catPowerBattery), 18, 171, 0},
    {catESB_DelayList, kBox(catESB_DelayList), 19, 155, 0},
    {catMCTR, kBox(catMCTR), 21, 173, 0},
    {catNode, kBox(catNode), 22, 173, 0},
    {catCPRI, kBox(catCPRI), 20, 173, 0},
    {catRU_Position, kBox(catRU_Position), 23, 173, 0},
    {catClimateMode, kBox(catClimateMode), 24, 175, 0},
    {catBatteryTest, kBox(catBatteryTest), 25, 178, 0},
    {catALD, kBox(catALD), 27, 184, 0},
    {catNGS, kBox(catNGS), 28, 193, 0},
};
// Stops the build when a category is added without a row. The rows may stand in another order than
// the enum, because each one names its category.
static_assert(std::size(kCategories) == kCategoryCount);

// The automation block's flags, in its order.
constexpr Category kBlockOrder[VelkSiteSpecDataImportRun::kFlags] = {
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
    catBatteryTest,
};

// The revision from which the station holds the node, CPRI, MCTR and RU-position data together.
constexpr StructRev kNodeGroupRev = 173;

// Operation 0 means that the category has no such condition, so it is never missing.
bool Missing(const Sides& sides, UINT operation)
{
    return operation != 0 && std::find(sides.defineOperations.begin(), sides.defineOperations.end(),
                                       operation) == sides.defineOperations.end();
}

// Groups the cabinet types between which climate-control data may move; the number serves only for
// comparison. Types 11 and 39 both give 0 and fit, 48 gives 1 and does not fit 11. A type in no
// group gives -1, which the caller has to rule out, or two ungrouped types would count as equal.
int ClimateClass(int cabinetType)
{
    static const std::vector<int> kClasses[] = {{11, 14, 19, 39}, {48, 55}, {50, 53}};
    for (std::size_t c = 0; c < std::size(kClasses); ++c)
        if (std::find(kClasses[c].begin(), kClasses[c].end(), cabinetType) != kClasses[c].end())
            return static_cast<int>(c);
    return -1;
}

// Both ends belong to the range. Where the bounds are cabinet types the answer hangs on the
// numeric order of the enum, so a type inserted between them falls under the rule as well.
bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool BatteryTestPower(int powerSystem)
{
    return OneOf(powerSystem, {37, 38, 41, 42, 43, 44});
}

bool IsNew(int cabinetType)
{
    return GetKolm_Family(static_cast<CabinetType>(cabinetType)) == kfNewerSeries;
}

int RE_TypeId(const CString& name)
{
    // Works on a copy without trailing blanks, so padding alone cannot make two equal RE types
    // look different.
    CString trimmed = name;
    trimmed.TrimRight(' ');
    return g_reTypeConvTableObj.TextToID(trimmed);
}

// Compares the lists place by place, so the order of the names matters. Lists of different length
// fail at once, and two empty lists match. With `pairs` set, a differing type still passes when
// the row of the IDB's type names the type of the data.
bool SameREs(const std::vector<CString>& idb, const std::vector<CString>& data, bool pairs)
{
    // The RE types whose MCTR data fit one another.
    struct Pair
    {
        int idb;
        std::vector<int> data;
    };
    // Every pairing is entered in both directions, so a new one needs a number in two rows.
    // Fitting does not carry over: 4 fits 9 and 9 fits 13, yet 4 does not fit 13.
    static const Pair kPairs[] = {
        {0, {1}},          {1, {0}},     {2, {3, 10, 12}},     {3, {2, 10, 12}},     {10, {2, 3, 12}},
        {12, {2, 3, 10}},  {4, {9, 11}}, {9, {4, 11, 13, 15}}, {11, {4, 9, 13, 15}}, {13, {9, 11, 15}},
        {15, {9, 11, 13}},
    };
    if (idb.size() != data.size())
        return false;
    for (std::size_t i = 0; i < idb.size(); ++i)
    {
        const int a = RE_TypeId(idb[i]);
        const int b = RE_TypeId(data[i]);
        if (a == b)
            continue;
        const auto row =
            std::find_if(std::begin(kPairs), std::end(kPairs), [a](const Pair& p) { return p.idb == a; });
        // A type without a row fits only itself.
        if (!pairs || row == std::end(kPairs) ||
            std::find(row->data.begin(), row->data.end(), b) == row->data.end())
            return false;
    }
    return true;
}

} // namespace

std::span<const CategoryRow> Categories()
{
    return kCategories;
}

// The order of the tests matters. An excluded power system or an unknown cabinet type refuses
// first, whatever follows; then come the accepted types, then the refused ones, and the types left
// over are decided by family, the newer series being refused. Both ranges rely on the numeric
// order of the cabinet type enum.
bool IsSystemVoltageCapable(int powerSystem, int cabinetType)
{
    if (cabinetType == ctUnknown || OneOf(powerSystem, {0, 8, 9, 15, 17, 20, 23, -1}))
        return false;
    if (OneOf(cabinetType,
              {ctFuvo, ctBuxe, ctGavi, ctDafo, ctFipo, ctBuxeI, ctFuvoV2, ctFipoV2, ctBuxeV3, ctFipoV3}) ||
        InRange(cabinetType, ctFazoV2, ctJaboV2))
        return true;
    if (OneOf(cabinetType, {ctGoba, ctGupa, ctHiva, ctHami, ctHeko, ctDiro, ctJabo, ctHupe, ctDokaV2}) ||
        InRange(cabinetType, ctFazo, ctDoka))
        return false;
    return !IsNew(cabinetType);
}

bool IsBatteryParametersCapable(int powerSystem)
{
    return OneOf(powerSystem, {3, 4, 5, 7, 14, 18, 24, 25});
}

bool IsALD_DataSupported(const std::vector<CString>& idb, const std::vector<CString>& data)
{
    return SameREs(idb, data, false);
}

// Accepts fitting RE types as well as equal ones, unlike IsALD_DataSupported: type 2 in the IDB
// against type 3 in the data passes here and fails there.
bool IsMCTRParametersSupported(const std::vector<CString>& idb, const std::vector<CString>& data)
{
    return SameREs(idb, data, true);
}

// Starts with every category on and takes away what a rule forbids. Categories with a define
// operation are joined with &&, so that a refusal by the first loop survives. Those assigned
// outright have operation 0 in the table and lose nothing; giving such a row an operation means
// changing its assignment here too.
Enabled EnabledCategories(const Sides& s)
{
    Enabled on;
    on.fill(true);
    for (const CategoryRow& row : kCategories)
        if (Missing(s, row.defineOperation))
            on[row.category] = false;
    const int data = s.dataCabinetType;
    const StructRev v = s.dataRev;
    const StructRev e = s.idbRev;
    // ReadSides fills tmaReuse and cduJ for re-use alone, so they must not be asked when the data
    // come from a file.
    if (s.reuse)
    {
        on[catALNA_TMA] = on[catALNA_TMA] && s.tmaReuse;
        on[catVSWR] = on[catVSWR] && !s.cduJ;
        on[catExternalAlarms] = on[catExternalAlarms] && data != 7;
        on[catARAE] = on[catARAE] && data != 7;
    }
    on[catTransmission] = on[catTransmission] && s.transmission != 2;
    on[catTNOM] = on[catTNOM] && v >= 14 && data != 41;
    // With the define operation applicable, data of revision 50 from cabinet type 11 keep the
    // category, while revision 40 or cabinet type 12 loses it.
    on[catTF_Compensation] = on[catTF_Compensation] && v >= 44 && !OneOf(data, {5, 6, 7, 12, 15, 16, 34, 41});
    on[catDelay] = on[catDelay] && v >= 44 && !OneOf(data, {6, 7});
    const int climate = ClimateClass(s.idbCabinetType);
    on[catClimateControl] = climate >= 0 && climate == ClimateClass(data);
    on[catGPS] = on[catGPS] && v >= 104 && !OneOf(data, {3, 5, 6, 7, 34, 35, 41, 47});
    on[catTF_Holdover] = on[catTF_Holdover] && v >= 114 && !OneOf(data, {5, 6, 7, 12, 15, 16, 34, 41});
    on[catIdentity] = on[catIdentity] && v >= 134;
    // The last condition refuses newer-series data when the IDB's main unit type is 0, the value
    // MainUnitType also returns when there is no application object.
    on[catVSWR] = on[catVSWR] &&
                  !(OneOf(data, {ctGoba, ctGupa, ctHiva, ctHami, ctHeko, ctDiro, ctJabo}) ||
                    InRange(data, ctFazo, ctDoka) || InRange(data, ctHodu, ctDokaV2)) &&
                  !(IsNew(data) && s.idbDX_Type == 0);
    on[catSystemVoltage] = e >= 84 && v >= 84 && IsSystemVoltageCapable(s.idbPowerSystem, s.idbCabinetType) &&
                           IsSystemVoltageCapable(s.dataPowerSystem, data);
    on[catBattery] = e >= 84 && v >= 84 && !IsNew(s.idbCabinetType) && !IsNew(data) &&
                     IsBatteryParametersCapable(s.idbPowerSystem) &&
                     IsBatteryParametersCapable(s.dataPowerSystem);
    const bool bothNew = IsNew(s.idbCabinetType) && IsNew(data);
    const bool sameCabinet = s.idbCabinetType == data;
    const bool samePower = s.idbPowerSystem == s.dataPowerSystem;
    on[catBatteryTest] = e >= 178 && v >= 178 && bothNew && BatteryTestPower(s.idbPowerSystem) &&
                         BatteryTestPower(s.dataPowerSystem);
    on[catPowerBattery] = bothNew && s.idbCabinetType != ctLafe && data != ctLafe && sameCabinet && samePower;
    on[catNode] = bothNew && e >= 171 && v >= 171 && sameCabinet && samePower;
    const bool dugs = s.idbDX_Type == rutDUG_Zuna && s.dataDX_Type == rutDUG_Zuna;
    // Must stay ahead of catMCTR, which starts from this result and adds the comparison of the RE
    // types.
    on[catCPRI] = bothNew && e >= kNodeGroupRev && v >= kNodeGroupRev && dugs;
    on[catMCTR] = on[catCPRI] && IsMCTRParametersSupported(s.idbREs, s.dataREs);
    on[catRU_Position] = bothNew && e >= kNodeGroupRev && v >= kNodeGroupRev && sameCabinet;
    on[catClimateMode] = bothNew && e >= 175 && v >= 175;
    // The RE lists are compared here, once both are known: the flag alone came before the lists.
    on[catALD] = bothNew && e >= 184 && v >= 184 && dugs && s.aldReuse == 1 &&
                 IsALD_DataSupported(s.idbREs, s.dataREs);
    // Needs no test of the data's revision: mcbsReuse is taken from the dialog only for re-use,
    // where ReadSides gives both sides the same revision.
    on[catNGS] = bothNew && e >= 193 && s.mcbsReuse == 1;
    return on;
}

// Packs the choice for the import. Ticking catVSWR (bit 3) and catTNOM (bit 7) gives 8 + 128 =
// 136. A flag counts only at the value 1, and a ticked category that is not enabled is left out,
// which matters for flags that come from an automation block. The test of maskBit keeps catAll
// out, since a shift by -1 is undefined.
unsigned long SelectedMask(const Flags& flags, const Enabled& enabled)
{
    unsigned long mask = 0;
    for (const CategoryRow& row : kCategories)
        if (row.maskBit >= 0 && flags[row.category] == 1 && enabled[row.category])
            mask |= 1ul << row.maskBit;
    return mask;
}

// Only sets flags, so ticks made earlier stay. catAll is passed over because it merely stands for
// the others. `enabled` and `s` have to come from the same run of the rules, or a category could
// be ticked on outdated facts.
void CheckAll(Flags& flags, const Enabled& enabled, const Sides& s)
{
    for (const CategoryRow& row : kCategories)
    {
        if (!enabled[row.category] || row.category == catAll)
            continue;
        bool check = true;
        switch (row.category)
        {
        case catSystemVoltage:
            check = s.dataRev >= 84 && IsSystemVoltageCapable(s.dataPowerSystem, s.dataCabinetType);
            break;
        case catBattery:
            check = s.dataRev >= 84 && IsBatteryParametersCapable(s.dataPowerSystem) &&
                    IsBatteryParametersCapable(s.idbPowerSystem);
            break;
        case catBatteryTest:
            check =
                s.dataRev >= 178 && BatteryTestPower(s.dataPowerSystem) && BatteryTestPower(s.idbPowerSystem);
            break;
        case catAntennaSupervision:
            check = s.dataRev >= 169;
            break;
        default:
            break;
        }
        if (check)
            flags[row.category] = 1;
    }
}

// Drops the flags of categories newer than the file: at revision 100 catBattery (84) stays and
// catGPS (104) goes. Categories with 0 in that column are kept at every revision from 0 upwards.
void ClearForRevision(Flags& flags, StructRev revision)
{
    for (const CategoryRow& row : kCategories)
        if (row.automationRev > revision)
            flags[row.category] = 0;
    const Category together[] = {catMCTR, catNode, catCPRI, catRU_Position};
    if (revision < kNodeGroupRev &&
        std::any_of(std::begin(together), std::end(together), [&](Category c) { return flags[c] != 0; }))
        for (const Category c : together)
            flags[c] = 0;
}

} // namespace site_data

using namespace site_data;

namespace
{

enum : UINT
{
    kExpectedLocal = 2, // Local IDB
    kSiteDataPopup = 6,
};

// The RE product names of an IDB (the one in memory for an empty file name) by RE instance; the list
// is as long as the largest instance plus one, so that no instance read from a file lands past it.
std::vector<CString> RE_Names(CApp* app, const CString& fileName)
{
    std::vector<CString> names;
    if (app == nullptr)
        return names;
    // A selector that fails is skipped and not treated as the end, so the names found under the
    // other one still count.
    for (const int selector : {2, 3})
    {
        CArray<FuncId, FuncId> units;
        if (app->GetFuncs(ftRUS, selector, units, fileName) != srOK || !facade::NoErrorPending())
            continue;
        for (INT_PTR u = 0; u < units.GetSize(); ++u)
        {
            // The instance is the place in the list: instances 0 and 3 give four entries with
            // empty names at 1 and 2. SameREs thus compares the REs of a file and of the IDB
            // instance by instance.
            const std::size_t at = units[u].instance;
            if (names.size() <= at)
                names.resize(at + 1);
            app->GetRU_Name(ftRUS, units[u].instance, names[at], BYTE(-1), fileName);
        }
    }
    return names;
}

BYTE MainUnitType(CApp* app, const CString& fileName)
{
    BYTE type = 0;
    if (app != nullptr)
        app->GetRU_Type(ftDX, 0, type, fileName);
    return type;
}

} // namespace

CImportSiteSpecificDataDialog* CImportSiteSpecificDataDialog::m_mySelf = nullptr;

// The resources have to be registered before the template can be looked up, which is why
// m_template is set in the body. From here on ProgressRpt reaches this instance through m_mySelf.
CImportSiteSpecificDataDialog::CImportSiteSpecificDataDialog(CIDB_Obj* idb)
    : CDialog(IDD_IMPORT_SITE_SPECIFIC_DATA, nullptr), m_pIDB_Obj(idb)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_IMPORT_SITE_SPECIFIC_DATA);
    m_mySelf = this;
}

// Destroys the window while this class's part of the object still exists. The static pointer is
// cleared only when it names this instance, so the end of one dialog cannot cut off another.
CImportSiteSpecificDataDialog::~CImportSiteSpecificDataDialog()
{
    DestroyWindow();
    if (m_mySelf == this)
        m_mySelf = nullptr;
}

// The caller owns the dialog and must delete it before the next one can be made; while one exists
// the answer is null.
CImportSiteSpecificDataDialog* CImportSiteSpecificDataDialog::Create(CIDB_Obj* idb)
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::Create()");
    if (!VELK_REQUIRE_TEXT(m_mySelf == nullptr, "m_mySelf == NULL"))
        VELK_ERROR_RETURN(nullptr);
    VELK_RETURN(new CImportSiteSpecificDataDialog(idb));
}

const velk::ui::CommandMap* CImportSiteSpecificDataDialog::GetCommandMap() const
{
    using D = CImportSiteSpecificDataDialog;
    using namespace velk::ui;
    static const CommandMap map{CDialog::GetCommandMap(),
                                {
                                    OnClicked<D>(IDC_SITE_DATA_DISPLAY, &D::OnDisplay),
                                    OnClicked<D>(kSiteDataCheckBoxIds[catAll], &D::OnAll),
                                }};
    return &map;
}

void CImportSiteSpecificDataDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Works in both directions and for disabled boxes too, so m_flags may hold 1 for a category
    // that is not enabled; SelectedMask filters those out.
    for (const CategoryRow& row : Categories())
        velk::ui::DDX_Check(dx, row.checkBox, m_flags[row.category]);
}

// Gathers what the rules need to know of the IDB in memory and of the data. A fact that could not
// be read keeps its default, and the rules go on with that. Also sets m_fileFaulty, by which
// Import later decides whether to touch the file at all.
site_data::Sides CImportSiteSpecificDataDialog::ReadSides()
{
    Sides s;
    CApp* app = CObjectManager::GetApp();
    // Without an operation manager the list stays empty, and every category that needs a define
    // operation is then turned off.
    if (COperationManager* manager = COperationManager::Get(); manager != nullptr)
    {
        CList<UINT, UINT> ids;
        manager->GetApplicableDefineOperations(ids);
        for (POSITION at = ids.GetHeadPosition(); at != nullptr;)
            s.defineOperations.push_back(ids.GetNext(at));
    }
    s.idbREs = RE_Names(app, CString());
    s.idbDX_Type = MainUnitType(app, CString());
    s.idbRev = m_pIDB_Obj->GetStructRev();
    s.idbPowerSystem = m_pIDB_Obj->GetPowerSystem(CIDB_Obj::kMasterCabinet);
    s.idbCabinetType = m_pIDB_Obj->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet);
    // The empty file name is the one sign of re-use, so a file name left over from earlier would
    // switch the whole function to the other branch.
    s.reuse = m_fileName.IsEmpty();
    m_fileFaulty = false;
    if (!s.reuse)
    {
        // The first read that meets a fault of the file tells it; the file is read no further, here
        // or by the import.
        const bool soundBefore = facade::NoErrorPending();
        // If an error was pending before the first read, a new fault could not be told from the
        // old one. All reads are then made and the file is not marked as faulty.
        const auto sound = [soundBefore] { return !soundBefore || facade::NoErrorPending(); };
        s.dataRev = m_pIDB_Obj->GetStructRev(m_fileName);
        CString file = m_fileName;
        if (sound())
            s.dataPowerSystem = m_pIDB_Obj->GetPowerSystem(kMainCabinet, file);
        if (sound())
            s.dataCabinetType = m_pIDB_Obj->GetCurrentCabinetType(kMainCabinet, m_fileName);
        if (sound())
            s.dataDX_Type = MainUnitType(app, m_fileName);
        if (sound())
            s.dataREs = RE_Names(app, m_fileName);
        m_fileFaulty = !sound();
    }
    else
    {
        // With one revision for both sides, the revision rules depend on the IDB in memory alone
        // during re-use.
        s.dataRev = s.idbRev;
        s.dataPowerSystem = m_dataPowerSystem;
        s.dataCabinetType = m_dataCabinetType;
        s.dataDX_Type = m_dataDX_Type;
        s.dataREs = m_dataRetypeList;
        s.transmission = m_transmission;
        s.cduJ = m_bCDU_Type;
        s.tmaReuse = m_bTMAReuse;
        s.aldReuse = m_ALDReuse;
        s.mcbsReuse = m_MCBSReuse;
    }
    // A failed read leaves the error pending; the rules then work with what was read.
    ClearErrorStatus();
    return s;
}

// Keeps the facts and the flags made from them together. OnAll and OnDisplay work on these stored
// copies, so a file name or setter changed afterwards has no effect until this runs again.
void CImportSiteSpecificDataDialog::ApplyRules()
{
    m_sides = ReadSides();
    m_enabled = EnabledCategories(m_sides);
}

BOOL CImportSiteSpecificDataDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    // Has to precede the loop that enables the boxes. It runs at each opening, since the file or
    // the values given by the setters may differ from the last time.
    ApplyRules();
    for (const CategoryRow& row : Categories())
        GetDlgItem(row.checkBox)->EnableWindow(m_enabled[row.category] ? TRUE : FALSE);
    GetDlgItem(IDC_SITE_DATA_TRANSMISSION_TEXT)->EnableWindow(m_enabled[catTransmission] ? TRUE : FALSE);
    GetDlgItem(IDC_SITE_DATA_BATTERY_TEXT)->EnableWindow(m_enabled[catBattery] ? TRUE : FALSE);
    SetWindowText(m_title.GetString());
    // An automation run that asks for all categories ticks the box itself, because OnAll does
    // nothing while the box is unchecked.
    if (m_bMacro != 0 && m_flags[catAll] == 1)
    {
        CheckDlgButton(kSiteDataCheckBoxIds[catAll], BST_CHECKED);
        OnAll();
    }
    VELK_RETURN(TRUE);
}

void CImportSiteSpecificDataDialog::OnAll()
{
    // Unticking the box leaves the other boxes as they are.
    if (IsDlgButtonChecked(kSiteDataCheckBoxIds[catAll]) != BST_CHECKED)
        return;
    // Brings the screen into m_flags first; otherwise ticks made by hand since the last exchange
    // would be overwritten when the flags go back to the boxes.
    UpdateData(TRUE);
    CheckAll(m_flags, m_enabled, m_sides);
    UpdateData(FALSE);
}

// Cancel leaves m_fileName unchanged. In an automation run the block's file name is proposed,
// otherwise the dialog opens without one.
INT_PTR CImportSiteSpecificDataDialog::SelectFile()
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::SelectFile()");
    const std::unique_ptr<IOpenSaveDialog> dialog = MakeOpenSaveDialog(
        true, "Site Specific Data files (*.ssb)|*.ssb||", "ssb", m_bMacro != 0 ? m_fileName : CString());
    if (dialog == nullptr)
        VELK_ERROR_RETURN(IDCANCEL);
    dialog->SetTitle("Import Site Specific Data");
    const INT_PTR result = dialog->DoModal();
    if (result == IDOK)
        m_fileName = dialog->GetPathName();
    VELK_RETURN(result);
}

// Writes `mask` only on OK, so the caller has to start it with the value that means nothing
// chosen. The same mask stays in m_selectedData, where ImportFile takes it from.
INT_PTR CImportSiteSpecificDataDialog::SelectData(unsigned long& mask)
{
    const INT_PTR result = DoModal();
    if (result == IDOK)
    {
        m_selectedData = GetSelectedData();
        mask = m_selectedData;
    }
    return result;
}

// Tells whether the block's file can be used, and as a second effect clears the flags that the
// file's revision is too old for. SetMacroParameters must therefore come first. The revision is
// read only after the name has passed, so no other kind of file is opened for it.
bool CImportSiteSpecificDataDialog::CheckMacroData()
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::CheckMacroData()");
    // Negative for a name without a dot, which is tested before Mid gets the position.
    const int dot = m_fileName.ReverseFind('.');
    // A longer name than the file dialog holds would be cut into the name of another file.
    if (m_fileName.GetLength() > kMaxFileName || dot < 0 || m_fileName.Mid(dot) != ".ssb" ||
        !std::filesystem::is_regular_file(std::filesystem::path(m_fileName.GetString())))
        VELK_RETURN(false);
    ClearForRevision(m_flags, m_pIDB_Obj->GetStructRev(m_fileName));
    VELK_RETURN(true);
}

void CImportSiteSpecificDataDialog::SetMacroParameters(const VelkSiteSpecDataImportRun& block)
{
    // The block's flags are positional, and kBlockOrder gives the category of each place; a change
    // of order there would move ticks to other categories. Categories without a place in the
    // block, such as catMCTR or catALD, keep their value and can come in through catAll.
    for (std::size_t f = 0; f < std::size(block.flags); ++f)
        m_flags[site_data::kBlockOrder[f]] = block.flags[f];
    m_fileName = block.fileName;
}

// Forgets the rejected block before the dialogs open, so that the technician starts with no ticks
// and no proposed file.
void CImportSiteSpecificDataDialog::Clear()
{
    m_flags.fill(0);
    m_fileName.Empty();
    m_dataPowerSystem = 45;
}

// The import and the save take a plain function pointer, which carries no object, so the dialog is
// found through m_mySelf. Without a dialog the answer is 0.
int CImportSiteSpecificDataDialog::ProgressRpt(int percent, const CString& text)
{
    return m_mySelf != nullptr ? m_mySelf->ProgressReport(percent, text) : 0;
}

int CImportSiteSpecificDataDialog::ProgressReport(int percent, const CString& text)
{
    // Needs m_progressDialog, which ImportFile and OnDisplay set before they pass ProgressRpt on.
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::ProgressReport()");
    if (!VELK_REQUIRE_TEXT(m_progressDialog != nullptr, "m_progressDialog != NULL"))
        VELK_ERROR_RETURN(0);
    VELK_RETURN(m_progressDialog->SetValue(static_cast<BYTE>(percent), text));
}

// Each failure is told to the user here, so callers look at the result only and show nothing
// themselves. A code without a text of its own gets the general one.
ServiceResult CImportSiteSpecificDataDialog::Import()
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::Import()");
    // A file found faulty while the categories were offered has told its fault once already.
    const ServiceResult result = m_fileFaulty ? srError : ImportFile();
    if (result != srOK)
        DisplayUserInfo(OperationText(result == srInsufficientFilePermission ? IDS_OPEN_IDB_NO_PERMISSION
                                      : result == srIllegalFilename          ? IDS_OPEN_IDB_ILLEGAL_NAME
                                      : result == srFileMissing              ? IDS_OPEN_IDB_MISSING
                                                                             : IDS_COULD_NOT_OPEN_FILE)
                            .GetString(),
                        MB_ICONEXCLAMATION);
    VELK_RETURN(result);
}

// Takes m_selectedData and m_fileName as they stand, so SelectData or MacroOK must have stored the
// mask before.
ServiceResult CImportSiteSpecificDataDialog::ImportFile()
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::ImportFile()");
    m_progressDialog = CProgressDialog::Create(10000, 30, 1);
    m_progressDialog->Show(nullptr, 0, 0);
    // An empty name would not lead to a file, so the revision then comes from the IDB in memory.
    const StructRev revision =
        m_fileName.IsEmpty() ? m_pIDB_Obj->GetStructRev() : m_pIDB_Obj->GetStructRev(m_fileName);
    CObjectManager* manager = CObjectManager::Get();
    CKolm_Obj* kolm = manager != nullptr ? manager->GetKolm_Obj() : nullptr;
    // Filled before the import, because afterwards the earlier positions could no longer be read.
    // When this read fails, nothing is rebuilt.
    auto hubs = std::make_unique<SSHWU_HubPosition>();
    // From 177 the import moves the hub positions, which are rebuilt from those the station had.
    const bool rebuildHubs =
        revision >= 177 && kolm != nullptr && kolm->GetKolm_SSHWUHubPosition(*hubs) == srOK;
    const ServiceResult result = m_pIDB_Obj->ImportSiteSpecificData(&ProgressRpt, m_fileName, m_selectedData);
    if (rebuildHubs && manager != nullptr)
        if (CConfigObj* config = manager->GetConfigObj(); config != nullptr)
            config->PostCreateSSHWU_HubPosition(m_selectedData, hubs.get());
    // Reached after success and failure alike, so the progress window is gone before Import shows
    // a message.
    CloseProgress(m_progressDialog);
    VELK_RETURN(result);
}

ServiceResult CImportSiteSpecificDataDialog::MacroOK()
{
    // Without a window the rules are the same as with one.
    ApplyRules();
    // Comes after ApplyRules, whose flags and facts it reads, and before the mask is taken, or the
    // categories it ticks would be missing from the import.
    if (m_flags[catAll] == 1)
        CheckAll(m_flags, m_enabled, m_sides);
    m_selectedData = GetSelectedData();
    return Import();
}

// Has the IDB object save the data to a file in the data-files folder and opens that file for the
// technician. It relies on m_sides as OnInitDialog left it and reads neither side again for its
// tests. After a failed save a message is shown and nothing is opened.
void CImportSiteSpecificDataDialog::OnDisplay()
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::OnDisplay()");
    m_progressDialog = CProgressDialog::Create(10000, 30, 1);
    m_progressDialog->Show(nullptr, 0, 0);
    const CString path = CString(GetVelkDataFilesPath()) + OperationText(IDS_SITE_DATA_FILE);
    CList<CString, CString> names;
    if (COperationManager* manager = COperationManager::Get(); manager != nullptr)
    {
        CStringList texts;
        // This overload gives the operations as texts for the saved file, where ReadSides asks for
        // their IDs.
        manager->GetApplicableDefineOperations(texts);
        for (POSITION at = texts.GetHeadPosition(); at != nullptr;)
            names.AddTail(texts.GetNext(at));
    }
    const StructRev v = m_sides.dataRev;
    // For data of revision 80 this and `battery` are both 0, whatever the power systems are.
    const int voltage = v >= 84 && IsSystemVoltageCapable(m_sides.idbPowerSystem, m_sides.idbCabinetType) &&
                        IsSystemVoltageCapable(m_sides.dataPowerSystem, m_sides.dataCabinetType);
    const int battery = v >= 84 && IsBatteryParametersCapable(m_sides.idbPowerSystem) &&
                        IsBatteryParametersCapable(m_sides.dataPowerSystem);
    const ServiceResult result =
        m_pIDB_Obj->SaveSiteSpecificData(&ProgressRpt, path, names, m_fileName, voltage, battery);
    CloseProgress(m_progressDialog);
    if (result == srOK)
    {
        StartEditor(path);
        // Comes after the start of the other program, asking for this dialog to be the active
        // window again.
        SetActiveWindow();
        VELK_RETURN();
    }
    DisplayUserInfo(OperationText(result == srInsufficientFilePermission ? IDS_SAVE_IDB_NO_PERMISSION
                                  : result == srIllegalFilename          ? IDS_SAVE_IDB_ILLEGAL_NAME
                                                                         : IDS_COULD_NOT_SAVE_FILE)
                        .GetString(),
                    MB_ICONEXCLAMATION);
    VELK_RETURN();
}

void CImportSiteSpecificDataDialog::StartEditor(const CString& path)
{
    // The report goes to the desktop's opener as one argument: no command line, no shell.
    if (!velk::ui::OpenWithDesktop(path.GetString()))
        DisplayUserInfo(OperationText(IDS_COULD_NOT_OPEN_FILE).GetString(), MB_ICONEXCLAMATION);
}

BOOL CImportSiteSpecificDataDialog::OnHelpInfo(HELPINFO*)
{
    // One dialog serves both the re-use in Create IDB and the import from a file, and the title
    // tells which help belongs to it. A changed re-use title must therefore go through
    // kReuseTitle.
    velk::ui::ShowApplicationHelp(m_title == kReuseTitle ? kCreateIdbHelp : kImportSiteDataHelp);
    return TRUE;
}

// The chain stops at the first step that is cancelled or fails, so nothing is imported without a
// chosen file and an OK. `mask` is not needed further, because SelectData stores it in the dialog
// as well.
bool CImportSiteSpecificDataDialog::RunInteractive()
{
    unsigned long mask = 0;
    return SelectFile() == IDOK && SelectData(mask) == IDOK && Import() == srOK;
}

// Both forms of Operate call this once their checks have passed, even if the import was cancelled
// or failed. The objects are updated before the operations and the views are rebuilt last, so each
// step finds the earlier ones done.
void CImportSiteSpecificDataDialog::RefreshAfterImport(CIDB_Obj* idb)
{
    idb->CheckPCM_Parameters();
    if (CObjectManager* objects = CObjectManager::Get(); objects != nullptr)
        objects->Update();
    if (COperationManager* manager = COperationManager::Get(); manager != nullptr)
    {
        manager->Update();
        COperationManager::RebuildViews();
    }
}

void CImportSiteSpecificDataDialog::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::Operate()");
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL) || !VELK_REQUIRE_TEXT(m_mySelf == nullptr, "m_mySelf == NULL"))
        VELK_ERROR_RETURN();
    {
        // The inner block ends the dialog before the refresh; m_mySelf is then null again and the
        // next run can start.
        CImportSiteSpecificDataDialog dialog(idb);
        dialog.RunInteractive();
    }
    RefreshAfterImport(idb);
    VELK_RETURN();
}

// Runs an automation block. A usable block is imported without a window, or in visual mode led
// through the dialogs with its choices filled in. For an unusable one a message is given; visual
// mode then goes on with empty dialogs, and otherwise the answer is false.
bool CImportSiteSpecificDataDialog::Operate(CIDB_Obj* idb, const VelkSiteSpecDataImportRun& block)
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::Operate()");
    if (!VELK_CHECK(idb != NULL) || !VELK_REQUIRE_TEXT(m_mySelf == nullptr, "m_mySelf == NULL"))
        VELK_ERROR_RETURN(false);
    bool imported = false;
    {
        CImportSiteSpecificDataDialog dialog(idb);
        dialog.SetMacroParameters(block);
        if (dialog.CheckMacroData())
        {
            // Set before the dialogs run: SelectFile then proposes the block's file name and
            // OnInitDialog carries out catAll.
            dialog.m_bMacro = 1;
            if (g_visualMode == 1)
                imported = dialog.RunInteractive();
            else
                imported = dialog.MacroOK() == srOK;
        }
        else
        {
            CString message;
            velk::ui::LoadResourceString(nullptr, IDS_AUTOMATION_VALUES_WRONG, message);
            message += "\r\nThe file is missing.";
            // Without a window nobody could answer the interactive dialogs: the run fails instead.
            DisplayUserInfo(message.GetString(), MB_ICONINFORMATION, 0, true);
            dialog.m_bMacro = 0;
            dialog.Clear();
            if (g_visualMode == 1)
                imported = dialog.RunInteractive();
        }
    }
    RefreshAfterImport(idb);
    VELK_RETURN(imported);
}

void CImportSiteSpecificDataDialog::InitOperations(int)
{
    VELK_TRACE_FUNCTION("CImportSiteSpecificDataDialog::InitOperations()");
    // The popup is the site-data export's as much as ours: whichever registers first makes its header.
    if (!CIDB_Obj::FindPopupHeader(ID_SITE_SPECIFIC_DATA_POPUP))
        CIDB_Obj::AddPopupHeader(ID_SITE_SPECIFIC_DATA_POPUP, ID_SITE_SPECIFIC_DATA_POPUP_FOOTER,
                                 kSiteDataPopup, kExpectedLocal);
    CIDB_Obj::AddPopupFunc(ID_SITE_DATA_IMPORT, ID_SITE_DATA_IMPORT_FOOTER,
                           &CImportSiteSpecificDataDialog::Operate, kExpectedLocal, kSiteDataPopup);
    SetAutomationEntry(AutomationTarget::kImportSiteSpecificData,
                       [](CBaseObject* object, VelkRun& run, VelkResult&)
                       {
                           // The pointer form of any_cast gives null instead of throwing when the
                           // run holds a block of another type; the entry then answers false, as
                           // it does for an object that is no IDB.
                           const auto* block = std::any_cast<VelkSiteSpecDataImportRun>(&run.values);
                           auto* idb = dynamic_cast<CIDB_Obj*>(object);
                           return block != nullptr && idb != nullptr && Operate(idb, *block);
                       });
    VELK_RETURN();
}

void InstallImportSiteSpecificDataDialog()
{
    // A copy of the whole set, in which one slot is filled before it is put back. Starting from an
    // empty set would remove the dialogs installed earlier.
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.siteDataReuse = [](const CreateIDB_ReuseRequest& request)
    {
        // Starts as cancelled with mask 0, which is also the answer when another instance of the
        // dialog exists.
        CreateIDB_ReuseAnswer answer;
        const std::unique_ptr<CImportSiteSpecificDataDialog> dialog(
            CImportSiteSpecificDataDialog::Create(request.idb));
        if (dialog == nullptr)
            return answer;
        // No file name is handed over, so ReadSides takes its re-use branch and reads what these
        // setters store. They all have to come before SelectData, which opens the dialog and
        // thereby applies the rules.
        dialog->SetPowerSystem(request.powerSystem);
        dialog->SetCabinetType(request.cabinetType);
        if (request.noOfAntennaSectors > 0)
            dialog->SetNoOfSectors(request.noOfAntennaSectors);
        dialog->SetCDUType(request.allCduJ);
        dialog->SetTMAReuse(request.tmaReuse);
        dialog->SetALDReuse(request.aldReuse);
        dialog->SetMCBSReuse(request.mcbsReuse);
        if (request.config != nullptr)
            dialog->SetTransmission(*request.config);
        dialog->SetRetypeList(request.reTypes);
        dialog->SetDX_Type(static_cast<BYTE>(request.dxType));
        dialog->SetTitle(request.title);
        // The dialog only chooses here: the mask goes back to the caller, and no import is
        // started.
        answer.result = dialog->SelectData(answer.mask);
        return answer;
    };
    SetCreateIDB_SubDialogs(std::move(dialogs));
    operation::BindRegistrant("CImportSiteSpecificDataDialog",
                              &CImportSiteSpecificDataDialog::InitOperations);
}

/*
 * Edits one cabinet record of the shared configuration through dependent lists, with a small
 * option picker for entries that stand for several choices. Data flows from cabinet type to power
 * system to climate system: a change stores its value, clears the fields that depend on it and
 * asks the filter for what is still offered. The handlers write straight into the configuration
 * while the dialog is open, so cancelling has to put back the copies taken at construction.
 * Preparation runs the handlers over lists that initialisation has filled, and therefore needs a
 * created window. Accepting recounts the cabinets and may add the second one of a pair.
 */
#include "velk/dialogs/create_idb/create_idb_cabinet_dialog.h"
#include "general/one_of.h"

#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/general.h"
#include "general/general_log.h"
#include "general/trace.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"

#include <algorithm>
#include <initializer_list>

using namespace velk::resources;

namespace
{

enum : int
{
    // The method for which OnOK fills in the second cabinet of a pair by itself.
    kStandard = 0,
};

// The filter's parameters and the description tables of the three lists.
enum : int
{
    // OnOK loops from the first of these to the last and indexes its arrays with param - 1, so the
    // values must stay consecutive and start at 1.
    kCabinetType = 1,
    kPowerSystem = 2,
    kClimateSystem = 3,
};

CString LoadText(UINT id)
{
    CString text;
    velk::ui::LoadResourceString(nullptr, id, text);
    return text;
}

CString PlainText(CConversionTable& table, int id)
{
    return table.ID_ToText(id, CT_PLAIN_LOOKUP);
}

CString SelectedText(const velk::ui::CComboBox& combo)
{
    // Stays empty when nothing is chosen, because a row of -1 is never passed to GetLBText.
    CString text;
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), text);
    return text;
}

// The chosen entry's value; 1 when nothing is chosen.
int SelectedValue(const velk::ui::CComboBox& combo)
{
    return combo.GetCurSel() >= 0 ? static_cast<int>(combo.GetItemData(combo.GetCurSel())) : 1;
}

// The entry of exactly that text, else the first.
void SelectExact(velk::ui::CComboBox& combo, const CString& text)
{
    // The -1 makes the search start at the first row. In an empty list neither call finds a row,
    // and nothing is selected.
    const int at = combo.FindStringExact(-1, text.GetString());
    combo.SetCurSel(at >= 0 ? at : 0);
}

// The first entry that holds the value; none when no entry does.
void SelectValue(velk::ui::CComboBox& combo, int value)
{
    // Staying at -1 clears the selection, which SelectedValue later reads as the value 1.
    int at = -1;
    for (int i = 0; i < combo.GetCount() && at < 0; ++i)
        if (static_cast<int>(combo.GetItemData(i)) == value)
            at = i;
    combo.SetCurSel(at);
}

void Log(const char* text)
{
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, text);
}

} // namespace

// ---- CMasterCabinetSetup ----

CMasterCabinetSetup::CMasterCabinetSetup(const CString& title, const CStringArray& options,
                                         const CStringArray& descriptions, const int* selected,
                                         velk::ui::CWnd* parent)
    : CDialog(IDD_CABINET_OPTIONS, parent), m_title(title),
      m_selectedIndex(selected != nullptr ? *selected : 0)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CABINET_OPTIONS);
    for (INT_PTR i = 0; i < options.GetSize(); ++i)
        m_options.Add(options[i].GetString());
    for (INT_PTR i = 0; i < descriptions.GetSize(); ++i)
        m_descriptions.Add(descriptions[i].GetString());
    // An index outside the options falls back to the first row: 5 with three options becomes 0.
    // With no options it is still 0, which is why OnInitDialog tests it against the size again.
    if (m_selectedIndex < 0 || m_selectedIndex >= m_options.GetSize())
        m_selectedIndex = 0;
    // Pads with empty texts so that an index valid for the options is valid for the descriptions
    // too; two options with one description get one empty text.
    while (m_descriptions.GetSize() < m_options.GetSize())
        m_descriptions.Add("");
}

BOOL CMasterCabinetSetup::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_OPTION_GROUP, m_title.GetString());
    auto* list = static_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_OPTION_LIST));
    for (INT_PTR i = 0; i < m_options.GetSize(); ++i)
        list->AddString(m_options[i].GetString());
    if (m_selectedIndex < m_options.GetSize())
    {
        // Set here as well as on a change, so that OK pressed without touching the list still
        // leaves the preselected text as the result.
        m_selectedValue = m_options[m_selectedIndex];
        list->SetCurSel(m_selectedIndex);
        SetDlgItemText(IDC_OPTION_TEXT, m_descriptions[m_selectedIndex].GetString());
    }
    return TRUE;
}

void CMasterCabinetSetup::OnSelchangeOption()
{
    const auto* list = static_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_OPTION_LIST));
    const int at = list->GetCurSel();
    // With no row chosen the earlier index and value stay as they were.
    if (at < 0 || at >= m_options.GetSize())
        return;
    m_selectedIndex = at;
    m_selectedValue = m_options[at];
    SetDlgItemText(IDC_OPTION_TEXT, m_descriptions[at].GetString());
}

BOOL CMasterCabinetSetup::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

const velk::ui::CommandMap* CMasterCabinetSetup::GetCommandMap() const
{
    using D = CMasterCabinetSetup;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {velk::ui::OnCommandOf<D>(IDC_OPTION_LIST, CBN_SELCHANGE, &D::OnSelchangeOption)}};
    return &map;
}

// ---- CCreateIDB_CabinetDialog ----

CCreateIDB_CabinetDialog::CCreateIDB_CabinetDialog(CIDB_Obj* idb, ConfigParams* config, int method,
                                                   int cabinetIndex)
    : CDialog(IDD_CREATE_IDB_CABINET), m_ConfigData(config), m_oldMasterCabinetType(ctNone), m_method(method),
      m_cabinetIndex(std::clamp(cabinetIndex, 0, MAX_NO_OF_CABINETS - 1)), m_pIDB_Obj(idb),
      m_filterValues(ICreateIDB_Filter::kValueRoom, 0), m_idbFilter(idb)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CREATE_IDB_CABINET);
    m_showOnCreate = false;
    // An installed filter takes precedence over the dialog's own one. The pointer is borrowed in
    // both cases and must not be deleted here.
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
    if (m_ConfigData != nullptr)
    {
        // The whole array is saved, not just the edited record, because choosing an ordinary type
        // for the first cabinet also wipes the records after it.
        std::copy(std::begin(m_ConfigData->cabinet), std::end(m_ConfigData->cabinet), m_oldCabinets);
        m_oldMasterCabinetType = m_ConfigData->masterCabinetType;
    }
    // A field of -1 was never chosen. Both flags are taken now because the handlers soon overwrite
    // the record, and they keep their meaning for the dialog's whole life. The null test comes
    // first since Record() needs the configuration.
    m_bNewCabinet = m_ConfigData == nullptr || Record().cabinetType == -1;
    m_bPDU_Unset = m_ConfigData == nullptr || Record().pduWithEcm == -1;
}

CCreateIDB_CabinetDialog::~CCreateIDB_CabinetDialog()
{
    m_pIDB_Obj = nullptr;
}

BOOL CCreateIDB_CabinetDialog::Create(UINT templateId, velk::ui::CWnd* owner)
{
    return CDialog::Create(templateId, owner);
}

INT_PTR CCreateIDB_CabinetDialog::RunModalLoop()
{
    return CDialog::RunModalLoop();
}

void CCreateIDB_CabinetDialog::CCreateIDB_SaveOldType(const CabinetParams (&saved)[MAX_NO_OF_CABINETS])
{
    // Replaces the copies made by the constructor, so a later cancel returns to these records. The
    // remembered master cabinet type is not touched.
    std::copy(std::begin(saved), std::end(saved), m_oldCabinets);
}

int CCreateIDB_CabinetDialog::PrepareDialog()
{
    // 1 means ready. OnSelchangeCabinet changes it to 2 when the picker was cancelled and the
    // cabinet list has no other entry; the records are then restored by OnCancel before the caller
    // gets the 2.
    m_prepareResult = 1;
    OnSelchangeCabinet();
    if (m_prepareResult == 1)
    {
        // Power comes before climate because its handler clears the climate field and refills that
        // list. The PDU choice depends on neither.
        OnSelchangePowerSystem();
        OnSelchangeClimateSystem();
        OnSelchangePDUWithECM();
    }
    else
        OnCancel();
    return m_prepareResult;
}

void CCreateIDB_CabinetDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    velk::ui::DDX_Control(dx, IDC_CABINET_TYPE, m_cabinetCombo);
    velk::ui::DDX_Control(dx, IDC_POWER_SYSTEM, m_powerCombo);
    velk::ui::DDX_Control(dx, IDC_PDU_WITH_ECM, m_pduCombo);
    velk::ui::DDX_Control(dx, IDC_CLIMATE_SYSTEM, m_climateCombo);
}

int CCreateIDB_CabinetDialog::Filter(int param, int index, CConversionTable& table)
{
    // The values land in m_filterValues, which the next call overwrites, so callers use them up
    // before filtering again. The count is held between 0 and the smaller of table size and buffer
    // room: an answer of 20 for a table of 12 rows gives 12. Errors are not visible in the count;
    // callers test VELK_FAILED().
    const int found =
        m_filter->FilterConfigParams(m_method, param, m_ConfigData, index, m_filterValues.data(), 0);
    return std::clamp(found, 0, std::min(table.GetSize(withoutLastRow), ICreateIDB_Filter::kValueRoom));
}

CString CCreateIDB_CabinetDialog::ListTextOf(int type)
{
    // The text must equal the one OnInitDialog put in the list, where members of the two grouped
    // families share an entry. Otherwise SelectExact would fall back to the first row.
    const CabinetType folded = FoldedCabinetType(type);
    if (folded == ctGilu_1 || folded == ctGilu_7)
        return g_cabinetTypeConvTableObj.ID_ToText2(folded);
    return PlainText(g_cabinetTypeConvTableObj, type);
}

CString CCreateIDB_CabinetDialog::BlockComment(int table, int code)
{
    CString text;
    m_filter->GetBlockComment(table, code, text);
    return text;
}

BOOL CCreateIDB_CabinetDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCreateIDB_CabinetDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    m_groupTypes.clear();
    if (m_ConfigData == nullptr)
    {
        VELK_RAISE("m_ConfigData != NULL");
        VELK_ERROR_RETURN(FALSE);
    }
    std::vector<CString> names;
    const int types = Filter(kCabinetType, m_cabinetIndex, g_cabinetTypeConvTableObj);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(FALSE);
    for (int i = 0; i < types; ++i)
    {
        const int type = m_filterValues[i];
        const CabinetType folded = FoldedCabinetType(type);
        if (folded == ctGilu_1 || folded == ctGilu_7)
        {
            // One entry stands for every member of both families; the picker tells them apart.
            m_groupTypes.push_back(static_cast<CabinetType>(type));
            if (m_groupTypes.size() == 1)
                names.push_back(g_cabinetTypeConvTableObj.ID_ToText2(folded));
        }
        else if (folded != ctUnknown)
            names.push_back(PlainText(g_cabinetTypeConvTableObj, type));
    }
    // Descending without regard to case; equal names keep their order.
    std::stable_sort(names.begin(), names.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b.GetString()) > 0; });
    // These rows carry no item data and their order differs from the filter's, so the handlers
    // find the type again from the text.
    for (const CString& name : names)
        m_cabinetCombo.AddString(name.GetString());

    const std::pair<velk::ui::CComboBox*, std::pair<int, CConversionTable*>> lists[] = {
        {&m_powerCombo, {kPowerSystem, &g_powerSystemTypeConvTableObj}},
        {&m_climateCombo, {kClimateSystem, &g_climateSystemTypeConvTableObj}},
    };
    for (const auto& [combo, what] : lists)
    {
        const int n = Filter(what.first, m_cabinetIndex, *what.second);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(FALSE);
        for (int i = 0; i < n; ++i)
        {
            // The value is attached to the row AddString returns, not to i, so text and value stay
            // together even if the list places the row elsewhere.
            const int at = combo->AddString(PlainText(*what.second, m_filterValues[i]).GetString());
            combo->SetItemData(at, static_cast<DWORD_PTR>(m_filterValues[i]));
        }
    }
    m_cabinetCombo.SetCurSel(0);
    m_powerCombo.SetCurSel(0);
    m_climateCombo.SetCurSel(0);

    const CabinetParams& record = Record();
    // The index tells an existing cabinet from a new one: with two cabinets, index 1 is loaded
    // from its record and index 2 counts as new.
    if (m_ConfigData->noOfCabinets > 0 && m_cabinetIndex < m_ConfigData->noOfCabinets)
    {
        SelectExact(m_cabinetCombo, ListTextOf(record.cabinetType));
        // Unlike SelectExact, this leaves the list without a selection when the stored value is
        // not offered.
        SelectValue(m_powerCombo, record.powerSystem);
        SelectValue(m_climateCombo, record.climateSystem);
    }
    else
    {
        // A new cabinet starts from the first cabinet's choices.
        const CabinetParams& first = m_ConfigData->cabinet[0];
        SelectExact(m_cabinetCombo, g_cabinetTypeConvTableObj.ID_ToText2(first.cabinetType));
        SelectExact(m_powerCombo, PlainText(g_powerSystemTypeConvTableObj, first.powerSystem));
        SelectExact(m_climateCombo, PlainText(g_climateSystemTypeConvTableObj, first.climateSystem));
    }
    VELK_RETURN(TRUE);
}

bool CCreateIDB_CabinetDialog::ChooseMasterCabinet()
{
    CStringArray options;
    options.Add(LoadText(IDS_IXU_RRU).GetString());
    options.Add(LoadText(IDS_IXU).GetString());
    CStringArray descriptions;
    descriptions.Add(LoadText(IDS_IXU_AND_RRU).GetString());
    descriptions.Add(LoadText(IDS_IXU_ONLY).GetString());
    // The stored type doubles as the row to preselect: 0 is the first option and 1 the second. The
    // order of the options must therefore match the numbers written below.
    CMasterCabinetSetup setup(LoadText(IDS_MASTER_CABINET_TYPE), options, descriptions,
                              &m_ConfigData->masterCabinetType, this);
    // Returning here leaves the master cabinet type as it was; the caller then resets the list.
    if (setup.DoModal() != IDOK)
        return false;
    m_ConfigData->masterCabinetType = setup.GetSelectedValue() == LoadText(IDS_IXU) ? 1 : 0;
    return true;
}

bool CCreateIDB_CabinetDialog::ChooseTransceiverGroup()
{
    CStringArray options;
    CStringArray descriptions;
    int selected = 0;
    for (std::size_t i = 0; i < m_groupTypes.size(); ++i)
    {
        // The options have to be texts the table can look up, since the chosen one is turned back
        // into a type by TextToID below.
        options.Add(PlainText(g_cabinetTypeConvTableObj, m_groupTypes[i]).GetString());
        descriptions.Add(BlockComment(kCabinetType, m_groupTypes[i]).GetString());
        // Preselects the member the record already holds; if it holds none of them, the picker
        // starts at the first.
        if (m_groupTypes[i] == Record().cabinetType)
            selected = static_cast<int>(i);
    }
    CMasterCabinetSetup setup(LoadText(IDS_TRANSCEIVER_GROUP), options, descriptions, &selected, this);
    if (setup.DoModal() != IDOK)
        return false;
    Record().cabinetType = g_cabinetTypeConvTableObj.TextToID(setup.GetSelectedValue());
    return true;
}

void CCreateIDB_CabinetDialog::OnSelchangeCabinet()
{
    VELK_TRACE_FUNCTION("CCreateIDB_CabinetDialog::OnSelchangeCabinet()");
    CabinetParams& record = Record();
    CString text = SelectedText(m_cabinetCombo);
    if (m_cabinetCombo.GetCurSel() < 0)
        text = g_cabinetTypeConvTableObj.ID_ToText2(ctBemi);
    // Emptied before the refill, so that the filter does not narrow its answer by choices made for
    // the former type. If the picker is cancelled, the refill below or OnCancel sets them again.
    record.powerSystem = -1;
    record.climateSystem = -1;
    record.cableLength = -1;
    record.radioUnitTypeID = -1;
    const int type = g_cabinetTypeConvTableObj.TextToID(text);
    const CabinetType folded = FoldedCabinetType(type);
    bool chosen = true;
    if (OneOf(folded, {ctHami, ctHeko, ctDiro}))
    {
        // The master cabinet question is asked for the first cabinet alone; at index 2, for
        // example, the type is taken without a picker.
        chosen = m_cabinetIndex != 0 || ChooseMasterCabinet();
        if (chosen)
            record.cabinetType = type;
    }
    else if (folded == ctGilu_1 || folded == ctGilu_7)
        chosen = ChooseTransceiverGroup();
    else
    {
        if (m_cabinetIndex == 0)
        {
            // An ordinary first cabinet stands alone: the cabinets after it go.
            if (m_ConfigData->noOfCabinets > 1)
                std::fill(std::begin(m_ConfigData->cabinet) + 1, std::end(m_ConfigData->cabinet),
                          CabinetParams());
            m_ConfigData->noOfCabinets = 1;
            m_ConfigData->masterCabinetType = 0;
        }
        record.cabinetType = type;
    }
    if (!chosen)
    {
        if (m_cabinetCombo.GetCount() < 2)
        {
            // Nothing else to choose: the dialog ends as cancelled.
            m_prepareResult = 2;
            VELK_RETURN();
        }
        // The record's type was not changed by the cancelled picker, so the list is set back to
        // the entry it stands for.
        SelectExact(m_cabinetCombo, ListTextOf(record.cabinetType));
    }
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    SetDlgItemText(IDC_CABINET_TYPE_TEXT, BlockComment(kCabinetType, record.cabinetType).GetString());
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    if (m_bNewCabinet)
    {
        // Without a selection ReFilterConfigParams uses its default power and climate systems,
        // instead of carrying over the first cabinet's choices that OnInitDialog selected.
        m_powerCombo.SetCurSel(-1);
        m_climateCombo.SetCurSel(-1);
    }
    // Reads the type from the cabinet list, so it has to come after the list was set back above.
    FillPduList();
    ReFilterConfigParams(0);
    VELK_RETURN();
}

void CCreateIDB_CabinetDialog::FillPduList()
{
    const int type = m_cabinetCombo.GetCurSel() >= 0
                         ? g_cabinetTypeConvTableObj.TextToID(SelectedText(m_cabinetCombo))
                         : static_cast<int>(ctBemi);
    m_pduCombo.ResetContent();
    m_pduCombo.AddString(PlainText(g_pduWithECMTypeConvTableObj, pduPDUWithoutECM).GetString());
    const bool offered = GetKolm_Family(static_cast<CabinetType>(type)) == kfNewerSeries &&
                         !OneOf(type, {ctLafe, ctKixaRUS, ctKixaRUG, ctKusi});
    m_pduCombo.EnableWindow(offered ? TRUE : FALSE);
    if (offered)
        m_pduCombo.AddString(PlainText(g_pduWithECMTypeConvTableObj, pduPDUWithECM).GetString());
    // A stored choice of PDU with ECM is missing from the list of a cabinet that cannot have it,
    // so the first row is selected and the handler call at the end stores PDU without ECM.
    SelectExact(m_pduCombo, PlainText(g_pduWithECMTypeConvTableObj, Record().pduWithEcm));
    // A cabinet whose PDU kind was never chosen starts with the ECM where it can have one.
    if (offered && m_bPDU_Unset)
        SelectExact(m_pduCombo, PlainText(g_pduWithECMTypeConvTableObj, pduPDUWithECM));
    OnSelchangePDUWithECM();
}

void CCreateIDB_CabinetDialog::OnSelchangePDUWithECM()
{
    // FillPduList adds the text without ECM first, and this test relies on that order. Any other
    // row, or none, counts as with ECM.
    const bool without = m_pduCombo.GetCurSel() == 0;
    SetDlgItemText(IDC_PDU_WITH_ECM_TEXT, without ? "PDU without ECM" : "PDU with ECM");
    Record().pduWithEcm = without ? pduPDUWithoutECM : pduPDUWithECM;
}

void CCreateIDB_CabinetDialog::ShowPowerSystemText()
{
    // Works from the record and not from the list, so callers store the power system before
    // calling.
    const CabinetParams& record = Record();
    const int type = record.cabinetType;
    const int power = record.powerSystem;
    // These cabinets' power systems share one description, which the database does not hold.
    if (type == ctDezu || (OneOf(type, {ctDoka, ctDokaV2}) && power == pst200_250VACNoBackup_19) ||
        (type == ctDuvi && power == pst120_250VACOptionalBackup_14))
        SetDlgItemText(IDC_POWER_SYSTEM_TEXT, "120 to 250 VAC Power System");
    else
        SetDlgItemText(IDC_POWER_SYSTEM_TEXT, BlockComment(kPowerSystem, power).GetString());
}

void CCreateIDB_CabinetDialog::OnSelchangePowerSystem()
{
    VELK_TRACE_FUNCTION("CCreateIDB_CabinetDialog::OnSelchangePowerSystem()");
    CabinetParams& record = Record();
    record.powerSystem = SelectedValue(m_powerCombo);
    ShowPowerSystemText();
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    // The climate systems offered depend on the power system, so the old one is dropped before
    // stage 1 refills that list.
    record.climateSystem = -1;
    record.cableLength = -1;
    ReFilterConfigParams(1);
    VELK_RETURN();
}

void CCreateIDB_CabinetDialog::OnSelchangeClimateSystem()
{
    VELK_TRACE_FUNCTION("CCreateIDB_CabinetDialog::OnSelchangeClimateSystem()");
    CabinetParams& record = Record();
    record.climateSystem = SelectedValue(m_climateCombo);
    SetDlgItemText(IDC_CLIMATE_SYSTEM_TEXT, BlockComment(kClimateSystem, record.climateSystem).GetString());
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    record.cableLength = -1;
    // Stage 2 refills no list; it just brings the OK button up to date.
    ReFilterConfigParams(2);
    VELK_RETURN();
}

void CCreateIDB_CabinetDialog::ReFilterConfigParams(int stage)
{
    // The stage names the list that changed: 0 refills power and climate, 1 refills climate, and 2
    // leaves both lists alone.
    VELK_TRACE_FUNCTION("CCreateIDB_CabinetDialog::ReFilterConfigParams()");
    if (m_ConfigData == nullptr)
    {
        VELK_RAISE("m_ConfigData != NULL");
        VELK_ERROR_RETURN();
    }
    // The filters count the cabinet being edited; the count goes back however the refill ends.
    struct Counted
    {
        int& count;
        // With two cabinets stored, the filters see three. The destructor also covers the early
        // error returns, which would otherwise leave the count one too high.
        explicit Counted(int& c) : count(c) { ++count; }
        ~Counted() { --count; }
    } counted(m_ConfigData->noOfCabinets);
    CabinetParams& record = Record();
    if (stage == 0)
    {
        int at = m_powerCombo.GetCurSel();
        if (at < 0)
            at = g_powerSystemTypeConvTableObj.ID_ToIndex(
                OneOf(record.cabinetType, {ctHami, ctHeko, ctDiro, ctHupe}) ? pstNoPowerSystem
                                                                            : pst230VACNoBackup_1);
        m_powerCombo.ResetContent();
        const int n = Filter(kPowerSystem, m_cabinetIndex, g_powerSystemTypeConvTableObj);
        if (VELK_FAILED())
            VELK_ERROR_RETURN();
        for (int i = 0; i < n; ++i)
        {
            const int value = m_filterValues[i];
            // The wording depends on the cabinet type as well as the value, so the value is kept
            // as item data and not read back from the text.
            const int row = m_powerCombo.AddString(
                g_powerSystemTypeConvTableObj.ID_ToText(value, static_cast<CabinetType>(record.cabinetType))
                    .GetString());
            m_powerCombo.SetItemData(row, static_cast<DWORD_PTR>(value));
        }
        // SetCurSel refuses a row past the end: row 5 in a list of three rows falls back to row 0.
        if (m_powerCombo.SetCurSel(at) == CB_ERR)
            m_powerCombo.SetCurSel(0);
        // Stored before the climate list is filtered below, because that filter reads the power
        // system from the record.
        record.powerSystem = SelectedValue(m_powerCombo);
        ShowPowerSystemText();
        // A single entry leaves nothing to choose, so the list is disabled while still showing it.
        m_powerCombo.EnableWindow(m_powerCombo.GetCount() != 1 ? TRUE : FALSE);
    }
    if (stage <= 1)
    {
        // Taken before ResetContent drops the selection. The choice is kept by text, so it
        // survives a move to another row; if it is no longer offered, the first row is used.
        const CString remembered = m_climateCombo.GetCurSel() >= 0
                                       ? SelectedText(m_climateCombo)
                                       : PlainText(g_climateSystemTypeConvTableObj, clsFanFilter_1);
        m_climateCombo.ResetContent();
        const int n = Filter(kClimateSystem, m_cabinetIndex, g_climateSystemTypeConvTableObj);
        if (VELK_FAILED())
            VELK_ERROR_RETURN();
        for (int i = 0; i < n; ++i)
        {
            const int value = m_filterValues[i];
            const int row =
                m_climateCombo.AddString(PlainText(g_climateSystemTypeConvTableObj, value).GetString());
            m_climateCombo.SetItemData(row, static_cast<DWORD_PTR>(value));
        }
        SelectExact(m_climateCombo, remembered);
        record.climateSystem = SelectedValue(m_climateCombo);
        SetDlgItemText(IDC_CLIMATE_SYSTEM_TEXT,
                       BlockComment(kClimateSystem, record.climateSystem).GetString());
        m_climateCombo.EnableWindow(m_climateCombo.GetCount() != 1 ? TRUE : FALSE);
    }
    UpdateOkButton();
    VELK_RETURN();
}

void CCreateIDB_CabinetDialog::UpdateOkButton()
{
    // An empty list has no selection, so a filter that offers nothing hides the button and the
    // record cannot be accepted. The PDU list needs no test, since FillPduList gives it a row for
    // every type.
    const bool complete =
        m_cabinetCombo.GetCurSel() >= 0 && m_powerCombo.GetCurSel() >= 0 && m_climateCombo.GetCurSel() >= 0;
    if (velk::ui::CWnd* ok = GetDlgItem(IDOK))
        ok->ShowWindow(complete ? SW_SHOW : SW_HIDE);
}

void CCreateIDB_CabinetDialog::OnOK()
{
    VELK_TRACE_FUNCTION("CCreateIDB_CabinetDialog::OnOK()");
    // Ends the dialog first; what follows works on the configuration and the filter and reads none
    // of the lists.
    CDialog::OnOK();
    ConfigParams& config = *m_ConfigData;
    // The first cabinet decides the radio unit type written to every used record, whichever
    // cabinet was edited.
    const bool cpri = IsDUGwithCPRI_Kolm(static_cast<CabinetType>(config.cabinet[0].cabinetType));
    // Counted afresh from the records that have a type, since the handlers may have filled or
    // wiped some.
    config.noOfCabinets = 0;
    for (CabinetParams& cabinet : config.cabinet)
        if (cabinet.cabinetType != -1)
        {
            ++config.noOfCabinets;
            cabinet.radioUnitTypeID = cpri ? rutRUS : 0;
        }
    if (m_method == kStandard && FoldedCabinetType(Record().cabinetType) == ctGilu_1)
    {
        // The pair's second cabinet follows in the next record, as the database first offers it.
        const int next = m_cabinetIndex + 1;
        if (next >= MAX_NO_OF_CABINETS)
            Log("OnOK: no record is left for the second cabinet of the pair; none is added");
        else
        {
            // For a first cabinet, the filters run with a count of 1 and the pair ends with 2.
            config.noOfCabinets = 1;
            config.cabinet[next].Clear();
            int* const fields[] = {&config.cabinet[next].cabinetType, &config.cabinet[next].powerSystem,
                                   &config.cabinet[next].climateSystem};
            CConversionTable* const tables[] = {&g_cabinetTypeConvTableObj, &g_powerSystemTypeConvTableObj,
                                                &g_climateSystemTypeConvTableObj};
            // Type, power and climate are stored in this order, so each filter call already sees
            // the choice before it. A parameter with no value offered stays as Clear() left it.
            for (int param = kCabinetType; param <= kClimateSystem; ++param)
                if (Filter(param, next, *tables[param - 1]) > 0)
                    *fields[param - 1] = m_filterValues[0];
            ++config.noOfCabinets;
        }
    }
    // Brings the count up when it does not yet reach the edited index: index 1 with a count of 1
    // gives 2.
    if (m_cabinetIndex >= config.noOfCabinets)
        ++config.noOfCabinets;
    VELK_RETURN();
}

void CCreateIDB_CabinetDialog::OnCancel()
{
    if (m_ConfigData != nullptr)
    {
        std::copy(std::begin(m_oldCabinets), std::end(m_oldCabinets), m_ConfigData->cabinet);
        m_ConfigData->masterCabinetType = m_oldMasterCabinetType;
        // The count itself was never saved, so it is worked out from the restored records: two
        // with a type give 2.
        m_ConfigData->noOfCabinets =
            static_cast<int>(std::count_if(std::begin(m_oldCabinets), std::end(m_oldCabinets),
                                           [](const CabinetParams& c) { return c.cabinetType != -1; }));
    }
    CDialog::OnCancel();
}

BOOL CCreateIDB_CabinetDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

const velk::ui::CommandMap* CCreateIDB_CabinetDialog::GetCommandMap() const
{
    using D = CCreateIDB_CabinetDialog;
    using velk::ui::OnCommandOf;
    // In Windows, SetCurSel called from code sends no CBN_SELCHANGE, so this map serves the user's
    // changes, while PrepareDialog and FillPduList call the handlers themselves.
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            OnCommandOf<D>(IDC_CABINET_TYPE, CBN_SELCHANGE, &D::OnSelchangeCabinet),
            OnCommandOf<D>(IDC_POWER_SYSTEM, CBN_SELCHANGE, &D::OnSelchangePowerSystem),
            OnCommandOf<D>(IDC_PDU_WITH_ECM, CBN_SELCHANGE, &D::OnSelchangePDUWithECM),
            OnCommandOf<D>(IDC_CLIMATE_SYSTEM, CBN_SELCHANGE, &D::OnSelchangeClimateSystem),
        }};
    return &map;
}

void InstallCreateIDB_CabinetDialog()
{
    // Starts from the set already installed and replaces one entry, so the other dialogs
    // registered there are kept.
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.cabinet = [](CIDB_Obj* idb, ConfigParams* config, int method, int cabinet)
    {
        // Each call makes a new dialog, and the caller owns it through the returned pointer; the
        // configuration it edits stays the caller's.
        return std::unique_ptr<ICreateIDB_CabinetDialog>(
            new CCreateIDB_CabinetDialog(idb, config, method, cabinet));
    };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}

#include "velk/dialogs/create_idb/create_idb_antenna_system_dialog.h"

#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

using namespace velk::resources;

namespace
{

enum : int
{
    kExpert = 1,
};

// One list of the cascade. A change of a stage clears the fields of every later stage (the transceiver
// fields and the basic configuration too) and writes the active antenna value; the transceiver stage has
// no table and no field of its own, OK stores it.
struct Stage
{
    UINT control;
    int param;
    CConversionTable* table;
    int AntennaSystemParams::*field;
    int activeAntenna;
};

const Stage kCascade[CCreateIDB_AntennaSystemDialog::kStages] = {
    {IDC_AS_FREQUENCY, 5, &g_systemTypeConvTableObj, &AntennaSystemParams::frequency, -1},
    {IDC_AS_CDU_TYPE, 6, &g_CDU_TypeConvTableObj, &AntennaSystemParams::cduType, -1},
    {IDC_AS_DUPLEXER, 7, &g_duplexerTypeConvTableObj, &AntennaSystemParams::duplexer, -1},
    {IDC_AS_TMA, 8, &g_TMA_TypeConvTableObj, &AntennaSystemParams::tma, -1},
    {IDC_AS_TX_COMBINING, 13, &g_tx_combiningTypeConvTableObj, &AntennaSystemParams::txCombining, 0},
    {IDC_AS_RX_ANT_SHARING, 14, &g_rx_antSharingTypeConvTableObj, &AntennaSystemParams::rxAntennaSharing, 0},
    {IDC_AS_RX_DIVERSITY, 15, &g_rx_diversityTypeConvTableObj, &AntennaSystemParams::rxDiversity, 0},
    {IDC_AS_SPLITTER, 17, &g_splitterTypeConvTableObj, &AntennaSystemParams::splitter, 0},
    {IDC_AS_TRX, 9, nullptr, nullptr, -1},
};

enum : int
{
    kFrequency = 0,
    kCdu = 1,
    kDuplexer = 2,
    kTxCombining = 4,
    kRxDiversity = 6,
    kSplitter = 7,
};

// Each family's "no CDU" code, by the type of the station's first cabinet.
struct NoCduRow
{
    std::initializer_list<int> cabinets;
    int code;
};
const NoCduRow kNoCduCodes[] = {
    {{ctHami}, cduN},
    {{ctHeko, ctDiro}, cduT},
    {{ctFazo, ctGexo, ctJabo, ctHupe, ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2}, cduMA},
    {{ctDezu}, cduMB},
    {{ctDoka, ctDokaV2}, cduMC},
    {{ctHodu}, cduMD},
};

CString NoCduText()
{
    return g_CDU_TypeConvTableObj.ID_ToText(cduN, CT_PLAIN_LOOKUP);
}

CString SelectedText(const velk::ui::CComboBox& combo)
{
    CString text;
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), text);
    return text;
}

CString Number(int value)
{
    CString text;
    text.Format("%i", value);
    return text;
}

} // namespace

int CCreateIDB_AntennaSystemDialog::NoCduCode(int cabinetType, bool firstFill)
{
    for (const NoCduRow& row : kNoCduCodes)
        if (std::find(row.cabinets.begin(), row.cabinets.end(), cabinetType) != row.cabinets.end())
            return row.code;
    const CabinetType type = static_cast<CabinetType>(cabinetType);
    if (IsDUGwithCPRI_Kolm(type))
        return cduMG;
    if (IsDUGwithRUG(type))
        return cduMF;
    return firstFill ? -1 : cduT;
}

CCreateIDB_AntennaSystemDialog::CCreateIDB_AntennaSystemDialog(CIDB_Obj* idb, ConfigParams* config,
                                                               int method, int sector, int system, int letter,
                                                               bool isNew, bool showSplitter)
    : CDialog(IDD_CREATE_IDB_ANTENNA_SYSTEM), m_method(method),
      m_sectorIndex(std::clamp(sector, 0, MAX_NO_OF_ANTENNA_SECTORS - 1)),
      m_antennaSystemIndex(std::clamp(system, 0, MAX_NO_OF_ANTENNA_SYSTEMS - 1)), m_ConfigData(config),
      m_pIDB_Obj(idb), m_filterValues(ICreateIDB_Filter::kValueRoom, 0), m_bShowSplitter(showSplitter),
      m_bNewAntennaSystem(isNew), m_idbFilter(idb)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CREATE_IDB_ANTENNA_SYSTEM);
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
    m_oldAntennaSystem = System();
    System().antennaSystemID = g_antennaSystemConvTableObj.IndexToID(letter);
}

CCreateIDB_AntennaSystemDialog::~CCreateIDB_AntennaSystemDialog()
{
    m_pIDB_Obj = nullptr;
}

void CCreateIDB_AntennaSystemDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int k = 0; k < kStages; ++k)
        velk::ui::DDX_Control(dx, static_cast<int>(kCascade[k].control), m_combos[k]);
}

BOOL CCreateIDB_AntennaSystemDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    AntennaSystemParams& system = System();
    CString caption;
    caption.Format(
        "%s %s", m_template->caption,
        g_antennaSystemConvTableObj.ID_ToText(system.antennaSystemID, CT_PLAIN_LOOKUP).GetString());
    SetWindowText(caption.GetString());
    if (m_method != kExpert)
    {
        GetDlgItem(IDC_AS_TRX_LABEL)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_AS_TRX)->ShowWindow(SW_HIDE);
    }
    if (!m_bShowSplitter)
    {
        GetDlgItem(IDC_AS_SPLITTER_LABEL)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_AS_SPLITTER)->ShowWindow(SW_HIDE);
    }
    const int letter = system.antennaSystemID;
    system.Clear();
    system.antennaSystemID = letter;
    if (m_bNewAntennaSystem)
        InitFilterConfigParams();
    else
    {
        // Every later refill finds its list empty and falls back to the old value of its field.
        Fill(kFrequency, false);
        m_combos[kFrequency].SetCurSel(0);
        m_combos[kFrequency].SelectString(-1, OldText(kFrequency).GetString());
        OnSelchangeFrequency();
    }
    return TRUE;
}

void CCreateIDB_AntennaSystemDialog::Fill(int stage, bool firstFill)
{
    const Stage& row = kCascade[stage];
    CComboxNew& combo = m_combos[stage];
    combo.ResetContent();
    const int found = m_filter->FilterConfigParams(m_method, row.param, m_ConfigData, m_sectorIndex,
                                                   m_filterValues.data(), 0);
    const int room =
        row.table != nullptr ? row.table->GetSize(withoutLastRow) : ICreateIDB_Filter::kValueRoom;
    const int n = std::clamp(found, 0, std::min(room, ICreateIDB_Filter::kValueRoom));
    int insertAt = 0;
    for (int i = 0; i < n; ++i)
    {
        const int value = m_filterValues[i];
        if (row.table == nullptr)
        {
            combo.AddString(Number(value).GetString());
            continue;
        }
        const CString text = row.table->ID_ToText(value, CT_PLAIN_LOOKUP);
        // The low bands lead in the order given, GSM 900 after them, the others as given.
        if (stage == kFrequency && (value == stGSM450 || value == stGSM800))
            combo.InsertString(insertAt++, text.GetString());
        else if (stage == kFrequency && value == stGSM900)
            combo.InsertString(insertAt, text.GetString());
        else if (stage != kFrequency || value != 7)
            combo.AddString(text.GetString());
    }
    if (n == 0 && stage == kCdu)
        combo.AddString(NoCduText().GetString());
    if (n == 0 && stage == kTxCombining &&
        !(System().cduType == cduG || System().cduType == cduF || System().cduType == cduK))
        combo.AddString(g_tx_combiningTypeConvTableObj.ID_ToText(txcNotDefined, CT_PLAIN_LOOKUP).GetString());
    if (n == 0 && stage == kRxDiversity && firstFill)
        combo.AddString("");
    combo.EnableWindow(stage == kTrxStage || combo.GetCount() != 1 ? TRUE : FALSE);
}

CString CCreateIDB_AntennaSystemDialog::OldText(int stage) const
{
    const Stage& row = kCascade[stage];
    if (row.table == nullptr)
        return Number(IsDUGwithCPRI_Kolm(static_cast<CabinetType>(FirstCabinetType()))
                          ? m_oldAntennaSystem.maxNoOfRE
                          : m_oldAntennaSystem.noOfTRX);
    return row.table->ID_ToText(m_oldAntennaSystem.*row.field, CT_PLAIN_LOOKUP);
}

int CCreateIDB_AntennaSystemDialog::ValueOf(int stage, const CString& text, bool firstFill)
{
    if (stage == kCdu && text == NoCduText())
        return NoCduCode(FirstCabinetType(), firstFill);
    return kCascade[stage].table->TextToID(text);
}

void CCreateIDB_AntennaSystemDialog::Commit(int stage)
{
    const CComboxNew& combo = m_combos[stage];
    CString text = SelectedText(combo);
    // Without a choice the first three keep their old value; the others become unknown.
    if (combo.GetCurSel() < 0)
        text = stage <= kDuplexer ? OldText(stage) : CString();
    System().*kCascade[stage].field = ValueOf(stage, text, false);
    if (stage == kFrequency)
        m_combos[stage].EnableWindow(combo.GetCount() != 1 ? TRUE : FALSE);
}

void CCreateIDB_AntennaSystemDialog::Refill(int stage)
{
    CComboxNew& combo = m_combos[stage];
    const CString remembered = combo.GetCurSel() >= 0 ? SelectedText(combo) : OldText(stage);
    Fill(stage, false);
    if (combo.SelectString(-1, remembered.GetString()) == CB_ERR)
        combo.SetCurSel(stage == kDuplexer && System().cduType == cduN && combo.GetCount() > 1 ? 1 : 0);
}

void CCreateIDB_AntennaSystemDialog::ReFilterConfigParams(int stage)
{
    if (stage < kTrxStage)
    {
        Commit(stage);
        for (int k = stage + 1; k < kTrxStage; ++k)
        {
            Refill(k);
            Commit(k);
        }
        if (m_method == kExpert)
            Refill(kTrxStage);
    }
    UpdateButtonState();
}

void CCreateIDB_AntennaSystemDialog::OnSelchange(int stage)
{
    AntennaSystemParams& system = System();
    for (int k = stage + 1; k < kTrxStage; ++k)
        system.*kCascade[k].field = -1;
    if (stage < kTrxStage)
        system.noOfTRX = system.maxNoOfRE = -1;
    system.basicConfig = -1;
    system.activeAntennaType = kCascade[stage].activeAntenna;
    ReFilterConfigParams(stage);
}

void CCreateIDB_AntennaSystemDialog::InitFilterConfigParams()
{
    AntennaSystemParams& system = System();
    for (int k = 0; k < kTrxStage; ++k)
    {
        Fill(k, true);
        CComboxNew& combo = m_combos[k];
        int AntennaSystemParams::*const field = kCascade[k].field;
        // A sector after the first starts from the same antenna system of the sector before it.
        if (m_sectorIndex >= 1)
        {
            const int previous =
                m_ConfigData->antennaSector[m_sectorIndex - 1].antennaSystem[m_antennaSystemIndex].*field;
            if (combo.SelectString(-1, kCascade[k].table->ID_ToText(previous, CT_PLAIN_LOOKUP).GetString()) !=
                CB_ERR)
            {
                system.*field = previous;
                continue;
            }
        }
        int at = 0;
        if (k == kRxDiversity && combo.GetCount() >= 2)
            at = 1;
        // "Yes" stands at position 1 of the duplexer table.
        if (k == kDuplexer &&
            combo.FindStringExact(
                -1, g_duplexerTypeConvTableObj.ID_ToText(dupYes, CT_PLAIN_LOOKUP).GetString()) >= 0 &&
            system.cduType == cduN && combo.GetCount() >= 2)
            at = 1;
        combo.SetCurSel(at);
        if (combo.GetCurSel() >= 0)
            system.*field = ValueOf(k, SelectedText(combo), true);
        else
            system.*field =
                k == kDuplexer ? static_cast<int>(dupYes) : kCascade[k].table->TextToID(CString());
    }
    if (m_method == kExpert)
    {
        Fill(kTrxStage, true);
        m_combos[kTrxStage].SetCurSel(0);
    }
    UpdateButtonState();
}

void CCreateIDB_AntennaSystemDialog::UpdateButtonState()
{
    bool complete = true;
    for (const int k : {0, 1, 2, 3, 4, 6, 7})
        complete = complete && m_combos[k].GetCurSel() >= 0;
    if (m_method == kExpert)
        complete = complete && m_combos[kTrxStage].GetCurSel() >= 0;
    GetDlgItem(IDOK)->ShowWindow(complete ? SW_SHOW : SW_HIDE);
}

void CCreateIDB_AntennaSystemDialog::OnOK()
{
    CDialog::OnOK();
    if (m_ConfigData == nullptr)
        return;
    AntennaSystemParams& system = System();
    auto chosen = [this](int k)
    { return m_combos[k].GetCurSel() >= 0 ? SelectedText(m_combos[k]) : CString("No selection"); };
    for (int k = kFrequency; k <= 3; ++k)
        system.*kCascade[k].field = ValueOf(k, chosen(k), false);
    if (m_method == kExpert)
    {
        // The database's counts fit a byte.
        const int trx = std::atoi(chosen(kTrxStage).GetString()) & 0xFF;
        if (IsDUGwithCPRI_Kolm(static_cast<CabinetType>(FirstCabinetType())))
            system.maxNoOfRE = trx;
        else
            system.noOfTRX = trx;
    }
}

void CCreateIDB_AntennaSystemDialog::OnCancel()
{
    System() = m_oldAntennaSystem;
    CDialog::OnCancel();
}

BOOL CCreateIDB_AntennaSystemDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

const velk::ui::CommandMap* CCreateIDB_AntennaSystemDialog::GetCommandMap() const
{
    using D = CCreateIDB_AntennaSystemDialog;
    using velk::ui::OnCommandOf;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            OnCommandOf<D>(IDC_AS_FREQUENCY, CBN_SELCHANGE, &D::OnSelchangeFrequency),
            OnCommandOf<D>(IDC_AS_CDU_TYPE, CBN_SELCHANGE, &D::OnSelchangeCduType),
            OnCommandOf<D>(IDC_AS_DUPLEXER, CBN_SELCHANGE, &D::OnSelchangeDuplexer),
            OnCommandOf<D>(IDC_AS_TMA, CBN_SELCHANGE, &D::OnSelchangeTma),
            OnCommandOf<D>(IDC_AS_TX_COMBINING, CBN_SELCHANGE, &D::OnSelchangeTX_Combining),
            OnCommandOf<D>(IDC_AS_RX_ANT_SHARING, CBN_SELCHANGE, &D::OnSelchangeRX_AntSharing),
            OnCommandOf<D>(IDC_AS_RX_DIVERSITY, CBN_SELCHANGE, &D::OnSelchangeRX_Diversity),
            OnCommandOf<D>(IDC_AS_SPLITTER, CBN_SELCHANGE, &D::OnSelchangeSplitter),
            OnCommandOf<D>(IDC_AS_TRX, CBN_SELCHANGE, &D::OnSelchangeTrx),
        }};
    return &map;
}

void InstallCreateIDB_AntennaSystemDialog()
{
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.antennaSystem = [](CIDB_Obj* idb, ConfigParams* config, int method, int sector, int system,
                               int letter, bool isNew, bool showSplitter)
    {
        CCreateIDB_AntennaSystemDialog dialog(idb, config, method, sector, system, letter, isNew,
                                              showSplitter);
        return dialog.DoModal();
    };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}

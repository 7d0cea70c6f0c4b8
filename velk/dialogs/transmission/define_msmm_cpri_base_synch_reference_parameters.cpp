#include "velk/dialogs/transmission/define_msmm_cpri_base_synch_reference_parameters.h"

#include "velk/facade/app_call.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/data_file.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace velk::resources;

namespace
{

using Self = CDefineMSMMCPRIBaseSynch_Dialog;

constexpr UINT kLocal = 2;
constexpr BYTE kFirstPort = 206;
constexpr BYTE kLastPort = 211;
// The newest IDB revision the dialog is never offered on.
constexpr int kLastRevisionWithoutNGS = 192;
constexpr int kMasterDUG = 0;
constexpr int kSlaveDUG = 1;
constexpr int kNGS_Off = 0;
constexpr int kBasicNGS = 1;
constexpr int kNGS_Out = 2;
constexpr int kNGS_OutSlave = 3;
// "15", the row a priority of 0 stands for from revision 199, and the row chosen when none is.
constexpr int kPriorityRow15 = 14;
constexpr int kSlavePriority = 15;

const char* const kUnknownNGS_Mode = "Unknown NGS Mode Type!";
const char* const kUnknownDU_Mode = "Unknown DU Mode Type!";

struct RadioModels
{
    bool loaded = false;
    CString familyWord;
    CStringArray modelNames;
};

RadioModels& Models()
{
    static RadioModels models;
    return models;
}

void LoadDefaultModels()
{
    if (!Models().loaded)
        Self::LoadRadioModels(idb_data::BesideProgram("ngs_radio_models.txt"));
}

bool Holds(const CString& name, const CString& word)
{
    return !word.IsEmpty() && name.Find(word) >= 0;
}

int InUse(int count, int most)
{
    return std::clamp(count, 0, most);
}

} // namespace

CDefineMSMMCPRIBaseSynch_Dialog::CDefineMSMMCPRIBaseSynch_Dialog()
    : CDefineDialog(IDD_DEFINE_NODE_GROUP_SYNCH)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_NODE_GROUP_SYNCH);
}

UINT CDefineMSMMCPRIBaseSynch_Dialog::EnabledMask()
{
    CObjectManager* const manager = CObjectManager::Get();
    CVelk_Obj* const terminal = manager != nullptr ? manager->GetVelkObj() : nullptr;
    CApp* const app = CObjectManager::GetApp();
    if (terminal == nullptr || app == nullptr || !terminal->HasIDB())
        return kLocal;
    BYTE ruType = 0;
    app->GetRU_Type(ftDX, 0, ruType, CString());
    (void)facade::NoErrorPending();
    return MainStructRevision() <= kLastRevisionWithoutNGS || ruType != rutDUG_Zuna ? 0 : kLocal;
}

void CDefineMSMMCPRIBaseSynch_Dialog::InitOperations(int)
{
    define_dialog::RegisterIDB_Entry(
        Row(), {ID_DEFINE_NODE_GROUP, ID_DEFINE_NODE_GROUP_FOOTER, &Operate, EnabledMask()});
    // No automation values: the dialog opens in every run style.
    SetAutomationEntry(AutomationTarget::kMSMMCPRIBaseSynch,
                       [](CBaseObject* object, VelkRun&, VelkResult&)
                       {
                           auto* const idb = dynamic_cast<CIDB_Obj*>(object);
                           return idb != nullptr && Automate(idb, CString(), nullptr);
                       });
}

void CDefineMSMMCPRIBaseSynch_Dialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CIDB_Obj*>(object), CString());
}

bool CDefineMSMMCPRIBaseSynch_Dialog::LoadRadioModels(const CString& path)
{
    RadioModels& models = Models();
    models = RadioModels();
    models.loaded = true;
    std::vector<std::string> lines;
    if (!idb_data::ReadLines(path, lines))
        return false;
    for (const std::string& line : lines)
    {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        const std::string key = line.substr(0, tab);
        const CString value(line.substr(tab + 1).c_str());
        if (key == "family")
            models.familyWord = value;
        else if (key == "model" && models.modelNames.GetSize() < 2)
            models.modelNames.Add(value);
    }
    return true;
}

void CDefineMSMMCPRIBaseSynch_Dialog::SetRadioModels(const CString& familyWord,
                                                     const CStringArray& modelNames)
{
    RadioModels& models = Models();
    models.loaded = true;
    models.familyWord = familyWord;
    models.modelNames.RemoveAll();
    for (INT_PTR i = 0; i < modelNames.GetSize(); ++i)
        models.modelNames.Add(modelNames[i]);
}

std::vector<Self::CapableRadio> CDefineMSMMCPRIBaseSynch_Dialog::CapableRadios(const RadioFacts& facts)
{
    LoadDefaultModels();
    const RadioModels& models = Models();
    const ConfigParams& config = facts.config;
    std::vector<CapableRadio> radios;
    const int relations = InUse(int(facts.relation.number), int(std::size(facts.relation.entry)));
    int number = 0;
    int position = 0;
    for (int s = 0; s < InUse(config.noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS); ++s)
    {
        const AntennaSectorParams& sector = config.antennaSector[s];
        for (int a = 0; a < InUse(sector.noOfAntennaSystems, MAX_NO_OF_ANTENNA_SYSTEMS); ++a)
            for (int k = 0; k < InUse(sector.antennaSystem[a].maxNoOfRE, MAX_NO_OF_RE); ++k, ++number)
            {
                // A radio missing from the relation list takes the previous radio's position.
                for (int j = 0; j < relations; ++j)
                    if (facts.relation.entry[j].reInstance == DWORD(number))
                    {
                        position = j;
                        break;
                    }
                if (position < int(std::size(facts.capabilities.capability)) &&
                    CConfigObj::IsMCTRCapabilityBitSet(1, facts.capabilities.capability[position]))
                    radios.push_back({0, BYTE(number)});
            }
    }
    auto capable = [&radios](BYTE instance)
    {
        return std::any_of(radios.begin(), radios.end(),
                           [instance](const CapableRadio& r) { return r.instance == instance; });
    };
    const int entries = InUse(facts.units.noOfSlots, int(std::size(facts.units.slots)));
    for (CapableRadio& radio : radios)
    {
        const CString name = facts.nameOf ? facts.nameOf(radio.instance) : CString();
        const bool family = Holds(name, models.familyWord);
        bool model = false;
        for (INT_PTR m = 0; m < models.modelNames.GetSize(); ++m)
            model = model || Holds(name, models.modelNames[m]);
        for (int e = 0; e < entries && radio.port == 0; ++e)
        {
            const ConnectedUnitsSlot& entry = facts.units.slots[e];
            const int items = InUse(entry.noOfEntries, int(std::size(entry.entries)));
            if (items == 2)
            {
                // Only a radio behind the first unit counts; that unit's port is the radio's.
                if (entry.entries[1].instance == radio.instance &&
                    (!family || !capable(entry.entries[0].instance)))
                    radio.port = entry.entries[0].outPort;
                continue;
            }
            for (int i = 0; i < items; ++i)
            {
                if (entry.entries[i].instance != radio.instance)
                    continue;
                if (model)
                {
                    // These models take the port only alone in the first antenna system of their sector.
                    const int s = GetSector(&config, radio.instance);
                    if (s < 0 || config.antennaSector[s].antennaSystem[0].maxNoOfRE != 1)
                        break;
                }
                radio.port = entry.entries[i].outPort;
                break;
            }
        }
    }
    return radios;
}

int CDefineMSMMCPRIBaseSynch_Dialog::ConfigurationOf(int revision, BYTE priority,
                                                     const std::function<int()>& read)
{
    if (revision < kNGS_Revision)
        return priority != 0 ? kBasicNGS : kNGS_Off;
    return read();
}

std::optional<Self::Setting> CDefineMSMMCPRIBaseSynch_Dialog::SettingOf(int ngsMode, int duMode,
                                                                        const CString& priorityText)
{
    const int priority = std::atoi(priorityText.GetString());
    switch (ngsMode)
    {
    case -1:
    case kNGS_Off:
        return Setting{kNGS_Off, 0};
    case kBasicNGS:
        return Setting{kBasicNGS, priority};
    case kNGS_Out:
        if (duMode == kSlaveDUG)
            return Setting{kNGS_OutSlave, kSlavePriority};
        if (duMode == kMasterDUG || duMode == -1)
            return Setting{kNGS_Out, priority};
        VELK_DATA_ERROR(kUnknownDU_Mode);
        return std::nullopt;
    default:
        break;
    }
    VELK_DATA_ERROR(kUnknownNGS_Mode);
    return std::nullopt;
}

Cadidate_RI_Port_List_Data
CDefineMSMMCPRIBaseSynch_Dialog::CandidatesOf(int priority, const std::vector<CapableRadio>& radios,
                                              const std::vector<BYTE>& defined)
{
    Cadidate_RI_Port_List_Data list;
    if (priority == 0)
        return list;
    std::vector<CapableRadio> chosen;
    for (const BYTE port : defined)
        for (const CapableRadio& radio : radios)
            if (radio.port == port)
                chosen.push_back(radio);
    std::vector<BYTE> instances;
    for (const CapableRadio& radio : chosen)
        instances.push_back(radio.instance);
    std::sort(instances.begin(), instances.end());
    instances.erase(std::unique(instances.begin(), instances.end()), instances.end());
    for (const BYTE instance : instances)
    {
        const auto first = std::find_if(chosen.begin(), chosen.end(),
                                        [instance](const CapableRadio& r) { return r.instance == instance; });
        list.entries.Add(Cadidate_RI_Port{ftRUS, instance, first->port});
    }
    list.numberOfEntries = DWORD(list.entries.GetSize());
    return list;
}

CString CDefineMSMMCPRIBaseSynch_Dialog::PortLetter(BYTE port)
{
    if (port < kFirstPort || port > kLastPort)
        return CString();
    return CString(char('A' + (port - kFirstPort)));
}

BYTE CDefineMSMMCPRIBaseSynch_Dialog::PortOfText(const CString& text)
{
    if (text.IsEmpty() || text[0] < 'A' || text[0] > 'A' + (kLastPort - kFirstPort))
        return 0;
    return BYTE(kFirstPort + (text[0] - 'A'));
}

// ---- The dialog ----

namespace
{

velk::ui::CComboBox* Box(velk::ui::CDialog& dialog, int id)
{
    return dynamic_cast<velk::ui::CComboBox*>(dialog.GetDlgItem(id));
}

velk::ui::CListBox* List(velk::ui::CDialog& dialog, int id)
{
    return dynamic_cast<velk::ui::CListBox*>(dialog.GetDlgItem(id));
}

// The id of the selected row, -1 without a selection.
int SelectedId(velk::ui::CComboBox* box)
{
    return box != nullptr && box->GetCurSel() != CB_ERR ? int(box->GetItemData(box->GetCurSel())) : -1;
}

void Fill(velk::ui::CComboBox* box, CConversionTable& table, int rows)
{
    box->ResetContent();
    for (int id = 0; id < rows; ++id)
        box->SetItemData(box->AddString(table.ID_ToText(id, CT_PLAIN_LOOKUP)), DWORD_PTR(id));
}

void Enable(velk::ui::CDialog& dialog, int id, bool enable)
{
    if (velk::ui::CWnd* const control = dialog.GetDlgItem(id))
        control->EnableWindow(enable ? TRUE : FALSE);
}

} // namespace

CString CDefineMSMMCPRIBaseSynch_Dialog::ReadDBB()
{
    CString dbb;
    if (CApp* const app = CObjectManager::GetApp())
        app->GetDBB(dbb);
    (void)facade::NoErrorPending();
    return dbb.Left(6);
}

std::vector<Self::CapableRadio> CDefineMSMMCPRIBaseSynch_Dialog::ReadCapableRadios()
{
    VELK_TRACE_FUNCTION("CDefineMSMMCPRIBaseSynch_Dialog::ReadCapableRadios()");
    CApp* const app = CObjectManager::GetApp();
    if (!VELK_CHECK(m_object != NULL) || !VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN(std::vector<CapableRadio>());
    RadioFacts facts;
    m_object->GetCurrentConfig(facts.config, false, false);
    (void)facade::NoErrorPending();
    app->GetKolm_MCTR_Capabilities(facts.capabilities);
    app->GetMCTR_ReMCPARelation(facts.relation);
    // The radios hang on the REC's ports: a DUG without a REC leaves every radio without a port.
    CObjectManager::GetRadioChains(facts.units);
    (void)facade::NoErrorPending();
    CObjectManager* const manager = CObjectManager::Get();
    CConfigObj* const config = manager != nullptr ? manager->GetConfigObj() : nullptr;
    facts.nameOf = [config](int reNumber)
    {
        CString name;
        if (config != nullptr)
            config->GetRE_Name(name, reNumber);
        (void)facade::NoErrorPending();
        name.Trim();
        return name;
    };
    VELK_RETURN(CapableRadios(facts));
}

void CDefineMSMMCPRIBaseSynch_Dialog::ShowValues()
{
    FillLBox();
    IsMCBSused();
}

void CDefineMSMMCPRIBaseSynch_Dialog::FillLBox()
{
    VELK_TRACE_FUNCTION("CDefineMSMMCPRIBaseSynch_Dialog::FillLBox()");
    velk::ui::CListBox* const undefined = List(*this, IDC_NGS_UNDEFINED);
    velk::ui::CListBox* const defined = List(*this, IDC_NGS_DEFINED);
    if (undefined == nullptr || defined == nullptr)
        VELK_RETURN();
    undefined->ResetContent();
    defined->ResetContent();
    m_candidates = Cadidate_RI_Port_List_Data();
    if (CApp* const app = CObjectManager::GetApp())
        app->GetKolm_Cadidate_RI_Port_List(m_candidates);
    (void)facade::NoErrorPending();
    m_radios = ReadCapableRadios();
    for (const CapableRadio& radio : m_radios)
    {
        const CString letter = PortLetter(radio.port);
        if (letter.IsEmpty())
            continue;
        bool candidate = false;
        for (INT_PTR i = 0; i < m_candidates.entries.GetSize() && !candidate; ++i)
            candidate = m_candidates.entries[i].candidatePort == radio.port;
        (candidate ? defined : undefined)->AddString(letter);
    }
    ReadPortLists();
    InitNGSsDuBox();
    VELK_RETURN();
}

void CDefineMSMMCPRIBaseSynch_Dialog::InitNGSsDuBox()
{
    VELK_TRACE_FUNCTION("CDefineMSMMCPRIBaseSynch_Dialog::InitNGSsDuBox()");
    velk::ui::CComboBox* const ngs = Box(*this, IDC_NGS_MODE);
    velk::ui::CComboBox* const du = Box(*this, IDC_NGS_DU_MODE);
    velk::ui::CComboBox* const priorities = Box(*this, IDC_NGS_PRIORITY);
    CApp* const app = CObjectManager::GetApp();
    if (ngs == nullptr || du == nullptr || priorities == nullptr || !VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN();
    m_dbb = ReadDBB();
    BYTE priority = 0;
    app->GetKolm_Sync_Node_Priority(&priority);
    m_revision = MainStructRevision();
    const int configuration = ConfigurationOf(m_revision, priority,
                                              [app]
                                              {
                                                  NGS_ConfigurationType read = NGS_ConfigurationType(0);
                                                  app->GetKolm_NGS_Configuration(&read);
                                                  return int(read);
                                              });
    (void)facade::NoErrorPending();
    const bool ngsRevision = m_revision >= kNGS_Revision;
    Fill(ngs, g_ngsModeTypeConvTableObj, m_dbb == "DBB_11" || m_dbb == "DBB_12" ? 3 : 2);
    Fill(du, g_duModeTypeConvTableObj, 2);
    priorities->ResetContent();
    for (int p = ngsRevision ? 1 : 0; p <= 15; ++p)
        priorities->AddString(CString(std::to_string(p).c_str()));
    Enable(*this, IDC_NGS_MODE, ngsRevision);
    const int row = !ngsRevision ? int(priority) : priority == 0 ? kPriorityRow15 : int(priority) - 1;
    switch (configuration)
    {
    case kNGS_Off:
        ngs->SetCurSel(kNGS_Off);
        Enable(*this, IDC_NGS_DU_MODE, false);
        priorities->SetCurSel(ngsRevision ? -1 : 0);
        Enable(*this, IDC_NGS_PRIORITY, !ngsRevision);
        break;
    case kBasicNGS:
        ngs->SetCurSel(kBasicNGS);
        Enable(*this, IDC_NGS_DU_MODE, false);
        priorities->SetCurSel(row);
        Enable(*this, IDC_NGS_PRIORITY, true);
        break;
    case kNGS_Out:
        ngs->SetCurSel(kNGS_Out);
        du->SetCurSel(kMasterDUG);
        Enable(*this, IDC_NGS_DU_MODE, m_dbb == "DBB_11");
        priorities->SetCurSel(row);
        Enable(*this, IDC_NGS_PRIORITY, true);
        break;
    case kNGS_OutSlave:
        ngs->SetCurSel(kNGS_Out);
        du->SetCurSel(kSlaveDUG);
        Enable(*this, IDC_NGS_DU_MODE, true);
        Enable(*this, IDC_NGS_PRIORITY, false);
        break;
    default:
        // A value of the IDB's that no mode stands for.
        VELK_DATA_ERROR("Unknown NGS Configuration value!");
        break;
    }
    VELK_RETURN();
}

void CDefineMSMMCPRIBaseSynch_Dialog::IsMCBSused()
{
    const int id = std::max(SelectedId(Box(*this, IDC_NGS_MODE)), 0);
    const bool ports = !m_definedPorts.empty() || !m_undefinedPorts.empty();
    for (const int control : {IDC_NGS_UNDEFINED, IDC_NGS_DEFINED, IDC_NGS_TO_DEFINED, IDC_NGS_TO_UNDEFINED})
        Enable(*this, control, id != kNGS_Off && ports);
    Enable(*this, IDOK, id == kNGS_Off || !m_definedPorts.empty());
}

void CDefineMSMMCPRIBaseSynch_Dialog::OnSelchangeNgsMode()
{
    m_dbb = ReadDBB();
    velk::ui::CComboBox* const du = Box(*this, IDC_NGS_DU_MODE);
    velk::ui::CComboBox* const priorities = Box(*this, IDC_NGS_PRIORITY);
    if (du == nullptr || priorities == nullptr)
        return;
    const int id = SelectedId(Box(*this, IDC_NGS_MODE));
    switch (id)
    {
    case kNGS_Out:
        Enable(*this, IDC_NGS_DU_MODE, m_dbb == "DBB_11");
        OnSelchangeDuMode();
        break;
    case -1:
    case kNGS_Off:
    case kBasicNGS:
        du->SetCurSel(-1);
        Enable(*this, IDC_NGS_DU_MODE, false);
        if (id == kBasicNGS)
        {
            Enable(*this, IDC_NGS_PRIORITY, true);
            if (priorities->GetCurSel() == CB_ERR)
                priorities->SetCurSel(kPriorityRow15);
        }
        else
        {
            priorities->SetCurSel(-1);
            Enable(*this, IDC_NGS_PRIORITY, false);
        }
        break;
    default:
        VELK_DATA_ERROR(kUnknownNGS_Mode);
        break;
    }
    IsMCBSused();
}

void CDefineMSMMCPRIBaseSynch_Dialog::OnSelchangeDuMode()
{
    velk::ui::CComboBox* const du = Box(*this, IDC_NGS_DU_MODE);
    velk::ui::CComboBox* const priorities = Box(*this, IDC_NGS_PRIORITY);
    if (du == nullptr || priorities == nullptr)
        return;
    if (du->GetCurSel() == CB_ERR)
        du->SetCurSel(kMasterDUG);
    switch (SelectedId(du))
    {
    case kMasterDUG:
        Enable(*this, IDC_NGS_PRIORITY, true);
        if (priorities->GetCurSel() == CB_ERR)
            priorities->SetCurSel(kPriorityRow15);
        break;
    case kSlaveDUG:
        priorities->SetCurSel(-1);
        Enable(*this, IDC_NGS_PRIORITY, false);
        break;
    default:
        VELK_DATA_ERROR(kUnknownDU_Mode);
        break;
    }
}

void CDefineMSMMCPRIBaseSynch_Dialog::OnSelchangeNodePriority()
{
    velk::ui::CComboBox* const priorities = Box(*this, IDC_NGS_PRIORITY);
    velk::ui::CComboBox* const ngs = Box(*this, IDC_NGS_MODE);
    if (m_revision < kNGS_Revision && priorities != nullptr && ngs != nullptr)
    {
        // Before NGS had a value of its own it follows the priority: 0 is off.
        CString text;
        if (priorities->GetCurSel() != CB_ERR)
            priorities->GetLBText(priorities->GetCurSel(), text);
        ngs->SetCurSel(text == "0" ? kNGS_Off : kBasicNGS);
        Enable(*this, IDC_NGS_MODE, false);
    }
    IsMCBSused();
}

void CDefineMSMMCPRIBaseSynch_Dialog::OnToDefined()
{
    Move(IDC_NGS_UNDEFINED, IDC_NGS_DEFINED);
}

void CDefineMSMMCPRIBaseSynch_Dialog::OnToUndefined()
{
    Move(IDC_NGS_DEFINED, IDC_NGS_UNDEFINED);
}

void CDefineMSMMCPRIBaseSynch_Dialog::Move(int from, int to)
{
    velk::ui::CListBox* const source = List(*this, from);
    velk::ui::CListBox* const target = List(*this, to);
    if (source == nullptr || target == nullptr)
        return;
    std::vector<int> rows(std::max(source->GetSelCount(), 0));
    if (!rows.empty())
        source->GetSelItems(int(rows.size()), rows.data());
    // The last selected first, so that the rows before it keep their places.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    {
        CString text;
        source->GetText(*row, text);
        source->DeleteString(UINT(*row));
        target->AddString(text);
    }
    ReadPortLists();
    IsMCBSused();
}

void CDefineMSMMCPRIBaseSynch_Dialog::ReadPortLists()
{
    for (const auto& [id, ports] :
         {std::pair{IDC_NGS_DEFINED, &m_definedPorts}, std::pair{IDC_NGS_UNDEFINED, &m_undefinedPorts}})
    {
        ports->clear();
        velk::ui::CListBox* const list = List(*this, id);
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
        {
            CString text;
            list->GetText(i, text);
            ports->push_back(PortOfText(text));
        }
    }
}

void CDefineMSMMCPRIBaseSynch_Dialog::StoreControls()
{
    VELK_TRACE_FUNCTION("CDefineMSMMCPRIBaseSynch_Dialog::StoreControls()");
    CApp* const app = CObjectManager::GetApp();
    velk::ui::CComboBox* const priorities = Box(*this, IDC_NGS_PRIORITY);
    if (!VELK_CHECK(app != NULL) || priorities == nullptr)
        VELK_ERROR_RETURN();
    CString priorityText;
    if (priorities->GetCurSel() != CB_ERR)
        priorities->GetLBText(priorities->GetCurSel(), priorityText);
    const std::optional<Setting> setting = SettingOf(SelectedId(Box(*this, IDC_NGS_MODE)),
                                                     SelectedId(Box(*this, IDC_NGS_DU_MODE)), priorityText);
    if (!setting)
        VELK_RETURN();
    Cadidate_RI_Port_List_Data candidates = CandidatesOf(setting->priority, m_radios, m_definedPorts);
    // The IDB's element has room for six: refused before anything is stored.
    if (candidates.numberOfEntries > DWORD(kMaxCandidates))
    {
        DisplayUserInfo("The candidate RI port list holds at most 6 entries.\r\n\r\nMove some ports back to "
                        "\"Undefined\".",
                        MB_ICONEXCLAMATION);
        VELK_RETURN();
    }
    auto stored = [](ServiceResult result, const char* failure)
    {
        if (result == srOK)
            return true;
        DisplayUserInfo(define_dialog::FailureText(failure, result).GetString(), MB_ICONEXCLAMATION);
        return false;
    };
    if (m_revision >= kNGS_Revision &&
        !stored(app->SetKolm_NGS_Configuration(NGS_ConfigurationType(setting->configuration)),
                "Could not store the NGS configuration.\r\n\r\n"))
        VELK_RETURN();
    if (!stored(app->SetKolm_Sync_Node_Priority(BYTE(setting->priority)),
                "Could not store the synch node priority.\r\n\r\n"))
        VELK_RETURN();
    if (!stored(app->SetKolm_Cadidate_RI_Port_List(candidates),
                "Could not store the candidate RI port list.\r\n\r\n"))
        VELK_RETURN();
    (void)facade::NoErrorPending();
    End(IDOK);
    VELK_RETURN();
}

const velk::ui::CommandMap* CDefineMSMMCPRIBaseSynch_Dialog::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {velk::ui::OnCommandOf<Self>(IDC_NGS_MODE, CBN_SELCHANGE, &Self::OnSelchangeNgsMode),
         velk::ui::OnCommandOf<Self>(IDC_NGS_DU_MODE, CBN_SELCHANGE, &Self::OnSelchangeDuMode),
         velk::ui::OnCommandOf<Self>(IDC_NGS_PRIORITY, CBN_SELCHANGE, &Self::OnSelchangeNodePriority),
         velk::ui::OnClicked<Self>(IDC_NGS_TO_DEFINED, &Self::OnToDefined),
         velk::ui::OnCommandOf<Self>(IDC_NGS_UNDEFINED, LBN_DBLCLK, &Self::OnToDefined),
         velk::ui::OnClicked<Self>(IDC_NGS_TO_UNDEFINED, &Self::OnToUndefined),
         velk::ui::OnCommandOf<Self>(IDC_NGS_DEFINED, LBN_DBLCLK, &Self::OnToUndefined)}};
    return &map;
}

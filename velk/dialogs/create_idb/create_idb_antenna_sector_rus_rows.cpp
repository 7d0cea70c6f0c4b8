#include "velk/dialogs/create_idb/create_idb_antenna_sector_rus_rows.h"

#include "velk/resources/create_idb_resources.h"

#include "general/conv_tables.h"
#include "platform/ui/controls.h"

#include <algorithm>
#include <iterator>

using namespace velk::resources;

namespace create_idb_rus
{

const RusColumn kRusNumberOfSectorsRow{nullptr, nullptr, nullptr, kParamNumberOfSectors,
                                       StoreFilterWhen::kStandardOnly};

const std::vector<RusColumn>& RusSectorColumns()
{
    static const std::vector<RusColumn> columns{
        {kRusFrequencyIds, &AntennaSystemParams::frequency, &g_systemTypeConvTableObj, kParamFrequency,
         StoreFilterWhen::kExpertOnly},
        {kRusRxDiversityIds, &AntennaSystemParams::rxDiversity, &g_rx_diversityTypeConvTableObj,
         kParamRxDiversity, StoreFilterWhen::kAlways},
        {kRusAntennaSharingIds, &AntennaSystemParams::rxAntennaSharing, &g_rx_antSharingTypeConvTableObj,
         kParamAntennaSharing, StoreFilterWhen::kAlways},
        {kRusRECountIds, &AntennaSystemParams::maxNoOfRE, nullptr, kParamRECount, StoreFilterWhen::kAlways},
        {kRusTmaIds, &AntennaSystemParams::antennaSystemDevice, &g_antennaSystemDeviceTypeTableObj,
         kParamAntennaSystemDevice, StoreFilterWhen::kAlways},
        {kRusCascadingIds, &AntennaSystemParams::cascading, &g_cascadingTypeConvTableObj, kParamCascading,
         StoreFilterWhen::kAlways},
        {kRusRingIds, &AntennaSystemParams::ring, &g_ringTypeConvTableObj, kParamRing,
         StoreFilterWhen::kAlways},
        {kRusCrossConnectIds, &AntennaSystemParams::crossCable, &g_crossCableTypeConvTableObj,
         kParamCrossConnect, StoreFilterWhen::kAlways},
    };
    return columns;
}

Parameter::Parameter(int controlId, CConversionTable* table, int filterParameter, int sector, int method,
                     velk::ui::CWnd* dialog, int* value, ConfigParams* config, bool storeFilter,
                     ICreateIDB_Filter* filter)
    : m_controlId(controlId), m_pTable(table), m_filterParameter(filterParameter), m_sector(sector),
      m_method(method), m_pDialog(dialog), m_pValue(value), m_pConfig(config), m_bStoreFilter(storeFilter),
      m_filter(filter)
{
}

velk::ui::CComboBox* Parameter::Control() const
{
    return m_pDialog != nullptr ? dynamic_cast<velk::ui::CComboBox*>(m_pDialog->GetDlgItem(m_controlId))
                                : nullptr;
}

int Parameter::CurrentOf(int controlId, int none) const
{
    const auto* list =
        m_pDialog != nullptr ? dynamic_cast<velk::ui::CComboBox*>(m_pDialog->GetDlgItem(controlId)) : nullptr;
    const int at = list != nullptr ? list->GetCurSel() : CB_ERR;
    return at >= 0 && at < list->GetCount() ? static_cast<int>(list->GetItemData(at)) : none;
}

void Parameter::RefillList(int numberOfSectors, const std::function<void()>& fill)
{
    Store();
    velk::ui::CComboBox* list = Control();
    if (list != nullptr)
        list->ResetContent();
    if (m_sector < numberOfSectors)
        fill();
    Store();
    if (list != nullptr)
        list->EnableWindow(list->GetCount() > 1 ? TRUE : FALSE);
}

void ParameterObject::Refill(int numberOfSectors)
{
    RefillList(numberOfSectors,
               [this]
               {
                   std::vector<int> values;
                   ListValues(values);
                   AddValues(values);
               });
    if (m_bStoreFilter)
        StoreFilter();
}

void ParameterObject::Store()
{
    if (m_pValue != nullptr)
        *m_pValue = GetSelectedValue();
}

void ParameterObject::ShowStored()
{
    velk::ui::CComboBox* list = Control();
    if (list == nullptr || m_pValue == nullptr)
        return;
    list->ResetContent();
    if (*m_pValue == -1)
        return;
    const int at = list->AddString("");
    list->SetItemData(at, static_cast<DWORD_PTR>(*m_pValue));
    list->SetCurSel(at);
}

int ParameterObject::GetSelectedValue() const
{
    const velk::ui::CComboBox* list = Control();
    const int at = list != nullptr ? list->GetCurSel() : CB_ERR;
    return at >= 0 && at < list->GetCount() ? static_cast<int>(list->GetItemData(at)) : -1;
}

void ParameterObject::AddValues(const std::vector<int>& values)
{
    velk::ui::CComboBox* list = Control();
    if (list == nullptr)
        return;
    const bool frequency = std::find(std::begin(kRusFrequencyIds), std::end(kRusFrequencyIds), m_controlId) !=
                           std::end(kRusFrequencyIds);
    int chosen = -1;
    for (const int value : values)
    {
        CString text;
        if (m_pTable == nullptr)
            text.Format("%d", value);
        else
            text = frequency ? m_pTable->ID_ToText2(value) : m_pTable->ID_ToText(value, CT_PLAIN_LOOKUP);
        const int at = list->AddString(text.GetString());
        list->SetItemData(at, static_cast<DWORD_PTR>(value));
        if (chosen < 0 && m_pValue != nullptr && value == *m_pValue)
            chosen = at;
    }
    if (list->GetCount() > 0)
        list->SetCurSel(chosen >= 0 ? chosen : 0);
}

void SetTMA(AntennaSystemParams& as)
{
    const int device = as.antennaSystemDevice;
    if (device >= asdNo && device <= asdEXTTMA)
        as.tma = device == asdNo || device == asdRIU || device == asdATMA ? 0 : 1;
}

void Parameter::MarkSectorsInUse()
{
    for (int k = 0; k < MAX_NO_OF_ANTENNA_SECTORS; ++k)
        m_pConfig->antennaSector[k].noOfAntennaSystems = k < m_pConfig->noOfAntennaSectors ? 1 : 0;
}

void Parameter::RunSeparateFilter()
{
    m_filter->FiltrateStore(m_method, *m_pConfig, 0, m_sector, 1);
}

void ParameterObject::StoreFilter()
{
    const int n = SectorCount();
    MarkSectorsInUse();
    if (m_filterParameter == kParamAntennaSystemDevice && m_sector >= 0 && (m_sector < n || Expert()))
        SetTMA(AS(m_sector));
    RunSeparateFilter();
}

std::vector<int> ParameterObject::Filtered() const
{
    std::vector<int> values(kMaxFilteredValues);
    const int n = m_filter->FiltrateRestore(m_filterParameter, values.data(), kMaxFilteredValues,
                                            Expert() ? 0 : m_sector, 0);
    values.resize(static_cast<std::size_t>(std::clamp(n, 0, kMaxFilteredValues)));
    return values;
}

void ParameterObject::ListValues(std::vector<int>& out)
{
    out.clear();
    switch (m_filterParameter)
    {
    case kParamFrequency:
        ListFrequencies(out);
        break;
    case kParamNumberOfSectors:
        if (Expert())
            ListNumberOfSectors(out);
        else
            out = Filtered();
        break;
    case kParamAntennaSystemDevice:
        ListAntennaSystemDevices(out);
        break;
    case kParamCascading:
        ListCascading(out);
        break;
    case kParamRECount:
        ListRECounts(out);
        break;
    case kParamRxDiversity:
        ListRxDiversity(out);
        break;
    case kParamAntennaSharing:
        ListAntennaSharing(out);
        break;
    case kParamRing:
        ListRing(out);
        break;
    case kParamCrossConnect:
        ListCrossConnect(out);
        break;
    default:
        out = Filtered();
        break;
    }
}

void ParameterObject::ListFrequencies(std::vector<int>& out)
{
    if (!Expert())
    {
        out = {stGSM800, stGSM900, stGSM1800, stGSM1900};
        return;
    }
    const std::vector<int> filtered = Filtered();
    for (const int band : {stGSM450, stGSM800, stGSM900, stGSM1800, stGSM1900})
        for (const int value : filtered)
            if (value == band)
                out.push_back(band);
}

void ParameterObject::ListNumberOfSectors(std::vector<int>& out)
{
    out = {1, 2, 3, 4, 5, 6};
}

void ParameterObject::ListAntennaSystemDevices(std::vector<int>& out)
{
    const int s = m_sector;
    // The second half of a dual-sector unit takes the device of the first half, in the sector before.
    if (s >= 1 && AS(s).re[0].reType == retTesk32DS && AS(s).re[0].parentID != -1)
        out = {AS(s - 1).antennaSystemDevice};
    else if (AS(s).cascading == casYes && AS(0).rxDiversity == rxd4Way)
        out = {asdNo};
    else
        out = {asdNo, asd12VCWA, asd17VCWA, asd30VTMA, asdRIUTMA, asdATMA, asdEXTTMA};
}

void ParameterObject::ListCascading(std::vector<int>& out)
{
    const int s = m_sector;
    const int n = SectorCount();
    if (AS(s).antennaSystemDevice != asdNo && AS(0).rxDiversity == rxd4Way)
        out = {casNo};
    else if ((n == 2 || n == 3) && RE(0) == 1 && RE(s) == 2 && AS(0).ring == rtYes)
        out = {casYes};
    else if (s == 2 && RE(0) == 2 && RE(1) == 1 && RE(2) == 2 && AS(1).ring == rtYes)
        out = {casYes};
    else
        out = Filtered();
}

void ParameterObject::ListRECounts(std::vector<int>& out)
{
    std::vector<int> values = Filtered();
    const int n = std::clamp(SectorCount(), 0, MAX_NO_OF_ANTENNA_SECTORS);
    bool firstHalf = false;
    bool ring = false;
    for (int k = 0; k < n; ++k)
    {
        firstHalf = firstHalf || (AS(k).re[0].reType == retTesk32DS && AS(k).re[0].sharedRusType == 0);
        ring = ring || AS(k).ring == rtYes;
    }
    if (!firstHalf && n > 3 && values.size() > 1)
        values = {1};
    const std::size_t room = std::min<std::size_t>(values.size(), ring ? 2 : 4);
    for (std::size_t at = 0; at < room; ++at)
        // The diversity read is that of the sector at the value's position.
        if (!(values[at] == 1 && n > 1 && AS(static_cast<int>(at)).rxDiversity == rxd4Way))
            out.push_back(values[at]);
}

void ParameterObject::ListRxDiversity(std::vector<int>& out)
{
    if (m_sector == 0)
    {
        for (const int value : Filtered())
            if (value >= rxdNo && value <= rxd4Way)
                out.push_back(value);
    }
    else
        out = {CurrentOf(kRusRxDiversityIds[0], rxd2Way)};
}

void ParameterObject::ListAntennaSharing(std::vector<int>& out)
{
    if (AS(0).ring == rtYes && SectorCount() > 3 && m_sector > 0)
        out = {CurrentOf(kRusAntennaSharingIds[0], rasNo)};
    else
        out = Filtered();
}

void ParameterObject::ListRing(std::vector<int>& out)
{
    const int s = m_sector;
    const int n = SectorCount();
    const AntennaSystemParams& as = AS(s);
    int cum = 0;
    for (int k = 0; k <= s; ++k)
        cum += RE(k);
    bool many = false;
    for (int k = 0; k < std::clamp(n, 0, MAX_NO_OF_ANTENNA_SECTORS); ++k)
        many = many || RE(k) > 2;
    const int sel0 = CurrentOf(kRusRingIds[0], rtNo);
    const bool ring0 = AS(0).ring == rtYes;
    const bool ring1 = AS(1).ring == rtYes;
    const bool noRing0 = AS(0).ring == rtNo;
    const bool noRing1 = AS(1).ring == rtNo;
    const std::vector<int> no{rtNo};
    const std::vector<int> yes{rtYes};
    const std::vector<int> either{rtNo, rtYes};
    const std::vector<int> asSector0{sel0};

    if (RE(s) > 1)
    {
        const bool cascaded = as.cascading == casYes;
        if (as.cascading == casNo || (cascaded && as.rxDiversity == rxd4Way))
            out = no;
        else if (cascaded && (n == 2 || n == 3) && RE(0) == 1 && RE(s) == 2 && ring0)
            out = yes;
        else if (cascaded && s == 2 && RE(0) == 2 && RE(1) == 1 && RE(2) == 2 && ring1)
            out = yes;
        else if (cascaded && n == 2 && s == 1 && RE(0) > 2)
            out = no;
        else
            out = either;
        return;
    }
    if (as.rxDiversity != rxd2Way || as.rxAntennaSharing != rasNo)
        out = no;
    else if (n == 1 && RE(s) == 1)
        out = no;
    else if (n <= 1 || s == 0)
        out = many ? no : either;
    else if (n > 3)
        out = asSector0;
    else if (n == 2)
        out = s == 1 && ((RE(0) == 1 && sel0 == rtYes) || (RE(1) == 1 && sel0 == rtNo)) ? asSector0 : either;
    // From here three sectors.
    else if (cum == s + 1 || (RE(0) == 1 && ring0) || (RE(0) == 2 && cum == s + 2 && noRing0) ||
             (s == 1 && RE(1) == 1 && noRing0))
        out = asSector0;
    else if (s == 1)
        out = either;
    else if (s == 2 && RE(2) == 1 && ((RE(1) == 2 && noRing0) || noRing1))
        out = no;
    else if (s == 2 && RE(0) == 2 && RE(1) == 1 && ring1)
        out = yes;
    else
        out = either;
}

void ParameterObject::ListCrossConnect(std::vector<int>& out)
{
    const AntennaSystemParams& as = AS(m_sector);
    const bool twoWay = as.rxDiversity == rxd2Way;
    const bool fourWay = as.rxDiversity == rxd4Way;
    const bool unshared = as.rxAntennaSharing == rasNo;
    const bool ring = as.ring == rtYes;
    const bool noRing = as.ring == rtNo;
    switch (as.maxNoOfRE)
    {
    case 1:
        out = {cctNA};
        break;
    case 2:
        if (twoWay && unshared && noRing && (as.cascading == casNo || as.cascading == casYes))
            out = {cctNo, cctYes};
        else if (fourWay && unshared && as.cascading == casYes && noRing)
            out = {cctNo};
        else if (twoWay && unshared && as.cascading == casYes && ring)
            out = {cctYes};
        else if (fourWay && unshared && as.cascading == casNo && noRing)
            out = {cctNo};
        break;
    case 3:
        if (twoWay && as.cascading == casNo && noRing)
            out = {cctYes};
        break;
    default:
        if (twoWay && unshared && as.cascading == casNo && noRing)
            out = {cctYes};
        break;
    }
}

namespace
{

// The database's names rewritten for the sector: a ring takes the ring variant of a name unless its
// first RE mixes modes; without a ring the plain variant, chosen by the RE setup where several fit.
CString RenamedRBB(const CString& name, const AntennaSystemParams& as)
{
    const REParams& r = as.re[0];
    const int* trx = r.noOfTRXInMCTR;
    const std::string text = name.GetString();
    if (as.ring == rtNo)
    {
        if (text == "RBB 12 2a")
            return "RBB 12 1a";
        if (text == "RBB 22 2d")
            return "RBB 22 1a";
        if (text == "RBB 22 2c")
        {
            if (r.reType == retTesk32DS && trx[0] == 0 && trx[1] == 0)
                return "RBB 22 1g";
            if (r.reType == retTesk32DS && trx[0] != 0 && trx[1] != 0 && trx[2] == 0 && trx[3] == 0)
                return "RBB 22 1f";
            if (r.reType == retRRULupi)
                return "RBB 24 1c";
            return "RBB 22 1b";
        }
        if (text == "RBB 42 2e")
        {
            if (r.noOfTXInRE == 2 && as.rxDiversity == rxd2Way && as.crossCable == cctYes &&
                as.cascading == casNo)
                return "RBB 42 2d";
            if (r.noOfTXInRE == 2 && as.rxDiversity == rxd2Way && as.crossCable == cctNo)
                return "RBB 44 2c";
            return "RBB 42 1b";
        }
    }
    else if (as.ring == rtYes && r.mixedMode == 0)
    {
        if (text == "RBB 12 1a")
            return "RBB 12 2a";
        if (text == "RBB 22 1a")
            return "RBB 22 2d";
        if (text == "RBB 22 1b")
            return "RBB 22 2c";
        if (text == "RBB 42 1b")
            return "RBB 42 2e";
    }
    return name;
}

} // namespace

RBBParameterObject::RBBParameterObject(int controlId, int sector, int method, velk::ui::CWnd* dialog,
                                       ConfigParams* config, bool storeFilter, ICreateIDB_Filter* filter)
    : Parameter(controlId, nullptr, kParamRBB, sector, method, dialog, nullptr, config, storeFilter, filter)
{
}

RBB_Id RBBParameterObject::Stored() const
{
    const AntennaSystemParams& as = AS(m_sector);
    return RBB_Id{as.rbbTX, as.rbbRX, as.rbbCPRI, static_cast<unsigned char>(as.rbbVariation)};
}

void RBBParameterObject::SetStored(const RBB_Id& id)
{
    AntennaSystemParams& as = AS(m_sector);
    as.rbbTX = id.first;
    as.rbbRX = id.second;
    as.rbbCPRI = id.third;
    as.rbbVariation = static_cast<char>(id.letter);
}

RBB_Id RBBParameterObject::Parsed(const CString& text)
{
    RBB_Id id;
    if (!text.IsEmpty())
        id.Parse(text);
    return id;
}

void RBBParameterObject::ListRBBNames(std::vector<CString>& out)
{
    out.clear();
    const AntennaSystemParams& as = AS(m_sector);
    const REParams& r = as.re[0];
    m_filterParameter = kParamRBB;
    if (r.noOfTXInRE == 2)
        m_filterParameter = kParamRBBTwoTX;
    if (r.noOfTXInRE == 1 && as.maxNoOfRE == 2 && (r.reType == retOvra21 || as.rxDiversity == rxd4Way))
        m_filterParameter = kParamRBBTwoRE;
    if (r.reType == retTesk32 || r.reType == retOvra32 || r.reType == retRRUMozu)
        m_filterParameter = kParamRBBFourTX;
    if (r.sharedRusType != -1)
        m_filterParameter = kParamRBBShared;
    if (r.reType == retRRULupi)
        m_filterParameter = kParamRBBSplit;

    std::vector<char*> texts(kMaxFilteredValues, nullptr);
    const int n = std::clamp(m_filter->FiltrateRestore(m_filterParameter, texts.data(), kMaxFilteredValues,
                                                       Expert() ? 0 : m_sector, 0),
                             0, kMaxFilteredValues);
    for (int at = 0; at < n; ++at)
    {
        if (texts[static_cast<std::size_t>(at)] == nullptr)
            continue;
        const CString name = RenamedRBB(texts[static_cast<std::size_t>(at)], as);
        if ((n > 1 && name == "undefined") || name == "RBB 10 1a" ||
            std::find(out.begin(), out.end(), name) != out.end())
            continue;
        out.push_back(name);
    }
}

void RBBParameterObject::Refill(int numberOfSectors)
{
    velk::ui::CWnd* box = m_pDialog != nullptr ? m_pDialog->GetDlgItem(m_controlId) : nullptr;
    std::vector<CString> names;
    if (m_sector < numberOfSectors)
        ListRBBNames(names);
    CString shown;
    if (names.size() > 1)
        shown.Format("Err: %d opts", static_cast<int>(names.size()));
    else if (names.size() == 1)
    {
        shown = names.front();
        RBB_Id id = Stored();
        id.Parse(shown);
        SetStored(id);
    }
    if (box != nullptr)
        box->SetWindowText(shown.GetString());
}

void RBBParameterObject::Store()
{
    const velk::ui::CWnd* box = m_pDialog != nullptr ? m_pDialog->GetDlgItem(m_controlId) : nullptr;
    CString text;
    if (box != nullptr)
        box->GetWindowText(text);
    SetStored(Parsed(text));
}

void RBBComboParameterObject::Refill(int numberOfSectors)
{
    RefillList(numberOfSectors,
               [this]
               {
                   std::vector<CString> names;
                   ListRBBNames(names);
                   AddNames(names);
               });
    if (m_bStoreFilter)
        StoreFilter();
}

void RBBComboParameterObject::Store()
{
    SetStored(Parsed(GetSelectedText()));
}

void RBBComboParameterObject::ShowStored()
{
    velk::ui::CComboBox* list = Control();
    if (list == nullptr)
        return;
    list->ResetContent();
    const RBB_Id id = Stored();
    if (id.first != 0)
        list->SetCurSel(list->AddString(id.Format().GetString()));
}

CString RBBComboParameterObject::GetSelectedText() const
{
    const velk::ui::CComboBox* list = Control();
    const int at = list != nullptr ? list->GetCurSel() : CB_ERR;
    CString text;
    if (at >= 0 && at < list->GetCount())
        list->GetLBText(at, text);
    return text;
}

void RBBComboParameterObject::AddNames(const std::vector<CString>& names)
{
    velk::ui::CComboBox* list = Control();
    if (list == nullptr)
        return;
    for (const CString& name : names)
        list->AddString(name.GetString());
    if (list->GetCount() == 0)
        return;
    list->SetCurSel(0);
    const RBB_Id stored = Stored();
    for (int at = 0; at < list->GetCount(); ++at)
    {
        CString text;
        list->GetLBText(at, text);
        const RBB_Id id = Parsed(text);
        if (id.first == stored.first && id.second == stored.second && id.third == stored.third &&
            id.letter == stored.letter)
        {
            list->SetCurSel(at);
            break;
        }
    }
}

void RBBComboParameterObject::StoreFilter()
{
    MarkSectorsInUse();
    RunSeparateFilter();
}

namespace
{

bool StoresFilter(StoreFilterWhen when, int method)
{
    return when == StoreFilterWhen::kAlways || (when == StoreFilterWhen::kExpertOnly) == (method == 1);
}

} // namespace

std::unique_ptr<ParameterObject> MakeNumberOfSectorsRow(int method, velk::ui::CWnd* dialog,
                                                        ConfigParams* config, ICreateIDB_Filter* filter)
{
    const RusColumn& row = kRusNumberOfSectorsRow;
    return std::make_unique<ParameterObject>(IDC_RUS_NUMBER_OF_SECTORS, row.table, row.filterParameter, -1,
                                             method, dialog, &config->noOfAntennaSectors, config,
                                             StoresFilter(row.storeFilter, method), filter);
}

std::unique_ptr<ParameterObject> MakeSectorRow(const RusColumn& column, int sector, int method,
                                               velk::ui::CWnd* dialog, ConfigParams* config,
                                               ICreateIDB_Filter* filter)
{
    int* const value = &(config->antennaSector[sector].antennaSystem[0].*column.field);
    const bool store = StoresFilter(column.storeFilter, method);
    if (column.filterParameter == kParamCrossConnect)
        return std::make_unique<CrossCableParameterObject>(column.controlIds[sector], column.table,
                                                           column.filterParameter, sector, method, dialog,
                                                           value, config, store, filter);
    return std::make_unique<ParameterObject>(column.controlIds[sector], column.table, column.filterParameter,
                                             sector, method, dialog, value, config, store, filter);
}

} // namespace create_idb_rus

/*
 * Offers cable lengths for a record of two or three cabinets and writes the chosen ones into it.
 * Filtering runs as the window initialises, fills the lists and preselects an entry. A new choice
 * in the first list refills the second, whose values are filtered with the first length already in
 * the record. OK copies the choices into the record, and the same copy runs unasked when neither
 * list holds two entries. The installer at the end puts the dialog behind the main dialog's cable
 * length slot.
 */
#include "velk/dialogs/create_idb/create_idb_cable_length_dialog.h"

#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/help.h"

#include <algorithm>
#include <memory>

using namespace velk::resources;

namespace
{

constexpr int kCableLengthParam = 4;

} // namespace

CCreateIDB_CableLengthDialog* CCreateIDB_CableLengthDialog::Create(CIDB_Obj* object, int method,
                                                                   ConfigParams* params)
{
    VELK_TRACE_FUNCTION("CCreateIDB_CableLengthDialog::Create()");
    if (IsRunning())
    {
        VELK_RAISE("An instance of this class has already been created");
        VELK_ERROR_RETURN(nullptr);
    }
    VELK_RETURN(new CCreateIDB_CableLengthDialog(object, method, params));
}

CCreateIDB_CableLengthDialog::CCreateIDB_CableLengthDialog(CIDB_Obj* object, int method, ConfigParams* params)
    : CDialog(IDD_CREATE_IDB_CABLE_LENGTH, nullptr), m_object(object), m_params(params), m_method(method),
      m_idbFilter(object)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CREATE_IDB_CABLE_LENGTH);
    // An installed filter takes precedence and the member is the fallback, so m_filter is never
    // null. The destructor leaves it alone because the pointer does not own its target.
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
}

CCreateIDB_CableLengthDialog::~CCreateIDB_CableLengthDialog()
{
    m_object = nullptr;
    m_params = nullptr;
}

const velk::ui::CommandMap* CCreateIDB_CableLengthDialog::GetCommandMap() const
{
    using D = CCreateIDB_CableLengthDialog;
    using namespace velk::ui;
    // Nothing is filtered after the second list, so its handler does nothing and its choice is
    // read when the dialog closes with OK.
    static const CommandMap map{CDialog::GetCommandMap(),
                                {
                                    OnCommandOf<D>(IDC_CABLE1, CBN_SELCHANGE, &D::OnSelchangeCable1),
                                    OnCommandOf<D>(IDC_CABLE2, CBN_SELCHANGE, &D::OnSelchangeCable2),
                                }};
    return &map;
}

// Usable only while the window exists, since the control is looked up by its id on each call.
velk::ui::CComboBox& CCreateIDB_CableLengthDialog::List(int id)
{
    return *static_cast<velk::ui::CComboBox*>(GetDlgItem(id));
}

BOOL CCreateIDB_CableLengthDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    FilterCables(true);
    // GetCables still has to run here, because a list with a single entry holds the length the
    // record must get. For one, four or five cabinets FilterCables has already ended the dialog
    // without adding entries, and this repeats the same result.
    if (List(IDC_CABLE1).GetCount() < 2 && List(IDC_CABLE2).GetCount() < 2)
    {
        GetCables();
        EndDialog(IDOK);
    }
    return TRUE;
}

void CCreateIDB_CableLengthDialog::FilterCables(bool initial)
{
    VELK_TRACE_FUNCTION("CCreateIDB_CableLengthDialog::FilterCables()");
    if (!VELK_REQUIRE_TEXT(m_object != nullptr && m_params != nullptr,
                           "m_object != NULL && m_params != NULL"))
        VELK_ERROR_RETURN();
    CabinetParams* const cabinet = m_params->cabinet;
    cabinet[0].cableLength = 0;
    switch (m_params->noOfCabinets)
    {
    case 1:
        EndDialog(IDOK);
        break;
    case 4:
    case 5:
        for (int c = 1; c < m_params->noOfCabinets; ++c)
            cabinet[c].cableLength = 0;
        EndDialog(IDOK);
        break;
    case 2:
    case 3:
        // Cabinet 1 belongs to the first list and cabinet 2 to the second. With two cabinets the
        // loop stops after the first, and the second list stays unfilled.
        for (int e = 1; e < m_params->noOfCabinets; ++e)
        {
            velk::ui::CComboBox* list = nullptr;
            int label = 0;
            if (e == 1)
            {
                // A change of the first list re-filters only the second.
                if (initial)
                {
                    list = &List(IDC_CABLE1);
                    label = IDC_CABLE1_LABEL;
                }
            }
            else
            {
                velk::ui::CComboBox& first = List(IDC_CABLE1);
                CString text;
                if (first.GetCurSel() >= 0)
                    first.GetLBText(first.GetCurSel(), text);
                // The filter is handed the record, so the first length must be in it before the
                // second list is asked for. In a macro run the record already holds that length
                // and is left as it is.
                if (!m_macro)
                    cabinet[1].cableLength = g_cableLengthTypeConvTableObj.TextToID(text);
                list = &List(IDC_CABLE2);
                label = IDC_CABLE2_LABEL;
                if (!initial)
                    list->ResetContent();
            }
            int values[ICreateIDB_Filter::kValueRoom] = {};
            const int count =
                m_filter->FilterConfigParams(m_method, kCableLengthParam, m_params, e, values, 0);
            if (list == nullptr)
                continue;
            // A single value is no choice, so the list is not brought up for it. The value is
            // still added and selected below for GetCables to find.
            if (count > 1)
            {
                list->ShowWindow(SW_SHOW);
                GetDlgItem(label)->ShowWindow(SW_SHOW);
            }
            // The count is cut to the table's choices and to the buffer's room, so the loop cannot
            // run past values.
            const int offered = std::min({count, g_cableLengthTypeConvTableObj.GetSize(withoutLastRow),
                                          ICreateIDB_Filter::kValueRoom});
            for (int i = 0; i < offered; ++i)
            {
                const int at = list->AddString(g_cableLengthTypeConvTableObj.IndexToText(values[i]));
                // The filter's value is kept with the entry because the entry's position only
                // reflects the order of the answer. GetCables writes this value to the record.
                list->SetItemData(at, static_cast<DWORD_PTR>(values[i]));
            }
            int selected = 0;
            if (m_macro)
                selected = list->FindStringExact(
                    -1, g_cableLengthTypeConvTableObj.ID_ToText(cabinet[e].cableLength, CT_PLAIN_LOOKUP));
            list->SetCurSel(selected);
        }
        break;
    default:
        DisplayUserInfo("Invalid configuration (CCreateIDB_CableLengthDialog::FilterCables())", MB_ICONERROR);
        break;
    }
    VELK_RETURN();
}

// An empty list leaves its cabinet's length untouched, as happens to cabinet 2 in a station of
// two.
void CCreateIDB_CableLengthDialog::GetCables()
{
    velk::ui::CComboBox& first = List(IDC_CABLE1);
    velk::ui::CComboBox& second = List(IDC_CABLE2);
    if (first.GetCount() > 0)
        m_params->cabinet[1].cableLength = static_cast<int>(first.GetItemData(first.GetCurSel()));
    if (second.GetCount() > 0)
        m_params->cabinet[2].cableLength = static_cast<int>(second.GetItemData(second.GetCurSel()));
}

void CCreateIDB_CableLengthDialog::OnSelchangeCable1()
{
    if (m_params != nullptr && m_params->noOfCabinets > 1)
        FilterCables(false);
}

void CCreateIDB_CableLengthDialog::OnOK()
{
    GetCables();
    EndDialog(IDOK);
}

void CCreateIDB_CableLengthDialog::OnCancel()
{
    if (m_params != nullptr)
        m_params->cabinet[0].cableLength = -1;
    EndDialog(IDCANCEL);
}

BOOL CCreateIDB_CableLengthDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

void InstallCreateIDB_CableLengthDialog()
{
    // The set is read, changed in one slot and written back whole, so steps installed earlier stay
    // in place.
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.cableLength = [](CIDB_Obj* idb, int method, ConfigParams* config, int macro) -> INT_PTR
    { return RunCreateIDB_Step(CCreateIDB_CableLengthDialog::Create(idb, method, config), macro); };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}

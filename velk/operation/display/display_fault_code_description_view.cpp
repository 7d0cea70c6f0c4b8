/*
 * Shows incoming fault reports in a list ordered by time and looks up the selected one in an XML
 * description file. SetObject copies the monitored entries, places the frame and starts the
 * monitors; reports then arrive through the static FaultMapMonitorReport, which passes a line and
 * its lookup item to AddReport. Selecting a line reads the item behind it and asks the parser for
 * the texts. The list box leans on two members: m_keys, with the time keys in line order, and
 * m_items, which owns what the item data points to.
 */
#include "velk/operation/display/display_fault_code_description_view.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/result_view_resources.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/win_app.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace velk::resources;
using velk::ui::CRect;

IMPLEMENT_DYNCREATE(CDisplayFaultCodeDescriptionView, CDisplayMonitorView)

int CDisplayFaultCodeDescriptionView::m_heightRemainder = 0;

namespace
{

constexpr int kViewKind = 15;
const char kDescriptionFileName[] = "FCD_internal.xml";
const char kMonitorStopped[] = "Monitor stopped";

CFaultCodeParser* StartParser()
{
    return new (std::nothrow) CFaultCodeParser;
}

CDisplayFaultCodeDescriptionView::ParserFactory& Factory()
{
    static CDisplayFaultCodeDescriptionView::ParserFactory factory = &StartParser;
    return factory;
}

// An empty path stands for the default file; the constructor reads this, so a change reaches only
// views made afterwards.
CString& DescriptionFile()
{
    static CString path;
    return path;
}

CString DefaultDescriptionFile()
{
    char program[4096] = {};
    const DWORD length = GetModuleFileName(nullptr, program, sizeof program);
    std::string folder(program, std::min<DWORD>(length, sizeof program - 1));
    folder = folder.substr(0, folder.find_last_of('/') + 1);
    return CString((folder + kDescriptionFileName).c_str());
}

// Every report line is read for its time key: the fields are looked at in place, without a copy.
// The next token of the text from the position, as CString::Tokenize reads it: leading delimiters
// skipped, the position -1 when no token is left.
std::string_view NextToken(std::string_view text, char delimiter, int& position)
{
    if (position < 0 || position > static_cast<int>(text.size()))
    {
        position = -1;
        return {};
    }
    const std::size_t from = text.find_first_not_of(delimiter, static_cast<std::size_t>(position));
    if (from == std::string_view::npos)
    {
        position = -1;
        return {};
    }
    std::size_t to = text.find(delimiter, from);
    if (to == std::string_view::npos)
        to = text.size();
    // A token that ends the text leaves the position one past its size, so this token still counts
    // as found and the next call gives -1. For "14:30" split at the colon the positions run 3, 6,
    // -1.
    position = static_cast<int>(std::min(to + 1, text.size() + 1));
    return text.substr(from, to - from);
}

// The token's number as atoi reads it.
int NumberOf(std::string_view token)
{
    // atoi needs a terminating zero, which a view into the line does not have, so the token is
    // copied; up to 31 characters fit on the stack. Text that is no number gives 0.
    char onStack[32];
    if (token.size() >= sizeof onStack)
        return std::atoi(std::string(token).c_str());
    std::memcpy(onStack, token.data(), token.size());
    onStack[token.size()] = '\0';
    return std::atoi(onStack);
}

// The three numbers of a date field, split at the separator, as (year, month, day) keys: a first
// number of 1000 or more is the year; otherwise the year comes last, after month and day, or after
// day and month when the date is dotted.
void DateKeys(std::string_view field, char separator, int keys[3])
{
    int numbers[3] = {0, 0, 0};
    int position = 0;
    for (int& number : numbers)
    {
        const std::string_view token = NextToken(field, separator, position);
        if (position < 0)
            break;
        number = NumberOf(token);
    }
    // "2011-03-07", "3/7/2011" and "7.3.2011" all give 2011, 3, 7. Numbers missing from the field
    // have stayed 0.
    if (numbers[0] >= 1000)
    {
        keys[0] = numbers[0];
        keys[1] = numbers[1];
        keys[2] = numbers[2];
    }
    else if (separator == '.')
    {
        keys[0] = numbers[2];
        keys[1] = numbers[1];
        keys[2] = numbers[0];
    }
    else
    {
        keys[0] = numbers[2];
        keys[1] = numbers[0];
        keys[2] = numbers[1];
    }
}

// Hours, minutes and seconds on the 24-hour clock: "12:xx AM" is hour 0, "12:xx PM" stays 12.
void TimeKeys(std::string_view line, std::string_view field, int keys[3])
{
    int position = 0;
    for (int i = 0; i < 3; ++i)
    {
        keys[i] = 0;
        if (position < 0)
            continue;
        const std::string_view token = NextToken(field, ':', position);
        if (position >= 0)
            keys[i] = NumberOf(token);
    }
    // Only a marker with a space on both sides counts: a line with "1:05:09 PM " gets hour 13,
    // while one without a marker is taken as 24-hour time.
    if (line.find(" PM ") != std::string_view::npos && keys[0] < 12)
        keys[0] += 12;
    else if (line.find(" AM ") != std::string_view::npos && keys[0] == 12)
        keys[0] = 0;
}

void Fields(std::string_view line, std::string_view& date, std::string_view& time)
{
    int position = 0;
    date = NextToken(line, ' ', position);
    time = position < 0 ? std::string_view() : NextToken(line, ' ', position);
}

// "/" when the date has one, else "-" when it has one, else ".".
char DateSeparator(std::string_view date)
{
    return date.find('/') != std::string_view::npos   ? '/'
           : date.find('-') != std::string_view::npos ? '-'
                                                      : '.';
}

} // namespace

void CDisplayFaultCodeDescriptionView::SetDescriptionFile(const CString& path)
{
    DescriptionFile() = path;
}

void CDisplayFaultCodeDescriptionView::SetParserFactory(ParserFactory factory)
{
    Factory() = factory != nullptr ? factory : &StartParser;
}

// Neither a missing capability nor a missing parser stops the view: each only brings a message,
// and without a parser the reports are still listed while the description pane shows just the
// fault name.
CDisplayFaultCodeDescriptionView::CDisplayFaultCodeDescriptionView()
    : CDisplayMonitorView(IDD_FAULT_CODE_FORM)
{
    VELK_TRACE_FUNCTION("CDisplayFaultCodeDescriptionView::CDisplayFaultCodeDescriptionView()");
    m_viewKind = kViewKind;
    m_singleObject = 1;
    CApp* const app = CObjectManager::GetApp();
    const bool stamps = app != nullptr && app->GetKolm_Capabilities(kcTimeStampsInFaultMaps);
    (void)facade::NoErrorPending();
    if (!stamps)
        DisplayUserInfo("Installed Kolm SW  doesn\xB4t support time stamps in fault map reports,\r\n"
                        "hence the local PC time will be used and it may be inaccurate.",
                        MB_ICONINFORMATION);
    m_parser = Factory()();
    if (m_parser == nullptr)
    {
        DisplayUserInfo("Fault code descriptions can not be viewed. (COM run-time was not initialized.)",
                        MB_ICONINFORMATION);
    }
    else
    {
        const CString path = DescriptionFile().IsEmpty() ? DefaultDescriptionFile() : DescriptionFile();
        // Init returning 0 means the parser cannot be used; dropping it at once leaves a null
        // m_parser as the one sign, for HasParser and for the selection handler, that there are no
        // descriptions.
        if (m_parser->Init(path.GetString()) == 0)
        {
            DisplayUserInfo(
                CString("Fault code descriptions can not be viewed.\r\n (Parser was not initialized "
                        "with fault code description from ") +
                    kDescriptionFileName + ").",
                MB_ICONINFORMATION);
            delete m_parser;
            m_parser = nullptr;
        }
    }
    m_description.Empty();
    m_action.Empty();
    m_relatedFaults.Empty();
    VELK_RETURN();
}

CDisplayFaultCodeDescriptionView::~CDisplayFaultCodeDescriptionView()
{
    delete m_parser;
    m_parser = nullptr;
}

void CDisplayFaultCodeDescriptionView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDisplayMonitorView::DoDataExchange(dx);
    velk::ui::DDX_Text(dx, IDC_FAULT_DESCRIPTION, m_description);
    velk::ui::DDX_Text(dx, IDC_FAULT_ACTION, m_action);
    velk::ui::DDX_Text(dx, IDC_FAULT_RELATED, m_relatedFaults);
}

void CDisplayFaultCodeDescriptionView::SetObject(CArray<Quil_MonitoredObject*>& objects, int logToFile,
                                                 const CString& logFileName)
{
    VELK_TRACE_FUNCTION("CDisplayFaultCodeDescriptionView::SetObject()");
    // The view's name is the station's, from SetObj below.
    m_bLogToFile = logToFile;
    m_fileName = logFileName;
    if (!OpenLogOrClose(objects))
        VELK_RETURN();
    m_bMonitorStarted = 1;

    velk::ui::CFrameWnd* const frame = GetParentFrame();
    auto* const main = dynamic_cast<velk::ui::CMDIFrameWnd*>(velk::ui::AfxGetMainWnd());
    if (frame != nullptr && main != nullptr)
    {
        CRect client;
        main->GetMDIClient()->GetClientRect(&client);
        // Seventy per cent of the client height, but at least 385: a client of 800 gives 560, one
        // of 500 gives 385 instead of 350.
        const int height = std::max(client.Height() - static_cast<int>(client.Height() * 0.3), 385);
        const UINT show = g_visualMode != 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
        // Creating a CDisplayFrameWindow moves the counter one step on, so 20 is taken off again:
        // after a frame placed at step 2 the counter is 3 and the top is 40, the same as before.
        frame->SetWindowPos(HWND_TOP, client.left, 20 * CDisplayFrameWindow::GetVerticalPlacement() - 20, 375,
                            height, show | SWP_NOACTIVATE);
    }
    // While this is unset OnSize stops after the base class's part, so resizing moves no panes;
    // the explicit call below lays them out for the client size just reached.
    m_bReady = 1;
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    if (frame != nullptr)
        frame->RecalcLayout();
    SetScaleToFitSize(velk::ui::CSize(1200, 1200));

    CObjectManager* const manager = CObjectManager::Get();
    SetObj(manager != nullptr ? static_cast<CBaseObject*>(manager->GetKolm_Obj()) : nullptr);
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
    {
        auto* const entry = new Quil_MonitoredObject;
        entry->object = objects[i]->object;
        entry->objectType = objects[i]->objectType;
        entry->index = objects[i]->index;
        entry->monitors.Copy(objects[i]->monitors);
        // Listed before its monitors start, because FaultMapMonitorReport drops a report whose
        // monitor name it does not find among these entries.
        m_monitoredObjects.Add(entry);
        StartMonitors(entry);
    }
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        delete objects[i];
    objects.RemoveAll();
    VELK_RETURN();
}

void CDisplayFaultCodeDescriptionView::StartMonitors(Quil_MonitoredObject* entry)
{
    if (entry->object == nullptr || entry->monitors.GetSize() == 0)
        return;
    CArray<CString*> names;
    for (INT_PTR m = 0; m < entry->monitors.GetSize(); ++m)
        names.Add(new CString(entry->monitors[m].StartName()));
    // This view comes back as the handle of FaultMapMonitorReport. The name strings are deleted
    // right after the call, so nothing may rely on them later.
    entry->object->StartEventMon(this, names, &CDisplayFaultCodeDescriptionView::StopMonitor,
                                 &CDisplayFaultCodeDescriptionView::FaultMapMonitorReport);
    (void)facade::NoErrorPending();
    for (INT_PTR n = 0; n < names.GetSize(); ++n)
        delete names[n];
}

void CDisplayFaultCodeDescriptionView::RefreshMonitorObjects()
{
    if (!m_bMonitorStarted)
        return;
    for (INT_PTR i = 0; i < m_monitoredObjects.GetSize(); ++i)
        StartMonitors(m_monitoredObjects[i]);
}

// A report is taken only when its monitor's start name belongs to an entry for the current
// station; others are dropped before the fault map is read.
void CDisplayFaultCodeDescriptionView::FaultMapMonitorReport(void* handle, CBaseObject*, const CString& name,
                                                             CFaultMap* faultMap)
{
    auto* const view = static_cast<CDisplayFaultCodeDescriptionView*>(handle);
    CObjectManager* const manager = CObjectManager::Get();
    if (view == nullptr || faultMap == nullptr || manager == nullptr)
        return;
    const CBaseObject* const station = static_cast<CBaseObject*>(manager->GetKolm_Obj());
    bool found = false;
    for (INT_PTR i = 0; i < view->m_monitoredObjects.GetSize() && !found; ++i)
    {
        const Quil_MonitoredObject* const entry = view->m_monitoredObjects[i];
        if (entry->object != station)
            continue;
        for (INT_PTR m = 0; m < entry->monitors.GetSize() && !found; ++m)
            found = entry->monitors[m].StartName() == name;
    }
    if (!found)
        return;
    CArray<CString> texts;
    CArray<FaultMapItem*> items;
    // The two arrays run in parallel: items[i] holds the lookup keys of texts[i]. The items are
    // then this method's to hand on or delete.
    faultMap->GetFaultMaps(texts, items);
    INT_PTR next = 0;
    for (; next < texts.GetSize(); ++next)
    {
        view->AddReport(texts[next], items[next]);
        if (view->m_bLogToFile && !view->WriteToLogFile(texts[next] + "\r\n"))
        {
            // The item at this index already belongs to AddReport, so the clean-up must start one
            // further: if logging fails at index 2 of 5, items 3 and 4 are deleted.
            ++next;
            break;
        }
    }
    // The lines that were not shown take their keys with them.
    for (INT_PTR i = next; i < items.GetSize(); ++i)
        delete items[i];
    if (auto* const list = dynamic_cast<velk::ui::CListBox*>(view->GetDlgItem(IDC_FAULT_REPORTS)))
        list->SetCurSel(list->GetCount() - 1);
}

// A line without a date and time, such as "Monitor stopped", gives a key of six zeros.
CDisplayFaultCodeDescriptionView::ReportKey CDisplayFaultCodeDescriptionView::KeyOf(const CString& line)
{
    const std::string_view text(line.GetString(), static_cast<std::size_t>(line.GetLength()));
    std::string_view date;
    std::string_view time;
    Fields(text, date, time);
    ReportKey key{};
    // Each date is read by its own separator, so that lines written in two forms still order.
    DateKeys(date, DateSeparator(date), key.data());
    TimeKeys(text, time, key.data() + 3);
    return key;
}

int CDisplayFaultCodeDescriptionView::CompareReportTimes(const CString& line, const CString& newLine)
{
    const ReportKey a = KeyOf(line);
    const ReportKey b = KeyOf(newLine);
    // std::array compares from the first element on, so the year decides before the month and the
    // second comes last.
    return a < b ? -1 : b < a ? 1 : 0;
}

void CDisplayFaultCodeDescriptionView::AddReport(const CString& text, FaultMapItem* item)
{
    // Taken over first, so that the item is freed on the early returns below.
    std::unique_ptr<FaultMapItem> owned(item);
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_FAULT_REPORTS));
    if (list == nullptr)
        return;
    // The lines' keys are kept beside the list, so that a report is placed without reading every line
    // again; they are read anew when the list changed otherwise.
    const int count = list->GetCount();
    if (static_cast<int>(m_keys.size()) != count)
    {
        m_keys.clear();
        for (int i = 0; i < count; ++i)
        {
            CString line;
            list->GetText(i, line);
            m_keys.push_back(KeyOf(line));
        }
    }
    const ReportKey key = KeyOf(text);
    int at = 0;
    // Searching from the end keeps equal times in order of arrival: with 10:00, 10:05 and 10:10
    // listed, a second 10:05 goes to index 2. A "Monitor stopped" line has a key of zeros, which a
    // dated report never precedes, so later reports stay below it; the keys are therefore not
    // sorted throughout, and a binary search would not do.
    for (int i = count - 1; i >= 0; --i)
        if (!(key < m_keys[static_cast<std::size_t>(i)]))
        {
            at = i + 1;
            break;
        }
    const int index = list->InsertString(at == count ? -1 : at, text.GetString());
    if (index < 0)
        return;
    m_keys.insert(m_keys.begin() + index, key);
    // A new line's data is null already.
    if (owned)
    {
        // The list box holds a plain pointer; moving the unique_ptr into m_items leaves the item
        // at the same address, also when the vector grows.
        list->SetItemDataPtr(index, owned.get());
        m_items.push_back(std::move(owned));
    }
}

// The texts are cleared first, so a line without an item, such as "Monitor stopped", empties the
// three panes instead of leaving the previous fault's texts.
void CDisplayFaultCodeDescriptionView::OnSelchangeMonitorReports()
{
    m_description.Empty();
    m_action.Empty();
    m_relatedFaults.Empty();
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_FAULT_REPORTS));
    const int selected = list != nullptr ? list->GetCurSel() : LB_ERR;
    const auto* const item =
        selected != LB_ERR ? static_cast<const FaultMapItem*>(list->GetItemDataPtr(selected)) : nullptr;
    if (item != nullptr)
    {
        m_description = item->faultName + "\r\n";
        if (m_parser != nullptr)
        {
            const CabinetType cabinet = MainCabinetType();
            const CString label = item->moTypeText + ", " + item->mapName;
            const CString code = item->moTypeText + " " + item->mapLabelAndNumber;
            // The object returned is deleted here once its texts are copied; null leaves just the
            // fault name in the description pane.
            if (CFaultCodeDescription* const found = m_parser->GetDescription(
                    item->moTypeText.GetString(), label.GetString(), code.GetString(), cabinet))
            {
                m_description += found->m_description;
                m_action = found->m_action;
                for (INT_PTR i = 0; i < found->m_relatedFaults.GetSize(); ++i)
                    m_relatedFaults += found->m_relatedFaults[i] + "\r\n";
                delete found;
            }
        }
    }
    UpdateData(FALSE);
}

void CDisplayFaultCodeDescriptionView::OnStopMonitor()
{
    VELK_TRACE_FUNCTION("CDisplayFaultCodeDescriptionView::OnStopMonitor()");
    if (m_bMonitorStarted && !EndMonitoring())
        VELK_RETURN();
    if (GetSafeHwnd() == nullptr)
        VELK_RETURN();
    if (auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_FAULT_REPORTS)))
    {
        // The key is added only when m_keys matched the list before this line; otherwise the
        // counts stay different and the next AddReport reads the keys anew.
        if (list->AddString(kMonitorStopped) >= 0 &&
            m_keys.size() + 1 == static_cast<std::size_t>(list->GetCount()))
            m_keys.push_back(KeyOf(kMonitorStopped));
        list->SetCurSel(list->GetCount() - 1);
    }
    if (velk::ui::CWnd* const stop = GetDlgItem(IDC_FAULT_STOP_MONITOR))
        stop->EnableWindow(FALSE);
    VELK_RETURN();
}

void CDisplayFaultCodeDescriptionView::OnSize(UINT type, int cx, int cy)
{
    CDisplayMonitorView::OnSize(type, cx, cy);
    if (!m_bReady || GetSafeHwnd() == nullptr)
        return;
    int share = 0;
    // Below the minimum height m_lastHeight is left alone and share stays 0, so the panes keep
    // their heights, and growth is measured from the last accepted size when the window gets
    // bigger again.
    if (type != SIZE_MAXSHOW && (cx != m_lastWidth || cy != m_lastHeight) && cy >= m_minHeight)
    {
        // Each of the four panes takes a quarter; what does not divide is carried to the next resize.
        const int difference = cy - m_lastHeight;
        // With no remainder yet, going from 423 to 430 is a difference of 7: share 1, remainder 3.
        // From 430 to 432 it is 2: share 0, but the remainder reaches 5, which gives one more
        // pixel and leaves 1. Shrinking works the same way, because / cuts toward zero and % keeps
        // the sign.
        share = difference / 4;
        m_heightRemainder += difference % 4;
        share += m_heightRemainder / 4;
        m_heightRemainder %= 4;
        m_lastWidth = cx;
        m_lastHeight = cy;
    }
    auto rectOf = [this](int id)
    {
        CRect rect;
        if (velk::ui::CWnd* const control = GetDlgItem(id))
        {
            control->GetWindowRect(&rect);
            ScreenToClient(&rect);
        }
        return rect;
    };
    auto place = [this](int id, const CRect& rect)
    {
        if (velk::ui::CWnd* const control = GetDlgItem(id))
            control->MoveWindow(&rect);
    };
    const int right = cx - 12;
    CRect list = rectOf(IDC_FAULT_REPORTS);
    list.bottom += share;
    list.right = right;
    place(IDC_FAULT_REPORTS, list);
    CRect above = list;
    const int panes[][2] = {{IDC_FAULT_DESCRIPTION_LABEL, IDC_FAULT_DESCRIPTION},
                            {IDC_FAULT_ACTION_LABEL, IDC_FAULT_ACTION},
                            {IDC_FAULT_RELATED_LABEL, IDC_FAULT_RELATED}};
    // Works downwards, since each pane is placed from the bottom of the one above. The edits take
    // the list's new height, so the share added to the list is what all four grow by. With a list
    // of height 90 ending at 100, the first label spans 108 to 124 and its edit 124 to 214.
    for (const auto& pane : panes)
    {
        CRect label = rectOf(pane[0]);
        label = CRect(label.left, above.bottom + 8, label.right, above.bottom + 24);
        place(pane[0], label);
        CRect edit = rectOf(pane[1]);
        edit = CRect(edit.left, above.bottom + 24, right, above.bottom + 24 + list.Height());
        place(pane[1], edit);
        above = edit;
    }
    const int buttonTop = above.bottom + 25;
    place(IDC_FAULT_STOP_MONITOR, CRect(cx / 2 - 85, buttonTop, cx / 2 - 85 + 75, buttonTop + 23));
    place(IDC_FAULT_SHOW_SETUP, CRect(cx / 2 + 10, buttonTop, cx / 2 + 10 + 75, buttonTop + 23));
}

const velk::ui::CommandMap* CDisplayFaultCodeDescriptionView::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        CDisplayMonitorView::GetCommandMap(),
        {
            velk::ui::OnClicked<CDisplayFaultCodeDescriptionView>(
                IDC_FAULT_STOP_MONITOR, &CDisplayFaultCodeDescriptionView::OnStopMonitor),
            velk::ui::OnClicked<CDisplayFaultCodeDescriptionView>(
                IDC_FAULT_SHOW_SETUP, &CDisplayFaultCodeDescriptionView::ShowSetupCommand),
            velk::ui::OnCommandOf<CDisplayFaultCodeDescriptionView>(
                IDC_FAULT_REPORTS, LBN_SELCHANGE,
                &CDisplayFaultCodeDescriptionView::OnSelchangeMonitorReports),
        }};
    return &map;
}

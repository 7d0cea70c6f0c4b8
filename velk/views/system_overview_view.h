// The first page of the view bar, "System": the whole site with one button for the terminal, the
// IDB, the station, its transmission, its alarm inlets, the BSC and up to seven external nodes, and a
// mark on the link while the terminal is not connected.
#pragma once

#include "velk/resources/view_resources.h"
#include "velk/views/base_view.h"

namespace velk::views
{

// The version in the installation's revision text: from 4 characters after the first "Ver" (from 3
// when there is none) to the last character but one before "Build" (to the end without "Build"); the
// whole text when that leaves nothing.
CString RevisionVersion(const CString& revision);
// The terminal button's caption for a terminal type (0 local, 1 remote, 2 remote over IP).
CString TerminalCaption(int terminalType, const CString& revision);

} // namespace velk::views

class CSystemOverviewView : public CBaseView
{
    DECLARE_DYNCREATE(CSystemOverviewView)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_SYSTEM_OVERVIEW;
    static constexpr int kExternalNodes = 7;

    CSystemOverviewView();
    ~CSystemOverviewView() override;

    void FillWidgetArray();
    void Refresh() override;
    void UpdateSupportSystemInfo();
    bool IsViewEnable() override { return true; }

    // For the tests and the view manager's questions.
    CViewObjectButton& TerminalButton() { return m_velkButton; }
    CViewObjectButton& IdbButton() { return m_idbButton; }
    CViewObjectButton& StationButton() { return m_kolmButton; }
    CViewObjectButton& AlarmsButton() { return m_alarmsButton; }
    CViewObjectButton& TransmissionButton() { return m_transmissionButton; }
    CViewObjectButton& BscButton() { return m_bscButton; }
    CViewObjectButton& ExternalNodeButton(int n) { return m_extNodeButtons[n]; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // "\r\n(Primary)" or "\r\n(Secondary)" on a station of the newer series with an IDB; empty else.
    CString ControllerRole();
    bool IsNewerSeriesWithIdb();
    CString IdbCaption();
    CString StationCaption();
    void ShowLinkMark();
    // The control of the visible link's mark.
    UINT LinkMarkControl() const;
    CViewObjectButton* ButtonOfControl(UINT id);

    CString m_velkCaption;
    CViewObjectButton m_alarmsButton;
    CViewObjectButton m_kolmButton;
    CViewObjectButton m_transmissionButton;
    CViewObjectButton m_bscButton;
    CViewObjectButton m_idbButton;
    CViewObjectButton m_velkButton;
    CViewObjectButton m_extNodeButtons[kExternalNodes];
    int m_terminalType = 0;
};

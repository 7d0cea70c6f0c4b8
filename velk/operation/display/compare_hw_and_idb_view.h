// The Check IDB window: the detected hardware against the IDB, the IDB's own check and the station
// software's capabilities against the IDB, each with its result and, on request, its details. At
// most one lives at a time (the operation asks the live count); the automation interface takes the
// same results as named texts from a view that never gets a window.
#pragma once

#include "general/general.h"
#include "platform/core/containers.h"
#include "platform/ui/view.h"

#include <map>

class CKolm_Obj;
class CProgressDialog;

class CCompareHW_AndIDB_View : public velk::ui::CFormView
{
    DECLARE_DYNCREATE(CCompareHW_AndIDB_View)
public:
    CCompareHW_AndIDB_View();
    ~CCompareHW_AndIDB_View() override;
    CCompareHW_AndIDB_View(const CCompareHW_AndIDB_View&) = delete;
    CCompareHW_AndIDB_View& operator=(const CCompareHW_AndIDB_View&) = delete;

    // Binds the station, places the frame, lays the controls out and runs the checks.
    void SetObject(CKolm_Obj* station);
    // Runs the three checks and fills the controls; the view stays hidden when the comparison was
    // cancelled.
    void UpdateView();
    // Whether the last UpdateView stopped at a cancelled or failed comparison.
    bool ComparisonFailed() const { return m_comparisonFailed; }
    // False when the comparison was cancelled (the station is disconnected then) or failed inside.
    bool GetHW_IDBInfo(CString& result, CString& details, CKolm_Obj* station, bool& inconsistent);
    ServiceResult GetCheckIDBInfo(CString& idbType, CString& result, CString& details, CKolm_Obj* station);
    ServiceResult GetCheckCapabilitiesInfo(CString& result, CString& details, CKolm_Obj* station);
    // The seven results for the automation interface, in their order (the keys in `order`).
    void GetMacroInfo(CMapStringToString& map, CKolm_Obj* station);
    static const char* const kMacroKeys[7];

    bool IsTextSelected();
    void OnEditCopy();

    static int GetLiveCount() { return m_liveCount; }
    static int GetNoOfFrames() { return m_frames != nullptr ? static_cast<int>(m_frames->GetSize()) : 0; }
    static bool HasFrameList() { return m_frames != nullptr; }
    static void RemoveAllFrames();
    // The progress dialog of the comparison that runs; none between comparisons.
    static CProgressDialog* GetProgressDialog();

    // Moves a control down by delta, or extends its bottom by delta (client coordinates).
    void MoveControl(int id, int delta);
    void ResizeControl(int id, int delta);
    // The layout for a client size; nothing before SetObject.
    void OnSize(UINT type, int cx, int cy) override;
    void OnViewHW_IDB_Details();
    void OnViewCheckCapabilities_Details();

    // How far a shown details edit and its group grow.
    static constexpr int kDetailsGrowth = 295;
    static constexpr int kGroupGrowth = 305;
    // How long the station gets before the comparison.
    static constexpr DWORD kCompareWaitMs = 5000;

protected:
    void OnSetFocus(velk::ui::CWnd* oldWnd) override;
    void OnKillFocus(velk::ui::CWnd* newWnd) override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    velk::ui::CRect ControlRect(int id) const;
    void PlaceControl(int id, const velk::ui::CRect& rect);
    void SetText(int id, const CString& text);
    void EnableControl(int id, bool enable);
    // One results pane: its group, result edit, button and details edit, laid out from `top`.
    int LayOutPane(int groupId, int resultId, int buttonId, int detailsId, bool resultAtGroupTop, int top,
                   int width, int groupHeight, bool detailsShown);
    void ToggleDetails(BYTE& shown, int groupId, int buttonId, int detailsId, const int* below,
                       int belowCount, bool scrollBack);
    void EditCopyCommand() { OnEditCopy(); }

    CKolm_Obj* m_object = nullptr;
    int m_ready = 0;
    bool m_comparisonFailed = false;
    BYTE m_hwDetailsShown = 0;
    BYTE m_capabilityDetailsShown = 0;
    velk::ui::CFrameWnd* m_parentFrame = nullptr;

    static int m_liveCount;
    static CArray<velk::ui::CFrameWnd*>* m_frames;
};

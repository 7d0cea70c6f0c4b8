// The ECM and efuse dialog of a PDU on a connected station of the newer family: the station's PDUs of
// RU type 95, for the chosen one a tree of its ECMs and the efuses the station reports over the Quil
// link, the three settings of a chosen efuse read and written there, and an ECM declared not present
// in the IDB. Every change takes effect at once; the dialog has only "Close".
// Not on the define-dialog engine's field rows: it has no number field (every setting is a choice),
// and each change is written at once rather than stored by OK.
#pragma once

#include "velk/objects/units/pdu.h"
#include "velk/operation/operation_instance.h"

#include "general/quil_types.h"
#include "platform/ui/dialog.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

class CRU_Obj;

namespace efuse
{

// ECMs, and efuses, per PDU.
constexpr int kPerPDU = 32;

// One efuse a reply reports: under the ECM of that index, or under the PDU controller (ecm -1).
struct Reported
{
    int ecm;
    int number;
    bool operator==(const Reported&) const = default;
};

// The efuses of a "EPS>GetEfuse" reply: the first token the PDU controller's ("...PDUCtrl<n>" and a last
// letter "Y" when it has the efuse), then per ECM its three-digit index and one letter per efuse ("Y"
// reported). Only ECMs in `ecms` count; a malformed token is skipped with a line in `skipped`.
std::vector<Reported> ParseEfuseList(const CString& reply, std::span<const int> ecms,
                                     std::vector<std::string>* skipped = nullptr);

// The id of an efuse on the station: its PDU times 32 plus its number.
constexpr int EfuseId(int pdu, int number)
{
    return pdu * kPerPDU + number % kPerPDU;
}

} // namespace efuse

class CDefineECMandEfuseDialog : public velk::ui::CDialog, public COperationInstance<CDefineECMandEfuseDialog>
{
public:
    static constexpr const char* kClassName = "CDefineECMandEfuseDialog";

    CDefineECMandEfuseDialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callback on a PDU.
    static void Operate(CBaseObject* object);
    // The dialog for the PDU, modally; then the managers when it was closed with "Close" or the IDB
    // changed. True when the dialog was shown.
    static bool Show(CPDU_Obj* object);

protected:
    BOOL OnInitDialog() override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void LoadData();
    void OnCbnSelchangePdu();
    void OnTreeSelChanged(NMHDR* note, LRESULT* result);
    void OnSettingChanged();
    void OnBnClickedUpdate();
    void OnBnClickedApply();
    void OnBnClickedNotPresent();

    // The frame of every Quil request: only when connected, the dialog disabled under the progress
    // dialog, enabled again and the progress dialog gone however the request ends.
    ServiceResult QuilRequest(const char* title, const char* text,
                              const std::function<ServiceResult()>& request);
    void GetEfuse();
    bool GetEfuseSettings();
    void SetEfuseSettings();
    void UpdateApplyButton();
    void AddEfuses(const std::vector<efuse::Reported>& efuses);

    enum Group
    {
        kTreeGroup = 1,
        kUpdateGroup = 2,
        kECMGroup = 4,
        kSettingsGroup = 8,
        kApplyGroup = 16,
        kAllGroups = 31,
    };
    void EnableGroups(int groups, bool enable);
    void ShowGroupTitles(const CString& ecm, const CString& efuse);
    void ForgetSettings();

    CPDU_Obj* m_object = nullptr;
    int m_pduIndex = -1;
    std::vector<int> m_ecmIds;
    int m_efuseId = -1;
    EfuseStatus_data m_settings;
    // An ECM was set not present: the objects and menus must follow.
    bool m_idbChanged = false;
};

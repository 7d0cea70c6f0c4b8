// What the power and battery dialog of the newer family and its pages share: the cross-page voltage
// rules over absolute tenths, the nominal voltage ranges, and the field exchange of the pages. A
// commit checks only the fields that are enabled: a field is disabled where its record was not read,
// so a value the technician cannot change never keeps a page from being left.
#pragma once

#include "general/general.h"
#include "platform/core/cstring.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"

#include <initializer_list>
#include <span>

namespace power_battery
{

// The value of a field's text as the cross-page rules take it: the leading part of the text that
// forms a decimal number (0 when there is none), times `factor`, truncated toward zero, made positive.
int AbsoluteValue(const CString& text, double factor);

// The five voltages the cross-page rules compare, each in absolute tenths of a volt.
struct DependencyValues
{
    int nominal = 0;          // NV, 6844
    int alarmCeaseOffset = 0; // SUACO, 6912
    int alarmLevel = 0;       // SUAL, 6837
    int mainLoad = 0;         // MLUD, 6848
    int priorityLoad = 0;     // PLUD, 6929
};

// The text of the first rule that fails, without its note; empty when all hold. The first rule needs
// a PSU, the second a BFU; the third applies always. A rule over a record that was not read (an IDB
// before 26:0, a failed read) compares no values of the station's and is skipped.
CString DependencyFault(const DependencyValues& values, bool hasPsu, bool hasBfu, bool supplyRead = true,
                        bool distributionRead = true);
// What follows the failing rule's text in its message.
inline constexpr const char* kAbsoluteValuesNote = "Note: Absolute values used in calculation !";

// A range of a field in volts (or its own unit).
struct Range
{
    double low;
    double high;
};
inline constexpr Range kNormalNominal{-56.0, -53.0};
inline constexpr Range kExtendedNominal{-58.5, -42.0};
// A nominal voltage the normal range does not hold but the extended one does.
bool IsExtendedNominal(double volts);

// The window layer's exchange of a number field with its range check (the class library's parse and
// range message); on commit a disabled field is neither read nor checked.
void ExchangeField(velk::ui::CDataExchange* dx, int id, double& value, Range range);
void ExchangeField(velk::ui::CDataExchange* dx, int id, float& value, Range range);
void ExchangeField(velk::ui::CDataExchange* dx, int id, int& value, int low, int high);
// A drop-down list refilled with `items` and its selection exchanged with `index` in both directions.
void ExchangeList(velk::ui::CDataExchange* dx, int id, std::span<const char* const> items, int& index);

// The first of `ids` whose text is not a number (IsValidNumber) is told with "Please enter a valid
// number.", focused and selected; false then.
bool CheckNumbers(velk::ui::CDialog& page, std::initializer_list<int> ids);
// The focus to the field, all its text selected.
void SelectField(velk::ui::CDialog& page, int id);
void EnableControls(velk::ui::CDialog& page, std::initializer_list<int> ids, bool enable);
void ShowControls(velk::ui::CDialog& page, std::initializer_list<int> ids, bool show);
// Each edit of `limits` ({id, characters}) takes at most that many characters.
struct TextLimit
{
    int id;
    UINT characters;
};
void LimitTexts(velk::ui::CDialog& page, std::initializer_list<TextLimit> limits);

} // namespace power_battery

#include "velk/facade/app.h"
#include "platform/ui/command_map.h"

namespace power_battery
{

// The battery record of structure 26_0 with the shared-battery value of each battery-type record,
// which the facade's record does not carry: the page puts the station's one value into each.
struct BatteryRecord
{
    Kolm_BatteryParameters parameters;
    int shared[MAX_NO_BATTERY_DATA] = {};
};
// The battery-type records the record holds (its count kept within the record).
int BatteryTypeCount(const Kolm_BatteryParameters& parameters);
// The battery-type record the battery type selects; a type outside the record selects the first.
int SelectedBatteryType(const Kolm_BatteryParameters& parameters);
// The battery records may be stored: one parameter set in the edited and in the read copy, and as
// many battery types in both. A record that breaks them is the IDB's fault: reported on the
// recoverable road, and nothing of it is stored.
bool BatteryRecordsStorable(const BatteryRecord& edited, const BatteryRecord& read);

CApp* App();
StructRev Revision();
int VelkState();
// The IDB lists at least one expected BFU.
bool BfuPresent();

// A notification `code` of the control `id`, handed to the page's `member` with the control's id.
template <class T> velk::ui::CommandEntry ControlEntry(int id, UINT code, void (T::*member)(UINT))
{
    return velk::ui::CommandEntry{velk::ui::CommandKind::kCommand,
                                  static_cast<UINT>(id),
                                  static_cast<UINT>(id),
                                  code,
                                  [member](velk::ui::CObject& target, UINT control)
                                  { (static_cast<T&>(target).*member)(control); },
                                  {},
                                  {}};
}
// EN_CHANGE of an edit, handed to the page's OnEditChange with the edit's id.
template <class T> velk::ui::CommandEntry EditChangeEntry(int id)
{
    return ControlEntry<T>(id, EN_CHANGE, &T::OnEditChange);
}

} // namespace power_battery

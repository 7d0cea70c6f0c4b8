// The page base of the battery parameters dialog of the older family: each page is a modeless child
// of the dialog that works on the maps the dialog owns. The first three pages hold a group of
// controls per battery group: the first for the first record of the map, the second for the second,
// whatever their keys, so that a group is shown and saved from the same controls.
// The pages are not on the define-dialog engine's field rows: their voltages are read as tenths
// (TenthsFromText, the digits past the tenth cut) with a syntax message and a range message of their
// own, through the class library's exchange.
#pragma once

#include "velk/dialogs/battery/battery_parameter_reads.h"

#include "platform/ui/dialog.h"

#include <span>

class CBatteryParametersDialog : public velk::ui::CDialog
{
public:
    CBatteryParametersDialog(BatteryPassiveDataMap* records, SystemVoltageMap* systemVoltages,
                             ServiceDate* serviceDates, velk::ui::CWnd* parent, UINT templateId);

    // Validates the page's controls and stores them into the maps.
    virtual bool SaveData() { return true; }
    // The page's numeric fields hold numbers.
    virtual bool CheckUserInput() { return true; }

    // The field's text as tenths (the digits past the tenth cut); false when it is not a number.
    bool GetBatteryValues(int controlId, WORD& value);
    // The page to show when this page's check failed; -1 for the page itself.
    int GetPageToShow() const { return m_pageToShow; }
    void EnableCtrl(int controlId, bool enable);
    bool HasBatteries() const { return m_hasBatteries; }

protected:
    // The controls of the two groups, a group's box first, and the field Reset lines up with when
    // the station has one battery.
    struct GroupControls
    {
        std::span<const int> first;
        std::span<const int> second;
        int resetAnchor;
    };
    // The layout by the number of batteries.
    void LayOutGroups(const GroupControls& controls);
    // The second group takes part: more than one battery and more than one record.
    bool SecondGroupShown() const;
    // The record shown in group `group` (0 or 1); null when the map holds fewer.
    BatteryPassiveData* RecordOf(int group) const;
    // The fields hold numbers, in `order` (those of `secondGroup` only while the second group takes
    // part); at the first that does not, its message and the focus.
    bool FieldsHoldNumbers(std::span<const int> order, std::span<const int> secondGroup);
    // The message, then the focus to the field with its whole text selected.
    void FailField(int controlId, const CString& text, UINT boxFlags = 0);
    // Moves Reset so that its right edge is level with `right`, half its height below `bottom`.
    void PlaceReset(int right, int bottom);
    // A control's place in the page's client coordinates.
    velk::ui::CRect PlaceOf(int controlId);
    // The family's save: the data exchange and the page's own rules and store; a failure puts the
    // page's fields back to the map's values.
    bool SaveGroups();
    virtual bool StoreGroups() { return true; }
    virtual void OnReset() {}

    BatteryPassiveDataMap* m_records;
    SystemVoltageMap* m_systemVoltages;
    ServiceDate* m_serviceDates;
    int m_pageToShow = -1;
    int m_batteries = 0;
    bool m_hasBatteries = false;
};

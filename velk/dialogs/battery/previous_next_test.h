// The page of the station's previous backup-time test (date, outcome, how long it ran) and the date
// and time of the next one. Only a connected station is asked; otherwise the texts stay as they are.
#pragma once

#include "kolm/kolm_reply_records.h"
#include "velk/dialogs/battery/backup_time_dialog.h"

#include "platform/ui/ole_date_time.h"

#include <array>
#include <optional>

// What a station's answer to "the previous backup-time test" holds, each value only when an item of
// its id came whole: the test's date (year of the century, month, day), how long it ran (hours,
// minutes) and its outcome code. Items of other ids are stepped over by their own length; a record
// that ends early keeps what was read before.
struct PreviousBackupTest
{
    std::optional<std::array<BYTE, 3>> date;
    std::optional<std::array<BYTE, 2>> duration;
    std::optional<BYTE> outcome;
};
PreviousBackupTest DecodePreviousBackupTest(const SpecificDynamic_EC_Parameters& record);
// Asks the connected station for its previous test, the energy control unit or the main unit by the
// master cabinet's type; false when the station is not connected, the type asks neither or the read
// failed.
bool ReadPreviousBackupTest(PreviousBackupTest& test);
// The day of the previous test (year, month, day); a day the calendar does not have is 2000-01-01, as
// the station's out-of-range dates are shown.
std::array<int, 3> PreviousTestDay(const std::array<BYTE, 3>& date);
// The texts of how long the previous test ran ("%.2d:%.2d") and of its outcome ("Passed", "Failed",
// "Not complete", "Undefined"), each set only when the station gave it.
void PreviousTestTexts(const PreviousBackupTest& test, CString& duration, CString& outcome);
// The day of the next test: `interval` days from the previous test, the previous day counted.
velk::ui::COleDateTime NextTestDate(int year, int month, int day, int interval);

class CPreviousNextTest : public CBackupTimeDialog
{
public:
    CPreviousNextTest();

    void OnReset() override;
    // Asks the station for its previous test and sets the texts of what it answered.
    void GetPrevTest();
    // The next test (the record's interval after the previous one, counting it) and the test time.
    void GetNextTest(int year, int month, int day);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;

private:
    CString m_previousDate;
    CString m_previousResult;
    CString m_previousDuration;
    CString m_nextDate;
    CString m_nextTime;
};

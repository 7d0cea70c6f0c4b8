// Install IDB end to end: the terminal's own IDB installed into the station simulator over the real
// TCP/IP link, with the real progress dialog offscreen: the question and what it collects, the install
// and the links brought back, the reports, the cancel, and the transmission check of a remote terminal.
#include "link_fixture.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/alna.h"
#include "velk/operation/idb/install_idb_operation.h"
#include "velk/operation/idb/read_idb_operation.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <QMessageBox>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

using link_test::LinkTest;

// The station object's checks as the install asks them: each answers its scripted result and text and
// notes its call.
struct ChecksDouble
{
    // UseIpWithNothingFound leaves idbInfo and independent at this default and still expects the
    // bare question, so the default has to stay a result that adds no text. A test that wants
    // findings sets srIDB_NotConforming together with the matching text.
    ServiceResult idbInfo = ServiceResult(30);
    CString idbInfoText;
    ServiceResult independent = ServiceResult(30);
    CString independentText;
    ServiceResult hardware = ServiceResult(30);
    CString hardwareA;
    CString hardwareB;
    ServiceResult key = ServiceResult(30);
    CString keyText;
    // While this is false the install does not stop for a splitter, whatever splitterAttribute
    // holds; the splitter test turns it on to give the attribute a say.
    bool keyAttributesAvailable = false;
    int splitterAttribute = 1; // capability attribute 17
    // Left empty, tmaVoltage answers -1 for any object. A test that expects voltage lines has to
    // supply the function itself.
    std::function<int(CBaseObject*)> voltage;
    // Kept in call order, because tests look at the last entry as well as search for one. The IDB
    // check, the comparison, the TRX mapping and the attribute lookup write here; the independent
    // check, the key check, the availability question and the voltage answer without an entry.
    std::vector<std::string> calls;

    // The lambdas hold a pointer to this object and read its fields when called. A test can
    // therefore change a result after the checks are installed, even between two rows of a table,
    // but the object must not move or go away while the checks are in use.
    IdbStationChecks Make()
    {
        IdbStationChecks checks;
        // Only the middle string is filled; the first and last are left as the caller passed them.
        // The mode goes into the log, so "check 1" stands for a call with mode 1.
        checks.checkIdbInfo = [this](int mode, CString&, CString& result, CString&)
        {
            calls.push_back("check " + std::to_string(mode));
            result = idbInfoText;
            return idbInfo;
        };
        checks.checkIndependent = [this](CString& text)
        {
            text = independentText;
            return independent;
        };
        checks.compareHardware = [this](int mode, CString& a, CString& b)
        {
            calls.push_back("compare " + std::to_string(mode));
            a = hardwareA;
            b = hardwareB;
            return hardware;
        };
        checks.checkKeyAttribute = [this](CString& text)
        {
            text = keyText;
            return key;
        };
        checks.loadTrxMapping = [this] { calls.emplace_back("trx mapping"); };
        checks.keyAttributesAvailable = [this] { return keyAttributesAvailable; };
        // Only attribute 17 is scripted. Any other number answers 1, so no other attribute can be
        // the one that stops an install here.
        checks.keyAttribute = [this](int number)
        {
            calls.push_back("attribute " + std::to_string(number));
            return number == 17 ? splitterAttribute : 1;
        };
        checks.tmaVoltage = [this](CBaseObject* alna) { return voltage ? voltage(alna) : -1; };
        return checks;
    }
};

class InstallIdbTest : public LinkTest
{
protected:
    // The swap hands back the checks that were active before, which TearDown needs. The double is
    // read through its pointer, so a test still sets its results after this point.
    void SetUp() override
    {
        LinkTest::SetUp();
        previousChecks = SetIdbStationChecks(checks.Make());
    }
    // Scripts go first so that no box or dialog answer is left for the next test. The former
    // checks must be back before this fixture is destroyed, since the installed lambdas point into
    // its checks member.
    void TearDown() override
    {
        velk::ui::ClearScripts();
        SetIdbStationChecks(previousChecks);
        LinkTest::TearDown();
    }
    CIDB_Obj* Idb() { return CObjectManager::Get()->GetIDB_Obj(); }
    // The station's own IDB opened from a file, then the station connected: the local IDB (state 4).
    void ConnectWithLocalIdb()
    {
        OpenSoundStationImage();
        ConnectStation();
    }
    // Connects the main link directly through the application, without the connect operation, to
    // whatever IDB the terminal has open. Tests that alter the open IDB call this on its own, as
    // ConnectWithLocalIdb would open the image again over their changes. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    void ConnectStation()
    {
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(CObjectManager::GetApp()->ConnectKolm(&record, outcome, 0), srOK);
        // ConnectKolm is called without the operation that would also bring up the Quil link, so
        // the double is marked connected by hand. No scripted Quil answer is used up by this.
        linkQuil.quilState = dstConnected;
        ASSERT_EQ(State(), 4);
    }
    // Over TCP/IP to a station with hardware information whose comparison and key check find nothing:
    // the question then holds only what a test is about.
    void UseIpWithNothingFound()
    {
        // Capability 0 is left out, so the question carries no note about an automatic reset; with
        // 14 and 17 present the hardware comparison is run. A test that wants other capabilities
        // sets them before it connects.
        model.SetCapabilities({14, 17});
        checks.hardware = srOK;
        checks.key = srOK;
        UseIp();
    }
    // The station holds these units (FuncType, instance) in an IDB of that revision; the terminal opens
    // the same IDB before it connects.
    void StationHolds(const std::vector<std::pair<int, int>>& units,
                      OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_55_0)
    {
        // Builds the image from the list in order. Each unit gets the next free number within its
        // own function list, so two units of one list become 1 and 2, while a unit of another list
        // starts at 1 again. The order of the pairs therefore decides which number a unit is found
        // under, and the TMA test relies on number 1 of the main list.
        idb_builder::ImageRequest request;
        request.rev = revision;
        int number[5] = {1, 1, 1, 1, 1};
        for (const auto& [funcType, instance] : units)
        {
            int list = KindOf(FuncType(funcType));
            // A function type without a list of its own is filed among the passive units. This has
            // to happen before the index is used, because list selects both the counter and the
            // place in the image.
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            request.units.push_back({list, number[list]++, FuncType(funcType), BYTE(instance)});
        }
        model.SetImage(idb_builder::Build(request).image);
    }
    // Install requests since the request `from` (the model's count of requests then).
    int InstallRequests(std::size_t from = 0) const
    {
        // Works on a copy, so cutting off the earlier requests does not touch the model's record.
        // The start must not exceed the present count; tests take it from the same record just
        // before the install. With the default of 0 the whole record is counted.
        auto requests = model.Requests();
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(from));
        // An install request is known by its first byte, 23. The check for an empty request comes
        // first because r[0] may not be read on one.
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [](const station_sim::Bytes& r)
                                              { return !r.empty() && r[0] == 23; }));
    }

    ChecksDouble checks;
    IdbStationChecks previousChecks;
};

// Held as std::string so that the expected box texts can be joined with + from literals and these
// parts.
const std::string kSeparator = "----------------------------------------------\r\n";
const std::string kQuestion = "Do you really want to overwrite the IDB data in the Kolm ?";

TEST_F(InstallIdbTest, TheQuestionCollectsEveryFindingAndTheInstallBringsTheQuilLinkBack)
{
    // The station resets by itself and has hardware information.
    model.SetCapabilities({0, 14, 17});
    model.SetResetDelay(std::chrono::milliseconds(300));
    UseIp();
    // (The IDB's own inconsistencies stop a remote terminal before the question: see the transmission check.)
    checks.independent = srIDB_NotConforming;
    checks.independentText = "Warning     *  CPRI link\r\n";
    checks.hardware = srIDB_NotConforming;
    checks.hardwareA = "Error       *  DXU missing\r\n";
    checks.hardwareB = "Info        *  TRU 1\r\n";
    checks.key = srIDB_NotConforming;
    checks.keyText = "Error       *  key";
    ConnectWithLocalIdb();
    AnswerBoxes({IDYES});
    CInstallIDB_Operation::Operate(Idb());
    ASSERT_FALSE(boxes.empty());
    // The order of the parts is fixed: the reset note, the independent checks, the comparison, the
    // key check, the question. Both comparison texts run together under one heading. A block with
    // a heading is closed by an extra blank line, while the key text has no heading and gets a
    // single line break, so "Error       *  key" stands directly above the question.
    EXPECT_EQ(boxes[0], "The Kolm will do an automatic reset after the IDB has been installed.\r\n\r\n"
                        "IDB checks independent of HW information:\r\n" +
                            kSeparator +
                            "Warning     *  CPRI link\r\n\r\n"
                            "IDB and HW Comparison Status:\r\n" +
                            kSeparator +
                            "Error       *  DXU missing\r\nInfo        *  TRU 1\r\n\r\n"
                            "Error       *  key\r\n" +
                            kQuestion);
    // The station reset itself: no reset note, no other box.
    EXPECT_EQ(boxes.size(), 1u) << boxes.back();
    // One request and one reset show that the transfer was neither repeated nor followed by a
    // second reset from the terminal.
    EXPECT_EQ(InstallRequests(), 1);
    EXPECT_EQ(model.Resets(), 1);
    // The state was 4 on the terminal's own IDB before the install; 5 is what these tests expect
    // once the install has fully succeeded.
    EXPECT_EQ(State(), 5);
    // The station library took the Quil link down for the reset; the install connected it again over the
    // main link's connection.
    EXPECT_EQ(QuilConnects().back(), "Quil Connect(record none)");
    EXPECT_EQ(linkQuil.quilState, dstConnected);
    ASSERT_FALSE(frame.titles.empty());
    EXPECT_EQ(frame.titles.back(), CReadIDB_Operation::StationTitle(Idb()).GetString());
    EXPECT_EQ(frame.states.back(), "2 " + StringText(46330));
    // The TRX mapping is loaded as one of the success steps; the test of failed installs expects
    // it not to be. The IDB check with mode 1 is the last logged call, so it runs after the
    // mapping.
    EXPECT_NE(std::find(checks.calls.begin(), checks.calls.end(), "trx mapping"), checks.calls.end());
    EXPECT_EQ(checks.calls.back(), "check 1");
    // The operation, its window and the progress callback are global. Any of them left behind
    // would be seen by the next operation in the same process.
    EXPECT_EQ(CInstallIDB_Operation::Get(), nullptr);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
}

TEST_F(InstallIdbTest, TheComparisonsOutcomeDecidesItsLinesAndNoMeansNoInstall)
{
    // textB is scripted as the comparison's second text; its first stays empty throughout, so any
    // note seen comes from the second alone.
    struct Row
    {
        const char* name;
        std::vector<std::uint8_t> capabilities;
        ServiceResult hardware;
        const char* textB;
        ServiceResult key;
        std::string lines; // what stands before the question
    };
    // The result texts are taken from the conversion table, so the expected lines follow the
    // table's wording and the test is only about which result is named.
    const std::string undefined =
        g_serviceResultTypeConvTableObj.ID_ToText(srUndefined, CT_PLAIN_LOOKUP).GetString();
    const std::string consistent =
        g_serviceResultTypeConvTableObj.ID_ToText(srNoReasonForUpgrade, CT_PLAIN_LOOKUP).GetString();
    const std::string timeout =
        g_serviceResultTypeConvTableObj.ID_ToText(srTimeout, CT_PLAIN_LOOKUP).GetString();
    // An srOK comparison adds nothing. srNoReasonForUpgrade with a note prints the note under the
    // heading, but without one it is reported as a check that could not be made, with that
    // result's text. Any other failure here is reported the same way. The key check stays silent
    // on both srOK and srNoReasonForUpgrade and has its own line for srTimeout and srUndefined.
    // Without hardware information the scripted results do not matter, as no comparison is made.
    const Row rows[] = {
        {"no hardware information",
         {},
         srOK,
         "",
         srOK,
         "The Kolm does not support battery backup time test.\r\n\r\nNo HW information could be collected "
         "from the Kolm.\r\nNo checks of the validity of the IDB can "
         "therefore be made!\r\n"},
        {"no findings", {14, 17}, srOK, "", srOK, ""},
        {"consistent with notes",
         {14, 17},
         srNoReasonForUpgrade,
         "Info        *  note\r\n",
         srNoReasonForUpgrade,
         "IDB and HW Comparison Status:\r\n" + kSeparator + "Info        *  note\r\n\r\n"},
        {"consistent without notes",
         {14, 17},
         srNoReasonForUpgrade,
         "",
         srOK,
         "Could not check IDB/HW inconsistencies: " + consistent + "\r\n"},
        {"comparison failed",
         {14, 17},
         srTimeout,
         "",
         srTimeout,
         "Could not check IDB/HW inconsistencies: " + timeout +
             "\r\nCould not check IDB - Kolm SW capabilities inconsistencies: " + timeout + "\r\n"},
        {"checks not offered",
         {14, 17},
         srUndefined,
         "",
         srUndefined,
         "Could not check IDB/HW inconsistencies: " + undefined +
             "\r\nCould not check IDB - Kolm SW capabilities inconsistencies: " + undefined + "\r\n"},
    };
    UseIp();
    OpenSoundStationImage();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The capabilities change from row to row, so each row starts from a dropped link and
        // connects anew to a station that already has them.
        Drop();
        model.SetCapabilities(row.capabilities);
        checks.hardware = row.hardware;
        checks.hardwareB = row.textB;
        checks.key = row.key;
        // Without clearing, a "compare 1" from an earlier row would make the later ones look
        // compared.
        checks.calls.clear();
        ConnectStation();
        boxes.clear();
        AnswerBoxes({IDNO});
        CInstallIDB_Operation::Operate(Idb());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], row.lines + kQuestion);
        // Counting from the start of the test is right here, because every row answers No and none
        // may send an install.
        EXPECT_EQ(InstallRequests(), 0);
        EXPECT_EQ(State(), 4);
        // The comparison is recognised by its log entry, not by the box, since a comparison that
        // finds nothing leaves no trace in the text.
        const bool compared =
            std::find(checks.calls.begin(), checks.calls.end(), "compare 1") != checks.calls.end();
        EXPECT_EQ(compared, !row.capabilities.empty());
        // Answers that a row did not use up must not serve the boxes of the next one.
        velk::ui::ClearScripts();
    }
}

// Capability 0 is the difference from the first test. The install succeeds and sets the title as
// usual, but the station's reset count stays 0, the link is kept, and a second box tells the user
// to reset. A state of 3 or more means still connected; tests of a lost link expect less than 3.
TEST_F(InstallIdbTest, WithoutTheAutomaticResetTheUserIsToldToResetTheStation)
{
    model.SetCapabilities({14, 17});
    UseIp();
    ConnectWithLocalIdb();
    AnswerBoxes({IDYES});
    CInstallIDB_Operation::Operate(Idb());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "The Kolm must be reset.\r\n\r\nOtherwise the installation will have no effect.");
    EXPECT_EQ(InstallRequests(), 1);
    EXPECT_EQ(model.Resets(), 0);
    EXPECT_GE(State(), 3);
    EXPECT_EQ(frame.titles.back(), CReadIDB_Operation::StationTitle(Idb()).GetString());
}

// The link is lost between the answer and the transfer, the moment at which the operation already
// has its Yes but can no longer reach the station. The report must name srDisconnected, and
// neither the title nor the state text may change.
TEST_F(InstallIdbTest, ALinkLostAfterTheQuestionIsAFailedInstallNeverASuccess)
{
    model.SetCapabilities({14, 17});
    UseIp();
    ConnectWithLocalIdb();
    // The technician answers Yes as the connection drops.
    velk::ui::ScriptMessageBox(
        [this](QMessageBox& box) -> std::optional<int>
        {
            boxes.push_back(box.text().toStdString());
            CObjectManager::GetApp()->DisconnectKolm(1);
            // Waiting makes the disconnect complete before Yes is returned. Otherwise the install
            // could start on a link that is still up and the outcome would depend on timing.
            CObjectManager::GetApp()->WaitDisconnectKolm();
            return IDYES;
        });
    AnswerBoxes({});
    CInstallIDB_Operation::Operate(Idb());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(
        boxes[1],
        "Could not install the IDB!\r\n\r\n" +
            std::string(
                g_serviceResultTypeConvTableObj.ID_ToText(srDisconnected, CT_PLAIN_LOOKUP).GetString()));
    // Nothing was sent, so the failure is found on the terminal's side and not through an answer
    // from the station.
    EXPECT_EQ(InstallRequests(), 0);
    EXPECT_TRUE(frame.titles.empty());
    EXPECT_TRUE(frame.states.empty());
}

// A cancel during the comparison ends more than the install: the single box announces the
// disconnect, then both the station link and the Quil link are down and the window title is
// emptied. The question is never reached.
TEST_F(InstallIdbTest, ACancelledComparisonAsksNothingAndDisconnects)
{
    model.SetCapabilities({14, 17});
    UseIp();
    checks.hardware = srCancel;
    ConnectWithLocalIdb();
    AnswerBoxes({});
    CInstallIDB_Operation::Operate(Idb());
    EXPECT_EQ(boxes, std::vector<std::string>{"Operation cancelled.\r\nThe Velk will be disconnected."});
    EXPECT_EQ(InstallRequests(), 0);
    EXPECT_LT(State(), 3);
    EXPECT_EQ(linkQuil.quilState, dstDisconnected);
    EXPECT_EQ(frame.titles, std::vector<std::string>{""});
}

TEST_F(InstallIdbTest, AFailedQuilReconnectIsToldAndTheStationLinkGoes)
{
    model.SetCapabilities({0, 14, 17});
    model.SetResetDelay(std::chrono::milliseconds(300));
    UseIp();
    ConnectWithLocalIdb();
    // Set after connecting, so the failure is met by the reconnect that follows the station's
    // reset. The helper itself makes no Quil connect that could use it up.
    linkQuil.answers = {srError};
    AnswerBoxes({IDYES});
    CInstallIDB_Operation::Operate(Idb());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "Could not reconnect to the Kolm");
    // The IDB was already installed when the reconnect failed. The box is therefore about the
    // connection only, but the station link is given up as well, leaving the user disconnected.
    EXPECT_EQ(InstallRequests(), 1);
    EXPECT_LT(State(), 3);
    // The success steps still ran.
    EXPECT_EQ(frame.titles.size(), 1u);
}

TEST_F(InstallIdbTest, AStationTooOldForTheRevisionStopsBeforeTheQuestion)
{
    model.SetCapabilities({14, 17});
    // Station software 2:1.
    model.SetRevisions(1, 2);
    UseIp();
    ConnectWithLocalIdb();
    // The rest of the test depends on the terminal having taken over the old revision when it
    // connected, so this is asserted before the install is tried.
    ASSERT_EQ(Idb()->GetBasRev(), static_cast<StructRev>(oms_kolm_struct_rev_2_1));
    AnswerBoxes({});
    CInstallIDB_Operation::Operate(Idb());
    // The refusal is the only box. No answer is scripted, as the question must not come up.
    EXPECT_EQ(boxes, std::vector<std::string>{StringText(46265)});
    EXPECT_EQ(InstallRequests(), 0);
    EXPECT_EQ(journal.Count("rebuild"), 1);
}

// Splitters are installed only into a station whose software says it supports them; a station that
// does not say is given the question as any other.
TEST_F(InstallIdbTest, TheSplitterGateStopsWhenTheStationSaysNo)
{
    // splitter puts such a unit into the IDB, available and attribute are what the station checks
    // answer, and stopped is the expected outcome.
    struct Row
    {
        const char* name;
        bool splitter;
        bool available;
        int attribute;
        bool stopped;
    };
    // The first row is the only one that stops, and each of the others differs from it in exactly
    // one condition. A splitter in the IDB, attributes that can be read and a 0 for attribute 17
    // must all come together; if the attributes cannot be read, the 0 is not held against the
    // station.
    const Row rows[] = {
        {"not supported", true, true, 0, true},
        {"supported", true, true, 1, false},
        {"attributes not available", true, false, 0, false},
        {"no splitter", false, true, 0, false},
    };
    UseIpWithNothingFound();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Drop();
        std::vector<std::pair<int, int>> units = {{0, 0}};
        // Function type 118 is the splitter. Unit 0 is in the IDB in every row, so the row without
        // a splitter still has something to install.
        if (row.splitter)
            units.emplace_back(118, 0);
        StationHolds(units);
        ConnectWithLocalIdb();
        // Confirms that the unit really became an object on the terminal; without it the gate
        // would have nothing to find and the row would prove nothing.
        ASSERT_EQ(CObjectManager::Get()->GetNoOfRU(FuncType(118)), row.splitter ? 1 : 0);
        checks.keyAttributesAvailable = row.available;
        checks.splitterAttribute = row.attribute;
        boxes.clear();
        AnswerBoxes({IDNO});
        CInstallIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        // One box in every case: either the refusal or the question, never the refusal followed by
        // the question.
        ASSERT_EQ(boxes.size(), 1u);
        if (row.stopped)
            EXPECT_EQ(boxes[0],
                      "It is not possible to install this configuration into the Kolm.\r\n\r\nThe Kolm "
                      "SW does not support SPLITTER configurations.");
        else
            EXPECT_EQ(boxes[0], kQuestion);
        EXPECT_EQ(InstallRequests(), 0);
    }
}

// The TMA note of a newer-series station with radio units and ALNAs: below revision 181 the IDB cannot
// carry the voltage; from 181 each ALNA at 12 V or 17 V is named, A branches before B.
TEST_F(InstallIdbTest, TheTmaNoteFollowsTheRevisionAndTheVoltages)
{
    // The marks in lines, such as @A1, stand for the names of the ALNA objects, which exist only
    // after the row has connected and are filled in then.
    struct Row
    {
        const char* name;
        OMS_kolm_struct_rev_type revision;
        int cabinetType;
        std::string lines; // between the separators; none at all when empty
    };
    const std::string makeSure =
        "Make sure the RUS Antenna System Voltage settings are correct for TMA(s).\r\n";
    // The first two rows differ only in the revision, the last two only in the cabinet type. In
    // the third row the voltages are the same as in the second, yet type 47 gives no note at all,
    // so the station's series is decisive even where the IDB could carry the voltage.
    const Row rows[] = {
        {"below 181", oms_kolm_struct_rev_35_0, 48, "TMA Voltage can not be provided in IDB.\r\n" + makeSure},
        {"from 181", oms_kolm_struct_rev_36_0, 48,
         "Info        *  RUS Antenna System Voltage of @A1 is 17 V.\r\n"
         "Info        *  RUS Antenna System Voltage of @B0 is 12 V.\r\n" +
             makeSure},
        {"an older-series station", oms_kolm_struct_rev_36_0, 47, ""},
    };
    UseIpWithNothingFound();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Drop();
        // The ALNAs: A 0 at 0 V (no line), A 1 at 17 V, B 0 at 12 V.
        StationHolds({{0, 0}, {7, 0}, {151, 0}, {153, 0}, {20, 0}, {20, 1}, {21, 0}}, row.revision);
        OpenSoundStationImage();
        // The radio units hang on a main unit that carries them.
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        // Number 1 of the main list is the numbering StationHolds gives. The type and the cabinet
        // are written straight into the open IDB, so the objects have to be made again before
        // connecting, or they would still show the old values.
        Types::SetType(*global_IDB, dbh_MainFunction, 1, "DUG", 4);
        SetCabinetType(row.cabinetType);
        RemakeObjects();
        // The plain connect is used because opening the image again would undo the type and
        // cabinet just set.
        ConnectStation();
        ASSERT_EQ(static_cast<int>(Idb()->GetCurrentCabinetType(0)), row.cabinetType);
        ASSERT_EQ(CObjectManager::Get()->GetNoOfRU(FuncType(151)), 1);
        CBaseObject* const a1 = CObjectManager::Get()->GetALNA_A_Obj(1);
        CBaseObject* const b0 = CObjectManager::Get()->GetALNA_B_Obj(0);
        ASSERT_NE(a1, nullptr);
        ASSERT_NE(b0, nullptr);
        // The codes are 2 for 17 V and 1 for 12 V, while 0 gives no line. ALNA A 0 falls into the
        // last case, which is why only A 1 and B 0 appear in the note. The pointers are those of
        // this row's objects, so the function is set anew in each row.
        checks.voltage = [a1, b0](CBaseObject* alna) { return alna == a1 ? 2 : alna == b0 ? 1 : 0; };
        std::string lines = row.lines;
        // Each mark is three characters long and is replaced by the trimmed name of its object.
        // Rows without marks pass through unchanged.
        for (const auto& [mark, alna] : {std::pair{"@A1", a1}, std::pair{"@B0", b0}})
        {
            CString name;
            alna->GetName(name);
            name.Trim();
            if (const std::size_t at = lines.find(mark); at != std::string::npos)
                lines.replace(at, 3, name.GetString());
        }
        boxes.clear();
        AnswerBoxes({IDNO});
        CInstallIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        ASSERT_EQ(boxes.size(), 1u);
        // The note is framed by a separator above and below, but only when there is a note;
        // otherwise the bare question is expected, without two empty separators.
        EXPECT_EQ(boxes[0], (lines.empty() ? "" : kSeparator + lines + kSeparator) + kQuestion);
    }
}

// What an install that did not simply succeed reports, the station library's answer decided by the
// station's reply to the end of the transfer.
TEST_F(InstallIdbTest, AnInstallThatDidNotSucceedIsReportedByItsResult)
{
    const auto text = [](ServiceResult r)
    { return std::string(g_serviceResultTypeConvTableObj.ID_ToText(r, CT_PLAIN_LOOKUP).GetString()); };
    // endResult is the station's raw answer byte; the report shows what the operation makes of the
    // service result that the station library derives from it.
    struct Row
    {
        const char* name;
        std::uint8_t endResult; // the station's answer to the end of the transfer
        std::string report;
    };
    // Answer 17 still counts as installed in the wording, but the terminal has not taken the IDB
    // back, so it is treated like the failure 9 as far as the success steps go: neither row gets
    // them.
    const Row rows[] = {
        {"a base application on the main unit", 17,
         "The IDB is installed in the Kolm !\r\n\r\nA base application is executing on the DXU !\r\nAll IDB "
         "data in the Velk has been transferred to the Kolm,\r\nbut no IDB data in the Kolm has been "
         "transferred to the Velk."},
        {"a transfer fault", 9, "Could not install the IDB!\r\n\r\n" + text(srTransferFault)},
    };
    UseIpWithNothingFound();
    OpenSoundStationImage();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Drop();
        // Request 25 is the end of the transfer. The answer stays set in the model until the next
        // row replaces it.
        model.SetResult(25, row.endResult);
        ConnectStation();
        // Every row installs once and the model keeps its requests across rows, so the count has
        // to start here, after the connect, for the second row to see 1 and not 2.
        const std::size_t from = model.Requests().size();
        boxes.clear();
        frame.titles.clear();
        AnswerBoxes({IDYES});
        CInstallIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        EXPECT_EQ(boxes, (std::vector<std::string>{kQuestion, row.report}));
        EXPECT_EQ(InstallRequests(from), 1);
        // No success step: no reset note, no title; the terminal stays connected on its own IDB.
        EXPECT_TRUE(frame.titles.empty());
        EXPECT_EQ(State(), 4);
        // The log is not cleared between the rows, so this holds for all installs of the test so
        // far.
        EXPECT_EQ(std::count(checks.calls.begin(), checks.calls.end(), "trx mapping"), 0);
    }
}

// The antenna line devices are checked after the Quil link is back, from revision 184 on a station
// with capability 67: what the station cannot tell is reported, and the install stands.
TEST_F(InstallIdbTest, TheAldCheckTellsWhatTheStationCouldNotGive)
{
    // A marker rather than a count: a row with this value has the station report exactly what the
    // IDB holds, instead of setting a number of devices.
    constexpr DWORD kTheIdbs = 99; // the devices the IDB holds
    struct Row
    {
        const char* name;
        ServiceResult result;
        std::string error;
        DWORD devices;
        std::string box; // none when empty
    };
    // An error text takes precedence and is passed on as the reason. Without one, a time-out has
    // its own wording and any other failure the general one. Only an srOK leads to the comparison,
    // where a single device is enough to differ from the IDB and the IDB's own devices give no
    // box.
    const Row rows[] = {
        {"a reason given", srError, "no ALD bus", 0,
         "Failed to get connected ALD from Kolm. Reason:no ALD bus"},
        {"a time-out", srTimeout, "", 0, "Timeout! Failed to get connected ALD from Kolm!"},
        {"another failure", srError, "", 0, "Could not get connected ALD from Kolm!"},
        {"a device the IDB does not hold", srOK, "", 1,
         "ALD System Setup not fully consistent to what is installed"},
        {"the IDB's own devices", srOK, "", kTheIdbs, ""},
    };
    // Capability 67 offers the device check. Capability 0 matters too: it makes the station reset
    // by itself, which takes the Quil link down and has the install bring it back before the
    // devices are asked for.
    model.SetCapabilities({0, 14, 17, 67});
    model.SetResetDelay(std::chrono::milliseconds(100));
    checks.hardware = srOK;
    checks.key = srOK;
    UseIp();
    OpenSoundStationImage();
    linkQuil.scriptAlds = true;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Drop();
        linkQuil.aldResult = row.result;
        linkQuil.aldError = row.error;
        ConnectStation();
        // Each row gets a new device list, so nothing remains of the one before. It is filled
        // after the connect, when the IDB object to copy from is the one the install will use.
        linkQuil.aldWay = std::make_shared<Kolm_ALD_DependencyWay>();
        if (row.devices == kTheIdbs)
            ASSERT_EQ(Idb()->GetKolm_ALD_DependencyWay(*linkQuil.aldWay), srOK);
        else
            linkQuil.aldWay->noOfDevices = row.devices;
        boxes.clear();
        AnswerBoxes({IDYES});
        CInstallIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        // With capability 0 the automatic reset note, text 46270, comes before the question; the
        // comparison and the key check add nothing.
        std::vector<std::string> expected = {StringText(46270) + kQuestion};
        if (!row.box.empty())
            expected.push_back(row.box);
        EXPECT_EQ(boxes, expected);
        // The station is asked once, even after a time-out; the operation reports the failure and
        // does not try again.
        EXPECT_EQ(std::count(linkQuil.calls.begin(), linkQuil.calls.end(), "GetConnectedALDs"), 1);
        EXPECT_EQ(State(), 5) << "the install stands";
        EXPECT_EQ(linkQuil.quilState, dstConnected);
    }
}

// The fast path of a local terminal at the increased speed (over the serial line, on the real clock):
// the install keeps the objects, the connect operation brings both links back with the password kept,
// and the IDB is read back; a failed read-back and a link not restored each have their report.
TEST_F(InstallIdbTest, TheFastPathConnectsAgainAndReadsBack)
{
    // This text is the connect operation's own report. It comes up before the install's report, so
    // a failed Quil link shows the user two boxes after the question.
    const std::string quilFailed =
        "Could not connect the Velk and the Kolm!\r\n\r\n" +
        std::string(g_serviceResultTypeConvTableObj.ID_ToText(srError, CT_PLAIN_LOOKUP).GetString());
    struct Row
    {
        const char* name;
        bool readFails;
        bool quilFails;
        std::vector<std::string> after; // the boxes after the question
        bool connected;
    };
    const Row rows[] = {
        {"read back", false, false, {}, true},
        {"the read-back fails",
         true,
         false,
         {"The IDB was installed in the Kolm\r\n\r\nbut the Velk was not updated.\r\n\r\nRead the IDB from "
          "the Kolm to update the Velk."},
         true},
        {"the Quil link not restored",
         false,
         true,
         {quilFailed, "The IDB was installed in the Kolm\r\n\r\nbut the Velk could not reconnect.\r\n\r\n"
                      "Connect the Velk and read the IDB from the Kolm to update the Velk."},
         false},
    };
    // The station resets by itself, verifies the password and has the increased speed.
    model.SetPassword("Stn-Pw-7731");
    // Capability 0 is needed here as well: the station resets by itself, and the connect operation
    // runs afterwards to bring the links back.
    model.SetCapabilities({0, 14, 17, 27, 66});
    model.SetResetDelay(std::chrono::milliseconds(200));
    checks.hardware = srOK;
    checks.key = srOK;
    UseSerial(0);
    SetRegValue(kSerialKey, "Increased transmission speed", DWORD(1), 0);
    OpenSoundStationImage();
    linkQuil.station = &model;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Drop();
        // Request 29 reads the IDB. The second row makes it fail, so each row first puts the good
        // answer back.
        model.SetResult(29, 0);
        Terminal()->SetKolm_Password("Stn-Pw-7731");
        // The real connect operation is used in place of the helper, because the install runs this
        // same operation again. Both links are then really up, and the Quil state is checked
        // instead of being set by hand.
        CConnectKolm_Operation::Operate(Terminal());
        ASSERT_EQ(State(), 4);
        ASSERT_EQ(linkQuil.quilState, dstConnected);
        const std::size_t before = model.Requests().size();
        // The failures are scripted only after the first connect, so they can hit nothing but the
        // links and the read-back that follow the install. Two Quil errors are queued, so a second
        // attempt fails as well.
        if (row.readFails)
            model.SetResult(29, 12);
        if (row.quilFails)
            linkQuil.answers = {srError, srError};
        // From here on the log holds only the Quil connects made by the install.
        linkQuil.calls.clear();
        // The connect after the install finds the password kept: it is never asked for.
        std::vector<std::string> asked;
        // A password dialog would mean that the password was lost on the way. It is noted and
        // cancelled, so the test fails on the asked list and does not hang in an open dialog.
        velk::ui::ScriptDialog(
            [&asked](velk::ui::CDialog& dialog)
            {
                asked.emplace_back("password asked");
                dialog.ClickDlgButton(IDCANCEL);
            });
        boxes.clear();
        frame.titles.clear();
        AnswerBoxes({IDYES});
        CInstallIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        std::vector<std::string> expected = {StringText(46270) + kQuestion};
        expected.insert(expected.end(), row.after.begin(), row.after.end());
        EXPECT_EQ(boxes, expected);
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(InstallRequests(before), 1);
        // The model counts resets over the whole test and each row causes one: the pointer
        // difference is the row's index, so the first row expects 1 and the third 3.
        EXPECT_EQ(model.Resets(), 1 + static_cast<int>(&row - rows));
        // The connect ran again at the increased speed; then the IDB was asked for.
        const std::vector<std::string> connects = QuilConnects();
        EXPECT_NE(std::find(connects.begin(), connects.end(), "Quil Connect(63,0,0,1)"), connects.end());
        const auto requests = model.Requests();
        // Only requests since the install count. The read is looked for as a request, not as a
        // success, so it is also expected in the row where the station refuses it; only without
        // the Quil link is it never sent.
        const bool readBack =
            std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end(),
                        [](const station_sim::Bytes& r) { return !r.empty() && r[0] == 29; });
        EXPECT_EQ(readBack, !row.quilFails);
        if (row.connected)
        {
            // (After a failed read the station library's own fall-back decides the station link.)
            if (row.after.empty())
            {
                EXPECT_EQ(State(), 5);
            }
            EXPECT_EQ(linkQuil.quilState, dstConnected);
            EXPECT_EQ(Terminal()->GetKolm_Password(), "Stn-Pw-7731");
        }
        else
        {
            // When the Quil link cannot be restored the station link is not kept on its own; both
            // end up down.
            EXPECT_LT(State(), 3);
            EXPECT_EQ(linkQuil.quilState, dstDisconnected);
        }
        // The success steps for the read-back only.
        EXPECT_EQ(frame.titles.size(), row.after.empty() ? 1u : 0u);
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    }
}

// The transmission check of a remote terminal: the terminal's IDB changed against the station's.
class TransmissionCheckTest : public InstallIdbTest
{
protected:
    // Starts each test connected over TCP/IP with the terminal's own IDB, which still equals the
    // station's; a test then changes the one side it is about. If the software revision is too low
    // the ASSERT ends SetUp and the test body is not run.
    void SetUp() override
    {
        InstallIdbTest::SetUp();
        model.SetCapabilities({14, 17, 28});
        UseIp();
        ConnectWithLocalIdb();
        ASSERT_EQ(Kolm_GetKolm_SW_Revision() >= 4, true);
    }
    // The station's interface type and CRC-4 setting as element 31 gives them.
    std::pair<int, int> StationTransmission()
    {
        IDB_Element element;
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The
        // interface type is byte 1 of the element and the CRC-4 setting byte 4.
        EXPECT_EQ(CKolm_Obj::Get()->ReadIDB_Element(static_cast<ElementId>(31), element), srOK);
        return {element.data[1], element.data[4]};
    }
    // Reads the whole configuration and writes it back with two fields changed, so that nothing
    // else in it can differ from the station and cause a stop.
    void SetIdbTransmission(int type, int crc4)
    {
        OMS_kolm_transmission_interf_conf_type conf;
        Kolm_GetTransInterf(&conf);
        conf.interfaceType = static_cast<BYTE>(type);
        conf.crc4 = static_cast<BYTE>(crc4);
        ASSERT_EQ(Kolm_SetTransInterf(&conf, 1), oms_kolm_result_ok);
    }
    // Runs only the check, not the install. True means the install may go on, either because
    // nothing speaks against it or because the user agreed.
    bool Check()
    {
        return CInstallIDB_Operation::CheckTransmissionChange(Idb()->GetBasRev(), Idb()->GetStructRev());
    }
    // Puts together the stop text: first what may not be changed, then what it has to be changed
    // to, then the IDB's own findings if there are some, and the abort note last. An empty kept
    // adds no blank lines.
    static std::string Stop(const std::string& items, const std::string& lines, const std::string& kept = "")
    {
        return "Using Remote Velk or Remote Velk over IP it is not permitted to change:\r\n" + items +
               "\r\n\r\nPlease disconnect and change:\r\n" + lines + (kept.empty() ? "" : "\r\n\r\n" + kept) +
               kAborted;
    }
    static constexpr const char* kAborted = "\r\n\r\nThe IDB installation sequence will be aborted.\r\n";
};

// The station's values are read first and serve as the reference, so the rows hold for either
// CRC-4 setting of the simulator. The message names the station's value, not the IDB's: with T1 in
// the IDB and E1 in the station the user is told to change to E1.
TEST_F(TransmissionCheckTest, AChangeUnderTheRemoteLinkStopsTheInstall)
{
    const auto [stationType, stationCrc4] = StationTransmission();
    ASSERT_EQ(stationType, 0) << "the simulator's station runs E1";
    const std::string stationCrcText =
        g_CRC_4_TypeConvTableObj.ID_ToText(stationCrc4, CT_PLAIN_LOOKUP).GetString();
    struct Row
    {
        const char* name;
        int type;
        int crc4;
        bool goOn;
        std::string box;
    };
    const Row rows[] = {
        {"the same settings", 0, stationCrc4, true, ""},
        {"T1 in the IDB", 1, stationCrc4, false,
         Stop("Transmission Interface", "Transmission Interface to E1")},
        {"CRC-4 changed", 0, stationCrc4 == 0 ? 1 : 0, false,
         Stop("CRC-4 status", "CRC-4 status to " + stationCrcText)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SetIdbTransmission(row.type, row.crc4);
        boxes.clear();
        AnswerBoxes({});
        EXPECT_EQ(Check(), row.goOn);
        EXPECT_EQ(boxes, row.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.box});
        velk::ui::ClearScripts();
    }

    // The IDB's own inconsistencies stop it too, and join the change text.
    SetIdbTransmission(0, stationCrc4);
    checks.idbInfo = srIDB_NotConforming;
    checks.idbInfoText = "Error       *  x";
    const std::string kept = "The following IDB element inconsistencies were detected:\r\nError       *  x";
    boxes.clear();
    AnswerBoxes({});
    EXPECT_FALSE(Check());
    EXPECT_EQ(boxes, std::vector<std::string>{kept + kAborted});
    SetIdbTransmission(1, stationCrc4);
    boxes.clear();
    AnswerBoxes({});
    EXPECT_FALSE(Check());
    EXPECT_EQ(boxes,
              std::vector<std::string>{Stop("Transmission Interface", "Transmission Interface to E1", kept)});
}

// From revision 168 on both sides the Qorv equipment is compared too: the station reads its Qorv
// element as element 90; the value named is the station's, to which the IDB must be changed.
TEST_F(TransmissionCheckTest, AChangedQorvEquipmentStopsTheInstall)
{
    // SetUp has already connected with another station revision and image. Both are to change, so
    // the link is dropped first.
    Drop();
    model.SetRevisions(54, 1); // station software of revision 55:0
    idb_builder::Bytes image = objects_test::StationImageOfTheIdb();
    // The element's place is found as its distance from the start of the open IDB's image and then
    // used in the station's copy. This works only while both have the same layout, so the copy is
    // taken from that very IDB.
    const BYTE* qorv = global_IDB->GetCDB()->m_data.kolm_Qorv->Bound().data;
    const std::size_t at = static_cast<std::size_t>(qorv - global_IDB->GetImage());
    // The element number goes into the first byte and the equipment value into the fourth. The
    // station stays at Integrated for both passes; only the IDB's setting changes.
    image[at] = 90;
    image[at + 3] = static_cast<BYTE>(qeIntegrated);
    model.SetImage(image);
    for (const Qorv_EquipmentType ours : {qePSTU, qeIntegrated})
    {
        SCOPED_TRACE(ours);
        Drop();
        // Set while disconnected, so that the terminal connects with this value in its own IDB.
        // With PSTU the two sides differ and the check stops; with Integrated they agree and no
        // box may appear.
        ASSERT_EQ(Kolm_SetQorv_Equipment(ours), oms_kolm_result_ok);
        ConnectStation();
        ASSERT_GE(static_cast<int>(Idb()->GetBasRev()), 168);
        boxes.clear();
        AnswerBoxes({});
        EXPECT_EQ(Check(), ours == qeIntegrated);
        if (ours == qeIntegrated)
            EXPECT_TRUE(boxes.empty()) << boxes.front();
        else
            EXPECT_EQ(boxes,
                      std::vector<std::string>{Stop("Qorv equipment", "Qorv equipment to Integrated")});
        velk::ui::ClearScripts();
    }
}

// When the station's settings cannot be read there is nothing to compare, so the decision passes
// to the user: No stops the install and Yes lets it go on. The warning explains what is at risk
// before it repeats the question.
TEST_F(TransmissionCheckTest, AnUnreadableStationAsksAndALocalTerminalIsNotChecked)
{
    // A non-zero answer to request 73 makes the station's parameters unreadable. It stays in force
    // for the second call, so only the user's answer differs between the two.
    model.SetResult(73, 1);
    AnswerBoxes({IDNO});
    EXPECT_FALSE(Check());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Could not read current Transmission parameters from Kolm.\r\nIf the Transmission Interface, "
              "CRC-4 status or Kolm Qorv in the IDB is\r\nnot the same as in the Kolm, the connection "
              "between the BSC\r\nand the Kolm will be lost.\r\n\r\n" +
                  kQuestion);
    velk::ui::ClearScripts();
    boxes.clear();
    AnswerBoxes({IDYES});
    EXPECT_TRUE(Check());
    EXPECT_EQ(boxes.size(), 1u);
    velk::ui::ClearScripts();

    // A local terminal: nothing asked of the station.
    setenv("VELK_TERMINAL_TYPE", "0", 1);
    const std::size_t before = model.Requests().size();
    // This result stops a remote terminal, as the test above shows. That the check still returns
    // true, without a box or a request, proves that a local terminal leaves before any of the
    // checks.
    checks.idbInfo = srIDB_NotConforming;
    boxes.clear();
    EXPECT_TRUE(Check());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(model.Requests().size(), before);
    // The environment belongs to the whole process, so the remote type has to be put back or later
    // tests would run as a local terminal. The checks above are EXPECTs, which do not end the
    // test, so this line is reached even if one fails.
    setenv("VELK_TERMINAL_TYPE", "2", 1);
}

} // namespace

namespace
{

// The antenna line devices of the IDB against those the station reports after the install.
TEST(InstallAldCheck, EveryDisagreementHasItsText)
{
    // Close to the text for differing counts but not the same: that one has no exclamation mark
    // and no line break, and it is returned alone.
    const std::string mismatch = "ALD System Setup not fully consistent to what is installed! \r\n";
    const std::string subunits = "Number of subunits/antennas are not matching the ALD System Setup! \r\n";
    // One entry of either side's list; a status of 0 means connected and 1 not connected.
    struct Device
    {
        const char* id;
        DWORD type;
        DWORD instance;
        DWORD subUnits;
        DWORD status;
    };
    struct Row
    {
        const char* name;
        std::vector<Device> ours;
        std::vector<Device> connected;
        std::string text;
    };
    // Devices are matched by id and instance, in any order. An id matches when the station's ends
    // with ours: "123" fits "XY0123", but "0A1" does not fit "A1". For a matched pair the type,
    // the connection and the sub-units are judged separately, so a wrong type that is also not
    // connected and has 1 sub-unit against 2 gives the mismatch twice and the sub-unit text once.
    // For type 1 a reported 0 counts as 1.
    const Row rows[] = {
        {"none on either side", {}, {}, ""},
        {"counts differ",
         {{"A1", 2, 0, 2, 0}},
         {},
         "ALD System Setup not fully consistent to what is installed"},
        {"the same devices",
         {{"A1", 2, 0, 2, 0}, {"B7", 2, 1, 1, 0}},
         {{"B7", 2, 1, 1, 0}, {"A1", 2, 0, 2, 0}},
         ""},
        {"the station's id ends with ours", {{"123", 2, 0, 2, 0}}, {{"XY0123", 2, 0, 2, 0}}, ""},
        {"a tilt unit counts one sub-unit", {{"A1", 1, 0, 1, 0}}, {{"A1", 1, 0, 0, 0}}, ""},
        {"another type", {{"A1", 2, 0, 1, 0}}, {{"A1", 1, 0, 1, 0}}, mismatch},
        {"not connected", {{"A1", 2, 0, 2, 0}}, {{"A1", 2, 0, 2, 1}}, mismatch},
        {"type and connection", {{"A1", 2, 0, 2, 0}}, {{"A1", 1, 0, 1, 1}}, mismatch + mismatch + subunits},
        {"sub-units differ", {{"A1", 2, 0, 2, 0}}, {{"A1", 2, 0, 3, 0}}, subunits},
        {"our id longer matches nothing", {{"0A1", 2, 0, 2, 0}}, {{"A1", 2, 0, 2, 0}}, mismatch},
        {"another instance matches nothing", {{"A1", 2, 0, 2, 0}}, {{"A1", 2, 3, 2, 0}}, mismatch},
        {"two answering one id do not stand in for a missing one",
         {{"7", 2, 0, 2, 0}, {"X9", 2, 0, 2, 0}},
         {{"A7", 2, 0, 2, 0}, {"B7", 2, 0, 2, 0}},
         mismatch},
    };
    // Writes the count and exactly that many entries, so an empty list gives a side without
    // devices.
    const auto fill = [](const std::vector<Device>& devices, Kolm_ALD_DependencyWay& way)
    {
        way.noOfDevices = static_cast<DWORD>(devices.size());
        for (std::size_t i = 0; i < devices.size(); ++i)
        {
            way.device[i].uniqueId = devices[i].id;
            way.device[i].deviceType = devices[i].type;
            way.device[i].aldInstance = devices[i].instance;
            way.device[i].noOfSubUnits = devices[i].subUnits;
            way.device[i].connectionStatus = devices[i].status;
        }
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // New structures for every row, so that entries of a longer list cannot show through in a
        // shorter one.
        auto ours = std::make_unique<Kolm_ALD_DependencyWay>();
        auto connected = std::make_unique<Kolm_ALD_DependencyWay>();
        fill(row.ours, *ours);
        fill(row.connected, *connected);
        // The order of the arguments matters: the IDB's devices come first and the station's
        // second, because the id rule works in one direction only.
        EXPECT_EQ(CInstallIDB_Operation::CompareALDs(*ours, *connected).GetString(), row.text);
    }
}

} // namespace

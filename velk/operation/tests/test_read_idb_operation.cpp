// Read IDB end to end: the IDB read from the station simulator over the real TCP/IP link, with the real
// progress dialog offscreen: the overwrite question, the window title, and every ending that
// disconnects with its text.
#include "link_fixture.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/idb/idb_station_checks.h"
#include "velk/operation/idb/read_idb_operation.h"

#include "outside/configure/configure.h"

#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

using link_test::LinkTest;

class ReadIdbTest : public LinkTest
{
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        UseIp();
        // The station's IDB passes the read's PCM check; the terminal starts without an IDB.
        raw = model.Image();
        ASSERT_NO_FATAL_FAILURE(OpenSoundStationImage());
        CObjectManager::Get()->DeleteObjects();
        global_IDB->ClearIDB();
        SetState(1);
    }
    void Connect()
    {
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(CObjectManager::GetApp()->ConnectKolm(&record, outcome, 0), srOK);
        linkQuil.quilState = dstConnected;
    }
    CIDB_Obj* Idb() { return CObjectManager::Get()->GetIDB_Obj(); }
    // The station's IDB read through the operation, which ends connected with it.
    void ReadStationIdb()
    {
        Connect();
        Boxes(1);
        CReadIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        ASSERT_EQ(State(), 5);
    }
    // The builder's image as it is: its zeroed transmission records fail the PCM check.
    station_sim::Bytes raw;
    // Every box noted and answered `answer`.
    void Boxes(int n, int answer = IDOK)
    {
        velk::ui::NoteMessageBoxes(boxes, n, std::vector<int>(static_cast<std::size_t>(n), answer));
    }
};

TEST_F(ReadIdbTest, AnEmptyIdentityNamesTheWindowAfterTheCabinetType)
{
    // The identity's name blanked in the station's image, where the builder wrote it.
    station_sim::Bytes image = model.Image();
    const std::string name = "BCDE";
    int blanked = 0;
    for (auto at = std::search(image.begin(), image.end(), name.begin(), name.end()); at != image.end();
         at = std::search(at, image.end(), name.begin(), name.end()), ++blanked)
        std::fill(at, at + static_cast<std::ptrdiff_t>(name.size()), static_cast<std::uint8_t>(' '));
    ASSERT_GT(blanked, 0);
    model.SetImage(image);
    Connect();
    Boxes(1);
    CReadIDB_Operation::Operate(Idb());
    velk::ui::ClearScripts();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(State(), 5);
    const std::string cabinet =
        g_cabinetTypeConvTableObj.ID_ToText2(Idb()->GetCurrentCabinetType(0)).GetString();
    EXPECT_EQ(frame.titles, std::vector<std::string>{"Kolm " + cabinet});
}

TEST_F(ReadIdbTest, AReadNamesTheWindowAndAnOverwriteNeedsAYes)
{
    Connect();
    Boxes(1);
    CReadIDB_Operation::Operate(Idb());
    velk::ui::ClearScripts();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(State(), 5);
    Kolm_Identity identity;
    ASSERT_EQ(CObjectManager::GetApp()->GetKolm_Identity(&identity), srOK);
    const std::string name = CString(identity.name).Trim().GetString();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(frame.titles, std::vector<std::string>{name}) << "the station's identity, trimmed";
    // The station's IDB is none the configuration database builds (not supported): the check's note.
    EXPECT_EQ(frame.states, std::vector<std::string>{
                                "2 IDB inconsistencies were found. Please run Check IDB to verify your IDB"});
    EXPECT_EQ(CReadIDB_Operation::Get(), nullptr);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_EQ(Idb()->GetIDB_OperState(), 2);
    EXPECT_EQ(journal.Count("rebuild"), 1);

    // With an IDB held the question comes first; No changes nothing.
    journal.calls.clear();
    frame.titles.clear();
    Boxes(1, IDNO);
    CReadIDB_Operation::Operate(Idb());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Do you really want to overwrite the IDB data in the Velk ?");
    EXPECT_EQ(State(), 5);
    EXPECT_TRUE(frame.titles.empty());
    EXPECT_EQ(journal.Count("rebuild"), 0);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
}

TEST_F(ReadIdbTest, EveryFailedReadIsToldAndDisconnects)
{
    struct Row
    {
        const char* name;
        const char* fault; // for the station, "" none
        bool noIdb;
        bool cancel;
        const char* text;
    };
    const Row rows[] = {
        {"no IDB in the station", "", true, false,
         "Could not Read the Kolm IDB due to No IDB in Kolm!\r\n\r\nThe Velk and Kolm has been "
         "disconnected!"},
        {"cancelled", "", false, true, "Operation cancelled.\r\nThe Velk will be disconnected."},
        {"time-out", "no-reply@29", false, false,
         "Could not Read the Kolm IDB!\r\n\r\nThe Velk and Kolm has been disconnected!"},
    };
    for (const Row& row : rows)
    {
        Drop();
        model.ClearFaults();
        model.SetResult(29, row.noIdb ? 4 : 0);
        Connect();
        if (*row.fault != '\0')
            model.AddFault(*station_sim::ParseFault(row.fault));
        boxes.clear();
        frame.titles.clear();
        Boxes(1);
        if (row.cancel)
        {
            // The user's press, at the first pump once the read's dialog is up.
            model.AddFault(*station_sim::ParseFault("late:400@33"));
            QTimer::singleShot(0,
                               []
                               {
                                   if (CProgressDialog* dialog = CProgressDialog::GetProgressDialog())
                                       PostMessage(dialog->GetSafeHwnd(), WM_COMMAND,
                                                   MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                               });
        }
        CReadIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        ASSERT_EQ(boxes.size(), 1u) << row.name;
        EXPECT_EQ(boxes[0], row.text) << row.name;
        EXPECT_EQ(State(), 1) << row.name;
        EXPECT_EQ(linkQuil.quilState, dstDisconnected) << row.name;
        EXPECT_EQ(frame.titles, std::vector<std::string>{""}) << row.name << ": the title cleared";
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr) << row.name;
        EXPECT_EQ(journal.Last("rebuild"), "rebuild") << row.name;
    }
}

TEST_F(ReadIdbTest, TheOperationsCompareTheHardwareThroughTheStationObject)
{
    // A station that reports its detected hardware (capability 14).
    model.SetCapabilities({14});
    ASSERT_NO_FATAL_FAILURE(ReadStationIdb());
    const IdbStationChecks& checks = GetIdbStationChecks();
    ASSERT_TRUE(checks.compareHardware);
    for (int mode : {0, 1})
    {
        SCOPED_TRACE(mode);
        CString inconsistencies;
        CString information;
        const ServiceResult direct = CKolm_Obj::Get()->CompareHW_AndIDB(mode, inconsistencies, information);
        CString textA;
        CString textB;
        EXPECT_EQ(checks.compareHardware(mode, textA, textB), direct);
        EXPECT_EQ(textA, inconsistencies) << "text A holds the inconsistencies";
        EXPECT_EQ(textB, information) << "text B the lines that agree and the notes";
        EXPECT_TRUE(direct == srIDB_NotConforming || direct == ServiceResult(30)) << int(direct);
        EXPECT_FALSE(information.IsEmpty()) << "the lines that agree";
    }
}

// A station IDB whose PCM parameters are not sound: the read tells what must be corrected before an
// install, and goes on to its end.
TEST_F(ReadIdbTest, UnsoundPcmParametersAreToldAndTheReadGoesOn)
{
    model.SetImage(raw);
    Connect();
    Boxes(2);
    CReadIDB_Operation::Operate(Idb());
    velk::ui::ClearScripts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("The following PCM parameters are not correct:\r\n\r\n", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("\r\nThis must be corrected before the IDB is installed.\r\n"),
              std::string::npos);
    EXPECT_EQ(State(), 5);
    EXPECT_EQ(Idb()->GetIDB_OperState(), 2);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
}

// Mode 1 checks the IDB against what the configuration database builds for it (its type told, the
// check file written to the data folder); mode 0 runs the transmission check alone.
TEST_F(ReadIdbTest, TheIdbTypeIsCheckedThroughTheStationObject)
{
    ASSERT_NO_FATAL_FAILURE(ReadStationIdb());
    const IdbStationChecks& checks = GetIdbStationChecks();
    ASSERT_TRUE(checks.checkIdbInfo);
    const std::filesystem::path checkFile = std::filesystem::path(GetVelkDataFilesPath()) / "check.cfg";
    for (int mode : {1, 0})
    {
        SCOPED_TRACE(mode);
        std::filesystem::remove(checkFile);
        CString type, advice, differences;
        const ServiceResult direct = CKolm_Obj::Get()->GetCheckIDBInfo(type, advice, differences, mode == 1);
        std::filesystem::remove(checkFile);
        CString rowType, result, details;
        EXPECT_EQ(checks.checkIdbInfo(mode, rowType, result, details), direct);
        EXPECT_EQ(rowType, type);
        EXPECT_EQ(result, advice);
        EXPECT_EQ(details, differences);
        EXPECT_EQ(rowType.IsEmpty(), mode == 0) << rowType.str();
        EXPECT_EQ(std::filesystem::exists(checkFile), mode == 1 && rowType != "Not supported (by Velk) IDB");
    }
}

// An IDB the configuration database built for one of its configurations, read from the station: the
// check knows it as a standard IDB and finds it as built. The same file with its cabinet edited to a
// model the database has no configuration of is not supported, and the read notes it.
TEST_F(ReadIdbTest, TheCheckKnowsAnIdbTheDatabaseBuilt)
{
    ConfigParams params;
    params.transmissionType = 0;
    params.noOfCabinets = 1;
    params.cabinet[0].cabinetType = 1;
    params.cabinet[0].powerSystem = 1;
    params.cabinet[0].climateSystem = 4;
    params.noOfAntennaSectors = 1;
    params.antennaSector[0].noOfAntennaSystems = 1;
    params.antennaSector[0].antennaSystem[0].basicConfig = g_basicConfigTypeConvTableObj.TextToID("A18_2.2");
    const std::string built = (folder / "built.cfg").string();
    ASSERT_EQ(CObjectManager::GetApp()->BuildConfiguration(params, built.c_str(), 0), srOK);
    std::string text;
    {
        std::ifstream in(built, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The cabinet named as a plain cabinet, its type in the cabinet information one without a model.
    std::string edited = text;
    const auto replace = [&edited](const std::string& from, const std::string& to)
    {
        int n = 0;
        for (std::size_t at = edited.find(from); at != std::string::npos;
             at = edited.find(from, at + to.size()))
        {
            edited.replace(at, from.size(), to);
            ++n;
        }
        return n;
    };
    ASSERT_EQ(replace("\"KOLM_BEMI\"\t", "\"CABINET\"\t\t"), 1);
    ASSERT_GT(replace("  1\t\t\t\t// Kolm Cabinet Type (1)", "  8\t\t\t\t// Kolm Cabinet Type (1)"), 0);
    const std::string other = (folder / "edited.cfg").string();
    std::ofstream(other, std::ios::binary) << edited;

    struct Row
    {
        const char* name;
        const std::string* file;
        ServiceResult result;
        const char* type;
        std::vector<std::string> notes;
    };
    const std::vector<std::string> note = {
        "2 IDB inconsistencies were found. Please run Check IDB to verify your IDB"};
    const Row rows[] = {
        {"as built", &built, srNoReasonForUpgrade, "Standard IDB", {"0 "}},
        {"edited", &other, srIDB_NotConforming, "Not supported (by Velk) IDB", note},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Drop();
        CObjectManager::Get()->DeleteObjects();
        global_IDB->ClearIDB();
        SetState(1);
        ASSERT_TRUE(model.LoadImageFile(*row.file));
        frame.states.clear();
        ASSERT_NO_FATAL_FAILURE(ReadStationIdb());
        EXPECT_EQ(frame.states, row.notes);
        CString type, advice, differences;
        EXPECT_EQ(CKolm_Obj::Get()->GetCheckIDBInfo(type, advice, differences, true), row.result);
        EXPECT_EQ(type, row.type);
        EXPECT_EQ(differences, "");
    }
}

// The station's IDB names three cabinet units but lists the entries of two cabinets. The transfer takes
// it (the station objects are built from such IDBs soundly); the check after it cannot read the third
// cabinet's entry, tells that as a fault of the IDB and the read fails as any other: told, the links
// taken down, and the program goes on.
TEST_F(ReadIdbTest, AnIdbWhoseCheckFindsACabinetEntryMissingFailsTheRead)
{
    const int cabinets = KindOf(ftCABINET);
    Hold({{dbh_MainFunction, 1, ftDX, 0},
          {cabinets, 1, ftCABINET, 0},
          {cabinets, 2, ftCABINET, 1},
          {cabinets, 3, ftCABINET, 2}},
         false);
    CDBH_IDB_Element* config = global_IDB->GetCDB()->m_data.kolm_Config_Id_3_0;
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->Bound().SetValue(DBH_ConfigId_3_0::Number_of_Entries.offset,
                                         DBH_ConfigId_3_0::Number_of_Entries.width, 2));
    objects_test::MakeTransmissionSound();
    model.SetImage(objects_test::StationImageOfTheIdb());
    CObjectManager::Get()->DeleteObjects();
    global_IDB->ClearIDB();
    SetState(oms_kolm_velk_state_init);
    Connect();
    Boxes(3);
    CReadIDB_Operation::Operate(Idb());
    velk::ui::ClearScripts();
    // The recoverable road's box, once, then the read's failure.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("cabinet_no <= tmp"), std::string::npos);
    EXPECT_EQ(boxes[0].find("terminate"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1], "Could not Read the Kolm IDB!\r\n\r\nThe Velk and Kolm has been disconnected!");
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_NE(NewErrors().find("cabinet_no <= tmp"), std::string::npos);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    // Disconnected; what was transferred stays as the local IDB, as after any read failing past the
    // transfer.
    EXPECT_EQ(State(), oms_kolm_velk_state_local);
}

TEST_F(ReadIdbTest, AnyCheckFindingPutsTheNoteOnTheStatusBar)
{
    const char* const kinds[] = {"hardware", "capabilities", "check"};
    for (const char* kind : kinds)
    {
        SCOPED_TRACE(kind);
        const std::string which = kind;
        std::vector<int> modes;
        IdbStationChecks checks;
        checks.compareHardware = [&](int mode, CString&, CString&)
        {
            modes.push_back(mode);
            return which == "hardware" ? srIDB_NotConforming : ServiceResult(30);
        };
        checks.checkKeyAttribute = [&](CString&)
        { return which == "capabilities" ? srIDB_NotConforming : srOK; };
        checks.checkIdbInfo = [&](int mode, CString&, CString&, CString&)
        {
            modes.push_back(10 + mode);
            return which == "check" ? srIDB_NotConforming : ServiceResult(30);
        };
        const IdbStationChecks previous = SetIdbStationChecks(checks);
        Drop();
        Connect();
        frame.states.clear();
        // From the second round on the terminal holds the IDB read before: the overwrite question.
        Boxes(1, IDYES);
        CReadIDB_Operation::Operate(Idb());
        velk::ui::ClearScripts();
        SetIdbStationChecks(previous);
        EXPECT_EQ(State(), 5);
        EXPECT_EQ(modes, (std::vector<int>{0, 11}));
        EXPECT_EQ(frame.states,
                  std::vector<std::string>{
                      "2 IDB inconsistencies were found. Please run Check IDB to verify your IDB"});
    }
}

} // namespace

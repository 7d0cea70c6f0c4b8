// The automation server end to end: the terminal started as its program starts it (terminal type 2)
// on a session bus of the tests' own, the station simulator on loopback, and clients on their own bus
// connections calling the terminal's objects as another program does.
#include "private_bus.h"
#include "program_fixture.h"

#include "velk/facade/app.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/archive_password.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/operation_manager.h"
#include "velk/shell/automation_server.h"

#include "quil_client/internal/quil_com.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QWidget>

#include <atomic>
#include <csignal>
#include <fstream>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace velk::shell;
using namespace velk::resources;
using shell_test::kReadIdb;
using shell_test::ProgramTest;

// Qt's events, the bus's among them, until `done` or the real-time limit.
bool PumpEvents(const std::function<bool()>& done, int limitMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done())
    {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A client program's connection to the bus.
class Client
{
public:
    explicit Client(const char* name)
        : m_name(QLatin1String(name)), m_bus(QDBusConnection::connectToBus(
                                           QString::fromStdString(shell_test::PrivateSessionBus()), m_name))
    {
    }
    ~Client() { QDBusConnection::disconnectFromBus(m_name); }

    static QDBusMessage Message(const QString& object, const char* interface, const char* method,
                                const QVariantList& arguments)
    {
        const QString path =
            object.isEmpty() ? QLatin1String(kAutomationPath) : QLatin1String(kAutomationPath) + "/" + object;
        QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(kAutomationService), path,
                                                        QLatin1String(interface), QLatin1String(method));
        m.setArguments(arguments);
        return m;
    }
    QDBusPendingCall Start(const QString& object, const char* method, const QVariantList& arguments = {},
                           const char* interface = "")
    {
        return m_bus.asyncCall(Message(object, interface, method, arguments), 120000);
    }
    // The reply, the terminal's events run meanwhile.
    QDBusMessage Call(const QString& object, const char* method, const QVariantList& arguments = {},
                      const char* interface = "")
    {
        QDBusPendingCall call = Start(object, method, arguments, interface);
        EXPECT_TRUE(PumpEvents([&] { return call.isFinished(); }, 120000)) << method;
        return call.reply();
    }
    QString UniqueName() const { return m_bus.baseService(); }

private:
    QString m_name;
    QDBusConnection m_bus;
};

int Index(UINT commandId)
{
    return AutomationOperationIndex(commandId);
}

QVariantList Header(UINT commandId, const char* object, int instance, int runStyle)
{
    return {Index(commandId), QString::fromLatin1(object), instance, runStyle};
}

// A reply's error text, or "ok".
std::string Outcome(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ErrorMessage ? reply.errorMessage().toStdString() : "ok";
}

QMap<QString, QString> MapOf(const QVariant& argument)
{
    QMap<QString, QString> map;
    qvariant_cast<QDBusArgument>(argument) >> map;
    return map;
}

int VisibleDialogs()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->isVisible() && w->windowType() == Qt::Dialog ? 1 : 0;
    return count;
}

class Automation : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_FALSE(shell_test::PrivateSessionBus().empty());
        setenv("DBUS_SESSION_BUS_ADDRESS", shell_test::PrivateSessionBus().c_str(), 1);
    }
    void TearDown() override
    {
        SetAutomationUser(getuid());
        ResetAutomationEntries();
        ProgramTest::TearDown();
        // The Quil session test ran the program's own Quil client.
        ResetQuilClientModule();
    }
    // The Connect block for the simulator, its password as a technician types it.
    QVariantList ConnectRequest(int runStyle) const
    {
        QVariantList r = Header(46043, "Velk", -1, runStyle);
        r << QString("62") << QString("1") << QString("site") << QString("") << QString("127.0.0.1")
          << QString("") << QString::number(m_station->Port()) << QString("") << QString("secret12")
          << QString("") << QString("00000008") << QString("");
        return r;
    }
    static bool WizardRunning() { return COperationManager::Get()->IsWizardRunning(); }
};

TEST_F(Automation, AClientConnectsReadsAndGetsTheStationsInformationCheckAndArchives)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(AutomationServed());
    Client client("wizard");

    // Introspection tells the record's methods and the objects below it.
    const QDBusMessage introspection =
        client.Call("", "Introspect", {}, "org.freedesktop.DBus.Introspectable");
    const std::string xml = introspection.arguments().value(0).toString().toStdString();
    for (const char* part : {"name=\"RunOperation\"", "<node name=\"Quil_Wizard\"/>",
                             "<node name=\"Connect\"/>", "<node name=\"VelkZipOperation\"/>"})
        EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;

    EXPECT_EQ(Outcome(client.Call("", "Init")), "ok");
    EXPECT_TRUE(WizardRunning()) << "attached";

    // Connect without a window (run style 0): a dialog would be noted and cancelled. Then the IDB read
    // from the station.
    NoteBoxes(6);
    int dialogsShown = 0;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            m_dialogs.push_back(d.GetTemplateId());
            dialogsShown += VisibleDialogs();
            d.ClickDlgButton(IDCANCEL);
        });
    const QDBusMessage connected = client.Call("Connect", "Run", ConnectRequest(VELK_RUN_NODIALOG));
    velk::ui::ClearScripts();
    ASSERT_EQ(Outcome(connected), "ok") << DataFile("velk.err");
    EXPECT_TRUE(m_dialogs.empty()) << "run style 0 opens no window";
    EXPECT_EQ(dialogsShown + VisibleDialogs(), 0);
    ASSERT_EQ(State(), 3) << DataFile("velk.err");
    frame->SendMessage(WM_COMMAND, kReadIdb);
    ASSERT_EQ(State(), 5) << DataFile("velk.err");

    // The object and operation queries: the station object offers Check IDB now.
    const QDBusMessage objects = client.Call("", "GetObjectNames");
    EXPECT_TRUE(objects.arguments().value(0).toStringList().contains("Kolm"));
    QList<int> offered;
    qvariant_cast<QDBusArgument>(
        client.Call("", "GetObjectOperations", {QString("Kolm"), -1}).arguments().value(0)) >>
        offered;
    EXPECT_TRUE(offered.contains(Index(46024)));
    EXPECT_FALSE(offered.contains(Index(46064))) << "zip is the terminal object's";

    // Get Info on the station object: its map.
    const QDBusMessage info = client.Call("VelkGetInformation", "Run", {QString("Kolm"), -1});
    ASSERT_EQ(Outcome(info), "ok");
    EXPECT_EQ(MapOf(info.arguments().value(0)).value("Object Name"), "Kolm");
    const QDBusMessage name = client.Call("VelkGetInformation", "Lookup", {QString("Object Name")});
    EXPECT_EQ(name.arguments().value(0).toString(), "Kolm");

    // Check IDB through the record: its map comes back with the code.
    const QDBusMessage check = client.Call("", "RunOperation", Header(46024, "Kolm", -1, VELK_RUN_NODIALOG));
    ASSERT_EQ(Outcome(check), "ok") << DataFile("velk.err");
    EXPECT_FALSE(MapOf(check.arguments().value(2)).isEmpty());

    // Zip a file and unzip it again through their objects.
    const std::filesystem::path file = folder / "note.txt";
    std::ofstream(file) << "field note";
    const std::filesystem::path archive = folder / "notes.zip";
    EXPECT_EQ(
        Outcome(client.Call("VelkZipOperation", "Set",
                            {QString("se.halvex.VelkAutomation.VelkZipOperation"), QString("path"),
                             QVariant::fromValue(QDBusVariant(QString::fromStdString(archive.string())))},
                            "org.freedesktop.DBus.Properties")),
        "ok");
    EXPECT_EQ(Outcome(client.Call("VelkZipOperation", "AddElement", {QString::fromStdString(file.string())})),
              "ok");
    EXPECT_EQ(Outcome(client.Call("VelkZipOperation", "Run")), "ok") << DataFile("velk.err");
    ASSERT_TRUE(std::filesystem::exists(archive));
    const QDBusMessage opened = client.Call("VelkUnzipOperation", "OpenUnzip",
                                            {QString::fromStdString(archive.string()), QString("")});
    ASSERT_EQ(Outcome(opened), "ok");
    EXPECT_EQ(opened.arguments().value(0).toUInt(), 1u);
    const QDBusMessage content = client.Call("VelkUnzipOperation", "GetCurrentFile");
    ASSERT_EQ(Outcome(content), "ok");
    EXPECT_EQ(content.arguments().value(0).toByteArray(), QByteArray("field note"));
    EXPECT_EQ(Outcome(client.Call("VelkUnzipOperation", "Close")), "ok");
    velk::ui::ClearScripts();
}

TEST_F(Automation, TheQuilWizardRunsASessionOnTheStationsQuilSideAndTellsItsErrorsAsTheClientsErrors)
{
    ASSERT_TRUE(velk::operation::StoreArchivePassword("wizard7"));
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // The program's own Quil client, which the simulator's Quil side answers.
    InstallQuilClient();
    Client client("quil");
    NoteBoxes(6);
    ASSERT_EQ(Outcome(client.Call("Connect", "Run", ConnectRequest(VELK_RUN_NODIALOG))), "ok")
        << DataFile("velk.err");
    const std::filesystem::path log = folder / "quil.log";
    const QString logName = QString::fromStdString(log.string());
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "SendCmd", {QString("RXMOP:MOTY=RXOTG;"), 10000})),
              "Session not started");
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "InitSession", {QString(261, 'q')})),
              "Filename length out of range.");
    // A failed run's own text reaches the client as the error's.
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "InitSession",
                                  {QString::fromStdString((folder / "missing" / "quil.log").string())})),
              "Could not create logfile!");
    ASSERT_EQ(Outcome(client.Call("Quil_Wizard", "InitSession", {logName})), "ok") << DataFile("velk.err");
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "InitSession", {logName})), "Session already started");
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "SendCmd", {QString("RXMOP:MOTY=RXOTG;"), 10000})), "ok")
        << DataFile("velk.err");
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "EndSession")), "ok");
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "SendCmd", {QString("RXMOP:MOTY=RXOTG;"), 10000})),
              "Session not started");
    velk::ui::ClearScripts();
    // The session's log, archived under the password: the command and what the station answered.
    ASSERT_EQ(Outcome(client.Call("VelkUnzipOperation", "OpenUnzip", {logName, QString("wizard7")})), "ok");
    const QDBusMessage content = client.Call("VelkUnzipOperation", "GetCurrentFile");
    ASSERT_EQ(Outcome(content), "ok");
    const std::string text = content.arguments().value(0).toByteArray().toStdString();
    const std::size_t sent = text.find("RXMOP:MOTY=RXOTG;");
    ASSERT_NE(sent, std::string::npos) << text;
    EXPECT_NE(text.find("C:Ok", sent), std::string::npos) << "the station's answer follows\n" << text;
}

TEST_F(Automation, RunStyleOneOpensTheOperationsDialogPrefilledFromTheBlock)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    Client client("visible");
    NoteBoxes(6);
    CString address;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            m_dialogs.push_back(d.GetTemplateId());
            address = d.GetDlgItemText(IDC_BSC_ADDRESS);
            d.ClickDlgButton(IDOK);
        });
    const QDBusMessage connected = client.Call("Connect", "Run", ConnectRequest(VELK_RUN_WITHDIALOG));
    velk::ui::ClearScripts();
    EXPECT_EQ(Outcome(connected), "ok") << DataFile("velk.err");
    EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_CONNECT_RVELKIP});
    EXPECT_EQ(address, "127.0.0.1") << "filled from the block";
    EXPECT_EQ(State(), 3);
}

// The import's object: a ".ssb" file the terminal exported comes back into the IDB read from the
// station once the terminal holds it alone; a file that cannot be used fails for the client and
// leaves the IDB as it was. While connected to the station the import is not offered.
TEST_F(Automation, TheImportObjectTakesTheClientsFileIntoTheReadIdbAndTellsWhenItCannot)
{
    ASSERT_NO_FATAL_FAILURE(HoldCreatedStation("Bira"));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CApp* const app = CObjectManager::GetApp();
    ASSERT_EQ(app->SetESB_DelayList(shell_test::EsbDelays(17)), srOK);
    const std::string exported = (folder / "site.ssb").string();
    ASSERT_EQ(CObjectManager::Get()->GetIDB_Obj()->ExportSiteSpecificData(nullptr, exported.c_str()), srOK)
        << DataFile("velk.err");
    ASSERT_EQ(app->SetESB_DelayList(shell_test::EsbDelays(99)), srOK);
    Client client("importer");
    const std::string xml =
        client.Call("SiteSpecDataImport", "Introspect", {}, "org.freedesktop.DBus.Introspectable")
            .arguments()
            .value(0)
            .toString()
            .toStdString();
    EXPECT_NE(xml.find("name=\"FileName\" type=\"s\""), std::string::npos) << xml;
    auto request = [](const std::string& file)
    {
        QVariantList r = Header(ID_SITE_DATA_IMPORT, "IDB", -1, VELK_RUN_NODIALOG);
        for (int f = 0; f < VelkSiteSpecDataImportRun::kFlags; ++f)
            r << (f == 20 ? 1 : 0); // ESB Delay List
        r << QString::fromStdString(file);
        return r;
    };
    int windows = 0;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            ++windows;
            d.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(Outcome(client.Call("SiteSpecDataImport", "Run", request(exported))),
              "The operation is not offered for IDB now");
    NoteBoxes(4);
    frame->SendMessage(WM_COMMAND, shell_test::kDisconnect);
    app->WaitDisconnectKolm();
    ASSERT_EQ(State(), 2);
    struct Case
    {
        std::string file;
        const char* outcome;
        DWORD delay;
    };
    const Case cases[] = {
        {(folder / "missing.ssb").string(), "The operation was not carried out", 99},
        {exported, "ok", 17},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Outcome(client.Call("SiteSpecDataImport", "Run", request(c.file))), c.outcome) << c.file;
        ESB_DelayArray now;
        ASSERT_EQ(app->GetESB_DelayList(now), srOK);
        ASSERT_EQ(now.GetSize(), 1) << c.file;
        EXPECT_EQ(now[0].esbDelay, c.delay) << c.file;
    }
    velk::ui::ClearScripts();
    EXPECT_EQ(windows, 0) << "run style 0 opens no window";
}

TEST_F(Automation, MalformedRequestsAreRefusedWithTheirReasonAndTheTerminalServesOn)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    Client client("careless");
    QVariantList longFile = Header(46244, "IDB", -1, VELK_RUN_NODIALOG);
    longFile << QString(261, 'f');
    struct Case
    {
        const char* object;
        const char* method;
        QVariantList arguments;
        const char* error;
    };
    const Case cases[] = {
        {"", "RunOperation", {9999, QString("IDB"), -1, 0}, "Unknown operation index 9999"},
        {"",
         "RunOperation",
         {Index(46024), QString("Kolm"), -1},
         "RunOperation takes the arguments (isii), not (isi)"},
        {"", "RunOperation", Header(46244, "IDB", -1, 0),
         "The operation OpenIDB takes the File block, not the no block"},
        {"File", "Run", longFile, "The file name is longer than 260 characters"},
        {"", "RunOperation", Header(46024, "NoSuchObject", 3, 0), "No object NoSuchObject with instance 3"},
        {"",
         "RunOperation",
         {Index(46024), QString::fromUtf8("\xe2\x82\xac\xe4\xb8\x80"), -1, 0},
         "Argument 2 holds a character the terminal cannot hold"},
        {"Quil_Wizard", "SendCmd", {QString("RLSTP;")}, "SendCmd takes the arguments (si), not (s)"},
        {"VelkZipOperation", "Explode", {}, "No such method of VelkZipOperation"},
        {"VelkUnzipOperation",
         "OpenUnzip",
         {QString(261, 'a'), QString("")},
         "The path is longer than 260 characters"},
    };
    for (const Case& c : cases)
    {
        const QDBusMessage reply = client.Call(QLatin1String(c.object), c.method, c.arguments);
        EXPECT_EQ(Outcome(reply), c.error) << c.method;
    }
    // Served on: a good request after them.
    const QDBusMessage names = client.Call("", "GetOperationNames");
    ASSERT_EQ(Outcome(names), "ok");
    EXPECT_EQ(names.arguments().value(0).toStringList().value(Index(46024)), "CheckIDB");
    EXPECT_EQ(DataFile("velk.err"), "") << "a refused request is no error of the terminal's";
}

TEST_F(Automation, ACallerOfAnotherUserIsRefusedAndNeverAttaches)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // The bus tells the caller's user; the terminal poses as another user's.
    SetAutomationUser(getuid() + 1);
    Client stranger("stranger");
    const QDBusMessage reply =
        stranger.Call("", "RunOperation", Header(46280, "Kolm", -1, VELK_RUN_NODIALOG));
    EXPECT_EQ(reply.errorName().toStdString(), "org.freedesktop.DBus.Error.AccessDenied");
    EXPECT_FALSE(WizardRunning());
    EXPECT_NE(DataFile("velk.err").find("An automation client of another user was refused."),
              std::string::npos);
}

// An entry that takes its time, as a station's operation does: its waits run the events, the bus's too.
struct SlowEntry
{
    std::vector<std::string>* trace;
    std::function<void()> whileRunning;
    bool operator()(CBaseObject*, VelkRun& block, VelkResult& result) const
    {
        trace->push_back("enter " + std::string(block.objectName.GetString()));
        if (whileRunning)
            whileRunning();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        trace->push_back("leave");
        result.map.SetAt("Object Name", "slow");
        return true;
    }
};

TEST_F(Automation, TwoClientsAreServedOneAfterTheOtherAndWizardModeEndsWithTheLast)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> trace;
    auto first = std::make_unique<Client>("first");
    auto second = std::make_unique<Client>("second");
    // The second request goes out while the first is inside its entry, so it arrives mid-request
    // whatever the order two connections reach the bus in.
    std::optional<QDBusPendingCall> b;
    SetAutomationEntry(
        AutomationTarget::kGetInfo,
        SlowEntry{&trace, [&]
                  {
                      if (!b)
                          b = second->Start("VelkGetInformation", "Run", {QString("Velk"), -1});
                  }});
    QDBusPendingCall a = first->Start("VelkGetInformation", "Run", {QString("Kolm"), -1});
    ASSERT_TRUE(PumpEvents([&] { return b.has_value(); }));
    ASSERT_TRUE(PumpEvents([&] { return a.isFinished() && b->isFinished(); }));
    EXPECT_EQ(Outcome(a.reply()), "ok");
    EXPECT_EQ(Outcome(b->reply()), "ok");
    EXPECT_EQ(trace, (std::vector<std::string>{"enter Kolm", "leave", "enter Velk", "leave"}));
    EXPECT_TRUE(WizardRunning());
    first.reset();
    PumpEvents([] { return false; }, 300);
    EXPECT_TRUE(WizardRunning()) << "the second client still attached";
    second.reset();
    EXPECT_TRUE(PumpEvents([] { return !WizardRunning(); }, 5000)) << "the last client gone";
}

TEST_F(Automation, AClientKilledMidRequestLeavesNoWizardModeAndTheTerminalServesOn)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> trace;
    std::atomic<pid_t> child{-1};
    SetAutomationEntry(AutomationTarget::kGetInfo, SlowEntry{&trace, [&] { kill(child.load(), SIGKILL); }});
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        execlp("dbus-send", "dbus-send", "--session", "--print-reply", "--dest=se.halvex.VelkAutomation",
               "/VelkAutomation/VelkGetInformation", "se.halvex.VelkAutomation.VelkGetInformation.Run",
               "string:Kolm", "int32:-1", static_cast<char*>(nullptr));
        _exit(127);
    }
    child = pid;
    ASSERT_TRUE(PumpEvents([&] { return trace.size() == 2; }));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status)) << "killed inside its request";
    EXPECT_TRUE(PumpEvents([] { return !WizardRunning(); }, 5000)) << "its end seen on the bus";
    ResetAutomationEntries();
    Client next("next");
    const QDBusMessage info = next.Call("VelkGetInformation", "Run", {QString("Kolm"), -1});
    EXPECT_EQ(Outcome(info), "ok");
    EXPECT_EQ(MapOf(info.arguments().value(0)).value("Object Name"), "Kolm");
}

// The built program, offscreen, in folders of its own; its general log once it has started.
std::string ProgramLog(const std::filesystem::path& folder, const char* busAddress)
{
    const pid_t child = fork();
    if (child == 0)
    {
        setenv("VELK_CONFIG_DIR", (folder / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (folder / "machine").c_str(), 1);
        setenv("VELK_DATA_DIR", (folder / "data").c_str(), 1);
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", busAddress, 1);
        execl(VELK_PROGRAM, VELK_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto log = folder / "data" / "velk.log";
    auto text = [&]
    {
        std::ifstream in(log);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (int i = 0; i < 1000 && text().find("automation") == std::string::npos; ++i)
        usleep(10000);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the terminal ran and ended as before";
    return text();
}

TEST_F(Automation, ASecondTerminalOrOneWithoutABusOwnsNoNameAndSaysSoOnce)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(AutomationServed());
    struct Case
    {
        std::string bus;
        const char* line;
    };
    const Case cases[] = {
        {shell_test::PrivateSessionBus(),
         "Another terminal of this user serves automation: automation clients reach that one."},
        {"unix:path=" + (folder / "no-bus").string(), "No session bus: automation is off."},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        const std::filesystem::path own = folder / ("second" + std::to_string(n++));
        const std::string log = ProgramLog(own, c.bus.c_str());
        const std::size_t at = log.find(c.line);
        EXPECT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find(c.line, at + 1), std::string::npos) << "once";
    }
    // The first terminal still serves.
    Client client("after");
    EXPECT_EQ(Outcome(client.Call("", "Init")), "ok");
}

} // namespace

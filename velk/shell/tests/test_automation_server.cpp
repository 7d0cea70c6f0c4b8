// The automation server end to end: the terminal started as its program starts it (terminal type 2)
// on a session bus of the tests' own, the station simulator on loopback, and clients on their own bus
// connections calling the terminal's objects as another program does.
#include "private_bus.h"
#include "program_fixture.h"

#include "velk/dialogs/battery/define_battery_parameters_dialog.h"
#include "velk/dialogs/antenna/define_loss_dialog.h"
#include "velk/dialogs/node/define_node_parameters_dialog.h"
#include "velk/dialogs/node/hub_position.h"
#include "velk/dialogs/battery/reconnect_disconnect_voltage_view.h"
#include "velk/facade/app.h"
#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/esb.h"
#include "velk/objects/station/pcm.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/alna.h"
#include "velk/objects/units/battery.h"
#include "velk/objects/units/cabinet_sub.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/feeder.h"
#include "velk/objects/units/tx_antenna.h"
#include "velk/operation/archive_password.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/battery_parameters_resources.h"
#include "velk/resources/battery_test_resources.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/shell/automation_server.h"

#include "general/conv_tables.h"
#include "platform/core/formatted_string.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_ctrl.h"
#include "quil_client/internal/quil_com.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QWidget>

#include <atomic>
#include <csignal>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sys/wait.h>
#include <unistd.h>

// One entry of the ESB delay list as a client sends it: TG instance and delay, (qq).
struct EsbPair
{
    // Both fields are 16-bit because D-Bus type q is an unsigned 16-bit number. The largest delay
    // a client can send is therefore 65535, the value the refused DefineESB_Delay case uses.
    ushort tg = 0;
    ushort delay = 0;
};
// Lets a QVariant carry an EsbPair. This alone does not put one on the bus: the two stream
// operators below and the registration in SetUp are needed as well.
Q_DECLARE_METATYPE(EsbPair)
QDBusArgument& operator<<(QDBusArgument& out, const EsbPair& pair)
{
    // The structure brackets make the two numbers one (qq) element. Without them the list would be
    // marshalled as an array of loose numbers and its signature would no longer be a(qq).
    out.beginStructure();
    out << pair.tg << pair.delay;
    out.endStructure();
    return out;
}
// Qt registers a D-Bus type only when it can be both written and read, so this operator is needed
// although the tests send lists of pairs and read none back from a reply.
const QDBusArgument& operator>>(const QDBusArgument& in, EsbPair& pair)
{
    // The fields are read in the order they were written, since the wire format carries no field
    // names. A swap on one side only would exchange instance and delay silently.
    in.beginStructure();
    in >> pair.tg >> pair.delay;
    in.endStructure();
    return in;
}

namespace
{

using namespace velk::shell;
using namespace velk::resources;
using shell_test::kReadIdb;
using shell_test::ProgramTest;

// Qt's events, the bus's among them, until `done` or the real-time limit.
bool PumpEvents(const std::function<bool()>& done, int limitMs = 30000)
{
    // Measures real time, not the test clock m_clock, because the bus daemon and child processes
    // run on real time.
    QElapsedTimer timer;
    timer.start();
    // The condition is looked at before the events run, so one that already holds returns true at
    // once. A condition that is never true turns the call into a plain wait that keeps the
    // terminal served.
    while (!done())
    {
        if (timer.elapsed() > limitMs)
            return false;
        // One pass handles pending events for at most about 20 ms, so the condition and the limit
        // are looked at again soon. A single handler that runs longer, such as a slow operation,
        // holds the loop for its whole time.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A client program's connection to the bus.
class Client
{
public:
    // Qt keeps bus connections by name, and a second connect under a name in use yields the same
    // connection. Each client alive at the same time therefore needs a name of its own, or the
    // terminal would see two of them as one caller.
    explicit Client(const char* name)
        : m_name(QLatin1String(name)), m_bus(QDBusConnection::connectToBus(
                                           QString::fromStdString(shell_test::PrivateSessionBus()), m_name))
    {
    }
    // Drops the connection from Qt's table. The link itself closes when m_bus, the last reference,
    // is destroyed right after this body. That disappearance from the bus is what the terminal
    // takes as the end of the client.
    ~Client() { QDBusConnection::disconnectFromBus(m_name); }

    // Builds the call without sending it. An empty object name addresses the record at the root
    // path, and any other name a child of it: "Connect" becomes kAutomationPath + "/Connect".
    static QDBusMessage Message(const QString& object, const char* interface, const char* method,
                                const QVariantList& arguments)
    {
        const QString path =
            object.isEmpty() ? QLatin1String(kAutomationPath) : QLatin1String(kAutomationPath) + "/" + object;
        // The call is addressed to the service name, not to a connection, so it reaches whichever
        // terminal owns that name at the moment.
        QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(kAutomationService), path,
                                                        QLatin1String(interface), QLatin1String(method));
        m.setArguments(arguments);
        return m;
    }
    // Sends the request and returns at once. The client and the terminal live in one process and
    // on one thread here, so a blocking call would wait for a reply that the same thread has to
    // produce.
    QDBusPendingCall Start(const QString& object, const char* method, const QVariantList& arguments = {},
                           const char* interface = "")
    {
        // The 120000 ms match the limit in Call. Qt's own default is far shorter and could end a
        // connect or an IDB read with a timeout error of the client's side.
        return m_bus.asyncCall(Message(object, interface, method, arguments), 120000);
    }
    // The reply, the terminal's events run meanwhile.
    QDBusMessage Call(const QString& object, const char* method, const QVariantList& arguments = {},
                      const char* interface = "")
    {
        // Start only queues the request. The terminal handles it, and the reply comes back, inside
        // the PumpEvents call that follows.
        QDBusPendingCall call = Start(object, method, arguments, interface);
        EXPECT_TRUE(PumpEvents([&] { return call.isFinished(); }, 120000)) << method;
        return call.reply();
    }
    QString UniqueName() const { return m_bus.baseService(); }

private:
    // Declared before m_bus because the constructor passes m_name to connectToBus, and members are
    // initialised in the order of their declaration.
    QString m_name;
    QDBusConnection m_bus;
};

// Turns a menu command ID into the operation index that travels on the bus. The tests go by
// command IDs, so they do not depend on the position of an operation in the automation table.
int Index(UINT commandId)
{
    return AutomationOperationIndex(commandId);
}

// The four arguments every operation request begins with, signature (isii): index, object name,
// instance, run style. A block's own fields are appended behind them with << or +. Objects such as
// "Kolm" and "IDB" are addressed with instance -1, numbered units with their index.
QVariantList Header(UINT commandId, const char* object, int instance, int runStyle)
{
    return {Index(commandId), QString::fromLatin1(object), instance, runStyle};
}

// A reply's error text, or "ok".
std::string Outcome(const QDBusMessage& reply)
{
    // Only the message type decides. The code that a successful run returns as its first argument
    // is compared separately with kAutomationDone.
    return reply.type() == QDBusMessage::ErrorMessage ? reply.errorMessage().toStdString() : "ok";
}

// Qt hands a string map from the bus over as an undecoded QDBusArgument, not as a ready QMap. It
// has to be cast and then streamed out, so toMap() on the reply would not do.
QMap<QString, QString> MapOf(const QVariant& argument)
{
    QMap<QString, QString> map;
    qvariant_cast<QDBusArgument>(argument) >> map;
    return map;
}

// Counts the dialogs that are really on the screen by asking Qt itself. This is a second witness
// beside the dialog scripts, which see a dialog only when it is run through them.
int VisibleDialogs()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->isVisible() && w->windowType() == Qt::Dialog ? 1 : 0;
    return count;
}

// A control's text, and the text of a list's selected row.
std::string Text(velk::ui::CWnd& d, int id)
{
    // A missing control gives a text of its own, so the comparison fails with a readable value
    // instead of the test process crashing on a null pointer.
    velk::ui::CWnd* const control = d.GetDlgItem(id);
    return control != nullptr ? control->GetWindowText().GetString() : "no control";
}
std::string Selected(velk::ui::CDialog& d, int id)
{
    // The cast gives null for a missing control and for one that is no list. Both, and a list
    // without a selection, end in an empty string, so an empty result alone does not tell which of
    // the three it was.
    auto* const list = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(id));
    CString text;
    // GetCurSel is negative when no row is selected, and such an index must not reach GetLBText.
    if (list != nullptr && list->GetCurSel() >= 0)
        list->GetLBText(list->GetCurSel(), text);
    return text.GetString();
}

// One define block kind as a client drives it: the bad block and the text its dialog refuses it with,
// the good block and what the IDB then holds, and a third block whose values the dialog opens with
// in run style 1 (none for a dialog not driven so).
struct BlockCase
{
    // The name of the block's object below the root path. DriveDefineBlocks calls Run on it, and
    // it labels the failures of the case.
    const char* block;
    // The command ID, turned into the operation index when the request is built. Two blocks can
    // share one: DefineDelay and DefineESB_Delay both go by ID_DEFINE_FEEDER_AND_ESB_DELAY and
    // differ in block and target object.
    UINT command;
    std::string object;
    int instance;
    // The block's fields only, without the header. The types must match the block's signature
    // exactly, or the request is refused for its signature before the dialog's check is reached.
    QVariantList bad;
    // A part of the text expected in velk.err. It is not the reply's text: the client is told only
    // that the operation was not carried out.
    const char* refusal;
    QVariantList good;
    // Reads the value back from the IDB as text. It is called several times per case, so it must
    // not change anything.
    std::function<std::string()> readBack;
    // What readBack gives after the good block. It has to differ from what the IDB holds at first,
    // which DriveDefineBlocks asserts.
    std::string stored;
    // Should differ from the good block in the field that is shown. Otherwise the dialog could
    // open with the IDB's value and still pass.
    QVariantList shownBlock;
    // Reads one value from the open dialog. A null function leaves out the run style 1 part of the
    // case.
    std::function<std::string(velk::ui::CDialog&)> shown;
    std::string opensWith;
};

// Puts the terminal on the private bus for each test and holds the requests that several tests
// send. What a test changes process-wide, namely the served user, the entries and the Quil client,
// is put back in TearDown, because all tests share one process.
class Automation : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Without a private bus the test stops here, before the environment is changed or a
        // terminal is started.
        ASSERT_FALSE(shell_test::PrivateSessionBus().empty());
        // Has to happen before StartProgram, since the terminal looks its session bus up in the
        // environment. Programs the tests start inherit it too, and so dbus-send finds the same
        // bus.
        setenv("DBUS_SESSION_BUS_ADDRESS", shell_test::PrivateSessionBus().c_str(), 1);
        // The pair and its list are registered separately. The list is what travels as a(qq), and
        // it can only be marshalled once its element type is known to QtDBus.
        qDBusRegisterMetaType<EsbPair>();
        qDBusRegisterMetaType<QList<EsbPair>>();
    }
    void TearDown() override
    {
        // Puts the real user back after the test that poses as another one. Otherwise the clients
        // of the following tests would be refused.
        SetAutomationUser(getuid());
        // Replacement entries hold references to local variables of their test, which are gone by
        // now. They must not outlive the test body.
        ResetAutomationEntries();
        ProgramTest::TearDown();
        // The Quil session test ran the program's own Quil client.
        ResetQuilClientModule();
    }
    // The Connect block for the simulator, its password as a technician types it.
    QVariantList ConnectRequest(int runStyle) const
    {
        // Twelve fields follow the header, all of them strings, even the port. The port is asked
        // from the simulator at the time of the call, so the simulator must be listening first.
        // The password goes out in lower case and reaches the controller as SECRET12.
        QVariantList r = Header(46043, "Velk", -1, runStyle);
        r << QString("62") << QString("1") << QString("site") << QString("") << QString("127.0.0.1")
          << QString("") << QString::number(m_station->Port()) << QString("") << QString("secret12")
          << QString("") << QString("00000008") << QString("");
        return r;
    }
    // Each block kind's case driven over the bus: the bad block refused with its dialog's text in the
    // error log and the IDB unchanged, the good one stored and read back, and in run style 1 the
    // dialog opened with the third block's values and left with Cancel.
    void DriveDefineBlocks(Client& client, std::span<const BlockCase> cases, int& windows)
    {
        // The notes a dialog shows as it opens in run style 1 are answered.
        NoteBoxes(20);
        // The cases run one after the other on the same open IDB, so each starts from what the
        // earlier ones have stored.
        for (const BlockCase& c : cases)
        {
            SCOPED_TRACE(c.block);
            // Taken before the first request. It serves twice: to show that the good value is not
            // there already, and to show that the bad block changed nothing.
            const std::string before = c.readBack();
            // If the IDB held the expected value from the start, the good run would pass without
            // storing anything. The test stops rather than prove nothing.
            ASSERT_NE(before, c.stored);
            auto request = [&](const QVariantList& values, int runStyle)
            { return Header(c.command, c.object.c_str(), c.instance, runStyle) + values; };
            // The error log grows over the whole test. Remembering its length lets the search
            // below see only what this run adds, so a refusal logged by an earlier case cannot
            // satisfy this one.
            const std::size_t logged = DataFile("velk.err").size();
            EXPECT_EQ(Outcome(client.Call(c.block, "Run", request(c.bad, VELK_RUN_NODIALOG))),
                      "The operation was not carried out");
            EXPECT_NE(DataFile("velk.err").find(c.refusal, logged), std::string::npos)
                << "the dialog's refusal in the error log\n"
                << DataFile("velk.err").substr(logged);
            EXPECT_EQ(c.readBack(), before) << "unchanged";
            // The same request as the refused one except for the field values, so the difference
            // in outcome comes from the values and not from the target or the run style.
            const QDBusMessage stored = client.Call(c.block, "Run", request(c.good, VELK_RUN_NODIALOG));
            ASSERT_EQ(Outcome(stored), "ok") << DataFile("velk.err");
            // A reply without an error is not enough: the first returned value must also say that
            // the operation was done.
            EXPECT_EQ(stored.arguments().value(0).toInt(), kAutomationDone);
            EXPECT_EQ(c.readBack(), c.stored);
            // The counter belongs to the script installed by CountAndCancelWindows and is not
            // reset between cases, so a window opened by any earlier run of style 0 shows here as
            // well.
            EXPECT_EQ(windows, 0) << "run style 0 opens no window";
            // Cases without a reader for the dialog end here, having been driven only without a
            // window.
            if (!c.shown)
                continue;
            std::string shown;
            // Takes away the counting script, which would cancel the dialog before its value is
            // read and would count it as an unwanted window.
            velk::ui::ClearScripts();
            velk::ui::ScriptDialog(
                [&](velk::ui::CDialog& d)
                {
                    // The value must be read before the click, because the click ends the dialog.
                    shown = c.shown(d);
                    d.ClickDlgButton(IDCANCEL);
                });
            // The reply is not compared here. What matters is the value the dialog opened with and
            // that the IDB stays as it was after Cancel.
            client.Call(c.block, "Run", request(c.shownBlock, VELK_RUN_WITHDIALOG));
            velk::ui::ClearScripts();
            // Stays empty when no dialog opened, so a missing dialog fails here too.
            EXPECT_EQ(shown, c.opensWith);
            EXPECT_EQ(c.readBack(), c.stored) << "cancelled";
            // Installs the counting again for the next case, whose first two runs must open no
            // window.
            CountAndCancelWindows(windows);
        }
    }
    // The station's IDB file opened by automation; every window from then on counted and cancelled.
    void OpenStationFile(Client& client, int& windows)
    {
        // Counting starts before the file is opened, so a window shown by the open itself is
        // caught as well.
        CountAndCancelWindows(windows);
        // Open IDB needs the File block: the common header and one string with the path.
        QVariantList open = Header(ID_OPEN_IDB, "IDB", -1, VELK_RUN_NODIALOG);
        open << QString::fromStdString((folder / "station.dbb").string());
        // An ASSERT in a helper leaves only the helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test itself stops as well.
        ASSERT_EQ(Outcome(client.Call("File", "Run", open)), "ok") << DataFile("velk.err");
        // State 2 is what the tests expect with an IDB open and no station connected. The define
        // operations of the following cases depend on it.
        ASSERT_EQ(State(), 2);
    }
    // Wizard mode is one flag for the whole terminal, not one per client: it begins when the first
    // client attaches and ends when the last has gone.
    static bool WizardRunning() { return COperationManager::Get()->IsWizardRunning(); }
    // Every dialog from here on counted and cancelled (run style 0 opens none).
    static void CountAndCancelWindows(int& windows)
    {
        // The script keeps a reference to the counter, so the counter must live until ClearScripts
        // is called or the test ends.
        velk::ui::ScriptDialog(
            [&windows](velk::ui::CDialog& d)
            {
                ++windows;
                // Ends the dialog directly and not through a Cancel button, so it does not depend
                // on the controls the dialog has. Without this a modal dialog would wait for a
                // user who is not there.
                d.EndDialog(IDCANCEL);
            });
    }
};

// One client goes the way of a wizard: attach, connect, read the IDB, query, check, archive. Each
// step needs the state the one before has reached, so the order cannot be changed freely.
TEST_F(Automation, AClientConnectsReadsAndGetsTheStationsInformationCheckAndArchives)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // The terminal must own its bus name before the first call. Otherwise the calls would fail for
    // want of a service, and the reason would be hard to tell from them.
    ASSERT_TRUE(AutomationServed());
    Client client("wizard");

    // Introspection tells the record's methods and the objects below it.
    const QDBusMessage introspection =
        client.Call("", "Introspect", {}, "org.freedesktop.DBus.Introspectable");
    // value(0) of an empty argument list is an invalid QVariant and turns into an empty string. An
    // error reply therefore fails the searches below instead of crashing the test.
    const std::string xml = introspection.arguments().value(0).toString().toStdString();
    for (const char* part : {"name=\"RunOperation\"", "<node name=\"Quil_Wizard\"/>",
                             "<node name=\"Connect\"/>", "<node name=\"VelkZipOperation\"/>"})
        EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;

    // Init carries no operation. It is enough to attach the client, which the next line sees as
    // wizard mode.
    EXPECT_EQ(Outcome(client.Call("", "Init")), "ok");
    EXPECT_TRUE(WizardRunning()) << "attached";

    // Connect without a window (run style 0): a dialog would be noted and cancelled. Then the IDB read
    // from the station.
    NoteBoxes(6);
    // Two independent counts: m_dialogs notes each dialog the script meets, while dialogsShown
    // asks Qt which of them are visible at that moment.
    int dialogsShown = 0;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            m_dialogs.push_back(d.GetTemplateId());
            dialogsShown += VisibleDialogs();
            // Cancelling makes an unexpected dialog fail the connect at once instead of blocking
            // the test until the call's limit.
            d.ClickDlgButton(IDCANCEL);
        });
    const QDBusMessage connected = client.Call("Connect", "Run", ConnectRequest(VELK_RUN_NODIALOG));
    velk::ui::ClearScripts();
    ASSERT_EQ(Outcome(connected), "ok") << DataFile("velk.err");
    EXPECT_EQ(connected.arguments().value(0).toInt(), kAutomationDone);
    EXPECT_TRUE(m_dialogs.empty()) << "run style 0 opens no window";
    // The sum covers both moments: dialogs visible while the connect ran, and any left open after
    // it.
    EXPECT_EQ(dialogsShown + VisibleDialogs(), 0);
    // State 3 is connected with no IDB read yet. The read below takes it to 5.
    ASSERT_EQ(State(), 3) << DataFile("velk.err");
    // The mode is 0 as long as a client is attached and returns to 1 when the last one has left,
    // as the test with two clients shows.
    EXPECT_EQ(g_visualMode, 0u) << "no window between the requests of an attached client";
    // The read has no fields beyond the header, so it can go through the record's RunOperation. An
    // operation that has a block is refused there and must go through its block object.
    const QDBusMessage read =
        client.Call("", "RunOperation", Header(ID_READ_IDB, "IDB", -1, VELK_RUN_NODIALOG));
    ASSERT_EQ(Outcome(read), "ok") << DataFile("velk.err");
    EXPECT_EQ(read.arguments().value(0).toInt(), kAutomationDone);
    ASSERT_EQ(State(), 5) << DataFile("velk.err");
    EXPECT_TRUE(m_dialogs.empty()) << "the read opens no window either";

    // The object and operation queries: the station object offers Check IDB now.
    const QDBusMessage objects = client.Call("", "GetObjectNames");
    EXPECT_TRUE(objects.arguments().value(0).toStringList().contains("Kolm"));
    // An array of numbers arrives undecoded as a QDBusArgument, like the map in MapOf, and is
    // streamed into a typed list.
    QList<int> offered;
    qvariant_cast<QDBusArgument>(
        client.Call("", "GetObjectOperations", {QString("Kolm"), -1}).arguments().value(0)) >>
        offered;
    // 46024 is Check IDB. It is looked for by its operation index, since GetObjectOperations
    // returns indexes and not names.
    EXPECT_TRUE(offered.contains(Index(46024)));
    EXPECT_FALSE(offered.contains(Index(46064))) << "zip is the terminal object's";

    // Get Info on the station object: its map.
    const QDBusMessage info = client.Call("VelkGetInformation", "Run", {QString("Kolm"), -1});
    ASSERT_EQ(Outcome(info), "ok");
    EXPECT_EQ(MapOf(info.arguments().value(0)).value("Object Name"), "Kolm");
    // Lookup takes only a key and no object, so it answers from the information that the Run
    // before it gathered. It must come before the next Run, which asks for the IDB.
    const QDBusMessage name = client.Call("VelkGetInformation", "Lookup", {QString("Object Name")});
    EXPECT_EQ(name.arguments().value(0).toString(), "Kolm");
    // The IDB's information holds its configuration entries beside its file and version.
    const QDBusMessage idbInfo = client.Call("VelkGetInformation", "Run", {QString("IDB"), -1});
    ASSERT_EQ(Outcome(idbInfo), "ok");
    const QMap<QString, QString> idbMap = MapOf(idbInfo.arguments().value(0));
    // Only the presence of the keys is checked, because file name and version depend on the test
    // folder and the image. A missing key is reported with the list of those that came.
    for (const char* key : {"Object Name", "File Name", "Version", "Transmission Interface Type"})
        EXPECT_TRUE(idbMap.contains(key)) << key << " in " << idbMap.keys().join(", ").toStdString();

    // Check IDB through the record: its map comes back with the code.
    const QDBusMessage check = client.Call("", "RunOperation", Header(46024, "Kolm", -1, VELK_RUN_NODIALOG));
    ASSERT_EQ(Outcome(check), "ok") << DataFile("velk.err");
    // RunOperation returns several values: the code is the first and the map the third, hence
    // index 2.
    EXPECT_FALSE(MapOf(check.arguments().value(2)).isEmpty());

    // Zip a file and unzip it again through their objects.
    const std::filesystem::path file = folder / "note.txt";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the archive is made.
    std::ofstream(file) << "field note";
    const std::filesystem::path archive = folder / "notes.zip";
    // The archive path is a property, set through the standard Properties interface. That call
    // takes its value as a D-Bus variant, so the string has to be wrapped in QDBusVariant; a bare
    // string would give another signature.
    EXPECT_EQ(
        Outcome(client.Call("VelkZipOperation", "Set",
                            {QString("se.halvex.VelkAutomation.VelkZipOperation"), QString("path"),
                             QVariant::fromValue(QDBusVariant(QString::fromStdString(archive.string())))},
                            "org.freedesktop.DBus.Properties")),
        "ok");
    // Adding only names the file to be archived. The archive is written by Run, which therefore
    // comes after the path and the elements.
    EXPECT_EQ(Outcome(client.Call("VelkZipOperation", "AddElement", {QString::fromStdString(file.string())})),
              "ok");
    EXPECT_EQ(Outcome(client.Call("VelkZipOperation", "Run")), "ok") << DataFile("velk.err");
    // Asserted because the unzip calls that follow need the archive.
    ASSERT_TRUE(std::filesystem::exists(archive));
    const QDBusMessage opened = client.Call("VelkUnzipOperation", "OpenUnzip",
                                            {QString::fromStdString(archive.string()), QString("")});
    ASSERT_EQ(Outcome(opened), "ok");
    // OpenUnzip returns the number of files in the archive: one was added, so one is expected.
    EXPECT_EQ(opened.arguments().value(0).toUInt(), 1u);
    // Called right after OpenUnzip, it gives the contents of the first file as bytes, here the ten
    // characters "field note".
    const QDBusMessage content = client.Call("VelkUnzipOperation", "GetCurrentFile");
    ASSERT_EQ(Outcome(content), "ok");
    EXPECT_EQ(content.arguments().value(0).toByteArray(), QByteArray("field note"));
    EXPECT_EQ(Outcome(client.Call("VelkUnzipOperation", "Close")), "ok");
    // The dialog script refers to local variables of this test, so it is removed before they go
    // out of scope.
    velk::ui::ClearScripts();
}

// Walks the Quil session through its states: not started, failed starts, started, ended. Each
// wrong call must answer with its own text and leave the state as it was.
TEST_F(Automation, TheQuilWizardRunsASessionOnTheStationsQuilSideAndTellsItsErrorsAsTheClientsErrors)
{
    // Stored before the session runs because the session's log is archived under this password.
    // The unzip at the end has to give the same one.
    ASSERT_TRUE(velk::operation::StoreArchivePassword("wizard7"));
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // The program's own Quil client, which the simulator's Quil side answers.
    InstallQuilClient();
    Client client("quil");
    NoteBoxes(6);
    // The session talks to the connected station, so the connect comes first. An ASSERT, since
    // each later expectation would otherwise fail for the wrong reason.
    ASSERT_EQ(Outcome(client.Call("Connect", "Run", ConnectRequest(VELK_RUN_NODIALOG))), "ok")
        << DataFile("velk.err");
    const std::filesystem::path log = folder / "quil.log";
    const QString logName = QString::fromStdString(log.string());
    // Sent before any InitSession. The same call is repeated after EndSession and must give the
    // same answer, which shows that ending returns to this state.
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "SendCmd", {QString("RXMOP:MOTY=RXOTG;"), 10000})),
              "Session not started");
    // A name of 261 characters is one longer than the 260 that the other path arguments allow.
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "InitSession", {QString(261, 'q')})),
              "Filename length out of range.");
    // A failed run's own text reaches the client as the error's.
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "InitSession",
                                  {QString::fromStdString((folder / "missing" / "quil.log").string())})),
              "Could not create logfile!");
    // Succeeds after two failed starts, which shows that a refused name or an unwritable log
    // leaves no half-open session behind.
    ASSERT_EQ(Outcome(client.Call("Quil_Wizard", "InitSession", {logName})), "ok") << DataFile("velk.err");
    // The running session goes on after this refusal: the command below is sent without another
    // start.
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "InitSession", {logName})), "Session already started");
    EXPECT_EQ(Outcome(client.Call("Quil_Wizard", "SendCmd", {QString("RXMOP:MOTY=RXOTG;"), 10000})), "ok")
        << DataFile("velk.err");
    // The session must be ended before the log is read, since the archive opened below is the
    // finished log.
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
    // Asserted because the search for the answer starts at this position and has no meaning
    // without it.
    ASSERT_NE(sent, std::string::npos) << text;
    // Searching from the command onwards makes sure the answer belongs to it, and not to something
    // the log holds before it.
    EXPECT_NE(text.find("C:Ok", sent), std::string::npos) << "the station's answer follows\n" << text;
}

// The counterpart of the connect without a window: the same block, but its values must appear in
// the dialog, and the operation goes on only when the dialog is left with OK.
TEST_F(Automation, RunStyleOneOpensTheOperationsDialogPrefilledFromTheBlock)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    Client client("visible");
    NoteBoxes(6);
    // Declared outside the script so that the value can be compared after the dialog is gone.
    CString address;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            m_dialogs.push_back(d.GetTemplateId());
            // Read before the click on OK, which closes the dialog and starts the connect.
            address = d.GetDlgItemText(IDC_BSC_ADDRESS);
            d.ClickDlgButton(IDOK);
        });
    const QDBusMessage connected = client.Call("Connect", "Run", ConnectRequest(VELK_RUN_WITHDIALOG));
    velk::ui::ClearScripts();
    EXPECT_EQ(Outcome(connected), "ok") << DataFile("velk.err");
    // Compares the whole list, so a second dialog fails the test just as a missing one does.
    EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_CONNECT_RVELKIP});
    EXPECT_EQ(address, "127.0.0.1") << "filled from the block";
    EXPECT_EQ(State(), 3);
}

// The import's object: a ".ssb" file the terminal exported comes back into the IDB read from the
// station once the terminal holds it alone; a file that cannot be used fails for the client and
// leaves the IDB as it was. While connected to the station the import is not offered.
TEST_F(Automation, TheImportObjectTakesTheClientsFileIntoTheReadIdbAndTellsWhenItCannot)
{
    // A created station is used because the test works on a whole IDB: it writes to it, exports
    // from it and imports into it again.
    ASSERT_NO_FATAL_FAILURE(HoldCreatedStation("Bira"));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CApp* const app = CObjectManager::GetApp();
    // The delay is set to 17, exported, and then changed to 99. The IDB and the file now differ,
    // so the value alone tells whether an import took place: 99 means untouched, 17 means
    // imported.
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
    // The file name must be offered under this name and as one string. It is the last field of the
    // request built below.
    EXPECT_NE(xml.find("name=\"FileName\" type=\"s\""), std::string::npos) << xml;
    // Builds the import request: header, kFlags numbers that choose what to import, then the file.
    // Only flag 20 is 1, so the ESB delay list is the one part asked for.
    auto request = [](const std::string& file)
    {
        QVariantList r = Header(ID_SITE_DATA_IMPORT, "IDB", -1, VELK_RUN_NODIALOG);
        // Each flag has to be sent, the zeros too, because the number of arguments is part of the
        // signature that is checked.
        for (int f = 0; f < VelkSiteSpecDataImportRun::kFlags; ++f)
            r << (f == 20 ? 1 : 0); // ESB Delay List
        r << QString::fromStdString(file);
        return r;
    };
    int windows = 0;
    CountAndCancelWindows(windows);
    // The file is good, so the refusal comes from the state: while connected, the operation is not
    // offered, and the client is told so before anything is tried.
    EXPECT_EQ(Outcome(client.Call("SiteSpecDataImport", "Run", request(exported))),
              "The operation is not offered for IDB now");
    NoteBoxes(4);
    // Disconnects through the main window's own command, as a user would. The wait that follows is
    // needed before the state is compared.
    frame->SendMessage(WM_COMMAND, shell_test::kDisconnect);
    app->WaitDisconnectKolm();
    // The IDB read from the station stays open after the disconnect, now held by the terminal
    // alone. This is the state in which the import is offered.
    ASSERT_EQ(State(), 2);
    struct Case
    {
        std::string file;
        const char* outcome;
        DWORD delay;
    };
    // The missing file has to come first. After the good import the delay would be 17 already, and
    // an unchanged IDB could no longer be told from an imported one.
    const Case cases[] = {
        {(folder / "missing.ssb").string(), "The operation was not carried out", 99},
        {exported, "ok", 17},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Outcome(client.Call("SiteSpecDataImport", "Run", request(c.file))), c.outcome) << c.file;
        // A fresh array for each case, so no entry left from the one before can stand in for a
        // missing one.
        ESB_DelayArray now;
        ASSERT_EQ(app->GetESB_DelayList(now), srOK);
        // Asserted before the first entry is read, since an empty list has no entry 0.
        ASSERT_EQ(now.GetSize(), 1) << c.file;
        EXPECT_EQ(now[0].esbDelay, c.delay) << c.file;
    }
    velk::ui::ClearScripts();
    // Covers all the requests above: the one refused while connected, the failed import and the
    // good one.
    EXPECT_EQ(windows, 0) << "run style 0 opens no window";
}

// Each case breaks one rule of a request and expects the exact text for it. They share one client
// and one terminal, so each also shows that the refusal before it did no harm.
TEST_F(Automation, MalformedRequestsAreRefusedWithTheirReasonAndTheTerminalServesOn)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    Client client("careless");
    // 261 characters, one over the limit of 260. The block is otherwise correct, so the length is
    // the only reason to refuse it.
    QVariantList longFile = Header(46244, "IDB", -1, VELK_RUN_NODIALOG);
    longFile << QString(261, 'f');
    // An empty object means the record at the root path. The error text is compared whole, not in
    // part.
    struct Case
    {
        const char* object;
        const char* method;
        QVariantList arguments;
        const char* error;
    };
    // The signatures in the texts are D-Bus types: i for a 32-bit number, s for a string. (isi) is
    // a header without its run style. The Open IDB case is well formed but is sent to the record,
    // while that operation needs the File block.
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
    // A call under an interface the object has not.
    EXPECT_EQ(
        client.Call("", "GetOperationNames", {}, "org.example.NoSuchInterface").errorName().toStdString(),
        "org.freedesktop.DBus.Error.UnknownInterface");
    // The same method under the interface the object does have. It shows that the refusal above
    // was for the interface and not for the method.
    EXPECT_EQ(Outcome(client.Call("", "GetOperationNames", {}, "se.halvex.VelkAutomation.Application")),
              "ok");
    // Served on: a good request after them.
    const QDBusMessage names = client.Call("", "GetOperationNames");
    ASSERT_EQ(Outcome(names), "ok");
    // The list of names is ordered by operation index, so a client can use an index directly as
    // the position of its name.
    EXPECT_EQ(names.arguments().value(0).toStringList().value(Index(46024)), "CheckIDB");
    // Malformed requests are told to the client only. An operation that was tried and failed is
    // written to velk.err as well, which the define tests depend on.
    EXPECT_EQ(DataFile("velk.err"), "") << "a refused request is no error of the terminal's";
}

// The user is checked before the request is looked at, so even a well-formed one must neither run
// nor attach the client.
TEST_F(Automation, ACallerOfAnotherUserIsRefusedAndNeverAttaches)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // The bus tells the caller's user; the terminal poses as another user's.
    SetAutomationUser(getuid() + 1);
    Client stranger("stranger");
    // Sent to the record with a complete header, so nothing but the caller's user can be the
    // reason for the refusal.
    const QDBusMessage reply =
        stranger.Call("", "RunOperation", Header(46280, "Kolm", -1, VELK_RUN_NODIALOG));
    EXPECT_EQ(reply.errorName().toStdString(), "org.freedesktop.DBus.Error.AccessDenied");
    // A refused caller must not switch the terminal to wizard mode, since that would change how it
    // behaves for the user sitting at it.
    EXPECT_FALSE(WizardRunning());
    // Unlike a malformed request, this refusal is written to the error log.
    EXPECT_NE(DataFile("velk.err").find("An automation client of another user was refused."),
              std::string::npos);
}

// An entry that takes its time, as a station's operation does: its waits run the events, the bus's too.
struct SlowEntry
{
    // A pointer, because the call operator is const and still has to append. The vector belongs to
    // the test and must outlive the entry.
    std::vector<std::string>* trace;
    // Optional step run once the entry is entered and before its wait. The tests use it to act in
    // the middle of a request: to send another, or to kill the client.
    std::function<void()> whileRunning;
    bool operator()(CBaseObject*, VelkRun& block, VelkResult& result) const
    {
        // Notes the object name of the block, so that the trace tells which request is being
        // served.
        trace->push_back("enter " + std::string(block.objectName.GetString()));
        if (whileRunning)
            whileRunning();
        QElapsedTimer timer;
        timer.start();
        // For at least 400 ms the loop runs the events, so a request arriving now is delivered
        // while this one is unfinished. This is the very situation in which a server without a
        // queue would start the second request inside the first.
        while (timer.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        trace->push_back("leave");
        // Marks the result as coming from this entry: the real one returns the object's own name
        // here.
        result.map.SetAt("Object Name", "slow");
        // True reports success, so the client gets the map and not an error.
        return true;
    }
};

// Two things are proved together: requests do not nest, although the terminal runs bus events
// during an operation, and wizard mode is held by the number of attached clients.
TEST_F(Automation, TwoClientsAreServedOneAfterTheOtherAndWizardModeEndsWithTheLast)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> trace;
    // Held by pointer so that each client can be ended at a chosen moment, which closes its
    // connection to the bus.
    auto first = std::make_unique<Client>("first");
    auto second = std::make_unique<Client>("second");
    // The second request goes out while the first is inside its entry, so it arrives mid-request
    // whatever the order two connections reach the bus in.
    std::optional<QDBusPendingCall> b;
    SetAutomationEntry(
        AutomationTarget::kGetInfo,
        SlowEntry{&trace, [&]
                  {
                      // The entry runs for both requests, so the check keeps the second run from
                      // sending a third one.
                      if (!b)
                          b = second->Start("VelkGetInformation", "Run", {QString("Velk"), -1});
                  }});
    QDBusPendingCall a = first->Start("VelkGetInformation", "Run", {QString("Kolm"), -1});
    // Waits until the second call exists. The next wait looks into b, which is allowed only when
    // it holds a value.
    ASSERT_TRUE(PumpEvents([&] { return b.has_value(); }));
    // Both must finish. The second reply can come only after the first entry has returned, at
    // least 400 ms later.
    ASSERT_TRUE(PumpEvents([&] { return a.isFinished() && b->isFinished(); }));
    EXPECT_EQ(Outcome(a.reply()), "ok");
    EXPECT_EQ(Outcome(b->reply()), "ok");
    // A nested run would read "enter Kolm", "enter Velk", "leave", "leave". The expected order
    // shows that the second request waited for the end of the first.
    EXPECT_EQ(trace, (std::vector<std::string>{"enter Kolm", "leave", "enter Velk", "leave"}));
    EXPECT_TRUE(WizardRunning());
    first.reset();
    // The condition is never true, so this just runs events for 300 ms and gives the terminal time
    // to notice that the first client has left. The result is ignored on purpose.
    PumpEvents([] { return false; }, 300);
    EXPECT_TRUE(WizardRunning()) << "the second client still attached";
    second.reset();
    // The end of a client is told by the bus and arrives as an event, so the flag is waited for
    // and not read at once.
    EXPECT_TRUE(PumpEvents([] { return !WizardRunning(); }, 5000)) << "the last client gone";
    EXPECT_EQ(g_visualMode, 1u) << "interactive again";
}

// A Connect the controller refuses for its BSC password answers with the refusal after one attempt
// (the automation's Connect tries again while a station resets after an install, but a refusal with
// its reason stays one), the terminal left disconnected; the next client is served and its Connect
// goes through.
TEST_F(Automation, AConnectRefusedForItsPasswordAnswersAndTheNextClientIsServed)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
    // The controller now expects another password than the one ConnectRequest sends, so the
    // refusal comes from the station's side and not from a check in the terminal.
    station.SetBscPassword(std::string("OTHER12"));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(6);
    {
        // The block ends this client before the next one is made, so the second connect comes from
        // a newly attached client.
        Client refused("refused");
        // Taken from the test clock, which is the one the terminal's pauses are measured by here,
        // and not from real time.
        const std::uint64_t start = m_clock.MonotonicMs();
        const QDBusMessage reply = refused.Call("Connect", "Run", ConnectRequest(VELK_RUN_NODIALOG));
        const std::uint64_t waited = m_clock.MonotonicMs() - start;
        // The error name tells a client that the operation failed, as opposed to being malformed
        // or denied. The text below then gives the reason.
        EXPECT_EQ(reply.errorName().toStdString(), "se.halvex.VelkAutomation.Error.Failed");
        EXPECT_EQ(Outcome(reply), "Could not connect the Remote Velk Over IP to the Kolm due to incorrect "
                                  "password.\r\nCheck the password.");
        // One attempt's pause and wait, not those of every attempt of a connect after an install.
        EXPECT_LT(waited, 60000u);
        EXPECT_NE(State(), 3) << "not connected";
        // The message is built only when the check fails, so front() is not called on an empty
        // list. With an attached client the refusal goes to the reply, not to a message box.
        EXPECT_TRUE(boxes.empty()) << "no box waits for a user: " << boxes.front();
        EXPECT_TRUE(m_dialogs.empty());
    }
    // The block's password goes to the controller in upper case.
    station.SetBscPassword(std::string("SECRET12"));
    Client next("next");
    // The request is the same as before, so the changed password at the controller is all that
    // separates refusal from success.
    const QDBusMessage connected = next.Call("Connect", "Run", ConnectRequest(VELK_RUN_NODIALOG));
    EXPECT_EQ(Outcome(connected), "ok") << DataFile("velk.err");
    EXPECT_EQ(State(), 3);
    velk::ui::ClearScripts();
}

// A client that dies cannot say goodbye. The terminal has to finish the running request, find
// nobody to answer, and still leave wizard mode.
TEST_F(Automation, AClientKilledMidRequestLeavesNoWizardModeAndTheTerminalServesOn)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> trace;
    // Must hold the child's ID before any events run. The entry passes it to kill, where -1 stands
    // for every process the caller may signal.
    std::atomic<pid_t> child{-1};
    // The kill happens inside the entry, so the client is certain to die after its request was
    // accepted and before a reply can be sent.
    SetAutomationEntry(AutomationTarget::kGetInfo, SlowEntry{&trace, [&] { kill(child.load(), SIGKILL); }});
    const pid_t pid = fork();
    // Runs in both processes after the fork. In the child the value is 0, which passes.
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        // A separate program is used because the client has to be a process of its own to be
        // killed. It finds the private bus through the environment set in SetUp. The types before
        // the values are needed: the method takes a string and a 32-bit number.
        execlp("dbus-send", "dbus-send", "--session", "--print-reply", "--dest=se.halvex.VelkAutomation",
               "/VelkAutomation/VelkGetInformation", "se.halvex.VelkAutomation.VelkGetInformation.Run",
               "string:Kolm", "int32:-1", static_cast<char*>(nullptr));
        // Reached only when the program cannot be started. _exit leaves without running the test
        // process's exit handlers a second time in the child.
        _exit(127);
    }
    child = pid;
    // Two entries are "enter" and "leave": the operation is carried to its end although its caller
    // is already dead.
    ASSERT_TRUE(PumpEvents([&] { return trace.size() == 2; }));
    int status = 0;
    // Collects the child, so that no finished process is left over, and gives its status for the
    // next check.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // True only for an end by a signal. A missing dbus-send would exit with 127, and an answered
    // one normally, and both would fail here.
    EXPECT_TRUE(WIFSIGNALED(status)) << "killed inside its request";
    EXPECT_TRUE(PumpEvents([] { return !WizardRunning(); }, 5000)) << "its end seen on the bus";
    // Puts the real entry back before the next client asks. Otherwise the answer would be "slow"
    // after another kill, not the object's own name.
    ResetAutomationEntries();
    Client next("next");
    const QDBusMessage info = next.Call("VelkGetInformation", "Run", {QString("Kolm"), -1});
    EXPECT_EQ(Outcome(info), "ok");
    EXPECT_EQ(MapOf(info.arguments().value(0)).value("Object Name"), "Kolm");
}

// The built program, offscreen, in folders of its own; its general log once it has started.
std::string ProgramLog(const std::filesystem::path& folder, const char* busAddress)
{
    // Runs a second terminal as a real process, since owning the bus name is decided between
    // processes. It returns the complete log after the program has ended.
    const pid_t child = fork();
    if (child == 0)
    {
        // Folders of its own keep this terminal from touching the settings and the logs of the one
        // the test runs in its own process.
        setenv("VELK_CONFIG_DIR", (folder / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (folder / "machine").c_str(), 1);
        setenv("VELK_DATA_DIR", (folder / "data").c_str(), 1);
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Replaces the address inherited from SetUp, so that a case can also point to a bus that
        // does not exist.
        setenv("DBUS_SESSION_BUS_ADDRESS", busAddress, 1);
        execl(VELK_PROGRAM, VELK_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto log = folder / "data" / "velk.log";
    // Opens the file anew at each call, because another process is still writing it. While the
    // file does not exist yet, the result is an empty string.
    auto text = [&]
    {
        std::ifstream in(log);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Waits for the word "automation", which both expected lines contain, and looks every 10 ms up
    // to 1000 times, about 10 seconds. The terminal of the test runs no events meanwhile and need
    // not: the bus daemon itself answers who owns a name.
    for (int i = 0; i < 1000 && text().find("automation") == std::string::npos; ++i)
        usleep(10000);
    // A request to end, not a kill. The program must handle it and leave with code 0, or the check
    // below fails.
    kill(child, SIGTERM);
    int status = 0;
    // The process has to be gone before the log is read for the last time, so that whatever it
    // writes while ending is included.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the terminal ran and ended as before";
    return text();
}

// Losing the name or having no bus must not stop a terminal: it runs on without automation, tells
// the reason, and leaves the first one in service.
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
    // The first case meets a bus whose name is already taken by this test's terminal. The second
    // has an address without a listener, since nothing creates that path.
    const Case cases[] = {
        {shell_test::PrivateSessionBus(),
         "Another terminal of this user serves automation: automation clients reach that one."},
        {"unix:path=" + (folder / "no-bus").string(), "No session bus: automation is off."},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        // A new folder for each run, "second0" and then "second1", so the log of one case cannot
        // answer for the other.
        const std::filesystem::path own = folder / ("second" + std::to_string(n++));
        const std::string log = ProgramLog(own, c.bus.c_str());
        const std::size_t at = log.find(c.line);
        EXPECT_NE(at, std::string::npos) << log;
        // Searches on from just behind the first match; a second one would mean the line was
        // repeated.
        EXPECT_EQ(log.find(c.line, at + 1), std::string::npos) << "once";
    }
    // The first terminal still serves.
    Client client("after");
    // The name must still belong to the first terminal after two others have come and gone.
    EXPECT_EQ(Outcome(client.Call("", "Init")), "ok");
}

// ---- The define dialogs' blocks, and Open and Save IDB ----

// The in-arguments of a block object's introspection, "type name" in their order.
std::string InArguments(const std::string& xml)
{
    // Takes one attribute's value out of an element's text: from behind name=" up to the next
    // quote. For an element with type="u" the call with "type" gives u. A missing attribute gives
    // an empty string.
    auto attribute = [](const std::string& element, const char* name)
    {
        const std::string key = std::string(name) + "=\"";
        const std::size_t at = element.find(key);
        return at == std::string::npos
                   ? std::string()
                   : element.substr(at + key.size(), element.find('"', at + key.size()) - at - key.size());
    };
    // Starts at the block's own interface, because the same XML also describes standard
    // interfaces, whose arguments must not be mixed in.
    const std::size_t begin = xml.find("<interface name=\"se.halvex.VelkAutomation.Block\">");
    const std::size_t end = xml.find("</interface>", begin);
    std::string arguments;
    // Goes from one argument to the next until the interface closes. When there are no more, find
    // gives the largest possible position, which is beyond the end and stops the loop too.
    for (std::size_t at = xml.find("<arg ", begin); at < end; at = xml.find("<arg ", at + 1))
    {
        const std::string element = xml.substr(at, xml.find("/>", at) - at);
        // Out-arguments, such as the returned code, are left out. The others are joined with
        // single blanks, for instance "i operationIndex s objectName".
        if (attribute(element, "direction") == "in")
            arguments += (arguments.empty() ? "" : " ") + attribute(element, "type") + " " +
                         attribute(element, "name");
    }
    return arguments;
}

// The signatures are the contract with client programs: a changed type, name or order breaks them
// even when the terminal itself still works.
TEST_F(Automation, EveryDefineBlockIntrospectsWithItsFieldsInTheirOrderAndTypes)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    Client client("introspector");
    struct Case
    {
        const char* object;
        const char* fields;
    };
    // Pairs of D-Bus type and field name: y is a byte, n and q are 16-bit numbers, i and u 32-bit,
    // d a double, s a string, a leading a an array. The strings are joined from pieces, so the
    // blank at the end of a piece counts.
    const Case cases[] = {
        {"DefineBatteryBackupTimeTestParameters", "y TestEnabled q PerformTestEveryDay d StopTestAtVoltage s "
                                                  "PerformTestFirstDate s PerformTestFirstTime "
                                                  "s ExpectedBackupTime1 s ExpectedBackupTime2"},
        {"DefineCPRI_Parameters", "ai LineSpeed ai InterfacePortType ai LinkMode"},
        {"DefineClimate", "s ClimateName"},
        {"DefineDelay", "u Delay"},
        {"DefineESB_Delay", "a(qq) Entries i NoOfEntries"},
        {"DefineGPSParameters", "i GPSpresent i GPSRXdelay i GPSRXDXUdelay"},
        {"DefineNodeParameters", "n SupportSystemControl i HubPositionGSM_Node s LogicalName i "
                                 "NoOfExternalNodes ai HubPositionExtNode"},
        {"DefinePCM",
         "i Interface i Qorv_Equipment i NetworkTopology i CRC4 s SpareBits ai ReceiverSensitivity "
         "ai LBO i FDL_Use an SyncPCM"},
        {"DefineTEI", "y TEIValue"},
        {"DefineTFCompensation", "i MasterKolm i Combiner i TMA i FeederDelay i MasterTransmitterChainDelay "
                                 "i CurrentTFCompensation"},
        {"DefineTF_HoldoverMode", "i TF_HoldoverMode"},
        {"DefineTNOM", "n TNOM_Use y TNOM_Timeslot u TNOM_NodeId"},
        {"DefineBatteryTestParameters", "i MinimumBackupTime i MinimumStateOfHealth i TestMode i "
                                        "TestStartDay ai TestStartMonth s TestStartTime"},
        {"BatteryParameters", "i CabinetCount ad DisconnectLevelPrioritized ad DisconnectLevelMain ad "
                              "ReconnectLevel ai AlarmRaiseLimit "
                              "ai ChargingMode ai BoostChargeTimeBoostTime ai BoostChargeTimeBoostEvent ai "
                              "DaysBetweenBoostCharging "
                              "as PerformFirstBoostCharging as InServiceDate ad SystemVoltage"},
        {"DefineLoss", "d Loss"},
        {"DefineVSWR_Limits", "i VSWR_Class1 i VSWR_Class2 i VSWR_Supervision"},
        {"DefineTMA", "i TMA_Type u RX_Delay u TX_Delay d Gain d LowFrequency d HighFrequency i LowLimit i "
                      "HighLimit"},
    };
    auto introspect = [&](const char* object)
    {
        return client.Call(QLatin1String(object), "Introspect", {}, "org.freedesktop.DBus.Introspectable")
            .arguments()
            .value(0)
            .toString()
            .toStdString();
    };
    // The root's answer names the child objects. A block has to be listed there, or a client that
    // explores the tree would not find it.
    const std::string root = introspect("");
    for (const Case& c : cases)
    {
        EXPECT_NE(root.find(std::string("<node name=\"") + c.object + "\"/>"), std::string::npos) << c.object;
        // Each block starts with the same four header arguments, followed by its own fields.
        // Comparing the whole text also catches a field too many.
        EXPECT_EQ(InArguments(introspect(c.object)),
                  std::string("i operationIndex s objectName i objectInstance i runStyle ") + c.fields);
    }
}

// With an IDB opened from its file by automation: each block stored without a window from good values
// and read back, refused for bad ones with the IDB unchanged; in run style 1 the dialog opens with the
// block's values. Open IDB of a missing file and Save IDB into a missing folder fail for the client.
TEST_F(Automation, DefineBlocksStoreGoodValuesRefuseBadOnesAndOpenTheirDialogFilledAndOpenSaveTellFailures)
{
    // A feeder, an HL cable, and a 900 MHz combiner, an ALNA and an antenna on TRX 0's TX way beside
    // the main unit, named by their RU names as the IDBs the configuration database creates name them.
    const std::vector<std::tuple<int, int, char>> functions = {{7, 0, 'E'},
                                                               {0, 0, 'E'},
                                                               {1, 0, 'E'},
                                                               {ftBFU, 0, 'E'},
                                                               {ftBATTERY, 0, 'E'},
                                                               {ftFEED_TXB, 0, 'E'},
                                                               {ftHLOUT_HLIN, 0, 'E'},
                                                               {ftALNA_A, 0, 'E'},
                                                               {ftANTENNA, 0, 'E'},
                                                               {ftCDU, 0, 'E'}};
    const idb_builder::ParameterValues alnaParameters = {
        {"RX0001", {0, 0}},        {"RX0003", {7, 9, 0, 0}},
        {"RX0004", {0, 10, 0, 1}}, {"RX0005", {0, 50, 1, 0xF4, 0, 3, 0, 4}},
        {"RX0006", {0, 0}},        {"RX0007", {0}}};
    // Parameter values are given for the five units whose cases read or write them: battery, HL
    // cable, feeder, ALNA and antenna. The last list puts the combiner, the ALNA and the antenna
    // on the TX way that the ALNA's band depends on.
    StationImage(9, functions, {{0, 0, 0, 1}, {ftBATTERY, 0, 0, 0}},
                 {{{ftBATTERY, 0}, shell_test::BatteryParameterValues()},
                  {{ftHLOUT_HLIN, 0}, {{"RX0001", {0, 0}}}},
                  {{ftFEED_TXB, 0}, {{"RX0001", {0, 0}}, {"RX0002", {0, 0}}}},
                  {{ftALNA_A, 0}, alnaParameters},
                  {{ftANTENNA, 0}, {{"RX0003", {0}}, {"RX0004", {0, 0, 0, 0}}, {"RX0005", {0, 0, 0, 1}}}}},
                 [&]
                 {
                     // Runs while the image is being built, so the voltage is part of the file. An
                     // ASSERT in here leaves only this lambda.
                     ASSERT_EQ(CObjectManager::GetApp()->SetSystemVoltage(27.0f, 0), srOK);
                     NameUnits(functions, {{ftCDU, {"CDU 900", 0}},
                                           {ftFEED_TXB, {"FEED_TXB", 0}},
                                           {ftHLOUT_HLIN, {"HLOUT_HLIN", 0}},
                                           {ftALNA_A, {"ALNA_A", 0}},
                                           {ftANTENNA, {"ANTENNA", 0}}});
                 },
                 {{1, 0, 1, {{ftCDU, 0}, {ftALNA_A, 0}, {ftANTENNA, 0}}}});
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    Client client("definer");
    // Open and Save share the File block and differ only in the command, so one helper serves
    // both.
    auto file = [](const std::filesystem::path& path, UINT command)
    {
        QVariantList r = Header(command, "IDB", -1, VELK_RUN_NODIALOG);
        r << QString::fromStdString(path.string());
        return r;
    };
    int windows = 0;
    CountAndCancelWindows(windows);
    // The failing open comes first. Afterwards the state must not be 2, which shows that no
    // half-opened IDB is left behind.
    EXPECT_EQ(Outcome(client.Call("File", "Run", file(folder / "missing.dbb", ID_OPEN_IDB))),
              "The operation was not carried out");
    EXPECT_NE(State(), 2);
    const QDBusMessage opened = client.Call("File", "Run", file(folder / "station.dbb", ID_OPEN_IDB));
    ASSERT_EQ(Outcome(opened), "ok") << DataFile("velk.err");
    EXPECT_EQ(opened.arguments().value(0).toInt(), kAutomationDone);
    ASSERT_EQ(State(), 2);
    EXPECT_EQ(g_visualMode, 0u) << "no window between the requests of an attached client";

    // The main unit by its type name and instance, and by the name of its family's.
    CDXU_Obj* const unit = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(unit, nullptr);
    // Both names must lead to the same unit and offer the same operation. DefineTEI is later run
    // under "DXU" by the case table and under "DUG" with OK.
    for (const char* name : {"DXU", "DUG"})
    {
        QList<int> offered;
        const QDBusMessage operations =
            client.Call("", "GetObjectOperations", {QString(name), unit->GetIndex()});
        ASSERT_EQ(Outcome(operations), "ok") << name;
        qvariant_cast<QDBusArgument>(operations.arguments().value(0)) >> offered;
        EXPECT_TRUE(offered.contains(Index(ID_DEFINE_TEI))) << name;
    }

    // The casts decide the D-Bus types: the block starts with y and q, while plain int values
    // would travel as i and be refused for their signature. Only the interval varies: 0 days is
    // refused, 120 is stored.
    auto backupTest = [](int days)
    {
        return QVariantList{QVariant::fromValue(uchar(1)),
                            QVariant::fromValue(ushort(days)),
                            23.1,
                            QString("250601"),
                            QString("0730"),
                            QString("0315"),
                            QString("0000")};
    };
    // The count travels beside the list, and the tests send the real number of entries: 1 for the
    // refused list, 2 for the stored one.
    auto esb = [](const QList<EsbPair>& entries, int count) {
        return QVariantList{QVariant::fromValue(entries), count};
    };
    // Interface type 4 is refused and 0 accepted. The spare bits vary so that the opened dialog
    // can be told from the stored values: 00110 is stored, 10101 only shown.
    auto pcm = [](int interfaceType, const char* spareBits)
    {
        return QVariantList{interfaceType,
                            0,
                            1,
                            1,
                            QString(spareBits),
                            QVariant::fromValue(QList<int>{2, 2, 2, 2}),
                            QVariant::fromValue(QList<int>{1, 1, 1, 1}),
                            1,
                            QVariant::fromValue(QList<short>{1, 0, 0, 0})};
    };
    CObjectManager* const objects = CObjectManager::Get();
    // The ALNA takes the band of the radio whose TX way it is on: four ARFCNs of it.
    auto* const alna = dynamic_cast<CALNA_Obj*>(objects->GetRU_Obj(ftALNA_A, 0));
    ASSERT_NE(alna, nullptr);
    double low = 0;
    double high = 0;
    // Asks for the frequencies that belong to four ARFCNs from 10 on. The block carries them as
    // low and high frequency, and the case then expects the IDB to hold "4 from 10".
    ASSERT_TRUE(CALNA_Obj::RX_FrequencyRange(alna->GetFrequency(), 10, 4, low, high)) << alna->GetFrequency();
    // The low limit is fixed at 60 and the high limit varies: 40000 is refused, 600 stored. The
    // block that is only shown has 8, below the low limit, which does not matter because that
    // dialog is cancelled.
    auto tma = [&](uint rxDelay, int highLimit)
    { return QVariantList{1, rxDelay, 200u, 1.5, low, high, 60, highLimit}; };
    auto number = [](auto value) { return std::to_string(value); };
    // The one cabinet's battery parameters, fixed-voltage charging.
    auto battery = [](double disconnectMain, int alarmLimit)
    {
        // Each list holds one element because the cabinet count before them is 1. The alarm limit
        // separates refused from stored, 61 from 58, and the main disconnect level separates
        // stored from shown, 22.3 from 22.8.
        return QVariantList{1,
                            QVariant::fromValue(QList<double>{21.0}),
                            QVariant::fromValue(QList<double>{disconnectMain}),
                            QVariant::fromValue(QList<double>{25.0}),
                            QVariant::fromValue(QList<int>{alarmLimit}),
                            QVariant::fromValue(QList<int>{int(chmFixedVoltage)}),
                            QVariant::fromValue(QList<int>{5}),
                            QVariant::fromValue(QList<int>{4}),
                            QVariant::fromValue(QList<int>{60}),
                            QStringList{"260115"},
                            QStringList{"200301"},
                            QVariant::fromValue(QList<double>{27.3})};
    };
    // Each row follows the order of BlockCase. For the TEI: 70 lies outside 12 to 63 and is
    // refused, 40 is stored and read back, 41 is only shown in the dialog and then cancelled, so
    // 40 remains.
    const BlockCase cases[] = {
        {"DefineTEI",
         ID_DEFINE_TEI,
         "DXU",
         unit->GetIndex(),
         {QVariant::fromValue(uchar(70))},
         "TEI is outside interval 12-63",
         {QVariant::fromValue(uchar(40))},
         [&] { return number(int(objects->GetDXU_Obj()->GetTEI())); },
         "40",
         {QVariant::fromValue(uchar(41))},
         [](velk::ui::CDialog& d) { return Text(d, IDC_TEI_EDIT); },
         "41"},
        {"DefineBatteryBackupTimeTestParameters",
         ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS,
         "Kolm",
         -1,
         backupTest(0),
         "Test interval parameter is out of range.",
         backupTest(120),
         [&]
         {
             // Fresh parameters at each call, so the interval compared comes from the IDB and not
             // from an earlier read.
             BatteryBackupTimeTestParameters parameters;
             EXPECT_EQ(objects->GetKolmObj()->GetBatteryBackupTimeTestParameters(parameters), srOK);
             return number(int(parameters.intervalDays));
         },
         "120",
         {},
         nullptr,
         ""},
        {"DefineTF_HoldoverMode",
         ID_DEFINE_TF_HOLDOVER_MODE,
         "Kolm",
         -1,
         {2},
         "TF holdover mode is unknown.",
         {1},
         [&]
         {
             // Starts at -1, which is neither of the modes sent, so a read that sets nothing
             // cannot look like a stored mode.
             int mode = -1;
             EXPECT_EQ(objects->GetKolmObj()->GetKolm_TF_HoldoverMode(mode), srOK);
             return number(mode);
         },
         "1",
         {},
         nullptr,
         ""},
        {"DefineDelay",
         ID_DEFINE_FEEDER_AND_ESB_DELAY,
         "FEED_TXB",
         0,
         {10001u},
         "Invalid delay value",
         {250u},
         [&]
         {
             // The value read is rounded to the nearest ten before it is compared: anything from
             // 245 to 254 gives 250. The case therefore uses a delay that is a multiple of ten.
             WORD delay = 0;
             EXPECT_EQ(dynamic_cast<CFeederObj*>(objects->GetRU_Obj(ftFEED_TXB, 0))->GetDelay(delay), srOK);
             // The station keeps the delay to within a nanosecond.
             return number((delay + 5) / 10 * 10);
         },
         "250",
         {77u},
         [](velk::ui::CDialog& d) { return Text(d, IDC_DELAY_EDIT); },
         "77"},
        {"DefineESB_Delay", ID_DEFINE_FEEDER_AND_ESB_DELAY, "ESB", -1, esb({{3, 65535}}, 1),
         "the automation values were refused", esb({{5, 40}, {3, 250}}, 2),
         [&]
         {
             // The entries go in as 5:40 and 3:250 and are expected back as 3:250 and 5:40,
             // ordered by TG instance. Each entry ends with a blank, so the expected text has one
             // at its end too.
             ESB_DelayArray list;
             EXPECT_EQ(objects->GetESB_Obj()->GetDelayList(list), srOK);
             std::string text;
             for (INT_PTR i = 0; i < list.GetSize(); ++i)
                 text += number(list[i].masterTG_Instance) + ":" + number(list[i].esbDelay) + " ";
             return text;
         },
         "3:250 5:40 ", esb({{9, 90}}, 1),
         [](velk::ui::CDialog& d)
         {
             // With exactly one row the result is "instance:delay". Any other number of rows is
             // reported as such, which also keeps the read of row 0 away from an empty list.
             auto* const list = dynamic_cast<velk::ui::CListCtrl*>(d.GetDlgItem(IDC_ESB_DELAY_LIST));
             return list->GetItemCount() == 1 ? std::string(list->GetItemText(0, 0).GetString()) + ":" +
                                                    list->GetItemText(0, 1).GetString()
                                              : "rows " + std::to_string(list->GetItemCount());
         },
         "9:90"},
        {"DefineGPSParameters",
         ID_DEFINE_GPS_PARAMETERS,
         "Kolm",
         -1,
         {0, 65536, 5},
         "gps_rx_delay > 65535 or < 0",
         {1, 300, 20},
         [&]
         {
             // The refused block has a receiver delay of 65536, one above the limit named in the
             // refusal. All three stored values are read back in one text.
             GPS_Data gps;
             EXPECT_EQ(objects->GetKolmObj()->GetGPS_Data(gps), srOK);
             return number(gps.gpsPresent) + " " + number(gps.gpsRxDelay) + " " + number(gps.gpsRxDxuDelay);
         },
         "1 300 20",
         {1, 44, 55},
         [](velk::ui::CDialog& d) { return Text(d, IDC_GPS_RX_DELAY); },
         "44"},
        {"DefineTFCompensation",
         ID_DEFINE_TF_COMPENSATION,
         "Kolm",
         -1,
         {3, 1, 0, 50, 0, -77},
         "Unknown value for Master Kolm.",
         {1, 1, 0, 50, 0, -77},
         [&]
         {
             // The last field of the block is the compensation itself, -77, so the case also
             // covers a negative value. The source is returned along with it but not compared.
             int value = 0;
             int source = 0;
             EXPECT_EQ(objects->GetKolmObj()->GetTF_Compensation(value, source), srOK);
             return number(value);
         },
         "-77",
         {1, 1, 0, 50, 0, 99},
         [](velk::ui::CDialog& d) { return Text(d, IDC_TF_PRESENT_VALUE); },
         "99"},
        {"DefinePCM", ID_DEFINE_TRANSMISSION, "Transmission", -1, pcm(4, "00110"),
         "Unknown value for Transmission Interface.", pcm(0, "00110"),
         [&]
         {
             // The topology is the third field of the block. It is 1 in the good and in the bad
             // block, so finding it in the IDB shows which of the two was taken.
             int topology = -1;
             EXPECT_EQ(objects->GetPCM_Obj()->GetNetworkTopology(topology), srOK);
             return number(topology);
         },
         "1", pcm(0, "10101"), [](velk::ui::CDialog& d) { return Text(d, IDC_PCM_SPARE_BITS); }, "10101"},
        {"DefineLoss",
         ID_DEFINE_LOSS,
         "HLOUT_HLIN",
         0,
         {384.001},
         "Legal values are -384 to 384.",
         {-12.0},
         [&]
         {
             // Uses the dialog's own way of reading the loss, so the test need not know how the
             // unit's parameter stores it.
             double loss = 0;
             EXPECT_EQ(CDefineLossDialog::ReadLoss(
                           dynamic_cast<CRU_PassiveObj*>(objects->GetRU_Obj(ftHLOUT_HLIN, 0)), loss),
                       srOK);
             // Three decimals, as the dialog shows them, so -12.0 compares as "-12.000" without
             // trouble from binary fractions.
             return std::string(velk::FormattedString("%.3f", loss).GetString());
         },
         "-12.000",
         {4.5},
         [](velk::ui::CDialog& d) { return Text(d, IDC_LOSS_EDIT); },
         "4.500"},
        {"DefineVSWR_Limits",
         ID_DEFINE_VSWR_LIMITS,
         "ANTENNA",
         0,
         {5, 2, 0},
         "VSWR Class 1 < VSWR Class 2 !",
         {2, 5, 1},
         [&]
         {
             // Class 1 must be below class 2: 5 and 2 are refused, 2 and 5 stored. The dialog
             // lists the classes as ratios, so the block's class 3 appears as "1.8".
             auto* const antenna = dynamic_cast<CTX_AntennaObj*>(objects->GetRU_Obj(ftANTENNA, 0));
             return number(antenna->GetVSWR_Class1()) + " " + number(antenna->GetVSWR_Class2()) + " " +
                    number(antenna->GetVSWR_Supervision());
         },
         "2 5 1",
         {3, 6, 0},
         [](velk::ui::CDialog& d) { return Selected(d, IDC_VSWR_CLASS1); },
         "1.8"},
        {"DefineTMA", ID_DEFINE_ALNA_TMA, "ALNA_A", 0, tma(100, 40000), "Supervision high limit",
         tma(100, 600),
         [&]
         {
             // The IDB keeps the band as a count and a first ARFCN, not as the two frequencies the
             // block carries. Reading "4 from 10" shows that the conversion went both ways.
             short count = 0, first = 0, lowLimit = 0, highLimit = 0, third = 0, fourth = 0;
             EXPECT_EQ(alna->GetALNA_ARFCN_Info(count, first), srOK);
             EXPECT_EQ(alna->GetALNA_SUP_Limits(lowLimit, highLimit, third, fourth), srOK);
             return number(count) + " from " + number(first) + ", " + number(lowLimit) + " to " +
                    number(highLimit);
         },
         "4 from 10, 60 to 600", tma(10, 8), [](velk::ui::CDialog& d) { return Text(d, IDC_ALNA_RX_DELAY); },
         "10"},
        {"BatteryParameters", ID_DEFINE_BATTERY_PARAMETERS, "Kolm", -1, battery(22.3, 61),
         "Alarm raise limit is out of range.", battery(22.3, 58),
         [&]
         {
             // The IDB holds the level in tenths of a volt: the block's 22.3 is read back as 223.
             // A battery that cannot be read gives "none", which matches no expected value.
             BatteryParams parameters;
             return objects->GetBatteryObj(0)->GetBatteryParameters(parameters) == srOK
                        ? number(parameters.field2)
                        : std::string("none");
         },
         "223", battery(22.8, 58),
         [](velk::ui::CDialog& d)
         { return Text(dynamic_cast<CDefineBatteryParametersDialog&>(d).Tabs().Voltages(), IDC_MAIN); },
         "22.8"},
    };
    DriveDefineBlocks(client, cases, windows);
    velk::ui::ClearScripts();

    // Run style 1 and OK: the TEI the dialog opened with is stored.
    velk::ui::ScriptDialog([&](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); });
    // The table left the TEI at 40, so 41 in the IDB can come only from this run. The block's
    // value goes through the dialog's fields and is stored by its OK.
    EXPECT_EQ(Outcome(client.Call("DefineTEI", "Run",
                                  Header(ID_DEFINE_TEI, "DUG", unit->GetIndex(), VELK_RUN_WITHDIALOG)
                                      << QVariant::fromValue(uchar(41)))),
              "ok")
        << DataFile("velk.err");
    velk::ui::ClearScripts();
    // The unit is asked from the object manager anew and not through the pointer taken before the
    // operations ran.
    EXPECT_EQ(CObjectManager::Get()->GetDXU_Obj()->GetTEI(), 41);

    // Saved where it can be, refused where it cannot.
    EXPECT_EQ(Outcome(client.Call("File", "Run", file(folder / "no" / "such" / "a.dbb", ID_SAVE_IDB))),
              "The operation was not carried out");
    // A folder that exists, so the only difference from the refused save above is the path.
    const std::filesystem::path saved = folder / "saved.dbb";
    EXPECT_EQ(Outcome(client.Call("File", "Run", file(saved, ID_SAVE_IDB))), "ok") << DataFile("velk.err");
    EXPECT_TRUE(std::filesystem::exists(saved));
}

// The blocks of a newer family's station, an IDB opened from its file by automation as above: the
// DUG's CPRI links and the station's battery test.
TEST_F(Automation, NewerFamilyDefineBlocksStoreGoodValuesRefuseBadOnesAndOpenTheirDialogFilled)
{
    constexpr int kCabinetSub = 102;
    // The same fixture as above for another family: here the main unit is a DUG, and a cabinet
    // sub-unit and a rectifier function are part of the station.
    std::vector<std::tuple<int, int, char>> functions = {
        {7, 0, 'E'},     {0, 0, 'E'},         {kCabinetSub, 0, 'E'},    {int(ftREC), 0, 'E'},
        {ftBFU, 0, 'E'}, {ftBATTERY, 0, 'E'}, {int(ftDUG_RUS), 0, 'P'}, {int(ftDUG_RUS), 1, 'P'}};
    // Eight fans, instances 0 to 7, are added in a loop since they differ only in their number.
    for (int fan = 0; fan < 8; ++fan)
        functions.push_back({ftFAN, fan, 'P'});
    StationImage(
        48, functions, {{0, 0, 0, 0}, {kCabinetSub, 0, 0, 1}}, {},
        [&]
        {
            NameUnits(functions, {{ftDX, {"DUG 20 01", 4}}});
            SetClimateSystems(16);
            // The station is the support-system controller.
            Kolm_NodeControl nodeControl;
            // Read, change one field, write back: the other node settings keep what the image gave
            // them.
            app->GetKolm_NodeControl(nodeControl);
            nodeControl.m_supportSystemControl = 1;
            ASSERT_EQ(app->SetKolm_NodeControl(nodeControl), srOK);
            // Six links, one for each entry of the lists that the CPRI block sends. Their last
            // field runs from 206 to 211.
            CPRI_LinkArray links;
            for (DWORD n = 0; n < 6; ++n)
                links.Add(CPRI_LinkData{0, 1, 0, 206 + n});
            ASSERT_EQ(app->SetCPRILinkConfiguration(links), srOK);
        },
        {}, g_cabinetTypeConvTableObj.ID_ToGI_Text(48).GetString());
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    Client client("newer");
    int windows = 0;
    ASSERT_NO_FATAL_FAILURE(OpenStationFile(client, windows));

    CObjectManager* const objects = CObjectManager::Get();
    // The cast also checks the image: it gives null unless the main unit really is of the newer
    // family, and the CPRI case needs one.
    auto* const dug = dynamic_cast<CDUG_Obj*>(objects->GetDXU_Obj());
    ASSERT_NE(dug, nullptr);
    auto number = [](auto value) { return std::to_string(value); };
    // Six links with the same speed and port type, one of them with mode 1. slaveLink must be 0 to
    // 5. cpri(0, 1) gives the modes 0 1 0 0 0 0, which are read back as "010000".
    auto cpri = [](int lineSpeed, int slaveLink)
    {
        QList<int> modes(6, 0);
        modes[slaveLink] = 1;
        return QVariantList{QVariant::fromValue(QList<int>(6, lineSpeed)),
                            QVariant::fromValue(QList<int>(6, 1)), QVariant::fromValue(modes)};
    };
    // Health and start day vary. 101 is refused and 90 stored; the dialog must then open with day
    // 9 where the IDB holds 20.
    auto batteryTest = [](int health, int day)
    { return QVariantList{600, health, 1, day, QVariant::fromValue(QList<int>{5}), QString("0415")}; };
    const BlockCase cases[] = {
        {"DefineCPRI_Parameters", ID_DEFINE_CPRI, "DUG", dug->GetIndex(), cpri(99, 1), "are not valid.",
         cpri(0, 1),
         [&]
         {
             // The unit is looked up again at each read, so the links come from the IDB as it is
             // after the operation.
             CPRI_LinkArray links;
             EXPECT_TRUE(dynamic_cast<CDUG_Obj*>(objects->GetDXU_Obj())->GetCPRILinkConfiguration(links));
             std::string modes;
             // One digit per link in the order of the links. The length of the text thus also
             // tells whether all six are still there.
             for (INT_PTR n = 0; n < links.GetSize(); ++n)
                 modes += number(links[n].linkMode);
             return modes;
         },
         "010000", cpri(0, 0), [](velk::ui::CDialog& d) { return Selected(d, IDC_CPRI_MODE); }, "Slave"},
        {"DefineBatteryTestParameters", ID_DEFINE_BATTERY_TEST_PARAMETERS, "Kolm", -1, batteryTest(101, 20),
         "Minimum state of health is out of range.", batteryTest(90, 20),
         [&]
         {
             // Reads through the application object and not the station object, and joins the two
             // fields that the cases vary.
             BatteryTestParameters parameters;
             EXPECT_EQ(CObjectManager::GetApp()->GetKolm_BatteryTestParameters(parameters), srOK);
             return number(parameters.minimumStateOfHealth) + " day " + number(parameters.testStartDay);
         },
         "90 day 20", batteryTest(80, 9), [](velk::ui::CDialog& d) { return Text(d, IDC_BTP_START_DAY); },
         "9"},
    };
    DriveDefineBlocks(client, cases, windows);
    velk::ui::ClearScripts();
    // The node parameters take no run without a window; in run style 1 the dialog opens with the
    // block's logical name and OK stores it.
    QVariantList node = Header(ID_DEFINE_NODE_PARAMETERS, "Kolm", -1, VELK_RUN_NODIALOG);
    // The five fields of the block with their exact types: n, i, s, i and ai. The empty list still
    // has to be a typed QList, since the signature needs an array even for 0 external nodes.
    node << QVariant::fromValue(short(1)) << int(hpECX) << QString("AUTOMATED") << 0
         << QVariant::fromValue(QList<int>{});
    // Taken after the table has run, so refusals already in the log are not found by the search
    // below.
    const std::size_t logged = DataFile("velk.err").size();
    EXPECT_EQ(Outcome(client.Call("DefineNodeParameters", "Run", node)), "The operation was not carried out");
    EXPECT_NE(DataFile("velk.err").find("this run style neither stores nor opens the dialog", logged),
              std::string::npos);
    auto logicalName = []
    {
        // The name is trimmed, so that blanks around the stored text do not count as a difference.
        Kolm_NodeControl control;
        EXPECT_EQ(CObjectManager::GetApp()->GetKolm_NodeControl(control), srOK);
        return std::string(control.m_logicalName.Trim().GetString());
    };
    // The refused run must have stored nothing. It also makes sure the name is not there before
    // the run that should store it.
    EXPECT_NE(logicalName(), "AUTOMATED");
    std::string shownName;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // The name is on one page of a tabbed dialog, so the page is fetched first and the
            // control then looked up on it. The cast to a reference throws if another dialog
            // opens.
            shownName = Text(*dynamic_cast<CDefineNodeParametersDialog&>(d).Tabs().Page(6103), 6972);
            d.ClickDlgButton(IDOK);
        });
    // Position 3 is the run style, the last of the four header arguments. The rest of the request
    // stays the same, so only the run style explains the different outcome.
    node[3] = VELK_RUN_WITHDIALOG;
    EXPECT_EQ(Outcome(client.Call("DefineNodeParameters", "Run", node)), "ok") << DataFile("velk.err");
    velk::ui::ClearScripts();
    EXPECT_EQ(shownName, "AUTOMATED");
    EXPECT_EQ(logicalName(), "AUTOMATED");
}

// The climate parameter set of an older family's cabinet sub-unit by its block, on an IDB opened from
// its file by automation: the database's sets are offered after the IDB's own.
TEST_F(Automation, TheClimateBlockOpensItsDialogWithAnOfferedSetStoresItAndRefusesAnother)
{
    OlderFamilyClimateImage();
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    Client client("climate");
    int windows = 0;
    ASSERT_NO_FATAL_FAILURE(OpenStationFile(client, windows));
    CString sub;
    // The sub-unit's name is taken from the opened IDB and used as the object name of the
    // requests, so the test does not depend on how the image names it.
    CObjectManager::Get()->GetCabinetSub_Obj(0)->GetName(sub);
    // Only driven without a window: the run style 1 part is done by hand below, because it has to
    // come before the set is stored.
    const BlockCase cases[] = {
        {"DefineClimate",
         ID_DEFINE_CLIMATE,
         sub.GetString(),
         0,
         {QString("NO_SUCH_SET")},
         "the automation values were refused",
         {QString("CLIM_NORM")},
         []
         {
             // Reads the name of the set the IDB holds for the climate system with index 0, the
             // one the requests address.
             CString name;
             CObjectManager::GetApp()->GetClimateName(name, 0);
             return std::string(name.GetString());
         },
         "CLIM_NORM",
         {},
         nullptr,
         ""},
    };
    // The database offers the climate system one set beside the IDB's own: run style 1 opens with it
    // chosen while the IDB still holds its own, and Cancel keeps that.
    std::string shown;
    // Removes the counting script that OpenStationFile installed, so that the dialog opened next
    // is read and not counted.
    velk::ui::ClearScripts();
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = Selected(d, IDC_CLIMATE_LIST);
            d.ClickDlgButton(IDCANCEL);
        });
    client.Call("DefineClimate", "Run",
                Header(ID_DEFINE_CLIMATE, sub.GetString(), 0, VELK_RUN_WITHDIALOG) << QString("CLIM_NORM"));
    velk::ui::ClearScripts();
    EXPECT_EQ(shown, "CLIM_NORM");
    // Has to be checked before DriveDefineBlocks, which stores this very set. Afterwards a Cancel
    // that stored by mistake could not be seen.
    EXPECT_NE(cases[0].readBack(), "CLIM_NORM");
    // Counting is switched on again because the runs that follow must open no window.
    CountAndCancelWindows(windows);
    DriveDefineBlocks(client, cases, windows);
    velk::ui::ClearScripts();
}

// Define TNOM on the station connected: a request without the block is refused, values the dialog
// refuses fail with nothing written, good ones are written to the station.
TEST_F(Automation, DefineTnomWithoutValuesOrWithBadOnesFailsAndGoodOnesReachTheStation)
{
    const idb_builder::Bytes image = StationImage(
        9, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}}, {{0, 0, 0, 1}}, {{{0, 0}, {{"PX0001", {0}}}}},
        [] { Kolm_SetQorv_Equipment(static_cast<Qorv_EquipmentType>(0)); });
    // The data is copied, changed and set back as a whole. It must be in place before the terminal
    // connects and reads the station.
    station_sim::StationData data = station.Data();
    // Both timeslot lists get 31 entries, all 0, so the timeslot 6 used below has an entry on the
    // station.
    data.timeslotsA.assign(31, 0);
    data.timeslotsB.assign(31, 0);
    station.SetData(data);
    StationHolding(image);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    Client client("tnom");
    NoteBoxes(4);
    // The number of elements written so far. Connecting and reading may have written some, so only
    // a change from here on counts.
    const std::size_t writesBefore = station.Elements().size();
    struct Case
    {
        const char* object;
        QVariantList values;
        const char* outcome;
    };
    // The first case sends a bare header to the record. The other two each have one value of the
    // good request and one bad one: timeslot 6 with node 0, then timeslot 0 with node 12. Each
    // field is thus shown to be checked by itself.
    const Case cases[] = {
        {"", {}, "The operation DefineTNOM takes the DefineTNOM block, not the no block"},
        {"DefineTNOM",
         {QVariant::fromValue(short(1)), QVariant::fromValue(uchar(6)), QVariant::fromValue(uint(0))},
         "The operation was not carried out"},
        {"DefineTNOM",
         {QVariant::fromValue(short(1)), QVariant::fromValue(uchar(0)), QVariant::fromValue(uint(12))},
         "The operation was not carried out"},
    };
    for (const Case& c : cases)
    {
        // An empty object name means the record, whose method is RunOperation. A block object is
        // called with Run.
        const bool record = c.object[0] == '\0';
        EXPECT_EQ(Outcome(client.Call(QLatin1String(c.object), record ? "RunOperation" : "Run",
                                      Header(ID_DEFINE_TNOM, "Kolm", -1, VELK_RUN_NODIALOG) + c.values)),
                  c.outcome);
        // Checked after each case, so a write is laid to the request that caused it.
        EXPECT_EQ(station.Elements().size(), writesBefore) << "nothing written";
    }
    // Puts together the two good halves of the refused cases, timeslot 6 and node 12.
    const QDBusMessage stored =
        client.Call("DefineTNOM", "Run",
                    Header(ID_DEFINE_TNOM, "Kolm", -1, VELK_RUN_NODIALOG)
                        << QVariant::fromValue(short(1)) << QVariant::fromValue(uchar(6))
                        << QVariant::fromValue(uint(12)));
    ASSERT_EQ(Outcome(stored), "ok") << DataFile("velk.err");
    EXPECT_EQ(stored.arguments().value(0).toInt(), kAutomationDone);
    // Larger and not an exact number, since how many elements the terminal writes for one
    // definition is not what is tested.
    EXPECT_GT(station.Elements().size(), writesBefore) << "written to the station";
    // The terminal's own IDB must agree with what was sent to the station, so the three fields are
    // read back here as well.
    TNOM_Information tnom;
    CObjectManager::GetApp()->GetTNOM_Info(tnom);
    EXPECT_EQ(tnom.tnomUse, 1);
    EXPECT_EQ(tnom.tnomTimeslot, 6);
    EXPECT_EQ(tnom.tnomNodeId, 12u);
    velk::ui::ClearScripts();
}

} // namespace

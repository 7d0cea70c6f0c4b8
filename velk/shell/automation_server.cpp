/*
 * Lets programs of the terminal's user run its operations over the D-Bus session bus, and keeps
 * the registry keys and the service file that announce it. A call goes from handleMessage into a
 * queue, from which Drain takes one message at a time, has Serve answer it and sends the answer.
 * Serve makes the sender a client, then routes by object path to the record at the root, a class
 * object or a request block. RunOp starts the operations with the run's visual mode.
 * RegisterAutomationClassObjects creates the one Server and RevokeAutomationClassObjects deletes
 * it.
 */
#include "velk/shell/automation_server.h"

#include "general/general.h"
#include "platform/core/child_process.h"
#include "platform/core/settings_store.h"
#include "platform/core/sync.h"
#include "platform/ui/text_1252.h"
#include "velk/automation/automation_objects.h"
#include "velk/objects/base_object.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/automation_request.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/command_ids.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <unistd.h>

using namespace velk::resources;

namespace velk::shell
{
namespace
{

// Creates the key, or opens it when it is there already, so it can be called again for the same
// path. The handle is closed at once; SetDefault opens the key anew to write.
bool MakeKey(const std::string& path)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Writes a text into an existing key: without a name the key's default value, with one that named
// value. The key is opened, not created, so MakeKey has to come first; for a missing key the
// answer is false.
bool SetDefault(const std::string& path, const std::string& text, const char* name = nullptr)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                      static_cast<DWORD>(text.size()));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

// Removes a key with its subkeys, deepest first.
void DeleteTree(const std::string& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return;
    // The names are gathered before a child is deleted. Enumeration goes by index, so a deletion
    // inside the loop would shift the later children down and some would be passed over.
    std::vector<std::string> children;
    for (DWORD i = 0;; ++i)
    {
        char name[256];
        DWORD size = sizeof name;
        if (RegEnumKeyEx(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        children.emplace_back(name, size);
    }
    RegCloseKey(key);
    // The key itself goes last, because RegDeleteKey does not remove a key that still has subkeys.
    for (const std::string& child : children)
        DeleteTree(path + "\\" + child);
    RegDeleteKey(HKEY_CURRENT_USER, path.c_str());
}

std::string ClassKey(const std::string& automationClass)
{
    return std::string(kClassesKey) + "\\Velk." + automationClass;
}

using automation::BusValue;
using automation::RequestBlock;
using automation::RequestBlockKind;

constexpr const char* kConnectionName = "velk-automation";
constexpr const char* kIntrospectable = "org.freedesktop.DBus.Introspectable";
constexpr const char* kPeer = "org.freedesktop.DBus.Peer";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kFailed = "se.halvex.VelkAutomation.Error.Failed";
constexpr const char* kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
constexpr const char* kAccessDenied = "org.freedesktop.DBus.Error.AccessDenied";
constexpr const char* kUnknownMethod = "org.freedesktop.DBus.Error.UnknownMethod";
constexpr const char* kUnknownInterface = "org.freedesktop.DBus.Error.UnknownInterface";

// The class objects run on the terminal object.
constexpr const char* kTerminalName = "Velk";

using StringMap = QMap<QString, QString>;

// What a request comes to: a reply's arguments, or an error with its name and text.
struct Answer
{
    // With errorName null the answer is a reply, and Answer{} is the plain success without
    // arguments. Otherwise the arguments are not sent, and errorName points to one of the
    // constants above, which nobody frees.
    QVariantList arguments;
    const char* errorName = nullptr;
    QString errorText;
};

Answer Reply(QVariantList arguments)
{
    Answer answer;
    answer.arguments = std::move(arguments);
    return answer;
}

Answer Refused(const char* name, const CString& text)
{
    Answer answer;
    answer.errorName = name;
    answer.errorText = velk::ui::FromCp1252(text.GetString());
    return answer;
}

Answer Failed(const CString& text, const char* fallback)
{
    return Refused(kFailed, text.IsEmpty() ? CString(fallback) : text);
}

// The object of the request's name and instance: its type name (the display name without the
// "-<index>", or the " <index>" of a unit the station names) and its index, any instance for an
// object of which there is one; the main unit also by the names its family gives it ("DXU", "DUG").
// The display name with its index finds it too.
CBaseObject* FindObject(const CString& name, int instance)
{
    CObjectManager* const objects = CObjectManager::Get();
    if (objects == nullptr)
        return nullptr;
    CArray<CBaseObject*> all;
    objects->GetAllObjects(all, false);
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
    {
        CString own;
        all[i]->GetName(own);
        const int index = all[i]->GetIndex();
        CString type = own;
        CString number;
        number.Format("%d", index);
        for (const char* separator : {"-", " "})
        {
            const CString suffix = CString(separator) + number;
            // The name "Unit-12" with index 12 ends in "-12", so its type is "Unit", and a request
            // for "Unit" or "Unit-12" with instance 12 finds it. The length test keeps a name that
            // is nothing but the suffix whole. An object with index -1 has its full name as its
            // type.
            if (index >= 0 && own.GetLength() > suffix.GetLength() && own.Right(suffix.GetLength()) == suffix)
                type = own.Left(own.GetLength() - suffix.GetLength());
        }
        AutomationTarget target = AutomationTarget::kCount;
        // target has a meaning only after FindNamedTarget has answered true, so its comparison
        // stands last.
        const bool mainUnit = dynamic_cast<CDXU_Obj*>(all[i]) != nullptr &&
                              FindNamedTarget(TEI_Targets(), name, target) &&
                              target == AutomationTarget::kDefineTEI;
        // The first match in the list is taken. An object with index -1 answers to whatever
        // instance the request gives.
        if ((type == name || own == name || mainUnit) && (index == instance || index == -1))
            return all[i];
    }
    return nullptr;
}

// A bus text as the terminal's 8-bit text; false when a character has no place in code page 1252.
bool ToTerminalText(const QString& text, std::string& out)
{
    // Converts to code page 1252 and back and compares: a character without a place there does not
    // come back as itself. "Å" passes, "Ω" does not.
    const CString converted = velk::ui::ToCp1252(text);
    if (velk::ui::FromCp1252(converted.GetString(), converted.GetLength()) != text)
        return false;
    out.assign(converted.GetString(), static_cast<std::size_t>(converted.GetLength()));
    return true;
}

// A list of texts as the terminal's texts; false when one holds a character it cannot hold.
bool AddTexts(const QStringList& texts, int position, std::vector<BusValue>& values, CString& error)
{
    std::vector<std::string> out;
    for (const QString& t : texts)
    {
        std::string text;
        if (!ToTerminalText(t, text))
        {
            error.Format("Argument %d holds a character the terminal cannot hold", position);
            return false;
        }
        out.push_back(std::move(text));
    }
    values.emplace_back(std::move(out));
    return true;
}

// The message's arguments for the decoder, after its signature was checked against `signature`.
bool ToBusValues(const QDBusMessage& message, const std::string& signature, std::vector<BusValue>& values,
                 CString& error)
{
    // The exact comparison up front lets the code below sort the arguments by their Qt type alone,
    // since a wrong count or type ends here. Where "isii" is expected, a call with "isi" gets a
    // text that names both signatures.
    if (message.signature().toStdString() != signature)
    {
        error.Format("%s takes the arguments (%s), not (%s)", message.member().toLatin1().constData(),
                     signature.c_str(), message.signature().toLatin1().constData());
        return false;
    }
    int position = 0;
    for (const QVariant& argument : message.arguments())
    {
        ++position;
        // The whole numbers end up as 64-bit integers. Unsigned ones have a branch of their own
        // below, because a value above 2147483647 does not fit the int that the last branch reads.
        const QMetaType type = argument.metaType();
        if (type == QMetaType::fromType<QString>())
        {
            std::string text;
            if (!ToTerminalText(argument.toString(), text))
            {
                error.Format("Argument %d holds a character the terminal cannot hold", position);
                return false;
            }
            values.emplace_back(std::move(text));
        }
        else if (type == QMetaType::fromType<double>())
            values.emplace_back(argument.toDouble());
        // The bus library hands a list of texts over as such, not as an argument to take apart.
        else if (type == QMetaType::fromType<QStringList>())
        {
            if (!AddTexts(argument.toStringList(), position, values, error))
                return false;
        }
        else if (type == QMetaType::fromType<QDBusArgument>())
        {
            // Const matters here: the const overloads of beginArray and beginStructure read the
            // argument, the others write one. The element type is the signature without its
            // leading "a", so "ad" gives "d" and "a(qq)" gives "(qq)".
            const QDBusArgument list = qvariant_cast<QDBusArgument>(argument);
            const QString element = list.currentSignature().mid(1);
            if (element == QLatin1String("d"))
            {
                QList<double> numbers;
                list >> numbers;
                values.emplace_back(std::vector<double>(numbers.begin(), numbers.end()));
            }
            else if (element == QLatin1String("s"))
            {
                QStringList texts;
                list >> texts;
                if (!AddTexts(texts, position, values, error))
                    return false;
            }
            else
            {
                // ai, an, and a(qq) pair after pair.
                std::vector<std::int32_t> out;
                list.beginArray();
                while (!list.atEnd())
                {
                    if (element == QLatin1String("(qq)"))
                    {
                        ushort first = 0;
                        ushort second = 0;
                        list.beginStructure();
                        list >> first >> second;
                        list.endStructure();
                        // The pairs are laid flat: (1, 2) and (3, 4) become 1, 2, 3, 4, twice as
                        // many numbers as pairs.
                        out.push_back(first);
                        out.push_back(second);
                    }
                    else if (element == QLatin1String("n"))
                    {
                        short value = 0;
                        list >> value;
                        out.push_back(value);
                    }
                    else
                    {
                        int value = 0;
                        list >> value;
                        out.push_back(value);
                    }
                }
                list.endArray();
                values.emplace_back(std::move(out));
            }
        }
        else if (type == QMetaType::fromType<uint>())
            values.emplace_back(std::int64_t(argument.toUInt()));
        else
            values.emplace_back(std::int64_t(argument.toInt()));
    }
    return true;
}

QVariant MapArgument(const CMapStringToString& map)
{
    // QMap orders its keys, so the client gets them sorted whatever order the source map has. The
    // bus library can send this type only once it is registered, which
    // RegisterAutomationClassObjects does.
    StringMap out;
    POSITION at = map.GetStartPosition();
    while (at != nullptr)
    {
        CString key;
        CString value;
        map.GetNextAssoc(at, key, value);
        out.insert(velk::ui::FromCp1252(key.GetString()), velk::ui::FromCp1252(value.GetString()));
    }
    return QVariant::fromValue(out);
}

QString Text(const QDBusMessage& message, int index)
{
    // An index past the end gives an empty variant, so a missing argument reads as an empty text.
    return message.arguments().value(index).toString();
}

// One interface's introspection: its methods (name, in-signature as names and types, out-signature)
// and properties.
struct MethodRow
{
    const char* name;
    const char* in;  // "type name" pairs, space separated
    const char* out; // types
};

QString InterfaceXml(const char* interfaceName, std::initializer_list<MethodRow> methods,
                     const char* property = nullptr)
{
    QString xml = QStringLiteral("  <interface name=\"%1\">\n").arg(QLatin1String(interfaceName));
    for (const MethodRow& m : methods)
    {
        xml += QStringLiteral("    <method name=\"%1\">\n").arg(QLatin1String(m.name));
        const QStringList in = QString::fromLatin1(m.in).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Words are taken in pairs, type before name: "s path s password" gives path and password,
        // both of type s. A last word without a partner is left out.
        for (int i = 0; i + 1 < in.size(); i += 2)
            xml += QStringLiteral("      <arg name=\"%1\" type=\"%2\" direction=\"in\"/>\n")
                       .arg(in[i + 1], in[i]);
        int n = 0;
        for (const QString& type : QString::fromLatin1(m.out).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            xml += QStringLiteral("      <arg name=\"out%1\" type=\"%2\" direction=\"out\"/>\n")
                       .arg(n++)
                       .arg(type);
        xml += QStringLiteral("    </method>\n");
    }
    if (property != nullptr)
        xml += QStringLiteral("    <property name=\"%1\" type=\"s\" access=\"readwrite\"/>\n")
                   .arg(QLatin1String(property));
    return xml + QStringLiteral("  </interface>\n");
}

QString Interface(const char* suffix)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(kAutomationInterface), QLatin1String(suffix));
}

// The interface of the record (no name), of a class object or of a block's object.
QString InterfaceOf(const QString& name)
{
    if (name.isEmpty())
        return Interface("Application");
    // A class name is also the last part of its interface. Another name, even one that no object
    // has, gets the block interface; Serve then refuses the unknown ones as an unknown method.
    for (const std::string& c : AutomationClasses())
        if (name == QString::fromStdString(c))
            return Interface(c.c_str());
    return Interface("Block");
}

// One client: its own instance of every class object, as a client of the class library's server
// gets one per object it creates.
struct Client
{
    // The class objects get callbacks that hold the server and, for info, this Client's address.
    // So a Client has to stay where it was made, which the unique_ptr in m_clients sees to, and
    // must not outlive the server.
    explicit Client(class Server& server);
    automation::CQuilWizardAutomation quil;
    automation::CZipAutomation zip;
    automation::CUnzipAutomation unzip;
    automation::CGetInformationAutomation info;
    CString infoObject;
    int infoInstance = 0;
};

// Answers the bus calls one after another. m_waiting holds the calls not yet answered, m_busy is
// true while Drain works, and m_gone names clients that have left but whose objects a running
// request may still use.
class Server final : public QDBusVirtualObject
{
public:
    Server(const QDBusConnection& bus, uid_t user) : m_bus(bus), m_user(user)
    {
        m_watcher.setConnection(m_bus);
        m_watcher.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        QObject::connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered,
                         [this](const QString& name) { ClientGone(name); });
    }
    ~Server() override
    {
        // Ends the silent mode when clients are still attached; otherwise the terminal would stay
        // in it with no server left to end it.
        if (!m_clients.empty())
            SetWizardRunning(false);
    }
    void SetUser(uid_t user) { m_user = user; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        // False passes the call back to the bus library, which answers these two interfaces
        // itself, with the text from introspect where one is asked for. Such a call is not queued
        // and does not make its sender a client.
        if (message.interface() == QLatin1String(kIntrospectable) ||
            message.interface() == QLatin1String(kPeer))
            return false;
        // Answered once its turn comes: a request that arrives while another runs (its nested waits
        // take bus messages too) waits for it.
        message.setDelayedReply(true);
        m_waiting.push_back(message);
        // m_busy is true here when the call came in during a nested wait of a running request. The
        // message then stays queued, and the Drain further up the stack takes it when that request
        // is finished.
        if (!m_busy)
            Drain();
        return true;
    }

    QString introspect(const QString& path) const override;

    // A class object's block through the dispatch on the terminal object.
    template <class Block>
    bool RunClassBlock(UINT commandId, const CString& name, int instance, Block& block, VelkResult& result)
    {
        // Packs the block into a run without dialogs and copies it back afterwards, because the
        // operation may have left results in run.values. If the values hold another type by then,
        // any_cast answers null and the caller's block stays as it was.
        VelkRun run;
        run.operationIndex = AutomationOperationIndex(commandId);
        run.objectName = name;
        run.objectInstance = instance;
        run.runStyle = VELK_RUN_NODIALOG;
        run.values = block;
        CString error;
        const bool done = RunOp(run, result, error);
        if (const Block* out = std::any_cast<Block>(&run.values))
            block = *out;
        // The callback of a class object answers just true or false, so the refusal's text is left
        // in m_classError, where Outcome picks it up.
        if (!done && !error.IsEmpty())
            m_classError = error;
        return done;
    }

private:
    // Works until the queue is empty, including calls added meanwhile. m_busy keeps a nested wait
    // from starting a second Drain, so requests do not overlap. Clients are erased after the loop,
    // so the Client that Serve works with stays valid.
    void Drain()
    {
        m_busy = true;
        while (!m_waiting.empty())
        {
            // A copy, as pop_front destroys the queued message while the answer still needs it.
            const QDBusMessage message = m_waiting.front();
            m_waiting.pop_front();
            // The waiting calls of a client that has left are dropped without being run. Its name
            // stays in m_gone until the queue is empty.
            if (m_gone.count(message.service()) != 0)
                continue;
            const Answer answer = Serve(message);
            m_bus.send(answer.errorName != nullptr
                           ? message.createErrorReply(QLatin1String(answer.errorName), answer.errorText)
                           : message.createReply(answer.arguments));
        }
        m_busy = false;
        for (const QString& name : m_gone)
            m_clients.erase(name);
        m_gone.clear();
        if (m_clients.empty() && m_wizard)
            SetWizardRunning(false);
    }

    // While a client is attached the terminal shows nothing between its requests.
    void SetWizardRunning(bool running)
    {
        // Sets the flag, the global visual mode and the operation manager together. Without a
        // manager the mode changes all the same.
        m_wizard = running;
        g_visualMode = static_cast<std::uint32_t>(running ? VELK_RUN_NODIALOG : VELK_RUN_WITHDIALOG);
        if (COperationManager* const operations = COperationManager::Get())
            operations->WizardRunning(running);
    }

    // The caller of the terminal's user becomes a client at its first call.
    Client* Attach(const QString& sender)
    {
        if (auto known = m_clients.find(sender); known != m_clients.end())
            return known->second.get();
        // The user id comes from the bus, not from the message. A failed query counts like another
        // user: no client is made, and Serve answers with access denied.
        const QDBusReply<uint> user = m_bus.interface()->serviceUid(sender);
        if (!user.isValid() || user.value() != m_user)
        {
            LogErrorWithOnlyMsg("An automation client of another user was refused.");
            return nullptr;
        }
        m_watcher.addWatchedService(sender);
        auto& client = m_clients[sender];
        client = std::make_unique<Client>(*this);
        // The first client switches the terminal to the silent mode; later ones find m_wizard set.
        if (!m_wizard)
            SetWizardRunning(true);
        return client.get();
    }

    // A client whose connection went, with a word or without: its objects go once no request runs.
    void ClientGone(const QString& name)
    {
        m_watcher.removeWatchedService(name);
        if (m_clients.count(name) == 0)
            return;
        // Marked, not erased: a request of this very client may be running further up the stack.
        // When nothing runs, Drain is called for the clean-up after its loop.
        m_gone.insert(name);
        if (!m_busy)
            Drain();
    }

    Answer Serve(const QDBusMessage& message);
    Answer ServeRecord(const QDBusMessage& message, const QString& member);
    Answer ServeBlock(const QDBusMessage& message, const RequestBlock& block);
    Answer ServeQuil(const QDBusMessage& message, Client& client, const QString& member);
    Answer ServeZip(const QDBusMessage& message, Client& client, const QString& member);
    Answer ServeUnzip(const QDBusMessage& message, Client& client, const QString& member);
    Answer ServeInfo(const QDBusMessage& message, Client& client, const QString& member);
    Answer ServeProperty(const QDBusMessage& message, Client& client);

    // The request on the user-interface thread inside the critical section, with the run style as the
    // visual mode; false with the refusal's text when nothing could run.
    bool RunOp(VelkRun& run, VelkResult& result, CString& error)
    {
        COperationManager* const operations = COperationManager::Get();
        if (operations == nullptr)
        {
            error = "The terminal is not ready for automation";
            return false;
        }
        CBaseObject* const object = FindObject(run.objectName, run.objectInstance);
        if (object == nullptr)
        {
            error.Format("No object %s with instance %d", run.objectName.GetString(), run.objectInstance);
            return false;
        }
        // The visual mode is global, so it is set and put back inside the lock. It goes back to
        // the value found, not to a fixed one: with a client attached that is the silent mode,
        // which a run with dialogs must not end.
        m_lock.Lock();
        const std::uint32_t visualMode = g_visualMode;
        g_visualMode = static_cast<std::uint32_t>(run.runStyle);
        const bool done = operations->AutomationCommand(object, run, result);
        g_visualMode = visualMode;
        m_lock.Unlock();
        // After another kind of failure error stays empty, and the callers turn to the result's
        // text or a fallback.
        if (!done && result.code == kAutomationNotOffered)
            error.Format("The operation is not offered for %s now", run.objectName.GetString());
        return done;
    }

    QDBusConnection m_bus;
    uid_t m_user;
    QDBusServiceWatcher m_watcher;
    CCriticalSection m_lock;
    bool m_busy = false;
    bool m_wizard = false;
    std::deque<QDBusMessage> m_waiting;
    std::map<QString, std::unique_ptr<Client>> m_clients;
    std::set<QString> m_gone;
    // The text of a refused class run, one for the whole server. That works because requests do
    // not overlap and Outcome empties it after use.
    CString m_classError;

    friend struct Client;
};

// Binds each class object to its operation. The first three run on the terminal object; info runs
// on the object that ServeInfo has put into infoObject. The callbacks read the client's members
// when called, not here, so it does not matter that infoObject is initialised after info.
Client::Client(Server& server)
    : quil(
          [&server](automation::QuilWizardParameters& p)
          {
              VelkResult result;
              return server.RunClassBlock(ID_QUIL_WIZARD, kTerminalName, -1, p, result);
          }),
      zip(
          [&server](const automation::ZipParameters& p)
          {
              // RunClassBlock writes into its block and this one is const, so a copy takes the
              // outcome and is dropped.
              automation::ZipParameters block = p;
              VelkResult result;
              return server.RunClassBlock(ID_CREATE_ZIP, kTerminalName, -1, block, result);
          }),
      unzip(
          [&server](automation::UnzipParameters& p)
          {
              VelkResult result;
              return server.RunClassBlock(ID_UNZIP, kTerminalName, -1, p, result);
          }),
      info(
          [&server, this](automation::InfoParameters& p)
          {
              VelkResult result;
              const bool done = server.RunClassBlock(ID_GET_INFO, infoObject, infoInstance, p, result);
              // The old entries go first, or keys of an earlier run would stay among the new ones.
              // This is done after a failed run too.
              p.info.RemoveAll();
              POSITION at = result.map.GetStartPosition();
              while (at != nullptr)
              {
                  CString key;
                  CString value;
                  result.map.GetNextAssoc(at, key, value);
                  p.info.SetAt(key, value);
              }
              return done;
          })
{
}

QString Server::introspect(const QString& path) const
{
    // The method rows are written out here, apart from the code that answers. A method added to
    // ServeRecord or to a class object needs its row here as well, with the argument types that
    // Takes checks.
    const QString root = QLatin1String(kAutomationPath);
    if (path == root)
    {
        QString xml = InterfaceXml(
            Interface("Application").toLatin1().constData(),
            {{"Init", "", ""},
             {"GetObjectNames", "", "as"},
             {"GetOperationNames", "", "as"},
             {"GetObjectOperations", "s objectName i objectInstance", "ai"},
             {"RunOperation", "i operationIndex s objectName i objectInstance i runStyle", "isa{ss}"}});
        for (const std::string& c : AutomationClasses())
            xml += QStringLiteral("  <node name=\"%1\"/>\n").arg(QString::fromStdString(c));
        // A block with an empty name has no object of its own, so no node is listed; Serve passes
        // over it in the same way.
        for (const RequestBlock& block : automation::RequestBlocks())
            if (block.name[0] != '\0')
                xml += QStringLiteral("  <node name=\"%1\"/>\n").arg(QLatin1String(block.name));
        return xml;
    }
    const QString name = path.mid(root.size() + 1);
    if (name == QLatin1String("Quil_Wizard"))
        return InterfaceXml(Interface("Quil_Wizard").toLatin1().constData(),
                            {{"InitSession", "s fileName", ""},
                             {"SendCmd", "s command i number", ""},
                             {"EndSession", "", ""}});
    if (name == QLatin1String("VelkZipOperation"))
        return InterfaceXml(Interface("VelkZipOperation").toLatin1().constData(),
                            {{"AddElement", "s file", ""}, {"Run", "", ""}}, "path");
    if (name == QLatin1String("VelkUnzipOperation"))
        return InterfaceXml(
            Interface("VelkUnzipOperation").toLatin1().constData(),
            {{"OpenUnzip", "s path s password", "u"}, {"GetCurrentFile", "", "ay"}, {"Close", "", ""}});
    if (name == QLatin1String("VelkGetInformation"))
        return InterfaceXml(Interface("VelkGetInformation").toLatin1().constData(),
                            {{"Run", "s objectName i objectInstance", "a{ss}"}, {"Lookup", "s key", "s"}});
    for (const RequestBlock& block : automation::RequestBlocks())
        if (block.name[0] != '\0' && name == QLatin1String(block.name))
        {
            QString in = QStringLiteral("i operationIndex s objectName i objectInstance i runStyle");
            for (const automation::BlockField& field : block.fields)
            {
                // InterfaceXml splits its text at spaces, so a space inside a field name would
                // shift the pairs after it: "Some Name" goes in as "SomeName".
                QString fieldName = QString::fromLatin1(field.name);
                fieldName.remove(QLatin1Char(' '));
                in += QStringLiteral(" %1 %2").arg(
                    QString::fromStdString(automation::FieldSignature(field.type)), fieldName);
            }
            // Has to live until the call below returns, because MethodRow keeps just a pointer to
            // these characters.
            const QByteArray ins = in.toLatin1();
            return InterfaceXml(Interface("Block").toLatin1().constData(),
                                {{"Run", ins.constData(), "isa{ss}"}});
        }
    return {};
}

Answer Server::Serve(const QDBusMessage& message)
{
    // Attaching comes before the checks on interface and path, so even a call that ends as an
    // unknown method makes its sender a client and brings on the silent mode.
    Client* const client = Attach(message.service());
    if (client == nullptr)
        return Refused(kAccessDenied, "This terminal serves automation clients of its own user only");
    const QString root = QLatin1String(kAutomationPath);
    const QString path = message.path();
    const QString member = message.member();
    // These calls carry the properties interface, not the object's own, so they are taken out
    // before the check that would refuse them.
    if (message.interface() == QLatin1String(kProperties))
        return ServeProperty(message, *client);
    // The root followed by "/VelkZipOperation" gives "VelkZipOperation"; the root itself gives the
    // empty name, which InterfaceOf takes for the record.
    const QString name = path == root ? QString() : path.mid(root.size() + 1);
    // A call names the object's own interface, or none.
    if (!message.interface().isEmpty() && message.interface() != InterfaceOf(name))
        return Refused(kUnknownInterface,
                       CString("No such interface: ") + CString(message.interface().toLatin1().constData()));
    if (path == root)
        return ServeRecord(message, member);
    if (name == QLatin1String("Quil_Wizard"))
        return ServeQuil(message, *client, member);
    if (name == QLatin1String("VelkZipOperation"))
        return ServeZip(message, *client, member);
    if (name == QLatin1String("VelkUnzipOperation"))
        return ServeUnzip(message, *client, member);
    if (name == QLatin1String("VelkGetInformation"))
        return ServeInfo(message, *client, member);
    for (const RequestBlock& block : automation::RequestBlocks())
        if (block.name[0] != '\0' && name == QLatin1String(block.name) && member == QLatin1String("Run"))
            return ServeBlock(message, block);
    return Refused(kUnknownMethod,
                   CString("No such automation method: ") + CString(member.toLatin1().constData()));
}

// The arguments of a class object's method: `signature`, else the refusal.
bool Takes(const QDBusMessage& message, const char* signature, Answer& refusal)
{
    if (message.signature() == QLatin1String(signature))
        return true;
    CString text;
    text.Format("%s takes the arguments (%s), not (%s)", message.member().toLatin1().constData(), signature,
                message.signature().toLatin1().constData());
    refusal = Refused(kInvalidArgs, text);
    return false;
}

// A class object's text argument; false with the refusal when the terminal cannot hold it or, for a
// path (`path` names it), when it is longer than a path may be.
bool TextArgument(const QDBusMessage& message, int index, CString& out, Answer& refusal,
                  const char* path = nullptr)
{
    std::string text;
    CString why;
    // The length is counted after the conversion, one byte a character, and a path of exactly
    // kMaxPathLength passes. Messages count arguments from 1, so index 0 is reported as argument
    // 1. On a refusal the caller's text is left alone.
    if (!ToTerminalText(Text(message, index), text))
        why.Format("Argument %d holds a character the terminal cannot hold", index + 1);
    else if (path != nullptr && text.size() > static_cast<std::size_t>(automation::kMaxPathLength))
        why.Format("The %s is longer than %d characters", path, automation::kMaxPathLength);
    else
    {
        out = CString(text.c_str());
        return true;
    }
    refusal = Refused(kInvalidArgs, why);
    return false;
}

Answer Server::ServeRecord(const QDBusMessage& message, const QString& member)
{
    Answer refusal;
    // Init has no work of its own: Serve has attached the sender by now.
    if (member == QLatin1String("Init"))
        return Takes(message, "", refusal) ? Answer{} : refusal;
    if (member == QLatin1String("GetOperationNames"))
    {
        if (!Takes(message, "", refusal))
            return refusal;
        QStringList names;
        for (const AutomationOperation& row : AutomationOperations())
            names << QString::fromLatin1(row.name);
        return Reply({names});
    }
    if (member == QLatin1String("GetObjectNames"))
    {
        if (!Takes(message, "", refusal))
            return refusal;
        QStringList names;
        if (CObjectManager* const objects = CObjectManager::Get())
        {
            CArray<CBaseObject*> all;
            objects->GetAllObjects(all, false);
            for (INT_PTR i = 0; i < all.GetSize(); ++i)
            {
                CString name;
                all[i]->GetName(name);
                names << velk::ui::FromCp1252(name.GetString());
            }
        }
        return Reply({names});
    }
    if (member == QLatin1String("GetObjectOperations"))
    {
        CString name;
        if (!Takes(message, "si", refusal) || !TextArgument(message, 0, name, refusal))
            return refusal;
        CBaseObject* const object = FindObject(name, message.arguments().value(1).toInt());
        if (object == nullptr)
            return Refused(kFailed, "No such object");
        QList<int> indexes;
        for (int i = 0; i < object->GetNoOfOperations(); ++i)
        {
            // Turns the object's own position i into the index that RunOperation takes. An
            // operation with a negative index or not enabled now is left out, and an index that
            // has come up before is not repeated.
            const int index = AutomationOperationIndex(object->GetOperationNameID(i));
            if (index >= 0 && object->IsOperationEnabled(i) && !indexes.contains(index))
                indexes << index;
        }
        return Reply({QVariant::fromValue(indexes)});
    }
    if (member == QLatin1String("RunOperation"))
        return ServeBlock(message, *automation::FindRequestBlock(RequestBlockKind::kNone));
    return Refused(kUnknownMethod,
                   CString("No such automation method: ") + CString(member.toLatin1().constData()));
}

Answer Server::ServeBlock(const QDBusMessage& message, const RequestBlock& block)
{
    std::vector<BusValue> values;
    VelkRun run;
    CString error;
    // Decoding starts only when the signature fitted, and either step leaves its text in error. A
    // refusal here means that nothing ran.
    if (!ToBusValues(message, automation::BusSignature(block), values, error) ||
        !automation::DecodeRequest(block, values, run, error))
        return Refused(kInvalidArgs, error);
    VelkResult result;
    const bool done = RunOp(run, result, error);
    // Connect's own result text, done or refused.
    CString text = result.text;
    // The pointer form of any_cast answers null for another type, so just a Connect run gets past
    // this test, and its text is used when the result has none.
    if (const auto* connect = std::any_cast<VelkConnectRun>(&run.values);
        connect != nullptr && text.IsEmpty())
        text = connect->result;
    // RunOp's refusal comes first, then the operation's text, then the fixed sentence.
    if (!done)
        return Failed(error.IsEmpty() ? text : error, "The operation was not carried out");
    if (result.code == kAutomationPending)
        result.code = kAutomationDone;
    return Reply({result.code, velk::ui::FromCp1252(text.GetString()), MapArgument(result.map)});
}

// Turns a class object's outcome into an answer. classError is a reference, so it is read after
// the method that may fill it, although both stand in one call. It is emptied on success as well,
// or an old text would turn up in a later failure.
Answer Outcome(const automation::Outcome& outcome, CString& classError, QVariantList arguments = {})
{
    CString error = outcome.error.IsEmpty() ? classError : outcome.error;
    classError.Empty();
    if (!outcome.ok)
        return Failed(error, "The operation was not carried out");
    return Reply(std::move(arguments));
}

Answer Server::ServeQuil(const QDBusMessage& message, Client& client, const QString& member)
{
    Answer refusal;
    CString text;
    // Takes writes the refusal for a wrong signature, TextArgument for a wrong text; in both cases
    // the session method is not called.
    if (member == QLatin1String("InitSession"))
        return Takes(message, "s", refusal) && TextArgument(message, 0, text, refusal)
                   ? Outcome(client.quil.InitSession(text), m_classError)
                   : refusal;
    if (member == QLatin1String("SendCmd"))
        return Takes(message, "si", refusal) && TextArgument(message, 0, text, refusal)
                   ? Outcome(client.quil.SendCmd(text, message.arguments().value(1).toInt()), m_classError)
                   : refusal;
    if (member == QLatin1String("EndSession"))
        return Takes(message, "", refusal) ? Outcome(client.quil.EndSession(), m_classError) : refusal;
    return Refused(kUnknownMethod, "No such method of Quil_Wizard");
}

Answer Server::ServeZip(const QDBusMessage& message, Client& client, const QString& member)
{
    Answer refusal;
    CString file;
    if (member == QLatin1String("AddElement"))
    {
        if (!Takes(message, "s", refusal) || !TextArgument(message, 0, file, refusal, "file name"))
            return refusal;
        client.zip.AddElement(file);
        return {};
    }
    // Run gives no text of its own, so the reason for a failure comes from m_classError.
    if (member == QLatin1String("Run"))
        return Takes(message, "", refusal) ? Outcome({client.zip.Run(), CString()}, m_classError) : refusal;
    return Refused(kUnknownMethod, "No such method of VelkZipOperation");
}

Answer Server::ServeUnzip(const QDBusMessage& message, Client& client, const QString& member)
{
    Answer refusal;
    if (member == QLatin1String("OpenUnzip"))
    {
        CString path;
        CString password;
        if (!Takes(message, "ss", refusal) || !TextArgument(message, 0, path, refusal, "path") ||
            !TextArgument(message, 1, password, refusal))
            return refusal;
        unsigned int entries = 0;
        const automation::Outcome outcome = client.unzip.OpenUnzip(path, password, entries);
        password.Empty();
        return Outcome(outcome, m_classError, {QVariant::fromValue(uint(entries))});
    }
    if (member == QLatin1String("GetCurrentFile"))
    {
        if (!Takes(message, "", refusal))
            return refusal;
        CString content;
        const automation::Outcome outcome = client.unzip.GetCurrentFile(content);
        // The content goes out as bytes with its length, not as a text: a file may hold zero bytes
        // and need not be in code page 1252.
        return Outcome(outcome, m_classError, {QByteArray(content.GetString(), content.GetLength())});
    }
    if (member == QLatin1String("Close"))
        return Takes(message, "", refusal) ? Outcome(client.unzip.Close(), m_classError) : refusal;
    return Refused(kUnknownMethod, "No such method of VelkUnzipOperation");
}

Answer Server::ServeInfo(const QDBusMessage& message, Client& client, const QString& member)
{
    Answer refusal;
    CString text;
    if (member == QLatin1String("Run"))
    {
        if (!Takes(message, "si", refusal) || !TextArgument(message, 0, text, refusal))
            return refusal;
        // Both have to be set before Run, because the info callback reads them to find its object.
        // They belong to the client, so two clients do not change each other's target.
        client.infoObject = text;
        client.infoInstance = message.arguments().value(1).toInt();
        const bool done = client.info.Run();
        return Outcome({done, CString()}, m_classError, {MapArgument(client.info.Info())});
    }
    if (member == QLatin1String("Lookup"))
    {
        if (!Takes(message, "s", refusal) || !TextArgument(message, 0, text, refusal))
            return refusal;
        CString value;
        if (!client.info.Lookup(text, value))
            return Refused(kFailed, "No such key in the information");
        return Reply({velk::ui::FromCp1252(value.GetString())});
    }
    return Refused(kUnknownMethod, "No such method of VelkGetInformation");
}

// The zip object's one property, "path".
Answer Server::ServeProperty(const QDBusMessage& message, Client& client)
{
    const QString zip = QStringLiteral("%1/VelkZipOperation").arg(QLatin1String(kAutomationPath));
    const QString member = message.member();
    // The standard's calls put the interface first, so Get and Set have the property name at index
    // 1, and Set the value at index 2. GetAll has no name and passes the test below without one.
    const QString property = Text(message, 1);
    if (message.path() != zip || (member != QLatin1String("GetAll") && property != QLatin1String("path")))
        return Refused(kInvalidArgs, "No such property");
    const QVariant value = velk::ui::FromCp1252(client.zip.GetPath().GetString());
    if (member == QLatin1String("Get"))
        return Reply({QVariant::fromValue(QDBusVariant(value))});
    if (member == QLatin1String("GetAll"))
        return Reply({QVariant::fromValue(QVariantMap{{QStringLiteral("path"), value}})});
    if (member == QLatin1String("Set"))
    {
        // The new value as the path argument of a call.
        QDBusMessage value = message;
        value.setArguments({qvariant_cast<QDBusVariant>(message.arguments().value(2)).variant()});
        CString path;
        Answer refusal;
        // Has to come before TextArgument, which reads the value with toString: a number would be
        // turned into digits and taken for a path.
        if (value.arguments().value(0).metaType() != QMetaType::fromType<QString>())
            return Refused(kInvalidArgs, "The path must be a text");
        if (!TextArgument(value, 0, path, refusal, "path"))
            return refusal;
        client.zip.SetPath(path);
        return {};
    }
    return Refused(kUnknownMethod, "No such method of the properties");
}

Server* g_server = nullptr;
// The user whose clients are served: the process's own until SetAutomationUser gives another.
uid_t g_user = ::getuid();

// The bus's service file: the bus starts the program for a client, which then finds no terminal of
// the user's and ends; a terminal the user started serves it.
std::string ServiceFileText()
{
    char self[4096];
    const DWORD length = GetModuleFileName(nullptr, self, sizeof self);
    // A length equal to the buffer's size means that the path may be cut off, so the bare program
    // name is used, as when the path cannot be found.
    const std::string program = length > 0 && length < sizeof self ? std::string(self, length) : "velk";
    std::string quoted = "\"";
    for (char c : program)
    {
        // A quote or backslash would end or change the quoted word in the Exec line, so a"b is
        // written as a\"b.
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return std::string("[D-BUS Service]\nName=") + kAutomationService + "\nExec=" + quoted +
           "\" /Automation\n";
}
} // namespace

const std::vector<std::string>& AutomationClasses()
{
    // Each name is at once an object path, the end of an interface name and part of a registry
    // key. A new name also needs its branches in Serve and introspect.
    static const std::vector<std::string> classes{"Quil_Wizard", "VelkZipOperation", "VelkUnzipOperation",
                                                  "VelkGetInformation"};
    return classes;
}

std::string ServerKeyOf(const std::string& automationClass)
{
    return ClassKey(automationClass) + "\\LocalServer32";
}

bool ApplyAppIdScript()
{
    // The chain stops at the first failure. Each key is made before its value is written, as
    // SetDefault does not create one.
    return MakeKey(kAppIdKey) && SetDefault(kAppIdKey, "Velk") && MakeKey(kProgramAppIdKey) &&
           SetDefault(kProgramAppIdKey, "Velk.Application", "AppID");
}

void RemoveAppIdScript()
{
    DeleteTree(kProgramAppIdKey);
    DeleteTree(kAppIdKey);
}

bool RegisterAutomationServer()
{
    // In the loop written stands last in the condition, so one failed class does not keep the
    // others from being registered.
    bool written = true;
    for (const std::string& c : AutomationClasses())
        written = MakeKey(ClassKey(c)) && SetDefault(ClassKey(c), c) && written;
    const std::filesystem::path file = AutomationServiceFile();
    std::error_code made;
    // A folder that exists already is no error. The stream does not throw, so its state after
    // close tells whether the text was written, a failed open included.
    std::filesystem::create_directories(file.parent_path(), made);
    std::ofstream service(file, std::ios::binary | std::ios::trunc);
    service << ServiceFileText();
    service.close();
    written = !made && service.good() && written;
    return MakeKey(kTypeLibKey) && written;
}

void UnregisterAutomationServer()
{
    for (const std::string& c : AutomationClasses())
        DeleteTree(ClassKey(c));
    DeleteTree(std::string(kClassesKey) + "\\TypeLib\\Velk");
    std::error_code ignored;
    std::filesystem::remove(AutomationServiceFile(), ignored);
}

bool CMFCAppModule::OpenServerKeys()
{
    // Makes the keys that WriteServerPaths fills; without them SetDefault there finds no key and
    // answers false. A failed key does not stop the rest.
    bool made = true;
    for (const std::string& c : AutomationClasses())
        made = MakeKey(ServerKeyOf(c)) && made;
    return MakeKey(kTypeLibKey) && made;
}

bool CMFCAppModule::WriteServerPaths(const CString& programPath)
{
    // The server keys get the path in quotes, since it may hold spaces; the type library key gets
    // it bare.
    const std::string path = programPath.GetString();
    bool written = true;
    for (const std::string& c : AutomationClasses())
        written = SetDefault(ServerKeyOf(c), "\"" + path + "\"") && written;
    return SetDefault(kTypeLibKey, path) && written;
}

std::filesystem::path AutomationServiceFile()
{
    // An XDG_DATA_HOME that is not an absolute path is ignored. With HOME=/home/user the file then
    // lies in /home/user/.local/share/dbus-1/services; without HOME the folder is relative to the
    // current one.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path folder =
        data != nullptr && data[0] == '/'
            ? std::filesystem::path(data)
            : std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
    return folder / "dbus-1" / "services" / (std::string(kAutomationService) + ".service");
}

// Does nothing when the server is already there. The answer is -1 only when the object could not
// be registered; no bus or a name already taken gives 0, so 0 does not mean that automation is on.
// AutomationServed tells that.
int RegisterAutomationClassObjects()
{
    if (g_server != nullptr)
        return 0;
    // A connection of the server's own, made at each registration: the bus of the environment now.
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QLatin1String(kConnectionName));
    if (!bus.isConnected())
    {
        // The library keeps a failed connection under its name too; left there, the next attempt
        // would get the same dead one back.
        QDBusConnection::disconnectFromBus(QLatin1String(kConnectionName));
        WriteLog(0, VELK_SOURCE_FILE, __LINE__, "No session bus: automation is off.");
        return 0;
    }
    // Has to precede the first reply that holds a map, or the library cannot write it.
    qDBusRegisterMetaType<StringMap>();
    auto server = std::make_unique<Server>(bus, g_user);
    const bool registered =
        bus.registerVirtualObject(QLatin1String(kAutomationPath), server.get(), QDBusConnection::SubPath);
    // The name is claimed after the object is in place, so a client that finds the service finds
    // its objects too.
    if (!registered || !bus.registerService(QLatin1String(kAutomationService)))
    {
        // The object is unregistered before the server is deleted, so that the library keeps no
        // pointer to it.
        bus.unregisterObject(QLatin1String(kAutomationPath), QDBusConnection::UnregisterTree);
        server.reset();
        QDBusConnection::disconnectFromBus(QLatin1String(kConnectionName));
        if (!registered)
            return -1;
        WriteLog(0, VELK_SOURCE_FILE, __LINE__,
                 "Another terminal of this user serves automation: automation clients reach that one.");
        return 0;
    }
    g_server = server.release();
    return 0;
}

void RevokeAutomationClassObjects()
{
    if (g_server == nullptr)
        return;
    QDBusConnection bus{QString::fromLatin1(kConnectionName)};
    // The name goes first, then the object, then the server, whose destructor ends the silent mode
    // if clients are attached. With g_server null again, a later registration starts anew.
    bus.unregisterService(QLatin1String(kAutomationService));
    bus.unregisterObject(QLatin1String(kAutomationPath), QDBusConnection::UnregisterTree);
    delete g_server;
    g_server = nullptr;
    // The name and the objects go with the connection.
    QDBusConnection::disconnectFromBus(QLatin1String(kConnectionName));
}

bool AutomationServed()
{
    return g_server != nullptr;
}

void SetAutomationUser(uid_t user)
{
    // Kept for later registrations and handed to a running server, whose Attach compares a new
    // sender's user id with it.
    g_user = user;
    if (g_server != nullptr)
        g_server->SetUser(user);
}

} // namespace velk::shell

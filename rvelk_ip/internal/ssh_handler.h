// The SSH tunnel through the adjunct processor: the outside client `plink` runs as a child and
// forwards a local port through the adjunct processor to port 14000 of the controller. The handler
// starts and stops it, answers its prompts over its standard input, keeps a transcript of what it
// writes, and watches the open tunnel on a listener thread.
//
// Host keys are pinned: a key the user has approved is passed to plink, which then refuses any
// other; an unknown key is shown to the user for approval (refused when unattended), and a changed
// key is refused.
#pragma once

#include "platform/core/child_process.h"
#include "platform/core/cstring.h"
#include "rvelk_ip/rvelk_ip.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class CSSH_Handler
{
public:
    explicit CSSH_Handler(const RVELKIP_Connection* connection);
    ~CSSH_Handler();
    CSSH_Handler(const CSSH_Handler&) = delete;
    CSSH_Handler& operator=(const CSSH_Handler&) = delete;

    bool ConnectSSH(bool showDialog);
    bool DisconnectSSH();
    bool isConnected(const RVELKIP_Connection* connection) const;
    const CString& GetLastError() const { return m_lastError; }
    CString GetDrelPasswords() const { return m_connection.drelPassword; }
    void CancelConnection();
    void CancelTriger();

    // The program's arguments; false with the last error set when a field of the record is not fit to
    // be one (a host, port or user that plink could take for an option).
    bool BuildCommandLine(std::vector<std::string>& argv);
    const std::string& TranscriptPath() const { return m_transcript; }
    // Where the approved host keys are kept (relative to the base path), one value per "host:port".
    static constexpr const char* kHostKeysKey = "SSH Host Keys";
    // The limit on a tunnel start, in seconds (relative key "SSH Tunnel", value "Connect Time Limit").
    static constexpr const char* kTunnelKey = "SSH Tunnel";
    static constexpr DWORD kDefaultConnectSeconds = 60;

private:
    bool StartPlink();
    void ClosePlink();
    // The open tunnel's watch, on a thread of its own: answers a late host-key question and ends at
    // "closing channel" or when plink ends.
    void PlinkListener();
    void StopListener();
    // Reads what plink wrote within `timeoutMs`; false when it has ended and everything is read.
    bool ReadFromPlink(std::string& text, DWORD timeoutMs);
    void WritToPlink(const std::string& text);
    void WritePlinkMessageLog(const std::string& text);
    bool SendPassword();
    CString HostAndPort() const;

    RVELKIP_Connection m_connection;
    CString m_lastError;
    std::string m_transcript;
    std::string m_program;
    std::unique_ptr<velk::CChildProcess> m_plink;
    std::thread m_listener;
    std::atomic<bool> m_listenerStop{false};
    std::atomic<bool> m_stop{false};
    bool m_connected = false;
    bool m_firstAttempt = true;
};

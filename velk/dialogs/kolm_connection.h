// The stations of a password run: the connection list they come from (an XML file with the root
// "connectionlist"), the record of each station with its outcome, and the result file, which is the
// list again with each outcome as a comment and the updated stations commented out, so that it can
// be run again on the stations that are left.
//
// Passwords live in the records only, in memory, for one run; neither file ever holds one.
#pragma once

#include "rvelk_ip/rvelk_ip.h"

#include "general/conv_tables.h"
#include "platform/core/containers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pugi
{
class xml_document;
}

class KolmConnection
{
public:
    KolmConnection();
    KolmConnection(const CString& moIndex, const CString& bscPort, const CString& bscAddress,
                   const CString& drelPort, const CString& drelAddress, const CString& drelUserName);

    // "Kolm with MO index ... on BSC address:port", and " at Drel address:port" behind an adjunct processor.
    CString GetDescription() const;
    // The outcome as the result file states it.
    CString GetResultText() const;
    // Every station is reached through its adjunct processor: all six parameters are needed.
    bool IsLegal() const;
    // Now, local time, as the result file shows it.
    void StampTime();

    RVELKIP_Connection& Record() { return m_connection; }
    const RVELKIP_Connection& Record() const { return m_connection; }
    const CString& GetTime() const { return m_time; }
    bool IsUpdated() const { return m_updated; }
    void SetUpdated(bool updated) { m_updated = updated; }
    bool IsCancelled() const { return m_cancelled; }
    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool IsSkipAll() const { return m_skipAll; }
    void SetSkipAll(bool skipAll) { m_skipAll = skipAll; }
    bool IsPasswordSupported() const { return m_passwordSupported; }
    void SetPasswordSupported(bool supported) { m_passwordSupported = supported; }
    ConnectResultType GetConnectResult() const { return m_connectResult; }
    void SetConnectResult(ConnectResultType result) { m_connectResult = result; }

private:
    RVELKIP_Connection m_connection;
    bool m_updated = false;
    bool m_cancelled = false;
    bool m_skipAll = false;
    bool m_passwordSupported = true;
    ConnectResultType m_connectResult = crMiscKolmError;
    CString m_time;
};

using KolmConnectionArray = CArray<KolmConnection, const KolmConnection&>;

class KolmConnectionReader
{
public:
    // A list names some hundred stations in a few hundred kilobytes; anything far larger is refused.
    static constexpr std::uint64_t kMaxFileBytes = 16 * 1024 * 1024;

    explicit KolmConnectionReader(KolmConnectionArray& connections);
    ~KolmConnectionReader();
    KolmConnectionReader(const KolmConnectionReader&) = delete;
    KolmConnectionReader& operator=(const KolmConnectionReader&) = delete;

    // Reads and parses the file; false, with the error text, when it cannot. No document type is read
    // and no entity expanded, so a list never brings in another file.
    bool Load(const std::string& path);
    // Appends a station per "connectionparameters" of the list, in file order.
    void ReadConnections();
    const CString& GetErrorText() const { return m_errorText; }

private:
    KolmConnectionArray& m_connections;
    std::unique_ptr<pugi::xml_document> m_document; // null until a file is loaded
    CString m_errorText;
};

class KolmConnectionWriter
{
public:
    explicit KolmConnectionWriter(const KolmConnectionArray& connections) : m_connections(connections) {}

    // The result file's bytes.
    std::string Text() const;
    // Writes them to path through the safe save; false when the file could not be written.
    bool Write(const std::string& path) const;

private:
    const KolmConnectionArray& m_connections;
};

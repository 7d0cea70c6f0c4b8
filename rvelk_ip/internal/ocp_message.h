// The framing of the tunnel route: the link messages of the direct route inside a 4-byte header
// (16-bit length, primitive, 0), with an open exchange before the connect request.
#pragma once

#include "rvelk_ip/internal/rvelk_ip_message.h"

// The primitives of the tunnel frame.
constexpr std::uint8_t OCP_DATA_IND = 6;
constexpr std::uint8_t OCP_DATA_REQ = 9;
constexpr std::uint8_t OCP_CONNECT_REQ = 14;
constexpr std::uint8_t OCP_CONNECT_CNF = 15;

class COCP_Message : public CRVELK_IP_Message
{
public:
    int AddData(const char* bytes, int length) override;
    void Reset() override;
    // Before the open is confirmed: the 6-byte open request with the port; then the connect request.
    Bytes GetConnectMessage(const CString& moIndex, const CString& password, std::uint8_t reference,
                            std::uint16_t port) const override;
    bool GetTransferDataMsg(std::uint8_t* header, int bodyLength) const override;
    void GetDisconnectMsg(std::uint8_t* frame, std::uint8_t reason) const override;
    bool isOCPMsg() const override { return true; }

    bool OpenConfirmed() const { return m_openConfirmed; }

protected:
    void PutHeader(std::uint8_t* at, std::uint16_t length) const override;

private:
    bool ParseTransfer(Received_Msg& record, size_t total, size_t bodyAt, bool& moreToCome);

    int m_maxSegment = 0;
    mutable bool m_openConfirmed = false; // a removal request built clears it
};

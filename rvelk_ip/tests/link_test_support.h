// What the link tests share: a client window that records every indication block, a pump that runs
// until a condition holds, frame builders of the controller's side, and tunnel dialogs that answer as a
// test tells them.
#pragma once

#include "general/link_ind_blocks.h"
#include "general/user_info.h"
#include "platform/core/global_memory.h"
#include "platform/core/messages.h"
#include "rvelk_ip/internal/ssh_handler.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace link_test
{

using Bytes = std::vector<std::uint8_t>;

struct Indication
{
    HWND window;
    UINT message;
    velk::LinkIndication block;
    Bytes data;
};

inline std::vector<Indication>& Indications()
{
    static std::vector<Indication> indications;
    return indications;
}

// Reads, records and frees every link block a client window gets.
inline LRESULT ClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= 0xC000)
    {
        auto block = reinterpret_cast<HGLOBAL>(wParam);
        const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
        Indication indication{hwnd, message, {}, {}};
        if (velk::ReadLinkIndication(bytes, GlobalSize(block), indication.block) && indication.block.data)
            indication.data.assign(indication.block.data, indication.block.data + indication.block.length);
        indication.block.data = nullptr;
        GlobalUnlock(block);
        GlobalFree(block);
        Indications().push_back(indication);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

inline int Count(HWND window, UINT message)
{
    int n = 0;
    for (const Indication& i : Indications())
        n += i.window == window && i.message == message;
    return n;
}

inline const Indication* Last(HWND window, UINT message)
{
    for (auto it = Indications().rbegin(); it != Indications().rend(); ++it)
        if (it->window == window && it->message == message)
            return &*it;
    return nullptr;
}

// Runs the calling thread's pump until `done` holds or the real time limit passes. Each wait may last
// `stepMs` on the clock in force: on the virtual clock a long step lets time jump to the next timer.
// The limit is only a ceiling for a peer that never answers: a wait that ends returns at once, and a
// loaded machine under a sanitizer must not pass it.
inline bool PumpUntil(const std::function<bool()>& done, int limitMs = 20000, DWORD stepMs = 5)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end)
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        if (done())
            return true;
        MsgWaitForMultipleObjectsEx(0, nullptr, stepMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return done();
}

// A direct route frame, or the same message inside a tunnel frame.
inline Bytes Frame(const Bytes& message, bool tunnel)
{
    const size_t n = message.size();
    Bytes frame =
        tunnel ? Bytes{static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n & 0xFF), 0x06, 0x00}
               : Bytes{0xAB, 0x82, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n & 0xFF)};
    frame.insert(frame.end(), message.begin(), message.end());
    return frame;
}

inline Bytes Confirm(std::uint8_t reference, std::uint8_t segmentSize, std::uint8_t result,
                     bool tunnel = false)
{
    return Frame({0x01, reference, segmentSize, result}, tunnel);
}

inline Bytes Segment(std::uint8_t link, std::uint8_t index, std::uint8_t count, const std::string& data,
                     bool tunnel = false)
{
    const size_t length = data.size();
    Bytes message = {
        0x04,  link, static_cast<std::uint8_t>((length + 2) >> 8), static_cast<std::uint8_t>(length + 2),
        index, count};
    message.insert(message.end(), data.begin(), data.end());
    return Frame(message, tunnel);
}

class ScriptedDialogs : public ITunnelDialogs
{
public:
    void ShowConnectingDialog(const CString& address, std::function<void()> onCancel) override
    {
        opened = address.GetString();
        if (cancelAfterMs >= 0)
            canceller = std::thread(
                [onCancel, ms = cancelAfterMs]
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                    onCancel();
                });
    }
    void CloseConnecting() override
    {
        ++closed;
        if (canceller.joinable())
            canceller.join();
    }
    int AskPassword(const CString& user, const CString& host, CString& password) override
    {
        ++asked;
        askedFor = std::string(user.GetString()) + "@" + host.GetString();
        password = typed.c_str();
        return passwordAnswer;
    }
    bool ApproveHostKey(const CString&, const CString& fingerprint) override
    {
        shownFingerprint = fingerprint.GetString();
        return approve;
    }

    std::string opened;
    int closed = 0;
    int asked = 0;
    std::string askedFor;
    std::string typed = "typed-pw";
    int passwordAnswer = IDOK;
    bool approve = true;
    std::string shownFingerprint;
    int cancelAfterMs = -1;
    std::thread canceller;
};

} // namespace link_test

// A message layer started on a fake link: what it sends is recorded, and a test answers with
// PDUs posted to the hidden window as the link would post them.
#pragma once

#include "general/error_handler.h"
#include "general/general_log.h"
#include "general/link_ind_blocks.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/reply_decoder.h"
#include "kolm/protocol/tcom.h"
#include "platform/core/clock.h"
#include "platform/core/global_memory.h"
#include "platform/core/messages.h"
#include "platform/core/settings_store.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <vector>

namespace kolmtest
{

using Bytes = std::vector<unsigned char>;

struct FakeLink
{
    std::vector<Bytes> sent;
    // Answers to post when a request of the key's code is sent.
    std::map<int, std::vector<Bytes>> answers;
    int sendResult = 1;
    int plsStops = 0;
    std::vector<int> ipStops;
    bool socketError = false;
    int velkType = 0;
    std::function<void(const Bytes&)> onSend;
};

inline FakeLink* g_fake = nullptr;
inline std::vector<int> g_disconnects;

inline void PostReply(const Bytes& pdu, int link = 0)
{
    velk::PostDataInd(g_tcom_hwnd, kolm::Messages().udataInd, link, pdu.data(), pdu.size());
}

// Every trace switch and the general log on, the error file and the log in the folder.
inline void TraceEverythingInto(const std::string& dir)
{
    velk::ResetErrorHandler();
    velk::ResetGeneralLog();
    ErrorHandlerCreate(0, (dir + "/velk.err").c_str());
    EnableVelkTraces(1);
    EnableTraces(1);
    InitLogFile((dir + "/velk.log").c_str());
    SetTraceLevel(TRACED);
}

inline void StopTracing()
{
    velk::ResetGeneralLog();
    velk::ResetErrorHandler();
}

// The files under the folder that hold the bytes: as text, or in the byte dumps of the error file
// (lines "... [ 80 119 ... ]" after their time stamp, the numbers read in order, one dump running on
// across its lines).
inline std::vector<std::string> FilesHolding(const std::string& dir, const std::string& bytes)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        const std::string text = all.str();
        std::string dumped;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
        {
            const std::size_t dump = line.find("[ ");
            if (dump == std::string::npos)
                continue;
            std::istringstream numbers(line.substr(dump + 2));
            for (int value; numbers >> value;)
                dumped += static_cast<char>(value);
        }
        if (text.find(bytes) != std::string::npos || dumped.find(bytes) != std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

inline int FakeSend(const Bytes& pdu)
{
    g_fake->sent.push_back(pdu);
    if (g_fake->onSend)
        g_fake->onSend(pdu);
    auto it = g_fake->answers.find(pdu[0]);
    if (it != g_fake->answers.end() && !it->second.empty())
    {
        PostReply(it->second.front());
        it->second.erase(it->second.begin());
    }
    return g_fake->sendResult;
}

class ProtocolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings go to a folder of the test's own.
        char name[] = "/tmp/velk-kolm-protocol-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        settingsDir = name;
        setenv("VELK_CONFIG_DIR", (settingsDir + "/user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (settingsDir + "/machine").c_str(), 1);
        // Titled windows are announced to the user's other programs; the test keeps its own among itself.
        mkdir((settingsDir + "/runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (settingsDir + "/runtime").c_str(), 1);
        velk::ResetSettingsStore();
        velk::ResetMessageCore();
        kolm::ResetMessageLayer();
        kolm::ResetSession();
        g_fake = &link;
        g_disconnects.clear();
        kolm::SetLinkSeam(FakeSeam());
        if (!StartsMessageLayer())
        {
            blocksAtStart = velk::GlobalBlockCount();
            return;
        }
        TCOM_Init([](int reason) { g_disconnects.push_back(reason); },
                  [](unsigned short, OMS_kolm_result_type, unsigned char, char*) {},
                  reinterpret_cast<HINSTANCE>(1));
        ASSERT_NE(g_tcom_hwnd, nullptr);
        blocksAtStart = velk::GlobalBlockCount();
    }

    void TearDown() override
    {
        kolm::ResetMessageLayer();
        velk::ResetMessageCore();
        kolm::ResetSession();
        g_fake = nullptr;
        velk::ResetSettingsStore();
        std::filesystem::remove_all(settingsDir);
    }

    // The link libraries replaced by the fake link.
    static kolm::LinkSeam FakeSeam()
    {
        kolm::LinkSeam seam;
        seam.plsSendUdata = [](HWND, int, unsigned short length, char* data)
        { return FakeSend(Bytes(data, data + length)); };
        seam.plsStopLink = [](HWND, int)
        {
            ++g_fake->plsStops;
            return 1;
        };
        seam.ipSendDataPacket = [](int, unsigned short length, char* data)
        { return FakeSend(Bytes(data, data + length)); };
        seam.ipStopLink = [](unsigned char reason, int)
        {
            g_fake->ipStops.push_back(reason);
            return 1;
        };
        seam.ipSocketError = [] { return g_fake->socketError; };
        seam.checkVelkType = [] { return g_fake->velkType; };
        return seam;
    }

    // False for tests that start the message layer through the library's own start.
    virtual bool StartsMessageLayer() const { return true; }

    // Brings the link up the way the link does: an establish indication.
    void Connect()
    {
        velk::PostEstablishInd(g_tcom_hwnd, kolm::Messages().estInd, 0);
        velk::PumpWaitingMessages();
        ASSERT_EQ(g_tcom_state, state_connected);
    }

    FakeLink link;
    std::size_t blocksAtStart = 0;
    std::string settingsDir;
};

} // namespace kolmtest

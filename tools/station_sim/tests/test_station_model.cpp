// The simulated station's answers, as the terminal's decoder will read them: the catalogue's reply
// codes, the IDB read and install, element writes, the faults, and an image read from an IDB file.
#include "tools/station_sim/station_model.h"

#include "tools/station_sim/station_hardware.h"

#include "general/conv_tables.h"

#include "test_support/idb_builder.h"
#include "kolm/protocol/signal_catalogue.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{

using station_sim::Bytes;
using station_sim::FaultKind;
using station_sim::StationModel;

// A missing or doubled reply becomes the single byte 0xEE, so the caller's comparison fails with a
// readable difference instead of reading past an empty list.
Bytes Only(const station_sim::Outcome& outcome)
{
    return outcome.replies.size() == 1 ? outcome.replies[0] : Bytes{0xEE};
}

TEST(StationModel, AnswersEachRequestWithItsCataloguedReply)
{
    StationModel model;
    // Gives request 35 the result 4, which is why its case below expects {36, 4}; with no result
    // set, the fault test further down sees {36, 0}.
    model.SetResult(35, 4);
    struct Case
    {
        Bytes request;
        Bytes reply;
    };
    // A write is code 16, the element, a 16-bit length with the high byte first, then the data.
    // {16, 3, 0, 1, 9} puts the one byte 9 into element 3; the next write names 2 bytes but brings
    // one and gets result 10. Reply 18 carries the code that was refused.
    const Case cases[] = {
        {{14}, {15, 0, 7, 0, 3}},
        {{47}, {48, 0, 0, 0, 0}},
        {{35}, {36, 4}},
        {{16, 3, 0, 1, 9}, {17, 0}},
        {{16, 3, 0, 2, 9}, {17, 10}}, // the length field names more than the PDU
                                      // holds
        {{17, 0}, {18, 17}},          // a reply is no request
        {{250}, {18, 250}},           // nor is a code the protocol does not have
    };
    for (const Case& c : cases)
        EXPECT_EQ(Only(model.Answer(c.request)), c.reply) << int(c.request[0]);
    // The value comes from the first write alone: the one refused with 10 has not touched element
    // 3.
    EXPECT_EQ(model.Elements().at(3), Bytes{9});
    EXPECT_TRUE(model.Answer({13, 0, 1, 2}).replies.empty()); // stop monitor has no answer
    // Refused and unanswered requests are recorded too: the seven cases and the stop monitor make
    // eight.
    EXPECT_EQ(model.Requests().size(), std::size(cases) + 1);
}

// The shortest well-formed request of each code that carries fields.
Bytes RequestOf(int code)
{
    const auto c = static_cast<std::uint8_t>(code);
    switch (code)
    {
    case 12:
        return {c, 0, 0, 1, 0, 0};
    case 13:
        return {c, 0, 0, 1};
    case 16:
        // Element 90 with a length of 1 and the single data byte 0, so that the length field
        // agrees with the PDU.
        return {c, 90, 0, 1, 0};
    case 23:
        return {c, 0, 0, 0, 0};
    case 25:
        return {c, 2};
    case 27:
        return {c, 0, 0};
    case 37:
        return {c, 0xFF, 0xFF};
    case 39:
    case 45:
    case 59:
    case 73:
    case 79:
    case 101:
    case 103:
        return {c, 1};
    case 43:
    case 57:
        return {c, 1, 2};
    case 49:
        return {c, 1, 1};
    case 63:
        return {c, 1, 20, 0, 0, 0, 0, 1};
    case 65:
        return {c, 0};
    case 85:
    case 93:
        return {c, 1, 0};
    case 109:
    case 111:
    {
        // The code followed by 50 blanks; the fill comes first and the code then overwrites byte
        // 0.
        Bytes pdu(51, ' ');
        pdu[0] = c;
        return pdu;
    }
    case 115:
        return {c, 1, 2, 0};
    // The remaining codes are sent as the code byte alone. A catalogue row whose request has
    // fields needs a case above, or the model is handed a PDU that is too short.
    default:
        return {c};
    }
}

TEST(StationModel, EveryRequestOfTheCatalogueIsAnsweredWithItsOwnReply)
{
    // One model takes the whole catalogue in row order, so each request meets whatever state the
    // earlier ones left behind.
    StationModel model;
    for (const kolm::SignalRow* row = kolm::SignalRowsBegin(); row != kolm::SignalRowsEnd(); ++row)
    {
        if (row->dir == kolm::SignalDir::toTerminal)
            continue;
        const station_sim::Outcome outcome = model.Answer(RequestOf(kolm::Code(row->code)));
        EXPECT_FALSE(outcome.release || outcome.lineFailure || outcome.reset) << int(row->code);
        // A negative answer marks a row without a fixed reply code; those rows are told apart in
        // the branches below.
        if (row->answer >= 0)
        {
            // An assertion rather than an expectation, because the next line indexes the first
            // reply. Only the code byte is compared there; the fields after it differ from request
            // to request.
            ASSERT_EQ(outcome.replies.size(), 1u) << int(row->code);
            EXPECT_EQ(outcome.replies[0][0], row->answer) << int(row->code);
        }
        else if (row->code == kolm::Signal::startMonitor)
        {
            // A started monitor reports.
            ASSERT_EQ(outcome.replies.size(), 1u);
            EXPECT_EQ(outcome.replies[0], (Bytes{6, 0, 1, 0, 1, 0}));
        }
        else
        {
            EXPECT_TRUE(outcome.replies.empty()) << int(row->code); // 13 and 88 go unanswered
        }
    }
}

TEST(StationModel, MonitorReportsOfItsOwnGoOutInTheOrderGiven)
{
    StationModel model;
    // The first argument goes out as two bytes, high byte first, the second as one byte, then the
    // data's length and the data. So 0x1234, 10 and no data become {6, 0x12, 0x34, 10, 0}.
    model.SendMonitorReport(0x1234, 10, {});
    model.SendMonitorReport(7, 0, {1, 2, 3});
    EXPECT_EQ(model.TakeDue(), (std::vector<Bytes>{{6, 0x12, 0x34, 10, 0}, {6, 0, 7, 0, 3, 1, 2, 3}}));
    // TakeDue hands the reports over and empties the queue; the endpoint's serving loop calls it
    // on every pass and would otherwise send them again.
    EXPECT_TRUE(model.TakeDue().empty());
}

TEST(StationModel, TheImageIsReadInSegmentsAndAnInstallReplacesIt)
{
    StationModel model;
    Bytes image(10000);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7);
    // The pattern repeats every 256 bytes, and the first segment ends at 7996, which is no
    // multiple of that. The second must therefore start with 60 * 7 modulo 256 = 164; a read that
    // began again at the start would show 0 and fail the comparison.
    model.SetImage(image);
    EXPECT_EQ(Only(model.Answer({29})), (Bytes{30, 0, 0, 0, 0x27, 0x10}));
    const Bytes first = Only(model.Answer({33}));
    const Bytes second = Only(model.Answer({33}));
    // Each reply has 4 bytes before its data, the last two being the data's length. The 10000
    // bytes (0x2710 in the size reply above) come as 7996 and then the remaining 2004; the model
    // itself remembers where the next read goes on.
    ASSERT_EQ(first.size(), 4u + 7996);
    ASSERT_EQ(second.size(), 4u + 2004);
    EXPECT_EQ(first[2] * 256 + first[3], 7996);
    Bytes read(first.begin() + 4, first.end());
    read.insert(read.end(), second.begin() + 4, second.end());
    EXPECT_EQ(read, image);

    // An install of 3 bytes in two segments; a short one leaves the image as it was.
    EXPECT_EQ(Only(model.Answer({23, 0, 0, 0, 3})), (Bytes{24, 0}));
    EXPECT_EQ(Only(model.Answer({27, 0, 2, 'a', 'b'})), (Bytes{28, 0}));
    // Two of the three announced bytes have arrived, so the end of the install gets result 12 and
    // the old image stays.
    EXPECT_EQ(Only(model.Answer({25, 1})), (Bytes{26, 12}));
    EXPECT_EQ(model.Image(), image);
    // The failed end has not thrown away the bytes already received: this one byte brings them to
    // three, and the second end succeeds without a new request 23.
    EXPECT_EQ(Only(model.Answer({27, 0, 1, 'c'})), (Bytes{28, 0}));
    EXPECT_EQ(Only(model.Answer({25, 1})), (Bytes{26, 0}));
    EXPECT_EQ(model.Image(), (Bytes{'a', 'b', 'c'}));
}

TEST(StationModel, FaultsHitTheirRequestsOnly)
{
    struct Case
    {
        const char* text;
        station_sim::Outcome outcome;
    };
    // The outcome's values stand in the order replies, delay in ms, release, line failure. For
    // request 35, whose plain reply is {36, 0}, a reject answers {18, 35}, a wrong reply has
    // another code, and a corrupt one loses its last byte.
    const Case cases[] = {
        {"no-reply@35", {}},
        {"late:250@35", {{{36, 0}}, 250, false, false}},
        {"release@35", {{}, 0, true, false}},
        {"reject@35", {{{18, 35}}, 0, false, false}},
        {"wrong@35", {{{17, 0}}, 0, false, false}},
        {"corrupt@35", {{{36}}, 0, false, false}},
        {"line-failure", {{}, 0, false, true}},
    };
    for (const Case& c : cases)
    {
        // A new model for each fault, so that no earlier fault is still armed when request 35
        // comes.
        StationModel model;
        const auto fault = station_sim::ParseFault(c.text);
        ASSERT_TRUE(fault) << c.text;
        model.AddFault(*fault);
        const station_sim::Outcome got = model.Answer({35});
        EXPECT_EQ(got.replies, c.outcome.replies) << c.text;
        EXPECT_EQ(got.delayMs, c.outcome.delayMs) << c.text;
        EXPECT_EQ(got.release, c.outcome.release) << c.text;
        EXPECT_EQ(got.lineFailure, c.outcome.lineFailure) << c.text;
        // A fault tied to a request code must leave other codes alone, which request 37 shows. The
        // line failure names no code and is left out of this check.
        if (fault->request >= 0)
        {
            EXPECT_EQ(Only(model.Answer({37, 0, 1})), (Bytes{38, 0})) << c.text;
        }
    }
    // One element's writes: the writes of the others are taken.
    StationModel model;
    model.AddFault(*station_sim::ParseFault("reject@16/27"));
    EXPECT_EQ(Only(model.Answer({16, 27, 0, 1, 5})), (Bytes{18, 16}));
    EXPECT_EQ(Only(model.Answer({16, 28, 0, 1, 5})), (Bytes{17, 0}));
    // The rejected write was not stored either: element 28 is there, element 27 is not.
    EXPECT_EQ(model.Elements(), (std::map<int, Bytes>{{28, {5}}}));
    // Codes and element numbers end at 255, trailing characters are refused, and the element after
    // the slash is taken for request 16 but not for 35.
    for (const char* bad : {"", "late:", "late:x", "reject@", "reject@256", "reject@1x", "slow", "reject@16/",
                            "reject@16/256", "reject@35/1", "reject@16/1x"})
        EXPECT_FALSE(station_sim::ParseFault(bad)) << bad;
}

class StationImageFile : public IdbTest
{
};

TEST_F(StationImageFile, AnIdbFileGivesTheStationItsImage)
{
    idb_builder::ImageRequest request;
    request.bareRecords = true;
    const idb_builder::Built built = idb_builder::Build(request);
    CDBH_IDB_Obj& idb = NewIdb();
    ASSERT_EQ(Load(idb, built.image), oms_kolm_result_ok);
    char dir[] = "/tmp/velk-station-sim-XXXXXX";
    // mkdtemp writes the final name over the X's, so the template has to be a writable array and
    // not a pointer to a literal.
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/station.dbb";
    ASSERT_EQ(idb.SaveBinary(path.c_str(), nullptr), oms_kolm_result_ok);
    StationModel model;
    EXPECT_TRUE(model.LoadImageFile(path));
    // The file is written by the IDB object and read back by the model, and the result has to
    // equal the built image byte for byte.
    EXPECT_EQ(model.Image(), built.image);
    EXPECT_FALSE(model.LoadImageFile(std::string(dir) + "/none.dbb"));
    std::filesystem::remove_all(dir);
}

// The station takes into its IDB the elements whose fields it keeps: a read of the whole IDB brings
// them. Other writes, and data that does not fit the element, leave the image as it was.
TEST_F(StationImageFile, TheElementsItTakesAreInTheImageItIsReadFrom)
{
    const idb_builder::Built built = idb_builder::Build(idb_builder::ImageRequest{});
    struct Case
    {
        Bytes write; // a request 16
        // Reads the element back through the IDB object's own getters, so the check covers the
        // decoded fields and not just changed bytes.
        std::function<std::string(CDBH_IDB_Obj&)> read;
        std::string taken;
    };
    const Case cases[] = {
        // TNOM: use, timeslot, node id, then the checksum of the old copy.
        {{16, 6, 0, 8, 1, 17, 0, 12, 0, 0, 0, 0},
         [](CDBH_IDB_Obj& idb)
         {
             OMS_kolm_TNOM_element_type tnom;
             idb.GetTNOM_Element(&tnom);
             return std::to_string(tnom.tnomUse) + " " + std::to_string(tnom.tnomTimeslot) + " " +
                    std::to_string(tnom.tnomNodeId);
         },
         "1 17 12"},
        {{16, 15, 0, 5, 1, 0, 7, 1, 2},
         [](CDBH_IDB_Obj& idb)
         {
             // The five data bytes are a presence byte and two 16-bit delays, high byte first: 0,
             // 7 gives 7 and 1, 2 gives 1 * 256 + 2 = 258.
             GPS_Data gps;
             idb.GetGPS_Data(gps);
             return std::to_string(gps.gpsPresent) + " " + std::to_string(gps.gpsRxDelay) + " " +
                    std::to_string(gps.gpsRxDxuDelay);
         },
         "1 7 258"},
        {{16, 18, 0, 9, 2, 0, 1, 0, 30, 0, 2, 1, 0},
         [](CDBH_IDB_Obj& idb)
         {
             // The first data byte counts the entries, each of them a 16-bit instance and a 16-bit
             // delay: 0, 1, 0, 30 reads as 1:30 and 0, 2, 1, 0 as 2:256. That makes the length 1 +
             // 2 * 4 = 9.
             ESB_DelayArray list;
             idb.GetESB_DelayList(list);
             std::string text;
             for (INT_PTR i = 0; i < list.GetSize(); ++i)
                 text +=
                     std::to_string(list[i].masterTG_Instance) + ":" + std::to_string(list[i].esbDelay) + " ";
             return text;
         },
         "1:30 2:256 "},
        {{16, 29, 0, 1, 2},
         [](CDBH_IDB_Obj& idb)
         {
             // Starts at 0 so that the 2 can only have come from the image.
             BYTE mode = 0;
             idb.GetKolm_ClimateControlMode(mode);
             return std::to_string(mode);
         },
         "2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.write[1]));
        StationModel model;
        model.SetImage(built.image);
        // The same element one byte short first: nothing taken.
        Bytes shortWrite(c.write.begin(), c.write.end() - 1);
        // The length field shrinks together with the data. Otherwise the PDU itself would be
        // malformed and refused with 10, and the check of the element's own size would never be
        // reached.
        shortWrite[3] = static_cast<std::uint8_t>(shortWrite[3] - 1);
        EXPECT_EQ(Only(model.Answer(shortWrite)), (Bytes{17, 0}));
        EXPECT_EQ(model.Image(), built.image);
        EXPECT_EQ(Only(model.Answer(c.write)), (Bytes{17, 0}));
        CDBH_IDB_Obj idb;
        ASSERT_TRUE(station_sim::HoldImage(idb, model.Image()));
        EXPECT_EQ(c.read(idb), c.taken);
        idb.ClearIDB();
    }
    // An element the station keeps no field for.
    StationModel model;
    model.SetImage(built.image);
    EXPECT_EQ(Only(model.Answer({16, 33, 0, 3, 1, 2, 3})), (Bytes{17, 0}));
    EXPECT_EQ(model.Image(), built.image);

    // An image that is no IDB leaves the station's hardware as it was.
    StationModel other;
    other.SetImage({1, 2, 3});
    EXPECT_FALSE(other.ReportHardwareOfImage());
    // A newly made StationData gives the default hardware to compare with.
    EXPECT_EQ(other.Data().hardware.size(), station_sim::StationData().hardware.size());
}

// The program: it opens its pty, says where, and stops on a signal.
TEST(StationSimProgram, OpensItsLineAndStopsOnASignal)
{
    char dir[] = "/tmp/velk-station-sim-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string passwordFile = std::string(dir) + "/password";
    std::FILE* file = std::fopen(passwordFile.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("right\n", file);
    std::fclose(file);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        // The program's standard output becomes the pipe, from which the test reads where it
        // listens.
        dup2(out[1], 1);
        execl(STATION_SIM_PROGRAM, STATION_SIM_PROGRAM, "--pty", "--fault", "reject@35", "--capabilities",
              "0,66", "--password-file", passwordFile.c_str(), "--reset-delay", "100", nullptr);
        // Reached only if execl fails. _exit ends the child at once, so that it neither goes on
        // running the tests nor flushes the parent's buffered output a second time.
        _exit(127);
    }
    // With the parent's copy of the write end closed, a program that dies early gives fgets an end
    // of file instead of a wait without end.
    close(out[1]);
    char line[256] = {};
    FILE* in = fdopen(out[0], "r");
    // Blocks until the program has said where it is, so the signal below is not sent while it is
    // still starting.
    ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
    EXPECT_EQ(std::string(line).rfind("pty: /dev/pts/", 0), 0u) << line;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // A normal exit with 0 shows that the program handled the signal; a process killed by SIGTERM
    // would fail WIFEXITED.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::fclose(in);

    // Behind a controller endpoint on a port of its own, here behind an adjunct processor and
    // expecting the BSC password of the file.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is 0, so the kernel picks a free one. getsockname then writes it
    // into the same address, which the terminal uses again for its connect.
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string port = std::to_string(ntohs(address.sin_port));
    close(probe);
    ASSERT_EQ(pipe(out), 0);
    const pid_t tcp = fork();
    ASSERT_GE(tcp, 0);
    if (tcp == 0)
    {
        dup2(out[1], 1);
        execl(STATION_SIM_PROGRAM, STATION_SIM_PROGRAM, "--tcp", port.c_str(), "--drel",
              "--bsc-password-file", passwordFile.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    in = fdopen(out[0], "r");
    ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
    EXPECT_EQ(std::string(line), "tcp: " + port + "\n");
    std::filesystem::remove_all(dir);
    {
        // The tunnel's open, then a connect request (reference 9) with another BSC password.
        const int terminal = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(connect(terminal, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The tunnel's header is a 16-bit length, the primitive and a 0: here 2 bytes of body
        // under primitive 14, the open request.
        Bytes sent = {0, 2, 14, 0, 0x2E, 0xE0};
        // Again the 4-byte header, then 23 bytes of message: type 0, reference 9 at offset 5, the
        // password's length at 11 and a 15-byte password field from 12, which ends at 27.
        Bytes request(27, 0);
        const std::string wrong = "wrong";
        request[1] = 23;
        request[2] = 9;
        request[5] = 9;
        request[11] = static_cast<std::uint8_t>(wrong.size());
        std::copy(wrong.begin(), wrong.end(), request.begin() + 12);
        sent.insert(sent.end(), request.begin(), request.end());
        // Both frames go in one send, so the endpoint has to split them out of a single buffer.
        ASSERT_EQ(send(terminal, sent.data(), sent.size(), MSG_NOSIGNAL), static_cast<ssize_t>(sent.size()));
        Bytes answer(14);
        std::size_t got = 0;
        // The 6-byte open confirm and the 8-byte connect confirm are sent separately and TCP may
        // deliver them in pieces. If the connection ends early, the rest stays 0 and the
        // comparison fails.
        while (got < answer.size())
        {
            const ssize_t n = recv(terminal, answer.data() + got, answer.size() - got, 0);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        // After the open confirm comes a 4-byte message in the tunnel's header: confirm type 1,
        // the request's reference 9, the segment size 240 + 5 = 245, and the refusal reason.
        EXPECT_EQ(answer, (Bytes{0, 2, 15, 0, 0, 0, 0, 4, 6, 0, 1, 9, 245, crIncorrectPassword}));
        close(terminal);
    }
    kill(tcp, SIGTERM);
    waitpid(tcp, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::fclose(in);

    // Settings it cannot take are refused before anything opens.
    struct Bad
    {
        const char* option;
        const char* value;
        int exit;
    };
    // A value that cannot be parsed ends the program with 2, a password file that cannot be read
    // with 1.
    for (const Bad& b :
         {Bad{"--fault", "slow", 2}, Bad{"--capabilities", "0,x", 2}, Bad{"--capabilities", "256", 2},
          Bad{"--reset-delay", "-5", 2}, Bad{"--password-file", "/nonexistent/password", 1},
          Bad{"--bsc-password-file", "/nonexistent/password", 1}})
    {
        const pid_t bad = fork();
        ASSERT_GE(bad, 0);
        if (bad == 0)
        {
            execl(STATION_SIM_PROGRAM, STATION_SIM_PROGRAM, "--pty", b.option, b.value, nullptr);
            _exit(127);
        }
        // No signal is sent here: the program has to end by itself, and one that took the setting
        // and kept running would leave the test waiting.
        waitpid(bad, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == b.exit) << b.option << " " << b.value;
    }
}

} // namespace

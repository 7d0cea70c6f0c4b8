// station_sim: a station peer for trying the terminal without a station.
//   --pty[=DEVICE]   a new pty (its path is printed), or the serial port DEVICE
//   --tcp PORT       a controller endpoint on 127.0.0.1:PORT
//   --idb FILE       the station's IDB, a binary or text IDB file; the station's hardware is then
//                    the units of that IDB
//   --fault FAULT    no-reply, late:MS, release, reject, wrong, corrupt or line-failure, each with an
//                    optional @CODE for one request code only (@16/ELEMENT: the writes of one
//                    element); may be given more than once
//   --capabilities N,N,...   the capability numbers the station reports (none unless given)
//   --password-file FILE     the station password: the first line of FILE (a password on the command
//                            line would be readable by every user of the machine)
//   --bsc-password-file FILE the BSC password the controller expects in a connect, the first line of
//                            FILE; another one is refused with 194 (any is taken unless given)
//   --drel                   the controller behind an adjunct processor: the endpoint speaks the SSH
//                            tunnel's framing, as the tunnel's local end does
//   --reset-delay MS         how long the station is away after the reset that follows an install
//   --quil new|old           the dialect of the Quil servers on link 1 (new unless given)
//   --quil-addressing short|long|none   how the servers answer the handshake's INIT: "OK" (short unit
//                            addresses, the default), "D:" (long) or "C:Ok" (neither)
#include "tools/station_sim/station_model.h"
#include "tools/station_sim/station_pty.h"
#include "tools/station_sim/station_tcp.h"

#include "general/conv_tables.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

volatile std::sig_atomic_t g_stop = 0;

int Usage()
{
    std::fprintf(stderr,
                 "usage: station_sim [--pty[=DEVICE]] [--tcp PORT] [--idb FILE] [--fault FAULT]...\n"
                 "                   [--capabilities N,N,...] [--password-file FILE] [--reset-delay MS]\n"
                 "                   [--bsc-password-file FILE] [--drel]\n"
                 "                   [--quil new|old] [--quil-addressing short|long|none]\n"
                 "faults: no-reply, late:MS, release, reject, wrong, corrupt, line-failure; "
                 "FAULT@CODE for one request code, FAULT@16/ELEMENT for one element's writes\n");
    return 2;
}

// A whole decimal number from 0 to max.
bool Number(const char* text, long max, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0 && value <= max;
}

// The first line of the file, without a CR before its end; false when there is none.
bool FirstLine(const char* path, std::string& line)
{
    std::ifstream file(path);
    if (!file || !std::getline(file, line))
    {
        std::fprintf(stderr, "station_sim: cannot read the password file %s\n", path);
        return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The conversion tables by which the station reads its IDB's units.
    InitGeneral();
    station_sim::StationModel model;
    bool pty = false;
    bool idb = false;
    std::string device;
    int port = -1;
    station_sim::TcpStation::Route route = station_sim::TcpStation::Route::direct;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--pty")
            pty = true;
        else if (arg.rfind("--pty=", 0) == 0)
        {
            pty = true;
            device = arg.substr(6);
        }
        else if (arg == "--tcp" && i + 1 < argc)
        {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 1 || value > 65535)
                return Usage();
            port = static_cast<int>(value);
        }
        else if (arg == "--idb" && i + 1 < argc)
        {
            if (!model.LoadImageFile(argv[++i]))
            {
                std::fprintf(stderr, "station_sim: cannot read the IDB file %s\n", argv[i]);
                return 1;
            }
            idb = true;
        }
        else if (arg == "--capabilities" && i + 1 < argc)
        {
            const auto capabilities = station_sim::ParseCapabilities(argv[++i]);
            if (!capabilities)
                return Usage();
            model.SetCapabilities(*capabilities);
        }
        else if ((arg == "--password-file" || arg == "--bsc-password-file") && i + 1 < argc)
        {
            std::string password;
            if (!FirstLine(argv[++i], password))
                return 1;
            if (arg == "--password-file")
                model.SetPassword(password);
            else
                model.SetBscPassword(password);
        }
        else if (arg == "--drel")
            route = station_sim::TcpStation::Route::tunnel;
        else if (arg == "--reset-delay" && i + 1 < argc)
        {
            long ms = 0;
            if (!Number(argv[++i], 3600000, ms))
                return Usage();
            model.SetResetDelay(std::chrono::milliseconds(ms));
        }
        else if (arg == "--quil" && i + 1 < argc)
        {
            const auto dialect = station_sim::ParseQuilDialect(argv[++i]);
            if (!dialect)
                return Usage();
            model.Quil().SetDialect(*dialect);
        }
        else if (arg == "--quil-addressing" && i + 1 < argc)
        {
            const auto addressing = station_sim::ParseQuilAddressing(argv[++i]);
            if (!addressing)
                return Usage();
            model.Quil().SetAddressing(*addressing);
        }
        else if (arg == "--fault" && i + 1 < argc)
        {
            const auto fault = station_sim::ParseFault(argv[++i]);
            if (!fault)
                return Usage();
            model.AddFault(*fault);
        }
        else
            return Usage();
    }
    if (!pty && port < 0)
        return Usage();
    if (idb && !model.ReportHardwareOfImage())
    {
        std::fprintf(stderr, "station_sim: the IDB file describes no station's units\n");
        return 1;
    }
    // Before the line is announced, so that whoever starts the program may stop it at once.
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });

    std::unique_ptr<station_sim::PtyStation> line;
    std::unique_ptr<station_sim::TcpStation> endpoint;
    if (pty)
    {
        line = std::make_unique<station_sim::PtyStation>(model, device);
        if (!line->Open())
        {
            std::fprintf(stderr, "station_sim: cannot open the line %s\n",
                         device.empty() ? "(pty)" : device.c_str());
            return 1;
        }
        std::printf("pty: %s\n", line->SlavePath().c_str());
    }
    if (port >= 0)
    {
        endpoint = std::make_unique<station_sim::TcpStation>(model, "127.0.0.1", port, route);
        if (!endpoint->Listening())
        {
            std::fprintf(stderr, "station_sim: cannot listen on port %d\n", port);
            return 1;
        }
        std::printf("tcp: %d\n", endpoint->Port());
    }
    std::fflush(stdout);
    while (!g_stop)
        ::usleep(100000);
    return 0;
}

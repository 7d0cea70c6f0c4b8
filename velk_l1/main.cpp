// velk_l1 [--busy]: the layer-1 server window. Commands come one a line on standard input ("busy",
// "free", "line-failure", "quit"); "ready" on standard output says the window can be found.
#include "velk_l1/l1_server.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    bool busy = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--busy") == 0)
        {
            busy = true;
        }
        else
        {
            std::fprintf(stderr, "usage: velk_l1 [--busy]\n");
            return 2;
        }
    }
    if (velk_l1::CreateServerWindow(reinterpret_cast<HINSTANCE>(1), busy) == nullptr)
    {
        std::fprintf(stderr, "velk_l1: the server window could not be made\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // The reader ends with the input; the server goes on until told to quit or ended.
    std::thread reader(
        []
        {
            std::string line;
            while (std::getline(std::cin, line))
            {
                velk_l1::Command command;
                if (velk_l1::ParseCommand(line.c_str(), command))
                    velk_l1::PostCommand(command);
                else
                    std::fprintf(stderr, "velk_l1: unknown command \"%s\"\n", line.c_str());
            }
        });
    reader.detach();
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    velk_l1::DestroyServerWindow();
    return 0;
}

#include "quil_client_if.h"

namespace
{
IQuil_Client* g_client = nullptr;
}

IQuil_Client* SetQuil_Client(IQuil_Client* client)
{
    IQuil_Client* const replaced = g_client;
    g_client = client;
    return replaced;
}

IQuil_Client* GetQuil_Client()
{
    return g_client;
}

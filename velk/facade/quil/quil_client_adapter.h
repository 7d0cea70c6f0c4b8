// The Quil link client library's one client object, g_Quil_Client, behind the facade's client
// interface. A target of its own beside the facade, which links no client itself.
#pragma once

#include "velk/facade/quil_client_if.h"

// The adapter over g_Quil_Client; it lives as long as the process.
IQuil_Client& QuilClientAdapter();

// What the program does at start-up, before CQuil_App::Create: the adapter becomes the installed client.
void InstallQuilClient();

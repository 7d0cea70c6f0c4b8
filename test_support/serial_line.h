// The serial route for tests: the terminal's serial line is a device the test names (the other end
// of a pty a station peer holds), as the settings give it: COM1, with that device behind it. The
// serial link module starts afresh.
#pragma once

#include "common/registry_helpers.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"

#include <gtest/gtest.h>

#include <string>

namespace velk_test
{

inline void UseSerialLine(const std::string& device)
{
    velk::pls_ylda::ResetModule();
    const char* const serial = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyEx(HKEY_CURRENT_USER, serial, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    RegCloseKey(key);
    SetRegValue(serial, "COM Port", DWORD(1), 0);
    SetRegValue(serial, "COM1 Device", CString(device.c_str()), 0);
}

} // namespace velk_test

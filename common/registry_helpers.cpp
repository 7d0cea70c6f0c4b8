#include "common/registry_helpers.h"

#include "general/trace.h"
#include "platform/core/settings_store.h"

#include <cstring>
#include <new>
#include <vector>

// The trace entries of these helpers carry the name their callers and the error files know them by.
#undef VELK_SOURCE_FILE
#define VELK_SOURCE_FILE "regfunc.cpp"

namespace
{

CString g_basePath;

// The working buffers of the tree copy start at this size and grow for the rare name, class or data
// that is longer, so that no value is cut or lost on its way to the user.
constexpr DWORD kCopyBufferSize = 260;
// A class or name longer than this is not copied (no setting of the system comes near it).
constexpr size_t kCopyBufferLimit = 1u << 20;

CString FullPath(const CString& key, int relative)
{
    return relative ? g_basePath + "\\" + key : key;
}

void CopyRegKeyTree(HKEY source, HKEY destination);

// Makes sure the user has the key, by copying the machine's key tree when the user has none.
void EnsureUserRegKey(const CString& path)
{
    VELK_TRACE_FUNCTION("EnsureUserRegKey()");
    HKEY userKey = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &userKey) == ERROR_SUCCESS)
    {
        RegCloseKey(userKey);
        VELK_RETURN();
    }
    HKEY machineKey = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &machineKey) != ERROR_SUCCESS)
        VELK_RETURN();
    // The copy is written as one, so that a copy cut off halfway leaves the user no key at all (and
    // the next start copies again) rather than a key that lacks part of its tree.
    velk::SettingsBatch batch;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                       &userKey, nullptr) != ERROR_SUCCESS)
    {
        RegCloseKey(machineKey);
        VELK_RETURN();
    }
    CopyRegKeyTree(machineKey, userKey);
    VELK_RETURN();
}

// Copies one open key's subkeys (depth first) and values into another, then closes both.
void CopyRegKeyTree(HKEY source, HKEY destination)
{
    VELK_TRACE_FUNCTION("CopyRegKeyTree()");
    std::vector<char> name(kCopyBufferSize);
    std::vector<char> keyClass(kCopyBufferSize);
    for (DWORD index = 0;;)
    {
        DWORD nameSize = static_cast<DWORD>(name.size());
        DWORD classSize = static_cast<DWORD>(keyClass.size());
        const LONG rc = RegEnumKeyEx(source, index, name.data(), &nameSize, nullptr, keyClass.data(),
                                     &classSize, nullptr);
        if (rc == ERROR_MORE_DATA)
        {
            if (keyClass.size() >= kCopyBufferLimit)
            {
                ++index;
                continue;
            }
            name.resize(name.size() * 2);
            keyClass.resize(keyClass.size() * 2);
            continue;
        }
        if (rc != ERROR_SUCCESS)
            break;
        ++index;

        HKEY destinationSub = nullptr;
        if (RegCreateKeyEx(destination, name.data(), 0, keyClass.data(), REG_OPTION_NON_VOLATILE,
                           KEY_ALL_ACCESS, nullptr, &destinationSub, nullptr) != ERROR_SUCCESS)
            continue;
        HKEY sourceSub = nullptr;
        if (RegOpenKeyEx(source, name.data(), 0, KEY_READ, &sourceSub) != ERROR_SUCCESS)
        {
            RegCloseKey(destinationSub);
            continue;
        }
        CopyRegKeyTree(sourceSub, destinationSub);
    }

    std::vector<char> valueName(kCopyBufferSize);
    std::vector<BYTE> data(kCopyBufferSize);
    for (DWORD index = 0;;)
    {
        DWORD nameSize = static_cast<DWORD>(valueName.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = REG_NONE;
        const LONG rc =
            RegEnumValue(source, index, valueName.data(), &nameSize, nullptr, &type, data.data(), &dataSize);
        if (rc == ERROR_MORE_DATA)
        {
            // The store answers the data size it needs; when that is not it, the name was too long.
            if (dataSize > data.size())
                data.resize(dataSize);
            else if (valueName.size() < kCopyBufferLimit)
                valueName.resize(valueName.size() * 2);
            else
                ++index;
            continue;
        }
        if (rc != ERROR_SUCCESS)
            break;
        ++index;
        RegSetValueEx(destination, valueName.data(), 0, type, data.data(), dataSize);
    }

    RegCloseKey(source);
    RegCloseKey(destination);
    VELK_RETURN();
}

// Opens the user's key, copying the machine's first when the user has none; null when neither has it.
HKEY OpenUserKey(const CString& path, REGSAM access)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, access, &key) == ERROR_SUCCESS)
        return key;
    EnsureUserRegKey(path);
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, access, &key) == ERROR_SUCCESS)
        return key;
    return nullptr;
}

} // namespace

void SetRegPath(const CString& basePath)
{
    VELK_TRACE_FUNCTION("SetRegPath()");
    g_basePath = basePath;
    EnsureUserRegKey(g_basePath);
    VELK_RETURN();
}

DWORD GetRegDword(const CString& key, const CString& valueName, DWORD defaultValue, int relative)
{
    VELK_TRACE_FUNCTION("GetRegDword()");
    HKEY hKey = OpenUserKey(FullPath(key, relative), KEY_READ);
    if (!hKey)
        VELK_RETURN(defaultValue);
    BYTE data[4] = {0, 0, 0, 0};
    DWORD dataType = REG_NONE;
    DWORD dataSize = sizeof data;
    DWORD result = defaultValue;
    if (RegQueryValueEx(hKey, valueName, nullptr, &dataType, data, &dataSize) == ERROR_SUCCESS)
        result = static_cast<DWORD>(data[0]) | (static_cast<DWORD>(data[1]) << 8) |
                 (static_cast<DWORD>(data[2]) << 16) | (static_cast<DWORD>(data[3]) << 24);
    RegCloseKey(hKey);
    VELK_RETURN(result);
}

CString GetRegString(const CString& key, const CString& valueName, const CString& defaultValue, int relative)
{
    VELK_TRACE_FUNCTION("GetRegString()");
    HKEY hKey = OpenUserKey(FullPath(key, relative), KEY_READ);
    if (!hKey)
        VELK_RETURN(defaultValue);
    DWORD dataType = REG_NONE;
    DWORD dataSize = 100;
    RegQueryValueEx(hKey, valueName, nullptr, &dataType, nullptr, &dataSize);
    char* tempText = new (std::nothrow) char[dataSize > 0 ? dataSize : 1];
    if (!VELK_CHECK(tempText != NULL))
    {
        RegCloseKey(hKey);
        VELK_ERROR_RETURN(CString());
    }
    CString result = defaultValue;
    if (RegQueryValueEx(hKey, valueName, nullptr, &dataType, reinterpret_cast<BYTE*>(tempText), &dataSize) ==
            ERROR_SUCCESS &&
        dataSize != 0)
        result = CString(tempText, static_cast<int>(strnlen(tempText, dataSize)));
    delete[] tempText;
    RegCloseKey(hKey);
    VELK_RETURN(result);
}

void SetRegValue(const CString& key, const CString& valueName, const CString& value, int relative)
{
    VELK_TRACE_FUNCTION("SetRegValue()");
    HKEY hKey = OpenUserKey(FullPath(key, relative), KEY_SET_VALUE);
    if (!hKey)
        VELK_RETURN();
    RegSetValueEx(hKey, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                  static_cast<DWORD>(value.GetLength()));
    RegCloseKey(hKey);
    VELK_RETURN();
}

void SetRegValue(const CString& key, const CString& valueName, DWORD value, int relative)
{
    VELK_TRACE_FUNCTION("SetRegValue()");
    HKEY hKey = OpenUserKey(FullPath(key, relative), KEY_SET_VALUE);
    if (!hKey)
        VELK_RETURN();
    const BYTE data[4] = {static_cast<BYTE>(value & 0xFF), static_cast<BYTE>((value >> 8) & 0xFF),
                          static_cast<BYTE>((value >> 16) & 0xFF), static_cast<BYTE>((value >> 24) & 0xFF)};
    RegSetValueEx(hKey, valueName, 0, REG_DWORD, data, sizeof data);
    RegCloseKey(hKey);
    VELK_RETURN();
}

void DeleteRegValue(const CString& key, const CString& valueName, int relative)
{
    VELK_TRACE_FUNCTION("DeleteRegValue()");
    HKEY hKey = OpenUserKey(FullPath(key, relative), KEY_SET_VALUE);
    if (!hKey)
        VELK_RETURN();
    RegDeleteValue(hKey, valueName);
    RegCloseKey(hKey);
    VELK_RETURN();
}

namespace velk
{

void ResetRegistryHelpers()
{
    g_basePath.Empty();
}

} // namespace velk

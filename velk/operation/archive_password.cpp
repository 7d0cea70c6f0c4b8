#include "velk/operation/archive_password.h"

#include "platform/core/settings_store.h"

#include <cstring>
#include <vector>

namespace velk::operation
{

bool GetArchivePassword(CString& password)
{
    password.Empty();
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kArchiveKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = REG_NONE;
    DWORD size = 0;
    bool found =
        RegQueryValueEx(key, kArchivePasswordValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size > 0;
    if (found)
    {
        std::vector<BYTE> data(size + 1, 0);
        found =
            RegQueryValueEx(key, kArchivePasswordValue, nullptr, &type, data.data(), &size) == ERROR_SUCCESS;
        if (found)
            password = reinterpret_cast<const char*>(data.data()); // up to its first NUL
        // The copy on the heap goes before the buffer is freed.
        std::memset(data.data(), 0, data.size());
    }
    RegCloseKey(key);
    return !password.IsEmpty();
}

CString ArchivePasswordMissingText()
{
    CString text;
    text.Format(
        "The archive password of this installation is not set (value \"%s\" of the machine settings key "
        "\"%s\"): no archive can be written or read.",
        kArchivePasswordValue, kArchiveKey);
    return text;
}

bool StoreArchivePassword(const CString& password)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, kArchiveKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                       nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    LONG rc = ERROR_SUCCESS;
    if (password.IsEmpty())
    {
        rc = RegDeleteValue(key, kArchivePasswordValue);
        if (rc == ERROR_FILE_NOT_FOUND)
            rc = ERROR_SUCCESS;
    }
    else
        rc = RegSetValueEx(key, kArchivePasswordValue, 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(password.GetString()),
                           static_cast<DWORD>(password.GetLength()));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

} // namespace velk::operation

#include "velk/dialogs/set_kolm_password_wizard_dialog.h"

#include "velk/objects/station/station_objects.h"

#include "platform/core/file.h"

#include <cerrno>
#include <climits>
#include <filesystem>

CPassword::~CPassword()
{
    WipeSecret(*this);
}

bool CPassword::Matches(const CString& other) const
{
    return str() == other.str();
}

bool CPassword::IsValid() const
{
    const int length = GetLength();
    if (length < m_min || length > m_max)
        return false;
    for (const char c : str())
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::string ClaimResultFile(const std::string& folder)
{
    for (int number = 1; number < INT_MAX; ++number)
    {
        const std::string path =
            (std::filesystem::path(folder) / ("setkolmpassword" + std::to_string(number) + ".xml")).string();
        CFileException error;
        if (CFile::CreateNew(path.c_str(), &error))
            return path;
        if (error.m_lOsError != EEXIST)
            return {};
    }
    return {};
}

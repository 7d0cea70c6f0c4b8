// The archive password as a setting of the installation: unset is a failure that says which setting
// is missing, a stored one reads back, and it lives only in the machine's tree.
#include "velk/facade/tests/facade_fixture.h"
#include "velk/operation/archive_password.h"

#include "common/common.h"
#include "platform/core/settings_store.h"

#include <sys/stat.h>

namespace
{

using velk::operation::ArchivePasswordMissingText;
using velk::operation::GetArchivePassword;
using velk::operation::StoreArchivePassword;

class ArchivePasswordTest : public facade_test::FacadeTest
{
};

TEST_F(ArchivePasswordTest, UnsetFailsNamingTheSettingAndStoredReadsBack)
{
    CString password = "left over";
    EXPECT_FALSE(GetArchivePassword(password));
    EXPECT_TRUE(password.IsEmpty());
    const std::string missing = ArchivePasswordMissingText().GetString();
    EXPECT_NE(missing.find("Archive Password"), std::string::npos) << missing;
    EXPECT_NE(missing.find("Velk Archive"), std::string::npos) << missing;

    ASSERT_TRUE(StoreArchivePassword("7/x/Abcd/Efgh"));
    ASSERT_TRUE(GetArchivePassword(password));
    EXPECT_STREQ(password.GetString(), "7/x/Abcd/Efgh");

    // Another process (the next start) reads it from the file.
    velk::ResetSettingsStore();
    ASSERT_TRUE(GetArchivePassword(password));
    EXPECT_STREQ(password.GetString(), "7/x/Abcd/Efgh");

    // An empty text takes it away again.
    ASSERT_TRUE(StoreArchivePassword(""));
    EXPECT_FALSE(GetArchivePassword(password));
}

TEST_F(ArchivePasswordTest, KeptInTheMachineTreeForItsOwnerAloneAndNeverCopiedToTheUser)
{
    ASSERT_TRUE(StoreArchivePassword("7/x/Abcd/Efgh"));
    const std::string machineFile = velk::SettingsFilePath(HKEY_LOCAL_MACHINE);
    struct stat st = {};
    ASSERT_EQ(stat(machineFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The program's start copies the machine's product tree to the user; the password is not in it.
    HKEY product = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvex AB\\Velk\\File", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &product, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(product);
    SetRegPath("SOFTWARE\\Halvex AB\\Velk");
    SetRegValue("File", "Production Mode", DWORD{0}, 1);
    const std::string userTree = facade_test::ReadFile(velk::SettingsFilePath(HKEY_CURRENT_USER));
    EXPECT_NE(userTree.find("Production Mode"), std::string::npos);
    EXPECT_EQ(userTree.find("Abcd"), std::string::npos);
    // A stray user value of the same name is not the setting.
    HKEY user = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, velk::operation::kArchiveKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &user, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(user, velk::operation::kArchivePasswordValue, 0, REG_SZ,
                            reinterpret_cast<const BYTE*>("other"), 5),
              ERROR_SUCCESS);
    RegCloseKey(user);
    CString password;
    ASSERT_TRUE(GetArchivePassword(password));
    EXPECT_STREQ(password.GetString(), "7/x/Abcd/Efgh");
    velk::ResetRegistryHelpers();
}

} // namespace

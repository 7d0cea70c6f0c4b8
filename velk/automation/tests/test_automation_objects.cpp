// The automation objects: the blocks they fill for each method, their own refusals (the file name's
// length, the session flag) and the error texts of a failed run passed to the client.
#include "velk/automation/automation_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace automation;

TEST(QuilWizardAutomation, SessionCodesAndTheirRefusals)
{
    // Each run is noted as "operation text number". A call the object refuses by itself leaves no
    // entry, which is how the test tells a refusal from a failed run.
    std::vector<std::string> runs;
    bool answer = true;
    CQuilWizardAutomation wizard(
        [&](QuilWizardParameters& p)
        {
            runs.push_back(std::to_string(p.operation) + " " + p.text.GetString() + " " +
                           std::to_string(p.number));
            if (!answer)
                p.errorText = "Could not create logfile!";
            return answer;
        });
    const Outcome notStarted = wizard.SendCmd("x", 1);
    EXPECT_FALSE(notStarted.ok);
    EXPECT_STREQ(notStarted.error.GetString(), "Session not started");
    // 261 characters is one more than the limit, and the refusal comes from the object before its
    // runner is reached.
    EXPECT_STREQ(wizard.InitSession(CString('a', 261)).error.GetString(), "Filename length out of range.");
    EXPECT_TRUE(runs.empty()) << "refused before any run";

    answer = false;
    // This name is short enough and no session is open, so the block does reach the runner; the
    // error text is the one the runner put there.
    const Outcome failed = wizard.InitSession("/tmp/a.zip");
    EXPECT_FALSE(failed.ok);
    EXPECT_STREQ(failed.error.GetString(), "Could not create logfile!");
    EXPECT_FALSE(wizard.SessionStarted());

    answer = true;
    // Exactly 260 characters pass, since the length must exceed the limit to be refused. That this
    // start succeeds also shows that the failed one before it left no session behind.
    EXPECT_TRUE(wizard.InitSession(CString('a', 260)).ok);
    EXPECT_STREQ(wizard.InitSession("/tmp/b.zip").error.GetString(), "Session already started");
    EXPECT_TRUE(wizard.SendCmd("status", 5000).ok);
    EXPECT_TRUE(wizard.EndSession().ok);
    EXPECT_FALSE(wizard.SessionStarted());
    // Four entries for seven calls: the failed start, the good start, the command and the end. The
    // early command, the 261-character name and the second start were refused without a run. The
    // end block sets no text, hence the two spaces in its entry.
    EXPECT_EQ(runs, (std::vector<std::string>{"0 /tmp/a.zip 0", "0 " + std::string(260, 'a') + " 0",
                                              "1 status 5000", "2  0"}));
}

TEST(UnzipAndZipAutomation, BlocksAndResults)
{
    std::vector<UnzipParameters> seen;
    CUnzipAutomation unzip(
        [&](UnzipParameters& p)
        {
            // The copy is taken before the runner writes its answers, so it holds just what the
            // automation object filled in.
            seen.push_back(p);
            // The open operation gets a count and then falls through to the failure at the end, so
            // one call covers both results.
            if (p.operation == UnzipParameters::kOpen)
                p.entries = 3;
            if (p.operation == UnzipParameters::kNextEntry)
            {
                // The length is given because the content has a null byte inside; measured as a C
                // string it would end after one character. The length of 3 checked below shows
                // that the content comes through whole.
                p.content = CString("a\0b", 3);
                return true;
            }
            if (p.operation == UnzipParameters::kClose)
                return true;
            p.errorText = "cannot open";
            return false;
        });
    unsigned int entries = 0;
    const Outcome open = unzip.OpenUnzip("/x.zip", "pw", entries);
    EXPECT_FALSE(open.ok);
    EXPECT_STREQ(open.error.GetString(), "cannot open");
    // The count arrives although the open failed, because OpenUnzip copies it without looking at
    // the outcome.
    EXPECT_EQ(entries, 3u);
    CString content;
    EXPECT_TRUE(unzip.GetCurrentFile(content).ok);
    EXPECT_EQ(content.GetLength(), 3);
    EXPECT_TRUE(unzip.Close().ok);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_STREQ(seen[0].archivePath.GetString(), "/x.zip");
    EXPECT_STREQ(seen[0].password.GetString(), "pw");
    EXPECT_EQ(seen[1].operation, UnzipParameters::kNextEntry);
    EXPECT_EQ(seen[2].operation, UnzipParameters::kClose);

    ZipParameters zipped;
    CZipAutomation zip(
        [&](const ZipParameters& p)
        {
            zipped = p;
            return true;
        });
    zip.SetPath("/out.zip");
    zip.AddElement("/a");
    zip.AddElement("/b");
    EXPECT_TRUE(zip.Run());
    EXPECT_STREQ(zipped.archivePath.GetString(), "/out.zip");
    ASSERT_EQ(zipped.files.GetSize(), 2);
    EXPECT_STREQ(zipped.files[1].GetString(), "/b");
}

TEST(GetInformationAutomation, TheMapOfTheLastRun)
{
    int runs = 0;
    CGetInformationAutomation information(
        [&](InfoParameters& p)
        {
            // The first run sets the key and succeeds; the second sets nothing and fails. The key
            // can then be missing only because Run empties the map before it calls the runner.
            if (++runs == 1)
                p.info.SetAt("Object Name", "DXU");
            return runs == 1;
        });
    ASSERT_TRUE(information.Run());
    CString name;
    EXPECT_TRUE(information.Lookup("Object Name", name));
    EXPECT_STREQ(name.GetString(), "DXU");
    EXPECT_FALSE(information.Run());
    EXPECT_FALSE(information.Lookup("Object Name", name)) << "the map of the failed run is empty";
}

} // namespace

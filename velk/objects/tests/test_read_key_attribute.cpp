// The station software's key attributes: the key list searched window by window in the main unit's
// software file as the second link serves it (each byte as a hexadecimal number and a blank), the
// failing and cancelled windows, a hostile header, and the station object's flag and answers.
#include "objects_fixture.h"

#include "velk/objects/station/read_key_attribute.h"

#include "quil_client/internal/quil_com.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{

using objects_test::ObjectsTest;

// Where the file-information area starts in the files below.
constexpr int kInfoStart = 1000;

// A software file: the header with N entries, the information area's start after them, and the text
// placed `at` bytes after the start of the search (the area's start plus the step's offset).
std::vector<std::uint8_t> SoftwareFile(const std::string& text, int at, Kolm_SW_Revision step = kswStep1,
                                       DWORD entries = 2, int size = 20000)
{
    std::vector<std::uint8_t> file(std::size_t(size), 0x20);
    auto put32 = [&file](int at32, DWORD value)
    {
        for (int i = 0; i < 4; ++i)
            file[std::size_t(at32 + i)] = std::uint8_t(value >> (24 - 8 * i));
    };
    put32(60, entries);
    if (64 + 4 * int(entries) + 4 <= int(file.size()))
        put32(64 + 4 * int(entries), kInfoStart);
    const int from = kInfoStart + CReadKey_Attribute::GetFileInfoOffset(step) + at;
    for (std::size_t i = 0; i < text.size(); ++i)
        file[std::size_t(from) + i] = std::uint8_t(text[i]);
    return file;
}

class ReadKeyAttributeTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        // The station's answer to "FILE READ DXL first-last hex": bytes first to last, sixteen a line.
        quil.readKeyAttribute = [this](int first, int last, unsigned char* buffer, int size) -> ServiceResult
        {
            asked.push_back(first);
            if (first == cancelAt)
                return srCancel;
            if (failing.count(first) != 0 || first < 0 || last >= int(file.size()))
                return srError;
            std::string text;
            for (int i = first; i <= last; ++i)
            {
                char byte[4];
                std::snprintf(byte, sizeof byte, "%02X ", file[std::size_t(i)]);
                text += byte;
                if ((i - first) % 16 == 15 || i == last)
                    text += "\r\n";
            }
            text.resize(std::min(text.size(), std::size_t(5 * size + 1)));
            std::copy(text.begin(), text.end(), buffer);
            return srOK;
        };
    }
    void TearDown() override
    {
        quil.readKeyAttribute = nullptr;
        ObjectsTest::TearDown();
    }

    // The attributes read, by name, in the order the list gave them.
    static std::string Names(const CReadKey_Attribute& reader)
    {
        std::string names;
        POSITION at = reader.Attributes().GetStartPosition();
        while (at != nullptr)
        {
            Key_Attribute key = kaUnknown;
            bool value = false;
            reader.Attributes().GetNextAssoc(at, key, value);
            names += std::string(names.empty() ? "" : ",") +
                     g_KeyAttributeTypeConvTableObj.ID_ToText(key, CT_PLAIN_LOOKUP).GetString();
        }
        return names;
    }

    CObjectManager* manager = nullptr;
    std::vector<std::uint8_t> file;
    std::set<int> failing;
    int cancelAt = -1;
    std::vector<int> asked;
};

TEST_F(ReadKeyAttributeTest, TheKeyListIsFoundWindowByWindow)
{
    const int search = kInfoStart; // step 1: no offset
    const std::string longList = "KEY=" + std::string(700, ',') + "MMR;";
    struct Case
    {
        const char* name;
        std::string text;
        int at;
        ServiceResult result;
        const char* names;
        std::vector<int> windows; // the starts asked for after the header
        bool malformed = false;
    } const cases[] = {
        {"in the first window", "KEY=Gupa_EXT,6CDU,CASCADE;", 10, srOK, "Gupa_EXT,6CDU,CASCADE", {search}},
        {"unknown and empty names skipped", "KEY=FANCY,,MMR,cascade;", 0, srOK, "MMR", {search}},
        {"empty list", "KEY=;", 40, srOK, "", {search}},
        {"a K in the last three bytes: the next window overlaps by five",
         "KEY=HCU;",
         598,
         srOK,
         "HCU",
         {search, search + 595}},
        {"a K that begins no list is passed over", "K KEY=DRU;", 100, srOK, "DRU", {search}},
        {"in the third window", "KEY=DRU;", 1300, srOK, "DRU", {search, search + 600, search + 1200}},
        {"split across two windows: the second starts at the list",
         "KEY=BSU,DUG_zemo,DUG_zuna;",
         580,
         srOK,
         "BSU,DUG_zemo,DUG_zuna",
         {search, search + 584}},
        {"split across three windows", longList, 500, srOK, "", {search, search + 504}, true},
        {"no list in twenty windows", "", 0, srOK, "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        file = SoftwareFile(c.text, c.at);
        asked.clear();
        CReadKey_Attribute reader(manager->GetQuilApp());
        EXPECT_EQ(reader.ReadKey(kswStep1), c.result);
        EXPECT_EQ(Names(reader), c.names);
        std::vector<int> windows(asked.begin() + 1, asked.end());
        if (c.windows.empty())
        {
            ASSERT_EQ(windows.size(), 20u);
            EXPECT_EQ(windows.back(), search + 19 * 600);
        }
        else
        {
            EXPECT_EQ(windows, c.windows);
        }
        EXPECT_EQ(asked.front(), 0);
        // The malformed list is told on the internal-error road; the program goes on.
        EXPECT_FALSE(velk::ErrorPending());
        EXPECT_EQ(NewErrors().find("Key attribute malformed!") != std::string::npos, c.malformed);
        ClearErrorStatus();
    }
}

TEST_F(ReadKeyAttributeTest, FailedAndCancelledWindows)
{
    const int search = kInfoStart;
    struct Case
    {
        const char* name;
        int at; // where "KEY=HCU,DRU;" lies after the search's start
        std::set<int> failing;
        int cancelAt;
        ServiceResult result;
        std::vector<int> windows;
        const char* names;
    } const cases[] = {
        {"a failed window is asked again 200 bytes earlier",
         40,
         {search},
         -1,
         srOK,
         {search, search - 200},
         "HCU,DRU"},
        {"three failures in a row stop",
         40,
         {search, search - 200, search - 400},
         -1,
         srError,
         {search, search - 200, search - 400},
         ""},
        {"a good read ends the row of failures",
         700,
         {search, search - 200, search + 200},
         -1,
         srError,
         {search, search - 200, search - 400, search + 200, search, search - 200},
         ""},
        {"a cancel stops at once", 700, {}, search + 600, srCancel, {search, search + 600}, ""},
        {"a cancel of the list's second window ends the parsing",
         590,
         {},
         search + 594,
         srCancel,
         {search, search + 594},
         ""},
        {"the header cannot be read", 40, {0}, -1, srError, {}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        file = SoftwareFile("KEY=HCU,DRU;", c.at);
        failing = c.failing;
        cancelAt = c.cancelAt;
        asked.clear();
        CReadKey_Attribute reader(manager->GetQuilApp());
        EXPECT_EQ(reader.ReadKey(kswStep1), c.result);
        EXPECT_EQ(Names(reader), c.names);
        std::vector<int> windows(asked.begin() + 1, asked.end());
        EXPECT_EQ(windows, c.windows);
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
        ClearErrorStatus();
    }
}

TEST_F(ReadKeyAttributeTest, HeaderFieldsAndTheOffsetOfEveryStep)
{
    // The offset of the search by software revision step.
    const int offsets[] = {0,    0,    200,  800,  1300, 1600, 1800, 2000, 2250, 2500,
                           2250, 2600, 2900, 2900, 3000, 3000, 3000, 3000, 3000, 3000};
    for (int step = 0; step <= 19; ++step)
        EXPECT_EQ(CReadKey_Attribute::GetFileInfoOffset(Kolm_SW_Revision(step)), offsets[step]) << step;
    EXPECT_EQ(CReadKey_Attribute::GetFileInfoOffset(Kolm_SW_Revision(20)), 0);

    for (Kolm_SW_Revision step : {kswStep2, kswStep9, kswStep19})
    {
        SCOPED_TRACE(step);
        file = SoftwareFile("KEY=MMR;", 7, step, 8);
        asked.clear();
        CReadKey_Attribute reader(manager->GetQuilApp());
        EXPECT_EQ(reader.ReadKey(step), srOK);
        EXPECT_EQ(Names(reader), "MMR");
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[1], kInfoStart + offsets[step]);
    }

    // N entries that would put the area's start beyond the header: nothing is searched.
    file = SoftwareFile("KEY=MMR;", 7, kswStep1, 9);
    asked.clear();
    CReadKey_Attribute reader(manager->GetQuilApp());
    EXPECT_EQ(reader.ReadKey(kswStep1), srUndefined);
    EXPECT_EQ(asked, std::vector<int>{0});
    file = SoftwareFile("", 0, kswStep1, 0xFFFFFFFF);
    EXPECT_EQ(reader.ReadKey(kswStep1), srUndefined);
    EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
}

TEST_F(ReadKeyAttributeTest, TheStationObjectAnswersByItsLastRead)
{
    CKolm_Obj* kolm = manager->GetKolmObj();
    // Before any read nothing is supported.
    EXPECT_EQ(kolm->KeyAttributesAreAvailable(), 0);
    EXPECT_EQ(kolm->GetKeyAttribute(kaMMR), 0);

    file = SoftwareFile("KEY=MMR,HCU;", 0);
    EXPECT_EQ(kolm->EnableKeyAttribute(kswStep1), srOK);
    EXPECT_EQ(kolm->KeyAttributesAreAvailable(), 1);
    EXPECT_EQ(kolm->GetKeyAttribute(kaMMR), 1);
    EXPECT_EQ(kolm->GetKeyAttribute(kaHCU), 1);
    EXPECT_EQ(kolm->GetKeyAttribute(kaDRU), 0);

    // A failed read at the next connect: nothing of the last station is taken for this one.
    failing = {0};
    EXPECT_EQ(kolm->EnableKeyAttribute(kswStep1), srError);
    EXPECT_EQ(kolm->KeyAttributesAreAvailable(), 0);
    EXPECT_EQ(kolm->GetKeyAttribute(kaMMR), 0);

    // A software without a key list supports everything.
    failing.clear();
    file = SoftwareFile("", 0);
    EXPECT_EQ(kolm->EnableKeyAttribute(kswStep1), srOK);
    EXPECT_EQ(kolm->KeyAttributesAreAvailable(), 1);
    for (Key_Attribute attribute : {kaMMR, kaDafo, kaMSMM_NGS_INCI_OUT})
        EXPECT_EQ(kolm->GetKeyAttribute(attribute), 1) << attribute;
}

} // namespace

namespace
{

// The same read end to end: the station simulator on loopback serves its software file on the second
// link of the TCP/IP connection.
// The Quil client connected by the read is released in the tear-down, whatever the test reached, so
// that the tests after it in the same process start without a second-link session.
class KeyAttributesOverTcpIpTest : public ObjectsTest
{
protected:
    void TearDown() override
    {
        quil.inner.Disconnect(1);
        quil.inner.SetCommunicationMode(0);
        ResetQuilClientModule();
        ObjectsTest::TearDown();
    }
};

TEST_F(KeyAttributesOverTcpIpTest, KeyAttributesReadFromTheStationOverTcpIp)
{
    CObjectManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    Hold({{dbh_MainFunction, 1, FuncType(0), 0}}, false);
    ConnectStationHoldingTheIdb();
    station.Quil().NewDialect().SetKeyAttributes(SoftwareFile("KEY=CASCADE,QORV;", 598, kswStep3, 1, 6000));
    manager->GetQuilApp()->SetCommunicationMode(1);
    ASSERT_EQ(manager->GetQuilApp()->ConnectKolm(&stationRecord), srOK) << NewErrors();
    CKolm_Obj* kolm = manager->GetKolmObj();
    EXPECT_EQ(kolm->EnableKeyAttribute(kswStep3), srOK) << NewErrors();
    EXPECT_EQ(kolm->KeyAttributesAreAvailable(), 1);
    EXPECT_EQ(kolm->GetKeyAttribute(kaCASCADE), 1);
    EXPECT_EQ(kolm->GetKeyAttribute(kaQORV), 1);
    EXPECT_EQ(kolm->GetKeyAttribute(kaMMR), 0);
    // Windows beyond the file's end fail at the station: three in a row end the read.
    station.Quil().NewDialect().SetKeyAttributes(SoftwareFile("", 0, kswStep3, 1, 2000));
    EXPECT_NE(kolm->EnableKeyAttribute(kswStep3), srOK);
    EXPECT_EQ(kolm->KeyAttributesAreAvailable(), 0);
}

} // namespace

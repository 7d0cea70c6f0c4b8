// The XML writer, byte for byte: indentation by text nodes, siblings, the battery log's nesting,
// text replacing children, the depth counted past the sixteen levels, two writers on one document,
// the invalid-pointer error, and saves through the safe save (a failed one keeps the file there).
// Every file written is parsed back.
#include "monitor_fixture.h"

#include "velk/monitors/xml_writer.h"

#include "platform/core/safe_save.h"
#include "test_support/golden.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <iterator>
#include <string>

namespace
{

// Both helpers save to the same out.xml in the fixture's folder, so a later save in a test
// overwrites the one before, and the bytes are read back straight after the save.
class XmlWriterTest : public monitor_test::MonitorTest
{
protected:
    // The unavailable-document switch and the save hook are static or global and outlive a test.
    // They are put back here, not at the end of the tests, so a test left early by a failed ASSERT
    // does not pass its setting on to the next one.
    void TearDown() override
    {
        CXmlWriter::SetDocumentUnavailable(false);
        velk::SetSafeSaveHook(nullptr);
        MonitorTest::TearDown();
    }
    // The bytes the writer saves, after `build` on a document with the root "R"; parsed back.
    std::string Saved(const std::function<void(CXmlWriter&)>& build)
    {
        // A fresh writer and document per call keep the rows of a table independent of one
        // another.
        CXmlWriter writer;
        EXPECT_TRUE(writer.CreateDocument());
        writer.CreateRoot("R");
        build(writer);
        return SavedBy(writer);
    }
    // Takes a writer the test still holds, so it can be saved with elements open and used again
    // afterwards. When the bytes don't parse, the failure prints them.
    std::string SavedBy(CXmlWriter& writer)
    {
        const std::filesystem::path file = folder / "out.xml";
        EXPECT_EQ(writer.Save(file.c_str()), S_OK);
        const std::string bytes = velk_test::ReadBytes(file);
        pugi::xml_document back;
        EXPECT_TRUE(back.load_string(bytes.c_str())) << bytes;
        return bytes;
    }
};

TEST_F(XmlWriterTest, TheBatteryLogsNestingIndentedByTextNodesWithoutADeclaration)
{
    CXmlWriter writer;
    ASSERT_TRUE(writer.CreateDocument());
    writer.CreateRoot("LogFile");
    writer.AddAttribute("schemaRevision", "A");
    writer.AddElement("Log");
    writer.AddElement("OperatingTemperature");
    writer.AddElement("Temperature");
    // The literal is split because a hex escape takes in as many hex digits as follow it: in one
    // piece, the C would become part of the escape.
    writer.AddAttribute("unit", "\xB0"
                                "C");
    // The single byte B0 is expected back as the UTF-8 pair C2 B0, and the ampersand and angle
    // brackets as entities.
    writer.SetText("25 \xB0"
                   "C & <more>");
    // Three ends match the three elements added; the root itself counts as depth 0 and needs no
    // end.
    writer.EndElement();
    writer.EndElement();
    writer.EndElement();
    EXPECT_EQ(writer.Depth(), 0);
    // The line feed and tabs come before an opening tag and nothing comes before a closing one, so
    // the closing tags all follow the text on the last line.
    EXPECT_EQ(SavedBy(writer), "<LogFile schemaRevision=\"A\">\n"
                               "\t<Log>\n"
                               "\t\t<OperatingTemperature>\n"
                               "\t\t\t<Temperature unit=\"\xC2\xB0"
                               "C\">25 \xC2\xB0"
                               "C &amp; &lt;more&gt;</Temperature></OperatingTemperature></Log></LogFile>");
}

TEST_F(XmlWriterTest, SiblingsTextAndDepth)
{
    const std::string twoSiblings = "<R>\n\t<A/>\n\t<B/></R>";
    struct Row
    {
        const char* what;
        std::function<void(CXmlWriter&)> build;
        std::string bytes;
    } const rows[] = {
        {"two siblings",
         [](CXmlWriter& w)
         {
             // The end leads back to R, so B gets one tab like A instead of being nested inside
             // it.
             w.AddElement("A");
             w.EndElement();
             w.AddElement("B");
             w.EndElement();
         },
         twoSiblings},
        {"NextElement",
         [](CXmlWriter& w)
         {
             // Expected to give the same bytes as EndElement followed by AddElement in the row
             // above.
             w.AddElement("A");
             w.NextElement("B");
         },
         twoSiblings},
        {"text replaces children",
         [](CXmlWriter& w)
         {
             // Once C is ended, A is the current element again; its text then takes the place of C
             // and of the indentation before C.
             w.AddElement("A");
             w.AddElement("C");
             w.EndElement();
             w.SetText("t");
         },
         "<R>\n\t<A>t</A></R>"},
        {"no text on the root",
         [](CXmlWriter& w)
         {
             // Setting an attribute a second time replaces its value instead of adding a
             // duplicate, and text set at depth 0 is dropped without an error.
             w.AddAttribute("k", "1");
             w.AddAttribute("k", "2");
             w.SetText("t");
         },
         "<R k=\"2\"/>"},
        {"three ends at depth 1, then a child of the root",
         [](CXmlWriter& w)
         {
             // The first end goes from depth 1 to 0 and the other two change nothing. A depth that
             // went negative would put B in the wrong place or lose it.
             w.AddElement("A");
             for (int i = 0; i < 3; ++i)
                 w.EndElement();
             EXPECT_EQ(w.Depth(), 0);
             w.AddElement("B");
         },
         twoSiblings},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Saved(row.build), row.bytes) << row.what;
}

TEST_F(XmlWriterTest, BelowTheFifteenthLevelOnlyTheDepthIsCounted)
{
    // Levels 1 to 15 each one tab deeper; the 16th only its line feed and tabs; the 17th nothing.
    std::string open, close;
    // Opening tags are appended and closing tags put in front, so the innermost level, 15, closes
    // first.
    for (int level = 1; level <= 15; ++level)
    {
        open += "\n" + std::string(std::size_t(level), '\t') + "<L" + std::to_string(level) + ">";
        close = "</L" + std::to_string(level) + ">" + close;
    }
    // These characters stay inside L15 as plain text: the level's indentation is written although
    // its element is not.
    const std::string sixteenth = "\n" + std::string(16, '\t');
    const std::string root = "\n\t<N/></R>";
    // With 15 levels, L15 has no content, so its last ">" is cut off and "/>" put there, and
    // "</L15>" is dropped from the front of the closing tags. Rows 16 and 17 expect equal bytes,
    // as the 17th level adds nothing.
    struct Row
    {
        int levels;
        std::string bytes;
    } const rows[] = {
        // The 15th empty.
        {15,
         "<R>" + open.substr(0, open.size() - 1) + "/>" + close.substr(std::string("</L15>").size()) + root},
        {16, "<R>" + open + sixteenth + close + root},
        {17, "<R>" + open + sixteenth + close + root},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.levels);
        EXPECT_EQ(Saved(
                      [&row](CXmlWriter& w)
                      {
                          for (int level = 1; level <= row.levels; ++level)
                              w.AddElement(CString("L") + std::to_string(level).c_str());
                          EXPECT_EQ(w.Depth(), row.levels);
                          // Below the 15th level no element takes these.
                          if (row.levels > 15)
                          {
                              // Had either call fallen back on L15, the saved bytes would show the
                              // attribute, or "deep" in place of the indentation.
                              w.AddAttribute("a", "1");
                              w.SetText("deep");
                          }
                          // Balanced: as many ends lead back to the root.
                          for (int level = row.levels; level > 0; --level)
                              w.EndElement();
                          // N with a single tab, as a child of R, shows that the ends led all the
                          // way back.
                          w.AddElement("N");
                      }),
                  row.bytes);
    }
}

TEST_F(XmlWriterTest, TwoWritersOnOneDocument)
{
    CXmlWriter first;
    ASSERT_TRUE(first.CreateDocument());
    first.CreateRoot("R");
    // A is left open, so the copy starts inside it and B lands in A, not in R.
    first.AddElement("A");
    CXmlWriter second;
    first.CopyTo(second);
    EXPECT_EQ(second.Depth(), 1);
    second.AddElement("B");
    second.SetText("through the second");
    // The document is shared but the position is not: adding B through the second writer leaves
    // the first at A.
    EXPECT_EQ(first.Depth(), 1);
    EXPECT_EQ(SavedBy(first), "<R>\n\t<A>\n\t\t<B>through the second</B></A></R>");
    EXPECT_EQ(SavedBy(second), "<R>\n\t<A>\n\t\t<B>through the second</B></A></R>");
}

TEST_F(XmlWriterTest, NoDocumentOrNoRootIsAnInvalidPointer)
{
    // Gives the code of the error a call throws, or S_OK when it throws nothing, so a missing
    // error shows up as a mismatch with E_POINTER.
    const auto code = [](const std::function<void(CXmlWriter&)>& call, bool created)
    {
        CXmlWriter writer;
        if (created)
        {
            EXPECT_TRUE(writer.CreateDocument());
        }
        try
        {
            call(writer);
        }
        catch (const CXmlWriterError& error)
        {
            return error.Code();
        }
        return S_OK;
    };
    // The order matters: the second loop picks indexes 1 to 3, which are AddAttribute, AddElement
    // and NextElement. A new call belongs at the end, or the loop's bounds must change with it.
    const std::function<void(CXmlWriter&)> calls[] = {
        [](CXmlWriter& w) { w.CreateRoot("R"); }, [](CXmlWriter& w) { w.AddAttribute("a", "1"); },
        [](CXmlWriter& w) { w.AddElement("A"); }, [](CXmlWriter& w) { w.NextElement("A"); },
        [](CXmlWriter& w) { w.SetText("t"); },    [](CXmlWriter& w) { w.Save("/tmp/never-written.xml"); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(code(calls[i], false), E_POINTER) << "before CreateDocument, call " << i;
    // A document without its root: the calls that need an element.
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(code(calls[i], true), E_POINTER) << "before CreateRoot, call " << i;

    // From here on CreateDocument reports failure by its result, and the calls after it throw as
    // if it had never been called.
    CXmlWriter::SetDocumentUnavailable(true);
    CXmlWriter writer;
    EXPECT_FALSE(writer.CreateDocument());
    EXPECT_THROW(writer.CreateRoot("R"), CXmlWriterError);
}

TEST_F(XmlWriterTest, ASaveReplacesTheFileAndAFailedOneLeavesItAsItWas)
{
    const std::filesystem::path file = folder / "battery_log.xml";
    CXmlWriter writer;
    ASSERT_TRUE(writer.CreateDocument());
    writer.CreateRoot("LogFile");
    // An existing file with other content, so that the first save has something to replace.
    ASSERT_TRUE(velk::SaveWholeFile(file, "old"));
    EXPECT_EQ(writer.Save(file.c_str()), S_OK);
    EXPECT_EQ(velk_test::ReadBytes(file), "<LogFile/>");
    writer.AddAttribute("schemaRevision", "A");
    EXPECT_EQ(writer.Save(file.c_str()), S_OK);
    EXPECT_EQ(velk_test::ReadBytes(file), "<LogFile schemaRevision=\"A\"/>");

    // The document now differs from the file, so a save that went through by mistake would show in
    // the bytes compared below.
    writer.AddElement("Log");
    // A full disk, then a folder the user may not write.
    velk::SetSafeSaveHook([](velk::SafeSaveStep step) { return step != velk::SafeSaveStep::Written; });
    try
    {
        // A failed save is reported by an exception, not by the returned code; the line after it
        // is reached just when nothing was thrown.
        writer.Save(file.c_str());
        ADD_FAILURE() << "a failed save answered";
    }
    catch (const CXmlWriterError& error)
    {
        EXPECT_EQ(error.Code(), E_FAIL);
    }
    velk::SetSafeSaveHook(nullptr);
    EXPECT_EQ(velk_test::ReadBytes(file), "<LogFile schemaRevision=\"A\"/>");
    // The owner may still read and enter the folder but not create or rename files in it. The file
    // keeps its own permissions, so the refusal comes from the folder.
    ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
    // Root may write anywhere.
    if (access(folder.c_str(), W_OK) != 0)
    {
        EXPECT_THROW(writer.Save(file.c_str()), CXmlWriterError);
    }
    // Given back before the test ends, as files in a folder without write permission can't be
    // removed. The check above is an EXPECT, so its failure doesn't skip this line.
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(velk_test::ReadBytes(file), "<LogFile schemaRevision=\"A\"/>");
}

} // namespace

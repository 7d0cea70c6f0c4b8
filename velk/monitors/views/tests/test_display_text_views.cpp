// The texts of the text views, byte for byte: information, TEI, TNOM by revision, IP and Qorv, hub
// positions, faulty units (found, none, a failed search) and SFP per port (linked, no link, a unit
// that does not answer, not connected, a cancel, a radio group).
#include "views_fixture.h"

#include "velk/facade/app.h"
#include "velk/monitors/views/display_faulty_ru_view.h"
#include "velk/monitors/views/display_hub_position_view.h"
#include "velk/monitors/views/display_info_view.h"
#include "velk/monitors/views/display_sfp_info_view.h"
#include "velk/monitors/views/display_tei_view.h"
#include "velk/monitors/views/display_tnom_view.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/rus.h"
#include "velk/operation/display/object_display_operations.h"
#include "velk/operation/operation_support.h"

#include "general/conv_table.h"

#include <map>
#include <string>

namespace
{

using views_test::ViewsTest;

class TextViewsTest : public ViewsTest
{
protected:
    // Runs a display operation the way the menu would and hands back the view it opened. The pump
    // between the two steps lets the posted messages run before a test reads the text. Callers
    // check the result against null first, since a view of another class or no view at all is a
    // possible outcome.
    template <class View> View* Open(void (*operate)(CBaseObject*), CBaseObject* object)
    {
        operate(object);
        Pump();
        return Newest<View>();
    }
    // Takes the getter as a member pointer and calls it anew each time, so the expected text is
    // the object's present one, also after an update.
    static std::string StationText(void (CKolm_Obj::*read)(CString&))
    {
        CString text;
        (Station()->*read)(text);
        return text.GetString();
    }
};

TEST_F(TextViewsTest, InformationAndTeiShowTheObjectsTextAndFollowItOnUpdate)
{
    auto* const info = Open<CDisplayInfoView>(&CDisplayInfoOperation::Operate, Station());
    ASSERT_NE(info, nullptr);
    CString expected;
    Station()->GetInfo(expected);
    // Two empty strings would compare equal below, so the object must have a text to show.
    ASSERT_FALSE(expected.IsEmpty());
    EXPECT_EQ(TextOf(info), expected.GetString());

    auto* const tei = Open<CDisplayTEI_View>(&CDisplayTEI_Operation::Operate, Station());
    ASSERT_NE(tei, nullptr);
    EXPECT_EQ(TextOf(tei), StationText(&CKolm_Obj::GetTEI_Info));
    auto* const hub = Open<CDisplayHubPosition_View>(&CDisplayHubPostion_Operation::Operate, Station());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(TextOf(hub), StationText(&CKolm_Obj::GetHubPositionInfo));
    // Both texts are spoilt on purpose. The object's text has not changed since the opening, so
    // without this step the comparisons after the update would pass even if nothing had been
    // rewritten.
    for (CRuledDisplayView* view :
         {static_cast<CRuledDisplayView*>(tei), static_cast<CRuledDisplayView*>(hub)})
        view->SetText("stale");
    COperationManager::Get()->Update();
    EXPECT_EQ(TextOf(tei), StationText(&CKolm_Obj::GetTEI_Info));
    EXPECT_EQ(TextOf(hub), StationText(&CKolm_Obj::GetHubPositionInfo));

    // Never bound: the assertion, and the text stays.
    CDisplayTEI_View unbound;
    // This view has no window and no object, so the update has to end at its assertion, which is
    // looked for in the error file.
    unbound.Update();
    EXPECT_NE(ErrFile().find("m_object != NULL"), std::string::npos);
}

TEST_F(TextViewsTest, TnomIsNotValidForAQorvOutsideRevision201)
{
    // One station to build: ip and qorv are flags for its data, and valid tells whether the TNOM
    // text or the refusal is expected.
    struct Row
    {
        OMS_kolm_struct_rev_type revision;
        int ip;
        int qorv;
        bool valid;
    };
    // With revision 22 the ip flag alone decides: 1 gives the refusal. With revision 23 the
    // equipment type decides, so ip 0 with qorv 1 is refused as well. With the unknown revision
    // the same two flags set to 1 still give the TNOM text.
    const Row rows[] = {
        // Before 168 an IDB holds no Qorv equipment type.
        {oms_kolm_struct_rev_22_0, 0, 0, true},    {oms_kolm_struct_rev_22_0, 1, 0, false},
        {oms_kolm_struct_rev_23_0, 0, 0, true},    {oms_kolm_struct_rev_23_0, 0, 1, false},
        {oms_kolm_struct_rev_23_0, 1, 1, false},   {oms_kolm_struct_rev_unknown, 1, 1, true},
        {oms_kolm_struct_rev_unknown, 0, 0, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message()
                     << "revision " << int(row.revision) << " ip " << row.ip << " qorv " << row.qorv);
        // The previous row's view goes first, so that the newest view found further down is the
        // one opened on this row's station.
        COperationManager::RemoveAllViews();
        // The ip flag travels as the single data byte of parameter PX0001, and the revision is the
        // last argument.
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}}, 2, {{{0, 0}, {{"PX0001", {std::uint8_t(row.ip)}}}}},
                     row.revision);
        // A station built with another revision would test a different row than the one named in
        // the trace.
        ASSERT_EQ(MainStructRevision(), int(row.revision));
        // Rows below this revision skip the setter, so their qorv column stays 0 and has no
        // effect.
        if (row.revision >= oms_kolm_struct_rev_23_0)
        {
            // Set for qorv 0 as well, so that the row states its equipment type instead of relying
            // on what the built station holds.
            ASSERT_EQ(CObjectManager::GetApp()->SetQorv_Equipment(row.qorv != 0 ? qePSTU : qeNoQorv), srOK);
        }
        auto* const view = Open<CDisplayTNOM_View>(&CDisplayTNOM_Operation::Operate, Station());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view), row.valid ? StationText(&CKolm_Obj::GetTNOM_InfoStr)
                                          : "IDB is configured for a Qorv, TNOM is not valid.");
    }
}

TEST_F(TextViewsTest, TheFaultyUnitViewTellsAFailedSearchFromAStationWithoutFaults)
{
    // What the Quil link answers to the search, and whether it marks the units it was asked about
    // as faulty.
    struct Row
    {
        const char* what;
        ServiceResult answer;
        bool markFaulty;
        std::string text; // empty: the station object's list
    };
    // The reason is taken from the conversion table, so the test checks that the view joins its
    // prefix to the table's text and does not repeat that wording.
    const std::string failure =
        std::string("Could not read faulty RUs: ") +
        g_serviceResultTypeConvTableObj.ID_ToText(srQuilLinkNotEstablished, CT_PLAIN_LOOKUP).GetString();
    const Row rows[] = {
        {"one faulty unit", srOK, true, ""},
        {"none", srOK, false, "No faults found"},
        {"the link is not there", srQuilLinkNotEstablished, false, failure},
    };
    // A transceiver with a fault-status monitor, which the search asks.
    CRU_Obj* const tru = CObjectManager::Get()->GetRU_Obj(FuncType(1), 0);
    ASSERT_NE(tru, nullptr);
    tru->AddStatusParam("OMS/RU/TRU-0/FAULT_STATUS", "TRU0", "Fault status", 2, FuncType(1), 0);
    // The definition just added is the last in its list. A separate copy of it goes into the
    // unit's own parameters, so the two lists do not share one struct.
    tru->GetStatusParams().Add(
        new StatusParamStruct(*tru->GetStatusParamDefs().GetAt(tru->GetStatusParamDefs().GetSize() - 1)));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        COperationManager::RemoveAllViews();
        // Replaced for each row, and it has to be in place before the object is asked for its list
        // below, as that call and the view's search both depend on it.
        quil.faultyRUs = [&row](CArray<FaultMonitorStruct>& entries, CArray<CString>&)
        {
            // The flag is part of the loop condition: when it is false the loop body does not run
            // and the entries go back as they came.
            for (INT_PTR i = 0; row.markFaulty && i < entries.GetSize(); ++i)
                entries[i].faulty = true;
            return row.answer;
        };
        CString list;
        if (row.text.empty())
        {
            // For the row without a fixed text the object itself is asked first, and the view must
            // then show the same list. The check for the cabinet words makes sure that it is a
            // list of units and not some other sentence.
            ASSERT_EQ(Station()->GetFaultyRUs(list), srOK);
            ASSERT_NE(list.Find("in Cabinet"), -1) << list.GetString();
        }
        auto* const view = Open<CDisplayFaultyRU_View>(&CDisplayFaultyRU_Operation::Operate, Station());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view), row.text.empty() ? std::string(list.GetString()) : row.text);
    }
}

// A radio unit that its IDB gives no index.
struct IndexlessRadioUnit : CRUS_Obj
{
    // The base is built as unit 0 and then loses its index. The expected reads \"151,0:0\" and the
    // text \"RE:0\" show that such a unit is addressed as instance 0.
    IndexlessRadioUnit() : CRUS_Obj(0) { m_index = -1; }
};

TEST_F(TextViewsTest, SfpInformationPortByPort)
{
    // The views get pointers to these locals, which is why the test closes all views before it
    // returns.
    CDUG_Obj dug;
    CRUS_Obj rus(2);
    IndexlessRadioUnit indexless;
    CREG_Obj reg(0);
    // The reads column is the log of the requests: \"151,2:1 \" is function type 151, instance 2,
    // port 1. An empty log means that the link was not asked at all.
    struct Row
    {
        const char* what;
        CBaseObject* object;
        int state;
        std::map<int, ServiceResult> answers; // by port; srOK otherwise
        std::string text;
        std::string reads;
    };
    // The link separates its lines with a bare newline. The view turns \"a1\na2\" into
    // \"a1\r\na2\r\n\", with a line end after the last line too.
    const std::string dugBlocks = "a1\r\na2\r\nb1\r\nb2\r\nc1\r\nc2\r\nd1\r\nd2\r\ne1\r\ne2\r\nf1\r\nf2\r\n";
    // A port that fails leaves its own message and the next port is still read; srCancel is the
    // exception and ends the text after port a. The same srError reads as a missing CPRI link on
    // the DUG and as a destination error on a radio unit. Without a connection the state text
    // stays empty, hence the lines that end in \"is \".
    const Row rows[] = {
        {"six linked ports", &dug, 5, {}, dugBlocks, "0,0:0 0,0:1 0,0:2 0,0:3 0,0:4 0,0:5 "},
        {"no link on c",
         &dug,
         5,
         {{2, srError}},
         "a1\r\na2\r\nb1\r\nb2\r\n\r\n There is no CPRI Link for this DUG: "
         "c\r\nd1\r\nd2\r\ne1\r\ne2\r\nf1\r\nf2\r\n",
         "0,0:0 0,0:1 0,0:2 0,0:3 0,0:4 0,0:5 "},
        {"a state on e",
         &dug,
         5,
         {{4, srTimeout}},
         "a1\r\na2\r\nb1\r\nb2\r\nc1\r\nc2\r\nd1\r\nd2\r\n\r\n SPF INFO DUG:e is busy\r\nf1\r\nf2\r\n",
         "0,0:0 0,0:1 0,0:2 0,0:3 0,0:4 0,0:5 "},
        {"radio unit 2 without an answer on port 1",
         &rus,
         5,
         {{1, srError}},
         "a1\r\na2\r\n\r\n Destination error RE:2 Port:1\r\n",
         "151,2:0 151,2:1 "},
        {"radio unit without an index",
         &indexless,
         5,
         {{0, srTimeout}},
         "\r\n SPF INFO RE:0 Port:0 is busy\r\nb1\r\nb2\r\n",
         "151,0:0 151,0:1 "},
        {"not connected",
         &dug,
         2,
         {},
         "\r\n SPF INFO DUG:a is \r\n\r\n SPF INFO DUG:b is \r\n\r\n SPF INFO DUG:c is \r\n"
         "\r\n SPF INFO DUG:d is \r\n\r\n SPF INFO DUG:e is \r\n\r\n SPF INFO DUG:f is \r\n",
         ""},
        {"a radio group", &reg, 5, {}, "\r\n SFP information is not supported for a radio group \r\n", ""},
        {"cancelled on b", &dug, 5, {{1, srCancel}}, "a1\r\na2\r\n", "0,0:0 0,0:1 "},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        COperationManager::RemoveAllViews();
        SetState(row.state);
        AnswerBoxes({});
        std::string reads;
        quil.sfp = [&](FuncId unit, BYTE port, CString& information, CString& state)
        {
            // Logged before the answer is chosen, so that ports which fail or are cancelled count
            // as reads too.
            reads += std::to_string(unit.funcType) + "," + std::to_string(unit.instance) + ":" +
                     std::to_string(port) + " ";
            const auto answer = row.answers.find(port);
            if (answer != row.answers.end())
            {
                state = "busy";
                // Cancel is pressed while the read is still running, as a user would do it, and
                // the link then reports srCancel.
                if (answer->second == srCancel)
                    PressProgressCancel();
                return answer->second;
            }
            // Port 2 gives \"c1\nc2\", so a block that lands under the wrong port shows in the
            // text.
            information.Format("%c1\n%c2", 'a' + port, 'a' + port);
            return srOK;
        };
        auto* const view = Open<CDisplaySfpInfoView>(&CDisplaySfpInfoOperation::Operate, row.object);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view), row.text);
        EXPECT_EQ(reads, row.reads);
        // Only the cancelled row may bring up a message box. The count comes first because at()
        // throws for a key that is not in the map.
        EXPECT_EQ(boxes.size(), row.answers.count(1) && row.answers.at(1) == srCancel ? 1u : 0u);
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    }
    // The last view is still bound to an object of this function, so it must close while that
    // object lives.
    COperationManager::RemoveAllViews();
}

} // namespace

namespace
{

// Each view as the user sees it.
TEST_F(TextViewsTest, TheViewsPictures)
{
    CDUG_Obj dug;
    // Fixed answers, so that the pictures do not depend on anything that changes from run to run.
    quil.sfp = [](FuncId, BYTE port, CString& information, CString&)
    {
        information.Format("Port %c\nVendor: X", 'a' + port);
        return srOK;
    };
    quil.faultyRUs = [](CArray<FaultMonitorStruct>&, CArray<CString>&) { return srQuilLinkNotEstablished; };
    const std::pair<void (*)(CBaseObject*), CBaseObject*> opens[] = {
        {&CDisplayInfoOperation::Operate, Station()},
        {&CDisplayTEI_Operation::Operate, Station()},
        {&CDisplayTNOM_Operation::Operate, Station()},
        {&CDisplayHubPostion_Operation::Operate, Station()},
        {&CDisplayFaultyRU_Operation::Operate, Station()},
        {&CDisplaySfpInfoOperation::Operate, &dug},
    };
    for (const auto& [operate, object] : opens)
    {
        // Asked for by the common base class, so one loop can take views of different classes.
        auto* const view = Open<CRuledDisplayView>(operate, object);
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->Rule().viewClass);
        ExpectPicture(view);
    }
    // The SFP view is bound to the local dug and has to go before it does.
    COperationManager::RemoveAllViews();
}

} // namespace

// The cancel road end to end: an IDB read through the facade from the station simulator over the
// real TCP/IP link, with the station's reply late; Cancel pressed by id in the progress dialog while
// the station library waits. The read ends with Cancel, both libraries were told, and the next dialog
// clears them again.
#include "operation_fixture.h"

#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_transfer.h"
#include "kolm/protocol/tcom.h"
#include "quil_client/internal/quil_com.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"
#include "velk/facade/app.h"

#include <memory>

namespace
{

using operation_test::OperationTest;

class CancelRoadTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        model.SetImage(idb_builder::Build(request).image);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        record = velk_test::UseIpRoute(tcp->Port());
        kolm::SetAcceptedRadioUnitNames({});
        ASSERT_NE(MakeManagers(), nullptr);
        ConnectResultType outcome = crProtocolError;
        ASSERT_EQ(CObjectManager::GetApp()->ConnectKolm(&record, outcome, 0), srOK);
        ASSERT_EQ(outcome, crNoError);
        CBaseObject::SetProgressFunc(Progress);
        seenStatuses.clear();
    }
    void TearDown() override
    {
        CBaseObject::SetProgressFunc(nullptr);
        if (CApp* app = CObjectManager::GetApp(); app != nullptr && app->GetVelk_State() >= 3)
            app->DisconnectKolm(1);
        MSG quit;
        while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
        OperationTest::TearDown();
        velk_test::LeaveIpRoute();
        kolm::SetLinkSeam(kolm::DefaultLinkSeam());
        tcp.reset();
        setenv("VELK_TERMINAL_TYPE", "0", 1);
    }

    // The long operation's progress function: the dialog's answer, and what both libraries hold then.
    static int Progress(int percent, const CString& text)
    {
        CProgressDialog* const dialog = CProgressDialog::GetProgressDialog();
        const int answer = dialog != nullptr ? dialog->SetValue(static_cast<BYTE>(percent), text) : 0;
        seenStatuses.emplace_back(g_cancel_status, CQuil_Com::m_cancel.load());
        return answer;
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
    static inline std::vector<std::pair<int, int>> seenStatuses;
};

TEST_F(CancelRoadTest, CancelDuringALateReplyEndsTheReadWithCancelAndTheNextDialogClearsBoth)
{
    CProgressDialog* const dialog = CProgressDialog::Create(0, 30, 1);
    ASSERT_TRUE(dialog->Show(nullptr, 1, 0));
    dialog->SetWindowText("Read IDB");
    model.AddFault(*station_sim::ParseFault("late:400"));
    // The user's press, waiting in the queue for the first pump inside the read.
    ASSERT_TRUE(PostMessage(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0));
    EXPECT_EQ(CObjectManager::GetApp()->ReadIDB(), srCancel);
    EXPECT_EQ(dialog->GetResponse(), 1);
    EXPECT_FALSE(dialog->GetDlgItem(IDCANCEL)->IsWindowEnabled()) << "Cancel stays off until the dialog goes";
    EXPECT_EQ(g_cancel_status, 1);
    EXPECT_EQ(CQuil_Com::m_cancel.load(), 1);
    EXPECT_FALSE(seenStatuses.empty()) << "the read reported progress";
    for (const auto& [kolmStatus, quilStatus] : seenStatuses)
        EXPECT_EQ(kolmStatus, quilStatus) << "both libraries are told at once";
    delete dialog;
    EXPECT_EQ(g_cancel_status, 0);
    EXPECT_EQ(CQuil_Com::m_cancel.load(), 0);
    CProgressDialog* const next = CProgressDialog::Create(0, 30, 1);
    EXPECT_EQ(g_cancel_status, 0);
    EXPECT_EQ(CQuil_Com::m_cancel.load(), 0);
    delete next;
}

} // namespace

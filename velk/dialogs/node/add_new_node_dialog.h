// The add-node dialog (form 6095, "New node"): the hub position ("Hub address:") and, on EC X or EC
// Y, the cascading order of one new external node. The external page binds it to the node data with
// InitData, runs it and, after OK, reads the choice and adds the node itself: the dialog changes no
// shared data.
#pragma once

#include "velk/dialogs/node/hub_position.h"

class CAddNewNode_Dialog : public Hub_Position
{
public:
    // `allHubPositions` is the node parameters dialog's flag; this dialog keeps its own copy.
    explicit CAddNewNode_Dialog(BYTE allHubPositions, velk::ui::CWnd* parent = nullptr);

    void ResetHubPosition() override {}
    void Update(BYTE flag) override;
    void UpdateRecommendedCascadingOrder() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // 1 OK, 2 Cancel, 0 before either.
    int GetResult() const { return m_result; }
    const HDLC_AddressTableEntry_t& GetHubPosition() const { return m_hubPosition; }
    const Cascading_Order_t& GetCascadingOrder() const { return m_cascadingOrder; }
    const CString& GetLogicalName() const { return m_logicalName; }
    const CString& GetFullDistinguishedName() const { return m_fullDistinguishedName; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(velk::ui::CDataExchange*) override {}
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void UpdateHubAddress();
    void UpdateCascadingOrder();
    void OnBnClickedAllHubositions();
    void OnSelectHubAddress();
    void OnSelectCascadingOrder();

    HDLC_AddressTableEntry_t m_hubPosition{-1, 0, CString()};
    Cascading_Order_t m_cascadingOrder{kNoOrder, CString()};
    int m_result = 0;
    BYTE m_allHubPositions = 0;
    CString m_logicalName = "NOT AVAILABLE";
    CString m_fullDistinguishedName = "NOT AVAILABLE";
};

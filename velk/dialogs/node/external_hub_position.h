// The "External Nodes" page (form 6104) of the node parameters dialog: the external nodes a support-
// system controller controls, in the order of the node data (a list index is the index of the node
// and of its cascading order), with their hub positions and cascading orders; nodes are added
// through the add-node dialog. It changes the dialog's working data directly.
#pragma once

#include "velk/dialogs/node/hub_position.h"

class External_Hub_Position : public Hub_Position
{
public:
    External_Hub_Position();

    // Also keeps the placeholder the selection points at while no node is selected.
    void InitData(const HubPositionData& data);
    void ResetHubPosition() override {}
    // No node selected until the list is made again: the records may have moved.
    void ForgetSelectedNode();
    void Update(BYTE flag) override;
    void UpdateRecommendedCascadingOrder() override;
    void UpdateExternalVisible() override;

protected:
    BOOL OnInitDialog() override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnAddNode();
    void OnRemoveNode();
    void OnSelectNode();
    void OnSelectHubPosition();
    void OnSelectCascadingOrder();
    void UpdateExternalNodes();
    void SelectNode(int index);
    void UpdateExtLogicalName();
    void UpdateExternalDistinguishedName();
    void UpdateHubPosition();
    void UpdateExternalCascadingOrder();
    // The selected node and its index in the node data; none (-1) while the placeholder is selected.
    ExternalNodeDataType* SelectedNode() const;
    int SelectedIndex() const;
    void SetNodeOrder(int index, int order);

    ExternalNodeDataType* m_placeholder = nullptr;
    int m_currentSelectedOrder = kNoOrder;
};

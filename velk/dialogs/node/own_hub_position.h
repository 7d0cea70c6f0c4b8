// The "GSM Node" page (form 6103) of the node parameters dialog: the station's own node, whether it
// controls the support system, its hub position and cascading order, its names and the shared
// cabinet identifier. It changes the dialog's working data directly.
#pragma once

#include "velk/dialogs/node/hub_position.h"

class CNodeParameterTabCtrl;

class Own_Hub_Position : public Hub_Position
{
public:
    explicit Own_Hub_Position(CNodeParameterTabCtrl* tabs);

    void ResetHubPosition() override;
    void Update(BYTE flag) override;
    void UpdateRecommendedCascadingOrder() override;
    // OK's read of the edited texts into the working data; a text that fails keeps the old value.
    virtual void UpdateLogicAndFullName();
    virtual void UpdateSharedCabinetIdentifier();
    void UpdateMaxNoOfExternalNodes();

protected:
    BOOL OnInitDialog() override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnSCC();
    void OnSelectOwnHubPosition();
    void OnCbnSelchangeComboOwnCascadingOrder();
    void UpdateSSC();
    void UpdateOwnHubPosition();
    void UpdateOwnCascadingOrder();
    void UpdateLogicalName(BYTE flag);
    void UpdatePrimaryDistinguishedName(BYTE flag);
    void updateOwnSharedCabinetParameters(BYTE flag);
    // Removes external node k with its cascading order.
    void RemoveExternalNode(int k);

    CNodeParameterTabCtrl* m_tabs;
    int m_currentOwnOrder = kNoOrder;
    bool m_dugWithRug = false;
};

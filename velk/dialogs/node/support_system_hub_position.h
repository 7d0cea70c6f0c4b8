// The "Support System Hub Position" page (form 6105) of the node parameters dialog: the hub
// positions of the station's support-system units. For a support-system controller whose IDB holds
// none, the page writes the default positions into the IDB.
#pragma once

#include "velk/dialogs/node/hub_position.h"

class Support_System_Hub_Position : public Hub_Position
{
public:
    Support_System_Hub_Position();

    void ResetHubPosition() override {}
    void Update(BYTE flag) override;
    void UpdateExternalVisible() override;
    // The positions offered to a unit of `funcType` (hub-position numbers), by the "All hub positions"
    // flag and the selected unit's position.
    void GetAvaliableShuHubPosition(CArray<int, int>& out, FuncType funcType);

protected:
    BOOL OnInitDialog() override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnSelectSupportSystem();
    void OnSelectHubSupportSystem();
    void UpdateSSHUHubPositionList();
    void SelectSSHuNodes(int hubPosition);
    void UpdateSHHuHubPosition();
    void UpdateSupportSysRecommendTxt();
    void SelectUnit(ECUHubPosition* unit);

    ECUHubPosition* m_selectedUnit = nullptr;
    // The selected unit's position when it is not among those offered.
    int m_rememberedRow = -1;
};

// The page of the main-remote cabinets (types 34, 35 and 47): the main unit beside up to three radio
// units, the cabinet's frame widened by one radio unit's width for each radio unit shown after the
// first.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetMainRemoteView : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetMainRemoteView)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_MAIN_REMOTE;
    explicit CCabinetMainRemoteView(int cabinetNo);
    ~CCabinetMainRemoteView() override;

protected:
    // Nothing stands at a fixed position.
    void UpdateRU_Widgets() override {}
    // The main unit, then TRUs 0 to 2 below the number of TRU objects, each captioned with its band.
    void UpdateMainRU_Widgets() override;
    // The four buttons.
    void FillWidgetArray() override;
};

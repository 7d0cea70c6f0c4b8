// The page of a Hami cabinet (types 12, 15 and 16), a small cabinet of one radio unit, its interface
// unit and a fan; it shows the units of its own cabinet only.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetHami_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetHami_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_HAMI;
    explicit CCabinetHami_View(int cabinetNo);
    ~CCabinetHami_View() override;

protected:
    void UpdateRU_Widgets() override {}
    // The main unit, the TRU and the fan standing in this cabinet; of several units of one kind the
    // last one examined keeps the button.
    void UpdateMainRU_Widgets() override;

private:
    bool StandsHere(CRU_Obj* unit);
};

// The page of a one-unit station: the whole cabinet is one micro station, drawn as one large button
// captioned with the station kind and its frequency band. Goba, Gupa and Hiva are this page on their
// own templates; Hiva names the station by cabinet 0's type and falls back on the TRU's band.
#pragma once

#include "velk/views/cabinet/cabinet_family.h"

class CCabinetMicroPage : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetMicroPage)
public:
    struct Kind
    {
        UINT control;
        bool hiva; // the caption by cabinet 0's type, the TRU's band without a CDU
    };
    CCabinetMicroPage(UINT templateId, int cabinetNo, const velk::views::cabinet::PageRules& rules,
                      Kind kind);
    ~CCabinetMicroPage() override;

protected:
    void ArrangeLayout() override;
    // The micro-station object of the page's cabinet, captioned with its band.
    void UpdateRU_Widgets() override;
    void UpdateMainRU_Widgets() override {}
    // The band of the cabinet's first CDU (Hiva without a CDU: of the TRU of the cabinet's number)
    // under the caption; built once, at initialisation.
    void UpdateFreqText();

private:
    Kind m_kind;
};

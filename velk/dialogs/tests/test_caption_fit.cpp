// Every dialog template of the program built into its widgets: each control's text, measured in the
// dialog's font, stands inside the part of the control that draws it. The dialogs' tests measure the
// texts their dialogs fill in when they open, the views' tests the captions of the view pages' owner-
// drawn unit buttons.
#include "dialogs_fixture.h"

#include "velk/resources/velk_resources.h"

#include "platform/ui/dialog.h"
#include "test_support/dialog_table.h"

namespace
{

using dialogs_test::DialogsTest;

// The window the child templates (property pages, view pages) are made in.
const velk::ui::DialogTemplate kHost{1, "Host", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION, 600, 600, {}};

TEST_F(DialogsTest, EveryTemplatesTextsFitTheirControls)
{
    velk::resources::RegisterVelkResources();
    const std::span<const velk::ui::DialogTemplate> templates = velk::ui::DialogTemplates(nullptr);
    ASSERT_FALSE(templates.empty());
    velk::ui::CDialog host(kHost);
    ASSERT_TRUE(host.Create());
    for (const velk::ui::DialogTemplate& dialogTemplate : templates)
    {
        SCOPED_TRACE("template " + std::to_string(dialogTemplate.id));
        velk::ui::CDialog dialog(dialogTemplate);
        ASSERT_TRUE(dialog.Create(&host));
        velk_test::ExpectCaptionsFit(dialog, false);
        dialog.DestroyWindow();
    }
}

} // namespace

// The object button: the owner-drawn push button that stands for one station object on a view page.
// It knows what it stands for (widget type, instance, element kind), holds the bound object and paints
// itself from its state alone: whether an object is bound, expected, selected, faulty, outside the
// page's own cabinet, and whether it ends a chain of radio equipment.
#pragma once

#include "platform/ui/gdi.h"
#include "platform/ui/wnd.h"

class CBaseObject;

// What a button's widget type names: a replaceable unit's FuncType, or the object manager's type of
// another station object.
enum ObjectElementType : int
{
    oetRU = 0,
    oetMiscObject = 1,
    oetUnknown = 3,
};

// The caption layouts.
enum ButtonTextFlag : int
{
    btfUnchanged = 0,
    btfVertical = 1,  // one character per line
    btfLineFeeds = 2, // the text holds its own line feeds
};

class CViewObjectButton : public velk::ui::CButton
{
    DECLARE_DYNAMIC(CViewObjectButton)
public:
    // Button states.
    enum : int
    {
        kNoObject = 0,
        kBound = 1,
        kBoundSelected = 2,
        kExpected = 3,
        kExpectedSelected = 4,
    };
    // The stripes' bitmap resources and colours.
    static constexpr UINT kLightStripesBitmap = 8130;
    static constexpr UINT kDarkStripesBitmap = 8132;

    CViewObjectButton();
    ~CViewObjectButton() override;

    // Takes over the parent's control `id` and sets text and flag as SetText does.
    void InitializeTextButton(UINT id, velk::ui::CWnd* parent, const CString& text, int textFlag);
    void SetText(const CString& text, int textFlag);
    CString GetText() const { return m_text; }
    int GetTextFlag() const { return m_textFlag; }

    void SetWgtType(int type, int elementKind);
    int GetWgtType() const;
    void SetWgtInstance(int instance) { m_wgtInstance = instance; }
    int GetWgtInstance() const { return m_wgtInstance; }
    int IsRU_Type() const { return m_nType; }

    void SetObjectPtr(CBaseObject* object) { m_pObject = object; }
    CBaseObject* GetObjectPtr() const { return m_pObject; }
    // The objects were deleted: the button lets go of what it was bound to and shows no object.
    virtual void ForgetObject();

    // Stores the state and has the whole button painted again.
    void SetButtonState(int state);
    int GetButtonState() const { return m_buttonState; }
    void SetFaulty(BYTE faulty) { m_faulty = faulty; }
    BYTE GetFaulty() const { return m_faulty; }
    void SetTermRE(BYTE terminating) { m_termRE = terminating; }
    BYTE GetTermRE() const { return m_termRE; }
    // The radio pages mark a unit of another cabinet; nothing clears the mark.
    void SetExternal(BYTE external) { m_external = external; }
    BYTE GetExternal() const { return m_external; }

    // Shown and enabled (or hidden and disabled), with no object's look.
    void SetVisible();
    void SetInvisible();

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    // How the caption is drawn into `item`, measured in the button's font selected into `dc`: the
    // text with its line feeds by the text flag, its line count, and the pixel height of the smaller
    // font it needs to fit inside the button's frame (0: the button's own).
    struct CaptionLayout
    {
        CString text;
        int lines = 1;
        int pixelHeight = 0;
    };
    CaptionLayout LayOutCaption(velk::ui::CDC& dc, const RECT& item) const;
    // The pixels of the frame drawn along a button's edge, inside which its caption stands.
    static constexpr int kCaptionFrame = 1;

protected:
    void DrawBmpItem(LPDRAWITEMSTRUCT drawItem);
    void DrawTextItem(LPDRAWITEMSTRUCT drawItem);
    void SetBackGroundColor(velk::ui::CDC* dc, const RECT& rect);

    velk::ui::CBitmap m_bitmap; // a picture drawn in place of the caption; none in this system
    CString m_text;
    int m_textFlag = btfUnchanged;
    int m_buttonState = kNoObject;
    int m_wgtType = -1;
    int m_wgtInstance = 0;
    int m_nType = oetUnknown;
    CBaseObject* m_pObject = nullptr;
    BYTE m_faulty = 0;
    BYTE m_external = 0;
    BYTE m_termRE = 0;

private:
    // The caption as the last paint laid it out, with what it was laid out for: it is measured again only
    // when the text, the button's size or the font changes.
    struct CaptionCache
    {
        bool valid = false;
        int width = 0;
        int height = 0;
        LOGFONT font{};
        CaptionLayout layout;
        int lineHeight = 0; // of the laid-out text, in the font it is drawn in
    };
    const CaptionCache& Caption(velk::ui::CDC& dc, const RECT& item);
    velk::ui::CFont* SmallerFont(velk::ui::CFont& smaller, int pixelHeight);

    CaptionCache m_caption;

    // Shared by every object button; made with the first one and kept until the program ends.
    static velk::ui::CBrush* s_lightStripes;
    static velk::ui::CBrush* s_darkStripes;
};

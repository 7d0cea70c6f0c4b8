// How a dialog puts its entry into the "&Define" popup of an object class: the popup's header once
// per class (a base class's counts), then the entry. The define dialogs and the stand-ins of the
// dialogs not yet in the terminal share it.
#pragma once

#include "velk/objects/oper_table.h"
#include "velk/resources/command_ids.h"

// The popup type of the "&Define" popup.
inline constexpr int kDefinePopup = 4;

// The "&Define" header on the class unless its table or a base's holds one, then the entry.
template <class Class>
void AddDefineEntry(UINT nameID, UINT footerID, OperFunc callback, UINT enabledMask, UINT expectedMask)
{
    using namespace velk::resources;
    if (!Class::FindPopupHeader(ID_DEFINE_POPUP))
        Class::AddPopupHeader(ID_DEFINE_POPUP, ID_DEFINE_POPUP_FOOTER, kDefinePopup);
    Class::AddOperFunc(nameID, footerID, callback, enabledMask, expectedMask, oitPopupEntry, kDefinePopup);
}

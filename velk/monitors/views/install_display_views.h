// Puts the display view classes where the display operations find them: each under its name, and
// under its kind unless two classes show that kind.
#pragma once

#include <span>

namespace velk::ui
{
struct CRuntimeClass;
}

// The view classes built, each with its row in the family's table.
std::span<const velk::ui::CRuntimeClass* const> DisplayViewClasses();
void InstallDisplayViews();
// Takes them out again.
void RemoveDisplayViews();

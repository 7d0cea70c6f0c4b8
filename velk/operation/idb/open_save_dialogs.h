// The file dialog the IDB operations ask for a file with: open or save, a filter in the class library's
// form ("Binary files (*.dbb)|*.dbb||"), a default extension and an initial name, explorer style with
// read-only hidden and the overwrite prompt, titled "Open IDB" or "Save IDB" unless given a title. The
// dialog itself belongs to the shared dialog parts, which install it here at the program's start; until
// then an operation that needs it ends as cancelled with the error raised.
#pragma once

#include "general/general.h"

#include <functional>
#include <memory>

class IOpenSaveDialog
{
public:
    virtual ~IOpenSaveDialog() = default;
    virtual void SetTitle(const CString& title) = 0;
    // The filter preselected, from 1.
    virtual void SetFilterIndex(int index) = 0;
    // Modal; IDOK when the user chose a file.
    virtual INT_PTR DoModal() = 0;
    virtual CString GetPathName() const = 0;
    // The chosen name's extension without the dot.
    virtual CString GetFileExt() const = 0;
};

using OpenSaveDialogFactory = std::function<std::unique_ptr<IOpenSaveDialog>(
    bool open, const CString& filter, const CString& defaultExtension, const CString& initialName)>;

// Installs the dialog (the program at start-up, tests their double); answers the one replaced.
OpenSaveDialogFactory SetOpenSaveDialogFactory(OpenSaveDialogFactory factory);
// A new dialog; null, with the error raised, when none is installed.
std::unique_ptr<IOpenSaveDialog> MakeOpenSaveDialog(bool open, const CString& filter,
                                                    const CString& defaultExtension,
                                                    const CString& initialName);

// The Wizards dialog of the Tools menu (4036): the installed wizards, each announced by a description
// file ("*.wdf") in the program's folder, the chosen one's description or, for the station configuration
// wizard, its steps with a check box each, and the start of the chosen wizard's program. A wizard drives
// this terminal through the automation interface, so no second terminal may run beside it.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <memory>
#include <vector>

struct WizardSteps;

// The read-only text of the dialog, which holds the station configuration wizard's step check boxes
// on the blank lines below its text; the boxes follow the text's scrolling.
class CWizardEdit : public velk::ui::CEdit
{
public:
    CWizardEdit();
    ~CWizardEdit() override;

    // The step text: the fixed lines, then one blank line per step; the steps are copied.
    void FillStepText(const CArray<WizardSteps*>& steps);
    // Check-box mode on: the step text from its top, the boxes placed and checked by the steps' flags.
    void ShowCheckBoxes();
    // Check-box mode off: every box hidden (they are kept).
    void HideCheckBoxes();
    // The check marks into the steps' flags (steps without a box stay).
    void StoreCheckMarks(const CArray<WizardSteps*>& steps) const;

    bool IsCheckBoxMode() const { return m_checkBoxMode; }
    // The box of step j, null before the boxes were first placed (tests).
    velk::ui::CButton* StepBox(int j) const;
    const CString& GetBaseText() const { return m_baseText; }

protected:
    void OnVScroll(UINT code, UINT pos, velk::ui::CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, velk::ui::CPoint point) override;
    void OnMouseMove(UINT flags, velk::ui::CPoint point) override;

private:
    struct Step
    {
        int nameID = 0;
        BYTE run = 1;
        CString name;
        std::unique_ptr<velk::ui::CButton> box;
    };
    void PlaceCheckBoxes();

    CString m_baseText;
    std::vector<Step> m_steps;
    int m_firstVisibleLine = 0;
    bool m_checkBoxMode = false;
    int m_linesAbove = 0;
};

class CVelk_WizardDialog : public velk::ui::CDialog
{
public:
    explicit CVelk_WizardDialog(velk::ui::CWnd* parent = nullptr);

    // The names and description files of the wizards of the program folder ("No wizards installed."
    // with an empty path when there is no description file at all).
    void GetWizards();
    // A tag's value of a description file; empty when the file cannot be read, the tag is missing or
    // its value is not closed.
    static CString GetWizardName(const CString& path);
    static CString GetDescriptionText(const CString& path);
    static CString GetWizardFileName(const CString& path);
    // True when two or more processes run this program's executable.
    static bool IsOtherVelkRunning();
    // The executable whose processes IsOtherVelkRunning counts (empty: this program's; tests).
    static void SetCountedProgram(const CString& path);
    // Starts the first listed wizard's program without the dialog.
    void RunKolmConfigWizard();

    // The folder the wizards are looked for in, ending in "/" (this program's folder at construction).
    const CString& GetProgramFolder() const { return m_programFolder; }
    void SetProgramFolder(const CString& folder) { m_programFolder = folder; }
    const CStringArray& GetWizardNames() const { return m_wizardNames; }
    const CStringArray& GetWizardPaths() const { return m_wizardPaths; }
    CWizardEdit& Edit() { return m_edit; }

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    const velk::ui::CommandMap* GetCommandMap() const override;
    void OnSelChangeWizard();

private:
    // Starts "<FileName>" of a description file: a program of the program folder, or (when `documents`)
    // a document there through the desktop's opener. False when nothing was started.
    bool StartWizardFile(const CString& descriptionPath, bool documents);

    velk::ui::CComboBox m_wizardList;
    CWizardEdit m_edit;
    CStringArray m_wizardNames;
    CStringArray m_wizardPaths;
    CString m_programFolder;
    int m_selectedWizard = 0;
};

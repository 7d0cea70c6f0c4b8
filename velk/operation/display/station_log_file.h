// The text file of one station log request and the progress dialog shown while it is written: what
// the station log and the software-information log share. The file is made in the data-files folder
// under the request's name with "_1" to "_19" before its extension, the first name that can be made
// taken; the dialog's Cancel reaches the Quil link's reads through the progress callback.
#pragma once

#include "general/general.h"
#include "platform/core/file.h"

#include <initializer_list>

class CProgressDialog;

class CStationLogFile
{
public:
    static constexpr int kNameTries = 19;
    // The cancel mark that ends the file of a request the user cancelled (no line end after it).
    static constexpr const char* kCancelMark = "\r\n\r\n*************** - Log Read cancelled";

    // A unit's display name made safe as a file name: the station names its units, so separators,
    // "..", ":" and control characters become "_" and the file stays in the data-files folder.
    static CString SafeName(const CString& name);
    // The path with "_n" before its file name's extension (at the end when the name has none); a
    // folder's dots are never touched.
    static CString NumberedPath(const CString& path, int n);
    // A string-table text with its "%s" places filled in order; a "%" in a filling stays as it is.
    static CString TextWith(UINT id, std::initializer_list<CString> fillings);

    // Makes the file (read and write, emptied) under the first numbered name that can be made and
    // shows the progress dialog: title "Display Log", message "Display <name> Log..." (also the
    // footer), Cancel as allowed, busy while it is not. After 19 names that fail: the file-error
    // message and false, nothing shown.
    bool Prepare(const CString& name, bool cancelEnabled);
    bool IsOpen() const { return m_file.IsOpen(); }
    const CString& Path() const { return m_path; }
    CProgressDialog* Dialog() const { return m_dialog; }

    // Appends the text; a write the system refuses is traced, and the request goes on.
    void Write(const CString& text);

    // The progress callback's work: the position (at most 100 percent, divided by the parts, after
    // the base) to the dialog, or to the status bar without a user interface; a text to the footer
    // and the dialog's message. Answers the dialog's cancel flag; 0 with the check raised without a
    // dialog.
    ProgressRptResponse Progress(BYTE percent, const CString& text, BYTE parts, BYTE base);

    // The cancel mark after a cancelled request, the file closed, the main window active, the busy
    // state cleared, "Ready" in the footer and the progress dialog gone.
    void Finish(ServiceResult result);

private:
    CStdioFile m_file;
    CString m_path;
    CProgressDialog* m_dialog = nullptr;
};

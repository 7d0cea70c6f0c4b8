// The station password wizard's own pieces: the new password and its rules, and the name of the
// result file of a run.
#pragma once

#include "platform/core/cstring.h"

#include <string>

// A new station password: the text with the lengths it must keep. Wiped when it goes.
class CPassword : public CString
{
public:
    CPassword(int minLength, int maxLength, const CString& text)
        : CString(text), m_min(minLength), m_max(maxLength)
    {
    }
    virtual ~CPassword();
    CPassword(const CPassword&) = delete;
    CPassword& operator=(const CPassword&) = delete;

    // Equal, case and all.
    virtual bool Matches(const CString& other) const;
    // Within the lengths, and letters A to Z, a to z and digits 0 to 9 only.
    virtual bool IsValid() const;

private:
    int m_min;
    int m_max;
};

// Claims the first free "setkolmpassword<n>.xml", n from 1 upwards, in folder: the file is made
// empty only while nothing has its name, so that a result file of an earlier run is never replaced.
// Empty when no name can be claimed there.
std::string ClaimResultFile(const std::string& folder);

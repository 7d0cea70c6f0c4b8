#include "platform/core/cstring.h"
#include "platform/core/formatted_string.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <stdexcept>
#include <utility>

namespace
{
const char* const kWhitespace = " \t\n\v\f\r";

int Clamp(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

// The "C" locale, made once for the process; uselocale makes it the calling thread's only.
locale_t CLocale() noexcept
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

} // namespace

namespace velk
{

int CompareNoCase1252(const char* a, const char* b) noexcept
{
    const auto* x = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* y = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++x, ++y)
    {
        const int l = case_1252::kCase.lower[*x];
        const int r = case_1252::kCase.lower[*y];
        if (l != r || l == 0)
            return l - r;
    }
}

int VsnprintfC(char* buffer, size_t size, const char* format, va_list args) noexcept
{
    const locale_t c = CLocale();
    // Without the "C" locale object (no memory at the first call) the thread's own locale is used.
    const locale_t previous = c != static_cast<locale_t>(0) ? uselocale(c) : static_cast<locale_t>(0);
    const int written = std::vsnprintf(buffer, size, format, args);
    if (previous != static_cast<locale_t>(0))
        uselocale(previous);
    return written;
}

CString FormattedString(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return text;
}

} // namespace velk

char CString::GetAt(int index) const
{
    // The terminator can be read, as with the class library's strings; past it is a fault.
    if (index < 0 || index > GetLength())
        throw std::invalid_argument("CString index out of range");
    return m_s.c_str()[index];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength())
        throw std::invalid_argument("CString index out of range");
    m_s[static_cast<size_t>(index)] = ch;
}

void CString::Append(const char* text, int length)
{
    if (text && length > 0)
        m_s.append(text, static_cast<size_t>(length));
}

int CString::Compare(const char* text) const
{
    // strcmp semantics on unsigned bytes; a NUL inside the string ends the comparison as it would in C.
    return std::strcmp(m_s.c_str(), text ? text : "");
}

int CString::CompareNoCase(const char* text) const
{
    return velk::CompareNoCase1252(m_s.c_str(), text);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    const int length = GetLength();
    first = Clamp(first, 0, length);
    count = Clamp(count, 0, length - first);
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const
{
    return CString(m_s.substr(0, static_cast<size_t>(Clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const
{
    count = Clamp(count, 0, GetLength());
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* charSet) const
{
    size_t n = m_s.find_first_not_of(charSet ? charSet : "");
    return CString(m_s.substr(0, n));
}

CString CString::SpanExcluding(const char* charSet) const
{
    size_t n = m_s.find_first_of(charSet ? charSet : "");
    return CString(m_s.substr(0, n));
}

CString CString::Tokenize(const char* delimiters, int& start) const
{
    const std::string delims = delimiters ? delimiters : "";
    if (start < 0 || start > GetLength())
    {
        start = -1;
        return CString();
    }
    size_t from = m_s.find_first_not_of(delims, static_cast<size_t>(start));
    if (from == std::string::npos)
    {
        start = -1;
        return CString();
    }
    size_t to = m_s.find_first_of(delims, from);
    if (to == std::string::npos)
        to = m_s.size();
    start = static_cast<int>(std::min(to + 1, m_s.size() + 1));
    return CString(m_s.substr(from, to - from));
}

CString& CString::MakeUpper()
{
    for (char& c : m_s)
        c = velk::ToUpper1252(c);
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_s)
        c = velk::ToLower1252(c);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t pos = m_s.find(ch, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t pos = m_s.find(sub, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_s.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* charSet) const
{
    if (!charSet || !*charSet)
        return -1;
    size_t pos = m_s.find_first_of(charSet);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& c : m_s)
    {
        if (c == oldCh)
        {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string from = oldText;
    const std::string to = newText ? newText : "";
    int count = 0;
    std::string result;
    size_t pos = 0;
    while (true)
    {
        size_t hit = m_s.find(from, pos);
        if (hit == std::string::npos)
            break;
        result.append(m_s, pos, hit - pos);
        result += to;
        pos = hit + from.size();
        ++count;
    }
    if (count)
    {
        result.append(m_s, pos, std::string::npos);
        m_s.swap(result);
    }
    return count;
}

int CString::Remove(char ch)
{
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, char ch)
{
    m_s.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    if (text)
        m_s.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const int length = GetLength();
    index = Clamp(index, 0, length);
    count = Clamp(count, 0, length - index);
    m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::TrimLeft(const char* targets)
{
    size_t n = m_s.find_first_not_of(targets ? targets : "");
    m_s.erase(0, n == std::string::npos ? m_s.size() : n);
    return *this;
}

CString& CString::TrimRight(const char* targets)
{
    size_t n = m_s.find_last_not_of(targets ? targets : "");
    m_s.erase(n == std::string::npos ? 0 : n + 1);
    return *this;
}

CString& CString::TrimLeft()
{
    return TrimLeft(kWhitespace);
}

CString& CString::TrimRight()
{
    return TrimRight(kWhitespace);
}

CString& CString::TrimLeft(char target)
{
    const char set[2] = {target, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(char target)
{
    const char set[2] = {target, 0};
    return TrimRight(set);
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char target)
{
    return TrimRight(target).TrimLeft(target);
}

CString& CString::Trim(const char* targets)
{
    return TrimRight(targets).TrimLeft(targets);
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    m_s.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    if (!format)
        return;
    va_list copy;
    va_copy(copy, args);
    char local[256];
    int needed = velk::VsnprintfC(local, sizeof local, format, copy);
    va_end(copy);
    if (needed < 0)
        return;
    if (static_cast<size_t>(needed) < sizeof local)
    {
        m_s.append(local, static_cast<size_t>(needed));
        return;
    }
    const size_t old = m_s.size();
    m_s.resize(old + static_cast<size_t>(needed) + 1);
    velk::VsnprintfC(&m_s[old], static_cast<size_t>(needed) + 1, format, args);
    m_s.resize(old + static_cast<size_t>(needed));
}

char* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_s.resize(static_cast<size_t>(minLength), '\0');
    return m_s.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_s.resize(static_cast<size_t>(std::max(length, 0)), '\0');
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        m_s.resize(std::strlen(m_s.c_str()));
    else
        m_s.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

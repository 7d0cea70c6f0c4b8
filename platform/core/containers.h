// The class library's containers as the system uses them: CArray (an index out of range throws
// std::invalid_argument, which some callers rely on), the typed arrays, CList with POSITION
// iteration, and CMap, which iterates in insertion order.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/export.h"
#include "platform/core/win_types.h"

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// An opaque iteration position of CList and CMap; null means past the end.
struct __POSITION
{
};
using POSITION = __POSITION*;

#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray
{
public:
    CArray() = default;
    CArray(const CArray&) = default;
    CArray& operator=(const CArray&) = default;
    CArray(CArray&&) noexcept = default;
    CArray& operator=(CArray&&) noexcept = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    void SetSize(INT_PTR newSize, INT_PTR /*growBy*/ = -1)
    {
        if (newSize < 0)
            throw std::invalid_argument("CArray::SetSize with a negative size");
        m_data.resize(static_cast<size_t>(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return m_data[Checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_data[Checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_data[Checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_data[Checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_data[Checked(index)]; }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return GetAt(index); }

    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index < 0)
            throw std::invalid_argument("CArray::SetAtGrow with a negative index");
        if (index >= GetSize())
            m_data.resize(static_cast<size_t>(index) + 1);
        m_data[static_cast<size_t>(index)] = element;
    }
    INT_PTR Add(ARG_TYPE element)
    {
        m_data.push_back(element);
        return GetSize() - 1;
    }
    INT_PTR Append(const CArray& other)
    {
        INT_PTR first = GetSize();
        if (&other == this)
        {
            std::vector<TYPE> copy = m_data;
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        }
        else
            m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArray& other)
    {
        if (&other != this)
            m_data = other.m_data;
    }
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0)
            throw std::invalid_argument("CArray::InsertAt with a negative index or count");
        TYPE value = element; // the element may live in this array
        if (index > GetSize())
            m_data.resize(static_cast<size_t>(index));
        m_data.insert(m_data.begin() + index, static_cast<size_t>(count), value);
    }
    void InsertAt(INT_PTR startIndex, const CArray* other)
    {
        if (!other || startIndex < 0)
            throw std::invalid_argument("CArray::InsertAt with a bad array or index");
        std::vector<TYPE> copy = other->m_data;
        if (startIndex > GetSize())
            m_data.resize(static_cast<size_t>(startIndex));
        m_data.insert(m_data.begin() + startIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        if (index < 0 || count < 0 || index + count > GetSize())
            throw std::invalid_argument("CArray::RemoveAt out of range");
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

    // Standard iteration for new code.
    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }
    std::vector<TYPE>& vector() { return m_data; }
    const std::vector<TYPE>& vector() const { return m_data; }

private:
    size_t Checked(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize())
            throw std::invalid_argument("CArray index out of range");
        return static_cast<size_t>(index);
    }

    std::vector<TYPE> m_data;
};

class VELK_GENERAL_API CStringArray : public CArray<CString, const char*>
{
public:
    using CArray<CString, const char*>::Add;
    INT_PTR Add(const CString& s) { return CArray<CString, const char*>::Add(s.GetString()); }
};
using CByteArray = CArray<BYTE, BYTE>;
using CWordArray = CArray<WORD, WORD>;
using CDWordArray = CArray<DWORD, DWORD>;
using CUIntArray = CArray<UINT, UINT>;
using CPtrArray = CArray<void*, void*>;

// A doubly linked list whose POSITION is the address of its node.
template <class TYPE, class ARG_TYPE = const TYPE&> class CList
{
    struct Node : __POSITION
    {
        Node* prev = nullptr;
        Node* next = nullptr;
        TYPE data;
        explicit Node(ARG_TYPE value) : data(value) {}
    };

public:
    CList() = default;
    CList(const CList& other) { AddTail(&other); }
    CList& operator=(const CList& other)
    {
        if (this != &other)
        {
            RemoveAll();
            AddTail(&other);
        }
        return *this;
    }
    ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    TYPE& GetHead() { return NonEmpty(m_head)->data; }
    const TYPE& GetHead() const { return NonEmpty(m_head)->data; }
    TYPE& GetTail() { return NonEmpty(m_tail)->data; }
    const TYPE& GetTail() const { return NonEmpty(m_tail)->data; }

    POSITION AddHead(ARG_TYPE value) { return InsertNode(nullptr, m_head, value); }
    POSITION AddTail(ARG_TYPE value) { return InsertNode(m_tail, nullptr, value); }
    void AddTail(const CList* other)
    {
        for (Node* n = other ? other->m_head : nullptr; n; n = n->next)
            AddTail(n->data);
    }
    TYPE RemoveHead()
    {
        Node* n = NonEmpty(m_head);
        TYPE value = n->data;
        Unlink(n);
        return value;
    }
    TYPE RemoveTail()
    {
        Node* n = NonEmpty(m_tail);
        TYPE value = n->data;
        Unlink(n);
        return value;
    }
    void RemoveAll()
    {
        while (m_head)
            Unlink(m_head);
    }

    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }
    TYPE& GetNext(POSITION& pos)
    {
        Node* n = AsNode(pos);
        pos = n->next;
        return n->data;
    }
    const TYPE& GetNext(POSITION& pos) const
    {
        Node* n = AsNode(pos);
        pos = n->next;
        return n->data;
    }
    TYPE& GetPrev(POSITION& pos)
    {
        Node* n = AsNode(pos);
        pos = n->prev;
        return n->data;
    }
    TYPE& GetAt(POSITION pos) { return AsNode(pos)->data; }
    const TYPE& GetAt(POSITION pos) const { return AsNode(pos)->data; }
    void SetAt(POSITION pos, ARG_TYPE value) { AsNode(pos)->data = value; }
    void RemoveAt(POSITION pos) { Unlink(AsNode(pos)); }
    POSITION InsertBefore(POSITION pos, ARG_TYPE value)
    {
        if (!pos)
            return AddHead(value);
        Node* n = AsNode(pos);
        return InsertNode(n->prev, n, value);
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE value)
    {
        if (!pos)
            return AddTail(value);
        Node* n = AsNode(pos);
        return InsertNode(n, n->next, value);
    }
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        Node* n = startAfter ? AsNode(startAfter)->next : m_head;
        for (; n; n = n->next)
            if (n->data == value)
                return n;
        return nullptr;
    }
    POSITION FindIndex(INT_PTR index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        Node* n = m_head;
        while (index-- > 0)
            n = n->next;
        return n;
    }

private:
    static Node* AsNode(POSITION pos)
    {
        if (!pos)
            throw std::invalid_argument("CList position is null");
        return static_cast<Node*>(pos);
    }
    static Node* NonEmpty(Node* n)
    {
        if (!n)
            throw std::invalid_argument("CList is empty");
        return n;
    }
    POSITION InsertNode(Node* prev, Node* next, ARG_TYPE value)
    {
        Node* n = new Node(value);
        n->prev = prev;
        n->next = next;
        (prev ? prev->next : m_head) = n;
        (next ? next->prev : m_tail) = n;
        ++m_count;
        return n;
    }
    void Unlink(Node* n)
    {
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        --m_count;
        delete n;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};

using CStringList = CList<CString, const CString&>;
using CPtrList = CList<void*, void*>;

// A map from key to value. Lookups hash the key; iteration (GetStartPosition, GetNextAssoc) follows
// the order in which keys were first added, which keeps reports and dumps stable.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap
{
    struct Assoc : __POSITION
    {
        KEY key;
        VALUE value;
        Assoc(const KEY& k) : key(k), value() {}
    };
    using List = std::list<Assoc>;
    using Key = std::remove_cv_t<std::remove_reference_t<KEY>>;

public:
    CMap() = default;
    CMap(const CMap& other) { *this = other; }
    CMap& operator=(const CMap& other)
    {
        if (this != &other)
        {
            RemoveAll();
            for (const Assoc& a : other.m_list)
                (*this)[a.key] = a.value;
        }
        return *this;
    }

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_list.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_list.empty(); }

    bool Lookup(ARG_KEY key, VALUE& value) const
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        value = it->second->value;
        return true;
    }
    VALUE& operator[](ARG_KEY key)
    {
        auto it = m_index.find(key);
        if (it != m_index.end())
            return it->second->value;
        m_list.emplace_back(key);
        auto last = std::prev(m_list.end());
        m_index.emplace(last->key, last);
        return last->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    bool RemoveKey(ARG_KEY key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        m_list.erase(it->second);
        m_index.erase(it);
        return true;
    }
    void RemoveAll()
    {
        m_index.clear();
        m_list.clear();
    }

    POSITION GetStartPosition() const
    {
        return m_list.empty() ? nullptr : const_cast<Assoc*>(&m_list.front());
    }
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        if (!pos)
            throw std::invalid_argument("CMap position is null");
        const Assoc* a = static_cast<const Assoc*>(pos);
        key = a->key;
        value = a->value;
        auto it = m_index.find(a->key)->second;
        ++it;
        pos = it == m_list.end() ? nullptr : const_cast<Assoc*>(&*it);
    }

private:
    List m_list;
    std::unordered_map<Key, typename List::iterator> m_index;
};

using CMapStringToString = CMap<CString, const char*, CString, const char*>;
using CMapStringToPtr = CMap<CString, const char*, void*, void*>;
using CMapWordToPtr = CMap<WORD, WORD, void*, void*>;
using CMapPtrToPtr = CMap<void*, void*, void*, void*>;
